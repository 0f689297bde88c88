// Plant drawings, each beside its baseline in the same run:
// - the 24 new raster drawings at 1024 px: loading, preparing (spans, white points) and
//   compositing five tinted layers, beside decoding the same PNGs with QImage and composing
//   five tinted layers with QPainter;
// - 200 crown shapes: "TVARY.DAT" and the ".VDF" files read, checked, banded and tessellated,
//   beside reading the same files and tessellating the same polygons with GLU alone.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "core/Dialogy.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/VdfTvary.h"

namespace {

// Made on the first call and kept in a static, so both kinds of input share one folder;
// QTemporaryDir deletes it with its files when the program exits.
QTemporaryDir &Slozka() {
    static QTemporaryDir d;
    return d;
}

// ---- new drawings -----------------------------------------------------------------------

QString SouborKresby(int i) { return Slozka().path() + QStringLiteral("/n%1.png").arg(i, 2, 10, QLatin1Char('0')); }

// Both drawing benchmarks call this before their timed loop, so writing the PNGs costs them
// nothing. The library may call a benchmark function several times to settle its iteration count,
// hence the guard.
void PripravKresby() {
    static bool hotovo = false;
    if (hotovo) return;
    hotovo = true;
    // A fixed seed repeats the same sequence in each run. The draw uses the upper 16 bits because
    // the low bits of such a generator repeat quickly: from 7 the first state is 3429651764, its
    // upper half 52332, and modulo 150 that gives 132, so the first grey is 232.
    uint32_t semeno = 7;
    auto nahodne = [&](int n) {
        semeno = semeno * 1103515245u + 12345u;
        return int((semeno >> 16) % uint32_t(n));
    };
    for (int i = 0; i < 24; ++i) {
        // Five 1024 px squares stacked vertically, one per layer.
        QImage obr(1024, 5120, QImage::Format_ARGB32);
        obr.fill(Qt::transparent);
        QPainter p(&obr);
        p.setPen(Qt::NoPen);
        for (int v = 0; v < 5; ++v)
            for (int k = 0; k < 60; ++k) {
                const int g = 100 + nahodne(150);
                p.setBrush(QColor(g, g, g));
                // Centres lie 100 to 899 below the layer's top and vertical radii reach 69 at
                // most, so no ellipse spills into the neighbouring layer.
                p.drawEllipse(QPoint(200 + nahodne(620), v * 1024 + 100 + nahodne(800)), 40 + nahodne(40), 30 + nahodne(40));
            }
        p.end();
        obr.save(SouborKresby(i));
    }
}

// Indexed by layer number; both benchmarks tint with these same colours.
const tNovaKresbaBarvySlozek kBarvy = {Barva::RGB(0, 160, 0), Barva::RGB(90, 60, 30), Barva::RGB(40, 200, 40),
                                       Barva::RGB(255, 255, 0), Barva::RGB(200, 0, 0)};

void NoveKresby(benchmark::State &state) {
    PripravKresby();
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i) {
            // A fresh object for each drawing keeps loading and preparing inside the measured
            // time.
            tNovaKresba k;
            k.Nacti(SouborKresby(i));
            QImage c = k.PripravBitmapuZeSlozek2({true, true, true, true, true}, kBarvy);
            benchmark::DoNotOptimize(c.constBits());
        }
    }
}

void NoveKresby_QImage(benchmark::State &state) {
    PripravKresby();
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i) {
            const QImage png = QImage(SouborKresby(i)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const int n = png.width();
            QImage c(n, n, QImage::Format_ARGB32_Premultiplied);
            c.fill(Qt::transparent);
            QPainter p(&c);
            // DestinationOver puts each new layer beneath what is already there, so going from 4
            // down to 0 leaves layer 4 on top and layer 0 at the bottom.
            for (int v = 4; v >= 0; --v) {
                // A copy, because the tinting overwrites its pixels while the untouched alpha in
                // png is still needed below.
                QImage vrstva = png.copy(0, v * n, n, n);
                QPainter t(&vrstva);
                // Multiply scales grey by the tint: grey 200 under a green of 160 gives about 125.
                // Over transparent pixels the opaque fill leaves the plain colour, so
                // DestinationIn afterwards cuts the layer back to its original alpha.
                t.setCompositionMode(QPainter::CompositionMode_Multiply);
                const TColor b = kBarvy[size_t(v)];
                t.fillRect(vrstva.rect(), QColor(Barva::Cervena(b), Barva::Zelena(b), Barva::Modra(b)));
                t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                t.drawImage(0, 0, png, 0, v * n, n, n);
                t.end();
                p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
                p.drawImage(0, 0, vrstva);
            }
            p.end();
            benchmark::DoNotOptimize(c.constBits());
        }
    }
}

// ---- crown shapes -------------------------------------------------------------------------

template <typename T>
void Pridej(QByteArray &b, T v) {
    // Raw bytes in the machine's own order; the width comes from T, which is why callers cast
    // their values.
    b.append(reinterpret_cast<const char *>(&v), sizeof v);
}

// A shape of 12 polygons of 60 points each (wavy blobs), as the makers draw them.
QByteArray Tvar(int i) {
    QByteArray b(10, 'h');
    // A chunk head takes 5 bytes: type, 16-bit length, count and a zero. The length covers only
    // the payload after the head, and Tvary_GLU relies on that to step over chunks.
    auto hlava = [&](uint8_t typ, uint16_t delka, uint8_t pocet) {
        Pridej(b, typ);
        Pridej(b, delka);
        Pridej(b, pocet);
        Pridej(b, uint8_t(0));
    };
    constexpr int polygonu = 12, bodu = 60;
    // 16 bytes: six 16-bit values and one 32-bit zero. A changed payload needs its length here
    // changed too.
    hlava(1, 16, 0);
    for (uint16_t v : {uint16_t(400), uint16_t(800), uint16_t(200), uint16_t(0), uint16_t(polygonu), uint16_t(polygonu * bodu)})
        Pridej(b, v);
    Pridej(b, uint32_t(0));
    hlava(2, 14, 2);
    // The loop variable's type makes each value one byte, matching the length of 14.
    for (uint8_t v : {3, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0}) Pridej(b, v);
    hlava(3, 24, 0);
    for (int k = 0; k < 12; ++k) Pridej(b, int16_t(100 + 10 * k));
    hlava(4, 6, 0);
    Pridej(b, int16_t(40));
    Pridej(b, int16_t(600));
    Pridej(b, int16_t(0));
    for (int p = 0; p < polygonu; ++p) {
        // Collected separately because the head, written first, needs the size: 8 bytes of polygon
        // header and 60 points of 5 bytes make 308.
        QByteArray d;
        Pridej(d, uint16_t(bodu));
        Pridej(d, uint32_t(0));
        Pridej(d, uint8_t(p == 0 ? 2 : 1));
        Pridej(d, uint8_t(0));
        for (int k = 0; k < bodu; ++k) {
            // The radius swings between 60 and 100 in five waves; i and p shift the phase, so
            // polygons differ within a file and between files.
            const double a = 2 * M_PI * k / bodu, r = 80 + 20 * std::sin(5 * a + i + p);
            Pridej(d, uint8_t(0));
            // Centres form a grid of four columns and three rows: polygon 7 sits in column 3, row
            // 1, at (290, 340).
            Pridej(d, int16_t(200 + 30 * (p % 4) + r * std::cos(a)));
            Pridej(d, int16_t(300 + 40 * (p / 4) + r * std::sin(a)));
        }
        hlava(5, uint16_t(d.size()), 0);
        b.append(d);
    }
    hlava(255, 0, 0);
    return b;
}

// The trailing slash matters: file names are appended directly.
QString SlozkaTvaru() { return Slozka().path() + QStringLiteral("/tvary/"); }

void PripravTvary() {
    static bool hotovo = false;
    if (hotovo) return;
    hotovo = true;
    QDir().mkpath(SlozkaTvaru());
    QByteArray seznam;
    for (int i = 0; i < 200; ++i) {
        QFile f(SlozkaTvaru() + QStringLiteral("T%1.VDF").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(Tvar(i));
        // One line per shape, such as "T7 7 ; shape".
        seznam += "T" + QByteArray::number(i) + " " + QByteArray::number(i) + " ; shape\r\n";
    }
    QFile f(SlozkaTvaru() + QStringLiteral("TVARY.DAT"));
    f.open(QIODevice::WriteOnly);
    f.write(seznam);
}

void Tvary(benchmark::State &state) {
    PripravTvary();
    for (auto _ : state) {
        // A new object each round, so nothing loaded in an earlier round is reused.
        tVDFtvary t;
        t.Nacti(SlozkaTvaru());
        benchmark::DoNotOptimize(t.Count());
    }
}

// A deque, because push_back leaves existing elements in place: GLU holds pointers to these points
// until the polygon ends, and a growing vector would move them.
std::deque<std::array<double, 3>> gPomocne;
int gVrcholu = 0;
void GLAPIENTRY Zacatek(GLenum) {}
void GLAPIENTRY Vrchol(void *) { ++gVrcholu; }
void GLAPIENTRY Konec() {}
// GLU calls this where edges cross or points merge; the new point needs storage that outlives the
// call.
void GLAPIENTRY Kombinace(GLdouble c[3], void *[4], GLfloat[4], void **out) {
    gPomocne.push_back({c[0], c[1], c[2]});
    *out = gPomocne.back().data();
}

void Tvary_GLU(benchmark::State &state) {
    PripravTvary();
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            QFile f(SlozkaTvaru() + QStringLiteral("T%1.VDF").arg(i));
            f.open(QIODevice::ReadOnly);
            const QByteArray b = f.readAll();
            GLUtesselator *t = gluNewTess();
            // The casts hide the signatures from the compiler, so each callback must keep the
            // exact parameters GLU passes for its kind.
            gluTessCallback(t, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&Zacatek));
            gluTessCallback(t, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&Vrchol));
            gluTessCallback(t, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&Konec));
            gluTessCallback(t, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(&Kombinace));
            // Walk the chunks to the polygon data and tessellate each polygon.
            qsizetype pos = 10;
            std::vector<std::array<double, 3>> body;
            while (pos + 5 <= b.size()) {
                const uint8_t typ = uint8_t(b[pos]);
                uint16_t delka;
                // Copied with memcpy because the fields fall on odd addresses too.
                std::memcpy(&delka, b.constData() + pos + 1, 2);
                pos += 5;
                if (typ == 255) break;
                if (typ == 5) {
                    uint16_t n;
                    std::memcpy(&n, b.constData() + pos, 2);
                    // Resized before any pointer into it is handed out; GLU keeps those pointers
                    // until gluTessEndPolygon.
                    body.resize(n);
                    for (int k = 0; k < n; ++k) {
                        int16_t x, y;
                        // Points start after the 8-byte polygon header; each has a leading byte,
                        // then x and y.
                        std::memcpy(&x, b.constData() + pos + 8 + 5 * k + 1, 2);
                        std::memcpy(&y, b.constData() + pos + 8 + 5 * k + 3, 2);
                        body[size_t(k)] = {double(x), double(y), 0};
                    }
                    gluTessBeginPolygon(t, nullptr);
                    gluTessBeginContour(t);
                    for (auto &v : body) gluTessVertex(t, v.data(), v.data());
                    gluTessEndContour(t);
                    gluTessEndPolygon(t);
                }
                // Steps over the payload whether it was read or not. The first head is at 10, the
                // next at 10 + 5 + 16 = 31, and the first polygon's at 90.
                pos += delka;
            }
            gluDeleteTess(t);
            // Only after the tessellator is gone, since it was given pointers into this store.
            gPomocne.clear();
        }
        benchmark::DoNotOptimize(gVrcholu);
    }
}

} // namespace

// One iteration covers all 24 drawings or all 200 shapes, so the times within a pair compare
// directly.
BENCHMARK(NoveKresby)->Unit(benchmark::kMillisecond);
BENCHMARK(NoveKresby_QImage)->Unit(benchmark::kMillisecond);
BENCHMARK(Tvary)->Unit(benchmark::kMillisecond);
BENCHMARK(Tvary_GLU)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    // Removes the benchmark flags it recognises from argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
