#pragma once
// The property dialog of the title block: the block's type, size, standard font and size, turn,
// colours, column and row dividers, the texts of its 18 cells in a grid with an editor of the
// marked cell text (size, style, background, alignment), a preview of the layout in which a
// click marks a cell, and the logo through the picture frame.
#include <QWidget>
#include <array>
#include <functional>

#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/PopisovePole.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TfrObrazekFrame;
class tBarva;

// The layout preview: each cell text a rectangle of the chosen type's grid, the marked record
// red, the other record of its cell pale red, the rest in their backgrounds; the logo where the
// block shows it. A click reports the cell and record under the pointer.
class tNahledPopisovehoPole : public QWidget {
public:
    tNahledPopisovehoPole(QWidget *parent, const tPopisovePole &pracovni, tVlozenyObrazek &logo);
    void NastavTyp(int typ);
    void NastavVybrane(int pole, int poradi);
    // The pixel rectangle of a layout entry.
    QRect ObdelnikPolozky(const tDefiniceBunkyPopPole &d) const;
    // The cell (0 to 17) and record (1, 2) under a point; false for none or the logo area.
    bool PoleNaMiste(const QPoint &p, int &pole, int &poradi) const;
    std::function<void(int pole, int poradi)> PoKliknuti;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    const tPopisovePole &fPracovni;
    tVlozenyObrazek &fLogo;
    int fTyp = 0, fPole = -1, fPoradi = -1;
    int fMaxX = 6, fMaxY = 9;
    QPoint BodMrizky(int sloupec, int radek) const;
    void NakresliLogo(QPainter &p, const QRect &r, int alignX, int alignY);
};

class TPopisovePoleForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPopisovePoleForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QComboBox *eTyp, *eNatoceni, *ePismo;
    QLineEdit *eSirka, *eVyska, *eStdVelikost, *eVnejsiOkrajSirka;
    tBarva *ePozadiBarva, *eVnejsiOkrajBarva;
    std::array<QLineEdit *, 5> ePoziceSloupcu{};
    QGroupBox *pPoziceRadku;
    std::array<QLineEdit *, 9> ePoziceRadku{};
    QPushButton *bSloupceStejneSiroke, *bRadkyStejneVysoke, *bVychoziFormatPoli;
    // Rows 0 to 17 are the cells; column 0 the cell's name, 1 its caption, 2 its value.
    QTableWidget *Grid1;
    QWidget *pFormatovani;
    // The marked cell's name and record, and its text: several lines, Enter starts a new one.
    QLabel *ePoleOznaceni;
    QPlainTextEdit *ePoleText;
    QLineEdit *ePoleVelikostPisma;
    QCheckBox *eTucne, *eKurziva, *ePodtrzene, *eSkrtnute;
    tBarva *ePoleBarvaPozadi;
    QPushButton *pMinulaBarva;
    // Horizontal: left, centre, right, justified; vertical: top, middle, bottom.
    std::array<QToolButton *, 4> aZarovnaniX{};
    std::array<QToolButton *, 3> aZarovnaniY{};
    tNahledPopisovehoPole *eNahled;
    TfrObrazekFrame *frLogo;

    // Moves the cell editor to a cell (0 to 17) and record (1 caption, 2 value).
    void VyberPole(int pole, int poradi);
    // A line break of the memo as the block stores it, and a stored text as the memo shows it.
    static QString TextZEditoru(QString t);
    static QString TextDoEditoru(QString t);
    // The editor control used last, which takes the focus back after another cell is marked:
    // 0 the text, 1 the size.
    int EditorMinulyEdit() const { return fEditorMinulyEdit; }
    // Resets the formatting of every cell to the defaults of the chosen type after asking.
    void VychoziFormatPoli();
    // The working text of a cell record, as the grid and the preview show it.
    const tBunkaPopPole &PracovniBunka(int pole, int poradi) const {
        return fPracovni.Bunky[size_t(pole)][size_t(poradi - 1)];
    }
    // The stored AlignY of each vertical alignment button (top 0, middle 2, bottom 1).
    static constexpr std::array<uint8_t, 3> kZarovnaniY{0, 2, 1};

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    tPopisovePole fPracovni{nullptr};  // the working cells
    tPopisovePole fPuvodni{nullptr};   // the working cells as filled
    int fEditorPole = -1, fEditorPoradi = -1;
    int fEditorMinulyEdit = 0;
    bool fProgramove = false;
    bool fJeden = true;
    int fTypA = 0, fTypB = 0;          // the types of the first block and of the others together
    TAlphaColor fMinulaBarva = 0;

    tBunkaPopPole *EditorovanaBunka();
    void NactiEditor();
    // Takes the editor's controls into the working cell; raises on a bad size.
    void PotvrdEditor();
    void PoZmeneTypu();
    void ObnovRadky();
    // The row dividers of type typ the selected blocks share (empty where they differ).
    void ZobrazRadkyTypu(int typ);
    void ObarviMrizku();
    void Zarovnej(bool vodorovne, int i);
    // The grid cell of a record shows its text on one line.
    void ObnovBunkuMrizky(int pole, int poradi);
    // Back into the editor control used last, the caret at the end.
    void FokusDoEditoru();
};
