/*
 * Decodes JPEG data with libjpeg into 24-bit pictures and turns them upright. The file and stream
 * readers end in NactiJpgZBajtu, with a protected stream deciphered on the way. There the EXIF
 * orientation is read first, because it decides which way round the wanted size applies; then a
 * scale is chosen, the rows are decoded one at a time and the finished picture is turned. The
 * rotations and mirrorings change the caller's picture and can also be used alone.
 */
#include "canvas/obrazky/JpgSupp.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include "canvas/obrazky/ExifInfo.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "canvas/obrazky/SimpleCrypto.h"
#include "core/Stream.h"

namespace JpgSupp {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; it jumps back
// to the decoding function, which then raises the program's error with libjpeg's message.
struct tChybaJpeg {
    // Must stay the first member: ChybaJpegExit casts libjpeg's pointer to it back to the whole
    // struct.
    jpeg_error_mgr pub;
    std::jmp_buf skok;
    char zprava[JMSG_LENGTH_MAX];
};

void ChybaJpegExit(j_common_ptr cinfo) {
    auto *ch = reinterpret_cast<tChybaJpeg *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, ch->zprava);
    std::longjmp(ch->skok, 1);
}

void ZpravaJpeg(j_common_ptr, int) {}  // warnings of a damaged stream are not shown

// Converts any picture that is neither 24- nor 32-bit into a 24-bit one.
void Priprav(QImage &b) {
    if (ObrazkyZaklad::BajtuNaPixel(b) == 0 && !b.isNull()) b = b.convertToFormat(QImage::Format_BGR888);
}

// Copies pixels of N bytes into a new picture with width and height exchanged. In a 4 x 3 picture
// turned clockwise, (0, 0) goes to (2, 0) and (3, 2) goes to (0, 3).
template <int N> void Otoc(QImage &b, bool vpravo) {
    const int w = b.width(), h = b.height();
    QImage n(h, w, b.format());
    if (n.isNull()) throw std::bad_alloc();
    for (int y = 0; y < h; ++y) {
        const uchar *z = b.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // clockwise: (x, y) goes to (h - 1 - y, x); counter-clockwise: to (y, w - 1 - x)
            const int nx = vpravo ? h - 1 - y : y;
            const int ny = vpravo ? x : w - 1 - x;
            std::memcpy(n.scanLine(ny) + nx * N, z + x * N, N);
        }
    }
    b = std::move(n);
}

// Swaps pixels from both ends towards the middle; with an odd width the middle pixel stays where
// it is.
template <int N> void Vodorovne(QImage &b) {
    const int w = b.width();
    for (int y = 0; y < b.height(); ++y) {
        uchar *r = b.scanLine(y);
        for (int x = 0; x < w / 2; ++x) {
            uchar t[N];
            std::memcpy(t, r + x * N, N);
            std::memcpy(r + x * N, r + (w - 1 - x) * N, N);
            std::memcpy(r + (w - 1 - x) * N, t, N);
        }
    }
}

}  // namespace

void OtocBitmapu90Vpravo(QImage &b) {
    Priprav(b);
    if (b.isNull()) return;
    if (ObrazkyZaklad::BajtuNaPixel(b) == 4) Otoc<4>(b, true);
    else Otoc<3>(b, true);
}

void OtocBitmapu90Vlevo(QImage &b) {
    Priprav(b);
    if (b.isNull()) return;
    if (ObrazkyZaklad::BajtuNaPixel(b) == 4) Otoc<4>(b, false);
    else Otoc<3>(b, false);
}

void PrevratBitmapuVodorovne(QImage &b) {
    Priprav(b);
    if (b.isNull()) return;
    if (ObrazkyZaklad::BajtuNaPixel(b) == 4) Vodorovne<4>(b);
    else Vodorovne<3>(b);
}

void PrevratBitmapuSvisle(QImage &b) {
    Priprav(b);
    if (b.isNull() || b.height() < 2) return;
    const qsizetype n = qsizetype(b.width()) * ObrazkyZaklad::BajtuNaPixel(b);
    std::vector<uchar> t(static_cast<size_t>(n));
    for (int y = 0; y < b.height() / 2; ++y) {
        // The first scanLine call detaches a shared picture, so both pointers lead into the same
        // copy.
        uchar *a = b.scanLine(y), *c = b.scanLine(b.height() - 1 - y);
        std::memcpy(t.data(), a, size_t(n));
        std::memcpy(a, c, size_t(n));
        std::memcpy(c, t.data(), size_t(n));
    }
}

void OtocBitmapu180(QImage &b) {
    PrevratBitmapuVodorovne(b);
    PrevratBitmapuSvisle(b);
}

void OtocPodleExif(QImage &b, int orientace) {
    switch (orientace) {
    case 2: PrevratBitmapuVodorovne(b); break;
    case 3: OtocBitmapu180(b); break;
    case 4: PrevratBitmapuSvisle(b); break;
    // Clockwise sends (x, y) to (h - 1 - y, x), and the mirror then makes it (y, x): code 5 is a
    // swap of rows and columns. Code 7 does the same across the other diagonal.
    case 5: OtocBitmapu90Vpravo(b); PrevratBitmapuVodorovne(b); break;
    case 6: OtocBitmapu90Vpravo(b); break;
    case 7: OtocBitmapu90Vlevo(b); PrevratBitmapuVodorovne(b); break;
    case 8: OtocBitmapu90Vlevo(b); break;
    default: break;
    }
}

int MeritkoDekodovani(int w, int h, int cw, int ch) {
    // Takes the strongest reduction that leaves both sides no smaller than wanted. For 4000 x 3000
    // wanted at 400 x 300, 1/8 gives 500 x 375 and is enough; wanted at 600 x 300, 500 is too
    // narrow and 1/4 is used.
    if (w / 8 >= cw && h / 8 >= ch) return 8;
    if (w / 4 >= cw && h / 4 >= ch) return 4;
    if (w / 2 < cw || h / 2 < ch) return 1;
    return 2;
}

QImage NactiJpgZBajtu(const unsigned char *data, int64_t delka, int cw, int ch, int &sirka, int &vyska) {
    sirka = vyska = 0;
    const QString chyba = ObrazkyZaklad::ChybaFormatu("JPEG");
    if (!data || delka <= 0) throw ExObrazek(chyba);
    const tHtwExifInfo exif = ExifInfo::NactiExifInfoZBajtu(data, delka);
    const bool prohodit = exif.Orientation >= 5 && exif.Orientation <= 8;
    // The wanted size describes the upright picture, while the scale is chosen for the stored one:
    // 300 x 400 wanted from a picture lying on its side is compared as 400 x 300.
    if (prohodit) std::swap(cw, ch);

    // Objects with memory live outside the jump, so they are freed whatever happens.
    QImage img;
    std::vector<uchar> cmyk;
    jpeg_decompress_struct cinfo;
    tChybaJpeg err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ChybaJpegExit;
    err.pub.emit_message = ZpravaJpeg;
    err.zprava[0] = 0;
    // The direct call returns 0 and decoding goes on below. A fatal libjpeg error jumps back here
    // with 1, the message already formatted in err.zprava.
    if (setjmp(err.skok)) {
        jpeg_destroy_decompress(&cinfo);
        throw ExObrazek(QStringLiteral("%1 (%2)").arg(chyba, QString::fromLocal8Bit(err.zprava)));
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(delka));
    jpeg_read_header(&cinfo, TRUE);
    const int W = int(cinfo.image_width), H = int(cinfo.image_height);
    if (W <= 0 || H <= 0) {
        jpeg_destroy_decompress(&cinfo);
        throw ExObrazek(chyba);
    }
    // The negative side is worked out from the stored proportion: 4000 x 3000 with cw = -1 and ch
    // = 600 gives cw = 800. The 64-bit product avoids overflow.
    if (cw < 0 && ch > 0) cw = int(int64_t(W) * ch / H);
    else if (ch < 0 && cw > 0) ch = int(int64_t(H) * cw / W);
    int meritko = 1;
    if (cw != 0 && ch != 0) meritko = MeritkoDekodovani(W, H, cw, ch);
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(meritko);
    // This byte order matches Format_BGR888, so rows can be decoded straight into the picture.
    cinfo.out_color_space = JCS_EXT_BGR;
    // libjpeg does not convert CMYK or YCCK to RGB, so these are taken as CMYK and converted in
    // the row loop.
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) cinfo.out_color_space = JCS_CMYK;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_calc_output_dimensions(&cinfo);
    const int ow = int(cinfo.output_width), oh = int(cinfo.output_height);
    // The output size is known before decompression starts, so it is checked before the picture is
    // allocated. A C++ exception does not pass through the setjmp branch, hence the separate
    // release of cinfo.
    try {
        ObrazkyZaklad::OverVelikost(ow, oh, chyba);
        img = QImage(ow, oh, QImage::Format_BGR888);
        if (img.isNull()) throw ExObrazek(chyba);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    if (cinfo.out_color_space == JCS_CMYK) cmyk.resize(size_t(ow) * 4);
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        if (cmyk.empty()) {
            JSAMPROW radek = img.scanLine(y);
            jpeg_read_scanlines(&cinfo, &radek, 1);
        } else {
            JSAMPROW radek = cmyk.data();
            jpeg_read_scanlines(&cinfo, &radek, 1);
            uchar *c = img.scanLine(y);
            const bool adobe = cinfo.saw_Adobe_marker;  // Adobe stores CMYK inverted
            for (int x = 0; x < ow; ++x) {
                int C = cmyk[4 * x], M = cmyk[4 * x + 1], Y = cmyk[4 * x + 2], K = cmyk[4 * x + 3];
                if (!adobe) { C = 255 - C; M = 255 - M; Y = 255 - Y; K = 255 - K; }
                // Here 255 means no ink, so each colour is its sample scaled by K: Y = 128 with K
                // = 255 gives blue 128, and K = 0 gives black whatever the inks.
                c[3 * x] = uchar(Y * K / 255);
                c[3 * x + 1] = uchar(M * K / 255);
                c[3 * x + 2] = uchar(C * K / 255);
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);

    OtocPodleExif(img, exif.Orientation);
    // W and H are the size before scaling, so they can be larger than the returned picture.
    sirka = prohodit ? H : W;
    vyska = prohodit ? W : H;
    return img;
}

QImage NactiJpgZeStreamu(TStream *stream, int cw, int ch, int &sirka, int &vyska) {
    sirka = vyska = 0;
    if (!stream) return {};
    if (SimpleCrypto::JeChraneny(*stream)) {
        TMemoryStream plain;
        SimpleCrypto::Desifruj(*stream, plain);
        return NactiJpgZBajtu(reinterpret_cast<const uchar *>(plain.Memory()), plain.Size(), cw, ch, sirka, vyska);
    }
    // A memory stream is decoded from its own buffer without a copy. Its position is moved to the
    // end beforehand, so it stands there even if decoding throws.
    if (auto *m = dynamic_cast<TMemoryStream *>(stream)) {
        const int64_t p = m->Position();
        m->SetPosition(m->Size());
        return NactiJpgZBajtu(reinterpret_cast<const uchar *>(m->Memory()) + p, m->Size() - p, cw, ch, sirka, vyska);
    }
    const int64_t zbyva = stream->Remaining();
    QByteArray b;
    b.resize(zbyva);
    stream->ReadBuffer(b.data(), zbyva);
    return NactiJpgZBajtu(reinterpret_cast<const uchar *>(b.constData()), b.size(), cw, ch, sirka, vyska);
}

QImage NactiJpg(const QString &soubor, int cw, int ch, int &sirka, int &vyska) {
    sirka = vyska = 0;
    QFile f(soubor);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) throw ExObrazek(ObrazkyZaklad::ChybaFormatu("JPEG"));
    TMemoryStream m(f.readAll());
    return NactiJpgZeStreamu(&m, cw, ch, sirka, vyska);
}

}  // namespace JpgSupp
