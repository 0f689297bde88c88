#pragma once
// The layers of a project: every element refers to its layer by its position in the
// project's layer list. A layer can be hidden, locked or put to sleep, carries a default line
// style and has a display order independent of its position.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "project/CaraBgra.h"

class TStream;

class tVrstvaObj {
public:
    tVrstvaObj();
    void Assign(const tVrstvaObj *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    QString Nazev;
    bool Vis = true;
    bool Zamcena = false;
    bool Uspana = false;
    tCaraBgra CaraBgra;
    int32_t Poradi = 0;
    uint8_t BarevneOdliseni = 255;  // 255: no colour distinction
};

// The project's owning list of layers; a layer's position is its layer number.
class tVrstvySeznam {
public:
    int Count() const { return int(fVrstvy.size()); }
    tVrstvaObj *operator[](int i) const { return fVrstvy[size_t(i)].get(); }
    tVrstvaObj *Items(int i) const { return fVrstvy[size_t(i)].get(); }
    int Add(std::unique_ptr<tVrstvaObj> v);
    void Insert(int i, std::unique_ptr<tVrstvaObj> v);
    void Delete(int i);
    void Clear() { fVrstvy.clear(); }

    // Int32 count, then each layer's record. Get frees the layers it had first.
    void Put(TStream &s) const;
    void Get(TStream &s);

    // Position of the first layer of that name, ignoring case; -1 when none.
    int NajdiPodleNazvu(const QString &nazev) const;
    // The name of the layer; empty outside the list.
    QString NazevVrstvy(int i) const;
    // A name that no layer has, built from the name and the suffix.
    QString VytvorJedinecnyNazev(const QString &nazev, const QString &pripona = QString()) const;

private:
    std::vector<std::unique_ptr<tVrstvaObj>> fVrstvy;
};

// Element counts per layer number.
class tVrstvyPocetPrvku : public std::map<int16_t, int64_t> {
public:
    void PridejPrvek(int16_t vrstva) { ++(*this)[vrstva]; }
};

struct tRazeniVrstvaObj {
    int32_t PuvodniCisloVrstvy = 0;
    int64_t PocetPrvku = 0;
    tVrstvaObj *Vrstva = nullptr;  // not owned
};

// A sorted view of a layer list.
class tVrstvySeznamSerazeny {
public:
    int Count() const { return int(fPolozky.size()); }
    const tRazeniVrstvaObj &operator[](int i) const { return fPolozky[size_t(i)]; }
    tRazeniVrstvaObj &operator[](int i) { return fPolozky[size_t(i)]; }

    // One entry per layer in list order, then Serad.
    void PripravSeznam(const tVrstvySeznam &seznam, bool obracene);
    // By display order (Poradi), awake before sleeping, then by layer number.
    void Serad(bool obracene);
    // Awake layers before sleeping ones, then by name in the user's locale.
    void SeradAbecedne(bool sestupne);
    void DejUspaneNaKonec();
    int NajdiVrstvu(int32_t cisloVrstvy) const;
    int NajdiVrstvu(const tVrstvaObj *vrstva) const;
    int32_t NejvyssiPoradi() const;
    bool ObsahujeBarevneOdliseni() const;
    void PoznamenejPoradi();
    void DoplnPoctyPrvku(const tVrstvyPocetPrvku *pocty);

private:
    std::vector<tRazeniVrstvaObj> fPolozky;
};

// The set of layers a print layout or a view shows.
class tViditelnostVrstev {
public:
    void Clear() { fViditelne.clear(); }
    int Count() const { return int(fViditelne.size()); }
    int32_t Items(int i) const { return fViditelne[size_t(i)]; }
    void Assign(const tViditelnostVrstev *zdroj);
    bool JeViditelna(int32_t vrstva) const;
    void NastavViditelnost(int32_t vrstva, bool viditelna);
    void NahradVrstvu(int32_t stara, int32_t nova);
    void Put(TStream &s) const;
    void Get(TStream &s);

private:
    std::vector<int32_t> fViditelne;  // ascending, distinct
};
