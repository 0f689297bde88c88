// The tree model editor driven through its controls: edits and track bars in the Czech
// locale, growing and interrupting, the model file, the memory slots, the plant picker and
// the closing question.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "common/KontrolaOken.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/DrevinyGlobalne.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "plantdb/ui/ModelStromuEditor.h"
#include "project/SluzbyProjektu.h"
#include "common/Cekani.h"

namespace {

tDrevina RostlinaEditoru(uint16_t cislo, const QString &nazev) {
    tDrevina d = Drevina(cislo, 0, nazev);
    d.Cha.Vyska = 1200;
    d.Cha.Sirka = 800;
    d.Cha.Vek = 60;
    d.Cha.Koruna = tTvar{2, {60, 100}, {5, 50}};
    return d;
}

const tParametrModeluEditoru &ParametrEditoru(const char *edit) {
    for (const auto &p : ModelStromuEditor::Parametry())
        if (qstrcmp(p.Edit, edit) == 0) return p;
    throw std::runtime_error(edit);
}

// An editor whose model files live in a test folder of their own.
struct tEditorTestu {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    tLokalizace cesky{tLokalizace::Cesky()};
    std::unique_ptr<TModelStromuForm> novy(const tDrevina *rostlina = nullptr) {
        auto f = std::make_unique<TModelStromuForm>();
        f->SlozkaUlozeni = slozka.Cesta() + "Modely01/";
        f->SlozkyDefinic = {f->SlozkaUlozeni, slozka.Cesta() + "Modely00/"};
        if (rostlina) f->Nastav(*rostlina);
        f->tmObnov->stop();
        return f;
    }
};

void Napis(TModelStromuForm &f, const char *edit, const QString &text) { f.Edit(edit)->setText(text); }

// As the user does it: the field's page clicked in front, the old text selected and the new
// one typed key by key.
void UkazStranku(TModelStromuForm &f, QWidget *w) {
    for (int i = 0; i < f.Stranky->count(); ++i)
        if (f.Stranky->widget(i)->isAncestorOf(w))
            QTest::mouseClick(f.Stranky->tabBar(), Qt::LeftButton, {}, f.Stranky->tabBar()->tabRect(i).center());
}

void Pis(TModelStromuForm &f, const char *edit, const QString &text) {
    QLineEdit *e = f.Edit(edit);
    UkazStranku(f, e);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Klikni(TModelStromuForm &f, QAction *a) {
    for (QToolButton *b : f.findChildren<QToolButton *>())
        if (b->defaultAction() == a) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button for " << a->objectName().toStdString();
}

} // namespace

TEST(ModelStromuEditor, TrackBarScales) {
    struct {
        const char *edit;
        int pozice;
        double hodnota;
    } const pripady[] = {
        {"eDosahMin", 700, 0.7},          {"eOdumreniMax", 13, 0.013},   {"eVodorovneRozmisteni", -250, -25},
        {"ePrirustek", 90, 0.009},        {"eKmenyTloustka", 100, 2},    {"eKmenyTloustka", -100, 0.5},
        {"eKmenyTloustka", 0, 1},         {"eKmenyTloustka", -900, 0.1}, {"eListOsaSvisleMin", 50, 12.5},
        {"eListOsaSvisleMin", -50, -12.5}, {"eListOsaSvisleMin", 100, 100}, {"eListOsaSvisleMin", 0, 0},
    };
    for (const auto &p : pripady) {
        const auto &par = ParametrEditoru(p.edit);
        EXPECT_NEAR(ModelStromuEditor::HodnotaZPozice(par, p.pozice), p.hodnota, 1e-9) << p.edit << " " << p.pozice;
        EXPECT_EQ(ModelStromuEditor::PoziceZHodnoty(par, p.hodnota), p.pozice) << p.edit << " " << p.hodnota;
    }
    // A thickness of exactly 0 and a leaf weight within 1e-6 of 0 put the bar in the middle.
    EXPECT_EQ(ModelStromuEditor::PoziceZHodnoty(ParametrEditoru("eKmenyTloustka"), 0), 0);
    EXPECT_EQ(ModelStromuEditor::PoziceZHodnoty(ParametrEditoru("eListNormalaSvisleMax"), 5e-7), 0);
    EXPECT_EQ(ModelStromuEditor::PoziceZHodnoty(ParametrEditoru("eListNormalaSvisleMax"), -1), -22);
}

TEST(ModelStromuEditor, EditsAndTrackBarsInTheCzechLocale) {
    tEditorTestu t;
    auto f = t.novy();
    // Filled from the defaults: decimal commas, integers without separators, bars set.
    EXPECT_EQ(f->Edit("eDosahMin")->text(), "0,7");
    EXPECT_EQ(f->TrackBar("eDosahMin")->value(), 700);
    EXPECT_EQ(f->Edit("eAtraktoryPocet")->text(), "1000");
    EXPECT_EQ(f->Edit("eKorunaNepravidelnost")->text(), "3");
    EXPECT_EQ(f->Edit("eListZplosteni")->text(), "80");
    EXPECT_EQ(f->TrackBar("eListZplosteni")->value(), 80);

    struct {
        const char *edit;
        int pozice;
        const char *text;
    } const posuny[] = {
        {"eKmenyTloustka", -100, "0,5"},       {"eSpojovaniVetviKoeficient", 2345, "2,345"},
        {"ePrirustek", 123, "0,0123"},         {"eListZplosteni", 37, "37"},
        {"eListOsaSvisleMin", 50, "12,5"},     {"eTexturuKmeneOpakovatMax", 9, "9"},
    };
    for (const auto &p : posuny) {
        f->TrackBar(p.edit)->setValue(p.pozice);
        EXPECT_EQ(f->Edit(p.edit)->text(), p.text) << p.edit;
    }
    Napis(*f, "eDosahMin", "0,85");
    EXPECT_EQ(f->TrackBar("eDosahMin")->value(), 850);
    Napis(*f, "eAtraktoryPocet", "20000");
    Napis(*f, "eKmenyPocet", "0");  // clamped to 1 by the setter
    tModelStromuDefinice d;
    ASSERT_NO_THROW(f->NactiOvladace(d));
    EXPECT_FLOAT_EQ(d.KmenyTloustka(), 0.5f);
    EXPECT_FLOAT_EQ(d.SpojovaniVetviKoeficient(), 2.345f);
    EXPECT_FLOAT_EQ(d.Prirustek(), 0.0123f);
    EXPECT_FLOAT_EQ(d.OsaListuZplosteniVodorovnych(), 0.37f);
    EXPECT_FLOAT_EQ(d.OsaListuSvisleMin(), 12.5f);
    EXPECT_FLOAT_EQ(d.DosahMin(), 0.85f);
    EXPECT_EQ(d.AtraktoryPocet(), 20000);
    EXPECT_EQ(d.KmenyPocet(), 1);
    EXPECT_EQ(d.TexturuKmeneOpakovatMax(), 9);

    // A text that is no number refuses the whole reading: nothing before or after it is
    // taken, the field is named by the number entry's message, and its bar stays.
    Napis(*f, "eKmenyVariabilita", "40");
    Napis(*f, "eAtraktoryPocet", "hodně");
    Napis(*f, "eDosahMax", "1,5");
    Napis(*f, "eDosahMin", "dva");
    EXPECT_EQ(f->TrackBar("eDosahMin")->value(), 850);
    const tModelStromuDefinice vychozi;
    tModelStromuDefinice e;
    EXPECT_THROW(f->NactiOvladace(e), ExChybnaHodnota);
    EXPECT_EQ(e.DejBajtySouboru(), vychozi.DejBajtySouboru());
    EXPECT_FALSE(f->NactiOvladaceTise(e));
    EXPECT_EQ(e.DejBajtySouboru(), vychozi.DejBajtySouboru());
}

// Saving reads every field, whichever decimal separator the user writes in whichever locale,
// or refuses: a field that is no number keeps the saved file as it was, says so instead of
// the success, brings its page to the front and takes the focus; OK keeps the window open.
TEST(ModelStromuEditor, SavingReadsEveryFieldOrRefusesAndFocusesIt) {
    const tDrevina acer = RostlinaEditoru(0x21, "Acer platanoides");
    for (const QLocale &lokal : {tLokalizace::Anglicky(), tLokalizace::Nemecky(), tLokalizace::Cesky()}) {
        SCOPED_TRACE(lokal.name().toStdString());
        tEditorTestu t;
        tLokalizace mistni(lokal);
        auto f = t.novy(&acer);
        f->resize(1200, 760);
        f->show();
        Pis(*f, "eDosahMin", "0,84");
        Pis(*f, "eKmenyPocet", "3");
        Pis(*f, "eListVelikost", "22");
        UkazStranku(*f, f->eOpravitMaterialKmene);
        const bool opravitPred = f->eOpravitMaterialKmene->isChecked();
        f->eOpravitMaterialKmene->setFocus();
        QTest::keyClick(f->eOpravitMaterialKmene, Qt::Key_Space);
        ASSERT_NE(f->eOpravitMaterialKmene->isChecked(), opravitPred);
        Klikni(*f, f->aUlozitDoDatabanky);
        ASSERT_EQ(t.dialogy.zaznamy.size(), 1u) << t.dialogy.Texty().join('|').toStdString();
        EXPECT_EQ(t.dialogy.zaznamy[0].text, "Model rostliny \"Acer platanoides\" úspěšně uložen.");
        const QString soubor = t.slozka.Cesta() + "Modely01/00000021.dat";
        const QByteArray ulozeno = CtiSoubor(soubor);
        {
            auto g = t.novy(&acer);
            EXPECT_FLOAT_EQ(g->AktModelDefinice.DosahMin(), 0.84f);
            EXPECT_EQ(g->AktModelDefinice.KmenyPocet(), 3);
            EXPECT_FLOAT_EQ(g->AktModelDefinice.VelikostListuMetry(), 0.22f);
            EXPECT_EQ(g->AktModelDefinice.OpravitMaterialKmene, !opravitPred);
        }

        Pis(*f, "eKmenyPocet", "5");
        Pis(*f, "eAtraktoryPocet", "mnoho");
        Pis(*f, "eListVelikost", "30");
        Pis(*f, "eKmenyVariabilita", "40");  // leaves the page "Geometrie" in front
        t.dialogy.zaznamy.clear();
        Klikni(*f, f->aUlozitDoDatabanky);
        ASSERT_EQ(t.dialogy.zaznamy.size(), 1u) << t.dialogy.Texty().join('|').toStdString();
        EXPECT_EQ(t.dialogy.zaznamy[0].text, QStringLiteral("Počet atraktorů: hodnota „mnoho“ (celé číslo) je chybně zadána."));
        EXPECT_EQ(CtiSoubor(soubor), ulozeno);
        EXPECT_TRUE(f->Stranky->currentWidget()->isAncestorOf(f->Edit("eAtraktoryPocet")));
        EXPECT_EQ(f->focusWidget(), f->Edit("eAtraktoryPocet"));

        // OK saves before closing: refused the same way, the window stays.
        t.dialogy.zaznamy.clear();
        f->setResult(0);
        QTest::mouseClick(f->btnOk, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->result(), 0);
        ASSERT_EQ(t.dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(t.dialogy.zaznamy[0].text, QStringLiteral("Počet atraktorů: hodnota „mnoho“ (celé číslo) je chybně zadána."));
        EXPECT_EQ(CtiSoubor(soubor), ulozeno);

        // Mended, the same click saves every field.
        Pis(*f, "eAtraktoryPocet", "400");
        t.dialogy.zaznamy.clear();
        Klikni(*f, f->aUlozitDoDatabanky);
        ASSERT_EQ(t.dialogy.zaznamy.size(), 1u);
        auto h = t.novy(&acer);
        EXPECT_EQ(h->AktModelDefinice.KmenyPocet(), 5);
        EXPECT_EQ(h->AktModelDefinice.AtraktoryPocet(), 400);
        EXPECT_FLOAT_EQ(h->AktModelDefinice.VelikostListuMetry(), 0.30f);
        EXPECT_FLOAT_EQ(h->AktModelDefinice.KmenyVariabilita(), 0.40f);
        f->hide();
    }
}

// Growing: a new individual with its report; a key waiting for the window interrupts it.
TEST(ModelStromuEditor, JinyGrowsAndAKeyInterrupts) {
    tEditorTestu t;
    auto f = t.novy();
    Napis(*f, "eAtraktoryPocet", "300");
    Napis(*f, "ePrirustek", "0,03");
    f->tmObnov->stop();
    f->aJinyExemplar->trigger();
    EXPECT_TRUE(f->AktModelJedinec.JeZadany());
    EXPECT_FALSE(f->ProbihaVypocet);
    EXPECT_TRUE(f->ePrubeh->isHidden());
    const QStringList info = f->eInfo->toPlainText().split('\n');
    ASSERT_EQ(info.size(), 3);
    EXPECT_EQ(info[0], "Původní počet uzlů: " + QString::number(f->AktModelPripravaJedince->PuvodniPocetUzlu));
    EXPECT_TRUE(info[1].startsWith("Počet uzlů po optimalizaci: "));
    EXPECT_TRUE(info[2].startsWith("Čas: ") && info[2].contains(','));
    EXPECT_EQ(f->pUkoncil->text(), QString::number(f->AktModelPripravaJedince->GenerovaniPoradi));
    EXPECT_EQ(t.dialogy.hodiny, 0);

    Napis(*f, "eAtraktoryPocet", "20000");
    QCoreApplication::postEvent(f->pUkoncil, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    f->Jiny();
    EXPECT_TRUE(f->AktModelPripravaJedince->ByloPreruseno);
    EXPECT_EQ(f->eInfo->toPlainText().split('\n').value(0), "Výpočet přerušen!");
    EXPECT_FALSE(f->ProbihaVypocet);
}

// Saving writes the plant's model file; a new editor of the plant loads the same bytes. The
// question on closing comes only after the growth parameters changed.
TEST(ModelStromuEditor, SaveReloadAndTheClosingQuestion) {
    tEditorTestu t;
    const tDrevina acer = RostlinaEditoru(0x12, "Acer campestre");
    auto f = t.novy(&acer);
    EXPECT_EQ(f->eNazev->text(), "Acer campestre");
    EXPECT_EQ(f->eStavModelu->text(), "Model nenalezen.");
    EXPECT_FALSE(f->aJinaRostlina->isEnabled());
    Napis(*f, "eKmenyPocet", "3");
    Napis(*f, "eListVelikost", "22");
    f->aUlozitDoDatabanky->trigger();
    const QString soubor = t.slozka.Cesta() + "Modely01/00000012.dat";
    ASSERT_TRUE(QFileInfo::exists(soubor));
    ASSERT_EQ(t.dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(t.dialogy.zaznamy[0].text, "Model rostliny \"Acer campestre\" úspěšně uložen.");
    const QByteArray ulozeno = CtiSoubor(soubor);

    auto g = t.novy(&acer);
    EXPECT_EQ(g->eStavModelu->text(), "Model úspěšně načten.");
    EXPECT_EQ(g->Edit("eKmenyPocet")->text(), "3");
    EXPECT_EQ(g->Edit("eListVelikost")->text(), "22");
    EXPECT_EQ(g->AktModelDefinice.DejBajtySouboru(), ulozeno);

    struct {
        const char *edit;
        const char *text;
        bool pta;
    } const zmeny[] = {{"eListVelikost", "30", false}, {"eTexturuKmeneOpakovatMax", "7", false},
                       {"eOpravdovyRust", "20", true},  {"eDosahMax", "1,2", true}};
    for (const auto &z : zmeny) {
        auto h = t.novy(&acer);
        Napis(*h, z.edit, z.text);
        t.dialogy.zaznamy.clear();
        t.dialogy.odpovedi = {-1};
        h->setResult(0);
        h->reject();
        EXPECT_EQ(!t.dialogy.zaznamy.empty(), z.pta) << z.edit;
        // Cancel keeps the window open; without a question it closes.
        EXPECT_EQ(h->result(), z.pta ? 0 : ModalniVysledek::mrCancel) << z.edit;
        if (z.pta) {
            EXPECT_EQ(t.dialogy.zaznamy[0].text,
                      "Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině Acer campestre?");
            t.dialogy.odpovedi = {0};
            h->reject();
            EXPECT_EQ(h->result(), ModalniVysledek::mrCancel) << z.edit;
        }
    }
    EXPECT_EQ(CtiSoubor(soubor), ulozeno);
    // Yes saves before closing.
    auto h = t.novy(&acer);
    h->eZobrazitPotvrzeni->setChecked(false);
    Napis(*h, "eKmenyPocet", "5");
    t.dialogy.zaznamy.clear();
    t.dialogy.odpovedi = {1};
    h->reject();
    EXPECT_EQ(h->result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(t.dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(t.novy(&acer)->Edit("eKmenyPocet")->text(), "5");
}

// A model that a newer version of the program saved: opening the editor says it cannot be read,
// and saving over it asks first; No leaves the file as it was, Yes replaces it.
TEST(ModelStromuEditor, SavingOverAModelOfANewerVersionAsksFirst) {
    tEditorTestu t;
    const tDrevina acer = RostlinaEditoru(0x12, "Acer campestre");
    ASSERT_TRUE(QDir().mkpath(t.slozka.Cesta() + "Modely01"));
    const QString soubor = t.slozka.Cesta() + "Modely01/00000012.dat";
    QByteArray novejsi("MO1\x1A\0\0\0\0\0\0", 10);
    const int32_t verze = tModelStromuDefinice::kVerze + 1;
    novejsi.append(reinterpret_cast<const char *>(&verze), 4);
    novejsi.append(QByteArray(200, '\x11'));
    ZapisSoubor(soubor, novejsi);

    auto f = t.novy(&acer);
    ASSERT_EQ(t.dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(t.dialogy.zaznamy[0].text.contains(u"novější verzi"_s)) << t.dialogy.zaznamy[0].text.toStdString();
    Pis(*f, "eKmenyPocet", "3");
    const auto uloz = [&](int odpoved) {
        t.dialogy.zaznamy.clear();
        t.dialogy.odpovedi = {odpoved};
        Klikni(*f, f->aUlozitDoDatabanky);
    };
    for (const int odpoved : {0, -1}) {  // No, Storno
        uloz(odpoved);
        ASSERT_EQ(t.dialogy.zaznamy.size(), 1u);
        EXPECT_TRUE(t.dialogy.zaznamy[0].text.startsWith(u"Model této rostliny v databance je v novější verzi"_s))
            << t.dialogy.zaznamy[0].text.toStdString();
        EXPECT_EQ(CtiSoubor(soubor), novejsi);
    }
    uloz(1);
    ASSERT_EQ(t.dialogy.zaznamy.size(), 2u);
    EXPECT_EQ(t.dialogy.zaznamy[1].text, "Model rostliny \"Acer campestre\" úspěšně uložen.");
    // Now a model of this version: the next save does not ask.
    EXPECT_EQ(t.novy(&acer)->Edit("eKmenyPocet")->text(), "3");
    Pis(*f, "eKmenyPocet", "4");
    t.dialogy.zaznamy.clear();
    Klikni(*f, f->aUlozitDoDatabanky);
    ASSERT_EQ(t.dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(t.dialogy.zaznamy[0].text, "Model rostliny \"Acer campestre\" úspěšně uložen.");
}

// The ten slots outlive the window and are seen by every editor.
TEST(ModelStromuEditor, MemorySlotsAreSharedBetweenEditors) {
    tEditorTestu t;
    auto &pamet = ModelStromuEditor::Pamet();
    for (auto &s : pamet) s.reset();
    auto a = t.novy();
    EXPECT_FALSE(a->aUlozitDoPameti->isEnabled());
    a->ePamet->setCurrentCell(1, 2);
    EXPECT_EQ(a->VybranySlot(), 7);
    EXPECT_TRUE(a->aUlozitDoPameti->isEnabled());
    EXPECT_FALSE(a->aNacistZPameti->isEnabled());
    Napis(*a, "eKmenyPocet", "7");
    a->aUlozitDoPameti->trigger();
    ASSERT_TRUE(pamet[7]);
    EXPECT_EQ(pamet[7]->KmenyPocet(), 7);
    EXPECT_TRUE(a->aNacistZPameti->isEnabled());
    EXPECT_EQ(a->ePamet->item(1, 2)->background().color(), QColor(0xD0, 0xFF, 0xD0));
    a.reset();

    auto b = t.novy();
    EXPECT_EQ(b->ePamet->item(1, 2)->background().color(), QColor(0xD0, 0xFF, 0xD0));
    EXPECT_TRUE(b->ePamet->item(1, 2)->font().bold());
    EXPECT_FALSE(b->ePamet->item(0, 0)->font().bold());
    b->ePamet->setCurrentCell(1, 2);
    t.dialogy.odpovedi = {0};
    b->aNacistZPameti->trigger();
    EXPECT_EQ(b->Edit("eKmenyPocet")->text(), "1");
    t.dialogy.odpovedi = {1};
    b->aNacistZPameti->trigger();
    EXPECT_EQ(b->Edit("eKmenyPocet")->text(), "7");
    EXPECT_EQ(t.dialogy.zaznamy.back().text, "Opravdu chcete načíst model stromu z paměti a nahradit jím aktuální model?");
    for (auto &s : pamet) s.reset();
}

// Without a plant nothing can be saved or loaded and no question is asked; "Rostlina..."
// takes a plant from the picker and grows it at once.
TEST(ModelStromuEditor, NoPlantAndThePlantPicker) {
    tEditorTestu t;
    auto f = t.novy();
    for (QAction *a : {f->aUlozitDoDatabanky, f->aNacistZDatabanky}) EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(f->tbZobrazitStari->isEnabled());
    EXPECT_TRUE(f->aJinaRostlina->isEnabled());
    EXPECT_TRUE(f->eKmenMaxPrumer->text().isEmpty());
    Napis(*f, "eDosahMax", "1,3");
    EXPECT_TRUE(f->ZeptejSeNaUlozeni());
    EXPECT_TRUE(t.dialogy.zaznamy.empty());

    ZapisSoubor(t.slozka.Soubor("Dreviny.dat"),
                Databanka({RostlinaEditoru(1, "Acer campestre"), RostlinaEditoru(2, "Tilia cordata")}));
    DrevinyGlobalne::Otevri(t.slozka.Cesta(), t.slozka.Cesta());
    ASSERT_NE(DrevinyGlobalne::Databanka(), nullptr);
    struct tVyber : IProhlizecDrevin {
        int index = -1;
        bool dreviny = false;
        int VyberRostlinu(tProjekt *, int, bool, bool d) override {
            dreviny = d;
            return index;
        }
    } vyber;
    IProhlizecDrevin *puvodni = SluzbyProjektu::NastavProhlizecDrevin(&vyber);
    Napis(*f, "eAtraktoryPocet", "300");
    f->aJinaRostlina->trigger();  // cancelled in the picker
    EXPECT_FALSE(f->Drevinap);
    vyber.index = DrevinyGlobalne::Databanka()->Najdi2(0, 2);
    f->aJinaRostlina->trigger();
    SluzbyProjektu::NastavProhlizecDrevin(puvodni);
    DrevinyGlobalne::Zavri();
    EXPECT_TRUE(vyber.dreviny);
    ASSERT_TRUE(f->Drevinap);
    EXPECT_EQ(f->eNazev->text(), "Tilia cordata");
    EXPECT_TRUE(f->AktModelJedinec.JeZadany());
    EXPECT_TRUE(f->aUlozitDoDatabanky->isEnabled());
    EXPECT_EQ(f->tbZobrazitStari->maximum(), DrevinyDat::DejVekPlneVelikosti(&*f->Drevinap));
    EXPECT_FALSE(f->eKmenMaxPrumer->text().isEmpty());
    EXPECT_TRUE(f->eInfoRostliny->text().startsWith("Výška 12,00 m, šířka 8,00 m"));
}

// The trunk and leaf frames edit working copies of the definition's materials: they travel
// with the other controls into the definition, a memory slot and back, and the zoom actions
// step the preview's zoom by 1.2 within its bounds.
TEST(ModelStromuEditor, MaterialFramesAndZoom) {
    tEditorTestu t;
    auto f = t.novy();
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f->frKmen->btnMaterial->text()), "Kmen...");
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f->frListy->btnMaterial->text()), "Listy...");
    EXPECT_EQ(f->mKmen.TextInt, f->AktModelDefinice.MaterialKmene.TextInt);
    EXPECT_EQ(f->mList.TextInt, f->AktModelDefinice.MaterialListu.TextInt);

    f->mKmen.SetTextInt(12);
    f->mList.SetBarva(5, 0, 0);
    tModelStromuDefinice d;
    ASSERT_NO_THROW(f->NactiOvladace(d));
    EXPECT_EQ(d.MaterialKmene.Typ, tmTextInt);
    EXPECT_EQ(d.MaterialKmene.TextInt, 12);
    EXPECT_EQ(d.MaterialListu.Typ, tmBarva);
    // Filling the controls from a definition takes its materials.
    const tModelStromuDefinice vychozi;
    f->NaplnOvladace(vychozi);
    EXPECT_EQ(f->mKmen.TextInt, vychozi.MaterialKmene.TextInt);
    EXPECT_EQ(f->mList.Typ, vychozi.MaterialListu.Typ);

    auto &pamet = ModelStromuEditor::Pamet();
    for (auto &s : pamet) s.reset();
    f->NaplnOvladace(d);
    f->ePamet->setCurrentCell(0, 0);
    f->aUlozitDoPameti->trigger();
    ASSERT_TRUE(pamet[0]);
    EXPECT_EQ(pamet[0]->MaterialKmene.TextInt, 12);
    auto g = t.novy();
    g->ePamet->setCurrentCell(0, 0);
    t.dialogy.odpovedi = {1};
    g->aNacistZPameti->trigger();
    EXPECT_EQ(g->mKmen.TextInt, 12);
    EXPECT_EQ(g->mList.Typ, tmBarva);
    for (auto &s : pamet) s.reset();

    struct tKrok {
        QAction *akce;
        int kolikrat;
        double zoom;
    };
    const tKrok kroky[] = {{f->aZvetsit, 1, 1.2}, {f->aZmensit, 2, 1 / 1.2}, {f->aZvetsit, 30, 10}, {f->aZmensit, 60, 0.1}};
    for (const tKrok &k : kroky) {
        for (int i = 0; i < k.kolikrat; ++i) k.akce->trigger();
        EXPECT_NEAR(f->NahledZoom, k.zoom, 1e-9) << k.akce->objectName().toStdString() << " x" << k.kolikrat;
    }
    // The wheel over the preview: 0.9 a notch back, a touchpad's quarter turns as much as a
    // notch together, and a turn sideways leaves the size alone.
    QWidget *nahled = f->findChild<QWidget *>(QStringLiteral("pbNahled"));
    ASSERT_NE(nahled, nullptr);
    struct tKolo {
        const char *popis;
        QPoint uhel;
        int kolikrat;
        double zoom;
    };
    const tKolo kola[] = {
        {"notch back", {0, -120}, 1, 0.9},
        {"notch forward", {0, 120}, 1, 1},
        {"quarter notches back", {0, -30}, 4, 0.9},
        {"quarter notches forward", {0, 30}, 4, 1},
        {"sideways", {120, 0}, 3, 1},
    };
    f->NahledZoom = 1;
    const QPointF stred(nahled->width() / 2.0, nahled->height() / 2.0);
    for (const tKolo &k : kola) {
        for (int i = 0; i < k.kolikrat; ++i) {
            QWheelEvent e(stred, nahled->mapToGlobal(stred), {}, k.uhel, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(nahled, &e);
        }
        EXPECT_NEAR(f->NahledZoom, k.zoom, 1e-9) << k.popis;
    }
}

// The editor as it opens on a plant: it fits a screen of 1280 x 800 with its title bar and its
// own buttons, and every page reads whole.
TEST(ModelStromuEditor, TheWindowFitsTheScreenAndReadsWhole) {
    tEditorTestu t;
    const tDrevina acer = RostlinaEditoru(0x12, "Acer campestre");
    auto f = t.novy(&acer);
    QStringList chyby = KontrolaOken::NevejdeSe(f.get());
    f->show();
    EXPECT_TRUE(Cekani::Ukazano(f.get()));
    chyby << KontrolaOken::UrizleTexty(f.get());
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The preview turns on its timer, but not while the user holds the model with a button to
// tilt it.
TEST(ModelStromuEditor, PreviewTurnsButNotWhileTheUserHoldsIt) {
    tEditorTestu t;
    auto f = t.novy();
    Napis(*f, "eAtraktoryPocet", "300");
    f->aJinyExemplar->trigger();
    ASSERT_TRUE(f->AktModelJedinec.JeZadany());
    f->show();
    f->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(f.get()));
    QWidget *nahled = f->findChild<QWidget *>(QStringLiteral("pbNahled"));
    ASSERT_NE(nahled, nullptr);
    f->tmOtocNahled->start();
    QSignalSpy tik(f->tmOtocNahled, &QTimer::timeout);
    ASSERT_TRUE(tik.wait(Cekani::kMez));
    const double pred = f->NahledOtoceni;
    ASSERT_TRUE(tik.wait(Cekani::kMez));
    EXPECT_GT(f->NahledOtoceni, pred);
    const QPoint stred = nahled->rect().center();
    QTest::mousePress(nahled, Qt::RightButton, {}, stred);
    const double drzeno = f->NahledOtoceni;
    ASSERT_TRUE(tik.wait(Cekani::kMez));
    ASSERT_TRUE(tik.wait(Cekani::kMez));
    EXPECT_EQ(f->NahledOtoceni, drzeno);
    QTest::mouseRelease(nahled, Qt::RightButton, {}, stred);
    ASSERT_TRUE(tik.wait(Cekani::kMez));
    EXPECT_GT(f->NahledOtoceni, drzeno);
    f->tmOtocNahled->stop();
}

// The plant's line under its name states the age of full size with the word the number takes
// in Czech: "1 rok", "3 roky", "7 let".
TEST(ModelStromuEditor, ThePlantLineStatesTheAgeWithItsWord) {
    struct tPripad {
        int sloupec;  // the column of the growth curve where the plant is largest
        const char *konec;
    };
    // A plant of 10 years: its curve's columns stand at 1, 2, ..., 10 years.
    for (const tPripad c : {tPripad{0, "ve stáří 1 rok."}, tPripad{2, "ve stáří 3 roky."}, tPripad{6, "ve stáří 7 let."}}) {
        SCOPED_TRACE(c.konec);
        tDrevina r = RostlinaEditoru(0x21, "Acer platanoides");
        r.Cha.Vek = 10;
        for (uint8_t &v : r.Cha.Rust) v = 10;
        r.Cha.Rust[c.sloupec] = 100;
        tEditorTestu t;
        auto f = t.novy(&r);
        EXPECT_TRUE(f->eInfoRostliny->text().endsWith(QString::fromUtf8(c.konec))) << f->eInfoRostliny->text().toStdString();
    }
}
