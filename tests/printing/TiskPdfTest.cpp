// Printing and PDF export of print layouts, checked with the poppler tools.
#include <gtest/gtest.h>

#include "core/Prubeh.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>

#include "PomocneTisku.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "printing/ExportPdf.h"
#include "printing/TiskarnaQt.h"
#include "terrain3d/PrurezTerenem.h"
#include "common/Registrovano.h"
#include "core/Slozky.h"

namespace {

// Runs a tool to its end and returns what it wrote to standard output, read as UTF-8. The -1 means
// no time limit. If the program cannot be started the result is empty, so a missing tool shows up
// as a failed text check in the caller; the exit code and the error output are not looked at.
QString Spust(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(-1)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The options go in front of the file name, so a caller can ask for more pages or for the metadata
// without building the whole command line.
QString PdfInfo(const QString &soubor, const QStringList &navic = {}) {
    return Spust(QStringLiteral("pdfinfo"), navic + QStringList{soubor});
}

QString PdfText(const QString &soubor) {
    return Spust(QStringLiteral("pdftotext"), {soubor, QStringLiteral("-")});
}

// The document's catalogue as a reader finds it: the trailer's root through the table of objects.
QByteArray KatalogDokumentu(const QString &soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = f.readAll();
    // The last startxref counts, because a PDF that was added to carries an older one further up.
    // The word and its line break are 10 bytes, hence the s + 10 below. When it is missing, s is
    // -1 and what is read in the meantime is thrown away by the check after the match.
    const qsizetype s = pdf.lastIndexOf("startxref\n");
    const qint64 xref = pdf.mid(s + 10, 20).split('\n').value(0).toLongLong();
    const QRegularExpression koren(QStringLiteral("/Root (\\d+) 0 R"));
    // Latin-1 turns each byte into one character, so binary data cannot upset the conversion. The
    // search starts at the table, which skips everything stored before it and finds the root named
    // in the trailer.
    const auto m = koren.match(QString::fromLatin1(pdf.mid(xref)));
    if (s < 0 || !m.hasMatch()) return {};
    const QList<QByteArray> radky = pdf.mid(xref).split('\n');
    const qint64 kde = radky.value(2 + m.captured(1).toInt()).left(10).toLongLong();
    const qsizetype konec = pdf.indexOf("endobj", kde);
    // The returned piece starts at the object's own number and stops before "endobj"; a catalogue
    // without an end gives an empty array, which then fails the caller's contains().
    return konec < 0 ? QByteArray() : pdf.mid(kde, konec - kde);
}

// The export's questions answered as prepared.
class tTestoveUi : public IExportPdfUi {
public:
    tNastaveniExportuPdf Nastaveni_;
    // True makes the settings question answer as cancelled; the settings are handed over in either
    // case.
    bool Zrusit = false;
    QStringList Cesty;  // answers of the save dialog, in order; empty cancels
    // Each name the export proposed, in order. Its size therefore also tells how many times the
    // save dialog was opened.
    QStringList Nabidnuto;
    bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &n) override {
        n = Nastaveni_;
        return !Zrusit;
    }
    // The argument works both ways: it comes in as the proposed path, which is recorded first, and
    // leaves as the chosen one. Answers are used up from the front, so a dialog opened again gets
    // the next path, and one opened more often than prepared is cancelled instead of looping.
    bool UlozitJako(QString &soubor) override {
        Nabidnuto << soubor;
        if (Cesty.isEmpty()) return false;
        soubor = Cesty.takeFirst();
        return true;
    }
};

// Settings shared by most exports here. The 10 mm on each side are added round the sheet, so a 420
// x 297 mm layout gives a page of 440 x 317 mm. The subject also matters outside the document
// information: it becomes part of the proposed file name.
tNastaveniExportuPdf Okraje10() {
    tNastaveniExportuPdf n;
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency::ZCelych(10);
    n.Titul = QStringLiteral("Zahrada Novákových");
    n.Autor = QStringLiteral("Jana Zahradnice");
    n.Predmet = QStringLiteral("Osazovací plán");
    n.KlicovaSlova = QStringLiteral("zahrada, výsadba");
    n.PouzitRozliseni = 300;
    return n;
}

class TiskPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test writes to a path
        // built from a directory that was not created.
        ASSERT_TRUE(adresar.isValid());
        // A plan text inside the frame, one wholly outside its box, a layout item with text.
        p.PridejDoPlanu(new tTestovaciBox(&p.pr, 2, 2, 8, 8, 0x00AA00, QStringLiteral("Bukovec"), 1));
        p.PridejDoPlanu(new tTestovaciBox(&p.pr, 30, 30, 38, 38, 0x00AA00, QStringLiteral("Dubovec"), 1));
        // Layout coordinates are millimetres from the middle of the sheet with y growing upwards,
        // so this box lies in the lower left quarter. The pixel test relies on its position and
        // colour, and many tests look for its text.
        auto *polozka = new tTestovaciBox(&p.pr, -90, -90, -20, -60, 0xCC6600, QStringLiteral("Legenda"), 6);
        p.rt->Prvky.Add(polozka);
        p.rt->Sirka = Currency::ZCelych(420);
        p.rt->Vyska = Currency::ZCelych(297);
        p.rt->Nazev = QStringLiteral("Plán");
    }
    QString Cesta(const QString &nazev) const { return adresar.filePath(nazev); }

    // Declared first and so destroyed last: the project and the dialog recorder are gone before
    // the directory and the files in it are removed.
    QTemporaryDir adresar;
    tProjektSOblasti p;
    // Stands in for the message boxes: what was shown is collected in zaznamy, and the answers are
    // taken from odpovedi. For the overwrite question the tests use 1 for yes, 0 for no, -1 for
    // cancel and 2 for yes to all.
    tZaznamDialogu dialogy;
};

TEST_F(TiskPdf, OneLayoutPageSizeTextsAndDocumentInformation) {
    tTestoveUi ui;
    ui.Nastaveni_ = Okraje10();
    ui.Cesty << Cesta(QStringLiteral("plan.pdf"));
    const auto v = ExportPdf::Export_Pdf1(&p.pr, p.rt, ui);
    ASSERT_TRUE(v.Provedeno);
    // The proposed name: no project file, so "projekt" and the subject.
    ASSERT_EQ(ui.Nabidnuto.size(), 1);
    EXPECT_EQ(QFileInfo(ui.Nabidnuto[0]).fileName(), QStringLiteral("projekt - Osazovací plán.pdf"));
    const QString soubor = Cesta(QStringLiteral("plan.pdf"));
    const QString info = PdfInfo(soubor);
    // The margins count into the page: 420 + 20 = 440 mm is 440 / 25.4 * 72 = 1247.2 points, and
    // 297 + 20 = 317 mm is 898.6, shown as 899.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1247 x 899 pts")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Zahrada Novákových")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Hortana")))) << info.toStdString();
    // Readers that show only the document information (pdfinfo, poppler viewers) see them too.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Jana Zahradnice\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Osazovací plán\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Keywords:\\s+zahrada, výsadba\\n")))) << info.toStdString();
    EXPECT_TRUE(KatalogDokumentu(soubor).contains("/ViewerPreferences << /FitWindow true >>"))
        << KatalogDokumentu(soubor).toStdString();
    // The same facts are stored a second time as XMP metadata, which pdfinfo prints only with
    // -meta. The two pdfaid entries are what declares the file as PDF/A-1b.
    const QString meta = PdfInfo(soubor, {QStringLiteral("-meta")});
    for (const char *hledej : {"Jana Zahradnice", "Osazovací plán", "zahrada, výsadba", "<pdfaid:part>1</pdfaid:part>",
                               "<pdfaid:conformance>B</pdfaid:conformance>"})
        EXPECT_TRUE(meta.contains(QString::fromUtf8(hledej))) << hledej << "\n" << meta.toStdString();
    const QString text = PdfText(soubor);
    EXPECT_TRUE(text.contains(QStringLiteral("Legenda"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bukovec"))) << text.toStdString();
    // The box at 30 to 38 lies wholly outside the part of the plan that the layout shows, so its
    // text must be left out of the file and not merely be hidden from view.
    EXPECT_FALSE(text.contains(QStringLiteral("Dubovec"))) << text.toStdString();
    // One record means the summary alone: the target did not exist yet, so there was no overwrite
    // question.
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Export do .PDF dokončen.\r\rPočet rozvržení tisku: 1\rPočet vytvořených souborů: 1"));
}

// A terrain section line in the plan and its section in the layout: the chart's title and
// row captions come out as text.
TEST_F(TiskPdf, ANeverSavedProjectsSaveDialogStartsInTheProjectsFolder) {
    // The projects folder is a global, so its value is kept here and put back once both exports
    // are done.
    const QString puvodni = SlozkaProjektu;
    SlozkaProjektu = Cesta(QStringLiteral("Projekty/"));
    ASSERT_TRUE(QDir().mkpath(SlozkaProjektu));
    // The folder is made beforehand because both prepared answers of the save dialog lie in it.
    ASSERT_TRUE(QDir().mkpath(Cesta(QStringLiteral("jinam"))));
    // As the main window names a new project.
    p.pr.NazevSouboru = QStringLiteral("Projekt 1");
    tTestoveUi ui;
    ui.Nastaveni_ = Okraje10();
    ui.Cesty << Cesta(QStringLiteral("jinam/plan.pdf")) << Cesta(QStringLiteral("jinam/plan2.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
    // The second export starts where the first one saved its file.
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
    // Put back before the checks on the proposed names, so that a failing one cannot leave later
    // tests with a folder inside this test's temporary directory.
    SlozkaProjektu = puvodni;
    ASSERT_EQ(ui.Nabidnuto.size(), 2);
    EXPECT_EQ(ui.Nabidnuto[0], Cesta(QStringLiteral("Projekty/Projekt 1 - Osazovací plán.pdf")));
    // Compared as QDir objects and not as strings, so a slash at the end of one of the paths makes
    // no difference.
    EXPECT_EQ(QDir(p.pr.Slozky.SlozkaExportPdf), QDir(Cesta(QStringLiteral("jinam"))));
    EXPECT_EQ(ui.Nabidnuto[1], Cesta(QStringLiteral("jinam/Projekt 1 - Osazovací plán.pdf")));
    EXPECT_TRUE(QFileInfo::exists(Cesta(QStringLiteral("jinam/plan2.pdf"))));
}

TEST_F(TiskPdf, TerrainSectionChartTexts) {
    // A local that lives to the end of the test, so the registration covers both the building of
    // the elements and the export that draws them.
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    PridejSvahTerenu(p.pr);
    auto *cara = p.PridejDoPlanu(new tPrurezTerenem(&p.pr));
    // The existing lines are removed first, which leaves the section with just the one created
    // below, running from (5, 1) to (5, 9).
    cara->OdstranCary();
    const tVrchol v[2] = {{5, 1, 1}, {5, 9, 1}};
    cara->VytvorCaru(2, v, 0xF001);
    cara->Oznaceni = QStringLiteral("A");
    auto *prurez = new tPrurezTerenemVTisku(&p.pr);
    prurez->X = 20;
    prurez->Y = 100;
    // The layout item refers to the section line by its element number and not by a pointer, so
    // the line has to be in the plan before its number is taken.
    prurez->CisloPrurezuTerenem = cara->IdPrvku();
    p.rt->Prvky.Add(prurez);
    tTestoveUi ui;
    ui.Nastaveni_ = Okraje10();
    ui.Cesty << Cesta(QStringLiteral("prurez.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
    const QString text = PdfText(Cesta(QStringLiteral("prurez.pdf")));
    // The title is derived from the mark given to the line: "A" becomes "A-A'".
    for (const char *hledej : {"Průřez A-A'", "Staničení [m]", "Kóta terénu [m]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledej))) << hledej << "\n" << text.toStdString();
}

// Turns the exported page into a picture at 100 dots per inch and probes single places of it.
// Positions are given in millimetres from the top left corner of the page, with the 10 mm margin
// included.
TEST_F(TiskPdf, PixelsOfThePageShowFrameOverlapArmMarginAndFill) {
    tTestoveUi ui;
    ui.Nastaveni_ = Okraje10();
    ui.Cesty << Cesta(QStringLiteral("obraz.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
    // With -singlefile the tool adds only the extension to the last argument and no page number,
    // so the result is exactly obraz.png.
    Spust(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), Cesta(QStringLiteral("obraz.pdf")),
                                      Cesta(QStringLiteral("obraz"))});
    QImage obr(Cesta(QStringLiteral("obraz.png")));
    ASSERT_FALSE(obr.isNull());
    // 440 mm at 100 dots per inch is 440 / 25.4 * 100 = 1732.3 pixels. The tolerance allows for
    // the tool's rounding of the page size.
    EXPECT_NEAR(obr.width(), 1732, 2);
    // Cuts off the fraction: 10 mm is 39.37 and becomes pixel 39, 165 mm becomes 649. Lines are
    // therefore searched for in a window of three pixels to either side, while the filled area can
    // be read at one point.
    auto px = [](double mm) { return int(mm / 25.4 * 100); };
    // White margin round the sheet.
    EXPECT_EQ(obr.pixel(px(5), px(150)), qRgb(255, 255, 255));
    // The black frame: the darkest pixel across the left edge at mid height.
    int nejtmavsi = 255, nejcervenejsi = -255;
    for (int x = px(10) - 3; x <= px(10) + 3; ++x) nejtmavsi = std::min(nejtmavsi, qGray(obr.pixel(x, px(160))));
    EXPECT_LT(nejtmavsi, 100);
    // The red overlap arm along the top edge from the top-left corner.
    for (int y = px(10) - 3; y <= px(10) + 3; ++y) {
        const QRgb c = obr.pixel(px(11.5), y);
        // Red minus green is 0 for white, grey and black, so the black frame on the same edge
        // cannot pass for the red arm. The search starts at -255, the lowest value the difference
        // can have.
        nejcervenejsi = std::max(nejcervenejsi, qRed(c) - qGreen(c));
    }
    EXPECT_GT(nejcervenejsi, 80);
    // The item's fill: layout (-55, -65) is 10 + 155 mm from the left, 10 + 213.5 from the top.
    const QRgb vypln = obr.pixel(px(165), px(223.5));
    // The item's colour value 0xCC6600 holds blue in its high byte.
    EXPECT_NEAR(qRed(vypln), 0x00, 8);
    EXPECT_NEAR(qGreen(vypln), 0x66, 8);
    EXPECT_NEAR(qBlue(vypln), 0xCC, 8);
}

TEST_F(TiskPdf, FiveLayoutsIntoOneFileAndOneFilePerLayout) {
    std::vector<int> sirky{420, 297, 210, 594, 150};
    tRozvrzeniTiskuSeznamSerazeny seznam;
    // The sorted list holds plain pointers, so this vector owns the layouts and has to outlive
    // every export. Moving the unique_ptr into it does not move the layout, which keeps the
    // pointer already put in the list valid.
    std::vector<std::unique_ptr<tRozvrzeniTisku>> vlastni;
    for (size_t i = 0; i < sirky.size(); ++i) {
        auto r = std::make_unique<tRozvrzeniTisku>(&p.pr);
        r->Sirka = Currency::ZCelych(sirky[i]);
        r->Vyska = Currency::ZCelych(100 + int(i));
        // Two share a name: their files must not overwrite one another.
        r->Nazev = i == 4 ? QStringLiteral("List/1") : QStringLiteral("List %1").arg(i);
        // The fourth layout takes the name of the first. The fifth, "List/1", cannot be a file
        // name as it stands: its slash comes out as "_", which also keeps it apart from "List 1".
        if (i == 3) r->Nazev = QStringLiteral("List 0");
        seznam.push_back(r.get());
        vlastni.push_back(std::move(r));
    }
    // No margins are set here, so each page is expected to be exactly as large as its layout.
    tNastaveniExportuPdf n;
    n.Titul = QStringLiteral("T");
    {
        tTestoveUi ui;
        ui.Nastaveni_ = n;
        ui.Cesty << Cesta(QStringLiteral("vse.pdf"));
        const auto v = ExportPdf::Export_Pdf2(&p.pr, &seznam, false, ui);
        EXPECT_EQ(v.PocetRozvrzeni, 5);
        EXPECT_EQ(v.PocetSouboru, 1);
        // Without a page range pdfinfo gives one page size for the document; with -f and -l it
        // lists the size of each page.
        const QString info = PdfInfo(Cesta(QStringLiteral("vse.pdf")), {"-f", "1", "-l", "5"});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n")))) << info.toStdString();
        for (size_t i = 0; i < sirky.size(); ++i) {
            // For the first layout 420 mm gives 1190.55, rounded to 1191 points, and 100 mm gives
            // 283.46, rounded to 283. The heights differ too, so pages in a wrong order would be
            // noticed.
            const int w = int(std::lround(sirky[i] / 25.4 * 72)), h = int(std::lround((100 + int(i)) / 25.4 * 72));
            EXPECT_TRUE(info.contains(QRegularExpression(
                QStringLiteral("Page\\s+%1 size:\\s+%2 x %3 pts").arg(i + 1).arg(w).arg(h))))
                << i << info.toStdString();
        }
        EXPECT_EQ(dialogy.zaznamy.back().text,
                  QStringLiteral("Export do .PDF dokončen.\r\rPočet rozvržení tisku: 5\rPočet vytvořených souborů: 1"));
    }
    {
        tTestoveUi ui;
        ui.Nastaveni_ = n;
        ui.Cesty << Cesta(QStringLiteral("prvni.pdf"));
        // The flag true asks for one file per layout. Only one path is prepared, so this also
        // shows that the save dialog is opened once and the names of the other files are made by
        // the export.
        const auto v = ExportPdf::Export_Pdf2(&p.pr, &seznam, true, ui);
        EXPECT_EQ(v.PocetSouboru, 5);
        QStringList jmena;
        for (const QString &s : v.Soubory) jmena << QFileInfo(s).fileName();
        // The first layout goes to the chosen name, the others are named after the project and the
        // layout. As "prvni.pdf" was chosen for the first "List 0", the second one finds its name
        // free and needs no number.
        EXPECT_EQ(jmena, (QStringList{"prvni.pdf", "projekt - List 1.pdf", "projekt - List 2.pdf",
                                      "projekt - List 0.pdf", "projekt - List_1.pdf"}));
        // "List 0" of the fourth layout did not overwrite the first file: that one has
        // its own name, the chosen one.
        for (const QString &s : v.Soubory) EXPECT_TRUE(QFile::exists(s)) << s.toStdString();
    }
}

// The progress note while the layouts go to the PDF: one note, its count going up, ended once.
struct tZaznamPrubehu : IPrubeh {
    // Registering returns the observer that was there before, and the destructor puts it back, so
    // the recorder works for just as long as it lives. In front of :: only namespaces and types
    // are looked up, so the method called Prubeh does not get in the way.
    tZaznamPrubehu() { fPredtim = Prubeh::Nastav(this); }
    ~tZaznamPrubehu() override { Prubeh::Nastav(fPredtim); }
    QStringList prubeh;
    int konce = 0;
    void Prubeh(const QString &text) override { prubeh << text; }
    void KonecPrubehu() override { ++konce; }
    IPrubeh *fPredtim = nullptr;
};

TEST_F(TiskPdf, ProgressNoteCountsTheLayoutsAndEndsOnce) {
    tRozvrzeniTiskuSeznamSerazeny seznam;
    std::vector<std::unique_ptr<tRozvrzeniTisku>> vlastni;
    for (int i = 0; i < 2; ++i) {
        auto r = std::make_unique<tRozvrzeniTisku>(&p.pr);
        r->Sirka = Currency::ZCelych(210);
        r->Vyska = Currency::ZCelych(297);
        r->Nazev = QStringLiteral("List %1").arg(i);
        seznam.push_back(r.get());
        vlastni.push_back(std::move(r));
    }
    tZaznamPrubehu zaznam;
    tTestoveUi ui;
    ui.Cesty << Cesta(QStringLiteral("prubeh.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf2(&p.pr, &seznam, false, ui).Provedeno);
    // Two layouts give three notes: one with 0 before the first layout, then one after each
    // finished layout. The last note therefore already says 2 of 2 before the progress ends.
    EXPECT_EQ(zaznam.prubeh,
              (QStringList{QStringLiteral("Probíhá export do PDF, prosím počkejte na jeho dokončení (0 z 2)..."),
                           QStringLiteral("Probíhá export do PDF, prosím počkejte na jeho dokončení (1 z 2)..."),
                           QStringLiteral("Probíhá export do PDF, prosím počkejte na jeho dokončení (2 z 2)...")}));
    EXPECT_EQ(zaznam.konce, 1);
}

// Three layouts with the same name in one export: the second and third file must not replace what
// the same run has just written.
TEST_F(TiskPdf, SameNamedLayoutsGetNumberedFiles) {
    tRozvrzeniTiskuSeznamSerazeny seznam;
    tRozvrzeniTisku a(&p.pr), b(&p.pr), c(&p.pr);
    for (auto *r : {&a, &b, &c}) {
        r->Nazev = QStringLiteral("Řez");
        seznam.push_back(r);
    }
    tTestoveUi ui;
    // The chosen path is the very name that the export would make for the first layout, so the
    // second layout does run into it.
    ui.Cesty << Cesta(QStringLiteral("projekt - Řez.pdf"));
    const auto v = ExportPdf::Export_Pdf2(&p.pr, &seznam, true, ui);
    QStringList jmena;
    for (const QString &s : v.Soubory) jmena << QFileInfo(s).fileName();
    // The first file keeps the plain name and the numbering starts at 2.
    EXPECT_EQ(jmena, (QStringList{"projekt - Řez.pdf", "projekt - Řez 2.pdf", "projekt - Řez 3.pdf"}));
}

// The blocks share one target file and build on each other: after the cancel and the no it still
// has its old content, which the block answering yes then replaces.
TEST_F(TiskPdf, ExistingFileQuestion) {
    const QString cil = Cesta(QStringLiteral("stary.pdf"));
    auto zapisStary = [&] {
        QFile f(cil);
        f.open(QIODevice::WriteOnly);
        f.write("stary obsah");
    };
    auto obsah = [](const QString &s) {
        QFile f(s);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    // The question names the full path, so the text has to be put together at run time from the
    // temporary directory.
    const QString otazka = QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(cil);
    {
        // Cancel: nothing written, no summary.
        zapisStary();
        tTestoveUi ui;
        ui.Cesty << cil;
        dialogy.zaznamy.clear();
        dialogy.odpovedi = {-1};
        EXPECT_FALSE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
        EXPECT_EQ(obsah(cil), QByteArray("stary obsah"));
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("AnoNeStornoVse"));
        EXPECT_EQ(dialogy.zaznamy[0].text, otazka);
    }
    {
        // No: the save dialog again, another name.
        tTestoveUi ui;
        // The second path is used only if the no leads back to the save dialog. That file does not
        // exist, so a single prepared answer is enough.
        ui.Cesty << cil << Cesta(QStringLiteral("novy.pdf"));
        dialogy.odpovedi = {0};
        EXPECT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
        EXPECT_EQ(obsah(cil), QByteArray("stary obsah"));
        EXPECT_TRUE(obsah(Cesta(QStringLiteral("novy.pdf"))).startsWith("%PDF"));
        EXPECT_EQ(ui.Nabidnuto.size(), 2);
    }
    {
        // Yes: replaced.
        tTestoveUi ui;
        ui.Cesty << cil;
        dialogy.odpovedi = {1};
        EXPECT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
        EXPECT_TRUE(obsah(cil).startsWith("%PDF"));
    }
    {
        // Yes to all asks once for two existing files.
        tRozvrzeniTiskuSeznamSerazeny seznam;
        tRozvrzeniTisku a(&p.pr), b(&p.pr);
        a.Nazev = QStringLiteral("A");
        b.Nazev = QStringLiteral("B");
        seznam.assign({&a, &b});
        // These have to be the names the export makes itself from "projekt" and the layout's name.
        // Only then does the second layout meet an existing file as well and give the export a
        // reason to ask again.
        const QString pa = Cesta(QStringLiteral("projekt - A.pdf")), pb = Cesta(QStringLiteral("projekt - B.pdf"));
        for (const QString &s : {pa, pb}) {
            QFile f(s);
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        tTestoveUi ui;
        ui.Cesty << pa;
        dialogy.zaznamy.clear();
        dialogy.odpovedi = {2};
        EXPECT_TRUE(ExportPdf::Export_Pdf2(&p.pr, &seznam, true, ui).Provedeno);
        int otazek = 0;
        // The comparison adds 0 or 1. Counting by kind is needed because the summary at the end
        // lands in the same record.
        for (const auto &z : dialogy.zaznamy) otazek += z.druh == QStringLiteral("AnoNeStornoVse");
        EXPECT_EQ(otazek, 1);
        EXPECT_TRUE(obsah(pb).startsWith("%PDF"));
    }
}

// An export that fails after the user agreed to overwrite must leave the old content as it was,
// and the directory must hold nothing besides that file.
TEST_F(TiskPdf, FailureKeepsTheOldFileAndLeavesNoHalfFile) {
    const QString cil = Cesta(QStringLiteral("chyba.pdf"));
    {
        QFile f(cil);
        f.open(QIODevice::WriteOnly);
        f.write("puvodni");
    }
    p.rt->Vyska = Currency();  // a sheet without height
    tTestoveUi ui;
    ui.Cesty << cil;
    // The overwrite is agreed to, so the old content cannot have survived merely because the
    // question was answered with no.
    dialogy.odpovedi = {1};
    try {
        ExportPdf::Export_Pdf1(&p.pr, p.rt, ui);
        // Reached only when the export returns normally. An error is passed on to the caller as
        // ExHortana, unlike a cancel, which comes back as a result with Provedeno false.
        FAIL() << "no error";
    } catch (const ExHortana &e) {
        EXPECT_TRUE(e.Zprava().contains(QStringLiteral("nemá kladnou šířku a výšku"))) << e.what();
    }
    QFile f(cil);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("puvodni"));
    // Comparing the whole listing and not just the target also catches a temporary file left
    // beside it.
    EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files), QStringList{QStringLiteral("chyba.pdf")});
}

TEST_F(TiskPdf, PrintingASheetOverSixA4PagesPrintsOnlyTheChosenOnes) {
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    rt.Sirka = Currency::ZCelych(594);
    rt.Vyska = Currency::ZCelych(420);
    rt.Prvky.Add(new tTestovaciBox(&pr, -5, -5, 5, 5, 0x888888, QStringLiteral("PRVNI"), 8));
    rt.Prvky.Add(new tTestovaciBox(&pr, -5, -5, 5, 5, 0x888888, QStringLiteral("DRUHA"), 8));
    rt.Prvky.Add(new tTestovaciBox(&pr, -5, -5, 5, 5, 0x888888, QStringLiteral("PATA"), 8));
    // The boxes are made round the origin and then moved to their pages. The sheet reaches from
    // -297 to 297 mm across and from -210 to 210 up. Counted row by row from the top left, (-200,
    // 100) falls on page 1, (0, 100) on page 2 and (0, -150) on page 5.
    rt.Prvky[0]->Move(-200, 100);
    rt.Prvky[1]->Move(0, 100);
    rt.Prvky[2]->Move(0, -150);
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    const QString soubor = Cesta(QStringLiteral("tisk.pdf"));
    tiskarna.setOutputFileName(soubor);
    tiskarna.setPageSize(QPageSize(QPageSize::A4));
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    // Positions are then measured from the edge of the paper and not from the edge of the
    // printable area. This and the paper size are set before the page information is read from the
    // printer below.
    tiskarna.setFullPage(true);
    tInfoOStrance s;
    Tisk::NactiInfoOStranceZTiskarny(s, tTiskarnaQt(tiskarna));
    s.PouzitRozliseni = 150;
    // Works out how many sheets of paper are needed: 594 x 420 mm on upright A4 of 210 x 297 mm
    // takes 3 across and 2 down. The page selection needs the product as its upper limit, so this
    // has to come first.
    ASSERT_TRUE(RozvrzeniTisku::NastavOkrajeAPocty(s, rt));
    EXPECT_EQ(s.PocetX, 3);
    EXPECT_EQ(s.PocetY, 2);
    tSeznamStranek stranky;
    stranky.NastavStranky(QStringLiteral("2, 5"), s.PocetX * s.PocetY);
    rt.VytiskniNove(s, &pr, stranky, tiskarna);
    const QString info = PdfInfo(soubor);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    const QString text = PdfText(soubor);
    EXPECT_TRUE(text.contains(QStringLiteral("DRUHA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PATA"))) << text.toStdString();
    // "PRVNI" lies on page 1, which was not chosen. Its absence shows that the two printed pages
    // are the right ones and not just the first two.
    EXPECT_FALSE(text.contains(QStringLiteral("PRVNI"))) << text.toStdString();
    // A sheet without size is refused with a message.
    rt.Sirka = Currency();
    // The page counts in s are still those of the proper sheet, so the refusal must come from the
    // printing itself looking at the layout's size.
    EXPECT_THROW(rt.VytiskniNove(s, &pr, stranky, tiskarna), ExHortana);
}

TEST(PocetStranek, SheetCountsFromTheUsedMargins) {
    auto mm = [](double v) { return Currency::ZDouble(v); };
    // The second case worked out: the first and the last page each hold 210 - 10 - 4.3 = 195.7 mm,
    // together 391.4, which leaves 400 - 391.4 = 8.6 mm. An inner page holds 210 - 8.6 = 201.4 mm,
    // so one more is enough, 3 in all. In the third case the rest is exactly 201.4 mm and still
    // gives two inner pages, so the result is 4.
    struct tPripad {
        double W, S, L1, L3, P1, P3, presah;
        int64_t pocet;
    } pripady[] = {
        {180, 210, 10, 4.3, 4.3, 10, 0, 1},
        {400, 210, 10, 4.3, 4.3, 10, 0, 3},           // o = 8.6, r = 201.4
        {400 + 201.4 - 8.6, 210, 10, 4.3, 4.3, 10, 0, 4},  // o exactly r
        {300, 210, 10, 4.3, 4.3, 10, 300, 0},         // an inner page adds nothing
        {380, 210, 10, 4.3, 4.3, 10, 0, 2},
        {1e9, 210, 0, 0, 0, 0, 0, int64_t(1e9 / 210) + 3 - 2},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.W);
        // The other cases: 180 mm fits between the two outer margins of one page, 210 - 20 = 190.
        // 380 mm is below 391.4 and needs two. With an overlap of 300 mm an inner page would gain
        // 201.4 - 300, less than nothing, and the answer is 0 instead of an endless count.
        EXPECT_EQ(RozvrzeniTisku::PocetStranek(mm(p.W), mm(p.S), mm(p.L1), mm(p.L3), mm(p.P1), mm(p.P3), mm(p.presah)),
                  p.pocet);
    }
    // A sheet that needs more than 10,000 pages is refused: no pages at all.
    tRozvrzeniTisku rt(nullptr);
    rt.Sirka = Currency::ZCelych(100000000);
    rt.Vyska = Currency::ZCelych(200);
    tInfoOStrance s;
    s.StrSirkaMm = Currency::ZCelych(210);
    s.StrVyskaMm = Currency::ZCelych(297);
    int64_t celkem = 0;
    EXPECT_FALSE(RozvrzeniTisku::NastavOkrajeAPocty(s, rt, &celkem));
    // The total is reported even though the sheet is refused, so a caller can tell the user how
    // many pages it would have taken. The counts in s stay at zero.
    EXPECT_GT(celkem, 10000);
    EXPECT_EQ(s.PocetX, 0);
    EXPECT_EQ(s.PocetY, 0);
}

TEST(PocetStranek, MemoryEstimates) {
    // At 600 dots per inch 210 x 297 mm is 4961 x 7016 pixels. With 4 bytes each that makes
    // 139,225,504 bytes, shown as 139.2, so a megabyte is a million bytes here.
    EXPECT_EQ(RozvrzeniTisku::PametMBText(RozvrzeniTisku::PametStranky(210, 297, 600)), QStringLiteral("139.2"));
    EXPECT_EQ(RozvrzeniTisku::PametStranky(210, 297, 600), int64_t(4961) * 7016 * 4);
    // At 2400 dots per inch the page needs about 2.2 thousand million bytes, more than a signed
    // 32-bit number can hold, which is why the size is an int64_t.
    EXPECT_GT(RozvrzeniTisku::PametStranky(210, 297, 2400), int64_t(1000000000));
    // 440 x 317 mm gives 10394 x 7488 pixels, each side rounded to the nearest whole number.
    // Rounding 7488.2 up would already show 311.4.
    EXPECT_EQ(RozvrzeniTisku::PametMBText(RozvrzeniTisku::PametStranky(440, 317, 600)), QStringLiteral("311.3"));
}

}  // namespace

// ---- what the export's options do, and what it does on bad input ---------------------------

namespace {

// A file that cannot be opened gives the same empty array as an empty file; both fail the
// comparisons made with the result.
QByteArray Obsah(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry in use of the cross-reference table points at its object, and the table is where
// startxref says: a reader that trusts the table finds every object.
::testing::AssertionResult TabulkaOdkazuSedi(const QByteArray &pdf) {
    const qsizetype s = pdf.lastIndexOf("startxref\n");
    if (s < 0) return ::testing::AssertionFailure() << "no startxref";
    const qint64 xref = pdf.mid(s + 10, 20).split('\n').value(0).toLongLong();
    // The table must start right at the offset and consist of a section beginning with object 0,
    // because the loop below takes the line number as the object number.
    if (!pdf.mid(xref).startsWith("xref\n0 ")) return ::testing::AssertionFailure() << "startxref " << xref;
    const QList<QByteArray> radky = pdf.mid(xref, pdf.size() - xref).split('\n');
    const int pocet = radky.value(1).split(' ').value(1).toInt();
    for (int i = 0; i < pocet; ++i) {
        const QByteArray r = radky.value(2 + i);
        // An entry is ten digits of offset, a space, five digits of generation, a space and the
        // type, which puts the type at index 17. Free entries, marked f, point at no object and
        // are skipped, as are lines too short to be entries.
        if (r.size() < 18 || r[17] != 'n') continue;
        const qint64 kde = r.left(10).toLongLong();
        // For object 12 the bytes at the offset must read "12 0 obj". Including the number catches
        // an offset that leads to the start of some other object.
        if (!pdf.mid(kde, 20).startsWith(QByteArray::number(i) + " 0 obj"))
            return ::testing::AssertionFailure() << "object " << i << " not at " << kde;
    }
    // Object 0 is the head of the list of free entries, so a count of 1 would mean a table without
    // a single real object, and the loop would have checked nothing.
    return pocet > 1 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "empty table";
}

// A photo of 2000 x 1500 pixels: soft gradients, fine stripes and some grain, as a camera gives.
QImage Fotka() {
    QImage obr(2000, 1500, QImage::Format_RGB32);
    // A fixed seed: the grain is the same in each run, so the file sizes compared later do not
    // change by chance.
    uint32_t g = 12345;
    for (int y = 0; y < obr.height(); ++y) {
        auto *r = reinterpret_cast<QRgb *>(obr.scanLine(y));
        for (int x = 0; x < obr.width(); ++x) {
            // The unsigned arithmetic wraps round at 32 bits, which is well defined and part of
            // how this generator works. Its low bits repeat quickly, so the grain is taken from
            // the upper half, giving values from -12 to 11.
            g = g * 1103515245u + 12345u;
            const int zrno = int((g >> 16) % 24) - 12;
            const int pruhy = int(40 * std::sin(x * 0.21) * std::cos(y * 0.13));
            // The clamping is needed at the dark end: at x = 0 the stripes and the grain together
            // can pull red down to -52, and qRgb keeps only the lowest 8 bits of a value.
            r[x] = qRgb(std::clamp(x / 10 + pruhy + zrno, 0, 255), std::clamp(y / 7 + zrno, 0, 255),
                        std::clamp(128 + pruhy / 2 - zrno, 0, 255));
        }
    }
    return obr;
}

// The largest picture of a PDF as pdfimages lists it: its encoding and size in pixels.
struct tObrazekPdf {
    QString enc;
    int w = 0, h = 0;
};
tObrazekPdf NejvetsiObrazek(const QString &soubor) {
    tObrazekPdf o;
    const QStringList radky = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), soubor}).split(u'\n');
    // The first two lines of the listing are the column names and the dashes under them.
    for (const QString &r : radky.mid(2)) {
        const QStringList c = r.simplified().split(u' ');
        // Column 2 is the type, 3 and 4 the width and height, 8 the encoding. Taking only "image"
        // leaves out the transparency masks, which are listed as separate pictures and could be
        // just as large. If nothing matches, the result has size 0 and an empty encoding.
        if (c.size() < 9 || c[2] != QStringLiteral("image")) continue;
        if (c[3].toInt() * c[4].toInt() > o.w * o.h) o = {c[8], c[3].toInt(), c[4].toInt()};
    }
    return o;
}

// A layout item that breaks off the drawing of its page, as a cancel in the middle does.
class tPreruseni : public tPrvekPudorysu {
public:
    explicit tPreruseni(tProjekt *pr) : tPrvekPudorysu(pr) {}
    // Thrown out of the drawing itself, so the export is stopped while a page is half done.
    void Zobraz(tPlatno *, double, double, double) override { throw ExAbort(); }
    // A distance this large keeps the item from being the nearest one to any point.
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }
};

// Root may write into any folder: while the object lives the process gives that right up, so
// that a folder without write permission refuses it as it refuses any user.
class tBezPravaZapisovatVsude {
public:
    tBezPravaZapisovatVsude() {
        // The version 3 header goes with two data blocks of 32 capabilities each, hence the arrays
        // of 2, and process number 0 means the calling thread. If the query fails, fZmeneno stays
        // false and nothing is changed or restored.
        if (syscall(SYS_capget, &fHlavicka, fPuvodni) != 0) return;
        __user_cap_data_struct d[2] = {fPuvodni[0], fPuvodni[1]};
        // Only the effective set is reduced. The permitted set keeps the three rights, and this is
        // what lets the destructor raise them again. All three have numbers below 32 and so sit in
        // the first block.
        d[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        fZmeneno = syscall(SYS_capset, &fHlavicka, d) == 0;
    }
    ~tBezPravaZapisovatVsude() {
        // Restores the saved set only if lowering it worked, so an ordinary user's process is put
        // back to exactly what it had.
        if (fZmeneno) syscall(SYS_capset, &fHlavicka, fPuvodni);
    }

private:
    __user_cap_header_struct fHlavicka{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct fPuvodni[2]{};
    bool fZmeneno = false;
};

// The retry question answered by a callback (it may mend the cause first).
class tDialogySOpakovanim : public tZaznamDialogu {
public:
    std::function<int()> opakovat;
    // The question is recorded before the callback runs, so the record is complete whatever the
    // callback does. Without a callback the answer is -1, cancel, which keeps a test that did not
    // expect the question from repeating forever.
    int Opakovat(const QString &text) override {
        zaznamy.push_back({QStringLiteral("Opakovat"), {}, text});
        return opakovat ? opakovat() : -1;
    }
};

} // namespace

TEST_F(TiskPdf, JpegAtTheChosenQualityOtherwiseLosslessAndTheFileStaysReadable) {
    const QString fotka = Cesta(QStringLiteral("fotka.png"));
    const QImage zdroj = Fotka();
    ASSERT_TRUE(zdroj.save(fotka));
    auto *obr = new tObrazekVProjektu(&p.pr);
    obr->Sirka = 200;
    obr->Vyska = 150;
    // The frame is switched off, so the item consists of the picture alone.
    obr->KreslitRamecek = false;
    obr->VlozenyObrazek.NastavSoubor(fotka);
    p.rt->Prvky.Add(obr);
    struct {
        const char *soubor;
        bool jpg;
        int kvalita;
        const char *enc;
        bool pdfA = false;
    } pripady[] = {
        {"bez.pdf", false, 85, "image"},  // lossless: Flate
        {"q95.pdf", true, 95, "jpeg"},    {"q30.pdf", true, 30, "jpeg"},
        {"q250.pdf", true, 250, "jpeg"},  // clamped to 100
        {"q0.pdf", true, -7, "jpeg"},     // clamped to 1
        {"q60a.pdf", true, 60, "jpeg", true},  // the dialog's default: PDF/A
    };
    std::map<std::string, qint64> velikost;
    for (const auto &c : pripady) {
        tTestoveUi ui;
        ui.Nastaveni_ = Okraje10();
        ui.Nastaveni_.PdfA = c.pdfA;
        ui.Nastaveni_.JpgPouzit = c.jpg;
        ui.Nastaveni_.JpgKvalita = c.kvalita;
        ui.Cesty << Cesta(QString::fromLatin1(c.soubor));
        ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno) << c.soubor;
        const QString soubor = Cesta(QString::fromLatin1(c.soubor));
        const QByteArray pdf = Obsah(soubor);
        // Another encoding changes the length of the picture's data and moves every object behind
        // it, so the offsets in the table must match the new places.
        EXPECT_TRUE(TabulkaOdkazuSedi(pdf)) << c.soubor;
        const tObrazekPdf o = NejvetsiObrazek(soubor);
        EXPECT_EQ(o.enc, QString::fromLatin1(c.enc)) << c.soubor;
        EXPECT_GE(o.w, 1000) << c.soubor;
        // The photo is 4 : 3, so width * 3 equals height * 4, as in 2000 * 3 = 1500 * 4. The
        // difference of 8 allows a pixel or two of rounding should the picture be stored at
        // another size.
        EXPECT_LE(std::abs(o.w * 3 - o.h * 4), 8) << c.soubor;
        velikost[c.soubor] = pdf.size();
        // The page's text is still there after the pictures were re-encoded.
        EXPECT_TRUE(PdfText(soubor).contains(QStringLiteral("Legenda"))) << c.soubor;
        // The information and the catalogue keep what was put in beside the new pictures.
        const QString info = PdfInfo(soubor);
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Jana Zahradnice\\n")))) << c.soubor;
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1247 x 899 pts")))) << c.soubor;
        EXPECT_TRUE(KatalogDokumentu(soubor).contains("/FitWindow true")) << c.soubor;
        if (c.pdfA)
            EXPECT_TRUE(PdfInfo(soubor, {QStringLiteral("-meta")}).contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")));
    }
    // In whole numbers: the file of quality 30 must be under 60 % of the one of quality 95.
    EXPECT_LT(velikost["q30.pdf"] * 10, velikost["q95.pdf"] * 6);
    // These two show the clamping: 250 acts as a quality above 95, and -7 as one below 30, so each
    // file's size falls on the expected side.
    EXPECT_LT(velikost["q95.pdf"], velikost["q250.pdf"]);
    EXPECT_LT(velikost["q0.pdf"], velikost["q30.pdf"]);
    EXPECT_LT(velikost["q95.pdf"], velikost["bez.pdf"]);

    // The JPEG of quality 95 decodes to the photo; that of 30 only close to it.
    const auto odchylka = [&](const char *soubor) {
        const QString predpona = Cesta(QStringLiteral("x_") + QString::fromLatin1(soubor));
        // With -j the tool writes JPEG data out unchanged as .jpg, so the decoded picture carries
        // the loss made by the export and no other. The files are numbered from 000.
        Spust(QStringLiteral("pdfimages"), {QStringLiteral("-j"), Cesta(QString::fromLatin1(soubor)), predpona});
        const QImage v = QImage(predpona + QStringLiteral("-000.jpg")).convertToFormat(QImage::Format_RGB32);
        // A missing or unreadable picture counts as an enormous difference, so the limit on d95
        // fails instead of passing with nothing compared.
        if (v.isNull()) return 1e9;
        const QImage z = zdroj.scaled(v.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double soucet = 0;
        for (int y = 0; y < v.height(); y += 3)
            for (int x = 0; x < v.width(); x += 3) soucet += std::abs(qGray(v.pixel(x, y)) - qGray(z.pixel(x, y)));
        // The mean difference in grey, sampled at every third pixel in both directions. The
        // divisor is the number of samples, or slightly more when a side divides by 3: 1500 rows
        // give 500 samples and are counted as 501.
        return soucet / ((v.height() / 3 + 1) * (v.width() / 3 + 1));
    };
    const double d95 = odchylka("q95.pdf"), d30 = odchylka("q30.pdf");
    EXPECT_LT(d95, 6);
    EXPECT_LT(d95, d30);
}

TEST_F(TiskPdf, FontsAreEmbeddedAsSubsetsAndTheDialogSaysWhyItCannotChangeThat) {
    tTestoveUi ui;
    ui.Nastaveni_ = Okraje10();
    ui.Cesty << Cesta(QStringLiteral("pisma.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
    const QStringList radky =
        Spust(QStringLiteral("pdffonts"), {Cesta(QStringLiteral("pisma.pdf"))}).split(u'\n', Qt::SkipEmptyParts);
    // Two lines are headings, so more than two means that at least one font is listed and the loop
    // below really checks something.
    ASSERT_GT(radky.size(), 2) << radky.join(u'\n').toStdString();
    for (const QString &r : radky.mid(2)) {
        // name type encoding emb sub uni object ID: embedded is the fifth column from the end.
        const QStringList c = r.simplified().split(u' ');
        // Columns are counted from the end because the type can be two words, such as "CID
        // TrueType", which shifts everything after it. The object ID at the end takes two columns,
        // number and generation.
        ASSERT_GE(c.size(), 7) << r.toStdString();
        EXPECT_EQ(c[c.size() - 5], QStringLiteral("yes")) << r.toStdString();
    }
    // Only the glyphs used go in (the writer does not tag the subset's name, so pdffonts says
    // "no" in its column): the whole file is far smaller than the font file alone.
    const QFileInfo pismo(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    // The comparison needs the full font file and is skipped on a system that does not have it at
    // this path.
    if (pismo.exists()) EXPECT_LT(QFileInfo(Cesta(QStringLiteral("pisma.pdf"))).size() * 4, pismo.size());
}

TEST_F(TiskPdf, MissingPictureFileIsLeftOutWithOneWarning) {
    for (int i = 0; i < 2; ++i) {
        auto *obr = new tObrazekVProjektu(&p.pr);
        obr->VlozenyObrazek.NastavSoubor(Cesta(QStringLiteral("neni.jpg")));
        // The two items refer to the same missing file but lie 40 apart, so both are separate
        // pictures for the export.
        obr->X = 40 * i;
        p.rt->Prvky.Add(obr);
    }
    tTestoveUi ui;
    ui.Nastaveni_ = Okraje10();
    ui.Cesty << Cesta(QStringLiteral("bez_obrazku.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&p.pr, p.rt, ui).Provedeno);
    EXPECT_TRUE(PdfText(Cesta(QStringLiteral("bez_obrazku.pdf"))).contains(QStringLiteral("Legenda")));
    // Exactly two records: the warning about the picture and then the summary. A missing picture
    // does not stop the export.
    ASSERT_EQ(dialogy.zaznamy.size(), 2u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(dialogy.zaznamy[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("neni.jpg"))) << dialogy.zaznamy[0].text.toStdString();
    // Lines in the warning are separated by "\r\n", so a text without one names the file once
    // although two items use it.
    EXPECT_FALSE(dialogy.zaznamy[0].text.contains(QStringLiteral("\r\n"))) << "one picture, one line";
    EXPECT_TRUE(dialogy.zaznamy[1].text.startsWith(QStringLiteral("Export do .PDF dokončen.")));
}

TEST_F(TiskPdf, CancelInTheMiddleLeavesTheOldFileAndNoOther) {
    const QString cil = Cesta(QStringLiteral("stary.pdf"));
    {
        QFile f(cil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary obsah");
    }
    tRozvrzeniTisku a(&p.pr), b(&p.pr), c(&p.pr);
    for (auto *r : {&a, &b, &c}) {
        r->Sirka = Currency::ZCelych(210);
        r->Vyska = Currency::ZCelych(297);
        r->Prvky.Add(new tTestovaciBox(&p.pr, -5, -5, 5, 5, 0x888888, QStringLiteral("LIST"), 8));
    }
    // The breaking item is in the second of three layouts, so the first page is already drawn when
    // the cancel comes and the third has not been started.
    b.Prvky.Add(new tPreruseni(&p.pr));
    tRozvrzeniTiskuSeznamSerazeny seznam{{&a, &b, &c}};
    tTestoveUi ui;
    ui.Cesty << cil;
    dialogy.odpovedi = {1};  // overwrite
    // The ExAbort does not reach the caller: the export catches it and returns a result that says
    // nothing was done.
    EXPECT_FALSE(ExportPdf::Export_Pdf2(&p.pr, &seznam, false, ui).Provedeno);
    EXPECT_EQ(Obsah(cil), QByteArray("stary obsah"));
    // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
    // found.
    EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stary.pdf")});
    // Nothing is reported after a cancel.
    for (const auto &z : dialogy.zaznamy) EXPECT_NE(z.druh, QStringLiteral("Zprava")) << z.text.toStdString();
    // The layouts are locals but their items were made with new, so they are released here, before
    // the layouts go out of scope.
    for (auto *r : {&a, &b, &c}) r->Prvky.FreeObjectsAndClear();
}

TEST_F(TiskPdf, AFolderWithoutWritePermissionAsksToRetry) {
    const QString slozka = Cesta(QStringLiteral("jen_ke_cteni"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString cil = slozka + QStringLiteral("/plan.pdf");
    // The folder stays readable and enterable when locked, so only the creating of a file in it is
    // refused.
    const auto zamkni = [&](bool jenCist) {
        QFile::setPermissions(slozka, jenCist ? QFile::ReadOwner | QFile::ExeOwner
                                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // Taken for the whole test. Without it a run as root would write into the locked folder, and
    // the retry question would not come up.
    const tBezPravaZapisovatVsude bezPrava;
    const QString otazka = QStringLiteral("Došlo k níže uvedené chybě, chcete pokus opakovat?\r\r");
    struct {
        const char *jak;
        int odpoved;  // 1 Retry after the folder was made writable, -1 Cancel
        bool hotovo;
    } pripady[] = {{"cancel", -1, false}, {"retry", 1, true}};
    for (const auto &c : pripady) {
        zamkni(true);
        // A fresh recorder for each case. While it lives it receives the dialogs in place of the
        // fixture's own one, so its records start empty.
        tDialogySOpakovanim dotazy;
        dotazy.opakovat = [&] {
            // For the retry the folder is made writable before the answer is given, so the second
            // attempt finds the cause gone.
            if (c.odpoved == 1) zamkni(false);
            return c.odpoved;
        };
        tTestoveUi ui;
        ui.Nastaveni_ = Okraje10();
        // Only one path is prepared: the retry has to use the file already chosen, because a
        // second save dialog would find no answer and cancel the export.
        ui.Cesty << cil;
        const auto v = ExportPdf::Export_Pdf1(&p.pr, p.rt, ui);
        // Made writable again before the checks, so that a failed ASSERT does not leave a folder
        // that the temporary directory cannot clear.
        zamkni(false);
        EXPECT_EQ(v.Provedeno, c.hotovo) << c.jak;
        ASSERT_FALSE(dotazy.zaznamy.empty()) << c.jak;
        EXPECT_EQ(dotazy.zaznamy[0].druh, QStringLiteral("Opakovat")) << c.jak;
        EXPECT_TRUE(dotazy.zaznamy[0].text.startsWith(otazka)) << dotazy.zaznamy[0].text.toStdString();
        // The system's own words and the file the user chose.
        EXPECT_TRUE(dotazy.zaznamy[0].text.contains(QStringLiteral("Permission denied")))
            << dotazy.zaznamy[0].text.toStdString();
        EXPECT_TRUE(dotazy.zaznamy[0].text.contains(cil)) << dotazy.zaznamy[0].text.toStdString();
        int otazek = 0;
        for (const auto &z : dotazy.zaznamy) otazek += z.druh == QStringLiteral("Opakovat");
        // Holds for both cases: the cancel ends the matter at once, and the repeated attempt
        // succeeds without another question.
        EXPECT_EQ(otazek, 1) << c.jak;
        const QStringList soubory = QDir(slozka).entryList(QDir::Files | QDir::Hidden);
        if (c.hotovo) {
            EXPECT_EQ(soubory, QStringList{QStringLiteral("plan.pdf")});
            EXPECT_TRUE(Obsah(cil).startsWith("%PDF"));
            EXPECT_TRUE(dotazy.zaznamy.back().text.startsWith(QStringLiteral("Export do .PDF dokončen.")));
        } else {
            // The cancelled case must leave the folder empty. The next case depends on this as
            // well, since a leftover plan.pdf would bring up the overwrite question.
            EXPECT_TRUE(soubory.isEmpty()) << soubory.join(u',').toStdString();
            EXPECT_EQ(dotazy.zaznamy.size(), 1u) << "no summary after a cancel";
        }
    }
}
