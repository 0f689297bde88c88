// The photo albums: their three file formats, where they are read from and written to, the
// paths of their photos and the pages of the HTML atlases.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/HtwIniUtil.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/ZapisBajtu.h"
#include "printing/reports/PripojeneFotky.h"

namespace {

// Builds the ten-byte header of the FO1 and FO2 files: three tag bytes, 0x1A, version, record
// count and a zero word. The count is written as given and no records are added, so a large pocet
// yields a file that promises more than it holds.
QByteArray Hlavicka(const char *tag, uint16_t verze, uint16_t pocet) {
    return tBajty{}.raw(QByteArray(tag, 3)).u8(0x1A).u16(verze).u16(pocet).u16(0).b;
}

// Builds a whole FO3 file. Its header differs from Hlavicka's: four zero bytes follow the version
// and the count is a signed 32-bit number, 14 bytes in all. Each tuple holds file, description,
// group, plant number, zadal and kind, written in that order.
QByteArray Fo3(uint16_t verze, const std::vector<std::tuple<QString, QString, int, int, int, int>> &fotky) {
    tBajty b;
    b.raw(QByteArray("FO3", 3)).u8(0x1A).u16(verze).u32(0).i32(int32_t(fotky.size()));
    for (const auto &[soubor, popis, skupina, cislo, zadal, typ] : fotky) {
        // The string encoding turns on the version alone, so a caller picks 8-bit strings by
        // passing, say, 4850 and UTF-16 by passing 6270.
        if (verze >= 4900) b.str(soubor).str(popis);
        else b.ansi(soubor).ansi(popis);
        b.u8(skupina).u16(cislo).i16(zadal).u8(typ);
    }
    return b.b;
}

} // namespace

TEST(PhotoAlbumFiles, FolderListReadsEveryVersionAndWritesBackByteForByte) {
    // 6270: strings of UTF-16 code units.
    const QByteArray f6270 = tBajty{}
                                 .raw(Hlavicka("FO1", 6270, 2))
                                 .u8(2).u8(5).str(QStringLiteral("/atlas/květy/"))
                                 .u8(3).u8(1).str(QStringLiteral("C:\\Atlas\\Habitus\\"))
                                 .b;
    // The list outlives the round trip: the failed reads at the end check that its two entries are
    // still there.
    tAdresareFotek a;
    TMemoryStream m(f6270);
    ASSERT_TRUE(a.Get(m));
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a[0].Cesta, QStringLiteral("/atlas/květy/"));
    EXPECT_EQ(a[1].Kod, 3);
    TMemoryStream zpet;
    a.Put(zpet);
    // Equality also fixes the version that Put writes at 6270, and shows that the backslashes of
    // the second path are stored unchanged. If Put moves to a newer version, this input must move
    // with it.
    EXPECT_EQ(zpet.Data(), f6270);

    // 4895: 8-bit strings; 4890: short strings of 80.
    struct tPripad {
        uint16_t verze;
        QByteArray cesta;
    };
    const tPripad pripady[] = {
        {4895, tBajty{}.ansi(QStringLiteral("D:\\Jehličnany\\")).b},
        {4890, tBajty{}.shortstr(QStringLiteral("D:\\Jehličnany\\"), 80).b},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        tAdresareFotek b;
        // One record is the code, the kind and then the path, here already encoded for its
        // version. The differing values 1 and 4 would expose a swap of Kod and Typ.
        TMemoryStream s(tBajty{}.raw(Hlavicka("FO1", p.verze, 1)).u8(1).u8(4).raw(p.cesta).b);
        ASSERT_TRUE(b.Get(s));
        ASSERT_EQ(b.Count(), 1);
        EXPECT_EQ(b[0].Cesta, QStringLiteral("D:\\Jehličnany\\"));
        EXPECT_EQ(b[0].Typ, 4);
        // With a single record, a string field read too short or too long could still give the
        // right path. Only the end position shows that a following record would start in the right
        // place.
        EXPECT_EQ(s.Position(), s.Size());
    }

    // Another tag leaves the list as it was; a count beyond the bytes is an error.
    TMemoryStream jiny(Hlavicka("FO2", 6270, 0));
    // The version and the zero count are acceptable, so the tag alone makes Get return false. A
    // wrong tag is thus an ordinary result, while a truncated file throws.
    EXPECT_FALSE(a.Get(jiny));
    EXPECT_EQ(a.Count(), 2);
    TMemoryStream dlouhy(Hlavicka("FO1", 6270, 60000));
    EXPECT_THROW(a.Get(dlouhy), ExHortana);
    EXPECT_EQ(a.Count(), 2);
}

TEST(PhotoAlbumFiles, ConiferPhotoListAndItsFolders) {
    tFotkyJehlicnany album(QStringLiteral("a"), QString(), QStringLiteral("Fotky1"));
    album.Adresare.Add(2, 1, QStringLiteral("C:\\atlas\\vetve\\"));
    // This folder has no closing separator and the one above has. The expected paths below contain
    // exactly one slash before the file name in both cases.
    album.Adresare.Add(0, 0, QStringLiteral("/atlas/ruzne"));
    struct tPripad {
        uint16_t verze;
        QByteArray nazev;
    };
    const tPripad pripady[] = {
        {4891, tBajty{}.shortstr(QStringLiteral("pinus1.jpg"), 12).b},
        {4892, tBajty{}.ansi(QStringLiteral("pinus1.jpg")).b},
        {6270, tBajty{}.str(QStringLiteral("pinus1.jpg")).b},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        // The record runs zadal, number, row, name, kind, two bytes not compared here, and fRez.
        // Row 0xBEEF is above 32767, so it would come back negative if read as a signed word.
        const QByteArray b = tBajty{}
                                 .raw(Hlavicka("FO2", p.verze, 1))
                                 .i16(3).u16(77).u16(0xBEEF).raw(p.nazev).u8(0x83).u8(9).u8(1).u16(5)
                                 .b;
        TMemoryStream s(b);
        ASSERT_TRUE(album.ReadFotky(s));
        // The same album is read three times, so a count of one on the later passes proves that a
        // successful read replaces the photos instead of adding to them.
        ASSERT_EQ(album.Count(), 1);
        const auto *f = static_cast<tFotkaJehlicnany *>(album.Polozka(0));
        EXPECT_EQ(f->fRostlinaZadal, 3);
        EXPECT_EQ(f->fRostlinaCislo, 77);
        EXPECT_EQ(f->fRadek, 0xBEEF);
        EXPECT_EQ(f->fRez, 5);
        // Kind 0x83 is the folder with Kod 2; its backslashes become slashes.
        EXPECT_EQ(f->GetSoubor(), QStringLiteral("C:/atlas/vetve/pinus1.jpg"));
        EXPECT_EQ(s.Position(), s.Size());
    }
    // A kind without a folder has no file.
    static_cast<tFotkaJehlicnany *>(album.Polozka(0))->fTyp = 0x05;
    EXPECT_TRUE(album.Polozka(0)->GetSoubor().isEmpty());
    static_cast<tFotkaJehlicnany *>(album.Polozka(0))->fTyp = 0x01;
    EXPECT_EQ(album.Polozka(0)->GetSoubor(), QStringLiteral("/atlas/ruzne/pinus1.jpg"));
    // Another tag leaves the photos; a count beyond the bytes is an error.
    TMemoryStream jiny(Hlavicka("FO1", 6270, 0));
    EXPECT_FALSE(album.ReadFotky(jiny));
    EXPECT_EQ(album.Count(), 1);
    TMemoryStream dlouhy(Hlavicka("FO2", 6270, 500));
    EXPECT_THROW(album.ReadFotky(dlouhy), ExHortana);
    EXPECT_EQ(album.Count(), 1);
}

TEST(PhotoAlbumFiles, OwnAlbumRoundTripsAndFindsThePhotosOfAPlant) {
    // All three photos share number 5 and zadal 2; only the group sets the middle one apart. A
    // search in group 0 must therefore find the first and third, and a search in group 10 just
    // one.
    const QByteArray b = Fo3(6270, {{QStringLiteral("lípa.jpg"), QStringLiteral("habitus"), 0, 5, 2, 1},
                                    {QStringLiteral("/abs/šalvěj.jpg"), QString(), 10, 5, 2, 5},
                                    {QStringLiteral("lípa2.jpg"), QStringLiteral("květ"), 0, 5, 2, 5}});
    tFotkyVlastni album(QStringLiteral("Vlastní fotografie"), QString(), QStringLiteral("Fotky2"));
    album.fCesta = QStringLiteral("/fotky");
    TMemoryStream s(b);
    album.Read(s);
    ASSERT_EQ(album.Count(), 3);
    TMemoryStream zpet;
    album.Write(zpet);
    // The file names go back as they were read, without fCesta joined to them.
    EXPECT_EQ(zpet.Data(), b);

    std::vector<tFotka *> fotky;
    album.DejFotografie(0, 5, 2, fotky, true);
    ASSERT_EQ(fotky.size(), 2u);
    EXPECT_EQ(fotky[0]->GetSoubor(), QStringLiteral("/fotky/lípa.jpg"));
    EXPECT_EQ(fotky[1]->fPopis, QStringLiteral("květ"));
    EXPECT_EQ(album.DejPocetFotografii(10, 5, 2), 1);
    // An absolute file ignores the album's folder.
    EXPECT_EQ(album.DejSouborFotky(1), QStringLiteral("/abs/šalvěj.jpg"));
    // Valid indexes are 0 to 2. One past the end gives an empty name, not an error.
    EXPECT_TRUE(album.DejSouborFotky(3).isEmpty());

    // Before 4900 the strings are Windows-1250 bytes.
    tFotkyVlastni stare(QStringLiteral("x"), QString(), QStringLiteral("Fotky2"));
    TMemoryStream s2(Fo3(4850, {{QStringLiteral("čerešně.jpg"), QStringLiteral("plod"), 0, 9, 1, 6}}));
    stare.Read(s2);
    ASSERT_EQ(stare.Count(), 1);
    EXPECT_EQ(static_cast<tFotkaVlastni *>(stare.Polozka(0))->fSoubor, QStringLiteral("čerešně.jpg"));

    // A count that the bytes cannot hold is refused before anything is allocated.
    tFotkyVlastni zadna(QStringLiteral("x"), QString(), QStringLiteral("Fotky2"));
    // These are the 14 header bytes with a count of one million and no record behind them.
    TMemoryStream s3(tBajty{}.raw(QByteArray("FO3", 3)).u8(0x1A).u16(6270).u32(0).i32(1000000).b);
    EXPECT_THROW(zadna.Read(s3), ExHortana);
    EXPECT_EQ(zadna.Count(), 0);
}

TEST(PhotoAlbumFiles, OwnAlbumPrefersTheDataFoldersCopyAndRewritesADamagedOne) {
    tSlozka data, program;
    // Created before any album is loaded, so the empty Texty() further down covers both the first
    // load and the reload.
    tZaznamDialogu dialogy;
    ZapisSoubor(program.Soubor(QStringLiteral("Fotky2.dat")),
                Fo3(6270, {{QStringLiteral("z programu.jpg"), QString(), 0, 1, 1, 0}}));
    tFotkyVlastni album(QStringLiteral("Vlastní fotografie"), QString(), QStringLiteral("Fotky2"));
    // Only the program folder has one: it is read.
    album.Load(data.Cesta(), program.Cesta());
    ASSERT_EQ(album.Count(), 1);
    EXPECT_FALSE(album.fUlozit);
    // A change is saved to the data folder, and that copy is the one read next time.
    auto f = std::make_unique<tFotkaVlastni>(&album);
    f->NastavVlastnosti(QStringLiteral("nová.jpg"), QStringLiteral("moje"), 2);
    // The photo is built with a pointer to its album and then handed over; f is null after the
    // move and must not be used again.
    album.AddItem(std::move(f));
    album.Zmeneno();
    album.Save(data.Cesta());
    EXPECT_FALSE(album.fUlozit);
    tFotkyVlastni znovu(QStringLiteral("Vlastní fotografie"), QString(), QStringLiteral("Fotky2"));
    znovu.Load(data.Cesta(), program.Cesta());
    // The program folder's copy still has one photo, so a count of two tells which file was read.
    ASSERT_EQ(znovu.Count(), 2);
    EXPECT_EQ(static_cast<tFotkaVlastni *>(znovu.Polozka(1))->fSoubor, QStringLiteral("nová.jpg"));
    EXPECT_TRUE(dialogy.Texty().isEmpty());

    // A damaged album is reported once and rewritten (empty) at exit.
    ZapisSoubor(data.Soubor(QStringLiteral("Fotky2.dat")), QByteArray("FOX\x1A\x00\x00", 6));
    // The shared albums must be created before NactiFotoAlba fills them, and FotkyVlastni may be
    // used only until ZrusFotoAlba.
    PripojeneFotky::VytvorFotoAlba(program.Cesta());
    PripojeneFotky::NactiFotoAlba(data.Cesta(), program.Cesta());
    EXPECT_TRUE(PripojeneFotky::FotkyVlastni->fUlozit);
    // The program folder still holds a readable album with one photo. Zero shows that a damaged
    // data copy does not fall back to it.
    EXPECT_EQ(PripojeneFotky::FotkyVlastni->Count(), 0);
    const QStringList zpravy = dialogy.Texty();
    ASSERT_FALSE(zpravy.isEmpty());
    // Other messages may be present, and the text inside the parentheses is left open, so only the
    // fixed start and end are compared.
    EXPECT_TRUE(std::any_of(zpravy.begin(), zpravy.end(), [](const QString &z) {
        return z.startsWith(QStringLiteral("Nemohu otevřít soubor s fotografiemi rostlin (")) &&
               z.endsWith(QStringLiteral("). Před ukončením programu bude automaticky vytvořen nový soubor."));
    }));
    PripojeneFotky::UlozFotoAlba(data.Cesta());
    EXPECT_EQ(CtiSoubor(data.Soubor(QStringLiteral("Fotky2.dat"))), Fo3(6270, {}));
    // The unreadable file is kept as the backup of the safe replace, byte for byte.
    EXPECT_EQ(CtiSoubor(data.Soubor(QStringLiteral("Fotky2.bak"))), QByteArray("FOX\x1A\x00\x00", 6));
    PripojeneFotky::ZrusFotoAlba();
}

TEST(PhotoAlbumFiles, HtmlAtlasPages) {
    // This album answers only for the genus acer, while arborius below gives pages for Pinus,
    // Abies and Ginkgo alike.
    tFotkyIE acer(QStringLiteral("Coniferia: Acer"), QString(), QStringLiteral("Fotky3"), QStringLiteral("acer"));
    tFotkyIE arborius(QStringLiteral("Coniferia: Arborius"), QString(), QStringLiteral("Fotky4"), QString());
    acer.Adresar = QStringLiteral("/atlas/");
    arborius.Adresar = QStringLiteral("D:\\atlas");
    struct tPripad {
        const tFotkyIE *album;
        QString nazev;
        QString stranka;
    };
    // The page comes from the trimmed, lower-case genus and species, and the cultivar is dropped.
    // A hybrid keeps its x, giving abies_x_insignis. A lone genus keeps the joining underscore, so
    // Ginkgo gives ginkgo_ and then ginkgo__ramy.htm.
    const tPripad pripady[] = {
        {&acer, QStringLiteral("Acer palmatum"), QStringLiteral("/atlas/arborius/rody/acer/acer_palmatum/acer_palmatum_ramy.htm")},
        {&acer, QStringLiteral("  ACER Palmatum 'Bloodgood'"), QStringLiteral("/atlas/arborius/rody/acer/acer_palmatum/acer_palmatum_ramy.htm")},
        {&acer, QStringLiteral("Pinus nigra"), QString()},
        {&arborius, QStringLiteral("Pinus nigra"), QStringLiteral("D:/atlas/arborius/rody/pinus/pinus_nigra/pinus_nigra_ramy.htm")},
        {&arborius, QStringLiteral("Abies x insignis"), QStringLiteral("D:/atlas/arborius/rody/abies/abies_x_insignis/abies_x_insignis_ramy.htm")},
        {&arborius, QStringLiteral("Ginkgo"), QStringLiteral("D:/atlas/arborius/rody/ginkgo/ginkgo_/ginkgo__ramy.htm")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev.toStdString());
        // With false the disk is not consulted, which is why these invented folders still give
        // paths.
        EXPECT_EQ(p.album->DejHtmlSouborProDrevinu(p.nazev, false), p.stranka);
    }
    // With the page required it must exist.
    tSlozka s;
    QDir(s.Cesta()).mkpath(QStringLiteral("arborius/rody/acer/acer_palmatum"));
    ZapisSoubor(s.Soubor(QStringLiteral("arborius/rody/acer/acer_palmatum/acer_palmatum_ramy.htm")), "<html/>");
    acer.Adresar = s.Cesta();
    EXPECT_EQ(acer.DejHtmlSouborProDrevinu(QStringLiteral("Acer palmatum"), true),
              s.Cesta() + QStringLiteral("arborius/rody/acer/acer_palmatum/acer_palmatum_ramy.htm"));
    EXPECT_TRUE(acer.DejHtmlSouborProDrevinu(QStringLiteral("Acer rubrum"), true).isEmpty());

    // A missing folder file falls back to the ini's folder, or to no folder at all (never a
    // guessed drive), and is written at exit.
    const QString puvodni = HtwIniUtil::HtwIni().DirArborius;
    HtwIniUtil::HtwIni().DirArborius.clear();
    tFotkyIE bez(QStringLiteral("x"), QString(), QStringLiteral("Fotky4"), QString());
    bez.Load(s.Cesta());
    EXPECT_TRUE(bez.fUlozit);
    EXPECT_TRUE(bez.Adresar.isEmpty());
    EXPECT_TRUE(bez.DejHtmlSouborProDrevinu(QStringLiteral("Pinus nigra"), false).isEmpty());
    HtwIniUtil::HtwIni().DirArborius = QStringLiteral("/ini/atlas/");
    // No Fotky4A.DAT exists yet, so this second load takes the fallback again and picks up the new
    // ini value.
    bez.Load(s.Cesta());
    EXPECT_EQ(bez.Adresar, QStringLiteral("/ini/atlas/"));
    HtwIniUtil::HtwIni().DirArborius = puvodni;
    bez.Adresar = QStringLiteral("/atlasy/arborius/");
    bez.Save(s.Cesta());
    // The file is the album's name with A.DAT added, and holds nothing but the folder as an 8-bit
    // string, with no tag or version.
    EXPECT_EQ(CtiSoubor(s.Soubor(QStringLiteral("Fotky4A.DAT"))), tBajty{}.ansi(QStringLiteral("/atlasy/arborius/")).b);
    tFotkyIE znovu(QStringLiteral("x"), QString(), QStringLiteral("Fotky4"), QString());
    znovu.Load(s.Cesta());
    // The ini value was restored before the save, so this folder can only have come from the file.
    // Being read and not guessed, it needs no rewrite at exit.
    EXPECT_EQ(znovu.Adresar, QStringLiteral("/atlasy/arborius/"));
    EXPECT_FALSE(znovu.fUlozit);
}
