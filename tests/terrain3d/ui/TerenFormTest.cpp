// The terrain properties dialog and its band editor, offscreen: filling from the terrain, OK
// writing every field, a wrong number leaving the terrain untouched, the emphasis combo, and
// the band editor driven with the mouse.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "common/Lokalizace.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "project/Projekt.h"
#include "terrain3d/PasyBarev.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/TerenForm.h"
#include "common/Cekani.h"

namespace {

void PrepisTerenu(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

class TerenFormular : public ::testing::Test {
protected:
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    tProjekt projekt;
    tTeren teren{&projekt};
};

} // namespace

TEST_F(TerenFormular, PlniAOkZapiseVse) {
    teren.Nazev = QStringLiteral("Stávající terén");
    teren.KrokVrstevnic = 0.25;
    teren.ZvyrazneniVrstevnicPo = 4;
    teren.TloustkaVrstevnicZakladni = 2;
    TTerenForm f;
    f.Nastav2(&teren, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vlastnosti modelace terénu"));
    EXPECT_EQ(f.eStranky->tabText(0), QStringLiteral("Základní nastavení"));
    EXPECT_EQ(f.eStranky->tabText(1), QStringLiteral("Popisky terénu"));
    EXPECT_EQ(f.eNazev->text(), teren.Nazev);
    EXPECT_EQ(f.eKrokVrstevnic->text(), QStringLiteral("0,25"));
    EXPECT_EQ(f.eZvyrazneniVrstevnicPo->currentText(), QStringLiteral("4"));
    EXPECT_EQ(f.eTloustkaVrstevnicZakladni->count(), 13);
    EXPECT_EQ(f.eTloustkaVrstevnicZakladni->currentIndex(), 2);

    // Bands edited through the band editor (scripted), then OK.
    f.UpravPasy = [](tBarvyListy &p) {
        PasyBarev::Posun(p, 1, 100);
        return true;
    };
    f.aBarvyVysek->click();
    f.show();
    PrepisTerenu(f.eNazev, QStringLiteral("Nový terén"));
    PrepisTerenu(f.eChceMaxZ, QStringLiteral("12,5"));
    PrepisTerenu(f.eKrokMrizky, QStringLiteral("2"));
    f.eZvyrazneniVrstevnicPo->setEditText(QStringLiteral("3"));
    f.eTloustkaVrstevnicZvyraznena->setCurrentIndex(9);
    f.ePoznamky[4]->setChecked(true);
    f.findChild<QPushButton *>(QStringLiteral("aOk"))->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(zpravy.zaznamy.empty());
    EXPECT_EQ(teren.Nazev, QStringLiteral("Nový terén"));
    EXPECT_EQ(teren.ChceMaxZ, 12.5);
    EXPECT_EQ(teren.MaxZ, 12.5);  // the effective range follows
    EXPECT_EQ(teren.KrokMrizky, 2.0);
    EXPECT_EQ(teren.ZvyrazneniVrstevnicPo, 3);
    EXPECT_EQ(teren.TloustkaVrstevnicZvyraznena, 9);
    EXPECT_TRUE(teren.PoznamkyVsechnaVelka);
    EXPECT_EQ(teren.BarvyListy[1].Index, 100);
}

// A wrong number anywhere: the message, the dialog open on the page of the edit, and nothing
// written, not even the fields before it.
TEST_F(TerenFormular, ChybneCisloNezapiseNic) {
    const struct {
        QLineEdit *TTerenForm::*edit;
        int stranka;
        const char *nazev;  // the field as its caption (and its group, where captions repeat) names it
    } pripady[] = {{&TTerenForm::eKrokMrizky, 0, "Velikost vykreslované mřížky"},
                   {&TTerenForm::ePoznamkyVelikost, 1, "Písmo pro čísla bodů a poznámky – velikost"},
                   {&TTerenForm::eChceMinZ, 0, "Nejmenší výška na pozemku"}};
    for (const auto &p : pripady) {
        zpravy.zaznamy.clear();
        teren.Nazev = QStringLiteral("Původní");
        teren.KrokVrstevnic = 0.5;
        TTerenForm f;
        f.Nastav2(&teren, false);
        f.show();
        PrepisTerenu(f.eNazev, QStringLiteral("Jiný"));
        PrepisTerenu(f.eKrokVrstevnic, QStringLiteral("1"));
        PrepisTerenu(f.*(p.edit), QStringLiteral("abc"));
        f.findChild<QPushButton *>(QStringLiteral("aOk"))->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), QDialog::Accepted);
        ASSERT_EQ(zpravy.zaznamy.size(), 1u);
        EXPECT_EQ(zpravy.zaznamy[0].text,
                  QString::fromUtf8(p.nazev) + QStringLiteral(": hodnota „abc“ (desetinné číslo) je chybně zadána."));
        EXPECT_EQ(f.eStranky->currentIndex(), p.stranka);
        EXPECT_EQ(teren.Nazev, QStringLiteral("Původní"));
        EXPECT_EQ(teren.KrokVrstevnic, 0.5);
    }
}

// OK without touching the label fonts keeps their stored names (also one this machine lacks
// and shows through a substitute); a font the user types in is stored as typed.
TEST_F(TerenFormular, OkKeepsTheStoredFontNames) {
    const QString chybejici = QStringLiteral("Písmo, které nikde není");
    ASSERT_FALSE(QFontDatabase::families().contains(chybejici));
    teren.VyskyPismo = QStringLiteral("Arial");
    teren.PoznamkyPismo = chybejici;
    for (int pruchod = 0; pruchod < 2; ++pruchod) {
        TTerenForm f;
        f.Nastav2(&teren, false);
        f.show();
        EXPECT_EQ(f.eVyskyPismo->currentText(), QStringLiteral("Arial"));
        EXPECT_EQ(f.ePoznamkyPismo->currentText(), chybejici);
        f.findChild<QPushButton *>(QStringLiteral("aOk"))->click();
        ASSERT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(teren.VyskyPismo, QStringLiteral("Arial"));
        EXPECT_EQ(teren.PoznamkyPismo, chybejici);
    }
    const QString jine = QFontDatabase::families().value(0);
    ASSERT_FALSE(jine.isEmpty());
    TTerenForm f;
    f.Nastav2(&teren, false);
    f.show();
    QTest::mouseClick(f.eStranky->tabBar(), Qt::LeftButton, {}, f.eStranky->tabBar()->tabRect(1).center());
    QLineEdit *edit = f.eVyskyPismo->lineEdit();
    edit->setFocus();
    edit->selectAll();
    for (QChar ch : jine) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    f.findChild<QPushButton *>(QStringLiteral("aOk"))->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(teren.VyskyPismo, jine);
    EXPECT_EQ(teren.PoznamkyPismo, chybejici);
}

TEST(TerenFormZvyrazneni, TextACteni) {
    const struct {
        QString text;
        int32_t po;
    } cteni[] = {{"3", 3}, {"10", 10}, {"1", 0}, {"abc", 0}, {"- žádné -", 0}, {" 4 ", 4}, {"-2", 0}};
    for (const auto &c : cteni) EXPECT_EQ(TerenForm::CtiZvyrazneni(c.text), c.po) << c.text.toStdString();
    EXPECT_EQ(TerenForm::TextZvyrazneni(0), QStringLiteral("- žádné -"));
    EXPECT_EQ(TerenForm::TextZvyrazneni(1), QStringLiteral("- žádné -"));
    EXPECT_EQ(TerenForm::TextZvyrazneni(5), QStringLiteral("5"));
}

// The band editor with the mouse: a click between handles adds a band, a drag moves it and
// stops 5 units before a neighbour, a drag below the handles deletes, a right click recolours.
TEST(TerenPasyBarev, MysiVEditoru) {
    TNastaveniBarevTerenuForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nastavení barev pro znázornění terénu"));
    tPasyBarevWidget *w = f.ePasy;
    w->Pasy = VychoziBarvyListy();
    f.resize(560, 220);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const int yZnacky = w->height() - 20;
    // Add at index 60.
    const int x60 = w->IndexNaX(60);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x60, yZnacky));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x60, yZnacky));
    ASSERT_EQ(PasyBarev::Pocet(w->Pasy), 4);
    EXPECT_NEAR(w->Pasy[1].Index, 60, 1);
    // Drag it onto the next band (152): it stops 5 before.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(w->IndexNaX(w->Pasy[1].Index), yZnacky));
    QMouseEvent tah(QEvent::MouseMove, QPointF(w->IndexNaX(200), yZnacky), w->mapToGlobal(QPointF(w->IndexNaX(200), yZnacky)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &tah);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(w->IndexNaX(200), yZnacky));
    EXPECT_EQ(w->Pasy[1].Index, 147);
    // Drag below the handle area: deleted.
    const int x = w->IndexNaX(w->Pasy[1].Index);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x, yZnacky));
    QMouseEvent dolu(QEvent::MouseMove, QPointF(x, w->height() + 30), w->mapToGlobal(QPointF(x, w->height() + 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dolu);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x, w->height() + 30));
    EXPECT_EQ(PasyBarev::Pocet(w->Pasy), 3);
    // Right click on the first band opens the colour choice.
    w->VyberBarvu = [](TColor &c) {
        c = Barva::RGB(1, 2, 3);
        return true;
    };
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(w->IndexNaX(0), yZnacky));
    EXPECT_EQ(w->Pasy[0].R, 1);
    EXPECT_EQ(w->Pasy[0].B, 3);
    // "Standardní nastavení" brings the default bands back.
    f.findChild<QPushButton *>(QStringLiteral("aStandardni"))->click();
    EXPECT_EQ(w->Pasy, VychoziBarvyListy());
}
