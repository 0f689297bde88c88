#pragma once
// A small reader of ZIP archives held in memory (stored and deflated entries), enough for the
// sample projects built into the program. Every count, offset and length is checked against
// the bytes there are before anything is allocated or read: a damaged archive opens as none
// (Otevri false) or yields no bytes for the damaged entry.
#include <QByteArray>
#include <QString>
#include <vector>

class tArchivZip {
public:
    // False when the bytes are no readable archive (the list then stays empty).
    bool Otevri(const QByteArray &data);
    int Pocet() const { return int(fPolozky.size()); }
    // The entry's name as stored (UTF-8 when its flag says so, else code page 437 read as Latin-1).
    QString Jmeno(int i) const;
    // The entry's bytes; false for a bad index, a damaged entry, an unknown method or a CRC
    // that does not match.
    bool Data(int i, QByteArray &vysledek) const;

    // Entries larger than this are refused (a sample project is far smaller).
    static constexpr qint64 kMaxVelikost = qint64(256) << 20;

private:
    struct tPolozka {
        QString Jmeno;
        quint16 Metoda = 0;
        quint32 Crc = 0;
        qint64 Komprimovano = 0, Velikost = 0, LokalniHlavicka = 0;
    };
    QByteArray fData;
    std::vector<tPolozka> fPolozky;
};
