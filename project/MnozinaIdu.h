#pragma once
// A set of element ids for the lookups of one command over many elements. The ids of a list
// are positive numbers given one after another, so a set of many of them is a table of bits
// over their range, which answers many times faster than a hash set and takes an eighth of a
// byte an id in the range; ids outside the range it was made for, or spread far wider than
// their number, go to a hash set.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

class tMnozinaIdu {
public:
    tMnozinaIdu() = default;
    // Holds the ids given, with a table over their range where they lie close enough.
    template <typename Ids> explicit tMnozinaIdu(const Ids &ids) {
        if (std::size(ids) == 0) return;
        const auto [mn, mx] = std::minmax_element(std::begin(ids), std::end(ids));
        Rozsah(*mn, *mx, std::size(ids));
        for (int32_t id : ids) Pridej(id);
    }
    // Makes room for about n ids between od and po (the set must be empty): a table where
    // the range is not much wider than their number.
    void Rozsah(int64_t od, int64_t po, size_t n) {
        if (po < od) return;
        const uint64_t sirka = uint64_t(po - od) + 1;
        if (sirka > 32 * uint64_t(n) + 4096) return;
        fOd = od;
        fSirka = sirka;
        fBity.assign(size_t((sirka + 63) / 64), 0);
    }

    bool Obsahuje(int32_t id) const {
        if (const uint64_t i = Index(id); i < fSirka) return (fBity[i >> 6] >> (i & 63)) & 1;
        return !fJine.empty() && fJine.count(id) != 0;
    }
    size_t count(int32_t id) const { return Obsahuje(id) ? 1 : 0; }
    // Whether the id was not there yet.
    bool Pridej(int32_t id) {
        if (const uint64_t i = Index(id); i < fSirka) {
            uint64_t &slovo = fBity[i >> 6];
            const uint64_t bit = uint64_t(1) << (i & 63);
            if (slovo & bit) return false;
            slovo |= bit;
            ++fPocet;
            return true;
        }
        if (!fJine.insert(id).second) return false;
        ++fPocet;
        return true;
    }
    // Whether the id was there.
    bool Odeber(int32_t id) {
        if (const uint64_t i = Index(id); i < fSirka) {
            uint64_t &slovo = fBity[i >> 6];
            const uint64_t bit = uint64_t(1) << (i & 63);
            if (!(slovo & bit)) return false;
            slovo &= ~bit;
            --fPocet;
            return true;
        }
        if (!fJine.erase(id)) return false;
        --fPocet;
        return true;
    }
    size_t Pocet() const { return fPocet; }
    bool Prazdna() const { return fPocet == 0; }

private:
    // The id's bit in the table; fSirka or more when it has none there.
    uint64_t Index(int32_t id) const { return fSirka ? uint64_t(int64_t(id) - fOd) : UINT64_MAX; }

    int64_t fOd = 0;
    uint64_t fSirka = 0;
    std::vector<uint64_t> fBity;
    std::unordered_set<int32_t> fJine;
    size_t fPocet = 0;
};
