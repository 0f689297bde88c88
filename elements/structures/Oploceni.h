#pragma once
// Enclosures drawn along a line: the fence (fields between posts, each field a panel of
// slats, mesh or a solid face) and the palisade (a row of touching stakes).
#include "canvas/textury/Material.h"
#include "project/Lomenice.h"

class tPlot : public tLomenice {
public:
    explicit tPlot(tProjekt *projekt);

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

    // Infill kinds of a field.
    enum : uint8_t { mpSvisleLatky = 0, mpPletivo = 1, mpPlnaPlocha = 2, mpVodorovneLatky = 3 };

    double Vyska = 1.2;
    double SirkaPole = 2.5;
    uint8_t Barva = 4;
    uint8_t MaterialPole = mpSvisleLatky;
    double PrumerSloupku = 0.06;
    double PoleOdSloupku = 0.01;
    double PrevyseniSloupku = 0.05;
    uint8_t BarvaSloupku = 8;
};

class tPalisada : public tLomenice {
public:
    explicit tPalisada(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    // The stake count the length and the diameter give (1 where they give none).
    void PrepoctiPocet();

    double Vyska1 = 1.2;
    double Vyska2 = 1.2;
    double Prumer = 0.1;
    tMaterial Material;
    int32_t Pocet = 0;
    bool VyskyNadTerenem = true;
};

class tTerenD3;

namespace Oploceni {
// How many infill signs divide a fence field of the given length (N − 1 signs at v / N).
int PocetDilkuPole(double delka);
} // namespace Oploceni
