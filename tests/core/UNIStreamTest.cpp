#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>

#include "common/Fixtures.h"
#include "core/UNI.h"

namespace {

const QString kZaKoncem = QStringLiteral("Poškozená data: soubor končí dříve, než by měl.");

// The stream position after a read tells whether a primitive consumed exactly its field;
// every case puts a marker byte behind the field and checks it is what comes next.
void OcekavejZnacku(TStream &s) {
    uint8_t z = 0;
    ASSERT_EQ(s.Read(&z, 1), 1) << "the read went past its field";
    EXPECT_EQ(z, 0xEE) << "the read stopped before the end of its field";
}

QByteArray SeZnackou(const char *hex) { return Hex(hex) + QByteArray(1, char(0xEE)); }

template <typename F> QString ChybaZ(F &&f) {
    try {
        f();
    } catch (const ExStream &e) {
        return e.Zprava();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(UNIString, LayoutMatchesHandWrittenBytes) {
    struct Pripad {
        QString text;
        const char *bajty;
    };
    const Pripad pripady[] = {
        {QString(), "00 00 00 00"},
        {QStringLiteral("Ab"), "02 00 00 00 41 00 62 00"},
        {QStringLiteral("čaj"), "03 00 00 00 0D 01 61 00 6A 00"},
        // The count is in UTF-16 code units: a character outside the BMP counts twice.
        {QString::fromUtf8("\xF0\x9F\x8C\xB3"), "02 00 00 00 3C D8 33 DF"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.bajty);
        TMemoryStream w;
        UNI::ZapisString(w, p.text);
        EXPECT_EQ(w.Data(), Hex(p.bajty));

        TMemoryStream r(SeZnackou(p.bajty));
        QString t = QStringLiteral("stale");
        UNI::NactiString(r, false, t);
        EXPECT_EQ(t, p.text);
        OcekavejZnacku(r);
    }
}

TEST(UNIString, NegativeCountIsEmptyAndConsumesOnlyTheCount) {
    for (const bool ansi : {false, true}) {
        TMemoryStream r(SeZnackou("FF FF FF FF"));
        QString t = QStringLiteral("stale");
        UNI::NactiString(r, ansi, t);
        EXPECT_TRUE(t.isEmpty());
        OcekavejZnacku(r);
    }
}

TEST(UNIString, StreamEndingInsideTheCountRaisesShortReadError) {
    const QByteArray triBajty = Hex("02 00 00");
    QString t;
    TMemoryStream a(triBajty), b(triBajty), c(triBajty);
    EXPECT_EQ(ChybaZ([&] { UNI::NactiString(a, false, t); }), kZaKoncem);
    EXPECT_EQ(ChybaZ([&] { UNI::NactiAnsiString(b, t); }), kZaKoncem);
    EXPECT_EQ(ChybaZ([&] { UNI::NactiString(c, true, t); }), kZaKoncem);
}

TEST(UNIString, CountBeyondTheDataRaisesInsteadOfAllocating) {
    // A damaged count must be refused before any memory is taken for it, whatever its size.
    const char *poskozene[] = {
        "05 00 00 00 41 00 62 00",  // five characters (or bytes), four bytes present
        "FF FF FF 7F 41 00",        // the largest Int32
        "00 00 00 40",              // 2^30 characters: 2 GiB that would overflow a 32-bit size
    };
    for (const char *hex : poskozene) {
        SCOPED_TRACE(hex);
        QString t;
        TMemoryStream a(Hex(hex)), b(Hex(hex));
        EXPECT_THROW(UNI::NactiString(a, false, t), ExStream);
        EXPECT_THROW(UNI::NactiAnsiString(b, t), ExStream);
    }
}

TEST(UNIAnsiString, WindowsCodePageBothWays) {
    // Characters the code page lacks become one '?' each, a surrogate pair counting as one.
    TMemoryStream w;
    UNI::ZapisAnsiString(w, QString::fromUtf8("Kůň\xE6\x97\xA5\xF0\x9F\x8C\xB3"));
    EXPECT_EQ(w.Data(), Hex("05 00 00 00 4B F9 F2 3F 3F"));

    TMemoryStream r(SeZnackou("05 00 00 00 50 F8 ED 8A 9E"));
    EXPECT_EQ(UNI::NactiAnsiString(r), QStringLiteral("PříŠž"));
    OcekavejZnacku(r);

    // The ansi flag makes NactiString read exactly this form.
    TMemoryStream r2(SeZnackou("03 00 00 00 E8 61 6A"));
    EXPECT_EQ(UNI::NactiString(r2, true), QStringLiteral("čaj"));
    OcekavejZnacku(r2);
}

TEST(UNIShortString, ConsumesTheWholeFieldWhateverTheLength) {
    struct Pripad {
        int n;
        const char *pole;
        QString ocekavany;
    };
    const Pripad pripady[] = {
        // The length byte says 25 but the field holds 20: 20 characters, 21 bytes consumed.
        {20, "19 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54", QStringLiteral("ABCDEFGHIJKLMNOPQRST")},
        // A shorter value in a longer field: the rest of the field is skipped.
        {5, "03 8A E8 6B 78 79", QStringLiteral("Ščk")},
        {3, "00 41 42 43", QString()},
        // Capacity 0: not even the length byte is read.
        {0, "", QString()},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.n);
        TMemoryStream r(SeZnackou(p.pole));
        QString t = QStringLiteral("stale");
        UNI::NactiShortString(r, p.n, t);
        EXPECT_EQ(t, p.ocekavany);
        OcekavejZnacku(r);
    }
}

TEST(UNIShortString, KamenickyFieldGoesThroughTheTable) {
    // 87 is č, 9F is ť, C0 has no letter and becomes a space; bytes below 128 pass unchanged.
    TMemoryStream r(SeZnackou("05 87 9F C0 41 7A 00"));
    QString t;
    UNI::NactiShortStringKamenicky(r, 6, t);
    EXPECT_EQ(t, QStringLiteral("čť Az"));
    OcekavejZnacku(r);

    TMemoryStream r0(SeZnackou(""));
    UNI::NactiShortStringKamenicky(r0, 0, t);
    EXPECT_TRUE(t.isEmpty());
    OcekavejZnacku(r0);
}

TEST(UNIKamenicky, WholeTextsToWindowsCodePageAndToText) {
    const QByteArray kamenicky = Hex("87 9F C0 41 A0 82 8B A6 96");
    EXPECT_EQ(UNI::KamenickyNa1250Ansi(kamenicky), Hex("E8 9D 20 41 E1 E9 CD D9 F9"));
    EXPECT_EQ(UNI::KamenickyNa1250(kamenicky), QStringLiteral("čť AáéÍŮů"));
}

TEST(UNINumbers, IntegerAndPaletteColour) {
    TMemoryStream w;
    UNI::ZapisInteger(w, -2);
    UNI::ZapisInteger(w, 0x12345678);
    EXPECT_EQ(w.Data(), Hex("FE FF FF FF 78 56 34 12"));
    w.SetPosition(0);
    EXPECT_EQ(UNI::NactiInteger(w), -2);
    EXPECT_EQ(UNI::NactiInteger(w), 0x12345678);

    struct Pripad {
        uint8_t index;
        TAlphaColor bgra;
    };
    const Pripad pripady[] = {
        {255, 0x00000000u},  // no colour
        {254, 0x00000001u},  // by layer
        {253, 0x00000002u},  // by category
        {15, 0xFFFFFFFFu},   // opaque white
        {0, 0xFF000000u},    // opaque black
        {12, 0xFFFF0000u},   // red lands in byte 2
        {1, 0xFF0000AFu},    // dark blue in byte 0
        {248, 0xFFFFFFFFu},  // unused entries are white
    };
    for (const auto &p : pripady) {
        TMemoryStream r(SeZnackou(QByteArray(1, char(p.index)).toHex().constData()));
        EXPECT_EQ(UNI::NactiBarvuPalety(r), p.bgra) << int(p.index);
        OcekavejZnacku(r);
    }
}

TEST(UNIArrays, DoublesAndBytesMatchHandWrittenBytes) {
    TMemoryStream w;
    UNI::ZapisPoleDouble(w, {1.5, -2.0});
    UNI::ZapisPoleDouble(w, {});
    UNI::ZapisBajty(w, Hex("01 02 03"));
    UNI::ZapisBajty(w, QByteArray());
    EXPECT_EQ(w.Data(), Hex("02 00 00 00 00 00 00 00 00 00 F8 3F 00 00 00 00 00 00 00 C0"
                            "00 00 00 00"
                            "03 00 00 00 01 02 03"
                            "00 00 00 00"));
    w.SetPosition(0);
    std::vector<double> d{9.0};
    QByteArray b("stale");
    UNI::NactiPoleDouble(w, d);
    EXPECT_EQ(d, (std::vector<double>{1.5, -2.0}));
    UNI::NactiPoleDouble(w, d);
    EXPECT_TRUE(d.empty());
    UNI::NactiBajty(w, b);
    EXPECT_EQ(b, Hex("01 02 03"));
    UNI::NactiBajty(w, b);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(w.Remaining(), 0);
}

TEST(UNIArrays, NegativeCountIsEmptyAndOversizedCountRaises) {
    std::vector<double> d{1.0};
    QByteArray b("x");
    TMemoryStream r(SeZnackou("F6 FF FF FF"));
    UNI::NactiPoleDouble(r, d);
    EXPECT_TRUE(d.empty());
    OcekavejZnacku(r);
    TMemoryStream r2(SeZnackou("00 00 00 80"));
    UNI::NactiBajty(r2, b);
    EXPECT_TRUE(b.isEmpty());
    OcekavejZnacku(r2);

    // Two Doubles announced, 15 bytes present; a huge byte count: both refused before allocating.
    TMemoryStream kratke(Hex("02 00 00 00") + QByteArray(15, '\0'));
    EXPECT_THROW(UNI::NactiPoleDouble(kratke, d), ExStream);
    TMemoryStream obri(Hex("FF FF FF 7F 00"));
    EXPECT_THROW(UNI::NactiBajty(obri, b), ExStream);
}

TEST(UNIPositioning, SkipAndBlocksOfDifferentStoredSize) {
    TMemoryStream s(Hex("00 01 02 03 04 05 06 07 08 09 0A 0B"));
    UNI::PreskocBajty(s, 0);
    UNI::PreskocBajty(s, -2);
    EXPECT_EQ(s.Position(), 0);
    UNI::PreskocBajty(s, 3);
    EXPECT_EQ(s.Position(), 3);

    // Stored record shorter than memory: its bytes, then zeros.
    unsigned char buf[10];
    std::memset(buf, 0xCC, sizeof buf);
    s.SetPosition(0);
    UNI::NactiBlok(s, buf, 10, 6);
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buf), 10), Hex("00 01 02 03 04 05 00 00 00 00"));
    EXPECT_EQ(s.Position(), 6);

    // Stored record longer than memory: what fits, the surplus skipped.
    std::memset(buf, 0xCC, sizeof buf);
    s.SetPosition(0);
    UNI::NactiBlok(s, buf, 6, 10);
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buf), 10), Hex("00 01 02 03 04 05 CC CC CC CC"));
    EXPECT_EQ(s.Position(), 10);

    // A record cut off by the end of the data leaves the missing part zero.
    std::memset(buf, 0xCC, sizeof buf);
    s.SetPosition(8);
    UNI::NactiBlok(s, buf, 6, 6);
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buf), 6), Hex("08 09 0A 0B 00 00"));
}

TEST(UNIString, ReadingIntoAReusedVariableNeverTouchesItsSharedCopies) {
    // A reader keeps one variable for many strings; the previous text may still be shared
    // with a value stored elsewhere, which must keep its characters.
    TMemoryStream r(Hex("02 00 00 00 41 00 62 00"
                        "05 00 00 00 31 00 32 00 33 00 34 00 35 00"
                        "00 00 00 00"
                        "01 00 00 00 7A 00"));
    QString promenna = QStringLiteral("dlouhý původní text");
    const QString ulozeny = promenna;
    UNI::NactiString(r, false, promenna);
    EXPECT_EQ(promenna, QStringLiteral("Ab"));
    const QString druhy = promenna;
    UNI::NactiString(r, false, promenna);
    EXPECT_EQ(promenna, QStringLiteral("12345"));
    const QString treti = promenna;
    UNI::NactiString(r, false, promenna);
    EXPECT_TRUE(promenna.isEmpty());
    UNI::NactiString(r, false, promenna);
    EXPECT_EQ(promenna, QStringLiteral("z"));
    EXPECT_EQ(ulozeny, QStringLiteral("dlouhý původní text"));
    EXPECT_EQ(druhy, QStringLiteral("Ab"));
    EXPECT_EQ(treti, QStringLiteral("12345"));
}

TEST(UNINumbers, BooleanIsOneByteAndAnyNonZeroByteIsTrue) {
    TMemoryStream w;
    WriteValue<bool>(w, true);
    WriteValue<bool>(w, false);
    EXPECT_EQ(w.Data(), Hex("01 00"));

    // A damaged byte must still give a plain true that compares equal to true.
    TMemoryStream r(Hex("02 00 FF 01"));
    const bool a = ReadValue<bool>(r), b = ReadValue<bool>(r), c = ReadValueStrict<bool>(r), d = ReadValue<bool>(r);
    EXPECT_EQ(a, true);
    EXPECT_EQ(b, false);
    EXPECT_EQ(c, true);
    EXPECT_EQ(d, true);
    EXPECT_EQ(int(a) + int(c), 2);
    EXPECT_THROW(ReadValueStrict<bool>(r), ExStream);
}

// Reading a text into a variable that already holds one of the same length: an equal text is
// kept, still shared with its copies (elements are made with default texts and read over);
// a different one is written into the variable alone, never into the copies that share it.
// From memory, from a file, and through a file window of 16 bytes.
TEST(UNIString, ATextOfTheSameLengthIsKeptOrWrittenIntoTheVariableAlone) {
    QTemporaryDir dir;
    TMemoryStream w;
    w.WriteBuffer("\xAA\xAA\xAA", 3);
    UNI::ZapisString(w, QStringLiteral("Firma"));
    UNI::ZapisString(w, QStringLiteral("Datum"));
    const QString cesta = dir.filePath(QStringLiteral("texty.bin"));
    {
        TFileStream f(cesta, tFileMode::fmCreate);
        f.WriteBuffer(w.Memory(), w.Size());
    }
    TMemoryStream pametova(w.Data());
    TFileStream soubor(cesta, tFileMode::fmOpenRead);
    TOknoSouboru okno(cesta, 16);
    struct {
        const char *nazev;
        TStream &s;
        bool vPameti;  // the whole stream lies in memory
    } pripady[] = {{"memory", pametova, true}, {"file", soubor, false}, {"file window", okno, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.s.SetPosition(3);
        // A literal as the elements' default captions are; the other text on the heap.
        const QString vychozi = QStringLiteral("Firma"), jiny = QString::fromUtf8("Místo");
        QString a = vychozi, b = jiny;
        UNI::NactiString(p.s, false, a);
        UNI::NactiString(p.s, false, b);
        EXPECT_EQ(a, QStringLiteral("Firma"));
        EXPECT_EQ(b, QStringLiteral("Datum"));
        EXPECT_EQ(jiny, QStringLiteral("Místo"));
        EXPECT_EQ(vychozi, QStringLiteral("Firma"));
        // The same characters in memory: no string of its own was made.
        if (p.vPameti) EXPECT_EQ(a.constData(), vychozi.constData());
        EXPECT_NE(b.constData(), jiny.constData());
        EXPECT_EQ(p.s.Position(), w.Size());
    }
}
