// Feeds arbitrary bytes to the readers of fences, palisades, low walls, fences on a wall base,
// plant arches and the walled structures (buildings with their windows and doors, gazebos,
// pergolas, other buildings, pools, fountains and sandpits): the first byte picks the read
// version, the second whether an element list of these kinds is read or one of them in the old
// project format. Whatever is read is measured, walked and written back.
#include <cstdint>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/landscape/Oploceni.h"
#include "elements/landscape/Stavby.h"
#include "elements/landscape/Zidky.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> kRegistrovano;

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
// Each side of every gate of these records.
constexpr tVerze kVerze[] = {{627, 0}, {610, 3}, {610, 2}, {485, 1}, {485, 0}, {469, 7}, {469, 6},
                             {411, 1}, {411, 0}, {401, 1}, {401, 0}, {366, 3}, {366, 2}, {363, 5},
                             {363, 4},
                             // the walled structures and their objects on walls
                             {623, 3}, {623, 2}, {623, 1}, {525, 2}, {525, 1}, {490, 0}, {489, 9}, {469, 5},
                             {469, 4}, {467, 2}, {467, 1}, {466, 2}, {466, 1}, {453, 1}, {453, 0},
                             {411, 0}, {410, 9}, {403, 2}, {403, 1}, {401, 4}, {363, 4}, {363, 3}, {353, 1},
                             {353, 0}, {352, 3}, {352, 2}, {351, 1}, {351, 0}, {339, 2}, {339, 1},
                             {334, 1}, {334, 0}, {329, 0}, {328, 0}, {279, 0}, {278, 0}};

void Projdi(tObjektHT *o) {
    o->Changed(chVlastnosti, 0, 0);
    o->SpocitejDelku(false);
    o->SpocitejPlochu();
    o->HowFar(1, 1);
    for (int16_t c = 0; c < o->DejPocetCar(); ++c)
        for (int32_t b = 0; b < o->DejPocetBodu(c); ++b) o->DejAbsBodCary(c, b);
    if (auto *p = dynamic_cast<tPodezdenyPlot *>(o)) {
        int n = 0;
        p->ZobrazUseky(nullptr, p->X, p->Y, 0, [&n](const tUsekPodezdivky &) { ++n; },
                       [&n](const tSloupekPodezdivky &) { ++n; });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2) return 0;
    const tVerze v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    TReadOnlyMemoryStream s(data + 2, int64_t(size - 2));
    TMemoryStream zpet;
    try {
        const int druh = data[1] % 12;
        if (data[1] < 128) {
            tPrvkyOptimalizovane l;
            try {
                l.Get(s);
            } catch (const ExHortana &) {
            }
            for (int i = 0; i < l.Count(); ++i) Projdi(l[i]);
            l.Put(zpet);
            l.FreeObjectsAndClear();
        } else {
            std::unique_ptr<tObjektHT> o;
            switch (druh) {
            case 0: o = std::make_unique<tPlot>(nullptr); break;
            case 1: o = std::make_unique<tPalisada>(nullptr); break;
            case 2: o = std::make_unique<tZidka>(nullptr); break;
            case 3: o = std::make_unique<tPodezdenyPlot>(nullptr); break;
            case 4: o = std::make_unique<tObloukProRostliny>(nullptr); break;
            case 5: o = std::make_unique<tStavba>(nullptr); break;
            case 6: o = std::make_unique<tAltan>(nullptr); break;
            case 7: o = std::make_unique<tPergola>(nullptr); break;
            case 8: o = std::make_unique<tBazen>(nullptr); break;
            case 9: o = std::make_unique<tKasna>(nullptr); break;
            case 10: o = std::make_unique<tPiskoviste>(nullptr); break;
            default: o = std::make_unique<tJinaStavba>(nullptr); break;
            }
            tImportInfo info;
            info.OpeningVer = uint16_t(100 + data[0] * 2);
            info.ZoomF = 1 + data[0] % 100;
            info.mul = info.ZoomF / 100.0;
            try {
                o->ImportZeStareVerze_Get(s, info);
                o->ImportZeStareVerze_Get2(s, info);
                o->ImportZeStareVerze_Loading();
            } catch (const ExHortana &) {
            }
            Projdi(o.get());
            o->Put(zpet);
        }
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
