// Crown shapes: "TVARY.DAT", the chunked ".VDF" reader, the bands and the tessellation.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstring>

#include "KresbyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/ProfilKoruny.h"
#include "plantdb/VdfTvary.h"

using namespace KresbyPomocne;

namespace {

// A picture 100 x 200: crown rows 20 to 139, trunk axis at column 50; two polygons, a
// foliage square (code 1, fix 3) over the crown and a trunk strip (code 2, fix 5) below it.
tVdf PlatnyTvar(bool konec = true) {
    // The header announces two polygons and eight points in all, and the two shapes use exactly
    // that. Both touch row 140, where the crown ends and the trunk begins, so the band chosen on
    // the border can be tested. With konec false the closing chunk is left out.
    tVdf v;
    v.Hlavicka(100, 200, 50, 2, 8);
    v.Kody({{3, 0}, {5, 0}});
    v.Pasy({10, 20, 30, 40, 50, 60, 50, 40, 30, 20, 10, 5});
    v.Koruna(20, 140);
    v.Data(tVdf::Polygon(1, {{20, 20}, {80, 20}, {80, 140}, {20, 140}}));
    v.Data(tVdf::Polygon(2, {{45, 140}, {55, 140}, {55, 200}, {45, 200}}));
    if (konec) v.Konec();
    return v;
}

// Turns the loader's exception into its message; a default QString means nothing was thrown. Other
// exception types pass through and fail the test.
QString Nacti(tVDFtvar &t, const QByteArray &b) {
    try {
        t.NactiZDat(b, QStringLiteral("TEST.VDF"));
    } catch (const ExHortana &e) {
        return e.Zprava();
    }
    return {};
}

struct tVrchol {
    int pas;
    float x, y;
};
// The converted primitives as (colour code, vertices).
std::vector<std::pair<int, std::vector<tVrchol>>> Primitiva(const tVDFtvar &t) {
    // Each primitive has a 4-byte head, with the vertex count in bytes 1 and 2 and the colour code
    // in byte 3, then 9 bytes per vertex: the band, then x and y as floats. A triangle takes 4 + 3
    // x 9 = 31 bytes. The fields are not aligned, hence memcpy.
    std::vector<std::pair<int, std::vector<tVrchol>>> v;
    const QByteArray &d = t.glData;
    qsizetype pos = 0;
    for (int i = 0; i < t.glPocetPolygonu; ++i) {
        uint16_t n;
        std::memcpy(&n, d.constData() + pos + 1, 2);
        const int kod = uint8_t(d[pos + 3]);
        pos += 4;
        std::vector<tVrchol> vr;
        for (int k = 0; k < n; ++k) {
            tVrchol x{uint8_t(d[pos]), 0, 0};
            std::memcpy(&x.x, d.constData() + pos + 1, 4);
            std::memcpy(&x.y, d.constData() + pos + 5, 4);
            vr.push_back(x);
            pos += 9;
        }
        v.push_back({kod, vr});
    }
    EXPECT_EQ(pos, d.size());
    return v;
}

} // namespace

TEST(VdfTvar, PlatnySouborATeselace) {
    tVDFtvar t;
    ASSERT_EQ(Nacti(t, PlatnyTvar().b), QString());
    EXPECT_EQ(t.Hlavicka.sy, 200);
    EXPECT_EQ(t.PocetKodu, 2);
    EXPECT_EQ(t.koruna.y2, 140);
    // Bands: section j, step k: Pasy[j] + (Pasy[j+1] - Pasy[j]) x k / 12.
    EXPECT_EQ(t.TrPasy[0], 10);
    EXPECT_EQ(t.TrPasy[6], 15);
    // A falling section: band 78 is halfway from 50 to 40, so 45. Band 120 is the start of section
    // 10, and 121 takes the last width directly.
    EXPECT_EQ(t.TrPasy[12 * 6 + 6], 50 + (40 - 50) * 6 / 12);
    EXPECT_EQ(t.TrPasy[120], 10);
    EXPECT_EQ(t.TrPasy[121], 5);
    const auto p = Primitiva(t);
    ASSERT_GE(p.size(), 2u);
    int trojuhelniku = 0;
    bool videlPas120 = false, videlPas121 = false;
    for (const auto &[kod, vr] : p) {
        for (const tVrchol &v : vr) {
            // Every vertex is normalised: y' = 1 - y / sy, x' = (x - 50) / TrPasy[band].
            EXPECT_GE(v.y, 0.0f - 1e-6f);
            EXPECT_LE(v.y, 0.9f + 1e-6f);
            // Turns the height back into a picture row. Rows 20 to 200 map to y' from 0.9 down to
            // 0, the range checked above.
            const float y = (1 - v.y) * 200;
            if (std::abs(y - 140) < 0.01f) {
                // A vertex exactly on row y2: band 120 for foliage, 121 for the trunk.
                EXPECT_EQ(v.pas, kod == 1 ? 120 : 121);
                (kod == 1 ? videlPas120 : videlPas121) = true;
            }
            // The divisor is 140 - 20 + 1, so row 20 gives band 0 and row 139 gives 118. Row 140
            // would give 119 by this rule, so its bands 120 and 121 are a case of their own.
            if (y >= 20 && y < 140) EXPECT_EQ(v.pas, int((y - 20) * 120 / 121));
            // Undoing the width division must land on one of the four columns drawn. Column 80 in
            // band 0 is stored as (80 - 50) / 10 = 3, and 3 x 10 + 50 gives 80 again.
            const int sirka = t.TrPasy[size_t(v.pas)];
            EXPECT_TRUE(std::abs(v.x * sirka + 50 - 20) < 0.01 || std::abs(v.x * sirka + 50 - 80) < 0.01 ||
                        std::abs(v.x * sirka + 50 - 45) < 0.01 || std::abs(v.x * sirka + 50 - 55) < 0.01);
        }
        trojuhelniku += int(vr.size());
    }
    EXPECT_TRUE(videlPas120);
    EXPECT_TRUE(videlPas121);
    EXPECT_GE(trojuhelniku, 8);
}

TEST(VdfTvar, KodyNad30AHlavaNeznamehoTypu) {
    tVdf v;
    v.Hlavicka(100, 200, 50, 1, 3);
    std::vector<std::pair<uint8_t, uint8_t>> kody;
    // Each pair is fix, then colour, and polygon codes count from 1, so the polygon with code 30
    // uses entry 29: fix 29 % 7 = 1, colour 129.
    for (int i = 0; i < 40; ++i) kody.push_back({uint8_t(i % 7), uint8_t(100 + i)});
    v.Kody(kody);
    // An unknown chunk type is a bare head: reading goes on right after it.
    v.Hlava(9, 1234);
    v.Koruna(10, 150);
    v.Pasy({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    v.Data(tVdf::Polygon(30, {{0, 0}, {10, 0}, {5, 10}}));
    v.Konec();
    tVDFtvar t;
    ASSERT_EQ(Nacti(t, v.b), QString());
    EXPECT_EQ(t.PocetKodu, 40);
    EXPECT_EQ(t.Kody[29].barva, 129);
    EXPECT_EQ(t.Kody[29].fix, 29 % 7);
    EXPECT_EQ(t.koruna.y1, 10);
    EXPECT_EQ(t.koruna.y2, 150);
    EXPECT_EQ(t.Pasy[11], 12);
    EXPECT_EQ(t.glPocetPolygonu, 1);
}

TEST(VdfTvar, TolerantniDelkyTel) {
    tVdf v;
    v.Hlavicka(100, 200, 50, 0, 0);
    // A longer body is cut to the record, a shorter one leaves the rest zero.
    v.Hlava(4, 10);
    for (int16_t x : {int16_t(5), int16_t(60), int16_t(7), int16_t(-1), int16_t(-1)}) Pridej(v.b, x);
    // Four bytes hold two of the twelve widths, so Pasy[0] and Pasy[1] are filled and the rest
    // stay 0.
    v.Hlava(3, 4);
    Pridej(v.b, int16_t(33));
    Pridej(v.b, int16_t(44));
    v.Konec();
    tVDFtvar t;
    ASSERT_EQ(Nacti(t, v.b), QString());
    EXPECT_EQ(t.koruna.y2, 60);
    EXPECT_EQ(t.koruna.polomer, 7);
    EXPECT_EQ(t.Pasy[1], 44);
    EXPECT_EQ(t.Pasy[2], 0);
    EXPECT_EQ(t.glPocetPolygonu, 0);
}

TEST(VdfTvar, PoskozeneSouboryOdmitne) {
    const QString zprava = QStringLiteral("Soubor s tvarem dřeviny TEST.VDF je zřejmě poškozen.");
    struct tPripad {
        const char *nazev;
        QByteArray b;
    };
    std::vector<tPripad> pripady;
    {
        tVdf v; // polygon data before the header
        v.Data(tVdf::Polygon(1, {{0, 0}, {1, 0}, {0, 1}}));
        v.Hlavicka(10, 10, 5, 1, 3);
        v.Konec();
        pripady.push_back({"data pred hlavickou", v.b});
    }
    {
        tVdf v = PlatnyTvar(false);
        pripady.push_back({"bez koncoveho bloku", v.b});
    }
    {
        QByteArray b = PlatnyTvar().b;
        pripady.push_back({"useknuty", b.left(b.size() - 30)});
    }
    {
        tVdf v; // more polygon data than the header announces
        v.Hlavicka(100, 200, 50, 1, 3);
        v.Koruna(0, 100);
        v.Data(tVdf::Polygon(1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
        v.Konec();
        pripady.push_back({"pretekly blok", v.b});
    }
    {
        tVdf v; // a polygon of more than 1,000 points
        std::vector<std::pair<int16_t, int16_t>> body;
        // The points stay within columns 0 to 49 and rows 0 to 20 and the header announces all
        // 1001, so the count per polygon is what breaks the rule.
        for (int i = 0; i < 1001; ++i) body.push_back({int16_t(i % 50), int16_t(i / 50)});
        v.Hlavicka(100, 200, 50, 1, 1001);
        v.Koruna(0, 100);
        const QByteArray d = tVdf::Polygon(1, body);
        v.Data(d.left(4000));
        v.Data(d.mid(4000));
        v.Konec();
        pripady.push_back({"1001 bodu", v.b});
    }
    // The two values just outside the accepted codes: 1 and 30 load in the tests above.
    for (int kod : {0, 31}) {
        tVdf v;
        v.Hlavicka(100, 200, 50, 1, 3);
        v.Koruna(0, 100);
        v.Data(tVdf::Polygon(uint8_t(kod), {{0, 0}, {1, 0}, {0, 1}}));
        v.Konec();
        pripady.push_back({kod == 0 ? "kod 0" : "kod 31", v.b});
    }
    {
        tVdf v; // y2 above y1
        v.Hlavicka(100, 200, 50, 0, 0);
        v.Koruna(150, 20);
        v.Konec();
        pripady.push_back({"y2 pod y1", v.b});
    }
    {
        tVdf v; // a picture of no height
        // Row positions are divided by sy, so a picture with a height of zero cannot be converted
        // and has to be refused.
        v.Hlavicka(100, 0, 50, 0, 0);
        v.Konec();
        pripady.push_back({"sy 0", v.b});
    }
    {
        tVdf v; // the polygon's points run past the block
        v.Hlavicka(100, 200, 50, 1, 3);
        v.Koruna(0, 100);
        QByteArray d = tVdf::Polygon(1, {{0, 0}, {1, 0}, {0, 1}});
        // The count in the first two bytes claims 200 points where three follow, so the reader
        // must compare it with the bytes left in the block.
        const uint16_t moc = 200;
        std::memcpy(d.data(), &moc, 2);
        v.Data(d);
        v.Konec();
        pripady.push_back({"body za blokem", v.b});
    }
    pripady.push_back({"9 bajtu", QByteArray(9, '\0')});
    for (const auto &p : pripady) {
        tVDFtvar t;
        EXPECT_EQ(Nacti(t, p.b), zprava) << p.nazev;
    }
}

TEST(VdfTvary, SeznamZTvaryDat) {
    QTemporaryDir dir;
    const QString slozka = dir.path() + QLatin1Char('/');
    const QByteArray tvar = PlatnyTvar().b;
    // Names are looked up ignoring case, as the catalogue's names differ from the files.
    Soubor(slozka + QStringLiteral("dub1.vdf"), tvar);
    Soubor(slozka + QStringLiteral("SMRK.VDF"), tvar);
    Soubor(slozka + QStringLiteral("JINY.VDF"), tvar);
    Soubor(slozka + QStringLiteral("ROZBITY.VDF"), QByteArray(12, '\0'));
    Soubor(slozka + QStringLiteral("Tvary.dat"),
           "; sample list\r\n"
           "DUB1 7 ; comment\r\n"
           "\r\n"
           "   smrk   9 anything after the number\r\n"
           "jiny 9\r\n"
           "ROZBITY 4\r\n"
           "CHYBI 5\r\n"
           "VELKY 70000\r\n");
    // Has to exist before Nacti, which reports bad entries as dialogs and carries on with the next
    // line.
    tZaznamDialogu dialogy;
    tVDFtvary s;
    s.Nacti(slozka);
    ASSERT_NE(s.DejTvar(7), nullptr);
    EXPECT_EQ(s.DejTvar(7)->id, 7);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(s.DejTvar(i), nullptr) << i;
    for (int i : {-1, 1000, 70000}) EXPECT_EQ(s.DejTvar(i), nullptr) << i;
    // The later line with the same number wins.
    ASSERT_NE(s.DejTvar(9), nullptr);
    // The list reaches the highest loaded number, 9, and slot 0 counts too, hence 10.
    EXPECT_EQ(s.Count(), 10);
    // A damaged file, a missing one and a number beyond 16 bits each cost their shape only.
    const QStringList texty = dialogy.Texty();
    ASSERT_EQ(texty.size(), 3);
    EXPECT_EQ(texty[0], QStringLiteral("Soubor s tvarem dřeviny %1 je zřejmě poškozen.").arg(slozka + "ROZBITY.VDF"));
    EXPECT_TRUE(texty[1].contains(QStringLiteral("CHYBI.VDF")));
    // No VELKY file exists, yet this is the damaged-file message and without the folder: 70000 is
    // beyond 65535 and is refused for its number.
    EXPECT_EQ(texty[2], QStringLiteral("Soubor s tvarem dřeviny VELKY.VDF je zřejmě poškozen."));
}

TEST(VdfTvary, BezSeznamu) {
    QTemporaryDir dir;
    const QString slozka = dir.path() + QLatin1Char('/');
    tZaznamDialogu dialogy;
    tVDFtvary s;
    s.Nacti(slozka);
    EXPECT_EQ(s.Count(), 0);
    ASSERT_EQ(dialogy.Texty().size(), 1);
    EXPECT_EQ(dialogy.Texty()[0],
              QStringLiteral("Nemohu otevřít soubor %1TVARY.DAT - tvary dřevin pro 3D zobrazení nebudou načteny.").arg(slozka));
}

TEST(VdfTvary, TabulkaBarev) {
    struct {
        // Entry 2 repeats the first argument and entry 4 the second; entries 0 and 1 are darker,
        // entry 3 is lighter, and entry 5 is 8 in both cases. A cube index is 16 + 36 r + 6 g + b
        // with levels 0 to 5. For 209 red is already at 5, so entry 3 raises only green, from 2 to
        // 3.
        uint8_t L, K;
        tColorTable ocekavano;
    } pripady[] = {
        // Palette 2 is (0, 160, 0): levels (0, 3, 0).
        {2, 8, {uint8_t(16 + 6 * 1), uint8_t(16 + 6 * 2), 2, uint8_t(16 + 6 * 4), 8, 8}},
        // The cube's (5, 2, 1) = 16 + 180 + 12 + 1 = 209.
        {209, 3, {uint8_t(16 + 36 * 1 + 0 + 0), uint8_t(16 + 36 * 3 + 6 * 1 + 1), 209, uint8_t(16 + 36 * 5 + 6 * 3 + 1), 3, 8}},
    };
    for (const auto &p : pripady) EXPECT_EQ(VDF::VytvorCTab(p.L, p.K), p.ocekavano) << int(p.L);
}

TEST(ProfilKoruny, SirkyPasu) {
    tTvar t{};
    t.Pocet = 3;
    const uint8_t xs[3] = {50, 100, 50}, ys[3] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) t.x[i] = xs[i], t.y[i] = ys[i];
    const auto profil = DrevinyDat::ProfilKoruny(t, 1.0, 2.0, 25);
    ASSERT_GE(profil.size(), 3u);
    EXPECT_EQ(profil.front().h, 1.0);
    EXPECT_EQ(profil.back().r, 0.0);
    EXPECT_NEAR(profil.back().h, 0.0, 1e-9);
    const auto s = DrevinyDat::SirkyPasuKoruny(t, 2.0);
    // Band 0 repeats band 1, and band 121, the trunk's, is the half-width passed in, 2.0.
    EXPECT_EQ(s[0], s[1]);
    EXPECT_EQ(s[121], 2.0f);
    float maxS = 0;
    for (int j = 1; j <= 120; ++j) maxS = std::max(maxS, s[size_t(j)]);
    EXPECT_GT(maxS, 1.0f);
    EXPECT_LE(maxS, 2.0f);
    // Zero-width and flat outlines never divide by zero: every band is the half-width.
    tTvar plochy = t;
    plochy.y[2] = 0;
    plochy.y[1] = 0;
    for (float v : DrevinyDat::SirkyPasuKoruny(plochy, 0.7)) EXPECT_EQ(v, 0.7f);
    tTvar uzky = t;
    // With no width, or no points at all, the result is still one point and not an empty list, so
    // front() and back() stay valid.
    uzky.x[0] = uzky.x[1] = uzky.x[2] = 0;
    EXPECT_EQ(DrevinyDat::ProfilKoruny(uzky, 1, 1, 25).size(), 1u);
    tTvar prazdny{};
    EXPECT_EQ(DrevinyDat::ProfilKoruny(prazdny, 1, 1, 25).size(), 1u);
}
