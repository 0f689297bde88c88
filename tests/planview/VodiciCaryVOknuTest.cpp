// Guide lines in a plan window as the user meets them: a key opens the dialog of the line's
// kind, the typed values and OK put the line into the plan, whose pixels then show it; the
// newest line of a kind replaces the older one unless Shift is held; a dragged vertex snaps to
// the lines until snapping is switched off; a new line starts at the active vertex of the
// element, wherever the element stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>

#include "common/PlanVOkne.h"
#include "common/ZaznamDialogu.h"
#include "common/Registrovano.h"
#include "common/ZaPripadu.h"
#include "core/ConfigDat.h"
#include "elements/landscape/Kresleni.h"
#include "planview/ui/VodiciCaryForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/Projekt.h"
#include "project/VodiciCary.h"
#include "common/Cekani.h"

namespace {

class VodiciCaryVOknu_ : public ::testing::Test,
                         private tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Projekt, tKrokRegistrace::OknaPlanu>,
                         protected tPlanVOkne<> {
protected:
    void SetUp() override { ASSERT_TRUE(Otevri()); }

    // Presses the key in the plan and, in the dialog it opens, does what `uzivatel` does; the
    // dialog's caption and base point as the dialog showed them, none when no dialog came.
    struct tDialog {
        QString titulek, stredX, stredY;
    };
    std::optional<tDialog> Klavesa(Qt::Key klavesa, Qt::KeyboardModifiers mod,
                                   const std::function<void(TVodiciCaraForm &)> &uzivatel) {
        std::optional<tDialog> videl;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            QWidget *w = QApplication::activeModalWidget();
            auto *d = dynamic_cast<TVodiciCaraForm *>(w);
            if (!d) {
                if (w) w->close();  // another window would wait for a user the test does not have
                return;
            }
            videl = tDialog{d->windowTitle(), d->eStredX->text(), d->eStredY->text()};
            uzivatel(*d);
        });
        QTest::keyClick(okno.get(), klavesa, mod);
        QCoreApplication::processEvents();
        return videl;
    }
    // Types the text over the whole content of the edit, as a hand does.
    static void Napis(QLineEdit *e, const char *text) {
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
    }
    static std::function<void(TVodiciCaraForm &)> Vzdalenost(const char *text) {
        return [text](TVodiciCaraForm &d) {
            Napis(d.eVzdalenost, text);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        };
    }
    QImage Obraz() {
        pb->repaint();
        Cekani::Obehni();
        return pb->grab().toImage();
    }
    // How many pixels of the row at plan height y differ between the two pictures.
    int ZmenenoVRadku(const QImage &a, const QImage &b, double y) const {
        const int r = Px(0, y).y() * a.height() / pb->height();
        int n = 0;
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, r) != b.pixel(x, r)) ++n;
        return n;
    }
    tVodiciCary &Cary() { return *VodiciCary::DejProjektu(projekt.get()); }
    tZaznamDialogu zpravy;
};

} // namespace

TEST_F(VodiciCaryVOknu_, KeysAddLinesThePlanShowsAndTheNewestOfAKindReplacesTheOlder) {
    const QImage prazdny = Obraz();
    const int sirka = prazdny.width();
    projekt->SetZmeneno(false);

    // Y: a horizontal line at 2 m from the origin, on both sides by default.
    auto d = Klavesa(Qt::Key_Y, Qt::NoModifier, Vzdalenost("2"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titulek, "Vodicí čára - vodorovná přímka");
    EXPECT_EQ(d->stredX, "0");
    EXPECT_EQ(d->stredY, "0");
    ASSERT_EQ(Cary().Count(), 1);
    // The project file keeps the lines: the project now asks to be saved.
    EXPECT_TRUE(projekt->Zmeneno());
    QImage obraz = Obraz();
    EXPECT_GT(ZmenenoVRadku(prazdny, obraz, 2), sirka * 9 / 10);
    EXPECT_GT(ZmenenoVRadku(prazdny, obraz, -2), sirka * 9 / 10);
    EXPECT_EQ(ZmenenoVRadku(prazdny, obraz, 0), 0);
    EXPECT_EQ(ZmenenoVRadku(prazdny, obraz, 1), 0);

    // Another horizontal line takes the place of the first (one of the kind by default).
    d = Klavesa(Qt::Key_Y, Qt::NoModifier, Vzdalenost("1"));
    ASSERT_TRUE(d);
    ASSERT_EQ(Cary().Count(), 1);
    obraz = Obraz();
    EXPECT_EQ(ZmenenoVRadku(prazdny, obraz, 2), 0);
    EXPECT_GT(ZmenenoVRadku(prazdny, obraz, 1), sirka * 9 / 10);

    // With Shift held the older line stays.
    d = Klavesa(Qt::Key_Y, Qt::ShiftModifier, Vzdalenost("2"));
    ASSERT_TRUE(d);
    EXPECT_EQ(Cary().Count(), 2);
    obraz = Obraz();
    EXPECT_GT(ZmenenoVRadku(prazdny, obraz, 1), sirka * 9 / 10);
    EXPECT_GT(ZmenenoVRadku(prazdny, obraz, 2), sirka * 9 / 10);

    // Storno adds nothing and changes nothing; a wrong number keeps the dialog open until Storno.
    projekt->SetZmeneno(false);
    bool zustalOtevreny = false;
    d = Klavesa(Qt::Key_X, Qt::NoModifier, [&](TVodiciCaraForm &f) {
        Napis(f.eVzdalenost, "3x");
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        zustalOtevreny = f.isVisible() && f.focusWidget() == f.eVzdalenost;
        QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    });
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titulek, "Vodicí čára - svislá přímka");
    EXPECT_TRUE(zustalOtevreny);
    EXPECT_FALSE(projekt->Zmeneno());
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Vzdálenost: hodnota „3x“ (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(Cary().Count(), 2);

    // N takes every line away and the plan is as it was.
    QTest::keyClick(okno.get(), Qt::Key_N);
    EXPECT_EQ(Cary().Count(), 0);
    EXPECT_EQ(ZmenenoVRadku(prazdny, Obraz(), 1), 0);
    EXPECT_TRUE(projekt->Zmeneno());
    // With no lines left N changes nothing.
    projekt->SetZmeneno(false);
    QTest::keyClick(okno.get(), Qt::Key_N);
    EXPECT_FALSE(projekt->Zmeneno());
}

TEST_F(VodiciCaryVOknu_, ADraggedVertexSnapsToTheLinesUntilSnappingIsSwitchedOff) {
    ConfigDat::Config().VodiciCaryVzdalenostPrichyceniPx = 12;
    auto *u = new tKresleniUsecka(projekt.get());
    u->X = -3;
    u->Y = -3;
    u->ZacatekX = 0, u->ZacatekY = 0, u->KonecX = 1, u->KonecY = 0;
    projekt->VsechnyPrvky.Add(u);
    u->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    ASSERT_TRUE(Klavesa(Qt::Key_X, Qt::NoModifier, Vzdalenost("1")));  // x = 1 and x = -1
    ASSERT_TRUE(Klavesa(Qt::Key_Y, Qt::NoModifier, Vzdalenost("1")));  // y = 1 and y = -1

    struct tPripad {
        const char *popis;
        QPoint posun;   // of the pointer from the crossing (1, 1), pixels
        double x, y;    // where the segment's end lands
    };
    const double kx = okno->Platno().fKX;  // pixels a metre
    const tPripad pripady[] = {
        // Near the crossing the crossing wins over the nearer line.
        {"near the crossing", QPoint(6, 5), 1, 1},
        // Near one line only: onto the line, along it the pointer's place.
        {"near the vertical line", QPoint(5, 40), 1, 1 - 40 / kx},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        u->ZacatekX = 0, u->ZacatekY = 0, u->KonecX = 1, u->KonecY = 0;
        projekt->Deselect(okno.get());
        projekt->Select(u, okno.get(), true);
        Tahni(Px(u->DejAbsBodCary(0, 1)), Px(1, 1) + c.posun);
        const tBod konec = u->DejAbsBodCary(0, 1);
        EXPECT_NEAR(konec.xx, c.x, 1e-9);
        EXPECT_NEAR(konec.yy, c.y, 1e-9);
    }

    // Snapping switched off: the end goes where the pointer goes.
    okno->ProvedPrikaz(pkPrichytavatKVodicimCaram, 0);
    u->ZacatekX = 0, u->ZacatekY = 0, u->KonecX = 1, u->KonecY = 0;
    projekt->Deselect(okno.get());
    projekt->Select(u, okno.get(), true);
    Tahni(Px(u->DejAbsBodCary(0, 1)), Px(1, 1) + QPoint(6, 5));
    EXPECT_NEAR(u->DejAbsBodCary(0, 1).xx, 1 + 6 / kx, 1e-9);
    EXPECT_NEAR(u->DejAbsBodCary(0, 1).yy, 1 - 5 / kx, 1e-9);
}

TEST_F(VodiciCaryVOknu_, ANewLineStartsAtTheActiveVertexWhereverItsElementStands) {
    auto *kruh = new tKresleniKruznice(projekt.get());
    kruh->X = 3;
    kruh->Y = 2;
    kruh->Polomer = 1;
    projekt->VsechnyPrvky.Add(kruh);
    kruh->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());

    // Nothing selected: the origin.
    auto d = Klavesa(Qt::Key_D, Qt::NoModifier, Vzdalenost("1"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titulek, "Vodicí čára - kružnice podle zadané vzdálenosti");
    EXPECT_EQ(d->stredX, "0");
    EXPECT_EQ(d->stredY, "0");

    // The circle selected: its centre.
    projekt->Select(kruh, okno.get(), true);
    d = Klavesa(Qt::Key_D, Qt::NoModifier, Vzdalenost("1"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->stredX, "3");
    EXPECT_EQ(d->stredY, "2");

    // A click on its rim point makes that point active: the line starts there, in the plan.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(4, 2));
    ASSERT_EQ(projekt->BodPrvek, kruh);
    ASSERT_EQ(projekt->BodBod, 1);
    d = Klavesa(Qt::Key_U, Qt::NoModifier, Vzdalenost("0"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titulek, "Vodicí čára - přímka pod zadaným úhlem");
    EXPECT_EQ(d->stredX, "4");
    EXPECT_EQ(d->stredY, "2");

    // V turns the newest oblique line toward the current position: from its base point there
    // the angle stays (the base point is the position); after the circle moved it follows.
    kruh->X = 4;
    kruh->Y = 0;
    QTest::keyClick(okno.get(), Qt::Key_V);
    const tVodiciCara *sikma = Cary().GetItem(Cary().Count() - 1);
    ASSERT_EQ(sikma->DejDruh(), vCaraSikmaPrimka);
    // From (4, 2) toward the rim point now at (5, 0).
    EXPECT_NEAR(static_cast<const tVodiciCaraSikmaPrimka *>(sikma)->fUhel,
                std::atan2(-2.0, 1.0) * 180 / M_PI + 360, 1e-9);
}

// In each of the four dialogs Enter after a typed value moves the focus on to the next
// control and leaves the dialog open, so the rest can be typed before anything is placed;
// Enter pressed on and on reaches OK, and Enter there places the line with what was typed.
TEST_F(VodiciCaryVOknu_, EnterMovesToTheNextFieldAndOnOkPlacesTheLine) {
    struct tPripad {
        Qt::Key klavesa;
        tDruhVodiciCary druh;
    };
    const tPripad pripady[] = {
        {Qt::Key_Y, vCaraVodorovnaPrimka},
        {Qt::Key_X, vCaraSvislaPrimka},
        {Qt::Key_U, vCaraSikmaPrimka},
        {Qt::Key_D, vCaraKruznice},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(QKeySequence(c.klavesa).toString().toStdString());
        const int pred = Cary().Count();
        bool otevrenyPoEnteru = false, fokusDal = false, fokusNaOk = false;
        auto d = Klavesa(c.klavesa, Qt::NoModifier, [&](TVodiciCaraForm &f) {
            Napis(f.eVzdalenost, "2");
            QTest::keyClick(f.eVzdalenost, Qt::Key_Return);
            otevrenyPoEnteru = f.isVisible();
            fokusDal = otevrenyPoEnteru && f.focusWidget() && f.focusWidget() != f.eVzdalenost;
            if (!otevrenyPoEnteru) return;
            for (int i = 0; i < 20 && f.isVisible() && f.focusWidget() != f.btnOk; ++i)
                QTest::keyClick(f.focusWidget(), Qt::Key_Return);
            fokusNaOk = f.isVisible() && f.focusWidget() == f.btnOk;
            if (fokusNaOk) QTest::keyClick(f.btnOk, Qt::Key_Return);
            if (f.isVisible()) QTest::mouseClick(f.btnStorno, Qt::LeftButton);
        });
        ASSERT_TRUE(d) << "the key opened no dialog";
        EXPECT_TRUE(otevrenyPoEnteru) << "Enter after the value closed the dialog";
        EXPECT_TRUE(fokusDal) << "Enter did not move the focus on";
        EXPECT_TRUE(fokusNaOk) << "Enter never reached OK";
        ASSERT_EQ(Cary().Count(), pred + 1) << "Enter on OK placed no line";
        const tVodiciCara *nova = Cary().GetItem(Cary().Count() - 1);
        ASSERT_EQ(nova->DejDruh(), c.druh);
        double typovano = 0;
        if (auto *p = dynamic_cast<const tVodiciCaraVodorovnaPrimka *>(nova)) typovano = p->fVzdalenost;
        else if (auto *s = dynamic_cast<const tVodiciCaraSikmaPrimka *>(nova)) typovano = s->fVzdalenost;
        else if (auto *k = dynamic_cast<const tVodiciCaraKruznice *>(nova)) typovano = k->fPolomer;
        EXPECT_EQ(typovano, 2) << "the value typed before Enter was lost";
    }
}
