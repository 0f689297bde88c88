// The keys of tree snapshots: what is quantised, what shares a picture, where it lies; the
// snapshot file on hand-built bytes and the billboard's corners.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

#include "common/PlnyDisk.h"
#include "core/Stream.h"

#include "core/UNIBajty.h"
#include "plantdb/ModelStromuSnimky.h"

using namespace ModelStromuSnimky;

TEST(ModelStromuSnimky, Quantisation) {
    const struct {
        double a;
        int trida;
    } uhly[] = {{0, 26}, {37, 26}, {38, 47}, {53, 47}, {54, 60}, {66, 60}, {70, 73}, {79.9, 73}, {80, 85}, {90, 85}};
    for (const auto &u : uhly) EXPECT_EQ(SjednotNadhled(u.a), u.trida) << u.a;
    const int vysky[][2] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {199, 181}, {200, 181}, {250, 181}, {256, 362}, {2000000000, 32767}};
    for (const auto &v : vysky) EXPECT_EQ(SjednotVysku(v[0]), v[1]) << v[0];
    const int velikosti[][2] = {{-3, 5}, {5, 5}, {6, 10}, {14, 10}, {15, 20}, {99, 100}, {100, 100}, {250, 100}};
    for (const auto &v : velikosti) EXPECT_EQ(SjednotVelikostProcent(v[0]), v[1]) << v[0];
    // (ratio, standard ratio, class): the standard ratio stays exact.
    const int pomery[][3] = {{73, 73, 73}, {73, 80, 70}, {5, 80, 5}, {3, 80, 5}, {100, 80, 100}, {101, 80, 100},
                             {130, 80, 140}, {137, 137, 137}, {6, 80, 10}};
    for (const auto &p : pomery) EXPECT_EQ(SjednotPomerStran(p[0], p[1]), p[2]) << p[0];
}

TEST(ModelStromuSnimky, KeysAndPaths) {
    const QByteArray hash(20, '\x5A');
    tKlicSnimku a;
    a.HashDefinice = &hash;
    a.Seminko = 9;
    a.Tvar = tTvar{2, {60, 100}, {5, 50}};
    a.Nadhled = 38;
    a.VelikostProcent = 57;
    a.Pomer = 83;
    a.StandardniPomer = 70;
    a.BarvaListu = 57;
    a.BarvaKury = 40;
    const QByteArray k = Klic(a);
    ASSERT_EQ(k.size(), 4 + 20 + 4 + 11 + 2 + 2 + 4 + 4);
    // Flower and fruit colours, and values of one class, share the picture.
    tKlicSnimku b = a;
    b.BarvaKvetu = 12;
    b.BarvaPlodu = 3;
    b.Nadhled = 53;
    b.VelikostProcent = 64;
    b.Pomer = 84;
    EXPECT_EQ(Klic(b), k);
    for (auto zmena : {+[](tKlicSnimku &x) { x.Nadhled = 54; }, +[](tKlicSnimku &x) { x.Pomer = 70; },
                       +[](tKlicSnimku &x) { x.BarvaListu = 0; }, +[](tKlicSnimku &x) { x.Seminko = 10; },
                       +[](tKlicSnimku &x) { x.HashDefinice = nullptr; }}) {
        tKlicSnimku c = a;
        zmena(c);
        EXPECT_NE(Klic(c), k);
    }
    const QString text = UNI::BajtyNaHexSkupiny(UNI::Sha1Bajtu(k));
    EXPECT_EQ(CestaSnimku("/d/Snimky-c/", k), "/d/Snimky-c/" + text.left(2) + "/" + text + ".dat");
}

namespace {

// A snapshot file as its bytes: header, Int32 1, key, placement, then a 32-bit BMP of w x h
// whose pixel (x, y) is (x, y, 7, 200) as BGRA, rows bottom-up.
QByteArray BajtySnimku(int32_t w, int32_t h, const QByteArray &klic = "klic", int32_t deklarovanaSirka = 0) {
    TMemoryStream m;
    m.WriteBuffer("MCC\x1A", 4);
    WriteValues(m, uint16_t(6270), uint8_t(0), uint8_t(0), uint8_t(0), uint8_t(0));
    WriteValues(m, int32_t(1), int32_t(klic.size()));
    m.WriteBuffer(klic.constData(), klic.size());
    WriteValues(m, 0.5f, 0.1f, 0.4f, 0.8f);
    const uint32_t data = uint32_t(w * h * 4);
    m.WriteBuffer("BM", 2);
    WriteValues(m, uint32_t(54 + data), uint32_t(0), uint32_t(54));
    WriteValues(m, uint32_t(40), deklarovanaSirka ? deklarovanaSirka : w, h, uint16_t(1), uint16_t(32), uint32_t(0), data,
                int32_t(2835), int32_t(2835), uint32_t(0), uint32_t(0));
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) WriteValues(m, uint8_t(x), uint8_t(y), uint8_t(7), uint8_t(200));
    return m.Data();
}

} // namespace

TEST(ModelStromuSnimek, FileOnHandBuiltBytes) {
    const QByteArray b = BajtySnimku(256, 256);
    tModelStromuSnimek s;
    ASSERT_TRUE(s.NactiZBajtu(b));
    EXPECT_EQ(s.fHash, "klic");
    EXPECT_FLOAT_EQ(s.fBazeKmeneX, 0.5f);
    EXPECT_FLOAT_EQ(s.fBazeKmeneY, 0.1f);
    EXPECT_FLOAT_EQ(s.fSirkaVObrazku, 0.4f);
    EXPECT_FLOAT_EQ(s.fVyskaVObrazku, 0.8f);
    // Row 0 of the picture is the file's last row: top-down in memory.
    EXPECT_EQ(s.fObrazek.pixel(3, 0), qRgba(7, 0, 3, 200));
    EXPECT_EQ(s.fObrazek.pixel(250, 255), qRgba(7, 255, 250, 200));
    // Written back byte for byte, and through a file.
    EXPECT_EQ(s.BajtySouboru(), b);
    QTemporaryDir t;
    const QString cesta = t.path() + "/AB/AB-CD.dat";
    s.ZapisDoSouboru(cesta);
    tModelStromuSnimek z;
    ASSERT_TRUE(z.NactiZeSouboru(cesta));
    EXPECT_EQ(z.fObrazek, s.fObrazek);
    EXPECT_FALSE(z.NactiZeSouboru(t.path() + "/chybi.dat"));
    // A disk that refuses the rest of the picture: the write says so, and the snapshot saved
    // before under that name is still whole and still reads.
    const QByteArray stary = BajtySnimku(256, 256, "stary");
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(stary), stary.size());
    }
    {
        tPlnyDisk disk(64 * 1024);
        EXPECT_FALSE(s.ZapisDoSouboru(cesta));
    }
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), stary);
    }
    ASSERT_TRUE(z.NactiZeSouboru(cesta));
    EXPECT_EQ(z.fHash, "stary");
    EXPECT_EQ(QDir(QFileInfo(cesta).absolutePath()).entryList(QDir::Files).size(), 1);

    // Whatever is wrong, no picture results and the snapshot is rendered again.
    QByteArray cizi = b;
    cizi[2] = 'D';
    QByteArray obrovsky = BajtySnimku(2, 2, "k", 1 << 30);
    const struct {
        const char *nazev;
        QByteArray bajty;
    } spatne[] = {
        {"not 256 x 256", BajtySnimku(2, 2)},
        {"255 x 256", BajtySnimku(255, 256)},
        {"another tag", cizi},
        {"short header", b.left(9)},
        {"cut in the picture", b.left(b.size() - 1)},
        {"cut in the key", b.left(20)},
        {"a width beyond the bytes", obrovsky},
    };
    for (const auto &c : spatne) {
        tModelStromuSnimek x;
        EXPECT_FALSE(x.NactiZBajtu(c.bajty)) << c.nazev;
        EXPECT_TRUE(x.fObrazek.isNull()) << c.nazev;
    }
}

// The billboard stands the trunk base on the element's position: the point of the quad at
// the picture's trunk base height is at ground level when seen from the side.
TEST(ModelStromuSnimek, BillboardStandsOnItsTrunkBase) {
    tModelStromuSnimek s;
    s.fBazeKmeneX = 0.5f, s.fBazeKmeneY = 0.1f, s.fSirkaVObrazku = 0.5f, s.fVyskaVObrazku = 0.8f;
    const auto r = s.RohyBillboardu(60, 0, 10);
    // Bottom right, top right, top left, bottom left.
    EXPECT_FLOAT_EQ(r[0].Y, r[3].Y);
    EXPECT_FLOAT_EQ(r[1].Y, r[2].Y);
    const float baze = r[0].Y + s.fBazeKmeneY * (r[1].Y - r[0].Y);
    EXPECT_NEAR(baze, 0, 1e-5);
    const float vrchol = r[0].Y + (s.fBazeKmeneY + s.fVyskaVObrazku) * (r[1].Y - r[0].Y);
    EXPECT_NEAR(vrchol, 10, 1e-4);
    // The crown is 60 % of the height wide: 6 m across the picture's crown width.
    EXPECT_NEAR((r[0].X - r[3].X) * s.fSirkaVObrazku, 6, 1e-4);
    for (const auto &v : r) EXPECT_FLOAT_EQ(v.Z, 0);
    // From steeply above the picture's width sets the size.
    const auto shora = s.RohyBillboardu(60, 80, 10);
    EXPECT_NEAR((shora[0].X - shora[3].X) * s.fSirkaVObrazku, 6, 1e-4);
    EXPECT_GT(std::fabs(shora[1].Z - shora[0].Z), 0);
}
