#pragma once
// Conversions between geographic WGS 84 coordinates, the Czech and Slovak national grid
// S-JTSK (Krovak projection on the Bessel 1841 ellipsoid) and local metre offsets, and the
// reading and writing of GPS texts. All routines are pure functions of their arguments;
// the conversions report a failure of their arithmetic by their result.
//
// An S-JTSK position is a tBod whose xx is Y and yy is X, both positive metres
// (shapefiles in "S-JTSK_Krovak_East_North" carry the same position as (-Y, -X)).
#include <QString>

#include "core/SpolecneTypy.h"

// WGS 84 latitude and longitude (degrees) to S-JTSK. Outside latitude 40..60 or longitude
// 5..25 (bounds included), or when the arithmetic fails: (0, 0) and false.
bool Wgs84NaJtsk(tBod &jtsk, double sirka, double delka);

// S-JTSK to WGS 84: the closed-form inverse of the projection and the datum shift, exact
// against the forward conversion (the result converts back onto the point). False for the
// point (0, 0) and for a point that no position of the forward conversion's area gives.
bool JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka);
// The same by the search alone, started far from the point: about forty times slower; the
// reference the fast conversion is checked against.
bool JtskNaWgs84Hledanim(const tBod &jtsk, double &sirka, double &delka);

// Whether a WGS 84 position lies where S-JTSK is meant to be used: the area of use of the
// national grid (Czechia and Slovakia, 47.73..51.06 N and 12.09..22.56 E) widened by about
// 10 km on every side. The projection itself goes on far beyond it, but a grid position
// that lands outside is a mistyped number, a wrong sign or another grid.
bool JeVOblastiJtsk(double sirka, double delka);

// S-JTSK to WGS 84 for positions from the user or from files (typed shifts, cadastral
// parcels, shapefile underlays): JtskNaWgs84, refusing a result outside the area of use.
// On failure sirka and delka are 0 and chyba (when given) gets the message to show, which
// names the point.
bool JtskNaWgs84VOblasti(const tBod &jtsk, double &sirka, double &delka, QString *chyba = nullptr);

// The message of a point that JtskNaWgs84VOblasti refuses.
QString ZpravaJtskNelzePrevest(const tBod &jtsk);

// WGS 84 latitude, longitude and ellipsoid height in, Bessel 1841 (S-JTSK datum) out.
bool Wgs84NaBessel(double &sirka, double &delka, double &vyska);
bool Wgs84NaBessel(double &sirka, double &delka);

// Offsets in metres east (x) and north (y) of a reference position and back, on the
// Gaussian sphere of the WGS 84 ellipsoid at the reference latitude.
bool PosunWgs84NaMetry(double &x, double &y, double refSirka, double refDelka, double sirka,
                       double delka);
bool PosunMetryNaWgs84(double &sirka, double &delka, double refSirka, double refDelka, double x,
                       double y);

// Meridian convergence at an S-JTSK position in radians; 0 when X is 0.
double KonvergenceMeridianuJtsk(const tBod &jtsk);

// "N" for latitude >= 0, else "S"; "E" for longitude >= 0, else "W".
QString PismenoSirky(double sirka);
QString PismenoDelky(double delka);

// Mode 1: decimal degrees; mode 2: degrees and decimal minutes; other modes: degrees,
// minutes and seconds. Callers pass the absolute value and add the letter themselves.
QString FormatujStupne(int rezim, double stupne);

// Decimal degrees from a text with degrees, minutes (') and seconds ("); a leading N, S, E
// or W sets the sign. Either decimal separator is accepted; parts that are no number are
// ignored.
double CtiStupne(const QString &text);

// Splits pasted coordinates into a latitude and a longitude text. False when the text does
// not split; with an error text when it holds a character that cannot be read.
bool RozeberGpsText(const QString &text, QString &sirka, QString &delka, QString &chyba);
