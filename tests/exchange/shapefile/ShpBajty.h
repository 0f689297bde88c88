#pragma once
// Shapefile and dBase bytes written out by hand from the format tables, for the reader tests.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <climits>
#include <cstring>
#include <vector>

namespace ShpBajty {

inline void Le32(QByteArray &b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char(uint32_t(v) >> (8 * i)));
}
inline void Be32(QByteArray &b, int32_t v) {
    for (int i = 3; i >= 0; --i) b.append(char(uint32_t(v) >> (8 * i)));
}
inline void LeD(QByteArray &b, double d) {
    char c[8];
    std::memcpy(c, &d, 8);
    b.append(c, 8);
}

// The 100-byte header: file code, length, version, type and the eight extents.
inline QByteArray Hlavicka(int32_t typ, const std::vector<double> &ext = {0, 0, 0, 0, 0, 0, 0, 0}, int32_t delkaSlov = 50) {
    QByteArray b;
    Be32(b, 9994);
    b.append(20, '\0');
    Be32(b, delkaSlov);
    Le32(b, 1000);
    Le32(b, typ);
    for (int i = 0; i < 8; ++i) LeD(b, i < int(ext.size()) ? ext[size_t(i)] : 0.0);
    return b;
}

// A record: number, content length in words, content.
inline QByteArray Zaznam(int32_t cislo, const QByteArray &obsah, int32_t delkaSlov = INT32_MIN) {
    QByteArray b;
    Be32(b, cislo);
    Be32(b, delkaSlov != INT32_MIN ? delkaSlov : int32_t(obsah.size() / 2));
    return b + obsah;
}

inline QByteArray Bod(double x, double y) {
    QByteArray b;
    Le32(b, 1);
    LeD(b, x);
    LeD(b, y);
    return b;
}

inline QByteArray Null() {
    QByteArray b;
    Le32(b, 0);
    return b;
}

struct tXY {
    double x, y;
};

// A polyline (3) or polygon (5) with the box, the part starts and the points.
inline QByteArray Casti(int32_t typ, const std::vector<int32_t> &casti, const std::vector<tXY> &body,
                        const std::vector<double> &box = {0, 0, 0, 0}, int32_t pocetCasti = INT32_MIN,
                        int32_t pocetBodu = INT32_MIN) {
    QByteArray b;
    Le32(b, typ);
    for (double d : box) LeD(b, d);
    Le32(b, pocetCasti != INT32_MIN ? pocetCasti : int32_t(casti.size()));
    Le32(b, pocetBodu != INT32_MIN ? pocetBodu : int32_t(body.size()));
    for (int32_t c : casti) Le32(b, c);
    for (const tXY &p : body) {
        LeD(b, p.x);
        LeD(b, p.y);
    }
    return b;
}

// The Z block (and the M block when asked) added to a polyline content of type 13.
inline QByteArray ZBloky(const std::vector<double> &z, bool m, const std::vector<double> &mh = {}) {
    QByteArray b;
    double zmin = z.empty() ? 0 : z[0], zmax = zmin;
    for (double v : z) zmin = std::min(zmin, v), zmax = std::max(zmax, v);
    LeD(b, zmin);
    LeD(b, zmax);
    for (double v : z) LeD(b, v);
    if (m) {
        LeD(b, 0);
        LeD(b, 0);
        for (size_t i = 0; i < z.size(); ++i) LeD(b, i < mh.size() ? mh[i] : 0.0);
    }
    return b;
}

// A dBase III table with character fields: names, widths and the records' raw bytes (each
// value padded with blanks; a null value is all blanks).
inline QByteArray Dbf(const QStringList &nazvy, const std::vector<int> &sirky, const std::vector<std::vector<QByteArray>> &zaznamy) {
    QByteArray b;
    int delkaZaznamu = 1;
    for (int s : sirky) delkaZaznamu += s;
    b.append(char(0x03));
    b.append(char(126));
    b.append(char(1));
    b.append(char(1));
    Le32(b, int32_t(zaznamy.size()));
    const int hlavicka = 32 + 32 * int(nazvy.size()) + 1;
    b.append(char(hlavicka & 0xFF));
    b.append(char(hlavicka >> 8));
    b.append(char(delkaZaznamu & 0xFF));
    b.append(char(delkaZaznamu >> 8));
    b.append(20, '\0');
    for (int i = 0; i < nazvy.size(); ++i) {
        QByteArray pole(32, '\0');
        const QByteArray n = nazvy[i].toLatin1();
        std::memcpy(pole.data(), n.constData(), size_t(std::min<qsizetype>(n.size(), 10)));
        pole[11] = 'C';
        pole[16] = char(sirky[size_t(i)]);
        b.append(pole);
    }
    b.append(char(0x0D));
    for (const auto &z : zaznamy) {
        b.append(' ');
        for (size_t i = 0; i < sirky.size(); ++i) {
            QByteArray v = i < z.size() ? z[i] : QByteArray();
            v = v.left(sirky[i]);
            v.append(sirky[i] - int(v.size()), ' ');
            b.append(v);
        }
    }
    b.append(char(0x1A));
    return b;
}

}  // namespace ShpBajty
