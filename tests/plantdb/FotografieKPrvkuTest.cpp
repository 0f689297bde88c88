// The photos of a planted element: the proposed file number, names from the survey code,
// saving from a picture or a JPEG file (upright, EXIF kept with orientation 1), the failures
// that must leave neither an item nor a file, and removal that deletes only files inside the
// photo folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/ObrazkyPomocne.h"
#include "canvas/obrazky/ExifInfo.h"
#include "canvas/obrazky/JpgSupp.h"
#include "canvas/obrazky/JpgZapis.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "plantdb/FotografieKPrvkuSoubory.h"
#include "plantdb/FotografieKPrvkuUtil.h"

namespace {

// The items exist in the list alone and no file is written for them. The numbers go in exactly as
// given, gaps, disorder and duplicates included, so a test can set up the numbering it needs.
void PridejCisla(tFotografieKPrvkuSeznam &s, std::initializer_list<int> cisla) {
    for (int c : cisla) {
        auto p = std::make_unique<tFotografieKPrvku>();
        p->CisloSouboru = c;
        p->NazevSouboru = tFotografieKPrvku::SestavNazevSouboru(QStringLiteral("P"), c);
        s.Add(std::move(p));
    }
}

// The red block covers the left quarter of the width and the top half of the height, so a turned
// or mirrored picture can be told from the original. For 40 x 20 it spans x 0 to 9 and y 0 to 9;
// for 32 x 16 it spans x 0 to 7 and y 0 to 7.
QImage ObrazekFotky(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(Qt::white);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 4; ++x) img.setPixelColor(x, y, Qt::red);
    return img;
}

// A fatal assertion needs a void function, and it leaves just this helper: the calling test is
// marked as failed but runs on.
void ZapisSouborFotky(const QString &cesta, const QByteArray &b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A file that cannot be opened gives the same empty array as an empty file, so comparing the
// result with non-empty content also proves that the file exists.
QByteArray PrectiSouborFotky(const QString &cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system files are listed too, so a leftover working file would show up. A folder that
// does not exist gives an empty list, which lets the failure tests ask for "no file" whether or
// not the folder was created.
QStringList SouboryFotek(const QString &slozka) {
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The limits leave room for the colour shift of JPEG compression. White fails the test because its
// green and blue are near 255.
bool JeCervenaFotka(const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

} // namespace

TEST(FotografieKPrvku, VolneCisloJePrvniMezeraJinakNejvyssiPlusJedna) {
    // Numbering starts at 1, so {2, 3} expects 1 and an empty list expects 1 as well. {1, 2, 4}
    // expects the gap 3, and {4, 1, 2} expects the same, so the order of the items must not
    // matter. {1, 2, 3} has no gap and expects 4.
    const struct {
        std::initializer_list<int> cisla;
        int ocekavane;
    } pripady[] = {{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}, {{4, 1, 2}, 3}, {{1, 1, 2}, 2}};
    for (const auto &p : pripady) {
        tFotografieKPrvkuSeznam s;
        PridejCisla(s, p.cisla);
        EXPECT_EQ(FotografieKPrvku::DejVolneCisloSouboru(s), p.ocekavane) << "items " << s.Count();
    }
}

TEST(FotografieKPrvku, NazvyZKoduAObsazenySouborSePreskoci) {
    QTemporaryDir dir;
    // The folder is not created here. The first save has to create it, and the foreign file
    // written after that save depends on it.
    const QString slozka = dir.path() + QStringLiteral("/Fotografie");
    tFotografieKPrvkuSeznam s;
    // The outer spaces go, and the slash and the colon, which cannot stand in a Windows file name,
    // become x: "  A/1:b " gives "Ax1xb".
    s.PrefixNazvu = tFotografieKPrvkuSeznam::ProcistiPrefix(QStringLiteral("  A/1:b "));
    FotografieKPrvku::PridejAUlozFotku(s, slozka, ObrazekFotky(40, 20), QStringLiteral(" popis "), 45000.5);
    // Another element's photo already holds the next proposed name: it must not be overwritten.
    ZapisSouborFotky(slozka + QStringLiteral("/Ax1xb_2.jpg"), "cizi");
    // The list holds just number 1, so 2 would be proposed, but Ax1xb_2.jpg is on the disk. The
    // save has to move on to 3, and the item's number must move together with its name.
    FotografieKPrvku::PridejAUlozFotku(s, slozka, ObrazekFotky(40, 20), QString(), 45001);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s[0].NazevSouboru, QStringLiteral("Ax1xb_1.jpg"));
    EXPECT_EQ(s[0].CisloSouboru, 1);
    EXPECT_EQ(s[0].Popis, QStringLiteral("popis"));
    EXPECT_EQ(s[0].Datum, 45000.5);
    EXPECT_EQ(s[1].NazevSouboru, QStringLiteral("Ax1xb_3.jpg"));
    EXPECT_EQ(s[1].CisloSouboru, 3);
    // The listing below would not notice an overwritten file, so the foreign content is compared
    // as well.
    EXPECT_EQ(PrectiSouborFotky(slozka + QStringLiteral("/Ax1xb_2.jpg")), QByteArray("cizi"));
    // Comparing the whole listing also rules out working files left behind by the two saves.
    EXPECT_EQ(SouboryFotek(slozka), QStringList({QStringLiteral("Ax1xb_1.jpg"), QStringLiteral("Ax1xb_2.jpg"),
                                            QStringLiteral("Ax1xb_3.jpg")}));
    // The file is a colour JPEG of the picture's size.
    int w = 0, h = 0;
    const QImage z = JpgSupp::NactiJpg(slozka + QStringLiteral("/Ax1xb_1.jpg"), 0, 0, w, h);
    EXPECT_EQ(z.size(), QSize(40, 20));
    // Point (2, 2) lies inside the 10 x 10 red block of the 40 x 20 picture.
    EXPECT_TRUE(JeCervenaFotka(z.pixelColor(2, 2)));
}

TEST(FotografieKPrvku, ZeSouboruVzpriminaSExifemAOrientaciJedna) {
    QTemporaryDir dir;
    // EXIF data may be stored in either byte order, and the orientation has to be rewritten in the
    // order of the block. Each round has its own source file and target folder, so both expect the
    // name T_1.jpg.
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MM" : "II");
        tExifBajty exif(big);
        exif.Ascii(0, 272, "Model X");
        exif.Short(0, 0x0112, 6);  // stored turned: the picture is shown a quarter turn clockwise
        exif.Ascii(1, 0x9003, "2024:05:17 13:45:10");
        const QString zdroj = dir.filePath(big ? QStringLiteral("mm.jpg") : QStringLiteral("ii.jpg"));
        // The source holds unturned pixels of 32 x 16 together with the orientation 6, as a camera
        // held on its side would store them.
        ZapisSouborFotky(zdroj, ZapisJpeg(ObrazekFotky(32, 16), exif.App1()));
        const QString slozka = dir.filePath(big ? QStringLiteral("F1") : QStringLiteral("F2"));
        tFotografieKPrvkuSeznam s;
        s.PrefixNazvu = QStringLiteral("T");
        FotografieKPrvku::PridejAUlozFotku(s, slozka, zdroj, QString(), 1);
        ASSERT_EQ(s.Count(), 1);
        const QString ulozeny = slozka + QStringLiteral("/T_1.jpg");
        const tHtwExifInfo info = ExifInfo::NactiExifInfo(ulozeny);
        // The pixels are saved already turned, so the kept block must say 1. With 6 left in it, a
        // viewer would turn the picture a second time.
        EXPECT_EQ(info.Orientation, 1);
        // The model and the time come from the source's block, so reading them from the saved file
        // proves that the rest of the block survived the change of orientation.
        EXPECT_EQ(info.CameraModel, QStringLiteral("Model X"));
        EXPECT_EQ(info.DateTime, QDateTime(QDate(2024, 5, 17), QTime(13, 45, 10)));
        // Upright pixels: the red top-left quarter of the stored picture is at the top right.
        int w = 0, h = 0;
        const QImage z = JpgSupp::NactiJpg(ulozeny, 0, 0, w, h);
        // A quarter turn swaps the sides, 32 x 16 becoming 16 x 32. A wrong size stops the test
        // before the pixels are read.
        ASSERT_EQ(z.size(), QSize(16, 32));
        // A clockwise quarter turn moves the stored point (x, y) to (15 - y, x). The red block of
        // x 0 to 7 and y 0 to 7 therefore lands on x 8 to 15 and y 0 to 7, which holds (13, 2) but
        // not (2, 2).
        EXPECT_TRUE(JeCervenaFotka(z.pixelColor(13, 2)));
        EXPECT_FALSE(JeCervenaFotka(z.pixelColor(2, 2)));
    }
}

TEST(FotografieKPrvku, PrazdnyChybejiciAPoskozenyObrazekNicNepridaji) {
    QTemporaryDir dir;
    const QString slozka = dir.filePath(QStringLiteral("Fotografie"));
    // The length is given because the data contains a zero byte: without it the array would end
    // after four bytes. The file starts like a JPEG and breaks off inside its first segment.
    ZapisSouborFotky(dir.filePath(QStringLiteral("poskozeny.jpg")), QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    // The calls capture the folder and the temporary directory by reference, so they may run only
    // while both live, as they do in the loop below.
    const struct {
        const char *popis;
        std::function<void(tFotografieKPrvkuSeznam &)> pridej;
        QString zprava;  // empty: the decoder's own message
    } pripady[] = {
        {"null picture", [&](tFotografieKPrvkuSeznam &s) { FotografieKPrvku::PridejAUlozFotku(s, slozka, QImage(), {}, 0); },
         QStringLiteral("Ukládání fotografie se nepodařilo - fotografie je prázdná.")},
        {"missing file",
         [&](tFotografieKPrvkuSeznam &s) { FotografieKPrvku::PridejAUlozFotku(s, slozka, dir.filePath(QStringLiteral("neni.jpg")), {}, 0); },
         QStringLiteral("Ukládání fotografie se nepodařilo - fotografie je prázdná.")},
        {"damaged JPEG",
         [&](tFotografieKPrvkuSeznam &s) {
             FotografieKPrvku::PridejAUlozFotku(s, slozka, dir.filePath(QStringLiteral("poskozeny.jpg")), {}, 0);
         },
         {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        tFotografieKPrvkuSeznam s;
        // One item is there beforehand, so the count of 1 at the end shows both that nothing was
        // added and that the failure did not empty the list.
        PridejCisla(s, {1});
        s.PrefixNazvu = QStringLiteral("P");
        try {
            p.pridej(s);
            ADD_FAILURE() << "no error";
        } catch (const ExHortana &e) {
            if (!p.zprava.isEmpty()) EXPECT_EQ(e.Zprava(), p.zprava);
            else EXPECT_FALSE(e.Zprava().isEmpty());
        }
        EXPECT_EQ(s.Count(), 1);
        EXPECT_TRUE(SouboryFotek(slozka).isEmpty()) << SouboryFotek(slozka).join(u',').toStdString();
    }
}

namespace {
// Writes part of the file and then fails, as a full disk would.
struct tSelhaniZapisu : UNI::tSouboroveOperace {
    // The writing function passed in is never called. The partial file is closed as the exception
    // leaves, so the caller meets a closed, broken file under the name it asked for and has to
    // remove it.
    void Zapis(const QString &fileName, const std::function<void(TStream &)> &) override {
        QFile f(fileName);
        if (f.open(QIODevice::WriteOnly)) f.write("\xFF\xD8 partial");
        throw ExHortana(QStringLiteral("Disk je plný."));
    }
};
} // namespace

TEST(FotografieKPrvku, SelhanyZapisNenechaPolozkuAniSoubor) {
    QTemporaryDir dir;
    const QString slozka = dir.filePath(QStringLiteral("Fotografie"));
    tFotografieKPrvkuSeznam s;
    s.PrefixNazvu = QStringLiteral("K7");
    tSelhaniZapisu op;
    // The file operations are replaced globally by an object local to this test. The previous ones
    // are kept and put back straight after the try block, because op ceases to exist when the test
    // ends.
    UNI::tSouboroveOperace *puvodni = UNI::NastavSouboroveOperace(&op);
    try {
        FotografieKPrvku::PridejAUlozFotku(s, slozka, ObrazekFotky(20, 10), {}, 0);
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const ExHortana &e) {
        // The text of the write error has to reach the caller unchanged, even though the clean-up
        // happens in between.
        EXPECT_EQ(e.Zprava(), QStringLiteral("Disk je plný."));
    }
    UNI::NastavSouboroveOperace(puvodni);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_TRUE(SouboryFotek(slozka).isEmpty()) << SouboryFotek(slozka).join(u',').toStdString();
}

TEST(FotografieKPrvku, OdstraneniMazeJenSouboryVeSlozceFotografii) {
    QTemporaryDir dir;
    // The photo folder is nested one level down, so that "../x" leads to a real file, Projekt/x,
    // still inside the temporary directory.
    const QString slozka = dir.filePath(QStringLiteral("Projekt/Fotografie"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString venku = dir.filePath(QStringLiteral("Projekt/x"));
    ZapisSouborFotky(venku, "jiny soubor");
    ZapisSouborFotky(slozka + QStringLiteral("/P_1.jpg"), "foto");
    ZapisSouborFotky(slozka + QStringLiteral("/P_2.jpg"), "foto");
    // P_1.jpg is deleted, and P_2.jpg stays because deletion was not asked for. The last three
    // names ask for deletion but point at the file x outside the folder by a relative path, an
    // absolute path and a backslash path, and x must outlive them all.
    const struct {
        QString nazev;
        bool smazat;
        bool souborZustane;
        QString soubor;
    } pripady[] = {
        {QStringLiteral("P_1.jpg"), true, false, slozka + QStringLiteral("/P_1.jpg")},
        {QStringLiteral("P_2.jpg"), false, true, slozka + QStringLiteral("/P_2.jpg")},
        {QStringLiteral("../x"), true, true, venku},
        {venku, true, true, venku},
        {QStringLiteral("..\\x"), true, true, venku},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev.toStdString());
        tFotografieKPrvkuSeznam s;
        // The item numbered 5 stands at index 0 and the tested one at index 1. Finding 5
        // afterwards shows that the right item was removed.
        PridejCisla(s, {5});
        auto i = std::make_unique<tFotografieKPrvku>();
        i->NazevSouboru = p.nazev;
        s.Add(std::move(i));
        // The item leaves the list in every case, also when its file is kept.
        FotografieKPrvku::OdstranAVymazFotku(s, 1, slozka, p.smazat);
        ASSERT_EQ(s.Count(), 1);
        EXPECT_EQ(s[0].CisloSouboru, 5);
        EXPECT_EQ(QFile::exists(p.soubor), p.souborZustane);
    }
    // An index outside the list changes nothing.
    tFotografieKPrvkuSeznam s;
    PridejCisla(s, {1});
    // With one item in the list, index 1 is the first one past the end.
    FotografieKPrvku::OdstranAVymazFotku(s, 1, slozka, true);
    FotografieKPrvku::OdstranAVymazFotku(s, -1, slozka, true);
    EXPECT_EQ(s.Count(), 1);
}

TEST(FotografieKPrvku, ExifBlokAOrientaceNaPoskozenychBajtech) {
    tExifBajty exif(false);
    exif.Short(0, 0x0112, 8);
    const QByteArray jpg = ZapisJpeg(ObrazekFotky(8, 8), exif.App1());
    QByteArray blok = JpgZapis::ExifBlok(jpg);
    // The block read from the file must equal the built one byte for byte. The later comparisons
    // use it as their reference.
    ASSERT_EQ(blok, exif.App1());
    // Every truncation of the block is refused or handled without reading past its end.
    for (qsizetype n = 0; n < blok.size(); ++n) {
        // A fresh copy is cut for each length, because NastavOrientaci writes into the array it is
        // given. The block itself stays whole for the final check.
        QByteArray kus = blok.left(n);
        JpgZapis::NastavOrientaci(kus, 1);
        EXPECT_EQ(kus.size(), n);
    }
    // Every truncation of the file gives the whole block or nothing.
    for (qsizetype n = 0; n < jpg.size(); n += 7) {
        // A cut before the end of the block has to give an empty result and a cut behind it the
        // full block. A partial block would be taken for valid EXIF data.
        const QByteArray b = JpgZapis::ExifBlok(jpg.left(n));
        EXPECT_TRUE(b.isEmpty() || b == blok) << n;
    }
    tExifBajty bezOrientace(true);
    bezOrientace.Ascii(0, 272, "M");
    QByteArray b2 = bezOrientace.App1();
    // A block without an orientation entry is reported by false and left as it was: no entry is
    // added. The comparison uses a newly built block, since b2 is the one that might have changed.
    EXPECT_FALSE(JpgZapis::NastavOrientaci(b2, 1));
    EXPECT_EQ(b2, bezOrientace.App1());
    // The change is made in place, from 8 to 1. The altered block then goes into a new JPEG and is
    // read back, which shows that it is still a valid block.
    EXPECT_TRUE(JpgZapis::NastavOrientaci(blok, 1));
    const QByteArray s1 = ZapisJpeg(ObrazekFotky(8, 8), blok);
    EXPECT_EQ(ExifInfo::NactiExifInfoZBajtu(reinterpret_cast<const unsigned char *>(s1.constData()), s1.size())
                  .Orientation,
              1);
}
