// Feeds arbitrary bytes to the readers of fences, palisades, low walls, fences on a wall base,
// plant arches, the walled structures (buildings with their windows and doors, gazebos,
// pergolas, other buildings, pools, fountains and sandpits), the garden features (bins, lamps,
// benches, the playground, parasols, dryers, flags, rocks, stairs, footbridges and 3D pictures)
// and the makers' catalogue items: the first byte picks the read version, the second whether an
// element list of these kinds is read or one of them in the old project format. Whatever is read
// is measured, laid out, boxed, walked and written back.
#include <cstdint>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/SchodyMustek.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/structures/Zidky.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

// The catalogue items come with the DXF underlays.
const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::PodkladyDxf> kRegistrovano;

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
                             {334, 1}, {334, 0}, {329, 0}, {328, 0}, {279, 0}, {278, 0},
                             // the garden features
                             {363, 3}, {363, 2}, {364, 1}, {364, 0}, {608, 3}, {608, 2}, {608, 1},
                             {400, 1}, {400, 0}, {487, 2}, {487, 1}, {336, 3}, {336, 2}, {336, 1}, {402, 1},
                             {402, 0}, {356, 2}, {356, 1}, {507, 3}, {507, 2}, {352, 2}, {352, 1}, {410, 1},
                             {410, 0}};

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
    // The layouts a redraw computes from stored values, which no dialog has checked.
    if (auto *s = dynamic_cast<tSchody *>(o)) s->Rozvrhni(s->X, s->Y, 0, s->NadZemiZacatek, s->NadZemiKonec);
    if (auto *m = dynamic_cast<tMustek *>(o)) m->Prkna(m->X, m->Y, 0);
    if (auto *k = dynamic_cast<tKamen *>(o)) k->PripravVysky(64, true);
    if (auto *b = dynamic_cast<tVlozenyObrazek3D *>(o)) b->NactiObrazek();
    // Stored widths decide the box a plan window culls by.
    o->PripravBBox2D();
    if (auto *d = dynamic_cast<tVlozenyPrvekDxf *>(o)) {
        QStringList pouzite;
        d->DejPouziteVlozeneDxf(pouzite);
        tWhoAmi w;
        d->WhoAmI(&w, nullptr);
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
        const int druh = data[1] % 18;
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
            case 11: o = std::make_unique<tJinaStavba>(nullptr); break;
            case 12: o = std::make_unique<tKos>(nullptr); break;
            case 13: o = std::make_unique<tLampa>(nullptr); break;
            case 14: o = std::make_unique<tLavicka>(nullptr); break;
            case 15: o = std::make_unique<tKolotoc>(nullptr); break;
            case 16: o = std::make_unique<tHoupacka>(nullptr); break;
            default: o = std::make_unique<tProlezacka>(nullptr); break;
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
