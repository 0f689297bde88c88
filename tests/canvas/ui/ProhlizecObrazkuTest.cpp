// The picture viewer: a picture larger than the work area opens fitted to it, the zoom keys
// and the wheel step by their factors within 1 % and 300 %, an unreadable file leaves a
// placeholder and its message, and closing the viewer closes the window it was opened for.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "canvas/ui/ProhlizecObrazku.h"
#include "common/ZaznamDialogu.h"
#include "common/Cekani.h"

namespace {
const QRect kPlocha(0, 0, 1920, 1080);
}

TEST(ProhlizecObrazku, RozlozeniAUvodniMeritko) {
    const struct {
        QSize obrazek;
        int horni;
        int meritko;
        QSize klient;
        bool x, y;
    } pripady[] = {
        {{6000, 4000}, 0, 2525, {1515, 1010}, false, false},
        {{800, 600}, 0, 10000, {800, 600}, false, false},     // fits: shown at 100 %
        {{4000, 500}, 0, 4480, {1792, 224}, false, false},    // wide: fitted by the width
        {{6000, 4000}, 500, 1337, {802, 535}, false, false},  // lower top: less room below it
        {{20, 10}, 0, 10000, {20, 10}, false, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.obrazek.width() << "x" << p.obrazek.height() << " top " << p.horni);
        const int m = TProhlizecObrazkuForm::UvodniMeritko(p.obrazek, kPlocha, p.horni);
        EXPECT_EQ(m, p.meritko);
        const tRozlozeniProhlizece r = TProhlizecObrazkuForm::SpocitejRozlozeni(p.obrazek, m, kPlocha, p.horni);
        EXPECT_EQ(r.klient, p.klient);
        EXPECT_EQ(r.scrollbarX, p.x);
        EXPECT_EQ(r.scrollbarY, p.y);
        EXPECT_EQ(r.levy, (1920 - p.klient.width()) / 2);
    }
    // At 100 % a large picture needs both bars and fills 19/20 of the work area.
    const tRozlozeniProhlizece r = TProhlizecObrazkuForm::SpocitejRozlozeni({6000, 4000}, 10000, kPlocha, 0);
    EXPECT_TRUE(r.scrollbarX);
    EXPECT_TRUE(r.scrollbarY);
    EXPECT_EQ(r.klient, QSize(1824, 1026));
}

TEST(ProhlizecObrazku, KlavesyAKoleckoMeniMeritkoVMezich) {
    TProhlizecObrazkuForm f;
    f.NastavPracovniPlochu(kPlocha);
    f.Nastav(0, {}, nullptr, QStringLiteral("Dub"));
    f.NastavObrazek(QImage(6000, 4000, QImage::Format_Mono));
    EXPECT_EQ(f.Meritko(), 2525);
    EXPECT_EQ(f.Rozlozeni().klient, QSize(1515, 1010));
    EXPECT_FALSE(f.ChceScrollbarX());
    EXPECT_FALSE(f.ChceScrollbarY());
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Dub (6000 x 4000, 25"))) << f.windowTitle().toStdString();
    f.show();
    for (int ocekavane : {2971, 3495, 4112}) {
        QTest::keyClick(&f, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(f.Meritko(), ocekavane);
    }
    EXPECT_TRUE(f.ChceScrollbarX());
    EXPECT_TRUE(f.ChceScrollbarY());
    EXPECT_EQ(f.Rozlozeni().klient, QSize(1824, 1026));
    QTest::keyClick(&f, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(f.Meritko(), 3495);
    // One notch away from the user zooms in by 1 / 0.965^3, one towards the user out.
    f.NastavMeritko(10000);
    f.ZoomKoleckem(120);
    EXPECT_EQ(f.Meritko(), 11128);
    f.ZoomKoleckem(-120);
    EXPECT_EQ(f.Meritko(), 10000);
    const struct {
        int zadane, ocekavane;
    } meze[] = {{50, 100}, {100, 100}, {30000, 30000}, {40000, 30000}, {-5, 100}};
    for (const auto &m : meze) {
        f.NastavMeritko(m.zadane);
        EXPECT_EQ(f.Meritko(), m.ocekavane) << m.zadane;
    }
    f.NastavMeritko(100);
    QTest::keyClick(&f, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(f.Meritko(), 100);
    f.NastavMeritko(30000);
    QTest::keyClick(&f, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(f.Meritko(), 30000);
}

TEST(ProhlizecObrazku, PoskozenySouborAZavreniSOtviratelem) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("poskozeny.jpg"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
    }
    tZaznamDialogu dialogy;
    QDialog opener;
    opener.show();
    auto *f = new TProhlizecObrazkuForm(&opener);
    f->NastavPracovniPlochu(kPlocha);
    f->Nastav(0, soubor, &opener, QStringLiteral("x"));
    f->show();
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_FALSE(dialogy.zaznamy[0].text.isEmpty());
    EXPECT_FALSE(f->Obrazek().isNull());  // the placeholder
    EXPECT_TRUE(f->isVisible());
    // Esc closes the viewer, and the window it was opened for closes with it.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    Cekani::Obehni();
    EXPECT_FALSE(opener.isVisible());
}
