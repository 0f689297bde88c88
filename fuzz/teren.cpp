// Feeds arbitrary bytes to the terrain record reader, as a project file or an undo record
// hands them over: the first byte picks the read version from the versions the terrain's
// records are gated by, the rest is the stream. Whatever is read is repaired, counted,
// sorted, queried, written back and read again, as the project does after loading.
#include <cstdint>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "tests/common/Registrovano.h"

namespace {

// The kinds the input may hold, registered as the program registers them.
const tRegistrovano<tKrokRegistrace::Teren> kRegistrovano;

constexpr int32_t kVerze[] = {6270, 6143, 6141, 6011, 5091, 5090, 4631, 4622, 4503, 3503,
                              3501, 328,  268,  264,  259,  241,  240};

void NastavVerzi(int32_t v) {
    if (v <= 330)
        SetReadVersion(uint16_t(v), 0);
    else
        SetReadVersion(uint16_t(v / 10), uint8_t(v % 10));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    NastavVerzi(kVerze[data[0] % std::size(kVerze)]);
    TReadOnlyMemoryStream s(data + 1, int64_t(size - 1));
    tProjekt projekt;
    auto t = std::make_unique<tTeren>(&projekt);
    bool precteno = true;
    try {
        t->Get(s);
    } catch (const ExHortana &) {
        precteno = false;
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    if (!precteno) return 0;
    bool opraveno = false, odstranit = false;
    t->Oprav(opraveno, odstranit);
    t->Inicializace(&projekt);
    // The edges' stored neighbour bytes are state read from the file: the count only links.
    t->SpocitejSousedy(false);
    t->SeradTrojuhelniky();
    bool chyba = false;
    int32_t troj = -1;
    for (double x : {0.0, 0.5, 1.0, 10.0})
        for (double y : {0.0, 0.5, 1.0, 10.0}) {
            t->ZjistiVysku(&troj, true, chyba, x, y);
            t->ZjistiSklon(&troj, false, chyba, x, y);
        }
    TMemoryStream zapis;
    t->Put(zapis);
    zapis.SetPosition(0);
    tTeren kopie(&projekt);
    kopie.Get(zapis);
    return 0;
}
