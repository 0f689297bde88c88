#include "core/UNIRazeni.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace UNI {

const QCollator &KolatorJazyka(Qt::CaseSensitivity citlivost) {
    struct tKolator {
        QCollator k;
        QLocale jazyk;
        bool pripraven = false;
    };
    static thread_local tKolator kolatory[2];
    tKolator &t = kolatory[citlivost == Qt::CaseSensitive ? 1 : 0];
    const QLocale l;
    // The locales are compared themselves: their names would be a new string at every call.
    if (!t.pripraven || l != t.jazyk) {
        t.k = QCollator(l);
        t.k.setCaseSensitivity(citlivost);
        t.jazyk = l;
        t.pripraven = true;
    }
    return t.k;
}

const QCollator &KolatorCesky() {
    static thread_local const QCollator k = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return k;
}

void SeradCesky(QStringList &texty) {
    const QCollator &k = KolatorCesky();
    std::stable_sort(texty.begin(), texty.end(), [&k](const QString &a, const QString &b) { return k.compare(a, b) < 0; });
}

void tSortObject::Serad(int32_t lo, int32_t hi) {
    // Recurses into the smaller part and loops over the larger one, so that the depth of
    // recursion stays logarithmic even when the pivots are poor.
    while (lo < hi) {
        SelectPivot(static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2));
        int32_t i = lo, j = hi;
        do {
            // With a consistent comparison the pivot stops both scans; the bounds only keep
            // an inconsistent descendant from reading outside lo..hi.
            while (i < hi && CompareWith(i) < 0) ++i;
            while (j > lo && CompareWith(j) > 0) --j;
            if (i <= j) {
                SwapItems(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        // A consistent comparison always swaps in the first pass, so both parts are smaller
        // than lo..hi; an inconsistent one must not make the sort run for ever.
        if (j >= hi) j = hi - 1;
        if (i <= lo) i = lo + 1;
        if (j - lo < hi - i) {
            if (lo < j) Serad(lo, j);
            lo = i;
        } else {
            if (i < hi) Serad(i, hi);
            hi = j;
        }
    }
}

int32_t PorovnejDouble(double a, double b) {
    if (a == b) return 0;  // also equal infinities, whose difference is NaN
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? 1 : -1);
    if (std::isfinite(a) && std::isfinite(b)) {
        const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
        if (std::fabs(a - b) <= tolerance) return 0;
    }
    return a < b ? -1 : 1;
}

int32_t tSortDoubleDynArray::CompareWith(int32_t index) { return PorovnejDouble(Pole[index], Pivot); }

void tSortDoubleDynArray::SwapItems(int32_t index1, int32_t index2) { std::swap(Pole[index1], Pole[index2]); }

namespace {

// Letters a to z fold to upper case; every other character compares by its code.
inline int32_t Sloz(char16_t c) { return (c >= u'a' && c <= u'z') ? c - 32 : c; }

// Case-insensitive comparison of text1[from1..] and text2[from2..] in the fold above;
// a text that is a prefix of the other sorts first.
int32_t PorovnejBezVelikosti(const QString &text1, qsizetype from1, const QString &text2, qsizetype from2) {
    const qsizetype n1 = text1.size() - from1, n2 = text2.size() - from2;
    const qsizetype n = std::min(n1, n2);
    for (qsizetype k = 0; k < n; ++k) {
        const int32_t d = Sloz(text1[from1 + k].unicode()) - Sloz(text2[from2 + k].unicode());
        if (d != 0) return d;
    }
    return n1 < n2 ? -1 : (n1 > n2 ? 1 : 0);
}

// The significant part of a run of number characters: the leading zeros skipped. A run with
// a character that has no decimal value (a Roman numeral, a fraction) counts as 0, an empty
// significant part.
struct tBeh {
    qsizetype od, po;
};

tBeh VyznamnaCast(const QString &text, qsizetype od, qsizetype po) {
    for (qsizetype k = od; k < po; ++k) {
        const int v = text[k].digitValue();
        if (v < 0 || v > 9) return {po, po};
    }
    while (od < po && text[od].digitValue() == 0) ++od;
    return {od, po};
}

// Compares two runs by their value at any length, so that a run too long for 64 bits
// still sorts after a shorter number. Digits of any script compare by their value.
int32_t PorovnejBehy(const QString &text1, qsizetype od1, qsizetype po1, const QString &text2, qsizetype od2,
                     qsizetype po2) {
    const tBeh a = VyznamnaCast(text1, od1, po1), b = VyznamnaCast(text2, od2, po2);
    const qsizetype na = a.po - a.od, nb = b.po - b.od;
    if (na != nb) return na < nb ? -1 : 1;
    for (qsizetype k = 0; k < na; ++k) {
        const int d = text1[a.od + k].digitValue() - text2[b.od + k].digitValue();
        if (d != 0) return d < 0 ? -1 : 1;
    }
    return 0;
}

} // namespace

int32_t PorovnejPrirozene(const QString &text1, const QString &text2) {
    const qsizetype n1 = text1.size(), n2 = text2.size();
    qsizetype i = 0, j = 0;
    for (;;) {
        if (i >= n1 || j >= n2) return PorovnejBezVelikosti(text1, i, text2, j);
        const QChar c1 = text1[i], c2 = text2[j];
        if (c1.isNumber() && c2.isNumber()) {
            qsizetype e1 = i + 1, e2 = j + 1;
            while (e1 < n1 && text1[e1].isNumber()) ++e1;
            while (e2 < n2 && text2[e2].isNumber()) ++e2;
            const bool stejneTexty =
                e1 - i == e2 - j && QStringView(text1).sliced(i, e1 - i) == QStringView(text2).sliced(j, e2 - j);
            if (!stejneTexty) {
                const int32_t r = PorovnejBehy(text1, i, e1, text2, j, e2);
                if (r != 0) return r;
            }
            i = e1;
            j = e2;
            continue;
        }
        ++i;
        ++j;
        if (c1 != c2) {
            const int32_t d = Sloz(c1.unicode()) - Sloz(c2.unicode());
            if (d != 0) return d;
        }
    }
}

double PodobnostZacatku(const QString &text1, const QString &text2) {
    const QLocale locale;
    const QString a = locale.toUpper(text1), b = locale.toUpper(text2);
    const qsizetype kratsi = std::min(a.size(), b.size()), delsi = std::max(a.size(), b.size());
    if (kratsi == 0) return delsi == 0 ? 1.0 : 0.0;
    qsizetype shodne = 0;
    while (shodne < kratsi && a[shodne] == b[shodne]) ++shodne;
    return double(shodne) / double(delsi);
}

int32_t PorovnejBajty(const QByteArray &bajty1, const QByteArray &bajty2) {
    const qsizetype n = std::min(bajty1.size(), bajty2.size());
    const int c = n > 0 ? std::memcmp(bajty1.constData(), bajty2.constData(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    return bajty1.size() < bajty2.size() ? -1 : (bajty1.size() > bajty2.size() ? 1 : 0);
}

int32_t PorovnejPamet(const void *blok1, const void *blok2, int64_t n) {
    const auto *a = static_cast<const unsigned char *>(blok1);
    const auto *b = static_cast<const unsigned char *>(blok2);
    for (int64_t k = 0; k < n; ++k)
        if (a[k] != b[k]) return int32_t(a[k]) - int32_t(b[k]);
    return 0;
}

} // namespace UNI
