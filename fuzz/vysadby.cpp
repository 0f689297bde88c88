// Feeds arbitrary bytes to the readers of planted elements and utility networks and to the
// project's plant table section: the first byte picks the read version, the second what is
// read (an element list of these kinds, the plant table, or a tree, row or group in the old
// project format); whatever is read is written back.
#include <cstdint>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/Rostlina.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

// The kinds the input may hold, registered as the program registers them.
const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> kRegistrovano;

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
constexpr tVerze kVerze[] = {{627, 0}, {619, 0}, {617, 6}, {614, 4}, {480, 3}, {480, 2},
                             {469, 3}, {469, 4}, {457, 2}, {339, 3}, {236, 0}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2) return 0;
    const tVerze v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    TReadOnlyMemoryStream s(data + 2, int64_t(size - 2));
    TMemoryStream zpet;
    try {
        switch (data[1] % 7) {
        case 0: {
            tPrvkyOptimalizovane l;
            try {
                l.Get(s);
            } catch (const ExHortana &) {
            }
            l.Put(zpet);
            l.FreeObjectsAndClear();
            break;
        }
        case 1: {
            tDrevinyMale male;
            tPrevodDrevin p(nullptr, &male);
            p.Get(s, &male);
            p.NajdiNoveIndexy();
            for (int i = 0; i < p.Count(); ++i) p.DejNoveCislo(p.Polozka(i).StaryIndex);
            p.Put(zpet);
            break;
        }
        case 2: {
            tRostlinaObj r;
            r.Get(s);
            r.Put(zpet);
            break;
        }
        case 4:
        case 5:
        case 6: {
            // The old format's version and zoom come from the file's header; take them from
            // the data so that every gate is reached.
            std::unique_ptr<tObjektHT> o;
            if (data[1] % 7 == 4) o = std::make_unique<tRostlina>(nullptr);
            else if (data[1] % 7 == 5) o = std::make_unique<tRadovaVysadba>(nullptr);
            else o = std::make_unique<tSkupina>(nullptr);
            tImportInfo info;
            info.OpeningVer = uint16_t(100 + data[0] * 2);
            info.ZoomF = 1 + data[0] % 100;
            info.mul = info.ZoomF / 100.0;
            try {
                o->ImportZeStareVerze_Get(s, info);
                o->ImportZeStareVerze_Get2(s, info);
            } catch (const ExHortana &) {
            }
            o->Changed(chVlastnosti, 0, 0);
            o->Put(zpet);
            break;
        }
        default: {
            tCislovaniRostlin c;
            c.Get(s);
            c.Put(zpet);
            break;
        }
        }
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
