// Drawing of the simple entities in the plan, through the drawing context's canvas.
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "core/SpolecneTypy.h"
#include "core/UNIPixely.h"
#include "exchange/dxf/DxfSimpleEntities.h"

namespace {
// The plan is the transformed point seen from above: z takes part in the transformation and is
// then dropped.
inline tBod NaBod(const tDxfVector &p, const tDxfMatrix &M) {
    const tDxfVector q = DxfTransformujBod(p, M);
    return tBod{q.x, q.y};
}

inline tDxfMatrix Matice(tDxfMatrixp m) { return m ? *m : DxfMaticeJednotkova(); }
} // namespace

void ZobrazOblouk(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle, double aStartAngle,
                  double aRatio, const tDxfVector &aMajor) {
    ZobrazObloukOs(Kde, M, aCenter, aEndAngle, aStartAngle, aMajor, DxfVedlejsiPoloosa(aMajor, aRatio));
}

// Draws the arc as 20 chords through 21 points, each being the centre plus the major axis times
// cos t plus the minor axis times sin t. For a quarter circle of radius 10 starting at 0 the step
// is 4.5 degrees, and point 10 lies at 45 degrees, about (7.07, 7.07) from the centre.
void ZobrazObloukOs(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle,
                    double aStartAngle, const tDxfVector &aMajor, const tDxfVector &minor) {
    if (!Kde || !Kde->UniCanvas) return;
    const double span = DxfRozpetiOblouku(aStartAngle, aEndAngle);
    tBod body[21];
    for (int i = 0; i <= 20; ++i) {
        const double t = aStartAngle + span * i / 20;
        const double c = std::cos(t), s = std::sin(t);
        body[i] = NaBod({aCenter.x + aMajor.x * c + minor.x * s, aCenter.y + aMajor.y * c + minor.y * s,
                         aCenter.z + aMajor.z * c + minor.z * s},
                        M);
    }
    Kde->UniCanvas->PolyLine(body, 21);
}

// The drawing's own 3D colour override wins over everything. Otherwise the sign of the number is
// ignored, 256 takes the layer's colour and 0 to 255 index the palette, so -3 gives entry 3. A
// larger number, or 256 without a layer, ends in the fixed colour at the bottom.
TColor DxfBarva3D(const tPlatno *Kde, int Color, const tDxfLayer *Layer) {
    const tDxf *dxf = Kde ? static_cast<const tDxf *>(Kde->AktDxf) : nullptr;
    if (dxf && dxf->pZobrazeni && dxf->pZobrazeni->PotlacitBarvy3D) return Barva::BgraNaColor(dxf->pZobrazeni->Barva3DBgra);
    const int c = std::abs(Color);
    if (c == 256 && Layer) return Layer->Color2;
    if (c <= 255) return DxfAciBarvy[c];
    return 0x00FFFF;
}

// Sets pen and brush for the entity about to be drawn. The steps build on each other: the colour
// is chosen, then recoloured if the canvas asks for it, and only the result is compared with the
// background. Callers set the brush style they need afterwards.
void tDxfEntity::_BARVA(tPlatno *Kde, const tDxfDisplayInfo *aInfo) const {
    tUniCanvas *c = Kde->UniCanvas;
    if (!c) return;
    const tDxf *dxf = static_cast<const tDxf *>(Kde->AktDxf);
    if (!Kde->DxfNemenitBarvy) {
        TColor barva;
        if (dxf && dxf->pZobrazeni && dxf->pZobrazeni->PotlacitBarvy2D)
            barva = Barva::BgraNaColor(dxf->pZobrazeni->Barva2DBgra);
        else
            barva = DejSkutecnouBarvu(aInfo);
        if (Kde->PrevodBarev) barva = UNI::ObarviPodleJasu(Kde->PrevodBarvaSvetla, Kde->PrevodBarvaTmava, barva);
        // White would vanish on a white sheet and the background colour on any: the two trade places.
        if (barva == 0xFFFFFF) barva = Kde->Pozadi;
        else if (barva == Kde->Pozadi) barva = 0xFFFFFF;
        c->XXPen.SetColor(barva);
        c->Brush.SetColor(c->XXPen.Color());
    }
    // The width comes from the drawing that owns the entity, while the colour override above comes
    // from the drawing the canvas is painting.
    if (!Kde->DxfNemenitTloustkuCary && RootDxf && RootDxf->pZobrazeni)
        Kde->UseWide(RootDxf->pZobrazeni->MinTloustkaCary2D);
}

void tDxfLine::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    const tDxfMatrix M = Matice(aMatrix);
    const tBod a = NaBod(St, M), b = NaBod(En, M);
    Kde->UniCanvas->Line(a.xx, a.yy, b.xx, b.yy);
}

void tDxfPoint::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    const int s = ConfigDat::Config().DXF_VelikostBodu;
    // A configured size below 1 turns points off, 1 draws a single dot, and larger sizes draw a
    // cross whose arms reach d to each side of the point.
    if (s < 1) return;
    _BARVA(Kde, aInfo);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);
    const tBod p = NaBod(Center, M);
    if (s == 1) {
        Kde->UniCanvas->Point(p.xx, p.yy);
        return;
    }
    const double d = Kde->TransPrj(s);
    Kde->UniCanvas->Line(p.xx - d, p.yy, p.xx + d, p.yy);
    Kde->UniCanvas->Line(p.xx, p.yy - d, p.xx, p.yy + d);
}

void tDxfKruhovaEntita::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    Kde->UniCanvas->Brush.SetStyle(bsClear);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);
    double s, e;
    DejUhly(s, e);
    // A circle is an ellipse of ratio 1 whose major axis is the radius along x, in the entity's
    // own extruded plane.
    ZobrazOblouk(Kde, M, Center, e, s, 1, {Radius, 0, 0});
}

void tDxfEllipse::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    Kde->UniCanvas->Brush.SetStyle(bsClear);
    ZobrazObloukOs(Kde, Matice(aMatrix), Center, EndAngle, StartAngle, MajorAxis, VedlejsiPoloosa());
}

void tDxfSolid::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    Kde->UniCanvas->Brush.SetStyle(bsSolid);
    // The fill is taken from the pen, so it matches the outline even when _BARVA was told to leave
    // the colours alone.
    Kde->UniCanvas->Brush.SetColor(Kde->UniCanvas->XXPen.Color());
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);
    // The third and fourth corners of a SOLID are stored crosswise.
    const tBod body[4] = {NaBod(Points[0], M), NaBod(Points[1], M), NaBod(Points[3], M), NaBod(Points[2], M)};
    Kde->UniCanvas->Polygon(body, 4);
}

void tDxf3DFace::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    Kde->UniCanvas->Brush.SetStyle(bsClear);
    const tDxfMatrix M = Matice(aMatrix);
    tBod b[4];
    for (int i = 0; i < 4; ++i) b[i] = NaBod(Corners[i], M);
    // Bits 0 to 3 each hide one edge, bit k the one from corner k to the next. With flags 5 the
    // edges 0-1 and 2-3 are left out, and 1-2 and 3-0 are drawn.
    if (Flags & 0x0F) {
        for (int k = 0; k < 4; ++k)
            if (!(Flags & (1 << k))) Kde->UniCanvas->Line(b[k].xx, b[k].yy, b[(k + 1) % 4].xx, b[(k + 1) % 4].yy);
        return;
    }
    // With no edge hidden the outline goes out as one polyline, which starts and ends at corner 3
    // to close.
    const tBod obrys[5] = {b[3], b[0], b[1], b[2], b[3]};
    Kde->UniCanvas->PolyLine(obrys, 5);
}
