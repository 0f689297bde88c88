/*
 * Reads POLYLINE with its VERTEX entities and LWPOLYLINE, measures them and draws them on the plan
 * canvas. Both kinds are turned into the same pair of arrays, points and bulges, which
 * DxfProjdiSegmenty splits into straight segments and arcs. Drawing and extents share that walk,
 * so an arc is measured with the same geometry it is drawn with. Polygon meshes and polyface
 * meshes, told apart by Flags, leave this path and are handled straight from the vertex list. A
 * POLYLINE takes its vertices from the reader itself, while an LWPOLYLINE gets them as ordinary
 * pairs after their count.
 */
#include "exchange/dxf/DxfPolylines.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/Vzorce.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfSimpleEntities.h"

namespace {
// The height matters only as input to the matrix; the plan point keeps x and y.
inline tBod NaBod(const tDxfVector &p, const tDxfMatrix &M) {
    const tDxfVector q = DxfTransformujBod(p, M);
    return tBod{q.x, q.y};
}
// The least bytes a pair takes in either file form ("10\n0\n"): bounds counts from the file.
constexpr int64_t kNejmeneBajtuNaPar = 4;
} // namespace

// The bulge is the tangent of a quarter of the arc's angle, so t is half of that angle and d the
// signed distance of the centre from the chord. For P (0,0), C (2,0) and b 0.5: h is 1, tan(t) is
// 4/3, d is 0.75, the centre (1, 0.75) and the radius 1.25. Above a bulge of 1 the tangent turns
// negative and moves the centre to the other side of the chord. b must not be 0, because d divides
// by tan(t).
tDxfObloukVydute DxfObloukVydute(const tDxfVector &P, const tDxfVector &C, double b) {
    tDxfObloukVydute o;
    const double dx = C.x - P.x, dy = C.y - P.y;
    const double c = std::sqrt(dx * dx + dy * dy);
    const double h = c / 2;
    const double t = 2 * std::atan(std::fabs(b));
    double d = h / std::tan(t);
    o.Polomer = std::sqrt(h * h + d * d);
    if (b < 0) d = -d;
    o.Stred = {(P.x + C.x) / 2, (P.y + C.y) / 2, (P.z + C.z) / 2};
    // (-dy, dx) / c is the unit normal to the left of the chord. With a zero chord there is no
    // direction to divide out, and the centre stays at the midpoint.
    if (c > 0) {
        o.Stred.x += d / c * -dy;
        o.Stred.y += d / c * dx;
    }
    // A negative bulge runs clockwise from P to C, which is the same arc as a counter-clockwise
    // one from C to P, so the ends swap.
    const tDxfVector &prvni = b > 0 ? P : C;
    const tDxfVector &druhy = b > 0 ? C : P;
    o.Zacatek = Vzorce::UhelVektoru(prvni.x - o.Stred.x, prvni.y - o.Stred.y);
    o.Konec = Vzorce::UhelVektoru(druhy.x - o.Stred.x, druhy.y - o.Stred.y);
    return o;
}

// A bulge belongs to the vertex its segment starts from, so vydute must be as long as body. A
// closed chain begins with the closing segment: three points give 2-0, 0-1, 1-2, and an open chain
// only 0-1, 1-2.
void DxfProjdiSegmenty(const std::vector<tDxfVector> &body, const std::vector<double> &vydute, bool uzavrena,
                       bool preskocitKratke, const std::function<void(const tDxfVector &, const tDxfVector &)> &usecka,
                       const std::function<void(const tDxfObloukVydute &)> &oblouk) {
    const size_t n = body.size();
    if (n == 0) return;
    size_t predchozi = uzavrena ? n - 1 : 0;
    for (size_t i = uzavrena ? 0 : 1; i < n; ++i) {
        const tDxfVector &P = body[predchozi], &C = body[i];
        const double b = vydute[predchozi];
        // Moved on before the short segment test, so that the segment after a skipped one starts
        // at the right vertex and takes that vertex's bulge.
        predchozi = i;
        if (preskocitKratke && std::fabs(C.x - P.x) <= 0.00001 && std::fabs(C.y - P.y) <= 0.00001) continue;
        // Below this limit the segment counts as straight, which also keeps a zero bulge out of
        // the division in DxfObloukVydute.
        if (std::fabs(b) < 1e-10) usecka(P, C);
        else oblouk(DxfObloukVydute(P, C, b));
    }
}

namespace {
// Straight segments through the canvas's buffered lines, arcs through ZobrazOblouk.
void KresliRetez(tPlatno *Kde, const tDxfMatrix &M, const std::vector<tDxfVector> &body,
                 const std::vector<double> &vydute, bool uzavrena, bool preskocitKratke) {
    tUniCanvas &c = *Kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    bool zacato = false;
    DxfProjdiSegmenty(
        body, vydute, uzavrena, preskocitKratke,
        [&](const tDxfVector &P, const tDxfVector &C) {
            // The buffer is opened by the first straight segment, so a chain made of arcs alone
            // neither starts nor flushes it.
            if (!zacato) {
                c.PointBuffered_Start(c.XXPen.Color(), true);
                zacato = true;
            }
            const tBod a = NaBod(P, M), b = NaBod(C, M);
            c.LineBuffered(a.xx, a.yy, b.xx, b.yy);
        },
        [&](const tDxfObloukVydute &o) { ZobrazOblouk(Kde, M, o.Stred, o.Konec, o.Zacatek, 1, {o.Polomer, 0, 0}); });
    if (zacato) c.PointBuffered_Flush();
}
} // namespace

// ---------------------------------------------------------------------------------------
// VERTEX

void tDxfVertex::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 10: Point.x = v.AsDouble(); return;
    case 20: Point.y = v.AsDouble(); return;
    case 30: Point.z = v.AsDouble(); return;
    case 42: Bulge = v.AsDouble(); return;
    case 70: Flags = static_cast<uint8_t>(v.AsInteger() & 0xFF); return;
    case 71:
    case 72:
    case 73:
    // Groups 71 to 74 land in Vertexy[0] to Vertexy[3].
    case 74: Vertexy[r.GroupCode() - 71] = v.AsInteger(); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

// ---------------------------------------------------------------------------------------
// POLYLINE

tDxfPolyLine::tDxfPolyLine(tDxfObject *aParent, tDxf *aRootDxf) : tDxfEntity(aParent, aRootDxf), Vertices(this) {
    // The handle of the closing SEQEND is taken at construction; an entity without a drawing keeps
    // 0.
    HandleSeqEnd = aRootDxf ? aRootDxf->NewHandle() : 0;
}

void tDxfPolyLine::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 0:
        // The vertices are read here to the end of their list, so on return the reader stands on
        // another pair and v must not be used any more.
        if (v.Je("VERTEX")) CtiVrcholy(r);
        return;
    // The height of the polyline's own point is the elevation of a 2D polyline (a 3D polyline
    // and the meshes keep 0 there).
    case 30: Elevation = v.AsDouble(); return;
    case 70: Flags = static_cast<uint8_t>(v.AsInteger() & 0xFF); return;
    case 71: MVertexCount = v.AsInteger(); return;
    case 72: NVertexCount = v.AsInteger(); return;
    case 73: MSmoothCount = v.AsInteger(); return;
    case 74: NSmoothCount = v.AsInteger(); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

tDxfVector tDxfPolyLine::BodVrcholu(int i) const {
    tDxfVector b = Vertices.GetItem(i)->Point;
    // Flags 8, 16 and 64 mark the kinds whose vertices carry real heights of their own: the 3D
    // polyline and the two meshes.
    if (Elevation != 0 && !(Flags & (8 | 16 | 64))) b.z = Elevation;
    return b;
}

void tDxfPolyLine::CtiVrcholy(tDxfReader &r) {
    // The current pair is (0, "VERTEX"). Vertices follow until SEQEND; any other entity
    // ends the list too (a file without its SEQEND) and is left to the loader, so that it
    // is read as what it is rather than as one more vertex.
    while (!r.Eof() && r.GroupCode() == 0 && r.Value().Je("VERTEX")) {
        // Held by a unique_ptr until its pairs are read, so an error thrown while reading frees
        // it. Add then takes over the ownership.
        auto vrchol = std::make_unique<tDxfVertex>(this, RootDxf);
        for (;;) {
            r.ReadNextValue();
            if (r.GroupCode() == 0 || r.Eof()) break;
            vrchol->ProcessValue(r);
        }
        Vertices.Add(vrchol.release());
    }
    if (r.Eof() || r.GroupCode() != 0 || !r.Value().Je("SEQEND")) return;
    // The SEQEND's own pairs (its handle, owner and layer) belong to no one here.
    do r.ReadNextValue();
    while (r.GroupCode() != 0 && !r.Eof());
}

namespace {
// The extents of a chain as it is drawn: its vertices and the true extreme points of its
// bulge arcs, through the matrix.
void PridejRetezDoLimitu(tDxfLimits &Limits, const tDxfMatrix &m, const std::vector<tDxfVector> &body,
                         const std::vector<double> &vydute, bool uzavrena) {
    for (const tDxfVector &p : body) Limits.PridejSouradnice(p, &m);
    // The vertices alone are not enough: from (0,0) to (2,0) with bulge 1 the arc dips to y = -1,
    // though both ends lie at 0. Straight segments add nothing beyond their ends.
    DxfProjdiSegmenty(
        body, vydute, uzavrena, false, [](const tDxfVector &, const tDxfVector &) {},
        [&](const tDxfObloukVydute &o) {
            DxfPridejObloukDoLimitu(Limits, o.Stred, {o.Polomer, 0, 0}, {0, o.Polomer, 0}, o.Zacatek,
                                    DxfRozpetiOblouku(o.Zacatek, o.Konec), m);
        });
}
} // namespace

void tDxfPolyLine::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    tDxfMatrix m;
    GetExtrudedMatrix(Matrix, m);
    if (JePolygonovaSit() || JePolyface()) {
        for (int i = 0; i < Vertices.Count(); ++i) {
            const tDxfVertex *v = Vertices.GetItem(i);
            // A face record holds corner numbers and is no point of the shape; counting its Point
            // could stretch the extents.
            if (!v->JeZaznamPlochy()) Limits->PridejSouradnice(v->Point, &m);
        }
        return;
    }
    std::vector<tDxfVector> body(static_cast<size_t>(Vertices.Count()));
    std::vector<double> vydute(body.size());
    for (int i = 0; i < Vertices.Count(); ++i) {
        body[size_t(i)] = BodVrcholu(i);
        vydute[size_t(i)] = Vertices.GetItem(i)->Bulge;
    }
    PridejRetezDoLimitu(*Limits, m, body, vydute, Flags & 1);
}

void tDxfPolyLine::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    const int n = Vertices.Count();
    if (n == 0) return;
    _BARVA(Kde, aInfo);
    tUniCanvas &c = *Kde->UniCanvas;
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);

    if (JePolygonovaSit()) {
        std::vector<tBod> b(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) b[size_t(i)] = NaBod(Vertices.GetItem(i)->Point, M);
        // The smoothed counts, where given, replace the plain ones as the size of the grid.
        const int64_t m = MSmoothCount >= 1 ? MSmoothCount : MVertexCount;
        const int64_t nn = NSmoothCount >= 1 ? NSmoothCount : NVertexCount;
        if (m < 1 || nn < 1) return;
        const bool zavrenaM = Flags & 1, zavrenaN = Flags & 32;
        // Rows past the vertices cannot have a quad: the walk stays within the vertices
        // however large the counts in the file are.
        const int64_t radku = std::min<int64_t>(zavrenaM ? m : m - 1, n / nn + 1);
        const int64_t sloupcu = zavrenaN ? nn : nn - 1;
        for (int64_t r = 0; r < radku; ++r)
            for (int64_t k = 0; k < sloupcu; ++k) {
                // Vertices lie row by row, nn to a row. With nn 4 the first quad joins 0, 1, 5 and
                // 4. In a mesh closed in N the last column wraps to column 0 of its row.
                const int64_t k2 = k + 1 >= nn ? 0 : k + 1;
                const int64_t v = r * nn + k, w = r * nn + k2;
                // Reached only when the mesh is closed in M, since otherwise the rows end at m -
                // 2. The last row then joins row 0: of 3 rows by 4, vertex 8 connects to 0.
                const bool posledni = r == m - 1;
                const int64_t vd = posledni ? k : v + nn, wd = posledni ? k2 : w + nn;
                // A file may hold fewer vertices than its counts promise; a quad missing a corner
                // is left out.
                if (v >= n || w >= n || vd >= n || wd >= n) continue;
                const tBod &a = b[size_t(v)], &bb = b[size_t(w)], &cc = b[size_t(wd)], &d = b[size_t(vd)];
                c.Line(a.xx, a.yy, bb.xx, bb.yy);
                c.Line(bb.xx, bb.yy, cc.xx, cc.yy);
                c.Line(cc.xx, cc.yy, d.xx, d.yy);
                c.Line(d.xx, d.yy, a.xx, a.yy);
            }
        return;
    }
    if (JePolyface()) {
        for (int i = 0; i < n; ++i) {
            const tDxfVertex *f = Vertices.GetItem(i);
            if (!f->JeZaznamPlochy()) continue;
            tBod rohy[4];
            bool viditelna[4];
            int pocet = 0;
            for (int32_t cislo : f->Vertexy) {
                // Corner -3 means the third vertex, index 2, with the edge that starts there
                // hidden. Zero is an unused corner, so a triangle ends up with pocet 3 and its
                // last edge returns to the first corner through the modulo below.
                const int64_t a = std::llabs(static_cast<int64_t>(cislo));
                if (cislo == 0 || a > n) continue;
                rohy[pocet] = NaBod(Vertices.GetItem(static_cast<int>(a - 1))->Point, M);
                viditelna[pocet] = cislo > 0;
                ++pocet;
            }
            for (int k = 0; k < pocet; ++k)
                if (viditelna[k]) {
                    const tBod &a = rohy[k], &b = rohy[(k + 1) % pocet];
                    c.Line(a.xx, a.yy, b.xx, b.yy);
                }
        }
        return;
    }
    std::vector<tDxfVector> body(static_cast<size_t>(n));
    std::vector<double> vydute(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The elevation comes in through the point here, not through the matrix as with
        // LWPOLYLINE.
        body[size_t(i)] = BodVrcholu(i);
        vydute[size_t(i)] = Vertices.GetItem(i)->Bulge;
    }
    KresliRetez(Kde, M, body, vydute, Flags & 1, true);
}

// ---------------------------------------------------------------------------------------
// LWPOLYLINE

void tDxfLwPolyLine::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    const int last = static_cast<int>(Vertices.size()) - 1;
    switch (r.GroupCode()) {
    case 90: {
        const int32_t n = v.AsInteger();
        // A vertex takes at least a 10 and a 20 pair, hence two pairs for each one in the count.
        // The check has to precede the allocation below.
        r.OverPocet(n, 2 * kNejmeneBajtuNaPar);
        Vertices.assign(static_cast<size_t>(n), tDxfPackedVertex{});
        AktInd = -1;
        return;
    }
    case 10:
        // Group 10 opens the next vertex, and the 20 and 42 after it fill the same one. Before a
        // 90 the list is empty and last is -1, so points are ignored.
        if (AktInd < last) Vertices[size_t(++AktInd)].x = v.AsDouble();
        return;
    case 20:
        if (AktInd >= 0 && AktInd <= last) Vertices[size_t(AktInd)].y = v.AsDouble();
        return;
    case 42:
        if (AktInd >= 0 && AktInd <= last) Vertices[size_t(AktInd)].bulge = v.AsDouble();
        return;
    case 70: Flags = static_cast<uint8_t>(v.AsInteger() & 0xFF); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfLwPolyLine::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    // Measured where it is drawn: in its object coordinate system (a mirrored one too), at
    // its elevation.
    tDxfMatrix m;
    GetExtrudedMatrix(Matrix, m, Elevation);
    std::vector<tDxfVector> body(Vertices.size());
    std::vector<double> vydute(Vertices.size());
    for (size_t i = 0; i < Vertices.size(); ++i) {
        body[i] = {Vertices[i].x, Vertices[i].y, 0};
        vydute[i] = Vertices[i].bulge;
    }
    PridejRetezDoLimitu(*Limits, m, body, vydute, Flags & 1);
}

void tDxfLwPolyLine::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo) || Vertices.empty()) return;
    _BARVA(Kde, aInfo);
    tDxfMatrix M;
    // The matrix already carries the elevation, so the points below keep height 0; setting it
    // there too would lift them twice.
    GetExtrudedMatrix(aMatrix, M, Elevation);
    std::vector<tDxfVector> body(Vertices.size());
    std::vector<double> vydute(Vertices.size());
    for (size_t i = 0; i < Vertices.size(); ++i) {
        body[i] = {Vertices[i].x, Vertices[i].y, 0};
        vydute[i] = Vertices[i].bulge;
    }
    // Unlike POLYLINE, segments between coinciding points are not skipped.
    KresliRetez(Kde, M, body, vydute, Flags & 1, false);
}
