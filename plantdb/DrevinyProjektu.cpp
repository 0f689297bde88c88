/*
 * Answers the project's questions about a plant index in two steps: Zaznam finds the record, then
 * DrevinyDat reads the names or the group order from it. Both index lookups go through Zaznam, so
 * they share one rule for which databank and which of the project's plants count. An index without
 * a record gives false and leaves the caller's output values alone.
 */
#include "plantdb/DrevinyProjektu.h"

#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "project/Projekt.h"

const tDrevina *tDrevinyProjektu::Zaznam(const tProjekt *projekt, int rostlina) const {
    const tDreviny *d = fDreviny ? fDreviny : DrevinyGlobalne::Databanka();
    if (!d) return nullptr;
    // The project's own plants, when its list can answer for them.
    const tRostlinyProjektu *vlastni =
        projekt ? dynamic_cast<const tRostlinyProjektu *>(projekt->DrevinyMale.get()) : nullptr;
    return d->RStrom_P(rostlina, vlastni);
}

bool tDrevinyProjektu::DejUdajeRostliny(const tProjekt *projekt, int rostlina, QString &latinskyNazev,
                                        int &poradiSkupiny) const {
    const tDrevina *r = Zaznam(projekt, rostlina);
    if (!r) return false;
    latinskyNazev = DrevinyDat::DejLatinskyNazev(*r);
    poradiSkupiny = DrevinyDat::DejPoradiSkupiny(*r);
    return true;
}

QString tDrevinyProjektu::PripravNazevKRazeni(const QString &nazev) const {
    return DrevinyDat::PripravNazevKRazeni(nazev);
}

bool tDrevinyProjektu::DejNarodniNazev(const tProjekt *projekt, int rostlina, QString &nazev) const {
    const tDrevina *r = Zaznam(projekt, rostlina);
    if (!r) return false;
    const QString n = DrevinyDat::DejNarodniNazev(*r);
    // A blank national name counts as no answer, so nazev keeps what the caller put there.
    if (n.trimmed().isEmpty()) return false;
    nazev = n;
    return true;
}
