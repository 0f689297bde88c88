// Drawing of the entities in the 3D views, into the current OpenGL context. The plan point
// (x, y, z) is the OpenGL vertex (x, z, -y); normals turn the same way.
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "canvas/gl/D3.h"
#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "exchange/dxf/DxfMesh.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"

namespace {
// Entities drawn without a parent matrix pass null, which means no transformation.
inline tDxfMatrix Matice(tDxfMatrixp m) { return m ? *m : DxfMaticeJednotkova(); }

// A point already in plan coordinates.
inline void Vrchol(const tDxfVector &q) { glVertex3d(q.x, q.z, -q.y); }
// The matrix works in plan coordinates, so it is applied before the axes are swapped: a
// transformed point (1, 2, 3) is sent as (1, 3, -2).
inline void Vrchol(const tDxfVector &p, const tDxfMatrix &M) { Vrchol(DxfTransformujBod(p, M)); }
inline void Normala(const tDxfVector &n) { glNormal3d(n.x, n.z, -n.y); }

// Lines, solids and splines belong to the 3D picture and its shadows, not to the surface
// laid over the terrain.
inline bool KresliSeVeSvisle(const tPlatno *Kde) {
    // Co holds one bit for each kind of view, so a single test covers both the 3D picture and its
    // shadows.
    return Kde->Co & ((1u << zc3D) | (1u << zcStin));
}

// Transforms the corners up front, so that the normals are computed from the same points that are
// drawn.
std::vector<tDxfVector> Transformuj(std::span<const tDxfVector> body, const tDxfMatrix &M) {
    std::vector<tDxfVector> v(body.size());
    for (size_t i = 0; i < body.size(); ++i) v[i] = DxfTransformujBod(body[i], M);
    return v;
}

// Straight segments as single lines, bulges through ZobrazOblouk_GL.
void KresliRetezGL(tPlatno *Kde, const tDxfMatrix &M, const std::vector<tDxfVector> &body,
                   const std::vector<double> &vydute, bool uzavrena, bool preskocitKratke) {
    // The walk hands straight pieces to the first function and bulged ones to the second. Points
    // arrive untransformed, because an arc is worked out in the entity's own plane; each function
    // applies M itself.
    DxfProjdiSegmenty(
        body, vydute, uzavrena, preskocitKratke,
        [&](const tDxfVector &P, const tDxfVector &C) {
            glBegin(GL_LINES);
            Vrchol(P, M);
            Vrchol(C, M);
            glEnd();
        },
        [&](const tDxfObloukVydute &o) { ZobrazOblouk_GL(Kde, M, o.Stred, o.Konec, o.Zacatek, 1, {o.Polomer, 0, 0}); });
}
} // namespace

void ZobrazOblouk_GL(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle,
                     double aStartAngle, double aRatio, const tDxfVector &aMajor) {
    ZobrazObloukOs_GL(Kde, M, aCenter, aEndAngle, aStartAngle, aMajor, DxfVedlejsiPoloosa(aMajor, aRatio));
}

void ZobrazObloukOs_GL(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle,
                       double aStartAngle, const tDxfVector &aMajor, const tDxfVector &minor) {
    (void)Kde;
    // 40 chords make 9 degrees a step for a full circle, twice as fine as in the plan. The strip
    // opens its own glBegin, so this must not be called between another glBegin and glEnd.
    const double span = DxfRozpetiOblouku(aStartAngle, aEndAngle);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 40; ++i) {
        const double t = aStartAngle + span * i / 40;
        const double c = std::cos(t), s = std::sin(t);
        Vrchol({aCenter.x + aMajor.x * c + minor.x * s, aCenter.y + aMajor.y * c + minor.y * s, aCenter.z}, M);
    }
    glEnd();
}

void tDxfEntity::_BARVA_GL(tPlatno *Kde) const { D3::NastavBarvu(Kde, DxfBarva3D(Kde, Color, Layer)); }

void tDxfLine::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!KresliSeVeSvisle(Kde) || !IsVisible3D(aInfo)) return;
    D3::NastavRezimBarev(Kde, 2, false);
    _BARVA_GL(Kde);
    const tDxfMatrix M = Matice(aMatrix);
    glBegin(GL_LINES);
    Vrchol(St, M);
    Vrchol(En, M);
    glEnd();
}

// Unlike lines, circles and arcs are not held back by KresliSeVeSvisle, so they also reach the
// surface laid over the terrain.
void tDxfKruhovaEntita::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!IsVisible3D(aInfo)) return;
    _BARVA_GL(Kde);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);
    double s, e;
    DejUhly(s, e);
    ZobrazOblouk_GL(Kde, M, Center, e, s, 1, {Radius, 0, 0});
}

void tDxfEllipse::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!IsVisible3D(aInfo)) return;
    _BARVA_GL(Kde);
    ZobrazObloukOs_GL(Kde, Matice(aMatrix), Center, EndAngle, StartAngle, MajorAxis, VedlejsiPoloosa());
}

void tDxfSolid::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!KresliSeVeSvisle(Kde) || !IsVisible3D(aInfo)) return;
    D3::NastavRezimBarev(Kde, 2, false);
    _BARVA_GL(Kde);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M, Elevation);
    // The third and fourth corners of a SOLID are stored crosswise.
    const tDxfVector q[4] = {DxfTransformujBod(Points[0], M), DxfTransformujBod(Points[1], M),
                             DxfTransformujBod(Points[3], M), DxfTransformujBod(Points[2], M)};
    // Its own normal, not the one the entity before it left behind.
    Normala(DxfNormalaPolygonu(q, 3));
    glBegin(GL_TRIANGLE_FAN);
    for (const tDxfVector &p : q) Vrchol(p);
    glEnd();
}

void tDxf3DFace::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!IsVisible3D(aInfo)) return;
    _BARVA_GL(Kde);
    const tDxfMatrix M = Matice(aMatrix);
    // The edge flags hide edges of the outline only: the face itself is always filled.
    const std::vector<tDxfVector> q = Transformuj(Corners, M);
    // The second argument is the index of the last corner, not the number of corners.
    Normala(DxfNormalaPolygonu(q, 3));
    glBegin(GL_TRIANGLE_FAN);
    for (const tDxfVector &p : q) Vrchol(p);
    glEnd();
}

// One entity stands for three shapes: a grid of vertices drawn as strips, a polyface whose records
// point at shared vertices, or a plain chain with bulges. The first two transform their vertices
// here, the chain leaves that to KresliRetezGL.
void tDxfPolyLine::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!IsVisible3D(aInfo)) return;
    const int n = Vertices.Count();
    if (n == 0) return;
    _BARVA_GL(Kde);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);

    if (JePolygonovaSit()) {
        std::vector<tDxfVector> b(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) b[size_t(i)] = DxfTransformujBod(Vertices.GetItem(i)->Point, M);
        // The counts of a smoothed mesh win over the plain ones when given. They come from the
        // file, so 64 bits keep products such as r * nn from overflowing.
        const int64_t m = MSmoothCount >= 1 ? MSmoothCount : MVertexCount;
        const int64_t nn = NSmoothCount >= 1 ? NSmoothCount : NVertexCount;
        if (m < 1 || nn < 1) return;
        // Bit 1 closes the mesh in the M direction (the rows), bit 32 in the N direction (the
        // columns).
        const bool zavrenaM = Flags & 1, zavrenaN = Flags & 32;
        // Rows and columns past the vertices end the strip: the walk stays within the
        // vertices however large the counts in the file are.
        const int64_t radku = std::min<int64_t>(zavrenaM ? m : m - 1, n / nn + 1);
        const int64_t posledniSloupec = zavrenaN ? nn : nn - 1;
        // Each pass draws the strip between row r and the next. With 12 vertices, m 3 and nn 4, an
        // open mesh gives 2 strips of 4 vertex pairs; closed both ways it gives 3 strips of 5
        // pairs, the last pair repeating column 0.
        for (int64_t r = 0; r < radku; ++r) {
            // Only a mesh closed in M gets as far as row m - 1, whose strip leads back to row 0.
            const int64_t dalsi = r == m - 1 ? 0 : r + 1;
            glBegin(GL_TRIANGLE_STRIP);
            for (int64_t k = 0; k <= posledniSloupec; ++k) {
                const int64_t kk = k == nn ? 0 : k;
                const int64_t v = r * nn + kk, d = dalsi * nn + kk;
                // Leaving the loop rather than the method still reaches glEnd, so the strip is
                // properly closed.
                if (v >= n || d >= n) break;
                // The normal belongs to the cell to the right of this column. The last column of
                // an open mesh has no such cell and keeps the normal set before it.
                if (k < nn - 1 || (k == nn - 1 && zavrenaN)) {
                    const int64_t vedle = k + 1 == nn ? r * nn : v + 1;
                    if (vedle < n) Normala(DxfNormalaTrojuhelniku(b[size_t(v)], b[size_t(d)], b[size_t(vedle)]));
                }
                Vrchol(b[size_t(v)]);
                Vrchol(b[size_t(d)]);
            }
            glEnd();
        }
        return;
    }
    if (JePolyface()) {
        for (int i = 0; i < n; ++i) {
            const tDxfVertex *f = Vertices.GetItem(i);
            if (!f->JeZaznamPlochy()) continue;
            tDxfVector rohy[4];
            int pocet = 0;
            // Corner numbers count from 1 and a negative one marks a hidden edge, so -5 means the
            // vertex at index 4. Zero is an unused corner, and numbers past the vertices are
            // passed over. Widening before llabs keeps the smallest 32-bit value from overflowing.
            for (int32_t cislo : f->Vertexy) {
                const int64_t a = std::llabs(static_cast<int64_t>(cislo));
                if (cislo == 0 || a > n) continue;
                rohy[pocet++] = DxfTransformujBod(Vertices.GetItem(static_cast<int>(a - 1))->Point, M);
            }
            // Fewer than three usable corners enclose no area and give no normal.
            if (pocet <= 2) continue;
            Normala(DxfNormalaPolygonu(std::span<const tDxfVector>(rohy, size_t(pocet)), pocet - 1));
            glBegin(GL_TRIANGLE_FAN);
            for (int k = 0; k < pocet; ++k) Vrchol(rohy[k]);
            glEnd();
        }
        return;
    }
    std::vector<tDxfVector> body(static_cast<size_t>(n));
    std::vector<double> vydute(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        body[size_t(i)] = BodVrcholu(i);
        vydute[size_t(i)] = Vertices.GetItem(i)->Bulge;
    }
    // Bit 1 closes the chain. Very short segments are skipped here, while the light polyline below
    // keeps them.
    KresliRetezGL(Kde, M, body, vydute, Flags & 1, true);
}

void tDxfLwPolyLine::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!IsVisible3D(aInfo) || Vertices.empty()) return;
    _BARVA_GL(Kde);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M, Elevation);
    std::vector<tDxfVector> body(Vertices.size());
    std::vector<double> vydute(Vertices.size());
    for (size_t i = 0; i < Vertices.size(); ++i) {
        // The vertices are flat; their common height enters through the elevation given to
        // GetExtrudedMatrix.
        body[i] = {Vertices[i].x, Vertices[i].y, 0};
        vydute[i] = Vertices[i].bulge;
    }
    KresliRetezGL(Kde, M, body, vydute, Flags & 1, false);
}

void tDxfSpline::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!KresliSeVeSvisle(Kde) || !IsVisible3D(aInfo)) return;
    D3::NastavRezimBarev(Kde, 2, false);
    tmglDynAxyz_D body;
    VyhodnotKrivku(body);
    // The curve is evaluated before anything is sent to OpenGL, so one that yields fewer than two
    // points leaves the colour untouched.
    if (body.PocetBodu() < 2) return;
    _BARVA_GL(Kde);
    const tDxfMatrix M = Matice(aMatrix);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < body.PocetBodu(); ++i) Vrchol({body[i].x, body[i].y, body[i].z}, M);
    glEnd();
}

// Faces and edges refer to the vertices by index, so all are transformed once and then shared.
// Faces come first as fans, then the listed edges as separate lines.
void tDxfMesh::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    if (!IsVisible3D(aInfo) || Vertices.size() < 2) return;
    _BARVA_GL(Kde);
    const std::vector<tDxfVector> b = Transformuj(Vertices, Matice(aMatrix));
    const int posledni = int(b.size()) - 1;
    ProjdiPlochy([&](const int32_t *rohy, int pocet) {
        // A face with fewer than three corners has no plane, so it gets a normal pointing up in
        // the plan.
        Normala(pocet >= 3 ? DxfNormalaPolygonuIndexy(b, posledni, std::span<const int>(rohy, size_t(pocet)), pocet, 0,
                                                      pocet - 1)
                           : tDxfVector{0, 0, 1});
        glBegin(GL_TRIANGLE_FAN);
        for (int k = 0; k < pocet; ++k) Vrchol(b[size_t(rohy[k])]);
        glEnd();
    });
    glBegin(GL_LINES);
    // Edges are stored as pairs of vertex indices. An odd index left at the end is ignored, and a
    // pair pointing outside the vertices is skipped.
    for (size_t i = 0; i + 1 < EdgesData.size(); i += 2) {
        const int32_t u = EdgesData[i], w = EdgesData[i + 1];
        if (u < 0 || w < 0 || u > posledni || w > posledni) continue;
        Vrchol(b[size_t(u)]);
        Vrchol(b[size_t(w)]);
    }
    glEnd();
}
