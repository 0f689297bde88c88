/*
 * Lets the user choose a catalogue picture and set its size and behaviour in the 3D view. Three
 * classes work in a chain: the property dialog holds a frame with a thumbnail, a click on the
 * frame opens the picker, and the chosen id comes back through the frame's Vybral callback, which
 * makes the dialog propose the picture's own size. While the proportions are kept, each size field
 * rewrites the other; the flag Programove marks changes made by the code, so that the two do not
 * answer each other. OKClick reads all the numbers before it writes to the selected pictures.
 */
#include "dialogs/features/ui/VlozenyObrazek3DForm.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Obrazek3D.h"
#include "exchange/webcache/MaleObrazkyCache.h"

using PomuckyFormulare::Pojmenuj;
namespace PV = PoleVlastnosti;

namespace VlozeneObrazky {

// The result can be a null image; both places that draw it test for that first.
QImage MalyObrazek(const QString &soubor, int velikost) {
    // The grid and the frame share the program's one thumbnail cache, which keeps what it made
    // in the data folder for later runs.
    return MaleObrazkyCache().DejMalyObrazek(soubor, velikost);
}

// Counts how many columns, each with its grid line, fit beside the scroll bar. One line is added
// to the width because the last column can do without its own. With a grid of 519, a line of 1, a
// bar of 17 and columns of 100 it is (519 + 1 - 17 - 4) / 101 = 4. At least 1 comes out, since
// callers divide by it.
int PocetSloupcu(int sirkaMrizky, int sirkaCary, int sirkaPosuvniku, int sirkaSloupce) {
    const int jeden = sirkaCary + sirkaSloupce;
    // Guards the division below against columns of no width.
    if (jeden <= 0) return 1;
    return std::max(1, (sirkaMrizky + sirkaCary - sirkaPosuvniku - 4) / jeden);
}

} // namespace VlozeneObrazky

namespace {
// The item data slot where ObnovMrizku keeps the catalogue id of the picture in a cell.
constexpr int kObrazekRole = Qt::UserRole + 1;

// Draws a thumbnail centred in a box of the window colour.
void KresliNahled(QPainter &p, const QRect &box, const QString &soubor) {
    // The shorter side of the box is the limit, so the thumbnail fits whichever way the picture is
    // turned. What remains is split evenly: an image 100 wide in a box of 180 starts 40 from the
    // left.
    const QImage m = VlozeneObrazky::MalyObrazek(soubor, std::min(box.width(), box.height()));
    if (m.isNull()) return;
    p.drawImage(box.x() + (box.width() - m.width()) / 2, box.y() + (box.height() - m.height()) / 2, m);
}

// A size as the user types it while the proportions are kept: a plain number with the user's
// decimal separator (or the other one where that is not ambiguous), not an expression, whose
// letters would be taken for its variables. A number still being typed ("1," before its
// decimals) is that number; a text that is no number raises the conversion error the user is
// shown.
double CisloZTextu(const QString &text) {
    // Kept apart from t, which loses a trailing separator below, so that the error quotes what the
    // user typed.
    const QString zadano = UNI::OrizniText(text);
    QString t = zadano;
    // "1," is read as "1". A lone separator is left in place and so fails as no number.
    if (t.size() > 1 && (t.endsWith(u',') || t.endsWith(u'.'))) t.chop(1);
    QLocale l;
    // Without this a locale that groups with "." would read "1.234" as 1234. Now that reading
    // fails and the second one below gives 1.234.
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double v = l.toDouble(t, &ok);
    // The second reading takes a comma as the decimal point, so "1,5" works under an English
    // locale too. "1,234.5" becomes "1.234.5" and is refused.
    if (!ok) v = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    // A text read as infinity or as not-a-number is refused as well, as it would spread to the
    // other size.
    if (!ok || !std::isfinite(v))
        throw ExHortana(QStringLiteral("'%1' není platná číselná hodnota v plovoucí čárce").arg(zadano));
    return v;
}

// A size to the millimetre, with its three decimals, in the user's number format (no
// thousands separators, which a locale grouping with "." would make ambiguous).
QString TextRozmeru(double metry) { return UNI::CisloMistne(metry, 3); }
} // namespace

// --- picker ---------------------------------------------------------------------------------

TVlozeneObrazkyForm::TVlozeneObrazkyForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Obrázky"));
    auto *l = new QVBoxLayout(this);
    auto *s = new QSplitter(this);
    eKategorie = Pojmenuj(new QTreeWidget(s), "eKategorie");
    eKategorie->setHeaderHidden(true);
    eKategorie->setRootIsDecorated(false);
    eKategorie->setSelectionBehavior(QAbstractItemView::SelectRows);
    grVlozeneObrazky = Pojmenuj(new QTableWidget(s), "grVlozeneObrazky");
    grVlozeneObrazky->horizontalHeader()->hide();
    grVlozeneObrazky->verticalHeader()->hide();
    grVlozeneObrazky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grVlozeneObrazky->setSelectionMode(QAbstractItemView::SingleSelection);
    // The bar stays on so that the width left for pictures does not depend on the number of rows.
    // A bar that came and went could change the column count, which changes the rows, which decide
    // about the bar.
    grVlozeneObrazky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grVlozeneObrazky->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grVlozeneObrazky->setIconSize(QSize(92, 92));
    grVlozeneObrazky->verticalHeader()->setDefaultSectionSize(100);
    // Resizes reach the viewport, not this dialog, when only the splitter is dragged; eventFilter
    // picks them up here.
    grVlozeneObrazky->viewport()->installEventFilter(this);
    s->addWidget(eKategorie);
    s->addWidget(grVlozeneObrazky);
    s->setStretchFactor(1, 1);
    l->addWidget(s, 1);
    auto *tl = new QHBoxLayout;
    tl->addStretch(1);
    aOK = Pojmenuj(new QPushButton(QStringLiteral("&OK"), this), "aOK");
    aStorno = Pojmenuj(new QPushButton(QStringLiteral("Storno"), this), "aStorno");
    tl->addWidget(aOK);
    tl->addWidget(aStorno);
    l->addLayout(tl);
    resize(640, 440);

    // "- vše -" first, then a node per category in the order the catalogue meets them.
    const tVlozeneObrazky &k = VlozeneObrazkyDat::Katalog();
    // List n belongs to tree node n, and list 0 to the node of all pictures. Nodes and lists have
    // to be added in pairs, since the rest of the class goes from one to the other by index alone.
    ObrazkyVKategoriich.push_back(std::make_unique<tVlozeneObrazky>());
    eKategorie->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("- vše -")}));
    for (int i = 0; i < k.Count(); ++i) {
        const tVlozenyObrazekKatalogu *o = k.DejItem(i);
        int uzel = -1;
        // Pictures of one category need not follow each other in the catalogue. With the
        // categories A, B, A the nodes are all, A, B and their lists hold 3, 2 and 1 pictures.
        for (int n = 0; n < eKategorie->topLevelItemCount(); ++n)
            if (eKategorie->topLevelItem(n)->text(0) == o->fKategorie) uzel = n;
        if (uzel < 0) {
            eKategorie->addTopLevelItem(new QTreeWidgetItem(QStringList{o->fKategorie}));
            ObrazkyVKategoriich.push_back(std::make_unique<tVlozeneObrazky>());
            uzel = eKategorie->topLevelItemCount() - 1;
        }
        // A category named like the first node resolves to node 0. Its picture is then added once,
        // by the next line, and not twice.
        if (uzel > 0) ObrazkyVKategoriich[size_t(uzel)]->PridejOdkaz(o);
        ObrazkyVKategoriich[0]->PridejOdkaz(o);
    }
    connect(eKategorie, &QTreeWidget::itemSelectionChanged, this, [this] { ObnovMrizku(); });
    connect(grVlozeneObrazky, &QTableWidget::currentCellChanged, this, [this] { AktualizujOK(); });
    // A double click counts as OK only while a picture is chosen, so one on an empty cell closes
    // nothing.
    connect(grVlozeneObrazky, &QTableWidget::cellDoubleClicked, this, [this] {
        if (aOK->isEnabled()) OKClick();
    });
    connect(aOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(aStorno, &QPushButton::clicked, this, [this] { done(ModalniVysledek::mrCancel); });
    AktualizujOK();
}

TVlozeneObrazkyForm::~TVlozeneObrazkyForm() = default;

// Runs the picker with the given picture marked and returns the dialog's result; after mrOk the
// choice is in vyb_ID. The id is only noted here, as the marking needs the visible grid and is
// done by PoZobrazeni.
int TVlozeneObrazkyForm::Vyber(int32_t id) {
    // Clamped before it is narrowed to 16 bits, so that a large id cannot wrap to another one:
    // 40000 becomes 32767 and -5 becomes -1. Zero or less marks nothing.
    OznacitID = int16_t(std::clamp<int32_t>(id, -1, 32767));
    return exec();
}

// Null when no category is selected; callers must test for it.
const tVlozeneObrazky *TVlozeneObrazkyForm::VybranySeznam() const {
    const QList<QTreeWidgetItem *> v = eKategorie->selectedItems();
    if (v.isEmpty()) return nullptr;
    const int i = eKategorie->indexOfTopLevelItem(v.first());
    return i >= 0 && size_t(i) < ObrazkyVKategoriich.size() ? ObrazkyVKategoriich[size_t(i)].get() : nullptr;
}

// Cells are numbered row by row: with 4 columns, row 2 and column 1 is picture 9. The cells after
// the last picture, like a missing selection, give null.
const tVlozenyObrazekKatalogu *TVlozeneObrazkyForm::VybranyObrazek() const {
    const tVlozeneObrazky *s = VybranySeznam();
    const int r = grVlozeneObrazky->currentRow(), c = grVlozeneObrazky->currentColumn();
    if (!s || r < 0 || c < 0) return nullptr;
    const int i = r * grVlozeneObrazky->columnCount() + c;
    return i < s->Count() ? s->DejItem(i) : nullptr;
}

// The viewport's width leaves out the scroll bar, while PocetSloupcu expects a width with it and
// subtracts it. Hence the bar is added here first.
int TVlozeneObrazkyForm::SloupcuMrizky() const {
    return VlozeneObrazky::PocetSloupcu(
        grVlozeneObrazky->viewport()->width() + grVlozeneObrazky->verticalScrollBar()->sizeHint().width(),
        grVlozeneObrazky->showGrid() ? 1 : 0, grVlozeneObrazky->verticalScrollBar()->sizeHint().width(),
        grVlozeneObrazky->horizontalHeader()->defaultSectionSize());
}

bool TVlozeneObrazkyForm::eventFilter(QObject *o, QEvent *e) {
    // The grid follows its own width, also when the divider beside the categories is dragged:
    // it is laid out again only when the number of columns that fit changes (every thumbnail
    // is decoded anew then).
    if (o == grVlozeneObrazky->viewport() && e->type() == QEvent::Resize && isVisible() && VybranySeznam() &&
        SloupcuMrizky() != grVlozeneObrazky->columnCount())
        ObnovMrizku();
    // The filter only watches; the viewport still gets its resize event.
    return QDialog::eventFilter(o, e);
}

// Lays out the chosen category anew for the present width. The current picture is remembered by
// its number, not by its cell: number 9 is row 2, column 1 with 4 columns and becomes row 1,
// column 4 with 5. Without a category the grid is hidden and left as it is.
void TVlozeneObrazkyForm::ObnovMrizku() {
    const tVlozeneObrazky *s = VybranySeznam();
    grVlozeneObrazky->setVisible(s != nullptr);
    // Read before the grid is cleared below, since the old cell means something only with the old
    // column count.
    const int sloupcu0 = std::max(1, grVlozeneObrazky->columnCount());
    const int index = grVlozeneObrazky->currentRow() >= 0
                          ? grVlozeneObrazky->currentRow() * sloupcu0 + grVlozeneObrazky->currentColumn()
                          : 0;
    if (!s) return;
    const int sirkaSloupce = grVlozeneObrazky->horizontalHeader()->defaultSectionSize();
    const int sloupcu = SloupcuMrizky();
    // Filling and clearing would report changes of the current cell while the grid is half built.
    // Because the reports are held back, AktualizujOK has to be called at the end.
    const QSignalBlocker b(grVlozeneObrazky);
    grVlozeneObrazky->clear();
    grVlozeneObrazky->setColumnCount(sloupcu);
    // Rounds up: 9 pictures in 4 columns need 8 / 4 + 1 = 3 rows, 8 pictures need 7 / 4 + 1 = 2.
    // An empty category gets none.
    grVlozeneObrazky->setRowCount(s->Count() > 0 ? (s->Count() - 1) / sloupcu + 1 : 0);
    const int velikost = std::max(1, std::min(sirkaSloupce, grVlozeneObrazky->verticalHeader()->defaultSectionSize()) - 8);
    for (int r = 0; r < grVlozeneObrazky->rowCount(); ++r)
        for (int c = 0; c < sloupcu; ++c) {
            const int i = r * sloupcu + c;
            auto *it = new QTableWidgetItem;
            if (i < s->Count()) {
                const QImage m = VlozeneObrazky::MalyObrazek(s->DejItem(i)->fSoubor, velikost);
                // A picture without a thumbnail still gets its id and tooltip, so it can be chosen
                // from a blank cell.
                if (!m.isNull()) it->setData(Qt::DecorationRole, QPixmap::fromImage(m));
                it->setData(kObrazekRole, s->DejItem(i)->fID);
                it->setToolTip(s->DejItem(i)->fNazev);
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            } else {
                // Cells past the end cannot be chosen.
                it->setFlags(Qt::NoItemFlags);
            }
            grVlozeneObrazky->setItem(r, c, it);
        }
    // The remembered number may lie past the end of a shorter category: 12 in a list of 5 becomes
    // 4. An empty list gets no current cell.
    const int j = std::clamp(index, 0, std::max(0, s->Count() - 1));
    if (s->Count() > 0) grVlozeneObrazky->setCurrentCell(j / sloupcu, j % sloupcu);
    AktualizujOK();
}

// Run on each showing. The category chosen last time stays; only when there is none does the first
// node, all pictures, get selected.
void TVlozeneObrazkyForm::PoZobrazeni() {
    if (eKategorie->selectedItems().isEmpty() && eKategorie->topLevelItemCount() > 0)
        eKategorie->topLevelItem(0)->setSelected(true);
    if (OznacitID > 0) {
        // Goes from the last category down to 0, so the picture is marked in its own category.
        // List 0 holds every picture and, tried first, would win each time.
        for (int n = int(ObrazkyVKategoriich.size()) - 1; n >= 0; --n) {
            const tVlozeneObrazky &s = *ObrazkyVKategoriich[size_t(n)];
            int index = -1;
            for (int i = 0; i < s.Count() && index < 0; ++i)
                if (s.DejItem(i)->fID == OznacitID) index = i;
            if (index < 0) continue;
            eKategorie->clearSelection();
            eKategorie->topLevelItem(n)->setSelected(true);
            // The grid must hold the new list before the column count is read and the index is
            // turned into a cell.
            ObnovMrizku();
            grVlozeneObrazky->scrollToTop();
            const int sloupcu = std::max(1, grVlozeneObrazky->columnCount());
            grVlozeneObrazky->setCurrentCell(index / sloupcu, index % sloupcu);
            break;
        }
    } else {
        ObnovMrizku();
    }
    // The request is good for one showing only.
    OznacitID = -1;
    AktualizujOK();
}

void TVlozeneObrazkyForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Comes after the base handling because the columns are counted from the real width of the
    // grid.
    PoZobrazeni();
}

void TVlozeneObrazkyForm::resizeEvent(QResizeEvent *e) {
    // The grid's own resize (its viewport's, watched in eventFilter) lays it out again when its columns change.
    QDialog::resizeEvent(e);
}

void TVlozeneObrazkyForm::AktualizujOK() { aOK->setEnabled(VybranyObrazek() != nullptr); }

void TVlozeneObrazkyForm::OKClick() {
    const tVlozenyObrazekKatalogu *o = VybranyObrazek();
    if (!o) return;
    vyb_ID = o->fID;
    done(ModalniVysledek::mrOk);
}

// --- frame ----------------------------------------------------------------------------------

TfrVlozenyObrazekFrame::TfrVlozenyObrazekFrame(QWidget *parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setToolTip(QStringLiteral("Kliknutím můžete vybrat jiný obrázek"));
    // The picture is the picker's only way in: the pointer shows that it can be clicked.
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(120, 120);
}

TfrVlozenyObrazekFrame::~TfrVlozenyObrazekFrame() = default;

// Sets the picture without calling Vybral. Loading a picture's values this way does not set off
// the size proposal that a choice by the user does.
void TfrVlozenyObrazekFrame::Nastav(int32_t id) {
    fVybraneID = id;
    update();
}

void TfrVlozenyObrazekFrame::VyberObrazek() {
    // Made at the first use and kept, so the picker opens again with the same category and window
    // size. It is both a child widget and an owned member; the member is destroyed first and takes
    // itself off the list of children.
    if (!fObrazky) fObrazky = std::make_unique<TVlozeneObrazkyForm>(this);
    if (fObrazky->Vyber(fVybraneID) == ModalniVysledek::mrOk) Vybrano(fObrazky->vyb_ID);
}

// The id is stored before the callback, because the dialog's handler asks this frame for it.
void TfrVlozenyObrazekFrame::Vybrano(int32_t id) {
    fVybraneID = id;
    update();
    if (Vybral) Vybral();
}

void TfrVlozenyObrazekFrame::paintEvent(QPaintEvent *e) {
    QFrame::paintEvent(e);
    // Zero stands for no picture, or for several selected ones that differ; nothing but the frame
    // is drawn.
    if (fVybraneID <= 0) return;
    QPainter p(this);
    const QRect box = contentsRect();
    p.fillRect(box, palette().base());
    // An id the catalogue does not know leaves the box empty.
    if (const tVlozenyObrazekKatalogu *o = VlozeneObrazkyDat::Katalog().NajdiPodleID(fVybraneID))
        KresliNahled(p, box, o->fSoubor);
}

void TfrVlozenyObrazekFrame::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) VyberObrazek();
    else QFrame::mousePressEvent(e);
}

void TfrVlozenyObrazekFrame::contextMenuEvent(QContextMenuEvent *e) {
    QMenu m(this);
    m.addAction(QStringLiteral("&Vybrat obrázek"), this, [this] { VyberObrazek(); });
    m.exec(e->globalPos());
}

// --- dialog ---------------------------------------------------------------------------------

TVlozenyObrazek3DForm::TVlozenyObrazek3DForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QHBoxLayout>(QStringLiteral("Obrázek v prostorovém zobrazení"), 0);
    auto *vlevo = new QVBoxLayout;
    auto *gRozmery = new QGroupBox(QStringLiteral("Rozměry obrázku [m]:"), Obsah);
    auto *f = new QFormLayout(gRozmery);
    eSirka = PV::RadekEdit(gRozmery, f, "eSirka", QStringLiteral("Šířka:"));
    eVyska = PV::RadekEdit(gRozmery, f, "eVyska", QStringLiteral("Výška:"));
    // A picture of no width or height would stand in the view as nothing: OK refuses it with
    // the range (a millimetre at least).
    for (QLineEdit *e : {eSirka, eVyska}) UNI::NastavRozsah(e, 0.001, PomuckyFormulare::kNejvetsiRozmer);
    ePuvodniSirka = PV::RadekEdit(gRozmery, f, "ePuvodniSirka", QStringLiteral("Původní šířka:"));
    ePuvodniVyska = PV::RadekEdit(gRozmery, f, "ePuvodniVyska", QStringLiteral("Původní výška:"));
    // Shown for information only: DoporucenaVelikost fills these two and OK does not store them.
    ePuvodniSirka->setReadOnly(true);
    ePuvodniVyska->setReadOnly(true);
    eZachovatProporce =
        Pojmenuj(new QCheckBox(QStringLiteral("&Zachovat původní proporce obrázku"), gRozmery), "eZachovatProporce");
    f->addRow(eZachovatProporce);
    eNadZemi = PV::RadekEdit(gRozmery, f, "eNadZemi", QStringLiteral("Nad terénem:"));
    vlevo->addWidget(gRozmery);
    auto *gPudorys = new QGroupBox(QStringLiteral("V půdorysu:"), Obsah);
    auto *lp = new QVBoxLayout(gPudorys);
    ePotlacitPudorysPriTisku =
        Pojmenuj(new QCheckBox(QStringLiteral("&Při tisku vynechat půdorysnou značku tohoto obrázku"), gPudorys),
                 "ePotlacitPudorysPriTisku");
    lp->addWidget(ePotlacitPudorysPriTisku);
    vlevo->addWidget(gPudorys);
    auto *g3D = new QGroupBox(QStringLiteral("Ve 3D:"), Obsah);
    auto *f3 = new QFormLayout(g3D);
    eOtacetKPozorovateli = Pojmenuj(new QCheckBox(QStringLiteral("Otáčet obrázek směrem &k pozorovateli"), g3D),
                                    "eOtacetKPozorovateli");
    f3->addRow(eOtacetKPozorovateli);
    eNezobrazovatPresOdklon = PV::RadekEdit(g3D, f3, "eNezobrazovatPresOdklon",
                                            QStringLiteral("Nezobrazovat, pokud je odklon větší než [°]:"));
    vlevo->addWidget(g3D);
    l->addLayout(vlevo);
    auto *gObrazek = new QGroupBox(QStringLiteral("Obrázek:"), Obsah);
    auto *lo = new QVBoxLayout(gObrazek);
    frObrazek = Pojmenuj(new TfrVlozenyObrazekFrame(gObrazek), "frObrazek");
    frObrazek->setMinimumSize(180, 220);
    lo->addWidget(frObrazek);
    l->addWidget(gObrazek, 1);
    // A newly chosen picture replaces both sizes with its own, even when the user had typed some.
    frObrazek->Vybral = [this] { DoporucenaVelikost(true); };
    // The ratio is the other size over the typed one. For an original of 2 by 4 m a height of 3
    // gives the width 3 * 2 / 4 = 1.5. Until both original sizes are known they are 0, and the
    // fields stay independent.
    connect(eVyska, &QLineEdit::textChanged, this, [this] {
        if (OrigSirkaM > 0 && OrigVyskaM > 0) ZmenaRozmeru(eVyska, eSirka, OrigSirkaM / OrigVyskaM);
    });
    connect(eSirka, &QLineEdit::textChanged, this, [this] {
        if (OrigSirkaM > 0 && OrigVyskaM > 0) ZmenaRozmeru(eSirka, eVyska, OrigVyskaM / OrigSirkaM);
    });
}

TVlozenyObrazek3DForm::~TVlozenyObrazek3DForm() = default;

// Recomputes druhy from zmeneny by the given ratio. An emptied field is left alone, so the user
// can clear it and type a new size without an error.
void TVlozenyObrazek3DForm::ZmenaRozmeru(QLineEdit *zmeneny, QLineEdit *druhy, double pomer) {
    if (Programove || !eZachovatProporce->isChecked() || zmeneny->text().trimmed().isEmpty()) return;
    // A text that is no number is said at once, as the user types it, and the other size
    // stays; the box and its line in the event log as every dialog error.
    VzorForm::SpustSOsetrenim([&] {
        const double v = CisloZTextu(zmeneny->text());
        // setText sends textChanged of the other field, which would compute back and rewrite the
        // text under the user's cursor. The number is converted before the flag goes up, so an
        // error there cannot leave it set.
        Programove = true;
        druhy->setText(TextRozmeru(v * pomer));
        Programove = false;
    });
}

void TVlozenyObrazek3DForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tVlozenyObrazek3D;
    // Keeps the loaded sizes as they are stored; otherwise filling in the width could recompute
    // the height from it.
    Programove = true;
    // The size shows only where every picture has the same one, and never as 0.
    const auto rozmer = [av](QLineEdit *e, double T::*pole) {
        // Equal halves of the pair mean that the selection agrees. With 1.5 and 2 the last
        // argument is true and no single size is shown.
        const auto h = SlouceneHodnoty<T>(av, [pole](const T &t) { return t.*pole; });
        UNI::ZobrazPresneCislo(e, h.first, !(h.first == h.second && h.first != 0));
    };
    rozmer(eSirka, &T::Sirka);
    rozmer(eVyska, &T::Vyska);
    PV::Cislo<T>(av, eNadZemi, &T::NadZemi);
    PV::Cislo<T>(av, eNezobrazovatPresOdklon, &T::NezobrazovatPresOdklon);
    PV::Zaskrtnuti<T>(av, eZachovatProporce, &T::ZachovatProporce);
    PV::Zaskrtnuti<T>(av, ePotlacitPudorysPriTisku, &T::PotlacitPudorysPriTisku);
    PV::Zaskrtnuti<T>(av, eOtacetKPozorovateli, &T::OtacetKPozorovateli);
    const auto id = SlouceneHodnoty<T>(av, [](const T &t) { return t.ObrazekInterniId; });
    // Where the pictures differ, the frame gets 0, and OKClick then leaves each its own.
    frObrazek->Nastav(id.first == id.second ? id.first : 0);
    Programove = false;
}

// Looks up the real size of the chosen picture, shows it and, if doVelikosti is set, puts it into
// the editable fields too.
void TVlozenyObrazek3DForm::DoporucenaVelikost(bool doVelikosti) {
    // Reset first, so that a failed lookup below leaves no ratio of the picture before in force.
    OrigVyskaM = OrigSirkaM = 0;
    ePuvodniSirka->clear();
    ePuvodniVyska->clear();
    // A picture that cannot be read is taken as square.
    double sirkaM = 0, vyskaM = 0;
    if (!VlozeneObrazkyDat::DoporuceneRozmery(frObrazek->VybraneID(), sirkaM, vyskaM)) return;
    // The ratio is later taken from these full values and not from the texts, which are rounded to
    // three decimals.
    OrigSirkaM = sirkaM;
    OrigVyskaM = vyskaM;
    const QString sirka = TextRozmeru(OrigSirkaM), vyska = TextRozmeru(OrigVyskaM);
    ePuvodniSirka->setText(sirka);
    ePuvodniVyska->setText(vyska);
    if (doVelikosti) {
        // Both fields receive their own value; without the flag each setText would recompute the
        // other field.
        Programove = true;
        eSirka->setText(sirka);
        eVyska->setText(vyska);
        Programove = false;
    }
}

void TVlozenyObrazek3DForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    // A size is proposed only when both fields are blank. One filled field is enough to keep what
    // is there.
    DoporucenaVelikost(eSirka->text().trimmed().isEmpty() && eVyska->text().trimmed().isEmpty());
}

// Reads the four numbers first, so a refused entry stops the function before any picture is
// touched. The same values then go to the whole selection.
void TVlozenyObrazek3DForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double nadZemi = UNI::NactiDesetinneCislo(eNadZemi);
    const double odklon = UNI::NactiDesetinneCislo(eNezobrazovatPresOdklon);
    const int32_t id = frObrazek->VybraneID();
    ZapisDoVsech([] { return std::make_unique<tVlozenyObrazek3D>(nullptr); },
                 [&](tObjektHT *o) {
                     // The cast checks nothing: it holds only for objects of the type the line
                     // above creates.
                     auto *p = static_cast<tVlozenyObrazek3D *>(o);
                     PV::ZapisCislo(p->Vyska, eVyska, vyska);
                     PV::ZapisCislo(p->Sirka, eSirka, sirka);
                     PV::ZapisCislo(p->NadZemi, eNadZemi, nadZemi);
                     PV::ZapisCislo(p->NezobrazovatPresOdklon, eNezobrazovatPresOdklon, odklon);
                     PV::ZapisZaskrtnuti(p->ZachovatProporce, eZachovatProporce);
                     PV::ZapisZaskrtnuti(p->PotlacitPudorysPriTisku, ePotlacitPudorysPriTisku);
                     PV::ZapisZaskrtnuti(p->OtacetKPozorovateli, eOtacetKPozorovateli);
                     // Zero means a mixed selection or no picture, and each element then keeps the
                     // one it has.
                     if (id > 0) p->ObrazekInterniId = id;
                     // Loaded again at the next drawing.
                     p->UvolniObrazek();
                 });
    done(ModalniVysledek::mrOk);
}
