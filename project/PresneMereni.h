#pragma once
// Exact measuring of polyline elements. A line is walked into its true pieces (straight
// segments and the quadratic arcs through its curve points) instead of the flattened chords
// of the drawing, so that area and length come from closed forms: a parabolic segment adds
// 2/3 of its control triangle, an arc's length is the integral of its speed. A closed chain
// that crosses itself is measured by the even-odd rule, the same rule its hatching fills by.
#include <cstdint>
#include <vector>

#include "core/SpolecneTypy.h"

class tPlatno;

// One piece of an outline: a straight segment a -> b, or the quadratic arc from a to b with
// the control point c.
struct tDilObrysu {
    tBod a, c, b;
    bool krivka = false;
};
using tObrysPresny = std::vector<tDilObrysu>;

namespace PresneMereni {

// Appends the pieces of one line exactly as the polyline walker runs through it (same start,
// same arcs, closed lines closed), every point turned by uhel and moved by (posunX, posunY).
void PridejCaru(tObrysPresny &cil, const tVrchol *vrcholy, int32_t n, int32_t tCary, double uhel, double posunX,
                double posunY);
// A straight piece.
void PridejUsecku(tObrysPresny &cil, const tBod &a, const tBod &b);

double DelkaKrivky(const tBod &a, const tBod &c, const tBod &b);
double DelkaDilu(const tDilObrysu &d);

// The pieces followed one after another, each joined to the previous one's end by a straight
// step where they do not meet, and closed back to the first point: the signed area (positive
// clockwise with y up). A chain that crosses itself gives the area its even-odd fill covers,
// with the sign of its net turning (positive when that is 0).
double Plocha(const tObrysPresny &obrys);
// The same chain's length, the steps included; closed unless neuzavirat.
double Delka(const tObrysPresny &obrys, bool neuzavirat);

// No arc is cut into more chords than this when flattened.
constexpr int kMaxUsekuOblouku = 256;
// The chain flattened to the squared tolerance (the steps and the closing are implied by
// consecutive points); equal consecutive points are dropped.
void Zplostit(const tObrysPresny &obrys, double mez, std::vector<tBod> &body);

// Whether a closed polygon crosses itself (touching neighbours do not count).
bool JeSamoprotinajici(const std::vector<tBod> &body);
// The even-odd area of a closed polygon, always >= 0.
double PlochaSudaLicha(const std::vector<tBod> &body);

} // namespace PresneMereni
