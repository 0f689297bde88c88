// "Kategorie prvků" edits a copy of the project's category styles: only OK writes it back,
// and a scheme file that cannot be read leaves the copy as it was.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "core/Chyby.h"
#include "project/Projekt.h"
#include "project/SchemaCar.h"
#include "shell/ui/KategorieFrm.h"

TEST(KategorieFrm, ACopyReachesTheProjectOnlyWithOk) {
    tZaznamDialogu zpravy;
    tProjekt pr;
    const tCaraBgra puvodni = pr.CaryObj.Cary[5];
    {
        TKategorieForm f;
        f.Nastav(&pr, 40);
        EXPECT_EQ(f.AktualniKategorie(), 40);
        // Answered No: nothing changes; Yes: every colour black, widths kept.
        zpravy.odpovedi = {0, 1};
        f.Cernobile();
        EXPECT_EQ(f.Pracovni.Cary[5].BarvaBgra, puvodni.BarvaBgra);
        f.Cernobile();
        EXPECT_EQ(zpravy.Texty().count(QStringLiteral("Opravdu chcete změnit barvy u všech kategorií na černou?")), 2);
        for (const tCaraBgra &c : f.Pracovni.Cary) EXPECT_EQ(c.BarvaBgra, 0xFF000000u);
        EXPECT_EQ(f.Pracovni.Cary[5].Tloustka, puvodni.Tloustka);
        f.btnStorno->click();
    }
    EXPECT_EQ(pr.CaryObj.Cary[5].BarvaBgra, puvodni.BarvaBgra);

    QTemporaryDir dir;
    const QString soubor = dir.filePath("modra.sch");
    tCaryKategoriiObj modra;
    for (tCaraBgra &c : modra.Cary) c.BarvaBgra = 0xFF0000FFu;
    SchemaCar::Uloz(soubor, modra);
    const QString spatny = dir.filePath("spatny.sch");
    {
        QFile s(spatny);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("XYZ\x1a" "0123456789");
    }
    {
        TKategorieForm f;
        f.Nastav(&pr, 0);
        EXPECT_EQ(f.AktualniKategorie(), 1);
        f.Nacist(soubor);
        EXPECT_EQ(f.Pracovni.Cary[5].BarvaBgra, 0xFF0000FFu);
        EXPECT_EQ(pr.CaryObj.Cary[5].BarvaBgra, puvodni.BarvaBgra);
        try {
            f.Nacist(spatny);
            ADD_FAILURE() << "no error";
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), SchemaCar::ZpravaChybnyTag(spatny));
        }
        EXPECT_EQ(f.Pracovni.Cary[5].BarvaBgra, 0xFF0000FFu);
        // Saving writes at once and says so.
        const QString ulozeny = dir.filePath("ulozeny.sch");
        f.Ulozit(ulozeny);
        EXPECT_TRUE(QFile::exists(ulozeny));
        EXPECT_EQ(zpravy.zaznamy.back().text, QStringLiteral("Nastaveni bylo uloženo do souboru \"%1\".").arg(ulozeny));
        f.btnOk->click();
    }
    EXPECT_EQ(pr.CaryObj.Cary[5].BarvaBgra, 0xFF0000FFu);
    {
        TKategorieForm f;
        f.Nastav(&pr, 3);
        f.Tovarni();
        EXPECT_EQ(f.Pracovni.Cary[5].BarvaBgra, puvodni.BarvaBgra);
        EXPECT_EQ(f.Grid->model()->rowCount(), 83);
        EXPECT_EQ(f.Grid->model()->data(f.Grid->model()->index(2, 0)).toString(), "3");
    }
}

// A category the user unmarked (Ctrl+click, Ctrl+Space) is no category to edit: Upravit is
// greyed in the button and the grid's menu, and neither the button, its key nor the menu opens
// the line dialog or changes the category.
TEST(KategorieFrm, UpravitActsOnNoCategoryTheUserUnmarked) {
    tZaznamDialogu zpravy;
    tProjekt pr;
    // The item of the grid's menu, which the user opens by the right button on the grid.
    const auto vNabidce = [](TKategorieForm &f) {
        QTableView *g = f.Grid;
        bool nabidka = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!m) return;
            nabidka = true;
            for (QAction *a : m->actions()) {
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " is not greyed in the menu";
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            }
            if (m->isVisible()) m->close();
        });
        // The menu event the system sends with the right button, over the unmarked row.
        const QPoint bod = g->visualRect(g->model()->index(1, 2)).center();
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, g->viewport()->mapToGlobal(bod));
        QApplication::sendEvent(g->viewport(), &udalost);
        EXPECT_TRUE(nabidka) << "the grid's menu did not open";
    };
    const struct {
        const char *nazev;
        std::function<void(TKategorieForm &)> proved;
    } prikazy[] = {
        {"Upravit", [](TKategorieForm &f) { QTest::mouseClick(f.aUpravit, Qt::LeftButton); }},
        {"Ctrl+Enter", [](TKategorieForm &f) { QTest::keyClick(f.Grid, Qt::Key_Return, Qt::ControlModifier); }},
        {"Upravit in the menu", vNabidce},
    };
    for (const bool mezernikem : {false, true}) {
        for (const auto &c : prikazy) {
            SCOPED_TRACE(std::string(c.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            TKategorieForm f;
            f.Nastav(&pr, 1);
            f.show();
            f.activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(&f));
            QTableView *g = f.Grid;
            const QPoint bunka = g->visualRect(g->model()->index(1, 2)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_EQ(f.AktualniKategorie(), 2);
            ASSERT_TRUE(f.aUpravit->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->currentIndex().row(), 1);
            EXPECT_FALSE(f.aUpravit->isEnabled());
            bool dialog = false;
            QTimer hlidka;
            QObject::connect(&hlidka, &QTimer::timeout, [&] {
                if (QWidget *d = QApplication::activeModalWidget(); d && d != &f) {
                    dialog = true;
                    d->close();
                }
            });
            hlidka.start(0);
            const tCaraBgra pred = f.Pracovni.Cary[2];
            g->setFocus();
            c.proved(f);
            Cekani::Obehni();
            hlidka.stop();
            EXPECT_FALSE(dialog) << "the line dialog opened";
            EXPECT_EQ(f.Pracovni.Cary[2].BarvaBgra, pred.BarvaBgra);
            EXPECT_EQ(f.Pracovni.Cary[2].Tloustka, pred.Tloustka);
        }
    }
}

// The project's commands reach the layer list, its choose mode, the categories and the
// guide-line dialogs through the dialogs the shell installs.
#include <QApplication>
#include <QTimer>

#include "planview/ui/VodiciCaryForm.h"
#include "planview/ui/VrstvyForm.h"
#include "shell/ui/DialogyPlanu.h"

namespace {
template <typename D> void ZavriPo(QString *titulek, bool ok) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [titulek, ok] {
        auto *d = dynamic_cast<D *>(QApplication::activeModalWidget());
        if (!d) return;
        *titulek = d->windowTitle();
        if (ok && d->btnOk && d->btnOk->isVisible()) d->btnOk->click();
        else d->reject();
    });
}
} // namespace

TEST(KategorieFrm, CommandsOpenTheirDialogs) {
    tZaznamDialogu zpravy;
    tDialogyPlanu dialogy;
    tProjekt pr;
    QString titulek;
    tNastaveniDialogu data;
    ZavriPo<TKategorieForm>(&titulek, true);
    EXPECT_TRUE(dialogy.Nastaveni(tDialogNastaveni::Kategorie, &pr, data));
    EXPECT_EQ(titulek, QStringLiteral("Kategorie prvků"));
    ZavriPo<TVrstvyForm>(&titulek, false);
    dialogy.Nastaveni(tDialogNastaveni::Vrstvy, &pr, data);
    EXPECT_EQ(titulek, QStringLiteral("Definice vrstev"));
    int16_t vrstva = 0;
    ZavriPo<TVrstvyForm>(&titulek, true);
    EXPECT_TRUE(dialogy.VyberVrstvy(&pr, vrstva));
    EXPECT_EQ(titulek, QStringLiteral("Výběr vrstvy"));
    EXPECT_EQ(vrstva, 0);

    // Every kind of guide line gets its dialog; undoing the registration takes them away.
    tVraceniRegistraci v;
    VodiciCaryForm::Registruj(v.Zacni());
    const char *titulky[] = {"Vodicí čára - vodorovná přímka", "Vodicí čára - svislá přímka",
                             "Vodicí čára - přímka pod zadaným úhlem", "Vodicí čára - kružnice podle zadané vzdálenosti"};
    for (int druh = 0; druh < 4; ++druh) {
        auto cara = VodiciCaryDat::VytvorVodiciCaru(druh);
        auto d = cara->DejFormularProEditaci();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(dynamic_cast<QWidget *>(d.get())->windowTitle(), QString::fromUtf8(titulky[druh]));
    }
    v.VratPosledni();
    EXPECT_EQ(VodiciCaryDat::VytvorVodiciCaru(0)->DejFormularProEditaci(), nullptr);
}

// A colour scheme saved over its file beside the project of the same name ("zahrada.sch" and
// "zahrada.prj" share "zahrada.bak"): the project's backup stays, the old scheme is kept as
// "zahrada.sch.bak".
TEST(KategorieFrm, SavingASchemeAgainLeavesTheProjectsBackupAlone) {
    // The records a project file holds.
    const tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyDxf,
                        tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu zpravy;
    QTemporaryDir dir;
    tProjekt pr;
    pr.NazevSouboru = dir.filePath("zahrada.prj");
    pr.ZadalNazevSouboru = true;
    pr.Uloz(false);
    pr.Uloz(false);
    const auto obsah = [](const QString &s) {
        QFile f(s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray zaloha = obsah(dir.filePath("zahrada.bak"));
    ASSERT_TRUE(zaloha.startsWith("PRJ\x1A"));
    const QString schema = dir.filePath("zahrada.sch");
    TKategorieForm f;
    f.Nastav(&pr, 1);
    f.Ulozit(schema);
    const QByteArray prvni = obsah(schema);
    f.Tovarni();
    for (tCaraBgra &c : f.Pracovni.Cary) c.BarvaBgra = 0xFF00FF00u;
    f.Ulozit(schema);
    EXPECT_EQ(obsah(dir.filePath("zahrada.bak")), zaloha);
    EXPECT_EQ(obsah(dir.filePath("zahrada.sch.bak")), prvni);
    EXPECT_NE(obsah(schema), prvni);
    // A scheme with no project beside it keeps the usual backup name.
    const QString jine = dir.filePath("jine.sch");
    f.Ulozit(jine);
    f.Ulozit(jine);
    EXPECT_TRUE(QFile::exists(dir.filePath("jine.bak")));
    EXPECT_FALSE(QFile::exists(dir.filePath("jine.sch.bak")));
    pr.SetZmeneno(false);
}
