#pragma once
// The plant legend placed on a print layout (kind 50): a heading, a row of column captions,
// optional category rows and one row per numbered plant with its number, names and counts.
// The rows come from a private plant list built for the layout's layer visibility; a long
// table flows through up to 50 parts, each a column of the sheet with its own place and
// height, and continues in the next part when a row does not fit. Layout millimetres; the
// insertion point is the first part's top-left corner.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "printing/reports/Legenda.h"
#include "project/PrvekPudorysu.h"

class tViditelnostVrstev;

// One part of the table: the height it may fill and its top-left corner relative to the
// legend's insertion point; the height it filled at the last layout pass (-1 not computed).
struct tVlozenaLegendaCast {
    double Vyska = 200;
    double PoziceX = 0;
    double PoziceY = 0;
    double SpocitanaVyska = -1;
};

class tVlozenaLegenda : public tPrvekPudorysu {
public:
    static constexpr int kPocetSloupcu = 6;     // column kinds 1..6
    static constexpr int kPocetKategorii = 7;   // plant categories 0..6
    static constexpr int kMaxPocetCasti = 50;

    explicit tVlozenaLegenda(tProjekt *projekt);
    ~tVlozenaLegenda() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    bool JeVlozeniPovoleno(tTypOkna okno) const override { return okno == toRozvrzeniTisku; }
    bool JeViditelny(const tProjekt *, const tViditelnostVrstev *) const override { return true; }
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 21; }
    int16_t DejPocetCar() const override { return int16_t(Casti.size()); }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 18441; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void PripravObalku() override;
    void AktualizovatSeznamRostlin() override;

    int32_t PocetCasti() const { return int32_t(Casti.size()); }
    // Kept within 1..50; new parts take the last part's height and top, each 210 mm right of
    // the one before; surplus parts are dropped.
    void SetPocetCasti(int32_t pocet);
    // The shown columns from the order and the flags (order entries outside 1..6 are ignored).
    void PripravObsahSloupcu();
    // Builds the plant list when none is prepared (or always when forced).
    void PripravLegendu(tProjekt *projekt, const tViditelnostVrstev *viditelnost, bool vynutitPrepocitani);
    void ZrusPripravenouLegendu() { Leg.reset(); }
    // Takes rows prepared elsewhere as the list valid for the project's operation number.
    void NastavPripravenouLegendu(std::unique_ptr<tLegenda> leg, int32_t proOperaci);
    void VymazSpocitaneHodnoty();
    // The width of every part: the sum of the shown columns' widths.
    double Sirka() const;
    const tLegenda *PripravenaLegenda() const { return Leg.get(); }
    // How many times the plant list was built (a repaint without a change builds none).
    int32_t PocetSestaveni() const { return fPocetSestaveni; }
    // Runs the layout without drawing: the parts' computed heights.
    void Rozvrhni(tPlatno *kde);
    // The height a part shows: what its rows filled at the last layout, else the height it
    // may fill.
    static double VyskaCasti(const tVlozenaLegendaCast &c);

    int32_t SpocitaneHodnotyPro = -1;
    std::vector<tVlozenaLegendaCast> Casti;
    QString PolozkyPismo;
    double PolozkyVelikostPisma = 4;
    double PolozkyRadkovaniProcent = 120;
    QString HlavniNadpisText;
    QString HlavniNadpisPismo;
    double HlavniNadpisVelikostPisma = 6.4;
    double HlavniNadpisMezeraPod = 2.5;
    TAlphaColor PozadiBarvaBgra = 0;
    TAlphaColor VnejsiOkrajBarvaBgra = 0;
    double VnejsiOkrajSirka = 5;
    uint8_t Natoceni = 0;
    // Per column kind (index kind - 1).
    std::array<double, kPocetSloupcu> SirkySloupcu{20, 70, 70, 20, 20, 20};
    std::array<QString, kPocetSloupcu> NadpisySloupcu;
    std::array<uint8_t, kPocetSloupcu> ZarovnaniSloupcu{2, 0, 0, 2, 2, 2};
    std::array<bool, kPocetSloupcu> PovoleneSloupce{true, true, true, true, false, false};
    // The kinds in the order of display.
    std::array<int32_t, kPocetSloupcu> PoradiSloupcu{1, 2, 3, 4, 5, 6};
    tRostlinyVLegende RostlinyVLegende = rvlVsechny;
    bool ZahrnoutIVykacene = false;
    std::array<bool, kPocetKategorii> ZahrnoutKategorie{true, true, true, true, true, true, true};
    bool TisknoutNazvyKategorii = true;
    bool TisknoutRamecky = false;
    bool TisknoutNadpisySloupcu = true;
    bool TisknoutZkratkyKusu = true;
    QString ZkratkaKusu;
    bool PotlacitNulove = true;
    // Derived by PripravObsahSloupcu.
    int32_t PocetSloupcu = 0;
    std::array<int32_t, kPocetSloupcu> ObsahSloupcu{};

private:
    void ProvedRozvrzeni(tPlatno *kde, bool kreslit);
    // The left edge of the n-th shown column relative to a part's left edge.
    double LevyOkrajSloupce(int n) const;

    std::unique_ptr<tLegenda> Leg;
    int32_t fPocetSestaveni = 0;
};

namespace VlozenaLegenda {
// The default texts in the report language: heading, column captions.
QString VychoziNadpis();
QString VychoziNadpisSloupce(int druh);
}  // namespace VlozenaLegenda
