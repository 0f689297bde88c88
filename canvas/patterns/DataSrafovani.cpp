#include "canvas/patterns/DataSrafovani.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"

void tDataSrafovaniZakladniObj::SetUhel(double aUhel) {
    if (aUhel == fUhel) return;
    fUhel = aUhel;
    fSi = std::sin(aUhel);
    fCo = std::cos(aUhel);
    fUhelJeZadany = aUhel != 0;
}

void tDataSrafovaniZakladniObj::SetUhelStupne(double aStupne) { SetUhel(aStupne * M_PI / 180); }

void tDataSrafovaniObj::NastavCarky(const tSrafovaniCarky &aCarkySrc, double aKoeficient, double aDelkaCarekSrc) {
    fCarky.resize(aCarkySrc.size());
    for (size_t i = 0; i < aCarkySrc.size(); ++i) fCarky[i] = aCarkySrc[i] * aKoeficient;
    fDelkaCarek = aDelkaCarekSrc * aKoeficient;
}

void tDataSrafovaniObj::NastavCarky(const tSrafovaniCarky &aCarkySrc, double aKoeficient) {
    fCarky.resize(aCarkySrc.size());
    fDelkaCarek = 0;
    for (size_t i = 0; i < aCarkySrc.size(); ++i) {
        fCarky[i] = aCarkySrc[i] * aKoeficient;
        fDelkaCarek += std::fabs(fCarky[i]);
    }
}

// The buffers are flushed at 798 segment points and 398 dots, a little below their size.
void tDataSrafovaniObj::PridejUseckuDoBufferu(double x1, double y1, double x2, double y2) {
    if (fUhelJeZadany) {
        Otoc(x1, y1);
        Otoc(x2, y2);
    }
    if (fBufferUsecekPocetBodu > kBodyUsecek - 4) VykresliBufferUsecek();
    fBufferUsecek[size_t(fBufferUsecekPocetBodu++)] = {x1, y1};
    fBufferUsecek[size_t(fBufferUsecekPocetBodu++)] = {x2, y2};
}

void tDataSrafovaniObj::PridejBodDoBufferu(double x, double y) {
    if (fUhelJeZadany) Otoc(x, y);
    if (fBufferBoduPocetBodu > kBody - 3) VykresliBufferBodu();
    fBufferBodu[size_t(fBufferBoduPocetBodu++)] = {x, y};
}

void tDataSrafovaniObj::VykresliBuffery() {
    VykresliBufferUsecek();
    VykresliBufferBodu();
}

void tDataSrafovaniObj::VykresliBufferUsecek() {
    if (fBufferUsecekPocetBodu < 2) return;
    if (fKde && fKde->UniCanvas)
        fKde->UniCanvas->PolyPolyLine(fBufferUsecek.data(), SrafovaniDat::PoctyBoduUsecek(),
                                      unsigned(fBufferUsecekPocetBodu / 2));
    fBufferUsecekPocetBodu = 0;
}

void tDataSrafovaniObj::VykresliBufferBodu() {
    if (fBufferBoduPocetBodu == 0) return;
    if (fKde && fKde->UniCanvas) fKde->UniCanvas->PolyPoints(fBufferBodu.data(), unsigned(fBufferBoduPocetBodu));
    fBufferBoduPocetBodu = 0;
}
