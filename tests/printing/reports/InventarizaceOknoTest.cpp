// The survey window offscreen on a project of planted trees: the empty table, the order and
// new-planting switches written into the project, the clipboard text, the workbook read back
// with openpyxl, and the project's command that opens the window.
#include <QScrollBar>
#include <QScreen>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>

#include "common/Cekani.h"
#include "common/Lokalizace.h"
#include "common/KontrolaOken.h"
#include "common/ZaPripadu.h"
#include "PomocneSeznamu.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "printing/reports/ui/InventarizaceZobraz.h"
#include "printing/ui/SpousteniPrehledu.h"
#include "survey/TabulkaInventarizace.h"

namespace {

struct tProjektInventarizace : tProjektSeznamu {
    tRegistraceDrevin dreviny;
    tRostlina *Strom(int16_t rost, const QString &kod, bool nova = false) {
        tRostlina *s = tProjektSeznamu::Strom(rost, nova);
        s->r.InvKod = kod;
        return s;
    }
};

QStringList KodyVMrizce(const TInventarizaceZobrazForm &f) {
    QStringList k;
    const QAbstractItemModel *m = f.Grid->model();
    for (int r = 0; r < m->rowCount(); ++r) k << m->index(r, 0).data().toString();
    return k;
}

// The record's bytes as the project file holds them.
QByteArray BajtyInventarizace(const tInventarizaceNastaveni &n) {
    TMemoryStream s;
    n.Put(s);
    return s.Data();
}

// The values and kinds openpyxl reads from the first sheet, row by row.
QJsonArray PrectiListInventarizace(const QString &soubor) {
    const char *skript = R"PY(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([[[c.value, c.data_type] for c in row] for row in ws.iter_rows()]))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skript), soubor});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

}  // namespace

TEST(InventarizaceOkno, BezRostlinJedenPrazdnyRadekAVypnuteAkce) {
    tProjektInventarizace p;
    TInventarizaceZobrazForm f;
    f.Nastav(&p.projekt);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Inventarizace"));
    EXPECT_EQ(f.Grid->model()->rowCount(), 1);
    EXPECT_EQ(f.Grid->model()->columnCount(), 27);
    EXPECT_EQ(f.Grid->model()->index(0, 26).data().toString(), QString());
    EXPECT_FALSE(f.aKopirovat->isEnabled());
    EXPECT_FALSE(f.aExcel->isEnabled());
    EXPECT_FALSE(f.btnExcel->isEnabled());
    // Every column at least as wide as its heading plus the grid line and the margin.
    const QFontMetrics fm(f.Grid->horizontalHeader()->font());
    EXPECT_EQ(f.Grid->columnWidth(0), TInventarizaceZobrazForm::SirkaSloupce(fm.horizontalAdvance(QStringLiteral("Kód")), 1));
    // Headings and cells read whole in the window as it opens.
    f.show();
    EXPECT_EQ(KontrolaOken::OrezaneTexty(&f), QStringList());
}

// The window opens through the project's command as wide as its columns need, as far as the
// screen has the room, and wholly on the screen: the columns stand behind a scroll bar only
// when the screen is too narrow for them.
TEST(InventarizaceOkno, OknoSeOteviraTakSirokeJakSloupceChteji) {
    tProjektInventarizace p;
    p.Strom(1, QStringLiteral("S-001"));
    p.Strom(1, QStringLiteral("S-002"));
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    QStringList chyby;
    bool videno = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = qobject_cast<TInventarizaceZobrazForm *>(QApplication::activeModalWidget());
        if (!f) return;
        videno = true;
        const QRect obrazovka = f->screen()->availableGeometry();
        if (f->Grid->horizontalScrollBar()->isVisible() && f->width() < obrazovka.width() - 15)
            chyby << QStringLiteral("the window is %1 px wide on a screen of %2 px, its columns scroll")
                         .arg(f->width()).arg(obrazovka.width());
        if (!obrazovka.contains(f->frameGeometry()))
            chyby << QStringLiteral("the window stands at %1,%2 %3 × %4, off a screen of %5 × %6")
                         .arg(f->frameGeometry().x()).arg(f->frameGeometry().y()).arg(f->frameGeometry().width())
                         .arg(f->frameGeometry().height()).arg(obrazovka.width()).arg(obrazovka.height());
        chyby << KontrolaOken::OrezaneTexty(f);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(SpousteniPrehledu::InventarizaceZobraz(&p.projekt));
    EXPECT_TRUE(videno);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}

TEST(InventarizaceOkno, RazeniANoveVysadbyPisiDoProjektuAPrestavi) {
    tProjektInventarizace p;
    p.Strom(0, QStringLiteral("B2"));
    p.Strom(1, QStringLiteral("B10"));
    p.Strom(2, QStringLiteral("A1"));
    const QString dlouhy = QStringLiteral("NOVA-VYSADBA-S-DLOUHYM-KODEM-0001");
    p.Strom(3, dlouhy, true);
    p.projekt.InventarizaceNastaveni.Razeni = 5;  // damaged: the name order, shown as such
    TInventarizaceZobrazForm f;
    f.Nastav(&p.projekt);
    EXPECT_EQ(f.eRazeni->currentIndex(), 0);
    EXPECT_EQ(KodyVMrizce(f), (QStringList{QStringLiteral("A1"), QStringLiteral("B10"), QStringLiteral("B2")}));
    EXPECT_EQ(p.projekt.InventarizaceNastaveni.Razeni, 5);  // filling the controls writes nothing
    EXPECT_TRUE(f.aKopirovat->isEnabled());
    EXPECT_TRUE(f.btnKopirovat->isEnabled());

    f.eRazeni->setCurrentIndex(1);
    EXPECT_EQ(p.projekt.InventarizaceNastaveni.Razeni, 1);
    EXPECT_EQ(KodyVMrizce(f), (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("B10")}));

    const int uzkySloupec = f.Grid->columnWidth(0);
    QTest::mouseClick(f.eVcetneNoveVysadby, Qt::LeftButton);
    EXPECT_TRUE(p.projekt.InventarizaceNastaveni.VcetneNoveVysadby);
    EXPECT_EQ(KodyVMrizce(f).size(), 4);
    EXPECT_GT(f.Grid->columnWidth(0), uzkySloupec);
    EXPECT_EQ(f.Grid->columnWidth(0),
              TInventarizaceZobrazForm::SirkaSloupce(QFontMetrics(f.Grid->font()).horizontalAdvance(dlouhy), 1));
    f.show();
    EXPECT_EQ(KontrolaOken::OrezaneTexty(&f), QStringList());
    EXPECT_FALSE(p.projekt.Zmeneno());

    // A second window shows the same order and inclusion.
    TInventarizaceZobrazForm znovu;
    znovu.Nastav(&p.projekt);
    EXPECT_EQ(znovu.eRazeni->currentIndex(), 1);
    EXPECT_TRUE(znovu.eVcetneNoveVysadby->isChecked());
    EXPECT_EQ(KodyVMrizce(znovu), KodyVMrizce(f));
}

TEST(InventarizaceOkno, KopirovatAExcelDavajiCelouTabulku) {
    tProjektInventarizace p;
    p.Strom(0, QStringLiteral("=A1+1"));  // a code that looks like a formula stays text
    p.Strom(1, QStringLiteral("+420"));
    p.projekt.InventarizaceNastaveni.Razeni = 1;
    TInventarizaceZobrazForm f;
    f.Nastav(&p.projekt);

    QApplication::clipboard()->clear();
    f.aKopirovat->trigger();
    const QString text = QApplication::clipboard()->text();
    const QStringList radky = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 4);  // headings, two rows, and the empty rest after the last CR LF
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("Kód\tVědecký název\t")));
    EXPECT_EQ(radky[1].split(u'\t').size(), 27);
    EXPECT_TRUE(radky.last().isEmpty());

    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("inventarizace.xlsx"));
    f.aExcelExecute(soubor);
    const QJsonArray list = PrectiListInventarizace(soubor);
    ASSERT_EQ(list.size(), 3);
    const QJsonArray hlavicky = list[0].toArray();
    ASSERT_EQ(hlavicky.size(), 27);
    EXPECT_EQ(hlavicky[24].toArray()[0].toString(), QStringLiteral("JTSK Y"));
    for (int r = 1; r <= 2; ++r) {
        const QJsonArray radek = list[r].toArray();
        const QString kod = f.Radky().DejHodnotu(r - 1, 0);
        EXPECT_EQ(radek[0].toArray()[0].toString(), kod);
        EXPECT_EQ(radek[0].toArray()[1].toString(), QStringLiteral("s")) << kod.toStdString();
        EXPECT_EQ(radek[1].toArray()[0].toString(), f.Radky().DejHodnotu(r - 1, 1));
        EXPECT_EQ(radek[26].toArray()[0].toString(), QStringLiteral("Ne"));
    }
}

// The workbook keeps numbers as numbers, whatever the user's decimal separator: those the
// program fills and the sizes the user typed into a text field (the trunk's circumference,
// the crown's base and diameter), their units in the headings; a list or a word stays text
// as typed.
TEST(InventarizaceOkno, ExcelDrziCislaJakoCislaAPsaneTexty) {
    tLokalizace cesky{tLokalizace::Cesky()};
    tProjektInventarizace p;
    struct tStrom {
        const char *kod;
        int vyska, sirka, vek;
        const char *obvod, *nasazeni, *koruna;
        double gpsSirka, gpsDelka;
    } const stromy[] = {
        {"A1", 105, 850, 12, "64", "8,5", " 14 ", 50.0812345, 14.4212345},
        {"A2", 2000, 1, 80, "64;80", "2", "jen odhad", 0, 0},
    };
    int16_t rost = 0;
    for (const tStrom &t : stromy) {
        tRostlina *s = p.Strom(rost++, QString::fromLatin1(t.kod));
        s->r.Vyska = t.vyska;
        s->r.Sirka = t.sirka;
        s->r.Vek = t.vek;
        s->r.ObvodKmene = QString::fromUtf8(t.obvod);
        s->r.NasazeniKoruny = QString::fromUtf8(t.nasazeni);
        s->r.PrumerKorunyM = QString::fromUtf8(t.koruna);
        s->r.GpsPoziceAutomaticky = false;
        s->r.GpsPoziceSirkaRucne = t.gpsSirka;
        s->r.GpsPoziceDelkaRucne = t.gpsDelka;
    }
    p.projekt.InventarizaceNastaveni.Razeni = 1;
    TInventarizaceZobrazForm f;
    f.Nastav(&p.projekt);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("inventarizace.xlsx"));
    f.aExcelExecute(soubor);
    const QJsonArray list = PrectiListInventarizace(soubor);
    ASSERT_EQ(list.size(), 3);
    const auto bunka = [&](int radek, int sloupec) { return list[radek].toArray()[sloupec].toArray(); };
    const auto cislo = [&](int radek, int sloupec, double hodnota) {
        SCOPED_TRACE(testing::Message() << "row " << radek << " column " << sloupec);
        EXPECT_EQ(bunka(radek, sloupec)[1].toString(), QStringLiteral("n"));
        EXPECT_NEAR(bunka(radek, sloupec)[0].toDouble(), hodnota, 1e-9);
    };
    const auto text = [&](int radek, int sloupec, const QString &hodnota) {
        SCOPED_TRACE(testing::Message() << "row " << radek << " column " << sloupec);
        EXPECT_EQ(bunka(radek, sloupec)[1].toString(), QStringLiteral("s"));
        EXPECT_EQ(bunka(radek, sloupec)[0].toString(), hodnota);
    };
    cislo(1, 3, 1.05);
    cislo(1, 4, 8.5);
    cislo(1, 5, 12);
    cislo(1, 6, 64);
    cislo(1, 7, 0.2);
    cislo(1, 8, 8.5);
    cislo(1, 9, 14);
    cislo(1, 22, 50.0812345);
    cislo(1, 23, 14.4212345);
    cislo(2, 3, 20);
    cislo(2, 4, 0.01);
    text(2, 6, QStringLiteral("64;80"));
    text(2, 7, f.Radky().DejHodnotu(1, 7));
    EXPECT_TRUE(f.Radky().DejHodnotu(1, 7).contains(u';'));
    cislo(2, 8, 2);
    text(2, 9, QStringLiteral("jen odhad"));
    // The headings give the units of the numbers.
    for (const auto &[sloupec, nadpis] : {std::pair{6, "Obvod kmene [cm]"}, std::pair{8, "Nasazení koruny [m]"},
                                          std::pair{9, "Průměr koruny [m]"}})
        text(0, sloupec, QString::fromUtf8(nadpis));
    // No position: empty cells.
    for (int s = 22; s <= 25; ++s) EXPECT_TRUE(bunka(2, s)[0].isNull()) << s;
    // The JTSK columns, where a conversion gives them, are numbers too.
    for (int s = 24; s <= 25; ++s)
        if (!bunka(1, s)[0].isNull()) EXPECT_EQ(bunka(1, s)[1].toString(), QStringLiteral("n")) << s;
    text(1, 0, QStringLiteral("A1"));
    text(1, 26, QStringLiteral("Ne"));
}

// One trunk gives one diameter, a number in the workbook, however its field was separated
// (a ";" typed after it, or before); two trunks stay the list the window shows, as text.
TEST(InventarizaceOkno, ExcelDrziJedenPrumerKmeneJakoCisloJakkoliOddeleny) {
    tProjektInventarizace p;
    const struct {
        const char *kod, *obvod;
        bool cislo;
    } pripady[] = {
        {"B1", "120", true},       {"B2", "120;", true},        {"B3", ";120", true},
        {"B4", " 120 ; ; ", true}, {"B5", "120;80", false},     {"B6", "120;;80", false},
    };
    int16_t rost = 0;
    for (const auto &c : pripady) p.Strom(rost++, QString::fromLatin1(c.kod))->r.ObvodKmene = QString::fromLatin1(c.obvod);
    p.projekt.InventarizaceNastaveni.Razeni = 1;
    TInventarizaceZobrazForm f;
    f.Nastav(&p.projekt);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("inventarizace.xlsx"));
    f.aExcelExecute(soubor);
    const QJsonArray list = PrectiListInventarizace(soubor);
    ASSERT_EQ(list.size(), int(std::size(pripady)) + 1);
    const double jeden = std::round(120 / M_PI) / 100;
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.obvod);
        int radek = -1;
        for (int r = 0; r < f.Radky().Count(); ++r)
            if (f.Radky().DejHodnotu(r, 0) == QLatin1String(c.kod)) radek = r;
        ASSERT_GE(radek, 0);
        const QJsonArray bunka = list[radek + 1].toArray()[7].toArray();
        if (c.cislo) {
            // The window shows the field's separators as they were typed, around the one diameter.
            EXPECT_TRUE(f.Radky().DejHodnotu(radek, 7).startsWith(UNI::FormatCisla(QStringLiteral("%.2f"), {jeden})))
                << f.Radky().DejHodnotu(radek, 7).toStdString();
            EXPECT_EQ(bunka[1].toString(), QStringLiteral("n"));
            EXPECT_NEAR(bunka[0].toDouble(), jeden, 1e-9);
        } else {
            EXPECT_EQ(bunka[1].toString(), QStringLiteral("s"));
            EXPECT_EQ(bunka[0].toString(), f.Radky().DejHodnotu(radek, 7));
            EXPECT_TRUE(bunka[0].toString().contains(u';'));
        }
    }
}

TEST(InventarizaceOkno, PrikazProjektuOtevreOkno) {
    tProjektInventarizace p;
    p.Strom(0, QStringLiteral("K1"));
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    QString titulek;
    int radku = -1;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = qobject_cast<TInventarizaceZobrazForm *>(QApplication::activeModalWidget());
        if (!f) return;
        titulek = f->windowTitle();
        radku = f->Radky().Count();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(SpousteniPrehledu::InventarizaceZobraz(&p.projekt));
    EXPECT_EQ(titulek, QStringLiteral("Inventarizace"));
    EXPECT_EQ(radku, 1);
    EXPECT_FALSE(p.projekt.Zmeneno());
}

// The order and inclusion the window writes into the project travel in the project file: saved
// and opened again, the record reads back the same bytes and a window on the reopened project
// shows the same choices and rows.
TEST(InventarizaceOkno, NastaveniOknaPrejdeUlozenimAOtevrenim) {
    struct tPripad {
        const char *nazev;
        int razeni;
        bool noveVysadby;
        QStringList kody;
    };
    // By name: Cornus alba (A1), Hedera helix (N1, a new planting), Picea abies (B10), Tilia cordata (B2).
    const tPripad pripady[] = {
        {"podle nazvu bez novych", 0, false, {QStringLiteral("A1"), QStringLiteral("B10"), QStringLiteral("B2")}},
        {"podle kodu bez novych", 1, false, {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("B10")}},
        {"podle nazvu s novymi", 0, true,
         {QStringLiteral("A1"), QStringLiteral("N1"), QStringLiteral("B10"), QStringLiteral("B2")}},
        {"podle kodu s novymi", 1, true,
         {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("B10"), QStringLiteral("N1")}},
    };
    tProjektInventarizace p;
    p.Strom(0, QStringLiteral("B2"));
    p.Strom(1, QStringLiteral("B10"));
    p.Strom(2, QStringLiteral("A1"));
    p.Strom(3, QStringLiteral("N1"), true);
    for (int i = 0; i < p.projekt.VsechnyPrvky.Count(); ++i) p.projekt.VsechnyPrvky[i]->SetIdPrvku(i + 1);
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> druhy;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Start from the other choices, so that every case changes both controls.
        p.projekt.InventarizaceNastaveni.Razeni = 1 - c.razeni;
        p.projekt.InventarizaceNastaveni.VcetneNoveVysadby = !c.noveVysadby;
        {
            TInventarizaceZobrazForm f;
            f.Nastav(&p.projekt);
            f.eRazeni->setCurrentIndex(c.razeni);
            QTest::mouseClick(f.eVcetneNoveVysadby, Qt::LeftButton);
            EXPECT_EQ(KodyVMrizce(f), c.kody);
            f.btnZavrit->click();
        }
        EXPECT_FALSE(p.projekt.Zmeneno());
        TMemoryStream soubor;
        p.projekt.Put(soubor);
        soubor.SetPosition(0);
        tProjekt otevreny;
        otevreny.Get(soubor, false);
        EXPECT_EQ(BajtyInventarizace(otevreny.InventarizaceNastaveni),
                  BajtyInventarizace(p.projekt.InventarizaceNastaveni));
        EXPECT_EQ(otevreny.InventarizaceNastaveni.Razeni, c.razeni);
        EXPECT_EQ(otevreny.InventarizaceNastaveni.VcetneNoveVysadby, c.noveVysadby);
        ASSERT_EQ(otevreny.VsechnyPrvky.Count(), 4);
        {
            TInventarizaceZobrazForm f;
            f.Nastav(&otevreny);
            EXPECT_EQ(f.eRazeni->currentIndex(), c.razeni);
            EXPECT_EQ(f.eVcetneNoveVysadby->isChecked(), c.noveVysadby);
            EXPECT_EQ(KodyVMrizce(f), c.kody);
        }
        otevreny.VsechnyPrvky.FreeObjectsAndClear();
    }
}
