#pragma once
// The keys of tree snapshots: a 3D view may draw a tree as a picture of its model, and the
// key quantises the view angle, height, growth size and aspect ratio so that many planted
// elements share one picture (kept under the data folder's "Snimky-c").
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "plantdb/DrevinyDat.h"

namespace ModelStromuSnimky {

// View angle in degrees down from the horizontal: 26, 47, 60, 73 or 85.
int16_t SjednotNadhled(double uhel);
// Height in cm: the largest power of two not above it times the square root of two (200 and
// 250 give 181); 0 for no height.
int16_t SjednotVysku(int32_t vyskaCm);
// Growth size in per cent: 5, 10, 20, ... 100.
int16_t SjednotVelikostProcent(int32_t velikost);
// Aspect ratio in per cent; the species' standard ratio is kept exactly.
int32_t SjednotPomerStran(int32_t pomer, int32_t standardni);

struct tKlicSnimku {
    const QByteArray *HashDefinice = nullptr;  // none: left out of the key
    int32_t Seminko = 0;
    tTvar Tvar{};
    double Nadhled = 0;
    int32_t VelikostProcent = 100;
    int32_t Pomer = 100, StandardniPomer = 100;
    uint8_t BarvaListu = 0, BarvaKvetu = 0, BarvaPlodu = 0, BarvaKury = 0;
};
// The key's bytes with every value quantised; flower and fruit colours never enter it.
QByteArray Klic(const tKlicSnimku &k);
// "<folder><first two characters of the key's SHA-1 as text>/<the SHA-1 as text>.dat".
QString CestaSnimku(const QString &slozka, const QByteArray &klic);

} // namespace ModelStromuSnimky
