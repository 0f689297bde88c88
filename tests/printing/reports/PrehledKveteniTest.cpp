// The flowering overview on a project of planted trees, flowers and beds: which records the
// elements give, their heights and order, the workbook read back with openpyxl, the month chart
// painted on an image, the band report laid out and as PDF text, and the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>
#include <cstring>

#include "PomocneSeznamu.h"
#include "common/Registrovano.h"
#include "common/ZaPripadu.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/PrehledKveteniDat.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "printing/reports/PrehledKveteniRep.h"
#include "printing/reports/PrehledKveteniXlsx.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "printing/reports/ui/PrehledKveteni.h"
#include "common/Cekani.h"
#include "printing/ui/SpousteniPrehledu.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

namespace {

constexpr uint8_t kRuzova = 12;  // a palette entry used as the flower colour of woody plants

// 0 Malus domestica: a tree 12.50 m high, April code 255, May and June pink.
// 1 Aster alpinus: a perennial 30-60 cm, May to July, habitats G and FS.
// 2 Salvia nemorosa: a perennial of 40 cm without flowering months.
// 3 Cornus alba: a shrub 2 m high flowering in June.
struct tDatabankaKveteni {
    tSlozka slozka;
    tDatabankaKveteni() {
        std::vector<tDrevina> v;
        tDrevina malus = Drevina(1, 0, QStringLiteral("Malus domestica"), QStringLiteral("jabloň domácí"));
        malus.TypPolozky = 0;
        malus.Cha.Vyska = 1250;
        std::memset(malus.Cha.kKvety, 0, 12);
        malus.Cha.kKvety[3] = 255;
        malus.Cha.kKvety[4] = kRuzova;
        malus.Cha.kKvety[5] = kRuzova;
        v.push_back(malus);
        tDrevina aster = Drevina(2, 0, QStringLiteral("Aster alpinus"), QStringLiteral("hvězdnice alpská"));
        aster.TypPolozky = 10;
        std::memset(&aster.TrvCha, 0, sizeof aster.TrvCha);
        std::memset(&aster.TrvStan, 0, sizeof aster.TrvStan);
        aster.TrvCha.VyskaOd = 30;
        aster.TrvCha.VyskaDo = 60;
        for (int m : {4, 5, 6}) aster.TrvCha.KvetyMesice[m] = 1;
        aster.TrvStan.Okruhy[0] = 1;  // G
        aster.TrvStan.Okruhy[7] = 1;  // FS
        v.push_back(aster);
        tDrevina salvia = Drevina(3, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"));
        salvia.TypPolozky = 10;
        std::memset(&salvia.TrvCha, 0, sizeof salvia.TrvCha);
        std::memset(&salvia.TrvStan, 0, sizeof salvia.TrvStan);
        salvia.TrvCha.VyskaOd = 40;
        v.push_back(salvia);
        tDrevina cornus = Drevina(4, 0, QStringLiteral("Cornus alba"), QStringLiteral("svída bílá"));
        cornus.TypPolozky = 1;
        cornus.Cha.Vyska = 200;
        std::memset(cornus.Cha.kKvety, 0, 12);
        cornus.Cha.kKvety[5] = 1;
        v.push_back(cornus);
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v));
        DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
    }
    ~tDatabankaKveteni() { DrevinyGlobalne::Zavri(); }
};

class PrehledKveteni_ : public ::testing::Test {
protected:
    void SetUp() override {
        fLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    }
    void TearDown() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
        QLocale::setDefault(fLocale);
    }
    tRostlina *Strom(int16_t rost) {
        auto *s = new tRostlina(&p);
        s->r.Rost = rost;
        p.VsechnyPrvky.Add(s);
        return s;
    }
    tKvetina *Kvetina(int16_t rost, TAlphaColor barva) {
        auto *k = new tKvetina(&p);
        k->r.Rost = rost;
        k->BarvaKvetuBgra = barva;
        p.VsechnyPrvky.Add(k);
        return k;
    }
    tZahon *Zahon(int16_t rost, TAlphaColor barva) {
        auto *z = new tZahon(&p);
        z->r.Rost = rost;
        z->BarvyKvetuBgra = {barva, 0, 0, 0, 0};
        z->KvetyV = {100, 0, 0, 0, 0};
        p.VsechnyPrvky.Add(z);
        return z;
    }
    QStringList Nazvy(const tPrehledKveteni &k) const {
        QStringList l;
        for (int i = 0; i < k.Count(); ++i) l << k[i].Lat;
        return l;
    }

    QLocale fLocale;
    tDatabankaKveteni databanka;
    tProjekt p;
};

// The first sheet of each workbook, row by row, as openpyxl reads it (one interpreter for all,
// as starting it costs more than reading).
QJsonArray PrectiListyKveteni(const QStringList &soubory) {
    const char *skript = R"PY(
import json, sys, openpyxl
def barva(c):
    return c.rgb[-6:] if c is not None and isinstance(c.rgb, str) else None
def list_(soubor):
    ws = openpyxl.load_workbook(soubor).worksheets[0]
    return [[{'v': c.value, 't': c.data_type,
              'fill': barva(c.fill.fgColor) if c.fill.fill_type == 'solid' else None,
              'left': c.border.left.style, 'right': c.border.right.style, 'top': c.border.top.style,
              'leftColor': barva(c.border.left.color)} for c in row] for row in ws.iter_rows()]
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

// The record's bytes as the project file holds them.
QByteArray BajtyKveteni(const tPrehledKveteni_Nastaveni &n) {
    TMemoryStream s;
    n.Put(s);
    return s.Data();
}

QString HexKveteni(TAlphaColor c) { return QStringLiteral("%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

TEST_F(PrehledKveteni_, ZaznamyPodlePrvku) {
    struct tPripad {
        const char *popis;
        bool dreviny, kvetiny;
        std::function<void()> prvky;
        int zaznamu;
    } pripady[] = {
        {"two beds of one plant in two colours", false, true, [&] { Zahon(1, 0xFFFF0000u); Zahon(1, 0xFF0000FFu); }, 2},
        {"two beds in one colour", false, true, [&] { Zahon(1, 0xFFFF0000u); Zahon(1, 0xFFFF0000u); }, 1},
        {"a flower and a bed alike", false, true, [&] { Kvetina(1, 0xFFFF0000u); Zahon(1, 0xFFFF0000u); }, 1},
        {"a tree and a shrub of one plant", true, false, [&] { Strom(0); Strom(0); }, 1},
        {"trees left out by default", false, true, [&] { Strom(0); Strom(3); }, 0},
        {"flowers left out", true, false, [&] { Kvetina(1, 0xFFFF0000u); Strom(3); }, 1},
        {"a bed without a plant", false, true, [&] { Zahon(-1, 0xFFFF0000u); }, 0},
    };
    for (tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        p.VsechnyPrvky.FreeObjectsAndClear();
        c.prvky();
        tPrehledKveteni_Nastaveni n;
        n.ZahrnoutDreviny = c.dreviny;
        n.ZahrnoutKvetiny = c.kvetiny;
        tPrehledKveteni k(&p);
        k.SestavPrehled(&n);
        EXPECT_EQ(k.Count(), c.zaznamu);
    }
}

TEST_F(PrehledKveteni_, VyskyRazeniAChybejiciRostlina) {
    Strom(0);
    Strom(3);
    Kvetina(1, 0xFFFF0000u);
    Kvetina(2, 0xFF00FF00u);
    Strom(999);  // a plant index beyond the table
    tPrehledKveteni_Nastaveni n;
    n.ZahrnoutDreviny = true;
    n.Razeni = rPodlePocatku;
    tPrehledKveteni k(&p);
    k.SestavPrehled(&n);
    ASSERT_EQ(k.Count(), 5);
    // Without any flowering month first (the missing plant and the sage), then by the first
    // month: Malus flowers from May (its April code 255 starts nothing), the aster from May.
    EXPECT_EQ(k[0].KveteOdMesice, 0);
    EXPECT_EQ(k[1].KveteOdMesice, 0);
    const QStringList poradi = Nazvy(k).mid(2);
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("Aster alpinus"), QStringLiteral("Malus domestica"),
                                   QStringLiteral("Cornus alba")}));
    for (int i = 0; i < k.Count(); ++i) {
        const tPrehledKveteniZaznam &z = k[i];
        if (z.Rost == 999) {
            EXPECT_TRUE(z.Lat.isEmpty() && z.Ces.isEmpty());
            EXPECT_FALSE(z.MaZaznamRostliny);
        }
        if (z.Lat == u"Aster alpinus") {
            EXPECT_EQ(z.VyskaProExport(), QStringLiteral("30-60 cm"));
            EXPECT_EQ(z.StanovistniOkruhy(), QStringLiteral("G, FS"));
        }
        if (z.Lat == u"Salvia nemorosa") EXPECT_EQ(z.VyskaProExport(), QStringLiteral("40 cm"));
        if (z.Lat == u"Malus domestica") {
            EXPECT_EQ(z.VyskaProExport(), QStringLiteral("12,50 m"));
            // April flowers in the views without a colour of its own.
            EXPECT_TRUE(z.MesicKveteVPohledu(4));
            EXPECT_EQ(z.HlavniBarvaKvetuBgra(4), 0u);
            EXPECT_FALSE(z.KveteVMesici(4));
            EXPECT_EQ(z.HlavniBarvaKvetuBgra(5), Barva::PaletaBgra[kRuzova]);
        }
    }
    n.Razeni = rPodleAbecedy;
    k.SestavPrehled(&n);
    EXPECT_EQ(Nazvy(k).mid(1), (QStringList{QStringLiteral("Aster alpinus"), QStringLiteral("Cornus alba"),
                                            QStringLiteral("Malus domestica"), QStringLiteral("Salvia nemorosa")}));
}

TEST_F(PrehledKveteni_, SesitSloupceZnakyRamyAHrany) {
    Strom(0);
    Kvetina(1, 0xFF204080u);
    Strom(999);
    tPrehledKveteni_Nastaveni n;
    n.ZahrnoutDreviny = true;
    n.ZnakKveteni = QStringLiteral("=X");  // stays text, never a formula
    n.BarvaOhraniceniBgra = 0xFF112233u;
    n.BarvaTabulkyBgra = 0xFFA0B0C0u;
    tPrehledKveteni k(&p);
    k.SestavPrehled(&n);
    ASSERT_EQ(Nazvy(k), (QStringList{QString(), QStringLiteral("Aster alpinus"), QStringLiteral("Malus domestica")}));
    QTemporaryDir dir;

    struct tSloupce {
        bool cislo, vyska, okruhy, zkratky;
        QStringList zacatek;
    } sloupce[] = {{true, true, true, false, {"Číslo", "Název", "Výška [m]", "Stanovištní okruhy", "1."}},
                   {true, false, false, true, {"Zkratka", "Název", "1."}},
                   {false, false, false, false, {"Název", "1."}}};
    QStringList soubory;
    for (const tSloupce &c : sloupce) {
        n.UvadetCislo = c.cislo;
        n.UvadetVysku = c.vyska;
        n.UvadetStanovistniOkruhy = c.okruhy;
        soubory << dir.filePath(QStringLiteral("k%1.xlsx").arg(c.zacatek.size()));
        PrehledKveteniXlsx::ExportDoExcelu(k, n, c.zkratky, soubory.last());
    }
    const QJsonArray listy = PrectiListyKveteni(soubory);
    ASSERT_EQ(listy.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const tSloupce &c = sloupce[i];
        SCOPED_TRACE(i);
        const QJsonArray list = listy[i].toArray();
        ASSERT_EQ(list.size(), 4);
        const QJsonArray h = list[0].toArray();
        ASSERT_EQ(h.size(), 13 + int(c.cislo) + int(c.vyska) + int(c.okruhy));
        for (int j = 0; j < c.zacatek.size(); ++j) EXPECT_EQ(h[j].toObject()[QStringLiteral("v")].toString(), c.zacatek[j]);
        EXPECT_EQ(h.last().toObject()[QStringLiteral("v")].toString(), QStringLiteral("12."));
    }
    // The height is a number in metres, its unit in the heading: the tree's 12,5 m; the
    // perennial's range of heights stays the text of its two ends in metres.
    {
        const QJsonArray prvni = listy[0].toArray();
        const QJsonObject strom = prvni[3].toArray()[2].toObject(), trvalka = prvni[2].toArray()[2].toObject();
        EXPECT_EQ(strom[QStringLiteral("t")].toString(), QStringLiteral("n"));
        EXPECT_DOUBLE_EQ(strom[QStringLiteral("v")].toDouble(), 12.5);
        EXPECT_EQ(trvalka[QStringLiteral("t")].toString(), QStringLiteral("s"));
        EXPECT_EQ(trvalka[QStringLiteral("v")].toString(),
                  QLocale().toString(0.3) + QLatin1Char('-') + QLocale().toString(0.6));
    }
    // The last file: the name and the twelve months.
    const QJsonArray list = listy[2].toArray();
    const auto bunka = [&](int radek, int mesic) { return list[radek].toArray()[mesic].toObject(); };
    // The missing plant writes no month cells.
    EXPECT_TRUE(bunka(1, 5)[QStringLiteral("v")].isNull());
    EXPECT_TRUE(bunka(1, 5)[QStringLiteral("left")].isNull());
    // The aster (May to July, one colour): the mark on its colour in a medium frame, a thin
    // left edge where the month before flowers too.
    const QJsonObject kveten = bunka(2, 5), cerven = bunka(2, 6), duben = bunka(2, 4);
    EXPECT_EQ(kveten[QStringLiteral("v")].toString(), QStringLiteral("=X"));
    EXPECT_EQ(kveten[QStringLiteral("t")].toString(), QStringLiteral("s"));
    EXPECT_EQ(kveten[QStringLiteral("fill")].toString(), HexKveteni(0xFF204080u));
    EXPECT_EQ(kveten[QStringLiteral("left")].toString(), QStringLiteral("medium"));
    EXPECT_EQ(kveten[QStringLiteral("leftColor")].toString(), HexKveteni(n.BarvaOhraniceniBgra));
    EXPECT_EQ(cerven[QStringLiteral("left")].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cerven[QStringLiteral("leftColor")].toString(), HexKveteni(n.BarvaOhraniceniBgra));
    EXPECT_EQ(cerven[QStringLiteral("top")].toString(), QStringLiteral("medium"));
    EXPECT_TRUE(duben[QStringLiteral("v")].isNull());
    EXPECT_EQ(duben[QStringLiteral("leftColor")].toString(), HexKveteni(n.BarvaTabulkyBgra));
    EXPECT_EQ(duben[QStringLiteral("left")].toString(), QStringLiteral("thin"));
    // Malus in April (code 255): the mark in the medium frame, no fill; in May its colour.
    const QJsonObject dubenMalus = bunka(3, 4);
    EXPECT_EQ(dubenMalus[QStringLiteral("v")].toString(), QStringLiteral("=X"));
    EXPECT_TRUE(dubenMalus[QStringLiteral("fill")].isNull());
    EXPECT_EQ(dubenMalus[QStringLiteral("left")].toString(), QStringLiteral("medium"));
    EXPECT_EQ(bunka(3, 5)[QStringLiteral("fill")].toString(), HexKveteni(Barva::PaletaBgra[kRuzova]));
    // A month that does not flower under a flowering one leaves its top edge to the frame.
    EXPECT_TRUE(bunka(3, 6)[QStringLiteral("v")].toString().size() > 0);
    EXPECT_TRUE(bunka(3, 7)[QStringLiteral("top")].isNull());  // July under the aster's July
    EXPECT_EQ(bunka(3, 8)[QStringLiteral("top")].toString(), QStringLiteral("thin"));
}

TEST_F(PrehledKveteni_, GrafMesicuNaPixelech) {
    Strom(0);
    Kvetina(1, 0xFF202020u);  // dark: the mark in white
    tPrehledKveteni_Nastaveni n;
    n.ZahrnoutDreviny = true;
    n.BarvaOhraniceniBgra = 0xFFFF0000u;
    tPrehledKveteni k(&p);
    k.SestavPrehled(&n);
    ASSERT_EQ(Nazvy(k), (QStringList{QStringLiteral("Aster alpinus"), QStringLiteral("Malus domestica")}));
    const QRect bunka(10, 0, 250, 24);
    for (int m = 1; m <= 12; ++m) {
        const QRect r = TPrehledKveteniForm::MesicVBunce(bunka, m);
        EXPECT_EQ(r.left(), 10 + 250 * (m - 1) / 12) << m;
        EXPECT_EQ(r.left() + r.width(), 10 + m * 250 / 12) << m;
    }
    const auto obrazek = [&](const tPrehledKveteniZaznam &z) {
        QImage img(270, 24, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter pt(&img);
        TPrehledKveteniForm::KresliMesice(pt, bunka, &z, n, Qt::white);
        return img;
    };
    const auto pocet = [](const QImage &img, const QRect &r, QRgb barva) {
        int c = 0;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x) c += img.pixel(x, y) == barva;
        return c;
    };
    const QImage aster = obrazek(k[0]);
    const QRect kveten = TPrehledKveteniForm::MesicVBunce(bunka, 5);
    // The frame in its colour on the month's left edge, the fill inside, the mark in white.
    EXPECT_EQ(aster.pixel(kveten.left(), 12), qRgb(255, 0, 0));
    EXPECT_GT(pocet(aster, kveten, qRgb(0x20, 0x20, 0x20)), 20);
    EXPECT_GT(pocet(aster, kveten, qRgb(255, 255, 255)), 0);
    // April does not flower: white inside, its right edge in the frame colour (May flowers).
    const QRect duben = TPrehledKveteniForm::MesicVBunce(bunka, 4);
    EXPECT_EQ(pocet(aster, duben, qRgb(255, 255, 255)), (duben.width() - 2) * 22);
    EXPECT_EQ(aster.pixel(duben.right(), 12), qRgb(255, 0, 0));
    // Malus in April (code 255): framed on the white background with the mark in black, as
    // the printed report and the workbook show it.
    const QImage malus = obrazek(k[1]);
    EXPECT_EQ(malus.pixel(duben.left(), 12), qRgb(255, 0, 0));
    EXPECT_GT(pocet(malus, duben, qRgb(255, 255, 255)), (duben.width() - 2) * 22 / 2);
    int tmave = 0;
    for (int y = duben.top() + 1; y < duben.bottom(); ++y)
        for (int x = duben.left() + 1; x < duben.right(); ++x) tmave += qGray(malus.pixel(x, y)) < 100;
    EXPECT_GT(tmave, 0) << "no mark in a flowering month without its own colour";
    // Light pink in May: the mark in black, never white on it.
    const QRect kvetenMalus = TPrehledKveteniForm::MesicVBunce(bunka, 5);
    const QColor ruzova = QColor::fromRgba(Barva::PaletaBgra[kRuzova]);
    const int jas = 299 * ruzova.red() + 587 * ruzova.green() + 114 * ruzova.blue();
    EXPECT_EQ(pocet(malus, kvetenMalus, qRgb(255, 255, 255)) > 0, jas <= 127499);
}

TEST_F(PrehledKveteni_, SestavaSkryteSloupceAZnak) {
    Kvetina(1, 0xFF204080u);
    tPrehledKveteni_Nastaveni n;
    tPrehledKveteni k(&p);
    k.SestavPrehled(&n);
    const auto sestav = [&](const tPrehledKveteni_Nastaveni &nn, tSestava &s) {
        PrehledKveteniRep::SestavSestavu(s, k, nn, &p);
        s.Priprav();
    };
    const auto datovyPas = [](const tSestava &s) -> const tUmistenyPas * {
        for (const auto &u : s.Strany()[0].Pasy)
            if (u.Pas->Druh == tDruhPasu::Data) return &u;
        return nullptr;
    };
    tSestava vse;
    sestav(n, vse);
    ASSERT_EQ(vse.PocetStran(), 1);
    const tUmistenyPas *d = datovyPas(vse);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Polozky.size(), 4u + 12u);
    const double nazevVse = d->Polozky[1].Obdelnik.width();
    // May flowers: the mark as large as the band's text for "X", in the frame colour's frame.
    EXPECT_EQ(d->Polozky[4 + 4].Text, QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(d->Polozky[4 + 4].Vzhled.Pismo, PrehledKveteniRep::kPismoPasu);
    EXPECT_EQ(d->Polozky[4 + 4].Vzhled.Pozadi, QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(d->Polozky[4 + 4].Vzhled.Barva, QColor(255, 255, 255));
    EXPECT_EQ(d->Polozky[4 + 3].Text, QString());

    tPrehledKveteni_Nastaveni bezCisla = n;
    bezCisla.UvadetCislo = false;
    bezCisla.ZnakKveteni = QStringLiteral("🌸");
    tSestava mene;
    sestav(bezCisla, mene);
    const tUmistenyPas *d2 = datovyPas(mene);
    ASSERT_NE(d2, nullptr);
    ASSERT_EQ(d2->Polozky.size(), 3u + 12u);
    EXPECT_GT(d2->Polozky[0].Obdelnik.width(), nazevVse);  // the name takes the freed room
    EXPECT_EQ(d2->Polozky[3 + 4].Text, QStringLiteral("🌸"));
    EXPECT_DOUBLE_EQ(d2->Polozky[3 + 4].Vzhled.Pismo, std::round(PrehledKveteniRep::kPismoPasu * 1.3));

    // As PDF: the title and the page count in its text.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kveteni.pdf"));
    vse.ExportPdf(pdf);
    QProcess pr;
    pr.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pr.waitForFinished(-1));
    const QString text = QString::fromUtf8(pr.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Přehled kvetení rostlin"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Strana 1 z 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Aster alpinus")));
    // The number column and the name stand apart, in the heading and in the rows.
    EXPECT_FALSE(text.contains(QStringLiteral("ČísloNázev"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\dAster")))) << text.toStdString();
    // The PDF's title and subject name the report.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    ASSERT_FALSE(pdfinfo.isEmpty());
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(-1));
    const QString udaje = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(udaje.contains(QRegularExpression(QStringLiteral("Title:\\s+Přehled kvetení rostlin")))) << udaje.toStdString();
    EXPECT_TRUE(udaje.contains(QRegularExpression(QStringLiteral("Subject:\\s+Přehled kvetení rostlin")))) << udaje.toStdString();
}

TEST_F(PrehledKveteni_, OknoPrestaviOkUchovaStornoNe) {
    Strom(0);
    Kvetina(1, 0xFF204080u);
    {
        TPrehledKveteniForm f;
        f.Nastav(&p);
        EXPECT_TRUE(f.eZpracovat[3]->isChecked());
        EXPECT_EQ(f.Prehled()->Count(), 1);  // trees left out by default
        QTest::mouseClick(f.eDreviny, Qt::LeftButton);
        EXPECT_EQ(f.Prehled()->Count(), 2);
        EXPECT_EQ(f.GrPrehledKveteni->model()->rowCount(), 2);
        // A switched-off column stays, in silver.
        QTest::mouseClick(f.eUvadetVysku, Qt::LeftButton);
        const QModelIndex vyska = f.GrPrehledKveteni->model()->index(0, 2);
        EXPECT_EQ(vyska.data(Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
        EXPECT_EQ(vyska.data().toString(), QStringLiteral("30-60 cm"));
        QTest::mouseClick(f.btnStorno, Qt::LeftButton, {}, QPoint(6, f.btnStorno->height() / 2));
        EXPECT_FALSE(p.PrehledKveteni.ZahrnoutDreviny);
        EXPECT_TRUE(p.PrehledKveteni.UvadetVysku);
    }
    {
        TPrehledKveteniForm f;
        f.Nastav(&p);
        QTest::mouseClick(f.eDreviny, Qt::LeftButton);
        QTest::mouseClick(f.eRazeni[2], Qt::LeftButton);
        f.eZnakKveteni->setCurrentText(QStringLiteral("o"));
        QTest::mouseClick(f.btnOk, Qt::LeftButton, {}, QPoint(6, f.btnOk->height() / 2));
        EXPECT_TRUE(p.PrehledKveteni.ZahrnoutDreviny);
        EXPECT_EQ(p.PrehledKveteni.Razeni, rPodlePocatku);
        EXPECT_EQ(p.PrehledKveteni.ZnakKveteni, QStringLiteral("o"));
    }
    EXPECT_FALSE(p.Zmeneno());
    // The project's command opens the window with the kept settings.
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    bool otevreno = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = qobject_cast<TPrehledKveteniForm *>(QApplication::activeModalWidget());
        if (!f) return;
        otevreno = f->eDreviny->isChecked() && f->eRazeni[2]->isChecked() && f->Prehled()->Count() == 2;
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(SpousteniPrehledu::ZobrazPrehledKveteni(&p));
    EXPECT_TRUE(otevreno);
    EXPECT_FALSE(p.Zmeneno());
}

// What the window sets, OK keeps in the project and the project file carries: saved and opened
// again, the record reads back the same bytes and the window shows the same choices.
TEST_F(PrehledKveteni_, OkUlozeneNastaveniSeOtevreStejne) {
    struct tPripad {
        const char *nazev;
        int zpracovat;
        bool dreviny, kvetiny;
        int razeni;
        bool cislo, vysku, okruhy;
        TAlphaColor tabulka, ohraniceni;
        QString znak;
    };
    const tPripad pripady[] = {
        {"vychozi", zVsechnyVProjektu, false, true, rPodleAbecedy, true, true, true, 0xFFD0D0D0u, 0xFF000000u,
         QStringLiteral("X")},
        {"dreviny podle pocatku", zVsechnyVProjektu, true, true, rPodlePocatku, true, true, true, 0xFFD0D0D0u,
         0xFF000000u, QStringLiteral("o")},
        // Everything away from its default; a mark outside the basic plane takes two UTF-16 units.
        {"vse zmenene", zVybrane, true, false, rPodleCisla, false, false, false, 0xFF336699u, 0xFF10A020u,
         QStringLiteral("🌼")},
        {"pracovni vrstva", zPracovniVrstva, false, true, rPodleAbecedy, true, false, true, 0xFFFFFFFFu, 0xFF0000FFu,
         QStringLiteral("✿x")},
        {"viditelne vrstvy", zViditelneVrstvy, true, true, rPodleCisla, false, true, false, 0xFF000000u,
         0xFFFFFFFFu, QStringLiteral("ꕥ")},
    };
    // A project of its own, made after its plant records are registered, so that it can be saved.
    tRegistraceLegendy registrace;
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> druhy;
    tProjekt ulozeny;
    auto *strom = new tRostlina(&ulozeny);
    strom->r.Rost = 0;
    strom->SetIdPrvku(1);
    ulozeny.VsechnyPrvky.Add(strom);
    auto *kvetina = new tKvetina(&ulozeny);
    kvetina->r.Rost = 1;
    kvetina->BarvaKvetuBgra = 0xFF204080u;
    kvetina->SetIdPrvku(2);
    ulozeny.VsechnyPrvky.Add(kvetina);
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        ulozeny.PrehledKveteni.Nuluj();
        {
            TPrehledKveteniForm f;
            f.Nastav(&ulozeny);
            QTest::mouseClick(f.eZpracovat[c.zpracovat], Qt::LeftButton);
            QTest::mouseClick(f.eRazeni[c.razeni], Qt::LeftButton);
            for (auto [box, chci] : {std::pair<QCheckBox *, bool>{f.eDreviny, c.dreviny},
                                     {f.eKvetiny, c.kvetiny},
                                     {f.eUvadetCislo, c.cislo},
                                     {f.eUvadetVysku, c.vysku},
                                     {f.eUvadetOkruhy, c.okruhy}})
                if (box->isChecked() != chci) QTest::mouseClick(box, Qt::LeftButton);
            f.eBarvaTabulky->SetBarvaBgra(c.tabulka);
            f.eBarvaOhraniceni->SetBarvaBgra(c.ohraniceni);
            f.eZnakKveteni->setCurrentText(c.znak);
            QTest::mouseClick(f.btnOk, Qt::LeftButton, {}, QPoint(6, f.btnOk->height() / 2));
        }
        EXPECT_FALSE(ulozeny.Zmeneno());
        TMemoryStream soubor;
        ulozeny.Put(soubor);
        soubor.SetPosition(0);
        tProjekt otevreny;
        otevreny.Get(soubor, false);
        const tPrehledKveteni_Nastaveni &n = otevreny.PrehledKveteni;
        EXPECT_EQ(BajtyKveteni(n), BajtyKveteni(ulozeny.PrehledKveteni));
        EXPECT_EQ(n.Zpracovat, c.zpracovat);
        EXPECT_EQ(n.ZahrnoutDreviny, c.dreviny);
        EXPECT_EQ(n.ZahrnoutKvetiny, c.kvetiny);
        EXPECT_EQ(n.Razeni, c.razeni);
        EXPECT_EQ(n.UvadetCislo, c.cislo);
        EXPECT_EQ(n.UvadetVysku, c.vysku);
        EXPECT_EQ(n.UvadetStanovistniOkruhy, c.okruhy);
        EXPECT_EQ(HexKveteni(n.BarvaTabulkyBgra), HexKveteni(c.tabulka));
        EXPECT_EQ(HexKveteni(n.BarvaOhraniceniBgra), HexKveteni(c.ohraniceni));
        EXPECT_EQ(n.ZnakKveteni, c.znak);
        EXPECT_EQ(otevreny.VsechnyPrvky.Count(), 2);
        {
            // The reopened project's window shows what the first one set.
            TPrehledKveteniForm f;
            f.Nastav(&otevreny);
            EXPECT_TRUE(f.eZpracovat[c.zpracovat]->isChecked());
            EXPECT_TRUE(f.eRazeni[c.razeni]->isChecked());
            EXPECT_EQ(f.eDreviny->isChecked(), c.dreviny);
            EXPECT_EQ(f.eKvetiny->isChecked(), c.kvetiny);
            EXPECT_EQ(f.eUvadetVysku->isChecked(), c.vysku);
            EXPECT_EQ(f.eBarvaTabulky->GetBarvaBgra(), c.tabulka);
            EXPECT_EQ(f.eZnakKveteni->currentText(), c.znak);
            QTest::mouseClick(f.btnStorno, Qt::LeftButton, {}, QPoint(6, f.btnStorno->height() / 2));
        }
        otevreny.VsechnyPrvky.FreeObjectsAndClear();
    }
    ulozeny.VsechnyPrvky.FreeObjectsAndClear();
}

// "Tisk" in the window, as the user meets it: the window opened by the project's command, its
// print button clicked with the pointer. The report's preview gets laid-out pages carrying the
// title, the plants and a Czech date; while the window waits for the user, no busy cursor.
TEST_F(PrehledKveteni_, TiskZOknaUkazeRostliny) {
    Kvetina(1, 0xFF204080u);
    tRegistrovano<tKrokRegistrace::NahledySestav> okna;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
    int stran = -1;
    bool podleDpi = false;
    auto pred = FastreportUtil::NastavProhlizec([&](tSestava &s, bool dpi, double) {
        stran = s.PocetStran();
        podleDpi = dpi;
        s.ExportPdf(pdf);
    });
    bool kurzorPriCekani = true;
    // Posted before the command runs: it looks once the window's own event loop has turned.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *f = qobject_cast<TPrehledKveteniForm *>(QApplication::activeModalWidget());
            if (!f) return;
            kurzorPriCekani = QGuiApplication::overrideCursor() != nullptr;
            // Every heading shows whole.
            const QHeaderView *h = f->GrPrehledKveteni->horizontalHeader();
            for (int c = 0; c < 4; ++c) {
                const QString text = f->GrPrehledKveteni->model()->headerData(c, Qt::Horizontal).toString();
                EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(text)) << text.toStdString();
            }
            QTest::mouseClick(f->btnTisk, Qt::LeftButton);
            QTest::keyClick(f, Qt::Key_Escape);
        });
    });
    EXPECT_TRUE(SpousteniPrehledu::ZobrazPrehledKveteni(&p));
    FastreportUtil::NastavProhlizec(pred);
    EXPECT_FALSE(kurzorPriCekani);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(stran, 1);
    EXPECT_TRUE(podleDpi);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess pr;
    pr.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pr.waitForFinished(-1));
    const QString text = QString::fromUtf8(pr.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Přehled kvetení rostlin"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Aster alpinus"))) << text.toStdString();
    const QDate dnes = QDate::currentDate();
    EXPECT_TRUE(text.contains(QStringLiteral("%1. %2. %3").arg(dnes.day()).arg(dnes.month()).arg(dnes.year())))
        << text.toStdString();
}

namespace {
// The characters of a text that a font, with every font the system falls back to, would draw
// as the empty box of a glyph no font has (glyph 0).
QString ZnakyBezGlyfu(const QString &text, const QFont &pismo) {
    QTextLayout l(text, pismo);
    l.beginLayout();
    l.createLine();
    l.endLayout();
    for (const QGlyphRun &beh : l.glyphRuns())
        for (quint32 g : beh.glyphIndexes())
            if (g == 0) return text;
    return {};
}
} // namespace

// Every flowering mark the window offers shows as a mark, not as an empty box: in the drop-down
// list the user opens with the pointer, and in the printed report's font.
TEST_F(PrehledKveteni_, EveryOfferedFloweringMarkHasAGlyphOnScreenAndInPrint) {
    Kvetina(1, 0xFFFFFFFFu);
    TPrehledKveteniForm f;
    f.Nastav(&p);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QComboBox *cb = f.eZnakKveteni;
    ASSERT_GE(cb->count(), 10);
    // The list's arrow, at the right end of the box.
    QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(cb->width() - 8, cb->height() / 2));
    ASSERT_EVENTUALLY(cb->view()->isVisible());
    QStringList chybi;
    tPrehledKveteni k(&p);
    for (int i = 0; i < cb->count(); ++i) {
        const QString znak = cb->itemText(i);
        if (!ZnakyBezGlyfu(znak, cb->view()->font()).isEmpty()) chybi << znak + QStringLiteral(" in the list");
        tPrehledKveteni_Nastaveni n;
        n.ZnakKveteni = znak;
        k.SestavPrehled(&n);
        tSestava s;
        PrehledKveteniRep::SestavSestavu(s, k, n, &p);
        if (!ZnakyBezGlyfu(znak, QFont(s.Pismo)).isEmpty()) chybi << znak + QStringLiteral(" in print");
    }
    QTest::keyClick(cb->view(), Qt::Key_Escape);
    EXPECT_TRUE(chybi.isEmpty()) << "drawn as an empty box: " << chybi.join(QStringLiteral(", ")).toStdString();
}
