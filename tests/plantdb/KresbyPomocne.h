/*
 * Builds drawing files in memory, field by field, so that tests can choose every value, including
 * broken ones. Pridej appends a value as raw bytes, and the other builders are made from it. The
 * tVdf object grows one file as its chunk methods are called, in the order of the calls. For the
 * other format Vd2Obrazek makes one picture and Vd2 joins up to four of them behind a directory of
 * offsets. Nothing here checks order or completeness, and Soubor puts the finished bytes on disk.
 */
#pragma once
// Hand-built bytes of the plant drawing formats, laid out from the format tables: chunked
// ".VDF" crown shapes and ".vd2" perennial drawings.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace KresbyPomocne {

// The type of the argument decides how many bytes are written, in the byte order of the machine.
// That is why the calls below cast their constants: a bare 0 would add four bytes instead of one
// or two.
template <typename T>
inline void Pridej(QByteArray &b, T v) {
    b.append(reinterpret_cast<const char *>(&v), sizeof v);
}

inline void Soubor(const QString &cesta, const QByteArray &obsah) {
    QFile f(cesta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(obsah);
}

// A ".VDF" file chunk by chunk.
struct tVdf {
    QByteArray b = QByteArray(10, 'h');
    // Appends five bytes: the type, two of length, the count and a zero. The length covers only
    // the body that the caller appends next, not these five bytes.
    void Hlava(uint8_t typ, uint16_t delka, uint8_t pocet = 0) {
        Pridej(b, typ);
        Pridej(b, delka);
        Pridej(b, pocet);
        Pridej(b, uint8_t(0));
    }
    void Hlavicka(uint16_t sx, uint16_t sy, uint16_t stredx, uint16_t polygonu, uint16_t bodu) {
        // The body has six 16-bit values and one 32-bit value, 6 * 2 + 4 = 16 bytes.
        Hlava(1, 16);
        for (uint16_t v : {sx, sy, stredx, uint16_t(0), polygonu, bodu}) Pridej(b, v);
        Pridej(b, uint32_t(0));
    }
    // Codes as (fix, palette index).
    void Kody(const std::vector<std::pair<uint8_t, uint8_t>> &kody) {
        // A code takes seven bytes, the pair and five of filling, so three codes give a length of
        // 21.
        Hlava(2, uint16_t(kody.size() * 7), uint8_t(kody.size()));
        for (auto [fix, barva] : kody) {
            Pridej(b, fix);
            Pridej(b, barva);
            for (int i = 0; i < 5; ++i) Pridej(b, uint8_t(0x55));
        }
    }
    void Pasy(const std::vector<int16_t> &p) {
        Hlava(3, uint16_t(p.size() * 2));
        for (int16_t v : p) Pridej(b, v);
    }
    void Koruna(int16_t y1, int16_t y2) {
        Hlava(4, 6);
        Pridej(b, y1);
        Pridej(b, y2);
        Pridej(b, int16_t(77));
    }
    // Returns the bytes instead of appending them, so several polygons can be joined and passed to
    // Data as one chunk. A polygon takes 8 bytes and 5 more per point: 23 for a triangle.
    static QByteArray Polygon(uint8_t kod, const std::vector<std::pair<int16_t, int16_t>> &body) {
        QByteArray d;
        Pridej(d, uint16_t(body.size()));
        Pridej(d, uint32_t(0xDEADBEEF));
        Pridej(d, kod);
        Pridej(d, uint8_t(0));
        for (auto [x, y] : body) {
            Pridej(d, uint8_t(9));
            Pridej(d, x);
            Pridej(d, y);
        }
        return d;
    }
    void Data(const QByteArray &d) {
        Hlava(5, uint16_t(d.size()));
        b.append(d);
    }
    void Konec() { Hlava(255, 0); }
};

// A picture of a ".vd2" file: colours as (part, colour value), then groups of triangles.
inline QByteArray Vd2Obrazek(const std::vector<std::pair<uint8_t, int32_t>> &barvy,
                             const std::vector<std::pair<int32_t, std::vector<float>>> &skupiny,
                             uint16_t posunOdstinu = 0, int16_t posunJasu = 0) {
    QByteArray b;
    Pridej(b, int32_t(barvy.size()));
    for (auto [cast, c] : barvy) {
        Pridej(b, cast);
        Pridej(b, c);
        // This is a double and takes eight bytes. Written as a float it would shift all the fields
        // behind it.
        Pridej(b, 0.25);
        Pridej(b, uint8_t(0));
        Pridej(b, uint16_t(0));
        Pridej(b, uint8_t(0));
        Pridej(b, uint8_t(0));
        Pridej(b, posunOdstinu);
        Pridej(b, int16_t(0));
        Pridej(b, posunJasu);
    }
    for (float v : {-1.0f, 0.0f, 1.0f, 1.0f}) Pridej(b, v);
    // The groups are collected separately because their total length in bytes has to stand before
    // them.
    QByteArray g;
    for (const auto &[barva, body] : skupiny) {
        Pridej(g, barva);
        Pridej(g, int32_t(4)); // triangles
        // The coordinates are a flat list of x and y, so six floats make three points.
        Pridej(g, int32_t(body.size() / 2));
        for (float v : body) Pridej(g, v);
        Pridej(g, int32_t(-1));
    }
    // A group ends with its own -1, and this further one ends the list of groups.
    Pridej(g, int32_t(-1));
    Pridej(b, int32_t(g.size()));
    b.append(g);
    return b;
}

// A whole ".vd2" file with the four pictures (empty ones absent).
inline QByteArray Vd2(const QByteArray &olisteni, const QByteArray &poupe = {}, const QByteArray &kvet = {},
                      const QByteArray &plod = {}) {
    QByteArray b("VD2\x1A", 4);
    b.append(QByteArray(6, 'x'));
    QByteArray adresar(128, '\0');
    QByteArray data;
    const QByteArray *obrazky[4] = {&olisteni, &poupe, &kvet, &plod};
    for (int i = 0; i < 4; ++i) {
        if (obrazky[i]->isEmpty()) continue;
        // Offsets count from the start of the 128-byte directory, not of the file. With a first
        // picture of 100 bytes, the first two offsets are 128 and 228. An absent picture keeps the
        // offset 0.
        const int32_t ofset = 128 + int32_t(data.size());
        std::memcpy(adresar.data() + 4 + 4 * i, &ofset, 4);
        data.append(*obrazky[i]);
    }
    return b + adresar + data;
}

} // namespace KresbyPomocne
