// Garden objects in a plan window as the user meets them: the flag's free end dragged with the
// real pointer (the drag sets the width, the release turns the whole flag, one undo step), and
// an object enlarged by the percentage dialog drawn whole afterwards.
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
#include "elements/landscape/ZahradniPrvky.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrikazu.h"
#include "shell/ui/DialogyPlanu.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Tazeni.h"

namespace {

class ZahradniPrvkyVOknu_ : public ::testing::Test {
protected:
    void SetUp() override {
        fObrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
        tConfig &c = ConfigDat::Config();
        fStare = {c.SirkaMonitoru, c.TazeniLimit, c.VodiciCaryVzdalenostPrichyceniPx};
        fStareVzdalenosti = {c.VzdalenostProVyberPrvkuPx, c.VzdalenostProVyberBoduPx};
        c.SirkaMonitoru = 480;  // 40 px per metre at 1:100
        c.TazeniLimit = 3;
        c.VzdalenostProVyberPrvkuPx = 8;
        c.VzdalenostProVyberBoduPx = 6;
        c.VodiciCaryVzdalenostPrichyceniPx = 0;
        fProjekt = std::make_unique<tProjekt>();
        P = new tPraporek(fProjekt.get());
        fProjekt->VsechnyPrvky.Add(P);
        P->SetIdPrvku(fProjekt->VsechnyPrvky.DejVolneIdPrvku());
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
        c.SirkaMonitoru = fStare[0];
        c.TazeniLimit = fStare[1];
        c.VodiciCaryVzdalenostPrichyceniPx = fStare[2];
        c.VzdalenostProVyberPrvkuPx = fStareVzdalenosti[0];
        c.VzdalenostProVyberBoduPx = fStareVzdalenosti[1];
        PohledOkna::NastavZdrojObrazovky(fObrazovka);
    }
    QPoint Px(double x, double y) const {
        double px, py;
        fOkno->Platno().TransMonXyDouble(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
    QByteArray Stream() const {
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

    // The undo record stores the flag and makes it again by its kind code.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> fRegistrace;
    std::function<tObrazovka()> fObrazovka;
    std::array<int32_t, 3> fStare{};
    std::array<double, 2> fStareVzdalenosti{};
    std::unique_ptr<tProjekt> fProjekt;
    std::unique_ptr<TZobrazeniForm> fOkno;
    QWidget *pb = nullptr;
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
        fOkno->NastavMeritko(c.meritko);
        pb->repaint();
        QCoreApplication::processEvents();
        fProjekt->Deselect(fOkno.get());
        fProjekt->Select(P, fOkno.get(), true);
        const QByteArray pred = Stream();
        const int krokyPred = fProjekt->UndoZaznamy.AktPozice;
        const QPoint konec = Px(r0, 0);
        Tahni(konec, konec + c.posun);
        ASSERT_EQ(fProjekt->VsechnyPrvky.Count(), 1);
        P = static_cast<tPraporek *>(fProjekt->VsechnyPrvky[0]);
        EXPECT_NEAR(P->SirkaPraporku, c.sirka, c.tolerance);
        if (!std::isnan(c.uhel)) EXPECT_NEAR(P->Uhel, c.uhel, 0.02);
        // The extra turn is folded into the angle once the button is up.
        EXPECT_EQ(P->u1, 0);
        EXPECT_GE(P->Uhel, 0);
        EXPECT_LT(P->Uhel, 2 * std::numbers::pi);
        // One drag is one undo step, and undo brings the flag back as it was.
        EXPECT_EQ(fProjekt->UndoZaznamy.AktPozice, krokyPred + 1);
        fProjekt->Undo(fOkno.get());
        EXPECT_EQ(Stream(), pred);
        P = static_cast<tPraporek *>(fProjekt->VsechnyPrvky[0]);
    }
}

// A bench painted once unselected, then enlarged to 2600 % through the dialog (the percentage
// typed key by key, OK clicked) and deselected: the part of it that now reaches into the
// window is drawn, although the bench as it was lay wholly outside the window.
TEST_F(ZahradniPrvkyVOknu_, ZvetsenaLavickaSeKresliCela) {
    fProjekt->VsechnyPrvky.Remove(P);
    delete P;
    P = nullptr;
    auto *lavicka = new tLavicka(fProjekt.get());
    lavicka->X = -30;
    lavicka->Y = 0;
    lavicka->Delka = 2;
    lavicka->Sirka = 0.1;
    lavicka->Operatko = false;
    fProjekt->VsechnyPrvky.Add(lavicka);
    lavicka->SetIdPrvku(fProjekt->VsechnyPrvky.DejVolneIdPrvku());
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
    fOkno->VyvolejPrekresleni(coPrazdnaPlocha);
    pb->repaint();
    QCoreApplication::processEvents();
    const QImage pred = pb->grab().toImage();
    EXPECT_EQ(cara(pred), 0);
    fProjekt->Select(lavicka, fOkno.get(), true);
    tDialogyPlanu dialogy;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    bool potvrzeno = false;
    QTimer::singleShot(0, [&] {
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
    fOkno->ProvedPrikaz(pkZmenaVelikostiProcent, 0);
    DialogyProjektu::Nastav(predchozi);
    ASSERT_TRUE(potvrzeno);
    EXPECT_DOUBLE_EQ(lavicka->Delka, 52);
    EXPECT_DOUBLE_EQ(lavicka->Sirka, 2.6);
    // Heights never change with the plan size.
    EXPECT_DOUBLE_EQ(lavicka->Vyska, 0.48);
    fProjekt->Deselect(fOkno.get());
    pb->repaint();
    QCoreApplication::processEvents();
    const QImage po = pb->grab().toImage();
    EXPECT_GT(cara(po), 10);
}
