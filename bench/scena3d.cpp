// A garden of 1,000 trees with textured, shaded crowns in a 1280 x 800 perspective, the eye
// 1.8 m high at the garden's edge, drawn by the project's scene (with and without sun
// shadows), against the same triangles captured from that frame (normals, colours, texture
// planes and one texture bind per crown) drawn from plain vertex arrays by glDrawArrays
// through the same scene passes and state. Reports frame times and both triangle counts.
// The same garden seen axonometrically (30 degrees round, 30 up, 200 m across) is timed the
// same two ways, and one axonometric view printed 180 x 120 mm at 300 dpi (2126 x 1417
// pixels, in even tiles of at most 2048: two of 1063) against one render of that size into one
// framebuffer.
// The perspective window over the same garden: a whole frame, the turning tool's marks over
// the last frame at each move until the screen shows them (in the window laid over the surface,
// and on the surface itself composed by Qt, against the marks alone drawn into the surface),
// and how soon a key pressed during a frame ends it.
// Needs an X server for Mesa's GLX (run under xvfb-run -a).
#include <GL/gl.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "planview/ui/SnimekPodZnackami.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "PlatnoObrazu.h"
#include "plantdb/Koruna3D.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Par3D.h"
#include "project/PrvekPudorysu.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/Velke3D.h"

// Last: its macros (None, Status, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Status
#undef Bool
#undef KeyPress
#undef KeyRelease

namespace {

constexpr int kW = 1280, kH = 800;

// A tree of the garden: its crown drawn by the crown routine, or, once captured, its
// captured triangles from vertex arrays.
class tStromBench : public tPrvekPudorysu {
public:
    explicit tStromBench(tProjekt *p) : tPrvekPudorysu(p) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }
    void Zobraz_GL(tPlatno *Kde) override {
        if (!(Kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
        glPushMatrix();
        glTranslated(X, 0, -Y);
        if (!Zaznam) {
            DrevinyDat::tParametryKoruny par;
            DrevinyDat::GlKresliKorunu(Kde, *Tvar, Drevina, par, Vyska, Polosirka);
        } else {
            glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
            if (Zaznam->Texturovana && !D3::TexturyPotlaceny) {
                glBindTexture(GL_TEXTURE_2D, Textura);
                // The same texture state as the crowns set, so that both sides draw alike.
                DrevinyDat::NastavStavOlisteni();
            } else {
                const TAlphaColor b = Zaznam->Barva;
                glColor3ub(GLubyte((b >> 16) & 0xFF), GLubyte((b >> 8) & 0xFF), GLubyte(b & 0xFF));
                glDisable(GL_TEXTURE_2D);
            }
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_NORMAL_ARRAY);
            glVertexPointer(3, GL_FLOAT, 0, Zaznam->Vrcholy.data());
            glNormalPointer(GL_FLOAT, 0, Zaznam->Normaly.data());
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(Zaznam->Vrcholy.size() / 3));
            glDisableClientState(GL_NORMAL_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
            glPopAttrib();
        }
        glPopMatrix();
    }
    const tTvar *Tvar = nullptr;
    const tDrevina *Drevina = nullptr;
    double Vyska = 8, Polosirka = 2.5;
    const DrevinyDat::tZaznamKoruny *Zaznam = nullptr;
    GLuint Textura = 0;
};

struct tZahrada {
    explicit tZahrada(bool axonometrie = false, int w = kW, int h = kH)
        : gl(w, h, true, true, false), Axonometrie(axonometrie), W(w), H(h) {
        d.TypPolozky = 0;
        for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = 57;
        d.Cha.Kura = 40;
        d.Cha.Plnost = 90;
        tvar.Pocet = 3;
        const uint8_t xs[] = {60, 100, 50}, ys[] = {0, 40, 100};
        for (int i = 0; i < 3; ++i) tvar.x[i] = xs[i], tvar.y[i] = ys[i];
        // 40 x 25 trees every 4 m; the eye at the garden's southern edge looking north.
        for (int i = 0; i < 1000; ++i) {
            auto *s = new tStromBench(&p);
            s->X = (i % 40) * 4.0 - 78;
            s->Y = (i / 40) * 4.0 + 2;
            s->Vyska = 6 + (i * 7 % 5);
            s->Tvar = &tvar;
            s->Drevina = &d;
            p.VsechnyPrvky.Add(s);
        }
        par.VyskaDleTerenu = false;
        par.StredX = 0;
        par.StredY = 0;
        par.StredZ = 1.8;
        axon.StredY = 25;
        Kde.Projekt = &p;
        Kde.Perspektiva = !axonometrie;
        Kde.Par3D = axonometrie ? static_cast<tPar3D0Obj *>(&axon) : &par;
        if (axonometrie) Kde.Meritko = 1000;
        p.Stiny.ZSirka = {50, 0};
        p.Stiny.Cas = {14, 0};
        p.Vykres.AktDen = 15;
        p.Vykres.AktMesic = 6;
    }
    ~tZahrada() {
        for (GLuint t : textury) glDeleteTextures(1, &t);
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    void Snimek() {
        bool prerusil = false;
        const QRect r(0, 0, W, H);
        if (Axonometrie) Scena3D::Prekresli_GL_Axon(p, &Kde, r, r, 0.2, r, &axon, false, prerusil, 24, nullptr, false);
        else p.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        glFinish();
    }
    // Captures one frame's crowns and switches every tree to its captured arrays.
    size_t Zachyt() {
        DrevinyDat::ZaznamKorun() = &zaznamy;
        Snimek();
        DrevinyDat::ZaznamKorun() = nullptr;
        // Only the bodies' pass draws crowns with their textures: take one record per tree
        // from the last pass (the shadow pass records untextured ones first).
        const size_t n = p.VsechnyPrvky.Count();
        size_t trojuhelniku = 0;
        const size_t od = zaznamy.size() - n;
        for (size_t i = 0; i < n; ++i) {
            auto *s = static_cast<tStromBench *>(p.VsechnyPrvky.GetItem(int(i)));
            s->Zaznam = &zaznamy[od + i];
            trojuhelniku += s->Zaznam->Vrcholy.size() / 9;
            if (s->Zaznam->Texturovana) {
                GLuint t = 0;
                glGenTextures(1, &t);
                glBindTexture(GL_TEXTURE_2D, t);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s->Zaznam->Textura.Velikost, s->Zaznam->Textura.Velikost, 0,
                             GL_RGBA, GL_UNSIGNED_BYTE, s->Zaznam->Textura.Texely.data());
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                s->Textura = t;
                textury.push_back(t);
            }
        }
        return trojuhelniku;
    }
    tObjektOpengl gl;
    bool Axonometrie;
    int W, H;
    tProjekt p;
    tParPerspektivaObj par;
    tParAxonometrieObj axon;
    tPlatno Kde;
    tDrevina d{};
    tTvar tvar{};
    std::vector<DrevinyDat::tZaznamKoruny> zaznamy;
    std::vector<GLuint> textury;
};

void Pocitadla(benchmark::State &state, size_t trojuhelniku) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["trojuhelniku"] = double(trojuhelniku);
}

void Scena(benchmark::State &state) {
    tZahrada z(state.range(1) != 0);
    z.p.Stiny.Akt = state.range(0) != 0;
    // The crowns' own triangles, counted from one captured frame of the same scene.
    std::vector<DrevinyDat::tZaznamKoruny> pocet;
    DrevinyDat::ZaznamKorun() = &pocet;
    z.Snimek();
    DrevinyDat::ZaznamKorun() = nullptr;
    size_t t = 0;
    for (const auto &k : pocet) t += k.Vrcholy.size() / 9;
    for (auto _ : state) z.Snimek();
    Pocitadla(state, t);
}

void Pole(benchmark::State &state) {
    tZahrada z(state.range(1) != 0);
    z.p.Stiny.Akt = state.range(0) != 0;
    const size_t t = z.Zachyt();
    for (auto _ : state) z.Snimek();
    // Every pass draws the arrays: the triangles of a frame, shadows included.
    Pocitadla(state, t * (z.p.Stiny.Akt ? 2 : 1));
}

// 180 x 120 mm at 300 dpi.
constexpr int kTiskW = 2126, kTiskH = 1417;

// The printed view: rendered in tiles and painted into the page's picture.
void TiskAxon(benchmark::State &state) {
    tZahrada z(true, 64, 64);
    QImage strana(kTiskW, kTiskH, QImage::Format_RGB32);
    for (auto _ : state) {
        Velke3D::Export_GL_Axon(z.p, &z.axon, strana, 200, true, {}, nullptr);
        benchmark::DoNotOptimize(strana.constBits());
    }
}

// The same size drawn once into one framebuffer and read back.
void TiskAxonJedenSnimek(benchmark::State &state) {
    tZahrada z(true, kTiskW, kTiskH);
    QImage obraz;
    for (auto _ : state) {
        z.Snimek();
        z.gl.StahniVysledekRgba(obraz, false);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}

// The garden in a perspective window whose drawing surface is 1280 x 800.
struct tOknoZahrady {
    tOknoZahrady() : z(false, 64, 64) {
        f = ZobrazeniPerspForm::VytvorOkno(&z.p);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->NastavOkno_Persp(&z.par);
        plocha = ZobrazeniPerspForm::Plocha(f);
        f->show();
        // The frame around the drawing surface: scroll bars and borders.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            f->resize(f->size() + QSize(kW, kH) - plocha->size());
        }
        for (int i = 0; i < 100 && !plocha->isValid(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Snimek();
    }
    ~tOknoZahrady() { delete f; }
    // One paint of the surface, finished on the GPU.
    void Snimek() {
        plocha->Prekresli();
        plocha->repaint();
        plocha->makeCurrent();
        glFinish();
        plocha->doneCurrent();
    }
    tZahrada z;
    TZobrazeniPerspForm *f = nullptr;
    Snimek3D::tPlocha *plocha = nullptr;
};

void RozmeryOkna(benchmark::State &state, const tOknoZahrady &o) {
    state.counters["sirka"] = o.plocha->width();
    state.counters["vyska"] = o.plocha->height();
}

// The whole scene drawn in the window: the baseline of the two below.
void OknoSnimek(benchmark::State &state) {
    tOknoZahrady o;
    const int pred = o.f->PocetSnimku();
    for (auto _ : state) o.Snimek();
    // Each paint drew the scene (none was left to the marks or skipped).
    state.counters["snimku_sceny"] = benchmark::Counter(double(o.f->PocetSnimku() - pred), benchmark::Counter::kAvgIterations);
    RozmeryOkna(state, o);
}

// The window's own drawing of the scene into its surface, finished there, without Qt's
// composition: what the window adds to the scene's frame above (Scena) is its per-frame setup.
void OknoSnimekBezSlozeni(benchmark::State &state) {
    tOknoZahrady o;
    const int w = int(o.plocha->width() * o.plocha->devicePixelRatioF()),
              h = int(o.plocha->height() * o.plocha->devicePixelRatioF());
    for (auto _ : state) {
        o.plocha->makeCurrent();
        o.f->KresliGl(w, h);
        glFinish();
        o.plocha->doneCurrent();
    }
    RozmeryOkna(state, o);
}

// Waits until the X server has done all it was asked (the pictures swapped into windows
// included), so that a time covers what the screen shows.
void CekejNaServer() {
    QCoreApplication::processEvents();
    if (auto *x = qApp->nativeInterface<QNativeInterface::QX11Application>()) XSync(x->display(), False);
}

// The pixels of the screen in a rectangle (read from the X server's root window) that differ
// from a picture; -1 when they cannot be read.
double JineNaObrazovce(const QRect &r, const QImage &obraz) {
    auto *x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x || r.isEmpty() || obraz.size() != r.size()) return -1;
    Display *d = x->display();
    XImage *i = XGetImage(d, DefaultRootWindow(d), r.x(), r.y(), unsigned(r.width()), unsigned(r.height()), AllPlanes, ZPixmap);
    if (!i) return -1;
    int jine = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int xx = 0; xx < r.width(); ++xx) {
            const unsigned long p = XGetPixel(i, xx, y);
            jine += (p & 0xFFFFFF) != (obraz.pixel(xx, y) & 0xFFFFFF);
        }
    XDestroyImage(i);
    return jine;
}

// A drag of the turning tool: each move turns the camera and shows the tool's marks over the
// frame of the press, as the window does it (in the window laid over the surface where the
// window system gives one), until the screen shows them.
void OknoOtaceni(benchmark::State &state) {
    tOknoZahrady o;
    const QPointF stred(o.plocha->width() / 2.0, o.plocha->height() / 2.0);
    o.f->PerspMouseDown(Qt::LeftButton, stred, {});
    // The window over the surface is on the screen before the first move.
    for (int i = 0; i < 50 && o.f->PocetKresleniNad() == 0; ++i) {
        CekejNaServer();
        QThread::msleep(2);
    }
    const int snimku = o.f->PocetSnimku(), nad = o.f->PocetKresleniNad();
    int i = 0;
    for (auto _ : state) {
        o.f->PerspMouseMove(stred + QPointF(double(++i % 400) - 200, 0));
        CekejNaServer();
    }
    // Only marks were drawn during the drag: a scene frame would make this the frame's time.
    state.counters["snimku_sceny"] = o.f->PocetSnimku() - snimku;
    // The share of the moves shown by the window over the surface.
    state.counters["nad_plochou"] = benchmark::Counter(double(o.f->PocetKresleniNad() - nad), benchmark::Counter::kAvgIterations);
    // What the screen shows there is what the window drew: pixels that differ.
    state.counters["jine_na_obrazovce"] = JineNaObrazovce(o.f->OblastOknaNad(), o.f->ObrazOknaNad());
    o.f->PerspMouseUp(Qt::LeftButton, stred);
    RozmeryOkna(state, o);
}

// The same moves with the marks drawn on the surface itself, which Qt then composes into its
// window: the way without a window over the surface.
void OknoOtaceniPresPlochu(benchmark::State &state) {
    tOknoZahrady o;
    const QPointF stred(o.plocha->width() / 2.0, o.plocha->height() / 2.0);
    o.f->PerspMouseDown(Qt::LeftButton, stred, {});
    const int snimku = o.f->PocetSnimku();
    int i = 0;
    for (auto _ : state) {
        o.f->PerspMouseMove(stred + QPointF(double(++i % 400) - 200, 0));
        o.Snimek();
        CekejNaServer();
    }
    state.counters["snimku_sceny"] = o.f->PocetSnimku() - snimku;
    o.f->PerspMouseUp(Qt::LeftButton, stred);
    RozmeryOkna(state, o);
}

// The same moves with the marks drawn over a kept copy of the frame straight into the
// surface's framebuffer and finished there: what the turning tool itself costs, without the
// window system's part (composing the surface into its window and showing that).
void OknoOtaceniBezSlozeni(benchmark::State &state) {
    tOknoZahrady o;
    const QPointF stred(o.plocha->width() / 2.0, o.plocha->height() / 2.0);
    o.f->PerspMouseDown(Qt::LeftButton, stred, {});
    tSnimekPodZnackami snimek;
    if (!snimek.Zachyt(o.plocha)) {
        state.SkipWithError("no frame to keep");
        return;
    }
    const tOtaceniPerspektiva *obsluha = o.f->ObsluhaPersp();
    int i = 0;
    for (auto _ : state) {
        o.f->PerspMouseMove(stred + QPointF(double(++i % 400) - 200, 0));
        o.plocha->makeCurrent();
        snimek.Kresli(o.plocha, [obsluha](QPainter &p) { obsluha->Zobraz(p); });
        glFinish();
        o.plocha->doneCurrent();
    }
    o.plocha->makeCurrent();
    snimek.Zahod(o.plocha);
    o.f->PerspMouseUp(Qt::LeftButton, stred);
    RozmeryOkna(state, o);
}

// A key (a plain one: modifiers alone do not interrupt) pressed a few milliseconds into a
// frame, posted from another thread as the window system would queue it: the time from the
// press to the end of the frame.
void OknoPreruseni(benchmark::State &state) {
    tOknoZahrady o;
    int preruseno = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        std::atomic<qint64> poslano{-1};
        o.plocha->Prekresli();
        t.start();
        std::thread vlakno([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
            poslano = t.nsecsElapsed();
            QCoreApplication::postEvent(o.f, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        });
        o.Snimek();
        const qint64 konec = t.nsecsElapsed();
        vlakno.join();
        preruseno += o.f->TextStavu().contains(QStringLiteral("přerušeno"));
        state.SetIterationTime(konec > poslano && poslano >= 0 ? double(konec - poslano) / 1e9 : 0);
        // The key itself, and the repaint the interrupted frame asked for.
        QCoreApplication::processEvents();
        o.Snimek();
    }
    state.counters["preruseno"] = benchmark::Counter(double(preruseno), benchmark::Counter::kAvgIterations);
    RozmeryOkna(state, o);
}

} // namespace

BENCHMARK(OknoSnimek)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoSnimekBezSlozeni)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoOtaceni)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoOtaceniPresPlochu)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoOtaceniBezSlozeni)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoPreruseni)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
// A layout with four 3D views of the garden drawn onto a 400 x 267 mm image at 3 pixels per mm:
// the first paint renders each view's 512-pixel preview (dropped before every frame), a
// repaint draws the cached previews.
void RozvrzeniCtyriPohledy(benchmark::State &state) {
    tZahrada z(true);
    tRozvrzeniTisku rt(&z.p);
    for (int i = 0; i < 4; ++i) {
        tPohled *v = i % 2 ? static_cast<tPohled *>(new tPohledAxonometrie(&z.p)) : new tPohledPerspektiva(&z.p);
        v->SetIdPrvku(z.p.VsechnyPrvky.DejVolneIdPrvku());
        z.p.VsechnyPrvky.Add(v);
        auto *polozka = new tPohledVTisku(&z.p);
        polozka->X = 10 + (i % 2) * 195;
        polozka->Y = 257 - (i / 2) * 130;
        polozka->Sirka = 185;
        polozka->Vyska = 120;
        polozka->CisloPohledu = v->IdPrvku();
        rt.Prvky.Add(polozka);
    }
    QImage obraz(1200, 800, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, 3.0);
    kde.Projekt = &z.p;
    kde.AktRT = &rt;
    const bool znovu = state.range(0) == 1;
    NakresliSeznam(kde, rt.Prvky);
    for (auto _ : state) {
        if (!znovu) PohledyKamery::ZrusNahledy3DPohledu(rt.Prvky);
        NakresliSeznam(kde, rt.Prvky);
    }
    state.counters["nakresleno"] = PodilNakreslenych(obraz);
}

BENCHMARK(Scena)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"stiny", "axon"})->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Pole)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"stiny", "axon"})->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TiskAxon)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(TiskAxonJedenSnimek)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RozvrzeniCtyriPohledy)->Arg(0)->Arg(1)->ArgName("znovu")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
