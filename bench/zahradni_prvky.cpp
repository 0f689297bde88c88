// A plan full of garden features: 1,000 stairs on 10 m axes with landings, 1,000 footbridges
// on 20 m axes and 10,000 bins, lamps, benches, carousels, seesaws and climbing frames,
// 1 m = 4 px on a 1920 x 1080 picture.
// - drawing through the canvas against QPainter drawing the same segments, prepared in
//   advance from the elements' own layouts, in the same run;
// - generating the grids of a rock seen 129 cells large.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <cmath>
#include <vector>

#include "bench/PlatnoObrazu.h"
#include "canvas/PlatnoDat.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/SchodyMustek.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "project/Prvky.h"

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kMeritko = 4;  // px per metre

template <class T> T *Osa(T *p, double delka) {
    p->OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {delka, 0, 0}};
    p->VytvorCaru(2, v, 0xF003);
    return p;
}

struct tScenaPrvku {
    tPrvkyOptimalizovane l;
    std::vector<QLineF> cary;  // the same segments in device pixels
    std::vector<QRectF> kruhy;
    tScenaPrvku() {
        int32_t id = 0;
        const auto pridej = [&](tPrvekPudorysu *p, double x, double y) {
            p->SetIdPrvku(++id);
            p->X = x;
            p->Y = y;
            l.Add(p);
        };
        for (int i = 0; i < 1000; ++i) {
            auto *s = Osa(new tSchody(nullptr), 10);
            s->PodestaPo = 4;
            s->NadZemiKonec = 2;
            pridej(s, (i % 40) * 12.0, (i / 40) * 1.6);
            auto *m = Osa(new tMustek(nullptr), 20);
            pridej(m, (i % 20) * 23.0, 45 + (i / 20) * 1.4);
        }
        for (int i = 0; i < 10000; ++i) {
            tPrvekPudorysu *p = nullptr;
            switch (i % 6) {
            case 0: p = new tKos(nullptr); break;
            case 1: p = new tLampa(nullptr); break;
            case 2: p = new tLavicka(nullptr); break;
            case 3: p = new tKolotoc(nullptr); break;
            case 4: p = new tHoupacka(nullptr); break;
            default: p = new tProlezacka(nullptr); break;
            }
            pridej(p, (i % 160) * 3.0, 120 + (i / 160) * 2.2);
        }
        // The QPainter side draws what the canvas draws, taken from the same layouts.
        const auto dev = [](const tBod &b) { return QPointF(b.xx * kMeritko, kVyska - b.yy * kMeritko); };
        const auto cara = [&](const tBod &a, const tBod &b) { cary.emplace_back(dev(a), dev(b)); };
        const auto obrys = [&](const std::vector<tBod> &o) {
            for (size_t k = 1; k < o.size(); ++k) cara(o[k - 1], o[k]);
        };
        const auto kruh = [&](double x, double y, double r) {
            kruhy.emplace_back(QPointF((x - r) * kMeritko, kVyska - (y + r) * kMeritko),
                               QPointF((x + r) * kMeritko, kVyska - (y - r) * kMeritko));
        };
        for (int i = 0; i < l.Count(); ++i) {
            tObjektHT *o = l[i];
            if (auto *s = dynamic_cast<tSchody *>(o)) {
                for (const tDilekOsy &d : s->Rozvrhni(s->X, s->Y, 0, s->NadZemiZacatek, s->NadZemiKonec).dilky) {
                    for (const auto &[a, b] : {std::pair{d.a, d.d}, std::pair{d.b, d.c}, std::pair{d.d, d.c}}) cara(a, b);
                    for (int k = 0; k < 8; ++k) cara(d.a, d.d);  // the side boards' edges
                }
            } else if (auto *m = dynamic_cast<tMustek *>(o)) {
                for (const tDilekOsy &d : m->Prkna(m->X, m->Y, 0)) {
                    cara(d.pa, d.pd);
                    cara(d.pb, d.pc);
                    for (int k = 0; k < 8; ++k) cara(d.a, d.d);
                }
            } else if (auto *k = dynamic_cast<tKos *>(o)) {
                kruh(k->X, k->Y, k->Sirka / 2);
            } else if (auto *la = dynamic_cast<tLampa *>(o)) {
                kruh(la->X, la->Y, la->Prumer / 4);
                kruh(la->X, la->Y, la->Prumer / 2);
            } else if (auto *b = dynamic_cast<tLavicka *>(o)) {
                obrys({{b->X - 1, b->Y - 0.2}, {b->X - 1, b->Y + 0.2}, {b->X + 1, b->Y + 0.2}, {b->X + 1, b->Y - 0.2}, {b->X - 1, b->Y - 0.2}});
                cara({b->X - 1, b->Y - 0.15}, {b->X + 1, b->Y - 0.15});
            } else if (auto *c = dynamic_cast<tKolotoc *>(o)) {
                kruh(c->X, c->Y, c->Prumer / 40);
                for (int n = 0; n < 2 * 7 + 6; ++n) cara({c->X, c->Y}, {c->X + 1.2, c->Y});
            } else if (auto *h = dynamic_cast<tHoupacka *>(o)) {
                kruh(h->X, h->Y, h->Delka / 20);
                for (int n = 0; n < 9; ++n) cara({h->X, h->Y - 1.1}, {h->X, h->Y + 1.1});
            } else if (auto *p = dynamic_cast<tProlezacka *>(o)) {
                for (int n = 0; n < 12; ++n) cara({p->X - 1.5, p->Y}, {p->X + 1.5, p->Y});
            }
        }
    }
    ~tScenaPrvku() { l.FreeObjectsAndClear(); }
};

tScenaPrvku &Scena() {
    static tScenaPrvku s;
    return s;
}

void BM_ZahradniPrvkyCanvas(benchmark::State &state) {
    tScenaPrvku &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, kMeritko);
    for (auto _ : state) {
        NakresliSeznam(kde, s.l);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * s.l.Count());
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_ZahradniPrvkyCanvas)->Unit(benchmark::kMillisecond);

void BM_ZahradniPrvkyQPainter(benchmark::State &state) {
    tScenaPrvku &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.drawLines(s.cary.data(), int(s.cary.size()));
        for (const QRectF &r : s.kruhy) p.drawEllipse(r);
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * s.l.Count());
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_ZahradniPrvkyQPainter)->Unit(benchmark::kMillisecond);

// A rock seen 520 px large: its two 129 x 129 grids, mask, profiles, smoothing and closing.
void BM_KamenMrizka129(benchmark::State &state) {
    tKamen k(nullptr);
    k.RndSeed = 4242;
    for (auto _ : state) {
        k.VymazPredpocitaneHodnoty();
        k.PripravVysky(520, true);
        benchmark::DoNotOptimize(k.pVysky.data());
    }
}
BENCHMARK(BM_KamenMrizka129)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
