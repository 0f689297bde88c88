// The group-code readers on bytes built by hand: line endings, the end of the data, value
// kinds, binary files with one- and two-byte group codes.
#include "exchange/dxf/DxfReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "common/Fixtures.h"
#include "common/Lokalizace.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"

namespace {

struct tPar {
    int kod;
    QString hodnota;
    int radek;
};

std::unique_ptr<tDxfReader> Ctenar(const QByteArray &data, tDxf &dxf) {
    return tDxfReader::Vytvor(std::make_unique<tDxfZdroj>(data), &dxf);
}

// Every pair up to the end, with the line number after it.
std::vector<tPar> VsechnyPary(const QByteArray &data) {
    tDxf dxf;
    auto r = Ctenar(data, dxf);
    std::vector<tPar> pary;
    while (!r->Eof()) {
        r->ReadNextValue();
        pary.push_back({r->GroupCode(), r->Value().AsString(), r->GetCurrentLine()});
    }
    return pary;
}

QByteArray Binarni(const QByteArray &telo) {
    QByteArray b("AutoCAD Binary DXF\r\n\x1a", 21);
    b.append('\0');
    return b + telo;
}

QByteArray Kod16(int kod) {
    const int16_t k = static_cast<int16_t>(kod);
    return QByteArray(reinterpret_cast<const char *>(&k), 2);
}
template <typename T> QByteArray Cislo(T v) { return QByteArray(reinterpret_cast<const char *>(&v), sizeof(T)); }
QByteArray Retezec(const char *s) { return QByteArray(s, static_cast<int>(std::strlen(s)) + 1); }

class tZaznamObjektu : public tDxfObject {
public:
    tZaznamObjektu() : tDxfObject(nullptr, nullptr) {}
    void ProcessValue(tDxfReader &r) override { kody.push_back(r.GroupCode()); }
    std::vector<int> kody;
};

} // namespace

TEST(DxfAsciiReader, LineEndingsAllCountAsOneLine) {
    struct tPripad {
        const char *nazev;
        QByteArray data;
    };
    const tPripad pripady[] = {
        {"LF", QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nEOF\n")},
        {"CR", QByteArray("  0\rSECTION\r  2\rENTITIES\r  0\rEOF\r")},
        {"CR LF", QByteArray("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nEOF\r\n")},
        {"mixed", QByteArray("  0\r\nSECTION\r  2\nENTITIES\r\n  0\rEOF\n")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto pary = VsechnyPary(p.data);
        ASSERT_EQ(pary.size(), 3u);
        EXPECT_EQ(pary[0].kod, 0);
        EXPECT_EQ(pary[0].hodnota, "SECTION");
        EXPECT_EQ(pary[1].kod, 2);
        EXPECT_EQ(pary[1].hodnota, "ENTITIES");
        EXPECT_EQ(pary[1].radek, 4);
        EXPECT_EQ(pary[2].hodnota, "EOF");
        EXPECT_EQ(pary[2].radek, 6);
    }
}

TEST(DxfAsciiReader, EndOfDataCases) {
    // After "0" / "EOF" nothing more is read; a Ctrl-Z ends the data like the end of the file;
    // a last line without a line break still completes its pair.
    {
        const auto pary = VsechnyPary(QByteArray("  0\nEOF\n  0\nLINE\n"));
        ASSERT_EQ(pary.size(), 1u);
        EXPECT_EQ(pary[0].hodnota, "EOF");
    }
    {
        const auto pary = VsechnyPary(QByteArray("  8\nA\n 62\n5\n\x1a 0\nLINE\n"));
        ASSERT_EQ(pary.size(), 3u);
        EXPECT_EQ(pary[1].kod, 62);
        EXPECT_EQ(pary[2].kod, 10000);
        EXPECT_EQ(pary[2].hodnota, "");
    }
    {
        // Ctrl-Z right after a value: that value still counts.
        const auto pary = VsechnyPary(QByteArray("  8\nVrstva\x1a"));
        ASSERT_EQ(pary.size(), 2u);
        EXPECT_EQ(pary[0].kod, 8);
        EXPECT_EQ(pary[0].hodnota, "Vrstva");
    }
    {
        const auto pary = VsechnyPary(QByteArray("  8\nA\n 40\n2.5"));
        ASSERT_EQ(pary.size(), 3u);
        EXPECT_EQ(pary[1].kod, 40);
        EXPECT_EQ(pary[1].hodnota.toDouble(), 2.5);
        EXPECT_EQ(pary[2].kod, 10000);
    }
    {
        // A group-code line with no value line after it is no pair.
        const auto pary = VsechnyPary(QByteArray("  8\nA\n 40\n"));
        ASSERT_EQ(pary.size(), 2u);
        EXPECT_EQ(pary[1].kod, 10000);
    }
}

TEST(DxfAsciiReader, ValuesByGroupCode) {
    // Czech locale: the decimal point of the file does not depend on it.
    tLokalizace cesky(tLokalizace::Cesky());
    tDxf dxf;
    auto r = Ctenar(QByteArray("  1\nA\tB \n 10\n1.5\n 20\nabc\n 30\n -2e3 \n 62\n  -7\n 70\nx\n"
                               "160\n123456789012\n290\n1\n 85\n17\n420\n1122867\n 40\n1e999\n 41\n-1e-999\n"),
                    dxf);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsString(), "AB ") << "a tab is dropped, the line is not trimmed";
    r->ReadNextValue();
    EXPECT_EQ(r->Value().Druh, tDxfDruhHodnoty::dhDouble);
    EXPECT_EQ(r->Value().AsDouble(), 1.5);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsDouble(), 0.0);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsDouble(), -2000.0);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsInteger(), -7);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsInteger(), 0);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsInt64(), 123456789012LL);
    r->ReadNextValue();
    EXPECT_TRUE(r->Value().AsBoolean());
    r->ReadNextValue();
    EXPECT_EQ(r->GroupCode(), 85);
    EXPECT_EQ(r->Value().AsInteger(), 1) << "a code outside the table carries the integer 1";
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsInteger(), 0x112233);
    // Beyond the range of a Double either way: a bad number like any other.
    for (int kod : {40, 41}) {
        r->ReadNextValue();
        EXPECT_EQ(r->GroupCode(), kod);
        EXPECT_TRUE(r->Value().Chybne);
        EXPECT_EQ(r->Value().AsDouble(), 0.0);
    }
}

TEST(DxfAsciiReader, BackDeliversThePairOnceMore) {
    tDxf dxf;
    auto r = Ctenar(QByteArray("  8\nA\n 62\n5\n 40\n1.0\n"), dxf);
    r->ReadNextValue();
    r->ReadNextValue();
    ASSERT_EQ(r->GroupCode(), 62);
    r->Back();
    r->ReadNextValue();
    EXPECT_EQ(r->GroupCode(), 62);
    EXPECT_EQ(r->Value().AsInteger(), 5);
    r->ReadNextValue();
    EXPECT_EQ(r->GroupCode(), 40);
}

TEST(DxfAsciiReader, ReadWholeObjectStopsAtGroup101AndPushesBackTheNextObject) {
    tDxf dxf;
    {
        auto r = Ctenar(QByteArray("  0\nX\n  8\nA\n 62\n1\n101\nEmbedded Object\n 70\n3\n  0\nY\n"), dxf);
        r->ReadNextValue();
        tZaznamObjektu o;
        r->ReadWholeObject(o);
        EXPECT_EQ(o.kody, (std::vector<int>{8, 62}));
        r->ReadNextValue();
        EXPECT_EQ(r->GroupCode(), 0);
        EXPECT_EQ(r->Value().AsString(), "Y");
    }
    {
        auto r = Ctenar(QByteArray("  0\nX\n  8\nA\n 62\n1\n  0\nY\n"), dxf);
        r->ReadNextValue();
        tZaznamObjektu o;
        r->ReadWholeObject(o);
        EXPECT_EQ(o.kody, (std::vector<int>{8, 62, 0})) << "the closing group-0 pair is handed over too";
        r->ReadNextValue();
        EXPECT_EQ(r->Value().AsString(), "Y");
    }
}

TEST(DxfReader, UnknownEntitiesAreNamedOnce) {
    tDxf dxf;
    auto r = Ctenar(QByteArray("  0\nVIEWPORT\n  0\nLINE\n  0\nVIEWPORT\n  0\nENDSEC\n  0\nline\n  0\nEOF\n"), dxf);
    while (!r->Eof()) {
        r->ReadNextValue();
        if (r->Eof()) break;
        delete r->CreateEntity(dxf.Entities.get());
    }
    EXPECT_EQ(r->UnknownEntities(), (QStringList{"VIEWPORT", "line"}));
}

// Every entity kind the plan draws is made from its name as the file spells it; the same
// name in other letters is not an entity of ours and is named among the unknown ones.
TEST(DxfReader, EveryKnownEntityNameMakesItsOwnKind) {
    const char *const jmena[] = {"LINE", "CIRCLE", "ARC",    "ELLIPSE", "SOLID",  "POINT", "POLYLINE", "LWPOLYLINE",
                                 "TEXT", "MTEXT",  "ATTRIB", "INSERT",  "3DFACE", "MESH",  "SPLINE",   "HATCH"};
    for (const char *jmeno : jmena) {
        SCOPED_TRACE(jmeno);
        for (const bool malymi : {false, true}) {
            const QByteArray n = malymi ? QByteArray(jmeno).toLower() : QByteArray(jmeno);
            tDxf dxf;
            auto r = Ctenar("  0\n" + n + "\n  0\nEOF\n", dxf);
            r->ReadNextValue();
            std::unique_ptr<tDxfEntity> e(r->CreateEntity(dxf.Entities.get()));
            if (malymi) {
                EXPECT_EQ(e, nullptr);
                EXPECT_EQ(r->UnknownEntities(), QStringList{QString::fromLatin1(n)});
            } else {
                ASSERT_NE(e, nullptr);
                EXPECT_STREQ(DxfJmenoEntity(e.get()), jmeno);
                EXPECT_TRUE(r->UnknownEntities().isEmpty());
            }
        }
    }
}

// Another program may shorten or empty a drawing while it is read (nothing on Linux keeps
// it from doing so; the file is mapped, and a page past the new end would end the program):
// the reading says so, and nothing of the drawing is kept, whether the cut fell on a page
// past the new end or inside the last one. An untouched file reads whole.
TEST(DxfReader, AFileShortenedWhileItIsReadIsToldAndNothingIsKept) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("podklad.dxf"));
    QByteArray obsah("  0\nSECTION\n  2\nENTITIES\n");
    for (int i = 0; i < 3000; ++i)
        obsah += "  0\nLINE\n  8\nCesty\n 10\n" + QByteArray::number(i) + "\n 20\n1.5\n 11\n2\n 21\n3\n";
    obsah += "  0\nENDSEC\n  0\nEOF\n";
    ASSERT_GT(obsah.size(), 8 * 4096); // several pages, so that a cut leaves whole pages past the end
    struct tPripad {
        const char *nazev;
        qint64 zbyva; // bytes the other program leaves; -1 leaves the file alone
    } pripady[] = {
        {"untouched", -1},
        {"emptied", 0},
        {"cut in half", obsah.size() / 2},
        {"cut inside its last page", obsah.size() - 3},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        {
            QFile f(cesta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(obsah), obsah.size());
        }
        tDxf dxf;
        // Opened as LoadFromFile opens it; the other program cuts the file before the reading.
        auto zdroj = std::make_unique<tDxfZdroj>(cesta);
        if (p.zbyva >= 0) ASSERT_TRUE(QFile::resize(cesta, p.zbyva));
        if (p.zbyva < 0) {
            dxf.Nacti(std::move(zdroj));
            EXPECT_EQ(dxf.Entities->Count(), 3000);
            continue;
        }
        try {
            dxf.Nacti(std::move(zdroj));
            ADD_FAILURE() << "the shortened file was read without a word";
        } catch (const ExDxf &e) {
            EXPECT_TRUE(e.Zprava().contains(QStringLiteral("zkrácen"))) << e.Zprava().toStdString();
        }
        EXPECT_EQ(dxf.Entities->Count(), 0);
        EXPECT_EQ(dxf.Layers->GetLayerNr(QStringLiteral("Cesty")), -1);
        EXPECT_FALSE(dxf.Loaded());
        EXPECT_TRUE(dxf.ErrorLoading());
    }
    // An emptied file is refused with the reader's message before anything is read.
    ASSERT_TRUE(QFile::resize(cesta, 0));
    EXPECT_THROW(tDxfZdroj{cesta}, ExDxf);
}

TEST(DxfReader, HandlesAreHexadecimal) {
    tDxf dxf;
    auto r = Ctenar(QByteArray("  5\n1A\n  5\nzz\n  5\nFFFFFFFFFFFFFFFF\n"), dxf);
    r->ReadNextValue();
    EXPECT_EQ(r->ValueAsHandle(), 0x1Au);
    r->ReadNextValue();
    EXPECT_EQ(r->ValueAsHandle(), 0u);
    r->ReadNextValue();
    EXPECT_EQ(r->ValueAsHandle(), 0xFFFFFFFFFFFFFFFFull);
}

TEST(DxfBinaryReader, Release12OneByteCodesWithEscape) {
    // One-byte group codes; 255 escapes a two-byte code.
    const QByteArray data = Binarni(QByteArray(1, '\0') + Retezec("SECTION") + QByteArray(1, 2) + Retezec("ENTITIES") +
                                    QByteArray(1, '\0') + Retezec("LINE") + QByteArray(1, 8) + Retezec("0") +
                                    QByteArray(1, 10) + Cislo<double>(1.5) + QByteArray(1, '\xff') + Kod16(62) +
                                    Cislo<int16_t>(-5) + QByteArray(1, '\xff') + Kod16(1000) + Retezec("ACAD") +
                                    QByteArray(1, '\xff') + Kod16(1071) + Cislo<int32_t>(70000) +
                                    QByteArray(1, '\0') + Retezec("EOF"));
    tDxf dxf;
    auto r = Ctenar(data, dxf);
    auto *b = dynamic_cast<tDxfBinaryReader *>(r.get());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->Groupcode2B);
    std::vector<std::pair<int, QString>> pary;
    while (!r->Eof()) {
        r->ReadNextValue();
        pary.push_back({r->GroupCode(), r->Value().AsString()});
    }
    const std::vector<std::pair<int, QString>> ocekavane = {
        {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "0"}, {10, "1.5"}, {62, "-5"}, {1000, "ACAD"}, {1071, "70000"}, {0, "EOF"}};
    EXPECT_EQ(pary, ocekavane);
    EXPECT_EQ(r->GetCurrentLine(), 0);
    EXPECT_EQ(r->Position(), data.size());
}

TEST(DxfBinaryReader, TwoByteCodesAndTruncatedNumber) {
    const QByteArray data = Binarni(Kod16(0) + Retezec("LINE") + Kod16(62) + Cislo<int16_t>(3) + Kod16(310) +
                                    QByteArray("\x03\x01\x02\x03", 4) + Kod16(10) + QByteArray("\x00\x00\x00", 3));
    tDxf dxf;
    auto r = Ctenar(data, dxf);
    EXPECT_TRUE(static_cast<tDxfBinaryReader *>(r.get())->Groupcode2B);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsString(), "LINE");
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsInteger(), 3);
    r->ReadNextValue();
    EXPECT_EQ(r->Value().AsBytes(), QByteArray("\x01\x02\x03", 3));
    r->ReadNextValue();
    EXPECT_EQ(r->GroupCode(), 10);
    EXPECT_EQ(r->Value().AsDouble(), 0.0) << "a number cut short reads as 0";
    EXPECT_TRUE(r->Eof());
    EXPECT_EQ(r->Position(), data.size());
}

TEST(DxfBinaryReader, OverlongLengthsAndMissingTerminatorsStayInsideTheData) {
    // A string without its zero byte and a chunk whose length byte promises more than is
    // left: both end at the end of the data.
    for (const QByteArray &telo : {Kod16(1) + QByteArray("ABC"), Kod16(310) + QByteArray("\xff\x01\x02", 3)}) {
        tDxf dxf;
        auto r = Ctenar(Binarni(telo), dxf);
        r->ReadNextValue();
        EXPECT_TRUE(r->Eof());
        EXPECT_LE(r->Value().fTextLen, 3);
        EXPECT_EQ(r->Position(), Binarni(telo).size());
    }
}

TEST(DxfReader, EmptyAndMissingFilesRaise) {
    tDxf dxf;
    try {
        dxf.LoadFromData(QByteArray());
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), "Chyba při mapování souboru s podkladem do paměti.");
    }
    EXPECT_THROW(dxf.LoadFromFile(FixturePath("dxf/neexistuje.dxf")), ExStream);
}
