// The report preview window, offscreen: every laid-out page in it, paging, the zoom that fits
// the screen, and the export buttons writing through the file the user chose.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QApplication>
#include <QGraphicsView>
#include <QPrinter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/ui/NahledSestavy.h"
#include "common/Cekani.h"

namespace {

// A report of n data rows under a title, on pages of the given width (A4 high).
void Sestav(tSestava &s, int radku, double sirkaMm = 210) {
    s.Stranka = QPageSize(QSizeF(sirkaMm, 297), QPageSize::Millimeter);
    s.Data.RangeEndCount = radku;
    // The field name is ignored, so any field of row i gives the same text; i counts from 0 and
    // the text from 1.
    s.Data.Hodnota = [](int i, const QString &) -> QVariant { return QStringLiteral("Řádek %1").arg(i + 1); };
    tPas t;
    t.Druh = tDruhPasu::Titulek;
    t.Polozky.push_back({0, 0, 100, 6, [](const tKontextSestavy &) { return QStringLiteral("Titulek náhledu"); }});
    tPas d;
    d.Druh = tDruhPasu::Data;
    d.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }});
    s.Pasy = {t, d};
    // Bands and data have to be complete before this call, which lays out the pages that
    // PocetStran and the preview then use.
    s.Priprav();
}

// The file dialog replaced by a queue of answers.
struct tSoubory {
    QStringList odpovedi, filtry;
    TNahledSestavyForm::tDialogSouboru stary;
    tSoubory() {
        // The handler is shared by all preview windows and holds this object's address, so the
        // object has to stay in place while it is installed, and the destructor puts the former
        // handler back before the queue is gone. An empty queue answers with an empty name, as a
        // cancelled dialog does.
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
    // -1 waits without a time limit. If the program cannot be started, waitForFinished returns
    // false and the empty text makes the caller's search fail.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return p.waitForFinished(-1) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The shared strings of a workbook, through unzip.
QString XlsxText(const QString &xlsx) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
    return p.waitForFinished(-1) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QString Spust(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    return p.waitForFinished(-1) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QByteArray ZeZipu(const QString &soubor, const QString &jmeno) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), soubor, jmeno});
    return p.waitForFinished(-1) ? p.readAllStandardOutput() : QByteArray();
}

// The paragraphs of an ODF text or the cells of an ODF sheet as odfpy reads them.
QString OdfText(const QString &soubor) {
    // With -c Python puts the argument after the script into sys.argv[1]. Paragraphs hold the text
    // of sheet cells as well, so one search serves both formats, and they are printed in the order
    // of the document.
    static const char *kCteni = R"(
import sys
from odf.opendocument import load
from odf import text, teletype
d = load(sys.argv[1])
for p in d.getElementsByType(text.P):
    print(teletype.extractText(p))
)";
    return Spust(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kCteni), soubor});
}

// The preview's own button for an action, clicked with the pointer.
void Klikni(TNahledSestavyForm &f, QAction *a) {
    // widgetForAction gives null for a bar that does not hold the action, and the cast passes the
    // null on, so the search goes to the next bar. Unlike trigger(), the click also needs the
    // action to have a button on a bar.
    for (QToolBar *lista : f.findChildren<QToolBar *>())
        if (auto *b = qobject_cast<QToolButton *>(lista->widgetForAction(a))) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button for " << a->text().toStdString();
}

TEST(NahledSestavy, ShowsEveryPageAndPagesThroughThem) {
    tSestava s;
    Sestav(s, 150);
    // At least three pages, so that page 2 is neither the first nor the last. Rows 5 high make 150
    // times 5 = 750, more than two pages of 297.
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
    // Pages outside 1 to PocetStran are ignored, not moved to the nearest one: a jump to 0 from
    // the last page leaves the preview where it is.
    f.PrejdiNaStranu(s.PocetStran() + 1);
    f.PrejdiNaStranu(0);
    EXPECT_EQ(f.AktualniStrana(), s.PocetStran());
    f.aPrvni->trigger();
    EXPECT_EQ(f.AktualniStrana(), 1);
}

TEST(NahledSestavy, KeysTurnThePagesAndZoom) {
    tSestava s;
    Sestav(s, 150);
    ASSERT_GE(s.PocetStran(), 3);
    TNahledSestavyForm f(s, false, 1.0);
    f.show();
    f.activateWindow();
    // Shortcuts work in the active window, so the test waits for that before it gives the focus to
    // the preview.
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.Nahled->setFocus();
    QTest::keyClick(f.Nahled, Qt::Key_PageDown);
    EXPECT_EQ(f.AktualniStrana(), 2);
    EXPECT_EQ(f.xStrana->text(), QStringLiteral(" Strana 2 z %1 ").arg(s.PocetStran()));
    QTest::keyClick(f.Nahled, Qt::Key_PageDown);
    QTest::keyClick(f.Nahled, Qt::Key_PageUp);
    EXPECT_EQ(f.AktualniStrana(), 2);
    const double z = f.Zvetseni();
    // A step multiplies or divides by 1.1, so in and out end at the start but for rounding, which
    // the tolerance takes in.
    QTest::keySequence(f.Nahled, QKeySequence::ZoomIn);
    EXPECT_NEAR(f.Zvetseni(), z * 1.1, 1e-9);
    QTest::keySequence(f.Nahled, QKeySequence::ZoomOut);
    EXPECT_NEAR(f.Zvetseni(), z, 1e-9);
}

TEST(NahledSestavy, ZoomFitsTheWidestPageOnTheScreenWithinLimits) {
    const QScreen *obr = QApplication::primaryScreen();
    ASSERT_NE(obr, nullptr);
    // The limits come from the screen the test runs on. With a work area of 1920 and a scroll bar
    // of 16, an A4 page fits at (1920 - 16 - 26) / 210 / 3.77953 = 2.37; the factor is 96 / 25.4,
    // the pixels of a millimetre at 96 dpi.
    const int plocha = obr->availableGeometry().width();
    const int dpi = int(obr->logicalDotsPerInchX());
    const int posuvnik = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // What fits: the work area less the scroll bar and 26 pixels, over the page's width.
    const auto vejde = [&](double mm) { return (plocha - posuvnik - 26) / mm / 3.77953; };
    // The zoom asked for is taken as far as the page fits, and is held between 0.25 and 4. With
    // podleDpi the zoom is the screen's dpi over 96, for example 1.25 at 120 dpi, and a dpi under
    // 50 counts as zoom 1.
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
        // In its fitting modes the widget scales the page to its own size, and the zoom worked out
        // by the form would not hold.
        EXPECT_EQ(f.Nahled->zoomMode(), QPrintPreviewWidget::CustomZoom);
        // What the screen shows: the page is as many pixels wide as the zoom says at 3.78
        // pixels to the millimetre, whatever the screen's dpi (the fit above counts so).
        auto *pohled = f.Nahled->findChild<QGraphicsView *>();
        ASSERT_NE(pohled, nullptr);
        const double tiskarnaDpi = QPrinter(QPrinter::HighResolution).resolution();
        // The scene is measured in printer dots: at 1200 dpi an A4 width is 210 / 25.4 * 1200 =
        // 9921 of them. m11 turns dots into pixels, so at zoom 1 it has to be about 0.08 to give
        // 794 pixels.
        const double naObrazovce = pohled->transform().m11() * p.sirkaMm / 25.4 * tiskarnaDpi;
        EXPECT_NEAR(naObrazovce, p.sirkaMm * 3.77953 * f.Zvetseni(), 0.01 * naObrazovce);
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
    // Forty steps are enough from any allowed start: even from 0.25, thirty steps of 1.1 multiply
    // by 17.4, more than the factor of 16 up to 4.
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
    // The rows stand in the order of aExport, as the loop uses one index for both. cti gets the
    // text out of each format, so the same checks serve all five.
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
        QStringList otevreno;
        // The replacement refers to the list local to this pass, so it is taken out right after
        // the export, before the list goes out of scope.
        const auto stary = TNahledSestavyForm::NastavOtevirac([&](const QString &s) { otevreno << s; });
        f.aExport[i]->trigger();
        TNahledSestavyForm::NastavOtevirac(stary);
        EXPECT_TRUE(soubory.filtry.last().contains(QString::fromLatin1(p.filtr)));
        // Only the PDF opens in the viewer afterwards.
        EXPECT_EQ(otevreno, i == 0 ? QStringList{cesta} : QStringList{});
        const QString text = p.cti(cesta);
        EXPECT_TRUE(text.contains(QStringLiteral("Titulek náhledu")));
        // indexOf gives -1 for a text not found, which would also be less than the other position;
        // the next check rules that out.
        EXPECT_LT(text.indexOf(QStringLiteral("Řádek 1")), text.indexOf(QStringLiteral("Řádek 4")));
        EXPECT_GE(text.indexOf(QStringLiteral("Řádek 1")), 0);
    }
    EXPECT_TRUE(dialogy.zaznamy.empty());
    // Cancelling the file dialog writes nothing.
    soubory.odpovedi.clear();
    // An empty answer means cancelled: false comes back and no message appears. The single message
    // counted after the missing folder covers this too, as the same recorder sees both exports.
    EXPECT_FALSE(f.Exportuj(TNahledSestavyForm::tExport::Csv));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
    // A folder that is not there: the message, and the preview goes on.
    soubory.odpovedi = {dir.filePath(QStringLiteral("chybi/n.csv"))};
    EXPECT_FALSE(f.Exportuj(TNahledSestavyForm::tExport::Csv));
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(f.PocetStran(), s.PocetStran());
}

// The exported PDF goes to the desktop's viewer; a desktop with no PDF viewer (its opener
// answers 3) or a viewer that failed (4) is told, as the layouts' export tells it.
TEST(NahledSestavy, APdfNoViewerTookIsTold) {
    QTemporaryDir dir, bin;
    tSestava s;
    Sestav(s, 1);
    TNahledSestavyForm f(s, true, 1.0);
    tSoubory soubory;
    const QByteArray cesta = qgetenv("PATH");
    // The script's folder goes before the others, so its xdg-open is found first while other
    // programs stay reachable. The opener is not replaced in this test, so the export really
    // starts that command.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + cesta);
    for (const int kod : {3, 4, 0}) {
        SCOPED_TRACE(kod);
        {
            // The script is written anew for each exit code. It has to be closed before the export
            // runs it, and without the execute permission it could not be started.
            QFile o(bin.filePath(QStringLiteral("xdg-open")));
            ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
            o.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(kod).toUtf8());
            o.close();
            o.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        tZaznamDialogu dialogy;
        const QString pdf = dir.filePath(QStringLiteral("n%1.pdf").arg(kod));
        soubory.odpovedi = {pdf};
        f.aExport[0]->trigger();
        // The exported file stays even when nothing could open it; the message concerns the viewer
        // only and names the file.
        EXPECT_TRUE(QFile::exists(pdf));
        if (kod == 0) {
            EXPECT_TRUE(dialogy.zaznamy.empty());
        } else {
            ASSERT_EQ(dialogy.zaznamy.size(), 1u);
            EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("nepodařilo se jej otevřít"))) << dialogy.zaznamy[0].text.toStdString();
            EXPECT_TRUE(dialogy.zaznamy[0].text.contains(pdf));
        }
    }
    qputenv("PATH", cesta);
}

TEST(NahledSestavy, SpeaksTheReportLanguageChosenInTheSettings) {
    // The language and the setting are shared by the whole program; both are put back at the end,
    // or later tests would find other texts.
    const QString puvodni = FastreportUtil::LokalizaceSestav().Jazyk;
    const int16_t puvodniNastaveni = ConfigDat::Config().JazykSestavy;
    // Without a controller nothing changes.
    FastreportUtil::NastavJazykSestav(nullptr, QStringLiteral("SK"));
    EXPECT_EQ(FastreportUtil::LokalizaceSestav().Jazyk, puvodni);
    tSestava s;
    Sestav(s, 3);
    // The setting alone gives Slovak for 1 and Czech for 0; a kod that is not empty then overrides
    // it. With de the language becomes German, but the window shows the Czech texts.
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
    // druh is also the index into aExport. An ODF file is a zip package, so both of them start
    // with PK.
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

    // Read back as their readers take them: each package says what it is, carries its maker
    // and language, and holds the report's texts in order.
    struct tBalik {
        const char *soubor, *mimetype;
    } const baliky[] = {{"n.odt", "application/vnd.oasis.opendocument.text"},
                        {"n.ods", "application/vnd.oasis.opendocument.spreadsheet"}};
    for (const auto &b : baliky) {
        SCOPED_TRACE(b.soubor);
        const QString cesta = dir.filePath(QString::fromLatin1(b.soubor));
        // The whole entry is compared, so even a line break after the type would fail.
        EXPECT_EQ(ZeZipu(cesta, QStringLiteral("mimetype")), QByteArray(b.mimetype));
        const QByteArray meta = ZeZipu(cesta, QStringLiteral("meta.xml"));
        EXPECT_TRUE(meta.contains("<dc:language>cs</dc:language>")) << meta.toStdString();
        EXPECT_TRUE(meta.contains("<meta:generator>Hortana</meta:generator>")) << meta.toStdString();
        EXPECT_TRUE(ZeZipu(cesta, QStringLiteral("META-INF/manifest.xml")).contains("manifest:full-path=\"meta.xml\""));
        const QString text = OdfText(cesta);
        EXPECT_GE(text.indexOf(QStringLiteral("Titulek náhledu")), 0) << text.toStdString();
        // The title has just been found, and each text has to come after the one before it, so a
        // missing row, with its -1, fails here too.
        EXPECT_LT(text.indexOf(QStringLiteral("Titulek náhledu")), text.indexOf(QStringLiteral("Řádek 1")));
        EXPECT_LT(text.indexOf(QStringLiteral("Řádek 1")), text.indexOf(QStringLiteral("Řádek 4")));
    }
    // The sheet states its columns before its rows, as ODF asks.
    const QByteArray obsah = ZeZipu(dir.filePath(QStringLiteral("n.ods")), QStringLiteral("content.xml"));
    // The space after table-column keeps longer element names that begin alike from matching. A
    // missing row would give -1 and fail the comparison below.
    const qsizetype sloupce = obsah.indexOf("<table:table-column "), radek = obsah.indexOf("<table:table-row");
    EXPECT_GE(sloupce, 0);
    EXPECT_LT(sloupce, radek);
    const QString rtf = Spust(QStringLiteral("unrtf"), {QStringLiteral("--text"), dir.filePath(QStringLiteral("n.rtf"))});
    // Only the part of the title before its first accented letter is looked for, so the way unrtf
    // writes accents does not matter.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Titulek n"))) << rtf.toStdString();
}

// A report of three pages whose data rows lie on a yellow band, the first row of each page
// with a picture, and a band that has only its background: the workbook and the HTML page
// keep the pictures, the backgrounds, the page breaks and the row without text; the PDF says
// who made it.
TEST(NahledSestavy, WorkbookHtmlAndPdfKeepPicturesBackgroundsPagesAndTheirMaker) {
    tZaznamDialogu dialogy;
    QTemporaryDir dir;
    tSestava s;
    s.Data.RangeEndCount = 60;
    s.Data.Hodnota = [](int i, const QString &) -> QVariant { return QStringLiteral("Záhon %1").arg(i + 1); };
    // This variable comes back below as the subject of the PDF.
    s.Promenne[QStringLiteral("Titulek")] = QStringLiteral("Záhony zahrady");
    QImage obr(40, 20, QImage::Format_RGB32);
    obr.fill(Qt::red);
    tPas mezera;
    mezera.Druh = tDruhPasu::Titulek;
    mezera.Vyska = 4;
    // The band colours are looked up in the workbook as alpha, red, green and blue in hexadecimal:
    // 0, 128, 255 is FF0080FF, and the yellow below is FFFFFF00.
    mezera.Pozadi = QColor(0, 128, 255);
    tPas d;
    d.Druh = tDruhPasu::Data;
    d.Vyska = 12;
    d.Pozadi = QColor(255, 255, 0);
    d.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }});
    d.Priprav = [obr](const tKontextSestavy &k, std::vector<tObrazekPasu> &obrazky, double &) {
        // Every twentieth record carries the picture, which makes three in sixty, the number
        // looked for in the workbook and in the HTML page.
        if (k.RecNo % 20 == 0) obrazky.push_back({100, 0, 10, 5, obr});
    };
    s.Pasy = {mezera, d};
    s.Priprav();
    ASSERT_GE(s.PocetStran(), 3);
    TNahledSestavyForm f(s, true, 1.0);
    tSoubory soubory;
    QStringList otevreno;
    const auto stary = TNahledSestavyForm::NastavOtevirac([&](const QString &c) { otevreno << c; });
    const QString xlsx = dir.filePath(QStringLiteral("z.xlsx")), html = dir.filePath(QStringLiteral("z.html")),
                  pdf = dir.filePath(QStringLiteral("z.pdf"));
    // Answers are taken from the front, so their order has to be that of the three clicks.
    soubory.odpovedi = {xlsx, html, pdf};
    Klikni(f, f.aExport[int(TNahledSestavyForm::tExport::Xlsx)]);
    Klikni(f, f.aExport[int(TNahledSestavyForm::tExport::Html)]);
    Klikni(f, f.aExport[int(TNahledSestavyForm::tExport::Pdf)]);
    TNahledSestavyForm::NastavOtevirac(stary);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join("\n").toStdString();

    // Workbook: the pictures as PNG, a page break before each later page, yellow cells, and
    // the band without text as a row of its own.
    const QByteArray list = ZeZipu(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray obrazek = ZeZipu(xlsx, QStringLiteral("xl/media/image1.png"));
    EXPECT_EQ(QImage::fromData(obrazek, "PNG").size(), obr.size());
    EXPECT_EQ(ZeZipu(xlsx, QStringLiteral("xl/drawings/drawing1.xml")).count("<xdr:pic>"), 3);
    // A break lies between two pages, so there is one fewer than there are pages: 2 for three
    // pages.
    EXPECT_TRUE(list.contains("<rowBreaks count=\"" + QByteArray::number(s.PocetStran() - 1) + "\"")) << list.toStdString();
    EXPECT_TRUE(ZeZipu(xlsx, QStringLiteral("xl/styles.xml")).contains("FFFFFF00"));
    EXPECT_TRUE(ZeZipu(xlsx, QStringLiteral("xl/styles.xml")).contains("FF0080FF"));
    // Row 1 is the band without text; "Záhon 1" stands in row 2.
    const QByteArray texty = ZeZipu(xlsx, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(list.contains("<row r=\"1\"")) << list.left(600).toStdString();
    EXPECT_TRUE(texty.contains("Záhon 60"));
    // The report has no header row: its first row neither freezes nor heads every printed page.
    EXPECT_FALSE(list.contains("<pane ")) << list.left(800).toStdString();
    EXPECT_FALSE(ZeZipu(xlsx, QStringLiteral("xl/workbook.xml")).contains("Print_Titles"));

    // HTML: one file, every picture inside it.
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString stranka = QString::fromUtf8(h.readAll());
    EXPECT_EQ(stranka.count(QStringLiteral("<img src=\"data:image/png;base64,")), 3);
    // Skips the 7 characters of the searched text itself; the picture's data then run up to the
    // closing quote of the attribute.
    const qsizetype a = stranka.indexOf(QStringLiteral("base64,")) + 7;
    const QByteArray png = QByteArray::fromBase64(stranka.mid(a, stranka.indexOf(u'"', a) - a).toLatin1());
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), obr.size());
    // The bracket of the next tag ends the number, so that row 1 is not mistaken for 10 to 19.
    EXPECT_LT(stranka.indexOf(QStringLiteral("Záhon 1<")), stranka.indexOf(QStringLiteral("Záhon 60<")));

    // PDF: opened once, author and subject where pdfinfo shows them, the pictures still there.
    EXPECT_EQ(otevreno, QStringList{pdf});
    const QString info = Spust(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Hortana\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Záhony zahrady\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(s.PocetStran())))) << info.toStdString();
    const QString obrazky = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // The picture keeps its 40 by 20 pixels in the PDF, where it is stored as JPEG, and is not
    // scaled up to printer dots.
    EXPECT_TRUE(obrazky.contains(QRegularExpression(QStringLiteral(" image +40 +20 .* jpeg ")))) << obrazky.toStdString();
    EXPECT_GE(PdfText(pdf).indexOf(QStringLiteral("Záhon 60")), 0);
}

// The real save dialog: it opens beside the project with the project's name and the format's
// extension (a project never saved: among the projects); the user types another name without
// extension and presses Enter; the file gets the format's extension.
TEST(NahledSestavy, TheSaveDialogStartsBesideTheProjectAndAddsTheFormatsExtension) {
    tZaznamDialogu dialogy;
    QTemporaryDir dir, jinde;
    const QString puvodni = SlozkaProjektu;
    SlozkaProjektu = dir.path() + QLatin1Char('/');
    // A project name without a folder makes the dialog fall back to SlozkaProjektu. With a path,
    // the folder is taken from it, and .prj is replaced by .csv, not followed by it.
    const struct {
        const char *popis;
        QString projekt, slozka, navrh;
    } pripady[] = {
        {"never saved", QStringLiteral("Projekt 3"), dir.path(), QStringLiteral("Projekt 3.csv")},
        {"saved elsewhere", jinde.filePath(QStringLiteral("Zahrada u domu.prj")), jinde.path(),
         QStringLiteral("Zahrada u domu.csv")},
    };
    // With no handler set the form opens its real dialog; the former handler is kept to be put
    // back at the end.
    const auto staryDialog = TNahledSestavyForm::NastavDialogSouboru(nullptr);
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tSestava s;
        Sestav(s, 2);
        s.SouborProjektu = c.projekt;
        TNahledSestavyForm f(s, true, 1.0);
        QString slozka, navrh;
        // The export blocks in the modal dialog until that is closed, so the typing has to come
        // from a timer that runs in the dialog's own event loop and is started before the click.
        QTimer napis;
        QObject::connect(&napis, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // fileNameEdit is the name field of Qt's own file dialog. Until that dialog is up and
            // visible, a tick does nothing and the next one tries again. Once slozka is filled the
            // work is done, and later ticks must not type a second time.
            auto *jmeno = d && d->isVisible() ? d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!jmeno || !slozka.isEmpty()) return;
            // Folder and suggested name are read first, because the typing replaces the name and
            // Return closes the dialog.
            slozka = d->directory().absolutePath();
            navrh = jmeno->text();
            // Selects the suggested name, so that the typed one replaces it.
            QTest::keyClick(jmeno, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(jmeno, QStringLiteral("seznam"));
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        napis.start(5);
        Klikni(f, f.aExport[int(TNahledSestavyForm::tExport::Csv)]);
        napis.stop();
        // Compared as QDir, so differences in how a path is written, such as a closing slash, do
        // not count.
        EXPECT_EQ(QDir(slozka), QDir(c.slozka));
        EXPECT_EQ(navrh, c.navrh);
        EXPECT_TRUE(Text(QDir(c.slozka).filePath(QStringLiteral("seznam.csv"))).contains(QStringLiteral("Řádek 2")));
    }
    TNahledSestavyForm::NastavDialogSouboru(staryDialog);
    SlozkaProjektu = puvodni;
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join("\n").toStdString();
}

} // namespace

TEST(NahledSestavy, EveryButtonShowsWholeOnA1280By800Screen) {
    const QString puvodni = FastreportUtil::LokalizaceSestav().Jazyk;
    tSestava s;
    Sestav(s, 3);
    // Button widths follow their texts, so each language has to fit on its own and gets a new
    // window.
    for (const char *jazyk : {"Czech", "Slovak", "English"}) {
        SCOPED_TRACE(jazyk);
        FastreportUtil::LokalizaceSestav().Jazyk = QString::fromLatin1(jazyk);
        TNahledSestavyForm f(s, true, 1.0);
        f.show();
        // The window opens maximised; that state has to go first, or the size set next would not
        // hold. processEvents then lets the bars lay themselves out before they are measured.
        f.setWindowState(Qt::WindowNoState);
        f.resize(1280, 800);
        QApplication::processEvents();
        const QList<QAction *> akce = {f.aTisk, f.aPrvni, f.aPredchozi, f.aDalsi, f.aPosledni,
                                       f.aZvetsit, f.aZmensit, f.aCelaStranka, f.aSirkaStranky};
        int tlacitek = 0;
        for (QToolBar *lista : f.findChildren<QToolBar *>()) {
            for (QAction *a : lista->actions()) {
                QWidget *w = lista->widgetForAction(a);
                // Separators have widgets of their own on the bar and would spoil the count.
                if (!w || a->isSeparator()) continue;
                ++tlacitek;
                // Shown on its bar, not in the overflow menu, and whole inside the window.
                EXPECT_TRUE(w->isVisible()) << a->text().toStdString();
                // The button's place is turned into window coordinates, since its own position
                // counts from the corner of the bar.
                const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
                EXPECT_TRUE(f.rect().contains(r)) << a->text().toStdString();
                if (auto *b = qobject_cast<QToolButton *>(w))
                    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(a->text())) << a->text().toStdString();
            }
        }
        // Nine actions, the export buttons and the label, which sits on a bar as an action of its
        // own. The count catches a button that is on no bar at all, which the loop could not see.
        EXPECT_EQ(tlacitek, akce.size() + TNahledSestavyForm::kPocetExportu + 1) << "every action and the page label";
        EXPECT_TRUE(f.xStrana->isVisible());
    }
    FastreportUtil::LokalizaceSestav().Jazyk = puvodni;
}
