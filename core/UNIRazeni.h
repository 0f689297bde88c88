#pragma once
// Sorting and comparisons shared by the lists of the program: a quicksort that any list
// plugs into through three virtual operations, a ready-made sorter for arrays of Doubles,
// the natural text comparison (item 2 before item 10), a prefix similarity measure and
// byte-wise comparisons and swaps.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QCollator;

namespace UNI {

// The collator of the program's locale, made once per case mode and rebuilt only when the
// locale changes: lists compare names thousands of times, and making a collator is costly.
const QCollator &KolatorJazyka(Qt::CaseSensitivity citlivost);
// The program's own names (element kinds, categories of hatches, pictures and textures) are
// Czech whatever the user's language: their lists go by the Czech alphabet ("Čtverečky" after
// "Cihly", "Řadová výsadba" after "Plot", "Úsečka" before "Zídka"), case left aside.
const QCollator &KolatorCesky();
// Sorts the texts so, keeping equal ones in their order.
void SeradCesky(QStringList &texty);

// The base of every sorter: a descendant says how to remember a pivot, compare an item
// with it and swap two items; Serad does the rest. The sort is not stable.
class tSortObject {
public:
    virtual ~tSortObject() = default;

    // Sorts the items lo..hi inclusive; nothing when lo >= hi.
    void Serad(int32_t lo, int32_t hi);

protected:
    // Remembers the item at the index as the pivot (a copy: later swaps must not change it).
    virtual void SelectPivot(int32_t index) = 0;
    // Negative when the item sorts before the pivot, 0 when equal, positive when after.
    virtual int32_t CompareWith(int32_t index) = 0;
    virtual void SwapItems(int32_t index1, int32_t index2) = 0;
};

// Sorts the caller's array of Doubles in place, ascending. Values closer than the usual
// floating-point tolerance count as equal; NaN sorts after every number.
class tSortDoubleDynArray : public tSortObject {
public:
    explicit tSortDoubleDynArray(std::vector<double> &pole) : Pole(pole) {}

    std::vector<double> &Pole;
    double Pivot = 0;

protected:
    void SelectPivot(int32_t index) override { Pivot = Pole[index]; }
    int32_t CompareWith(int32_t index) override;
    void SwapItems(int32_t index1, int32_t index2) override;
};

// Compares two Doubles: equal when they differ by at most max(1e-12, 1e-12 x the smaller
// magnitude), otherwise -1 or 1. NaN equals NaN and sorts after every number.
int32_t PorovnejDouble(double a, double b);

// Natural comparison: runs of digits compare by their value, other characters
// case-insensitively. Only the sign of the result counts.
int32_t PorovnejPrirozene(const QString &text1, const QString &text2);

// How much two texts agree from their start, 0..1: the count of equal leading positions
// (upper-cased) divided by the longer length; two empty texts give 1.
double PodobnostZacatku(const QString &text1, const QString &text2);

// -1, 0 or 1; when one array is a prefix of the other, the shorter sorts first.
int32_t PorovnejBajty(const QByteArray &bajty1, const QByteArray &bajty2);
// The difference of the first unequal bytes (each 0..255), or 0 when the n bytes are equal.
int32_t PorovnejPamet(const void *blok1, const void *blok2, int64_t n);

inline void ProhodDouble(double &a, double &b) { const double t = a; a = b; b = t; }
inline void ProhodInt(int32_t &a, int32_t &b) { const int32_t t = a; a = b; b = t; }
inline void ProhodSmallInt(int16_t &a, int16_t &b) { const int16_t t = a; a = b; b = t; }
// Exchanges a and b when a > b.
inline void SeradDvaDouble(double &a, double &b) {
    if (a > b) ProhodDouble(a, b);
}

} // namespace UNI
