#include "elements/landscape/SrafovaniSvahu.h"

#include <algorithm>
#include <cmath>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/KodyPrvku.h"
#include "project/PresneMereni.h"

namespace {

// Returns the squared distance. If the foot of the perpendicular falls within the hatch, it
// decides; otherwise the nearer end does, and so it does for a hatch of zero length. For a hatch
// from (0,0) to (4,0), the point (1,2) gives 4 by the foot and (6,0) gives 4 by the end.
double VzdalenostKSrafe2(const tBod &p, const tBod &a, const tBod &b) {
    const double dx = b.xx - a.xx, dy = b.yy - a.yy;
    const double d2 = dx * dx + dy * dy;
    if (d2 > 0) {
        const double t = ((p.xx - a.xx) * dx + (p.yy - a.yy) * dy) / d2;
        if (t >= 0 && t <= 1) {
            const double fx = a.xx + t * dx - p.xx, fy = a.yy + t * dy - p.yy;
            return fx * fx + fy * fy;
        }
    }
    return std::min((p.xx - a.xx) * (p.xx - a.xx) + (p.yy - a.yy) * (p.yy - a.yy),
                    (p.xx - b.xx) * (p.xx - b.xx) + (p.yy - b.yy) * (p.yy - b.yy));
}

// The end of a hatch from p towards q: the share of the way, at most maxDelka long when that
// is positive.
tBod KonecSrafy(const tBod &p, const tBod &q, double podil, double maxDelka) {
    tBod k{p.xx + podil * (q.xx - p.xx), p.yy + podil * (q.yy - p.yy)};
    const double d = std::hypot(k.xx - p.xx, k.yy - p.yy);
    // Half of a 10 m way is 5 m, and a limit of 3 shortens it to 3 m in the same direction. A
    // limit of zero or less means no limit. Since d exceeds a positive limit here, the division
    // cannot be by zero.
    if (maxDelka > 0 && d > maxDelka) {
        k.xx = p.xx + (k.xx - p.xx) * maxDelka / d;
        k.yy = p.yy + (k.yy - p.yy) * maxDelka / d;
    }
    return k;
}

// The share is kept between 0 and 1, so a hatch cannot run past the lower edge, which
// PripravBBox2D relies on. 150 percent gives 1, and NaN gives 0.
double PodilProcent(double procent) {
    if (!std::isfinite(procent)) return procent > 0 ? 1 : 0;
    return std::clamp(procent / 100, 0.0, 1.0);
}

} // namespace

tSrafovaniSvahu::tSrafovaniSvahu(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tSrafovaniSvahu::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol horni[2] = {{-2, 1, 0}, {2, 1, 0}};
    const tVrchol dolni[2] = {{-2, -1, 0}, {2, -1, 0}};
    VytvorCaru(2, horni, 0xF003);
    VytvorCaru(2, dolni, 0xF003);
    VymazCache();
}

void tSrafovaniSvahu::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, DlouheSrafyProcent, DlouheSrafyMaxDelka, KratkeSrafyProcent, KratkeSrafyMaxDelka,
                RozestupDlouhychSraf, ZobrazitHorniKrivku, ZobrazitDolniKrivku);
}

// The values must be read in the order Put writes them. The hatches are then dropped, as they may
// belong to the previous shape.
void tSrafovaniSvahu::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, DlouheSrafyProcent, DlouheSrafyMaxDelka, KratkeSrafyProcent, KratkeSrafyMaxDelka,
                     RozestupDlouhychSraf, ZobrazitHorniKrivku, ZobrazitDolniKrivku);
    VymazCache();
}

void tSrafovaniSvahu::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tSrafovaniSvahu *>(zdroj);
    if (!z || z == this) return;
    // The source's edges and settings are copied but not its computed hatches; this element works
    // out its own when they are next needed.
    fCary = z->fCary;
    DlouheSrafyProcent = z->DlouheSrafyProcent;
    DlouheSrafyMaxDelka = z->DlouheSrafyMaxDelka;
    KratkeSrafyProcent = z->KratkeSrafyProcent;
    KratkeSrafyMaxDelka = z->KratkeSrafyMaxDelka;
    RozestupDlouhychSraf = z->RozestupDlouhychSraf;
    ZobrazitHorniKrivku = z->ZobrazitHorniKrivku;
    ZobrazitDolniKrivku = z->ZobrazitDolniKrivku;
    VymazCache();
}

void tSrafovaniSvahu::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // Dropping the cache after the base call means the next hatches are computed from the changed
    // state.
    VymazCache();
}

// The hatches and the box depend on the same edges, so they are dropped together.
void tSrafovaniSvahu::VymazCache() {
    CacheSrafy.clear();
    CacheSrafyPripravena = false;
    VymazBBox2D();
}

void tSrafovaniSvahu::PripravBBox2D() {
    // Unselected, only the two edges and the hatches are drawn. A hatch runs from a point of
    // the upper edge towards one of the lower edge and ends at most there, so everything lies
    // within the edges' pieces, and an arc within the triangle of its ends and control point.
    BBox2DState = bbsUnableToCompute;
    std::vector<tBod> body;
    // Further lines, if there are any, are not part of the unselected drawing, and an element with
    // fewer than two lines is handled as well.
    for (int16_t cara = 0; cara < std::min<int16_t>(2, PocetVlastnichCar()); ++cara) {
        const tLomenaCara &l = fCary[size_t(cara)];
        tObrysPresny o;
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel, X, Y);
        for (const tDilObrysu &d : o) {
            body.push_back(d.a);
            body.push_back(d.b);
            if (d.krivka) body.push_back(d.c);
        }
        // An edge of one point is drawn from and to that point.
        for (int32_t i = 0; i < l.PocetVrcholu(); ++i) body.push_back(DejAbsSouradnice(l.Vrcholy[size_t(i)].xx, l.Vrcholy[size_t(i)].yy));
    }
    if (body.empty()) return;
    // A single bad coordinate leaves the state set at the top, unable to compute, instead of a
    // wrong box.
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
    BBox2D.SetPoints2D(body.data(), int(body.size()));
    DokonciBBox2D();
}

uint16_t tSrafovaniSvahu::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 83;
        kdo->Info1 = UNI::FormatCisla(
            QStringLiteral("Dlouhé šrafy %.1f %% délky, max %.2f m, krátké šrafy %.1f %% délky, max %.2f m"),
            {DlouheSrafyProcent, DlouheSrafyMaxDelka, KratkeSrafyProcent, KratkeSrafyMaxDelka});
    }
    return kpSrafovaniSvahu;
}

// du is added to the element's own angle, while dx and dy stand in place of its position. A
// missing line gives no points.
std::vector<tBod> tSrafovaniSvahu::BodyHrany(int16_t cara, double du, double dx, double dy) const {
    std::vector<tBod> body;
    if (cara >= PocetVlastnichCar()) return body;
    const tLomenaCara &l = fCary[size_t(cara)];
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel + du, dx, dy);
    PresneMereni::Zplostit(o, 1e-6, body);
    // A line of one point has no pieces to flatten, so the point is turned and moved here by hand;
    // PripravCache can then still hatch from or to it.
    if (body.empty() && l.PocetVrcholu() == 1) {
        const double u = Uhel + du, x = l.Vrcholy[0].xx, y = l.Vrcholy[0].yy;
        body.push_back({x * std::cos(u) - y * std::sin(u) + dx, x * std::sin(u) + y * std::cos(u) + dy});
    }
    return body;
}

void tSrafovaniSvahu::PripravCache(double du, double dx, double dy) {
    // Computing the hatches for another placement changes nothing of the element: its box stays.
    CacheSrafy.clear();
    const double c = PodilProcent(DlouheSrafyProcent), e = PodilProcent(KratkeSrafyProcent);
    const std::vector<tBod> horni = BodyHrany(0, du, dx, dy), dolni = BodyHrany(1, du, dx, dy);
    // The placement is recorded before the early return, so an empty result also counts as
    // prepared for it.
    CacheSrafyPripravena = true;
    CacheUhel = du;
    CacheX = dx;
    CacheY = dy;
    // The negated comparison refuses a spacing that is zero, negative or NaN before it is used as
    // a divisor.
    if (horni.empty() || dolni.empty() || !(RozestupDlouhychSraf / 2 > 1e-6)) return;
    tDynAxyF h, d;
    h.PridejBody(int(horni.size()), horni.data());
    d.PridejBody(int(dolni.size()), dolni.data());
    const double delka = h.DejDelku();
    // The long hatches about the spacing apart, each pair with one short hatch between them.
    double m = std::nearbyint(delka / RozestupDlouhychSraf);
    // The upper edge alone sets the count. A length of 10 with spacing 3 gives m = 3 and 6 parts,
    // so there are 4 long hatches about 3.33 apart and 3 short ones between them. An edge of no
    // length still gets m = 1.
    if (!(m >= 1)) m = 1;
    m = std::min<double>(m, kMaxDlouhychSraf);
    const int dilku = 2 * int(m);
    tDynAxyF hb, db;
    h.Rozdel(hb, 0, dilku, true);
    d.Rozdel(db, 0, dilku, true);
    // A one-point edge is still a point to hatch from or to.
    auto doplnBody = [dilku](const tDynAxyF &z, tDynAxyF &cil) {
        // The single point is repeated for every division, so the hatches fan out from it or
        // converge on it. A one-point upper edge gives two parts and therefore three hatches,
        // long, short, long.
        if (cil.PocetBodu() > 1 || z.PocetBodu() == 0) return;
        std::vector<tBod> v(size_t(dilku + 1), z[0]);
        cil.Vymaz();
        cil.PridejBody(int(v.size()), v.data());
    };
    doplnBody(h, hb);
    doplnBody(d, db);
    // Points are paired by order, and the smaller count guards against reading past the shorter
    // list.
    const int n = std::min(hb.PocetBodu(), db.PocetBodu());
    CacheSrafy.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const tBod &p = hb[i], &q = db[i];
        const bool dlouha = i % 2 == 0;
        CacheSrafy.push_back(
            {p, KonecSrafy(p, q, dlouha ? c : e, dlouha ? DlouheSrafyMaxDelka : KratkeSrafyMaxDelka)});
    }
}

// A click on a hatch selects the element just as one on its edges does. The hatches are compared
// by squared distance at the element's own placement, so the stored ones may be replaced here if
// the last drawing used another.
double tSrafovaniSvahu::HowFar(double ax, double ay) {
    double nej = tLomenice::HowFar(ax, ay);
    if (!CachePlati(0, X, Y)) PripravCache(0, X, Y);
    for (const tSrafovaniSvahuCachePolozka &s : CacheSrafy) nej = std::min(nej, VzdalenostKSrafe2({ax, ay}, s.Zacatek, s.Konec));
    return nej;
}

void tSrafovaniSvahu::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 83, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    // A selected element computes its hatches at every drawing, so they follow edges that are
    // being dragged.
    if (Sel || !CachePlati(au, ax, ay)) PripravCache(au, ax, ay);
    {
        // A selected element shows its edges to work on; the hatches step back.
        const float kryti = Sel ? c.OpacityMultiply(0.2f) : c.Opacity();
        for (const tSrafovaniSvahuCachePolozka &s : CacheSrafy) c.Line(s.Zacatek.xx, s.Zacatek.yy, s.Konec.xx, s.Konec.yy);
        // The opacity returns to its former value before the edges are drawn, so only the hatches
        // are faint.
        if (Sel) c.SetOpacity(kryti);
    }
    auto hrana = [&](int16_t cara) {
        const std::vector<tBod> body = BodyHrany(cara, au, ax, ay);
        // An edge of one point has no line to draw, though its hatches do appear.
        if (body.size() >= 2) c.PolyLine(body.data(), int(body.size()));
    };
    // Selection shows both edges whatever the two settings say, so that a hidden edge can still be
    // edited. The lower one is dashed to tell it from the upper, and the pen's style is restored
    // afterwards.
    if (Sel || ZobrazitHorniKrivku) hrana(0);
    if (Sel || ZobrazitDolniKrivku) {
        const TPenStyle styl = c.XXPen.Style();
        if (Sel) c.XXPen.SetStyle(psDash);
        hrana(1);
        if (Sel) c.XXPen.SetStyle(styl);
    }
    // Faint lines join the first points of the two edges and their last points, which shows how
    // the edges are paired. The check on the points is needed because front and back of an empty
    // line are undefined.
    if (Sel && PocetVlastnichCar() >= 2 && fCary[0].PocetVrcholu() > 0 && fCary[1].PocetVrcholu() > 0) {
        const double u = Uhel + au, cu = std::cos(u), su = std::sin(u);
        auto naPlan = [&](const tVrchol &v) { return tBod{v.xx * cu - v.yy * su + ax, v.xx * su + v.yy * cu + ay}; };
        const tLomenaCara &h = fCary[0], &d = fCary[1];
        const tBod h0 = naPlan(h.Vrcholy.front()), d0 = naPlan(d.Vrcholy.front());
        const tBod h1 = naPlan(h.Vrcholy.back()), d1 = naPlan(d.Vrcholy.back());
        const float kryti = c.OpacityMultiply(0.2f);
        c.Line(h0.xx, h0.yy, d0.xx, d0.yy);
        c.Line(h1.xx, h1.yy, d1.xx, d1.yy);
        c.SetOpacity(kryti);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}
