#pragma once
// The polyline walker: one line of vertices, with quadratic curves through its control
// points, turned into straight segments in a chosen frame and handed one by one to a
// callback; the offset and end helpers it uses; and the accumulators it feeds (nearest
// segment, area, length).
#include <cstdint>
#include <vector>

#include "core/SpolecneTypy.h"

class tPlatno;

// A segment callback: context (or none), data, the segment number, start and end.
using tUsekProc = void (*)(tPlatno *kde, void *data, int32_t poradi, double x1, double y1, double x2, double y2);

// Walks one line. tolerance: the squared curve tolerance, or <= 0 for the context's fine
// (jemne) or coarse one, 1e-4 without a context. The vertices are first replaced by an
// offset or reversed copy when requested; every point is rotated by uhel, then shifted by
// (posunX, posunY).
void WalkPolyline(tPlatno *kde, void *data, int32_t a, double tolerance, tUsekProc usek, bool jemne, bool obracene,
                  double odsazeni, int32_t tCary, const tVrchol *vrcholy, int32_t n, double uhel, double posunY,
                  double posunX);

// The curve tolerance of a context (its fine or coarse one); 1e-4 without one.
double ToleranceKrivek(const tPlatno *kde, bool jemne);


namespace Prom {
// The line offset sideways by vzdalenost (positive: to the left of the direction of travel),
// meeting in mitres at corners; for 0 a plain (or reversed) copy.
std::vector<tVrchol> VytvorRovnobeznouCaru(const tVrchol *vrcholy, int32_t n, int32_t tCary, bool obracene,
                                           double vzdalenost);
// Moves the first and/or the last vertex along its end segment by the distance.
void ProdluzKonceCary(tVrchol *vrcholy, int32_t n, bool zacatek, bool konec, double vzdalenost);
tBod InterpolujBod(const tBod &a, const tBod &b, double t);
// Callback appending the segment's ends to a vector of points (data: std::vector<tBod>*),
// skipping a point equal to the last one.
void PridejUsekDoBodu(tPlatno *kde, void *data, int32_t poradi, double x1, double y1, double x2, double y2);
} // namespace Prom

// Nearest segment to a point.
class tHledaniMinVzdalenosti {
public:
    void INIT(tPlatno *kde, double ax, double ay);
    void HANDLELINE(double x1, double y1, double x2, double y2, int32_t poradi);
    static void Usek(tPlatno *, void *data, int32_t poradi, double x1, double y1, double x2, double y2) {
        static_cast<tHledaniMinVzdalenosti *>(data)->HANDLELINE(x1, y1, x2, y2, poradi);
    }

    tPlatno *Kde = nullptr;
    double x = 0, y = 0;
    int16_t Cara = -1;
    int16_t AktCara = -1;
    int32_t Bod = -1;
    double Delka = 1e20;
};

// The chain that the area and the length accumulators both follow: every segment, the step
// from the end of one segment to the start of the next, and on closing the step back to the
// first point; clen gets each piece as (from x, from y, to x, to y).
class tRetezUseku {
public:
    bool zacal = false;
    bool uzavren = false;
    double lx = 0, ly = 0, PrvniX = 0, PrvniY = 0;

protected:
    template <typename F> void Pridej(double x1, double y1, double x2, double y2, F clen) {
        if (!zacal) {
            zacal = true;
            PrvniX = x1;
            PrvniY = y1;
        } else {
            clen(lx, ly, x1, y1);
        }
        clen(x1, y1, x2, y2);
        lx = x2;
        ly = y2;
    }
    template <typename F> void Uzavri(F clen) {
        if (uzavren || !zacal) return;
        uzavren = true;
        clen(lx, ly, PrvniX, PrvniY);
    }
};

// Signed area: positive for a clockwise outline with y pointing up.
class tVypocetPlochy : public tRetezUseku {
public:
    void HANDLELINE(double x1, double y1, double x2, double y2);
    void UZAVRI();
    double DEJPLOCHU();
    static void Usek(tPlatno *, void *data, int32_t, double x1, double y1, double x2, double y2) {
        static_cast<tVypocetPlochy *>(data)->HANDLELINE(x1, y1, x2, y2);
    }

    double plocha = 0;
};

// Length, with the steps between consecutive segments; closed unless Neuzavirat.
class tVypocetDelky : public tRetezUseku {
public:
    void HANDLELINE(double x1, double y1, double x2, double y2);
    void UZAVRI();
    double DEJDELKU();
    static void Usek(tPlatno *, void *data, int32_t, double x1, double y1, double x2, double y2) {
        static_cast<tVypocetDelky *>(data)->HANDLELINE(x1, y1, x2, y2);
    }

    double delka = 0;
    bool Neuzavirat = false;
};

struct tBodTrojuhelnikaD {
    double x = 0, y = 0, z = 0;
    bool operator>(const tBodTrojuhelnikaD &b) const { return z > b.z; }
};
using tTriBodyTrojuhelnikaD = tBodTrojuhelnikaD[3];
using tTriIndexy = int32_t[3];

namespace tBodTrojuhelnikaD_RazeniPodleZ {
// The indices of the three points in ascending height; equal heights keep their order.
void Serad(const tTriBodyTrojuhelnikaD &body, tTriIndexy &indexy);
}
