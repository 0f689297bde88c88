#pragma once
// Large plans for the benchmarks, grown from the sample garden: its own elements stay, tiles of
// 100 elements side by side fill the rest (90 copies of its plants, 2 junctions, 3 paths
// joined at both ends to the junctions and the paved areas, 2 paved areas and 3 texts).
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/VolnyText.h"
#include "project/KodyPrvku.h"
#include "project/Prvky.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"

namespace VelkyPlan {

constexpr double kDlazdice = 40;  // metres a tile of 100 elements takes
constexpr double kPocatek = 1000;  // the first tile's corner, metres

template <typename T> T *PridejPrvek(tProjekt &p, T *e) {
    e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(e);
    return e;
}

inline tCesta *UsekCesty(tProjekt &p, double x1, double y1, double x2, double y2) {
    auto *c = PridejPrvek(p, new tCesta(&p));
    const std::vector<tVrchol> v = {{x1, y1, 0}, {x2, y2, 0}};
    c->OdstranCary();
    c->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
    c->Sirka = 1.5;
    return c;
}

// The tiles' side: as many tiles a row as a column.
inline int Strana(int n) { return std::max(1, int(std::ceil(std::sqrt(n / 100.0)))); }

// Grows the project (the sample garden as read) to n elements; answers the paths it made,
// their ends already joined (none when the garden holds no plant to copy).
inline std::vector<tCesta *> Rozsir(tProjekt &p, int n) {
    std::vector<tCesta *> cesty;
    tPrvky rostliny(&p.VsechnyPrvky);
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p.VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, &p) == kpRostlina) rostliny.Add(e, false);
    if (rostliny.Count() == 0) return cesty;
    TMemoryStream vzory;
    rostliny.Put(vzory);
    std::vector<tObjektHT *> zasoba;
    const int strana = Strana(n);
    for (int d = 0; p.VsechnyPrvky.Count() < n; ++d) {
        const double x0 = kPocatek + (d % strana) * kDlazdice, y0 = kPocatek + (d / strana) * kDlazdice;
        auto *k1 = PridejPrvek(p, new tKrizovatka(&p));
        k1->X = x0;
        k1->Y = y0;
        auto *k2 = PridejPrvek(p, new tKrizovatka(&p));
        k2->X = x0 + 20;
        k2->Y = y0;
        auto *z1 = PridejPrvek(p, new tZpevnenaPlocha(&p));
        z1->X = x0;
        z1->Y = y0 + 15.5;
        auto *z2 = PridejPrvek(p, new tZpevnenaPlocha(&p));
        z2->X = x0 + 20;
        z2->Y = y0 + 15.5;
        cesty.push_back(UsekCesty(p, x0 + 1.5, y0, x0 + 18.5, y0));
        cesty.push_back(UsekCesty(p, x0, y0 + 1.5, x0, y0 + 14));
        cesty.push_back(UsekCesty(p, x0 + 20, y0 + 1.5, x0 + 20, y0 + 14));
        for (int t = 0; t < 3; ++t) PridejPrvek(p, new tVolnyText(&p))->Move(x0 + 30, y0 + 5 * t);
        for (int r = 0; r < 90 && p.VsechnyPrvky.Count() < n; ++r) {
            if (zasoba.empty()) {
                tPrvky t(&p.VsechnyPrvky);
                vzory.SetPosition(0);
                t.Get(vzory);
                for (int i = t.Count() - 1; i >= 0; --i) zasoba.push_back(t.GetItem(i));
                t.Clear();
            }
            tObjektHT *e = zasoba.back();
            zasoba.pop_back();
            PridejPrvek(p, e)->Move(x0 + 2 + (r % 10) * 3.5, y0 + 22 + (r / 10) * 2);
        }
    }
    for (tObjektHT *e : zasoba) delete e;
    for (tCesta *c : cesty) c->Changed(chPresunBodu, 0, 0);
    return cesty;
}

// Where the project's elements stand, metres: the least and greatest X and Y of their places.
inline void Rozsah(tProjekt &p, double &x1, double &y1, double &x2, double &y2) {
    x1 = y1 = 1e300;
    x2 = y2 = -1e300;
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
        const tObjektHT *e = p.VsechnyPrvky.GetItem(i);
        x1 = std::min(x1, e->GetX());
        x2 = std::max(x2, e->GetX());
        y1 = std::min(y1, e->GetY());
        y2 = std::max(y2, e->GetY());
    }
}

// Saves the project as soubor and closes it; true when the file is there.
inline bool UlozAZavri(THlavniOkno &w, tProjekt &p, const QString &soubor) {
    p.NazevSouboru = soubor;
    p.ZadalNazevSouboru = true;
    p.Uloz(false);
    p.Zavri();
    w.ZavriNepotrebneProjekty();
    QCoreApplication::processEvents();
    return QFile::exists(soubor);
}

// The sample garden (vzorek) grown to n elements and saved as soubor; cest: the paths added.
inline bool PostavPlan(THlavniOkno &w, const QString &vzorek, const QString &soubor, int n, int &cest) {
    w.FileOpen0(vzorek, false);
    tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
    if (!p) return false;
    const std::vector<tCesta *> cesty = Rozsir(*p, n);
    if (cesty.empty()) return false;
    cest = int(cesty.size());
    int spojenych = 0;
    for (tCesta *c : cesty) spojenych += (c->kr[0] != 0) + (c->kr[1] != 0);
    if (spojenych != 2 * cest) std::fprintf(stderr, "only %d of %d path ends joined\n", spojenych, 2 * cest);
    return UlozAZavri(w, *p, soubor);
}

}  // namespace VelkyPlan
