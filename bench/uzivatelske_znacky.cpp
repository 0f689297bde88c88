// The plan redraw of 10,000 plants with a user symbol at full quality, 1:200 on a 1920 x 1080
// picture: a fractal tree with the default parameters, a hatched vector symbol of ten
// elements and a picture symbol. Each against plain QPainter drawing the same lines and
// polygons gathered once beforehand (for the picture: drawImage of a pixmap made once): once
// with one thin pen and no antialiasing, once with the painter state the canvas itself set
// for each shape.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <vector>

#include "bench/PlatnoObrazu.h"
#include "bench/ZaznamMalovani.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

// Sets one fixed field of plants against three ways of drawing it: through the application's
// canvas, through QPainter with shapes gathered beforehand, and through QPainter replaying a
// recorded painter state. The plants and symbols live in one scene, built on first use and shared
// by the benchmarks, and Kresli() is the single path that draws the symbols, whether the target is
// a picture, a gathering canvas or a recorder. The QPainter sides do their gathering, recording or
// scaling before the timed loop, so the loop holds only painting. Each benchmark reports plants
// per second and the value of PodilNakreslenych() for its last picture, which lets the sides be
// compared for what they drew.
constexpr int kSirka = 1920, kVyska = 1080;
// 1:200 on a screen of 96 pixels per inch.
constexpr double kMeritko = 96 / 0.0254 / 200;
// Also the item count of each frame, so it has to stay equal to the number of plants Rostliny()
// makes.
constexpr int kPocet = 10000;

// Centre and radius in metres; kMeritko, about 18.9 pixels per metre, turns them into pixels.
struct tRostlinaZnacky {
    double x, y, r;
};

// Uses no random generator, so every run gets the same plants. The picture covers about 101.6 x
// 57.15 m and fmod wraps the steps into it: plant 14 has x = 102.34, which wraps to 0.74, y =
// 44.38 and r = 0.8 + 0.68 = 1.48. Radii stay from 0.8 up to, but not including, 2.3.
std::vector<tRostlinaZnacky> Rostliny() {
    std::vector<tRostlinaZnacky> v;
    const double sx = kSirka / kMeritko, sy = kVyska / kMeritko;
    for (int i = 0; i < kPocet; ++i)
        v.push_back({std::fmod(i * 7.31, sx), std::fmod(i * 3.17, sy), 0.8 + std::fmod(i * 0.37, 1.5)});
    return v;
}

// Gathers what the symbols draw, in device units, for the plain painter to draw again.
class tSberCanvas : public tUniCanvas {
public:
    // The lists grow with every call and are never emptied, so one object should gather just one
    // pass.
    explicit tSberCanvas(tPlatno *p) : tUniCanvas(p) {}
    std::vector<QLineF> Cary;
    std::vector<QPolygonF> Polygony, Lomene;
    std::vector<QRectF> Elipsy;
    // Converts at the moment of the call, so the tPlatno needs its final transformation before the
    // first shape is drawn.
    QPointF D(double x, double y) const {
        double a, b;
        Platno()->TransMonXyDouble(x, y, a, b);
        return {a, b};
    }
    QPolygonF Pol(const tBod *b, int n) const {
        QPolygonF p;
        for (int i = 0; i < n; ++i) p << D(b[i].xx, b[i].yy);
        return p;
    }
    void Line(double x1, double y1, double x2, double y2) override { Cary.emplace_back(D(x1, y1), D(x2, y2)); }
    // The plan's y axis runs up and the picture's runs down, so the converted corners can come out
    // swapped; normalized() makes width and height positive again.
    void Ellipse(double x1, double y1, double x2, double y2) override { Elipsy.emplace_back(QRectF(D(x1, y1), D(x2, y2)).normalized()); }
    // Arcs, polygons with holes, points and texts are left out here and below, so they reach
    // neither the plain painter nor the count of primitives.
    void Arc(double, double, double, double, double, double) override {}
    void PolyLine(const tBod *b, int n) override { Lomene.push_back(Pol(b, n)); }
    void Polygon(const tBod *b, int n) override { Polygony.push_back(Pol(b, n)); }
    void PolygonWithHoles(const std::vector<const tBod *> &, const std::vector<int> &) override {}
    void Point(double, double) override {}
    void Point5(double, double) override {}
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(double, double, double, double, double, double, uint8_t,
                                                           uint8_t, const QString &, bool, bool, bool, bool,
                                                           const QString &, bool, tZalamovani, double) override {
        // No layout is needed, because DrawTextLayout() ignores the pointer it gets.
        return nullptr;
    }
    void DrawTextLayout(tUniCanvasTextLayout *, TColor, double) override {}

private:
    tPlatno *Platno() const { return fPlatno; }
};

struct tScenaZnacek {
    std::vector<tRostlinaZnacky> rostliny = Rostliny();
    // Declared before the symbols, so it is destroyed after them and the folder outlives the
    // picture symbol that uses a file in it.
    QTemporaryDir slozka;
    tFraktalniZnacka fraktal;
    tNormalniZnacka vektor;
    tObrazkovaZnacka obrazek;
    tSrafovaniVPudoryseObj srafy;
    tScenaZnacek() {
        // Has to come before the picture is taken over at the end of this constructor, which works
        // with the data folder.
        UzivatelskeZnackyDat::NastavSlozkuDat(slozka.path());
        srafy.NastavPlnouBarvuRGB(0, 160, 0, 0.5f);
        // Ten elements: five hatched circles, two closed lines, two curves and a cross line.
        for (int i = 0; i < 5; ++i) {
            auto c = std::make_unique<tElementKruznice>();
            // 1.2566 is a fifth of a full turn, so the centres lie evenly on a ring of radius 0.5.
            // Neighbours are about 0.59 apart with radii of 0.4, so the hatched circles overlap.
            c->xx = 0.5 * std::cos(i * 1.2566);
            c->yy = 0.5 * std::sin(i * 1.2566);
            c->r = 0.4;
            c->Srafovat = 1;
            vektor.Elementy.Polozky.push_back(std::move(c));
        }
        for (int i = 0; i < 2; ++i) {
            auto l = std::make_unique<tElementCara>();
            const double s = 0.3 + 0.3 * i;
            // The first point is repeated at the end to close the square; the half sides are 0.3
            // and 0.6.
            l->Body = {{-s, -s}, {s, -s}, {s, s}, {-s, s}, {-s, -s}};
            l->Srafovat = 1;
            vektor.Elementy.Polozky.push_back(std::move(l));
        }
        for (int i = 0; i < 2; ++i) {
            auto k = std::make_unique<tElementKrivka>();
            // The inner points are at 0.8 and -0.8 for the first curve, and at -0.2 and 0.2 for
            // the second, which is flatter and bends the other way.
            k->Body = {{-1, 0}, {-0.5, 0.8 - i}, {0, 0}, {0.5, -0.8 + i}, {1, 0}};
            vektor.Elementy.Polozky.push_back(std::move(k));
        }
        auto l = std::make_unique<tElementCara>();
        l->Body = {{-1, -1}, {1, 1}};
        vektor.Elementy.Polozky.push_back(std::move(l));
        QImage png(64, 64, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        {
            // The painter has a block of its own so that it has finished with the image before
            // save() reads it.
            QPainter p(&png);
            p.setBrush(Qt::darkGreen);
            p.drawEllipse(4, 4, 56, 56);
        }
        png.save(slozka.filePath(QStringLiteral("obrazek.png")), "PNG");
        obrazek.NastavSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(slozka.filePath(QStringLiteral("obrazek.png"))));
    }
};

// Built on the first call, which comes from a running benchmark and so after main() has made the
// QGuiApplication.
tScenaZnacek &Scena() {
    static tScenaZnacek s;
    return s;
}

// Draws every plant's symbol as the plan does: seeded from its position, half its width as the radius.
void Kresli(tPlatno &kde, tZnacka &z, const tSrafovaniVPudoryseObj *srafy) {
    for (const tRostlinaZnacky &r : Scena().rostliny) {
        // Seeding before each plant makes its random shape depend on its position alone, not on
        // what was drawn before it. That is why the gathering and recording passes get the same
        // shapes as the timed canvas.
        Grafika::NastavStavNahody(Prvky1::SemenoZnacky(r.x, r.y));
        z.Zobraz(&kde, r.x, r.y, r.r, true, true, srafy, true, 0);
    }
}

// Runs one untimed pass of the symbols into a tSberCanvas. sber points into the canvas that kde
// owns, so the lists may be read only while this object lives.
struct tPripraveno {
    tSberCanvas *sber;
    tPlatno kde;
    explicit tPripraveno(tZnacka &z, const tSrafovaniVPudoryseObj *srafy) {
        // Needed only to set up the transformation; it ends with the constructor, and afterwards
        // only the gathered lists are used.
        QImage dummy(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
        PlatnoNaObraz(kde, dummy, kMeritko);
        auto c = std::make_unique<tSberCanvas>(&kde);
        // Taken before the move, which leaves c empty.
        sber = c.get();
        kde.NastavUniCanvas(std::move(c));
        Kresli(kde, z, srafy);
    }
};

void Snimek(benchmark::State &state, tZnacka &z, const tSrafovaniVPudoryseObj *srafy) {
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, kMeritko);
    for (auto _ : state) {
        kde.UniCanvas->BeginDraw();
        kde.UniCanvas->Clear(0xFFFFFFFFu);
        // Set again in every frame, with the same green that both plain painters start from or
        // replay.
        kde.UniCanvas->XXPen.SetColor(Barva::RGB(0, 100, 0));
        Kresli(kde, z, srafy);
        kde.UniCanvas->EndDraw();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["podil"] = PodilNakreslenych(obraz);
}

void SnimekQPainter(benchmark::State &state, tZnacka &z, const tSrafovaniVPudoryseObj *srafy) {
    tPripraveno p(z, srafy);
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter q(&obraz);
        q.setPen(QColor(0, 100, 0));
        // Alpha 128 of 255 matches the 0.5 opacity given to srafy in the scene.
        q.setBrush(QColor(0, 160, 0, 128));
        // Shapes are drawn by kind and not in the order the symbols made them: filled polygons
        // first, then outlines with the brush off.
        for (const QPolygonF &pol : p.sber->Polygony) q.drawPolygon(pol);
        q.setBrush(Qt::NoBrush);
        for (const QRectF &e : p.sber->Elipsy) q.drawEllipse(e);
        for (const QPolygonF &l : p.sber->Lomene) q.drawPolyline(l);
        q.drawLines(p.sber->Cary.data(), int(p.sber->Cary.size()));
        q.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["podil"] = PodilNakreslenych(obraz);
    // Shapes in one frame for all plants together; divide by kPocet for the average of one symbol.
    state.counters["primitiv"] =
        double(p.sber->Polygony.size() + p.sber->Elipsy.size() + p.sber->Lomene.size() + p.sber->Cary.size());
}

// The same shapes as the canvas hands to its painter, drawn by a plain painter in the state the
// canvas set for each of them (antialiasing, pen width, caps and joins, brush, opacity):
// what stays between this and the canvas is the symbols' own work.
void SnimekQPainterStejnyStav(benchmark::State &state, tZnacka &z, const tSrafovaniVPudoryseObj *srafy) {
    // Outlives the tPlatno in the block below, which only draws into it; the loop then replays the
    // record as often as needed.
    tZaznamMalovani zaznam(kSirka, kVyska);
    {
        tPlatno kde;
        PlatnoNaObraz(kde, zaznam, kMeritko);
        // There is no Clear() here, unlike in Snimek(), because the timed loop fills the
        // background itself.
        kde.UniCanvas->BeginDraw();
        kde.UniCanvas->XXPen.SetColor(Barva::RGB(0, 100, 0));
        Kresli(kde, z, srafy);
        kde.UniCanvas->EndDraw();
    }
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter q(&obraz);
        zaznam.Prehraj(q);
        q.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["podil"] = PodilNakreslenych(obraz);
    state.counters["primitiv"] = double(zaznam.Tvary.size());
    state.counters["stavu"] = double(zaznam.Stavy.size());
    state.counters["vynechano"] = double(zaznam.Vynechano);
}

void BM_ZnackyFraktalCanvas(benchmark::State &s) { Snimek(s, Scena().fraktal, nullptr); }
void BM_ZnackyFraktalQPainter(benchmark::State &s) { SnimekQPainter(s, Scena().fraktal, nullptr); }
void BM_ZnackyFraktalQPainterStejnyStav(benchmark::State &s) { SnimekQPainterStejnyStav(s, Scena().fraktal, nullptr); }
void BM_ZnackyVektorCanvas(benchmark::State &s) { Snimek(s, Scena().vektor, &Scena().srafy); }
void BM_ZnackyVektorQPainter(benchmark::State &s) { SnimekQPainter(s, Scena().vektor, &Scena().srafy); }
void BM_ZnackyVektorQPainterStejnyStav(benchmark::State &s) {
    SnimekQPainterStejnyStav(s, Scena().vektor, &Scena().srafy);
}
void BM_ZnackyObrazekCanvas(benchmark::State &s) {
    // The comparison below draws its pixmaps upright, so rotation is turned off for the canvas
    // too.
    Scena().obrazek.PovolitOtaceni = false;
    Snimek(s, Scena().obrazek, nullptr);
}
void BM_ZnackyObrazekDrawImage(benchmark::State &state) {
    // The same picture scaled once into a pixmap per size and drawn at each plant's corner.
    tScenaZnacek &s = Scena();
    // Called before Obrazek(), whose image is scaled below.
    s.obrazek.NactiObrazek();
    const QImage &png = s.obrazek.Obrazek();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    std::vector<std::pair<QPointF, int>> mista;
    for (const tRostlinaZnacky &r : s.rostliny) {
        // Rounding to whole pixels keeps the sizes few: 30 for r = 0.8 up to 87 for the largest
        // radius, so at most 58 pixmaps serve 10,000 plants.
        const int d = int(std::lround(2 * r.r * kMeritko));
        // The top left corner, with y turned over. The rounded size is used, so the pixmap stays
        // centred on the plant: plant 0 at (0, 0) with d = 30 gets the corner (-15, 1065) and
        // shows only a quarter of itself.
        mista.push_back({QPointF(r.x * kMeritko - d / 2.0, kVyska - r.y * kMeritko - d / 2.0), d});
    }
    std::map<int, QPixmap> cache;
    for (auto &m : mista)
        if (!cache.count(m.second))
            cache[m.second] = QPixmap::fromImage(png.scaled(m.second, m.second, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter q(&obraz);
        // Every size was put in the cache above, so this lookup never scales a picture inside the
        // timing.
        for (const auto &m : mista) q.drawPixmap(m.first, cache[m.second]);
        q.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["podil"] = PodilNakreslenych(obraz);
}

BENCHMARK(BM_ZnackyFraktalCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyFraktalQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyFraktalQPainterStejnyStav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyVektorCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyVektorQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyVektorQPainterStejnyStav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyObrazekCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnackyObrazekDrawImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Must precede the QGuiApplication, which picks its platform plugin while being constructed;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt has by now removed the arguments it knows from argv, and the benchmark library reads its
    // own from the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
