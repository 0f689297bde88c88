#pragma once
// One element list read from arbitrary bytes, as a project file, the clipboard or an undo
// record hands it over, with whatever kinds the target registered: whatever is read is whole,
// so it writes and reads back in the current form. The element-list target runs it over the
// element base alone; a target that links the libraries of further kinds (the layout target
// with its legend) runs the same reading over lists holding those.
#include <cstdint>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/Prvky.h"

// poCteni, when given, runs over what was read before it is copied (a repair pass).
inline void CtiSeznamPrvkuFuzz(const uint8_t *data, size_t size, void (*poCteni)(tPrvky &) = nullptr) {
    TReadOnlyMemoryStream s(data, int64_t(size));
    auto l = std::make_unique<tPrvkyOptimalizovane>();
    try {
        l->Get(s);
    } catch (const ExHortana &) {
    }
    if (poCteni) {
        try {
            poCteni(*l);
        } catch (const ExHortana &) {
        }
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    tPrvky kopie;
    kopie.Assign(l.get());
    kopie.FreeObjectsAndClear();
    l->FreeObjectsAndClear();
}
