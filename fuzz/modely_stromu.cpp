// Feeds arbitrary bytes to the readers of the tree models: a definition file ("MO1"), a
// grown individual's record, a cached model file ("MC0") and a snapshot file ("MCC"). The
// first byte chooses the reader.
#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuSnimky.h"
#include "plantdb/ModelyStromuCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static int argc = 1;
    static char nazev[] = "fuzz_modely_stromu";
    static char *argv[] = {nazev, nullptr};
    static QCoreApplication app(argc, argv);
    if (size < 1) return 0;
    const QByteArray obsah(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        if (data[0] % 4 == 3) {
            // A snapshot file either gives a 256 x 256 picture that writes back the same, or none.
            tModelStromuSnimek s;
            if (s.NactiZBajtu(obsah)) {
                if (s.fObrazek.width() != 256 || s.fObrazek.height() != 256) __builtin_trap();
                tModelStromuSnimek zpet;
                if (!zpet.NactiZBajtu(s.BajtySouboru()) || zpet.fObrazek != s.fObrazek || zpet.fHash != s.fHash)
                    __builtin_trap();
            } else if (!s.fObrazek.isNull())
                __builtin_trap();
        } else if (data[0] % 4 == 2) {
            auto j = ModelyStromu::JedinecZBajtu(obsah, QStringLiteral("fuzz.dat"));
            if (ModelyStromu::JedinecZBajtu(ModelyStromu::BajtyVypoctenehoModelu(*j), QStringLiteral("fuzz.dat"))->Koren.size() !=
                j->Koren.size())
                __builtin_trap();
        } else if (data[0] % 4 == 0) {
            tModelStromuDefinice d;
            d.NactiZBajtu(obsah, QStringLiteral("fuzz.dat"));
            // Whatever was read stays within the ranges, so a tree can be grown from it.
            if (d.AtraktoryPocet() < 1 || d.AtraktoryPocet() > 100000) __builtin_trap();
            d.SetAtraktoryPocet(std::min(d.AtraktoryPocet(), 50));
            tModelStromuJedinec j;
            tModelStromuPripravaJedince g;
            tTvar tvar{2, {60, 100}, {10, 70}};
            int kroku = 0;
            g.PripravCelyModel(d, j, [&] { return ++kroku > 30; }, nullptr, 1, 5, 4, tvar);
        } else {
            TMemoryStream m(obsah);
            tModelStromuJedinec j;
            j.Get(m);
            j.NastavVelikost(60, 2, 0.3f);
            TMemoryStream zpet;
            j.Put(zpet);
        }
    } catch (const ExHortana &) {
        // refused with the program's message: what a damaged file must give
    }
    return 0;
}
