// 20,000 mixed items (filled polygons of 10 points, polylines, short texts) drawn at
// 1920 x 1080 through the canvas and the same primitives straight through QPainter, with
// anti-aliasing on and off.
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

constexpr int kPrvku = 20000;
constexpr int kSirka = 1920, kVyska = 1080;

struct Prvek {
    int druh;  // 0 polygon, 1 polyline, 2 text
    std::vector<tBod> body;
    TColor barva;
    QString text;
};

// Plan in metres: 1 m = 20 px, origin in the centre.
const std::vector<Prvek> &Prvky() {
    // Built on the first call and kept for the rest of the process. The fixed seed and the single
    // shared list mean that both benchmarks draw identical items in the same order.
    static const std::vector<Prvek> prvky = [] {
        std::mt19937 g(12345);
        // At 20 px per metre the image covers 96 x 54 m, so 48 m and 27 m either way from the
        // centre. A centre at 46 or 25 plus the largest radius of 1.5 reaches 47.5 and 26.5, which
        // keeps every shape inside the image.
        std::uniform_real_distribution<double> x(-46, 46), y(-25, 25), r(0.2, 1.5), u(0, 2 * M_PI);
        const QString slova[] = {"Buk", "Tis 2", "Lípa", "Růže", "Javor", "Dub 12", "Smrk", "Bříza"};
        std::vector<Prvek> v(kPrvku);
        for (int i = 0; i < kPrvku; ++i) {
            Prvek &p = v[i];
            // The kinds alternate item by item: 6667 polygons, 6667 polylines and 6666 texts.
            p.druh = i % 3;
            p.barva = Barva::RGB(g() % 256, g() % 256, g() % 256);
            // All four numbers are drawn for texts too, although they use only the centre, so an
            // item's kind does not shift the random sequence for the items after it.
            const double cx = x(g), cy = y(g), pol = r(g), a0 = u(g);
            if (p.druh == 2) {
                p.body = {{cx, cy}};
                p.text = slova[i % 8];
                continue;
            }
            for (int k = 0; k < 10; ++k) {
                // Odd vertices sit at 0.6 of the radius, so the ten points, 36 degrees apart,
                // outline a five-pointed star.
                const double a = a0 + 2 * M_PI * k / 10, rr = pol * (k % 2 ? 0.6 : 1.0);
                p.body.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
            }
        }
        return v;
    }();
    return prvky;
}

void PripravPlatno(tPlatno &p, QImage &obraz) {
    p.PripravProPainter(&obraz, QRect(0, 0, kSirka, kVyska), true, true);
    p.fKX = 20;
    // Negative because plan y grows upwards while image rows grow downwards.
    p.fKY = -20;
    // The bottom left pixel gives the lower limits and the top right one the upper limits. The
    // scales have to be set before this conversion.
    p.TransPrjXy(0, kVyska, p.LimX1, p.LimY1);
    p.TransPrjXy(kSirka, 0, p.LimX2, p.LimY2);
}

void PresCanvas(benchmark::State &state) {
    const bool aa = state.range(0) != 0;
    const int druh = int(state.range(1));  // -1 every kind, else one kind only
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    PripravPlatno(p, obraz);
    tUniCanvas &c = *p.UniCanvas;
    for (auto _ : state) {
        // Begin and end are timed in each frame, as the other benchmark creates and destroys its
        // QPainter inside the loop.
        c.BeginDraw();
        c.VyhlazovaniNastavit(aa);
        c.Clear(0xFFFFFFFFu);
        c.Brush.SetStyle(bsSolid);
        for (const Prvek &e : Prvky()) {
            if (druh >= 0 && e.druh != druh) continue;
            switch (e.druh) {
            case 0:
                c.Brush.SetColor(e.barva);
                // The pen is set for each item because a preceding polyline leaves its own colour
                // and a width of 2 behind.
                c.XXPen.SetColor(0);
                c.XXPen.SetWidth(1);
                c.Polygon(e.body.data(), int(e.body.size()));
                break;
            case 1:
                c.XXPen.SetColor(e.barva);
                c.XXPen.SetWidth(2);
                c.PolyLine(e.body.data(), int(e.body.size()));
                break;
            default: {
                // The layout is built anew for each text, so its cost belongs to the frame;
                // QPainter::drawText likewise lays the string out on each call.
                auto l = c.CreateTextLayout(e.body[0].xx, e.body[0].yy, 4, 1, 0.6, 0, 0, 0, "Arial", false, false,
                                            false, false, e.text, false, zlNezalamovat, 1);
                c.DrawTextLayout(l.get(), e.barva, 1);
            }
            }
        }
        c.EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * kPrvku);
}

void PrimoQPainter(benchmark::State &state) {
    const bool aa = state.range(0) != 0;
    const int druh = int(state.range(1));  // -1 every kind, else one kind only
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    PripravPlatno(p, obraz);
    // The same items in device coordinates, computed once outside the timing.
    std::vector<QPolygonF> body;
    // One entry per item, whatever its kind, so that positions here match positions in the list.
    for (const Prvek &e : Prvky()) {
        QPolygonF pol;
        for (const tBod &b : e.body) {
            double x, y;
            p.TransMonXyDouble(b.xx, b.yy, x, y);
            pol << QPointF(x, y);
        }
        body.push_back(pol);
    }
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(10);
    for (auto _ : state) {
        QPainter q(&obraz);
        q.setRenderHint(QPainter::Antialiasing, aa);
        q.fillRect(obraz.rect(), Qt::white);
        q.setFont(pismo);
        size_t i = 0;
        for (const Prvek &e : Prvky()) {
            // The index must advance before the kind filter skips an item, or later items would
            // get another item's points.
            const QPolygonF &pol = body[i++];
            if (druh >= 0 && e.druh != druh) continue;
            // Red is in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
            const QColor barva(e.barva & 0xFF, (e.barva >> 8) & 0xFF, (e.barva >> 16) & 0xFF);
            switch (e.druh) {
            case 0:
                q.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                q.setBrush(barva);
                q.drawPolygon(pol, Qt::OddEvenFill);
                break;
            case 1:
                q.setPen(QPen(barva, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                q.drawPolyline(pol);
                break;
            default:
                q.setPen(barva);
                q.drawText(QRectF(pol[0], QSizeF(80, 20)), Qt::AlignLeft | Qt::AlignTop, e.text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kPrvku);
}

}  // namespace

// Arguments: anti-aliasing on (1) or off (0); the kind of items (-1 all, 0 polygons,
// 1 polylines, 2 texts).
BENCHMARK(PresCanvas)->ArgsProduct({{1, 0}, {-1, 0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(PrimoQPainter)->ArgsProduct({{1, 0}, {-1, 0, 1, 2}})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Must precede the QGuiApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
