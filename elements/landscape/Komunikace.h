#pragma once
// Bands and the elements at their ends: paths and streams (drawn from a centre line and a
// width, or from two edges), the areas they flow into (paved areas for paths, ponds for
// streams) and the junctions where paths meet. A band stores the id of the element at each
// end; junctions and areas keep lists of the attached ends and derive their lines from them.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "canvas/textury/Material.h"
#include "project/Lomenice.h"
#include "project/PresneMereni.h"
#include "project/SrafovaniVPudorysu.h"

class tPlocha0;
class tKrizovatka;

// The prolongation of one band edge into an attached area.
struct tProdlouzeniHrany {
    bool Prodlouzeno = false;
    double x1 = 0, y1 = 0;  // the band's corner
    double x2 = 0, y2 = 0;  // where the edge, continued, meets the area's outline
};
// Entry 0: start, right looking out; 1: end, left looking out; 2: start, left looking out;
// 3: end, right looking out.
using tProdlouzeniKomunikace = std::array<tProdlouzeniHrany, 4>;

namespace Komunikace {
// The line offset sideways (positive to the left of the direction of travel) with mitred
// corners; a turn of almost 180 degrees puts the edge vertex on the centre vertex. Directions
// come from the nearest distinct neighbour, so a repeated vertex makes no spike; the missing
// neighbour at an open end is the next one mirrored, so the edge ends square.
std::vector<tVrchol> RovnobeznaCara(std::span<const tVrchol> v, bool uzavrena, double vzdalenost);
// The hatching rule of every area element: only a hatching of some kind, where the context
// allows hatching, and for a selected element only when the configuration shows it, at the
// configured share of the opacity (restored also when drawing fails).
void Vysrafuj(tPlatno *kde, tObjektHT *prvek, bool vybrany, const tSrafovaniVPudoryseObj &srafovani,
              const std::vector<tBod> &body);
// Whether that rule draws anything for an outline of at least three points, so that an
// element need not build the outline for nothing.
bool BudeSrafovat(const tPlatno *kde, bool vybrany, const tSrafovaniVPudoryseObj &srafovani);
// Points of an exact outline for drawing, at the context's curve tolerance.
std::vector<tBod> BodyProKresleni(tPlatno *kde, const tObrysPresny &obrys, bool jemne);
// The same into a vector the caller keeps (its old content replaced).
void BodyProKresleni(tPlatno *kde, const tObrysPresny &obrys, bool jemne, std::vector<tBod> &body);
// Draws plan points (already transformed) as a polyline on the context's canvas.
void KresliBody(tPlatno *kde, const std::vector<tBod> &body, bool uzavrit);
} // namespace Komunikace

class tKomunikace0 : public tLomenice {
public:
    explicit tKomunikace0(tProjekt *projekt);
    ~tKomunikace0() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void VratitVychoziTvar() override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    // The box of all it draws (see ObalkaKresby), not only its vertices.
    void PripravObalku() override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Precisluj(int32_t stare, int32_t nove) override;
    void DejOdkazy(std::vector<int32_t> &ids) const override;
    // Turned round, the band's ends swap numbers: what each end is attached to goes with it.
    void PoObraceniCary(int16_t cara) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override { ZrusMrtvaNapojeni(); }
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    double SpocitejPlochu() override;
    bool ObepinaPlochu() const override { return true; }
    bool PlochaJeZaporna() override;
    double SpocitejDelku(bool prostaDelka) override;
    void Oprav(bool &opraveno, bool &odstranit) override;
    void VykresliSrafy(tPlatno *kde, int16_t prvniCara, int16_t posledniCara,
                       const tSrafovaniVPudoryseObj *srafovani) override;

    virtual bool PripojitKeKrizovatce(int kon, const tKrizovatka *kri) const;
    virtual bool PripojitKPlose(int kon, const tPlocha0 *plo) const;
    virtual int16_t Srafy_ProdluzujiciPrvek() const { return -1; }

    // Whether both lines a band needs have at least 2 vertices: a band of fewer draws and
    // measures nothing and never attaches.
    bool MaPlatnouCaru() const;
    // The corner of end kon on side levy (looking out of the band) and the point before it,
    // in plan coordinates; false for a band without a valid line.
    bool DejKonecKomunikace(int kon, bool levy, tBod &roh, tBod &vnitrni) const;
    // The midpoint of end kon and its width (the distance of its corners).
    bool DejStredKonce(int kon, tBod &stred, double &sirka) const;
    tProdlouzeniKomunikace DEJPRODLOUZENI(int16_t jakyPrvek) const;
    // The whole closed outline as exact pieces, for a drawing position (ax, ay) and angle.
    tObrysPresny DejCelyObrysPresny(double ax, double ay, double uhel, int16_t jakyPrvek) const;
    // The same flattened into the context's shared point buffer (or a local one).
    void DejCelyObrys(tPlatno *kde, std::vector<tBod> &body) const;
    double DEJUHEL(int kon, double toX, double toY) const;
    void ZMENASTRAN(bool aDveStrany);

    bool DveStrany = false;
    double Sirka = 1.0;
    int32_t kr[2] = {0, 0};
    bool Neprichytavat[2] = {false, false};
    std::unique_ptr<tMaterial> Material;
    tSrafovaniVPudoryseObj Srafovani;

protected:
    // The edges in element coordinates: left forward, right forward.
    std::vector<tVrchol> LevaHrana() const;
    std::vector<tVrchol> PravaHrana() const;
    // The exact pieces of a local line drawn at (ax, ay) turned by uhel.
    static void PridejLokalni(tObrysPresny &o, std::span<const tVrchol> v, double ax, double ay, double uhel);
    // Draws both edges (plan drawing of continuous bands).
    void KresliHrany(tPlatno *kde, double ax, double ay, double uhel);
    // Attaches or detaches ends konec1 to konec2: to the nearest accepted element of the
    // kinds given, within the end-width factor.
    void OpravNapojeniObecne(int konec1, int konec2, bool smiPripojit, bool krizovatky, int16_t kodPlochy,
                             double nasobekSirky);
    // Joins to nothing an end whose partner its list no longer holds (or that is no junction
    // and no area): the id would otherwise join it to whatever element takes that id later.
    void ZrusMrtvaNapojeni();
};

class tCesta : public tKomunikace0 {
public:
    explicit tCesta(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    bool PripojitKeKrizovatce(int kon, const tKrizovatka *kri) const override;
    bool PripojitKPlose(int kon, const tPlocha0 *plo) const override;
    int16_t Srafy_ProdluzujiciPrvek() const override { return 29; }

    // Stones laid along the centre line; a continuous path has none.
    int32_t DejPocetSlapaku() const;
    // One stone of a piece (x1, y1)-(x2, y2) in row aktualniRada: its outline and centre.
    struct tPomCesta {
        const tCesta *Prvek = nullptr;
        int32_t PocitadloPoradi = 0;
        int32_t PocitadloJednotlivychKusu = 0;
    };
    void PripravSlapak(double x1, double y1, double x2, double y2, tPomCesta &pom, int32_t aktualniRada,
                       bool pripravitIKulate, std::vector<tBod> &vystup, double &sx, double &sy) const;
    // Every stone of the path for a drawing position: outline and centre, in laying order.
    struct tSlapak {
        std::vector<tBod> Body;
        tBod Stred;
    };
    std::vector<tSlapak> DejSlapaky(double ax, double ay, double uhel, bool pripravitIKulate) const;
    void OpravNapojeni(int konec1, int konec2, bool smiPripojit);

    uint8_t Typ = 0;
    double Vyska = 0;
    double SlapSirka = 0.5;
    double SlapDelka = 0.5;
    double SlapVyoseni = 0.15;
    double SlapRoztec = 0.65;
    int32_t SlapPocetRad = 1;
    double SlapRoztecRad = 0.6;

    // Rows of stones beyond this are not laid (a damaged record cannot make a stone count
    // overflow or a drawing loop for ever).
    static constexpr int32_t kMaxPocetRad = 1000;
};

class tPotok : public tKomunikace0 {
public:
    explicit tPotok(tProjekt *projekt);

    void Get(TStream &s) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    int16_t Srafy_ProdluzujiciPrvek() const override { return 9; }
    void OpravNapojeni(int konec1, int konec2, bool smiPripojit);
};

// A band end attached to an area or a junction (13 bytes on file).
struct tZaznamKonce {
    int32_t Id = 0;
    uint8_t Konec = 0;
    double Hodnota = 0;  // angle (junction) or mouth position (area)

    static constexpr int kVelikost = 13;
};

class tPlocha0 : public tLomenice {
public:
    explicit tPlocha0(tProjekt *projekt);
    ~tPlocha0() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void VratitVychoziTvar() override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Precisluj(int32_t stare, int32_t nove) override;
    void DejOdkazy(std::vector<int32_t> &ids) const override;
    // The area keeps its closed outline clockwise itself, and the lines after it are pieces
    // built from the outline and the mouths: none of them is the user's to turn.
    bool CaruLzeObratit(int16_t cara) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override { PROPOCTI(); }
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    double SpocitejPlochu() override;
    bool ObepinaPlochu() const override { return true; }
    bool PlochaJeZaporna() override;
    double SpocitejDelku(bool prostaDelka) override;
    void PripravBBox2D() override;

    virtual int16_t DejKategorii() const = 0;
    virtual bool SmiPripojit(const tObjektHT *prvek) const = 0;

    // Where the ray from the inner point through the corner first meets the outline beyond
    // the corner: the point, the segment index and the fraction along it.
    bool PRUSECIKSPLOCHOU(const tBod &roh, const tBod &vnitrni, tBod &prusecik, int32_t &poradi,
                          double &poziceNaUsecce) const;
    bool JEKOMUNIKACEPRODLOUZENA(int32_t cislo, int kon, tBod &levy, tBod &pravy) const;
    void PRIPOJCESTU(int32_t cislo, int kon, tKomunikace0 *co, bool propocist);
    void ODPOJCESTU(int32_t cislo, int kon, tKomunikace0 *co, bool propocist);
    void PROPOCTI();
    // Lines drawn and measured: the pieces when there are any, else the outline.
    bool MaKusy() const { return DejPocetCar() > 1; }

    std::vector<tZaznamKonce> Cesty;
    double Dosah = 5.0;
    std::unique_ptr<tMaterial> Material;
    tSrafovaniVPudoryseObj Srafovani;

protected:
    // The project redraws its unselected elements after the attached bands changed.
    void Prekresli();
    tObrysPresny DejPouziteCary(double ax, double ay, double uhel, bool jenObrys) const;
};

class tZpevnenaPlocha : public tPlocha0 {
public:
    explicit tZpevnenaPlocha(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    int16_t DejKategorii() const override { return 41; }
    bool SmiPripojit(const tObjektHT *prvek) const override;

    double Vyska = 0;
    bool Mulcovani = false;
    QString MulcovaniNazevMaterialu;
};

class tJezirko : public tPlocha0 {
public:
    explicit tJezirko(tProjekt *projekt);

    void Get(TStream &s) override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    int16_t DejKategorii() const override { return 19; }
    bool SmiPripojit(const tObjektHT *prvek) const override;
};

class tKrizovatka : public tLomenice {
public:
    explicit tKrizovatka(tProjekt *projekt);
    ~tKrizovatka() override;
    // The box of all it draws (see ObalkaKresby), not only its vertices.
    void PripravObalku() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    double HowFar(double ax, double ay) override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 13; }
    void VratitVychoziTvar() override { OdstranCary(); }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Precisluj(int32_t stare, int32_t nove) override;
    void DejOdkazy(std::vector<int32_t> &ids) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    double SpocitejPlochu() override;
    bool ObepinaPlochu() const override { return true; }
    bool PlochaJeZaporna() override;
    double SpocitejDelku(bool prostaDelka) override;

    void PripojCestu(int32_t cislo, int kon, tKomunikace0 *co, bool propocist);
    void OdpojCestu(int32_t cislo, int kon, tKomunikace0 *co, bool propocist);
    void Propocti();

    double Dosah = 5.0;
    double Vyska = 0;
    std::vector<tZaznamKonce> Cesty;
    std::unique_ptr<tMaterial> Material;
    tSrafovaniVPudoryseObj Srafovani;

private:
    tObrysPresny DejObrysPresny() const;
};

namespace Komunikace {
// The material of new paths, junctions and paved areas: the project's default path material,
// else palette colour 6 without hatch.
void VychoziMaterialCesty(tProjekt *projekt, tMaterial &m);
// The band of a list by id, or nullptr.
tKomunikace0 *NajdiKomunikaci(const tObjektHT *vlastnik, int32_t id);
// The records of attached band ends: Int32 count, then 13 bytes each; the count is checked
// against the bytes left before anything is allocated.
void ZapisZaznamyKoncu(TStream &s, const std::vector<tZaznamKonce> &z);
void CtiZaznamyKoncu(TStream &s, std::vector<tZaznamKonce> &z);
} // namespace Komunikace
