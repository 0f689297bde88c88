/*
 * Rounds numbers to multiples of a step and does small integer and bit arithmetic. A rule made by
 * Z holds its step as a scaled integer; Zaokrouhli turns it back into a double and passes it to
 * ZaokrouhliNaNasobky, which works on the quotient x / step.
 */
#include "core/UNICisla.h"

#include <QString>
#include <cmath>
#include <limits>

#include "core/Chyby.h"

namespace UNI {

tZaokrouhlovani tZaokrouhlovani::Z(tSmerZaokrouhlovani smer, double krok) {
    tZaokrouhlovani z;
    z.Smer = smer;
    // A step of 0.25 is kept as 2500; one below 0.00005 becomes 0, so the rule then leaves values
    // unchanged.
    z.NaNasobky = std::llround(krok * double(Jednotka));
    return z;
}

double ZaokrouhliNaNasobky(tSmerZaokrouhlovani smer, double x, double krok) {
    // Written as a negation so that a NaN step also returns x.
    if (!(krok > 0)) return x;
    const double q = x / krok;
    if (!std::isfinite(q)) return x;
    double t = std::trunc(q);
    const double zlomek = std::fabs(q - t);
    const double dal = q < 0 ? -1.0 : 1.0;  // one step further from zero
    switch (smer) {
    case szNaSudou:
        // With step 1, 2.5 stays at 2, while 3.5 goes to 4 and -3.5 to -4.
        if (zlomek > 0.5 || (zlomek == 0.5 && std::fmod(t, 2.0) != 0)) t += dal;
        break;
    case szNahoru:
        if (zlomek != 0) t += dal;
        break;
    case szDolu:
        break;
    case szMatematicky:
        if (zlomek >= 0.5) t += dal;
        break;
    default:
        return x;
    }
    const double r = krok * t;
    return std::isfinite(r) ? r : x;
}

double Zaokrouhli(const tZaokrouhlovani &pravidlo, double x) {
    return ZaokrouhliNaNasobky(pravidlo.Smer, x, pravidlo.Krok());
}

double ZaokrouhliNahoruNaNasobek(double x, double krok) {
    const double q = x / krok;
    if (!std::isfinite(q)) return x;
    const double t = std::trunc(q);
    if (q == t) return x;
    // With step 5, 7 gives 10 but -7 gives -5, since truncation already moves a negative x up.
    return krok * t + (x > 0 ? krok : 0.0);
}

int32_t MulDiv64(int32_t a, int32_t b, int32_t c) {
    if (c == 0) throw ExHortana(QStringLiteral("Dělení nulou."));
    // INT32_MIN x INT32_MIN / -1 is 2^62: the product and quotient fit into 64 bits.
    const int64_t r = int64_t(a) * int64_t(b) / int64_t(c);
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(r);
}

void NastavDvaBity(uint8_t &bajt, int32_t pozice, int32_t hodnota) {
    if (pozice < 0 || pozice > 7) return;
    // At position 7 the mask is 0x180; the cast back to a byte drops bit 8.
    const unsigned maska = 3u << pozice;
    bajt = uint8_t((bajt & ~maska) | ((unsigned(hodnota) & 3u) << pozice));
}

} // namespace UNI
