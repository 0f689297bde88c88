#pragma once
// Plant numbers: every plant species of a plan gets a number (and optionally an
// abbreviation) that the labels show and the plant list repeats. A project keeps the numbers
// the user gave by hand and the numbers in force; lookups by plant assume a list sorted by
// plant index.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TStream;
class tProjekt;

class tCisloRostlinyObj {
public:
    tCisloRostlinyObj() { Clear(); }
    void Clear();
    void Assign(const tCisloRostlinyObj *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    int16_t Rost = -1;  // databank plant index; -1 none
    int32_t Cislo = 0;
    int32_t PocetViditelnych = 0;
    int32_t PocetCelkem = 0;
    QString Zkratka;
    QString PoleProTrideni;  // sort key, not stored
};

// The order in which new numbers are handed out, for the project being numbered.
class tCisloRostlinyObjComparer_Vse {
public:
    explicit tCisloRostlinyObjComparer_Vse(const tProjekt *projekt) : Projekt(projekt) {}
    // Negative when vlevo comes first.
    int Compare(const tCisloRostlinyObj *vlevo, const tCisloRostlinyObj *vpravo) const;

    const tProjekt *Projekt;
};

// By plant index ascending; a missing entry counts as -1.
int tCisloRostlinyObjComparer_1(const tCisloRostlinyObj *a, const tCisloRostlinyObj *b);
// By number ascending; a missing entry counts as -1.
int tCisloRostlinyObjComparer_Cislo(const tCisloRostlinyObj *a, const tCisloRostlinyObj *b);

class tCislaRostlin {
public:
    tCislaRostlin() = default;
    tCislaRostlin(const tCislaRostlin &) = delete;
    tCislaRostlin &operator=(const tCislaRostlin &) = delete;

    int Count() const { return int(fPolozky.size()); }
    tCisloRostlinyObj *GetItem(int i) const { return fPolozky.at(size_t(i)).get(); }
    tCisloRostlinyObj *operator[](int i) const { return GetItem(i); }
    void Clear() { fPolozky.clear(); }

    void PridejKopii(const tCisloRostlinyObj *polozka);
    void PridejPolozku(int16_t rostlina, int32_t cislo);
    void OdstranRostlinu(int16_t rostlina);
    void CopyFrom(const tCislaRostlin &jiny);
    // Whether both lists store the same entries in the same order.
    bool Stejna(const tCislaRostlin &jiny) const;
    void Put(TStream &s) const;
    // Empties the list first; the count is checked against the bytes left.
    void Get(TStream &s);

    int NajdiPoradi_Setrideno(int16_t rostlina) const;
    int NajdiPoradi_Nesetrideno(int16_t rostlina) const;
    int32_t DejCisloRostliny(int16_t rostlina) const;
    QString DejZkratkuRostliny(int16_t rostlina) const;
    int16_t DejRostlinuCislo(int32_t cislo) const;
    int32_t DejNejvyssiCislo() const;

    // Sorts stably by the comparer (negative: first before second).
    template <typename F> void Serad(F porovnej) {
        std::stable_sort(fPolozky.begin(), fPolozky.end(),
                         [&](const auto &a, const auto &b) { return porovnej(a.get(), b.get()) < 0; });
    }
    // Numbering order of the project.
    void SeradCislaRostlin(const tProjekt *projekt);

    // The user gives a plant its number by hand; with a plant below 0 it is picked in the
    // databank browser first. False when the user cancels; an abort after a warning.
    bool RucniPridaniNovePolozky(tProjekt *projekt, int rostlina);

private:
    std::vector<std::unique_ptr<tCisloRostlinyObj>> fPolozky;
};
