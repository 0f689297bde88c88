/*
 * Edits a fixed-size table of colour bands whose used part ends at the first zero index from entry
 * 2 on. The editing functions take the used length from Pocet and leave the first and the last
 * used band where they are on the scale. They count on ascending indices, and after Pridej or Smaz
 * the positions of later bands have shifted by one.
 */
#include "terrain3d/PasyBarev.h"

#include <algorithm>

#include "core/Barva.h"
#include "terrain3d/TerenKresleni.h"

namespace PasyBarev {

int Pocet(const tBarvyListy &pasy) {
    int n = 2;
    while (n < int(pasy.size()) && pasy[size_t(n)].Index != 0) ++n;
    return n;
}

bool Posun(tBarvyListy &pasy, int pas, int index) {
    const int n = Pocet(pasy);
    if (pas <= 0 || pas >= n - 1) return false;
    index = std::clamp(index, 0, 254);
    // Neighbours at 100 and 120 limit the band to 105..115.
    index = std::max(index, pasy[size_t(pas - 1)].Index + kMezera);
    index = std::min(index, pasy[size_t(pas + 1)].Index - kMezera);
    pasy[size_t(pas)].Index = uint8_t(std::clamp(index, 0, 254));
    return true;
}

TColor BarvaNaIndexu(const tBarvyListy &pasy, int index) {
    std::array<TColor, 256> paleta{}, textura{};
    tTeren::PripravPaletuZPasu(pasy, &paleta, textura);
    return paleta[size_t(std::clamp(index, 0, 254))];
}

int Pridej(tBarvyListy &pasy, int index) {
    const int n = Pocet(pasy);
    if (n >= int(pasy.size())) return -1;
    index = std::clamp(index, 0, 254);
    int vlevo = -1;
    // The first enclosing pair wins: with bands at 0, 100 and 254, index 100 falls between 0 and
    // 100 and is then clamped to 95.
    for (int i = 0; i + 1 < n; ++i)
        if (pasy[size_t(i)].Index <= index && index <= pasy[size_t(i + 1)].Index) {
            vlevo = i;
            break;
        }
    if (vlevo < 0) return -1;
    const int a = pasy[size_t(vlevo)].Index, b = pasy[size_t(vlevo + 1)].Index;
    // At 11 apart two places remain: between 100 and 111 the new band may stand at 105 or 106.
    if (b - a < 11) return -1;
    index = std::clamp(index, a + kMezera, b - kMezera);
    // The colour is taken before the entries move, while the table still gives the old scale.
    const TColor c = BarvaNaIndexu(pasy, index);
    for (int i = n; i > vlevo + 1; --i) pasy[size_t(i)] = pasy[size_t(i - 1)];
    // An unused entry after the last band ends the list again.
    if (n + 1 < int(pasy.size())) pasy[size_t(n + 1)] = tBarvaListy{};
    tBarvaListy &novy = pasy[size_t(vlevo + 1)];
    novy.Index = uint8_t(index);
    novy.R = uint8_t(Barva::Cervena(c));
    novy.G = uint8_t(Barva::Zelena(c));
    novy.B = uint8_t(Barva::Modra(c));
    novy.Rezerva = 0;
    return vlevo + 1;
}

bool Smaz(tBarvyListy &pasy, int pas) {
    const int n = Pocet(pasy);
    if (pas <= 0 || pas >= n - 1) return false;
    // The shift runs through the whole table, so the zero index ending the used part moves along;
    // clearing the last entry ends a table that was full.
    for (int i = pas; i + 1 < int(pasy.size()); ++i) pasy[size_t(i)] = pasy[size_t(i + 1)];
    pasy.back() = tBarvaListy{};
    return true;
}

void RozmistiRovnomerne(tBarvyListy &pasy) {
    const int n = Pocet(pasy);
    // With 8 bands the step is 254 / 7, about 36.29, so the first inner bands go to 36 and 73.
    for (int i = 1; i + 1 < n; ++i)
        pasy[size_t(i)].Index = uint8_t(TerenKresleni::ZaokrouhliSude(i * 254.0 / (n - 1)));
}

} // namespace PasyBarev
