// The dialogs of the whole-terrain commands and of the triangulation, offscreen: expressions
// with a decimal comma, Enter moving on, Esc cancelling, a wrong number keeping the dialog open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "common/KontrolaOken.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/ui/PrurezTerenemForm.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "terrain3d/ui/StinyForm.h"
#include "terrain3d/ui/TerenDialogy.h"
#include "terrain3d/ui/TerenForm.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

void Napis(QWidget *w, const QString &text) {
    for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void Prepis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    Napis(e, text);
}

void Ukaz(QDialog &d) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(Cekani::Ukazano(&d));
}

class TerenDialogy : public ::testing::Test {
protected:
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
};

TEST_F(TerenDialogy, HeightChangeReadsAnExpressionWithADecimalComma) {
    TTerenZmenaVyskyForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Hromadná změna výšky bodů terénu"));
    f.Nastav(true);
    EXPECT_TRUE(f.eBodyVybrane->isEnabled());
    EXPECT_TRUE(f.eBodyVybrane->isChecked());
    Ukaz(f);
    // The edit has the focus with its "0" selected: typing replaces it.
    EXPECT_EQ(QApplication::focusWidget(), f.eZmena);
    EXPECT_EQ(f.eZmena->selectedText(), "0");
    Napis(f.eZmena, QStringLiteral("1,5*2"));
    // Enter in the field confirms the dialog, as OK does.
    QTest::keyClick(f.eZmena, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_ZmenaVysky, 3.0);
    EXPECT_FALSE(f.vyb_Vsechny);
    EXPECT_EQ(f.eZmena->text(), "3");
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

// The new terrain's dialog filled from the keyboard alone: Enter after the name, with the
// altitude still empty, says at once that the altitude is missing and puts the focus there;
// the altitude typed, Enter confirms the dialog. Enter on the check box confirms it too.
TEST_F(TerenDialogy, NewTerrainFilledWithEnterBetweenTheFields) {
    TTerenNovyForm f;
    f.Nastav(QStringLiteral("Terén"), 0);
    Ukaz(f);
    ASSERT_EQ(QApplication::focusWidget(), f.eNazev);
    Napis(f.eNazev, QStringLiteral("Návrh"));
    QTest::keyClick(f.eNazev, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible()) << "the dialog closed without the altitude";
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\".")});
    ASSERT_EQ(QApplication::focusWidget(), f.eNadmorskaVyskaNuly);
    zpravy.zaznamy.clear();
    Napis(f.eNadmorskaVyskaNuly, QStringLiteral("245,5"));
    QTest::keyClick(f.eNadmorskaVyskaNuly, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join(u'|').toStdString();
    EXPECT_EQ(f.vyb_Nazev, QStringLiteral("Návrh"));
    EXPECT_EQ(f.vyb_NadmorskaVyskaNuly, 245.5);
    EXPECT_TRUE(f.vyb_NastavitAktivni);

    TTerenNovyForm g;
    g.Nastav(QStringLiteral("Terén"), 300);
    Ukaz(g);
    QTest::keyClick(g.eNazev, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), g.eNastavitAktivni);
    QTest::keyClick(g.eNastavitAktivni, Qt::Key_Space);
    QTest::keyClick(g.eNastavitAktivni, Qt::Key_Return);
    EXPECT_FALSE(g.isVisible()) << "Enter on the check box did not confirm the dialog";
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(g.vyb_Nazev, QStringLiteral("Terén"));
    EXPECT_EQ(g.vyb_NadmorskaVyskaNuly, 300.0);
    EXPECT_FALSE(g.vyb_NastavitAktivni);
}

TEST_F(TerenDialogy, WithoutSelectionOnlyAllPoints) {
    TTerenZmenaVyskyForm f;
    f.Nastav(false);
    EXPECT_FALSE(f.eBodyVybrane->isEnabled());
    EXPECT_TRUE(f.eBodyVsechny->isChecked());
}

// A wrong number: the message, the focus on the edit with its text selected, the dialog open.
TEST_F(TerenDialogy, WrongNumberKeepsEachDialogOpen) {
    TTerenZmenaVyskyForm vyska;
    TTerenOtocitCelyForm otoceni;
    TTerenPosunoutCelyForm posun;
    struct tPripad {
        TTerenPevnyDialog *dialog;
        QLineEdit *edit;
        const char *nazev;  // the field as its caption names it
    };
    // Confirmed with OK clicked, and with Enter in the wrong field itself.
    for (const bool enter : {false, true})
    for (const tPripad &p : {tPripad{&vyska, vyska.eZmena, "Změna výšky"},
                             tPripad{&otoceni, otoceni.eStredY, "Střed otáčení - souřadnice Y"},
                             tPripad{&posun, posun.ePosunY, "Posun ve směru Y"}}) {
        SCOPED_TRACE(p.dialog->windowTitle().toStdString() + (enter ? ", Enter" : ", OK"));
        zpravy.zaznamy.clear();
        Ukaz(*p.dialog);
        Prepis(p.edit, QStringLiteral("1,2,3+"));
        if (enter) QTest::keyClick(p.edit, Qt::Key_Return);
        else QTest::mouseClick(p.dialog->aOk, Qt::LeftButton);
        EXPECT_TRUE(p.dialog->isVisible());
        EXPECT_NE(p.dialog->result(), QDialog::Accepted);
        ASSERT_EQ(zpravy.Texty(), QStringList{QString::fromUtf8(p.nazev) +
                                              QStringLiteral(": hodnota „1,2,3+“ (desetinné číslo) je chybně zadána.")});
        EXPECT_EQ(QApplication::focusWidget(), p.edit);
        EXPECT_EQ(p.edit->selectedText(), QStringLiteral("1,2,3+"));
        p.dialog->hide();
    }
}

TEST_F(TerenDialogy, EscapeCancels) {
    TTerenPosunoutCelyForm f;
    Ukaz(f);
    Prepis(f.ePosunX, QStringLiteral("5"));
    QTest::keyClick(f.ePosunX, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.vyb_PosunX, 0.0);
}

TEST_F(TerenDialogy, TurningProposesTheFirstSelectedPointAsCentre) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    tTeren teren(&projekt);
    tBodTerenu a(&projekt), b(&projekt);
    a.X = 2.5;
    a.Y = -10.0 / 3;  // more digits than the field shows
    b.X = 7;
    tPrvky vyber;
    vyber.Add(&teren, false);  // not a point: skipped
    vyber.Add(&a, false);
    vyber.Add(&b, false);
    TTerenOtocitCelyForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Otočení celého terénu"));
    f.NastavVyber(&vyber);
    Ukaz(f);
    EXPECT_EQ(f.eStredX->text(), QStringLiteral("2,5"));
    // To the millimetre, the point's own value kept whole below.
    EXPECT_EQ(f.eStredY->text(), QStringLiteral("-3,333"));
    EXPECT_EQ(QApplication::focusWidget(), f.eUhel);
    Napis(f.eUhel, QStringLiteral("45+45"));
    QTest::mouseClick(f.aOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_Uhel, 90.0);
    EXPECT_EQ(f.vyb_StredX, 2.5);
    EXPECT_EQ(f.vyb_StredY, a.Y);
}

TEST_F(TerenDialogy, ShiftReadsBothEdits) {
    TTerenPosunoutCelyForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Posun celého terénu"));
    Ukaz(f);
    EXPECT_EQ(QApplication::focusWidget(), f.ePosunX);
    Napis(f.ePosunX, QStringLiteral("0,25"));
    QTest::keyClick(f.ePosunX, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.ePosunY);
    f.ePosunY->selectAll();
    Napis(f.ePosunY, QStringLiteral("-2/4"));
    // Enter of the keypad confirms the dialog as Enter does.
    QTest::keyClick(f.ePosunY, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_PosunX, 0.25);
    EXPECT_EQ(f.vyb_PosunY, -0.5);
}

TEST_F(TerenDialogy, TriangulationSettingsGoBackOnOkOnly) {
    tNastaveniPropojeni n{1, 1, 7.4};
    {
        TPropojeniTerenuForm f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatické propojení bodů terénu"));
        f.Nastav(&n, 3, 120);
        EXPECT_EQ(f.ePocetBodu->text(), "120");
        EXPECT_EQ(f.ePocetUsecek->text(), "3");
        EXPECT_TRUE(f.eMetodaVrstevnice->isChecked());
        EXPECT_TRUE(f.eVyhladitOble->isChecked());
        EXPECT_EQ(f.eStupne->value(), 7);
        EXPECT_EQ(f.eStupne->maximum(), 30);
        Ukaz(f);
        f.eMetodaBody->setChecked(true);
        f.eStupne->setValue(2);
        QTest::mouseClick(f.aStorno, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(n.Metoda, 1);
    EXPECT_EQ(n.MinUhel, 7.4);
    {
        TPropojeniTerenuForm f;
        f.Nastav(&n, 3, 120);
        Ukaz(f);
        f.eMetodaBody->setChecked(true);
        f.eVyhladitHrany->setChecked(true);
        f.eStupne->setValue(0);
        QTest::mouseClick(f.aOk, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(n.Metoda, 0);
    EXPECT_EQ(n.DruhUsecek, 0);
    EXPECT_EQ(n.MinUhel, 0.0);
}

// A window system may activate a dialog without giving any of its controls the focus (a
// loaded machine did, after the settings dialog of the triangulation came up): the dialog's
// first control holds the focus from its showing on, and Enter in it with no control focused
// presses OK instead of doing nothing.
TEST_F(TerenDialogy, EnterWithNoControlFocusedPressesOk) {
    tNastaveniPropojeni n{1, 1, 7.4};
    TPropojeniTerenuForm f;
    f.Nastav(&n, 3, 120);
    f.show();
    ASSERT_TRUE(f.focusWidget()) << "no control holds the focus of the shown dialog";
    EXPECT_TRUE(f.isAncestorOf(f.focusWidget()));
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.focusWidget()->clearFocus();
    ASSERT_FALSE(f.focusWidget());
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible()) << "Enter did nothing in the dialog with no control focused";
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// The Qt implementation runs the modal dialog; "Storno" of the progress stops the worker.
TEST_F(TerenDialogy, QtImplementationRunsTheDialogAndTheWait) {
    tQtTerenDialogy d;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [] {
        auto *f = qobject_cast<TTerenPosunoutCelyForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        f->ePosunX->setText(QStringLiteral("1,5"));
        f->aOk->click();
    });
    double dx = 0, dy = 7;
    EXPECT_TRUE(d.PosunTerenu(dx, dy));
    EXPECT_EQ(dx, 1.5);
    EXPECT_EQ(dy, 0.0);

    std::atomic<bool> hotovo{false}, zruseno{false}, spusteno{false};
    // Esc on the progress dialog works as its "Storno": pressed once the dialog shows, however
    // long that takes.
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, [&hlidac] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible()) {
                hlidac.stop();
                EXPECT_EQ(p->findChild<QPushButton *>()->text(), QStringLiteral("Storno"));
                QTest::keyClick(p, Qt::Key_Escape);
                return;
            }
    });
    hlidac.start(20);
    // Safety: never wait for ever (bound to this scope, so that it cannot fire after it).
    QObject pojistka;
    QTimer::singleShot(Cekani::kMez, &pojistka, [&] { hotovo = true; });
    d.CekejNaVypocet([&] { spusteno = true; }, [&] { return hotovo.load() || zruseno.load(); }, [] { return 1; },
                     [&] { zruseno = true; });
    EXPECT_TRUE(spusteno);
    EXPECT_TRUE(zruseno);

    // Esc pressed at once, before the progress dialog shows, cancels too; a click on the window
    // behind meanwhile does not reach it.
    QPushButton okno(QStringLiteral("Plán"));
    int kliknuti = 0;
    QObject::connect(&okno, &QPushButton::clicked, [&] { ++kliknuti; });
    okno.show();
    okno.activateWindow();
    hotovo = zruseno = false;
    QTimer::singleShot(30, ZaPripadu::Kontext(), [&] {
        QTest::mouseClick(&okno, Qt::LeftButton);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    QObject pojistka2;
    QTimer::singleShot(Cekani::kMez, &pojistka2, [&] { hotovo = true; });
    d.CekejNaVypocet([] {}, [&] { return hotovo.load() || zruseno.load(); }, [] { return 1; }, [&] { zruseno = true; });
    EXPECT_TRUE(zruseno);
    EXPECT_EQ(kliknuti, 0);
}

} // namespace

// Every window of the terrain and the 3D scene as it opens: each fits a screen of 1280 x 800
// with its title bar and its own buttons, and reads whole.
TEST(TerenoveDialogy, EveryWindowFitsTheScreenAndReadsWhole) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    TTerenZmenaVyskyForm vyska;
    TTerenOtocitCelyForm otoceni;
    TTerenPosunoutCelyForm posun;
    TPropojeniTerenuForm propojeni;
    TTerenNovyForm novy;
    TTerenCfgForm spravce;
    TTerenForm teren;
    TNastaveniBarevTerenuForm barvy;
    TBodTerenuForm bod;
    TUseckaTerenuForm usecka;
    tPrurezTerenemForm prurez;
    TStinyForm stiny;
    const QStringList chyby = KontrolaOken::ChybyOken({
        {&vyska, "TTerenZmenaVyskyForm"}, {&otoceni, "TTerenOtocitCelyForm"}, {&posun, "TTerenPosunoutCelyForm"},
        {&propojeni, "TPropojeniTerenuForm"}, {&novy, "TTerenNovyForm"},   {&spravce, "TTerenCfgForm"},
        {&teren, "TTerenForm"},                {&barvy, "TNastaveniBarevTerenuForm"}, {&bod, "TBodTerenuForm"},
        {&usecka, "TUseckaTerenuForm"},        {&prurez, "tPrurezTerenemForm"},      {&stiny, "TStinyForm"},
    });
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
