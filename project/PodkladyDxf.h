#pragma once
// The attached DXF drawings of a project, as the project sees them. The drawings live in the
// import subsystem, which the project does not link: that subsystem registers at start-up how
// a list is made, and the project keeps the list it was given behind this interface. Without
// a registered maker a project has no list and keeps no underlays.
#include <functional>
#include <memory>

class TStream;
class tPlatno;
class QObject;

class tPodkladyDxf {
public:
    virtual ~tPodkladyDxf() = default;
    // The list's record inside the project file; Get reads by the read version and loads
    // no drawing yet.
    virtual void Put(TStream &s) const = 0;
    virtual void Get(TStream &s) = 0;
    virtual int Count() const = 0;
    // Underlays are shown at all (the project's command toggles it).
    virtual bool PovolitZobrazeni() const = 0;
    virtual void SetPovolitZobrazeni(bool aPovolit) = 0;
    // Draws the underlays of one pass in the plan: those in front of the elements or those
    // behind them. Polls for input through aPreruseni (none: never) and stops on input.
    virtual void ZOBRAZ_SPEC(tPlatno *Kde, bool KreslitPrvkyVPopredi, QObject *aPreruseni, bool &Prerusil) = 0;
    // Moving all underlays by (dx, dy) and resizing them by a factor.
    virtual void Posun(double dx, double dy) = 0;
    virtual void ZmenVelikost(double k) = 0;
};

namespace PodkladyDxf {
using tTvurce = std::function<std::unique_ptr<tPodkladyDxf>()>;
void NastavTvurce(tTvurce aTvurce);
// A new empty list, or none when no maker is registered.
std::unique_ptr<tPodkladyDxf> Vytvor();
} // namespace PodkladyDxf
