// Manufacturers: the registry, a manufacturer's texture list read from its table, and
// handing textures over to the library.
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/TexturyVyrobcu.h"
#include "canvas/textury/VyrobciDat.h"
#include "core/ConfigDat.h"
#include "core/Kodovani.h"
#include "core/Slozky.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Names are matched without regard to ASCII case, so "diton" finds DITON. An unknown name gives
// null from the lookups, not an exception.
TEST(Vyrobci, Registr) {
    tVyrobciFactory &f = VyrobciDat::VyrobciFactory();
    EXPECT_EQ(f.DejInterface("Herold")->NazevVyrobceKratky(), "Herold");
    EXPECT_EQ(f.DejObjekt("diton")->NazevVyrobce(), "DITON s.r.o.");
    EXPECT_EQ(f.DejObjekt("saternus")->NazevVyrobce(), "SATERNUS DĚTSKÁ HŘIŠTĚ s.r.o.");
    EXPECT_EQ(f.DejTridu("ACME"), nullptr);
    EXPECT_EQ(f.DejInterface("ACME"), nullptr);
    // A full Unicode upper-casing would turn the dotless ı into I, and this name would then
    // wrongly match DITON.
    EXPECT_EQ(f.DejTridu("dıton"), nullptr);  // only ASCII letters are upper-cased
    // Without the forms library nothing is made.
    EXPECT_EQ(f.VytvorFormularSInformacemi("DITON"), nullptr);
}

namespace {
// Builds the bytes NactiData expects: a header of 12 tab-separated columns, then the given rows,
// each ended by CR LF, the whole text encoded by Na1250.
QByteArray Tabulka(const QStringList &radky) {
    QString t = QStringLiteral("Platný\tId\tNázev\tKategorie\tSoubor\tŠířka\tVýška\tTloušťka\tDělitelnost X\t"
                               "Dělitelnost Y\tVyrábí se\tURL\r\n");
    for (const QString &r : radky) t += r + QStringLiteral("\r\n");
    return Kodovani::Na1250(t);
}
}  // namespace

// Seven rows go in and three textures come out: 100, 104 and 105. A zero width, a width that is no
// number, a first column of N and a repeated id each drop their row without stopping the load.
// Sizes are read with a decimal comma ("4,800" gives 4.8) as well as a dot ("1.5").
TEST(TexturyVyrobce, RadkyTabulky) {
    tTexturyDiton d;
    d.NactiData(Tabulka({
        "A\t100\tKombi přírodní\tDlažby skladebné\tkombi.webp\t4,800\t3,600\t6\t4\t4\tA\thttps://x.example/100",
        "A\t101\tNulová\tDlažby\tn.webp\t0\t3,6\t6\t4\t4\tA\tu",
        "A\t102\tText\tDlažby\tt.webp\tšest\t3,6\t6\t4\t4\tA\tu",
        "N\t103\tNeplatná\tDlažby\tx.webp\t1\t1\t6\t4\t4\tA\tu",
        "A\t100\tDuplicitní\tDlažby\td.webp\t1\t1\t6\t4\t4\tA\tu",
        "A\t104\tTečka\tDlažby\tp.webp\t1.5\t2\t6\tx\t4\tA\tu",
        "A\t105\tKrátká\tDlažby\tk.webp\t2\t2",
    }));
    ASSERT_EQ(d.Count(), 3);
    const tTexturaVyrobce *t = d.Najdi("100");
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->SirkaM, 4.8);
    EXPECT_DOUBLE_EQ(t->VyskaM, 3.6);
    // The first of the two rows with id 100 wins. The short manufacturer name is put before both
    // the name and the category.
    EXPECT_EQ(t->Nazev, "Diton - Kombi přírodní");
    EXPECT_EQ(t->Kategorie, "Diton - Dlažby skladebné");
    EXPECT_EQ(t->DelitelnostX, 4);
    // The least tile count and the least tile size have no column in the table; the loader
    // supplies them to a row that has tiling. Row 105 ends after its sizes and keeps 1.
    EXPECT_EQ(t->MinDelitelnostX, 2);
    EXPECT_EQ(t->MinVelikostDilkuPxY, 150);
    EXPECT_EQ(t->Url, "https://x.example/100");
    // A non-numeric tile count ends the row after its size: no tiling, no link.
    EXPECT_DOUBLE_EQ(d.Najdi("104")->SirkaM, 1.5);
    EXPECT_EQ(d.Najdi("104")->DelitelnostX, 1);
    EXPECT_EQ(d.Najdi("104")->Url, "");
    EXPECT_EQ(d.Najdi("105")->MinVelikostDilkuPxX, 1);
    EXPECT_EQ(d.Najdi("101"), nullptr);
    EXPECT_EQ(d.Najdi("102"), nullptr);
    EXPECT_EQ(d.Najdi("103"), nullptr);

    // Add is stricter than NactiData: a repeated id raises an exception here, while the same id in
    // a table row is skipped.
    try {
        auto dup = std::make_unique<tTexturaDiton>();
        dup->Id = "100";
        d.Add(std::move(dup));
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), "Pokus o zapsání duplicitní textury, ID = \"100\" (DITON s.r.o.).");
    }
    // A name the registry does not know stands in for both the full and the short name.
    tTexturyVyrobce neznamy("ACME");
    EXPECT_EQ(neznamy.NazevVyrobce(), "ACME");
    EXPECT_EQ(neznamy.NazevVyrobceKratky(), "ACME");
    neznamy.NastavUrlPosledniTextury("u");  // nothing on an empty list
}

// Folders and the size limit are program-wide settings, so their values are kept first and put
// back at the end.
TEST(TexturyVyrobce, PredaniDoKnihovnyAOrezani) {
    QTemporaryDir dir;
    const QString pt = SlozkaTextur, pd = SlozkaDat;
    const uint8_t max = ConfigDat::Config().TexturyMaxSize;
    SlozkaTextur = dir.path() + "/";
    SlozkaDat = dir.filePath("data/");
    tTexturyDiton d;
    d.NactiData(Tabulka({"A\t100\tKombi\tDlažby\tkombi.png\t4,8\t4,8\t6\t4\t4\tA\thttps://x.example/100"}));
    tTextury lib;
    try {
        d.Predej(lib, 736, "999");
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), "Chybějící textura výrobce, ID = \"999\" (DITON s.r.o.).");
    }
    // The picture does not exist yet: the hand-over passes on only the data and the path, and the
    // file is needed first at ImageBmp below.
    d.Predej(lib, 736, "100");
    tTextura *t = lib.Dej(736);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Nazev(), "Diton - Kombi");
    EXPECT_EQ(t->Url(), "https://x.example/100");
    EXPECT_EQ(t->Vyrobce(), "DITON");
    EXPECT_EQ(t->Soubor(), SlozkaTextur + "kombi.png");

    // 4 x 4 tiles of a 1200 px picture, q = 256: at least 2 x 2 tiles of at least 150 px stay.
    QImage img(1200, 1200, QImage::Format_RGB32);
    img.fill(Qt::darkGray);
    ASSERT_TRUE(img.save(SlozkaTextur + "kombi.png"));
    ConfigDat::Config().TexturyMaxSize = 2;
    ASSERT_NE(t->ImageBmp(), nullptr);
    EXPECT_EQ(t->ImgDelitelnostX(), 2);
    EXPECT_EQ(t->ImgDelitelnostY(), 2);
    // Two of the four tiles are kept in each direction, so the width falls to 4.8 * 2 / 4 = 2.4 m.
    EXPECT_DOUBLE_EQ(t->SirkaM(), 2.4);
    ConfigDat::Config().TexturyMaxSize = max;
    SlozkaTextur = pt;
    SlozkaDat = pd;
}

TEST(TexturyVyrobce, VestavenaTabulka) {
    const tTexturyDiton &d = TexturyDitonDat::TexturyDiton();
    ASSERT_EQ(d.Count(), 146);
    const tTexturaVyrobce *k = d.Najdi("22249010101");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nazev, "Diton - Kombi 6 přírodní");
    EXPECT_EQ(k->Kategorie, "Diton - Dlažby skladebné");
    EXPECT_DOUBLE_EQ(k->SirkaM, 4.8);
    tTextury lib;
    TexturyDitonDat::PredejVse(lib);
    // Slots 736 to 881 inclusive are 146, one for each record of the table. Najdi gives null for a
    // missing slot, so the failing id can be reported.
    for (int id = 736; id <= 881; ++id) ASSERT_NE(lib.Najdi(id), nullptr) << id;
    EXPECT_EQ(lib.Dej(736)->Nazev(), "Diton - Kombi 6 přírodní");
}
