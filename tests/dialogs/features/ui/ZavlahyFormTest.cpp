// The irrigation part dialogs: merged values, unknown numbers, taking a catalogue model, the
// picker opened by itself for a new sprinkler, a wrong number leaving every element as it
// was, and the label frame's wording.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "dialogs/features/ui/ZavlahyForm.h"
#include "dialogs/features/ui/frKoty.h"
#include "elements/landscape/Zavlahy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "survey/ZavlahyDb.h"
#include "common/Cekani.h"

namespace {

// Drives the irrigation dialogs against real elements held in memory. A case builds a selection of
// fresh elements, gives them equal or differing values, hands the selection to a form through
// Nastav, edits the controls and clicks OK, then reads the elements back. The selection gets raw
// pointers while the vector owns the elements, so the holder has to outlive the form. Its member
// order matters too: the project is built before the elements and the selection that point to it,
// and is destroyed after them.
template <class T> struct tVybraneZavlahy {
    tProjekt projekt;
    std::vector<std::unique_ptr<T>> prvky;
    tVyber v;
    explicit tVybraneZavlahy(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            prvky.push_back(std::make_unique<T>(&projekt));
            v.Add(prvky.back().get(), false);
        }
    }
};

// Replaces the catalogue picker for a scope.
struct tPodstrcenyKatalog {
    // Initialised before the constructor body runs, so it holds the picker that was in place
    // before the replacement.
    TZavlahaPostrikovacForm::tVyberZKatalogu puvodni = TZavlahaPostrikovacForm::VyberZKatalogu();
    int otevreno = 0;
    // Left empty, it stands for a picker closed without a choice.
    std::optional<tZavlahyDbPostrikovac> volba;
    tPodstrcenyKatalog() {
        // The lambda captures this and reads volba at the moment of the call, so a test may change
        // the answer between two openings. The object must stay where it was built while the hook
        // is set.
        TZavlahaPostrikovacForm::VyberZKatalogu() = [this](QWidget *) {
            ++otevreno;
            return volba;
        };
    }
    // The hook is shared by all sprinkler forms, so leaving it set would let later tests call into
    // a destroyed object.
    ~tPodstrcenyKatalog() { TZavlahaPostrikovacForm::VyberZKatalogu() = puvodni; }
};

} // namespace

// Covers what an emptied field means. With one sprinkler an empty pressure is written as -1, the
// unknown value, while an empty manufacturer leaves the old text. With two, empty stands for
// differing values and writes nothing.
TEST(ZavlahaPostrikovacForm, UnknownNumbersMixedTypesAndKeptTexts) {
    tVybraneZavlahy<tZavlahaPostrikovac> jeden(1);
    jeden.prvky[0]->Tlak = 2.5;
    jeden.prvky[0]->Vyrobce = QStringLiteral("Vodník");
    {
        TZavlahaPostrikovacForm f;
        f.Nastav(&jeden.v, nullptr, false);
        EXPECT_TRUE(f.ePrutok->text().isEmpty());  // -1 shows empty
        EXPECT_TRUE(f.eTyp->isEnabled());
        f.eTlak->clear();
        f.eVyrobce->setEditText(QString());
        f.ePolomer->setText(QStringLiteral("80"));  // beyond the model's 50
        f.OK->click();
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(jeden.prvky[0]->Tlak, -1);
    EXPECT_EQ(jeden.prvky[0]->Vyrobce, QStringLiteral("Vodník"));
    // The typed 80 is stored as the limit of 50 and OK still closes the dialog, unlike text that
    // is not a number.
    EXPECT_EQ(jeden.prvky[0]->Polomer, 50);

    tVybraneZavlahy<tZavlahaPostrikovac> dva(2);
    dva.prvky[0]->Tlak = 2;
    dva.prvky[1]->Tlak = 3;
    dva.prvky[1]->Typ = tpPostrikovacObdelnik;
    dva.prvky[0]->Kota.Zarovnani = 1;
    dva.prvky[1]->Kota.Zarovnani = 3;
    TZavlahaPostrikovacForm f;
    f.Nastav(&dva.v, nullptr, false);
    EXPECT_FALSE(f.eTyp->isEnabled());
    EXPECT_TRUE(f.eTlak->text().isEmpty());
    // Alignments 1 and 3 have no common item, so none is selected, and OK must not write that -1
    // into the labels.
    EXPECT_EQ(f.frKoty->eKotaZarovnani->currentIndex(), -1);
    f.OK->click();
    EXPECT_EQ(dva.prvky[0]->Tlak, 2);  // empty with several: each keeps its own
    EXPECT_EQ(dva.prvky[1]->Tlak, 3);
    EXPECT_EQ(dva.prvky[0]->Typ, tpPostrikovacKruh);
    EXPECT_EQ(dva.prvky[1]->Typ, tpPostrikovacObdelnik);
    EXPECT_EQ(dva.prvky[0]->Kota.Zarovnani, 1);
    EXPECT_EQ(dva.prvky[1]->Kota.Zarovnani, 3);
}

// One good and one bad field are entered together. The good diameter must not reach the elements
// either, which holds only if the fields are checked before the first write.
TEST(ZavlahaPostrikovacForm, WrongNumberLeavesEverySprinklerAsItWas) {
    tVybraneZavlahy<tZavlahaPostrikovac> dva(2);
    tZaznamDialogu dialogy;
    TZavlahaPostrikovacForm f;
    f.Nastav(&dva.v, nullptr, false);
    f.ePrumerPotrubi->setText(QStringLiteral("1"));
    f.eCena->setText(QStringLiteral("deset"));
    f.OK->click();
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    for (const auto &p : dva.prvky) {
        // 0.75 is the diameter a new sprinkler starts with; the valid 1 typed above was not
        // stored.
        EXPECT_EQ(p->PrumerPotrubi, 0.75);
        EXPECT_EQ(p->Cena, -1);
    }
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Cena: hodnota „deset“ (desetinné číslo) je chybně zadána."));
}

TEST(ZavlahaPostrikovacForm, NewSprinklerOpensTheCatalogueAndTakesAModel) {
    // Declared before the form, so it is destroyed after it and the replacement stays in force for
    // the form's whole life.
    tPodstrcenyKatalog katalog;
    tZavlahyDbPostrikovac z;
    z.fVyrobce = QStringLiteral("Xrainy");
    z.fModel = QStringLiteral("Maxi");
    z.fTlakOd = 2;
    z.fTlakDo = 3.5;
    z.fPolomerOd = 2;
    z.fPolomerDo = 6;
    z.SetUhelOd(40);
    z.SetUhelDo(400);
    z.fCena = -1;
    // Has to be set before the form is shown, because the picker then opens without a click.
    katalog.volba = z;
    tVybraneZavlahy<tZavlahaPostrikovac> jeden(1);
    TZavlahaPostrikovacForm f;
    f.Nastav(&jeden.v, nullptr, true);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Offered once, after the dialog stands on the screen.
    EXPECT_EQ_EVENTUALLY(katalog.otevreno, 1);
    EXPECT_EQ(f.eVyrobce->currentText(), QStringLiteral("Xrainy"));
    // The ranges become single values in different ways: pressure 2 to 3.5 gives its upper end,
    // radius 2 to 6 gives the middle, 4, and the angle's upper limit of 400 ends as 360. The price
    // of -1 is unknown and shows empty.
    EXPECT_EQ(f.eTlak->text(), QLocale().toString(3.5));
    EXPECT_EQ(f.ePolomer->text(), QLocale().toString(4));
    EXPECT_EQ(f.eUhelPostrikovace->text(), QLocale().toString(360));
    EXPECT_TRUE(f.eCena->text().isEmpty());
    // Lets pending events run, so that a second, unwanted opening would show up in the count.
    Cekani::Obehni();
    EXPECT_EQ(katalog.otevreno, 1);
    // Cancelled: the controls stay.
    katalog.volba.reset();
    f.Prevzit();
    EXPECT_EQ(f.eModel->text(), QStringLiteral("Maxi"));
    f.OK->click();
    EXPECT_EQ(jeden.prvky[0]->Model, QStringLiteral("Maxi"));
    EXPECT_EQ(jeden.prvky[0]->UhelOd, 40);
    EXPECT_EQ(jeden.prvky[0]->UhelDo, 360);
}

TEST(ZavlahaPotrubiForm, LabelWordingPinsAndWrongDiameter) {
    tVybraneZavlahy<tZavlahaPotrubi> dva(2);
    // Only the second pipe has this pin set, so the box starts partially checked; left that way,
    // OK keeps false on the first and true on the second.
    dva.prvky[1]->Neprichytavat[0] = true;
    dva.prvky[0]->Sekce = QStringLiteral("Sever");
    TZavlahaPotrubiForm f;
    f.Nastav(&dva.v, nullptr, false);
    EXPECT_EQ(f.frKoty->eKotaBezPodtrzeni->toolTip(), QStringLiteral("Nepodtrhávat popisek"));
    for (QAction *a : {f.frKoty->aSpendlikKotaVynesena, f.frKoty->aSpendlikKotaBezVynaseci,
                       f.frKoty->aSpendlikKotaBezPodtrzeni, f.frKoty->aSpendlikKotaZarovnani})
        EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(f.eNeprichytavat0->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eSekce->findText(QStringLiteral("Sever")) >= 0, false);  // not in the project's list yet
    {
        tZaznamDialogu dialogy;
        // A malformed fraction is refused and the form stays usable: the same form is corrected
        // below and confirmed.
        f.ePrumerPotrubi->setText(QStringLiteral("1//2"));
        f.OK->click();
        EXPECT_NE(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(dva.prvky[0]->PrumerPotrubi, 0.75);
    }
    f.ePrumerPotrubi->setText(QStringLiteral("1.5"));
    // The surrounding spaces are dropped, so both pipes store "Jih".
    f.eSekce->setEditText(QStringLiteral("  Jih "));
    f.OK->click();
    for (const auto &p : dva.prvky) {
        EXPECT_EQ(p->PrumerPotrubi, 1.5);
        EXPECT_EQ(p->Sekce, QStringLiteral("Jih"));
    }
    EXPECT_FALSE(dva.prvky[0]->Neprichytavat[0]);
    EXPECT_TRUE(dva.prvky[1]->Neprichytavat[0]);
}

TEST(ZavlahaSpojkaForm, DifferentReachesKeptAndWrongReachRefused) {
    tVybraneZavlahy<tZavlahaSpojka> dva(2);
    dva.prvky[0]->Dosah = 1;
    dva.prvky[1]->Dosah = 2;
    TZavlahaSpojkaForm f;
    f.Nastav(&dva.v, nullptr, false);
    EXPECT_TRUE(f.eDosah->text().isEmpty());
    f.OK->click();
    EXPECT_EQ(dva.prvky[0]->Dosah, 1);
    EXPECT_EQ(dva.prvky[1]->Dosah, 2);
    tZaznamDialogu dialogy;
    // The first form was already closed by its OK, so the refused case starts from a new one over
    // the same couplings.
    TZavlahaSpojkaForm g;
    g.Nastav(&dva.v, nullptr, false);
    g.eDosah->setText(QStringLiteral("??"));
    // A valid change made beside the wrong reach, there to show that it is held back as well.
    g.eZvyraznit2Potrubi->setCheckState(Qt::Unchecked);
    g.OK->click();
    EXPECT_NE(g.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(dva.prvky[0]->Zvyraznit2Potrubi);  // nothing written
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Vzdálenost pro připojování potrubí: hodnota „??“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000 m."));
}

// "Bez vynášecí čáry" ticked while "Vynesená kóta" stays grayed over pipes that differ in it:
// the drawn-out label loses its leader line, the automatic one keeps the switch clear.
TEST(ZavlahaPotrubiForm, LeaderSwitchFollowsEachPipesOwnDrawnOutLabel) {
    tVybraneZavlahy<tZavlahaPotrubi> dva(2);
    dva.prvky[0]->VynesenaKota = true;
    dva.prvky[1]->VynesenaKota = false;
    TZavlahaPotrubiForm f;
    f.Nastav(&dva.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QCheckBox *bezCary = f.frKoty->eKotaBezVynaseci;
    ASSERT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::PartiallyChecked);
    ASSERT_TRUE(bezCary->isEnabled());
    // A three-state box may need more than one click to reach Checked, depending on where it
    // starts. The bound of three ends the loop if clicks have no effect, and the assertion after
    // it then fails. The click lands near the left edge, on the box itself, as the widget may be
    // wider than its text.
    for (int i = 0; i < 3 && bezCary->checkState() != Qt::Checked; ++i)
        QTest::mouseClick(bezCary, Qt::LeftButton, {}, QPoint(8, bezCary->height() / 2));
    ASSERT_EQ(bezCary->checkState(), Qt::Checked);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(dva.prvky[0]->VynesenaKota);
    // Bit 0 of par is the "no leader line" switch. One ticked box thus gives 1 for the drawn-out
    // label and 0 for the other.
    EXPECT_EQ(dva.prvky[0]->Kota.par & 1, 1);
    EXPECT_FALSE(dva.prvky[1]->VynesenaKota);
    EXPECT_EQ(dva.prvky[1]->Kota.par & 1, 0);
}

// A section name typed into the pipe and coupling dialogs reads whole in its field.
TEST(ZavlahaSpojkaForm, TypedSectionNameReadsWhole) {
    const QString nazev = QStringLiteral("Trávník u jižní terasy");
    // Shared by both dialogs. A failed ASSERT leaves only this lambda, so the second dialog is
    // still tried.
    const auto zkus = [&](QDialog &f, QComboBox *sekce) {
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        QTest::mouseClick(sekce->lineEdit(), Qt::LeftButton);
        // Letters are sent one by one as event text with an unknown key code, so accented ones
        // such as "á" need no key of their own.
        for (const QChar ch : nazev)
            QTest::sendKeyEvent(QTest::Click, sekce->lineEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        // Checked before measuring, since the width says nothing if the field holds some other
        // text.
        ASSERT_EQ(sekce->currentText(), nazev);
        EXPECT_GE(sekce->lineEdit()->width(), sekce->lineEdit()->fontMetrics().horizontalAdvance(nazev))
            << f.windowTitle().toStdString();
    };
    tVybraneZavlahy<tZavlahaSpojka> spojka(1);
    TZavlahaSpojkaForm fs;
    fs.Nastav(&spojka.v, nullptr, false);
    zkus(fs, fs.eSekce);
    tVybraneZavlahy<tZavlahaPotrubi> potrubi(1);
    TZavlahaPotrubiForm fp;
    fp.Nastav(&potrubi.v, nullptr, false);
    zkus(fp, fp.eSekce);
}
