// A garden holding every kind of plan element the program can make, timed two ways a user
// meets it, each against its plain baseline in the same run:
//  1. Opening a 100,000-element project of every kind through the main window up to the plan
//     window's first complete paint, against reading the same file's bytes plainly and
//     painting with a plain QPainter the very primitives, texts and pictures (with their pens, brushes and
//     anti-aliasing) the plan draws for that view, recorded once beforehand.
//  2. A perspective frame of a garden of every kind (a few hundred elements in front of the
//     eye), against the same frame's triangles and lines, captured once through OpenGL's
//     feedback mode after lighting and projection, drawn from plain vertex and colour arrays.
//     The baseline carries no textures and no lighting: it is the cheaper side.
//     With "druhy" it also paints each kind's share of the garden alone in the same view, as a
//     first paint does (the culling boxes prepared anew), and lists the kinds by their cost.
//  3. The same for the sample garden (sample-data/Ukazka.prj, opened through the main window)
//     seen through its first perspective camera view.
// Each frame is timed with the elements' faces kept in arrays (as the program draws) and, for
// comparison, drawn face by face.
// The perspective frames are compared two ways, each like for like:
//  - off screen: the scene drawn into an off-screen context against the captured triangles
//    drawn into one of the same size;
//  - in a window, as the user sees them: the perspective window, standing where the program
//    puts it (inside the main window when there is one, else alone), against the captured
//    triangles drawn in the paint of a plain QOpenGLWidget of the same size, cut the same way,
//    in a plain top-level window of the same size. Both are timed by the same code from the
//    change through the event loop to the swap that shows the frame (Qt composing the whole
//    top-level window on the way), then glFinish; one warm-up frame, medians, and a change
//    that shows no frame makes the figure "not measured". The goal is judged on this pair.
// A small timing program (medians of the runs); needs an X server for Mesa's GLX:
//   xvfb-run -a build/bench/bench_cela_zahrada [runs] [otevreni | druhy | 3d | ukazka]
#include <GL/gl.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CestyBuildu.h"
#include "PlatnoObrazu.h"
#include "ZaznamMalovani.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "project/CastiObrazu.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "plantdb/Koruna3D.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/PohledyKamery.h"
#include "project/Scena3D.h"
#include "shell/ui/HlavniOkno.h"
#include "OtevreniProjektu.h"
#include "shell/ui/Start.h"
#include "tests/common/Registrovano.h"
#include "bench/SlozkaAMedian.h"

namespace {

constexpr int kPocet = 100000;
constexpr int kStrana = 317;  // elements per row: a square garden
constexpr double kRozestup = 3.0;

using Benchmark::Kopiruj;
using Benchmark::Median;

// A new element of the kind at (x, y); kinds drawn along lines get a small closed outline of
// their own so that they show.
tObjektHT *NovyPrvek(int16_t kod, tProjekt *p, double x, double y) {
    tObjektHT *o = VytvorPrvekPodleKodu(kod, p);
    if (auto *l = dynamic_cast<tLomenice *>(o); l && l->DejPocetCar() == 0) {
        std::vector<tVrchol> v;
        for (int k = 0; k < 6; ++k) {
            const double a = -k * M_PI / 3;
            v.push_back({0.9 * std::cos(a), 0.9 * std::sin(a), 0});
        }
        l->VytvorCaru(int32_t(v.size()), v.data(), 0xF009);
    }
    o->Move(x, y);
    return o;
}

// The kinds of plan elements that can be made, saved and read back, and drawn in the plan;
// print-layout items and the terrain's parts stand elsewhere.
std::vector<int16_t> DruhyVZahrade(std::string &vynechane) {
    std::vector<int16_t> druhy;
    int pocet = 0;
    const tDruhPrvku *t = KodyPrvku::Tabulka(pocet);
    QImage obraz(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < pocet; ++i) {
        const int16_t kod = t[i].Kod;
        if (kod >= 893 || kod == kpVlozenaLegenda || kod == kpPrurezTerenemVTisku || !KodyPrvku::NajdiKonstruktor(kod))
            continue;
        try {
            tProjekt p;
            tObjektHT *o = NovyPrvek(kod, &p, 1, 1);
            o->SetIdPrvku(1);
            p.VsechnyPrvky.Add(o);
            TMemoryStream m;
            p.Put(m);
            tProjekt znovu;
            TMemoryStream cteni(m.Data());
            znovu.Get(cteni, false);
            tPlatno kde;
            PlatnoNaObraz(kde, obraz, 10);
            kde.Projekt = &znovu;
            NakresliSeznam(kde, znovu.VsechnyPrvky);
            if (znovu.VsechnyPrvky.Count() != 1) throw 1;
            druhy.push_back(kod);
        } catch (...) {
            vynechane += " " + std::to_string(kod);
        }
    }
    return druhy;
}

double X(int i) { return (i % kStrana) * kRozestup - kStrana * kRozestup / 2; }
double Y(int i) { return (i / kStrana) * kRozestup - kStrana * kRozestup / 2; }

bool UlozProjekt(const QString &soubor, const std::vector<int16_t> &druhy) {
    auto p = std::make_unique<tProjekt>();
    for (int i = 0; i < kPocet; ++i) {
        tObjektHT *o = NovyPrvek(druhy[size_t(i) % druhy.size()], p.get(), X(i), Y(i));
        o->SetIdPrvku(i + 1);
        p->VsechnyPrvky.Add(o);
    }
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    if (!p->VytvorNoveOkno_Pudorys()) return false;
    p->Uloz(false);
    p->Zavri();
    return true;
}

// --- 1. opening ---------------------------------------------------------------------------

// The view of a window's canvas (its transform, limits, curve precision, symbol size, line
// widths and what it draws) taken over by another canvas.
void PrevezmiPohled(tPlatno &kde, const tPlatno &o) {
    kde.PosunX = o.PosunX;
    kde.PosunY = o.PosunY;
    kde.PlusX = o.PlusX;
    kde.PlusY = o.PlusY;
    kde.fKX = o.fKX;
    kde.fKY = o.fKY;
    kde.LimX1 = o.LimX1;
    kde.LimY1 = o.LimY1;
    kde.LimX2 = o.LimX2;
    kde.LimY2 = o.LimY2;
    kde.Meritko = o.Meritko;
    kde.BezierNLQ0 = o.BezierNLQ0;
    kde.BezierNLQ1 = o.BezierNLQ1;
    kde.ZakladniVelikostSymbolu = o.ZakladniVelikostSymbolu;
    kde.AktWideTab = o.AktWideTab;
    kde.Co = o.Co;
}

// Each kind's share of the garden painted alone in the view of the plan window (its transform
// copied from o) as the first paint does: the culling boxes are prepared anew every run.
void CenyDruhu(int behu, const std::vector<int16_t> &druhy, const tPlatno &o, QSize velikost) {
    struct tCena {
        double Ms;
        int16_t Kod;
        int Kresleno, BezBoxu;
    };
    std::vector<tCena> ceny;
    int pocet = 0;
    const tDruhPrvku *t = KodyPrvku::Tabulka(pocet);
    QImage obraz(velikost, QImage::Format_ARGB32_Premultiplied);
    double celkem = 0;
    for (size_t d = 0; d < druhy.size(); ++d) {
        std::vector<double> casy;
        tCena c{0, druhy[d], 0, 0};
        for (int beh = 0; beh < behu; ++beh) {
            tProjekt p;
            for (int i = int(d); i < kPocet; i += int(druhy.size())) {
                tObjektHT *e = NovyPrvek(druhy[d], &p, X(i), Y(i));
                e->SetIdPrvku(i + 1);
                p.VsechnyPrvky.Add(e);
            }
            obraz.fill(Qt::white);
            tPlatno kde;
            kde.PripravProPainter(&obraz, QRect(QPoint(0, 0), velikost), true, false);
            PrevezmiPohled(kde, o);
            kde.Projekt = &p;
            bool prerusil = false;
            kde.UniCanvas->BeginDraw();
            QElapsedTimer tt;
            tt.start();
            CastiObrazu::VykresliCast(p, &kde, coPrvkyNevybrane, zoPudorys, QRect(QPoint(0, 0), velikost), false,
                                      prerusil, nullptr, true, true, 100, true);
            casy.push_back(tt.nsecsElapsed() / 1e6);
            kde.UniCanvas->EndDraw();
            if (beh == 0) {
                tBoundingBox orez;
                double x1, y1, x2, y2;
                kde.TransPrjXyDouble(0, 0, x1, y1);
                kde.TransPrjXyDouble(velikost.width(), velikost.height(), x2, y2);
                orez.x1 = float(std::min(x1, x2) - 1);
                orez.x2 = float(std::max(x1, x2) + 1);
                orez.y1 = float(std::min(y1, y2) - 1);
                orez.y2 = float(std::max(y1, y2) + 1);
                for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
                    const tObjektHT *e = p.VsechnyPrvky.GetItem(i);
                    if (e->BBox2DState != bbsReady) ++c.BezBoxu, ++c.Kresleno;
                    else if (e->BBox2D.HasIntersection(orez)) ++c.Kresleno;
                }
            }
            p.VsechnyPrvky.FreeObjectsAndClear();
        }
        c.Ms = Median(casy);
        celkem += c.Ms;
        ceny.push_back(c);
    }
    std::sort(ceny.begin(), ceny.end(), [](const tCena &a, const tCena &b) { return a.Ms > b.Ms; });
    std::printf("   each kind's share painted alone (%d elements a kind, median of %d): %.1f ms in all\n",
                (kPocet + int(druhy.size()) - 1) / int(druhy.size()), behu, celkem);
    for (const tCena &c : ceny) {
        const char *trida = "?";
        for (int i = 0; i < pocet; ++i)
            if (t[i].Kod == c.Kod) trida = t[i].Trida;
        std::printf("     %5d %-28s %7.2f ms  drawn %5d%s\n", c.Kod, trida, c.Ms, c.Kresleno,
                    c.BezBoxu ? qPrintable(QStringLiteral(" (%1 without a box)").arg(c.BezBoxu)) : "");
    }
}

int Otevreni(int behu, const std::vector<int16_t> &druhy, const QString &adresar, bool poDruzich) {
    const QString soubor = adresar + "/Zahrada.prj";
    {
        THlavniOkno w;  // the plan window of the saved project needs the main window
        if (!UlozProjekt(soubor, druhy)) return 1;
    }
    std::vector<double> program, cteni, kresleni, primo;
    int vykreslenoOknem = 0;
    double pxNaMetr = 0;
    QSize velikost;
    std::unique_ptr<tZaznamMalovani> zaznam;
    tPlatno pohled;  // the plan window's view, for the kinds painted one by one
    THlavniOkno w;
    w.resize(1600, 1000);
    w.show();
    QCoreApplication::processEvents();
    for (int beh = 0; beh < behu; ++beh) {
        const tOtevreniProjektu o = OtevriAPockejNaKresleni(w, soubor);
        tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
        TZobrazeniForm *f = o.Plan;
        if (!f) {
            std::fprintf(stderr, "the project opened without its plan window\n");
            return 1;
        }
        cteni.push_back(o.CteniMs);
        program.push_back(o.CelkemMs);
        kresleni.push_back(program.back() - cteni.back());
        vykreslenoOknem = f->PocetKresleni();
        if (!zaznam) {
            // What the plan draws for this view, element by element, in the window's own
            // transform, limits and line widths.
            velikost = f->PaintBox()->size();
            zaznam = std::make_unique<tZaznamMalovani>(velikost.width(), velikost.height());
            const tPlatno &o = f->Platno();
            pxNaMetr = std::abs(o.fKX);
            PrevezmiPohled(pohled, o);
            tPlatno kde;
            kde.PripravProPainter(zaznam.get(), QRect(QPoint(0, 0), velikost), true, false);
            PrevezmiPohled(kde, o);
            kde.Projekt = p;
            NakresliSeznam(kde, p->VsechnyPrvky);
        }
        p->Zavri();
        w.ZavriNepotrebneProjekty();
        QCoreApplication::processEvents();

        // The plain way: the bytes read, the recorded primitives painted.
        QElapsedTimer tt;
        tt.start();
        QFile soub(soubor);
        if (!soub.open(QIODevice::ReadOnly)) return 1;
        const QByteArray bajty = soub.readAll();
        QImage obraz(velikost, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::white);
        QPainter q(&obraz);
        zaznam->Prehraj(q);
        q.end();
        primo.push_back(tt.nsecsElapsed() / 1e6);
        if (bajty.isEmpty()) return 1;
    }
    const double a = Median(program), b = Median(primo);
    std::printf("1. open %d elements of %zu kinds (%.1f MB), view %dx%d px at %.2f px per metre, paints until complete: %d\n",
                kPocet, druhy.size(), QFileInfo(soubor).size() / 1e6, velikost.width(), velikost.height(),
                pxNaMetr, vykreslenoOknem);
    std::printf("   recorded primitives of the view: %zu shapes (%d text items, %d pictures) in %zu states; not "
                "replayed: %d text items outside the view, %d clip changes\n",
                zaznam->Tvary.size(), zaznam->Textu, zaznam->Obrazku, zaznam->Stavy.size(), zaznam->TextuMimo,
                zaznam->Vynechano);
    std::printf("   open through the main window to the first complete paint: %.1f ms (median of %d)\n", a, behu);
    std::printf("     of which the opening itself (read, parse, windows):     %.1f ms\n", Median(cteni));
    std::printf("     of which the first paint:                               %.1f ms\n", Median(kresleni));
    std::printf("   plain read plus QPainter replay of the same primitives:   %.1f ms (ratio %.2fx)\n", b, a / b);
    std::printf("   goal at most 3x -> %s\n", a <= 3 * b ? "met" : "NOT met");
    if (poDruzich) CenyDruhu(behu, druhy, pohled, velikost);
    return 0;
}

// --- 2. a perspective frame -----------------------------------------------------------------

constexpr int kW = 1280, kH = 800;
constexpr int kPocet3D = 400;  // 20 x 20 elements every 4 m in front of the eye

struct tZahrada3D {
    tZahrada3D(const std::vector<int16_t> &druhy, int w, int h) : gl(w, h, true, true, false), W(w), H(h) {
        for (int i = 0; i < kPocet3D; ++i) {
            tObjektHT *o = NovyPrvek(druhy[size_t(i) % druhy.size()], &p, (i % 20) * 4.0 - 38, (i / 20) * 4.0 + 4);
            o->SetIdPrvku(i + 1);
            p.VsechnyPrvky.Add(o);
        }
        par.VyskaDleTerenu = false;
        par.StredX = 0;
        par.StredY = 0;
        par.StredZ = 1.8;
        Kde.Projekt = &p;
        Kde.Perspektiva = true;
        Kde.Par3D = &par;
    }
    ~tZahrada3D() { p.VsechnyPrvky.FreeObjectsAndClear(); }
    void Snimek() {
        bool prerusil = false;
        const QRect r(0, 0, W, H);
        p.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        glFinish();
    }
    tObjektOpengl gl;
    int W, H;
    tProjekt p;
    tParPerspektivaObj par;
    tPlatno Kde;
};

// One frame's triangles and lines in window coordinates with their lit colours: x, y, depth,
// then red, green, blue and alpha, seven floats a vertex.
struct tZachycenySnimek {
    std::vector<GLfloat> Trojuhelniky, Cary;
    size_t Vynechano = 0;  // points, bitmaps and pixel rectangles
};

tZachycenySnimek Zachyt(const std::function<void()> &snimek) {
    tZachycenySnimek s;
    std::vector<GLfloat> buf(size_t(1) << 22);
    for (;;) {
        glFeedbackBuffer(GLsizei(buf.size()), GL_3D_COLOR, buf.data());
        glRenderMode(GL_FEEDBACK);
        // Crowns drawn from display lists crash Mesa's software feedback: the captured frame
        // draws them itself.
        DrevinyDat::VypniKesovaniKoruny();
        snimek();
        DrevinyDat::ZapniKesovaniKoruny();
        const GLint n = glRenderMode(GL_RENDER);
        if (n < 0) {
            buf.resize(buf.size() * 2);
            continue;
        }
        constexpr int v = 7;
        const auto vrchol = [&](std::vector<GLfloat> &cil, GLint i) { cil.insert(cil.end(), &buf[size_t(i)], &buf[size_t(i)] + v); };
        for (GLint i = 0; i < n;) {
            const GLint token = GLint(buf[size_t(i++)]);
            if (token == GL_POLYGON_TOKEN) {
                const GLint k = GLint(buf[size_t(i++)]);
                for (GLint j = 1; j + 1 < k; ++j) {
                    vrchol(s.Trojuhelniky, i);
                    vrchol(s.Trojuhelniky, i + j * v);
                    vrchol(s.Trojuhelniky, i + (j + 1) * v);
                }
                i += k * v;
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                vrchol(s.Cary, i);
                vrchol(s.Cary, i + v);
                i += 2 * v;
            } else if (token == GL_PASS_THROUGH_TOKEN) {
                i += 1;
            } else {
                // Points, bitmaps and pixel copies: one vertex each.
                ++s.Vynechano;
                i += v;
            }
        }
        return s;
    }
}

void KresliPole(const tZachycenySnimek &s, int w, int h) {
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, 0, -1);  // window depth straight through
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.6f, 0.8f, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const auto kresli = [](const std::vector<GLfloat> &d, GLenum druh) {
        if (d.empty()) return;
        glVertexPointer(3, GL_FLOAT, 7 * sizeof(GLfloat), d.data());
        glColorPointer(4, GL_FLOAT, 7 * sizeof(GLfloat), d.data() + 3);
        glDrawArrays(druh, 0, GLsizei(d.size() / 7));
    };
    kresli(s.Trojuhelniky, GL_TRIANGLES);
    kresli(s.Cary, GL_LINES);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glFinish();
}

// The samples of a frame that passed the depth test (an occlusion query): what the
// rasteriser shaded and wrote; -1 where the context has no queries.
template <typename F> qint64 VzorkuSnimku(F &&f) {
    QOpenGLContext *kontext = QOpenGLContext::currentContext();
    if (!kontext) return -1;
    using tGen = void (*)(GLsizei, GLuint *);
    using tBegin = void (*)(GLenum, GLuint);
    using tEnd = void (*)(GLenum);
    using tVysledek = void (*)(GLuint, GLenum, GLuint *);
    const auto gen = reinterpret_cast<tGen>(kontext->getProcAddress("glGenQueries"));
    const auto del = reinterpret_cast<tGen>(kontext->getProcAddress("glDeleteQueries"));
    const auto begin = reinterpret_cast<tBegin>(kontext->getProcAddress("glBeginQuery"));
    const auto end = reinterpret_cast<tEnd>(kontext->getProcAddress("glEndQuery"));
    const auto vysledek = reinterpret_cast<tVysledek>(kontext->getProcAddress("glGetQueryObjectuiv"));
    if (!gen || !del || !begin || !end || !vysledek) return -1;
    GLuint q = 0, n = 0;
    gen(1, &q);
    begin(GL_SAMPLES_PASSED, q);
    f();
    end(GL_SAMPLES_PASSED);
    vysledek(q, GL_QUERY_RESULT, &n);
    del(1, &q);
    return qint64(n);
}

template <typename F> double CasSnimku(int behu, F &&f) {
    f();  // warm: textures, caches
    std::vector<double> t;
    for (int i = 0; i < behu; ++i) {
        QElapsedTimer e;
        e.start();
        f();
        t.push_back(e.nsecsElapsed() / 1e6);
    }
    return Median(t);
}

// Where a window's frame goes (the program's and the plain one's): from the change through the
// event loop and the surface's paint up to Qt's composition of the window, the composition
// with the swap of the window's buffers, and the wait for the surface's drawing afterwards.
// And a camera step as the user makes it (a key through the window's event loop): the time
// until the window has shown its last frame, and how often Qt composed the window for it (any
// widget of the window that changes after the frame, such as a layout set off by the status
// line's new text, is one more composition of the whole window).
struct tRozpadOkna {
    struct tCasti {
        std::vector<double> Kresleni, Skladani, Zbytek;
    };
    tCasti Program, Pole;  // the program's window, the plain window
    std::vector<double> Krok, SlozeniNaKrok;
    void Vypis() const {
        const auto casti = [](const char *co, const tCasti &c) {
            std::printf("   %s frame split: to the composition (event loop, the surface's paint) %.2f ms, Qt's "
                        "composition of the window and swap %.2f ms, the rest %.2f ms (medians)\n",
                        co, Median(c.Kresleni), Median(c.Skladani), Median(c.Zbytek));
        };
        casti("the window's", Program);
        casti("the plain window's", Pole);
        std::printf("   a camera step through the event loop: %.2f ms to its last shown frame, %.0f compositions of "
                    "the window (medians)\n",
                    Median(Krok), Median(SlozeniNaKrok));
    }
};

// Events for a while, until the windows have been idle, outside the times.
void Klid(int ms) {
    QElapsedTimer e;
    e.start();
    while (e.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Times the frames of an OpenGL surface as the user sees them: a change, through the event
// loop, to the swap of the top-level window's buffers that shows the new frame, and then the
// wait for the surface's own drawing. The program's window and the plain baseline window are
// timed by this same code.
class tHodinyOkna {
public:
    explicit tHodinyOkna(QOpenGLWidget *plocha) {
        QObject::connect(plocha, &QOpenGLWidget::aboutToCompose, &fSpojeni, [this] {
            if (Skladani < 0) Skladani = Hodiny.nsecsElapsed();
            ++Slozeni;
        });
        QObject::connect(plocha, &QOpenGLWidget::frameSwapped, &fSpojeni,
                         [this] { Prohozeno = Hodiny.nsecsElapsed(); });
        fPlocha = plocha;
    }
    // The median of snimku frames after one that warms the caches up. A change that draws no
    // frame (pocetSnimku stays, or Qt does not compose and swap the window) counts in nezdaru
    // and is left out.
    double Snimky(int snimku, const std::function<void()> &zmena, const std::function<int()> &pocetSnimku,
                  int &nezdaru, tRozpadOkna::tCasti *rozpad = nullptr) {
        std::vector<double> t;
        for (int i = 0; i <= snimku; ++i) {
            Klid(60);
            const int pred = pocetSnimku();
            Skladani = Prohozeno = -1;
            Hodiny.start();
            zmena();
            while (Prohozeno < 0 && Hodiny.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            fPlocha->makeCurrent();
            glFinish();
            fPlocha->doneCurrent();
            const qint64 konec = Hodiny.nsecsElapsed();
            if (pocetSnimku() == pred || Prohozeno < 0 || Skladani < 0) {
                ++nezdaru;
                continue;
            }
            if (i == 0) continue;  // warm: textures, caches
            t.push_back(konec / 1e6);
            if (rozpad) {
                rozpad->Kresleni.push_back(Skladani / 1e6);
                rozpad->Skladani.push_back((Prohozeno - Skladani) / 1e6);
                rozpad->Zbytek.push_back((konec - Prohozeno) / 1e6);
            }
        }
        return t.empty() ? 0.0 : Median(t);
    }
    QElapsedTimer Hodiny;
    qint64 Skladani = -1, Prohozeno = -1;
    int Slozeni = 0;

private:
    QOpenGLWidget *fPlocha = nullptr;
    QObject fSpojeni;  // the connections end with it
};

// A window's frame figures (0 where not measured) and how the window stands: its surface's
// size, where the surface lies in its top-level window, that window's size and what it is.
struct tOkno {
    double Kept = 0, PoPlochach = 0;
    // The same captured triangles drawn in a plain QOpenGLWidget of the same size and place in
    // a plain top-level window of the same size: it pays the same composition of the window.
    double Pole = 0;
    QSize Plocha, Okno;
    QPoint Misto;
    QRect Videt;  // the part of the surface that can be seen, in the surface
    bool VHlavnimOkne = false;
};

// The captured frame drawn from its plain arrays in the paint of a plain QOpenGLWidget.
class tPlochaPoli : public QOpenGLWidget {
public:
    tPlochaPoli(const tZachycenySnimek &s, QWidget *rodic) : QOpenGLWidget(rodic), fS(s) {
        // The program's surface format (depth, stencil, alpha, compatibility profile).
        setFormat(D3::FormatPovrchu(true));
    }
    int Snimku = 0;

protected:
    void paintGL() override {
        KresliPole(fS, int(width() * devicePixelRatioF()), int(height() * devicePixelRatioF()));
        ++Snimku;
    }

private:
    const tZachycenySnimek &fS;
};

// The frame of the captured triangles in a plain window standing as the program's window
// stood (o), timed as the program's window is; 0 where a change drew no frame.
double CasOknaPoli(const tZachycenySnimek &s, const tOkno &o, int snimku, tRozpadOkna::tCasti *rozpad) {
    QWidget okno;
    okno.resize(o.Okno);
    // Cut as the program's surface is cut by the frames around it (the main window's
    // subwindow area): the same part of it is composed into the window.
    auto *vyrez = new QWidget(&okno);
    vyrez->setGeometry(QRect(o.Misto + o.Videt.topLeft(), o.Videt.size()));
    auto *plocha = new tPlochaPoli(s, vyrez);
    plocha->setGeometry(QRect(-o.Videt.topLeft(), o.Plocha));
    okno.show();
    for (int i = 0; i < 100 && !plocha->isValid(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Klid(300);
    tHodinyOkna hodiny(plocha);
    int nezdaru = 0;
    const double t =
        hodiny.Snimky(snimku, [plocha] { plocha->update(); }, [plocha] { return plocha->Snimku; }, nezdaru, rozpad);
    if (nezdaru) {
        std::printf("   the plain window drew no frame %d times: its figure is not measured\n", nezdaru);
        return 0;
    }
    return t;
}

// The frame of a perspective window of the project, its drawing surface kW x kH, for the view:
// with the elements' faces kept in arrays (as the program draws) and drawn face by face; then
// the captured frame s in a plain window standing the same way.
tOkno CasyOkna(tProjekt &p, const tParPerspektivaObj &par, int snimku, const tZachycenySnimek &s,
               tRozpadOkna *rozpad = nullptr) {
    tOkno o;
    TZobrazeniPerspForm *f = ZobrazeniPerspForm::VytvorOkno(&p);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->NastavOkno_Persp(&par);
    Snimek3D::tPlocha *plocha = ZobrazeniPerspForm::Plocha(f);
    f->show();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        f->resize(f->size() + QSize(kW, kH) - plocha->size());
    }
    for (int i = 0; i < 100 && !plocha->isValid(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    o.Plocha = plocha->size();
    o.Okno = plocha->window()->size();
    o.Misto = plocha->mapTo(plocha->window(), QPoint(0, 0));
    o.Videt = plocha->visibleRegion().boundingRect();
    o.VHlavnimOkne = plocha->window() != f;
    tHodinyOkna hodiny(plocha);
    int nezdaru = 0;
    const auto zmena = [plocha] { plocha->Prekresli(); };
    const auto snimky = [f] { return f->PocetSnimku(); };
    o.Kept = hodiny.Snimky(snimku, zmena, snimky, nezdaru, rozpad ? &rozpad->Program : nullptr);
    Scena3D::UchovavatModelyPrvku = false;
    o.PoPlochach = hodiny.Snimky(snimku, zmena, snimky, nezdaru);
    Scena3D::UchovavatModelyPrvku = true;
    if (nezdaru) {
        std::printf("   the window drew no frame %d times: its figures are not measured\n", nezdaru);
        o.Kept = o.PoPlochach = 0;
    }
    if (rozpad) {
        Klid(300);
        for (int i = 0; i < snimku; ++i) {
            hodiny.Slozeni = 0;
            hodiny.Skladani = hodiny.Prohozeno = -1;
            hodiny.Hodiny.start();
            // Turning there and back keeps the view within a degree of the measured one.
            f->Krok(TZobrazeniPerspForm::aOtoc, i % 2 ? -1 : 1);
            Klid(300);
            if (hodiny.Prohozeno < 0) continue;
            rozpad->Krok.push_back(hodiny.Prohozeno / 1e6);
            rozpad->SlozeniNaKrok.push_back(hodiny.Slozeni);
        }
    }
    delete f;
    QCoreApplication::processEvents();
    o.Pole = CasOknaPoli(s, o, snimku, rozpad ? &rozpad->Pole : nullptr);
    return o;
}

// What the scene keeps of the elements after its frames, with the kinds of those it does not.
void VypisUlozene(const tProjekt &p) {
    int vPolich = 0, poPlochach = 0, nic = 0;
    std::string poPlochachKody, nicKody;
    const auto pridej = [](std::string &kody, int kod) {
        const std::string k = " " + std::to_string(kod) + " ";
        if ((kody + " ").find(k) == std::string::npos) kody += " " + std::to_string(kod);
    };
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
        const tObjektHT *o = p.VsechnyPrvky.GetItem(i);
        const int kod = o->WhoAmI(nullptr, &p);
        switch (Scena3D::UlozenyModel(o)) {
        case Scena3D::tUlozenyModel::Pole: ++vPolich; break;
        case Scena3D::tUlozenyModel::PoPlochach: ++poPlochach; pridej(poPlochachKody, kod); break;
        default: ++nic; pridej(nicKody, kod);
        }
    }
    std::printf("   elements kept in arrays %d, drawn face by face %d (kinds%s), not kept %d (kinds%s)\n", vPolich,
                poPlochach, poPlochachKody.c_str(), nic, nicKody.c_str());
}

void VypisSnimek(const char *co, const tZachycenySnimek &s, int snimku, double scena, double scenaPoPlochach,
                 const tOkno &o, double pole) {
    std::printf("%s at %dx%d px: %zu triangles, %zu lines (%zu points or pixel rectangles not replayed)\n", co, kW, kH,
                s.Trojuhelniky.size() / 21, s.Cary.size() / 14, s.Vynechano);
    std::printf("   off screen: the scene's frame            %.2f ms (median of %d); face by face %.2f ms\n", scena,
                snimku, scenaPoPlochach);
    std::printf("               the same triangles from arrays %.2f ms -> ratio %.2fx\n", pole, scena / pole);
    std::printf("   in a window: surface %dx%d at (%d, %d), %dx%d of it seen, in a %dx%d top-level window (%s)\n",
                o.Plocha.width(), o.Plocha.height(), o.Misto.x(), o.Misto.y(), o.Videt.width(), o.Videt.height(),
                o.Okno.width(), o.Okno.height(),
                o.VHlavnimOkne ? "the main window; the plain one is a plain window of its size" : "the window alone");
    std::printf("               the perspective window's frame %.2f ms; face by face %.2f ms\n", o.Kept, o.PoPlochach);
    std::printf("               the same triangles from arrays in a plain QOpenGLWidget %.2f ms -> ratio %.2fx\n",
                o.Pole, o.Pole > 0 ? o.Kept / o.Pole : 0.0);
    std::printf("               (against the off-screen arrays: %.2fx)\n", o.Kept / pole);
    const bool zmereno = o.Kept > 0 && o.Pole > 0;
    std::printf("   goal at most 1.5x, the window's frame against the same triangles drawn in a plain window "
                "-> %s\n",
                !zmereno ? "not measured" : o.Kept <= 1.5 * o.Pole ? "met" : "NOT met");
    std::printf("   off screen, the scene's frame against the same triangles drawn off screen -> %s\n",
                scena <= 1.5 * pole ? "met" : "NOT met");
}

int Perspektiva(int behu, const std::vector<int16_t> &druhy) {
    const int snimku = std::max(5, behu * 2);
    double scena = 0, scenaPoPlochach = 0, pole = 0;
    tZachycenySnimek s;
    tOkno okno;
    {
        tZahrada3D z(druhy, kW, kH);
        scena = CasSnimku(snimku, [&] { z.Snimek(); });
        Scena3D::UchovavatModelyPrvku = false;
        scenaPoPlochach = CasSnimku(snimku, [&] { z.Snimek(); });
        Scena3D::UchovavatModelyPrvku = true;
        VypisUlozene(z.p);
        {
            // With the sun's shadows: one more pass over the elements, flattened onto the ground.
            const tStiny stare = z.p.Stiny;
            z.p.Stiny.Akt = true;
            z.p.Stiny.ZSirka = {50, 0};
            z.p.Stiny.Cas = {15, 0};
            const double stiny = CasSnimku(snimku, [&] { z.Snimek(); });
            int stinuVPolich = 0, stinuPoPlochach = 0;
            for (int i = 0; i < z.p.VsechnyPrvky.Count(); ++i) {
                const auto m = Scena3D::UlozenyModel(z.p.VsechnyPrvky.GetItem(i), uint8_t(1u << zcStin));
                stinuVPolich += m == Scena3D::tUlozenyModel::Pole;
                stinuPoPlochach += m == Scena3D::tUlozenyModel::PoPlochach;
            }
            Scena3D::UchovavatModelyPrvku = false;
            const double stinyPoPlochach = CasSnimku(snimku, [&] { z.Snimek(); });
            Scena3D::UchovavatModelyPrvku = true;
            z.p.Stiny = stare;
            std::printf("   with the sun's shadows off screen: %.2f ms; face by face %.2f ms (shadows of %d elements from "
                        "arrays, of %d face by face)\n",
                        stiny, stinyPoPlochach, stinuVPolich, stinuPoPlochach);
        }
        s = Zachyt([&] { z.Snimek(); });
        pole = CasSnimku(snimku, [&] { KresliPole(s, kW, kH); });
    }
    {
        // The same garden in a perspective window whose drawing surface is 1280 x 800.
        tZahrada3D z(druhy, 64, 64);
        okno = CasyOkna(z.p, z.par, snimku, s);
    }
    char co[160];
    std::snprintf(co, sizeof co, "2. perspective frame of %d elements of %zu kinds", kPocet3D, druhy.size());
    VypisSnimek(co, s, snimku, scena, scenaPoPlochach, okno, pole);
    return 0;
}

// The sample garden through its first perspective camera view.
int Ukazka(int behu, const QString &soubor) {
    if (!QFileInfo::exists(soubor)) {
        std::printf("3. sample garden: %s not built, left out\n", qPrintable(soubor));
        return 0;
    }
    const int snimku = std::max(5, behu * 2);
    // The sample holds a cadastral parcel, a kind the generated garden leaves out.
    const tRegistrovano<tKrokRegistrace::Geodezie> geodezie;
    THlavniOkno w;
    w.resize(1600, 1000);
    w.show();
    QCoreApplication::processEvents();
    w.FileOpen0(soubor, false);
    if (w.PocetProjektu() < 1) return 1;
    tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
    tParPerspektivaObj par;
    bool kamera = false;
    for (int i = 0; i < p->VsechnyPrvky.Count() && !kamera; ++i)
        if (auto *k = dynamic_cast<tPohledPerspektiva *>(p->VsechnyPrvky.GetItem(i)); k && k->DataPohledu) {
            par.Assign(k->DataPohledu.get());
            kamera = true;
        }
    if (!kamera) {
        std::fprintf(stderr, "the sample garden has no perspective camera view\n");
        return 1;
    }
    double scena = 0, scenaPoPlochach = 0, pole = 0;
    tZachycenySnimek s;
    tOkno okno;
    {
        tObjektOpengl gl(kW, kH, true, true, false);
        tPlatno kde;
        kde.Projekt = p;
        kde.Perspektiva = true;
        kde.Par3D = &par;
        const auto snimek = [&] {
            bool prerusil = false;
            const QRect r(0, 0, kW, kH);
            p->Prekresli_GL_Persp(&kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
            glFinish();
        };
        scena = CasSnimku(snimku, snimek);
        Scena3D::UchovavatModelyPrvku = false;
        scenaPoPlochach = CasSnimku(snimku, snimek);
        Scena3D::UchovavatModelyPrvku = true;
        s = Zachyt(snimek);
        pole = CasSnimku(snimku, [&] { KresliPole(s, kW, kH); });
        if (const qint64 vzorku = VzorkuSnimku(snimek); vzorku >= 0)
            std::printf("   samples that passed the depth test in one frame: %lld (%.2f per pixel); textures "
                        "uploaded in it %d, found in the cache %d\n",
                        static_cast<long long>(vzorku), double(vzorku) / (kW * kH), MglTexturyCache().Stat_PocetNahrati(),
                        MglTexturyCache().Stat_PocetZasahu());
        // Where the frame goes: the same frame without one part of the scene at a time.
        const bool stiny = p->Stiny.Akt;
        const uint8_t obloha = p->Vykres.OblohaTyp, podklad = p->Vykres.PodkladTyp;
        std::printf("   shadows %s, sky %d, ground %d; the whole frame again %.2f ms; without:", stiny ? "on" : "off",
                    obloha, podklad, CasSnimku(snimku, snimek));
        p->Stiny.Akt = false;
        std::printf(" shadows %.2f ms,", CasSnimku(snimku, snimek));
        p->Stiny.Akt = stiny;
        p->Vykres.OblohaTyp = 0;
        std::printf(" sky %.2f ms,", CasSnimku(snimku, snimek));
        p->Vykres.OblohaTyp = obloha;
        p->Vykres.PodkladTyp = 0;
        std::printf(" textured ground %.2f ms,", CasSnimku(snimku, snimek));
        p->Vykres.PodkladTyp = podklad;
        const bool teren = p->Vykres.Teren3D;
        p->Vykres.Teren3D = false;
        std::printf(" terrain %.2f ms,", CasSnimku(snimku, snimek));
        p->Vykres.Teren3D = teren;
        const int pocet = p->VsechnyPrvky.Count();
        std::vector<tObjektHT *> prvky;
        for (int i = 0; i < pocet; ++i) prvky.push_back(p->VsechnyPrvky.GetItem(i));
        p->VsechnyPrvky.Clear();
        std::printf(" elements %.2f ms\n", CasSnimku(snimku, snimek));
        // The elements the scene keeps in arrays apart from the plants and the rest it draws anew
        // every frame (texts, underlays, beds, irrigation, drawn primitives...).
        const auto rostlina = [&](tObjektHT *o) {
            const int k = o->WhoAmI(nullptr, p);
            return k == kpRostlina || k == kpSkupina || k == kpRadovaVysadba || k == kpKvetina;
        };
        const char *const skupiny[] = {"kept in arrays", "plants", "the rest drawn anew"};
        for (int sk = 0; sk < 3; ++sk) {
            p->VsechnyPrvky.Clear();
            int n = 0;
            for (tObjektHT *o : prvky) {
                const int jeho = o->Model3DZeZaznamu() ? 0 : rostlina(o) ? 1 : 2;
                if (jeho == sk) p->VsechnyPrvky.Add(o, false), ++n;
            }
            std::printf("   the frame with only the %d elements %s: %.2f ms\n", n, skupiny[sk],
                        CasSnimku(snimku, snimek));
        }
        p->VsechnyPrvky.Clear();
        for (tObjektHT *o : prvky) p->VsechnyPrvky.Add(o, false);
    }
    tRozpadOkna rozpad;
    okno = CasyOkna(*p, par, snimku, s, &rozpad);
    VypisUlozene(*p);
    char co[200];
    std::snprintf(co, sizeof co, "3. the sample garden (%d elements) through its first perspective camera view",
                  p->VsechnyPrvky.Count());
    VypisSnimek(co, s, snimku, scena, scenaPoPlochach, okno, pole);
    rozpad.Vypis();
    p->Zavri();
    w.ZavriNepotrebneProjekty();
    QCoreApplication::processEvents();
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString vzorek = QStringLiteral(HORTANA_BINARY_DIR) + "/sample-data";
    QTemporaryDir dir;
    Kopiruj(vzorek, dir.path() + "/data");
    SlozkaDat = dir.path() + "/data/";
    SlozkaTextur = SlozkaDat + "Textury/";
    SlozkaAutoSave = dir.path() + "/autosave/";
    SlozkaProjektu = dir.path() + "/";
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::PodkladyDxf,
                        tKrokRegistrace::OknaPlanu>
        predDaty;
    if (!Start::NactiData()) return 1;
    const tRegistrovano<tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy> poDatech;
    std::string vynechane;
    const std::vector<int16_t> druhy = DruhyVZahrade(vynechane);
    if (druhy.empty()) return 1;
    std::printf("kinds in the garden: %zu; codes left out (cannot be made, saved or drawn alone):%s\n", druhy.size(),
                vynechane.empty() ? " none" : vynechane.c_str());
    const bool poDruzich = argc > 2 && QByteArray(argv[2]) == "druhy";
    const bool jenOtevreni = argc > 2 && (QByteArray(argv[2]) == "otevreni" || poDruzich);
    const bool jen3D = argc > 2 && QByteArray(argv[2]) == "3d";
    const bool jenUkazka = argc > 2 && QByteArray(argv[2]) == "ukazka";
    int r = 0;
    if (!jen3D && !jenUkazka) r |= Otevreni(behu, druhy, dir.path(), poDruzich);
    if (!jenOtevreni && !jenUkazka) r |= Perspektiva(behu, druhy);
    if (!jenOtevreni && !jen3D) r |= Ukazka(behu, dir.path() + "/data/Ukazka.prj");
    Start::Uvolni();
    return r;
}
