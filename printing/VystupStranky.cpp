// Page output of a print layout: how one page of paper shows its part of the sheet
// (offsets from margins and alignment, overlaps, clips), the order of the pages, and the
// drawing of a page: sheet frame, A4 folding marks, items, overlap marks.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

namespace {

constexpr int64_t kMm = Currency::Jednotka;

// a / 2 rounded to the nearest unit, ties to even.
int64_t Pul(int64_t a) {
    // The division cuts towards zero and r keeps the sign of a, so an odd q moves away from zero:
    // 5 gives 2, 7 gives 4 and -7 gives -4.
    int64_t q = a / 2;
    const int64_t r = a - 2 * q;
    if (r != 0 && (q & 1)) q += (r > 0 ? 1 : -1);
    return q;
}

int64_t Zaokrouhli(double x) { return int64_t(std::nearbyint(x)); }

double Mm(int64_t raw) { return double(raw) / double(kMm); }

// The offset from the paper edge to where the sheet's content begins on this page, for one
// direction (left offset across, top offset down).
int64_t Odsazeni(uint8_t zarovnani, bool azKeKrajum, bool prvni, int32_t pocet, int64_t str, int64_t presah,
                 int64_t rozmer, int64_t o1, int64_t o3, int64_t p1, int64_t p3, int64_t min1, int64_t min3) {
    // The pages laid in a row measure celkem. Each join costs the trailing margin p1, the overlap
    // and the next page's leading margin o3, so celkem - pouzito is the room left for alignment.
    const int64_t celkem = int64_t(pocet) * str;
    const int64_t pouzito = int64_t(pocet - 1) * (p1 + presah + o3) + rozmer;
    int64_t u = o3;
    switch (zarovnani) {
    case 1:
        if (azKeKrajum) {
            u = Pul(celkem - pouzito);
        } else if (prvni) {
            // Centres within the printable part: 297 mm of paper, a 200 mm sheet and unprintable
            // edges of 5 and 15 mm give (297 - 200 - 20) / 2 + 5 = 43.5 mm. The bound o1 is
            // applied last, so the leading margin wins when both margins cannot be kept.
            u = Pul(celkem - pouzito - min1 - min3) + min1;
            u = std::min(u, celkem - pouzito - p3);
            u = std::max(u, o1);
        }
        break;
    case 2:
        if (azKeKrajum) {
            u = celkem - pouzito;
        } else if (prvni) {
            // The larger of the margin and the unprintable edge stays free at the end: 210 mm of
            // paper, a 150 mm sheet, p3 of 10 and min3 of 5 put the start at 50 mm.
            u = std::max(celkem - pouzito - std::max(min3, p3), o1);
        }
        break;
    default:
        if (azKeKrajum)
            u = 0;
        else if (prvni)
            u = std::max(min1, o1);
        break;
    }
    return u;
}

// Restores the device origin of a context however the render ends.
struct tObnovPosun {
    tPlatno &p;
    int x, y;
    explicit tObnovPosun(tPlatno &platno) : p(platno), x(platno.PlusX), y(platno.PlusY) {}
    ~tObnovPosun() {
        p.PlusX = x;
        p.PlusY = y;
    }
};

// A selection belongs to the screen. While a page is drawn for paper, a preview, a PDF or a
// picture, every selected element of the project and of the layout draws as unselected (no
// handles, no selection outline), whichever window selected it; the selection comes back
// however the drawing ends.
class tVyberSkrytyProStranku {
public:
    tVyberSkrytyProStranku(const tProjekt *pr, const tPrvky &prvkyRozvrzeni) {
        if (pr) Skryj(pr->Vyber);
        Skryj(prvkyRozvrzeni);
    }
    ~tVyberSkrytyProStranku() {
        for (const auto &[prvek, sel] : fSkryte) prvek->Sel = sel;
    }
    tVyberSkrytyProStranku(const tVyberSkrytyProStranku &) = delete;
    tVyberSkrytyProStranku &operator=(const tVyberSkrytyProStranku &) = delete;

private:
    void Skryj(const tPrvky &prvky) {
        for (int i = 0; i < prvky.Count(); ++i)
            if (tObjektHT *p = prvky.GetItem(i); p && p->Sel) {
                // An element found in both lists is saved once: the second pass sees Sel already 0
                // and skips it, so the true value is the one restored.
                fSkryte.emplace_back(p, p->Sel);
                p->Sel = 0;
            }
    }
    std::vector<std::pair<tObjektHT *, uint8_t>> fSkryte;
};

}  // namespace

// Sets the canvas for one page and works out how much of the sheet it shows. AktPoziceX and
// AktPoziceY must already hold the sheet point where the page begins, measured from the sheet's
// centre with y upwards; ProjdiStranky keeps them.
void tRozvrzeniTisku::NastavPlatnoProStranku(tPlatno &platno, const tInfoOStrance &s, tProjekt *pr, int32_t radek,
                                             int32_t sloupec, tPodkladyKVystupu &podklady) const {
    platno.Tisk = true;
    platno.AktRT = this;
    platno.Projekt = pr;
    platno.Meritko = 1;
    platno.dpiX = s.DpiX;
    platno.dpiY = s.DpiY;
    platno.fKX = s.DpiX / 25.4;
    // Layout y grows upwards and device y downwards, hence the minus sign.
    platno.fKY = -s.DpiY / 25.4;
    platno.fKoef = platno.fKX;
    // Side of a device pixel in millimetres. At 254 dpi it is 0.1 mm, and the squares of one and
    // of three pixels below become 0.01 and 0.09.
    const double px = platno.fKX > 0 ? 1.0 / platno.fKX : 0;
    platno.BezierNLQ1 = px * px;
    platno.BezierNLQ0 = 9 * px * px;
    const int64_t posX = podklady.AktPoziceX.Raw(), posY = podklady.AktPoziceY.Raw();
    platno.PosunX = Mm(posX);
    platno.PosunY = Mm(posY);
    platno.LimX1 = Mm(posX);
    platno.LimX2 = Mm(posX + s.StrSirkaMm.Raw());
    platno.LimY1 = Mm(posY - s.PotisknutelnaVyskaMm.Raw());
    platno.LimY2 = Mm(posY);

    const bool prvniSloupec = sloupec == 0, posledniSloupec = sloupec == s.PocetX - 1;
    const bool prvniRadek = radek == 0, posledniRadek = radek == s.PocetY - 1;
    const int64_t L1 = s.PouzitOkrajL1Mm.Raw(), L3 = s.PouzitOkrajL3Mm.Raw();
    const int64_t P1 = s.PouzitOkrajP1Mm.Raw(), P3 = s.PouzitOkrajP3Mm.Raw();
    const int64_t H1 = s.PouzitOkrajH1Mm.Raw(), H3 = s.PouzitOkrajH3Mm.Raw();
    const int64_t D1 = s.PouzitOkrajD1Mm.Raw(), D3 = s.PouzitOkrajD3Mm.Raw();
    const int64_t sirka = Sirka.Raw(), vyska = Vyska.Raw();

    const bool minOkraje = !s.PresneOkraje;
    const int64_t U = Odsazeni(ZarovnaniX, AzKeKrajum, prvniSloupec, s.PocetX, s.StrSirkaMm.Raw(), PresahX.Raw(),
                               sirka, L1, L3, P1, P3, minOkraje ? MinLevy.Raw() : 0, minOkraje ? MinPravy.Raw() : 0);
    const int64_t V = Odsazeni(ZarovnaniY, AzKeKrajum, prvniRadek, s.PocetY, s.StrVyskaMm.Raw(), PresahY.Raw(),
                               vyska, H1, H3, D1, D3, minOkraje ? MinHorni.Raw() : 0, minOkraje ? MinDolni.Raw() : 0);

    // Across.
    const int64_t vlevo = prvniSloupec ? 0 : Pul(PresahX.Raw());
    const int64_t vpravo = posledniSloupec ? 0 : Pul(PresahX.Raw());
    // Room from the content start U to the end of the printable area, less the overlap. With a
    // left edge of 5, a printable width of 200, U of 10 and an overlap of 10 mm it is 5 + 200 - 10
    // - 10 = 185 mm. The next page starts 185 mm further on, and the 10 mm after that point appear
    // on both pages.
    const int64_t sirkaStr = s.OkrajLevyMm.Raw() + s.PotisknutelnaSirkaMm.Raw() - U - 2 * vpravo;
    podklady.VytistenoXMm = Currency::ZRaw(std::min(sirkaStr, Pul(sirka) - posX));
    podklady.StredPresahuX1 = Currency::ZRaw(posX + vlevo);
    // In that example X2 lies 185 + 5 = 190 mm from this page's start, which is also X1 of the
    // next page, so the marks of the two pages meet.
    podklady.StredPresahuX2 = Currency::ZRaw(std::min(Pul(sirka), posX + podklady.VytistenoXMm.Raw() + vpravo));
    // Down.
    const int64_t nahore = prvniRadek ? 0 : Pul(PresahY.Raw());
    const int64_t dole = posledniRadek ? 0 : Pul(PresahY.Raw());
    const int64_t vyskaStr = s.PotisknutelnaVyskaMm.Raw() + s.OkrajHorniMm.Raw() - V - 2 * dole;
    podklady.VytistenoYMm = Currency::ZRaw(std::min(vyskaStr, posY + Pul(vyska)));
    podklady.StredPresahuY1 = Currency::ZRaw(posY - nahore);
    podklady.StredPresahuY2 = Currency::ZRaw(std::max(-Pul(vyska), posY - podklady.VytistenoYMm.Raw() - dole));
    podklady.AktStrankaX = sloupec;
    podklady.AktStrankaY = radek;

    // An inch is 254000 raw units. At 300 dpi an offset of 10 mm, 100000 units, becomes 118
    // pixels.
    platno.PlusX = int(Zaokrouhli(double(U) / 254000.0 * s.DpiX));
    platno.PlusY = int(Zaokrouhli(double(V) / 254000.0 * s.DpiY));
    platno.NastavBarvyBgra(0xFFFFFFFFu);
    platno.RastrKrat = 1;

    // The clip in layout millimetres: inside the sheet and inside the margins used here.
    const double s2 = Mm(sirka) / 2, v2 = Mm(vyska) / 2;
    double lx, ly, rx, ry;
    // The conversions here and below work on this canvas, so its scale, position and origin are
    // set first. Outer sides of the sheet take the outer margins, joins take the margins used
    // between pages.
    platno.TransPrjXyDouble(s.DpiX * Mm(prvniSloupec ? L1 : L3) / 25.4, s.DpiY * Mm(prvniRadek ? H1 : H3) / 25.4, lx,
                            ly);
    platno.TransPrjXyDouble(s.DpiX * (s.StrSirkaMmPresne.Double() - Mm(posledniSloupec ? P3 : P1)) / 25.4,
                            s.DpiY * (s.StrVyskaMmPresne.Double() - Mm(posledniRadek ? D3 : D1)) / 25.4, rx, ry);
    platno.TiskClipRectMm.Left = std::max(-s2, lx);
    platno.TiskClipRectMm.Top = std::min(v2, ly);
    platno.TiskClipRectMm.Right = std::min(s2, rx);
    platno.TiskClipRectMm.Bottom = std::max(-v2, ry);
    // The same in device pixels.
    int sx1, sy1, sx2, sy2;
    platno.TransMonXy(-s2, v2, sx1, sy1);
    platno.TransMonXy(s2, -v2, sx2, sy2);
    platno.TiskClipRect = QRect(QPoint(std::max(s.xOffsetPx, sx1), std::max(s.yOffsetPx, sy1)),
                                QPoint(std::min(sx2, s.xOffsetPx + s.PotisknutelnaSirkaPx) + 2,
                                       std::min(sy2, s.yOffsetPx + s.PotisknutelnaVyskaPx) + 2));
}

// Goes through the pages row by row from the sheet's top left corner. The visitor is called with
// the canvas and podklady set for its page; when it returns false the whole walk ends at once.
void tRozvrzeniTisku::ProjdiStranky(tPlatno &platno, const tInfoOStrance &s, tProjekt *pr,
                                    tPodkladyKVystupu &podklady,
                                    const std::function<bool(int32_t, int32_t, int32_t)> &navstevnik) const {
    podklady.AktPoziceY = Currency::ZRaw(Pul(Vyska.Raw()));
    for (int32_t radek = 0; radek < s.PocetY; ++radek) {
        podklady.AktPoziceX = Currency::ZRaw(-Pul(Sirka.Raw()));
        for (int32_t sloupec = 0; sloupec < s.PocetX; ++sloupec) {
            NastavPlatnoProStranku(platno, s, pr, radek, sloupec, podklady);
            podklady.AktStranka = s.CisloStranky(radek, sloupec);
            if (!navstevnik(podklady.AktStranka, radek, sloupec)) return;
            // The position moves on after the visitor, which still sees the start of its own page.
            podklady.AktPoziceX += podklady.VytistenoXMm;
        }
        // The printed height depends on the row and not on the column, so the value left by the
        // last column holds for the whole row.
        podklady.AktPoziceY -= podklady.VytistenoYMm;
    }
}

// The painter has to outlive its use by the canvas, so the caller releases the canvas before the
// painter ends.
void tRozvrzeniTisku::PripravPlatnoProCil(tPlatno &platno, QPainter *painter) const {
    platno.NastavUniCanvas(std::make_unique<tHtwPainterCanvas>(painter, &platno));
    platno.SpocitejTloustkyCar(true, 0);
}

void tRozvrzeniTisku::KresliRamecek(tPlatno &platno) const {
    tUniCanvas *c = platno.UniCanvas;
    c->XXPen.SetColorBgra(RamecekBarvaBgra);
    c->XXPen.SetStyle(psSolid);
    platno.UseWide(2);
    c->Brush.SetStyle(bsClear);
    const double x = Sirka.Double() / 2, y = Vyska.Double() / 2;
    const tBod body[5] = {{-x, y}, {x, y}, {x, -y}, {-x, -y}, {-x, y}};
    c->PolyLine(body, 5);
}

void tRozvrzeniTisku::KresliHraniceA4(tPlatno &platno) const {
    tUniCanvas *c = platno.UniCanvas;
    c->XXPen.SetColorBgra(HraniceA4BarvaBgra);
    c->XXPen.SetStyle(psSolid);
    platno.UseWide(2);
    const int64_t s2 = Pul(Sirka.Raw()), v2 = Pul(Vyska.Raw());
    const int64_t krok5 = 5 * kMm;
    // A huge sheet has millions of division lines: only those that can fall on this page
    // (its visible limits and a stroke's reach) are drawn.
    const int64_t limX1 = Zaokrouhli((platno.LimX1 - 10) * kMm), limX2 = Zaokrouhli((platno.LimX2 + 10) * kMm);
    const int64_t limY1 = Zaokrouhli((platno.LimY1 - 10) * kMm), limY2 = Zaokrouhli((platno.LimY2 + 10) * kMm);
    const double sx = Mm(Sirka.Raw()) / 2, vy = Mm(Vyska.Raw()) / 2;

    const int64_t krokX = 210 * kMm;
    // Lines are counted from the right edge leftwards, and k skips those beyond limX2. It is
    // rounded down, so no line within the limits is lost: with s2 = 500 and limX2 = 0 mm, k is 2
    // and the walk starts at 80 mm.
    int64_t k = limX2 < s2 ? (s2 - limX2) / krokX : 0;
    for (int64_t x = s2 - k * krokX; x >= -s2 && x >= limX1; x -= krokX) {
        const bool prvni = x == s2;
        const double xm = Mm(x), od = Mm(x - krok5), po = prvni ? xm : Mm(x + krok5);
        for (double hrana : {-vy, vy}) {
            const double dovnitr = hrana < 0 ? 5 : -5;
            c->Line(xm, hrana, xm, hrana + dovnitr);
            c->Line(od, hrana, po, hrana);
        }
    }
    const int64_t krokY = 297 * kMm;
    // Here the count starts at the bottom edge: a sheet 1189 mm high with limY1 = 0 gives k = 2
    // and a first line at -594.5 + 594 = -0.5 mm.
    k = limY1 > -v2 ? (limY1 + v2) / krokY : 0;
    for (int64_t y = -v2 + k * krokY; y <= v2 && y <= limY2; y += krokY) {
        const bool prvni = y == -v2;
        const double ym = Mm(y), od = Mm(y + krok5), po = prvni ? ym : Mm(y - krok5);
        for (double hrana : {sx, -sx}) {
            const double dovnitr = hrana > 0 ? -5 : 5;
            c->Line(hrana, ym, hrana + dovnitr, ym);
            c->Line(hrana, od, hrana, po);
        }
    }
}

namespace {
void Znacka(tUniCanvas *c, double x, double y, bool vlevo, bool vpravo, bool nahoru, bool dolu) {
    constexpr double rameno = 3;
    if (vlevo) c->Line(x, y, x - rameno, y);
    if (vpravo) c->Line(x, y, x + rameno, y);
    if (nahoru) c->Line(x, y, x, y + rameno);
    if (dolu) c->Line(x, y, x, y - rameno);
}
}  // namespace

void tRozvrzeniTisku::KresliZnackyPresahu(tPlatno &platno, const tInfoOStrance &s,
                                          const tPodkladyKVystupu &podklady) const {
    if (!PresahZnacky) return;
    tUniCanvas *c = platno.UniCanvas;
    c->XXPen.SetColorBgra(PresahZnackyBarvaBgra);
    c->XXPen.SetStyle(psSolid);
    platno.UseWide(2);
    const bool prvniS = podklady.AktStrankaX == 0, posledniS = podklady.AktStrankaX >= s.PocetX - 1;
    const bool prvniR = podklady.AktStrankaY == 0, posledniR = podklady.AktStrankaY >= s.PocetY - 1;
    const double x1 = podklady.StredPresahuX1.Double(), x2 = podklady.StredPresahuX2.Double();
    const double y1 = podklady.StredPresahuY1.Double(), y2 = podklady.StredPresahuY2.Double();
    // Arms into the page are drawn at all four marks, an outward arm just where a neighbouring
    // page follows. The first of two pages side by side gets arms left, right and down at its top
    // right mark.
    Znacka(c, x1, y1, !prvniS, true, !prvniR, true);
    Znacka(c, x2, y1, true, !posledniS, !prvniR, true);
    Znacka(c, x1, y2, !prvniS, true, true, !posledniR);
    Znacka(c, x2, y2, true, !posledniS, true, !posledniR);
}

void tRozvrzeniTisku::KresliPrvky(tPlatno &platno, const tPodkladyKVystupu &podklady) const {
    // List order is painting order, so later elements cover earlier ones.
    for (int i = 0; i < Prvky.Count(); ++i) {
        tObjektHT *p = Prvky[i];
        if (p->JeViditelny(platno.Projekt, podklady.AktualniViditelnostVrstev))
            p->Zobraz(&platno, p->GetX(), p->GetY(), 0);
    }
}

void tRozvrzeniTisku::KresliStranku(tPlatno &platno, const tInfoOStrance &s, const tPodkladyKVystupu &podklady,
                                    bool povolitZnackyProSkladani) const {
    tUniCanvas *c = platno.UniCanvas;
    if (!c || Sirka.Raw() <= 0 || Vyska.Raw() <= 0) return;
    // The frame and folding marks lie on the sheet's edge, so they are drawn before the clip,
    // which would cut off the part of their strokes outside the sheet.
    if (TisknoutRamecek) KresliRamecek(platno);
    if (TisknoutHraniceA4) KresliHraniceA4(platno);
    const tVyberSkrytyProStranku bezVyberu(platno.Projekt, Prvky);
    platno.AplikujTiskClipRectMm();
    try {
        KresliPrvky(platno, podklady);
    } catch (...) {
        // The clip is removed on the error path too, or it would stay on the caller's canvas.
        c->ClipReset();
        throw;
    }
    c->ClipReset();
    if (povolitZnackyProSkladani) KresliZnackyPresahu(platno, s, podklady);
}

// Draws the page as a grid of tiles and hands them to prevzeti one by one. The canvas must already
// be set for the page, which is drawn anew for each tile with a shifted origin. False means that
// prevzeti stopped the work; a page without size counts as done.
bool tRozvrzeniTisku::ProvedPainterVystupStranky(
    tPlatno &platno, const tInfoOStrance &s, const tPodkladyKVystupu &podklady, bool povolitZnackyProSkladani,
    bool bilePozadi, const std::function<bool(const QImage &, const QRect &)> &prevzeti) const {
    tObnovPosun obnova(platno);
    if (podklady.CelkovaSirkaPx <= 0 || podklady.CelkovaVyskaPx <= 0) return true;
    // At 4 bytes a pixel a tile of 8192 by 8192 takes 256 MiB, so this bounds the memory of one
    // picture however large the page is.
    const int strana = podklady.MaxVelikostDilku < 1 ? 8192 : podklady.MaxVelikostDilku;
    const int plusX = platno.PlusX, plusY = platno.PlusY;
    // Rounds up: 10000 pixels make two tiles, 8192 and 1808 wide, while exactly 8192 make one.
    const int pocetX = (podklady.CelkovaSirkaPx - 1) / strana + 1;
    const int pocetY = (podklady.CelkovaVyskaPx - 1) / strana + 1;
    for (int r = 0; r < pocetY; ++r) {
        for (int sl = 0; sl < pocetX; ++sl) {
            const int vlevo = sl * strana, nahore = r * strana;
            const int w = std::min(strana, podklady.CelkovaSirkaPx - vlevo);
            const int h = std::min(strana, podklady.CelkovaVyskaPx - nahore);
            QImage dilek(w, h, QImage::Format_ARGB32_Premultiplied);
            dilek.setDotsPerMeterX(int(std::lround(s.DpiX / 0.0254)));
            dilek.setDotsPerMeterY(int(std::lround(s.DpiY / 0.0254)));
            dilek.fill(bilePozadi ? Qt::white : Qt::transparent);
            // The shift starts from the saved origin, since PlusX still holds the value of the
            // previous tile.
            platno.PlusX = plusX - vlevo;
            platno.PlusY = plusY - nahore;
            {
                QPainter painter(&dilek);
                PripravPlatnoProCil(platno, &painter);
                platno.UniCanvas->BeginDraw();
                try {
                    KresliStranku(platno, s, podklady, povolitZnackyProSkladani);
                } catch (...) {
                    // The canvas draws through the painter of this block, so it is released before
                    // the painter is destroyed. The block in turn ends the painter before the
                    // picture is handed over.
                    platno.UniCanvas->EndDraw();
                    platno.UvolniUniCanvas();
                    throw;
                }
                platno.UniCanvas->EndDraw();
                platno.UvolniUniCanvas();
            }
            if (!prevzeti(dilek, QRect(vlevo, nahore, w, h))) return false;
        }
    }
    return true;
}
