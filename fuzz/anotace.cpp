// Feeds arbitrary bytes to the readers of free texts, north arrows, scale bars and
// dimensions: the first byte picks the read version among those the records are gated by,
// the second what is read (an element list holding these kinds, or one of them in the old
// project format); whatever is read is drawn on a canvas that draws nothing, asked for its text,
// written back and read again.
#include <cstdint>
#include <memory>

#include "canvas/NulovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> kRegistrovano;

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
// Combined versions 259, 260, 3611, 3612, 4900, 5071, 5232, 5234, 5235, 6014, 6075, 6076,
// 6084, 6085, 6147, 6195 and the current one.
constexpr tVerze kVerze[] = {{259, 0}, {260, 0}, {361, 1}, {361, 2}, {490, 0}, {507, 1}, {523, 2}, {523, 4}, {523, 5},
                             {601, 4}, {607, 5}, {607, 6}, {608, 4}, {608, 5}, {614, 7}, {619, 5}, {627, 0}};

void Vyzkousej(tObjektHT &o) {
    tPlatno kde;
    kde.LimX1 = kde.LimY1 = -1e9;
    kde.LimX2 = kde.LimY2 = 1e9;
    kde.NastavUniCanvas(std::make_unique<tNulovyCanvas>(&kde));
    o.Zobraz(&kde, o.GetX(), o.GetY(), 0);
    o.HowFar(0, 0);
    o.PripravObalku();
    if (auto *k = dynamic_cast<tKotaVykresu *>(&o)) (void)k->DejTextKoty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2) return 0;
    const tVerze v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    TReadOnlyMemoryStream s(data + 2, int64_t(size - 2));
    TMemoryStream zpet;
    try {
        if (data[1] % 4 == 0) {
            tPrvkyOptimalizovane l;
            try {
                l.Get(s);
            } catch (const ExHortana &) {
            }
            for (int i = 0; i < l.Count(); ++i)
                if (tObjektHT *o = l.GetItem(i)) Vyzkousej(*o);
            SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
            l.Put(zpet);
            l.FreeObjectsAndClear();
            TMemoryStream znovu(zpet.Data());
            tPrvkyOptimalizovane m;
            m.Get(znovu);
            m.FreeObjectsAndClear();
        } else {
            std::unique_ptr<tObjektHT> o;
            switch (data[1] % 4) {
            case 1: o = std::make_unique<tVolnyText>(nullptr); break;
            case 2: o = std::make_unique<tSeverka>(nullptr); break;
            default: o = std::make_unique<tMeritko>(nullptr); break;
            }
            tImportInfo info;
            info.OpeningVer = uint16_t(100 + data[0] * 2);
            info.ZoomF = 1 + data[0] % 100;
            info.mul = info.ZoomF / 100.0;
            try {
                o->ImportZeStareVerze_Get(s, info);
                o->ImportZeStareVerze_Get2(s, info);
            } catch (const ExHortana &) {
            }
            Vyzkousej(*o);
            o->Put(zpet);
        }
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
