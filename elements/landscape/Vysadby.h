#pragma once
// Plantings of one species: a row along a line (avenue, hedges, climbers) and a group filling
// an outline on a square or triangular grid; with the placing of their plants.
#include <span>
#include <vector>

#include "plantdb/Rostlina.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

struct tRostlinyVProjektu;

namespace Vysadby {
// No layout places more positions than this; a damaged element stops there.
constexpr int kMaxPozic = 1000000;
// The places along a path of plan points: the first at its start, each further one where a
// circle of the spacing about the previous one leaves the path (a chord across corners and
// curves). A remainder shorter than the spacing gets none. A spacing that is not a positive
// finite number places only the first.
std::vector<tBod> PoziceNaCeste(const std::vector<tBod> &cesta, double spon, int maxPozic = kMaxPozic);
// The places of a grid inside a polygon: rows of plan y anchored to the insertion point (not
// turned), columns every s from it, odd rows of the triangular grid shifted by -s/2. More than
// 1000 rows give none.
std::vector<tBod> PoziceVMnohouhelniku(const std::vector<tBod> &obrys, double ax, double ay, double s, bool troj,
                                       int maxPozic = kMaxPozic);
// Places along a path measured along it (not as chords), every s from its start.
std::vector<tBod> PoziceNaCesteDelkou(const std::vector<tBod> &cesta, double s, int maxPozic = kMaxPozic);

// One entry of a decorated edge's piece, in 1/32 of the piece: the point a along and b to the
// left of the direction of travel; reached straight for c = -128, else over the control point
// |c| along and d to the left, by a parabola through it for c < 0 and a quadratic Bezier curve
// for c >= 0.
struct tTvarHrany {
    int8_t a, b, c, d;
};
inline constexpr tTvarHrany kHranaListnata[] = {{7, 0, 7, -8},   {4, 4, 8, 1},       {12, 4, 8, 2},
                                                {21, 4, 15, -3}, {23, 2, -128, -1}, {32, 0, 22, -6}};
inline constexpr tTvarHrany kHranaJehlicnata[] = {{7, 1, 7, -8},    {11, 8, 9, -7},  {15, -1, 12, -5}, {20, 1, 17, -7},
                                                  {24, 7, 23, -4},  {29, -2, 25, -8}, {32, 0, 32, -6}};
inline constexpr tTvarHrany kHranaPnouci[] = {{5, 2, 3, 0},    {10, 3, 5, 4},   {13, 2, -128, 0},
                                              {17, 2, 15, 4},  {20, 3, 18, 0},  {24, 2, 21, 5},
                                              {27, 1, -128, 0}, {30, 3, 28, 0}, {32, 0, 31, 3}};
// Appends the decorated piece from p1 to p2 (without p1) to cil.
void OzdobUsek(const tBod &p1, const tBod &p2, std::span<const tTvarHrany> tvar, double tolerance,
               std::vector<tBod> &cil);

// A count by the project's plant rounding to the nearest whole number; unchanged without a
// project.
double ZaokrouhliPocet(double pocet, const tProjekt *projekt);
} // namespace Vysadby

class tRadovaVysadba : public tLomenice {
public:
    explicit tRadovaVysadba(tProjekt *projekt);
    // The box of all it draws (see ObalkaKresby), not only its vertices.
    void PripravObalku() override;


    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno *kde) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 35; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void DejRostlinyKPrevodu(tPrevodDrevin *prevod) override;
    // The user texture of the mulch, which a saved project carries with it.
    void DejExterniTextury(tExterniTextury *pouzite) override;
    void PrevedRostliny(tPrevodDrevin *prevod) override;
    void ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool smiTrvalky) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const override;
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = PocetRostlin;
        return r.Rost;
    }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void Zkontroluj(tProjekt *projekt, tPrvky *vybranePrvky, bool &chybaPred, bool &chybaTed) override;
    tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() override { return &r.FotografieKPrvkuSeznam; }
    bool VyhovujeHledani(const tNajitTextData &hledani) const override;
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool bezOhledu) const override {
        return r.DejPocetOdkazuNaFotografiiKPrvku(soubor, bezOhledu);
    }
    void ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) override;

    // The row's first line in plan coordinates for a position and angle.
    std::vector<tBod> DejCestu(double ax, double ay, double uhel) const;
    // Where the plants stand, and how many (spacing Spon).
    std::vector<tBod> DejPoziceRostlin(double ax, double ay, double uhel) const;
    void SpocitejPocetRostlin();
    // The count from the row's length and spacing (1 when they give none).
    // That count, rounded as the project rounds plant counts.
    void NastavPocetRostlin(double pocet);

    tRostlinaObj r;
    int16_t Spon = 100;
    uint8_t Typ = 1;
    int32_t PocetRostlin = 0;
    int16_t OmezSirka = 0;
    uint8_t JednoduchyObrys = 0;
    uint8_t Kreslit = 0;
    uint8_t JednotliveRostliny = 0;
    tSrafovaniVPudoryseObj Srafovani;

protected:
    // The label's leader, when the plant data has one: its points are kept relative to the
    // row's first vertex, where the label stands.
    bool MaVynasecku() const override;
    int32_t PocetBoduVynasecky() const override;
    tBodCary BodVynasecky(int32_t bod) const override;
    void ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) override;
};

class tSkupina : public tLomenice {
public:
    explicit tSkupina(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno *kde) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 35; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void DejRostlinyKPrevodu(tPrevodDrevin *prevod) override;
    // The user texture of the mulch, which a saved project carries with it.
    void DejExterniTextury(tExterniTextury *pouzite) override;
    void PrevedRostliny(tPrevodDrevin *prevod) override;
    void ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool smiTrvalky) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const override;
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = int32_t(std::min<uint32_t>(PocetRostlin, INT32_MAX));
        return r.Rost;
    }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void Zkontroluj(tProjekt *projekt, tPrvky *vybranePrvky, bool &chybaPred, bool &chybaTed) override;
    tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() override { return &r.FotografieKPrvkuSeznam; }
    bool VyhovujeHledani(const tNajitTextData &hledani) const override;
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool bezOhledu) const override {
        return r.DejPocetOdkazuNaFotografiiKPrvku(soubor, bezOhledu);
    }
    void ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) override;

    std::vector<tBod> DejObrys(double ax, double ay, double uhel) const;
    // The plants of the grid for a drawn position and angle.
    std::vector<tBod> Rozmisti(double ax, double ay, double uhel) const;
    void SpocitejPlochuAPocet();
    // The plant count for the area in PlochaSkupiny.
    void SpocitejPocet();

    tRostlinaObj r;
    int16_t Spon = 100;
    uint8_t Pokryv = 0;
    uint8_t TrojSpon = 1;
    uint32_t PocetRostlin = 0;
    double PlochaSkupiny = 0;
    uint8_t JednoduchyObrys = 0;
    uint8_t JednotliveRostliny = 0;
    uint8_t Kreslit = 0;
    tSrafovaniVPudoryseObj Srafovani;

protected:
    // The label's leader, when the plant data has one, relative to the insertion point, where
    // the group's label hangs.
    bool MaVynasecku() const override;
    int32_t PocetBoduVynasecky() const override;
    tBodCary BodVynasecky(int32_t bod) const override;
    void ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) override;
};
