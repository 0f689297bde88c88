/*
 * Encodes pictures as JPEG in memory and lets an EXIF block be carried over from another JPEG.
 * ExifBlok copies the block out of existing bytes, NastavOrientaci can change the orientation in
 * that copy, and Koduj writes it ahead of the picture data. The pixels are not turned here, so the
 * caller must keep them in agreement with the orientation in the block.
 */
#include "canvas/obrazky/JpgZapis.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include "canvas/obrazky/ObrazkyZaklad.h"

namespace JpgZapis {

namespace {

struct tChybaKodovani {
    // Has to come first, since ChybaKodovaniExit turns the pointer to it into a pointer to the
    // whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf skok;
    char zprava[JMSG_LENGTH_MAX];
};

void ChybaKodovaniExit(j_common_ptr cinfo) {
    auto *ch = reinterpret_cast<tChybaKodovani *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, ch->zprava);
    std::longjmp(ch->skok, 1);
}

// Bytes 01 12 give 0x0112 when big is set and 0x1201 when not. The caller must make sure that both
// bytes exist.
uint16_t CtiU16(const QByteArray &b, qsizetype i, bool big) {
    const auto a = uint8_t(b[i]), c = uint8_t(b[i + 1]);
    return big ? uint16_t(a << 8 | c) : uint16_t(c << 8 | a);
}

uint32_t CtiU32(const QByteArray &b, qsizetype i, bool big) {
    return big ? uint32_t(CtiU16(b, i, true)) << 16 | CtiU16(b, i + 2, true)
               : uint32_t(CtiU16(b, i + 2, false)) << 16 | CtiU16(b, i, false);
}

// libjpeg's state lives in the caller's frame; the jump back from error_exit only touches
// objects without destructors (the raw buffer is freed by hand).
bool KodujDoBufferu(const QImage &img, int kvalita, const QByteArray &app1, unsigned char *&buf, unsigned long &n,
                    char *zprava) {
    jpeg_compress_struct c;
    tChybaKodovani ch;
    c.err = jpeg_std_error(&ch.pub);
    ch.pub.error_exit = ChybaKodovaniExit;
    if (setjmp(ch.skok)) {
        std::snprintf(zprava, JMSG_LENGTH_MAX, "%s", ch.zprava);
        jpeg_destroy_compress(&c);
        return false;
    }
    jpeg_create_compress(&c);
    // With buf null and n zero on entry, libjpeg allocates the output itself; Koduj releases it
    // with free.
    jpeg_mem_dest(&c, &buf, &n);
    c.image_width = JDIMENSION(img.width());
    c.image_height = JDIMENSION(img.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and reset the quantisation tables, so they come after
    // the one and before the quality.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kvalita, TRUE);
    jpeg_start_compress(&c, TRUE);
    if (!app1.isEmpty())
        jpeg_write_marker(&c, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(app1.constData()),
                          unsigned(app1.size()));
    // The APP1 marker above has to be written after jpeg_start_compress and before the first row.
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = const_cast<uchar *>(img.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return true;
}

} // namespace

QByteArray Koduj(const QImage &obrazek, int kvalita, const QByteArray &exifApp1) {
    if (obrazek.isNull() || obrazek.width() <= 0 || obrazek.height() <= 0)
        throw ExObrazek(QStringLiteral("Obrázek je prázdný."));
    // A marker segment holds at most 65533 bytes of payload; a longer block cannot be kept.
    const QByteArray app1 = exifApp1.size() <= 65533 ? exifApp1 : QByteArray();
    // The three-byte RGB layout is what KodujDoBufferu declares to libjpeg; any alpha channel is
    // lost.
    const QImage img = obrazek.convertToFormat(QImage::Format_RGB888);
    unsigned char *buf = nullptr;
    unsigned long n = 0;
    char zprava[JMSG_LENGTH_MAX] = {};
    const bool ok = KodujDoBufferu(img, std::clamp(kvalita, 1, 100), app1, buf, n, zprava);
    QByteArray v;
    if (ok) v = QByteArray(reinterpret_cast<const char *>(buf), qsizetype(n));
    std::free(buf);
    if (!ok) throw ExObrazek(QString::fromLocal8Bit(zprava));
    return v;
}

QByteArray ExifBlok(const QByteArray &jpeg) {
    if (jpeg.size() < 4 || uint8_t(jpeg[0]) != 0xFF || uint8_t(jpeg[1]) != 0xD8) return {};
    qsizetype i = 2;
    while (i + 4 <= jpeg.size()) {
        if (uint8_t(jpeg[i]) != 0xFF) return {};
        const uint8_t m = uint8_t(jpeg[i + 1]);
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) return {};  // end of picture, start of scan: no more headers
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        const qsizetype delka = CtiU16(jpeg, i + 2, true);
        if (delka < 2 || i + 2 + delka > jpeg.size()) return {};
        // The shortest match is 8: two length bytes and the six of the identifier. An APP1 segment
        // with other content is passed over.
        if (m == 0xE1 && delka >= 8 && jpeg.mid(i + 4, 6) == QByteArray("Exif\0\0", 6))
            return jpeg.mid(i + 4, delka - 2);
        i += 2 + delka;
    }
    return {};
}

// Overwrites an existing entry and does not add one. On false the block is unchanged; the value is
// written without a range check.
bool NastavOrientaci(QByteArray &exifApp1, uint16_t orientace) {
    constexpr qsizetype t = 6;  // the TIFF block follows "Exif\0\0"
    if (exifApp1.size() < t + 8 || !exifApp1.startsWith(QByteArray("Exif\0\0", 6))) return false;
    bool big;
    if (exifApp1[t] == 'M' && exifApp1[t + 1] == 'M')
        big = true;
    else if (exifApp1[t] == 'I' && exifApp1[t + 1] == 'I')
        big = false;
    else
        return false;
    if (CtiU16(exifApp1, t + 2, big) != 42) return false;
    // TIFF offsets count from the byte-order mark, so t is added: a stored 8 gives 14, just past
    // the header and the lowest position accepted.
    const qsizetype ifd = t + qsizetype(CtiU32(exifApp1, t + 4, big));
    if (ifd < t + 8 || ifd + 2 > exifApp1.size()) return false;
    const int pocet = CtiU16(exifApp1, ifd, big);
    // The whole table of 12-byte entries is checked here, so the reads in the loop stay inside the
    // block.
    if (ifd + 2 + qsizetype(pocet) * 12 > exifApp1.size()) return false;
    for (int k = 0; k < pocet; ++k) {
        const qsizetype e = ifd + 2 + qsizetype(k) * 12;
        if (CtiU16(exifApp1, e, big) != 0x0112) continue;
        if (CtiU16(exifApp1, e + 2, big) != 3) return false;  // a SHORT is the only valid type
        // A single SHORT sits in the first two bytes of the value field.
        exifApp1[e + 8] = char(big ? orientace >> 8 : orientace & 0xFF);
        // Orientation 6 becomes 00 06 in a big-endian block and 06 00 in a little-endian one.
        exifApp1[e + 9] = char(big ? orientace & 0xFF : orientace >> 8);
        return true;
    }
    return false;
}

} // namespace JpgZapis
