// "Číslování rostlin" driven through its real controls: the start number and its bound, hand
// numbers, the label style frames with the clipboard, all-or-nothing OK, and fixing numbers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QMenu>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "../../project/PrikazyPomocne.h"
#include "Pomocne.h"
#include "common/BajtyPrvku.h"
#include "common/Cekani.h"
#include "common/CteneOkna.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "plantdb/ui/CislovaniRostlinForm.h"
#include "plantdb/ui/frCislovani.h"
#include "shell/ui/DialogyPlanu.h"
#include "tests/common/Uzivatel.h"
#include "common/ZaPripadu.h"

using namespace NastaveniTest;

namespace {

class tDrevinyFormCislovani : public IDrevinyProjektu {
public:
    tDrevinyFormCislovani() { fPredchozi = SluzbyProjektu::NastavDreviny(this); }
    ~tDrevinyFormCislovani() override { SluzbyProjektu::NastavDreviny(fPredchozi); }
    bool DejUdajeRostliny(const tProjekt *, int r, QString &nazev, int &skupina) const override {
        const auto it = nazvy.find(r);
        if (it == nazvy.end()) return false;
        nazev = it->second;
        skupina = 63;
        return true;
    }
    QString PripravNazevKRazeni(const QString &n) const override { return n; }
    std::map<int, QString> nazvy{{5, "Acer campestre"}, {6, "Betula pendula"}, {7, "Carpinus betulus"}};

private:
    IDrevinyProjektu *fPredchozi = nullptr;
};

class tSazeniceFormCislovani : public tTestBod {
public:
    using tTestBod::tTestBod;
    int32_t DejRostlinu(tRostlinaObj *&r, int32_t &pocet) override {
        r = nullptr;
        pocet = 1;
        return rost;
    }
    int32_t rost = -1;
};

struct CislovaniForm_ : ::testing::Test {
    CislovaniForm_() {
        p.Cislovani = std::make_unique<tCislovaniRostlinProjektu>();
        QApplication::clipboard()->clear();
    }
    ~CislovaniForm_() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    tCislovaniRostlin &N() { return *ZaznamyRostlinProjektu::Cislovani(&p); }
    void Sazenice(int rost) {
        auto *e = new tSazeniceFormCislovani(&p);
        e->rost = rost;
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
    }
    // The dialog filled as when it is shown.
    std::unique_ptr<TCislovaniRostlinForm> Formular() {
        auto f = std::make_unique<TCislovaniRostlinForm>();
        f->Nastav(&p);
        f->Napln();
        return f;
    }

    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDrevinyFormCislovani dreviny;
    tProjekt p;
};

} // namespace

TEST_F(CislovaniForm_, StartNumberFollowsHandNumbers) {
    p.CislaVlastni.PridejPolozku(5, 4);
    p.CislaVlastni.PridejPolozku(6, 12);
    N().VlastniCislovani = true;
    N().CislovatOd = 1;
    auto f = Formular();
    EXPECT_EQ(f->lAuto->text(), QStringLiteral("13"));
    EXPECT_EQ(f->eCislovatOd->text(), QStringLiteral("13"));
    // Unticking lowers the bound without lowering the start shown.
    Klikni(f->eVlastniCislovani);
    EXPECT_EQ(f->lAuto->text(), QStringLiteral("1"));
    EXPECT_EQ(f->eCislovatOd->text(), QStringLiteral("13"));
    // Removing the hand numbers one by one: the last one resets the start to 1.
    f->pcStranky->setCurrentWidget(f->tsCislovani);
    ASSERT_EQ(f->gVlastni->rowCount(), 2);
    EXPECT_EQ(f->gVlastni->item(1, 1)->text(), QStringLiteral("Betula pendula"));
    f->gVlastni->selectRow(0);
    Klikni(f->bOdstranit);
    EXPECT_EQ(f->eCislovatOd->text(), QStringLiteral("13"));
    f->gVlastni->selectRow(0);
    Klikni(f->bOdstranit);
    EXPECT_EQ(f->eCislovatOd->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->bUpravit->isEnabled());
    // Nothing reached the project.
    EXPECT_EQ(p.CislaVlastni.Count(), 2);
}

// Edit and Delete under the hand numbers act at once, without the user first clicking a row:
// the first row is current when the page opens, and after a delete its neighbour.
TEST_F(CislovaniForm_, EditAndDeleteActWithoutClickingARow) {
    p.CislaVlastni.PridejPolozku(5, 1);
    p.CislaVlastni.PridejPolozku(6, 2);
    p.CislaVlastni.PridejPolozku(7, 3);
    auto f = Formular();
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f.get()));
    QTabBar *zalozky = f->pcStranky->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(f->pcStranky->indexOf(f->tsCislovani)).center());
    ASSERT_TRUE(f->gVlastni->isVisible());
    auto radky = [&] {
        QStringList r;
        for (int i = 0; i < f->gVlastni->rowCount(); ++i) r << f->gVlastni->item(i, 1)->text();
        return r;
    };
    // Edit asks for the current row's number; no text typed answers Cancel.
    auto upravit = [&](const QString &cislo) {
        SCOPED_TRACE(cislo.toStdString());
        ASSERT_TRUE(f->bUpravit->isEnabled());
        zpravy.zaznamy.clear();
        QTest::mouseClick(f->bUpravit, Qt::LeftButton);
        ASSERT_EQ(zpravy.zaznamy.size(), 1u);
        EXPECT_EQ(zpravy.zaznamy[0].predvyplneno, cislo);
    };
    upravit(QStringLiteral("1"));
    QTest::mouseClick(f->bOdstranit, Qt::LeftButton);
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("Betula pendula"), QStringLiteral("Carpinus betulus")}));
    upravit(QStringLiteral("2"));
    // The last row picked with the pointer and deleted: the one above it becomes current.
    QTest::mouseClick(f->gVlastni->viewport(), Qt::LeftButton, {},
                      f->gVlastni->visualRect(f->gVlastni->model()->index(1, 1)).center());
    QTest::mouseClick(f->bOdstranit, Qt::LeftButton);
    EXPECT_EQ(radky(), QStringList{QStringLiteral("Betula pendula")});
    upravit(QStringLiteral("2"));
    QTest::mouseClick(f->bOdstranit, Qt::LeftButton);
    EXPECT_TRUE(radky().isEmpty());
    EXPECT_FALSE(f->bUpravit->isEnabled());
    EXPECT_FALSE(f->bOdstranit->isEnabled());
}

// A hand number the user unmarked (Ctrl+click, Ctrl+Space) leaves no row marked: Edit and Delete
// are greyed in the buttons and the grid's menu, and neither the buttons nor the menu ask anything
// or change or remove the number; Delete all, which needs no row, stays.
TEST_F(CislovaniForm_, EditAndDeleteActOnNoRowTheUserUnmarked) {
    p.CislaVlastni.PridejPolozku(5, 1);
    p.CislaVlastni.PridejPolozku(6, 2);
    p.CislaVlastni.PridejPolozku(7, 3);
    // The item of the grid's menu, which the user opens by the right button below the rows.
    const auto vNabidce = [](const QString &text) {
        return [text](TCislovaniRostlinForm &f) {
            QTableWidget *g = f.gVlastni;
            bool nabidka = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                nabidka = true;
                for (QAction *a : m->actions())
                    if (a->text() == text) {
                        EXPECT_FALSE(a->isEnabled()) << text.toStdString() << " is not greyed in the menu";
                        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                    }
                if (m->isVisible()) m->close();
            });
            const QRect posledni = g->visualItemRect(g->item(g->rowCount() - 1, 1));
            Uzivatel::PravyKlikPodRadky(g->viewport(), posledni);
            EXPECT_TRUE(nabidka) << "the grid's menu did not open";
        };
    };
    struct tPrikaz {
        const char *nazev;
        QPushButton *TCislovaniRostlinForm::*tlacitko;
        std::function<void(TCislovaniRostlinForm &)> proved;
    };
    const tPrikaz prikazy[] = {
        {"Odstranit", &TCislovaniRostlinForm::bOdstranit,
         [](TCislovaniRostlinForm &f) { QTest::mouseClick(f.bOdstranit, Qt::LeftButton); }},
        {"Upravit", &TCislovaniRostlinForm::bUpravit,
         [](TCislovaniRostlinForm &f) { QTest::mouseClick(f.bUpravit, Qt::LeftButton); }},
        {"Odstranit in the menu", &TCislovaniRostlinForm::bOdstranit, vNabidce(QStringLiteral("O&dstranit"))},
        {"Upravit in the menu", &TCislovaniRostlinForm::bUpravit, vNabidce(QStringLiteral("&Upravit"))},
    };
    for (const bool mezernikem : {false, true}) {
        for (const tPrikaz &c : prikazy) {
            SCOPED_TRACE(std::string(c.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            auto f = Formular();
            f->show();
            ASSERT_TRUE(Cekani::Ukazano(f.get()));
            QTabBar *zalozky = f->pcStranky->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(f->pcStranky->indexOf(f->tsCislovani)).center());
            QTableWidget *g = f->gVlastni;
            ASSERT_TRUE(g->isVisible());
            ASSERT_EQ(g->rowCount(), 3);
            const QPoint bunka = g->visualItemRect(g->item(1, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_TRUE(g->selectionModel()->isRowSelected(1, QModelIndex()));
            ASSERT_TRUE(((*f).*c.tlacitko)->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->currentRow(), 1);
            EXPECT_FALSE(((*f).*c.tlacitko)->isEnabled());
            EXPECT_TRUE(f->bOdstranitVse->isEnabled());
            zpravy.zaznamy.clear();
            zpravy.zadaneTexty = {QStringLiteral("9")};
            c.proved(*f);
            EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join(u'\n').toStdString();
            ASSERT_EQ(g->rowCount(), 3);
            for (int r = 0; r < 3; ++r) EXPECT_EQ(g->item(r, 0)->text(), QString::number(r + 1));
        }
    }
}

TEST_F(CislovaniForm_, EditingAHandNumber) {
    p.CislaVlastni.PridejPolozku(5, 1);
    p.CislaVlastni.PridejPolozku(6, 2);
    auto f = Formular();
    f->pcStranky->setCurrentWidget(f->tsCislovani);
    f->gVlastni->selectRow(0);
    zpravy.zadaneTexty = {QStringLiteral("2")};
    Klikni(f->bUpravit);
    ASSERT_EQ(zpravy.zaznamy.size(), 2u);
    EXPECT_EQ(zpravy.zaznamy[0].predvyplneno, QStringLiteral("1"));
    EXPECT_EQ(zpravy.zaznamy[1].text, QStringLiteral("Číslo 2 je již použito pro rostlinu Betula pendula."));
    EXPECT_EQ(f->aVl[0]->Cislo, 1);
    zpravy.zaznamy.clear();
    zpravy.zadaneTexty = {QStringLiteral("x1")};
    Klikni(f->bUpravit);
    EXPECT_EQ(zpravy.Texty().value(1), QStringLiteral("'x1' není platná celočíselná hodnota"));
    zpravy.zadaneTexty = {QStringLiteral("8")};
    Klikni(f->bUpravit);
    EXPECT_EQ(f->aVl.DejCisloRostliny(5), 8);
    // Acer campestre comes first in numbering order, now with its new number.
    EXPECT_EQ(f->gVlastni->item(0, 0)->text(), QStringLiteral("8"));
    EXPECT_EQ(f->gVlastni->item(0, 1)->text(), QStringLiteral("Acer campestre"));
}

TEST_F(CislovaniForm_, BadTextHeightWritesNothingAndKeepsTheDialogOpen) {
    N().CislovatOd = 3;
    N().PouzivatZkratky = false;
    auto f = Formular();
    f->show();
    Napis(f->eCislovatOd, "30");
    Klikni(f->rbZkratky);
    Napis(f->frNove->eVelikostPisma, "1+");
    Klikni(f->btnOk);
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Nové rostliny - formát popisků, písmo, čáry – velikost písma: hodnota „1+“ (desetinné číslo) je chybně zadána.")});
    // Fields before the bad one are not taken over half way.
    EXPECT_EQ(N().CislovatOd, 3);
    EXPECT_FALSE(N().PouzivatZkratky);
    EXPECT_EQ(f->focusWidget(), f->frNove->eVelikostPisma);
    Napis(f->frNove->eVelikostPisma, QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5"));
    Klikni(f->btnOk);
    EXPECT_EQ(f->result(), ModalniVysledek::mrOk);
    EXPECT_EQ(N().CislovatOd, 30);
    EXPECT_TRUE(N().PouzivatZkratky);
    EXPECT_DOUBLE_EQ(N().CislovaniNove.fVelikostPisma, 1.5);
}

TEST_F(CislovaniForm_, CategoryFramesStoreTheirStylesSwitchedOnOrOff) {
    N().CislovaniStavajici.fOznaceni = QStringLiteral("S*'s");
    // The second category has a style of its own, switched on; the user switches it off.
    auto f0 = Formular();
    const int16_t druha = f0->frKategorie[1]->fKategorie;
    f0.reset();
    {
        auto vlastni = std::make_unique<tCislovaniRostlinUpresneni0>();
        vlastni->fZapnuto = true;
        vlastni->fOznaceni = QStringLiteral("V*");
        N().CislovaniUpresneni.ZapisPolozku(druha, std::move(vlastni));
    }
    auto f = Formular();
    ASSERT_TRUE(f->frKategorie[1]->eZapnuto->isChecked());
    Klikni(f->frKategorie[1]->eZapnuto);
    // A category without a style of its own shows the base style, switched off.
    TfrCislovaniFrame *jehlicnanyStavajici = f->frKategorie[0];
    EXPECT_FALSE(jehlicnanyStavajici->eZapnuto->isChecked());
    EXPECT_EQ(jehlicnanyStavajici->eOznaceni->text(), QStringLiteral("S*'s"));
    EXPECT_FALSE(jehlicnanyStavajici->eOznaceni->isEnabled());
    Klikni(f->frKategorie[11]->eZapnuto);
    Napis(f->frKategorie[11]->eOznaceni, "T*");
    Klikni(f->btnOk);
    ASSERT_EQ(f->result(), ModalniVysledek::mrOk);
    const tCislovaniRostlinUpresneni0 *trvalkyNove = N().CislovaniUpresneni.DejCislovaniProKategorii(34);
    ASSERT_NE(trvalkyNove, nullptr);
    EXPECT_TRUE(trvalkyNove->fZapnuto);
    EXPECT_EQ(trvalkyNove->fOznaceni, QStringLiteral("T*"));
    // A category without a style of its own left off keeps having none (the drawing treats a
    // style switched off as none): OK writes nothing for it.
    EXPECT_EQ(N().CislovaniUpresneni.DejCislovaniProKategorii(f->frKategorie[0]->fKategorie), nullptr);
    // The style switched off is kept, off, for when the user turns it on again.
    const tCislovaniRostlinUpresneni0 *vypnuty = N().CislovaniUpresneni.DejCislovaniProKategorii(druha);
    ASSERT_NE(vypnuty, nullptr);
    EXPECT_FALSE(vypnuty->fZapnuto);
    EXPECT_EQ(vypnuty->fOznaceni, QStringLiteral("V*"));
    // A switched-off category labels with the base style, as one without a style does.
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(N(), druha, false, nullptr).fOznaceni, QStringLiteral("S*'s"));
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(N(), f->frKategorie[0]->fKategorie, false, nullptr).fOznaceni, QStringLiteral("S*'s"));
    // The general styles, always on, keep the switch they came with.
    EXPECT_FALSE(N().CislovaniStavajici.fZapnuto);
    EXPECT_FALSE(N().CislovaniNove.fZapnuto);
}

TEST_F(CislovaniForm_, CopiedStylePastedIntoASwitchedOffCategorySwitchesItOn) {
    auto f = Formular();
    TfrCislovaniFrame *zdroj = f->frStavajici;
    TfrCislovaniFrame *cil = f->frKategorie[4];
    EXPECT_FALSE(cil->aVlozit->isEnabled());
    Napis(zdroj->eOznaceni, "K*'s");
    zdroj->aTucne->setChecked(true);
    Napis(zdroj->eVelikostPisma, "2");
    zdroj->aKopirovat->trigger();
    // The clipboard's change reaches every frame without polling.
    EXPECT_TRUE(cil->aVlozit->isEnabled());
    ASSERT_FALSE(cil->eZapnuto->isChecked());
    cil->aVlozit->trigger();
    EXPECT_TRUE(cil->eZapnuto->isChecked());
    EXPECT_EQ(cil->eOznaceni->text(), QStringLiteral("K*'s"));
    EXPECT_TRUE(cil->aTucne->isChecked());
    EXPECT_TRUE(cil->eOznaceni->isEnabled());
    // Another program's data under the format changes nothing.
    auto *cizi = new QMimeData;
    cizi->setData(QString::fromLatin1(CislovaniRostlin::kMimeTyp), QByteArray("\x01\xff\xff\xff\x7f", 5));
    QApplication::clipboard()->setMimeData(cizi);
    f->frKategorie[6]->aVlozit->trigger();
    EXPECT_FALSE(f->frKategorie[6]->eZapnuto->isChecked());
    // Text on the clipboard disables pasting again.
    QApplication::clipboard()->setText(QStringLiteral("nic"));
    EXPECT_FALSE(cil->aVlozit->isEnabled());
}

TEST_F(CislovaniForm_, PatternCorrectionInTheFrames) {
    auto f = Formular();
    struct {
        TfrCislovaniFrame *ramec;
        const char *vzor, *vysledek;
    } const pripady[] = {
        {f->frStavajici, "", "*'s"},
        {f->frNove, "", "*"},
        {f->frNove, "ab'c", "*ab"},
    };
    for (const auto &c : pripady) {
        Napis(c.ramec->eOznaceni, QString::fromUtf8(c.vzor));
        c.ramec->aOprava->trigger();
        EXPECT_EQ(c.ramec->eOznaceni->text(), QString::fromUtf8(c.vysledek)) << c.vzor;
    }
}

TEST_F(CislovaniForm_, FixingNumbersStaysAfterStornoAsAChangedProject) {
    tFormularZaznam okno(&p, toPudorys);
    p.PridejOkno(&okno);
    Sazenice(5);
    Sazenice(6);
    N().PovolitZobrazeni = true;
    p.PrepocitejCislaRostlin();
    p.SetZmeneno(false);
    auto f = Formular();
    zpravy.odpovedi = {1};
    f->pcStranky->setCurrentWidget(f->tsCislovani);
    Klikni(f->bZafixovat);
    EXPECT_TRUE(f->eVlastniCislovani->isChecked());
    EXPECT_EQ(f->gVlastni->rowCount(), 2);
    Klikni(f->btnStorno);
    EXPECT_TRUE(N().VlastniCislovani);
    EXPECT_EQ(p.CislaVlastni.Count(), 2);
    EXPECT_TRUE(p.Zmeneno());
    p.OdeberOkno(&okno);
}

TEST_F(CislovaniForm_, TheNumberingCommandOpensTheDialog) {
    tDialogyPlanu dialogy;
    const auto predchozi = DialogyProjektu::Nastav(&dialogy);
    Ovladej<TCislovaniRostlinForm>([](TCislovaniRostlinForm *d) {
        Klikni(d->ePovolitZobrazeni);
        Klikni(d->btnOk);
    });
    const bool predtim = N().PovolitZobrazeni;
    p.SetZmeneno(false);
    p.NastavCislovani();
    EXPECT_NE(N().PovolitZobrazeni, predtim);
    EXPECT_TRUE(p.Zmeneno());
    DialogyProjektu::Nastav(predchozi);
}

// Older project files kept the label heights in other units: those before 253 open at a
// quarter metre, those from 253 to 275 at a tenth of what they stored, later ones as stored.
// The dialog of the opened project shows the height its labels are drawn at.
TEST(CislovaniStarychProjektu, LabelHeightsOfOlderFilesOpenInMetres) {
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu,
                  tKrokRegistrace::Sestavy>
        registrace;
    tCteniOken cteniOken;
    tHlavniOknoZaznam hlavni;
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    struct {
        int verze;
        double ulozeno, vMetrech;
    } const pripady[] = {
        {221, 4, 0.25}, {250, 1.5, 0.25}, {252, 4, 0.25},
        {253, 4, 0.4},  {254, 1.5, 0.15}, {275, 7, 0.7},
        {276, 4, 4},    {4693, 0.9, 0.9}, {kAktualniVerze, 0.6, 0.6},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.verze);
        tCastiSouboru casti;
        casti.VelikostPopisuCisel = c.ulozeno;
        const QString soubor = slozka.filePath(QStringLiteral("zahrada %1.prj").arg(c.verze));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(SouborProjektu(c.verze, 0, {}, {}, casti));
        }
        tZaznamDialogu zpravy;
        tProjekt p;
        p.NazevSouboru = soubor;
        TOknoSouboru m(soubor);
        p.Get(m, false);
        EXPECT_EQ(zpravy.Texty(), QStringList());
        EXPECT_EQ(m.Position(), m.Size());
        TCislovaniRostlinForm f;
        f.Nastav(&p);
        f.Napln();
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        for (TfrCislovaniFrame *ramec : {f.frStavajici, f.frNove}) {
            QString text = ramec->eVelikostPisma->text();
            text.replace(QLocale().decimalPoint(), QStringLiteral("."));
            bool ok = false;
            EXPECT_NEAR(text.toDouble(&ok), c.vMetrech, 1e-9) << ramec->eVelikostPisma->text().toStdString();
            EXPECT_TRUE(ok);
        }
        // Saved again and opened, the heights stay.
        TMemoryStream zapis;
        p.Put(zapis);
        zapis.SetPosition(0);
        tProjekt znovu;
        znovu.Get(zapis, false);
        TCislovaniRostlinForm g;
        g.Nastav(&znovu);
        g.Napln();
        EXPECT_EQ(g.frNove->eVelikostPisma->text(), f.frNove->eVelikostPisma->text());
        for (auto *q : {&p, &znovu}) q->Vyber.Clear();
    }
}

// "Přidat" under the hand numbers leaves the row of the plant just numbered marked, wherever
// the numbering order puts it: a plant given a number below the others goes to the top, and
// the Upravit and Odstranit that follow act on it, not on the last row.
TEST_F(CislovaniForm_, AddingAHandNumberMarksTheRowOfThePlantAdded) {
    using namespace Qt::StringLiterals;
    // The databank browser answers with the plant the user picks there.
    struct tProhlizec : IProhlizecDrevin {
        tProhlizec() { predchozi = SluzbyProjektu::NastavProhlizecDrevin(this); }
        ~tProhlizec() override { SluzbyProjektu::NastavProhlizecDrevin(predchozi); }
        int VyberRostlinu(tProjekt *, int, bool, bool) override { return 5; }
        IProhlizecDrevin *predchozi = nullptr;
    } prohlizec;
    p.CislaVlastni.PridejPolozku(6, 5);
    p.CislaVlastni.PridejPolozku(7, 6);
    auto f = Formular();
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f.get()));
    QTabBar *zalozky = f->pcStranky->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(f->pcStranky->indexOf(f->tsCislovani)).center());
    QTableWidget *g = f->gVlastni;
    ASSERT_TRUE(g->isVisible());
    const auto radky = [g] {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) r << g->item(i, 0)->text() + u' ' + g->item(i, 1)->text();
        return r;
    };
    zpravy.zadaneTexty = {QStringLiteral("1")};
    Uzivatel::Klikni(f->bPridat);
    ASSERT_EQ(radky(), (QStringList{u"1 Acer campestre"_s, u"5 Betula pendula"_s, u"6 Carpinus betulus"_s}));
    EXPECT_TRUE(g->selectionModel()->isRowSelected(0, QModelIndex())) << "another row is marked";
    // Upravit asks for the added plant's number; a new one typed changes it.
    zpravy.zaznamy.clear();
    zpravy.zadaneTexty = {QStringLiteral("2")};
    Uzivatel::Klikni(f->bUpravit);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(zpravy.zaznamy[0].predvyplneno, u"1"_s);
    EXPECT_EQ(radky(), (QStringList{u"2 Acer campestre"_s, u"5 Betula pendula"_s, u"6 Carpinus betulus"_s}));
    // Odstranit takes the added plant away and leaves the others.
    Uzivatel::Klikni(f->bOdstranit);
    EXPECT_EQ(radky(), (QStringList{u"5 Betula pendula"_s, u"6 Carpinus betulus"_s}));
}

// The dialog opens on its first page with the focus on its first control, the kind of labels
// in use, whichever it is: an arrow key there switches the kind, and OK keeps it.
TEST_F(CislovaniForm_, OpensWithTheFocusOnTheKindOfLabels) {
    for (const bool zkratky : {false, true}) {
        SCOPED_TRACE(zkratky ? "abbreviations in use" : "numbers in use");
        N().PouzivatZkratky = zkratky;
        auto f = std::make_unique<TCislovaniRostlinForm>();
        f->Nastav(&p);
        f->show();
        ASSERT_TRUE(Cekani::Aktivni(f.get()));
        EXPECT_EQ(f->pcStranky->currentWidget(), f->tsZakladni);
        QWidget *ocekavany = zkratky ? static_cast<QWidget *>(f->rbZkratky) : f->rbCisla;
        ASSERT_EQ(QApplication::focusWidget(), ocekavany)
            << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        QTest::keyClick(QApplication::focusWidget(), zkratky ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(f->rbZkratky->isChecked(), !zkratky);
        Klikni(f->btnOk);
        EXPECT_EQ(f->result(), ModalniVysledek::mrOk);
        EXPECT_EQ(N().PouzivatZkratky, !zkratky);
    }
}
