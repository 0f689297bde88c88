#pragma once
// Small garden features placed at one point: the litter bin, the lamp and the bench, and the
// playground's carousel, seesaw and climbing frame. Each draws a plan symbol from a handful
// of dimensions and a small 3D model of boxes, cylinders, cones and spheres.
#include <algorithm>
#include <cstdint>

#include "canvas/gl/D3.h"
#include "canvas/textury/Material.h"
#include "project/PrvekPudorysu.h"
#include "project/SrafovaniVPudorysu.h"

class tTerenD3;

// The terrain height the last 3D drawing found under an element: working data, neither
// stored nor copied.
struct tTrCache {
    double Vyska = 0;
    // The terrain triangle that held the element's point last time, tried first next time.
    int32_t Trojuhelnik = -1;
};

namespace ZahradniPrvky {
// The height of the ground at a plan point for a 3D drawing: the active terrain's height
// plus 0.01, or 0 without a terrain; false when the point lies outside the terrain.
bool VyskaVBode(const tPlatno *kde, double x, double y, double &z);
// The same for an element's own point, its cache keeping the height and the triangle found.
bool VyskaVBode(const tPlatno *kde, double x, double y, tTrCache &tr);
// A palette byte of an old record in BGRA: 255 no colour (0), 254 and 253 the special colours
// 1 and 2, any other index its palette colour.
TAlphaColor PaletaNaBgra(uint8_t index);
} // namespace ZahradniPrvky

// A feature standing at its insertion point: picked by its distance to that point.
class tBodovyZahradniPrvek : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

    tTrCache Tr;

protected:
    // The common hatching of an outline (plan points): unselected elements always, selected
    // ones when the settings say so and then fainter; the opacity is restored however it ends.
    void VysrafujObrys(tPlatno *kde, const tSrafovaniVPudoryseObj &srafy, const std::vector<tBod> &obrys);
    // The corners of a w by h rectangle centred on (ax, ay), turned by u.
    static std::vector<tBod> Obdelnik(double ax, double ay, double u, double x1, double y1, double x2, double y2);
};

class tKos : public tBodovyZahradniPrvek {
public:
    explicit tKos(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }

    double Vyska = 0.6, Sirka = 0.4, Delka = 0.4;
    bool Kulaty = true;
    tMaterial Material;
    tSrafovaniVPudoryseObj Srafovani;
};

class tLampa : public tBodovyZahradniPrvek {
public:
    explicit tLampa(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {}
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    // The cones of the model: the foot (only on lamps of 2 m and more), the pole, the head.
    tKuzele3D Kuzele() const;

    uint8_t Typ = 1;  // 0 street lamp, 1 park lamp with a globe
    double Vyska = 4.0, Prumer = 0.7;
    bool Spodek = true;
};

class tLavicka : public tBodovyZahradniPrvek {
public:
    explicit tLavicka(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }

    // The boxes of the 3D model in the bench's own frame (heights above its base): the seat,
    // the backrest and the legs, each left out where its dimensions leave nothing.
    struct tKvadr {
        double x1, y1, x2, y2, dole, nahore;
        uint8_t steny;
        bool nozicka;  // drawn with the leg material, standing on the ground
    };
    std::vector<tKvadr> Kvadry(double teren) const;

    double Sirka = 0.4, Delka = 2.0, Vyska = 0.48;
    tMaterial MaterialSedatko;
    tMaterial MaterialNozicky;
    bool Operatko = true;
    tSrafovaniVPudoryseObj Srafovani;
    double OdsazeniNozicekSirka = 0.05, OdsazeniNozicekDelka = 0.15;
    double NozickySirka = 0.03, NozickyDelka = 0.03;
    double OperatkoTloustka = 0.03, SedatkoTloustka = 0.05;
    double OperatkoSpodek = 0.17, OperatkoVrsek = 0.52;
};

class tKolotoc : public tBodovyZahradniPrvek {
public:
    explicit tKolotoc(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {}
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    // The sides actually drawn: 0 for a round carousel, else at most 100 (a stored count
    // beyond what the dialog allows must not stall a redraw).
    int Stran() const;

    double Prumer = 3.0, vyska = 0.5;
    uint8_t barva = 7;
    int16_t PocetStran = 6;
};

// A seesaw's colour unless the user chooses another: dark red.
inline constexpr uint8_t kVychoziBarvaHoupacky = 4;

class tHoupacka : public tBodovyZahradniPrvek {
public:
    explicit tHoupacka(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {}
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    // A colour other than the default needs a 627.1 file.
    int32_t VerzeKZapisu() const override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;

    double Delka = 3.0;
    // Palette index of beam and post; kept in the record from 627.1 on, dark red before.
    uint8_t Barva = kVychoziBarvaHoupacky;
};

class tProlezacka : public tBodovyZahradniPrvek {
public:
    explicit tProlezacka(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    // Rungs of the plan symbol: one per whole half metre of width, at most 1000.
    int PocetPricek() const;

    double Sirka = 3.0, Delka = 1.5, Vyska = 1.6;
    TAlphaColor BarvaBgra;
};

class tSlunecnik : public tBodovyZahradniPrvek {
public:
    explicit tSlunecnik(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    void PripravBBox2D() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void PripravObalku() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    // The canopy's corners about (ax, ay), turned by pi/n plus u; none below three sides,
    // at most 100.
    std::vector<tBod> Rohy(double ax, double ay, double u) const;
    // The pitch actually drawn: 0 to 85 degrees.
    double SklonKresleny() const;

    double Vyska = 2.0, Prumer = 3.0, SklonStrechy = 20.0;
    int16_t PocetStran = 8;
    double VyskaVolanu = 0.15;
    tMaterial MaterialSlunecniku;
    double PrumerSloupku = 0.05;
    tMaterial MaterialSloupku;
    double VyskaPodstavce = 0.06, PrumerPodstavce = 0.6;
    bool KulatyPodstavec = false;
    tMaterial MaterialPodstavce;
};

class tSusak : public tBodovyZahradniPrvek {
public:
    explicit tSusak(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    void PripravBBox2D() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void PripravObalku() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    // The arm's rise over its length: d = Vyska - VyskaSloupku, the arm length L and the
    // brace height q (0 for drooping arms). L is 0 for a dryer of no size.
    void Ramena(double &d, double &L, double &q) const;
    // The lines per side actually drawn: 0 to 100.
    int Dratu() const { return std::clamp<int>(PocetDratu, 0, 100); }

    double Vyska = 1.9, VyskaSloupku = 1.3, VyskaVzper = 0.4;
    double Sirka = 1.8, Delka = 1.8, PrumerSloupku = 0.05;
    int16_t PocetDratu = 9;
    tMaterial Material;
    TAlphaColor BarvaDratuBgra;
};

class tPraporek : public tBodovyZahradniPrvek {
public:
    explicit tPraporek(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void PripravObalku() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 1 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 0x4800; }
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;
    int32_t Param() const override { return parMaCary | parBodVlozeni; }
    // The flag's free end in the plan, turned additionally by the view angle au.
    tBod Konec(double ax, double ay, double au) const;
    void PripravBBox2D() override;

    double VyskaTyce = 2.0, PrumerTyce = 0.013, VyskaPraporku = 0.3, SirkaPraporku = 0.4;
    tMaterial MaterialTyce;
    tMaterial MaterialPraporku;
    double NadZemi = 0;
    double u1 = 0;  // the extra turn while the free end is dragged
};
