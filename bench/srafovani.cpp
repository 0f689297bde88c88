// The hatching picker at 1920 x 1080 on a category of 100 patterns: the first paint of its
// grid (every sample drawn), a repaint (samples from the cache), and as a yardstick the same
// number of ready 142 x 142 pictures drawn with QPainter.
#include "canvas/patterns/SrafovaniDat.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const tSrafovaniSeznam &Vzory() {
    static const tSrafovaniSeznam s = [] {
        tSrafovaniSeznam l;
        QStringList radky;
        for (int i = 0; i < 100; ++i) {
            radky << QStringLiteral("*VZOR%1,vzor %1").arg(i, 3, 10, QLatin1Char('0'));
            radky << QStringLiteral("%1, 0,0, 0,%2").arg(i * 7 % 180).arg(0.08 + 0.002 * i);
            if (i % 2) radky << QStringLiteral("%1, 0,0, 0,0.2, 0.1,-0.05").arg(90 + i * 7 % 180);
        }
        l.NactiDefinice(radky, QStringLiteral("Sto"), true, 1);
        return l;
    }();
    return s;
}

struct Dialog {
    TVyberSrafovaniForm f{nullptr, &Vzory()};
    QImage cil{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    Dialog() {
        f.resize(1920, 1080);
        f.show();
        QApplication::processEvents();
        f.RozvrhniMrizku();
    }
    int ViditelnychBunek() const {
        const tDrawGrid *g = f.grSrafy;
        const int radek = g->DefaultRowHeight() + g->GridLineWidth();
        const int radku = std::min(g->RowCount(), (g->viewport()->height() + radek - 1) / radek);
        return std::min<int>(int(f.SrafyVKategorii.size()), radku * g->ColCount());
    }
    // The grid's paint into a picture of the screen's size: the work of a repaint without
    // the window system's clearing and flushing of its buffer.
    void Prekresli() {
        QPainter p(&cil);
        f.grSrafy->viewport()->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // A synchronous repaint into the window's buffer, as on screen.
    void PrekresliOkno() { f.grSrafy->viewport()->repaint(); }
};

void PrvniKresleniMrizky(benchmark::State &state) {
    Dialog d;
    int bunek = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.f.ZahodUkazky();
        state.ResumeTiming();
        d.Prekresli();
        bunek = d.ViditelnychBunek();
    }
    state.counters["bunek"] = bunek;
    state.counters["ukazek"] = double(d.f.PocetKresleniUkazek) / double(state.iterations());
}

void PrekresleniMrizky(benchmark::State &state) {
    Dialog d;
    d.Prekresli();
    const int pred = d.f.PocetKresleniUkazek;
    for (auto _ : state) d.Prekresli();
    if (d.f.PocetKresleniUkazek != pred) state.SkipWithError("a repaint drew samples again");
    state.counters["bunek"] = d.ViditelnychBunek();
}

void PrekresleniMrizkyVOkne(benchmark::State &state) {
    Dialog d;
    d.PrekresliOkno();
    for (auto _ : state) d.PrekresliOkno();
    state.counters["bunek"] = d.ViditelnychBunek();
}

// The grid machinery alone: every cell draws one ready picture.
void MrizkaSHotovymiObrazky(benchmark::State &state) {
    Dialog d;
    QImage ukazka(142, 142, QImage::Format_ARGB32_Premultiplied);
    ukazka.fill(Qt::gray);
    d.f.grSrafy->KresliBunku = [&](QPainter *p, const QRect &r, int, int, bool, bool) {
        p->drawImage(r.topLeft() + QPoint(4, 4), ukazka);
    };
    for (auto _ : state) d.Prekresli();
    state.counters["bunek"] = d.ViditelnychBunek();
}

void HotoveObrazkyQPainter(benchmark::State &state) {
    Dialog d;
    const int bunek = d.ViditelnychBunek();
    const int sloupcu = d.f.grSrafy->ColCount();
    QImage ukazka(142, 142, QImage::Format_ARGB32_Premultiplied);
    ukazka.fill(Qt::gray);
    QImage cil(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&cil);
        for (int i = 0; i < bunek; ++i) p.drawImage((i % sloupcu) * 151 + 4, (i / sloupcu) * 151 + 4, ukazka);
    }
    state.counters["bunek"] = bunek;
}

}  // namespace

BENCHMARK(PrvniKresleniMrizky)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniMrizky)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniMrizkyVOkne)->Unit(benchmark::kMillisecond);
BENCHMARK(MrizkaSHotovymiObrazky)->Unit(benchmark::kMillisecond);
BENCHMARK(HotoveObrazkyQPainter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
