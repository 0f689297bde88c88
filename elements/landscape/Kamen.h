#pragma once
// The rock: a closed outline from which the 3D views grow a boulder-like solid. An upper and a
// lower surface are raised over a square grid by midpoint displacement, shaped by profiles,
// smoothed and clipped to the outline; the stored seed makes every drawing of a rock the same.
#include <cstdint>
#include <vector>

#include "canvas/textury/Material.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

class tKamen : public tLomenice {
public:
    explicit tKamen(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    // The box of the outline's pieces, arcs with their control points, so that a plan window
    // culls rocks it cannot show.
    void PripravBBox2D() override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void DejExterniTextury(tExterniTextury *pouzite) override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }

    // The grid side for a rock seen D pixels large: 3 for 11 pixels or less, else a power of
    // two plus one up to 129.
    static int VelikostMrizky(int D);
    // Prepares the grids for a rock seen D pixels large (the program's generator seeded with
    // RndSeed and put back afterwards); bez terenu cuts the lower surface at the ground.
    void PripravVysky(int D, bool bezTerenu);
    // Drops the grids, the profiles and the outline mask.
    void VymazPredpocitaneHodnoty();

    double Vyska = 1.0;
    int16_t RndBase = 0, RndRozsah = 1000;
    int32_t RndSeed = 0;
    uint8_t Vyhlazeni = 20, ProfilHorni = 0, ProfilDolni = 2;
    int16_t RelUmisteniStredu = 30;
    tMaterial Material;
    bool PovolitDratene3D = false;
    tSrafovaniVPudoryseObj Srafovani;
    tTrCache Tr;

    // The cache: grids of heights above and depths below the widest level (ten-thousandths
    // of Vyska), row after row, N x N; the outline mask, one byte a cell; the box.
    std::vector<int32_t> pVysky, pHloubky;
    std::vector<float> pProfilHorni, pProfilDolni;
    std::vector<uint8_t> Maska;
    int N = 0;
    int16_t MaxHorni = 0, MaxDolni = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the box of the outline, own coordinates

private:
    void PripravObalku2();
    void PripravMeze();
    void PripravMasku();
    bool Uvnitr(int c, int r) const { return !Maska.empty() && Maska[size_t(r) * size_t(N) + size_t(c)] != 0; }
    void VyplnVysky(std::vector<int32_t> &g, const std::vector<float> &P, int s, int a, int w);
    void Vyhlad(std::vector<int32_t> &g) const;
    void Korekce(bool orizni);
};
