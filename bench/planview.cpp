// A plan window of 1920 x 1080 redrawn from the background through the picture in parts:
// 100,000 polylines of 4 to 10 vertices, and 10,000 plants as closed polylines of 32
// vertices; against QPainter drawing the same device primitives on a QImage in the same run.
// And the hit test of a click: what a press would do among 100,000 polylines of the window.
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "core/ConfigDat.h"
#include "project/CastiObrazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"
#include "project/Prvky.h"
#include "project/Lomenice.h"
#include "project/KodyPrvku.h"
#include "planview/HledaniZasahu.h"
#include "planview/ui/ZobrazeniForm.h"

#include <QApplication>
#include <QWheelEvent>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;

// A placed element that draws its outline with its own colour, as plan elements do.
class tObrysovyPrvek : public tPrvekPudorysu {
public:
    tObrysovyPrvek(std::vector<tBod> body, bool uzavreny, TColor barva)
        : tPrvekPudorysu(nullptr), fBody(std::move(body)), fUzavreny(uzavreny), fBarva(barva) {
        BBox2D.SetPoints2D(fBody.data(), int(fBody.size()));
        BBox2DState = bbsReady;
    }
    void Zobraz(tPlatno *kde, double, double, double) override {
        tUniCanvas &c = *kde->UniCanvas;
        c.XXPen.SetColor(fBarva);
        if (fUzavreny) {
            c.Brush.SetStyle(bsSolid);
            c.Brush.SetColor(fBarva);
            c.Polygon(fBody.data(), int(fBody.size()));
        } else {
            c.PolyLine(fBody.data(), int(fBody.size()));
        }
    }
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }
    void Move(double, double) override {}
    std::vector<tBod> fBody;
    bool fUzavreny;
    TColor fBarva;
};

// The plan at 1:100 on a 96-dpi 480 mm monitor is 40 px per metre; the view spans 48 x 27 m.
void NaplnProjekt(tProjekt &projekt, bool rostliny) {
    std::mt19937 g(777);
    std::uniform_real_distribution<double> x(-24, 24), y(-13.5, 13.5), d(-0.8, 0.8), r(0.3, 1.2);
    const int pocet = rostliny ? 10000 : 100000;
    for (int i = 0; i < pocet; ++i) {
        std::vector<tBod> body;
        const double cx = x(g), cy = y(g);
        if (rostliny) {
            const double rr = r(g);
            for (int k = 0; k < 32; ++k)
                body.push_back({cx + rr * std::cos(2 * M_PI * k / 32), cy + rr * std::sin(2 * M_PI * k / 32)});
        } else {
            const int n = 4 + int(g() % 7);
            for (int k = 0; k < n; ++k) body.push_back({cx + d(g), cy + d(g)});
        }
        projekt.VsechnyPrvky.Add(new tObrysovyPrvek(std::move(body), rostliny, Barva::RGB(g() % 256, g() % 256, 0)),
                                 false);
    }
}

void PripravPlatno(tPlatno &p, QImage &obraz) {
    p.PripravProPainter(&obraz, QRect(0, 0, kSirka, kVyska), true, true);
    p.fKX = 40;
    p.fKY = -40;
    p.TransPrjXy(0, kVyska, p.LimX1, p.LimY1);
    p.TransPrjXy(kSirka, 0, p.LimX2, p.LimY2);
}

void PrekresleniOdPozadi(benchmark::State &state) {
    const bool rostliny = state.range(0) != 0;
    tProjekt projekt;
    NaplnProjekt(projekt, rostliny);
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    PripravPlatno(p, obraz);
    tOkno okno;
    okno.Projekt = &projekt;
    okno.Prvky = &projekt.VsechnyPrvky;
    p.MatOkno = &okno;
    tUniCanvas &c = *p.UniCanvas;
    for (auto _ : state) {
        bool prerusil = false;
        c.BeginDraw();
        c.VyhlazovaniNastavit(false);
        c.Clear(0xFFFFFFFFu);
        CastiObrazu::PrekresliNove(projekt, &p, coPozadi, QRect(0, 0, kSirka, kVyska), false, prerusil, nullptr,
                                   false, false, 100, false, true);
        c.EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * projekt.VsechnyPrvky.Count());
}

void PrimoQPainter(benchmark::State &state) {
    const bool rostliny = state.range(0) != 0;
    tProjekt projekt;
    NaplnProjekt(projekt, rostliny);
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    PripravPlatno(p, obraz);
    struct tPolozka {
        QPolygonF body;
        QColor barva;
    };
    std::vector<tPolozka> polozky;
    for (int i = 0; i < projekt.VsechnyPrvky.Count(); ++i) {
        auto *e = static_cast<tObrysovyPrvek *>(projekt.VsechnyPrvky.GetItem(i));
        tPolozka q;
        for (const tBod &b : e->fBody) {
            double x, y;
            p.TransMonXyDouble(b.xx, b.yy, x, y);
            q.body << QPointF(x, y);
        }
        q.barva = QColor(e->fBarva & 0xFF, (e->fBarva >> 8) & 0xFF, (e->fBarva >> 16) & 0xFF);
        polozky.push_back(q);
    }
    for (auto _ : state) {
        QPainter q(&obraz);
        q.fillRect(obraz.rect(), Qt::white);
        for (const tPolozka &e : polozky) {
            q.setPen(QPen(e.barva, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (rostliny) {
                q.setBrush(e.barva);
                q.drawPolygon(e.body, Qt::OddEvenFill);
            } else {
                q.drawPolyline(e.body);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(polozky.size()));
}

// A real polyline of the plan; only its kind code is the test's.
class tBenchLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

// DejTypAkce of a click with nothing selected: the nearest visible, unlocked element within
// the pick distance over the whole list of the window. Argument: 0 a press on empty space,
// 1 a press on an element (the answer is the same search, found); then that press as the
// first after a change made before it (not timed): 2 one element moved by an operation with
// its undo step, 3 one element taken out of the middle of the list or put back, 4 a change
// no undo step describes and of unknown reach, after which every box is made anew; 5 an
// operation that changed nothing (what the pause around the change itself costs the timing);
// 6 a change of the project's settings with every window recomputed; 7 a display switch
// (every window repainted from the background); 8 a press on an element zoomed out to
// 1:5,000, where the pick distance of 50 px takes in the whole plan.
void TypAkceKliknuti(benchmark::State &state) {
    // Measured as any polyline is, so the box test may rule it out like the program's own.
    HledaniZasahu::Registruj(typeid(tBenchLomenice), HledaniZasahu::tDosah::Cary);
    // The undo step of a move copies the element through its stream.
    KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tBenchLomenice(p); });
    tProjekt projekt;
    std::mt19937 g(4242);
    std::uniform_real_distribution<double> x(-24, 24), y(-13.5, 13.5), d(-0.8, 0.8);
    std::vector<tVrchol> v;
    for (int i = 0; i < 100000; ++i) {
        v.clear();
        const double cx = x(g), cy = y(g);
        const int n = 4 + int(g() % 7);
        for (int k = 0; k < n; ++k) v.push_back({cx + d(g), cy + d(g), 0});
        auto *l = new tBenchLomenice(&projekt);
        l->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcObrys);
        l->SetIdPrvku(i + 1);
        projekt.VsechnyPrvky.Add(l, false);
    }
    TZobrazeniForm okno;
    okno.NastavProjekt(&projekt, 1);
    okno.Okno().Prvky = &projekt.VsechnyPrvky;
    okno.resize(kSirka, kVyska);
    const int druh = int(state.range(0));
    okno.NastavMeritko(druh == 8 ? 5000 : 100);
    okno.PrepocitejPlatno(false);
    const tVrchol cil = static_cast<tLomenice *>(projekt.VsechnyPrvky.GetItem(50000))->DejBodCary(0, 0).v;
    const double px = druh ? cil.xx : 30, py = druh ? cil.yy : 20;
    tObjektHT *menen = projekt.VsechnyPrvky.GetItem(30000);
    tObjektHT *venku = nullptr;
    int16_t cara;
    int32_t bod;
    tObjektHT *prvek = nullptr;
    okno.DejTypAkce(0, px, py, cara, prvek, bod);  // the boxes are made once
    int64_t krok = 0;
    for (auto _ : state) {
        if (druh >= 2 && druh <= 7) {
            state.PauseTiming();
            ++krok;
            if (druh == 2) {
                projekt.Backup1(&okno, menen);
                menen->Move(menen->GetX() + (krok % 2 ? 1 : -1), menen->GetY());
                projekt.SetZmeneno(true);
                projekt.BACKUP_DOPLNAUTO();
            } else if (druh == 3) {
                if (venku) {
                    projekt.VsechnyPrvky.Insert(30000, venku);
                    venku = nullptr;
                } else {
                    venku = menen;
                    projekt.VsechnyPrvky.Remove(menen);
                }
            } else if (druh == 4) {
                projekt.SetZmeneno(true);
            } else if (druh == 6) {
                projekt.PrekresliVsechny(true);
                projekt.SetZmenenoNastaveni();
            } else if (druh == 7) {
                projekt.VyvolejPrekresleniVsech(coPozadi);
            }
            projekt.EndOp();
            state.ResumeTiming();
        }
        const tTypAkce a = okno.DejTypAkce(0, px, py, cara, prvek, bod);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(prvek);
    }
    if (druh && !prvek) state.SkipWithError("the element under the press was not found");
    state.SetItemsProcessed(state.iterations() * projekt.VsechnyPrvky.Count());
    delete venku;
    projekt.VyvolejPrekresleniVsech(coPozadi);
    projekt.VsechnyPrvky.FreeObjectsAndClear();
}

// The plan window of 1,920 x 1,080 with the 100,000 polylines painted whole: argument 0 the
// plain redraw (F6), 1 a turn of the wheel that zooms about a point off the centre, in and
// out by turns, with the repaint it asks for. The two should cost about the same: the zoom
// adds only the scale and the view shift to the redraw.
void KoleckoAPrekresleni(benchmark::State &state) {
    tProjekt projekt;
    NaplnProjekt(projekt, false);
    const bool meritko = ConfigDat::Config().KoleckoMeritko;
    ConfigDat::Config().KoleckoMeritko = true;
    {
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        okno.Okno().Prvky = &projekt.VsechnyPrvky;
        okno.resize(kSirka, kVyska);
        okno.show();  // lays the paint box and the scroll bars out at the window's size
        QCoreApplication::processEvents();
        okno.NastavMeritko(100);
        okno.PrepocitejPlatno(false);
        QWidget *plocha = okno.PaintBox();
        state.SetLabel(QStringLiteral("%1 x %2 px").arg(plocha->width()).arg(plocha->height()).toStdString());
        QImage obraz(plocha->size(), QImage::Format_ARGB32_Premultiplied);
        plocha->render(&obraz);  // the first paint builds what every later one reuses
        const QPointF bod = plocha->mapTo(&okno, QPointF(plocha->width() * 0.6, plocha->height() * 0.4));
        const bool kolecko = state.range(0) != 0;
        int smer = 1;
        for (auto _ : state) {
            if (kolecko) {
                QWheelEvent e(bod, bod, QPoint(), QPoint(0, 120 * smer), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
                QCoreApplication::sendEvent(&okno, &e);
                smer = -smer;
            } else {
                okno.Prekresli();
            }
            plocha->render(&obraz);
        }
        if (okno.PrekreslitOdCasti() != coPopredi) state.SkipWithError("the paint did not finish");
        state.SetItemsProcessed(state.iterations() * projekt.VsechnyPrvky.Count());
    }
    ConfigDat::Config().KoleckoMeritko = meritko;
    projekt.VsechnyPrvky.FreeObjectsAndClear();
}

} // namespace

BENCHMARK(KoleckoAPrekresleni)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TypAkceKliknuti)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Argument: 0 the 100,000 polylines, 1 the 10,000 plants.
BENCHMARK(PrekresleniOdPozadi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimoQPainter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
