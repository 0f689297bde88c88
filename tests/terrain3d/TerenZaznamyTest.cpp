// The terrain's stream records: hand-made bytes on both sides of every version gate, the
// round trip, the old two-letter format, damaged and truncated records.
#include <gtest/gtest.h>

#include "core/Barva.h"
#include "TerenTestPomocne.h"
#include "common/Registrovano.h"

namespace {

// The read version is set globally by NastavVerzi and would carry over into later tests. Restoring
// it in a destructor also works when a fatal assertion leaves the test early.
struct tObnovVerzi {
    ~tObnovVerzi() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

// A terrain record of the given version with one point (id 10), one edge (11) and one
// triangle (13), every field at a value other than its default.
QByteArray TerenVeVerzi(int32_t v) {
    tBajty b;
    b.Zaklad(v, 1).Str(v, QStringLiteral("Teren A"));
    b.F64(-2).F64(3);
    // The old zero point is stored up to version 6141; 777.5 tells a value that was read from the
    // -1 of a terrain without one.
    if (v <= 6141) b.F64(777.5);
    // The stored effective range is wider than the wanted one on purpose, so the test can tell
    // whether it was recomputed after reading. The third number is LastZ.
    if (v > 262) b.F64(-2.5).F64(3.5).F64(1.25);
    b.F64(0.25).F64(2);
    // Five of the eight bands stay zero. All eight are in the record at every version, 5 bytes
    // each, although the reader uses them only from version 264.
    const uint8_t pasy[8][4] = {{0, 1, 2, 3}, {100, 4, 5, 6}, {254, 7, 8, 9}};
    for (auto &p : pasy) b.U8(p[0]).U8(p[1]).U8(p[2]).U8(p[3]).U8(0);
    // A colour is one palette byte before version 5091 and four bytes from then on, so a gate
    // missed here would shift everything after it.
    const auto barva = [&](uint8_t paleta, uint32_t bgra) {
        if (v < 5091)
            b.U8(paleta);
        else
            b.U32(bgra);
    };
    if (v > 258) {
        b.U8(0);
        barva(254, 0x11223344);
        barva(5, 0x55667788);
    }
    // Display switches: every flag the opposite of its 2D default, the reserved byte 9.
    const auto zobrazit = [&] {
        // One block of switches grows with the version: 5 bytes after 258, 7 after 266, 8 after
        // 3500 and 11 from 4621.
        if (v > 258) b.U8(0).U8(0).U8(0).U8(1).U8(0);
        if (v > 266) b.U8(1).U8(1);
        if (v > 3500) b.U8(1);
        if (v >= 4621) b.U8(9).U8(1).U8(1);
    };
    zobrazit();
    // The second block holds the 3D switches in the same layout; records up to version 327 have
    // only the 2D one.
    if (v > 327) zobrazit();
    if (v > 267) {
        if (v < 5091) {
            b.U8(253).U8(255).U8(10).U8(12);
        } else {
            b.U32(0xA0000001);
            // The colour of the highlighted contour sits between two older fields and exists only
            // from version 6012. Between 5091 and 6011 there are four colours here, then five.
            if (v >= 6012) b.U32(0xA0000002);
            b.U32(0xA0000003).U32(0xA0000004).U32(0xA0000005);
        }
    }
    if (v > 3502) {
        barva(9, 0xB0000001);
        barva(12, 0xB0000002);
        barva(15, 0xB0000003);
        b.F64(0.2);
    }
    if (v > 4621) {
        // The five flags alternate, and the second font has them the other way round, so a read
        // shifted by one byte would turn the checked flags over.
        b.Str(v, QStringLiteral("Vysky")).F64(1.5).U8(1).U8(0).U8(1).U8(0).U8(1);
        b.Str(v, QStringLiteral("Pozn")).F64(0.9).U8(0).U8(1).U8(0).U8(1).U8(0);
    }
    if (v > 6011) b.U8(4).U8(7).I32(5);
    // The element list.
    b.I32(3);
    b.I16(kpBodTerenu).Zaklad(v, 10);
    if (v > 6142) b.I32(42);
    b.F64(1).F64(2).F64(3).U8(1).I32(1).I32(11);
    if (v > 4502) b.Str(v, QStringLiteral("pozn"));
    // The ids 12 and 14 belong to no element of this list. Get has to keep such references as
    // plain numbers, which the test confirms on b2 and on the triangle's corners.
    b.I16(kpUseckaTerenu).Zaklad(v, 11).I32(10).I32(12).U8(5);
    if (v > 4630) b.U8(1);
    b.I16(kpTrojuhelnikTerenu).Zaklad(v, 13);
    if (v > 240) b.I32(10).I32(12).I32(14);
    return b.b;
}

// The parameter is a combined version: up to 330 it is the main version alone, above that the last
// digit is the subversion, so 6270 means 627 and 0.
class TerenGateTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(TerenGateTest, ReadsExactlyTheFieldsOfItsVersion) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    // Created before the version is changed, so it is put back even when an ASSERT below returns
    // early.
    tObnovVerzi obnov;
    const int32_t v = GetParam();
    const QByteArray bajty = TerenVeVerzi(v);
    NastavVerzi(v);
    tProjekt projekt;
    tTeren t(&projekt);
    TMemoryStream s(bajty);
    t.Get(s);
    // Every byte of the record was read, none beyond it.
    EXPECT_EQ(s.Position(), s.Size()) << v;

    EXPECT_EQ(t.Nazev, "Teren A");
    EXPECT_EQ(t.StaryNulovyBod, v <= 6141 ? 777.5 : -1.0);
    if (v > 262) {
        // The wanted range (-2, 3) lies inside the stored one; the effective range is
        // recomputed from the wanted range and the point (Z 3).
        EXPECT_EQ(t.LastZ, 1.25);
    } else {
        EXPECT_EQ(t.LastZ, 0.0);
    }
    EXPECT_EQ(t.MinZ, -2.0);
    EXPECT_EQ(t.MaxZ, 3.0);
    EXPECT_EQ(t.KrokMrizky, 2.0);
    // Below version 264 the band bytes are still read, as the position check shows, but the
    // default table takes their place.
    if (v < 264)
        EXPECT_EQ(t.BarvyListy, VychoziBarvyListy());
    else
        EXPECT_EQ(t.BarvyListy[1], (tBarvaListy{100, 4, 5, 6, 0}));

    if (v > 258) {
        EXPECT_FALSE(t.PrvkyPrevadetBarvy);
        // Before version 5091 the palette byte 254 becomes the special value 1, while an ordinary
        // index such as 5 is looked up in the palette.
        EXPECT_EQ(t.PrvkyBarvaNejtmavsiBgra, v < 5091 ? 1u : 0x11223344u);
        EXPECT_EQ(t.PrvkyBarvaNejsvetlejsiBgra, v < 5091 ? Barva::PaletaBgra[5] : 0x55667788u);
        EXPECT_FALSE(t.Zobrazit2D.ZobrazitBody);
        EXPECT_TRUE(t.Zobrazit2D.ZobrazitPricky);
    } else {
        EXPECT_TRUE(t.PrvkyPrevadetBarvy);
        EXPECT_EQ(t.PrvkyBarvaNejtmavsiBgra, Barva::PaletaBgra[8]);
        EXPECT_TRUE(t.Zobrazit2D.ZobrazitBody);
    }
    EXPECT_EQ(t.Zobrazit2D.ZobrazitMrizku, v > 266);
    EXPECT_EQ(t.Zobrazit2D.ZobrazitVykopy, v > 3500);
    EXPECT_EQ(t.Zobrazit2D.Rezerva, v >= 4621 ? 9 : 0);
    EXPECT_EQ(t.Zobrazit2D.ZobrazitPoznamkuBodu, v >= 4621);
    // The 3D switches keep their defaults (points off) until 327.
    EXPECT_EQ(t.Zobrazit3D.ZobrazitBody, false);
    // The points are off both by default and in the record, so ZobrazitPricky is the flag that
    // shows whether the second block was really read.
    EXPECT_EQ(t.Zobrazit3D.ZobrazitPricky, v > 327);

    if (v <= 267) {
        EXPECT_EQ(t.BarvaMrizkaBgra, Barva::PaletaBgra[237]);
    } else if (v < 5091) {
        // The palette byte 253 turns into the special value 2 and 255 into 0; 10 and 12 go through
        // the palette. The highlighted contour has no byte of its own here and takes the colour of
        // the ordinary one.
        EXPECT_EQ(t.BarvaVrstevniceBgra, 2u);
        EXPECT_EQ(t.BarvaVrstevniceZvyraznenaBgra, 2u);
        EXPECT_EQ(t.BarvaMrizkaBgra, 0u);
        EXPECT_EQ(t.BarvaUsecky3DBgra, Barva::PaletaBgra[10]);
        EXPECT_EQ(t.BarvaDulUsecky3DBgra, Barva::PaletaBgra[12]);
    } else {
        EXPECT_EQ(t.BarvaVrstevniceBgra, 0xA0000001u);
        // Versions 5091 to 6011 store no highlight colour, so it is copied from the contour
        // colour.
        EXPECT_EQ(t.BarvaVrstevniceZvyraznenaBgra, v >= 6012 ? 0xA0000002u : 0xA0000001u);
        EXPECT_EQ(t.BarvaMrizkaBgra, 0xA0000003u);
        EXPECT_EQ(t.BarvaDulUsecky3DBgra, 0xA0000005u);
    }
    if (v > 3502) {
        EXPECT_EQ(t.BarvaOdkopBgra, v < 5091 ? Barva::PaletaBgra[9] : 0xB0000001u);
        EXPECT_EQ(t.BarvaTerenBezeZmenyBgra, v < 5091 ? Barva::PaletaBgra[15] : 0xB0000003u);
        EXPECT_EQ(t.KrokCarVykopu, 0.2);
    } else {
        EXPECT_EQ(t.KrokCarVykopu, 0.05);
    }
    if (v > 4621) {
        EXPECT_EQ(t.VyskyPismo, "Vysky");
        EXPECT_TRUE(t.VyskyPodtrzene);
        EXPECT_EQ(t.PoznamkyVelikost, 0.9);
        EXPECT_TRUE(t.PoznamkySkrtnute);
    } else {
        EXPECT_EQ(t.VyskyVelikost, 1.0);
        EXPECT_EQ(t.PoznamkyVelikost, 0.7);
    }
    if (v > 6011) {
        EXPECT_EQ(t.TloustkaVrstevnicZakladni, 4);
        EXPECT_EQ(t.ZvyrazneniVrstevnicPo, 5);
    } else {
        EXPECT_EQ(t.TloustkaVrstevnicZakladni, 3);
        EXPECT_EQ(t.TloustkaVrstevnicZvyraznena, 6);
        EXPECT_EQ(t.ZvyrazneniVrstevnicPo, 10);
    }

    ASSERT_EQ(t.Prvky.Count(), 3);
    auto *b = dynamic_cast<tBodTerenu *>(t.Prvky.GetItem(0));
    auto *u = dynamic_cast<tUseckaTerenu *>(t.Prvky.GetItem(1));
    auto *tr = dynamic_cast<tTrojuhelnikTerenu *>(t.Prvky.GetItem(2));
    // The casts give null for a wrong kind or order of elements, and the assertion stops the test
    // before they are dereferenced.
    ASSERT_TRUE(b && u && tr);
    EXPECT_EQ(b->CisloBodu, v > 6142 ? 42 : 0);
    EXPECT_EQ(b->Z, 3.0);
    EXPECT_TRUE(b->Pomocny);
    EXPECT_EQ(b->SeznamHran.Ids(), std::vector<int32_t>{11});
    EXPECT_EQ(b->Poznamka, v > 4502 ? "pozn" : "");
    EXPECT_EQ(u->b2, 12);
    EXPECT_EQ(u->Sousedi, 5);
    EXPECT_EQ(u->Vyhladit, v > 4630);
    // Records up to version 240 carry no corners for a triangle, which leaves the three ids at
    // zero.
    EXPECT_EQ(tr->Body, (v > 240 ? std::array<int32_t, 3>{10, 12, 14} : std::array<int32_t, 3>{0, 0, 0}));
}

// For each condition v > N in TerenVeVerzi the list holds both N and N + 1, such as 3500 and 3501
// for the cut and fill switch. The values 263 and 264 straddle the use of the stored bands, 5090
// and 5091 the change from palette bytes to full colours.
INSTANTIATE_TEST_SUITE_P(Gates, TerenGateTest,
                         ::testing::Values(240, 241, 258, 259, 262, 263, 264, 266, 267, 268, 327, 328, 3500, 3501,
                                           3502, 3503, 4502, 4503, 4621, 4622, 4630, 4631, 5000, 5090, 5091, 6011,
                                           6012, 6141, 6142, 6143, 6270));

// A terrain with every stored field away from its default writes, reads and writes the same
// bytes.
TEST(TerenZaznamy, RoundTripIsByteForByte) {
    tTestTeren tt;
    tTeren &t = *tt.teren;
    // The accented letters check that the text survives as UTF-16 and not only as plain ASCII.
    t.Nazev = QStringLiteral("Navržený terén");
    t.ChceMinZ = -4;
    t.ChceMaxZ = 9;
    t.LastZ = 0.75;
    t.KrokVrstevnic = 0.2;
    t.KrokMrizky = 5;
    t.BarvyListy[3] = {200, 1, 2, 3, 0};
    t.PrvkyPrevadetBarvy = false;
    // The reserved byte has no effect the test looks at, but it must be written back as it was
    // read.
    t.Zobrazit2D.Rezerva = 7;
    t.Zobrazit3D.ZobrazitVykopy = true;
    t.BarvaNasypBgra = 0x01020304;
    t.KrokCarVykopu = 0.1;
    t.VyskyPismo = QStringLiteral("Písmo");
    t.PoznamkyKurziva = true;
    t.TloustkaVrstevnicZvyraznena = 9;
    t.ZvyrazneniVrstevnicPo = 0;
    auto *a = tt.Bod(0, 0, 1), *b = tt.Bod(4, 0, 2), *c = tt.Bod(2, 3, 3);
    c->CisloBodu = 17;
    c->Poznamka = QStringLiteral("roh");
    tt.Usecka(a, b);
    tt.Usecka(b, c)->Vyhladit = true;
    tt.Usecka(c, a);
    ASSERT_EQ(tt.PocetTroj(), 1);
    // The effective height range is recomputed on reading; stored, it is already current.
    t.ZjistiMeze();

    TMemoryStream s1;
    t.Put(s1);
    s1.SetPosition(0);
    // No read version is set in this test, so Get works with the one in force, which has to match
    // the layout that Put writes.
    tTeren kopie(&tt.projekt);
    kopie.Get(s1);
    EXPECT_EQ(s1.Position(), s1.Size());
    TMemoryStream s2;
    kopie.Put(s2);
    EXPECT_EQ(s1.Data(), s2.Data());
    // Three points, three edges and the one triangle that the third edge closed.
    EXPECT_EQ(kopie.Prvky.Count(), 7);
}

// Every truncation of a record raises the stream's error instead of leaving a half-read
// terrain behind unnoticed.
TEST(TerenZaznamy, TruncatedRecordRaises) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tObnovVerzi obnov;
    // The two versions cover both layouts: 3000 with palette bytes and one-byte text, 6270 with
    // full colours and UTF-16.
    for (int32_t v : {3000, 6270}) {
        const QByteArray cely = TerenVeVerzi(v);
        // The loop stops one byte short of the full record, which would read without an error.
        // Each length gets a new project and terrain, so nothing left by one failed read can
        // affect the next.
        for (qsizetype n = 0; n < cely.size(); ++n) {
            NastavVerzi(v);
            tProjekt projekt;
            tTeren t(&projekt);
            TMemoryStream s(cely.left(n));
            EXPECT_THROW(t.Get(s), ExHortana) << "version " << v << ", " << n << " of " << cely.size() << " bytes";
        }
    }
}

// Counts that cannot fit into the bytes left are refused before anything is allocated.
TEST(TerenZaznamy, ImpossibleCountsAreRefused) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    struct tPripad {
        const char *nazev;
        QByteArray bajty;
        int16_t kod;
    };
    tBajty bod;
    // The record is valid up to its last field, the number of edges. 0x10000000 ids of 4 bytes
    // each would need 1 GiB, and not a single byte follows.
    bod.Zaklad(6270, 1).I32(0).F64(0).F64(0).F64(0).U8(0).I32(0x10000000);
    tBajty seznam;
    // The list claims 2147483647 elements, but only the two bytes of one kind code follow the
    // count.
    seznam.I32(0x7FFFFFFF).I16(kpBodTerenu);
    for (const tPripad &p : {tPripad{"edge list", bod.b, kpBodTerenu}}) {
        std::unique_ptr<tObjektHT> o(VytvorPrvekPodleKodu(p.kod, nullptr));
        TMemoryStream s(p.bajty);
        EXPECT_THROW(o->Get(s), ExStream) << p.nazev;
    }
    tPrvkyOptimalizovane l;
    TMemoryStream s(seznam.b);
    EXPECT_THROW(l.Get(s), ExStream);
    // The list does not free its elements by itself here, so whatever it holds after the exception
    // is released explicitly.
    l.FreeObjectsAndClear();
}

// The old two-letter format: positions from Int16 times the import factor with Y turned,
// edge ids moved up by 10000, triangle ids by 20000, layer 0.
TEST(TerenZaznamy, OldFormatImport) {
    tImportInfo info;
    info.mul = 0.01;
    tBajty b;
    // The id is 5, the position 100, 200, -50, then come the auxiliary flag and two edge ids. With
    // the factor 0.01, X becomes 1, Y becomes -2 because the axis is turned, and Z becomes -0.5
    // with its sign kept.
    b.U16(5).U8(3).U16(0).I16(100).I16(200).I16(-50).U8(1).I16(2).I16(7).I16(3);
    tBodTerenu bod(nullptr);
    TMemoryStream s(b.b);
    bod.ImportZeStareVerze_Get(s, info);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(bod.IdPrvku(), 5);
    EXPECT_EQ(bod.Vrstva, 0);
    EXPECT_DOUBLE_EQ(bod.X, 1.0);
    EXPECT_DOUBLE_EQ(bod.Y, -2.0);
    EXPECT_DOUBLE_EQ(bod.Z, -0.5);
    EXPECT_TRUE(bod.Pomocny);
    // The ids in the list move by the same 10000 as the edges themselves, so the references still
    // match, and their order is kept.
    EXPECT_EQ(bod.SeznamHran.Ids(), (std::vector<int32_t>{10007, 10003}));

    tBajty h;
    // The edge 7 becomes 10007, but its ends are point ids and stay 5 and 6. The shift keeps it
    // apart from a point 7 once both are in one list searched by id.
    h.U16(7).U8(1).U16(0).I16(5).I16(6);
    tUseckaTerenu usecka(nullptr);
    TMemoryStream s2(h.b);
    usecka.ImportZeStareVerze_Get(s2, info);
    EXPECT_EQ(usecka.IdPrvku(), 10007);
    EXPECT_EQ(usecka.b1, 5);
    EXPECT_EQ(usecka.b2, 6);

    tBajty t;
    // The triangle 9 becomes 20009, while its corners, being point ids, do not move.
    t.U16(9).U8(2).U16(0).I16(5).I16(6).I16(8);
    tTrojuhelnikTerenu troj(nullptr);
    TMemoryStream s3(t.b);
    troj.ImportZeStareVerze_Get(s3, info);
    EXPECT_EQ(troj.IdPrvku(), 20009);
    EXPECT_EQ(troj.Body, (std::array<int32_t, 3>{5, 6, 8}));
    EXPECT_EQ(troj.Vrstva, 0);
}

TEST(TerenZaznamy, DefaultsOfANewTerrain) {
    tTestTeren tt;
    const tTeren &t = *tt.teren;
    EXPECT_EQ(t.Nazev, QStringLiteral("Modelace terénu"));
    EXPECT_EQ(t.BarvyListy[0], (tBarvaListy{0, 0x00, 0xB4, 0x00, 0}));
    EXPECT_EQ(t.BarvyListy[1], (tBarvaListy{152, 0xE6, 0x8C, 0x0A, 0}));
    EXPECT_EQ(t.BarvyListy[2], (tBarvaListy{254, 0x80, 0x3C, 0x00, 0}));
    EXPECT_EQ(t.BarvyListy[3], tBarvaListy{});
    EXPECT_EQ(t.BarvaMrizkaBgra, Barva::PaletaBgra[237]);
    EXPECT_EQ(t.BarvaTerenBezeZmenyBgra, Barva::PaletaBgra[15]);
    EXPECT_TRUE(t.Zobrazit2D.ZobrazitBody);
    EXPECT_FALSE(t.Zobrazit3D.ZobrazitBody);
    EXPECT_TRUE(t.Zobrazit3D.ZobrazitMrizku);
    // This is the same -1 that a record newer than version 6141 leaves, since it stores no old
    // zero point.
    EXPECT_EQ(t.StaryNulovyBod, -1.0);
}

} // namespace

namespace {

// A triangle stored clockwise in a file comes out counter-clockwise from the repair, with its
// points resolved; the edge order at the points follows the directions.
TEST(TerenZaznamy, ClockwiseTriangleFromAFileIsTurned) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tBajty b;
    // The record is laid out by hand for version 6270: name, wanted range, effective range, LastZ
    // and the two steps.
    b.Zaklad(6270, 1).Str(6270, QStringLiteral("T")).F64(-1).F64(1).F64(-1).F64(1).F64(0).F64(0.5).F64(1);
    for (const tBarvaListy &p : VychoziBarvyListy()) b.U8(p.Index).U8(p.R).U8(p.G).U8(p.B).U8(0);
    b.U8(1).U32(0).U32(0);
    // Two blocks of display switches, 11 bytes each, all on.
    for (int i = 0; i < 22; ++i) b.U8(1);
    // Five colours of the contours, the grid and the 3D edges, then three of the cut and fill.
    for (int i = 0; i < 8; ++i) b.U32(0);
    b.F64(0.05).Str(6270, "A").F64(1).U8(0).U8(0).U8(0).U8(0).U8(0).Str(6270, "A").F64(1).U8(0).U8(0).U8(0).U8(0).U8(0);
    b.U8(3).U8(6).I32(10);
    b.I32(4);
    const double xy[3][2] = {{0, 0}, {4, 0}, {0, 4}};
    // The heights are 0, 1 and 2 at (0,0), (4,0) and (0,4). The edge lists are empty and no edge
    // is stored, so the triangle depends on its corner ids alone.
    for (int i = 0; i < 3; ++i) b.I16(kpBodTerenu).Zaklad(6270, i + 1).I32(0).F64(xy[i][0]).F64(xy[i][1]).F64(i).U8(0).I32(0).Str(6270, "");
    b.I16(kpTrojuhelnikTerenu).Zaklad(6270, 4).I32(1).I32(3).I32(2);  // clockwise
    tProjekt projekt;
    tTeren t(&projekt);
    TMemoryStream s(b.b);
    t.Get(s);
    ASSERT_EQ(s.Position(), s.Size());
    bool opraveno = false, odstranit = false;
    // The repair comes before the initialisation, and the test looks at the directions and the
    // resolved points only after both.
    t.Oprav(opraveno, odstranit);
    t.Inicializace(&projekt);
    auto *tr = dynamic_cast<tTrojuhelnikTerenu *>(t.Prvky.NajdiPrvek(4));
    ASSERT_TRUE(tr);
    ASSERT_TRUE(tr->Bodyp[0] && tr->Bodyp[1] && tr->Bodyp[2]);
    EXPECT_GT(Vzorce::OrientaceTriBodu(tr->Bodyp[0]->Bod(), tr->Bodyp[1]->Bod(), tr->Bodyp[2]->Bod()), 0);
    // The stored order 1, 3, 2 is turned by swapping the first two corners, giving (0,4), (0,0),
    // (4,0), which runs counter-clockwise.
    EXPECT_EQ(tr->Body, (std::array<int32_t, 3>{3, 1, 2}));
    t.SeradTrojuhelniky();
    // The flag starts as true, so finding it false afterwards proves that ZjistiVysku set it.
    bool chyba = true;
    // The plane rises 1 m over 4 m along X and 2 m over 4 m along Y, so at (1,1) the height is
    // 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(t.ZjistiVysku(nullptr, true, chyba, 1, 1), 1 * 0.25 + 1 * 0.5, 1e-12);
    EXPECT_FALSE(chyba);
}

} // namespace
