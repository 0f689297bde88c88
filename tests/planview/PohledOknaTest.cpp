// The view of a drawing window: scale limits and steps, the drawing context, scroll
// positions and the stored window record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "planview/PohledOkna.h"
#include "project/Okna.h"
#include "project/Par3D.h"
#include "project/Projekt.h"

namespace {

// Little-endian bytes appended value by value.
class Bajty {
public:
    // Copies the value's raw memory, so the argument's type sets the field width: callers cast
    // integers to int32_t or uint8_t, and a bare 100.0 adds eight bytes. Returning *this lets a
    // record be written as one chain.
    template <typename T> Bajty &v(T x) {
        d.append(reinterpret_cast<const char *>(&x), sizeof x);
        return *this;
    }
    QByteArray d;
};

// Holds the global read version for one scope. The destructor sets the program's own version, not
// the one found before, so a nested instance would not bring back the outer one's.
class tVerze {
public:
    explicit tVerze(int32_t k) {
        // Up to 330 the number is the version itself with subversion 0; above that its last
        // decimal digit is the subversion. So 222 gives 222 and 0, while 5010 gives 501 and 0.
        if (k <= 330) SetReadVersion(uint16_t(k), 0);
        else SetReadVersion(uint16_t(k / 10), uint8_t(k % 10));
    }
    ~tVerze() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

// Replaces the screen source with a fixed screen, so results don't depend on the machine, and puts
// the previous source back at scope end. Nested instances must end in reverse order, as block
// scopes make them.
class tZdrojObrazovky {
public:
    explicit tZdrojObrazovky(tObrazovka o) {
        fStary = PohledOkna::NastavZdrojObrazovky([o] { return o; });
    }
    ~tZdrojObrazovky() { PohledOkna::NastavZdrojObrazovky(fStary); }

private:
    std::function<tObrazovka()> fStary;
};

} // namespace

TEST(PohledOkna, KrokyMeritka) {
    // The scale is a denominator, so enlarging lowers it. A value between two steps moves to the
    // neighbouring one: 2880 goes to 5000 or 2500, and 120 enlarged goes to 100.
    struct {
        tTypOkna typ;
        double meritko;
        bool zvetsit;
        double ocekavane;  // after clamping into the limits
    } pripady[] = {
        {toPudorys, 1000000, false, 1000000},  // doubles to 2,000,000 and is clamped back
        {toPudorys, 10, true, 5},              // halves to 5, inside the lower limit 1
        {toPudorys, 100, true, 50},
        {toPudorys, 100, false, 150},
        {toPudorys, 2880, false, 5000},
        {toPudorys, 2880, true, 2500},
        {toPudorys, 120, true, 100},
        {toPudorys, 1, true, 1},  // 0.5 clamped
        {toRozvrzeniTisku, 0.1, true, 0.05},
        {toRozvrzeniTisku, 0.1, false, 0.15},
        {toRozvrzeniTisku, 100, false, 100},
    };
    for (const auto &c : pripady) {
        const double m = PohledOkna::OmezMeritko(c.typ, PohledOkna::DalsiMeritko(c.typ, c.meritko, c.zvetsit));
        EXPECT_DOUBLE_EQ(m, c.ocekavane) << c.meritko << (c.zvetsit ? " +" : " -");
    }
    // NaN fails every comparison, so clamping by comparisons alone could let it through; a plan
    // falls back to 100.
    EXPECT_EQ(PohledOkna::OmezMeritko(toPudorys, std::numeric_limits<double>::quiet_NaN()), 100);
    // This is a fallback too, not a clamp to the lower limit: 0.05 passed the layout's limits
    // above, so that limit lies below 1.
    EXPECT_EQ(PohledOkna::OmezMeritko(toRozvrzeniTisku, -1), 1);
}

TEST(PohledOkna, PrepocitejPlatno) {
    tConfig &cfg = ConfigDat::Config();
    // The configuration object is shared with other tests, so the width changed below is put back
    // on the last line.
    const int32_t staraSirka = cfg.SirkaMonitoru;
    struct {
        int sirkaMonitoru;
        tTypOkna typ;
        double meritko;
        // Pixels per drawing unit: 1920 px over 0.48 m is 4000 px per metre of screen, which makes
        // 40 at 1:100 and 20 at 1:200. A layout at scale 1 gets a thousandth of the 4000, that is
        // 4.
        double fKX;
    } pripady[] = {
        {480, toPudorys, 100, 40},
        {480, toPudorys, 200, 20},
        {480, toRozvrzeniTisku, 1, 1920 / 0.48 / 1000},
        {0, toPudorys, 100, 40},    // no monitor width: taken as 480 mm, no division by zero
        {-5, toPudorys, 100, 40},
        {480, toPudorys, -1, 40},   // a window without a scale yet is computed at the standard one
    };
    tZdrojObrazovky obrazovka({1920, 96});
    for (const auto &c : pripady) {
        cfg.SirkaMonitoru = c.sirkaMonitoru;
        tOkno okno;
        okno.Info.fTypOkna = c.typ;
        okno.Meritko = c.meritko;
        tPlatno p;
        p.PosunX = 10;
        p.PosunY = 20;
        PohledOkna::tLimity l;
        PohledOkna::tKrokyPosuvniku k;
        PohledOkna::PrepocitejPlatno(okno, p, 801, 601, l, k);
        EXPECT_DOUBLE_EQ(p.fKX, c.fKX) << c.sirkaMonitoru << " " << c.meritko;
        // Negative because plan y grows upwards while pixel rows grow downwards.
        EXPECT_DOUBLE_EQ(p.fKY, -c.fKX);
        EXPECT_TRUE(std::isfinite(p.fKoef));
        // The centre is the integer half of the size: 801 gives 400 and 601 gives 300.
        EXPECT_EQ(p.PlusX, 400);
        EXPECT_EQ(p.PlusY, 300);
        // The shift is the plan point at the centre; limits reach the paint box edges.
        EXPECT_DOUBLE_EQ(p.LimX1, 10 - 400 / c.fKX);
        // At 40 px per metre, 400 px are 10 m, so a view centred on x = 10 reaches from 0 to 20.
        EXPECT_DOUBLE_EQ(p.LimX2, 10 + 400 / c.fKX);
        EXPECT_DOUBLE_EQ(p.LimY2, 20 + 300 / c.fKX);
        EXPECT_DOUBLE_EQ(p.LimY1, 20 - 300 / c.fKX);
        // A small step of 0 would leave the scroll arrows without effect.
        EXPECT_GE(k.HorizMaly, 1);
        EXPECT_LE(k.HorizVelky, PohledOkna::kPosuvnikMax / 2);
    }
    // Set again so the step numbers below don't hang on which row the table ends with.
    cfg.SirkaMonitoru = 480;
    // Scroll steps: 95 % of the visible width in hundredths; pick distances scale with dpi.
    tOkno okno;
    okno.Meritko = 100;
    tPlatno p;
    PohledOkna::tLimity l96, l192;
    PohledOkna::tKrokyPosuvniku k;
    PohledOkna::PrepocitejPlatno(okno, p, 400, 300, l96, k);
    EXPECT_EQ(k.HorizVelky, 950);  // 400 px / 40 px per m * 95
    EXPECT_EQ(k.HorizMaly, 95);
    EXPECT_EQ(k.VertVelky, 713);   // 300 / 40 * 95 = 712.5, rounded half away from zero
    {
        // Lives only in this block; its end brings back the 96 dpi screen, and the outer object
        // later restores the original source.
        tZdrojObrazovky o2({1920, 192});
        PohledOkna::PrepocitejPlatno(okno, p, 400, 300, l192, k);
    }
    // Twice the dpi gives four times the limit, as a squared distance behaves.
    EXPECT_NEAR(l192.LimitVyberu, 4 * l96.LimitVyberu, 1e-12);
    cfg.SirkaMonitoru = staraSirka;
}

TEST(PohledOkna, RastrKratNad4Pixely) {
    tProjekt projekt;
    projekt.Rastr.Zobr = 1;
    projekt.Rastr.Velikost = 0.1;  // at 1:100 and 40 px per metre: 4 px, so x10
    tOkno okno;
    okno.Projekt = &projekt;
    okno.Meritko = 100;
    tPlatno p;
    PohledOkna::tLimity l;
    PohledOkna::tKrokyPosuvniku k;
    tZdrojObrazovky obrazovka({1920, 96});
    const int32_t stara = ConfigDat::Config().SirkaMonitoru;
    ConfigDat::Config().SirkaMonitoru = 480;
    PohledOkna::PrepocitejPlatno(okno, p, 400, 300, l, k);
    // Exactly 4 px still counts as too dense.
    EXPECT_EQ(p.RastrKrat, 10);
    projekt.Rastr.Velikost = 0.2;
    PohledOkna::PrepocitejPlatno(okno, p, 400, 300, l, k);
    // 0.2 m is 8 px, enough without thinning. The same context is used again, so the 10 left by
    // the first call must be overwritten.
    EXPECT_EQ(p.RastrKrat, 1);
    ConfigDat::Config().SirkaMonitoru = stara;
}

TEST(PohledOkna, PoziceZPosunu) {
    // Positions are hundredths, rounded and held within ±19999: -2.006 becomes -200.6 and then
    // -201, and 200 would be 20000. A shift of 1e12 would not fit an int, so the limit has to act
    // before the conversion. NaN goes to 0.
    struct {
        double posun;
        int pozice;
    } pripady[] = {
        {0, 0},       {1.234, 123}, {-2.006, -201}, {199.99, 19999 - 0},
        {200, 19999}, {1e12, 19999}, {-1e300, -19999}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto &c : pripady) EXPECT_EQ(PohledOkna::PoziceZPosunu(c.posun), c.pozice) << c.posun;
}

// ---- the window record ----

namespace {
QByteArray Zapis(const tOkno &o, const tPlatno &p, const PohledOkna::tStavOkna &s) {
    TMemoryStream m;
    PohledOkna::PutOkno(o, p, s, m);
    return m.Data();
}
} // namespace

TEST(PohledOknaZaznam, BajtyTamIZpet) {
    // The tail shared by the three records: both shifts, the 16-bit window state, then left, top,
    // width and height.
    const auto konec = [](Bajty &b) { b.v(1.5).v(-2.0).v(uint16_t(2)).v(int32_t(10)).v(int32_t(20)).v(int32_t(300)).v(int32_t(200)); };
    Bajty pudorys;
    pudorys.v(int32_t(3)).v(250.0).v(uint8_t(0)).v(int32_t(1 << 12));
    konec(pudorys);
    Bajty rozvrzeni;
    // Kind byte 1 puts one more 32-bit field before the tail. The 7 stands both there and in the
    // low bits of the preceding word, and is the layout id expected below.
    rozvrzeni.v(int32_t(4)).v(0.5).v(uint8_t(1)).v(int32_t((2 << 12) | 7)).v(uint32_t(7));
    konec(rozvrzeni);
    Bajty axon;
    axon.v(int32_t(5)).v(100.0).v(uint8_t(3)).v(int32_t(4 << 12));
    // Kind byte 3 inserts five doubles, a byte and five more doubles, 81 bytes in all. Reading one
    // too few or too many would misplace the tail.
    axon.v(1.0).v(2.0).v(30.0).v(45.0).v(200.0).v(uint8_t(1)).v(-5.0).v(0.0).v(5.0).v(1.0).v(3.0);
    konec(axon);

    for (const QByteArray &b : {pudorys.d, rozvrzeni.d, axon.d}) {
        tVerze v(kAktualniVerze);
        tOkno o;
        tPlatno p;
        PohledOkna::tStavOkna s;
        TMemoryStream m(b);
        PohledOkna::GetOkno(o, p, s, m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(p.PosunX, 1.5);
        EXPECT_EQ(s.Stav, 2);
        EXPECT_EQ(s.Meze, QRect(10, 20, 300, 200));
        // Writing back what was read covers the fields not checked one by one, such as the 3D
        // view's values.
        EXPECT_EQ(Zapis(o, p, s), b);
    }
    {
        // The round trip alone would also pass if reader and writer swapped two fields alike, so
        // this block checks what the layout's values mean.
        tVerze v(kAktualniVerze);
        tOkno o;
        tPlatno p;
        PohledOkna::tStavOkna s;
        TMemoryStream m(rozvrzeni.d);
        PohledOkna::GetOkno(o, p, s, m);
        EXPECT_EQ(o.Info.fTypOkna, toRozvrzeniTisku);
        EXPECT_EQ(o.Info.fRozvrzeniTiskuId, 7);
        EXPECT_EQ(o.Info.fZobrazitCasti.Obsah(), zoRozvrzeniTisku);
        EXPECT_EQ(o.Meritko, 0.5);
    }
}

TEST(PohledOknaZaznam, StaryZaznamSPolemNavic) {
    for (int32_t verze : {5010, 222}) {
        Bajty b;
        b.v(int32_t(1)).v(100.0).v(uint8_t(0)).v(int32_t(4096)).v(0.0).v(0.0).v(uint16_t(0));
        b.v(int32_t(0)).v(int32_t(0)).v(int32_t(500)).v(int32_t(400));
        // Version 501.0 has two more integers after the bounds, which 222 lacks. They must be
        // consumed, or whatever follows in the stream would be read from the wrong place.
        if (verze == 5010) b.v(int32_t(77)).v(int32_t(88));
        tVerze v(verze);
        tOkno o;
        tPlatno p;
        PohledOkna::tStavOkna s;
        TMemoryStream m(b.d);
        PohledOkna::GetOkno(o, p, s, m);
        EXPECT_EQ(m.Position(), m.Size()) << verze;
        EXPECT_EQ(s.Meze, QRect(0, 0, 500, 400));
    }
}

TEST(PohledOknaZaznam, PoskozenyZaznamOtevrePouzitelneOkno) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Each row spoils one field and leaves the others valid, so a failure points to that field.
    struct {
        const char *nazev;
        double meritko, posunX;
        uint16_t stav;
        int32_t sirka;
    } pripady[] = {
        {"meritko NaN", nan, 0, 0, 300},
        {"meritko 0", 0, 0, 0, 300},
        {"meritko nekonecne", inf, 0, 0, 300},
        {"posun NaN", 100, nan, 0, 300},
        {"posun obri", 100, 1e300, 0, 300},
        {"stav 7", 100, 0, 7, 300},
        {"sirka obri", 100, 0, 0, 2000000000},
        {"sirka zaporna", 100, 0, 0, -5},
    };
    for (const auto &c : pripady) {
        Bajty b;
        b.v(int32_t(1)).v(c.meritko).v(uint8_t(0)).v(int32_t(4096)).v(c.posunX).v(0.0).v(c.stav);
        b.v(int32_t(0)).v(int32_t(0)).v(c.sirka).v(int32_t(400));
        tVerze v(kAktualniVerze);
        tOkno o;
        tPlatno p;
        PohledOkna::tStavOkna s;
        TMemoryStream m(b.d);
        PohledOkna::GetOkno(o, p, s, m);
        // The bounds are the plan's scale limits, since the records have kind byte 0.
        EXPECT_TRUE(std::isfinite(o.Meritko) && o.Meritko >= 1 && o.Meritko <= 1000000) << c.nazev;
        EXPECT_TRUE(std::isfinite(p.PosunX) && std::fabs(p.PosunX) < 1e10) << c.nazev;
        // State 7 must come out as one of 0 to 2.
        EXPECT_LE(s.Stav, 2) << c.nazev;
        EXPECT_GT(s.Meze.width(), 0) << c.nazev;
        EXPECT_LT(s.Meze.width(), 100000) << c.nazev;
    }
    // An unknown kind and a truncated record are errors of the file, not a window.
    Bajty neznamy;
    // The kind decides which fields follow, so an unknown one leaves the rest of the record
    // unreadable and can't be repaired like a bad value.
    neznamy.v(int32_t(1)).v(100.0).v(uint8_t(9)).v(int32_t(0));
    Bajty kratky;
    // Ends right after the kind byte, so the read of the next 32-bit word runs out of data.
    kratky.v(int32_t(1)).v(100.0).v(uint8_t(0));
    for (const QByteArray &b : {neznamy.d, kratky.d}) {
        tVerze v(kAktualniVerze);
        tOkno o;
        tPlatno p;
        PohledOkna::tStavOkna s;
        TMemoryStream m(b);
        EXPECT_THROW(PohledOkna::GetOkno(o, p, s, m), ExHortana);
    }
}
