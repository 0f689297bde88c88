// The project settings dialog through its controls: what OK stores and when it asks the
// elements to refresh, the page it opens on, the position display and the map addresses,
// the defaults file for new projects, and the colour samples on pixels.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Pomocne.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "exchange/geodesy/Souradnice.h"
#include "project/Projekt.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/nastaveni/NastaveniForm.h"

using namespace NastaveniTest;

namespace {
// Shared ground for the dialog tests: it points the data folder at a temporary one, catches the
// addresses the dialog would open and records its messages, so a test reaches neither the user's
// files nor a browser. Each test fills a dialog from the project p, works its controls and presses
// OK or Cancel. It then reads p, or fills a second dialog from p to see how the stored value is
// shown.
struct NastaveniForm_ : ::testing::Test {
    tZaznamDialogu zpravy;
    QTemporaryDir data;
    // Member initialisers run before the constructor body, so this and puvodniOtevri hold the
    // former values by the time the body replaces them.
    QString puvodniSlozkaDat = SlozkaDat;
    std::vector<QUrl> adresy;
    std::function<void(const QUrl &)> puvodniOtevri = TNastaveniForm::OtevriAdresu();
    tProjekt p;

    NastaveniForm_() {
        SlozkaDat = data.path() + u'/';
        TNastaveniForm::OtevriAdresu() = [this](const QUrl &u) { adresy.push_back(u); };
    }
    // Both are globals that outlive the test. The opener has to go back above all, because the
    // lambda put there writes into adresy of this very object.
    ~NastaveniForm_() override {
        SlozkaDat = puvodniSlozkaDat;
        TNastaveniForm::OtevriAdresu() = puvodniOtevri;
    }
    // Builds a new dialog filled from p as it stands now, without showing it. Called again after
    // OK it proves what was stored, since nothing carries over from the earlier dialog but p. The
    // defaults stand for the general settings command given from a plan window.
    std::unique_ptr<TNastaveniForm> Otevri(int kod = pkNastaveniProjektu, tTypOkna typ = toPudorys) {
        auto f = std::make_unique<TNastaveniForm>();
        f->Nastav(&p, kod, typ);
        return f;
    }
};
} // namespace

TEST_F(NastaveniForm_, TypingChoosesTheKindOfSizeAndFillingDoesNot) {
    // Starting from the true size makes both halves of the test visible: if filling xPomerna
    // counted as typing, the choice would already have moved to xRealna0.
    p.Vykres.Realna = true;
    auto f = Otevri();
    EXPECT_TRUE(f->xRealna1->isChecked());  // filled xPomerna and xStari without flipping
    Napis(f->xPomerna, "80");
    EXPECT_TRUE(f->xRealna0->isChecked());
    Napis(f->xStari, "15");
    EXPECT_TRUE(f->xRealna1->isChecked());
    // The field typed last decides the kind of size, so Realna ends false. The age of 15 typed
    // before it is stored all the same: the choice does not discard the other field.
    Napis(f->xPomerna, "75");
    Klikni(f->btnOk);
    EXPECT_FALSE(p.Vykres.Realna);
    EXPECT_EQ(p.Vykres.PomVelikost, 75);
    EXPECT_EQ(p.Vykres.Stari, 15);
}

// The bounds are those of a signed 16-bit number, -32768 to 32767. Cut down to 16 bits, 40000
// would turn into -25536, so OK has to refuse it before storing.
TEST_F(NastaveniForm_, SixteenBitFieldsRefuseWhatTheyCannotHold) {
    for (const char *text : {"40000", "-40000"}) {
        for (bool stari : {true, false}) {
            // A recorder for this round alone, so that the count of exactly one message is not
            // raised by the rounds before.
            tZaznamDialogu z;
            auto f = Otevri();
            Napis(stari ? f->xStari : f->xPomerna, QString::fromLatin1(text));
            Klikni(f->btnOk);
            // The result stays 0 because a refused OK does not accept the dialog; the project
            // keeps its initial 20 and 67.
            EXPECT_EQ(f->result(), 0) << text;
            ASSERT_EQ(z.zaznamy.size(), 1u) << text;
            EXPECT_TRUE(z.zaznamy[0].text.startsWith(stari ? QStringLiteral("Stáří výsadby: vámi zadaná hodnota")
                                                           : QStringLiteral("Poměrná velikost: vámi zadaná hodnota")))
                << z.zaznamy[0].text.toStdString();
            EXPECT_EQ(p.Vykres.Stari, 20);
            EXPECT_EQ(p.Vykres.PomVelikost, 67);
        }
    }
    // The upper bound itself still fits and is accepted.
    auto f = Otevri();
    Napis(f->xStari, "32767");
    Klikni(f->btnOk);
    EXPECT_EQ(p.Vykres.Stari, 32767);
}

TEST_F(NastaveniForm_, RoundingRowsAndWhenElementsAreRefreshed) {
    struct tPripad {
        const char *hranice, *krok;
        double prah;
        // The step is stored in ten-thousandths: 5 is 50000, 2.5 is 25000, and the 10000 in the
        // rows with a zero or empty step is a step of 1.
        int64_t naNasobky;
        bool aktualizovat;
    } pripady[] = {
        {"50", "5", 50, 50000, false},       // as shown: no change
        {"", "5", 0, 50000, true},           // an empty threshold stores 0
        {"50", "0", 50, 10000, true},        // a step of 0 stores 1
        {"50", "", 50, 10000, true},         // so does an empty one
        {"49.6", "2.5", 50, 25000, true},    // thresholds are whole numbers
        {"10*5", "10/4", 50, 25000, true},   // both are expressions
    };
    for (const tPripad &c : pripady) {
        // A new project for each case, because the flag tells a change against the values the
        // dialog was filled with. Had one case stored its step in a shared project, the first
        // row's "no change" would depend on the order of the rows.
        tProjekt q;
        auto f = std::make_unique<TNastaveniForm>();
        f->Nastav(&q, pkNastaveniProjektu, toPudorys);
        Napis(f->eZaokrouhlovaniHranice[0], QString::fromLatin1(c.hranice));
        f->frZaokrouhlovaniHranice[0]->eNaNasobky->setCurrentText(QString::fromLatin1(c.krok));
        Klikni(f->btnOk);
        ASSERT_EQ(f->result(), ModalniVysledek::mrOk) << c.hranice << " " << c.krok;
        const tZaokrouhlovaniPrah &pr = q.Vykres.ZaokrouhlovaniRostlin.Nastaveni[0];
        EXPECT_EQ(pr.Prah, c.prah) << c.hranice;
        EXPECT_EQ(pr.Pravidlo.NaNasobky, c.naNasobky) << c.krok;
        // The flag compares stored values, not typed text. In the row with 49.6 the threshold
        // rounds to 50, which is what was there, so the refresh comes from the step going from 5
        // to 2.5.
        EXPECT_EQ(f->AktualizovatPrvky, c.aktualizovat) << c.hranice << " " << c.krok;
        // The third rule is stored with step 0 and stays so while it is not touched.
        EXPECT_EQ(q.Vykres.ZaokrouhlovaniRostlin.Nastaveni[2].Pravidlo.NaNasobky, 0);
    }
    // Notes alone are no change of the rounding.
    auto f = Otevri();
    f->ePoznamky->setPlainText(QStringLiteral("jen poznámka"));
    Klikni(f->btnOk);
    EXPECT_FALSE(f->AktualizovatPrvky);
    EXPECT_EQ(p.Vykres.Poznamky, "jen poznámka");
}

// The limit follows from storing the step in ten-thousandths as a 64-bit integer:
// 9223372036854775807 / 10000 leaves 922337203685477 whole. A step of 10^16 would overflow when
// multiplied. The message counts rows from one, so index 1 is its second row.
TEST_F(NastaveniForm_, RoundingStepBeyondItsStoredRangeIsRefused) {
    auto f = Otevri();
    f->frZaokrouhlovaniHranice[1]->eNaNasobky->setCurrentText(QStringLiteral("10^16"));
    Klikni(f->btnOk);
    EXPECT_EQ(f->result(), 0);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(zpravy.zaznamy[0].text, QStringLiteral("Zaokrouhlování, 2. řádek – zaokrouhlit na násobky čísla: vámi zadaná "
                                                     "hodnota (10000000000000000) je mimo povolený rozsah (od 0 do 922337203685477)."));
    // The second rule keeps its initial step of 10, stored as 100000.
    EXPECT_EQ(p.Vykres.ZaokrouhlovaniRostlin.Nastaveni[1].Pravidlo.NaNasobky, 100000);
}

TEST_F(NastaveniForm_, HatchingSwitchAndTheOtherPlanOptions) {
    // A negative number means hatching is off. Using -5 and not -1 shows that the check box goes
    // by the sign and not by one particular value.
    p.Vykres.ZobrazeneSrafovaniXXX = -5;
    auto f = Otevri();
    EXPECT_FALSE(f->xZobrazitSrafovani->isChecked());
    Klikni(f->xZobrazitSrafovani);
    Klikni(f->xVykacene[2]);
    Napis(f->xSilneCaryNepouzivatPod, "2*100");
    Klikni(f->btnOk);
    // Switching on stores 0, and switching off further down stores -1, so the -5 from before is
    // not brought back.
    EXPECT_EQ(p.Vykres.ZobrazeneSrafovaniXXX, 0);
    EXPECT_EQ(p.Vykres.Vykacene, 2);
    EXPECT_EQ(p.Vykres.SilneCaryNepouzivatPod, 200);

    auto g = Otevri();
    EXPECT_TRUE(g->xZobrazitSrafovani->isChecked());
    Klikni(g->xZobrazitSrafovani);
    Klikni(g->btnOk);
    EXPECT_EQ(p.Vykres.ZobrazeneSrafovaniXXX, -1);
}

// The window type picks the page just for the general settings command. The commands for plant age
// and month go to the general page and to their own field whatever the window, as the last row
// shows: a perspective window, yet not the 3D page.
TEST_F(NastaveniForm_, PageAndFocusFollowTheCommandAndTheWindow) {
    struct {
        int kod;
        tTypOkna typ;
        const char *stranka;
    } pripady[] = {
        {pkNastaveniProjektu, toPudorys, "Půdorysné zobrazení"},
        {pkNastaveniProjektu, toTeren, "Půdorysné zobrazení"},
        {pkNastaveniProjektu, toAxonometrie, "Prostorová zobrazení (3D)"},
        {pkNastaveniProjektu, toPerspektiva, "Prostorová zobrazení (3D)"},
        {pkNastaveniProjektu, toRozvrzeniTisku, "Obecné"},
        {pkNastaveniStariRostlin, toPudorys, "Obecné"},
        {pkNastaveniMesice, toPerspektiva, "Obecné"},
    };
    for (const auto &c : pripady) {
        auto f = Otevri(c.kod, c.typ);
        f->show();
        EXPECT_EQ(f->pg->tabText(f->pg->currentIndex()), QString::fromUtf8(c.stranka)) << c.kod << " " << int(c.typ);
        if (c.kod == pkNastaveniStariRostlin) {
            EXPECT_EQ(f->focusWidget(), f->xStari);
        }
        if (c.kod == pkNastaveniMesice) {
            EXPECT_EQ(f->focusWidget(), f->xAktMesic);
            // Czech month names whatever the system's language.
            ASSERT_EQ(f->xAktMesic->count(), 12);
            EXPECT_EQ(f->xAktMesic->itemText(0), QStringLiteral("leden"));
            EXPECT_EQ(f->xAktMesic->itemText(6), QStringLiteral("červenec"));
            EXPECT_EQ(f->xAktMesic->itemText(11), QStringLiteral("prosinec"));
        }
    }
}

TEST_F(NastaveniForm_, NationalGridDisplayMatchesTheConversion) {
    auto f = Otevri();
    EXPECT_EQ(f->eSouradniceJtsk->text(), "?");  // no position
    // Latitude 35 with longitude 15 is a readable position but lies outside what the national grid
    // conversion accepts, so the display falls back to the same "?" as with no position, and the
    // convergence is left empty.
    Napis(f->eGpsPoziceSirka, "35");
    Napis(f->eGpsPoziceDelka, "15");
    EXPECT_EQ(f->eSouradniceJtsk->text(), "?");
    EXPECT_TRUE(f->eKonvergenceJtsk->text().isEmpty());

    Napis(f->eGpsPoziceSirka, "50.0875");
    Napis(f->eGpsPoziceDelka, "14.4213");
    tBod jtsk{};
    ASSERT_TRUE(Wgs84NaJtsk(jtsk, 50.0875, 14.4213));
    // The conversion gives coordinates with the opposite sign to the one shown, hence the minus on
    // both: xx is shown as Y and yy as X.
    EXPECT_EQ(f->eSouradniceJtsk->text(), QString::asprintf("Y=%.3f  X=%.3f", -jtsk.xx, -jtsk.yy));
    // The displayed convergence passes through single precision. Ten decimals are more than a
    // float holds, so the expected value has to be rounded to float too, or the last digits of the
    // two texts would differ.
    const float konv = float(-KonvergenceMeridianuJtsk(jtsk) * 180 / M_PI);
    EXPECT_EQ(f->eKonvergenceJtsk->text(), QString::asprintf("%.10f", double(konv)));
    Klikni(f->btnOk);
    EXPECT_DOUBLE_EQ(p.Vykres.GpsPoziceSirka, 50.0875);
    EXPECT_DOUBLE_EQ(p.Vykres.GpsPoziceDelka, 14.4213);
    // Shown again with the hemisphere letters.
    auto g = Otevri();
    EXPECT_TRUE(g->eGpsPoziceSirka->text().startsWith(PismenoSirky(50.0875)));
    EXPECT_NE(g->eSouradniceJtsk->text(), "?");
}

TEST_F(NastaveniForm_, APositionWithStrayLettersOrBeyondThePoleIsRefusedNamingTheField) {
    // Typed with a slip of the keyboard or pasted with a word around it, a position read by
    // skipping what is not a number moves the site unseen: OK refuses it and keeps the site.
    struct tPripad {
        bool sirka;
        const char *text, *zacatekZpravy;
    } pripady[] = {
        {true, "Praha 50", "Zeměpisná šířka (N): poloha „Praha 50“ je chybně zadána."},
        {false, "14o25'", "Zeměpisná délka (E): poloha „14o25'“ je chybně zadána."},
        {true, "95", "Zeměpisná šířka (N): vámi zadaná hodnota"},
        {false, "W 181", "Zeměpisná délka (E): vámi zadaná hodnota"},
    };
    // A known site is stored first, so that a refused entry can be told from one that cleared or
    // moved it. The comparisons below are exact because the numbers must not have been touched at
    // all.
    p.Vykres.GpsPoziceSirka = 50.0875;
    p.Vykres.GpsPoziceDelka = 14.4213;
    // Two refusals are told apart by their messages. A text that cannot be read as a position,
    // such as a letter o in place of the degree sign, is called wrongly entered. A readable number
    // beyond 90 degrees of latitude or 180 of longitude is reported as a value out of range.
    for (const tPripad &c : pripady) {
        tZaznamDialogu z;
        auto f = Otevri();
        QLineEdit *e = c.sirka ? f->eGpsPoziceSirka : f->eGpsPoziceDelka;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromUtf8(c.text));
        Klikni(f->btnOk);
        EXPECT_EQ(f->result(), 0) << c.text;
        ASSERT_EQ(z.zaznamy.size(), 1u) << c.text;
        EXPECT_TRUE(z.zaznamy[0].text.startsWith(QString::fromUtf8(c.zacatekZpravy))) << z.zaznamy[0].text.toStdString();
        EXPECT_EQ(p.Vykres.GpsPoziceSirka, 50.0875) << c.text;
        EXPECT_EQ(p.Vykres.GpsPoziceDelka, 14.4213) << c.text;
    }
    // The hemisphere's letters are what the field shows: typed, they are taken.
    auto f = Otevri();
    f->eGpsPoziceDelka->setFocus();
    f->eGpsPoziceDelka->selectAll();
    QTest::keyClick(f->eGpsPoziceDelka, Qt::Key_Delete);
    QTest::keyClicks(f->eGpsPoziceDelka, QStringLiteral("W 8.5"));
    Klikni(f->btnOk);
    EXPECT_DOUBLE_EQ(p.Vykres.GpsPoziceDelka, -8.5);
}

TEST_F(NastaveniForm_, PositionWithTypographicPrimesReadsMinutesAndSeconds) {
    // Typed and pasted as copied from a web page: the primes mark minutes and seconds.
    const double sirka = 50 + 5 / 60.0 + 15 / 3600.0, delka = 14 + 25 / 60.0 + 17 / 3600.0;
    // The expected grid text is computed from decimal degrees, 50° 5' 15" being 50.0875, so the
    // dialog's reading of the primes is checked against a value that did not pass through its
    // parser.
    tBod jtsk{};
    ASSERT_TRUE(Wgs84NaJtsk(jtsk, sirka, delka));
    const QString ocekavano = QString::asprintf("Y=%.3f  X=%.3f", -jtsk.xx, -jtsk.yy);
    auto f = Otevri();
    Napis(f->eGpsPoziceSirka, QString::fromUtf16(u"50°5\u203215\u2033N"));
    Napis(f->eGpsPoziceDelka, QString::fromUtf16(u"14°25\u203217\u2033E"));
    EXPECT_EQ(f->eSouradniceJtsk->text(), ocekavano);

    // Spoils the display on purpose: without a different text in between, the check after pasting
    // would pass on what typing had left there.
    Napis(f->eGpsPoziceSirka, "1");
    ASSERT_NE(f->eSouradniceJtsk->text(), ocekavano);
    QApplication::clipboard()->setText(QString::fromUtf16(u"50°5\u203215\u2033N, 14°25\u203217\u2033E"));
    Klikni(f->aVlozitSouradnice);
    EXPECT_TRUE(zpravy.Texty().isEmpty());
    EXPECT_EQ(f->eSouradniceJtsk->text(), ocekavano);
    Klikni(f->btnOk);
    // The tolerance is for rounding in the sums of degrees, minutes and seconds only; one second
    // of arc is about 2.8e-4 of a degree.
    EXPECT_NEAR(p.Vykres.GpsPoziceSirka, sirka, 1e-12);
    EXPECT_NEAR(p.Vykres.GpsPoziceDelka, delka, 1e-12);
}

// A position typed in whole minutes, or a hair below the next one, is shown again carried into
// the minute and the degree: never "24' 60\"", which reads as a different place.
TEST_F(NastaveniForm_, PositionOnAWholeMinuteIsShownCarriedIntoIt) {
    struct Pripad {
        const char *sirka, *delka;
        const char16_t *ukazSirka, *ukazDelka;
    } const pripady[] = {
        {"50°5'", "14°25'", u"N 50° 5' 0.00000\"", u"E 14° 25' 0.00000\""},
        {"49°59'59.999999\"", "-14°59'59.9999999\"", u"N 50° 0' 0.00000\"", u"W 15° 0' 0.00000\""},
    };
    // The second case needs the carry twice. At five decimals 59.999999 seconds print as 60.00000,
    // which makes 60 minutes, which makes a degree: 49° 59' becomes 50° 0'. The western longitude
    // is carried by its size, 14° 59' to 15° 0', and the minus turns into the letter W.
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.sirka);
        auto f = Otevri();
        Napis(f->eGpsPoziceSirka, QString::fromUtf8(c.sirka));
        Napis(f->eGpsPoziceDelka, QString::fromUtf8(c.delka));
        Klikni(f->btnOk);
        // A second dialog is needed because the carried form is produced from the stored number,
        // not from the text typed into the first.
        auto g = Otevri();
        EXPECT_EQ(g->eGpsPoziceSirka->text(), QString::fromUtf16(c.ukazSirka));
        EXPECT_EQ(g->eGpsPoziceDelka->text(), QString::fromUtf16(c.ukazDelka));
    }
}

// A site less than a degree west of Greenwich typed with a minus, as degrees and minutes, is
// west: the project keeps -0.383 degrees, not +0.383; so is a minus with whole degrees.
TEST_F(NastaveniForm_, PositionTypedWithAMinusBeforeDegreesAndMinutesIsSouthOrWest) {
    // The minus belongs to the whole position, not to the degrees alone: -1°30' is -(1 + 30/60) =
    // -1.5, not -0.5. With zero degrees the sign cannot be taken from the number, as -0 equals 0,
    // so the parser has to remember it from the text.
    auto f = Otevri();
    Napis(f->eGpsPoziceSirka, QStringLiteral("-1°30'"));
    Napis(f->eGpsPoziceDelka, QStringLiteral("-0°23'"));
    Klikni(f->btnOk);
    EXPECT_DOUBLE_EQ(p.Vykres.GpsPoziceSirka, -1.5);
    EXPECT_DOUBLE_EQ(p.Vykres.GpsPoziceDelka, -23 / 60.0);
    // Shown again with the letters of the south and the west.
    auto g = Otevri();
    EXPECT_TRUE(g->eGpsPoziceSirka->text().startsWith(PismenoSirky(-1.5))) << g->eGpsPoziceSirka->text().toStdString();
    EXPECT_TRUE(g->eGpsPoziceDelka->text().startsWith(PismenoDelky(-0.4))) << g->eGpsPoziceDelka->text().toStdString();
}

// The first two clicks come before any position is typed and give the bare addresses; the same
// buttons then give the site. One map takes the longitude first, as x, with seven decimals, the
// other the latitude first with six.
TEST_F(NastaveniForm_, MapButtonsOpenTheSiteOrTheBareAddresses) {
    auto f = Otevri();
    Klikni(f->aMapaCz);
    Klikni(f->aMapaGoogle);
    Napis(f->eGpsPoziceSirka, "49.5");
    Napis(f->eGpsPoziceDelka, "16.25");
    Klikni(f->aMapaCz);
    Klikni(f->aMapaGoogle);
    ASSERT_EQ(adresy.size(), 4u);
    EXPECT_EQ(adresy[0].toString(), "https://mapy.cz/");
    EXPECT_EQ(adresy[1].toString(), "https://www.google.com/");
    // Compared in encoded form, so that the comma and the space in the query must appear as %2C
    // and %20.
    EXPECT_EQ(adresy[2].toString(QUrl::FullyEncoded).toStdString(),
              "https://mapy.cz/?x=16.2500000&y=49.5000000&z=15&q=49.5000000N%2C%2016.2500000E");
    EXPECT_EQ(adresy[3].toString(QUrl::FullyEncoded).toStdString(), "https://www.google.com/maps?q=N+49.500000+E+16.250000+(HTW)");
}

TEST_F(NastaveniForm_, PastedPositionOrItsError) {
    auto f = Otevri();
    QApplication::clipboard()->setText(QStringLiteral("49.1234N, 16.5678E"));
    Klikni(f->aVlozitSouradnice);
    EXPECT_FALSE(f->eGpsPoziceSirka->text().isEmpty());
    EXPECT_NE(f->eSouradniceJtsk->text(), "?");
    const QString sirka = f->eGpsPoziceSirka->text();

    QString s, d, chyba;
    const QString spatny = QStringLiteral("49.5, 14.5x");
    // The parser is asked directly for its error, and the dialog must show that same text. The
    // test thus holds when the wording changes, as long as the dialog passes the error on
    // unaltered.
    ASSERT_FALSE(RozeberGpsText(spatny, s, d, chyba));
    ASSERT_FALSE(chyba.isEmpty());
    QApplication::clipboard()->setText(spatny);
    Klikni(f->aVlozitSouradnice);
    EXPECT_EQ(zpravy.Texty(), QStringList{chyba});
    // A failed paste keeps the position from the good one before it.
    EXPECT_EQ(f->eGpsPoziceSirka->text(), sirka);
}

TEST_F(NastaveniForm_, DefaultsSavedLoadedAndUsedByNewProjects) {
    auto f = Otevri();
    // Nothing saved yet: the message, no control changes.
    Napis(f->xStari, "33");
    Klikni(f->aNacistVychozi);
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Žádné výchozí nastavení dosud nebylo uloženo.")});
    EXPECT_EQ(f->xStari->text(), "33");

    // Saved after the question, then a new project starts with them.
    Napis(f->xStari, "12");
    // The option starts switched on, so this click turns it off and gives the defaults file a
    // second value that differs from a plain new project.
    Klikni(f->xDelkyPriNavrhu);
    zpravy.odpovedi = {0};  // No: nothing written
    Klikni(f->aUlozitVychozi);
    EXPECT_FALSE(QFile::exists(SlozkaDat + "Projekt.dat"));
    zpravy.odpovedi = {1};
    Klikni(f->aUlozitVychozi);
    ASSERT_TRUE(QFile::exists(SlozkaDat + "Projekt.dat"));
    // Saving defaults takes the values from the controls and writes only the file; p still has its
    // initial 20.
    EXPECT_EQ(p.Vykres.Stari, 20);  // the project itself waits for OK
    // Must be created after the file is written, since a project takes its defaults when it is
    // constructed.
    tProjekt novy;
    EXPECT_EQ(novy.Vykres.Stari, 12);
    EXPECT_FALSE(novy.Vykres.DelkyPriNavrhu);

    // Loaded into another dialog.
    auto g = Otevri();
    // A dialog shows its project's own values, 20 here, until the defaults are loaded on request.
    EXPECT_EQ(g->xStari->text(), "20");
    Klikni(g->aNacistVychozi);
    EXPECT_EQ(g->xStari->text(), "12");
    EXPECT_FALSE(g->xDelkyPriNavrhu->isChecked());
}

TEST_F(NastaveniForm_, DamagedDefaultsFileChangesNoControl) {
    tVykres v;
    // The 44 in the file differs from the 7 typed later, so a load that applied what it managed to
    // read before failing would show in the field.
    v.Stari = 44;
    v.SaveToFile(SlozkaDat + "Projekt.dat");
    QFile soubor(SlozkaDat + "Projekt.dat");
    ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
    // Half the file leaves a genuine beginning that breaks off, so the error comes up during
    // reading and not for want of a file.
    soubor.resize(soubor.size() / 2);
    soubor.close();
    auto f = Otevri();
    Napis(f->xStari, "7");
    Klikni(f->aNacistVychozi);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_TRUE(zpravy.zaznamy[0].text.startsWith(QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (")))
        << zpravy.zaznamy[0].text.toStdString();
    EXPECT_EQ(f->xStari->text(), "7");
}

TEST_F(NastaveniForm_, FactoryValuesOnlyAfterYes) {
    // Both values are set away from the factory ones, so that resetting them can be seen.
    p.Vykres.Stari = 5;
    p.Vykres.NLQ_Pudorys = false;
    auto f = Otevri();
    zpravy.odpovedi = {0};
    Klikni(f->aTovarniNastaveni);
    EXPECT_EQ(f->xStari->text(), "5");
    zpravy.odpovedi = {1};
    Klikni(f->aTovarniNastaveni);
    EXPECT_EQ(f->xStari->text(), "20");
    EXPECT_TRUE(f->xNLQ_Pudorys->isChecked());
    // Factory values go into the controls only. The project has 5 before and after Cancel, so the
    // reset can still be abandoned.
    EXPECT_EQ(p.Vykres.Stari, 5);
    Klikni(f->btnStorno);
    EXPECT_EQ(p.Vykres.Stari, 5);
}

TEST_F(NastaveniForm_, ColourSamplesOnPixels) {
    const QImage vzorek = TNastaveniForm::VzorekBarev();
    // 18 × 12 is 216 pixels, one for each palette entry from 16 to 231.
    ASSERT_EQ(vzorek.size(), QSize(18, 12));
    // Every palette entry 16 to 231 once.
    QSet<QRgb> barvy;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 18; ++x) barvy.insert(vzorek.pixel(x, y));
    // Some entries may share a colour, so the check asks for at least 200 different ones and not
    // for all 216.
    EXPECT_GE(barvy.size(), 200);

    const QImage seda = TNastaveniForm::PrevedVzorek(vzorek, trbSeda, 150, 255);
    const QImage barevna = TNastaveniForm::PrevedVzorek(vzorek, trbStandardni, 150, 255);
    const QImage bila = TNastaveniForm::PrevedVzorek(vzorek, trbBila, 0, 255);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb s = seda.pixel(x, y), b = barevna.pixel(x, y), o = vzorek.pixel(x, y);
            EXPECT_EQ(qRed(s), qGreen(s));
            EXPECT_EQ(qGreen(s), qBlue(s));
            EXPECT_GE(qRed(s), 150);
            EXPECT_LE(qRed(s), 255);
            // Each channel is squeezed into the range from Min to Max in whole numbers, with 106
            // being 255 - 150 + 1. So 0 gives 150, and 255 gives 150 + 105 = 255, both ends
            // included.
            EXPECT_EQ(qRed(b), 150 + qRed(o) * 106 / 256);
            EXPECT_EQ(qBlue(b), 150 + qBlue(o) * 106 / 256);
            // Grey is computed from the channels already squeezed, not from the original ones. The
            // weights add up to 256, so a squeezed white of 255 stays 255.
            EXPECT_EQ(qRed(s), (77 * qRed(b) + 150 * qGreen(b) + 29 * qBlue(b)) / 256);
            EXPECT_EQ(bila.pixel(x, y), qRgb(255, 255, 255));
        }
    // A profile from the menu sets the row and its sample at once.
    auto f = Otevri();
    // This number is not the position in the menu used below: profile 4 is grey from 150, while
    // the menu action at index 4 sets white from 0.
    f->NastavProfil(1, 4);
    EXPECT_EQ(f->eBarvy[1]->currentIndex(), int(trbSeda));
    EXPECT_EQ(f->eBarvyMin[1]->value(), 150);
    // The label holds an enlarged sample, so it is scaled back to 18 × 12 before its first pixel
    // is compared.
    EXPECT_EQ(f->xVzorekB[1]->pixmap().toImage().scaled(18, 12).pixel(0, 0),
              seda.pixel(0, 0));
    Klikni(f->btnOk);
    EXPECT_EQ(p.Vykres.BarvyOstatni.Rezim, trbSeda);
    EXPECT_EQ(p.Vykres.BarvyOstatni.Min, 150);

    // The button and the arrow beside it open the same menu of five profiles for their row.
    auto g = Otevri();
    g->show();
    const struct {
        QAbstractButton *co;
        int polozka;
        int rezim, min;
    } nabidky[] = {{g->aProfil[2], 4, trbBila, 0}, {g->imgProfil[2], 1, trbStandardni, 150}};
    for (const auto &n : nabidky) {
        SCOPED_TRACE(n.co->objectName().toStdString());
        QStringList polozky;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        // Armed before the click, because the click does not return while the menu is open; the
        // timer fires inside the menu's own loop. If no menu is up, the handler leaves the list
        // empty and the count of five below fails.
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!m) return;
            for (QAction *a : m->actions()) polozky << a->text();
            m->actions().value(n.polozka)->trigger();
            // Triggering an action from code does not close the menu, so it is closed here to let
            // the click return.
            m->close();
        });
        Klikni(n.co);
        EXPECT_EQ(polozky.size(), 5);
        EXPECT_EQ(g->eBarvy[2]->currentIndex(), n.rezim);
        EXPECT_EQ(g->eBarvyMin[2]->value(), n.min);
    }
}

TEST_F(NastaveniForm_, WireframeAndStandard3D) {
    auto f = Otevri();
    zpravy.odpovedi = {1};
    Klikni(f->aDratene3D);
    EXPECT_TRUE(f->xDratene3D->isChecked());
    // The wireframe preset reaches past its own check box: it also sets the colour rows to grey
    // from 150 and, once confirmed, plain sky and ground colours from the palette.
    EXPECT_EQ(f->eBarvy[1]->currentIndex(), int(trbSeda));
    EXPECT_EQ(f->eBarvyMin[0]->value(), 150);
    Klikni(f->btnOk);
    EXPECT_TRUE(p.Vykres.Dratene3D);
    EXPECT_EQ(p.Vykres.OblohaBarvaBgra, Barva::PaletaBgra[195]);
    EXPECT_EQ(p.Vykres.PodkladLetoBarvaBgra, Barva::PaletaBgra[194]);
    EXPECT_FALSE(p.Vykres.Bleskove3D);

    // Starts from the wireframe project just stored, so the standard preset has something to undo:
    // the mode, the lowest brightness back to 0 and the sky colour.
    auto g = Otevri();
    zpravy.odpovedi = {1};
    Klikni(g->aStandardni3D);
    Klikni(g->btnOk);
    EXPECT_FALSE(p.Vykres.Dratene3D);
    EXPECT_EQ(p.Vykres.BarvyOstatni.Rezim, trbStandardni);
    EXPECT_EQ(p.Vykres.BarvyOstatni.Min, 0);
    EXPECT_EQ(p.Vykres.OblohaBarvaBgra, Barva::PaletaBgra[116]);
}

TEST_F(NastaveniForm_, SettingsCommandOpensTheDialogOnTheWindowsPage) {
    tDialogyPlanu dialogy;
    // The former dialogs are kept and put back at the end, since dialogy is local and the
    // registration would otherwise point to a destroyed object.
    const auto predchozi = DialogyProjektu::Nastav(&dialogy);
    QString stranka;
    // Set up before the command is given, because the command does not return until the dialog
    // closes. The page is read in here for the same reason: afterwards there is no dialog to ask.
    Ovladej<TNastaveniForm>([&](TNastaveniForm *d) {
        stranka = d->pg->tabText(d->pg->currentIndex());
        d->frZaokrouhlovaniHranice[0]->eNaNasobky->setCurrentText(QStringLiteral("3"));
        Klikni(d->btnOk);
    });
    p.ZmenNastaveni(pkNastaveniProjektu, nullptr);
    EXPECT_EQ(stranka, "Půdorysné zobrazení");
    // The typed step of 3 in ten-thousandths.
    EXPECT_EQ(p.Vykres.ZaokrouhlovaniRostlin.Nastaveni[0].Pravidlo.NaNasobky, 30000);
    EXPECT_TRUE(p.Zmeneno());
    DialogyProjektu::Nastav(predchozi);
}

// The sky preview is loaded when the user picks either texture, the ground's as well as the
// sky's, so that the sky page shows the picture the 3D windows will draw.
TEST_F(NastaveniForm_, EitherTextureRadioLoadsTheSkyPreview) {
    // The loader is replaced by one that notes the number asked for and returns a blue picture, so
    // the test depends on no texture files. It writes into a local vector, so the former loader is
    // put back at the end.
    const auto puvodni = TNastaveniForm::NahledOblohy();
    std::vector<int> nacteno;
    TNastaveniForm::NahledOblohy() = [&nacteno](int cislo, QSize velikost) {
        nacteno.push_back(cislo);
        QImage o(velikost, QImage::Format_RGB32);
        o.fill(Qt::blue);
        return o;
    };
    // Neither the sky nor the ground starts with a texture, so either radio button clicked below
    // is a real change.
    p.Vykres.OblohaTyp = 0;
    p.Vykres.PodkladTyp = 0;
    for (const bool zeme : {true, false}) {
        SCOPED_TRACE(zeme);
        nacteno.clear();
        auto f = Otevri();
        f->show();
        QTabBar *listy = f->pg->tabBar();
        QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(f->pg->indexOf(f->pgObloha)).center());
        ASSERT_EQ(f->pg->currentWidget(), f->pgObloha);
        // Opening the page loads nothing yet; the one load counted below therefore comes from the
        // radio button.
        EXPECT_TRUE(nacteno.empty());
        QRadioButton *volba = zeme ? f->eZemeTyp1 : f->eOblohaTyp1;
        // On its caption: the layout makes the button wider than what takes a click.
        QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(30, volba->height() / 2));
        ASSERT_EQ(nacteno.size(), 1u);
        // The number is that of the chosen sky even when the ground's button was clicked.
        EXPECT_EQ(nacteno[0], f->xOblohaNebe->currentIndex());
        const QImage nahled = f->xOblohaNebePreview->pixmap().toImage();
        ASSERT_FALSE(nahled.isNull());
        EXPECT_EQ(QColor(nahled.pixel(nahled.width() / 2, nahled.height() / 2)), QColor(Qt::blue));
    }
    TNastaveniForm::NahledOblohy() = puvodni;
}
