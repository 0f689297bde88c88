#pragma once
// Where elements hand their shapes during a shapefile export: one shapefile per key (the
// element kind's name), shapes given in plan coordinates with their attribute values. The
// shapefile writer implements it and converts the plan coordinates to the exported system.
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "core/SpolecneTypy.h"

class tProjekt;

class tCilExportuEsri {
public:
    using tAtributy = std::vector<std::pair<QString, QVariant>>;
    virtual ~tCilExportuEsri() = default;
    // One point shape; false, with nothing added, when the point cannot be converted.
    virtual bool PridejBod(const tProjekt *projekt, const QString &klic, const tBod &bod,
                           const tAtributy &atributy) = 0;
    // One polygon of one ring; false, with nothing added, when any point cannot be converted
    // or the ring has fewer than three points.
    virtual bool PridejPolygon(const tProjekt *projekt, const QString &klic, const std::vector<tBod> &obrys,
                               const tAtributy &atributy) = 0;
    // One polyline of one part; false, with nothing added, when any point cannot be converted
    // or the line has fewer than two distinct points.
    virtual bool PridejLomenouCaru(const tProjekt *projekt, const QString &klic, const std::vector<tBod> &cara,
                                   const tAtributy &atributy) = 0;
};
