// A large irrigation plan: 20,000 sprinklers (90-degree sectors) and 20,000 pipes connecting
// them, in 50 sections, 1 m = 1.5 px on a 1920 x 1080 picture.
// - drawing through the canvas against QPainter drawing the same discs, sector outlines,
//   radii, pipe polylines and labels in the same run;
// - the three summaries against a plain std::map aggregation over the same keys;
// - moving one sprinkler with its reconnection (a drag's start and end).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "bench/PlatnoObrazu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "elements/landscape/Zavlahy.h"
#include "printing/reports/SouhrnZavlah.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "survey/ZavlahyDb.h"

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kMeritko = 1.5;  // px per metre
// The grid fills the picture without leaving it: 200 x 6 m = 1200 m is 1800 px of 1920, and 100 x
// 6 m = 600 m is 900 px of 1080. A larger grid or scale would push elements outside the picture.
constexpr int kSloupcu = 200, kRadku = 100;  // 20,000 sprinklers
constexpr double kRozestup = 6;              // metres between sprinklers

struct tZavlahovaScena {
    tProjekt projekt;
    tPrvkyOptimalizovane l;
    // Borrowed pointers in creation order, row * 200 + column; the destructor frees the elements
    // through l.
    std::vector<tZavlahaPostrikovac *> postrikovace;
    tZavlahovaScena() {
        auto &o = projekt.OznaceniZavlah;
        // The QPainter benchmark writes its label texts by hand to match these switches, so a
        // change here has to be repeated there.
        o.PostrikovacModel = o.PostrikovacUhel = true;
        o.PotrubiPrumer = true;
        o.PotrubiDelka = false;
        o.VelikostPisma = 1.0;
        int32_t id = 0;
        for (int r = 0; r < kRadku; ++r)
            for (int s = 0; s < kSloupcu; ++s) {
                auto *p = new tZavlahaPostrikovac(nullptr);
                p->SetIdPrvku(++id);
                p->X = s * kRozestup + 3;
                p->Y = r * kRozestup + 3;
                p->UhelPostrikovace = 90;
                p->Polomer = 2.5;
                p->Model = QStringLiteral("M%1").arg((r * kSloupcu + s) % 7);
                // A row has 200 sprinklers, a multiple of 50, so a whole column shares one
                // section. Each section gets 4 columns x 100 rows = 400 sprinklers.
                p->Sekce = QStringLiteral("Sekce %1").arg((r * kSloupcu + s) % 50);
                p->Prutok = 0.5 + (s % 3) * 0.25;
                p->Cena = 100 + (s % 4) * 10;
                l.Add(p);
                postrikovace.push_back(p);
            }
        // Each sprinkler feeds the next one on its right; the last of a row the first of the next.
        for (int i = 0; i < int(postrikovace.size()); ++i) {
            const tZavlahaPostrikovac *a = postrikovace[size_t(i)];
            // The modulo closes the chain: the last sprinkler feeds the first, which gives as many
            // pipes as sprinklers. The next one must already exist, hence the separate loop.
            const tZavlahaPostrikovac *b = postrikovace[size_t((i + 1) % postrikovace.size())];
            auto *t = new tZavlahaPotrubi(nullptr);
            t->SetIdPrvku(++id);
            t->X = a->X;
            t->Y = a->Y;
            t->OdstranCary();
            // Vertices are relative to the pipe's own X, Y, taken from sprinkler a. Between
            // neighbours in a row they are (0.2, 0.1) and (5.8, 0.1), so neither end lies exactly
            // on a sprinkler's centre.
            const tVrchol v[2] = {{0.2, 0.1, 0}, {b->X - a->X - 0.2, b->Y - a->Y + 0.1, 0}};
            t->VytvorCaru(2, v, 0xF003);
            t->Sekce = a->Sekce;
            t->PrumerPotrubi = (i % 2) ? 0.75 : 1;
            l.Add(t);
            t->OpravNapojeni(0, 1, true);
        }
    }
    ~tZavlahovaScena() { l.FreeObjectsAndClear(); }
};

// Built on the first call and then shared by the benchmarks, which call it before their timed
// loops so that the construction is not measured. What one benchmark changes in the scene stays
// for the next.
tZavlahovaScena &Scena() {
    static tZavlahovaScena s;
    return s;
}

void KontextZavlah(tPlatno &kde, QImage &obraz, const tProjekt &projekt) {
    PlatnoNaObraz(kde, obraz, kMeritko);
    kde.Projekt = &projekt;
}

// Reported by both drawing benchmarks as "pokryti", to show whether they paint a similar amount.
double PokrytiZavlah(const QImage &obraz) {
    return PodilNakreslenych(obraz);
}

void BM_ZavlahyCanvas(benchmark::State &state) {
    tZavlahovaScena &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    KontextZavlah(kde, obraz, s.projekt);
    for (auto _ : state) {
        NakresliSeznam(kde, s.l);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    // Counts elements, not primitives: 40,000 per iteration, sprinklers and pipes alike.
    state.SetItemsProcessed(state.iterations() * s.l.Count());
    state.counters["pokryti"] = PokrytiZavlah(obraz);
}
BENCHMARK(BM_ZavlahyCanvas)->Unit(benchmark::kMillisecond);

// The same primitives straight on QPainter: a filled disc and the 128-piece sector outline
// with its two radii per sprinkler, a two-point polyline per pipe, and every label text.
void BM_ZavlahyQPainter(benchmark::State &state) {
    tZavlahovaScena &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    // Plan Y grows upwards and picture y downwards, hence the subtraction: (3, 3) m becomes (4.5,
    // 1075.5) px.
    const auto dev = [](double x, double y) { return QPointF(x * kMeritko, kVyska - y * kMeritko); };
    QFont pismo(QStringLiteral("Arial"));
    // Pixel sizes are whole numbers: 1.0 m x 1.5 = 1.5 px, which lround takes to 2.
    pismo.setPixelSize(int(std::lround(s.projekt.OznaceniZavlah.VelikostPisma * kMeritko)));
    for (auto _ : state) {
        // A new QImage has undefined contents, and without the fill the drawing of earlier
        // iterations would also remain under the new one.
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(pismo);
        // 128 pieces need 129 points; the one buffer is refilled for each sprinkler.
        std::vector<QPointF> oblouk(129);
        for (int i = 0; i < s.l.Count(); ++i) {
            tObjektHT *o = s.l[i];
            if (auto *z = dynamic_cast<tZavlahaPostrikovac *>(o)) {
                // Uhel enters the sum unconverted, as radians, while the sector's width is
                // converted from degrees: 90 becomes pi/2, about 0.7 degrees a piece.
                const double a0 = z->Uhel, a = z->UhelPostrikovace * M_PI / 180;
                for (int k = 0; k <= 128; ++k)
                    oblouk[size_t(k)] = dev(z->X + z->Polomer * std::cos(a0 + a * k / 128),
                                            z->Y + z->Polomer * std::sin(a0 + a * k / 128));
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(Qt::NoBrush);
                p.drawLine(dev(z->X, z->Y), oblouk.front());
                p.drawLine(dev(z->X, z->Y), oblouk.back());
                p.setBrush(Qt::black);
                const double r = z->VelikostVPudoryse / 2 * kMeritko;
                p.drawEllipse(dev(z->X, z->Y), r, r);
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(oblouk.data(), int(oblouk.size()));
                const QString t = z->Model + QStringLiteral(", ") + QString::number(z->UhelPostrikovace) + u'°';
                // The text box is 200 x 20 px with its bottom centre at this point, 0.6 of the
                // letter height above the sprinkler, so the label is centred over it.
                const QPointF c = dev(z->X, z->Y + 0.6 * s.projekt.OznaceniZavlah.VelikostPisma);
                p.drawText(QRectF(c.x() - 100, c.y() - 20, 200, 20), Qt::AlignHCenter | Qt::AlignBottom, t);
            } else if (auto *t = dynamic_cast<tZavlahaPotrubi *>(o)) {
                // Only the first and last vertex are drawn; front() and back() need a list that is
                // not empty.
                const std::vector<tVrchol> v = t->DejUpraveneVrcholy(0, t->X, t->Y);
                const QPointF b[2] = {dev(t->X + v.front().xx, t->Y + v.front().yy),
                                      dev(t->X + v.back().xx, t->Y + v.back().yy)};
                p.drawPolyline(b, 2);
                p.drawText(b[0], QString::number(t->PrumerPotrubi) + u'"');
            }
        }
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * s.l.Count());
    state.counters["pokryti"] = PokrytiZavlah(obraz);
}
BENCHMARK(BM_ZavlahyQPainter)->Unit(benchmark::kMillisecond);

void BM_ZavlahySouhrny(benchmark::State &state) {
    tZavlahovaScena &s = Scena();
    for (auto _ : state) {
        // Fresh results in every iteration, so that building and freeing them is timed as it is
        // for the maps in BM_ZavlahyMapa.
        tZavlahySouhrnPostrikovacu p;
        tZavlahySouhrnVsechPotrubi t;
        tZavlahySouhrnVsechSekci k;
        SouhrnZavlah::SestavSouhrnZavlah(s.l, nullptr, p, t, SouhrnZavlah::vpVsechny, k);
        benchmark::DoNotOptimize(p.Count() + t.Count() + k.Count());
    }
}
BENCHMARK(BM_ZavlahySouhrny)->Unit(benchmark::kMillisecond);

// The same keys gathered into plain maps: (section, maker, model, price) -> count,
// (section, diameter) -> length, section -> (flow, count, length).
void BM_ZavlahyMapa(benchmark::State &state) {
    tZavlahovaScena &s = Scena();
    for (auto _ : state) {
        std::map<std::tuple<QString, QString, QString, double>, int> p;
        std::map<std::tuple<QString, double, double>, double> t;
        std::map<QString, std::tuple<double, int, double>> k;
        for (int i = 0; i < s.l.Count(); ++i) {
            tObjektHT *o = s.l[i];
            if (auto *z = dynamic_cast<tZavlahaPostrikovac *>(o)) {
                // A new key starts from zero. With one maker throughout there are 700 keys: 50
                // sections x 7 models x 2 prices, as the columns of a section, 50 apart, meet only
                // two of the four prices.
                ++p[{z->Sekce, z->Vyrobce, z->Model, z->Cena}];
                auto &r = k[z->Sekce];
                // A negative flow counts as zero.
                std::get<0>(r) += std::max(z->Prutok, 0.0);
                ++std::get<1>(r);
            } else if (auto *u = dynamic_cast<tZavlahaPotrubi0 *>(o)) {
                const double d = u->SpocitejDelku(false);
                // The constant -1.0 splits no group. Sections and diameters both follow the pipe's
                // index, so each section has a single diameter and the map ends with 50 keys.
                t[{u->Sekce, u->PrumerPotrubi, -1.0}] += d;
                std::get<2>(k[u->Sekce]) += d;
            }
        }
        benchmark::DoNotOptimize(p.size() + t.size() + k.size());
    }
}
BENCHMARK(BM_ZavlahyMapa)->Unit(benchmark::kMillisecond);

// Moves sprinkler 10,000, the first of row 50 counted from zero. Two pipes were laid to it: the
// long one from the end of the row before and its own to the right.
void BM_ZavlahyPresunPostrikovace(benchmark::State &state) {
    tZavlahovaScena &s = Scena();
    tZavlahaPostrikovac *p = s.postrikovace[s.postrikovace.size() / 2];
    double posun = 0.1;
    for (auto _ : state) {
        // The start is announced while X still has its old value, the move only after X has
        // changed, with the same shift.
        p->Changed(chZacinaMenit, 0, 0);
        p->X += posun;
        p->Changed(chPresun, posun, 0);
        // Going back and forth keeps the sprinkler within 0.1 m of its place; a constant sign
        // would carry it 1 km away in 10,000 iterations.
        posun = -posun;
        benchmark::DoNotOptimize(p->Potrubi.size());
    }
    // Read after the last move, so it shows how many pipes are still attached then.
    state.counters["pripojeno"] = double(p->Potrubi.size());
}
BENCHMARK(BM_ZavlahyPresunPostrikovace)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    // Has to precede QGuiApplication, which picks its platform when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
