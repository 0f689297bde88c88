// The tree model caches: definitions by plant, grown individuals in memory and on disk.
#include <QDir>
#include <gtest/gtest.h>

#include "CestyBuildu.h"
#include "common/PlnyDisk.h"
#include "DrevinyPomocne.h"
#include "plantdb/ModelyStromuCache.h"

namespace {

tTvar TvarCache() {
    tTvar t{};
    t.Pocet = 2;
    t.x[0] = 60, t.y[0] = 5, t.x[1] = 100, t.y[1] = 50;
    return t;
}

tModelStromuDefinice DefiniceCache(int kmenu) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(200);
    d.SetPrirustek(0.05f);
    d.SetKmenyPocet(kmenu);
    return d;
}

} // namespace

TEST(ModelyStromuCache, DefinitionsByPlant) {
    tSlozka slozka;
    const QString uzivatel = slozka.Cesta() + "Modely01/", dodane = slozka.Cesta() + "Modely00/";
    QDir().mkpath(uzivatel);
    QDir().mkpath(dodane);
    QStringList hlaseni;
    tModelyStromuDefiniceCache cache;
    cache.Slozky = {uzivatel, dodane};
    cache.Hlaseni = [&](const QString &t) { hlaseni << t; };

    // No file: known to be missing, and not searched again without force.
    tModelyStromuDefiniceCachePolozka *chybi = cache.DejPolozku(1, 2, true);
    EXPECT_EQ(chybi->Stav(), msNeexistuje);
    DefiniceCache(2).UlozDoSouboru(dodane + tModelStromuDefinice::NazevSouboruSModelem(1, 2));
    EXPECT_EQ(cache.DejPolozku(1, 2, true), chybi);
    EXPECT_EQ(chybi->Stav(), msNeexistuje);

    // The user's folder comes before the shipped one.
    DefiniceCache(3).UlozDoSouboru(dodane + tModelStromuDefinice::NazevSouboruSModelem(1, 3));
    DefiniceCache(4).UlozDoSouboru(uzivatel + tModelStromuDefinice::NazevSouboruSModelem(1, 3));
    tModelyStromuDefiniceCachePolozka *p = cache.DejPolozku(1, 3, true);
    ASSERT_TRUE(p->Definice());
    EXPECT_EQ(p->Stav(), msExistujeNacten);
    EXPECT_EQ(p->Definice()->KmenyPocet(), 4);
    EXPECT_EQ(p->DefiniceHash(), DefiniceCache(4).Hash());
    EXPECT_TRUE(p->AktualniVerze());
    // Other projects have items of their own.
    int projekt = 0;
    EXPECT_NE(cache.DejPolozku(1, 3, false, &projekt), p);

    // Saving in the editor reloads the plant's item.
    DefiniceCache(5).UlozDoSouboru(uzivatel + tModelStromuDefinice::NazevSouboruSModelem(1, 3));
    cache.ObnovPoUlozeni(1, 3);
    EXPECT_EQ(p->Definice()->KmenyPocet(), 5);
    EXPECT_EQ(p->DefiniceHash(), DefiniceCache(5).Hash());

    // A damaged file is reported once, however often the views ask; the item has no model.
    ZapisSoubor(uzivatel + tModelStromuDefinice::NazevSouboruSModelem(7, 7), "MO2 broken");
    for (int i = 0; i < 3; ++i) {
        tModelyStromuDefiniceCachePolozka *zla = cache.DejPolozku(7, 7, true);
        EXPECT_EQ(zla->Definice(), nullptr);
        EXPECT_EQ(zla->Stav(), msExistujeNenacten);
    }
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_EQ(hlaseni[0], TextNeniModelRostliny(uzivatel + "00070007.dat"));
}

TEST(ModelyStromuCache, IndividualsOnDisk) {
    tSlozka slozka;
    const QString c = slozka.Cesta() + "Modely-c/";
    const tModelStromuDefinice d = DefiniceCache(1);
    const tTvar t = TvarCache();
    EXPECT_EQ(ModelyStromu::SpocitejPomerStran(5, 10), 50);
    EXPECT_EQ(ModelyStromu::SpocitejPomerStran(3, 0), 100);
    const QString cesta = ModelyStromu::CestaVypoctenehoModelu(c, d.Hash(), 9, 80, t);
    const QString ocekavana = c + tModelStromuDefinice::HashNaText(d.Hash()) + "/" +
                              tModelStromuDefinice::HashNaText(ModelyStromu::HashJedince(9, 80, t)) + ".dat";
    EXPECT_EQ(cesta, ocekavana);

    QStringList hlaseni;
    QByteArray prvni;
    {
        tModelyStromuJedinecCache cache;
        cache.Slozka = c;
        cache.Hlaseni = [&](const QString &s) { hlaseni << s; };
        const tModelStromuJedinec *j = cache.DejPolozku(d, d.Hash(), true, t, 80, 9);
        ASSERT_TRUE(j);
        EXPECT_EQ(cache.DejPolozku(d, d.Hash(), false, t, 80, 9), j);
        EXPECT_EQ(cache.DejPolozku(d, d.Hash(), false, t, 81, 9), nullptr);
        prvni = CtiSoubor(cesta);
        EXPECT_EQ(prvni, ModelyStromu::BajtyVypoctenehoModelu(*j));
        EXPECT_EQ(prvni.left(4), QByteArray("MC0\x1A"));
        EXPECT_FLOAT_EQ(j->AktualniSirkaMetru, 0.8f);
    }
    // After a restart the file is read, not grown again: a file holding another tree gives that tree.
    tModelStromuJedinec jiny;
    tModelStromuPripravaJedince g;
    g.PripravCelyModel(d, jiny, nullptr, nullptr, 10, 1, 0.8f, t);
    ZapisSoubor(cesta, ModelyStromu::BajtyVypoctenehoModelu(jiny));
    {
        tModelyStromuJedinecCache cache;
        cache.Slozka = c;
        const tModelStromuJedinec *j = cache.DejPolozku(d, d.Hash(), true, t, 80, 9);
        ASSERT_TRUE(j);
        EXPECT_EQ(ModelyStromu::BajtyVypoctenehoModelu(*j), ModelyStromu::BajtyVypoctenehoModelu(jiny));
    }
    // A damaged file is reported once per run, grown again and replaced.
    for (const QByteArray &zle : {QByteArray("MC1\x1A"), prvni.left(40)}) {
        ZapisSoubor(cesta, zle);
        for (int i = 0; i < 2; ++i) {
            tModelyStromuJedinecCache cache;
            cache.Slozka = c;
            cache.Hlaseni = [&](const QString &s) { hlaseni << s; };
            const tModelStromuJedinec *j = cache.DejPolozku(d, d.Hash(), true, t, 80, 9);
            ASSERT_TRUE(j);
            EXPECT_EQ(ModelyStromu::BajtyVypoctenehoModelu(*j), prvni);
        }
        EXPECT_EQ(CtiSoubor(cesta), prvni);
    }
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_EQ(hlaseni[0], ModelyStromu::TextNeniVypoctenyModel(cesta));
    // No file of a temporary name is left beside it.
    EXPECT_EQ(QDir(QFileInfo(cesta).absolutePath()).entryList(QDir::Files).size(), 1);

    // A disk that takes only part of the grown model: the tree is still drawn, the file
    // written before is left as it was (not cut to a new half), nothing else is left beside
    // it, and the user is told once that the model could not be kept.
    const QByteArray drivejsi = prvni.left(40);
    ZapisSoubor(cesta, drivejsi);
    hlaseni.clear();
    {
        tModelyStromuJedinecCache cache;
        cache.Slozka = c;
        cache.Hlaseni = [&](const QString &s) { hlaseni << s; };
        const tModelStromuJedinec *j;
        {
            tPlnyDisk disk(rlim_t(prvni.size() / 2));
            j = cache.DejPolozku(d, d.Hash(), true, t, 80, 9);
        }
        ASSERT_TRUE(j);
        EXPECT_EQ(ModelyStromu::BajtyVypoctenehoModelu(*j), prvni);
    }
    EXPECT_EQ(CtiSoubor(cesta), drivejsi);
    EXPECT_EQ(QDir(QFileInfo(cesta).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(cesta).fileName()});
    // (The damaged file was reported above already: once per file and run.)
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_EQ(hlaseni[0], ModelyStromu::TextNeulozenyModel(cesta, true));
    EXPECT_TRUE(hlaseni[0].contains("nepodařilo uložit")) << hlaseni[0].toStdString();
    EXPECT_TRUE(hlaseni[0].contains(QDir::toNativeSeparators(cesta))) << hlaseni[0].toStdString();
    EXPECT_TRUE(hlaseni[0].contains("zůstal beze změny")) << hlaseni[0].toStdString();

    // Where no file was before, none can have stayed unchanged: the message says the model
    // will be grown again instead. Each file is reported once a run, another file again.
    const QString zablokovano = slozka.Cesta() + "blok";
    ZapisSoubor(zablokovano, "not a folder");
    const struct {
        int pomer;
        bool hlasi;
    } pripady[] = {{70, true}, {70, false}, {71, true}};
    for (const auto &p : pripady) {
        hlaseni.clear();
        tModelyStromuJedinecCache cache;
        cache.Slozka = zablokovano + "/";
        cache.Hlaseni = [&](const QString &s) { hlaseni << s; };
        ASSERT_TRUE(cache.DejPolozku(d, d.Hash(), true, t, p.pomer, 9));
        const QString jinde = ModelyStromu::CestaVypoctenehoModelu(cache.Slozka, d.Hash(), 9, p.pomer, t);
        ASSERT_EQ(hlaseni.size(), p.hlasi ? 1 : 0) << p.pomer;
        if (p.hlasi) EXPECT_EQ(hlaseni[0], ModelyStromu::TextNeulozenyModel(jinde, false));
    }
}

// The sample data carries definitions for a few sample plants, written by our writer from the
// readable list: each loads through the cache, none of them the factory default.
TEST(ModelyStromuCache, SampleDefinitionsLoad) {
    const QString slozka = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Modely00/");
    const QStringList soubory = QDir(slozka).entryList({"*.dat"}, QDir::Files);
    ASSERT_GE(soubory.size(), 5);
    tModelyStromuDefiniceCache cache;
    cache.Slozky = {slozka};
    cache.Hlaseni = [](const QString &t) { ADD_FAILURE() << t.toStdString(); };
    const QByteArray vychozi = tModelStromuDefinice().Hash();
    for (const QString &s : soubory) {
        SCOPED_TRACE(s.toStdString());
        bool ok = false;
        const uint16_t zadal = uint16_t(s.left(4).toUInt(&ok, 16)), cislo = uint16_t(s.mid(4, 4).toUInt(nullptr, 16));
        ASSERT_TRUE(ok);
        tModelyStromuDefiniceCachePolozka *p = cache.DejPolozku(zadal, cislo, true);
        ASSERT_TRUE(p->Definice());
        EXPECT_NE(p->DefiniceHash(), vychozi);
    }
}
