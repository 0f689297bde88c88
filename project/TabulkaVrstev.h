#pragma once
// The layer numbers of a project's elements, kept side by side in one array instead of inside
// each element. Work that touches every element's layer and nothing else (renumbering after a
// layer is deleted) then runs over one contiguous array, not over a hundred thousand objects
// scattered in memory. Each element holds its slot; `tVrstvaPrvku` reads and writes through it
// so that code using an element's layer number reads like a plain int16_t field.
//
// A table belongs to its project, but elements may outlive the project (a copy kept by whoever
// took it): the owner gives the table up when it goes, and the last slot handed back frees it.
// Tables are used on the thread that owns the project only.
#include <cstddef>
#include <cstdint>
#include <vector>

class tTabulkaVrstev {
public:
    // A new table, owned by the caller until it calls Opust.
    static tTabulkaVrstev *Nova() { return new tTabulkaVrstev(); }
    // The owner is done with the table; it goes with its last slot (at once when none is taken).
    void Opust() {
        fMaVlastnika = false;
        if (fZivych == 0) delete this;
    }

    int32_t Vezmi(int16_t hodnota) {
        ++fZivych;
        if (!fVolne.empty()) {
            const int32_t misto = fVolne.back();
            fVolne.pop_back();
            fHodnoty[size_t(misto)] = hodnota;
            return misto;
        }
        fHodnoty.push_back(hodnota);
        return int32_t(fHodnoty.size() - 1);
    }
    void Vrat(int32_t misto) {
        fVolne.push_back(misto);
        if (--fZivych == 0 && !fMaVlastnika) delete this;
    }

    // Room for n more slots, for a list whose length is known (and checked) before its
    // elements are made: the array then grows once instead of doubling its way up.
    void Rezervuj(size_t n) {
        if (n > fVolne.size()) fHodnoty.reserve(fHodnoty.size() + (n - fVolne.size()));
    }

    int16_t Hodnota(int32_t misto) const { return fHodnoty[size_t(misto)]; }
    void Nastav(int32_t misto, int16_t hodnota) { fHodnoty[size_t(misto)] = hodnota; }
    size_t PocetZivych() const { return fZivych; }

    // After layer `odstranena` of `pocet` is deleted: its elements go to layer `cil` (already
    // in the new numbering), every number above it falls by one, a negative number (a damaged
    // project) becomes 0 and a number past the old list stays as it was. Free slots are
    // renumbered too; whoever takes one next writes it first.
    void OdstranenaVrstva(int odstranena, int pocet, int16_t cil) {
        int16_t *v = fHodnoty.data();
        const size_t n = fHodnoty.size();
        const int16_t o = int16_t(odstranena), p = int16_t(pocet);
        // Written without branches so that the compiler can do many numbers at a time.
        for (size_t i = 0; i < n; ++i) {
            const int16_t x = v[i];
            int16_t y = x > o && x < p ? int16_t(x - 1) : x;
            y = x == o ? cil : y;
            v[i] = x < 0 ? int16_t(0) : y;
        }
    }

private:
    tTabulkaVrstev() = default;
    ~tTabulkaVrstev() = default;
    std::vector<int16_t> fHodnoty;
    std::vector<int32_t> fVolne;
    size_t fZivych = 0;
    bool fMaVlastnika = true;
};

// An element's layer number. Reads and writes look like a plain int16_t; the number itself
// lives in its project's table, or here when the element was made without a project.
class tVrstvaPrvku {
public:
    tVrstvaPrvku() = default;
    ~tVrstvaPrvku() {
        if (fTabulka) fTabulka->Vrat(fMisto);
    }
    // Copying an element copies its number, never its slot.
    tVrstvaPrvku(const tVrstvaPrvku &) = delete;
    tVrstvaPrvku &operator=(const tVrstvaPrvku &jina) { return *this = int16_t(jina); }
    tVrstvaPrvku &operator=(int16_t hodnota) {
        if (fTabulka)
            fTabulka->Nastav(fMisto, hodnota);
        else
            fMisto = hodnota;
        return *this;
    }
    operator int16_t() const { return fTabulka ? fTabulka->Hodnota(fMisto) : int16_t(fMisto); }

    // Moves the number into the table (none: into the element itself), keeping its value.
    void Pripoj(tTabulkaVrstev *tabulka) {
        if (tabulka == fTabulka) return;
        const int16_t hodnota = *this;
        // The new slot is taken first: giving the old one back may free its table.
        const int32_t misto = tabulka ? tabulka->Vezmi(hodnota) : hodnota;
        if (fTabulka) fTabulka->Vrat(fMisto);
        fTabulka = tabulka;
        fMisto = misto;
    }
    const tTabulkaVrstev *Tabulka() const { return fTabulka; }

private:
    tTabulkaVrstev *fTabulka = nullptr;
    int32_t fMisto = 0;  // the slot in the table, or the number itself without one
};

// The project's hold on its table: gives it up when the project goes.
class tVlastnikTabulkyVrstev {
public:
    tVlastnikTabulkyVrstev() : fTabulka(tTabulkaVrstev::Nova()) {}
    ~tVlastnikTabulkyVrstev() { fTabulka->Opust(); }
    tVlastnikTabulkyVrstev(const tVlastnikTabulkyVrstev &) = delete;
    tVlastnikTabulkyVrstev &operator=(const tVlastnikTabulkyVrstev &) = delete;
    tTabulkaVrstev *operator->() const { return fTabulka; }
    tTabulkaVrstev *get() const { return fTabulka; }

private:
    tTabulkaVrstev *fTabulka;
};
