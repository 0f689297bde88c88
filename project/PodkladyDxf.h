#pragma once
// The attached DXF drawings of a project, as the project sees them. The drawings live in the
// import subsystem, which the project does not link: that subsystem registers its list at
// start-up as the project's record of attached drawings (SluzbyProjektu::RegistrujZaznam), and
// the project reaches it behind this interface. Without it the project keeps the empty record.
#include "project/SluzbyProjektu.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TStream;
class tPlatno;
class QObject;

// An underlay taken out of the list and kept (by an undo step) until it goes back.
class tOdlozenyPodkladDxf {
public:
    virtual ~tOdlozenyPodkladDxf() = default;
};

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

    // Attaches the drawing in the file as the last underlay with the display of a new one,
    // reading it at once: what the reader has to tell of it (a damaged or cut file, a code
    // page it cannot read) is returned, empty for a drawing read whole. The drawing is
    // attached whatever the reading found, with what could be read. Never raises.
    virtual QString Pripoj(const QString &aSoubor) { return {}; }
    // What names underlay i to the user: its note and its file.
    virtual QString NazevPodkladu(int i) const { return {}; }
    // Underlay i taken out of the list, and one taken out put back at place i.
    virtual std::unique_ptr<tOdlozenyPodkladDxf> Odeber(int i) { return nullptr; }
    virtual void Vloz(int i, std::unique_ptr<tOdlozenyPodkladDxf> aPodklad) {}
    // What the underlay dialog edits of underlay i (its display parameters and its visible
    // layers) as bytes, and that state given back.
    virtual QByteArray StavPodkladu(int i) const { return {}; }
    virtual void NastavStavPodkladu(int i, const QByteArray &aStav) {}
};

