// Buildings with hip roofs, a crosshatch and three wall objects each (a window, a hinged and a
// sliding door) on an outline of 8 vertices.
// Plan: 10,000 of them through the canvas into a 1920 x 1080 picture, against plain QPainter
// filling the same outlines with a texture brush of the same pattern, stroking them and
// drawing the same opening lines and door arcs.
// 3D: 1,000 of them (walls with their openings, roofs, frames and panes) into a 1920 x 1080
// off-screen buffer, against plain OpenGL drawing the very triangles the first drawing made
// (caught once through the feedback buffer) from one array. The buildings keep their
// triangles between frames; the same drawing without keeping them runs in the same run.
// Moving about the estate: the plan panned frame by frame against QPainter moved alike, and
// the 3D view turned frame by frame against the same triangles from one array under the same
// turning view; each reports its slowest frame beside the mean.
// The 3D part needs an X server for Mesa's GLX (run under xvfb-run -a).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <QBrush>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/PlatnoObrazu.h"
#include "canvas/PlatnoDat.h"
#include "bench/GlPlocha.h"
#include "canvas/gl/D3.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "core/ConfigDat.h"
#include "elements/structures/Stavby.h"
#include "project/Prvky.h"

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kMeritko = 20;  // px per metre
constexpr int kPocetPlan = 10000, kPocet3D = 1000;
constexpr double kRozestup = 0.25;

// A clockwise octagon about 5 m across, times m.
std::vector<tVrchol> Osmiuhelnik(double m) {
    std::vector<tVrchol> v;
    for (int k = 0; k < 8; ++k) {
        const double a = -k * M_PI / 4 + M_PI / 8;
        v.push_back({2.5 * m * std::cos(a), 2.5 * m * std::sin(a), 0});
    }
    return v;
}

tStavba *NovaStavba(int i, double x, double y, double m = 1) {
    auto *s = new tStavba(nullptr);
    s->SetIdPrvku(i + 1);
    s->X = x;
    s->Y = y;
    const std::vector<tVrchol> v = Osmiuhelnik(m);
    s->OdstranCary();
    s->VytvorCaru(8, v.data(), 0xF00B);
    s->TypStrechy = 1;
    s->Srafovani.Typ = tSrafovaniVPudoryseObj::tsVzor;
    s->Srafovani.NazevSrafy = QStringLiteral("MRIZ");
    const uint8_t dvere[3] = {zodZadne, zodOtocneDvereLeve, zodPosuvneDoleva};
    for (int k = 0; k < 3; ++k) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Bod = 2 * k;
        o->LevyDolniX = 0.2 * m;
        o->Sirka = 1.2 * m;
        o->LevyDolniY = k == 0 ? 0.8 : 0;
        o->Vyska = k == 0 ? 1.2 : 2.0;
        o->PudorysZnazornit = zopZobrazit;
        o->PudorysZpusobOteviraniDveri = dvere[k];
        s->ObjektyNaZdi.Pridej(std::move(o), k == 0 ? 0 : 1);
    }
    return s;
}

struct tScenaPlan {
    tPrvkyOptimalizovane l;
    std::vector<QPolygonF> obrysy;           // pixels
    std::vector<QLineF> cary;                // opening lines and door leaves, pixels
    std::vector<QPolygonF> oblouky;          // door arcs, pixels
    tScenaPlan() {
        SrafovaniSeznam().NactiDefinice(
            {QStringLiteral("*MRIZ,kříž"), QStringLiteral("45, 0,0, 0,%1").arg(kRozestup),
             QStringLiteral("135, 0,0, 0,%1").arg(kRozestup)},
            QStringLiteral("Test"), true, 1);
        const double sx = kSirka / kMeritko / 100, sy = kVyska / kMeritko / 100;
        const auto px = [](double x, double y) { return QPointF(x * kMeritko, kVyska - y * kMeritko); };
        for (int i = 0; i < kPocetPlan; ++i) {
            // Small buildings so that ten thousand fit the picture as in an estate plan.
            tStavba *s = NovaStavba(i, (i % 100 + 0.5) * sx, (i / 100 + 0.5) * sy, 0.1);
            l.Add(s);
            QPolygonF p;
            for (const tVrchol &v : s->Cara(0).Vrcholy) p << px(s->X + v.xx, s->Y + v.yy);
            obrysy.push_back(p);
            for (int k = 0; k < 3; ++k) {
                const tVrchol &a = s->Cara(0).Vrcholy[size_t(2 * k + 1)], &b = s->Cara(0).Vrcholy[size_t(2 * k)];
                const double L = std::hypot(b.xx - a.xx, b.yy - a.yy), ux = (b.xx - a.xx) / L, uy = (b.yy - a.yy) / L;
                const QPointF p1 = px(s->X + a.xx + 0.02 * ux, s->Y + a.yy + 0.02 * uy);
                const QPointF p2 = px(s->X + a.xx + 0.14 * ux, s->Y + a.yy + 0.14 * uy);
                cary.push_back(QLineF(p1, p2));
                if (k == 0) continue;
                cary.push_back(QLineF(p1, p1 + QPointF(-uy * 0.12 * kMeritko, -ux * 0.12 * kMeritko)));
                QPolygonF o;
                for (int j = 0; j <= 16; ++j) {
                    const double t = j / 16.0 * M_PI / 2;
                    o << p1 + QPointF((std::cos(t) * ux - std::sin(t) * uy) * 0.12 * kMeritko,
                                      -(std::cos(t) * uy + std::sin(t) * ux) * 0.12 * kMeritko);
                }
                oblouky.push_back(o);
            }
        }
    }
    ~tScenaPlan() { l.FreeObjectsAndClear(); }
};

tScenaPlan &ScenaPlan() {
    static tScenaPlan s;
    return s;
}

void BM_StavbyPudorys(benchmark::State &state) {
    tScenaPlan &s = ScenaPlan();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, kMeritko);
    for (auto _ : state) {
        NakresliSeznam(kde, s.l);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocetPlan);
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_StavbyPudorys)->Unit(benchmark::kMillisecond);

// The plan scene's outlines (filled with the hatch brush), lines and arcs drawn plainly.
void NakresliScenuQPainterem(QPainter &p, const tScenaPlan &s, const QBrush &stetec) {
    p.setPen(QPen(Qt::black, 1));
    for (const QPolygonF &o : s.obrysy) {
        QPainterPath cesta;
        cesta.addPolygon(o);
        cesta.closeSubpath();
        p.fillPath(cesta, stetec);
        p.drawPolygon(o);
    }
    p.setPen(QPen(Qt::gray, 1));
    p.drawLines(s.cary.data(), int(s.cary.size()));
    for (const QPolygonF &o : s.oblouky) p.drawPolyline(o);
}

void BM_StavbyPudorysQPainter(benchmark::State &state) {
    tScenaPlan &s = ScenaPlan();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    const int t = int(std::lround(kRozestup * kMeritko * std::sqrt(2.0)));
    const QBrush stetec = SrafaKrizem(t);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        NakresliScenuQPainterem(p, s, stetec);
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocetPlan);
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_StavbyPudorysQPainter)->Unit(benchmark::kMillisecond);

// Panning the estate's plan: each frame the plan moves on along a circle of 300 by 150 px
// (60 frames a round), the canvas limits following what is seen, as the plan window pans.
// The baseline moves the painter the same way. The counter "nejdelsi_ms" is the slowest frame.
constexpr int kSnimkuNaKolo = 60;

QPointF PosunPudorysu(int64_t snimek) {
    const double f = 2 * M_PI * double(snimek % kSnimkuNaKolo) / kSnimkuNaKolo;
    return {300 * std::cos(f), 150 * std::sin(f)};
}

void BM_StavbyPosunPudorysu(benchmark::State &state) {
    tScenaPlan &s = ScenaPlan();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, kMeritko);
    int64_t snimek = 0;
    double nejdelsi = 0;
    for (auto _ : state) {
        const auto zacatek = std::chrono::steady_clock::now();
        const QPointF d = PosunPudorysu(snimek++);
        kde.PlusX = d.x();
        kde.PlusY = kVyska + d.y();
        kde.LimX1 = -d.x() / kMeritko;
        kde.LimX2 = (kSirka - d.x()) / kMeritko;
        kde.LimY1 = d.y() / kMeritko;
        kde.LimY2 = (kVyska + d.y()) / kMeritko;
        NakresliSeznam(kde, s.l);
        benchmark::DoNotOptimize(obraz.constBits());
        nejdelsi = std::max(nejdelsi, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count());
    }
    state.SetItemsProcessed(state.iterations() * kPocetPlan);
    state.counters["nejdelsi_ms"] = nejdelsi;
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_StavbyPosunPudorysu)->Unit(benchmark::kMillisecond);

void BM_StavbyPosunPudorysuQPainter(benchmark::State &state) {
    tScenaPlan &s = ScenaPlan();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    const int t = int(std::lround(kRozestup * kMeritko * std::sqrt(2.0)));
    const QBrush stetec = SrafaKrizem(t);
    int64_t snimek = 0;
    double nejdelsi = 0;
    for (auto _ : state) {
        const auto zacatek = std::chrono::steady_clock::now();
        const QPointF d = PosunPudorysu(snimek++);
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.translate(d);
        NakresliScenuQPainterem(p, s, stetec);
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
        nejdelsi = std::max(nejdelsi, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count());
    }
    state.SetItemsProcessed(state.iterations() * kPocetPlan);
    state.counters["nejdelsi_ms"] = nejdelsi;
    state.counters["pokryti"] = PodilNakreslenych(obraz);
}
BENCHMARK(BM_StavbyPosunPudorysuQPainter)->Unit(benchmark::kMillisecond);

// --- 3D ---------------------------------------------------------------------------------------

struct tScena3DStaveb {
    tPrvkyOptimalizovane l;
    tScena3DStaveb() {
        for (int i = 0; i < kPocet3D; ++i) l.Add(NovaStavba(i, (i % 40) * 8.0, (i / 40) * 8.0));
    }
    ~tScena3DStaveb() { l.FreeObjectsAndClear(); }
};

tScena3DStaveb &Scena3DStaveb() {
    static tScena3DStaveb s;
    return s;
}

void KresliStavby3D(tScena3DStaveb &s, tPlatno &kde) {
    for (int i = 0; i < s.l.Count(); ++i) s.l[i]->Zobraz_GL(&kde);
}

// Turning the estate: the view from 50 degrees above turns about the estate's middle by 6
// degrees a frame (a full turn in 60 frames) while the middle moves round a circle of 20 m,
// the whole estate in the picture at every angle.
void PohledOtacenySidliste(int64_t snimek) {
    const double f = 2 * M_PI * double(snimek % kSnimkuNaKolo) / kSnimkuNaKolo;
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-210, 210, -118, 118, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(50, 1, 0, 0);
    glRotated(f * 180 / M_PI, 0, 1, 0);
    glTranslated(-156 + 20 * std::cos(f), 0, 96 + 20 * std::sin(f));
}

// Kept: each building's triangles are made once (the untimed first drawing, whose time is
// the counter "prvni_ms") and drawn from its arrays after. Without keeping: every face is
// made anew in every frame, as before the models were kept. Lit: under the sun the 3D window
// lights its scene with, where plain colour tiles still have to be sampled.
void Stavby3D(benchmark::State &state, bool uchovavat, bool osvetleni = false, bool otacet = false) {
    tGlPlochaBench plocha(kSirka, kVyska);
    tScena3DStaveb &s = Scena3DStaveb();
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().OpenGL_TextureCacheCount = 16;
    MglTexturyCache().GenTextures();
    tStavba::UchovavatModel3D = uchovavat;
    tPlatno kde;
    kde.Co = 1u << zc3D;
    if (osvetleni) {
        const float smer[4] = {0.3f, 1, 0.4f, 0}, difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, smer);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
        glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHTING);
    }
    int64_t snimek = 0;
    const auto pohled = [&] {
        if (otacet)
            PohledOtacenySidliste(snimek++);
        else
            tGlPlochaBench::Pohled(-10, 330, -100, 100, 120);
    };
    const auto zacatek = std::chrono::steady_clock::now();
    pohled();
    KresliStavby3D(s, kde);
    glFinish();
    const std::chrono::duration<double, std::milli> prvni = std::chrono::steady_clock::now() - zacatek;
    double nejdelsi = 0;
    for (auto _ : state) {
        const auto zacatekSnimku = std::chrono::steady_clock::now();
        pohled();
        KresliStavby3D(s, kde);
        glFinish();
        nejdelsi = std::max(
            nejdelsi, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatekSnimku).count());
    }
    tStavba::UchovavatModel3D = true;
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    MglTexturyCache().DeleteTextures();
    ConfigDat::Config() = puvodni;
    state.SetItemsProcessed(state.iterations() * kPocet3D);
    state.counters["prvni_ms"] = prvni.count();
    state.counters["nejdelsi_ms"] = nejdelsi;
}

void BM_Stavby3D(benchmark::State &state) { Stavby3D(state, true); }
BENCHMARK(BM_Stavby3D)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Stavby3DBezUchovani(benchmark::State &state) { Stavby3D(state, false); }
BENCHMARK(BM_Stavby3DBezUchovani)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Stavby3DOsvetlene(benchmark::State &state) { Stavby3D(state, true, true); }
BENCHMARK(BM_Stavby3DOsvetlene)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Stavby3DOtaceni(benchmark::State &state) { Stavby3D(state, true, state.range(0) != 0, true); }
BENCHMARK(BM_Stavby3DOtaceni)->Arg(0)->Arg(1)->ArgName("osvetlene")->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline of the turning estate: the triangles of one drawing in plan coordinates (caught
// once from the faces), from one array under the same turning view.
void BM_Stavby3DOtaceniPoleTrojuhelniku(benchmark::State &state) {
    tGlPlochaBench plocha(kSirka, kVyska);
    tScena3DStaveb &s = Scena3DStaveb();
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().OpenGL_TextureCacheCount = 16;
    MglTexturyCache().GenTextures();
    std::vector<float> troj;
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        tPlatno kde;
        kde.Co = 1u << zc3D;
        D3::tZachycenaGeometrie g;
        {
            // Under a catch of their own every building gives its faces to it.
            D3::tZachyt zachyt(g, true);
            KresliStavby3D(s, kde);
            if (!zachyt.Uspel()) state.SkipWithError("the faces could not be caught");
        }
        for (const auto &d : g.Davky()) troj.insert(troj.end(), d.Body.begin(), d.Body.end());
    }
    MglTexturyCache().DeleteTextures();
    ConfigDat::Config() = puvodni;
    int64_t snimek = 0;
    double nejdelsi = 0;
    for (auto _ : state) {
        const auto zacatek = std::chrono::steady_clock::now();
        PohledOtacenySidliste(snimek++);
        glColor3ub(200, 80, 40);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, troj.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(troj.size() / 3));
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
        nejdelsi = std::max(nejdelsi, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count());
    }
    state.SetItemsProcessed(state.iterations() * kPocet3D);
    state.counters["trojuhelniku"] = double(troj.size() / 9);
    state.counters["nejdelsi_ms"] = nejdelsi;
}
BENCHMARK(BM_Stavby3DOtaceniPoleTrojuhelniku)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Stavby3DPoleTrojuhelniku(benchmark::State &state) {
    tGlPlochaBench plocha(kSirka, kVyska);
    tScena3DStaveb &s = Scena3DStaveb();
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().OpenGL_TextureCacheCount = 16;
    MglTexturyCache().GenTextures();
    // The triangles of one drawing in window coordinates, caught by the feedback buffer.
    std::vector<GLfloat> zpetna(size_t(32) << 20);
    glFeedbackBuffer(GLsizei(zpetna.size()), GL_3D, zpetna.data());
    glRenderMode(GL_FEEDBACK);
    tGlPlochaBench::Pohled(-10, 330, -100, 100, 120);
    tPlatno kde;
    kde.Co = 1u << zc3D;
    KresliStavby3D(s, kde);
    const GLint n = glRenderMode(GL_RENDER);
    MglTexturyCache().DeleteTextures();
    ConfigDat::Config() = puvodni;
    std::vector<float> troj;
    for (GLint i = 0; i < n;) {
        const auto znacka = GLint(zpetna[size_t(i++)]);
        if (znacka == GL_POLYGON_TOKEN) {
            const auto k = GLint(zpetna[size_t(i++)]);
            for (GLint j = 1; j + 1 < k; ++j)
                for (const GLint v : {0, j, j + 1})
                    troj.insert(troj.end(), {zpetna[size_t(i + 3 * v)], zpetna[size_t(i + 3 * v + 1)],
                                             zpetna[size_t(i + 3 * v + 2)]});
            i += 3 * k;
        } else if (znacka == GL_POINT_TOKEN || znacka == GL_BITMAP_TOKEN || znacka == GL_DRAW_PIXEL_TOKEN ||
                   znacka == GL_COPY_PIXEL_TOKEN) {
            i += 3;
        } else if (znacka == GL_LINE_TOKEN || znacka == GL_LINE_RESET_TOKEN) {
            i += 6;
        } else if (znacka == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            break;
        }
    }
    for (auto _ : state) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSirka, 0, kVyska, 0, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3ub(200, 80, 40);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, troj.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(troj.size() / 3));
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kPocet3D);
    state.counters["trojuhelniku"] = double(troj.size() / 9);
}
BENCHMARK(BM_Stavby3DPoleTrojuhelniku)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
