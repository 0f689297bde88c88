#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "ZapisBajtu.h"
#include "plantdb/PrevodDrevin.h"

namespace {

struct tDatabanka {
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    explicit tDatabanka(const std::vector<tDrevina> &zaznamy) {
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(zaznamy));
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
    }
};

const tDrevina A = Drevina(1, 0, QStringLiteral("Acer campestre"));
const tDrevina B = Drevina(2, 0, QStringLiteral("Betula pendula"));
const tDrevina C = Drevina(3, 5, QStringLiteral("Carpinus betulus"));
const tDrevina X = Drevina(40, 9, QStringLiteral("Xanthoceras sorbifolium"));

} // namespace

TEST(PlantTable, RegistersKnownIndicesOnceAndWritesTheSection) {
    tDatabanka d({A, B, C});
    tDrevinyMale male;
    male.PridejPolozku(X);
    tPrevodDrevin p(d.db.get(), &male);
    for (int i : {1, 20000, 1, -1, -3, 3, 500, 19999, 20001}) p.PridejRostlinu(i);
    ASSERT_EQ(p.Count(), 2);  // plant 1 twice is one entry; no-plant, missing and unknown are left out

    const QByteArray b = Zapis(p);
    const QByteArray ocekavano = tBajty{}.u16(903).i32(2).i32(1).i16(2).i16(0).raw(Bajty(B)).i32(20000).i16(40).i16(9)
                                     .raw(Bajty(X)).b;
    EXPECT_EQ(b, ocekavano);
}

TEST(PlantTable, OpensOnAnotherComputer) {
    // Saved where the databank held A, B, C and the project's own X.
    const QByteArray sekce = tBajty{}.u16(903).i32(3).i32(0).i16(1).i16(0).raw(Bajty(A)).i32(1).i16(2).i16(0)
                                 .raw(Bajty(B)).i32(20000).i16(40).i16(9).raw(Bajty(X)).b;
    // Here the databank lacks B and holds A twice (the later copy wins) and C.
    tDatabanka d({C, A, A});
    tDrevinyMale male;
    male.PridejPolozku(C);  // stale content is replaced by the stored records
    tPrevodDrevin p(d.db.get(), &male);
    {
        tCtiVerzi v(6270);
        TMemoryStream m(sekce);
        p.Get(m, &male);
    }
    ASSERT_EQ(male.Count(), 3);
    p.NajdiNoveIndexy();
    EXPECT_EQ(p.DejNoveCislo(0), 2);
    EXPECT_EQ(p.DejNoveCislo(1), 20001);  // B from the project's own list
    EXPECT_EQ(p.DejNoveCislo(20000), 20002);
    EXPECT_EQ(p.DejNoveCislo(7), kRostlinaChybi);  // never registered
    EXPECT_EQ(p.DejNoveCislo(-1), kBezRostliny);
    EXPECT_EQ(p.DejNoveCislo(-3), kRostlinaChybi);
    // The element keeps drawing its plant from the stored record.
    ASSERT_NE(d.db->RStrom_P(20001, &male), nullptr);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*d.db->RStrom_P(20001, &male)), QStringLiteral("Betula pendula"));

    // Saved again, the translated indices write the same records.
    tPrevodDrevin znovu(d.db.get(), &male);
    for (int i : {2, 20001, 20002}) znovu.PridejRostlinu(i);
    TMemoryStream m;
    znovu.Put(m);
    EXPECT_EQ(m.Data().mid(6 + 8, 305), Bajty(A));
    EXPECT_EQ(m.Data().mid(6 + 313 + 8, 305), Bajty(B));
}

TEST(PlantTable, SectionWithoutRecordsAndBadSections) {
    tDatabanka d({A, C});
    tDrevinyMale male;
    tPrevodDrevin p(d.db.get(), &male);
    // Up to V 3393 the section holds ids only: a plant missing here becomes -3.
    const QByteArray stara = tBajty{}.u16(903).i32(2).i32(0).i16(1).i16(0).i32(5).u16(0x8002).u16(0x8000).b;
    {
        tCtiVerzi v(3393);
        TMemoryStream m(stara);
        p.Get(m, &male);
        EXPECT_EQ(m.Position(), m.Size());
    }
    EXPECT_EQ(male.Count(), 0);
    EXPECT_EQ(p.Polozka(1).Cislo, 2);  // low 15 bits
    p.NajdiNoveIndexy();
    EXPECT_EQ(p.DejNoveCislo(0), 0);
    EXPECT_EQ(p.DejNoveCislo(5), kRostlinaChybi);

    // Another tag: the project's table is refused with its message.
    try {
        TMemoryStream m(tBajty{}.u16(902).i32(0).b);
        p.Get(m, &male);
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance."));
    }
    // A count beyond the bytes left is refused before anything is allocated.
    TMemoryStream velky(tBajty{}.u16(903).i32(1000000).raw(QByteArray(400, '\0')).b);
    EXPECT_THROW(p.Get(velky, &male), ExStream);
    TMemoryStream zaporny(tBajty{}.u16(903).i32(-1).b);
    EXPECT_THROW(p.Get(zaporny, &male), ExStream);
}

TEST(PlantTable, OldFormatSection) {
    tDatabanka d({A, B});
    tPrevodDrevin p(d.db.get(), nullptr);
    // 17 bytes: two entries of 8 and one stray byte.
    const auto b = tBajty{}.u16(17).i16(4).u16(0x8002).u16(0).u16(0xFFFF).i16(9).u16(77).u16(0).u16(0).u8(0xAA).u8(0x55);
    TMemoryStream m(b.b);
    p.ImportZeStareVerze_Get(m);
    EXPECT_EQ(m.Position(), m.Size() - 1);
    ASSERT_EQ(p.Count(), 2);
    p.NajdiNoveIndexy();
    EXPECT_EQ(p.DejNoveCislo(4), 1);
    EXPECT_EQ(p.DejNoveCislo(9), kRostlinaChybi);
    TMemoryStream kratky(tBajty{}.u16(40).i32(0).b);
    EXPECT_THROW(p.ImportZeStareVerze_Get(kratky), ExStream);
}

TEST(ProjectPlantList, LookupsAndSixteenBitIndices) {
    tDrevinyMale male;
    male.PridejPolozku(X);
    male.PridejPolozku(Drevina(0x8000 | 40, 9, QStringLiteral("druhy")));
    EXPECT_EQ(male.Najdi2(9, 40), 20000);
    EXPECT_EQ(male.Najdi2(9, 41), -1);
    EXPECT_TRUE(male.ExistujeDrevina(20001));
    EXPECT_FALSE(male.ExistujeDrevina(19999));
    tDrevina z;
    std::memset(&z, 0x5A, sizeof z);
    male.RMStrom(19999, z);
    EXPECT_EQ(Bajty(z), QByteArray(305, '\0'));
    male.RMStrom(20001, z);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(z), QStringLiteral("druhy"));
    EXPECT_EQ(male.RMStromP(20000 + 65536), nullptr);

    // A list position that no 16-bit plant index holds becomes -3, never a wrapped index.
    tDrevinyMale velky;
    for (int i = 0; i <= 32767 - 20000; ++i) velky.PridejPolozku(A);
    velky.PridejPolozku(C);  // position 12768: index 32768
    tPrevodDrevin p(nullptr, &velky);
    const QByteArray sekce = tBajty{}.u16(903).i32(1).i32(3).i16(3).i16(5).b;
    tCtiVerzi v(3390);
    TMemoryStream m(sekce);
    p.Get(m, nullptr);
    p.NajdiNoveIndexy();
    EXPECT_EQ(p.Polozka(0).NovyIndex, 32768);
    EXPECT_EQ(p.DejNoveCislo(3), kRostlinaChybi);
}

