// The report preview window, offscreen: every laid-out page in it, paging, the zoom that fits
// the screen, and the export buttons writing through the file the user chose.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <algorithm>

#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/ui/NahledSestavy.h"

namespace {

// A report of n data rows under a title, on pages of the given width (A4 high).
void Sestav(tSestava &s, int radku, double sirkaMm = 210) {
    s.Stranka = QPageSize(QSizeF(sirkaMm, 297), QPageSize::Millimeter);
    s.Data.RangeEndCount = radku;
    s.Data.Hodnota = [](int i, const QString &) -> QVariant { return QStringLiteral("Řádek %1").arg(i + 1); };
    tPas t;
    t.Druh = tDruhPasu::Titulek;
    t.Polozky.push_back({0, 0, 100, 6, [](const tKontextSestavy &) { return QStringLiteral("Titulek náhledu"); }});
    tPas d;
    d.Druh = tDruhPasu::Data;
    d.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }});
    s.Pasy = {t, d};
    s.Priprav();
}

// The file dialog replaced by a queue of answers.
struct tSoubory {
    QStringList odpovedi, filtry;
    TNahledSestavyForm::tDialogSouboru stary;
    tSoubory() {
        stary = TNahledSestavyForm::NastavDialogSouboru([this](const QString &, const QString &filtr) {
            filtry << filtr;
            return odpovedi.isEmpty() ? QString() : odpovedi.takeFirst();
        });
    }
    ~tSoubory() { TNahledSestavyForm::NastavDialogSouboru(stary); }
};

QString Text(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString PdfText(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The shared strings of a workbook, through unzip.
QString XlsxText(const QString &xlsx) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
    return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

TEST(NahledSestavy, ShowsEveryPageAndPagesThroughThem) {
    tSestava s;
    Sestav(s, 150);
    ASSERT_GE(s.PocetStran(), 3);
    TNahledSestavyForm f(s, true, 1.0);
    f.show();
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.PocetStran(), s.PocetStran());
    const QString z = QStringLiteral(" z %1 ").arg(s.PocetStran());
    EXPECT_EQ(f.xStrana->text(), QStringLiteral(" Strana 1") + z);
    EXPECT_FALSE(f.aPredchozi->isEnabled());
    EXPECT_TRUE(f.aDalsi->isEnabled());
    f.aDalsi->trigger();
    EXPECT_EQ(f.AktualniStrana(), 2);
    EXPECT_EQ(f.xStrana->text(), QStringLiteral(" Strana 2") + z);
    f.aPosledni->trigger();
    EXPECT_EQ(f.AktualniStrana(), s.PocetStran());
    EXPECT_FALSE(f.aDalsi->isEnabled());
    EXPECT_FALSE(f.aPosledni->isEnabled());
    f.PrejdiNaStranu(s.PocetStran() + 1);
    f.PrejdiNaStranu(0);
    EXPECT_EQ(f.AktualniStrana(), s.PocetStran());
    f.aPrvni->trigger();
    EXPECT_EQ(f.AktualniStrana(), 1);
}

TEST(NahledSestavy, ZoomFitsTheWidestPageOnTheScreenWithinLimits) {
    const QScreen *obr = QApplication::primaryScreen();
    ASSERT_NE(obr, nullptr);
    const int plocha = obr->availableGeometry().width();
    const int dpi = int(obr->logicalDotsPerInchX());
    const int posuvnik = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // What fits: the work area less the scroll bar and 26 pixels, over the page's width.
    const auto vejde = [&](double mm) { return (plocha - posuvnik - 26) / mm / 3.77953; };
    struct tPripad {
        double sirkaMm;
        bool podleDpi;
        double zvetseni, ocekavano;
    } pripady[] = {
        {40, false, 1.0, std::min(1.0, vejde(40))},
        {40, false, 1.5, std::min(1.5, vejde(40))},
        {40, true, 1.0, std::min(dpi >= 50 ? dpi / 96.0 : 1.0, vejde(40))},
        {210, false, 3.0, std::clamp(vejde(210), 0.25, 3.0)},
        {2000, false, 1.0, 0.25},   // far too wide: never below a quarter
        {40, false, 9.0, std::min(4.0, vejde(40))},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.sirkaMm << " mm, zoom " << p.zvetseni);
        tSestava s;
        Sestav(s, 3, p.sirkaMm);
        TNahledSestavyForm f(s, p.podleDpi, p.zvetseni);
        EXPECT_NEAR(f.Zvetseni(), p.ocekavano, 0.002);
        EXPECT_EQ(f.Nahled->zoomMode(), QPrintPreviewWidget::CustomZoom);
    }
    // Zooming steps by a tenth and stops at four times.
    tSestava s;
    Sestav(s, 3, 40);
    TNahledSestavyForm f(s, false, 1.0);
    const double z0 = f.Zvetseni();
    f.aZvetsit->trigger();
    EXPECT_NEAR(f.Zvetseni(), z0 * 1.1, 1e-9);
    f.aZmensit->trigger();
    EXPECT_NEAR(f.Zvetseni(), z0, 1e-9);
    for (int i = 0; i < 40; ++i) f.ZmenZvetseni(1);
    EXPECT_DOUBLE_EQ(f.Zvetseni(), 4.0);
    EXPECT_FALSE(f.aZvetsit->isEnabled());
}

TEST(NahledSestavy, ExportButtonsWriteTheChosenFilesWithTheReportsTexts) {
    tZaznamDialogu dialogy;
    QTemporaryDir dir;
    tSestava s;
    Sestav(s, 4);
    TNahledSestavyForm f(s, true, 1.0);
    tSoubory soubory;
    struct tPripad {
        const char *soubor, *filtr;
        QString (*cti)(const QString &);
    } pripady[] = {{"n.pdf", "*.pdf", PdfText}, {"n.csv", "*.csv", Text}, {"n.html", "*.htm", Text},
                   {"n.txt", "*.txt", Text},    {"n.xlsx", "*.xlsx", XlsxText}};
    for (int i = 0; i < 5; ++i) {
        const auto &p = pripady[i];
        SCOPED_TRACE(p.soubor);
        const QString cesta = dir.filePath(QString::fromLatin1(p.soubor));
        soubory.odpovedi = {cesta};
        f.aExport[i]->trigger();
        EXPECT_TRUE(soubory.filtry.last().contains(QString::fromLatin1(p.filtr)));
        const QString text = p.cti(cesta);
        EXPECT_TRUE(text.contains(QStringLiteral("Titulek náhledu")));
        EXPECT_LT(text.indexOf(QStringLiteral("Řádek 1")), text.indexOf(QStringLiteral("Řádek 4")));
        EXPECT_GE(text.indexOf(QStringLiteral("Řádek 1")), 0);
    }
    EXPECT_TRUE(dialogy.zaznamy.empty());
    // Cancelling the file dialog writes nothing.
    soubory.odpovedi.clear();
    EXPECT_FALSE(f.Exportuj(TNahledSestavyForm::tExport::Csv));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
    // A folder that is not there: the message, and the preview goes on.
    soubory.odpovedi = {dir.filePath(QStringLiteral("chybi/n.csv"))};
    EXPECT_FALSE(f.Exportuj(TNahledSestavyForm::tExport::Csv));
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(f.PocetStran(), s.PocetStran());
}

TEST(NahledSestavy, SpeaksTheReportLanguageChosenInTheSettings) {
    const QString puvodni = FastreportUtil::LokalizaceSestav().Jazyk;
    const int16_t puvodniNastaveni = ConfigDat::Config().JazykSestavy;
    // Without a controller nothing changes.
    FastreportUtil::NastavJazykSestav(nullptr, QStringLiteral("SK"));
    EXPECT_EQ(FastreportUtil::LokalizaceSestav().Jazyk, puvodni);
    tSestava s;
    Sestav(s, 3);
    struct tPripad {
        int16_t nastaveni;
        const char *kod;  // set after the settings when not empty
        const char *jazyk, *titulek, *prvni, *strana, *odt;
    } const pripady[] = {
        {1, "", "Slovak", "Náhľad", "Prvá strana", " Strana 1 z 1 ", "Export do ODT..."},
        {0, "", "Czech", "Náhled", "První stránka", " Strana 1 z 1 ", "Export do ODT..."},
        {0, "gb", "English", "Preview", "First page", " Page 1 of 1 ", "Export to ODT..."},
        {0, "de", "German", "Náhled", "První stránka", " Strana 1 z 1 ", "Export do ODT..."},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.jazyk);
        ConfigDat::Config().JazykSestavy = p.nastaveni;
        FastreportUtil::NastavJazykSestavPodleNastaveni();
        if (*p.kod) FastreportUtil::NastavJazykSestav(&FastreportUtil::LokalizaceSestav(), QString::fromLatin1(p.kod));
        EXPECT_EQ(FastreportUtil::LokalizaceSestav().Jazyk, QString::fromLatin1(p.jazyk));
        TNahledSestavyForm f(s, false, 1.0);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(f.aPrvni->text(), QString::fromUtf8(p.prvni));
        EXPECT_EQ(f.xStrana->text(), QString::fromUtf8(p.strana));
        EXPECT_EQ(f.aExport[int(TNahledSestavyForm::tExport::Odt)]->text(), QString::fromUtf8(p.odt));
    }
    ConfigDat::Config().JazykSestavy = puvodniNastaveni;
    FastreportUtil::LokalizaceSestav().Jazyk = puvodni;
}

TEST(NahledSestavy, OfficeExportButtonsWriteTheirFormats) {
    tZaznamDialogu dialogy;
    QTemporaryDir dir;
    tSestava s;
    Sestav(s, 4);
    TNahledSestavyForm f(s, true, 1.0);
    tSoubory soubory;
    struct tPripad {
        TNahledSestavyForm::tExport druh;
        const char *soubor, *filtr;
        QByteArray zacatek;  // the file's first bytes
    } const pripady[] = {{TNahledSestavyForm::tExport::Odt, "n.odt", "*.odt", "PK"},
                         {TNahledSestavyForm::tExport::Ods, "n.ods", "*.ods", "PK"},
                         {TNahledSestavyForm::tExport::Rtf, "n.rtf", "*.rtf", "{\\rtf1"}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.soubor);
        const QString cesta = dir.filePath(QString::fromLatin1(p.soubor));
        soubory.odpovedi = {cesta};
        f.aExport[int(p.druh)]->trigger();
        EXPECT_TRUE(soubory.filtry.last().contains(QString::fromLatin1(p.filtr)));
        QFile soubor(cesta);
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        EXPECT_TRUE(soubor.readAll().startsWith(p.zacatek));
    }
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join("\n").toStdString();
}

} // namespace
