// The sun of the 3D views: astronomy for a date, time and place, the shadow fields, the
// light vector, the project's ground and sky colours and the shadow animation.
#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

#include "core/Barva.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Slunce.h"

namespace {

constexpr double kStupenSlunce = M_PI / 180;

// A window the project counts as open: only its kind matters here.
class tOknoSlunce : public IFormularOkna {
public:
    tOknoSlunce(tProjekt &p, tTypOkna typ) {
        fOkno.Projekt = &p;
        fOkno.Info.fTypOkna = typ;
        p.PridejOkno(this);
    }
    ~tOknoSlunce() override { fOkno.Projekt->OdeberOkno(this); }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override { ++prekresleni; }
    void Uvolni() override {}
    int prekresleni = 0;

private:
    tOkno fOkno;
};

} // namespace

TEST(Slunce, PositionOnTheEquinoxAtFiftyNorth) {
    // Declination 0 on 22 March: at noon the sun stands 90 - 50 degrees high, due south;
    // before noon east of south (positive), after it west (negative).
    EXPECT_NEAR(Slunce::Deklinace(22, 3), 0, 1e-12);
    struct {
        double minuty;
        double vyska;  // degrees; NaN: only the sign of the azimuth is checked
        int znamenko;
    } pripady[] = {{720, 40, 0}, {600, NAN, 1}, {840, NAN, -1}, {360, NAN, 1}};
    for (const auto &c : pripady) {
        tSlunce s;
        double h = 0;
        Slunce::SunPositionAt(22, 3, h, s, c.minuty, 50);
        if (!std::isnan(c.vyska)) EXPECT_NEAR(h / kStupenSlunce, c.vyska, 1e-9) << c.minuty;
        if (c.znamenko == 0) EXPECT_NEAR(s.HorUhel, 0, 1e-6) << c.minuty;
        else EXPECT_GT(s.HorUhel * c.znamenko, 0.1) << c.minuty;
        // Symmetric about noon.
        tSlunce z;
        double hz = 0;
        Slunce::SunPositionAt(22, 3, hz, z, 1440 - c.minuty, 50);
        EXPECT_NEAR(hz, h, 1e-9) << c.minuty;
        EXPECT_NEAR(std::fabs(z.HorUhel), std::fabs(s.HorUhel), 1e-9) << c.minuty;
        if (c.znamenko != 0) EXPECT_NEAR(z.HorUhel, -s.HorUhel, 1e-9) << c.minuty;
    }
}

TEST(Slunce, PolesAndZenithGiveNoNaN) {
    // Rounding takes the arccos arguments a hair past 1 here.
    struct {
        int den, mesic;
        double minuty, sirka;
    } pripady[] = {{21, 6, 720, 90}, {21, 12, 720, -90}, {21, 6, 720, 23.4395}, {22, 3, 0, 90}, {22, 3, 720, 0}};
    for (const auto &c : pripady) {
        tSlunce s;
        double h = 0;
        Slunce::SunPositionAt(c.den, c.mesic, h, s, c.minuty, c.sirka);
        EXPECT_TRUE(std::isfinite(h)) << c.sirka;
        EXPECT_TRUE(std::isfinite(s.HorUhel)) << c.sirka;
        const Slunce::tSoumraky t = Slunce::TwilightTimes(c.den, c.mesic, c.sirka);
        EXPECT_TRUE(std::isfinite(t.CasVychodu)) << c.sirka;
    }
}

TEST(Slunce, TwilightTimes) {
    // Midsummer at 70 north: the sun never sets, so it has no sunrise either.
    const Slunce::tSoumraky polarni = Slunce::TwilightTimes(21, 6, 70);
    EXPECT_FALSE(polarni.Vychod);
    EXPECT_FALSE(polarni.Astronomicky);
    // The equinox at 50 north: sunrise a little before six solar time (the -0.85 degree disc),
    // each twilight earlier than the one after it.
    const Slunce::tSoumraky r = Slunce::TwilightTimes(22, 3, 50);
    ASSERT_TRUE(r.Vychod && r.Obcansky && r.Nauticky && r.Astronomicky);
    EXPECT_NEAR(r.CasVychodu, 12 - std::acos(std::sin(-0.85 * kStupenSlunce) / std::cos(50 * kStupenSlunce)) / kStupenSlunce / 15, 1e-6);
    EXPECT_LT(r.CasVychodu, 6);
    EXPECT_GT(r.CasVychodu, 5.8);
    EXPECT_LT(r.CasObcansky, r.CasVychodu);
    EXPECT_LT(r.CasNauticky, r.CasObcansky);
    EXPECT_LT(r.CasAstronomicky, r.CasNauticky);
}

TEST(Slunce, ClockAheadOfTheSun) {
    struct {
        int system, letni, den, mesic;
        double delka, minuty;
    } pripady[] = {
        // Solar time: nothing but summer time.
        {0, 1, 15, 7, 14, 0},
        {0, 2, 15, 1, 14, 60},
        // Mean time: the equation of time alone (1 January: 3; 11 February: 14; 31 December:
        // the next 1 January's 3, never a read past the table).
        {1, 1, 1, 1, 14, 3},
        {1, 1, 11, 2, 14, 14},
        {1, 1, 31, 12, 14, 3},
        {1, 1, 26, 12, 14, -2 + 5 * 5.0 / 11},
        // Zone time: also four minutes a degree west of 15 east.
        {2, 1, 1, 1, 14, 3 + 4},
        {2, 1, 1, 1, 17.5, 3 - 10},
        // Automatic summer time: whole months April to October.
        {0, 0, 31, 3, 15, 0},
        {0, 0, 1, 4, 15, 60},
        {0, 0, 31, 10, 15, 60},
        {0, 0, 1, 11, 15, 0},
        // A date out of range is checked first: month 13 is December.
        {1, 1, 1, 13, 15, -12},
    };
    for (const auto &c : pripady)
        EXPECT_NEAR(Slunce::SunTimeOffset(c.system, c.letni, c.den, c.mesic, c.delka), c.minuty, 1e-9)
            << c.system << " " << c.den << "." << c.mesic;
}

TEST(Slunce, ShadowFieldsByElevation) {
    struct {
        double stupne;
        bool zapnuto;
        double delStinu, ctgStinu;
        bool stiny;
    } pripady[] = {
        {30, true, 2, std::sqrt(3.0), true},
        // Below 0.2 the length rule gives 5 (1/sin 10 degrees would be 5.76); the cotangent
        // is cut below 11.31 degrees.
        {10, true, 5, 5, true},
        {5, true, 5, 5, true},
        {12, true, 1 / std::sin(12 * kStupenSlunce), 1 / std::tan(12 * kStupenSlunce), true},
        // The disc still shows half a degree below the horizon, not a whole degree below.
        {-0.5, true, 5, 5, true},
        {-1, true, 5, 5, false},
        {40, false, 1 / std::sin(40 * kStupenSlunce), 1 / std::tan(40 * kStupenSlunce), false},
    };
    for (const auto &c : pripady) {
        tSlunce s;
        s.VerUhel = c.stupne * kStupenSlunce;
        Slunce::DoplnStiny(s, 0, c.zapnuto);
        EXPECT_NEAR(s.DelStinu, c.delStinu, 1e-9) << c.stupne;
        EXPECT_NEAR(s.CtgStinu, c.ctgStinu, 1e-9) << c.stupne;
        EXPECT_EQ(s.ZobrazitStiny, c.stiny) << c.stupne;
    }
}

TEST(Slunce, LightComesFromTheSunsSide) {
    // Plan north is +y at north 0 and turns clockwise with it; OpenGL z is -y. The light
    // vector points from the ground toward the sun.
    struct {
        double azimut, sever;
        double x, z;  // expected horizontal direction of the light (OpenGL)
    } pripady[] = {
        {0, 0, 0, 1},     // noon: the sun in the south, shadows fall north
        {90, 0, 1, 0},    // morning: east
        {-90, 0, -1, 0},  // evening: west
        {0, 90, -1, 0},   // north to the right of the plan: south lies to its left
    };
    for (const auto &c : pripady) {
        tSlunce s;
        s.HorUhel = c.azimut * kStupenSlunce;
        s.VerUhel = 40 * kStupenSlunce;
        Slunce::SpocitejPoziciSvetla(s, c.sever);
        const double v = 500 * std::cos(40 * kStupenSlunce);
        EXPECT_NEAR(s.SluncePos[0], c.x * v, 1e-3) << c.azimut << " " << c.sever;
        EXPECT_NEAR(s.SluncePos[1], 500 * std::sin(40 * kStupenSlunce), 1e-3);
        EXPECT_NEAR(s.SluncePos[2], c.z * v, 1e-3) << c.azimut << " " << c.sever;
        EXPECT_EQ(s.SluncePos[3], 0);
    }
}

TEST(SlunceProjektu, PositionAndSunState) {
    tProjekt p;
    p.Stiny.ZSirka = {50, 30};
    p.Stiny.ZDelka = {15, 0};
    double sirka = 0, delka = 0;
    p.DejZemepisnouPolohuProStiny(sirka, delka);
    EXPECT_DOUBLE_EQ(sirka, 50.5);
    EXPECT_DOUBLE_EQ(delka, 15);
    // South and west: the minutes count away from zero too.
    p.Stiny.ZSirka = {-33, 30};
    p.Stiny.ZDelka = {-70, 45};
    p.DejZemepisnouPolohuProStiny(sirka, delka);
    EXPECT_DOUBLE_EQ(sirka, -33.5);
    EXPECT_DOUBLE_EQ(delka, -70.75);
    // The GPS position wins once both its values are set.
    p.Vykres.GpsPoziceSirka = 49.2;
    p.DejZemepisnouPolohuProStiny(sirka, delka);
    EXPECT_DOUBLE_EQ(sirka, -33.5);
    p.Vykres.GpsPoziceDelka = 16.6;
    p.DejZemepisnouPolohuProStiny(sirka, delka);
    EXPECT_DOUBLE_EQ(sirka, 49.2);
    EXPECT_DOUBLE_EQ(delka, 16.6);

    // 22 March, 50 north, solar time, 12:00: 40 degrees, shadows north.
    p.Vykres.GpsPoziceSirka = p.Vykres.GpsPoziceDelka = 0;
    p.Stiny.ZSirka = {50, 0};
    p.Stiny.CasovySystem = 0;
    p.Stiny.LetniCas = 1;
    p.Stiny.Cas = {12, 0};
    p.Vykres.AktDen = 22;
    p.Vykres.AktMesic = 3;
    p.Stiny.Akt = true;
    tSlunce s;
    p.PrepocitejPolohuSlunce(s);
    EXPECT_TRUE(s.ZobrazitStiny);
    EXPECT_NEAR(s.VerUhel / kStupenSlunce, 40, 1e-9);
    EXPECT_GT(s.SluncePos[2], 0);
    EXPECT_NEAR(s.SluncePos[0], 0, 1e-3);
    // Shadows off: no shadows and the default light.
    p.Stiny.Akt = false;
    p.PrepocitejPolohuSlunce(s);
    EXPECT_FALSE(s.ZobrazitStiny);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.SluncePos[i], kVychoziPoziceSlunce[i]);
    // Midnight: the sun is down, no shadows either.
    p.Stiny.Akt = true;
    p.Stiny.Cas = {0, 0};
    p.PrepocitejPolohuSlunce(s);
    EXPECT_FALSE(s.ZobrazitStiny);
}

TEST(SlunceProjektu, GroundAndSkyColours) {
    tProjekt p;
    p.Vykres.PodkladLetoBarvaBgra = 0xFF112233u;
    p.Vykres.PodkladZimaBarvaBgra = 0xFF445566u;
    p.Vykres.OblohaBarvaBgra = 0xFF778899u;
    struct {
        int mesic;
        bool bile;
        TColor zeme, nebe;
    } pripady[] = {
        {6, false, Barva::RGB(0x11, 0x22, 0x33), Barva::RGB(0x77, 0x88, 0x99)},
        {1, false, Barva::RGB(0x44, 0x55, 0x66), Barva::RGB(0x77, 0x88, 0x99)},
        {12, false, Barva::RGB(0x44, 0x55, 0x66), Barva::RGB(0x77, 0x88, 0x99)},
        {3, false, Barva::RGB(0x11, 0x22, 0x33), Barva::RGB(0x77, 0x88, 0x99)},
        {6, true, Barva::Paleta[15], Barva::Paleta[15]},
    };
    for (const auto &c : pripady) {
        p.Vykres.AktMesic = int16_t(c.mesic);
        TColor zeme = 0, nebe = 0;
        p.DejBarvyZemeANebe(c.bile, zeme, nebe);
        EXPECT_EQ(zeme, c.zeme) << c.mesic;
        EXPECT_EQ(nebe, c.nebe) << c.mesic;
    }
}

TEST(SlunceProjektu, AnimationSteps) {
    tProjekt p;
    p.Stiny.Akt = true;
    p.Stiny.ZSirka = {50, 0};
    p.Vykres.AktDen = 21;
    p.Vykres.AktMesic = 6;
    p.Stiny.Cas = {23, 50};
    p.Stiny.AnimaceKrok = 30;
    p.Stiny.AnimaceCekani = 0;
    // Without a 3D window the animation stops at once.
    p.AnimaceStinuAktivni = true;
    EXPECT_FALSE(p.AnimaceStinuDalsiKrok());
    EXPECT_FALSE(p.AnimaceStinuAktivni);
    tOknoSlunce okno(p, toPerspektiva);
    p.AnimaceStinuAktivni = true;
    p.AnimaceStinuMinulyKrok = QDateTime();
    ASSERT_TRUE(p.AnimaceStinuDalsiKrok());
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 0);
    EXPECT_EQ(p.Stiny.Cas.Minuty, 20);
    EXPECT_EQ(okno.prekresleni, 1);
    // 0:20 in June at 50 north is night: the animation ends with the step.
    EXPECT_FALSE(p.AnimaceStinuAktivni);
    // Backwards over midnight, and a pause that has not passed yet holds the clock.
    p.AnimaceStinuAktivni = true;
    p.Stiny.Cas = {12, 10};
    p.Stiny.AnimaceKrok = -30;
    ASSERT_TRUE(p.AnimaceStinuDalsiKrok());
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 11);
    EXPECT_EQ(p.Stiny.Cas.Minuty, 40);
    EXPECT_TRUE(p.AnimaceStinuAktivni);
    p.Stiny.AnimaceCekani = 60;
    EXPECT_FALSE(p.AnimaceStinuDalsiKrok());
    EXPECT_EQ(p.Stiny.Cas.Minuty, 40);
}

TEST(SlunceProjektu, SettingsFromAFileAreNormalised) {
    tProjekt p;
    p.Stiny.Cas = {99, -5};
    p.Stiny.CasovySystem = 7;
    p.Stiny.LetniCas = -1;
    p.Stiny.ZSirka = {123, 75};
    p.Stiny.AnimaceKrok = 500;
    p.Stiny.AnimaceCekani = -3;
    p.Vykres.AktMesic = 13;
    p.Vykres.AktDen = 40;
    p.NormalizujNastaveniStinu();
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 23);
    EXPECT_EQ(p.Stiny.Cas.Minuty, 0);
    EXPECT_EQ(p.Stiny.CasovySystem, 2);
    EXPECT_EQ(p.Stiny.LetniCas, 0);
    EXPECT_EQ(p.Stiny.ZSirka.Stupne, 90);
    EXPECT_EQ(p.Stiny.ZSirka.Minuty, 59);
    EXPECT_EQ(p.Stiny.AnimaceKrok, 120);
    EXPECT_EQ(p.Stiny.AnimaceCekani, 0);
    EXPECT_EQ(p.Vykres.AktMesic, 12);
    EXPECT_EQ(p.Vykres.AktDen, 31);
}
