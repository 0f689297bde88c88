// Picture loading against the decoders it wraps: a 4000 x 3000 JPEG (made in the run) at full
// size and at 400 x 300 through NactiJpg, libjpeg-turbo directly and QImageReader; a
// 2048 x 2048 WebP through NactiWebp and WebPDecodeBGRA.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <webp/decode.h>

#include "canvas/obrazky/JpgSupp.h"
#include "canvas/obrazky/WebpSupp.h"

namespace {

// Both waves stay inside a byte, so the casts never wrap: 128 ± 100 gives 28 to 228 and 128 ± 120
// gives 8 to 248. The picture depends on w and h alone, so every run encodes the same pixels.
QImage Fotka(int w, int h) {
    // A photo-like picture: smooth gradients with some detail, so the coders have work.
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        // The row pointer is taken afresh for each y because QImage pads rows to a multiple of
        // four bytes; 3 * w is not the row step for every width.
        uchar *r = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            r[3 * x] = uchar(128 + 100 * std::sin(x * 0.013) * std::cos(y * 0.007));
            r[3 * x + 1] = uchar((x ^ y) & 0xFF);
            r[3 * x + 2] = uchar(128 + 120 * std::sin((x + y) * 0.002));
        }
    }
    return img;
}

// Holds the encoded pictures as files and as bytes. The temporary directory and its files go when
// this object is destroyed, so the paths are valid while it lives.
struct tData {
    QTemporaryDir dir;
    QString jpg, webp;
    QByteArray jpgBajty, webpBajty;
    tData() {
        jpg = dir.filePath("fotka.jpg");
        Fotka(4000, 3000).save(jpg, "JPG", 90);
        QFile f(jpg);
        f.open(QIODevice::ReadOnly);
        jpgBajty = f.readAll();
        webp = dir.filePath("textura.webp");
        WebpSupp::UlozWebp(Fotka(2048, 2048).convertToFormat(QImage::Format_BGR888), webp);
        QFile g(webp);
        g.open(QIODevice::ReadOnly);
        webpBajty = g.readAll();
    }
};

// The static is built on the first call, which encodes both pictures. A benchmark that calls this
// before its loop keeps that cost out of its timing, as NactiJpg does by taking the path first.
tData &Data() {
    static tData d;
    return d;
}

void NactiJpg(benchmark::State &st, int cw, int ch) {
    const QString soubor = Data().jpg;
    for (auto _ : st) {
        int w, h;
        QImage img = JpgSupp::NactiJpg(soubor, cw, ch, w, h);
        benchmark::DoNotOptimize(img.constBits());
    }
}

void PrimoLibjpeg(benchmark::State &st, int meritko) {
    // Taken before the loop so that the pictures exist when timing starts; the loop itself reads
    // the file again in each pass.
    const QByteArray &b = Data().jpgBajty;
    for (auto _ : st) {
        // The same work the loader has: the file read into memory, then decoded.
        QFile f(Data().jpg);
        f.open(QIODevice::ReadOnly);
        const QByteArray data = f.readAll();
        jpeg_decompress_struct c;
        jpeg_error_mgr e;
        // The standard error manager ends the process on a fatal decoding error, so no return
        // value is checked for that below.
        c.err = jpeg_std_error(&e);
        jpeg_create_decompress(&c);
        jpeg_mem_src(&c, reinterpret_cast<const uchar *>(data.constData()), data.size());
        jpeg_read_header(&c, TRUE);
        // Scaling happens inside the decoder. With meritko 8, 4000 x 3000 comes out as 500 x 375,
        // the closest eighth step that still covers 400 x 300; no second resize follows.
        c.scale_num = 1;
        c.scale_denom = unsigned(meritko);
        // The decoder writes blue, green, red straight into the Format_BGR888 rows, so no channel
        // swap is needed afterwards. This colour space is a libjpeg-turbo extension.
        c.out_color_space = JCS_EXT_BGR;
        c.dct_method = JDCT_ISLOW;
        jpeg_start_decompress(&c);
        // output_width and output_height hold the scaled size once decompression has started, so
        // the picture can't be allocated earlier from them.
        QImage img(int(c.output_width), int(c.output_height), QImage::Format_BGR888);
        // jpeg_read_scanlines advances output_scanline itself, which is what ends the loop. All
        // rows must be read before jpeg_finish_decompress.
        while (c.output_scanline < c.output_height) {
            JSAMPROW r = img.scanLine(int(c.output_scanline));
            jpeg_read_scanlines(&c, &r, 1);
        }
        jpeg_finish_decompress(&c);
        jpeg_destroy_decompress(&c);
        benchmark::DoNotOptimize(img.constBits());
    }
    benchmark::DoNotOptimize(b.size());
}

void QtReader(benchmark::State &st, int cw, int ch) {
    for (auto _ : st) {
        QImageReader r(Data().jpg);
        // Zero means full size. The scaled size must be set before read(), as it steers the
        // decoding.
        if (cw > 0) r.setScaledSize(QSize(cw, ch));
        QImage img = r.read();
        benchmark::DoNotOptimize(img.constBits());
    }
}

void NactiWebp(benchmark::State &st) {
    for (auto _ : st) {
        int w, h;
        QImage img = WebpSupp::NactiWebp(Data().webp, w, h);
        benchmark::DoNotOptimize(img.constBits());
    }
}

void PrimoWebPDecodeBGRA(benchmark::State &st) {
    for (auto _ : st) {
        QFile f(Data().webp);
        f.open(QIODevice::ReadOnly);
        const QByteArray data = f.readAll();
        int w, h;
        // The decoder allocates the result, four bytes per pixel: 2048 * 2048 * 4 = 16,777,216
        // bytes. It belongs to the caller and must go back through WebPFree.
        uint8_t *p = WebPDecodeBGRA(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), &w, &h);
        benchmark::DoNotOptimize(p);
        WebPFree(p);
    }
}

// The same decoder into a ready 24-bit picture, as the loader does for a picture without alpha.
void PrimoWebPDecodeBGRInto(benchmark::State &st) {
    for (auto _ : st) {
        QFile f(Data().webp);
        f.open(QIODevice::ReadOnly);
        const QByteArray data = f.readAll();
        int w = 0, h = 0;
        // Reads the size from the header alone, so the target picture can be allocated before any
        // pixel is decoded.
        WebPGetInfo(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), &w, &h);
        QImage img(w, h, QImage::Format_BGR888);
        // Needs the real row step as well as the buffer size: 2048 * 3 = 6144 bytes a row and
        // 12,582,912 in all, three quarters of what the BGRA variant fills.
        WebPDecodeBGRInto(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), img.bits(),
                          size_t(img.sizeInBytes()), int(img.bytesPerLine()));
        benchmark::DoNotOptimize(img.constBits());
    }
}

}  // namespace

// The trailing arguments go to the function after the state; 0, 0 asks for the full size.
BENCHMARK_CAPTURE(NactiJpg, plna_4000x3000, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrimoLibjpeg, plna_4000x3000, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtReader, plna_4000x3000, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NactiJpg, na_400x300, 400, 300)->Unit(benchmark::kMillisecond);
// 8 is the divisor of the scale, not a size, unlike the 400, 300 given to the two neighbours.
BENCHMARK_CAPTURE(PrimoLibjpeg, na_400x300, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtReader, na_400x300, 400, 300)->Unit(benchmark::kMillisecond);
BENCHMARK(NactiWebp)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimoWebPDecodeBGRA)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimoWebPDecodeBGRInto)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
