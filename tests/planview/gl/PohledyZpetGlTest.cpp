// The views dialog of an axonometric window and of a terrain window, worked as the user works
// it in the main window: every button that changes the project is one undo step, which Ctrl+Z
// in the plan takes back to the project as it saves, byte for byte and with the selection of
// before, and Alt+Backspace forward to the project the button made.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "common/Cekani.h"
#include "common/CtyriBodyTerenu.h"
#include "common/Registrovano.h"
#include "common/VlastniAutoSave.h"
#include "common/UlozenyProjekt.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "planview/ui/PohledyForm.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/PohledyKamery.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ZmenyVDialozich.h"
#include "terrain3d/Teren.h"

using namespace Qt::StringLiterals;

namespace {

// The visible button of the dialog that shows the action.
QAbstractButton *Tlacitko(QDialog &d, QAction *a) {
    for (QToolButton *b : d.findChildren<QToolButton *>())
        if (b->defaultAction() == a && b->isVisible()) return b;
    return nullptr;
}

bool Klikni(QDialog &d, QAction *a) {
    QAbstractButton *b = Tlacitko(d, a);
    if (!b || !b->isEnabled()) return false;
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    return true;
}

// A click into the row of the view named so.
bool KlikniNaPohled(TPohledyForm &d, const QString &jmeno) {
    for (int r = 0; r < d.Grid->rowCount(); ++r)
        if (QTableWidgetItem *i = d.Grid->item(r, 2); i && i->text() == jmeno) {
            QTest::mouseClick(d.Grid->viewport(), Qt::LeftButton, Qt::NoModifier, d.Grid->visualItemRect(i).center());
            return d.Vybrany() && d.Vybrany()->Jmeno == jmeno;
        }
    return false;
}

// The view's own dialog, once it opens: a name typed over the old one, then OK. The clicks
// that open it run the event loop before the dialog is there, so its coming is watched for.
void PojmenujAzSeOtevre(const QString &jmeno) {
    auto *hlidka = new QTimer(qApp);
    hlidka->setInterval(0);
    QObject::connect(hlidka, &QTimer::timeout, hlidka, [hlidka, jmeno] {
        auto *f = qobject_cast<TPohledAxonometrieForm *>(QApplication::activeModalWidget());
        if (!f || !f->isVisible()) return;
        hlidka->stop();
        hlidka->deleteLater();
        if (!jmeno.isEmpty()) {
            QTest::mouseClick(f->eJmeno, Qt::LeftButton);
            QTest::keyClick(f->eJmeno, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f->eJmeno, jmeno);
        }
        QTest::mouseClick(f->OK, Qt::LeftButton);
    });
    hlidka->start();
}

} // namespace

TEST(PohledyOknoGl, EveryChangeTheViewsDialogMakesInA3DWindowUndoesAndRedoesByteForByte) {
    QTemporaryDir nastaveni;
    // The window ends without asking, which keeps a changed project's copy.
    const tVlastniAutoSave autosave;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    tZaznamDialogu dialogy;
    // The dialog's preview draws each view it selects; nothing here looks at it.
    bool &nahled = ConfigDat::Config().ZapnoutNahledPohledu;
    const bool staryNahled = std::exchange(nahled, false);
    {
        // Every record the project saves, and the views' own dialogs.
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk,
                            tKrokRegistrace::Teren, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp,
                            tKrokRegistrace::Geodezie, tKrokRegistrace::FormularePrvku, tKrokRegistrace::PodkladyDxf,
                            tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                            tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
            registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
        ASSERT_NE(plan, nullptr);
        // "Nové okno s axonometrií" of the view menu.
        w.ProvedAkci(u"aNoveOknoAxonometrie"_s);
        auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
        ASSERT_NE(ax, nullptr);
        // A terrain as the terrain manager leaves it, in a window of its own.
        auto teren = std::make_unique<tTeren>(p);
        teren->SetIdPrvku(p->Teren.DejVolneIdPrvku());
        const double xyz[4][3] = {{-6, -4.5, 0}, {6, -4.5, 1}, {6, 4.5, 3}, {-6, 4.5, 2}};
        SpojCtyriBodyTerenu(p, *teren, xyz);
        ASSERT_GE(p->Teren.Add(teren.release()), 0);
        IFormularOkna *terenOkno = p->VytvorNoveOkno_Teren(0);
        ASSERT_NE(terenOkno, nullptr);
        w.NastavAktivniOkno(ax);
        Cekani::Obehni();

        // The window's view turned by its keys, as the user looks elsewhere.
        const auto otoc = [&] {
            const double pred = ax->Parametry()->Otoceni;
            QTest::keyClick(ax, Qt::Key_Right, Qt::ControlModifier);
            EXPECT_NE(ax->Parametry()->Otoceni, pred) << "the keys did not turn the view";
        };
        // The views dialog of the window (F4); prace works in it and ends it.
        const auto vDialogu = [&](const std::function<bool(TPohledyForm &)> &prace, bool vTerenu = false) {
            bool ok = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *d = qobject_cast<TPohledyForm *>(QApplication::activeModalWidget());
                if (!d) return;
                ok = prace(*d);
                if (d->isVisible()) ok = Klikni(*d, d->aZavrit) && ok;
                if (d->isVisible()) d->reject();
            });
            w.NastavAktivniOkno(vTerenu ? terenOkno : ax);
            w.ProvedAkci(vTerenu ? u"aPohledyTeren"_s : u"aPohledy3D"_s);
            QCoreApplication::processEvents();
            return ok;
        };
        struct tRadek {
            const char *popis;
            std::function<void()> pred;  // what the user does before opening the dialog
            std::function<bool(TPohledyForm &)> prace;
            int otazek;  // questions answered Yes
            bool vTerenu = false;  // the dialog of the terrain window
        };
        const auto proved = [&](const tRadek &r) {
            SCOPED_TRACE(r.popis);
            // The user clicks into the window first (which may leave the selection), then
            // works there.
            w.NastavAktivniOkno(r.vTerenu ? terenOkno : static_cast<IFormularOkna *>(ax));
            if (r.pred) r.pred();
            const QByteArray pred = UlozenyProjekt::BezOken(*p);
            const std::vector<int32_t> vyberPred = ZmenyVDialozich::Vyber(*p);
            for (int i = 0; i < r.otazek; ++i) dialogy.odpovedi.push_back(1);
            const bool stisknuto = vDialogu(r.prace, r.vTerenu);
            dialogy.odpovedi.clear();
            ASSERT_TRUE(stisknuto) << "the button could not be pressed";
            const QByteArray po = UlozenyProjekt::BezOken(*p);
            ASSERT_FALSE(po == pred) << "the project did not change";
            // Undo and redo are at hand in the plan: the keys go there, in the main window.
            // The main window has the keyboard back from the dialog first: its coming back
            // turns the frame to the window that held the focus before the dialog (the 3D or
            // the terrain window). Then the user turns to the plan by its frame, and the keys
            // go there once the plan is the active window.
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            Cekani::Obehni();
            if (auto *ramec = qobject_cast<QMdiSubWindow *>(plan->parentWidget()); ramec && ramec->mdiArea())
                ramec->mdiArea()->setActiveSubWindow(ramec);
            w.NastavAktivniOkno(plan);
            ASSERT_EVENTUALLY(w.AktivniOkno() == plan && QApplication::activeWindow() == &w);
            Cekani::Obehni();
            ASSERT_EQ(w.AktivniOkno(), plan) << "the plan did not stay the active window";
            w.UpravMenu();
            dialogy.zaznamy.clear();
            QTest::keyClick(plan->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
            const QByteArray zpet = UlozenyProjekt::BezOken(*p);
            EXPECT_TRUE(zpet == pred) << "Ctrl+Z: " << UlozenyProjekt::Rozdil(*p, zpet, pred).toStdString();
            EXPECT_EQ(ZmenyVDialozich::Vyber(*p), vyberPred) << "Ctrl+Z does not give back the selection";
            EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.zaznamy.front().text.toStdString();
            w.UpravMenu();
            QTest::keyClick(plan->PaintBox(), Qt::Key_Backspace, Qt::AltModifier);
            const QByteArray znovu = UlozenyProjekt::BezOken(*p);
            EXPECT_TRUE(znovu == po) << "Alt+Backspace: " << UlozenyProjekt::Rozdil(*p, znovu, po).toStdString();
        };
        // The new view's own dialog opens: it is given a name.
        const auto novy = [](const QString &jmeno) {
            return [jmeno](TPohledyForm &d) {
                PojmenujAzSeOtevre(jmeno);
                return Klikni(d, d.bNovyAktualni->defaultAction());
            };
        };
        const tRadek radky[] = {
            {"\"Uložit aktuální pohled jako nový\"", otoc, novy(u"Od jihu"_s), 0},
            {"another view stored as new", otoc, novy(u"Alej"_s), 0},
            {"\"Změnit pohled dle aktuálního zobrazení\"", otoc,
             [](TPohledyForm &d) { return KlikniNaPohled(d, u"Od jihu"_s) && Klikni(d, d.aZmenit); }, 1},
            {"\"Upravit\" renaming a view", {},
             [](TPohledyForm &d) {
                 PojmenujAzSeOtevre(u"Od jihu k domu"_s);
                 return KlikniNaPohled(d, u"Od jihu"_s) && Klikni(d, d.aUpravit);
             },
             0},
            {"\"Posunout nahoru\"", {},
             [](TPohledyForm &d) { return KlikniNaPohled(d, u"Alej"_s) && Klikni(d, d.aPosunoutNahoru); }, 0},
            // In a terrain window the views are not among the window's own elements.
            {"\"Posunout dolů\" in a terrain window", {},
             [](TPohledyForm &d) { return KlikniNaPohled(d, u"Alej"_s) && Klikni(d, d.aPosunoutDolu); }, 0, true},
            {"\"Upravit\" renaming a view in a terrain window", {},
             [](TPohledyForm &d) {
                 PojmenujAzSeOtevre(u"Alej u plotu"_s);
                 return KlikniNaPohled(d, u"Alej"_s) && Klikni(d, d.aUpravit);
             },
             0, true},
            {"\"Odstranit\" in a terrain window", {},
             [](TPohledyForm &d) { return KlikniNaPohled(d, u"Alej u plotu"_s) && Klikni(d, d.aOdstranit); }, 1, true},
        };
        for (const tRadek &r : radky) proved(r);
        // "Zobrazit" opens the view in a window of its own and closes the calling one: it
        // changes how the user looks, not the project, but for the view the closed window
        // leaves for the next 3D window (no undo step).
        const auto pohled = [](const tParAxonometrie0Obj &par) {
            TMemoryStream m;
            par.Put(m);
            return m.Data();
        };
        const QByteArray pred = UlozenyProjekt::BezOken(*p);
        const int kroku = p->UndoZaznamy.AktPozice;
        tParAxonometrie0Obj posledni, zavreny;
        posledni.Assign(p->LastAxonDataObj.get());
        zavreny.Assign(ax->Parametry());
        const bool poslednePerspektiva = p->LastPerspektiva;
        EXPECT_TRUE(vDialogu([](TPohledyForm &d) { return KlikniNaPohled(d, u"Od jihu k domu"_s) && Klikni(d, d.aZobrazit); }));
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(pohled(*p->LastAxonDataObj), pohled(zavreny));
        EXPECT_FALSE(p->LastPerspektiva);
        p->LastAxonDataObj->Assign(&posledni);
        p->LastPerspektiva = poslednePerspektiva;
        EXPECT_TRUE(UlozenyProjekt::BezOken(*p) == pred);
        EXPECT_EQ(p->UndoZaznamy.AktPozice, kroku);
        ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
        ASSERT_NE(ax, nullptr) << "the view did not open in an axonometric window";
        proved({"\"Odstranit\"", {}, [](TPohledyForm &d) { return KlikniNaPohled(d, u"Od jihu k domu"_s) && Klikni(d, d.aOdstranit); }, 1});
        p->Zaviram_Neukladat = true;
        w.UkonciBezDotazu();
    }
    nahled = staryNahled;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
