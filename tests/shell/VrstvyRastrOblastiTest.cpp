// The plan's settings and a layout's pickers as the user meets them in the main window: the
// layers dialog showing the layers as a layout prints them, the grid's size, and the layout
// commands that put a plan's print area or terrain section on the sheet.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/ZaPripadu.h"
#include "common/Registrovano.h"
#include "common/Uzivatel.h"
#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "dialogs/features/ui/OblastTiskuForm.h"
#include "dialogs/features/ui/PrurezTerenemVTiskuForm.h"
#include "planview/ui/VrstvyForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"
#include "project/Vrstvy.h"
#include "shell/ZaznamHlaseni.h"
#include "shell/ui/Aplikace.h"
#include "shell/ui/BoxVrstev.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/nastaveni/RastrForm.h"

using namespace Qt::StringLiterals;

namespace {

class VrstvyRastrOblasti : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::FormularePrvku, tKrokRegistrace::OknaPlanu>
        registrace;
    void SetUp() override {
        stareOkno = ZobrazeniForm::HlavniOkno();
        predchoziDialogy = DialogyProjektu::Nastav(&dialogyPlanu);
        okno = std::make_unique<THlavniOkno>();
        okno->resize(1280, 800);
        okno->show();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        okno->NovyProjekt();
        p = okno->Projekt(0);
        plan = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
        ASSERT_TRUE(p && plan);
    }
    void TearDown() override {
        if (p) p->Zaviram_Neukladat = true;
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SouborProjektu::RegistrujTvurceOken({});
        Okna::RegistrujTvurceFormulare({});
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
        DialogyProjektu::Nastav(predchoziDialogy);
    }
    // A print layout of the project, named, with its own layer choice when vlastni (the
    // layers given shown, none given: none chosen).
    tRozvrzeniTisku *Rozvrzeni(const QString &nazev, bool vlastni, std::initializer_list<int> vrstvy) {
        auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
        EXPECT_TRUE(rt);
        if (!rt) return nullptr;
        rt->Nazev = nazev;
        rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
        rt->ViditelneVrstvyPouzit = vlastni;
        for (int v : vrstvy) rt->ViditelneVrstvy.NastavViditelnost(v, true);
        EXPECT_GE(p->Rozvrzeni.Add(rt), 0);
        return rt;
    }
    // The window brought to the front and the focus in it, as a click into it leaves them.
    void Aktivuj(TZobrazeniForm *f) {
        okno->NastavAktivniOkno(f);
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        f->PaintBox()->setFocus();
    }
    // The layer box's eyes: whether each layer shows an open one.
    std::vector<bool> OciBoxu(int pocet) const {
        std::vector<bool> v;
        QComboBox *box = okno->BoxVrstev();
        for (int i = 0; i < pocet; ++i) {
            const int r = box->findData(i);
            v.push_back(r >= 0 && BoxVrstev::Rozloz(box->itemText(r)).Viditelna);
        }
        return v;
    }

    tZaznamDialogu zpravy;
    tDialogyPlanu dialogyPlanu;
    IDialogyProjektu *predchoziDialogy = nullptr;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
    tProjekt *p = nullptr;
    TZobrazeniForm *plan = nullptr;
};

// What the layers dialog's "Zobrazit" column says of each layer, by layer number.
std::vector<QString> SloupecZobrazit(TVrstvyForm *f, int pocet) {
    std::vector<QString> v(static_cast<size_t>(pocet));
    QAbstractItemModel *m = f->Grid->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const int cislo = m->index(r, 5).data().toInt() - 1;
        if (cislo >= 0 && cislo < pocet) v[size_t(cislo)] = m->index(r, 1).data().toString();
    }
    return v;
}

} // namespace

// "Zobrazení podle tisku..." from the list's menu takes the layers a layout shows. A layout
// set to its own layers with none chosen shows what the project shows: it has nothing of its
// own to take, the user is told so and every layer stays shown. A layout that shows layers of
// its own hides the others in the plan and the layer box; Ctrl+Z in the plan brings them back
// in the plan, the box and the dialog opened again, also where closing the dialog gave up the
// working layer the layout hides.
TEST_F(VrstvyRastrOblasti, ShowingTheLayersAsALayoutPrintsTakesOnlyItsOwnChoice) {
    while (p->Vrstvy.Count() < 3) p->Vrstvy.Add(std::make_unique<tVrstvaObj>());
    for (int i = 0; i < 3; ++i) p->Vrstvy[i]->Vis = true;
    p->PracovniVrstva = 0;
    Rozvrzeni(u"Bez vlastních vrstev"_s, true, {});
    Rozvrzeni(u"Vrstvy 1 a 3"_s, true, {0, 2});
    Aktivuj(plan);
    okno->UpravMenu();
    ASSERT_EQ(OciBoxu(3), (std::vector<bool>{true, true, true}));

    // The dialog opened from the menu, the layout picked from the list's menu; what the list
    // shows then, and the dialog closed.
    const auto podleTisku = [&](const QString &nazev) {
        std::vector<QString> zobrazeno;
        bool vybral = false;
        QObject volani;  // the answers go with this call, whose locals they capture
        QTimer::singleShot(0, &volani, [&] {
            auto *f = dynamic_cast<TVrstvyForm *>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "the layers dialog did not open";
                if (QWidget *w = QApplication::activeModalWidget()) w->close();
                return;
            }
            // In the menu: "Zobrazení podle tisku...".
            QTimer::singleShot(0, &volani, [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                // In the layouts' list: the layout's row clicked, then OK.
                QTimer::singleShot(0, &volani, [&] {
                    auto *r = dynamic_cast<TRozvrzeniForm *>(QApplication::activeModalWidget());
                    if (!r) return;
                    for (int i = 0; i < r->grRozvrzeni->rowCount(); ++i)
                        if (r->grRozvrzeni->item(i, 1) && r->grRozvrzeni->item(i, 1)->text() == nazev) {
                            QTableWidget *g = r->grRozvrzeni;
                            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(i, 1)).center());
                            vybral = true;
                        }
                    QPushButton *ok = nullptr;
                    for (QPushButton *b : r->findChildren<QPushButton *>())
                        if (b->isVisible() && b->text().remove(u'&') == u"OK"_s) ok = b;
                    if (vybral && ok) QTest::mouseClick(ok, Qt::LeftButton);
                    if (r->isVisible()) r->reject();
                });
                for (QAction *a : m->actions())
                    if (KontrolaOken::BezMnemoniky(a->text()) == u"Zobrazení podle tisku..."_s && a->isEnabled()) {
                        m->setActiveAction(a);
                        QTest::keyClick(m, Qt::Key_Return);
                        return;
                    }
                m->close();
            });
            QTableView *g = f->Grid;
            const QPoint bod = g->visualRect(g->model()->index(0, 0)).center();
            QTest::mouseClick(g->viewport(), Qt::RightButton, {}, bod);
            QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, g->viewport()->mapToGlobal(bod));
            QApplication::sendEvent(g->viewport(), &udalost);
            zobrazeno = SloupecZobrazit(f, 3);
            Uzivatel::Klikni(f->btnZavrit);
        });
        okno->Akce(u"aVrstvy"_s)->trigger();
        EXPECT_TRUE(vybral) << "the layout was not offered";
        return zobrazeno;
    };

    {
        SCOPED_TRACE("a layout of its own layers with none chosen");
        const int kroku = p->UndoZaznamy.AktPozice;
        EXPECT_EQ(podleTisku(u"Bez vlastních vrstev"_s), (std::vector<QString>{u"Ano"_s, u"Ano"_s, u"Ano"_s}));
        ASSERT_EQ(zpravy.zaznamy.size(), 1u);
        EXPECT_TRUE(zpravy.zaznamy[0].text.contains(u"nastavení platné pro celý projekt"_s)) << zpravy.zaznamy[0].text.toStdString();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->Vrstvy[i]->Vis) << i;
        EXPECT_EQ(OciBoxu(3), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(p->UndoZaznamy.AktPozice, kroku);
    }
    zpravy.zaznamy.clear();
    {
        SCOPED_TRACE("a layout that shows layers 1 and 3");
        EXPECT_EQ(podleTisku(u"Vrstvy 1 a 3"_s), (std::vector<QString>{u"Ano"_s, u"Ne"_s, u"Ano"_s}));
        EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join(u'|').toStdString();
        EXPECT_FALSE(p->Vrstvy[1]->Vis);
        EXPECT_EQ(OciBoxu(3), (std::vector<bool>{true, false, true}));
        Aktivuj(plan);
        QTest::keyClick(plan->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->Vrstvy[i]->Vis) << i;
        EXPECT_EQ(OciBoxu(3), (std::vector<bool>{true, true, true}));
        // The dialog opened again shows every layer shown.
        std::vector<QString> znovu;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *f = dynamic_cast<TVrstvyForm *>(QApplication::activeModalWidget());
            if (!f) return;
            znovu = SloupecZobrazit(f, 3);
            Uzivatel::Klikni(f->btnZavrit);
        });
        okno->Akce(u"aVrstvy"_s)->trigger();
        EXPECT_EQ(znovu, (std::vector<QString>{u"Ano"_s, u"Ano"_s, u"Ano"_s}));
    }
    {
        // The layout hides the working layer: closing the dialog gives it up, and one Ctrl+Z
        // brings back the layers and the working layer with them.
        SCOPED_TRACE("a layout that hides the working layer");
        Rozvrzeni(u"Vrstvy 2 a 3"_s, true, {1, 2});
        EXPECT_EQ(podleTisku(u"Vrstvy 2 a 3"_s), (std::vector<QString>{u"Ne"_s, u"Ano"_s, u"Ano"_s}));
        EXPECT_EQ(p->PracovniVrstva, -1);
        EXPECT_EQ(OciBoxu(3), (std::vector<bool>{false, true, true}));
        Aktivuj(plan);
        QTest::keyClick(plan->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->Vrstvy[i]->Vis) << i;
        EXPECT_EQ(p->PracovniVrstva, 0);
        EXPECT_EQ(OciBoxu(3), (std::vector<bool>{true, true, true}));
        // Alt+Backspace gives the layout's layers and the working layer given up again.
        QTest::keyClick(plan->PaintBox(), Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_FALSE(p->Vrstvy[0]->Vis);
        EXPECT_EQ(p->PracovniVrstva, -1);
        EXPECT_EQ(OciBoxu(3), (std::vector<bool>{false, true, true}));
    }
}

// An error met by a dialog's button is shown and written to the event log, as every error the
// user is shown is, with the dialog's caption: a grid size that is no number, typed in
// "Nastavení rastru" before OK, and layer 1 to be deleted with the layers dialog's button.
TEST_F(VrstvyRastrOblasti, AnErrorInADialogIsWrittenToTheEventLogWithTheDialogsCaption) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    struct tObnov {
        QString slozka = SlozkaDat;
        ~tObnov() {
            SlozkaDat = slozka;
            ZaznamHlaseni::NastavZdrojTitulku({});
        }
    } obnova;
    SlozkaDat = data.path() + u'/';
    // As the program's start installs it.
    ZaznamHlaseni::NastavZdrojTitulku(&THortanaAplikace::TitulekAktivnihoOkna);
    struct tPripad {
        const char *akce;
        QString zprava;
        std::function<void(QDialog *)> uzivatel;
    };
    const tPripad pripady[] = {
        {"aRastr", u"Velikost rastru: hodnota „2*“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."_s,
         [](QDialog *d) {
             auto *f = dynamic_cast<TRastrForm *>(d);
             ASSERT_TRUE(f);
             QTest::mouseClick(f->Krok, Qt::LeftButton);
             QTest::keyClick(f->Krok, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f->Krok, u"2*"_s);
             Uzivatel::Klikni(f->btnOk);
         }},
        {"aVrstvy", u"Vrstva č. 1 nemůže být odstraněna."_s,
         [](QDialog *d) {
             auto *f = dynamic_cast<TVrstvyForm *>(d);
             ASSERT_TRUE(f);
             QTableView *g = f->Grid;
             QAbstractItemModel *m = g->model();
             int radek = -1;
             for (int r = 0; r < m->rowCount(); ++r)
                 if (m->index(r, 5).data().toInt() == 1) radek = r;
             ASSERT_GE(radek, 0);
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m->index(radek, 0)).center());
             QToolButton *odstranit = nullptr;
             for (QToolButton *b : f->findChildren<QToolButton *>())
                 if (b->defaultAction() == f->aOdstranit) odstranit = b;
             ASSERT_TRUE(odstranit);
             Uzivatel::Klikni(odstranit);
         }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.akce);
        QFile::remove(SlozkaDat + u"Hlaseni.log"_s);
        zpravy.zaznamy.clear();
        QString titulek;
        bool otevren = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d) return;
            otevren = true;
            titulek = d->windowTitle();
            c.uzivatel(d);
            if (d->isVisible()) d->reject();
        });
        okno->Akce(QString::fromLatin1(c.akce))->trigger();
        ASSERT_TRUE(otevren);
        ASSERT_EQ(zpravy.Texty(), QStringList{c.zprava});
        EXPECT_EQ(zpravy.zaznamy[0].titulek, UNI::TextUpozorneni());
        QFile log(SlozkaDat + u"Hlaseni.log"_s);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "nothing was written to the event log";
        const QStringList radky = QString::fromUtf8(log.readAll().mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        ASSERT_EQ(radky.size(), 1);
        const QStringList pole = radky[0].split(u'\t');
        EXPECT_EQ(pole.value(3), c.zprava);
        EXPECT_EQ(pole.value(4), u'[' + titulek + u']');
        EXPECT_FALSE(titulek.isEmpty());
    }
}

// "Nastavení rastru" refuses a grid size below zero with the range it takes, and a shown grid
// of size 0 (or of none typed), which would show nothing, with the range a shown grid takes;
// the dialog stays open and the grid stays as it was; a size above zero typed then is taken.
// A grid switched off may keep a size of 0. A size below zero that a project of an older
// version keeps is drawn, thinned, named in the status bar and snapped to as its size: the
// plan looks as with the size itself, not washed with dots.
TEST_F(VrstvyRastrOblasti, AGridSizeBelowZeroIsRefusedAndAStoredOneWorksAsItsSize) {
    p->Rastr.Zobr = 1;
    p->Rastr.Velikost = 1;
    p->Rastr.Prichyt = true;
    Aktivuj(plan);
    plan->NastavMeritko(100);
    struct tOdmitnuta {
        const char *napsano;
        double hodnota, od;  // as the message gives them
    };
    const tOdmitnuta odmitnute[] = {{"-0.1", -0.1, 0}, {"0", 0, 0.001}, {"", 0, 0.001}};
    bool otevren = false;
    std::vector<std::string> neodmitnuto;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = dynamic_cast<TRastrForm *>(QApplication::activeModalWidget());
        if (!f) return;
        otevren = true;
        for (const tOdmitnuta &c : odmitnute) {
            QTest::mouseClick(f->Krok, Qt::LeftButton);
            QTest::keyClick(f->Krok, Qt::Key_A, Qt::ControlModifier);
            if (*c.napsano) QTest::keyClicks(f->Krok, QString::fromLatin1(c.napsano));
            else QTest::keyClick(f->Krok, Qt::Key_Delete);
            ASSERT_TRUE(f->Zobr[1]->isChecked());
            Uzivatel::Klikni(f->btnOk);
            if (!f->isVisible()) {
                neodmitnuto.push_back(c.napsano);
                return;
            }
            EXPECT_EQ(p->Rastr.Velikost, 1);
            EXPECT_EQ(f->focusWidget(), f->Krok);
        }
        QTest::keyClick(f->Krok, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->Krok, u"0.1"_s);
        Uzivatel::Klikni(f->btnOk);
        if (f->isVisible()) f->reject();
    });
    okno->Akce(u"aRastr"_s)->trigger();
    ASSERT_TRUE(otevren);
    EXPECT_TRUE(neodmitnuto.empty()) << "OK closed the dialog on \"" << neodmitnuto.front() << "\"";
    ASSERT_EQ(zpravy.zaznamy.size(), std::size(odmitnute));
    for (size_t i = 0; i < std::size(odmitnute); ++i)
        EXPECT_EQ(zpravy.zaznamy[i].text,
                  u"Velikost rastru: vámi zadaná hodnota (%1) je mimo povolený rozsah (od %2 do %3)."_s.arg(
                      UNI::TextCislaZpravy(odmitnute[i].hodnota), UNI::TextCislaZpravy(odmitnute[i].od),
                      UNI::TextCislaZpravy(PomuckyFormulare::kNejvetsiRozmer)))
            << odmitnute[i].napsano;
    EXPECT_TRUE(zpravy.zaznamy[1].text.contains(QLocale().toString(0.001))) << zpravy.zaznamy[1].text.toStdString();
    EXPECT_EQ(p->Rastr.Velikost, 0.1);
    zpravy.zaznamy.clear();

    // Switched off after its size was typed, the grid keeps the size 0.
    bool vypnut = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = dynamic_cast<TRastrForm *>(QApplication::activeModalWidget());
        if (!f) return;
        QTest::mouseClick(f->Krok, Qt::LeftButton);
        QTest::keyClick(f->Krok, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->Krok, u"0"_s);
        Uzivatel::Klikni(f->Zobr[0]);
        Uzivatel::Klikni(f->btnOk);
        vypnut = !f->isVisible();
        if (f->isVisible()) f->reject();
    });
    okno->Akce(u"aRastr"_s)->trigger();
    EXPECT_TRUE(vypnut) << zpravy.Texty().join(u'|').toStdString();
    EXPECT_TRUE(zpravy.zaznamy.empty());
    EXPECT_EQ(p->Rastr.Zobr, 0);
    EXPECT_EQ(p->Rastr.Velikost, 0);
    p->Rastr.Zobr = 1;

    // The plan as it shows the grid of a size: the picture, the status pane, and where a
    // point is snapped to.
    struct tStav {
        QImage obraz;
        QString panel;
        double x, y;
    };
    const auto stav = [&](double velikost) {
        p->Rastr.Velikost = velikost;
        plan->PrepocitejPlatno(true);
        plan->UKAZ_STAV();
        plan->PaintBox()->repaint();
        QCoreApplication::processEvents();
        tStav s{plan->PaintBox()->grab().toImage(), okno->TextPanelu(u"Rastr"_s), 0.37, -0.52};
        p->PrichytKRastru(plan->Platno().RastrKrat, s.x, s.y);
        return s;
    };
    const tStav kladny = stav(0.1), zaporny = stav(-0.1);
    EXPECT_EQ(zaporny.panel.toStdString(), kladny.panel.toStdString());
    EXPECT_FALSE(zaporny.panel.contains(u'-')) << zaporny.panel.toStdString();
    EXPECT_TRUE(zaporny.obraz == kladny.obraz) << "the plan differs from the grid of the same size";
    EXPECT_EQ(zaporny.x, kladny.x);
    EXPECT_EQ(zaporny.y, kladny.y);
    EXPECT_NE(kladny.x, 0.37) << "the point was not snapped";
}

// A layout's "Přidat oblast tisku..." and "Vložit průřez terénem" in a project whose plan has
// no print area or no section line say so and how to draw one there, before any dialog with
// an empty list opens, and add nothing. Once the user has drawn them in the plan through its
// commands, each command's dialog offers what was drawn.
TEST_F(VrstvyRastrOblasti, ALayoutsAreaAndSectionCommandsSayFirstHowToDrawWhatTheyShow) {
    tRozvrzeniTisku *rt = Rozvrzeni(u"List"_s, false, {});
    ASSERT_TRUE(rt);
    TRozvrzeniForm::OtevritOkno(p, rt);
    auto *list = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_TRUE(list && list->Okno().Info.fTypOkna == toRozvrzeniTisku);
    // Runs the action in the window; each modal dialog it opens is handed to odpoved and, if
    // still open after it, cancelled. Gives the class names of the dialogs met.
    const auto spust = [&](TZobrazeniForm *f, const char *akce, std::function<void(QDialog *)> odpoved) {
        Aktivuj(f);
        QStringList videne;
        QTimer t;
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d->property("odpovezeno").toBool()) return;
            d->setProperty("odpovezeno", true);
            videne << QString::fromLatin1(d->metaObject()->className());
            if (odpoved) odpoved(d);
            if (d->isVisible()) d->reject();
        });
        t.start();
        okno->UpravMenu();
        QAction *a = okno->Akce(QString::fromLatin1(akce));
        EXPECT_TRUE(a && a->isEnabled()) << akce;
        if (a && a->isEnabled()) a->trigger();
        t.stop();
        return videne;
    };
    const auto ok = [](QDialog *d) {
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible() && b->isEnabled() && b->text().remove(u'&') == u"OK"_s) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
    };
    const struct {
        const char *akce;        // the layout's command
        const char *nakresli;    // the plan's command that draws what it shows
        const char *jak;         // what the message says of how
        std::function<int(QDialog *)> nabizi;  // the rows its dialog's list offers
    } pripady[] = {
        {"aRTPridatOblastTisku", "aPrvekRamecObdelnik", "„Obdélníková oblast pro tisk“",
         [](QDialog *d) {
             auto *f = dynamic_cast<TOblastTiskuForm *>(d);
             return f ? f->eRamec->count() : -1;
         }},
        {"aPrvekPrurezTerenemVTisku", "aPrvekPrurezTerenem", "zvolte „Průřez terénem“",
         [](QDialog *d) {
             auto *f = dynamic_cast<tPrurezTerenemVTiskuForm *>(d);
             return f ? f->ePrurezTerenem->count() : -1;
         }},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.akce);
        zpravy.zaznamy.clear();
        const int prvku = rt->Prvky.Count();
        EXPECT_EQ(spust(list, c.akce, {}), QStringList{}) << "a dialog opened with nothing to choose";
        ASSERT_EQ(zpravy.zaznamy.size(), 1u);
        EXPECT_TRUE(zpravy.zaznamy[0].text.contains(u"v půdorysu"_s)) << zpravy.zaznamy[0].text.toStdString();
        EXPECT_TRUE(zpravy.zaznamy[0].text.contains(QString::fromUtf8(c.jak))) << zpravy.zaznamy[0].text.toStdString();
        EXPECT_EQ(rt->Prvky.Count(), prvku);

        // Drawn in the plan through its command, its dialog confirmed.
        const int vPlanu = p->VsechnyPrvky.Count();
        spust(plan, c.nakresli, ok);
        ASSERT_EQ(p->VsechnyPrvky.Count(), vPlanu + 1) << c.nakresli;
        zpravy.zaznamy.clear();
        int nabidnuto = -1;
        const QStringList videne = spust(list, c.akce, [&](QDialog *d) { nabidnuto = c.nabizi(d); });
        EXPECT_EQ(videne.size(), 1) << videne.join(u',').toStdString();
        EXPECT_EQ(nabidnuto, 1);
        EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join(u'|').toStdString();
    }
}
