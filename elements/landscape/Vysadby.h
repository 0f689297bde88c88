#pragma once
// Plantings of one species: a row along a line (avenue, hedges, climbers) and a group filling
// an outline on a square or triangular grid; with the placing of their plants.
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
} // namespace Vysadby

class tRadovaVysadba : public tLomenice {
public:
    explicit tRadovaVysadba(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 35; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void DejRostlinyKPrevodu(tPrevodDrevin *prevod) override;
    void PrevedRostliny(tPrevodDrevin *prevod) override;
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = PocetRostlin;
        return r.Rost;
    }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void Zkontroluj(tProjekt *projekt, tPrvky *vybranePrvky, bool &chybaPred, bool &chybaTed) override;
    tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() override { return &r.FotografieKPrvkuSeznam; }

    // The row's first line in plan coordinates for a position and angle.
    std::vector<tBod> DejCestu(double ax, double ay, double uhel) const;
    // Where the plants stand, and how many (spacing Spon).
    std::vector<tBod> DejPoziceRostlin(double ax, double ay, double uhel) const;
    void SpocitejPocetRostlin();

    tRostlinaObj r;
    int16_t Spon = 100;
    uint8_t Typ = 1;
    int32_t PocetRostlin = 0;
    int16_t OmezSirka = 0;
    uint8_t JednoduchyObrys = 0;
    uint8_t Kreslit = 0;
    uint8_t JednotliveRostliny = 0;
    tSrafovaniVPudoryseObj Srafovani;
};

class tSkupina : public tLomenice {
public:
    explicit tSkupina(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 35; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void DejRostlinyKPrevodu(tPrevodDrevin *prevod) override;
    void PrevedRostliny(tPrevodDrevin *prevod) override;
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = int32_t(std::min<uint32_t>(PocetRostlin, INT32_MAX));
        return r.Rost;
    }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void Zkontroluj(tProjekt *projekt, tPrvky *vybranePrvky, bool &chybaPred, bool &chybaTed) override;
    tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() override { return &r.FotografieKPrvkuSeznam; }

    std::vector<tBod> DejObrys(double ax, double ay, double uhel) const;
    // The plants of the grid for a drawn position and angle.
    std::vector<tBod> Rozmisti(double ax, double ay, double uhel) const;
    void SpocitejPlochuAPocet();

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
};
