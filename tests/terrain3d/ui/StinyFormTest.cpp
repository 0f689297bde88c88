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

// Less than a degree west or south keeps its side: a GPS position of 0 degrees 23 minutes west
// shows as 0 degrees and -23 minutes, and the day's times are those of the 3D shadows, west of
// Greenwich (in zone time the longitude moves them four minutes a degree). Without a GPS
// position the user types the same site: 0 and "-23" minutes, and OK keeps it for the shadows.
TEST(StinyForm, ASiteLessThanADegreeWestOrSouthKeepsItsSide) {
    const double zapad = -(23 / 60.0);
    const auto casy = [](double sirka, double delka, int den, int mesic) {
        const double posun = Slunce::SunTimeOffset(2, 1, den, mesic, delka) / 60;
        const Slunce::tSoumraky s = Slunce::TwilightTimes(den, mesic, sirka);
        return std::pair{StinyForm::TextCasu(s.CasVychodu + posun), StinyForm::TextCasu(24 - s.CasVychodu + posun)};
    };
    {
        tProjekt p;
        Projekt5022(p);
        p.Stiny.CasovySystem = 2;
        p.Vykres.GpsPoziceSirka = 51.5;
        p.Vykres.GpsPoziceDelka = zapad;
        TStinyForm f;
        f.Nastav(&p);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.eZDelkaSt->value(), 0);
        EXPECT_EQ(f.eZDelkaMi->value(), -23);
        const auto [vychod, zapad_] = casy(51.5, zapad, 22, 3);
        EXPECT_EQ(f.lCasy[3]->text(), vychod);
        EXPECT_EQ(f.lCasy[4]->text(), zapad_);
        // East of Greenwich it is 3 minutes earlier: the two differ.
        EXPECT_NE(casy(51.5, -zapad, 22, 3).first, vychod);
    }
    {
        tProjekt p;
        Projekt5022(p);
        p.Stiny.CasovySystem = 2;
        TStinyForm f;
        f.Nastav(&p);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const auto napis = [&](QSpinBox *s, const QString &text) {
            s->setFocus();
            s->selectAll();
            QTest::keyClicks(s, text);
        };
        napis(f.eZSirkaSt, QStringLiteral("0"));
        napis(f.eZSirkaMi, QStringLiteral("-30"));
        napis(f.eZDelkaSt, QStringLiteral("0"));
        napis(f.eZDelkaMi, QStringLiteral("-23"));
        EXPECT_EQ(f.eZDelkaMi->value(), -23);
        EXPECT_EQ(f.lCasy[3]->text(), casy(-0.5, zapad, 22, 3).first);
        QTest::mouseClick(f.bOK, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        double sirka = 0, delka = 0;
        p.DejZemepisnouPolohuProStiny(sirka, delka);
        EXPECT_DOUBLE_EQ(sirka, -0.5);
        EXPECT_DOUBLE_EQ(delka, zapad);
        // Stored and read back, the side stays.
        p.NormalizujNastaveniStinu();
        p.DejZemepisnouPolohuProStiny(sirka, delka);
        EXPECT_DOUBLE_EQ(delka, zapad);
    }
}

// The day's times follow the program's simple sun: on 15 October at 50 degrees north and 15
// east, in zone time with summer time by the date, sunrise 07:27 and sunset 18:05 (an exact
// almanac gives 07:20 and 18:11); the times say that they are approximate where they show.
TEST(StinyForm, AutumnTimesAreTheSimpleSunsAndSayTheyAreApproximate) {
    tProjekt p;
    Projekt5022(p);
    p.Stiny.CasovySystem = 2;
    p.Stiny.LetniCas = 0;
    p.Vykres.AktDen = 15;
    p.Vykres.AktMesic = 10;
    TStinyForm f;
    f.Nastav(&p);
    f.show();
    EXPECT_EQ(f.lCasy[3]->text(), QStringLiteral("07:27"));
    EXPECT_EQ(f.lCasy[4]->text(), QStringLiteral("18:05"));
    for (QLabel *l : f.lCasy) EXPECT_TRUE(l->toolTip().startsWith(QStringLiteral("Přibližný čas"))) << l->text().toStdString();
}

// The site typed in the project settings: the dialog says so under the locked site, the label
// whole within the window as it opens, above the animation fields; without one it is not there.
TEST(StinyForm, ASiteFromTheProjectSettingsIsSaidUnderTheSite) {
    for (const bool gps : {true, false}) {
        SCOPED_TRACE(gps ? "with a GPS position" : "without");
        tProjekt p;
        Projekt5022(p);
        if (gps) {
            p.Vykres.GpsPoziceSirka = 49.25;
            p.Vykres.GpsPoziceDelka = 16.5;
        }
        TStinyForm f;
        f.Nastav(&p);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        EXPECT_EQ(f.lPolohaZadana->isVisible(), gps);
        if (!gps) continue;
        EXPECT_EQ(f.lPolohaZadana->text(), QStringLiteral("Poloha je již vyplněna v nastavení projektu."));
        const QRect kde(f.lPolohaZadana->mapTo(&f, QPoint(0, 0)), f.lPolohaZadana->size());
        EXPECT_TRUE(f.rect().contains(kde));
        EXPECT_GE(f.lPolohaZadana->width(), f.lPolohaZadana->sizeHint().width());
        EXPECT_GE(f.lPolohaZadana->height(), f.lPolohaZadana->sizeHint().height());
        EXPECT_LT(f.lPolohaZadana->mapTo(&f, QPoint(0, 0)).y(), f.eAnimaceKrok->mapTo(&f, QPoint(0, 0)).y());
        EXPECT_GT(f.lPolohaZadana->mapTo(&f, QPoint(0, 0)).y(), f.eZDelkaSt->mapTo(&f, QPoint(0, 0)).y());
    }
}
