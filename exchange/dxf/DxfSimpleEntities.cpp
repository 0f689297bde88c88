/*
 * Fills the simple drawing entities from their group codes and works out how much space they take.
 * Each ProcessValue keeps the codes its entity knows and passes the others to its base class, so
 * codes may come in any order. Each GetLimits adds points to the caller's limits and does nothing
 * when there are none to fill. Circles, arcs and ellipses share DxfPridejObloukDoLimitu, which
 * sees them all as a centre, two half-axes and a span of angle in radians.
 */
#include "exchange/dxf/DxfSimpleEntities.h"

#include <cmath>

#include "exchange/dxf/DxfReader.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Sets one coordinate of a point by the group code's decade: 1x -> x, 2x -> y, 3x -> z.
inline bool NastavSouradnici(tDxfVector &p, int code, int zaklad, double v) {
    // zaklad is the code of x: with 11, code 21 sets y and 31 sets z. Any other code leaves the
    // point as it was.
    if (code == zaklad) p.x = v;
    else if (code == zaklad + 10) p.y = v;
    else if (code == zaklad + 20) p.z = v;
    else return false;
    return true;
}

// SOLID and 3DFACE: corner k (0 to 3) comes in codes 1k, 2k and 3k.
inline bool JeKodRohu(int code) { return code >= 10 && code <= 33 && code % 10 <= 3; }
// Call it only after JeKodRohu has accepted the code, as the last digit becomes the array index.
// Code 23 is corner 3 with base 13, hence its y.
inline void NastavRoh(tDxfVector (&rohy)[4], int code, double v) {
    NastavSouradnici(rohy[code % 10], code, 10 + code % 10, v);
}
} // namespace

double DxfRozpetiOblouku(double aStart, double aEnd) {
    // An arc that passes through zero gets one turn added: from 350 to 10 degrees is -340, then
    // 20. Equal angles give 0, not a full turn.
    double span = aEnd - aStart;
    if (span < 0) span += 2 * kPi;
    return span;
}

void DxfPridejObloukDoLimitu(tDxfLimits &Limits, const tDxfVector &C, const tDxfVector &A, const tDxfVector &B,
                             double aStart, double aSpan, const tDxfMatrix &M) {
    auto bod = [&](double t) {
        const double c = std::cos(t), s = std::sin(t);
        Limits.PridejSouradnice(tDxfVector{C.x + A.x * c + B.x * s, C.y + A.y * c + B.y * s, C.z + A.z * c + B.z * s}, &M);
    };
    // Both ends are added first, since an arc may contain none of the extremes below.
    bod(aStart);
    bod(aStart + aSpan);
    if (!std::isfinite(aStart) || !std::isfinite(aSpan)) return;
    // Coordinate k of the transformed point is c_k + a_k cos t + b_k sin t; it is extreme
    // at atan2(b_k, a_k) and half a turn later.
    for (int k = 0; k < 3; ++k) {
        // Only the directions of the half-axes matter here; the centre shifts the curve but does
        // not move the angle of its extremes.
        const double ak = A.x * M[0][k] + A.y * M[1][k] + A.z * M[2][k];
        const double bk = B.x * M[0][k] + B.y * M[1][k] + B.z * M[2][k];
        // The coordinate is the same all along the curve, and the ends have already covered it.
        if (ak == 0 && bk == 0) continue;
        const double t0 = std::atan2(bk, ak);
        for (double t : {t0, t0 + kPi}) {
            // d is how far t lies past the start, brought into one turn. For an arc from 350
            // degrees with a span of 20, the extreme at 0 gives -350, then 10, which is within 20,
            // so the point is added.
            double d = std::fmod(t - aStart, 2 * kPi);
            if (d < 0) d += 2 * kPi;
            if (d <= aSpan) bod(aStart + d);
        }
    }
}

// ---------------------------------------------------------------------------------------

void tDxfLine::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    if (c == 10 || c == 20 || c == 30) NastavSouradnici(St, c, 10, r.Value().AsDouble());
    else if (c == 11 || c == 21 || c == 31) NastavSouradnici(En, c, 11, r.Value().AsDouble());
    else tDxfEntity::ProcessValue(r);
}

void tDxfLine::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    Limits->PridejSouradnice(St, Matrix);
    Limits->PridejSouradnice(En, Matrix);
}

void tDxfPoint::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    if (c == 10 || c == 20 || c == 30) {
        NastavSouradnici(Center, c, 10, r.Value().AsDouble());
        return;
    }
    tDxfEntity::ProcessValue(r);
}

void tDxfPoint::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    tDxfMatrix m;
    GetExtrudedMatrix(Matrix, m);
    Limits->PridejSouradnice(Center, &m);
}

void tDxfKruhovaEntita::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    if (c == 10 || c == 20 || c == 30) NastavSouradnici(Center, c, 10, r.Value().AsDouble());
    else if (c == 40) Radius = r.Value().AsDouble();
    else tDxfEntity::ProcessValue(r);
}

void tDxfKruhovaEntita::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    // The whole curve, not only its centre: a drawing of circles must fit into its extent.
    tDxfMatrix m;
    GetExtrudedMatrix(Matrix, m);
    double s, e;
    DejUhly(s, e);
    // The half-axes are the radius along x and along y. DejUhly supplies the angles, so a circle
    // and an arc need no GetLimits of their own.
    DxfPridejObloukDoLimitu(*Limits, Center, {Radius, 0, 0}, {0, Radius, 0}, s, DxfRozpetiOblouku(s, e), m);
}

void tDxfCircle::DejUhly(double &aStart, double &aEnd) const {
    aStart = 0;
    // The end must be a full turn and not 0, because equal angles would give an empty span.
    aEnd = 2 * kPi;
}

void tDxfArc::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    // Only the angles are new here; the centre and radius are left to tDxfKruhovaEntita, which
    // passes the rest on to tDxfEntity.
    if (c == 50) StartAngle = r.Value().AsDouble();
    else if (c == 51) EndAngle = r.Value().AsDouble();
    else tDxfKruhovaEntita::ProcessValue(r);
}

void tDxfArc::DejUhly(double &aStart, double &aEnd) const {
    // The file gives an arc's angles in degrees: 90 becomes about 1.5708.
    aStart = StartAngle * kPi / 180;
    aEnd = EndAngle * kPi / 180;
}

void tDxfEllipse::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    if (c == 10 || c == 20 || c == 30) NastavSouradnici(Center, c, 10, r.Value().AsDouble());
    else if (c == 11 || c == 21 || c == 31) NastavSouradnici(MajorAxis, c, 11, r.Value().AsDouble());
    else if (c == 40) Ratio = r.Value().AsDouble();
    else if (c == 41) StartAngle = r.Value().AsDouble();
    else if (c == 42) EndAngle = r.Value().AsDouble();
    else tDxfEntity::ProcessValue(r);
}

void tDxfEllipse::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    // The extrusion is not applied to the matrix; it only sets the direction of the minor
    // half-axis.
    DxfPridejObloukDoLimitu(*Limits, Center, MajorAxis, VedlejsiPoloosa(), StartAngle,
                            DxfRozpetiOblouku(StartAngle, EndAngle), Matrix ? *Matrix : DxfMaticeJednotkova());
}

tDxfVector tDxfEllipse::VedlejsiPoloosa() const {
    if (MaZakladniExtruzi()) return DxfVedlejsiPoloosa(MajorAxis, Ratio);
    const tDxfVector &n = Extrusion;
    const double d = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Written as a negation so that a NaN length is caught along with a zero one, before the
    // division by d.
    if (!(d > 0)) return DxfVedlejsiPoloosa(MajorAxis, Ratio);
    // (n / |n|) x major, scaled by the ratio.
    const double k = Ratio / d;
    // With normal (0, 0, -1), major half-axis (4, 0, 0) and ratio 0.5 this gives (0, -2, 0), so
    // the curve runs clockwise when seen from positive z.
    return {k * (n.y * MajorAxis.z - n.z * MajorAxis.y), k * (n.z * MajorAxis.x - n.x * MajorAxis.z),
            k * (n.x * MajorAxis.y - n.y * MajorAxis.x)};
}

void tDxfSolid::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    if (JeKodRohu(c)) NastavRoh(Points, c, r.Value().AsDouble());
    else tDxfEntity::ProcessValue(r);
}

void tDxfSolid::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    tDxfMatrix m;
    // The corners go through the extrusion and Elevation first, unlike those of tDxf3DFace, which
    // use the caller's matrix directly.
    GetExtrudedMatrix(Matrix, m, Elevation);
    for (const tDxfVector &p : Points) Limits->PridejSouradnice(p, &m);
}

void tDxf3DFace::ProcessValue(tDxfReader &r) {
    const int c = r.GroupCode();
    if (JeKodRohu(c)) {
        NastavRoh(Corners, c, r.Value().AsDouble());
        return;
    }
    if (c == 70) {
        // Only the low 8 bits of the value are kept.
        Flags = static_cast<uint8_t>(r.Value().AsInteger());
        return;
    }
    tDxfEntity::ProcessValue(r);
}

void tDxf3DFace::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    for (const tDxfVector &p : Corners) Limits->PridejSouradnice(p, Matrix);
}
