// The thumbnails of a photo list: 200 photos of 4000 x 3000 (four pictures made in the run,
// reached through 200 links, so every path is a new entry) shrunk to 200 x 120 through the
// cache, against libjpeg-turbo's 1/8 decode and the box shrink called directly; and one repaint
// of the 200 thumbnails from the cache against QPainter::drawImage of pictures already at hand.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

#include "canvas/Grafika.h"
#include "canvas/obrazky/FotoCache.h"

namespace {

constexpr int kPocet = 200;
constexpr int kSirka = 200, kVyska = 120;

// Red and blue are slow waves, while the XOR in green changes from pixel to pixel and gives the
// JPEG coder fine detail. The waves stay within 28 to 228 and 8 to 248, so the casts do not wrap.
// The phase makes the four pictures differ.
QImage Fotka(int w, int h, int faze) {
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar *r = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            r[3 * x] = uchar(128 + 100 * std::sin(x * 0.013 + faze) * std::cos(y * 0.007));
            r[3 * x + 1] = uchar((x ^ (y + faze)) & 0xFF);
            r[3 * x + 2] = uchar(128 + 120 * std::sin((x + y) * 0.002));
        }
    }
    return img;
}

struct tData {
    QTemporaryDir dir;
    std::vector<QString> cesty;
    tData() {
        QString vzory[4];
        for (int i = 0; i < 4; ++i) {
            vzory[i] = dir.filePath(QStringLiteral("vzor%1.jpg").arg(i));
            Fotka(4000, 3000, i).save(vzory[i], "JPG", 85);
        }
        for (int i = 0; i < kPocet; ++i) {
            cesty.push_back(dir.filePath(QStringLiteral("P_%1.jpg").arg(i + 1)));
            // Links 1, 5, 9 and so on lead to the first picture, so each of the four stands behind
            // 50 paths.
            QFile::link(vzory[i % 4], cesty.back());
        }
    }
};

// The pictures are made on the first call, which the benchmarks place before their timed loops.
tData &Data() {
    static tData d;
    return d;
}

QImage PrimoNahled(const QString &soubor) {
    QFile f(soubor);
    f.open(QIODevice::ReadOnly);
    // The decoder reads straight from this buffer without copying it, so it must stay alive until
    // decompression is finished.
    const QByteArray data = f.readAll();
    jpeg_decompress_struct c;
    jpeg_error_mgr e;
    // With libjpeg's standard handler a fatal error ends the process, so no decoding call below
    // needs its own check.
    c.err = jpeg_std_error(&e);
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, reinterpret_cast<const uchar *>(data.constData()), data.size());
    jpeg_read_header(&c, TRUE);
    // Scaling has to be set between reading the header and starting. 4000 x 3000 comes out as 500
    // x 375.
    c.scale_num = 1;
    c.scale_denom = 8;
    // The extended colour space of libjpeg-turbo has the byte order of Format_BGR888, so rows are
    // decoded straight into the picture.
    c.out_color_space = JCS_EXT_BGR;
    c.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&c);
    QImage img(int(c.output_width), int(c.output_height), QImage::Format_BGR888);
    while (c.output_scanline < c.output_height) {
        JSAMPROW r = img.scanLine(int(c.output_scanline));
        jpeg_read_scanlines(&c, &r, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    // The smaller ratio keeps the whole photo inside the frame: min(120 / 375, 200 / 500) is 0.32,
    // which makes 160 x 120.
    Grafika::ZmensiBitmapu(img, std::min(double(kVyska) / img.height(), double(kSirka) / img.width()));
    return img;
}

void NahledyPresCache(benchmark::State &st) {
    const tData &d = Data();
    for (auto _ : st) {
        // A new cache for each pass, so all 200 thumbnails have to be made again.
        tFotoCache cache;
        cache.PozadovaneRozmery(kSirka, kVyska, true);
        for (const QString &c : d.cesty) benchmark::DoNotOptimize(cache.DejNactenouFotku(c));
    }
}

void NahledyPrimo(benchmark::State &st) {
    const tData &d = Data();
    for (auto _ : st) {
        for (const QString &c : d.cesty) {
            QImage n = PrimoNahled(c);
            benchmark::DoNotOptimize(n.constBits());
        }
    }
}

// A list of 200 rows painted into one tall picture, as a scrolling list paints them.
void PrekresleniZCache(benchmark::State &st) {
    const tData &d = Data();
    tFotoCache cache;
    cache.PozadovaneRozmery(kSirka, kVyska, true);
    // Fills the cache before the timing, so the loop measures lookup and painting.
    for (const QString &c : d.cesty) cache.DejNactenouFotku(c);
    QImage platno(kSirka, kVyska * 20, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&platno);
        // The canvas is 20 rows high and i % 20 wraps round, so row 20 is painted over row 0. A
        // thumbnail 160 wide starts at x = 20.
        for (int i = 0; i < kPocet; ++i) {
            cache.PozadovaneRozmery(kSirka, kVyska, true);
            if (const QImage *n = cache.DejNactenouFotku(d.cesty[size_t(i)]))
                p.drawImage(QPoint((kSirka - n->width()) / 2, (i % 20) * kVyska), *n);
        }
    }
}

void PrekresleniPrimo(benchmark::State &st) {
    const tData &d = Data();
    std::vector<QImage> nahledy;
    // Decoded beforehand, so the loop contains only painting, the floor for the cached variant.
    for (const QString &c : d.cesty) nahledy.push_back(PrimoNahled(c));
    QImage platno(kSirka, kVyska * 20, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&platno);
        for (int i = 0; i < kPocet; ++i) {
            const QImage &n = nahledy[size_t(i)];
            p.drawImage(QPoint((kSirka - n.width()) / 2, (i % 20) * kVyska), n);
        }
    }
}

} // namespace

BENCHMARK(NahledyPresCache)->Unit(benchmark::kMillisecond);
BENCHMARK(NahledyPrimo)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniZCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrekresleniPrimo)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
