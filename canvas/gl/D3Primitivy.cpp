// The solids and faces that elements build their 3D pictures from.
#include "canvas/gl/D3.h"

#include "canvas/DynAxy.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/PlatnoDat.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>

namespace {

// Each vertex is its own heap block, so the pointers handed to GLU stay valid when the vector
// grows and moves its elements. A vector of plain coordinates would leave them dangling.
std::vector<std::unique_ptr<double[]>> &PomocneVrcholy() {
    static std::vector<std::unique_ptr<double[]>> v;
    return v;
}

// A null Kde counts as the filled pass, so the drawing routines can be called without a canvas.
bool Obrysy(const tPlatno *Kde) { return Kde && Kde->Dratene3D_obrysy; }

// Face culling off for the lifetime of a scope unless kept.
class tUlozPolygon {
public:
    // The flag is turned round here: keeping the culling means that fCulling is told to switch
    // nothing off.
    explicit tUlozPolygon(bool zachovatCulling) : fCulling(!zachovatCulling) {}

private:
    D3::tBezCullingu fCulling;
};

// Saves the modelview matrix and the current matrix mode for a scope. Both come back on each way
// out of it, early returns included, so pushes and pops stay paired.
class tUlozModelView {
public:
    tUlozModelView() {
        glGetIntegerv(GL_MATRIX_MODE, &fRezim);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    // The modelview mode is chosen again before the pop, because code inside the scope may have
    // left another matrix current and glPopMatrix works on whichever one is. The caller's mode
    // comes back last.
    ~tUlozModelView() {
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glMatrixMode(GLenum(fRezim));
    }
    tUlozModelView(const tUlozModelView &) = delete;
    tUlozModelView &operator=(const tUlozModelView &) = delete;

private:
    GLint fRezim = GL_MODELVIEW;
};

// The faces go to OpenGL, or to the receiver set.
using D3::Nezachytitelne;
using D3::ZBegin;
using D3::ZEnd;
using D3::ZNormal;
void ZVertexf(const float *p) { D3::ZVertex(p[0], p[1], p[2]); }
void ZVertexd(const double *p) { D3::ZVertex(p[0], p[1], p[2]); }

// GLU hands back the pointer given to gluTessVertex, or the one a combine callback stored. Either
// must point to three consecutive doubles.
void VychoziVrchol(void *data, void *) { ZVertexd(static_cast<const GLdouble *>(data)); }
void Zacatek(GLenum typ, void *) { ZBegin(typ); }
void Konec(void *) { ZEnd(); }
// Used only for the outline pass. Registering an edge flag callback also makes GLU give out
// separate triangles instead of fans and strips, since flags have no meaning in those.
void HranaPriznak(GLboolean p, void *) { glEdgeFlag(p); }

// The normal comes from the first three corners alone, so the fourth should lie in their plane.
// The corners must run counter-clockwise seen from outside, for that order decides both the normal
// and which side is culled.
void Ctyruhelnik(const float v[4][3]) {
    const TVector3f n = D3::SpocitejNormalu(v[0], v[1], v[2]);
    ZBegin(GL_QUADS);
    ZNormal(n.X, n.Y, n.Z);
    for (int i = 0; i < 4; ++i) ZVertexf(v[i]);
    ZEnd();
}

// Turns plan coordinates and a height into OpenGL axes: height goes to y and plan y to negative z.
// Plan point (3, 4) at height 2 becomes (3, 2, -4).
void Bod(float p[3], double x, double h, double y) {
    p[0] = float(x);
    p[1] = float(h);
    p[2] = float(-y);
}

// An index outside 0 to 255 leaves the current colour alone, so a caller can pass -1 to keep what
// is set. The check also guards the palette lookup.
void NastavPaletovouBarvu(const tPlatno *Kde, int index) {
    if (index < 0 || index > 255) return;
    D3::NastavBarvu(Kde, Barva::Paleta[size_t(index)]);
}

// A negative value means no colour of its own: the current one stays.
void NastavBarvuHodnotou(const tPlatno *Kde, int32_t barva) {
    if (barva < 0) return;
    D3::NastavBarvu(Kde, TColor(barva));
}

}  // namespace

namespace D3 {

// Culling is switched off only when it was on, and that is remembered. With nested objects the
// inner one finds it off already and records nothing, so the outer one alone restores it.
tBezCullingu::tBezCullingu(bool vypnout) {
    if (vypnout && glIsEnabled(GL_CULL_FACE)) {
        glDisable(GL_CULL_FACE);
        fVypnuto = true;
    }
}

tBezCullingu::~tBezCullingu() {
    if (fVypnuto) glEnable(GL_CULL_FACE);
}

// The cross product of A-B and B-C, which points at the viewer who sees A, B, C run
// counter-clockwise. For (0,0,0), (1,0,0), (1,1,0) it gives (0,0,1). Corners on one line or in one
// point give the zero vector, because the division is skipped when the length is 0.
TVector3f SpocitejNormalu(const float A[3], const float B[3], const float C[3]) {
    const float ux = A[0] - B[0], uy = A[1] - B[1], uz = A[2] - B[2];
    const float vx = B[0] - C[0], vy = B[1] - C[1], vz = B[2] - C[2];
    TVector3f n{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    const float d = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    if (d > 0) {
        n.X /= d;
        n.Y /= d;
        n.Z /= d;
    }
    return n;
}

// The corners are rounded to float before their differences are taken, so the result matches what
// SpocitejNormalu gives for float input.
TVector3f SpocitejNormaluD(const double A[3], const double B[3], const double C[3]) {
    const float a[3] = {float(A[0]), float(A[1]), float(A[2])};
    const float b[3] = {float(B[0]), float(B[1]), float(B[2])};
    const float c[3] = {float(C[0]), float(C[1]), float(C[2])};
    return SpocitejNormalu(a, b, c);
}

// Height is the y coordinate here, so only the middle value changes. The source and the target may
// be the same array.
void PosunBodVyskove(const double zdroj[3], double cil[3], double o) {
    cil[0] = zdroj[0];
    cil[1] = zdroj[1] + o;
    cil[2] = zdroj[2];
}

// The points are drawn from last to first, and the normal is taken from the points in that same
// reversed order, so winding and lighting agree. Callers therefore list them clockwise seen from
// the visible side. The fan fills correctly only a convex outline, or one that its last point sees
// whole.
void VykresliPolygon(const tPlatno *Kde, int pocet, const float *body, bool zachovatCulling) {
    if (pocet < 3 || !body) return;
    tUlozPolygon ulozeni(zachovatCulling);
    const TVector3f n = SpocitejNormalu(body + 6, body + 3, body);
    // A plain fan would show its inner diagonals as lines. The tessellator marks with edge flags
    // which edges belong to the outline, and it reverses the points in the same way.
    if (Obrysy(Kde)) {
        const float nn[3] = {n.X, n.Y, n.Z};
        VyplnPolygonSingle(Kde, pocet, body, nn);
        return;
    }
    ZBegin(GL_TRIANGLE_FAN);
    ZNormal(n.X, n.Y, n.Z);
    for (int i = pocet - 1; i >= 0; --i) ZVertexf(body + 3 * i);
    ZEnd();
}

// The point count is the size divided by 3, so left-over floats are dropped: 10 values give 3
// points. Fewer than 9 values draw nothing.
void VykresliPolygonPole(const tPlatno *Kde, const std::vector<float> &body, bool zachovatCulling) {
    const std::vector<float> kopie = body;
    VykresliPolygon(Kde, int(kopie.size() / 3), kopie.data(), zachovatCulling);
}

// Works like VykresliPolygon, with points in double precision. A given normal is used as it is,
// without normalising; a null one is worked out from the first three points in reversed order.
void VykresliPolygonD(const tPlatno *Kde, int pocet, const double *body, const float *normala, bool zachovatCulling) {
    if (pocet < 3 || !body) return;
    tUlozPolygon ulozeni(zachovatCulling);
    TVector3f n;
    if (normala)
        n = {normala[0], normala[1], normala[2]};
    else
        n = SpocitejNormaluD(body + 6, body + 3, body);
    auto P = [&](int i) { return body + 3 * i; };
    if (Obrysy(Kde)) {
        Nezachytitelne();
        // The fan as separate triangles, with edge flags so that only the polygon's own
        // edges draw and no diagonal.
        glBegin(GL_TRIANGLES);
        glNormal3f(n.X, n.Y, n.Z);
        // For 5 points the triangles are (4,3,2), (4,2,1) and (4,1,0). A flag rules the edge that
        // starts at the next vertex: 4 to i belongs to the polygon only in the first triangle, i
        // to i-1 in each, and i-1 back to 4 only in the last, where it closes the outline from 0
        // to 4.
        for (int i = pocet - 2; i >= 1; --i) {
            glEdgeFlag(i == pocet - 2);
            glVertex3dv(P(pocet - 1));
            glEdgeFlag(GL_TRUE);
            glVertex3dv(P(i));
            glEdgeFlag(i == 1);
            glVertex3dv(P(i - 1));
        }
        glEnd();
        glEdgeFlag(GL_TRUE);
        return;
    }
    ZBegin(GL_TRIANGLE_FAN);
    ZNormal(n.X, n.Y, n.Z);
    for (int i = pocet - 1; i >= 0; --i) ZVertexd(P(i));
    ZEnd();
}

// Takes the vertices as pointers to three doubles each, so none may be null and all must stay
// valid during the call. The outline pass draws nothing here.
void VykresliPolygonOdkazy(const tPlatno *Kde, const std::vector<const double *> &body, const float *normala,
                           bool zachovatCulling) {
    if (body.size() < 3 || Obrysy(Kde)) return;
    tUlozPolygon ulozeni(zachovatCulling);
    TVector3f n;
    if (normala)
        n = {normala[0], normala[1], normala[2]};
    else
        n = SpocitejNormaluD(body[2], body[1], body[0]);
    ZBegin(GL_TRIANGLE_FAN);
    ZNormal(n.X, n.Y, n.Z);
    // The index is tested before it is lowered, so the loop runs from the last point to 0 without
    // the unsigned counter wrapping.
    for (size_t i = body.size(); i-- > 0;) ZVertexd(body[i]);
    ZEnd();
}

// Draws a fan from an apex over a closed rim, with one normal for the whole of it, taken from the
// apex and the first two rim points. Two rim points are enough because the apex is the third
// corner. The rim is gone through backwards, as in VykresliPolygon.
void VykresliVejir(const tPlatno *Kde, const float vrchol[3], int pocet, const float *kruh, bool zachovatCulling) {
    if (pocet < 2 || !kruh) return;
    tUlozPolygon ulozeni(zachovatCulling);
    const TVector3f n = SpocitejNormalu(vrchol, kruh + 3, kruh);
    // The outline pass hands over the rim alone, without the apex, so no spokes are drawn.
    if (Obrysy(Kde)) {
        const float nn[3] = {n.X, n.Y, n.Z};
        VyplnPolygonSingle(Kde, pocet, kruh, nn);
        return;
    }
    ZBegin(GL_TRIANGLE_FAN);
    ZNormal(n.X, n.Y, n.Z);
    ZVertexf(vrchol);
    for (int i = pocet - 1; i >= 0; --i) ZVertexf(kruh + 3 * i);
    // Repeats the rim point the fan began with to close it. With 4 rim points the order is apex,
    // 3, 2, 1, 0, 3.
    ZVertexf(kruh + 3 * (pocet - 1));
    ZEnd();
}

// Lines go straight to OpenGL and not through the Z functions, so they are left out when
// Nezachytitelne returns true. An empty line returns before that call is made.
void VykresliCaru(const tPlatno *, const tmglDynAxyz_D &body, bool uzavrena) {
    if (body.PocetBodu() == 0 || Nezachytitelne()) return;
    glBegin(uzavrena ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (int i = 0; i < body.PocetBodu(); ++i) glVertex3d(body[i].x, body[i].y, body[i].z);
    glEnd();
}

// The store keeps ownership and the caller must not free the result. The pointer is good until
// UvolniPomocneVrcholy runs, which the start of the next tessellation also does.
double *NovyPomocnyVrchol(double x, double y, double z) {
    auto v = std::make_unique<double[]>(3);
    v[0] = x;
    v[1] = y;
    v[2] = z;
    PomocneVrcholy().push_back(std::move(v));
    return PomocneVrcholy().back().get();
}

void UvolniPomocneVrcholy() { PomocneVrcholy().clear(); }
int PocetPomocnychVrcholu() { return int(PomocneVrcholy().size()); }

// GLU asks for a new vertex where contours cross or points merge. Just the position is carried on;
// the neighbouring vertices and their weights are not needed, because one normal serves the whole
// polygon. The point must outlive this call, so it comes from the store.
void VrcholZKombinace(double coords[3], void *[4], float[4], void **outData, void *) {
    *outData = NovyPomocnyVrchol(coords[0], coords[1], coords[2]);
}

// Feeds the outline and the holes to GLU as contours and lets the winding rule decide what is
// filled. The callbacks send the resulting primitives on through the Z functions, and data reaches
// them as their last argument. Null vrcholProc and kombinaceProc fall back to plain ones that keep
// the positions.
static void Tesseluj(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                     const std::vector<const tmglDynAxyz_D *> &diry, GLenum pravidlo, tGluVrcholProc vrcholProc,
                     tGluKombinaceProc kombinaceProc, void *data) {
    // Vertices placed by the caller's own routine (draped on a terrain) go to a receiver only
    // when it takes them.
    if (vrcholProc && !(AktPrijemcePloch() && AktPrijemcePloch()->BerePolozeneVrcholy()) && Nezachytitelne()) return;
    // Points made by the previous run are freed here and not at its end, so PocetPomocnychVrcholu
    // can still tell how many it made. A callback must not start another tessellation, as that
    // would free points still in use.
    UvolniPomocneVrcholy();
    GLUtesselator *t = gluNewTess();
    if (!t) return;
    gluTessProperty(t, GLU_TESS_WINDING_RULE, pravidlo);
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&Zacatek));
    gluTessCallback(t, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&Konec));
    // A custom vertex routine receives the same pointer to three doubles as VychoziVrchol, so a
    // custom combine routine has to store points of that shape.
    gluTessCallback(t, GLU_TESS_VERTEX_DATA,
                    reinterpret_cast<_GLUfuncptr>(vrcholProc ? vrcholProc : &VychoziVrchol));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA,
                    reinterpret_cast<_GLUfuncptr>(kombinaceProc ? kombinaceProc : &VrcholZKombinace));
    const bool obrysy = Obrysy(Kde);
    if (obrysy) {
        Nezachytitelne();
        // Registered for outlines only, so the filled pass can still come out as fans and strips.
        gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&HranaPriznak));
    }
    // Set once before the first primitive, so the vertices share it. GLU is not given this normal
    // and finds the plane of the contours from their points.
    ZNormal(normala[0], normala[1], normala[2]);
    gluTessBeginPolygon(t, data);
    auto kontura = [&](const tmglDynAxyz_D &k) {
        if (k.PocetBodu() == 0) return;
        gluTessBeginContour(t);
        tmglDynAxyz_D &m = const_cast<tmglDynAxyz_D &>(k);
        // Reversed like the fans in VykresliPolygon, so a polygon faces the same way whichever
        // route draws it.
        for (int i = k.PocetBodu() - 1; i >= 0; --i) {
            // The address of x serves as an array of three doubles, which relies on x, y and z
            // lying next to each other in tmglBod3D. The same pointer is both the coordinates and
            // the data for the callback, so the points must not move before gluTessEndPolygon.
            GLdouble *p = &m[i].x;
            gluTessVertex(t, p, p);
        }
        gluTessEndContour(t);
    };
    kontura(obrys);
    for (const tmglDynAxyz_D *d : diry)
        if (d) kontura(*d);
    gluTessEndPolygon(t);
    // The last callback may have left the flag off, and it is OpenGL state that outlives the
    // polygon. Later outlines would then miss edges.
    if (obrysy) glEdgeFlag(GL_TRUE);
    gluDeleteTess(t);
}

void VyplnPolygonGlu(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                     const std::vector<const tmglDynAxyz_D *> &diry, bool absGeqTwo, tGluVrcholProc vrcholProc,
                     tGluKombinaceProc kombinaceProc, void *data) {
    // Under the odd rule a hole in either direction makes the winding 0 or 2 and stays open. Under
    // the other rule a single outline reaches only 1 and fills nothing, so the caller has to pass
    // it again among diry.
    Tesseluj(Kde, obrys, normala, diry, absGeqTwo ? GLU_TESS_WINDING_ABS_GEQ_TWO : GLU_TESS_WINDING_ODD, vrcholProc,
             kombinaceProc, data);
}

void VyplnPolygonSDirami(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                         const tMglDynAxyz_D_List *diry, bool obeStrany, bool absGeqTwo, tGluVrcholProc vrcholProc,
                         tGluKombinaceProc kombinaceProc, void *data) {
    std::vector<const tmglDynAxyz_D *> d;
    if (diry)
        for (int i = 0; i < diry->Count(); ++i) d.push_back(diry->Get(i));
    // The constructor asks whether to keep culling, which is the opposite of drawing both sides.
    tUlozPolygon ulozeni(!obeStrany);
    // Under the positive rule the direction of a hole matters: with the outline counting 1, a hole
    // running against it gives 0 and is open, while one running the same way gives 2 and is
    // filled.
    Tesseluj(Kde, obrys, normala, d, absGeqTwo ? GLU_TESS_WINDING_ABS_GEQ_TWO : GLU_TESS_WINDING_POSITIVE,
             vrcholProc, kombinaceProc, data);
}

// Widens the float points to a container of doubles, which GLU needs. The container lives until
// the tessellation is over, so the pointers into it hold.
void VyplnPolygonSingle(const tPlatno *Kde, int pocet, const float *body, const float normala[3]) {
    tmglDynAxyz_D t;
    t.PridejBody_Single(pocet, body);
    VyplnPolygonGlu(Kde, t, normala, {}, false, nullptr, nullptr, nullptr);
}

// A cone or cylinder of the radii along +z from 0 to its height, its outside facing out: the
// texture's s goes once round and t once up.
static void PlastValceD3(double rDolni, double rHorni, double vyska, int slices, int stacks) {
    // Fewer than three sides would enclose no space, and with zero stacks the loop below would
    // divide by nothing and draw nothing.
    slices = std::max(3, slices);
    stacks = std::max(1, stacks);
    // The z part of the normal is the slope of the wall. Radii 2 and 1 over height 1 give nz 1 and
    // a length of 1.414, so both parts become 0.707 and the normal leans 45 degrees upward. Height
    // 0 is kept out of the division and gives a level normal.
    double nz = vyska != 0 ? (rDolni - rHorni) / vyska : 0;
    const double delka = std::sqrt(1 + nz * nz);
    const double nr = 1 / delka;
    nz /= delka;
    ZBegin(GL_QUADS);
    for (int j = 0; j < stacks; ++j) {
        const double t0 = double(j) / stacks, t1 = double(j + 1) / stacks;
        const double r0 = rDolni + (rHorni - rDolni) * t0, r1 = rDolni + (rHorni - rDolni) * t1;
        for (int i = 0; i < slices; ++i) {
            // Angles start at +y and turn towards +x. The last slice ends at the full circle with
            // s equal to 1 instead of returning to 0, so the texture does not run backwards across
            // the seam.
            const double a0 = 2 * M_PI * i / slices, a1 = 2 * M_PI * (i + 1) / slices;
            const double s0 = double(i) / slices, s1 = double(i + 1) / slices;
            const auto vrchol = [&](double a, double s, double r, double t) {
                ZNormal(float(std::sin(a) * nr), float(std::cos(a) * nr), float(nz));
                D3::ZTexCoord(float(s), float(t));
                D3::ZVertex(r * std::sin(a), r * std::cos(a), t * vyska);
            };
            // Up one side and down the next: counter-clockwise seen from outside, which culling
            // relies on.
            vrchol(a0, s0, r0, t0);
            vrchol(a0, s0, r1, t1);
            vrchol(a1, s1, r1, t1);
            vrchol(a1, s1, r0, t0);
        }
    }
    ZEnd();
}

// A disc of the radius at z = 0 facing +z; the texture spans its diameter once.
static void KotoucD3(double r, int slices) {
    slices = std::max(3, slices);
    ZBegin(GL_TRIANGLE_FAN);
    ZNormal(0, 0, 1);
    D3::ZTexCoord(0.5f, 0.5f);
    D3::ZVertex(0, 0, 0);
    // One step more than there are slices, so the last rim point falls on the first and closes the
    // fan.
    for (int i = 0; i <= slices; ++i) {
        // Counter-clockwise seen from +z.
        const double a = 2 * M_PI * (slices - i) / slices, x = std::sin(a), y = std::cos(a);
        D3::ZTexCoord(float(0.5 + x / 2), float(0.5 + y / 2));
        D3::ZVertex(r * x, r * y, 0);
    }
    ZEnd();
}

// A sphere of the radius round the origin, the poles on the z axis: quads between the
// bands, and a triangle at the poles, where two corners of a band's face meet in one point.
// A quad of such corners has a triangle of no area, which counts as facing away: the outline
// pass, which draws only the faces turned away, drew it as a line from the pole, a star of
// them round each pole over the globe.
static void KouleD3(double r, int slices, int stacks) {
    slices = std::max(3, slices);
    // With two stacks the two rows of pole triangles meet at the equator and the loop of quads has
    // nothing to do. One stack would leave no ring between the poles.
    stacks = std::max(2, stacks);
    const auto vrchol = [&](int i, int j) {
        // f is measured from the +z pole, so j = 0 is the upper pole and j = stacks the lower one.
        // The texture's t goes the other way, from 1 at the top to 0 at the bottom.
        const double a = 2 * M_PI * i / slices, f = M_PI * j / stacks;
        const double x = std::sin(f) * std::sin(a), y = std::sin(f) * std::cos(a), z = std::cos(f);
        ZNormal(float(x), float(y), float(z));
        D3::ZTexCoord(float(double(i) / slices), float(1 - double(j) / stacks));
        D3::ZVertex(r * x, r * y, r * z);
    };
    // The corners of a face in turn: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
    ZBegin(GL_TRIANGLES);
    for (int i = 0; i < slices; ++i) {
        vrchol(i, 0);
        vrchol(i + 1, 1);
        vrchol(i, 1);
        vrchol(i, stacks - 1);
        vrchol(i + 1, stacks - 1);
        vrchol(i + 1, stacks);
    }
    ZEnd();
    ZBegin(GL_QUADS);
    // The first and last bands are already drawn as triangles. With 10 stacks, j runs from 1 to 8
    // and gives the 8 bands between them.
    for (int j = 1; j < stacks - 1; ++j)
        for (int i = 0; i < slices; ++i) {
            vrchol(i, j);
            vrchol(i + 1, j);
            vrchol(i + 1, j + 1);
            vrchol(i, j + 1);
        }
    ZEnd();
}

// A negative rHorni asks for a sphere of radius rDolni, and vyska is then not used. Otherwise it
// draws a cone or cylinder standing on y = 0, closed with discs unless otevreny is set.
void VykresliValec(const tPlatno *Kde, bool otevreny, bool texturovany, double rDolni, double rHorni, double vyska,
                   int slices, int stacks) {
    // Saves whether culling is on and which face it drops, both of which may be changed below.
    glPushAttrib(GL_POLYGON_BIT);
    const bool obrysy = Obrysy(Kde);
    // The inner wall shows through an open top, so both sides must be drawn. A cone with rHorni 0
    // has a closed tip and keeps its culling.
    if (!obrysy && otevreny && rHorni > 0) glDisable(GL_CULL_FACE);
    if (texturovany) {
        // The solids give their own texture coordinates, and generated ones would replace them.
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        NastavMaticiTexturyValce(0, 2 * std::max(rHorni, rDolni), rHorni < 0 ? 2 * rDolni : vyska, 1);
    }
    {
        tUlozModelView mv;
        if (rHorni < 0) {
            // The outline pass draws the sphere's far faces only: over the filled sphere of the
            // first pass just its rim shows, not the edges of every face.
            if (obrysy) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_FRONT);
            }
            // The centre is raised by the radius so that the sphere rests on the base plane
            // instead of being half sunk in it.
            glTranslated(0, rDolni, 0);
            // The solids are built along +z; this turn brings that axis to +y, which is up in the
            // scene.
            glRotated(-90, 1, 0, 0);
            // Half as many stacks as slices makes the steps equal both ways: 20 slices of 18
            // degrees and 10 stacks of 18 degrees.
            KouleD3(rDolni, slices, slices / 2);
        } else {
            glRotated(-90, 1, 0, 0);
            PlastValceD3(rDolni, rHorni, vyska, slices, stacks);
            if (!otevreny) {
                if (rHorni > 0) {
                    glPushMatrix();
                    glTranslated(0, 0, vyska);
                    if (texturovany) NastavMaticiTexturyKruhu(0, 2 * rHorni, 1);
                    KotoucD3(rHorni, 20);
                    glPopMatrix();
                }
                if (rDolni > 0) {
                    glPushMatrix();
                    // KotoucD3 faces +z, which points up after the turn above. Half a turn about y
                    // makes the lower disc face down, so it is not culled from below.
                    glRotated(180, 0, 1, 0);
                    if (texturovany) NastavMaticiTexturyKruhu(0, 2 * rDolni, 1);
                    KotoucD3(rDolni, 20);
                    glPopMatrix();
                }
            }
        }
    }
    glPopAttrib();
}

// Each item stands NadZemi above the origin of the current matrix. Its colour is saved and
// restored round it, so an item with a negative colour index gets the caller's colour and not that
// of the item before.
void VykresliValce(const tPlatno *Kde, const tKuzele3D &kuzele, bool texturovany) {
    for (const tKuzel3D &k : kuzele) {
        glPushAttrib(GL_CURRENT_BIT);
        {
            tUlozModelView mv;
            glTranslated(0, k.NadZemi, 0);
            if (!Obrysy(Kde)) NastavPaletovouBarvu(Kde, k.Barva);
            VykresliValec(Kde, false, texturovany, k.rDolni, k.rHorni, k.Vyska, 20, 1);
        }
        glPopAttrib();
    }
}

// Draws a block over four plan corners with a level bottom and a top that may slope. The heights
// vyska14 and vyska23 are absolute, at corners 1 and 4 and at 2 and 3, not measured from the base.
// The corners must run clockwise in plan for the faces to look outward. Without pouzitZakladnu the
// base is the lowest height of the terrain, or 0 when there is none.
void VykresliKvadr(const tPlatno *Kde, bool pouzitZakladnu, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4, double zakladna, double vyska14, double vyska23, double otoceni,
                   int barvaHorni, int barvaBocni, int barvaDolni, uint8_t steny, bool texturovany,
                   double otoceniTextury, bool obeStrany) {
    double z = 0;
    if (pouzitZakladnu)
        z = zakladna;
    else if (const tTerenD3 *t = AktTeren(Kde))
        z = t->MinZ();
    // The bits are 1 for the top, 2 for the bottom and 4, 8, 16, 32 for the sides 1-2, 2-3, 3-4
    // and 4-1. Zero stands for all of them, which add up to 63.
    if (steny == 0) steny = 63;
    double x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
    // The corners turn in plan, before Bod flips the sign of y. Turning them later would reverse
    // the sense of the angle.
    if (otoceni != 0)
        for (int i = 0; i < 4; ++i) Vzorce::OtocVektor(x[i], y[i], otoceni);
    float B[4][3], T[4][3];
    for (int i = 0; i < 4; ++i) Bod(B[i], x[i], z, y[i]);
    Bod(T[0], x[0], vyska14, y[0]);
    Bod(T[1], x[1], vyska23, y[1]);
    Bod(T[2], x[2], vyska23, y[2]);
    Bod(T[3], x[3], vyska14, y[3]);
    tUlozPolygon ulozeni(!obeStrany);
    const bool obrysy = Obrysy(Kde);
    const bool textury = texturovany && !obrysy;
    auto quad = [](const float *a, const float *b, const float *c, const float *d) {
        float v[4][3];
        for (int k = 0; k < 3; ++k) {
            v[0][k] = a[k];
            v[1][k] = b[k];
            v[2][k] = c[k];
            v[3][k] = d[k];
        }
        Ctyruhelnik(v);
    };
    if (steny & 1) {
        if (!obrysy) NastavPaletovouBarvu(Kde, barvaHorni);
        if (textury) NastavTexturuVodorovne(otoceniTextury, x[1] - x[0], y[1] - y[0], 1);
        // The top goes through the corners backwards and the bottom forwards, so that one faces up
        // and the other down.
        quad(T[3], T[2], T[1], T[0]);
    }
    if (steny & 2) {
        if (!obrysy) NastavPaletovouBarvu(Kde, barvaDolni);
        if (textury) NastavTexturuVodorovne(otoceniTextury, x[1] - x[0], y[1] - y[0], 1);
        quad(B[0], B[1], B[2], B[3]);
    }
    if (!obrysy) NastavPaletovouBarvu(Kde, barvaBocni);
    struct tStena {
        int bit, a, b;
    };
    // The bit of a side and the two corners it stands between, in the order that makes the face
    // look outward.
    const tStena strany[4] = {{4, 0, 1}, {8, 1, 2}, {16, 2, 3}, {32, 3, 0}};
    for (const tStena &s : strany) {
        if (!(steny & s.bit)) continue;
        if (textury) NastavTexturuSvisle(0, x[s.a] - x[s.b], y[s.a] - y[s.b], 1);
        quad(T[s.a], T[s.b], B[s.b], B[s.a]);
    }
}

// A block along the line from (x1, y1) to (x2, y2), widened by half of sirka on either side. From
// (0,0) to (10,0) with width 2 the corners are (0,-1), (0,1), (10,1), (10,-1), the clockwise order
// VykresliKvadr needs. Here vyska is a thickness and is added to zakladna. A line of no length
// gets no width either, which avoids dividing by 0.
void VykresliTram(const tPlatno *Kde, int barvaHorni, int barvaBocni, double x1, double y1, double x2, double y2,
                  double zakladna, double vyska, double sirka, int barvaDolni, uint8_t steny, bool texturovany,
                  bool obeStrany) {
    double nx = 0, ny = 0;
    const double dx = x2 - x1, dy = y2 - y1, d = std::hypot(dx, dy);
    if (d > 0) {
        nx = -dy / d * sirka / 2;
        ny = dx / d * sirka / 2;
    }
    VykresliKvadr(Kde, true, x1 - nx, y1 - ny, x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, zakladna,
                  zakladna + vyska, zakladna + vyska, 0, barvaHorni, barvaBocni, barvaDolni, steny, texturovany, 0,
                  obeStrany);
}

// Draws the chosen faces of a slab whose bottom and thickness may differ between the ends 1-4 and
// 2-3. Vertices 0 to 3 are the bottom at P4, P3, P2, P1, and adding 4 gives the one above. The
// points must run clockwise in plan for the faces to look outward.
void VykresliHranol(const tPlatno *Kde, tBod P1, tBod P2, tBod P3, tBod P4, double otoceni, double dole14,
                    double dole23, double tloustka14, double tloustka23, bool strana34, bool strana12, bool konec14,
                    bool konec23, bool horni, bool dolni, bool texturovany) {
    if (otoceni != 0)
        for (tBod *p : {&P1, &P2, &P3, &P4}) Vzorce::OtocVektor(p->xx, p->yy, otoceni);
    float V[8][3];
    Bod(V[0], P4.xx, dole14, P4.yy);
    Bod(V[3], P1.xx, dole14, P1.yy);
    Bod(V[1], P3.xx, dole23, P3.yy);
    Bod(V[2], P2.xx, dole23, P2.yy);
    // The plan is made relative to P4 and the translation below puts it back. Heights are not
    // shifted. The top vertices are copied from the bottom ones, so this has to be done before
    // zvedni is called.
    const float ox = V[0][0], oz = V[0][2];
    for (int i = 0; i < 4; ++i) {
        V[i][0] -= ox;
        V[i][2] -= oz;
    }
    auto zvedni = [&](int cil, int zdroj, double o) {
        V[cil][0] = V[zdroj][0];
        V[cil][1] = V[zdroj][1] + float(o);
        V[cil][2] = V[zdroj][2];
    };
    zvedni(4, 0, tloustka14);
    zvedni(7, 3, tloustka14);
    zvedni(5, 1, tloustka23);
    zvedni(6, 2, tloustka23);
    const bool textury = texturovany && !Obrysy(Kde);
    tUlozModelView mv;
    glTranslated(ox, 0, oz);
    // a to d are vertex numbers, counter-clockwise from outside. The points od and k give only the
    // plan direction along which the texture is laid.
    auto stena = [&](bool ano, int a, int b, int c, int d, bool svisla, const tBod &od, const tBod &k) {
        if (!ano) return;
        if (textury) {
            if (svisla)
                NastavTexturuSvisle(0, k.xx - od.xx, k.yy - od.yy, 1);
            else
                NastavTexturuVodorovne(0, k.xx - od.xx, k.yy - od.yy, 1);
        }
        const float v[4][3] = {{V[a][0], V[a][1], V[a][2]},
                               {V[b][0], V[b][1], V[b][2]},
                               {V[c][0], V[c][1], V[c][2]},
                               {V[d][0], V[d][1], V[d][2]}};
        Ctyruhelnik(v);
    };
    stena(konec14, 0, 4, 7, 3, true, P1, P4);
    stena(konec23, 1, 2, 6, 5, true, P3, P2);
    stena(horni, 4, 5, 6, 7, false, P4, P3);
    stena(dolni, 3, 2, 1, 0, false, P3, P4);
    stena(strana34, 0, 1, 5, 4, true, P4, P3);
    stena(strana12, 2, 3, 7, 6, true, P2, P1);
}

// Stops the two slopes from crossing when their offsets exceed the width. Both shrink in the same
// proportion to 99 percent of it, so a narrow top remains: width 10 with offsets 8 and 12 gives
// 3.96 and 5.94. With one slope and no end drawn the offsets stay as they are.
void UpravOdsazeniHrebene(double sirka, double &odsazeni34, double &odsazeni12, bool obeStrany, bool konce) {
    const double soucet = odsazeni34 + odsazeni12;
    if (sirka < soucet && (obeStrany || konce) && soucet > 0) {
        const double k = 0.99 * sirka / soucet;
        odsazeni34 *= k;
        odsazeni12 *= k;
    }
}

// Draws a bank with sloping sides: vertices 0 to 3 are the foot at P4, P3, P2, P1, and 4 to 7 the
// edges of its top, set in from the sides by the two offsets. It has no bottom face. As elsewhere,
// the points run clockwise in plan.
void VykresliBlokSHrebenem(const tPlatno *Kde, tBod P1, tBod P2, tBod P3, tBod P4, double otoceni,
                           double vyskaSvahu, double hreben14, double hreben23, double odsazeni34, double odsazeni12,
                           double sirka, bool svah12, bool svah34, bool konec14, bool konec23, bool horni,
                           int32_t barvaHorni, int32_t barvaSvahu, int32_t barvaKonce, bool texturovany,
                           double pata) {
    if (otoceni != 0)
        for (tBod *p : {&P1, &P2, &P3, &P4}) Vzorce::OtocVektor(p->xx, p->yy, otoceni);
    double zakladna = 0;
    // NaN in pata means that no foot height was given. The terrain's lowest height then serves, or
    // 0 without a terrain.
    if (!std::isnan(pata)) zakladna = pata;
    else if (const tTerenD3 *t = AktTeren(Kde)) zakladna = t->MinZ();
    UpravOdsazeniHrebene(sirka, odsazeni34, odsazeni12, svah12 && svah34, konec14 || konec23);
    // Written as a negation so that NaN is refused along with zero and negative widths, since the
    // width is a divisor below.
    if (!(sirka > 0)) return;
    double V[8][3];
    auto bod = [](double *p, const tBod &b) {
        p[0] = b.xx;
        p[1] = 0;
        p[2] = -b.yy;
    };
    bod(V[0], P4);
    bod(V[1], P3);
    bod(V[2], P2);
    bod(V[3], P1);
    const double ox = V[0][0], oz = V[0][2];
    for (int i = 0; i < 4; ++i) {
        V[i][0] -= ox;
        V[i][2] -= oz;
    }
    auto mezi = [&](double *cil, const double *a, const double *b, double k, double h) {
        cil[0] = a[0] + (b[0] - a[0]) * k;
        cil[2] = a[2] + (b[2] - a[2]) * k;
        cil[1] = h;
    };
    // Fractions run from the 3-4 side to the 1-2 side. With width 10 and offsets 2 and 3, the top
    // edges lie at 0.2 and 0.7 of the way. They are taken from the given corners, so this must
    // come before the foot is moved.
    mezi(V[4], V[0], V[3], odsazeni34 / sirka, hreben14);
    mezi(V[7], V[0], V[3], (sirka - odsazeni12) / sirka, hreben14);
    mezi(V[5], V[1], V[2], odsazeni34 / sirka, hreben23);
    mezi(V[6], V[1], V[2], (sirka - odsazeni12) / sirka, hreben23);
    if (vyskaSvahu != 0) {
        const int hrebenPro[4] = {4, 5, 6, 7};
        for (int i = 0; i < 4; ++i) {
            const double *R = V[hrebenPro[i]];
            // Lengthens or shortens each slope until it meets the base. The given corner lies
            // vyskaSvahu below the top edge; with the top at 12, the base at 2 and a slope height
            // of 5, k is 2 and the foot moves twice as far out. A slope height of 0 skips this,
            // leaving the foot at the given corners and height 0.
            const double k = (R[1] - zakladna) / vyskaSvahu;
            V[i][0] = R[0] + (V[i][0] - R[0]) * k;
            V[i][2] = R[2] + (V[i][2] - R[2]) * k;
            V[i][1] = zakladna;
        }
    }
    const bool obrysy = Obrysy(Kde);
    const bool textury = texturovany && !obrysy;
    tUlozModelView mv;
    glTranslated(ox, 0, oz);
    auto stena = [&](bool ano, int a, int b, int c, int d, int32_t barva, bool svisla, const tBod &od, const tBod &k) {
        if (!ano) return;
        // The outline pass keeps its own line colour. In the filled pass a negative colour leaves
        // the one set before, which may be that of the previous face.
        if (!obrysy) NastavBarvuHodnotou(Kde, barva);
        if (textury) {
            if (svisla)
                NastavTexturuSvisle(0, k.xx - od.xx, k.yy - od.yy, 1);
            else
                NastavTexturuVodorovne(0, k.xx - od.xx, k.yy - od.yy, 1);
        }
        float v[4][3];
        const int idx[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) v[i][j] = float(V[idx[i]][j]);
        Ctyruhelnik(v);
    };
    stena(konec14, 0, 4, 7, 3, barvaKonce, true, P1, P4);
    stena(konec23, 1, 2, 6, 5, barvaKonce, true, P3, P2);
    stena(horni, 4, 5, 6, 7, barvaHorni, false, P4, P3);
    stena(svah34, 0, 1, 5, 4, barvaSvahu, true, P4, P3);
    stena(svah12, 2, 3, 7, 6, barvaSvahu, true, P2, P1);
}

}  // namespace D3
