#pragma once
// Small builders of databank files for the plant databank tests.
#include <QByteArray>
#include <ostream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "common/Fixtures.h"
#include "plantdb/DrevinyDat.h"

// A woody record with the given ids and scientific and national names.
inline tDrevina Drevina(uint16_t cislo, uint16_t zadal, const QString &lat, const QString &ces = {},
                        uint8_t typPolozky = 0) {
    tDrevina d;
    std::memset(&d, 0, sizeof d);
    d.Cislo = cislo;
    d.Zadal = zadal;
    d.TypPolozky = typPolozky;
    DrevinyDat::NastavLatinskyNazev(d, lat);
    DrevinyDat::NastavNarodniNazev(d, ces);
    return d;
}

// The 10-byte header of Dreviny.dat: tag, user, version, record size, language.
inline QByteArray HlavickaDatabanky(uint16_t verze = 6270, uint16_t velikost = 305, uint8_t jazyk = 0,
                                    const char *znacka = "D1\x1A") {
    QByteArray h(10, '\0');
    std::memcpy(h.data(), znacka, 3);
    std::memcpy(h.data() + 5, &verze, 2);
    std::memcpy(h.data() + 7, &velikost, 2);
    h[9] = char(jazyk);
    return h;
}

inline QByteArray Bajty(const tDrevina &d) { return QByteArray(reinterpret_cast<const char *>(&d), sizeof d); }

inline QByteArray Databanka(const std::vector<tDrevina> &zaznamy, uint16_t verze = 6270, uint8_t jazyk = 0) {
    QByteArray b = HlavickaDatabanky(verze, 305, jazyk);
    for (const auto &d : zaznamy) b += Bajty(d);
    return b;
}

inline void ZapisSoubor(const QString &nazev, const QByteArray &obsah) {
    QFile f(nazev);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write test file");
    f.write(obsah);
}

inline QByteArray CtiSoubor(const QString &nazev) {
    QFile f(nazev);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A data folder of its own for each test.
struct tSlozka {
    QTemporaryDir dir;
    QString Cesta() const { return dir.path() + QLatin1Char('/'); }
    QString Soubor(const QString &n) const { return Cesta() + n; }
};

// N plants with distinct ids and names.
inline std::vector<tDrevina> MnohoDrevin(int n) {
    std::vector<tDrevina> v;
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        v.push_back(Drevina(uint16_t(i + 1), 0, QStringLiteral("Planta %1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("rostlina %1").arg(i)));
    return v;
}

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }


