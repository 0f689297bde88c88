/*
 * Fills a combo box with the solid line and then the line kinds of a list, and paints the rows
 * through a delegate. A kind's code travels as the item's user data, so the rows can be sorted by
 * text while setting and reading still work with codes. The delegate looks the kind up by that
 * code at each painting, so the list has to outlive the widget.
 */
#include "dialogs/annotations/ui/frTypCaryVyber.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "canvas/patterns/DruhyCarDat.h"
#include "core/UNIRazeni.h"

#include <QCollator>

namespace {
class tDelegatTypuCary : public QStyledItemDelegate {
public:
    tDelegatTypuCary(const tDruhyCarSeznam *seznam, QObject *parent) : QStyledItemDelegate(parent), fSeznam(seznam) {}

    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        // The extra 160 pixels make room for the sample beside the text; the row height is fixed,
        // whatever the font.
        return QSize(QStyledItemDelegate::sizeHint(o, i).width() + 160, 40);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        const bool vybrana = o.state & QStyle::State_Selected;
        const QColor pozadi = vybrana ? o.palette.color(QPalette::Highlight) : o.palette.color(QPalette::Base);
        const QColor pismo = vybrana ? o.palette.color(QPalette::HighlightedText) : o.palette.color(QPalette::Text);
        const QRect R = o.rect;
        p->save();
        p->fillRect(R, pozadi);
        // Code 0, an invalid index and a code the list does not find all end in the solid line
        // branch below.
        const int kod = i.isValid() ? i.data(Qt::UserRole).toInt() : -1;
        // The sample takes 38.2 % of the row: of 400 pixels it gets 152 and the text the other
        // 248.
        const QRect ukazka(R.left(), R.top(), R.width() * 382 / 1000, R.height());
        const QRect text(ukazka.right() + 1, R.top(), R.width() - ukazka.width(), R.height());
        const tDruhyCar_Zaklad *druh = kod > 0 ? fSeznam->NajdiPodleCiselnehoKodu(kod) : nullptr;
        QString horni, dolni;
        // The sample goes through the plan's own pen, which shows the kinds' dots (dashes of
        // no length) as the plan draws them.
        const auto bgra = [](const QColor &q) { return TAlphaColor(0xFF000000u | q.rgb()); };
        if (druh) {
            druh->NakresliUkazku(p, ukazka, 2, bgra(pismo), bgra(pozadi));
            horni = druh->Komentar();
            dolni = druh->Jmeno();
        } else {
            tDruhyCar_Zaklad().NakresliUkazkuPlneCary(p, ukazka, 2, bgra(pismo), bgra(pozadi));
            horni = QStringLiteral("Plná čára ___________________");
            dolni = QStringLiteral("Plná čára");
        }
        // Moves the two texts towards each other: in a row of 40 pixels e is 2, so the upper one
        // spans 2 to 22 and the lower one 18 to 38.
        const int e = R.height() / 18;
        QFont tucne = o.font;
        tucne.setBold(true);
        p->setPen(pismo);
        const int x = text.left() + R.height() / 4;
        p->setFont(tucne);
        p->drawText(QRect(x, text.top() + e, text.width(), text.height() / 2), Qt::AlignVCenter | Qt::AlignLeft, horni);
        p->setFont(o.font);
        p->drawText(QRect(x, text.top() + text.height() / 2 - e, text.width(), text.height() / 2),
                    Qt::AlignVCenter | Qt::AlignLeft, dolni);
        p->restore();
    }

private:
    const tDruhyCarSeznam *fSeznam;
};
} // namespace

TfrTypCary::TfrTypCary(QWidget *parent, const tDruhyCarSeznam *seznam)
    : QWidget(parent), fSeznam(seznam ? seznam : &SeznamDruhuCar()) {
    auto *m = new QVBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    eTypCary = new QComboBox(this);
    eTypCary->setObjectName("eTypCary");
    eTypCary->setMaxVisibleItems(25);
    // A combo box does not take ownership of its delegate, so the delegate is made its child to be
    // deleted with it.
    eTypCary->setItemDelegate(new tDelegatTypuCary(fSeznam, eTypCary));
    m->addWidget(eTypCary);
    struct tPolozka {
        QString text;
        int32_t kod;
    };
    std::vector<tPolozka> polozky;
    for (int32_t kod : fSeznam->DejCiselneKody()) {
        const tDruhyCar_Zaklad *d = fSeznam->NajdiPodleCiselnehoKodu(kod);
        if (d) polozky.push_back({d->Komentar() + QLatin1Char(' ') + d->Jmeno(), kod});
    }
    const QCollator &kolator = UNI::KolatorJazyka(Qt::CaseInsensitive);
    // Compares by the language's rules rather than by character codes; kinds with equal texts keep
    // the order of the list.
    std::stable_sort(polozky.begin(), polozky.end(),
                     [&kolator](const tPolozka &a, const tPolozka &b) { return kolator.compare(a.text, b.text) < 0; });
    // Added outside the sort so that it stays first.
    eTypCary->addItem(QStringLiteral("Plná čára"), 0);
    for (const tPolozka &p : polozky) eTypCary->addItem(p.text, p.kod);
    eTypCary->setCurrentIndex(-1);
}

// An unknown code gives -1 from findData, which clears the choice.
void TfrTypCary::Nastav(int32_t aCiselnyKod) { eTypCary->setCurrentIndex(eTypCary->findData(aCiselnyKod)); }

int32_t TfrTypCary::DejHodnotu() const {
    // Without the test an empty choice would read as 0, which is the solid line.
    return eTypCary->currentIndex() < 0 ? -1 : eTypCary->currentData().toInt();
}
