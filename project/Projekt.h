#pragma once
// The project as the element base sees it: its layers, working layer, per-category line
// styles and the active vertex. The project's lists, settings, file and commands join this
// class as they are built.
#include <cstdint>

#include "project/CaraBgra.h"
#include "project/Vrstvy.h"

class tObjektHT;

class tProjekt {
public:
    tProjekt();
    virtual ~tProjekt();
    tProjekt(const tProjekt &) = delete;
    tProjekt &operator=(const tProjekt &) = delete;

    // Every window of the project repaints its selected elements.
    virtual void PrekresliVybranePrvky() {}

    tVrstvySeznam Vrstvy;
    int32_t PracovniVrstva = 0;
    tCaryKategoriiObj CaryKategorii;
    // Whether segment lengths are shown at the active vertex while designing.
    bool DelkyPriNavrhu = true;

    // The active vertex: the object, its line and vertex (no object when none is active).
    tObjektHT *AktivniBodObjekt = nullptr;
    int16_t AktivniBodCara = -1;
    int32_t AktivniBodBod = -1;
};
