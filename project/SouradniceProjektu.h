#pragma once
// Plan points in the coordinate systems the user works in: the status text of a point, the
// numbers written for exports and lists, GPS positions and the selected elements'
// coordinates for the clipboard. Local metres need nothing more; the other systems need the
// plot's position on the globe and the geodata subsystem's conversions.
#include <QString>

#include "core/SpolecneTypy.h"
#include "project/Vykres.h"

class tProjekt;
class tObjektHT;
class IVystupSouradnic;

// The conversions of single points; the geodata subsystem's conversion service
// (SluzbyProjektu::PrevodSouradnic) implements it beside its own interface, and the
// functions below find it there with dynamic_cast.
class IPrevodBoduSouradnic {
public:
    virtual ~IPrevodBoduSouradnic() = default;
    // Plan metres (east and north of the reference position) to WGS 84 degrees.
    virtual bool PlanNaWgs84(double x, double y, double refSirka, double refDelka, double &sirka,
                             double &delka) const = 0;
    // WGS 84 degrees to S-JTSK in its usual positive form (xx = Y, yy = X).
    virtual bool Wgs84NaJtskBod(double sirka, double delka, tBod &jtsk) const = 0;
    // WGS 84 degrees to UTM easting and northing.
    virtual bool Wgs84NaUtm(double sirka, double delka, double &vychod, double &sever) const = 0;
};

namespace SouradniceProjektu {

// The format points are shown in: f once the plot's position on the globe is set, else the
// plan's local metres.
tFormatSouradnic UcinnyFormat(const tProjekt &p, tFormatSouradnic f);
// The text of a plan point in the drawing's format ("?" when a conversion fails).
QString PrevedSouradniceNaText(const tProjekt &p, double ax, double ay);
// The three numbers written for a point in format f: the two coordinates and the height on
// the terrain given (0 without one or outside it), rounded to the coordinate decimals
// (degrees are not rounded); 0 where a conversion fails.
void PrevedSouradniceProVystupSTerenem(const tProjekt &p, const tObjektHT *teren, tFormatSouradnic f, double ax,
                                       double ay, double &a, double &b, double &c);
// WGS 84 latitude and longitude of a plan point; false (and 0) without the plot's position.
bool DejGpsSouradnice(const tProjekt &p, double ax, double ay, double &sirka, double &delka);
// The selected elements' boundary coordinates (a blank line between two elements) or their
// element coordinates, each line ended by CR LF; empty without a window or a selection.
QString SouradniceVybranychPrvku(const tProjekt &p, bool hranice, const IVystupSouradnic *okno);

} // namespace SouradniceProjektu
