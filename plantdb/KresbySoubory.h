#pragma once
// File look-ups of the plant drawings in the textures folder. The drawings come from a
// Windows catalogue whose names differ from the files in letter case; on Linux a name is
// therefore matched ignoring case, path component by path component.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

#include "core/Chyby.h"

namespace KresbySoubory {

// The existing file or folder folder + relative name (components separated by "/"), each
// component matched exactly first and then ignoring case; empty when there is none. A
// component "." or ".." or an empty one never matches, so a name cannot leave the folder.
QString Najdi(const QString &slozka, const QString &relativne);

// Reads a whole file; false when it cannot be opened or read.
bool NactiCely(const QString &soubor, QByteArray &obsah, int64_t maxVelikost = int64_t(1) << 31);

// Little-endian reading over a byte block that raises the given message at the first read
// past its end.
class tCtecka {
public:
    tCtecka(const QByteArray &data, QString chyba) : fData(data), fChyba(std::move(chyba)) {}
    int64_t Pozice() const { return fPos; }
    int64_t Zbyva() const { return int64_t(fData.size()) - fPos; }
    void Nastav(int64_t pozice) {
        if (pozice < 0 || pozice > fData.size()) throw ExHortana(fChyba);
        fPos = pozice;
    }
    void Preskoc(int64_t n) { Nastav(fPos + n); }
    void Cti(void *kam, int64_t n) {
        if (n < 0 || n > Zbyva()) throw ExHortana(fChyba);
        std::memcpy(kam, fData.constData() + fPos, size_t(n));
        fPos += n;
    }
    template <typename T>
    T Hodnota() {
        T v;
        Cti(&v, sizeof v);
        return v;
    }
    const char *Ukazatel() const { return fData.constData() + fPos; }
    [[noreturn]] void Chyba() const { throw ExHortana(fChyba); }

private:
    const QByteArray &fData;
    QString fChyba;
    int64_t fPos = 0;
};

} // namespace KresbySoubory
