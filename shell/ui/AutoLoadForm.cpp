#include "shell/ui/AutoLoadForm.h"

#include <QAction>
#include <algorithm>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/UNIZpravy.h"

using namespace Qt::StringLiterals;

namespace {
// Lays each row of the list as wide as the list and as high as its text wrapped to that
// width: a list lays a row as wide as its text otherwise, and a long path ran off the edge.
class tZalomenyRadek : public QStyledItemDelegate {
public:
    explicit tZalomenyRadek(QListWidget *seznam) : QStyledItemDelegate(seznam), fSeznam(seznam) {}
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        QStyleOptionViewItem opt(o);
        initStyleOption(&opt, i);
        const QStyle *st = fSeznam->style();
        int sirka = fSeznam->viewport()->width();
        // What the check box and the style's margins take from the text's width.
        if (opt.features & QStyleOptionViewItem::HasCheckIndicator)
            sirka -= st->pixelMetric(QStyle::PM_IndicatorWidth, &opt, fSeznam) +
                     2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, fSeznam) + 1);
        opt.rect = QRect(0, 0, std::max(sirka, 40), 1);
        opt.features |= QStyleOptionViewItem::WrapText;
        QSize s = QStyledItemDelegate::sizeHint(opt, i);
        s.setWidth(std::min(s.width(), fSeznam->viewport()->width()));
        return s;
    }

private:
    QListWidget *fSeznam;
};
}  // namespace

TAutoLoadForm::TAutoLoadForm(QWidget *parent) : QDialog(parent) {
    setObjectName(u"AutoLoadForm"_s);
    setWindowTitle(u"Obnova souborů automatického ukládání"_s);
    auto *l = new QVBoxLayout(this);
    auto *text = new QLabel(u"Program nebyl v poslední době správně ukončen. Nyní byly nalezeny následující soubory "
                            u"automatického ukládání. Prosím vyberte, které z nich se mají otevřít. Soubory poté "
                            u"nezapomeňte uložit!"_s,
                            this);
    text->setWordWrap(true);
    l->addWidget(text);
    auto *radek = new QHBoxLayout;
    radek->addWidget(new QLabel(u"Složka automatického ukládání:"_s, this));
    lSlozka = new QLabel(this);
    lSlozka->setTextFormat(Qt::PlainText);
    lSlozka->setTextInteractionFlags(Qt::TextSelectableByMouse);
    radek->addWidget(lSlozka, 1);
    l->addLayout(radek);
    Seznam = new QListWidget(this);
    Seznam->setObjectName(u"Seznam"_s);
    Seznam->setMinimumSize(560, 160);
    // A long path wraps within the list instead of running off its right edge: its end, the
    // file's name and the time of the copy, is what tells the copies apart.
    Seznam->setWordWrap(true);
    Seznam->setTextElideMode(Qt::ElideNone);
    Seznam->setResizeMode(QListView::Adjust);
    Seznam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Seznam->setItemDelegate(new tZalomenyRadek(Seznam));
    l->addWidget(Seznam, 1);
    auto *vymazat = new QAction(u"Označený soubor vymazat"_s, Seznam);
    connect(vymazat, &QAction::triggered, this, &TAutoLoadForm::Vymazat);
    Seznam->addAction(vymazat);
    Seznam->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *tlacitka = new QHBoxLayout;
    bVymazat = new QPushButton(u"Označený soubor vymazat"_s, this);
    bPokracovat = new QPushButton(u"Pokračovat - otevřít zvolené soubory"_s, this);
    bStorno = new QPushButton(u"Storno"_s, this);
    bPokracovat->setDefault(true);
    tlacitka->addWidget(bVymazat);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bPokracovat);
    tlacitka->addWidget(bStorno);
    l->addLayout(tlacitka);
    connect(bVymazat, &QPushButton::clicked, this, &TAutoLoadForm::Vymazat);
    connect(bPokracovat, &QPushButton::clicked, this, &TAutoLoadForm::Pokracovat);
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);
    // The delete items follow the mark itself: the current row moves before a click marks its
    // row, a right click marks it with no click after it, and a click below the rows takes
    // the mark off with the current row left where it was.
    connect(Seznam, &QListWidget::itemSelectionChanged, this, [this] { UpravTlacitka(); });
    connect(Seznam, &QListWidget::itemChanged, this, [this] { UpravTlacitka(); });
    vymazat->setEnabled(false);
    UpravTlacitka();
}

void TAutoLoadForm::Nastav(std::vector<tAutoLoadPolozka> *aZdroj, const QString &slozka) {
    fZdroj = aZdroj;
    lSlozka->setText(slozka);
    Seznam->clear();
    if (fZdroj)
        for (const tAutoLoadPolozka &p : *fZdroj) {
            // The text only shows the entry; the path stays in the source list, by row.
            auto *i = new QListWidgetItem(p.Text(), Seznam);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(p.Otevrit ? Qt::Checked : Qt::Unchecked);
        }
    UpravTlacitka();
}

void TAutoLoadForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    UpravTlacitka();
}

int TAutoLoadForm::PocetZaskrtnutych() const {
    int n = 0;
    for (int i = 0; i < Seznam->count(); ++i) n += Seznam->item(i)->checkState() == Qt::Checked;
    return n;
}

// The row the user marked, or -1: the delete items act on it, never on a row merely current.
int TAutoLoadForm::OznacenyRadek() const {
    const QList<QListWidgetItem *> oznacene = Seznam->selectedItems();
    return oznacene.size() == 1 ? Seznam->row(oznacene.front()) : -1;
}

void TAutoLoadForm::UpravTlacitka() {
    const bool oznaceno = OznacenyRadek() >= 0;
    bVymazat->setEnabled(oznaceno);
    for (QAction *a : Seznam->actions()) a->setEnabled(oznaceno);
    bPokracovat->setEnabled(PocetZaskrtnutych() > 0);
}

void TAutoLoadForm::Vymazat() {
    const int r = OznacenyRadek();
    if (!fZdroj || r < 0 || r >= int(fZdroj->size())) return;
    const tAutoLoadPolozka &p = fZdroj->at(size_t(r));
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete odstranit soubor %1? Případná obnova projektu, který je v něm uložen, "
                              u"nebude možná.\n\nPokud byl projekt již dříve uložen, zůstane vám zachována tehdejší "
                              u"verze, pokud však uložen nebyl, bude nenávratně ztracen."_s.arg(p.Text())) != 1)
        return;
    QFile f(p.Soubor);
    // A copy that will not go stays listed: the user sees it is still there.
    if (f.exists() && !f.remove()) {
        UNI::ZobrazUpozorneni(u"Soubor %1 nelze odstranit: %2"_s.arg(p.Soubor, f.errorString()));
        return;
    }
    fZdroj->erase(fZdroj->begin() + r);
    delete Seznam->takeItem(r);
    UpravTlacitka();
}

void TAutoLoadForm::Pokracovat() {
    const int n = PocetZaskrtnutych();
    if (n == 0 || !fZdroj) return;
    if (UNI::DotazAnoNeStorno(u"Chcete nyní všechny označené soubory (celkem %1) načíst?"_s.arg(n)) != 1) return;
    for (int i = 0; i < Seznam->count() && i < int(fZdroj->size()); ++i)
        fZdroj->at(size_t(i)).Otevrit = Seznam->item(i)->checkState() == Qt::Checked;
    accept();
}
