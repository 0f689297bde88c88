// The plant-name quiz on a small databank with photos and a seeded generator: the plants
// asked (groups, taxa, photo kinds and counts), the names offered by difficulty, the scoring,
// the remaining-time texts and what each phase shows.
#include <QSet>
#include <gtest/gtest.h>

#include "MalaDatabankaZkouseni.h"


TEST(ZkouseniRostlin, OfferedNamesByDifficulty) {
    tMalaDatabanka db(RadaRostlin(100));
    // How far (in similarity rank) the distractors lie at each difficulty.
    for (int obtiznost : {0, 1, 2}) {
        SCOPED_TRACE(obtiznost);
        tGenerator gen(7 + unsigned(obtiznost));
        tZkouseniRostlin z(db, gen.Funkce());
        z.Nastaveni.PocetRostlin = 30;
        z.Nastaveni.PocetVariant = 5;
        z.Nastaveni.Obtiznost = obtiznost;
        ASSERT_TRUE(z.Vyber());
        ASSERT_EQ(z.VybraneRostliny.size(), 30u);
        ASSERT_EQ(z.Varianty.size(), 30u);
        int nejdale = 0;
        for (size_t i = 0; i < z.VybraneRostliny.size(); ++i) {
            const int hledana = z.VybraneRostliny[i];
            const std::vector<int> &v = z.Varianty[i];
            ASSERT_EQ(v.size(), 5u);
            EXPECT_EQ(QSet<int>(v.begin(), v.end()).size(), 5) << "a name offered twice";
            EXPECT_NE(std::find(v.begin(), v.end(), hledana), v.end());
            // Rank by similarity to the asked plant, ties by position.
            std::vector<int> podle(100);
            for (int k = 0; k < 100; ++k) podle[size_t(k)] = k;
            std::stable_sort(podle.begin(), podle.end(), [&](int a, int b) {
                return db.Podobnost(hledana, a) > db.Podobnost(hledana, b);
            });
            for (int r : v) {
                const int poradi = int(std::find(podle.begin(), podle.end(), r) - podle.begin());
                nejdale = std::max(nejdale, poradi);
            }
        }
        // Each draw takes from the first fifth (tenth) of the candidates left, and the
        // candidates taken before move the later ones up by a few places.
        if (obtiznost == 0) {
            EXPECT_GE(nejdale, 30) << "difficulty 0 draws from the whole databank";
        } else if (obtiznost == 1) {
            EXPECT_LT(nejdale, 25) << "difficulty 1 draws from the most similar fifth";
        } else {
            EXPECT_LT(nejdale, 15);
        }
        EXPECT_EQ(z.OdpovediVybrane, std::vector<int>(30, -1));
    }
}

TEST(ZkouseniRostlin, FewerPlantsThanVariants) {
    tMalaDatabanka db(RadaRostlin(3));
    tGenerator gen(3);
    tZkouseniRostlin z(db, gen.Funkce());
    z.Nastaveni.PocetVariant = 10;
    z.Nastaveni.Obtiznost = 10;
    ASSERT_TRUE(z.Vyber());
    for (const std::vector<int> &v : z.Varianty) EXPECT_EQ(QSet<int>(v.begin(), v.end()).size(), 3);
}

TEST(ZkouseniRostlin, TaxaLines) {
    tMalaDatabanka db({});
    tZkouseniRostlin z(db, [](int) { return 0; });
    struct Pripad {
        QStringList radky;
        const char *nazev;
        bool vyhovuje;
    } pripady[] = {
        {{"acer*"}, "Acer campestre", true},
        {{"acer*"}, "ACER PLATANOIDES 'Crimson King'", true},
        {{"acer*xyz"}, "Acer rubrum", true},
        {{"  acer*  "}, "acer", true},
        {{"acer*"}, "Betula pendula", false},
        {{"Betula pendula"}, " betula pendula ", true},
        {{"Betula pendula"}, "Betula pendula 'Youngii'", false},
        {{"Fagus*", "Betula pendula"}, "Betula pendula", true},
        {{}, "Acer campestre", false},
    };
    z.Nastaveni.RucneZadaneTaxony = true;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        z.Nastaveni.Taxony = p.radky;
        EXPECT_EQ(z.TaxonVyhovuje(QString::fromUtf8(p.nazev)), p.vyhovuje);
    }
    // Without the box every plant passes.
    z.Nastaveni.RucneZadaneTaxony = false;
    EXPECT_TRUE(z.TaxonVyhovuje(QStringLiteral("Betula pendula")));
}

TEST(ZkouseniRostlin, GroupsAndPhotos) {
    // Each record with the box it needs: a woody plant by its type, a perennial by its own.
    tMalaDatabanka db({
        {"Acer campestre", 0, 1, {1}},  // broadleaf
        {"Pinus nigra", 1, 0, {1}},     // conifer
        {"Hedera helix", 0, 2, {1}},    // other
        {"Salvia nemorosa", 10, 0, {1}}, // perennial
        {"Festuca glauca", 10, 1, {1}},  // grass
        {"Tulipa", 10, 2, {1}},          // bulb
        {"Dryopteris", 10, 3, {1}},      // fern
        {"Nymphaea", 10, 4, {1}},        // water
        {"Sedum", 10, 7, {1}},           // other perennial
        {"Rosa", 0, 9, {1}},             // a type no box names: always passes
        {"Zkazena", 0, 1, {1}, false},   // missing record
    });
    auto vybrane = [&](const std::function<void(tNastaveniZkouseni &)> &nastav) {
        tGenerator gen(11);
        tZkouseniRostlin z(db, gen.Funkce());
        z.Nastaveni.Zkouseni = false;
        nastav(z.Nastaveni);
        z.Vyber();
        std::vector<int> v = z.VybraneRostliny;
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(vybrane([](tNastaveniZkouseni &) {}), (std::vector<int>{0, 1, 2, 8, 9}));
    EXPECT_EQ(vybrane([](tNastaveniZkouseni &n) {
                  n.Listnate = n.Jehlicnate = n.Jine = false;
                  n.Trvalky = n.Travy = n.Cibuloviny = n.Kapradiny = n.Vodni = true;
              }),
              (std::vector<int>{3, 4, 5, 6, 7, 9}));
    EXPECT_EQ(vybrane([](tNastaveniZkouseni &n) { n.Jehlicnate = false; }), (std::vector<int>{0, 2, 8, 9}));

    // Photo kinds and albums: a plant without an allowed photo is never asked.
    tMalaDatabanka fotky({
        {"A", 0, 1, {1, 7, 1, 7}}, // own set: kinds 1, 1; atlas: 7, 7
        {"B", 0, 1, {7}},          // own set: kind 7 only
        {"C", 0, 1, {}},           // no photo at all
        {"D", 0, 1, {5, 5, 5, 5, 5, 5}},
    });
    for (unsigned seed : {1u, 2u, 3u}) {
        tGenerator gen(seed);
        tZkouseniRostlin z(fotky, gen.Funkce());
        z.Nastaveni.PovoleneTypyFotek = uint16_t(0x1ff & ~(1 << 7));
        ASSERT_TRUE(z.Vyber());
        std::vector<int> v = z.VybraneRostliny;
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, (std::vector<int>{0, 3}));
        for (size_t i = 0; i < z.VybraneRostliny.size(); ++i)
            for (const tFotkaZkouseni &f : z.Fotky[i]) EXPECT_NE(f.Typ, 7);
        // Only the atlas: A keeps no allowed photo, D keeps its atlas half.
        z.Nastaveni.FotkyHtw = false;
        ASSERT_TRUE(z.Vyber());
        ASSERT_EQ(z.VybraneRostliny, std::vector<int>{3});
        EXPECT_EQ(z.Fotky[0].size(), 3u);
        // A limited count of one: exactly one photo per plant, drawn among them.
        z.Nastaveni.FotkyHtw = true;
        z.Nastaveni.OmezenyPocetFotek = true;
        z.Nastaveni.PocetFotek = 1;
        ASSERT_TRUE(z.Vyber());
        for (const auto &f : z.Fotky) EXPECT_EQ(f.size(), 1u);
    }
    // Nothing fits.
    tGenerator gen(5);
    tZkouseniRostlin z(fotky, gen.Funkce());
    z.Nastaveni.PovoleneTypyFotek = 1 << 8;
    EXPECT_FALSE(z.Vyber());
    EXPECT_TRUE(z.VybraneRostliny.empty());
}

TEST(ZkouseniRostlin, LimitedPhotosAreDrawnAtRandom) {
    tMalaDatabanka db({{"A", 0, 1, {0, 1, 2, 3, 4, 5}}});
    QSet<QString> videne;
    tGenerator gen(17);
    tZkouseniRostlin z(db, gen.Funkce());
    z.Nastaveni.OmezenyPocetFotek = true;
    z.Nastaveni.PocetFotek = 1;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(z.Vyber());
        ASSERT_EQ(z.Fotky[0].size(), 1u);
        videne.insert(z.Fotky[0][0].Soubor);
    }
    EXPECT_GT(videne.size(), 2);
}

TEST(ZkouseniRostlin, ScoringCountsUnansweredAsWrong) {
    tMalaDatabanka db(RadaRostlin(40));
    tGenerator gen(23);
    tZkouseniRostlin z(db, gen.Funkce());
    ASSERT_TRUE(z.Vyber());
    ASSERT_EQ(z.VybraneRostliny.size(), 20u);
    // 15 right, 2 wrong, 3 left unanswered when the time runs out.
    for (int i = 0; i < 17; ++i) {
        const std::vector<int> &v = z.Varianty[size_t(i)];
        const int spravna = z.VybraneRostliny[size_t(i)];
        int odpoved = spravna;
        if (i >= 15) odpoved = v[0] != spravna ? v[0] : v[1];
        z.Odpovez(i, odpoved);
    }
    EXPECT_EQ(z.PocetSpravnych(), 15);
    EXPECT_DOUBLE_EQ(z.Uspesnost(), 75.0);
    z.Odpovez(25, 1);
    z.Odpovez(-1, 1);
    EXPECT_EQ(z.PocetSpravnych(), 15);
}

TEST(ZkouseniRostlin, RemainingTimeTexts) {
    struct Pripad {
        qint64 ms;
        const char *text;
    } pripady[] = {
        {(3600 + 5 * 60) * 1000, "1:05:00"}, {(4 * 60 + 7) * 1000 + 999, "4:07"}, {3599999, "59:59"},
        {3600000, "1:00:00"},               {0, "0:00"},                          {-1, "-"},
        {(10 * 3600 + 59) * 1000, "10:00:59"},
    };
    for (const Pripad &p : pripady) EXPECT_EQ(tZkouseniRostlin::TextZbyvajicihoCasu(p.ms), QString::fromLatin1(p.text));
}

TEST(ZkouseniRostlin, PhaseTable) {
    struct Pripad {
        int faze;
        bool hned;
        const char *stranka;
        bool start, konec, cas, nazvy, odpovedi, povoleny, posledni, vysledky;
    } pripady[] = {
        {0, false, "Nastavení", true, false, false, false, false, false, false, false},
        {1, false, "Výuka", false, false, false, true, false, false, false, false},
        {2, false, "Zkoušení", false, true, true, false, true, true, false, false},
        {2, true, "Zkoušení", false, true, true, false, true, true, true, false},
        {3, true, "Výsledky zkoušení", false, false, false, true, true, false, false, true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.faze);
        const tStavFazeZkouseni s = tZkouseniRostlin::StavFaze(p.faze, p.hned);
        EXPECT_EQ(s.Stranka, QString::fromUtf8(p.stranka));
        EXPECT_EQ(s.Start, p.start);
        EXPECT_EQ(s.Konec, p.konec);
        EXPECT_EQ(s.ZbyvajiciCas, p.cas);
        EXPECT_EQ(s.Nazvy, p.nazvy);
        EXPECT_EQ(s.Odpovedi, p.odpovedi);
        EXPECT_EQ(s.OdpovediPovoleny, p.povoleny);
        EXPECT_EQ(s.PosledniOdpoved, p.posledni);
        EXPECT_EQ(s.Vysledky, p.vysledky);
    }
}
