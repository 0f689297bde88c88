// Plant colours over the program palette and the 2D drawings of the databank windows: the
// crown outline with its trunk, the growth chart and the month strips.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/Grafika.h"
#include "core/HsvUtil.h"
#include "plantdb/DrevinyDat.h"

namespace DrevinyDat {

TAlphaColor DejBarvuPaletyBgra(int index) {
    if (index <= 0 || index >= 255) return 0;
    return Barva::PaletaBgra[size_t(index)];
}

namespace {
// A record's colour as the 3D drawing reads it: no colour (0, 255) is the palette's black.
TAlphaColor BarvaZaznamu(uint8_t index) { return Barva::PaletaBgra[index == 255 ? 0 : index]; }
} // namespace

TAlphaColor BarvaKorunyVMesici(const tDrevina &d, int mesic) {
    // The month is clamped before it indexes the twelve colours, so 0 reads January and 13 reads
    // December.
    const uint8_t listy = d.Cha.kListy[size_t(std::clamp(mesic, 1, 12) - 1)];
    return BarvaZaznamu(listy != 0 && listy != 255 ? listy : d.Cha.Kura);
}

TAlphaColor BarvaKury(const tDrevina &d) { return BarvaZaznamu(d.Cha.Kura); }

// Entries 16 to 231 are taken as a 6 x 6 x 6 colour cube: the offset from 16 is split into three
// digits, each raised one step and capped at 5. Index 16 (digits 0, 0, 0) becomes 16 + 36 + 6 + 1
// = 59, while 231 (5, 5, 5) stays 231. The first sixteen entries follow no such order and need the
// table.
uint8_t ZesvetliBarvu(uint8_t a) {
    static constexpr uint8_t kZakladni[16] = {238, 56, 77, 116, 166, 169, 184, 243, 241, 111, 157, 195, 210, 219, 230, 15};
    if (a < 16) return kZakladni[a];
    if (a <= 231) {
        const int k = a - 16;
        const int r = std::min(5, k / 36 + 1), g = std::min(5, (k / 6) % 6 + 1), b = std::min(5, k % 6 + 1);
        return uint8_t(16 + 36 * r + 6 * g + b);
    }
    if (a <= 244) return 247;
    if (a <= 252) return uint8_t(a + 3);
    // The three lightest entries are white already; the white of the grey ramp is the one
    // the user is offered (255 would mean no colour in a plant record).
    return 247;
}

namespace {
// Keeps hue and saturation and replaces only the brightness. The top byte of the converted colour
// is masked off so that the shade carries the alpha of its source.
int64_t SOdstinem(const tHsvPixelFloat &hsv, float v, uint32_t alfa) {
    tHsvPixelFloat h = hsv;
    h.V = v;
    return int64_t((Barva::BgraZRgb(HsvUtil::HsvFloatNaRgb(h)) & 0x00FFFFFFu) | alfa);
}
} // namespace

// The shades are 64-bit so that -1 cannot be confused with a 32-bit colour such as opaque white. A
// brightness of 0.6 gives 0.15, 0.3 and 0.9; one of 0.8 would need 1.2 for the light shade, which
// is therefore left unused.
tOdstinyBarvy PripravOdstinyBarvy(TAlphaColor barva, bool zima, int &svetlost) {
    tOdstinyBarvy o;
    const uint32_t alfa = barva & 0xFF000000u;
    const tHsvPixelFloat hsv = HsvUtil::RgbNaHsvFloat(Barva::BgraNaColor(barva));
    o.Tmava = SOdstinem(hsv, hsv.V * 0.25f, alfa);
    o.Stredni = SOdstinem(hsv, hsv.V * 0.5f, alfa);
    o.Zakladni = barva;
    o.Svetla = hsv.V * 1.5f > 1.0f ? -1 : SOdstinem(hsv, hsv.V * 1.5f, alfa);
    if (zima) {
        if (barva == 0xFF000000u) {
            // A bare crown: only twigs, shown in the light shade of palette entry 4.
            o.Svetla = Barva::PaletaBgra[4];
            // Added to the caller's value, not assigned, so the variable must be initialised
            // before the call.
            svetlost += 10;
            o.Zakladni = -1;
        } else {
            o.Svetla = -1;
        }
    }
    return o;
}

// Each pixel is read before its own slot is written, so source and target may be the same buffer.
// A zero or negative n converts nothing and returns the source unchanged.
const uint32_t *PrevedBgraNaRgba(const uint32_t *zdroj, uint32_t *cil, int n) {
    for (int i = 0; i < n; ++i) cil[i] = Barva::ProhodRBSAlfou(zdroj[i]);
    return zdroj + std::max(0, n);
}

namespace {

// Looks up any index, 255 included; where 255 means leaving a part out, the caller has to test it
// before drawing.
TColor BarvaPalety(uint8_t index) { return Barva::Paleta[index]; }

// Turns the move and line calls of a curve into separate canvas lines by remembering the last
// point reached.
struct tCilOkna : Grafika::tCilKrivky {
    tPlatnoOkna *kam;
    TColor barva;
    int x = 0, y = 0;
    tCilOkna(tPlatnoOkna *k, TColor b) : kam(k), barva(b) {}
    void MoveTo(int ax, int ay) override { x = ax, y = ay; }
    void LineTo(int ax, int ay) override {
        kam->Cara(x, y, ax, ay, barva);
        x = ax, y = ay;
    }
};

// The outline points are control points of joined quadratic curves, so the line bends towards them
// without having to pass through them. Inner joints lie midway between neighbouring control
// points, which keeps the direction continuous there. With two outline points the curves run b0 to
// the middle of b1 and b2, then on to b3. At least one outline point is needed.
void KresliPolovinu(tCilOkna &cil, const std::vector<QPoint> &b) {
    // b holds the start axis point, the outline points and the end axis point.
    const int n = int(b.size()) - 2;
    QPoint start = b[0];
    for (int i = 1; i <= n; ++i) {
        const QPoint konec = i == n ? b[size_t(n + 1)] : QPoint((b[size_t(i)].x() + b[size_t(i + 1)].x()) / 2,
                                                                (b[size_t(i)].y() + b[size_t(i + 1)].y()) / 2);
        Grafika::KresliKvadratickouKrivku(&cil, 6, start, b[size_t(i)], konec);
        start = konec;
    }
}

} // namespace

void NakresliTvarKoruny(const tTvar &tvar, int left, int top, int right, int bottom, tPlatnoOkna *kam,
                        uint8_t barvaKmene, uint8_t barvaKoruny) {
    if (!kam) return;
    // An outline holds at most five points; a damaged count beyond them is cut, an empty
    // outline draws nothing (it would divide by its count).
    const int pocet = std::min<int>(tvar.Pocet, 5);
    if (pocet < 1) return;
    const int cx = (left + right) / 2;
    const int64_t hw = right - cx, ht = bottom - top;
    std::vector<QPoint> b(size_t(pocet + 2));
    for (int k = 1; k <= pocet; ++k)
        b[size_t(k)] = QPoint(int(cx + hw * tvar.x[k - 1] / 100), int(top + ht * tvar.y[k - 1] / 100));
    // The axis points take the heights of the first and last outline points, so both halves meet
    // on the centre line.
    b[0] = QPoint(cx, b[1].y());
    b[size_t(pocet + 1)] = QPoint(cx, b[size_t(pocet)].y());
    const int y1 = tvar.y[0], yl = tvar.y[pocet - 1];
    if (barvaKmene != 255) {
        int soucet = 0;
        for (int k = 0; k < pocet; ++k) soucet += tvar.x[k];
        // Half the trunk's width grows with the crown's height span and three times its mean
        // half-width. For a box 200 wide, y from 0 to 80 and a mean x of 60, it is 200 * (80 +
        // 180) / 12000 = 4 pixels. In narrow boxes it reaches 0 and both trunk lines fall on the
        // axis.
        const int64_t t = int64_t(right - left) * (yl + 3 * (soucet / pocet) - y1) / 12000;
        const int vrsek = int(bottom - int64_t(bottom - top) * (100 - yl) / 100);
        const TColor c = BarvaPalety(barvaKmene);
        kam->Cara(int(cx + t), vrsek, int(cx + t), bottom + 1, c);
        kam->Cara(int(cx - t), vrsek, int(cx - t), bottom + 1, c);
    }
    tCilOkna cil(kam, BarvaPalety(barvaKoruny));
    KresliPolovinu(cil, b);
    // Reversing the points lets the second half start at the lower axis point, where the first
    // ended. Only the outline points are mirrored, as the axis points already lie on cx: with cx
    // 100, x 130 becomes 70.
    std::vector<QPoint> zrcadlo(b.rbegin(), b.rend());
    for (int k = 1; k <= pocet; ++k) zrcadlo[size_t(k)].setX(2 * cx - zrcadlo[size_t(k)].x());
    KresliPolovinu(cil, zrcadlo);
}

void NakresliRust(const tRust &rust, tPlatnoOkna *kam, int left, int top, int right, int bottom,
                  const std::array<int16_t, 10> &stari, uint8_t barvaTextu, uint8_t barvaOs, uint8_t barvaKrivky) {
    if (!kam) return;
    // The right and bottom edges are exclusive here, unlike in the crown drawing, hence the last
    // column and row are one less.
    const int x0 = left, x1 = right - 1, y0 = top, y1 = bottom - 1, w = right - left - 1;
    const bool popisky = barvaTextu != 255;
    const TColor cText = BarvaPalety(barvaTextu), cOs = BarvaPalety(barvaOs);
    if (barvaOs != 255) {
        kam->Cara(x0, y0, x0, y1, cOs);
        kam->Cara(x0, y1, x1, y1, cOs);
    }
    int konecPopisku = INT32_MIN / 2;
    if (popisky) {
        kam->Text(x0, y1 + 2, QStringLiteral("0"), cText);
        konecPopisku = x0 + kam->SirkaTextu(QStringLiteral("0"));
    }
    // A last age of 0 (an unfilled curve) has no scale across: only the axes and the frame.
    const int posledni = stari[9];
    // Keeps the column of each age for the curve, which is drawn last so that it lies over the
    // axes and frame.
    std::array<int, 10> xs{};
    for (int i = 1; i <= 10; ++i) {
        const int y = y1 - i * (y1 - y0) / 10;
        if (barvaOs != 255) kam->Cara(x0, y, x0 + 4, y, cOs);
        // The height tick above needs no age scale and is drawn even for an unfilled curve.
        if (posledni <= 0) continue;
        // Ages are spaced in proportion to the last one, which lands on the right edge. With a
        // last age of 50 and w = 200, age 10 stands 40 pixels from the left.
        const int x = int(int64_t(stari[size_t(i - 1)]) * w / posledni + x0);
        xs[size_t(i - 1)] = x;
        if (barvaOs != 255) kam->Cara(x, y1, x, y1 - 4, cOs);
        if (popisky) {
            const QString t = QString::number(stari[size_t(i - 1)]);
            const int sirka = kam->SirkaTextu(t);
            const int zleva = x - sirka / 2;
            // A label that would touch the one before is left out; the last age always shows.
            if (i == 10 || konecPopisku + 3 < zleva) {
                kam->Text(zleva, y1 + 2, t, cText);
                konecPopisku = zleva + sirka;
            }
        }
    }
    if (barvaOs != 255) {
        kam->Cara(x0, y0, x1, y0, cOs);
        kam->Cara(x1, y0, x1, y1, cOs);
    }
    if (barvaKrivky != 255 && posledni > 0) {
        const TColor c = BarvaPalety(barvaKrivky);
        // The curve starts at the origin, age 0 and size 0, and runs straight between the ten
        // ages.
        int px = x0, py = y1;
        for (int i = 0; i < 10; ++i) {
            const int y = y1 - (y1 - y0) * rust[i] / 100;
            kam->Cara(px, py, xs[size_t(i)], y, c);
            px = xs[size_t(i)], py = y;
        }
    }
}

int MulDivOkna(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t soucin = int64_t(a) * b;
    // Adding half the divisor before dividing magnitudes rounds halves up, and the sign is put
    // back afterwards: -5 * 1 / 2 gives (10 + 2) / 4 = 3, hence -3.
    const int64_t q = (std::llabs(soucin) * 2 + std::llabs(int64_t(c))) / (2 * std::llabs(int64_t(c)));
    return int((soucin < 0) != (c < 0) ? -q : q);
}

// Each cell after the first begins one column past the end of the previous, so rounding leaves
// neither gap nor overlap. For w = 100, January covers columns 0 to 8 and February 9 to 17.
std::pair<int, int> BunkaMesice(int k, int w) {
    const int od = MulDivOkna(k - 1, w - 1, 12) + (k > 1 ? 1 : 0);
    return {od, MulDivOkna(k, w - 1, 12)};
}

namespace {
void Mrizka(tPlatnoOkna *kam, int w, int h) {
    const TColor bila = Barva::RGB(255, 255, 255);
    for (int k = 1; k <= 11; ++k) {
        // The separator occupies the last column of the cell itself, so the grid has to be drawn
        // after the fills or they would cover it.
        const int x = BunkaMesice(k, w).second;
        kam->Cara(x, 0, x, h, bila);
    }
    kam->Cara(0, 0, w - 1, 0, bila);
    kam->Cara(w - 1, 0, w - 1, h - 1, bila);
    kam->Cara(w - 1, h - 1, 0, h - 1, bila);
    kam->Cara(0, h - 1, 0, 0, bila);
}
} // namespace

void NakresliMesice(tPlatnoOkna *kam, int w, int h, const uint8_t barvy[12]) {
    if (!kam || w < 1 || h < 1) return;
    for (int k = 1; k <= 12; ++k) {
        const auto [od, po] = BunkaMesice(k, w);
        // The fill excludes its right edge while the cell includes its last column, hence po + 1.
        kam->Vypln(od, 0, po + 1, h, BarvaPalety(barvy[k - 1]));
    }
    Mrizka(kam, w, h);
}

void NakresliCislaMesicu(tPlatnoOkna *kam, int w, int h) {
    if (!kam || w < 1 || h < 1) return;
    Mrizka(kam, w, h);
    for (int k = 1; k <= 12; ++k) {
        const auto [od, po] = BunkaMesice(k, w);
        const QString t = QString::number(k);
        // The extra 1 turns the inclusive cell into a width for centring: columns 0 to 8 with a
        // text 5 wide start it at 2.
        kam->Text((od + po + 1 - kam->SirkaTextu(t)) / 2, (h - kam->VyskaTextu()) / 2, t, 0);
    }
}

} // namespace DrevinyDat

namespace {
QColor QBarva(TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); }
} // namespace

void tPlatnoOknaPainter::Cara(int x1, int y1, int x2, int y2, TColor barva) {
    // A pen of width 0 is cosmetic in Qt: the line stays one pixel wide whatever the painter's
    // scale.
    fP.setPen(QPen(QBarva(barva), 0));
    fP.drawLine(x1, y1, x2, y2);
}

void tPlatnoOknaPainter::Text(int x, int y, const QString &text, TColor barva) {
    fP.setPen(QBarva(barva));
    // Qt places text by its baseline, so the ascent is added to make y the top edge.
    fP.drawText(x, y + fP.fontMetrics().ascent(), text);
}

int tPlatnoOknaPainter::SirkaTextu(const QString &text) { return fP.fontMetrics().horizontalAdvance(text); }

int tPlatnoOknaPainter::VyskaTextu() { return fP.fontMetrics().height(); }

void tPlatnoOknaPainter::Vypln(int x1, int y1, int x2, int y2, TColor barva) {
    // A QRect built from two points includes both, so 1 is taken off the exclusive right and
    // bottom.
    fP.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), QBarva(barva));
}
