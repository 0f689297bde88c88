#pragma once
// The view of a drawing window without the widgets: scale limits and steps, the drawing
// context derived from scale, paint box size and settings, the scroll positions with their
// end rule, and the window record stored in the project file. The form of the plan window
// calls these; tests call them directly.
#include <QRect>
#include <cstdint>
#include <functional>

#include "core/SpolecneTypy.h"

class TStream;
class tOkno;
class tPlatno;
class tProjekt;

// The monitor as the view needs it: its width in pixels and its dots per inch.
struct tObrazovka {
    int SirkaPx = 1920;
    int Dpi = 96;
};

namespace PohledOkna {

// The monitor that shows the windows; the window layer and tests set where it comes from.
tObrazovka DejObrazovku();
std::function<tObrazovka()> NastavZdrojObrazovky(std::function<tObrazovka()> zdroj);

// Scale limits: a layout window 0.01 to 100 (standard 1), any other 1 to 1,000,000 (100).
void DejMezeMeritek(tTypOkna typ, double &min, double &max, double &standard);
// The next scale of the fixed table towards a smaller denominator (zvetsit) or a larger one.
double DalsiMeritko(tTypOkna typ, double meritko, bool zvetsit);
// Clamped into the limits; a value that is not a number gives the standard scale.
double OmezMeritko(tTypOkna typ, double meritko);

// The squared pick and drag distances in plan units that PrepocitejPlatno computes.
struct tLimity {
    double LimitVyberu = 0;
    double LimitVyberuBodu = 0;
    double LimitTazeni = 0;
};
// Scroll steps of the two bars (hundredths of a plan unit).
struct tKrokyPosuvniku {
    int HorizMaly = 100, HorizVelky = 1000, VertMaly = 100, VertVelky = 1000;
};
inline constexpr int kPosuvnikMin = -20000;
inline constexpr int kPosuvnikMax = 20000;

// Sets the drawing context of a window for a paint box of the given size: factors, limits,
// pick distances, grid multiplier, scroll steps. A monitor width of 0 or less counts as a
// 480 mm monitor rather than dividing by zero.
void PrepocitejPlatno(tOkno &okno, tPlatno &platno, int sirka, int vyska, tLimity &limity,
                      tKrokyPosuvniku &kroky);

// A scroll position of a view shift in hundredths: rounded, clamped to the bar's range before
// it becomes an integer, and moved one position inside an end it reaches, so that the next
// push to that end is still seen as a change.
int PoziceZPosunu(double posun);
// The same within a bar running from min to max.
int PoziceZPosunu(double posun, int min, int max);

// The window record: number, scale, information, view shift, state and bounds.
struct tStavOkna {
    uint16_t Stav = 0;  // 0 normal, 1 minimised, 2 maximised
    QRect Meze{0, 0, 640, 480};
};
void PutOkno(const tOkno &okno, const tPlatno &platno, const tStavOkna &stav, TStream &s);
// Reads a stored window; whatever would give an unusable window (a scale that is not a
// positive finite number, a shift that is not finite, a state above 2, absurd bounds) is
// replaced by a usable value.
void GetOkno(tOkno &okno, tPlatno &platno, tStavOkna &stav, TStream &s);
// The identity of the view: (kind + 1) << 12 with the layout or terrain number.
int32_t IdentOkna(const tOkno &okno);

} // namespace PohledOkna
