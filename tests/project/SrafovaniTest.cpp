#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestovaciPrvky.h"
#include "common/Fixtures.h"
#include "project/SrafovaniVPudorysu.h"

namespace {
tSrafovaniVPudoryseObj Vzor(const char *nazev, double uhel = 0) {
    tSrafovaniVPudoryseObj s;
    s.Typ = tSrafovaniVPudoryseObj::tsVzor;
    s.NazevSrafy = QString::fromUtf8(nazev);
    s.UhelSrafDeg = uhel;
    return s;
}
} // namespace

TEST(Srafovani, RecordRoundTripAndOlderForms) {
    tSrafovaniVPudoryseObj s = Vzor("CIHLY", 30);
    s.Meritko = 2.5;
    s.VlastniBarva = true;
    s.BarvaBgra = 0xFF102030u;
    s.Kryti = 0.5f;
    s.PodlozeniPouzit = true;
    s.PodlozeniKryti = 0.25f;
    TMemoryStream m;
    s.Put(m);
    m.SetPosition(0);
    tSrafovaniVPudoryseObj r;
    r.Get(m);
    EXPECT_EQ(m.Remaining(), 0);
    EXPECT_FALSE(r.JeOdlisne(&s));
    EXPECT_EQ(r.NazevSrafy, QStringLiteral("CIHLY"));
    EXPECT_EQ(r.PodlozeniKryti, 0.25f);

    // Version 4813: the angle as Int16 degrees, old type 2 becomes the pattern "HTW2" with its
    // scale doubled, colour as a palette byte, no thickness and no name yet.
    tVerzeCteni v(481, 3);
    TMemoryStream o(Hex("02 2D 00  00 00 00 00 00 00 F8 3F  01 0C"));
    tSrafovaniVPudoryseObj x;
    x.Get(o);
    EXPECT_EQ(o.Remaining(), 0);
    EXPECT_EQ(x.Typ, 1);
    EXPECT_EQ(x.NazevSrafy, QStringLiteral("HTW2"));
    EXPECT_EQ(x.Meritko, 3.0);
    EXPECT_EQ(x.UhelSrafDeg, 45);
    EXPECT_TRUE(x.VlastniBarva);
    EXPECT_EQ(x.BarvaBgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(x.Kryti, 1.0f);
}

TEST(Srafovani, ComparingAndMerging) {
    tSrafovaniVPudoryseObj a, b;
    EXPECT_TRUE(a.JeOdlisne(&b));  // two empty hatchings count as different
    EXPECT_TRUE(a.JeOdlisne(nullptr));
    a = Vzor("A", 10);
    b = Vzor("A", 10 + 1e-13);
    EXPECT_FALSE(a.JeOdlisne(&b));
    b.Kryti = 0.999995f;
    EXPECT_FALSE(a.JeOdlisne(&b));
    b.Meritko = 1.0000001;
    EXPECT_TRUE(a.JeOdlisne(&b));
    b = a;
    b.BarvaBgra = 0xFF00FF00u;  // colour counts only with the own-colour switch
    EXPECT_FALSE(a.JeOdlisne(&b));
    b.VlastniBarva = true;
    EXPECT_TRUE(a.JeOdlisne(&b));

    tSrafovaniVPudoryseObj p1, p2;
    p1.NastavPlnouBarvu(0xFF0000FFu, 2.0f);
    EXPECT_EQ(p1.Kryti, 1.0f);
    p2.NastavPlnouBarvuRGB(0, 0, 255, 1.0f);
    EXPECT_FALSE(p1.JeOdlisne(&p2));

    tSrafovaniVPudoryseObj vysledek = a;
    tSrafovaniVPudoryseObj dalsi = Vzor("B", 10);
    dalsi.Cara = 5;
    vysledek.Kombinuj(a, dalsi);
    EXPECT_EQ(vysledek.NazevSrafy, QStringLiteral("B"));
    EXPECT_EQ(vysledek.Cara, 5);
    EXPECT_EQ(vysledek.UhelSrafDeg, 10);
    EXPECT_EQ(a.DejCaraBgra().Tloustka, kTloustkaNechat);
}

TEST(Srafovani, RecentlyUsedListAndItsFile) {
    tPouziteSrafy l;
    for (int i = 0; i < 10; ++i) {
        const auto s = Vzor("P", i);
        l.PridejPouziteSrafy(&s);
    }
    const auto pata = Vzor("P", 4);  // entry 5 from the front
    EXPECT_FALSE(l.GetItem(5)->JeOdlisne(&pata));
    l.PridejPouziteSrafy(&pata);
    EXPECT_EQ(l.Count(), 10);
    EXPECT_FALSE(l.GetItem(0)->JeOdlisne(&pata));
    for (int i = 10; i < 42; ++i) {
        const auto s = Vzor("P", i);
        l.PridejPouziteSrafy(&s);
    }
    EXPECT_EQ(l.Count(), 40);
    EXPECT_EQ(l.GetItem(0)->UhelSrafDeg, 41);
    EXPECT_EQ(l.GetItem(39)->UhelSrafDeg, 2);  // 1 and 0, the oldest, are gone
    l.PridejPouziteSrafy(nullptr);
    EXPECT_EQ(l.Count(), 40);

    QTemporaryDir dir;
    const QString soubor = dir.filePath("Srafy.dat");
    l.TryToWrite(soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Version 627, sub-version 0 and three zero bytes: the list holds no plan element.
    EXPECT_EQ(f.read(10), QByteArray("SSr\x1A\x73\x02\0\0\0\0", 10));
    f.close();
    tPouziteSrafy r;
    r.TryToRead(soubor);
    ASSERT_EQ(r.Count(), 40);
    EXPECT_FALSE(r.GetItem(7)->JeOdlisne(l.GetItem(7)));
    EXPECT_EQ(ReadVersion(), kAktualniVerze);

    // Saving again replaces the file safely: the former list is kept as the backup and no
    // intermediate file is left behind.
    const QByteArray prvni = [&] {
        QFile g(soubor);
        return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    }();
    l.PridejPouziteSrafy(&pata);
    const auto nova = Vzor("Q", 99);
    l.PridejPouziteSrafy(&nova);
    l.TryToWrite(soubor);
    QFile bak(dir.filePath("Srafy.bak"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), prvni);
    EXPECT_FALSE(QFile::exists(soubor + QStringLiteral(".~tmp")));
    EXPECT_FALSE(QFile::exists(soubor + QStringLiteral(".~tmp-orig")));
    r.TryToRead(soubor);
    ASSERT_EQ(r.Count(), 40);
    EXPECT_FALSE(r.GetItem(0)->JeOdlisne(&nova));

    r.TryToRead(dir.filePath("chybi.dat"));
    EXPECT_EQ(r.Count(), 0);
    l.TryToWrite(dir.filePath("neni/slozka/Srafy.dat"));  // swallowed
    QFile jiny(dir.filePath("jiny.dat"));
    ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));
    jiny.write("XYZ\x1A\x73\x02\x00\x00\x00\x00", 10);
    jiny.close();
    r.TryToRead(dir.filePath("jiny.dat"));
    EXPECT_EQ(r.Count(), 0);

    // A file that breaks off inside its records: the error reaches the caller, the version
    // read is the program's again and no half of the list is offered.
    QFile cely(soubor);
    ASSERT_TRUE(cely.open(QIODevice::ReadOnly));
    const QByteArray data = cely.readAll();
    cely.close();
    QFile useknuty(dir.filePath("useknuty.dat"));
    ASSERT_TRUE(useknuty.open(QIODevice::WriteOnly));
    useknuty.write(data.left(data.size() - 10));
    useknuty.close();
    r.TryToRead(soubor);
    ASSERT_EQ(r.Count(), 40);
    EXPECT_ANY_THROW(r.TryToRead(dir.filePath("useknuty.dat")));
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(ReadVersion(), kAktualniVerze);
}
