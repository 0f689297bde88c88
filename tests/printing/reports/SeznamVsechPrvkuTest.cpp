// The list of all elements on a project of a tree, a bench and drawn circles in named layers:
// the columns with and without the plot's position on the globe, the two orders under the
// Czech collation, the selection, the workbook read back with openpyxl, and the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>
#include <functional>

#include "PomocneSeznamu.h"
#include "exchange/shapefile/ShpBajty.h"
#include "common/KontrolaOken.h"
#include "common/TicheOkno.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "printing/reports/SeznamVsechPrvkuDat.h"
#include "printing/reports/UniExcelExport.h"
#include "printing/reports/ui/SeznamVsechPrvku.h"
#include "printing/ui/SpousteniPrehledu.h"
#include "project/KodyPrvku.h"
#include "project/SouradniceProjektu.h"

namespace {

class SeznamVsechPrvku_ : public ::testing::Test {
protected:
    void SetUp() override {
        fLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        fDesMist = ConfigDat::Config().DesMistaSouradnic;
        ConfigDat::Config().DesMistaSouradnic = 2;
        fPuvodni = SluzbyProjektu::NastavPrevodSouradnic(&fPrevod);
        p.Vrstvy.Clear();
        for (const char16_t *n : {u"Hřiště", u"Cesty", u"Chodník", u"Čáry"}) {
            auto v = std::make_unique<tVrstvaObj>();
            v->Nazev = QString::fromUtf16(n);
            p.Vrstvy.Add(std::move(v));
        }
    }
    void TearDown() override {
        p.VsechnyPrvky.FreeObjectsAndClear();
        SluzbyProjektu::NastavPrevodSouradnic(fPuvodni);
        ConfigDat::Config().DesMistaSouradnic = fDesMist;
        QLocale::setDefault(fLocale);
    }
    template <typename T> T *Pridej(double x, double y, int16_t vrstva) {
        auto *e = new T(&p);
        e->Vrstva = vrstva;
        e->Move(x, y);
        p.VsechnyPrvky.Add(e);
        return e;
    }
    QStringList Vrstvy(const tSeznamVsechPrvku &s) const {
        QStringList v;
        for (int i = 0; i < s.Count(); ++i) v << s[i].NazevVrstvy;
        return v;
    }

    tPrevodSouradnicProjektu fPrevod;
    IPrevodSouradnic *fPuvodni = nullptr;
    QLocale fLocale;
    int fDesMist = 0;
    tRegistraceLegendy registrace;
    tProjekt p;
};

// Rows of [value, kind] per cell of each workbook's first sheet, as openpyxl reads them (one
// interpreter for all).
QJsonArray PrectiListySeznamu(const QStringList &soubory) {
    const char *skript = R"PY(
import json, sys, openpyxl
def list_(soubor):
    ws = openpyxl.load_workbook(soubor).worksheets[0]
    return [[[c.value, c.data_type] for c in row] for row in ws.iter_rows()]
print(json.dumps([list_(s) for s in sys.argv[1:]]))
)PY";
    QProcess pr;
    pr.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(skript)} + soubory);
    if (!pr.waitForFinished(-1) || pr.exitCode() != 0) {
        ADD_FAILURE() << pr.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(pr.readAllStandardOutput()).array();
}

}  // namespace

TEST_F(SeznamVsechPrvku_, BezPolohyNaZemiPrazdneGlobalniSloupceARazeniPodlePlanu) {
    auto *kruh = Pridej<tKresleniKruznice>(5, 1, 3);
    kruh->Polomer = 2;
    Pridej<tLavicka>(1, 8, 0);
    Pridej<tKresleniKruznice>(-3, 8, 3);
    Pridej<tKresleniKruznice>(4, 8, 3);
    tSeznamVsechPrvku s(&p);
    tSeznamPrvku_Nastaveni n;
    n.Razeni = srPodleSouradnic;
    s.SestavPrehled(&n);
    ASSERT_EQ(s.Count(), 4);
    // From the top down, then from left to right.
    const double ocekavane[4][2] = {{-3, 8}, {1, 8}, {4, 8}, {5, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(s[i].LokalniX, ocekavane[i][0]) << i;
        EXPECT_DOUBLE_EQ(s[i].LokalniY, ocekavane[i][1]) << i;
        EXPECT_FALSE(s[i].GlobalniSouradnice);
        for (int sloupec = 3; sloupec <= 6; ++sloupec) EXPECT_EQ(s.TextBunky(i, sloupec), QString()) << i << sloupec;
    }
    EXPECT_EQ(s.TextBunky(0, 1), QStringLiteral("-3,00"));
    // The bench is a point: no area, no length.
    tWhoAmi kdo;
    EXPECT_EQ(s[1].DruhPrvku, ElementTypeName(int16_t(s[1].Prvek->WhoAmI(&kdo, &p))));
    EXPECT_NE(s[1].DruhPrvku, QStringLiteral("?"));
    EXPECT_EQ(s.TextBunky(1, 11), QString());
    EXPECT_EQ(s.TextBunky(1, 12), QString());
    EXPECT_EQ(s.TextBunky(1, 9), QStringLiteral("Hřiště"));
    // The circle of radius 2: its area and circumference with three decimals.
    EXPECT_EQ(s.TextBunky(3, 11), UNI::FormatCisla(QStringLiteral("%.3n"), {M_PI * 4}));
    EXPECT_EQ(s.TextBunky(3, 11), QStringLiteral("12,566"));
    EXPECT_EQ(s.TextBunky(3, 12), QStringLiteral("12,566"));
    EXPECT_EQ(s.TextBunky(3, 9), QStringLiteral("Čáry"));
}

TEST_F(SeznamVsechPrvku_, PolohaNaZemiDavaKrovakovuSitAStupne) {
    p.Vykres.GpsPoziceSirka = 50.08;
    p.Vykres.GpsPoziceDelka = 14.42;
    auto *e = Pridej<tLavicka>(12.345, -6.789, 0);
    tSeznamVsechPrvku s(&p);
    s.SestavPrehled();
    ASSERT_EQ(s.Count(), 1);
    ASSERT_TRUE(s[0].GlobalniSouradnice);
    double sirka = 0, delka = 0;
    ASSERT_TRUE(SouradniceProjektu::DejGpsSouradnice(p, e->GetX(), e->GetY(), sirka, delka));
    EXPECT_DOUBLE_EQ(s[0].GpsSirka, sirka);  // degrees are not rounded
    EXPECT_DOUBLE_EQ(s[0].GpsDelka, delka);
    EXPECT_NE(s[0].GpsSirka, std::round(s[0].GpsSirka * 100) / 100);
    tBod jtsk{};
    ASSERT_TRUE(fPrevod.Wgs84NaJtskBod(sirka, delka, jtsk));
    // The grid with its signs turned, as the status bar and the shapefiles write it, rounded
    // to the coordinate decimals.
    EXPECT_DOUBLE_EQ(s[0].JtskY, std::round(-jtsk.xx * 100) / 100);
    EXPECT_DOUBLE_EQ(s[0].JtskX, std::round(-jtsk.yy * 100) / 100);
    EXPECT_LT(s[0].JtskY, -400000);
    EXPECT_LT(s[0].JtskX, -900000);
    EXPECT_EQ(s.TextBunky(0, 5), UNI::FormatCisla(QStringLiteral("%.12n"), {sirka}));
}

TEST_F(SeznamVsechPrvku_, AbecedaPodleCeskehoRazeniAVyber) {
    // One kind in four layers: the layer decides, with "Č" after "C" and "Ch" after "H".
    Pridej<tKresleniKruznice>(0, 0, 0);  // Hřiště
    Pridej<tKresleniKruznice>(0, 0, 1);  // Cesty
    Pridej<tKresleniKruznice>(0, 0, 2);  // Chodník
    Pridej<tKresleniKruznice>(0, 0, 3);  // Čáry
    tSeznamVsechPrvku s(&p);
    s.SestavPrehled();
    EXPECT_EQ(Vrstvy(s), (QStringList{QStringLiteral("Cesty"), QStringLiteral("Čáry"), QStringLiteral("Hřiště"),
                                      QStringLiteral("Chodník")}));
    // The selection alone; nothing selected gives no rows.
    tSeznamPrvku_Nastaveni n;
    n.Zpracovat = szVybrane;
    s.SestavPrehled(&n);
    EXPECT_EQ(s.Count(), 0);
    p.Vyber.Add(p.VsechnyPrvky[2], false);
    s.SestavPrehled(&n);
    EXPECT_EQ(Vrstvy(s), QStringList{QStringLiteral("Chodník")});
    p.Vyber.Clear();
    // The working layer.
    n.Zpracovat = szPracovniVrstva;
    p.PracovniVrstva = 3;
    s.SestavPrehled(&n);
    EXPECT_EQ(Vrstvy(s), QStringList{QStringLiteral("Čáry")});
}

TEST_F(SeznamVsechPrvku_, SesitMaHlavickyCislaAPrazdneBunky) {
    auto *kruh = Pridej<tKresleniKruznice>(1.5, 2.25, 3);
    kruh->Polomer = 1;
    Pridej<tLavicka>(7, 9, 0);
    tSeznamVsechPrvku s(&p);
    tSeznamPrvku_Nastaveni n;
    n.Razeni = srPodleSouradnic;
    s.SestavPrehled(&n);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("prvky.xlsx"));
    s.ExportDoExcelu(soubor);
    // An empty selection writes the header row alone.
    n.Zpracovat = szVybrane;
    tSeznamVsechPrvku prazdny(&p);
    prazdny.SestavPrehled(&n);
    const QString prazdnySoubor = dir.filePath(QStringLiteral("prazdny.xlsx"));
    prazdny.ExportDoExcelu(prazdnySoubor);
    const QJsonArray listy = PrectiListySeznamu({soubor, prazdnySoubor});
    ASSERT_EQ(listy.size(), 2);
    EXPECT_EQ(listy[1].toArray().size(), 1);
    const QJsonArray list = listy[0].toArray();
    ASSERT_EQ(list.size(), 3);
    const QStringList hlavicky = {"Prvek", "X (lokální)", "Y (lokální)", "JTSK - Y", "JTSK - X", "Zeměpisná šířka",
                                  "Zeměpisná délka", "Informace o prvku 1", "Informace o prvku 2", "Vrstva",
                                  "Kategorie", "Plocha", "Délka"};
    const QJsonArray h = list[0].toArray();
    ASSERT_EQ(h.size(), 13);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(h[i].toArray()[0].toString(), hlavicky[i]) << i;
    const QJsonArray lavicka = list[1].toArray(), kruznice = list[2].toArray();
    EXPECT_EQ(lavicka[1].toArray()[0].toDouble(), 7);
    EXPECT_EQ(lavicka[1].toArray()[1].toString(), QStringLiteral("n"));
    for (int i : {3, 4, 5, 6, 11, 12}) EXPECT_TRUE(lavicka[i].toArray()[0].isNull()) << i;
    EXPECT_EQ(kruznice[2].toArray()[0].toDouble(), 2.25);
    // The area as the list shows it, to the thousandth.
    EXPECT_EQ(kruznice[11].toArray()[0].toDouble(), 3.142);
    EXPECT_EQ(kruznice[9].toArray()[0].toString(), QStringLiteral("Čáry"));
    EXPECT_EQ(kruznice[9].toArray()[1].toString(), QStringLiteral("s"));

}

TEST_F(SeznamVsechPrvku_, OknoOkUchovaStornoNeAPrikazHoOtevre) {
    Pridej<tKresleniKruznice>(0, 5, 1);
    Pridej<tKresleniKruznice>(0, 9, 2);
    {
        TSeznamVsechPrvkuForm f;
        f.Nastav(&p);
        EXPECT_TRUE(f.eZpracovat[2]->isChecked());
        EXPECT_TRUE(f.eRazeniAbeceda->isChecked());
        EXPECT_EQ(f.GrSeznamVsechPrvku->model()->rowCount(), 2);
        EXPECT_EQ(f.GrSeznamVsechPrvku->model()->index(0, 9).data().toString(), QStringLiteral("Cesty"));
        // A radio change rebuilds at once.
        QTest::mouseClick(f.eRazeniPoloha, Qt::LeftButton);
        EXPECT_EQ(f.GrSeznamVsechPrvku->model()->index(0, 9).data().toString(), QStringLiteral("Chodník"));
        QTest::mouseClick(f.eZpracovat[0], Qt::LeftButton);
        EXPECT_EQ(f.Prehled()->Count(), 0);
        EXPECT_EQ(f.GrSeznamVsechPrvku->model()->rowCount(), 1);  // one empty row
        QTest::mouseClick(f.btnStorno, Qt::LeftButton, {}, QPoint(6, f.btnStorno->height() / 2));
        EXPECT_EQ(p.SeznamPrvku.Zpracovat, szVsechnyVProjektu);
        EXPECT_EQ(p.SeznamPrvku.Razeni, srPodleAbecedy);
    }
    {
        TSeznamVsechPrvkuForm f;
        f.Nastav(&p);
        QTest::mouseClick(f.eRazeniPoloha, Qt::LeftButton);
        QTest::mouseClick(f.eZpracovat[3], Qt::LeftButton);
        QTest::mouseClick(f.btnOk, Qt::LeftButton, {}, QPoint(6, f.btnOk->height() / 2));
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(p.SeznamPrvku.Zpracovat, szPracovniVrstva);
        EXPECT_EQ(p.SeznamPrvku.Razeni, srPodleSouradnic);
    }
    EXPECT_FALSE(p.Zmeneno());
    {
        // The kept choice travels in the project file: saved and opened again, its record
        // reads back the same bytes.
        tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> druhy;
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) p.VsechnyPrvky[i]->SetIdPrvku(i + 1);
        TMemoryStream soubor;
        p.Put(soubor);
        soubor.SetPosition(0);
        tProjekt otevreny;
        otevreny.Get(soubor, false);
        const auto bajty = [](const tSeznamPrvku_Nastaveni &n) {
            TMemoryStream s;
            n.Put(s);
            return s.Data();
        };
        EXPECT_EQ(otevreny.SeznamPrvku.Zpracovat, szPracovniVrstva);
        EXPECT_EQ(otevreny.SeznamPrvku.Razeni, srPodleSouradnic);
        EXPECT_EQ(bajty(otevreny.SeznamPrvku), bajty(p.SeznamPrvku));
        EXPECT_EQ(otevreny.VsechnyPrvky.Count(), 2);
        otevreny.VsechnyPrvky.FreeObjectsAndClear();
    }
    // The project's command opens the window with the kept settings, after the project's
    // windows were repainted with the plant numbers the list shows.
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    struct tPocitaneOkno : tTicheOkno {
        using tTicheOkno::tTicheOkno;
        int prekresleni = 0;
        void Prekresli() override { ++prekresleni; }
    } plan(p);
    p.PridejOkno(&plan);
    bool pracovni = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = qobject_cast<TSeznamVsechPrvkuForm *>(QApplication::activeModalWidget());
        if (!f) return;
        pracovni = f->eZpracovat[3]->isChecked() && f->eRazeniPoloha->isChecked();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(SpousteniPrehledu::ZobrazSeznamVsechPrvku(&p));
    EXPECT_TRUE(pracovni);
    EXPECT_GE(plan.prekresleni, 1);
    EXPECT_FALSE(p.Zmeneno());
    p.OdeberOkno(&plan);
}

// Each element's description in the info columns is shown whole, as the project's command
// opens the window, and still after the list is rebuilt with other settings; the window
// still fits the screen.
TEST_F(SeznamVsechPrvku_, OknoUkazujeTextyPrvkuCele) {
    // Large numbers make the circle's description longer than the columns' usual width.
    for (double r : {1.0, 123456.789, 98765432.1}) Pridej<tKresleniKruznice>(r, 5, 1)->Polomer = r;
    p.VsechnyPrvky[1]->Vrstva = 2;
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    QStringList orezane, nevejde;
    int sirkaInfa = 0;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = qobject_cast<TSeznamVsechPrvkuForm *>(QApplication::activeModalWidget());
        if (!f) return;
        orezane = KontrolaOken::OrezaneTexty(f);
        sirkaInfa = f->GrSeznamVsechPrvku->columnWidth(7);
        // Another choice rebuilds the rows: the new list is fitted as well.
        QTest::mouseClick(f->eRazeniPoloha, Qt::LeftButton);
        orezane += KontrolaOken::OrezaneTexty(f);
        nevejde = KontrolaOken::NevejdeSe(f);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(SpousteniPrehledu::ZobrazSeznamVsechPrvku(&p));
    EXPECT_TRUE(orezane.isEmpty()) << orezane.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(nevejde.isEmpty()) << nevejde.join(QLatin1Char('\n')).toStdString();
    // The fixture really is wider than the usual 200 px column.
    EXPECT_GT(sirkaInfa, 200);
}

namespace {
// A number as the list's cell shows it (groups, a decimal comma, either minus sign), read back.
double CisloZBunky(const QString &bunka) {
    QString text;
    for (const QChar c : bunka)
        if (c.isDigit() || c == u',' || c == u'-' || c == QChar(0x2212)) text += c;
    text.replace(QChar(0x2212), u'-').replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : std::nan("");
}

// A shapefile with its (empty) attribute table, so that it is drawn without a word.
QString ZapisShp(const QTemporaryDir &dir, const QString &nazev, const QByteArray &data) {
    const QString cesta = dir.filePath(nazev + QStringLiteral(".shp"));
    const QByteArray tabulka = ShpBajty::Dbf({QStringLiteral("A")}, {5}, {});
    for (const auto &[soubor, obsah] : {std::pair{cesta, data}, std::pair{dir.filePath(nazev + QStringLiteral(".dbf")), tabulka}}) {
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size()) ADD_FAILURE() << soubor.toStdString();
    }
    return cesta;
}
} // namespace

// Each row's plan position is where its element lies: a drawn circle at its centre, and a
// shapefile underlay, which its shift places wherever the plan was clicked when it was
// attached, in the middle of the shapes it draws (the box "show selected" zooms to), also
// 1,270 km away in national coordinates; a file that is gone at the mark left in its stead.
TEST_F(SeznamVsechPrvku_, PolohaJeTamKdePrvekLezi) {
    using namespace ShpBajty;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A parcel in national coordinates and a few surveyed points about a local origin.
    const std::vector<tXY> parcela = {{-1270020, 1090010}, {-1269980, 1090010}, {-1269980, 1090070},
                                      {-1270020, 1090070}, {-1270020, 1090010}};
    const QString daleko = ZapisShp(
        dir, QStringLiteral("parcela"),
        Hlavicka(5, {-1270020, 1090010, -1269980, 1090070}) +
            Zaznam(1, Casti(5, {0}, parcela, {-1270020, 1090010, -1269980, 1090070})));
    const QString body = ZapisShp(dir, QStringLiteral("body"),
                                  Hlavicka(1, {300, 400, 900, 1400}) + Zaznam(1, Bod(300, 400)) + Zaznam(2, Bod(900, 1400)));
    struct tPripad {
        const char *nazev;
        std::function<tObjektHT *()> vytvor;
    };
    const auto podklad = [&](const QString &soubor, double posunX, double posunY) {
        auto *e = new tVlozenyPodkladShp(&p);
        e->Soubor = soubor;
        e->PosunX = posunX;
        e->PosunY = posunY;
        // Where the plan was clicked when the underlay was attached.
        e->X = -50.99;
        e->Y = 8.17;
        return e;
    };
    const tPripad pripady[] = {
        {"a drawn circle",
         [&]() -> tObjektHT * {
             auto *k = new tKresleniKruznice(&p);
             k->Move(12.5, -7.25);
             k->Polomer = 3;
             return k;
         }},
        {"an underlay in national coordinates", [&]() -> tObjektHT * { return podklad(daleko, 0, 0); }},
        {"an underlay moved by its shift", [&]() -> tObjektHT * { return podklad(body, 250, -120); }},
        {"an underlay whose file is gone",
         [&]() -> tObjektHT * { return podklad(dir.filePath(QStringLiteral("smazany.shp")), 40, 60); }},
    };
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p.VsechnyPrvky.FreeObjectsAndClear();
        tObjektHT *e = c.vytvor();
        p.VsechnyPrvky.Add(e);
        e->PripravObalku();
        const double ocekX = (e->Obalka.x1 + e->Obalka.x2) / 2, ocekY = (e->Obalka.y1 + e->Obalka.y2) / 2;
        ASSERT_TRUE(std::isfinite(ocekX) && std::isfinite(ocekY));
        QStringList radek;
        int radku = 0;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *f = qobject_cast<TSeznamVsechPrvkuForm *>(QApplication::activeModalWidget());
            if (!f) return;
            const QAbstractItemModel *m = f->GrSeznamVsechPrvku->model();
            radku = m->rowCount();
            for (int sloupec = 0; sloupec < m->columnCount(); ++sloupec)
                radek << m->index(0, sloupec).data().toString();
            QTest::keyClick(f, Qt::Key_Escape);
        });
        EXPECT_TRUE(SpousteniPrehledu::ZobrazSeznamVsechPrvku(&p));
        ASSERT_EQ(radku, 1);
        ASSERT_GE(radek.size(), 3);
        // Two decimals shown: the middle to within their rounding.
        EXPECT_NEAR(CisloZBunky(radek[1]), ocekX, 0.0051) << radek.join(u'|').toStdString();
        EXPECT_NEAR(CisloZBunky(radek[2]), ocekY, 0.0051) << radek.join(u'|').toStdString();
    }
}

// A position taken from the pointer and a circle's area and length: the window shows them with
// the decimals the settings give coordinates and to the thousandth, and the workbook the user
// exports through the window's button holds the same numbers, as numbers, not every digit.
TEST_F(SeznamVsechPrvku_, WorkbookFromTheWindowHoldsTheNumbersTheListShows) {
    struct tPripad {
        int desetin;
        QString x, y;
        double sesitX, sesitY;
    };
    const tPripad pripady[] = {
        {2, QStringLiteral("15,66"), QStringLiteral("-10,12"), 15.66, -10.12},
        {3, QStringLiteral("15,658"), QStringLiteral("-10,117"), 15.658, -10.117},
    };
    auto *kruh = Pridej<tKresleniKruznice>(15.65755208333333, -10.1171875, 3);
    kruh->Polomer = 1.2345678;
    // The workbook the spreadsheet program would open.
    QString soubor;
    const auto predtim = tExcelExport::NastavOtevirac([&soubor](const QString &s) {
        soubor = s;
        return true;
    });
    struct tZpet {
        tExcelExport::tOtevirac o;
        ~tZpet() { tExcelExport::NastavOtevirac(o); }
    } zpet{predtim};
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.desetin);
        ConfigDat::Config().DesMistaSouradnic = c.desetin;
        tZaznamDialogu zpravy;
        soubor.clear();
        TSeznamVsechPrvkuForm f;
        f.Nastav(&p);
        f.show();
        const QAbstractItemModel *m = f.GrSeznamVsechPrvku->model();
        ASSERT_EQ(m->rowCount(), 1);
        const auto bunka = [m](int sloupec) { return m->index(0, sloupec).data().toString().replace(QChar(0x2212), u'-'); };
        EXPECT_EQ(bunka(1), c.x);
        EXPECT_EQ(bunka(2), c.y);
        EXPECT_EQ(bunka(11), QStringLiteral("4,788"));
        EXPECT_EQ(bunka(12), QStringLiteral("7,757"));
        QTest::mouseClick(f.btnExcel, Qt::LeftButton);
        ASSERT_TRUE(QFileInfo::exists(soubor));
        const QJsonArray listy = PrectiListySeznamu({soubor});
        QFile::remove(soubor);
        ASSERT_EQ(listy.size(), 1);
        const QJsonArray list = listy[0].toArray();
        ASSERT_EQ(list.size(), 2);
        const QJsonArray radek = list[1].toArray();
        const std::pair<int, double> cisla[] = {{1, c.sesitX}, {2, c.sesitY}, {11, 4.788}, {12, 7.757}};
        for (const auto &[sloupec, hodnota] : cisla) {
            EXPECT_EQ(radek[sloupec].toArray()[1].toString(), QStringLiteral("n")) << sloupec;
            EXPECT_EQ(radek[sloupec].toArray()[0].toDouble(), hodnota) << sloupec;
        }
        f.reject();
    }
    // The element keeps every digit.
    EXPECT_EQ(kruh->GetX(), 15.65755208333333);
    EXPECT_EQ(kruh->Polomer, 1.2345678);
}

// What the workbook stores is the number the list shows, written as such: a position of
// 8.96 and -742187.104 is stored as "8.96" and "-742187.104", not with the sixteen digits of
// its binary value (8.960000000000001, -742187.1040000001), which a viewer or a script that
// shows the stored text would show.
TEST_F(SeznamVsechPrvku_, WorkbookStoresTheShownNumbersWithoutBinaryNoise) {
    auto *kruh = Pridej<tKresleniKruznice>(8.96, -742187.104, 3);
    kruh->Polomer = 1;
    ConfigDat::Config().DesMistaSouradnic = 3;
    QString soubor;
    const auto predtim = tExcelExport::NastavOtevirac([&soubor](const QString &s) {
        soubor = s;
        return true;
    });
    struct tZpet {
        tExcelExport::tOtevirac o;
        ~tZpet() { tExcelExport::NastavOtevirac(o); }
    } zpet{predtim};
    tZaznamDialogu zpravy;
    TSeznamVsechPrvkuForm f;
    f.Nastav(&p);
    f.show();
    QTest::mouseClick(f.btnExcel, Qt::LeftButton);
    f.reject();
    ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy.Texty().join(u'|').toStdString();
    // The stored texts of the sheet's second row, as the file holds them.
    static const char *kCteni = R"PY(
import json, re, sys, zipfile
xml = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet1.xml").decode()
print(json.dumps(dict(re.findall(r'<c r="([A-Z]+)2"[^>]*>(?:<f>[^<]*</f>)?<v>([^<]*)</v>', xml))))
)PY";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kCteni), soubor});
    ASSERT_TRUE(py.waitForFinished(-1));
    QFile::remove(soubor);
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject bunky = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    EXPECT_EQ(bunky[QStringLiteral("B")].toString(), QStringLiteral("8.96"));
    EXPECT_EQ(bunky[QStringLiteral("C")].toString(), QStringLiteral("-742187.104"));
    // The circle's area (pi) to the thousandth the list shows.
    EXPECT_EQ(bunky[QStringLiteral("L")].toString(), QStringLiteral("3.142"));
}
