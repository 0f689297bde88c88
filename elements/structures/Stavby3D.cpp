/*
 * Draws the 3D models of the outline elements and of the rectangular building with OpenGL. An
 * outline element fills a parameter record and hands its first line to VytvorModelZdiAStrechy_GL,
 * which builds walls, posts and roof round the current origin, so the caller has to move the
 * matrix to the element's position first. The rectangular building makes its own walls and roofs
 * from local side polygons. Plan y becomes OpenGL -z throughout. Flat areas go into the surface
 * pass or the model pass, depending on the element, and tStavba keeps its finished model and
 * redraws it while its key stays the same.
 */
#include "elements/structures/Stavby3D.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/D3Teren.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "canvas/textury/Material.h"
#include "core/Stream.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/structures/Oploceni.h"
#include "elements/landscape/Plochy3D.h"
#include "elements/structures/Stavby.h"
#include "project/LomenaCara.h"
#include "project/Lomenice.h"

namespace {

// The squared chord tolerance the model flattens curves with: finer than any plan drawing.
constexpr double kToleranceModelu = 0.0009;

// Gathers the segments of a walked polyline into a chain of points, each with the index of the
// segment that starts there.
struct tSberObrysu {
    std::vector<Stavby3D::tBodObrysu> body;
    void Pridej(double x, double y, int32_t poradi) {
        // Consecutive segments repeat their common point, and there the later index wins. Segment
        // 0 from (0,0) to (3,0) followed by segment 1 from (3,0) to (3,3) leaves (0,0) with 0,
        // (3,0) with 1 and (3,3) with 1. The comparison is exact, so it relies on both segments
        // giving identical coordinates.
        if (!body.empty() && body.back().x == x && body.back().y == y) {
            body.back().poradi = poradi;
            return;
        }
        body.push_back({x, y, poradi});
    }
};

// The WalkPolyline callback. Both ends get the segment's index; the next segment then corrects the
// index of its own start in Pridej.
void SberUseku(tPlatno *, void *data, int32_t poradi, double x1, double y1, double x2, double y2) {
    auto *s = static_cast<tSberObrysu *>(data);
    s->Pridej(x1, y1, poradi);
    s->Pridej(x2, y2, poradi);
}

// Keeps the matrix stack balanced on every way out of a scope, early returns included. Copying is
// forbidden because a copy would pop a second time.
struct tMaticeModelu {
    tMaticeModelu() { glPushMatrix(); }
    ~tMaticeModelu() { glPopMatrix(); }
    tMaticeModelu(const tMaticeModelu &) = delete;
    tMaticeModelu &operator=(const tMaticeModelu &) = delete;
};

// Leaves texturing and the alpha test off at the end of the scope, whatever they were before, so a
// material set up inside does not carry over to what is drawn next.
struct tKonecTexturModelu {
    tKonecTexturModelu() = default;
    ~tKonecTexturModelu() {
        D3::ZapniTextury(false);
        glDisable(GL_ALPHA_TEST);
    }
    tKonecTexturModelu(const tKonecTexturModelu &) = delete;
    tKonecTexturModelu &operator=(const tKonecTexturModelu &) = delete;
};

struct tUlozPolygonModelu {
    explicit tUlozPolygonModelu(bool bezCullingu) {
        glPushAttrib(GL_POLYGON_BIT);
        if (bezCullingu) glDisable(GL_CULL_FACE);
    }
    ~tUlozPolygonModelu() { glPopAttrib(); }
    tUlozPolygonModelu(const tUlozPolygonModelu &) = delete;
    tUlozPolygonModelu &operator=(const tUlozPolygonModelu &) = delete;
};

// The material is applied even when the result is false: false means that there is no texture to
// align, either because the material is a plain colour or because none was given. Callers set the
// texture direction only after true.
bool Pripravit(tPlatno *kde, const tMaterial *m) {
    if (!m) return false;
    m->mglPriprav(kde);
    return m->JeTextura();
}

// A vertical quad between two plan points from the height h1 to h2, its corners (a low, b low,
// b high, a high), seen from the side of its front face clockwise.
void SvislyCtyruhelnik(tPlatno *kde, double ax, double ay, double bx, double by, double h1, double h2,
                       bool zachovatCulling) {
    // Swapping the two points or the two heights turns the face round, and swapping both turns it
    // back. The edge band of the roof below depends on this.
    const double b[12] = {ax, h1, -ay, bx, h1, -by, bx, h2, -by, ax, h2, -ay};
    D3::VykresliPolygonD(kde, 4, b, nullptr, zachovatCulling);
}

// A horizontal area split into convex pieces at height h; the outline gets its inside on the
// right first, so that an outline drawn the other way still gets its area.
void VodorovnaPlocha(tPlatno *kde, const std::vector<tBod3D> &obrys, double h, bool obeStrany) {
    // Works on a copy, so the caller's outline keeps its order and heights.
    if (obrys.size() < 3) return;
    std::vector<tBod3D> b = obrys;
    // Twice the signed area; positive means counterclockwise in the plan. The square (0,0), (3,0),
    // (3,3), (0,3) sums to 0 + 9 + 9 + 0 = 18 and is therefore reversed to clockwise.
    double plocha = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const tBod3D &p = b[i], &q = b[(i + 1) % b.size()];
        plocha += p.x * q.y - q.x * p.y;
    }
    if (plocha > 0) std::reverse(b.begin(), b.end());
    for (tBod3D &p : b) {
        p.z = h;
        p.li = true;
    }
    D3::RozdelNaKonvexniCasti(
        kde, int(b.size()), b.data(),
        [](tPlatno *k, int n, tBod3D *body, void *d, bool obe) { D3::VykresliKonvexniCast(k, n, body, d, obe); },
        nullptr, obeStrany);
}

void PlochaStrechy(tPlatno *kde, tmglDynAxyz_D &plocha, bool obeStrany, const float normala[3]) {
    D3::VykresliPlochuStrechy(kde, plocha, obeStrany, normala);
}

} // namespace

namespace Stavby3D {

// Flattens the line into points turned by the angle but still relative to the element's position,
// since the shift passed to the walk is zero. Points within one curve share an index, which is how
// JeCelaStrana tells them from real corners. A line without vertices gives an empty result.
std::vector<tBodObrysu> ObrysModelu(const tLomenaCara &cara, double uhel) {
    tSberObrysu s;
    const int32_t n = cara.PocetVrcholu();
    if (n < 1) return {};
    WalkPolyline(nullptr, &s, 0, kToleranceModelu, &SberUseku, true, false, 0, cara.tCary, cara.Vrcholy.data(), n,
                 uhel, 0, 0);
    // A closed walk ends where it began. Without dropping the repeat the model would get a side of
    // zero length between the last and the first point.
    if (s.body.size() >= 2 && s.body.back().x == s.body.front().x && s.body.back().y == s.body.front().y)
        s.body.pop_back();
    // A member of a local object is not moved out implicitly, so the explicit move avoids copying
    // the points.
    return std::move(s.body);
}

// True only for a straight side between two neighbouring stored vertices, the sort of side that
// can carry openings. The index wraps: with n = 4, points with 3 and 0 match because (3 + 1) % 4 =
// 0. Two flattened points of one curve both carry the same k and fail, and so does a side with a
// curve vertex (zp 1) at either end.
bool JeCelaStrana(const tLomenaCara &cara, const tBodObrysu &a, const tBodObrysu &b) {
    const int32_t n = cara.PocetVrcholu(), k = a.poradi, k1 = b.poradi;
    if (n < 2 || k < 0 || k >= n || k1 < 0 || k1 >= n || (k + 1) % n != k1) return false;
    return cara.Vrcholy[size_t(k)].zp != 1 && cara.Vrcholy[size_t(k1)].zp != 1;
}

// Draws the parts chosen in Casti in the order walls, posts, roof. Points are taken round the
// current origin; p.X and p.Y serve just for looking up the ground under the posts. Heights that
// are not finite stop the whole model before any OpenGL state is touched, and the two guards undo
// the shift and the textures on each later return.
void VytvorModelZdiAStrechy_GL(tPlatno *kde, const tLomenaCara &cara, double uhel, const tParametryModelu &p) {
    const int32_t n = cara.PocetVrcholu();
    if (!kde || n < 3) return;
    for (const double v : {p.VyskaOkapu, p.VyskaSten, p.ZakladniVyska, p.PosunSvisle})
        if (!std::isfinite(v)) return;
    const std::vector<tBodObrysu> body = ObrysModelu(cara, uhel);
    const int m = int(body.size());
    if (m < 2) return;
    const tMaticeModelu matice;
    const tKonecTexturModelu konecTextur;
    glTranslated(0, p.PosunSvisle, 0);
    const tTerenD3 *teren = D3::AktTeren(kde);
    // Side i runs from the point before i to point i, so side 0 is the closing one from the last
    // point.
    const auto predchozi = [m](int i) { return i == 0 ? m - 1 : i - 1; };

    // Walls.
    const double dole = teren ? (p.PosunSvisle == 0 ? teren->MinZ() : p.ZakladniVyska) : 0;
    // On a terrain an unlifted model has its walls reach down to the terrain's lowest height, so
    // that no gap opens under them on a slope. A lifted one stops at the base height, and without
    // a terrain the foot is at 0.
    if (p.Casti & kcSteny) {
        const bool textura = Pripravit(kde, p.Steny);
        tMglDynAxyz_D_List diry;
        for (int i = 0; i < m; ++i) {
            const tBodObrysu &a = body[size_t(predchozi(i))], &b = body[size_t(i)];
            // The texture follows the direction of the side, so it has to be set again for each
            // one.
            if (textura) D3::NastavTexturuSvisle(0, a.x - b.x, a.y - b.y, 1);
            // The list is reused from side to side; without clearing it, a wall would also get the
            // holes of the walls before it.
            diry.Clear();
            if (p.Objekty && JeCelaStrana(cara, a, b))
                p.Objekty->PripravOtvory(diry, a.poradi, p.VyskaSten, dole, p.ZakladniVyska, {b.x, b.y}, {a.x, a.y});
            // A wall with openings needs the general polygon fill with an explicit normal, while a
            // plain one is a single quad. Both have the same corner order, so they face the same
            // way.
            if (diry.Count() > 0) {
                tmglDynAxyz_D obrys;
                // The points below are already in OpenGL coordinates with the plan y negated, so
                // the contour must not negate it again.
                obrys.NegovatY = false;
                obrys.PridejBod({a.x, dole, -a.y});
                obrys.PridejBod({b.x, dole, -b.y});
                obrys.PridejBod({b.x, p.VyskaSten, -b.y});
                obrys.PridejBod({a.x, p.VyskaSten, -a.y});
                const double A[3] = {b.x, p.VyskaSten, -b.y}, B[3] = {b.x, dole, -b.y}, C[3] = {a.x, dole, -a.y};
                const TVector3f nn = D3::SpocitejNormaluD(A, B, C);
                const float normala[3] = {nn.X, nn.Y, nn.Z};
                D3::VyplnPolygonSDirami(kde, obrys, normala, &diry, p.ObeStranySten, false, nullptr, nullptr, nullptr);
            } else {
                SvislyCtyruhelnik(kde, a.x, a.y, b.x, b.y, dole, p.VyskaSten, !p.ObeStranySten);
            }
        }
    }
    D3::ZapniTextury(false);

    // Posts.
    if ((p.Casti & kcSloupky) && p.PrumerSloupku > 0) {
        const bool textura = Pripravit(kde, p.Sloupky);
        for (const tBodObrysu &b : body) {
            double h0 = 0;
            if (teren) {
                bool naTerenu = false;
                // The outline is relative to the element while the terrain is looked up in
                // absolute plan coordinates, hence the added position.
                h0 = Plochy3D::VyskaZeme(teren, b.x + p.X, b.y + p.Y, &naTerenu);
                if (naTerenu) h0 += 0.01;
            }
            // Ground at or above the eaves leaves no room for a post. Written as a negation, the
            // test also skips a height that is not a number. With eaves at 2.5 and ground at 0.4
            // the post starts at 0.41 and is 2.09 long.
            if (!(p.VyskaOkapu > h0)) continue;
            const tMaticeModelu sloupek;
            glTranslated(b.x, h0, -b.y);
            D3::VykresliValec(kde, true, textura, p.PrumerSloupku / 2, p.PrumerSloupku / 2, p.VyskaOkapu - h0, 16, 1);
        }
    }
    D3::ZapniTextury(false);

    if (!(p.Casti & kcStrecha)) return;
    std::vector<tBod3D> obrys(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) obrys[size_t(i)] = {body[size_t(i)].x, body[size_t(i)].y, p.VyskaOkapu, i, true};
    bool krivka = false;
    // A single curve vertex makes the hip roofs fall back to a flat one at the eaves. The ring
    // kind is exempt and follows the curve, so a round basin keeps its rim.
    for (const tVrchol &v : cara.Vrcholy) krivka = krivka || v.zp == 1;
    const bool rovna = p.TypStrechy == ksRovna || krivka;
    if (rovna && p.TypStrechy != ksPrstenec) {
        if (Pripravit(kde, p.Strecha)) D3::NastavTexturuVodorovne(0, 1, 0, 1);
        VodorovnaPlocha(kde, obrys, p.VyskaOkapu, p.ObeStranyStrechy);
        return;
    }
    // The plain hip roof rises straight from the wall outline; here SklonNeboSirka is the slope,
    // whereas the ring kind below reads it as the ring's width. The texture is aligned with the
    // first side.
    if (p.TypStrechy == ksValbova) {
        const bool textura = Pripravit(kde, p.Strecha);
        if (textura && m >= 2) D3::NastavTexturuVodorovne(0, obrys[1].x - obrys[0].x, obrys[1].y - obrys[0].y, 1);
        D3::VytvorStrechuZKostry(kde, m, obrys.data(), p.VyskaOkapu, p.SklonNeboSirka, &PlochaStrechy,
                                 p.ObeStranyStrechy, textura);
        return;
    }
    if (p.TypStrechy != ksValbovaSPresahem && p.TypStrechy != ksPrstenec) return;
    const bool prstenec = p.TypStrechy == ksPrstenec;
    const double tloustka = p.Tloustka > 0 ? p.Tloustka : 0;
    // A roof with a thickness gets its edge band even when the caller did not ask for one, as
    // tStavba does not; otherwise a gap of that thickness would show between the underside and the
    // roof.
    const uint8_t casti = p.Casti | (tloustka > 0 ? kcPas : 0);
    tDynAxyz vnitrni;
    // A positive offset goes inward and a negative one outward: the ring kind gets the inner edge
    // of its rim, the overhanging roof gets its wider eaves.
    vnitrni.PridejPosunuteBody(m, obrys.data(), prstenec ? p.SklonNeboSirka : -p.Presah, true);
    // The loops below pair point i of the shifted outline with point i of the original. When the
    // offset returns a different number of points, the roof or ring is left out, while walls and
    // posts are already drawn.
    if (vnitrni.PocetBodu() != m) return;
    // The underside of an overhang is drawn in a perspective view or when clip planes cut the
    // scene. The ring kind ignores the view and depends on kcPrstenecVzdy instead.
    const bool kreslitPrstenec =
        (!prstenec || (casti & kcPrstenecVzdy)) && (kde->Perspektiva || kde->D3_ClipPlanesCount > 0 || prstenec);
    const auto V = [&vnitrni](int i) -> const tBod3D & { return vnitrni[i]; };
    if (kreslitPrstenec) {
        if (Pripravit(kde, p.Prstenec)) D3::NastavTexturuVodorovne(0, 1, 0, 1);
        // A rim lies on top of the walls, the underside of an overhang at the eaves.
        const double h = prstenec ? p.VyskaSten : p.VyskaOkapu;
        for (int i = 0; i < m; ++i) {
            const int j = predchozi(i);
            const double q[12] = {V(i).x, h, -V(i).y, V(j).x, h, -V(j).y,
                                  obrys[size_t(j)].x, h, -obrys[size_t(j)].y, obrys[size_t(i)].x, h, -obrys[size_t(i)].y};
            D3::VykresliPolygonD(kde, 4, q, nullptr, !p.ObeStranySten);
        }
        D3::ZapniTextury(false);
    }
    if (casti & kcPas) {
        const bool textura = Pripravit(kde, tloustka > 0 ? p.Prstenec : p.VnitrniPas);
        // For the overhanging roof this is the edge of the slab, for instance 2.5 to 2.55 with a
        // thickness of 0.05. For the ring it is the inner wall from the sunken surface to the rim,
        // for instance 0.6 to 0.8 in a basin 0.8 high with the surface 0.2 below.
        const double h1 = p.VyskaOkapu, h2 = prstenec ? p.VyskaSten : p.VyskaOkapu + tloustka;
        for (int i = 0; i < m; ++i) {
            const int j = predchozi(i);
            if (textura) D3::NastavTexturuSvisle(0, V(j).x - V(i).x, V(j).y - V(i).y, 1);
            // Compared with the outer walls, the first call swaps both the points and the heights
            // and so faces outward like them. The second swaps only the points and faces into the
            // basin.
            if (tloustka > 0)
                SvislyCtyruhelnik(kde, V(i).x, V(i).y, V(j).x, V(j).y, h2, h1, !p.ObeStranySten);
            else
                SvislyCtyruhelnik(kde, V(i).x, V(i).y, V(j).x, V(j).y, h1, h2, !p.ObeStranySten);
        }
        D3::ZapniTextury(false);
    }
    std::vector<tBod3D> vnitrniObrys(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) vnitrniObrys[size_t(i)] = V(i);
    if (prstenec) {
        if (Pripravit(kde, p.Strecha)) D3::NastavTexturuVodorovne(0, 1, 0, 1);
        // For the ring kind the eaves height is the level of the surface inside the rim.
        VodorovnaPlocha(kde, vnitrniObrys, p.VyskaOkapu, p.ObeStranyStrechy);
        return;
    }
    const bool textura = Pripravit(kde, p.Strecha);
    // The roof starts above the thickness and over the widened outline, so its lower edge meets
    // the top of the band.
    D3::VytvorStrechuZKostry(kde, m, vnitrniObrys.data(), p.VyskaOkapu + tloustka, p.SklonNeboSirka, &PlochaStrechy,
                             p.ObeStranyStrechy, textura);
}

} // namespace Stavby3D

// --- the elements ---------------------------------------------------------------------------

namespace {

// The model is drawn in the 3D pass and again in the shadow pass. A null canvas gives false, which
// lets callers test this first and then use the canvas freely.
bool Pruchod3D(const tPlatno *kde) { return kde && (kde->Co & ((1u << zc3D) | (1u << zcStin))) != 0; }
bool PruchodPovrchu(const tPlatno *kde) { return kde && (kde->Co & (1u << zcPovrch)) != 0; }

// The first line walked finely in absolute plan coordinates, without a closing repeat.
std::vector<tBod> AbsolutniObrys(const tLomenice &p, double posun = 0) {
    std::vector<tBod> b;
    // An outline with fewer than three vertices comes back empty, and PlochaStavby then draws
    // nothing for it.
    if (p.DejPocetCar() < 1 || p.Cara(0).PocetVrcholu() < 3) return b;
    const tLomenaCara &l = p.Cara(0);
    // Here a negative offset goes inward, the opposite of PridejPosunuteBody above. Note also that
    // the position is passed as Y, X.
    WalkPolyline(nullptr, &b, 0, kToleranceModelu, &Prom::PridejUsekDoBodu, true, false, posun, l.tCary,
                 l.Vrcholy.data(), l.PocetVrcholu(), p.Uhel, p.Y, p.X);
    while (b.size() > 1 && b.back() == b.front()) b.pop_back();
    // One point that is not finite discards the whole outline, so a partly broken contour never
    // reaches the polygon filling.
    for (const tBod &x : b)
        if (!std::isfinite(x.xx) || !std::isfinite(x.yy)) return {};
    return b;
}

// Plan points as OpenGL points at height h, clockwise in the plan (as the terrain's draping
// wants its outer contours) or the other way.
void KruhBodu(std::vector<tBod> body, double h, bool poSmeru, tmglDynAxyz_D &o) {
    // Signed area again, positive for counterclockwise. The points are reversed when their
    // direction differs from the one asked for, so the order in which the user drew the outline
    // does not matter. The vector is taken by value and may be reordered here.
    double plocha = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const tBod &a = body[i], &b = body[(i + 1) % body.size()];
        plocha += a.xx * b.yy - b.xx * a.yy;
    }
    if ((plocha > 0) == poSmeru) std::reverse(body.begin(), body.end());
    Plochy3D::Prstenec(body, h, o);
}

// Lets a floor be seen from below too by switching culling off for the scope; the wire outline
// mode keeps the culling it finds. The saved polygon state comes back at the end.
struct tOboustrannaPodlaha {
    explicit tOboustrannaPodlaha(const tPlatno *kde) {
        glPushAttrib(GL_POLYGON_BIT);
        if (!(kde && kde->Dratene3D_obrysy)) glDisable(GL_CULL_FACE);
    }
    ~tOboustrannaPodlaha() { glPopAttrib(); }
    tOboustrannaPodlaha(const tOboustrannaPodlaha &) = delete;
    tOboustrannaPodlaha &operator=(const tOboustrannaPodlaha &) = delete;
};

// An area with an optional hole: draped over the terrain (lifted by nothing) or, without
// one, filled flat at the heights its points carry.
void PlochaStavby(tPlatno *kde, const std::vector<tBod> &obrys, double h, const std::vector<tBod> *dira, double hDiry,
            bool naTerenu) {
    if (obrys.size() < 3) return;
    const tOboustrannaPodlaha strany(kde);
    const tKonecTexturModelu konec;
    tmglDynAxyz_D vnejsi, vnitrni;
    KruhBodu(obrys, h, true, vnejsi);
    std::vector<const tmglDynAxyz_D *> diry;
    // For draping, the hole has to run against the outer contour; for the flat fill it runs the
    // same way as it. A hole of fewer than three points, such as a rim too wide for its outline
    // may leave, is ignored and the area is filled whole.
    if (dira && dira->size() >= 3) {
        KruhBodu(*dira, hDiry, !naTerenu, vnitrni);
        diry.push_back(&vnitrni);
    }
    if (naTerenu) {
        // Beside the terrain the area lies flat on the plain ground rather than vanishing there.
        if (const tTerenD3 *t = D3::AktTeren(kde)) {
            D3::PridejPlochuNaTeren_GL(kde, *t, vnejsi, diry, 0);
            D3::PridejPlochuMimoTeren_GL(kde, *t, vnejsi, 0, diry);
        }
        return;
    }
    const float nahoru[3] = {0, 1, 0};
    D3::VyplnPolygonGlu(kde, vnejsi, nahoru, diry, false, nullptr, nullptr, nullptr);
}

// In the wire outline mode the material is not applied, so the lines keep the colour already set.
void PripravPlochu(tPlatno *kde, const tMaterial &m) {
    if (kde->Dratene3D_obrysy) return;
    m.mglPriprav(kde);
    if (m.JeTextura()) D3::NastavTexturuVodorovne(0, 1, 0, 1);
}

// Without a terrain the elements stand at 0 whatever their stored base: a base of 1.2 counts as
// 1.2 on a terrain and as 0 without one.
double BaseSTerenem(const tPlatno *kde, double base) { return D3::AktTeren(kde) ? base : 0; }

// A flat area (a pool, a sandpit level with the ground): the surface inside the rim and the rim
// round it, lifted by zvednutiOkraje, on the terrain when there is one.
void PlochaSOkrajem_GL(tPlatno *kde, const tLomenice &prvek, double sirkaOkraje, const tMaterial &plocha,
                       const tMaterial &okraj, double zvednutiOkraje) {
    D3::NastavRezimBarev(kde, 2, false);
    const bool naTerenu = D3::AktTeren(kde) != nullptr;
    const std::vector<tBod> vnejsi = AbsolutniObrys(prvek), vnitrni = AbsolutniObrys(prvek, -sirkaOkraje);
    PripravPlochu(kde, plocha);
    PlochaStavby(kde, vnitrni, 0, nullptr, 0, naTerenu);
    // With no rim width the inner outline coincides with the outer one, and the surface alone
    // covers the area. Otherwise that inner outline is reused as the hole of the rim, so the two
    // areas meet along the same points.
    if (sirkaOkraje > 0) {
        PripravPlochu(kde, okraj);
        PlochaStavby(kde, vnejsi, zvednutiOkraje, &vnitrni, 0, naTerenu);
    }
}

// A raised basin (a fountain, a raised sandpit): walls of the given height with a rim ring of
// the given width and the lowered surface odKraje below the rim.
void ZapustenaPlocha_GL(tPlatno *kde, const tLomenice &prvek, double base, double vyska, double odKraje,
                        double sirkaOkraje, const tMaterial &steny, const tMaterial &hladina) {
    D3::NastavRezimBarev(kde, 2, false);
    const tMaticeModelu matice;
    glTranslated(prvek.X, 0, -prvek.Y);
    const double b = BaseSTerenem(kde, base);
    Stavby3D::tParametryModelu p;
    p.X = prvek.X;
    p.Y = prvek.Y;
    // The ring kind reads the eaves height as the level of the surface and the wall height as the
    // rim. A basin 0.8 high with odKraje 0.2 on base 0 has its surface at 0.6 and its rim at 0.8.
    p.VyskaOkapu = vyska + b - odKraje;
    p.VyskaSten = vyska + b;
    p.Casti = Stavby3D::kcStrecha | Stavby3D::kcSteny | Stavby3D::kcPrstenecVzdy | Stavby3D::kcPas;
    p.TypStrechy = Stavby3D::ksPrstenec;
    p.SklonNeboSirka = sirkaOkraje;
    // The one wall material also covers the rim and the inner side.
    p.Steny = p.VnitrniPas = p.Sloupky = p.Prstenec = &steny;
    p.Strecha = &hladina;
    p.ZakladniVyska = b;
    Stavby3D::VytvorModelZdiAStrechy_GL(kde, prvek.Cara(0), prvek.Uhel, p);
}

// Writes a building's key over the key of its kept model: bytes equal to the kept ones are
// only compared, and the new key is collected from the first difference on. Every building
// writes its key in every frame, and an unchanged one then neither copies nor grows anything.
class tPorovnaniKlice final : public TStream {
public:
    // Borrows the old key without owning it, so the kept model must stay alive until Novy has been
    // read. A null key makes the first write count as a difference.
    explicit tPorovnaniKlice(const QByteArray *stary) : fStary(stary) {}
    int64_t Read(void *, int64_t) override { return 0; }
    int64_t Write(const void *buffer, int64_t count) override {
        if (count <= 0) return 0;
        // Comparison goes write by write. With the old key ABCDEF, writing ABC only moves the
        // position to 3; writing DEX then differs, so ABC is copied from the old key and DEX
        // appended. From there on nothing is compared any more.
        if (!fJiny) {
            if (fStary && fPos + count <= fStary->size() &&
                std::memcmp(fStary->constData() + fPos, buffer, size_t(count)) == 0) {
                fPos += count;
                return count;
            }
            fJiny = true;
            if (fStary) fNovy = fStary->left(fPos);
        }
        fNovy.append(static_cast<const char *>(buffer), count);
        fPos += count;
        return count;
    }
    // Records are written straight through; a writer that went back would leave bytes this
    // comparison never saw, so the key then counts as changed.
    int64_t Seek(int64_t offset, tSeekOrigin origin) override {
        // The position never really moves. Asking for the current place, or seeking to it, is
        // harmless; a seek anywhere else marks the comparison as unusable. The end equals the
        // current position because Size returns it.
        const int64_t p = origin == tSeekOrigin::soBeginning ? offset : fPos + offset;
        if (p != fPos) fZpet = true;
        return fPos;
    }
    int64_t Size() const override { return fPos; }
    int64_t Position() const override { return fPos; }

    // The length check catches a new key that is just the beginning of the old one: 80 equal bytes
    // against an old key of 100 are a change.
    bool Stejny() const { return !fJiny && !fZpet && fStary && fPos == fStary->size(); }
    // The key written, when it could be followed.
    bool Uplny() const { return !fZpet; }
    // Without a difference the written bytes equal the start of the old key, so that start is the
    // new key.
    QByteArray Novy() const {
        if (fJiny) return fNovy;
        return fStary ? fStary->left(fPos) : QByteArray();
    }

private:
    const QByteArray *fStary;
    QByteArray fNovy;
    int64_t fPos = 0;
    bool fJiny = false, fZpet = false;
};

} // namespace

// A finished model together with the key it was made for. It is replaced as a whole and its key is
// not edited afterwards.
struct tStavba::tModel3D {
    QByteArray Klic;
    D3::tZachycenaGeometrie Geometrie;
    bool Nezachytitelny = false;  // drawn face by face until the key changes
};

// Draws the building face by face, either to the screen or into the catch opened by Zobraz_GL.
// Whatever it reads that can change the faces has to be part of the key there.
void tStavba::KresliModel3D(tPlatno *kde, bool podlaha, bool pruhledna) {
    const tTerenD3 *teren = D3::AktTeren(kde);
    if (podlaha) {
        const tMaticeModelu matice;
        // The floor's points are absolute, so only the height shift applies to them. The walls
        // below are relative to the position and need the matrix moved to it.
        glTranslated(0, NadTerenem, 0);
        D3::NastavRezimBarev(kde, 2, false);
        PripravPlochu(kde, MaterialPodlahy);
        PlochaStavby(kde, AbsolutniObrys(*this), teren ? Base : 0, nullptr, 0, false);
    }
    D3::NastavRezimBarev(kde, 2, false);
    const tMaticeModelu matice;
    glTranslated(X, 0, -Y);
    const double base = BaseSTerenem(kde, Base);
    Stavby3D::tParametryModelu p;
    p.X = X;
    p.Y = Y;
    // Eaves and wall tops coincide here; the gazebo sets them apart.
    p.VyskaOkapu = p.VyskaSten = Vyska + base;
    p.Casti = Stavby3D::kcStrecha | Stavby3D::kcSteny;
    p.TypStrechy = TypStrechy;
    p.Presah = PresahStrechy;
    p.Tloustka = TloustkaStrechy;
    p.SklonNeboSirka = SklonStrechy;
    // Through a transparent wall or roof the inner faces can be seen, so both sides are drawn.
    p.ObeStranySten = p.ObeStranyStrechy = pruhledna;
    p.Steny = p.VnitrniPas = p.Sloupky = &MaterialSten;
    p.Strecha = &MaterialStrechy;
    p.Prstenec = &MaterialPodbiti;
    p.Objekty = &ObjektyNaZdi;
    p.ZakladniVyska = base;
    p.PosunSvisle = NadTerenem;
    Stavby3D::VytvorModelZdiAStrechy_GL(kde, fCary[0], Uhel, p);
    // The model's own height shift ended with its matrix guard, so the lift is passed on here once
    // more.
    ObjektyNaZdi.Zobraz_GL(kde, this, pruhledna, NadTerenem, Vyska, teren ? teren->MinZ() : 0, base, &MaterialSten);
}

void tStavba::Zobraz_GL(tPlatno *kde) {
    if (!kde || fCary.empty() || !std::isfinite(NadTerenem) || !std::isfinite(Base)) return;
    const tTerenD3 *teren = D3::AktTeren(kde);
    // Being lifted counts as being off the terrain: the floor of such a building is drawn flat as
    // part of the model even when there is a terrain.
    const bool naTerenu = teren && NadTerenem == 0;
    // The floor on a terrain is draped in the surface pass; off one it is part of the model.
    if (naTerenu && PruchodPovrchu(kde)) {
        const tMaticeModelu matice;
        glTranslated(0, NadTerenem, 0);
        D3::NastavRezimBarev(kde, 2, false);
        PripravPlochu(kde, MaterialPodlahy);
        PlochaStavby(kde, AbsolutniObrys(*this), Base, nullptr, 0, true);
    }
    if (!Pruchod3D(kde)) return;
    const bool pruhledna = MaterialSten.JePruhledny() || MaterialStrechy.JePruhledny() || ObjektyNaZdi.JePruhledny();
    // Under a catch of the whole scene the faces go into that catch.
    if (!UchovavatModel3D || kde->Dratene3D_obrysy || D3::AktPrijemcePloch()) {
        KresliModel3D(kde, !naTerenu, pruhledna);
        return;
    }
    // The key: the record, and every drawing setting that changes the faces or their state
    // (the colour mode as this kind sets it, not as the element drawn before left it).
    D3::NastavRezimBarev(kde, 2, false);
    // Called up to twice in a frame, so it must write the same bytes each time. A new setting that
    // alters the faces belongs here, or an outdated model stays on the screen. The terrain flag
    // tells a terrain whose lowest height is 0 from no terrain. Ground heights under posts are not
    // included, which holds as long as the building draws no posts.
    const auto zapisKlic = [&](TStream &klic) {
        Put(klic);
        // The lighting and the culling the drawing finds are caught with the faces as well.
        WriteValues(klic, teren ? teren->MinZ() : 0.0, teren != nullptr, kde->Perspektiva,
                    kde->D3_ClipPlanesCount > 0, D3::TexturyPotlaceny, kde->TexturyBarvou,
                    uint8_t(kde->D3_OpenGlRezimBarev), kde->D3_OpenGlColorBias, kde->D3_OpenGlColorScale,
                    glIsEnabled(GL_LIGHTING) != GL_FALSE, glIsEnabled(GL_CULL_FACE) != GL_FALSE);
    };
    tPorovnaniKlice porovnani(fModel3D ? &fModel3D->Klic : nullptr);
    zapisKlic(porovnani);
    bool stejny = porovnani.Stejny();
    QByteArray novyKlic;
    // The record's writer moved back in the stream, so the comparison cannot be used. The key is
    // written again into memory and compared as a whole.
    if (!porovnani.Uplny()) {
        TMemoryStream klic;
        zapisKlic(klic);
        novyKlic = klic.Data();
        stejny = fModel3D && fModel3D->Klic == novyKlic;
    } else if (!stejny) {
        novyKlic = porovnani.Novy();
    }
    if (!stejny) {
        auto model = std::make_shared<tModel3D>();
        {
            // The inner scope ends the catch before the kept geometry is used, and the success has
            // to be read while the catch still exists.
            D3::tZachyt zachyt(model->Geometrie, !pruhledna);
            KresliModel3D(kde, !naTerenu, pruhledna);
            model->Nezachytitelny = !zachyt.Uspel();
        }
        // The key is stored after the drawing, and the old model is released only now, when the
        // comparison no longer needs its bytes.
        model->Klic = std::move(novyKlic);
        fModel3D = std::move(model);
    }
    // A model that could not be caught is drawn face by face on each pass without a new attempt
    // until its key changes.
    if (fModel3D->Nezachytitelny) {
        KresliModel3D(kde, !naTerenu, pruhledna);
        return;
    }
    D3::NastavRezimBarev(kde, 2, false);
    fModel3D->Geometrie.Vykresli(kde);
}

// The floor belongs to the surface pass and is draped on the terrain, or lies flat at 0 without
// one. Walls, posts and roof follow in the 3D and shadow passes, built anew on each call.
void tAltan::Zobraz_GL(tPlatno *kde) {
    if (!kde || fCary.empty() || !std::isfinite(Base)) return;
    if (PruchodPovrchu(kde)) {
        D3::NastavRezimBarev(kde, 2, false);
        PripravPlochu(kde, MaterialPodlahy);
        PlochaStavby(kde, AbsolutniObrys(*this), 0, nullptr, 0, D3::AktTeren(kde) != nullptr);
    }
    if (!Pruchod3D(kde)) return;
    const tTerenD3 *teren = D3::AktTeren(kde);
    D3::NastavRezimBarev(kde, 2, false);
    const tMaticeModelu matice;
    glTranslated(X, 0, -Y);
    const double base = BaseSTerenem(kde, Base);
    // The parameters hold just a pointer to this material, so it has to outlive the model call
    // below.
    tMaterial sloupky;
    sloupky.SetBarva(7, 0, 0);
    Stavby3D::tParametryModelu p;
    p.X = X;
    p.Y = Y;
    p.VyskaOkapu = Vyska + base;
    p.VyskaSten = VyskaSten + base;
    // With a wall height of 0 the walls are left out altogether and the posts carry the roof
    // alone.
    p.Casti = Stavby3D::kcStrecha | Stavby3D::kcSloupky | (VyskaSten > 0 ? Stavby3D::kcSteny : 0);
    p.TypStrechy = Stavby3D::ksValbovaSPresahem;
    p.Presah = PresahStrechy;
    p.SklonNeboSirka = 25;
    p.PrumerSloupku = 0.08;
    p.ObeStranySten = p.ObeStranyStrechy = true;
    p.Steny = p.VnitrniPas = &MaterialSten;
    p.Sloupky = &sloupky;
    p.Strecha = p.Prstenec = &MaterialStrechy;
    p.Objekty = &ObjektyNaZdi;
    p.ZakladniVyska = base;
    Stavby3D::VytvorModelZdiAStrechy_GL(kde, fCary[0], Uhel, p);
    ObjektyNaZdi.Zobraz_GL(kde, this, true, 0, VyskaSten, teren ? teren->MinZ() : 0, base, &MaterialSten);
}

// A flat roof on posts without walls, followed by beams along the outline. The finite checks come
// first because the beams do not go through the checks of the model function.
void tPergola::Zobraz_GL(tPlatno *kde) {
    if (!Pruchod3D(kde) || fCary.empty() || !std::isfinite(Base) || !std::isfinite(Vyska)) return;
    D3::NastavRezimBarev(kde, 2, false);
    const double base = BaseSTerenem(kde, Base);
    tMaterial konstrukce, strecha;
    konstrukce.SetBarva(BarvaKonstrukce, 0, 0);
    strecha.SetBarva(BarvaStrechy, 6, -10);
    {
        // This shift has to end before the beams, whose points are absolute.
        const tMaticeModelu matice;
        glTranslated(X, 0, -Y);
        Stavby3D::tParametryModelu p;
        p.X = X;
        p.Y = Y;
        // The roof lies 0.06 above the height given to the beams, which is also the beam size: at
        // a height of 2.5 on base 0 the beams get 2.5 and the roof 2.56.
        p.VyskaOkapu = Vyska + base + 0.06;
        p.VyskaSten = base + 0.06;
        p.Casti = Stavby3D::kcStrecha | Stavby3D::kcSloupky;
        p.TypStrechy = Stavby3D::ksRovna;
        p.SklonNeboSirka = 25;
        p.PrumerSloupku = 0.08;
        p.ObeStranyStrechy = true;
        p.Sloupky = &konstrukce;
        p.Strecha = &strecha;
        p.ZakladniVyska = base;
        Stavby3D::VytvorModelZdiAStrechy_GL(kde, fCary[0], Uhel, p);
    }
    // Beams run straight between the stored vertices, curve points included.
    const tKonecTexturModelu konec;
    const bool textura = Pripravit(kde, &konstrukce);
    const int32_t n = fCary[0].PocetVrcholu();
    for (int32_t i = 0; i < n && n >= 2; ++i) {
        // Beam 0 closes the outline from the last vertex to the first.
        const tBod a = DejAbsBodCary(0, i == 0 ? n - 1 : i - 1), b = DejAbsBodCary(0, i);
        D3::VykresliTram(kde, -1, -1, a.xx, a.yy, b.xx, b.yy, Vyska + base, 0.06, 0.06, -1, 0, textura, false);
    }
}

// The pool is just a flat area, so it appears in the surface pass alone. The outer edge of its rim
// is raised by 0.005 while the inner edge stays at 0.
void tBazen::Zobraz_GL(tPlatno *kde) {
    if (!PruchodPovrchu(kde) || fCary.empty() || !std::isfinite(SirkaOkraje)) return;
    PlochaSOkrajem_GL(kde, *this, SirkaOkraje, MaterialPlochy, MaterialOkraje, 0.005);
}

void tKasna::Zobraz_GL(tPlatno *kde) {
    if (!Pruchod3D(kde) || fCary.empty() || !std::isfinite(Base)) return;
    ZapustenaPlocha_GL(kde, *this, Base, Vyska, OdKraje, SirkaOkraje, MaterialSten, MaterialHladiny);
}

void tPiskoviste::Zobraz_GL(tPlatno *kde) {
    if (!kde || fCary.empty() || !std::isfinite(Vyska) || !std::isfinite(Base)) return;
    // A height above 0 makes the sandpit a basin drawn in the 3D and shadow passes; with 0 or less
    // it is a flat area in the surface pass. The depth is limited by the height: 0.1 in a height
    // of 0.2 puts the sand at 0.1, while a depth of 0.5 would be cut to 0.2 and put it at the
    // base.
    if (Vyska > 0) {
        // The sand never lies below the base.
        if (Pruchod3D(kde))
            ZapustenaPlocha_GL(kde, *this, Base, Vyska, std::min(OdKraje, Vyska), SirkaOkraje, MaterialOkraje,
                               MaterialPlochy);
        return;
    }
    if (PruchodPovrchu(kde)) PlochaSOkrajem_GL(kde, *this, SirkaOkraje, MaterialPlochy, MaterialOkraje, 0);
}

// --- other building -------------------------------------------------------------------------

namespace {

struct tBodJine {
    double x, y, h;  // local plan point and height
};

// Points of the vault profile over side s (0 back, 2 front) from the vertex s+1 end to the
// vertex s end; a circular vault without a rise or a chord lies flat at the eaves.
void ProfilKlenby(const tJinaStavba &j, int s, double zdvih, std::vector<tBodJine> &body) {
    // The odd number puts a point exactly on the crest, at i = 16. The fixed count also lets the
    // roof pair the back and front profiles point by point.
    constexpr int kBodu = 33;
    const tBod3D v0 = {j.DejBodCary(0, s).v.xx, j.DejBodCary(0, s).v.yy};
    const tBod3D v1 = {j.DejBodCary(0, (s + 1) % 4).v.xx, j.DejBodCary(0, (s + 1) % 4).v.yy};
    const double dx = v1.x - v0.x, dy = v1.y - v0.y, d = std::hypot(dx, dy);
    // A gable without width leaves the profile empty, and the vault is then not drawn.
    if (!(d > 0)) return;
    const double ux = dx / d, uy = dy / d;  // toward vertex s+1
    // The overhang of wall 2 lies at the vertex s+1 end of the back gable, at the vertex s end of
    // the front one.
    const double kV1 = s == 0 ? j.Presah2 : j.Presah1, kV0 = s == 0 ? j.Presah1 : j.Presah2;
    // The vault spans the wall and both overhangs, so its centre moves by half their difference.
    // With a width of 1.5, overhang 1 of 0.1 and overhang 2 of 0.3 the span is 1.9, and over the
    // back gable the centre shifts 0.1 towards vertex s+1.
    const double L = d + j.Presah1 + j.Presah2;
    const double mx = (v0.x + v1.x) / 2 + ux * (kV1 - kV0) / 2, my = (v0.y + v1.y) / 2 + uy * (kV1 - kV0) / 2;
    if (j.Typ == 3) {
        for (int i = 0; i < kBodu; ++i) {
            // Half an ellipse with half-axes L / 2 and the rise: t = 0 gives the vertex s+1 end at
            // Vyska1, the middle the crest at Vyska2, and t = pi the other end.
            const double t = i * M_PI / (kBodu - 1);
            body.push_back({mx + std::cos(t) * L / 2 * ux, my + std::cos(t) * L / 2 * uy,
                            zdvih + j.Vyska1 + (j.Vyska2 - j.Vyska1) * std::sin(t)});
        }
        return;
    }
    double R = 0, phi = 0;
    const double sipka = j.Vyska2 - j.Vyska1;
    if (L > 0 && sipka != 0) Vzorce::ObloukZVyskyATetivy(L, sipka, R, phi);
    // Without a usable radius the points run evenly from one end to the other at Vyska1, in the
    // same order and number as the arc, so pairing still works.
    if (!(R > 0) || !std::isfinite(R) || !std::isfinite(phi)) {
        for (int i = 0; i < kBodu; ++i) {
            const double t = 1 - 2.0 * i / (kBodu - 1);
            body.push_back({mx + t * L / 2 * ux, my + t * L / 2 * uy, zdvih + j.Vyska1});
        }
        return;
    }
    // The circle's centre lies a radius below the crest, or above it when Vyska2 is the lower
    // height, so the middle point is at Vyska2 either way. A span of 2 and a rise of 1 give R = 1
    // and phi = pi: the centre is at Vyska1 and so are both ends.
    const double k = sipka >= 0 ? 1 : -1, C = j.Vyska2 - k * R;
    for (int i = 0; i < kBodu; ++i) {
        const double t = double(i - (kBodu - 1) / 2) / (kBodu - 1) * phi;
        body.push_back({mx - R * std::sin(t) * ux, my - R * std::sin(t) * uy, zdvih + C + k * R * std::cos(t)});
    }
}

// The polygon of wall side s (from vertex s to s+1 of line 0) in the local frame.
std::vector<tBodJine> PopisStranyJine(const tJinaStavba &j, int s, bool sPatou, double pata, double zdvih) {
    std::vector<tBodJine> b;
    // Vertices 1 and 2 belong to wall 2. They take Vyska2 for the mono-pitch roof and for no roof;
    // for the other kinds Vyska2 is the ridge or crest, and the four corners stand at Vyska1.
    const auto vyska = [&j](int v) { return (j.Typ == 0 || j.Typ == 2) && (v == 1 || v == 2) ? j.Vyska2 : j.Vyska1; };
    const int s1 = (s + 1) % 4;
    const tVrchol a = j.DejBodCary(0, s).v, c = j.DejBodCary(0, s1).v;
    if (sPatou) {
        b.push_back({a.xx, a.yy, pata});
        b.push_back({c.xx, c.yy, pata});
    }
    // The top edge runs back from vertex s+1 to vertex s, with the ridge or vault points between
    // the two corners. ProfilKlenby gives its points in this direction, so they can be appended as
    // they come.
    b.push_back({c.xx, c.yy, zdvih + vyska(s1)});
    if (j.Typ == 1 && (s == 0 || s == 2)) b.push_back({(a.xx + c.xx) / 2, (a.yy + c.yy) / 2, zdvih + j.Vyska2});
    if ((j.Typ == 3 || j.Typ == 4) && (s == 0 || s == 2)) {
        std::vector<tBodJine> profil;
        ProfilKlenby(j, s, zdvih, profil);
        // Only the part over the wall belongs to the gable.
        const double od = std::min(a.xx, c.xx), po = std::max(a.xx, c.xx);
        for (const tBodJine &p : profil)
            if (p.x > od && p.x < po) b.push_back(p);
    }
    b.push_back({a.xx, a.yy, zdvih + vyska(s)});
    return b;
}

void PolygonJine(tPlatno *kde, const std::vector<tBodJine> &b, bool obeStrany) {
    if (b.size() < 3) return;
    std::vector<double> d;
    for (const tBodJine &p : b) d.insert(d.end(), {p.x, p.h, -p.y});
    D3::VykresliPolygonD(kde, int(b.size()), d.data(), nullptr, !obeStrany);
}

} // namespace

void tJinaStavba::DejPopisStrany(int16_t, int32_t bod, TMemoryStream &vystup, double posunNahoru, double spodek,
                                 bool vcetneZakladu) {
    // Cleared before the check, so an index outside 0 to 3 leaves an empty stream instead of old
    // data.
    vystup.Clear();
    if (bod < 0 || bod > 3) return;
    for (const tBodJine &b : PopisStranyJine(*this, bod, vcetneZakladu, spodek, posunNahoru))
        WriteValues(vystup, b.x, b.h, -b.y);
}

// Draws floor, walls, roof and wall objects together in the 3D and shadow passes. The matrix
// changes on the way: the floor uses absolute corners with only the lift, walls and roof use the
// local frame with position and rotation, and the wall objects use the position without the
// rotation.
void tJinaStavba::Zobraz_GL(tPlatno *kde) {
    if (!Pruchod3D(kde)) return;
    for (const double v : {Sirka, Delka, Vyska1, Vyska2, Presah1, Presah2, PresahPodelny1, PresahPodelny2,
                           TloustkaStrechy, Base, NadTerenem})
        if (!std::isfinite(v)) return;
    const tTerenD3 *teren = D3::AktTeren(kde);
    const double base = teren ? Base : 0;
    // Standing on the terrain, the walls reach down to its lowest height; lifted or without a
    // terrain, they end at the base.
    const double pata = teren && NadTerenem == 0 ? teren->MinZ() : base;
    D3::NastavRezimBarev(kde, 2, false);
    const tKonecTexturModelu konecTextur;
    // Both sides are drawn when the inside can be seen, through a transparent material or because
    // there is no roof, and also in the shadow pass.
    const bool D2 = MaterialSten.JePruhledny() || Typ == 2 || MaterialStrechy.JePruhledny() ||
                    MaterialPodbiti.JePruhledny() || ObjektyNaZdi.JePruhledny() || (kde->Co & (1u << zcStin));
    {
        const tMaticeModelu matice;
        glTranslated(0, NadTerenem, 0);
        // The floor.
        {
            tBod rohy[4];
            DejRohy(rohy, false, true);
            PripravPlochu(kde, MaterialPodlahy);
            PlochaStavby(kde, {rohy[0], rohy[1], rohy[2], rohy[3]}, base, nullptr, 0, teren && NadTerenem == 0);
        }
        // The shift comes before the rotation, so the building turns about its own centre. Because
        // plan y is -z, a turn about the vertical axis by the same angle matches the plan.
        glTranslated(X, 0, -Y);
        const tMaticeModelu otoceni;
        glRotated(Uhel * 180 / M_PI, 0, 1, 0);
        // Walls.
        if (!MaterialSten.JeJenPruhledny()) {
            const bool textura = Pripravit(kde, &MaterialSten);
            tMglDynAxyz_D_List diry;
            for (int s = 0; s < 4; ++s) {
                const std::vector<tBodJine> b = PopisStranyJine(*this, s, true, pata, base);
                if (b.size() < 3) continue;
                if (textura) D3::NastavTexturuSvisle(0, b[1].x - b[0].x, b[1].y - b[0].y, 1);
                diry.Clear();
                ObjektyNaZdi.PripravOtvory(diry, s, std::max(Vyska1, Vyska2) + base, pata, base, {b[1].x, b[1].y},
                                           {b[0].x, b[0].y});
                tmglDynAxyz_D obrys;
                obrys.NegovatY = false;
                for (const tBodJine &p : b) obrys.PridejBod({p.x, p.h, -p.y});
                // Points 0 and 1 are the foot and point 2 is the top over point 1, so these three
                // corners fix the plane of the wall whatever gable points follow.
                const double A[3] = {b[1].x, b[2].h, -b[1].y}, B[3] = {b[1].x, b[1].h, -b[1].y},
                             C[3] = {b[0].x, b[0].h, -b[0].y};
                const TVector3f nn = D3::SpocitejNormaluD(A, B, C);
                const float normala[3] = {nn.X, nn.Y, nn.Z};
                D3::VyplnPolygonSDirami(kde, obrys, normala, &diry, D2, false, nullptr, nullptr, nullptr);
            }
            D3::ZapniTextury(false);
        }
        if (Typ == 0 || Typ == 1) ZobrazStrechuDesek_GL(kde, base, D2);
        if (Typ == 3 || Typ == 4) Zobraz_GL_Strecha(kde, pata, base, D2);
    }
    const tMaticeModelu matice;
    // The lift is already in this matrix, so the objects get 0 for it; tStavba passes its lift as
    // a parameter instead.
    glTranslated(X, NadTerenem, -Y);
    ObjektyNaZdi.Zobraz_GL(kde, this, D2, 0, std::max(Vyska1, Vyska2), pata, base, &MaterialSten);
}

void tJinaStavba::ZobrazStrechuDesek_GL(tPlatno *kde, double base, bool D2) {
    const bool O = Presah1 > 0 || Presah2 > 0 || PresahPodelny1 > 0 || PresahPodelny2 > 0;
    // A gable roof climbs over half the width, so its slope is twice that of a mono-pitch roof
    // with the same heights.
    const double m = Typ == 1 ? 2 : 1;
    tBod r[4];
    for (int i = 0; i < 4; ++i) r[i] = {DejBodCary(0, i).v.xx, DejBodCary(0, i).v.yy};
    // The ridge is taken from the wall corners before they are pushed out; otherwise unequal
    // overhangs would move it off the middle of the building.
    tBod hrebenZ = {(r[0].xx + r[1].xx) / 2, (r[0].yy + r[1].yy) / 2};
    tBod hrebenP = {(r[2].xx + r[3].xx) / 2, (r[2].yy + r[3].yy) / 2};
    double d1 = 0, d2 = 0;
    // The overhang continues the slope. With a width of 1.5, heights 0.5 and 0.65 and an overhang
    // of 0.3, the edge drops by 0.03 on a mono-pitch roof and by 0.06 on a gable one. A width of 0
    // is excluded because of the division.
    if (Presah1 > 0 && Sirka > 0) {
        r[0].xx -= Presah1;
        r[3].xx -= Presah1;
        d1 = Presah1 * (Vyska1 - Vyska2) / Sirka * m;
    }
    if (Presah2 > 0 && Sirka > 0) {
        r[1].xx += Presah2;
        r[2].xx += Presah2;
        // Beyond wall 2 a mono-pitch roof goes on by its slope away from wall 1, while a gable
        // roof comes down as on the other side.
        d2 = m * Presah2 * (Typ == 0 ? Vyska2 - Vyska1 : Vyska1 - Vyska2) / Sirka;
    }
    r[0].yy += PresahPodelny2;
    r[1].yy += PresahPodelny2;
    r[2].yy -= PresahPodelny1;
    r[3].yy -= PresahPodelny1;
    hrebenZ.yy += PresahPodelny2;
    hrebenP.yy -= PresahPodelny1;
    const double t = TloustkaStrechy > 0 ? TloustkaStrechy : 0;
    // The thickness is laid on top of the walls, so the underside rests at the wall heights.
    const double h1 = Vyska1 + base + t, h2 = Vyska2 + base + t;
    std::vector<std::vector<tBodJine>> plochy;
    if (Typ == 0) {
        plochy.push_back({{r[0].xx, r[0].yy, h1 + d1}, {r[1].xx, r[1].yy, h2 + d2}, {r[2].xx, r[2].yy, h2 + d2},
                          {r[3].xx, r[3].yy, h1 + d1}});
    } else {
        plochy.push_back({{r[0].xx, r[0].yy, h1 + d1}, {hrebenZ.xx, hrebenZ.yy, h2}, {hrebenP.xx, hrebenP.yy, h2},
                          {r[3].xx, r[3].yy, h1 + d1}});
        // Starts from the front of wall 2 so that this slab runs clockwise in the plan like the
        // other and faces up as well.
        plochy.push_back({{r[2].xx, r[2].yy, h1 + d2}, {hrebenP.xx, hrebenP.yy, h2}, {hrebenZ.xx, hrebenZ.yy, h2},
                          {r[1].xx, r[1].yy, h1 + d2}});
    }
    for (const auto &f : plochy) {
        if (Pripravit(kde, &MaterialStrechy)) D3::NastavTexturuVodorovne(0, 0, 1, 1);
        PolygonJine(kde, f, D2 || O);
        D3::ZapniTextury(false);
        // A roof without thickness is a single face with no underside or edges.
        if (!(t > 0)) continue;
        std::vector<tBodJine> spodek = f;
        for (tBodJine &p : spodek) p.h -= t;
        // Reversed order makes the underside face down.
        std::reverse(spodek.begin(), spodek.end());
        if (Pripravit(kde, &MaterialPodbiti)) D3::NastavTexturuVodorovne(0, 0, 1, 1);
        PolygonJine(kde, spodek, true);
        const size_t n = f.size();
        for (size_t i = 0; i < n; ++i) {
            const tBodJine &a = f[i], &b = f[(i + 1) % n];
            PolygonJine(kde, {{a.x, a.y, a.h}, {a.x, a.y, a.h - t}, {b.x, b.y, b.h - t}, {b.x, b.y, b.h}}, D2);
        }
        D3::ZapniTextury(false);
    }
}

namespace {
// The vault's surface between two profiles whose point i pairs with point i of the other: one
// quad per pair of neighbouring points, smooth under light (each vertex takes the average of
// the normals of the quads beside it) and, when textured, covered along the arc by its length
// and across by the distance between the profiles, so that the texture keeps its size from
// the eaves to the crest. Seen from above (the outside) unless spodni.
void PlochaKlenby(tPlatno *kde, const std::vector<tBodJine> &zadni, const std::vector<tBodJine> &predni, double posun,
                  bool spodni, bool textura) {
    const size_t n = zadni.size();
    // The profiles are joined by index, so they must have the same number of points.
    if (n < 2 || predni.size() != n) return;
    if (kde->Dratene3D || kde->Dratene3D_obrysy) {
        // Outlines take the general path, face by face.
        for (size_t i = 0; i + 1 < n; ++i) {
            const tBodJine &a = zadni[i], &b = zadni[i + 1], &c = predni[i + 1], &d = predni[i];
            std::vector<tBodJine> q = {{a.x, a.y, a.h + posun}, {b.x, b.y, b.h + posun}, {c.x, c.y, c.h + posun},
                                       {d.x, d.y, d.h + posun}};
            if (spodni) std::reverse(q.begin(), q.end());
            PolygonJine(kde, q, true);
        }
        return;
    }
    auto gl = [posun](const tBodJine &b) { return std::array<double, 3>{b.x, b.h + posun, -b.y}; };
    // The quads' normals, all turned to the outside (upward as a whole).
    std::vector<std::array<double, 3>> nq(n - 1);
    // The sum of the vertical parts tells which way the cross products point as a whole, which
    // depends on the order of the profile points.
    double nahoru = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const auto a = gl(zadni[i]), b = gl(zadni[i + 1]), d = gl(predni[i]);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        std::array<double, 3> c = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        // A quad without area keeps a zero normal and so adds nothing to the average at its
        // vertices.
        if (l > 0)
            for (double &x : c) x /= l;
        nq[i] = c;
        nahoru += c[1];
    }
    // Turns the normals up for the outside and down for the underside.
    const double znamenko = (nahoru < 0) != spodni ? -1 : 1;
    std::vector<std::array<float, 3>> nv(n);
    for (size_t i = 0; i < n; ++i) {
        double c[3] = {0, 0, 0};
        // At the first point i - 1 wraps round to a huge unsigned value and at the last one i
        // equals n - 1; the check below rejects both, so the end points take the normal of their
        // single quad.
        for (const size_t k : {i - 1, i})
            if (k < n - 1)
                for (int j = 0; j < 3; ++j) c[j] += nq[k][size_t(j)];
        const double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        // If the neighbouring normals cancel or are zero, the vertex gets a plain vertical normal,
        // since there is no length to divide by.
        for (int j = 0; j < 3; ++j) nv[i][size_t(j)] = float(l > 0 ? znamenko * c[j] / l : (j == 1 ? znamenko : 0));
    }
    // Texture coordinates: the arc length along the back profile, the distance to the front one.
    const double m = D3::TexturaMeritko;
    std::vector<double> oblouk(n, 0.0), napric(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0)
            oblouk[i] = oblouk[i - 1] + std::sqrt(std::pow(zadni[i].x - zadni[i - 1].x, 2) +
                                                  std::pow(zadni[i].y - zadni[i - 1].y, 2) +
                                                  std::pow(zadni[i].h - zadni[i - 1].h, 2));
        napric[i] = std::sqrt(std::pow(predni[i].x - zadni[i].x, 2) + std::pow(predni[i].y - zadni[i].y, 2) +
                              std::pow(predni[i].h - zadni[i].h, 2));
    }
    // The enable bits are saved too, because texture generation is switched off below in favour of
    // the coordinates given with each vertex.
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    glDisable(GL_CULL_FACE);
    if (textura) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        D3::NastavMaticiTextury(true, D3::TexturaOtoceni);
    }
    D3::ZBegin(GL_QUADS);
    const auto vrchol = [&](const tBodJine &b, size_t i, bool vpredu) {
        D3::ZNormal(nv[i][0], nv[i][1], nv[i][2]);
        D3::ZTexCoord(float(oblouk[i] * m), float((vpredu ? napric[i] : 0) * m));
        const auto g = gl(b);
        D3::ZVertex(g[0], g[1], g[2]);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        // The underside runs through each quad in the opposite order, in keeping with its turned
        // normals.
        if (spodni) {
            vrchol(predni[i], i, true);
            vrchol(predni[i + 1], i + 1, true);
            vrchol(zadni[i + 1], i + 1, false);
            vrchol(zadni[i], i, false);
        } else {
            vrchol(zadni[i], i, false);
            vrchol(zadni[i + 1], i + 1, false);
            vrchol(predni[i + 1], i + 1, true);
            vrchol(predni[i], i, true);
        }
    }
    D3::ZEnd();
    glPopAttrib();
}
} // namespace

void tJinaStavba::Zobraz_GL_Strecha(tPlatno *kde, double pata, double base, bool D2) {
    (void)pata;
    std::vector<tBodJine> zadni, predni;
    ProfilKlenby(*this, 0, base, zadni);
    ProfilKlenby(*this, 2, base, predni);
    // Besides guarding the pairing, this keeps n - 1 and n - 2 below from wrapping under zero.
    if (zadni.size() != predni.size() || zadni.size() < 2) return;
    // The front profile runs the other way: point i of the back pairs with the mirrored one.
    std::reverse(predni.begin(), predni.end());
    // The profiles over the gables; the roof reaches beyond them by the overhangs.
    const std::vector<tBodJine> zadniNaStene = zadni, predniNaStene = predni;
    for (tBodJine &p : zadni) p.y += PresahPodelny2;
    for (tBodJine &p : predni) p.y -= PresahPodelny1;
    const double t = TloustkaStrechy > 0 ? TloustkaStrechy : 0;
    const size_t n = zadni.size();
    // The outside is the profile raised by the thickness; the unraised profile serves as the
    // underside at the end.
    PlochaKlenby(kde, zadni, predni, t, false, Pripravit(kde, &MaterialStrechy));
    D3::ZapniTextury(false);
    const bool podbiti = Pripravit(kde, &MaterialPodbiti);
    if (podbiti) D3::NastavTexturuVodorovne(0, 0, 1, 1);
    if (t > 0) {
        // Closes the thickness along both arched ends, and the next loop does so along the two
        // eaves.
        for (size_t i = 0; i + 1 < n; ++i) {
            for (const auto *pr : {&zadni, &predni}) {
                const tBodJine &a = (*pr)[i], &b = (*pr)[i + 1];
                PolygonJine(kde, {{a.x, a.y, a.h}, {b.x, b.y, b.h}, {b.x, b.y, b.h + t}, {a.x, a.y, a.h + t}}, true);
            }
        }
        for (const size_t i : {size_t(0), n - 1}) {
            const tBodJine &a = zadni[i], &d = predni[i];
            PolygonJine(kde, {{a.x, a.y, a.h}, {d.x, d.y, d.h}, {d.x, d.y, d.h + t}, {a.x, a.y, a.h + t}}, true);
        }
    }
    // Over the walls the first and the last strip of the vault close the eaves from below.
    for (const size_t i : {size_t(0), n - 2}) {
        const tBodJine &a = zadniNaStene[i], &b = zadniNaStene[i + 1], &c = predniNaStene[i + 1], &d = predniNaStene[i];
        PolygonJine(kde, {a, b, c, d}, true);
    }
    // The underside: the same strips at the unraised place, facing down.
    if (podbiti) D3::NastavTexturuVodorovne(0, 0, 1, 1);
    PlochaKlenby(kde, zadni, predni, 0, true, false);
    (void)D2;
    D3::ZapniTextury(false);
}
