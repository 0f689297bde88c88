// Tree models: the batch over 16 definitions with eight workers against one worker (the files
// must come out the same), one grown tree with leaves drawn through the model's own drawing
// against the same triangles from a plain vertex array, and growth times for 1,000 and 20,000
// attractors (the editor regrows after every pause in editing), and one frame of the tree model
// editor's turning preview on its kept surface against the same frame on a surface made anew
// (a size that changes every frame) and against a frame that builds the tree's tubes and leaves
// anew (its kept drawing dropped every frame), as every turning frame did before.
// Needs an X server for Mesa's GLX (run under xvfb-run -a); run pinned, e.g.
// taskset -c 0-7 build/bench/bench_modely_stromu.
#include <QDir>
#include <QDirIterator>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTemporaryDir>
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <sys/resource.h>

#include "CestyBuildu.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "canvas/gl/ObjektOpengl.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuKresleni.h"
#include "plantdb/ModelyStromuDavka.h"
#include "plantdb/ui/ModelStromuEditor.h"

namespace {

constexpr int kPocetDefinic = 16;

// The sample definitions the build writes, varied so that 16 plants have 16 different models.
struct tDataDavky {
    QTemporaryDir slozka;
    std::vector<tDrevina> rostliny;
    tDataDavky() {
        std::vector<tModelStromuDefinice> vzory;
        QDirIterator it(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Modely00"), {QStringLiteral("*.dat")}, QDir::Files);
        while (it.hasNext()) {
            tModelStromuDefinice d;
            d.NactiZeSouboru(it.next());
            vzory.push_back(d);
        }
        if (vzory.empty()) vzory.emplace_back();
        QDir().mkpath(slozka.path() + "/Modely01");
        for (int i = 0; i < kPocetDefinic; ++i) {
            tModelStromuDefinice d = vzory[size_t(i) % vzory.size()];
            d.SetKorunaNepravidelnost(0.02f + 0.005f * float(i));
            const uint16_t cislo = uint16_t(i + 1);
            d.UlozDoSouboru(slozka.path() + "/Modely01/" + tModelStromuDefinice::NazevSouboruSModelem(0, cislo));
            tDrevina r{};
            DrevinyDat::PripravNovyZaznam(r, 0, cislo);
            r.Zadal = 0;
            DrevinyDat::NastavLatinskyNazev(r, QStringLiteral("Planta %1").arg(i + 1));
            r.Cha.Vyska = int16_t(800 + 50 * i);
            r.Cha.Sirka = 600;
            r.Cha.KorunaZlom = 0;
            r.Cha.Koruna = tTvar{2, {60, 100}, {5, 50}};
            rostliny.push_back(r);
        }
    }
    QString Definice() const { return slozka.path() + "/Modely01/"; }
};

tDataDavky &DataDavky() {
    static tDataDavky d;
    return d;
}

std::map<QString, QByteArray> SouboryModelu(const QString &slozka) {
    std::map<QString, QByteArray> m;
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile s(f);
        s.open(QIODevice::ReadOnly);
        m[f.mid(slozka.size())] = s.readAll();
    }
    return m;
}

// The processor time of the whole process (every thread), in milliseconds.
double CasProcesoruMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (double(r.ru_utime.tv_sec) + double(r.ru_stime.tv_sec)) * 1e3 + (double(r.ru_utime.tv_usec) + double(r.ru_stime.tv_usec)) / 1e3;
}

std::map<int, std::map<QString, QByteArray>> &VysledkyDavky() {
    static std::map<int, std::map<QString, QByteArray>> v;
    return v;
}

void Davka(benchmark::State &state) {
    const int vlaken = int(state.range(0));
    tDataDavky &data = DataDavky();
    const QString modely = data.slozka.path() + QStringLiteral("/c%1/").arg(vlaken);
    int novych = 0;
    double procesor = 0, realne = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(modely).removeRecursively();
        tDavkaModeluStromu b(data.rostliny, 77);
        b.PocetJader = [vlaken] { return vlaken; };
        b.VolneMisto = [](const QString &) { return int64_t(1) << 40; };
        b.SlozkyDefinic = {data.Definice()};
        b.SlozkaModelu = modely;
        b.SlozkaDat = data.slozka.path();
        state.ResumeTiming();
        const double p0 = CasProcesoruMs();
        const auto r0 = std::chrono::steady_clock::now();
        b.Start();
        b.Pockej();
        procesor += CasProcesoruMs() - p0;
        realne += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - r0).count();
        novych = b.PocetNovych();
    }
    auto &v = VysledkyDavky();
    v[vlaken] = SouboryModelu(modely);
    state.counters["modelu"] = novych;
    // Processor time per model over all threads: against the one-worker run it shows what
    // running side by side costs (contention), while the cores busy show whether the
    // machine had them to give.
    state.counters["procesor_ms_na_model"] = novych > 0 ? procesor / double(state.iterations()) / novych : 0;
    state.counters["jader_zamestnano"] = realne > 0 ? procesor / realne : 0;
    state.counters["souboru"] = double(v[vlaken].size());
    // 1 when this run's files equal those of the one-worker run.
    if (v.count(1)) state.counters["stejne_jako_1"] = v[vlaken] == v[1] ? 1 : 0;
}

// One tree with leaves, grown once.
struct tStromKresleni {
    tModelStromuDefinice d;
    tModelStromuJedinec j;
    int uzlu = 0;
    tStromKresleni() {
        d.SetAtraktoryPocet(4000);
        d.SetPrirustek(0.01f);
        d.SetMiraOlisteni(0.3f);
        d.SetRozestupListuMetry(0.08f);
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 5, 10, 8, tTvar{2, {60, 100}, {5, 50}});
        uzlu = ModelStromu::DejCelkovyPocetUzlu(j.Koren);
        j.NastavVelikost(100, d.SpojovaniVetviKoeficient(), 0.4f);
    }
};

constexpr int kSirkaGl = 512, kVyskaGl = 512;

void NastavPohledGl() {
    glViewport(0, 0, kSirkaGl, kVyskaGl);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.7, 0.7, -0.2, 1.2, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(20, 1, 0, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
}

void KresliStrom(tStromKresleni &s, bool pamatovat) {
    tGeneralizedCylinders3D trubky(true);
    tModelStromuVykreslovani v;
    v.Cylindry = &trubky;
    v.MaxVelikost = 100;
    v.Pamatovat = pamatovat;
    glColor3ub(120, 60, 0);
    ModelStromuKresleni::GlVykresli(s.j, v);
    s.d.NastavVykreslovaniListu(v, s.j.AktualniDelitelVelikosti);
    glColor3ub(0, 160, 0);
    ModelStromuKresleni::GlVykresliOlisteniStabilne(s.j, v);
}

// As a 3D view draws it, every frame: range 1 from the arrays kept with the individual
// (built at the first frame), range 0 building every tube and leaf again.
void KresleniModelu(benchmark::State &state) {
    const bool pamatovat = state.range(0) != 0;
    tObjektOpengl gl(kSirkaGl, kVyskaGl, false, true, false);
    if (!gl.Pripraveno()) {
        state.SkipWithError("no OpenGL");
        return;
    }
    tStromKresleni s;
    for (auto _ : state) {
        NastavPohledGl();
        glClear(GL_COLOR_BUFFER_BIT);
        KresliStrom(s, pamatovat);
        glFinish();
    }
    state.counters["uzlu"] = s.uzlu;
}

// The same triangles, taken once through OpenGL's feedback (window coordinates), drawn from
// one plain vertex array.
void KresleniZPole(benchmark::State &state) {
    tObjektOpengl gl(kSirkaGl, kVyskaGl, false, true, false);
    if (!gl.Pripraveno()) {
        state.SkipWithError("no OpenGL");
        return;
    }
    tStromKresleni s;
    std::vector<GLfloat> zpetna(size_t(1) << 25);
    NastavPohledGl();
    glFeedbackBuffer(GLsizei(zpetna.size()), GL_3D, zpetna.data());
    glRenderMode(GL_FEEDBACK);
    KresliStrom(s, false);
    const GLint n = glRenderMode(GL_RENDER);
    if (n < 0) {
        state.SkipWithError("feedback buffer too small");
        return;
    }
    // Polygons come as (token, count, count x (x, y, z)); fans of them become triangles.
    std::vector<GLfloat> vrcholy;
    for (GLint i = 0; i < n;) {
        const GLint token = GLint(zpetna[size_t(i)]);
        if (token == GL_POLYGON_TOKEN) {
            const int k = int(zpetna[size_t(i) + 1]);
            const GLfloat *p = &zpetna[size_t(i) + 2];
            for (int t = 1; t + 1 < k; ++t)
                for (int v : {0, t, t + 1}) vrcholy.insert(vrcholy.end(), p + 3 * v, p + 3 * v + 3);
            i += 2 + 3 * k;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            i += 1 + 6;
        else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                 token == GL_COPY_PIXEL_TOKEN)
            i += 1 + 3;
        else
            i += 2;  // pass-through token and its value
    }
    for (auto _ : state) {
        glViewport(0, 0, kSirkaGl, kVyskaGl);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSirkaGl, 0, kVyskaGl, 1, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3ub(0, 160, 0);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vrcholy.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vrcholy.size() / 3));
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
    }
    state.counters["trojuhelniku"] = double(vrcholy.size() / 9);
}

void Rust(benchmark::State &state) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(int32_t(state.range(0)));
    int uzlu = 0;
    for (auto _ : state) {
        tModelStromuJedinec j;
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 3, 10, 8, tTvar{2, {60, 100}, {5, 50}});
        uzlu = ModelStromu::DejCelkovyPocetUzlu(j.Koren);
    }
    state.counters["uzlu"] = uzlu;
}

// Arg 0: every frame the same size, the surface kept; Arg 1: the size changes every frame, so
// every frame makes its surface, context and textures anew; Arg 2: see below.
void NahledEditoru(benchmark::State &state) {
    QTemporaryDir slozka;
    TModelStromuForm f;
    f.SlozkaUlozeni = slozka.path() + QStringLiteral("/Modely01/");
    f.SlozkyDefinic = {f.SlozkaUlozeni};
    f.tmObnov->stop();
    f.tmOtocNahled->stop();
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("2000"));
    f.Jiny(false);
    if (!f.AktModelJedinec.JeZadany()) {
        state.SkipWithError("no model grown");
        return;
    }
    // The first frame makes the surface and grows the drawing; the turning frames follow it.
    benchmark::DoNotOptimize(f.VykresliNahled(QSize(480, 480)));
    int i = 0;
    for (auto _ : state) {
        const QSize velikost(480 + (state.range(0) == 1 ? (i & 1) : 0), 480);
        // Arg 2: the tree's kept drawing dropped every frame, so that every frame builds the
        // branches' tubes and the leaves anew, as every turning frame did before.
        if (state.range(0) == 2) f.AktModelJedinec.ZmenaUzlu();
        benchmark::DoNotOptimize(f.VykresliNahled(velikost));
        f.NahledOtoceni += 0.4;
        ++i;
    }
}

} // namespace

// The one-worker run first: the eight-worker run compares its files with it.
BENCHMARK(Davka)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(KresleniModelu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(KresleniZPole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Rust)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(NahledEditoru)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
