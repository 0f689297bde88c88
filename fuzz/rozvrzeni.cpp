// Feeds arbitrary bytes to the print layout records, as a project file, the clipboard or an
// undo record hands them over: the first byte picks the read version from the versions the
// records are gated by (low six bits) and what is read (high two bits: a layout with its list
// of items, a plan area, a plant legend, a bare element list of layout items), the rest is the
// stream. Whatever is read is written back and read again. The seeds hold legends at every
// version gate of their record, alone and in an element list, a layout holding one, and
// element lists of camera views and 3D views of a layout (one naming a missing view) at
// the gates of their records (627.2: a perspective view with its window's side ratio).
#include <cstdint>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "fuzz/SeznamPrvkuFuzz.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/Prvky.h"
#include "tests/common/Registrovano.h"

namespace {

// The kinds the input may hold, registered as the program registers them.
const tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::Sestavy> kRegistrovano;

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
constexpr tVerze kVerze[] = {{627, 0}, {617, 2}, {610, 0}, {608, 9}, {522, 1}, {507, 8}, {507, 9},
                             {461, 1}, {460, 1}, {350, 2}, {270, 0}, {256, 0}, {600, 0},
                             {600, 1}, {607, 3}, {607, 4}, {459, 0}, {459, 1}, {470, 3}, {470, 4},
                             {627, 1}, {627, 2}};

template <typename T> void CtiAZapis(const uint8_t *data, size_t size) {
    TReadOnlyMemoryStream s(data, int64_t(size));
    auto p = std::make_unique<T>(nullptr);
    try {
        p->Get(s);
    } catch (const ExHortana &) {
        return;
    }
    TMemoryStream zpet;
    p->Put(zpet);
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    zpet.Seek(0, tSeekOrigin::soBeginning);
    auto q = std::make_unique<T>(nullptr);
    q->Get(zpet);  // what we wrote must read back
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const tVerze v = kVerze[(data[0] & 0x3F) % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    switch (data[0] >> 6) {
    case 0: CtiAZapis<tRozvrzeniTisku>(data + 1, size - 1); break;
    case 1: CtiAZapis<tOblastTiskuVTisku>(data + 1, size - 1); break;
    case 2: CtiAZapis<tVlozenaLegenda>(data + 1, size - 1); break;
    default: CtiSeznamPrvkuFuzz(data + 1, size - 1); break;
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
