// The list windows at the keyboard, on the sample garden: the command buttons of "Definice
// vrstev", "Pohledy" and the layouts list show their underlined letter and Alt with it runs the
// command; in the plant databank Home and End reach the first and the last plant, and Enter on
// the naming box or a check box goes on to the list instead of closing the browser.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "planview/ui/PohledyForm.h"
#include "planview/ui/VrstvyForm.h"
#include "printing/ui/RozvrzeniForm.h"

namespace {

using Registrace = tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                                 tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                                 tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie,
                                 tKrokRegistrace::FormularePrvku, tKrokRegistrace::InformaceOVyrobcich,
                                 tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                                 tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// Every modal dialog a command opens over the window under test is cancelled, however many.
struct tZrusDialogy {
    QTimer t;
    QWidget *okno;
    explicit tZrusDialogy(QWidget *o) : okno(o) {
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d != okno) d->reject();
        });
        t.start(5);
    }
};

}  // namespace

TEST(KlavesyVSeznamech, ListWindowsKeepTheLettersOfTheirCommandButtons) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "the built sample garden could not be read";
    tProjekt *p = zahrada.Projekt.get();
    auto otevrit = TRozvrzeniForm::OtevritOkno;
    auto nove = TRozvrzeniForm::NoveOkno;
    TRozvrzeniForm::OtevritOkno = [](tProjekt *, tRozvrzeniTisku *) {};
    TRozvrzeniForm::NoveOkno = [](tProjekt *, tRozvrzeniTisku *) { return false; };
    struct tVrat {
        std::function<void()> f;
        ~tVrat() { f(); }
    } vrat{[&] {
        TRozvrzeniForm::OtevritOkno = otevrit;
        TRozvrzeniForm::NoveOkno = nove;
    }};

    struct tRadek {
        const char *okno;
        std::function<std::unique_ptr<QDialog>()> otevri;
        std::vector<const char *> pismena;  // commands the user runs by Alt with their letter
    };
    const tRadek radky[] = {
        {"Definice vrstev",
         [p] {
             auto f = std::make_unique<TVrstvyForm>();
             f->Nastav(p, nullptr, QString(), nullptr, p->PracovniVrstva, true, false);
             return std::unique_ptr<QDialog>(std::move(f));
         },
         {"&Přidat..."}},
        {"Pohledy",
         [p] {
             auto f = std::make_unique<TPohledyForm>();
             f->Nastav(p, nullptr, false);
             return std::unique_ptr<QDialog>(std::move(f));
         },
         {"Z&obrazit", "&Upravit"}},
        {"Rozvržení tisku",
         [p] {
             auto f = std::make_unique<TRozvrzeniForm>();
             f->Nastav(p, false);
             return std::unique_ptr<QDialog>(std::move(f));
         },
         {"&Nové...", "&Parametry..."}},
    };
    for (const tRadek &r : radky) {
        SCOPED_TRACE(r.okno);
        std::unique_ptr<QDialog> okno = r.otevri();
        tZrusDialogy zrus(okno.get());
        okno->show();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        // Each command button shows the letter its command has.
        int tlacitek = 0;
        for (QToolButton *b : okno->findChildren<QToolButton *>()) {
            QAction *a = b->defaultAction();
            if (!a || !b->isVisible()) continue;
            ++tlacitek;
            EXPECT_EQ(QKeySequence::mnemonic(b->text()), QKeySequence::mnemonic(a->text()))
                << "the button \"" << b->text().toStdString() << "\" of \"" << a->text().toStdString() << "\"";
        }
        EXPECT_GT(tlacitek, 1);
        // No two controls in sight share a letter: Alt with it would reach neither.
        for (const QString &k : KontrolaOken::KolizeMnemonik(okno.get())) ADD_FAILURE() << k.toStdString();
        for (const char *text : r.pismena) {
            QAction *a = nullptr;
            for (QToolButton *b : okno->findChildren<QToolButton *>())
                if (b->defaultAction() && b->isVisible() && b->defaultAction()->text() == QString::fromUtf8(text)) a = b->defaultAction();
            ASSERT_TRUE(a) << "no button of " << text;
            ASSERT_TRUE(a->isEnabled()) << text;
            int spusteno = 0;
            const QMetaObject::Connection c = QObject::connect(a, &QAction::triggered, [&] { ++spusteno; });
            okno->activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(okno.get()));
            QTest::keySequence(okno.get(), QKeySequence::mnemonic(a->text()));
            // The button presses itself as a click would, shown pressed for a moment first.
            Cekani::Dockej([&] { return spusteno > 0; });
            QObject::disconnect(c);
            EXPECT_EQ(spusteno, 1) << QKeySequence::mnemonic(a->text()).toString().toStdString() << " for " << text;
            if (!okno->isVisible()) break;  // a command that closes the window ends its row
        }
        okno->hide();
    }
}

TEST(KlavesyVSeznamech, DatabankHomeEndAndEnterOnTheNamingBox) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    tUkazkovaZahrada zahrada;
    TDbfDrevinyForm f;
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    QAbstractItemModel *m = f.DrGrid->model();
    ASSERT_GT(m->rowCount(), 2) << "the sample databank has too few plants";
    // A click on the second row, then End and Home.
    QTest::mouseClick(f.DrGrid->viewport(), Qt::LeftButton, {}, f.DrGrid->visualRect(m->index(1, 1)).center());
    ASSERT_EQ(f.DrGrid->currentIndex().row(), 1);
    QTest::keyClick(f.DrGrid, Qt::Key_End);
    EXPECT_EQ(f.DrGrid->currentIndex().row(), m->rowCount() - 1) << "End";
    EXPECT_TRUE(f.DrGrid->selectionModel()->isRowSelected(m->rowCount() - 1, {}));
    QTest::keyClick(f.DrGrid, Qt::Key_Home);
    EXPECT_EQ(f.DrGrid->currentIndex().row(), 0) << "Home";
    // F4 to the search, Tab to the naming box, Enter there: the browser stays, the list has the keys.
    QTest::keyClick(f.DrGrid, Qt::Key_F4);
    ASSERT_EQ(QApplication::focusWidget(), f.eHledat);
    QTest::keyClick(f.eHledat, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.eNazvoslovi);
    const int nazvoslovi = f.eNazvoslovi->currentIndex();
    QTest::keyClick(f.eNazvoslovi, Qt::Key_Return);
    Cekani::Obehni();
    EXPECT_TRUE(f.isVisible()) << "Enter on the naming box closed the browser";
    EXPECT_EQ(QApplication::focusWidget(), f.DrGrid);
    EXPECT_EQ(f.eNazvoslovi->currentIndex(), nazvoslovi);
    // The same on each of the check boxes the user reaches.
    for (QCheckBox *c : f.findChildren<QCheckBox *>()) {
        if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus)) continue;
        SCOPED_TRACE(c->text().toStdString());
        const bool stav = c->isChecked();
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Return);
        Cekani::Obehni();
        ASSERT_TRUE(f.isVisible()) << "Enter on a check box closed the browser";
        EXPECT_EQ(c->isChecked(), stav);
    }
    f.hide();
}
