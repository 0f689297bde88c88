// Stairs and footbridges: the layout of steps and landings by the stride rule, the planks,
// gaps, arch and railing posts of a footbridge, their plan drawing, and their records at the
// gates against hand-built bytes.
#include <gtest/gtest.h>

#include "elements/landscape/KresbaNaObraz.h"
#include "elements/landscape/PomocneZahradnichPrvku.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "elements/structures/SchodyMustek.h"
#include "project/KodyPrvku.h"
#include "common/Registrovano.h"
#include "printing/PomocneTisku.h"

namespace {
template <typename T> void RovnaOsa(T &p, double delka) {
    p.OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {0, delka, 0}};
    p.VytvorCaru(2, v, 0xF003);
}

std::vector<int> Podesty(const tRozmerySchodu &r) {
    std::vector<int> v;
    for (size_t i = 0; i < r.dilky.size(); ++i)
        if (r.dilky[i].podesta) v.push_back(int(i));
    return v;
}
} // namespace

TEST(Stairs, LayoutByTheStrideRule) {
    struct tPripad {
        const char *nazev;
        double delka, z0, z1;
        uint8_t podestaPo;
        int stupnu, podest;
        double vyskaStupne, stupnice;
        std::vector<int> podesty;  // segment indices of the landings
    };
    const tPripad pripady[] = {
        {"flat 3.15 m: five treads of 0.63", 3.15, 0, 0, 0, 5, 0, 0, 0.63, {}},
        {"1.0 up over 3.0 m: eight steps", 3.0, 0, 1, 0, 8, 0, 0.125, 0.375, {}},
        {"1.0 down over 3.0 m: eight steps", 3.0, 1, 0, 0, 8, 0, 0.125, 0.375, {}},
        {"landing every 4 of 12 steps", 8.82, 0, 0, 4, 12, 2, 0, 0.63, {4, 9}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tSchody s(nullptr);
        RovnaOsa(s, c.delka);
        s.PodestaPo = c.podestaPo;
        const tRozmerySchodu r = s.Rozvrhni(0, 0, 0, c.z0, c.z1);
        EXPECT_EQ(r.pocetStupnu, c.stupnu);
        EXPECT_EQ(r.pocetPodest, c.podest);
        EXPECT_NEAR(r.vyskaStupne, c.vyskaStupne, 1e-9);
        EXPECT_NEAR(r.stupnice, c.stupnice, 1e-9);
        ASSERT_EQ(int(r.dilky.size()), c.stupnu + c.podest);
        EXPECT_EQ(Podesty(r), c.podesty);
        // The treads fill the axis: each as long as its tread or landing, the last ending at the end.
        EXPECT_NEAR(r.dilky.back().d.yy, c.delka, 1e-9);
        for (const tDilekOsy &d : r.dilky)
            EXPECT_NEAR(d.d.yy - d.a.yy, d.podesta ? r.krok : r.stupnice, 0.011);
        // The last step reaches the upper end; descending, the first one stands at the top.
        const double horni = std::max(c.z0, c.z1);
        if (c.z1 >= c.z0) EXPECT_NEAR(r.dilky.back().vyska, horni, 1e-9);
        else EXPECT_NEAR(r.dilky.front().vyska, horni, 1e-9);
        EXPECT_TRUE(r.dilky.front().prvni);
        EXPECT_TRUE(r.dilky.back().posledni);
    }
}

TEST(Stairs, LandingHeightsGoingUpAndDown) {
    // Going up a landing stays at the step before it; going down it lies one riser below that
    // step and the next step stays at the landing, so no riser is walked twice or skipped.
    for (const auto &[z0, z1] : {std::pair{0.0, 1.2}, std::pair{1.2, 0.0}}) {
        SCOPED_TRACE(z0 < z1 ? "up" : "down");
        tSchody s(nullptr);
        RovnaOsa(s, 8.82);
        s.PodestaPo = 4;
        const tRozmerySchodu r = s.Rozvrhni(0, 0, 0, z0, z1);
        ASSERT_GT(r.pocetPodest, 0);
        ASSERT_EQ(int(r.dilky.size()), r.pocetStupnu + r.pocetPodest);
        const double vyska = 1.2 / r.pocetStupnu;
        EXPECT_NEAR(r.vyskaStupne, vyska, 1e-9);
        if (z0 < z1) {
            EXPECT_NEAR(r.dilky.front().vyska, vyska, 1e-9);
            EXPECT_NEAR(r.dilky.back().vyska, 1.2, 1e-9);
        } else {
            EXPECT_NEAR(r.dilky.front().vyska, 1.2, 1e-9);
            EXPECT_NEAR(r.dilky.back().vyska, vyska, 1e-9);
        }
        int podest = 0;
        for (size_t i = 1; i < r.dilky.size(); ++i) {
            const tDilekOsy &a = r.dilky[i - 1], &b = r.dilky[i];
            const double krok = b.vyska - a.vyska;
            if (b.podesta) ++podest;
            if (z0 < z1) EXPECT_NEAR(krok, b.podesta ? 0 : vyska, 1e-9) << i;
            else EXPECT_NEAR(krok, a.podesta ? 0 : -vyska, 1e-9) << i;
        }
        EXPECT_EQ(podest, r.pocetPodest);
    }
}

TEST(Stairs, LandingsNeedRoomAndWidthsChangeAlongTheTreads) {
    // Twelve steps by the rule, but an axis shorter than two step lengths holds no landing.
    tSchody s(nullptr);
    RovnaOsa(s, 1.0);
    s.PodestaPo = 4;
    const tRozmerySchodu r = s.Rozvrhni(0, 0, 0, 0, 4.0);
    EXPECT_EQ(r.pocetPodest, 1);
    RovnaOsa(s, 1.2);
    EXPECT_EQ(s.Rozvrhni(0, 0, 0, 0, 4.0).pocetPodest, 1);
    RovnaOsa(s, 0.6);
    EXPECT_EQ(s.Rozvrhni(0, 0, 0, 0, 4.0).pocetPodest, 0);
    // Widths: 1.0 to 2.0 over five treads grow by 0.2 a tread.
    tSchody w(nullptr);
    RovnaOsa(w, 3.15);
    w.SirkaSchoduNaKonci = 2.0;
    const tRozmerySchodu rw = w.Rozvrhni(0, 0, 0, 0, 0);
    ASSERT_EQ(rw.dilky.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(rw.dilky[i].sirkaZacatek, 1.0 + 0.2 * double(i), 1e-9);
        EXPECT_NEAR(rw.dilky[i].sirkaKonec, 1.2 + 0.2 * double(i), 1e-9);
        EXPECT_NEAR(rw.dilky[i].d.xx - rw.dilky[i].c.xx, -rw.dilky[i].sirkaKonec, 1e-9);
    }
}

TEST(Stairs, DamagedValuesGiveNoStepsOrBoundedOnes) {
    struct tPripad {
        const char *nazev;
        double delka, krok;
        uint8_t podestaPo;
        double z1;
        bool nejakeStupne;
    };
    const tPripad pripady[] = {
        {"step length 0", 3, 0, 0, 0, false},
        {"negative step length", 3, -1, 0, 0, false},
        {"NaN step length", 3, std::nan(""), 0, 0, false},
        {"tiny step length stays within the axis", 0.5, 1e-9, 0, 0, true},
        {"landings longer than the axis leave no tread length", 1.3, 0.63, 1, 30, true},
        {"axis shorter than a centimetre", 0.001, 0.63, 0, 0, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tSchody s(nullptr);
        RovnaOsa(s, c.delka);
        s.DelkaKroku = c.krok;
        s.PodestaPo = c.podestaPo;
        s.SirkaSchoduNaKonci = 3;
        const tRozmerySchodu r = s.Rozvrhni(0, 0, 0, 0, c.z1);
        EXPECT_EQ(!r.dilky.empty(), c.nejakeStupne);
        EXPECT_LE(r.dilky.size(), size_t(c.delka / 0.01) + 2);
        for (const tDilekOsy &d : r.dilky)
            for (const tBod &b : {d.a, d.b, d.c, d.d}) EXPECT_TRUE(std::isfinite(b.xx) && std::isfinite(b.yy));
        tKontext k(10);
        s.Zobraz(&k.kde, 0, 0, 0);
        for (const auto &z : k.canvas->Zaznamy())
            for (const QPointF &b : z.Body) EXPECT_TRUE(std::isfinite(b.x()) && std::isfinite(b.y()));
    }
}

TEST(Stairs, PlanAndStatusText) {
    tSchody s(nullptr);
    RovnaOsa(s, 3.0);
    s.NadZemiKonec = 1.0;
    s.SirkaPostranic = 0;
    tWhoAmi w;
    EXPECT_EQ(s.WhoAmI(&w, nullptr), kpSchody);
    EXPECT_EQ(w.KKat, 58);
    EXPECT_EQ(w.Info2, UNI::FormatCisla(QStringLiteral("Výška stupně %.3f m, šířka stupnice %.3f m, počet stupňů: %d, "
                                                       "vyvýšení začátku: %f m, vyvýšení konce: %f m"),
                                        {0.125, 0.375, 8, 0, 1}));
    // Eight treads: two sides and an end edge each, and the first one's start edge.
    tKontext k(10);
    s.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 8u * 3 + 1);
    // Side boards add four edges on each side of every tread.
    s.SirkaPostranic = 0.08;
    tKontext kp(10);
    s.Zobraz(&kp.kde, 0, 0, 0);
    EXPECT_EQ(kp.canvas->Druhu(QStringLiteral("Line")).size(), 8u * 3 + 1 + 8 * 8);
}

// Stairs on a slope in the plan window or a printed layout, where the drawing context has no
// terrain: the project's active terrain decides the steps, as it does in the terrain window,
// and the status text says the same.
TEST(Stairs, OnASlopeThePlanAndTheStatusTextGoByTheProjectsTerrain) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt pr;
    PridejSvahTerenu(pr);  // height = y over 0..10
    auto *s = new tSchody(&pr);
    RovnaOsa(*s, 3.0);
    s->X = 5;
    s->Y = 1;
    s->SirkaPostranic = 0;
    s->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
    pr.VsechnyPrvky.Add(s);
    // From 1 m up to 4 m over 3 m of axis: m = 9, fourteen steps of riser and tread 3/14 m.
    const double vyska = 3.0 / 14;
    const QString cekany = UNI::FormatCisla(QStringLiteral("Výška stupně %.3f m, šířka stupnice %.3f m, počet stupňů: %d, "
                                                           "vyvýšení začátku: %f m, vyvýšení konce: %f m"),
                                            {vyska, vyska, 14, 0, 0});
    tWhoAmi w;
    s->WhoAmI(&w, &pr);
    EXPECT_EQ(w.Info2, cekany);
    tWhoAmi bezProjektu;
    s->WhoAmI(&bezProjektu, nullptr);  // the element still knows its project
    EXPECT_EQ(bezProjektu.Info2, cekany);
    tKontext k(10);
    ASSERT_EQ(k.kde.AktTeren, nullptr);
    s->Zobraz(&k.kde, s->X, s->Y, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 14u * 3 + 1);
    // A turned plan view draws the same steps: the heights are those of the element's place.
    tKontext otoceny(10);
    s->Zobraz(&otoceny.kde, -2, 7, 90);
    EXPECT_EQ(otoceny.canvas->Druhu(QStringLiteral("Line")).size(), 14u * 3 + 1);
    // With no active terrain the stairs are flat again: five steps.
    pr.Vykres.AktTerenIndex = -1;
    tKontext plochy(10);
    s->Zobraz(&plochy.kde, s->X, s->Y, 0);
    EXPECT_EQ(plochy.canvas->Druhu(QStringLiteral("Line")).size(), 5u * 3 + 1);
}

TEST(Footbridge, PlanksGapsAndOutline) {
    struct tPripad {
        const char *nazev;
        double delka, prkno, mezera;
        size_t prken, car;
    };
    const tPripad pripady[] = {
        // Without gaps only the deck's outline and its two end edges.
        {"no gap: outline and end edges", 3.0, 0.2, 0, 15, 15 * 2 + 2},
        {"gaps: every plank closed", 3.0, 0.2, 0.05, 12, 12 * 4},
        {"axis shorter than a plank: one plank", 0.1, 0.2, 0, 1, 4},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMustek m(nullptr);
        RovnaOsa(m, c.delka);
        m.SirkaPrkna = c.prkno;
        m.SirkaMezery = c.mezera;
        m.SirkaPostranic = 0;
        const std::vector<tDilekOsy> p = m.Prkna(0, 0, 0);
        ASSERT_EQ(p.size(), c.prken);
        tKontext k(10);
        m.Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), c.car);
    }
    // Planks and gaps are stretched to fill the pitches: 3.05 m at 0.25 gives 13 pitches.
    tMustek m(nullptr);
    RovnaOsa(m, 3.05);
    m.SirkaMezery = 0.05;
    const std::vector<tDilekOsy> p = m.Prkna(0, 0, 0);
    ASSERT_EQ(p.size(), 13u);
    // Gap to plank 0.05 : 0.2 kept, 13 planks and 12 gaps in 13 pitches: the plank 0.203125.
    const double g = 0.25 * 0.203125;
    EXPECT_NEAR(p[0].pd.yy - p[0].pa.yy, 0.25 - g, 1e-9);
    EXPECT_NEAR(p[0].pa.yy, g / 2, 1e-9);
    // The short closing plank (0.05 m) has no room for its gap.
    EXPECT_TRUE(p.back().bezMezery);
    EXPECT_FALSE(p.front().bezMezery);
}

TEST(Footbridge, PlanksAtBendsAreAsWideAsTheOthers) {
    // Each plank spans its full width in a straight line from the last one's edge, also where
    // it crosses a bend of the axis; only the closing plank is narrower. Its edges' centres lie
    // on the axis.
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> osa;
        double prkno, mezera, uhel;
        size_t prken;  // 0: not counted here
    };
    const tPripad pripady[] = {
        // 4 planks to 1.2 m, one across the bend to x = sqrt(0.3² - 0.25²), 4 more, the rest.
        {"right-angled bend", {{0, 0, 0}, {0, 1.45, 0}, {1.45, 1.45, 0}}, 0.3, 0, 0, 10},
        {"two bends with gaps, turned", {{0, 0, 0}, {1.1, 0, 0}, {1.1, 1.0, 0}, {2.3, 1.6, 0}}, 0.25, 0.05, 0.7, 0},
        {"sharp bend", {{-1, -1.9, 0}, {0, 0, 0}, {1, -1.9, 0}}, 0.2, 0, 0, 0},
    };
    const auto naOse = [](const std::vector<tBod> &osa, const tBod &b) {
        double nejblize = 1e9;
        for (size_t i = 1; i < osa.size(); ++i) {
            const double ex = osa[i].xx - osa[i - 1].xx, ey = osa[i].yy - osa[i - 1].yy;
            const double t = std::clamp(((b.xx - osa[i - 1].xx) * ex + (b.yy - osa[i - 1].yy) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            nejblize = std::min(nejblize, std::hypot(osa[i - 1].xx + t * ex - b.xx, osa[i - 1].yy + t * ey - b.yy));
        }
        return nejblize;
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMustek m(nullptr);
        m.OdstranCary();
        m.VytvorCaru(int32_t(c.osa.size()), c.osa.data(), 0xF003);
        m.SirkaPrkna = c.prkno;
        m.SirkaMezery = c.mezera;
        m.Uhel = c.uhel;
        std::vector<tBod> osa;
        for (const tVrchol &v : c.osa)
            osa.push_back({v.xx * std::cos(c.uhel) - v.yy * std::sin(c.uhel), v.xx * std::sin(c.uhel) + v.yy * std::cos(c.uhel)});
        const std::vector<tDilekOsy> p = m.Prkna(0, 0, 0);
        if (c.prken) EXPECT_EQ(p.size(), c.prken);
        ASSERT_GT(p.size(), 5u);
        for (size_t i = 0; i < p.size(); ++i) {
            const tBod P{(p[i].a.xx + p[i].b.xx) / 2, (p[i].a.yy + p[i].b.yy) / 2};
            const tBod Q{(p[i].c.xx + p[i].d.xx) / 2, (p[i].c.yy + p[i].d.yy) / 2};
            const double sirka = std::hypot(Q.xx - P.xx, Q.yy - P.yy);
            if (i + 1 < p.size()) EXPECT_NEAR(sirka, c.prkno + c.mezera, 1e-9) << "plank " << i;
            else EXPECT_LE(sirka, c.prkno + c.mezera + 1e-9);
            EXPECT_LT(naOse(osa, P), 1e-9) << "plank " << i;
            EXPECT_LT(naOse(osa, Q), 1e-9) << "plank " << i;
            if (i > 0) EXPECT_LT(std::hypot(p[i - 1].c.xx + p[i - 1].d.xx - 2 * P.xx, p[i - 1].c.yy + p[i - 1].d.yy - 2 * P.yy), 1e-9);
        }
    }
}

TEST(Footbridge, BoxHoldsTheDeckOnBentAxes) {
    // The plan skips an element whose box misses the view. The deck's corners at a bend of
    // the axis reach out along the joint, beyond half the width, and wide side boards
    // reach past the axis: all of it must lie in the box.
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> osa;
        double sirka, postranice, uhel;
    };
    const tPripad pripady[] = {
        {"straight", {{0, 0, 0}, {0, 4, 0}}, 1.0, 0.08, 0},
        {"sharp bend", {{-2, -2, 0}, {0, 2, 0}, {2, -2, 0}}, 1.5, 0.1, 0},
        {"zigzag, turned", {{-3, 0, 0}, {-1, 1.5, 0}, {1, -1.5, 0}, {3, 0, 0}}, 1.2, 0.7, 0.6},
        {"curved", {{-3, -1, 0}, {-1, 3, 1}, {2, 3, 1}, {3, -2, 0}}, 2.0, 0.3, -1.1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMustek m(nullptr);
        m.OdstranCary();
        m.VytvorCaru(int32_t(c.osa.size()), c.osa.data(), 0xF003);
        m.SirkaMustku = c.sirka;
        m.SirkaPostranic = c.postranice;
        m.SirkaMezery = 0.05;
        m.Uhel = c.uhel;
        m.Move(0.5, -0.5);
        const tKresbaNaObraz k = NakresliNaObraz(m, 40);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
    }
    // No axis: nothing drawn and no box, so it is never culled on a box it does not have.
    tMustek m(nullptr);
    m.OdstranCary();
    m.PripravBBox2D();
    EXPECT_EQ(m.BBox2DState, bbsUnableToCompute);
}

TEST(Footbridge, ArchPostsAndDegenerateSizes) {
    tMustek m(nullptr);
    m.VyskaOblouku = 5;
    EXPECT_EQ(m.VyskaObloukuNad(2), 1);
    m.VyskaOblouku = -5;
    EXPECT_EQ(m.VyskaObloukuNad(2), -1);
    // A semicircle over a 2 m chord rises 1 m in the middle; a sag without terrain stays at 0.
    m.VyskaOblouku = 5;
    const tBod A{0, 0}, B{0, 2};
    EXPECT_NEAR(m.VyskaPaluby(A, B, 0, 0, {0, 1}, false), 1, 1e-12);
    EXPECT_NEAR(m.VyskaPaluby(A, B, 0, 0, {0, 0.5}, false), std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(m.VyskaPaluby(A, B, 0.5, 1.5, {0, -3}, false), 0.5, 1e-12);
    EXPECT_NEAR(m.VyskaPaluby(A, B, 0.5, 1.5, {0, 7}, false), 1.5, 1e-12);
    m.VyskaOblouku = -0.3;
    EXPECT_EQ(m.VyskaPaluby(A, B, 0, 0, {0, 1}, false), 0);
    EXPECT_NEAR(m.VyskaPaluby(A, B, 0, 0, {0, 1}, true), -0.3, 1e-12);
    // A chord of no length has neither arch nor slope.
    EXPECT_EQ(m.VyskaPaluby(A, A, 0.7, 2, {3, 3}, true), 0.7);
    // Posts: from the second plank to the last, evenly between.
    const std::vector<bool> s = SchodyMustek::RozmistiSloupky(15, 4, 2);
    std::vector<int> kde;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i]) kde.push_back(int(i) + 1);
    EXPECT_EQ(kde, (std::vector<int>{2, 6, 11, 15}));
    // One post has nothing to spread (the rule would divide by zero); none when it cannot fit.
    const std::vector<bool> jeden = SchodyMustek::RozmistiSloupky(10, 1, 2);
    EXPECT_EQ(std::count(jeden.begin(), jeden.end(), true), 1);
    EXPECT_TRUE(jeden[1]);
    const std::vector<bool> zadny = SchodyMustek::RozmistiSloupky(1, 3, 2);
    EXPECT_EQ(std::count(zadny.begin(), zadny.end(), true), 0);
    // The default bridge on a 3 m axis: 15 planks, round(12 x 0.2 / 1.2) + 1 = 3 posts.
    tMustek b(nullptr);
    RovnaOsa(b, 3.0);
    EXPECT_EQ(b.PocetSloupku(16), 3);
    const std::vector<tDilekOsy> p = b.Prkna(0, 0, 0);
    ASSERT_EQ(p.size(), 15u);
    EXPECT_TRUE(p[1].sloupek);
    EXPECT_TRUE(p[14].sloupek);
    EXPECT_FALSE(p[0].sloupek);
    // A stored width of 0 draws without dividing by it.
    b.SirkaMustku = 0;
    tKontext k(10);
    b.Zobraz(&k.kde, 0, 0, 0);
    for (const auto &z : k.canvas->Zaznamy())
        for (const QPointF &q : z.Body) EXPECT_TRUE(std::isfinite(q.x()) && std::isfinite(q.y()));
}

TEST(StairsAndFootbridge, RecordsAtTheirGates) {
    tSchody s(nullptr);
    s.SirkaSchoduNaKonci = 2.5;
    s.PodestaPo = 3;
    const QByteArray bs = Zapis(s);
    tSchody us(nullptr);
    Precti(us, bs);
    EXPECT_EQ(Zapis(us), bs);
    for (const int verze : {4020, 4021}) {
        SCOPED_TRACE(verze);
        tSchody vzor(nullptr);
        tBajty d;
        d.raw(CastLomenice(vzor, verze)).raw(MaterialTextury(3, verze)).f64(1.4);
        if (verze > 4020) d.f64(0.9);
        d.f64(0.02).f64(0.7).u8(5).f64(0.9).f64(1.0).f64(0.04).u8(1).u8(2);
        d.raw(MaterialTextury(4, verze)).raw(MaterialTextury(5, verze)).f64(0.12).f64(0.06).raw(MaterialTextury(6, verze));
        d.f64(0.3).f64(0.4);
        tSchody r(nullptr);
        Precti(r, d.b, verze);
        EXPECT_EQ(r.SirkaSchoduNaZacatku, 1.4);
        EXPECT_EQ(r.SirkaSchoduNaKonci, verze > 4020 ? 0.9 : 1.4);
        EXPECT_EQ(r.TloustkaStupne, 0.02);
        EXPECT_EQ(r.DelkaKroku, 0.7);
        EXPECT_EQ(r.PodestaPo, 5);
        EXPECT_EQ(r.ZabradliVpravo, 2);
        EXPECT_EQ(r.MaterialPostranic.TextInt, 6);
        EXPECT_EQ(r.NadZemiKonec, 0.4);
        tSchody kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), verze), ExHortana);
    }
    tMustek m(nullptr);
    m.ZabradliVlevo = 2;
    m.SirkaMezery = 0.01;
    const QByteArray bm = Zapis(m);
    tMustek um(nullptr);
    Precti(um, bm);
    EXPECT_EQ(Zapis(um), bm);
    struct tPripad {
        int verze;
        bool roztec, sloupky;
    };
    for (const tPripad c : {tPripad{3361, false, false}, tPripad{3362, true, false}, tPripad{3363, true, true}}) {
        SCOPED_TRACE(c.verze);
        tMustek vzor(nullptr);
        tBajty d;
        d.raw(CastLomenice(vzor, c.verze)).raw(MaterialTextury(3, c.verze));
        d.f64(1.5).f64(0.04).f64(0.3).f64(0.25).f64(0.02).f64(0.9);
        if (c.roztec) d.f64(2.0);
        if (c.sloupky) d.f64(0.08);
        d.u8(1).u8(3).raw(MaterialTextury(4, c.verze));
        if (c.sloupky) d.raw(MaterialTextury(5, c.verze));
        d.f64(0.15).f64(0.1).raw(MaterialTextury(6, c.verze)).f64(0.2).f64(0.3);
        tMustek r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.SirkaMustku, 1.5);
        EXPECT_EQ(r.VyskaZabradli, 0.9);
        EXPECT_EQ(r.RoztecZabradli, c.roztec ? 2.0 : 1.2);
        EXPECT_EQ(r.PrumerSloupkuZabradli, c.sloupky ? 0.08 : 0.06);
        EXPECT_EQ(r.MaterialSloupkuZabradli.Typ, c.sloupky ? tmTextInt : tmBarva);
        EXPECT_EQ(r.ZabradliVpravo, 3);
        EXPECT_EQ(r.NadZemiKonec, 0.3);
        tMustek kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), c.verze), ExHortana);
    }
    // Copying takes the bridge's own fields, not its axis.
    tMustek kopie(nullptr);
    RovnaOsa(kopie, 7);
    kopie.Assign(&m);
    EXPECT_EQ(kopie.ZabradliVlevo, 2);
    EXPECT_EQ(kopie.Cara(0).Vrcholy[1].yy, 7);
}

// A plan window skips an element whose box misses the view, so the box of stairs and of a
// footbridge must hold every point they draw: straight, bent at a right angle, widening, turned
// and placed away from the origin. A width that is no number leaves them without a box (always
// drawn) rather than culled. Changing the element drops the box.
TEST(StairsAndFootbridge, BoxHoldsEverythingTheyDraw) {
    struct tPripad {
        const char *nazev;
        bool schody;
        std::vector<tVrchol> osa;
        double sirkaZ, sirkaK;  // stairs: start and end widths; footbridge: deck width and side boards
    };
    const std::vector<tVrchol> rovna = Vrcholy({{0, 0}, {0, 6}}, 0);
    const std::vector<tVrchol> lomena = Vrcholy({{0, 0}, {0, 4}, {4, 4}}, 0);
    const std::vector<tVrchol> ostra = Vrcholy({{0, 0}, {0, 4}, {1.5, 0.5}}, 0);
    const tPripad pripady[] = {
        {"stairs, straight", true, rovna, 1.0, 1.0},
        {"stairs, right angle, widening", true, lomena, 1.0, 2.5},
        {"stairs, sharp bend", true, ostra, 1.2, 1.2},
        {"footbridge, straight", false, rovna, 1.5, 0.1},
        {"footbridge, right angle", false, lomena, 2.0, 0.2},
        {"footbridge, sharp bend", false, ostra, 1.0, 0.1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::unique_ptr<tLomeniceSeZabradlim> p;
        if (c.schody) {
            auto *s = new tSchody(nullptr);
            s->SirkaSchoduNaZacatku = c.sirkaZ;
            s->SirkaSchoduNaKonci = c.sirkaK;
            s->NadZemiKonec = 1.5;
            p.reset(s);
        } else {
            auto *m = new tMustek(nullptr);
            m->SirkaMustku = c.sirkaZ;
            m->SirkaPostranic = c.sirkaK;
            p.reset(m);
        }
        p->OdstranCary();
        p->VytvorCaru(int32_t(c.osa.size()), c.osa.data(), 0xF003);
        p->X = 120;
        p->Y = -35;
        p->Uhel = 0.7;
        p->PripravBBox2D();
        ASSERT_EQ(p->BBox2DState, bbsReady);
        const tBoundingBox box = p->BBox2D;
        tKontext k(10);
        p->Zobraz(&k.kde, p->X, p->Y, 0);
        const auto zaznamy = k.canvas->Zaznamy();
        ASSERT_FALSE(zaznamy.empty());
        for (const auto &z : zaznamy)
            for (const QPointF &d : z.Body) {
                const tBod b = k.Plan(d);
                EXPECT_TRUE(b.xx >= box.x1 && b.xx <= box.x2 && b.yy >= box.y1 && b.yy <= box.y2)
                    << z.Radek.toStdString();
            }
        // A change drops the box; a width that is no number leaves none to cull by.
        p->Changed(chVlastnosti, 0, 0);
        EXPECT_EQ(p->BBox2DState, bbsNull);
        if (auto *s = dynamic_cast<tSchody *>(p.get())) s->SirkaSchoduNaKonci = std::nan("");
        if (auto *m = dynamic_cast<tMustek *>(p.get())) m->SirkaMustku = std::nan("");
        p->PripravBBox2D();
        EXPECT_EQ(p->BBox2DState, bbsUnableToCompute);
    }
}
