// Price lists and grades on hand-built bytes: the entry forms by version, the old
// count rule, round trips byte for byte, damaged files, the old head-only lists, the item
// search and the sort.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ZapisBajtu.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "plantdb/Ceniky.h"

namespace {

// A file that can't be opened comes back as an empty array, so a comparison with the expected
// bytes fails instead of crashing the test.
QByteArray PrectiCeniky(const QString &cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE returns only from this helper, so a failed open is reported but the calling test
// goes on. QFile closes at the end of the function, which puts the bytes on disk before the list
// under test opens the file.
void ZapisCeniky(const QString &cesta, const QByteArray &b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The head is ten bytes: tag, version, signed count, sub-version and a zero. The count is passed
// in apart from the entries, so a test can store one that doesn't match them, or a negative one.
tBajty HlavaSpecifikaci(int V, int C, int S) {
    tBajty t;
    t.raw(QByteArray("SPC\x1A", 4)).u16(V).i16(C).u8(S).u8(0);
    return t;
}

// One entry in the form of the combined version K.
void PolozkaSpecifikace(tBajty &t, int K, const QString &zkratka, const QString &nazev, int ztratne) {
    // K is version times ten plus sub-version. Versions 487.2 (4872) and older use short strings,
    // 487.3 (4873) to 489.9 (4899) use legacy strings, and 490.0 (4900) is the first with the
    // current strings.
    if (K > 4872) {
        if (K < 4900) t.ansi(zkratka).ansi(nazev);
        else t.str(zkratka).str(nazev);
    } else {
        // The two bytes 0x5A5A between the strings belong to no field the tests expect, so the
        // reader has to step over them or the name that follows comes out wrong.
        t.shortstr(zkratka, 8).i16(0x5A5A).shortstr(nazev, 35);
    }
    t.i16(ztratne);
}

// The fields without a parameter get fixed non-zero values that differ from one another, one of
// them negative, so a field that is skipped or swapped in the stored form doesn't pass for a
// default.
tPolozkaCeniku PolozkaCeniku(int rost, int spec, int od, int do_, int cena) {
    tPolozkaCeniku p;
    p.Rost = int16_t(rost);
    p.Spec = int16_t(spec);
    p.vOd = int16_t(od);
    p.vDo = int16_t(do_);
    p.Cena = cena;
    p.Hmotnost = 7;
    p.PocetKulu = 3;
    p.DelkaKulu = -2;
    p.Jama = 40;
    return p;
}

// A price list in its stored form.
void CenikBajty(tBajty &t, int V, int S, const QString &jmeno, const QString &zkratka, const std::vector<tPolozkaCeniku> &p) {
    t.raw(QByteArray("CEN\x1A", 4)).u16(V).u16(0).u8(S).u8(0);
    // Lists of version 300 and older end after the ten-byte head. The name, the items and even the
    // item count are left out, whatever the caller passed.
    if (V <= 300) return;
    if (V * 10 + S < 4900) t.ansi(jmeno).ansi(zkratka);
    else t.str(jmeno).str(zkratka);
    // The tests read these back as PorizNaklady 150 and MinOdber 12345678. The item count is 32
    // bits wide here, unlike the 16-bit count in the head of the specifications.
    t.i16(150).hod(int64_t(12345678)).i32(int32_t(p.size()));
    for (const auto &x : p)
        t.i16(x.Rost).i16(x.Spec).i16(x.vOd).i16(x.vDo).i32(x.Cena).i16(x.Hmotnost).hod(x.PocetKulu).hod(x.DelkaKulu).i16(x.Jama);
}

} // namespace

// The versions sit on both sides of each change of entry form. The count rule changes too: each
// head says 4, but version 299 stores the highest index, so five entries follow there, while the
// later versions have four.
TEST(Specifikace, FormaPolozkyPodleVerze) {
    const struct {
        int V, S;
        bool stara;  // counts from 0
    } pripady[] = {{299, 0, true}, {487, 2, false}, {487, 3, false}, {489, 9, false}, {490, 0, false}, {627, 0, false}};
    QTemporaryDir dir;
    for (const auto &p : pripady) {
        const int K = p.V * 10 + p.S;
        SCOPED_TRACE(K);
        tBajty t = HlavaSpecifikaci(p.V, 4, p.S);
        const int n = p.stara ? 5 : 4;
        for (int i = 0; i < n; ++i)
            PolozkaSpecifikace(t, K, QStringLiteral("Ko%1").arg(i), QStringLiteral("Kontejner ěšč %1").arg(i), 10 + i);
        const QString soubor = dir.filePath(QStringLiteral("Specifikace.dat"));
        ZapisCeniky(soubor, t.b);
        tSpecifikaceList s;
        s.Nacti(soubor);
        EXPECT_FALSE(s.Ulozit);
        // A new list already holds the default "BS" entry, so an exact count also shows that a
        // successful read replaces it rather than adding to it.
        ASSERT_EQ(s.Count(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(s[i].Zkratka, QStringLiteral("Ko%1").arg(i));
            EXPECT_EQ(s[i].Nazev, QStringLiteral("Kontejner ěšč %1").arg(i));
            EXPECT_EQ(s[i].Ztratne, 10 + i);
        }
    }
}

// Specifications load all or nothing: whatever is wrong with the file, the list ends with the
// default entry alone and is marked for saving. The truncated case lacks just the last byte of the
// second entry, yet the whole first entry isn't kept either.
TEST(Specifikace, PoskozenySouborNechaJenVychoziPolozku) {
    QTemporaryDir dir;
    tBajty dobry = HlavaSpecifikaci(627, 2, 0);
    PolozkaSpecifikace(dobry, 6270, QStringLiteral("A"), QStringLiteral("B"), 1);
    PolozkaSpecifikace(dobry, 6270, QStringLiteral("C"), QStringLiteral("D"), 2);
    tBajty zapornyPocet = HlavaSpecifikaci(627, -3, 0);
    tBajty obrovskyPocet = HlavaSpecifikaci(627, 32000, 0);
    const struct {
        const char *popis;
        QByteArray bajty;
        bool zapsat;
    } pripady[] = {
        {"missing", {}, false},
        {"foreign tag", QByteArray("CEN\x1A", 4) + dobry.b.mid(4), true},
        {"truncated", dobry.b.left(dobry.b.size() - 1), true},
        {"negative count", zapornyPocet.b, true},
        {"count beyond the bytes", obrovskyPocet.b + QByteArray(40, '\0'), true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        const QString soubor = dir.filePath(QString::fromLatin1(p.popis) + QStringLiteral(".dat"));
        if (p.zapsat) ZapisCeniky(soubor, p.bajty);
        tSpecifikaceList s;
        // The extra entry makes the list differ from its fresh state, so the final count of one
        // proves that a failed read also clears what was there before.
        s.Add(tSpecifikaceObj{QStringLiteral("X"), QStringLiteral("Y"), 3});
        s.Nacti(soubor);
        EXPECT_TRUE(s.Ulozit);
        ASSERT_EQ(s.Count(), 1);
        EXPECT_EQ(s[0].Zkratka, QStringLiteral("BS"));
        EXPECT_EQ(s[0].Nazev, QStringLiteral("(Bez specifikace)"));
        // Reading must leave a damaged file as it was; the default list replaces it only if
        // something saves later.
        if (p.zapsat) EXPECT_EQ(PrectiCeniky(soubor), p.bajty);
    }
}

TEST(Specifikace, ZapisAZpetneCteniBajtProBajt) {
    QTemporaryDir dir;
    // A file in the current form is written back unchanged.
    tBajty t = HlavaSpecifikaci(627, 3, 0);
    PolozkaSpecifikace(t, 6270, QStringLiteral("BS"), QStringLiteral("(Bez specifikace)"), 0);
    PolozkaSpecifikace(t, 6270, QStringLiteral("K2"), QStringLiteral("kontejner 2 l"), 5);
    // An empty abbreviation and a negative loss are valid values and have to survive the round
    // trip.
    PolozkaSpecifikace(t, 6270, QString(), QStringLiteral("bez zkratky ř"), -1);
    const QString soubor = dir.filePath(QStringLiteral("Specifikace.dat"));
    ZapisCeniky(soubor, t.b);
    tSpecifikaceList s;
    s.Nacti(soubor);
    ASSERT_EQ(s.Count(), 3);
    s.Ulozit = true;
    s.Uloz(soubor);
    EXPECT_FALSE(s.Ulozit);
    EXPECT_EQ(PrectiCeniky(soubor), t.b);
    EXPECT_EQ(PrectiCeniky(dir.filePath(QStringLiteral("Specifikace.bak"))), t.b);
    // An old file is written in the current form and reads back with the same entries.
    tBajty stary = HlavaSpecifikaci(299, 1, 0);
    // The stored count is 1 for the two entries that follow, because version 299 counts from 0.
    PolozkaSpecifikace(stary, 2990, QStringLiteral("BS"), QStringLiteral("(Bez specifikace)"), 0);
    PolozkaSpecifikace(stary, 2990, QStringLiteral("Ba"), QStringLiteral("balové"), 4);
    const QString s2 = dir.filePath(QStringLiteral("stary.dat"));
    ZapisCeniky(s2, stary.b);
    tSpecifikaceList a, b;
    a.Nacti(s2);
    // Ulozit isn't set by hand here, and reading version 299 leaves it false, so Uloz has to write
    // whatever the flag says.
    a.Uloz(s2);
    b.Nacti(s2);
    ASSERT_EQ(b.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(a[i], b[i]);
    // The version is stored low byte first: 0x73 0x02 is 0x0273, which is 627, so the old file now
    // carries the current version.
    EXPECT_EQ(PrectiCeniky(s2).left(6), QByteArray("SPC\x1A\x73\x02", 6));
}

TEST(Ceniky, CteniZapisAVyhledani) {
    QTemporaryDir dir;
    tBajty t;
    t.i32(2);
    CenikBajty(t, 627, 0, QStringLiteral("Školka Ústí"), QStringLiteral("SU"),
          {PolozkaCeniku(5, 1, 10, 20, 100), PolozkaCeniku(5, 1, 15, 30, 200), PolozkaCeniku(6, 0, 0, 0, 50)});
    // Version 489.0 gives 4890, below 4900, so this list stores its two names as legacy strings.
    // The file thus mixes two forms, and each list must be read by its own head.
    CenikBajty(t, 489, 0, QStringLiteral("Stará školka"), QStringLiteral("ST"), {PolozkaCeniku(1, 0, 0, 100, 9)});
    const QString soubor = dir.filePath(QStringLiteral("Ceniky.dat"));
    ZapisCeniky(soubor, t.b);
    tCeniky c;
    c.NactiCeniky(soubor);
    EXPECT_FALSE(c.Ulozit);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c[0].Jmeno, QStringLiteral("Školka Ústí"));
    EXPECT_EQ(c[1].Jmeno, QStringLiteral("Stará školka"));
    EXPECT_EQ(c[0].PorizNaklady, 150);
    EXPECT_EQ(c[0].MinOdber, 12345678);
    ASSERT_EQ(c[0].Count(), 3);
    EXPECT_EQ(c[0].Dej(1), PolozkaCeniku(5, 1, 15, 30, 200));

    // Both bounds of a size range count as inside. Size 12 fits only 10 to 20, index 0; size 18
    // fits 15 to 30 as well, and the later item wins. Size 31 fits neither. With bez set the size
    // is ignored, so 99 still finds index 1.
    const struct {
        int rost, spec, velikost;
        bool bez;
        int index, cena;
    } hledani[] = {{5, 1, 12, false, 0, 100}, {5, 1, 18, false, 1, 200}, {5, 1, 25, false, 1, 200},
                   {5, 1, 31, false, -1, 0},  {5, 1, 99, true, 1, 200},  {5, 2, 18, false, -1, 0},
                   {6, 0, 0, false, 2, 50}};
    for (const auto &h : hledani) {
        tPolozkaCeniku v;
        EXPECT_EQ(c[0].Vyhledej(int16_t(h.rost), int16_t(h.spec), int16_t(h.velikost), h.bez, v), h.index)
            << h.rost << "/" << h.spec << "/" << h.velikost;
        if (h.index >= 0) EXPECT_EQ(v.Cena, h.cena);
    }
    EXPECT_EQ(c[0].Najdi(5, 1, 15, 30), 1);
    // Najdi wants the exact bounds, unlike Vyhledej, which looks for a range that contains the
    // size.
    EXPECT_EQ(c[0].Najdi(5, 1, 15, 31), -1);

    // The current form is written back byte for byte; the older list comes back in it too.
    c.UlozCeniky(soubor);
    EXPECT_EQ(PrectiCeniky(dir.filePath(QStringLiteral("Ceniky.~dat"))), t.b);
    tCeniky d;
    d.NactiCeniky(soubor);
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d[1].Jmeno, QStringLiteral("Stará školka"));
    EXPECT_EQ(d[1].Dej(0), PolozkaCeniku(1, 0, 0, 100, 9));
    // After the first save both lists are in the current form, so a second load and save must
    // reproduce the file exactly.
    const QByteArray prvni = PrectiCeniky(soubor);
    d.UlozCeniky(soubor);
    EXPECT_EQ(PrectiCeniky(soubor), prvni);

    // Every change of items marks the catalogue for saving; removing outside the list does not.
    tCeniky e;
    // The list is built with nullptr, yet a later change to its items has to reach e.Ulozit, so
    // the catalogue must tie the list to itself when it takes ownership.
    e.Pridej(std::make_unique<tCenik>(nullptr));
    // The flag is cleared after the list is added, so what follows shows only the effect of the
    // item calls. Index 0 is already outside the empty list.
    e.Ulozit = false;
    e[0].Odstran(0);
    EXPECT_FALSE(e.Ulozit);
    e[0].Pridej(PolozkaCeniku(1, 1, 1, 1, 1));
    EXPECT_TRUE(e.Ulozit);
}

TEST(Ceniky, PoskozenySouborHlasiAPonechaCenikyPredNim) {
    QTemporaryDir dir;
    tBajty dobry;
    CenikBajty(dobry, 627, 0, QStringLiteral("A"), QStringLiteral("A"), {PolozkaCeniku(1, 0, 0, 1, 1)});
    tBajty druhy;
    CenikBajty(druhy, 627, 0, QStringLiteral("B"), QStringLiteral("B"), {PolozkaCeniku(2, 0, 0, 1, 1), PolozkaCeniku(3, 0, 0, 1, 1)});
    tBajty stary;
    CenikBajty(stary, 300, 0, {}, {}, {});
    tBajty staryTelo;  // an old list that carries a body after its head
    CenikBajty(staryTelo, 300, 0, {}, {}, {});
    staryTelo.ansi(QStringLiteral("telo")).ansi(QStringLiteral("x")).i16(1).hod(int64_t(0)).i32(0);

    // Unlike the specifications, whole lists before the damage are kept. An impossible total count
    // is refused at once, so even the good first list isn't read. A body after an old head is
    // taken for the next list, whose tag then doesn't match, which leaves one list.
    const struct {
        const char *popis;
        QByteArray bajty;
        int pocet;      // lists kept
        bool chyba;     // reported
    } pripady[] = {
        {"whole", QByteArray(tBajty().i32(2).b) + dobry.b + druhy.b, 2, false},
        {"second truncated", QByteArray(tBajty().i32(2).b) + dobry.b + druhy.b.left(druhy.b.size() - 3), 1, true},
        {"count beyond the bytes", QByteArray(tBajty().i32(100000000).b) + dobry.b, 0, true},
        {"negative count", QByteArray(tBajty().i32(-1).b) + dobry.b, 0, true},
        {"wrong tag of the second", QByteArray(tBajty().i32(2).b) + dobry.b + "XXXX" + druhy.b.mid(4), 1, true},
        {"old head-only list in the middle", QByteArray(tBajty().i32(3).b) + dobry.b + stary.b + druhy.b, 3, false},
        {"old head-only list at the end", QByteArray(tBajty().i32(2).b) + dobry.b + stary.b, 2, false},
        {"old list with a body", QByteArray(tBajty().i32(3).b) + dobry.b + staryTelo.b + druhy.b, 1, true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        const QString soubor = dir.filePath(QStringLiteral("Ceniky.dat"));
        ZapisCeniky(soubor, p.bajty);
        tZaznamDialogu dialogy;
        // The catalogue behind Seznam is shared by the whole program, so each case empties it
        // first; otherwise lists from the previous case could be counted.
        Ceniky::Seznam().Clear();
        Ceniky::NactiCeniky(dir.path());
        EXPECT_EQ(Ceniky::Seznam().Count(), p.pocet);
        // The assertion also guards the access to zaznamy[0] below, which needs a recorded
        // message.
        ASSERT_EQ(dialogy.zaznamy.size(), p.chyba ? 1u : 0u);
        if (p.chyba) EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(QStringLiteral("Soubor s ceníky"))) << dialogy.zaznamy[0].text.toStdString();
        EXPECT_EQ(PrectiCeniky(soubor), p.bajty);
        if (p.pocet > 0) EXPECT_EQ(Ceniky::Seznam()[0].Jmeno, QStringLiteral("A"));
    }
    Ceniky::Seznam().Clear();
    // A missing file: no lists, no message, marked for saving.
    tZaznamDialogu dialogy;
    tCeniky c;
    c.NactiCeniky(dir.filePath(QStringLiteral("neni.dat")));
    EXPECT_EQ(c.Count(), 0);
    EXPECT_TRUE(c.Ulozit);
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

// Items are ordered by the plant's place in the databank, then by size, then by specification.
// Each price is unique and serves as the item's label in the expected order.
TEST(Ceniky, RazeniPodlePoradiDatabankyVelikostiASpecifikace) {
    tSpecifikaceList spec;  // 0 "BS"
    spec.Add({QStringLiteral("AA"), QString(), 0});
    spec.Add({QStringLiteral("ZZ"), QString(), 0});
    tCenik c(nullptr);
    for (const auto &p : {PolozkaCeniku(7, 0, 0, 5, 1), PolozkaCeniku(3, 2, 10, 20, 2), PolozkaCeniku(3, 1, 10, 20, 3), PolozkaCeniku(3, 0, 5, 9, 4),
                          PolozkaCeniku(1500, 0, 0, 0, 5), PolozkaCeniku(9, 99, 10, 20, 6)})
        c.Pridej(p);
    // The databank's order: plant 9 first, then 3, then 7; 1500 is not in it and keeps 1500.
    const int16_t poradi[] = {9, 3, 7, -1, 2001};
    // Plant 9 comes first (6), though its specification 99 isn't in the list. Plant 3 follows:
    // size 5 to 9 (4), then 10 to 20 with "AA" (3) and "ZZ" (2). Comparing abbreviations before
    // sizes would give 3, 4, 2 instead. Plant 7 (1) precedes 1500 (5).
    c.Serad(poradi, 5, spec);
    std::vector<int> ceny;
    for (int i = 0; i < c.Count(); ++i) ceny.push_back(c.Dej(i).Cena);
    EXPECT_EQ(ceny, (std::vector<int>{6, 4, 3, 2, 1, 5}));
}
