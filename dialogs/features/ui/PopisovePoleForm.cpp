/*
 * Edits one or several title blocks of a drawing through a working copy of their cells, fPracovni,
 * which the text grid, the layout preview and the cell editor share. Nastav merges the selected
 * blocks into it, and picking a cell in the grid or the preview first stores the editor with
 * PotvrdEditor, then loads the new cell with VyberPole. OKClick writes back to every block only
 * what was filled in or changed, judged against the snapshot in fPuvodni and the texts first
 * shown. While fProgramove is set, the handlers ignore signals caused by the form itself, so code
 * that fills controls must set it and then restore it.
 */
#include "dialogs/features/ui/PopisovePoleForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/obrazky/Obrazek.h"
#include "core/UNIZpravy.h"
#include "core/Vzorce.h"
#include "core/VzorceVyraz.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/ObrazekFrame.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"

using PomuckyFormulare::Pojmenuj;

namespace {

// Shows a cell text on one grid line, with a mark for each line break. The CR LF pair has to go
// first: "a\r\nb" then gives one mark, whereas replacing CR and LF separately would give two.
QString TextDoMrizkyPP(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ↵ "));
    t.replace(QLatin1Char('\r'), QStringLiteral(" ↵ "));
    t.replace(QLatin1Char('\n'), QStringLiteral(" ↵ "));
    return t;
}


// Three decimals in the default locale, so a divider at 100/6 reads 16.667, with the locale's own
// decimal separator.
QString ProcentaPP(double v) { return QLocale().toString(v, 'f', 3); }

// A divider edit remembers the text it was filled with: a divider is read and written back only
// when the user changed that text, so that confirming the dialog does not round every divider
// of the block to the three decimals it shows.
constexpr const char *kZobrazenoPP = "zobrazenyText";
// Only text set through here counts as shown. A plain setText, as in the two equal-size buttons,
// leaves the remembered text alone, and DelicZmenenPP then takes the new value for a user change.
void ZobrazDelicPP(QLineEdit *e, const QString &text) {
    e->setText(text);
    e->setProperty(kZobrazenoPP, text);
}
// An emptied edit counts as unchanged, so clearing a divider keeps the stored one. A stored
// 33.33333 is shown as 33.333, and while that text stands the block keeps its full precision.
bool DelicZmenenPP(const QLineEdit *e) {
    return !e->text().isEmpty() && e->text() != e->property(kZobrazenoPP).toString();
}

// Whether a layout type shows a cell record at all.
bool TypUkazujePP(int typ, int pole, int poradi) {
    for (const tDefiniceBunkyPopPole &d : tPopisovePole::DejRozlozeni(typ))
        if (d.Pole == pole && d.Poradi == poradi) return true;
    return false;
}

} // namespace

// --- the layout preview -----------------------------------------------------------------------

tNahledPopisovehoPole::tNahledPopisovehoPole(QWidget *parent, const tPopisovePole &pracovni, tVlozenyObrazek &logo)
    : QWidget(parent), fPracovni(pracovni), fLogo(logo) {
    // The preview reads the form's own working cells and the logo frame's picture, so after an
    // edit the form only has to call update() on it.
    setMinimumSize(240, 120);
    // Sets fMaxX and fMaxY before the first paint or click, both of which divide by them or scale
    // with them.
    NastavTyp(0);
}

// Finds the extent of the layout grid as the furthest right and bottom edge of its items: an item
// at X 4 with RX 2 makes fMaxX at least 6. Both start at 1, so the division in BodMrizky never
// meets zero. A type outside 0 to 3 is clamped.
void tNahledPopisovehoPole::NastavTyp(int typ) {
    fTyp = std::clamp(typ, 0, 3);
    fMaxX = fMaxY = 1;
    for (const tDefiniceBunkyPopPole &d : tPopisovePole::DejRozlozeni(fTyp)) {
        fMaxX = std::max(fMaxX, d.X + d.RX);
        fMaxY = std::max(fMaxY, d.Y + d.RY);
    }
    update();
}

void tNahledPopisovehoPole::NastavVybrane(int pole, int poradi) {
    fPole = pole;
    fPoradi = poradi;
    update();
}

QPoint tNahledPopisovehoPole::BodMrizky(int sloupec, int radek) const {
    return {int(std::lround((width() - 5) * double(std::clamp(sloupec, 0, fMaxX)) / fMaxX)) + 2,
            int(std::lround((height() - 5) * double(std::clamp(radek, 0, fMaxY)) / fMaxY)) + 2};
}

// QRect takes both corner points as inside the rectangle, so neighbouring items share the pixels
// of their common border and no gap shows between them.
QRect tNahledPopisovehoPole::ObdelnikPolozky(const tDefiniceBunkyPopPole &d) const {
    return QRect(BodMrizky(d.X, d.Y), BodMrizky(d.X + d.RX, d.Y + d.RY));
}

// Finds the cell record under a pixel. The output arguments are written only when it returns true,
// so the caller must not use them after false.
bool tNahledPopisovehoPole::PoleNaMiste(const QPoint &p, int &pole, int &poradi) const {
    // The scale below divides by the size less the margins, which must stay above zero.
    if (width() <= 4 || height() <= 4) return false;
    // Rounding down, not towards zero, keeps the margin outside the grid: with width 244 and fMaxX
    // 6, pixel 82 gives column 2, while pixel 1 gives -1 and hits no item.
    const int x = int(std::floor((p.x() - 2) * double(fMaxX) / (width() - 4)));
    const int y = int(std::floor((p.y() - 2) * double(fMaxY) / (height() - 4)));
    for (const tDefiniceBunkyPopPole &d : tPopisovePole::DejRozlozeni(fTyp)) {
        // The far edges are excluded, so a point on a common border belongs to the item on the
        // right or below and never to two items.
        if (x < d.X || x >= d.X + d.RX || y < d.Y || y >= d.Y + d.RY) continue;
        // The first entry there decides: the logo area of type 2 marks nothing.
        if (d.Pole < 0 || d.Pole >= tPopisovePole::kPocetBunek || d.Poradi < 1 || d.Poradi > 2) return false;
        pole = d.Pole;
        poradi = d.Poradi;
        return true;
    }
    return false;
}

// Draws the logo into a rectangle, leaving it blank when there is no valid picture. The picture is
// locked only for the drawing, and each path after the lock reaches the unlock, also when nothing
// was drawn; an early return added in between would leave it locked.
void tNahledPopisovehoPole::NakresliLogo(QPainter &p, const QRect &r, int alignX, int alignY) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const tObrazek *o = fLogo.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0xFFFFFF, false);
    if (o && o->JePlatny()) {
        // The right and bottom edges are computed from the size because QRect::right() and
        // bottom() lie one pixel short of it.
        double l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
        // The preview's y runs down: bottom alignment is the end, top the start.
        Vzorce::PrizpusobPomeruStran(l, t, rr, b, o->Width(), o->Height(), alignX, alignY == 0 ? 2 : alignY == 2 ? 0 : 1);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(QPointF(l, t), QPointF(rr, b)), o->Bitmap32());
    }
    fLogo.OdemkniObrazek(o);
}

// Paints the layout from the back to the front: margin, grey ground, items, outer frame. The grey
// remains visible wherever the chosen type has no item.
void tNahledPopisovehoPole::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRect plocha = rect().adjusted(2, 2, -2, -2);
    p.fillRect(plocha.adjusted(1, 1, -1, -1), QColor(208, 208, 208));
    for (const tDefiniceBunkyPopPole &d : tPopisovePole::DejRozlozeni(fTyp)) {
        const QRect r = ObdelnikPolozky(d);
        QColor vypln = Qt::white;
        // The order of the tests sets the precedence: the edited record is red, the other record
        // of the same cell pale red, and only the rest show their own background. A marked cell
        // therefore hides its colour.
        if (d.Pole == fPole && d.Poradi == fPoradi) {
            vypln = Qt::red;
        } else if (d.Pole == fPole) {
            vypln = QColor(255, 208, 208);
        } else if (d.Pole >= 0 && d.Pole < tPopisovePole::kPocetBunek && d.Poradi >= 1 && d.Poradi <= 2) {
            const TAlphaColor b = fPracovni.Bunky[size_t(d.Pole)][size_t(d.Poradi - 1)].BarvaPozadiBgra;
            // Zero alpha means that no background is set, and the item stays white. Any other
            // alpha is drawn opaque: 0x80FF0000 appears as full red.
            if (b >> 24) vypln = QColor::fromRgb(b | 0xFF000000u);
        }
        p.setPen(Qt::black);
        p.setBrush(vypln);
        p.drawRect(r);
        // Item 100 is a pure logo area and always centres the picture. Record 2 of cell 10 shows
        // the logo only while its text is blank, using that cell's own alignment, so typing a text
        // there makes the logo disappear from the preview.
        if (d.Pole == 100) {
            NakresliLogo(p, r.adjusted(1, 1, -1, -1), 1, 1);
        } else if (d.Pole == 10 && d.Poradi == 2 && fPracovni.Bunky[10][1].Text.trimmed().isEmpty()) {
            const tBunkaPopPole &b = fPracovni.Bunky[10][1];
            NakresliLogo(p, r.adjusted(2, 2, -2, -2), b.ObrazekAlignX(), b.ObrazekAlignY());
        }
    }
    // The frame comes last because the items paint over its lines. The brush has to be cleared
    // first, or the fill of the last item would cover the whole drawing.
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawRect(plocha);
}

// The widget does not change its own marking; it reports the record and the form answers through
// NastavVybrane. That lets the form refuse the move when the current cell cannot be stored.
void tNahledPopisovehoPole::mousePressEvent(QMouseEvent *e) {
    int pole = 0, poradi = 0;
    if (e->button() == Qt::LeftButton && PoleNaMiste(e->position().toPoint(), pole, poradi) && PoKliknuti)
        PoKliknuti(pole, poradi);
}

// --- the dialog -------------------------------------------------------------------------------

TPopisovePoleForm::TPopisovePoleForm(QWidget *parent) : TVecForm(parent) {
    // Controls are only created and connected here. Their values, and which groups are visible,
    // come from Nastav.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Popisové pole"), 107);
    auto *horni = new QHBoxLayout;
    l->addLayout(horni);
    auto *f = new QFormLayout;
    horni->addLayout(f);
    eTyp = Pojmenuj(new QComboBox(Obsah), "eTyp");
    // The order of the items is the stored type number: the index goes straight into Typ and into
    // the layout lookups, so items must not be reordered.
    eTyp->addItems({QStringLiteral("standardní A"), QStringLiteral("zjednodušené"),
                    QStringLiteral("zjednodušené s logem"), QStringLiteral("standardní B")});
    f->addRow(QStringLiteral("&Typ popisového pole:"), eTyp);
    eSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eSirka", QStringLiteral("&Šířka:"));
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    eStdVelikost = PoleVlastnosti::RadekEdit(Obsah, f, "eStdVelikost", QStringLiteral("Std. ve&likost písma:"));
    eStdVelikost->setToolTip(QStringLiteral("Tato velikost se použije pro všechny položky, kde nezadáte velikost jinou."));
    ePismo = Pojmenuj(new QComboBox(Obsah), "ePismo");
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    ePismo->addItems(QFontDatabase::families());
    f->addRow(QStringLiteral("Standardní &písmo:"), ePismo);
    eNatoceni = Pojmenuj(new QComboBox(Obsah), "eNatoceni");
    // The index is the number of quarter turns stored in Natoceni, so index 3 stands for 270°.
    eNatoceni->addItems({QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°")});
    f->addRow(QStringLiteral("Otočení popisového pole:"), eNatoceni);
    ePozadiBarva = Pojmenuj(new tBarva(Obsah, QStringLiteral("&Barva pozadí")), "ePozadiBarva");
    eVnejsiOkrajBarva = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva vnějšího okraje")), "eVnejsiOkrajBarva");
    for (tBarva *b : {ePozadiBarva, eVnejsiOkrajBarva}) {
        b->PrepniDoBgra();
        b->SetSmiBezBarvy(true);
        b->setMinimumHeight(22);
    }
    f->addRow(PomuckyFormulare::RadekPresSirku(Obsah, {ePozadiBarva, eVnejsiOkrajBarva}));
    eVnejsiOkrajSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eVnejsiOkrajSirka", QStringLiteral("Šířka vnějšího okraje:"));
    eVnejsiOkrajSirka->setToolTip(QStringLiteral("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));

    auto *gs = new QGroupBox(QStringLiteral("Pozice sloupců:"), Obsah);
    auto *fs = new QFormLayout(gs);
    // Five dividers separate six columns; the outer edges at 0 and 100 percent have no edit.
    for (int i = 0; i < 5; ++i) {
        ePoziceSloupcu[size_t(i)] = Pojmenuj(new QLineEdit(gs), QStringLiteral("ePoziceSloupcu%1").arg(i + 1).toLatin1().constData());
        ePoziceSloupcu[size_t(i)]->setToolTip(QStringLiteral("Pozice v procentech z celkové šířky"));
        fs->addRow(QStringLiteral("%1.:").arg(i + 1), ePoziceSloupcu[size_t(i)]);
    }
    bSloupceStejneSiroke = Pojmenuj(new QPushButton(QStringLiteral("Sloup&ce stejně široké"), gs), "aSloupceStejneSiroke");
    fs->addRow(bSloupceStejneSiroke);
    horni->addWidget(gs);
    connect(bSloupceStejneSiroke, &QPushButton::clicked, this, [this] {
        // Even sixths of the width, from 16.667 for the first divider to 83.333 for the fifth.
        for (int i = 0; i < 5; ++i) ePoziceSloupcu[size_t(i)]->setText(ProcentaPP((i + 1) * 100.0 / 6));
    });

    pPoziceRadku = Pojmenuj(new QGroupBox(QStringLiteral("Pozice řádků:"), Obsah), "pPoziceRadku");
    // The nine rows in two columns keep the dialog low enough for a screen 800 pixels tall.
    auto *fr = new QGridLayout(pPoziceRadku);
    // Fills downwards, five to a column, with the label and its edit side by side: i = 7 lands in
    // row 2, label in column 2 and edit in column 3. The button below spans all four columns.
    for (int i = 0; i < 9; ++i) {
        ePoziceRadku[size_t(i)] = Pojmenuj(new QLineEdit(pPoziceRadku), QStringLiteral("ePoziceRadku%1").arg(i + 1).toLatin1().constData());
        ePoziceRadku[size_t(i)]->setToolTip(QStringLiteral("Pozice v procentech z celkové výšky"));
        fr->addWidget(new QLabel(QStringLiteral("%1.:").arg(i + 1), pPoziceRadku), i % 5, i / 5 * 2);
        fr->addWidget(ePoziceRadku[size_t(i)], i % 5, i / 5 * 2 + 1);
    }
    bRadkyStejneVysoke = Pojmenuj(new QPushButton(QStringLiteral("&Řádky stejně vysoké"), pPoziceRadku), "aRadkyStejneVysoke");
    fr->addWidget(bRadkyStejneVysoke, 5, 0, 1, 4);
    horni->addWidget(pPoziceRadku);
    connect(bRadkyStejneVysoke, &QPushButton::clicked, this, [this] {
        // n rows need n - 1 dividers: five rows give 20, 40, 60 and 80 percent. The edits beyond
        // those are left untouched.
        const int n = tPopisovePole::PocetRadkuTypu(std::max(eTyp->currentIndex(), 0));
        for (int i = 1; i < n; ++i) ePoziceRadku[size_t(i - 1)]->setText(ProcentaPP(i * 100.0 / n));
    });

    // The grid of the cell texts and, beside it, the preview in which a click marks a cell.
    auto *stred = new QHBoxLayout;
    l->addLayout(stred);
    // The grid coordinates are the cell coordinates: the row is the cell number, and columns 1 and
    // 2 are its records 1 (heading) and 2 (content). The handlers pass them on without conversion,
    // so inserting a column would break the mapping.
    Grid1 = Pojmenuj(new QTableWidget(tPopisovePole::kPocetBunek, 3, Obsah), "Grid1");
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Pole"), QStringLiteral("Nadpis pole"), QStringLiteral("Obsah pole")});
    Grid1->verticalHeader()->hide();
    Grid1->setColumnWidth(0, 100);
    Grid1->setColumnWidth(1, 175);
    Grid1->setColumnWidth(2, 175);
    for (int r = 0; r < tPopisovePole::kPocetBunek; ++r) {
        auto *nazev = new QTableWidgetItem(tPopisovePole::DejNazevBunky(r));
        nazev->setFlags(Qt::ItemIsEnabled);
        Grid1->setItem(r, 0, nazev);
        // The texts are edited in the cell editor below, where a cell may hold several lines.
        for (int c = 1; c <= 2; ++c) {
            auto *i = new QTableWidgetItem;
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Grid1->setItem(r, c, i);
        }
    }
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stred->addWidget(Grid1, 3);
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int staryR, int staryC) {
        // The form moves the current cell itself, in NactiEditor and in the recovery below;
        // without this test those moves would store and load the editor again.
        if (fProgramove) return;
        try {
            // The grid has already moved on by now, but fEditorPole and fEditorPoradi still name
            // the former cell, so the editor is stored where it belongs.
            PotvrdEditor();
        } catch (const ExHortana &e) {
            // The cell being edited stays selected with what the user set in it (bold,
            // background, alignment): moving on would load the new cell over it.
            const bool p = fProgramove;
            fProgramove = true;
            if (fEditorPole >= 0 && fEditorPoradi >= 1)
                Grid1->setCurrentCell(fEditorPole, fEditorPoradi);
            else
                Grid1->setCurrentCell(staryR, staryC);
            fProgramove = p;
            UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
            return;
        }
        // Column 0 holds only names: going there stores the editor but leaves it on its former
        // cell.
        if (c >= 1 && c <= 2) {
            VyberPole(r, c);
            FokusDoEditoru();
        }
    });

    auto *gn = new QGroupBox(QStringLiteral("Náhled - umístění polí:"), Obsah);
    auto *ln = new QVBoxLayout(gn);
    ln->addWidget(new QLabel(QStringLiteral("Kliknutím můžete pole vybrat:"), gn));
    // Created before its place in the layout comes up, because the preview takes its picture on
    // construction.
    frLogo = Pojmenuj(new TfrObrazekFrame(QStringLiteral("Logo:"), Obsah), "frLogo");
    frLogo->NastavFormaty(false, true);
    eNahled = new tNahledPopisovehoPole(gn, fPracovni, frLogo->Obrazek());
    eNahled->setObjectName(QStringLiteral("eNahled"));
    ln->addWidget(eNahled, 1);
    stred->addWidget(gn, 2);
    // Follows the same sequence as a move in the grid, store, load, focus. A failed store needs no
    // way back here, since neither the grid nor the marking has moved yet.
    eNahled->PoKliknuti = [this](int pole, int poradi) {
        try {
            PotvrdEditor();
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
            return;
        }
        VyberPole(pole, poradi);
        FokusDoEditoru();
    };

    auto *ge = new QGroupBox(QStringLiteral("Úprava označeného pole:"), Obsah);
    auto *fe = new QHBoxLayout(ge);
    auto *pt = new QGridLayout;
    ePoleOznaceni = Pojmenuj(new QLabel(ge), "ePoleOznaceni");
    ePoleOznaceni->setTextFormat(Qt::PlainText);
    pt->addWidget(new QLabel(QStringLiteral("Pole:"), ge), 0, 0);
    pt->addWidget(ePoleOznaceni, 0, 1);
    auto *lText = new QLabel(QStringLiteral("Text:"), ge);
    pt->addWidget(lText, 1, 0, Qt::AlignTop);
    ePoleText = Pojmenuj(new QPlainTextEdit(ge), "ePoleText");
    ePoleText->setTabChangesFocus(true);
    ePoleText->setMinimumWidth(220);
    ePoleText->setFixedHeight(ePoleText->fontMetrics().lineSpacing() * 4 + 12);
    lText->setBuddy(ePoleText);
    pt->addWidget(ePoleText, 1, 1);
    fe->addLayout(pt, 1);
    // The text reaches the grid and the preview as it is typed.
    connect(ePoleText, &QPlainTextEdit::textChanged, this, [this] {
        if (fProgramove) return;
        tBunkaPopPole *b = EditorovanaBunka();
        if (!b) return;
        const QString t = TextZEditoru(ePoleText->toPlainText());
        // Compared in the stored form, with CR LF, so only a real difference touches the cell.
        // Only the text is taken over while typing; size, style and colour wait for PotvrdEditor.
        if (t == b->Text) return;
        b->Text = t;
        ObnovBunkuMrizky(fEditorPole, fEditorPoradi);
        eNahled->update();
    });
    // The filter on this edit and on the size edit lets FokusDoEditoru return to whichever of the
    // two was used last.
    ePoleText->installEventFilter(this);
    ePoleVelikostPisma = Pojmenuj(new QLineEdit(ge), "ePoleVelikostPisma");
    ePoleVelikostPisma->installEventFilter(this);
    ePoleVelikostPisma->setToolTip(QStringLiteral(
        "Velikost písma vybraného pole. Můžete napsat přímo velikost, nebo hodnotu v procentech (např. 150 %) oproti "
        "standardní velikosti písma."));
    // The formatting controls sit in one widget so that Nastav can hide them together when several
    // blocks are edited.
    pFormatovani = new QWidget(ge);
    pFormatovani->setObjectName(QStringLiteral("pFormatovani"));
    auto *pf = new QGridLayout(pFormatovani);
    pf->setContentsMargins(0, 0, 0, 0);
    pf->addWidget(new QLabel(QStringLiteral("Velikost písma:"), pFormatovani), 0, 0);
    pf->addWidget(ePoleVelikostPisma, 0, 1);
    pf->addWidget(new QLabel(QStringLiteral("(můžete použít %)"), pFormatovani), 0, 2);
    eTucne = Pojmenuj(new QCheckBox(QStringLiteral("Tuč&né písmo"), pFormatovani), "aFormatovaniTucne");
    eKurziva = Pojmenuj(new QCheckBox(QStringLiteral("&Kurzíva"), pFormatovani), "aFormatovaniKurziva");
    ePodtrzene = Pojmenuj(new QCheckBox(QStringLiteral("Podtržen&í"), pFormatovani), "aFormatovaniPodtrzene");
    eSkrtnute = Pojmenuj(new QCheckBox(QStringLiteral("Přešk&rtnuté písmo"), pFormatovani), "aFormatovaniSkrtnute");
    pf->addWidget(eTucne, 1, 0);
    pf->addWidget(eKurziva, 1, 1);
    pf->addWidget(ePodtrzene, 1, 2);
    pf->addWidget(eSkrtnute, 1, 3);
    pf->addWidget(new QLabel(QStringLiteral("Pozadí:"), pFormatovani), 2, 0);
    ePoleBarvaPozadi = Pojmenuj(new tBarva(pFormatovani, QStringLiteral("Barva po&zadí")), "ePoleBarvaPozadi");
    ePoleBarvaPozadi->PrepniDoBgra();
    ePoleBarvaPozadi->SetSmiBezBarvy(true);
    ePoleBarvaPozadi->setMinimumHeight(22);
    pf->addWidget(ePoleBarvaPozadi, 2, 1);
    pMinulaBarva = Pojmenuj(new QPushButton(pFormatovani), "pMinulaBarva");
    pMinulaBarva->setToolTip(QStringLiteral("Naposledy vybraná barva - kliknutím lze aplikovat na vybrané pole"));
    pMinulaBarva->setFixedSize(22, 22);
    pf->addWidget(pMinulaBarva, 2, 2);
    connect(ePoleBarvaPozadi, &tBarva::OnChange, this, [this](tBarva *b) {
        // Loading a cell must not replace the remembered colour, and neither must choosing no
        // colour, whose value is 0.
        if (fProgramove || b->GetBarvaBgra() == 0) return;
        fMinulaBarva = b->GetBarvaBgra();
        pMinulaBarva->setStyleSheet(QStringLiteral("background-color: %1").arg(QColor::fromRgba(fMinulaBarva).name()));
    });
    connect(pMinulaBarva, &QPushButton::clicked, this, [this] {
        if (fMinulaBarva == 0) return;
        // The remembered colour is applied as opaque: 0x80112233 becomes 0xFF112233. It goes into
        // the colour control, and PotvrdEditor carries it into the cell.
        ePoleBarvaPozadi->SetBarvaBgra(fMinulaBarva | 0xFF000000u);
    });
    pf->addWidget(new QLabel(QStringLiteral("Zarovnání:"), pFormatovani), 3, 0);
    // The horizontal and the vertical alignments on rows of their own keep the dialog within
    // a screen 1280 pixels wide.
    auto *zarovnani = new QHBoxLayout;
    pf->addLayout(zarovnani, 3, 1, 1, 3);
    auto *zarovnaniSvisle = new QHBoxLayout;
    pf->addLayout(zarovnaniSvisle, 4, 1, 1, 3);
    // The position in this list is the value stored in AlignX, from 0 for left to 3 for justified.
    const std::pair<const char *, const char *> vodorovne[] = {
        {"aZarovnaniXVlevo", "Zarovnat doleva"},
        {"aZarovnaniXNaStred", "Zarovnat vodorovně na střed"},
        {"aZarovnaniXVpravo", "Zarovnat doprava"},
        {"aZarovnaniXDoBloku", "Zarovnat do bloku"},
    };
    // Unlike the horizontal list, the position here is not the stored value: kZarovnaniY
    // translates between the button order and AlignY. Reordering the buttons means reordering that
    // table.
    const std::pair<const char *, const char *> svisle[] = {
        {"aZarovnaniYNahoru", "Zarovnat nahoru"},
        {"aZarovnaniYNaStred", "Zarovnat svisle na střed"},
        {"aZarovnaniYDolu", "Zarovnat dolů"},
    };
    auto *skupinaX = new QButtonGroup(this);
    auto *skupinaY = new QButtonGroup(this);
    const auto tlacitko = [&](const std::pair<const char *, const char *> &t, QHBoxLayout *rada) {
        auto *b = Pojmenuj(new QToolButton(pFormatovani), t.first);
        b->setText(QString::fromUtf8(t.second));
        b->setToolTip(QString::fromUtf8(t.second));
        b->setCheckable(true);
        rada->addWidget(b);
        return b;
    };
    for (int i = 0; i < 4; ++i) {
        aZarovnaniX[size_t(i)] = tlacitko(vodorovne[i], zarovnani);
        skupinaX->addButton(aZarovnaniX[size_t(i)], i);
        connect(aZarovnaniX[size_t(i)], &QToolButton::clicked, this, [this, i] { Zarovnej(true, i); });
    }
    for (int i = 0; i < 3; ++i) {
        aZarovnaniY[size_t(i)] = tlacitko(svisle[i], zarovnaniSvisle);
        skupinaY->addButton(aZarovnaniY[size_t(i)], i);
        connect(aZarovnaniY[size_t(i)], &QToolButton::clicked, this, [this, i] { Zarovnej(false, i); });
    }
    zarovnani->addStretch(1);
    zarovnaniSvisle->addStretch(1);
    fe->addWidget(pFormatovani);
    bVychoziFormatPoli = Pojmenuj(new QPushButton(QStringLiteral("Výchozí &formát polí"), ge), "aVychoziFormatPoli");
    bVychoziFormatPoli->setToolTip(QStringLiteral(
        "Nastavit výchozí formát všech polí (výchozí zarovnání, bez zadané velikosti písma atd.)"));
    fe->addWidget(bVychoziFormatPoli);
    l->addWidget(ge);
    connect(bVychoziFormatPoli, &QPushButton::clicked, this, [this] {
        try {
            // Storing the editor inside this call can fail on the size text, hence the handler.
            VychoziFormatPoli();
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
        }
    });

    l->addWidget(frLogo);
    // A logo chosen for the simple layout, which shows none, switches to the one with the logo.
    frLogo->PoZmene = [this] {
        // Changing the index also runs PoZmeneTypu through the combo's signal, so the preview, the
        // row dividers and the greying follow the new type. The other layouts keep their type.
        if (eTyp->currentIndex() == 1) eTyp->setCurrentIndex(2);
        eNahled->update();
    };
    connect(eTyp, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!fProgramove) PoZmeneTypu();
    });
}

// Fills the form from the selection, which must hold at least one block and nothing but title
// blocks, since the items are cast without a check. SlouceneHodnoty gives a pair for each
// property; equal halves are shown as the common value, differing ones leave the control without a
// choice or value.
void TPopisovePoleForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tPopisovePole;
    // Stays set until all controls are filled, otherwise setting the type or the grid would start
    // the handlers on half-loaded data.
    fProgramove = true;
    const auto cislo = [&](QLineEdit *e, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
    };
    cislo(eSirka, [](const T &a) { return a.Sirka; });
    cislo(eVyska, [](const T &a) { return a.Vyska; });
    cislo(eStdVelikost, [](const T &a) { return a.StdVelikost; });
    cislo(eVnejsiOkrajSirka, [](const T &a) { return a.VnejsiOkrajSirka; });
    // Dividers in percent with three decimals, empty where the blocks differ.
    const auto procenta = [&](QLineEdit *e, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        ZobrazDelicPP(e, UNI::StejnaCisla(h.first, h.second) ? ProcentaPP(h.first) : QString());
    };
    for (int i = 0; i < 5; ++i)
        procenta(ePoziceSloupcu[size_t(i)], [i](const T &a) { return a.PoziceSloupcu[size_t(i)]; });
    // A type above 3 is treated as 3. When the types differ, the index becomes -1, and OKClick
    // then leaves each block its own type.
    const auto typ = SlouceneHodnoty<T>(av, [](const T &a) { return std::min<int>(a.Typ, 3); });
    fTypA = typ.first;
    fTypB = typ.second;
    eTyp->setCurrentIndex(typ.first == typ.second ? typ.first : -1);
    // The mask keeps the number of quarter turns within the four items of the combo.
    const auto nat = SlouceneHodnoty<T>(av, [](const T &a) { return int(a.Natoceni & 3); });
    eNatoceni->setCurrentIndex(nat.first == nat.second ? nat.first : -1);
    const auto pismo = SlouceneHodnoty<T>(av, [](const T &a) { return a.Pismo; });
    UNI::SpolecnyTextComboBox(ePismo, pismo.first, pismo.second);
    const auto barva = [&](tBarva *b, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecnaBarva(b, h.first, h.second);
    };
    barva(ePozadiBarva, [](const T &a) { return a.PozadiBarvaBgra; });
    barva(eVnejsiOkrajBarva, [](const T &a) { return a.VnejsiOkrajBarvaBgra; });

    // The working cells: a text, size or background where the blocks differ is empty.
    const auto *a = static_cast<const T *>(av->GetItem(0));
    // The merge starts from the first block, and each further block empties what disagrees: the
    // texts "A", "A", "B" end up empty. Alignment and style are not compared and stay those of the
    // first block; their controls are hidden when there are several.
    fPracovni.Bunky = a->Bunky;
    fPracovni.PoziceRadku = a->PoziceRadku;
    for (int i = 1; i < av->Count(); ++i) {
        const auto *b = static_cast<const T *>(av->GetItem(i));
        for (size_t c = 0; c < size_t(T::kPocetBunek); ++c)
            for (size_t r = 0; r < 2; ++r) {
                tBunkaPopPole &w = fPracovni.Bunky[c][r];
                const tBunkaPopPole &o = b->Bunky[c][r];
                if (w.Text != o.Text) w.Text.clear();
                if (w.Velikost != o.Velikost) w.Velikost = 0;
                if (w.BarvaPozadiBgra != o.BarvaPozadiBgra) w.BarvaPozadiBgra = 0;
            }
    }
    // The snapshot is taken after the merge. A cell that was emptied because the blocks differ
    // therefore equals its snapshot and is not written, while typing "C" into it puts "C" into
    // every block.
    fPuvodni.Bunky = fPracovni.Bunky;
    fJeden = av->Count() == 1;
    for (int r = 0; r < T::kPocetBunek; ++r)
        for (int c = 1; c <= 2; ++c) ObnovBunkuMrizky(r, c);
    // Row dividers where the blocks share their type.
    ZobrazRadkyTypu(fTypA == fTypB ? fTypA : -1);
    // One block: its logo and the formatting; several: only the cell texts are edited.
    pFormatovani->setVisible(fJeden);
    frLogo->setVisible(fJeden);
    frLogo->Enable(fJeden);
    if (fJeden) frLogo->Nastav(a->Logo);
    frLogo->SetAktualizovatPriZavreni(false);
    // With differing types there is no index to show, and the preview falls back to type 0.
    eNahled->NastavTyp(std::max(eTyp->currentIndex(), 0));
    ObnovRadky();
    ObarviMrizku();
    fProgramove = false;
    // Comes after the guard is released, but needs no guard of its own here: NactiEditor sets one.
    // It must follow the filling of fPracovni, from which the editor is loaded.
    VyberPole(0, 1);
}

// Shows the dividers belonging to the given type, empty where the blocks disagree. Each block
// keeps a separate set per type, so the values are read from that set even if a block currently
// has another type. All edits are emptied first, which leaves those beyond the type's rows blank;
// a negative type leaves all of them blank.
void TPopisovePoleForm::ZobrazRadkyTypu(int typ) {
    for (QLineEdit *e : ePoziceRadku) ZobrazDelicPP(e, QString());
    if (typ < 0 || !v) return;
    using T = tPopisovePole;
    for (int i = 0; i < T::PocetRadkuTypu(typ) - 1; ++i) {
        const auto h = SlouceneHodnoty<T>(v, [i, typ](const T &x) { return x.PoziceRadku[size_t(typ)][size_t(i)]; });
        ZobrazDelicPP(ePoziceRadku[size_t(i)], UNI::StejnaCisla(h.first, h.second) ? ProcentaPP(h.first) : QString());
    }
}

// Makes as many divider edits writable as the type needs: with six rows, the first five are
// writable and the other four read-only.
void TPopisovePoleForm::ObnovRadky() {
    const int typ = eTyp->currentIndex();
    // The dividers belong to a type: those of the type shown, whether the blocks have it or the
    // user has just chosen it; none while the blocks differ in type and none is chosen.
    const bool stejne = typ >= 0;
    pPoziceRadku->setEnabled(stejne);
    bRadkyStejneVysoke->setEnabled(stejne);
    const int n = tPopisovePole::PocetRadkuTypu(std::max(typ, 0));
    QList<QWidget *> navic, platne;
    for (int i = 0; i < 9; ++i) (i < n - 1 ? platne : navic) << ePoziceRadku[size_t(i)];
    UNI::NastavJenProCteni(navic, true);
    UNI::NastavJenProCteni(platne, false);
}

// Brings everything that depends on the type in line with the combo. The divider edits are
// refilled with the new type's set, so values typed for the previous type are not carried over
// into it.
void TPopisovePoleForm::PoZmeneTypu() {
    const int typ = std::max(eTyp->currentIndex(), 0);
    eNahled->NastavTyp(typ);
    // The edits show the dividers of the chosen type where it is the blocks' own.
    const bool p = fProgramove;
    fProgramove = true;
    ZobrazRadkyTypu(eTyp->currentIndex() >= 0 ? typ : -1);
    fProgramove = p;
    ObnovRadky();
    ObarviMrizku();
}

void TPopisovePoleForm::ObarviMrizku() {
    // Records the chosen type does not show are greyed in the grid.
    const int typ = std::max(eTyp->currentIndex(), 0);
    // Greying is only a hint: the records keep their flags and texts, can still be edited, and are
    // written like the others. An empty brush brings back the normal background.
    for (int r = 0; r < tPopisovePole::kPocetBunek; ++r)
        for (int c = 1; c <= 2; ++c)
            Grid1->item(r, c)->setBackground(TypUkazujePP(typ, r, c) ? QBrush() : QBrush(QColor(232, 232, 232)));
}

// Points straight into fPracovni, so writing through the result changes the working copy. Records
// are numbered from 1 and stored from 0. Returns null when no valid cell is being edited, which
// callers have to check.
tBunkaPopPole *TPopisovePoleForm::EditorovanaBunka() {
    if (fEditorPole < 0 || fEditorPole >= tPopisovePole::kPocetBunek || fEditorPoradi < 1 || fEditorPoradi > 2)
        return nullptr;
    return &fPracovni.Bunky[size_t(fEditorPole)][size_t(fEditorPoradi - 1)];
}

// Does not store the editor: callers must run PotvrdEditor first, or what was set in the former
// cell is overwritten. The position is set before NactiEditor, which reads it.
void TPopisovePoleForm::VyberPole(int pole, int poradi) {
    fEditorPole = pole;
    fEditorPoradi = poradi;
    NactiEditor();
    eNahled->NastavVybrane(pole, poradi);
}

// Loads the edited cell into the controls, or clears them if there is none. The guard keeps the
// text, colour and grid handlers from treating the loading as user input.
void TPopisovePoleForm::NactiEditor() {
    const bool p = fProgramove;
    fProgramove = true;
    const tBunkaPopPole *b = EditorovanaBunka();
    const auto zaskrtni = [](auto &tlacitka, int i) {
        // An exclusive group keeps one button checked: "none" needs it off for a moment.
        QButtonGroup *g = tlacitka[0]->group();
        if (g) g->setExclusive(false);
        for (size_t k = 0; k < tlacitka.size(); ++k) tlacitka[k]->setChecked(int(k) == i);
        if (g) g->setExclusive(true);
    };
    if (!b) {
        ePoleOznaceni->clear();
        ePoleText->clear();
        ePoleVelikostPisma->clear();
        for (QCheckBox *c : {eTucne, eKurziva, ePodtrzene, eSkrtnute}) c->setChecked(false);
        zaskrtni(aZarovnaniX, -1);
        zaskrtni(aZarovnaniY, -1);
        ePoleBarvaPozadi->SetBarvaBgra(0);
    } else {
        ePoleOznaceni->setText(QStringLiteral("%1 (%2)").arg(tPopisovePole::DejNazevBunky(fEditorPole),
                                                             fEditorPoradi == 1 ? QStringLiteral("nadpis pole")
                                                                                : QStringLiteral("obsah pole")));
        const QString t = TextDoEditoru(b->Text);
        // Setting the text puts the cursor back to the start and drops the undo history, so an
        // unchanged text is left alone.
        if (ePoleText->toPlainText() != t) ePoleText->setPlainText(t);
        // An empty edit stands for a cell without its own size. A percentage is written with its
        // sign, such as "150 %", which PotvrdEditor reads back the same way.
        ePoleVelikostPisma->setText(b->Velikost <= 0 ? QString()
                                                     : UNI::KratkyTvarCisla(b->Velikost) +
                                                           (b->VelikostVProcentech ? QStringLiteral(" %") : QString()));
        eTucne->setChecked(b->Tucne);
        eKurziva->setChecked(b->Kurziva);
        ePodtrzene->setChecked(b->Podtrzene);
        eSkrtnute->setChecked(b->Skrtnute);
        zaskrtni(aZarovnaniX, b->AlignX);
        // An alignment missing from the table leaves all three buttons off, and PotvrdEditor then
        // keeps the stored value.
        const auto y = std::find(kZarovnaniY.begin(), kZarovnaniY.end(), b->AlignY);
        zaskrtni(aZarovnaniY, y == kZarovnaniY.end() ? -1 : int(y - kZarovnaniY.begin()));
        ePoleBarvaPozadi->SetBarvaBgra(b->BarvaPozadiBgra);
        // After a click in the preview the grid still stands elsewhere and has to follow; after a
        // move in the grid it is already there.
        if (Grid1->currentRow() != fEditorPole || Grid1->currentColumn() != fEditorPoradi)
            Grid1->setCurrentCell(fEditorPole, fEditorPoradi);
    }
    fProgramove = p;
}

// Takes the editor over into the working cell. A size that cannot be evaluated throws ExHortana;
// by then the text is stored, but size, style, colour and alignment keep their former values.
// Callers must stay on the cell in that case.
void TPopisovePoleForm::PotvrdEditor() {
    tBunkaPopPole *b = EditorovanaBunka();
    if (!b) return;
    {
        // A text typed with the same lines as stored stays as stored (its line breaks too).
        const QString t = ePoleText->toPlainText();
        if (t != TextDoEditoru(b->Text)) b->Text = TextZEditoru(t);
        ObnovBunkuMrizky(fEditorPole, fEditorPoradi);
    }
    // With several blocks the formatting controls are hidden and must not reach the cell.
    if (!fJeden) {
        eNahled->update();
        return;
    }
    QString t = ePoleVelikostPisma->text().trimmed();
    bool procenta = false;
    // "150 %" gives 150 with the percent flag. The sign has to be cut off before the rest is
    // evaluated as an expression.
    if (t.endsWith(QLatin1Char('%'))) {
        procenta = true;
        t.chop(1);
        t = t.trimmed();
    }
    double velikost = 0;
    if (!t.isEmpty()) {
        try {
            velikost = Vzorce::VyhodnotVyraz(t);
        } catch (const ExHortana &) {
            // Puts the user at the faulty text; the message is left to the caller, which catches
            // the exception passed on.
            ePoleVelikostPisma->setFocus();
            ePoleVelikostPisma->selectAll();
            throw;
        }
    }
    // Written as a negation so that a NaN also becomes 0, as do negative results. Zero means that
    // the cell has no size of its own.
    if (!(velikost > 0)) velikost = 0;
    b->Velikost = velikost;
    b->VelikostVProcentech = procenta;
    b->Tucne = eTucne->isChecked();
    b->Kurziva = eKurziva->isChecked();
    b->Podtrzene = ePodtrzene->isChecked();
    b->Skrtnute = eSkrtnute->isChecked();
    b->BarvaPozadiBgra = ePoleBarvaPozadi->GetBarvaBgra();
    // When no button of a group is checked, the loop writes nothing and the cell keeps its
    // alignment.
    for (size_t i = 0; i < aZarovnaniX.size(); ++i)
        if (aZarovnaniX[i]->isChecked()) b->AlignX = uint8_t(i);
    for (size_t i = 0; i < aZarovnaniY.size(); ++i)
        if (aZarovnaniY[i]->isChecked()) b->AlignY = kZarovnaniY[i];
    eNahled->update();
}

// Stores the whole editor, not just the alignment, so that the preview shows the change at once. A
// wrong size text is therefore reported here too, and the alignment stays on the button without
// reaching the cell.
void TPopisovePoleForm::Zarovnej(bool vodorovne, int i) {
    if (fProgramove) return;
    (vodorovne ? static_cast<QAbstractButton *>(aZarovnaniX[size_t(i)]) : aZarovnaniY[size_t(i)])->setChecked(true);
    try {
        PotvrdEditor();
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
    }
}

void TPopisovePoleForm::VychoziFormatPoli() {
    // Only the answer 1 goes on; any other leaves the cells as they are.
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete všem polím nastavit výchozí formátování? Vyplněné údaje "
                                             "zůstanou zachovány, změní se pouze formátování.")) != 1)
        return;
    // Storing first keeps a text still in the editor. If it fails, the exception leaves before any
    // cell is reset.
    PotvrdEditor();
    fPracovni.NastavVychoziParametry(std::max(eTyp->currentIndex(), 0), false);
    // The controls still hold the old formatting, and without reloading them the next PotvrdEditor
    // would write it back over the defaults.
    NactiEditor();
    eNahled->update();
}

// Stores the editor, reads all the edits into local values and only then writes to the blocks. If
// the editor cannot be stored, the dialog stays open and no block is touched.
void TPopisovePoleForm::OKClick() {
    try {
        PotvrdEditor();
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(QString::fromUtf8(e.what()));
        return;
    }
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double stdVelikost = UNI::NactiDesetinneCislo(eStdVelikost);
    std::array<double, 5> sloupce{};
    // The limits leave at least 3 percent for each column on either side: the first divider may
    // lie from 3 to 85, the fifth from 15 to 97. Unchanged dividers are not read; their zero in
    // the array is never used.
    for (int k = 1; k <= 5; ++k)
        if (DelicZmenenPP(ePoziceSloupcu[size_t(k - 1)]))
            sloupce[size_t(k - 1)] = UNI::NactiDesetinneCisloVRozsahu(ePoziceSloupcu[size_t(k - 1)], true, 3 * k, 82 + 3 * k);
    const int typ = eTyp->currentIndex(), natoceni = eNatoceni->currentIndex();
    const bool radky = typ >= 0;
    // Without a chosen type there are no rows to read, and n = 0 skips the loop.
    const int n = radky ? tPopisovePole::PocetRadkuTypu(typ) : 0;
    std::array<double, 9> radkyHodnoty{};
    // Each row keeps at least 4 percent: with n = 6, the first divider may lie from 4 to 80 and
    // the fifth from 20 to 96.
    for (int i = 1; i < n; ++i)
        if (DelicZmenenPP(ePoziceRadku[size_t(i - 1)]))
            radkyHodnoty[size_t(i - 1)] =
                UNI::NactiDesetinneCisloVRozsahu(ePoziceRadku[size_t(i - 1)], true, 4 * i, 100 - 4 * (n - i));
    const double okraj = UNI::NactiDesetinneCislo(eVnejsiOkrajSirka);
    const QString pismo = ePismo->currentText().trimmed();
    ZapisDoVsech([] { return std::make_unique<tPopisovePole>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPopisovePole *>(o);
                     // An empty edit means "leave as it is", since Nastav empties the edits where
                     // the blocks differ. For the type and the rotation, index -1 means the same.
                     if (!eSirka->text().isEmpty()) p->Sirka = sirka;
                     if (!eVyska->text().isEmpty()) p->Vyska = vyska;
                     if (!eStdVelikost->text().isEmpty()) p->StdVelikost = stdVelikost;
                     if (!eVnejsiOkrajSirka->text().isEmpty()) p->VnejsiOkrajSirka = okraj;
                     if (!pismo.isEmpty()) p->Pismo = pismo;
                     if (typ >= 0) p->Typ = uint8_t(typ);
                     if (natoceni >= 0) p->Natoceni = uint8_t(natoceni);
                     // A colour has no empty text to show that it was left alone, and "no colour"
                     // is a valid choice, so the control's own change flag decides.
                     if (ePozadiBarva->Zmenil) p->PozadiBarvaBgra = ePozadiBarva->GetBarvaBgra();
                     if (eVnejsiOkrajBarva->Zmenil) p->VnejsiOkrajBarvaBgra = eVnejsiOkrajBarva->GetBarvaBgra();
                     for (size_t c = 0; c < size_t(tPopisovePole::kPocetBunek); ++c)
                         for (size_t r = 0; r < 2; ++r) {
                             const tBunkaPopPole &w = fPracovni.Bunky[c][r], &puv = fPuvodni.Bunky[c][r];
                             tBunkaPopPole &cil = p->Bunky[c][r];
                             // Compared with the snapshot rather than with the target block, so
                             // that a cell the user did not touch keeps a different text in each
                             // block.
                             if (w.Text != puv.Text) cil.Text = w.Text;
                             // A single block takes the whole working cell with its formatting.
                             // With several, that would spread the first block's alignment and
                             // style to the rest, so apart from the text only a changed size is
                             // passed on.
                             if (fJeden) {
                                 cil = w;
                             } else if (w.Velikost != puv.Velikost) {
                                 cil.Velikost = w.Velikost;
                             }
                         }
                     for (size_t k = 0; k < 5; ++k)
                         if (DelicZmenenPP(ePoziceSloupcu[k])) p->PoziceSloupcu[k] = sloupce[k];
                     // The values go into the set of the chosen type; the dividers kept for the
                     // other types are not touched.
                     if (radky)
                         for (int i = 0; i < n - 1; ++i)
                             if (DelicZmenenPP(ePoziceRadku[size_t(i)]))
                                 p->PoziceRadku[size_t(typ)][size_t(i)] = radkyHodnoty[size_t(i)];
                     // Both checks run after all the dividers are in place, because a changed
                     // divider can end up beyond a neighbour that kept its old position.
                     p->ZkontrolujPoziceSloupcu();
                     p->ZkontrolujPoziceRadku();
                     // With several blocks the logo frame was never loaded, so its content must
                     // not be written to them.
                     if (fJeden) {
                         frLogo->ZiskejNastaveni(p->Logo);
                         if (frLogo->AktualizovatPriZavreni()) p->Logo.Aktualizuj();
                     }
                 });
    done(ModalniVysledek::mrOk);
}

// Reduces every line end to LF before expanding it again: "a\rb\r\nc" becomes "a\r\nb\r\nc".
// Expanding directly would turn an existing CR LF into CR CR LF.
QString TPopisovePoleForm::TextZEditoru(QString t) {
    // Lines end as the block has always stored them, with CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The form in which the text edit holds line ends. PotvrdEditor compares in this form, so a text
// that differs only in its kind of line break counts as unchanged.
QString TPopisovePoleForm::TextDoEditoru(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Copies the text of one working cell into the grid. A position outside the cells is ignored, and
// the record number doubles as the grid column.
void TPopisovePoleForm::ObnovBunkuMrizky(int pole, int poradi) {
    if (pole < 0 || pole >= tPopisovePole::kPocetBunek || poradi < 1 || poradi > 2) return;
    const bool p = fProgramove;
    fProgramove = true;
    Grid1->item(pole, poradi)->setText(TextDoMrizkyPP(fPracovni.Bunky[size_t(pole)][size_t(poradi - 1)].Text));
    fProgramove = p;
}

// Returns to the control used last, so that a row of cells can be given sizes one after another.
// With several blocks the size edit is hidden, and the focus goes to the text instead.
void TPopisovePoleForm::FokusDoEditoru() {
    if (fEditorMinulyEdit == 1 && ePoleVelikostPisma->isVisibleTo(this) && ePoleVelikostPisma->isEnabled()) {
        ePoleVelikostPisma->setFocus();
        // The cursor is put at the end with nothing selected, so typing adds to the value instead
        // of replacing it.
        ePoleVelikostPisma->deselect();
        ePoleVelikostPisma->end(false);
        return;
    }
    ePoleText->setFocus();
    ePoleText->moveCursor(QTextCursor::End);
}

// Only watches the focus; each event still goes on to the base class, whose answer is returned.
bool TPopisovePoleForm::eventFilter(QObject *o, QEvent *e) {
    // Entering or leaving either editor control makes it the one the focus comes back to.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        if (o == ePoleText) fEditorMinulyEdit = 0;
        else if (o == ePoleVelikostPisma) fEditorMinulyEdit = 1;
    }
    return TVecForm::eventFilter(o, e);
}
