// The row planting and group planting dialogs: their own fields merged and written, the
// spacing and plants-per-unit conversions, the refused spacing, the kind of a new row taken
// from its taxon, and their registration with the tree dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"

namespace {

// A databank of a shrub (growth form 1), a climber (2) and a tree (0).
struct tDatabankaVysadeb {
    // Declared before db, so it is destroyed after it: the databank is gone before the folder
    // holding its files.
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    // The databank that was the default before this one; not owned here, only put back by the
    // destructor.
    const tDreviny *predchozi;
    tDatabankaVysadeb() {
        // The empty file has to exist before the databank is constructed over the same folder; the
        // three records are written into it afterwards.
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        // The position in this array is the record index, and the tests name taxa by that index: 0
        // is the shrub, 1 the climber, 2 the tree.
        const uint8_t vzrust[] = {1, 2, 0};
        for (uint16_t i = 0; i < 3; ++i) {
            tDrevina d = Drevina(uint16_t(i + 1), 0, QStringLiteral("Planta %1").arg(i));
            d.Cha.Vzrust = vzrust[i];
            d.Cha.Vyska = 300;
            d.Cha.Sirka = 200;
            DrevinyDat::VychoziRust(d.Cha.Rust);
            DrevinyDat::VychoziTvarKoruny(d.Cha.Koruna);
            db->WStrom(i, d);
        }
        // The default databank is a global setting that outlives the test, so the old pointer is
        // saved before it is replaced. The new pointer is borrowed from db. The destructor's body
        // runs before the members are destroyed, so the global stops pointing at db while db still
        // exists.
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    ~tDatabankaVysadeb() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

// Three plantings of the tree (record 2) with a spacing of 50 cm, of which only the first few are
// selected. The array is declared before the selection, so the selection is destroyed first, while
// the plantings it refers to still exist.
template <typename T> struct Sestava {
    std::unique_ptr<T> p[3];
    tVyber v;
    // Creates all three plantings whatever the count; pocet says only how many go into the
    // selection and must not exceed 3.
    explicit Sestava(int pocet) {
        for (int i = 0; i < 3; ++i) {
            p[i] = std::make_unique<T>(nullptr);
            p[i]->r.Rost = 2;
            p[i]->Spon = 50;
        }
        for (int i = 0; i < pocet; ++i) v.Add(p[i].get(), false);
    }
};

// Replaces the field's text through key events, as a user would, so the field handles the change
// as typing; setText would bypass that. Selecting all and pressing Delete first removes the old
// value, which the new one would otherwise be mixed with.
void Napis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// Lets the tests write numbers with a dot and still match the dialog under the current locale:
// "0.25" becomes "0,25" where the decimal point is a comma.
QString Desetinne(const char *text) {
    QString s = QString::fromLatin1(text);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

// The two fields of a row drive each other as reciprocals: plants per metre = 1 / spacing in
// metres. The steps build on one another, since each check of an unchanged value relies on what
// the step before it left in the field.
TEST(RadovaVysadbaForm, SponAKusyNaMetr) {
    tDatabankaVysadeb db;
    Sestava<tRadovaVysadba> r(1);
    TRadovaVysadbaForm f;
    f.Nastav(&r.v, nullptr, false);
    // The planting stores 50 centimetres and the dialog shows metres, hence 0.5 and 1 / 0.5 = 2
    // plants per metre.
    EXPECT_EQ(f.eSpon->text(), UNI::KratkyTvarCisla(0.5));
    EXPECT_EQ(f.eSpon2->currentText(), QStringLiteral("2"));
    // 1 / 0.25 = 4 and 1 / 2 = 0.5. The order matters: the second case leaves the 0.5 that the
    // refused spacing below must not change.
    struct Pripad {
        const char *spon, *kusy;
    } spony[] = {{"0.25", "4"}, {"2", "0.5"}};
    for (const auto &c : spony) {
        f.eSpon->setText(Desetinne(c.spon));
        EXPECT_EQ(f.eSpon2->currentText(), Desetinne(c.kusy)) << c.spon;
    }
    // Below 0.05 m the count is left as it was.
    f.eSpon->setText(Desetinne("0.03"));
    EXPECT_EQ(f.eSpon2->currentText(), UNI::KratkyTvarCisla(0.5));
    // Picks an entry from the list instead of typing. The entry is looked up with a comma; 1 / 1.5
    // = 0.6667 is then shown to three decimals as 0.667.
    f.eSpon2->setCurrentIndex(f.eSpon2->findText(QStringLiteral("1,5")));
    EXPECT_EQ(f.eSpon->text(), Desetinne("0.667"));
    // Text that is not a number leaves the last computed spacing in place.
    f.eSpon2->setEditText(QStringLiteral("x"));
    EXPECT_EQ(f.eSpon->text(), Desetinne("0.667"));
}

// Three rows that differ in some fields and agree in others. A differing field is shown empty,
// unselected or grey, and if the user leaves it so, OK keeps each row's own value. Only the two
// fields changed here, the kind and the spacing, reach all three rows.
TEST(RadovaVysadbaForm, SlouceniAZapis) {
    tDatabankaVysadeb db;
    tZaznamDialogu zaznam;
    Sestava<tRadovaVysadba> r(3);
    // The kinds are 3, 3 and 2, so two equal values out of three are not enough for the list to
    // show one.
    r.p[0]->Typ = 3;
    r.p[1]->Typ = 3;
    r.p[2]->Typ = 2;
    r.p[0]->JednoduchyObrys = 1;
    r.p[1]->OmezSirka = 80;
    r.p[2]->r.Vek = 7;
    TRadovaVysadbaForm f;
    f.Nastav(&r.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Řadová výsadba [3]"));
    EXPECT_EQ(f.eTypVysadby->currentIndex(), -1);
    EXPECT_EQ(f.eJednoduchyObrys->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.eOmezSirka->text().isEmpty());
    EXPECT_TRUE(f.eVek->text().isEmpty());
    EXPECT_EQ(f.eSpon->text(), UNI::KratkyTvarCisla(0.5));
    // The dialog has not been shown yet, so isVisible would be false for every widget; isHidden
    // tells that this one was hidden on purpose.
    EXPECT_TRUE(f.eKotaPresKmen->isHidden());
    f.show();
    f.eTypVysadby->setCurrentIndex(0);
    Napis(f.eSpon, Desetinne("0.4"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The stored kind is the list index plus one: index 0 chosen above is written as 1.
        EXPECT_EQ(r.p[i]->Typ, 1);
        // 0.4 m typed in the dialog is stored as 40 cm.
        EXPECT_EQ(r.p[i]->Spon, 40);
        EXPECT_EQ(r.p[i]->JednoduchyObrys, i == 0 ? 1 : 0);
        EXPECT_EQ(r.p[i]->OmezSirka, i == 1 ? 80 : 0);
        // Only the third row was given an age of 7; the other two keep the 2 they were created
        // with.
        EXPECT_EQ(r.p[i]->r.Vek, i == 2 ? 7 : 2);
    }
}

// Each refused spacing is tried in a row dialog and a group dialog. A refusal means one message, a
// dialog that stays open and a planting that still has its 50 cm.
TEST(Vysadby, SpatnySponNechaDialogOtevreny) {
    tDatabankaVysadeb db;
    // 0.004 is greater than zero but refused too: it is 0.4 of a centimetre, the unit the spacing
    // is stored in.
    for (const char *text : {"0.004", "0", "-1"}) {
        SCOPED_TRACE(text);
        tZaznamDialogu zaznam;
        Sestava<tRadovaVysadba> r(1);
        Sestava<tSkupina> s(1);
        TRadovaVysadbaForm fr;
        TSkupinaForm fs;
        fr.Nastav(&r.v, nullptr, false);
        fs.Nastav(&s.v, nullptr, false);
        for (TRostlinaForm *f : {static_cast<TRostlinaForm *>(&fr), static_cast<TRostlinaForm *>(&fs)}) {
            f->show();
            // The loop holds the dialogs by their common base, so the field is found by its object
            // name. findChild returns null when no child has that name, so both dialogs must keep
            // calling it eSpon.
            f->findChild<QLineEdit *>(QStringLiteral("eSpon"))->setText(Desetinne(text));
            QTest::mouseClick(f->OK, Qt::LeftButton);
            EXPECT_TRUE(f->isVisible());
        }
        // The record is created anew for each text, so two messages mean exactly one from each
        // dialog.
        ASSERT_EQ(zaznam.zaznamy.size(), 2u);
        for (const auto &z : zaznam.zaznamy) {
            // Only the start and the end of the message are compared; the value quoted between
            // them is left out of the check.
            EXPECT_TRUE(z.text.startsWith(QStringLiteral("Spon je špatně zadaný ("))) << z.text.toStdString();
            EXPECT_TRUE(z.text.endsWith(QStringLiteral(" m). Zadejte spon větší než 0.")));
        }
        EXPECT_EQ(r.p[0]->Spon, 50);
        EXPECT_EQ(s.p[0]->Spon, 50);
    }
}

// The growth form of the taxon picked for a new row decides which kind is preselected: the shrub
// (record 0) gives list index 1, the climber (1) index 3 and the tree (2) index 0.
TEST(RadovaVysadbaForm, NovaVysadbaPodleVzrustu) {
    tDatabankaVysadeb db;
    struct Pripad {
        int taxon, typ;
    } pripady[] = {{0, 1}, {1, 3}, {2, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.taxon);
        // Stands in for the taxon selection and returns the case's record at once. The function
        // refers to the loop variable c, so it must be replaced again before this iteration ends.
        auto predchozi = TRostlinaForm::NastavVyberTaxonu([&](QWidget *, const tDreviny *, int) { return c.taxon; });
        tProjekt projekt;
        tOkno okno;
        okno.Projekt = &projekt;
        tRadovaVysadba rada(nullptr);
        // A row with no taxon yet, unlike the rows of Sestava, which already have the tree.
        rada.r.Rost = -1;
        tVyber v;
        v.Add(&rada, false);
        TRadovaVysadbaForm f;
        f.Nastav(&v, &okno, true);
        f.show();
        // Lets whatever showing the dialog has queued run before the preselected kind is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.eTypVysadby->currentIndex(), c.typ);
        TRostlinaForm::NastavVyberTaxonu(predchozi);
    }
}

// A new row of a tree is an avenue: the clipped hedge's width is off with the reason beside
// it; choosing "stříhaný živý plot" with the keyboard opens it, another kind closes it again.
TEST(RadovaVysadbaForm, SirkaJenUStrihanehoPlotu) {
    tDatabankaVysadeb db;
    // Record 2 is the tree, which makes the row start at list index 0, the state the key presses
    // below count from.
    auto predchozi = TRostlinaForm::NastavVyberTaxonu([](QWidget *, const tDreviny *, int) { return 2; });
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    tRadovaVysadba rada(nullptr);
    rada.r.Rost = -1;
    tVyber v;
    v.Add(&rada, false);
    TRadovaVysadbaForm f;
    f.Nastav(&v, &okno, true);
    f.show();
    QCoreApplication::processEvents();
    // Put back before the first ASSERT, because a failed ASSERT leaves the test at once and would
    // leave the replacement in force for later tests.
    TRostlinaForm::NastavVyberTaxonu(predchozi);
    ASSERT_EQ(f.eTypVysadby->currentIndex(), 0);
    EXPECT_FALSE(f.eOmezSirka->isEnabled());
    ASSERT_TRUE(f.lOmezSirka->isVisible());
    EXPECT_EQ(f.lOmezSirka->text(), QStringLiteral("(uplatní se jen u stříhaného živého plotu)"));
    EXPECT_GE(f.lOmezSirka->width(), f.lOmezSirka->sizeHint().width());  // shown whole
    // One Down key moves the list by one entry, so the indexes have to follow each other from the
    // starting 0. Only index 2, the clipped hedge, enables the width; index 3 shows that it is
    // disabled again and the explanation returns.
    const struct {
        int index;
        bool povoleno;
    } kroky[] = {{1, false}, {2, true}, {3, false}};
    f.eTypVysadby->setFocus();
    for (const auto &k : kroky) {
        QTest::keyClick(f.eTypVysadby, Qt::Key_Down);
        ASSERT_EQ(f.eTypVysadby->currentIndex(), k.index);
        EXPECT_EQ(f.eOmezSirka->isEnabled(), k.povoleno) << k.index;
        EXPECT_EQ(f.lOmezSirka->isVisible(), !k.povoleno) << k.index;
    }
}

// In a group the count is per square metre and depends on the pattern. With spacing s in metres, a
// square pattern gives 1 / s² plants and a triangular one 1 / (s² × 0.866), as its rows lie closer
// together.
TEST(SkupinaForm, SponCtvercovyATrojuhelnikovy) {
    tDatabankaVysadeb db;
    Sestava<tSkupina> s(1);
    s.p[0]->TrojSpon = 0;
    TSkupinaForm f;
    f.Nastav(&s.v, nullptr, false);
    EXPECT_TRUE(f.eTroj0->isChecked());
    f.eSpon->setText(Desetinne("0.5"));
    // 1 / 0.5² = 4; after the switch to the triangular pattern the same spacing gives 4 / 0.866 =
    // 4.62.
    EXPECT_EQ(f.eSpon2->currentText(), QStringLiteral("4"));
    f.eTroj1->click();
    EXPECT_EQ(f.eSpon2->currentText(), Desetinne("4.62"));
    // The reverse way in the triangular pattern: the square root of 1 / (100 × 0.866) is 0.107 m.
    f.eSpon2->setEditText(QStringLiteral("100"));
    EXPECT_EQ(f.eSpon->text(), Desetinne("0.107"));
    f.eTroj0->click();
    // Back in the square pattern, the square root of 1 / 25 is 0.2 m.
    f.eSpon2->setEditText(QStringLiteral("25"));
    EXPECT_EQ(f.eSpon->text(), Desetinne("0.2"));
}

// Groups with different patterns leave both radio buttons off. The spacing can still be edited and
// written to all, while each group keeps its own pattern and cover setting.
TEST(SkupinaForm, SmiseneSponyNechajiKazdemuSvuj) {
    tDatabankaVysadeb db;
    tZaznamDialogu zaznam;
    Sestava<tSkupina> s(3);
    s.p[0]->TrojSpon = 1;
    s.p[1]->TrojSpon = 0;
    s.p[2]->TrojSpon = 1;
    s.p[1]->Pokryv = 1;
    TSkupinaForm f;
    f.Nastav(&s.v, nullptr, false);
    EXPECT_FALSE(f.eTroj0->isChecked());
    EXPECT_FALSE(f.eTroj1->isChecked());
    EXPECT_EQ(f.ePokryv->checkState(), Qt::PartiallyChecked);
    // With no pattern chosen there is no single conversion, so a new spacing must leave the count
    // as it was. The text is remembered here because only its staying the same matters.
    const QString kusy = f.eSpon2->currentText();
    f.eSpon->setText(Desetinne("0.25"));
    EXPECT_EQ(f.eSpon2->currentText(), kusy);
    f.show();
    f.frJednotliveRostliny->SetHodnota(5);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.p[i]->TrojSpon, i == 1 ? 0 : 1);
        EXPECT_EQ(s.p[i]->Pokryv, i == 1 ? 1 : 0);
        EXPECT_EQ(s.p[i]->Spon, 25);
        EXPECT_EQ(s.p[i]->JednotliveRostliny, 5);
    }
}

// Both a typed and a clicked change are made before Cancel, and neither may reach the plantings:
// the dialog writes to them on OK, not while it is being edited.
TEST(Vysadby, StornoNicNezmeni) {
    tDatabankaVysadeb db;
    Sestava<tSkupina> s(2);
    TSkupinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    Napis(f.eSpon, QStringLiteral("2"));
    f.ePokryv->setChecked(true);
    QTest::mouseClick(f.Storno, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.p[i]->Spon, 50);
        EXPECT_EQ(s.p[i]->Pokryv, 0);
    }
}

TEST(Vysadby, RegistraceFormularu) {
    // Each element code is paired with a test of the dialog type it must create. Both planting
    // dialogs derive from the plant dialog, so a cast to the base alone would accept them as well;
    // the plant's own entry therefore rules them out explicitly.
    struct Pripad {
        int16_t kod;
        std::function<bool(QDialog *)> je;
    } pripady[] = {
        {kpRostlina, [](QDialog *d) { return dynamic_cast<TRostlinaForm *>(d) && !dynamic_cast<TSkupinaForm *>(d) &&
                                             !dynamic_cast<TRadovaVysadbaForm *>(d); }},
        {kpRadovaVysadba, [](QDialog *d) { return dynamic_cast<TRadovaVysadbaForm *>(d) != nullptr; }},
        {kpSkupina, [](QDialog *d) { return dynamic_cast<TSkupinaForm *>(d) != nullptr; }},
    };
    KodyPrvku::tTvorbaFormulare predchozi[3];
    // Registering an empty factory returns the former one, which is kept for later. With the codes
    // emptied first, a dialog created below can only come from the registration step under test.
    for (int i = 0; i < 3; ++i) predchozi[i] = KodyPrvku::RegistrujFormular(pripady[i].kod, {});
    std::optional<tRegistrovano<tKrokRegistrace::FormularePrvku>> registrace(std::in_place);
    for (const auto &c : pripady) {
        // The created dialog is owned here and deleted after each check. If none were created, the
        // casts of a null pointer would give null and the check would fail.
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(c.kod));
        EXPECT_TRUE(c.je(d.get())) << c.kod;
    }
    // The registration object is ended before the former factories are put back, so that nothing
    // done at its end can override them.
    registrace.reset();
    for (int i = 0; i < 3; ++i) KodyPrvku::RegistrujFormular(pripady[i].kod, predchozi[i]);
}

// Both dialogs get the same mulch, 0.07 m thick with a radius of 0, but only the row asks about
// it. Its dialog then stays open with nothing written, while the group accepts the values without
// a question.
TEST(Vysadby, OtazkaNaMulcJenURady) {
    tDatabankaVysadeb db;
    tZaznamDialogu zaznam;
    // A single answer is prepared because a single question is expected.
    zaznam.odpovedi = {1};
    Sestava<tRadovaVysadba> r(1);
    Sestava<tSkupina> s(1);
    TRadovaVysadbaForm fr;
    TSkupinaForm fs;
    fr.Nastav(&r.v, nullptr, false);
    fs.Nastav(&s.v, nullptr, false);
    for (TRostlinaForm *f : {static_cast<TRostlinaForm *>(&fr), static_cast<TRostlinaForm *>(&fs)}) {
        f->show();
        f->frMulc->eMulcovaniTloustka->setText(Desetinne("0.07"));
        f->frMulc->eMulcovaniPolomer->setText(QStringLiteral("0"));
        QTest::mouseClick(f->OK, Qt::LeftButton);
    }
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("od středu výsadby")));
    EXPECT_TRUE(fr.isVisible());
    EXPECT_EQ(r.p[0]->r.MulcovaniTloustka, 0);
    EXPECT_EQ(fs.result(), ModalniVysledek::mrOk);
    // The thickness is entered in metres and stored in millimetres: 0.07 m becomes 70.
    EXPECT_EQ(s.p[0]->r.MulcovaniTloustka, 70);
}

// Both plantings offer the mulch material last used in the project: the button beside the
// name takes it, and OK writes it.
TEST(Vysadby, MinulyMulcovaciMaterialProjektu) {
    tDatabankaVysadeb db;
    tZaznamDialogu zaznam;
    tProjekt projekt;
    projekt.MinulyMulcovaciMaterial = QStringLiteral("kůra modřínová");
    tOkno okno;
    okno.Projekt = &projekt;
    Sestava<tRadovaVysadba> r(1);
    Sestava<tSkupina> s(1);
    TRadovaVysadbaForm fr;
    TSkupinaForm fs;
    // The dialogs are given the window here because the last used material belongs to the project,
    // which they reach through it.
    fr.Nastav(&r.v, &okno, false);
    fs.Nastav(&s.v, &okno, false);
    for (TRostlinaForm *f : {static_cast<TRostlinaForm *>(&fr), static_cast<TRostlinaForm *>(&fs)}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        f->show();
        ASSERT_TRUE(Cekani::Ukazano(f));
        QTabBar *listy = f->Pages->tabBar();
        // The button can be visible only while its page is the current one, so the mulch tab is
        // clicked first. The tab's rectangle is in the tab bar's own coordinates, which is why the
        // click is sent to the bar.
        QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(f->Pages->indexOf(f->pMulcovani)).center());
        ASSERT_TRUE(f->frMulc->bPouzitMinulyMaterial->isVisible());
        ASSERT_TRUE(f->frMulc->bPouzitMinulyMaterial->isEnabled());
        QTest::mouseClick(f->frMulc->bPouzitMinulyMaterial, Qt::LeftButton);
        EXPECT_EQ(f->frMulc->eMulcovaniNazevMaterialu->currentText(), QStringLiteral("kůra modřínová"));
        QTest::mouseClick(f->OK, Qt::LeftButton);
        EXPECT_EQ(f->result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(r.p[0]->r.MulcovaniNazevMaterialu, QStringLiteral("kůra modřínová"));
    EXPECT_EQ(s.p[0]->r.MulcovaniNazevMaterialu, QStringLiteral("kůra modřínová"));
}

// The row's kind stands below the plant's two names, which stay together as in every plant
// dialog.
TEST(RadovaVysadbaForm, TypVysadbyPodNazvy) {
    tDatabankaVysadeb db;
    Sestava<tRadovaVysadba> r(1);
    TRadovaVysadbaForm f;
    f.Nastav(&r.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Converts each field's top edge to the dialog's coordinates; a widget's own y is relative to
    // its parent and could not be compared across different parents. The positions count only once
    // the dialog is shown and laid out.
    const auto y = [&](QWidget *w) { return w->mapTo(&f, QPoint(0, 0)).y(); };
    EXPECT_LT(y(f.eLat), y(f.eCes));
    EXPECT_LT(y(f.eCes), y(f.eTypVysadby));
}

// "Vlastní tvar" over several plantings of one taxon whose outlines or boxes differ: the
// "Upravit tvar" button follows the box the same way after the fill and after the user clicked
// the box round to the same state, and OK left alone keeps every planting's own outline.
template <typename T, typename F> void TvarVysadeb(const char *druh) {
    SCOPED_TRACE(druh);
    tDatabankaVysadeb db;
    tZaznamDialogu zaznam;
    // Counts how often the outline editor is opened. The replacement changes nothing and returns
    // false; the count must still be 0 at the end, as neither ticking the box nor confirming may
    // open it.
    int volani = 0;
    const auto predchozi = TRostlinaForm::NastavEditorTvaru([&](QWidget *, tTvar &, const tTvar &, int, int) {
        ++volani;
        return false;
    });
    // The outlines differ in the number of points (3 and 4) and in the second x (50 and 30), the
    // two values compared after OK, so one planting's outline written over the other's would be
    // noticed.
    const tTvar vlastni[2] = {{3, {10, 50, 90, 0, 0}, {0, 100, 0, 0, 0}}, {4, {0, 30, 60, 90, 0}, {10, 90, 90, 10, 0}}};
    struct tPripad {
        const char *nazev;
        bool zaskrtnuto[2];
        Qt::CheckState stav;  // what the fill shows
    };
    const tPripad pripady[] = {
        {"both ticked, differing outlines", {true, true}, Qt::Checked},
        {"one ticked", {true, false}, Qt::PartiallyChecked},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Sestava<T> s(2);
        for (int i = 0; i < 2; ++i) {
            s.p[i]->r.Tvar = vlastni[i];
            // The tick is a single bit in Par; the outline itself is stored either way, so an
            // unticked planting also has one to lose.
            if (c.zaskrtnuto[i]) s.p[i]->r.Par |= rpVlastniTvar;
        }
        {
            F f;
            f.Nastav(&s.v, nullptr, false);
            f.show();
            ASSERT_EQ(f.eVlastniTvar->checkState(), c.stav);
            const bool poVyplneni = f.bUpravitTvar->isEnabled();
            // Ticked, the outline can be edited (from the taxon's crown where they differ).
            EXPECT_EQ(poVyplneni, c.stav == Qt::Checked);
            // The box has three states, so three clicks go once round and end where they began:
            // ticked, unticked, grey, ticked. The click lands 8 pixels from the left edge, on the
            // box itself, not on the empty space that may follow its label.
            for (int k = 0; k < 3; ++k)
                QTest::mouseClick(f.eVlastniTvar, Qt::LeftButton, Qt::NoModifier, QPoint(8, f.eVlastniTvar->height() / 2));
            ASSERT_EQ(f.eVlastniTvar->checkState(), c.stav);
            EXPECT_EQ(f.bUpravitTvar->isEnabled(), poVyplneni);
            QTest::mouseClick(f.Storno, Qt::LeftButton);
        }
        // A second, untouched dialog is used for OK, so the clicks made in the first one cannot
        // influence what is written.
        F f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s.p[i]->r.Tvar.Pocet, vlastni[i].Pocet);
            EXPECT_EQ(s.p[i]->r.Tvar.x[1], vlastni[i].x[1]);
            // The bit is compared for each planting separately: in the mixed case the grey box
            // must neither tick the second nor untick the first.
            EXPECT_EQ((s.p[i]->r.Par & rpVlastniTvar) != 0, c.zaskrtnuto[i]);
        }
    }
    EXPECT_EQ(volani, 0);
    TRostlinaForm::NastavEditorTvaru(predchozi);
}

TEST(Vysadby, UpravitTvarFollowsTheBoxAfterFillAndClicks) {
    TvarVysadeb<tSkupina, TSkupinaForm>("Skupinová výsadba");
    TvarVysadeb<tRadovaVysadba, TRadovaVysadbaForm>("Řadová výsadba");
}
