// The sprinkler catalogue browser and its record dialog: grid texts, the record dialog's
// checks, the delete question, the picker's OK, and a new model outside the filters.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/ZaznamDialogu.h"
#include "survey/ZavlahyDb.h"
#include "survey/ui/DbfZavlahy.h"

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
