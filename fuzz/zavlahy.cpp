// Feeds arbitrary bytes to the element-list reader holding sprinklers, couplings and pipes:
// the first byte picks the read version among those the records are gated by. Whatever is
// read is connected, measured, drawn on a canvas that draws nothing, written back and read
// again.
#include <cstdint>

#include "canvas/NulovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/Zavlahy.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> kRegistrovano;

struct tVerzeZavlah {
    uint16_t verze;
    uint8_t podverze;
};
// Combined versions 4101, 4102, 4103, 4105, 4106, 4107, 4900, 6100, 6101, 6191 and the current one.
constexpr tVerzeZavlah kVerze[] = {{410, 1}, {410, 2}, {410, 3}, {410, 5}, {410, 6}, {410, 7},
                                   {490, 0}, {610, 0}, {610, 1}, {619, 1}, {627, 0}};

void VyzkousejZavlahu(tObjektHT &o) {
    tPlatno kde;
    kde.LimX1 = kde.LimY1 = -1e9;
    kde.LimX2 = kde.LimY2 = 1e9;
    kde.NastavUniCanvas(std::make_unique<tNulovyCanvas>(&kde));
    o.Changed(chPresunBodu, 0, 0);
    o.Sel = 1;
    o.Zobraz(&kde, o.GetX(), o.GetY(), 0);
    o.HowFar(0, 0);
    o.SpocitejDelku(false);
    for (int16_t c = 0; c < o.DejPocetCar(); ++c)
        for (int32_t b = 0; b < o.DejPocetBodu(c); ++b) (void)o.DejBodCary(c, b);
    if (auto *p = dynamic_cast<tZavlahaPostrikovac *>(&o)) p->ZkontrolujDataPodleLimitu();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const tVerzeZavlah v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    TReadOnlyMemoryStream s(data + 1, int64_t(size - 1));
    tPrvkyOptimalizovane l;
    try {
        try {
            l.Get(s);
        } catch (const ExHortana &) {
        }
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
        for (int i = 0; i < l.Count(); ++i)
            if (tObjektHT *o = l.GetItem(i)) VyzkousejZavlahu(*o);
        TMemoryStream zpet;
        l.Put(zpet);
        TMemoryStream znovu(zpet.Data());
        tPrvkyOptimalizovane m;
        m.Get(znovu);
        m.FreeObjectsAndClear();
    } catch (const ExHortana &) {
    }
    l.FreeObjectsAndClear();
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
