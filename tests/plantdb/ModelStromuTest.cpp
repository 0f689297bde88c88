// Tree model definitions (their file, versions, clamping and hash) and the growth generator.
#include <QCryptographicHash>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

#include "DrevinyPomocne.h"
#include "ZapisBajtu.h"
#include "canvas/Grafika.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"

namespace {

// Builds the 14 bytes that open a model file: four bytes of tag, six zero bytes and the version as
// a 32-bit integer. The tests below rely on these offsets: the version starts at byte 10 and the
// growth block at byte 14.
tBajty HlavickaMO1(int32_t verze) {
    tBajty b;
    b.raw(QByteArray("MO1\x1A", 4)).raw(QByteArray(6, '\0')).i32(verze);
    return b;
}

// A growth block with values chosen inside every range and away from the defaults.
tBajty &RustovyBlok(tBajty &b) {
    // Writes 27 values of 4 bytes each, 108 bytes in all, in file order. Other tests address them
    // by position counted from zero: 3 is the trunk count (3), 4 the trunk variability (0.4), 6
    // the attractor count (777) and 16 the growth step (0.01). Inserting or moving a value shifts
    // those offsets.
    b.hod(0.2f).hod(0.5f).hod(0.1f).i32(3).hod(0.4f).hod(2.0f).i32(777).hod(0.3f).i32(10).i32(20)
        .hod(0.6f).hod(0.9f).hod(0.02f).hod(0.03f).hod(-3.0f).hod(1.5f).hod(0.01f).hod(0.25f).hod(1.0f)
        .hod(40.0f).hod(0.3f).i32(2).hod(0.4f).i32(3).hod(2.2f).hod(5.0f).hod(0.2f);
    return b;
}

tBajty &ListovyBlok(tBajty &b) {
    // Fourteen floats rising from 0.01 to 0.14, each different, so that a swapped or skipped field
    // shows up. The first reads back as the leaf size, the last as NormalaListuOdKmeneMax.
    for (int i = 0; i < 14; ++i) b.hod(0.01f * float(i + 1));
    return b;
}

// Materials are compared through their written form, so any field that Put writes takes part in
// the comparison.
QByteArray BajtyMaterialu(const tMaterial &m) {
    TMemoryStream s;
    m.Put(s);
    return s.Data();
}

// The path is only passed along with the bytes, and no file is opened here. It matters for the
// error text, which BadFilesApplyNothing compares with the same path. An exception from reading
// passes on to the caller.
tModelStromuDefinice DefiniceZBajtu(const QByteArray &b) {
    tModelStromuDefinice d;
    d.NactiZBajtu(b, QStringLiteral("/x/m.dat"));
    return d;
}

// Pocet serves as the write index and ends as the number of points, so an empty list gives an
// outline of zero points. The list must fit the arrays in tTvar, and the values must fit into a
// byte.
tTvar TvarModelu(std::initializer_list<std::pair<int, int>> body) {
    tTvar t{};
    for (const auto &[x, y] : body) {
        t.x[t.Pocet] = uint8_t(x);
        t.y[t.Pocet] = uint8_t(y);
        ++t.Pocet;
    }
    return t;
}

// A definition that grows a small tree quickly.
tModelStromuDefinice MalaDefinice() {
    tModelStromuDefinice d;
    // Fewer attractors than the default 1000 and a longer step than the default 0.009 keep growth
    // short.
    d.SetAtraktoryPocet(400);
    d.SetPrirustek(0.03f);
    return d;
}

// A node tree flattened to its bytes: the same bytes mean the same tree.
QByteArray BajtyJedince(const tModelStromuJedinec &j) {
    TMemoryStream s;
    j.Put(s);
    return s.Data();
}

} // namespace

// Every stored version reads what it holds and keeps the defaults for the rest; every one is
// written back as version 4.
TEST(ModelStromuDefinice, ReadsEachVersionAndWritesVersion4) {
    // The two materials are changed in different properties, so mixing up trunk and leaves on
    // reading or writing would show in the bytes.
    tMaterial kmen;
    kmen.SetBarva(12, 0, 0);
    tMaterial listy;
    listy.SetTextInt(77);
    // States which optional blocks follow the growth block in each version. Leaves came in version
    // 3 and materials in version 4, yet the materials lie before the leaves in the file, so the
    // order of the writes below matters.
    struct tPripad {
        int verze;
        bool texturaOpakovani, materialy, listy;
    } pripady[] = {{1, false, false, false}, {2, true, false, false}, {3, true, false, true}, {4, true, true, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        tBajty b = HlavickaMO1(p.verze);
        RustovyBlok(b);
        if (p.texturaOpakovani) b.i16(9);
        // The material block is a byte for PouzitMaterialKmene, the trunk material, the leaf
        // material and two more flag bytes. With both flags zero, OpravitMaterialKmene must read
        // as false.
        if (p.materialy) b.u8(1).raw(BajtyMaterialu(kmen)).raw(BajtyMaterialu(listy)).u8(0).u8(0);
        if (p.listy) ListovyBlok(b);
        const tModelStromuDefinice d = DefiniceZBajtu(b.b);
        const tModelStromuDefinice vychozi;
        EXPECT_EQ(d.NactenaVerze, p.verze);
        EXPECT_EQ(d.KmenyPocet(), 3);
        EXPECT_EQ(d.AtraktoryPocet(), 777);
        EXPECT_FLOAT_EQ(d.VodorovneRozmisteni(), -3.0f);
        EXPECT_FLOAT_EQ(d.OptimalizaceBlizkych(), 0.2f);
        EXPECT_EQ(d.TexturuKmeneOpakovatMax(), p.texturaOpakovani ? 9 : 4);
        EXPECT_EQ(d.PouzitMaterialKmene, p.materialy);
        EXPECT_EQ(BajtyMaterialu(d.MaterialKmene), BajtyMaterialu(p.materialy ? kmen : vychozi.MaterialKmene));
        EXPECT_EQ(BajtyMaterialu(d.MaterialListu), BajtyMaterialu(p.materialy ? listy : vychozi.MaterialListu));
        // Without a material block the flag must come out true, and both flag bytes are then
        // written as 1 in the expected version 4 bytes below.
        EXPECT_EQ(d.OpravitMaterialKmene, !p.materialy);
        EXPECT_FLOAT_EQ(d.VelikostListuMetry(), p.listy ? 0.01f : 0.15f);
        EXPECT_FLOAT_EQ(d.NormalaListuOdKmeneMax(), p.listy ? 0.14f : 1.0f);

        // Written back: version 4 with every block, the read values in place.
        tBajty ocekavane = HlavickaMO1(4);
        RustovyBlok(ocekavane).i16(p.texturaOpakovani ? 9 : 4);
        ocekavane.u8(p.materialy ? 1 : 0)
            .raw(BajtyMaterialu(p.materialy ? kmen : vychozi.MaterialKmene))
            .raw(BajtyMaterialu(p.materialy ? listy : vychozi.MaterialListu))
            .u8(p.materialy ? 0 : 1)
            .u8(p.materialy ? 0 : 1);
        // Versions 1 and 2 hold no leaves, so the fourteen defaults are expected in file order,
        // from the leaf size 0.15 to the last value 1.0.
        if (p.listy) ListovyBlok(ocekavane);
        else
            for (float v : {0.15f, 0.05f, 0.15f, 0.8f, -2.0f, -1.5f, 0.8f, 1.0f, 0.5f, 0.5f, 2.0f, 2.0f, 1.0f, 1.0f})
                ocekavane.hod(v);
        EXPECT_EQ(d.DejBajtySouboru(), ocekavane.b);
        // A second pass must change nothing: reading version 4 and writing it again gives the same
        // bytes.
        EXPECT_EQ(DefiniceZBajtu(d.DejBajtySouboru()).DejBajtySouboru(), ocekavane.b);
    }
}

TEST(ModelStromuDefinice, HashIsTheGrowthBlockOnly) {
    tBajty b = HlavickaMO1(1);
    RustovyBlok(b);
    const tModelStromuDefinice d = DefiniceZBajtu(b.b);
    // Skips the 14 header bytes and takes the 27 x 4 = 108 bytes of growth values. The hash of the
    // raw bytes can equal the hash of the loaded definition because every value lies within its
    // range and so is not clamped on reading.
    const QByteArray blok = b.b.mid(14, 108);
    ASSERT_EQ(blok.size(), tModelStromuDefinice::kDelkaRustu);
    EXPECT_EQ(d.Hash(), QCryptographicHash::hash(blok, QCryptographicHash::Sha1));
    const QString text = tModelStromuDefinice::HashNaText(d.Hash());
    const QString hex = QString::fromLatin1(d.Hash().toHex().toUpper());
    // A SHA-1 has 20 bytes, so 40 upper-case hex digits, split into four groups of ten.
    EXPECT_EQ(text, hex.mid(0, 10) + "-" + hex.mid(10, 10) + "-" + hex.mid(20, 10) + "-" + hex.mid(30, 10));

    // Leaves, materials and the bark repetition keep the hash; any growth value changes it.
    tModelStromuDefinice jina = d;
    jina.SetMiraOlisteni(0.9f);
    jina.SetTexturuKmeneOpakovatMax(50);
    jina.MaterialListu.SetBarva(3, 0, 0);
    jina.PouzitMaterialKmene = true;
    EXPECT_EQ(jina.Hash(), d.Hash());
    jina.SetTropismusZ(-0.5f);
    EXPECT_NE(jina.Hash(), d.Hash());
}

TEST(ModelStromuDefinice, SettersClampAndDamagedValuesReadThroughThem) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(0);
    EXPECT_EQ(d.AtraktoryPocet(), 1);
    d.SetSpojovaniVetviKoeficient(3);
    EXPECT_FLOAT_EQ(d.SpojovaniVetviKoeficient(), 2.5f);
    d.SetPrirustek(0);
    EXPECT_FLOAT_EQ(d.Prirustek(), 0.001f);
    d.SetTexturuKmeneOpakovatMax(-5);
    EXPECT_EQ(d.TexturuKmeneOpakovatMax(), 1);
    // NaN compares false with every bound, so an ordinary range comparison would let it through.
    // The setter has to replace it with a usable number.
    d.SetDosahMax(std::nanf(""));
    EXPECT_FLOAT_EQ(d.DosahMax(), 1.0f);

    // A damaged file asking for a hundred million attractors and a NaN step gets the bounds.
    tBajty b = HlavickaMO1(4);
    RustovyBlok(b);
    QByteArray bajty = b.b;
    const int32_t mnoho = 100000000;
    // Overwrites the value at position 6 of the growth block, byte 14 + 24 = 38, where RustovyBlok
    // wrote 777.
    std::memcpy(bajty.data() + 14 + 6 * 4, &mnoho, 4);
    const float nan = std::nanf("");
    // Position 16, byte 14 + 64 = 78, is the growth step.
    std::memcpy(bajty.data() + 14 + 16 * 4, &nan, 4);
    const tModelStromuDefinice z = DefiniceZBajtu(bajty);
    EXPECT_EQ(z.AtraktoryPocet(), 100000);
    // NaN does not become the lower bound, which is 0.001 as shown above, but 0.009.
    EXPECT_FLOAT_EQ(z.Prirustek(), 0.009f);
}

TEST(ModelStromuDefinice, BadFilesApplyNothing) {
    tBajty cely = HlavickaMO1(4);
    RustovyBlok(cely);
    const QByteArray platne = cely.b;
    QByteArray spatnaZnacka = platne;
    spatnaZnacka[2] = '2';
    QByteArray novejsi = platne;
    // Byte 10 is the lowest byte of the version, so this turns version 4 into 5, one above the
    // newest version that is written.
    novejsi[10] = 5;
    struct tPripad {
        const char *nazev;
        QByteArray bajty;
        QString zprava;
    } pripady[] = {
        {"wrong tag", spatnaZnacka, TextNeniModelRostliny(QStringLiteral("/x/m.dat"))},
        {"header cut", platne.left(9), TextNeniModelRostliny(QStringLiteral("/x/m.dat"))},
        {"newer", novejsi, TextModelVNovejsiVerzi()},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tModelStromuDefinice d;
        // The files hold a trunk count of 3, so a 7 still present after the exception shows that
        // nothing was taken over from them.
        d.SetKmenyPocet(7);
        try {
            d.NactiZBajtu(p.bajty, QStringLiteral("/x/m.dat"));
            ADD_FAILURE() << "read";
        } catch (const ExHortana &e) {
            // A foreign tag and a header cut after 9 bytes, before the version, give the same
            // message with the path. A newer version has a message of its own.
            EXPECT_EQ(e.Zprava(), p.zprava);
        }
        EXPECT_EQ(d.KmenyPocet(), 7);
    }

    // A file that ends inside the growth block keeps the defaults from there on.
    const tModelStromuDefinice kratky = DefiniceZBajtu(platne.left(14 + 4 * 4 + 2));
    // The cut leaves 14 + 16 + 2 bytes: four whole values and half of the fifth. The trunk count,
    // the fourth, is still read. The variability, 0.4 in the block, is cut in half and stays at
    // its default 0, and the attractor count stays at 1000.
    EXPECT_EQ(kratky.KmenyPocet(), 3);
    EXPECT_FLOAT_EQ(kratky.KmenyVariabilita(), 0.0f);
    EXPECT_EQ(kratky.AtraktoryPocet(), 1000);
    // One that ends inside the trunk material keeps the built-in materials and leaves.
    tBajty sMaterialem = HlavickaMO1(4);
    RustovyBlok(sMaterialem).i16(9).u8(1);
    tMaterial m;
    m.SetBarva(12, 0, 0);
    // Three bytes of the trunk material remain. The bark repetition before it must still be taken
    // over as 9, while the half-read material must not leave a mix of file and default values.
    sMaterialem.raw(BajtyMaterialu(m).left(3));
    const tModelStromuDefinice useknuty = DefiniceZBajtu(sMaterialem.b);
    EXPECT_EQ(useknuty.TexturuKmeneOpakovatMax(), 9);
    EXPECT_EQ(BajtyMaterialu(useknuty.MaterialKmene), BajtyMaterialu(tModelStromuDefinice().MaterialKmene));
    EXPECT_FLOAT_EQ(useknuty.VelikostListuMetry(), 0.15f);
}

TEST(ModelStromuDefinice, FileRoundTripBackupAndName) {
    tSlozka slozka;
    // The top bit of each 16-bit number is dropped before both are written as four hex digits:
    // 0x8001 gives 0001 and 0xFFAB gives 7FAB.
    const QString cesta = slozka.Soubor(tModelStromuDefinice::NazevSouboruSModelem(0x8001, 0xFFAB));
    EXPECT_TRUE(cesta.endsWith("/00017FAB.dat"));
    tModelStromuDefinice d;
    d.SetKmenyPocet(4);
    // Test is not stored in the file: it reads back as 0 below, and StejnaJako still calls the two
    // definitions equal.
    d.Test = 3;
    d.UlozDoSouboru(cesta);
    const QByteArray prvni = CtiSoubor(cesta);
    EXPECT_EQ(prvni, d.DejBajtySouboru());
    d.SetKmenyPocet(5);
    d.UlozDoSouboru(cesta);
    // The older file stays as the tilde backup.
    EXPECT_EQ(CtiSoubor(slozka.Soubor("00017FAB.~dat")), prvni);
    tModelStromuDefinice nacteny;
    nacteny.NactiZeSouboru(cesta);
    EXPECT_EQ(nacteny.KmenyPocet(), 5);
    EXPECT_EQ(nacteny.Test, 0.0f);
    EXPECT_TRUE(nacteny.StejnaJako(d));
    EXPECT_THROW(nacteny.NactiZeSouboru(slozka.Soubor("chybi.dat")), ExHortana);
}

// ---- the generator ----

TEST(ModelStromuGenerator, SameInputsGiveTheSameTreeOnEveryThread) {
    const tModelStromuDefinice d = MalaDefinice();
    const tTvar tvar = TvarModelu({{40, 0}, {100, 40}, {60, 80}});
    // Each call has its own generator, while the definition and the outline are shared by
    // reference and only read. That is what allows the same lambda to run on several threads at
    // once.
    auto vypestuj = [&](tModelStromuJedinec &j) {
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 1234, 10, 6, tvar);
    };
    // A recognisable random state for the calling thread. Growing a tree must leave it as it was,
    // although the tree depends on random numbers from its own seed.
    Grafika::NastavStavNahody(0xC0FFEE);
    tModelStromuJedinec hlavni;
    vypestuj(hlavni);
    EXPECT_EQ(Grafika::DejStavNahody(), 0xC0FFEEu);
    ASSERT_TRUE(hlavni.JeZadany());
    // Guards the comparisons below: trees of a node or two would be equal without proving much.
    EXPECT_GT(ModelStromu::DejCelkovyPocetUzlu(hlavni.Koren), 20);
    const QByteArray ocekavane = BajtyJedince(hlavni);

    // The vector gets its full size before the threads start and does not grow afterwards, because
    // each thread holds a reference to its element.
    std::vector<tModelStromuJedinec> jedinci(8);
    std::vector<std::thread> vlakna;
    for (auto &j : jedinci) vlakna.emplace_back([&j, &vypestuj] { vypestuj(j); });
    tModelStromuJedinec soucasne;
    vypestuj(soucasne);
    // All threads must finish before their trees are read.
    for (auto &v : vlakna) v.join();
    for (const auto &j : jedinci) EXPECT_EQ(BajtyJedince(j), ocekavane);
    EXPECT_EQ(BajtyJedince(soucasne), ocekavane);
    EXPECT_EQ(Grafika::DejStavNahody(), 0xC0FFEEu);

    // Another seed grows another tree.
    tModelStromuJedinec jiny;
    tModelStromuPripravaJedince g;
    g.PripravCelyModel(d, jiny, nullptr, nullptr, 1235, 10, 6, tvar);
    EXPECT_NE(BajtyJedince(jiny), ocekavane);
}

TEST(ModelStromuGenerator, OutlinesWithoutACrownGiveNoIndividual) {
    const tModelStromuDefinice d = MalaDefinice();
    // Three outlines that enclose nothing: no points, points at 100 % of the height and beyond,
    // and points with zero width.
    const tTvar pripady[] = {TvarModelu({}), TvarModelu({{50, 100}, {80, 120}}), TvarModelu({{0, 10}, {0, 60}})};
    tTvar prilisMnoho = TvarModelu({{50, 10}});
    // The count claims nine points although one is filled in, so it has to be checked before the
    // points are read.
    prilisMnoho.Pocet = 9;
    for (const tTvar &t : {pripady[0], pripady[1], pripady[2], prilisMnoho}) {
        SCOPED_TRACE(int(t.Pocet));
        Grafika::NastavStavNahody(5);
        tModelStromuJedinec j;
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 1, 10, 6, t);
        EXPECT_FALSE(j.JeZadany());
        EXPECT_EQ(Grafika::DejStavNahody(), 5u);
    }
}

// A two-point outline worked by hand: top point (50 %, 0), bottom point (100 %, 50) in a
// crown 1 high and 0.5 wide.
TEST(ModelStromuGenerator, ControlPolygonAndBezierSamples) {
    tModelStromuDefinice d = MalaDefinice();
    // Without irregularity the crown is the same in all 20 directions, so one expected radius per
    // sample is enough in the loop below.
    d.SetKorunaNepravidelnost(0);
    tModelStromuJedinec j;
    tModelStromuPripravaJedince g;
    // Prepares the generator by hand instead of through PripravCelyModel, to look at its
    // intermediate results. The definition, target, outline and size must be set before
    // PripravNaGenerovani.
    g.Definice = &d;
    g.GenerovaniCil = &j;
    g.TvarKoruny = TvarModelu({{50, 0}, {100, 50}});
    g.Vyska = 1;
    g.Sirka = 0.5f;
    tSeminkoNahody s{7};
    ASSERT_TRUE(g.PripravNaGenerovani());
    // Pairs of radius and height, from the bottom up. The point (100 %, 50) becomes radius 1 x 0.5
    // and height 1 - 0.5, and (50 %, 0) becomes radius 0.25 and height 1. Their midpoint (0.375,
    // 0.75) lies between them, and a point on the axis closes each end.
    const double ridici[5][2] = {{0, 0.5}, {0.5, 0.5}, {0.375, 0.75}, {0.25, 1}, {0, 1}};
    ASSERT_EQ(g.RidiciBody.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(g.RidiciBody[size_t(i)][0], ridici[i][0], 1e-9) << i;
        EXPECT_NEAR(g.RidiciBody[size_t(i)][1], ridici[i][1], 1e-9) << i;
    }
    // The curve is two quadratic Bezier arcs joined at the midpoint, with 12.5 sample steps each.
    // Sample 5 has t = 0.4 on the lower arc: radius 0.48 x 0.5 + 0.16 x 0.375 = 0.30. Sample 20
    // has t = 0.6 on the upper arc: radius 0.16 x 0.375 + 0.48 x 0.25 = 0.18.
    const struct {
        int i;
        float r, h;
    } vzorky[] = {{0, 0, 0.5f}, {5, 0.30f, 0.54f}, {20, 0.18f, 0.96f}, {25, 0, 1}};
    for (const auto &v : vzorky) {
        EXPECT_NEAR(g.KorunaY[size_t(v.i)], v.h, 1e-6) << v.i;
        for (int k = 0; k < 20; ++k) EXPECT_NEAR(g.KorunaX[size_t(v.i)][size_t(k)], v.r, 1e-6) << v.i;
    }
    // Every attractor lies inside the crown's height range.
    for (const auto &a : g.Atraktory) {
        EXPECT_GE(a.PoziceZ, 0.5f - 1e-6f);
        EXPECT_LE(a.PoziceZ, 1.0f + 1e-6f);
    }
}

TEST(ModelStromuGenerator, TrunkRoots) {
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        tModelStromuDefinice d = MalaDefinice();
        d.SetKmenyPocet(k);
        d.SetKmenyVariabilita(0.5f);
        tModelStromuJedinec j;
        tModelStromuPripravaJedince g;
        // Cancelled at once: only the roots, with their sizes and diameters.
        g.PripravCelyModel(d, j, [] { return true; }, nullptr, 99, 10, 8, TvarModelu({{60, 10}, {100, 50}, {50, 90}}));
        EXPECT_TRUE(g.ByloPreruseno);
        ASSERT_EQ(int(j.Koren.size()), k);
        for (int i = 0; i < k; ++i) {
            const tModelStromuUzel &u = *j.Koren[size_t(i)];
            EXPECT_TRUE(u.Potomci.empty());
            EXPECT_EQ(u.Velikost, 0.0f);
            // A root without children is a tip, so it gets the tip diameter.
            EXPECT_FLOAT_EQ(u.Prumer, 0.0005f);
            // A single trunk stands exactly at the origin; the random placement checked below
            // applies to several trunks.
            if (k == 1) {
                EXPECT_EQ(u.PoziceX, 0.0f);
                EXPECT_EQ(u.PoziceY, 0.0f);
                EXPECT_EQ(u.PoziceZ, 0.0f);
                continue;
            }
            // Smoothing moved them toward the origin; undo it to see where they were put.
            const double posun = (1 - 0.5) * (1 - 0.5);
            const double x = u.PoziceX / posun, y = u.PoziceY / posun, z = u.PoziceZ / posun;
            double uhel = std::atan2(y, x) * 180 / M_PI;
            // atan2 returns -180 to 180 degrees; the expected directions run from 0 to 360.
            if (uhel < 0) uhel += 360;
            // Three trunks are 120 degrees apart: 120, 240 and 360, which fmod turns into 0.
            // Variability 0.5 lets each one turn further by up to half the spacing, 60 degrees.
            const double ocekavany = std::fmod((i + 1) * 120.0, 360.0);
            EXPECT_GE(uhel + 1e-3, ocekavany);
            EXPECT_LE(uhel, ocekavany + 60 + 1e-3);
            // The unit is the diagonal of a cube with the growth step as its edge, 0.03 x 1.732 =
            // 0.052, so the roots lie about 0.005 to 0.057 from the axis.
            const double r = std::hypot(x, y), jednotka = d.Prirustek() * std::sqrt(3.0);
            EXPECT_GE(r, 0.1 * jednotka - 1e-6);
            EXPECT_LE(r, 1.1 * jednotka + 1e-6);
            EXPECT_LE(z, 1e-9);
            // The roots may start below ground by up to half a step, here 0.015.
            EXPECT_GE(z, -d.Prirustek() * 0.5 - 1e-6);
        }
    }
}

TEST(ModelStromuGenerator, WaitingAttractorsWakeAtTheirStep) {
    tModelStromuDefinice d = MalaDefinice();
    // A share of 1 makes every attractor wait, and equal minimum and maximum fix the waking step
    // at 50 for all of them.
    d.SetAtraktoryProbuzeniPodil(1);
    d.SetAtraktoryProbuzeniMin(50);
    d.SetAtraktoryProbuzeniMax(50);
    tModelStromuJedinec j;
    tModelStromuPripravaJedince g;
    g.Definice = &d;
    g.GenerovaniCil = &j;
    g.TvarKoruny = TvarModelu({{50, 10}, {100, 60}});
    tSeminkoNahody s{3};
    ASSERT_TRUE(g.PripravNaGenerovani());
    g.GenerovaniStart();
    EXPECT_EQ(g.PocetAktivnich, 0);
    const int vsechny = g.PocetCekajicich;
    EXPECT_GT(vsechny, 300);
    for (int i = 0; i < 49; ++i) g.GenerovaniKrok();
    EXPECT_EQ(g.PocetCekajicich, vsechny);
    // Nothing is active yet, but growth must not end while attractors are still waiting.
    EXPECT_FALSE(g.Ukoncil);
    g.GenerovaniKrok();  // step 50 wakes them at its end, nothing has grown yet
    EXPECT_EQ(g.PocetCekajicich, 0);
    EXPECT_EQ(g.PocetAktivnich, vsechny);
    EXPECT_EQ(ModelStromu::DejCelkovyPocetUzlu(j.Koren), 1);
    g.GenerovaniKrok();  // step 51 grows toward them
    EXPECT_EQ(ModelStromu::DejCelkovyPocetUzlu(j.Koren), 2);

    // Growth ends by itself once nothing grows and nothing waits.
    int kroku = 51;
    while (!g.Ukoncil && kroku < tModelStromuPripravaJedince::kNejviceKroku) {
        g.GenerovaniKrok();
        ++kroku;
    }
    EXPECT_TRUE(g.Ukoncil);
    // Stopping below the cap shows that the generator ended by itself and not through the loop's
    // limit.
    EXPECT_LT(kroku, tModelStromuPripravaJedince::kNejviceKroku);
    EXPECT_GT(g.DejPostupVProcentech(), 50.0f);
}

TEST(ModelStromuGenerator, Diameters) {
    auto uzel = [](float velikost) {
        auto u = std::make_unique<tModelStromuUzel>();
        u->Velikost = velikost;
        return u;
    };
    tModelStromuUzly koren;
    koren.push_back(uzel(0));
    tModelStromuUzel &v = *koren[0];
    v.Potomci.push_back(uzel(50));
    v.Potomci.push_back(uzel(50));
    v.Potomci.push_back(uzel(90));
    // Arguments are the size limit 60, the exponent 2 and the tip diameter. Children combine as
    // the root of the sum of powers: two tips of 0.0005 give 0.0005 x 1.414 = 0.000707. The child
    // of size 90 lies above the limit and gets 0.
    ModelStromu::SpocitejCelkovyPrumer(koren, 60, 2, 0.0005f);
    EXPECT_FLOAT_EQ(v.Potomci[0]->Prumer, 0.0005f);
    // The tip beyond the size limit does not count.
    EXPECT_FLOAT_EQ(v.Prumer, 0.0005f * std::sqrt(2.0f));
    EXPECT_EQ(v.Potomci[2]->Prumer, 0.0f);
    ModelStromu::SpocitejCelkovyPrumer(koren, 100, 2.5f, 0.0005f);
    // At limit 100 all three tips count, and with exponent 2.5 the factor is 3 to the power 0.4,
    // about 1.55.
    EXPECT_FLOAT_EQ(v.Prumer, 0.0005f * std::pow(3.0f, 1 / 2.5f));
}

// Straight intermediate nodes go, bends stay, and a zero-length segment counts as straight.
TEST(ModelStromuGenerator, StraighteningRemovesOnlyStraightNodes) {
    struct tPripad {
        const char *nazev;
        // The root lies at the origin, c is the middle node and g the tip. A count of 2 means the
        // middle node was removed, 3 that it stayed.
        float c[3], g[3];
        int uzlu;
    } pripady[] = {
        {"straight", {0, 0, 1}, {0, 0, 2}, 2},
        {"bend", {0, 0, 1}, {1, 0, 1}, 3},
        {"zero length", {0, 0, 0}, {0, 0, 1}, 2},
        {"zero length above", {0, 0, 1}, {0, 0, 1}, 2},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tModelStromuDefinice d;
        d.SetOptimalizaceBlizkych(0);
        tModelStromuJedinec j;
        j.Koren.push_back(std::make_unique<tModelStromuUzel>());
        auto c = std::make_unique<tModelStromuUzel>();
        c->PoziceX = p.c[0], c->PoziceY = p.c[1], c->PoziceZ = p.c[2];
        auto g = std::make_unique<tModelStromuUzel>();
        g->PoziceX = p.g[0], g->PoziceY = p.g[1], g->PoziceZ = p.g[2];
        // The tip is attached before the middle node is moved into the root, since c is empty
        // after the move.
        c->Potomci.push_back(std::move(g));
        j.Koren[0]->Potomci.push_back(std::move(c));
        tModelStromuPripravaJedince gen;
        gen.Definice = &d;
        gen.GenerovaniCil = &j;
        gen.OptimalizujUzly();
        EXPECT_EQ(ModelStromu::DejCelkovyPocetUzlu(j.Koren), p.uzlu);
        const tModelStromuUzel *spicka = j.Koren[0].get();
        while (!spicka->Potomci.empty()) spicka = spicka->Potomci[0].get();
        // Whichever node was removed, the branch must still end where it ended before.
        EXPECT_EQ(spicka->PoziceX, p.g[0]);
        EXPECT_EQ(spicka->PoziceZ, p.g[2]);
    }
}

TEST(ModelStromuJedinec, RecordRoundTripAndDamagedCounts) {
    const tModelStromuDefinice d = MalaDefinice();
    tModelStromuJedinec j;
    tModelStromuPripravaJedince g;
    g.PripravCelyModel(d, j, nullptr, nullptr, 42, 8, 8, TvarModelu({{70, 5}, {100, 50}}));
    const QByteArray b = BajtyJedince(j);
    tModelStromuJedinec zpet;
    TMemoryStream m(b);
    zpet.Get(m);
    // The reader must stop exactly at the end of the record, as more data may follow it in a
    // stream.
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(BajtyJedince(zpet), b);
    EXPECT_EQ(zpet.Seminko, 42);
    EXPECT_EQ(ModelStromu::DejCelkovyPocetUzlu(zpet.Koren), ModelStromu::DejCelkovyPocetUzlu(j.Koren));

    // The fixed start of a record, 4 + 4 + 11 + 12 = 31 bytes. The list of roots follows,
    // beginning with its count.
    auto hlavicka = [] {
        tBajty h;
        h.u32(1).i32(5).raw(QByteArray(11, '\0')).hod(1.0f).hod(1.0f).hod(1.0f);
        return h;
    };
    // A chain nested 100,000 deep reads without exhausting the stack.
    tBajty retez = hlavicka();
    const int hloubka = 100000;
    // Each pass writes a list of one node: its count, four floats and a byte saying whether a list
    // of children follows. That byte is 0 for the last node, which ends the chain.
    for (int i = 0; i < hloubka; ++i) retez.i32(1).hod(0.0f).hod(0.0f).hod(float(i)).hod(0.0f).u8(i + 1 < hloubka ? 1 : 0);
    tModelStromuJedinec hluboky;
    TMemoryStream mr(retez.b);
    hluboky.Get(mr);
    // Counting, writing and finally freeing the chain meet the same depth as reading, so none of
    // them can afford a nested call per node.
    EXPECT_EQ(ModelStromu::DejCelkovyPocetUzlu(hluboky.Koren), hloubka);
    EXPECT_EQ(BajtyJedince(hluboky), retez.b);

    // Counts beyond the bytes left are refused before anything is allocated; nothing applied.
    for (int32_t pocet : {2, 100000000}) {
        tBajty zly = hlavicka();
        // One node of 16 + 1 bytes follows the count, so even a count of 2 asks for more than is
        // left.
        zly.i32(pocet).hod(0.0f).hod(0.0f).hod(0.0f).hod(0.0f).u8(0);
        tModelStromuJedinec cil;
        TMemoryStream mb(b);
        // The target first gets a valid tree, so that the comparison after the exception can show
        // it unchanged.
        cil.Get(mb);
        TMemoryStream mz(zly.b);
        EXPECT_THROW(cil.Get(mz), ExStream);
        EXPECT_EQ(BajtyJedince(cil), b);
    }
    // A count below 1 is an empty list.
    tBajty prazdny = hlavicka();
    prazdny.i32(-3);
    tModelStromuJedinec p;
    TMemoryStream mp(prazdny.b);
    p.Get(mp);
    EXPECT_FALSE(p.JeZadany());
}
