// The dialogs of the drawn segment, circle, arc and curve and of the slope hatching: merged
// values, the segment length, the 3D colour written only when picked, refused numbers with
// nothing written, and each kind made through its command in a plan window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <optional>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"
#include "dialogs/features/ui/KresleniForm.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/SrafovaniSvahu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// Drawn elements of one kind in one project, selected together.
template <class T> struct tVybraneKresleni {
    // The project is declared first, so it is built before the elements and the selection that
    // take its address and is destroyed after both. The selection goes first of the three, while
    // the elements it was given still exist.
    tProjekt projekt;
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    explicit tVybraneKresleni(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<T>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};

} // namespace

// The length edit shows the common length within rounding; a length typed into it is given to
// every selected segment about its own middle, which stays where it was (also on a turned
// segment away from the origin): both ends move along the segment. Left empty it keeps each
// length.
TEST(KresleniUseckaForm, LengthShownWithinRoundingAndTypedForAllAboutTheirMiddles) {
    struct tPripad {
        double druha;        // the second segment's length (the first is 2)
        const char *zobrazeno;
        const char *zadano;  // typed into the length
        double prvni, druhaPo;
    };
    // The first row differs by 1e-11, which rounding hides: the edit shows 2 and both segments
    // become 5. In the second the lengths 2 and 2.001 are really different, so the edit is empty
    // and, left so, changes neither. The third types 3 over that empty edit and both segments take
    // it.
    const tPripad pripady[] = {
        {2 + 1e-11, "2", "5", 5, 5},
        {2.001, "", "", 2, 2.001},
        {2.001, "", "3", 3, 3},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.zadano);
        tZaznamDialogu zaznam;
        tVybraneKresleni<tKresleniUsecka> d(2);
        d.p[0]->ZacatekX = -1;
        d.p[0]->KonecX = 1;
        d.p[1]->X = 3;
        d.p[1]->Y = -2;
        // Turned by 0.5 and with local ends starting at 10, this segment has its middle far from
        // its own X, Y. A length applied about the element's origin, or along an unturned axis,
        // would move the middle and fail the checks below.
        d.p[1]->Uhel = 0.5;
        d.p[1]->ZacatekX = 10;
        d.p[1]->KonecX = 10 + c.druha;
        // Middles and unit directions are taken in absolute coordinates before the dialog opens.
        // The later checks therefore hold however the new length is split between the element's
        // position and its local ends. The division by l is sound because every starting length is
        // at least 2.
        tBod stredy[2], smery[2];
        for (size_t i = 0; i < 2; ++i) {
            const tBod z = d.p[i]->DejAbsSouradnice(d.p[i]->ZacatekX, d.p[i]->ZacatekY);
            const tBod k = d.p[i]->DejAbsSouradnice(d.p[i]->KonecX, d.p[i]->KonecY);
            const double l = std::hypot(k.xx - z.xx, k.yy - z.yy);
            stredy[i] = {(z.xx + k.xx) / 2, (z.yy + k.yy) / 2};
            smery[i] = {(k.xx - z.xx) / l, (k.yy - z.yy) / l};
        }
        TKresleniUseckaForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        // Key presses and focus need an active window, so the test waits for activation and stops
        // here if it does not come.
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        EXPECT_EQ(f.eDelka->text(), QString::fromLatin1(c.zobrazeno));
        QTest::mouseClick(f.eDelka, Qt::LeftButton);
        // Selecting everything first makes the typed text replace the shown length; otherwise 5
        // typed beside the shown 2 would read as 25 or 52. For the empty entry no key is sent
        // after this, so the edit stays as it was.
        QTest::keyClick(f.eDelka, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.eDelka, QString::fromLatin1(c.zadano));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        const double delky[2] = {c.prvni, c.druhaPo};
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(d.p[i]->SpocitejDelku(false), delky[i], 1e-12);
            // The middle where it was, each end half the length from it along the same direction.
            const tBod z = d.p[i]->DejAbsSouradnice(d.p[i]->ZacatekX, d.p[i]->ZacatekY);
            const tBod k = d.p[i]->DejAbsSouradnice(d.p[i]->KonecX, d.p[i]->KonecY);
            EXPECT_NEAR(z.xx, stredy[i].xx - smery[i].xx * delky[i] / 2, 1e-9);
            EXPECT_NEAR(z.yy, stredy[i].yy - smery[i].yy * delky[i] / 2, 1e-9);
            EXPECT_NEAR(k.xx, stredy[i].xx + smery[i].xx * delky[i] / 2, 1e-9);
            EXPECT_NEAR(k.yy, stredy[i].yy + smery[i].yy * delky[i] / 2, 1e-9);
        }
        EXPECT_TRUE(zaznam.zaznamy.empty());
    }
}

// A length typed as 0 or less is refused with the length edit focused: every segment keeps its
// ends and its heights until a length above 0 is typed.
TEST(KresleniUseckaForm, LengthOfZeroOrLessIsRefused) {
    struct tPripad {
        const char *zadano, *zprava;
    };
    // The allowed range starts at 0 itself, so 0 passes the range check and needs its own refusal.
    // The entry 1-1 gets the same message because it is worked out to 0, while -2 is already
    // stopped by the range check, which quotes the value.
    const tPripad pripady[] = {
        {"0", "Délka úsečky musí být větší než 0"},
        {"1-1", "Délka úsečky musí být větší než 0"},
        {"-2", "Délka úsečky: vámi zadaná hodnota (-2) je mimo povolený rozsah (od 0 do 100000)."},
    };
    for (const tPripad &c : pripady) {
        const char *spatne = c.zadano;
        SCOPED_TRACE(spatne);
        tZaznamDialogu zaznam;
        tVybraneKresleni<tKresleniUsecka> d(2);
        for (int i = 0; i < 2; ++i) {
            // The segments run from 0 to 2 and from 10 to 13. Their lengths 2 and 3 differ, so the
            // length edit starts empty and the typed text is all it holds.
            d.p[size_t(i)]->ZacatekX = 10.0 * i;
            d.p[size_t(i)]->KonecX = 10.0 * i + 2 + i;
        }
        TKresleniUseckaForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        f.eZacatekVyska->setFocus();
        // A valid height is entered along with the bad length, to show that a refusal holds back
        // the good fields too.
        QTest::keyClicks(f.eZacatekVyska, QStringLiteral("1"));
        f.eDelka->setFocus();
        QTest::keyClicks(f.eDelka, QString::fromLatin1(spatne));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QString::fromUtf8(c.zprava)))
            << zaznam.zaznamy[0].text.toStdString();
        EXPECT_TRUE(f.eDelka->hasFocus());
        // Compared exactly, not within a tolerance, since a refused OK must not have touched these
        // values at all.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(d.p[size_t(i)]->ZacatekX, 10.0 * i);
            EXPECT_EQ(d.p[size_t(i)]->KonecX, 10.0 * i + 2 + i);
            EXPECT_EQ(d.p[size_t(i)]->ZacatekVyska, 0);
        }
        // Mended to a length above 0: both segments take it about their own middles.
        f.eDelka->selectAll();
        // The refused text is still in the edit and has to be removed before the new length is
        // typed.
        QTest::keyClick(f.eDelka, Qt::Key_Delete);
        QTest::keyClicks(f.eDelka, QStringLiteral("4"));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(d.p[size_t(i)]->SpocitejDelku(false), 4, 1e-12);
            // The middle is the element's X plus the middle of its local ends, so either may have
            // changed. The expected places are 1 for the first segment and 10 + 1.5 = 11.5 for the
            // second.
            EXPECT_NEAR(d.p[size_t(i)]->X + (d.p[size_t(i)]->ZacatekX + d.p[size_t(i)]->KonecX) / 2, 10.0 * i + (2 + i) / 2.0,
                        1e-12);
            // The height typed before the refusal was kept in the dialog and is written only now,
            // with the accepted length.
            EXPECT_EQ(d.p[size_t(i)]->ZacatekVyska, 1);
        }
        EXPECT_EQ(zaznam.zaznamy.size(), 1u);
    }
}

// One bad field blocks the whole dialog. Once it is mended, the other entries are written as they
// were left, to both segments, while a mixed field nobody touched is not written.
TEST(KresleniForms, MarksHeightsAndRefusedNumbers) {
    tZaznamDialogu zaznam;
    tVybraneKresleni<tKresleniUsecka> d(2);
    // Only the second segment gets a mark at its first end, so the two differ there and the combo
    // shows no choice (index -1). The second ends agree and show index 0.
    d.p[1]->ZnackaNaKonciCary1 = 4;
    TKresleniUseckaForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.frZnackaNaKonciCary1->eZakonceniCary->currentIndex(), -1);
    EXPECT_EQ(f.frZnackaNaKonciCary2->eZakonceniCary->currentIndex(), 0);
    // A height that is not a number: the dialog stays, nothing is written.
    f.eKonecVyska->setText(QStringLiteral("1,5x"));
    f.eZacatekVyska->setText(QStringLiteral("2"));
    f.frZnackaNaKonciCary2->eZakonceniCary->setCurrentIndex(3);
    f.OK->click();
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Relativní výška na konci: hodnota „1,5x“ (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(d.p[0]->ZacatekVyska, 0);
    EXPECT_EQ(d.p[0]->ZnackaNaKonciCary2, 0);
    f.eKonecVyska->setText(QStringLiteral("1.5"));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (auto &p : d.p) {
        EXPECT_EQ(p->ZacatekVyska, 2);
        EXPECT_EQ(p->KonecVyska, 1.5);
        EXPECT_EQ(p->ZnackaNaKonciCary2, 3);
    }
    // The mixed first mark stays each segment's own.
    EXPECT_EQ(d.p[0]->ZnackaNaKonciCary1, 0);
    EXPECT_EQ(d.p[1]->ZnackaNaKonciCary1, 4);
}

// The first case leaves the colour alone and expects the old one to survive. The second picks 0,
// which must be written like any other value and not be taken for no pick. The third picks an
// ordinary colour.
TEST(KresleniForms, ColourIn3DWrittenOnlyWhenPicked) {
    struct tPripad {
        bool vybral;
        TAlphaColor vybrana, ocekavana;
    };
    for (const tPripad c : {tPripad{false, 0, 0xFF102030u}, tPripad{true, 0, 0}, tPripad{true, 0xFF0000FFu, 0xFF0000FFu}}) {
        SCOPED_TRACE(c.vybrana);
        tVybraneKresleni<tKresleniKruznice> d(1);
        d.p[0]->Barva3DBgra = 0xFF102030u;
        TKresleniKruzniceForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eBarva3D->GetBarvaBgra(), 0xFF102030u);
        if (c.vybral) {
            f.eBarva3D->SetBarvaBgra(c.vybrana);
            // The form tells a picked colour from a merely shown one by this flag; the test sets
            // it by hand because the colour is put in from code.
            f.eBarva3D->Zmenil = true;
        }
        // The radius changes in every case, so a kept colour cannot be explained by OK having
        // written nothing.
        f.ePolomer->setText(QStringLiteral("2.5"));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(d.p[0]->Barva3DBgra, c.ocekavana);
        EXPECT_EQ(d.p[0]->Polomer, 2.5);
    }
}

TEST(KresleniForms, ArcAnglesCurveClosedFlagAndSlopeFields) {
    {
        tVybraneKresleni<tKresleniKruhovyOblouk> d(1);
        TKresleniKruhovyObloukForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.ePocatecniUhelDeg->text(), QStringLiteral("45"));
        // Angles outside a full turn are accepted and brought back into it: -90 becomes 270 and
        // 370 becomes 10.
        f.ePocatecniUhelDeg->setText(QStringLiteral("-90"));
        f.eKoncovyUhelDeg->setText(QStringLiteral("370"));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_NEAR(d.p[0]->PocatecniUhelDeg, 270, 1e-12);
        EXPECT_NEAR(d.p[0]->KoncovyUhelDeg, 10, 1e-12);
    }
    {
        // A closed and an open curve: the box is mixed, and left so each keeps its state.
        tVybraneKresleni<tKresleniKrivka> d(2);
        d.p[0]->Uzavrit = true;
        TKresleniKrivkaForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eUzavrit->checkState(), Qt::PartiallyChecked);
        f.eZnackaNaKonciVelikost->setText(QStringLiteral("0.3"));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_TRUE(d.p[0]->Uzavrit);
        EXPECT_FALSE(d.p[1]->Uzavrit);
        EXPECT_EQ(d.p[1]->ZnackaNaKonciVelikost, 0.3);
    }
    {
        tVybraneKresleni<tSrafovaniSvahu> d(1);
        TSrafovaniSvahuForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(f.eRozestupDlouhychSraf->hasFocus() || QApplication::focusWidget() == f.eRozestupDlouhychSraf);
        // The spacing edit gets the focus on opening with its whole text selected, so typing
        // replaces the value at once.
        EXPECT_EQ(f.eRozestupDlouhychSraf->selectedText(), QStringLiteral("2"));
        f.eRozestupDlouhychSraf->setText(QStringLiteral("0.5"));
        f.eDlouheSrafyProcent->setText(QStringLiteral("90"));
        f.eZobrazitDolniKrivku->setChecked(false);
        // The hatches are computed before OK, so that the cleared flag checked at the end shows
        // that writing the fields dropped them.
        d.p[0]->PripravCache(0, 0, 0);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(d.p[0]->RozestupDlouhychSraf, 0.5);
        EXPECT_EQ(d.p[0]->DlouheSrafyProcent, 90);
        EXPECT_FALSE(d.p[0]->ZobrazitDolniKrivku);
        EXPECT_TRUE(d.p[0]->ZobrazitHorniKrivku);
        // The changed element computes its hatches afresh.
        EXPECT_FALSE(d.p[0]->CacheSrafyPripravena);
    }
}

// For each kind the command is sent to a plan window, its dialog is confirmed with the values it
// opened with, and the project must then hold exactly one element of the expected kind.
TEST(KresleniForms, EachKindMadeThroughItsCommand) {
    struct tPripad {
        tKodPrikazu prikaz;
        int16_t druh;
        const char *trida;
    };
    const tPripad pripady[] = {
        {pkPrvekKresleniUsecka, kpKresleniUsecka, "TKresleniUseckaForm"},
        {pkPrvekKresleniKruznice, kpKresleniKruznice, "TKresleniKruzniceForm"},
        {pkPrvekKresleniKrivka, kpKresleniKrivka, "TKresleniKrivkaForm"},
        {pkPrvekKresleniKruhovyOblouk, kpKresleniKruhovyOblouk, "TKresleniKruhovyObloukForm"},
        {pkPrvekSrafovaniSvahu, kpSrafovaniSvahu, "TSrafovaniSvahuForm"},
    };
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku> registrace;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.trida);
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        int otevreno = 0;
        // The dialog is modal and blocks the sending of the command, so the answer has to come
        // from a timer run by the dialog's own event loop. Until an element form is the active
        // modal window, the function queues itself again. It captures itself by reference, which
        // is why it is a named std::function and must outlive the queued calls.
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TVecForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            ++otevreno;
            EXPECT_STREQ(f->metaObject()->className(), c.trida);
            f->OK->click();
        };
        // Queued before the command is sent, because the next line returns only after the dialog
        // has been closed.
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, c.prikaz);
        EXPECT_EQ(otevreno, 1);
        // Stops the test when the count is wrong, so that the element read next is there.
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        EXPECT_EQ(projekt.VsechnyPrvky.GetItem(0)->WhoAmI(nullptr, nullptr), uint16_t(c.druh));
        // The window is destroyed before the project, being declared after it, so it is taken out
        // of the project first and no pointer to it is left behind.
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
}
