// Fences and palisades: defaults, records at their gates, the old format, and the plan drawing
// of fields, infill signs, posts and stakes.
#include <gtest/gtest.h>

#include "elements/landscape/PomocneKomunikaci.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "elements/structures/Oploceni.h"
#include "project/KodyPrvku.h"

namespace {

// Gives the element one straight line from the origin up the plan's y axis. The old lines go
// first: a new fence comes with a 3 m line of its own, and the palisade test calls this on the
// same object for every case.
template <typename T> void Primka(T &p, double delka) {
    p.OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {0, delka, 0}};
    p.VytvorCaru(2, v, 0xF001);
}

// Lines of the recording split into fields (longer than 0.15 m) and infill signs.
struct tCaryPlotu {
    std::vector<double> pole;       // field lengths
    std::vector<tBod> znacky;       // start points of the slat signs
    std::vector<tBod> koncZnacek;   // their end points
};

// Tells the two kinds of line apart by length alone, measured in metres after k.Plan has turned
// canvas points back into plan coordinates. Signs are 0.1 m long and the shortest field tested is
// 1 m, so 0.15 separates them; a test with fields shorter than that would have them counted as
// signs. Circles and polylines are not looked at.
tCaryPlotu RozdelCary(const tKontext &k) {
    tCaryPlotu r;
    for (const auto &z : k.canvas->Druhu(QStringLiteral("Line"))) {
        const tBod a = k.Plan(z.Body[0]), b = k.Plan(z.Body[1]);
        const double l = std::hypot(b.xx - a.xx, b.yy - a.yy);
        if (l > 0.15) {
            r.pole.push_back(l);
        } else {
            r.znacky.push_back(a);
            r.koncZnacek.push_back(b);
        }
    }
    return r;
}

} // namespace

TEST(Fence, DefaultsAndTexts) {
    tPlot p(nullptr);
    EXPECT_EQ(p.DejTypCary(0), 0xF001);
    EXPECT_NEAR(p.SpocitejDelku(false), 3, 1e-12);
    EXPECT_EQ(p.Vyska, 1.2);
    EXPECT_EQ(p.SirkaPole, 2.5);
    EXPECT_EQ(p.Barva, 4);
    EXPECT_EQ(p.BarvaSloupku, 8);
    tWhoAmi w;
    EXPECT_EQ(p.WhoAmI(&w, nullptr), kpPlot);
    EXPECT_EQ(w.Kat, 7);
    EXPECT_EQ(w.KKat, 33);
    // The expected text goes through the same formatter as the element's own, so the test pins the
    // wording and the arguments and not how numbers are written.
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("Výška %f, šířka pole %f"), {1.2, 2.5}));
    EXPECT_EQ(w.Info2, UNI::FormatCisla(QStringLiteral("délka %.2f m"), {3.0}));
}

TEST(Fence, PlanFieldsSignsAndPosts) {
    struct tPripad {
        const char *nazev;
        double delka, sirkaPole, prumer;
        uint8_t vypln;
        int pole;           // fields drawn
        double delkaPole;   // each of them
        int znacek;         // infill signs
        int kruhu;          // post circles
    };
    // A field count is the length over the wanted width, rounded, and at least one: 6 / 2.5 = 2.4
    // gives two fields of 3 m, 1 / 2.5 = 0.4 still gives one. Posts number one more than fields.
    // The sign counts fit the rounded field length less one, at least one: 3.0 gives 2, and 2.5
    // rounds to the even 2 and gives 1, where rounding up would give 2.
    const tPripad pripady[] = {
        {"6 m at 2.5: two fields of 3 m", 6, 2.5, 0.06, 0, 2, 3.0, 4, 3},
        {"1 m: one field", 1, 2.5, 0.06, 0, 1, 1.0, 1, 2},
        {"2.4 m field: one sign", 2.4, 2.5, 0.06, 0, 1, 2.4, 1, 2},
        {"3.0 m field: two signs", 3.0, 3.0, 0.06, 0, 1, 3.0, 2, 2},
        {"2.5 m field: halves round to even", 2.5, 2.5, 0.06, 0, 1, 2.5, 1, 2},
        {"no posts at diameter 0", 6, 2.5, 0, 0, 2, 3.0, 4, 0},
        {"negative diameter: no posts", 6, 2.5, -1, 0, 2, 3.0, 4, 0},
        {"mesh signs are polylines", 3.0, 3.0, 0.06, 1, 1, 3.0, 0, 2},
        {"solid infill: no signs", 6, 2.5, 0.06, 2, 2, 3.0, 0, 3},
        {"horizontal slats: no signs", 6, 2.5, 0.06, 3, 2, 3.0, 0, 3},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tPlot p(nullptr);
        Primka(p, c.delka);
        p.SirkaPole = c.sirkaPole;
        p.PrumerSloupku = c.prumer;
        p.MaterialPole = c.vypln;
        tKontext k(10);
        p.Zobraz(&k.kde, 0, 0, 0);
        // Mesh signs are recorded as PolyLine, so they never reach this split; the mesh row
        // therefore expects 0 here and has its own check at the end of the loop.
        const tCaryPlotu r = RozdelCary(k);
        ASSERT_EQ(int(r.pole.size()), c.pole);
        for (double l : r.pole) EXPECT_NEAR(l, c.delkaPole, 1e-9);
        EXPECT_EQ(int(r.znacky.size()), c.znacek);
        const auto kruhy = k.canvas->Druhu(QStringLiteral("Ellipse"));
        ASSERT_EQ(int(kruhy.size()), c.kruhu);
        // The context draws 10 canvas units to the metre, so a 0.06 m post is 0.6 wide. Without
        // posts the list is empty and the loop checks nothing; the count above covers that case.
        for (const auto &z : kruhy) EXPECT_NEAR(std::abs(z.Body[1].x() - z.Body[0].x()), c.prumer * 10, 1e-9);
        if (c.vypln == 1) EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 2u);
    }
}

TEST(Fence, SignsSitAtEqualPartsOnTheLeft) {
    tPlot p(nullptr);
    Primka(p, 3.0);
    p.SirkaPole = 3;
    tKontext k(10);
    p.Zobraz(&k.kde, 0, 0, 0);
    const tCaryPlotu r = RozdelCary(k);
    // Fatal on a wrong count, because the checks below index both signs directly.
    ASSERT_EQ(r.znacky.size(), 2u);
    // The line runs up the plan: its left is −x, and the signs stand at the thirds.
    EXPECT_NEAR(r.znacky[0].yy, 1.0, 1e-9);
    EXPECT_NEAR(r.znacky[1].yy, 2.0, 1e-9);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(r.znacky[i].xx, 0, 1e-9);
        EXPECT_NEAR(r.koncZnacek[i].xx, -0.1, 1e-9);
        EXPECT_NEAR(r.koncZnacek[i].yy, r.znacky[i].yy, 1e-9);
    }
    // Posts at both ends, centred on the line's ends.
    const auto kruhy = k.canvas->Druhu(QStringLiteral("Ellipse"));
    ASSERT_EQ(kruhy.size(), 2u);
    // The two recorded points are opposite corners of the circle's box, so their mean is its
    // centre. The order matters too: the post at the start is drawn first.
    EXPECT_NEAR((k.Plan(kruhy[0].Body[0]).yy + k.Plan(kruhy[0].Body[1]).yy) / 2, 0, 1e-9);
    EXPECT_NEAR((k.Plan(kruhy[1].Body[0]).yy + k.Plan(kruhy[1].Body[1]).yy) / 2, 3, 1e-9);
}

// Damaged sizes must neither flood the canvas nor put a non-finite coordinate on it. The NaN rows
// do not demand an empty drawing, only a bounded and finite one.
TEST(Fence, AbsurdValuesDrawBoundedOrNothing) {
    struct tPripad {
        const char *nazev;
        double delka, sirkaPole;
    };
    for (const tPripad c : {tPripad{"one field a million metres long", 1e6, 1e7},
                            tPripad{"NaN field width", 5, std::nan("")},
                            tPripad{"NaN length", std::nan(""), 2.5}}) {
        SCOPED_TRACE(c.nazev);
        tPlot p(nullptr);
        Primka(p, c.delka);
        p.SirkaPole = c.sirkaPole;
        tKontext k(10);
        p.Zobraz(&k.kde, 0, 0, 0);
        // The long row has 1e6 / 1e7 = 0.1, hence one field, but a sign for about every metre
        // would mean a million lines. The limit leaves room for the field line and a thousand
        // signs.
        EXPECT_LE(k.canvas->Druhu(QStringLiteral("Line")).size(), 1001u);
        for (const auto &z : k.canvas->Zaznamy())
            for (const QPointF &b : z.Body) EXPECT_TRUE(std::isfinite(b.x()) && std::isfinite(b.y()));
    }
    // A line of one vertex draws nothing.
    tPlot p(nullptr);
    p.OdstranCary();
    const tVrchol v{1, 1, 0};
    p.VytvorCaru(1, &v, 0xF001);
    tKontext k(10);
    p.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Line")).empty());
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Ellipse")).empty());
}

TEST(Fence, RecordAtItsGates) {
    tPlot p(nullptr);
    // Values other than the defaults, so that a field written but not read back shows as a
    // difference when the copy is written again.
    p.Vyska = 1.6;
    p.PrumerSloupku = 0.08;
    p.BarvaSloupku = 3;
    const QByteArray b = Zapis(p);
    tPlot u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    // The last version without post data and the first one with it.
    for (const int verze : {4010, 4011}) {
        SCOPED_TRACE(verze);
        tPlot vzor(nullptr);
        tBajty c;
        // The polyline's part comes from a fresh fence written for the same version; only the
        // fence's own fields are spelled out byte by byte, in the order height, field width,
        // colour, infill.
        c.raw(CastLomenice(vzor, verze)).f64(1.5).f64(2.0).u8(9).u8(1);
        if (verze > 4010) c.f64(0.12).f64(0.02).f64(0.1).u8(5);
        tPlot r(nullptr);
        Precti(r, c.b, verze);
        EXPECT_EQ(r.Vyska, 1.5);
        EXPECT_EQ(r.SirkaPole, 2.0);
        EXPECT_EQ(r.Barva, 9);
        EXPECT_EQ(r.MaterialPole, 1);
        // A 4010 record says nothing of posts, so the reader must leave the values 0.06, 0.01,
        // 0.05 and colour 8 in place.
        EXPECT_EQ(r.PrumerSloupku, verze > 4010 ? 0.12 : 0.06);
        EXPECT_EQ(r.PoleOdSloupku, verze > 4010 ? 0.02 : 0.01);
        EXPECT_EQ(r.PrevyseniSloupku, verze > 4010 ? 0.1 : 0.05);
        EXPECT_EQ(r.BarvaSloupku, verze > 4010 ? 5 : 8);
        // Cut short by one byte, the record is refused.
        tPlot kratky(nullptr);
        // The missing byte is the infill kind in 4010 and the post colour in 4011, so the check
        // reaches the very last field of each layout.
        EXPECT_THROW(Precti(kratky, c.b.left(c.b.size() - 1), verze), ExHortana);
    }
}

TEST(Palisade, CountRecordsAndPlan) {
    tPalisada p(nullptr);
    EXPECT_EQ(p.DejTypCary(0), 0xF003);
    EXPECT_EQ(p.Material.Typ, tmBarva);
    struct tPripad {
        const char *nazev;
        double delka, prumer;
        int32_t pocet;
        int kruhu;
    };
    // The count is the whole diameters that fit plus the stake at the start: 1.05 / 0.1 gives 10 +
    // 1 = 11, 3 / 0.5 gives 6 + 1 = 7. A diameter of 0 or NaN cannot divide the length; the count
    // is then 1 and no circle is drawn.
    for (const tPripad c : {tPripad{"1.05 m at 0.1", 1.05, 0.1, 11, 11}, tPripad{"diameter 0", 1.05, 0, 1, 0},
                            tPripad{"3 m at 0.5", 3, 0.5, 7, 7}, tPripad{"NaN diameter", 2, std::nan(""), 1, 0}}) {
        SCOPED_TRACE(c.nazev);
        Primka(p, c.delka);
        p.Prumer = c.prumer;
        // Setting the diameter does not recount by itself; the count is brought up to date by this
        // notification, so it must come before the check.
        p.Changed(chVlastnosti, 0, 0);
        EXPECT_EQ(p.Pocet, c.pocet);
        tKontext k(10);
        p.Zobraz(&k.kde, 0, 0, 0);
        const auto kruhy = k.canvas->Druhu(QStringLiteral("Ellipse"));
        ASSERT_EQ(int(kruhy.size()), c.kruhu);
        // Touching stakes: each the diameter from the previous one, the first at the start.
        for (size_t i = 0; i < kruhy.size(); ++i) {
            const double y = (k.Plan(kruhy[i].Body[0]).yy + k.Plan(kruhy[i].Body[1]).yy) / 2;
            EXPECT_NEAR(y, double(i) * c.prumer, 1e-9);
        }
    }
    // A change that is only starting leaves the count alone; copying does not copy it.
    p.Prumer = 0.1;
    // A value no recount would give: the line is still the 2 m one of the last case, which at 0.1
    // would make 21 stakes.
    p.Pocet = 77;
    p.Changed(chZacinaMenit, 0, 0);
    EXPECT_EQ(p.Pocet, 77);
    tPalisada kopie(nullptr);
    kopie.Assign(&p);
    EXPECT_EQ(kopie.Pocet, 0);
    EXPECT_EQ(kopie.Prumer, 0.1);
    tWhoAmi w;
    EXPECT_EQ(p.WhoAmI(&w, nullptr), kpPalisada);
    EXPECT_EQ(w.KKat, 43);
    // The 2.0 is the line left by the last case, and 77 shows that the text reports the stored
    // count without working it out again.
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("Délka %f, počet kůlů: %d"), {2.0, 77}));
}

TEST(Palisade, RecordAtItsGates) {
    tPalisada p(nullptr);
    p.Pocet = 31;
    p.VyskyNadTerenem = false;
    p.Material.SetTextInt(12);
    const QByteArray b = Zapis(p);
    tPalisada u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    EXPECT_EQ(u.Pocet, 31);
    struct tPripad {
        int verze;
        bool material, nadTerenem;
    };
    // Each gate is tried from both sides. From 3635 a full material stands where a single palette
    // index stood before; from 3663 a byte for VyskyNadTerenem follows the count.
    for (const tPripad c : {tPripad{3634, false, false}, tPripad{3635, true, false}, tPripad{3662, true, false},
                            tPripad{3663, true, true}}) {
        SCOPED_TRACE(c.verze);
        tPalisada vzor(nullptr);
        tBajty d;
        d.raw(CastLomenice(vzor, c.verze)).f64(1.0).f64(2.0).f64(0.15);
        if (c.material) d.raw(MaterialTextury(4, c.verze));
        else d.u8(9);
        d.i32(14);
        // Written as 0 because records without the byte read as true; a 1 here would not show
        // whether the byte was read.
        if (c.nadTerenem) d.u8(0);
        tPalisada r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.Vyska1, 1.0);
        EXPECT_EQ(r.Vyska2, 2.0);
        EXPECT_EQ(r.Prumer, 0.15);
        EXPECT_EQ(r.Pocet, 14);
        EXPECT_EQ(r.Material.Typ, c.material ? tmTextInt : tmBarva);
        if (c.material) EXPECT_EQ(r.Material.TextInt, 4);
        else EXPECT_EQ(r.Material.Barva1Bgra, Barva::PaletaBgra[9]);
        // Palette index 9 of the old records becomes a plain colour material, while this flag is
        // false only where the record carries it.
        EXPECT_EQ(r.VyskyNadTerenem, !c.nadTerenem);
    }
}

TEST(FenceAndPalisade, OldTwoLetterFormat) {
    // The old base: UInt16 id, layer, two bytes, Int16 x and y; the polyline's angle, x and y
    // sizes, line count, kind byte and four bytes.
    const auto zaklad = [](int16_t sx, int16_t sy) {
        return tBajty{}.u16(5).u8(1).u16(0).i16(100).i16(-200).i16(0).i16(sx).i16(sy).i16(0).u8(0).u32(0);
    };
    tImportInfo info;
    // Lengths are kept in the units of the coordinates: here a tenth of a millimetre.
    info.mul = 1e-4;
    for (const int stara : {120, 130}) {
        SCOPED_TRACE(stara);
        info.OpeningVer = uint16_t(stara);
        tBajty b = zaklad(0, 0);
        b.u8(3).u8(0).i16(0).i16(25000).i16(0).i16(0).u8(0).u8(11);
        // Version 130 ends with one more Int16. It is zero and no value below depends on it, so
        // only the check that the stream was read to its end notices a reader that misses it.
        if (stara >= 130) b.i16(0);
        tPlot p(nullptr);
        TMemoryStream m(b.b);
        p.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(p.MaterialPole, 2);
        // 25000 units of 1e-4 m.
        EXPECT_DOUBLE_EQ(p.SirkaPole, 2.5);
        EXPECT_EQ(p.Barva, 11);
        EXPECT_EQ(p.PrumerSloupku, 0.06);
    }
    for (const int stara : {150, 151}) {
        SCOPED_TRACE(stara);
        info.OpeningVer = uint16_t(stara);
        // For a palisade the base's sizes carry meaning: x is the stake diameter, 1000 × 1e-4 =
        // 0.1 m, and y the height, 12000 × 1e-4 = 1.2 m.
        tBajty b = zaklad(1000, 12000);
        b.u8(6);
        // Version 151 adds the count and two separate heights, 1.0 and 1.5 m, which take the place
        // of the base's 1.2 m.
        if (stara > 150) b.i16(9).i16(10000).i16(15000);
        tPalisada p(nullptr);
        TMemoryStream m(b.b);
        p.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(p.Prumer, 0.1);
        EXPECT_EQ(p.Material.Typ, tmBarva);
        EXPECT_DOUBLE_EQ(p.Vyska1, stara > 150 ? 1.0 : 1.2);
        EXPECT_DOUBLE_EQ(p.Vyska2, stara > 150 ? 1.5 : 1.2);
        // Version 150 stores no count, and the import leaves 1.
        EXPECT_EQ(p.Pocet, stara > 150 ? 9 : 1);
        // Cut short, the reader raises.
        tPalisada q(nullptr);
        // The cut takes the colour byte in version 150 and half of the second height in 151, so a
        // partly present number must be refused as well.
        TMemoryStream kratky(b.b.left(b.b.size() - 1));
        EXPECT_THROW(q.ImportZeStareVerze_Get(kratky, info), ExHortana);
    }
}
