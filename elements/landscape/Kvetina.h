#pragma once
// A single flower or perennial at a point: a circle of the plant's diameter (or its user
// symbol) with the plants' numbering label, its own flower and foliage colours.
#include "plantdb/Rostlina.h"
#include "project/PrvekPudorysu.h"
#include "project/SrafovaniVPudorysu.h"

struct tRostlinyVProjektu;

class tKvetina : public tPrvekPudorysu {
public:
    explicit tKvetina(tProjekt *projekt) : tPrvekPudorysu(projekt) {}

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno *kde) override;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    // The flower's circle or symbol and the label's leader.
    void PripravObalku() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return r.MaKotu() ? 9 : 8; }
    int16_t DejPocetCar() const override { return r.MaKotu() ? 1 : 0; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override { return cara == 0 ? 0x4201 : 0; }
    bool PovolenoOrto(int16_t cara, int32_t bod) const override {
        return cara == 0 ? false : tPrvekPudorysu::PovolenoOrto(cara, bod);
    }
    void DejRostlinyKPrevodu(tPrevodDrevin *prevod) override;
    // The user texture of the mulch, which a saved project carries with it.
    void DejExterniTextury(tExterniTextury *pouzite) override;
    void PrevedRostliny(tPrevodDrevin *prevod) override;
    void ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool smiTrvalky) override;
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = 1;
        return r.Rost;
    }
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *) const override { return BarvaKvetuBgra; }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    void PripravBBox2D() override;
    bool VyhovujeHledani(const tNajitTextData &hledani) const override;
    // A flower made from a tree keeps the tree's photo list: its files stay while it names them.
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool bezOhledu) const override {
        return r.DejPocetOdkazuNaFotografiiKPrvku(soubor, bezOhledu);
    }

    // The diameter in the plan: its own, else from the perennial's planting density and height.
    double DejPrumer(const tDrevina *d) const;

    tRostlinaObj r;
    TAlphaColor BarvaKvetuBgra = 0;
    TAlphaColor BarvaListuBgra = 0;
    uint8_t Stalezeleny = 0;
    double PrumerRostliny = 0;
    tSrafovaniVPudoryseObj Srafovani;
};
