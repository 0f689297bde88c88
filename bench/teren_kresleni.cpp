// A terrain window repainting a 50,000-point terrain with colour transitions and contours,
// beside plain QPainter filling the same triangles with the same gradients and drawing the
// same contour segments (everything QPainter needs computed before the timing).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <memory>
#include <random>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenKresleni.h"
#include "terrain3d/TerenVykopy.h"
#include "tests/common/Registrovano.h"

namespace {

constexpr int kSirka = 1280, kVyska = 800;

struct tTerenKresleni {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    std::unique_ptr<tTeren> teren;
    tOkno okno;
    tTerenKresleni() {
        teren = std::make_unique<tTeren>(&projekt);
        std::mt19937 g{50000};
        std::uniform_real_distribution<double> r(0, 1000);
        std::vector<tBodTerenu *> body;
        for (int i = 0; i < 50000; ++i) {
            auto *p = new tBodTerenu(&projekt);
            p->X = r(g);
            p->Y = r(g);
            p->Z = 5 * std::sin(p->X / 150) + 3 * std::cos(p->Y / 210);
            p->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
            teren->Prvky.Add(p);
            body.push_back(p);
        }
        // The triangulation grows from one edge: the first point to its nearest neighbour.
        tBodTerenu *blizky = body[1];
        for (tBodTerenu *b : body)
            if (b != body[0] && std::hypot(b->X - body[0]->X, b->Y - body[0]->Y) <
                                    std::hypot(blizky->X - body[0]->X, blizky->Y - body[0]->Y))
                blizky = b;
        auto *u = new tUseckaTerenu(&projekt);
        u->b1 = body[0]->IdPrvku();
        u->b2 = blizky->IdPrvku();
        u->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
        teren->Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        tNastaveniPropojeni n;
        n.MinUhel = 5;
        teren->PropojBody(n, nullptr);
        teren->SeradTrojuhelniky();
        teren->ZjistiMeze();
        tTerenZobrazit &z = teren->Zobrazit2D;
        z = tTerenZobrazit{};
        z.ZobrazitPrvkyVykresu = false;
        z.ZobrazitBody = false;
        z.ZobrazitUsecky = false;
        z.ZobrazitPrechody = true;
        z.ZobrazitVrstevnice = true;
        teren->KrokVrstevnic = 0.5;
        okno.Projekt = &projekt;
        okno.Prvky = &teren->Prvky;
        okno.Info.fZobrazitCasti.NastavProTeren();
    }
    // The whole terrain in the picture.
    void Nastav(tPlatno &p, QImage &obraz) {
        p.PripravProPainter(&obraz, QRect(0, 0, kSirka, kVyska), true, true);
        p.fKX = 0.75;
        p.fKY = -0.75;
        p.PosunX = 500;
        p.PosunY = 500;
        p.TransPrjXy(0, kVyska, p.LimX1, p.LimY1);
        p.TransPrjXy(kSirka, 0, p.LimX2, p.LimY2);
        p.MatOkno = &okno;
        p.UniCanvas->VyhlazovaniNastavit(false);  // both sides without anti-aliasing
    }
};

tTerenKresleni &Data() {
    static tTerenKresleni d;
    return d;
}

void BM_TerenoveOkno50000(benchmark::State &state) {
    tTerenKresleni &d = Data();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    d.Nastav(p, obraz);
    for (auto _ : state) {
        p.UniCanvas->BeginDraw();
        p.UniCanvas->Clear(0xFFFFFFFFu);
        bool prerusil = false;
        TerenKresleni::PrekresliTerenNove(d.projekt, &p, coPozadi, QRect(0, 0, kSirka, kVyska), d.teren.get(), false,
                                          prerusil, nullptr, true, true, 100, true, false);
        p.UniCanvas->EndDraw();
    }
    state.counters["trojuhelniky"] = double(d.teren->Serazene().Count());
    // The drawing list is worked out once; more would mean every repaint pays for it again.
    state.counters["sestaveni"] = d.teren->KresleniCache ? d.teren->KresleniCache->PocetSestaveni() : 0;
}
BENCHMARK(BM_TerenoveOkno50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same triangles, gradients and contour segments straight through QPainter.
void BM_QPainterStejneTrojuhelniky(benchmark::State &state) {
    tTerenKresleni &d = Data();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    d.Nastav(p, obraz);
    TerenKresleni::PripravKresleni(&p, d.teren.get());
    // The gradient of each triangle as the terrain computes it, taken from a recording pass.
    struct tTroj {
        QPolygonF obrys;
        QLinearGradient g;
    };
    std::vector<tTroj> troj;
    std::vector<QLineF> vrstevnice;
    QGradientStops zastavky;
    for (const auto &s : d.teren->GradientVysek)
        zastavky.append({s.Pozice, QColor(Barva::Cervena(s.Barva), Barva::Zelena(s.Barva), Barva::Modra(s.Barva))});
    for (int i = 0; i < d.teren->Prvky.Count(); ++i) {
        auto *t = dynamic_cast<tTrojuhelnikTerenu *>(d.teren->Prvky.GetItem(i));
        std::array<tBod3, 3> r;
        if (!t || !t->DejRohy(r)) continue;
        tTroj x;
        for (const tBod3 &b : r) {
            double px, py;
            p.TransMonXyDouble(b.xx, b.yy, px, py);
            x.obrys << QPointF(px, py);
        }
        // The steepest direction of the texture value over the triangle.
        std::array<tBod3, 3> v = r;
        for (tBod3 &b : v) b.zz = d.teren->Vyska2Textura(b.zz);
        const double ax = v[1].xx - v[0].xx, ay = v[1].yy - v[0].yy, bx = v[2].xx - v[0].xx, by = v[2].yy - v[0].yy;
        const double az = v[1].zz - v[0].zz, bz = v[2].zz - v[0].zz, det = ax * by - bx * ay;
        const double gx = (az * by - bz * ay) / det, gy = (ax * bz - bx * az) / det, g2 = gx * gx + gy * gy;
        double sx = v[0].xx - v[0].zz * gx / g2, sy = v[0].yy - v[0].zz * gy / g2;
        double ex = sx + gx / g2, ey = sy + gy / g2;
        double psx, psy, pex, pey;
        p.TransMonXyDouble(sx, sy, psx, psy);
        p.TransMonXyDouble(ex, ey, pex, pey);
        x.g = QLinearGradient(psx, psy, pex, pey);
        x.g.setStops(zastavky);
        troj.push_back(std::move(x));
        std::vector<TerenKresleni::tUsekVrstevnice> u;
        TerenKresleni::UsekyVrstevnicTrojuhelniku(r, d.teren->KrokVrstevnic, d.teren->ZvyrazneniVrstevnicPo, u);
        for (const auto &s : u) {
            double x1, y1, x2, y2;
            p.TransMonXyDouble(s.A.xx, s.A.yy, x1, y1);
            p.TransMonXyDouble(s.B.xx, s.B.yy, x2, y2);
            vrstevnice.emplace_back(x1, y1, x2, y2);
        }
    }
    for (auto _ : state) {
        QPainter qp(&obraz);
        qp.fillRect(obraz.rect(), Qt::white);
        qp.setPen(Qt::NoPen);
        for (const tTroj &t : troj) {
            qp.setBrush(QBrush(t.g));
            qp.drawPolygon(t.obrys);
        }
        qp.setBrush(Qt::NoBrush);
        qp.setPen(QPen(Qt::black, 1));
        for (const QLineF &l : vrstevnice) qp.drawLine(l);
    }
    state.counters["trojuhelniky"] = double(troj.size());
}
BENCHMARK(BM_QPainterStejneTrojuhelniky)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// n random points in a 1 km square, triangulated from one edge as the command does.
std::unique_ptr<tTeren> TriangulovanyTeren(tProjekt &projekt, int n, uint32_t seed, double posun) {
    auto teren = std::make_unique<tTeren>(&projekt);
    std::mt19937 g{seed};
    std::uniform_real_distribution<double> r(0, 1000);
    std::vector<tBodTerenu *> body;
    for (int i = 0; i < n; ++i) {
        auto *p = new tBodTerenu(&projekt);
        p->X = r(g);
        p->Y = r(g);
        p->Z = 5 * std::sin(p->X / 150) + 3 * std::cos(p->Y / 210) + posun;
        p->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
        teren->Prvky.Add(p);
        body.push_back(p);
    }
    tBodTerenu *blizky = body[1];
    for (tBodTerenu *b : body)
        if (b != body[0] && std::hypot(b->X - body[0]->X, b->Y - body[0]->Y) <
                                std::hypot(blizky->X - body[0]->X, blizky->Y - body[0]->Y))
            blizky = b;
    auto *u = new tUseckaTerenu(&projekt);
    u->b1 = body[0]->IdPrvku();
    u->b2 = blizky->IdPrvku();
    u->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
    teren->Prvky.Add(u);
    u->Changed(chVlozil, 0, 0);
    tNastaveniPropojeni nast;
    nast.MinUhel = 5;
    teren->PropojBody(nast, nullptr);
    return teren;
}

// Cut and fill of two terrains of n points each (different points, the second 0.3 m higher
// on the whole), recomputed as after every operation while it is shown. The second argument
// says what the operation before changed: 0 neither terrain (an edit elsewhere), 1 one height
// of the new terrain; 2 is the computation that sorted both terrains' triangles every time,
// whatever changed, for comparison in the same run.
void BM_VykopyDvouTerenu(benchmark::State &state) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    const int n = int(state.range(0));
    const int64_t zmena = state.range(1);
    auto a = TriangulovanyTeren(projekt, n, 11, 0);
    auto b = TriangulovanyTeren(projekt, n, 22, 0.3);
    tTerenVykopy model(b.get());
    tBodTerenu *meneny = nullptr;
    for (int i = 0; i < b->Prvky.Count() && !meneny; ++i) meneny = dynamic_cast<tBodTerenu *>(b->Prvky.GetItem(i));
    model.Spocitej(a.get());
    double posun = 0;
    for (auto _ : state) {
        if (zmena == 1) {
            posun = posun == 0 ? 0.25 : 0;
            meneny->Z = meneny->Z + (posun == 0 ? -0.25 : 0.25);
        } else if (zmena == 2) {
            a->SeradTrojuhelniky();
            b->SeradTrojuhelniky();
        }
        model.Spocitej(a.get());
    }
    state.counters["kliny"] = double(model.Kliny.size());
    state.counters["nasyp_m3"] = model.fVysledky_Nasyp;
}
BENCHMARK(BM_VykopyDvouTerenu)
    ->ArgsProduct({{5000, 50000}, {0, 1, 2}})
    ->ArgNames({"body", "zmena"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
