// A small terrain as the terrain manager leaves it: four points, joined round and across from
// the first to the third into two triangles.
#pragma once

#include <vector>

#include "project/Projekt.h"
#include "terrain3d/Teren.h"

// Puts the four points (x, y, z) and their five edges into the terrain; the project is the
// one the terrain belongs to.
inline void SpojCtyriBodyTerenu(tProjekt *p, tTeren &teren, const double xyz[4][3]) {
    std::vector<tBodTerenu *> body;
    for (int i = 0; i < 4; ++i) {
        auto *b = new tBodTerenu(p);
        b->X = xyz[i][0];
        b->Y = xyz[i][1];
        b->Z = xyz[i][2];
        b->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
        teren.Prvky.Add(b);
        body.push_back(b);
    }
    const int hrany[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
    for (const auto &h : hrany) {
        auto *u = new tUseckaTerenu(p);
        u->b1 = body[size_t(h[0])]->IdPrvku();
        u->b2 = body[size_t(h[1])]->IdPrvku();
        u->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
        teren.Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        u->DoplnTrojuhelniky();
    }
}
