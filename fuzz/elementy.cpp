// Feeds arbitrary bytes to the element-list reader, as a project file, the clipboard or an
// undo record hands them over: the first byte picks the read version from a few of the
// versions the records are gated by, the rest is the stream. The drawn elements and the slope
// hatching stand under their kind codes; whatever is read is written back and read again.
// Pictures holding metafile bytes go through the repair pass's conversion first.
// Lists of a layout's items (the plant legend) are read the same way by the layout target,
// which links the reports library. Terrain section lines and the sections placed in layouts
// stand under their kind codes as well.
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "canvas/obrazky/MetafileUtil.h"
#include "core/Verze.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "fuzz/PrvkyFuzz.h"
#include "fuzz/SeznamPrvkuFuzz.h"
#include "project/KodyPrvku.h"
#include "terrain3d/PrurezTerenem.h"

namespace {

const bool kPrurezyRegistrovany = [] {
    KodyPrvku::RegistrujKonstruktor(kpPrurezTerenem, [](tProjekt *p) { return new tPrurezTerenem(p); });
    KodyPrvku::RegistrujKonstruktor(kpPrurezTerenemVTisku, [](tProjekt *p) { return new tPrurezTerenemVTisku(p); });
    return true;
}();

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
constexpr tVerze kVerze[] = {{627, 0}, {609, 0}, {600, 3}, {508, 9}, {361, 1}, {268, 0}, {622, 1}, {507, 6}};

// The repair pass over the pictures, as opening a project runs it. Only metafiles that ask for
// a small raster are converted, so that a run stays short; the conversion itself is the same.
void OpravObrazkyFuzz(tPrvky &l) {
    constexpr int64_t kNejvicPixelu = 512 * 512;
    for (int i = 0; i < l.Count(); ++i) {
        auto *o = dynamic_cast<tObrazekVProjektu *>(l.GetItem(i));
        if (!o || o->VlozenyObrazek.TypVlozenehoObrazku() != tvoMetafile) continue;
        const tVlozenyObrazek &v = o->VlozenyObrazek;
        MetafileUtil::tHlavickaEmf h;
        if (v.MaData() && MetafileUtil::PrectiHlavicku(v.Data(), h)) {
            int w = 0, vy = 0;
            if (v.ZadanaPuvodniSirka() > 0 && v.ZadanaPuvodniVyska() > 0)
                MetafileUtil::VelikostMetafilePxZMm(h, 300, 8000, v.ZadanaPuvodniSirka() / 100.0,
                                                   v.ZadanaPuvodniVyska() / 100.0, w, vy);
            else
                MetafileUtil::VelikostMetafilePx(h, 300, 8000, w, vy);
            if (int64_t(w) * vy > kNejvicPixelu) continue;
        }
        bool opraveno = false, odstranit = false;
        o->Oprav(opraveno, odstranit);
        // A converted picture holds raster data; anything else kept its bytes.
        if (opraveno && o->VlozenyObrazek.TypVlozenehoObrazku() != tvoRastr) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || !kPrurezyRegistrovany) return 0;
    const tVerze v = kVerze[data[0] % std::size(kVerze)];
    SetReadVersion(v.verze, v.podverze);
    CtiSeznamPrvkuFuzz(data + 1, size - 1, OpravObrazkyFuzz);
    return 0;
}
