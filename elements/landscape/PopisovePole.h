#pragma once
// The title block in the corner of a drawing sheet: a table of project data (designer,
// investor, construction, company with its logo, date, scale, ...) in one of four fixed
// layouts on a grid of 6 columns and 6 to 10 rows whose dividers can be dragged. Sizes are in
// the units of the list it lies in: paper millimetres on a print layout, metres in the plan.
#include <QString>
#include <array>
#include <span>

#include "elements/landscape/VlozenyObrazek.h"
#include "project/PrvekPudorysu.h"

// One text of a cell: its caption (record 1) or its value (record 2).
struct tBunkaPopPole {
    QString Text;
    double Velikost = 0;  // 0 or less: the block's standard size
    bool VelikostVProcentech = false;
    bool Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
    TAlphaColor BarvaPozadiBgra = 0;
    uint8_t AlignX = 0;  // 0 left, 1 centre, 2 right, 3 justified
    uint8_t AlignY = 2;  // 0 top, 1 bottom, 2 middle

    void Init(bool vymazatText);
    // The logo's alignment: horizontal 0 left, 1 centre, 2 right; vertical 0 bottom,
    // 1 middle, 2 top.
    uint8_t ObrazekAlignX() const { return AlignX > 2 ? 0 : AlignX; }
    uint8_t ObrazekAlignY() const { return AlignY == 0 ? 2 : AlignY == 1 ? 0 : 1; }
    void Put(TStream &s) const;
    void Get(TStream &s);
    friend bool operator==(const tBunkaPopPole &, const tBunkaPopPole &) = default;
};

// Where a cell text of a layout lies: cell number, record (1 caption, 2 value), column, row and
// the columns and rows it spans. Cell 100 is the logo area of type 2.
struct tDefiniceBunkyPopPole {
    int8_t Pole, Poradi, X, Y, RX, RY;
};

class tPopisovePole : public tPrvekPudorysu {
public:
    static constexpr int kPocetBunek = 18;
    static constexpr int kPocetTypu = 4;
    static constexpr int kMaxRadku = 10;
    static constexpr int kPocetSloupcu = 6;

    explicit tPopisovePole(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 3; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t) const override { return 18441; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary | parBezUhlu | parNelzePreklopit; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    void PripravBBox2D() override;

    int DejUhelNatoceni() const { return Natoceni * 90; }
    int DejPocetSloupcu() const { return Typ <= 3 ? kPocetSloupcu : 0; }
    int DejPocetRadku() const;
    static int PocetRadkuTypu(int typ);
    // The cell placements of a layout type, in drawing order; none for other types.
    static std::span<const tDefiniceBunkyPopPole> DejRozlozeni(int typ);
    // The cell's caption in the report language (Slovak when it is 1); other indices: empty.
    static QString DejNazevBunky(int bunka);
    // Sets every cell's texts to the defaults of a layout type, the captions too when asked.
    void NastavVychoziParametry(int typPole, bool nastavitNazvy);
    // A new block fills the values the project knows into its empty cells: the project's name
    // (Stavba), today's date, and on a layout the paper format and the scale of its plan.
    void VyplnZnameUdaje();
    void ZkontrolujPoziceSloupcu();
    void ZkontrolujPoziceRadku();
    void ObnovLogo() { Logo.Obnov(); }
    // The size of a cell text in drawing units.
    double VelikostTextu(const tBunkaPopPole &b) const;

    uint8_t Typ = 0;
    double Sirka = 200, Vyska = 54;
    QString Pismo;
    double StdVelikost = 3.5;
    int32_t StdPar = 0;
    std::array<std::array<tBunkaPopPole, 2>, kPocetBunek> Bunky{};  // [cell][0 caption, 1 value]
    TAlphaColor PozadiBarvaBgra = 0;
    TAlphaColor VnejsiOkrajBarvaBgra = 0;
    double VnejsiOkrajSirka = 5;
    uint8_t Natoceni = 0;
    std::array<double, kPocetSloupcu - 1> PoziceSloupcu{};
    std::array<std::array<double, kMaxRadku>, kPocetTypu> PoziceRadku{};
    tVlozenyObrazek Logo;

private:
    // The size a cell's text was last set at to fit its cell, with what it depended on: the
    // next drawing of the same text in the same room takes it without measuring again.
    struct tVejdeSe {
        QString Text, Pismo;
        double Velikost = 0, Sirka = 0, Vyska = 0, Zarizeni = 0;
        uint8_t Styl = 0;
        double Pismo_ = 0;  // the size that fits
    };
    mutable std::array<tVejdeSe, kPocetBunek * 2> fVejdeSe{};

    void ZkontrolujPozice(double *pozice, int pocet, double mezera);
    void PosunDelic(double *pozice, int pocet, int k, double c, double mezera);
    void NakresliLogo(tPlatno *kde, double x, double y, double r, double l, double t, double rr, double b,
                      uint8_t alignX, uint8_t alignY);
};
