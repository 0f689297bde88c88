// Whole-terrain operations: height change, turning, shifting, scaling and the conversion of
// auxiliary points, each as one undo step.
#include <gtest/gtest.h>

#include "TerenTestPomocne.h"
#include "common/ZaznamDialogu.h"

namespace {

// The address of a local static stands in for a window: it is non-null, so the operations pass
// their window check, but no tOkno lives there, so nothing may read through it.
tOkno *Okno() {
    static int okno;
    return reinterpret_cast<tOkno *>(&okno);
}

// The corners lie on the plane z = x/4 + y/2, so expected heights can be worked out by hand. The
// base is built first, which is why the member initialisers can already call Bod.
struct tTrojuhelnik : tTestTeren {
    tBodTerenu *A = Bod(0, 0, 0), *B = Bod(4, 0, 1), *C = Bod(0, 4, 2);
    tTrojuhelnik() {
        Usecka(A, B);
        Usecka(B, C);
        Usecka(C, A);
        // The extents and the sorted triangle list are prepared here, so the tests can check that
        // an operation refreshes them rather than builds them for the first time.
        teren->ZjistiMeze();
        teren->SeradTrojuhelniky();
    }
};

TEST(TerenOperace, HeightChangeOfAllPointsIsOneUndoStepWithFreshPlanes) {
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    skript.zmenaVysky = 1.5;
    tTrojuhelnik t;
    ASSERT_EQ(t.teren->MaxZ, 2.0);
    t.teren->HromadnaZmenaVysky(Okno());
    EXPECT_FALSE(skript.nabidnutVyber);
    EXPECT_EQ(t.A->Z, 1.5);
    EXPECT_EQ(t.C->Z, 3.5);
    // The top rises from 2 to 3.5 together with C, so the extents must be recomputed after the
    // points move.
    EXPECT_EQ(t.teren->MaxZ, 3.5);
    EXPECT_EQ(sluzby.backup, 1);
    EXPECT_EQ(sluzby.zalohovane.size(), 3u);
    EXPECT_EQ(sluzby.doplnAuto, 1);
    EXPECT_EQ(sluzby.zmeneno, 1);
    EXPECT_EQ(sluzby.prekresli, 1);
    // The height query with the sorted list sees the new heights at once.
    bool chyba = true;
    EXPECT_NEAR(t.teren->ZjistiVysku(nullptr, true, chyba, 0, 0), 1.5, 1e-12);
    // The flag starts as true, so this passes only if the query clears it itself.
    EXPECT_FALSE(chyba);
}

TEST(TerenOperace, HeightChangeOfTheSelectedPoints) {
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    // This switches the operation from all points to those in sluzby.vyber.
    skript.vsechnyBody = false;
    skript.zmenaVysky = -1;
    tTrojuhelnik t;
    auto *cizi = new tBodTerenu(&t.projekt);  // a point of another terrain is left alone
    sluzby.vyber.Add(t.B, false);
    sluzby.vyber.Add(cizi, false);
    t.teren->HromadnaZmenaVysky(Okno());
    EXPECT_TRUE(skript.nabidnutVyber);
    EXPECT_EQ(t.A->Z, 0.0);
    EXPECT_EQ(t.B->Z, 0.0);
    EXPECT_EQ(cizi->Z, 0.0);
    // B alone is backed up, going from 1 to 0; the foreign point is neither changed nor recorded.
    EXPECT_EQ(sluzby.zalohovane, std::vector<tObjektHT *>{t.B});
    delete cizi;
}

TEST(TerenOperace, NothingChangesWithoutAChange) {
    struct tPripad {
        const char *nazev;
        bool ok;
        double zmena;
        bool vsechny;
    };
    // Each case stops the change for a different reason: a refused dialog, an accepted change of
    // 0, and selection mode with an empty selection. The recorder is new in each pass, so a backup
    // count of 0 belongs to that case.
    for (const tPripad &p : {tPripad{"cancel", false, 1, true}, tPripad{"zero", true, 0, true},
                             tPripad{"selection without points", true, 2, false}}) {
        tZaznamSluzeb sluzby;
        tSkriptDialogu skript;
        skript.ok = p.ok;
        skript.zmenaVysky = p.zmena;
        skript.vsechnyBody = p.vsechny;
        tTrojuhelnik t;
        t.teren->HromadnaZmenaVysky(Okno());
        EXPECT_EQ(t.B->Z, 1.0) << p.nazev;
        EXPECT_EQ(sluzby.backup, 0) << p.nazev;
        EXPECT_EQ(sluzby.prekresli, 0) << p.nazev;
    }
    // Without a window nothing is asked.
    tSkriptDialogu skript;
    tTrojuhelnik t;
    t.teren->HromadnaZmenaVysky(nullptr);
    t.teren->OtocCelyTeren(nullptr);
    t.teren->PosunCelyTeren(nullptr);
    EXPECT_EQ(skript.otevreno, 0);
}

TEST(TerenOperace, TurningAboutACentre) {
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    // The dialog's angle is in degrees and turns counterclockwise: (1, 0) goes to (0, 1) and (0,
    // 3) to (-3, 0), while heights stay.
    skript.uhelStupne = 90;
    tTestTeren t;
    auto *a = t.Bod(1, 0, 5), *stred = t.Bod(0, 0, 1), *b = t.Bod(0, 3, 2);
    t.teren->OtocCelyTeren(Okno());
    EXPECT_NEAR(a->X, 0, 1e-12);
    EXPECT_NEAR(a->Y, 1, 1e-12);
    EXPECT_EQ(a->Z, 5.0);
    EXPECT_EQ(stred->X, 0.0);
    EXPECT_NEAR(b->X, -3, 1e-12);
    EXPECT_EQ(sluzby.backup, 1);
    EXPECT_EQ(sluzby.zmeneno, 1);
    // Turning about another centre by -90 degrees.
    t.teren->OtocCelyTeren0(-M_PI / 2, 1, 1);
    // The direct call takes radians. Seen from (1, 1), the point (0, 0) is at (-1, -1); a
    // clockwise quarter turn makes that (-1, 1), which is (0, 2) in the plan.
    EXPECT_NEAR(stred->X, 0, 1e-12);
    EXPECT_NEAR(stred->Y, 2, 1e-12);
}

TEST(TerenOperace, ShiftAndScale) {
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    skript.posunX = 2;
    skript.posunY = -1;
    tTrojuhelnik t;
    t.teren->PosunCelyTeren(Okno());
    EXPECT_EQ(t.B->X, 6.0);
    EXPECT_EQ(t.B->Y, -1.0);
    EXPECT_EQ(sluzby.backup, 1);
    EXPECT_EQ(sluzby.zmeneno, 1);
    bool chyba = true;
    // A now lies at (2, -1) with its height still 0, so a query there succeeds only if the sorted
    // triangles follow the shift.
    EXPECT_NEAR(t.teren->ZjistiVysku(nullptr, true, chyba, 2, -1), 0, 1e-12);
    EXPECT_FALSE(chyba);

    tTestTeren s;
    auto *p = s.Bod(3, 4, 7);
    // Scaling works from the origin on X and Y only: (3, 4) becomes (6, 8) and the height stays 7.
    s.teren->ZmenaVelikostiCelyTeren0(2);
    EXPECT_EQ(p->X, 6.0);
    EXPECT_EQ(p->Y, 8.0);
    EXPECT_EQ(p->Z, 7.0);
    // Factors of zero or less are ignored; 0 would collapse the plan into one point and -1 would
    // mirror it.
    s.teren->ZmenaVelikostiCelyTeren0(0);
    s.teren->ZmenaVelikostiCelyTeren0(-1);
    EXPECT_EQ(p->X, 6.0);
}

TEST(TerenOperace, AuxiliaryPointsBecomeValid) {
    tZaznamDialogu dialogy;
    tZaznamSluzeb sluzby;
    tTestTeren t;
    // No auxiliary point: the warning alone.
    t.teren->PomocneBodyNaPlatne(Okno());
    ASSERT_EQ(dialogy.Texty(), QStringList{QStringLiteral("Výkres neobsahuje žádné pomocné body terénu.")});

    auto *a = t.Bod(0, 0), *b = t.Bod(6, 0), *c = t.Bod(3, 6);
    t.Usecka(a, b);
    t.Usecka(b, c);
    t.Usecka(c, a);
    // Both points lie inside the triangle, yet as auxiliary points they do not stop it from
    // closing.
    auto *p1 = t.Bod(3, 1, 0, true), *p2 = t.Bod(3, 3, 0, true);
    ASSERT_EQ(t.PocetTroj(), 1);

    // Anything but Yes leaves them as they are.
    dialogy.odpovedi = {0};
    t.teren->PomocneBodyNaPlatne(Okno());
    EXPECT_EQ(dialogy.zaznamy.back().text,
              QStringLiteral("Počet pomocných bodů terénu: 2. Chcete je všechny převést na platné body?"));
    EXPECT_TRUE(p1->Pomocny);
    EXPECT_EQ(sluzby.backup, 0);

    dialogy.odpovedi = {1};
    t.teren->PomocneBodyNaPlatne(Okno());
    EXPECT_FALSE(p1->Pomocny);
    EXPECT_FALSE(p2->Pomocny);
    // The triangle over them is gone; the loop stays open because the points lie inside.
    EXPECT_EQ(t.PocetTroj(), 0);
    // The counters run from the start of the test, so a 1 here also shows that the warning and the
    // declined question made no undo step.
    EXPECT_EQ(sluzby.backup, 1);
    EXPECT_EQ(sluzby.zalohovane.size(), 2u);
    EXPECT_EQ(sluzby.doplnAuto, 1);
    EXPECT_EQ(sluzby.endOp, 1);
    EXPECT_EQ(sluzby.prekresliOkno, 1);
    // Joined by hand to the corners, they close new triangles.
    t.Usecka(a, p1);
    t.Usecka(b, p1);
    // Side a-b already exists, so two new lines close a triangle. It reaches only to y = 1, which
    // leaves p2 at y = 3 outside.
    EXPECT_EQ(t.PocetTroj(), 1);
    EXPECT_TRUE(t.Troj(a, b, p1));
}

} // namespace
