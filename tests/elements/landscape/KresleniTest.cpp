// Drawn segment, circle, arc and curve and the slope hatching: records at their gates against
// hand-built bytes, drawing on the recording canvas, handle editing and the curve's shapefile
// shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KresbaNaObraz.h"
#include "PomocneKomunikaci.h"
#include "common/Registrovano.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/SrafovaniSvahu.h"
#include "project/CilExportuEsri.h"
#include "project/KodyPrvku.h"

namespace {

// The 3D colour as a file of version v stores it: a palette byte before 5077.
void Barva3D(tBajty &b, int verze, int paleta, uint32_t bgra) {
    if (verze < 5077) b.u8(paleta);
    else b.u32(bgra);
}

// An empty hatching record as a file of version v stores it, also between 6043 and 6172, when
// it had an angle as a Double and an opacity but no underlay yet.
QByteArray PrazdnaSrafa(int verze) {
    if (verze > 6042 && verze <= 6172)
        return tBajty{}.u8(0).f64(0).f64(1).u8(0).u32(0).u8(1).str(QString()).hod(1.0f).b;
    return SrafaVeVerzi(verze);
}

double DelkaNaZarizeni(const QPointF &a, const QPointF &b, double k = 10) { return std::hypot(a.x() - b.x(), a.y() - b.y()) / k; }

} // namespace

TEST(DrawnSegment, RecordAtEveryGate) {
    struct tPripad {
        int verze;
        int paleta;           // the palette byte of files before 5077
        uint32_t ocekavana;   // the 3D colour read
        bool znacky;
    };
    const tPripad pripady[] = {
        {5076, 255, 0, false},      {5076, 254, 1, false}, {5076, 253, 2, false},
        {5076, 5, Barva::PaletaBgra[5], false}, {5077, 0, 0xFF112233u, false}, {6220, 0, 0xFF112233u, false},
        {6221, 0, 0xFF112233u, true},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.verze * 1000 + p.paleta);
        tKresleniUsecka vzor(nullptr);
        tBajty b;
        b.raw(CastPrvku(vzor, p.verze)).f64(-1).f64(2).f64(0.5).f64(3).f64(4).f64(1.5);
        if (p.znacky) b.u8(3).u8(7).f64(0.25);
        b.u8(1);
        Barva3D(b, p.verze, p.paleta, 0xFF112233u);
        tKresleniUsecka r(nullptr);
        Precti(r, b.b, p.verze);
        EXPECT_EQ(r.ZacatekX, -1);
        EXPECT_EQ(r.ZacatekY, 2);
        EXPECT_EQ(r.ZacatekVyska, 0.5);
        EXPECT_EQ(r.KonecX, 3);
        EXPECT_EQ(r.KonecY, 4);
        EXPECT_EQ(r.KonecVyska, 1.5);
        EXPECT_TRUE(r.ZobrazitVe3D);
        EXPECT_EQ(r.Barva3DBgra, p.ocekavana);
        // Older data keep the constructor's marks.
        EXPECT_EQ(r.ZnackaNaKonciCary1, p.znacky ? 3 : 0);
        EXPECT_EQ(r.ZnackaNaKonciCary2, p.znacky ? 7 : 0);
        EXPECT_EQ(r.ZnackaNaKonciVelikost, p.znacky ? 0.25 : 0.5);
        if (p.verze == 6221) EXPECT_EQ(Zapis(r), b.b);  // the current form, byte for byte
    }
    // A record cut short is refused.
    tKresleniUsecka u(nullptr);
    const QByteArray cely = Zapis(u);
    tKresleniUsecka r(nullptr);
    EXPECT_ANY_THROW(Precti(r, cely.left(cely.size() - 2)));
}

TEST(DrawnCircleArcCurve, RecordsAtTheirGates) {
    // Circle: the hatching only after 6080 (an empty one in its old form, a filled one now).
    for (const int verze : {5076, 6080, 6081, kAktualniVerze}) {
        SCOPED_TRACE(verze);
        tKresleniKruznice vzor(nullptr);
        tBajty b;
        b.raw(CastPrvku(vzor, verze)).f64(2.5).u8(0);
        Barva3D(b, verze, 254, 0xFF0000FFu);
        const bool plna = verze == kAktualniVerze;
        if (plna) {
            tSrafovaniVPudoryseObj s;
            s.NastavPlnouBarvu(0xFF00FF00u, 1);
            TMemoryStream sm;
            s.Put(sm);
            b.raw(sm.Data());
        } else if (verze > 6080) {
            b.raw(PrazdnaSrafa(verze));
        }
        tKresleniKruznice r(nullptr);
        r.Srafovani.Typ = 3;
        ASSERT_NO_THROW(Precti(r, b.b, verze));
        EXPECT_EQ(r.Polomer, 2.5);
        EXPECT_FALSE(r.ZobrazitVe3D);
        EXPECT_EQ(r.Barva3DBgra, verze < 5077 ? 1u : 0xFF0000FFu);
        if (verze <= 6080) EXPECT_EQ(r.Srafovani.Typ, 3);  // older data keep what they had
        else EXPECT_EQ(r.Srafovani.Typ != 0, plna);
        if (plna) EXPECT_EQ(Zapis(r), b.b);
    }
    // Arc: no gate but the colour's.
    {
        tKresleniKruhovyOblouk vzor(nullptr);
        tBajty b;
        b.raw(CastPrvku(vzor, kAktualniVerze)).f64(3).f64(300).f64(60).u8(1).u32(0xFF445566u);
        tKresleniKruhovyOblouk r(nullptr);
        ASSERT_NO_THROW(Precti(r, b.b));
        EXPECT_EQ(r.Polomer, 3);
        EXPECT_EQ(r.PocatecniUhelDeg, 300);
        EXPECT_EQ(r.KoncovyUhelDeg, 60);
        EXPECT_EQ(r.Barva3DBgra, 0xFF445566u);
        EXPECT_EQ(Zapis(r), b.b);
    }
    // Curve: hatching after 6070, marks after 6221.
    for (const int verze : {6070, 6071, 6221, 6222}) {
        SCOPED_TRACE(verze);
        tKresleniKrivka vzor(nullptr);
        tBajty b;
        b.raw(CastLomenice(vzor, verze)).u8(1);
        if (verze > 6221) b.u8(1).u8(5).f64(0.75);
        b.u8(1).u32(0xFF010203u);
        if (verze > 6070) b.raw(PrazdnaSrafa(verze));
        tKresleniKrivka r(nullptr);
        r.Srafovani.Typ = 3;
        ASSERT_NO_THROW(Precti(r, b.b, verze));
        EXPECT_TRUE(r.Uzavrit);
        EXPECT_EQ(r.ZnackaNaKonciCary2, verze > 6221 ? 5 : 0);
        EXPECT_EQ(r.ZnackaNaKonciVelikost, verze > 6221 ? 0.75 : 0.5);
        EXPECT_EQ(r.Barva3DBgra, 0xFF010203u);
        EXPECT_EQ(r.Srafovani.Typ, verze > 6070 ? 0 : 3);
        if (verze > 6221) EXPECT_EQ(Zapis(r), b.b);
    }
}

TEST(DrawnSegment, EndMarksShrinkOnAShortSegment) {
    struct tPripad {
        uint8_t z1, z2;
        double velikost;
        double zakladna;  // distance of each arrow's base from its tip
    };
    // A 4 m segment: both marks of size 3 do not fit and draw at 2 (scaled by 4/6); one fits.
    for (const tPripad p : {tPripad{1, 1, 3, 2}, tPripad{1, 0, 3, 3}, tPripad{0, 1, 1, 1}}) {
        SCOPED_TRACE(int(p.z1) * 10 + p.z2);
        tKresleniUsecka u(nullptr);
        u.ZnackaNaKonciCary1 = p.z1;
        u.ZnackaNaKonciCary2 = p.z2;
        u.ZnackaNaKonciVelikost = p.velikost;
        tKontext k(10);
        u.Zobraz(&k.kde, 1, 1, 0);
        const auto sipky = k.canvas->Druhu(QStringLiteral("Polygon"));
        ASSERT_EQ(sipky.size(), size_t((p.z1 ? 1 : 0) + (p.z2 ? 1 : 0)));
        size_t i = 0;
        if (p.z1) {
            EXPECT_NEAR(k.Plan(sipky[i].Body[0]).xx, -1, 1e-9);
            EXPECT_NEAR(DelkaNaZarizeni(sipky[i].Body[0], (sipky[i].Body[1] + sipky[i].Body[2]) / 2), p.zakladna, 1e-9);
            ++i;
        }
        if (p.z2) {
            EXPECT_NEAR(k.Plan(sipky[i].Body[0]).xx, 3, 1e-9);
            EXPECT_NEAR(DelkaNaZarizeni(sipky[i].Body[0], (sipky[i].Body[1] + sipky[i].Body[2]) / 2), p.zakladna, 1e-9);
        }
        // The line stops where the filled arrows begin.
        const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
        ASSERT_EQ(cary.size(), 1u);
        EXPECT_NEAR(k.Plan(cary[0].Body[0]).xx, -1 + (p.z1 ? p.zakladna : 0), 1e-9);
        EXPECT_NEAR(k.Plan(cary[0].Body[1]).xx, 3 - (p.z2 ? p.zakladna : 0), 1e-9);
    }
}

TEST(DrawnSegment, DragRecentresAndLengthKeepsTheMiddle) {
    tKresleniUsecka u(nullptr);
    u.X = 10;
    u.Y = 5;
    u.Uhel = M_PI / 2;
    u.ZmenBodCary(0, 1, 0, {4, 0, 0});
    u.Changed(chPresunBodu, 0, 0);
    EXPECT_NEAR(u.ZacatekX, -3, 1e-12);
    EXPECT_NEAR(u.KonecX, 3, 1e-12);
    EXPECT_NEAR(u.ZacatekY, 0, 1e-12);
    // One metre along the element's x axis, which points up the plan.
    EXPECT_NEAR(u.X, 10, 1e-12);
    EXPECT_NEAR(u.Y, 6, 1e-12);
    // Picking: perpendicular on the segment, the nearer end beyond it.
    EXPECT_NEAR(u.HowFar(9, 6), 1, 1e-12);
    EXPECT_NEAR(u.HowFar(10, 11), 4, 1e-12);

    struct tPripad {
        double z0, k0, delka;
        double z1, k1;
    };
    for (const tPripad p : {tPripad{-1, 1, 2 + 1e-13, -1, 1}, tPripad{-1, 3, 6, -2, 4}, tPripad{1, 1, 4, -1, 3}}) {
        SCOPED_TRACE(p.delka);
        tKresleniUsecka s(nullptr);
        s.ZacatekX = p.z0;
        s.KonecX = p.k0;
        s.ZacatekY = s.KonecY = 0.5;
        s.ZmenDelkuUsecky(p.delka);
        EXPECT_DOUBLE_EQ(s.ZacatekX, p.z1);
        EXPECT_DOUBLE_EQ(s.KonecX, p.k1);
        EXPECT_DOUBLE_EQ(s.ZacatekY, 0.5);
        EXPECT_DOUBLE_EQ(s.KonecY, 0.5);
    }
    tWhoAmi w;
    tKresleniUsecka d(nullptr);
    EXPECT_EQ(d.WhoAmI(&w, nullptr), 56);
    EXPECT_EQ(w.KKat, 76);
    EXPECT_TRUE(w.Info1.startsWith(QStringLiteral("Délka úsečky: 4")));
}

TEST(DrawnArc, BoxHoldsTheArcWhateverItsEndsAndTurn) {
    // The plan skips an element whose box misses the view: every part of the arc, in any
    // quadrant and across 0 degrees, must lie in the box.
    struct tPripad {
        double polomer, od, po, uhel;
    };
    const tPripad pripady[] = {
        {2, 45, 135, 0}, {3, 300, 60, 0}, {1.5, 170, 190, 0.8}, {4, 0, 359, 0}, {2.5, 200, 340, -2},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.od << " " << p.po << " " << p.uhel);
        tKresleniKruhovyOblouk a(nullptr);
        a.Polomer = p.polomer;
        a.PocatecniUhelDeg = p.od;
        a.KoncovyUhelDeg = p.po;
        a.Uhel = p.uhel;
        a.Move(1, -2);
        const tKresbaNaObraz k = NakresliNaObraz(a, 60);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        EXPECT_TRUE(BoxDrziKresbu(k, 2));
    }
    tKresleniKruhovyOblouk a(nullptr);
    a.Polomer = std::numeric_limits<double>::infinity();
    a.PripravBBox2D();
    EXPECT_EQ(a.BBox2DState, bbsUnableToCompute);
}

TEST(DrawnArc, HandlesPickingAndThreePointEdit) {
    // An arc through 0: the middle handle lies at 0 degrees.
    tKresleniKruhovyOblouk a(nullptr);
    a.Polomer = 2;
    a.PocatecniUhelDeg = 300;
    a.KoncovyUhelDeg = 60;
    const tVrchol m = a.DejBodCary(0, 1).v;
    EXPECT_NEAR(m.xx, 2, 1e-12);
    EXPECT_NEAR(m.yy, 0, 1e-12);
    // On the arc: radial distance; opposite: the nearer end point.
    EXPECT_NEAR(a.HowFar(3, 0), 1, 1e-12);
    const double ex = 2 * std::cos(M_PI / 3), ey = 2 * std::sin(M_PI / 3);
    EXPECT_NEAR(a.HowFar(-2, 0.1), (-2 - ex) * (-2 - ex) + (0.1 - ey) * (0.1 - ey), 1e-9);

    // Dragging the middle point across the chord bends the arc to the other side.
    tKresleniKruhovyOblouk b(nullptr);
    b.Polomer = 1;
    b.PocatecniUhelDeg = 0;
    b.KoncovyUhelDeg = 180;
    b.Changed(chZacinaMenit, 0, 0);
    b.ZmenBodCary(0, 1, 0, {0, -1, 0});
    EXPECT_NEAR(b.Polomer, 1, 1e-12);
    EXPECT_NEAR(b.X, 0, 1e-12);
    // While dragging, the arc draws the other way round.
    tKontext k(10);
    b.Zobraz(&k.kde, b.X, b.Y, 0);
    const auto oblouky = k.canvas->Druhu(QStringLiteral("Arc"));
    ASSERT_EQ(oblouky.size(), 1u);
    EXPECT_NEAR(oblouky[0].Uhel, M_PI, 1e-9);
    b.Changed(chPresunBodu, 0, 0);
    EXPECT_FALSE(b.DocasnaData);
    EXPECT_NEAR(b.PocatecniUhelDeg, 180, 1e-9);
    EXPECT_NEAR(b.KoncovyUhelDeg, 0, 1e-9);
    EXPECT_NEAR(b.DejBodCary(0, 1).v.yy, -1, 1e-9);

    // Three points on one line change nothing; nor does a drag without its start.
    tKresleniKruhovyOblouk c(nullptr);
    c.Changed(chZacinaMenit, 0, 0);
    const tVrchol s = c.DejBodCary(0, 2).v, e = c.DejBodCary(0, 3).v;
    c.ZmenBodCary(0, 1, 0, {(s.xx + e.xx) / 2, (s.yy + e.yy) / 2, 0});
    EXPECT_EQ(c.Polomer, 1.5);
    EXPECT_EQ(c.PocatecniUhelDeg, 45);
    c.Changed(chPresunBodu, 0, 0);
    c.ZmenBodCary(0, 3, 0, {5, 5, 0});
    EXPECT_EQ(c.Polomer, 1.5);
    // The box follows every change.
    c.BBox2DState = bbsReady;
    c.Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(c.BBox2DState, bbsNull);

    // Flips exchange the ends.
    tKresleniKruhovyOblouk f(nullptr);
    f.Y = 1;
    f.PreklopPrvekSvisle(0, 0);
    EXPECT_NEAR(f.PocatecniUhelDeg, 225, 1e-12);
    EXPECT_NEAR(f.KoncovyUhelDeg, 315, 1e-12);
    EXPECT_NEAR(f.Y, -1, 1e-12);
    f.PreklopPrvekVodorovne(1, 0);
    EXPECT_NEAR(f.PocatecniUhelDeg, 225, 1e-12);
    EXPECT_NEAR(f.KoncovyUhelDeg, 315, 1e-12);
    EXPECT_NEAR(f.X, 2, 1e-12);
}

TEST(DrawnCircle, CullingHandlesAndHatching) {
    struct tPripad {
        double r, x;
        bool kresli;
    };
    for (const tPripad p : {tPripad{0, 0, false}, tPripad{0.5, 0, true}, tPripad{0.5, 2, false}}) {
        tKresleniKruznice c(nullptr);
        c.Polomer = p.r;
        tKontext k(10);
        k.kde.LimX1 = k.kde.LimY1 = -0.5;
        k.kde.LimX2 = k.kde.LimY2 = 0.5;
        const double x = p.x ? 0.5 + p.x + p.r : 0;  // the circle's nearest point p.x outside
        c.Zobraz(&k.kde, x, 0, 0);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Ellipse")).size(), p.kresli ? 1u : 0u) << p.r << " " << p.x;
    }
    tKresleniKruznice c(nullptr);
    c.ZmenBodCary(0, 1, 0, {3, 4, 0});
    EXPECT_EQ(c.Polomer, 5);
    c.Uhel = M_PI / 2;
    c.ZmenBodCary(0, 0, 0, {1, 0, 0});
    EXPECT_NEAR(c.X, 0, 1e-12);
    EXPECT_NEAR(c.Y, 1, 1e-12);
    EXPECT_NEAR(c.HowFar(0, 7), 1, 1e-12);
    // Hatched: a polygon of as many sides as the circle is wide in device units.
    c.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 1);
    tKontext k(10);
    c.Zobraz(&k.kde, 0, 0, 0);
    auto plochy = k.canvas->Druhu(QStringLiteral("Polygon"));
    for (const auto &z : k.canvas->Druhu(QStringLiteral("PolygonWithHoles"))) plochy.push_back(z);
    ASSERT_EQ(plochy.size(), 1u);
    EXPECT_GE(plochy[0].Body.size(), 100u);
    EXPECT_LE(plochy[0].Body.size(), 101u);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Ellipse")).size(), 1u);
    tWhoAmi w;
    EXPECT_EQ(c.WhoAmI(&w, nullptr), 57);
    EXPECT_EQ(w.Info2, QStringLiteral("plocha 78.54 m², obvod 31.42 m"));
}

namespace {

struct tZaznamEsri : tCilExportuEsri {
    struct tTvar {
        QString druh, klic;
        std::vector<tBod> body;
        tAtributy atributy;
    };
    std::vector<tTvar> tvary;
    bool PridejBod(const tProjekt *, const QString &, const tBod &, const tAtributy &) override { return false; }
    bool PridejPolygon(const tProjekt *, const QString &klic, const std::vector<tBod> &obrys,
                       const tAtributy &a) override {
        tvary.push_back({QStringLiteral("polygon"), klic, obrys, a});
        return true;
    }
    bool PridejLomenouCaru(const tProjekt *, const QString &klic, const std::vector<tBod> &cara,
                           const tAtributy &a) override {
        tvary.push_back({QStringLiteral("polyline"), klic, cara, a});
        return true;
    }
};

QStringList NazvyAtributuEsri(const tCilExportuEsri::tAtributy &a) {
    QStringList n;
    for (const auto &p : a) n << p.first;
    return n;
}

} // namespace

TEST(DrawnCurve, ClosedFlagMarksHatchingAndShapes) {
    tKresleniKrivka k(nullptr);
    EXPECT_EQ(k.DejTypCary(0), 0xF003);
    k.Uzavrit = true;
    k.Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(k.DejTypCary(0), 0xF00B);
    k.Uzavrit = false;
    k.Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(k.DejTypCary(0), 0xF003);

    // Two vertices are never hatched; the dot at the end takes half its size off the line.
    k.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 1);
    k.ZnackaNaKonciCary2 = 5;
    k.ZnackaNaKonciVelikost = 1;
    tKontext kk(10);
    k.Zobraz(&kk.kde, 0, 0, 0);
    EXPECT_TRUE(kk.canvas->Druhu(QStringLiteral("Polygon")).empty());
    EXPECT_EQ(kk.canvas->Druhu(QStringLiteral("Ellipse")).size(), 1u);
    const auto cary = kk.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(cary.size(), 1u);
    EXPECT_NEAR(kk.Plan(cary[0].Body.back()).xx, 1.5, 1e-9);

    struct tPripad {
        bool uzavrit;
        std::vector<tVrchol> vrcholy;
        const char *druh, *klic;
        QStringList atributy;
    };
    const tPripad pripady[] = {
        {false, Vrcholy({{0, 0}, {3, 4}}), "polyline", "Křivka (hranice)", {"Delka_m", "Barva"}},
        {true, Vrcholy({{0, 0}, {3, 4}}), "polyline", "Křivka (hranice)", {"Obvod_m", "Plocha_m2", "Barva"}},
        {false, Vrcholy({{0, 0}, {3, 0}, {3, 4}}), "polygon", "Křivka (plocha)", {"Delka_m", "Plocha_m2", "Barva"}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.klic);
        tKresleniKrivka c(nullptr);
        c.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 1);
        c.Uzavrit = p.uzavrit;
        c.OdstranCary();
        c.VytvorCaru(int32_t(p.vrcholy.size()), p.vrcholy.data(), p.uzavrit ? 0xF00B : 0xF003);
        c.CaraBgra.BarvaBgra = 0xFF123456u;
        c.X = 100;
        tZaznamEsri z;
        c.ExportujDoEsri(&z, nullptr);
        ASSERT_EQ(z.tvary.size(), 1u);
        EXPECT_EQ(z.tvary[0].druh, QString::fromLatin1(p.druh));
        EXPECT_EQ(z.tvary[0].klic, QString::fromUtf8(p.klic));
        EXPECT_EQ(NazvyAtributuEsri(z.tvary[0].atributy), p.atributy);
        EXPECT_DOUBLE_EQ(z.tvary[0].body.front().xx, 100);
        EXPECT_DOUBLE_EQ(z.tvary[0].atributy[0].second.toDouble(), c.SpocitejDelku(false));
        EXPECT_EQ(z.tvary[0].atributy.back().second.toInt(), 0x123456);
    }
}

TEST(SlopeHatching, HatchesOfTheEdges) {
    struct tPripad {
        const char *nazev;
        double dlouheProcent, dlouheMax, kratkeProcent, rozestup;
        std::vector<double> delky;
    };
    const tPripad pripady[] = {
        {"default", 100, 100, 40, 2, {2, 0.8, 2, 0.8, 2}},
        {"over 100 percent", 150, 100, 40, 2, {2, 0.8, 2, 0.8, 2}},
        {"negative percent", -10, 100, 40, 2, {0, 0.8, 0, 0.8, 0}},
        {"longest 1 m", 100, 1, 40, 2, {1, 0.8, 1, 0.8, 1}},
        {"no limit", 100, 0, 40, 2, {2, 0.8, 2, 0.8, 2}},
        {"no spacing", 100, 100, 40, 0, {}},
        {"spacing 1", 100, 100, 40, 1, {2, 0.8, 2, 0.8, 2, 0.8, 2, 0.8, 2}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tSrafovaniSvahu s(nullptr);
        s.DlouheSrafyProcent = p.dlouheProcent;
        s.DlouheSrafyMaxDelka = p.dlouheMax;
        s.KratkeSrafyProcent = p.kratkeProcent;
        s.RozestupDlouhychSraf = p.rozestup;
        s.PripravCache(0, 0, 0);
        ASSERT_EQ(s.CacheSrafy.size(), p.delky.size());
        for (size_t i = 0; i < p.delky.size(); ++i) {
            const auto &h = s.CacheSrafy[i];
            EXPECT_NEAR(h.Zacatek.xx, -2 + 4.0 * double(i) / double(p.delky.size() - 1), 1e-12) << i;
            EXPECT_NEAR(h.Zacatek.yy, 1, 1e-12);
            EXPECT_NEAR(h.Konec.xx, h.Zacatek.xx, 1e-12);
            EXPECT_NEAR(h.Zacatek.yy - h.Konec.yy, p.delky[i], 1e-12) << i;
        }
    }
    // A longer lower edge is divided in as many pieces: the hatches fan out.
    tSrafovaniSvahu f(nullptr);
    tVrchol *dolni = f.DejUkazatelNaVrcholy(1);
    dolni[0].xx = -4;
    dolni[1].xx = 4;
    f.PripravCache(0, 0, 0);
    ASSERT_EQ(f.CacheSrafy.size(), 5u);
    EXPECT_NEAR(f.CacheSrafy[0].Konec.xx, -4, 1e-12);
    EXPECT_NEAR(f.CacheSrafy[1].Konec.xx, -1 + 0.4 * (-2 + 1), 1e-12);
    // A lower edge without vertices gives none.
    tSrafovaniSvahu bez(nullptr);
    bez.OdstranCaru(1, false);
    bez.PripravCache(0, 0, 0);
    EXPECT_TRUE(bez.CacheSrafy.empty());
    // A spacing of 3 micrometres on a kilometre edge stays within a bounded count.
    tSrafovaniSvahu d(nullptr);
    d.DejUkazatelNaVrcholy(0)[1].xx = 1000;
    d.DejUkazatelNaVrcholy(1)[1].xx = 1000;
    d.RozestupDlouhychSraf = 3e-6;
    d.PripravCache(0, 0, 0);
    EXPECT_EQ(d.CacheSrafy.size(), size_t(2 * tSrafovaniSvahu::kMaxDlouhychSraf + 1));
}

TEST(SlopeHatching, DrawingPickingCacheAndRecord) {
    tSrafovaniSvahu s(nullptr);
    s.X = 10;
    tKontext k(10);
    s.Zobraz(&k.kde, s.X, s.Y, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 5u);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 2u);
    // The drawing's cache serves picking: a point beside a short hatch.
    EXPECT_NEAR(s.HowFar(9.1, 0.5), 0.01, 1e-12);
    s.Changed(chVlastnosti, 0, 0);
    EXPECT_FALSE(s.CacheSrafyPripravena);
    EXPECT_NEAR(s.HowFar(9.1, 0.5), 0.01, 1e-12);  // computed again where it stands
    // Drawn at another placement, the hatches follow it rather than staying where they were.
    k.canvas->Vymaz();
    s.Zobraz(&k.kde, 20, 0, 0);
    const auto posunute = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(posunute.size(), 5u);
    EXPECT_NEAR(k.Plan(posunute[0].Body[0]).xx, 18, 1e-9);
    EXPECT_NEAR(s.HowFar(9.1, 0.5), 0.01, 1e-12);
    // Hidden edges; a selected element shows both, the lower one dashed, and the closing sides.
    s.ZobrazitHorniKrivku = s.ZobrazitDolniKrivku = false;
    k.canvas->Vymaz();
    s.Zobraz(&k.kde, s.X, s.Y, 0);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("PolyLine")).empty());
    s.Sel = 1;
    k.canvas->Vymaz();
    s.Zobraz(&k.kde, s.X, s.Y, 0);
    int carkovane = 0, plne = 0, tlumene = 0;
    for (const auto &z : k.canvas->Zaznamy()) {
        if (z.Druh == QStringLiteral("PolyLine") && z.Body.size() == 2) ++(z.StylPera == psDash ? carkovane : plne);
        if (z.Druh == QStringLiteral("Line") && std::fabs(z.Kryti - 0.2f) < 1e-6) ++tlumene;
    }
    EXPECT_EQ(carkovane, 1);
    EXPECT_GE(plne, 1);
    EXPECT_EQ(tlumene, 7);  // five hatches and the two closing sides

    tSrafovaniSvahu vzor(nullptr);
    tBajty b;
    b.raw(CastLomenice(vzor, kAktualniVerze)).f64(80).f64(5).f64(30).f64(2.5).f64(1.5).u8(0).u8(1);
    tSrafovaniSvahu r(nullptr);
    Precti(r, b.b);
    EXPECT_EQ(r.DlouheSrafyProcent, 80);
    EXPECT_EQ(r.DlouheSrafyMaxDelka, 5);
    EXPECT_EQ(r.KratkeSrafyProcent, 30);
    EXPECT_EQ(r.KratkeSrafyMaxDelka, 2.5);
    EXPECT_EQ(r.RozestupDlouhychSraf, 1.5);
    EXPECT_FALSE(r.ZobrazitHorniKrivku);
    EXPECT_TRUE(r.ZobrazitDolniKrivku);
    EXPECT_EQ(Zapis(r), b.b);
    tWhoAmi w;
    EXPECT_EQ(r.WhoAmI(&w, nullptr), 62);
    EXPECT_EQ(w.Info1, QStringLiteral("Dlouhé šrafy 80.0 % délky, max 5.00 m, krátké šrafy 30.0 % délky, max 2.50 m"));
}

TEST(DrawnKinds, ElementListRoundTripOfEveryKind) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    const int16_t kody[] = {kpKresleniUsecka, kpKresleniKruznice, kpKresleniKrivka, kpKresleniKruhovyOblouk,
                            kpSrafovaniSvahu};
    tSeznam s;
    for (const int16_t kod : kody) {
        tObjektHT *p = VytvorPrvekPodleKodu(kod, nullptr);
        ASSERT_NE(p, nullptr) << kod;
        EXPECT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(kod));
        p->Move(kod * 10.0, 1);
        s.Pridej(p);
    }
    TMemoryStream m;
    s.l.Put(m);
    tSeznam t;
    TMemoryStream cteni(m.Data());
    t.l.Get(cteni);
    ASSERT_EQ(t.l.Count(), int(std::size(kody)));
    TMemoryStream znovu;
    t.l.Put(znovu);
    EXPECT_EQ(znovu.Data(), m.Data());
    // Every cut of the list is refused or read whole, never past its end.
    for (int delka = 0; delka < m.Size(); delka += 7) {
        tSeznam u;
        TMemoryStream kus(m.Data().left(delka));
        try {
            u.l.Get(kus);
        } catch (const ExHortana &) {
        }
        EXPECT_LE(kus.Position(), delka);
    }
}

TEST(SlopeHatching, PlanBoxHoldsEdgesAndHatches) {
    // Straight and curved edges, fanning and crossing hatches, hatches longer than the gap,
    // turned and far out; 40 px per metre about the element.
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> horni, dolni;
        double procent, uhel, x, y;
        bool hrany;
    };
    const tPripad pripady[] = {
        {"default", {{-2, 1, 0}, {2, 1, 0}}, {{-2, -1, 0}, {2, -1, 0}}, 100, 0, 0, 0, true},
        {"curved edges", {{-3, 1, 0}, {-2, 3, 1}, {2, 3, 1}, {3, 1, 0}}, {{-3, -1, 1}, {-2, -4, 1}, {2, -4, 1}, {3, -1, 1}}, 100, 0.4, 0, 0, true},
        {"hatches only, over a hundred percent, far out", {{-2, 1, 0}, {2, 2, 0}}, {{-4, -3, 0}, {5, -1, 0}}, 250, -0.8, 7.5e5, -1.5e5, false},
        {"one-point upper edge fans out", {{0, 2, 0}}, {{-4, -2, 0}, {0, -3, 0}, {4, -2, 0}}, 100, 1.9, 0, 0, false},
        {"edges crossing", {{-3, -2, 0}, {3, 2, 0}}, {{-3, 2, 0}, {3, -2, 0}}, 100, 0, -2e4, 3e4, true},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tSrafovaniSvahu s(nullptr);
        s.OdstranCary();
        s.VytvorCaru(int32_t(p.horni.size()), p.horni.data(), 0xF003);
        s.VytvorCaru(int32_t(p.dolni.size()), p.dolni.data(), 0xF003);
        s.DlouheSrafyProcent = p.procent;
        s.RozestupDlouhychSraf = 0.5;
        s.ZobrazitHorniKrivku = s.ZobrazitDolniKrivku = p.hrany;
        s.Uhel = p.uhel;
        s.Move(p.x, p.y);
        const tKresbaNaObraz k = NakresliNaObraz(s, 40, 800, p.x, p.y);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
        EXPECT_LT(std::max(k.Box.width(), k.Box.height()), 40 * 12.0);
    }
    // Drawing elsewhere keeps the box; an edit, a reset or a vertex that is no number do not.
    tSrafovaniSvahu s(nullptr);
    s.PripravBBox2D();
    ASSERT_EQ(s.BBox2DState, bbsReady);
    s.PripravCache(0.5, 3, 4);
    EXPECT_EQ(s.BBox2DState, bbsReady);
    s.Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(s.BBox2DState, bbsNull);
    s.PripravBBox2D();
    s.VratitVychoziTvar();
    EXPECT_EQ(s.BBox2DState, bbsNull);
    s.DejUkazatelNaVrcholy(1)[0].yy = std::numeric_limits<double>::quiet_NaN();
    s.PripravBBox2D();
    EXPECT_EQ(s.BBox2DState, bbsUnableToCompute);
}
