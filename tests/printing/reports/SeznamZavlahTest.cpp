// The irrigation bill of materials: the summaries gathered from a project's elements by the
// element choice, and the band report with its three sub-reports and their sums.
#include <gtest/gtest.h>

#include <QLocale>

#include "elements/landscape/Zavlahy.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/SouhrnZavlah.h"
#include "printing/reports/ZavlahyRep.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"
#include "survey/ZavlahyDb.h"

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
    EXPECT_TRUE(text.contains(QStringLiteral("Celkem:|3|") + l.toString(34.0, 'f', 2))) << text.toStdString();
    // Pipes: one row of 10 m, sum 10 m.
    EXPECT_TRUE(text.contains(QStringLiteral("Celkem:|") + l.toString(10.0, 'f', 1))) << text.toStdString();
    // Sections: flow 3, three sprinklers, 10 m of pipe.
    EXPECT_TRUE(text.contains(QStringLiteral("Celkem:|") + l.toString(3.0, 'f', 3) + QStringLiteral("|3|") +
                              l.toString(10.0, 'f', 1)))
        << text.toStdString();
    // The swatch of a coloured section is placed on its rows only.
    int vzorky = 0;
    for (const auto &strana : r.Strany())
        for (const auto &pas : strana.Pasy) vzorky += int(pas.Obrazky.size());
    EXPECT_EQ(vzorky, 3);  // the sprinkler row, the pipe row and the section row of Sever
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
    EXPECT_TRUE(text.contains(QStringLiteral("Celkom:|0|") + l.toString(0.0, 'f', 2))) << text.toStdString();
    // The section part keeps its Czech labels.
    EXPECT_TRUE(text.contains(QStringLiteral("Celkem:|") + l.toString(0.0, 'f', 3) + QStringLiteral("|0|")))
        << text.toStdString();
    EXPECT_EQ(r.Promenne.value(QStringLiteral("Jazyk")), QStringLiteral("SK"));
}
