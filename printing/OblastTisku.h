#pragma once
// What part of the plan a print layout shows: the print frames drawn in the plan (a
// rectangle, kind 900, or a polygon, kind 893) and the plan area inside a layout (kind 899)
// that refers to one frame by its element id and draws the plan inside that frame, at a
// given scale or at one that fits a box, turned with the area and clipped to the frame.
#include <QString>
#include <vector>

#include "core/SpolecneTypy.h"
#include "project/Lomenice.h"
#include "project/PrvekPudorysu.h"
#include "project/Vrstvy.h"

class tRozvrzeniTisku;

// A print frame as a plan area asks for it. Plan elements keep no reference count on it:
// the element list owns them.
class IRamecProTisk {
public:
    virtual ~IRamecProTisk() = default;
    virtual QString DejNazevRamce() const = 0;
    virtual QString DejDruhRamce() const = 0;
    // The bounding box of the frame in metres and its top-left corner (least x, greatest y).
    virtual double DejSirkuRamce() const = 0;
    virtual double DejVyskuRamce() const = 0;
    virtual double DejLevyHorniRohRamceX() const = 0;
    virtual double DejLevyHorniRohRamceY() const = 0;
    virtual tArrayOfDoublePoint DejBodyHranice() const = 0;
};

// A rectangular frame: the insertion point is its top-left corner; it never turns.
class tRamec : public tPrvekPudorysu, public IRamecProTisk {
public:
    explicit tRamec(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    bool JeVlozeniPovoleno(tTypOkna okno) const override { return okno == toPudorys; }
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 21; }
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 8 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 18441; }
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;
    double SpocitejDelku(bool) override { return 2 * (Sirka + Vyska); }
    double SpocitejPlochu() override { return Sirka * Vyska; }
    void PripravObalku() override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    IRamecProTisk *JakoRamecProTisk() override { return this; }

    QString DejNazevRamce() const override { return Nazev; }
    QString DejDruhRamce() const override;
    double DejSirkuRamce() const override { return Sirka; }
    double DejVyskuRamce() const override { return Vyska; }
    double DejLevyHorniRohRamceX() const override { return X; }
    double DejLevyHorniRohRamceY() const override { return Y; }
    tArrayOfDoublePoint DejBodyHranice() const override;

    QString Nazev;
    double Sirka = 10;
    double Vyska = 10;
    // The three flags of the older format's frame, kept for the layout made from it.
    bool ImportHraniceA4 = false, ImportKrizky = false, ImportRamecek = false;
};

// A polygonal frame: its shape is its first line.
class tRamecNepravidelny : public tLomenice, public IRamecProTisk {
public:
    explicit tRamecNepravidelny(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void VratitVychoziTvar() override;
    IRamecProTisk *JakoRamecProTisk() override { return this; }

    QString DejNazevRamce() const override { return Nazev; }
    QString DejDruhRamce() const override;
    double DejSirkuRamce() const override;
    double DejVyskuRamce() const override;
    double DejLevyHorniRohRamceX() const override;
    double DejLevyHorniRohRamceY() const override;
    tArrayOfDoublePoint DejBodyHranice() const override;

    QString Nazev;

private:
    void Obalka(double &x1, double &y1, double &x2, double &y2) const;
};


// A plan area inside a print layout; layout millimetres, insertion point = top-left corner.
class tOblastTiskuVTisku : public tPrvekPudorysu {
public:
    explicit tOblastTiskuVTisku(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    bool JeVlozeniPovoleno(tTypOkna okno) const override { return okno == toRozvrzeniTisku; }
    bool JeViditelny(const tProjekt *, const tViditelnostVrstev *) const override { return true; }
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return TypMeritka == tmZadane ? 16 : 17; }
    int16_t DejPocetCar() const override { return TypMeritka == tmZadane ? 0 : 1; }
    int32_t DejPocetBodu(int16_t) const override { return 4; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 16385; }
    void PripravObalku() override;
    void NahradVrstvu(int16_t stara, int16_t nova) override;

    // The frame the area shows, or nullptr (no list, no project, no such element, no frame).
    IRamecProTisk *DejRamec() const;
    // Frame size in metres; 10 x 10 without a frame.
    void DejRozmeryRamce(double &sirkaM, double &vyskaM) const;
    void DejParametry(IRamecProTisk *&ramec, double &sirkaM, double &vyskaM, double &meritko, double &sirkaMm,
                      double &vyskaMm) const;
    void DejRozmeryVRozvrzeniMm(double &aSirkaMm, double &aVyskaMm) const;
    void DejMeritkoVRozvrzeni(double &aMeritko) const;
    // The outline in layout coordinates (turned by Uhel when otocit).
    std::vector<tBod> DejObrysVRozvrzeni(IRamecProTisk *ramec, bool otocit, double x, double y, double sirkaMm,
                                         double vyskaMm, double sirkaM, double vyskaM) const;
    static double DejMaximalniMeritko(double aSirkaM, double aVyskaM, double aSirkaMm, double aVyskaMm,
                                      bool aZaokrouhlit);

    int32_t CisloRamce = -1;
    tTypMeritka TypMeritka = tmZadane;
    double Meritko = 100;
    double SirkaMm = 150, VyskaMm = 150;
    TAlphaColor BarvaRameckuBgra = 0xFF000000u;
    bool TisknoutRastr = true;
    bool TisknoutWms = true;
    bool TisknoutDxf = true;
    bool TisknoutCislovaniRostlin = true;
    bool TisknoutSrafovaniVlastni = false;
    int32_t TisknoutSrafovani = 0;
    uint8_t Obsah = 0;
    bool ViditelneVrstvyPouzit = false;
    tViditelnostVrstev ViditelneVrstvy;
    TAlphaColor PozadiBarvaBgra = 0;

private:
    void KresliObsah(tPlatno *kde, const tRozvrzeniTisku *rt, IRamecProTisk *ramec, double sirkaMm, double vyskaMm,
                     double meritko, const std::vector<tBod> &obrys, float sirkaPera);
};
