#pragma once
// What the project needs of the subsystems above it: the main window, the plant databank
// and its browser, the national-grid conversion, and the settings records that higher
// subsystems own (plant numbering, legend, guide lines, attached DXF underlays, web maps,
// the project plant list and the plant table). Each is an interface here that its subsystem
// fills at start-up, like the kind-code factories. Until then a stand-in answers: a record
// whose empty form is known reads and writes that empty form; any other use raises an error
// that names what is missing, so nothing is ever guessed.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/SpolecneTypy.h"

class TStream;
class tProjekt;
class tPrevodDrevin;
class IFormularOkna;

// The main window as the project talks to it.
class IHlavniOkno {
public:
    virtual ~IHlavniOkno() = default;
    // Shows or clears "Změněn" in the status bar.
    virtual void UkazZmeneno(bool zmeneno) = 0;
    // Brings the menus and actions into line with the selection and the active window.
    virtual void UpravMenu() = 0;
    virtual void UkazStari(tProjekt *projekt) = 0;
    virtual void UkazMesic(tProjekt *projekt) = 0;
    virtual void UkazCas(tProjekt *projekt) = 0;
    // The project of the active child window, or none.
    virtual tProjekt *AktivniProjekt() const = 0;
    // The main window forgets the project as its active one.
    virtual void ZrusAktivniProjekt(tProjekt *projekt) = 0;
    // Puts the name first in the recent files.
    virtual void PridejNedavnySoubor(const QString &soubor) = 0;
    // The save dialog, opened on the file name given (a name without a folder in the projects
    // folder); true with the chosen name, false when the user cancels. Without a dialog of
    // its own a main window cancels.
    virtual bool DialogUlozit(QString &soubor) { return false; }
    // Shows the layers of the selection in the layer box.
    virtual void UkazVrstvy() {}
    // Refreshes the status bar (selection, active point, coordinates).
    virtual void ObnovStatus() {}
    // A short note in the status bar on what a command did (or why it could do nothing),
    // for commands whose work need not show on the drawing.
    virtual void ZpravaVeStavu(const QString &text) { (void)text; }
    // Brings the controls (menus, buttons, panes) into line with the window.
    virtual void UpravOvladani(IFormularOkna *okno) { (void)okno; }
    // Shows the window's state (zoom, view) in the status bar.
    virtual void UkazStavOkna(IFormularOkna *okno) { (void)okno; }
    // Checks or unchecks the named action ("aTerenZobrazitBody", "mRTZobrazitPrvkyVykresu", ...).
    virtual void NastavStavAkce(const QString &akce, bool stav) {
        (void)akce;
        (void)stav;
    }
    // The computer's last known position in WGS 84 degrees; false when none is known.
    virtual bool DejPolohu(double &sirka, double &delka) {
        (void)sirka;
        (void)delka;
        return false;
    }
};

// The plant databank as plant numbering uses it.
class IDrevinyProjektu {
public:
    virtual ~IDrevinyProjektu() = default;
    // The scientific name and the group weight for numbering by groups of a plant index (the
    // databank, or the project's own plant list from 20000 on); false when there is no record.
    virtual bool DejUdajeRostliny(const tProjekt *projekt, int rostlina, QString &latinskyNazev,
                                  int &poradiSkupiny) const = 0;
    // The sort form of a scientific name.
    virtual QString PripravNazevKRazeni(const QString &nazev) const = 0;
    // Re-sorts the databank when its sort keys are stale.
    virtual void PripravRazeni() {}
    // The national name of a plant index; false when there is no record or no such name.
    virtual bool DejNarodniNazev(const tProjekt *projekt, int rostlina, QString &nazev) const {
        (void)projekt;
        (void)rostlina;
        (void)nazev;
        return false;
    }
};

// The modal databank browser.
class IProhlizecDrevin {
public:
    virtual ~IProhlizecDrevin() = default;
    // The plant chosen, or -1 when the user cancels.
    virtual int VyberRostlinu(tProjekt *projekt, int pocatecni, bool trvalky, bool dreviny) = 0;
};

// The national-grid conversion of the geodata subsystem.
class IPrevodSouradnic {
public:
    virtual ~IPrevodSouradnic() = default;
    // S-JTSK (Y, X as a tBod: xx = Y, yy = X) to WGS 84 degrees; false when it fails or the
    // point lies outside the grid's area of use, with the message to show in chyba.
    virtual bool JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka, QString *chyba = nullptr) const = 0;
    // An angle in degrees, minutes and seconds.
    virtual QString FormatujStupneMinutySekundy(double stupne) const = 0;
    // WGS 84 degrees to plan metres relative to the drawing's reference position; false
    // when it fails.
    virtual bool Wgs84NaPlan(double sirka, double delka, double refSirka, double refDelka, double &x,
                             double &y) const {
        (void)sirka, (void)delka, (void)refSirka, (void)refDelka, (void)x, (void)y;
        return false;
    }
};

// A settings record of a project that a higher subsystem owns.
class tZaznamProjektu {
public:
    virtual ~tZaznamProjektu() = default;
    virtual void Put(TStream &s) const = 0;
    virtual void Get(TStream &s) = 0;
    // Copies another record of the same kind (undo and the settings dialogs).
    virtual void Assign(const tZaznamProjektu *zdroj) {}

    // For the plant table of the project file: the older format's form of it (an UInt16 byte
    // count and the bytes; a record that does not know it skips them), the lookup of the
    // current databank entries of its plants, and the table that the elements convert their
    // plant references through (none when the record is no plant table).
    virtual void ImportZeStareVerze_Get(TStream &s);
    virtual void NajdiNoveIndexy() {}
    virtual tPrevodDrevin *DejPrevodDrevin() { return nullptr; }
    // One plant index registered in the plant table before a save, and an index read from the
    // file translated through it after a load (-3 for a plant no longer found, -1 stays -1);
    // a record that is no plant table registers nothing and leaves an index as it is.
    virtual void PridejIndexRostliny(int32_t index) { (void)index; }
    virtual int32_t PrevedIndexRostliny(int32_t index) const { return index; }
    // A record that refers to plants (the plant list of the legend) adds them to the plant
    // table before a save, and converts its references through it after a load.
    virtual void DejRostlinyKPrevodu(tPrevodDrevin &prevod) const { (void)prevod; }
    virtual void PrevedRostliny(const tPrevodDrevin &prevod) { (void)prevod; }
};

// The plant numbering settings that the project's numbering and abbreviations read.
struct tNastaveniCislovani {
    bool NejprveViditelne = false;
    bool PoSkupinach = true;
    int32_t CislovatOd = 1;
    bool VlastniCislovani = false;
    bool PovolitZobrazeni = false;
    uint8_t ZkratkyDelka1 = 2;
    uint8_t ZkratkyDelka2 = 1;
    uint8_t ZkratkyDelkaDalsi = 1;
    uint8_t ZkratkyPridatZnaku = 2;
    bool ZkratkyPotlacitApostrofy = false;
    bool ZkratkyPotlacitMezery = false;
    bool ZkratkyNezkracovat = false;
    bool ZkratkyNarodniNazvy = false;
    bool ZkratkyNarodniDoplnitOKultivary = true;
    bool PotlacitNazvyKultivaru = false;
    bool PotlacitDruhoveNazvy = false;
};

// The plant numbering settings record.
class tCislovaniRostlinZaklad : public tZaznamProjektu {
public:
    virtual bool NejprveViditelne() const = 0;
    virtual bool PoSkupinach() const = 0;
    // Every value at once; a record that keeps only the two switches answers the defaults
    // for the rest.
    virtual tNastaveniCislovani Nastaveni() const {
        tNastaveniCislovani n;
        n.NejprveViditelne = NejprveViditelne();
        n.PoSkupinach = PoSkupinach();
        return n;
    }
    virtual void NastavNastaveni(const tNastaveniCislovani &n) { (void)n; }
    // The text height of the two general label styles (existing and new plants), changed
    // together; a record without label styles has none to change.
    virtual void ZmenVelikostPismaPopisu(double (*zmena)(double)) { (void)zmena; }
};

enum class tDruhZaznamuProjektu : uint8_t {
    Cislovani,     // plant numbering settings (a tCislovaniRostlinZaklad)
    Legenda,       // legend and plant list settings
    VodiciCary,    // guide lines
    PripojeneDxf,  // attached DXF underlays
    PripojeneWms,  // web map backgrounds
    DrevinyMale,   // the project's own plant list
    PrevodDrevin,  // the plant table of the project file
};
inline constexpr int kPocetDruhuZaznamuProjektu = 7;

using tTvurceZaznamu = std::function<std::unique_ptr<tZaznamProjektu>(tProjekt *projekt)>;

namespace SluzbyProjektu {
// Each returns the installed implementation or nullptr; Nastav returns the previous one.
IHlavniOkno *HlavniOkno();
IHlavniOkno *NastavHlavniOkno(IHlavniOkno *okno);
IDrevinyProjektu *Dreviny();
IDrevinyProjektu *NastavDreviny(IDrevinyProjektu *dreviny);
IProhlizecDrevin *ProhlizecDrevin();
IProhlizecDrevin *NastavProhlizecDrevin(IProhlizecDrevin *prohlizec);
IPrevodSouradnic *PrevodSouradnic();
IPrevodSouradnic *NastavPrevodSouradnic(IPrevodSouradnic *prevod);

// Registers the maker of a record kind (an empty function restores the stand-in) and
// returns the previous one.
tTvurceZaznamu RegistrujZaznam(tDruhZaznamuProjektu druh, tTvurceZaznamu tvurce);
// A new record of the kind for the project: the registered one, else the stand-in.
std::unique_ptr<tZaznamProjektu> VytvorZaznam(tDruhZaznamuProjektu druh, tProjekt *projekt);
// The record's name as messages give it.
QString NazevZaznamu(tDruhZaznamuProjektu druh);
} // namespace SluzbyProjektu
