/*
 * Checks the shared record types: their stored bytes, the packed bit classification, text search
 * settings, clearing of element parameters and the union of rectangles. The stored forms are
 * tested both ways through Zapis and Precti, against bytes written by hand, so that a mistake made
 * alike in Put and Get still shows. Damaged data must end in ExStream.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/Fixtures.h"
#include "core/SpolecneTypy.h"
#include "core/Stream.h"
#include "core/Vzorce.h"

namespace {

template <typename T> QByteArray Zapis(const T &v) {
    TMemoryStream s;
    v.Put(s);
    return s.Data();
}

// Nothing may remain after Get: a record that read too few bytes would shift everything stored
// behind it.
template <typename T> T Precti(const QByteArray &bytes) {
    TMemoryStream s(bytes);
    T v;
    v.Get(s);
    EXPECT_EQ(s.Remaining(), 0);
    return v;
}

}  // namespace

// The stored forms written out by hand: Doubles as IEEE little-endian, fields packed.
TEST(StoredRecords, ByteLayoutsMatchTheHandWrittenBytes) {
    // 1.0 = 00..F0 3F, -2.0 = 00..00 C0, 0.5 = 00..E0 3F, 2.5f = 00 00 20 40
    const QByteArray jedna = Hex("00 00 00 00 00 00 F0 3F");
    const QByteArray minusDve = Hex("00 00 00 00 00 00 00 C0");
    const QByteArray pul = Hex("00 00 00 00 00 00 E0 3F");

    // Two Doubles and a one-byte kind give 17 bytes, with no padding between or after them.
    const tVrchol v{1.0, -2.0, 1};
    EXPECT_EQ(Zapis(v), jedna + minusDve + Hex("01"));
    EXPECT_EQ(Zapis(v).size(), 17);
    EXPECT_EQ(Precti<tVrchol>(jedna + minusDve + Hex("01")), v);

    // The nested vertex is stored whole, its kind byte 00 included, and the line's own byte 07
    // follows: 18 bytes in all.
    const tBodCary bc{{0.5, 1.0, 0}, 7};
    EXPECT_EQ(Zapis(bc), pul + jedna + Hex("00 07"));
    EXPECT_EQ(Precti<tBodCary>(pul + jedna + Hex("00 07")), bc);

    EXPECT_EQ(Zapis(tBod{1.0, -2.0}), jedna + minusDve);
    EXPECT_EQ(Precti<tBod>(jedna + minusDve), (tBod{1.0, -2.0}));
    EXPECT_EQ(Zapis(tBod3{1.0, -2.0, 0.5}), jedna + minusDve + pul);
    EXPECT_EQ(Precti<tBod3>(jedna + minusDve + pul), (tBod3{1.0, -2.0, 0.5}));
    // This point type holds four-byte floats, so it takes 8 bytes where tBod takes 16.
    EXPECT_EQ(Zapis(tBodFlt{2.5f, -2.0f}), Hex("00 00 20 40 00 00 00 C0"));

    // tBod3D: three Doubles, an Int32 and a one-byte Boolean, 29 bytes.
    const QByteArray b3d = jedna + minusDve + pul + Hex("05 01 00 00 01");
    tBod3D p;
    // 261 is 0x0105, so it fills two different bytes, 05 01, and shows both the width and the byte
    // order of the field.
    p.x = 1.0; p.y = -2.0; p.z = 0.5; p.poradi = 261; p.li = true;
    EXPECT_EQ(Zapis(p), b3d);
    const tBod3D q = Precti<tBod3D>(b3d);
    EXPECT_EQ(q.x, 1.0); EXPECT_EQ(q.y, -2.0); EXPECT_EQ(q.z, 0.5);
    EXPECT_EQ(q.poradi, 261); EXPECT_TRUE(q.li);

    // tDoubleRect in the order Left, Top, Right, Bottom.
    EXPECT_EQ(Zapis(tDoubleRect{1.0, 0.5, -2.0, 1.0}), jedna + pul + minusDve + jedna);
}

TEST(StoredRecords, VertexRunsKeepSeventeenBytesPerVertex) {
    const std::vector<tVrchol> vrcholy = {{1.0, -2.0, 1}, {0.5, 1.0, 0}};
    TMemoryStream s;
    // The run carries no count of its own. The caller must know it and pass it to GetVrcholy, here
    // 2 for 34 bytes.
    PutVrcholy(s, vrcholy.data(), 2);
    EXPECT_EQ(s.Data(), Hex("00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 C0 01"
                            "00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 F0 3F 00"));
    s.SetPosition(0);
    EXPECT_EQ(GetVrcholy(s, 2), vrcholy);
    EXPECT_EQ(s.Remaining(), 0);
}

// A truncated record raises the short-read error; a damaged count is refused before any
// memory is taken for it.
TEST(StoredRecords, DamagedDataRaisesTheStreamError) {
    struct Pripad {
        const char *nazev;
        std::function<void(TStream &)> cti;
        QByteArray data;
    };
    // Sixteen bytes are two Doubles: a whole point, or a vertex without its kind byte.
    const QByteArray sestnact = Hex("00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 C0");
    // Two vertices need 34 bytes and the fourth case has 33, so the last kind byte is missing. The
    // matrix gets four blocks of 16, which is 64 bytes.
    const std::vector<Pripad> pripady = {
        {"vertex missing its kind byte", [](TStream &s) { tVrchol v; v.Get(s); }, sestnact},
        {"point cut in half", [](TStream &s) { tBod b; b.Get(s); }, sestnact.left(8)},
        {"matrix one Double short (64 of 72 bytes)", [](TStream &s) { tMatrixD3 m; m.Get(s); }, sestnact + sestnact + sestnact + sestnact},
        {"vertex run longer than the data", [](TStream &s) { GetVrcholy(s, 2); }, sestnact + Hex("01") + sestnact},
        {"vertex count absurd", [](TStream &s) { GetVrcholy(s, 0x7FFFFFFF); }, sestnact},
        {"vertex count negative", [](TStream &s) { GetVrcholy(s, -1); }, sestnact},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        TMemoryStream s(p.data);
        EXPECT_THROW(p.cti(s), ExStream);
    }
}

TEST(KlasifikaceBodu, TotalIsZeroExactlyWhenBothHalvesAre) {
    const struct { int16_t x, y; bool nula; } pripady[] = {
        {0, 0, true}, {-1, 0, false}, {0, -1, false}, {1, 1, false}, {0, 1, false},
    };
    for (const auto &p : pripady) {
        tKlasifikaceBodu k;
        k.X = p.x;
        k.Y = p.y;
        EXPECT_EQ(k.Celkova() == 0, p.nula) << p.x << "," << p.y;
    }
    // X is the low half, as the overlaid 32-bit value has it.
    tKlasifikaceBodu k;
    // The sign of X must not spill into the upper half: widening -1 to 32 bits would give
    // 0xFFFFFFFF and look as if Y were set too.
    k.X = -1;
    EXPECT_EQ(k.Celkova(), 0x0000FFFF);
    k.SetCelkova(0);
    EXPECT_EQ(k.X, 0);
}

TEST(NajitTextData, MatchesByTheCaseRule) {
    const struct {
        const char *hledany;
        bool rozlisovat;
        const char *text;
        bool vyhovuje;
    } pripady[] = {
        {"oka", false, "Loka", true},
        {"oka", false, "LOKA", true},
        {"oka", true, "Loka", true},
        {"oka", true, "LOKA", false},
        {"oka", false, "Lípa", false},
        {"žlu", false, "ŽLUTÁ", true},  // Czech letters follow the same rule
    };
    for (const auto &p : pripady) {
        tNajitTextData d;
        // Init has to come before the settings, as it resets them, and PripravNaHledani after
        // them, just before the matching.
        d.Init();
        d.HledanyText = QString::fromUtf8(p.hledany);
        d.RozlisovatMalaAVelka = p.rozlisovat;
        d.PripravNaHledani();
        EXPECT_EQ(d.VyhovujeHledani(QString::fromUtf8(p.text)), p.vyhovuje) << p.hledany << " in " << p.text;
    }
}

TEST(NajitTextData, NothingEnteredMatchesNothing) {
    tNajitTextData d;
    // Set away from the defaults, so that the checks below see what Init really resets.
    d.HledanyText = "x";
    d.RozlisovatMalaAVelka = true;
    d.HledatText = false;
    d.Init();
    EXPECT_TRUE(d.HledanyText.isEmpty());
    EXPECT_FALSE(d.RozlisovatMalaAVelka);
    EXPECT_TRUE(d.HledatText);
    EXPECT_TRUE(d.HledatInventarizacniKody);
    d.PripravNaHledani();
    // A plain substring test would find the empty text in every string, so an empty search needs a
    // rule of its own: it matches nothing, not even an empty text.
    EXPECT_FALSE(d.VyhovujeHledani("Loka"));
    EXPECT_FALSE(d.VyhovujeHledani(""));
}

TEST(DalsiParametryPrvku, ClearFreesTheObjectAndZeroesTheRecord) {
    struct Sledovany {
        bool *uvolnen;
        ~Sledovany() { *uvolnen = true; }
    };
    // Clear has to reset the record whether TmpObject holds something or is null.
    for (bool sObjektem : {false, true}) {
        SCOPED_TRACE(sObjektem);
        bool uvolnen = false;
        tDalsiParametryPrvku p;
        p.VlozitZeSchranky = true;
        p.PuvodniSirkaMm = 210;
        p.PuvodniVyskaMm = 297;
        p.NenastavovatSouradnice = true;
        if (sObjektem) p.TmpObject = std::make_shared<Sledovany>(Sledovany{&uvolnen});
        p.Clear();
        EXPECT_EQ(uvolnen, sObjektem);
        EXPECT_FALSE(p.VlozitZeSchranky);
        EXPECT_FALSE(p.TmpObject);
        EXPECT_EQ(p.PuvodniSirkaMm, 0);
        EXPECT_EQ(p.PuvodniVyskaMm, 0);
        EXPECT_FALSE(p.NenastavovatSouradnice);
    }
}

// Top is the larger y here. Left stays min(0, 5) = 0, Top becomes max(10, 20) = 20, Right max(10,
// 30) = 30 and Bottom min(0, -5) = -5.
TEST(DoubleRect, EnlargeTakesTheUnion) {
    tDoubleRect r{0, 10, 10, 0};
    r.Enlarge(5, 20, 30, -5);
    EXPECT_EQ(r, (tDoubleRect{0, 20, 30, -5}));
    r.Enlarge(1, 1, 1, 1);  // inside: nothing changes
    EXPECT_EQ(r, (tDoubleRect{0, 20, 30, -5}));
    r.Clear();
    EXPECT_EQ(r, (tDoubleRect{}));
}
