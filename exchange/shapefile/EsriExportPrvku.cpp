/*
 * Turns plan points, outlines and lines into shapefile shapes and adds them to the shapefile that
 * the export set keeps under a key. The three adding methods share one conversion, Preved, and
 * finish the shape before they ask the set for the shapefile. A failed conversion or too few
 * distinct points therefore returns false without creating an empty shapefile. The first shape
 * added gives its type to a shapefile that has none yet.
 */
#include "exchange/shapefile/EsriExportPrvku.h"

#include <algorithm>
#include <cmath>

#include "exchange/geodesy/Souradnice.h"
#include "project/Projekt.h"

namespace {

void PridejAtributy(tEsriObject &tvar, const tCilExportuEsri::tAtributy &atributy) {
    for (const auto &[nazev, hodnota] : atributy) tvar.PridejPolozkuTabulkyProExport(nazev, hodnota);
}

} // namespace

// The plan offsets are first applied to the drawing's GPS position in WGS 84, for an S-JTSK result
// too; v is written only on success.
bool tEsriExportPrvku::Preved(const tProjekt *projekt, bool jtsk, const tBod &bod, tEsriXYPoint &v) {
    if (!projekt || !projekt->Vykres.JeGpsPoziceZadana() || !std::isfinite(bod.xx) || !std::isfinite(bod.yy))
        return false;
    double sirka = 0, delka = 0;
    if (!PosunMetryNaWgs84(sirka, delka, projekt->Vykres.GpsPoziceSirka, projekt->Vykres.GpsPoziceDelka, bod.xx,
                           bod.yy))
        return false;
    if (!jtsk) {
        v = {delka, sirka};
        return true;
    }
    tBod j;
    if (!Wgs84NaJtsk(j, sirka, delka)) return false;
    v = {-j.xx, -j.yy};
    return true;
}

bool tEsriExportPrvku::PridejBod(const tProjekt *projekt, const QString &klic, const tBod &bod,
                                 const tAtributy &atributy) {
    tEsriXYPoint v;
    if (!Preved(projekt, fSet.fPouzitJtsk, bod, v)) return false;
    auto tvar = std::make_unique<tEsriPoint>();
    tvar->CoordX = v.X;
    tvar->CoordY = v.Y;
    PridejAtributy(*tvar, atributy);
    tEsriShp *shp = fSet.DejShp(klic, true);
    if (shp->ShapeType == kEsriNull) shp->ShapeType = kEsriPoint;
    shp->Pridej(std::move(tvar), true);
    return true;
}

bool tEsriExportPrvku::PridejPolygon(const tProjekt *projekt, const QString &klic, const std::vector<tBod> &obrys,
                                     const tAtributy &atributy) {
    std::vector<tEsriXYPoint> body;
    body.reserve(obrys.size() + 1);
    for (const tBod &b : obrys) {
        tEsriXYPoint v;
        if (!Preved(projekt, fSet.fPouzitJtsk, b, v)) return false;
        // A point that equals the previous one after conversion is dropped, so no zero-length edge
        // is written.
        if (body.empty() || v.X != body.back().X || v.Y != body.back().Y) body.push_back(v);
    }
    // The outline may come open or closed: a square given by five points counts as four here and
    // is closed again below.
    if (body.size() > 1 && body.front().X == body.back().X && body.front().Y == body.back().Y) body.pop_back();
    if (body.size() < 3) return false;
    // A shapefile's outer ring runs clockwise and ends where it starts.
    double a = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const tEsriXYPoint &p = body[i], &q = body[(i + 1) % body.size()];
        // Twice the area, positive when clockwise: (0,0), (1,0), (1,1), (0,1) sums to -2 and is
        // reversed.
        a += (q.X - p.X) * (q.Y + p.Y);
    }
    if (a < 0) std::reverse(body.begin(), body.end());
    body.push_back(body.front());
    auto tvar = std::make_unique<tEsriPolygon>();
    tvar->PridejBody(body);
    PridejAtributy(*tvar, atributy);
    tEsriShp *shp = fSet.DejShp(klic, true);
    if (shp->ShapeType == kEsriNull) shp->ShapeType = kEsriPolygon;
    shp->Pridej(std::move(tvar), true);
    return true;
}

bool tEsriExportPrvku::PridejLomenouCaru(const tProjekt *projekt, const QString &klic, const std::vector<tBod> &cara,
                                         const tAtributy &atributy) {
    std::vector<tEsriXYPoint> body;
    body.reserve(cara.size());
    for (const tBod &b : cara) {
        tEsriXYPoint v;
        if (!Preved(projekt, fSet.fPouzitJtsk, b, v)) return false;
        if (body.empty() || v.X != body.back().X || v.Y != body.back().Y) body.push_back(v);
    }
    // A line whose points all coincide shrinks to one point and is refused.
    if (body.size() < 2) return false;
    auto tvar = std::make_unique<tEsriPolyline>();
    tvar->PridejBody(body);
    PridejAtributy(*tvar, atributy);
    tEsriShp *shp = fSet.DejShp(klic, true);
    if (shp->ShapeType == kEsriNull) shp->ShapeType = kEsriPolyLine;
    shp->Pridej(std::move(tvar), true);
    return true;
}
