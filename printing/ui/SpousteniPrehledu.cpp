#include "printing/ui/SpousteniPrehledu.h"

#include <QCursor>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/ui/UNIOvladani.h"
#include "project/OknaPrehledu.h"

namespace {

// The opener under the hourglass while the window is made; the cursor comes back to the default
// one or to the one before as soon as the window waits for the user (its own event loop runs),
// and at the latest when the opener returns, also when the window fails.
bool OtevriPrehled(tOknoPrehledu okno, tProjekt *projekt, bool vychoziKurzor) {
    const OknaPrehledu::tOtevreni &otevreni = OknaPrehledu::Dej(okno);
    if (!otevreni || !projekt) return false;
    // Only this opener's own hourglass comes back down: one raised by the caller stays.
    auto predchozi = std::make_shared<UNI::tKurzor>(UNI::ZapniPresypaciHodiny());
    auto vraceno = std::make_shared<bool>(false);
    const auto vrat = [vraceno, vychoziKurzor, predchozi] {
        if (*vraceno) return;
        *vraceno = true;
        if (vychoziKurzor) UNI::VypniPresypaciHodiny();
        else UNI::ObnovKurzor(*predchozi);
    };
    // Runs in the first event loop that turns: the modal window's own, once it is shown.
    QTimer::singleShot(0, qApp, vrat);
    struct tKurzor {
        std::function<void()> vrat;
        ~tKurzor() { vrat(); }
    } kurzor{vrat};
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
