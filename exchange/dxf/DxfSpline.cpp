#include "exchange/dxf/DxfSpline.h"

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
    if (!Limits || Elevation != 0) return;
    for (const tDxfVector &p : ControlPoints) Limits->PridejSouradnice(p, Matrix);
}
