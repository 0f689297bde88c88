// The tree and shrub dialog: merging over one to three trees, typed values written to all and
// untouched ones kept, refused numbers, Storno, the taxon picker of a new tree, the label
// pins, the survey code warning, the mulch question and the trunk conversions.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTabBar>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"
#include "dialogs/features/ui/frKoty.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"
#include "common/Lokalizace.h"
#include "common/ZaPripadu.h"

using namespace Qt::StringLiterals;

namespace {

// A small databank: an oak, a maple and a climber, with growth curves.
struct tTestovaciDatabanka {
    // Declared before db, so it is destroyed after it: the folder object outlives the databank
    // opened from it.
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    // Not owned: the databank that was in use before this one, kept so that the destructor can put
    // it back.
    const tDreviny *predchozi;
    tTestovaciDatabanka() {
        // The empty Dreviny.dat has to be in the folder before tDreviny is opened on it in the
        // next line.
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        const struct {
            const char *lat, *ces;
            uint8_t vzrust;
        } rostliny[] = {{"Quercus robur", "dub letní", 0}, {"Acer campestre", "javor babyka", 0},
                        {"Hedera helix", "břečťan popínavý", 2}};
        // Plant numbers start at 1 while WStrom takes an index from 0, so the oak numbered 1 is
        // written at index 0, the maple at 1 and the climber at 2. Rost in the trees below is that
        // index: Rost 0 shows "Quercus robur".
        uint16_t cislo = 1;
        for (const auto &r : rostliny) {
            tDrevina d = Drevina(cislo, 0, QString::fromUtf8(r.lat), QString::fromUtf8(r.ces));
            d.Cha.Vyska = 2000;
            d.Cha.Sirka = 1200;
            d.Cha.Vek = 80;
            d.Cha.Vzrust = r.vzrust;
            DrevinyDat::VychoziRust(d.Cha.Rust);
            DrevinyDat::VychoziTvarKoruny(d.Cha.Koruna);
            // The 12 is an index into the colour palette. SrafovaniPodleBarvyKvetu expects a fill
            // mixed from PaletaBgra[12], so the two have to change together.
            if (cislo == 1) d.Cha.kKvety[4] = 12;  // the oak flowers from May
            db->WStrom(cislo - 1, d);
            ++cislo;
        }
        // The default object is shared by the whole process, and the dialogs here are given no
        // databank of their own. A test therefore declares this fixture before its trees and
        // forms: they then open with this databank and are gone before it is taken away.
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    // The body runs before the members are destroyed, so the shared pointer has already left this
    // databank when db frees it.
    ~tTestovaciDatabanka() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

// Three trees; "lisi" says which of them differs from the others in every checked field.
struct Stromy {
    // Owns the trees, while v is filled with their bare pointers. Members are destroyed in reverse
    // order, so v goes first and the trees are still there while it does.
    std::unique_ptr<tRostlina> p[3];
    tVyber v;
    // Creates three trees whatever pocet is and puts the first pocet of them into the selection.
    // With lisi at -1 they are all alike. A lisi of 0 to 2 must be below pocet as well, or the
    // differing tree stays outside the selection and the dialog sees no difference.
    Stromy(int pocet, int lisi) {
        for (int i = 0; i < 3; ++i) {
            p[i] = std::make_unique<tRostlina>(nullptr);
            tRostlina &s = *p[i];
            s.r.Rost = 0;
            s.r.Vek = 10;
            // Sizes are held in hundredths of a metre and shown in metres: 350 appears in the
            // dialog as 3.5. NadTerenem below is already in metres, and its 0.5 appears as 0.5.
            s.r.Vyska = 350;
            s.r.Sirka = 200;
            s.r.Par = rpNovaVysadba | rpVynesenaKota;
            s.r.InvKod = QStringLiteral("K1");
            s.r.Kota.Zarovnani = 2;
            s.Kreslit = kr_NoveKresby;
            s.NadTerenem = 0.5;
        }
        if (lisi >= 0) {
            tRostlina &j = *p[lisi];
            j.r.Vek = 20;
            j.r.Vyska = 700;
            j.r.Sirka = 400;
            // Replaces the whole set of bits instead of adding to it, so the planned, label and
            // check boxes all differ from the other trees at once.
            j.r.Par = rpKontrolovat;
            j.r.InvKod = QStringLiteral("K2");
            j.r.Kota.Zarovnani = 1;
            j.Kreslit = kr_Stinovane;
            j.NadTerenem = 2;
        }
        for (int i = 0; i < pocet; ++i) v.Add(p[i].get(), false);
    }
};

// Replaces the text of a field by key presses, because setText would not send textEdited and would
// skip the texts in between. With the growth link on, the link sees each of those: "30" arrives as
// "3" and then as "30". An empty text just leaves the field emptied. The keys are ASCII only.
void Napis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// Expected and typed numbers are written in the tests with a dot and turned into the decimal mark
// of the current locale. Every dot is replaced, so a list works too: "0.20;0.25;x" becomes
// "0,20;0,25;x" where the mark is a comma.
QString Desetinne(const char *text) {
    QString s = QString::fromLatin1(text);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A picker that answers as the user would, and counts how often it was asked.
struct tPodvrzenyVyber {
    // Index of the plant in the databank, or -1 for a picker closed without a choice.
    int odpoved;
    int volani = 0;
    TRostlinaForm::tVyberTaxonu predchozi;
    // The picker is set for the form class, not for one form, so it stays in force until the
    // destructor puts the previous one back. The stored function holds this, so the object must
    // stay where it is and live as long as any form that may ask.
    explicit tPodvrzenyVyber(int o) : odpoved(o) {
        predchozi = TRostlinaForm::NastavVyberTaxonu([this](QWidget *, const tDreviny *, int) {
            ++volani;
            return odpoved;
        });
    }
    ~tPodvrzenyVyber() { TRostlinaForm::NastavVyberTaxonu(predchozi); }
};

} // namespace

// Each case builds its trees, hands them to Nastav and reads the controls without showing the
// dialog. A value shared by the trees is shown. A differing one leaves a text empty, a check box
// grayed, a list at -1 and the drawing choice unset.
TEST(RostlinaForm, SlouceniHodnot) {
    tTestovaciDatabanka db;
    struct Pripad {
        const char *popis;
        int pocet, lisi;
        bool spolecne;
    };
    // The expected outcome is written out, not computed from lisi. The two cases with three trees
    // differ in where the odd one stands: comparing just the first tree with the last would miss a
    // different second tree, and stopping after the second would miss a different third.
    const Pripad pripady[] = {
        {"one tree", 1, -1, true},
        {"two that agree", 2, -1, true},
        {"two that differ", 2, 1, false},
        {"first and third agree, the second differs", 3, 1, false},
        {"only the third differs", 3, 2, false},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        Stromy s(c.pocet, c.lisi);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        EXPECT_EQ(f.windowTitle(),
                  c.pocet > 1 ? QStringLiteral("Rostlina [%1]").arg(c.pocet) : QStringLiteral("Rostlina"));
        // Holds in the differing cases too, because the constructor of Stromy leaves Rost at 0 in
        // the tree that differs.
        EXPECT_EQ(f.eLat->text(), QStringLiteral("Quercus robur"));
        if (c.spolecne) {
            EXPECT_EQ(f.eVek->text(), QStringLiteral("10"));
            EXPECT_EQ(f.eVyska->text(), UNI::KratkyTvarCisla(3.5));
            EXPECT_EQ(f.eInvKod->text(), QStringLiteral("K1"));
            EXPECT_EQ(f.ePlanovana->checkState(), Qt::Checked);
            EXPECT_EQ(f.eKontrolovat->checkState(), Qt::Unchecked);
            EXPECT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::Checked);
            EXPECT_EQ(f.frKoty->eKotaZarovnani->currentIndex(), 2);
            EXPECT_EQ(f.frKreslit->GetHodnota(), kr_NoveKresby);
            EXPECT_EQ(f.eNadTerenem->text(), UNI::KratkyTvarCisla(0.5));
        } else {
            EXPECT_TRUE(f.eVek->text().isEmpty());
            EXPECT_TRUE(f.eVyska->text().isEmpty());
            EXPECT_TRUE(f.eInvKod->text().isEmpty());
            EXPECT_EQ(f.ePlanovana->checkState(), Qt::PartiallyChecked);
            EXPECT_EQ(f.eKontrolovat->checkState(), Qt::PartiallyChecked);
            EXPECT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::PartiallyChecked);
            EXPECT_EQ(f.frKoty->eKotaZarovnani->currentIndex(), -1);
            EXPECT_FALSE(f.frKreslit->JeNastaveno());
            EXPECT_TRUE(f.eNadTerenem->text().isEmpty());
        }
        // The grayed state means "keep what each tree has", which has no meaning for one tree, so
        // there the user cannot click the box into it.
        EXPECT_EQ(f.ePlanovana->isTristate(), c.pocet > 1);
    }
}

// Three trees, the second one different. The fields changed here must reach all three, and those
// left empty or grayed must leave the second tree its own values: age 20, code K2, not new, shaded
// drawing.
TEST(RostlinaForm, VyplneneSeZapisiPrazdnePonechaji) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    Stromy s(3, 1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    // With the link on, the height typed next would also fill in an age and a width, and OK would
    // write them to all the trees. The check that each keeps its own age needs it off.
    f.eSvazat->setChecked(false);
    Napis(f.eVyska, Desetinne("4.5"));
    Napis(f.eKacet, QStringLiteral("30"));
    f.frKoty->eKotaZarovnani->setCurrentIndex(3);
    f.ePoskozeniKmene->setChecked(true);
    // An emptied field means "keep" when several trees are selected, so clearing the note in all
    // of them has to be typed as blanks.
    Napis(f.ePoznamkaKInventarizaci, QStringLiteral("   "));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const tRostlina &t = *s.p[i];
        // 4.5 m typed, 450 hundredths stored.
        EXPECT_EQ(t.r.Vyska, 450);
        EXPECT_EQ(t.r.Kacet, 30);
        EXPECT_EQ(t.r.Kota.Zarovnani, 3);
        EXPECT_TRUE(t.r.PoskozeniKmene);
        // Blanks typed into a text of several elements clear it in all of them.
        EXPECT_TRUE(t.r.PoznamkaKInventarizaci.isEmpty());
        // Left empty or grayed: each keeps its own.
        EXPECT_EQ(t.r.Vek, i == 1 ? 20 : 10);
        EXPECT_EQ(t.r.InvKod, i == 1 ? QStringLiteral("K2") : QStringLiteral("K1"));
        EXPECT_EQ(t.r.JeNova(), i != 1);
        EXPECT_EQ(t.Kreslit, i == 1 ? kr_Stinovane : kr_NoveKresby);
        EXPECT_EQ(t.r.Rost, 0);
    }
}

// With one tree an empty field is a value like any other: the cleared note erases "stará", where
// with several trees an empty field would have kept it.
TEST(RostlinaForm, JedenStromPrevezmeVseCoJeNapsano) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    Stromy s(1, -1);
    s.p[0]->r.PoznamkaKInventarizaci = QStringLiteral("stará");
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    f.eSvazat->setChecked(false);
    // Number fields take expressions: 1+2 gives 3 m, stored as 300. The link was switched off
    // above so that this width does not rewrite the age and the height.
    Napis(f.eSirka, QStringLiteral("1+2"));
    // The blanks around the code are cut off before it is stored, which leaves "A7".
    Napis(f.eInvKod, QStringLiteral("  A7 "));
    f.ePoznamkaKInventarizaci->clear();
    f.frKoty->eKotaVynesena->setChecked(false);
    // The stored bit has the opposite sense: taking the tree out of the legend sets rpMimoSeznamy.
    f.eZahrnDoLeg->setChecked(false);
    f.frKreslit->SetHodnota(kr_3dModely);
    Napis(f.eNadTerenem, Desetinne("1.25"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    const tRostlina &t = *s.p[0];
    EXPECT_EQ(t.r.Sirka, 300);
    EXPECT_EQ(t.r.InvKod, QStringLiteral("A7"));
    EXPECT_TRUE(t.r.PoznamkaKInventarizaci.isEmpty());
    EXPECT_FALSE(t.r.MaKotu());
    EXPECT_NE(t.r.Par & rpMimoSeznamy, 0);
    EXPECT_EQ(t.Kreslit, kr_3dModely);
    EXPECT_DOUBLE_EQ(t.NadTerenem, 1.25);
}

// Each case makes one field wrong next to a correct felling value. OK must give one message, stay
// open and write nothing, not even the correct value.
TEST(RostlinaForm, ChybneCisloNechaDialogOtevreny) {
    // The numbers of the messages as the user's Czech system writes them.
    const tLokalizace cesky(tLokalizace::Cesky());
    tTestovaciDatabanka db;
    // zprava is the beginning of the message, compared with startsWith, so a longer text after it
    // passes as well. The limit of 327,67 m is 32767 in the stored hundredths of a metre.
    struct Pripad {
        const char *pole, *text, *zprava;
    } pripady[] = {
        {"eVyska", "abc", "Výška: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 327,67 m."},
        {"eVek", "1,5", "Věk: hodnota „1,5“ (celé číslo) je chybně zadána."},
        {"eNadTerenem", "1+", "Nad terénem: hodnota „1+“ (desetinné číslo) je chybně zadána."},
        {"eMulcovaniTloustka", "2", "Tloušťka mulčování se zadává v metrech a musí být v rozmezí 0 až 1 m."},
        {"eVyska", "400", "Výška: vámi zadaná hodnota (400 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eSirka", "-2", "Šířka: vámi zadaná hodnota (-2 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eMaxVyska", "1000000", "Maximální výška: vámi zadaná hodnota (1 000 000 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.pole);
        tZaznamDialogu zaznam;
        Stromy s(2, -1);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        f.eSvazat->setChecked(false);
        // A correct value in another field. Both trees must still have -1 there at the end, which
        // shows that OK checks the fields before it writes any of them.
        Napis(f.eKacet, QStringLiteral("12"));
        // The field is looked up by its object name, so renaming the widget in the form makes the
        // case stop here.
        auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(c.pole));
        ASSERT_TRUE(e);
        e->setText(QString::fromUtf8(c.text));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // The result is still 0 because the dialog has been neither confirmed nor cancelled.
        EXPECT_EQ(f.result(), 0);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        // Groups of thousands apart as Czech writes them (Qt puts a no-break space there).
        const QString text = QString(zaznam.zaznamy[0].text).replace(QChar(0x00A0), u' ');
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.zprava))) << text.toStdString();
        EXPECT_EQ(s.p[0]->r.Kacet, -1);
        EXPECT_EQ(s.p[1]->r.Kacet, -1);
    }
}

// A size OK refuses, typed key by key into "Výška" or "Šířka" with the growth link on, leaves
// "Věk" and the other size as they were (the link puts back what the first digits of a too
// large number wrote), OK names the field and its range in Czech numbers and keeps the dialog
// open, and the tree keeps its values.
TEST(RostlinaForm, ARefusedSizeChangesNothingElse) {
    const tLokalizace cesky(tLokalizace::Cesky());
    tTestovaciDatabanka db;
    struct tPripad {
        const char *pole, *text, *zprava;
    } const pripady[] = {
        {"eVyska", "abc", "Výška: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 327,67 m."},
        {"eVyska", "-2", "Výška: vámi zadaná hodnota (-2 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eVyska", "99999999999", "Výška: vámi zadaná hodnota (99 999 999 999 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eSirka", "abc", "Šířka: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 327,67 m."},
        {"eSirka", "-2", "Šířka: vámi zadaná hodnota (-2 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eSirka", "99999999999", "Šířka: vámi zadaná hodnota (99 999 999 999 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        tZaznamDialogu zaznam;
        Stromy s(1, -1);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        // The rest of the case depends on the link being on, which is how the dialog opens for one
        // tree.
        ASSERT_TRUE(f.eSvazat->isChecked());
        // The user's own age first, which the link turns into a height and a width.
        Napis(f.eVek, QStringLiteral("12"));
        // Taken after the age was typed, so these are the values the link has to come back to. The
        // age of 12 differs from the stored 10, which lets the checks tell the state of the dialog
        // from that of the tree.
        const QString vek = f.eVek->text(), vyska = f.eVyska->text(), sirka = f.eSirka->text();
        ASSERT_FALSE(vyska.isEmpty());
        auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(c.pole));
        ASSERT_TRUE(e);
        // Typed by keys on purpose. "99999999999" passes through 9 and 99, sizes within the range
        // that the link may act on, before 999 exceeds 327,67. "abc" and "-2" have no acceptable
        // size on the way.
        Napis(e, QString::fromUtf8(c.text));
        EXPECT_EQ(f.eVek->text(), vek);
        // The field typed into is left out of the comparison, since it keeps the refused text.
        if (e != f.eVyska) EXPECT_EQ(f.eVyska->text(), vyska);
        if (e != f.eSirka) EXPECT_EQ(f.eSirka->text(), sirka);
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(QString(zaznam.zaznamy[0].text).replace(QChar(0x00A0), u' '), QString::fromUtf8(c.zprava));
        // The focus goes to the refused field, so the user can correct it at once.
        EXPECT_EQ(f.focusWidget(), e);
        // The tree still has its original age of 10, not the 12 shown in the dialog.
        EXPECT_EQ(s.p[0]->r.Vek, 10);
        EXPECT_EQ(s.p[0]->r.Vyska, 350);
        EXPECT_EQ(s.p[0]->r.Sirka, 200);
    }
}

// Changes one text and one check box and then cancels. The trees keep both values, so the edits
// stay in the controls until OK.
TEST(RostlinaForm, StornoNicNezmeni) {
    tTestovaciDatabanka db;
    Stromy s(2, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    f.eSvazat->setChecked(false);
    Napis(f.eVyska, QStringLiteral("9"));
    f.ePlanovana->setChecked(false);
    QTest::mouseClick(f.Storno, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.p[i]->r.Vyska, 350);
        EXPECT_TRUE(s.p[i]->r.JeNova());
    }
}

// Two trees of different species, the oak and the maple. With -1 the picker is not opened and OK
// leaves each its own species. With 2 the button is clicked and both become the climber.
TEST(RostlinaForm, RuzneTaxonySkryjiRozmeryAPonechajiTaxon) {
    tTestovaciDatabanka db;
    for (int vybrat : {-1, 2}) {
        SCOPED_TRACE(vybrat);
        tZaznamDialogu zaznam;
        Stromy s(2, -1);
        s.p[1]->r.Rost = 1;
        tPodvrzenyVyber vyber(vybrat);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        // Sizes and the crown outline are tied to one species, so for a mixed selection the size
        // part is hidden and the own outline cannot be switched on.
        EXPECT_FALSE(f.eRozmery->isVisible());
        EXPECT_FALSE(f.eVlastniTvar->isEnabled());
        EXPECT_TRUE(f.eLat->text().isEmpty());
        if (vybrat >= 0) QTest::mouseClick(f.bTaxon, Qt::LeftButton);
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(s.p[0]->r.Rost, vybrat >= 0 ? 2 : 0);
        EXPECT_EQ(s.p[1]->r.Rost, vybrat >= 0 ? 2 : 1);
    }
}

TEST(RostlinaForm, RustovaKrivkaSvazeVekVyskuASirku) {
    tTestovaciDatabanka db;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    Napis(f.eVek, QStringLiteral("40"));
    const QString vyska = f.eVyska->text(), sirka = f.eSirka->text();
    EXPECT_FALSE(vyska.isEmpty());
    EXPECT_FALSE(sirka.isEmpty());
    // The tree came with a height of 3.5 m at the age of 10. A larger number at 40 shows that the
    // height was computed from the curve and is not the old one left in place.
    EXPECT_GT(UNI::TextNaDouble(vyska), 3.5);
    // The height it gave leads back to the same age and width.
    Napis(f.eVek, QStringLiteral("1"));
    Napis(f.eVyska, vyska);
    EXPECT_EQ(f.eVek->text(), QStringLiteral("40"));
    EXPECT_EQ(f.eSirka->text(), sirka);
    // A width that is no number leaves what the link wrote alone ("x" alone is a name of the
    // expressions, worth 0).
    Napis(f.eSirka, QStringLiteral("1+"));
    EXPECT_EQ(f.eVek->text(), QStringLiteral("40"));
    EXPECT_EQ(f.eVyska->text(), vyska);
    // Both are emptied so that a height appearing after the age is typed could come only from the
    // link.
    f.eVek->clear();
    f.eVyska->clear();
    // Unlinked, the edits leave each other alone.
    f.eSvazat->setChecked(false);
    Napis(f.eVek, QStringLiteral("5"));
    EXPECT_TRUE(f.eVyska->text().isEmpty());
}

// With the growth link on, a value the user did not type says why it changed: the note under
// the link names what the link computed and from which field; the typed value stays as typed.
// A text that is no number puts the link's values back and takes the note away, and so does
// the link switched off.
TEST(RostlinaForm, TheGrowthLinkSaysWhatItComputedAndFromWhat) {
    const tLokalizace cesky(tLokalizace::Cesky());
    tTestovaciDatabanka db;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    ASSERT_TRUE(f.eSvazat->isChecked());
    // The note is empty on opening: the values shown then are the tree's own, not computed ones.
    EXPECT_TRUE(f.lRustPoznamka->text().isEmpty());
    struct tPripad {
        QLineEdit *pole;
        QString napsano, poznamka;
        // The two fields the link fills in when pole is typed into. The cases run one after
        // another in the same dialog, so each starts from the values the previous one left.
        std::vector<QLineEdit *> dopocteno;
    } const pripady[] = {
        {f.eVyska, u"0,4"_s, u"Věk a šířka dopočteny z výšky podle růstové křivky."_s, {f.eVek, f.eSirka}},
        {f.eSirka, u"0,4"_s, u"Věk a výška dopočteny ze šířky podle růstové křivky."_s, {f.eVek, f.eVyska}},
        {f.eVek, u"12"_s, u"Výška a šířka dopočteny z věku podle růstové křivky."_s, {f.eVyska, f.eSirka}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.poznamka.toStdString());
        std::vector<QString> pred;
        for (QLineEdit *e : c.dopocteno) pred.push_back(e->text());
        Napis(c.pole, c.napsano);
        EXPECT_EQ(c.pole->text(), c.napsano);
        EXPECT_EQ(f.lRustPoznamka->text(), c.poznamka);
        EXPECT_TRUE(f.lRustPoznamka->isVisible());
        // The whole sentence has to fit on one line of the label, or its end would be cut off.
        EXPECT_LE(f.lRustPoznamka->fontMetrics().horizontalAdvance(c.poznamka), f.lRustPoznamka->width());
        // The note stands for fields the link did write.
        bool zmeneno = false;
        // One changed field is enough: a computed value may happen to equal the one that was
        // there.
        for (size_t i = 0; i < c.dopocteno.size(); ++i) zmeneno |= c.dopocteno[i]->text() != pred[i];
        EXPECT_TRUE(zmeneno);
    }
    // The text is a valid height up to "0,4", which brings a note. The "x" ends it as no number,
    // and the note has to go.
    Napis(f.eVyska, u"0,4x"_s);
    EXPECT_TRUE(f.lRustPoznamka->text().isEmpty());
    // Clicked near the left edge, where the box itself is drawn. The middle of a wide check box
    // can lie beyond its label, where a click does nothing.
    QTest::mouseClick(f.eSvazat, Qt::LeftButton, Qt::NoModifier, QPoint(6, f.eSvazat->height() / 2));
    ASSERT_FALSE(f.eSvazat->isChecked());
    Napis(f.eVyska, u"2"_s);
    EXPECT_TRUE(f.lRustPoznamka->text().isEmpty());
}

// The circumference is in centimetres and the diameter in metres, each a list separated by
// semicolons. 64 / π is 20.4 cm, shown as 0.20, and 80 / π is 25.5 cm, shown as 0.25. In the other
// direction 30 π gives 94 and 45 π gives 141. An item that is no number is carried over as it
// stands. setText is enough here, so the conversion does not depend on key presses.
TEST(RostlinaForm, ObvodAPrumerKmene) {
    tTestovaciDatabanka db;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.eObvodKmene->setText(QStringLiteral("64;80;x"));
    EXPECT_EQ(f.ePrumerKmene->text(), Desetinne("0.20;0.25;x"));
    f.ePrumerKmene->setText(Desetinne("0.3;0.45"));
    EXPECT_EQ(f.eObvodKmene->text(), QStringLiteral("94;141"));
    // The crown diameter is a separate value and must not be taken for the trunk diameter.
    f.ePrumerKorunyM->setText(QStringLiteral("5"));
    EXPECT_EQ(f.eObvodKmene->text(), QStringLiteral("94;141"));
}

TEST(RostlinaForm, DuplicitniInventarizacniKod) {
    tTestovaciDatabanka db;
    Stromy s(1, -1);
    tRostlina jiny(nullptr);
    // Differs in case from the "a1" typed below, so the search for duplicates has to ignore case.
    // The message then quotes the code as the user typed it.
    jiny.r.InvKod = QStringLiteral("A1");
    tVyber vsechny;
    vsechny.Add(s.p[0].get(), false);
    vsechny.Add(&jiny, false);
    tOkno okno;
    // The dialog finds the other elements through its window, since the other tree is not in the
    // selection being edited. The edited tree is in this list too, but the message counts 1, so it
    // is not counted as its own duplicate.
    okno.Prvky = &vsechny;
    // The question asks whether the user wants to correct the code. Answers 1 and -1 go back to
    // the open dialog with nothing written; 0 accepts the duplicate and OK finishes.
    struct Pripad {
        int odpoved;
        bool zapsano;
    } pripady[] = {{1, false}, {-1, false}, {0, true}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.odpoved);
        tZaznamDialogu zaznam;
        // The answer has to be queued before OK is clicked, because the question comes up within
        // that click.
        zaznam.odpovedi.push_back(c.odpoved);
        s.p[0]->r.InvKod = QStringLiteral("K1");
        TRostlinaForm f;
        f.Nastav(&s.v, &okno, false);
        f.show();
        // isHidden asks about the warning panel itself. isVisible would also be false whenever the
        // page holding the panel is not the current one.
        EXPECT_TRUE(f.pInvKodDuplicita->isHidden());
        Napis(f.eInvKod, QStringLiteral("a1"));
        EXPECT_FALSE(f.pInvKodDuplicita->isHidden());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text,
                  QStringLiteral("V projektu jsou další prvky (celkem 1), u kterých je zadaný inventarizační kód "
                                 "\"a1\". Chcete inventarizační kód opravit?"));
        EXPECT_EQ(f.isVisible(), !c.zapsano);
        EXPECT_EQ(s.p[0]->r.InvKod, c.zapsano ? QStringLiteral("a1") : QStringLiteral("K1"));
    }
}

// A thickness without a radius makes OK ask. Answer 1 returns to the dialog and the tree stays
// without mulch. Answer 0 writes it as entered: 0.05 m is stored as 50, so this thickness is kept
// in thousandths of a metre, unlike the sizes in hundredths.
TEST(RostlinaForm, MulcBezPolomeru) {
    tTestovaciDatabanka db;
    for (int odpoved : {1, 0}) {
        SCOPED_TRACE(odpoved);
        tZaznamDialogu zaznam;
        zaznam.odpovedi.push_back(odpoved);
        Stromy s(1, -1);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        Napis(f.frMulc->eMulcovaniTloustka, Desetinne("0.05"));
        Napis(f.frMulc->eMulcovaniPolomer, QStringLiteral("0"));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QStringLiteral("Chcete-li zadat mulčování")));
        EXPECT_EQ(f.isVisible(), odpoved != 0);
        EXPECT_EQ(s.p[0]->r.MulcovaniTloustka, odpoved == 0 ? 50 : 0);
    }
}

// A new tree gets its species from the picker, which the dialog opens by itself. A choice of 1
// ends with OK and Rost 1. A refused choice cancels the whole dialog and the tree keeps -1,
// meaning no species.
TEST(RostlinaForm, NovyStromVybiraTaxon) {
    tTestovaciDatabanka db;
    struct Pripad {
        int vyber;
        int vysledek;
    } pripady[] = {{1, ModalniVysledek::mrOk}, {-1, ModalniVysledek::mrCancel}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.vyber);
        tZaznamDialogu zaznam;
        tPodvrzenyVyber vyber(c.vyber);
        tProjekt projekt;
        tOkno okno;
        okno.Projekt = &projekt;
        tRostlina strom(nullptr);
        tVyber v;
        v.Add(&strom, false);
        TRostlinaForm f;
        f.Nastav(&v, &okno, true);
        // The dialog picks the taxon once it is on the screen, then the user confirms.
        QTimer::singleShot(0, &f, [&] {
            Cekani::Obehni();
            if (f.isVisible()) QTest::mouseClick(f.OK, Qt::LeftButton);
        });
        const int r = f.exec();
        EXPECT_EQ(r, c.vysledek);
        EXPECT_EQ(vyber.volani, 1);
        EXPECT_EQ(strom.r.Rost, c.vyber >= 0 ? c.vyber : -1);
    }
    // Editing an existing tree never opens the picker.
    tPodvrzenyVyber vyber(1);
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    // A picker opened with a delay, as for a new tree, gets its chance to run before the count is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(vyber.volani, 0);
}

TEST(RostlinaForm, SpendlikyNesouHodnotuKDalsimuNovemuStromu) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    tPodvrzenyVyber vyber(0);
    // Runs the dialog of one new tree from opening to OK or Storno and says whether the tree ended
    // with its label drawn out. The tree and the form are new on each call while the project is
    // shared, so whatever carries over from one call to the next went through the project's pins.
    auto novy = [&](const std::function<void(TRostlinaForm &)> &uprav, bool potvrdit) {
        tRostlina strom(nullptr);
        tVyber v;
        v.Add(&strom, false);
        TRostlinaForm f;
        f.Nastav(&v, &okno, true);
        f.show();
        // Lets the picker choose the species before the test touches the controls.
        QCoreApplication::processEvents();
        uprav(f);
        QTest::mouseClick(potvrdit ? f.OK : f.Storno, Qt::LeftButton);
        return strom.r.MaKotu();
    };
    // The pin switched on with the box checked, confirmed.
    EXPECT_TRUE(novy(
        [](TRostlinaForm &f) {
            EXPECT_TRUE(f.frKoty->aSpendlikKotaVynesena->isVisible());
            f.frKoty->eKotaVynesena->setChecked(true);
            // The pin remembers the value its control has, here the checked box, and passes it to
            // the project when OK is clicked.
            f.frKoty->aSpendlikKotaVynesena->setChecked(true);
            f.frKoty->eKotaZarovnani->setCurrentIndex(2);
            f.frKoty->aSpendlikKotaZarovnani->setChecked(true);
        },
        true));
    EXPECT_TRUE(projekt.Spendliky.KotaVynesena->Zapnuty);
    // The next new tree opens with the pinned values; cancelled with the pin off, the pin stays.
    EXPECT_FALSE(novy(
        [](TRostlinaForm &f) {
            EXPECT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::Checked);
            EXPECT_TRUE(f.frKoty->aSpendlikKotaVynesena->isChecked());
            EXPECT_EQ(f.frKoty->eKotaZarovnani->currentIndex(), 2);
            f.frKoty->aSpendlikKotaVynesena->setChecked(false);
        },
        false));
    EXPECT_TRUE(projekt.Spendliky.KotaVynesena->Zapnuty);
    // Nothing is changed in this dialog: the tree has its label drawn out only because the pinned
    // value was filled in and confirmed.
    EXPECT_TRUE(novy([](TRostlinaForm &f) { EXPECT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::Checked); }, true));
    // Editing existing trees shows no pins and leaves them alone.
    Stromy s(1, -1);
    // All bits are off, so a box that opened checked would show that the pinned value had leaked
    // into the editing of an existing tree.
    s.p[0]->r.Par = 0;
    TRostlinaForm f;
    f.Nastav(&s.v, &okno, false);
    f.show();
    EXPECT_FALSE(f.frKoty->aSpendlikKotaVynesena->isVisible());
    EXPECT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::Unchecked);
    // Even with the hidden button released by code, OK on an existing tree must not change the
    // project's pin.
    f.frKoty->aSpendlikKotaVynesena->setChecked(false);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(projekt.Spendliky.KotaVynesena->Zapnuty);
}

// The pin clicked with the pointer on the numbering page of a new tree, confirmed: the project
// saved to its file and opened again still carries it, and the next new tree of the reopened
// project opens with the label drawn out and the pin pressed.
TEST(RostlinaForm, SpendlikKlepnutimPrezijeUlozeniAOtevreniProjektu) {
    // Declared first, so it is in place for both the saving and the loading, and is destroyed
    // after the projects.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    tPodvrzenyVyber vyber(0);
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    const QString soubor = adresar.filePath(QStringLiteral("zahrada.prj"));
    // The tab bar is one widget, so a tab is clicked at the middle of its rectangle. A failed
    // ASSERT in here leaves just the lambda, not the test.
    const auto klikniNaZalozku = [](TRostlinaForm &f) {
        QTabBar *listy = f.Pages->tabBar();
        const int i = f.Pages->indexOf(f.pCislovani);
        QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(i).center());
        ASSERT_EQ(f.Pages->currentIndex(), i);
    };
    {
        // The block ends before the file is opened again. By then the stream is closed and the
        // first project is gone, so what the second project knows comes from the file.
        tProjekt projekt;
        tOkno okno;
        okno.Projekt = &projekt;
        tRostlina strom(nullptr);
        tVyber v;
        v.Add(&strom, false);
        TRostlinaForm f;
        f.Nastav(&v, &okno, true);
        f.show();
        QCoreApplication::processEvents();
        klikniNaZalozku(f);
        TfrKotyFrame &k = *f.frKoty;
        // A click toggles, so a box that is already checked is left alone.
        if (!k.eKotaZobrazit->isChecked()) QTest::mouseClick(k.eKotaZobrazit, Qt::LeftButton);
        ASSERT_TRUE(k.eKotaVynesena->isEnabled());
        if (!k.eKotaVynesena->isChecked()) QTest::mouseClick(k.eKotaVynesena, Qt::LeftButton);
        ASSERT_TRUE(k.SpendlikTlacitko[0]->isVisible());
        QTest::mouseClick(k.SpendlikTlacitko[0], Qt::LeftButton);
        EXPECT_TRUE(k.SpendlikTlacitko[0]->isChecked());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_TRUE(strom.r.MaKotu());
        // Saved after OK, because the state of the pins passes from the dialog to the project
        // there.
        TFileStream s(soubor, tFileMode::fmCreate);
        projekt.Put(s);
    }
    tProjekt znovu;
    {
        TFileStream s(soubor, tFileMode::fmOpenRead);
        znovu.Get(s, false);
    }
    tOkno okno;
    okno.Projekt = &znovu;
    tRostlina strom(nullptr);
    tVyber v;
    v.Add(&strom, false);
    TRostlinaForm f;
    f.Nastav(&v, &okno, true);
    f.show();
    QCoreApplication::processEvents();
    klikniNaZalozku(f);
    EXPECT_TRUE(f.frKoty->SpendlikTlacitko[0]->isChecked());
    EXPECT_EQ(f.frKoty->eKotaVynesena->checkState(), Qt::Checked);
    // The pin that was not clicked must come back released.
    EXPECT_FALSE(f.frKoty->SpendlikTlacitko[1]->isChecked());
    QTest::mouseClick(f.Storno, Qt::LeftButton);
    EXPECT_TRUE(znovu.Spendliky.KotaVynesena->Zapnuty);
    EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();
}

// The pin buttons beside the label controls are offered only to a new tree: editing a placed
// one, the numbering page shows the label controls without them.
TEST(RostlinaForm, SpendlikyJenUNovehoStromu) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    tPodvrzenyVyber vyber(0);
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    for (const bool novy : {false, true}) {
        tRostlina strom(nullptr);
        tVyber v;
        v.Add(&strom, false);
        TRostlinaForm f;
        f.Nastav(&v, &okno, novy);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        QTabBar *listy = f.Pages->tabBar();
        // Widgets on a page that is not current are not visible. Without this click the pins would
        // count as hidden for the placed tree whatever the dialog did, which is why the label box
        // is checked first.
        QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(f.Pages->indexOf(f.pCislovani)).center());
        ASSERT_TRUE(f.frKoty->eKotaVynesena->isVisible());
        for (QToolButton *b : f.frKoty->SpendlikTlacitko) EXPECT_EQ(b->isVisible(), novy) << (novy ? "new" : "placed");
        QTest::mouseClick(f.Storno, Qt::LeftButton);
    }
}

TEST(RostlinaForm, VyberTaxonuHledaVSeznamu) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    TVyberTaxonuForm f;
    f.Nastav(db.db.get(), 1);
    ASSERT_EQ(f.Seznam->count(), 3);
    // The databank index is kept in the item's data, so it does not depend on the row the plant
    // has in the list.
    EXPECT_EQ(f.Seznam->currentItem()->data(Qt::UserRole).toInt(), 1);
    f.show();
    // Capitals find "dub letní", so the search ignores case. Filtering hides rows and does not
    // remove them, hence the count of rows that are not hidden. OK then takes the oak, index 0, in
    // place of the maple preselected above.
    QTest::keyClicks(f.eHledat, QStringLiteral("DUB"));
    int viditelne = 0;
    for (int i = 0; i < f.Seznam->count(); ++i) viditelne += f.Seznam->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(viditelne, 1);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(f.Vybrana, 0);
    // Nothing matching: OK tells the user and picks nothing.
    TVyberTaxonuForm g;
    g.Nastav(db.db.get(), -1);
    g.show();
    QTest::keyClicks(g.eHledat, QStringLiteral("zzz"));
    QTest::mouseClick(g.btnOk, Qt::LeftButton);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.Vybrana, -1);
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Vyberte rostlinu ze seznamu.")});
}

TEST(RostlinaForm, RegistraceFormulare) {
    // Takes the current factory of this dialog out and keeps it, so the form created below must
    // come from the registration under test.
    auto predchozi = KodyPrvku::RegistrujFormular(kpRostlina, {});
    // Held in an optional so that it can be ended by hand. As a plain local object it would end
    // after the previous factory had been put back, not before.
    std::optional<tRegistrovano<tKrokRegistrace::FormularePrvku>> registrace(std::in_place);
    std::unique_ptr<QDialog> d(VytvorFormularPrvku(kpRostlina));
    EXPECT_TRUE(dynamic_cast<TRostlinaForm *>(d.get()));
    registrace.reset();
    KodyPrvku::RegistrujFormular(kpRostlina, predchozi);
}

TEST(RostlinaForm, MulcovaciMaterial) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    Stromy s(2, -1);
    s.p[0]->r.MulcovaniMaterial.SetTextInt(7);
    s.p[1]->r.MulcovaniMaterial.SetTextInt(101);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    // The trees differ: no material shown, none written.
    EXPECT_EQ(f.frMulc->mMulcovaciMaterial.Typ, tmNezadany);
    QComboBox *nazvy = f.frMulc->eMulcovaniNazevMaterialu;
    nazvy->setEditText(QStringLiteral("vlastní směs"));
    // A name that is not among the fixed ones has no fill of its own, so the material stays unset.
    // OK then writes the name to both trees and leaves each its own fill, 7 and 101.
    f.frMulc->NastavTexturuPodleNazvu();
    EXPECT_EQ(f.frMulc->mMulcovaciMaterial.Typ, tmNezadany);
    f.show();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.p[0]->r.MulcovaniMaterial.TextInt, 7);
    EXPECT_EQ(s.p[1]->r.MulcovaniMaterial.TextInt, 101);
    EXPECT_EQ(s.p[1]->r.MulcovaniNazevMaterialu, QStringLiteral("vlastní směs"));

    // A fixed name picked from the list gives its fill to both.
    TRostlinaForm g;
    g.Nastav(&s.v, nullptr, false);
    g.show();
    QComboBox *n = g.frMulc->eMulcovaniNazevMaterialu;
    n->setCurrentIndex(n->findText(QStringLiteral("štěpka")));
    // setCurrentIndex does not send activated, which a combo box sends for a choice made by the
    // user, so it is sent by hand.
    emit n->activated(n->currentIndex());
    QTest::mouseClick(g.OK, Qt::LeftButton);
    ASSERT_EQ(g.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 2; ++i) {
        const tMaterial &m = s.p[i]->r.MulcovaniMaterial;
        // The fill that belongs to the name picked from the list. It replaces the different fills
        // of both trees, because the material is now a set value and no longer a mixed one.
        EXPECT_EQ(m.Typ, tmTextInt);
        EXPECT_EQ(m.TextInt, 121);
        EXPECT_EQ(m.Odstin, 302);
        EXPECT_EQ(m.Sytost, 29);
        EXPECT_EQ(m.Jas, 19);
        EXPECT_EQ(s.p[i]->r.MulcovaniNazevMaterialu, QStringLiteral("štěpka"));
    }
}

TEST(RostlinaForm, SrafovaniPodleBarvyKvetu) {
    // Each colour channel moves towards 255 by the given share and alpha stays. Black with a half
    // gives 127.5, rounded to 0x80. In 0x80FF0000 with a quarter, green and blue rise from 0 to
    // 63.75, rounded to 0x40, while red is at its maximum and alpha stays 0x80.
    struct Pripad {
        uint32_t barva;
        double bila;
        uint32_t vysledek;
    } pripady[] = {
        {0xFF204060u, 0, 0xFF204060u},
        {0xFF204060u, 1, 0xFFFFFFFFu},
        {0xFF000000u, 0.5, 0xFF808080u},
        {0x80FF0000u, 0.25, 0x80FF4040u},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(TSrafovaniPodleBarvyKvetuForm::PrimichejBilou(c.barva, c.bila), c.vysledek) << c.bila;

    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    Stromy dva(2, -1);
    TRostlinaForm g;
    g.Nastav(&dva.v, &okno, false);
    // The colour comes from the flowers of one plant, so the button is off for two trees even
    // though they are of the same species.
    EXPECT_FALSE(g.bSrafovaniPodleBarvyKvetu->isEnabled());

    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, &okno, false);
    f.show();
    ASSERT_TRUE(f.bSrafovaniPodleBarvyKvetu->isEnabled());
    bool otevren = false;
    // Set up before the click, because the click opens a modal dialog and does not return until it
    // closes. If no such dialog comes up, the function ends quietly and the check of otevren
    // reports it.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TSrafovaniPodleBarvyKvetuForm *>(QApplication::activeModalWidget());
        if (!d) return;
        otevren = true;
        // A new project starts at 60 % for both.
        EXPECT_EQ(d->frMichaniBarev->GetHodnota(), 60);
        d->frMichaniBarev->SetHodnota(50);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(f.bSrafovaniPodleBarvyKvetu, Qt::LeftButton);
    EXPECT_TRUE(otevren);
    // The answer waits in the dialog: the project stores it with the element's OK.
    EXPECT_FLOAT_EQ(projekt.MinuleSrafovaniPodleBarvyKvetuPomerBile, 0.6f);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_FLOAT_EQ(projekt.MinuleSrafovaniPodleBarvyKvetuPomerBile, 0.5f);
    const tSrafovaniVPudoryseObj &h = s.p[0]->Srafovani;
    EXPECT_EQ(h.Typ, tSrafovaniVPudoryseObj::tsPlne);
    // 12 is the flower colour given to the oak in the test databank, mixed with the share of white
    // changed to 50 %. The opacity was not touched and stays at the initial 60 %.
    EXPECT_EQ(h.BarvaBgra, TSrafovaniPodleBarvyKvetuForm::PrimichejBilou(Barva::PaletaBgra[12], 0.5));
    EXPECT_FLOAT_EQ(h.Kryti, 0.6f);
}

TEST(KreslitVe3dFrame, NabidkaDleNastaveni) {
    TfrKreslitVe3dVyberFrame f;
    EXPECT_FALSE(f.JeNastaveno());
    EXPECT_EQ(f.GetHodnota(), kr_Nezadano);
    f.SetHodnota(kr_3dModely);
    EXPECT_EQ(f.eKreslit->currentText(), QStringLiteral("3D model"));
    // Taking the first item away keeps the chosen value.
    f.SetSmiDleNastaveni(false);
    EXPECT_EQ(f.GetHodnota(), kr_3dModely);
    EXPECT_EQ(f.eKreslit->count(), 4);
    // A value no longer offered shows no choice.
    f.SetHodnota(kr_DleNastaveni);
    EXPECT_EQ(f.GetHodnota(), kr_Nezadano);
    f.SetSmiDleNastaveni(true);
    f.SetHodnota(kr_DleNastaveni);
    EXPECT_EQ(f.GetHodnota(), kr_DleNastaveni);
    // This time the chosen value is the one taken away, and no other item may be chosen in its
    // place.
    f.SetSmiDleNastaveni(false);
    EXPECT_FALSE(f.JeNastaveno());
}

TEST(RostlinaForm, NulovyKoeficientRustu) {
    tTestovaciDatabanka db;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    Napis(f.eVek, QStringLiteral("30"));
    const QString vyska = f.eVyska->text();
    Napis(f.eKoef, QStringLiteral("1"));
    // The age that coefficient 1 gives, kept as the measure for the coefficient 0 below.
    const QString vekSJednickou = f.eVek->text();
    // A coefficient of 0 counts as 1 for a height change.
    Napis(f.eKoef, QStringLiteral("0"));
    EXPECT_EQ(f.eVek->text(), vekSJednickou);
    EXPECT_FALSE(f.eSirka->text().isEmpty());
    // A width change with it empties age and height.
    Napis(f.eSirka, QStringLiteral("2"));
    EXPECT_TRUE(f.eVek->text().isEmpty());
    EXPECT_TRUE(f.eVyska->text().isEmpty());
    // Confirms that the age typed at the start did produce a height, so the empty field above is
    // the effect of the width change.
    EXPECT_FALSE(vyska.isEmpty());
}

TEST(RostlinaForm, VlastniTvarKoruny) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    ASSERT_TRUE(f.eVlastniTvar->isEnabled());
    EXPECT_EQ(f.eVlastniTvar->checkState(), Qt::Unchecked);
    // Checking takes the databank's outline as the plant's own.
    f.eVlastniTvar->click();
    ASSERT_TRUE(f.eVlastniTvar->isChecked());
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    tTvar databanka{};
    // The same function filled in the crown of the plants in the test databank, so this is the
    // outline the tree should have taken over.
    DrevinyDat::VychoziTvarKoruny(databanka);
    EXPECT_NE(s.p[0]->r.Par & rpVlastniTvar, 0);
    EXPECT_EQ(s.p[0]->r.Tvar.Pocet, databanka.Pocet);
    EXPECT_EQ(std::memcmp(s.p[0]->r.Tvar.x, databanka.x, 5), 0);
    // Unchecked again: the bit and the whole outline are cleared.
    TRostlinaForm g;
    g.Nastav(&s.v, nullptr, false);
    g.show();
    EXPECT_EQ(g.eVlastniTvar->checkState(), Qt::Checked);
    g.eVlastniTvar->setChecked(false);
    QTest::mouseClick(g.OK, Qt::LeftButton);
    ASSERT_EQ(g.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.p[0]->r.Par & rpVlastniTvar, 0);
    const tTvar prazdny{};
    // The whole structure is compared with a zeroed one, so points left behind a zero count would
    // be found as well.
    EXPECT_EQ(std::memcmp(&s.p[0]->r.Tvar, &prazdny, sizeof prazdny), 0);
}

TEST(MulcovaniFrame, SipkyTloustkyAPolomeru) {
    // The thickness moves by 0.01 within 0 to 1, the radius by 0.1 within 0 to 100. A step over
    // the edge stops at it: 0.005 down gives 0, and 99.95 up gives 100. With the unreadable "1+"
    // the thickness counts from 0, so up gives 0.01, while the radius becomes 0 without a step.
    struct Pripad {
        const char *pole;
        const char *pred;
        bool nahoru;
        const char *po;
    } pripady[] = {
        {"eMulcovaniTloustka", "0.05", true, "0.06"},   {"eMulcovaniTloustka", "0.005", false, "0"},
        {"eMulcovaniTloustka", "1", true, "1"},         {"eMulcovaniTloustka", "1+", true, "0.01"},
        {"eMulcovaniTloustka", "1+", false, "0"},       {"eMulcovaniPolomer", "0.5", true, "0.6"},
        {"eMulcovaniPolomer", "99.95", true, "100"},    {"eMulcovaniPolomer", "1+", true, "0"},
        {"eMulcovaniPolomer", "0.05", false, "0"},
    };
    TfrMulcovaniFrame f;
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.pred);
        auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(c.pole));
        ASSERT_TRUE(e);
        e->setText(Desetinne(c.pred));
        // The buttons carry the name of their field with "Nahoru" or "Dolu" added, and the lookup
        // depends on it.
        auto *b = f.findChild<QPushButton *>(QString::fromLatin1(c.pole) +
                                             (c.nahoru ? QStringLiteral("Nahoru") : QStringLiteral("Dolu")));
        ASSERT_TRUE(b);
        b->click();
        EXPECT_EQ(e->text(), Desetinne(c.po));
    }
    // Typed with the other decimal mark than the desktop's, the value is still the user's.
    auto *tloustka = f.findChild<QLineEdit *>(QStringLiteral("eMulcovaniTloustka"));
    // Picks the mark the desktop does not use, so the case works under either setting. The arrow
    // reads the typed 0.05 and writes the result back with the desktop's own mark.
    const QString jina = QLocale().decimalPoint() == QStringLiteral(",") ? QStringLiteral("0.05") : QStringLiteral("0,05");
    tloustka->setFocus();
    tloustka->clear();
    QTest::keyClicks(tloustka, jina);
    QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("eMulcovaniTloustkaNahoru")), Qt::LeftButton);
    EXPECT_EQ(tloustka->text(), Desetinne("0.06"));
}

// A width typed with a decimal comma is read as OK reads it: age and height follow it, and OK
// writes all three.
TEST(RostlinaForm, SirkaSDesetinnouCarkouDopocitaVekAVysku) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    Napis(f.eSirka, QStringLiteral("1,5"));
    // The link fills in the other fields but does not rewrite the one being typed into.
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("1,5"));
    ASSERT_FALSE(f.eVek->text().isEmpty());
    ASSERT_FALSE(f.eVyska->text().isEmpty());
    // Read before OK, so that what is stored can be compared with what the dialog showed.
    const int vek = f.eVek->text().toInt();
    const double vyska = UNI::DesetinneCisloZTextu(f.eVyska->text());
    EXPECT_GT(vyska, 1.5);  // the oak is higher than wide
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    EXPECT_EQ(s.p[0]->r.Sirka, 150);
    EXPECT_EQ(s.p[0]->r.Vek, vek);
    // Rounded and not cut off, because a product like 2.3 * 100 comes out slightly below 230 in
    // binary arithmetic.
    EXPECT_EQ(s.p[0]->r.Vyska, int(std::lround(vyska * 100)));
}

// A wrong growth coefficient does not pull the focus out of the age the user types into; OK
// names the coefficient and writes nothing.
TEST(RostlinaForm, ChybnyKoeficientNeberePriPsaniVekuFokus) {
    tTestovaciDatabanka db;
    tZaznamDialogu zaznam;
    Stromy s(1, -1);
    TRostlinaForm f;
    f.Nastav(&s.v, nullptr, false);
    f.show();
    // The application has a focus widget only while one of its windows is active, so the check
    // below needs the window activated and waited for.
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    // The coefficient has to be wrong before the age is typed: the link then meets it at each key
    // of the age.
    Napis(f.eKoef, QStringLiteral("1x"));
    Napis(f.eVek, QStringLiteral("35"));
    EXPECT_EQ(QApplication::focusWidget(), f.eVek);
    EXPECT_EQ(f.eVek->text(), QStringLiteral("35"));
    EXPECT_EQ(f.eKoef->text(), QStringLiteral("1x"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Koeficient růstu: hodnota „1x“ (celé číslo) je chybně zadána."));
    EXPECT_EQ(s.p[0]->r.Vek, 10);
}

// Photos belong to one tree: the tab is there for one and not for several.
TEST(RostlinaForm, ZalozkaFotografiiJenProJedenStrom) {
    tTestovaciDatabanka db;
    for (int pocet : {1, 2, 3}) {
        SCOPED_TRACE(pocet);
        Stromy s(pocet, -1);
        TRostlinaForm f;
        f.Nastav(&s.v, nullptr, false);
        f.show();
        // Asks whether the tab is offered, which does not depend on the page that is open.
        EXPECT_EQ(f.Pages->isTabVisible(f.Pages->indexOf(f.pFotografie)), pocet == 1);
    }
}

// The mulch page: the radius field warns about mulch counted twice inside a mulched group,
// and the material list is one sorted list with the project's own names among the fixed ones.
TEST(RostlinaForm, MulcovaniNapovedaASerazeneNazvy) {
    // A Czech user's program, sorting in Czech.
    struct tCesky {
        // Filled before the constructor body runs, so it holds the default locale as it was before
        // the change to Czech.
        QLocale puvodni;
        tCesky() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
        ~tCesky() { QLocale::setDefault(puvodni); }
    } cesky;
    tTestovaciDatabanka db;
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    // Added out of order on purpose, so the sorted list cannot come from the order of adding. The
    // dialog reaches the names through the project of its window; the edited tree is not in that
    // project.
    for (const char *nazev : {"zemina", "borka", "kůra smrková"}) {
        auto *jiny = new tRostlina(&projekt);
        jiny->r.MulcovaniNazevMaterialu = QString::fromUtf8(nazev);
        projekt.VsechnyPrvky.Add(jiny);
    }
    tRostlina strom(nullptr);
    tVyber v;
    v.Add(&strom, false);
    TRostlinaForm f;
    f.Nastav(&v, &okno, false);
    f.show();
    const QString napoveda = f.frMulc->eMulcovaniPolomer->toolTip();
    EXPECT_TRUE(napoveda.contains(QStringLiteral("bylo by započítáno dvakrát"))) << napoveda.toStdString();
    EXPECT_TRUE(napoveda.startsWith(QStringLiteral("U jednotlivých rostlin")));
    QComboBox *nazvy = f.frMulc->eMulcovaniNazevMaterialu;
    QStringList vSeznamu;
    for (int i = 0; i < nazvy->count(); ++i) vSeznamu << nazvy->itemText(i);
    // The three names of the project and 14 fixed ones.
    ASSERT_EQ(vSeznamu.size(), 17);
    for (const char *nazev : {"borka", "kůra smrková", "zemina"})
        EXPECT_TRUE(vSeznamu.contains(QString::fromUtf8(nazev))) << nazev;
    // In the user's language: "č" after "c" (kačírek before kamínky), the project's names among
    // the fixed ones (borka before fólie, zemina last).
    EXPECT_EQ(vSeznamu.first(), QStringLiteral("borka"));
    EXPECT_EQ(vSeznamu.last(), QStringLiteral("zemina"));
    EXPECT_LT(vSeznamu.indexOf(QStringLiteral("kačírek")), vSeznamu.indexOf(QStringLiteral("kamínky")));
    EXPECT_LT(vSeznamu.indexOf(QStringLiteral("kůra jemná")), vSeznamu.indexOf(QStringLiteral("kůra smrková")));
    EXPECT_LT(vSeznamu.indexOf(QStringLiteral("sláma")), vSeznamu.indexOf(QStringLiteral("štěpka")));
    // Nothing chosen by the sorting; a name picked from the list keeps its fill.
    EXPECT_TRUE(nazvy->currentText().isEmpty());
    QTest::mouseClick(f.Storno, Qt::LeftButton);
}

// The first page of each plant dialog as its tab bar shows it: the perennials' dialogs (a bed,
// a single flower) call it "Obecné", those of trees, shrubs and their plantings "Obecné údaje".
TEST(RostlinaForm, EachPlantDialogNamesItsFirstPage) {
    // VytvorFormularPrvku needs the forms registered, and the registration lasts until the end of
    // the test.
    const tRegistrovano<tKrokRegistrace::FormularePrvku> registrace;
    const struct {
        int16_t kod;
        const char *prvni;
    } pripady[] = {
        {kpRostlina, "Obecné údaje"}, {kpRadovaVysadba, "Obecné údaje"}, {kpSkupina, "Obecné údaje"},
        {kpZahon, "Obecné"},          {kpKvetina, "Obecné"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kod);
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(c.kod));
        ASSERT_NE(d, nullptr);
        // All five codes are served by the same form class, so the name of the first page depends
        // on the code the dialog was created for.
        auto *f = qobject_cast<TRostlinaForm *>(d.get());
        ASSERT_NE(f, nullptr);
        QTabBar *listy = f->Pages->tabBar();
        ASSERT_GT(listy->count(), 0);
        EXPECT_EQ(listy->tabText(0), QString::fromUtf8(c.prvni));
    }
}
