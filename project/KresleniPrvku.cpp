// Drawing of the element base through the drawing context.
#include <algorithm>
#include <cmath>

#include <vector>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/patterns/DruhyCarDat.h"
#include "core/UNIPixely.h"
#include "core/UNIZpravy.h"
#include "project/LomenaCara.h"
#include "project/Lomenice.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"
#include "project/SrafovaniVPudorysu.h"

// The flattening bound is read from the context on each call, jemne choosing between its two
// stored values; without a context the fixed 1e-4 applies, the same fallback WalkPolyline uses.
double ToleranceKrivek(const tPlatno *kde, bool jemne) {
    if (!kde) return 1e-4;
    return jemne ? kde->BezierNLQ1 : kde->BezierNLQ0;
}

namespace {
// The face of the segment-length labels; the canvas maps it to an installed face.
const QString kPismoDelekUseku = QStringLiteral("Arial");

// Draws the length of one segment at the active vertex: a small cross a fixed screen
// distance along the segment and the length beside it, on a halo of the background.
void NakresliDelkuUseku(tPlatno &kde, double f, const tBod &bod, const tBod &soused, double delka) {
    tUniCanvas &c = *kde.UniCanvas;
    const double dx = soused.xx - bod.xx, dy = soused.yy - bod.yy;
    const double vzdalenost = std::hypot(dx, dy);
    // Coinciding points give no direction and would divide by zero below; the negated test also
    // turns away a NaN distance.
    if (!(vzdalenost > 0)) return;
    const double odstup = std::abs(kde.TransPrjDouble(40 * f));
    // When the neighbour lies within that distance, the label goes to the segment's middle.
    const double k = odstup < vzdalenost ? odstup / vzdalenost : 0.5;
    // With odstup 50 and a segment 200 long, k is 0.25 and the cross sits a quarter of the way to
    // the neighbour; on a segment 30 long it sits at 15.
    const double x = bod.xx + dx * k, y = bod.yy + dy * k;
    const double r2 = std::abs(kde.TransPrjDouble(2 * f));
    c.XXPen.SetColor(kde.VybranyBod);
    c.Line(x - r2, y, x + r2, y);
    c.Line(x, y - r2, x, y + r2);

    // The direction to the neighbour picks the side of the cross the text is anchored on and the
    // alignment that goes with it. A zero component counts as positive, so a vertical segment gets
    // sx = 1.
    const int sx = soused.xx >= bod.xx ? 1 : -1, sy = soused.yy >= bod.yy ? 1 : -1;
    const QString text = QStringLiteral(" ") + UNI::CisloMistne(delka, 3) + QStringLiteral(" ");
    const double velikost = std::abs(kde.TransPrjDouble(16 * f));
    const double tx = x + sx * r2 / 2, ty = y - sy * r2 / 2;
    auto layout = c.CreateTextLayout(tx, ty, 0, 0, velikost, 0, uint8_t(sx > 0 ? 0 : 2), uint8_t(sy > 0 ? 0 : 1),
                                     kPismoDelekUseku, false, false, false, false, text, false, zlNezalamovat, 1.0);
    if (!layout) return;
    // The halo: the text in the background colour half a pixel around, then the text itself.
    const double h = std::abs(kde.TransPrjDouble(0.5 * f));
    const double posuny[4][2] = {{-h, 0}, {h, 0}, {0, -h}, {0, h}};
    for (const auto &p : posuny) {
        layout->MoveTo(tx + p[0], ty + p[1]);
        c.DrawTextLayout(layout.get(), kde.Pozadi, 1.0);
    }
    // The text proper must come after the four shifted copies, or they would cover it; the same
    // layout object is reused, so it is first moved back to the unshifted anchor.
    layout->MoveTo(tx, ty);
    c.DrawTextLayout(layout.get(), kde.VybranyBod, 1.0);
}
} // namespace

// Marks one vertex by its category and, when it is the project's active vertex, adds the lengths
// of the segments meeting there. Indexes out of range draw nothing.
void tObjektHT::ZobrazBodCary(tPlatno *kde, int16_t cara, int32_t bod, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || cara < 0 || cara >= DejPocetCar()) return;
    const int32_t n = DejPocetBodu(cara);
    if (bod < 0 || bod >= n) return;
    tUniCanvas &c = *kde->UniCanvas;
    // Vertices are turned about the element's own origin first and shifted after. With u of 90
    // degrees, ax = 10 and ay = 5, the vertex (2, 0) lands at (10, 7).
    const double u = GetU() + au, cs = std::cos(u), sn = std::sin(u);
    auto doPlanu = [&](const tVrchol &v) {
        return tBod{v.xx * cs - v.yy * sn + ax, v.xx * sn + v.yy * cs + ay};
    };
    const tBodCary bc = DejBodCary(cara, bod);
    const tBod p = doPlanu(bc.v);
    // Pixel sizes grow with the resolution only when the context has MatOkno set: 144 dpi gives
    // 1.5, anything else keeps 1.
    const double f = kde->MatOkno && kde->dpiX > 0 ? kde->dpiX / 96.0 : 1.0;
    c.XXPen.SetWidth(float(f));
    c.Brush.SetStyle(bsClear);
    const tProjekt *projekt = DejProjekt();
    const bool aktivni = projekt && projekt->BodPrvek == this && projekt->BodCara == cara &&
                         projekt->BodBod == bod;
    // Being active outranks the category, so an active vertex shows the selection colour whatever
    // its kat.
    c.XXPen.SetColor(aktivni ? kde->VybranyBod : bc.kat != 0 ? kde->Body1 : kde->Body);

    const double r = kde->ZakladniVelikostSymbolu;
    auto ctverec = [&](double pul) { c.Rectangle(p.xx - pul, p.yy - pul, p.xx + pul, p.yy + pul); };
    // For categories 0 and 1 a second, smaller shape inside singles out vertex 0, which shows
    // where the line starts. Category 2 has one small square for every vertex, and any other value
    // leaves before the lengths too.
    switch (bc.kat) {
    case 0:
        c.Ellipse(p.xx - r, p.yy - r, p.xx + r, p.yy + r);
        if (bod == 0) c.Ellipse(p.xx - 0.6 * r, p.yy - 0.6 * r, p.xx + 0.6 * r, p.yy + 0.6 * r);
        break;
    case 1:
        ctverec(0.8 * r);
        if (bod == 0) ctverec(0.4 * r);
        break;
    case 2:
        ctverec(0.4 * r);
        break;
    default:
        return;
    }

    if (!aktivni || !projekt->Vykres.DelkyPriNavrhu) return;
    const int32_t typ = DejTypCary(cara);
    if (typ & tcBezDelek) return;
    // A closed line of two vertices is treated as open, since both neighbours would be the same
    // vertex and its length would be drawn twice. With four closed vertices, vertex 0 gets
    // neighbours 3 and 1; -1 stands for no neighbour.
    const bool dokola = (typ & tcUzavrena) && n > 2;
    const int32_t predchozi = bod > 0 ? bod - 1 : dokola ? n - 1 : -1;
    const int32_t dalsi = bod < n - 1 ? bod + 1 : dokola ? 0 : -1;
    for (const int32_t s : {predchozi, dalsi}) {
        if (s < 0 || s == bod) continue;
        const tVrchol vs = DejBodCary(cara, s).v;
        // The length comes from the untransformed vertices, as turning and shifting do not change
        // it; only the label's position needs plan coordinates.
        const double d = std::hypot(vs.xx - bc.v.xx, vs.yy - bc.v.yy);
        if (d > 0) NakresliDelkuUseku(*kde, f, p, doPlanu(vs), d);
    }
}

// Prepares pen and brush for what is drawn next. A selected element skips its own colour, dashes
// and width entirely; otherwise the colour passes through lightening, shading by brightness and
// the background check, in that order.
void tObjektHT::UniBarvaBgra(tPlatno *kde, int kategorie, const tCaraBgra *vynucena, int zesvetleni) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.SetVrstva(Vrstva);
    if (Sel) {
        c.XXPen.SetColor(kde->Vybrane);
        c.XXPen.SetStyle(psSolid);
        c.Brush.SetColor(kde->Vybrane);
        kde->UseWide(0);
        c.XXPen.SetWidth(1.0f);
        return;
    }
    const tCaraBgra cara = EfektivniCara(kde->Projekt, kategorie, vynucena);
    TColor barva = Barva::BgraNaColor(cara.BarvaBgra);
    if (zesvetleni != 0) {
        // Moves a channel towards 255 by the given percentage in whole numbers: 100 lightened by
        // 50 becomes 100 + 7750 / 100 = 177, and 100 percent gives white.
        auto k = [zesvetleni](int v) { return v + (255 - v) * zesvetleni / 100; };
        barva = Barva::RGB(k(Barva::Cervena(barva)), k(Barva::Zelena(barva)), k(Barva::Modra(barva)));
    }
    // The same shade by brightness as the underlays' entities get, so that an element and a
    // drawing under it of one colour stay alike.
    if (kde->PrevodBarev) barva = UNI::ObarviPodleJasu(kde->PrevodBarvaSvetla, kde->PrevodBarvaTmava, barva);
    // This comes after lightening and shading so that the colour compared with the background is
    // the one about to be drawn.
    barva = Prom::ZamenBarvuSPozadim(barva, kde->Pozadi);
    c.XXPen.SetColor(barva);
    tDruhyCarCarky carky;
    // A line type of 0, or one that yields no dashes, falls to the solid branch, which also
    // replaces a dash style left on the pen.
    if (cara.TypCary != 0 &&
        DruhyCarDat::CarkyProPero(SeznamDruhuCar(), cara.TypCary, double(cara.TypCaryMeritko) * kde->fKX, carky)) {
        c.XXPen.SetUserDashes(carky);
        c.XXPen.SetStyle(psUserStyle);
    } else {
        c.XXPen.SetStyle(psSolid);
    }
    c.Brush.SetColor(barva);
    kde->UseWide(cara.Tloustka);
}

// Draws only the vertex handles, not the lines themselves; an element with parBezUhlu ignores the
// extra angle passed in.
void tPrvekPudorysu::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    if (Param() & parBezUhlu) au = 0;
    // Handles are drawn without anti-aliasing; the canvas gets its setting back however
    // the drawing ends.
    struct tVyhlazovani {
        tUniCanvas &c;
        bool predtim;
        ~tVyhlazovani() { c.VyhlazovaniNastavit(predtim); }
    } vyhlazovani{*kde->UniCanvas, kde->UniCanvas->VyhlazovaniVypnout()};
    if (!(Param() & parMaCary)) return;
    for (int16_t cara = 0; cara < DejPocetCar(); ++cara)
        for (int32_t bod = 0, n = DejPocetBodu(cara); bod < n; ++bod) ZobrazBodCary(kde, cara, bod, ax, ay, au);
}

// Draws a single handle at a point already in plan coordinates, with the double ring that
// ZobrazBodCary gives the first vertex of category 0. Non-finite coordinates are skipped.
void tPrvekPudorysu::ZobrazUchopBodu(tPlatno *kde, double x, double y) {
    if (!kde || !kde->UniCanvas || !std::isfinite(x) || !std::isfinite(y)) return;
    tUniCanvas &c = *kde->UniCanvas;
    struct tVyhlazovani {
        tUniCanvas &c;
        bool predtim;
        ~tVyhlazovani() { c.VyhlazovaniNastavit(predtim); }
    } vyhlazovani{c, c.VyhlazovaniVypnout()};
    const double f = kde->MatOkno && kde->dpiX > 0 ? kde->dpiX / 96.0 : 1.0;
    c.XXPen.SetWidth(float(f));
    c.XXPen.SetStyle(psSolid);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetColor(kde->Body);
    // A context that sets no handle size (a picture's) gets the default one of 5 pixels.
    const double r = kde->ZakladniVelikostSymbolu > 0 ? kde->ZakladniVelikostSymbolu : std::abs(kde->TransPrjDouble(5));
    c.Ellipse(x - r, y - r, x + r, y + r);
    c.Ellipse(x - 0.6 * r, y - 0.6 * r, x + 0.6 * r, y + 0.6 * r);
}

// Joins the vertices by straight lines whatever their zp says, so curves are not followed here;
// fewer than two vertices draw nothing.
void tPrvekPudorysu::NakresliStdCaru(tPlatno *kde, int16_t cara, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || cara < 0 || cara >= DejPocetCar()) return;
    const int32_t n = DejPocetBodu(cara);
    if (n < 2) return;
    const double u = Uhel + au, cs = std::cos(u), sn = std::sin(u);
    // The buffer is shared with other drawing such as VykresliSrafy, so it is emptied first and
    // its points must be used before anyone else fills it.
    tDynAxyF &body = SdilenyDynAxyF();
    body.Vymaz();
    auto pridej = [&](int32_t i) {
        const tVrchol v = DejBodCary(cara, i).v;
        const tBod b{v.xx * cs - v.yy * sn + ax, v.xx * sn + v.yy * cs + ay};
        body.PridejBody(1, &b);  // every vertex, repeats included
    };
    // The last vertex first, so that the outline closes.
    pridej(n - 1);
    // Three vertices go in as 2, 0, 1, 2, which makes n + 1 points.
    for (int32_t i = 0; i < n; ++i) pridej(i);
    kde->UniCanvas->PolyLine(body.Body(), body.PocetBodu());
}

// Without a context the result is -1, which no real distance can give because of the absolute
// value.
double tLomenice::VzdalenostVPixelech(tPlatno *kde, const tVrchol &a, const tVrchol &b) const {
    if (!kde) return -1;
    return std::abs(kde->TransMonXDouble(std::hypot(a.xx - b.xx, a.yy - b.yy)));
}

namespace {
// The segment callback for WalkPolyline; data must be the tDynAxyF being filled. Both ends are
// sent, so a point shared by two segments arrives twice.
void PridejUsekDoObrysu(tPlatno *, void *data, int32_t, double x1, double y1, double x2, double y2) {
    auto *obrys = static_cast<tDynAxyF *>(data);
    obrys->LineTo(x1, y1);
    obrys->LineTo(x2, y2);
}
} // namespace

// Gathers the chosen lines, curves flattened, into one outline and has it hatched as a single
// area, so the lines must follow one another in outline order.
void tLomenice::VykresliSrafy(tPlatno *kde, int16_t prvniCara, int16_t posledniCara,
                              const tSrafovaniVPudoryseObj *srafovani) {
    if (!kde || !srafovani || srafovani->Typ == tSrafovaniVPudoryseObj::tsZadne) return;
    tDynAxyF &obrys = SdilenyDynAxyF();
    obrys.Vymaz();
    const int16_t od = std::max<int16_t>(prvniCara, 0);
    // The range is cut to existing lines; with none, po is at most -1, the loop does not run, and
    // the empty outline is refused by the hatching.
    const int16_t po = std::min<int16_t>(posledniCara, int16_t(DejPocetCar() - 1));
    for (int16_t c = od; c <= po; ++c) {
        const tLomenaCara &l = fCary[size_t(c)];
        // Tolerance 0 makes the walk take its bound from the context, and WalkPolyline expects the
        // y shift before the x shift.
        WalkPolyline(kde, &obrys, 0, 0, &PridejUsekDoObrysu, true, false, 0, l.tCary, l.Vrcholy.data(),
                     l.PocetVrcholu(), Uhel, Y, X);
    }
    // The hatching draws from its own copies, so the shared buffer may be handed on as it is.
    srafovani->VysrafujZadanouOblast(kde, obrys.PocetBodu(), obrys.Body(), this, 0);
}
