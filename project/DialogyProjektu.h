#pragma once
// The dialogs that the project's editing commands open, as the project sees them. The
// dialogs themselves are widgets of higher subsystems (the plan window, the dialog
// foundation, the main window); one object implementing IDialogyProjektu is installed at
// start-up. Every call shows its dialog modally and returns true for OK; the data go in and
// out through the structures below. A dialog that the installed object does not offer
// answers Cancel with a warning naming the member ("IDialogyProjektu::... has no dialog"),
// and without an installed object every dialog answers Cancel.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

#include "core/SpolecneTypy.h"
#include "project/CaraBgra.h"

class tProjekt;
class tPrvky;
class tVyber;
class tViditelnostVrstev;
class IFormularOkna;
class tPar3D0Obj;
class tObjektHT;

// One row of a kind list: "%s (%d)" with the kind's name and count, and the kind code.
struct tRadekDruhu {
    QString Text;
    uint16_t Kod = 0;
};

// The regular-shape dialog: vertices for closed and open lines, rotation in degrees
// (negative keeps each element's angle).
struct tMnohoUhelnikData {
    std::vector<tVrchol> UzavrenyNoveVrcholy;
    std::vector<tVrchol> OtevrenyNoveVrcholy;
    double Otoceni = -1;
    int32_t UzavrenyPocetVrcholu() const { return int32_t(UzavrenyNoveVrcholy.size()); }
    int32_t OtevrenyPocetVrcholu() const { return int32_t(OtevrenyNoveVrcholy.size()); }
};

// Selection by kind: filled by the project (rows sorted by text, kinds preselected), then
// the dialog leaves the chosen kinds and, where it offers them, the chosen layers.
struct tVyberKategoriiData {
    tProjekt *Projekt = nullptr;  // whose layers the chooser lists
    bool NabidnoutVrstvy = false;
    const tViditelnostVrstev *Viditelnost = nullptr;
    std::vector<tRadekDruhu> Radky;
    std::set<uint16_t> VybraneDruhy;
    std::vector<int16_t> VybraneVrstvy;  // empty: no layer filter
};

struct tPosunPrvkuData {
    double PosunX = 0, PosunY = 0;
    bool PosunoutDxf = false, PosunoutTeren = false;
};

struct tOtoceniPrvkuData {
    double UhelStupnu = 0, StredX = 0, StredY = 0;
    bool OtocitTeren = false;
};

struct tZmenaVelikostiPrvkuData {
    double Koeficient = 1;
    bool ZmenaVelikostiDxf = false, ZmenaVelikostiTeren = false;
};

struct tZarovnaniVRozvrzeniData {
    bool vyb_Doleva = false, vyb_VodorovneNaStred = false, vyb_Doprava = false;
    bool vyb_Nahoru = false, vyb_SvisleNaStred = false, vyb_Dolu = false;
    double OkrajH = 0, OkrajV = 0;
};

struct tTextKPrvkumData {
    QString vyb_Text;
    double vyb_VelikostPisma = 1;
};

// The settings dialogs that the project only launches; each is filled from the project.
enum class tDialogNastaveni : uint8_t {
    Vrstvy,             // "Vrstvy" in its editing mode
    Kategorie,          // "Kategorie prvků"
    SadHodnoty,         // ornamental values
    OchrannaPasma,      // "Ochranná pásma sítí technického vybavení"
    Rastr,              // "Nastavení rastru"
    Cislovani,          // "Číslování rostlin"
    OznaceniZavlah,     // "Označení závlah"
    Nastaveni,          // "Nastavení parametrů projektu"
    InfoOProjektu,      // "Informace o projektu"
    Poznamky,           // "Poznámky k projektu"
    RozvrzeniTisku,     // "Rozvržení tisku"
    PrizpusobRT,        // "Rozvržení tisku - přizpůsobení rozměrů"
    Teren,              // "Vlastnosti modelace terénu"
    Perspektiva,        // "Pohled v perspektivě"
    Axonometrie,        // "Pohled v axonometrii"
    Pohledy,            // "Pohledy"
    Stiny,              // "Nastavení stínů"
    SpravceTerenu,      // "Správce modelací terénu"
};

// What a settings dialog is opened with, and what it tells back.
struct tNastaveniDialogu {
    IFormularOkna *Okno = nullptr;
    tObjektHT *Objekt = nullptr;  // the layout or terrain shown, where there is one
    int32_t Predvolba = -1;       // preselected category, ornamental value or layer
    int32_t Stranka = 0;          // the page of the project parameters
    bool NovyObjekt = false;      // a new print layout is being set up
    bool SmiPridat = false;       // the views dialog may add views
    bool AktualizovatPrvky = false;  // out: the parameters dialog asks every element to refresh
    tPar3D0Obj *Parametry3D = nullptr;  // the view of a 3D window, edited in place
};

// How the dialog of an attached DXF drawing ended.
enum class tVysledekPodkladuDxf : uint8_t {
    Zrusit,   // Cancel: nothing changed
    Ok,       // OK: the dialog wrote its fields into the drawing
    Odpojit,  // "Odpojit": the user detaches the drawing (the dialog changed nothing)
};
class IDialogyProjektu {
public:
    virtual ~IDialogyProjektu() = default;

    // "Výběr prvků pro úpravu": one row per kind; true with the chosen kind.
    virtual bool VyberEditovaneho(IFormularOkna *okno, const std::vector<tRadekDruhu> &radky, uint16_t &kod) {
        Neodpovezeno("VyberEditovaneho");
        return false;
    }
    // The property dialog of a kind over the working list. -1: the kind has no dialog,
    // 0: cancelled, 1: OK.
    virtual int VlastnostiPrvku(uint16_t kod, tPrvky &prvky, IFormularOkna *okno) { Neodpovezeno("VlastnostiPrvku"); return -1; }
    // "Tloušťka, barva a typ čáry"; each field may stay at its keep value.
    virtual bool NastaveniCary(tCaraBgra &cara) { Neodpovezeno("NastaveniCary"); return false; }
    // "Vrstvy" in its choosing mode; vrstva in: the common layer or -1, out: the chosen one.
    virtual bool VyberVrstvy(tProjekt *projekt, int16_t &vrstva, IFormularOkna *okno = nullptr) { Neodpovezeno("VyberVrstvy"); return false; }
    // "Pravidelný tvar prvku".
    virtual bool MnohoUhelnik(tProjekt *projekt, tMnohoUhelnikData &data) { Neodpovezeno("MnohoUhelnik"); return false; }
    // "Změna velikosti vybraných prvků": a percentage.
    virtual bool ZmenaVelikostiProcent(double &procent) { Neodpovezeno("ZmenaVelikostiProcent"); return false; }
    // "Výběr prvků podle kategorie".
    virtual bool VyberKategorii(tVyberKategoriiData &data) { Neodpovezeno("VyberKategorii"); return false; }
    // "Posun prvků", "Otočení prvků", "Změna velikosti prvků", "Zarovnání prvku v rozvržení tisku".
    virtual bool PosunPrvku(tProjekt *projekt, const tVyber &vyber, tPosunPrvkuData &data) { Neodpovezeno("PosunPrvku"); return false; }
    virtual bool OtoceniPrvku(tProjekt *projekt, const tVyber &vyber, tOtoceniPrvkuData &data) { Neodpovezeno("OtoceniPrvku"); return false; }
    virtual bool ZmenaVelikostiPrvku(tProjekt *projekt, const tVyber &vyber, tZmenaVelikostiPrvkuData &data) {
        Neodpovezeno("ZmenaVelikostiPrvku");
        return false;
    }
    virtual bool ZarovnaniPrvkuVRozvrzeni(tProjekt *projekt, tZarovnaniVRozvrzeniData &data) { Neodpovezeno("ZarovnaniPrvkuVRozvrzeni"); return false; }
    // "Najít text" over a copy of the project's search settings.
    virtual bool NajitText(tNajitTextData &data) { Neodpovezeno("NajitText"); return false; }
    // "Text k označeným prvkům".
    virtual bool TextKPrvkum(tTextKPrvkumData &data) { Neodpovezeno("TextKPrvkum"); return false; }
    // "Šrafování podle barvy kvetení": opacity and share of white; the flowering colour the
    // selected elements share (0 when none or they differ) colours the dialog's sample.
    virtual bool SrafovaniPodleBarvyKvetu(tProjekt *projekt, TAlphaColor barva, float &kryti, float &pomerBile) {
        Neodpovezeno("SrafovaniPodleBarvyKvetu");
        return false;
    }
    // A settings dialog of the project.
    virtual bool Nastaveni(tDialogNastaveni druh, tProjekt *projekt, tNastaveniDialogu &data) { Neodpovezeno("Nastaveni", int(druh)); return false; }
    // The DXF file the user picks to attach to the project; empty when cancelled.
    virtual QString VyberSouborPodkladuDxf(tProjekt *projekt) { Neodpovezeno("VyberSouborPodkladuDxf"); return {}; }
    // Which of the attached drawings (named in order) the user means; -1 when cancelled.
    virtual int VyberPodkladDxf(tProjekt *projekt, const QStringList &nazvy) { Neodpovezeno("VyberPodkladDxf"); return -1; }
    // The dialog of the project's attached drawing number index: its shift, divisor,
    // rotation, 2D and 3D display, colours, front or back and its visible layers. A new
    // drawing (just attached) offers no "Odpojit": cancelling it attaches nothing.
    virtual tVysledekPodkladuDxf PodkladDxf(tProjekt *projekt, int index, bool novy) {
        Neodpovezeno("PodkladDxf");
        return tVysledekPodkladuDxf::Zrusit;
    }

protected:
    // A member the installed object does not implement answers Cancel; a command that reaches
    // it would silently do nothing, so the answer is reported with the member's name ("druh":
    // the settings dialog's kind, -1 where none).
    static void Neodpovezeno(const char *clen, int druh = -1);
};

namespace DialogyProjektu {
// The installed dialogs, or nullptr; Nastav returns the previous ones.
IDialogyProjektu *Dialogy();
IDialogyProjektu *Nastav(IDialogyProjektu *dialogy);
} // namespace DialogyProjektu
