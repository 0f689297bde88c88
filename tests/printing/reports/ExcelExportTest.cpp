// The spreadsheet writer, checked by opening its workbooks for real with openpyxl.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "PomocneSeznamu.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "printing/reports/UniExcelExport.h"

namespace {

// What openpyxl reads from the first sheet: every cell's value, type, number format and fill,
// bold flags, borders, column widths, the frozen cell and the print titles.
QJsonObject Precti(const QString &soubor) {
    const char *skript = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
bunky = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and c.fill.fgColor.rgb in (None, '00000000') and not c.border.left.style:
            continue
        bunky[c.coordinate] = {
            'v': c.value if not isinstance(c.value, float) or not c.value.is_integer() else int(c.value),
            't': c.data_type, 'f': c.number_format,
            'fill': c.fill.fgColor.rgb[-6:] if c.fill.fill_type == 'solid' else None,
            'b': bool(c.font.b),
            'left': c.border.left.style, 'top': c.border.top.style,
            'leftColor': c.border.left.color.rgb[-6:] if c.border.left.color is not None else None}
sirky = {k: v.width for k, v in ws.column_dimensions.items()}
print(json.dumps({'cells': bunky, 'widths': sirky, 'freeze': ws.freeze_panes,
                  'titles': ws.print_title_rows, 'maxRow': ws.max_row}))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skript), soubor});
    if (!p.waitForFinished(-1)) return {};
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out).object();
}

QJsonObject Bunka(const QJsonObject &o, const char *jmeno) { return o[QStringLiteral("cells")].toObject()[QString::fromLatin1(jmeno)].toObject(); }

} // namespace

TEST(ExcelExport, CellNames) {
    // Named, so that its end writes the workbook here instead of opening it from the
    // temporary folder in a spreadsheet program.
    QTemporaryDir dir;
    tExcelExport x(dir.filePath(QStringLiteral("jmena.xlsx")), 3, QStringLiteral("NNN"), {});
    struct tPripad {
        int sloupec, radek;
        bool abs;
        const char *jmeno;
    };
    const tPripad pripady[] = {
        {1, 1, false, "A1"},      {26, 3, false, "Z3"},    {27, 1, false, "AA1"},  {28, 1, false, "AB1"},
        {52, 1, false, "AZ1"},    {53, 1, false, "BA1"},   {676, 1, false, "YZ1"}, {677, 1, false, "ZA1"},
        {702, 1, false, "ZZ1"},   {703, 1, false, "AAA1"}, {16384, 9, false, "XFD9"}, {1, 1, true, "$A$1"},
        {28, 12, true, "$AB$12"},
    };
    for (const auto &p : pripady) EXPECT_EQ(x.GetCellName(p.sloupec, p.radek, p.abs), QString::fromLatin1(p.jmeno));
    // A negative row is the current one.
    x.Pripoj();
    for (int i = 0; i < 6; ++i) x.DalsiRadek();
    EXPECT_EQ(x.GetCellName(4, -1, false), QStringLiteral("D7"));
    // Beyond the sheet there is no name.
    for (int sloupec : {0, -3, 16385, 100000}) EXPECT_THROW(x.GetCellName(sloupec, 1, false), ExHortana) << sloupec;
}

TEST(ExcelExport, PlantListWorkbookOpensWithItsFormats) {
    tProjektSeznamu p;
    p.databanka.Poznamka(0, QString(950, u'ž') + QStringLiteral("konec"));
    p.databanka.Poznamka(1, QStringLiteral("=1/0 není vzorec"));
    p.Cislo(0, 3);
    p.Cislo(1, 11);
    p.Rada(0, true, 120);
    p.Strom(0, false);
    p.Strom(1, false);
    p.Leg().Sestav(&p.projekt);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("seznam.xlsx"));
    p.Leg().ExportXls(&p.projekt, soubor);
    const QJsonObject o = Precti(soubor);
    ASSERT_FALSE(o.isEmpty());

    // The yellow header row of the column titles.
    const char *hlavicka[] = {"A1", "B1", "C1", "D1", "E1", "F1", "G1"};
    const char *titulky[] = {"Číslo", "Vědecký název rostliny", "Národní název rostliny", "Nové", "Stávající", "Celkem", "Poznámka"};
    for (int i = 0; i < 7; ++i) {
        const QJsonObject c = Bunka(o, hlavicka[i]);
        EXPECT_EQ(c[QStringLiteral("v")].toString(), QString::fromUtf8(titulky[i]));
        EXPECT_EQ(c[QStringLiteral("fill")].toString(), QStringLiteral("FFFF00")) << hlavicka[i];
    }
    // Counts are numbers, names text-formatted, F the sum formula of its own row.
    EXPECT_EQ(Bunka(o, "A2")[QStringLiteral("v")].toInt(), 3);
    EXPECT_EQ(Bunka(o, "A2")[QStringLiteral("t")].toString(), QStringLiteral("n"));
    EXPECT_EQ(Bunka(o, "D2")[QStringLiteral("v")].toInt(), 120);
    EXPECT_EQ(Bunka(o, "E2")[QStringLiteral("v")].toInt(), 1);
    EXPECT_EQ(Bunka(o, "D2")[QStringLiteral("t")].toString(), QStringLiteral("n"));
    EXPECT_EQ(Bunka(o, "B2")[QStringLiteral("f")].toString(), QStringLiteral("@"));
    EXPECT_EQ(Bunka(o, "C3")[QStringLiteral("v")].toString(), QStringLiteral("smrk ztepilý"));
    EXPECT_EQ(Bunka(o, "A2")[QStringLiteral("f")].toString(), QStringLiteral("General"));
    EXPECT_EQ(Bunka(o, "F2")[QStringLiteral("v")].toString(), QStringLiteral("=D2+E2"));
    EXPECT_EQ(Bunka(o, "F3")[QStringLiteral("v")].toString(), QStringLiteral("=D3+E3"));
    // The note is cut at 900 characters; a note that starts with "=" stays text.
    EXPECT_EQ(Bunka(o, "G2")[QStringLiteral("v")].toString(), QString(900, u'ž'));
    EXPECT_EQ(Bunka(o, "G3")[QStringLiteral("v")].toString(), QStringLiteral("=1/0 není vzorec"));
    EXPECT_EQ(Bunka(o, "G3")[QStringLiteral("t")].toString(), QStringLiteral("s"));
    // Data rows carry no colour; the header stays visible and prints on every page.
    EXPECT_TRUE(Bunka(o, "B2")[QStringLiteral("fill")].isNull());
    EXPECT_EQ(o[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
    EXPECT_EQ(o[QStringLiteral("titles")].toString(), QStringLiteral("$1:$1"));
    // Widths follow the longest texts.
    const QJsonObject w = o[QStringLiteral("widths")].toObject();
    const double a = w[QStringLiteral("A")].toDouble(), b = w[QStringLiteral("B")].toDouble(), g = w[QStringLiteral("G")].toDouble();
    EXPECT_GE(b, 22.0);
    EXPECT_LT(a, b);
    EXPECT_GT(g, b);
    EXPECT_LE(g, 256.0);  // the format stores the 255 characters with its pixel padding
}

TEST(ExcelExport, CellsColoursBordersAndErrors) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("bunky.xlsx"));
    {
        // A header of the single value 1 is not written; a short kind string is padded and
        // upper-cased, so "t" makes a text column.
        tExcelExport x(soubor, 3, QStringLiteral("t"), {QVariant(1)});
        EXPECT_EQ(x.TypyPoli(), QStringLiteral("T  "));
        x.Pripoj();
        x.ZapisRadek({QStringLiteral("007"), QStringLiteral("=A1"), 2.5}, true, 0x0000FF);  // red, red in the low byte
        x.RadekTucne();
        x.ZapisRadek({QStringLiteral("tučně"), 7});
        x.ZapisBunku(2, 3, QStringLiteral("modrá"), 0xFF0000FF);
        x.OhranicBunku(2, 3, 0xFF00FF00, true, false, true, false, tExcelExport::kStredni);
        // Outside the sheet: a clear error and no cell.
        EXPECT_THROW(x.ZapisBunku(16385, 1, QStringLiteral("mimo")), ExHortana);
        EXPECT_THROW(x.ZapisBunku(0, 1, QStringLiteral("mimo")), ExHortana);
        x.Odpoj();
    }
    const QJsonObject o = Precti(soubor);
    ASSERT_FALSE(o.isEmpty());
    EXPECT_EQ(Bunka(o, "A1")[QStringLiteral("v")].toString(), QStringLiteral("007"));
    EXPECT_EQ(Bunka(o, "A1")[QStringLiteral("f")].toString(), QStringLiteral("@"));
    EXPECT_EQ(Bunka(o, "A1")[QStringLiteral("fill")].toString(), QStringLiteral("FF0000"));
    // Column B is no formula column: the text stays text.
    EXPECT_EQ(Bunka(o, "B1")[QStringLiteral("v")].toString(), QStringLiteral("=A1"));
    EXPECT_EQ(Bunka(o, "B1")[QStringLiteral("t")].toString(), QStringLiteral("s"));
    EXPECT_DOUBLE_EQ(Bunka(o, "C1")[QStringLiteral("v")].toDouble(), 2.5);
    EXPECT_TRUE(Bunka(o, "A2")[QStringLiteral("b")].toBool());
    EXPECT_EQ(Bunka(o, "A2")[QStringLiteral("v")].toString(), QStringLiteral("tučně"));
    EXPECT_EQ(Bunka(o, "B3")[QStringLiteral("fill")].toString(), QStringLiteral("0000FF"));
    EXPECT_EQ(Bunka(o, "B3")[QStringLiteral("left")].toString(), QStringLiteral("medium"));
    EXPECT_EQ(Bunka(o, "B3")[QStringLiteral("top")].toString(), QStringLiteral("medium"));
    EXPECT_EQ(Bunka(o, "B3")[QStringLiteral("leftColor")].toString(), QStringLiteral("00FF00"));
    EXPECT_EQ(o[QStringLiteral("maxRow")].toInt(), 3);
}

TEST(ExcelExport, WithoutANameEachWorkbookOpensUnderItsOwnName) {
    QStringList otevreno;
    const auto predtim = tExcelExport::NastavOtevirac([&](const QString &s) {
        otevreno << s;
        return true;
    });
    for (int i = 0; i < 2; ++i) {
        tExcelExport x(QString(), 2, QStringLiteral("TN"), {QStringLiteral("a"), QStringLiteral("b")});
        x.Pripoj();
        x.ZapisRadek({QStringLiteral("Žluťoučký"), i});
        x.Odpoj();
        x.Odpoj();  // a second finish does nothing
    }
    tExcelExport::NastavOtevirac(predtim);
    ASSERT_EQ(otevreno.size(), 2);
    EXPECT_NE(otevreno[0], otevreno[1]);
    for (const QString &s : otevreno) {
        EXPECT_TRUE(s.startsWith(QDir::tempPath()));
        EXPECT_TRUE(s.endsWith(QStringLiteral(".xlsx")));
        const QJsonObject o = Precti(s);
        EXPECT_EQ(Bunka(o, "A2")[QStringLiteral("v")].toString(), QStringLiteral("Žluťoučký"));
        QFile::remove(s);
    }
}

TEST(ExcelExport, AWorkbookThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("chybi/seznam.xlsx"));
    tExcelExport x(soubor, 1, QStringLiteral("T"), {QStringLiteral("druhý")});
    x.Pripoj();
    EXPECT_THROW(x.Odpoj(), ExHortana);
    EXPECT_FALSE(QFileInfo::exists(soubor));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

#include "core/UNISoubory.h"

namespace {
// The last step of the replace fails: the new workbook cannot take the old one's name.
struct tSelhaniPrejmenovani : UNI::tSouboroveOperace {
    void Prejmenuj(const QString &from, const QString &to) override {
        if (from.endsWith(QStringLiteral(".~tmp"))) throw ExHortana(QStringLiteral("disk plný"));
        UNI::tSouboroveOperace::Prejmenuj(from, to);
    }
};
} // namespace

TEST(ExcelExport, ReplacingAWorkbookKeepsTheOldBytesUntilTheNewOneIsWhole) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("seznam.xlsx"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary sesit");
    }
    const auto zbytky = [&] {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("~tmp"));
    };
    {
        tSelhaniPrejmenovani op;
        UNI::tSouboroveOperace *puvodni = UNI::NastavSouboroveOperace(&op);
        tExcelExport x(soubor, 1, QStringLiteral("T"), {QStringLiteral("nový")});
        x.Pripoj();
        EXPECT_THROW(x.Odpoj(), ExHortana);
        UNI::NastavSouboroveOperace(puvodni);
    }
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary sesit"));
    f.close();
    EXPECT_TRUE(zbytky().isEmpty()) << zbytky().join(u' ').toStdString();
    // The same export on a working disk replaces it with a whole workbook and leaves nothing else.
    tExcelExport x(soubor, 1, QStringLiteral("T"), {QStringLiteral("nový")});
    x.Pripoj();
    x.ZapisRadek({QStringLiteral("řádek")});
    x.Odpoj();
    const QJsonObject o = Precti(soubor);
    EXPECT_EQ(Bunka(o, "A1")[QStringLiteral("v")].toString(), QStringLiteral("nový"));
    EXPECT_EQ(Bunka(o, "A2")[QStringLiteral("v")].toString(), QStringLiteral("řádek"));
    EXPECT_TRUE(zbytky().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("seznam.bak"))));
}

// Without a spreadsheet program nothing shows the workbook: the user learns where it lies and
// may keep a copy where he wants it; declining or cancelling the choice leaves it only there.
TEST(ExcelExport, AWorkbookNoProgramOpensIsShownByItsPathAndMayBeSavedElsewhere) {
    QTemporaryDir slozka;
    const QString cil = slozka.filePath(QStringLiteral("Seznam.xlsx"));
    struct Pripad {
        const char *popis;
        std::deque<int> odpovedi;       // to "save it elsewhere?"
        std::deque<QString> zvolene;    // the path chosen in the save dialog
        bool otazkaNaCil;               // the save dialog was asked
        bool ulozeno;                   // the copy lies at cil
    };
    const Pripad pripady[] = {
        {"saved elsewhere", {1}, {cil}, true, true},
        {"declined", {0}, {}, false, false},
        {"save dialog cancelled", {1}, {}, true, false},
    };
    const auto predtim = tExcelExport::NastavOtevirac([](const QString &) { return false; });
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        QFile::remove(cil);
        tZaznamDialogu zpravy;
        zpravy.odpovedi = p.odpovedi;
        zpravy.zvoleneSoubory = p.zvolene;
        QString docasny;
        {
            tExcelExport x(QString(), 1, QStringLiteral("T"), {QStringLiteral("Rostlina")});
            x.Pripoj();
            x.ZapisRadek({QStringLiteral("Carpinus betulus")});
            x.Odpoj();
            docasny = x.DocasnySoubor();
        }
        ASSERT_FALSE(zpravy.zaznamy.empty());
        EXPECT_EQ(zpravy.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
        EXPECT_TRUE(zpravy.zaznamy[0].text.contains(QDir::toNativeSeparators(docasny))) << zpravy.zaznamy[0].text.toStdString();
        const bool dotaz = zpravy.zaznamy.size() > 1 && zpravy.zaznamy[1].druh == QStringLiteral("UlozitJako");
        EXPECT_EQ(dotaz, p.otazkaNaCil);
        // Nothing else asks before the copy replaces a file: the save dialog must.
        if (dotaz) EXPECT_EQ(zpravy.dotazNaPrepsani, std::vector<bool>{true});
        EXPECT_EQ(QFile::exists(cil), p.ulozeno);
        // The workbook stays where it was written, whole, and the copy is the same workbook.
        ASSERT_TRUE(QFile::exists(docasny));
        EXPECT_EQ(Bunka(Precti(docasny), "A2")[QStringLiteral("v")].toString(), QStringLiteral("Carpinus betulus"));
        if (p.ulozeno) EXPECT_EQ(Bunka(Precti(cil), "A2")[QStringLiteral("v")].toString(), QStringLiteral("Carpinus betulus"));
        QFile::remove(docasny);
    }
    // A program that takes the workbook asks nothing.
    tExcelExport::NastavOtevirac([](const QString &) { return true; });
    {
        tZaznamDialogu zpravy;
        tExcelExport x(QString(), 1, QStringLiteral("T"), {QStringLiteral("a")});
        x.Pripoj();
        x.Odpoj();
        EXPECT_TRUE(zpravy.zaznamy.empty());
        QFile::remove(x.DocasnySoubor());
    }
    tExcelExport::NastavOtevirac(predtim);
}
