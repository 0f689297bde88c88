// The atlas pages' browser window, loaded from the module the program loads: when the engine may
// start, where the window goes, the frameset page of an atlas opening in it with its title, Esc,
// closing together with the photo strip, and the strip's fall-back to the desktop's browser with
// the reason in the status line, also for the superuser, whose sandbox would end the program.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/ui/ListaFotografii.h"
#include "plantdb/ui/ProhlizecHtmlZaklad.h"
#include "printing/reports/PripojeneFotky.h"
#include "common/Cekani.h"

namespace {

// The engine runs here without its sandbox and without a GPU: the test machine may run as the
// superuser and has no graphics card. Set before the first page starts the engine.
void BezIzolaceAGpu() {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// An atlas on disk with the layout the frameset expects (its style sheet, its heading frame)
// and the page of one plant, installed as the program's Arborius atlas.
struct tAtlas {
    QTemporaryDir dir;
    QString koren, stranka;
    tFotkyIE arborius{QStringLiteral("Arborius"), QString(), QStringLiteral("A"), QString()};
    tFotkyIE *stary;
    tConfig staraConfig;

    tAtlas() {
        koren = dir.filePath(QStringLiteral("atlas")) + QLatin1Char('/');
        stranka = koren + QStringLiteral("arborius/rody/quercus/quercus_robur/quercus_robur_ramy.htm");
        Zapis(koren + QStringLiteral("css/klice.css"), "body { background: #2a7f2a; color: white; }\n");
        Zapis(koren + QStringLiteral("obsah/up_obsah.html"),
              "<html><head><link rel=\"stylesheet\" href=\"../css/klice.css\"><title>Obsah</title></head>"
              "<body>Arborius</body></html>");
        Zapis(stranka, "<html><head><title>Quercus robur</title></head><body><p>Dub letni</p></body></html>");
        arborius.Adresar = koren;
        stary = PripojeneFotky::FotkyArborius;
        PripojeneFotky::FotkyArborius = &arborius;
        staraConfig = ConfigDat::Config();
        ConfigDat::Config().Propojeni_FotkyHtw = false;
        ConfigDat::Config().Propojeni_Jehlicnany = false;
        ConfigDat::Config().Propojeni_Acer = false;
        ConfigDat::Config().Propojeni_Arborius = true;
    }
    ~tAtlas() {
        PripojeneFotky::FotkyArborius = stary;
        ConfigDat::Config() = staraConfig;
    }
    static void Zapis(const QString &soubor, const QByteArray &obsah) {
        QDir().mkpath(QFileInfo(soubor).absolutePath());
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    // The strip of the plant, shown, with the atlas's button (its last entry) at index i.
    int Tlacitko(TListaFotografiiForm &f) {
        f.Nastav(Drevina(7, 3, QStringLiteral("Quercus robur")), nullptr, false);
        EXPECT_FALSE(f.Seznam().empty());
        const int i = int(f.Seznam().size()) - 1;
        EXPECT_EQ(f.Seznam()[size_t(i)].album, TListaFotografiiForm::alArborius);
        return i;
    }
};

// The maker the program installs, loading the built module, for the scope.
struct tRegistrovanyProhlizec {
    ProhlizecHtml::tVytvor stary;
    explicit tRegistrovanyProhlizec(QStringList soubory = {QStringLiteral(HORTANA_MODUL_ATLASU_SOUBOR)})
        : stary(ProhlizecHtml::NastavVytvoreni(ProhlizecHtml::VytvoreniZModulu(soubory))) {}
    ~tRegistrovanyProhlizec() { ProhlizecHtml::NastavVytvoreni(stary); }
};

// A click of the user's pointer on the strip's button.
void Klikni(TListaFotografiiForm &f, int i) {
    QToolButton *b = f.Tlacitko(i);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// The desktop's browser as the strip reaches it: what it was asked to open.
struct tProhlizecSystemu {
    QList<QUrl> otevreno;
    TListaFotografiiForm::tOtevriStranku stary;
    tProhlizecSystemu() {
        stary = TListaFotografiiForm::NastavOtevreniStranky([this](const QUrl &u) {
            otevreno << u;
            return true;
        });
    }
    ~tProhlizecSystemu() { TListaFotografiiForm::NastavOtevreniStranky(stary); }
};

} // namespace

TEST(ProhlizecHtml, WhenTheEngineMayStart) {
    const struct {
        bool spravce;
        QByteArray prepinace;
        bool promenna, muze;
    } pripady[] = {
        {false, "", false, true},
        {true, "", false, false},
        {true, "--disable-gpu", false, false},
        {true, "--no-sandboxes", false, false},
        {true, "--disable-gpu  --no-sandbox", false, true},
        {true, "", true, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.prepinace.toStdString() + (c.spravce ? " root" : "") + (c.promenna ? " variable" : ""));
        const QString p = ProhlizecHtml::PrekazkaPro(c.spravce, c.prepinace, c.promenna);
        EXPECT_EQ(p.isEmpty(), c.muze) << p.toStdString();
    }
}

TEST(ProhlizecHtml, PlacedBelowTheStripAcrossTheScreen) {
    const struct {
        QRect plocha;
        int horni;
        QSize ramecek;
        QRect okno;
    } pripady[] = {
        {{0, 0, 1280, 800}, 60, {0, 0}, {15, 60, 1250, 740}},
        {{0, 0, 1280, 800}, 60, {10, 30}, {15, 60, 1250, 740}},
        {{100, 24, 1920, 1056}, 35, {0, 0}, {115, 59, 1890, 1021}},
        // A strip as high as the screen: the client keeps 40 pixels.
        {{0, 0, 640, 80}, 70, {4, 26}, {15, 70, 610, 66}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.horni);
        EXPECT_EQ(ProhlizecHtml::SpocitejUmisteni(c.plocha, c.horni, c.ramecek), c.okno);
    }
}

TEST(ProhlizecHtml, AtlasFramesetOpensInTheWindowAndClosesWithTheStrip) {
    BezIzolaceAGpu();
    tAtlas a;
    tRegistrovanyProhlizec r;
    tProhlizecSystemu system;
    TListaFotografiiForm f;
    const int i = a.Tlacitko(f);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    Klikni(f, i);
    EXPECT_TRUE(system.otevreno.isEmpty()) << "the page went to the desktop's browser";
    TProhlizecHtmlZaklad *okno = f.ProhlizecHtml();
    ASSERT_NE(okno, nullptr) << ProhlizecHtml::ChybaVytvoreni().toStdString();
    auto *prohlizec = okno->findChild<QWebEngineView *>();
    ASSERT_NE(prohlizec, nullptr);
    const auto nacteno = [okno] { return okno->property("nacteno").toBool(); };
    const auto titulek = [okno] { return okno->property("titulekStranky").toString(); };
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->isWindow());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Arborius"));
    // The frameset the strip wrote, with the atlas's style sheet, loads and its title arrives.
    ASSERT_TRUE(Cekani::Dockej(nacteno)) << "the frameset did not load";
    EXPECT_TRUE(Cekani::Dockej([&] { return titulek() == QStringLiteral("$TITLE$"); })) << titulek().toStdString();
    EXPECT_EQ(QFileInfo(prohlizec->url().toLocalFile()).fileName(), QStringLiteral("Htw2Arborius.html"));
    // Both frames loaded, the heading with the atlas's style sheet, the plant's page below it.
    // Shared with the answer, which may come after a failed wait has ended the test.
    const auto ramce = std::make_shared<QString>();
    prohlizec->page()->runJavaScript(
        QStringLiteral("frames.length + '|' + getComputedStyle(frames[0].document.body).backgroundColor + '|' + "
                       "frames[1].document.title + '|' + frames[0].innerHeight + '|' + "
                       "(frames[1].innerHeight + frames[0].innerHeight == innerHeight)"),
        [ramce](const QVariant &v) { *ramce = v.toString(); });
    EXPECT_TRUE(Cekani::Dockej([&] { return !ramce->isEmpty(); }));
    // The heading takes its 93 pixels, the page the rest of the window.
    EXPECT_EQ(*ramce, QStringLiteral("2|rgb(42, 127, 42)|Quercus robur|93|true"));
    // Below the strip, across the screen less 30 pixels, down to the bottom.
    const QRect plocha = f.screen()->availableGeometry();
    const QRect ocekavane = ProhlizecHtml::SpocitejUmisteni(plocha, f.frameGeometry().height(),
                                                                 okno->frameGeometry().size() - okno->size());
    EXPECT_EQ(okno->frameGeometry(), ocekavane);
    EXPECT_EQ(okno->frameGeometry().width(), plocha.width() - 30);
    EXPECT_EQ(okno->frameGeometry().top(), plocha.top() + f.frameGeometry().height());

    // Esc closes the window, and the strip with it.
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == okno; }));
    QTest::keyClick(prohlizec, Qt::Key_Escape);
    EXPECT_TRUE(Cekani::Dockej([&] { return !okno->isVisible(); }));
    EXPECT_TRUE(Cekani::Dockej([&] { return !f.isVisible(); })) << "the strip closes with the window";

    // Opened again, it closes when the strip closes.
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    Klikni(f, i);
    ASSERT_EQ(f.ProhlizecHtml(), okno) << "the window is made once";
    EXPECT_TRUE(okno->isVisible());
    f.close();
    EXPECT_TRUE(Cekani::Dockej([&] { return !okno->isVisible(); }));
    EXPECT_TRUE(system.otevreno.isEmpty());
}

namespace {
// A browser window that cannot show pages here, or whose page fails after it opened.
class tNefunkcniProhlizec : public TProhlizecHtmlZaklad {
public:
    using TProhlizecHtmlZaklad::TProhlizecHtmlZaklad;
    bool MuzeBezet = false;
    bool NASTAV(int, const QString &Obrazek, QWidget *, const QString &) override {
        stranka = Obrazek;
        return MuzeBezet;
    }
    QString Prekazka() const override { return MuzeBezet ? QString() : QStringLiteral("žádná grafika"); }
    QString stranka;
};
} // namespace

TEST(ProhlizecHtml, WithoutTheEngineThePageGoesToTheDesktopBrowser) {
    BezIzolaceAGpu();
    tAtlas a;
    tProhlizecSystemu system;
    QMainWindow hlavni;
    hlavni.statusBar();
    tNefunkcniProhlizec *nefunkcni = nullptr;
    auto stary = ProhlizecHtml::NastavVytvoreni([&](QWidget *rodic) {
        nefunkcni = new tNefunkcniProhlizec(rodic);
        return nefunkcni;
    });
    TListaFotografiiForm f;
    const int i = a.Tlacitko(f);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // The engine cannot start: the desktop's browser gets the frameset, the status line says why.
    Klikni(f, i);
    ASSERT_EQ(system.otevreno.size(), 1);
    EXPECT_EQ(QFileInfo(system.otevreno[0].toLocalFile()).fileName(), QStringLiteral("Htw2Arborius.html"));
    EXPECT_TRUE(hlavni.statusBar()->currentMessage().contains(QStringLiteral("prohlížeči systému")))
        << hlavni.statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(hlavni.statusBar()->currentMessage().contains(QStringLiteral("žádná grafika")));

    // It started, but the page failed later: the same page goes to the desktop's browser.
    ASSERT_NE(nefunkcni, nullptr);
    nefunkcni->MuzeBezet = true;
    hlavni.statusBar()->clearMessage();
    Klikni(f, i);
    EXPECT_EQ(system.otevreno.size(), 1);
    ASSERT_TRUE(nefunkcni->Selhalo);
    nefunkcni->Selhalo(nefunkcni->stranka, QStringLiteral("proces skončil"));
    ASSERT_EQ(system.otevreno.size(), 2);
    EXPECT_EQ(system.otevreno[1].toLocalFile(), nefunkcni->stranka);
    EXPECT_TRUE(hlavni.statusBar()->currentMessage().contains(QStringLiteral("proces skončil")));

    // A page missing from the atlas is reported and opened nowhere.
    QFile::remove(a.stranka);
    tZaznamDialogu dialogy;
    Klikni(f, i);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(a.stranka)));
    EXPECT_EQ(system.otevreno.size(), 2);
    ProhlizecHtml::NastavVytvoreni(stary);
    ProhlizecHtml::ZaznamenejSelhani(QString());
}

TEST(ProhlizecHtml, AMissingModuleSendsThePageToTheDesktopBrowser) {
    BezIzolaceAGpu();
    // A renderer failure of another test in this process is no reason here.
    ProhlizecHtml::ZaznamenejSelhani(QString());
    tAtlas a;
    tProhlizecSystemu system;
    QMainWindow hlavni;
    hlavni.statusBar();
    QTemporaryDir prazdna;
    // A file that is no module at all, and one that is not there.
    const QString poskozeny = prazdna.filePath(QStringLiteral("libhortana_atlas.so"));
    tAtlas::Zapis(poskozeny, "not a library");
    tRegistrovanyProhlizec r({prazdna.filePath(QStringLiteral("nic.so")), poskozeny});
    TListaFotografiiForm f;
    const int i = a.Tlacitko(f);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    Klikni(f, i);
    ASSERT_EQ(system.otevreno.size(), 1);
    EXPECT_EQ(f.ProhlizecHtml(), nullptr);
    const QString zprava = hlavni.statusBar()->currentMessage();
    EXPECT_TRUE(zprava.contains(QStringLiteral("modul prohlížeče nelze načíst"))) << zprava.toStdString();
}

// Run as the superuser (containers, live systems) without switches that turn the engine's
// sandbox off, a click on an atlas button must not start the engine: it would end the program
// at once. The click runs in a child process of this test, so that the fault, were it there,
// ends the child and not the test.
TEST(ProhlizecHtml, AsSuperuserTheAtlasPageOpensInTheDesktopBrowserAndTheProgramLives) {
    constexpr const char *kDite = "HORTANA_TEST_ATLAS_SPRAVCE";
    if (qEnvironmentVariableIsSet(kDite)) {
        tAtlas a;
        tRegistrovanyProhlizec r;
        tProhlizecSystemu system;
        QMainWindow hlavni;
        hlavni.statusBar();
        TListaFotografiiForm f;
        const int i = a.Tlacitko(f);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        Klikni(f, i);
        // An engine start the click posted has run (its end of the process shows in the exit code).
        Cekani::Obehni();
        ASSERT_EQ(system.otevreno.size(), 1);
        EXPECT_EQ(QFileInfo(system.otevreno[0].toLocalFile()).fileName(), QStringLiteral("Htw2Arborius.html"));
        EXPECT_TRUE(hlavni.statusBar()->currentMessage().contains(QStringLiteral("správcem systému")))
            << hlavni.statusBar()->currentMessage().toStdString();
        EXPECT_EQ(f.ProhlizecHtml(), nullptr);
        for (QWidget *w : QApplication::allWidgets()) EXPECT_FALSE(w->inherits("QWebEngineView"));
        // A second click takes the same way.
        Klikni(f, i);
        EXPECT_EQ(system.otevreno.size(), 2);
        return;
    }
    if (::geteuid() != 0) GTEST_SKIP() << "the superuser's case needs a test run by the superuser";
    const QString nazev = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                          QLatin1Char('.') + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
        env.remove(QString::fromLatin1(v));
    env.insert(QString::fromLatin1(kDite), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess dite;
    dite.setProcessEnvironment(env);
    dite.setProcessChannelMode(QProcess::MergedChannels);
    dite.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + nazev});
    ASSERT_TRUE(dite.waitForFinished(-1));
    const QString vystup = QString::fromUtf8(dite.readAll());
    EXPECT_EQ(dite.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
    EXPECT_EQ(dite.exitCode(), 0) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("[  PASSED  ] 1 test"))) << vystup.toStdString();
}

// The program links no web engine and loads the module when the first page opens, long after
// its start. This process links the engine (to look into the window), which would hide a
// program that cannot host it: a small program started as Hortana starts loads the module and
// must show the page.
TEST(ProhlizecHtml, TheModuleLoadedAfterTheStartShowsThePage) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--no-sandbox --disable-gpu"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(HORTANA_MODUL_POZDE), {QStringLiteral(HORTANA_MODUL_ATLASU_SOUBOR)});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString vystup = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("loaded 1 title Quercus robur"))) << vystup.toStdString();
}
