// The plant record: byte layout, names, categories, identity, growth and sizes, XML.
#include <QDomDocument>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "plantdb/DrevinyDat.h"

using namespace DrevinyDat;

namespace {

// Copies the raw bytes of v in host byte order. The type T alone sets how many bytes are written,
// so callers name it explicitly. memcpy is used because fields may start at odd offsets, such as
// PhOd at 273. The buffer must already reach offset + sizeof v.
template <typename T> void Poloz(QByteArray &b, int offset, T v) { std::memcpy(b.data() + offset, &v, sizeof v); }

// A field for n characters takes n + 1 bytes: the length first, then the characters, with no
// terminator. "Prunus avium" at offset 11 puts 12 into byte 11 and the letters into bytes 12 to
// 23.
void PolozRetezec(QByteArray &b, int offset, const QByteArray &text) {
    b[offset] = char(text.size());
    std::memcpy(b.data() + offset + 1, text.constData(), size_t(text.size()));
}

// Reinterprets a buffer as a record by copying sizeof d bytes, so the buffer must be at least that
// long. The tests build 305 bytes, which just covers the last woody field, Zimni3D at 304.
tDrevina ZBajtu(const QByteArray &b) {
    tDrevina d;
    std::memcpy(&d, b.constData(), sizeof d);
    return d;
}

// One row of a layout table: OverPole writes hodnota as raw bytes at offset and expects cti to
// return the same number from the typed record.
struct tPole {
    const char *nazev;
    int offset;
    int sirka; // 1 byte, 2 signed 16-bit, -2 unsigned 16-bit, 4 unsigned 32-bit
    // Held in 64 bits so that both -2500 and 0xA1B2C3D4 keep their value in the comparison. It
    // must fit the width in sirka: 300 in a one-byte row would be stored as 44 and the row would
    // fail.
    int64_t hodnota;
    std::function<int64_t(const tDrevina &)> cti;
};

// Writes every row into one zeroed buffer before reading any back, so rows that overlap would
// overwrite each other and show up as mismatches. A table may therefore list fields of one record
// variant only, never two views of the same bytes.
void OverPole(const std::vector<tPole> &pole, uint8_t typPolozky) {
    QByteArray b(305, '\0');
    // The item type sits at byte 10, between ZmenilDne in bytes 8 and 9 and the Latin name that
    // starts at 11. The tables do not list it.
    b[10] = char(typPolozky);
    for (const auto &p : pole) {
        // There is no default branch: a row with another width writes nothing and reads whatever
        // the buffer holds there.
        switch (p.sirka) {
        case 1: Poloz<uint8_t>(b, p.offset, uint8_t(p.hodnota)); break;
        case 2: Poloz<int16_t>(b, p.offset, int16_t(p.hodnota)); break;
        // Kept apart from the signed case to match members that must read back as unsigned: 0x8123
        // is 33059 here, but would be -32477 from a signed 16-bit member.
        case -2: Poloz<uint16_t>(b, p.offset, uint16_t(p.hodnota)); break;
        case 4: Poloz<uint32_t>(b, p.offset, uint32_t(p.hodnota)); break;
        }
    }
    const tDrevina d = ZBajtu(b);
    // EXPECT_EQ does not stop the loop, so one run reports each misplaced field by name and
    // offset.
    for (const auto &p : pole) EXPECT_EQ(p.cti(d), p.hodnota) << p.nazev << " at " << p.offset;
}

} // namespace

// Arrays are pinned by single elements. kListy[0] at 194, kKvety[4] at 210 and kPlody[11] at 229
// fit three runs of 12 bytes starting at 194, 206 and 218, directly followed by Kura at 230. The
// two crowns take 11 bytes each: a count, five x and five y values. Inserting a member or letting
// the compiler pad the struct shifts all that follows.
TEST(DrevinaZaznam, WoodyFieldsSitAtTheirOffsets) {
    OverPole(
        {
            {"Cislo", 0, -2, 0x8123, [](const tDrevina &d) { return d.Cislo; }},
            {"Zadal", 2, -2, 0x0005, [](const tDrevina &d) { return d.Zadal; }},
            {"ZadalDne", 4, -2, 0xFF9F, [](const tDrevina &d) { return d.ZadalDne; }},
            {"Zmenil", 6, -2, 17, [](const tDrevina &d) { return d.Zmenil; }},
            {"ZmenilDne", 8, -2, 0x1234, [](const tDrevina &d) { return d.ZmenilDne; }},
            {"Sortiment", 155, 1, 4, [](const tDrevina &d) { return d.Cha.Sortiment; }},
            {"Puvod2", 156, 1, 3, [](const tDrevina &d) { return d.Cha.Puvod2; }},
            {"Typ", 157, 1, 2, [](const tDrevina &d) { return d.Cha.Typ; }},
            {"Stalezel", 158, 1, 2, [](const tDrevina &d) { return d.Cha.Stalezel; }},
            {"Vzrust", 159, 1, 1, [](const tDrevina &d) { return d.Cha.Vzrust; }},
            {"Vyska", 160, 2, 1234, [](const tDrevina &d) { return d.Cha.Vyska; }},
            {"Sirka", 162, 2, 567, [](const tDrevina &d) { return d.Cha.Sirka; }},
            {"Vek", 164, 2, 80, [](const tDrevina &d) { return d.Cha.Vek; }},
            {"Koruna.Pocet", 166, 1, 3, [](const tDrevina &d) { return d.Cha.Koruna.Pocet; }},
            {"Koruna.x[0]", 167, 1, 11, [](const tDrevina &d) { return d.Cha.Koruna.x[0]; }},
            {"Koruna.y[4]", 176, 1, 99, [](const tDrevina &d) { return d.Cha.Koruna.y[4]; }},
            {"Koruna0.Pocet", 177, 1, 5, [](const tDrevina &d) { return d.Cha.Koruna0.Pocet; }},
            {"KorunaZlom", 188, 2, 12, [](const tDrevina &d) { return d.Cha.KorunaZlom; }},
            {"Svetlost", 190, 2, 30, [](const tDrevina &d) { return d.Cha.Svetlost; }},
            {"Plnost", 192, 2, 50, [](const tDrevina &d) { return d.Cha.Plnost; }},
            {"kListy[0]", 194, 1, 34, [](const tDrevina &d) { return d.Cha.kListy[0]; }},
            {"kKvety[4]", 210, 1, 15, [](const tDrevina &d) { return d.Cha.kKvety[4]; }},
            {"kPlody[11]", 229, 1, 196, [](const tDrevina &d) { return d.Cha.kPlody[11]; }},
            {"Kura", 230, 1, 244, [](const tDrevina &d) { return d.Cha.Kura; }},
            {"aListy", 231, 1, 1, [](const tDrevina &d) { return d.Cha.aListy; }},
            {"aKura", 234, 1, 3, [](const tDrevina &d) { return d.Cha.aKura; }},
            {"KvetyVune", 235, 1, 2, [](const tDrevina &d) { return d.Cha.KvetyVune; }},
            {"KvetyOd", 236, 2, 7, [](const tDrevina &d) { return d.Cha.KvetyOd; }},
            {"BorkaOd", 238, 2, 25, [](const tDrevina &d) { return d.Cha.BorkaOd; }},
            {"Rust[0]", 240, 1, 21, [](const tDrevina &d) { return d.Cha.Rust[0]; }},
            {"Rust[9]", 249, 1, 100, [](const tDrevina &d) { return d.Cha.Rust[9]; }},
            {"NadmOd", 250, 2, 200, [](const tDrevina &d) { return d.Nar.NadmOd; }},
            {"NadmDo", 252, 2, 1400, [](const tDrevina &d) { return d.Nar.NadmDo; }},
            {"RocniTOd", 254, 2, 450, [](const tDrevina &d) { return d.Nar.RocniTOd; }},
            {"RocniTDo", 256, 2, 900, [](const tDrevina &d) { return d.Nar.RocniTDo; }},
            {"MinT", 258, 2, -2500, [](const tDrevina &d) { return d.Nar.MinT; }},
            {"RocniSOd", 260, 2, 500, [](const tDrevina &d) { return d.Nar.RocniSOd; }},
            {"RocniSDo", 262, 2, 1200, [](const tDrevina &d) { return d.Nar.RocniSDo; }},
            {"VegStOd", 264, 1, 1, [](const tDrevina &d) { return d.Nar.VegStOd; }},
            {"VegStDo", 265, 1, 3, [](const tDrevina &d) { return d.Nar.VegStDo; }},
            {"Svetlo", 266, 1, 3, [](const tDrevina &d) { return d.Nar.Svetlo; }},
            {"ZimniPrikr", 267, 1, 2, [](const tDrevina &d) { return d.Nar.ZimniPrikr; }},
            {"Rez", 268, 1, 3, [](const tDrevina &d) { return d.Nar.Rez; }},
            {"Puda", 269, 1, 12, [](const tDrevina &d) { return d.Nar.Puda; }},
            {"Stanoviste", 270, 1, 16, [](const tDrevina &d) { return d.Nar.Stanoviste; }},
            {"Ziviny", 271, 1, 5, [](const tDrevina &d) { return d.Nar.Ziviny; }},
            {"HodneCa", 272, 1, 4, [](const tDrevina &d) { return d.Nar.HodneCa; }},
            {"PhOd", 273, 2, 550, [](const tDrevina &d) { return d.Nar.PhOd; }},
            {"PhDo", 275, 2, 750, [](const tDrevina &d) { return d.Nar.PhDo; }},
            {"OdEmise", 277, 1, 1, [](const tDrevina &d) { return d.Vla.OdEmise; }},
            {"Okus", 280, 1, 4, [](const tDrevina &d) { return d.Vla.Okus; }},
            {"OdVyvraty", 281, 1, 5, [](const tDrevina &d) { return d.Vla.OdVyvraty; }},
            {"Lecivy", 288, 1, 12, [](const tDrevina &d) { return d.Vla.Lecivy; }},
            {"Jedovatost", 290, 1, 14, [](const tDrevina &d) { return d.Vla.Jedovatost; }},
            {"Trnitost", 292, 1, 16, [](const tDrevina &d) { return d.Vla.Trnitost; }},
            {"NovyLetni3D", 301, 1, 31, [](const tDrevina &d) { return d.Tva.NovyLetni3D; }},
            {"Letni3D", 302, 1, 4, [](const tDrevina &d) { return d.Tva.Letni3D; }},
            {"Zimni2D", 303, 1, 5, [](const tDrevina &d) { return d.Tva.Zimni2D; }},
            {"Zimni3D", 304, 1, 6, [](const tDrevina &d) { return d.Tva.Zimni3D; }},
        },
        1);
}

// Perennials reuse the woody bytes from 155 on with other meanings: VyskaOd at 159 covers Vzrust
// and the low byte of Vyska, and IdKresby at 241 to 244 lies over Rust[1] to Rust[4]. Only the
// view that matches TypPolozky may be read or written. Nar is shared, as the last row checks.
TEST(DrevinaZaznam, PerennialOverlayReadsItsOwnLayout) {
    OverPole(
        {
            {"Sortiment", 155, 1, 1, [](const tDrevina &d) { return d.TrvCha.Sortiment; }},
            {"Typ", 157, 1, 3, [](const tDrevina &d) { return d.TrvCha.Typ; }},
            {"Stalezel", 158, 1, 2, [](const tDrevina &d) { return d.TrvCha.Stalezel; }},
            {"VyskaOd", 159, 2, 20, [](const tDrevina &d) { return d.TrvCha.VyskaOd; }},
            {"VyskaDo", 161, 2, 40, [](const tDrevina &d) { return d.TrvCha.VyskaDo; }},
            {"KsMOd", 163, 2, 7, [](const tDrevina &d) { return d.TrvCha.KsMOd; }},
            {"KsMDo", 165, 2, 9, [](const tDrevina &d) { return d.TrvCha.KsMDo; }},
            {"BarvaOlisteni", 167, 1, 2, [](const tDrevina &d) { return d.TrvCha.BarvaOlisteni; }},
            {"KvetyBarvy[0]", 168, 1, 14, [](const tDrevina &d) { return d.TrvCha.KvetyBarvy[0]; }},
            {"KvetyBarvy[4]", 172, 1, 99, [](const tDrevina &d) { return d.TrvCha.KvetyBarvy[4]; }},
            {"KvetyKombinovatBarvy", 173, 1, 1, [](const tDrevina &d) { return d.TrvCha.KvetyKombinovatBarvy; }},
            {"KvetyMesice[0]", 174, 1, 1, [](const tDrevina &d) { return d.TrvCha.KvetyMesice[0]; }},
            {"KvetyMesice[11]", 185, 1, 1, [](const tDrevina &d) { return d.TrvCha.KvetyMesice[11]; }},
            {"KvetyIntenzita", 186, 1, 5, [](const tDrevina &d) { return d.TrvCha.KvetyIntenzita; }},
            {"G", 205, 1, 1, [](const tDrevina &d) { return d.TrvStan.Okruhy[0]; }},
            {"W3", 221, 1, 1, [](const tDrevina &d) { return d.TrvStan.Okruhy[16]; }},
            {"IdKresby", 241, 4, 0xA1B2C3D4, [](const tDrevina &d) { return d.TrvKresba.IdKresby; }},
            {"Nar.Svetlo keeps its woody position", 266, 1, 4, [](const tDrevina &d) { return d.Nar.Svetlo; }},
        },
        10);
}

// Use i lives in byte i / 4 at bit 2 * (i % 4), so the binary literals read from right to left.
// Use 20 is the lowest pair of p[5], which is byte 298 because p starts at 293.
TEST(DrevinaZaznam, UsesArePackedTwoBitsFromBitZero) {
    QByteArray b(305, '\0');
    b[293] = char(0b10'01'00'10); // uses 0..3: 2, 0, 1, 2
    b[298] = char(0b00'00'10'01); // uses 20 and 21: 1, 2
    tDrevina d = ZBajtu(b);
    const int ocekavane[] = {2, 0, 1, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Pou.Dej(i), ocekavane[i]) << i;
    EXPECT_EQ(d.Pou.Dej(20), 1);
    EXPECT_EQ(d.Pou.Dej(21), 2);
    // Only bits 2 and 3 may change, from 00 to 10. The neighbouring uses 0, 2 and 3 keep their
    // values.
    d.Pou.Nastav(1, 2);
    EXPECT_EQ(uint8_t(d.Pou.p[0]), 0b10'01'10'10);
    EXPECT_EQ(d.Pou.p[6], 0);
}

// The four text fields start at 11, 62, 113 and 134 and hold 50, 50, 20 and 20 characters after
// their length bytes. The last one ends at 154, right before the characteristics at 155.
TEST(DrevinaZaznam, NamesAreWindows1250ShortStrings) {
    QByteArray b(305, '\0');
    // "Třešeň ptačí" in Windows-1250: ř F8, š 9A, ň F2, č E8, í ED
    PolozRetezec(b, 11, QByteArray("Prunus avium"));
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break, the letter e after \xF8 would become part of the number.
    PolozRetezec(b, 62, QByteArray("T\xF8" "e\x9A" "e\xF2 pta\xE8\xED"));
    PolozRetezec(b, 113, QByteArray("(L.) L."));
    PolozRetezec(b, 134, QByteArray("Evropa"));
    // This replaces the author's length byte written above, so the author is not read from d until
    // NastavAutora has set it again.
    b[62 + 51] = 'X'; // the byte after the national name field belongs to the author
    tDrevina d = ZBajtu(b);
    EXPECT_EQ(DejLatinskyNazev(d), QStringLiteral("Prunus avium"));
    EXPECT_EQ(DejNarodniNazev(d), QStringLiteral("Třešeň ptačí"));
    EXPECT_EQ(DejPuvod(d), QStringLiteral("Evropa"));

    // A length byte above the capacity keeps the capacity.
    b[134] = char(200);
    // All 20 characters count, including the zero bytes behind "Evropa": the length byte decides
    // the size, not the first zero. Without the limit, reading would run on into the
    // characteristics.
    EXPECT_EQ(DejPuvod(ZBajtu(b)).size(), 20);

    // Setting keeps the first 50 (20) characters and writes the length byte.
    NastavNarodniNazev(d, QString(60, QChar(0x0159)));
    EXPECT_EQ(d.Ces_Win1250[0], 50);
    EXPECT_EQ(d.Ces_Win1250[1], 0xF8);
    NastavAutora(d, QStringLiteral("Abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(DejAutora(d), QStringLiteral("Abcdefghijklmnopqrst"));
    // Both setters filled their fields to capacity, and the Latin name in front of them must be
    // unchanged.
    EXPECT_EQ(DejLatinskyNazev(d), QStringLiteral("Prunus avium"));
}

TEST(DrevinaKategorie, CategoryNameAndGroupWeight) {
    struct tPripad {
        uint8_t typPolozky, typ, vzrust;
        int kategorie;
        const char *nazev;
        int poradi;
    };
    // The expected weights follow a pattern. Typ 0, 1 and 2 start from 63, 95 and 127, and Vzrust
    // 0, 1 and 2 take away 16, 8 and 4. A deciduous tree gives 95 - 16 = 79, a conifer shrub 63 -
    // 8 = 55. An unknown growth form such as 7 takes nothing away and falls into category 5.
    // Perennials get 128, above every woody weight in the table.
    const tPripad pripady[] = {
        {0, 1, 0, 0, "Listnaté stromy", 95 ^ 0x10},
        {1, 1, 1, 1, "Listnaté keře", 87},
        {0, 0, 0, 2, "Jehličnaté stromy", 47},
        {0, 0, 1, 3, "Jehličnaté keře", 63 ^ 0x08},
        {0, 1, 2, 4, "Popínavé rostliny", 95 ^ 0x04},
        {0, 2, 2, 5, "Jiné rostliny", 123},
        {0, 0, 7, 5, "Jiné rostliny", 63},
        {10, 0, 0, 6, "Trvalky a trávy", 128},
    };
    for (const auto &p : pripady) {
        tDrevina d = Drevina(1, 0, QStringLiteral("X"), {}, p.typPolozky);
        // Bytes 157 and 159 belong to the perennial layout in a perennial record, so writing the
        // woody growth form there would damage VyskaOd.
        if (p.typPolozky != 10) {
            d.Cha.Typ = p.typ;
            d.Cha.Vzrust = p.vzrust;
        }
        EXPECT_EQ(DejKategoriiDreviny(d), p.kategorie) << p.nazev;
        EXPECT_EQ(DejNazevKategorieDreviny(d), QString::fromUtf8(p.nazev));
        EXPECT_EQ(DejPoradiSkupiny(d), p.poradi) << p.nazev;
        EXPECT_EQ(DejSkupinu(d), p.typPolozky == 10 ? 10 : 0);
    }
    EXPECT_EQ(DejNazevKategorie(7), QString());

    // Slovak names when the reports are Slovak.
    tConfig &c = ConfigDat::Config();
    // The configuration is shared by the whole process. The names are collected first and the
    // language is put back before any expectation runs, so later tests see the earlier setting.
    const int16_t predtim = c.JazykSestavy;
    c.JazykSestavy = 1;
    const char *const sk[7] = {"Listnaté stromy", "Listnaté kry", "Ihličnaté stromy", "Ihličnaté kry",
                               "Popínavé rastliny", "Iné rastliny", "Trvalky a trávy"};
    QStringList nazvy;
    // Runs one past the last category, so that index 7 also proves the empty result for Slovak.
    for (int k = 0; k <= 7; ++k) nazvy << DejNazevKategorie(k);
    c.JazykSestavy = predtim;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(nazvy[k], QString::fromUtf8(sk[k]));
    EXPECT_EQ(nazvy[7], QString());
    EXPECT_EQ(DejNazevKategorie(-1), QString());
}

// Both numbers lose bit 15 and are printed as four hex digits each. The first argument of Drevina
// forms the last four digits: 0x8ABC becomes 0ABC and 0x801F becomes 001F in front of it.
// DejIdDrevinyZCisel takes the numbers the other way round, in printed order.
TEST(DrevinaIdentita, EightHexDigitsWithoutBit15) {
    tDrevina d = Drevina(0x8ABC, 0x801F, QStringLiteral("X"));
    EXPECT_EQ(DejIdDreviny(d), QStringLiteral("001F0ABC"));
    EXPECT_EQ(DejIdDrevinyZCisel(0x7FFF, 1), QStringLiteral("7FFF0001"));

    tDrevina t = Drevina(0x0102, 0x0304, QStringLiteral("X"), {}, 10);
    // While no drawing id is stored, the two identity numbers are combined into one, 0x0304 in the
    // high half and 0x0102 in the low half. A stored id takes precedence, and a woody record
    // yields 0, since its bytes there hold the growth curve.
    EXPECT_EQ(IdKresbyTrvalek(t), 0x03040102u);
    t.TrvKresba.IdKresby = 77;
    EXPECT_EQ(IdKresbyTrvalek(t), 77u);
    EXPECT_EQ(IdKresbyTrvalek(d), 0u);
}

TEST(DrevinaRust, AgesOfTheGrowthCurve) {
    struct tPripad {
        int vek;
        std::array<int16_t, 10> stari;
    };
    // The first five ages rise by an even step, the next four by a fifth of the remaining years,
    // rounded down, and the last is set to Vek. For 81 the fifth age is 50, (81 - 50) / 5 gives 6,
    // so 56, 62, 68, 74 and then 81. For 11 the remainder is below 5, so ages repeat at 10, and
    // code that interpolates between them must cope with equal neighbours. Vek 0 is treated like
    // 10.
    const tPripad pripady[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {11, {2, 4, 6, 8, 10, 10, 10, 10, 10, 11}},
        {50, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}},
        {81, {10, 20, 30, 40, 50, 56, 62, 68, 74, 81}},
    };
    for (const auto &p : pripady) {
        tDrevina d = Drevina(1, 0, QStringLiteral("X"));
        d.Cha.Vek = int16_t(p.vek);
        EXPECT_EQ(SpocitejStari(d), p.stari) << "Vek " << p.vek;
    }
}

// With Vek 100 the curve points lie at 10, 20, ..., 100 years. The value 100 first appears at
// index 6, hence 70 years.
TEST(DrevinaRust, DefaultCurveAndAgeOfFullSize) {
    tRust r;
    VychoziRust(r);
    const uint8_t ocekavane[10] = {21, 41, 60, 76, 88, 97, 100, 100, 100, 100};
    EXPECT_EQ(0, std::memcmp(r, ocekavane, 10));

    tDrevina d = Drevina(1, 0, QStringLiteral("X"));
    d.Cha.Vek = 100;
    std::memcpy(d.Cha.Rust, r, 10);
    EXPECT_EQ(DejVekPlneVelikosti(&d), 70); // the first 100, later equal values do not win
    EXPECT_EQ(DejVekPlneVelikosti(nullptr), 0);
}

TEST(DrevinaRust, PerMilleSizeAtAnAge) {
    tDrevina d = Drevina(1, 0, QStringLiteral("X"));
    d.Cha.Vek = 50; // ages 5, 10, ..., 50
    const uint8_t rust[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 95};
    std::memcpy(d.Cha.Rust, rust, 10);
    struct tPripad {
        int vek, promile;
    };
    // Sizes are interpolated linearly between curve points, starting from 0 at age 0. Age 7 lies
    // two fifths of the way from 10 % at 5 to 20 % at 10, which gives 14 % or 140. Age 48 gives 90
    // + 5 * 3 / 5 = 93 %. Ages below 0 give 0, and ages past Vek keep the last value.
    const tPripad pripady[] = {{-3, 0}, {0, 0}, {2, 40}, {5, 100}, {7, 140}, {12, 240}, {48, 930}, {50, 950}, {80, 950}};
    for (const auto &p : pripady) EXPECT_EQ(DejVelikostVeVeku(d, p.vek, true, nullptr), p.promile) << p.vek;

    // At or beyond Vek the last value counts even when the last age is larger than Vek.
    d.Cha.Vek = 4; // ages 1..10
    EXPECT_EQ(DejVelikostVeVeku(d, 4, true, nullptr), 950);
    EXPECT_EQ(DejVelikostVeVeku(d, 3, true, nullptr), 300);

    // Project settings: the age offset, and fixed sizes when sizes are not realistic.
    d.Cha.Vek = 50;
    tNastaveniVelikostiRostlin p;
    p.Stari = 5;
    // The offset makes this age 2 + 5 = 7, hence 140 as in the table above. With true as the third
    // argument the offset is left out and age 2 gives 40.
    EXPECT_EQ(DejVelikostVeVeku(d, 2, false, &p), 140);
    EXPECT_EQ(DejVelikostVeVeku(d, 2, true, &p), 40);
    p.Realna = false;
    p.PomVelikost = 80;
    // With Realna off the curve and the age no longer matter. A record with Vzrust 0 takes
    // PomVelikost, 80 % or 800, while Vzrust 1 is not scaled by it and gives 1000.
    EXPECT_EQ(DejVelikostVeVeku(d, 2, false, &p), 800);
    d.Cha.Vzrust = 1;
    EXPECT_EQ(DejVelikostVeVeku(d, 2, false, &p), 1000);
}

// Record and measured sizes are in centimetres, results in metres. The results come back through
// the last two references, width before height, contrary to the order in the method's name.
TEST(DrevinaRust, SizeOfAPlant) {
    tDrevina d = Drevina(1, 0, QStringLiteral("X"));
    d.Cha.Vek = 50;
    d.Cha.Vyska = 600;
    d.Cha.Sirka = 400;
    const uint8_t rust[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    std::memcpy(d.Cha.Rust, rust, 10);
    float s = 0, v = 0;

    // Height cap of 150 cm at full size: 1.5 m high, 1.0 m wide.
    SpocitejVyskuASirku(d, 60, 0, 0, nullptr, 100, 150, s, v);
    EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_FLOAT_EQ(s, 1.0f);

    // A growth coefficient up to 10 counts as 100 %.
    SpocitejVyskuASirku(d, 60, 0, 0, nullptr, 10, 0, s, v);
    EXPECT_FLOAT_EQ(v, 6.0f);
    SpocitejVyskuASirku(d, 60, 0, 0, nullptr, 50, 0, s, v);
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_FLOAT_EQ(s, 2.0f);

    // Measured sizes stand for the plant at its age: at 25 years the curve says 50 %.
    SpocitejVyskuASirku(d, 25, 450, 160, nullptr, 100, 0, s, v);
    EXPECT_NEAR(v, 4.5f, 1e-4);
    EXPECT_NEAR(s, 1.6f, 1e-4);
    // ... bounded to 0.3 .. 1.5 of the curve for the height and 0.3 .. 2.5 for the width.
    SpocitejVyskuASirku(d, 25, 3000, 3000, nullptr, 100, 0, s, v);
    EXPECT_NEAR(v, 6.0f * 0.5f * 1.5f, 1e-4);
    EXPECT_NEAR(s, 4.0f * 0.5f * 2.5f, 1e-4);
    // A measured height below 5 cm or an age below 5 years ignores the measured values.
    SpocitejVyskuASirku(d, 25, 4, 4, nullptr, 100, 0, s, v);
    EXPECT_NEAR(v, 3.0f, 1e-4);
    EXPECT_NEAR(s, 2.0f, 1e-4);
    SpocitejVyskuASirku(d, 4, 450, 160, nullptr, 100, 0, s, v);
    // The age of 4 lies below the first curve point, 10 % at 5 years, so the size is 10 * 4 / 5 =
    // 8 % of 6 m.
    EXPECT_NEAR(v, 6.0f * 0.08f, 1e-4);

    EXPECT_NEAR(OdhadniPrumerKmene(300, 400), 0.1f, 1e-6);
    // A negative first argument still yields a usable diameter, not a negative one.
    EXPECT_NEAR(OdhadniPrumerKmene(-300, 400), 0.08f, 1e-6);
}

// The user number comes from the shared configuration and is stored without bit 15, so 0x8123
// becomes 0x0123. It is set only around the call and restored before the checks.
TEST(DrevinaNovyZaznam, WoodyAndPerennialDefaults) {
    tConfig &c = ConfigDat::Config();
    const uint16_t predtim = c.usernr;
    c.usernr = 0x8123;
    tDrevina d;
    // Filling the record with 0xAB first proves that PripravNovyZaznam clears it itself: MinT and
    // the Latin length byte would otherwise not be 0.
    std::memset(&d, 0xAB, sizeof d);
    PripravNovyZaznam(d, 0, 42);
    c.usernr = predtim;
    EXPECT_EQ(d.Cislo, 42);
    EXPECT_EQ(d.Zadal, 0x0123);
    EXPECT_EQ(d.TypPolozky, 0);
    EXPECT_NE(d.ZadalDne, 0);
    EXPECT_EQ(d.Cha.Typ, 1);
    EXPECT_EQ(d.Cha.Sortiment, 2);
    EXPECT_EQ(d.Cha.Plnost, 50);
    EXPECT_EQ(d.Cha.Koruna.Pocet, 2);
    EXPECT_EQ(d.Cha.Koruna0.y[1], 70);
    EXPECT_EQ(d.Cha.Rust[0], 21);
    EXPECT_EQ(d.Nar.MinT, 0);
    EXPECT_EQ(d.Lat_Win1250[0], 0);

    // Reuses the filled woody record on purpose. Its crown and curve bytes must be gone, as they
    // would otherwise show up as perennial values.
    PripravNovyZaznam(d, 10, 43);
    EXPECT_TRUE(d.JeTrvalka());
    EXPECT_EQ(d.TrvCha.VyskaOd, 20);
    EXPECT_EQ(d.TrvCha.VyskaDo, 40);
    EXPECT_EQ(d.TrvCha.KsMOd, 7);
    EXPECT_EQ(d.TrvCha.KsMDo, 9);
    EXPECT_EQ(d.TrvCha.BarvaOlisteni, 2);
    EXPECT_EQ(d.TrvCha.KvetyBarvy[0], 14);
    EXPECT_EQ(d.Cha.Rust[9], 0); // the woody curve overlaps the perennial bytes and stays clear
}

// kKvety holds one palette index per month, where 0 and 255 both mean no flower colour. Months are
// counted from 1, so the first coloured index 3 is April. The method in Cha returns the colour of
// that first month, while the one on the record picks the colour that covers the most months.
TEST(DrevinaBarvy, MainFlowerColourAndFloweringMonth) {
    tDrevina d = Drevina(1, 0, QStringLiteral("X"));
    EXPECT_EQ(d.DejHlavniBarvuKvetuBgra(), 0u);
    EXPECT_EQ(d.Cha.KveteOdMesice(), 0);
    d.Cha.kKvety[2] = 255; // no colour
    d.Cha.kKvety[3] = 15;
    d.Cha.kKvety[4] = 196;
    d.Cha.kKvety[5] = 196;
    EXPECT_EQ(d.Cha.KveteOdMesice(), 4);
    EXPECT_EQ(d.Cha.DejHlavniBarvuKveteniBgra(), Barva::PaletaBgra[15]);
    EXPECT_EQ(d.DejHlavniBarvuKvetuBgra(), Barva::PaletaBgra[196]); // two months beat one
    d.Cha.kKvety[6] = 15;
    EXPECT_EQ(d.DejHlavniBarvuKvetuBgra(), Barva::PaletaBgra[15]); // a tie goes to the earlier

    tDrevina t = Drevina(1, 0, QStringLiteral("X"), {}, 10);
    EXPECT_EQ(t.DejHlavniBarvuKvetuBgra(), 0u);
    t.TrvCha.KvetyBarvy[2] = 21;
    t.TrvCha.KvetyBarvy[3] = 15;
    // Perennial colours are not tied to months, so the first filled slot is the main one.
    // Flowering months are separate flags, where index 6 means month 7.
    EXPECT_EQ(t.DejHlavniBarvuKvetuBgra(), Barva::PaletaBgra[21]);
    t.TrvCha.KvetyMesice[6] = 1;
    EXPECT_EQ(t.TrvCha.KveteOdMesice(), 7);
}

// The codes follow the order of the 17 flags, joined by a comma and a space; indices 0, 3 and 16
// include both ends of the array. No flag set gives an empty string.
TEST(DrevinaStanoviste, CodesAndEquality) {
    tStanovisteTrvalky a{}, b{};
    a.Okruhy[0] = a.Okruhy[3] = a.Okruhy[16] = 1; // G, Fr2, W3
    EXPECT_EQ(a.OkruhyZkratkami(), QStringLiteral("G, Fr2, W3"));
    EXPECT_EQ(b.OkruhyZkratkami(), QString());
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.rez[3] = 9; // reserved bytes do not count
    EXPECT_TRUE(a.IsEqual(b));
}

// Names and groups are written even when empty, such as Autor and Pouziti, while fields inside a
// group are left out when 0. A reader can therefore rely on the groups but must treat a missing
// field as unset.
TEST(DrevinaXml, WoodyRecordSkipsUnsetFields) {
    tDrevina d = Drevina(1, 0, QStringLiteral("Acer campestre"), QStringLiteral("javor babyka"));
    d.Cha.Typ = 1;
    d.Cha.Vyska = 1250;
    d.Cha.Vek = 80;
    d.Nar.MinT = -2500;
    d.Nar.RocniTOd = 0;
    d.Vla.Trnitost = 2;
    QDomDocument doc;
    QDomElement koren = doc.createElement(QStringLiteral("Rostlina"));
    doc.appendChild(koren);
    d.SaveToXml(koren);

    QStringList deti;
    for (QDomElement e = koren.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) deti << e.tagName();
    EXPECT_EQ(deti, QStringList({"TypPolozky", "NazevVedecky", "NazevCesky", "Autor", "Puvod", "Charakteristika",
                                 "Naroky", "Vlastnosti", "Pouziti"}));
    EXPECT_EQ(koren.firstChildElement("NazevCesky").text(), QStringLiteral("javor babyka"));
    const QDomElement cha = koren.firstChildElement("Charakteristika");
    // The height is stored in centimetres and exported in metres: 1250 becomes 12.5. MinTeplota
    // below is exported as the stored number, without conversion.
    EXPECT_EQ(cha.firstChildElement("Vyska").text(), QStringLiteral("12.5"));
    EXPECT_EQ(cha.firstChildElement("Vek").text(), QStringLiteral("80"));
    EXPECT_TRUE(cha.firstChildElement("Sirka").isNull());
    EXPECT_TRUE(cha.firstChildElement("Sortiment").isNull());
    const QDomElement nar = koren.firstChildElement("Naroky");
    // A lowest temperature is stated even though it is below zero.
    EXPECT_EQ(nar.firstChildElement("MinTeplota").text(), QStringLiteral("-2500"));
    EXPECT_TRUE(nar.firstChildElement("RocniTeplotaOd").isNull());
    EXPECT_EQ(koren.firstChildElement("Vlastnosti").firstChildElement().tagName(), QStringLiteral("Trnitost"));
    EXPECT_FALSE(koren.firstChildElement("Pouziti").hasChildNodes());
}

// The numbering of the elements differs: KvetyBarvy keeps the array index, so slot 1 is
// KvetyBarvy1, but KvetyMesice uses the calendar month, so slot 4 is KvetyMesice5. VyskaOd stays
// in centimetres, unlike the woody height. Set flags are written as Ano.
TEST(DrevinaXml, PerennialFlowersAndHabitats) {
    tDrevina t = Drevina(1, 0, QStringLiteral("Salvia nemorosa"), {}, 10);
    t.TrvCha.Sortiment = 2; // not exported for a perennial
    t.TrvCha.VyskaOd = 40;
    t.TrvCha.KvetyBarvy[1] = 134;
    t.TrvCha.KvetyMesice[4] = t.TrvCha.KvetyMesice[5] = 1;
    t.TrvStan.Okruhy[3] = 1;
    QDomDocument doc;
    QDomElement koren = doc.createElement(QStringLiteral("Rostlina"));
    doc.appendChild(koren);
    t.SaveToXml(koren);
    const QDomElement c = koren.firstChildElement("TrvalkyCharakteristika");
    QStringList deti;
    for (QDomElement e = c.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        deti << e.tagName() + QLatin1Char('=') + e.text();
    EXPECT_EQ(deti, QStringList({"VyskaOd=40", "KvetyBarvy1=134", "KvetyMesice5=Ano", "KvetyMesice6=Ano"}));
    EXPECT_EQ(koren.firstChildElement("TrvalkyStanoviste").firstChildElement().tagName(), QStringLiteral("OkruhFr2"));
    EXPECT_TRUE(koren.firstChildElement("Charakteristika").isNull());
}

// The result is the share of points reached, in millionths. Names are compared by position without
// regard to case, so "Abcd" and "abXY" share 2 of 4 letters and earn 0.5. The height term is twice
// the smaller over the sum, which reaches 1 for equal heights. A missing record, or a woody plant
// against a perennial, gives 0 even when the names are equal.
TEST(DrevinaPodobnost, SimilarityOfTwoRecords) {
    tDrevina a = Drevina(1, 0, QStringLiteral("Abcd"));
    tDrevina b = Drevina(2, 0, QStringLiteral("abXY"));
    a.Cha.Vyska = 100;
    b.Cha.Vyska = 300;
    // 5 x 0.5 + 5 (same type) + 1 (same evergreen) + 2 x 100 / 400, of 14
    EXPECT_EQ(SpocitejPodobnostDrevin(&a, &b), int(std::lround((2.5 + 6 + 0.5) / 14 * 1e6)));
    EXPECT_EQ(SpocitejPodobnostDrevin(&a, nullptr), 0);
    tDrevina t = Drevina(3, 0, QStringLiteral("Abcd"), {}, 10);
    EXPECT_EQ(SpocitejPodobnostDrevin(&a, &t), 0);
    tDrevina u = Drevina(4, 0, QStringLiteral("Abcd"), {}, 10);
    t.TrvCha.VyskaOd = 10;
    t.TrvCha.VyskaDo = 30;
    u.TrvCha.VyskaOd = 20;
    u.TrvCha.VyskaDo = 20;
    // The ranges 10 to 30 and 20 to 20 have the same middle, so the height term is a full 1
    // although the limits differ. All 12 points are reached, which gives 1000000.
    EXPECT_EQ(SpocitejPodobnostDrevin(&t, &u), int(std::lround((5 + 6 + 1.0) / 12 * 1e6)));
}
