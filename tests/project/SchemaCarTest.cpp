// Line scheme files against bytes built by hand from the format table: every version gate
// reads its own record form into the right categories, a damaged file changes nothing.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/KodyPrvku.h"
#include "project/SchemaCar.h"

namespace {
// Builds the ten header bytes: the tag, the version low byte first, two zeros, the sub-version at
// offset 8 and a closing zero. Version 627 is 0x0273, so it gives 73 02.
QByteArray Hlavicka(uint16_t verze, uint8_t podverze) {
    QByteArray b("SCH\x1a", 4);
    b.append(char(verze & 0xFF)).append(char(verze >> 8)).append(2, '\0').append(char(podverze)).append('\0');
    return b;
}
// Copies the value's memory as it lies, so the result has the little-endian order of the format
// only on a little-endian host. Callers spell out T because its size decides how many bytes are
// added.
template <typename T> void Pridej(QByteArray &b, T v) { b.append(reinterpret_cast<const char *>(&v), sizeof v); }

// Record k of the test files: thickness k % 7, palette index or colour from k.
void Zaznam2(QByteArray &b, int k) {
    Pridej<uint8_t>(b, uint8_t(k % 7));
    Pridej<uint8_t>(b, uint8_t(10 + k));
}
void Zaznam5(QByteArray &b, int k) {
    Pridej<uint8_t>(b, uint8_t(k % 7));
    // The largest k in use is 119, giving 119119, which stays below the alpha byte, so each colour
    // remains opaque and differs from the others.
    Pridej<uint32_t>(b, 0xFF000000u | uint32_t(k * 1001));
}
void Zaznam13(QByteArray &b, int k) {
    Zaznam5(b, k);
    Pridej<int32_t>(b, 10 + k % 5);
    Pridej<float>(b, 0.5f + float(k));
}

// Reads into a new default scheme, so categories the data does not reach keep their factory style.
// Errors pass through to the caller.
tCaryKategoriiObj Nacti(const QByteArray &data) {
    TMemoryStream s(data);
    tCaryKategoriiObj c;
    SchemaCar::Nacti(s, QStringLiteral("x.sch"), c);
    return c;
}
} // namespace

TEST(SchemaCar, AWrittenFileHasItsExactBytesAndReadsBackWhole) {
    tCaryKategoriiObj c;
    for (int k = 0; k < tCaryKategoriiObj::kPocetKategorii; ++k) {
        // Each field gets a value that depends on k, so records in the wrong order or swapped
        // fields show up in the comparison.
        c.Cary[size_t(k)].BarvaBgra = 0xFF000000u | uint32_t(k * 77);
        c.Cary[size_t(k)].TypCary = k;
        c.Cary[size_t(k)].TypCaryMeritko = 0.25f * float(k);
        c.Cary[size_t(k)].Tloustka = uint8_t(k);
    }
    TMemoryStream m;
    SchemaCar::Zapis(m, c);
    const QByteArray &b = m.Data();
    // 73 02 is version 627 and 65 00 00 00 is the count, 101, both little-endian.
    EXPECT_EQ(b.left(14), QByteArray::fromHex("534348 1A 7302 0000 0000 65000000"));
    EXPECT_EQ(b.size(), 14 + 101 * 13);
    // Record 1: u8 thickness, u32 colour, i32 kind, f32 scale.
    QByteArray r1;
    Pridej<uint8_t>(r1, 1);
    Pridej<uint32_t>(r1, 0xFF000000u | 77);
    Pridej<int32_t>(r1, 1);
    Pridej<float>(r1, 0.25f);
    EXPECT_EQ(b.mid(14 + 13, 13), r1);
    // Schemes written earlier carry sub-version 1 at byte 8; they read the same.
    QByteArray sPodverzi1 = b;
    // Writing through the index detaches this copy from the shared buffer, so b keeps its
    // sub-version 0.
    sPodverzi1[8] = 1;
    for (const QByteArray &soubor : {b, sPodverzi1}) {
        const tCaryKategoriiObj z = Nacti(soubor);
        for (int k = 0; k < tCaryKategoriiObj::kPocetKategorii; ++k) {
            EXPECT_EQ(z.Cary[size_t(k)].BarvaBgra, c.Cary[size_t(k)].BarvaBgra) << k;
            EXPECT_EQ(z.Cary[size_t(k)].TypCary, c.Cary[size_t(k)].TypCary) << k;
            EXPECT_EQ(z.Cary[size_t(k)].TypCaryMeritko, c.Cary[size_t(k)].TypCaryMeritko) << k;
            EXPECT_EQ(z.Cary[size_t(k)].Tloustka, c.Cary[size_t(k)].Tloustka) << k;
        }
    }

    // On disk through the safe replace, also over an older file.
    QTemporaryDir dir;
    const QString soubor = dir.filePath("schema.sch");
    // Saving the defaults first makes the next call replace an existing file; category 50 then
    // proves that the newer content won.
    SchemaCar::Uloz(soubor, tCaryKategoriiObj{});
    SchemaCar::Uloz(soubor, c);
    tCaryKategoriiObj zDisku;
    SchemaCar::NactiSoubor(soubor, zDisku);
    EXPECT_EQ(zDisku.Cary[50].BarvaBgra, c.Cary[50].BarvaBgra);
    EXPECT_FALSE(QFile::exists(soubor + ".~tmp"));
}

TEST(SchemaCar, EveryVersionGate) {
    // A default object is the reference for whatever a file leaves unset.
    const tCaryKategoriiObj tovarni;
    struct tPripad {
        const char *nazev;
        uint16_t verze;
        uint8_t podverze;
        int prvni;      // the category of the first record
        int pocet;      // records in the file
        bool sPoctem;   // an Int32 count before the records
        int velikost;   // 2, 5 or 13 bytes a record
        bool kopie81;   // category 81 takes 34's style
    };
    // Neighbouring rows stand on both sides of a gate: 5087 and 5088 differ by the count, 5088 and
    // 5089 by the record size, 5220 and 5230 by the copy into 81, 6089 and 6090 by the longer
    // record. The names are version times ten plus sub-version, except for 236, 237 and the last
    // row, whose 19 surplus records must be ignored.
    const tPripad pripady[] = {
        {"236", 236, 0, 1, 40, false, 2, true},     {"237", 237, 0, 0, 101, false, 2, true},
        {"5087", 508, 7, 0, 101, false, 2, true},   {"5088", 508, 8, 0, 90, true, 2, true},
        {"5089", 508, 9, 0, 101, true, 5, true},    {"5220", 522, 0, 0, 90, true, 5, true},
        {"5230", 523, 0, 0, 90, true, 5, false},    {"6089", 608, 9, 0, 101, true, 5, false},
        {"6090", 609, 0, 0, 101, true, 13, false},  {"more than 101", 627, 0, 0, 120, true, 13, false},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QByteArray b = Hlavicka(p.verze, p.podverze);
        // Version 236 has 21 bytes between header and records. The filler is not zero, so reading
        // it as records would give thickness 85, which no test record has.
        if (p.verze == 236) b.append(21, '\x55');
        if (p.sPoctem) Pridej<int32_t>(b, p.pocet);
        for (int i = 0; i < p.pocet; ++i) {
            const int k = p.prvni + i;
            if (p.velikost == 2) Zaznam2(b, k);
            else if (p.velikost == 5) Zaznam5(b, k);
            else Zaznam13(b, k);
        }
        // An odd byte at the end of a file without a count is no record.
        if (!p.sPoctem) b.append('\x07');
        const tCaryKategoriiObj c = Nacti(b);
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
        for (int k = 0; k < tCaryKategoriiObj::kPocetKategorii; ++k) {
            SCOPED_TRACE(k);
            const tCaraBgra &cara = c.Cary[size_t(k)];
            // This holds even where the file has its own record 81. In 237 that record has
            // thickness 81 % 7 = 4, but 34's thickness, 6, is expected.
            if (k == 81 && p.kopie81) {
                EXPECT_EQ(cara.BarvaBgra, c.Cary[34].BarvaBgra);
                EXPECT_EQ(cara.Tloustka, c.Cary[34].Tloustka);
                continue;
            }
            // For 236 the records cover categories 1 to 40, so 0 and those from 41 up must stay at
            // factory values, apart from 81 handled above.
            const bool precteno = k >= p.prvni && k < p.prvni + p.pocet;
            if (!precteno) {
                EXPECT_EQ(cara.BarvaBgra, tovarni.Cary[size_t(k)].BarvaBgra);
                EXPECT_EQ(cara.Tloustka, tovarni.Cary[size_t(k)].Tloustka);
                continue;
            }
            EXPECT_EQ(cara.Tloustka, k % 7);
            if (p.velikost == 2) EXPECT_EQ(cara.BarvaBgra, Barva::PaletaBgra[size_t(10 + k) & 0xFF]);
            else EXPECT_EQ(cara.BarvaBgra, 0xFF000000u | uint32_t(k * 1001));
            if (p.velikost == 13) {
                EXPECT_EQ(cara.TypCary, 10 + k % 5);
                EXPECT_EQ(cara.TypCaryMeritko, 0.5f + float(k));
            } else {
                // Older records lack the line kind: each category keeps its own factory one.
                EXPECT_EQ(cara.TypCary, tovarni.Cary[size_t(k)].TypCary);
                EXPECT_EQ(cara.TypCaryMeritko, tovarni.Cary[size_t(k)].TypCaryMeritko);
            }
        }
    }
}

TEST(SchemaCar, DamagedFilesChangeNothing) {
    tCaryKategoriiObj vychozi;
    // A marker that record 7 of the good file would overwrite with 0xFF000000 | 7007, so a partly
    // applied load is visible.
    vychozi.Cary[7].BarvaBgra = 0xFF123456u;
    QByteArray dobry = Hlavicka(627, 0);
    Pridej<int32_t>(dobry, 101);
    for (int k = 0; k < 101; ++k) Zaznam13(dobry, k);

    QByteArray zaporny = Hlavicka(627, 0);
    Pridej<int32_t>(zaporny, -1);
    QByteArray mnoho = Hlavicka(627, 0);
    // At 13 bytes a record this count needs about 28 billion bytes, more than a 32-bit product can
    // hold.
    Pridej<int32_t>(mnoho, 0x7FFFFFFF);
    // The cut file loses 5 of its 1327 bytes, so 100 records are whole and only the last breaks
    // off; the error must still leave the target as it was. Empty data counts as a wrong tag.
    struct tPripad {
        const char *nazev;
        QByteArray data;
        QString zprava;  // empty: any error of the program
    } const pripady[] = {
        {"wrong tag", QByteArray("PRJ\x1a", 4) + dobry.mid(4), SchemaCar::ZpravaChybnyTag("x.sch")},
        {"empty", QByteArray(), SchemaCar::ZpravaChybnyTag("x.sch")},
        {"tag only", dobry.left(6), QString()},
        {"cut in the records", dobry.left(dobry.size() - 5), QString()},
        {"negative count", zaporny, QString()},
        {"count beyond the bytes", mnoho, QString()},
        {"236 shorter than its skip", Hlavicka(236, 0) + QByteArray(5, '\0'), QString()},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case starts from its own copy, so one failure cannot spoil the next.
        tCaryKategoriiObj c = vychozi;
        TMemoryStream s(p.data);
        try {
            SchemaCar::Nacti(s, QStringLiteral("x.sch"), c);
            // Reached only when the load did not throw; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const ExHortana &e) {
            if (!p.zprava.isEmpty()) EXPECT_EQ(e.Zprava(), p.zprava);
        }
        EXPECT_EQ(c.Cary[7].BarvaBgra, 0xFF123456u);
        EXPECT_EQ(c.Cary[0].BarvaBgra, vychozi.Cary[0].BarvaBgra);
        // The reading version must return to the current one on the error path too.
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    }
    // The table compares messages with this same function, so only this literal pins the wording.
    EXPECT_EQ(SchemaCar::ZpravaChybnyTag("a.sch"),
              QStringLiteral("Soubor 'a.sch' neobsahuje schéma čar (definici barev a tlouštěk čar)."));
}
