// The opacity frame: typed and picked values, the limit of 100, a value not given, one
// change event per change, and the ramp under the track bar.
#include "canvas/ui/frKryti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ui/TrackBar.h"
#include "common/Cekani.h"

namespace {
void Napis(QComboBox *c, const QString &text) {
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(c->lineEdit(), text);
}
} // namespace

TEST(frKryti, ZadavaniAUdalosti) {
    TfrKrytiFrame f;
    int zmeny = 0;
    f.PoZmene = [&](TfrKrytiFrame *s) {
        EXPECT_EQ(s, &f);
        ++zmeny;
    };
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_EQ(f.Hodnota(), 100);
    EXPECT_EQ(f.eKrytiTrackBar->value(), 100);

    f.SetHodnota(40);
    EXPECT_EQ(zmeny, 1);
    EXPECT_EQ(f.eKrytiTrackBar->value(), 40);
    EXPECT_EQ(f.eKryti->currentText(), QStringLiteral("40"));

    zmeny = 0;
    Napis(f.eKryti, QStringLiteral("150"));
    EXPECT_EQ(f.eKrytiTrackBar->value(), 100);
    EXPECT_EQ(f.eKryti->currentText(), QStringLiteral("150"));
    EXPECT_EQ(f.Hodnota(), 100);
    EXPECT_TRUE(f.HodnotaZadana());

    zmeny = 0;
    Napis(f.eKryti, QStringLiteral("abc"));
    EXPECT_EQ(zmeny, 0);
    EXPECT_FALSE(f.HodnotaZadana());
    EXPECT_EQ(f.Hodnota(), 0);
    EXPECT_EQ(f.eKrytiTrackBar->value(), 100);

    f.SetHodnota(20);
    zmeny = 0;
    Napis(f.eKryti, QStringLiteral("5"));
    EXPECT_EQ(zmeny, 1);  // "5" typed: one change (deleting the text made none)
    EXPECT_EQ(f.eKrytiTrackBar->value(), 5);

    f.SetHodnotaZadana(false);
    EXPECT_FALSE(f.HodnotaZadana());
    EXPECT_EQ(f.Hodnota(), 0);
    EXPECT_FALSE(f.eKrytiTrackBar->SliderVisible());
    f.SetHodnotaZadana(true);
    EXPECT_FALSE(f.HodnotaZadana());
    zmeny = 0;
    f.eKrytiTrackBar->setValue(70);  // as a move of the bar by the user
    EXPECT_EQ(zmeny, 1);
    EXPECT_EQ(f.eKryti->currentText(), QStringLiteral("70"));
    EXPECT_TRUE(f.HodnotaZadana());
}

// The bar moved from the keyboard, as a user tabbing to it does: the box follows, one change
// event per step, and a box left empty by a mixed selection fills again.
TEST(frKryti, KlavesyNaPosuvniku) {
    TfrKrytiFrame f;
    int zmeny = 0;
    f.PoZmene = [&](TfrKrytiFrame *) { ++zmeny; };
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.SetHodnota(40);
    f.SetHodnotaZadana(false);
    zmeny = 0;
    f.eKrytiTrackBar->setFocus();
    const struct {
        Qt::Key klavesa;
        int hodnota;
    } kroky[] = {{Qt::Key_PageUp, 50}, {Qt::Key_Right, 51}, {Qt::Key_End, 100}, {Qt::Key_Home, 0}, {Qt::Key_PageUp, 10}};
    int i = 0;
    for (const auto &k : kroky) {
        SCOPED_TRACE(i++);
        QTest::keyClick(f.eKrytiTrackBar, k.klavesa);
        EXPECT_EQ(f.eKrytiTrackBar->value(), k.hodnota);
        EXPECT_EQ(f.eKryti->currentText(), QString::number(k.hodnota));
        EXPECT_EQ(f.Hodnota(), k.hodnota);
        EXPECT_TRUE(f.HodnotaZadana());
        EXPECT_TRUE(f.eKrytiTrackBar->SliderVisible());  // the thumb shows the value again
        EXPECT_EQ(zmeny, i);
    }
}

TEST(frKryti, PozadiPosuvniku) {
    TfrKrytiFrame f;
    f.resize(300, 30);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.PripravPosuvnik(Barva::RGB(255, 0, 0));
    const QImage &o = f.eKrytiTrackBar->Pozadi();
    ASSERT_FALSE(o.isNull());
    EXPECT_EQ(o.width(), f.eKrytiTrackBar->width() - 6);
    EXPECT_EQ(o.height(), 12);
    const int a = 6, b = 6, y = 5;
    // Nothing shows under the half thumb at both ends.
    EXPECT_EQ(qAlpha(o.pixel(a - 1, y)), 0);
    EXPECT_EQ(qAlpha(o.pixel(o.width() - b, y)), 0);
    // The frame is black; the ramp ends in the full colour and starts at the checkerboard.
    EXPECT_EQ(o.pixelColor(a, y), QColor(0, 0, 0));
    const QColor konec = o.pixelColor(o.width() - b - 2, y);
    EXPECT_GE(konec.red(), 245);
    EXPECT_LE(konec.green(), 10);
    const QColor zacatek = o.pixelColor(a + 1, y);
    EXPECT_LT(zacatek.red() - zacatek.green(), 20) << zacatek.name().toStdString();
    EXPECT_EQ(zacatek.green(), zacatek.blue());
}
