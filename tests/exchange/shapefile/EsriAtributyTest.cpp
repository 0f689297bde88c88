// The attribute record of a shape from a hand-built .dbf beside the .shp.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ShpBajty.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "exchange/shapefile/EsriDbf.h"
#include "exchange/shapefile/EsriShp.h"

using namespace ShpBajty;

namespace {

void Zapis(const QString &cesta, const QByteArray &data) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Three points, the second record null: the shapes are records 0, 2 and 3 of the table.
QByteArray TriBody() {
    return Hlavicka(1) + Zaznam(1, Bod(0, 0)) + Zaznam(2, Null()) + Zaznam(3, Bod(1, 1)) + Zaznam(4, Bod(2, 2));
}

}  // namespace

TEST(EsriAtributy, KodovaniAPrazdnaPole) {
    const QByteArray cp1250 = Kodovani::Na1250(QStringLiteral("Žluťoučký kůň"));
    // "Růže" in UTF-8 cut by its writer after the first byte of "ž" (0xC5 0xBE).
    const QByteArray utf8Rez = QByteArray("R\xC5\xAF\xC5", 4);
    const QByteArray utf8 = QStringLiteral("Růže").toUtf8();
    struct Pripad {
        const char *nazev;
        int kodovani;
        std::vector<QByteArray> zaznam;  // Nazev, Popis
        int cara;                         // the global line (= the shape)
        QStringList ocekavane;
    };
    const std::vector<Pripad> pripady = {
        {"code 0 decodes Windows-1250", 0, {cp1250, "x"}, 0, {"NAZEV\tŽluťoučký kůň", "POPIS\tx"}},
        {"code 1 takes UTF-8", 1, {utf8, ""}, 1, {"NAZEV\tRůže"}},
        {"a value cut mid-character shows its whole characters", 1, {utf8Rez, "y"}, 1, {"NAZEV\tRů", "POPIS\ty"}},
        {"empty fields are skipped", 0, {"", ""}, 2, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const QString shpCesta = dir.filePath(QStringLiteral("a.shp"));
        Zapis(shpCesta, TriBody());
        // The shape on line `cara` is file record 0, 2 or 3; the other records hold a marker.
        const int zaznam = p.cara == 0 ? 0 : p.cara == 1 ? 2 : 3;
        std::vector<std::vector<QByteArray>> zaznamy(4, {"jiny", "jiny"});
        zaznamy[size_t(zaznam)] = p.zaznam;
        Zapis(dir.filePath(QStringLiteral("a.dbf")), Dbf({"NAZEV", "POPIS"}, {20, 10}, zaznamy));
        tEsriShp shp;
        shp.NactiZeSouboru(shpCesta);
        shp.fDbfKodovani = p.kodovani;
        QStringList radky{"stary obsah"};
        shp.DejDoplnujiciInformace(p.cara, 0, radky);
        EXPECT_EQ(radky, p.ocekavane);
    }
}

TEST(EsriAtributy, NazvyPoliVKodovaniTabulky) {
    // The first field is named "Název": 6 bytes in UTF-8, 5 in Windows-1250.
    struct Pripad {
        QByteArray nazev;
        int kodovani;
        QString ocekavany;
    } const pripady[] = {
        {QStringLiteral("Název").toUtf8(), 1, QStringLiteral("Název")},
        {Kodovani::Na1250(QStringLiteral("Název")), 0, QStringLiteral("Název")},
        {QByteArray("NAZEV"), 1, QStringLiteral("NAZEV")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.ocekavany.toStdString() + " " + std::to_string(p.kodovani));
        QTemporaryDir dir;
        const QString shpCesta = dir.filePath(QStringLiteral("n.shp"));
        Zapis(shpCesta, TriBody());
        QByteArray dbf = Dbf({"X"}, {10}, {{"a"}, {"b"}, {"c"}, {"d"}});
        // The name sits in the first 11 bytes of the field descriptor after the 32-byte header.
        dbf.replace(32, p.nazev.size(), p.nazev);
        Zapis(dir.filePath(QStringLiteral("n.dbf")), dbf);
        tEsriShp shp;
        shp.NactiZeSouboru(shpCesta);
        shp.fDbfKodovani = p.kodovani;
        QStringList radky;
        shp.DejDoplnujiciInformace(0, 0, radky);
        EXPECT_EQ(radky, QStringList{p.ocekavany + QStringLiteral("\ta")});
    }
}

TEST(EsriAtributy, ChybejiciTabulkaSeNezkousiZnovu) {
    QTemporaryDir dir;
    const QString shpCesta = dir.filePath(QStringLiteral("b.shp"));
    Zapis(shpCesta, TriBody());
    tEsriShp shp;
    shp.NactiZeSouboru(shpCesta);
    QStringList radky{"x"};
    shp.DejDoplnujiciInformace(0, 0, radky);
    EXPECT_TRUE(radky.isEmpty());
    // The table appearing later is not tried again for this shapefile.
    Zapis(dir.filePath(QStringLiteral("b.dbf")), Dbf({"A"}, {5}, {{"1"}, {"2"}, {"3"}, {"4"}}));
    shp.DejDoplnujiciInformace(0, 0, radky);
    EXPECT_TRUE(radky.isEmpty());
    // A fresh object finds it; a line beyond the shapes and a record beyond the table give nothing.
    tEsriShp novy;
    novy.NactiZeSouboru(shpCesta);
    novy.DejDoplnujiciInformace(2, 0, radky);
    EXPECT_EQ(radky, QStringList{"A\t4"});
    novy.DejDoplnujiciInformace(3, 0, radky);
    EXPECT_TRUE(radky.isEmpty());
    // A file that is no table is quiet too.
    QTemporaryDir dir2;
    Zapis(dir2.filePath(QStringLiteral("c.shp")), TriBody());
    Zapis(dir2.filePath(QStringLiteral("c.dbf")), QByteArray("not a table"));
    tEsriShp spatna;
    spatna.NactiZeSouboru(dir2.filePath(QStringLiteral("c.shp")));
    spatna.DejDoplnujiciInformace(0, 0, radky);
    EXPECT_TRUE(radky.isEmpty());
    // A shapefile read from a stream has no table.
    tEsriShp zPameti;
    TMemoryStream s(TriBody());
    zPameti.Get(s);
    radky = QStringList{"x"};
    zPameti.DejDoplnujiciInformace(0, 0, radky);
    EXPECT_TRUE(radky.isEmpty());
}

TEST(EsriAtributy, UriznutaTabulkaDrziCeleZaznamyAHlasiSe) {
    // A table counting 4 records of 6 bytes after its 65-byte header, cut at different
    // places: the whole records before the cut keep their attributes, the reader says the
    // table is cut, and nothing past the cut is asked of the table.
    const QByteArray cela = Dbf({"A"}, {5}, {{"1"}, {"2"}, {"3"}, {"4"}});
    ASSERT_EQ(cela.size(), 65 + 4 * 6 + 1);
    struct Pripad {
        const char *nazev;
        QByteArray dbf;
        QStringList radky[3];  // the attributes of the three shapes (table records 0, 2 and 3)
        QString zprava;
    };
    const QString hlavicka = QStringLiteral("Tabulka atributů \"t.dbf\" je neúplná: hlavička udává %1, soubor jich "
                                            "celých obsahuje jen %2. Tvary za nimi nemají atributy.");
    // Only the header length changed (65 to 97): the table is whole but its records cannot be
    // found; a header really longer than its descriptors (some writers pad it) is whole.
    QByteArray delsiHlavicka = cela;
    delsiHlavicka[8] = char(97);
    QByteArray vycpana = delsiHlavicka;
    vycpana.insert(65, QByteArray(32, '\0'));
    // The counts in the message take the Czech plural forms.
    QByteArray jeden = cela, pet = cela;
    jeden[4] = char(1);
    pet[4] = char(5);
    const Pripad pripady[] = {
        {"whole", cela, {{"A\t1"}, {"A\t3"}, {"A\t4"}}, QString()},
        {"without its end marker", cela.chopped(1), {{"A\t1"}, {"A\t3"}, {"A\t4"}}, QString()},
        {"cut inside the last record", cela.chopped(3), {{"A\t1"}, {"A\t3"}, {}}, hlavicka.arg("4 záznamy").arg(3)},
        {"cut after the second record", cela.left(65 + 12), {{"A\t1"}, {}, {}}, hlavicka.arg("4 záznamy").arg(2)},
        {"one record counted, cut in it", jeden.left(65 + 3), {{}, {}, {}}, hlavicka.arg("1 záznam").arg(0)},
        {"five records counted, four there", pet, {{"A\t1"}, {"A\t3"}, {"A\t4"}}, hlavicka.arg("5 záznamů").arg(4)},
        {"only the header length changed", delsiHlavicka, {{}, {}, {}},
         QStringLiteral("Tabulka atributů \"t.dbf\" má poškozenou hlavičku: udává délku hlavičky 97 B, popisy polí však "
                        "končí na 65 B. Atributy tvarů nejsou k dispozici.")},
        {"a header padded after its descriptors", vycpana, {{"A\t1"}, {"A\t3"}, {"A\t4"}}, QString()},
        {"cut inside its header", cela.left(40), {{}, {}, {}},
         QStringLiteral("Tabulka atributů \"t.dbf\" je neúplná: soubor končí již v její hlavičce, atributy tvarů nejsou "
                        "k dispozici.")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const QString shpCesta = dir.filePath(QStringLiteral("t.shp"));
        Zapis(shpCesta, TriBody());
        Zapis(dir.filePath(QStringLiteral("t.dbf")), p.dbf);
        tEsriShp shp;
        shp.NactiZeSouboru(shpCesta);
        EXPECT_EQ(shp.NeuplnostDbf(), p.zprava);
        EXPECT_EQ(EsriNeuplnostDbf(dir.filePath(QStringLiteral("t.dbf"))), p.zprava);
        for (int cara = 0; cara < 3; ++cara) {
            QStringList radky{"stary obsah"};
            shp.DejDoplnujiciInformace(cara, 0, radky);
            EXPECT_EQ(radky, p.radky[cara]) << cara;
        }
    }
    // No table at all is nothing to tell.
    QTemporaryDir dir;
    Zapis(dir.filePath(QStringLiteral("bez.shp")), TriBody());
    tEsriShp shp;
    shp.NactiZeSouboru(dir.filePath(QStringLiteral("bez.shp")));
    EXPECT_EQ(shp.NeuplnostDbf(), QString());
}

TEST(EsriAtributy, CeleZnakyUtf8) {
    struct Pripad {
        QByteArray vstup;
        int max;
        QByteArray vystup;
    };
    const Pripad pripady[] = {
        {"abc", 10, "abc"},
        {"ab\xC5", 10, "ab"},                 // a lead byte without its continuation
        {"a\xE2\x82", 10, "a"},               // three-byte character cut after two
        {"a\xE2\x82\xAC", 10, "a\xE2\x82\xAC"},  // complete
        {"a\xE2\x82\xAC", 3, "a"},
        {"\xF0\x9F\x8C\xB3x", 4, "\xF0\x9F\x8C\xB3"},
        {"\xF0\x9F\x8C\xB3x", 3, ""},
        {"", 5, ""},
    };
    for (const auto &p : pripady) EXPECT_EQ(EsriText::Utf8CeleZnaky(p.vstup, p.max), p.vystup) << p.vstup.toHex().constData();
}
