#pragma once
// What the plant databank takes from the core of the program: code-page conversion of the
// record's texts, the palette, today's date, the user's number and the report language.
// One place, so that the records and the store do not each reach into the core.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace SluzbyJadra {
QString Z1250(const char *data, int n);
QByteArray Do1250(const QString &text);
QByteArray KamenickyNa1250(const QByteArray &bytes);
uint32_t PaletaBgra(uint8_t index);
uint16_t DnesniDosDatum();
uint16_t CisloUzivatele();
int JazykSestavy();
double PodobnostZacatku(const QString &a, const QString &b);
} // namespace SluzbyJadra

// TEMPORARY until the core sorter lands.
class TStream;
namespace UNI {
class tSortObject {
public:
    virtual ~tSortObject() = default;
    void Serad(int32_t lo, int32_t hi) {
        if (lo >= hi) return;
        SelectPivot((lo + hi) / 2);
        int32_t i = lo, j = hi;
        do {
            while (CompareWith(i) < 0) ++i;
            while (CompareWith(j) > 0) --j;
            if (i <= j) { SwapItems(i, j); ++i; --j; }
        } while (i <= j);
        if (lo < j) Serad(lo, j);
        if (i < hi) Serad(i, hi);
    }
protected:
    virtual void SelectPivot(int32_t index) = 0;
    virtual int32_t CompareWith(int32_t index) = 0;
    virtual void SwapItems(int32_t index1, int32_t index2) = 0;
};
void ZapisString(TStream &s, const QString &text);
QString NactiString(TStream &s, bool ansi);
} // namespace UNI
