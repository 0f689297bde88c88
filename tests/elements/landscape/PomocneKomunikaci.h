#pragma once
// Fixtures for the tests of paths, streams, junctions, areas, beds, trellises and boundaries:
// element lists that own their elements, bands of a given centre line, and hand-built record
// bytes that start with the polyline part a reader of a given version expects.
#include <QByteArray>
#include <memory>
#include <vector>

#include "PomocneKrajiny.h"
#include "elements/landscape/Komunikace.h"
#include "plantdb/ZapisBajtu.h"
#include "project/Prvky.h"

// A list that frees its elements.
struct tSeznam {
    tPrvkyOptimalizovane l;
    int32_t posledniId = 0;
    ~tSeznam() { l.FreeObjectsAndClear(); }
    // Adds with a fresh id.
    template <typename T> T *Pridej(T *p) {
        p->SetIdPrvku(++posledniId);
        l.Add(p);
        return p;
    }
};

inline std::vector<tVrchol> Vrcholy(std::initializer_list<std::pair<double, double>> body, uint8_t zp = 0) {
    std::vector<tVrchol> v;
    for (const auto &b : body) v.push_back({b.first, b.second, zp});
    return v;
}

// A band with the given centre line (element coordinates) and width, at the origin.
template <typename T> T *Pas(T *p, const std::vector<tVrchol> &stred, double sirka) {
    p->OdstranCary();
    p->VytvorCaru(int32_t(stred.size()), stred.data(), 0xF003);
    p->Sirka = sirka;
    return p;
}

// An area with the given outline (element coordinates), at the origin.
template <typename T> T *Oblast(T *p, const std::vector<tVrchol> &obrys) {
    p->OdstranCary();
    p->VytvorCaru(int32_t(obrys.size()), obrys.data(), 0xF00B);
    return p;
}

// The polyline part of an element's record as a reader of version v expects it: the leading
// base fields that version reads, then the lines.
template <typename T> QByteArray CastLomenice(const T &prvek, int verze) {
    TMemoryStream plny;
    prvek.tPrvekPudorysu::Put(plny);
    TMemoryStream lomenice;
    prvek.tLomenice::Put(lomenice);
    int zaklad;
    {
        tCtiVerzi v(verze);
        TMemoryStream m(plny.Data());
        T sonda(nullptr);
        sonda.tPrvekPudorysu::Get(m);
        zaklad = int(m.Position());
    }
    return plny.Data().left(zaklad) + lomenice.Data().mid(int(plny.Size()));
}

// A material record of a built-in texture as version v stores it.
inline QByteArray MaterialTextury(int16_t id, int verze) {
    tBajty b;
    b.u8(2).u8(0);
    if (verze >= 3361) b.hod(int8_t(0));
    if (verze >= 3631) b.i16(0);
    b.i16(id);
    if (verze >= 3361) b.i16(0).hod(int8_t(0)).hod(int8_t(0));
    return b.b;
}

// An empty hatching record as version v (below 4806) stores it.
inline QByteArray StaraSrafa() { return tBajty{}.u8(0).i16(0).f64(1).b; }

// An empty hatching record as version v stores it: the old short form, or the current one
// (unchanged since 6173).
inline QByteArray SrafaVeVerzi(int verze) {
    if (verze < 4806) return StaraSrafa();
    TMemoryStream m;
    tSrafovaniVPudoryseObj{}.Put(m);
    return m.Data();
}

// The plan-element part of a record of a placed element as a reader of version v expects it.
template <typename T> QByteArray CastPrvku(const T &prvek, int verze) {
    TMemoryStream plny;
    prvek.tPrvekPudorysu::Put(plny);
    tCtiVerzi v(verze);
    TMemoryStream m(plny.Data());
    T sonda(nullptr);
    sonda.tPrvekPudorysu::Get(m);
    return plny.Data().left(int(m.Position()));
}
