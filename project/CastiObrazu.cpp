/*
 * Draws a plan, terrain or print layout view as an ordered list of parts, from the background up
 * to the foreground. The Prekresli functions all end in PrekresliVCastech, which picks the list of
 * parts, reuses or extends the cached picture of the lower ones and sends each remaining part to
 * VykresliCast. That function prepares the culling box and context and passes the part to the
 * grid, the elements, the guide lines or an attached drawing. Terrain and dragging are drawn by
 * hooks registered from outside, kept in static variables together with the print progress hook. A
 * long redraw can stop early, and the shared Prerusil flag then carries that up through all the
 * levels.
 */
#include "project/CastiObrazu.h"

#include <QObject>
#include <algorithm>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "project/ObjektHT.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VodiciCary.h"

namespace {

// The static lives inside the function so that it exists at the first call, even if a hook is
// registered while other static objects are still being built.
tKresleniCasti &HakTerenu() {
    static tKresleniCasti f;
    return f;
}
tKresleniCasti &HakTazeni() {
    static tKresleniCasti f;
    return f;
}
CastiObrazu::tPostupTisku &HakPostupuTisku() {
    static CastiObrazu::tPostupTisku f;
    return f;
}
// Elements between two reports of a print's progress: a few milliseconds of drawing.
constexpr int kKrokPostupuTisku = 256;

// The cast is not checked: whoever fills MatOkno has to store a tOkno there.
const tOkno *OknoKontextu(const tPlatno *Kde) { return Kde ? static_cast<const tOkno *>(Kde->MatOkno) : nullptr; }

// Null when the form is no QObject; VykresliCast then draws without asking for input, so the
// drawing cannot be interrupted.
QObject *ObjektVstupu(const tOkno *okno) {
    return okno && okno->Okno ? dynamic_cast<QObject *>(okno->Okno) : nullptr;
}

// Restores what a part changes in the context, also when an element's drawing throws.
class tObnovaKontextu {
public:
    explicit tObnovaKontextu(tPlatno *Kde) : fKde(Kde) {}
    ~tObnovaKontextu() {
        // The pen goes back to solid, not to the style it had before: the parts count on starting
        // with a solid pen.
        if (fKde && fKde->UniCanvas) fKde->UniCanvas->XXPen.SetStyle(psSolid);
    }

private:
    tPlatno *fKde;
};

// The loop test of a long list: every (mask + 1)-th item asks for pending input.
class tKontrolaVstupu {
public:
    tKontrolaVstupu(int pocet, QObject *okno, bool smi, bool &prerusil)
        : fMaska(Grafika::ZjistiMaskuKontrolyVstupu(pocet)), fOkno(okno), fSmi(smi && okno), fPrerusil(prerusil) {}
    // True when the loop must stop before item i.
    bool Zastavit(int i) {
        // With a mask of 63 the question is asked at items 64, 128 and so on. Item 0 never asks,
        // so a redraw makes some progress even when input keeps coming.
        if (!fSmi || (i & fMaska) != 0 || i == 0) return false;
        return Grafika::InputPending(fOkno, fPrerusil);
    }

private:
    int fMaska;
    QObject *fOkno;
    bool fSmi;
    bool &fPrerusil;
};

// Paints the surroundings of the sheet, its outline and the A4 borders. The sheet is centred on
// the origin, so a width of 420 mm runs from -210 to 210. A layout object without the
// IRozvrzeniKresleni interface draws nothing.
void KresliListRozvrzeni(tPlatno *Kde) {
    const auto *rt = static_cast<const tObjektHT *>(Kde->AktRT);
    const auto *list = dynamic_cast<const IRozvrzeniKresleni *>(rt);
    if (!list) return;
    tUniCanvas &c = *Kde->UniCanvas;
    const double w2 = list->DejSirkuMm() / 2, h2 = list->DejVyskuMm() / 2;
    const TColor pozadi = Kde->Pozadi;
    const TColor okoli = tGradient::PrechodBarev(Barva::KontrastniBarva(pozadi), pozadi, 0.25);
    const TBrushStyle puvodniStetec = c.Brush.Style();
    const TColor puvodniBarva = c.Brush.Color();
    c.Brush.SetStyle(bsSolid);
    c.Brush.SetColor(okoli);
    c.XXPen.SetColor(okoli);
    Kde->UseAbsWide(1);
    // Strips only where the visible area reaches beyond the sheet.
    if (Kde->LimX1 < -w2) c.FillRectangle(Kde->LimX1, Kde->LimY1, -w2, Kde->LimY2);
    if (Kde->LimX2 > w2) c.FillRectangle(w2, Kde->LimY1, Kde->LimX2, Kde->LimY2);
    // The side strips already take the full visible height, so the other two are cut to the
    // sheet's width and nothing is filled twice. When the view lies wholly beside the sheet, xa is
    // not below xb and the side strip has covered it all.
    const double xa = std::max(Kde->LimX1, -w2), xb = std::min(Kde->LimX2, w2);
    if (Kde->LimY2 > h2 && xa < xb) c.FillRectangle(xa, h2, xb, Kde->LimY2);
    if (Kde->LimY1 < -h2 && xa < xb) c.FillRectangle(xa, Kde->LimY1, xb, -h2);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetColor(CastiObrazu::BarvaProPozadi(0xFF808080u, pozadi));
    Kde->UseAbsWide(1);
    c.Rectangle(-w2, -h2, w2, h2);
    if (list->ZobrazitHraniceA4()) {
        c.XXPen.SetColor(CastiObrazu::BarvaProPozadi(Barva::PaletaBgra[1], pozadi));
        c.XXPen.SetStyle(psDash);
        // Borders are counted from the right edge and from the -h2 edge. A sheet 420 mm wide gets
        // one upright line, at x = 0; the strict comparison leaves out d = 420, which would fall
        // on the outline.
        for (double d = 210; d < 2 * w2; d += 210) c.Line(w2 - d, -h2, w2 - d, h2);
        for (double d = 297; d < 2 * h2; d += 297) c.Line(-w2, -h2 + d, w2, -h2 + d);
        c.XXPen.SetStyle(psSolid);
    }
    c.Brush.SetStyle(puvodniStetec);
    c.Brush.SetColor(puvodniBarva);
}

// A window with its own list, as a terrain window may have, shows that list instead of the
// project's.
tPrvky *SeznamPrvku(tProjekt &projekt, const tPlatno *Kde) {
    if (const tOkno *o = OknoKontextu(Kde); o && o->Prvky) return o->Prvky;
    return &projekt.VsechnyPrvky;
}

// Walks the list once for the selected or once for the unselected elements; VykresliCast calls it
// for each of the two parts. List order is drawing order, so later elements cover earlier ones. On
// pending input it returns at once and leaves Prerusil set by the input test.
void KresliPrvky(tProjekt &projekt, tKontextCasti &k, bool vybrane) {
    tPrvky *prvky = SeznamPrvku(projekt, k.Kde);
    const int n = prvky->Count();
    tKontrolaVstupu kontrola(n, k.Okno, k.SmiPrerusit, *k.Prerusil);
    tBoundingBox orez;
    orez.x1 = float(k.OrezX1);
    orez.y1 = float(k.OrezY1);
    orez.x2 = float(k.OrezX2);
    orez.y2 = float(k.OrezY2);
    // Elements lie scattered over the heap, and most of them are only tested and passed over:
    // the walk waits on memory, not on the tests. Asking for an element a few steps ahead
    // lets its header (selection, layer, box) arrive while the ones before it are tested.
    constexpr int kNapred = 8;
    // Progress is reported for printing only: before elements 256, 512 and so on, and once more
    // with n of n after the loop. An interrupted walk skips that last report.
    const CastiObrazu::tPostupTisku *postup = k.Kde->Tisk && HakPostupuTisku() ? &HakPostupuTisku() : nullptr;
    for (int i = 0; i < n; ++i) {
        if (kontrola.Zastavit(i)) return;
        if (postup && i > 0 && i % kKrokPostupuTisku == 0) (*postup)(i, n);
        // The test keeps the look-ahead inside the list. The fields are fetched one by one because
        // they may lie in different cache lines of the element.
        if (i + kNapred < n)
            if (const tObjektHT *dalsi = prvky->GetItem(i + kNapred)) {
                __builtin_prefetch(dalsi);
                __builtin_prefetch(&dalsi->Sel);
                __builtin_prefetch(&dalsi->BBox2D);
                __builtin_prefetch(&dalsi->BBox2DState);
            }
        tObjektHT *p = prvky->GetItem(i);
        if (!p || (p->Sel != 0) != vybrane) continue;
        if (!p->JeViditelny(&projekt, k.ViditelnostVrstev)) continue;
        // Only unselected elements are culled by their box; selected ones are drawn wherever they
        // lie. A missing box is worked out here on first need, and an element whose box is still
        // not ready afterwards is drawn without the test.
        if (!vybrane) {
            if (p->BBox2DState == bbsNull) p->PripravBBox2D();
            if (p->BBox2DState == bbsReady && !p->BBox2D.HasIntersection(orez)) continue;
        }
        p->Zobraz(k.Kde, p->GetX(), p->GetY(), 0);
    }
    if (postup) (*postup)(n, n);
}

// Puts the two values in ascending order. Pixel and plan axes may run in opposite directions, so
// converted corners can come out swapped, and a culling box with x1 > x2 or y1 > y2 would not
// work.
void ZkontrolujPosledniSmer(double &a, double &b) {
    if (a > b) std::swap(a, b);
}

} // namespace

namespace CastiObrazu {

// Returns the hook that was set before, so that the caller can put it back or call it from its
// own. An empty function switches the hook off.
tKresleniCasti RegistrujKresleniTerenu(tKresleniCasti f) {
    auto s = std::move(HakTerenu());
    HakTerenu() = std::move(f);
    return s;
}

// Swaps like the other hooks. KresliPrvky takes the address of the stored function for a whole
// walk, so it must not be replaced from within a report.
tPostupTisku NastavPostupTisku(tPostupTisku f) {
    auto s = std::move(HakPostupuTisku());
    HakPostupuTisku() = std::move(f);
    return s;
}

tKresleniCasti RegistrujKresleniTazeni(tKresleniCasti f) {
    auto s = std::move(HakTazeni());
    HakTazeni() = std::move(f);
    return s;
}

// Keeps lines visible on any background: on black, a black line turns white and a white one black.
// The colours are compared after the conversion to TColor, so opacity plays no part.
TColor BarvaProPozadi(TAlphaColor bgra, TColor pozadi) {
    const TColor c = Barva::BgraNaColor(bgra);
    if (c == 0xFFFFFF) return pozadi;
    if (c == pozadi) return 0xFFFFFF;
    return c;
}

void VyvolejPrekresleniVsech(const tProjekt &projekt, tCastiObrazu aPrekreslitOdCasti) {
    const tOkna okna = projekt.Okna();
    for (IFormularOkna *o : okna)
        if (o) o->VyvolejPrekresleni(aPrekreslitOdCasti);
}

void KresliVodiciCary(tPlatno *Kde, const tVodiciCary *aVodiciCary) {
    if (!aVodiciCary || aVodiciCary->Count() == 0) return;
    aVodiciCary->Kresli(Kde);
}

void KresliWmsPodklady(tProjekt &projekt, tPlatno *Kde, const QRect &Rect, bool SmiPrerusit, bool &Prerusil) {
    // The tile routine of this program draws nothing: web map tiles are not shown in the plan.
    (void)projekt;
    (void)Kde;
    (void)Rect;
    (void)SmiPrerusit;
    (void)Prerusil;
}

// Turns the visible rectangle into a quadrilateral in the grid's own frame, where grid lines are
// parallel to the axes, finds the lines or dots inside it, and turns the results back to the plan.
// This way a rotated grid needs no special case. Whenever the grid would be too dense, the step
// grows tenfold, so the lines that remain belong to the set grid.
void KresliRastr(const tProjekt &projekt, tPlatno *Kde, const QRect &Rect, double MeritkoRastru) {
    if (!Kde || !Kde->UniCanvas) return;
    const tRastrObj &r = projekt.Rastr;
    double krok = std::fabs(r.Velikost) * Kde->RastrKrat;
    // Written as !(krok > 0) so that a step that is no number ends here too; the loops below
    // divide by the step.
    if (!(krok > 0) || !std::isfinite(krok) || r.Zobr == 0 || !(MeritkoRastru > 0)) return;
    tUniCanvas &c = *Kde->UniCanvas;

    tMatice4F r2p, p2r;
    r.PripravMatice(r2p, p2r);
    // The visible quadrilateral in the grid frame.
    tBod q[4];
    // QRect::right() and bottom() name the last pixel inside, so one is added to reach the outer
    // edge: a width of 800 from 0 has right() = 799.
    const double px[4] = {double(Rect.left()), double(Rect.right() + 1), double(Rect.right() + 1), double(Rect.left())};
    const double py[4] = {double(Rect.top()), double(Rect.top()), double(Rect.bottom() + 1), double(Rect.bottom() + 1)};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        Kde->TransPrjXyDouble(px[i], py[i], x, y);
        p2r.Preved(x, y, q[i].xx, q[i].yy);
    }

    const bool tisk = Kde->Tisk || Kde->AktRT;
    const TColor pozadi = Kde->Pozadi;
    const TColor barva1 = BarvaProPozadi(tisk ? r.TiskBarvaBgra : r.BarvaBgra, pozadi);
    const TColor barva2 = BarvaProPozadi(tisk ? r.TiskBarva2Bgra : r.Barva2Bgra, pozadi);
    // The index counts steps from the grid's origin and may be negative; -10 is emphasised like
    // 10. After the step has grown tenfold the index counts the coarser lines, so every fifth or
    // tenth of those stands out.
    const auto zvyraznena = [&](int64_t j) {
        return (r.Odlisit == 1 && j % 5 == 0) || (r.Odlisit == 2 && j % 10 == 0);
    };

    // Brings the grid's own opacity into the canvas and returns the former one, which has to be
    // set back on both ways out.
    const float puvodniKryti = c.OpacityMultiply(r.Kryti);
    const TBrushStyle puvodniStetec = c.Brush.Style();
    const bool puvodniZakonceni = c.XXPen.DashCapsRounded();
    try {
        c.Brush.SetStyle(bsClear);
        const bool tecky = r.Zobr == 1;
        double polomer1 = 0, polomer2 = 0, sirka1 = 1, sirka2 = 1;
        if (tecky) {
            polomer1 = MeritkoRastru * r.TiskPrumerTecek / 1e6 / 2;
            polomer2 = MeritkoRastru * r.TiskPrumerTecek2 / 1e6 / 2;
            // Printed dots have a real size and may take at most 0.3 of the step. Dots 0.05 across
            // with a step of 0.1 exceed 0.03, so the step becomes 1. Screen dots have a size in
            // pixels and skip this.
            if (tisk)
                while (2 * std::max(polomer1, polomer2) > 0.3 * krok) krok *= 10;
            c.XXPen.SetStyle(psSolid);
            Kde->UseAbsWide(1);
        } else {
            if (tisk) {
                sirka1 = std::max(1.0, Kde->TransMonXDouble(MeritkoRastru * r.TiskTloustkaCaryMikron / 1e6));
                sirka2 = std::max(1.0, Kde->TransMonXDouble(MeritkoRastru * r.TiskTloustkaCary2Mikron / 1e6));
            }
            while (Kde->TransPrjDouble(std::max(sirka1, sirka2)) > 0.3 * krok) krok *= 10;
            c.XXPen.SetStyle(r.Zobr == 2 ? psDash : psSolid);
            c.XXPen.SetDashCapsRounded(false);
        }

        // The edges of the quadrilateral for a sweep along coordinate osa (0: lines of
        // constant grid x, 1: of constant grid y); edges parallel to the lines are skipped.
        struct tHrana {
            tBod a, b;  // ordered by the sweep coordinate
        };
        const auto hrany = [&](int osa, std::vector<tHrana> &h, double &mn, double &mx) {
            h.clear();
            mn = 1e300;
            mx = -1e300;
            // Each corner is the start of exactly one edge, so looking at sa alone, before the
            // swap, covers the range of all four.
            for (int i = 0; i < 4; ++i) {
                tBod a = q[i], b = q[(i + 1) % 4];
                const double sa = osa == 0 ? a.xx : a.yy, sb = osa == 0 ? b.xx : b.yy;
                mn = std::min(mn, sa);
                mx = std::max(mx, sa);
                // Such an edge would make usek divide by zero. Nothing is lost, as its two ends
                // belong to the neighbouring edges as well.
                if (sa == sb) continue;
                if (sa > sb) std::swap(a, b);
                h.push_back({a, b});
            }
        };
        // The visible stretch of the line at sweep coordinate s; false when none.
        const auto usek = [](int osa, const std::vector<tHrana> &h, double s, double &lo, double &hi) {
            // Starts with an empty stretch (lo above hi) and widens it by each edge crossed. The
            // quadrilateral is convex, so its crossings bound one unbroken stretch. For an edge
            // from (0, 0) to (10, 20) and s = 5 along x, t is 0.5 and v is 10. A line through a
            // corner meets two edges at the same value, which does no harm.
            lo = 1e300;
            hi = -1e300;
            for (const tHrana &e : h) {
                const double sa = osa == 0 ? e.a.xx : e.a.yy, sb = osa == 0 ? e.b.xx : e.b.yy;
                if (s < sa || s > sb) continue;
                const double t = (s - sa) / (sb - sa);
                const double v = osa == 0 ? e.a.yy + t * (e.b.yy - e.a.yy) : e.a.xx + t * (e.b.xx - e.a.xx);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            return lo <= hi;
        };
        // A step so small that a sweep would need more lines than a screen or sheet can show
        // (a print grid of tiny dots) grows by tens instead of looping without end.
        const auto omezKrok = [&](double rozsah, double maxPocet) {
            while (rozsah / krok > maxPocet) krok *= 10;
        };

        std::vector<tHrana> h;
        double mn, mx;
        if (!tecky) {
            for (int osa = 0; osa < 2; ++osa) {
                hrany(osa, h, mn, mx);
                // Fewer than two slanting edges means that the view has no area in this direction.
                if (h.size() < 2) continue;
                omezKrok(mx - mn, kMaxCarRastru);
                // The first and last index inside the view: from -3.2 to 7.9 with step 2.5 they
                // are -1 and 3, giving lines at -2.5 to 7.5. The position is then computed as
                // index times step, so rounding errors do not add up along the sweep.
                const int64_t j1 = int64_t(std::ceil(mn / krok)), j2 = int64_t(std::floor(mx / krok));
                for (int64_t j = j1; j <= j2; ++j) {
                    const double s = double(j) * krok;
                    double lo, hi;
                    if (!usek(osa, h, s, lo, hi)) continue;
                    const bool zv = zvyraznena(j);
                    c.XXPen.SetColor(zv ? barva2 : barva1);
                    Kde->UseAbsWide(float(zv ? sirka2 : sirka1));
                    double ax, ay, bx, by;
                    // In the first sweep s is the grid's x and the stretch runs along y; in the
                    // second they change places.
                    if (osa == 0) {
                        r2p.Preved(s, lo, ax, ay);
                        r2p.Preved(s, hi, bx, by);
                    } else {
                        r2p.Preved(lo, s, ax, ay);
                        r2p.Preved(hi, s, bx, by);
                    }
                    c.Line(ax, ay, bx, by);
                }
            }
        } else {
            // Dots need a single sweep: rows of constant y, with the columns counted within each
            // row's visible stretch.
            hrany(1, h, mn, mx);
            if (h.size() >= 2) {
                double sx1 = std::min({q[0].xx, q[1].xx, q[2].xx, q[3].xx});
                double sx2 = std::max({q[0].xx, q[1].xx, q[2].xx, q[3].xx});
                ZkontrolujPosledniSmer(sx1, sx2);
                omezKrok(mx - mn, kMaxCarRastru);
                // Limits the number of dots by comparing square roots, since dots number area /
                // step². An area of 200 by 50 with step 1 gives a root of 100, that is 10 000
                // dots. One tenfold growth of the step leaves about a hundredth of them. The limit
                // before this one holds down the rows of a long narrow view.
                omezKrok(std::sqrt(std::max(0.0, (mx - mn) * (sx2 - sx1))), std::sqrt(kMaxTecekRastru));
                const bool aa = c.AntiAliasing();
                const int64_t j1 = int64_t(std::ceil(mn / krok)), j2 = int64_t(std::floor(mx / krok));
                for (int64_t j = j1; j <= j2; ++j) {
                    const double s = double(j) * krok;
                    double lo, hi;
                    if (!usek(1, h, s, lo, hi)) continue;
                    // On screen, plain dots collect in buffer 0 and emphasised ones in buffer 1,
                    // so that a row can mix both colours without restarting a buffer at each
                    // change.
                    if (!tisk) {
                        c.SetActiveBuffer(0);
                        c.PointBuffered_Start(barva1, aa);
                        c.SetActiveBuffer(1);
                        c.PointBuffered_Start(barva2, aa);
                    }
                    const int64_t k1 = int64_t(std::ceil(lo / krok)), k2 = int64_t(std::floor(hi / krok));
                    for (int64_t k = k1; k <= k2; ++k) {
                        // A dot stands out when its row or its column does: with Odlisit 1 all
                        // dots of row 5 do, and in row 3 those of columns 0, 5, 10 and so on.
                        const bool zv = zvyraznena(j) || zvyraznena(k);
                        double x, y;
                        r2p.Preved(double(k) * krok, s, x, y);
                        // Print draws filled circles of a real size in the plan; the screen draws
                        // points of a fixed pixel size, larger for emphasised dots if
                        // OdlisitVelikosti asks for it.
                        if (tisk) {
                            const TColor b = zv ? barva2 : barva1;
                            const double rr = zv ? polomer2 : polomer1;
                            c.XXPen.SetColor(b);
                            c.Brush.SetColor(b);
                            c.Brush.SetStyle(bsSolid);
                            c.Ellipse(x - rr, y - rr, x + rr, y + rr);
                        } else {
                            c.SetActiveBuffer(zv ? 1 : 0);
                            if (zv && r.OdlisitVelikosti) c.PointBuffered_Point5(x, y);
                            else c.PointBuffered_Point(x, y);
                        }
                    }
                    // Both buffers are emptied after each row, and buffer 0 is left active as the
                    // one that later drawing expects.
                    if (!tisk) {
                        c.SetActiveBuffer(0);
                        c.PointBuffered_Flush();
                        c.SetActiveBuffer(1);
                        c.PointBuffered_Flush();
                        c.SetActiveBuffer(0);
                    }
                }
            }
        }
    } catch (...) {
        // The canvas is shared with the parts drawn after the grid, so its state goes back before
        // the exception travels on.
        c.SetOpacity(puvodniKryti);
        c.Brush.SetStyle(puvodniStetec);
        c.XXPen.SetDashCapsRounded(puvodniZakonceni);
        c.XXPen.SetStyle(psSolid);
        throw;
    }
    c.SetOpacity(puvodniKryti);
    c.Brush.SetStyle(puvodniStetec);
    c.XXPen.SetDashCapsRounded(true);
    c.XXPen.SetStyle(psSolid);
}

// Draws a single part of the picture. It fills one context for the element walk and the hooks
// alike, so a hook can tell the parts it serves apart by k.Cast. Parts that have no source, such
// as an unset hook or no attached drawing, simply draw nothing.
void VykresliCast(tProjekt &projekt, tPlatno *Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah, const QRect &Rect,
                  bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev, bool PotlacitWms,
                  bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr) {
    if (!Kde || !Kde->UniCanvas) return;
    tObnovaKontextu obnova(Kde);
    tKontextCasti k;
    k.Projekt = &projekt;
    k.Kde = Kde;
    k.Cast = aCast;
    k.Obsah = aObsah;
    k.Rect = Rect;
    k.Prerusil = &Prerusil;
    k.ViditelnostVrstev = ViditelnostVrstev;
    const tOkno *okno = OknoKontextu(Kde);
    k.Okno = SmiPrerusit ? ObjektVstupu(okno) : nullptr;
    // Stopping needs both the caller's leave and a window whose input can be asked about.
    k.SmiPrerusit = SmiPrerusit && k.Okno;
    // The culling box: the request rectangle one pixel further right and down, in plan units,
    // one plan unit larger on every side.
    Kde->TransPrjXyDouble(Rect.left(), Rect.top(), k.OrezX1, k.OrezY1);
    Kde->TransPrjXyDouble(Rect.right() + 1, Rect.bottom() + 1, k.OrezX2, k.OrezY2);
    ZkontrolujPosledniSmer(k.OrezX1, k.OrezX2);
    ZkontrolujPosledniSmer(k.OrezY1, k.OrezY2);
    // Handles keep their size on screen whatever the scale: an element's box holds its
    // geometry, so the view reaches out by a handle's size too.
    const double symbol = std::isfinite(Kde->ZakladniVelikostSymbolu) ? std::fabs(Kde->ZakladniVelikostSymbolu) : 0;
    k.OrezX1 -= 1 + symbol;
    k.OrezY1 -= 1 + symbol;
    k.OrezX2 += 1 + symbol;
    k.OrezY2 += 1 + symbol;

    switch (aCast) {
    case coPozadiRozvrzeniTisku:
        if (Kde->AktRT) KresliListRozvrzeni(Kde);
        break;
    case coWMS:
        if (!PotlacitWms) {
            auto *wms = dynamic_cast<IKresleniWms *>(projekt.PripojeneWms.get());
            if (wms && wms->JeTrebaZobrazit2D()) KresliWmsPodklady(projekt, Kde, Rect, SmiPrerusit, Prerusil);
        }
        break;
    case coRastrPodPrvky:
    case coRastrNadPrvky:
        // The grid has two places in the order, under and over the elements. The project's setting
        // matches just one of them, so a list holding both still draws the grid once.
        if (!PotlacitRastr && projekt.Rastr.ZobrazitVPopredi == (aCast == coRastrNadPrvky))
            KresliRastr(projekt, Kde, Rect, MeritkoRastru);
        break;
    case coTerenTrojuhelniky:
    case coTerenVrstevnice:
    case coTerenBody:
    case coPrvkyPodTerenem:
    case coVykopy:
        // One hook serves all five parts and is called once for each.
        if (const auto &f = HakTerenu()) f(k);
        break;
    case coDxfPodPrvky:
    case coDxfNadPrvky:
        if (!PotlacitDxf) {
            auto *dxf = dynamic_cast<IKresleniDxfPodkladu *>(projekt.PripojeneDXF.get());
            if (dxf && dxf->PovolitZobrazeni())
                dxf->ZobrazSpec(Kde, aCast == coDxfNadPrvky ? 1 : 0, k.SmiPrerusit, Prerusil, k.Okno);
        }
        break;
    case coVodiciCary:
        if (aObsah == zoRozvrzeniTisku)
            KresliVodiciCary(Kde, VodiciCary::DejProRozvrzeni(&projekt, const_cast<tObjektHT *>(
                                                                                static_cast<const tObjektHT *>(Kde->AktRT))));
        else
            KresliVodiciCary(Kde, VodiciCary::DejProjektu(&projekt));
        break;
    case coPrvkyNevybrane:
        // A terrain window's own list may be drawn by the terrain, which draws its triangles
        // at once rather than one element at a time.
        if (aObsah == zoTeren)
            if (const auto &f = HakTerenu()) {
                // The hook sets Nakresleno when it has drawn the list itself. Otherwise the part
                // falls through to the ordinary walk over the elements.
                f(k);
                if (k.Nakresleno) break;
            }
        KresliPrvky(projekt, k, false);
        break;
    case coPrvkyVybrane: KresliPrvky(projekt, k, true); break;
    case coObsluha:
        // The active tool draws itself, so this part needs a window whose form offers
        // INastrojOkna.
        if (okno && okno->Okno)
            if (auto *n = dynamic_cast<INastrojOkna *>(okno->Okno); n && n->NastrojAktivni()) n->ZobrazNastroj(Kde);
        break;
    case coTazeni:
        if (const auto &f = HakTazeni()) f(k);
        break;
    // These parts paint nothing here. They serve PrekresliVCastech as marks: for an empty cache or
    // as a place in the order to start from.
    case coPrazdnaPlocha:
    case coPozadi:
    case coPopredi: break;
    }
}

namespace {
// Redraws from the part ZobrazitOdCasti upwards. With the cache, the parts below it come from a
// stored picture, which is extended or built anew when it does not end right below the start.
// Without the cache the lower parts are not drawn at all, so the caller has to ask for a start low
// enough.
void PrekresliVCastech(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                       bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *vid, bool PotlacitWms,
                       bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr, bool PouzivatCache,
                       tZobrazovanyObsah obsah) {
    if (!Kde || !Kde->UniCanvas) return;
    // A flag left set from an earlier stop ends the redraw before it begins, so the caller clears
    // it first.
    if (SmiPrerusit && Prerusil) return;
    tUniCanvas &c = *Kde->UniCanvas;
    Grafika::tProbihaKresleni probiha;

    tZobrazitCastiObrazu docasny;
    const tZobrazitCastiObrazu *casti = nullptr;
    if (const tOkno *o = OknoKontextu(Kde); o && !o->Info.fZobrazitCasti.empty()) casti = &o->Info.fZobrazitCasti;
    if (!casti) {
        if (obsah == zoRozvrzeniTisku) docasny.NastavProRozvrzeniTisku();
        else if (obsah == zoTeren) docasny.NastavProTeren();
        else docasny.NastavProPudorys();
        casti = &docasny;
    }
    const tZobrazitCastiObrazu &L = *casti;
    // Position 0 is never drawn, it only marks what lies beneath the first part, so a list needs
    // two entries to show anything.
    if (L.size() < 2) return;
    const auto pozice = [&](tCastiObrazu cast) -> int {
        const auto it = std::find(L.begin(), L.end(), cast);
        return it == L.end() ? -1 : int(it - L.begin());
    };
    int p = pozice(ZobrazitOdCasti);
    // A part missing from the list (-1) and the base at 0 both mean a full redraw from position 1.
    if (p <= 0) p = 1;
    const tCastiObrazu start = L[size_t(p)];
    const auto kresli = [&](int i) {
        VykresliCast(projekt, Kde, L[size_t(i)], obsah, Rect, SmiPrerusit, Prerusil, vid, PotlacitWms, PotlacitDxf,
                     MeritkoRastru, PotlacitRastr);
    };

    if (PouzivatCache) {
        // The cache is known by the topmost part it contains. For a list A, B, C, D and a start at
        // D, the cache has to end with C.
        const tCastiObrazu chtena = L[size_t(p - 1)];
        const int cPos = pozice(c.CacheContent());
        // The cache already holds everything below the foreground, so copying it is the whole
        // redraw.
        if (chtena == c.CacheContent() && start == coPopredi) {
            c.DrawCacheBitmap();
            return;
        }
        if (p - 1 != cPos) {
            // Nothing lies below the first part, so there is no picture to keep, and the mark set
            // below names the base.
            if (p == 1) {
                c.DeleteCache();
            } else {
                c.SetTargetToCache();
                int od = 1;
                bool preruseno = false;
                try {
                    // A cache that ends lower is a usable base: if it ends with B and C is wanted,
                    // only C is added. One that ends higher cannot have parts taken out, so it is
                    // drawn again from position 1.
                    if (cPos > 0 && p - 1 > cPos) {
                        c.DrawCacheBitmap();
                        od = cPos + 1;
                    }
                    for (int i = od; i <= p - 1; ++i) {
                        kresli(i);
                        if (SmiPrerusit && Prerusil) {
                            preruseno = true;
                            break;
                        }
                    }
                } catch (...) {
                    // The target has to return to the main picture, otherwise later drawing would
                    // land in the cache. The cache is dropped because it is half drawn.
                    c.SetTargetToMain();
                    c.DeleteCache();
                    throw;
                }
                c.SetTargetToMain();
                // A half-drawn cache must not be marked as complete. The main picture has not been
                // touched yet, and Prerusil tells the caller to try again.
                if (preruseno) {
                    c.DeleteCache();
                    return;
                }
            }
            // Set only after the parts were drawn in full, as the next redraw relies on this mark.
            c.SetCacheContent(chtena);
        }
        // An empty base as content means that there is no stored picture to copy.
        if (c.CacheContent() != coPrazdnaPlocha) c.DrawCacheBitmap();
    }
    // The rest goes straight to the main picture. A stop here leaves the cache valid, so the next
    // redraw can begin from it.
    for (int i = p; i < int(L.size()); ++i) {
        kresli(i);
        if (SmiPrerusit && Prerusil) break;
    }
}
} // namespace

void PrekresliNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                   bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev, bool PotlacitWms,
                   bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr, bool PouzivatCache) {
    PrekresliVCastech(projekt, Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, ViditelnostVrstev, PotlacitWms,
                      PotlacitDxf, MeritkoRastru, PotlacitRastr, PouzivatCache, zoPudorys);
}

// The content decides which list of parts applies when the window has none of its own, and which
// guide lines are drawn.
void PrekresliObsahNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                        bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev,
                        bool PotlacitWms, bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr,
                        bool PouzivatCache, tZobrazovanyObsah obsah) {
    PrekresliVCastech(projekt, Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, ViditelnostVrstev, PotlacitWms,
                      PotlacitDxf, MeritkoRastru, PotlacitRastr, PouzivatCache, obsah);
}

void PrekresliRTNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                     tObjektHT *rt, bool SmiPrerusit, bool &Prerusil) {
    if (!Kde) return;
    // Has to be set before drawing: the sheet and the layout's guide lines are taken from it. It
    // stays set in the context after the return.
    Kde->AktRT = rt;
    const auto *list = dynamic_cast<const IRozvrzeniKresleni *>(rt);
    const tViditelnostVrstev *vid = list ? list->DejViditelneVrstvy() : nullptr;
    // The grid is suppressed in a layout, so the scale of 100 passed for it has no effect here.
    // Layer visibility comes from the layout itself, or is null when rt does not offer the
    // interface.
    PrekresliVCastech(projekt, Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, vid, false, false, 100, true, true,
                      zoRozvrzeniTisku);
}

} // namespace CastiObrazu
