/*
 * Draws a plant symbol once into a transparent image and then stamps that image for further plants
 * of the same look. Nakresli builds a key from the look, finds or creates the image in a map, and
 * paints it at the plant's centre rounded to whole pixels. It returns false, with nothing drawn,
 * when the cache does not apply to the target or size. The switch and the map live in one static
 * state without a lock, so calls must not overlap between threads.
 */
#include "elements/landscape/CacheSymbolu.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "elements/landscape/Prvky1.h"
#include "project/ObjektHT.h"
#include "project/SrafovaniVPudorysu.h"

namespace CacheSymbolu {

namespace {

// Plants share an image when all these fields are equal. The position is not among them, and px is
// the size in whole pixels, so sizes that come to the same px use the image drawn for the first of
// them.
struct tKlic {
    bool listnac, obrys, podrobne, vybrany;
    int px;
    uint32_t pero;
    float sirka;
    int styl;
    float kryti;
    uint8_t srafa;
    QString nazevSrafy;
    uint32_t barvaSrafy;
    double meritkoSrafy, uhelSrafy;
    bool operator==(const tKlic &) const = default;
};

struct tHash {
    // The hatch scale and angle are left out. Keys differing only in these collide, and operator==
    // still tells them apart.
    size_t operator()(const tKlic &k) const {
        size_t h = std::hash<int>()(k.px);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(size_t(k.listnac) | size_t(k.obrys) << 1 | size_t(k.podrobne) << 2 | size_t(k.vybrany) << 3);
        mix(k.pero);
        mix(std::hash<float>()(k.sirka));
        mix(size_t(k.styl));
        mix(std::hash<float>()(k.kryti));
        mix(k.srafa);
        mix(qHash(k.nazevSrafy));
        mix(k.barvaSrafy);
        return h;
    }
};

// A drawn symbol cut down to its painted pixels, with the offset of its top left corner from
// the device point of the plant's centre.
struct tObraz {
    // Null when the symbol painted no pixel at all.
    QImage obraz;
    int dx = 0, dy = 0;
};

// The smallest rectangle holding every pixel that is not fully transparent: blending the
// empty margin of each symbol again for every plant would cost as much as the symbol itself.
QRect Obsah(const QImage &o) {
    // Start values beyond the opposite edges let the first painted row set all four. An x2 still
    // at -1 means that nothing was painted.
    int x1 = o.width(), y1 = o.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < o.height(); ++y) {
        // Reading pixels as QRgb requires a 32-bit image, which Nakresli creates.
        const auto *r = reinterpret_cast<const QRgb *>(o.constScanLine(y));
        int a = 0;
        while (a < o.width() && qAlpha(r[a]) == 0) ++a;
        if (a == o.width()) continue;
        // Needs no lower bound: the row is known to hold a painted pixel at a.
        int b = o.width() - 1;
        while (qAlpha(r[b]) == 0) --b;
        x1 = std::min(x1, a);
        x2 = std::max(x2, b);
        y1 = std::min(y1, y);
        y2 = y;
    }
    return x2 < 0 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

struct tStav {
    bool povoleno = true;
    std::unordered_map<tKlic, tObraz, tHash> mapa;
};

tStav &Stav() {
    static tStav s;
    return s;
}

} // namespace

// Switching off keeps the stored images; only Vyprazdni or a full map drops them.
void Povolit(bool zapnout) { Stav().povoleno = zapnout; }
bool Povoleno() { return Stav().povoleno; }
void Vyprazdni() { Stav().mapa.clear(); }
size_t Pocet() { return Stav().mapa.size(); }

bool Nakresli(tPlatno *kde, tObjektHT *prvek, bool listnac, bool obrys, const tSrafovaniVPudoryseObj *srafovani,
              bool podrobne, double D, double x, double y) {
    tStav &st = Stav();
    if (!st.povoleno || !kde || kde->Tisk || !std::isfinite(D) || !std::isfinite(x) || !std::isfinite(y)) return false;
    auto *c = dynamic_cast<tHtwPainterCanvas *>(kde->UniCanvas);
    // A stored image can be stamped unscaled only onto an image target with equal scales and y
    // flipped: 40 and -40 add up to 0 and pass.
    if (!c || !c->RenderTarget() || !c->RenderTarget()->isActive() || !c->RenderTarget()->device() ||
        c->RenderTarget()->device()->devType() != QInternal::Image || std::abs(kde->fKX + kde->fKY) > 1e-12)
        return false;
    const int px = kde->TransMon(D);
    if (px < 2 || px > kMaxVelikostPx) return false;
    // Culled as the geometry is.
    if (kde->LimX1 > x + D || kde->LimX2 < x - D || kde->LimY1 > y + D || kde->LimY2 < y - D) return true;
    // When the hatch would not show, its key fields are zeroed below, so such plants share one
    // image whatever their hatch settings.
    const bool srafy = obrys && srafovani && srafovani->Typ != 0 && kde->PovoleneSrafovani >= 0;
    // The values follow the field order of tKlic. Two swapped flags would still compile.
    tKlic k{listnac, obrys, podrobne, prvek && prvek->Sel, px, c->XXPen.ColorBgra(), c->XXPen.Width(),
            int(c->XXPen.Style()), c->Opacity(), uint8_t(srafy ? srafovani->Typ : 0),
            srafy ? srafovani->NazevSrafy : QString(), srafy ? srafovani->BarvaBgra : 0,
            srafy ? srafovani->Meritko : 0, srafy ? srafovani->UhelSrafDeg : 0};
    auto it = st.mapa.find(k);
    if (it == st.mapa.end()) {
        // A full map is emptied as a whole. That invalidates iterators, and it is assigned again
        // by emplace below.
        if (st.mapa.size() >= kMaxPolozek) st.mapa.clear();
        // Room for the conifer's long spikes (1.21 of the radius) and the pen.
        const int s = int(std::ceil(px * 1.25 + 2 * c->XXPen.Width())) + 4;
        // For px = 40 and a pen of width 1 the side is 50 + 2 + 4 = 56.
        QImage obraz(s, s, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::transparent);
        {
            // The inner block ends the temporary context before the pixels are read.
            tPlatno tmp;
            tmp.PripravProPainter(&obraz, QRect(0, 0, s, s), true, true);
            tmp.fKX = kde->fKX;
            tmp.fKY = kde->fKY;
            // Puts the plan origin at pixel (s / 2, s / 2), where the symbol is drawn as a plant
            // at (0, 0).
            tmp.PosunX = tmp.PosunY = 0;
            tmp.PlusX = s / 2;
            tmp.PlusY = s / 2;
            // Limits this wide keep the symbol from being culled in the temporary context.
            tmp.LimX1 = tmp.LimY1 = -1e9;
            tmp.LimX2 = tmp.LimY2 = 1e9;
            tmp.BezierNLQ1 = kde->BezierNLQ1;
            tmp.PovoleneSrafovani = kde->PovoleneSrafovani;
            tmp.AktWideTab = kde->AktWideTab;
            tmp.Projekt = kde->Projekt;
            tUniCanvas &t = *tmp.UniCanvas;
            t.BeginDraw();
            t.VyhlazovaniNastavit(c->AntiAliasing());
            t.XXPen.SetColorBgra(c->XXPen.ColorBgra());
            t.XXPen.SetWidth(c->XXPen.Width());
            t.XXPen.SetStyle(c->XXPen.Style());
            t.SetOpacity(c->Opacity());
            if (listnac) Prvky1::NakresliListnac(&tmp, prvek, obrys, srafovani, podrobne, D, 0, 0);
            else Prvky1::NakresliJehlicnan(&tmp, prvek, obrys, srafovani, podrobne, D, 0, 0);
            t.EndDraw();
            tmp.UvolniUniCanvas();
        }
        const QRect r = Obsah(obraz);
        // The offset leads from the centre to the cut corner: with s = 56 and a first painted
        // column of 8, dx is 8 - 28 = -20. An empty result is stored too, so it is not drawn
        // again.
        tObraz o{r.isEmpty() ? QImage() : obraz.copy(r), r.x() - s / 2, r.y() - s / 2};
        it = st.mapa.emplace(std::move(k), std::move(o)).first;
    }
    const tObraz &o = it->second;
    if (o.obraz.isNull()) return true;
    double dx, dy;
    kde->TransMonXyDouble(x, y, dx, dy);
    // With a centre at 100.4 and dx = -20 the left edge lands on pixel 80. Whole pixels avoid
    // resampling and shift the symbol by at most half a pixel in each direction.
    c->RenderTarget()->drawImage(QPoint(int(std::round(dx)) + o.dx, int(std::round(dy)) + o.dy), o.obraz);
    return true;
}

} // namespace CacheSymbolu
