// The terrain point and edge dialogs, offscreen: merged values over several elements, the
// point number kept or cleared, a wrong number leaving every point untouched, the height
// button of a new point, the options handed to the window's terrain, the auxiliary point's
// cascade, and the edge's two choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../TerenTestPomocne.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "project/Okna.h"
#include "project/Prvky.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "common/Cekani.h"

namespace {

class BodTerenuFormular : public ::testing::Test {
protected:
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    tZaznamSluzeb sluzby;
    tTestTeren T;
    tOkno okno;
    BodTerenuFormular() {
        okno.Info.fTypOkna = toTeren;
        okno.Info.fTer = T.teren.get();
    }
    static void Pridej(tVyber &v, std::initializer_list<tObjektHT *> prvky) {
        for (tObjektHT *p : prvky) v.Add(p, false);
    }
};

}  // namespace

TEST_F(BodTerenuFormular, CisloBoduSlouceneASmazane) {
    struct tPripad {
        const char *popis;
        int32_t cislaPred[2];
        int pocet;
        QString zobrazeno;
        QString napsano;
        int32_t cislaPo[2];
    };
    const tPripad pripady[] = {
        {"two numbers differ: empty, kept", {7, 9}, 2, QString(), QString(), {7, 9}},
        {"two agree", {7, 7}, 2, QStringLiteral("7"), QStringLiteral("12"), {12, 12}},
        {"cleared on two: both kept", {7, 7}, 2, QStringLiteral("7"), QString(), {7, 7}},
        {"cleared on one: zero", {7, 0}, 1, QStringLiteral("7"), QString(), {0, 0}},
        {"zero is shown empty", {0, 0}, 1, QString(), QStringLiteral("$10"), {16, 0}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tBodTerenu *a = T.Bod(0, 0, 1), *b = T.Bod(5, 0, 2);
        a->CisloBodu = c.cislaPred[0];
        b->CisloBodu = c.cislaPred[1];
        tVyber v(&T.projekt);
        if (c.pocet == 2) Pridej(v, {a, b});
        else Pridej(v, {a});
        TBodTerenuForm f;
        f.Nastav(&v, &okno, false);
        EXPECT_EQ(f.eCisloBodu->text(), c.zobrazeno);
        f.eCisloBodu->setText(c.napsano);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(a->CisloBodu, c.cislaPo[0]);
        if (c.pocet == 2) EXPECT_EQ(b->CisloBodu, c.cislaPo[1]);
    }
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

TEST_F(BodTerenuFormular, SouradniceVyskaPoznamkaAPomocny) {
    tBodTerenu *a = T.Bod(1.5, 2, 3.25), *b = T.Bod(1.5, 4, 3.25);
    a->Poznamka = QStringLiteral("roh");
    b->Poznamka = QStringLiteral("roh");
    b->Pomocny = true;
    tVyber v(&T.projekt);
    Pridej(v, {a, b});
    TBodTerenuForm f;
    f.Nastav(&v, &okno, false);
    EXPECT_EQ(f.windowTitle().section(QLatin1Char('['), 0, 0).trimmed(), QStringLiteral("Bod terénu"));
    EXPECT_EQ(f.eX->text(), QStringLiteral("1,5"));
    EXPECT_EQ(f.eY->text(), QString());  // the points differ
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("3,25"));
    EXPECT_EQ(f.ePoznamka->text(), QStringLiteral("roh"));
    EXPECT_EQ(f.ePomocny->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.ePomocny->isTristate());
    // Empty edits keep each point's own value; a grey box keeps each one's flag.
    f.eX->clear();
    f.eVyska->setText(QStringLiteral("2*2"));
    f.ePoznamka->setText(QStringLiteral("  nová  "));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(a->X, 1.5);
    EXPECT_EQ(b->Y, 4);
    EXPECT_EQ(a->Z, 4);
    EXPECT_EQ(b->Z, 4);
    EXPECT_EQ(a->Poznamka, QStringLiteral("nová"));
    EXPECT_FALSE(a->Pomocny);
    EXPECT_TRUE(b->Pomocny);
    // The entered height is the terrain's next default.
    EXPECT_EQ(T.teren->LastZ, 4);
}

// A wrong number stops with its message and the dialog open; no point has changed.
TEST_F(BodTerenuFormular, ChybneCisloNezmeniNic) {
    struct tPripad {
        const char *pole;
        QString text;
        QString zprava;
    };
    const tPripad pripady[] = {
        {"eCisloBodu", QStringLiteral("1,5"), QStringLiteral("Číslo bodu: hodnota „1,5“ (celé číslo) je chybně zadána.")},
        {"eX", QStringLiteral("abc"), QStringLiteral("Souřadnice X: hodnota „abc“ (desetinné číslo) je chybně zadána.")},
        {"eVyska", QStringLiteral("2+"), QStringLiteral("Výška: hodnota „2+“ (desetinné číslo) je chybně zadána.")},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.pole);
        tBodTerenu *a = T.Bod(1, 1, 1);
        a->CisloBodu = 3;
        tVyber v(&T.projekt);
        Pridej(v, {a});
        TBodTerenuForm f;
        f.Nastav(&v, &okno, false);
        f.eCisloBodu->setText(QStringLiteral("4"));
        f.eY->setText(QStringLiteral("8"));
        f.findChild<QLineEdit *>(QString::fromLatin1(c.pole))->setText(c.text);
        zpravy.zaznamy.clear();
        f.OK->click();
        EXPECT_NE(f.result(), ModalniVysledek::mrOk);
        ASSERT_EQ(zpravy.zaznamy.size(), 1u);
        EXPECT_EQ(zpravy.zaznamy[0].text.toStdString(), c.zprava.toStdString());
        EXPECT_EQ(a->CisloBodu, 3);
        EXPECT_EQ(a->Y, 1);
        EXPECT_EQ(a->Z, 1);
    }
}

TEST_F(BodTerenuFormular, TlacitkoVyskyAVolbyTerenu) {
    // A triangle rising along x: the height at (2, 1) is 1 + 2 * 0.5 = 2.
    tBodTerenu *a = T.Bod(0, 0, 1), *b = T.Bod(8, 0, 5), *c = T.Bod(0, 8, 1);
    T.Usecka(a, b);
    T.Usecka(b, c);
    T.Usecka(c, a);
    ASSERT_EQ(T.PocetTroj(), 1);
    T.teren->PtatNaVysku = false;
    T.teren->AutoPropojit = true;
    T.teren->AutoPropojitVyhladit = true;
    tBodTerenu *novy = T.Bod(2, 1, 0);
    tVyber v(&T.projekt);
    Pridej(v, {novy});
    {
        TBodTerenuForm f;
        f.Nastav(&v, &okno, true);
        ASSERT_TRUE(f.AktVyskaEx);
        EXPECT_NEAR(f.AktVyska, 2, 1e-12);
        EXPECT_EQ(QString(f.eAkt->text()).remove(u'&'), QStringLiteral("V = 2,00"));
        EXPECT_TRUE(f.eAkt->isEnabled());
        EXPECT_FALSE(f.ePtatNaVysku->isChecked());
        EXPECT_TRUE(f.eAutoPropojit->isChecked());
        EXPECT_TRUE(f.eAutoPropojitVyhladit->isChecked());
        EXPECT_TRUE(f.eAutoPropojitVyhladit->isEnabled());
        f.eAkt->click();
        EXPECT_EQ(f.eVyska->text(), QStringLiteral("2,00"));
        // Switching joining off disables its two kinds; the options go to the terrain on OK.
        f.eAutoPropojit->setChecked(false);
        EXPECT_FALSE(f.eAutoPropojitHrana->isEnabled());
        f.ePtatNaVysku->setChecked(true);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(novy->Z, 2);
        EXPECT_TRUE(T.teren->PtatNaVysku);
        EXPECT_FALSE(T.teren->AutoPropojit);
        EXPECT_TRUE(T.teren->AutoPropojitVyhladit);
    }
    // An existing point, or a new one outside every triangle: the height is not known.
    tBodTerenu *venku = T.Bod(20, 20, 0);
    tVyber v2(&T.projekt);
    Pridej(v2, {venku});
    for (const bool jeNovy : {false, true}) {
        SCOPED_TRACE(jeNovy);
        TBodTerenuForm f;
        f.Nastav(jeNovy ? &v2 : &v, &okno, jeNovy);
        EXPECT_FALSE(f.AktVyskaEx);
        EXPECT_EQ(QString(f.eAkt->text()).remove(u'&'), QStringLiteral("V = ?"));
        EXPECT_FALSE(f.eAkt->isEnabled());
    }
    // Without a window the terrain options cannot be set.
    TBodTerenuForm f;
    f.Nastav(&v, nullptr, false);
    EXPECT_FALSE(f.ePtatNaVysku->isEnabled());
    EXPECT_FALSE(f.eAutoPropojit->isEnabled());
    EXPECT_FALSE(f.eAutoPropojitHrana->isChecked());
    EXPECT_FALSE(f.eAutoPropojitVyhladit->isChecked());
}

// The height button shows the terrain height with the configured decimals for heights, and
// a click writes the same number into the height that OK then reads back.
// The height button shows the terrain height with the configured decimals for heights, and
// a click writes the same number into the height that OK then reads back.
TEST_F(BodTerenuFormular, TlacitkoVyskyPodleNastaveniDesetinnychMist) {
    const uint8_t puvodne = ConfigDat::Config().DesMistaSouradnic;
    const QString mezera = QLocale().groupSeparator();
    const struct {
        uint8_t des;
        QString popis, vyska;
        double z;
    } pripady[] = {{0, "V = 1" + mezera + "002", "1002", 1002},
                   {3, "V = 1" + mezera + "002,250", "1002,250", 1002.25},
                   {2, "V = 1" + mezera + "002,25", "1002,25", 1002.25}};
    double posun = 0;
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.des));
        // A triangle of its own for each case (a new point inside splits it), rising along x:
        // 1002.25 at 2.5 m from its west side.
        tBodTerenu *a = T.Bod(posun, 0, 1001), *b = T.Bod(posun + 8, 0, 1005), *c = T.Bod(posun, 8, 1001);
        T.Usecka(a, b);
        T.Usecka(b, c);
        T.Usecka(c, a);
        ConfigDat::Config().DesMistaSouradnic = p.des;
        tBodTerenu *novy = T.Bod(posun + 2.5, 1, 0);
        posun += 20;
        tVyber v(&T.projekt);
        Pridej(v, {novy});
        TBodTerenuForm f;
        f.Nastav(&v, &okno, true);
        f.show();
        EXPECT_EQ(QString(f.eAkt->text()).remove(u'&'), p.popis);
        QTest::mouseClick(f.eAkt, Qt::LeftButton);
        EXPECT_EQ(f.eVyska->text(), p.vyska);
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk) << zpravy.Texty().join('|').toStdString();
        EXPECT_DOUBLE_EQ(novy->Z, p.z);
    }
    ConfigDat::Config().DesMistaSouradnic = puvodne;
}

TEST_F(BodTerenuFormular, PomocnyBodZtratiHrany) {
    tBodTerenu *a = T.Bod(0, 0), *b = T.Bod(4, 0), *c = T.Bod(0, 4);
    T.Usecka(a, b);
    T.Usecka(a, c);
    ASSERT_EQ(a->SeznamHran.Count(), 2);
    tVyber v(&T.projekt);
    Pridej(v, {a});
    TBodTerenuForm f;
    f.Nastav(&v, &okno, false);
    EXPECT_FALSE(f.ePomocny->isTristate());
    f.ePomocny->setChecked(true);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(a->Pomocny);
    EXPECT_EQ(a->SeznamHran.Count(), 0);
    EXPECT_EQ(T.PocetHran(), 0);
}

TEST_F(BodTerenuFormular, UseckaOstraNeboObla) {
    tBodTerenu *a = T.Bod(0, 0), *b = T.Bod(4, 0), *c = T.Bod(0, 4);
    tUseckaTerenu *ab = T.Usecka(a, b, false), *ac = T.Usecka(a, c, false);
    struct tPripad {
        const char *popis;
        bool pred[2];
        int volba;  // 0 none, 1 sharp, 2 smooth
        bool ne, ano;
        bool po[2];
    };
    const tPripad pripady[] = {
        {"both sharp, made smooth", {false, false}, 2, true, false, {true, true}},
        {"both smooth, made sharp", {true, true}, 1, false, true, {false, false}},
        {"they differ, left so", {true, false}, 0, false, false, {true, false}},
        {"they differ, made sharp", {true, false}, 1, false, false, {false, false}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        ab->Vyhladit = c.pred[0];
        ac->Vyhladit = c.pred[1];
        tVyber v(&T.projekt);
        Pridej(v, {ab, ac});
        TUseckaTerenuForm f;
        f.Nastav(&v, &okno, false);
        EXPECT_EQ(f.eVyhladitNe->isChecked(), c.ne);
        EXPECT_EQ(f.eVyhladitAno->isChecked(), c.ano);
        if (c.volba == 1) f.eVyhladitNe->setChecked(true);
        if (c.volba == 2) f.eVyhladitAno->setChecked(true);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(ab->Vyhladit, c.po[0]);
        EXPECT_EQ(ac->Vyhladit, c.po[1]);
    }
    // A double click on a choice confirms the dialog with it.
    ab->Vyhladit = ac->Vyhladit = false;
    tVyber v(&T.projekt);
    Pridej(v, {ab});
    TUseckaTerenuForm f;
    f.Nastav(&v, &okno, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QTest::mouseDClick(f.eVyhladitAno, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(ab->Vyhladit);
    EXPECT_TRUE(zpravy.zaznamy.empty());
}
