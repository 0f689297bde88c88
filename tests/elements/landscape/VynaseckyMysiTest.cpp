// The label leaders of a row and a group planting, a flower bed and an irrigation pipe dragged
// by their handles with the mouse in a plan window: the leader's end follows the pointer, the
// element's own outline stays, and one undo step brings the element back as it was. By the same
// pointer: a tree's leader with Shift, trees and water mains moved into each other's zone, a bed
// reshaped, a pipe joined to a sprinkler, an underlay picture scaled by its marked points, a
// junction and a paved area taking their paths, a drawn arc bent, a scale bar and a title block
// resized by their handles, a free text's leader levelled and swung with Ctrl and Shift, a
// dimension's measured point moved.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>

#include "common/PlanVOkne.h"
#include "common/Registrovano.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "elements/landscape/Zavlahy.h"
#include "planview/PohledOkna.h"
#include "planview/ui/ZobrazeniForm.h"
#include "plantdb/Rostlina.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Tazeni.h"

namespace {

// Undo rebuilds the elements by their kind codes: the kinds are registered before the
// project is made and stay so until its elements are freed.
class VynaseckyMysi_ : public ::testing::Test,
               private tRegistrovano<tKrokRegistrace::PrvkyKrajiny>,
               protected tPlanVOkne<> {
protected:
    VynaseckyMysi_() : tPlanVOkne<>(int8_t(3)) {}
    void SetUp() override { ASSERT_TRUE(Otevri()); }
};

// Puts a label leader from (x1, y1) to (x2, y2), relative to the element's label anchor.
void Vynes(tRostlinaObj &r, double x1, double y1, double x2, double y2) {
    r.Par |= rpVynesenaKota;
    r.Kota.x1 = x1;
    r.Kota.y1 = y1;
    r.Kota.x2 = x2;
    r.Kota.y2 = y2;
}

} // namespace

TEST_F(VynaseckyMysi_, TheLeadersEndFollowsThePointerAndUndoBringsItBack) {
    struct tPripad {
        const char *druh;
        std::function<tLomenice *(tProjekt *)> vytvor;
    };
    const tPripad pripady[] = {
        {"row planting",
         [](tProjekt *p) -> tLomenice * {
             auto *r = new tRadovaVysadba(p);
             r->OdstranCary();
             const tVrchol v[2] = {{-3, -1, 0}, {1, -1, 0}};
             r->VytvorCaru(2, v, 0xF003);
             Vynes(r->r, 0.5, 0.5, 1.5, 2);
             return r;
         }},
        {"group planting",
         [](tProjekt *p) -> tLomenice * {
             auto *s = new tSkupina(p);
             s->OdstranCary();
             const tVrchol v[4] = {{-3, -2, 0}, {-3, 0, 0}, {-1, 0, 0}, {-1, -2, 0}};
             s->VytvorCaru(4, v, 0xF00B);
             Vynes(s->r, 0.5, 0.5, 2, 2.5);
             return s;
         }},
        {"flower bed",
         [](tProjekt *p) -> tLomenice * {
             auto *z = new tZahon(p);
             z->OdstranCary();
             const tVrchol v[4] = {{-3, -2, 0}, {-3, 0, 0}, {-1, 0, 0}, {-1, -2, 0}};
             z->VytvorCaru(4, v, 0xF00B);
             Vynes(z->r, 0.5, 0.5, 2, 2.5);
             return z;
         }},
        {"irrigation pipe",
         [](tProjekt *p) -> tLomenice * {
             auto *t = new tZavlahaPotrubi(p);
             t->OdstranCary();
             const tVrchol v[2] = {{-3, -1, 0}, {0, -1, 0}};
             t->VytvorCaru(2, v, 0xF003);
             t->VynesenaKota = true;
             t->PotlacitKotu = false;
             t->Kota = {0.5, 0.5, 1.5, 2.5, 0, 0};
             return t;
         }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.druh);
        projekt->Deselect(okno.get());
        projekt->VsechnyPrvky.FreeObjectsAndClear();
        tLomenice *e = c.vytvor(projekt.get());
        projekt->VsechnyPrvky.Add(e);
        e->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        e->Changed(chVlastnosti, 0, 0);
        const int16_t vlastni = e->PocetVlastnichCar();
        ASSERT_EQ(e->DejPocetCar(), vlastni + 1);  // the leader follows the element's own lines
        projekt->Select(e, okno.get(), true);
        pb->repaint();
        QCoreApplication::processEvents();
        const QByteArray pred = Prvky();
        const int krok = projekt->UndoZaznamy.AktPozice;
        const double kx = okno->Platno().fKX;
        const tBod konec = e->DejAbsBodCary(vlastni, 1), zacatek = e->DejAbsBodCary(vlastni, 0);
        const tBod vrchol = e->DejAbsBodCary(0, 0);
        // The leader's end handle, dragged 20 px right and 8 px down.
        Tahni(Px(konec), Px(konec) + QPoint(20, 8));
        e = static_cast<tLomenice *>(projekt->VsechnyPrvky[0]);
        ASSERT_EQ(e->DejPocetCar(), vlastni + 1);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 1).xx, konec.xx + 20 / kx, 0.5 / kx);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 1).yy, konec.yy - 8 / kx, 0.5 / kx);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 0).xx, zacatek.xx, 1e-9);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 0).yy, zacatek.yy, 1e-9);
        EXPECT_NEAR(e->DejAbsBodCary(0, 0).xx, vrchol.xx, 1e-9);
        EXPECT_NEAR(e->DejAbsBodCary(0, 0).yy, vrchol.yy, 1e-9);
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krok + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
    }
}

namespace {

// A left-button drag with Shift (or another key) held all the way, as the hand keeps it down: QTest's own moves
// carry no modifiers, so the moves are sent as the window system sends them.
void TahniSShiftem(QWidget *pb, QPoint od, QPoint kam, Qt::KeyboardModifiers mod = Qt::ShiftModifier) {
    QTest::mousePress(pb, Qt::LeftButton, mod, od);
    for (const QPoint p : {od + (kam - od) / 2, kam}) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), pb->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                      mod);
        QCoreApplication::sendEvent(pb, &e);
    }
    QTest::mouseRelease(pb, Qt::LeftButton, mod, kam);
}

} // namespace

// A solitary tree's leader dragged with Shift: its end lands on the ray from the tree through the
// leader's start (the leader points away from the trunk), and the rotation handle turns the label
// in steps of 15 degrees. Each drag is one undo step.
TEST_F(VynaseckyMysi_, ShiftDragsOfATreesLeaderPointItRadiallyAndSnapTheLabelsAngle) {
    tConfig &cfg = ConfigDat::Config();
    const bool otaceni = cfg.PudorysOtaceniKot;
    cfg.PudorysOtaceniKot = true;  // the rotation handle is offered only when labels may turn
    auto *s = new tRostlina(projekt.get());
    s->r.Rost = 0;
    s->r.Vek = 10;
    s->X = -2;
    s->Y = -1;
    Vynes(s->r, 1, 0.5, 2, 2);
    s->r.KotaUhel = 0;
    projekt->VsechnyPrvky.Add(s);
    s->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    ASSERT_EQ(s->DejPocetBodu(0), 3);
    projekt->Select(s, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const double kx = okno->Platno().fKX;

    // The end dragged with Shift to 3 m right of the tree: the start's ray has the direction
    // (1, 0.5), so the end lands on it at 3 m from the tree.
    const QByteArray pred = Prvky();
    const int krok = projekt->UndoZaznamy.AktPozice;
    TahniSShiftem(pb, Px(s->DejAbsBodCary(0, 1)), Px(s->X + 3, s->Y));
    s = static_cast<tRostlina *>(projekt->VsechnyPrvky[0]);
    const double d = std::hypot(1.0, 0.5);
    EXPECT_NEAR(s->r.Kota.x2, 3 / d, 1.5 / kx);
    EXPECT_NEAR(s->r.Kota.y2, 1.5 / d, 1.5 / kx);
    EXPECT_NEAR(s->r.Kota.x1, 1, 1e-9);  // the start stays
    EXPECT_NEAR(s->r.Kota.y1, 0.5, 1e-9);
    EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krok + 1);

    // The rotation handle, 3 m from the end, dragged with Shift to 22 and to 23 degrees about the
    // end: the label turns to 15 and to 30 degrees.
    for (const auto &[stupne, ocekavano] : {std::pair{22.0, 15.0}, std::pair{23.0, 30.0}}) {
        SCOPED_TRACE(stupne);
        const tBod konec = s->DejAbsBodCary(0, 1);
        const double a = stupne * M_PI / 180;
        TahniSShiftem(pb, Px(s->DejAbsBodCary(0, 2)), Px(konec.xx + 3 * std::cos(a), konec.yy + 3 * std::sin(a)));
        s = static_cast<tRostlina *>(projekt->VsechnyPrvky[0]);
        EXPECT_NEAR(s->r.KotaUhel * 180 / M_PI, ocekavano, 1e-9);
        EXPECT_NEAR(s->DejAbsBodCary(0, 1).xx, konec.xx, 1e-9);  // turning leaves the leader
    }
    projekt->Undo(okno.get());
    projekt->Undo(okno.get());
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
    cfg.PudorysOtaceniKot = otaceni;
}

// A tree to be inspected, moved with the mouse into a water main's protection zone, is marked as
// misplaced at once; moved out again it is clear; the network moved onto it marks it again; undo
// brings back the mark with the positions.
TEST_F(VynaseckyMysi_, ATreeMovedIntoAProtectionZoneIsMarkedAndClearedWhenMovedOut) {
    auto *sit = new tIngSite(projekt.get());  // a water main from (0, -1.5) to (0, 1.5), 1.5 m zone
    projekt->VsechnyPrvky.Add(sit);
    sit->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    auto *s = new tRostlina(projekt.get());
    s->r.Rost = 0;
    s->r.Par = rpKontrolovat;
    s->X = 3;
    s->Y = 0.5;
    projekt->VsechnyPrvky.Add(s);
    s->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    s->Changed(chVlastnosti, 0, 0);
    ASSERT_EQ(s->r.Par & rpChybneUmisteni, 0);
    const auto strom = [this] {
        for (int i = 0; i < projekt->VsechnyPrvky.Count(); ++i)
            if (auto *r = dynamic_cast<tRostlina *>(projekt->VsechnyPrvky[i])) return r;
        return static_cast<tRostlina *>(nullptr);
    };
    projekt->Select(s, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const double kx = okno->Platno().fKX;
    const QByteArray venku = Prvky();

    Tahni(Px(3, 0.5), Px(3, 0.5) - QPoint(int(std::lround(2 * kx)), 0));  // 1 m from the main
    ASSERT_NE(strom(), nullptr);
    EXPECT_NEAR(strom()->X, 1, 1 / kx);
    EXPECT_NE(strom()->r.Par & rpChybneUmisteni, 0);
    const QByteArray uvnitr = Prvky();

    Tahni(Px(1, 0.5), Px(1, 0.5) + QPoint(int(std::lround(3 * kx)), 0));  // 4 m away
    EXPECT_NEAR(strom()->X, 4, 1 / kx);
    EXPECT_EQ(strom()->r.Par & rpChybneUmisteni, 0);

    const QByteArray daleko = Prvky();

    // The network moved by the pointer 3 m toward the tree brings the tree into its zone at once.
    projekt->Deselect(okno.get());
    auto *s2 = projekt->VsechnyPrvky[0];
    projekt->Select(s2, okno.get(), true);
    ASSERT_NE(dynamic_cast<tIngSite *>(s2), nullptr);
    pb->repaint();
    QCoreApplication::processEvents();
    Tahni(Px(0, 1), Px(0, 1) + QPoint(int(std::lround(3 * kx)), 0));
    EXPECT_NEAR(projekt->VsechnyPrvky[0]->DejAbsBodCary(0, 0).xx, 3, 1 / kx);
    EXPECT_NE(strom()->r.Par & rpChybneUmisteni, 0);
    const QByteArray sitBlize = Prvky();

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), daleko);
    EXPECT_EQ(strom()->r.Par & rpChybneUmisteni, 0);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), uvnitr);
    EXPECT_NE(strom()->r.Par & rpChybneUmisteni, 0);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), venku);
    // Redo brings each drag's marks again, the one the network's drag set on the tree it never
    // named among them.
    projekt->Redo(okno.get());
    EXPECT_EQ(Prvky(), uvnitr);
    projekt->Redo(okno.get());
    EXPECT_EQ(Prvky(), daleko);
    projekt->Redo(okno.get());
    EXPECT_EQ(Prvky(), sitBlize);
    EXPECT_NE(strom()->r.Par & rpChybneUmisteni, 0);

    // Undo and redo put other network objects in the plan: the tree dragged afterwards is checked
    // against the network where it now lies, out of its zone and back into it.
    projekt->Deselect(okno.get());
    projekt->Select(strom(), okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    Tahni(Px(4, 0.5), Px(4, 0.5) + QPoint(int(std::lround(3 * kx)), 0));  // 4 m from the main
    EXPECT_NEAR(strom()->X, 7, 1 / kx);
    EXPECT_EQ(strom()->r.Par & rpChybneUmisteni, 0);
    Tahni(Px(7, 0.5), Px(7, 0.5) - QPoint(int(std::lround(3 * kx)), 0));  // 1 m from it again
    EXPECT_NEAR(strom()->X, 4, 1 / kx);
    EXPECT_NE(strom()->r.Par & rpChybneUmisteni, 0);
}

// A flower bed reshaped by dragging a corner with the mouse counts its plants from the new area
// at once, says so in its information line, and undo brings back the old count.
TEST_F(VynaseckyMysi_, ABedReshapedByTheMouseRecountsItsPlants) {
    auto *z = new tZahon(projekt.get());
    z->OdstranCary();
    const tVrchol v[4] = {{-4, -3, 0}, {-4, -1, 0}, {-2, -1, 0}, {-2, -3, 0}};
    z->VytvorCaru(4, v, 0xF00B);  // closed, corners without curve points: a plain 2 m square
    z->KsNaM2 = 8;
    projekt->VsechnyPrvky.Add(z);
    z->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    z->Changed(chVlastnosti, 0, 0);
    ASSERT_EQ(z->PocetRostlin, 32);
    projekt->Select(z, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();

    // The corner (-2, -1) dragged to (-3, -2): the square's area halves.
    Tahni(Px(-2, -1), Px(-3, -2));
    z = static_cast<tZahon *>(projekt->VsechnyPrvky[0]);
    EXPECT_NEAR(z->DejAbsBodCary(0, 2).xx, -3, 1e-9);
    EXPECT_NEAR(z->PlochaZahonu, 2, 1e-9);
    EXPECT_EQ(z->PocetRostlin, 16);
    tWhoAmi kdo;
    z->WhoAmI(&kdo, projekt.get());
    EXPECT_TRUE(kdo.Info2.startsWith(QStringLiteral("plocha 2.00 m², 16 rostlin; obvod "))) << kdo.Info2.toStdString();

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
    EXPECT_EQ(static_cast<tZahon *>(projekt->VsechnyPrvky[0])->PocetRostlin, 32);
}

// A pipe's end dragged with the mouse into a sprinkler's reach joins it and is measured to it;
// the sprinkler moved far away by the mouse lets it go; each undo step brings the joint back.
TEST_F(VynaseckyMysi_, APipeEndDraggedToASprinklerJoinsItAndLetsGoWhenTheSprinklerMovesAway) {
    auto *s = new tZavlahaPostrikovac(projekt.get());
    s->X = 2;
    s->Y = 1;
    s->Polomer = 1;  // a small spray keeps its handles clear of the pipe's end
    // The id before the element enters the list, as the program gives it: connections find
    // their nodes by it.
    s->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(s);
    auto *t = new tZavlahaPotrubi(projekt.get());
    t->OdstranCary();
    const tVrchol v[2] = {{-3, -1, 0}, {-1, -1, 0}};
    t->VytvorCaru(2, v, 0xF003);
    t->VynesenaKota = false;
    t->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(t);
    t->Changed(chVlastnosti, 0, 0);
    ASSERT_EQ(t->Propojeni[1], 0);
    const int32_t idS = s->IdPrvku(), idT = t->IdPrvku();
    const auto najdi = [this](int32_t id) { return projekt->VsechnyPrvky.NajdiPrvek(id); };
    projekt->Select(t, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray volne = Prvky();

    // The end dragged to 0.7 m from the sprinkler: joined on both sides, measured to the sprinkler.
    Tahni(Px(-1, -1), Px(1.5, 0.5));
    t = dynamic_cast<tZavlahaPotrubi *>(najdi(idT));
    s = dynamic_cast<tZavlahaPostrikovac *>(najdi(idS));
    ASSERT_TRUE(t && s);
    EXPECT_EQ(t->Propojeni[1], idS);
    EXPECT_NE(s->Potrubi.NajdiPotrubi(idT, 1), nullptr);
    EXPECT_NEAR(t->SpocitejDelku(false), std::hypot(5.0, 2.0), 1e-9);
    const QByteArray spojene = Prvky();

    // The sprinkler dragged 4 m right by its centre: out of reach, the pipe lets go.
    projekt->Deselect(okno.get());
    projekt->Select(s, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    Tahni(Px(2, 1), Px(6, 1));
    t = dynamic_cast<tZavlahaPotrubi *>(najdi(idT));
    s = dynamic_cast<tZavlahaPostrikovac *>(najdi(idS));
    ASSERT_TRUE(t && s);
    EXPECT_NEAR(s->X, 6, 0.05);
    EXPECT_EQ(t->Propojeni[1], 0);
    EXPECT_EQ(s->Potrubi.NajdiPotrubi(idT, 1), nullptr);

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), spojene);
    EXPECT_EQ(dynamic_cast<tZavlahaPotrubi *>(najdi(idT))->Propojeni[1], idS);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), volne);
}

// An underlay picture scaled by its marked points with the mouse: the dragged point lands where
// it is dropped, the other stays, the box grows with the distance and remembers it; a corner
// dragged past the opposite one leaves a box 0.01 m wide and high at that corner.
TEST_F(VynaseckyMysi_, APicturesMarkedPointDraggedScalesItAboutTheOtherPoint) {
    auto *o = new tObrazekVProjektu(projekt.get());  // 6 x 4 m about the origin, no picture yet
    o->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(o);
    projekt->Select(o, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const double kx = okno->Platno().fKX;
    const QByteArray pred = Prvky();
    const tBod drzi = o->DejAbsBodCary(1, 0), tazeny = o->DejAbsBodCary(1, 1);
    ASSERT_NEAR(drzi.xx, -1.8, 1e-9);
    ASSERT_NEAR(tazeny.xx, 1.8, 1e-9);

    // The second marked point dragged to twice its distance from the first.
    const tBod cil{2 * tazeny.xx - drzi.xx, 2 * tazeny.yy - drzi.yy};
    Tahni(Px(tazeny), Px(cil));
    o = static_cast<tObrazekVProjektu *>(projekt->VsechnyPrvky[0]);
    EXPECT_NEAR(o->Sirka, 12, 0.05);
    EXPECT_NEAR(o->Vyska, 8, 0.05);
    EXPECT_NEAR(o->Uhel, 0, 0.01);
    EXPECT_NEAR(o->ZadanaDelka, 2 * std::hypot(3.6, 2.4), 1.5 / kx);
    EXPECT_NEAR(o->DejAbsBodCary(1, 1).xx, cil.xx, 1.5 / kx);
    EXPECT_NEAR(o->DejAbsBodCary(1, 1).yy, cil.yy, 1.5 / kx);
    EXPECT_NEAR(o->DejAbsBodCary(1, 0).xx, drzi.xx, 1e-6);
    EXPECT_NEAR(o->DejAbsBodCary(1, 0).yy, drzi.yy, 1e-6);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);

    // The upper right corner dragged past the lower left one.
    o = static_cast<tObrazekVProjektu *>(projekt->VsechnyPrvky[0]);
    projekt->Select(o, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    Tahni(Px(3, 2), Px(-4, -3));
    o = static_cast<tObrazekVProjektu *>(projekt->VsechnyPrvky[0]);
    EXPECT_NEAR(o->Sirka, 0.01, 1e-12);
    EXPECT_NEAR(o->Vyska, 0.01, 1e-12);
    EXPECT_NEAR(o->X, -3 + 0.005, 1e-9);
    EXPECT_NEAR(o->Y, -2 + 0.005, 1e-9);
}

// A sprinkler's spray handles dragged with the mouse keep to the model's limits: an arc dragged
// to 359 degrees becomes the full circle (and loses its third handle), a radius dragged below the
// model's least throw stops at it. Each drag is one undo step.
TEST_F(VynaseckyMysi_, SprinklerHandlesDraggedKeepTheModelsLimits) {
    auto *s = new tZavlahaPostrikovac(projekt.get());
    s->Polomer = 3;
    s->UhelPostrikovace = 90;  // limits as made: radius 1 to 50 m, arc 20 to 360 degrees
    s->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(s);
    projekt->Select(s, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    ASSERT_EQ(s->DejPocetBodu(0), 3);
    const QByteArray pred = Prvky();

    const double a = -1 * M_PI / 180;
    Tahni(Px(s->DejAbsBodCary(0, 0)), Px(3 * std::cos(a), 3 * std::sin(a)));
    s = static_cast<tZavlahaPostrikovac *>(projekt->VsechnyPrvky[0]);
    EXPECT_EQ(s->UhelPostrikovace, 360);
    EXPECT_EQ(s->DejPocetBodu(0), 2);
    const QByteArray kruh = Prvky();

    const tBod polomer = s->DejAbsBodCary(0, 1);  // on the bisector, now at 180 degrees
    EXPECT_NEAR(polomer.xx, -3, 1e-9);
    Tahni(Px(polomer), Px(-0.5, 0));
    s = static_cast<tZavlahaPostrikovac *>(projekt->VsechnyPrvky[0]);
    EXPECT_EQ(s->Polomer, 1);

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), kruh);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A path junction dragged by the pointer away from the two paths that meet at it lets go of
// them: their ends lose the link and the junction has no surface left. Dragged back, at the
// end of the move it collects both ends again and rebuilds its arcs. Undo steps back through both.
TEST_F(VynaseckyMysi_, AJunctionDraggedAwayLetsGoOfItsPathsAndTakesThemBackWhenReturned) {
    const auto cesta = [this](tVrchol od, tVrchol kam) {
        auto *c = new tCesta(projekt.get());
        c->OdstranCary();
        const tVrchol v[2] = {od, kam};
        c->VytvorCaru(2, v, 0xF003);
        c->Sirka = 1;
        c->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        projekt->VsechnyPrvky.Add(c);
        return c->IdPrvku();
    };
    auto *k = new tKrizovatka(projekt.get());
    k->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(k);
    const int32_t idK = k->IdPrvku();
    // One path comes up from below, the other from the right; both end 1.5 m from the junction.
    const int32_t idA = cesta({0, -3.5, 0}, {0, -1.5, 0});
    const int32_t idB = cesta({4.5, 0, 0}, {1.5, 0, 0});
    k->Changed(chPresun, 0, 0);
    const auto najdi = [this](int32_t id) { return projekt->VsechnyPrvky.NajdiPrvek(id); };
    const auto pripojeno = [&] {
        auto *kk = dynamic_cast<tKrizovatka *>(najdi(idK));
        auto *a = dynamic_cast<tCesta *>(najdi(idA));
        auto *b = dynamic_cast<tCesta *>(najdi(idB));
        if (!kk || !a || !b) return -1;
        return int(kk->Cesty.size()) + (a->kr[1] == idK) + (b->kr[1] == idK);
    };
    ASSERT_EQ(pripojeno(), 4);
    ASSERT_EQ(k->DejPocetCar(), 2);
    projekt->Select(k, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray spojeno = Prvky();
    const double kx = okno->Platno().fKX;
    const QPoint krok(int(std::lround(3 * kx)), int(std::lround(3 * kx)));  // 3 m right and down

    // The far arc passes through the junction's point: the press there takes the junction.
    Tahni(Px(0, 0), Px(0, 0) - krok);  // to (-3, 3): 5.4 m from both ends, past the reach of 5
    auto *kk = dynamic_cast<tKrizovatka *>(najdi(idK));
    ASSERT_NE(kk, nullptr);
    EXPECT_NEAR(kk->X, -3, 1 / kx);
    EXPECT_NEAR(kk->Y, 3, 1 / kx);
    EXPECT_EQ(pripojeno(), 0);
    EXPECT_EQ(kk->DejPocetCar(), 0);
    const QByteArray odpojeno = Prvky();

    // With no surface the junction is taken by its own point.
    Tahni(Px(kk->X, kk->Y), Px(kk->X, kk->Y) + krok);
    kk = dynamic_cast<tKrizovatka *>(najdi(idK));
    ASSERT_NE(kk, nullptr);
    EXPECT_NEAR(kk->X, 0, 1 / kx);
    EXPECT_NEAR(kk->Y, 0, 1 / kx);
    EXPECT_EQ(pripojeno(), 4);
    EXPECT_EQ(kk->DejPocetCar(), 2);

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), odpojeno);
    EXPECT_EQ(pripojeno(), 0);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), spojeno);
    EXPECT_EQ(pripojeno(), 4);
}

// A path's end dragged by the pointer to within the reach of a paved area attaches to it: the
// area opens its outline at the path's mouth, one piece running round from mouth to mouth. Undo
// lets go again and closes the outline.
TEST_F(VynaseckyMysi_, APathEndDraggedTowardAPavedAreaAttachesAndOpensItsOutline) {
    auto *plocha = new tZpevnenaPlocha(projekt.get());  // the 3 m square from y 4.5 to 7.5
    plocha->Y = 6;
    plocha->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(plocha);
    const int32_t idP = plocha->IdPrvku();
    auto *c = new tCesta(projekt.get());
    c->OdstranCary();
    const tVrchol v[2] = {{0, -3.5, 0}, {0, -2, 0}};
    c->VytvorCaru(2, v, 0xF003);
    c->Sirka = 1;
    c->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(c);
    const int32_t idC = c->IdPrvku();
    c->Changed(chPresunBodu, 0, 0);
    const auto cesta = [&] { return dynamic_cast<tCesta *>(projekt->VsechnyPrvky.NajdiPrvek(idC)); };
    const auto zpevnena = [&] { return dynamic_cast<tZpevnenaPlocha *>(projekt->VsechnyPrvky.NajdiPrvek(idP)); };
    ASSERT_EQ(c->kr[1], 0);  // 6.5 m from the area: out of its reach of 5
    ASSERT_EQ(plocha->DejPocetCar(), 1);
    projekt->Select(c, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();

    Tahni(Px(0, -2), Px(0, 0.5));  // 4 m from the area's lower side
    ASSERT_NE(cesta(), nullptr);
    ASSERT_NE(zpevnena(), nullptr);
    EXPECT_NEAR(cesta()->DejAbsBodCary(0, 1).yy, 0.5, 1 / okno->Platno().fKX);
    EXPECT_EQ(cesta()->kr[1], idP);
    EXPECT_EQ(zpevnena()->Cesty.size(), 1u);
    ASSERT_EQ(zpevnena()->DejPocetCar(), 2);
    // The piece runs from the mouth's left point round the area to its right point: it starts
    // and ends on the lower side, half the path's width either side of its axis.
    const tBod zacatek = zpevnena()->DejAbsBodCary(1, 0);
    const tBod konec = zpevnena()->DejAbsBodCary(1, zpevnena()->DejPocetBodu(1) - 1);
    EXPECT_NEAR(zacatek.yy, 4.5, 1e-6);
    EXPECT_NEAR(konec.yy, 4.5, 1e-6);
    EXPECT_NEAR(std::abs(zacatek.xx - konec.xx), 1, 1e-6);

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
    EXPECT_EQ(cesta()->kr[1], 0);
    EXPECT_EQ(zpevnena()->DejPocetCar(), 1);
}

// A drawn arc's middle handle dragged by the pointer across its chord bends the arc to the other
// side: once the button is let go the arc keeps its radius and ends, runs the other way round
// (its angles exchanged) and its middle handle stands where the pointer left it. Undo restores it.
TEST_F(VynaseckyMysi_, AnArcsMiddleDraggedAcrossItsChordBendsItTheOtherWay) {
    auto *a = new tKresleniKruhovyOblouk(projekt.get());
    a->Polomer = 2;
    a->PocatecniUhelDeg = 0;
    a->KoncovyUhelDeg = 180;  // the upper half circle, its middle at (0, 2)
    a->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(a);
    const int32_t id = a->IdPrvku();
    projekt->Select(a, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();
    const double kx = okno->Platno().fKX;

    Tahni(Px(0, 2), Px(0, -2));
    auto *b = dynamic_cast<tKresleniKruhovyOblouk *>(projekt->VsechnyPrvky.NajdiPrvek(id));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->DocasnaData, nullptr);
    EXPECT_NEAR(b->Polomer, 2, 2 / kx);
    EXPECT_NEAR(b->X, 0, 1 / kx);
    EXPECT_NEAR(b->Y, 0, 1 / kx);
    EXPECT_NEAR(b->PocatecniUhelDeg, 180, 1);
    EXPECT_NEAR(std::fmod(b->KoncovyUhelDeg + 1, 360), 1, 1);  // 0, or just under 360
    const tBod stred = b->DejAbsBodCary(0, 1);
    EXPECT_NEAR(stred.xx, 0, 2 / kx);
    EXPECT_NEAR(stred.yy, -2, 2 / kx);
    // Drawn as the lower half: the window's picture has the arc below the centre, none above.
    b->Sel = false;
    projekt->Deselect(okno.get());
    const QImage obraz = pb->grab().toImage();
    const QRgb pozadi = obraz.pixel(Px(-4.5, 3.5));
    const auto tmave = [&](QPoint p) {
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) n += obraz.pixel(p + QPoint(dx, dy)) != pozadi;
        return n;
    };
    EXPECT_GT(tmave(Px(0, -2)), 0);
    EXPECT_EQ(tmave(Px(0, 2)), 0);

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A scale bar's end handle dragged by the pointer: the bar snaps to whole divisions, and dragged
// back past its start it keeps one division. Undo steps back through both.
TEST_F(VynaseckyMysi_, AScaleBarsHandleDraggedSnapsToWholeDivisionsAndKeepsOne) {
    auto *m = new tMeritko(projekt.get());
    m->X = -2;
    m->Y = -1;
    m->Sirka = 3;
    m->NejmensiDilek = 1;
    m->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(m);
    const int32_t id = m->IdPrvku();
    const auto bar = [&] { return dynamic_cast<tMeritko *>(projekt->VsechnyPrvky.NajdiPrvek(id)); };
    projekt->Select(m, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();

    Tahni(Px(1, -1), Px(2.3, -1));  // 4.3 m long: four divisions
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->Sirka, 4);
    EXPECT_EQ(bar()->X, -2);
    const QByteArray ctyri = Prvky();
    Tahni(Px(2, -1), Px(-4, -1));  // past the start
    EXPECT_EQ(bar()->Sirka, 1);

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), ctyri);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A title block's column divider dragged by the pointer along the bottom edge. The handle acts at
// every move of the pointer, as the hand goes: the divider follows it, pushes its left neighbour
// along once within 3 % of it, and stops at its least place (3 % a divider) when the pointer goes
// further. The block's size handle stops at 5 by 1. Undo brings everything back.
TEST_F(VynaseckyMysi_, ATitleBlocksDividerDraggedPushesItsNeighbour) {
    auto *b = new tPopisovePole(projekt.get());
    b->X = -4;
    b->Y = 3;
    b->Sirka = 8;  // x from -4 to 4, y from 3 down to 0
    b->Vyska = 3;
    b->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(b);
    const int32_t id = b->IdPrvku();
    const auto blok = [&] { return dynamic_cast<tPopisovePole *>(projekt->VsechnyPrvky.NajdiPrvek(id)); };
    projekt->Select(b, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();
    const int krok0 = projekt->UndoZaznamy.AktPozice;
    const double sesti = 100.0 / 6, presnost = 100 / (8 * okno->Platno().fKX);  // one pixel in percent
    const auto vporadi = [&] {
        const auto &d = blok()->PoziceSloupcu;
        EXPECT_GE(d[0], 3 - 1e-9);
        for (int i = 1; i < 5; ++i) EXPECT_GE(d[size_t(i)], d[size_t(i - 1)] + 3 - 1e-9) << i;
    };

    // Divider 2 (at a third of the width) to 18 %: divider 1 is pushed left of it.
    Tahni(Px(-4 + 8 * 2 * sesti / 100, 0), Px(-4 + 8 * 0.18, 0));
    ASSERT_NE(blok(), nullptr);
    EXPECT_NEAR(blok()->PoziceSloupcu[1], 18, presnost);
    EXPECT_LT(blok()->PoziceSloupcu[0], sesti);
    EXPECT_NEAR(blok()->PoziceSloupcu[2], 3 * sesti, 1e-9);
    vporadi();
    // Divider 3 pulled to 10 %, just above its least place of 9 %: the two left of it make way.
    Tahni(Px(-4 + 8 * 3 * sesti / 100, 0), Px(-4 + 8 * 0.10, 0));
    EXPECT_NEAR(blok()->PoziceSloupcu[2], 10, presnost);
    EXPECT_NEAR(blok()->PoziceSloupcu[3], 4 * sesti, 1e-9);
    vporadi();
    // Pulled on to 2 %, below that place, it is not moved at all.
    const auto naMiste = blok()->PoziceSloupcu;
    Tahni(Px(-4 + 8 * blok()->PoziceSloupcu[2] / 100, 0), Px(-4 + 8 * 0.02, 0));
    EXPECT_EQ(blok()->PoziceSloupcu, naMiste);
    // The size handle pushed up past the top left corner: 5 by 1.
    Tahni(Px(4, 0), Px(-4.5, 3.5));
    EXPECT_EQ(blok()->Sirka, 5);
    EXPECT_EQ(blok()->Vyska, 1);

    // Every drag that changed the block is one step back.
    EXPECT_GE(projekt->UndoZaznamy.AktPozice - krok0, 3);
    while (projekt->UndoZaznamy.AktPozice > krok0) projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A free text's leader dragged by its start handle with Ctrl held levels the leader (its end takes
// the start's height); with Shift the end swings onto the line from the text's first line through
// the new start, keeping its distance from there. Undo brings the leader back.
TEST_F(VynaseckyMysi_, AFreeTextsLeaderDraggedWithCtrlOrShift) {
    auto *t = new tVolnyText(projekt.get());
    t->MaxSirka = 4;
    t->MaxVyska = 1;
    t->Velikost = 0.5;
    t->OdsazeniRameckuProcent = 0;
    t->Vynaseci = true;
    t->SipkaX1 = -1;
    t->SipkaY1 = 0.5;
    t->SipkaX2 = -3;
    t->SipkaY2 = 2;
    t->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(t);
    const int32_t id = t->IdPrvku();
    const auto text = [&] { return dynamic_cast<tVolnyText *>(projekt->VsechnyPrvky.NajdiPrvek(id)); };
    projekt->Select(t, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();
    const double px = 1 / okno->Platno().fKX;

    TahniSShiftem(pb, Px(-1, 0.5), Px(-1.5, -1), Qt::ControlModifier);
    ASSERT_NE(text(), nullptr);
    EXPECT_NEAR(text()->SipkaX1, -1.5, px);
    EXPECT_NEAR(text()->SipkaY1, -1, px);
    EXPECT_EQ(text()->SipkaY2, text()->SipkaY1);
    EXPECT_EQ(text()->SipkaX2, -3);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);

    // The anchor by the first line of left-aligned text: a quarter and a half of the size in.
    const tBod K{0.5 / 4, -0.5 / 2};
    const double r = std::hypot(-3 - K.xx, 2 - K.yy);
    TahniSShiftem(pb, Px(-1, 0.5), Px(-2, -1));
    ASSERT_NE(text(), nullptr);
    const tBod S{text()->SipkaX1, text()->SipkaY1}, E{text()->SipkaX2, text()->SipkaY2};
    EXPECT_NEAR(std::hypot(E.xx - K.xx, E.yy - K.yy), r, 1e-9);
    // On the ray from K through the start, beyond it or before it.
    EXPECT_NEAR((S.xx - K.xx) * (E.yy - K.yy) - (S.yy - K.yy) * (E.xx - K.xx), 0, 1e-9);
    EXPECT_GT((S.xx - K.xx) * (E.xx - K.xx) + (S.yy - K.yy) * (E.yy - K.yy), 0);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A dimension's measured point dragged by the pointer: the dimension reads the new length, its
// insertion point moves to the middle of the measured points and nothing drawn moves but the
// dragged point. Undo brings it back.
TEST_F(VynaseckyMysi_, ADimensionsMeasuredPointDraggedReadsTheNewLength) {
    auto *d = new tKotaVykresu(projekt.get());  // 4 m from (-2, 0) to (2, 0), its text at (0, 1)
    d->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    projekt->VsechnyPrvky.Add(d);
    const int32_t id = d->IdPrvku();
    const auto kota = [&] { return dynamic_cast<tKotaVykresu *>(projekt->VsechnyPrvky.NajdiPrvek(id)); };
    ASSERT_EQ(d->DejTextKoty(), QStringLiteral("4"));
    projekt->Select(d, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    const QByteArray pred = Prvky();

    Tahni(Px(2, 0), Px(3, 0));
    ASSERT_NE(kota(), nullptr);
    EXPECT_EQ(kota()->DejTextKoty(), QStringLiteral("5"));
    EXPECT_NEAR(kota()->X, 0.5, 1e-9);
    EXPECT_NEAR(kota()->Y, 0, 1e-9);
    const tBod p0 = kota()->DejAbsBodCary(0, 0), p1 = kota()->DejAbsBodCary(0, 1), p2 = kota()->DejAbsBodCary(0, 2);
    EXPECT_NEAR(p0.xx, 0, 1e-9);
    EXPECT_NEAR(p0.yy, 1, 1e-9);
    EXPECT_NEAR(p1.xx, -2, 1e-9);
    EXPECT_NEAR(p2.xx, 3, 1e-9);
    tWhoAmi w;
    kota()->WhoAmI(&w, projekt.get());
    EXPECT_EQ(w.Info1, QStringLiteral("5"));

    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}
