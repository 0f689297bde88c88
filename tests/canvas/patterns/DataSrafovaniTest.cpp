// The dash buffers of a hatch pass: turning, batching, and a whole hatched polygon drawn
// through the recording canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/patterns/DataSrafovani.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "common/ZaznamovyCanvas.h"

namespace {

// Records the batches as well as what they draw.
class tDavkovyCanvas : public tZaznamovyCanvas {
public:
    using tZaznamovyCanvas::tZaznamovyCanvas;
    std::vector<unsigned> davkyUsecek, davkyBodu;
    void PolyPolyLine(const tBod *body, const int *pocty, unsigned pocet) override {
        davkyUsecek.push_back(pocet);
        for (unsigned i = 0; i < pocet; ++i) EXPECT_EQ(pocty[i], 2) << i;
        tZaznamovyCanvas::PolyPolyLine(body, pocty, pocet);
    }
    void PolyPoints(const tBod *body, unsigned pocet) override {
        davkyBodu.push_back(pocet);
        tZaznamovyCanvas::PolyPoints(body, pocet);
    }
};

// A context whose device units are project units (y up as in the project).
struct tPlatnoSDavkami {
    tPlatno platno;
    tDavkovyCanvas *canvas;
    tPlatnoSDavkami() {
        auto c = std::make_unique<tDavkovyCanvas>(&platno);
        canvas = c.get();
        platno.NastavUniCanvas(std::move(c));
    }
};

} // namespace

TEST(DataSrafovani, UhelAOtoceni) {
    tPlatno p;
    tDataSrafovaniObj d(&p);
    d.SetUhel(0);
    EXPECT_FALSE(d.UhelJeZadany());
    double x = 1, y = 2;
    d.Otoc(x, y);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 2);

    d.SetUhelStupne(90);
    EXPECT_TRUE(d.UhelJeZadany());
    EXPECT_DOUBLE_EQ(d.Uhel(), M_PI / 2);
    x = 1, y = 0;
    d.Otoc(x, y);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);

    d.SetUhel(0);
    EXPECT_FALSE(d.UhelJeZadany());
    d.NastavPocatekCarek(0.75);
    EXPECT_DOUBLE_EQ(d.AktOriginX(), 0.75);
}

// The remembered sines and cosines are std::sin's and std::cos's for every angle, also when
// more angles come than are remembered and old ones come back.
TEST(DataSrafovani, SinCosPametujePosledniUhly) {
    const double uhly[] = {0, M_PI / 4, -M_PI / 4, 3 * M_PI / 4, 1, -2, 0.5, 7, 1e-9, -M_PI, 2.5, 0.1};
    for (int kolo = 0; kolo < 3; ++kolo)
        for (size_t i = 0; i < std::size(uhly); ++i) {
            const double u = uhly[(i * (kolo + 1)) % std::size(uhly)];
            double s = -5, c = -5;
            SrafovaniDat::SinCos(u, s, c);
            EXPECT_EQ(s, std::sin(u)) << u;
            EXPECT_EQ(c, std::cos(u)) << u;
        }
    double s = 0, c = 0;
    SrafovaniDat::SinCos(std::nan(""), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

TEST(DataSrafovani, NastavCarky) {
    tPlatno p;
    tDataSrafovaniObj d(&p);
    d.NastavCarky({0.5, -0.25, 0}, 2);
    EXPECT_EQ(d.Carky(), (tSrafovaniCarky{1, -0.5, 0}));
    EXPECT_DOUBLE_EQ(d.DelkaCarek(), 1.5);
    d.NastavCarky({0.5, -0.25}, 2, 3);
    EXPECT_EQ(d.Carky(), (tSrafovaniCarky{1, -0.5}));
    EXPECT_DOUBLE_EQ(d.DelkaCarek(), 6);
    d.NastavCarky({}, 2);
    EXPECT_TRUE(d.Carky().empty());
    EXPECT_DOUBLE_EQ(d.DelkaCarek(), 0);
}

TEST(DataSrafovani, DavkyUsecekABodu) {
    tPlatnoSDavkami p;
    tDataSrafovaniObj d(&p.platno);
    d.VykresliBuffery();
    EXPECT_TRUE(p.canvas->Zaznamy().empty());
    EXPECT_TRUE(p.canvas->davkyUsecek.empty());
    EXPECT_TRUE(p.canvas->davkyBodu.empty());

    // 400 segments: a batch of 399 when the 400th arrives, the last one at the end.
    for (int i = 0; i < 399; ++i) d.PridejUseckuDoBufferu(i, 0, i, 1);
    EXPECT_TRUE(p.canvas->davkyUsecek.empty());
    d.PridejUseckuDoBufferu(399, 0, 399, 1);
    EXPECT_EQ(p.canvas->davkyUsecek, std::vector<unsigned>{399});
    EXPECT_EQ(d.BufferUsecekPocetBodu(), 2);

    // 399 dots: a batch of 398 when the 399th arrives.
    for (int i = 0; i < 399; ++i) d.PridejBodDoBufferu(i, 5);
    EXPECT_EQ(p.canvas->davkyBodu, std::vector<unsigned>{398});

    p.canvas->Vymaz();
    d.VykresliBuffery();
    EXPECT_EQ(p.canvas->davkyUsecek, (std::vector<unsigned>{399, 1}));
    EXPECT_EQ(p.canvas->davkyBodu, (std::vector<unsigned>{398, 1}));
    // The segments reach the canvas before the dots.
    const auto &z = p.canvas->Zaznamy();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].Druh, QStringLiteral("Line"));
    EXPECT_EQ(z[0].Body, (std::vector<QPointF>{{399, 0}, {399, 1}}));
    EXPECT_EQ(z[1].Druh, QStringLiteral("Point"));
    EXPECT_EQ(z[1].Body.at(0), QPointF(398, 5));

    // Emptied: a second call draws nothing.
    p.canvas->Vymaz();
    d.VykresliBuffery();
    EXPECT_TRUE(p.canvas->Zaznamy().empty());
}

// Passes take their buffers from a pool of the thread: two passes alive at once (a hatch
// drawn while another is collecting) keep their own dashes and dots, and a pass made after
// one has ended starts empty however much the old buffers held.
TEST(DataSrafovani, SoucasnePruchodyMajiVlastniBuffery) {
    tPlatnoSDavkami p;
    {
        tDataSrafovaniObj stary(&p.platno);
        for (int i = 0; i < 300; ++i) stary.PridejUseckuDoBufferu(i, 7, i, 8);
        stary.PridejBodDoBufferu(7, 7);
        // Ends unflushed on purpose: what it held must not reach the next pass.
    }
    p.canvas->Vymaz();
    tDataSrafovaniObj a(&p.platno);
    a.PridejUseckuDoBufferu(1, 0, 1, 1);
    a.PridejBodDoBufferu(1, 5);
    {
        tDataSrafovaniObj b(&p.platno);
        EXPECT_EQ(b.BufferUsecekPocetBodu(), 0);
        b.PridejUseckuDoBufferu(2, 0, 2, 1);
        b.PridejBodDoBufferu(2, 5);
        b.VykresliBuffery();
    }
    a.VykresliBuffery();
    const auto &z = p.canvas->Zaznamy();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].Body, (std::vector<QPointF>{{2, 0}, {2, 1}}));
    EXPECT_EQ(z[1].Body.at(0), QPointF(2, 5));
    EXPECT_EQ(z[2].Body, (std::vector<QPointF>{{1, 0}, {1, 1}}));
    EXPECT_EQ(z[3].Body.at(0), QPointF(1, 5));
}

TEST(DataSrafovani, SrafovanyCtverec) {
    // A 2 x 2 square hatched with the family "45, 0,0, 0,0.5": the hatch lines are found in
    // the frame turned back by the angle and turned forward by the buffer on the way out.
    tSrafovaniKompletni vzor;
    vzor.NactiDefinici({QStringLiteral("*DIAG,test"), QStringLiteral("45, 0,0, 0,0.5")}, -1, 1);
    ASSERT_EQ(vzor.Count(), 1);
    const tSrafovaniJednaCara &cara = *vzor.GetItem(0);

    tPlatnoSDavkami p;
    tDataSrafovaniObj d(&p.platno);
    d.SetUhelStupne(cara.UhelStupnu);
    d.NastavCarky(cara.fCarky, 1);
    const tBod ctverec[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    tBod otoceny[4];
    for (int i = 0; i < 4; ++i) {
        double x = ctverec[i].xx, y = ctverec[i].yy;
        // The inverse turn: by -angle.
        otoceny[i] = {d.Co() * x + d.Si() * y, d.Co() * y - d.Si() * x};
    }
    Grafika::SrafujPolygon(
        &p.platno, 4, otoceny, cara.OriginX, cara.OriginY, cara.DeltaX, cara.DeltaY,
        [&d](tPlatno *, Grafika::tSrafovaciData *, int, double x1, double y1, double x2, double y2) {
            d.PridejUseckuDoBufferu(x1, y1, x2, y2);
        },
        &d);
    d.VykresliBuffery();

    // Lines y = x + c with c = k * 0.5 * sqrt(2), k = -2..2, from edge to edge of the square.
    std::vector<std::pair<QPointF, QPointF>> ocekavane;
    for (int k = -2; k <= 2; ++k) {
        const double c = k * 0.5 * std::sqrt(2.0);
        if (c >= 0)
            ocekavane.push_back({QPointF(0, c), QPointF(2 - c, 2)});
        else
            ocekavane.push_back({QPointF(-c, 0), QPointF(2, 2 + c)});
    }
    EXPECT_EQ(p.canvas->davkyUsecek, std::vector<unsigned>{5});
    const auto cary = p.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), ocekavane.size());
    const auto blizko = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.02; };
    for (const auto &[a, b] : ocekavane) {
        const bool nalezena = std::any_of(cary.begin(), cary.end(), [&, a = a, b = b](const auto &z) {
            return (blizko(z.Body[0], a) && blizko(z.Body[1], b)) || (blizko(z.Body[0], b) && blizko(z.Body[1], a));
        });
        EXPECT_TRUE(nalezena) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
    }
}
