// The band-report layer and the printed plant list, read back from real PDF files with
// pdftotext and pdfimages.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>

#include "BunkySesitu.h"
#include "PomocneSeznamu.h"
#include "tests/canvas/ObrazkyPomocne.h"
#include "plantdb/DrevinyDat.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/reports/SeznamRostlinRep.h"

namespace {

// Runs an outside program to its end, with no time limit, and gives back its standard output as
// UTF-8. When it can't start or exits with a code other than 0, the failure is recorded with its
// error output and an empty text comes back. ADD_FAILURE doesn't stop the test, so the caller goes
// on with that empty text.
QString Spust(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "-layout" keeps the cells of a printed row on one text line, which the row patterns with \s+
// between the columns depend on. The last "-" sends the text to standard output, where Spust reads
// it.
QString PdfText(const QString &pdf) { return Spust(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }

// True when every text occurs, in this order.
::testing::AssertionResult VPoradi(const QString &text, const QStringList &casti) {
    qsizetype od = 0;
    for (const QString &c : casti) {
        const qsizetype i = text.indexOf(c, od);
        if (i < 0) return ::testing::AssertionFailure() << "\"" << c.toStdString() << "\" missing after " << od << " in\n" << text.toStdString();
        // The search goes on behind the text just found, so a text listed twice must occur twice:
        // two "Součet:" in a list need two group sums. An empty text matches at once, so callers
        // have to keep empty strings out of the list.
        od = i + c.size();
    }
    return ::testing::AssertionSuccess();
}

// A project with three plants in two categories (trees and a climber) and their counts.
struct tSestavaProjektu : tProjektSeznamu {
    // The exported files go here and are deleted together with the project, so a path from Pdf()
    // is good only as long as this object lives.
    QTemporaryDir dir;
    TSeznamRostlinRep rep;
    // Plant 1 gets number 1, plant 0 number 2 and plant 3 number 3, so the order by number differs
    // from the order of the indexes. The second argument of Rada and Strom tells new (true) from
    // existing. New counts are 3 + 10 = 13, existing ones 2 + 1 = 3, together 16, the totals the
    // tests look for.
    tSestavaProjektu() {
        // The path has a directory and an apostrophe on purpose: the report must print the bare
        // file name with the apostrophe intact.
        projekt.NazevSouboru = QStringLiteral("/projekty/zahrada O'Brien.prj");
        Cislo(1, 1, QStringLiteral("Pa"));
        Cislo(0, 2, QStringLiteral("Tc"));
        Cislo(3, 3, QStringLiteral("Hh"));
        Rada(0, true, 3);
        Strom(1, false);
        Strom(1, false);
        Rada(3, true, 10);
        Strom(3, false);
        Leg().Popisy = false;
        Leg().Sestav(&projekt);
    }
    // Prepares the report anew on each call, so a switch changed in Leg() or Cislovani() since the
    // last call shows in the next file. A second export in the same test passes its own name and
    // leaves the first file alone.
    QString Pdf(const char *jmeno = "seznam.pdf") {
        rep.Priprav(&Leg(), &projekt);
        const QString soubor = dir.filePath(QString::fromLatin1(jmeno));
        rep.frxSeznamRostlin.ExportPdf(soubor);
        return soubor;
    }
};

} // namespace

// Checks the helpers that need no report pages: the variables handed to a report, the choice of
// its language and the opening zoom of the preview.
TEST(ReportEngine, VariablesLanguagesAndZoom) {
    tSestava s;
    FastreportUtil::NastavPromennouText(s, QStringLiteral("Projekt"), QStringLiteral("O'Brien"));
    // Yes and no are kept as the texts "y" and "n", not as booleans; the plant list test reads its
    // variables back in the same form.
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("A"), true);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("B"), false);
    EXPECT_EQ(s.Promenne.value(QStringLiteral("Projekt")), QStringLiteral("O'Brien"));
    EXPECT_EQ(s.Promenne.value(QStringLiteral("A")), QStringLiteral("y"));
    EXPECT_EQ(s.Promenne.value(QStringLiteral("B")), QStringLiteral("n"));

    // Codes come in either case, "GB" counts as English beside "en", and both "CS" and "CZ" as
    // well as an empty code give Czech.
    const std::pair<const char *, const char *> jazyky[] = {{"sk", "Slovak"}, {"SK", "Slovak"}, {"de", "German"},
                                                           {"PL", "Polish"},  {"ro", "Romanian"}, {"HU", "Hungarian"},
                                                           {"en", "English"}, {"GB", "English"}, {"CS", "Czech"},
                                                           {"CZ", "Czech"},   {"", "Czech"}};
    for (const auto &[kod, jazyk] : jazyky)
        EXPECT_EQ(FastreportUtil::JazykSestav(QString::fromLatin1(kod)), QString::fromLatin1(jazyk)) << kod;

    // One call of SpocitejZvetseni with its expected result: the page width in mm, whether there
    // is a screen, then the widths in pixels that the outline and the scroll bar take from the
    // work area.
    struct tPripad {
        double sirkaMm;
        bool obrazovka;
        int plocha, dpi, osnova, posuvnik;
        bool podleDpi;
        double zvetseni, ocekavano;
    };
    // The fit is the free width over the page width in pixels, with 3.77953 pixels to a millimetre
    // at 96 dpi. For A4 on 1920 pixels that is (1920 - 17 - 26) / 210 / 3.77953, about 2.365, so
    // an asked zoom of 3 or 9 comes down to it. For 841 mm on 800 pixels the fit is about 0.24,
    // which is raised to 0.25.
    const tPripad pripady[] = {
        {210, true, 1920, 96, 0, 17, true, 1.0, 1.0},                          // fits: the asked zoom
        {210, true, 1920, 144, 0, 17, true, 1.0, 1.5},                         // scaled by the monitor
        {210, true, 1920, 96, 0, 17, true, 3.0, (1920 - 17 - 26) / 210.0 / 3.77953},  // limited by the fit
        {841, true, 800, 96, 0, 17, true, 1.0, 0.25},                          // never below 0.25
        {210, true, 1920, 96, 0, 17, true, 9.0, 2.365},                        // at most the fit
        {210, false, 0, 0, 0, 0, true, 2.0, 1.0},                               // no screen: fit 1
        {0, true, 1920, 96, 200, 17, false, 1.0, 1.0},                         // no page width: A4
        {210, true, 1000, 96, 300, 17, false, 4.0, (1000 - 300 - 17 - 26) / 210.0 / 3.77953},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.ocekavano);
        // The tolerance covers the rounded factor 3.77953 and the rounded 2.365 in the table.
        EXPECT_NEAR(FastreportUtil::SpocitejZvetseni(p.sirkaMm, p.obrazovka, p.plocha, p.dpi, p.osnova, p.posuvnik,
                                                     p.podleDpi, p.zvetseni),
                    p.ocekavano, 0.001);
    }
}

// One small report goes through PDF, CSV, HTML, plain text and XLSX, and the same list of texts
// must turn up in the same order in each.
TEST(ReportEngine, EveryExportHoldsTheTextsInOrder) {
    tSestava s;
    s.Data.RangeEndCount = 3;
    // Each name holds something a format has to escape: the semicolon that separates CSV fields,
    // the quotation marks that enclose them, and an HTML tag.
    const QStringList jmena = {QStringLiteral("Žlutá; první"), QStringLiteral("Druhá \"uvozovky\""), QStringLiteral("Třetí <b>")};
    // "J" gives the name and every other field the row index times 10, so "N" runs 0, 10, 20 and
    // its sum is 30.
    s.Data.Hodnota = [&](int i, const QString &pole) -> QVariant { return pole == u"J" ? QVariant(jmena[i]) : QVariant(i * 10); };
    tPas t;
    t.Druh = tDruhPasu::Titulek;
    t.Polozky.push_back({0, 0, 100, 6, [](const tKontextSestavy &) { return QStringLiteral("Titulek sestavy"); }});
    tPas d;
    d.Druh = tDruhPasu::Data;
    d.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }});
    d.Polozky.push_back({90, 0, 20, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("N")).toString(); }});
    tPas souhrn;
    souhrn.Druh = tDruhPasu::Souhrn;
    souhrn.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return QStringLiteral("Součet %1").arg(k.SoucetCelkem(QStringLiteral("N"))); }});
    // Names the fields to be added up. The summary band asks for the total of "N", so the field is
    // listed before Priprav runs.
    s.SoucetPoli = {QStringLiteral("N")};
    s.Pasy = {t, d, souhrn};
    // Priprav comes after the data and the bands are set, and before the page count is asked for
    // and the exports are written.
    s.Priprav();
    ASSERT_EQ(s.PocetStran(), 1);
    QTemporaryDir dir;
    // Holds just the parts of the names that no format changes, without the semicolon, quotes and
    // tag, so one list serves all five formats. The escaped forms are checked one by one below.
    const QStringList poradi = {QStringLiteral("Titulek sestavy"), QStringLiteral("Žlutá"), QStringLiteral("Druhá"),
                                QStringLiteral("Třetí"), QStringLiteral("Součet 30")};
    s.ExportPdf(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_TRUE(VPoradi(PdfText(dir.filePath(QStringLiteral("a.pdf"))), poradi));
    // A file that can't be opened gives an empty text, so an export that wrote nothing fails in
    // the check that follows.
    const auto cti = [&](const char *n) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    s.ExportCsv(dir.filePath(QStringLiteral("a.csv")));
    const QString csv = cti("a.csv");
    EXPECT_TRUE(VPoradi(csv, poradi));
    // A field with the separator in it is put in quotation marks, a plain number is not, and rows
    // end with CR LF. In the next check the quotation marks inside a field are doubled.
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Žlutá; první\";0\r\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Druhá \"\"uvozovky\"\"\";10\r\n")));
    s.ExportHtml(dir.filePath(QStringLiteral("a.html")));
    const QString html = cti("a.html");
    EXPECT_TRUE(VPoradi(html, poradi));
    EXPECT_TRUE(html.contains(QStringLiteral("Třetí &lt;b&gt;")));
    s.ExportText(dir.filePath(QStringLiteral("a.txt")));
    EXPECT_TRUE(VPoradi(cti("a.txt"), poradi));
    s.ExportXlsx(dir.filePath(QStringLiteral("a.xlsx")));
    // openpyxl reads the workbook independently of the code that wrote it. The script joins all
    // filled cells row by row with "|", so their order is the reading order of the sheet. If the
    // file can't be loaded, Python exits with an error and Spust records it.
    const QString xlsx = Spust(QStringLiteral("/usr/bin/python3"),
                               {QStringLiteral("-c"),
                                QStringLiteral("import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                               "print('|'.join(str(c.value) for r in ws.iter_rows() for c in r if c.value is not None))"),
                                dir.filePath(QStringLiteral("a.xlsx"))});
    EXPECT_TRUE(VPoradi(xlsx, poradi));
}

// Reads the printed list twice, first with category groups and then without, to see what grouping
// adds to the page.
TEST(PlantListReport, PdfShowsTitleRowsGroupsSumsAndPages) {
    tSestavaProjektu p;
    p.Cislovani().PoSkupinach = true;
    const QString text = PdfText(p.Pdf());
    // Rows in number order; counts of 0 as "-"; categories as group headings with sums.
    EXPECT_TRUE(VPoradi(text, {QStringLiteral("Seznam rostlin použitých v projektu"), QStringLiteral("Projekt:"),
                               QStringLiteral("zahrada O'Brien.prj"), QStringLiteral("Číslo"), QStringLiteral("Název rostliny"),
                               QStringLiteral("Nové"), QStringLiteral("Stávající"), QStringLiteral("Celkem")}));
    // The project line shows the file name without its directory.
    EXPECT_FALSE(text.contains(QStringLiteral("/projekty/")));
    // The expected headings come from the same plant data the project uses, so the test holds no
    // category names of its own.
    const QString strom = DrevinyDat::DejNazevKategorie(DrevinyDat::DejKategoriiDreviny(*Legenda::DejDrevinu(&p.projekt, 1)));
    const QString popinava = DrevinyDat::DejNazevKategorie(DrevinyDat::DejKategoriiDreviny(*Legenda::DejDrevinu(&p.projekt, 3)));
    // An empty heading would be found anywhere and make the order check below say nothing about
    // it.
    ASSERT_FALSE(strom.isEmpty());
    EXPECT_TRUE(VPoradi(text, {strom, QStringLiteral("Picea abies"), QStringLiteral("Tilia cordata"), QStringLiteral("Součet:"),
                               popinava, QStringLiteral("Hedera helix"), QStringLiteral("Součet:"),
                               QStringLiteral("Celkový součet:"), QStringLiteral("Strana 1 z 1")}))
        << text.toStdString();
    // Picea abies has number 1, no new plants, which print as "-", and 2 existing ones, so 2 in
    // all. Tilia cordata is the reverse case: 3 new, "-" existing, 3 in all.
    static const QRegularExpression picea(QStringLiteral("1\\s+Picea abies\\s+-\\s+2\\s+2"));
    static const QRegularExpression tilia(QStringLiteral("2\\s+Tilia cordata\\s+3\\s+-\\s+3"));
    static const QRegularExpression celkem(QStringLiteral("Celkový součet:\\s+13\\s+3\\s+16"));
    EXPECT_TRUE(picea.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(tilia.match(text).hasMatch());
    EXPECT_TRUE(celkem.match(text).hasMatch());
    // The national name under the scientific one.
    EXPECT_TRUE(VPoradi(text, {QStringLiteral("Picea abies"), QStringLiteral("smrk ztepilý")}));

    // Without groups: no headings and no group sums.
    p.Cislovani().PoSkupinach = false;
    const QString bez = PdfText(p.Pdf("bez.pdf"));
    // The search is case-sensitive, so the "součet:" inside "Celkový součet:" doesn't count as a
    // group sum.
    EXPECT_FALSE(bez.contains(QStringLiteral("Součet:")));
    EXPECT_FALSE(bez.contains(strom));
    EXPECT_TRUE(bez.contains(QStringLiteral("Celkový součet:")));
}

// Turns several switches at once and checks that each changes its own part of the page:
// abbreviations in place of numbers, no column of existing plants, no project line, scientific
// names alone, and Slovak texts.
TEST(PlantListReport, SwitchesLanguageAbbreviationsAndHiddenColumns) {
    tSestavaProjektu p;
    p.Cislovani().PouzivatZkratky = true;
    p.Leg().TisknoutStavajici = false;
    p.Leg().Nazev = false;
    p.Leg().Nazvoslovi = nlVedecke;
    // The report language is a global setting shared by all tests. It goes back to 0 right after
    // the export, so that later reports come out in Czech again.
    ConfigDat::Config().JazykSestavy = 1;
    const QString text = PdfText(p.Pdf());
    ConfigDat::Config().JazykSestavy = 0;
    EXPECT_TRUE(VPoradi(text, {QStringLiteral("Zoznam rastlín použitých v projekte"), QStringLiteral("Zkratka"),
                               QStringLiteral("Názov rastliny"), QStringLiteral("Nové"), QStringLiteral("Celkom"),
                               QStringLiteral("Pa"), QStringLiteral("Picea abies"), QStringLiteral("Celková suma:"),
                               QStringLiteral("Strana 1 z 1")}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Jestvujúce")));
    EXPECT_FALSE(text.contains(QStringLiteral("Projekt:")));
    EXPECT_FALSE(text.contains(QStringLiteral("smrk ztepilý")));
    // With the column of existing plants gone, two numbers follow the name, 3 new and 3 in all.
    // The line end in the pattern shows that nothing stands behind them.
    static const QRegularExpression tilia(QStringLiteral("Tc\\s+Tilia cordata\\s+3\\s+3\\n"));
    EXPECT_TRUE(tilia.match(text).hasMatch()) << text.toStdString();
    // The variables show what the report was told, apart from what the page text shows: the
    // language code and the hidden column as "n".
    EXPECT_EQ(p.rep.frxSeznamRostlin.Promenne.value(QStringLiteral("Jazyk")), QStringLiteral("SK"));
    EXPECT_EQ(p.rep.frxSeznamRostlin.Promenne.value(QStringLiteral("TisknoutStavajici")), QStringLiteral("n"));
}

// Page numbers and the repeated header are checked against the page count the report itself gives.
// No fixed count is expected, since it depends on how the long notes wrap.
TEST(PlantListReport, ManyRowsGiveTheRightPageCount) {
    tProjektSeznamu p;
    for (int i = 0; i < 5; ++i) p.Cislo(int16_t(i), i + 1);
    for (int i = 0; i < 5; ++i) p.Rada(int16_t(i), true, 2);
    p.Leg().Popisy = false;
    p.Leg().Sestav(&p.projekt);
    // Long notes stretch their rows: the list runs over several pages.
    for (int i = 0; i < 5; ++i) p.databanka.Poznamka(i, QString(30, u'a').append(u' ').repeated(60));
    // Each note is 31 characters repeated 60 times, 1860 in all. The notes are switched on after
    // Sestav and before Priprav, which lays out the rows.
    p.Leg().Popisy = true;
    TSeznamRostlinRep rep;
    rep.Priprav(&p.Leg(), &p.projekt);
    const int n = rep.frxSeznamRostlin.PocetStran();
    // With a single page the checks of the page numbers and of the repeated header would prove
    // little, so the test stops here.
    ASSERT_GT(n, 1);
    QTemporaryDir dir;
    rep.frxSeznamRostlin.ExportPdf(dir.filePath(QStringLiteral("m.pdf")));
    const QString text = PdfText(dir.filePath(QStringLiteral("m.pdf")));
    // Each footer has to name its own page and the final total, and a page after the last must not
    // exist.
    for (int s = 1; s <= n; ++s) EXPECT_TRUE(text.contains(QStringLiteral("Strana %1 z %2").arg(s).arg(n))) << s;
    EXPECT_FALSE(text.contains(QStringLiteral("Strana %1 z").arg(n + 1)));
    // The column header repeats on every page.
    EXPECT_EQ(text.count(QStringLiteral("Název rostliny")), n);
}

TEST(PlantListReport, PhotoPlacement) {
    const double w = 25.2;  // a 4:3 landscape photo 19 mm high
    // Input and expected result of one placement: photo widths, band width and photo height in mm,
    // then the limits. In these cases limit 1 counts photos and limit 2 counts rows, while 0
    // leaves the rows free.
    struct tPripad {
        const char *popis;
        std::vector<double> sirky;
        double pas, vyska;
        uint8_t limit;
        int maxFotek, maxRadku;
        std::vector<bool> zobrazeny;
        double vyskaPasu;
    };
    // A row takes the photo height plus 1.5, so one row is 21.5 high and two are 43. Across, each
    // photo takes its width plus 2.5: two of 25.2 use 55.4, which leaves 8 of 63.4, 12 of 67.4 and
    // 4.6 of 60.
    const tPripad pripady[] = {
        {"four in one row", {w, w, w, w}, 160, 20, 2, 5, 1, {true, true, true, true}, 21.5},
        {"photo limit", {w, w, w, w}, 160, 20, 1, 2, 1, {true, true, false, false}, 21.5},
        {"a limit below 1 is none", {w, w, w, w}, 160, 20, 1, 0, 0, {true, true, true, true}, 21.5},
        {"second row when rows are free", {w, w, w}, 60, 20, 0, 5, 1, {true, true, true}, 43},
        {"row limit drops what does not fit", {w, w, w}, 60, 20, 2, 5, 1, {true, true, false}, 21.5},
        // 8 mm left, min(20, 10) = 10: no further photo is tried, not even a narrow one.
        {"min(20, h/2) stop", {w, w, w, 5}, 63.4, 20, 2, 5, 1, {true, true, false, false}, 21.5},
        // 12 mm left, over 10: the narrow photo after the wide one still fits.
        {"narrow photo still tried", {w, w, w, 5}, 67.4, 20, 2, 5, 1, {true, true, false, true}, 21.5},
        {"an unreadable photo is left out", {w, 0, w}, 160, 20, 0, 5, 1, {true, false, true}, 21.5},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        const tUmisteniFotek u = TSeznamRostlinRep::UmistiFotky(p.sirky, p.pas, p.vyska, p.limit, p.maxFotek, p.maxRadku);
        // There is one flag for each photo passed in, in the same order. A photo that isn't placed
        // keeps its place as false, so the flags can be matched with the photos.
        EXPECT_EQ(u.Zobrazena, p.zobrazeny);
        EXPECT_NEAR(u.Vyska, p.vyskaPasu, 1e-9);
    }
    // In a band 60 wide the second photo starts at 25.2 + 2.5 = 27.7. The third doesn't fit in the
    // 4.6 left and begins a second row at 21.5.
    const tUmisteniFotek dve = TSeznamRostlinRep::UmistiFotky({w, w, w}, 60, 20, 0, 5, 1);
    EXPECT_NEAR(dve.Pozice[1].x(), w + 2.5, 1e-9);
    EXPECT_NEAR(dve.Pozice[2].y(), 21.5, 1e-9);
}

// Fills a photo album with real JPEG files, prints the list and counts the pictures that arrive in
// the PDF, with their sizes in pixels.
TEST(PlantListReport, FourPhotosOfAnOwnAlbumPrintAt236Pixels) {
    tSestavaProjektu p;
    ConfigDat::Config().Propojeni_FotkyHtw = false;
    // The albums are global. They are set up before FotkyVlastni is used and taken down at the
    // end, once the last PDF has been written.
    PripojeneFotky::VytvorFotoAlba(QString());
    // Four 4:3 JPEGs of Picea abies in an album of our own.
    const tDrevina *d = Legenda::DejDrevinu(&p.projekt, 1);
    // Plant number, author and group together tell which plant a photo belongs to. The photos
    // below copy these values from the key of plant 1.
    const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*d);
    // The album looks for its files in the temporary directory, so the photos carry bare file
    // names.
    PripojeneFotky::FotkyVlastni->fCesta = p.dir.path();
    // The first is a portrait photo as cameras store one: 800 x 600 on its side, turned
    // upright by its EXIF orientation 6; it prints upright, 3:4.
    for (int i = 0; i < 5; ++i) {
        QImage obr(800, 600, QImage::Format_RGB32);
        obr.fill(QColor::fromHsv(i * 60, 200, 200));
        const QString jmeno = QStringLiteral("foto%1.jpg").arg(i);
        if (i == 0) {
            // QImage's JPEG writer gives no way to set the orientation tag, 0x0112, so the EXIF
            // block is built by hand and put into the JPEG bytes.
            tExifBajty exif(false);
            exif.Short(0, 0x0112, 6);
            QFile f(p.dir.filePath(jmeno));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ZapisJpeg(obr, exif.App1()));
        } else {
            ASSERT_TRUE(obr.save(p.dir.filePath(jmeno), "JPEG"));
        }
        auto f = std::make_unique<tFotkaVlastni>(PripojeneFotky::FotkyVlastni);
        // The fifth photo is the one of kind tfKvety, which is switched off below; the first four
        // are tfHabitus.
        f->NastavVlastnosti(jmeno, QString(), i == 4 ? tfKvety : tfHabitus);
        f->fRostlinaCislo = uint16_t(k.Cislo);
        f->fRostlinaZadal = k.Zadal;
        f->RostlinaSkupina = k.Skupina;
        // The album takes over the photo, so f is empty after this call.
        PripojeneFotky::FotkyVlastni->AddItem(std::move(f));
    }
    // A missing file and a kind not allowed are left out.
    auto chybi = std::make_unique<tFotkaVlastni>(PripojeneFotky::FotkyVlastni);
    chybi->NastavVlastnosti(QStringLiteral("chybi.jpg"), QString(), tfHabitus);
    chybi->fRostlinaCislo = uint16_t(k.Cislo);
    chybi->fRostlinaZadal = k.Zadal;
    PripojeneFotky::FotkyVlastni->AddItem(std::move(chybi));
    p.Leg().FotoTyp[tfKvety] = false;
    p.Leg().TisknoutFotky = true;
    p.Leg().FotoTypLimitu = 0;
    // DejFotky is asked before Pdf() has run Priprav, so the legend and the project it works with
    // are set by hand here.
    p.rep.Leg = &p.Leg();
    p.rep.Pr = &p.projekt;
    // Six photos were added. The one of the switched-off kind and the one without a file drop out,
    // which leaves 4.
    EXPECT_EQ(p.rep.DejFotky(1).size(), 4);
    const QString pdf = p.Pdf();
    const QString seznam = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    int obrazku = 0, naVysku = 0;
    for (const QString &radek : seznam.split(u'\n')) {
        const QStringList c = radek.simplified().split(u' ');
        // Split at spaces, a line of the list holds page, number, type, width and height first.
        // The heading, the dashed line and the empty end have no "image" in the third place and
        // are skipped.
        if (c.size() < 5 || c[2] != u"image") continue;
        ++obrazku;
        // All photos are 236 pixels high. The upright one is 236 * 3/4 = 177 wide, the others 236
        // * 4/3 = 314.67, cut to 314. If the orientation were ignored, the first photo would come
        // out 314 wide as well.
        EXPECT_EQ(c[4].toInt(), 236) << radek.toStdString();
        if (c[3].toInt() == 177) ++naVysku;
        else EXPECT_EQ(c[3].toInt(), 314) << radek.toStdString();
    }
    EXPECT_EQ(obrazku, 4) << seznam.toStdString();
    EXPECT_EQ(naVysku, 1) << seznam.toStdString();

    // A plant suppressed in the list prints no photo band.
    p.Leg().FotoPotlacitTaxony.Add(1);
    // Plant 1 is the one plant with photos, so suppressing it must leave the PDF without a single
    // picture.
    const QString bez = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), p.Pdf("bez.pdf")});
    EXPECT_FALSE(bez.contains(QStringLiteral(" image ")));
    PripojeneFotky::ZrusFotoAlba();
}

namespace {

// The texts of an ODF text document and the rows of an ODF spreadsheet as odfpy reads them:
// one paragraph a line; a sheet as "#Name", then each row's cells joined by "|", numbers
// stored as numbers written "=value".
constexpr const char *kOdfCteni = R"(
import sys
from odf.opendocument import load
from odf import text, table, teletype
d = load(sys.argv[2])
if sys.argv[1] == "odt":
    for p in d.getElementsByType(text.P):
        print(teletype.extractText(p))
else:
    for t in d.spreadsheet.getElementsByType(table.Table):
        print("#" + t.getAttribute("name"))
        for r in t.getElementsByType(table.TableRow):
            cells = []
            for c in r.getElementsByType(table.TableCell):
                if c.getAttribute("valuetype") == "float":
                    cells.append("=" + c.getAttribute("value"))
                else:
                    cells.append(" ".join(teletype.extractText(p) for p in c.getElementsByType(text.P)))
            print("|".join(cells))
)";

// With "-c" the script's own arguments start at sys.argv[1]: first the kind, "odt" or else a
// spreadsheet, then the file.
QString OdfText(const char *druh, const QString &soubor) {
    return Spust(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kOdfCteni), QString::fromLatin1(druh), soubor});
}

// unrtf's HTML keeps every character (its plain text knows only Latin-1); it leaves out page
// footers, which the tests look for in the bytes.
QString RtfText(const QString &soubor) {
    QTextDocument d;
    // The document model is used just to turn HTML into plain text: it drops the tags and resolves
    // the character entities.
    d.setHtml(Spust(QStringLiteral("unrtf"), {QStringLiteral("--html"), soubor}));
    return d.toPlainText();
}

// "-Z1" prints one entry name per line, in archive order. The output ends with a line break, so
// the last piece is empty and is left out.
QStringList ZipSoubory(const QString &soubor) {
    QStringList jmena;
    for (const QString &r : Spust(QStringLiteral("unzip"), {QStringLiteral("-Z1"), soubor}).split(u'\n'))
        if (!r.isEmpty()) jmena << r;
    return jmena;
}

// Doesn't go through Spust, because decoding as UTF-8 would spoil the bytes of a picture. The exit
// code isn't looked at: a failed extraction shows up when the caller checks the content.
QByteArray ZeZipu(const QString &soubor, const QString &jmeno) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), soubor, jmeno});
    return p.waitForFinished(-1) ? p.readAllStandardOutput() : QByteArray();
}

} // namespace

TEST(PlantListReport, OfficeExportsCarryRowsGroupSumsAndTheFooter) {
    tSestavaProjektu p;
    p.Cislovani().PoSkupinach = true;
    p.rep.Priprav(&p.Leg(), &p.projekt);
    // One prepared report serves all three exports. The reference is const, so none of them can
    // depend on a change made by another.
    const tSestava &s = p.rep.frxSeznamRostlin;
    const QString odt = p.dir.filePath(QStringLiteral("seznam.odt")), ods = p.dir.filePath(QStringLiteral("seznam.ods")),
                  rtf = p.dir.filePath(QStringLiteral("seznam.rtf"));
    s.ExportOdt(odt);
    s.ExportOds(ods);
    s.ExportRtf(rtf);

    // Each outside reader finds the title, every plant in number order, the group sums, the
    // grand total and the page footer.
    const QStringList poradi = {QStringLiteral("Seznam rostlin použitých v projektu"), QStringLiteral("Picea abies"),
                                QStringLiteral("Tilia cordata"), QStringLiteral("Součet:"), QStringLiteral("Hedera helix"),
                                QStringLiteral("Součet:"), QStringLiteral("Celkový součet:"), QStringLiteral("Strana 1 z 1")};
    const QString textOdt = OdfText("odt", odt);
    EXPECT_TRUE(VPoradi(textOdt, poradi));
    // The search moves past "13" before it looks for "3", so the 3 inside 13 can't stand in for
    // the count of existing plants.
    EXPECT_TRUE(VPoradi(textOdt, {QStringLiteral("Celkový součet:"), QStringLiteral("13"), QStringLiteral("3"), QStringLiteral("16")}));
    const QString textRtf = RtfText(rtf);
    // The last text, the page footer, is left out here because unrtf doesn't give it back. It is
    // looked for in the file's bytes below.
    EXPECT_TRUE(VPoradi(textRtf, poradi.mid(0, poradi.size() - 1))) << textRtf.toStdString();
    QFile r(rtf);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_TRUE(r.readAll().contains("{\\footer\\pard\\plain\\fs20 Strana 1 z 1\\par}"));
    EXPECT_TRUE(VPoradi(textRtf, {QStringLiteral("Picea abies"), QStringLiteral("smrk ztepilý")}));

    // The sheet holds the counts as numbers: the grand total row is 13, 3 and 16.
    const QString textOds = OdfText("ods", ods);
    // Each page becomes a sheet named after it, so the sheet's name comes before all the other
    // texts.
    EXPECT_TRUE(VPoradi(textOds, QStringList{QStringLiteral("#Strana 1")} + poradi)) << textOds.toStdString();
    static const QRegularExpression celkem(QStringLiteral("Celkový součet:\\|=13\\|=3\\|=16"));
    // A count of 0 must be a real number here, "=0", where the printed page has "-". The gap after
    // the name leaves room for the national name in the same cell.
    static const QRegularExpression picea(QStringLiteral("=1\\|Picea abies[^\\n]*\\|=0\\|=2\\|=2"));
    EXPECT_TRUE(celkem.match(textOds).hasMatch()) << textOds.toStdString();
    EXPECT_TRUE(picea.match(textOds).hasMatch()) << textOds.toStdString();
    // The package: "mimetype" first and stored, so readers know the file by its first bytes.
    QFile f(ods);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A ZIP entry starts with 30 fixed bytes, followed by its name and then its data. "mimetype"
    // has 8 characters and the type 46, so 30 + 8 + 46 = 84. The match shows that no extra field
    // stands between name and data and that the data isn't compressed.
    EXPECT_EQ(f.read(84).mid(30), QByteArray("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"));
}

// The plant list exported from its preview to both workbooks, read back by column: every
// plant, each group's "Součet:" and the "Celkový součet:" stand under "Název rostliny", each
// count and sum under its own heading as a number (a count of 0 too, which the page prints as
// "-"), and each sum is what the rows above it add up to.
TEST(PlantListReport, WorkbooksPutEveryCountAndSumUnderItsHeading) {
    tSestavaProjektu p;
    p.Cislovani().PoSkupinach = true;
    p.rep.Priprav(&p.Leg(), &p.projekt);
    TNahledSestavyForm f(p.rep.frxSeznamRostlin, true, 1.0);
    const QStringList rostliny = {QStringLiteral("Picea abies"), QStringLiteral("Tilia cordata"), QStringLiteral("Hedera helix")};
    const QStringList pocty = {QStringLiteral("Nové"), QStringLiteral("Stávající"), QStringLiteral("Celkem")};
    const std::pair<TNahledSestavyForm::tExport, const char *> sesity[] = {{TNahledSestavyForm::tExport::Xlsx, "seznam.xlsx"},
                                                                          {TNahledSestavyForm::tExport::Ods, "seznam.ods"}};
    for (const auto &[druh, jmeno] : sesity) {
        SCOPED_TRACE(jmeno);
        const QString soubor = p.dir.filePath(QString::fromLatin1(jmeno));
        // The export goes through the preview form's own button, so its choice of format is tested
        // along with the writer.
        ExportujTlacitkem(f, druh, soubor);
        const auto radky = BunkySesitu(soubor);
        // The headings' row.
        int nazev = -1, sloupce[3] = {-1, -1, -1};
        // The heading row is found by its text and the count columns are taken from that same row,
        // so rows above the table don't matter. The first match ends the search.
        for (const auto &r : radky)
            if (SloupecTextu(r, QStringLiteral("Název rostliny")) >= 0) {
                nazev = SloupecTextu(r, QStringLiteral("Název rostliny"));
                for (int i = 0; i < 3; ++i) sloupce[i] = SloupecTextu(r, pocty[i]);
                break;
            }
        // -1 means a heading wasn't found. The test stops here, before -1 could be used as a
        // column below.
        ASSERT_GE(nazev, 0);
        for (int i = 0; i < 3; ++i) ASSERT_GT(sloupce[i], nazev) << pocty[i].toStdString();

        // skupina adds up the plants since the last group sum, while celkem runs through the whole
        // sheet. The rows give 0, 2, 2 for Picea abies, 3, 0, 3 for Tilia cordata and 10, 1, 11
        // for Hedera helix, so celkem ends at 13, 3, 16.
        double skupina[3] = {0, 0, 0}, celkem[3] = {0, 0, 0};
        int souctu = 0, celkovych = 0;
        QStringList nalezene;
        for (const auto &r : radky) {
            const QString text = Bunka(r, nazev).toString();
            // The cell may go on with the national name after the scientific one, so its beginning
            // is compared.
            const bool rostlina = std::any_of(rostliny.begin(), rostliny.end(), [&](const QString &n) { return text.startsWith(n); });
            const bool soucet = SloupecTextu(r, QStringLiteral("Součet:")) >= 0;
            const bool celkovy = SloupecTextu(r, QStringLiteral("Celkový součet:")) >= 0;
            if (!rostlina && !soucet && !celkovy) continue;
            SCOPED_TRACE(text.toStdString());
            if (soucet) EXPECT_EQ(SloupecTextu(r, QStringLiteral("Součet:")), nazev);
            if (celkovy) EXPECT_EQ(SloupecTextu(r, QStringLiteral("Celkový součet:")), nazev);
            for (int i = 0; i < 3; ++i) {
                const QVariant v = Bunka(r, sloupce[i]);
                // A count stored as text, such as "-" or "3", fails here even if it looks right in
                // the sheet.
                ASSERT_EQ(v.typeId(), QMetaType::Double) << pocty[i].toStdString() << ": " << v.toString().toStdString();
                if (rostlina) {
                    skupina[i] += v.toDouble();
                    celkem[i] += v.toDouble();
                } else if (soucet) {
                    EXPECT_EQ(v.toDouble(), skupina[i]) << pocty[i].toStdString();
                } else {
                    EXPECT_EQ(v.toDouble(), celkem[i]) << pocty[i].toStdString();
                }
            }
            // Nothing right of the counts.
            EXPECT_LE(int(r.size()), sloupce[2] + 1);
            // Keeps the first two words, the scientific name. Compared with the expected list
            // afterwards, this proves that every plant occurs once and in number order.
            if (rostlina) nalezene << text.section(u' ', 0, 1);
            if (soucet) {
                ++souctu;
                // The next group starts from zero, after its predecessor's sum has been compared
                // for all three columns.
                std::fill(std::begin(skupina), std::end(skupina), 0.0);
            }
            celkovych += celkovy;
        }
        EXPECT_EQ(nalezene, rostliny);
        // Conifers, broadleaved trees and climbers: a sum each.
        EXPECT_EQ(souctu, 3);
        EXPECT_EQ(celkovych, 1);
        // The project's own counts: 13 new, 3 existing, 16 in all.
        EXPECT_EQ(celkem[0], 13);
        EXPECT_EQ(celkem[1], 3);
        EXPECT_EQ(celkem[2], 16);
    }
}

TEST(ReportEngine, OfficeExportsKeepPagesPicturesAsPngAndBackgrounds) {
    // Three pages, a yellow band with a picture in every data row, a page footer.
    tSestava s;
    s.Data.RangeEndCount = 60;
    // Every field gives the same text, numbered from 1, so the first and the last row can be told
    // apart as "Záhon 1" and "Záhon 60".
    s.Data.Hodnota = [](int i, const QString &) -> QVariant { return QStringLiteral("Záhon %1").arg(i + 1); };
    QImage obr(40, 20, QImage::Format_RGB32);
    obr.fill(Qt::red);
    tPas d;
    d.Druh = tDruhPasu::Data;
    // Sixty bands 12 high need 720 in all, enough for the three pages the test insists on below.
    d.Vyska = 12;
    d.Pozadi = QColor(255, 255, 0);
    d.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }});
    // The band's own Priprav can add pictures for the row being laid out; here row 0 gets one. The
    // image is captured by value, so the function doesn't depend on the local variable.
    d.Priprav = [obr](const tKontextSestavy &k, std::vector<tObrazekPasu> &obrazky, double &) {
        if (k.RecNo == 0) obrazky.push_back({100, 0, 10, 5, obr});
    };
    tPas pata;
    pata.Druh = tDruhPasu::PatickaStranky;
    pata.Polozky.push_back({0, 0, 80, 5, [](const tKontextSestavy &k) { return QStringLiteral("Strana %1 z %2").arg(k.Strana).arg(k.PocetStran); }});
    s.Pasy = {d, pata};
    s.Priprav();
    ASSERT_GE(s.PocetStran(), 3);
    QTemporaryDir dir;
    const QString odt = dir.filePath(QStringLiteral("a.odt")), ods = dir.filePath(QStringLiteral("a.ods")), rtf = dir.filePath(QStringLiteral("a.rtf"));
    s.ExportOdt(odt);
    s.ExportOds(ods);
    s.ExportRtf(rtf);
    // One arg() call replaces both "%1", so with three pages this is "Strana 3 z 3", the footer of
    // the last page.
    const QString posledni = QStringLiteral("Strana %1 z %1").arg(s.PocetStran());

    // Every page's footer, in every format.
    EXPECT_TRUE(VPoradi(OdfText("odt", odt), {QStringLiteral("Záhon 1"), QStringLiteral("Strana 1 z"), QStringLiteral("Záhon 60"), posledni}));
    EXPECT_TRUE(VPoradi(RtfText(rtf), {QStringLiteral("Záhon 1"), QStringLiteral("Záhon 2"), QStringLiteral("Záhon 60")}));
    const QString textOds = OdfText("ods", ods);
    QStringList listy;
    // Each sheet's name must be followed by that page's footer before the next sheet begins. The "
    // z" tells the footer from the name.
    for (int i = 1; i <= s.PocetStran(); ++i) listy << QStringLiteral("#Strana %1").arg(i) << QStringLiteral("Strana %1 z").arg(i);
    EXPECT_TRUE(VPoradi(textOds, listy)) << textOds.toStdString();

    // Pictures as PNG; the band's yellow as the cells' background.
    for (const QString &soubor : {odt, ods}) {
        SCOPED_TRACE(soubor.toStdString());
        const QStringList obsah = ZipSoubory(soubor);
        const auto png = std::find_if(obsah.begin(), obsah.end(), [](const QString &j) { return j.startsWith(u"Pictures/"); });
        // Without a picture in the package the iterator is at the end and must not be dereferenced
        // in the next step.
        ASSERT_NE(png, obsah.end()) << obsah.join(u' ').toStdString();
        const QByteArray data = ZeZipu(soubor, *png);
        EXPECT_TRUE(data.startsWith("\x89PNG"));
        // The picture keeps its own 40 x 20 pixels: the export doesn't resample it to the size it
        // has on the page.
        EXPECT_EQ(QImage::fromData(data, "PNG").size(), obr.size());
        EXPECT_TRUE(ZeZipu(soubor, QStringLiteral("META-INF/manifest.xml")).contains("image/png"));
        EXPECT_TRUE(ZeZipu(soubor, QStringLiteral("content.xml")).contains("#ffff00"));
    }
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray r = f.readAll();
    EXPECT_TRUE(r.contains("\\pngblip"));
    EXPECT_TRUE(r.contains("\\red255\\green255\\blue0;"));
    // RTF cells name their background by its position in the colour table, so the yellow needs
    // both its table entry and this reference.
    EXPECT_TRUE(r.contains("\\clcbpat1"));
    // The page numbers are written into the footers as plain text, so each page needs a footer of
    // its own.
    EXPECT_EQ(r.count("{\\footer"), s.PocetStran());
    EXPECT_TRUE(r.contains(posledni.toLatin1()));
    EXPECT_TRUE(r.contains("Z\\u225\\'e1hon 1"));  // Unicode with its Windows-1250 byte behind
}

// A row whose middle item has no text keeps its later texts in their columns in the exports
// a spreadsheet reads.
TEST(ReportEngine, AnItemWithoutTextKeepsItsColumn) {
    tSestava s;
    s.Data.RangeEndCount = 2;
    // "J" is the name, "P" a text that is empty in the first row, and every other field the number
    // i + 2, that is 2 and 3.
    s.Data.Hodnota = [](int i, const QString &pole) -> QVariant {
        if (pole == u"J") return i == 0 ? QStringLiteral("Buk") : QStringLiteral("Dub");
        if (pole == u"P") return i == 0 ? QString() : QStringLiteral("u plotu");
        return i + 2;
    };
    tPas d;
    d.Druh = tDruhPasu::Data;
    d.Polozky.push_back({0, 0, 40, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }});
    d.Polozky.push_back({45, 0, 40, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("P")).toString(); }});
    d.Polozky.push_back({90, 0, 20, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("N")).toString(); }});
    // A last item without text: nothing to keep a place for.
    d.Polozky.push_back({120, 0, 20, 5, [](const tKontextSestavy &) { return QString(); }});
    s.Pasy = {d};
    s.Priprav();
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("a.csv")), xlsx = dir.filePath(QStringLiteral("a.xlsx")),
                  ods = dir.filePath(QStringLiteral("a.ods"));
    s.ExportCsv(csv);
    s.ExportXlsx(xlsx);
    s.ExportOds(ods);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The empty middle item still gets its separator, so 2 and 3 stay in the third column. The
    // empty last item adds no separator at the end of the row.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("Buk;;2\r\nDub;u plotu;3\r\n"));
    // The script marks numbers with "=" and writes an empty cell as nothing, the same form OdfText
    // gives for a sheet, so both workbooks can be held against the same rows.
    const QString sesit = Spust(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"),
                                 QStringLiteral("import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                                "def t(v): return '' if v is None else ('=' + str(v)) if isinstance(v, (int, float)) else str(v)\n"
                                                "for r in ws.iter_rows(): print('|'.join(t(c.value) for c in r))"),
                                 xlsx});
    // Counts are stored as numbers (a spreadsheet sums them), as in the ODS sheet.
    EXPECT_EQ(sesit, QStringLiteral("Buk||=2\nDub|u plotu|=3\n"));
    EXPECT_TRUE(OdfText("ods", ods).contains(QStringLiteral("Buk||=2\nDub|u plotu|=3\n"))) << OdfText("ods", ods).toStdString();
}
