#pragma once
// Guide lines: endless horizontal, vertical and oblique lines and circles placed from a base
// point, drawn thin and half transparent over the plan and offered as snap points (the
// nearest point of a line and the crossings of two lines). The project keeps one list as its
// guide-line record; a print layout keeps its own list for its window. The editing dialogs
// live with the plan window and come in through a registry.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/SpolecneTypy.h"
#include "core/Vzorce.h"
#include "project/DruhVodiciCary.h"
#include "project/SluzbyProjektu.h"

class TStream;
class tPlatno;
class tProjekt;
class tObjektHT;
class IFormularOkna;


class tVodiciCara;

// What every guide-line dialog offers: it is filled from a new line and, on OK, writes the
// edited values back into that line.
class iEditaceVodiciCary {
public:
    virtual ~iEditaceVodiciCary() = default;
    virtual void Nastav(tVodiciCara *aVodiciCara, tProjekt *aProjekt) = 0;
    // Shows the dialog modally; true on OK.
    virtual bool Proved() = 0;
};

using tTvurceDialoguVodiciCary = std::function<std::unique_ptr<iEditaceVodiciCary>()>;

// Up to four straight lines in general form, each with a presence flag.
struct tRovnicePrimek {
    std::array<tPrimkaD, 4> Primky{};
    std::array<bool, 4> Pritomna{};
};

class tVodiciCara {
public:
    virtual ~tVodiciCara() = default;
    virtual void Put(TStream &s) const;
    virtual void Get(TStream &s);
    virtual void Assign(const tVodiciCara *zdroj);
    virtual tDruhVodiciCary DejDruh() const = 0;
    virtual void NastavStred(double x, double y);
    virtual void NastavDruhyBod(double x, double y) {}
    virtual void Zobraz(tPlatno *Kde) const = 0;
    // A new dialog of the line's kind, or none when no dialog is registered for it.
    virtual std::unique_ptr<iEditaceVodiciCary> DejFormularProEditaci() const;
    // Offers the point of this line nearest to (BodX, BodY) as the snap point when its
    // squared distance is strictly below MinVzdalenostSqr, which then becomes that distance.
    virtual void ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                               double BodY) const = 0;
    // The straight lines this guide line stands for (none for a circle).
    virtual tRovnicePrimek DejRovnicePrimek() const { return {}; }
    // A circle: its equation and whether it takes part in crossings (radius above 0).
    virtual bool DejRovniciKruznice(tKruzniceD &k) const { return false; }
    // Pen colour for guide lines: palette entry 75 by the background rule.
    static void NastavBarvu(tPlatno *Kde);

    uint8_t fZobrazovat = 0;
    double fStredX = 0;
    double fStredY = 0;
};

class tVodiciCaraVodorovnaPrimka : public tVodiciCara {
public:
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tVodiciCara *zdroj) override;
    tDruhVodiciCary DejDruh() const override { return vCaraVodorovnaPrimka; }
    void Zobraz(tPlatno *Kde) const override;
    void ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                       double BodY) const override;
    tRovnicePrimek DejRovnicePrimek() const override;

    double fVzdalenost = 0;
    uint8_t fObeStrany = 1;
};

class tVodiciCaraSvislaPrimka : public tVodiciCaraVodorovnaPrimka {
public:
    tDruhVodiciCary DejDruh() const override { return vCaraSvislaPrimka; }
    void Zobraz(tPlatno *Kde) const override;
    void ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                       double BodY) const override;
    tRovnicePrimek DejRovnicePrimek() const override;
};

class tVodiciCaraSikmaPrimka : public tVodiciCara {
public:
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tVodiciCara *zdroj) override;
    tDruhVodiciCary DejDruh() const override { return vCaraSikmaPrimka; }
    void NastavDruhyBod(double x, double y) override;
    void Zobraz(tPlatno *Kde) const override;
    void ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                       double BodY) const override;
    tRovnicePrimek DejRovnicePrimek() const override;

    // The point and direction (degrees) of lines 1 to 4; which of them exist for snapping
    // and crossings (mirror limit 1e-5) or for drawing (1e-4).
    struct tPrimka {
        tBod Bod;
        double UhelStupne = 0;
    };
    std::array<tPrimka, 4> DejPrimky() const;
    std::array<bool, 4> Pritomne(double mezZrcadleni) const;

    double fUhel = 0;
    double fVzdalenost = 0;
    uint8_t fObeStrany = 0;
};

class tVodiciCaraKruznice : public tVodiciCara {
public:
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tVodiciCara *zdroj) override;
    tDruhVodiciCary DejDruh() const override { return vCaraKruznice; }
    void NastavDruhyBod(double x, double y) override;
    void Zobraz(tPlatno *Kde) const override;
    void ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                       double BodY) const override;
    bool DejRovniciKruznice(tKruzniceD &k) const override;

    double fPolomer = 0;
};

namespace VodiciCaryDat {
// An empty line of the kind, or none for any other value.
std::unique_ptr<tVodiciCara> VytvorVodiciCaru(int32_t druh);
// Registers the dialog of a kind (an empty function removes it); returns the previous one.
tTvurceDialoguVodiciCary RegistrujDialog(tDruhVodiciCary druh, tTvurceDialoguVodiciCary tvurce);
// Whether Shift is held down now; tests and the window layer set where the answer comes from.
bool JeShiftStisknut();
std::function<bool()> NastavDotazShift(std::function<bool()> dotaz);
} // namespace VodiciCaryDat

// The list of one owner: the project's guide-line record, or a print layout's own list.
class tVodiciCary : public tZaznamProjektu {
public:
    tVodiciCary() = default;
    tVodiciCary(const tVodiciCary &) = delete;
    tVodiciCary &operator=(const tVodiciCary &) = delete;

    void Put(TStream &s) const override;
    // Empties the list, then reads it; a line of an unknown kind raises "Neznámý druh
    // vodící čáry." with the lines read before it kept.
    void Get(TStream &s) override;
    void Assign(const tZaznamProjektu *zdroj) override;

    int Count() const { return int(fSeznam.size()); }
    tVodiciCara *GetItem(int i) const { return fSeznam.at(size_t(i)).get(); }
    void SetItem(int i, std::unique_ptr<tVodiciCara> cara) { fSeznam.at(size_t(i)) = std::move(cara); }
    void Add(std::unique_ptr<tVodiciCara> cara);
    void Delete(int i);
    void Clear() { fSeznam.clear(); }

    static int DejMaxPocetCarOdDruhu(int32_t druh);
    // Leaves at most max - 1 older lines of the kind, so that a new one makes max.
    void UvolniStareCary(int32_t druh);
    void ZkusPrichytitKCaram(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                             double BodY) const;
    // Sets MinVzdalenostSqr to 1e20, then looks for the crossing of two lines nearest to the point.
    void ZkusPrichytitKPrusecikuCar(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                                    double BodY) const;
    // Every line in order, pen width 1 at half the canvas opacity; the opacity is restored.
    void Kresli(tPlatno *Kde) const;

    std::vector<std::unique_ptr<tVodiciCara>> fSeznam;
    uint8_t fPrichytavat = 1;
};

// An owner other than the project that keeps its own list (a print layout) offers it here.
class IVlastnikVodicichCar {
public:
    virtual ~IVlastnikVodicichCar() = default;
    virtual tVodiciCary *DejVodiciCary() = 0;
};

// What the project and its windows do with guide lines.
namespace VodiciCary {
// The project's list, none while the stand-in is in place.
tVodiciCary *DejProjektu(const tProjekt *projekt);
// A print layout's list (the element implements IVlastnikVodicichCar), else the project's.
tVodiciCary *DejProRozvrzeni(const tProjekt *projekt, tObjektHT *rozvrzeni);
// The window's list: its print layout's when it shows one, else the project's.
tVodiciCary *DejProOkno(const tProjekt *projekt, IFormularOkna *okno);
// The selected vertex of the element whose point is active, else the insertion point of the
// last selected element, else (0, 0).
tBod ZjistiAktualniPozici(const tProjekt *projekt);
// Adds a line of the kind through its dialog; Shift held keeps the older lines of the kind.
void PridejVodiciCaru(tProjekt *projekt, IFormularOkna *okno, tObjektHT *rozvrzeni, int32_t druh);
// Turns the newest oblique line or circle towards the current position; false when there is
// none to turn. With a window, each change is one undo step there.
bool OtocVodiciCaru(tProjekt *projekt, tObjektHT *rozvrzeni, IFormularOkna *okno = nullptr);
// Removes every guide line of the window's drawing; false when there was none to remove.
bool OdstranVodiciCary(tProjekt *projekt, tObjektHT *rozvrzeni, IFormularOkna *okno = nullptr);
void PrepniPrichytavani(tProjekt *projekt, tObjektHT *rozvrzeni);
// The snap step of a window: crossings win over points on lines within the caller's limit.
void PrichytKVodicimCaram(const tProjekt *projekt, IFormularOkna *okno, double &PrichytitX, double &PrichytitY,
                          double &MinVzdalenostSqr, double BodX, double BodY);
} // namespace VodiciCary
