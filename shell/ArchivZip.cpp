/*
 * Reads a ZIP archive held in memory. Otevri finds the end record, walks the central directory and
 * stores the entries together with the archive's bytes; Data later unpacks one entry from those
 * bytes and checks its size and CRC. Offsets come from the archive itself, so they are compared
 * with its bounds before each read. A failed Otevri leaves no entries behind.
 */
#include "shell/ArchivZip.h"

#include <zlib.h>

#include <QtEndian>

namespace {

// Neither reader checks bounds: the caller makes sure that 2 or 4 bytes follow i. The address need
// not be aligned.
quint16 ZipU16(const QByteArray &d, qint64 i) { return qFromLittleEndian<quint16>(d.constData() + i); }
quint32 ZipU32(const QByteArray &d, qint64 i) { return qFromLittleEndian<quint32>(d.constData() + i); }

} // namespace

bool tArchivZip::Otevri(const QByteArray &data) {
    fPolozky.clear();
    fData.clear();
    const qint64 n = data.size();
    constexpr qint64 kKonec = 22;
    if (n < kKonec) return false;
    // The end record lies within the last 64 KiB + 22 bytes (its comment is at most 65535).
    qint64 konec = -1;
    // The comment must end exactly at the end of the data, so a chance signature is passed over:
    // in 122 bytes, a record at 80 needs a comment of 20.
    for (qint64 i = n - kKonec; i >= 0 && i >= n - kKonec - 65535; --i)
        if (ZipU32(data, i) == 0x06054b50u && i + kKonec + ZipU16(data, i + 20) == n) {
            konec = i;
            break;
        }
    if (konec < 0) return false;
    const quint16 pocet = ZipU16(data, konec + 10);
    const qint64 velikostAdresare = ZipU32(data, konec + 12), zacatek = ZipU32(data, konec + 16);
    // ZIP64 archives and archives split over several disks are not ours.
    if (ZipU16(data, konec + 4) != 0 || ZipU16(data, konec + 6) != 0 || zacatek > konec ||
        velikostAdresare > konec - zacatek || qint64(pocet) * 46 > velikostAdresare)
        return false;
    std::vector<tPolozka> polozky;
    // The count was held against 46 bytes per entry above, so the archive's size limits this
    // reservation.
    polozky.reserve(pocet);
    qint64 i = zacatek;
    const qint64 mez = zacatek + velikostAdresare;
    for (int k = 0; k < pocet; ++k) {
        if (i + 46 > mez || ZipU32(data, i) != 0x02014b50u) return false;
        const quint16 priznaky = ZipU16(data, i + 8);
        tPolozka p;
        p.Metoda = ZipU16(data, i + 10);
        p.Crc = ZipU32(data, i + 16);
        p.Komprimovano = ZipU32(data, i + 20);
        p.Velikost = ZipU32(data, i + 24);
        const qint64 delkaJmena = ZipU16(data, i + 28), extra = ZipU16(data, i + 30), komentar = ZipU16(data, i + 32);
        p.LokalniHlavicka = ZipU32(data, i + 42);
        if (i + 46 + delkaJmena + extra + komentar > mez || p.LokalniHlavicka + 30 > zacatek) return false;
        const QByteArray jmeno = data.mid(i + 46, delkaJmena);
        // Flag bit 11 marks a UTF-8 name.
        p.Jmeno = (priznaky & 0x800) ? QString::fromUtf8(jmeno) : QString::fromLatin1(jmeno);
        polozky.push_back(std::move(p));
        i += 46 + delkaJmena + extra + komentar;
    }
    fData = data;
    fPolozky = std::move(polozky);
    return true;
}

QString tArchivZip::Jmeno(int i) const { return i >= 0 && i < Pocet() ? fPolozky[size_t(i)].Jmeno : QString(); }

bool tArchivZip::Data(int i, QByteArray &vysledek) const {
    vysledek.clear();
    if (i < 0 || i >= Pocet()) return false;
    const tPolozka &p = fPolozky[size_t(i)];
    const qint64 h = p.LokalniHlavicka, n = fData.size();
    if (h + 30 > n || ZipU32(fData, h) != 0x04034b50u) return false;
    // Name and extra lengths are read again here because the local header's may differ from the
    // directory's.
    const qint64 od = h + 30 + ZipU16(fData, h + 26) + ZipU16(fData, h + 28);
    if (od > n || p.Komprimovano > n - od || p.Velikost > kMaxVelikost) return false;
    QByteArray vystup;
    if (p.Metoda == 0) {
        if (p.Komprimovano != p.Velikost) return false;
        vystup = fData.mid(od, p.Komprimovano);
    } else if (p.Metoda == 8) {
        // The stated size is all the room there is: a stream that wants more is damaged.
        vystup.resize(qsizetype(p.Velikost));
        z_stream z{};
        // Negative window bits select raw deflate, as ZIP entries carry no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(fData.constData() + od));
        z.avail_in = uInt(p.Komprimovano);
        z.next_out = reinterpret_cast<Bytef *>(vystup.data());
        z.avail_out = uInt(p.Velikost);
        const int r = inflate(&z, Z_FINISH);
        const bool ok = r == Z_STREAM_END && z.total_out == uLong(p.Velikost);
        // Released before the result is tested, so a damaged stream leaks nothing.
        inflateEnd(&z);
        if (!ok) return false;
    } else {
        return false;
    }
    if (crc32(0L, reinterpret_cast<const Bytef *>(vystup.constData()), uInt(vystup.size())) != p.Crc) return false;
    vysledek = std::move(vystup);
    return true;
}
