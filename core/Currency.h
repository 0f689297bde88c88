#pragma once
// Fixed-point number with four decimals (ten-thousandths in a signed 64-bit integer), the
// type of paper sizes, margins and layout sizes in millimetres. Sums and differences are
// exact; a conversion from a Double rounds to the nearest ten-thousandth, ties to even.
#include <cmath>
#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr int64_t Jednotka = 10000;

    constexpr Currency() = default;
    static constexpr Currency ZRaw(int64_t desetitisiciny) {
        Currency c;
        c.fRaw = desetitisiciny;
        return c;
    }
    static Currency ZDouble(double hodnota) {
        return ZRaw(static_cast<int64_t>(std::nearbyint(hodnota * double(Jednotka))));
    }
    static constexpr Currency ZCelych(int64_t hodnota) { return ZRaw(hodnota * Jednotka); }

    constexpr int64_t Raw() const { return fRaw; }
    constexpr double Double() const { return double(fRaw) / double(Jednotka); }

    friend constexpr Currency operator+(Currency a, Currency b) { return ZRaw(a.fRaw + b.fRaw); }
    friend constexpr Currency operator-(Currency a, Currency b) { return ZRaw(a.fRaw - b.fRaw); }
    constexpr Currency operator-() const { return ZRaw(-fRaw); }
    Currency &operator+=(Currency b) { fRaw += b.fRaw; return *this; }
    Currency &operator-=(Currency b) { fRaw -= b.fRaw; return *this; }
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    int64_t fRaw = 0;
};
