#pragma once
// What a terrain needs of the project that holds it and of the user interface, as two small
// interfaces. The terrain lives above the project in the build, so the project (and the
// shell, for the dialogs) implement these and install them at start-up; without them a
// terrain still works on its own: nothing is recorded for undo, nothing is redrawn, and the
// questions are answered with Cancel.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas/UniCanvas.h"

class tObjektHT;
class tOkno;
class tProjekt;
class tPrvky;

// The settings of the automatic triangulation that the project remembers between runs.
struct tNastaveniPropojeni {
    uint8_t Metoda = 0;      // 1 = contour mode (points at another height first)
    uint8_t DruhUsecek = 0;  // 1 = new edges are smooth
    double MinUhel = 5;      // minimum inner angle, degrees (LastTerenMinUhel)
};

// The project seen from a terrain: selection, undo, changed flag, redraws, remembered settings.
class ISluzbyTerenu {
public:
    virtual ~ISluzbyTerenu() = default;
    // The altitude of the project's zero height (m).
    virtual double NadmorskaVyskaNuly() const = 0;
    // The project's selection in selection order (nullptr when none).
    virtual const tPrvky *Vyber() const = 0;
    virtual void Deselect(tOkno *okno) = 0;
    virtual void Select(tObjektHT *prvek, tOkno *okno, bool vybrat) = 0;
    // Drops an element from the selection before it is freed.
    virtual void OdeberZVyberu(tObjektHT *prvek) = 0;
    // Undo: opens a record with copies of the given elements, adds an element the operation
    // made, completes the record, or drops it.
    virtual void Backup(tOkno *okno, const std::vector<tObjektHT *> &prvky) = 0;
    virtual void BackupDoplnJeden(tObjektHT *prvek) = 0;
    virtual void BackupDoplnAuto() = 0;
    virtual void BackupCancel() = 0;
    virtual void SetZmeneno() = 0;
    virtual void EndOp() = 0;
    virtual void PrekresliVsechny() = 0;
    virtual void PrekresliVsechnyTereny() = 0;
    virtual void VyvolejPrekresleniVsech(tCastiObrazu cast) = 0;
    virtual void VyvolejPrekresleni(tOkno *okno, tCastiObrazu cast) = 0;
    virtual tNastaveniPropojeni &NastaveniPropojeni() = 0;
};

namespace SluzbyTerenu {
using tPoskytovatel = std::function<ISluzbyTerenu *(tProjekt *)>;
// Installs the function that gives a project's services; returns the previous one.
tPoskytovatel Registruj(tPoskytovatel poskytovatel);
// The services of a project, or nullptr (no project, nothing installed).
ISluzbyTerenu *Dej(tProjekt *projekt);
} // namespace SluzbyTerenu

// The dialogs of the terrain commands and the wait for the triangulation, as the terrain's
// model code calls them. The Qt implementation lives in terrain3d/ui.
class ITerenDialogy {
public:
    virtual ~ITerenDialogy() = default;
    // The triangulation settings; false for Cancel. On OK the settings hold the choice.
    virtual bool PropojeniTerenu(tNastaveniPropojeni &nastaveni, int pocetUsecek, int pocetBodu) = 0;
    // The height change of all or the selected points; false for Cancel.
    virtual bool ZmenaVysky(bool vyberPovolen, bool &vsechny, double &zmena) = 0;
    // Turning the whole terrain: angle in degrees and centre; the selection proposes the centre.
    virtual bool OtoceniTerenu(const tPrvky *vyber, double &uhelStupne, double &stredX, double &stredY) = 0;
    virtual bool PosunTerenu(double &dx, double &dy) = 0;
    // Runs on the main thread while the triangulation computes on its worker: starts the
    // worker with spustit() (once), returns once hotovo() is true; calls zrusit() when the
    // user asks to stop (Esc, "Storno").
    // pocet() is the number of edges handled so far, for the progress shown.
    virtual void CekejNaVypocet(const std::function<void()> &spustit, const std::function<bool()> &hotovo, const std::function<int()> &pocet,
                                const std::function<void()> &zrusit) = 0;
};

namespace TerenDialogy {
// The installed implementation (never null: without one every dialog answers Cancel and the
// wait simply waits).
ITerenDialogy &Aktualni();
ITerenDialogy *Nastav(ITerenDialogy *dialogy);
} // namespace TerenDialogy
