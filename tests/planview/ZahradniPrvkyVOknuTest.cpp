// Garden objects in a plan window as the user meets them: the flag's free end dragged with the
// real pointer (the drag sets the width, the release turns the whole flag, one undo step), an
// object enlarged by the percentage dialog drawn whole afterwards, the corner of an other
// building dragged to a new size while its opposite corner stays where it was, the hatching
// switch acting on the window's pixels, and a print frame's handles dragged past its opposite
// edges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <QTest>
#include <cmath>
#include <numbers>

#include "canvas/PlatnoDat.h"
#include "common/Registrovano.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/structures/Stavby.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "printing/OblastTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "terrain3d/PrurezTerenem.h"
#include "planview/ui/ZobrazeniForm.h"
#include "common/PlanVOkne.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Vykres.h"
#include "shell/ui/DialogyPlanu.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Tazeni.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// Undo rebuilds the elements by their kind codes: the kinds are registered before the
// project is made and stay so until its elements are freed.
class ZahradniPrvkyVOknu_ : public ::testing::Test,
               private tRegistrovano<tKrokRegistrace::PrvkyKrajiny>,
               protected tPlanVOkne<> {
protected:
    void SetUp() override {
        P = new tPraporek(projekt.get());
        projekt->VsechnyPrvky.Add(P);
        P->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_TRUE(Otevri());
    }

    tPraporek *P = nullptr;
};

} // namespace

TEST_F(ZahradniPrvkyVOknu_, KonecPraporkuTahemMeniSirkuAOtociPraporek) {
    struct tPripad {
        const char *popis;
        int meritko;
        QPoint posun;        // of the pointer from the flag's end, in pixels
        double sirka;        // the flag's width afterwards
        double uhel;         // its angle afterwards (NaN: any)
        double tolerance;
    };
    const double r0 = 0.013 / 2 + 0.4;
    const tPripad pripady[] = {
        // Up by 2 m and back to the pole's axis: a quarter turn, the width from the pole's surface.
        {"quarter turn", 100, QPoint(-int(std::lround(r0 * 40)), -80), 2 - 0.0065, std::numbers::pi / 2, 0.03},
        // Back onto the pole: nothing of the flag is left, never a negative width.
        {"onto the pole", 100, QPoint(-int(std::lround(r0 * 40)), 0), 0, NAN, 0.03},
        // 1:100000 shows 0.04 px a metre: 200 px reach 5 km, but a flag is at most 100 m wide.
        {"beyond 100 m", 100000, QPoint(200, 0), 100, 0, 1e-9},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        P->X = P->Y = 0;
        P->Uhel = 0;
        P->u1 = 0;
        P->SirkaPraporku = 0.4;
        okno->NastavMeritko(c.meritko);
        pb->repaint();
        QCoreApplication::processEvents();
        projekt->Deselect(okno.get());
        projekt->Select(P, okno.get(), true);
        const QByteArray pred = Prvky();
        const int krokyPred = projekt->UndoZaznamy.AktPozice;
        const QPoint konec = Px(r0, 0);
        Tahni(konec, konec + c.posun);
        ASSERT_EQ(projekt->VsechnyPrvky.Count(), 1);
        P = static_cast<tPraporek *>(projekt->VsechnyPrvky[0]);
        EXPECT_NEAR(P->SirkaPraporku, c.sirka, c.tolerance);
        if (!std::isnan(c.uhel)) EXPECT_NEAR(P->Uhel, c.uhel, 0.02);
        // The extra turn is folded into the angle once the button is up.
        EXPECT_EQ(P->u1, 0);
        EXPECT_GE(P->Uhel, 0);
        EXPECT_LT(P->Uhel, 2 * std::numbers::pi);
        // One drag is one undo step, and undo brings the flag back as it was.
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krokyPred + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
        P = static_cast<tPraporek *>(projekt->VsechnyPrvky[0]);
    }
}

// A bench painted once unselected, then enlarged to 2600 % through the dialog (the percentage
// typed key by key, OK clicked) and deselected: the part of it that now reaches into the
// window is drawn, although the bench as it was lay wholly outside the window.
TEST_F(ZahradniPrvkyVOknu_, ZvetsenaLavickaSeKresliCela) {
    projekt->VsechnyPrvky.Remove(P);
    delete P;
    P = nullptr;
    auto *lavicka = new tLavicka(projekt.get());
    lavicka->X = -30;
    lavicka->Y = 0;
    lavicka->Delka = 2;
    lavicka->Sirka = 0.1;
    lavicka->Operatko = false;
    projekt->VsechnyPrvky.Add(lavicka);
    lavicka->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    // Its end after the enlargement (x = -4) is in the window; the bench as it is now lies far
    // outside it, beyond what the window keeps drawn around the visible part.
    ASSERT_TRUE(pb->rect().contains(Px(-4, 0)));
    ASSERT_FALSE(pb->rect().contains(Px(-6, 0)));
    const auto cara = [&](const QImage &o) {
        // Pixels of the long edge y = 1.3 between x = -5 and -4.2 that differ from the
        // background a metre away from it.
        const QRgb pozadi = o.pixel(Px(-4.5, 2.5));
        int n = 0;
        for (int x = Px(-5, 0).x(); x <= Px(-4.2, 0).x(); ++x)
            for (int y = Px(0, 1.3).y() - 1; y <= Px(0, 1.3).y() + 1; ++y)
                if (o.pixel(x, y) != pozadi) ++n;
        return n;
    };
    // Drawn as a new element is: the whole picture again.
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    Cekani::Obehni();
    const QImage pred = pb->grab().toImage();
    EXPECT_EQ(cara(pred), 0);
    projekt->Select(lavicka, okno.get(), true);
    tDialogyPlanu dialogy;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    bool potvrzeno = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QWidget *okno = QApplication::activeModalWidget();
        auto *d = qobject_cast<TZmenaVelikostiForm *>(okno);
        if (!d) {
            // Another window would wait for a user the test does not have.
            if (okno) okno->close();
            return;
        }
        d->eHodnotaCislo->clear();
        QTest::keyClicks(d->eHodnotaCislo, "2600");
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        potvrzeno = !d->isVisible();
    });
    okno->ProvedPrikaz(pkZmenaVelikostiProcent, 0);
    DialogyProjektu::Nastav(predchozi);
    ASSERT_TRUE(potvrzeno);
    EXPECT_DOUBLE_EQ(lavicka->Delka, 52);
    EXPECT_DOUBLE_EQ(lavicka->Sirka, 2.6);
    // Heights never change with the plan size.
    EXPECT_DOUBLE_EQ(lavicka->Vyska, 0.48);
    projekt->Deselect(okno.get());
    pb->repaint();
    Cekani::Obehni();
    const QImage po = pb->grab().toImage();
    EXPECT_GT(cara(po), 10);
}

namespace {

class JinaStavbaVOkne_ : public ::testing::Test,
                         private tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby>,
                         protected tPlanVOkne<> {
protected:
    void SetUp() override {
        J = new tJinaStavba(projekt.get());
        projekt->VsechnyPrvky.Add(J);
        J->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_TRUE(Otevri());
    }
    // A point of the element's own frame in the plan.
    tBod NaPlan(double x, double y) const {
        const double c = std::cos(J->Uhel), s = std::sin(J->Uhel);
        return {J->X + x * c - y * s, J->Y + x * s + y * c};
    }

    tJinaStavba *J = nullptr;
};

} // namespace

// The other building is sized by numbers, but its wall corners are handles: a corner dragged
// with the pointer sets width and length so that the opposite corner stays put, without
// touching the overhangs. One drag is one undo step.
TEST_F(JinaStavbaVOkne_, RohTazenyMysiMeniRozmeryAProtejsiRohStoji) {
    struct tPripad {
        const char *popis;
        int16_t cara;        // the line whose vertex 2 is grabbed: 0 walls, 1 roof
        double x, y;         // where it is dropped, in the building's frame before the drag
        double sirka, delka; // the building's size afterwards
    };
    const tPripad pripady[] = {
        {"wall corner outwards", 0, 1.25, -3.5, 2.0, 6.5},
        // Across the opposite side: never narrower than 1 cm, the length keeps growing.
        {"wall corner past the far wall", 0, -1.0, -4.0, 0.01, 7.0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        J->X = 0.5;
        J->Y = -0.5;
        J->Uhel = std::numbers::pi / 6;
        J->Sirka = 1.5;
        J->Delka = 6;
        J->Typ = 1;
        J->Presah1 = 0.2;
        J->Presah2 = 0.4;
        J->PresahPodelny1 = 0.3;
        J->PresahPodelny2 = 0.1;
        J->VymazBBox2D();
        okno->NastavMeritko(200);  // the whole building and the drop points in the window
        pb->repaint();
        QCoreApplication::processEvents();
        projekt->Deselect(okno.get());
        projekt->Select(J, okno.get(), true);
        pb->repaint();
        QCoreApplication::processEvents();
        const QByteArray pred = Prvky();
        const int krokyPred = projekt->UndoZaznamy.AktPozice;
        const tBod protejsi = NaPlan(-J->Sirka / 2, J->Delka / 2);
        const tBod chyceny = J->DejAbsBodCary(c.cara, 2);
        const QPoint kam = Px(NaPlan(c.x, c.y));
        ASSERT_TRUE(pb->rect().contains(Px(chyceny)));
        ASSERT_TRUE(pb->rect().contains(kam));
        Tahni(Px(chyceny), kam);
        ASSERT_EQ(projekt->VsechnyPrvky.Count(), 1);
        ASSERT_EQ(projekt->VsechnyPrvky[0], J);
        // A pixel is 5 cm at 1:200.
        const double tol = 0.06;
        EXPECT_NEAR(J->Sirka, c.sirka, c.sirka < 0.1 ? 1e-12 : tol);
        EXPECT_NEAR(J->Delka, c.delka, tol);
        const tBod ted = NaPlan(-J->Sirka / 2, J->Delka / 2);
        EXPECT_NEAR(ted.xx, protejsi.xx, 1e-9);
        EXPECT_NEAR(ted.yy, protejsi.yy, 1e-9);
        EXPECT_DOUBLE_EQ(J->Uhel, std::numbers::pi / 6);
        EXPECT_EQ(J->Presah1, 0.2);
        EXPECT_EQ(J->Presah2, 0.4);
        EXPECT_EQ(J->PresahPodelny1, 0.3);
        EXPECT_EQ(J->PresahPodelny2, 0.1);
        // The pane shows the new front wall: half way along it, between the dragged corner and
        // its neighbour on wall 1, the plan has ink where before the drag there was none.
        projekt->Deselect(okno.get());
        pb->repaint();
        Cekani::Obehni();
        const QImage obraz = pb->grab().toImage();
        const QPoint celo = Px(NaPlan(0, -J->Delka / 2));
        const QRgb pozadi = obraz.pixel(2, 2);
        bool inkoust = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) inkoust = inkoust || obraz.pixel(celo + QPoint(dx, dy)) != pozadi;
        EXPECT_TRUE(inkoust);
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krokyPred + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
        ASSERT_EQ(projekt->VsechnyPrvky.Count(), 1);
        J = static_cast<tJinaStavba *>(projekt->VsechnyPrvky[0]);
    }
}

namespace {

class StavbaVOkne_ : public ::testing::Test,
                     private tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby>,
                     protected tPlanVOkne<> {
protected:
    void SetUp() override { ASSERT_TRUE(Otevri()); }
    // A 6 x 4 m owner (a building or a gazebo) with a window on its left wall, a door on its
    // back wall and a window on its right wall, the only element of the plan.
    template <class T> void Postav() {
        if (S) {
            projekt->Vyber.Clear();
            projekt->BodPrvek = nullptr;
            projekt->BodCara = -1;
            projekt->BodBod = -1;
            projekt->VsechnyPrvky.FreeObjectsAndClear();
        }
        auto *s = new T(projekt.get());
        const tVrchol obrys[4] = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};  // clockwise
        const int32_t tCary = s->Cara(0).tCary;
        s->OdstranCary();
        s->VytvorCaru(4, obrys, tCary);
        // Side k runs from vertex k to k+1; an object's place is measured from vertex k+1.
        const struct {
            const char *nazev;
            int32_t strana;
            double odKonce, sirka;
        } objekty[] = {{"Okno vlevo", 0, 0.3, 0.8}, {"Dveře vzadu", 1, 1.0, 1.0}, {"Okno vpravo", 2, 1.5, 1.2}};
        for (const auto &o : objekty) {
            auto n = std::make_unique<tObjektNaZdi>();
            n->Nazev = QString::fromUtf8(o.nazev);
            n->Bod = o.strana;
            n->LevyDolniX = o.odKonce;
            n->Sirka = o.sirka;
            s->ObjektyNaZdi.Pridej(std::move(n), 0);
        }
        projekt->VsechnyPrvky.Add(s);
        s->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        S = s;
        Objekty = &s->ObjektyNaZdi;
    }
    // The opening of the object named so: its two ends in the plan, the first at the side's
    // vertex k+1 end.
    std::pair<tBod, tBod> Otvor(const char *nazev) const {
        for (int i = 0; i < Objekty->Count(); ++i) {
            const tObjektNaZdi &o = (*Objekty)[i];
            if (o.Nazev != QString::fromUtf8(nazev)) continue;
            const int32_t n = S->DejPocetBodu(0);
            if (o.Bod < 0 || o.Bod >= n) break;
            const tBod k = S->DejAbsBodCary(0, o.Bod), k1 = S->DejAbsBodCary(0, (o.Bod + 1) % n);
            const double L = std::hypot(k.xx - k1.xx, k.yy - k1.yy), a = o.LevyDolniX / L,
                         b = (o.LevyDolniX + o.SirkaObjektuCelkem()) / L;
            return {{k1.xx + a * (k.xx - k1.xx), k1.yy + a * (k.yy - k1.yy)},
                    {k1.xx + b * (k.xx - k1.xx), k1.yy + b * (k.yy - k1.yy)}};
        }
        ADD_FAILURE() << "no object " << nazev << " on a side";
        return {};
    }
    QByteArray Zaznam(int i) const {
        TMemoryStream m;
        (*Objekty)[i].Put(m);
        return m.Data();
    }

    tLomenice *S = nullptr;
    tObjektyNaZdi *Objekty = nullptr;
};

} // namespace

// A corner pulled out of the left wall of a house (and of a gazebo) with a pointer press
// beside it, then dragged back onto the next corner, which takes it away again: the windows and
// the door stay on their walls all the while, though a new corner renumbers the walls after it.
TEST_F(StavbaVOkne_, NovyRohAjehoOdebraniNechajiOknaADvereNaJejichStenach) {
    for (const bool altan : {false, true}) {
        SCOPED_TRACE(altan ? "gazebo" : "building");
        if (altan) Postav<tAltan>();
        else Postav<tStavba>();
        pb->repaint();
        QCoreApplication::processEvents();
        projekt->Select(S, okno.get(), true);
        pb->repaint();
        QCoreApplication::processEvents();
        std::vector<QByteArray> zaznamy;
        for (int i = 0; i < Objekty->Count(); ++i) zaznamy.push_back(Zaznam(i));
        const auto dvere = Otvor("Dveře vzadu"), vpravo = Otvor("Okno vpravo");
        ASSERT_TRUE(pb->rect().contains(Px(-4.5, 0)));
        const int kroky = projekt->UndoZaznamy.AktPozice;

        // A press a metre left of the left wall adds a corner there, dragged half a metre on.
        Tahni(Px(-4, 0), Px(-4.5, 0));
        ASSERT_EQ(projekt->VsechnyPrvky[0], S);
        ASSERT_EQ(S->DejPocetBodu(0), 5);
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, kroky + 1);
        int32_t novy = -1;
        for (int32_t i = 0; i < 5; ++i)
            if (std::fabs(S->DejAbsBodCary(0, i).xx + 4.5) < 0.05) novy = i;
        ASSERT_GE(novy, 0) << "the new corner is not where the pointer left it";
        const tBod roh = S->DejAbsBodCary(0, novy);
        for (const auto &[nazev, pred] : {std::pair{"Dveře vzadu", dvere}, std::pair{"Okno vpravo", vpravo}}) {
            SCOPED_TRACE(nazev);
            const auto po = Otvor(nazev);
            EXPECT_NEAR(po.first.xx, pred.first.xx, 1e-9);
            EXPECT_NEAR(po.first.yy, pred.first.yy, 1e-9);
            EXPECT_NEAR(po.second.xx, pred.second.xx, 1e-9);
            EXPECT_NEAR(po.second.yy, pred.second.yy, 1e-9);
        }
        // The left window lies on the new wall from the back corner to the new one, 0.3 from
        // the back corner as before.
        const auto vlevo = Otvor("Okno vlevo");
        const double dx = roh.xx + 3, dy = roh.yy - 2, d = std::hypot(dx, dy);
        EXPECT_NEAR(vlevo.first.xx, -3 + 0.3 * dx / d, 1e-9);
        EXPECT_NEAR(vlevo.first.yy, 2 + 0.3 * dy / d, 1e-9);
        EXPECT_NEAR(vlevo.second.xx, -3 + 1.1 * dx / d, 1e-9);
        EXPECT_NEAR(vlevo.second.yy, 2 + 1.1 * dy / d, 1e-9);

        // Dragged onto the front corner, the new corner goes again and every object is back.
        Tahni(Px(roh), Px(-3, -2) + QPoint(2, 0));
        ASSERT_EQ(S->DejPocetBodu(0), 4);
        ASSERT_EQ(Objekty->Count(), int(zaznamy.size()));
        for (int i = 0; i < Objekty->Count(); ++i) {
            SCOPED_TRACE((*Objekty)[i].Nazev.toStdString());
            EXPECT_EQ(Zaznam(i), zaznamy[size_t(i)]);
        }
    }
}

namespace {
// A plan window over a drawn circle hatched in solid green.
class SrafovaniVOknu_ : public ::testing::Test,
                        private tRegistrovano<tKrokRegistrace::PrvkyKrajiny>,
                        protected tPlanVOkne<> {
protected:
    void SetUp() override {
        auto *kruh = new tKresleniKruznice(projekt.get());
        kruh->Polomer = 1.5;
        kruh->Srafovani.NastavPlnouBarvu(0xFF00C000u, 1);
        projekt->VsechnyPrvky.Add(kruh);
        kruh->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_TRUE(Otevri());
    }
    int Zelenych() {
        pb->repaint();
        Cekani::Obehni();
        const QImage o = pb->grab().toImage();
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) {
                const QColor b = o.pixelColor(x, y);
                if (b.green() > 150 && b.red() < 80 && b.blue() < 80) ++n;
            }
        return n;
    }
};
} // namespace

// "Zobrazení šrafování" sends its command to the plan window: the hatching of the plan's
// elements goes and comes back in the window, and the project remembers the choice.
TEST_F(SrafovaniVOknu_, PrepinacSrafovaniSkryjeAVratiSrafyVOkne) {
    // A disc of radius 1.5 m at 40 px to the metre covers some 11,000 pixels.
    EXPECT_GT(Zelenych(), 9000);
    PosliPrikaz(okno.get(), pkZobrazeniSrafovani);
    EXPECT_LT(projekt->Vykres.ZobrazeneSrafovaniXXX, 0);
    EXPECT_EQ(Zelenych(), 0);
    PosliPrikaz(okno.get(), pkZobrazeniSrafovani);
    EXPECT_GT(Zelenych(), 9000);
}

namespace {
// A print frame in a plan window; undo rebuilds it by its kind code.
class RamecVOknu_ : public ::testing::Test,
                    private tRegistrovano<tKrokRegistrace::Tisk>,
                    protected tPlanVOkne<> {
protected:
    void SetUp() override {
        R = new tRamec(projekt.get());
        R->X = 0;
        R->Y = 2;
        R->Sirka = 4;
        R->Vyska = 2;
        projekt->VsechnyPrvky.Add(R);
        R->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_TRUE(Otevri());
    }
    tRamec *R = nullptr;
};
} // namespace

// The print frame's handles dragged with the pointer move its edges; a handle dragged past the
// opposite edge leaves the frame with a positive size on the other side, never a negative one,
// and each drag is one undo step.
TEST_F(RamecVOknu_, UchopyPosunujiHranyAVelikostZustaneKladna) {
    struct tPripad {
        const char *popis;
        tBod uchop, kam;  // plan metres
        double x, y, sirka, vyska;
    } const pripady[] = {
        {"right edge outward", {4, 1}, {5, 1}, 0, 2, 5, 2},
        {"top-left corner past the right and the bottom edge", {0, 2}, {6, -1}, 4, 0, 2, 1},
        {"bottom edge past the top", {2, 0}, {2, 3}, 0, 3, 4, 1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        R->X = 0;
        R->Y = 2;
        R->Sirka = 4;
        R->Vyska = 2;
        projekt->Deselect(okno.get());
        okno->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        QCoreApplication::processEvents();
        projekt->Select(R, okno.get(), true);
        pb->repaint();
        QCoreApplication::processEvents();
        const QByteArray pred = Prvky();
        const int krokyPred = projekt->UndoZaznamy.AktPozice;
        Tahni(Px(c.uchop), Px(c.kam));
        ASSERT_EQ(projekt->VsechnyPrvky.Count(), 1);
        R = static_cast<tRamec *>(projekt->VsechnyPrvky[0]);
        // 40 px to the metre: a pixel is 0.025 m.
        EXPECT_NEAR(R->X, c.x, 0.03);
        EXPECT_NEAR(R->Y, c.y, 0.03);
        EXPECT_NEAR(R->Sirka, c.sirka, 0.03);
        EXPECT_NEAR(R->Vyska, c.vyska, 0.03);
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krokyPred + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
        R = static_cast<tRamec *>(projekt->VsechnyPrvky[0]);
    }
}

namespace {
// A new polygonal print frame in a plan window whose left button selects.
class NepravidelnyRamecVOknu_ : public ::testing::Test,
                                private tRegistrovano<tKrokRegistrace::Tisk>,
                                protected tPlanVOkne<> {
protected:
    NepravidelnyRamecVOknu_() : tPlanVOkne<>(int8_t(3)) {}
    void SetUp() override {
        N = new tRamecNepravidelny(projekt.get());
        projekt->VsechnyPrvky.Add(N);
        N->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_TRUE(Otevri());
        okno->NastavMeritko(200);  // 20 px to the metre: the whole 10 m square is in the window
        okno->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        QCoreApplication::processEvents();
    }
    tRamecNepravidelny *N = nullptr;
};
} // namespace

// A new polygonal print frame is a square whose straight edges take a click anywhere along
// them, near its corners too, as they are drawn.
TEST_F(NepravidelnyRamecVOknu_, VybereSeKlikemNaHranuURohu) {
    const tBod body[] = {{-5, 4}, {4, 5}, {5, -4.5}, {-4.5, -5}, {0, 5}};
    for (const bool zeStarehoZaznamu : {false, true}) {
      SCOPED_TRACE(zeStarehoZaznamu ? "read from a record of curve points" : "new");
      if (zeStarehoZaznamu) {
        // The record an earlier version wrote for a new frame: its four corners curve points.
        for (int32_t i = 0; i < 4; ++i) {
            tVrchol v = N->DejBodCary(0, i).v;
            v.zp = 1;
            N->ZmenBodCary(0, i, 0, v);
        }
        TMemoryStream m;
        N->Put(m);
        m.SetPosition(0);
        N->Get(m);
        okno->VyvolejPrekresleni(coPrazdnaPlocha);
      }
      for (const tBod &b : body) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(b.xx).arg(b.yy).toStdString());
        ASSERT_TRUE(pb->rect().contains(Px(b)));
        projekt->Deselect(okno.get());
        pb->repaint();
        QCoreApplication::processEvents();
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(b));
        QCoreApplication::processEvents();
        ASSERT_EQ(projekt->Vyber.Count(), 1);
        EXPECT_EQ(projekt->Vyber.GetItem(0), N);
      }
    }
}

namespace {
// A layout window over a layout with a plan area of automatic scale, its fitting box 40 x 40 mm
// from (-20, 20), showing a 10 m x 10 m frame of the plan.
class OblastVRozvrzeni_ : public ::testing::Test,
                          private tRegistrovano<tKrokRegistrace::Tisk>,
                          protected tPlanVOkne<> {
protected:
    void SetUp() override {
        // The area finds its frame by id in the project's sorted list: the id comes first.
        ramec = new tRamec(projekt.get());
        ramec->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        projekt->VsechnyPrvky.Add(ramec);
        rt = new tRozvrzeniTisku(projekt.get());
        rt->Sirka = Currency::ZCelych(200);
        rt->Vyska = Currency::ZCelych(200);
        rt->SetIdPrvku(projekt->Rozvrzeni.DejVolneIdPrvku());
        projekt->Rozvrzeni.Add(rt);
        O = new tOblastTiskuVTisku(projekt.get());
        O->TypMeritka = tmAutomatickyMaximalni;
        O->SirkaMm = O->VyskaMm = 40;
        O->X = -20;
        O->Y = 20;
        O->CisloRamce = ramec->IdPrvku();
        rt->Prvky.Add(O);
        O->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        okno = std::make_unique<TZobrazeniForm>();
        okno->NastavProjekt(projekt.get(), 1);
        okno->NastavOkno_RT(rt, &rt->Prvky, 1);
        projekt->PridejOkno(okno.get());
        okno->resize(420, 320);
        okno->NastavMeritko(1);  // 4 px to the millimetre
        okno->show();
        ASSERT_TRUE(Cekani::Ukazano(okno.get()));
        pb = okno->PaintBox();
        pb->repaint();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        okno.reset();
        projekt->Vyber.Clear();
    }
    tRamec *ramec = nullptr;
    tRozvrzeniTisku *rt = nullptr;
    tOblastTiskuVTisku *O = nullptr;
};
} // namespace

// The area's top-left handle is no vertex to drag: pulling it moves the whole area. The corner
// handle of the fitting box resizes it, never below 1 mm.
TEST_F(OblastVRozvrzeni_, RohovyUchopPosouvaOblastARohovyBodBoxuMeniVelikost) {
    struct tPripad {
        const char *popis;
        tBod uchop, kam;  // layout mm
        double x, y, sirka, vyska;
    } const pripady[] = {
        {"top-left handle moves the area", {-20, 20}, {-10, 15}, -10, 15, 40, 40},
        {"box corner outward", {20, -20}, {30, -25}, -20, 20, 50, 45},
        {"box corner beyond the top-left", {20, -20}, {-30, 30}, -20, 20, 1, 1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        ASSERT_TRUE(pb->rect().contains(Px(c.uchop)));
        ASSERT_TRUE(pb->rect().contains(Px(c.kam)));
        O->X = -20;
        O->Y = 20;
        O->SirkaMm = O->VyskaMm = 40;
        projekt->Deselect(okno.get());
        projekt->Select(O, okno.get(), true);
        okno->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        QCoreApplication::processEvents();
        Tahni(Px(c.uchop), Px(c.kam));
        ASSERT_EQ(rt->Prvky.Count(), 1);
        O = static_cast<tOblastTiskuVTisku *>(rt->Prvky[0]);
        // 4 px to the millimetre.
        EXPECT_NEAR(O->X, c.x, 0.3);
        EXPECT_NEAR(O->Y, c.y, 0.3);
        EXPECT_NEAR(O->SirkaMm, c.sirka, 0.3);
        EXPECT_NEAR(O->VyskaMm, c.vyska, 0.3);
    }
}

// A scale bar of the layout shows the scale of its largest plan area. When the area is
// resized with the pointer its automatic scale changes, and the bar, which is not selected,
// is drawn again at once with the new scale: the pane then shows what a fresh paint shows.
TEST_F(OblastVRozvrzeni_, MeritkoVRozvrzeniSledujeZmenuOblasti) {
    auto *m = new tMeritko(projekt.get());
    m->X = -20;
    m->Y = -30;
    rt->Prvky.Add(m);
    m->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    projekt->Deselect(okno.get());
    projekt->Select(O, okno.get(), true);
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    Cekani::Obehni();
    double meritkoPred = 0;
    O->DejMeritkoVRozvrzeni(meritkoPred);
    const QImage pred = pb->grab().toImage();
    // The fitting box's corner dragged outward: the frame is shown larger.
    Tahni(Px(20, -20), Px(30, -25));
    QCoreApplication::processEvents();
    pb->repaint();
    ASSERT_EQ(rt->Prvky.Count(), 2);
    double meritkoPo = 0;
    O->DejMeritkoVRozvrzeni(meritkoPo);
    ASSERT_LT(meritkoPo, meritkoPred - 1);
    EXPECT_DOUBLE_EQ(rt->DejMeritkoNejvetsiOblasti(), meritkoPo);
    const QImage poTazeni = pb->grab().toImage();
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    Cekani::Obehni();
    const QImage znovu = pb->grab().toImage();
    // The bar's own band of the pane, below the area: changed, and as a fresh paint has it.
    const QRect pas(Px(-22, -28), Px(40, -39));
    EXPECT_NE(poTazeni.copy(pas), pred.copy(pas));
    EXPECT_EQ(poTazeni.copy(pas), znovu.copy(pas));
}

namespace {
// A new section line, 4 m long along the plan's y axis, in a plan window whose left button selects.
class PrurezVOknu_ : public ::testing::Test,
                     private tRegistrovano<tKrokRegistrace::Teren>,
                     protected tPlanVOkne<> {
protected:
    PrurezVOknu_() : tPlanVOkne<>(int8_t(3)) {}
    void SetUp() override {
        L = new tPrurezTerenem(projekt.get());
        projekt->VsechnyPrvky.Add(L);
        L->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_TRUE(Otevri());
    }
    tPrurezTerenem *L = nullptr;
};
} // namespace

// A vertex added to a section line with I and dragged aside bends the line there: the line is
// drawn, clicked and cut through the terrain along straight segments through the new vertex.
TEST_F(PrurezVOknu_, PridanyVrcholLomiCaruRovne) {
    projekt->Select(L, okno.get(), true);
    pb->repaint();
    QCoreApplication::processEvents();
    QTest::keyClick(okno.get(), Qt::Key_I);
    Tahni(Px(0, 0), Px(2, 0));
    ASSERT_EQ(L->DejPocetBodu(0), 3);
    EXPECT_NEAR(L->DejAbsBodCary(0, 1).xx, 2, 0.03);
    // A click on the drawn segment from the new vertex to the end selects the line.
    projekt->Deselect(okno.get());
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    QCoreApplication::processEvents();
    ASSERT_EQ(projekt->Vyber.Count(), 0);
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(1.5, 0.5));
    QCoreApplication::processEvents();
    ASSERT_EQ(projekt->Vyber.Count(), 1);
    EXPECT_EQ(projekt->Vyber.GetItem(0), L);
    // The same line as an earlier version stored it, its vertices curve points, reads as drawn.
    for (int32_t i = 0; i < 3; ++i) {
        tVrchol v = L->DejBodCary(0, i).v;
        v.zp = 1;
        L->ZmenBodCary(0, i, 0, v);
    }
    TMemoryStream m;
    L->Put(m);
    m.SetPosition(0);
    L->Get(m);
    projekt->Deselect(okno.get());
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    QCoreApplication::processEvents();
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(1.5, 0.5));
    QCoreApplication::processEvents();
    ASSERT_EQ(projekt->Vyber.Count(), 1);
    EXPECT_EQ(projekt->Vyber.GetItem(0), L);
}

// A selected area of automatic scale shows the box that its frame is fitted into, so that the
// box's handles have something to resize; unselected, only the area itself shows.
TEST_F(OblastVRozvrzeni_, VybranaAutomatickaOblastUkazeSvujBox) {
    ramec->Vyska = 5;  // the area fills the box's width and half its height: 40 x 20 mm
    const auto caraDolniHranyBoxu = [&] {
        okno->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        Cekani::Obehni();
        const QImage o = pb->grab().toImage();
        // Pixels along the box's bottom edge (y = -20 mm) between its handles that differ from
        // the sheet a millimetre above it.
        int n = 0;
        for (int x = Px(-15, 0).x(); x <= Px(15, 0).x(); ++x)
            if (o.pixel(x, Px(0, -20).y()) != o.pixel(x, Px(0, -19).y())) ++n;
        return n;
    };
    ASSERT_TRUE(pb->rect().contains(Px(20, -20)));
    projekt->Deselect(okno.get());
    EXPECT_EQ(caraDolniHranyBoxu(), 0);
    projekt->Select(O, okno.get(), true);
    EXPECT_GT(caraDolniHranyBoxu(), 100);  // 30 mm at 4 px to the millimetre
    // An area of given scale has no box.
    O->TypMeritka = tmZadane;
    EXPECT_EQ(caraDolniHranyBoxu(), 0);
}

// The first part of a two-part plant legend dragged by its corner handle moves that part only:
// the legend's insertion point follows the first part, and the second part keeps its place on
// the sheet. The handle of the first part's bottom sets its height.
TEST_F(OblastVRozvrzeni_, UchopyCastiLegendyPosunouJenSvouCast) {
    rt->Prvky.Remove(O);
    delete O;
    O = nullptr;
    auto *leg = new tVlozenaLegenda(projekt.get());
    leg->SetPocetCasti(2);
    leg->SirkySloupcu.fill(10);  // four shown columns: 40 mm wide parts
    leg->X = -45;
    leg->Y = 30;
    leg->Casti[0].Vyska = 20;
    leg->Casti[1] = leg->Casti[0];
    leg->Casti[1].PoziceX = 50;  // the second part from x = 5 to 45 on the sheet
    rt->Prvky.Add(leg);
    leg->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    ASSERT_DOUBLE_EQ(leg->Sirka(), 40);
    projekt->Select(leg, okno.get(), true);
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pb->rect().contains(Px(-45, 30)));
    Tahni(Px(-45, 30), Px(-35, 25));
    EXPECT_NEAR(leg->X, -35, 0.3);
    EXPECT_NEAR(leg->Y, 25, 0.3);
    EXPECT_NEAR(leg->Casti[0].PoziceX, 0, 1e-9);
    EXPECT_NEAR(leg->Casti[0].PoziceY, 0, 1e-9);
    EXPECT_NEAR(leg->X + leg->Casti[1].PoziceX, 5, 0.3);
    EXPECT_NEAR(leg->Y + leg->Casti[1].PoziceY, 30, 0.3);
    // The first part's bottom handle, pulled 10 mm further down.
    pb->repaint();
    QCoreApplication::processEvents();
    Tahni(Px(-35, 5), Px(-35, -5));
    EXPECT_NEAR(leg->Casti[0].Vyska, 30, 0.3);
    EXPECT_NEAR(leg->X, -35, 0.3);
}
