// Panning over an annotated plan: 10,000 free texts (three wrapped lines, a tight frame, a
// leader with a filled arrow) and 10,000 aligned dimensions redrawn at 1920 x 1080 through
// the elements and the canvas, against QPainter drawing the same strings with QTextLayout in
// the same boxes plus the same lines and triangles. Both run in the same process, one after
// the other, so the ratio of their times is what to compare (aim: the canvas within 1.3
// times the plain QPainter).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/VolnyText.h"

namespace {

constexpr int kPrvku = 10000;
constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kPxNaMetr = 20;
const QString kPismo = QStringLiteral("Liberation Sans");
const QString kText = QStringLiteral("Tilia cordata Greenspire, alej podél hlavní cesty");

struct tPole {
    std::vector<std::unique_ptr<tVolnyText>> texty;
    std::vector<std::unique_ptr<tKotaVykresu>> koty;
};

// Plan in metres: 1 m = 20 px, origin in the centre; the same elements every run.
const tPole &Pole() {
    static const tPole pole = [] {
        tPole p;
        std::mt19937 g(4242);
        std::uniform_real_distribution<double> x(-46, 46), y(-25, 25), u(0, 2 * M_PI);
        for (int i = 0; i < kPrvku; ++i) {
            auto t = std::make_unique<tVolnyText>(nullptr);
            t->X = x(g);
            t->Y = y(g);
            t->Text = kText;
            t->Pismo = kPismo;
            t->Velikost = 0.5;
            t->MaxSirka = 6;
            t->MaxVyska = 2;
            t->Ramecek = true;
            t->RamecekTesneKolemTextu = true;
            t->Vynaseci = true;
            t->ZnackaNaKonciCary = skSipkaUzkaPlna;
            p.texty.push_back(std::move(t));
            auto k = std::make_unique<tKotaVykresu>(nullptr);
            k->X = x(g);
            k->Y = y(g);
            k->Uhel = u(g);
            k->Pismo = kPismo;
            p.koty.push_back(std::move(k));
        }
        return p;
    }();
    return pole;
}

void PripravPlatno(tPlatno &p, QImage &obraz) {
    p.PripravProPainter(&obraz, QRect(0, 0, kSirka, kVyska), true, true);
    p.fKX = kPxNaMetr;
    p.fKY = -kPxNaMetr;
    p.TransPrjXy(0, kVyska, p.LimX1, p.LimY1);
    p.TransPrjXy(kSirka, 0, p.LimX2, p.LimY2);
}

void PresCanvas(benchmark::State &state) {
    const int co = int(state.range(0));  // 0 texts, 1 dimensions, 2 both
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    PripravPlatno(p, obraz);
    tUniCanvas &c = *p.UniCanvas;
    const tPole &pole = Pole();
    for (auto _ : state) {
        c.BeginDraw();
        c.VyhlazovaniNastavit(true);
        c.Clear(0xFFFFFFFFu);
        if (co != 1)
            for (const auto &t : pole.texty) t->Zobraz(&p, t->X, t->Y, 0);
        if (co != 0)
            for (const auto &k : pole.koty) k->Zobraz(&p, k->X, k->Y, 0);
        c.EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * kPrvku * (co == 2 ? 2 : 1));
}

// The text of a dimension and of a free text laid out as the canvas does: one QTextLayout per
// item and frame, lines at the font's height.
void Rozvrhni(QTextLayout &l, const QString &text, const QFont &f, double sirka, QTextOption::WrapMode zalom) {
    l.setText(text);
    l.setFont(f);
    QTextOption o;
    o.setWrapMode(zalom);
    l.setTextOption(o);
    l.beginLayout();
    double y = 0;
    for (;;) {
        QTextLine r = l.createLine();
        if (!r.isValid()) break;
        r.setLineWidth(sirka);
        r.setPosition(QPointF(0, y));
        y += r.height();
    }
    l.endLayout();
}

void PrimoQPainter(benchmark::State &state) {
    const int co = int(state.range(0));
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    PripravPlatno(p, obraz);
    const tPole &pole = Pole();
    const auto dev = [&](double x, double y) {
        double a, b;
        p.TransMonXyDouble(x, y, a, b);
        return QPointF(a, b);
    };
    QFont pismo(kPismo);
    pismo.setPixelSize(int(0.5 * kPxNaMetr));
    QFont pismoKoty(kPismo);
    pismoKoty.setPixelSize(int(0.75 * kPxNaMetr));
    const double w = std::tan(12.5 * M_PI / 180) * 0.5 * kPxNaMetr;
    for (auto _ : state) {
        QPainter q(&obraz);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.fillRect(obraz.rect(), Qt::white);
        q.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (co != 1)
            for (const auto &t : pole.texty) {
                const QPointF o = dev(t->X, t->Y);
                // Leader with its filled arrow.
                const QPointF s = o + QPointF(-0.2, -0.2) * kPxNaMetr, e = o + QPointF(-2, -2) * kPxNaMetr;
                const QPointF u = (s - e) / std::hypot(s.x() - e.x(), s.y() - e.y());
                const QPointF n(-u.y(), u.x());
                q.setBrush(Qt::black);
                q.drawPolygon(QPolygonF{e, e + u * 0.5 * kPxNaMetr + n * w, e + u * 0.5 * kPxNaMetr - n * w});
                q.drawLine(s, e + u * 0.5 * kPxNaMetr);
                QTextLayout l;
                Rozvrhni(l, t->Text, pismo, (6 - 0.15) * kPxNaMetr, QTextOption::WrapAtWordBoundaryOrAnywhere);
                const QRectF r = l.boundingRect().translated(o + QPointF(1.5, 1.5));
                q.setBrush(Qt::NoBrush);
                q.drawPolygon(QPolygonF(r.adjusted(-1.5, -1.5, 1.5, 1.5)));
                l.draw(&q, o + QPointF(1.5, 1.5));
            }
        if (co != 0)
            for (const auto &k : pole.koty) {
                const double c = std::cos(k->Uhel), sn = std::sin(k->Uhel);
                const auto bod = [&](double x, double y) { return dev(k->X + x * c - y * sn, k->Y + x * sn + y * c); };
                const QPointF p1 = bod(-2, 0), p2 = bod(2, 0), k1 = bod(-2, 1), k2 = bod(2, 1);
                q.drawPoint(p1);
                q.drawPoint(p2);
                q.drawLine(bod(-2, 0.125), bod(-2, 1.25));
                q.drawLine(bod(2, 0.125), bod(2, 1.25));
                q.setBrush(Qt::black);
                q.drawPolygon(QPolygonF{k1, bod(-1.5, 1 + 0.11), bod(-1.5, 1 - 0.11)});
                q.drawPolygon(QPolygonF{k2, bod(1.5, 1 + 0.11), bod(1.5, 1 - 0.11)});
                q.drawLine(bod(-1.5, 1), bod(1.5, 1));
                QTextLayout l;
                Rozvrhni(l, QStringLiteral("4"), pismoKoty, 3 * kPxNaMetr, QTextOption::NoWrap);
                q.save();
                q.translate(bod(-1.5, 1.1));
                q.rotate(-k->Uhel * 180 / M_PI);
                l.draw(&q, QPointF(0, -l.boundingRect().height()));
                q.restore();
            }
    }
    state.SetItemsProcessed(state.iterations() * kPrvku * (co == 2 ? 2 : 1));
}

}  // namespace

namespace {
// A title block of layout 0 redrawn at 4 px a millimetre, its value cells holding short texts
// (argument 0, the baseline: every text fits) or names longer than their cells (argument 1,
// set smaller to fit): the cost of fitting on every repaint after the first.
void PopisovePole(benchmark::State &state) {
    const bool dlouhe = state.range(0) == 1;
    tPopisovePole pole(nullptr);
    pole.NastavVychoziParametry(0, true);
    for (int i = 0; i < tPopisovePole::kPocetBunek; ++i)
        pole.Bunky[size_t(i)][1].Text = dlouhe ? QStringLiteral("Ing. arch. Jaroslava Nováková-Procházková, Ph.D. %1").arg(i)
                                               : QStringLiteral("Novák %1").arg(i);
    constexpr double kPx = 4;
    QImage obraz(int(pole.Sirka * kPx), int(pole.Vyska * kPx), QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    p.PripravProPainter(&obraz, obraz.rect(), true, false);
    p.fKX = kPx;
    p.fKY = -kPx;
    p.PlusX = p.PlusY = 0;
    p.PosunX = p.PosunY = 0;
    p.LimX1 = 0;
    p.LimX2 = pole.Sirka;
    p.LimY1 = -pole.Vyska;
    p.LimY2 = 0;
    for (auto _ : state) {
        obraz.fill(Qt::white);
        p.UniCanvas->BeginDraw();
        pole.Zobraz(&p, 0, 0, 0);
        p.UniCanvas->EndDraw();
        benchmark::DoNotOptimize(obraz.constBits());
    }
}
}  // namespace

// Argument: 0 short texts (baseline), 1 texts longer than their cells.
BENCHMARK(PopisovePole)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: 0 the free texts, 1 the dimensions, 2 both.
BENCHMARK(PresCanvas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimoQPainter)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
