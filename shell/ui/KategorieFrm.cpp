/*
 * Shows and edits the line styles of categories 1 to 83 in a table with a column of buttons.
 * Nastav copies the project's styles into Pracovni, the commands change that copy, and OKClick
 * assigns it back. The table model and the delegate hold a pointer to the same Pracovni, so a
 * change of values needs only a repaint of the grid, while a newly filled copy is announced by a
 * model reset. Rows count from 0 and categories from 1, so each passage between them shifts by
 * one.
 */
#include "shell/ui/KategorieFrm.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "canvas/patterns/DruhyCarDat.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/SouboroveDialogy.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/SchemaCar.h"

namespace {
// Reads the colour as 0xAARRGGBB: 0xFFFF8000 gives red 255, green 128, blue 0. The top byte is
// dropped, so the swatch is opaque.
QColor BarvaKategorie(TAlphaColor c) { return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The colour swatch and the line-kind sample are drawn; other cells show their text.
class tDelegatKategorii : public QStyledItemDelegate {
public:
    tDelegatKategorii(QObject *rodic, const tCaryKategoriiObj *cary) : QStyledItemDelegate(rodic), fCary(cary) {}
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
        // The base class goes first: it paints the background and the selection, and the swatch or
        // the sample is then drawn over them. The model gives no text for columns 1 and 5, so
        // nothing shows through from below.
        QStyledItemDelegate::paint(p, volby, index);
        // Row 0 holds category 1, hence the shift; element 0 of Cary has no row.
        const tCaraBgra &c = fCary->Cary[size_t(index.row() + 1)];
        if (index.column() == 1) {
            const QRect r = volby.rect.adjusted(3, 2, -3, -2);
            p->fillRect(r, BarvaKategorie(c.BarvaBgra));
            p->setPen(volby.palette.color(QPalette::Base));
            // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width
            // and height, so it is shrunk to stay on the filled area.
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else if (index.column() == 5) {
            // The sample takes the colours of the row's state, so that the line stands out from
            // the highlight of a marked row as well.
            const bool vybrana = volby.state & QStyle::State_Selected;
            const QColor text = volby.palette.color(vybrana ? QPalette::HighlightedText : QPalette::Text);
            const QColor pozadi = volby.palette.color(vybrana ? QPalette::Highlight : QPalette::Base);
            const auto bgra = [](const QColor &q) { return TAlphaColor(0xFF000000u | q.rgb()); };
            // A line kind whose code is not in the list is drawn as a plain full line by a
            // temporary object of the base kind.
            if (const tDruhyCar_Zaklad *d = SeznamDruhuCar().NajdiPodleCiselnehoKodu(c.TypCary))
                d->NakresliUkazku(p, volby.rect, 2, bgra(text), bgra(pozadi));
            else
                tDruhyCar_Zaklad().NakresliUkazkuPlneCary(p, volby.rect, 2, bgra(text), bgra(pozadi));
        }
    }

private:
    const tCaryKategoriiObj *fCary;
};
} // namespace

// Titles exist for the horizontal header only. The array must keep as many entries as columnCount
// reports; a section outside it gets an empty value.
QVariant tModelKategorii::headerData(int sekce, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char *const nazvy[6] = {"", "Barva", "Kategorie", "1:100", "1:200", "Typ čáry"};
    return sekce >= 0 && sekce < 6 ? QString::fromUtf8(nazvy[sekce]) : QVariant();
}

// An invalid index has row -1, which gives k = 0 and an empty answer, so the range test must come
// before Cary is indexed.
QVariant tModelKategorii::data(const QModelIndex &index, int role) const {
    const int k = index.row() + 1;
    if (k < 1 || k > 83) return {};
    const tCaraBgra &c = fCary->Cary[size_t(k)];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return QString::number(k);
        case 2: return PlantCategoryName(k);
        // Columns 3 and 4 are one stored thickness put into text for two scales; there is no
        // separate value for 1:200.
        case 3: return Prom::DejTextTloustkyCary(c.Tloustka, 100);
        case 4: return Prom::DejTextTloustkyCary(c.Tloustka, 200);
        // The colour and the line kind have no text of their own; tDelegatKategorii paints them.
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

TKategorieForm::TKategorieForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Kategorie prvků"));
    // The model keeps this address for good. Pracovni is a member, so Nastav and Nacist can refill
    // it in place without telling the model of a new object.
    fModel = new tModelKategorii(&Pracovni);
    fModel->setParent(this);
    Grid = new QTableView(pHlavni);
    Grid->setObjectName("Grid");
    Grid->setModel(fModel);
    Grid->setItemDelegate(new tDelegatKategorii(Grid, &Pracovni));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Grid->setColumnWidth(0, 36);
    Grid->setColumnWidth(1, 48);
    Grid->setColumnWidth(5, 90);
    // The thickness columns as wide as their texts, and the table wide enough for the longest
    // category name beside them: the names were cut in the stretched column.
    for (int c : {3, 4}) Grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    {
        int sirka = 2 * Grid->frameWidth() + Grid->verticalScrollBar()->sizeHint().width() + 4;
        // The stretched category column is measured by its contents, because its present width
        // says only how much room was left over. The call goes through QAbstractItemView, where
        // sizeHintForColumn is public; in QTableView it is protected. The other columns count with
        // the wider of their width and their title.
        for (int c = 0; c < fModel->columnCount(); ++c)
            sirka += c == 2 ? static_cast<QAbstractItemView *>(Grid)->sizeHintForColumn(2)
                            : std::max(Grid->columnWidth(c), Grid->horizontalHeader()->sectionSizeHint(c));
        Grid->setMinimumWidth(sirka);
    }
    // With this policy the actions added to the grid make up its context menu, so menuUpravit
    // needs no menu object.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *radek = new QHBoxLayout;
    radek->addWidget(Grid, 1);
    auto *tlacitka = new QVBoxLayout;
    auto tlacitko = [&](const char *jmeno, const QString &text, const QString &napoveda, const QKeySequence &k) {
        auto *b = new QPushButton(text, pHlavni);
        b->setObjectName(QLatin1String(jmeno));
        b->setToolTip(napoveda);
        // Keeps a focused button from becoming the dialog's default one, which Enter would press.
        b->setAutoDefault(false);
        if (!k.isEmpty()) b->setShortcut(k);
        tlacitka->addWidget(b);
        return b;
    };
    aUpravit = tlacitko("aUpravit", QStringLiteral("&Upravit..."), QStringLiteral("Upravit barvu a tloušťku čáry"),
                        QKeySequence(Qt::CTRL | Qt::Key_Return));
    // Ctrl with the keypad's Enter alike (a button takes one key of its own).
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this), &QShortcut::activated, aUpravit, [this] {
        if (aUpravit->isEnabled()) aUpravit->click();
    });
    aNacist = tlacitko("aNacist", QStringLiteral("&Načíst..."), QStringLiteral("Načíst nastavení ze samostatného souboru"),
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    aUlozit = tlacitko("aUlozit", QStringLiteral("U&ložit..."), QStringLiteral("Uložit nastavení do samostatného souboru"),
                       QKeySequence(Qt::CTRL | Qt::Key_S));
    aTovarni = tlacitko("aTovarni", QStringLiteral("&Tovární nastavení..."),
                        QStringLiteral("Nastavit u všech kategorií barvu a tloušťku na standardní hodnoty"),
                        QKeySequence(Qt::CTRL | Qt::Key_T));
    aCernobile = tlacitko("aCernobile", QStringLiteral("&Vše černou barvou"),
                          QStringLiteral("Nastavit u všech kategorií černou barvu"), {});
    tlacitka->addStretch(1);
    radek->addLayout(tlacitka);
    fHlavniLayout->addLayout(radek, 1);
    // Links a button with a command and runs it inside SpustSOsetrenim. The command is captured by
    // value, since the local variable is gone by the time of the click. The checked flag of the
    // signal is dropped, so Nacist and Ulozit get their empty default name and ask for a file.
    auto spoj = [this](QPushButton *b, auto f) {
        connect(b, &QPushButton::clicked, this, [this, f] { VzorForm::SpustSOsetrenim([this, f] { f(this); }); });
    };
    spoj(aUpravit, [](TKategorieForm *t) { t->Upravit(); });
    spoj(aNacist, [](TKategorieForm *t) { t->Nacist(); });
    spoj(aUlozit, [](TKategorieForm *t) { t->Ulozit(); });
    spoj(aTovarni, [](TKategorieForm *t) { t->Tovarni(); });
    spoj(aCernobile, [](TKategorieForm *t) { t->Cernobile(); });
    connect(Grid, &QTableView::doubleClicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
    auto *menuUpravit = new QAction(QStringLiteral("&Upravit..."), Grid);
    connect(menuUpravit, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
    Grid->addAction(menuUpravit);
    // Upravit edits the marked category: greyed while no row is marked (the user may take the
    // mark off by Ctrl+click or Ctrl+Space), in the button and the grid's menu alike.
    const auto povolUpravu = [this, menuUpravit] {
        // AktualniKategorie gives -1 when no row is marked, which disables the command.
        aUpravit->setEnabled(AktualniKategorie() >= 1);
        menuUpravit->setEnabled(aUpravit->isEnabled());
    };
    // The selection model comes into being with setModel, so this connection must follow it;
    // another setModel would bring a new selection model without the connection. A model reset
    // clears the selection without sending this signal.
    connect(Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, povolUpravu);
    // A scheme read in refills the grid, which forgets its current row and its mark.
    connect(fModel, &QAbstractItemModel::modelReset, this, povolUpravu);
    resize(620, 560);
}

// Category 83 marks row 82; 0 or 84 falls back to the first row. Without a project the working
// copy keeps what it held.
void TKategorieForm::Nastav(tProjekt *projekt, int kategorie) {
    pr = projekt;
    if (projekt) Pracovni.Assign(projekt->CaryObj);
    // The reset drops the current row, so it must come before the row is set.
    fModel->Obnov();
    const int radek = kategorie >= 1 && kategorie <= 83 ? kategorie - 1 : 0;
    Grid->setCurrentIndex(fModel->index(radek, 0));
    Grid->scrollTo(fModel->index(radek, 0), QAbstractItemView::PositionAtBottom);
}

// Turns the marked row into a category number, row 4 into category 5, and gives -1 when there is
// none.
int TKategorieForm::AktualniKategorie() const {
    const int r = UNI::OznacenyRadek(Grid);
    return r >= 0 ? r + 1 : -1;
}

void TKategorieForm::Upravit() {
    const int k = AktualniKategorie();
    if (k < 1) return;
    TNastaveniCaryForm f(this, &SeznamDruhuCar());
    f.Nastav(Pracovni.Cary[size_t(k)], false, false, false);
    // A repaint is enough here and, unlike a reset, keeps the row marked for the next edit.
    if (f.exec() == ModalniVysledek::mrOk) Grid->viewport()->update();
    Grid->setFocus();
}

// Works at once and without a question, unlike Cernobile, but on the working copy only: leaving
// the dialog without OK keeps the project's styles.
void TKategorieForm::Tovarni() {
    Pracovni.Nuluj();
    Grid->viewport()->update();
}

void TKategorieForm::Cernobile() {
    // Only the answer 1 goes on; any other one leaves the colours alone.
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete změnit barvy u všech kategorií na černou?")) != 1) return;
    // Opaque black goes to the colour alone; the thickness and the line kind of each category
    // stay.
    for (tCaraBgra &c : Pracovni.Cary) c.BarvaBgra = 0xFF000000u;
    Grid->viewport()->update();
}

namespace {
QString FiltrSchematu() { return QStringLiteral("Schéma čar (*.sch);;Všechny soubory (*)"); }
} // namespace

void TKategorieForm::Nacist(const QString &soubor) {
    QString nazev = soubor;
    if (nazev.isEmpty()) {
        nazev = tSouborovyDialog::Otevrit(this, QStringLiteral("Načtení barev a tlouštěk čar"), SlozkaProjektu,
                                          FiltrSchematu());
        if (nazev.isEmpty()) return;
    }
    // A damaged file leaves the working copy as it was.
    SchemaCar::NactiSoubor(nazev, Pracovni);
    // After the reset no row is marked, so editing stays disabled until the user marks one.
    fModel->Obnov();
    Grid->setFocus();
}

// Writes the working copy, including changes not yet confirmed by OK; the project itself is not
// touched.
void TKategorieForm::Ulozit(const QString &soubor) {
    QString nazev = soubor;
    if (nazev.isEmpty()) {
        tSouborovyDialog d(this, QStringLiteral("Uložení barev a tlouštěk čar"), SlozkaProjektu, FiltrSchematu());
        d.setAcceptMode(QFileDialog::AcceptSave);
        // Added to a name typed without a suffix.
        d.setDefaultSuffix(QStringLiteral("sch"));
        if (d.exec() != QDialog::Accepted || d.Soubor().isEmpty()) return;
        nazev = d.Soubor();
    }
    SchemaCar::Uloz(nazev, Pracovni);
    UNI::ZobrazUpozorneni(QStringLiteral("Nastaveni bylo uloženo do souboru \"%1\".").arg(nazev));
}

// The project must be written before done ends the modal loop, because the caller of Otevri takes
// mrOk as the sign that the new styles are in place.
void TKategorieForm::OKClick() {
    if (pr) pr->CaryObj.Assign(Pracovni);
    done(ModalniVysledek::mrOk);
}

namespace KategorieFrm {
// The form lives on the stack, so its working copy goes away with it when the dialog ends without
// OK. Without a project no window opens.
bool Otevri(tProjekt *projekt, int kategorie) {
    if (!projekt) return false;
    TKategorieForm f;
    f.Nastav(projekt, kategorie);
    return f.exec() == ModalniVysledek::mrOk;
}
} // namespace KategorieFrm
