// The sprinkler catalogue browser and its record dialog: grid texts, the record dialog's
// checks, the delete question, the picker's OK, and a new model outside the filters.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "common/ZaznamDialogu.h"
#include "survey/ZavlahyDb.h"
#include "survey/ui/DbfZavlahy.h"
#include "common/Cekani.h"
#include "tests/common/Uzivatel.h"
#include "common/ZaPripadu.h"

namespace {

// The global catalogue for a test, in a folder of its own; emptied afterwards.
struct tKatalogTestu {
    QTemporaryDir slozka;
    tKatalogTestu() {
        tZavlahyDbPostrikovace::SlozkaDat() = slozka.path();
        ZavlahyDb().Clear();
    }
    ~tKatalogTestu() {
        ZavlahyDb().Clear();
        tZavlahyDbPostrikovace::SlozkaDat().clear();
    }
    tZavlahyDbPostrikovac *Pridej(const QString &vyrobce, const QString &model) {
        auto z = std::make_unique<tZavlahyDbPostrikovac>();
        z->fVyrobce = vyrobce;
        z->fModel = model;
        z->fPolomerOd = 2;
        z->fPolomerDo = 6;
        z->SetUhelDo(360);
        tZavlahyDbPostrikovac *p = z.get();
        ZavlahyDb().Add(std::move(z));
        return p;
    }
};

// Types over a field's text as the user does: select it all, then type (nothing: delete it).
void Prepis(QLineEdit *e, const char *text) {
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (!*text) QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(text));
}

} // namespace

TEST(SprinklerCatalogueBrowser, GridTexts) {
    const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
    struct tPripad {
        uint8_t typ;
        double od, doHodnoty, sirka, delka;
        const char16_t *dosah, *uhel;
    };
    const tPripad pripady[] = {{kZavlahyKruh, 2, 6, -1, -1, u"2,0-6,0", u"20,00-360,00"},
                               {kZavlahyKruh, 3, -1, -1, -1, u"3,0", u"20,00-360,00"},
                               {kZavlahyObdelnik, 2, 6, 5, 3, u"5,0x3,0", u""}};
    for (const auto &c : pripady) {
        tZavlahyDbPostrikovac z;
        z.fTyp = c.typ;
        z.fPolomerOd = c.od;
        z.fPolomerDo = c.doHodnoty;
        z.fSirka = c.sirka;
        z.fDelka = c.delka;
        z.SetUhelOd(20);
        z.SetUhelDo(360);
        EXPECT_EQ(TDbfZavlahyForm::TextBunky(z, 4, cesky), QString::fromUtf16(c.dosah));
        EXPECT_EQ(TDbfZavlahyForm::TextBunky(z, 5, cesky), QString::fromUtf16(c.uhel));
    }
    tZavlahyDbPostrikovac z;
    EXPECT_EQ(TDbfZavlahyForm::TextBunky(z, 8, cesky), QString());  // no price
    z.fCena = 1234.5;
    EXPECT_EQ(TDbfZavlahyForm::TextBunky(z, 8, cesky), cesky.toString(1234.5, 'f', 2));
}

TEST(SprinklerCatalogueBrowser, RecordDialogChecks) {
    tKatalogTestu k;
    struct tPripad {
        const char *nazev;
        std::function<void(TDbfZavlahyPostrikovacForm &)> vypln;
        const char16_t *zprava;  // nullptr: accepted
    };
    const tPripad pripady[] = {
        {"no maker", [](TDbfZavlahyPostrikovacForm &f) { Prepis(f.eVyrobce->lineEdit(), ""); },
         u"Výrobce musí být vyplněn."},
        {"no radius", [](TDbfZavlahyPostrikovacForm &f) { Prepis(f.ePolomerOd, ""); Prepis(f.ePolomerDo, ""); },
         u"U kruhového postřikovače musíte vyplnit poloměr."},
        {"no angle", [](TDbfZavlahyPostrikovacForm &f) { Prepis(f.eUhelOd, ""); Prepis(f.eUhelDo, ""); },
         u"U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."},
        {"both angles 0", [](TDbfZavlahyPostrikovacForm &f) { Prepis(f.eUhelOd, "0"); Prepis(f.eUhelDo, "0"); },
         u"U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."},
        {"rectangle without length",
         [](TDbfZavlahyPostrikovacForm &f) {
             QTest::mouseClick(f.eTypObdelnik, Qt::LeftButton, {}, QPoint(6, f.eTypObdelnik->height() / 2));
             Prepis(f.eSirka, "4");
         },
         u"U obdélníkového postřikovače musíte vyplnit šířku i délku."},
        {"one angle is enough, 400 stores 360", [](TDbfZavlahyPostrikovacForm &f) { Prepis(f.eUhelOd, ""); Prepis(f.eUhelDo, "400"); },
         nullptr},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZavlahyDbPostrikovac z;
        z.fVyrobce = QStringLiteral("Xrainy");
        z.fPolomerOd = 2;
        z.fPolomerDo = 6;
        z.SetUhelOd(40);
        z.SetUhelDo(360);
        const tZavlahyDbPostrikovac puvodni = z;
        TDbfZavlahyPostrikovacForm f;
        f.Nastav(&z);
        f.show();
        c.vypln(f);
        tZaznamDialogu dialogy;
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        if (c.zprava) {
            ASSERT_EQ(dialogy.zaznamy.size(), 1u);
            EXPECT_EQ(dialogy.zaznamy[0].text, QString::fromUtf16(c.zprava));
            EXPECT_NE(f.result(), ModalniVysledek::mrOk);
            EXPECT_EQ(z.UhelOd(), puvodni.UhelOd());  // the record is unchanged
            EXPECT_EQ(z.fVyrobce, puvodni.fVyrobce);
        } else {
            EXPECT_TRUE(dialogy.zaznamy.empty());
            EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_EQ(z.UhelDo(), 360);
            EXPECT_EQ(z.UhelOd(), -1);
        }
    }
}

TEST(SprinklerCatalogueBrowser, PickerDeleteAndNewModelOutsideTheFilters) {
    tKatalogTestu k;
    k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Rotor"));
    tZavlahyDbPostrikovac *xr = k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Maxi"));
    TDbfZavlahyForm f;
    f.Vybira = true;
    f.Obnov();
    // OK waits for a record row.
    f.grPostrikovace->setCurrentCell(-1, -1);
    f.AktualizujAkce();
    EXPECT_FALSE(f.aOk->isEnabled());
    f.grPostrikovace->setCurrentCell(1, 0);
    EXPECT_TRUE(f.aOk->isEnabled());
    f.bOk->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(f.vyb_PostrikovacIndex, 1);
    EXPECT_EQ(ZavlahyDb()[f.vyb_PostrikovacIndex], xr);

    // Filtered to Aquaflow, a new Xrainy model clears the filters and is current.
    f.eVyrobce->setEditText(QStringLiteral("aqua"));
    f.eHledat->setText(QStringLiteral("rot"));
    f.Obnov();
    ASSERT_EQ(f.VybranePostrikovace.size(), 1u);
    tZavlahyDbPostrikovac novy;
    novy.fVyrobce = QStringLiteral("Xrainy");
    novy.fModel = QStringLiteral("Mini");
    f.ZobrazVeFiltru(&novy);
    EXPECT_TRUE(f.eHledat->text().isEmpty());
    EXPECT_TRUE(f.eVyrobce->currentText().isEmpty());

    // Delete asks; No keeps, Yes removes and saves.
    f.Obnov();
    f.PresunNaZaznam(xr);
    tZaznamDialogu dialogy;
    dialogy.odpovedi = {0, 1};
    f.Odstranit();
    EXPECT_EQ(ZavlahyDb().Count(), 2);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Opravdu chcete označený postřikovač (výrobce \"Xrainy\", model \"Maxi\") odstranit z databáze? "
                             "Projekty, ve kterých jste jej již použili, zůstanou nedotčeny."));
    f.PresunNaZaznam(xr);
    f.Odstranit();
    EXPECT_EQ(ZavlahyDb().Count(), 1);
    tZavlahyDbPostrikovace ulozeny;
    ulozeny.Nacti(tZavlahyDbPostrikovace::NazevSouboru());
    EXPECT_EQ(ulozeny.Count(), 1);
}

// The browser as the user drives it with the keyboard: typing filters after the pause, the
// arrow and page keys in the search field step through the grid within its rows, F3 clears
// the filter keeping the record, and Insert adds a model of another maker, which clears the
// filters, becomes the current row and is saved.
TEST(SprinklerCatalogueBrowser, KeyboardFilterStepAndAdd) {
    tKatalogTestu k;
    k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Rotor"));
    tZavlahyDbPostrikovac *spray = k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Spray"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Maxi"));
    TDbfZavlahyForm f;
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
    ASSERT_EQ(f.grPostrikovace->rowCount(), 3);
    // It opens wide enough for all ten columns, no heading cut at the grid's edge, as far as
    // the screen allows (the test screen may be narrower than the columns).
    const QRect obrazovka = f.screen()->availableGeometry();
    EXPECT_GT(f.width(), 500);
    EXPECT_LE(f.frameGeometry().width(), obrazovka.width());
    if (f.width() < obrazovka.width() - 40)
        EXPECT_LE(f.grPostrikovace->horizontalHeader()->length(), f.grPostrikovace->viewport()->width());

    QTest::mouseClick(f.eHledat, Qt::LeftButton);
    QTest::keyClicks(f.eHledat, QStringLiteral("r"));
    EXPECT_TRUE(f.aFiltrZrusit->isEnabled());
    // The grid follows the typed text after the pause.
    ASSERT_EQ_EVENTUALLY(f.grPostrikovace->rowCount(), 2);
    const auto model = [&](int r) { return f.grPostrikovace->item(r, 2)->text(); };
    EXPECT_EQ(model(0), QStringLiteral("Rotor"));
    EXPECT_EQ(model(1), QStringLiteral("Spray"));
    f.grPostrikovace->setCurrentCell(-1, -1);

    struct tKrok {
        Qt::Key klavesa;
        int radek;  // the current row afterwards
    };
    const tKrok kroky[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_PageDown, 1}, {Qt::Key_Up, 0},
                           {Qt::Key_PageUp, 0}, {Qt::Key_Down, 1}};
    for (const auto &s : kroky) {
        // Back in the search field, as the user clicks into it.
        QTest::mouseClick(f.eHledat, Qt::LeftButton);
        ASSERT_TRUE(f.eHledat->hasFocus());
        QTest::keyClick(f.eHledat, s.klavesa);
        EXPECT_TRUE(f.grPostrikovace->hasFocus()) << s.klavesa;
        EXPECT_EQ(f.grPostrikovace->currentRow(), s.radek) << s.klavesa;
        EXPECT_EQ(f.eHledat->text(), QStringLiteral("r"));
    }
    EXPECT_EQ(f.AktualniZaznam(), spray);

    // F3 empties the filter; the current record stays current; the search field has the focus.
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_TRUE(f.eHledat->text().isEmpty());
    EXPECT_EQ(f.grPostrikovace->rowCount(), 3);
    EXPECT_EQ(f.AktualniZaznam(), spray);
    EXPECT_TRUE(f.eHledat->hasFocus());
    EXPECT_FALSE(f.aFiltrZrusit->isEnabled());

    // Filtered to Aquaflow, Insert adds an Xrainy model through the record dialog.
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_TRUE(f.eVyrobce->lineEdit()->hasFocus());
    QTest::keyClicks(f.eVyrobce->lineEdit(), QStringLiteral("Aqua"));
    // The box completes the maker and selects the completed part; the refresh after the pause
    // keeps the text, that selection and the caret, so the next key still replaces it.
    EXPECT_EQ(f.eVyrobce->lineEdit()->text(), QStringLiteral("Aquaflow"));
    EXPECT_EQ(f.eVyrobce->lineEdit()->selectedText(), QStringLiteral("flow"));
    ASSERT_EQ_EVENTUALLY(f.grPostrikovace->rowCount(), 2);
    EXPECT_FALSE(f.tmObnovit->isActive());
    EXPECT_EQ(f.eVyrobce->lineEdit()->text(), QStringLiteral("Aquaflow"));
    EXPECT_EQ(f.eVyrobce->lineEdit()->selectedText(), QStringLiteral("flow"));
    QTest::keyClick(f.eVyrobce->lineEdit(), Qt::Key_End);
    QTest::keyClick(f.eVyrobce->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(f.grPostrikovace->rowCount(), 2);
    // The hourglass shows while the catalogue is saved and shown again, and not while the user
    // fills the dialog: when it goes for the last time, the file and the grid hold the model.
    struct tHodinyKatalogu : tZaznamDialogu {
        std::function<void()> priKonci;
        void PresypaciHodiny(bool zapnout) override {
            tZaznamDialogu::PresypaciHodiny(zapnout);
            if (!zapnout && hodiny == 0 && priKonci) priKonci();
        }
    } hodiny;
    int ulozenoPriKonci = -1, radkuPriKonci = -1, hodinyVDialogu = -1;
    hodiny.priKonci = [&] {
        tZavlahyDbPostrikovace soubor;
        soubor.Nacti(tZavlahyDbPostrikovace::NazevSouboru());
        ulozenoPriKonci = soubor.Count();
        radkuPriKonci = f.grPostrikovace->rowCount();
    };
    bool vyplneno = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TDbfZavlahyPostrikovacForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        hodinyVDialogu = hodiny.hodiny;
        QTest::keyClicks(d->eVyrobce->lineEdit(), QStringLiteral("Xrainy"));
        QTest::keyClicks(d->eModel, QStringLiteral("Mini"));
        QTest::keyClicks(d->ePolomerOd, QStringLiteral("3"));
        QTest::keyClicks(d->eUhelDo, QStringLiteral("360"));
        vyplneno = true;
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::keyClick(f.grPostrikovace, Qt::Key_Insert);
    ASSERT_TRUE(vyplneno);
    EXPECT_EQ(hodinyVDialogu, 0);
    EXPECT_EQ(hodiny.hodiny, 0);
    EXPECT_EQ(ulozenoPriKonci, 4);
    EXPECT_EQ(radkuPriKonci, 4);
    hodiny.priKonci = nullptr;
    EXPECT_TRUE(f.eVyrobce->currentText().isEmpty());
    EXPECT_TRUE(f.eHledat->text().isEmpty());
    ASSERT_EQ(f.grPostrikovace->rowCount(), 4);
    ASSERT_NE(f.AktualniZaznam(), nullptr);
    EXPECT_EQ(model(f.grPostrikovace->currentRow()), QStringLiteral("Mini"));
    tZavlahyDbPostrikovace ulozeny;
    ulozeny.Nacti(tZavlahyDbPostrikovace::NazevSouboru());
    EXPECT_EQ(ulozeny.Count(), 4);

    // Ctrl+Enter edits the current model in the record dialog; Ctrl+Delete asks and removes it.
    // (The window is active again, as the window manager makes it after a dialog.)
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.grPostrikovace->setFocus();
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TDbfZavlahyPostrikovacForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d->eModel, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->eModel, QStringLiteral("Midi"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::keyClick(f.grPostrikovace, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(model(f.grPostrikovace->currentRow()), QStringLiteral("Midi"));
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    tZaznamDialogu dialogy;
    dialogy.odpovedi = {1};
    QTest::keyClick(f.grPostrikovace, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("model \"Midi\"")));
    EXPECT_EQ(f.grPostrikovace->rowCount(), 3);
    ulozeny.Nacti(tZavlahyDbPostrikovace::NazevSouboru());
    EXPECT_EQ(ulozeny.Count(), 3);

    // As a picker, a double click on a row picks that model.
    TDbfZavlahyForm picker;
    picker.Vybira = true;
    picker.show();
    ASSERT_TRUE(Cekani::Ukazano(&picker));
    EXPECT_TRUE(picker.windowTitle().endsWith(QStringLiteral(" - výběr postřikovače")));
    EXPECT_EQ(picker.bZavrit->text(), QStringLiteral("Storno"));
    // Enter in either filter field applies the filter and moves to the grid: it picks nothing,
    // the picker stays open.
    const int vsech = picker.grPostrikovace->rowCount();
    struct tFiltr {
        QLineEdit *pole;
        const char *text;
    };
    for (const tFiltr &filtr : {tFiltr{picker.eHledat, "Ma"}, tFiltr{picker.eVyrobce->lineEdit(), "Xr"}}) {
        SCOPED_TRACE(filtr.text);
        QTest::mouseClick(filtr.pole, Qt::LeftButton);
        QTest::keyClicks(filtr.pole, QString::fromLatin1(filtr.text));
        QTest::keyClick(filtr.pole, Qt::Key_Return);
        EXPECT_TRUE(picker.isVisible());
        EXPECT_NE(picker.result(), ModalniVysledek::mrOk);
        EXPECT_TRUE(picker.grPostrikovace->hasFocus());
        ASSERT_GE(picker.grPostrikovace->rowCount(), 1);
        for (int r = 0; r < picker.grPostrikovace->rowCount(); ++r)
            EXPECT_TRUE(picker.grPostrikovace->item(r, 1)->text().contains(QString::fromLatin1(filtr.text), Qt::CaseInsensitive) ||
                        picker.grPostrikovace->item(r, 2)->text().contains(QString::fromLatin1(filtr.text), Qt::CaseInsensitive));
        QTest::keyClick(&picker, Qt::Key_F3);
    }
    ASSERT_EQ(picker.grPostrikovace->rowCount(), vsech);
    const int radek = 2;
    const QRect bunka = picker.grPostrikovace->visualItemRect(picker.grPostrikovace->item(radek, 2));
    QTest::mouseClick(picker.grPostrikovace->viewport(), Qt::LeftButton, {}, bunka.center());
    QTest::mouseDClick(picker.grPostrikovace->viewport(), Qt::LeftButton, {}, bunka.center());
    EXPECT_EQ(picker.result(), ModalniVysledek::mrOk);
    ASSERT_GE(picker.vyb_PostrikovacIndex, 0);
    EXPECT_EQ(ZavlahyDb()[picker.vyb_PostrikovacIndex]->fModel, picker.grPostrikovace->item(radek, 2)->text());
}

// The picker a new sprinkler opens: no model is chosen until the user picks one, though the grid
// makes its first row current when it takes the focus; Enter takes nothing, a click chooses.
TEST(SprinklerCatalogueBrowser, PickerOpensWithNoModelChosen) {
    tKatalogTestu k;
    k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Rotor"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Maxi"));
    bool zkontrolovano = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TDbfZavlahyForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(Cekani::Ukazano(d));
        // The tool buttons show their whole captions, a dialog following where they say "...".
        auto *lista = d->findChild<QToolBar *>(QStringLiteral("frPostrikovaceUpravy"));
        ASSERT_NE(lista, nullptr);
        for (QAction *a : {d->aPridat, d->aPridatKopii, d->aUpravit}) {
            auto *b = qobject_cast<QToolButton *>(lista->widgetForAction(a));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), QString(a->text()).remove(QLatin1Char('&')));
            EXPECT_TRUE(b->text().endsWith(QStringLiteral("...")));
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
        }
        // The user tabs to the grid.
        for (int i = 0; i < 12 && QApplication::focusWidget() != d->grPostrikovace; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d->grPostrikovace);
        EXPECT_FALSE(d->bOk->isEnabled());
        QTest::keyClick(d->grPostrikovace, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        const QRect r = d->grPostrikovace->visualItemRect(d->grPostrikovace->item(1, 1));
        QTest::mouseClick(d->grPostrikovace->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_TRUE(d->bOk->isEnabled());
        zkontrolovano = true;
        QTest::mouseClick(d->bOk, Qt::LeftButton);
    });
    const std::optional<tZavlahyDbPostrikovac> z = TDbfZavlahyForm::VyberPostrikovac(nullptr);
    EXPECT_TRUE(zkontrolovano);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->fModel, QStringLiteral("Maxi"));
}

// A row the user unmarked (Ctrl+click) stays unmarked when the focus comes back to the grid,
// from another window or by Tab: the grid's keys then act on no row unseen, so Enter picks
// nothing and OK waits.
TEST(SprinklerCatalogueBrowser, ARowTheUserUnmarkedStaysUnmarkedWhenTheFocusComesBack) {
    tKatalogTestu k;
    k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Rotor"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Matador 80"));
    for (const bool jinymOknem : {true, false}) {
        SCOPED_TRACE(jinymOknem ? "another window" : "Tab and back");
        bool zkontrolovano = false;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *d = qobject_cast<TDbfZavlahyForm *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            const std::unique_ptr<TDbfZavlahyForm, void (*)(TDbfZavlahyForm *)> zavrit(d, [](TDbfZavlahyForm *o) {
                if (o->isVisible()) o->reject();
            });
            ASSERT_TRUE(Cekani::Aktivni(d));
            QTableWidget *g = d->grPostrikovace;
            const QPoint bunka = g->visualItemRect(g->item(0, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_TRUE(g->selectionModel()->isRowSelected(0, QModelIndex()));
            ASSERT_TRUE(d->bOk->isEnabled());
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->currentRow(), 0);
            ASSERT_FALSE(d->bOk->isEnabled());
            ASSERT_TRUE(g->hasFocus());
            if (jinymOknem) {
                QDialog jine(d);
                jine.setWindowTitle(QStringLiteral("Jiné okno"));
                auto *pole = new QLineEdit(&jine);
                pole->setFocus();
                jine.show();
                jine.activateWindow();
                // (A dialog over the picker counts as active with it: the application's own
                // active window is waited for.)
                ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == &jine; }));
                ASSERT_FALSE(g->hasFocus());
                jine.hide();
                d->activateWindow();
                ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == d; }));
            } else {
                // Away to "Hledat" by the pointer, back through the window's controls by Tab.
                QTest::mouseClick(d->eHledat, Qt::LeftButton);
                ASSERT_FALSE(g->hasFocus());
                for (int i = 0; i < 30 && !g->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            ASSERT_TRUE(g->hasFocus());
            EXPECT_FALSE(g->selectionModel()->hasSelection()) << "the unmarked row was marked again";
            EXPECT_FALSE(d->bOk->isEnabled());
            QTest::keyClick(g, Qt::Key_Return);
            EXPECT_TRUE(d->isVisible()) << "Enter picked the row the user unmarked";
            zkontrolovano = true;
        });
        const std::optional<tZavlahyDbPostrikovac> z = TDbfZavlahyForm::VyberPostrikovac(nullptr);
        EXPECT_TRUE(zkontrolovano);
        EXPECT_FALSE(z.has_value());
    }
}

// The picker shows the row its keys act on: after Enter in "Hledat" the grid has the focus with
// no row current unseen (the buttons that act on a row wait), the first Down takes the first
// row, marked, and Enter picks it.
TEST(SprinklerCatalogueBrowser, PickerKeysActOnTheRowShown) {
    tKatalogTestu k;
    k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Rotor"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Matador 80"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Maxi 300"));
    bool zkontrolovano = false;
    QString prvni;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TDbfZavlahyForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // Whatever fails, the picker closes: the call below would wait for it for ever.
        const std::unique_ptr<TDbfZavlahyForm, void (*)(TDbfZavlahyForm *)> zavrit(d, [](TDbfZavlahyForm *o) {
            if (o->isVisible()) o->reject();
        });
        ASSERT_TRUE(Cekani::Ukazano(d));
        QTest::mouseClick(d->eHledat, Qt::LeftButton);
        QTest::keyClicks(d->eHledat, QStringLiteral("Ma"));
        QTest::keyClick(d->eHledat, Qt::Key_Return);
        ASSERT_TRUE(d->grPostrikovace->hasFocus());
        ASSERT_EQ(d->grPostrikovace->rowCount(), 2);
        EXPECT_EQ(d->grPostrikovace->currentRow(), -1);
        for (QAction *a : {d->aUpravit, d->aOdstranit, d->aPridatKopii}) EXPECT_FALSE(a->isEnabled()) << qPrintable(a->text());
        EXPECT_FALSE(d->bOk->isEnabled());
        QTest::keyClick(d->grPostrikovace, Qt::Key_Down);
        ASSERT_EQ(d->grPostrikovace->currentRow(), 0);
        EXPECT_TRUE(d->grPostrikovace->selectionModel()->isRowSelected(0, QModelIndex()));
        prvni = d->grPostrikovace->item(0, 2)->text();
        for (QAction *a : {d->aUpravit, d->aOdstranit, d->aPridatKopii}) EXPECT_TRUE(a->isEnabled()) << qPrintable(a->text());
        zkontrolovano = true;
        QTest::keyClick(d->grPostrikovace, Qt::Key_Return);
    });
    const std::optional<tZavlahyDbPostrikovac> z = TDbfZavlahyForm::VyberPostrikovac(nullptr);
    ASSERT_TRUE(zkontrolovano);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->fModel, prvni);
}

// A row the user unmarked (Ctrl+click, Ctrl+Space) leaves no model marked: the commands that act
// on a model are greyed in the toolbar and the grid's menu, and neither their keys, nor their
// buttons, nor their menu items ask anything, open the record dialog or change the catalogue.
TEST(SprinklerCatalogueBrowser, CommandsActOnNoModelWhenTheUserUnmarkedTheRow) {
    tKatalogTestu k;
    k.Pridej(QStringLiteral("Aquaflow"), QStringLiteral("Rotor"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Matador 80"));
    k.Pridej(QStringLiteral("Xrainy"), QStringLiteral("Maxi 300"));
    ZavlahyDb().Uloz(tZavlahyDbPostrikovace::NazevSouboru());
    const auto obsahSouboru = [&k] {
        QFile s(QDir(k.slozka.path()).filePath(tZavlahyDbPostrikovace::NazevSouboru()));
        return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
    };
    const QByteArray ulozeno = obsahSouboru();
    ASSERT_FALSE(ulozeno.isEmpty());

    TDbfZavlahyForm f;
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    QTableWidget *g = f.grPostrikovace;
    ASSERT_EQ(g->rowCount(), 3);
    auto *lista = f.findChild<QToolBar *>(QStringLiteral("frPostrikovaceUpravy"));
    ASSERT_NE(lista, nullptr);
    const auto tlacitko = [&](QAction *a) { return lista->widgetForAction(a); };
    // The item of the grid's menu, which the user opens by the right button below the rows.
    const auto polozkaNabidky = [&](QAction *a) {
        return [g, a] {
            bool nabidka = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                nabidka = true;
                EXPECT_FALSE(a->isEnabled()) << qPrintable(a->text()) << " is not greyed in the menu";
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                if (m->isVisible()) m->close();
            });
            const QRect posledni = g->visualItemRect(g->item(g->rowCount() - 1, 1));
            Uzivatel::PravyKlikPodRadky(g->viewport(), posledni);
            EXPECT_TRUE(nabidka) << "the grid's menu did not open";
        };
    };
    struct tPrikaz {
        const char *nazev;
        QAction *akce;
        std::function<void()> proved;
    };
    const tPrikaz prikazy[] = {
        {"Ctrl+Delete", f.aOdstranit, [g] { QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier); }},
        {"Ctrl+Enter", f.aUpravit, [g] { QTest::keyClick(g, Qt::Key_Return, Qt::ControlModifier); }},
        {"Odstranit button", f.aOdstranit, [&] { QTest::mouseClick(tlacitko(f.aOdstranit), Qt::LeftButton); }},
        {"Upravit button", f.aUpravit, [&] { QTest::mouseClick(tlacitko(f.aUpravit), Qt::LeftButton); }},
        {"Kopie button", f.aPridatKopii, [&] { QTest::mouseClick(tlacitko(f.aPridatKopii), Qt::LeftButton); }},
        {"Odstranit in the menu", f.aOdstranit, polozkaNabidky(f.aOdstranit)},
        {"Upravit in the menu", f.aUpravit, polozkaNabidky(f.aUpravit)},
        {"Kopie in the menu", f.aPridatKopii, polozkaNabidky(f.aPridatKopii)},
    };
    for (const bool mezernikem : {false, true}) {
        for (const tPrikaz &p : prikazy) {
            SCOPED_TRACE(std::string(p.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            // The user marks the second model, then unmarks it.
            const QPoint bunka = g->visualItemRect(g->item(1, 2)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_TRUE(g->selectionModel()->isRowSelected(1, QModelIndex()));
            ASSERT_TRUE(p.akce->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->currentRow(), 1);
            EXPECT_FALSE(p.akce->isEnabled());
            EXPECT_FALSE(tlacitko(p.akce)->isEnabled());

            // A record dialog that opens anyway is noted and closed.
            bool dialog = false;
            QTimer hlidka;
            QObject::connect(&hlidka, &QTimer::timeout, [&] {
                if (auto *d = qobject_cast<TDbfZavlahyPostrikovacForm *>(QApplication::activeModalWidget())) {
                    dialog = true;
                    d->reject();
                }
            });
            hlidka.start(0);
            tZaznamDialogu dialogy;
            dialogy.odpovedi = {1, 1};
            g->setFocus();
            p.proved();
            Cekani::Obehni();
            hlidka.stop();
            EXPECT_FALSE(dialog) << "the record dialog opened for the model the user unmarked";
            EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join(u'\n'));
            EXPECT_EQ(g->rowCount(), 3);
            EXPECT_EQ(ZavlahyDb().Count(), 3);
            EXPECT_EQ(obsahSouboru(), ulozeno) << "the saved catalogue changed";
            EXPECT_FALSE(g->selectionModel()->hasSelection());
        }
    }
}
