#pragma once
// Where the sun stands for a date, a clock time and a place, when it rises and when the
// twilights begin, and by how much the clock runs ahead of the sun. The 3D views cast their
// shadows from it and the shadow settings dialog draws its day chart from it.
#include <cstdint>

// The sun of a 3D view, computed from the project's settings and never stored.
struct tSlunce {
    double HorUhel = 0;   // azimuth, radians from south, positive toward east (morning)
    double VerUhel = 0;   // elevation, radians
    double SinStiny = 0;  // direction in which shadows fall
    double CosStiny = 0;
    double DelStinu = 0;  // shadow length per metre of height
    double CtgStinu = 0;  // cotangent of the elevation
    bool ZobrazitStiny = false;
    // Where the light comes from for the 3D lighting and the planar shadow (OpenGL
    // coordinates; w = 0: parallel rays).
    float SluncePos[4] = {0, 0, 0, 0};
};

// The light position of a view without sun shadows: high in the south-west, so every
// scene is lit from the same side.
extern const float kVychoziPoziceSlunce[4];

namespace Slunce {

// The declination (radians) on a day of the year; the date is checked first.
double Deklinace(int den, int mesic);
// The elevation (radians) into vyska and the azimuth into slunce.HorUhel for the solar
// minutes of the day (720 is solar noon) and the latitude in degrees.
void SunPositionAt(int den, int mesic, double &vyska, tSlunce &slunce, double minuty, double sirka);

// Morning times of the day's light events in solar hours, each valid only with its flag;
// the evening time of an event is 24 less its morning time.
struct tSoumraky {
    bool Astronomicky = false, Nauticky = false, Obcansky = false, Vychod = false;
    double CasVychodu = 0, CasAstronomicky = 0, CasNauticky = 0, CasObcansky = 0;
};
tSoumraky TwilightTimes(int den, int mesic, double sirka);

// Minutes by which the clock is ahead of the sun: time system 0 solar time, 1 local mean
// time, 2 zone time (15 degrees east); summer time 0 by date, 1 off, 2 on; the longitude
// in degrees, east positive.
double SunTimeOffset(int casovySystem, int letniCas, int den, int mesic, double delka);

// The equation of time in minutes, linear between the values of the 1st, 11th and 21st.
double CasovaRovnice(int den, int mesic);

// The shadow fields of a sun state from its azimuth and elevation and the plan's north
// direction in degrees; ZobrazitStiny from the switch and the elevation.
void DoplnStiny(tSlunce &slunce, double sever, bool stinyZapnuty);
// The light vector of a sun above the plan whose north lies sever degrees clockwise from
// the plan's y axis.
void SpocitejPoziciSvetla(tSlunce &slunce, double sever);

} // namespace Slunce
