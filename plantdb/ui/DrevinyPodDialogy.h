#pragma once
// The small editors of a plant record: the crown outline ("Tvar koruny"), the growth curve
// ("Růstová křivka dřeviny") and the month colours ("Nastavení barev"). Each edits a working
// copy and writes the caller's data only on OK; none touches the databank file.
#include <QPoint>
#include <functional>
#include <vector>
#include <QRect>
#include <QWidget>

#include "core/ui/VzorForm.h"
#include "plantdb/DrevinyDat.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;
struct tDrevinaFiltr;

// The drawing area of the outline editor in a box and the conversions between outline
// percent and pixels. A box too small for its margins has no area: nothing converts, so
// nothing divides by zero.
struct tOblastTvaru {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0, xs = 0;

    static tOblastTvaru ProBox(int sirka, int vyska, int okraj);
    bool Platna() const { return x2 > xs && y2 > y1; }
    QPoint Bod(int x, int y) const;
    // Percent across from the axis and down from the top, unclamped; false without an area.
    bool Procenta(QPoint p, int &x, int &y) const;
};

namespace TvarKoruny {
// The point (1-based) nearest to p within the grab distance, 0 for none.
int NajdiBod(const tTvar &t, const tOblastTvaru &o, QPoint p);
// Moves point i (1-based) to x, y: x within 0..100, y kept between its neighbours (the first
// not above 0, the last not below 100), so the points stay ordered from the top down.
void PosunBod(tTvar &t, int i, int x, int y);
// Inserts a point before max(selected, 2) halfway between its neighbours; false at five.
bool PridejBod(tTvar &t, int oznaceny);
// Removes the selected point: 0 done, 1 none selected, 2 only two points are left.
int OdeberBod(tTvar &t, int oznaceny);
// Places after the count are zeroed, as the record stores them.
void Uzavri(tTvar &t);
} // namespace TvarKoruny

class TDrevinyTvarForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyTvarForm(QWidget *parent = nullptr);
    // The caller's outline, the plant's other outline (offered for copying) and the adult
    // plant's height and width in centimetres for the proportion frame.
    void NASTAV(tTvar *ad, const tTvar &kopie, int aVyska, int aSirka);
    // Runs the editor; true when the outline was changed by OK.
    static bool Uprav(QWidget *rodic, tTvar &tvar, const tTvar &kopie, int vyskaCm, int sirkaCm);

    void PridatBod();
    void OdstranitBod();
    void Kopirovat();
    void Obnovit();

    QWidget *pxTvar;
    QPushButton *bPridat, *bOdstranit, *bKopirovat, *bObnovit;
    tTvar w{};
    int oznaceny = 0;
    tOblastTvaru Oblast() const;

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Kresli();
    tTvar *d = nullptr;
    tTvar ko{};
    int tahne = 0;
    int vyska = 0, sirka = 0;
};

namespace RustDreviny {
// Inner plot area of the growth editor's box for the given text sizes.
QRect Vnitrek(int sirka, int vyska, int sirkaDevitky, int sirkaDevadesatDevet, int vyskaTextu);
// Pixel of point i (0-based). A last age of 0 spreads the points evenly across, so a plant
// without ages never divides by zero.
QPoint Bod(const QRect &v, const DrevinyDat::tStari &stari, const tRust &rust, int i);
// Percent (0..100) at a mouse height; -1 when the area has no height.
int Procenta(const QRect &v, int y);
// Metres at a percent of a size in centimetres, as the table shows them ("%.2f").
double Metry(int cm, int procenta);
} // namespace RustDreviny

class TDrevinyRustForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyRustForm(QWidget *parent = nullptr);
    void NASTAV(tRust *ad, int aVyska, int aSirka, int aVek, const DrevinyDat::tStari &aStari);
    void Obnovit();
    void Standardni();

    QWidget *pxRust;
    QTableWidget *Hodnoty;
    QGroupBox *gAktualni;
    QLabel *lAktualni;
    QPushButton *bObnovit, *bStandardni;
    tRust w{};
    QRect Vnitrek() const;

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void UkazHodnoty();
    void UkazAktualni(int i);
    tRust *d = nullptr;
    tRust kopie{};
    int Vyska = 0, Sirka = 0, Vek = 0;
    DrevinyDat::tStari Stari{};
    int tahne = 0;
};

// The twelve months of foliage, flower and fruit colours of a plant record or of a filter
// record, cell by cell: the left button paints a cell with the chosen colour, the right one
// takes the cell's colour.
class TDrevinyFrm2Form : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyFrm2Form(QWidget *parent = nullptr);
    void Nastav(tDrevina *ad);
    void NastavFiltr(tDrevinaFiltr *af);
    void Obnovit();
    // A press and a release on a cell (row 1..3, column 1..12) by the given button.
    void Klik(int radek, int sloupec, Qt::MouseButton tlacitko);
    uint8_t &Bunka(int radek, int mesic);

    QTableWidget *Mrizka;
    QPushButton *eVybranaBarva;
    QGroupBox *gStinovani;
    QSlider *eSvetlost, *ePlnost;
    uint8_t VybranaBarva = 0;

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Prekresli();
    void UkazVybranou();
    // Plant mode keeps the whole record; filter mode only the three month arrays.
    tDrevina *d = nullptr;
    tDrevinaFiltr *f = nullptr;
    tMesice wListy{}, wKvety{}, wPlody{};
    tMesice kListy{}, kKvety{}, kPlody{};
    int16_t kSvetlost = 0, kPlnost = 0;
    int KlRow = -1, KlCol = -1;
};

// A box painting the twelve month colours of an array; a click runs `klik`.
class tPasMesicu : public QWidget {
    Q_OBJECT
public:
    tPasMesicu(QWidget *rodic, const uint8_t *barvy, std::function<void()> klik);
    void NastavBarvy(const uint8_t *barvy) { fBarvy = barvy; update(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    const uint8_t *fBarvy;  // null paints the month numbers
    std::function<void()> fKlik;
};

// A box painted by `kresli` over its whole area; a left click runs `klik`.
class tKreslenaPlocha : public QWidget {
    Q_OBJECT
public:
    tKreslenaPlocha(QWidget *rodic, const char *jmeno, std::function<void(QPainter &, const QRect &)> kresli,
                    std::function<void()> klik);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    std::function<void(QPainter &, const QRect &)> fKresli;
    std::function<void()> fKlik;
};

namespace PodDialogy {
// A button showing a palette colour as its icon (the bark colour).
void UkazBarvu(QPushButton *b, uint8_t barva);
// A perennial's colours in a record or in the filter keep "no colour" as 0, where the palette
// picker has its own no-colour entry: the picker opens on the stored value (0 as no colour)
// and a confirmed choice is stored back the same way. False when the user cancelled.
bool VyberBarvuZaznamu(QWidget *rodic, uint8_t &barva);
// The swatch of such a colour: the colour as its icon, no icon for no colour.
void UkazBarvuZaznamu(QPushButton *b, uint8_t barva);
// The colours and their shares in percent of a perennial's mixture preview: foliage, its
// lighter shade and the flower colours, weighed by the intensity. Combined, every set flower
// colour takes its part; otherwise the last changed swatch (1 to 4) when it holds a colour,
// else the first one.
void PodilyBarevTrvalky(const tCharaktTrvalky &t, int aktBarva, std::vector<uint8_t> &indexy,
                        std::vector<uint8_t> &podily);
} // namespace PodDialogy
