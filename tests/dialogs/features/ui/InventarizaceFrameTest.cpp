// The survey frames of the plant dialogs: GPS degrees written and read in both notations,
// refused texts, and a tree's interventions edited for one tree and left alone for several.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/frInventarizace.h"
#include "elements/landscape/PrvekRostlina.h"
#include "project/Prvky.h"
#include "survey/Inventarizace.h"

namespace {
QString D(const char *text) {
    QString s = QString::fromUtf8(text);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

std::vector<int> KodyZasahu() {
    std::vector<int> kody;
    for (const QString &r : dmInventarizace().InvZasahy) {
        const int k = TdmInventarizace::RozeberZasah(r).Kod;
        if (k >= 0) kody.push_back(k);
    }
    return kody;
}
} // namespace

TEST(GpsFrame, CteniStupnu) {
    struct Pripad {
        const char *text;
        bool sirka;
        double hodnota;
    } pripady[] = {
        {"N 50°5'24\"", true, 50.09},       {"S 10°30'", true, -10.5},     {"W 15 30 0", false, -15.5},
        {"E 179°59'59\"", false, 179.0 + 59.0 / 60 + 59.0 / 3600},         {"12.25", true, 12.25},
        {"-12.25", true, -12.25},          {"  ", true, 0},              {"49°30'N", true, 49.5},
    };
    TfrGpsFrame f;
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        QLineEdit *e = c.sirka ? f.eGpsSirka : f.eGpsDelka;
        e->setText(D(c.text));
        EXPECT_NEAR(f.Cti(e), c.hodnota, 1e-9);
    }
    for (const char *spatne : {"N 91", "abc", "10°70'", "E 10", "1 2 3 4", "N -5"}) {
        SCOPED_TRACE(spatne);
        f.eGpsSirka->setText(QString::fromUtf8(spatne));
        EXPECT_THROW(f.Cti(f.eGpsSirka), ExChybnaHodnota);
    }
}

TEST(GpsFrame, ZapisAZpetneCteni) {
    for (double h : {50.0867, -0.5, 14.999999999, -179.25}) {
        SCOPED_TRACE(h);
        const bool sirka = std::abs(h) <= 90;
        const QString text = TfrGpsFrame::FormatujStupne(h, sirka);
        EXPECT_TRUE(text.startsWith(sirka ? (h < 0 ? u'S' : u'N') : (h < 0 ? u'W' : u'E')));
        EXPECT_FALSE(text.contains(QStringLiteral("60")));
        EXPECT_NEAR(TfrGpsFrame::CtiStupne(text, sirka), h, 0.005 / 3600 + 1e-12);
    }
}

TEST(RostlinaForm, GpsVDialogu) {
    tZaznamDialogu zaznam;
    tRostlina strom(nullptr);
    tVyber v;
    v.Add(&strom, false);
    TRostlinaForm f;
    f.Nastav(&v, nullptr, false);
    f.show();
    f.eSvazat->setChecked(false);
    f.eGpsSirka->setText(QStringLiteral("N 95"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
    f.eGpsSirka->setText(QStringLiteral("N 49°30'"));
    f.eGpsDelka->setText(QStringLiteral("E 16°36'"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(strom.r.GpsPoziceSirkaRucne, 49.5);
    EXPECT_DOUBLE_EQ(strom.r.GpsPoziceDelkaRucne, 16.6);
    TRostlinaForm g;
    g.Nastav(&v, nullptr, false);
    EXPECT_EQ(g.eGpsSirka->text(), TfrGpsFrame::FormatujStupne(49.5, true));
}

TEST(RostlinaForm, ZasahyJenUJedneRostliny) {
    const std::vector<int> kody = KodyZasahu();
    ASSERT_GE(kody.size(), 2u);
    tZaznamDialogu zaznam;
    tRostlina a(nullptr), b(nullptr);
    for (int k : {kody[0], kody[1]}) {
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(k);
        z.NalehavostZasahuKod = 1;
        z.Poznamka = QStringLiteral("p%1").arg(k);
        a.r.Zasahy.Add(z);
    }
    // Two trees: the frame is hidden and each keeps its list.
    {
        tVyber v;
        v.Add(&a, false);
        v.Add(&b, false);
        TRostlinaForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        EXPECT_TRUE(f.frZasahy->isHidden());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(a.r.Zasahy.Count(), 2);
        EXPECT_EQ(b.r.Zasahy.Count(), 0);
    }
    // One tree: the first intervention removed, one added without a choice (not kept).
    tVyber v;
    v.Add(&a, false);
    TRostlinaForm f;
    f.Nastav(&v, nullptr, false);
    f.show();
    ASSERT_EQ(f.frZasahy->Tabulka->rowCount(), 2);
    f.frZasahy->Tabulka->setCurrentCell(0, 0);
    QTest::mouseClick(f.frZasahy->bOdebrat, Qt::LeftButton);
    QTest::mouseClick(f.frZasahy->bPridat, Qt::LeftButton);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    ASSERT_EQ(a.r.Zasahy.Count(), 1);
    EXPECT_EQ(a.r.Zasahy[0].ZasahKod, kody[1]);
    EXPECT_EQ(a.r.Zasahy[0].NalehavostZasahuKod, 1);
    EXPECT_EQ(a.r.Zasahy[0].Poznamka, QStringLiteral("p%1").arg(kody[1]));
}
