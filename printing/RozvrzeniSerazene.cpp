/*
 * Gathers layouts as borrowed pointers, sorts them and makes the order permanent. NaplnZ comes
 * first, then one of the sorts, then PoznamenejPoradi, which stores whatever order the list has at
 * that moment. Deleting a layout leaves its pointer here dangling until the next NaplnZ.
 */
#include "printing/RozvrzeniSerazene.h"

#include <algorithm>

#include "printing/RozvrzeniTisku.h"
#include "project/Prvky.h"

namespace RozvrzeniTisku {
// Digits count as characters, so "Plan 10" comes before "plan 2"; accented letters are not folded.
int PorovnejNazvy(const QString &a, const QString &b) {
    const int n = int(std::min(a.size(), b.size()));
    for (int i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    // One name begins the other: the shorter goes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace RozvrzeniTisku

void tRozvrzeniTiskuSeznamSerazeny::NaplnZ(const tPrvky &rozvrzeni) {
    clear();
    for (int i = 0; i < rozvrzeni.Count(); ++i)
        if (auto *r = dynamic_cast<tRozvrzeniTisku *>(rozvrzeni.GetItem(i))) push_back(r);
}

void tRozvrzeniTiskuSeznamSerazeny::Serad(bool aOpacneRazeni) {
    std::stable_sort(begin(), end(), [aOpacneRazeni](const tRozvrzeniTisku *a, const tRozvrzeniTisku *b) {
        // Layouts equal in both number and name keep their list order, in either direction.
        if (a->Poradi != b->Poradi) return aOpacneRazeni ? a->Poradi > b->Poradi : a->Poradi < b->Poradi;
        const int c = RozvrzeniTisku::PorovnejNazvy(a->Nazev, b->Nazev);
        return aOpacneRazeni ? c > 0 : c < 0;
    });
}

void tRozvrzeniTiskuSeznamSerazeny::SeradAbecedne(bool aSestupne) {
    std::stable_sort(begin(), end(), [aSestupne](const tRozvrzeniTisku *a, const tRozvrzeniTisku *b) {
        const int c = RozvrzeniTisku::PorovnejNazvy(a->Nazev, b->Nazev);
        return aSestupne ? c > 0 : c < 0;
    });
}

int32_t tRozvrzeniTiskuSeznamSerazeny::NejvyssiPoradi() const {
    int32_t n = 0;
    for (const tRozvrzeniTisku *r : *this) n = std::max(n, r->Poradi);
    return n;
}

void tRozvrzeniTiskuSeznamSerazeny::PoznamenejPoradi() {
    for (size_t i = 0; i < size(); ++i) (*this)[i]->Poradi = int32_t(i);
}
