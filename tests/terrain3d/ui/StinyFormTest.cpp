// The shadow settings dialog: filling from the project, the day's times, the chart's clicks
// and writing back.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "project/Projekt.h"
#include "terrain3d/ui/StinyForm.h"
#include "common/Cekani.h"

namespace {
void Projekt5022(tProjekt &p) {
    p.Stiny.ZSirka = {50, 0};
    p.Stiny.ZDelka = {15, 0};
    p.Stiny.Cas = {12, 0};
    p.Stiny.CasovySystem = 0;
    p.Stiny.LetniCas = 1;
    p.Stiny.AnimaceKrok = 30;
    p.Stiny.AnimaceCekani = 5;
    p.Vykres.AktDen = 22;
    p.Vykres.AktMesic = 3;
}
} // namespace

TEST(StinyForm, FillsFromTheProjectAndStopsTheAnimation) {
    tProjekt p;
    Projekt5022(p);
    p.AnimaceStinuAktivni = true;
    TStinyForm f;
    f.Nastav(&p);
    EXPECT_FALSE(p.AnimaceStinuAktivni);
    EXPECT_EQ(f.eDen->value(), 22);
    EXPECT_EQ(f.eMesic->value(), 3);
    EXPECT_EQ(f.eZSirkaSt->value(), 50);
    EXPECT_EQ(f.eCasovySystem->checkedId(), 0);
    EXPECT_EQ(f.eLetniCas->checkedId(), 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nastavení stínů"));
    // The equinox in solar time: sunrise a little before six, sunset a little after six.
    EXPECT_EQ(f.lCasy[3]->text(), StinyForm::TextCasu(Slunce::TwilightTimes(22, 3, 50).CasVychodu));
    EXPECT_TRUE(f.lCasy[3]->text().startsWith(QStringLiteral("05:5"))) << f.lCasy[3]->text().toStdString();
    EXPECT_TRUE(f.lCasy[4]->text().startsWith(QStringLiteral("18:0"))) << f.lCasy[4]->text().toStdString();
    // Zone time in summer: an hour and a bit later, the longitude's four minutes a degree.
    f.eCasovySystem->button(2)->click();
    f.eLetniCas->button(2)->click();
    const double posun = Slunce::SunTimeOffset(2, 2, 22, 3, 15) / 60;
    EXPECT_EQ(f.lCasy[3]->text(), StinyForm::TextCasu(Slunce::TwilightTimes(22, 3, 50).CasVychodu + posun));
    // Changing the system ticks "Zobrazit stíny".
    EXPECT_TRUE(f.eAkt->isChecked());
}

TEST(StinyForm, GpsPositionFillsAndLocksTheSite) {
    tProjekt p;
    Projekt5022(p);
    p.Vykres.GpsPoziceSirka = -33.5;
    p.Vykres.GpsPoziceDelka = 16.25;
    TStinyForm f;
    f.Nastav(&p);
    f.show();
    EXPECT_EQ(f.eZSirkaSt->value(), -33);
    EXPECT_EQ(f.eZSirkaMi->value(), 30);
    EXPECT_EQ(f.eZDelkaSt->value(), 16);
    EXPECT_EQ(f.eZDelkaMi->value(), 15);
    EXPECT_FALSE(f.eZSirkaSt->isEnabled());
    EXPECT_FALSE(f.lPolohaZadana->isHidden());
}

TEST(StinyForm, PolarDayHasNoSunrise) {
    tProjekt p;
    Projekt5022(p);
    p.Stiny.ZSirka = {70, 0};
    p.Vykres.AktDen = 21;
    p.Vykres.AktMesic = 6;
    TStinyForm f;
    f.Nastav(&p);
    EXPECT_FALSE(f.Soumraky.Vychod);
    for (QLabel *l : f.lCasy) EXPECT_TRUE(l->text().isEmpty()) << l->text().toStdString();
}

TEST(StinyForm, ChartClickSetsTheTime) {
    struct {
        double hodiny;
        bool ctvrt;
        int h, m;
    } pripady[] = {{13.5, false, 13, 30}, {13.6, true, 13, 30}, {13.9, true, 14, 0},
                   {24, false, 0, 0},     {23.9, true, 0, 0},   {0.2, false, 0, 12}};
    for (const auto &c : pripady) {
        tProjekt p;
        Projekt5022(p);
        TStinyForm f;
        f.Nastav(&p);
        f.NastavCasZGrafu(c.hodiny, c.ctvrt);
        EXPECT_EQ(f.eHodiny->value(), c.h) << c.hodiny;
        EXPECT_EQ(f.eMinuty->value(), c.m) << c.hodiny;
    }
    // A real click on the chart's middle sets about noon.
    tProjekt p;
    Projekt5022(p);
    TStinyForm f;
    f.Nastav(&p);
    f.resize(420, 600);
    f.show();
    QTest::mouseClick(f.Nahled, Qt::LeftButton, {}, QPoint(f.Nahled->width() / 2, 10));
    EXPECT_NEAR(f.eHodiny->value() + f.eMinuty->value() / 60.0, 12, 0.3);
}

TEST(StinyForm, OkWritesBackAndAnimationStarts) {
    tProjekt p;
    Projekt5022(p);
    TStinyForm f;
    f.Nastav(&p);
    f.eDen->setValue(31);
    f.eMesic->setValue(12);
    f.eHodiny->setValue(8);
    f.eMinuty->setValue(45);
    f.eZDelkaSt->setValue(-70);
    f.eAnimaceKrok->setValue(-45);
    f.eAkt->setChecked(false);
    f.bOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.Vykres.AktDen, 31);
    EXPECT_EQ(p.Vykres.AktMesic, 12);
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 8);
    EXPECT_EQ(p.Stiny.Cas.Minuty, 45);
    EXPECT_EQ(p.Stiny.ZDelka.Stupne, -70);
    EXPECT_EQ(p.Stiny.AnimaceKrok, -45);
    EXPECT_FALSE(p.Stiny.Akt);
    EXPECT_FALSE(p.AnimaceStinuAktivni);
    // The animation button ticks the shadows, writes and starts the animation.
    TStinyForm g;
    g.Nastav(&p);
    g.bAnimace->click();
    EXPECT_TRUE(p.Stiny.Akt);
    EXPECT_TRUE(p.AnimaceStinuAktivni);
    EXPECT_TRUE(p.AnimaceStinuMinulyKrok.isValid());
    // Storno leaves the project as it was.
    TStinyForm h;
    h.Nastav(&p);
    h.eHodiny->setValue(3);
    h.bStorno->click();
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 8);
}

// The chart's colours are named under it: the legend's swatch of "noc" is the colour the chart
// shows at midnight, that of "den" the one at noon, and every name shows whole.
TEST(StinyForm, LegendNamesTheChartsColours) {
    tProjekt p;
    Projekt5022(p);
    p.Vykres.AktDen = 21;
    p.Vykres.AktMesic = 12;
    TStinyForm f;
    f.Nastav(&p);
    f.resize(f.sizeHint().expandedTo(QSize(420, 600)));
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QImage graf = f.Nahled->grab().toImage();
    const auto vGrafu = [&](double hodiny) {
        // The hour's column, half way down the chart's inner band.
        for (int x = 0; x < graf.width(); ++x)
            if (f.Nahled->HodinyNaPozici(x) >= hodiny) return graf.pixelColor(x, graf.height() / 3);
        return QColor();
    };
    const auto vzorek = [&](int i) {
        auto *l = f.findChild<QLabel *>(QStringLiteral("lLegendaBarva%1").arg(i));
        if (!l) return QColor();
        const QImage o = l->pixmap().toImage();
        return o.pixelColor(o.width() / 2, o.height() / 2);
    };
    const struct {
        int i;
        const char *text;
        double hodiny;  // a time the chart shows in that colour on 21 December at 50° (off the noon line)
    } pripady[] = {{0, "den", 10.5}, {4, "noc", 0.5}};
    for (const auto &c : pripady) {
        auto *text = f.findChild<QLabel *>(QStringLiteral("lLegenda%1").arg(c.i));
        ASSERT_NE(text, nullptr) << c.text;
        EXPECT_EQ(text->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(vzorek(c.i), vGrafu(c.hodiny)) << c.text;
    }
    const QStringList nazvy = {QStringLiteral("den"), QStringLiteral("občanský soumrak"), QStringLiteral("nautický soumrak"),
                               QStringLiteral("astronomický soumrak"), QStringLiteral("noc")};
    for (int i = 0; i < 5; ++i) {
        auto *text = f.findChild<QLabel *>(QStringLiteral("lLegenda%1").arg(i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), nazvy[i]);
        EXPECT_GE(text->width(), text->sizeHint().width()) << nazvy[i].toStdString();
        EXPECT_NE(vzorek(i), QColor());
    }
}
