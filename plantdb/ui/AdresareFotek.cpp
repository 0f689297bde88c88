/*
 * Edits a list of photo folders through a grid dialog and two smaller ones, for a single folder
 * and for a bulk change of path beginnings. Nastav copies the caller's list into fAdresare,
 * Upravit and ZmenitVse change that copy and call Obnov to redraw the grid, and only accepting the
 * dialog copies it back. Both smaller dialogs run through the replaceable function from Spust and
 * count as confirmed only when it returns Accepted.
 */
#include "plantdb/ui/AdresareFotek.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ui/OznaceniRadku.h"

namespace {

// Returns the row of buttons for the caller to place and hands the two buttons back through the
// reference parameters, so each dialog can keep them as its members. OK is the default button, so
// Enter accepts the dialog.
QHBoxLayout *TlacitkaOkStorno(QDialog *d, QPushButton *&ok, QPushButton *&storno) {
    auto *l = new QHBoxLayout;
    l->addStretch(1);
    ok = new QPushButton(QStringLiteral("&OK"), d);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    storno = new QPushButton(QStringLiteral("Storno"), d);
    storno->setObjectName(QStringLiteral("Storno"));
    l->addWidget(ok);
    l->addWidget(storno);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(storno, &QPushButton::clicked, d, &QDialog::reject);
    return l;
}

QString NazevTypuSlozky(uint8_t typ) {
    // A kind outside the known ones (from a damaged list) shows its number, so it is not lost
    // silently and can be corrected.
    return typ < 9 ? QString::fromUtf16(NazvyTypuFotek[typ]) : QStringLiteral("(neznámý obsah %1)").arg(typ);
}

} // namespace

TAdresarFotekForm::TAdresarFotekForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Složka s fotografiemi"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    eCesta = new QLineEdit(this);
    eCesta->setObjectName(QStringLiteral("eCesta"));
    eTyp = new QComboBox(this);
    eTyp->setObjectName(QStringLiteral("eTyp"));
    // Entries are added in the table's order, so an entry's index is the kind number itself;
    // Nastav and Zapis convert between them without any lookup.
    for (const char16_t *n : NazvyTypuFotek) eTyp->addItem(QString::fromUtf16(n));
    f->addRow(QStringLiteral("Složka s fotografiemi:"), eCesta);
    f->addRow(new QLabel(QStringLiteral("Typ fotografií, které jsou v této složce uloženy:"), this));
    f->addRow(eTyp);
    l->addLayout(f);
    l->addLayout(TlacitkaOkStorno(this, OK, Storno));
}

void TAdresarFotekForm::Nastav(const tAdresarFotekObj &a) {
    eCesta->setText(a.Cesta);
    eCesta->selectAll();
    // Index -1 leaves the box without a selection. A folder of kind 12 thus opens with no kind
    // shown, and Zapis keeps the 12 unless the user picks one.
    eTyp->setCurrentIndex(a.Typ < 9 ? a.Typ : -1);
}

void TAdresarFotekForm::Zapis(tAdresarFotekObj &a) const {
    QString c = eCesta->text().trimmed();
    // The added separator follows the style of the path: "D:\Fotky" gets a backslash,
    // "/home/fotky" a slash, and so does a bare "Fotky". An empty path stays empty, as a lone
    // separator would point to the root.
    if (!c.isEmpty() && !c.endsWith(QLatin1Char('\\')) && !c.endsWith(QLatin1Char('/')))
        c += c.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    a.Cesta = c;
    if (eTyp->currentIndex() >= 0) a.Typ = uint8_t(eTyp->currentIndex());
}

TAdresareFotekZamenaForm::TAdresareFotekZamenaForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Hromadná změna umístění složek s fotografiemi"));
    auto *l = new QVBoxLayout(this);
    ePuvodni = new QLineEdit(this);
    ePuvodni->setObjectName(QStringLiteral("ePuvodni"));
    eNova = new QLineEdit(this);
    eNova->setObjectName(QStringLiteral("eNova"));
    l->addWidget(new QLabel(QStringLiteral("Původní složka nebo disk s fotografiemi:"), this));
    l->addWidget(ePuvodni);
    l->addWidget(new QLabel(QStringLiteral("Nová složka nebo disk s fotografiemi:"), this));
    l->addWidget(eNova);
    l->addLayout(TlacitkaOkStorno(this, OK, Storno));
}

std::function<int(QDialog &)> &TAdresareFotekForm::Spust() {
    // The static is made once and returned by reference, so a function assigned to it serves every
    // later call from any of these dialogs until it is replaced again.
    static std::function<int(QDialog &)> f = [](QDialog &d) { return d.exec(); };
    return f;
}

TAdresareFotekForm::TAdresareFotekForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Složky s fotografiemi rostlin"));
    auto *l = new QVBoxLayout(this);
    Mrizka = new QTableWidget(0, 3, this);
    Mrizka->setObjectName(QStringLiteral("Mrizka"));
    Mrizka->setHorizontalHeaderLabels({QString(), QStringLiteral("Složka s fotografiemi"), QStringLiteral("Obsah")});
    Mrizka->verticalHeader()->hide();
    Mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    Mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Mrizka->setColumnWidth(0, 30);
    Mrizka->setColumnWidth(1, 265);
    Mrizka->setColumnWidth(2, 139);
    Mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    l->addWidget(Mrizka);
    auto *t = new QHBoxLayout;
    aUpravit = new QPushButton(QStringLiteral("&Upravit..."), this);
    aUpravit->setObjectName(QStringLiteral("aUpravit"));
    aZmenitVse = new QPushButton(QStringLiteral("Z&měnit všechny složky..."), this);
    aZmenitVse->setObjectName(QStringLiteral("aZmenitVse"));
    t->addWidget(aUpravit);
    t->addWidget(aZmenitVse);
    t->addStretch(1);
    l->addLayout(t);
    l->addLayout(TlacitkaOkStorno(this, OK, Storno));
    // The action belongs to the grid, whose context menu policy shows its own actions; Obnov also
    // reaches it through Mrizka->actions().
    auto *menuUpravit = new QAction(QStringLiteral("&Upravit..."), Mrizka);
    Mrizka->addAction(menuUpravit);
    connect(menuUpravit, &QAction::triggered, this, [this] { Upravit(); });
    // Upravit edits the marked folder: greyed while no row is marked (the user may take the
    // mark off by Ctrl+click or Ctrl+Space), in the button and the grid's menu alike.
    connect(Mrizka, &QTableWidget::itemSelectionChanged, this, [this, menuUpravit] {
        aUpravit->setEnabled(OznacenaSlozka() >= 0);
        menuUpravit->setEnabled(aUpravit->isEnabled());
    });
    connect(aUpravit, &QPushButton::clicked, this, [this] { Upravit(); });
    connect(aZmenitVse, &QPushButton::clicked, this, [this] { ZmenitVse(); });
    connect(Mrizka, &QTableWidget::cellDoubleClicked, this, [this] { Upravit(); });
    // The only place that writes to the caller's list, so Storno leaves it untouched. The list
    // must still exist when the dialog is accepted, as just its pointer is kept.
    connect(this, &QDialog::accepted, this, [this] {
        if (fOrig) fOrig->CopyFrom(&fAdresare);
    });
    resize(480, 360);
}

// A null list gives an empty grid, and OK then writes nothing. Otherwise the first row is made
// current, so that both edit commands have a row to start from.
void TAdresareFotekForm::Nastav(tAdresareFotek *aAdresare) {
    fOrig = aAdresare;
    fAdresare.Clear();
    if (aAdresare) fAdresare.CopyFrom(aAdresare);
    Obnov();
    if (fAdresare.Count() > 0) Mrizka->setCurrentCell(0, 1);
}

// Rebuilds the rows from fAdresare and returns to the row that was current, which is read before
// the row count changes. The buttons and the menu are set here too, because the selection signal
// does not come when the marked row stays the same.
void TAdresareFotekForm::Obnov() {
    const int radek = Mrizka->currentRow();
    Mrizka->setRowCount(fAdresare.Count());
    for (int i = 0; i < fAdresare.Count(); ++i) {
        auto *c = new QTableWidgetItem(QString::number(i + 1));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Mrizka->setItem(i, 0, c);
        Mrizka->setItem(i, 1, new QTableWidgetItem(fAdresare[i].Cesta));
        Mrizka->setItem(i, 2, new QTableWidgetItem(NazevTypuSlozky(fAdresare[i].Typ)));
    }
    if (radek >= 0 && radek < fAdresare.Count()) Mrizka->setCurrentCell(radek, 1);
    aUpravit->setEnabled(OznacenaSlozka() >= 0);
    for (QAction *a : Mrizka->actions()) a->setEnabled(aUpravit->isEnabled());
    aZmenitVse->setEnabled(fAdresare.Count() > 0);
}

int TAdresareFotekForm::OznacenaSlozka() const {
    const int r = UNI::OznacenyRadek(Mrizka);
    return r >= 0 && r < fAdresare.Count() ? r : -1;
}

void TAdresareFotekForm::Upravit() {
    const int r = OznacenaSlozka();
    if (r < 0 || r >= fAdresare.Count()) return;
    TAdresarFotekForm d(this);
    d.Nastav(fAdresare[r]);
    if (Spust()(d) != QDialog::Accepted) return;
    // Writes into the working copy; the caller's list still waits for OK of the main dialog.
    d.Zapis(fAdresare[r]);
    Obnov();
}

// "D:\Fotky\Jedle" gives "D:\", "/home/fotky" gives "/", and a text without a separator comes back
// whole.
QString TAdresareFotekForm::PrvniUroven(const QString &cesta) {
    qsizetype i = 0;
    while (i < cesta.size() && cesta[i] != QLatin1Char('\\') && cesta[i] != QLatin1Char('/')) ++i;
    return i < cesta.size() ? cesta.left(i + 1) : cesta;
}

int TAdresareFotekForm::ZamenZacatky(tAdresareFotek &a, const QString &puvodni, const QString &nova) {
    // Every path begins with an empty text, so without this return nova would be put in front of
    // all the folders.
    if (puvodni.isEmpty()) return 0;
    int n = 0;
    for (int i = 0; i < a.Count(); ++i) {
        QString &c = a[i].Cesta;
        if (!c.startsWith(puvodni, Qt::CaseInsensitive)) continue;
        // Only the beginning is exchanged and the rest keeps its case: with "D:\" and "E:\Atlas\",
        // the folder "d:\Jedle\" becomes "E:\Atlas\Jedle\".
        c = nova + c.mid(puvodni.size());
        ++n;
    }
    return n;
}

void TAdresareFotekForm::ZmenitVse() {
    // The current row only supplies the suggested beginning; the change itself goes through the
    // whole list.
    const int r = Mrizka->currentRow();
    if (r < 0 || r >= fAdresare.Count()) return;
    TAdresareFotekZamenaForm d(this);
    const QString zacatek = PrvniUroven(fAdresare[r].Cesta);
    d.ePuvodni->setText(zacatek);
    d.eNova->setText(zacatek);
    if (Spust()(d) != QDialog::Accepted) return;
    ZamenZacatky(fAdresare, d.ePuvodni->text(), d.eNova->text());
    Obnov();
}
