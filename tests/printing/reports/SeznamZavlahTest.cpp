// The irrigation bill of materials: the summaries gathered from a project's elements by the
// element choice, the band report with its three sub-reports and their sums, and the window
// with its grids, options, flow bars and print button.
#include <gtest/gtest.h>
#include <QTest>

#include <climits>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Stream.h"
#include "elements/landscape/Zavlahy.h"
#include "BunkySesitu.h"
#include "PomocneSeznamu.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "printing/reports/SouhrnZavlah.h"
#include "printing/reports/ZavlahyRep.h"
#include "printing/reports/ui/rZavlahy.h"
#include "project/OknaPrehledu.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"
#include "survey/ZavlahyDb.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

tZavlahaPostrikovac *PostrikovacDoProjektu(tProjekt &p, const QString &sekce, const QString &model, double cena,
                                           double prutok, int16_t vrstva = 0) {
    auto *s = new tZavlahaPostrikovac(&p);
    s->Sekce = sekce;
    s->Vyrobce = QStringLiteral("Vodník");
    s->Model = model;
    s->Cena = cena;
    s->Prutok = prutok;
    s->Vrstva = vrstva;
    p.VsechnyPrvky.Add(s);
    return s;
}

tZavlahaPotrubi *PotrubiDoProjektu(tProjekt &p, const QString &sekce, double delka, int16_t vrstva = 0) {
    auto *t = new tZavlahaPotrubi(&p);
    t->OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {delka, 0, 0}};
    t->VytvorCaru(2, v, 0xF003);
    t->Y = 50;  // away from every sprinkler
    t->Sekce = sekce;
    t->Vrstva = vrstva;
    p.VsechnyPrvky.Add(t);
    return t;
}

struct tSouhrny {
    tZavlahySouhrnPostrikovacu postrikovace;
    tZavlahySouhrnVsechPotrubi potrubi;
    tZavlahySouhrnVsechSekci sekce;
    tSouhrny(const tProjekt &p, int volba, bool podleSekci) {
        postrikovace.IgnorovatSekce = potrubi.IgnorovatSekce = sekce.IgnorovatSekce = !podleSekci;
        SouhrnZavlah::SestavSouhrnZavlah(p.VsechnyPrvky, &p, postrikovace, potrubi, volba, sekce);
    }
};

QString Radky(const tSestava &s) {
    QStringList r;
    for (const auto &radek : s.RadkyTextu()) r << radek.join(QLatin1Char('|'));
    return r.join(QLatin1Char('\n'));
}

} // namespace

TEST(IrrigationBill, SummariesByChoiceAndSection) {
    tProjekt p;
    while (p.Vrstvy.Count() < 2) p.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    p.PracovniVrstva = 0;
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.2);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 10, -1);
    PostrikovacDoProjektu(p, QStringLiteral("Jih"), QStringLiteral("Xrainy"), 10, 0.5);
    PostrikovacDoProjektu(p, QStringLiteral("Jih"), QStringLiteral("Kapka"), 3, 0.2, 1);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 7.5);
    PotrubiDoProjektu(p, QStringLiteral("Jih"), 4, 1);
    p.VsechnyPrvky.Add(new tZavlahaSpojka(&p));  // couplings carry nothing

    const tSouhrny vse(p, SouhrnZavlah::vpVsechny, true);
    ASSERT_EQ(vse.postrikovace.Count(), 4);
    // Section, maker, model, then price: 10 before 12.
    EXPECT_EQ(vse.postrikovace[0].Model, QStringLiteral("Kapka"));
    EXPECT_EQ(vse.postrikovace[1].Sekce, QStringLiteral("Jih"));
    EXPECT_EQ(vse.postrikovace[2].Cena, 10);
    EXPECT_EQ(vse.postrikovace[3].Cena, 12);
    const auto &sever = vse.sekce[vse.sekce.Najdi(QStringLiteral("Sever"))];
    EXPECT_DOUBLE_EQ(sever.fPrutokCelkem, 1.2);
    EXPECT_EQ(sever.fPocetPostrikovacuCelkem, 2);
    EXPECT_EQ(sever.fPocetPostrikovacuBezPrutoku, 1);
    EXPECT_DOUBLE_EQ(sever.fDelkaPotrubi, 7.5);

    // The working layer leaves the other layer out of all three.
    const tSouhrny vrstva(p, SouhrnZavlah::vpPracovniVrstva, true);
    EXPECT_EQ(vrstva.postrikovace.Count(), 3);
    EXPECT_EQ(vrstva.potrubi.Count(), 1);
    EXPECT_EQ(vrstva.sekce[vrstva.sekce.Najdi(QStringLiteral("Jih"))].fPocetPostrikovacuCelkem, 1);
    EXPECT_EQ(vrstva.sekce[vrstva.sekce.Najdi(QStringLiteral("Jih"))].fDelkaPotrubi, 0);

    // Not by sections: equal models of all sections fall together, one section row.
    const tSouhrny spolu(p, SouhrnZavlah::vpVsechny, false);
    ASSERT_EQ(spolu.postrikovace.Count(), 3);
    EXPECT_EQ(spolu.postrikovace[1].fPocet, 2);  // Xrainy at 10 from both sections
    EXPECT_EQ(spolu.postrikovace[1].Sekce, QString());
    EXPECT_EQ(spolu.sekce.Count(), 1);
}

TEST(IrrigationBill, ReportPartsAndSums) {
    tProjekt p;
    p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Sever"), 0xFF00FF00u);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.5);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.5);
    PostrikovacDoProjektu(p, QStringLiteral("Jih"), QStringLiteral("Kapka"), 10, -1);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 7.5);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 2.5);
    const tSouhrny s(p, SouhrnZavlah::vpVsechny, true);
    tSestava r;
    ZavlahyRep::SestavSestavu(r, &p, s.postrikovace, s.potrubi, s.sekce, false);
    const QString text = Radky(r);
    const QLocale l;
    EXPECT_TRUE(text.contains(QStringLiteral("Seznam prvků závlah"))) << text.toStdString();
    // Sprinklers: the model row with count and totals, then the group sums.
    EXPECT_TRUE(text.contains(QStringLiteral("2|Sever|Vodník|Xrainy|") + l.toString(12.0, 'f', 2) + u'|' +
                              l.toString(24.0, 'f', 2)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3|Celkem:||||") + l.toString(34.0, 'f', 2))) << text.toStdString();
    // Pipes: one row of 10 m, sum 10 m.
    EXPECT_TRUE(text.contains(l.toString(10.0, 'f', 1) + QStringLiteral("|Celkem:\n"))) << text.toStdString();
    // Sections: flow 3, three sprinklers, 10 m of pipe.
    EXPECT_TRUE(text.contains(l.toString(3.0, 'f', 3) + QStringLiteral("|Celkem:|3|") + l.toString(10.0, 'f', 1)))
        << text.toStdString();
    // The swatch of a coloured section is placed on its rows only.
    int vzorky = 0;
    for (const auto &strana : r.Strany())
        for (const auto &pas : strana.Pasy) vzorky += int(pas.Obrazky.size());
    EXPECT_EQ(vzorky, 3);  // the sprinkler row, the pipe row and the section row of Sever
}

// The irrigation bill exported from its preview to both workbooks, read back by column: in
// each of its three parts the "Celkem:" row has its label under "Sekce" and each sum under the
// heading of what it sums, as a number.
TEST(IrrigationBill, WorkbooksPutEachPartsSumsUnderTheirHeadings) {
    // A Czech desktop: the report prints 1 237,0 with a space between the thousands.
    struct tCesky {
        QLocale stary;
        tCesky() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }
        ~tCesky() { QLocale::setDefault(stary); }
    } cesky;
    tProjekt p;
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.5);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.5);
    PostrikovacDoProjektu(p, QStringLiteral("Jih"), QStringLiteral("Kapka"), 10, -1);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 1234.5);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 2.5);
    const tSouhrny s(p, SouhrnZavlah::vpVsechny, true);
    tSestava r;
    ZavlahyRep::SestavSestavu(r, &p, s.postrikovace, s.potrubi, s.sekce, false);
    TNahledSestavyForm f(r, true, 1.0);
    struct tCast {
        const char *zahlavi;  // a heading only this part has
        std::vector<std::pair<const char *, double>> soucty;
    } const casti[] = {{"Výrobce", {{"Počet", 3}, {"Cena celkem", 34}}},
                       {"Průměr potrubí [\"]", {{"Délka [m]", 1237}}},
                       {"Počet postřikovačů", {{"Průtok [m³/hod.]", 3}, {"Počet postřikovačů", 3}, {"Délka potrubí [m]", 1237}}}};
    QTemporaryDir dir;
    const std::pair<TNahledSestavyForm::tExport, const char *> sesity[] = {{TNahledSestavyForm::tExport::Xlsx, "z.xlsx"},
                                                                          {TNahledSestavyForm::tExport::Ods, "z.ods"}};
    for (const auto &[druh, jmeno] : sesity) {
        SCOPED_TRACE(jmeno);
        const QString soubor = dir.filePath(QString::fromLatin1(jmeno));
        ExportujTlacitkem(f, druh, soubor);
        const auto radky = BunkySesitu(soubor);
        for (const auto &c : casti) {
            SCOPED_TRACE(c.zahlavi);
            const auto hlavicka = std::find_if(radky.begin(), radky.end(),
                                               [&](const tRadekSesitu &x) { return SloupecTextu(x, QString::fromUtf8(c.zahlavi)) >= 0; });
            ASSERT_NE(hlavicka, radky.end());
            const auto soucet = std::find_if(hlavicka, radky.end(),
                                             [](const tRadekSesitu &x) { return SloupecTextu(x, QStringLiteral("Celkem:")) >= 0; });
            ASSERT_NE(soucet, radky.end());
            EXPECT_EQ(SloupecTextu(*soucet, QStringLiteral("Celkem:")), SloupecTextu(*hlavicka, QStringLiteral("Sekce")));
            for (const auto &[nadpis, hodnota] : c.soucty) {
                SCOPED_TRACE(nadpis);
                const int sloupec = SloupecTextu(*hlavicka, QString::fromUtf8(nadpis));
                ASSERT_GE(sloupec, 0);
                const QVariant v = Bunka(*soucet, sloupec);
                ASSERT_EQ(v.typeId(), QMetaType::Double) << v.toString().toStdString();
                EXPECT_DOUBLE_EQ(v.toDouble(), hodnota);
            }
        }
    }
}

TEST(IrrigationBill, EmptyProjectAndSlovakTexts) {
    tProjekt p;
    const tSouhrny s(p, SouhrnZavlah::vpVsechny, true);
    tSestava r;
    ZavlahyRep::SestavSestavu(r, &p, s.postrikovace, s.potrubi, s.sekce, true);
    const QString text = Radky(r);
    const QLocale l;
    EXPECT_TRUE(text.contains(QStringLiteral("Zoznam prvkov závlah"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Postrekovače")));
    EXPECT_TRUE(text.contains(QStringLiteral("0|Celkom:||||") + l.toString(0.0, 'f', 2))) << text.toStdString();
    // The section part keeps its Czech labels.
    EXPECT_TRUE(text.contains(l.toString(0.0, 'f', 3) + QStringLiteral("|Celkem:|0|")))
        << text.toStdString();
    EXPECT_EQ(r.Promenne.value(QStringLiteral("Jazyk")), QStringLiteral("SK"));
}

namespace {

QString TextBunky(const QTableWidget *g, int r, int c) {
    const QTableWidgetItem *i = g->item(r, c);
    return i ? i->text() : QString();
}

// Pixels of the given colour in a rectangle of a picture.
int PixelyBarvy(const QImage &obr, const QRect &r, QRgb barva) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((obr.pixel(x, y) & 0xFFFFFFu) == (barva & 0xFFFFFFu)) ++n;
    return n;
}

// The bill's viewer replaced by one that keeps the report's text.
struct tZachycenaSestava {
    QString text;
    bool podleDpi = false;
    double zvetseni = 0;
    FastreportUtil::tProhlizec pred;
    tZachycenaSestava()
        : pred(FastreportUtil::NastavProhlizec([this](tSestava &s, bool dpi, double z) {
              text = Radky(s);
              podleDpi = dpi;
              zvetseni = z;
          })) {}
    ~tZachycenaSestava() { FastreportUtil::NastavProhlizec(pred); }
};

} // namespace

TEST(IrrigationBillWindow, FlowBarGeometry) {
    struct tPripad {
        QRect bunka;
        double podil;
        QRect pruh;  // empty: no bar
    };
    const tPripad pripady[] = {
        {QRect(0, 0, 120, 20), 1, QRect(5, 5, 50, 10)},        // the largest flow fills the inner half
        {QRect(0, 0, 120, 20), 0.5, QRect(5, 5, 25, 10)},
        {QRect(10, 40, 120, 20), 1.0 / 3, QRect(15, 45, 17, 10)}, // 16.67 rounds to 17
        {QRect(0, 0, 120, 20), 0, QRect()},                   // flow 0: a bar of width 0
        {QRect(0, 0, 121, 23), 1, QRect(5, 5, 50, 13)},        // odd sizes: half and quarter truncate
        {QRect(0, 0, 8, 20), 1, QRect()},                     // a cell too narrow for any bar
        {QRect(0, 0, 120, 20), std::nan(""), QRect()},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.bunka.width() << "x" << c.bunka.height() << " share " << c.podil);
        const QRect r = TrZavlahyRep::ObdelnikPrutoku(c.bunka, c.podil);
        if (c.pruh.isNull()) EXPECT_TRUE(r.isEmpty());
        else EXPECT_EQ(r, c.pruh);
    }
}

TEST(IrrigationBillWindow, GridsFollowTheOptionsAndPrintTheirReport) {
    tProjekt p;
    while (p.Vrstvy.Count() < 2) p.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    p.PracovniVrstva = 0;
    p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Sever"), 0xFF00FF00u);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 2);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 10, 2);
    PostrikovacDoProjektu(p, QStringLiteral("Jih"), QStringLiteral("Xrainy"), 10, -1);
    PostrikovacDoProjektu(p, QStringLiteral("Jih"), QStringLiteral("Kapka"), 0, 1, 1);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 7.5);
    PotrubiDoProjektu(p, QStringLiteral("Jih"), 4, 1);
    const QLocale l;

    TrZavlahyRep w;
    w.Nastav(&p);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Seznam prvků závlah"));
    EXPECT_TRUE(w.ePrvkyVsechny->isChecked());
    EXPECT_TRUE(w.ePodleSekci->isChecked());
    // Sprinklers: section, maker, model, then price; a price of 0 leaves both price cells empty.
    ASSERT_EQ(w.grPostrikovace->rowCount(), 4);
    EXPECT_EQ(TextBunky(w.grPostrikovace, 0, 5), QStringLiteral("Kapka"));
    EXPECT_EQ(TextBunky(w.grPostrikovace, 0, 6), QString());
    EXPECT_EQ(TextBunky(w.grPostrikovace, 0, 7), QString());
    EXPECT_EQ(TextBunky(w.grPostrikovace, 2, 2), QStringLiteral("Sever"));
    EXPECT_EQ(TextBunky(w.grPostrikovace, 2, 6), l.toString(10.0, 'f', 2));
    EXPECT_EQ(TextBunky(w.grPostrikovace, 3, 6), l.toString(12.0, 'f', 2));
    EXPECT_EQ(TextBunky(w.grPostrikovace, 3, 0), QStringLiteral("4"));
    // Only the coloured section's rows carry a swatch.
    EXPECT_TRUE(w.grPostrikovace->item(0, 1)->data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(w.grPostrikovace->item(2, 1)->data(Qt::DecorationRole).isNull());
    // Sections: Jih has flow 1 (one without flow), Sever flow 4 and the larger bar.
    ASSERT_EQ(w.grSekce->rowCount(), 2);
    EXPECT_EQ(TextBunky(w.grSekce, 0, 2), QStringLiteral("Jih"));
    EXPECT_EQ(TextBunky(w.grSekce, 0, 3), l.toString(1.0, 'f', 3));
    EXPECT_EQ(TextBunky(w.grSekce, 0, 4), QStringLiteral("2"));
    EXPECT_EQ(TextBunky(w.grSekce, 0, 5), QStringLiteral("1"));
    EXPECT_EQ(TextBunky(w.grSekce, 1, 5), QString());
    EXPECT_EQ(TextBunky(w.grSekce, 1, 6), l.toString(7.5, 'f', 1));
    EXPECT_DOUBLE_EQ(w.grSekce->item(0, 3)->data(TrZavlahyRep::kRolePodilPrutoku).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(w.grSekce->item(1, 3)->data(TrZavlahyRep::kRolePodilPrutoku).toDouble(), 1.0);

    // The bars on the grid's pixels: Sever's fills the inner half, Jih's a quarter of it, and the
    // number stands in the right half.
    w.Stranky->setCurrentIndex(w.Stranky->indexOf(w.grSekce->parentWidget()));
    w.resize(900, 500);
    w.show();
    w.grSekce->setColumnWidth(3, 160);
    w.grSekce->clearSelection();
    w.grSekce->setCurrentIndex(QModelIndex());
    Cekani::Obehni();
    const QImage obr = w.grSekce->viewport()->grab().toImage();
    const QRgb vypln = qRgb(141, 217, 255), obrys = qRgb(114, 176, 207);
    int sirkaPruhu[2] = {0, 0};
    for (int radek : {0, 1}) {
        SCOPED_TRACE(radek);
        const QRect bunka = w.grSekce->visualItemRect(w.grSekce->item(radek, 3));
        // The bar's filling: one solid rectangle in the cell's left half, a quarter of the cell's
        // height in from its left edge, inside its outline.
        int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
        for (int y = bunka.top(); y <= bunka.bottom(); ++y)
            for (int x = bunka.left(); x <= bunka.right(); ++x)
                if ((obr.pixel(x, y) & 0xFFFFFFu) == (vypln & 0xFFFFFFu)) {
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
                }
        ASSERT_GE(x2, x1);
        const QRect vyplneno(QPoint(x1, y1), QPoint(x2, y2));
        EXPECT_EQ(PixelyBarvy(obr, bunka, vypln), vyplneno.width() * vyplneno.height());
        EXPECT_LT(x2, bunka.x() + bunka.width() / 2);
        EXPECT_NEAR(x1 - 1, bunka.x() + bunka.height() / 4, 1);
        EXPECT_NEAR(y1 - 1, bunka.y() + bunka.height() / 4, 1);
        EXPECT_EQ(obr.pixel(x1 - 1, y1) & 0xFFFFFFu, obrys & 0xFFFFFFu);
        EXPECT_EQ(obr.pixel(x2 + 1, y2) & 0xFFFFFFu, obrys & 0xFFFFFFu);
        sirkaPruhu[radek] = vyplneno.width() + 2;
        // The number is dark and right of the middle, none of it in the bar's half.
        int tmaveVpravo = 0, tmaveVlevo = 0;
        for (int y = bunka.top(); y < bunka.bottom(); ++y)
            for (int x = bunka.left(); x < bunka.right(); ++x)
                if (qGray(obr.pixel(x, y)) < 100) (x >= bunka.x() + bunka.width() / 2 ? tmaveVpravo : tmaveVlevo) += 1;
        EXPECT_GT(tmaveVpravo, 5);
        EXPECT_EQ(tmaveVlevo, 0);
    }
    // The largest flow fills the inner half; a quarter of it a quarter of that.
    const QRect sever = w.grSekce->visualItemRect(w.grSekce->item(1, 3));
    EXPECT_NEAR(sirkaPruhu[1], sever.width() / 2 - 2 * (sever.height() / 4), 1);
    EXPECT_NEAR(sirkaPruhu[0], sirkaPruhu[1] / 4.0, 1);

    // The working layer leaves Kapka and Jih's pipe out of all three grids.
    QTest::mouseClick(w.ePrvkyPracovniVrstva, Qt::LeftButton, {}, QPoint(6, w.ePrvkyPracovniVrstva->height() / 2));
    EXPECT_EQ(w.grPostrikovace->rowCount(), 3);
    EXPECT_EQ(w.grPotrubi->rowCount(), 1);
    EXPECT_EQ(TextBunky(w.grSekce, 0, 6), l.toString(0.0, 'f', 1));
    // Not by sections: Xrainy at 10 of both sections is one row with no section; one section row.
    QTest::mouseClick(w.ePodleSekci, Qt::LeftButton, {}, QPoint(6, w.ePodleSekci->height() / 2));
    ASSERT_EQ(w.grPostrikovace->rowCount(), 2);
    EXPECT_EQ(TextBunky(w.grPostrikovace, 0, 3), QStringLiteral("2"));
    EXPECT_EQ(TextBunky(w.grPostrikovace, 0, 2), QString());
    EXPECT_EQ(w.grSekce->rowCount(), 1);
    EXPECT_EQ(TextBunky(w.grSekce, 0, 4), QStringLiteral("3"));
    QTest::mouseClick(w.ePrvkyVsechny, Qt::LeftButton, {}, QPoint(6, w.ePrvkyVsechny->height() / 2));
    QTest::mouseClick(w.ePodleSekci, Qt::LeftButton, {}, QPoint(6, w.ePodleSekci->height() / 2));

    // "Tisk" prints what the grids show: the sums of every part.
    tZachycenaSestava zachycena;
    auto *tisk = w.findChild<QPushButton *>(QStringLiteral("aPostrikovaceTisk"));
    ASSERT_NE(tisk, nullptr);
    QTest::mouseClick(tisk, Qt::LeftButton, {}, QPoint(6, tisk->height() / 2));
    EXPECT_TRUE(zachycena.text.contains(QStringLiteral("Seznam prvků závlah"))) << zachycena.text.toStdString();
    // The preview is scaled by the screen's pixels per inch, as every report's is.
    EXPECT_TRUE(zachycena.podleDpi);
    EXPECT_DOUBLE_EQ(zachycena.zvetseni, 1.0);
    EXPECT_TRUE(zachycena.text.contains(QStringLiteral("4|Celkem:||||") + l.toString(32.0, 'f', 2)))
        << zachycena.text.toStdString();
    EXPECT_TRUE(zachycena.text.contains(l.toString(5.0, 'f', 3) + QStringLiteral("|Celkem:|4|") + l.toString(11.5, 'f', 1)))
        << zachycena.text.toStdString();
    w.hide();
}

TEST(IrrigationBillWindow, EmptyProjectAndRememberedPage) {
    tProjekt p;
    {
        TrZavlahyRep w;
        w.Nastav(&p);
        // One empty row in each grid.
        for (QTableWidget *g : {w.grPostrikovace, w.grPotrubi, w.grSekce}) {
            EXPECT_EQ(g->rowCount(), 1);
            EXPECT_EQ(TextBunky(g, 0, 2), QString());
        }
        EXPECT_EQ(w.Stranky->currentIndex(), 0);
        w.Stranky->setCurrentIndex(2);
        w.reject();
    }
    // The next window opens on the page the last one closed on.
    TrZavlahyRep w2;
    EXPECT_EQ(w2.Stranky->currentIndex(), 2);
    w2.Stranky->setCurrentIndex(0);
    w2.reject();
}

// The filled window as the user first sees it fits the screen and shows its texts whole; the
// page chosen by its tab and left with Escape is the page the next window opens on.
TEST(IrrigationBillWindow, FitsTheScreenAndEscapeKeepsThePageForTheNextWindow) {
    tProjekt p;
    p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Sever"), 0xFF00FF00u);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 2);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 7.5);
    {
        TrZavlahyRep w;
        w.Nastav(&p);
        EXPECT_EQ(KontrolaOken::ChybyOken({{&w, "Seznam prvků závlah"}}), QStringList());
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        QTabBar *zalozky = w.Stranky->tabBar();
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(1).center());
        ASSERT_EQ(w.Stranky->currentIndex(), 1);
        EXPECT_TRUE(w.grPotrubi->isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EVENTUALLY(!w.isVisible());
    }
    TrZavlahyRep w2;
    w2.Nastav(&p);
    EXPECT_EQ(w2.Stranky->currentIndex(), 1);
    w2.Stranky->setCurrentIndex(0);
    w2.reject();
}

// Each page has its own "Tisk" where the user reads it, and the button below the pages prints
// too: each click prints the bill once, with the sums of all three parts.
TEST(IrrigationBillWindow, EveryPagesPrintButtonPrintsTheBill) {
    tProjekt p;
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.5);
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 1.5);
    PotrubiDoProjektu(p, QStringLiteral("Sever"), 7.5);
    const QLocale l;
    const QStringList soucty = {
        QStringLiteral("2|Celkem:||||") + l.toString(24.0, 'f', 2),
        l.toString(7.5, 'f', 1) + QStringLiteral("|Celkem:\n"),
        l.toString(3.0, 'f', 3) + QStringLiteral("|Celkem:|2|") + l.toString(7.5, 'f', 1),
    };
    struct tPripad {
        int stranka;         // the tab clicked first
        const char *tlacitko;
    };
    const tPripad pripady[] = {
        {0, "bTiskPostrikovace"}, {1, "bTiskPotrubi"}, {2, "bTiskSekce"}, {1, "aPostrikovaceTisk"},
    };
    TrZavlahyRep w;
    w.Nastav(&p);
    w.show();
    ASSERT_TRUE(Cekani::Ukazano(&w));
    QTabBar *zalozky = w.Stranky->tabBar();
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.tlacitko);
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(c.stranka).center());
        ASSERT_EQ(w.Stranky->currentIndex(), c.stranka);
        auto *tisk = w.findChild<QPushButton *>(QString::fromLatin1(c.tlacitko));
        ASSERT_NE(tisk, nullptr);
        ASSERT_TRUE(tisk->isVisible());
        // A page's own button stands on that page.
        if (QByteArray(c.tlacitko).startsWith("bTisk")) EXPECT_EQ(tisk->parentWidget(), w.Stranky->currentWidget());
        int tisku = 0;
        QString text;
        const FastreportUtil::tProhlizec pred = FastreportUtil::NastavProhlizec([&](tSestava &s, bool, double) {
            ++tisku;
            text = Radky(s);
        });
        QTest::mouseClick(tisk, Qt::LeftButton, {}, tisk->rect().center());
        FastreportUtil::NastavProhlizec(pred);
        EXPECT_EQ(tisku, 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Seznam prvků závlah"))) << text.toStdString();
        for (const QString &soucet : soucty) EXPECT_TRUE(text.contains(soucet)) << soucet.toStdString();
    }
    w.hide();
}

TEST(IrrigationBillWindow, RegisteredAsTheProjectsWindowWithTheOrdinaryPointer) {
    tProjekt p;
    PostrikovacDoProjektu(p, QStringLiteral("Sever"), QStringLiteral("Xrainy"), 12, 2);
    const OknaPrehledu::tOtevreni pred = OknaPrehledu::Registruj(tOknoPrehledu::SeznamZavlah, {});
    {
        const tRegistrovano<tKrokRegistrace::NahledySestav> registrace;
        const OknaPrehledu::tOtevreni &otevreni = OknaPrehledu::Dej(tOknoPrehledu::SeznamZavlah);
        ASSERT_TRUE(otevreni);
        int radku = -1;
        QString titulek;
        Qt::CursorShape kurzor = Qt::WaitCursor;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *w = qobject_cast<TrZavlahyRep *>(QApplication::activeModalWidget());
            if (!w) return;
            titulek = w->windowTitle();
            radku = w->grPostrikovace->rowCount();
            kurzor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            w->reject();
        });
        // Opened under the command's hourglass, the open window shows the ordinary pointer, and
        // the hourglass is back when it closes.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        otevreni(&p);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(titulek, QStringLiteral("Seznam prvků závlah"));
        EXPECT_EQ(radku, 1);
        EXPECT_EQ(kurzor, Qt::ArrowCursor);
    }
    // The registration's undoing leaves no window behind.
    EXPECT_FALSE(OknaPrehledu::Dej(tOknoPrehledu::SeznamZavlah));
    OknaPrehledu::Registruj(tOknoPrehledu::SeznamZavlah, pred);
    p.VsechnyPrvky.FreeObjectsAndClear();
}

TEST(IrrigationProject, ConnectedPartsSaveAndReopenWhole) {
    // A project holding a sprinkler, a coupling and the pipe between them, with a coloured
    // section: the file reads without a question, writes the same bytes again, and the pipe is
    // still joined to both nodes.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    tProjektSeznamu f;
    tZaznamDialogu dialogy;
    tProjekt &p = f.projekt;
    p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Sever"), 0xFF00FF00u);
    p.OznaceniZavlah.PotrubiSekce = true;
    // Each part takes its id before it joins the list, as the program adds them.
    auto *a = new tZavlahaPostrikovac(&p);
    a->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    a->Sekce = QStringLiteral("Sever");
    a->Model = QStringLiteral("Xrainy 5");
    a->Cena = 12;
    a->Prutok = 1.5;
    p.VsechnyPrvky.Add(a);
    a->Y = -2.5;
    a->Dosah = 1.5;
    auto *b = new tZavlahaSpojka(&p);
    b->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    b->Y = 2.5;
    b->Dosah = 1.5;
    b->Sekce = QStringLiteral("Sever");
    p.VsechnyPrvky.Add(b);
    // Vertical from 1 m above the sprinkler to 1 m below the coupling.
    auto *t = new tZavlahaPotrubi(&p);
    t->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    t->OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    t->VytvorCaru(2, v, 0xF003);
    t->Sekce = QStringLiteral("Sever");
    t->PrumerPotrubi = 0.75;
    p.VsechnyPrvky.Add(t);
    t->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(t->Propojeni[0], a->IdPrvku());
    ASSERT_EQ(t->Propojeni[1], b->IdPrvku());
    ASSERT_DOUBLE_EQ(t->SpocitejDelku(false), 5.0);

    TMemoryStream m;
    p.Put(m);
    const QByteArray prvni = m.Data();
    m.SetPosition(0);
    tProjekt znovu;
    znovu.Get(m, false);
    EXPECT_TRUE(dialogy.Texty().isEmpty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(znovu.VsechnyPrvky.Count(), 3);
    auto *a2 = dynamic_cast<tZavlahaPostrikovac *>(znovu.VsechnyPrvky[0]);
    auto *b2 = dynamic_cast<tZavlahaSpojka *>(znovu.VsechnyPrvky[1]);
    auto *t2 = dynamic_cast<tZavlahaPotrubi *>(znovu.VsechnyPrvky[2]);
    ASSERT_TRUE(a2 && b2 && t2);
    EXPECT_EQ(t2->DejUzel(0), a2);
    EXPECT_EQ(t2->DejUzel(1), b2);
    ASSERT_EQ(a2->Potrubi.size(), 1u);
    EXPECT_EQ(a2->Potrubi[0].Cislo, t2->IdPrvku());
    EXPECT_DOUBLE_EQ(t2->SpocitejDelku(false), 5.0);
    EXPECT_EQ(a2->Model, QStringLiteral("Xrainy 5"));
    EXPECT_EQ(znovu.OznaceniZavlah.DejBarvuSekceBgra(QStringLiteral("Sever")), 0xFF00FF00u);
    EXPECT_TRUE(znovu.OznaceniZavlah.PotrubiSekce);
    // The reopened project sums up as the saved one did.
    const tSouhrny pred(p, SouhrnZavlah::vpVsechny, true), po(znovu, SouhrnZavlah::vpVsechny, true);
    ASSERT_EQ(po.sekce.Count(), 1);
    EXPECT_DOUBLE_EQ(po.sekce[0].fDelkaPotrubi, 5.0);
    EXPECT_DOUBLE_EQ(pred.sekce[0].fDelkaPotrubi, 5.0);
    EXPECT_DOUBLE_EQ(po.sekce[0].fPrutokCelkem, 1.5);
    TMemoryStream m2;
    znovu.Put(m2);
    EXPECT_EQ(m2.Data(), prvni);
    znovu.VsechnyPrvky.FreeObjectsAndClear();
}
