#include "printing/ui/SpousteniPrehledu.h"

#include <QCursor>
#include <QGuiApplication>

#include "core/ui/UNIOvladani.h"
#include "project/OknaPrehledu.h"

namespace {

// The opener under the hourglass; the cursor comes back to the default one or to the one
// before, also when the window fails.
bool OtevriPrehled(tOknoPrehledu okno, tProjekt *projekt, bool vychoziKurzor) {
    const OknaPrehledu::tOtevreni &otevreni = OknaPrehledu::Dej(okno);
    if (!otevreni || !projekt) return false;
    UNI::ZapniPresypaciHodiny();
    struct tKurzor {
        bool vychozi;
        ~tKurzor() {
            if (vychozi) UNI::VypniPresypaciHodiny();
            else if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        }
    } kurzor{vychoziKurzor};
    otevreni(projekt);
    return true;
}

}  // namespace

namespace SpousteniPrehledu {
bool InventarizaceZobraz(tProjekt *projekt) { return OtevriPrehled(tOknoPrehledu::Inventarizace, projekt, true); }
bool ZobrazPrehledKveteni(tProjekt *projekt) { return OtevriPrehled(tOknoPrehledu::PrehledKveteni, projekt, false); }
bool ZobrazSeznamVsechPrvku(tProjekt *projekt) {
    return OtevriPrehled(tOknoPrehledu::SeznamVsechPrvku, projekt, false);
}
bool SeznamZavlah(tProjekt *projekt) { return OtevriPrehled(tOknoPrehledu::SeznamZavlah, projekt, false); }
}  // namespace SpousteniPrehledu
