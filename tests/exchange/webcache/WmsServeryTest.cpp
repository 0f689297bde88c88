// The known web map servers' file: both string forms, byte for byte, and the damaged or
// foreign files that must never be written over.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ZaznamDialogu.h"
#include "exchange/webcache/WmsServery.h"
#include "project/ZaznamyPomocne.h"

using namespace Qt::StringLiterals;

namespace {

// The head is ten bytes: a four-byte tag, a 16-bit version, a zero byte and three more filler
// bytes. The tests below replace or cut parts of it.
QByteArray HlavaWms(int verze) { return B().add("WMS\x1A").i16(verze).u8(0).n(3); }

// The two servers in the 16-bit form of 6270.
QByteArray Soubor6270() {
    // Each server is stored as name, address and note, in that order.
    return B().add(HlavaWms(6270)).i32(2)
        .s(u"ČÚZK ortofoto"_s).s(u"https://ags.example/wms?"_s).s(u"Letecké snímky"_s)
        .s(u"Říční síť"_s).s(u"http://voda.example/wms"_s).s(QString());
}

// The same servers at 4899: two skipped bytes each, then code page 1250 strings.
QByteArray Soubor4899() {
    // The length counts bytes of the code page, one for each letter, and not UTF-8 bytes.
    auto a = [](B &b, const QByteArray &cp1250) { b.i32(cp1250.size()).add(cp1250); };
    B b;
    b.add(HlavaWms(4899)).i32(2);
    // The filler is not zero, so a reader that fails to skip it would take it for part of the
    // string length.
    b.n(2, 0x5A);
    a(b, "\xC8\xDA\x5A\x4B ortofoto");
    a(b, "https://ags.example/wms?");
    a(b, "Leteck\xE9 sn\xEDmky");
    b.n(2, 0x5A);
    // The last byte, 0x9D, is a letter in code page 1250 but a control code in ISO 8859-2, so
    // reading with the wrong table would show.
    a(b, "\xD8\xED\xE8n\xED s\xED\x9D");
    a(b, "http://voda.example/wms");
    a(b, "");
    return b;
}

// A file that cannot be opened gives the same empty result as an empty one, which is why the test
// below checks for the backup with QFile::exists.
QByteArray ObsahSouboruWms(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void ZapisSouboruWms(const QString &soubor, const QByteArray &data) {
    QFile f(soubor);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(WmsServery, BothVersionsReadAndWriteTheCurrentFormByteForByte) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u"WmsSrvrs.dat"_s);
    // Both rounds share one folder, so the second must also replace the backup left by the first.
    for (const QByteArray &data : {Soubor4899(), Soubor6270()}) {
        ZapisSouboruWms(soubor, data);
        tWmsServeryInfo s(soubor);
        ASSERT_EQ(s.Count(), 2);
        EXPECT_EQ(s[0].fNazev, u"ČÚZK ortofoto"_s);
        EXPECT_EQ(s[0].fAdresa, u"https://ags.example/wms?"_s);
        EXPECT_EQ(s[0].fPoznamka, u"Letecké snímky"_s);
        EXPECT_EQ(s[1].fNazev, u"Říční síť"_s);
        EXPECT_EQ(s[1].fPoznamka, QString());
        EXPECT_TRUE(s.SmiUlozit());
        s.UlozDoSouboru();
        EXPECT_EQ(ObsahSouboruWms(soubor), Soubor6270());
        // The previous file is kept beside it.
        EXPECT_EQ(ObsahSouboruWms(dir.filePath(u"WmsSrvrs.bak"_s)), data);
    }
}

TEST(WmsServery, OnlyAListReadWholeIsWrittenBackAtTheEnd) {
    const QByteArray cely = Soubor6270();
    // An empty data field means that no file is created. A list cut short still offers the servers
    // read before the cut, yet it must not be saved.
    struct {
        const char *nazev;
        QByteArray data;
        int pocet;
        bool zapsat;
    } pripady[] = {
        {"missing file", QByteArray(), 0, true},
        {"foreign tag", B().add("WMX\x1A").add(cely.mid(4)), 0, false},
        {"short head", QByteArray("WMS\x1A\x7E", 5), 0, false},
        {"cut in the second server", cely.left(cely.size() - 6), 1, false},
        {"count beyond the bytes", B().add(HlavaWms(6270)).i32(1000000).n(30), 0, false},
        {"negative count", B().add(HlavaWms(6270)).i32(-1), 0, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        QTemporaryDir dir;
        const QString soubor = dir.filePath(u"WmsSrvrs.dat"_s);
        if (!c.data.isEmpty()) ZapisSouboruWms(soubor, c.data);
        // The dialog recorder is in place before the file is opened, so a message shown on opening
        // or closing would be caught.
        tZaznamDialogu dialogy;
        WmsServeryGlobalne::Otevri(dir.path() + u"/"_s);
        ASSERT_NE(WmsServeryGlobalne::Servery(), nullptr);
        EXPECT_EQ(WmsServeryGlobalne::Servery()->Count(), c.pocet);
        EXPECT_EQ(WmsServeryGlobalne::Servery()->SmiUlozit(), c.zapsat);
        // Closing saves the list when that is allowed and then releases it. For a missing file
        // this creates one with a head and a count of zero.
        WmsServeryGlobalne::Zavri();
        EXPECT_EQ(WmsServeryGlobalne::Servery(), nullptr);
        EXPECT_TRUE(dialogy.zaznamy.empty());
        if (c.zapsat) {
            EXPECT_EQ(ObsahSouboruWms(soubor), B().add(HlavaWms(6270)).i32(0).d);
        } else {
            EXPECT_EQ(ObsahSouboruWms(soubor), c.data) << "the file is left as it was";
            EXPECT_FALSE(QFile::exists(dir.filePath(u"WmsSrvrs.bak"_s)));
        }
    }
}

} // namespace
