// The terrain's colour scales, its contours and its 2D drawing: palettes and textures from the
// bands, the cut/fill palette, value scales and rounding, contour levels of one triangle and
// of a whole terrain (against matplotlib), the elements on a recording canvas and in pixels,
// hit distances, and the picture parts a terrain adds to plan windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <random>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Barva.h"
#include "project/CastiObrazu.h"
#include "project/Okna.h"
#include "project/Vykres.h"
#include "terrain3d/TerenKresleni.h"
#include "terrain3d/PasyBarev.h"
#include "terrain3d/TerenTestPomocne.h"

namespace {

TColor Rgb(int r, int g, int b) { return Barva::RGB(r, g, b); }

// A colour as "RRGGBB" for readable failures.
std::string Hex(TColor c) {
    return QString::asprintf("%02X%02X%02X", Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)).toStdString();
}

TColor Smichej(TColor a, TColor b, int k, int d) {
    const auto ch = [&](int x, int y) { return x + k * (y - x) / d; };
    return Rgb(ch(Barva::Cervena(a), Barva::Cervena(b)), ch(Barva::Zelena(a), Barva::Zelena(b)),
               ch(Barva::Modra(a), Barva::Modra(b)));
}

} // namespace

TEST(TerenBarvy, ZaokrouhleniNaSudou) {
    const struct {
        double x, ocekavano;
    } pripady[] = {{62.5, 62}, {63.5, 64}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3},
                   {-2.6, -3}, {127.0, 127}};
    for (const auto &p : pripady) EXPECT_EQ(TerenKresleni::ZaokrouhliSude(p.x), p.ocekavano) << p.x;
}

TEST(TerenBarvy, VychoziPasyDavajiPaletuTexturuAPrechod) {
    tTestTeren T;
    tTeren &t = *T.teren;
    std::array<TColor, 256> paleta{}, textura{};
    paleta[255] = Rgb(1, 2, 3);  // beyond the last band: left as it was
    tGradient vysky, vykopy;
    t.PripravPaletuTerenu(t.BarvyListy, &paleta, &vykopy, &vysky, textura);
    const TColor a = Rgb(0x00, 0xB4, 0x00), b = Rgb(0xE6, 0x8C, 0x0A), c = Rgb(0x80, 0x3C, 0x00);
    EXPECT_EQ(Hex(paleta[0]), Hex(a));
    EXPECT_EQ(Hex(paleta[152]), Hex(b));
    EXPECT_EQ(Hex(paleta[254]), Hex(c));
    EXPECT_EQ(Hex(paleta[255]), Hex(Rgb(1, 2, 3)));
    // The blend between the bands is linear with truncating division.
    EXPECT_EQ(Hex(paleta[76]), Hex(Smichej(a, b, 76, 152)));
    EXPECT_EQ(Hex(paleta[200]), Hex(Smichej(b, c, 48, 102)));
    EXPECT_EQ(Hex(textura[0]), Hex(a));
    EXPECT_EQ(Hex(textura[153]), Hex(b));
    EXPECT_EQ(Hex(textura[255]), Hex(c));
    EXPECT_EQ(Hex(textura[200]), Hex(Smichej(b, c, 47, 102)));
    // One stop per band at index / 254, sorted.
    ASSERT_EQ(vysky.size(), 3u);
    EXPECT_FLOAT_EQ(vysky[0].Pozice, 0.0f);
    EXPECT_FLOAT_EQ(vysky[1].Pozice, 152.0f / 254.0f);
    EXPECT_FLOAT_EQ(vysky[2].Pozice, 1.0f);
    EXPECT_EQ(Hex(vysky[1].Barva), Hex(b));
    // Cut, unchanged and fill colours; the unchanged one where the change is 0.
    t.VykopNastavMinMaxZ(-0.1, 0.3);
    t.PripravPaletuTerenu(t.BarvyListy, nullptr, &vykopy, nullptr, textura);
    ASSERT_EQ(vykopy.size(), 3u);
    EXPECT_FLOAT_EQ(vykopy[1].Pozice, 0.25f);
    EXPECT_EQ(Hex(vykopy[0].Barva), Hex(Barva::BgraNaColor(t.BarvaOdkopBgra)));
    EXPECT_EQ(Hex(vykopy[1].Barva), Hex(Barva::BgraNaColor(t.BarvaTerenBezeZmenyBgra)));
    EXPECT_EQ(Hex(vykopy[2].Barva), Hex(Barva::BgraNaColor(t.BarvaNasypBgra)));
}

TEST(TerenBarvy, PasyKonciPrvnimNulovymIndexem) {
    tTestTeren T;
    tBarvyListy pasy{};
    pasy[0] = {0, 0, 0, 0, 0};
    pasy[1] = {100, 200, 100, 0, 0};
    pasy[2] = {254, 0, 0, 254, 0};
    pasy[3] = {0, 9, 9, 9, 0};  // ends the list
    pasy[4] = {10, 255, 255, 255, 0};
    std::array<TColor, 256> paleta{}, textura{};
    tGradient vysky;
    T.teren->PripravPaletuTerenu(pasy, &paleta, nullptr, &vysky, textura);
    EXPECT_EQ(vysky.size(), 3u);
    EXPECT_EQ(Hex(paleta[50]), Hex(Rgb(100, 50, 0)));
    EXPECT_EQ(Hex(paleta[254]), Hex(Rgb(0, 0, 254)));
    EXPECT_EQ(Hex(paleta[10]), Hex(Rgb(20, 10, 0)));
}

TEST(TerenBarvy, PaletaVykopu) {
    tTestTeren T;
    tTeren &t = *T.teren;
    const TColor U = Barva::BgraNaColor(t.BarvaTerenBezeZmenyBgra), C = Barva::BgraNaColor(t.BarvaOdkopBgra),
                 F = Barva::BgraNaColor(t.BarvaNasypBgra);
    ASSERT_NE(U, C);
    ASSERT_NE(U, F);
    const struct {
        double min, max;
        int z0, D, z0Tex, DTex;
    } pripady[] = {
        {-0.1, 0.1, 127, 127, 128, 128},   // symmetric: both ends full
        {-0.1, 0.3, 64, 190, 64, 191},     // round(63.5) = 64 on the palette, round(63.75) on the texture
        {0.5, 1.0, 0, 254, 0, 255},        // the range does not hold 0: no change at the low end
        {-2.0, -1.0, 254, 254, 255, 255},  // all cut: no change at the high end
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.min);
        t.VykopNastavMinMaxZ(p.min, p.max);
        t.PaletaVykopu.fill(0x123456);
        t.TexturaVykopu.fill(0x123456);
        t.PripravPaletuVykopu();
        EXPECT_EQ(Hex(t.PaletaVykopu[size_t(p.z0)]), Hex(U));
        EXPECT_EQ(Hex(t.PaletaVykopu[0]), Hex(Smichej(U, C, p.z0, p.D)));
        EXPECT_EQ(Hex(t.PaletaVykopu[254]), Hex(Smichej(U, F, 254 - p.z0, p.D)));
        EXPECT_EQ(Hex(t.TexturaVykopu[size_t(p.z0Tex)]), Hex(U));
        EXPECT_EQ(Hex(t.TexturaVykopu[255]), Hex(Smichej(U, F, 255 - p.z0Tex, p.DTex)));
        EXPECT_EQ(Hex(t.TexturaVykopu[0]), Hex(Smichej(U, C, p.z0Tex, p.DTex)));
    }
    // The symmetric range reaches the full cut and fill colours.
    t.VykopNastavMinMaxZ(-0.1, 0.1);
    t.PripravPaletuVykopu();
    EXPECT_EQ(Hex(t.PaletaVykopu[0]), Hex(C));
    EXPECT_EQ(Hex(t.PaletaVykopu[254]), Hex(F));
}

TEST(TerenBarvy, StupniceHodnot) {
    tTestTeren T;
    tTeren &t = *T.teren;
    t.MinZ = 0;
    t.MaxZ = 1;
    EXPECT_GT(t.Vyska2Textura(-0.04), 0.0f);
    EXPECT_EQ(t.Vyska2Textura(-0.06), 0.0f);
    EXPECT_EQ(t.Vyska2Textura(1.06), 1.0f);
    EXPECT_FLOAT_EQ(t.Vyska2Textura(0.5), 0.5f);

    // An empty or inverted range is never kept.
    t.VykopNastavMinMaxZ(1, 1);
    EXPECT_EQ(t.fVykopMinZ, -0.1);
    EXPECT_EQ(t.fVykopMaxZ, 0.1);
    t.VykopNastavMinMaxZ(2, 1);
    EXPECT_EQ(t.fVykopMinZ, -0.1);
    t.VykopNastavMinMaxZ(0, 254);
    // Palette index rounds halves to even.
    EXPECT_EQ(t.Vykop2Barva(62.5), 62);
    EXPECT_EQ(t.Vykop2Barva(63.5), 64);
    EXPECT_EQ(t.Vykop2Barva(-1), 0);
    EXPECT_EQ(t.Vykop2Barva(300), 254);
    EXPECT_FLOAT_EQ(t.Vykop2Textura(127), 0.5f);
    EXPECT_EQ(t.Vykop2Textura(-5), 0.0f);

    t.VykopNastavMinMaxZ(-0.1, 0.1);
    t.PripravPaletuVykopu();
    EXPECT_EQ(t.Vykop2BarvaCary(0.000001), 0u);
    const TColor F = Barva::BgraNaColor(t.BarvaNasypBgra);
    EXPECT_EQ(Hex(t.Vykop2BarvaCary(0.1)),
              Hex(Rgb(Barva::Cervena(F) * 60 / 100, Barva::Zelena(F) * 60 / 100, Barva::Modra(F) * 60 / 100)));
}

// --- contours of one triangle -------------------------------------------------------------------

TEST(TerenVrstevnice, HladinyJednohoTrojuhelniku) {
    using TerenKresleni::tUsekVrstevnice;
    std::vector<tUsekVrstevnice> u;
    // Heights 0, 0.5 and 1.0 with step 0.5: three levels, the first and the last at a corner.
    TerenKresleni::UsekyVrstevnicTrojuhelniku({tBod3{0, 0, 0}, tBod3{10, 0, 0.5}, tBod3{0, 10, 1.0}}, 0.5, 2, u);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[0].A.zz, 0.0);
    EXPECT_NEAR(u[0].A.xx, 0, 1e-12);
    EXPECT_NEAR(u[0].B.xx, 0, 1e-12);
    EXPECT_NEAR(u[0].B.yy, 0, 1e-12);
    // The middle level runs from the middle corner to the middle of the long side.
    EXPECT_NEAR(u[1].A.xx, 0, 1e-12);
    EXPECT_NEAR(u[1].A.yy, 5, 1e-12);
    EXPECT_NEAR(u[1].B.xx, 10, 1e-12);
    EXPECT_NEAR(u[1].B.yy, 0, 1e-12);
    EXPECT_NEAR(u[2].A.yy, 10, 1e-12);
    EXPECT_NEAR(u[2].B.yy, 10, 1e-12);
    // Emphasis every second level: round(L / s) = 0 and 2.
    EXPECT_TRUE(u[0].Zvyraznena);
    EXPECT_FALSE(u[1].Zvyraznena);
    EXPECT_TRUE(u[2].Zvyraznena);

    const struct {
        const char *nazev;
        std::array<tBod3, 3> rohy;
        double krok;
        size_t pocet;
    } pripady[] = {
        {"flat on a level", {tBod3{0, 0, 1}, tBod3{1, 0, 1}, tBod3{0, 1, 1}}, 0.5, 0},
        {"step below 1 cm", {tBod3{0, 0, 0}, tBod3{1, 0, 1}, tBod3{0, 1, 2}}, 0.005, 0},
        {"range below 1e-5", {tBod3{0, 0, 0.5}, tBod3{1, 0, 0.500004}, tBod3{0, 1, 0.5}}, 0.5, 0},
        {"two levels inside", {tBod3{0, 0, 0.1}, tBod3{1, 0, 1.2}, tBod3{0, 1, 0.7}}, 0.5, 2},
        {"flat top side", {tBod3{0, 0, 0.2}, tBod3{1, 0, 1.7}, tBod3{0, 1, 1.7}}, 0.5, 3},
        {"negative heights", {tBod3{0, 0, -1.2}, tBod3{1, 0, -0.1}, tBod3{0, 1, -0.6}}, 0.5, 2},
    };
    for (const auto &p : pripady) {
        std::vector<tUsekVrstevnice> v;
        TerenKresleni::UsekyVrstevnicTrojuhelniku(p.rohy, p.krok, 0, v);
        EXPECT_EQ(v.size(), p.pocet) << p.nazev;
        // Every end lies at its level on the triangle's linear surface.
        for (const auto &s : v)
            for (const tBod3 &e : {s.A, s.B}) {
                const tBod3 &a = p.rohy[0], &b = p.rohy[1], &c = p.rohy[2];
                const double det = (b.xx - a.xx) * (c.yy - a.yy) - (c.xx - a.xx) * (b.yy - a.yy);
                const double l1 = ((e.xx - a.xx) * (c.yy - a.yy) - (c.xx - a.xx) * (e.yy - a.yy)) / det;
                const double l2 = ((b.xx - a.xx) * (e.yy - a.yy) - (e.xx - a.xx) * (b.yy - a.yy)) / det;
                EXPECT_NEAR(a.zz + l1 * (b.zz - a.zz) + l2 * (c.zz - a.zz), s.A.zz, 1e-5) << p.nazev;
                EXPECT_GE(l1, -1e-9);
                EXPECT_GE(l2, -1e-9);
                EXPECT_LE(l1 + l2, 1 + 1e-9);
            }
    }
}

// The contour segments of a 512-triangle terrain equal matplotlib's tricontour segments of the
// same triangles and levels.
TEST(TerenVrstevnice, JakoMatplotlib) {
    tTestTeren T;
    tTeren &t = *T.teren;
    t.KrokVrstevnic = 0.25;
    t.ZvyrazneniVrstevnicPo = 4;
    std::mt19937 g(4711);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3), vyska(0, 1);
    const int n = 17;
    std::vector<tBodTerenu *> body;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double z;
            do {  // heights of five decimals, none on a level
                z = std::round((3 * std::sin(i * 0.4) + 2 * std::cos(j * 0.3) + vyska(g)) * 1e5) / 1e5;
            } while (std::fabs(z / 0.25 - std::round(z / 0.25)) < 1e-6);
            body.push_back(T.Bod(i + jitter(g), j + jitter(g), z));
        }
    QJsonArray xs, ys, zs, tri;
    for (tBodTerenu *b : body) {
        xs.append(b->X);
        ys.append(b->Y);
        zs.append(b->Z.Hodnota());
    }
    std::vector<tTrojuhelnikTerenu *> troj;
    const auto pridej = [&](int a, int b, int c) {
        auto *tr = new tTrojuhelnikTerenu(&T.projekt);
        tr->MakeNew(body[size_t(a)]->IdPrvku(), body[size_t(b)]->IdPrvku(), body[size_t(c)]->IdPrvku());
        tr->SetIdPrvku(T.L().DejVolneIdPrvku());
        T.L().Add(tr);
        troj.push_back(tr);
        tri.append(QJsonArray{a, b, c});
    };
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const int a = j * n + i;
            pridej(a, a + 1, a + n + 1);
            pridej(a, a + n + 1, a + n);
        }
    ASSERT_EQ(troj.size(), 512u);
    std::vector<tBod3> nase;
    for (tTrojuhelnikTerenu *tr : troj) tr->PripravVrstevnice(t, nase);
    ASSERT_EQ(nase.size() % 2, 0u);
    ASSERT_GT(nase.size(), 1000u);
    QJsonArray hladiny;
    double lo = 1e9, hi = -1e9;
    for (const tBod3 &b : nase) {
        lo = std::min(lo, b.zz);
        hi = std::max(hi, b.zz);
    }
    for (double L = lo; L <= hi + 1e-9; L += 0.25) hladiny.append(std::round(L / 0.25) * 0.25);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString vstup = dir.filePath(QStringLiteral("teren.json"));
    {
        QFile f(vstup);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QJsonObject o{{QStringLiteral("x"), xs}, {QStringLiteral("y"), ys}, {QStringLiteral("z"), zs},
                      {QStringLiteral("tri"), tri}, {QStringLiteral("levels"), hladiny}};
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    static const char *skript = R"PY(
import json, sys
import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt
from matplotlib.tri import Triangulation
d = json.load(open(sys.argv[1]))
tr = Triangulation(d['x'], d['y'], d['tri'])
cs = plt.tricontour(tr, d['z'], levels=d['levels'])
out = []
for level, col in zip(cs.levels, cs.collections):
    for path in col.get_paths():
        for poly in path.to_polygons(closed_only=False):
            for a, b in zip(poly[:-1], poly[1:]):
                out.append([float(a[0]), float(a[1]), float(b[0]), float(b[1]), float(level)])
print(json.dumps(out))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skript), vstup});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray jejich = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(size_t(jejich.size()), nase.size() / 2);
    std::vector<bool> pouzity(size_t(jejich.size()), false);
    int nenalezeno = 0;
    for (size_t i = 0; i < nase.size(); i += 2) {
        const tBod3 &a = nase[i], &b = nase[i + 1];
        bool nalezen = false;
        for (int k = 0; k < jejich.size() && !nalezen; ++k) {
            if (pouzity[size_t(k)]) continue;
            const QJsonArray s = jejich[k].toArray();
            if (std::fabs(s[4].toDouble() - a.zz) > 1e-9) continue;
            const auto blizko = [](const tBod3 &q, double x, double y) {
                return std::fabs(q.xx - x) <= 1e-9 && std::fabs(q.yy - y) <= 1e-9;
            };
            const double x1 = s[0].toDouble(), y1 = s[1].toDouble(), x2 = s[2].toDouble(), y2 = s[3].toDouble();
            if ((blizko(a, x1, y1) && blizko(b, x2, y2)) || (blizko(a, x2, y2) && blizko(b, x1, y1))) {
                pouzity[size_t(k)] = true;
                nalezen = true;
            }
        }
        if (!nalezen) ++nenalezeno;
    }
    EXPECT_EQ(nenalezeno, 0);
}

// --- drawing ------------------------------------------------------------------------------------

namespace {

// Three triangles around a centre point, with their edges.
struct tTriTrojuhelniky {
    tTestTeren T;
    tBodTerenu *s, *a, *b, *c;
    tTriTrojuhelniky() {
        s = T.Bod(0, 0, 1.0);
        a = T.Bod(60, -40, 0.0);
        b = T.Bod(0, 80, 2.0);
        c = T.Bod(-60, -40, 0.5);
        // The spokes first: a rim edge then closes one small triangle at a time.
        T.Usecka(s, a);
        T.Usecka(s, b);
        T.Usecka(s, c);
        T.Usecka(a, b);
        T.Usecka(b, c);
        T.Usecka(c, a);
        T.teren->ZjistiMeze();
    }
};

// The value a linear gradient from S to E gives at P.
double HodnotaGradientu(const QPointF &S, const QPointF &E, const QPointF &P) {
    const QPointF d = E - S;
    return QPointF::dotProduct(P - S, d) / QPointF::dotProduct(d, d);
}

} // namespace

TEST(TerenKresleni, TrojuhelnikyJednimPrechodemKazdy) {
    tTriTrojuhelniky F;
    ASSERT_EQ(F.T.PocetTroj(), 3);
    tTeren &t = *F.T.teren;
    t.Zobrazit2D = tTerenZobrazit{};
    t.Zobrazit2D.ZobrazitPrvkyVykresu = false;
    t.Zobrazit2D.ZobrazitBody = false;
    t.Zobrazit2D.ZobrazitUsecky = false;
    t.Zobrazit2D.ZobrazitPrechody = true;
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    TerenKresleni::PripravKresleni(&platno, &t);
    for (auto *tr : F.T.Vsechny<tTrojuhelnikTerenu>()) tr->Zobraz(&platno, 0, 0, 0);
    for (auto *u : F.T.Vsechny<tUseckaTerenu>()) u->Zobraz(&platno, 0, 0, 0);
    for (auto *b : F.T.Vsechny<tBodTerenu>()) b->Zobraz(&platno, 0, 0, 0);
    const auto polygony = c->Druhu(QStringLiteral("Polygon"));
    ASSERT_EQ(polygony.size(), 3u);
    // Each fill is preceded by its gradient; the gradient matches the corner values.
    const auto &z = c->Zaznamy();
    int gradienty = 0;
    for (size_t i = 0; i < z.size(); ++i) {
        if (z[i].Druh != QStringLiteral("Polygon")) continue;
        ASSERT_GT(i, 0u);
        const auto &g = z[i - 1];
        ASSERT_EQ(g.Druh, QStringLiteral("Gradient"));
        ASSERT_EQ(g.Body.size(), 2u);
        ++gradienty;
        EXPECT_EQ(z[i].StylPera, psClear);
        for (const QPointF &P : z[i].Body) {
            double x, y;
            platno.TransPrjXyDouble(P.x(), P.y(), x, y);
            double h = -1;
            for (auto *b : F.T.Vsechny<tBodTerenu>())
                if (std::hypot(b->X - x, b->Y - y) < 1e-6) h = b->Z;
            ASSERT_GE(h, 0);
            EXPECT_NEAR(HodnotaGradientu(g.Body[0], g.Body[1], P), t.Vyska2Textura(h), 1e-4);
        }
    }
    EXPECT_EQ(gradienty, 3);
    // Points, edges and labels are switched off.
    EXPECT_TRUE(c->Druhu(QStringLiteral("Line")).empty());
    EXPECT_TRUE(c->Druhu(QStringLiteral("Ellipse")).empty());

    // Points and edges on: circles of 1.2 mm, crosses for auxiliary points, dashed smooth edges.
    c->Vymaz();
    t.Zobrazit2D.ZobrazitPrechody = false;
    t.Zobrazit2D.ZobrazitBody = true;
    t.Zobrazit2D.ZobrazitUsecky = true;
    F.a->Pomocny = true;
    F.T.Vsechny<tUseckaTerenu>()[0]->Vyhladit = true;
    for (int i = 0; i < t.Prvky.Count(); ++i) t.Prvky.GetItem(i)->Zobraz(&platno, 0, 0, 0);
    const auto elipsy = c->Druhu(QStringLiteral("Ellipse"));
    ASSERT_EQ(elipsy.size(), 3u);
    const double r = platno.TransMmNaPrj(1.2);
    EXPECT_NEAR(elipsy[0].Body[1].x() - elipsy[0].Body[0].x(), 2 * r, 1e-6);
    const auto cary = c->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 6u + 2u);
    EXPECT_EQ(std::count_if(cary.begin(), cary.end(), [](const auto &l) { return l.StylPera == psDash; }), 1);
    EXPECT_TRUE(c->Druhu(QStringLiteral("Polygon")).empty());
}

// A repaint reuses the points it found the last time: a point replaced in the list or taken
// out of it must show at the next repaint, and a point moved in place at once.
TEST(TerenKresleni, RohyPoZmeneSeznamuNezastaraji) {
    tTriTrojuhelniky F;
    ASSERT_EQ(F.T.PocetTroj(), 3);
    tTeren &t = *F.T.teren;
    t.Zobrazit2D = tTerenZobrazit{};
    t.Zobrazit2D.ZobrazitPrvkyVykresu = false;
    t.Zobrazit2D.ZobrazitBody = false;
    t.Zobrazit2D.ZobrazitUsecky = false;
    t.Zobrazit2D.ZobrazitPrechody = true;
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    TerenKresleni::PripravKresleni(&platno, &t);
    // The plan points of the triangles' fills, in drawing order.
    const auto rohy = [&] {
        c->Vymaz();
        for (auto *tr : F.T.Vsechny<tTrojuhelnikTerenu>()) tr->Zobraz(&platno, 0, 0, 0);
        std::vector<std::pair<double, double>> r;
        for (const auto &z : c->Druhu(QStringLiteral("Polygon")))
            for (const QPointF &P : z.Body) {
                double x, y;
                platno.TransPrjXyDouble(P.x(), P.y(), x, y);
                r.emplace_back(std::round(x * 1e6) / 1e6, std::round(y * 1e6) / 1e6);
            }
        return r;
    };
    const auto ma = [](const std::vector<std::pair<double, double>> &r, double x, double y) {
        return std::count(r.begin(), r.end(), std::make_pair(x, y));
    };
    const auto pred = rohy();
    ASSERT_EQ(pred.size(), 9u);
    EXPECT_EQ(ma(pred, 0, 80), 2);

    // Moved in place: the next repaint draws the new place.
    F.b->X = 5;
    EXPECT_EQ(ma(rohy(), 5, 80), 2);

    // Replaced by another point object under the same id: the new one is drawn, not the old.
    auto *novy = new tBodTerenu(t.Prvky.Projekt());
    novy->X = 0;
    novy->Y = 90;
    novy->Z = 2.0;
    novy->SetIdPrvku(F.b->IdPrvku());
    const int misto = t.Prvky.IndexOf(F.b);
    ASSERT_GE(misto, 0);
    std::unique_ptr<tObjektHT> stary(F.b);  // kept alive: a stale pointer would still read it
    t.Prvky.SetItem(misto, novy);
    const auto po = rohy();
    EXPECT_EQ(ma(po, 0, 90), 2);
    EXPECT_EQ(ma(po, 5, 80), 0);

    // Taken out of the list: the triangles on it draw nothing.
    t.Prvky.Remove(novy);
    std::unique_ptr<tObjektHT> odebrany(novy);
    EXPECT_EQ(rohy().size(), 3u);
}

// The height range keeps the list's points between repaints: a point added, a point taken
// out and a height changed in place each move the range at the next query.
TEST(TerenKresleni, RozsahVyskySlediSeznam) {
    tTriTrojuhelniky F;
    tTeren &t = *F.T.teren;
    const auto rozsah = [&] {
        double lo = 0, hi = 0;
        t.ZjistiMezePodleBodu(lo, hi);
        return std::make_pair(lo, hi);
    };
    EXPECT_EQ(rozsah(), std::make_pair(0.0, 2.0));
    tBodTerenu *vysoky = F.T.Bod(200, 200, 7.5);
    EXPECT_EQ(rozsah(), std::make_pair(0.0, 7.5));
    F.a->Z = -3;
    EXPECT_EQ(rozsah(), std::make_pair(-3.0, 7.5));
    t.Prvky.Remove(vysoky);
    std::unique_ptr<tObjektHT> odebrany(vysoky);
    EXPECT_EQ(rozsah(), std::make_pair(-3.0, 2.0));
}

// Whatever is worked out from the heights is kept until the list records a change: every
// assignment that changes a height records the point as changed in place; one that leaves it
// as it was records nothing.
TEST(TerenKresleni, ZmenaVyskyJeZaznamenana) {
    tTriTrojuhelniky F;
    const tZmenySeznamu &z = F.T.teren->Prvky.Zmeny();
    struct tPripad {
        const char *nazev;
        std::function<void()> proved;
        tBodTerenu *zmeneny;  // nullptr: nothing recorded
    };
    const tPripad pripady[] = {
        {"the same value", [&] { F.a->Z = F.a->Z.Hodnota(); }, nullptr},
        {"a new value", [&] { F.a->Z = 4.5; }, F.a},
        {"added to", [&] { F.a->Z += 1; }, F.a},
        {"taken from", [&] { F.a->Z -= 0.25; }, F.a},
        {"copied from another point", [&] { F.b->Z = F.a->Z; }, F.b},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const uint64_t pred = z.Ted();
        c.proved();
        std::vector<tZmenySeznamu::tZmena> zmeny;
        bool posunuto = true;
        ASSERT_TRUE(z.Od(pred, zmeny, posunuto));
        EXPECT_FALSE(posunuto);
        if (c.zmeneny) {
            ASSERT_EQ(zmeny.size(), 1u);
            EXPECT_EQ(zmeny[0], (tZmenySeznamu::tZmena{c.zmeneny, 0}));
        } else {
            EXPECT_TRUE(zmeny.empty());
            EXPECT_EQ(z.Ted(), pred);
        }
    }
    EXPECT_EQ(F.a->Z.Hodnota(), 5.25);
    EXPECT_EQ(F.b->Z.Hodnota(), 5.25);
    // A point in no list keeps its height and tells nobody.
    tBodTerenu volny(F.T.teren->Prvky.Projekt());
    volny.Z = 3;
    volny.Z += 0.5;
    EXPECT_EQ(volny.Z.Hodnota(), 3.5);
}

namespace {

// A terrain window of the test terrain, for the project's undo and the window's picture.
struct tOknoTerenuObrazu : IFormularOkna {
    tOkno okno;
    explicit tOknoTerenuObrazu(tTestTeren &t) {
        okno.Projekt = &t.projekt;
        okno.Prvky = &t.L();
        okno.Okno = this;
        okno.Info.fTypOkna = toTeren;
        okno.Info.fTer = t.teren.get();
        okno.Info.fZobrazitCasti.NastavProTeren();
    }
    tOkno &Okno() override { return okno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}
};

QImage ObrazOknaTerenu(tTestTeren &T, tOknoTerenuObrazu &f) {
    QImage obraz(240, 200, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    p.PripravProPainter(&obraz, QRect(0, 0, 240, 200), true, true);
    p.MatOkno = &f.okno;
    p.UniCanvas->VyhlazovaniNastavit(false);
    p.UniCanvas->BeginDraw();
    p.UniCanvas->Clear(0xFFFFFFFFu);
    bool prerusil = false;
    TerenKresleni::PrekresliTerenNove(T.projekt, &p, coPozadi, QRect(0, 0, 240, 200), T.teren.get(), false, prerusil,
                                      nullptr, true, true, 100, true, false);
    p.UniCanvas->EndDraw();
    return obraz;
}

} // namespace

// The terrain window draws its triangles from a cache worked out once. Every edit the program
// makes (a height typed in place, a point dragged, a point added, an undo) must show at the
// next repaint exactly as a picture drawn from nothing shows it; an unchanged terrain must not
// work the cache out again.
TEST(TerenKresleni, OknoTerenuZCacheJakoZNovu) {
    tTriTrojuhelniky F;
    tTeren &t = *F.T.teren;
    t.Zobrazit2D = tTerenZobrazit{};
    t.Zobrazit2D.ZobrazitPrvkyVykresu = false;
    t.Zobrazit2D.ZobrazitBody = false;
    t.Zobrazit2D.ZobrazitUsecky = false;
    t.Zobrazit2D.ZobrazitPrechody = true;
    t.Zobrazit2D.ZobrazitVrstevnice = true;
    t.KrokVrstevnic = 0.1;
    t.ZvyrazneniVrstevnicPo = 5;
    t.TloustkaVrstevnicZvyraznena = 9;
    tOknoTerenuObrazu f(F.T);
    const auto zNovu = [&] {
        t.KresleniCache.reset();
        return ObrazOknaTerenu(F.T, f);
    };
    const QImage prvni = ObrazOknaTerenu(F.T, f);
    ASSERT_TRUE(t.KresleniCache);
    const int sestaveni = t.KresleniCache->PocetSestaveni();
    ASSERT_EQ(t.KresleniCache->Trojuhelniky().size(), 3u);
    ASSERT_FALSE(t.KresleniCache->Useky().empty());
    EXPECT_TRUE(ObrazOknaTerenu(F.T, f) == prvni);
    EXPECT_EQ(t.KresleniCache->PocetSestaveni(), sestaveni);
    // The picture shows the terrain: the centroid of a triangle is not the background.
    EXPECT_NE(prvni.pixel(120 + 20, 100 - 13), qRgb(255, 255, 255));

    struct tUprava {
        const char *nazev;
        std::function<void()> proved;
    };
    tBodTerenu *novy = nullptr;
    const tUprava upravy[] = {
        {"height typed in place", [&] { F.s->Z = 1.9; F.s->Changed(chVlastnosti, 0, 0); }},
        // A height set with no cascade after it (whole-terrain commands, an import) is still
        // recorded by the assignment itself.
        {"height assigned alone", [&] { F.s->Z = 0.4; }},
        {"point dragged", [&] { F.a->X = 75; F.a->Changed(chPresun, 15, 0); }},
        {"point added with a triangle",
         [&] {
             novy = F.T.Bod(70, 70, 3.0);
             F.T.Usecka(F.a, novy);
             F.T.Usecka(novy, F.b);
         }},
    };
    QImage pred = prvni;
    for (const tUprava &u : upravy) {
        SCOPED_TRACE(u.nazev);
        u.proved();
        const QImage po = ObrazOknaTerenu(F.T, f);
        EXPECT_FALSE(po == pred);
        EXPECT_TRUE(po == zNovu());
        pred = po;
    }
    ASSERT_NE(novy, nullptr);
    ASSERT_EQ(F.T.PocetTroj(), 4);

    // An edit and its undo through the project: the undone picture is the one before.
    F.T.projekt.UndoZaznamy.Vymaz();
    F.T.projekt.Backup1(&f, F.c);
    F.c->Z = 2.7;
    F.c->Changed(chVlastnosti, 0, 0);
    F.T.projekt.EndOp();
    const QImage upraveny = ObrazOknaTerenu(F.T, f);
    EXPECT_FALSE(upraveny == pred);
    EXPECT_TRUE(upraveny == zNovu());
    ASSERT_EQ(F.T.projekt.UndoZaznamy.Count(), 1);
    F.T.projekt.Undo(&f);
    const QImage vraceny = ObrazOknaTerenu(F.T, f);
    EXPECT_TRUE(vraceny == pred);
    EXPECT_TRUE(vraceny == zNovu());
}

TEST(TerenKresleni, BodPopiskyVyskyAPoznamky) {
    tTestTeren T;
    tTeren &t = *T.teren;
    tBodTerenu *b = T.Bod(10, 20, 1.234);
    b->CisloBodu = 7;
    b->Poznamka = QStringLiteral("roh");
    t.Zobrazit2D.ZobrazitVyskuBodu = true;
    t.Zobrazit2D.ZobrazitPoznamkuBodu = true;
    t.VyskyVelikost = 10;
    t.PoznamkyVelikost = 10;
    t.PoznamkyVsechnaVelka = true;
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    b->Zobraz(&platno, 0, 0, 0);
    auto texty = c->Druhu(QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 2u);
    EXPECT_EQ(texty[0].Text, QStringLiteral("1.23"));
    EXPECT_EQ(texty[1].Text, QStringLiteral("7: ROH"));
    // In a plan window: the note alone.
    c->Vymaz();
    b->ZobrazVPudoryse(&platno);
    texty = c->Druhu(QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 2u);
    EXPECT_EQ(texty[1].Text, QStringLiteral("ROH"));
    // Too small to read in a terrain window (2 device units or less): no labels.
    c->Vymaz();
    t.VyskyVelikost = t.PoznamkyVelikost = 1.5;
    b->Zobraz(&platno, 0, 0, 0);
    EXPECT_TRUE(c->Druhu(QStringLiteral("Text")).empty());
    EXPECT_EQ(c->Druhu(QStringLiteral("Ellipse")).size(), 1u);
    // Outside the drawing limits nothing in a terrain window, everything in a plan window.
    c->Vymaz();
    b->X = 1000;
    b->Zobraz(&platno, 0, 0, 0);
    EXPECT_TRUE(c->Zaznamy().empty());
    b->ZobrazVPudoryse(&platno);
    EXPECT_EQ(c->Druhu(QStringLiteral("Ellipse")).size(), 1u);
}

TEST(TerenKresleni, BarvyPixeluVTezistich) {
    tTriTrojuhelniky F;
    tTeren &t = *F.T.teren;
    t.Zobrazit2D = tTerenZobrazit{};
    t.Zobrazit2D.ZobrazitPrvkyVykresu = false;
    t.Zobrazit2D.ZobrazitBody = false;
    t.Zobrazit2D.ZobrazitUsecky = false;
    QImage obraz(400, 300, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    tPlatno platno;
    platno.PripravProPainter(&obraz, QRect(0, 0, 400, 300), true, true);  // origin in the centre, y up
    platno.UniCanvas->BeginDraw();
    TerenKresleni::PripravKresleni(&platno, &t);
    for (auto *tr : F.T.Vsechny<tTrojuhelnikTerenu>()) tr->Zobraz(&platno, 0, 0, 0);
    platno.UniCanvas->EndDraw();
    std::array<TColor, 256> paleta{};
    t.PripravPaletuTerenu(t.BarvyListy, &paleta, nullptr, nullptr, t.TexturaTerenu);
    for (auto *tr : F.T.Vsechny<tTrojuhelnikTerenu>()) {
        std::array<tBod3, 3> r;
        ASSERT_TRUE(tr->DejRohy(r));
        const double x = (r[0].xx + r[1].xx + r[2].xx) / 3, y = (r[0].yy + r[1].yy + r[2].yy) / 3;
        const double z = (r[0].zz + r[1].zz + r[2].zz) / 3;
        const TColor cekana = paleta[size_t(std::lround(t.Vyska2Textura(z) * 254))];
        const QRgb px = obraz.pixel(int(x + 200), int(150 - y));
        SCOPED_TRACE(z);
        EXPECT_NEAR(qRed(px), Barva::Cervena(cekana), 6);
        EXPECT_NEAR(qGreen(px), Barva::Zelena(cekana), 6);
        EXPECT_NEAR(qBlue(px), Barva::Modra(cekana), 6);
    }
}

TEST(TerenKresleni, VzdalenostiZasahu) {
    tTestTeren T;
    tBodTerenu *a = T.Bod(0, 0), *b = T.Bod(10, 0), *c = T.Bod(3, 3);
    tUseckaTerenu *u = T.Usecka(a, b, false);
    const struct {
        double x, y, ocekavano;
        const char *proc;
    } pripady[] = {
        {5, 1, 1, "middle: squared distance"},
        {0.5, 0.1, 0.64, "near an end: (0.08 L) squared"},
        {1, 0.5, 0.25, "close to the edge, far from the ends"},
        {-3, 4, 25, "beyond an end: distance to it"},
        {10.2, 0, 0.64, "beyond the far end, within reach of the end: the end is preferred"},
        {9.5, 0.5, 0.64, "near the far end"},
        {9, 0.9, 0.81, "as near the edge, too far from the end"},
    };
    for (const auto &p : pripady) EXPECT_NEAR(u->HowFar(p.x, p.y), p.ocekavano, 1e-12) << p.proc;
    EXPECT_NEAR(a->HowFar(3, 4), 25, 1e-12);
    T.Usecka(a, c);
    T.Usecka(c, b);
    ASSERT_EQ(T.PocetTroj(), 1);
    EXPECT_EQ(T.Vsechny<tTrojuhelnikTerenu>()[0]->HowFar(3, 1), 1e20);
    EXPECT_EQ(T.teren->HowFar(3, 1), 1e20);
    // An edge of zero length: the plain distance to its point.
    tBodTerenu *d = T.Bod(3, 3);
    tUseckaTerenu *nula = T.Usecka(c, d, false);
    EXPECT_NEAR(nula->HowFar(6, 7), 25, 1e-12);
}

// The plan picture's terrain parts come through the registered hook: edges, contours and points
// of the active terrain, each only when the drawing settings ask for it.
TEST(TerenKresleni, CastiObrazuPudorysu) {
    tTriTrojuhelniky F;
    tTeren &t = *F.T.teren;
    t.KrokVrstevnic = 0.5;
    tProjekt &p = F.T.projekt;
    p.Teren.Add(&t, false);
    struct tOdeber {
        tProjekt &p;
        tTeren &t;
        ~tOdeber() { p.Teren.Remove(&t); }
    } odeber{p, t};
    p.Vykres.AktTerenIndex = 0;
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    bool prerusil = false;
    const auto cast = [&](tCastiObrazu co) {
        c->Vymaz();
        CastiObrazu::VykresliCast(p, &platno, co, zoPudorys, QRect(0, 0, 400, 300), false, prerusil, nullptr, true,
                                  true, 100, true);
    };
    p.Vykres.PrubehTerenuTroj = p.Vykres.PrubehTerenuVrst = p.Vykres.PrubehTerenuBody = false;
    for (tCastiObrazu co : {coTerenTrojuhelniky, coTerenVrstevnice, coTerenBody}) {
        cast(co);
        EXPECT_TRUE(c->Zaznamy().empty()) << int(co);
    }
    p.Vykres.PrubehTerenuTroj = p.Vykres.PrubehTerenuVrst = p.Vykres.PrubehTerenuBody = true;
    cast(coTerenTrojuhelniky);
    EXPECT_EQ(c->Druhu(QStringLiteral("Line")).size(), 6u);
    cast(coTerenBody);
    EXPECT_EQ(c->Druhu(QStringLiteral("Ellipse")).size(), 4u);
    cast(coTerenVrstevnice);
    std::vector<tBod3> ocekavane;
    for (auto *tr : F.T.Vsechny<tTrojuhelnikTerenu>()) tr->PripravVrstevnice(t, ocekavane);
    EXPECT_EQ(c->Druhu(QStringLiteral("Line")).size(), ocekavane.size() / 2);
    EXPECT_GT(ocekavane.size(), 0u);
    EXPECT_EQ(platno.AktTeren, nullptr);  // restored after the contours
    // An index outside the terrain list draws nothing.
    p.Vykres.AktTerenIndex = 3;
    cast(coTerenBody);
    EXPECT_TRUE(c->Zaznamy().empty());
}

// --- the band editor's edits --------------------------------------------------------------------

namespace {
std::vector<int> Indexy(const tBarvyListy &p) {
    std::vector<int> v;
    for (int i = 0; i < PasyBarev::Pocet(p); ++i) v.push_back(p[size_t(i)].Index);
    return v;
}
} // namespace

TEST(PasyBarev, PosunPridaniSmazaniRozmisteni) {
    tBarvyListy p = VychoziBarvyListy();
    ASSERT_EQ(Indexy(p), (std::vector<int>{0, 152, 254}));
    // Dragging an inner band onto a neighbour stops 5 index units away from it.
    const struct {
        int kam, ocekavano;
    } posuny[] = {{300, 249}, {250, 249}, {-20, 5}, {2, 5}, {100, 100}};
    for (const auto &s : posuny) {
        ASSERT_TRUE(PasyBarev::Posun(p, 1, s.kam));
        EXPECT_EQ(p[1].Index, s.ocekavano) << s.kam;
    }
    // The first and the last band do not move.
    EXPECT_FALSE(PasyBarev::Posun(p, 0, 50));
    EXPECT_FALSE(PasyBarev::Posun(p, 2, 50));
    EXPECT_EQ(Indexy(p), (std::vector<int>{0, 100, 254}));

    // A new band between its neighbours, in the scale's colour there.
    const TColor tam = PasyBarev::BarvaNaIndexu(p, 180);
    EXPECT_EQ(PasyBarev::Pridej(p, 180), 2);
    EXPECT_EQ(Indexy(p), (std::vector<int>{0, 100, 180, 254}));
    EXPECT_EQ(Barva::RGB(p[2].R, p[2].G, p[2].B), tam);
    // Clamped 5 away from a neighbour.
    EXPECT_EQ(PasyBarev::Pridej(p, 102), 2);
    EXPECT_EQ(p[2].Index, 105);
    // A click between two handles only 10 units apart adds no band.
    tBarvyListy q = VychoziBarvyListy();
    ASSERT_TRUE(PasyBarev::Posun(q, 1, 10));
    EXPECT_EQ(PasyBarev::Pridej(q, 5), -1);
    EXPECT_EQ(PasyBarev::Pridej(q, 11), 2);  // 11 apart is enough on the other side

    // Deleting moves the later bands up; the first and the last stay.
    EXPECT_FALSE(PasyBarev::Smaz(p, 0));
    EXPECT_TRUE(PasyBarev::Smaz(p, 2));
    EXPECT_EQ(Indexy(p), (std::vector<int>{0, 100, 180, 254}));

    // Eight bands at most; an entry left over from earlier does not lengthen the list.
    tBarvyListy r = VychoziBarvyListy();
    r[4].Index = 77;  // stale, after the terminating entry 3
    int pridano = 0;
    for (int k = 20; k < 254; k += 30)
        if (PasyBarev::Pridej(r, k) >= 0) ++pridano;
    EXPECT_EQ(PasyBarev::Pocet(r), 8);
    EXPECT_EQ(pridano, 5);
    EXPECT_EQ(PasyBarev::Pridej(r, 240), -1);
    std::vector<int> ix = Indexy(r);
    EXPECT_TRUE(std::is_sorted(ix.begin(), ix.end()));

    // Spread evenly: inner band i at round(i * 254 / (n - 1)).
    PasyBarev::RozmistiRovnomerne(p);
    EXPECT_EQ(Indexy(p), (std::vector<int>{0, 85, 169, 254}));
    tBarvyListy s = VychoziBarvyListy();
    PasyBarev::RozmistiRovnomerne(s);
    EXPECT_EQ(Indexy(s), (std::vector<int>{0, 127, 254}));
}

// The corner normals of the 3D faces: faceted across sharp edges, the angle-weighted mean of
// the triangles around a corner across smooth ones, the same for every triangle there.
TEST(TerenKresleni, NormalyRohuPresHladkeHrany) {
    tTestTeren T;
    tBodTerenu *A = T.Bod(0, 0, 0), *B = T.Bod(10, 0, 1), *C = T.Bod(10, 10, 2), *D = T.Bod(0, 10, 0.5),
               *E = T.Bod(5, 5, 3);
    std::vector<tUseckaTerenu *> vnitrni;
    for (auto [p, q] : {std::pair{A, B}, {B, C}, {C, D}, {D, A}}) T.Usecka(p, q);
    for (tBodTerenu *p : {A, B, C, D}) vnitrni.push_back(T.Usecka(p, E));
    ASSERT_EQ(T.PocetTroj(), 4);
    const auto normaly = [&](tTrojuhelnikTerenu *t) {
        std::array<std::array<float, 3>, 3> n;
        t->NormalyRohu(n);
        return n;
    };
    const auto roh = [](tTrojuhelnikTerenu *t, const tBodTerenu *b) {
        for (int k = 0; k < 3; ++k)
            if (t->Body[size_t(k)] == b->IdPrvku()) return size_t(k);
        return size_t(3);
    };
    tTrojuhelnikTerenu *ABE = T.Troj(A, B, E), *BCE = T.Troj(B, C, E), *CDE = T.Troj(C, D, E), *DAE = T.Troj(D, A, E);
    ASSERT_TRUE(ABE && BCE && CDE && DAE);
    const std::vector<tTrojuhelnikTerenu *> kolem = {ABE, BCE, CDE, DAE};

    // All edges sharp: every corner carries its own triangle's normal.
    T.teren->SpocitejSousedy(true);
    for (tTrojuhelnikTerenu *t : kolem)
        for (const auto &n : normaly(t)) EXPECT_EQ(n, t->GetNormala());

    // One smooth edge A-E: at A and E the two triangles beside it share the weighted mean, the
    // third corners keep their own normals.
    vnitrni[0]->Vyhladit = true;
    T.teren->SpocitejSousedy(true);
    const auto vazeny = [&](const std::vector<tTrojuhelnikTerenu *> &tr, const tBodTerenu *b) {
        double s[3] = {0, 0, 0};
        for (tTrojuhelnikTerenu *t : tr) {
            const double w = t->DejRovinnyUhelUBodu(b->IdPrvku());
            for (int k = 0; k < 3; ++k) s[k] += w * t->GetNormala()[size_t(k)];
        }
        const double d = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
        return std::array<double, 3>{s[0] / d, s[1] / d, s[2] / d};
    };
    const auto ocekavej = [](const std::array<float, 3> &n, const std::array<double, 3> &o) {
        for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(n[k], o[k], 1e-6);
    };
    for (const tBodTerenu *b : {A, E}) {
        SCOPED_TRACE(b == A ? "A" : "E");
        const auto o = vazeny({ABE, DAE}, b);
        ocekavej(normaly(ABE)[roh(ABE, b)], o);
        ocekavej(normaly(DAE)[roh(DAE, b)], o);
        ocekavej(normaly(BCE)[roh(BCE, E)], vazeny({BCE}, E));
    }
    EXPECT_EQ(normaly(ABE)[roh(ABE, B)], ABE->GetNormala());
    EXPECT_EQ(normaly(DAE)[roh(DAE, D)], DAE->GetNormala());

    // All four inner edges smooth: the walk comes full circle about E, and every triangle
    // gets the same normal there (no facet shows at the top).
    for (tUseckaTerenu *u : vnitrni) u->Vyhladit = true;
    T.teren->SpocitejSousedy(true);
    const auto o = vazeny(kolem, E);
    for (tTrojuhelnikTerenu *t : kolem) ocekavej(normaly(t)[roh(t, E)], o);
    EXPECT_GT(o[1], 0);  // the faces look up
}
