#pragma once
// Rounding to multiples with four rounding directions, integer and bit helpers.
#include <cstdint>

namespace UNI {

enum tSmerZaokrouhlovani : uint8_t {
    szNaSudou = 0,     // to the nearest multiple, ties to the even multiple
    szNahoru = 1,      // away from zero
    szDolu = 2,        // toward zero
    szMatematicky = 3  // to the nearest multiple, ties away from zero
};

#pragma pack(push, 1)
// A rounding rule as records store it: the direction byte, then the step as a fixed-point
// number with four decimals (the step times 10,000 in a 64-bit integer).
struct tZaokrouhlovani {
    tSmerZaokrouhlovani Smer = szNaSudou;
    int64_t NaNasobky = 0;

    static constexpr int64_t Jednotka = 10000;
    static tZaokrouhlovani Z(tSmerZaokrouhlovani smer, double krok);
    double Krok() const { return double(NaNasobky) / double(Jednotka); }
};
#pragma pack(pop)
static_assert(sizeof(tZaokrouhlovani) == 9, "stored as 9 packed bytes");

// Rounds x to a multiple of the step in the given direction; a step of 0 or less, an
// unknown direction or an arithmetic failure returns x unchanged.
double ZaokrouhliNaNasobky(tSmerZaokrouhlovani smer, double x, double krok);
double Zaokrouhli(const tZaokrouhlovani &pravidlo, double x);
// x itself when it is a multiple of the step; otherwise step x trunc(x / step), plus one
// step when x is positive (up to the next multiple for a positive step).
double ZaokrouhliNahoruNaNasobek(double x, double krok);

// a x b / c with a 64-bit product, truncated toward zero; a result beyond 32 bits is
// limited to the Int32 range; c = 0 raises the program's error.
int32_t MulDiv64(int32_t a, int32_t b, int32_t c);

inline double SoucetCtvercu(double a, double b) { return a * a + b * b; }

// Sets the mask's bits when zapnout, else clears them.
inline void NastavBity(uint8_t &bajt, uint8_t maska, bool zapnout) {
    bajt = zapnout ? uint8_t(bajt | maska) : uint8_t(bajt & ~maska);
}
// Replaces the two bits from bit position pozice (0..7) by hodnota (0..3); bits shifted
// beyond bit 7 are lost. Other positions leave the byte unchanged.
void NastavDvaBity(uint8_t &bajt, int32_t pozice, int32_t hodnota);

} // namespace UNI
