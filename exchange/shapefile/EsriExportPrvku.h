#pragma once
// The shapes elements hand to a shapefile export, added to the set's shapefiles: plan points
// are converted through the drawing's GPS position to S-JTSK ("S-JTSK_Krovak_East_North",
// written as -Y, -X) or to WGS 84 longitude and latitude, as the set asks.
#include "exchange/shapefile/EsriShp.h"
#include "project/CilExportuEsri.h"

class tEsriExportPrvku : public tCilExportuEsri {
public:
    explicit tEsriExportPrvku(tEsriExport &set) : fSet(set) {}
    bool PridejBod(const tProjekt *projekt, const QString &klic, const tBod &bod, const tAtributy &atributy) override;
    bool PridejPolygon(const tProjekt *projekt, const QString &klic, const std::vector<tBod> &obrys,
                       const tAtributy &atributy) override;
    bool PridejLomenouCaru(const tProjekt *projekt, const QString &klic, const std::vector<tBod> &cara,
                           const tAtributy &atributy) override;

    // A plan point in the set's coordinates; false without a GPS position of the drawing or
    // when the conversion fails.
    static bool Preved(const tProjekt *projekt, bool jtsk, const tBod &bod, tEsriXYPoint &vysledek);

private:
    tEsriExport &fSet;
};
