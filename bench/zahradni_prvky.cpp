// A plan full of garden features: 1,000 stairs on 10 m axes with landings, 1,000 footbridges
// on 20 m axes and 10,000 bins, lamps, benches, carousels, seesaws and climbing frames,
// 1 m = 4 px on a 1920 x 1080 picture.
// - drawing through the canvas against QPainter drawing the same segments, prepared in
//   advance from the elements' own layouts, in the same run;
// - generating the grids of a rock seen 129 cells large;
// - panning: the same kinds and rocks, parasols, dryers, flags, 3D pictures and catalogue
//   items scattered over 480 x 270 m, a 1920 x 1080 plan window at 1:200 (20 px per metre)
//   moved in 64 steps of 6 m by 3 m across it, every step redrawn from the background as the
//   window does after a pan; against QPainter drawing, step by step, the primitives the canvas
//   was given at that step, recorded beforehand. A stall is a step far slower than its
//   baseline: the counters give the median and the worst step of each side (the thread's own
//   processor time, best of the iterations) and the worst ratio of a step to its own baseline
//   (run the canvas side first: the baseline side reads its times).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <ctime>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "CestyBuildu.h"

#include "bench/PlatnoObrazu.h"
#include "canvas/NulovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "elements/landscape/Kamen.h"
#include "elements/structures/SchodyMustek.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/landscape/Obrazek3D.h"
#include "exchange/dxf/DxfKatalog.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "project/CastiObrazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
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

// ---- panning ------------------------------------------------------------------------------

constexpr double kPosunMeritko = 20;  // px per metre: 1:200 on a common monitor
constexpr int kPosunKroku = 64;

// What the canvas is given at one step, in device pixels, sorted by kind as a program drawing
// them with QPainter directly would keep them: every line and polyline as segments for one
// drawLines call, outlines, filled shapes and ellipses.
struct tKrokZakladu {
    std::vector<QLineF> cary;
    std::vector<QPolygonF> obrysy, plne;
    std::vector<QRectF> elipsy, plneElipsy;
    size_t Pocet() const { return cary.size() + obrysy.size() + plne.size() + elipsy.size() + plneElipsy.size(); }
};

class tZaznamPrimitiv : public tNulovyCanvas {
public:
    using tNulovyCanvas::tNulovyCanvas;
    tKrokZakladu *cil = nullptr;
    void Line(double x1, double y1, double x2, double y2) override {
        if (cil) cil->cary.emplace_back(Bod(x1, y1), Bod(x2, y2));
    }
    void PolyLine(const tBod *b, int n) override {
        if (!cil || !b) return;
        for (int i = 1; i < n; ++i) cil->cary.emplace_back(Bod(b[i - 1].xx, b[i - 1].yy), Bod(b[i].xx, b[i].yy));
    }
    void Polygon(const tBod *b, int n) override {
        if (!cil || !b || n <= 0) return;
        QPolygonF p;
        p.reserve(n);
        for (int i = 0; i < n; ++i) p << Bod(b[i].xx, b[i].yy);
        (Brush.Style() != bsClear ? cil->plne : cil->obrysy).push_back(std::move(p));
    }
    void PolygonWithHoles(const std::vector<const tBod *> &b, const std::vector<int> &n) override {
        for (size_t i = 0; i < b.size() && i < n.size(); ++i) Polygon(b[i], n[i]);
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        if (cil) (Brush.Style() != bsClear ? cil->plneElipsy : cil->elipsy).push_back(QRectF(Bod(x1, y1), Bod(x2, y2)).normalized());
    }

private:
    QPointF Bod(double x, double y) const {
        double a, b;
        Platno()->TransMonXyDouble(x, y, a, b);
        return {a, b};
    }
};

struct tPosunPlanu {
    tProjekt projekt;
    tOkno okno;
    std::vector<tKrokZakladu> kroky;              // the baseline's primitives, step by step
    std::vector<double> casyCanvas;               // the canvas side's step times, ms

    tPosunPlanu() {
        tDxfHotoveObjekty &katalog = DxfHotoveObjekty();
        katalog.Clear();
        const QString slozka = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Saternus");
        katalog.PridejVyrobce(QStringLiteral("Saternus"), slozka, DxfWebVyrobce_Saternus);
        katalog.NactiSeznam(slozka + QStringLiteral("/Saternus01.dat"), QStringLiteral("Saternus"));
        std::mt19937 g(2049);
        std::uniform_real_distribution<double> x(0, 480), y(0, 270), u(0, 2 * M_PI);
        int32_t id = 0;
        const auto pridej = [&](tPrvekPudorysu *p) {
            p->SetIdPrvku(++id);
            p->X = x(g);
            p->Y = y(g);
            p->Uhel = u(g);
            projekt.VsechnyPrvky.Add(p, false);
        };
        for (int i = 0; i < 1000; ++i) {
            auto *s = Osa(new tSchody(nullptr), 10);
            s->PodestaPo = 4;
            s->NadZemiKonec = 2;
            pridej(s);
            pridej(Osa(new tMustek(nullptr), 20));
        }
        for (int i = 0; i < 14000; ++i) {
            tPrvekPudorysu *p = nullptr;
            switch (i % 14) {
            case 0: case 1: p = new tKos(nullptr); break;
            case 2: case 3: p = new tLampa(nullptr); break;
            case 4: case 5: p = new tLavicka(nullptr); break;
            case 6: case 7: p = new tKolotoc(nullptr); break;
            case 8: case 9: p = new tHoupacka(nullptr); break;
            case 10: p = new tProlezacka(nullptr); break;
            case 11: p = new tKamen(nullptr); break;
            case 12: p = (i / 14) % 2 ? static_cast<tPrvekPudorysu *>(new tSlunecnik(nullptr))
                                      : static_cast<tPrvekPudorysu *>(new tSusak(nullptr)); break;
            default:
                switch ((i / 14) % 3) {
                case 0: p = new tPraporek(nullptr); break;
                case 1: {
                    auto *o = new tVlozenyObrazek3D(nullptr);
                    o->Sirka = 0.8;
                    o->Vyska = 1.8;
                    p = o;
                    break;
                }
                default: {
                    auto *d = new tVlozenyPrvekDxf_Saternus(nullptr);
                    d->IdVyrobku = QStringLiteral("HOUP-01");
                    p = d;
                    break;
                }
                }
            }
            pridej(p);
        }
        okno.Projekt = &projekt;
        okno.Prvky = &projekt.VsechnyPrvky;
        // The baseline's primitives of every step, recorded as the canvas gets them.
        QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
        tPlatno kde;
        Priprav(kde, obraz);
        auto zaznam = std::make_unique<tZaznamPrimitiv>(&kde);
        tZaznamPrimitiv *z = zaznam.get();
        kde.NastavUniCanvas(std::move(zaznam));
        kroky.resize(kPosunKroku);
        for (int k = 0; k < kPosunKroku; ++k) {
            z->cil = &kroky[size_t(k)];
            Krok(kde, k);
        }
    }
    ~tPosunPlanu() { DxfHotoveObjekty().Clear(); }

    void Priprav(tPlatno &kde, QImage &obraz) {
        kde.PripravProPainter(&obraz, QRect(0, 0, kSirka, kVyska), true, false);
        kde.fKX = kPosunMeritko;
        kde.fKY = -kPosunMeritko;
        kde.MatOkno = &okno;
    }
    // Step k: the view's lower left corner moved 6 m right and 3 m up per step; the whole
    // window redrawn from the background as after a pan.
    void Krok(tPlatno &kde, int k) {
        kde.PosunX = 6.0 * k;
        kde.PosunY = 3.0 * k;
        kde.PlusX = 0;
        kde.PlusY = kVyska;
        kde.TransPrjXy(0, kVyska, kde.LimX1, kde.LimY1);
        kde.TransPrjXy(kSirka, 0, kde.LimX2, kde.LimY2);
        tUniCanvas &c = *kde.UniCanvas;
        bool prerusil = false;
        c.BeginDraw();
        c.VyhlazovaniNastavit(true);
        c.Clear(0xFFFFFFFFu);
        CastiObrazu::PrekresliNove(projekt, &kde, coPozadi, QRect(0, 0, kSirka, kVyska), false, prerusil, nullptr,
                                   false, false, 100, false, true);
        c.EndDraw();
    }
};

tPosunPlanu &PosunPlanu() {
    static tPosunPlanu p;
    return p;
}

// The thread's own processor time in ms: a step's work, not the time another program on the
// shared machine took the core away.
double CasVlakna() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each iteration is one whole pan across the plan; the counters are per step, in ms.
void BM_ZahradniPrvkyPosunCanvas(benchmark::State &state) {
    tPosunPlanu &s = PosunPlanu();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    s.Priprav(kde, obraz);
    std::vector<double> nejlepsi(kPosunKroku, 1e30);
    for (auto _ : state)
        for (int k = 0; k < kPosunKroku; ++k) {
            const double t0 = CasVlakna();
            s.Krok(kde, k);
            benchmark::DoNotOptimize(obraz.constBits());
            const double ms = CasVlakna() - t0;
            nejlepsi[size_t(k)] = std::min(nejlepsi[size_t(k)], ms);
        }
    // Each step's best time over the iterations: a step that is slow every time is a stall,
    // one disturbed once by the machine is not.
    s.casyCanvas = nejlepsi;
    state.counters["krok_median_ms"] = Median(nejlepsi);
    state.counters["krok_max_ms"] = *std::max_element(nejlepsi.begin(), nejlepsi.end());
    state.counters["pokryti"] = PodilNakreslenych(obraz);
    state.SetItemsProcessed(state.iterations() * kPosunKroku);
}
BENCHMARK(BM_ZahradniPrvkyPosunCanvas)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ZahradniPrvkyPosunQPainter(benchmark::State &state) {
    tPosunPlanu &s = PosunPlanu();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> nejlepsi(kPosunKroku, 1e30);
    size_t primitiv = 0;
    for (const auto &k : s.kroky) primitiv += k.Pocet();
    for (auto _ : state)
        for (int k = 0; k < kPosunKroku; ++k) {
            const double t0 = CasVlakna();
            const tKrokZakladu &z = s.kroky[size_t(k)];
            obraz.fill(Qt::white);
            QPainter q(&obraz);
            q.setRenderHint(QPainter::Antialiasing, true);
            q.setPen(QPen(Qt::black, 1));
            q.drawLines(z.cary.data(), int(z.cary.size()));
            for (const QPolygonF &p : z.obrysy) q.drawPolygon(p);
            for (const QRectF &r : z.elipsy) q.drawEllipse(r);
            q.setBrush(Qt::black);
            for (const QPolygonF &p : z.plne) q.drawPolygon(p);
            for (const QRectF &r : z.plneElipsy) q.drawEllipse(r);
            q.end();
            benchmark::DoNotOptimize(obraz.constBits());
            const double ms = CasVlakna() - t0;
            nejlepsi[size_t(k)] = std::min(nejlepsi[size_t(k)], ms);
        }
    state.counters["krok_median_ms"] = Median(nejlepsi);
    state.counters["krok_max_ms"] = *std::max_element(nejlepsi.begin(), nejlepsi.end());
    state.counters["primitiv_na_krok"] = double(primitiv) / kPosunKroku;
    state.counters["pokryti"] = PodilNakreslenych(obraz);
    if (s.casyCanvas.size() == nejlepsi.size()) {
        double nejhorsi = 0;
        for (size_t k = 0; k < nejlepsi.size(); ++k) nejhorsi = std::max(nejhorsi, s.casyCanvas[k] / nejlepsi[k]);
        state.counters["nejhorsi_pomer_kroku"] = nejhorsi;
        // Less noisy on a shared machine than a single step's ratio: the worst step of each
        // side, and the medians.
        state.counters["pomer_nejhorsich_kroku"] = *std::max_element(s.casyCanvas.begin(), s.casyCanvas.end()) /
                                                   *std::max_element(nejlepsi.begin(), nejlepsi.end());
        state.counters["pomer_medianu"] = Median(s.casyCanvas) / Median(nejlepsi);
    }
    state.SetItemsProcessed(state.iterations() * kPosunKroku);
}
BENCHMARK(BM_ZahradniPrvkyPosunQPainter)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
