// The program settings dialog through its controls: what OK stores, what it applies and
// saves, what a bad number or Storno leaves alone, and that every reference to the settings
// stays valid across OK.
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QFile>
#include <QLocale>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QGlyphRun>
#include <QTextLayout>
#include <cstring>
#include <optional>
#include <gtest/gtest.h>
#include <sys/file.h>

#include "../FormularOknaZaznam.h"
#include "common/PlnyDisk.h"
#include "canvas/ui/frKryti.h"
#include "../../plantdb/DrevinyPomocne.h"
#include "Pomocne.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/HtwIniUtil.h"
#include "core/Slozky.h"
#include "core/ui/Barva.h"
#include "core/UNIZpravy.h"
#include "core/ui/TrackBar.h"
#include "elements/landscape/PrvekRostlina.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/NoveKresby.h"
#include "planview/PohledOkna.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "printing/reports/Sestava.h"
#include "shell/Udrzba.h"
#include "shell/ui/Start.h"
#include "shell/SlozkyProgramu.h"
#include "shell/ui/nastaveni/ConfigForm.h"
#include "common/Cekani.h"

using namespace NastaveniTest;

namespace {
struct ConfigForm_ : ::testing::Test {
    tZaznamDialogu zpravy;
    QTemporaryDir slozka;
    tConfig puvodni = ConfigDat::Config();
    QString puvodniSlozka = SlozkaKonfigurace;

    ConfigForm_() {
        SlozkaKonfigurace = slozka.path() + u'/';
        ConfigDat::Config().AutoSaveCfg = true;
    }
    ~ConfigForm_() override {
        ConfigDat::Config() = puvodni;
        SlozkaKonfigurace = puvodniSlozka;
    }
    QString Soubor() const { return slozka.path() + QStringLiteral("/Config.dat"); }
};
} // namespace

TEST_F(ConfigForm_, PixelDistancesFollowTheirTrackBarsAndClamp) {
    struct {
        const char *text;
        int poloha;
        double ulozeno;
    } pripady[] = {
        {"1000", 250000, 600},   // beyond the bar: the bar at its end, the value at its bound
        {"5", 5000, 10},         // below the setting's range
        {"42.5", 42500, 42.5},
        {"abc", -1, 50},         // no number: the old value stays
    };
    for (const auto &c : pripady) {
        ConfigDat::Config().VzdalenostProVyberPrvkuPx = 50;
        TConfigForm f;
        const int pred = f.tbVyberPrvku->value();
        Napis(f.eVzdalenostProVyberPrvkuPx, QString::fromLatin1(c.text));
        EXPECT_EQ(f.tbVyberPrvku->value(), c.poloha < 0 ? pred : c.poloha) << c.text;
        Klikni(f.btnOk);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk) << c.text;
        EXPECT_EQ(ConfigDat::Config().VzdalenostProVyberPrvkuPx, c.ulozeno) << c.text;
    }
    // The bar writes its position into the edit.
    {
        TConfigForm f;
        f.tbVyberBodu->setValue(12500);
        EXPECT_EQ(f.eVzdalenostProVyberBoduPx->text(), "12.5");
    }
    // Settings stored with more digits than their fields show (an expression typed once, a
    // file of another version), the dialog confirmed untouched: each keeps its every digit.
    tConfig &c = ConfigDat::Config();
    c.VzdalenostProVyberPrvkuPx = 100.0 / 7;
    c.VzdalenostProVyberBoduPx = 10.0 / 3;
    c.ZakladniVelikostSymboluPx = 20.0 / 3;
    c.NejmensiTloustkaCaryPx = 1.0f / 3;
    const tConfig pred = c;
    TConfigForm f;
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(c.VzdalenostProVyberPrvkuPx, pred.VzdalenostProVyberPrvkuPx) << "shown as " << f.eVzdalenostProVyberPrvkuPx->text().toStdString();
    EXPECT_EQ(c.VzdalenostProVyberBoduPx, pred.VzdalenostProVyberBoduPx) << "shown as " << f.eVzdalenostProVyberBoduPx->text().toStdString();
    EXPECT_EQ(c.ZakladniVelikostSymboluPx, pred.ZakladniVelikostSymboluPx) << "shown as " << f.eZakladniVelikostSymboluPx->text().toStdString();
    EXPECT_EQ(c.NejmensiTloustkaCaryPx, pred.NejmensiTloustkaCaryPx) << "shown as " << f.eNejmensiTloustkaCaryPx->text().toStdString();
}

TEST_F(ConfigForm_, AutosaveOffStoresZeroAndReopensDisabled) {
    ConfigDat::Config().AutoSave = 7;
    {
        TConfigForm f;
        EXPECT_TRUE(f.eAutoSave->isChecked());
        EXPECT_EQ(f.eAutoSaveDelay->value(), 7);
        Klikni(f.eAutoSave);
        EXPECT_FALSE(f.eAutoSaveDelay->isEnabled());
        Klikni(f.btnOk);
    }
    EXPECT_EQ(ConfigDat::Config().AutoSave, 0);
    TConfigForm g;
    EXPECT_FALSE(g.eAutoSave->isChecked());
    EXPECT_EQ(g.eAutoSaveDelay->value(), 0);
    EXPECT_FALSE(g.eAutoSaveDelay->isEnabled());
}

TEST_F(ConfigForm_, ResolutionsAndOtherFields) {
    ConfigDat::Config().TiskWmsRozliseni = 333;
    ConfigDat::Config().OpenGL_SmiPBuffer = false;
    ConfigDat::Config().OpenGL_WrongPixelTransferSw = false;
    TConfigForm f;
    EXPECT_EQ(f.eTiskWmsRozliseni->currentIndex(), -1);
    EXPECT_EQ(f.PageControl->currentWidget(), f.pgZobrazeni);
    f.eTiskRozliseni->setEditText(QStringLiteral("20000"));
    f.ePdfRozliseni->setEditText(QStringLiteral("150"));
    Napis(f.eProjekty_SlozkaFotografieKPrvku, " Foto:2024:léto ");
    Napis(f.eHttpCacheVelikostMB, "");
    Napis(f.eHttpProxyServer, "  proxy.example  ");
    EXPECT_EQ(f.eHttpProxyPassword->echoMode(), QLineEdit::Password);
    Klikni(f.btnOk);
    const tConfig &c = ConfigDat::Config();
    EXPECT_EQ(c.TiskWmsRozliseni, 333);
    EXPECT_EQ(c.TiskRozliseni, 10000);
    EXPECT_EQ(c.PdfRozliseni, 150);
    EXPECT_EQ(c.Projekty_SlozkaFotografieKPrvku, "Foto_2024_léto");
    EXPECT_EQ(c.HttpCacheVelikostMB, 1);
    EXPECT_EQ(c.HttpProxyServer, "proxy.example");
    // Switches that do nothing here are still kept as they were.
    EXPECT_FALSE(c.OpenGL_SmiPBuffer);
    EXPECT_FALSE(c.OpenGL_WrongPixelTransferSw);
}

// The photo folder is one folder beside the project: what would lead elsewhere on the disk
// is made part of the name.
TEST_F(ConfigForm_, PhotoFolderNameStaysBesideTheProject) {
    const std::pair<const char *, const char *> pripady[] = {
        {"../Foto", ".._Foto"},
        {"/tmp/foto", "_tmp_foto"},
        {"a\\b:c", "a_b_c"},
        {" .. ", "Fotografie"},
        {".", "Fotografie"},
        {"Foto.2024", "Foto.2024"},
    };
    for (const auto &[napsano, ulozeno] : pripady) {
        SCOPED_TRACE(napsano);
        TConfigForm f;
        Napis(f.eProjekty_SlozkaFotografieKPrvku, napsano);
        Klikni(f.btnOk);
        EXPECT_EQ(ConfigDat::Config().Projekty_SlozkaFotografieKPrvku, QString::fromUtf8(ulozeno));
    }
}

TEST_F(ConfigForm_, NewPlantDrawingsLoadAtTheChosenSize) {
    const int pred = NoveKresbyCache().NacitatVelikost();
    ConfigDat::Config().NoveKresbySize = 0;
    NoveKresbyCache().SetNacitatVelikost(256);
    {
        TConfigForm f;
        f.eNoveKresbySize->setCurrentIndex(2);
        Klikni(f.btnOk);
    }
    EXPECT_EQ(ConfigDat::Config().NoveKresbyVelikostPx(), 1024);
    EXPECT_EQ(NoveKresbyCache().NacitatVelikost(), 1024);
    // OK without a change leaves a size set elsewhere alone.
    NoveKresbyCache().SetNacitatVelikost(512);
    {
        TConfigForm f;
        Klikni(f.btnOk);
    }
    EXPECT_EQ(NoveKresbyCache().NacitatVelikost(), 512);
    NoveKresbyCache().SetNacitatVelikost(pred);
}

TEST_F(ConfigForm_, BadNumbersLeaveTheInstalledSettingsUntouched) {
    struct {
        QLineEdit *TConfigForm::*edit;
        const char *text, *zprava;
    } pripady[] = {
        {&TConfigForm::SirkaMonitoru, "12a", "Šířka obrazu na monitoru: hodnota „12a“ (celé číslo) je chybně zadána."},
        {&TConfigForm::SirkaMonitoru, "0", "Šířka obrazu na monitoru: vámi zadaná hodnota"},
        {&TConfigForm::SirkaMonitoru, "-300", "Šířka obrazu na monitoru: vámi zadaná hodnota"},
        // No screen is a kilometre wide: every true-scale plan would shrink to nothing.
        {&TConfigForm::SirkaMonitoru, "999999999", "Šířka obrazu na monitoru: vámi zadaná hodnota"},
        {&TConfigForm::SirkaMonitoru, "10001", "Šířka obrazu na monitoru: vámi zadaná hodnota"},
        {&TConfigForm::eNejmensiTloustkaCaryPx, "1+", "Nejtenčí čára používaná pro zobrazení: hodnota „1+“ (desetinné číslo) je chybně zadána."},
        {&TConfigForm::eHttpCacheMaxStariDni, "x", "Maximální doba uložení: hodnota „x“ (celé číslo) je chybně zadána."},
    };
    ConfigDat::Config().SirkaMonitoru = 370;
    for (const auto &c : pripady) {
        tZaznamDialogu z;
        TConfigForm f;
        Klikni(f.eVyhlazovani2D);
        Napis(f.*c.edit, QString::fromLatin1(c.text));
        Klikni(f.btnOk);
        EXPECT_EQ(f.result(), 0) << c.text;
        ASSERT_EQ(z.zaznamy.size(), 1u) << c.text;
        EXPECT_TRUE(z.zaznamy[0].text.startsWith(QString::fromUtf8(c.zprava))) << z.zaznamy[0].text.toStdString();
        EXPECT_EQ(ConfigDat::Config().SirkaMonitoru, 370);
        EXPECT_EQ(ConfigDat::Config().Vyhlazovani2D, puvodni.Vyhlazovani2D);
        EXPECT_FALSE(QFile::exists(Soubor()));
    }
    TConfigForm f;
    f.eTiskRozliseni->setEditText(QStringLiteral("6OO"));
    Klikni(f.btnOk);
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Standardní rozlišení pro tisk půdorysu: '6OO' není platná celočíselná hodnota")});
}

// A whole-number field out of range: the numbers of the message are written as the user's
// locale writes whole numbers, without decimals and with its own thousands separator.
TEST_F(ConfigForm_, RangeMessageOfAWholeNumberFieldFollowsTheLocale) {
    struct {
        const char *nazev;
        QLocale lokalizace;
        QString zprava;
    } pripady[] = {
        {"cs_CZ", tLokalizace::Cesky(),
         QString::fromUtf8("Šířka obrazu na monitoru: vámi zadaná hodnota (-300 mm) je mimo povolený rozsah (od 1 do 10\u00A0000 mm).")},
        {"en_US", tLokalizace::Anglicky(),
         QStringLiteral("Šířka obrazu na monitoru: vámi zadaná hodnota (-300 mm) je mimo povolený rozsah (od 1 do 10,000 mm).")},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tLokalizace l(c.lokalizace);
        tZaznamDialogu z;
        TConfigForm f;
        Napis(f.SirkaMonitoru, QStringLiteral("-300"));
        Klikni(f.btnOk);
        EXPECT_EQ(f.result(), 0);
        ASSERT_EQ(z.zaznamy.size(), 1u);
        EXPECT_EQ(z.zaznamy[0].text, c.zprava);
    }
}

TEST_F(ConfigForm_, OkSavesOnlyWhenAskedAndKeepsReferencesValid) {
    tConfig &odkaz = ConfigDat::Config();
    {
        TConfigForm f;
        Klikni(f.eAutoSaveCfg);  // off
        Napis(f.SirkaMonitoru, "400");
        Klikni(f.btnOk);
    }
    EXPECT_FALSE(QFile::exists(Soubor()));
    EXPECT_EQ(&ConfigDat::Config(), &odkaz);
    EXPECT_EQ(odkaz.SirkaMonitoru, 400);
    {
        TConfigForm f;
        Klikni(f.eAutoSaveCfg);  // on again
        Napis(f.SirkaMonitoru, "410");
        Klikni(f.btnOk);
    }
    ASSERT_TRUE(QFile::exists(Soubor()));
    tConfig nacteny;
    ASSERT_TRUE(nacteny.NactiZeSouboru(QStringLiteral("Config.dat"), true));
    EXPECT_EQ(nacteny.SirkaMonitoru, 410);
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

// The cover of selected elements' hatching stored between two whole percents shows rounded;
// OK with its box left alone keeps it, also in the written file; a cover typed in is stored.
TEST_F(ConfigForm_, UntouchedCoverOfSelectedHatchingKeepsTheStoredCover) {
    for (const char *napsano : {"", "70"}) {
        SCOPED_TRACE(napsano);
        ConfigDat::Config().SetSrafyVybranychPrvkuKryti(0.555f);
        TConfigForm f;
        EXPECT_EQ(f.frSrafyVybranychPrvkuKryti->Hodnota(), 56);
        if (*napsano) Napis(f.frSrafyVybranychPrvkuKryti->eKryti->lineEdit(), QString::fromLatin1(napsano));
        Klikni(f.btnOk);
        const float ocekavano = *napsano ? 0.7f : 0.555f;
        EXPECT_EQ(ConfigDat::Config().SrafyVybranychPrvkuKryti(), ocekavano);
        tConfig nacteny;
        ASSERT_TRUE(nacteny.NactiZeSouboru(QStringLiteral("Config.dat"), true));
        EXPECT_EQ(nacteny.SrafyVybranychPrvkuKryti(), ocekavano);
    }
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

TEST_F(ConfigForm_, UnwritableFileIsReportedAndTheSettingsStayInstalled) {
    QFile prekazka(slozka.path() + QStringLiteral("/soubor"));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    SlozkaKonfigurace = prekazka.fileName() + QStringLiteral("/pod/");
    TConfigForm f;
    Napis(f.SirkaMonitoru, "333");
    Klikni(f.btnOk);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_TRUE(zpravy.zaznamy[0].text.startsWith(QStringLiteral("Nepodařilo se uložit konfiguraci do souboru")));
    EXPECT_EQ(ConfigDat::Config().SirkaMonitoru, 333);
}

TEST_F(ConfigForm_, PinHandleSettingRedrawsEveryProjectAndTheActiveWindowHears1097) {
    struct tPocitaneOkno : tZaznamovyFormular {
        using tZaznamovyFormular::tZaznamovyFormular;
        void PrepocitejPlatno(bool) override { ++prepocitano; }
        int prepocitano = 0;
    };
    tProjekt a, b;
    tPocitaneOkno oa(&a, toPudorys), ob(&b, toPudorys), ob2(&b, toRozvrzeniTisku);
    tRostlinaObj r;
    r.Par |= rpVynesenaKota;
    for (bool zapnout : {false, true}) {
        ConfigDat::Config().PudorysOtaceniKot = !zapnout;
        oa.prepocitano = ob.prepocitano = ob2.prepocitano = 0;
        oa.prikazy.clear();
        TConfigForm f;
        f.Okna = {&oa, &ob, &ob2};
        f.AktivniOkno = &oa;
        Klikni(f.ePudorysOtaceniKot);
        Klikni(f.btnOk);
        EXPECT_EQ(PrvekRostlina::PocetBoduKoty(r, &a), zapnout ? 3 : 2);
        EXPECT_EQ(oa.prepocitano, 1);
        EXPECT_EQ(ob.prepocitano, 1);
        EXPECT_EQ(ob2.prepocitano, 1);
        ASSERT_EQ(oa.prikazy.size(), 1u);
        EXPECT_EQ(oa.prikazy[0].first, pkZmenaSchranky);
    }
    // Unchanged, nothing is recomputed.
    oa.prepocitano = 0;
    TConfigForm f;
    f.Okna = {&oa};
    Klikni(f.btnOk);
    EXPECT_EQ(oa.prepocitano, 0);
    oa.Uvolni();
    ob.Uvolni();
    ob2.Uvolni();
}

TEST_F(ConfigForm_, ColourSchemeFramesResetAndStoreBothSchemes) {
    TConfigForm f;
    f.frBarevneSchema0->eBarvaPlochy->SetBarvaBgra(0xFF102030u);
    f.frBarevneSchema1->eBarvaVodicichCar->SetBarvaBgra(0xFF405060u);
    f.eBarevneSchemaRozvrzeni->setCurrentIndex(0);
    Klikni(f.btnOk);
    EXPECT_EQ(ConfigDat::Config().BarevnaSchemata[0].BarvaPlochyBgra, 0xFF102030u);
    EXPECT_EQ(ConfigDat::Config().BarevnaSchemata[1].BarvaVodicichCarBgra, 0xFF405060u);
    EXPECT_EQ(ConfigDat::Config().BarevneSchemaRozvrzeni, 0);

    TConfigForm g;
    Klikni(g.frBarevneSchema0->aTovarniNastaveni);
    Klikni(g.frBarevneSchema1->aTovarniNastaveni);
    tConfigBarvy tmave, svetle;
    tmave.Nuluj(0);
    svetle.Nuluj(1);
    EXPECT_EQ(g.frBarevneSchema0->eBarvaPlochy->GetBarvaBgra(), tmave.BarvaPlochyBgra);
    EXPECT_EQ(g.frBarevneSchema1->eBarvaVodicichCar->GetBarvaBgra(), svetle.BarvaVodicichCarBgra);
    EXPECT_EQ(ConfigDat::Config().BarevnaSchemata[0].BarvaPlochyBgra, 0xFF102030u);  // only OK writes
}

// A plan window on the dark scheme: Storno leaves its pixels, OK repaints it in the new colour.
TEST_F(ConfigForm_, StornoLeavesAPlanWindowsPixelsOkChangesThem) {
    const auto stary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                       [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
    const auto obrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
    ConfigDat::Config().BarevneSchemaPudorys = 0;
    ConfigDat::Config().SirkaMonitoru = 480;
    {
        tProjekt p;
        auto w = std::make_unique<TZobrazeniForm>();
        w->NastavProjekt(&p, 1);
        p.PridejOkno(w.get());
        w->resize(300, 200);
        w->NastavMeritko(100);
        w->show();
        ASSERT_TRUE(Cekani::Ukazano(w.get()));
        const QImage pred = w->PaintBox()->grab().toImage();
        const QPoint roh(5, 5);
        {
            TConfigForm f;
            f.Okna = {w.get()};
            f.frBarevneSchema0->eBarvaPlochy->SetBarvaBgra(0xFF00C000u);
            Klikni(f.btnStorno);
        }
        Cekani::Obehni();
        EXPECT_EQ(w->PaintBox()->grab().toImage(), pred);
        {
            TConfigForm f;
            f.Okna = {w.get()};
            f.frBarevneSchema0->eBarvaPlochy->SetBarvaBgra(0xFF00C000u);
            Klikni(f.btnOk);
        }
        Cekani::Obehni();
        const QImage po = w->PaintBox()->grab().toImage();
        EXPECT_NE(po, pred);
        EXPECT_EQ(po.pixelColor(roh), QColor(0, 0xC0, 0));
        w->Uvolni();
        w.release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PohledOkna::NastavZdrojObrazovky(obrazovka);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, stary);
}

TEST_F(ConfigForm_, ReportLanguageFollowsTheSettingAtStartAndOnOk) {
    const QString puvodni = FastreportUtil::LokalizaceSestav().Jazyk;
    // The start-up step sets the report tool's language from the settings read.
    ConfigDat::Config().JazykSestavy = 1;
    for (const ::Start::tKrok &k : ::Start::KrokyNacitani())
        if (k.Nazev == QStringLiteral("Jazyk sestav")) k.Proved();
    EXPECT_EQ(FastreportUtil::LokalizaceSestav().Jazyk, QStringLiteral("Slovak"));
    // OK of the settings dialog switches it either way.
    for (const auto &[index, jazyk] : {std::pair{0, "Czech"}, std::pair{1, "Slovak"}, std::pair{0, "Czech"}}) {
        TConfigForm f;
        f.eJazykSestavy[index]->setChecked(true);
        Klikni(f.btnOk);
        EXPECT_EQ(ConfigDat::Config().JazykSestavy, index);
        EXPECT_EQ(FastreportUtil::LokalizaceSestav().Jazyk, QString::fromLatin1(jazyk));
    }
    // Storno leaves it.
    {
        TConfigForm f;
        f.eJazykSestavy[1]->setChecked(true);
        f.reject();
    }
    EXPECT_EQ(FastreportUtil::LokalizaceSestav().Jazyk, QStringLiteral("Czech"));
    FastreportUtil::LokalizaceSestav().Jazyk = puvodni;
}

// OK builds new settings, and the maintenance re-planned by it counts its 5 and 6 minutes from
// this OK, not from the program's start long past (which would clean the caches at once).
TEST_F(ConfigForm_, OkReplansTheMaintenanceFromNow) {
    QTemporaryDir data;
    ConfigDat::Config().ProgramSpusten = QDateTime::currentDateTime().addSecs(-3 * 3600);
    tUdrzba udrzba(
        data.path() + u'/', [] () -> const tConfig & { return ConfigDat::Config(); },
        [] { return QDateTime::currentDateTime(); }, [] { return false; }, nullptr);
    ASSERT_LT(udrzba.PristiUklid(0), QDateTime::currentDateTime());
    TConfigForm f;
    f.Udrzba = &udrzba;
    // The largest width still taken.
    Napis(f.SirkaMonitoru, QStringLiteral("10000"));
    const QDateTime predOk = QDateTime::currentDateTime();
    Klikni(f.btnOk);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(ConfigDat::Config().SirkaMonitoru, 10000);
    EXPECT_GE(udrzba.PristiUklid(0), predOk.addSecs(5 * 60));
    EXPECT_LE(udrzba.PristiUklid(0), QDateTime::currentDateTime().addSecs(5 * 60));
    EXPECT_GE(udrzba.PristiUklid(2), predOk.addSecs(6 * 60));
}


// A folder fixed in Htw.ini: the dialog shows that folder, locked with a padlock and its
// reason; typing does not change it, and OK keeps the user's own setting underneath, while
// the folders the installation leaves free stay editable and are stored.
TEST_F(ConfigForm_, FolderFixedByTheInstallationIsShownLockedAndKeepsTheOwnSetting) {
    tHtwIni &ini = HtwIniUtil::HtwIni();
    const tHtwIni puvodniIni = ini;
    ini = tHtwIni{};
    ini.DirProjects = QStringLiteral("/spolecne/projekty/");
    ConfigDat::Config().Slozka_Projekty = QStringLiteral("/moje/projekty/");
    ConfigDat::Config().AutoSaveCfg = false;
    {
        TConfigForm f;
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        QTabBar *zalozky = f.PageControl->tabBar();
        int stranka = -1;
        for (int i = 0; i < f.PageControl->count(); ++i)
            if (f.PageControl->widget(i)->isAncestorOf(f.eSlozka_Projekty)) stranka = i;
        ASSERT_GE(stranka, 0);
        QTest::mouseClick(zalozky, Qt::LeftButton, Qt::NoModifier, zalozky->tabRect(stranka).center());
        ASSERT_TRUE(f.eSlozka_Projekty->isVisible());

        EXPECT_EQ(f.eSlozka_Projekty->text(), ini.DirProjects);
        EXPECT_TRUE(f.imgSlozkaZamek[0]->isVisible());
        {
            // The padlock shows as a padlock: a glyph of the label's font or of a font the
            // system falls back to, not the empty box of a character no font has.
            QTextLayout l(f.imgSlozkaZamek[0]->text(), f.imgSlozkaZamek[0]->font());
            l.beginLayout();
            l.createLine();
            l.endLayout();
            int glyfu = 0;
            for (const QGlyphRun &beh : l.glyphRuns())
                for (quint32 g : beh.glyphIndexes()) {
                    ++glyfu;
                    EXPECT_NE(g, 0u) << "the padlock is drawn as an empty box";
                }
            EXPECT_GT(glyfu, 0);
        }
        EXPECT_EQ(f.imgSlozkaZamek[0]->toolTip(),
                  QStringLiteral("Hodnotu nelze změnit, protože ji administrátor nastavil v konfiguračním souboru."));
        EXPECT_FALSE(f.imgSlozkaZamek[1]->isVisible());

        f.eSlozka_Projekty->setFocus();
        QTest::keyClicks(f.eSlozka_Projekty, "xyz");
        EXPECT_EQ(f.eSlozka_Projekty->text(), ini.DirProjects);

        EXPECT_FALSE(f.eSlozka_AutoSave->isReadOnly());
        f.eSlozka_AutoSave->selectAll();
        QTest::keyClicks(f.eSlozka_AutoSave, "/kopie/");
        Klikni(f.btnOk);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(ConfigDat::Config().Slozka_Projekty, QStringLiteral("/moje/projekty/"));
    EXPECT_EQ(ConfigDat::Config().Slozka_AutoSave, QStringLiteral("/kopie/"));
    ini = puvodniIni;
}

// "Spustit úklid dočasných souborů" on the page "Web": every idle cache is cleaned at once,
// on battery power too; a second press while the cleaners run starts no second one.
TEST_F(ConfigForm_, CleanUpButtonCleansEveryIdleCacheOnce) {
    QTemporaryDir data;
    for (const char *s : {"Http-c", "Img-c", "Snimky-c"}) QDir().mkpath(data.path() + u'/' + QLatin1String(s));
    ConfigDat::Config().ProgramSpusten = QDateTime::currentDateTime();
    struct tCistic : ICisticCache {
        bool *hotovo;
        explicit tCistic(bool *h) : hotovo(h) {}
        void Spust() override {}
        bool Ukonceno() const override { return *hotovo; }
        void Ukonci() override {}
        void Cekej() override {}
    };
    std::vector<int> spusteno;
    bool hotovo = false;
    tUdrzba udrzba(
        data.path() + u'/', []() -> const tConfig & { return ConfigDat::Config(); },
        [] { return QDateTime::currentDateTime(); }, [] { return true; },
        [&](const tParametryUklidu &p, std::function<void()>) -> std::unique_ptr<ICisticCache> {
            spusteno.push_back(p.Cache);
            return std::make_unique<tCistic>(&hotovo);
        });
    TConfigForm f;
    f.Udrzba = &udrzba;
    f.show();
    QTabBar *zalozky = f.PageControl->tabBar();
    const int web = f.PageControl->indexOf(f.pgWeb);
    ASSERT_GE(web, 0);
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(web).center());
    ASSERT_EQ(f.PageControl->currentWidget(), f.pgWeb);
    QAbstractButton *b = f.findChild<QAbstractButton *>(QStringLiteral("aHttpUklid"));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(spusteno, (std::vector<int>{0, 1, 2}));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(spusteno.size(), 3u);
    // Once they have finished, the same press frees them and cleans again.
    hotovo = true;
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(spusteno, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_TRUE(f.isVisible());
}

namespace {
QByteArray HlavickaNazvu() { return QByteArray("\x44\x33\x1A\x73\x02\xFF\0\0\0\0", 10); }
// A national names record: the ids, a short string of 50, 200 reserved bytes.
QByteArray ZaznamNazvu(uint16_t cislo, uint16_t zadal, const QByteArray &nazev1250) {
    QByteArray b(255, '\0');
    std::memcpy(b.data(), &cislo, 2);
    std::memcpy(b.data() + 2, &zadal, 2);
    b[4] = char(nazev1250.size());
    std::memcpy(b.data() + 5, nazev1250.constData(), size_t(nazev1250.size()));
    return b;
}
} // namespace

// The databank's names switched to Slovak on the languages page: a write that fails half way
// leaves Dreviny.dat byte for byte and the databank Czech; one that succeeds switches both.
TEST_F(ConfigForm_, DatabankLanguageSwitchIsWholeOrNothing) {
    // A full disk while the databank is written; a Slovak names file that cannot be opened
    // (here a folder of its name, which no owner's rights get past); a sound disk.
    enum tPripad { PlnyDisk, NazvyNelzeOtevrit, Zdravy };
    for (const tPripad pripad : {PlnyDisk, NazvyNelzeOtevrit, Zdravy}) {
        SCOPED_TRACE(int(pripad));
        const bool selze = pripad != Zdravy;
        tSlozka data;
        zpravy.zaznamy.clear();
        QByteArray sk = HlavickaNazvu();
        sk += ZaznamNazvu(2, 0, QByteArray("lipa malolist\xE1"));
        if (pripad == NazvyNelzeOtevrit)
            ASSERT_TRUE(QDir().mkpath(data.Soubor(QStringLiteral("Dreviny-SK.dat"))));
        else
            ZapisSoubor(data.Soubor(QStringLiteral("Dreviny-SK.dat")), sk);
        ZapisSoubor(data.Soubor(QStringLiteral("Dreviny.dat")),
                    Databanka({Drevina(2, 0, QStringLiteral("Tilia cordata"), QStringLiteral("lípa srdčitá")),
                               Drevina(3, 0, QStringLiteral("Quercus robur"), QStringLiteral("dub letní"))}));
        const QByteArray pred = CtiSoubor(data.Soubor(QStringLiteral("Dreviny.dat")));
        DrevinyGlobalne::Otevri(data.Cesta(), data.Cesta());
        tDreviny &db = *DrevinyGlobalne::Databanka();
        {
            // Room for the Czech names file (520 bytes) but not for the new databank (620).
            std::optional<tPlnyDisk> plny;
            if (pripad == PlnyDisk) plny.emplace(600);
            TConfigForm f;
            f.show();
            QTabBar *zalozky = f.PageControl->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(f.PageControl->indexOf(f.pgJazyky)).center());
            ASSERT_TRUE(f.eJazykDatabanka[1]->isVisible());
            // On its indicator: the button may be wider than what it draws.
            QTest::mouseClick(f.eJazykDatabanka[1], Qt::LeftButton, {}, QPoint(8, f.eJazykDatabanka[1]->height() / 2));
            ASSERT_TRUE(f.eJazykDatabanka[1]->isChecked());
            QTest::mouseClick(f.btnOk, Qt::LeftButton);
            EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        }
        const QString lipa = DrevinyDat::DejNarodniNazev(*db.RStrom_P(db.Najdi2(0, 2)));
        if (selze) {
            ASSERT_EQ(zpravy.zaznamy.size(), 1u);
            EXPECT_TRUE(zpravy.zaznamy[0].text.startsWith(QStringLiteral("Názvosloví databanky rostlin nelze změnit, databanka zůstává beze změny: "))) << zpravy.zaznamy[0].text.toStdString();
            EXPECT_EQ(CtiSoubor(data.Soubor(QStringLiteral("Dreviny.dat"))), pred);
            EXPECT_EQ(db.AktJazyk(), htwCestina);
            EXPECT_EQ(lipa, QStringLiteral("lípa srdčitá"));
        } else {
            EXPECT_TRUE(zpravy.zaznamy.empty());
            EXPECT_EQ(db.AktJazyk(), htwSlovenstina);
            EXPECT_EQ(lipa, QStringLiteral("lipa malolistá"));
            // A record changed afterwards goes to the new file, which stays locked for this program.
            tDrevina d;
            db.RStrom(db.Najdi2(0, 3), d);
            d.Cha.Vyska = 17;
            db.WStrom(db.Najdi2(0, 3), d);
            QFile jiny(data.Soubor(QStringLiteral("Dreviny.dat")));
            ASSERT_TRUE(jiny.open(QIODevice::ReadOnly));
            EXPECT_NE(::flock(jiny.handle(), LOCK_EX | LOCK_NB), 0);
        }
        DrevinyGlobalne::Zavri();
        // What the file holds is what the databank showed: it opens again the same.
        DrevinyGlobalne::Otevri(data.Cesta(), data.Cesta());
        tDreviny &znovu = *DrevinyGlobalne::Databanka();
        EXPECT_EQ(znovu.AktJazyk(), selze ? htwCestina : htwSlovenstina);
        EXPECT_EQ(DrevinyDat::DejNarodniNazev(*znovu.RStrom_P(znovu.Najdi2(0, 2))), lipa);
        if (!selze) EXPECT_EQ(znovu.RStrom_P(znovu.Najdi2(0, 3))->Cha.Vyska, 17);
        EXPECT_EQ(znovu.PocetPolozekCelkem(), 2);
        DrevinyGlobalne::Zavri();
    }
}

// The OpenGL page's software switches as the user ticks them: OK saves the settings, and
// the next start (which reads them before it makes any OpenGL context) chooses Mesa's
// software renderer; neither ticked, or no settings file at all, asks for nothing.
TEST_F(ConfigForm_, SoftwareOpenGlTickedIsWhatTheNextStartReads) {
    struct {
        const char *nazev;
        bool obrazovka, tisk;
    } pripady[] = {
        {"screen", true, false},
        {"print and export", false, true},
        {"both", true, true},
        {"neither", false, false},
    };
    const QStringList start{QStringLiteral("-C"), slozka.path()};
    QFile::remove(Soubor());
    EXPECT_FALSE(NastaveniChtejiSoftwaroveOpenGl(start)) << "no settings file";
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        ConfigDat::Config().OpenGL_ScreenSw = ConfigDat::Config().OpenGL_Bitmap = false;
        TConfigForm f;
        f.show();
        // The OpenGL page.
        auto *karty = f.findChild<QTabWidget *>();
        ASSERT_NE(karty, nullptr);
        for (int i = 0; i < karty->count(); ++i)
            if (karty->widget(i)->isAncestorOf(f.eOpenGL_ScreenSw)) {
                karty->setCurrentIndex(i);
            }
        ASSERT_TRUE(f.eOpenGL_ScreenSw->isVisible());
        for (auto [box, zapnout] : {std::pair{f.eOpenGL_ScreenSw, c.obrazovka}, std::pair{f.eOpenGL_Bitmap, c.tisk}})
            if (box->isChecked() != zapnout) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // The note beside them names the boxes that switch it, and shows whole.
        auto *pozn = f.findChild<QLabel *>(QStringLiteral("lSoftwaroveOpenGl"));
        ASSERT_NE(pozn, nullptr);
        for (QCheckBox *b : {f.eOpenGL_ScreenSw, f.eOpenGL_Bitmap})
            EXPECT_TRUE(pozn->text().contains(QStringLiteral("„") + QString(b->text()).remove(u'&') + QStringLiteral("“"))) << qPrintable(b->text());
        EXPECT_FALSE(pozn->text().contains(QString(f.eOpenGL_SmiPBuffer->text()).remove(u'&')));
        EXPECT_TRUE(pozn->isVisible());
        EXPECT_GE(pozn->height(), pozn->heightForWidth(pozn->width()));
        Klikni(f.btnOk);
        ASSERT_TRUE(QFile::exists(Soubor()));
        EXPECT_EQ(NastaveniChtejiSoftwaroveOpenGl(start), c.obrazovka || c.tisk);
    }
    // A damaged file asks for nothing either.
    QFile poskozeny(Soubor());
    ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly | QIODevice::Truncate));
    poskozeny.write("\x01\x02", 2);
    poskozeny.close();
    EXPECT_FALSE(NastaveniChtejiSoftwaroveOpenGl(start));
}

// Dragging a track bar's thumb with the mouse shows above it the value of the position it
// stands at, the same the edit beside it then reads; letting go takes the hint away.
TEST_F(ConfigForm_, DraggedTrackBarsShowTheirValueAsAHint) {
    TConfigForm f;
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const std::pair<tTrackBar *, QLineEdit *> pary[] = {
        {f.tbVyberPrvku, f.eVzdalenostProVyberPrvkuPx},
        {f.tbVyberBodu, f.eVzdalenostProVyberBoduPx},
        {f.tbVelikostSymbolu, f.eZakladniVelikostSymboluPx},
    };
    for (const auto &para : pary) {
        tTrackBar *t = para.first;
        QLineEdit *e = para.second;
        SCOPED_TRACE(t->objectName().toStdString());
        for (int i = 0; i < f.PageControl->count(); ++i)
            if (f.PageControl->widget(i)->isAncestorOf(t) && f.PageControl->currentIndex() != i)
                QTest::mouseClick(f.PageControl->tabBar(), Qt::LeftButton, Qt::NoModifier, f.PageControl->tabBar()->tabRect(i).center());
        ASSERT_TRUE(Cekani::Dockej([&] { return t->isVisible(); })) << "the track bar's page did not come up";
        QStyleOptionSlider opt;
        opt.initFrom(t);
        opt.orientation = t->orientation();
        opt.minimum = t->minimum();
        opt.maximum = t->maximum();
        opt.sliderPosition = opt.sliderValue = t->value();
        opt.tickPosition = t->tickPosition();
        opt.tickInterval = t->tickInterval();
        opt.pageStep = t->pageStep();
        opt.singleStep = t->singleStep();
        const QPoint palec = t->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, t).center();
        const int pred = t->value();
        QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, palec);
        // Towards the side with room to move.
        const int smer = palec.x() < t->width() / 2 ? 1 : -1;
        QStringList videne;
        for (int krok = 1; krok <= 3; ++krok) {
            QMouseEvent tah(QEvent::MouseMove, QPointF(palec + QPoint(smer * 12 * krok, 0)),
                            QPointF(t->mapToGlobal(palec + QPoint(smer * 12 * krok, 0))), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(t, &tah);
            EXPECT_TRUE(QToolTip::isVisible()) << "no hint while dragging, step " << krok;
            EXPECT_EQ(QToolTip::text(), e->text()) << "step " << krok;
            videne << QToolTip::text();
        }
        EXPECT_NE(t->value(), pred) << "the drag did not move the thumb";
        EXPECT_EQ(videne.last(), UNI::KratkyTvarCisla(t->value() / 1000.0));
        EXPECT_NE(videne.first(), videne.last()) << "the hint did not follow the thumb";
        QTest::mouseRelease(t, Qt::LeftButton, Qt::NoModifier, palec + QPoint(smer * 36, 0));
        EXPECT_TRUE(Cekani::Dockej([] { return !QToolTip::isVisible(); })) << "the hint stayed after letting go";
    }
}

// The hints as the user switches them in the settings: on, a hint shown where the pointer rests
// stays up to a minute (the toolkit's own would go after some ten seconds); off, none shows.
TEST_F(ConfigForm_, HintsStayUpToAMinuteAndNoneWhenSwitchedOff) {
    const auto casyBubliny = [] {
        QList<int> casy;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                for (const auto &t : QAbstractEventDispatcher::instance()->registeredTimers(w)) casy << t.interval;
        return casy;
    };
    for (bool zapnuto : {true, false}) {
        SCOPED_TRACE(zapnuto);
        QToolTip::hideText();
        ASSERT_TRUE(Cekani::Dockej([] { return !QToolTip::isVisible(); }));
        {
            TConfigForm f;
            f.show();
            ASSERT_TRUE(Cekani::Aktivni(&f));
            auto *karty = f.findChild<QTabWidget *>();
            for (int i = 0; i < karty->count(); ++i)
                if (karty->widget(i)->isAncestorOf(f.eBublinkovaNapoveda)) karty->setCurrentIndex(i);
            if (f.eBublinkovaNapoveda->isChecked() != zapnuto)
                QTest::mouseClick(f.eBublinkovaNapoveda, Qt::LeftButton, {}, QPoint(6, f.eBublinkovaNapoveda->height() / 2));
            ASSERT_EQ(f.eBublinkovaNapoveda->isChecked(), zapnuto);
            Klikni(f.btnOk);
        }
        // The colour page's button with its hint, under the pointer.
        TConfigForm g;
        g.show();
        ASSERT_TRUE(Cekani::Aktivni(&g));
        auto *b = g.findChild<QPushButton *>(QStringLiteral("aTovarniNastaveni"));
        ASSERT_NE(b, nullptr);
        // Its page, and within it the tab of its colour scheme, brought to the front.
        for (QWidget *w = b; w; w = w->parentWidget())
            if (auto *karty = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                karty->setCurrentWidget(w);
        ASSERT_TRUE(Cekani::Dockej([b] { return b->isVisible(); }));
        const QPoint stred = b->rect().center();
        if (zapnuto) {
            QTest::mouseMove(b, stred - QPoint(2, 0));
            QTest::mouseMove(b, stred);
            ASSERT_TRUE(Cekani::Dockej([] { return QToolTip::isVisible(); })) << "no hint where the pointer rests";
            EXPECT_EQ(QToolTip::text(), QStringLiteral("Obnovit výchozí hodnoty všech barev"));
            EXPECT_TRUE(casyBubliny().contains(60000)) << "the hint's times: " << ::testing::PrintToString(casyBubliny());
        } else {
            // What the toolkit sends when the pointer has rested on the button.
            QHelpEvent e(QEvent::ToolTip, stred, b->mapToGlobal(stred));
            QApplication::sendEvent(b, &e);
            Cekani::Obehni();
            EXPECT_FALSE(QToolTip::isVisible());
        }
        QToolTip::hideText();
    }
}

// Every number field of the dialog, typed a value with every digit a double has (each field
// alone, the others left as shown) and kept by OK: "Config.dat" holds the number typed (as a
// double, or as the float of it where the program keeps a float), and the settings read back
// from that file, shown in the dialog opened again and kept by OK untouched, write the file as
// it was. A field that takes whole numbers only refuses the fraction with a message, the
// dialog stays open. A field OK rounds fails naming it, with what was typed.
TEST_F(ConfigForm_, EveryNumberTypedWithEveryDigitIsWhatTheSettingsFileKeeps) {
    const auto cisla = [](TConfigForm &f) {
        std::vector<QLineEdit *> pole;
        for (QLineEdit *e : f.findChildren<QLineEdit *>()) {
            if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()) || qobject_cast<QComboBox *>(e->parentWidget())) continue;
            if (e->objectName().isEmpty() || e->isReadOnly() || !e->isEnabled()) continue;
            bool cislo = false;
            QLocale().toDouble(e->text(), &cislo);
            if (cislo) pole.push_back(e);
        }
        return pole;
    };
    // The tab that holds the field, clicked as the user clicks it.
    const auto ukaz = [](QWidget *w) {
        for (QWidget *x = w; x && !x->isWindow(); x = x->parentWidget())
            if (auto *karty = qobject_cast<QTabWidget *>(x->parentWidget() ? x->parentWidget()->parentWidget() : nullptr)) {
                const int i = karty->indexOf(x);
                if (i >= 0 && i != karty->currentIndex())
                    QTest::mouseClick(karty->tabBar(), Qt::LeftButton, {}, karty->tabBar()->tabRect(i).center());
            }
    };
    const auto soubor = [this] {
        QFile f(Soubor());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QStringList jmena;
    {
        TConfigForm f;
        for (QLineEdit *e : cisla(f)) jmena << e->objectName();
    }
    ASSERT_GE(jmena.size(), 4) << "too few number fields found in the dialog";
    QStringList chyby, celaCisla, jakoFloat;
    int overeno = 0;
    for (const QString &jmeno : jmena) {
        const tConfig pred = ConfigDat::Config();
        QString napsano;
        double hodnota = 0;
        {
            TConfigForm f;
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            auto *e = f.findChild<QLineEdit *>(jmeno);
            ASSERT_TRUE(e) << jmeno.toStdString();
            ukaz(e);
            const double v = QLocale().toDouble(e->text());
            napsano = QLocale().toString(v != 0 ? v * (1 - 1.2345678901234e-6) : 0.12345678901234567, 'g', 17);
            hodnota = QLocale().toDouble(napsano);
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, napsano);
            zpravy.zaznamy.clear();
            QTest::mouseClick(f.btnOk, Qt::LeftButton);
            if (f.isVisible()) {
                // A whole number field: the fraction is refused and said so.
                EXPECT_FALSE(zpravy.zaznamy.empty()) << jmeno.toStdString() << ": OK stayed open and said nothing";
                celaCisla << jmeno;
                auto *storno = f.findChild<QPushButton *>(QStringLiteral("btnStorno"));
                ASSERT_TRUE(storno);
                QTest::mouseClick(storno, Qt::LeftButton);
                continue;
            }
        }
        const QByteArray zapsano = soubor();
        ASSERT_FALSE(zapsano.isEmpty()) << jmeno.toStdString() << ": OK wrote no settings file";
        ++overeno;
        const float f = float(hodnota);
        if (zapsano.contains(QByteArray(reinterpret_cast<const char *>(&hodnota), 8))) {
        } else if (zapsano.contains(QByteArray(reinterpret_cast<const char *>(&f), 4))) {
            jakoFloat << jmeno;
        } else {
            chyby << QStringLiteral("%1: typed \"%2\", the settings file holds it neither as a double nor as a float").arg(jmeno, napsano);
            ConfigDat::Config() = pred;
            continue;
        }
        // Read back from the file as the next start reads it, and kept by OK untouched.
        tConfig nacteny;
        ASSERT_TRUE(nacteny.NactiZeSouboru(QStringLiteral("Config.dat"), true)) << jmeno.toStdString();
        ConfigDat::Config() = nacteny;
        {
            TConfigForm znovu;
            znovu.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&znovu));
            QTest::mouseClick(znovu.btnOk, Qt::LeftButton);
            EXPECT_FALSE(znovu.isVisible()) << jmeno.toStdString() << ": OK refused the settings read back from the file";
        }
        if (soubor() != zapsano)
            chyby << QStringLiteral("%1: typed \"%2\", the settings read back from the file and kept by OK untouched write another file")
                         .arg(jmeno, napsano);
    }
    std::printf("number fields of the program's settings: %d typed with every digit and found in the file (%s as floats); whole "
                "numbers only: %s\n",
                overeno, qPrintable(jakoFloat.join(QStringLiteral(", "))), qPrintable(celaCisla.join(QStringLiteral(", "))));
    EXPECT_GT(overeno - jakoFloat.size(), 0) << "no field was found kept as a double";
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
