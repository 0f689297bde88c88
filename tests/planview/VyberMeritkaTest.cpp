// The scale choice: the usual scales, another one typed (also by typing a digit anywhere),
// F4, the lower limit of 0.1 and a wrong number.
#include "planview/ui/VyberMeritka.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "common/Cekani.h"
#include "common/KontrolaOken.h"

namespace {
QRadioButton *Tlacitko(TVyberMeritkaForm &f, int m) {
    for (QRadioButton *r : f.Meritka)
        if (r->property("tag").toInt() == m) return r;
    return nullptr;
}
void Ukaz(TVyberMeritkaForm &f, double mer) {
    f.mer = mer;
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
}
} // namespace

TEST(VyberMeritka, OtevreniNaMeritku) {
    TVyberMeritkaForm f;
    EXPECT_EQ(f.Meritka.size(), 17);
    EXPECT_EQ(f.Meritka[14]->text(), QStringLiteral("1 : 2880"));
    Ukaz(f, 2880);
    EXPECT_TRUE(Tlacitko(f, 2880)->isChecked());
    EXPECT_FALSE(f.Jine->isEnabled());
    f.hide();
    Ukaz(f, 300);
    EXPECT_TRUE(f.xJine->isChecked());
    EXPECT_EQ(f.Jine->text(), QStringLiteral("300"));
    EXPECT_TRUE(f.Jine->isEnabled());
    EXPECT_EQ(f.Jine->selectedText(), QStringLiteral("300"));
    f.hide();
    Ukaz(f, 1);  // a layout window's magnification
    EXPECT_TRUE(f.xJine->isChecked());
    EXPECT_EQ(f.Jine->text(), QStringLiteral("1"));
}

TEST(VyberMeritka, CislicePrepneNaJine) {
    TVyberMeritkaForm f;
    Ukaz(f, 500);
    ASSERT_TRUE(Tlacitko(f, 500)->hasFocus());
    QTest::keyClick(Tlacitko(f, 500), Qt::Key_7);
    EXPECT_TRUE(f.xJine->isChecked());
    EXPECT_EQ(f.Jine->text(), QStringLiteral("7"));
    EXPECT_TRUE(f.Jine->hasFocus());
    QTest::keyClick(f.Jine, Qt::Key_5);  // typing goes on in the edit
    EXPECT_EQ(f.Jine->text(), QStringLiteral("75"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(f.mer, 75);
}

TEST(VyberMeritka, KliknutiF4AMinimum) {
    TVyberMeritkaForm f;
    Ukaz(f, 100);
    QTest::mouseClick(Tlacitko(f, 250), Qt::LeftButton);
    EXPECT_EQ(f.Jine->text(), QStringLiteral("250"));
    EXPECT_FALSE(f.Jine->isEnabled());
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_TRUE(f.xJine->isChecked());
    EXPECT_TRUE(f.Jine->hasFocus());
    // F4 selected the edit's text: typing replaces it.
    QTest::keyClicks(f.Jine, QStringLiteral("0.05"));
    EXPECT_EQ(f.Jine->text(), QStringLiteral("0.05"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.mer, 0.1);

    TVyberMeritkaForm g;
    Ukaz(g, 100);
    QTest::mouseDClick(Tlacitko(g, 1500), Qt::LeftButton);
    EXPECT_EQ(g.result(), 1);
    EXPECT_EQ(g.mer, 1500);
}

// The seventeen usual scales take no letters of their own: the keyboard reaches every scale
// through "jiné", whose letter moves to its edit, where any scale is typed. The sweeps' letter
// check passes over the scales for that reason alone, not by a list of their captions.
TEST(VyberMeritka, PismenoJinehoVedeKeKazdemuMeritku) {
    TVyberMeritkaForm f;
    Ukaz(f, 100);
    ASSERT_TRUE(Cekani::Aktivni(&f));
    EXPECT_EQ(KontrolaOken::TlacitkaBezPismene(&f), QStringList());
    EXPECT_EQ(KontrolaOken::KolizeMnemonik(&f), QStringList());
    const QChar pismeno = KontrolaOken::PismenoMnemoniky(f.xJine->text());
    ASSERT_FALSE(pismeno.isNull());
    QTest::keyClick(&f, pismeno.toLatin1(), Qt::AltModifier);
    EXPECT_EVENTUALLY(f.xJine->isChecked() && f.Jine->hasFocus());
    QTest::keyClicks(f.Jine, QStringLiteral("333"));
    QTest::keyClick(f.Jine, Qt::Key_Return);
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(f.mer, 333);
}

TEST(VyberMeritka, ChybneCislo) {
    tZaznamDialogu zaznam;
    TVyberMeritkaForm f;
    Ukaz(f, 100);
    QTest::keyClick(&f, Qt::Key_F4);
    QTest::keyClicks(f.Jine, QStringLiteral("abc"));
    EXPECT_EQ(f.Jine->text(), QStringLiteral("abc"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.mer, 100);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    EXPECT_TRUE(f.Jine->hasFocus());
    QTest::keyClick(f.Jine, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.Jine, QStringLiteral("2*100"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.mer, 200);
    EXPECT_EQ(f.Jine->text(), QStringLiteral("200"));
}

// The dialog fits the smallest screen and shows its texts whole: every scale, "jiné" with its
// edit and the wrapped note below them.
TEST(VyberMeritka, TextyCeleNaMalePlose) {
    TVyberMeritkaForm f;
    Ukaz(f, 100);
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
    QList<QAbstractButton *> tlacitka(f.Meritka.begin(), f.Meritka.end());
    tlacitka << f.xJine << f.btnOk << f.btnStorno;
    for (QAbstractButton *b : tlacitka) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    QLabel *poznamka = nullptr;
    for (QLabel *l : f.findChildren<QLabel *>())
        if (l->text().startsWith(QStringLiteral("Chcete-li zadat jiné měřítko"))) poznamka = l;
    ASSERT_TRUE(poznamka);
    EXPECT_TRUE(poznamka->text().endsWith(QStringLiteral("„jiné“.")));
    EXPECT_GE(poznamka->height(), poznamka->heightForWidth(poznamka->width()));
    EXPECT_TRUE(f.rect().contains(QRect(poznamka->mapTo(&f, QPoint(0, 0)), poznamka->size())));
}
