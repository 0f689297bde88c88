// The label leaders of a row and a group planting, a flower bed and an irrigation pipe dragged
// by their handles with the mouse in a plan window: the leader's end follows the pointer, the
// element's own outline stays, and one undo step brings the element back as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>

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

class VynaseckyMysi_ : public ::testing::Test {
protected:
    void SetUp() override {
        fObrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
        tConfig &c = ConfigDat::Config();
        fConfig = {double(c.SirkaMonitoru), double(c.TazeniLimit), c.VzdalenostProVyberPrvkuPx,
                   c.VzdalenostProVyberBoduPx, double(c.LevePudorys), double(c.VodiciCaryVzdalenostPrichyceniPx)};
        c.SirkaMonitoru = 480;  // 40 px per metre at 1:100
        c.TazeniLimit = 3;
        c.VzdalenostProVyberPrvkuPx = 8;
        c.VzdalenostProVyberBoduPx = 6;
        c.LevePudorys = 3;
        c.VodiciCaryVzdalenostPrichyceniPx = 0;  // snapping would pull the drag elsewhere
        fProjekt = std::make_unique<tProjekt>();
        fOkno = std::make_unique<TZobrazeniForm>();
        fOkno->NastavProjekt(fProjekt.get(), 1);
        fOkno->Okno().Prvky = &fProjekt->VsechnyPrvky;
        fProjekt->PridejOkno(fOkno.get());
        fOkno->resize(420, 320);
        fOkno->NastavMeritko(100);
        fOkno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fOkno.get()));
        pb = fOkno->PaintBox();
        pb->repaint();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        TazeniGlobal().Tahne = taNic;
        fOkno.reset();
        fProjekt->Vyber.Clear();
        fProjekt->VsechnyPrvky.FreeObjectsAndClear();
        fProjekt.reset();
        tConfig &c = ConfigDat::Config();
        c.SirkaMonitoru = int32_t(fConfig[0]);
        c.TazeniLimit = int32_t(fConfig[1]);
        c.VzdalenostProVyberPrvkuPx = fConfig[2];
        c.VzdalenostProVyberBoduPx = fConfig[3];
        c.LevePudorys = int8_t(fConfig[4]);
        c.VodiciCaryVzdalenostPrichyceniPx = int32_t(fConfig[5]);
        PohledOkna::NastavZdrojObrazovky(fObrazovka);
    }
    QPoint Px(const tBod &b) const {
        double px, py;
        fOkno->Platno().TransMonXyDouble(b.xx, b.yy, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
    QByteArray StreamPrvku() const {
        TMemoryStream m;
        fProjekt->VsechnyPrvky.Put(m, true);
        return m.Data();
    }
    void Tahni(QPoint od, QPoint kam) {
        QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
        QTest::mouseMove(pb, od + (kam - od) / 2);
        QTest::mouseMove(pb, kam);
        QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kam);
    }

    // Undo rebuilds the elements by their kind codes.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> fRegistrace;
    std::function<tObrazovka()> fObrazovka;
    std::array<double, 6> fConfig{};
    std::unique_ptr<tProjekt> fProjekt;
    std::unique_ptr<TZobrazeniForm> fOkno;
    QWidget *pb = nullptr;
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
        fProjekt->Deselect(fOkno.get());
        fProjekt->VsechnyPrvky.FreeObjectsAndClear();
        tLomenice *e = c.vytvor(fProjekt.get());
        fProjekt->VsechnyPrvky.Add(e);
        e->SetIdPrvku(fProjekt->VsechnyPrvky.DejVolneIdPrvku());
        e->Changed(chVlastnosti, 0, 0);
        const int16_t vlastni = e->PocetVlastnichCar();
        ASSERT_EQ(e->DejPocetCar(), vlastni + 1);  // the leader follows the element's own lines
        fProjekt->Select(e, fOkno.get(), true);
        pb->repaint();
        QCoreApplication::processEvents();
        const QByteArray pred = StreamPrvku();
        const int krok = fProjekt->UndoZaznamy.AktPozice;
        const double kx = fOkno->Platno().fKX;
        const tBod konec = e->DejAbsBodCary(vlastni, 1), zacatek = e->DejAbsBodCary(vlastni, 0);
        const tBod vrchol = e->DejAbsBodCary(0, 0);
        // The leader's end handle, dragged 20 px right and 8 px down.
        Tahni(Px(konec), Px(konec) + QPoint(20, 8));
        e = static_cast<tLomenice *>(fProjekt->VsechnyPrvky[0]);
        ASSERT_EQ(e->DejPocetCar(), vlastni + 1);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 1).xx, konec.xx + 20 / kx, 0.5 / kx);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 1).yy, konec.yy - 8 / kx, 0.5 / kx);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 0).xx, zacatek.xx, 1e-9);
        EXPECT_NEAR(e->DejAbsBodCary(vlastni, 0).yy, zacatek.yy, 1e-9);
        EXPECT_NEAR(e->DejAbsBodCary(0, 0).xx, vrchol.xx, 1e-9);
        EXPECT_NEAR(e->DejAbsBodCary(0, 0).yy, vrchol.yy, 1e-9);
        EXPECT_EQ(fProjekt->UndoZaznamy.AktPozice, krok + 1);
        fProjekt->Undo(fOkno.get());
        EXPECT_EQ(StreamPrvku(), pred);
    }
}
