/*
 * Holds the databank, the notes and their folder as one shared state; opening replaces all three,
 * and the accessors lend pointers that closing invalidates.
 */
#include "plantdb/DrevinyGlobalne.h"

#include <memory>

#include "plantdb/Dreviny.h"
#include "plantdb/VlastniUdaje.h"

namespace DrevinyGlobalne {

namespace {
std::unique_ptr<tDreviny> gDatabanka;
std::unique_ptr<tVlastniUdajeORostlinach> gPoznamky;
QString gSlozkaDat;
} // namespace

// Closing comes first because changed notes must be written to the old folder before gSlozkaDat is
// replaced. File names are appended directly, without adding a separator.
void Otevri(const QString &slozkaDat, const QString &slozkaProgramu) {
    Zavri();
    gDatabanka = std::make_unique<tDreviny>(slozkaDat, slozkaProgramu);
    gSlozkaDat = slozkaDat;
    gPoznamky = std::make_unique<tVlastniUdajeORostlinach>();
    gPoznamky->Nacti(slozkaDat + tVlastniUdajeORostlinach::NazevSouboru());
}

void Zavri() {
    // The notes first: the databank's closing cannot lose them.
    if (gPoznamky) {
        std::unique_ptr<tVlastniUdajeORostlinach> p = std::move(gPoznamky);
        if (p->Zmeneno()) p->Zapis(gSlozkaDat + tVlastniUdajeORostlinach::NazevSouboru());
    }
    gDatabanka.reset();
}

tDreviny *Databanka() { return gDatabanka.get(); }
tVlastniUdajeORostlinach *Poznamky() { return gPoznamky.get(); }

} // namespace DrevinyGlobalne
