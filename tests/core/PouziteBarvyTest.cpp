// The recently used colours: order, the limit of 20, palette indexes and the file
// "Barvy.dat" read from hand-built bytes, damaged files and the safe save.
#include "core/PouziteBarvyUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Fixtures.h"
#include "core/Stream.h"
#include <QDir>
#include <QFileInfo>

namespace {
// Colours are written as 0xAARRGGBB, so the leading FF makes them opaque.
constexpr TAlphaColor Cervena = 0xFFFF0000u;
constexpr TAlphaColor Zelena = 0xFF00FF00u;

// The count written to the file and the number of colours that follow are separate, so that a
// damaged file can be built. The count starts at byte 10 and the colours at byte 14. Colour number
// i has the value i + 1 with full alpha, which shows its place after reading.
QByteArray Soubor(const char *tag, int32_t pocet, int skutecne) {
    QByteArray b(tag, 3);
    b += char(0x1A);
    b += Hex("73 02 00 00 00 00");  // version 627, sub-version 0, three zeros
    b.append(reinterpret_cast<const char *>(&pocet), 4);
    for (int i = 0; i < skutecne; ++i) {
        const uint32_t c = 0xFF000000u | uint32_t(i + 1);
        b.append(reinterpret_cast<const char *>(&c), 4);
    }
    return b;
}

// WriteOnly empties an existing file, so a short case keeps no tail of a longer one before it. The
// file is closed on return, before the list reads it. ASSERT_TRUE needs a void function and leaves
// only this one.
void Zapis(const QString &cesta, const QByteArray &b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
} // namespace

TEST(PouziteBarvy, PoradiLimitAPaleta) {
    tPouziteBarvy l;
    l.PridejBarvu(Cervena);
    l.PridejBarvu(Zelena);
    // Adding a colour that is already in the list moves it to the front instead of storing it
    // twice.
    l.PridejBarvu(Cervena);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.Dej(0), Cervena);
    EXPECT_EQ(l.Dej(1), Zelena);
    // After 21 new colours the limit has pushed out red, green and colour 1. The newest, 21
    // (0x15), is at index 0 and colour 2 at index 19.
    for (uint32_t i = 1; i <= 21; ++i) l.PridejBarvu(0xFF000000u | i);
    ASSERT_EQ(l.size(), 20);
    EXPECT_EQ(l.Dej(0), 0xFF000015u);
    EXPECT_EQ(l.Dej(19), 0xFF000002u);
    // An index outside the list gives 0 and raises nothing.
    EXPECT_EQ(l.Dej(-1), 0u);
    EXPECT_EQ(l.Dej(20), 0u);
    EXPECT_EQ(l.NajdiBarvu(0xFF000002u), 19);
    EXPECT_EQ(l.NajdiBarvu(Cervena), -1);

    tPouziteBarvy p;
    p.PridejBarvuPalety(255);
    EXPECT_EQ(p.Dej(0), 0u);
    p.PridejBarvuPalety(12);
    EXPECT_EQ(p.Dej(0), 0xFFFF0000u);  // opaque red
    p.PridejBarvuRgb(Barva::RGB(0, 0, 255));
    EXPECT_EQ(p.Dej(0), 0xFF0000FFu);
}

TEST(PouziteBarvy, CteniSouboru) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath("Barvy.dat");
    struct Pripad {
        const char *nazev;
        QByteArray bajty;
        int ocekavano;
    };
    // A wrong tag or a cut header gives an empty list, while a count larger than the data gives
    // the whole colours that are there. The last case keeps 20 bytes: 10 of header, 4 of count,
    // one colour and half of the next, so one colour is read.
    const Pripad pripady[] = {
        {"25 colours cut to the newest 20", Soubor("SBa", 25, 25), 20},
        {"3 colours", Soubor("SBa", 3, 3), 3},
        {"other tag", Soubor("SBx", 3, 3), 0},
        {"count beyond the data", Soubor("SBa", 10, 4), 4},
        {"huge count", Soubor("SBa", 0x7FFFFFFF, 2), 2},
        {"negative count", Soubor("SBa", -5, 2), 0},
        {"truncated header", QByteArray("SBa\x1A\x73", 5), 0},
        {"truncated inside a colour", Soubor("SBa", 3, 3).left(10 + 4 + 4 + 2), 1},
    };
    for (const auto &p : pripady) {
        Zapis(cesta, p.bajty);
        tPouziteBarvy l;
        // The colour put in first must be gone afterwards, even when the file is refused.
        l.PridejBarvu(Cervena);
        EXPECT_NO_THROW(l.TryToRead(cesta)) << p.nazev;
        ASSERT_EQ(l.size(), p.ocekavano) << p.nazev;
        for (int i = 0; i < l.size(); ++i) EXPECT_EQ(l.Dej(i), 0xFF000000u | uint32_t(i + 1)) << p.nazev;
    }
    tPouziteBarvy l;
    l.PridejBarvu(Cervena);
    l.TryToRead(dir.filePath("neni.dat"));
    EXPECT_TRUE(l.isEmpty());

    // A file that names a colour twice: the picker offers it once, at its newest place.
    QByteArray dvakrat = Soubor("SBa", 0, 0);
    const int32_t tri = 3;
    // Puts the count 3 over the zero at byte 10; the three colours then follow the 14 bytes
    // already there.
    dvakrat.replace(10, 4, QByteArray(reinterpret_cast<const char *>(&tri), 4));
    for (const uint32_t c : {Cervena, Zelena, Cervena}) dvakrat.append(reinterpret_cast<const char *>(&c), 4);
    Zapis(cesta, dvakrat);
    l.TryToRead(cesta);
    ASSERT_EQ(l.size(), 2);
    // The file lists the newest colour first, so red keeps its first place and the later repeat is
    // dropped.
    EXPECT_EQ(l.Dej(0), Cervena);
    EXPECT_EQ(l.Dej(1), Zelena);
}

TEST(PouziteBarvy, ZapisPrazdnehoAZpetneCteni) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath("Barvy.dat");
    tPouziteBarvy prazdny;
    prazdny.TryToWrite(cesta);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // Closed before the path is written again below, as Windows can refuse to replace a file that
    // is still open.
    f.close();
    ASSERT_EQ(b.size(), 14);
    // Version 627, sub-version 0: the list holds no plan element.
    EXPECT_EQ(b, Hex("53 42 61 1A 73 02 00 00 00 00 00 00 00 00"));

    tPouziteBarvy l;
    l.PridejBarvu(Zelena);
    l.PridejBarvu(Cervena);
    l.TryToWrite(cesta);
    tPouziteBarvy zpet;
    zpet.TryToRead(cesta);
    EXPECT_EQ(zpet, l);
    EXPECT_FALSE(QFile::exists(cesta + ".~tmp"));
}

TEST(PouziteBarvy, NepovedenyZapisNechaUlozeny) {
    QTemporaryDir dir;
    // A folder that does not exist: the save fails silently and leaves nothing behind.
    const QString cesta = dir.filePath("neni/Barvy.dat");
    tPouziteBarvy l;
    l.PridejBarvu(Cervena);
    EXPECT_NO_THROW(l.TryToWrite(cesta));
    EXPECT_FALSE(QFileInfo::exists(cesta));
    EXPECT_FALSE(QFileInfo::exists(cesta + ".~tmp"));
}
