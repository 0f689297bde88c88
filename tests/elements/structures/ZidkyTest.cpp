// Low walls and fences on a wall base: defaults, records at their gates, the old format, the
// run of posts and stretches, and the plan drawing.
#include <gtest/gtest.h>

#include "elements/landscape/PomocneKomunikaci.h"
#include "core/Chyby.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "elements/structures/Zidky.h"
#include "project/KodyPrvku.h"

namespace {

template <typename T> void Lomena(T &p, const std::vector<tVrchol> &v, int32_t priznaky) {
    p.OdstranCary();
    p.VytvorCaru(int32_t(v.size()), v.data(), priznaky);
}

// The stretches and posts of one run, each in the order in which they were reported.
struct tBeh {
    std::vector<tUsekPodezdivky> useky;
    std::vector<tSloupekPodezdivky> sloupky;
};

// Walks the fence without a drawing context and collects what the two callbacks receive. The order
// in the vectors is the order of the calls, and CornerPosts relies on it when it takes the second
// post as the corner.
tBeh Projdi(const tPodezdenyPlot &p) {
    tBeh b;
    p.ZobrazUseky(
        nullptr, 0, 0, 0, [&](const tUsekPodezdivky &u) { b.useky.push_back(u); },
        [&](const tSloupekPodezdivky &s) { b.sloupky.push_back(s); });
    return b;
}

double Delka(const tBod &a, const tBod &b) { return std::hypot(b.xx - a.xx, b.yy - a.yy); }

// Starts inverted, so the first point sets all four bounds and no special case is needed for it.
// CornerPosts also fills it directly as x1, y1, x2, y2 for its expected values.
struct tRozsah {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
};
// Takes the bounds of the four corners, so the tests that use it do not depend on which corner
// comes first.
tRozsah Rozsah(const std::array<tBod, 4> &r) {
    tRozsah o;
    for (const tBod &b : r) {
        o.x1 = std::min(o.x1, b.xx);
        o.y1 = std::min(o.y1, b.yy);
        o.x2 = std::max(o.x2, b.xx);
        o.y2 = std::max(o.y2, b.yy);
    }
    return o;
}

// An empty hatching record field by field as a reader of version v expects it.
QByteArray SrafaPodleVerze(int v) {
    tBajty b;
    b.u8(0);
    // The gates are strict, so 6042 still has the two-byte value and 6043 the eight-byte one. A
    // record for 4697 ends after the next value with 1 + 2 + 8 = 11 bytes, while one for 4851 has
    // 18.
    if (v > 6042) b.f64(0);
    else b.i16(0);
    b.f64(1);
    if (v > 4805) {
        b.u8(0);
        // Versions 4806 to 5092 store one byte here, later ones four.
        if (v < 5093) b.u8(0);
        else b.u32(0);
    }
    if (v > 4813) b.u8(0).i32(0);
    if (v > 6010) b.hod(1.0f);
    if (v > 6172) b.u8(0).u8(0).u32(0).hod(1.0f);
    return b.b;
}

} // namespace

TEST(LowWall, DefaultsPlanAndTexts) {
    tZidka z(nullptr);
    EXPECT_EQ(z.DejTypCary(0), 0xF003);
    EXPECT_NEAR(z.SpocitejDelku(false), 3, 1e-12);
    EXPECT_EQ(z.Sirka, 0.2);
    EXPECT_EQ(z.VyskaNaZacatku, 1.0);
    EXPECT_EQ(z.SklonL, 90);
    EXPECT_EQ(z.SklonP, 90);
    EXPECT_EQ(z.Base, 1.0);
    // Without a project both materials are palette colour 15.
    EXPECT_EQ(z.MaterialZidky.Typ, tmBarva);
    EXPECT_EQ(z.MaterialZidky.Barva1Bgra, Barva::PaletaBgra[15]);
    EXPECT_EQ(z.MaterialVrsku.Barva1Bgra, Barva::PaletaBgra[15]);
    tWhoAmi w;
    EXPECT_EQ(z.WhoAmI(&w, nullptr), kpZidka);
    EXPECT_EQ(w.Kat, 7);
    EXPECT_EQ(w.KKat, 46);
    // The expected text goes through the same formatter as the element's own, so the check is
    // about the wording and the order of the values, not about how numbers are written.
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("Výška %f, šířka %f, sklon L=%f, P=%f"), {1, 0.2, 90, 90}));
    // Start and end height now differ, which switches the text from a single height to a range.
    z.VyskaNaKonci = 0.5;
    z.WhoAmI(&w, nullptr);
    EXPECT_EQ(w.Info1,
              UNI::FormatCisla(QStringLiteral("Výška %f - %f, šířka %f, sklon L=%f, P=%f"), {1, 0.5, 0.2, 90, 90}));

    // The plan: both side lines 0.1 m off the axis and a cap across each end.
    tKontext k(10);
    z.Zobraz(&k.kde, 0, 0, 0);
    const auto strany = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(strany.size(), 2u);
    // The default line runs along y at x = 0, so half of the 0.2 m width puts each side at x = 0.1
    // or -0.1. The absolute value leaves open which side is drawn first.
    for (const auto &s : strany)
        for (const QPointF &b : s.Body) EXPECT_NEAR(std::abs(k.Plan(b).xx), 0.1, 1e-9);
    const auto cela = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cela.size(), 2u);
    for (const auto &c : cela) {
        // The 3 m line is centred on the origin, so its ends lie at y = 1.5 and -1.5.
        EXPECT_NEAR(std::abs(k.Plan(c.Body[0]).yy), 1.5, 1e-9);
        EXPECT_NEAR(Delka(k.Plan(c.Body[0]), k.Plan(c.Body[1])), 0.2, 1e-9);
    }
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
}

TEST(LowWall, HatchingAtTheSelectedOpacity) {
    // With 0.5 for selected elements, their hatching can be told from the full opacity of
    // unselected ones.
    ConfigDat::Config().SetSrafyVybranychPrvkuKryti(0.5f);
    tZidka z(nullptr);
    z.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 1);
    struct tPripad {
        uint8_t sel;
        bool srafy;
    };
    // Whether a selected wall shows hatching at all is itself a setting, so the second case takes
    // its expectation from the configuration.
    for (const tPripad c : {tPripad{0, true}, tPripad{1, ConfigDat::Config().SrafyVybranychPrvkuZobrazit()}}) {
        SCOPED_TRACE(int(c.sel));
        z.Sel = c.sel;
        tKontext k(10);
        z.Zobraz(&k.kde, 0, 0, 0);
        auto plochy = k.canvas->Druhu(QStringLiteral("Polygon"));
        const auto dira = k.canvas->Druhu(QStringLiteral("PolygonWithHoles"));
        // Fills with and without holes are joined, because the test cares about their opacity and
        // not about their kind.
        plochy.insert(plochy.end(), dira.begin(), dira.end());
        ASSERT_EQ(!plochy.empty(), c.srafy);
        for (const auto &p : plochy) EXPECT_FLOAT_EQ(p.Kryti, c.sel ? 0.5f : 1.0f);
        // The opacity is back afterwards.
        EXPECT_FLOAT_EQ(k.canvas->Opacity(), 1.0f);
    }
}

TEST(LowWall, RecordAtItsGates) {
    tZidka z(nullptr);
    // The values set here differ from the defaults, so a field lost on the way changes the second
    // record.
    z.VyskaNaKonci = 0.4;
    z.BaseNaKonci = 3.5;
    z.SklonL = 60;
    z.MaterialZidky.SetTextInt(31);
    const QByteArray b = Zapis(z);
    tZidka u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    // One version and the optional parts its record has: the hatching and the separate values for
    // the wall's end.
    struct tPripad {
        int verze;
        bool srafy, konec;
    };
    // Hatching begins at 4697 and the end values at 4851; each gate is tested with the last
    // version before it and the first one with it.
    for (const tPripad c : {tPripad{4696, false, false}, tPripad{4697, true, false}, tPripad{4850, true, false},
                            tPripad{4851, true, true}}) {
        SCOPED_TRACE(c.verze);
        tZidka vzor(nullptr);
        // Unlike the default base of 1.0, so the comparison of BaseNaKonci with r.Base below is
        // about a value of this record.
        vzor.Base = 2.25;
        tBajty d;
        d.raw(CastLomenice(vzor, c.verze)).f64(0.8);
        // The end height and end base stand between the start height and the width. Written for a
        // version that does not expect them, they would shift everything after them.
        if (c.konec) d.f64(0.6).f64(4.0);
        d.f64(0.3).f64(70).f64(80).raw(MaterialTextury(5, c.verze)).raw(MaterialTextury(6, c.verze));
        if (c.srafy) d.raw(SrafaPodleVerze(c.verze));
        tZidka r(nullptr);
        r.Srafovani.Typ = 4;
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.VyskaNaZacatku, 0.8);
        // Without a stored end height the wall is level, so the end takes the start's 0.8.
        EXPECT_EQ(r.VyskaNaKonci, c.konec ? 0.6 : 0.8);
        EXPECT_EQ(r.BaseNaKonci, c.konec ? 4.0 : r.Base);
        EXPECT_EQ(r.Sirka, 0.3);
        EXPECT_EQ(r.SklonL, 70);
        EXPECT_EQ(r.SklonP, 80);
        EXPECT_EQ(r.MaterialZidky.TextInt, 5);
        EXPECT_EQ(r.MaterialVrsku.TextInt, 6);
        EXPECT_EQ(r.Srafovani.Typ, c.srafy ? 0 : 4);
    }
}

// Checks the defaults and a full round trip first, then hand-built records on both sides of the
// gates 4111 and 6103.
TEST(WallBaseFence, RecordAtItsGates) {
    tPodezdenyPlot p(nullptr);
    EXPECT_EQ(p.DejTypCary(0), 0xF001);
    EXPECT_EQ(p.MaterialZdi.Barva1Bgra, Barva::PaletaBgra[7]);
    EXPECT_EQ(p.VrsekSloupku.Barva1Bgra, Barva::PaletaBgra[8]);
    p.VyskaOblouku = 0.3;
    p.Sikmo = true;
    p.SrafovaniSloupek.NastavPlnouBarvu(0xFF0000FFu, 1);
    const QByteArray b = Zapis(p);
    tPodezdenyPlot u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    tWhoAmi w;
    EXPECT_EQ(p.WhoAmI(&w, nullptr), kpPodezdenyPlot);
    EXPECT_EQ(w.KKat, 45);
    struct tPripad {
        int verze;
        bool azKZemi, srafy;
    };
    for (const tPripad c : {tPripad{4110, false, false}, tPripad{4111, true, false}, tPripad{6102, true, false},
                            tPripad{6103, true, true}}) {
        SCOPED_TRACE(c.verze);
        tPodezdenyPlot vzor(nullptr);
        tBajty d;
        // After the polyline part come the type of the field and its palette colour, one byte
        // each.
        d.raw(CastLomenice(vzor, c.verze)).u8(1).u8(12);
        // The texture numbers 1 to 4 mark the order of the materials: the wall's comes first and
        // the post cap's last.
        for (int t = 1; t <= 4; ++t) d.raw(MaterialTextury(int16_t(t), c.verze));
        // Eight lengths from the field height 0.9 to the outer extent 0.11, then one byte each for
        // even spacing and for the slanted run, then the arch height, which may be negative.
        d.f64(0.9).f64(2.0).f64(0.4).f64(0.25).f64(1.5).f64(0.3).f64(0.12).f64(0.11).u8(0).u8(1).f64(-0.2);
        // The stored byte is 0, so from 4111 on the flag must read as false, while older records
        // must give true. A reader that ignored the byte would not pass both.
        if (c.azKZemi) d.u8(0);
        // One hatching for the base wall and one for the posts. Both are empty, so this does not
        // test their order.
        if (c.srafy) d.raw(SrafaPodleVerze(c.verze)).raw(SrafaPodleVerze(c.verze));
        tPodezdenyPlot r(nullptr);
        r.SrafovaniPodezdivka.Typ = 3;
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.TypPole, 1);
        EXPECT_EQ(r.BarvaPole, 12);
        EXPECT_EQ(r.MaterialZdi.TextInt, 1);
        EXPECT_EQ(r.VrsekSloupku.TextInt, 4);
        EXPECT_EQ(r.VyskaPole, 0.9);
        EXPECT_EQ(r.SlVnejsi, 0.11);
        EXPECT_FALSE(r.Rovnomerne);
        EXPECT_TRUE(r.Sikmo);
        EXPECT_EQ(r.VyskaOblouku, -0.2);
        // Data older than 4111 had posts down to the ground.
        EXPECT_EQ(r.SloupkyAzKZemi, !c.azKZemi);
        EXPECT_EQ(r.SrafovaniPodezdivka.Typ, c.srafy ? 0 : 3);
        tPodezdenyPlot kratky(nullptr);
        // A record one byte short must be refused in every version. This also shows that the
        // reader needs the last byte, since one that stopped early would not notice the cut.
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), c.verze), ExHortana);
    }
}

TEST(WallsOld, TwoLetterFormat) {
    // The head shared by both old records. Only the two sizes vary: sx becomes a width and sy a
    // height, so 3000 and 12000 at 1e-4 give the wall 0.3 m and 1.2 m.
    const auto zaklad = [](int16_t sx, int16_t sy) {
        return tBajty{}.u16(5).u8(1).u16(0).i16(100).i16(-200).i16(0).i16(sx).i16(sy).i16(0).u8(0).u32(0);
    };
    tImportInfo info;
    // Lengths are kept in the units of the coordinates: here a tenth of a millimetre.
    info.mul = 1e-4;
    for (const int stara : {120, 130}) {
        SCOPED_TRACE(stara);
        info.OpeningVer = uint16_t(stara);
        tBajty b = zaklad(3000, 12000);
        // The cap's material precedes the wall's here, the reverse of the current record. The
        // single slope of 80 must end up on both sides.
        b.u8(4).u8(9).i16(80).i16(0).i16(0).i16(0).u8(0).u8(0);
        // The base is stored from 130 on, where 5000 gives 0.5 m at both ends; version 120 has to
        // keep the default 1.0.
        if (stara >= 130) b.i16(5000);
        tZidka z(nullptr);
        TMemoryStream m(b.b);
        z.ImportZeStareVerze_Get(m, info);
        // The import must use up the record exactly. In a stream of several elements, a byte left
        // over or read too many would spoil the next one.
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(z.VyskaNaZacatku, 1.2);
        EXPECT_DOUBLE_EQ(z.VyskaNaKonci, 1.2);
        EXPECT_DOUBLE_EQ(z.Sirka, 0.3);
        EXPECT_EQ(z.MaterialVrsku.TextInt, 4);
        EXPECT_EQ(z.MaterialZidky.TextInt, 9);
        EXPECT_EQ(z.SklonL, 80);
        EXPECT_EQ(z.SklonP, 80);
        EXPECT_DOUBLE_EQ(z.Base, stara >= 130 ? 0.5 : 1.0);
        EXPECT_DOUBLE_EQ(z.BaseNaKonci, stara >= 130 ? 0.5 : 1.0);
    }
    info.OpeningVer = 150;
    tBajty b = zaklad(2000, 10000);
    // The type is stored one higher than it is kept, so 2 becomes 1. The four materials follow,
    // then the lengths: 25000 gives a field of 2.5 m, 3000 a base 0.3 m high and 14000 a post of
    // 1.4 m.
    b.u8(2).u8(1).u8(2).u8(3).u8(4).i16(25000).i16(3000).i16(14000).i16(2000).i16(1000).i16(1500).u8(0);
    // Colour, even spacing, slanted run, and a signed arch height where -500 means 5 cm downwards.
    b.u8(6).u8(0).u8(1).i16(-500);
    tPodezdenyPlot p(nullptr);
    TMemoryStream m(b.b);
    p.ImportZeStareVerze_Get(m, info);
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(p.TypPole, 1);
    EXPECT_EQ(p.MaterialZdi.TextInt, 1);
    EXPECT_EQ(p.MaterialSloupku.TextInt, 2);
    EXPECT_EQ(p.VrsekZdi.TextInt, 3);
    EXPECT_EQ(p.VrsekSloupku.TextInt, 4);
    EXPECT_DOUBLE_EQ(p.VyskaPole, 1.0);
    EXPECT_DOUBLE_EQ(p.SirkaPole, 2.5);
    EXPECT_DOUBLE_EQ(p.VyskaPodezdivky, 0.3);
    EXPECT_DOUBLE_EQ(p.SirkaPodezdivky, 0.2);
    EXPECT_DOUBLE_EQ(p.VyskaSloupku, 1.4);
    EXPECT_DOUBLE_EQ(p.SirkaSloupku, 0.2);
    EXPECT_DOUBLE_EQ(p.SlVnitrni, 0.1);
    EXPECT_DOUBLE_EQ(p.SlVnejsi, 0.15);
    EXPECT_EQ(p.BarvaPole, 6);
    EXPECT_FALSE(p.Rovnomerne);
    EXPECT_TRUE(p.Sikmo);
    EXPECT_DOUBLE_EQ(p.VyskaOblouku, -0.05);
}

TEST(WallBaseFence, IntermediatePostsAndFields) {
    struct tPripad {
        const char *nazev;
        bool rovnomerne;
        std::vector<double> pole;
    };
    // Three intermediate posts of 0.2 m leave 9.8 - 0.6 = 9.2 m for four fields. Even spacing
    // gives 2.3 m each. Uneven spacing keeps two full fields of 2.5 m and splits the remaining 4.2
    // m into two of 2.1 m, so no short leftover field appears.
    for (const tPripad &c : {tPripad{"even", true, {2.3, 2.3, 2.3, 2.3}},
                             tPripad{"uneven", false, {2.5, 2.5, 2.1, 2.1}}}) {
        SCOPED_TRACE(c.nazev);
        tPodezdenyPlot p(nullptr);
        // 9.8 m free between the faces of the two end posts.
        Lomena(p, Vrcholy({{0, 0}, {10.2, 0}}), 0xF001);
        p.Rovnomerne = c.rovnomerne;
        const tBeh b = Projdi(p);
        // Every field lies between two posts, hence one post more than fields.
        EXPECT_EQ(b.sloupky.size(), c.pole.size() + 1);
        ASSERT_EQ(b.useky.size(), c.pole.size());
        for (size_t i = 0; i < c.pole.size(); ++i) {
            EXPECT_NEAR(Delka(b.useky[i].Osa[0], b.useky[i].Osa[1]), c.pole[i], 1e-9) << i;
            // The base wall is 0.2 m wide about the axis.
            EXPECT_NEAR(b.useky[i].Roh[0].yy, 0.1, 1e-9);
            EXPECT_NEAR(b.useky[i].Roh[2].yy, -0.1, 1e-9);
        }
        for (const auto &s : b.sloupky) {
            const tRozsah r = Rozsah(s.Roh);
            EXPECT_NEAR(r.x2 - r.x1, 0.2, 1e-9);
            EXPECT_NEAR(r.y2, 0.1, 1e-9);
            EXPECT_NEAR(r.y1, -0.1, 1e-9);
        }
    }
}

TEST(WallBaseFence, CornerPosts) {
    // A right-angle corner post spans the outer extent on the left and the inner extent on
    // the right of both axes, whatever the post's width.
    struct tPripad {
        const char *nazev;
        double x2, sirkaSloupku;
        tRozsah ocekavany;
    };
    // The corner is at (0, 5) and the first leg runs up. In the left turn, the left of both legs
    // is towards -x and -y, so 0.1 gives 4.9 and 0.15 gives 5.15. In the right turn the second
    // leg's left is up, so y spans 4.85 to 5.1.
    const tPripad pripady[] = {
        {"left turn", -5, 0.2, {-0.1, 4.9, 0.15, 5.15}},
        {"left turn, wide posts", -5, 0.5, {-0.1, 4.9, 0.15, 5.15}},
        {"right turn", 5, 0.2, {-0.1, 4.85, 0.15, 5.1}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tPodezdenyPlot p(nullptr);
        Lomena(p, Vrcholy({{0, 0}, {0, 5}, {c.x2, 5}}), 0xF001);
        // The two extents differ, so a mix-up of left and right changes the result.
        p.SlVnejsi = 0.1;
        p.SlVnitrni = 0.15;
        p.SirkaSloupku = c.sirkaSloupku;
        const tBeh b = Projdi(p);
        // Two end posts and the corner post; without this the index 1 below might not be the
        // corner, or might not exist.
        ASSERT_GE(b.sloupky.size(), 3u);
        // The corner post is drawn right after the first post, before the first stretch.
        const tRozsah r = Rozsah(b.sloupky[1].Roh);
        EXPECT_NEAR(r.x1, c.ocekavany.x1, 1e-9);
        EXPECT_NEAR(r.y1, c.ocekavany.y1, 1e-9);
        EXPECT_NEAR(r.x2, c.ocekavany.x2, 1e-9);
        EXPECT_NEAR(r.y2, c.ocekavany.y2, 1e-9);
        EXPECT_FALSE(b.useky.empty());
    }
}

TEST(WallBaseFence, ObtusePostFollowsTheBaseWidth) {
    const double s = std::sqrt(0.5);
    // Builds the fence with the given base width and returns its corner post. If the post is
    // missing, the expectation fails and zeros are returned, so the caller never reads past the
    // vector.
    auto rohy = [&](double sirka) {
        tPodezdenyPlot p(nullptr);
        // The second leg turns 45° to the left and is 5 m long too, which makes the inner angle
        // 135°.
        Lomena(p, Vrcholy({{0, 0}, {0, 5}, {-5 * s, 5 + 5 * s}}), 0xF001);
        p.SirkaPodezdivky = sirka;
        const tBeh b = Projdi(p);
        EXPECT_GE(b.sloupky.size(), 3u);
        return b.sloupky.size() >= 3 ? b.sloupky[1].Roh : std::array<tBod, 4>{};
    };
    const auto a = rohy(0.2), b = rohy(0.4);
    // The post moves as a whole along the bisector of the 135° corner on the left.
    const tBod bisektor{std::cos(M_PI + M_PI / 8), std::sin(M_PI + M_PI / 8)};
    const tBod posun{b[0].xx - a[0].xx, b[0].yy - a[0].yy};
    // Without a real shift the parallel test below would pass for a zero vector and prove nothing.
    EXPECT_GT(std::hypot(posun.xx, posun.yy), 1e-3);
    // A cross product of zero means the shift is parallel to the bisector, in either direction.
    EXPECT_NEAR(posun.xx * bisektor.yy - posun.yy * bisektor.xx, 0, 1e-9);
    // The other three corners must move by the same vector, so the post is neither turned nor
    // resized.
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(b[size_t(i)].xx - a[size_t(i)].xx, posun.xx, 1e-9);
        EXPECT_NEAR(b[size_t(i)].yy - a[size_t(i)].yy, posun.yy, 1e-9);
    }
    // Its footprint is the post width along the run and the two extents across it.
    EXPECT_NEAR(Delka(a[0], a[1]), 0.2, 1e-9);
    EXPECT_NEAR(Delka(a[1], a[2]), 0.2, 1e-9);
}

TEST(WallBaseFence, DoublingBackAndZeroPosts) {
    {
        // A vertex where the line doubles back has no post and no stretch on either side.
        tPodezdenyPlot p(nullptr);
        // The second leg runs back over the first, so no corner can be formed there and just the
        // two end posts remain.
        Lomena(p, Vrcholy({{0, 0}, {0, 5}, {0, 2}}), 0xF001);
        const tBeh b = Projdi(p);
        EXPECT_EQ(b.sloupky.size(), 2u);
        EXPECT_TRUE(b.useky.empty());
    }
    {
        // Without posts the base walls meet mitred: the corners are shared.
        tPodezdenyPlot p(nullptr);
        Lomena(p, Vrcholy({{0, 0}, {0, 5}, {5, 5}}), 0xF001);
        p.SirkaSloupku = 0;
        // Longer than either 5 m leg, so each leg is a single stretch and the two meet directly at
        // the vertex.
        p.SirkaPole = 10;
        const tBeh b = Projdi(p);
        EXPECT_TRUE(b.sloupky.empty());
        ASSERT_EQ(b.useky.size(), 2u);
        // The corners run start left, end left, end right, start right. In this right turn the
        // left side is the outer one, so the mitre lies at (-0.1, 5.1) outside and (0.1, 4.9)
        // inside, and corners 1 and 2 of the first stretch must equal 0 and 3 of the second.
        EXPECT_NEAR(b.useky[0].Roh[1].xx, -0.1, 1e-9);
        EXPECT_NEAR(b.useky[0].Roh[1].yy, 5.1, 1e-9);
        EXPECT_NEAR(b.useky[0].Roh[2].xx, 0.1, 1e-9);
        EXPECT_NEAR(b.useky[0].Roh[2].yy, 4.9, 1e-9);
        EXPECT_NEAR(b.useky[1].Roh[0].xx, b.useky[0].Roh[1].xx, 1e-9);
        EXPECT_NEAR(b.useky[1].Roh[0].yy, b.useky[0].Roh[1].yy, 1e-9);
        EXPECT_NEAR(b.useky[1].Roh[3].xx, b.useky[0].Roh[2].xx, 1e-9);
        EXPECT_NEAR(b.useky[1].Roh[3].yy, b.useky[0].Roh[2].yy, 1e-9);
    }
}

TEST(WallBaseFence, AbsurdValuesStayBounded) {
    struct tPripad {
        const char *nazev;
        double sirkaPole, sirkaSloupku;
        bool rovnomerne;
    };
    // Over 1000 m a field of 1e-9 m would mean 1e12 stretches, so the run must be cut off. The NaN
    // case covers a width for which every ordered comparison is false.
    for (const tPripad &c : {tPripad{"field of 1e-9 m, even", 1e-9, 0, true},
                             tPripad{"field of 1e-9 m, uneven", 1e-9, 0, false},
                             tPripad{"NaN field", std::nan(""), 0.2, true}}) {
        SCOPED_TRACE(c.nazev);
        tPodezdenyPlot p(nullptr);
        Lomena(p, Vrcholy({{0, 0}, {1000, 0}}), 0xF001);
        p.SirkaPole = c.sirkaPole;
        p.SirkaSloupku = c.sirkaSloupku;
        p.Rovnomerne = c.rovnomerne;
        size_t useku = 0;
        // Stretches are counted, not stored, to keep memory flat even at the limit. The empty post
        // callback is a valid argument.
        p.ZobrazUseky(nullptr, 0, 0, 0, [&](const tUsekPodezdivky &) { ++useku; }, nullptr);
        EXPECT_LE(useku, 100001u);
    }
}

TEST(WallBaseFence, PlanOutlinesAndHatching) {
    // Chosen apart from the 0.3 expected for the outlines, so the two opacities cannot be
    // confused.
    ConfigDat::Config().SetSrafyVybranychPrvkuKryti(0.5f);
    tPodezdenyPlot p(nullptr);
    Lomena(p, Vrcholy({{0, 0}, {0, 5}}), 0xF001);
    // Longer than the 5 m line, so there are no intermediate posts.
    p.SirkaPole = 10;
    tKontext k(10);
    p.Zobraz(&k.kde, 0, 0, 0);
    // Two posts and one stretch, each a closed outline.
    auto obrysy = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(obrysy.size(), 3u);
    for (const auto &o : obrysy) {
        EXPECT_EQ(o.Body.size(), 5u);
        EXPECT_EQ(o.Body.front(), o.Body.back());
    }
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
    // A base wall of no height shows as its axis.
    p.VyskaPodezdivky = 0;
    k.canvas->Vymaz();
    p.Zobraz(&k.kde, 0, 0, 0);
    // The two posts keep their closed outlines, while the stretch changes from an outline to a
    // plain line.
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 2u);
    ASSERT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 1u);
    // Hatchings of the base wall and the posts; the selected element's outlines at 0.3.
    p.VyskaPodezdivky = 0.3;
    p.SrafovaniPodezdivka.NastavPlnouBarvu(0xFF00FF00u, 1);
    p.SrafovaniSloupek.NastavPlnouBarvu(0xFF0000FFu, 1);
    k.canvas->Vymaz();
    p.Zobraz(&k.kde, 0, 0, 0);
    auto plochy = k.canvas->Druhu(QStringLiteral("Polygon"));
    const auto dira = k.canvas->Druhu(QStringLiteral("PolygonWithHoles"));
    plochy.insert(plochy.end(), dira.begin(), dira.end());
    // One fill for the stretch and one for each of the two posts.
    EXPECT_EQ(plochy.size(), 3u);
    p.Sel = 1;
    k.canvas->Vymaz();
    p.Zobraz(&k.kde, 0, 0, 0);
    obrysy = k.canvas->Druhu(QStringLiteral("PolyLine"));
    // Selection may add polylines of its own, so only the first three, the element's outlines, are
    // checked for opacity.
    ASSERT_GE(obrysy.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(obrysy[i].Kryti, 0.3f);
    EXPECT_FLOAT_EQ(k.canvas->Opacity(), 1.0f);
}

TEST(WallBaseFence, ArchPartsAreBounded) {
    struct tPripad {
        double sirka;
        int dilu;
    };
    // The results fit ten parts per metre, cut to a whole number and held between 1 and 30: 0.25 m
    // gives 2, 0.05 m would give 0 and is raised to 1, and 5 m would give 50 and is lowered to 30.
    // The last two values matter because converting NaN or 1e300 straight to int is undefined in
    // C++.
    for (const tPripad c : {tPripad{2.0, 20}, tPripad{5.0, 30}, tPripad{0.25, 2}, tPripad{0.05, 1}, tPripad{0, 1},
                            tPripad{std::nan(""), 1}, tPripad{1e300, 30}})
        EXPECT_EQ(tPodezdenyPlot::PocetDiluOblouku(c.sirka), c.dilu) << c.sirka;
}
