/*
 * Reads a hatch with its boundary paths, finds its limits and draws it as a solid or as families
 * of dashed lines. Group 92 starts a path, which then receives the values until it refuses one;
 * from there on they are the hatch's own again. For drawing, each path flattens itself into points
 * in the hatch's coordinates, and Zobraz takes these through the extrusion matrix into plan
 * outlines and fills between them. Limits go a separate way through the paths and edges, but arc
 * edges use the same angle rules in both.
 */
#include "exchange/dxf/DxfHatch.h"

#include <cmath>

#include "canvas/DynAxy.h"
#include "canvas/SrafovaniKruhu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/patterns/DataSrafovani.h"
#include "core/Vzorce.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"
#include "project/SrafovaniVPudorysu.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// The input size reckoned for one group pair when an announced count is checked; a point counts as
// two pairs.
constexpr int64_t kBajtuNaPar = 4;

// Runs f on element i only if it exists, so values that come before the first record or beyond the
// announced count are dropped instead of written outside the array.
template <typename T, typename F> void NaIndexu(std::vector<T> &pole, int32_t i, F &&f) {
    if (i >= 0 && i < static_cast<int32_t>(pole.size())) f(pole[size_t(i)]);
}

// The run of an arc edge in radians: its start, end and span (positive) in its own frame.
void RozsahOblouku(double startDeg, double endDeg, bool ccw, double &t0, double &t1, double &span) {
    t0 = startDeg * kPi / 180;
    t1 = endDeg * kPi / 180;
    if (ccw) {
        // Brings the start below the end: 270 to 90 degrees becomes -90 to 90, a span of 180.
        if (t0 > t1) t0 -= 2 * kPi;
    } else if (t0 < t1) {
        t1 -= 2 * kPi;
    }
    span = t1 - t0;
    // A clockwise run arrives here with a negative span. From 30 to 90 degrees t1 became -270 and
    // the span -300, which now turns into 60; t0 + span is then 90, the same point as t1 one turn
    // on.
    if (span < 0) span += 2 * kPi;
}

// The exact extents of an arc edge: what BodyOblouku flattens, with its true extreme points.
void LimityOblouku(tDxfLimits *Limits, tDxfMatrixp Matrix, const tDxfVector &c, const tDxfVector &major,
                   const tDxfVector &minor, double startDeg, double endDeg, bool ccw, double zrcadleni) {
    if (!Limits || startDeg == endDeg) return;
    double t0, t1, span;
    RozsahOblouku(startDeg, endDeg, ccw, t0, t1, span);
    // Reversing the minor axis makes a growing angle run clockwise: with a factor of -1, 0 to 90
    // degrees leads from (r, 0) to (0, -r). The span can therefore stay positive for both
    // directions.
    const tDxfVector vedlejsi{minor.x * zrcadleni, minor.y * zrcadleni, minor.z * zrcadleni};
    DxfPridejObloukDoLimitu(*Limits, c, major, vedlejsi, t0, span, Matrix ? *Matrix : DxfMaticeJednotkova());
}

// Points of a circular or elliptic arc edge: 41 points from the start to the end angle.
void BodyOblouku(tDxfBodyHranice &aBody, const tDxfVector &c, const tDxfVector &major, const tDxfVector &minor,
                 double startDeg, double endDeg, bool ccw, double zrcadleni) {
    if (startDeg == endDeg) return;
    double t0, t1, span;
    RozsahOblouku(startDeg, endDeg, ccw, t0, t1, span);
    auto bod = [&](double t) {
        const double co = std::cos(t), si = zrcadleni * std::sin(t);
        aBody.LineToXY(c.x + major.x * co + minor.x * si, c.y + major.y * co + minor.y * si, c.z);
    };
    bod(t0);
    for (int i = 1; i <= 39; ++i) bod(t0 + span * i / 40);
    // The end is taken from t1 itself, which may differ from t0 + span by a whole turn but is the
    // same point.
    bod(t1);
}
} // namespace

// ---------------------------------------------------------------------------------------
// Polyline path

void tDxfHatchBoundary_Polyline::SetDataLength(tDxfReader &r, int32_t aPocet) {
    // The count comes from the input, so it is checked before it is cast and sizes the array.
    r.OverPocet(aPocet, 2 * kBajtuNaPar);
    Vertices.assign(size_t(aPocet), {});
}

void tDxfHatchBoundary_Polyline::AddValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 72: HasBulge = v.AsInteger() != 0; return;
    case 73: IsClosed = v.AsInteger() != 0; return;
    case 93: SetDataLength(r, v.AsInteger()); return;
    // Group 10 opens the next vertex, and 20 and 42 fill the one that is open, so x has to come
    // first for each vertex.
    case 10: ++ActiveRecord; NaIndexu(Vertices, ActiveRecord, [&](auto &p) { p.x = v.AsDouble(); }); return;
    case 20: NaIndexu(Vertices, ActiveRecord, [&](auto &p) { p.y = v.AsDouble(); }); return;
    case 42: NaIndexu(Vertices, ActiveRecord, [&](auto &p) { p.bulge = v.AsDouble(); }); return;
    default: return;
    }
}

bool tDxfHatchBoundary_Polyline::NeedsAnotherValue(int aKod) const {
    const int32_t posledni = static_cast<int32_t>(Vertices.size()) - 1;
    // Group 10 belongs to the path only while a vertex is still to come. With three vertices the
    // fourth 10 is refused, and the hatch then also takes the 20 that follows it.
    if (aKod == 10) return ActiveRecord < posledni;
    // Group 92 starts the next path and 97 follows the path's own data, so either one ends this
    // path.
    if (aKod == 92 || aKod == 97) return false;
    return ActiveRecord <= posledni;
}

void tDxfHatchBoundary_Polyline::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    const tDxfMatrix m = Matrix ? *Matrix : DxfMaticeJednotkova();
    std::vector<tDxfVector> body;
    std::vector<double> vydute;
    for (const auto &v : Vertices) {
        // The vertices cover the straight segments completely; the arcs are added below because
        // they can reach beyond their chords.
        Limits->PridejSouradnice(v.x, v.y, 0, &m);
        body.push_back({v.x, v.y, 0});
        vydute.push_back(v.bulge);
    }
    // A bulge smaller than the drawing's own threshold is drawn straight.
    for (double &b : vydute)
        if (std::fabs(b) < 1e-8) b = 0;
    // The callback for straight segments is empty since both their ends are already in the limits.
    DxfProjdiSegmenty(
        body, vydute, IsClosed, false, [](const tDxfVector &, const tDxfVector &) {},
        [&](const tDxfObloukVydute &o) {
            DxfPridejObloukDoLimitu(*Limits, o.Stred, {o.Polomer, 0, 0}, {0, o.Polomer, 0}, o.Zacatek,
                                    DxfRozpetiOblouku(o.Zacatek, o.Konec), m);
        });
}

void tDxfHatchBoundary_Polyline::ZobrazDynAxyz(tDxfBodyHranice &aBody) const {
    const size_t n = Vertices.size();
    if (n < 2) return;
    // A closed path starts from its last vertex, so the closing segment is walked first: four
    // vertices give 3, 0, 1, 2, 3. The bulge of a segment is that of the vertex it starts from.
    size_t p = IsClosed ? n - 1 : 0;
    aBody.PridejBod({Vertices[p].x, Vertices[p].y, 0});
    for (size_t i = IsClosed ? 0 : 1; i < n; ++i) {
        const auto &P = Vertices[p], &C = Vertices[i];
        const double b = P.bulge;
        if (std::fabs(b) >= 1e-8) {
            const double s = b < 0 ? -1 : 1;
            const double dx = C.x - P.x, dy = C.y - P.y;
            const double u = std::sqrt(dx * dx + dy * dy);
            // Two vertices at the same place have no chord to build an arc on, and the divisions
            // by u below need it to be above zero.
            if (u > 0) {
                const double ab = std::fabs(b);
                // The bulge is the arc's height over half the chord. For a chord of 2 from (0, 0)
                // to (2, 0) and a bulge of 0.5 the radius v is 2 / 4 * (0.5 + 2) = 1.25.
                const double v = u / 4 * (ab + 1 / ab);
                // The signed distance from the chord's middle to the centre. In the same example
                // it is 1.25 - 0.5 = 0.75, which puts the centre at (1, 0.75) and the arc below
                // the chord. A bulge over 1 turns the sign, as the centre of more than a half
                // circle lies on the arc's side.
                const double h = s * (v - ab * u / 2);
                const double cx = (P.x + C.x) / 2 + h / u * -dy, cy = (P.y + C.y) / 2 + h / u * dx;
                const double a0 = Vzorce::UhelVektoru(P.x - cx, P.y - cy);
                double a1 = Vzorce::UhelVektoru(C.x - cx, C.y - cy);
                // A positive bulge runs counterclockwise and a negative one clockwise; moving the
                // end angle by a turn keeps the steps below on that side of the chord.
                if (b < 0 && a1 > a0) a1 -= 2 * kPi;
                if (b > 0 && a1 < a0) a1 += 2 * kPi;
                // Only the 19 inner points are added here. The end vertex follows from the common
                // line after the block, with its exact coordinates.
                for (int k = 1; k <= 19; ++k) {
                    const double a = a0 + (a1 - a0) * k / 20;
                    aBody.PridejBod({cx + v * std::cos(a), cy + v * std::sin(a), 0});
                }
            }
        }
        aBody.PridejBod({C.x, C.y, 0});
        p = i;
    }
}

// ---------------------------------------------------------------------------------------
// Edge path

void tDxfHatchBoundary_Edges::AddValue(tDxfReader &r) {
    const int k = r.GroupCode();
    if (k == 93) {
        const int32_t n = r.Value().AsInteger();
        r.OverPocet(n, kBajtuNaPar);
        Edges.clear();
        Edges.resize(size_t(n));
        ActiveRecord = -1;
        return;
    }
    if (k == 72) {
        // Edges beyond the announced count are ignored, so the index below is always inside the
        // array.
        if (ActiveRecord >= static_cast<int32_t>(Edges.size()) - 1) return;
        ++ActiveRecord;
        std::unique_ptr<tDxfHatchBoundary_EdgeBasicRecord> e;
        switch (r.Value().AsInteger()) {
        case 1: e = std::make_unique<tDxfHatchBoundary_EdgeLine>(); break;
        case 2: e = std::make_unique<tDxfHatchBoundary_EdgeArc>(); break;
        case 3: e = std::make_unique<tDxfHatchBoundary_EdgeEllipse>(); break;
        case 4: e = std::make_unique<tDxfHatchBoundary_EdgeSpline>(); break;
        // An unknown edge type still uses up its slot, which keeps the following edges in step,
        // and marks the path as unusable; Zobraz then draws nothing of the hatch.
        default: fLoadingOk = false;
        }
        if (e) e->EdgeType = r.Value().AsInteger();
        Edges[size_t(ActiveRecord)] = std::move(e);
        return;
    }
    // Values before the first edge, or for an edge of unknown type, have no owner and are dropped.
    if (ActiveRecord >= 0 && ActiveRecord < static_cast<int32_t>(Edges.size()) && Edges[size_t(ActiveRecord)])
        Edges[size_t(ActiveRecord)]->AddValue(r);
}

bool tDxfHatchBoundary_Edges::NeedsAnotherValue(int aKod) const {
    if (aKod == 93) return Edges.empty();
    // A new edge may start only while some of the announced ones are missing; the other groups are
    // decided by the edge being read.
    if (aKod == 72) return ActiveRecord < static_cast<int32_t>(Edges.size()) - 1;
    if (ActiveRecord >= 0 && ActiveRecord < static_cast<int32_t>(Edges.size()) && Edges[size_t(ActiveRecord)])
        return Edges[size_t(ActiveRecord)]->NeedsAnotherValue(aKod);
    return false;
}

bool tDxfHatchBoundary_Edges::BoundaryIsOk() const { return fLoadingOk; }

void tDxfHatchBoundary_Edges::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    for (const auto &e : Edges)
        if (e) e->GetLimits(Limits, Matrix);
}

void tDxfHatchBoundary_Edges::ZobrazDynAxyz(tDxfBodyHranice &aBody) const {
    for (const auto &e : Edges)
        if (!e) return;
    // Reached only when no edge is missing, since points joined across a gap would give a
    // different outline. The edges add their points in file order to one common list.
    for (const auto &e : Edges) e->ZobrazDynAxyz(aBody);
}

void tDxfHatchBoundary_EdgeLine::AddValue(tDxfReader &r) {
    const double v = r.Value().AsDouble();
    switch (r.GroupCode()) {
    case 10: St.x = v; break;
    case 20: St.y = v; break;
    case 11: En.x = v; break;
    case 21: En.y = v; break;
    default: break;
    }
}

void tDxfHatchBoundary_EdgeLine::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    Limits->PridejSouradnice(St, Matrix);
    Limits->PridejSouradnice(En, Matrix);
}

void tDxfHatchBoundary_EdgeLine::ZobrazDynAxyz(tDxfBodyHranice &aBody) const {
    aBody.LineToXY(St.x, St.y);
    aBody.LineToXY(En.x, En.y);
}

void tDxfHatchBoundary_EdgeArc::AddValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 10: Center.x = v.AsDouble(); break;
    case 20: Center.y = v.AsDouble(); break;
    case 40: Radius = v.AsDouble(); break;
    case 50: StartAngle = v.AsDouble(); break;
    case 51: EndAngle = v.AsDouble(); break;
    case 73: CounterClockwise = v.AsInteger() != 0; break;
    default: break;
    }
}

void tDxfHatchBoundary_EdgeArc::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    // A circle is handed over as an ellipse with two axes of the same length, with the mirroring
    // factor set to -1 for a clockwise edge.
    LimityOblouku(Limits, Matrix, Center, {Radius, 0, 0}, {0, Radius, 0}, StartAngle, EndAngle, CounterClockwise,
                  CounterClockwise ? 1 : -1);
}

void tDxfHatchBoundary_EdgeArc::ZobrazDynAxyz(tDxfBodyHranice &aBody) const {
    BodyOblouku(aBody, Center, {Radius, 0, 0}, {0, Radius, 0}, StartAngle, EndAngle, CounterClockwise,
                CounterClockwise ? 1 : -1);
}

void tDxfHatchBoundary_EdgeEllipse::AddValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 10: Center.x = v.AsDouble(); break;
    case 20: Center.y = v.AsDouble(); break;
    case 11: MajorAxis.x = v.AsDouble(); break;
    case 21: MajorAxis.y = v.AsDouble(); break;
    case 40: Ratio = v.AsDouble(); break;
    case 50: StartAngle = v.AsDouble(); break;
    case 51: EndAngle = v.AsDouble(); break;
    case 73: CounterClockwise = v.AsInteger() != 0; break;
    default: break;
    }
}

namespace {
// The ellipse's parameter of the point seen at the given angle (degrees) from the centre,
// in degrees, on the same turn as the angle: 360 stays a full turn after 0.
double ParametrElipsy(double uhelStupnu, double pomer) {
    const double a = uhelStupnu * kPi / 180;
    // The point at parameter t lies at (cos t, pomer * sin t) along the axes, so the seen angle
    // has to be stretched. At a ratio of 0.5, 45 degrees gives atan2(0.707, 0.354), about 63.4
    // degrees.
    double t = std::atan2(std::sin(a), pomer * std::cos(a));
    // atan2 gives only -180 to 180 degrees, so whole turns are put back: 270 comes out as -90 and
    // gains one turn.
    t += 2 * kPi * std::round((a - t) / (2 * kPi));
    return t * 180 / kPi;
}
} // namespace

// Asked by both the limits and the drawing before any angle is converted, so an edge without an
// outline adds nothing to either.
bool tDxfHatchBoundary_EdgeEllipse::MaObrys() const {
    // A flat or inverted ellipse, or one whose numbers are not finite, has no outline.
    return Ratio > 0 && std::isfinite(Ratio) && std::isfinite(StartAngle) && std::isfinite(EndAngle) &&
           std::isfinite(MajorAxis.x) && std::isfinite(MajorAxis.y) && !(MajorAxis.x == 0 && MajorAxis.y == 0);
}

void tDxfHatchBoundary_EdgeEllipse::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!MaObrys()) return;
    // The minor axis is the major one turned a quarter counterclockwise and shortened: (4, 0) with
    // a ratio of 0.5 gives (0, 2).
    const tDxfVector minor{-Ratio * MajorAxis.y, Ratio * MajorAxis.x, MajorAxis.z};
    LimityOblouku(Limits, Matrix, Center, MajorAxis, minor, ParametrElipsy(StartAngle, Ratio),
                  ParametrElipsy(EndAngle, Ratio), CounterClockwise, CounterClockwise ? 1 : -1);
}

void tDxfHatchBoundary_EdgeEllipse::ZobrazDynAxyz(tDxfBodyHranice &aBody) const {
    if (!MaObrys()) return;
    const tDxfVector minor{-Ratio * MajorAxis.y, Ratio * MajorAxis.x, MajorAxis.z};
    // Groups 50 and 51 are angles as seen from the centre; the flattening walks the
    // ellipse's parameter. A clockwise edge gives its angles in the mirrored frame, as a
    // circular edge does.
    BodyOblouku(aBody, Center, MajorAxis, minor, ParametrElipsy(StartAngle, Ratio), ParametrElipsy(EndAngle, Ratio),
                CounterClockwise, CounterClockwise ? 1 : -1);
}

void tDxfHatchBoundary_EdgeSpline::AddValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 94: Degree = static_cast<int16_t>(v.AsInteger()); break;
    case 95:
        NumberOfKnots = v.AsInteger();
        // As in the other counts here, the check stands before the allocation, and the running
        // index goes back to -1 so that the next value fills element 0.
        r.OverPocet(NumberOfKnots, kBajtuNaPar);
        KnotValues.assign(size_t(NumberOfKnots), 0.0);
        AktKnot = -1;
        break;
    case 96:
        NumberOfControlPoints = v.AsInteger();
        r.OverPocet(NumberOfControlPoints, 2 * kBajtuNaPar);
        ControlPoints.assign(size_t(NumberOfControlPoints), tDxfVector{});
        // Weights start at 1, so control points without a group 42 count equally.
        Weights.assign(size_t(NumberOfControlPoints), 1.0);
        AktControl = AktWeight = -1;
        break;
    case 97:
        NumberOfFitPoints = v.AsInteger();
        r.OverPocet(NumberOfFitPoints, 2 * kBajtuNaPar);
        FitPoints.assign(size_t(NumberOfFitPoints), tDxfVector{});
        AktFit = -1;
        break;
    // Knots, weights, control points and fit points each have their own running index, so these
    // lists may come in any order among themselves. Within a point x must come before y, as only x
    // moves the index on.
    case 40: ++AktKnot; NaIndexu(KnotValues, AktKnot, [&](double &k) { k = v.AsDouble(); }); break;
    case 42: ++AktWeight; NaIndexu(Weights, AktWeight, [&](double &k) { k = v.AsDouble(); }); break;
    case 10: ++AktControl; NaIndexu(ControlPoints, AktControl, [&](tDxfVector &p) { p.x = v.AsDouble(); }); break;
    case 20: NaIndexu(ControlPoints, AktControl, [&](tDxfVector &p) { p.y = v.AsDouble(); }); break;
    case 11: ++AktFit; NaIndexu(FitPoints, AktFit, [&](tDxfVector &p) { p.x = v.AsDouble(); }); break;
    case 21: NaIndexu(FitPoints, AktFit, [&](tDxfVector &p) { p.y = v.AsDouble(); }); break;
    case 12: StartTangent.x = v.AsDouble(); break;
    case 22: StartTangent.y = v.AsDouble(); break;
    case 13: EndTangent.x = v.AsDouble(); break;
    case 23: EndTangent.y = v.AsDouble(); break;
    default: break;
    }
}

void tDxfHatchBoundary_EdgeSpline::ZobrazDynAxyz(tDxfBodyHranice &aBody) const {
    tmglDynAxyz_D krivka;
    // An edge saved by its fit points alone runs through them, as a SPLINE entity does.
    if (ControlPoints.empty()) DxfKrivkaPresBody(FitPoints, krivka);
    else DxfVyhodnotSplajn(Degree, ControlPoints, KnotValues, Weights, krivka);
    // The curve's points join the common list of the path, directly after those of the edge before
    // it.
    for (int i = 0; i < krivka.PocetBodu(); ++i) aBody.LineToXY(krivka[i].x, krivka[i].y, krivka[i].z);
}

void tDxfHatchBoundary_EdgeSpline::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    // The control points stand in for the curve, so the limits can be larger than what is drawn.
    // Fit points count only when there are no control points and at least two of them.
    if (!ControlPoints.empty() || FitPoints.size() < 2) {
        for (const tDxfVector &p : ControlPoints) Limits->PridejSouradnice(p, Matrix);
        return;
    }
    tmglDynAxyz_D krivka;
    DxfKrivkaPresBody(FitPoints, krivka);
    for (int i = 0; i < krivka.PocetBodu(); ++i) Limits->PridejSouradnice(krivka[i].x, krivka[i].y, krivka[i].z, Matrix);
}

// ---------------------------------------------------------------------------------------
// HATCH

tDxfHatch::tDxfHatch(tDxfObject *aParent, tDxf *aRootDxf)
    : tDxfEntity(aParent, aRootDxf), Patterns(std::make_unique<tSrafovaniSeznamCar>()) {}

void tDxfHatch::ProcessValue(tDxfReader &r) {
    const int k = r.GroupCode();
    // Tested before the value is handed on, so a refused value is treated as the hatch's own in
    // this same call. The refusal is final: the path gets nothing more, and only the next group 92
    // makes a path active again.
    if (BoundaryActive && LastBoundary && !LastBoundary->NeedsAnotherValue(k)) BoundaryActive = false;
    if (BoundaryActive && LastBoundary) {
        LastBoundary->AddValue(r);
        return;
    }
    const tDxfValue &v = r.Value();
    // The line family started last. Groups 43 to 49 belong to it and are ignored until a group 53
    // has opened one.
    tSrafovaniJednaCara *rodina = Patterns->fCary.empty() ? nullptr : Patterns->fCary.back().get();
    switch (k) {
    case 2: PatternName = v.AsString(); return;
    case 41: PatternScale = v.AsDouble(); return;
    case 52: PatternAngle = v.AsDouble(); return;
    case 53: {
        auto c = std::make_unique<tSrafovaniJednaCara>();
        c->UhelStupnu = v.AsDouble();
        TmpAngleRad = c->UhelStupnu * kPi / 180;
        Patterns->fCary.push_back(std::move(c));
        return;
    }
    case 43: if (rodina) rodina->OriginX = v.AsDouble(); return;
    case 44: if (rodina) rodina->OriginY = v.AsDouble(); return;
    // Only kept for now: the offset can be turned into the family's direction once group 46 brings
    // its other half.
    case 45: if (rodina) TmpDeltaX = v.AsDouble(); return;
    case 46: {
        if (!rodina) return;
        TmpDeltaY = v.AsDouble();
        double x = TmpDeltaX, y = TmpDeltaY;
        // Turns the offset into the frame of the family, where x is the shift along the lines and
        // y the distance between them. At 90 degrees an offset of (-3, 0) becomes (0, 3).
        Vzorce::OtocVektor(x, y, -TmpAngleRad);
        // Stepping the opposite way gives the same set of lines, so both parts change sign
        // together. Zobraz needs the distance to be positive.
        if (y < 0) {
            x = -x;
            y = -y;
        }
        // Turning leaves tiny remainders where the result should be zero; as an exact zero, such a
        // distance makes Zobraz skip the family.
        if (std::fabs(x) < 1e-12) x = 0;
        if (std::fabs(y) < 1e-12) y = 0;
        rodina->DeltaX = x;
        rodina->DeltaY = y;
        return;
    }
    case 49: if (rodina) rodina->PridejCarku(v.AsDouble()); return;
    case 70: SolidFill = v.AsInteger() == 1; return;
    case 75: HatchStyle = static_cast<uint8_t>(v.AsInteger() & 3); return;
    case 78: PatternNumberOfLines = v.AsInteger(); return;
    case 92: {
        const int32_t f = v.AsInteger();
        std::unique_ptr<tDxfHatchBoundary> b;
        // The polyline bit wins over the others, so 7 gives a polyline path. Flags with none of
        // the tested bits leave a null path, which still goes into Boundaries and keeps the hatch
        // from being drawn.
        if (f & 2) b = std::make_unique<tDxfHatchBoundary_Polyline>();
        else if (f & (1 | 16)) b = std::make_unique<tDxfHatchBoundary_Edges>();
        BoundaryActive = true;
        LastBoundary = b.get();
        Boundaries.push_back(std::move(b));
        return;
    }
    // Consumed without effect. Several of these are path groups that arrive here when no path is
    // taking values.
    case 79: case 76: case 91: case 10: case 20: case 42: case 72: case 73: case 93: return;
    default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfHatch::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    tDxfMatrix m;
    GetExtrudedMatrix(Matrix, m);
    for (const auto &b : Boundaries)
        if (b) b->GetLimits(Limits, &m);
}

void tDxfHatch::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo) || Boundaries.empty()) return;
    // One unusable path stops the whole hatch: the paths together decide what is inside, so
    // leaving out a hole would fill it.
    for (const auto &b : Boundaries)
        if (!b || !b->BoundaryIsOk()) return;
    tUniCanvas &c = *Kde->UniCanvas;
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);
    const tDxf *dxf = static_cast<const tDxf *>(Kde->AktDxf);
    const double R = dxf && dxf->pZobrazeni ? dxf->pZobrazeni->Rotace : 0;
    // The length that one drawing unit has after the matrix; it scales the dashes, origins and
    // line distances, while the outlines get the matrix itself.
    const double k = DxfDelkaVMatici(M, 1);

    std::vector<tDynAxyF> obrysy(Boundaries.size());
    tDxfBodyHranice body;
    for (size_t i = 0; i < Boundaries.size(); ++i) {
        body.clear();
        Boundaries[i]->ZobrazDynAxyz(body);
        for (const tDxfVector &p : body) {
            const tDxfVector q = DxfTransformujBod(p, M);
            obrysy[i].LineTo(q.x, q.y);
        }
    }
    // Has to come before the solid fill, which takes its colour from the pen prepared here.
    _BARVA(Kde, aInfo);
    tDataSrafovaniObj data(Kde);

    if (SolidFill) {
        data.SetUhel(0);
        // The brush style and colour are kept and put back after the fill, since the canvas is
        // shared with whatever is drawn next.
        const TBrushStyle stylStetce = c.Brush.Style();
        const TColor barvaStetce = c.Brush.Color();
        c.Brush.SetStyle(bsSolid);
        c.Brush.SetColor(c.XXPen.Color());
        // Without a pen only the area is painted. Afterwards the pen is set to solid, not to the
        // style it had before.
        c.XXPen.SetStyle(psClear);
        if (obrysy.size() == 1) {
            if (obrysy[0].PocetBodu() > 1) c.Polygon(obrysy[0].Body(), obrysy[0].PocetBodu());
        } else {
            std::vector<const tBod *> kruhy;
            std::vector<int> pocty;
            for (tDynAxyF &o : obrysy) {
                // A path with fewer than two points is passed as null with a count of 0, which
                // keeps the two lists in step. The pointers lead into obrysy, which must not
                // change until the call is over.
                const bool prazdny = o.PocetBodu() < 2;
                kruhy.push_back(prazdny ? nullptr : o.Body());
                pocty.push_back(prazdny ? 0 : o.PocetBodu());
            }
            c.PolygonWithHoles(kruhy, pocty);
        }
        c.Brush.SetStyle(stylStetce);
        c.Brush.SetColor(barvaStetce);
        c.XXPen.SetStyle(psSolid);
        data.VykresliBuffery();
        return;
    }
    // Every path takes part: the pattern fills where an odd number of paths surround a
    // point, so holes and islands are kept out as a solid fill keeps them.
    c.Brush.SetStyle(bsClear);
    // Copies of the outlines turned so that the lines of the current family run horizontally;
    // kruhy points into them and is refreshed after each turn.
    std::vector<tDynAxyF> pracovni(obrysy.size());
    std::vector<std::pair<const tBod *, int>> kruhy(obrysy.size());
    bool prvni = true;
    double predchoziUhel = 0;
    for (const auto &rodina : Patterns->fCary) {
        const double uhel = rodina->UhelStupnu - R;
        data.SetUhelStupne(uhel);
        data.NastavCarky(rodina->fCarky, k);
        // Neighbouring families with the same angle share the turned copies. The prvni flag is
        // needed because a first family at angle 0 would equal the initial predchoziUhel and find
        // the copies still empty.
        if (prvni || uhel != predchoziUhel) {
            for (size_t i = 0; i < obrysy.size(); ++i) {
                // Each turn starts again from the untouched outlines, so angles and rounding do
                // not add up from family to family.
                pracovni[i].Vymaz();
                pracovni[i].PridejBody(obrysy[i]);
                pracovni[i].OtocBody(-uhel * kPi / 180);
                kruhy[i] = {pracovni[i].Body(), pracovni[i].PocetBodu()};
            }
            prvni = false;
            predchoziUhel = uhel;
        }
        double ox = rodina->OriginX * k, oy = rodina->OriginY * k;
        Vzorce::OtocVektor(ox, oy, -rodina->UhelStupnu * kPi / 180);
        // A family that would need more than 1000 lines across the outline draws nothing.
        double dolni = 0, horni = 0;
        bool prvniBod = true;
        // In the turned frame y runs across the lines, so the lowest and highest y give the width
        // they have to cover.
        for (const tDynAxyF &o : pracovni)
            for (int i = 0; i < o.PocetBodu(); ++i) {
                const double y = o[i].yy;
                if (prvniBod || y < dolni) dolni = y;
                if (prvniBod || y > horni) horni = y;
                prvniBod = false;
            }
        const double rozestup = rodina->DeltaY * k;
        if (!(rozestup > 0) || (horni - dolni) / rozestup > 1000) continue;
        // The callback gets the pieces of the lines and adds their dashes to data; a piece is
        // horizontal here, so one y is enough. The cast is valid because the last argument is this
        // very tDataSrafovaniObj.
        Grafika::SrafujPolygony(
            Kde, kruhy, ox, oy, rodina->DeltaX * k, rodina->DeltaY * k,
            [](tPlatno *, Grafika::tSrafovaciData *d, int, double x1, double y1, double x2, double) {
                PridejCarkyUsekuSrafy(*static_cast<tDataSrafovaniObj *>(d), x1, x2, y1);
            },
            &data);
    }
    // Runs once after all families, whose dashes have been gathered in data until now.
    data.VykresliBuffery();
}

void tDxf::ExportAllHatches(QStringList &aDest) {
    // Must come first, as the entity list is walked right after it.
    NeedLoadedFile();
    for (const tDxfEntity *e : Entities->Items()) {
        const auto *h = dynamic_cast<const tDxfHatch *>(e);
        if (!h) continue;
        // The name is written twice, as the pattern's name and as its description.
        aDest << QStringLiteral("*%1,%1").arg(h->PatternName);
        // The families hold sizes with the hatch's scale already in them, so the inverse is passed
        // to get back to the plain pattern: a scale of 2 passes 0.5. A scale of 0 passes 1 and
        // avoids the division.
        h->Patterns->ZapisDefinici(aDest, h->PatternScale != 0 ? 1 / h->PatternScale : 1);
        aDest << QString();
    }
}
