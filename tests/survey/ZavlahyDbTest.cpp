// The sprinkler catalogue file and its selections, and the irrigation summaries.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "plantdb/DrevinyPomocne.h"
#include "survey/ZavlahyDb.h"

namespace {

// Builds the bytes of a catalogue file by hand, independently of the class under test, so a
// mistake shared by its reading and writing would still show up.
struct tBajtyKatalogu {
    QByteArray b;
    // Appends the value exactly as it lies in memory, so the argument's type sets the number of
    // bytes. The casts at the callers are therefore part of the format: hod(int32_t(1)) adds four
    // bytes and hod(uint8_t(1)) one. Returning the object allows chaining.
    template <typename T> tBajtyKatalogu &hod(T v) {
        b.append(reinterpret_cast<const char *>(&v), sizeof v);
        return *this;
    }
    // A string is a 32-bit length followed by its characters without a terminator. In the ANSI
    // form the length counts bytes of code page 1250, in the other form UTF-16 units of two bytes.
    // "Růže 3" takes 4 + 6 bytes in the first and 4 + 12 in the second.
    tBajtyKatalogu &str(const QString &s, bool ansi) {
        if (ansi) {
            const QByteArray a = Kodovani::Na1250(s);
            hod(int32_t(a.size()));
            b += a;
        } else {
            hod(int32_t(s.size()));
            b.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        }
        return *this;
    }
};

// One record as the file holds it: the numbers 1, 2, 3 ... in field order after the diameter.
QByteArray ZaznamKatalogu(const QString &vyrobce, const QString &model, const QString &popis, bool ansi) {
    // The rising numbers make a swapped or skipped field visible: the eighth must arrive as the
    // upper radius and the thirteenth as the price.
    tBajtyKatalogu z;
    z.hod(uint8_t(1)).str(vyrobce, ansi).str(model, ansi).str(popis, ansi).hod(0.75).hod(uint8_t(2));
    for (int i = 1; i <= 13; ++i) z.hod(double(i));
    return z.b;
}

// The header has 14 bytes: four of signature, two of version, one of sub-version, three zeros and
// a four-byte record count. The tests cut saved files at these offsets.
QByteArray Hlavicka(uint16_t verze, uint8_t podverze, int32_t pocet) {
    tBajtyKatalogu h;
    h.b = QByteArray("ZV1\x1A", 4);
    h.hod(verze).hod(podverze).hod(uint8_t(0)).hod(uint8_t(0)).hod(uint8_t(0)).hod(pocet);
    return h.b;
}

// ASSERT_TRUE needs a void function and leaves just this helper, not the calling test. The file is
// closed and flushed when f goes out of scope, so it can be read right after the call.
void ZapisKatalog(const QString &cesta, const QByteArray &b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

TEST(SprinklerCatalogue, HandWrittenFileOldAndNewStrings) {
    QTemporaryDir d;
    struct tPripad {
        uint16_t verze;
        uint8_t podverze;
        bool ansi;
    };
    // 627.1: the sub-version earlier releases of this program wrote; such files read alike.
    for (const tPripad c : {tPripad{480, 0, true}, tPripad{627, 0, false}, tPripad{627, 1, false}}) {
        SCOPED_TRACE(c.verze);
        const QString cesta = d.filePath(QStringLiteral("Zavlahy1.dat"));
        const QByteArray zaznam = ZaznamKatalogu(QStringLiteral("Vodník"), QStringLiteral("Růže 3"),
                                                 QStringLiteral("řádek 1\nřádek 2"), c.ansi);
        // The version in the header tells the reader how the strings are stored: 480 goes with the
        // ANSI form, 627 with UTF-16.
        ZapisKatalog(cesta, Hlavicka(c.verze, c.podverze, 1) + zaznam);
        tZavlahyDbPostrikovace db;
        db.Nacti(cesta);
        ASSERT_EQ(db.Count(), 1);
        const tZavlahyDbPostrikovac &z = *db[0];
        EXPECT_EQ(z.fTyp, kZavlahyObdelnik);
        EXPECT_EQ(z.fVyrobce, QStringLiteral("Vodník"));
        EXPECT_EQ(z.fModel, QStringLiteral("Růže 3"));
        EXPECT_EQ(z.fPopis, QStringLiteral("řádek 1\nřádek 2"));
        EXPECT_EQ(z.fZavit, 2);
        EXPECT_EQ(z.fTlakOd, 1);
        EXPECT_EQ(z.fPolomerDo, 8);
        EXPECT_EQ(z.UhelDo(), 10);
        EXPECT_EQ(z.fCena, 13);
        // 114 bytes plus the strings.
        const int retezce = c.ansi ? 3 * 4 + 6 + 6 + 15 : 3 * 4 + 2 * (6 + 6 + 15);
        EXPECT_EQ(zaznam.size(), 114 + retezce);
        // Put, Get, Put: the same bytes, in the current string form.
        db.Uloz(cesta);
        const QByteArray ulozeny = CtiSoubor(cesta);
        // Whatever version was read, 627 is written, as 73 02 with the low byte first, and
        // sub-version 0. A file with sub-version 1 therefore does not keep it.
        EXPECT_EQ(ulozeny.left(10).toHex(' '), QByteArray("5a 56 31 1a 73 02 00 00 00 00"));
        // Past the 14 header bytes the record is compared with one built in the UTF-16 form, also
        // for the case that was read from ANSI.
        EXPECT_EQ(ulozeny.mid(14).toHex(),
                  ZaznamKatalogu(z.fVyrobce, z.fModel, z.fPopis, false).toHex());
        // A second round through a fresh object must not change a byte, so repeated saving is
        // stable.
        tZavlahyDbPostrikovace znovu;
        znovu.Nacti(cesta);
        znovu.Uloz(cesta);
        EXPECT_EQ(CtiSoubor(cesta), ulozeny);
    }
}

TEST(SprinklerCatalogue, MissingWrongCutAndLyingFiles) {
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("Zavlahy1.dat"));
    tZavlahyDbPostrikovace db;
    // This record has to disappear, which shows that loading empties the catalogue even when there
    // is no file to read.
    db.Add(std::make_unique<tZavlahyDbPostrikovac>());
    db.Nacti(cesta);  // no file: empty, no message
    EXPECT_EQ(db.Count(), 0);

    // The header is sound except for its first four bytes, so the refusal can come from the
    // signature alone.
    ZapisKatalog(cesta, QByteArray("ZV2\x1A", 4) + Hlavicka(627, 0, 0).mid(4));
    // Caught by hand because the message and the path in it are checked as well; ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        db.Nacti(cesta);
        ADD_FAILURE() << "a foreign file was read";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Soubor %1 neobsahuje databázi postřikovačů.").arg(cesta));
    }

    // Cut inside the second record's string: the first stays.
    const QByteArray dva = ZaznamKatalogu(QStringLiteral("A"), QStringLiteral("B"), QString(), false) +
                           ZaznamKatalogu(QStringLiteral("Dlouhý výrobce"), QStringLiteral("M"), QString(), false);
    // The second record takes 114 + 12 + 30 = 156 bytes. Without the last 140 there are 16 left:
    // the type, the length of the first string and 11 of its 28 bytes.
    ZapisKatalog(cesta, Hlavicka(627, 0, 2) + dva.left(dva.size() - 140));
    EXPECT_THROW(db.Nacti(cesta), ExStream);
    ASSERT_EQ(db.Count(), 1);
    EXPECT_EQ(db[0]->fVyrobce, QStringLiteral("A"));

    // A count beyond the bytes left is refused before anything is allocated.
    for (int32_t pocet : {-5, 3, 0x7FFFFFFF}) {
        SCOPED_TRACE(pocet);
        ZapisKatalog(cesta, Hlavicka(627, 0, pocet) + dva);
        // A negative count, one record too many and the largest 32-bit value must end in the same
        // exception type.
        EXPECT_THROW(db.Nacti(cesta), ExStream);
        // An upper bound, because for the count 3 the two complete records may have been read
        // before the error.
        EXPECT_LE(db.Count(), 2);
    }
}

// A save moves the previous content to the .bak file byte for byte and then writes the new one.
// The same file is reached both by its bare name and by its full path.
TEST(SprinklerCatalogue, SavingKeepsTheOldFileAsBackup) {
    QTemporaryDir d;
    // SlozkaDat returns a reference to a setting shared by the whole class. It is cleared at the
    // end, since the temporary folder is removed and later tests in the process would otherwise
    // look there.
    tZavlahyDbPostrikovace::SlozkaDat() = d.path();
    const QString cesta = d.filePath(QStringLiteral("Zavlahy1.dat"));
    tZavlahyDbPostrikovace db;
    auto z = std::make_unique<tZavlahyDbPostrikovac>();
    z->fModel = QStringLiteral("Stará");
    db.Add(std::move(z));
    db.Uloz(tZavlahyDbPostrikovace::NazevSouboru());  // a bare name means the data folder
    // The bytes are taken before the second save, because afterwards they exist just in the
    // backup.
    const QByteArray stary = CtiSoubor(cesta);
    ASSERT_FALSE(stary.isEmpty());
    db[0]->fModel = QStringLiteral("Nová");
    db.Uloz(cesta);
    EXPECT_EQ(CtiSoubor(d.filePath(QStringLiteral("Zavlahy1.bak"))), stary);
    tZavlahyDbPostrikovace znovu;
    znovu.Nacti(tZavlahyDbPostrikovace::NazevSouboru());
    ASSERT_EQ(znovu.Count(), 1);
    EXPECT_EQ(znovu[0]->fModel, QStringLiteral("Nová"));
    tZavlahyDbPostrikovace::SlozkaDat().clear();
}

TEST(SprinklerCatalogue, RangesAnglesAndFilters) {
    struct tRozsah {
        double od, doHodnoty, ocekavany;
    };
    // -1 marks an end of the range that is not given. With both ends the result is their mean, (2
    // + 6) / 2 = 4; with one it is that end, and with neither it stays -1. Radius and flow follow
    // the same rule.
    for (const tRozsah r : {tRozsah{2, 6, 4}, tRozsah{3, -1, 3}, tRozsah{-1, 5, 5}, tRozsah{-1, -1, -1}}) {
        tZavlahyDbPostrikovac z;
        z.fPolomerOd = r.od;
        z.fPolomerDo = r.doHodnoty;
        z.fPrutokOd = r.od;
        z.fPrutokDo = r.doHodnoty;
        EXPECT_EQ(z.Polomer(), r.ocekavany);
        EXPECT_EQ(z.Prutok(), r.ocekavany);
    }
    tZavlahyDbPostrikovac u;
    // More than a full circle is cut to 360.
    u.SetUhelDo(400);
    u.SetUhelOd(90);
    EXPECT_EQ(u.UhelDo(), 360);
    EXPECT_EQ(u.UhelOd(), 90);

    tZavlahyDbPostrikovace db;
    // Manufacturer, model and description. The word "rain" is placed in a different column of
    // three records, so a filter that looks in the wrong one picks the wrong model.
    const char16_t *zaznamy[][3] = {{u"Xrainy", u"Maxi 5", u"výsuvný rotor"},
                                   {u"Aquaflow", u"Rain 2", u""},
                                   {u"aquaflow", u"Mini", u"tryska do záhonu"},
                                   {u"Bystřina", u"Kapka", u"kapková RAIN linka"}};
    for (const auto &r : zaznamy) {
        auto z = std::make_unique<tZavlahyDbPostrikovac>();
        z->fVyrobce = QString::fromUtf16(r[0]);
        z->fModel = QString::fromUtf16(r[1]);
        z->fPopis = QString::fromUtf16(r[2]);
        db.Add(std::move(z));
    }
    struct tFiltr {
        const char16_t *vyrobce, *hledat;
        std::vector<QString> modely;  // in catalogue order
    };
    // The first text is looked for inside the manufacturer, the second in the model and the
    // description; both have to match, and an empty one lets everything through. Letter case is
    // ignored, for accented letters too: "ZÁHON" finds "záhonu". "rain" as the second text must
    // not find Xrainy, where just the manufacturer contains it.
    const tFiltr filtry[] = {
        {u"rain", u"", {QStringLiteral("Maxi 5")}},
        {u"", u"rain", {QStringLiteral("Rain 2"), QStringLiteral("Kapka")}},  // in the description too
        {u"AQUA", u"", {QStringLiteral("Rain 2"), QStringLiteral("Mini")}},
        {u"aqua", u"ZÁHON", {QStringLiteral("Mini")}},
        {u"", u"", {QStringLiteral("Maxi 5"), QStringLiteral("Rain 2"), QStringLiteral("Mini"), QStringLiteral("Kapka")}},
        {u"nikdo", u"", {}},
    };
    for (const auto &f : filtry) {
        SCOPED_TRACE(QString::fromUtf16(f.vyrobce).toStdString() + "/" + QString::fromUtf16(f.hledat).toStdString());
        // The selection holds plain pointers to records that stay owned by db, so it must not be
        // used after the catalogue is gone.
        std::vector<tZavlahyDbPostrikovac *> v;
        db.Vyber(QString::fromUtf16(f.vyrobce), QString::fromUtf16(f.hledat), &v);
        std::vector<QString> m;
        for (auto *z : v) m.push_back(z->fModel);
        EXPECT_EQ(m, f.modely);
    }
    std::vector<tZavlahyDbPostrikovac *> vse;
    db.Vyber({}, {}, &vse);
    // Sorts by manufacturer without regard to case, then by model. Aquaflow and aquaflow count as
    // equal, so Mini comes before Rain 2; a case-sensitive order would put Rain 2 first.
    tZavlahyDbPostrikovace::SeradVyber(vse);
    std::vector<QString> poradi;
    for (auto *z : vse) poradi.push_back(z->fModel);
    EXPECT_EQ(poradi, (std::vector<QString>{QStringLiteral("Mini"), QStringLiteral("Rain 2"), QStringLiteral("Kapka"),
                                            QStringLiteral("Maxi 5")}));
    QStringList vyrobci;
    // The two spellings of one manufacturer give a single entry, in the form met first in the
    // catalogue.
    db.DejVyrobce(vyrobci);
    EXPECT_EQ(vyrobci, (QStringList{QStringLiteral("Aquaflow"), QStringLiteral("Bystřina"), QStringLiteral("Xrainy")}));
}

// A row is identified by the section, the two names and the price together. Five additions give
// four rows, because the fourth differs from the first in letter case alone and raises its count;
// another price opens a new row.
TEST(IrrigationSummaries, SprinklerRowsOrderAndMerging) {
    tZavlahySouhrnPostrikovacu s;
    s.Pridej(QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("M"), 12);
    s.Pridej(QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("M"), 10);
    s.Pridej(QStringLiteral("a"), QStringLiteral("Y"), QStringLiteral("M"), 10);
    s.Pridej(QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("m"), 12);
    s.Pridej(QString(), QStringLiteral("X"), QStringLiteral("M"), 12);
    ASSERT_EQ(s.Count(), 4);
    EXPECT_EQ(s[0].Sekce, QString());
    // Sections sort without regard to case, so "a" comes before "B", and the empty section stands
    // first.
    EXPECT_EQ(s[1].Sekce, QStringLiteral("a"));
    EXPECT_EQ(s[2].Cena, 10);  // 10 before 12
    EXPECT_EQ(s[3].Cena, 12);
    EXPECT_EQ(s[3].fPocet, 2);  // letter case does not part a model
    // The returned value is a position in the sorted order, so a later addition can make it
    // outdated; -1 means no such row.
    EXPECT_EQ(s.Najdi(QStringLiteral("b"), QStringLiteral("X"), QStringLiteral("M"), 12), 3);
    EXPECT_EQ(s.Najdi(QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("M"), 11), -1);

    tZavlahySouhrnPostrikovacu bez;
    // Set before the first addition, since it decides whether the section takes part in the key.
    // The merged row then shows an empty section.
    bez.IgnorovatSekce = true;
    bez.Pridej(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("M"), 5);
    bez.Pridej(QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("M"), 5);
    bez.Pridej(QString(), QStringLiteral("X"), QStringLiteral("M"), 5);
    ASSERT_EQ(bez.Count(), 1);
    EXPECT_EQ(bez[0].fPocet, 3);
    EXPECT_EQ(bez[0].Sekce, QString());
}

// Pipes merge by section, diameter and price per metre, and their lengths are added: 3 + 4.5 =
// 7.5. Rows sort by diameter first and then by price, so 0.75 leads and the price 15 precedes 20.
TEST(IrrigationSummaries, PipesAndSections) {
    tZavlahySouhrnVsechPotrubi p;
    p.Pridej(QStringLiteral("A"), 1, 20, 3);
    p.Pridej(QStringLiteral("A"), 0.75, 20, 2);
    p.Pridej(QStringLiteral("A"), 1, 20, 4.5);
    p.Pridej(QStringLiteral("A"), 1, 15, 1);
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p[0].PrumerPotrubi, 0.75);
    EXPECT_EQ(p[1].CenaZaMetr, 15);
    EXPECT_EQ(p[2].fDelka, 7.5);
    EXPECT_EQ(p.Najdi(QStringLiteral("A"), 1, 20), 2);

    tZavlahySouhrnVsechSekci s;
    // Without sections the maximum is 0, not an error.
    EXPECT_EQ(s.DejMaxPrutok(), 0);
    s.PridejPostrikovac(QStringLiteral("Z"), 1.2);
    // A negative flow means that none is known. The sprinkler is counted, also among those without
    // flow, but must not lower the sum, which stays 1.2.
    s.PridejPostrikovac(QStringLiteral("Z"), -1);
    s.PridejPostrikovac(QStringLiteral("A"), 3);
    s.PridejPotrubi(QStringLiteral("Z"), 4);
    // A pipe alone is enough to create a section, which then has no sprinklers.
    s.PridejPotrubi(QStringLiteral("N"), 2);
    ASSERT_EQ(s.Count(), 3);
    const auto &z = s[s.Najdi(QStringLiteral("Z"))];
    EXPECT_DOUBLE_EQ(z.fPrutokCelkem, 1.2);
    EXPECT_EQ(z.fPocetPostrikovacuCelkem, 2);
    EXPECT_EQ(z.fPocetPostrikovacuBezPrutoku, 1);
    EXPECT_EQ(z.fDelkaPotrubi, 4);
    EXPECT_EQ(s[s.Najdi(QStringLiteral("N"))].fPocetPostrikovacuCelkem, 0);
    // The largest sum of one section, here A with 3, not the total of 4.2 over the sections.
    EXPECT_EQ(s.DejMaxPrutok(), 3);
}
