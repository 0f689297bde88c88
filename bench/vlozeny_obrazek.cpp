// A scanned underlay kept in the project: a 6000 x 4000 PNG turned 30 degrees at opacity 0.7,
// redrawn on a 1920 x 1080 picture with its raster already prepared, against QPainter::drawImage
// of the same raster with the same transform and opacity (goal: within 1.2 times); and the
// first preparation of the raster from the kept bytes, against QImageReader decoding the same
// bytes (goal: within 1.3 times). Panning over a scanned underlay stays smooth only when both
// hold.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "bench/PlatnoObrazu.h"
#include "canvas/obrazky/Obrazek.h"
#include "elements/landscape/ObrazekVProjektu.h"

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kMeritko = 32;  // pixels per metre: the screen shows 60 x 33.75 m
constexpr int kSkenW = 6000, kSkenH = 4000;
constexpr double kUhel = 30 * std::numbers::pi / 180;
constexpr float kKryti = 0.7f;

// A scan-like picture: paper white with lines and lettering-like detail, so PNG has work.
QByteArray SkenPng() {
    QImage img(kSkenW, kSkenH, QImage::Format_RGB888);
    for (int y = 0; y < kSkenH; ++y) {
        uchar *r = img.scanLine(y);
        for (int x = 0; x < kSkenW; ++x) {
            const bool cara = x % 97 < 2 || y % 83 < 2 || ((x * 7 + y * 3) % 211) < 3;
            const uchar sum = uchar(235 + ((x * 13 + y * 29) & 15));
            const uchar v = cara ? uchar(30 + (x & 31)) : sum;
            r[3 * x] = v;
            r[3 * x + 1] = v;
            r[3 * x + 2] = uchar(std::min(255, v + 8));
        }
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG", 50);
    return b;
}

struct tScenaSkenu {
    QByteArray png = SkenPng();
    tObrazekVProjektu prvek{nullptr};
    tScenaSkenu() {
        prvek.VlozenyObrazek.NastavRawData(tvoRastr, png);
        // Larger than the screen, so the whole view is covered by the turned scan.
        prvek.Sirka = 90;
        prvek.Vyska = 60;
        prvek.X = kSirka / kMeritko / 2;
        prvek.Y = kVyska / kMeritko / 2;
        prvek.Uhel = kUhel;
        prvek.Kryti = kKryti;
    }
};

tScenaSkenu &Scena() {
    static tScenaSkenu s;
    return s;
}

void KresliPrvek(tPlatno &kde, tObrazekVProjektu &o) {
    kde.UniCanvas->BeginDraw();
    kde.UniCanvas->Clear(0xFFFFFFFFu);
    o.Zobraz(&kde, o.X, o.Y, 0);
    kde.UniCanvas->EndDraw();
}

void BM_ObrazekVProjektuPrekresleni(benchmark::State &state) {
    tScenaSkenu &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, kMeritko);
    KresliPrvek(kde, s.prvek);  // the raster is prepared once, before timing
    for (auto _ : state) {
        KresliPrvek(kde, s.prvek);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_ObrazekVProjektuPrekresleni)->Unit(benchmark::kMillisecond);

void BM_QPainterDrawImage(benchmark::State &state) {
    tScenaSkenu &s = Scena();
    // The very raster the element draws, so that both draw the same pixels.
    const tObrazek *r = s.prvek.VlozenyObrazek.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0, true);
    if (!r) {
        state.SkipWithError("no raster");
        return;
    }
    const QImage rastr = r->Bitmap32();
    s.prvek.VlozenyObrazek.OdemkniObrazek(r);
    // The kept aspect ratio in the 90 x 60 box: 3:2 both, so the whole box.
    const double w = s.prvek.Sirka * kMeritko, h = s.prvek.Vyska * kMeritko;
    const QPointF stred(kSirka / 2.0, kVyska / 2.0);
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setOpacity(kKryti);
        QTransform t;
        t.translate(stred.x(), stred.y());
        t.rotate(-30);
        p.setWorldTransform(t);
        p.drawImage(QRectF(-w / 2, -h / 2, w, h), rastr);
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_QPainterDrawImage)->Unit(benchmark::kMillisecond);

void BM_ObrazekVProjektuPrvniPriprava(benchmark::State &state) {
    tScenaSkenu &s = Scena();
    for (auto _ : state) {
        s.prvek.ObnovObrazek();  // the next request prepares the raster from the kept bytes
        const tObrazek *r =
            s.prvek.VlozenyObrazek.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0, true);
        benchmark::DoNotOptimize(r);
        if (r) benchmark::DoNotOptimize(r->Bitmap32().constBits());
        s.prvek.VlozenyObrazek.OdemkniObrazek(r);
    }
}
BENCHMARK(BM_ObrazekVProjektuPrvniPriprava)->Unit(benchmark::kMillisecond);

void BM_QImageReaderDekodovani(benchmark::State &state) {
    tScenaSkenu &s = Scena();
    for (auto _ : state) {
        QBuffer b(&s.png);
        b.open(QIODevice::ReadOnly);
        QImageReader cteni(&b, "png");
        QImage img = cteni.read();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_QImageReaderDekodovani)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
