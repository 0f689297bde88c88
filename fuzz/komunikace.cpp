// Feeds arbitrary bytes to the readers of paths, streams, junctions, paved areas, ponds,
// flower beds, trellises and plot boundaries: the first byte picks the read version, the
// rest is an element list. Whatever is read is measured, its links and derived lines are
// rebuilt, it is drawn on a canvas that draws nothing, and it is written back.
#include <cstdint>
#include <memory>

#include "canvas/NulovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

// The kinds the input may hold, registered as the program registers them.
const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> kRegistrovano;

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
constexpr tVerze kVerze[] = {{627, 0}, {625, 2}, {617, 3}, {523, 8}, {509, 9}, {481, 1}, {457, 2},
                             {410, 5}, {401, 2}, {366, 1}, {339, 2}, {335, 3}, {330, 1}, {236, 0}};

tPlatno &Kontext() {
    static tPlatno k;
    static const bool pripraveno = [] {
        k.fKX = 20;
        k.fKY = -20;
        k.LimX1 = k.LimY1 = -1e4;
        k.LimX2 = k.LimY2 = 1e4;
        k.BezierNLQ0 = k.BezierNLQ1 = 1e-4;
        k.NastavUniCanvas(std::make_unique<tNulovyCanvas>(&k));
        return true;
    }();
    (void)pripraveno;
    return k;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const tVerze v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    TReadOnlyMemoryStream s(data + 1, int64_t(size - 1));
    tPrvkyOptimalizovane l;
    try {
        l.Get(s);
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    try {
        for (int i = 0; i < l.Count(); ++i) {
            tObjektHT *p = l[i];
            if (!p) continue;
            p->SpocitejPlochu();
            p->SpocitejDelku(false);
            tWhoAmi w;
            p->WhoAmI(&w, nullptr);
            if (auto *a = dynamic_cast<tPlocha0 *>(p)) a->PROPOCTI();
            if (auto *k = dynamic_cast<tKrizovatka *>(p)) k->Propocti();
            p->Changed(chPresunBodu, 0, 0);
            p->Sel = uint8_t(i % 2);
            p->Zobraz(&Kontext(), p->GetX(), p->GetY(), 0);
        }
        TMemoryStream zpet;
        l.Put(zpet);
    } catch (const ExHortana &) {
    }
    l.FreeObjectsAndClear();
    return 0;
}
