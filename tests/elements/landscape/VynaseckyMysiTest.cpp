// The label leaders of a row and a group planting, a flower bed and an irrigation pipe dragged
// by their handles with the mouse in a plan window: the leader's end follows the pointer, the
// element's own outline stays, and one undo step brings the element back as it was.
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
