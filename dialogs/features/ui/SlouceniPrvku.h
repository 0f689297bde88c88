#pragma once
// Merging the edited elements of one kind for a property dialog: a field is common exactly
// when the first element's value (A) equals the value kept as B, which is the first value
// found to differ from A, or A's own when none differs.
#include <type_traits>
#include <utility>

#include "canvas/textury/Material.h"
#include "project/Prvky.h"
#include "project/SrafovaniVPudorysu.h"

template <class T, class F> auto SlouceneHodnoty(tVyber *v, F pole) {
    using H = std::decay_t<decltype(pole(std::declval<const T &>()))>;
    H a = pole(*static_cast<const T *>(v->GetItem(0)));
    H b = a;
    for (int i = 1; i < v->Count(); ++i) {
        H h = pole(*static_cast<const T *>(v->GetItem(i)));
        if (!(h == a)) {
            b = std::move(h);
            break;
        }
    }
    return std::pair<H, H>(std::move(a), std::move(b));
}

// The working material: the first element's, set to "not set" when any other differs.
template <class T> void SloucenyMaterial(tVyber *v, tMaterial &m) {
    m.Assign(static_cast<const T *>(v->GetItem(0))->Material.get());
    for (int i = 1; i < v->Count(); ++i) m.Kombinuj(static_cast<const T *>(v->GetItem(i))->Material.get());
}

// A's and B's hatching: B takes every field in which some further element differs from A.
template <class T> void SloucenaSrafovani(tVyber *v, tSrafovaniVPudoryseObj &a, tSrafovaniVPudoryseObj &b) {
    a.Assign(&static_cast<const T *>(v->GetItem(0))->Srafovani);
    b.Assign(&a);
    for (int i = 1; i < v->Count(); ++i) b.Kombinuj(a, static_cast<const T *>(v->GetItem(i))->Srafovani);
}
