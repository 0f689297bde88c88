// The single flower dialog: the perennial picker of a new flower through the project's
// databank browser and what a picked perennial proposes, the plant width limits, the rules
// over several flowers, refused heights and the database swatches.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/features/ui/KvetinaForm.h"
#include "dialogs/features/ui/frKoty.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/SluzbyProjektu.h"
#include "common/Cekani.h"
#include "common/Lokalizace.h"
#include "common/ZaPripadu.h"

namespace {

// Two perennials: a red-flowering one 30 to 60 cm high, and one without a first flower colour.
struct tDatabankaKvetin {
    // Declared before db so that it is destroyed after it: members go in reverse order, and the
    // databank works on this folder's path.
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    const tDreviny *predchozi;
    tDatabankaKvetin() {
        // The empty databank file is written first, because the tDreviny built next is given the
        // folder that holds it.
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        tDrevina a = Drevina(1, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"), 10);
        a.TrvCha.BarvaOlisteni = 2;
        a.TrvCha.KvetyBarvy[0] = 12;
        // A range of 30 to 60 cm lets the first test tell a midpoint from either limit: the height
        // it expects to be proposed is 45.
        a.TrvCha.VyskaOd = 30;
        a.TrvCha.VyskaDo = 60;
        a.TrvCha.Stalezel = 2;
        // The position given here is the number the rest of the tests use: 0 for this perennial
        // and 1 for the next, both in r.Rost and as the browser's answer.
        db->WStrom(0, a);
        tDrevina b = Drevina(2, 0, QStringLiteral("Hosta sieboldiana"), QStringLiteral("bohyška"), 10);
        b.TrvCha.BarvaOlisteni = 10;
        // Only the second flower colour place is filled, so the first swatch and the colour
        // proposal have nothing to offer for this perennial.
        b.TrvCha.KvetyBarvy[1] = 14;
        b.TrvCha.VyskaOd = b.TrvCha.VyskaDo = 40;
        db->WStrom(1, b);
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        // The shared databank pointer is borrowed from db, so one of these objects must outlive
        // every form and flower that looks a perennial up.
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    // The destructor's body runs before the members are destroyed, so the shared pointer is put
    // back while db still exists and never dangles.
    ~tDatabankaKvetin() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

// The project's databank browser as a user answers it; it records what it was asked for.
struct tProhlizecKvetin : IProhlizecDrevin {
    // Position of the perennial the user picks; a negative number stands for leaving the browser
    // without a choice.
    int odpoved;
    int volani = 0;
    // Both start as the opposite of what the test expects, so the checks fail if the browser was
    // never asked.
    bool trvalky = false, dreviny = true;
    IProhlizecDrevin *predchozi;
    // Registers itself for its own lifetime and keeps the browser it replaced, which the
    // destructor puts back. Nested instances must therefore end in reverse order, as scopes do.
    explicit tProhlizecKvetin(int o) : odpoved(o) { predchozi = SluzbyProjektu::NastavProhlizecDrevin(this); }
    ~tProhlizecKvetin() override { SluzbyProjektu::NastavProhlizecDrevin(predchozi); }
    int VyberRostlinu(tProjekt *, int, bool t, bool d) override {
        ++volani;
        trvalky = t;
        dreviny = d;
        return odpoved;
    }
};

// Three flowers are made each time, alike except for their notes P0 to P2, but only the first
// pocet of them are selected. pocet may be at most 3, the size of the array.
struct Kvetiny {
    std::unique_ptr<tKvetina> p[3];
    // Gets bare pointers to the flowers owned by p. Being declared after p, it is destroyed before
    // them.
    tVyber v;
    explicit Kvetiny(int pocet) {
        for (int i = 0; i < 3; ++i) {
            p[i] = std::make_unique<tKvetina>(nullptr);
            p[i]->r.Rost = 0;
            // Centimetres, while the dialog shows and reads metres: 40 here appears as 0.40 there.
            p[i]->r.Vyska = 40;
            p[i]->BarvaKvetuBgra = 0xFF0000FF;
            p[i]->BarvaListuBgra = 0xFF00FF00;
            p[i]->PrumerRostliny = 0.5;
            p[i]->r.PoznamkaKInventarizaci = QStringLiteral("P%1").arg(i);
        }
        for (int i = 0; i < pocet; ++i) v.Add(p[i].get(), false);
    }
};

// Replaces a field's text by key presses, as a user would, so the field reports edits that setText
// would not. An empty text leaves the field blank after Delete.
void NapisKvetina(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

} // namespace

TEST(KvetinaForm, NewFlowerPicksAPerennialAndTakesItsProposal) {
    tDatabankaKvetin db;
    struct {
        int vyber, vysledek;
        TAlphaColor kvety;
    } const pripady[] = {
        {0, ModalniVysledek::mrOk, DrevinyDat::DejBarvuPaletyBgra(12)},
        // The first flower index is 0: no flower colour is proposed.
        {1, ModalniVysledek::mrOk, 0},
        {-1, ModalniVysledek::mrCancel, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.vyber);
        tZaznamDialogu zaznam;
        // Must be registered before the form is set up and run: the test never asks for a
        // perennial itself, the dialog does that for a new flower.
        tProhlizecKvetin prohlizec(c.vyber);
        tProjekt projekt;
        tOkno okno;
        okno.Projekt = &projekt;
        tKvetina kvetina(nullptr);
        tVyber v;
        v.Add(&kvetina, false);
        TKvetinaForm f;
        f.Nastav(&v, &okno, true);
        // Queued before exec, which blocks until the dialog closes, so the click on OK happens
        // inside its loop. When the browser is cancelled the dialog is not left visible, and
        // nothing is clicked.
        QTimer::singleShot(0, &f, [&] {
            Cekani::Obehni();
            if (f.isVisible()) QTest::mouseClick(f.OK, Qt::LeftButton);
        });
        EXPECT_EQ(f.exec(), c.vysledek);
        EXPECT_EQ(prohlizec.volani, 1);
        EXPECT_TRUE(prohlizec.trvalky);
        EXPECT_FALSE(prohlizec.dreviny);
        // Without a pick there is no proposal to compare.
        if (c.vyber < 0) continue;
        EXPECT_EQ(kvetina.r.Rost, c.vyber);
        EXPECT_EQ(kvetina.BarvaKvetuBgra, c.kvety);
        EXPECT_EQ(kvetina.BarvaListuBgra, DrevinyDat::DejBarvuPaletyBgra(c.vyber == 0 ? 2 : 10));
        // The middle of the perennial's height range: (30 + 60) / 2 = 45 for the first, and 40 for
        // the second, whose limits are equal.
        EXPECT_EQ(kvetina.r.Vyska, c.vyber == 0 ? 45 : 40);
        EXPECT_EQ(kvetina.Stalezeleny != 0, c.vyber == 0);
    }
}

TEST(KvetinaForm, PlantWidthIsKeptWithinItsLimits) {
    tDatabankaKvetin db;
    struct {
        const char *text;
        // The width is held between 0 and 5: 7 is stored as 5 and -1 as 0, while 1.25 passes
        // unchanged. An empty field writes nothing, so the flower keeps its 0.5.
        double ulozeno;
    } const pripady[] = {{"7", 5}, {"-1", 0}, {"1.25", 1.25}, {"", 0.5}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        tZaznamDialogu zaznam;
        Kvetiny k(1);
        TKvetinaForm f;
        f.Nastav(&k.v, nullptr, false);
        f.show();
        QString text = QString::fromLatin1(c.text);
        // The table writes a point; the field is typed with the separator of the current locale,
        // so 1.25 becomes 1,25 where a comma is used.
        NapisKvetina(f.ePrumerRostliny, text.replace(QLatin1Char('.'), QLocale().decimalPoint()));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        // A width outside the limits is corrected silently and OK still closes the dialog, unlike
        // a height, which is refused with a message.
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_DOUBLE_EQ(k.p[0]->PrumerRostliny, c.ulozeno);
    }
}

TEST(KvetinaForm, SeveralFlowersKeepWhatDiffersAndTextsFollowTheTextRule) {
    tDatabankaKvetin db;
    tZaznamDialogu zaznam;
    Kvetiny k(3);
    k.p[2]->Stalezeleny = 1;
    k.p[2]->BarvaKvetuBgra = 0xFFFF0000;
    for (int i = 0; i < 3; ++i) k.p[i]->r.InvKod = QStringLiteral("K%1").arg(i);
    // Read before the flip below, so the test holds whichever state a new flower starts with.
    const bool kontrolovat = (k.p[0]->r.Par & rpKontrolovat) != 0;
    // Flipping the bit of the last flower alone makes the selection mixed, hence the half-checked
    // box expected below.
    k.p[2]->r.Par ^= rpKontrolovat;
    TKvetinaForm f;
    f.Nastav(&k.v, nullptr, false);
    EXPECT_EQ(f.eStalezeleny->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eKontrolovat->checkState(), Qt::PartiallyChecked);
    // Differing colours are shown as 0, no colour at all; the leaf colour is common to all three
    // and is shown as it is.
    EXPECT_EQ(f.eBarvaKvetu->GetBarvaBgra(), 0u);
    EXPECT_EQ(f.eBarvaListu->GetBarvaBgra(), 0xFF00FF00u);
    f.show();
    // Blanks clear the note of every flower; an empty survey code keeps each one's.
    f.ePoznamkaKInventarizaci->setText(QStringLiteral("  "));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A box left half-checked writes nothing, so the third flower keeps its 1 and the others
        // their 0.
        EXPECT_EQ(k.p[i]->Stalezeleny, i == 2 ? 1 : 0);
        EXPECT_EQ(bool(k.p[i]->r.Par & rpKontrolovat), i == 2 ? !kontrolovat : kontrolovat);
        EXPECT_EQ(k.p[i]->BarvaKvetuBgra, i == 2 ? 0xFFFF0000u : 0xFF0000FFu);
        EXPECT_TRUE(k.p[i]->r.PoznamkaKInventarizaci.isEmpty());
        EXPECT_EQ(k.p[i]->r.InvKod, QStringLiteral("K%1").arg(i));
    }
}

TEST(KvetinaForm, RefusedNumbersWriteNothing) {
    // The numbers of the messages as the user's Czech system writes them.
    const tLokalizace cesky(tLokalizace::Cesky());
    tDatabankaKvetin db;
    struct {
        // pole is the object name by which the field is looked up in the form, and zprava the
        // beginning of the expected message.
        const char *pole, *text, *zprava;
    } const pripady[] = {
        {"eVyska", "400", "Výška: vámi zadaná hodnota (400 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eVyska", "-400", "Výška: vámi zadaná hodnota (-400 m) je mimo povolený rozsah (od 0 do 327,67 m)."},
        {"eVyska", "abc", "Výška: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 327,67 m."},
        {"ePrumerRostliny", "1+", "Šířka květiny: hodnota „1+“ (desetinné číslo) je chybně zadána."},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.pole);
        tZaznamDialogu zaznam;
        Kvetiny k(1);
        TKvetinaForm f;
        f.Nastav(&k.v, nullptr, false);
        f.show();
        // A valid change in another field. It must not reach the flower either, which shows that
        // one refused number stops the whole write.
        NapisKvetina(f.eNadTerenem, QStringLiteral("3"));
        auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(c.pole));
        ASSERT_TRUE(e);
        e->setText(QString::fromUtf8(c.text));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        // Only the beginning is compared, so a message may go on after the text in the table.
        EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QString::fromUtf8(c.zprava)))
            << zaznam.zaznamy[0].text.toStdString();
        EXPECT_EQ(k.p[0]->NadTerenem, 0);
        EXPECT_EQ(k.p[0]->r.Vyska, 40);
    }
}

TEST(KvetinaForm, DatabaseSwatchesHandOnOnlySetColours) {
    tDatabankaKvetin db;
    Kvetiny k(1);
    k.p[0]->r.Rost = 1;  // flower colour index only in the second place
    TKvetinaForm f;
    f.Nastav(&k.v, nullptr, false);
    EXPECT_EQ(f.eVyskaInfo->text(), QStringLiteral("DB: výška ") + QLocale().toString(0.4, 'f', 2));
    // The first colour place of this perennial is empty, so the click must leave the flower's own
    // colour alone.
    f.eKvety[0]->Tlacitko->click();
    EXPECT_EQ(f.eBarvaKvetu->GetBarvaBgra(), 0xFF0000FFu);
    f.eKvety[1]->Tlacitko->click();
    EXPECT_EQ(f.eBarvaKvetu->GetBarvaBgra(), DrevinyDat::DejBarvuPaletyBgra(14));
    f.eListy0->Tlacitko->click();
    EXPECT_EQ(f.eBarvaListu->GetBarvaBgra(), DrevinyDat::DejBarvuPaletyBgra(10));
}

// Flowers of different perennials still show "Výška květiny": a height typed there goes to all
// of them and each keeps its own perennial. "Kontrolovat" is a tree's check and cannot be ticked.
TEST(KvetinaForm, FlowersOfDifferentPerennialsGetOneHeight) {
    tDatabankaKvetin db;
    tZaznamDialogu zaznam;
    Kvetiny k(3);
    k.p[1]->r.Rost = 1;
    // One height differs, so the field opens blank; the perennials differ too, through the second
    // flower.
    k.p[2]->r.Vyska = 55;
    TKvetinaForm f;
    f.Nastav(&k.v, nullptr, false);
    f.show();
    ASSERT_TRUE(f.eVyska->isVisible());
    ASSERT_TRUE(f.eVyska->isEnabled());
    EXPECT_TRUE(f.eVyska->text().isEmpty());
    EXPECT_FALSE(f.eKontrolovat->isEnabled());
    const Qt::CheckState kontrolovat = f.eKontrolovat->checkState();
    QTest::mouseClick(f.eKontrolovat, Qt::LeftButton);
    EXPECT_EQ(f.eKontrolovat->checkState(), kontrolovat);
    // 0.7 m typed with the locale's separator, stored as 70 cm in every flower.
    NapisKvetina(f.eVyska, QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("7"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.p[i]->r.Vyska, 70);
        EXPECT_EQ(k.p[i]->r.Rost, i == 1 ? 1 : 0);
    }
}

// A flower keeps no photos: its dialog offers no "Fotografie" page, alone or with others.
TEST(KvetinaForm, NoPhotoPageForAFlower) {
    tDatabankaKvetin db;
    for (int pocet : {1, 2}) {
        SCOPED_TRACE(pocet);
        Kvetiny k(pocet);
        TKvetinaForm f;
        f.Nastav(&k.v, nullptr, false);
        f.show();
        QStringList zalozky;
        // Hidden pages still count in the tab widget, so only the visible ones are gathered.
        for (int i = 0; i < f.Pages->count(); ++i)
            if (f.Pages->isTabVisible(i)) zalozky << f.Pages->tabText(i);
        EXPECT_FALSE(zalozky.contains(QStringLiteral("Fotografie"))) << qPrintable(zalozky.join(QStringLiteral(", ")));
        // Guards the check above, which an empty list would pass without proving anything.
        EXPECT_FALSE(zalozky.isEmpty());
    }
}

// "Bez barvy" chosen in the picker of the flower or leaf colour is no colour to write: one
// flower, and several whose colours differ, each keep their own.
TEST(KvetinaForm, NoColourChosenKeepsEachFlowersColour) {
    tDatabankaKvetin db;
    const struct {
        const char *nazev;
        bool kvety;
        int pocet;
    } pripady[] = {
        {"flower colour, one flower", true, 1},
        {"flower colour, flowers differ", true, 3},
        {"leaf colour, one flower", false, 1},
        {"leaf colour, flowers differ", false, 3},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zaznam;
        Kvetiny k(c.pocet);
        for (int i = 0; i < c.pocet; ++i) {
            // Each flower gets its own palette entries, 20 to 22 for the flower and 30 to 32 for
            // the leaf, so a colour copied from one to another would show.
            k.p[i]->BarvaKvetuBgra = Barva::PaletaBgra[20 + i];
            k.p[i]->BarvaListuBgra = Barva::PaletaBgra[30 + i];
        }
        // The whole selection as it would be stored, so the comparison after OK also catches a
        // change outside the two colours.
        const auto ulozene = [&] {
            TMemoryStream s;
            k.v.Put(s);
            return s.Data();
        };
        const QByteArray pred = ulozene();
        TKvetinaForm f;
        f.Nastav(&k.v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        tBarva *barva = c.kvety ? f.eBarvaKvetu : f.eBarvaListu;
        bool vybrano = false;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        // Queued before the click that opens the picker, because that click does not return until
        // the modal picker is closed.
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *vyber = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
            if (!vyber) return;
            QRadioButton *bez = vyber->xBezBarvy;
            // Aimed near the left edge, at the button's mark, since the middle of a wide radio
            // button may lie outside the part that reacts.
            QTest::mouseClick(bez, Qt::LeftButton, {}, QPoint(8, bez->height() / 2));
            vybrano = bez->isChecked();
            QTest::mouseClick(vyber->btnOk, Qt::LeftButton);
            // Ends the picker if OK did not, otherwise its loop would hold the test forever.
            if (vyber->isVisible()) vyber->reject();
        });
        QTest::mouseClick(barva, Qt::LeftButton, {}, barva->rect().center());
        // Stays false if no picker came up or the choice did not take, in which case unchanged
        // colours would prove nothing.
        ASSERT_TRUE(vybrano);
        EXPECT_TRUE(barva->BezBarvy());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(ulozene(), pred);
        for (int i = 0; i < c.pocet; ++i) {
            EXPECT_EQ(k.p[i]->BarvaKvetuBgra, Barva::PaletaBgra[20 + i]) << i;
            EXPECT_EQ(k.p[i]->BarvaListuBgra, Barva::PaletaBgra[30 + i]) << i;
        }
    }
}
