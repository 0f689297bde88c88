#pragma once
// The attached DXF drawings of a project, as the project sees them. The drawings live in the
// import subsystem, which the project does not link: that subsystem registers its list at
// start-up as the project's record of attached drawings (SluzbyProjektu::RegistrujZaznam), and
// the project reaches it behind this interface. Without it the project keeps the empty record.
#include "project/SluzbyProjektu.h"

class TStream;
class tPlatno;
class QObject;

class tPodkladyDxf : public tZaznamProjektu {
public:
    // The list's record inside the project file; Get reads by the read version and loads
    // no drawing yet.
    void Put(TStream &s) const override = 0;
    void Get(TStream &s) override = 0;
    virtual int Count() const = 0;
    // Underlays are shown at all (the project's command toggles it).
    virtual bool PovolitZobrazeni() const = 0;
    virtual void SetPovolitZobrazeni(bool aPovolit) = 0;
    // Draws the underlays of one pass in the plan: those in front of the elements or those
    // behind them. Polls for input through aPreruseni (none: never) and stops on input.
    virtual void ZOBRAZ_SPEC(tPlatno *Kde, bool KreslitPrvkyVPopredi, QObject *aPreruseni, bool &Prerusil) = 0;
    // Draws the underlays shown in 3D into the current OpenGL context, in list order, when
    // underlays are shown at all; stops on input like ZOBRAZ_SPEC.
    virtual void Zobraz_GL(tPlatno *Kde, QObject *aPreruseni, bool &Prerusil) = 0;
    // Moving all underlays by (dx, dy) and resizing them by a factor.
    virtual void Posun(double dx, double dy) = 0;
    virtual void ZmenVelikost(double k) = 0;
};

