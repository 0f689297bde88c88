#pragma once
// Masonry along a line: the low wall (a band of its own width with battered faces and a
// coping) and the fence on a wall base (posts, a base wall between them and a fence field on
// the base wall).
#include <array>
#include <functional>
#include <memory>

#include "canvas/textury/Material.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

class tZidka : public tLomenice {
public:
    explicit tZidka(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void VykresliSrafy(tPlatno *kde, int16_t prvniCara, int16_t posledniCara,
                       const tSrafovaniVPudoryseObj *srafovani) override;

    // The footprint outline in plan coordinates: the left side line, then the right side
    // line walked back (empty for a line of fewer than two points).
    std::vector<tBod> ObrysPudorysu(tPlatno *kde, double ax, double ay, double au) const;

    double VyskaNaZacatku = 1.0;
    double VyskaNaKonci = 1.0;
    double BaseNaKonci = 1.0;
    double Sirka = 0.2;
    double SklonL = 90;
    double SklonP = 90;
    tMaterial MaterialZidky;
    tMaterial MaterialVrsku;
    tSrafovaniVPudoryseObj Srafovani;
};

// One post of a fence on a wall base: its footprint and the two face lines where the walls
// and fields on either side end. A zero post has one joint line for both faces.
struct tSloupekPodezdivky {
    bool Existuje = false;
    bool Skutecny = false;             // a post with a footprint (not a zero post)
    std::array<tBod, 4> Roh{};         // footprint, in order round it
    std::array<tBod, 2> Zadni{};       // back face line (the stretch before it ends here)
    std::array<tBod, 2> Predni{};      // front face line (the stretch after it begins here)
};

// One stretch of base wall and field between two posts.
struct tUsekPodezdivky {
    // Left at the start, left at the end, right at the end, right at the start.
    std::array<tBod, 4> Roh{};
    // Axis points at the start and at the end.
    std::array<tBod, 2> Osa{};
};

class tPodezdenyPlot : public tLomenice {
public:
    explicit tPodezdenyPlot(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    // How many parts the arched top of a field of the given plan width is divided into.
    static int PocetDiluOblouku(double sirka);

    using tRutinaUseku = std::function<void(const tUsekPodezdivky &)>;
    using tRutinaSloupku = std::function<void(const tSloupekPodezdivky &)>;
    // Walks the run of posts, base walls and fields along the first line in plan coordinates
    // (the element's position and angle applied, plus the extra angle and shift of a drawing).
    void ZobrazUseky(tPlatno *kde, double ax, double ay, double au, const tRutinaUseku &pole,
                     const tRutinaSloupku &sloupek) const;

    uint8_t TypPole = 0;
    uint8_t BarvaPole = 4;
    tMaterial MaterialZdi;
    tMaterial VrsekZdi;
    tMaterial MaterialSloupku;
    tMaterial VrsekSloupku;
    double VyskaPole = 1.0;
    double SirkaPole = 2.5;
    double VyskaPodezdivky = 0.3;
    double SirkaPodezdivky = 0.2;
    double VyskaSloupku = 1.4;
    double SirkaSloupku = 0.2;
    double SlVnitrni = 0.1;
    double SlVnejsi = 0.1;
    bool Rovnomerne = true;
    bool Sikmo = false;
    double VyskaOblouku = 0;
    bool SloupkyAzKZemi = false;
    tSrafovaniVPudoryseObj SrafovaniPodezdivka;
    tSrafovaniVPudoryseObj SrafovaniSloupek;
};
