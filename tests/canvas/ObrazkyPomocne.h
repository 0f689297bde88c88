#pragma once
// Pictures made in the test: JPEG written by libjpeg with an APP1 block of hand-written EXIF
// bytes, and the EXIF bytes themselves laid out tag by tag in either byte order.
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <vector>

// A JPEG of the picture (any format; written as 24-bit) with an optional APP1 block.
inline QByteArray ZapisJpeg(const QImage &obrazek, const QByteArray &app1 = {}, int kvalita = 95) {
    const QImage img = obrazek.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char *buf = nullptr;
    unsigned long n = 0;
    jpeg_mem_dest(&c, &buf, &n);
    c.image_width = JDIMENSION(img.width());
    c.image_height = JDIMENSION(img.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kvalita, TRUE);
    jpeg_start_compress(&c, TRUE);
    if (!app1.isEmpty())
        jpeg_write_marker(&c, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(app1.constData()), unsigned(app1.size()));
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = const_cast<uchar *>(img.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    QByteArray v(reinterpret_cast<const char *>(buf), qsizetype(n));
    jpeg_destroy_compress(&c);
    free(buf);
    return v;
}

// EXIF (TIFF) bytes written field by field: IFD0, the EXIF IFD and the GPS IFD.
class tExifBajty {
public:
    explicit tExifBajty(bool bigEndian) : fBig(bigEndian) {}

    struct tPolozka {
        uint16_t typ = 0;  // 1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, 7 UNDEFINED
        uint32_t pocet = 0;
        QByteArray data;   // already in the file's byte order
    };
    // ifd: 0 IFD0, 1 EXIF, 2 GPS
    void Short(int ifd, uint16_t tag, uint16_t v) { fIfd[ifd][tag] = {3, 1, U16(v)}; }
    void Ascii(int ifd, uint16_t tag, const QByteArray &t) { fIfd[ifd][tag] = {2, uint32_t(t.size() + 1), t + '\0'}; }
    void Undefined(int ifd, uint16_t tag, const QByteArray &t) { fIfd[ifd][tag] = {7, uint32_t(t.size()), t}; }
    void Racionalni(int ifd, uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> hodnoty) {
        QByteArray d;
        for (auto [c, j] : hodnoty) d += U32(c) + U32(j);
        fIfd[ifd][tag] = {5, uint32_t(hodnoty.size()), d};
    }

    // The APP1 payload: "Exif\0\0" and the TIFF block.
    QByteArray App1() const {
        QByteArray t = fBig ? QByteArray("MM\0\x2A", 4) + U32(8) : QByteArray("II\x2A\0", 4) + U32(8);
        auto ifd0 = fIfd[0];
        const bool maExif = !fIfd[1].empty(), maGps = !fIfd[2].empty();
        if (maExif) ifd0[0x8769] = {4, 1, U32(0)};
        if (maGps) ifd0[0x8825] = {4, 1, U32(0)};
        // Offsets: IFD0 at 8, then its data, then the EXIF IFD, then the GPS IFD.
        std::vector<std::map<uint16_t, tPolozka>> ifdy = {ifd0};
        if (maExif) ifdy.push_back(fIfd[1]);
        if (maGps) ifdy.push_back(fIfd[2]);
        std::vector<uint32_t> zacatky;
        uint32_t pozice = 8;
        for (auto &m : ifdy) {
            zacatky.push_back(pozice);
            pozice += 2 + 12 * uint32_t(m.size()) + 4;
            for (auto &[tag, p] : m)
                if (p.data.size() > 4) pozice += uint32_t(p.data.size() + (p.data.size() & 1));
        }
        size_t k = 1;
        if (maExif) ifdy[0][0x8769].data = U32(zacatky[k++]);
        if (maGps) ifdy[0][0x8825].data = U32(zacatky[k++]);
        for (size_t i = 0; i < ifdy.size(); ++i) {
            const auto &m = ifdy[i];
            uint32_t data = zacatky[i] + 2 + 12 * uint32_t(m.size()) + 4;
            QByteArray zaznamy = U16(uint16_t(m.size())), navic;
            for (auto &[tag, p] : m) {
                zaznamy += U16(tag) + U16(p.typ) + U32(p.pocet);
                if (p.data.size() <= 4) {
                    zaznamy += p.data + QByteArray(4 - p.data.size(), '\0');
                } else {
                    zaznamy += U32(data + uint32_t(navic.size()));
                    navic += p.data;
                    if (p.data.size() & 1) navic += '\0';
                }
            }
            t += zaznamy + U32(0) + navic;
        }
        return QByteArray("Exif\0\0", 6) + t;
    }

    QByteArray U16(uint16_t v) const {
        QByteArray b(2, '\0');
        b[fBig ? 1 : 0] = char(v & 0xFF);
        b[fBig ? 0 : 1] = char(v >> 8);
        return b;
    }
    QByteArray U32(uint32_t v) const {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) b[fBig ? 3 - i : i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }

private:
    bool fBig;
    std::map<uint16_t, tPolozka> fIfd[3];
};
