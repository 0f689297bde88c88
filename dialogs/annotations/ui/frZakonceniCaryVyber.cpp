/*
 * Draws a short line with a mark at its right end for each kind of line ending and offers the
 * kinds in a combo box. One function paints the picture for both the item icons and the rows of
 * the drop-down list, each time at the size asked for. A kind is known only by its number, which
 * is at once the row, the position in the list of names and the case in the drawing, so these
 * three must be changed together.
 */
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"

#include <QComboBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "core/ui/SeznamObrazku.h"

namespace {
class tDelegatZakonceni : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        return QSize(QStyledItemDelegate::sizeHint(o, i).width() + 48, 18);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        const bool vybrana = o.state & QStyle::State_Selected;
        p->save();
        p->fillRect(o.rect, vybrana ? o.palette.color(QPalette::Highlight) : o.palette.color(QPalette::Base));
        const QRect R = o.rect;
        // A row 18 pixels high gives a box of 40 x 16, in which the 2:1 picture comes out as 32 x
        // 16 and is centred.
        const QRect box(R.left(), R.top() + 1, (R.height() - 2) * 20 / 8, R.height() - 2);
        // Drawn at the list's own size in the screen's pixels: a small picture stretched over
        // the row would be blurred.
        const QSize s = QSize(32, 16).scaled(box.size(), Qt::KeepAspectRatio);
        // The density of what is painted on: the engine's device (the window's backing store
        // or a picture the list is rendered into), not the widget the painter was opened on.
        const QPaintDevice *zarizeni = p->paintEngine() ? p->paintEngine()->paintDevice() : p->device();
        const qreal dpr = zarizeni ? zarizeni->devicePixelRatioF() : 1.0;
        // The picture is made in device pixels but drawn into a rectangle in logical ones: at a
        // density of 1.5 it has 48 x 24 pixels for a place of 32 x 16, so it lands on the screen
        // unscaled.
        const QImage obr = TfrZakonceniCary::ObrazekZakonceni(i.row(), (QSizeF(s) * dpr).toSize());
        if (!obr.isNull()) {
            QRect cil(QPoint(0, 0), s);
            cil.moveCenter(box.center());
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawImage(cil, obr);
        }
        p->setPen(vybrana ? o.palette.color(QPalette::HighlightedText) : o.palette.color(QPalette::Text));
        p->drawText(QRect(box.right() + 1 + R.height() / 8, R.top(), R.width(), R.height()),
                    Qt::AlignVCenter | Qt::AlignLeft, i.data().toString());
        p->restore();
    }
};
} // namespace

// The position of a name is the number of its kind, so a name inserted or moved here would be
// shown beside another kind's picture.
const QStringList &TfrZakonceniCary::NazvyZakonceni() {
    static const QStringList n = {
        QStringLiteral("Žádná značka"), QStringLiteral("Šipka 25° plná"), QStringLiteral("Šipka 25° prázdná "),
        QStringLiteral("Šipka 25° prázdná s čarou"), QStringLiteral("Šipka 25° otevřená"),
        QStringLiteral("Tečka plná"), QStringLiteral("Tečka prázdná"), QStringLiteral("Tečka prázdná s čarou"),
        QStringLiteral("Čárka slabá"), QStringLiteral("Čárka silná"), QStringLiteral("Šipka 45° plná"),
        QStringLiteral("Šipka 45° prázdná "), QStringLiteral("Šipka 45° prázdná s čarou"),
        QStringLiteral("Šipka 45° otevřená"), QStringLiteral("Čtverec plný"), QStringLiteral("Čtverec prázdný"),
        QStringLiteral("Čtverec prázdný s čarou"), QStringLiteral("Kosý čtverec plný"),
        QStringLiteral("Kosý čtverec prázdný"), QStringLiteral("Kosý čtverec prázdný s čarou")};
    return n;
}

QImage TfrZakonceniCary::ObrazekZakonceni(int druh, QSize velikost) {
    // The limit of 20 matches the number of names. A number out of range or an empty size gives a
    // null picture, which the row painting skips.
    if (druh < 0 || druh >= 20 || velikost.isEmpty()) return {};
    QImage obr(velikost, QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 32 x 16 cell and painted at the size asked for.
    p.scale(velikost.width() / 32.0, velikost.height() / 16.0);
    const QPointF konec(27, 8);  // the end of the line carrying the mark
    QPen pero(Qt::black, 1.2);
    p.setPen(pero);
    // Marks "with the line" let the line run through the mark to its end.
    const bool sCarou = druh == 3 || druh == 7 || druh == 12 || druh == 16 || druh == 19;
    // Closed marks outside this set, such as 2, 6 and 15, are filled with white.
    const bool plna = druh == 1 || druh == 5 || druh == 10 || druh == 14 || druh == 17;
    const bool otevrena = druh == 4 || druh == 13;
    // Draws an arrowhead 10 units long with its tip at the line's end and returns the x of its
    // base, 17. Half the angle lies on each side of the line: 25° puts the corners about 2.2 units
    // from it, 45° about 4.1.
    auto sipka = [&](double uhelStupnu) {
        const double u = uhelStupnu / 2 * M_PI / 180, d = 10;
        const QPointF a(konec.x() - d, konec.y() - d * std::tan(u)), b(konec.x() - d, konec.y() + d * std::tan(u));
        if (otevrena) {
            p.drawLine(a, konec);
            p.drawLine(b, konec);
        } else {
            QPainterPath cesta;
            cesta.moveTo(konec);
            cesta.lineTo(a);
            cesta.lineTo(b);
            cesta.closeSubpath();
            p.setBrush(plna ? QBrush(Qt::black) : QBrush(Qt::white));
            p.drawPath(cesta);
        }
        return konec.x() - d;
    };
    // Where the line stops; it reaches the end point unless the mark below pulls it back to its
    // own near edge.
    double konecCary = konec.x();
    switch (druh) {
    case 0: break;
    case 1: case 2: case 3: case 4: konecCary = sipka(25); break;
    case 10: case 11: case 12: case 13: konecCary = sipka(45); break;
    case 5: case 6: case 7:
        p.setBrush(plna ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawEllipse(konec, 3.5, 3.5);
        konecCary = konec.x() - 3.5;
        break;
    case 8: case 9:
        // The slanted stroke needs its own pen width; the common pen is put back afterwards.
        p.setPen(QPen(Qt::black, druh == 8 ? 1.0 : 2.5));
        p.drawLine(QPointF(konec.x() - 4, konec.y() + 5), QPointF(konec.x() + 4, konec.y() - 5));
        p.setPen(pero);
        break;
    case 14: case 15: case 16:
        p.setBrush(plna ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawRect(QRectF(konec.x() - 7, konec.y() - 3.5, 7, 7));
        konecCary = konec.x() - 7;
        break;
    // Only 17 to 19 get here, as the range was checked at the start: a square standing on its
    // corner, 9 units wide, with the line ending at 18.
    default: {
        QPainterPath k;
        k.moveTo(konec);
        k.lineTo(konec.x() - 4.5, konec.y() - 4.5);
        k.lineTo(konec.x() - 9, konec.y());
        k.lineTo(konec.x() - 4.5, konec.y() + 4.5);
        k.closeSubpath();
        p.setBrush(plna ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawPath(k);
        konecCary = konec.x() - 9;
        break;
    }
    }
    p.setPen(pero);
    // Drawn after the mark, so that the line stays visible across the white filling of the kinds
    // that let it through. For the other hollow marks it ends at their edge: at 23.5 for the dot,
    // at 20 for the square.
    p.drawLine(QPointF(2, konec.y()), QPointF(sCarou ? konec.x() : konecCary, konec.y()));
    return obr;
}

TfrZakonceniCary::TfrZakonceniCary(QWidget *parent) : QWidget(parent) {
    auto *m = new QVBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    eZakonceniCary = new QComboBox(this);
    eZakonceniCary->setObjectName("eZakonceniCary");
    eZakonceniCary->setMaxVisibleItems(25);
    eZakonceniCary->setItemDelegate(new tDelegatZakonceni(eZakonceniCary));
    // The row number is captured by value, so the drawing function stays valid after the loop for
    // as long as the icon keeps it.
    for (int i = 0; i < NazvyZakonceni().size(); ++i)
        eZakonceniCary->addItem(tSeznamObrazku::IkonaKreslena(QSize(32, 16), [i](QSize v) { return ObrazekZakonceni(i, v); }),
                                 NazvyZakonceni()[i]);
    eZakonceniCary->setIconSize(QSize(32, 16));
    // Adding the first item has selected it; the picker starts with no choice.
    eZakonceniCary->setCurrentIndex(-1);
    m->addWidget(eZakonceniCary);
}
