// Trellis and plot boundary: defaults, plan drawing, records at their gates; every new
// landscape kind through the element-list stream.
#include <gtest/gtest.h>

#include "elements/landscape/PomocneKomunikaci.h"
#include "core/Chyby.h"
#include "common/Registrovano.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/landscape/Zahon.h"
#include "project/KodyPrvku.h"

// The round trip compares the bytes of two records instead of single fields, so any written value
// that is read back wrongly shows up.
TEST(Trellis, DefaultsPostsAndRecord) {
    tTrelaz t(nullptr);
    EXPECT_EQ(t.Vyska, 2.0);
    EXPECT_EQ(t.DejTypCary(0), 0xF001);
    EXPECT_EQ(t.Material.Meritko, 15);
    EXPECT_EQ(t.Material.Srafy, 7);
    EXPECT_NEAR(t.SpocitejDelku(false), 3, 1e-12);
    tWhoAmi w;
    EXPECT_EQ(t.WhoAmI(&w, nullptr), 27);
    EXPECT_EQ(w.Kat, 7);
    EXPECT_EQ(w.KKat, 39);
    // Unselected: circles of 0.1 m at both posts and the line between them.
    tKontext k(10);
    t.Zobraz(&k.kde, 0, 0, 0);
    const auto kruhy = k.canvas->Druhu(QStringLiteral("Ellipse"));
    ASSERT_EQ(kruhy.size(), 2u);
    // Opposite corners of the circle's bounding box average to its centre, so a y sum of -3 puts
    // the first post at y = -1.5, one end of the 3 m default line.
    EXPECT_NEAR(k.Plan(kruhy[0].Body[0]).yy + k.Plan(kruhy[0].Body[1]).yy, -3, 1e-9);
    EXPECT_NEAR(std::abs(kruhy[0].Body[1].x() - kruhy[0].Body[0].x()), 1.0, 1e-9);  // 0.1 m at 10 px/m
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 1u);
    // A post outside the visible limits is not drawn.
    k.canvas->Vymaz();
    // Raising the lower limit to 0 leaves the post at y = -1.5 outside, which is why one circle
    // remains.
    k.kde.LimY1 = 0;
    t.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Ellipse")).size(), 1u);

    t.Vyska = 1.4;
    t.Material.Meritko = 3;
    const QByteArray b = Zapis(t);
    tTrelaz u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    // Before 3370 the material's scale becomes 15.
    for (const int verze : {3369, 3370}) {
        tTrelaz vzor(nullptr);
        tBajty c;
        // The record is the polyline part, then the height, then the material, and both outer
        // parts are themselves built for the version under test.
        c.raw(CastLomenice(vzor, verze)).f64(1.1).raw(MaterialTextury(9, verze));
        tTrelaz r(nullptr);
        // The preset 2 is neither of the expected scales 15 and 0, so a reader that leaves the
        // scale alone fails in both versions.
        r.Material.Meritko = 2;
        Precti(r, c.b, verze);
        EXPECT_EQ(r.Vyska, 1.1);
        EXPECT_EQ(r.Material.TextInt, 9);
        EXPECT_EQ(r.Material.Meritko, verze < 3370 ? 15 : 0) << verze;
    }
}

TEST(PlotBoundary, DefaultsTextsAndRecord) {
    tHranice h(nullptr);
    EXPECT_EQ(h.Jmeno, QStringLiteral("Pozemek"));
    EXPECT_EQ(h.BarvaMonitorBgra, 0u);
    EXPECT_NEAR(h.SpocitejPlochu(), 25, 1e-12);
    tWhoAmi w;
    EXPECT_EQ(h.WhoAmI(&w, nullptr), 28);
    EXPECT_EQ(w.Kat, 11);
    EXPECT_EQ(w.KKat, 40);
    EXPECT_EQ(w.Info1, QStringLiteral("Pozemek"));
    EXPECT_EQ(w.Info2, QStringLiteral("plocha 25.00 m², obvod 20.00 m"));
    // Hatching only when it has a kind; the closed outline always.
    tKontext k(10);
    h.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 1u);
    // A square has four corners; the fifth point repeats the first and closes the outline.
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine"))[0].Body.size(), 5u);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
    h.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 1);
    k.canvas->Vymaz();
    h.Zobraz(&k.kde, 0, 0, 0);
    // A filled area may arrive as either kind of polygon, so the check fails only when both lists
    // are empty.
    EXPECT_FALSE(k.canvas->Druhu(QStringLiteral("Polygon")).empty() &&
                 k.canvas->Druhu(QStringLiteral("PolygonWithHoles")).empty());
    // A context that forbids hatching draws none.
    k.canvas->Vymaz();
    k.kde.PovoleneSrafovani = -1;
    h.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("PolygonWithHoles")).empty());

    h.Jmeno = QStringLiteral("Parcela 12/3");
    h.BarvaMonitorBgra = 0xFF102030;
    const QByteArray b = Zapis(h);
    tHranice u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    // Before 5075 the colours are palette bytes; before 5238 no hatching.
    struct tPripad {
        int verze;
        bool bgra, srafa;
    };
    // The versions come in pairs on both sides of a gate, 5074/5075 and 5237/5238, so a comparison
    // that is off by one breaks one of the cases.
    for (const tPripad p : {tPripad{5074, false, false}, tPripad{5075, true, false}, tPripad{5237, true, false},
                            tPripad{5238, true, true}}) {
        SCOPED_TRACE(p.verze);
        tHranice vzor(nullptr);
        tBajty c;
        c.raw(CastLomenice(vzor, p.verze)).str(QStringLiteral("Zahrada"));
        // The monitor colour comes first, then the printer colour: four bytes each from 5075 on,
        // one palette byte each before. Old index 5 must become the palette's entry 5 and old
        // index 255 must become 0, the same printer value the newer records carry.
        if (p.bgra) c.u32(0xFF010203).u32(0);
        else c.u8(5).u8(255);
        if (p.srafa) c.u8(0).i16(0).f64(1).u8(0).u32(0).u8(1).str(QString());
        tHranice r(nullptr);
        // The preset 4 must survive a record without hatching and be replaced by the record's 0
        // from 5238 on.
        r.Srafovani.Typ = 4;
        Precti(r, c.b, p.verze);
        EXPECT_EQ(r.Jmeno, QStringLiteral("Zahrada"));
        EXPECT_EQ(r.BarvaMonitorBgra, p.bgra ? 0xFF010203u : Barva::PaletaBgra[5]);
        EXPECT_EQ(r.BarvaTiskarnaBgra, 0u);
        EXPECT_EQ(r.Srafovani.Typ, p.srafa ? 0 : 4);
    }
}

TEST(LandscapeKinds, ElementListRoundTripOfEveryNewKind) {
    // Held as a named local at the top, so it exists through every creation by code and every
    // stream read below.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    const int16_t kody[] = {kpCesta, kpPotok, kpKrizovatka, kpZpevnenaPlocha, kpJezirko, kpZahon, kpTrelaz, kpHranice};
    tSeznam s;
    for (const int16_t kod : kody) {
        tObjektHT *p = VytvorPrvekPodleKodu(kod, nullptr);
        ASSERT_NE(p, nullptr) << kod;
        EXPECT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(kod));
        // Each code gives its own shift, for example 27 moves the trellis by 270 m, so elements
        // that changed places would alter the bytes.
        p->Move(kod * 10.0, 1);
        s.Pridej(p);
    }
    // Links between them survive the list's stream.
    auto *c = dynamic_cast<tCesta *>(s.l[0]);
    auto *z = dynamic_cast<tZpevnenaPlocha *>(s.l[3]);
    ASSERT_TRUE(c && z);
    // The two elements refer to each other by id: the road to the paved area, and the area back to
    // the road. The list indices 0 and 3 follow the order of kody.
    c->kr[1] = z->IdPrvku();
    z->Cesty.push_back({c->IdPrvku(), 1, 0.5});
    TMemoryStream m;
    s.l.Put(m);
    tSeznam t;
    TMemoryStream cteni(m.Data());
    t.l.Get(cteni);
    // This has to hold before t.l[0] is used further down.
    ASSERT_EQ(t.l.Count(), int(std::size(kody)));
    TMemoryStream znovu;
    t.l.Put(znovu);
    EXPECT_EQ(znovu.Data(), m.Data());
    // Compared with the id of the original object, so reading must keep the ids and not hand out
    // new ones.
    EXPECT_EQ(dynamic_cast<tCesta *>(t.l[0])->kr[1], z->IdPrvku());
}

TEST(LandscapeKinds, DamagedListsAreRefusedOrReadSafely) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    const int16_t kody[] = {kpCesta, kpPotok, kpKrizovatka, kpZpevnenaPlocha, kpJezirko, kpZahon, kpTrelaz, kpHranice};
    tSeznam s;
    for (const int16_t kod : kody) {
        tObjektHT *p = VytvorPrvekPodleKodu(kod, nullptr);
        p->Move(kod, -kod);
        s.Pridej(p);
    }
    // Two links give the crossroads a part of variable length, so the cuts and flipped bytes also
    // fall on a count and its entries.
    dynamic_cast<tKrizovatka *>(s.l[2])->Cesty = {{1, 1, 0.25}, {2, 0, 1.5}};
    TMemoryStream m;
    s.l.Put(m);
    const QByteArray dobre = m.Data();
    tKontext k(10);
    // Every truncation and every byte turned over: the reader either refuses the list with
    // the program's error or hands over elements that measure and draw with finite numbers.
    auto zkus = [&](const QByteArray &b) {
        tSeznam t;
        TMemoryStream c(b);
        // Only the program's own error counts as a refusal; any other exception leaves the lambda
        // and fails the test.
        try {
            t.l.Get(c);
        } catch (const ExHortana &) {
        }
        // This runs after a refusal as well, on whatever elements the list holds by then.
        for (int i = 0; i < t.l.Count(); ++i) {
            tObjektHT *p = t.l[i];
            const double a = p->SpocitejPlochu(), d = p->SpocitejDelku(false);
            EXPECT_FALSE(std::isinf(a) || std::isinf(d));
            p->Zobraz(&k.kde, p->GetX(), p->GetY(), 0);
        }
    };
    // Prefixes are tried at every third length, starting with the empty buffer, while the loop
    // after it damages each byte in turn.
    for (int n = 0; n < dobre.size(); n += 3) zkus(dobre.left(n));
    for (int i = 0; i < dobre.size(); ++i) {
        QByteArray b = dobre;
        // The exclusive or inverts all eight bits, so 0x01 becomes 0xFE. The copy is fresh each
        // time, so exactly one byte differs from the good stream.
        b[i] = char(b[i] ^ 0xFF);
        zkus(b);
    }
    k.canvas->Vymaz();
}
