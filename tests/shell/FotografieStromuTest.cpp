// A tree's photos in a real project as the user meets them: a photo added on the tree
// dialog's "Fotografie" page survives the project's own save and a reopening with its list
// unchanged and its file beside the project; the plan's "Fotografie rostlin" command on a
// selected tree opens the photo strip of the tree's species; "Vyfotit..." takes a frame through
// the camera dialog the start-up registers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../plantdb/DrevinyPomocne.h"
#include "canvas/ObrazkyPomocne.h"
#include "common/FalesnaKamera.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/frFotografieKPrvku.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/ui/ListaFotografii.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "survey/ui/Fotoaparat.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// The legend's and the guide lines' records come from subsystems this suite does not link; a
// record of one number stands in for them so that the project file can be written and read.
struct tZaznamCisloFotky : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

// The main window with real plan windows, the plant elements, their records and the
// databank's photo strip registered as at start-up; settings kept to this process.
class FotografieStromu : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
            stare.push_back(
                {d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCisloFotky>(); })});
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
    }
    void TearDown() override {
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto &[d, t] : stare) SluzbyProjektu::RegistrujZaznam(d, t);
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    // A tree with the survey code in the active project.
    tRostlina *PridejStrom(tProjekt *p, const QString &kod, int16_t rostlina) {
        auto *strom = new tRostlina(p);
        strom->r.InvKod = kod;
        strom->r.Rost = rostlina;
        strom->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        p->VsechnyPrvky.Add(strom);
        return strom;
    }
    static tRostlina *JedinyStrom(tProjekt *p) {
        tRostlina *nalezeny = nullptr;
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
            if (auto *r = dynamic_cast<tRostlina *>(p->VsechnyPrvky.GetItem(i))) {
                if (nalezeny) return nullptr;
                nalezeny = r;
            }
        return nalezeny;
    }
    static QByteArray BajtySeznamu(const tFotografieKPrvkuSeznam &s) {
        TMemoryStream m;
        s.Put(m);
        return m.Data();
    }

    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::OknaPlanu,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::DatabankaRostlin>
        registrace;
    QTemporaryDir nastaveni;
    QTemporaryDir dir;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    tZaznamDialogu dialogy;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
};

} // namespace

TEST_F(FotografieStromu, FotkaZeStrankyStromuPrezijeUlozeniAZnovuOtevreni) {
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    const QString soubor = dir.filePath(u"Zahrada.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    // Not the settings' default folder: the reopened project must carry its own.
    p->SlozkaFotografieKPrvku = u"Fotky stromů"_s;
    tRostlina *strom = PridejStrom(p, u"D/7"_s, -1);

    // The source photo lies elsewhere; the open dialog is answered with it.
    QImage img(40, 30, QImage::Format_RGB888);
    img.fill(QColor(30, 160, 50));
    const QString zdroj = dir.filePath(u"IMG_0042.jpg"_s);
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZapisJpeg(img));
    }
    const auto predchozi =
        TfrFotografieKPrvkuFrame::NastavVyberSouboru([&zdroj](QWidget *, const QString &) { return zdroj; });
    QByteArray pred;
    {
        tVyber v;
        v.Add(strom, false);
        TRostlinaForm f;
        f.Nastav(&v, &p->Okna().front()->Okno(), false);
        f.show();
        f.Pages->setCurrentWidget(f.pFotografie);
        auto *fr = f.findChild<TfrFotografieKPrvkuFrame *>();
        ASSERT_NE(fr, nullptr);
        QTest::mouseClick(fr->aPridatZeSouboru, Qt::LeftButton);
        QTest::mouseClick(fr->aPridatZeSouboru, Qt::LeftButton);
        ASSERT_EQ(fr->eFotky->topLevelItemCount(), 2);
        // A description makes the stored entry more than its name and number.
        strom->r.FotografieKPrvkuSeznam[1].Popis = u"koruna po řezu"_s;
        // OK writes the dialog's fields back to the tree: its photos must stay.
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
        v.Clear();
    }
    TfrFotografieKPrvkuFrame::NastavVyberSouboru(predchozi);
    ASSERT_EQ(strom->r.FotografieKPrvkuSeznam.Count(), 2);
    pred = BajtySeznamu(strom->r.FotografieKPrvkuSeznam);

    // The program's own save, then the file opened again as a second project.
    p->SetZmeneno(true);
    p->Uloz(false);
    ASSERT_FALSE(p->Zmeneno());
    ASSERT_TRUE(QFile::exists(soubor));
    okno->FileOpen0(soubor, false);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tProjekt *q = nullptr;
    for (int i = 0; i < okno->PocetProjektu(); ++i)
        if (okno->Projekt(i) != p && okno->Projekt(i)->NazevSouboru == soubor) q = okno->Projekt(i);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->SlozkaFotografieKPrvku, u"Fotky stromů"_s);
    tRostlina *zpet = JedinyStrom(q);
    ASSERT_NE(zpet, nullptr);
    EXPECT_EQ(zpet->r.InvKod, u"D/7"_s);
    EXPECT_EQ(BajtySeznamu(zpet->r.FotografieKPrvkuSeznam), pred);
    ASSERT_EQ(zpet->r.FotografieKPrvkuSeznam.Count(), 2);
    EXPECT_EQ(zpet->r.FotografieKPrvkuSeznam[0].NazevSouboru, u"Dx7_1.jpg"_s);
    EXPECT_EQ(zpet->r.FotografieKPrvkuSeznam[1].Popis, u"koruna po řezu"_s);
    for (const QString &n : {u"Dx7_1.jpg"_s, u"Dx7_2.jpg"_s})
        EXPECT_TRUE(QFile::exists(dir.filePath(u"Fotky stromů/"_s + n))) << n.toStdString();

    // The reopened tree's page finds its photos: nothing is listed as missing.
    tVyber v;
    v.Add(zpet, false);
    TRostlinaForm f;
    f.Nastav(&v, &q->Okna().front()->Okno(), false);
    auto *fr = f.findChild<TfrFotografieKPrvkuFrame *>();
    ASSERT_NE(fr, nullptr);
    ASSERT_EQ(fr->eFotky->topLevelItemCount(), 2);
    EXPECT_NE(fr->FotoCache().DejNactenouFotku(dir.filePath(u"Fotky stromů/Dx7_1.jpg"_s)), nullptr);
    EXPECT_TRUE(f.eInvKod->isReadOnly());
    v.Clear();
}

TEST_F(FotografieStromu, PrikazFotografieRostlinNaVybranemStromuOtevreListu) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(u"Dreviny.dat"_s), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, Drevina(1, 0, u"Quercus robur"_s, u"dub letní"_s));
    db.WStrom(1, Drevina(2, 0, u"Tilia cordata"_s, u"lípa srdčitá"_s));
    const tDreviny *predchozi = RostlinyVProjektu::Vychozi().Databanka;
    RostlinyVProjektu::Vychozi().Databanka = &db;
    struct tVratDatabanku {
        const tDreviny *d;
        ~tVratDatabanku() { RostlinyVProjektu::Vychozi().Databanka = d; }
    } vrat{predchozi};

    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    IFormularOkna *plan = p->Okna().front();
    tRostlina *lipa = PridejStrom(p, u"L1"_s, 1);
    tRostlina *bezTaxonu = PridejStrom(p, u"L2"_s, -1);

    // The command runs modally: what it opened is read while it is open, then closed.
    const auto spust = [&](tObjektHT *vybrany) {
        QStringList videno;
        p->Deselect(plan);
        if (vybrany) p->Select(vybrany, plan, true);
        QTimer hlidac;
        hlidac.setInterval(5);
        QObject::connect(&hlidac, &QTimer::timeout, [&] {
            if (auto *l = qobject_cast<TListaFotografiiForm *>(QApplication::activeModalWidget())) {
                videno << l->windowTitle();
                l->close();
            }
        });
        hlidac.start();
        PosliPrikaz(plan, pkFotoNeboPohled);
        // A strip the command would open later is opened by what it posted.
        Cekani::Obehni();
        hlidac.stop();
        return videno;
    };

    const QStringList lipaVidi = spust(lipa);
    ASSERT_EQ(lipaVidi.size(), 1) << lipaVidi.join(u'|').toStdString();
    EXPECT_TRUE(lipaVidi[0].contains(u"Tilia cordata"_s)) << lipaVidi[0].toStdString();
    EXPECT_TRUE(lipaVidi[0].contains(u"lípa srdčitá"_s)) << lipaVidi[0].toStdString();
    // A tree without a species and an empty selection open no strip.
    EXPECT_TRUE(spust(bezTaxonu).isEmpty());
    EXPECT_TRUE(spust(nullptr).isEmpty());
    p->Deselect(plan);
}

TEST_F(FotografieStromu, VyfotitPridaSnimekKameryPresRegistrovanyDialog) {
    // The shell's start-up step puts the camera dialog behind the photo pages.
    const tRegistrovano<tKrokRegistrace::Shell> shell;
    tFalesneKamery kamery({{u"usb-1"_s, u"Cam"_s, {{640, 480, 30, u"YUY2"_s}}}});
    const int cekani = TFotoaparatForm::iCekaniPoZastaveniMs;
    TFotoaparatForm::iCekaniPoZastaveniMs = 0;
    struct tVratCekani {
        int c;
        ~tVratCekani() { TFotoaparatForm::iCekaniPoZastaveniMs = c; }
    } vratCekani{cekani};

    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    p->NazevSouboru = dir.filePath(u"Kamera.prj"_s);
    p->ZadalNazevSouboru = true;
    p->SlozkaFotografieKPrvku = u"Fotografie"_s;
    tRostlina *strom = PridejStrom(p, u"K9"_s, -1);

    tVyber v;
    v.Add(strom, false);
    TRostlinaForm f;
    f.Nastav(&v, &p->Okna().front()->Okno(), false);
    f.show();
    f.Pages->setCurrentWidget(f.pFotografie);
    auto *fr = f.findChild<TfrFotografieKPrvkuFrame *>();
    ASSERT_NE(fr, nullptr);
    ASSERT_TRUE(fr->aPridatZFotoaparatu->isEnabled());

    // The camera dialog runs modally: a frame is sent once it is open, then F9 takes it.
    int otevreno = 0;
    QTimer hlidac;
    hlidac.setInterval(5);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        auto *d = qobject_cast<TFotoaparatForm *>(QApplication::activeModalWidget());
        if (!d || !kamery.Posledni()) return;
        if (!d->aOk->isEnabled()) {
            kamery.Posledni()->PosliSnimek(QSize(64, 48), 0xffcc2200);
            return;
        }
        ++otevreno;
        QApplication::setActiveWindow(d);
        QTest::keyClick(d, Qt::Key_F9);
    });
    hlidac.start();
    QTest::mouseClick(fr->aPridatZFotoaparatu, Qt::LeftButton);
    hlidac.stop();
    EXPECT_EQ(otevreno, 1);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(strom->r.FotografieKPrvkuSeznam.Count(), 1);
    EXPECT_EQ(strom->r.FotografieKPrvkuSeznam[0].NazevSouboru, u"K9_1.jpg"_s);
    EXPECT_EQ(fr->eFotky->topLevelItemCount(), 1);
    const QImage ulozena(dir.filePath(u"Fotografie/K9_1.jpg"_s));
    ASSERT_EQ(ulozena.size(), QSize(64, 48));
    // A JPEG keeps the colour within its rounding.
    const QColor c = ulozena.pixelColor(32, 24);
    EXPECT_NEAR(c.red(), 0xcc, 12);
    EXPECT_NEAR(c.green(), 0x22, 12);
    EXPECT_NEAR(c.blue(), 0x00, 12);
    v.Clear();
}

TEST_F(FotografieStromu, FotkaPridanaNeboOdebranaZustavaIPoStornuAProjektJeZmeneny) {
    // A photo added or removed on the page is written or deleted at once and stays so whatever
    // happens to the dialog. Storno must not leave the project looking saved: closing it would
    // then lose the tree's reference to a photo file already on the disk.
    const tRegistrovano<tKrokRegistrace::FormularePrvku> formulare;
    tDialogyPlanu dialogyPlanu;  // the property dialogs behind the plan's commands
    IDialogyProjektu *stareDialogy = DialogyProjektu::Nastav(&dialogyPlanu);
    struct tVratDialogy {
        IDialogyProjektu *d;
        ~tVratDialogy() { DialogyProjektu::Nastav(d); }
    } vratDialogy{stareDialogy};
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    IFormularOkna *plan = p->Okna().front();
    p->NazevSouboru = dir.filePath(u"Storno.prj"_s);
    p->ZadalNazevSouboru = true;
    p->SlozkaFotografieKPrvku = u"Fotografie"_s;
    tRostlina *strom = PridejStrom(p, u"S1"_s, -1);
    QImage img(20, 20, QImage::Format_RGB888);
    img.fill(QColor(30, 160, 50));
    const QString zdroj = dir.filePath(u"IMG_0007.jpg"_s);
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZapisJpeg(img));
    }
    const auto predchozi =
        TfrFotografieKPrvkuFrame::NastavVyberSouboru([&zdroj](QWidget *, const QString &) { return zdroj; });

    // The dialog of the selected tree opens through the plan's "Vlastnosti" command; on the
    // photo page one button is pressed, then Storno.
    const auto upravAZrus = [&](bool pridat) {
        p->Deselect(plan);
        p->Select(strom, plan, true);
        p->SetZmeneno(false);
        int videno = 0;
        QTimer hlidac;
        hlidac.setInterval(5);
        QObject::connect(&hlidac, &QTimer::timeout, [&] {
            auto *f = qobject_cast<TRostlinaForm *>(QApplication::activeModalWidget());
            if (!f || videno++) return;
            f->Pages->setCurrentWidget(f->pFotografie);
            auto *fr = f->findChild<TfrFotografieKPrvkuFrame *>();
            if (pridat) {
                QTest::mouseClick(fr->aPridatZeSouboru, Qt::LeftButton);
            } else {
                QTest::mouseClick(fr->eFotky->viewport(), Qt::LeftButton, {},
                                  fr->eFotky->visualRect(fr->eFotky->model()->index(0, 1)).center());
                dialogy.odpovedi = {1};
                QTest::mouseClick(fr->aOdstranit, Qt::LeftButton);
            }
            QTest::mouseClick(f->Storno, Qt::LeftButton);
        });
        hlidac.start();
        PosliPrikaz(plan, pkVlastnostiPrvku);
        Cekani::Dockej([&] { return videno > 0 && !QApplication::activeModalWidget(); });
        hlidac.stop();
        return videno;
    };

    ASSERT_EQ(upravAZrus(true), 1);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(strom->r.FotografieKPrvkuSeznam.Count(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Fotografie/S1_1.jpg"_s)));
    EXPECT_TRUE(p->Zmeneno());

    ASSERT_EQ(upravAZrus(false), 1);
    EXPECT_EQ(strom->r.FotografieKPrvkuSeznam.Count(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Fotografie/S1_1.jpg"_s)));
    EXPECT_TRUE(p->Zmeneno());

    TfrFotografieKPrvkuFrame::NastavVyberSouboru(predchozi);
    p->Deselect(plan);
}

// The survey code names a tree's photo files, so it cannot change while the tree has photos:
// the field then says so under itself (and in its hint), where the user types in vain; once
// the last photo is removed the code takes typing again and the note goes.
TEST_F(FotografieStromu, KodStromuSFotkouRikaProcNejdeZmenit) {
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    p->NazevSouboru = dir.filePath(u"Zahrada.prj"_s);
    p->ZadalNazevSouboru = true;
    tRostlina *strom = PridejStrom(p, u"A1"_s, -1);
    QImage img(40, 30, QImage::Format_RGB888);
    img.fill(QColor(30, 160, 50));
    const QString zdroj = dir.filePath(u"IMG_0001.jpg"_s);
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZapisJpeg(img));
    }
    const auto predchozi =
        TfrFotografieKPrvkuFrame::NastavVyberSouboru([&zdroj](QWidget *, const QString &) { return zdroj; });
    tVyber v;
    v.Add(strom, false);
    TRostlinaForm f;
    f.Nastav(&v, &p->Okna().front()->Okno(), false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto *poznamka = f.findChild<QLabel *>(u"pInvKodFotografie"_s);
    ASSERT_NE(poznamka, nullptr);
    auto *fr = f.findChild<TfrFotografieKPrvkuFrame *>();
    ASSERT_NE(fr, nullptr);
    // The code typed character by character lands in the field: the field and what it says.
    const auto napis = [&](const QString &text) {
        f.Pages->setCurrentWidget(f.pInventarizace1);
        f.eInvKod->setFocus();
        QTest::keyClick(f.eInvKod, Qt::Key_End);
        for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, f.eInvKod, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        return f.eInvKod->text();
    };
    EXPECT_EQ(napis(u"2"_s), u"A12"_s);
    EXPECT_FALSE(poznamka->isVisible());

    f.Pages->setCurrentWidget(f.pFotografie);
    QTest::mouseClick(fr->aPridatZeSouboru, Qt::LeftButton);
    ASSERT_EQ(fr->eFotky->topLevelItemCount(), 1);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(napis(u"3"_s), u"A12"_s) << "the code took typing while photos are named after it";
    EXPECT_TRUE(f.eInvKod->isReadOnly());
    ASSERT_TRUE(poznamka->isVisible()) << "the read-only code says nothing of why";
    EXPECT_TRUE(poznamka->text().contains(u"fotografie"_s)) << poznamka->text().toStdString();
    EXPECT_EQ(f.eInvKod->toolTip(), poznamka->text());
    // The note lies right under the field on the page, whole.
    const QRect pole = f.eInvKod->geometry(), pod = poznamka->geometry();
    EXPECT_GE(pod.top(), pole.bottom());
    EXPECT_LE(pod.top() - pole.bottom(), 3 * pole.height());
    EXPECT_GE(pod.height(), poznamka->heightForWidth(pod.width()));
    EXPECT_LE(pod.right(), f.pInventarizace1->width());

    // The photo removed (its question answered Yes): the code takes typing again.
    f.Pages->setCurrentWidget(f.pFotografie);
    fr->eFotky->setCurrentItem(fr->eFotky->topLevelItem(0));
    dialogy.odpovedi.push_back(1);
    QTest::mouseClick(fr->aOdstranit, Qt::LeftButton);
    ASSERT_EQ(fr->eFotky->topLevelItemCount(), 0);
    EXPECT_EQ(napis(u"4"_s), u"A124"_s);
    EXPECT_FALSE(poznamka->isVisible());
    TfrFotografieKPrvkuFrame::NastavVyberSouboru(predchozi);
    QTest::mouseClick(f.Storno, Qt::LeftButton);
    v.Clear();
}
