/*
 * Collects the dashes and dots of one hatch pass and sends them to the canvas in batches. SetUhel
 * has to come first, because points are turned as they enter a buffer and a later change of angle
 * does not touch those already stored. NastavCarky takes over the scaled dash list, the Pridej
 * methods fill the two buffers, and a buffer close to its limit is drawn before the next entry
 * goes in. VykresliBuffery must end the pass: the destructor only hands the buffers back to the
 * thread's pool and draws nothing.
 */
#include "canvas/patterns/DataSrafovani.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"

void SrafovaniDat::SinCos(double uhel, double &sinus, double &kosinus) {
    struct tUhel {
        double Uhel, Sinus, Kosinus;
    };
    static thread_local std::array<tUhel, 8> posledni;
    static thread_local size_t pocet = 0, dalsi = 0;
    // The comparison is exact: a nearly equal angle is computed anew and takes a slot of its own.
    for (size_t i = 0; i < pocet; ++i)
        if (posledni[i].Uhel == uhel) {
            sinus = posledni[i].Sinus;
            kosinus = posledni[i].Kosinus;
            return;
        }
    sinus = std::sin(uhel);
    kosinus = std::cos(uhel);
    posledni[dalsi] = {uhel, sinus, kosinus};
    // The slots form a ring, so the ninth different angle overwrites the first, even if that one
    // was used a moment ago.
    dalsi = (dalsi + 1) % posledni.size();
    pocet = std::min(pocet + 1, posledni.size());
}

namespace {
// Buffers of finished passes, for the next pass on the same thread.
std::vector<std::unique_ptr<tDataSrafovaniObj::tBuffery>> &VolneBufferySrafovani() {
    static thread_local std::vector<std::unique_ptr<tDataSrafovaniObj::tBuffery>> volne;
    return volne;
}
} // namespace

tDataSrafovaniObj::tDataSrafovaniObj(tPlatno *aKde) : fKde(aKde) {
    auto &volne = VolneBufferySrafovani();
    if (volne.empty()) {
        fBuffery = std::make_unique<tBuffery>();
    } else {
        // The old points stay in a reused buffer; both counters of a new pass start at 0, so they
        // are not drawn again.
        fBuffery = std::move(volne.back());
        volne.pop_back();
    }
}

tDataSrafovaniObj::~tDataSrafovaniObj() {
    auto &volne = VolneBufferySrafovani();
    // A few are enough: passes nest only as deep as one hatch draws inside another.
    if (volne.size() < 4) volne.push_back(std::move(fBuffery));
}

void tDataSrafovaniZakladniObj::SetUhel(double aUhel) {
    if (aUhel == fUhel) return;
    fUhel = aUhel;
    SrafovaniDat::SinCos(aUhel, fSi, fCo);
    // At angle 0 the flag is false and the Pridej methods skip the turn.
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
        // Gaps are negative, so the absolute value is summed: 5 and -2.5 with factor 2 give a
        // period of 15.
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
    fBuffery->Usecky[size_t(fBufferUsecekPocetBodu++)] = {x1, y1};
    fBuffery->Usecky[size_t(fBufferUsecekPocetBodu++)] = {x2, y2};
}

void tDataSrafovaniObj::PridejBodDoBufferu(double x, double y) {
    if (fUhelJeZadany) Otoc(x, y);
    if (fBufferBoduPocetBodu > kBody - 3) VykresliBufferBodu();
    fBuffery->Body[size_t(fBufferBoduPocetBodu++)] = {x, y};
}

void tDataSrafovaniObj::VykresliBuffery() {
    VykresliBufferUsecek();
    VykresliBufferBodu();
}

void tDataSrafovaniObj::VykresliBufferUsecek() {
    if (fBufferUsecekPocetBodu < 2) return;
    if (fKde && fKde->UniCanvas)
        fKde->UniCanvas->PolyPolyLine(fBuffery->Usecky.data(), SrafovaniDat::PoctyBoduUsecek(),
                                      unsigned(fBufferUsecekPocetBodu / 2));
    // The count is reset even without a canvas, otherwise the buffer would run past its end.
    fBufferUsecekPocetBodu = 0;
}

void tDataSrafovaniObj::VykresliBufferBodu() {
    if (fBufferBoduPocetBodu == 0) return;
    if (fKde && fKde->UniCanvas) fKde->UniCanvas->PolyPoints(fBuffery->Body.data(), unsigned(fBufferBoduPocetBodu));
    fBufferBoduPocetBodu = 0;
}
