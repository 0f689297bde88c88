#pragma once
// The drawing dimension: four distance kinds between two measured points (aligned,
// horizontal, vertical, simple) and seven point annotations that label one point with its
// coordinates, terrain height, slope, national grid coordinates or altitude. The value can be
// typed back to resize a distance dimension.
#include <QString>
#include <array>

#include "elements/landscape/ZnackyKonceCary.h"
#include "project/PrvekPudorysu.h"

class tKotaVykresu : public tPrvekPudorysu {
public:
    explicit tKotaVykresu(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &novy) override;
    int32_t DejTypCary(int16_t) const override { return 0x4800; }
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary; }
    void PripravBBox2D() override;

    // Kinds 4 to 10 label one point; their dimension line follows the text.
    bool JeBodova() const { return Druh >= 4 && Druh <= 10; }
    // The dimension line ends in element coordinates; true for a point annotation.
    bool DejKotovaciCaru(tBod &K1, tBod &K2) const;
    int DejPocetHodnot() const { return Druh == 6 || Druh == 9 ? 2 : 1; }
    double HodnotaKoty(int aPoradi, bool aPrevestJednotky) const;
    QString DejTextKoty() const;
    QString ZkratkaJednotky() const;
    // Resizes a distance dimension (or moves a coordinate one) so that it shows the value.
    void NastavKotuNaHodnotu(double aHodnota);

    // The most decimals a value is written with; stored counts beyond are clamped.
    static constexpr int kMaxDesetinnychMist = 15;

    int16_t Druh = 0;
    std::array<tBod, 4> BodyKoty{tBod{0, 1}, tBod{-2, 0}, tBod{2, 0}, tBod{0, 0}};
    double VelikostPisma = 0.75;
    QString Pismo;
    uint8_t Sipka1 = skSipkaUzkaPlna, Sipka2 = skSipkaUzkaPlna;
    double VelikostSipky = 0.5;
    bool VynaseciCara1 = true, VynaseciCara2 = true, KotovaciCara = true;
    double PresahVynaseciCary = 0.25;
    double OdsazeniVynaseciCary = 0.125;
    double OdsazeniTextu = 0.1;
    QString PredponaTextu, PriponaTextu;
    int16_t PocetDesetinnychMist = 2;
    bool PonechatKoncoveNuly = false;
    int16_t Jednotka = 0;  // 0 m, 1 km, 2 dm, 3 cm, 4 mm, 5 %
    bool UvadetJednotku = false;
    uint8_t ZarovnaniHorizontalni = 2;  // 0 manual, 1 left, 2 centre, 3 right
    uint8_t ZarovnaniVertikalni = 0;    // 0 above, 1 below

    // The terrain triangle of the last slope query, a first guess for the next.
    mutable int32_t LastTroj = -1;
};
