#pragma once
// The plant arch: a garden arbour for climbing plants built of round tubes, two outer
// arches, inner arches between them and bars joining them along the depth.
#include <array>
#include <vector>

#include "canvas/textury/Material.h"
#include "project/PrvekPudorysu.h"

class tObloukProRostliny : public tPrvekPudorysu {
public:
    explicit tObloukProRostliny(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double faktor, bool iPosunout) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void DejExterniTextury(tExterniTextury *pouzite) override;
    void PripravObalku() override;
    void Zobraz_GL(tPlatno *kde) override;
    bool Model3DZeZaznamu() const override { return true; }

    // One tube of the model: which material (0 outer arches, 1 inner arches, 2 bars), its
    // diameter and its path (plan x, plan y, height) in element coordinates, angle applied.
    struct tTrubka {
        int Material = 0;
        double Prumer = 0;
        std::vector<std::array<double, 3>> Body;
    };
    // The tubes the 3D model sweeps, in drawing order.
    std::vector<tTrubka> Trubky() const;

    // The footprint corners at the given angle about the given centre: front left, back
    // left, back right, front right.
    std::array<tBod, 4> Pudorys(double stredX, double stredY, double uhel) const;

    // Stored or typed values may ask for any number of tubes: past these the drawing stops.
    static constexpr int kNejviceVnitrnichOblouku = 1000;
    static constexpr int kNejvicePricek = 10000;

    double Sirka = 1.2;
    double Hloubka = 0.4;
    double VyskaStran = 1.8;
    double VyskaOblouku = 0.6;
    double PrumerKrajnichTrubek = 0.015;
    double PrumerVnitrnichTrubek = 0.008;
    double PrumerVodorovnychPricek = 0.005;
    int32_t PocetVnitrnichTrubek = 0;
    double VyskaSpodniPricky = 0.2;
    double VzdalenostPricek = 0.4;
    tMaterial MaterialKrajnichTrubek;
    tMaterial MaterialVnitrnichTrubek;
    tMaterial MaterialPricek;
};
