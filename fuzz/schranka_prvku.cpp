// Feeds arbitrary bytes to the paste of elements, as the clipboard hands them over from any
// program: the project must either take all of a sound element list with fresh, unique ids,
// or stay exactly as it was.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "fuzz/PrvkyFuzz.h"
#include "project/Projekt.h"
#include "tests/common/TicheOkno.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    tProjekt p;
    tTicheOkno okno(p);
    for (int i = 0; i < 3; ++i) {
        auto *b = new tKresleniUsecka(&p);
        b->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(b);
    }
    TReadOnlyMemoryStream s(data, int64_t(size));
    try {
        p.VlozPrvkyZeStreamu(&okno, s);
    } catch (const ExHortana &) {
        std::abort();  // a damaged stream is reported, never passed on
    }
    std::set<int32_t> ids;
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) ids.insert(p.VsechnyPrvky[i]->IdPrvku());
    if (ids.size() != size_t(p.VsechnyPrvky.Count())) std::abort();
    if (p.VsechnyPrvky.Count() == 3 && (p.Zmeneno() || p.UndoZaznamy.Count() != 0)) std::abort();
    p.Vyber.Clear();
    return 0;
}
