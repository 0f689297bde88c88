// Drawing helpers: the random generator and mix tables, masks, hatching, curves and the
// bitmap helpers.
#include "common/ZaznamovyCanvas.h"
#include "canvas/Grafika.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

TEST(Grafika, NextRandomPrvniHodnoty) {
    Grafika::NastavStavNahody(0);  // as at program start
    EXPECT_EQ(Grafika::NextRandom(), 0);
    EXPECT_EQ(Grafika::NextRandom(), 2056);
    EXPECT_EQ(Grafika::NextRandom(), 56429);
    EXPECT_EQ(Grafika::NextRandom(), 13276);
}

TEST(Grafika, MaskaKontrolyVstupu) {
    const std::pair<int, int> pripady[] = {{0, 7}, {127, 7}, {1000, 7}, {1024, 7}, {1025, 7},
                                           {2048, 15}, {100000, 1023}, {131072, 1023}, {131200, 2047}};
    for (auto [pocet, maska] : pripady) EXPECT_EQ(Grafika::ZjistiMaskuKontrolyVstupu(pocet), maska) << pocet;
}

TEST(Grafika, TabulkyMichaniBarev) {
    Grafika::PripravTabulkuZPodilu({1, 2, 3}, {1, 1, 2});
    const auto &t = Grafika::ShlineData().ColTabBgra;
    EXPECT_EQ(std::count(t.begin(), t.end(), 1u), 64);
    EXPECT_EQ(std::count(t.begin(), t.end(), 2u), 64);
    EXPECT_EQ(std::count(t.begin(), t.end(), 3u), 128);
    EXPECT_EQ(t[0], 1u);
    EXPECT_EQ(t[255], 3u);
    // More shares than colours: the missing colour is white; no shares: the first colour.
    Grafika::PripravTabulkuZPodilu({7}, {1, 1});
    EXPECT_EQ(t[200], 0xFFFFFFFFu);
    Grafika::PripravTabulkuZPodilu({9}, {0, 0});
    EXPECT_EQ(std::count(t.begin(), t.end(), 9u), 256);

    // The four-colour table of a flower bed with mix 0: borders blurred by up to 15 entries.
    for (int opakovani = 0; opakovani < 5; ++opakovani) {
        Grafika::PripravTabulkuMichaniBarev(1, 2, 3, 4, 0);
        for (int i = 0; i <= 64; ++i) EXPECT_EQ(t[i], 1u) << i;
        for (int i = 95; i <= 144; ++i) EXPECT_EQ(t[i], 2u) << i;
        for (int i = 175; i <= 216; ++i) EXPECT_EQ(t[i], 3u) << i;
        for (int i = 247; i <= 255; ++i) EXPECT_EQ(t[i], 4u) << i;
    }
    Grafika::NastavStavNahody(0);
    Grafika::VygenerujNahodneBarvy(3);  // rounded up to 4: two draws, four colours
    const auto &buf = Grafika::ShlineData().Buffer;
    ASSERT_GE(buf.size(), 4u);
    EXPECT_EQ(buf[0], t[0]);         // draw 0: low and high byte 0
    EXPECT_EQ(buf[2], t[2056 & 0xFF]);
    EXPECT_EQ(buf[3], t[2056 >> 8]);
}

namespace {
struct Usek {
    int k;
    double x1, y, x2;
};
std::vector<Usek> Srafuj(const std::vector<tBod> &body, double rozestup, Grafika::tSrafovaciData *data = nullptr,
                         double posun = 0) {
    std::vector<Usek> useky;
    Grafika::SrafujPolygon(nullptr, int(body.size()), body.data(), 0, 0, posun, rozestup,
                           [&](tPlatno *, Grafika::tSrafovaciData *, int k, double x1, double y1, double x2, double) {
                               useky.push_back({k, x1, y1, x2});
                           },
                           data);
    return useky;
}
}  // namespace

TEST(Grafika, SrafovaniCtverce) {
    const std::vector<tBod> ctverec = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto u = Srafuj(ctverec, 0.25);
    ASSERT_EQ(u.size(), 4u);
    const double ocekavane[] = {1, 0.75, 0.5, 0.25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(u[i].y, ocekavane[i]);
        EXPECT_DOUBLE_EQ(u[i].x1, 0);
        EXPECT_DOUBLE_EQ(u[i].x2, 1);
        EXPECT_EQ(u[i].k, 4 - i);
    }
    struct Pocatek : Grafika::tSrafovaciData {
        std::vector<double> x;
        void NastavPocatekCarek(double v) override { x.push_back(v); }
    } data;
    Srafuj(ctverec, 0.25, &data, 0.5);
    EXPECT_EQ(data.x, (std::vector<double>{2, 1.5, 1, 0.5}));
    EXPECT_TRUE(Srafuj(ctverec, 0).empty());
    EXPECT_TRUE(Srafuj({{0, 0}, {1, 1}}, 0.1).empty());
    // A concave outline gives two spans on a line that crosses the notch.
    const auto v = Srafuj({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0.5);
    int dvojice = 0;
    for (const auto &s : v) dvojice += s.y == 1.5;
    EXPECT_EQ(dvojice, 2);
}

// Scans share working memory on a thread; a scan started from another's segment callback
// (an area hatched while another is being hatched) must leave the outer scan's edges and
// crossings alone, and a scan after them starts from nothing of theirs.
TEST(Grafika, VnorenaSrafaNerusiVnejsi) {
    const std::vector<tBod> vnejsi = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<tBod> vnitrni = {{10, 10}, {13, 10}, {11, 15}};
    const auto samotna = Srafuj(vnejsi, 0.25);
    const auto samotnaVnitrni = Srafuj(vnitrni, 0.5);
    std::vector<Usek> useky;
    size_t vnorenych = 0;
    Grafika::SrafujPolygon(nullptr, int(vnejsi.size()), vnejsi.data(), 0, 0, 0, 0.25,
                           [&](tPlatno *, Grafika::tSrafovaciData *, int k, double x1, double y1, double x2, double) {
                               useky.push_back({k, x1, y1, x2});
                               vnorenych += Srafuj(vnitrni, 0.5).size();
                           },
                           nullptr);
    ASSERT_EQ(useky.size(), samotna.size());
    for (size_t i = 0; i < useky.size(); ++i) {
        EXPECT_EQ(useky[i].y, samotna[i].y) << i;
        EXPECT_EQ(useky[i].x1, samotna[i].x1) << i;
        EXPECT_EQ(useky[i].x2, samotna[i].x2) << i;
    }
    EXPECT_EQ(vnorenych, useky.size() * samotnaVnitrni.size());
    EXPECT_EQ(Srafuj(vnitrni, 0.5).size(), samotnaVnitrni.size());
}

TEST(Grafika, HustaSrafaSeNeztrati) {
    const std::vector<tBod> ctverec = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // 5,000 lines: all of them are drawn.
    EXPECT_EQ(Srafuj(ctverec, 1.0 / 5000).size(), 5000u);
    // Ten million lines are thinned, never dropped.
    const auto u = Srafuj(ctverec, 1e-7);
    EXPECT_GT(u.size(), 1000u);
    EXPECT_LE(u.size(), size_t(Grafika::kNejvicCarSrafy));
}

// A damaged drawing's hatch whose origin lies absurdly many spacings away, whose spacing is
// absurdly small, or whose numbers are not finite draws nothing (counting its lines overflowed
// the integers that number them); an origin far away but countable draws the lines it always did.
TEST(Grafika, SrafaSNesmyslnymPocatkemNeboRozestupem) {
    const std::vector<tBod> ctverec = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct tPripad {
        const char *popis;
        double pocatekY, rozestup;
        std::vector<tBod> body;
    };
    const tPripad pripady[] = {
        {"origin 1e300 away", 1e300, 0.25, ctverec},
        {"origin 1.4e98 spacings away", -1.39e98, 1, ctverec},
        {"spacing 1e-300", 0, 1e-300, ctverec},
        {"origin not a number", nan, 0.25, ctverec},
        {"a corner not a number", 0, 0.25, {{0, 0}, {1, 0}, {1, nan}, {0, 1}}},
        {"a corner endless", 0, 0.25, {{0, 0}, {1, 0}, {1, 1}, {0, -std::numeric_limits<double>::infinity()}}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        size_t useku = 0;
        Grafika::SrafujPolygon(nullptr, int(p.body.size()), p.body.data(), 0, p.pocatekY, 0, p.rozestup,
                               [&](tPlatno *, Grafika::tSrafovaciData *, int, double, double, double, double) { ++useku; },
                               nullptr);
        EXPECT_EQ(useku, 0u);
    }
    // 1e12 is a whole number of quarter spacings: the same lines as from an origin 2 on the
    // same side of the square.
    for (const double znamenko : {1.0, -1.0}) {
        std::vector<double> blizko, daleko;
        for (const double pocatek : {2.0, 1e12})
            Grafika::SrafujPolygon(nullptr, 4, ctverec.data(), 0, znamenko * pocatek, 0, 0.25,
                                   [&](tPlatno *, Grafika::tSrafovaciData *, int, double, double y, double, double) {
                                       (pocatek == 2.0 ? blizko : daleko).push_back(y);
                                   },
                                   nullptr);
        EXPECT_GE(blizko.size(), 3u);
        EXPECT_EQ(daleko, blizko) << znamenko;
    }
}

TEST(Grafika, KrivkyADeleni) {
    std::vector<std::pair<tBod, tBod>> kusy;
    auto zapis = [&](tPlatno *, void *, int, const tBod &a, const tBod &b) { kusy.push_back({a, b}); };
    Grafika::KresliKrivkuTremiBody(nullptr, zapis, {0, 0}, {1, 2}, {2, 4});
    ASSERT_EQ(kusy.size(), 15u);
    for (const auto &[a, b] : kusy) {
        EXPECT_NEAR(a.yy, 2 * a.xx, 1e-9);
        EXPECT_NEAR(b.yy, 2 * b.xx, 1e-9);
    }
    EXPECT_EQ(kusy.back().second, (tBod{2, 4}));

    kusy.clear();
    Grafika::RozdelKrivku(nullptr, nullptr, 0, {0, 0}, {5, 10}, {10, 0}, 0, zapis);
    EXPECT_EQ(kusy.size(), 1u);
    kusy.clear();
    Grafika::RozdelKrivku(nullptr, nullptr, 0, {0, 0}, {5, 10}, {10, 0}, 0.01, zapis);
    EXPECT_GT(kusy.size(), 8u);
    EXPECT_EQ(kusy.front().first, (tBod{0, 0}));
    EXPECT_EQ(kusy.back().second, (tBod{10, 0}));
    for (size_t i = 1; i < kusy.size(); ++i) EXPECT_EQ(kusy[i].first, kusy[i - 1].second);

    struct Cil : Grafika::tCilKrivky {
        std::vector<QPoint> body;
        void MoveTo(int x, int y) override { body.emplace_back(x, y); }
        void LineTo(int x, int y) override { body.emplace_back(x, y); }
    } cil;
    Grafika::KresliKvadratickouKrivku(&cil, 4, {0, 0}, {4, 8}, {8, 0});
    ASSERT_EQ(cil.body.size(), 5u);
    // ((n-i)^2 P0 + 2 i (n-i) P1 + i^2 P2) / n^2 for n = 4.
    EXPECT_EQ(cil.body[1], QPoint(2, 3));
    EXPECT_EQ(cil.body[2], QPoint(4, 4));
    EXPECT_EQ(cil.body[3], QPoint(6, 3));
    EXPECT_EQ(cil.body[4], QPoint(8, 0));
}

TEST(Grafika, SipkyAOkraje) {
    tPlatno p;
    auto c = std::make_unique<tZaznamovyCanvas>(&p);
    tZaznamovyCanvas *z = c.get();
    p.NastavUniCanvas(std::move(c));
    Grafika::KresliSipku(p, {0, 0}, {10, 0}, 90, 0.2);
    ASSERT_EQ(z->Zaznamy().size(), 2u);
    const auto &hrot = z->Zaznamy()[1].Body;  // fKY is 1 here: device y = project y
    ASSERT_EQ(hrot.size(), 3u);
    EXPECT_NEAR(hrot[0].x(), 10 - std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(std::fabs(hrot[0].y()), std::sqrt(2.0), 1e-9);
    EXPECT_EQ(hrot[1], QPointF(10, 0));
    z->Vymaz();
    Grafika::KresliSipkuDelky(p, false, {0, 0}, {1, 0}, 60, 5);  // wing no longer than the line
    ASSERT_EQ(z->Zaznamy().size(), 1u);
    EXPECT_NEAR(z->Zaznamy()[0].Body[0].x(), 1 - std::cos(M_PI / 6), 1e-9);
    z->Vymaz();
    Grafika::KresliSipkuDelky(p, true, {3, 3}, {3, 3}, 60, 5);
    EXPECT_EQ(z->Zaznamy().size(), 1u);  // only the line
    z->Vymaz();
    Grafika::VyplnOkraje(p, {0, 0}, 10, 5, 1, 0, 2, 3, 0);
    const auto pasy = z->Druhu("Polygon");
    ASSERT_EQ(pasy.size(), 3u);  // the right band has no width
    EXPECT_EQ(pasy[0].Body, (std::vector<QPointF>{{-1, 2}, {0, 0}, {0, -5}, {-1, -8}}));
}

TEST(Grafika, ZmenseniBitmapy) {
    QImage b(5, 5, QImage::Format_BGR888);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            uchar *p = b.scanLine(y) + 3 * x;
            p[0] = uchar(10 * x);
            p[1] = uchar(10 * y);
            p[2] = 7;
        }
    for (double f : {1.0, 1.5, -0.5}) {
        QImage kopie = b.copy();
        Grafika::ZmensiBitmapu(kopie, f);
        EXPECT_EQ(kopie, b) << f;
    }
    QImage m = b.copy();
    Grafika::ZmensiBitmapu(m, 0.5);
    ASSERT_EQ(m.size(), QSize(2, 2));  // Round(2.5) = 2
    const uchar *p = m.constScanLine(1) + 3;  // box columns 2..3, rows 2..3
    EXPECT_EQ(p[0], 25);
    EXPECT_EQ(p[1], 25);
    EXPECT_EQ(p[2], 7);

    QImage a(4, 4, QImage::Format_ARGB32);
    a.fill(qRgba(200, 100, 50, 100));  // every pixel below alpha 128
    a.setPixel(0, 0, qRgba(10, 20, 30, 255));
    Grafika::ZmensiBitmapu(a, 0.5);
    EXPECT_EQ(a.pixel(0, 0), qRgba(10, 20, 30, 255));
    EXPECT_EQ(a.pixel(1, 1), 0u);
    QImage nula = b.copy();
    Grafika::ZmensiBitmapu(nula, 0);
    EXPECT_TRUE(nula.size().isEmpty());
    EXPECT_EQ(Grafika::SpocitejZmensenouVelikost(nullptr, 0.5), QSize(0, 0));
}

TEST(Grafika, PixelovePomocniky) {
    QImage b(4, 1, QImage::Format_BGR888);
    b.fill(QColor(0, 0, 0));
    Grafika::NakresliPrechod(b, 3, 3, Barva::RGB(200, 0, 0), Barva::RGB(0, 0, 100), 1, 0);
    const uchar *p = b.constScanLine(0) + 9;
    EXPECT_EQ(p[2], 50);  // red: opacity 0.5 of channel 100
    EXPECT_EQ(p[0], 25);  // blue: 0.5 of 50
    EXPECT_EQ(b.constScanLine(0)[2], 0);  // other columns untouched

    QImage c(1, 1, QImage::Format_BGR888);
    c.scanLine(0)[0] = 1;
    c.scanLine(0)[2] = 3;
    Grafika::ProhodCervenouAModrou(c);
    EXPECT_EQ(c.constScanLine(0)[0], 3);
    QImage osm(1, 1, QImage::Format_Indexed8);
    osm.setColorTable({qRgb(1, 2, 3)});
    osm.bits()[0] = 0;
    const QImage pred = osm.copy();
    Grafika::ProhodCervenouAModrou(osm);
    EXPECT_EQ(osm, pred);

    EXPECT_EQ(Grafika::SmichejBarvy(Barva::RGB(0, 0, 0), Barva::RGB(100, 200, 50), 150), Barva::RGB(100, 200, 50));
    EXPECT_EQ(Grafika::SmichejBarvy(Barva::RGB(0, 0, 0), Barva::RGB(100, 200, 50), -5), Barva::RGB(0, 0, 0));
    EXPECT_EQ(Grafika::SmichejBarvy(Barva::RGB(0, 0, 0), Barva::RGB(100, 201, 50), 50), Barva::RGB(50, 100, 25));

    Grafika::VymazBodyObrysu();
    for (int i = 0; i < 2100; ++i) Grafika::PridejBodObrysu(i, i);
    Grafika::PridejBodObrysu(1999, 1999);
    EXPECT_EQ(Grafika::BodyObrysu().size(), 2000u);
}

TEST(Grafika, NahodneMichaniBarev) {
    Grafika::PripravTabulkuZPodilu({0xFF0000FFu, 0x00000000u}, {1, 1});  // blue, or "leave as it is"
    Grafika::NastavStavNahody(0);
    QImage obraz(40, 30, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::black);
    QPainter p(&obraz);
    Grafika::NakresliMichaniBarev(p, QRect(0, 0, 20, 10));
    p.end();
    int modrych = 0, bilych = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb c = obraz.pixel(x, y);
            if (x >= 20 || y >= 10) {
                EXPECT_EQ(c, qRgb(0, 0, 0));
                continue;
            }
            modrych += c == qRgb(0, 0, 255);
            bilych += c == qRgb(255, 255, 255);
        }
    EXPECT_EQ(modrych + bilych, 200);
    EXPECT_GT(modrych, 50);
    EXPECT_GT(bilych, 50);
}
