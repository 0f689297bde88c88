/*
 * Checks how the data of a plant element, and the small lists that go with it, are read, written,
 * copied and merged. Zaznam builds the expected bytes of a record for a given format version. The
 * tests read them with Precti or Get and compare either single fields or the bytes that Zapis
 * produces. Records from older versions must leave the missing fields at their defaults, and
 * damaged ones must end in ExStream. The remaining tests cover the old block format, merging
 * several elements into one, and the plant, blocked photo and element photo lists.
 */
#include <gtest/gtest.h>

#include "ZapisBajtu.h"
#include "plantdb/Rostlina.h"

namespace {

// The plant data record as the format table gives it for a read version.
QByteArray Zaznam(int v, int32_t par, int koef = 80) {
    tBajty b;
    // Texts are single-byte before version 4900 and use the newer string form from then on. InvKod
    // below is the exception: up to 4802 it is a short string with room for 10 characters.
    const auto s = [&](const QString &t) -> tBajty & { return v < 4900 ? b.ansi(t) : b.str(t); };
    b.i16(12).i16(5).i16(300).i16(200).i32(par).i16(0).i16(-1).i16(0).u8(koef);
    // Bit 0x40 of par says that the leader is stored: four coordinates and a byte, 33 bytes, plus
    // the alignment byte in versions above 6190.
    if (par & 0x40) {
        b.f64(1).f64(2).f64(3).f64(4).u8(1);
        if (v > 6190) b.u8(3);
    }
    if (v > 5040) b.f64(0.25);
    if (v > 6145) b.u8(1).str(QStringLiteral("E*")).u32(0).u8(255).u8(255).u8(255).u8(255).u32(0).f64(0).str({});
    if (v > 6192) b.u8(1);
    if (v > 6193) b.u8(1);
    s(QStringLiteral("pozn"));
    // Bit 0x08 says that the plant has its own outline. It takes 11 bytes whatever the number of
    // points: the count, then five x and five y places with the unused ones at 0.
    if (par & 0x08) b.u8(3).u8(10).u8(20).u8(30).u8(0).u8(0).u8(40).u8(50).u8(60).u8(0).u8(0);
    if (v > 4702) b.u8(1);
    b.u8(4);
    if (v < 4803) b.shortstr(QStringLiteral("A-17"), 10);
    else s(QStringLiteral("A-17"));
    b.u8(2).u8(3);
    if (v > 3325) b.i16(50).f64(0.6);
    if (v > 3381) {
        s(QStringLiteral("80"));
        s(QStringLiteral("1.5"));
        b.u8(2);
        s(QStringLiteral("zdrav"));
        s(QStringLiteral("řez"));
    }
    if (v > 4570) s(QStringLiteral("kůra"));
    if (v > 4572) {
        b.u8(2).u8(0).u8(5).i16(90).i16(75).i16(10).u8(0).u8(0);
    }
    if (v > 4803) {
        s(QStringLiteral("4.2"));
        b.u8(1).u8(2).u8(3).u8(1).u8(0).u8(1);
        s(QStringLiteral("ok"));
        b.u8(5);
        if (v > 5253) b.u8(0);
        b.f64(49.5).f64(16.2);
        b.i32(1).i16(7).u8(2);
        s(QStringLiteral("hned"));
    }
    if (v > 6176) b.i32(1).i32(3).f64(45000.5).str(QStringLiteral("p")).str(QStringLiteral("A_3.jpg"));
    return b.b;
}

} // namespace

// The defaults matter beyond new plants: they are what a field keeps when an older record does not
// store it, as ReadsEveryGate checks for the mulch material 74 and others.
TEST(PlantData, DefaultsAndTheNewestRecord) {
    tRostlinaObj r;
    EXPECT_EQ(r.Rost, -1);
    EXPECT_EQ(r.Vek, 2);
    EXPECT_EQ(r.Par, 3);
    EXPECT_EQ(r.Kacet, -1);
    EXPECT_EQ(r.KoeficientRustu, 100);
    EXPECT_TRUE(r.KotaUpresneni.fZapnuto);
    EXPECT_TRUE(r.GpsPoziceAutomaticky);
    EXPECT_EQ(r.MulcovaniMaterial.Typ, tmTextInt);
    EXPECT_EQ(r.MulcovaniMaterial.TextInt, 74);
    EXPECT_EQ(r.Kota, (tKota{0.5, 0.5, 2.0, 2.0, 0, 0}));

    // Par 3: neither the leader nor the outline is stored.
    const QByteArray b = Zaznam(6270, 3);
    tRostlinaObj n;
    Precti(n, b);
    EXPECT_EQ(Zapis(n), b);
    // The full record with leader and own outline: Put, Get, Put gives the same bytes.
    const QByteArray plny = Zaznam(6270, 3 | 0x40 | 0x08 | 0x400);
    tRostlinaObj p;
    Precti(p, plny);
    EXPECT_EQ(Zapis(p), plny);
    // The leader adds 4 x 8 + 1 + 1 = 34 bytes and the outline 1 + 5 + 5 = 11. Bit 0x400 adds
    // nothing to the record.
    EXPECT_EQ(plny.size(), b.size() + 34 + 11);
    EXPECT_EQ(p.Kota.Zarovnani, 3);
    EXPECT_EQ(p.Tvar.Pocet, 3);
    EXPECT_EQ(p.Tvar.y[2], 60);
    EXPECT_EQ(p.FotografieKPrvkuSeznam.Count(), 1);
    EXPECT_EQ(p.FotografieKPrvkuSeznam[0].NazevSouboru, QStringLiteral("A_3.jpg"));
    EXPECT_EQ(p.Zasahy.Count(), 1);
    EXPECT_EQ(p.Zasahy[0].Poznamka, QStringLiteral("hned"));
    EXPECT_EQ(p.MulcovaniMaterial.Natoceni, 90);
    EXPECT_EQ(p.MulcovaniNazevMaterialu, QStringLiteral("kůra"));
    EXPECT_EQ(p.KotaUpresneni.fOznaceni, QStringLiteral("E*"));

    tRostlinaObj kopie;
    // Writing the copy must give the same bytes, so Assign has to carry over the lists of
    // interventions and photos as well as the plain fields.
    kopie.Assign(&p);
    EXPECT_EQ(Zapis(kopie), plny);
}

TEST(PlantData, ReadsEveryGate) {
    struct tPripad {
        int verze;
        int32_t par;
    };
    // The versions stand in pairs on both sides of a limit, such as 3325 and 3326, so a field read
    // one version too early or too late shifts the rest of the record. A new limit in the format
    // needs its own pair here and a matching condition in Zaznam.
    const tPripad pripady[] = {
        {3325, 0x40}, {3326, 0x48}, {3381, 3}, {3382, 3}, {4570, 3}, {4571, 3}, {4572, 3}, {4573, 3},
        {4702, 3}, {4703, 3}, {4802, 0x43}, {4803, 0x43}, {4804, 0x43}, {4899, 3}, {4900, 3}, {5000, 0x40},
        {5040, 3}, {5041, 3}, {5100, 3}, {5253, 3}, {5254, 3}, {6145, 3}, {6146, 3}, {6176, 3}, {6177, 3},
        {6190, 0x41}, {6191, 0x41}, {6192, 3}, {6193, 3}, {6194, 3}, {6270, 0x49},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        tRostlinaObj r;
        Precti(r, Zaznam(p.verze, p.par), p.verze);  // read exactly to the record's end
        const int v = p.verze;
        EXPECT_EQ(r.Rost, 12);
        EXPECT_EQ(r.Par, p.par);
        EXPECT_EQ(r.KoeficientRustu, 80);
        EXPECT_EQ(r.PoznamkaKInventarizaci, QStringLiteral("pozn"));
        EXPECT_EQ(r.InvKod, QStringLiteral("A-17"));
        EXPECT_EQ(r.SadHodnota, 4);
        EXPECT_EQ(r.Spec, 3);
        if (p.par & 0x40) {
            EXPECT_EQ(r.Kota.x2, 3.0);
            EXPECT_EQ(r.Kota.par, 1);
            EXPECT_EQ(r.Kota.Zarovnani, v > 6190 ? 3 : 0);
        }
        EXPECT_EQ(r.KotaUhel, v > 5040 ? 0.25 : 0.0);
        EXPECT_EQ(r.KotaUpresneni.fOznaceni, v > 6145 ? QStringLiteral("E*") : QString());
        EXPECT_TRUE(r.KotaUpresneni.fZapnuto);
        EXPECT_EQ(r.KotaPresKmen, v > 6192);
        EXPECT_EQ(r.KotaVzdyDovnitr, v > 6193);
        EXPECT_EQ(r.Tvar.Pocet, (p.par & 8) ? 3 : 0);
        EXPECT_EQ(r.NeuvadetMnozstvi, v > 4702);
        EXPECT_EQ(r.MulcovaniTloustka, v > 3325 ? 50 : 0);
        EXPECT_EQ(r.DoporucenyZasah, v > 3381 ? QStringLiteral("řez") : QString());
        EXPECT_EQ(r.MulcovaniNazevMaterialu, v > 4570 ? QStringLiteral("kůra") : QString());
        EXPECT_EQ(r.MulcovaniMaterial.TextInt, v > 4572 ? 75 : 74);
        EXPECT_EQ(r.PrumerKorunyM, v > 4803 ? QStringLiteral("4.2") : QString());
        EXPECT_EQ(r.GpsPoziceSirkaRucne, v > 4803 ? 49.5 : 0.0);
        EXPECT_EQ(r.GpsPoziceAutomaticky, v <= 5253);  // stays true where it is not stored
        EXPECT_EQ(r.Zasahy.Count(), v > 4803 ? 1 : 0);
        EXPECT_EQ(r.FotografieKPrvkuSeznam.Count(), v > 6176 ? 1 : 0);
    }
}

TEST(PlantData, GrowthZeroReadsAsHundredAndBadCountsAreRefused) {
    tRostlinaObj r;
    // A stored growth coefficient of 0 is read as 100, the same as the default of a new plant.
    Precti(r, Zaznam(6270, 3, 0));
    EXPECT_EQ(r.KoeficientRustu, 100);

    // An intervention count beyond the bytes left: refused before allocating.
    QByteArray b = Zaznam(6177, 3);
    // The photo list (40 bytes) follows the interventions (count, code, urgency, note "hned").
    const int poZasahu = int(b.size()) - 40 - (4 + 2 + 1 + 4 + 8);
    b.replace(poZasahu, 4, tBajty{}.i32(100000000).b);
    TMemoryStream m(b);
    EXPECT_THROW(r.Get(m), ExStream);
    // Truncated anywhere: the short-read error, never a crash.
    const QByteArray plny = Zaznam(6270, 0x49);
    // n stays below the full size, so each piece lacks at least one byte. The same object is
    // reused after each failed read.
    for (int n = 0; n < plny.size(); n += 7) {
        TMemoryStream k(plny.left(n));
        EXPECT_THROW(r.Get(k), ExStream) << n;
    }
}

TEST(PlantData, MergeForSeveralElements) {
    tRostlinaObj prvni, dalsi;
    dalsi.Par = prvni.Par ^ 0x0001;
    tRostlinaObj sber;
    sber.Assign(&prvni);
    // The elements differ only in bit 0 of Par, so only that bit may be taken from dalsi. The
    // default 3 becomes 2 there, and the result is 0x0402 with 0x0400 left alone.
    sber.Par = 0x0400 | 0x0002;  // other bits of the collecting copy stay
    sber.Kombinuj(prvni, dalsi);
    EXPECT_EQ(sber.Par, 0x0400 | 0x0002 | (dalsi.Par & 1));
    EXPECT_EQ(sber.Vek, prvni.Vek);

    dalsi.Vek = 9;
    dalsi.InvKod = QStringLiteral("X");
    dalsi.Kota.par = 2;
    dalsi.Kota.x1 = 77;  // leader points are not merged
    dalsi.MulcovaniMaterial.SetTextInt(3);
    // Both outlines have two points but differ in x[1]. Differing outlines are not mixed: the
    // merged one ends up with no points, just as differing mulch materials end up as tmNezadany.
    prvni.Tvar.Pocet = dalsi.Tvar.Pocet = 2;
    prvni.Tvar.x[1] = 5;
    // Starts again from the first element, so the changed Par of the merge above has no influence.
    sber.Assign(&prvni);
    sber.Kombinuj(prvni, dalsi);
    EXPECT_EQ(sber.Vek, 9);
    EXPECT_EQ(sber.InvKod, QStringLiteral("X"));
    EXPECT_EQ(sber.Kota.par, 2);
    EXPECT_EQ(sber.Kota.x1, prvni.Kota.x1);
    EXPECT_EQ(sber.MulcovaniMaterial.Typ, tmNezadany);
    EXPECT_EQ(sber.Tvar.Pocet, 0);
}

TEST(PlantData, OldFormatBlock) {
    tRostlinaObj r;
    // The flags must be set before OldGet, since they decide which parts of the block are read.
    // With no such flag, as at the end of this test, nothing is read and an empty stream is
    // enough.
    r.Par = 0x40 | 0x80 | 0x10 | 0x100;
    const auto b = tBajty{}.i16(1).i16(2).i16(3).i16(-20).i16(10).i16(30).i16(-40).u16(0).u8(3)
                       .raw(QByteArray("\xA0\x87X", 3));
    TMemoryStream m(b.b);
    r.OldGet(m, tImportRostliny{0.01});
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(r.Kacet, 3);
    EXPECT_DOUBLE_EQ(r.Kota.x1, -0.2);
    // Coordinates are scaled by 0.01 and y changes sign: 10 becomes -0.1 and -40 becomes 0.4,
    // while x keeps its sign.
    EXPECT_DOUBLE_EQ(r.Kota.y1, -0.1);
    EXPECT_DOUBLE_EQ(r.Kota.y2, 0.4);
    EXPECT_EQ(r.KoeficientRustu, 100);
    EXPECT_EQ(r.PoznamkaKInventarizaci, QStringLiteral("áčX"));
    // Nothing stored for plain flags.
    tRostlinaObj p;
    p.Par = 3;
    TMemoryStream prazdny;
    p.OldGet(prazdny, {});
    EXPECT_EQ(p.Kacet, -1);
}

TEST(LegendLists, PlantIndicesAndBlockedPhotos) {
    tRostlinaSeznamCisel c;
    c.Add(4);
    c.Add(20001);
    c.Add(4);
    // The list keeps duplicates and Remove takes out only the first match: 4, 20001, 4 becomes
    // 20001, 4. Removing a number that is not there changes nothing.
    c.Remove(4);
    c.Remove(99);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.IndexOf(4), 1);
    EXPECT_EQ(Zapis(c), tBajty{}.i32(2).i16(20001).i16(4).b);
    tRostlinaSeznamCisel z;
    Precti(z, tBajty{}.i32(2).i16(20001).i16(4).b);
    EXPECT_EQ(z.GetItem(0), 20001);
    TMemoryStream spatny(tBajty{}.i32(3).i16(1).b);
    EXPECT_THROW(z.Get(spatny), ExStream);

    tSeznamBlokovanychFotografii f;
    f.Add(3, QStringLiteral("a.jpg"));
    f.Add(3, QStringLiteral("B.jpg"));
    // Adding does not check for an existing pair, so this entry is stored beside "a.jpg".
    // Searching and deleting ignore case but need the same plant: Delete removes both spellings
    // for plant 3 and leaves the photo of plant 4.
    f.Add(3, QStringLiteral("A.JPG"));
    f.Add(4, QStringLiteral("a.jpg"));
    EXPECT_EQ(f.IndexOf(3, QStringLiteral("b.JPG")), 1);
    EXPECT_EQ(f.IndexOf(5, QStringLiteral("a.jpg")), -1);
    f.Delete(3, QStringLiteral("a.jpg"));  // both spellings of the pair go
    EXPECT_EQ(f.Count(), 2);
    const QByteArray b = tBajty{}.i32(2).i16(3).str(QStringLiteral("B.jpg")).i16(4).str(QStringLiteral("a.jpg")).b;
    EXPECT_EQ(Zapis(f), b);
    tSeznamBlokovanychFotografii g;
    Precti(g, b);
    EXPECT_EQ(g[1].fRostlina, 4);

    tBlokovanaFotografie x{3, QStringLiteral("a")}, y{3, QStringLiteral("B")}, w{2, QStringLiteral("z")};
    // The plant number is compared first, then the name without regard to case: a comes before B,
    // though by character code it would follow. A null entry sorts before a real one.
    EXPECT_LT(tBlokovanaFotografie::Compare(&x, &y), 0);
    EXPECT_GT(tBlokovanaFotografie::Compare(&x, &w), 0);
    EXPECT_LT(tBlokovanaFotografie::Compare(nullptr, &w), 0);
}

TEST(ElementPhotos, StreamCountingAndNames) {
    tFotografieKPrvkuSeznam s;
    auto p = std::make_unique<tFotografieKPrvku>();
    p->CisloSouboru = 2;
    p->NazevSouboru = QStringLiteral("K1_2.jpg");
    s.Add(std::move(p));
    // The list has taken over the first photo and left p null, so a new object is needed.
    p = std::make_unique<tFotografieKPrvku>();
    p->NazevSouboru = QStringLiteral("k1_2.JPG");
    s.Add(std::move(p));
    // The two names differ only in case; the second argument decides whether one or both are
    // counted.
    EXPECT_EQ(s.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("K1_2.jpg"), false), 1);
    EXPECT_EQ(s.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("K1_2.jpg"), true), 2);
    tFotografieKPrvkuSeznam z;
    Precti(z, Zapis(s));
    EXPECT_TRUE(z == s);
    // Outer blanks are trimmed, and characters that Windows does not allow in file names each
    // become an x, so the six after d give six of them.
    EXPECT_EQ(tFotografieKPrvkuSeznam::ProcistiPrefix(QStringLiteral("  a/b:c*d?\"<>|\\ ")), QStringLiteral("axbxcxdxxxxxx"));
    EXPECT_EQ(tFotografieKPrvku::SestavNazevSouboru(QStringLiteral(" D 7 "), 12), QStringLiteral("D 7_12.jpg"));
}
