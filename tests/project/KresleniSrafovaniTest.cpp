// Area hatching, vertex handles and segment-length labels, drawn through the recording canvas.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "TestovaciPrvky.h"
#include "canvas/PlatnoDat.h"
#include "canvas/patterns/DataSrafovani.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "common/ZaznamovyCanvas.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

// A context of ten device units per plan unit with y pointing down on the device.
struct tKontext {
    // The device scale is k across and -k down, so with the default of ten the plan point (3, 4)
    // lands on the device at (30, -40). Helpers that convert back have to be given the same k.
    explicit tKontext(double k = 10) {
        kde.fKX = k;
        kde.fKY = -k;
        canvas = new tZaznamovyCanvas(&kde);
        // Ownership passes to kde here. The canvas is created first so that a plain pointer to it
        // can be kept for reading the recording afterwards.
        kde.NastavUniCanvas(std::unique_ptr<tUniCanvas>(canvas));
    }
    tPlatno kde;
    // Not owned: it points to the canvas held by kde, so it must not be deleted or used after kde
    // is gone.
    tZaznamovyCanvas *canvas;
};

// Splits the text at line ends and loads the pieces as pattern definitions: a header line with an
// asterisk and the name, then the line families below it, as in kVzory.
tSrafovaniSeznam Vzory(const char *text) {
    tSrafovaniSeznam s;
    s.NactiDefinice(QString::fromUtf8(text).split(QLatin1Char('\n')), QStringLiteral("Test"), true, 1);
    return s;
}

// A horizontal family every 2 units, and a fallback pattern of vertical lines every 5.
const char *const kVzory = "*VODOROVNE,test\n0, 0,0, 0,2\n*HTW1,fallback\n90, 0,0, 0,5\n";

// Clockwise with y pointing up: up the left edge, along the top and down the right. The first
// corner is not repeated, so closing the outline is left to the callee.
const tBod kCtverec[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

struct tUsecka {
    double x1, y1, x2, y2;
};

// The lines drawn, in plan coordinates of a context made by tKontext, each from left to right
// (bottom to top when vertical), sorted.
std::vector<tUsecka> Cary(const tZaznamovyCanvas &c, double k = 10) {
    std::vector<tUsecka> v;
    for (const auto &z : c.Druhu(QStringLiteral("Line"))) {
        // Undoes the scale and the flipped y of tKontext, which gives plan coordinates back only
        // when k is the factor the context was built with.
        tUsecka u{z.Body[0].x() / k, -z.Body[0].y() / k, z.Body[1].x() / k, -z.Body[1].y() / k};
        // The tolerance decides whether a line counts as vertical. Without it, rounding noise in x
        // would choose the direction of a vertical line instead of its y.
        if (u.x1 > u.x2 + 1e-9 || (std::abs(u.x1 - u.x2) < 1e-9 && u.y1 > u.y2)) {
            std::swap(u.x1, u.x2);
            std::swap(u.y1, u.y2);
        }
        v.push_back(u);
    }
    std::sort(v.begin(), v.end(), [](const tUsecka &a, const tUsecka &b) {
        return std::tie(a.y1, a.x1) < std::tie(b.y1, b.x1);
    });
    return v;
}

} // namespace

TEST(KresleniSrafovani, DashesOfOneSpan) {
    struct {
        const char *popis;
        // A positive entry is a dash, a negative one a gap and zero a dot. The entries are
        // multiplied by meritko: {1, -0.5} at scale 2 gives a dash of 2 and a gap of 1, so dashes
        // begin at 0, 3, 6 and 9.
        tSrafovaniCarky carky;
        // pocatek is the coordinate from which the dash list repeats in both directions. With {2,
        // -1} from 0 and a span of 1 to 4, the dash 0 to 2 is cut to 1 to 2, and the one from 3 to
        // 5 is cut to 3 to 4.
        double meritko, pocatek, x1, x2;
        std::vector<std::pair<double, double>> carkyOcekavane;
        // Dots at the very ends of a span count: {0, -0.5, 1, -0.5} has a period of 2, and a span
        // of 0 to 4 gets dots at 0, 2 and 4.
        std::vector<double> tecky;
    } pripady[] = {
        {"dash list scaled, the last dash clipped", {1.0, -0.5}, 2, 0, 0, 10, {{0, 2}, {3, 5}, {6, 8}, {9, 10}}, {}},
        {"no dash list: one line", {}, 1, 0, 1.5, 4, {{1.5, 4}}, {}},
        {"origin within the span: the dash before it is clipped", {1, -1}, 1, 0.5, 0, 3, {{0.5, 1.5}, {2.5, 3}}, {}},
        {"a dash reaching into the span from before it", {2, -1}, 1, 0, 1, 4, {{1, 2}, {3, 4}}, {}},
        {"dots inside the span only", {0, -1}, 1, 0, 0.5, 3.5, {}, {1, 2, 3}},
        {"dot and dash together", {0, -0.5, 1, -0.5}, 1, 0, 0, 4, {{0.5, 1.5}, {2.5, 3.5}}, {0, 2, 4}},
        {"a period far below the span: one line", {1e-9, -1e-9}, 1, 0, 0, 10, {{0, 10}}, {}},
    };
    // The last case would need five billion dashes, since a period of 2e-9 goes into 10 that many
    // times, so a single line is expected instead.
    for (const auto &p : pripady) {
        tKontext k(1);
        // Overrides the flipped y of tKontext, so the span drawn at y = 7 is recorded at 7 and not
        // at -7.
        k.kde.fKY = 1;
        tDataSrafovaniObj data(&k.kde);
        data.NastavCarky(p.carky, p.meritko);
        data.NastavPocatekCarek(p.pocatek);
        PridejCarkyUsekuSrafy(data, p.x1, p.x2, 7);
        data.VykresliBuffery();
        const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
        ASSERT_EQ(cary.size(), p.carkyOcekavane.size()) << p.popis;
        for (size_t i = 0; i < cary.size(); ++i) {
            EXPECT_NEAR(cary[i].Body[0].x(), p.carkyOcekavane[i].first, 1e-9) << p.popis << " dash " << i;
            EXPECT_NEAR(cary[i].Body[1].x(), p.carkyOcekavane[i].second, 1e-9) << p.popis << " dash " << i;
            EXPECT_EQ(cary[i].Body[0].y(), 7) << p.popis;
        }
        const auto body = k.canvas->Druhu(QStringLiteral("Point"));
        ASSERT_EQ(body.size(), p.tecky.size()) << p.popis;
        for (size_t i = 0; i < body.size(); ++i) EXPECT_NEAR(body[i].Body[0].x(), p.tecky[i], 1e-9) << p.popis;
    }
}

TEST(KresleniSrafovani, PatternLinesOfASquareAndTheFallbackPattern) {
    const tSrafovaniSeznam vzory = Vzory(kVzory);
    // Draws into a new context per call, so recordings do not mix, and returns the sorted plan
    // lines together with the raw recorded rows.
    auto nakresli = [&](const char *nazev, double uhel, const tSrafovaniSeznam &seznam) {
        tKontext k;
        tSrafovaniVPudoryseObj s;
        s.Typ = tSrafovaniVPudoryseObj::tsVzor;
        s.NazevSrafy = QString::fromUtf8(nazev);
        s.UhelSrafDeg = uhel;
        s.VysrafujZadanouOblast(&k.kde, 4, kCtverec, nullptr, 0, seznam);
        return std::make_pair(Cary(*k.canvas), k.canvas->Radky());
    };

    // Horizontal lines every 2 units across the square: the top edge is on a line, the
    // bottom one is not.
    const auto [vodorovne, r1] = nakresli("vodorovne", 0, vzory);
    // Lines at 2, 4, 6, 8 and 10. The name was passed in lower case, and the fallback would give
    // two lines, so five also show that names match regardless of case.
    ASSERT_EQ(vodorovne.size(), 5u);
    for (size_t i = 0; i < vodorovne.size(); ++i) {
        EXPECT_NEAR(vodorovne[i].y1, 2.0 * (i + 1), 1e-9);
        EXPECT_NEAR(vodorovne[i].y2, 2.0 * (i + 1), 1e-9);
        EXPECT_NEAR(vodorovne[i].x1, 0, 1e-9);
        EXPECT_NEAR(vodorovne[i].x2, 10, 1e-9);
    }

    // The whole pattern turned by 90 degrees: vertical lines across the full height.
    const auto [svisle, r2] = nakresli("VODOROVNE", 90, vzory);
    ASSERT_EQ(svisle.size(), 5u);
    std::vector<double> xs;
    for (const auto &u : svisle) {
        EXPECT_NEAR(u.x1, u.x2, 1e-9);
        EXPECT_NEAR(u.y1, 0, 1e-9);
        EXPECT_NEAR(u.y2, 10, 1e-9);
        xs.push_back(std::round(u.x1 * 1e6) / 1e6);
    }
    // Cary sorts by y first, and these lines start near y = 0, where rounding noise may shuffle
    // them. The edge that carries a line turns with the pattern: now the left one does and the
    // right one does not.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{0, 2, 4, 6, 8}));

    // An unknown name draws the fallback pattern, exactly as when it is named.
    const auto [htw1, r3] = nakresli("HTW1", 0, vzory);
    const auto [neznamy, r4] = nakresli("XYZ", 0, vzory);
    EXPECT_EQ(htw1.size(), 2u);
    EXPECT_EQ(r4, r3);
    // Without the fallback pattern nothing is drawn.
    const auto [bezNahrady, r5] = nakresli("XYZ", 0, Vzory("*VODOROVNE,test\n0, 0,0, 0,2\n"));
    EXPECT_TRUE(r5.isEmpty());
}

TEST(KresleniSrafovani, OpacityPenAndBrushAreRestored) {
    tKontext k;
    tUniCanvas &c = *k.canvas;
    // These values differ from what the hatching sets for itself, so a setting left behind shows
    // up. An opacity below 1 also tells multiplying from replacing.
    c.SetOpacity(0.8f);
    c.XXPen.SetColor(0x112233);
    c.XXPen.SetWidth(3);
    c.XXPen.SetStyle(psDash);
    c.Brush.SetColor(0x445566);
    c.Brush.SetStyle(bsClear);
    auto stavJeStejny = [&](const char *popis) {
        EXPECT_FLOAT_EQ(c.Opacity(), 0.8f) << popis;
        EXPECT_EQ(c.XXPen.Color(), TColor(0x112233)) << popis;
        EXPECT_EQ(c.XXPen.Width(), 3.0f) << popis;
        EXPECT_EQ(c.XXPen.Style(), psDash) << popis;
        EXPECT_EQ(c.Brush.Color(), TColor(0x445566)) << popis;
        EXPECT_EQ(c.Brush.Style(), bsClear) << popis;
    };

    // A solid fill in its own colour at half opacity.
    tSrafovaniVPudoryseObj plne;
    plne.NastavPlnouBarvuRGB(0x10, 0x20, 0x30, 0.5f);
    plne.VysrafujZadanouOblast(&k.kde, 4, kCtverec, nullptr, 0, Vzory(kVzory));
    auto polygony = k.canvas->Druhu(QStringLiteral("Polygon"));
    ASSERT_EQ(polygony.size(), 1u);
    // The object's opacity multiplies the canvas's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(polygony[0].Kryti, 0.4f);
    EXPECT_EQ(polygony[0].Stetec, Barva::BgraNaColor(plne.BarvaBgra));
    EXPECT_EQ(polygony[0].StylStetce, bsSolid);
    EXPECT_EQ(polygony[0].StylPera, psClear);
    EXPECT_EQ(polygony[0].Body.size(), 4u);
    stavJeStejny("solid fill");

    // A pattern over an underlay that takes the colour given by the caller.
    k.canvas->Vymaz();
    tSrafovaniVPudoryseObj vzor;
    vzor.Typ = tSrafovaniVPudoryseObj::tsVzor;
    vzor.NazevSrafy = QStringLiteral("VODOROVNE");
    vzor.Kryti = 0.5f;
    vzor.PodlozeniPouzit = true;
    vzor.PodlozeniKryti = 0.25f;
    vzor.VysrafujZadanouOblast(&k.kde, 4, kCtverec, nullptr, 0x00FF00, Vzory(kVzory));
    const auto &z = k.canvas->Zaznamy();
    // One underlay polygon and then five lines. The order matters, as an underlay painted later
    // would cover the pattern.
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0].Druh, QStringLiteral("Polygon"));
    EXPECT_EQ(z[0].Stetec, TColor(0x00FF00));
    // 0.8 * 0.25 = 0.2: the underlay has its own opacity and does not also take the pattern's 0.5.
    EXPECT_FLOAT_EQ(z[0].Kryti, 0.2f);
    for (size_t i = 1; i < z.size(); ++i) {
        EXPECT_EQ(z[i].Druh, QStringLiteral("Line"));
        EXPECT_FLOAT_EQ(z[i].Kryti, 0.4f);
        EXPECT_EQ(z[i].StylPera, psSolid);
    }
    stavJeStejny("pattern over underlay");

    // A zero underlay opacity paints no underlay; no fill type paints nothing.
    k.canvas->Vymaz();
    vzor.PodlozeniKryti = 0;
    vzor.VysrafujZadanouOblast(&k.kde, 4, kCtverec, nullptr, 0x00FF00, Vzory(kVzory));
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 5u);
    k.canvas->Vymaz();
    vzor.Typ = tSrafovaniVPudoryseObj::tsZadne;
    vzor.VysrafujZadanouOblast(&k.kde, 4, kCtverec, nullptr, 0x00FF00, Vzory(kVzory));
    EXPECT_TRUE(k.canvas->Zaznamy().empty());
}

namespace {
// projekt has to be declared before prvky, which receives its address on construction. The tests
// free the elements themselves with FreeObjectsAndClear.
struct tKresleniSProjektem : ::testing::Test {
    tProjekt projekt;
    tPrvky prvky{&projekt};
};
} // namespace

TEST_F(tKresleniSProjektem, ElementOutlineIsHatchedWhereTheElementLies) {
    tKontext k;
    auto *l = new tTestLomenice(&projekt);
    prvky.Add(l);
    l->X = 100;
    l->Y = 50;
    // Corners relative to the element's X and Y, so the hatch is expected at 100 to 110 by 50 to
    // 60.
    const tVrchol v[] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    l->VytvorCaru(4, v, 0xF00B);
    tSrafovaniVPudoryseObj s;
    s.Typ = tSrafovaniVPudoryseObj::tsPlne;
    l->VykresliSrafy(&k.kde, 0, 0, &s);
    const auto polygony = k.canvas->Druhu(QStringLiteral("Polygon"));
    ASSERT_EQ(polygony.size(), 1u);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const QPointF &b : polygony[0].Body) {
        minX = std::min(minX, b.x() / 10);
        maxX = std::max(maxX, b.x() / 10);
        minY = std::min(minY, -b.y() / 10);
        maxY = std::max(maxY, -b.y() / 10);
    }
    EXPECT_NEAR(minX, 100, 1e-9);
    EXPECT_NEAR(maxX, 110, 1e-9);
    EXPECT_NEAR(minY, 50, 1e-9);
    EXPECT_NEAR(maxY, 60, 1e-9);

    // An own colour goes through the element's line style; the element's pen comes back.
    k.canvas->Vymaz();
    l->CaraBgra = {0xFF00FF00u, 0, 1.0f, 1};
    l->UniBarvaBgra(&k.kde, -1, nullptr, 0);
    const TColor peroPrvku = k.canvas->XXPen.Color();
    ASSERT_EQ(peroPrvku, TColor(0x00FF00));
    tSrafovaniVPudoryseObj vlastni;
    vlastni.Typ = tSrafovaniVPudoryseObj::tsVzor;
    vlastni.NazevSrafy = QStringLiteral("VODOROVNE");
    vlastni.VlastniBarva = true;
    // Red, with the alpha byte on top. BgraNaColor swaps the red and blue bytes, hence 0x0000FF
    // below. The records keep the pen in this form but the brush as a TColor.
    vlastni.BarvaBgra = 0xFFFF0000u;
    vlastni.VysrafujZadanouOblast(&k.kde, 4, kCtverec, l, 0, Vzory(kVzory));
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 5u);
    for (const auto &c : cary) EXPECT_EQ(Barva::BgraNaColor(c.Pero), TColor(0x0000FF));
    EXPECT_EQ(k.canvas->XXPen.Color(), peroPrvku);
    // Without its own colour the pattern takes the pen the element's drawing set.
    k.canvas->Vymaz();
    vlastni.VlastniBarva = false;
    vlastni.VysrafujZadanouOblast(&k.kde, 4, kCtverec, l, 0, Vzory(kVzory));
    for (const auto &c : k.canvas->Druhu(QStringLiteral("Line"))) EXPECT_EQ(Barva::BgraNaColor(c.Pero), peroPrvku);

    k.canvas->Vymaz();
    s.Typ = tSrafovaniVPudoryseObj::tsZadne;
    l->VykresliSrafy(&k.kde, 0, 0, &s);
    // A null hatch is accepted and draws nothing, the same as the type for no fill.
    l->VykresliSrafy(&k.kde, 0, 0, nullptr);
    EXPECT_TRUE(k.canvas->Zaznamy().empty());
    prvky.FreeObjectsAndClear();
}

TEST_F(tKresleniSProjektem, VertexHandlesAndSegmentLengths) {
    tKontext k(100);
    k.kde.ZakladniVelikostSymbolu = 0.1;
    k.kde.Body = 0x0000AA;
    k.kde.VybranyBod = 0x00AA00;
    k.kde.Pozadi = 0xFFFFFF;
    auto *l = new tTestLomenice(&projekt);
    prvky.Add(l);
    // A right triangle with sides 3 and 4, so the closing side of a closed line measures 5.
    const tVrchol v[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};

    struct {
        const char *popis;
        // 0xF009 adds the closing bit 0x8 to 0xF001, and 0xF801 adds 0x800, which turns the
        // lengths off for that line alone.
        int32_t tCary;
        int32_t aktivni;  // active vertex, -1 for none
        bool delky;
        QStringList texty;
    } pripady[] = {
        {"middle vertex of an open line", 0xF001, 1, true, {" 3.000 ", " 4.000 "}},
        {"first vertex of an open line: one neighbour", 0xF001, 0, true, {" 3.000 "}},
        {"first vertex of a closed line: the last one too", 0xF009, 0, true, {" 5.000 ", " 3.000 "}},
        {"lengths switched off in the project", 0xF001, 1, false, {}},
        {"lengths switched off for the line", 0xF801, 1, true, {}},
        {"no active vertex", 0xF001, -1, true, {}},
    };
    for (const auto &p : pripady) {
        l->OdstranCary();
        l->VytvorCaru(3, v, p.tCary);
        projekt.Vykres.DelkyPriNavrhu = p.delky;
        projekt.BodPrvek = p.aktivni >= 0 ? l : nullptr;
        projekt.BodCara = 0;
        projekt.BodBod = p.aktivni;
        k.canvas->Vymaz();
        // Switched on beforehand because drawing the handles must leave antialiasing as it found
        // it.
        k.canvas->VyhlazovaniZapnout();
        l->Zobraz(&k.kde, 0, 0, 0);
        EXPECT_TRUE(k.canvas->AntiAliasing()) << p.popis;

        // A circle per vertex and a second, smaller one at the first.
        const auto kruhy = k.canvas->Druhu(QStringLiteral("Ellipse"));
        ASSERT_EQ(kruhy.size(), 4u) << p.popis;
        for (const auto &kruh : kruhy) {
            EXPECT_EQ(kruh.StylStetce, bsClear) << p.popis;
            // The record holds two opposite corners of the circle's box, so their mean is the
            // centre. The y term is added since the device y is minus 100 times the plan y.
            const bool jeAktivni =
                p.aktivni >= 0 && std::abs((kruh.Body[0].x() + kruh.Body[1].x()) / 2 - v[p.aktivni].xx * 100) < 1e-6 &&
                std::abs((kruh.Body[0].y() + kruh.Body[1].y()) / 2 + v[p.aktivni].yy * 100) < 1e-6;
            EXPECT_EQ(Barva::BgraNaColor(kruh.Pero), jeAktivni ? k.kde.VybranyBod : k.kde.Body) << p.popis;
        }
        // 0.1 units at 100 pixels each is a radius of 10, so 20 across; the inner circle is 0.6 of
        // that.
        EXPECT_NEAR(kruhy[0].Body[1].x() - kruhy[0].Body[0].x(), 20, 1e-9) << p.popis;
        EXPECT_NEAR(kruhy[1].Body[1].x() - kruhy[1].Body[0].x(), 12, 1e-9) << p.popis;

        // Every length: four halo copies in the background colour, then the text itself.
        const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
        ASSERT_EQ(texty.size(), size_t(p.texty.size()) * 5) << p.popis;
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), size_t(p.texty.size()) * 2) << p.popis;
        for (qsizetype i = 0; i < p.texty.size(); ++i) {
            for (int j = 0; j < 5; ++j) {
                const auto &t = texty[size_t(i * 5 + j)];
                EXPECT_EQ(t.Text, p.texty[i]) << p.popis;
                EXPECT_NE(t.Radek.indexOf(QStringLiteral("pismo Arial ")), -1) << t.Radek.toStdString();
                EXPECT_NEAR(t.Hodnota, 16, 1e-9) << p.popis;
                EXPECT_EQ(t.Stetec, j < 4 ? k.kde.Pozadi : k.kde.VybranyBod) << p.popis;
            }
        }
    }
    // Cleared before the elements are freed, otherwise the project would keep pointing to a
    // deleted element.
    projekt.BodPrvek = nullptr;
    prvky.FreeObjectsAndClear();
}
