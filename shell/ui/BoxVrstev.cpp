/*
 * Packs a layer's name, flags and colour index into one combo box item string, unpacks it and
 * paints it. TBoxVrstev keeps no layer data of its own: painting and measuring both pass the item
 * text through Rozloz, so Text and Rozloz must change together. The delegate paints the rows of
 * the open list and paintEvent the closed box, both through Kresli, where vSeznamu tells them
 * apart. Opening runs PriRozbaleni, then measures the items and sizes the list before QComboBox
 * shows it; PriSbaleni runs from the event loop after closing.
 */
#include "shell/ui/BoxVrstev.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

#include "core/Barva.h"

using namespace Qt::StringLiterals;

namespace BoxVrstev {

QString Text(const tPolozkaVrstvy &v) {
    auto f = [](bool b) { return QChar(b ? 0x01 : 0x02); };
    // The clamp keeps the colour at exactly two digits, which Rozloz relies on. A visible,
    // unlocked, awake layer "A" with colour 10 becomes "A", 0x01, 0x01, 0x02, 0x02, "0A".
    return v.Nazev + QChar(0x01) + f(v.Viditelna) + f(v.Zamcena) + f(v.Uspana) +
           u"%1"_s.arg(std::clamp(v.Barva, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
}

tPolozkaVrstvy Rozloz(const QString &text) {
    tPolozkaVrstvy v;
    // The backward search starts six characters from the end, so flags that are themselves 0x01
    // are not taken for the separator. A hit further left, or a text shorter than six characters,
    // fails the length test below.
    const qsizetype i = text.lastIndexOf(QChar(0x01), std::max<qsizetype>(0, text.size() - 6));
    // The suffix is exactly 0x01, three flags and two hexadecimal digits.
    if (i < 0 || text.size() - i != 6) {
        v.Nazev = text;
        return v;
    }
    const QStringView pripona = QStringView(text).mid(i + 1);
    for (int k = 0; k < 3; ++k)
        if (pripona[k] != QChar(0x01) && pripona[k] != QChar(0x02)) {
            v.Nazev = text;
            return v;
        }
    bool ok = false;
    const int barva = pripona.mid(3, 2).toInt(&ok, 16);
    if (!ok) {
        v.Nazev = text;
        return v;
    }
    // The fields are filled only after the whole suffix has passed, so a damaged one leaves the
    // defaults and the full text as the name.
    v.Nazev = text.left(i);
    v.Viditelna = pripona[0] == QChar(0x01);
    v.Zamcena = pripona[1] == QChar(0x01);
    v.Uspana = pripona[2] == QChar(0x01);
    v.Barva = barva;
    return v;
}

int PocetRadku(int volnaVyska, int vyskaPolozky) {
    // Guards the division below against a zero height.
    if (vyskaPolozky <= 0) return 15;
    // With 500 free and items 20 high, 498 / 20 gives 24 rows; with 200 free the 9 that fit are
    // raised to 15.
    return std::clamp((volnaVyska - 2) / vyskaPolozky, 15, 200);
}

int SirkaSeznamu(int nejsirsiNazev, int vyskaPolozky, bool barevne, bool posuvnik, int sirkaPosuvniku,
                 int sirkaObrazku, int sirkaBoxu, int sirkaPlochy) {
    int w = nejsirsiNazev + 12;
    if (barevne) w += vyskaPolozky;
    if (posuvnik) w += sirkaPosuvniku;
    w += 2 * std::max(sirkaObrazku, vyskaPolozky) + 2;
    // The box's width is applied last, so it wins even over half the screen. A name of 100, height
    // 20, colours, a scroll bar of 17 and pictures of 16 give 112 + 20 + 17 + 42 = 191.
    return std::max(sirkaBoxu, std::min(w, sirkaPlochy / 2));
}

namespace {
QColor BarvaPalety(int index) {
    const TColor c = Barva::Paleta[size_t(std::clamp(index, 0, 255))];
    return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}

// An eye: open with its pupil for a shown layer, crossed out for a hidden one.
void KresliOko(QPainter &p, const QRectF &r, bool viditelna) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath oko;
    const QPointF l(r.left() + 1, r.center().y()), pr(r.right() - 1, r.center().y());
    oko.moveTo(l);
    // A quadratic curve rises only halfway to its control point, so in a 16-pixel square the lids
    // peak at 4.5 and 11.5, leaving room for the pupil of radius 2.7.
    oko.quadTo(QPointF(r.center().x(), r.top() + 1), pr);
    oko.quadTo(QPointF(r.center().x(), r.bottom() - 1), l);
    p.setPen(QPen(viditelna ? QColor(0x20, 0x20, 0x20) : QColor(0x90, 0x90, 0x90), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(oko);
    if (viditelna) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x40, 0x90));
        p.drawEllipse(r.center(), r.height() / 6.0, r.height() / 6.0);
    } else {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
        p.drawLine(QPointF(r.left() + 2, r.bottom() - 2), QPointF(r.right() - 2, r.top() + 2));
    }
    p.restore();
}

// A padlock: the shackle closed over the body for a locked layer, open for an unlocked one.
void KresliZamek(QPainter &p, const QRectF &r, bool zamcena) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF telo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5, r.width() * 0.6, r.height() * 0.42);
    const QRectF oblouk(telo.left() + telo.width() * 0.15, r.top() + r.height() * 0.12, telo.width() * 0.7,
                        r.height() * 0.6);
    p.setPen(QPen(zamcena ? QColor(0x30, 0x30, 0x30) : QColor(0x90, 0x90, 0x90), 1.5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 180 * 16 from 0 is the upper half of the ellipse. The
    // open shackle is the same arc moved right and slightly up.
    if (zamcena) p.drawArc(oblouk, 0, 180 * 16);
    else p.drawArc(oblouk.translated(telo.width() * 0.45, -r.height() * 0.08), 0, 180 * 16);
    p.setBrush(zamcena ? QColor(0xD0, 0xA0, 0x20) : QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(telo);
    p.restore();
}
} // namespace

void Kresli(QPainter &p, const QRect &r, const tPolozkaVrstvy &v, bool vSeznamu, bool vybrana, bool barevne,
            const QPalette &paleta) {
    p.save();
    const int h = r.height();
    const bool zvyraznena = vSeznamu && vybrana;
    p.fillRect(r, zvyraznena ? paleta.color(QPalette::Highlight) : paleta.color(QPalette::Base));
    int x = r.left() + 1;
    const int yObrazku = r.top() + (h - kSirkaObrazku) / 2;
    KresliOko(p, QRectF(x, yObrazku, kSirkaObrazku, kSirkaObrazku), v.Viditelna);
    x += kSirkaObrazku + 1;
    KresliZamek(p, QRectF(x, yObrazku, kSirkaObrazku, kSirkaObrazku), v.Zamcena);
    x += kSirkaObrazku + 1;
    // The square's place is skipped even for a layer without colour, so that all names in the list
    // start at the same x.
    if (vSeznamu && barevne) {
        if (v.Barevna()) {
            const int okraj = h / 6;
            p.fillRect(QRect(x + okraj, r.top() + okraj, h - 2 * okraj, h - 2 * okraj), BarvaPalety(v.Barva));
        }
        x += h;
    }
    x += 6;
    QColor barvaTextu = zvyraznena ? paleta.color(QPalette::HighlightedText) : paleta.color(QPalette::Text);
    // Set after the highlight colour, so a sleeping layer stays grey even on the chosen row.
    if (vSeznamu && v.Uspana) barvaTextu = QColor(0x80, 0x80, 0x80);
    p.setPen(barvaTextu);
    p.drawText(QRect(x, r.top(), std::max(0, r.right() - x), h), Qt::AlignLeft | Qt::AlignVCenter, v.Nazev);
    if (!vSeznamu && v.Barevna()) {
        // The coloured layer's mark: a right-angled triangle at the lower left corner.
        const int rameno = std::max(2, h / 4), zdvih = h / 8;
        const int spodek = r.bottom() - zdvih;
        const QPoint body[3] = {{r.left(), spodek}, {r.left() + rameno, spodek}, {r.left(), spodek - rameno}};
        p.setPen(Qt::NoPen);
        p.setBrush(BarvaPalety(v.Barva));
        p.drawPolygon(body, 3);
    }
    p.restore();
}

} // namespace BoxVrstev

namespace {
class tKresleniPolozky : public QStyledItemDelegate {
public:
    // The box is both parent and data source, so the delegate does not outlive the pointer it
    // keeps.
    explicit tKresleniPolozky(TBoxVrstev *box) : QStyledItemDelegate(box), fBox(box) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        BoxVrstev::Kresli(*p, o.rect, BoxVrstev::Rozloz(i.data().toString()), true,
                          o.state.testFlag(QStyle::State_Selected), fBox->Barevne(), o.palette);
    }
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        const int h = fBox->VyskaPolozky();
        const int w = o.fontMetrics.horizontalAdvance(BoxVrstev::Rozloz(i.data().toString()).Nazev);
        return {w + 2 * BoxVrstev::kSirkaObrazku + 8 + (fBox->Barevne() ? h : 0), h};
    }

private:
    TBoxVrstev *fBox;
};
} // namespace

TBoxVrstev::TBoxVrstev(QWidget *parent) : QComboBox(parent) { setItemDelegate(new tKresleniPolozky(this)); }

int TBoxVrstev::VyskaPolozky() const {
    // The 16-pixel pictures set a floor of 18, however small the font.
    return std::max(fontMetrics().height() + 4, BoxVrstev::kSirkaObrazku + 2);
}

void TBoxVrstev::showPopup() {
    // Runs before anything is measured, so items it adds or changes count in the width and the row
    // count.
    if (PriRozbaleni) PriRozbaleni();
    const int h = VyskaPolozky();
    QScreen *s = screen();
    const QRect plocha = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Both values are in global coordinates; the result is the space between the box's lower edge
    // and the end of the usable screen.
    const int volno = plocha.bottom() - mapToGlobal(rect().bottomLeft()).y();
    const int radky = BoxVrstev::PocetRadku(volno, h);
    setMaxVisibleItems(radky);
    int nejsirsi = 0;
    for (int i = 0; i < count(); ++i)
        nejsirsi = std::max(nejsirsi, fontMetrics().horizontalAdvance(BoxVrstev::Rozloz(itemText(i)).Nazev));
    const int posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Room for the scroll bar is added only when there are more items than visible rows.
    view()->setMinimumWidth(BoxVrstev::SirkaSeznamu(nejsirsi, h, Barevne(), count() > radky, posuvnik,
                                                    BoxVrstev::kSirkaObrazku, width(), plocha.width()));
    QComboBox::showPopup();
}

void TBoxVrstev::hidePopup() {
    QComboBox::hidePopup();
    // The list closes before the row chosen by Enter is taken: the close-up's own work (which
    // hands the keyboard back to the window) waits for that choice, or it would be lost.
    QTimer::singleShot(0, this, [this] {
        if (PriSbaleni) PriSbaleni();
    });
}

void TBoxVrstev::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionComboBox o;
    initStyleOption(&o);
    // The raw item text holds control characters and the suffix, so the style gets none of it;
    // Kresli draws the name instead.
    o.currentText.clear();
    o.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    // With no item chosen, only the empty frame and its arrow remain.
    if (currentIndex() < 0) return;
    const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    BoxVrstev::Kresli(p, r, BoxVrstev::Rozloz(currentText()), false, false, Barevne(), palette());
}
