/*
 * Sizes table columns to their contents and lets chosen name columns share the room the others
 * leave. A helper object owned by the table does the sharing: at once when the viewport or another
 * column changes size, and through a zero timer when the model changes. The name columns and their
 * minimum widths are also stored as properties on the table, from which the width needed for the
 * whole table is computed.
 */
#include "core/ui/SirkySloupcu.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace UNI {

void SloupceAsponNaObsah(QTableView *tabulka, const int *sirky, int pocet) {
    const double dpi = tabulka->logicalDpiX() / 96.0;
    for (int s = 0; s < pocet; ++s) {
        tabulka->resizeColumnToContents(s);
        const int obsah = tabulka->columnWidth(s);
        // The wanted width is for 96 dpi: 80 at 120 dpi becomes 100, but contents needing 130 make
        // the column 130.
        tabulka->setColumnWidth(s, std::max(int(sirky[s] * dpi + 0.5), obsah));
    }
}

namespace {

const char *const kSloupceNazvu = "hortanaSloupceNazvu";
const char *const kNejmeneNazvu = "hortanaNejmeneNazvu";

// What a column needs for its texts and heading as they are now.
int PotrebaSloupce(const QTableView *tabulka, int s) {
    // QTableView makes sizeHintForColumn protected while its base has it public, so the call goes
    // through the base and still reaches the override.
    const QHeaderView *h = tabulka->horizontalHeader();
    return std::max(static_cast<const QAbstractItemView *>(tabulka)->sizeHintForColumn(s), h->sectionSizeHint(s));
}

// Spreads the room the other columns leave over the name columns.
class tSloupceNazvu : public QObject {
public:
    tSloupceNazvu(QTableView *t, std::vector<int> sloupce, std::vector<int> nejmene)
        : QObject(t), fTabulka(t), fSloupce(std::move(sloupce)), fNejmene(std::move(nejmene)) {}

    // After the rows changed: once the changes of this turn are in (and never on a list being
    // destroyed, whose model empties itself as it goes).
    void Naplanuj() {
        // A burst of model signals ends in one pass: further calls return until the timer has
        // fired. The timer is bound to this object and lapses if it is destroyed first.
        if (fCeka) return;
        fCeka = true;
        QTimer::singleShot(0, this, [this] {
            fCeka = false;
            Rozdel();
        });
    }

    void Rozdel() {
        // This object is a child of the table and can get calls while the table is being
        // destroyed; by then the table is no longer a QTableView and the cast gives null. The flag
        // drops nested calls, since resizing a section can show or hide a scroll bar and so resize
        // the viewport.
        if (fRozdeluje || !qobject_cast<QTableView *>(static_cast<QObject *>(fTabulka)) || !fTabulka->model()) return;
        fRozdeluje = true;
        QHeaderView *h = fTabulka->horizontalHeader();
        const double dpi = (fDpi > 0 ? fDpi : fTabulka->logicalDpiX()) / 96.0;
        int ostatni = 0;
        for (int s = 0; s < h->count(); ++s)
            if (!h->isSectionHidden(s) && std::find(fSloupce.begin(), fSloupce.end(), s) == fSloupce.end())
                ostatni += h->sectionSize(s);
        std::vector<int> potreba;
        int nazvy = 0, pocet = 0;
        for (size_t i = 0; i < fSloupce.size(); ++i) {
            const int s = fSloupce[i];
            // Minimums pair with the name columns by position; a column beyond the end of that
            // list has none. A minimum of 100 at 144 dpi is 150 pixels.
            const int nejmene = i < fNejmene.size() ? int(fNejmene[i] * dpi + 0.5) : 0;
            potreba.push_back(h->isSectionHidden(s) ? 0 : std::max(nejmene, PotrebaSloupce(fTabulka, s)));
            if (!h->isSectionHidden(s)) {
                nazvy += potreba.back();
                ++pocet;
            }
        }
        // What is left over goes to the name columns in equal parts.
        const int navic = pocet ? std::max(0, fTabulka->viewport()->width() - ostatni - nazvy) : 0;
        // With a viewport of 501, other columns taking 200 and needs of 120 and 80, 101 pixels are
        // left: the first column gets 51 and the second 50, giving 171 and 130. When the needs do
        // not fit, each column keeps its need and the table scrolls.
        int dalsi = 0;
        for (size_t i = 0; i < fSloupce.size(); ++i) {
            const int s = fSloupce[i];
            if (h->isSectionHidden(s)) continue;
            const int podil = navic / pocet + (dalsi++ < navic % pocet ? 1 : 0);
            if (h->sectionSize(s) != potreba[i] + podil) h->resizeSection(s, potreba[i] + podil);
        }
        fRozdeluje = false;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // The viewport already has its new width when Resize arrives, and the event is passed on
        // so that the table still handles it.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) Rozdel();
        return QObject::eventFilter(o, e);
    }

private:
    QTableView *fTabulka;
    std::vector<int> fSloupce, fNejmene;
    bool fRozdeluje = false;
    bool fCeka = false;

public:
    double fDpi = 0;  // 0: the list's own
};

} // namespace

void SloupceNazvuNaMisto(QTableView *tabulka, const std::vector<int> &sloupce, const std::vector<int> &nejmene) {
    auto *r = new tSloupceNazvu(tabulka, sloupce, nejmene);
    QHeaderView *h = tabulka->horizontalHeader();
    // In Stretch or ResizeToContents mode the header would set these widths itself; Interactive
    // leaves them to resizeSection.
    for (int s : sloupce) h->setSectionResizeMode(s, QHeaderView::Interactive);
    tabulka->viewport()->installEventFilter(r);
    QPointer<tSloupceNazvu> rr(r);
    QObject::connect(h, &QHeaderView::sectionResized, r, [rr, sloupce](int s, int, int) {
        // Name columns are left out, so a width the user drags on one of them stays until the next
        // sharing.
        if (rr && std::find(sloupce.begin(), sloupce.end(), s) == sloupce.end()) rr->Rozdel();
    });
    const auto znovu = [rr] {
        if (rr) rr->Naplanuj();
    };
    // Only the model present at this call is connected, so the table needs its model and columns
    // beforehand.
    const auto pripoj = [r, znovu](QAbstractItemModel *m) {
        if (!m) return;
        QObject::connect(m, &QAbstractItemModel::modelReset, r, znovu);
        QObject::connect(m, &QAbstractItemModel::layoutChanged, r, znovu);
        QObject::connect(m, &QAbstractItemModel::rowsInserted, r, znovu);
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, r, znovu);
        QObject::connect(m, &QAbstractItemModel::dataChanged, r, znovu);
    };
    pripoj(tabulka->model());
    tabulka->setProperty(kSloupceNazvu, QVariant::fromValue(QList<int>(sloupce.begin(), sloupce.end())));
    tabulka->setProperty(kNejmeneNazvu, QVariant::fromValue(QList<int>(nejmene.begin(), nejmene.end())));
    r->Rozdel();
}

void SloupceNazvuPriDpi(QTableView *tabulka, double dpi) {
    for (QObject *o : tabulka->children())
        if (auto *r = dynamic_cast<tSloupceNazvu *>(o)) {
            // The density stays in force for later passes too; 0 goes back to the table's own.
            r->fDpi = dpi;
            r->Rozdel();
        }
}

int SirkaNaObsah(const QTableView *tabulka) {
    const QHeaderView *h = tabulka->horizontalHeader();
    const QList<int> nazvy = tabulka->property(kSloupceNazvu).value<QList<int>>();
    const QList<int> nejmene = tabulka->property(kNejmeneNazvu).value<QList<int>>();
    const double dpi = tabulka->logicalDpiX() / 96.0;
    // The vertical scroll bar is counted even while hidden, so its appearance does not take room
    // from the columns.
    int sirka = 2 * tabulka->frameWidth() + tabulka->verticalScrollBar()->sizeHint().width();
    if (tabulka->verticalHeader()->isVisible()) sirka += tabulka->verticalHeader()->width();
    for (int s = 0; s < h->count(); ++s) {
        if (h->isSectionHidden(s)) continue;
        const qsizetype i = nazvy.indexOf(s);
        if (i < 0 && h->sectionResizeMode(s) != QHeaderView::ResizeToContents) {
            sirka += h->sectionSize(s);
            continue;
        }
        // A name column counts with its need, not its present width, which includes its share of
        // the spare room and would keep the result from ever getting smaller.
        int potreba = PotrebaSloupce(tabulka, s);
        if (i >= 0 && i < nejmene.size()) potreba = std::max(potreba, int(nejmene[i] * dpi + 0.5));
        sirka += potreba;
    }
    return sirka;
}

} // namespace UNI
