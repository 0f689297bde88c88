// The main window with the real plan windows: a new project's window lives in the frame,
// closing it frees the form, its frame and its project; windows the project makes show up
// and become active; the status panes, the note and the action checks the windows ask for;
// the layout list's hooks and the user-texture manager.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "canvas/ui/MaterialVyber.h"
#include "common/ZaznamDialogu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"
#include "shell/Akce.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Registrovano.h"

using namespace Qt::StringLiterals;

namespace {

class HlavniOknoPlan : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::OknaPlanu> registrace;
    void SetUp() override {
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
        mdi = okno->findChild<QMdiArea *>();
        ASSERT_TRUE(mdi);
    }
    void TearDown() override {
        okno.reset();
        Smaz();
        SouborProjektu::RegistrujTvurceOken({});
        Okna::RegistrujTvurceFormulare({});
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
    }
    // Runs the deferred deletions the closing has posted.
    static void Smaz() {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TZobrazeniForm *Formular(QMdiSubWindow *sw) { return dynamic_cast<TZobrazeniForm *>(sw->widget()); }

    tZaznamDialogu dialogy;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
    QMdiArea *mdi = nullptr;
};

TEST_F(HlavniOknoPlan, NewProjectOpensItsPlanWindowInTheFrame) {
    EXPECT_TRUE(ZobrazeniForm::HlavniOkno());
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    const auto podokna = mdi->subWindowList();
    ASSERT_EQ(podokna.size(), 1);
    TZobrazeniForm *f = Formular(podokna.front());
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isWindow());
    EXPECT_EQ(f->window(), okno.get());
    EXPECT_FALSE(podokna.front()->isHidden());
    tProjekt *p = okno->Projekt(0);
    ASSERT_EQ(p->Okna().size(), 1u);
    EXPECT_EQ(p->Okna().front(), static_cast<IFormularOkna *>(f));
    EXPECT_EQ(okno->AktivniOkno(), static_cast<IFormularOkna *>(f));
    // A new plan opens at 1:100; the panes follow the window's scale and grid.
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), u"M 1:100"_s);
    EXPECT_TRUE(okno->TextPanelu(u"Rastr"_s) == u"Rastr"_s || okno->TextPanelu(u"Rastr"_s).startsWith(u"R "_s))
        << qPrintable(okno->TextPanelu(u"Rastr"_s));
    f->NastavMeritko(250);
    f->UKAZ_STAV();
    EXPECT_EQ(okno->TextPanelu(u"Meritko"_s), u"M 1:250"_s);
    // The window's actions are in line with a plan window.
    EXPECT_TRUE(okno->Akce(u"aUlozit"_s)->isEnabled());
}

TEST_F(HlavniOknoPlan, ClosingASubwindowFreesTheFormAndLeavesNoDanglingWindow) {
    // With one window the project goes with it; with two the project keeps the other one.
    for (int pocet : {1, 2}) {
        SCOPED_TRACE(pocet);
        okno->NovyProjekt();
        tProjekt *p = okno->Projekt(okno->PocetProjektu() - 1);
        if (pocet == 2) okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
        ASSERT_EQ(p->Okna().size(), size_t(pocet));
        ASSERT_EQ(mdi->subWindowList().size(), pocet);
        IFormularOkna *zbyde = pocet == 2 ? p->Okna().front() : nullptr;
        auto *zavirany = dynamic_cast<TZobrazeniForm *>(p->Okna().back());
        ASSERT_TRUE(zavirany);
        QPointer<TZobrazeniForm> f(zavirany);
        QPointer<QMdiSubWindow> sw(qobject_cast<QMdiSubWindow *>(zavirany->parentWidget()));
        ASSERT_TRUE(sw);
        okno->NastavAktivniOkno(zavirany);
        EXPECT_TRUE(sw->close());
        Smaz();
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(sw.isNull());
        EXPECT_EQ(mdi->subWindowList().size(), pocet - 1);
        const auto okna = okno->SeznamOken();
        EXPECT_EQ(std::count(okna.begin(), okna.end(), static_cast<IFormularOkna *>(zavirany)), 0);
        EXPECT_NE(okno->AktivniOkno(), static_cast<IFormularOkna *>(zavirany));
        if (pocet == 1) {
            EXPECT_EQ(okno->PocetProjektu(), 0);
            EXPECT_TRUE(okna.empty());
            EXPECT_FALSE(okno->Akce(u"aUlozit"_s)->isEnabled());
        } else {
            ASSERT_EQ(p->Okna().size(), 1u);
            EXPECT_EQ(p->Okna().front(), zbyde);
            // The remaining window still works through the main window.
            okno->NastavAktivniOkno(zbyde);
            okno->PosliAktivnimu(pkZvetsitZobrazeni);
            okno->UpravMenu();
        }
        // Clean up for the next case.
        while (okno->PocetProjektu() > 0) {
            okno->Projekt(0)->SetZmeneno(false);
            okno->NastavAktivniOkno(okno->Projekt(0)->Okna().front());
            okno->ProvedAkci(u"aZavrit"_s);
        }
        Smaz();
        EXPECT_TRUE(mdi->subWindowList().isEmpty());
    }
}

TEST_F(HlavniOknoPlan, UnsavedWorkKeepsTheLastWindowWhenTheUserCancels) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    p->SetZmeneno(true);
    QPointer<QMdiSubWindow> sw = mdi->subWindowList().front();
    QPointer<TZobrazeniForm> f = Formular(sw);
    dialogy.odpovedi = {-1};  // Cancel in "save first?"
    EXPECT_FALSE(sw->close());
    Smaz();
    ASSERT_FALSE(sw.isNull());
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(okno->PocetProjektu(), 1);
    EXPECT_EQ(p->Okna().size(), 1u);
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().druh, u"AnoNeStorno"_s);
    // "No" lets it go without saving.
    dialogy.odpovedi = {0};
    EXPECT_TRUE(sw->close());
    Smaz();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(okno->PocetProjektu(), 0);
}

TEST_F(HlavniOknoPlan, ClosingTheProjectLeavesNoEmptyFrames) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->UkazOkno(p->VytvorNoveOkno_Pudorys());
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    p->SetZmeneno(false);
    okno->ProvedAkci(u"aZavrit"_s);
    Smaz();
    EXPECT_EQ(okno->PocetProjektu(), 0);
    EXPECT_TRUE(mdi->subWindowList().isEmpty());
}

TEST_F(HlavniOknoPlan, WindowsTheProjectMakesShowAndBecomeActive) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    // The project calls UpravOvladani on a window it has just made.
    IFormularOkna *druhe = p->VytvorNoveOkno_Pudorys();
    auto *w = dynamic_cast<QWidget *>(druhe);
    ASSERT_TRUE(w);
    auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_TRUE(sw);
    EXPECT_FALSE(sw->isHidden());
    EXPECT_EQ(okno->AktivniOkno(), druhe);
    EXPECT_EQ(mdi->subWindowList().size(), 2);
}

TEST_F(HlavniOknoPlan, LayoutListHooksOpenLayoutWindowsOnce) {
    ASSERT_TRUE(TRozvrzeniForm::OtevritOkno);
    ASSERT_TRUE(TRozvrzeniForm::NoveOkno);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
    ASSERT_TRUE(rt);
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    ASSERT_GE(p->Rozvrzeni.Add(rt), 0);
    for (int i = 0; i < 2; ++i) {
        TRozvrzeniForm::OtevritOkno(p, rt);
        ASSERT_EQ(p->Okna().size(), 2u) << "pass " << i;
        IFormularOkna *o = p->Okna().back();
        EXPECT_EQ(o->Okno().Info.fTypOkna, toRozvrzeniTisku);
        EXPECT_EQ(o->Okno().Info.fRozvrzeniTisku_RT, static_cast<tObjektHT *>(rt));
        EXPECT_EQ(okno->AktivniOkno(), o);
        EXPECT_EQ(mdi->subWindowList().size(), 2);
    }
    // The layout window's actions come on.
    EXPECT_TRUE(okno->Akce(u"aNahled"_s)->isEnabled());
    EXPECT_TRUE(okno->Akce(u"aExportPdf"_s)->isEnabled());
    // A new layout needs its settings dialog; without one nothing is made.
    bool vytvoreno = true;
    try {
        vytvoreno = TRozvrzeniForm::NoveOkno(p, nullptr);
    } catch (const ExAbort &) {
        vytvoreno = false;
    }
    EXPECT_FALSE(vytvoreno);
    EXPECT_EQ(p->Okna().size(), 2u);
    // The hooks go with the main window.
    okno.reset();
    EXPECT_FALSE(TRozvrzeniForm::OtevritOkno);
    EXPECT_FALSE(TRozvrzeniForm::NoveOkno);
    EXPECT_EQ(ZobrazeniForm::HlavniOkno(), nullptr);
}

TEST_F(HlavniOknoPlan, NoteActionChecksAndStatusTheWindowsAskFor) {
    okno->NovyProjekt();
    auto *f = Formular(mdi->subWindowList().front());
    ASSERT_TRUE(f);
    // The note over a window: shown with the text, inside the frame, closing by itself.
    ZobrazeniForm::HlavniOkno()->UkazPoznamku(f, u"Prvek nelze vykreslit."_s);
    ASSERT_TRUE(okno->Poznamka());
    EXPECT_FALSE(okno->Poznamka()->isHidden());
    EXPECT_EQ(okno->Poznamka()->text(), u"Prvek nelze vykreslit."_s);
    QTimer *casovac = nullptr;
    for (QTimer *t : okno->findChildren<QTimer *>())
        if (t->isSingleShot() && t->isActive()) casovac = t;
    ASSERT_TRUE(casovac);
    casovac->stop();
    QMetaObject::invokeMethod(casovac, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(okno->Poznamka()->isHidden());

    // Checks by action name and by the layout menu item's name.
    struct {
        const char *nazev, *akce;
    } pripady[] = {
        {"aTerenZobrazitBody", "aTerenZobrazitBody"},
        {"mRTZobrazitPrvkyVykresu", "aRTZobrazitPrvkyPudorysu"},
    };
    for (const auto &c : pripady)
        for (bool stav : {true, false, true}) {
            okno->NastavStavAkce(QString::fromLatin1(c.nazev), stav);
            EXPECT_EQ(okno->Akce(QString::fromLatin1(c.akce))->isChecked(), stav) << c.nazev;
        }
    okno->NastavStavAkce(u"neexistujici"_s, true);  // an unknown name changes nothing

    // Status calls without arguments describe the active window's project.
    tProjekt *p = okno->Projekt(0);
    p->SetZmeneno(true);
    okno->UkazStavOkna(f);
    EXPECT_EQ(okno->TextPanelu(u"Zmeneno"_s), u"Změněn"_s);
    okno->ObnovStatus();
    EXPECT_EQ(okno->RadkyInformaci().value(4), u"Plocha označených:"_s);
    EXPECT_EQ(okno->RadkyInformaci().value(5), u"-"_s);
    okno->UkazVrstvy();
    EXPECT_EQ(okno->VybranaVrstva(), int(p->PracovniVrstva));
}

TEST_F(HlavniOknoPlan, UserTexturesOpenTheManagerMode) {
    EXPECT_FALSE(Akce::BezCile().contains(u"aVlastniTextury"_s));
    QAction *a = okno->Akce(u"aVlastniTextury"_s);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    QString titulek;
    bool jenVlastni = false;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<TMaterialVyberForm *>(QApplication::activeModalWidget());
        if (!d) return;
        titulek = d->windowTitle();
        jenVlastni = d->JenVlastniTextury;
        d->reject();
    });
    a->trigger();
    EXPECT_EQ(titulek, u"Správa vlastních textur"_s);
    EXPECT_TRUE(jenVlastni);
}

} // namespace
