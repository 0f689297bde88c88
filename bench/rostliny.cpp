// 100,000 trees and shrubs (20 plants, broadleaved and conifers, crowns of 16 to 60 pixels,
// every fifth hatched, no labels) drawn into 1920 x 1080 through the plant symbol routine on
// the painter canvas, with and without the symbol cache, against QPainter drawing 100,000
// pre-rendered QPixmaps of the same sizes at the same places.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "elements/landscape/CacheSymbolu.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "project/Prvky.h"
#include "elements/landscape/Prvky1.h"
#include "plantdb/DrevinyDat.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

constexpr int kStromu = 100000;
constexpr int kSirka = 1920, kVyska = 1080;
// Pixels per plan metre. At 20, the 1920 x 1080 image covers 96 x 54 m, which is why the trees are
// scattered over -48 to 48 and -27 to 27.
constexpr double kPxNaM = 20;

struct tStrom {
    int rostlina;  // 0..19: even broadleaved, odd conifers
    double x, y, D;
    bool srafy;
};

const std::vector<tDrevina> &Rostliny() {
    static const std::vector<tDrevina> v = [] {
        std::vector<tDrevina> r(20);
        for (int i = 0; i < 20; ++i) {
            std::memset(&r[size_t(i)], 0, sizeof(tDrevina));
            // Only the type differs between the plants, the rest stays zero: even indexes get 1
            // and odd ones 0, matching the note at tStrom::rostlina.
            r[size_t(i)].Cha.Typ = i % 2 ? 0 : 1;
        }
        return r;
    }();
    return v;
}

const std::vector<tStrom> &Stromy() {
    static const std::vector<tStrom> v = [] {
        // The fixed seed gives the same trees in every run, and both drawing benchmarks share this
        // one list, so their times compare like with like.
        std::mt19937 g(7);
        std::uniform_real_distribution<double> x(-48, 48), y(-27, 27);
        std::vector<tStrom> s(kStromu);
        for (int i = 0; i < kStromu; ++i) {
            // The plant alone decides the crown size, so there are just 20 sizes. With integer
            // division r = 0 gives 16 px, r = 10 gives 16 + 23 = 39 px and r = 19 gives 60 px,
            // stored in metres as 0.8, 1.95 and 3.
            const int r = int(g() % 20);
            // Each plant has its own crown: 16 to 60 pixels.
            s[size_t(i)] = {r, x(g), y(g), (16 + r * 44 / 19) / kPxNaM, i % 5 == 0};
        }
        return s;
    }();
    return v;
}

void PresPlatno(benchmark::State &state) {
    CacheSymbolu::Povolit(state.range(0) != 0);
    // Emptied so that symbols left by an earlier run do not help this one; within the run the
    // cache is kept from frame to frame.
    CacheSymbolu::Vyprazdni();
    QImage img(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tSrafovaniVPudoryseObj srafy;
    srafy.NastavPlnouBarvu(0xFF40A040u, 0.4f);
    for (auto _ : state) {
        img.fill(Qt::white);
        tPlatno kde;
        kde.PripravProPainter(&img, QRect(0, 0, kSirka, kVyska), true, true);
        kde.fKX = kPxNaM;
        // Negative because the plan's y grows upwards and the image's rows grow downwards.
        kde.fKY = -kPxNaM;
        // The visible part of the plan in metres, centred on the origin: 1920 / 2.0 / 20 gives -48
        // to 48, and likewise -27 to 27 in height.
        kde.LimX1 = -kSirka / 2.0 / kPxNaM;
        kde.LimX2 = -kde.LimX1;
        kde.LimY1 = -kVyska / 2.0 / kPxNaM;
        kde.LimY2 = -kde.LimY1;
        tUniCanvas &c = *kde.UniCanvas;
        c.BeginDraw();
        c.XXPen.SetColorBgra(0xFF006000u);
        c.XXPen.SetWidth(1);
        for (const tStrom &s : Stromy())
            Prvky1::NakresliZnackuRostliny(nullptr, 0, true, s.srafy ? &srafy : nullptr, true, true, 5,
                                           Rostliny()[size_t(s.rostlina)], 0, s.D, s.x, s.y, &kde);
        c.EndDraw();
        // c refers to the canvas released here, so nothing may draw through it after this line.
        kde.UvolniUniCanvas();
        benchmark::DoNotOptimize(img.constBits());
    }
    // The switch is global, so the run with argument 0 must turn the cache on again for whatever
    // runs next.
    CacheSymbolu::Povolit(true);
}

void PrimoQPainter(benchmark::State &state) {
    std::vector<QPixmap> obrazky(20);
    for (int r = 0; r < 20; ++r) {
        const int px = 16 + r * 44 / 19;
        // Two spare pixels on each side keep the outline from being clipped at the pixmap's edge.
        QPixmap p(px + 4, px + 4);
        p.fill(Qt::transparent);
        QPainter pp(&p);
        pp.setPen(QColor(0, 96, 0));
        pp.drawEllipse(2, 2, px, px);
        obrazky[size_t(r)] = p;
    }
    QImage img(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        for (const tStrom &s : Stromy()) {
            const QPixmap &o = obrazky[size_t(s.rostlina)];
            // Places the pixmap's centre on the tree, with y flipped as on the canvas: x = -48, y
            // = 27 falls on the image's top left corner.
            p.drawPixmap(QPointF(kSirka / 2 + s.x * kPxNaM - o.width() / 2, kVyska / 2 - s.y * kPxNaM - o.height() / 2), o);
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

// A network changes: 100,000 plants to be inspected are checked against 10 networks of 20
// vertices each (the networks are gathered once, not looked for by every plant).
void KontrolaPasem(benchmark::State &state) {
    auto &p = RostlinyVProjektu::Vychozi();
    // The setting belongs to a shared default object, so its old value is kept and put back after
    // the runs.
    const bool puvodni = p.OdlisitChybne;
    p.OdlisitChybne = true;
    tPrvky prvky;
    // Owns the networks and plants; the list is given raw pointers to them.
    std::vector<std::unique_ptr<tObjektHT>> vlastnik;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> x(-500, 500);
    for (int i = 0; i < 10; ++i) {
        auto s = std::make_unique<tIngSite>(nullptr);
        s->OdstranCary();
        std::vector<tVrchol> v;
        for (int k = 0; k < 20; ++k) v.push_back({x(g), x(g), 0});
        s->VytvorCaru(20, v.data(), 0xF001);
        prvky.Add(s.get(), false);
        vlastnik.push_back(std::move(s));
    }
    for (int i = 0; i < kStromu; ++i) {
        auto r = std::make_unique<tRostlina>(nullptr);
        r->r.Par = rpKontrolovat;
        r->X = x(g);
        r->Y = x(g);
        prvky.Add(r.get(), false);
        vlastnik.push_back(std::move(r));
    }
    for (auto _ : state) tIngSite::ZkontrolujRostliny(nullptr, prvky);
    p.OdlisitChybne = puvodni;
}

} // namespace

BENCHMARK(KontrolaPasem)->Unit(benchmark::kMillisecond);
BENCHMARK(PresPlatno)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimoQPainter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Must be set before the application object is created, since Qt picks its platform plugin
    // there; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
