/*
 * Sets up, copies and streams the four snapping switches, and holds one shared set for moves.
 */
#include "project/Prichytavani.h"

#include "core/Stream.h"

tPrichytavani::tPrichytavani(bool proPresun)
    : fPrichytavatBodyVlozeni(!proPresun), fPrichytavatCaru(!proPresun) {}

void tPrichytavani::Assign(const tPrichytavani *zdroj) {
    if (zdroj) *this = *zdroj;
}

// The byte order here must match Get, or switches swap meaning.
void tPrichytavani::Put(TStream &s) const {
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t>(s, fPrichytavatVrcholy, fPrichytavatOblouky,
                                                    fPrichytavatBodyVlozeni, fPrichytavatCaru);
}

void tPrichytavani::Get(TStream &s) {
    ReadValuesStrict(s, fPrichytavatVrcholy, fPrichytavatOblouky, fPrichytavatBodyVlozeni, fPrichytavatCaru);
}

// Built on first call; changes through the reference last until exit.
tPrichytavani &PrichytavaniProPresun() {
    static tPrichytavani volby(true);
    return volby;
}
