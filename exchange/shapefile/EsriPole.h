#pragma once
// An array of one shape (its points, part starts, heights): either the shape's own, or a view
// into the blocks in which the reader keeps the arrays of all shapes of one file. A file of a
// hundred thousand shapes then costs a handful of allocations instead of several per shape,
// which is most of what a first read in a fresh process spends. Reading never changes a view;
// any change (a shape being built for writing) first copies it into an own array. A copy of
// the array is always its own, so it never outlives the blocks it would look into.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

template <class T>
class tEsriPole {
    static_assert(std::is_trivially_copyable_v<T>, "the array copies its items as bytes");

public:
    using value_type = T;
    using size_type = size_t;
    using const_iterator = const T *;
    using iterator = const T *;  // items are changed through the array's own calls only
    using const_reference = const T &;
    using reference = const T &;

    tEsriPole() = default;
    tEsriPole(const tEsriPole &o) { Kopiruj(o.fData, o.fPocet); }
    tEsriPole(tEsriPole &&o) noexcept : fData(o.fData), fPocet(o.fPocet), fKapacita(o.fKapacita) {
        o.fData = nullptr;
        o.fPocet = o.fKapacita = 0;
    }
    tEsriPole &operator=(const tEsriPole &o) {
        if (this != &o) {
            tEsriPole k(o);
            Vymen(k);
        }
        return *this;
    }
    tEsriPole &operator=(tEsriPole &&o) noexcept {
        tEsriPole k(std::move(o));
        Vymen(k);
        return *this;
    }
    ~tEsriPole() { Uvolni(); }

    // Looks at n items kept elsewhere; they must outlive this array or its next change.
    void NastavPohled(const T *data, size_t n) {
        Uvolni();
        fData = const_cast<T *>(data);
        fPocet = n;
        fKapacita = 0;
    }
    bool JePohled() const { return fKapacita == 0 && fData != nullptr; }

    size_t size() const { return fPocet; }
    bool empty() const { return fPocet == 0; }
    const T *data() const { return fData; }
    const T *begin() const { return fData; }
    const T *end() const { return fData + fPocet; }
    const T &operator[](size_t i) const { return fData[i]; }
    const T &front() const { return fData[0]; }
    const T &back() const { return fData[fPocet - 1]; }

    void clear() {
        if (JePohled()) fData = nullptr;
        fPocet = 0;
    }
    void reserve(size_t n) { Vlastni(n); }
    void push_back(const T &v) {
        const T kopie = v;  // v may lie in the array itself
        Vlastni(fPocet + 1);
        fData[fPocet++] = kopie;
    }
    void resize(size_t n, const T &v = T()) {
        Vlastni(n);
        for (size_t i = fPocet; i < n; ++i) fData[i] = v;
        fPocet = n;
    }
    void assign(size_t n, const T &v) {
        const T kopie = v;
        fPocet = 0;
        resize(n, kopie);
    }
    // Inserts [first, last) of another container before pos.
    template <class It>
    void insert(const T *pos, It first, It last) {
        const size_t kde = size_t(pos - fData), n = size_t(std::distance(first, last));
        if (n == 0) return;
        Vlastni(fPocet + n);
        std::memmove(static_cast<void *>(fData + kde + n), fData + kde, (fPocet - kde) * sizeof(T));
        size_t i = kde;
        for (It it = first; it != last; ++it) fData[i++] = *it;
        fPocet += n;
    }

    friend bool operator==(const tEsriPole &a, const tEsriPole &b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const tEsriPole &a, const std::vector<T> &b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    void Kopiruj(const T *data, size_t n) {
        if (n == 0) return;
        fData = static_cast<T *>(std::malloc(n * sizeof(T)));
        if (!fData) throw std::bad_alloc();
        std::memcpy(static_cast<void *>(fData), data, n * sizeof(T));
        fPocet = fKapacita = n;
    }
    // Makes the items the array's own, with room for at least n of them.
    void Vlastni(size_t n) {
        if (!JePohled() && fKapacita >= n) return;
        const size_t kapacita = std::max({n, fPocet, fKapacita * 2, size_t(4)});
        T *nova = static_cast<T *>(std::malloc(kapacita * sizeof(T)));
        if (!nova) throw std::bad_alloc();
        if (fPocet) std::memcpy(static_cast<void *>(nova), fData, fPocet * sizeof(T));
        if (!JePohled()) std::free(fData);
        fData = nova;
        fKapacita = kapacita;
    }
    void Uvolni() {
        if (!JePohled()) std::free(fData);
        fData = nullptr;
        fPocet = fKapacita = 0;
    }
    void Vymen(tEsriPole &o) noexcept {
        std::swap(fData, o.fData);
        std::swap(fPocet, o.fPocet);
        std::swap(fKapacita, o.fKapacita);
    }

    T *fData = nullptr;
    size_t fPocet = 0;
    size_t fKapacita = 0;  // 0 with data: a view
};
