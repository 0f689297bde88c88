// The grid, ornamental values, protection zones, project information and notes dialogs,
// driven through their real controls: what OK stores, what a bad number leaves alone, the
// helpers that keep the choices consistent, and how the project's commands reach them.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QComboBox>
#include <QTest>
#include <QApplication>
#include <functional>
#include <cmath>
#include <gtest/gtest.h>

#include "../../project/PrikazyPomocne.h"
#include "Pomocne.h"
#include "canvas/ui/frKryti.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "elements/landscape/IngSite.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"
#include "shell/ui/nastaveni/RastrForm.h"
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"
#include "common/Cekani.h"

using namespace NastaveniTest;

namespace {

struct MaleDialogy_ : ::testing::Test {
    tZaznamDialogu zpravy;
    tProjekt p;
    ~MaleDialogy_() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
};
} // namespace

// --- grid -----------------------------------------------------------------------------------

TEST_F(MaleDialogy_, GridStoresClampedRotationAndPrintSizes) {
    struct tPripad {
        const char *otoceni, *tecky;
        double ulozeneOtoceni;
        int16_t ulozeneTecky;
    } pripady[] = {
        {"400", "7", 360, 5000},     // beyond the ranges: to their ends
        {"-400", "-1", -360, 0},
        {"45.5", "0.25", 45.5, 250},
        {"10*3", "1e9", 30, 5000},   // an expression; a size that would wrap 16 bits
    };
    for (const tPripad &c : pripady) {
        TRastrForm f;
        f.Nastav(&p);
        Napis(f.eOtoceni, QString::fromLatin1(c.otoceni));
        Napis(f.eTiskPrumerTecek, QString::fromLatin1(c.tecky));
        Napis(f.eTiskTloustkaCary2, QString::fromLatin1(c.tecky));
        Klikni(f.btnOk);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk) << c.otoceni;
        EXPECT_DOUBLE_EQ(p.Rastr.OtoceniStupne, c.ulozeneOtoceni) << c.otoceni;
        EXPECT_EQ(p.Rastr.TiskPrumerTecek, c.ulozeneTecky) << c.tecky;
        EXPECT_EQ(p.Rastr.TiskTloustkaCary2Mikron, c.ulozeneTecky) << c.tecky;
    }
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

TEST_F(MaleDialogy_, GridOkWritesEveryControlAndFillShowsThem) {
    p.Rastr.Zobr = 3;
    p.Rastr.Velikost = 2.5;
    p.Rastr.Odlisit = 1;
    p.Rastr.PlusX = -4;
    p.Rastr.TiskPrumerTecek = 300;
    p.Rastr.ZobrazitVPopredi = true;
    p.Rastr.Kryti = 0.4f;
    TRastrForm f;
    f.Nastav(&p);
    EXPECT_TRUE(f.Zobr[3]->isChecked());
    EXPECT_EQ(f.Krok->text(), "2.5");
    EXPECT_TRUE(f.Odlis[1]->isChecked());
    EXPECT_EQ(f.PocX->text(), "-4");
    EXPECT_EQ(f.eTiskPrumerTecek->text(), "0.3");
    EXPECT_TRUE(f.eZobrazitVPopredi1->isChecked());
    EXPECT_EQ(f.frKryti->Hodnota(), 40);

    Klikni(f.Zobr[2]);
    Napis(f.Krok, "1/4");
    Klikni(f.Odlis[0]);
    Napis(f.PocY, "12.5");
    Klikni(f.eZobrazitVPopredi0);
    Klikni(f.Prichyt);
    const bool prichyt = p.Rastr.Prichyt;
    Klikni(f.btnOk);
    EXPECT_EQ(p.Rastr.Zobr, 2);
    EXPECT_EQ(p.Rastr.Velikost, 0.25);
    EXPECT_EQ(f.Krok->text(), "0.25");  // rewritten in its plain form
    EXPECT_EQ(p.Rastr.Odlisit, 0);
    EXPECT_EQ(p.Rastr.PlusY, 12.5);
    EXPECT_FALSE(p.Rastr.ZobrazitVPopredi);
    EXPECT_EQ(p.Rastr.Prichyt, !prichyt);
    EXPECT_FLOAT_EQ(p.Rastr.Kryti, 0.4f);
}

// Enter in a percentage box reached by Tab (its text all selected) keeps the value it shows.
// The grid's dialog takes Enter as OK and stores that value (or the one typed over it); the
// hatching dialog, which moves on through its fields at Enter, moves on from "Krytí [%]" and
// "Bílá barva [%]" as from any field, and OK stores what they show.
TEST_F(MaleDialogy_, EnterInAPercentageBoxKeepsItsValue) {
    for (const char *napsano : {"", "35"}) {
        SCOPED_TRACE(napsano);
        p.Rastr.Kryti = 1.0f;
        TRastrForm f;
        f.Nastav(&p);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        f.frKryti->eKryti->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(f.frKryti->eKryti->hasFocus());
        if (*napsano) QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(napsano));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_FLOAT_EQ(p.Rastr.Kryti, *napsano ? 0.35f : 1.0f);
    }

    p.MinuleSrafovaniPodleBarvyKvetuKryti = 0.6f;
    TSrafovaniPodleBarvyKvetuForm s;
    s.Nastav(&p, Barva::RGB(0, 0, 255));
    s.show();
    s.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&s));
    EXPECT_EQ(s.frKryti->Hodnota(), 60);
    for (QComboBox *box : {s.frKryti->eKryti, s.frMichaniBarev->eMichaniBarev}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        const QString text = box->currentText();
        ASSERT_FALSE(text.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(box->currentText(), text);
        EXPECT_TRUE(s.isVisible());
        QWidget *fokus = QApplication::focusWidget();
        EXPECT_TRUE(fokus && fokus != box && !box->isAncestorOf(fokus)) << (fokus ? fokus->objectName().toStdString() : "");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("35"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(box->currentText(), QStringLiteral("35"));
    }
    EXPECT_EQ(s.frKryti->Hodnota(), 35);
    EXPECT_EQ(s.frMichaniBarev->GetHodnota(), 35);
    Klikni(s.btnOk);
    EXPECT_FLOAT_EQ(p.MinuleSrafovaniPodleBarvyKvetuKryti, 0.35f);
}

// A cover stored between two whole percents, or beyond the box's range, shows rounded; OK with
// the box left alone keeps the stored cover, so the project's bytes stay the same; a cover
// typed in is stored. Both dialogs with a "Krytí [%]" box that writes into the project.
TEST_F(MaleDialogy_, UntouchedCoverBoxesKeepTheStoredCover) {
    // The project's records, which its writer asks for.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk,
                        tKrokRegistrace::Teren, tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    tProjekt pr;  // made after the registration, with the real records
    const auto bajty = [&pr] {
        TMemoryStream m;
        pr.Put(m);
        return m.Data();
    };
    struct {
        float ulozeno;
        const char *napsano;  // typed into "Krytí [%]", empty for none
        float ocekavano;
    } const pripady[] = {
        {0.555f, "", 0.555f},
        {0.333f, "", 0.333f},
        {0.4f, "", 0.4f},
        {0.555f, "70", 0.7f},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::to_string(c.ulozeno) + " " + c.napsano);
        pr.Rastr.Kryti = c.ulozeno;
        pr.MinuleSrafovaniPodleBarvyKvetuKryti = c.ulozeno;
        pr.MinuleSrafovaniPodleBarvyKvetuPomerBile = c.ulozeno;
        {
            const QByteArray pred = bajty();
            TRastrForm f;
            f.Nastav(&pr);
            f.show();
            ASSERT_TRUE(Cekani::Ukazano(&f));
            EXPECT_EQ(f.frKryti->Hodnota(), int(std::lround(c.ulozeno * 100)));
            if (*c.napsano) Napis(f.frKryti->eKryti->lineEdit(), QString::fromLatin1(c.napsano));
            Klikni(f.btnOk);
            ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_EQ(pr.Rastr.Kryti, c.ocekavano);
            if (!*c.napsano) EXPECT_EQ(bajty(), pred);
        }
        {
            const QByteArray pred = bajty();
            TSrafovaniPodleBarvyKvetuForm s;
            s.Nastav(&pr, Barva::RGB(0, 0, 255));
            s.show();
            ASSERT_TRUE(Cekani::Ukazano(&s));
            if (*c.napsano) Napis(s.frKryti->eKryti->lineEdit(), QString::fromLatin1(c.napsano));
            Klikni(s.btnOk);
            ASSERT_EQ(s.result(), ModalniVysledek::mrOk);
            EXPECT_EQ(pr.MinuleSrafovaniPodleBarvyKvetuKryti, c.ocekavano);
            EXPECT_EQ(float(s.vyb_Kryti), c.ocekavano);
            EXPECT_EQ(pr.MinuleSrafovaniPodleBarvyKvetuPomerBile, c.ulozeno);
            EXPECT_EQ(float(s.vyb_PomerBile), c.ulozeno);
            if (!*c.napsano) EXPECT_EQ(bajty(), pred);
        }
    }
    // Beyond the range the box shows its end, and OK stores that.
    pr.Rastr.Kryti = 1.5f;
    TRastrForm f;
    f.Nastav(&pr);
    Klikni(f.btnOk);
    EXPECT_EQ(pr.Rastr.Kryti, 1.0f);
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

TEST_F(MaleDialogy_, GridBadNumberKeepsTheProjectsGridAndTheDialogOpen) {
    p.Rastr.Velikost = 1;
    p.Rastr.OtoceniStupne = 15;
    TRastrForm f;
    f.Nastav(&p);
    Napis(f.eOtoceni, "90");
    Napis(f.PocX, "abc");
    Klikni(f.btnOk);
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Horizontálně (X): hodnota „abc“ (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(p.Rastr.OtoceniStupne, 15);
    // Storno leaves it too.
    Napis(f.PocX, "1");
    Klikni(f.btnStorno);
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(p.Rastr.OtoceniStupne, 15);
}

TEST_F(MaleDialogy_, GridAngleButtonsWriteTheReducedAngle) {
    // The selected element is turned by -30 degrees: its own direction and the one a quarter
    // turn on, reduced to 0..360.
    tTestBod *b = PridejBod(p, 3.25, -1.5);
    b->Uhel = -30 * M_PI / 180;
    p.Vyber.Add(b, false);
    TRastrForm f;
    f.Nastav(&p);
    f.show();
    ASSERT_TRUE(f.aPodlePrvku[0]->isEnabled());
    Klikni(f.aPodlePrvku[0]);
    EXPECT_EQ(f.eOtoceni->text(), "330");
    EXPECT_EQ(f.eOtoceni->selectedText(), "330");
    EXPECT_EQ(f.lPodlePrvku->text(), "Podle prvku:");
    EXPECT_FALSE(f.aPodlePrvku[0]->icon().isNull());
    Klikni(f.aPodlePrvku[1]);
    EXPECT_EQ(f.eOtoceni->text(), "60");
    ASSERT_TRUE(f.aPosunPodlePrvku->isEnabled());
    Klikni(f.aPosunPodlePrvku);
    EXPECT_EQ(f.PocX->text(), "3.2500");
    EXPECT_EQ(f.PocY->text(), "-1.5000");
    Klikni(f.btnOk);
    EXPECT_EQ(p.Rastr.OtoceniStupne, 60);
    EXPECT_EQ(p.Rastr.PlusX, 3.25);
}

TEST_F(MaleDialogy_, GridWithoutSelectionOffersNoElementButtons) {
    TRastrForm f;
    f.Nastav(&p);
    f.show();
    EXPECT_FALSE(f.aPodlePrvku[0]->isEnabled());
    EXPECT_FALSE(f.aPodlePrvku[1]->isEnabled());
    EXPECT_FALSE(f.aPosunPodlePrvku->isEnabled());
    EXPECT_FALSE(f.lPodlePrvku->isEnabled());
}

TEST_F(MaleDialogy_, GridHelpersKeepTheChoicesConsistent) {
    p.Rastr.Zobr = 0;
    p.Rastr.Velikost = 0;
    p.Rastr.Odlisit = 0;
    {
        // A new colour turns the grid on and gives it a size.
        TRastrForm f;
        f.Nastav(&p);
        EXPECT_EQ(f.Krok->text(), "0");
        f.xBarvaRastru->SetBarvaBgra(0xFF00FF00u);  // as the picker sets it
        EXPECT_TRUE(f.Zobr[1]->isChecked());
        EXPECT_EQ(f.Krok->text(), "1");
        f.xTiskBarva2->SetBarvaBgra(0xFF0000FFu);
        EXPECT_TRUE(f.Odlis[2]->isChecked());
    }
    {
        // Choosing lines gives a size of "0" the size 1; typing a size shows dots.
        TRastrForm f;
        f.Nastav(&p);
        Klikni(f.Zobr[3]);
        EXPECT_EQ(f.Krok->text(), "1");
        Klikni(f.Zobr[0]);
        Napis(f.Krok, "2");
        EXPECT_TRUE(f.Zobr[1]->isChecked());
    }
    {
        // An unreadable size is reported while the colour stays picked.
        TRastrForm f;
        f.Nastav(&p);
        Napis(f.Krok, "2*");
        f.xBarvaRastru->SetBarvaBgra(0xFF0000FFu);
        EXPECT_EQ(zpravy.Texty(),
                  QStringList{QStringLiteral("Velikost rastru: hodnota „2*“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000.")});
        EXPECT_EQ(f.xBarvaRastru->GetBarvaBgra(), 0xFF0000FFu);
    }
}

// --- ornamental values ----------------------------------------------------------------------

TEST_F(MaleDialogy_, OrnamentalValuesFactoryResetKeepsTheSwitches) {
    p.SadHodnotyObj.Zobrazit = true;
    p.SadHodnotyObj.ZobrazitIProNezadanyStupen = true;
    for (auto &c : p.SadHodnotyObj.BarvyCary) c.BarvaBgra = 0xFF123456u;
    TSadHodnotyForm f;
    f.Nastav(&p, 4);
    EXPECT_EQ(f.Grid->currentRow(), 4);
    EXPECT_EQ(f.Grid->item(4, 0)->text(), "3,5");
    Klikni(f.aTovarniNastaveni);
    tSadHodnotyObj tovarni;
    EXPECT_TRUE(f.eZobrazit->isChecked());
    EXPECT_TRUE(f.eZobrazitIProNezadanyStupen->isChecked());
    EXPECT_EQ(f.PracovniHodnoty.BarvyCary[3].BarvaBgra, tovarni.BarvyCary[3].BarvaBgra);
    EXPECT_EQ(p.SadHodnotyObj.BarvyCary[3].BarvaBgra, 0xFF123456u);  // only OK writes
    Klikni(f.btnOk);
    EXPECT_EQ(p.SadHodnotyObj.BarvyCary[3].BarvaBgra, tovarni.BarvyCary[3].BarvaBgra);
    EXPECT_TRUE(p.SadHodnotyObj.Zobrazit);
}

TEST_F(MaleDialogy_, OrnamentalValuesEditAGradeAndTheSecondSwitchFollowsTheFirst) {
    TSadHodnotyForm f;
    int upraveno = -1;
    f.UpravCaru = [&](tCaraBgra &c) {
        upraveno = int(&c - f.PracovniHodnoty.BarvyCary.data());
        c.BarvaBgra = 0xFFABCDEFu;
        return true;
    };
    f.Nastav(&p, 12);  // no such grade: the first row
    EXPECT_EQ(f.Grid->currentRow(), 0);
    f.Grid->selectRow(7);
    Klikni(f.aUpravit);
    EXPECT_EQ(upraveno, 7);
    f.show();
    // Ctrl with the keypad's Enter edits the selected grade as Ctrl+Enter does.
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.Grid->selectRow(9);
    f.Grid->setFocus();
    QTest::keyClick(f.Grid, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(upraveno, 9);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.eZobrazitIProNezadanyStupen->isEnabled());
    Klikni(f.eZobrazit);
    EXPECT_TRUE(f.eZobrazitIProNezadanyStupen->isEnabled());
    Klikni(f.btnStorno);
    EXPECT_NE(p.SadHodnotyObj.BarvyCary[7].BarvaBgra, 0xFFABCDEFu);
    EXPECT_FALSE(p.SadHodnotyObj.Zobrazit);
}

// --- protection zones -----------------------------------------------------------------------

TEST_F(MaleDialogy_, ProtectionZonesShowNamesAndStoreWidths) {
    TOchrannaPasmaForm f;
    f.Nastav(&p.Vykres.OchrannaPasma);
    EXPECT_EQ(f.lSit[0]->text(), "Vodovod:");
    EXPECT_EQ(f.lSit[6]->text(), "Drenážní potrubí:");
    EXPECT_EQ(f.eSit[5]->text(), "2.5");
    Napis(f.eSit[0], "3/2+1");
    Napis(f.eSit[3], "");
    Klikni(f.eZobrazitOchrannaPasma);
    Klikni(f.btnOk);
    EXPECT_EQ(p.Vykres.OchrannaPasma.DejSirkuPasma(1), 2.5);
    EXPECT_EQ(p.Vykres.OchrannaPasma.DejSirkuPasma(4), 0);
    EXPECT_TRUE(p.Vykres.OchrannaPasma.ZobrazitOchrannaPasma);

    TOchrannaPasmaForm g;
    g.Nastav(&p.Vykres.OchrannaPasma);
    Napis(g.eSit[1], "1+");
    Napis(g.eSit[2], "9");
    Klikni(g.btnOk);
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Kanalizace: hodnota „1+“ (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(p.Vykres.OchrannaPasma.DejSirkuPasma(3), 1.0);  // nothing half way
}

// --- project information and notes ----------------------------------------------------------

TEST(InfoOProjektu, VersionTexts) {
    struct {
        int verze, podverze;
        const char *text;
    } pripady[] = {{627, 0, "6.27 (Win)"}, {627, 3, "6.27.3 (Win)"}, {264, 0, "2.64 (DOS)"}, {305, 0, "3.05 (Win)"}};
    for (const auto &c : pripady) EXPECT_EQ(TInfoOProjektuForm::TextVerze(c.verze, c.podverze), c.text);
}

TEST_F(MaleDialogy_, InformationShowsFileAndCounts) {
    p.NazevSouboru = QStringLiteral("/tmp/zahrady/Zahrada u domu.prj");
    PridejBod(p, 0, 0);
    PridejBod(p, 1, 0);
    p.AktVerze = 627;
    p.AktVerzeSub = 3;
    TInfoOProjektuForm f;
    f.Nastav(&p);
    EXPECT_EQ(f.lNazevSouboru->text(), "Zahrada u domu.prj");
    EXPECT_EQ(f.lCesta->text(), "/tmp/zahrady");
    EXPECT_EQ(f.lPocetPrvku->text(), "2");
    EXPECT_EQ(f.lPocetVrstev->text(), QString::number(p.Vrstvy.Count()));
    EXPECT_EQ(f.lVerze->text(), "6.27.3 (Win)");
}

// A project deep in folders: the dialog stays within a 1280 pixels wide screen, the path
// breaks at its separators onto more lines, and what the user selects and copies is the path
// as it stands, with nothing put into it.
TEST_F(MaleDialogy_, InformationOnAVeryLongPathFitsTheScreen) {
    QString slozka = QStringLiteral("/home/projektant");
    for (int i = 0; i < 14; ++i) slozka += QStringLiteral("/zakazky-%1-zahrada-rodinneho-domu").arg(i);
    p.NazevSouboru = slozka + QStringLiteral("/Zahrada.prj");
    TInfoOProjektuForm f;
    f.Nastav(&p);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_EQ(f.lCesta->text(), slozka);
    EXPECT_GE(f.lCesta->height(), 2 * f.lCesta->fontMetrics().height()) << "the path is on more than one line";
    EXPECT_LE(f.lCesta->geometry().right(), f.lCesta->parentWidget()->width());
}

TEST_F(MaleDialogy_, NotesAreShownAfterOpeningOnlyWhenAskedAndNotBlank) {
    tDialogyPlanu dialogy;
    const auto predchozi = DialogyProjektu::Nastav(&dialogy);
    const auto otevrene = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = dynamic_cast<TPoznamkyKProjektuForm *>(w); f && f->isVisible()) {
                ++n;
                EXPECT_EQ(f->ePoznamky->toPlainText(), "Pozor na\nkořeny");
                EXPECT_TRUE(f->ePoznamky->isReadOnly());
                f->Kopirovat();
                EXPECT_EQ(QApplication::clipboard()->text(), "Pozor na\nkořeny");
                f->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return n;
    };
    p.Vykres.Poznamky = QStringLiteral(" \n\t ");
    p.Vykres.PoznamkyZobrazitPoOtevreni = true;
    p.ZkusZobrazitPoznamky();
    EXPECT_EQ(otevrene(), 0);
    p.Vykres.Poznamky = QStringLiteral("Pozor na\nkořeny");
    p.Vykres.PoznamkyZobrazitPoOtevreni = false;
    p.ZkusZobrazitPoznamky();
    EXPECT_EQ(otevrene(), 0);
    p.Vykres.PoznamkyZobrazitPoOtevreni = true;
    p.ZkusZobrazitPoznamky();
    EXPECT_EQ(otevrene(), 1);
    DialogyProjektu::Nastav(predchozi);
}

// --- reached from the project's commands ----------------------------------------------------

TEST_F(MaleDialogy_, ProjectCommandsOpenTheirDialogs) {
    tDialogyPlanu dialogy;
    const auto predchozi = DialogyProjektu::Nastav(&dialogy);
    Ovladej<TRastrForm>([](TRastrForm *d) {
        Napis(d->Krok, "5");
        Klikni(d->btnOk);
    });
    p.ZmenRastr();
    EXPECT_EQ(p.Rastr.Velikost, 5);
    EXPECT_TRUE(p.Zmeneno());

    Ovladej<TOchrannaPasmaForm>([](TOchrannaPasmaForm *d) {
        Napis(d->eSit[6], "4");
        Klikni(d->btnOk);
    });
    p.ZmenOchrannaPasma();
    EXPECT_EQ(p.Vykres.OchrannaPasma.DejSirkuPasma(7), 4);

    Ovladej<TSadHodnotyForm>([](TSadHodnotyForm *d) {
        Klikni(d->eZobrazit);
        Klikni(d->btnOk);
    });
    p.ZmenSadHodnoty();
    EXPECT_TRUE(p.SadHodnotyObj.Zobrazit);

    bool videl = false;
    Ovladej<TInfoOProjektuForm>([&](TInfoOProjektuForm *d) {
        videl = true;
        Klikni(d->btnOk);
    });
    p.InfoOProjektu();
    EXPECT_TRUE(videl);
    DialogyProjektu::Nastav(predchozi);
}

// A network's plan box holds its protection zone only while the project shows zones: a change
// of the zones made in their dialog drops the boxes made before it, so the zone is not cut off
// where the plan leaves out elements beyond the view.
TEST_F(MaleDialogy_, ZoneChangeDropsNetworkBoxes) {
    tDialogyPlanu dialogy;
    const auto predchozi = DialogyProjektu::Nastav(&dialogy);
    auto *s = new tIngSite(&p);
    p.VsechnyPrvky.Add(s);
    s->PripravBBox2D();
    ASSERT_EQ(s->BBox2DState, bbsReady);
    const float sirkaBez = s->BBox2D.x2 - s->BBox2D.x1;
    // Cancelled: the box stands.
    Ovladej<TOchrannaPasmaForm>([](TOchrannaPasmaForm *) {});
    p.ZmenOchrannaPasma();
    EXPECT_EQ(s->BBox2DState, bbsReady);
    Ovladej<TOchrannaPasmaForm>([](TOchrannaPasmaForm *d) {
        Klikni(d->eZobrazitOchrannaPasma);
        Klikni(d->btnOk);
    });
    p.ZmenOchrannaPasma();
    ASSERT_TRUE(p.Vykres.OchrannaPasma.ZobrazitOchrannaPasma);
    EXPECT_EQ(s->BBox2DState, bbsNull);
    // The new box reaches the zone's lines on both sides of the line.
    s->PripravBBox2D();
    ASSERT_EQ(s->BBox2DState, bbsReady);
    EXPECT_GT(s->BBox2D.x2 - s->BBox2D.x1, sirkaBez + 2 * 0.75 * p.Vykres.OchrannaPasma.DejSirkuPasma(s->Typ));
    DialogyProjektu::Nastav(predchozi);
}
