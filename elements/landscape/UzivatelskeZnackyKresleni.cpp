// How the user symbols draw themselves into a plant's circle: vector elements through a
// transform, the fractal tree, the picture placed on its chosen circle, and the preview.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

// Tests the circle's bounding square, not the circle, against the context's limits. A square that
// just touches a limit still counts as visible: with sx 0, r 2 and LimX1 2 the first test is 2 >
// 2, so the symbol is drawn. The radius must not be negative, which is why the fractal tree passes
// an absolute value.
bool ZnackaMimo(const tPlatno *kde, double sx, double sy, double r) {
    return kde->LimX1 > sx + r || kde->LimX2 < sx - r || kde->LimY1 > sy + r || kde->LimY2 < sy - r;
}

// The flag alone does not fill an element: an open outline has no inside, and a plant without
// hatching passes null or type 0.
bool SrafovatElement(const tElementObecny &e, const tSrafovaniVPudoryseObj *s) {
    return e.Srafovat && s && s->Typ != 0 && e.JeUzavreny();
}

// Puts the pen colour back however the drawing ends.
class tObnovPero {
public:
    // The pen's width is not kept here, so code that changes it has to put it back itself.
    explicit tObnovPero(tUniCanvas &c) : fC(c), fBarva(c.XXPen.ColorBgra()), fStyl(c.XXPen.Style()) {}
    ~tObnovPero() {
        fC.XXPen.SetColorBgra(fBarva);
        fC.XXPen.SetStyle(fStyl);
    }
    tObnovPero(const tObnovPero &) = delete;
    tObnovPero &operator=(const tObnovPero &) = delete;

private:
    tUniCanvas &fC;
    TAlphaColor fBarva;
    TPenStyle fStyl;
};

// Puts the program's generator back: a symbol seeded for a preview or a measure must not
// change the sequence that the plan's own random parts draw from.
class tObnovNahodu {
public:
    // The state is saved in the initialiser, before the body seeds the generator; the other way
    // round the destructor would restore the seed.
    explicit tObnovNahodu(uint32_t semeno) : fStav(Grafika::DejStavNahody()) { Grafika::NastavStavNahody(semeno); }
    ~tObnovNahodu() { Grafika::NastavStavNahody(fStav); }
    tObnovNahodu(const tObnovNahodu &) = delete;
    tObnovNahodu &operator=(const tObnovNahodu &) = delete;

private:
    uint32_t fStav;
};

// The opacity read with a factor of 1 is set again on both ways out, so whatever the hatching does
// to it cannot reach the outline drawn next.
void VysrafujObrys(tPlatno *kde, const tSrafovaniVPudoryseObj *s, const std::vector<tBod> &b) {
    const float kryti = kde->UniCanvas->OpacityMultiply(1.0f);
    try {
        s->VysrafujZadanouOblast(kde, int(b.size()), b.data(), nullptr, 0);
    } catch (...) {
        kde->UniCanvas->SetOpacity(kryti);
        throw;
    }
    kde->UniCanvas->SetOpacity(kryti);
}

// Call it after the hatching and before the outline: a brush left set would make Ellipse cover the
// hatching just drawn.
void NakresliObrys(tPlatno *kde) {
    kde->UniCanvas->Brush.SetStyle(bsClear);
    kde->UniCanvas->XXPen.SetStyle(psSolid);
}

int16_t Omez(int16_t v, int16_t od, int16_t po) { return std::clamp(v, od, po); }

// The n + 1 points of a unit circle of n segments (the last one closing it), made once per
// n and thread: a plan of hatched symbols draws the same few segment counts again and again.
// The few most recent counts are kept; zooming through many sizes starts the table anew.
const std::vector<tBod> &JednotkovaKruznice(int n) {
    // The returned reference survives later insertions, but not the clearing of the table, so use
    // it up before asking for another count.
    thread_local std::unordered_map<int, std::vector<tBod>> tabulky;
    if (const auto it = tabulky.find(n); it != tabulky.end()) return it->second;
    if (tabulky.size() >= 64) tabulky.clear();
    std::vector<tBod> b(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // The remainder sends i = n back to angle 0, so the last point equals the first exactly
        // instead of differing by the rounding of cos and sin at a full turn. The count must be at
        // least 1.
        const double u = 2 * M_PI * (i % n) / n;
        b[size_t(i)] = {std::cos(u), std::sin(u)};
    }
    return tabulky.emplace(n, std::move(b)).first->second;
}

} // namespace

// ---- elements ----

void tElementObecny::ZobrazBod(tPlatno *kde, double xx, double yy, int typ) {
    if (typ != 0 || !kde || !kde->UniCanvas) return;
    // The context keeps its base symbol size in plan units already.
    const double r = kde->ZakladniVelikostSymbolu > 0 ? kde->ZakladniVelikostSymbolu : std::abs(kde->TransPrjDouble(4));
    kde->UniCanvas->Ellipse(xx - r, yy - r, xx + r, yy + r);
}

void tElementKruznice::Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool, const tSrafovaniVPudoryseObj *srafovani,
                              int aktBod) const {
    const tBod c = m.Preved(xx, yy);
    // The length of the transformed x unit vector serves as the scale, so the matrix may turn and
    // scale evenly but not stretch one axis. For a rotated symbol hypot(co * koef, si * koef) is
    // the size of koef at any angle.
    const double rho = std::abs(std::hypot(m.a, m.d) * r);
    if (SrafovatElement(*this, srafovani)) {
        // One segment for each device unit of the diameter: a radius of 30 units gives 60
        // segments, a radius of 3 would give 6 and is raised to 20. Clamping before the rounding
        // keeps a huge zoom from overflowing the integer.
        const double zarizeni = std::abs(kde->TransMonXDouble(rho)) * 2;
        const int n = int(std::lround(std::clamp(zarizeni, 20.0, 5000.0)));
        const std::vector<tBod> &kruh = JednotkovaKruznice(n);
        thread_local std::vector<tBod> b;
        b.resize(kruh.size());
        for (size_t i = 0; i < kruh.size(); ++i) b[i] = {c.xx + rho * kruh[i].xx, c.yy + rho * kruh[i].yy};
        VysrafujObrys(kde, srafovani, b);
    }
    NakresliObrys(kde);
    kde->UniCanvas->Ellipse(c.xx - rho, c.yy - rho, c.xx + rho, c.yy + rho);
    // Any value from 0 up shows both handles, the centre and the point at angle 0 on the circle;
    // the number itself selects nothing here.
    if (aktBod >= 0) {
        ZobrazBod(kde, c.xx, c.yy, 0);
        const tBod k = m.Preved(xx + r, yy);
        ZobrazBod(kde, k.xx, k.yy, 0);
    }
}

void tElementCara::Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool, const tSrafovaniVPudoryseObj *srafovani,
                          int aktBod) const {
    if (Body.empty()) return;
    std::vector<tBod> b;
    b.reserve(Body.size());
    for (const tBod &v : Body) b.push_back(m.Preved(v.xx, v.yy));
    // The hatching goes first so that the outline lies on top of it.
    if (SrafovatElement(*this, srafovani)) VysrafujObrys(kde, srafovani, b);
    NakresliObrys(kde);
    kde->UniCanvas->PolyLine(b.data(), int(b.size()));
    if (aktBod >= 0)
        for (const tBod &v : b) ZobrazBod(kde, v.xx, v.yy, 0);
}

// Transforms the control points first and flattens afterwards, so the tolerance applies to the
// size really drawn. This gives the same curve, because an affine transform keeps midpoints and
// quadratic pieces. The callback adds just the end of each step, so the starting point has to be
// pushed before the first piece.
std::vector<tBod> tElementKrivka::Zplosti(const tMaticeZnacky &m, double tolerance) const {
    std::vector<tBod> vysledek;
    const int n = PocetBodu();
    if (n < 2) return vysledek;
    std::vector<tBod> p;
    p.reserve(size_t(n));
    for (const tBod &v : Body) p.push_back(m.Preved(v.xx, v.yy));
    auto stred = [](const tBod &a, const tBod &b) { return tBod{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; };
    auto kus = [&](const tBod &a, const tBod &c, const tBod &b) {
        Prvky1::KvadratickaKrivka(tolerance, a, c, b, [&](double, double, double x2, double y2) {
            vysledek.push_back({x2, y2});
        });
    };
    // The ends are compared exactly: a curve whose ends nearly meet is treated as open. Two equal
    // vertices alone are not a closed curve but fall to the two-point case below.
    const bool uzavrena = Body.front().xx == Body.back().xx && Body.front().yy == Body.back().yy && n >= 3;
    if (uzavrena) {
        // Every vertex but the repeated last one is a control point; the pieces join at the
        // midpoints, so the curve is smooth where it closes.
        const int k = n - 1;
        // A square stored as five vertices has k = 4: the curve starts midway between p[3] and
        // p[0], takes p[0] to p[3] as control points, and the remainder in the loop brings the
        // last piece back to that same midpoint.
        tBod zacatek = stred(p[0], p[size_t(k - 1)]);
        vysledek.push_back(zacatek);
        for (int i = 0; i < k; ++i) {
            const tBod konec = stred(p[size_t(i)], p[size_t((i + 1) % k)]);
            kus(zacatek, p[size_t(i)], konec);
            zacatek = konec;
        }
        return vysledek;
    }
    vysledek.push_back(p[0]);
    // With no inner vertex there is no control point, so the result is a straight segment.
    if (n == 2) {
        vysledek.push_back(p[1]);
        return vysledek;
    }
    tBod zacatek = p[0];
    // The open curve touches its first and last vertex and is merely pulled towards the inner
    // ones. Four vertices give two pieces: p[0] to the midpoint of p[1] and p[2] with control
    // p[1], then on to p[3] with control p[2].
    for (int i = 1; i <= n - 2; ++i) {
        const tBod konec = i == n - 2 ? p[size_t(n - 1)] : stred(p[size_t(i)], p[size_t(i + 1)]);
        kus(zacatek, p[size_t(i)], konec);
        zacatek = konec;
    }
    return vysledek;
}

void tElementKrivka::Zobraz(tPlatno *kde, const tMaticeZnacky &m, bool, const tSrafovaniVPudoryseObj *srafovani,
                            int aktBod) const {
    if (PocetBodu() < 2) return;
    const std::vector<tBod> b = Zplosti(m, kde->BezierNLQ1);
    if (SrafovatElement(*this, srafovani)) VysrafujObrys(kde, srafovani, b);
    NakresliObrys(kde);
    kde->UniCanvas->PolyLine(b.data(), int(b.size()));
    if (aktBod >= 0)
        for (const tBod &v : Body) {
            const tBod q = m.Preved(v.xx, v.yy);
            ZobrazBod(kde, q.xx, q.yy, 0);
        }
}

// ---- symbols ----

void tZnacka::Zobraz(tPlatno *kde, double sx, double sy, double koef, bool, bool listnac,
                     const tSrafovaniVPudoryseObj *, bool, double) {
    // The kinds call this before drawing themselves, so the centre sign lies under the symbol.
    if (ZobrazitStred) Prvky1::NakresliStredRostliny(kde, listnac, koef / 6, sx, sy);
}

void tNormalniZnacka::Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                             const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) {
    if (!kde || !kde->UniCanvas || ZnackaMimo(kde, sx, sy, koef)) return;
    tZnacka::Zobraz(kde, sx, sy, koef, nlq, listnac, srafovani, pouzitVlastniBarvy, uhelRad);
    tUniCanvas &c = *kde->UniCanvas;
    tObnovPero pero(c);
    // Read before the loop, which overwrites the pen: an element without its own colour must get
    // the plant's colour, not that of the element before it.
    const TAlphaColor barvaPera = c.XXPen.ColorBgra();
    tMaticeZnacky m;
    if (uhelRad != 0) {
        const double co = std::cos(uhelRad), si = std::sin(uhelRad);
        // Scales by koef, turns by the angle and moves to the plant. With koef 2 and a quarter
        // turn the symbol point (1, 0) lands at (sx, sy + 2).
        m = {co * koef, -si * koef, sx, si * koef, co * koef, sy};
    } else {
        m = {koef, 0, sx, 0, koef, sy};
    }
    // An element's own hatching colour goes to a copy: the plant's hatching stays as it is
    // whatever happens while drawing.
    std::unique_ptr<tSrafovaniVPudoryseObj> vlastni;
    for (const auto &e : Elementy.Polozky) {
        c.XXPen.SetColorBgra(e->CaraBarva != 0 && pouzitVlastniBarvy ? e->CaraBarva : barvaPera);
        const tSrafovaniVPudoryseObj *s = srafovani;
        if (srafovani && e->Srafovat && e->SrafovaniBarva != 0) {
            // The plant's hatching is copied once per symbol; elements only change its colour.
            if (!vlastni) {
                vlastni = std::make_unique<tSrafovaniVPudoryseObj>();
                vlastni->Assign(srafovani);
                vlastni->VlastniBarva = true;
            }
            // The copy is shared by the elements, so the colour is set anew for each one that uses
            // it; elements without a hatching colour keep the plant's own object.
            vlastni->BarvaBgra = e->SrafovaniBarva;
            s = vlastni.get();
        }
        e->Zobraz(kde, m, nlq, s, -1);
    }
}

void tFraktalniZnacka::Generuj(double sx, double sy, double R, double uhel, double sirka0, float nejkratsi,
                               bool nahodneOtoceni, bool nahodnePosunuti, const tVetevFraktalu &sink) const {
    // Parameters out of the editor's ranges (a damaged or foreign file) would make the tree
    // grow without end: they are taken at the nearest limit.
    const int plochost = Omez(Plochost, 0, 150), ztenceni = Omez(Ztenceni, 0, 110), vetve = Omez(Vetve, 0, 10),
              urovne = Omez(Urovne, 1, 12), vidlice = Omez(Vidlice, 0, 100), vidlice2 = Omez(Vidlice2, 0, 150),
              rozvetveni = Omez(Rozvetveni, 0, 100), nahoda = Omez(Nahoda, 0, 100);
    const double b = plochost / 100.0;
    // The first length is chosen so that the lengths of all levels add up to R: L0 (1 + b + b² +
    // ...) = R. With Plochost 80 and Urovne 7, b to the 7th is about 0.21 and L0 about 0.253 R. At
    // Plochost 100 the formula would divide zero by zero, hence the plain division.
    double L0;
    if (plochost == 100) L0 = R / urovne;
    else if (urovne <= 1) L0 = R;
    else {
        double bu = 1;
        for (int i = 0; i < urovne; ++i) bu *= b;
        L0 = R * (b - 1) / (bu - 1);
    }
    const float kVidlice2 = float(vidlice2 / 100.0), kPlochost = float(plochost / 100.0),
                kZtenceni = float(ztenceni / 100.0);
    const int U = urovne;
    // Draws one segment and then recurses. The level falls from U to 1, k counts the segments
    // since the last fork, W, L and S are the width, length and fork angle of this level, and a =
    // 0 points towards smaller y. The random draws are interleaved with the depth-first descent,
    // so reordering the calls changes the tree that a seed yields.
    std::function<void(int, int, float, float, float, float, double, double)> vetev =
        [&](int uroven, int k, float W, float L, float S, float a, double x0, double y0) {
            const float s = std::sin(a), co = std::cos(a);
            const tBod p{x0, y0};
            const tBod e{x0 + double(L * s), y0 - double(L * co)};
            const float W2 = W * kZtenceni;
            sink(L, W, p, W2, e);
            if (uroven <= 1) return;
            // The first three levels appear however short they are, so a tiny tree keeps its basic
            // shape. Beyond them a segment that is too short is still handed over, but nothing
            // grows from it.
            if (U - uroven >= 2 && L < nejkratsi) return;
            // A draw is made just while 3k < U; after that u = 0 forces a fork unless Rozvetveni
            // is 0. With Urovne 7 a branch can go on straight at k = 1 and 2, but at k = 3 it
            // forks.
            const int u = rozvetveni < 100 && 3 * k < U ? Grafika::Nahodne(100) : 0;
            const float L2 = L * kPlochost, S2 = S * kVidlice2;
            if (u < rozvetveni) {
                // A percentage of the fork angle: with Nahoda 34 a draw from 0 to 68 gives 66 to
                // 134 percent. Each side has its own draw, so forks are uneven.
                const int w1 = Grafika::Nahodne(2 * nahoda + 1) + 100 - nahoda;
                vetev(uroven - 1, 1, W2, L2, S2, a - float(w1) * S * 0.01f, e.xx, e.yy);
                const int w2 = Grafika::Nahodne(2 * nahoda + 1) + 100 - nahoda;
                vetev(uroven - 1, 1, W2, L2, S2, a + float(w2) * S * 0.01f, e.xx, e.yy);
            } else {
                vetev(uroven - 1, k + 1, W2, L2, S2, a, e.xx, e.yy);
            }
        };
    const double A = nahodneOtoceni ? uhel + Grafika::Nahodne() * 2 * M_PI : uhel;
    if (vetve < 1) return;
    // Vidlice 50 gives 45 degrees to each side of the parent, before the random variation.
    const float S0 = float(vidlice * M_PI / 2 * 0.01);
    for (int i = 0; i < vetve; ++i) {
        const int h = nahodnePosunuti ? Grafika::Nahodne(nahoda + 1) : 0;
        // Each branch starts in its own sector, shifted by up to Nahoda percent of it. Without the
        // shift the branches share the direction A, which is enough for measuring distances from
        // the centre.
        const double a = nahodnePosunuti ? A + (h * 0.01 + i) * 2 * M_PI / vetve : A;
        vetev(U, 1, float(sirka0), float(L0), S0, float(a), sx, sy);
    }
}

void tFraktalniZnacka::UpravKoef() {
    tObnovNahodu nahoda(0);
    float M = 0;
    // Zero width and zero shortest length let the tree grow through all its levels. M is the
    // largest squared distance of a segment end: if the farthest lies at 800, the scale becomes
    // 1000 / 800 = 1.25.
    Generuj(0, 0, 1000, 0, 0, 0, false, false, [&M](float, float, const tBod &p, float, const tBod &e) {
        M = std::max({M, float(p.xx * p.xx + p.yy * p.yy), float(e.xx * e.xx + e.yy * e.yy)});
    });
    // A tree that reaches nowhere (no length, no branches) keeps the plain scale.
    VlastniKoef = M > 0 ? 1000 / std::sqrt(double(M)) : 1.0;
}

void tFraktalniZnacka::Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                              const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) {
    if (!kde || !kde->UniCanvas) return;
    tZnacka::Zobraz(kde, sx, sy, koef, nlq, listnac, srafovani, pouzitVlastniBarvy, uhelRad);
    const double R = koef * (std::isfinite(VlastniKoef) ? VlastniKoef : 1.0);
    // No path through the tree is longer than R, so segment ends stay within that distance and the
    // test uses R rather than koef.
    if (!std::isfinite(R) || ZnackaMimo(kde, sx, sy, std::abs(R))) return;
    tUniCanvas &c = *kde->UniCanvas;
    tObnovPero pero(c);
    const float sirkaPera = c.XXPen.Width();
    // Tloustka 24 makes the trunk 0.048 R wide. In the coarse mode the width is zero, so every
    // segment takes the cheap line below, and branching also stops at longer segments.
    const double W0 = nlq ? 0.002 * R * Tloustka : 0;
    c.Brush.SetColor(c.XXPen.Color());
    c.Brush.SetStyle(bsSolid);
    c.XXPen.SetWidth(1);
    const float nejkratsi = float(kde->TransPrjDouble(nlq ? 1 : 5));
    const double pixel = std::abs(kde->TransPrjDouble(1));
    tBod roh[4];
    try {
        Generuj(sx, sy, R, uhelRad, W0, std::abs(nejkratsi), Otaceni, true,
                [&](float L, float W, const tBod &p, float W2, const tBod &e) {
                    // Plochost 0 makes the levels after the first zero long, and the normal below
                    // divides by L.
                    if (L == 0) return;
                    if (std::max(W, W2) <= pixel) {
                        c.Line(p.xx, p.yy, e.xx, e.yy);
                        return;
                    }
                    // The unit normal of the segment: from (0, 0) to (0, -10) it is (1, 0). The
                    // corners run along one side and back along the other, giving a trapezoid that
                    // does not cross itself.
                    const double nx = (p.yy - e.yy) / L, ny = -(p.xx - e.xx) / L;
                    roh[0] = {e.xx + nx * W2 / 2, e.yy + ny * W2 / 2};
                    roh[1] = {p.xx + nx * W / 2, p.yy + ny * W / 2};
                    roh[2] = {p.xx - nx * W / 2, p.yy - ny * W / 2};
                    roh[3] = {e.xx - nx * W2 / 2, e.yy - ny * W2 / 2};
                    c.Polygon(roh, 4);
                });
    } catch (...) {
        c.XXPen.SetWidth(sirkaPera);
        throw;
    }
    c.XXPen.SetWidth(sirkaPera);
}

void tObrazkovaZnacka::Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                              const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) {
    if (!kde || !kde->UniCanvas || ZnackaMimo(kde, sx, sy, koef)) return;
    tZnacka::Zobraz(kde, sx, sy, koef, nlq, listnac, srafovani, pouzitVlastniBarvy, uhelRad);
    // Loading waits until the plant is known to be in view, so pictures outside the limits cost
    // nothing.
    NactiObrazek();
    if (fObrazek.isNull() || fObrazek.width() < 1 || fObrazek.height() < 1) return;
    // Half the longer side of the picture in plan units. Polomer is a fraction of that side: at
    // 0.25 k is 2 koef, the side is 4 koef, and a quarter of it is again koef, the plant's radius.
    const double k = Polomer > 0 ? koef * 0.5 / Polomer : koef;
    const double w = fObrazek.width(), h = fObrazek.height();
    const double fx = w < h ? w / h : 1, fy = w < h ? 1 : h / w;
    // The offset from the chosen centre to the picture's corner at smaller x and larger y. A 400
    // by 200 picture has fx 1 and fy 0.5; centred with k = 10 its corner is at (-10, 5).
    double ox = -((StredX - 0.5) * 2 + fx) * k, oy = ((0.5 - StredY) * 2 + fy) * k;
    const double uhel = PovolitOtaceni ? uhelRad + Grafika::Nahodne() * 2 * M_PI : uhelRad;
    const double co = std::cos(uhel), si = std::sin(uhel);
    // The corner is turned about the plant by the same angle as the picture, so the chosen centre
    // stays on (sx, sy).
    const double x = sx + ox * co - oy * si, y = sy + ox * si + oy * co;
    const TAlphaColor tint = pouzitVlastniBarvy ? 0 : Barva::ColorNaBgra(kde->Vybrane);
    kde->UniCanvas->DrawPng(fObrazek, fCache, x, y, 2 * fx * k, 2 * fy * k, uhel, tint);
}

void tZnacka::ZobrazProNahled(QPainter &kam, const QRect &obdelnik, const tSrafovaniVPudoryseObj *srafovani) {
    tPlatno kde;
    kde.fKX = 1;
    kde.fKY = -1;
    kde.PlusX = obdelnik.center().x();
    kde.PlusY = obdelnik.center().y();
    kde.PripravProPainter_RenderTarget(&kam, obdelnik, true);
    // The limits are symmetric because the origin sits in the middle of the rectangle. They must
    // be set before drawing, since the kinds test them to skip symbols out of view.
    kde.LimX1 = -obdelnik.width() / 2.0;
    kde.LimX2 = obdelnik.width() / 2.0;
    kde.LimY1 = -obdelnik.height() / 2.0;
    kde.LimY2 = obdelnik.height() / 2.0;
    tUniCanvas &c = *kde.UniCanvas;
    c.XXPen.SetColor(0x008000);
    c.Brush.SetColor(0x008000);
    tObnovNahodu nahoda(0);
    // A radius of 0.4 of the shorter side leaves a tenth of it free at each edge: in 200 by 100
    // the radius is 40, with 10 above and below.
    Zobraz(&kde, 0, 0, 0.4 * std::min(obdelnik.width(), obdelnik.height()), true, true, srafovani, true, 0);
}
