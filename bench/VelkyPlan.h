#pragma once
// Large plans for the benchmarks, built from the sample garden: nine tenths copies of its
// plants, the rest paths joined at both ends to junctions and paved areas, paved areas,
// junctions and texts, in tiles of 100 elements side by side.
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
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"

namespace VelkyPlan {

constexpr double kDlazdice = 40;  // metres a tile of 100 elements takes

inline std::vector<tVrchol> Usecka(double x1, double y1, double x2, double y2) {
    return {{x1, y1, 0}, {x2, y2, 0}};
}

template <typename T> inline T *Pridej(tProjekt &p, T *e) {
    e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(e);
    return e;
}

inline tCesta *Cesta(tProjekt &p, double x1, double y1, double x2, double y2) {
    auto *c = Pridej(p, new tCesta(&p));
    const std::vector<tVrchol> v = Usecka(x1, y1, x2, y2);
    c->OdstranCary();
    c->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
    c->Sirka = 1.5;
    return c;
}

// The sample garden grown to n elements and saved as soubor: the sample's own elements stay,
// tiles of 90 plant copies, 2 junctions, 3 paths, 2 paved areas and 3 texts fill the rest.
inline bool PostavPlan(THlavniOkno &w, const QString &vzorek, const QString &soubor, int n, int &cest) {
    w.FileOpen0(vzorek, false);
    tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
    if (!p) return false;
    tPrvky rostliny(&p->VsechnyPrvky);
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, p) == kpRostlina) rostliny.Add(e, false);
    if (rostliny.Count() == 0) return false;
    TMemoryStream vzory;
    rostliny.Put(vzory);
    std::vector<tObjektHT *> zasoba;
    std::vector<tCesta *> cesty;
    const int strana = std::max(1, int(std::ceil(std::sqrt(n / 100.0))));
    for (int d = 0; p->VsechnyPrvky.Count() < n; ++d) {
        const double x0 = 1000 + (d % strana) * kDlazdice, y0 = 1000 + (d / strana) * kDlazdice;
        auto *k1 = Pridej(*p, new tKrizovatka(p));
        k1->X = x0;
        k1->Y = y0;
        auto *k2 = Pridej(*p, new tKrizovatka(p));
        k2->X = x0 + 20;
        k2->Y = y0;
        auto *z1 = Pridej(*p, new tZpevnenaPlocha(p));
        z1->X = x0;
        z1->Y = y0 + 15.5;
        auto *z2 = Pridej(*p, new tZpevnenaPlocha(p));
        z2->X = x0 + 20;
        z2->Y = y0 + 15.5;
        cesty.push_back(Cesta(*p, x0 + 1.5, y0, x0 + 18.5, y0));
        cesty.push_back(Cesta(*p, x0, y0 + 1.5, x0, y0 + 14));
        cesty.push_back(Cesta(*p, x0 + 20, y0 + 1.5, x0 + 20, y0 + 14));
        for (int t = 0; t < 3; ++t) Pridej(*p, new tVolnyText(p))->Move(x0 + 30, y0 + 5 * t);
        for (int r = 0; r < 90 && p->VsechnyPrvky.Count() < n; ++r) {
            if (zasoba.empty()) {
                tPrvky t(&p->VsechnyPrvky);
                vzory.SetPosition(0);
                t.Get(vzory);
                for (int i = t.Count() - 1; i >= 0; --i) zasoba.push_back(t.GetItem(i));
                t.Clear();
            }
            tObjektHT *e = zasoba.back();
            zasoba.pop_back();
            Pridej(*p, e)->Move(x0 + 2 + (r % 10) * 3.5, y0 + 22 + (r / 10) * 2);
        }
    }
    for (tObjektHT *e : zasoba) delete e;
    for (tCesta *c : cesty) c->Changed(chPresunBodu, 0, 0);
    cest = int(cesty.size());
    int spojenych = 0;
    for (tCesta *c : cesty) spojenych += (c->kr[0] != 0) + (c->kr[1] != 0);
    if (spojenych != 2 * cest) std::fprintf(stderr, "only %d of %d path ends joined\n", spojenych, 2 * cest);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    p->Uloz(false);
    p->Zavri();
    w.ZavriNepotrebneProjekty();
    QCoreApplication::processEvents();
    return QFile::exists(soubor);
}

}  // namespace VelkyPlan
