#pragma once
// Hand-built record parts for the tests of the garden features: the plan-element part a
// reader of a given version expects, and an empty hatching record as that version stores it.
#include <QByteArray>

#include "PomocneKomunikaci.h"

// An empty hatching (type 0, scale 1, no name) in the form version v reads, gate by gate.
inline QByteArray PrazdnaSrafaVeVerzi(int verze) {
    tBajty b;
    b.u8(0);
    if (verze > 6042) b.f64(0);
    else b.i16(0);
    b.f64(1);
    if (verze > 4805) {
        b.u8(0);
        if (verze < 5093) b.u8(0);
        else b.u32(0);
    }
    if (verze > 4813) b.u8(0).i32(0);
    if (verze > 6010) b.hod(1.0f);
    if (verze > 6172) b.u8(0).u8(0).u32(0).hod(0.0f);
    return b.b;
}
