// Coordinates of plan points: the status text in each format, the numbers written for a
// point, GPS positions and the selected elements' coordinates as clipboard text.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "core/ConfigDat.h"
#include "elements/structures/TrelazHranice.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "exchange/geodesy/Souradnice.h"
#include "exchange/geodesy/UTM_WGS84.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SouradniceProjektu.h"
#include "project/VyskaTerenu.h"

namespace {

class SouradniceProjektu_ : public ::testing::Test {
protected:
    void SetUp() override {
        fDesMist = ConfigDat::Config().DesMistaSouradnic;
        ConfigDat::Config().DesMistaSouradnic = 2;
        fLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        fPuvodni = SluzbyProjektu::NastavPrevodSouradnic(&fPrevod);
    }
    void TearDown() override {
        SluzbyProjektu::NastavPrevodSouradnic(fPuvodni);
        QLocale::setDefault(fLocale);
        ConfigDat::Config().DesMistaSouradnic = fDesMist;
    }
    tPrevodSouradnicProjektu fPrevod;
    IPrevodSouradnic *fPuvodni = nullptr;
    QLocale fLocale;
    int fDesMist = 0;
    tProjekt p;
};

// A terrain that is 2.345 m high everywhere left of x = 0 and has no height elsewhere.
class tPolovicniTeren : public tHranice, public IVyskaTerenu {
public:
    tPolovicniTeren() : tHranice(nullptr) {}
    double ZjistiVyskuVBode(int32_t *, bool &chyba, double x, double) const override {
        chyba = !(x < 0);
        return chyba ? 0 : 2.345;
    }
    double ZjistiSklonVBode(int32_t *, bool &chyba, double, double) const override {
        chyba = true;
        return 0;
    }
};

// The window side of an output: the drawing's format and a terrain.
class tVystupProjektu : public IVystupSouradnic {
public:
    tVystupProjektu(tProjekt &p, const tObjektHT *teren) : fP(p), fTeren(teren) {}
    tProjekt *DejProjekt() const override { return &fP; }
    void PrevedNaVystup(double x, double y, double &a, double &b, double &c) const override {
        SouradniceProjektu::PrevedSouradniceProVystupSTerenem(fP, fTeren, fP.Vykres.FormatSouradnic, x, y, a, b, c);
    }

private:
    tProjekt &fP;
    const tObjektHT *fTeren;
};

} // namespace

TEST_F(SouradniceProjektu_, TextOfAPointInEachFormat) {
    // Without the plot's position every format shows the plan's own metres.
    for (const tFormatSouradnic f : {souLokalni, souJtsk, souWgs84, souUtm}) {
        p.Vykres.FormatSouradnic = f;
        EXPECT_EQ(SouradniceProjektu::PrevedSouradniceNaText(p, 12.3456, -7.891), QStringLiteral("X=12,35 Y=-7,89"));
        double a, b, c;
        SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, nullptr, f, 12.3456, -7.891, a, b, c);
        EXPECT_DOUBLE_EQ(a, 12.35);
        EXPECT_DOUBLE_EQ(b, -7.89);
        EXPECT_EQ(c, 0);
    }
    // A plot in the southern and eastern hemispheres: the origin lies at its reference.
    p.Vykres.GpsPoziceSirka = -33.5;
    p.Vykres.GpsPoziceDelka = 18.25;
    p.Vykres.FormatSouradnic = souWgs84;
    EXPECT_EQ(SouradniceProjektu::PrevedSouradniceNaText(p, 0, 0),
              QStringLiteral("S 33°30'0,00000\" E 18°15'0,00000\""));
    double sirka = 0, delka = 0;
    ASSERT_TRUE(SouradniceProjektu::DejGpsSouradnice(p, 100, 50, sirka, delka));
    // 50 m north and 100 m east of the reference.
    EXPECT_NEAR(sirka, -33.5 + 50 / 111000.0, 2e-5);
    EXPECT_NEAR(delka, 18.25 + 100 / (111000.0 * std::cos(33.5 * M_PI / 180)), 2e-5);
    // Degrees are written unrounded; UTM and the national grid to the coordinate decimals.
    double a, b, c;
    SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, nullptr, souWgs84, 100, 50, a, b, c);
    EXPECT_DOUBLE_EQ(a, sirka);
    EXPECT_DOUBLE_EQ(b, delka);
    tUtmPozice utm;
    ASSERT_TRUE(UTM_WGS84::Wgs84NaUtm(sirka, delka, utm));
    SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, nullptr, souUtm, 100, 50, a, b, c);
    EXPECT_DOUBLE_EQ(a, std::round(utm.Vychod * 100) / 100);
    EXPECT_DOUBLE_EQ(b, std::round(utm.Sever * 100) / 100);
    p.Vykres.FormatSouradnic = souUtm;
    EXPECT_TRUE(SouradniceProjektu::PrevedSouradniceNaText(p, 100, 50).startsWith(QStringLiteral("X=")));
    // The national grid does not reach the southern hemisphere: "?" and zeros.
    p.Vykres.FormatSouradnic = souJtsk;
    EXPECT_EQ(SouradniceProjektu::PrevedSouradniceNaText(p, 100, 50), QStringLiteral("?"));
    SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, nullptr, souJtsk, 100, 50, a, b, c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // In Prague the grid's Y and X with their signs turned, as the settings dialog, the
    // dimensions and the shapefiles write them: about -743 km and -1043 km.
    p.Vykres.GpsPoziceSirka = 50.0875;
    p.Vykres.GpsPoziceDelka = 14.4213;
    tBod jtsk{};
    ASSERT_TRUE(Wgs84NaJtsk(jtsk, 50.0875, 14.4213));
    const QString text = SouradniceProjektu::PrevedSouradniceNaText(p, 0, 0);
    EXPECT_EQ(text, QStringLiteral("Y=") + QLocale().toString(-jtsk.xx, 'f', 2) + QStringLiteral(" X=") +
                        QLocale().toString(-jtsk.yy, 'f', 2));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Y=-74"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral(" X=-1"))) << qPrintable(text);
    SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, nullptr, souJtsk, 0, 0, a, b, c);
    EXPECT_NEAR(a, -743000, 2000);
    EXPECT_NEAR(b, -1043000, 2000);
    EXPECT_DOUBLE_EQ(a, std::round(-jtsk.xx * 100) / 100);
    EXPECT_DOUBLE_EQ(b, std::round(-jtsk.yy * 100) / 100);
    // Without a conversion service only local metres can be shown.
    SluzbyProjektu::NastavPrevodSouradnic(nullptr);
    EXPECT_EQ(SouradniceProjektu::PrevedSouradniceNaText(p, 0, 0), QStringLiteral("?"));
    EXPECT_FALSE(SouradniceProjektu::DejGpsSouradnice(p, 0, 0, sirka, delka));
    EXPECT_EQ(sirka, 0);
    SluzbyProjektu::NastavPrevodSouradnic(&fPrevod);
}

TEST_F(SouradniceProjektu_, HeightsOfTheTerrainGivenRounded) {
    const tPolovicniTeren teren;
    double a, b, c;
    SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, &teren, souLokalni, -1, 2, a, b, c);
    EXPECT_DOUBLE_EQ(c, 2.35);
    // Outside the terrain the height is 0.
    SouradniceProjektu::PrevedSouradniceProVystupSTerenem(p, &teren, souLokalni, 1, 2, a, b, c);
    EXPECT_EQ(c, 0);
    EXPECT_DOUBLE_EQ(a, 1);
}

TEST_F(SouradniceProjektu_, SelectedElementsCoordinatesAsText) {
    QLocale::setDefault(QLocale::c());
    tHranice *a = new tHranice(nullptr), *b = new tHranice(nullptr);
    b->X = 10;
    p.VsechnyPrvky.Add(a);
    p.VsechnyPrvky.Add(b);
    const tVystupProjektu vystup(p, nullptr);
    // Nothing selected, or no window: nothing.
    EXPECT_EQ(SouradniceProjektu::SouradniceVybranychPrvku(p, true, &vystup), QString());
    p.Vyber.Add(a, false);
    p.Vyber.Add(b, false);
    EXPECT_EQ(SouradniceProjektu::SouradniceVybranychPrvku(p, true, nullptr), QString());
    // Boundaries: each element's vertices, a blank line between the two.
    const QString hranice = SouradniceProjektu::SouradniceVybranychPrvku(p, true, &vystup);
    const QStringList radky = hranice.split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 4 + 1 + 4 + 1);
    EXPECT_EQ(radky[0], QStringLiteral("-2.5\t-2.5\t0"));
    EXPECT_EQ(radky[4], QString());
    EXPECT_EQ(radky[5], QStringLiteral("7.5\t-2.5\t0"));
    EXPECT_EQ(radky[9], QString());
    // Element coordinates: one line each, no blank line.
    EXPECT_EQ(SouradniceProjektu::SouradniceVybranychPrvku(p, false, &vystup),
              QStringLiteral("0\t0\t0\r\n10\t0\t0\r\n"));
    p.Vyber.Clear();
}
