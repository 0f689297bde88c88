/*
 * Paints the cells of a grid and recolours the glyphs shown in them. NastavBarvyBunky loads the
 * painter with the cell's font, brush and pen, and the drawing functions then take the background
 * from that brush and the text colour from that pen, so it has to run before them. Icons are
 * picked by index from a list; a missing list, an index out of range or a null image means that no
 * icon is drawn.
 */
#include "core/ui/BunkyMrizky.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "core/UNIZpravy.h"

namespace {

// TColor keeps red in its lowest byte, the reverse of QRgb: 0xFF8040 is red 0x40, green 0x80 and
// blue 0xFF. TBarvaBunky goes the other way and drops the alpha.
QColor QBarvaBunky(TColor c) {
    c = Barva::SkutecnaBarva(c);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TColor TBarvaBunky(QRgb c) { return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)); }

// The pointer leads into the list itself, so it holds only while the list lives unchanged.
const QImage *ObrazekBunky(const UNI::tObrazkyBunek *obrazky, int index) {
    if (!obrazky || index < 0 || index >= int(obrazky->size())) return nullptr;
    const QImage &o = (*obrazky)[size_t(index)];
    return o.isNull() ? nullptr : &o;
}

}  // namespace

namespace UNI {

// Selection wins over a fixed cell. Without a grid the application's palette is used and the
// painter keeps its font.
void NastavBarvyBunky(QPainter &p, const QWidget *mrizka, bool vybrana, bool pevna) {
    const QPalette pal = mrizka ? mrizka->palette() : QApplication::palette();
    if (mrizka) p.setFont(mrizka->font());
    QColor pozadi, text;
    if (vybrana) {
        pozadi = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    } else if (pevna) {
        pozadi = pal.color(QPalette::Button);
        // The text colour is computed from the background instead of being read from the palette,
        // so it contrasts with whatever button colour the theme has.
        text = QBarvaBunky(Barva::KontrastniBarva(TBarvaBunky(pozadi.rgb())));
    } else {
        pozadi = pal.color(QPalette::Base);
        text = pal.color(QPalette::Text);
    }
    p.setBrush(QBrush(pozadi, Qt::SolidPattern));
    p.setPen(text);
}

void KresliIkonuVeStredu(QPainter &p, const QRect &bunka, const tObrazkyBunek *obrazky, int index, bool kreslit,
                         int posunX) {
    // This value of posunX is a signal and not an offset: the cell is filled and the icon then
    // centred without a shift. The fill comes before the test of kreslit, so a cell without its
    // icon still gets a background.
    if (posunX == kVyplnitBunku) {
        p.fillRect(bunka, p.brush());
        posunX = 0;
    }
    if (!kreslit) return;
    const QImage *o = ObrazekBunky(obrazky, index);
    if (!o) return;
    const int x = posunX + (bunka.left() + Vpravo(bunka) - o->width()) / 2;
    const int y = (bunka.top() + Dole(bunka) - o->height()) / 2;
    p.drawImage(QPoint(x, y), *o);
}

void KresliBunkuSIkonou(QPainter &p, const QRect &bunka, const tObrazkyBunek *obrazky, TColor barva, int mezera,
                        const QString &text, int index) {
    p.fillRect(bunka, p.brush());
    // The icon's area is set aside even when there is no icon, so texts line up from row to row. A
    // cell 20 high with mezera 4 gives an area 24 wide, and the text starts another 4 further on.
    const QRect ctverec(bunka.left(), bunka.top(), bunka.height() + mezera, bunka.height());
    if (const QImage *o = index >= 0 ? ObrazekBunky(obrazky, index) : nullptr) {
        const int x = (ctverec.left() + Vpravo(ctverec) - o->width()) / 2;
        const int y = (ctverec.top() + Dole(ctverec) - o->height()) / 2;
        if (barva == kBezPrebarveni) {
            p.fillRect(ctverec, p.brush());
            p.drawImage(QPoint(x, y), *o);
        } else {
            // The recoloured glyph has a transparent background, so the fill of the cell shows
            // around it.
            p.drawImage(QPoint(x, y), PrebarviGlyph(*o, barva).SPruhlednosti());
        }
    }
    const QFontMetrics fm(p.font());
    const int tx = Vpravo(ctverec) + mezera;
    const int ty = (bunka.top() + Dole(bunka) - fm.height()) / 2;
    p.save();
    p.setClipRect(bunka);
    // In a cell narrower than the icon's area the width would be negative, hence the lower bound
    // of 0.
    p.drawText(QRect(tx, ty, std::max(0, Vpravo(bunka) - tx), fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

void KresliBunkuAnoNe(QPainter &p, const QRect &bunka, const tObrazkyBunek *obrazky, int mezera, bool hodnota,
                      int obrazekNe, int obrazekAno) {
    KresliBunkuSIkonou(p, bunka, obrazky, kBezPrebarveni, mezera, UNI::AnoNe(hodnota),
                       hodnota ? obrazekAno : obrazekNe);
}

void KresliBunkuBarvy(QPainter &p, const QRect &bunka, TColor barva, bool ctverec) {
    // The outline below changes pen and brush, so both are kept and put back for the caller's next
    // cell.
    const QBrush stetec = p.brush();
    const QPen pero = p.pen();
    p.fillRect(bunka, stetec);
    // Four fifths of the shorter side: a cell of 40 by 20 gets a square of 16. A side of 1 rounds
    // down to 0 and no square is drawn.
    const int strana = std::min(bunka.width(), bunka.height()) * 4 / 5;
    if (ctverec && strana >= 1) {
        const int x = (bunka.left() + Vpravo(bunka) - strana) / 2;
        const int y = (bunka.top() + Dole(bunka) - strana) / 2;
        const TColor pozadi = TBarvaBunky(stetec.color().rgb());
        p.fillRect(QRect(x, y, strana, strana), QBarvaBunky(barva));
        // The outline contrasts with the cell's background, not with the square, so a square in
        // the background's own colour can still be seen.
        QPen obrys(QBarvaBunky(Barva::KontrastniBarva(pozadi)));
        obrys.setWidth(0);
        p.setPen(obrys);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel larger than its size, so strana - 1 puts the
        // outline on the square's own edge pixels.
        p.drawRect(QRect(x, y, strana - 1, strana - 1));
    }
    p.setBrush(stetec);
    p.setPen(pero);
}

QPoint PoziceTextuVBunce(const QRect &bunka, int zarovnani, int sirkaTextu, int vyskaTextu) {
    const int y = std::max(bunka.top(), (bunka.top() + Dole(bunka) - vyskaTextu) / 2);
    // The gap above the text serves as the side margin too, but at least 2 on the left and 1 on
    // the right: a gap of 5 starts left-aligned text 5 in, a gap of 0 starts it 2 in.
    const int m = y - bunka.top();
    int x;
    switch (zarovnani) {
    case 0: x = bunka.left() + std::max(m, 2); break;
    // Text too wide for the cell would start left of it; the bound keeps its beginning visible,
    // here and in the centred case.
    case 1: x = std::max(Vpravo(bunka) - std::max(m, 1) - sirkaTextu, bunka.left() + 2); break;
    case 2: x = std::max((bunka.left() + Vpravo(bunka) - sirkaTextu) / 2, bunka.left() + 2); break;
    default: x = bunka.left();
    }
    return {x, y};
}

void KresliTextVBunce(QPainter &p, const QRect &bunka, int zarovnani, const QString &text) {
    const QFontMetrics fm(p.font());
    const int sirka = fm.horizontalAdvance(text);
    const QPoint kde = PoziceTextuVBunce(bunka, zarovnani, sirka, fm.height());
    p.save();
    p.setClipRect(bunka);
    // The position is already worked out, so the rectangle only anchors the text. TextDontClip
    // leaves the cutting to the clip set to the cell.
    p.drawText(QRect(kde.x(), kde.y(), sirka + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               text);
    p.restore();
}

void ZmensiObdelnik(QRect &r, int okraj) { r.adjust(okraj, okraj, -okraj, -okraj); }

QImage tGlyph::SPruhlednosti() const {
    QImage v = Obrazek.convertToFormat(QImage::Format_ARGB32);
    // The key takes the same conversion as in PrebarviGlyph, so the two match exactly. Alpha is
    // masked out on both sides, and a match becomes a fully transparent pixel.
    const QRgb klic = QBarvaBunky(Klic).rgb() & 0xFFFFFFu;
    for (int y = 0; y < v.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(v.scanLine(y));
        for (int x = 0; x < v.width(); ++x)
            if ((radek[x] & 0xFFFFFFu) == klic) radek[x] = 0;
    }
    return v;
}

tGlyph PrebarviGlyph(const QImage &glyph, TColor barva) {
    tGlyph g;
    barva = Barva::SkutecnaBarva(barva);
    // The key must differ from the glyph's colour, or SPruhlednosti would make the drawing itself
    // transparent. The colour is resolved first so that the comparison sees its real value.
    g.Klic = barva == kKlicGlyphu ? kNahradniKlicGlyphu : kKlicGlyphu;
    if (glyph.isNull()) return g;
    QImage zdroj = glyph.convertToFormat(QImage::Format_RGB32);
    // The bottom left pixel decides what is background. Every pixel of another colour, shades
    // included, becomes the one new colour.
    const QRgb pozadi = zdroj.pixel(0, zdroj.height() - 1) & 0xFFFFFFu;
    const QRgb klic = QBarvaBunky(g.Klic).rgb(), popredi = QBarvaBunky(barva).rgb();
    for (int y = 0; y < zdroj.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(zdroj.scanLine(y));
        for (int x = 0; x < zdroj.width(); ++x) radek[x] = (radek[x] & 0xFFFFFFu) == pozadi ? klic : popredi;
    }
    g.Obrazek = std::move(zdroj);
    return g;
}

void IkonaDoObrazku(const tObrazkyBunek *obrazky, int index, QLabel *obrazek) {
    if (!obrazek) return;
    const QImage *o = ObrazekBunky(obrazky, index);
    if (!o) {
        // Clearing keeps a label that is used again from showing its previous icon.
        obrazek->clear();
        return;
    }
    obrazek->setPixmap(QPixmap::fromImage(o->convertToFormat(QImage::Format_ARGB32)));
}

}  // namespace UNI
