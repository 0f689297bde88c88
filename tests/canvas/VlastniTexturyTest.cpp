// User textures: the definitions file, the record at its version gates, the pictures a
// project carries, and the file names of new textures.
#include "common/Fixtures.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "core/Verze.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies the value's memory, so the bytes follow the machine's order: on a little-endian one 2
// becomes 02 00 00 00, which is what the file format holds.
QByteArray I32(int32_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); }
QByteArray F64(double v) { return QByteArray(reinterpret_cast<const char *>(&v), 8); }
// The length counts UTF-16 units, not bytes: "Ž" is written as 01 00 00 00 7d 01.
QByteArray Str(const QString &s) {
    return I32(int32_t(s.size())) + QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
}
// One definition record as the format lays it out.
QByteArray Zaznam(const QString &kat, const QString &nazev, const QString &soubor, double w, double h,
                  const QByteArray &uid, const QByteArray &obrazek) {
    // The uid and the picture each carry their length in bytes before them, so a definition
    // without a picture ends with a length of 0.
    return Str(kat) + Str(nazev) + Str(soubor) + F64(w) + F64(h) + I32(int32_t(uid.size())) + uid +
           I32(int32_t(obrazek.size())) + obrazek;
}

// A different colour gives different PNG bytes, hence a different SHA-1, which the tests use as
// the texture's uid.
QByteArray PngBajty(QColor c) {
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(c);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// Points the data folder at a temporary one and empties the shared texture library before and
// after each test, so that no user texture passes from one test to the next. The original folder
// is remembered when the fixture is constructed, before SetUp changes it.
struct VlastniTextury_ : testing::Test {
    QTemporaryDir dir;
    QString puvodni = SlozkaDat;
    void SetUp() override {
        SlozkaDat = dir.filePath("data/");
        QDir().mkpath(SlozkaDat);
        TexturyDat::Textury().Clear();
    }
    void TearDown() override {
        TexturyDat::Textury().Clear();
        SlozkaDat = puvodni;
    }
};

}  // namespace

// Loads a hand-built file, saves it and compares the bytes. The header takes 10 bytes, then comes
// the record count, so mid(10) compares the count and all the records.
TEST_F(VlastniTextury_, SouborDefiniciBajtProBajt) {
    tDefiniceVlastnichTextur seznam;
    seznam.Nacti("Textury2.dat");  // absent: empty, no error
    EXPECT_EQ(seznam.Count(), 0);

    // The first uid is no hash of anything, so finding it again after loading shows that the
    // stored value was kept.
    const QByteArray uidA(20, 'a'), uidB = UNI::Sha1Bajtu("b");
    const QByteArray ocekavano = Hex("56 54 31 1a 73 02 00 00 00 00") + I32(2) +
                                 Zaznam("Dlažba", "Kostky", "kostky.jpg", 0.5, 0.25, uidA, {}) +
                                 Zaznam("", "Ž", "z.png", 1, 2, uidB, {});
    const QString soubor = VlastniTextury::SlozkaVlastnichTextur() + "Textury2.dat";
    QDir().mkpath(VlastniTextury::SlozkaVlastnichTextur());
    {
        // The inner block closes the file, which flushes the bytes before Nacti opens it.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ocekavano);
    }
    seznam.Nacti("Textury2.dat");
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam[0]->Kategorie, "Dlažba");
    EXPECT_EQ(seznam[0]->Uid(), uidA);
    EXPECT_DOUBLE_EQ(seznam[1]->VyskaM, 2);
    // Loading sets the read version to that of the file. It has to be put back, or whatever is
    // read next would be decoded by the wrong version's rules.
    EXPECT_EQ(ReadVersion(), kAktualniVerze);
    seznam.Uloz("Textury2.dat");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Written again under the program's own version, the records unchanged.
    EXPECT_EQ(f.readAll(), Hex("56 54 31 1a 73 02 00 00 00 00") + ocekavano.mid(10));
    EXPECT_TRUE(QFile::exists(VlastniTextury::SlozkaVlastnichTextur() + "Textury2.bak"));

    QStringList kategorie;
    seznam.DejKategorie(&kategorie);
    // The categories come out sorted, not in file order: the empty one belongs to the second
    // record but stands first.
    EXPECT_EQ(kategorie, QStringList({"", "Dlažba"}));
    EXPECT_EQ(seznam.NajdiPodleUid(uidB), seznam[1]);
}

// Three broken files: a wrong tag, a count of 0x0fffffff records with one byte left, and a picture
// length of 100000 with nothing after it. Each must raise ExHortana; the message is compared only
// where the row gives one.
TEST_F(VlastniTextury_, SpatnyPopisAPoctyProtiZbytku) {
    const QString soubor = dir.filePath("Spatny.dat");
    const struct {
        QByteArray data;
        QString chyba;
    } pripady[] = {
        {Hex("53 4d 74 1a 73 02 00 00 00 00 00 00 00 00"), "Soubor " + soubor + " neobsahuje popis vlastních textur."},
        {Hex("56 54 31 1a 73 02 00 00 00 00 ff ff ff 0f 00"), ""},
        {Hex("56 54 31 1a 73 02 00 00 00 00 01 00 00 00") + Str("a") + Str("b") + Str("c") + F64(1) + F64(1) + I32(0) +
             I32(100000),
         ""},
    };
    for (const auto &p : pripady) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(p.data);
        f.close();
        tDefiniceVlastnichTextur seznam;
        try {
            // A full path is used as it is, while a bare name, as in the test above, is looked up
            // in the folder of user textures.
            seznam.Nacti(soubor);
            FAIL() << "must raise";
        } catch (const ExHortana &e) {
            if (!p.chyba.isEmpty()) EXPECT_EQ(e.Zprava(), p.chyba);
        }
        // The read version must be restored on the error path too.
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    }
}

// Records up to version 502 get their uid computed again from the picture, and from 503 on the
// stored one is kept. The stored uid is deliberately not the picture's hash, so the two outcomes
// can be told apart.
TEST_F(VlastniTextury_, UidPrepocitanNa5010ZachovanNa5030) {
    const QByteArray obrazek = PngBajty(Qt::green), ulozeny(20, 'x');
    const QByteArray data = Zaznam("K", "N", "s.png", 1, 1, ulozeny, obrazek);
    for (auto [verze, prepocitat] : {std::pair{501, true}, std::pair{503, false}, std::pair{500, true},
                                     std::pair{502, true}, std::pair{627, false}}) {
        TMemoryStream s(data);
        // Get takes no version argument; it follows the one set here, which is set back right
        // after the read.
        SetReadVersion(uint16_t(verze), 0);
        tDefiniceVlastniTextury d;
        d.Get(s);
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
        EXPECT_EQ(d.Uid(), prepocitat ? UNI::Sha1Bajtu(obrazek) : ulozeny) << verze;
        EXPECT_TRUE(d.MaObrazek());
        // The whole record is consumed whichever uid is used; otherwise the next record in a
        // stream would start at the wrong place.
        EXPECT_EQ(s.Position(), s.Size());
    }
}

TEST_F(VlastniTextury_, ProjektNeseObrazekPouzityDvakratJednou) {
    const QByteArray png1 = PngBajty(Qt::red), png2 = PngBajty(Qt::blue);
    // A made-up address stands for the project. No tProjekt lives there, so the code run by this
    // test may store and compare the pointer but not dereference it.
    auto *projekt = reinterpret_cast<tProjekt *>(0x1000);
    tDefiniceVlastnichTextur globalni, projektova(projekt);
    // No uid is set by hand: NahrajObrazek derives it from the picture bytes, so the same PNG in
    // both lists has the same uid.
    auto pridej = [](tDefiniceVlastnichTextur &s, const QByteArray &png, const QString &nazev) {
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Nazev = nazev;
        d->SirkaM = d->VyskaM = 1;
        TMemoryStream m(png);
        d->NahrajObrazek(&m, png.size());
        s.Pridej(std::move(d));
    };
    pridej(globalni, png1, "A");
    pridej(projektova, png1, "A v projektu");
    pridej(projektova, png2, "B");

    // Two materials use A, one uses B.
    tVlastniTexturyPouziteVProjektu pouzite;
    pouzite.PridejTexturu(UNI::Sha1Bajtu(png1));
    pouzite.PridejTexturu(UNI::Sha1Bajtu(png2));
    pouzite.PridejTexturu(UNI::Sha1Bajtu(png1));
    // The repeated uid is counted once, which leaves 0 and 1 as valid indexes and makes 2 throw.
    EXPECT_EQ(pouzite.Count(), 2);
    EXPECT_THROW(pouzite.JizUlozeno(2), ExHortana);

    TMemoryStream s;
    // Both lists share one record of what is used and already written. The global list goes first
    // and writes A, so the project list adds only B.
    globalni.PutUsed(s, pouzite);
    projektova.PutUsed(s, pouzite);
    EXPECT_EQ(s.Data().count(png1), 1);
    EXPECT_EQ(s.Data().count(png2), 1);

    // Reading back: the entry the global list holds is dropped, the other becomes a project texture.
    s.SetPosition(0);
    auto *jiny = reinterpret_cast<tProjekt *>(0x2000);
    {
        tDefiniceVlastnichTextur nacteny(jiny);
        // One GetUsed call reads what one PutUsed call wrote, so two calls are needed to reach the
        // end of the stream.
        nacteny.GetUsed(s, &globalni);
        nacteny.GetUsed(s, &globalni);
        EXPECT_EQ(s.Position(), s.Size());
        ASSERT_EQ(nacteny.Count(), 1);
        EXPECT_EQ(nacteny[0]->Nazev, "B");
        // Loading alone does not put the textures into the library; this call does, marked with
        // the project they came from.
        nacteny.DoplnDoTextur();
        tTextura *t = TexturyDat::Textury().DejExtTexturu(UNI::Sha1Bajtu(png2));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ID().Umisteni, tTexturaId::kVlastniZProjektu);
        EXPECT_EQ(t->ID().Projekt, jiny);
        // Its picture comes from the project, not from a file.
        const QImage *n = t->DejNahled();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->constScanLine(0)[2], 255);  // held red first: blue in the third byte
    }
    // Closing the project takes its textures out of the library.
    EXPECT_EQ(TexturyDat::Textury().DejExtTexturu(UNI::Sha1Bajtu(png2)), nullptr);
}

TEST_F(VlastniTextury_, VolneJmenoSouboru) {
    const QString slozka = VlastniTextury::SlozkaVlastnichTextur();
    QDir().mkpath(slozka);
    // ASSERT macros return from the enclosing function without a value, so they work in this
    // lambda only because it returns void.
    auto vytvor = [&](const QString &n) {
        QFile f(slozka + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(VlastniTextury::VolneJmenoSouboru("/home/x/Trava.jpg"), "Trava.jpg");
    vytvor("Trava.png");
    // The extension is ignored: Trava.png already takes the name for Trava.jpg, and Trava-2.bmp
    // below takes the next number.
    EXPECT_EQ(VlastniTextury::VolneJmenoSouboru("/home/x/Trava.jpg"), "Trava-2.jpg");
    vytvor("Trava-2.bmp");
    EXPECT_EQ(VlastniTextury::VolneJmenoSouboru("/home/x/Trava.jpg"), "Trava-3.jpg");
    // Characters that a name filter reads as wildcards are plain characters of the name.
    vytvor("Dlažba [1].png");
    // Read as a pattern, "Kámen[1]" would match this file and give a needless number, while
    // "Dlažba [1]" would not match its own file and the clash would go unseen.
    vytvor("Kámen1.png");
    EXPECT_EQ(VlastniTextury::VolneJmenoSouboru("/home/x/Dlažba [1].jpg"), "Dlažba [1]-2.jpg");
    EXPECT_EQ(VlastniTextury::VolneJmenoSouboru("/home/x/Kámen[1].jpg"), "Kámen[1].jpg");
    // Letter case is ignored in the comparison, but the new name keeps the case it was given.
    EXPECT_EQ(VlastniTextury::VolneJmenoSouboru("/home/x/TRAVA.jpg"), "TRAVA-3.jpg");
}
