#pragma once
// The flower bed: a closed outline planted with one perennial at a density, showing its
// planting as a mix of two leaf and five flower colours with weights, counting its plants
// from its area, and optionally marking every plant position in the plan.
#include <array>
#include <functional>
#include <vector>

#include "plantdb/Rostlina.h"
#include "project/Lomenice.h"
#include "project/SrafovaniVPudorysu.h"

class tZahon : public tLomenice {
public:
    // No layout places more positions than this: a huge density stops there.
    static constexpr int kMaxPozic = 1000000;
    // More rows than this lay no plants at all.
    static constexpr int kMaxRad = 1000;

    explicit tZahon(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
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
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = &r;
        pocet = PocetRostlin;
        return r.Rost;
    }
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const override;
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override;
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    bool VyhovujeHledani(const tNajitTextData &hledani) const override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() override { return &r.FotografieKPrvkuSeznam; }
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool bezOhledu) const override {
        return r.DejPocetOdkazuNaFotografiiKPrvku(soubor, bezOhledu);
    }

    TAlphaColor HlavniBarvaKvetu() const;
    int32_t SoucetVahKvety() const;
    int32_t SoucetVahListy() const;
    TAlphaColor VylosujBarvuKvetuBgra(int32_t index) const;
    TAlphaColor VylosujBarvuListuBgra(int32_t index) const;
    double SpocitejSpon() const;
    // The plant layout for a drawing position and angle: for every row span the row index k,
    // the row's y and the span's ends are handed to the callback; the positions within it
    // come from Pozice.
    using tKresli = std::function<void(int64_t k, double y, double x1, double x2)>;
    void Rozmisti(double ax, double ay, double uhel, const tKresli &kresli) const;
    // Every plant position of the layout.
    std::vector<tBod> DejPozice(double ax, double ay, double uhel) const;
    // The count from area and density: the drawing's rounding when given; 0 for a density
    // that is no positive number or a count no Int32 holds.
    static int32_t SpocitejPocet(double plocha, double ksNaM2, const tProjekt *projekt);
    // The bed's own fields after the plant data, as a file of version verze stores them.
    void NactiVlastniPole(TStream &s, int32_t verze);
    void NactiStareBarvy(TStream &s);

    tRostlinaObj r;
    std::array<TAlphaColor, 5> BarvyKvetuBgra{};
    std::array<uint8_t, 5> KvetyV{50, 5, 0, 0, 0};
    std::array<TAlphaColor, 2> BarvyListuBgra{};
    std::array<uint8_t, 2> ListyV{50, 50};
    bool Stalezeleny = false;
    double KsNaM2 = 8.0;
    bool Trojspon = true;
    int8_t JednotliveRostliny = 0;
    int32_t PocetRostlin = 0;
    double PlochaZahonu = 0;
    bool Pokryv = false;
    tSrafovaniVPudoryseObj Srafovani;

protected:
    // The label's leader, when the plant data has one, relative to the bed's origin.
    bool MaVynasecku() const override;
    int32_t PocetBoduVynasecky() const override;
    tBodCary BodVynasecky(int32_t bod) const override;
    void ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) override;

private:
    std::vector<tBod> Obrys(double ax, double ay, double uhel) const;
    void Prepocitej();
};
