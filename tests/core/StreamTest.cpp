#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/Fixtures.h"
#include "core/Stream.h"

TEST(MemoryStream, WritesLittleEndianAndReadsBack) {
    TMemoryStream s;
    WriteValue<int32_t>(s, 0x01020304);
    WriteValue<int16_t>(s, -2);
    WriteValue<double>(s, 1.0);
    EXPECT_EQ(s.Data(), Hex("04 03 02 01 FE FF 00 00 00 00 00 00 F0 3F"));
    s.SetPosition(0);
    EXPECT_EQ(ReadValue<int32_t>(s), 0x01020304);
    EXPECT_EQ(ReadValue<int16_t>(s), -2);
    EXPECT_EQ(ReadValue<double>(s), 1.0);
    EXPECT_EQ(s.Remaining(), 0);
}

TEST(MemoryStream, ShortReadsAndSeeks) {
    TMemoryStream s(Hex("01 02 03"));
    // A lenient read zero-fills what is missing; a strict one raises the short-read error.
    EXPECT_EQ(ReadValue<int32_t>(s), 0x030201);
    s.SetPosition(0);
    try {
        ReadValueStrict<int32_t>(s);
        FAIL() << "no error";
    } catch (const ExStream &e) {
        EXPECT_EQ(e.Zprava(), "Reading beyond the end of the stream.");
    }
    EXPECT_EQ(s.Seek(-1, tSeekOrigin::soEnd), 2);
    EXPECT_EQ(s.Seek(-5, tSeekOrigin::soCurrent), 0);  // never before the start
    s.Seek(10, tSeekOrigin::soBeginning);
    char c;
    EXPECT_EQ(s.Read(&c, 1), 0);
    EXPECT_EQ(s.Remaining(), 0);
}

// Bytes the stream grows by without a write (a seek past the end, a larger size) are zeros,
// never what the memory held before: the buffer here held other data a moment ago.
TEST(MemoryStream, GapsAfterTheEndAreZero) {
    TMemoryStream s;
    const QByteArray stare(64, char(0xEE));
    s.WriteBuffer(stare.constData(), stare.size());
    s.SetSize(2);
    s.Seek(10, tSeekOrigin::soBeginning);
    s.WriteBuffer("C", 1);
    EXPECT_EQ(s.Data(), Hex("EE EE 00 00 00 00 00 00 00 00 43"));
    s.SetSize(14);
    EXPECT_EQ(s.Data(), Hex("EE EE 00 00 00 00 00 00 00 00 43 00 00 00"));
    EXPECT_EQ(s.Position(), 11);
}

TEST(CheckCount, RejectsCountsBeyondTheData) {
    TMemoryStream s(QByteArray(16, '\0'));
    s.SetPosition(8);
    EXPECT_NO_THROW(CheckCount(s, 1, 8));
    EXPECT_NO_THROW(CheckCount(s, 0, 8));
    EXPECT_THROW(CheckCount(s, 2, 8), ExStream);
    EXPECT_THROW(CheckCount(s, -1, 1), ExStream);
    // A count whose byte size overflows 64 bits is still refused.
    EXPECT_THROW(CheckCount(s, INT64_MAX / 2, 8), ExStream);
}

TEST(FileStream, CreatesWritesAndReopens) {
    QTemporaryDir dir;
    const QString name = dir.filePath("a.bin");
    {
        TFileStream f(name, tFileMode::fmCreate);
        WriteValue<int32_t>(f, 7);
        f.Flush();
    }
    TFileStream f(name, tFileMode::fmOpenRead);
    EXPECT_EQ(f.Size(), 4);
    EXPECT_EQ(ReadValue<int32_t>(f), 7);
    EXPECT_THROW(TFileStream(dir.filePath("missing.bin"), tFileMode::fmOpenRead), ExStream);
}

// Record readers take the bytes where they lie in memory streams and through the caller's
// buffer otherwise; either way the stream moves past them and a short run raises.
TEST(CtiBajty, InPlaceForMemoryStreamsBufferedOtherwise) {
    QTemporaryDir dir;
    const QByteArray data = Hex("0A 0B 0C 0D 0E");
    const QString name = dir.filePath("b.bin");
    {
        TFileStream f(name, tFileMode::fmCreate);
        f.WriteBuffer(data.constData(), data.size());
    }
    TMemoryStream pametova(data);
    TReadOnlyMemoryStream jenProCteni(data.constData(), data.size());
    TFileStream soubor(name, tFileMode::fmOpenRead);
    struct {
        const char *nazev;
        TStream &s;
        const unsigned char *pamet;  // where the bytes lie, or none for a file
    } pripady[] = {
        {"memory", pametova, reinterpret_cast<const unsigned char *>(pametova.Memory())},
        {"read-only memory", jenProCteni, jenProCteni.Memory()},
        {"file", soubor, nullptr},
    };
    for (const auto &p : pripady) {
        unsigned char buf[4] = {};
        p.s.SetPosition(1);
        const unsigned char *b = CtiBajty(p.s, buf, 3);
        EXPECT_EQ(b, p.pamet ? p.pamet + 1 : buf) << p.nazev;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(b), 3), Hex("0B 0C 0D")) << p.nazev;
        EXPECT_EQ(p.s.Position(), 4) << p.nazev;
        EXPECT_THROW(CtiBajty(p.s, buf, 2), ExStream) << p.nazev;
    }
}
