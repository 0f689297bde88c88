// Feeds arbitrary bytes to the element-list reader, as a project file, the clipboard or an
// undo record hands them over: the first byte picks the read version from a few of the
// versions the records are gated by, the rest is the stream. The drawn elements and the slope
// hatching stand under their kind codes; whatever is read is written back and read again.
// Lists of a layout's items (the plant legend) are read the same way by the layout target,
// which links the reports library.
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "fuzz/PrvkyFuzz.h"
#include "fuzz/SeznamPrvkuFuzz.h"

namespace {

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
constexpr tVerze kVerze[] = {{627, 0}, {609, 0}, {600, 3}, {508, 9}, {361, 1}, {268, 0}, {622, 1}, {507, 6}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const tVerze v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    CtiSeznamPrvkuFuzz(data + 1, size - 1);
    return 0;
}
