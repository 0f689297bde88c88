#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/Fixtures.h"
#include "common/PlnyDisk.h"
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
        EXPECT_EQ(e.Zprava(), "Poškozená data: soubor končí dříve, než by měl.");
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

// Writes at the end of a memory stream with room left take a short way; each case checks the
// bytes against the same writes one field at a time, and that bytes handed out before stay.
TEST(MemoryStream, WritesAtTheEndInTheMiddleAndOverSharedBytes) {
    struct tPripad {
        const char *nazev;
        QByteArray pocatek;  // what the stream holds before
        int64_t pozice;      // where the writes start
        QByteArray cekane;
    };
    const tPripad pripady[] = {
        {"empty", {}, 0, Hex("04 03 02 01 01 FE FF 00 00 00 00 00 00 F0 3F")},
        {"after bytes given", Hex("AA BB"), 2, Hex("AA BB 04 03 02 01 01 FE FF 00 00 00 00 00 00 F0 3F")},
        {"over the middle", Hex("AA BB CC DD EE FF 11 22 33 44 55 66 77 88 99 00 12"), 1,
         Hex("AA 04 03 02 01 01 FE FF 00 00 00 00 00 00 F0 3F 12")},
        {"across the end", Hex("AA BB CC"), 1, Hex("AA 04 03 02 01 01 FE FF 00 00 00 00 00 00 F0 3F")},
        {"past the end", Hex("AA"), 3, Hex("AA 00 00 04 03 02 01 01 FE FF 00 00 00 00 00 00 F0 3F")},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (int varianta = 0; varianta < 4; ++varianta) {
            const bool pohromade = varianta & 1, sdilet = varianta & 2;
            TMemoryStream s(p.pocatek);
            s.Data().reserve(64);  // room at the end, so that the short way is taken
            // Shares the bytes with the stream, or not: the short way writes into the buffer
            // itself only when no one else holds it.
            const QByteArray drive = sdilet ? s.Data() : QByteArray(p.pocatek.constData(), p.pocatek.size());
            s.SetPosition(p.pozice);
            if (pohromade) {
                WriteValues(s, int32_t(0x01020304), true, int16_t(-2), 1.0);
            } else {
                WriteValue<int32_t>(s, 0x01020304);
                WriteValue<bool>(s, true);
                WriteValue<int16_t>(s, -2);
                WriteValue<double>(s, 1.0);
            }
            EXPECT_EQ(s.Data(), p.cekane) << (pohromade ? "one call" : "field by field");
            EXPECT_EQ(s.Position(), p.pozice + 15);
            EXPECT_EQ(drive, p.pocatek) << "bytes handed out before the writes changed";
            // The bytes stay a string's: a zero follows them.
            EXPECT_EQ(s.Data().constData()[s.Data().size()], '\0');
        }
    }
    // Many small writes grow one buffer: each byte lands where it belongs.
    TMemoryStream s;
    for (int i = 0; i < 100000; ++i) WriteValue<uint8_t>(s, uint8_t(i * 7));
    ASSERT_EQ(s.Size(), 100000);
    for (int i = 0; i < 100000; i += 997) ASSERT_EQ(uint8_t(s.Data()[i]), uint8_t(i * 7)) << i;
    // A copy taken between small writes keeps the bytes it saw.
    const QByteArray kopie = s.Data();
    for (int i = 0; i < 1000; ++i) WriteValue<uint8_t>(s, 0xEE);
    EXPECT_EQ(kopie.size(), 100000);
    EXPECT_EQ(s.Size(), 101000);
    EXPECT_EQ(kopie.constData()[100000], '\0');
    EXPECT_EQ(uint8_t(s.Data()[100999]), 0xEE);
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

// A disk that stops taking bytes: a write too big for the file's buffer fails at once, a small
// one when it is flushed; both name the file and why, never an "unknown error".
TEST(FileStream, ADiskThatRefusesBytesNamesTheFileAndWhy) {
    QTemporaryDir dir;
    for (const int velikost : {64 * 1024, 6 * 1024}) {
        SCOPED_TRACE(velikost);
        const QString name = dir.filePath(QStringLiteral("plny%1.bin").arg(velikost));
        const QByteArray data(velikost, 'x');
        QString zprava;
        {
            tPlnyDisk disk(4 * 1024);
            try {
                TFileStream f(name, tFileMode::fmCreate);
                f.WriteBuffer(data.constData(), data.size());
                f.Flush();
            } catch (const ExStream &e) {
                zprava = e.Zprava();
            }
        }
        EXPECT_EQ(zprava, QStringLiteral("Chyba při zápisu souboru \"%1\" (na disku není dost místa).").arg(name));
    }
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
    TOknoSouboru okno(name);
    struct {
        const char *nazev;
        TStream &s;
        const unsigned char *pamet;  // where the bytes lie, or none for a file
        bool vOkne;                  // in the window of a file read through one
    } pripady[] = {
        {"memory", pametova, reinterpret_cast<const unsigned char *>(pametova.Memory()), false},
        {"read-only memory", jenProCteni, jenProCteni.Memory(), false},
        {"file", soubor, nullptr, false},
        {"file window", okno, nullptr, true},
    };
    for (const auto &p : pripady) {
        unsigned char buf[4] = {};
        p.s.SetPosition(1);
        const unsigned char *b = CtiBajty(p.s, buf, 3);
        if (p.vOkne)
            EXPECT_TRUE(b < buf || b >= buf + sizeof buf) << p.nazev;
        else
            EXPECT_EQ(b, p.pamet ? p.pamet + 1 : buf) << p.nazev;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(b), 3), Hex("0B 0C 0D")) << p.nazev;
        EXPECT_EQ(p.s.Position(), 4) << p.nazev;
        EXPECT_THROW(CtiBajty(p.s, buf, 2), ExStream) << p.nazev;
    }
}

namespace {
// A file of n bytes that are not a repeating pattern, so that bytes from a wrong place show.
QByteArray Nahodne(int n, uint32_t semeno) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) {
        semeno = semeno * 1664525u + 1013904223u;
        b[i] = char(semeno >> 24);
    }
    return b;
}

QString ZapisSoubor(const QTemporaryDir &dir, const char *jmeno, const QByteArray &data) {
    const QString cesta = dir.filePath(QString::fromLatin1(jmeno));
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return {};
    return cesta;
}
} // namespace

// A file read through a window that moves along it gives the same values as the same bytes
// in memory, whatever the window's size against the reads: reads that cross its end, runs
// longer than the window, seeks back behind it and forward past it.
TEST(OknoSouboru, ReadsAsTheSameBytesInMemory) {
    QTemporaryDir dir;
    const QByteArray data = Nahodne(5000, 7);
    const QString cesta = ZapisSoubor(dir, "okno.bin", data);
    ASSERT_FALSE(cesta.isEmpty());
    for (const int64_t velikostOkna : {16, 17, 100, 4096, 1 << 20}) {
        SCOPED_TRACE(velikostOkna);
        TOknoSouboru o(cesta, velikostOkna);
        TMemoryStream m(data);
        EXPECT_EQ(o.Size(), data.size());
        // Values of every width, in-place runs and buffered ones, in a pattern that walks the
        // reads across the window's end at every offset.
        for (int krok = 0; m.Remaining() > 300; ++krok) {
            ASSERT_EQ(o.Position(), m.Position());
            ASSERT_EQ(o.Remaining(), m.Remaining());
            EXPECT_EQ(ReadValueStrict<uint8_t>(o), ReadValueStrict<uint8_t>(m));
            EXPECT_EQ(ReadValueStrict<int16_t>(o), ReadValueStrict<int16_t>(m));
            EXPECT_EQ(ReadValueStrict<int32_t>(o), ReadValueStrict<int32_t>(m));
            EXPECT_EQ(ReadValueStrict<int64_t>(o), ReadValueStrict<int64_t>(m));
            const int n = 1 + krok % 40;
            unsigned char a[40], b[40];
            const unsigned char *pa = CtiBajty(o, a, n), *pb = CtiBajty(m, b, n);
            ASSERT_EQ(QByteArray(reinterpret_cast<const char *>(pa), n), QByteArray(reinterpret_cast<const char *>(pb), n));
            if (krok % 7 == 0) {
                // A run longer than any small window.
                QByteArray x(250, '\0'), y(250, '\0');
                o.ReadBuffer(x.data(), x.size());
                m.ReadBuffer(y.data(), y.size());
                ASSERT_EQ(x, y);
            }
            if (krok % 11 == 5) {
                // Back behind the window's start, then on.
                EXPECT_EQ(o.Seek(-123, tSeekOrigin::soCurrent), m.Seek(-123, tSeekOrigin::soCurrent));
            }
        }
        // A seek to near the end and a short read there: the same bytes, then the error.
        EXPECT_EQ(o.Seek(-3, tSeekOrigin::soEnd), int64_t(data.size() - 3));
        EXPECT_EQ(ReadValueStrict<uint16_t>(o), uint16_t(uint8_t(data[data.size() - 3]) | uint8_t(data[data.size() - 2]) << 8));
        EXPECT_THROW(ReadValueStrict<int32_t>(o), ExStream);
        // A lenient read gets what is left.
        o.Seek(-1, tSeekOrigin::soEnd);
        char c[4] = {};
        EXPECT_EQ(o.Read(c, 4), 1);
        EXPECT_EQ(c[0], data[data.size() - 1]);
        EXPECT_EQ(o.Remaining(), 0);
        // Seeks stay within the file.
        EXPECT_EQ(o.Seek(-10, tSeekOrigin::soBeginning), 0);
        EXPECT_EQ(o.Seek(10, tSeekOrigin::soEnd), int64_t(data.size()));
        // Counts are checked against the file, not against the window.
        o.SetPosition(0);
        EXPECT_NO_THROW(CheckCount(o, 1000, 5));
        EXPECT_THROW(CheckCount(o, 1001, 5), ExStream);
        // Nothing is written to a file opened for reading.
        EXPECT_EQ(o.Write("x", 1), 0);
    }
}

// A file that is shorter than it was when opened (cut by another program) ends the reading
// with the short-read error, never with bytes from an earlier window; a missing file raises
// the program's error.
TEST(OknoSouboru, AFileCutWhileReadAndAMissingFile) {
    QTemporaryDir dir;
    const QByteArray data = Nahodne(1000, 3);
    const QString cesta = ZapisSoubor(dir, "rez.bin", data);
    ASSERT_FALSE(cesta.isEmpty());
    TOknoSouboru o(cesta, 64);
    QByteArray zacatek(100, '\0');
    o.ReadBuffer(zacatek.data(), zacatek.size());
    EXPECT_EQ(zacatek, data.left(100));
    ASSERT_TRUE(QFile::resize(cesta, 130));
    QByteArray dalsi(30, '\0');
    o.ReadBuffer(dalsi.data(), dalsi.size());
    EXPECT_EQ(dalsi, data.mid(100, 30));
    EXPECT_THROW(ReadValueStrict<int32_t>(o), ExStream);
    unsigned char buf[8];
    EXPECT_THROW(CtiBajty(o, buf, 8), ExStream);

    try {
        TOknoSouboru chybi(dir.filePath(QStringLiteral("chybí.prj")));
        FAIL() << "no error";
    } catch (const ExStream &e) {
        EXPECT_TRUE(e.Zprava().startsWith(QStringLiteral("Nelze otevřít soubor"))) << e.Zprava().toStdString();
    }
}

// The fields of one ReadValuesStrict are taken from the stream in one look, from memory, from a
// file, and from a file window whose end the record crosses: the same values in their order,
// a damaged Boolean byte read as true; a record cut short raises and sets none of them.
TEST(ReadValuesStrict, AllFieldsOfACallOrNone) {
    QTemporaryDir dir;
    // 13 bytes of padding put the 21-byte record across the end of a 16-byte window.
    const QByteArray data = QByteArray(13, char(0x55)) + Hex("F6 02 00 00 00 00 00 00 F8 3F 34 12 EF BE AD DE 00 00 80 BF 00");
    const QString cesta = ZapisSoubor(dir, "zaznam.bin", data);
    ASSERT_FALSE(cesta.isEmpty());
    TMemoryStream pametova(data);
    TFileStream soubor(cesta, tFileMode::fmOpenRead);
    TOknoSouboru okno(cesta, 16);
    struct {
        const char *nazev;
        TStream &s;
    } pripady[] = {{"memory", pametova}, {"file", soubor}, {"file window", okno}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.s.SetPosition(13);
        int8_t a = 0;
        bool b = false, g = true;
        double c = 0;
        int16_t d = 0;
        uint32_t e = 0;
        float f = 0;
        ReadValuesStrict(p.s, a, b, c, d, e, f, g);
        EXPECT_EQ(a, -10);
        EXPECT_EQ(int(b), 1);
        EXPECT_EQ(c, 1.5);
        EXPECT_EQ(d, 0x1234);
        EXPECT_EQ(e, 0xDEADBEEFu);
        EXPECT_EQ(f, -1.0f);
        EXPECT_FALSE(g);
        EXPECT_EQ(p.s.Position(), data.size());
        // One byte short of the record: nothing is taken.
        p.s.SetPosition(14);
        a = 7;
        c = 8;
        g = true;
        EXPECT_THROW(ReadValuesStrict(p.s, a, b, c, d, e, f, g), ExStream);
        EXPECT_EQ(a, 7);
        EXPECT_EQ(c, 8);
        EXPECT_TRUE(g);
    }
}
