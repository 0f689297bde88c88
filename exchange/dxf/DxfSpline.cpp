#include "exchange/dxf/DxfSpline.h"

#include "canvas/DynAxy.h"
#include "canvas/Nurbs.h"
#include "canvas/PlatnoDat.h"
#include "core/SpolecneTypy.h"
#include "exchange/dxf/DxfReader.h"

namespace {
// The least bytes one knot (one pair) and one point (at least two pairs) take in a file.
constexpr int64_t kBajtuNaPar = 4;

template <typename T> void Nastav(std::vector<T> &pole, int32_t index, auto &&nastav) {
    if (index >= 0 && index < static_cast<int32_t>(pole.size())) nastav(pole[size_t(index)]);
}
} // namespace

void tDxfSpline::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    const int c = r.GroupCode();
    switch (c) {
    case 70: Flags = static_cast<uint8_t>(v.AsInteger()); return;
    case 71: Degree = static_cast<int16_t>(v.AsInteger()); return;
    case 72:
        NumberOfKnots = v.AsInteger();
        r.OverPocet(NumberOfKnots, kBajtuNaPar);
        KnotValues.assign(size_t(NumberOfKnots), 0.0);
        AktKnot = -1;
        return;
    case 73:
        NumberOfControlPoints = v.AsInteger();
        r.OverPocet(NumberOfControlPoints, 2 * kBajtuNaPar);
        ControlPoints.assign(size_t(NumberOfControlPoints), tDxfVector{});
        Weights.assign(size_t(NumberOfControlPoints), 1.0);
        AktControl = AktWeight = -1;
        return;
    case 74:
        NumberOfFitPoints = v.AsInteger();
        r.OverPocet(NumberOfFitPoints, 2 * kBajtuNaPar);
        FitPoints.assign(size_t(NumberOfFitPoints), tDxfVector{});
        AktFit = -1;
        return;
    case 10: ++AktControl; Nastav(ControlPoints, AktControl, [&](tDxfVector &p) { p.x = v.AsDouble(); }); return;
    case 20: Nastav(ControlPoints, AktControl, [&](tDxfVector &p) { p.y = v.AsDouble(); }); return;
    case 30: Nastav(ControlPoints, AktControl, [&](tDxfVector &p) { p.z = v.AsDouble(); }); return;
    case 11: ++AktFit; Nastav(FitPoints, AktFit, [&](tDxfVector &p) { p.x = v.AsDouble(); }); return;
    case 21: Nastav(FitPoints, AktFit, [&](tDxfVector &p) { p.y = v.AsDouble(); }); return;
    case 31: Nastav(FitPoints, AktFit, [&](tDxfVector &p) { p.z = v.AsDouble(); }); return;
    case 40: ++AktKnot; Nastav(KnotValues, AktKnot, [&](double &k) { k = v.AsDouble(); }); return;
    case 41: ++AktWeight; Nastav(Weights, AktWeight, [&](double &k) { k = v.AsDouble(); }); return;
    case 42: KnotTolerance = v.AsDouble(); return;
    case 43: ControlPointTolerance = v.AsDouble(); return;
    case 44: FitTolerance = v.AsDouble(); return;
    case 12: StartTangent.x = v.AsDouble(); return;
    case 22: StartTangent.y = v.AsDouble(); return;
    case 32: StartTangent.z = v.AsDouble(); return;
    case 13: EndTangent.x = v.AsDouble(); return;
    case 23: EndTangent.y = v.AsDouble(); return;
    case 33: EndTangent.z = v.AsDouble(); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfSpline::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    // The curve lies within its control points. One drawn through its fit points may swing
    // out between them: its drawn points count.
    if (!ControlPoints.empty() || FitPoints.size() < 2) {
        for (const tDxfVector &p : ControlPoints) Limits->PridejSouradnice(p, Matrix);
        return;
    }
    tmglDynAxyz_D body;
    VyhodnotKrivku(body);
    for (int i = 0; i < body.PocetBodu(); ++i) Limits->PridejSouradnice(body[i].x, body[i].y, body[i].z, Matrix);
}

// A smooth curve through every point (a cubic Hermite curve whose tangent at a point is half
// the chord between its neighbours, the end tangents along the end chords), 20 pieces between
// two points. Writers that keep only the fit points of a spline leave the exact curve to the
// reader; this one passes through every point as the exact one does.
void DxfKrivkaPresBody(const std::vector<tDxfVector> &b, tmglDynAxyz_D &Cil) {
    const size_t n = b.size();
    if (n < 2) return;
    const bool negovat = Cil.NegovatY;
    Cil.NegovatY = false;
    const auto tecna = [&](size_t i) {
        const tDxfVector &a = b[i == 0 ? 0 : i - 1], &c = b[i + 1 >= n ? n - 1 : i + 1];
        const double k = (i == 0 || i + 1 >= n) ? 1.0 : 0.5;
        return tDxfVector{(c.x - a.x) * k, (c.y - a.y) * k, (c.z - a.z) * k};
    };
    constexpr int kDilku = 20;
    Cil.LineToXYZ(b[0].x, b[0].y, b[0].z);
    for (size_t i = 0; i + 1 < n; ++i) {
        const tDxfVector &p0 = b[i], &p1 = b[i + 1];
        const tDxfVector m0 = tecna(i), m1 = tecna(i + 1);
        for (int j = 1; j <= kDilku; ++j) {
            const double t = double(j) / kDilku, t2 = t * t, t3 = t2 * t;
            const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            Cil.LineToXYZ(h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x,
                          h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y,
                          h00 * p0.z + h10 * m0.z + h01 * p1.z + h11 * m1.z);
        }
    }
    Cil.NegovatY = negovat;
}

void tDxfSpline::VyhodnotKrivku(tmglDynAxyz_D &Cil) const {
    if (!ControlPoints.empty()) {
        DxfVyhodnotSplajn(Degree, ControlPoints, KnotValues, Weights, Cil);
        return;
    }
    DxfKrivkaPresBody(FitPoints, Cil);
}

void DxfVyhodnotSplajn(int aDegree, const std::vector<tDxfVector> &aControlPoints,
                       const std::vector<double> &aKnots, const std::vector<double> &aWeights,
                       tmglDynAxyz_D &Cil) {
    if (aDegree > kDxfNejvyssiStupenSplajnu || aControlPoints.empty()) return;
    // The room comes from the points actually held, never from a count in the file.
    tNurbs n(aDegree, int(aControlPoints.size()));
    for (size_t i = 0; i < aControlPoints.size(); ++i) {
        const tDxfVector &p = aControlPoints[i];
        n.SetControlPoint(int(i), p.x, p.y, p.z);
    }
    for (size_t i = 0; i < aKnots.size() && i < n.Knots.size(); ++i) n.SetKnot(int(i), aKnots[i]);
    for (size_t i = 0; i < aWeights.size() && i < n.Weights.size(); ++i) n.SetWeight(int(i), aWeights[i]);
    const bool negovat = Cil.NegovatY;
    Cil.NegovatY = false;
    n.ZobrazDynAxyz(Cil);
    Cil.NegovatY = negovat;
}

void tDxfSpline::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    Kde->UniCanvas->Brush.SetStyle(bsClear);
    // A buffer of its own: the shared ones are not safe to use from more than one thread.
    tmglDynAxyz_D body;
    VyhodnotKrivku(body);
    if (body.PocetBodu() < 2) return;
    const tDxfMatrix M = aMatrix ? *aMatrix : DxfMaticeJednotkova();
    std::vector<tBod> cara(size_t(body.PocetBodu()));
    for (int i = 0; i < body.PocetBodu(); ++i) {
        const tDxfVector q = DxfTransformujBod({body[i].x, body[i].y, body[i].z}, M);
        cara[size_t(i)] = tBod{q.x, q.y};
    }
    Kde->UniCanvas->PolyLine(cara.data(), int(cara.size()));
}
