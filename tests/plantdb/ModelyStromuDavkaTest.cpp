// Growing every plant's cached tree models in advance on worker threads.
#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <map>

#include "DrevinyPomocne.h"
#include "plantdb/ModelyStromuDavka.h"

namespace {

tDrevina RostlinaDavky(uint16_t cislo, const QString &nazev, uint8_t typ, int16_t korunaZlom) {
    tDrevina d{};
    DrevinyDat::PripravNovyZaznam(d, typ, cislo);
    d.Zadal = 0;
    DrevinyDat::NastavLatinskyNazev(d, nazev);
    d.Cha.Vyska = 800;
    d.Cha.Sirka = 600;
    d.Cha.KorunaZlom = korunaZlom;
    d.Cha.Koruna = tTvar{2, {60, 100}, {5, 50}};
    d.Cha.Koruna0 = tTvar{2, {80, 100}, {10, 70}};
    return d;
}

struct tDavkaTestu {
    tSlozka slozka;
    QString definice() const { return slozka.Cesta() + "Modely01/"; }
    // Plants 1 and 2 (2 with a young crown) and the perennial 4 have definitions; 3 has none.
    tDavkaTestu(int attraktoru = 150) {
        QDir().mkpath(definice());
        for (uint16_t c : {1, 2, 4}) {
            tModelStromuDefinice d;
            d.SetAtraktoryPocet(attraktoru);
            d.SetPrirustek(0.05f);
            d.SetKmenyPocet(c);
            d.UlozDoSouboru(definice() + tModelStromuDefinice::NazevSouboruSModelem(0, c));
        }
    }
    std::vector<tDrevina> rostliny() const {
        return {RostlinaDavky(1, "Acer campestre", 0, 0), RostlinaDavky(2, "Tilia cordata", 0, 5),
                RostlinaDavky(3, "Betula pendula", 0, 3), RostlinaDavky(4, "Salvia nemorosa", 10, 0)};
    }
    std::unique_ptr<tDavkaModeluStromu> davka(int jader, const QString &modely, int64_t volno = 2000000000) const {
        auto b = std::make_unique<tDavkaModeluStromu>(rostliny(), 77);
        b->PocetJader = [jader] { return jader; };
        b->VolneMisto = [volno](const QString &) { return volno; };
        b->SlozkyDefinic = {definice()};
        b->SlozkaModelu = modely;
        b->SlozkaDat = slozka.Cesta();
        return b;
    }
};

std::map<QString, QByteArray> SouboryDavky(const QString &slozka) {
    std::map<QString, QByteArray> m;
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        m[f.mid(slozka.size())] = CtiSoubor(f);
    }
    return m;
}

} // namespace

TEST(ModelyStromuDavka, ThreadsPerCores) {
    tDavkaTestu t;
    for (auto [jader, vlaken] : {std::pair{12, 8}, {8, 8}, {3, 3}, {1, 1}, {0, 1}, {-1, 1}})
        EXPECT_EQ(t.davka(jader, t.slozka.Cesta() + "c/")->VlaknaMaxPocet(), vlaken) << jader;
}

// Adult individuals of woody plants with a definition, the young one after it where the plant
// has a young crown; perennials and plants without a definition get no thread. Eight workers
// write the same files as one.
TEST(ModelyStromuDavka, FillsTheCacheTheSameWithAnyThreadCount) {
    tDavkaTestu t;
    const QString osm = t.slozka.Cesta() + "osm/", jedno = t.slozka.Cesta() + "jedno/";
    auto b = t.davka(12, osm);
    b->Start();
    b->Pockej();
    EXPECT_TRUE(b->VezmiHlaseni().isEmpty());
    EXPECT_EQ(b->PocetNovych(), 3);
    QStringList hotovo = b->Dokonceno();
    hotovo.sort();
    EXPECT_EQ(hotovo, QStringList({"Acer campestre (dospělý jedinec)", "Tilia cordata (dospělý jedinec)",
                                   "Tilia cordata (mladý jedinec)"}));
    EXPECT_EQ(b->AktualniPolozka(), 4);
    const auto soubory = SouboryDavky(osm);
    EXPECT_EQ(soubory.size(), 3u);

    auto b1 = t.davka(1, jedno);
    b1->Start();
    b1->Pockej();
    EXPECT_EQ(SouboryDavky(jedno), soubory);
    // A second run finds every model on disk and still counts it.
    b1->Start();
    b1->Pockej();
    EXPECT_EQ(b1->PocetNovych(), 3);
    EXPECT_EQ(SouboryDavky(jedno), soubory);
}

TEST(ModelyStromuDavka, LowDiskSpaceStartsNothing) {
    tDavkaTestu t;
    const QString c = t.slozka.Cesta() + "c/";
    auto b = t.davka(4, c, tDavkaModeluStromu::kMinVolneMisto - 1);
    b->Start();
    EXPECT_FALSE(b->Bezi());
    b->Pockej();
    EXPECT_EQ(b->VezmiHlaseni(), QStringList{tDavkaModeluStromu::TextMaloMista(t.slozka.Cesta(), 499999999)});
    EXPECT_TRUE(b->VezmiHlaseni().isEmpty());
    EXPECT_TRUE(b->TextMaloMista("/d/", 499999999).contains("[499 MB]"));
    EXPECT_FALSE(QDir(c).exists());
    EXPECT_EQ(b->PocetNovych(), 0);
}

TEST(ModelyStromuDavka, ClosingWaitsForTheWorkers) {
    tDavkaTestu t(100000);
    const QString c = t.slozka.Cesta() + "c/";
    auto b = t.davka(2, c);
    b->Start();
    EXPECT_FALSE(b->MuzeZavrit());
    b->Prerusit();
    b->Pockej();
    EXPECT_TRUE(b->MuzeZavrit());
    // Cancelled growth writes nothing and counts nothing.
    EXPECT_EQ(b->PocetNovych(), 0);
    EXPECT_TRUE(SouboryDavky(c).empty());
}
