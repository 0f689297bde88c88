// Placement of a shapefile onto the plan, its 2D drawing, the 3D picture, picking and the envelope.
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "core/Vzorce.h"
#include "exchange/shapefile/EsriShp.h"

namespace {

constexpr double kPi = 3.1415926535897932385;

// Leaves the root out, because the HowFar methods return and compare squared distances.
double CtverecVzdalenosti(double ax, double ay, const tBod &b) {
    const double dx = ax - b.xx, dy = ay - b.yy;
    return dx * dx + dy * dy;
}

// The 3D vertex of a plan point at height 0.
void PridejVrchol(std::vector<double> &v, double x, double y, double h = 0) {
    // The vertex is stored as x, height, -y: the second axis points up, and the negated y keeps
    // the system right-handed.
    v.push_back(x);
    v.push_back(h);
    v.push_back(-y);
}

// Adds one primitive around the point. Outlines are a single strip that repeats its first vertex
// to close; crosses set Usecky, so that each pair of vertices is drawn as a separate segment.
void Symbol3D(const tEsriZobrazeni &par, double x, double y, tEsriScena3D &scena) {
    const double a = par.SymbolBodu3DVelikostM / 2;
    tEsriPrimitiv3D p;
    switch (par.SymbolBodu) {
    case kSymbolTecka:
        // The dot is a short upright stroke, since the OpenGL drawing skips primitives with fewer
        // than two vertices.
        PridejVrchol(p.Vrcholy, x, y, 0);
        PridejVrchol(p.Vrcholy, x, y, 0.1);
        break;
    case kSymbolKolecko:
        // Seventeen vertices in steps of 22.5 degrees; the last, at 2 pi, closes the circle.
        for (int i = 0; i <= 16; ++i) {
            const double u = i * kPi / 8;
            PridejVrchol(p.Vrcholy, x + a * std::sin(u), y + a * std::cos(u));
        }
        break;
    case kSymbolRovnyKrizek:
        p.Usecky = true;
        PridejVrchol(p.Vrcholy, x - a, y);
        PridejVrchol(p.Vrcholy, x + a, y);
        PridejVrchol(p.Vrcholy, x, y - a);
        PridejVrchol(p.Vrcholy, x, y + a);
        break;
    case kSymbolSikmyKrizek:
        p.Usecky = true;
        PridejVrchol(p.Vrcholy, x - a, y - a);
        PridejVrchol(p.Vrcholy, x + a, y + a);
        PridejVrchol(p.Vrcholy, x - a, y + a);
        PridejVrchol(p.Vrcholy, x + a, y - a);
        break;
    case kSymbolTrojuhelnik: {
        // Equilateral triangle in a circle of radius a: for a = 1 the corners lie at (0, 1),
        // (0.866, -0.5) and (-0.866, -0.5) from the point.
        const double c = a * 0.8660254037844;
        PridejVrchol(p.Vrcholy, x, y + a);
        PridejVrchol(p.Vrcholy, x + c, y - a / 2);
        PridejVrchol(p.Vrcholy, x - c, y - a / 2);
        PridejVrchol(p.Vrcholy, x, y + a);
        break;
    }
    case kSymbolCtverec:
        PridejVrchol(p.Vrcholy, x - a, y + a);
        PridejVrchol(p.Vrcholy, x + a, y + a);
        PridejVrchol(p.Vrcholy, x + a, y - a);
        PridejVrchol(p.Vrcholy, x - a, y - a);
        PridejVrchol(p.Vrcholy, x - a, y + a);
        break;
    // Returning here skips the push_back below, so an unknown symbol leaves no empty primitive in
    // the scene.
    default: return;
    }
    scena.push_back(std::move(p));
}

}  // namespace

// ---- symbols ------------------------------------------------------------------------------

void tEsriObject::ZobrazSymbol(tPlatno *kde, const tEsriZobrazeni &par, double x, double y) {
    tUniCanvas *c = kde->UniCanvas;
    if (!c) return;
    // At one pixel or less the symbol's form could not be seen, so a single point replaces it.
    if (par.SymbolBodu2DVelikostPx <= 1 || par.SymbolBodu == kSymbolTecka) {
        c->Point(x, y);
        return;
    }
    // The size is in pixels and must be converted to the units of x and y before it is added to
    // them; the 3D symbol is sized in metres instead.
    const double a = kde->TransPrj(par.SymbolBodu2DVelikostPx) / 2;
    switch (par.SymbolBodu) {
    case kSymbolKolecko: c->Ellipse(x - a, y - a, x + a, y + a); break;
    case kSymbolRovnyKrizek:
        c->Line(x - a, y, x + a, y);
        c->Line(x, y - a, x, y + a);
        break;
    case kSymbolSikmyKrizek:
        c->Line(x - a, y - a, x + a, y + a);
        c->Line(x - a, y + a, x + a, y - a);
        break;
    case kSymbolTrojuhelnik: {
        const double k = a * 0.8660254037844;
        const tBod b[4] = {{x, y + a}, {x + k, y - a / 2}, {x - k, y - a / 2}, {x, y + a}};
        const int n = 4;
        c->PolyPolyLine(b, &n, 1);
        break;
    }
    case kSymbolCtverec: {
        const tBod b[5] = {{x - a, y + a}, {x + a, y + a}, {x + a, y - a}, {x - a, y - a}, {x - a, y + a}};
        const int n = 5;
        c->PolyPolyLine(b, &n, 1);
        break;
    }
    default: break;
    }
}

// ---- shapes -------------------------------------------------------------------------------

void tEsriPoint::Zobraz(tPlatno *kde, const tEsriZobrazeni &par) {
    // With a clear brush the circle drawn by Ellipse stays an outline and does not cover what lies
    // under it.
    if (kde->UniCanvas) kde->UniCanvas->Brush.SetStyle(bsClear);
    const tBod p = par.Matrix.Bod(CoordX, CoordY);
    ZobrazSymbol(kde, par, p.xx, p.yy);
}

void tEsriPoint::Zobraz_GL(const tEsriZobrazeni &par, tEsriScena3D &scena) const {
    // A size of zero or less turns the point symbols off in 3D only.
    if (par.SymbolBodu3DVelikostM <= 0) return;
    const tBod p = par.Matrix.Bod(CoordX, CoordY);
    Symbol3D(par, p.xx, p.yy, scena);
}

double tEsriPoint::HowFar(double ax, double ay, const tEsriMatrix &matrix) const {
    return CtverecVzdalenosti(ax, ay, matrix.Bod(CoordX, CoordY));
}

void tEsriMultiPointZ::Zobraz(tPlatno *kde, const tEsriZobrazeni &par) {
    if (kde->UniCanvas) kde->UniCanvas->Brush.SetStyle(bsClear);
    for (const auto &b : Points) {
        const tBod p = par.Matrix.Bod(b.X, b.Y);
        ZobrazSymbol(kde, par, p.xx, p.yy);
    }
}

double tEsriMultiPointZ::HowFar(double ax, double ay, const tEsriMatrix &matrix) const {
    // A shape without points returns this large value, so it loses to a shape that is really near.
    double r = 1e20;
    for (const auto &b : Points) r = std::min(r, CtverecVzdalenosti(ax, ay, matrix.Bod(b.X, b.Y)));
    return r;
}

void tEsriPolygon::ZobrazCasti(tPlatno *kde, const tEsriZobrazeni &par) {
    tUniCanvas *c = kde->UniCanvas;
    if (!c) return;
    // Kept outside the loop so that the parts reuse one buffer.
    std::vector<tBod> body;
    for (int32_t cara = 0; cara < NumParts; ++cara) {
        const int32_t n = DejPocetBodu(cara);
        if (n <= 0) continue;
        const int32_t z = ZacatekCasti(cara);
        body.resize(size_t(n));
        // The index z + i relies on part starts that do not decrease and stay within Points, as
        // the reader clamps them.
        for (int32_t i = 0; i < n; ++i) body[size_t(i)] = par.Matrix.Bod(Points[size_t(z + i)].X, Points[size_t(z + i)].Y);
        c->PolyPolyLine(body.data(), &n, 1);
    }
}

void tEsriPolygon::Zobraz(tPlatno *kde, const tEsriZobrazeni &par) { ZobrazCasti(kde, par); }

void tEsriPolygon::Zobraz_GL(const tEsriZobrazeni &par, tEsriScena3D &scena) const {
    for (int32_t cara = 0; cara < NumParts; ++cara) {
        const int32_t n = DejPocetBodu(cara);
        if (n <= 0) continue;
        const int32_t z = ZacatekCasti(cara);
        // One primitive per part, so that no line joins the end of one part to the start of the
        // next.
        tEsriPrimitiv3D p;
        p.Vrcholy.reserve(size_t(n) * 3);
        for (int32_t i = 0; i < n; ++i) {
            const tBod b = par.Matrix.Bod(Points[size_t(z + i)].X, Points[size_t(z + i)].Y);
            PridejVrchol(p.Vrcholy, b.xx, b.yy);
        }
        scena.push_back(std::move(p));
    }
}

// Squared distance to the nearest segment of the parts. Only edges count: a click in the middle of
// a square 50 m wide is 25 m from them and gives 625.
double tEsriPolygon::HowFarCasti(double ax, double ay, const tEsriMatrix &matrix) const {
    // A plain distance, squared on return: with no segment the result is 1e20, the same as for the
    // other shapes.
    double nejmene = 1e10;
    const tBod P{ax, ay};
    for (int32_t cara = 0; cara < NumParts; ++cara) {
        const int32_t n = DejPocetBodu(cara);
        if (n < 2) continue;
        const int32_t z = ZacatekCasti(cara);
        tBod a = matrix.Bod(Points[size_t(z)].X, Points[size_t(z)].Y);
        for (int32_t i = 1; i < n; ++i) {
            const tBod b = matrix.Bod(Points[size_t(z + i)].X, Points[size_t(z + i)].Y);
            nejmene = std::min(nejmene, std::fabs(Vzorce::VzdalenostBoduOdUsecky(P, a, b, Vzorce::kObaKonce)));
            a = b;
        }
    }
    return nejmene * nejmene;
}

double tEsriPolygon::HowFar(double ax, double ay, const tEsriMatrix &matrix) const {
    return HowFarCasti(ax, ay, matrix);
}

// ---- the shapefile ------------------------------------------------------------------------

tEsriMatrix tEsriShp::VytvorMatici(double posunX, double posunY, double posunZ, double rotace) {
    // Points multiply from the left, so the left factor acts first: the shift is subtracted, then
    // the rotation, given in degrees, is undone. With shift (100, 200) and rotation 90, the file
    // point (100, 210) becomes (0, 10) and then (10, 0).
    tEsriMatrix m = tEsriMatrix::Jednotkova() * tEsriMatrix::Posun(-posunX, -posunY, -posunZ);
    if (rotace != 0) m = m * tEsriMatrix::Rotace(-rotace * kPi / 180);
    return m;
}

// Rebuilds fMatrix only when one of the four placement values differs from those it was built
// from. Methods that read fMatrix call this first, since the previous caller may have used another
// placement.
void tEsriShp::PrepareMatrix(double posunX, double posunY, double posunZ, double rotace) {
    if (posunX == fMatrixPosunX && posunY == fMatrixPosunY && posunZ == fMatrixPosunZ && rotace == fMatrixRotace)
        return;
    fMatrix = VytvorMatici(posunX, posunY, posunZ, rotace);
    ++fPocetSestaveniMatice;
    fMatrixPosunX = posunX;
    fMatrixPosunY = posunY;
    fMatrixPosunZ = posunZ;
    fMatrixRotace = rotace;
}

void tEsriShp::Zobraz(tPlatno *kde, tEsriZobrazeni *par, double ax, double ay, double au, QObject *handlePreruseni,
                      bool &prerusil) {
    prerusil = false;
    if (!par || !kde) return;
    PrepareMatrix(par->PosunX, par->PosunY, par->PosunZ, par->Rotace);
    par->Matrix = fMatrix;
    // The view's turn and shift go into the copy in par, never into fMatrix, which would then no
    // longer match its stored placement. The angle au is in radians, unlike par->Rotace, and the
    // turn comes before the shift.
    if (au != 0) par->Matrix = par->Matrix * tEsriMatrix::Rotace(au);
    if (ax != 0 || ay != 0) par->Matrix = par->Matrix * tEsriMatrix::Posun(ax, ay, 0);
    const int maska = Grafika::ZjistiMaskuKontrolyVstupu(Count());
    for (size_t i = 0; i < fShapes.size(); ++i) {
        fShapes[i]->Zobraz(kde, *par);
        // Input is checked only where the masked bits of the index are zero: a mask of 63 would
        // check after shapes 0, 64, 128. The check follows the drawing, so even an interrupted
        // call draws one shape.
        if ((int(i) & maska) == 0 && handlePreruseni && Grafika::InputPending(handlePreruseni, prerusil)) return;
    }
}

void tEsriShp::Zobraz_GL(tEsriZobrazeni *par, tEsriScena3D &scena, QObject *handlePreruseni, bool &prerusil) {
    prerusil = false;
    if (!par) return;
    PrepareMatrix(par->PosunX, par->PosunY, par->PosunZ, par->Rotace);
    // The scene gets the plan placement alone. Primitives are appended to scena, and an
    // interrupted call leaves it with the shapes done so far.
    par->Matrix = fMatrix;
    const int maska = Grafika::ZjistiMaskuKontrolyVstupu(Count());
    for (size_t i = 0; i < fShapes.size(); ++i) {
        fShapes[i]->Zobraz_GL(*par, scena);
        if ((int(i) & maska) == 0 && handlePreruseni && Grafika::InputPending(handlePreruseni, prerusil)) return;
    }
}

// The result is a squared distance, so a tolerance of 0.5 m must be compared as 0.25. Without
// shapes it is 1e20.
double tEsriShp::HowFar(double posunX, double posunY, double posunZ, double rotace, double ax, double ay) {
    PrepareMatrix(posunX, posunY, posunZ, rotace);
    double r = 1e20;
    for (const auto &t : fShapes) r = std::min(r, t->HowFar(ax, ay, fMatrix));
    return r;
}

tObalka tEsriShp::DejObalku(const tEsriZobrazeni *par) {
    tObalka o;
    if (!par) return o;
    PrepareMatrix(par->PosunX, par->PosunY, par->PosunZ, par->Rotace);
    // All four corners are needed, because rotation can make any of them the outermost. The
    // envelope encloses the turned extents, not the shapes themselves: a 10 by 10 square turned by
    // 45 degrees gives about 14.14 by 14.14.
    const tBod rohy[4] = {fMatrix.Bod(XMin, YMin), fMatrix.Bod(XMax, YMin), fMatrix.Bod(XMax, YMax),
                          fMatrix.Bod(XMin, YMax)};
    // Starting from a real corner keeps the initial values of o out of the minimum and maximum.
    o.x1 = o.x2 = rohy[0].xx;
    o.y1 = o.y2 = rohy[0].yy;
    for (const tBod &b : rohy) {
        o.x1 = std::min(o.x1, b.xx);
        o.x2 = std::max(o.x2, b.xx);
        o.y1 = std::min(o.y1, b.yy);
        o.y2 = std::max(o.y2, b.yy);
    }
    return o;
}
