// The texture library: adding textures, preview sizes, cutting tiles down, the preview cache
// with its side file, missing and damaged pictures.
#include "common/ZaznamDialogu.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/obrazky/WebpSupp.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"

#include <QFile>
#include <cmath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SlozkyTextur : testing::Test {
    QTemporaryDir dir;
    QString puvodniTextury = SlozkaTextur, puvodniData = SlozkaDat;
    uint8_t puvodniMax = ConfigDat::Config().TexturyMaxSize;
    void SetUp() override {
        SlozkaTextur = dir.filePath("tex/");
        SlozkaDat = dir.filePath("data/");
        QDir().mkpath(SlozkaTextur);
        QDir().mkpath(SlozkaDat);
        TexturyDat::Textury().Clear();
        TexturyDat::Textury().SetVelikostNahleduPx(96);
    }
    void TearDown() override {
        TexturyDat::Textury().Clear();
        SlozkaTextur = puvodniTextury;
        SlozkaDat = puvodniData;
        ConfigDat::Config().TexturyMaxSize = puvodniMax;
    }
    QString Uloz(const QImage &img, const QString &jmeno, const char *format = nullptr) {
        const QString cesta = SlozkaTextur + jmeno;
        EXPECT_TRUE(img.save(cesta, format));
        return cesta;
    }
};

}  // namespace

TEST_F(SlozkyTextur, PridaniNazvyAVelikosti) {
    tTextury &t = TexturyDat::Textury();
    t.Pridej3(3, "Dlazba B=40.bmp", "", "", -1, -1);
    tTextura *d = t.Dej(3);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->SirkaM(), 0.40);
    EXPECT_DOUBLE_EQ(d->VyskaM(), 0.40);
    EXPECT_EQ(d->Nazev(), "Dlazba");
    EXPECT_EQ(d->Soubor(), SlozkaTextur + "Dlazba B=40.bmp");
    EXPECT_EQ(d->Kategorie(), "Dlazba");
    EXPECT_EQ(t.Dej(2), nullptr);  // padded with empty slots

    t.Pridej3(4, "Sterk - hruby.jpg", "", "", 0, -1);
    EXPECT_DOUBLE_EQ(t.Dej(4)->SirkaM(), 0.4);
    EXPECT_DOUBLE_EQ(t.Dej(4)->VyskaM(), 0.4);
    EXPECT_EQ(t.Dej(4)->Nazev(), "Sterk - hruby");
    EXPECT_EQ(t.Dej(4)->Kategorie(), "Sterk");
    t.Pridej3(5, "Voda B=x.png", "Voda", "Hladina", 1.5, 0.5);
    EXPECT_DOUBLE_EQ(t.Dej(5)->SirkaM(), 1.5);
    EXPECT_DOUBLE_EQ(t.Dej(5)->VyskaM(), 0.5);
    EXPECT_EQ(t.Dej(5)->Nazev(), "Hladina");

    t.PridejList600dpi(202, "Javor.jpg", 3761);
    EXPECT_NEAR(t.Dej(202)->SirkaM(), 0.1592, 1e-4);
    EXPECT_DOUBLE_EQ(t.Dej(202)->SirkaM(), t.Dej(202)->VyskaM());
    EXPECT_EQ(t.Dej(202)->Kategorie(), "List");
    EXPECT_EQ(t.Dej(202)->Soubor(), SlozkaTextur + "List/Javor.jpg");
    EXPECT_EQ(t.Dej(202)->Nazev(), "Javor");
    t.PridejKuru(264, "Dub.jpg");
    EXPECT_DOUBLE_EQ(t.Dej(264)->SirkaM(), 0.25);
    EXPECT_DOUBLE_EQ(t.Dej(264)->VyskaM(), 1.0);
    EXPECT_EQ(t.Dej(264)->Kategorie(), "Kůra");
    EXPECT_EQ(t.Dej(264)->Soubor(), SlozkaTextur + "Kura/Dub.jpg");

    EXPECT_THROW(t.Dej(5000), ExHortana);
    EXPECT_EQ(t.Najdi(5000), nullptr);
    EXPECT_EQ(t.Najdi(-1), nullptr);

    // User textures take the first empty slot from 512 on.
    const int a = t.PridejVlastni(std::make_unique<tTextura>(QByteArray("uid-a"), "a.png", "", "A", 1, 1));
    const int b = t.PridejVlastni(std::make_unique<tTextura>(QByteArray("uid-b"), "b.png", "", "B", 1, 1));
    EXPECT_EQ(a, 512);
    EXPECT_EQ(b, 513);
    EXPECT_EQ(t.DejExtTexturu("uid-b"), t.Dej(513));
    EXPECT_EQ(t.DejExtTexturu("uid-c"), nullptr);
    t.OdstranVsechnyVlastni();
    EXPECT_EQ(t.Dej(512), nullptr);
    EXPECT_NE(t.Dej(3), nullptr);
}

TEST_F(SlozkyTextur, KrokyVelikostiNahledu) {
    tTextury &t = TexturyDat::Textury();
    t.SetVelikostNahleduPx(300);
    EXPECT_EQ(t.VelikostNahleduPx(), 240);
    t.ZvetsiVelikostNahledu();
    EXPECT_EQ(t.VelikostNahleduPx(), 240);
    t.SetVelikostNahleduPx(96);
    t.ZmensiVelikostNahledu();
    EXPECT_EQ(t.VelikostNahleduPx(), 64);
    t.SetVelikostNahleduPx(48);
    t.ZmensiVelikostNahledu();
    EXPECT_EQ(t.VelikostNahleduPx(), 48);
    t.ZvetsiVelikostNahledu();
    EXPECT_EQ(t.VelikostNahleduPx(), 64);
}

TEST_F(SlozkyTextur, OrezaniDilkuPredZmensenim) {
    // 2048 x 2048 of 4 x 4 tiles: the top-left 1024 x 1024 red, the rest blue.
    QImage img(2048, 2048, QImage::Format_RGB888);
    img.fill(Qt::blue);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) img.setPixelColor(x, y, Qt::red);
    Uloz(img, "Velka.bmp", "BMP");
    ConfigDat::Config().TexturyMaxSize = 3;  // q = 512
    struct {
        int minPx;
        int dilky;
        double sirkaM;
        bool modra;
    } pripady[] = {{256, 2, 1.0, false}, {64, 4, 2.0, true}, {0, 4, 2.0, true}};
    for (const auto &p : pripady) {
        tTextury &t = TexturyDat::Textury();
        t.Pridej3(10, "Velka.bmp", "", "", 2.0, 2.0);
        t.NastavDelitelnost(10, 4, 4, 1, 1, p.minPx, p.minPx);
        tTextura *tx = t.Dej(10);
        const QImage *b = tx->ImageBmp();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->size(), QSize(512, 512));
        EXPECT_EQ(tx->ImgDelitelnostX(), p.dilky);
        EXPECT_DOUBLE_EQ(tx->SirkaM(), p.sirkaM);
        EXPECT_DOUBLE_EQ(tx->VyskaM(), p.sirkaM);
        EXPECT_EQ(tx->OrigSirkaPx(), 2048);
        // Held red first: the last corner is blue only when all tiles were kept.
        const uchar *roh = b->constScanLine(511) + 3 * 511;
        EXPECT_EQ(roh[2] == 255 && roh[0] == 0, p.modra) << p.minPx;
        tx->UvolniImg();
        EXPECT_DOUBLE_EQ(tx->SirkaM(), 2.0);
    }
}

TEST_F(SlozkyTextur, NulovyPocetDilkuNeboVelikostDilku) {
    // Tile counts and least tile sizes of 0 leave the picture whole instead of dividing by zero.
    QImage img(600, 400, QImage::Format_RGB888);
    img.fill(Qt::gray);
    Uloz(img, "Nula.bmp", "BMP");
    ConfigDat::Config().TexturyMaxSize = 1;  // q = 128
    const int pripady[][6] = {{0, 4, 1, 1, 64, 64}, {4, 0, 0, 0, 64, 64}, {4, 4, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}};
    for (const auto &p : pripady) {
        tTextury &t = TexturyDat::Textury();
        t.Pridej3(1, "Nula.bmp", "", "", 1.5, 1);
        t.NastavDelitelnost(1, p[0], p[1], p[2], p[3], p[4], p[5]);
        const QImage *b = t.Dej(1)->ImageBmp();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->size(), QSize(157, 105));  // whole, shrunk by sqrt(128² / (600 x 400))
        EXPECT_TRUE(std::isfinite(t.Dej(1)->SirkaM()));
        EXPECT_GT(t.Dej(1)->SirkaM(), 0);
    }
}

TEST_F(SlozkyTextur, CacheNahleduSBocnimSouborem) {
    QImage img(300, 200, QImage::Format_RGB888);
    img.fill(QColor(10, 150, 20));
    const QString cesta = Uloz(img, "Trava.png");
    tTextury &t = TexturyDat::Textury();
    t.Pridej3(7, "Trava.png", "", "", 1, 1);
    const QImage *n = t.Dej(7)->DejNahled();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->width() * n->height() <= 96 * 96, true);
    const QString cache = tTextura::SouborNahledu(cesta, 96);
    EXPECT_TRUE(cache.startsWith(SlozkaDat + "Textury-c/96-"));
    ASSERT_TRUE(QFile::exists(cache));
    QFile bok(cache.left(cache.size() - 5) + ".dat");
    ASSERT_TRUE(bok.open(QIODevice::ReadOnly));
    // "TDI", version 627, sub-version 0 (a side file holds no plan element), then 300 × 200.
    EXPECT_EQ(bok.readAll().toHex(), QByteArray("5444491a730200000000" "2c010000c8000000"));
    bok.close();
    // The file system tells case apart, so the hash is of the path as written.
    EXPECT_NE(tTextura::SouborNahledu(SlozkaTextur + "trava.png", 96), cache);

    // A second library serves the preview from the cache even without the picture.
    QFile::remove(cesta);
    t.Pridej3(7, "Trava.png", "", "", 1, 1);
    ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
    EXPECT_EQ(t.Dej(7)->OrigSirkaPx(), 300);
    EXPECT_EQ(t.Dej(7)->NahledDelitelnostX(), 1);

    // A hand-written side file gives its sizes; a wrong tag only loses them.
    const struct {
        const char *hex;
        int w, h;
    } boky[] = {{"5444491a7302000000 00d2040000 37020000", 1234, 567},
                {"5844491a7302000000 00d2040000 37020000", 0, 0},
                {"5444491a73", 0, 0}};
    for (const auto &b : boky) {
        QFile f(cache.left(cache.size() - 5) + ".dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromHex(QByteArray(b.hex).replace(' ', "")));
        f.close();
        t.Pridej3(7, "Trava.png", "", "", 1, 1);
        ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
        EXPECT_EQ(t.Dej(7)->OrigSirkaPx(), b.w);
        EXPECT_EQ(t.Dej(7)->OrigVyskaPx(), b.h);
    }
}

// The preview cache only saves time: a cached preview cut short or damaged, or a cache folder
// that cannot be written, must neither fail a sound texture nor show a message.
TEST_F(SlozkyTextur, PoskozenaNeboNezapisovatelnaCacheNahledu) {
    QImage img(300, 200, QImage::Format_RGB888);
    img.fill(QColor(10, 150, 20));
    const QString cesta = Uloz(img, "Trava.png");
    const QString cache = tTextura::SouborNahledu(cesta, 96);
    enum tPripad { poskozena, zkracena, slozkaJeSoubor };
    for (const tPripad pripad : {poskozena, zkracena, slozkaJeSoubor}) {
        SCOPED_TRACE(int(pripad));
        QDir(SlozkaDat + "Textury-c").removeRecursively();
        QFile::remove(SlozkaDat + "Textury-c");
        tZaznamDialogu dialogy;
        tTextury &t = TexturyDat::Textury();
        if (pripad == slozkaJeSoubor) {
            QFile f(SlozkaDat + "Textury-c");  // the cache folder cannot be made
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            t.Pridej3(7, "Trava.png", "", "", 1, 1);
            ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
            QFile f(cache);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QByteArray dobra = f.readAll();
            ASSERT_GT(dobra.size(), 40);
            f.resize(0);
            f.seek(0);
            if (pripad == poskozena) f.write(QByteArray("RIFF") + QByteArray(dobra.size() - 4, 'x'));
            else f.write(dobra.left(dobra.size() / 2));
        }
        t.Pridej3(7, "Trava.png", "", "", 1, 1);
        const QImage *n = t.Dej(7)->DejNahled();
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(t.Dej(7)->ChybaPriNacitani());
        EXPECT_EQ(QColor(n->pixel(n->width() / 2, n->height() / 2)).green(), 150);
        EXPECT_EQ(t.Dej(7)->OrigSirkaPx(), 300);
        EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.zaznamy[0].text.toStdString();
        if (pripad != slozkaJeSoubor) {
            // The damaged file was made again: the next library reads it from the cache.
            t.Pridej3(7, "Trava.png", "", "", 1, 1);
            QFile::rename(cesta, cesta + ".pryc");
            ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
            EXPECT_EQ(t.Dej(7)->OrigSirkaPx(), 300);
            QFile::rename(cesta + ".pryc", cesta);
        }
    }
}

// A picture put where a cached preview's picture was (a user texture added again under the
// name a removed one freed, a texture file replaced) shows itself, not the old preview.
TEST_F(SlozkyTextur, NovyObrazekNaMisteStarehoMaNovyNahled) {
    const struct {
        QColor stara, nova;
        int posunSekund;  // the new picture's time against the cached preview's
        bool novyNahled;
    } pripady[] = {{QColor(10, 150, 20), QColor(200, 30, 40), 60, true},
                   {QColor(10, 150, 20), QColor(200, 30, 40), -60, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.posunSekund);
        QDir(SlozkaDat + "Textury-c").removeRecursively();
        QImage img(300, 200, QImage::Format_RGB888);
        img.fill(p.stara);
        const QString cesta = Uloz(img, "Trava.png");
        tTextury &t = TexturyDat::Textury();
        t.Pridej3(7, "Trava.png", "", "", 1, 1);
        ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
        const QString cache = tTextura::SouborNahledu(cesta, 96);
        ASSERT_TRUE(QFile::exists(cache));

        img.fill(p.nova);
        Uloz(img, "Trava.png");
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(cache).lastModified().addSecs(p.posunSekund),
                                  QFileDevice::FileModificationTime));
        f.close();
        t.Pridej3(7, "Trava.png", "", "", 1, 1);
        const QImage *n = t.Dej(7)->DejNahled();
        ASSERT_NE(n, nullptr);
        const QColor c(n->pixel(n->width() / 2, n->height() / 2));
        // Held red and blue exchanged.
        const QColor cekana = p.novyNahled ? p.nova : p.stara;
        EXPECT_EQ(c.green(), cekana.green());
        EXPECT_EQ(c.blue(), cekana.red());
        if (p.novyNahled) {
            // Made again and cached again, so that the next library reads it from the cache
            // even while the picture is dated ahead of the clock.
            ASSERT_TRUE(QFile::exists(cache));
            QFile::rename(cesta, cesta + ".pryc");
            t.Pridej3(7, "Trava.png", "", "", 1, 1);
            ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
            EXPECT_EQ(QColor(t.Dej(7)->DejNahled()->pixel(0, 0)).blue(), p.nova.red());
            QFile::rename(cesta + ".pryc", cesta);
            // With the picture back the cache still serves: a side file marked by hand gives
            // its sizes only when the preview is read from the cache.
            QFile bok(cache.left(cache.size() - 5) + ".dat");
            ASSERT_TRUE(bok.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bok.write(QByteArray::fromHex("5444491a730200000000d204000037020000"));
            bok.close();
            t.Pridej3(7, "Trava.png", "", "", 1, 1);
            ASSERT_NE(t.Dej(7)->DejNahled(), nullptr);
            EXPECT_EQ(t.Dej(7)->OrigSirkaPx(), 1234);
        }
    }
}

TEST_F(SlozkyTextur, ChybejiciAPoskozenyObrazek) {
    tZaznamDialogu dialogy;
    tTextury &t = TexturyDat::Textury();
    t.Pridej3(1, "Neni.png", "", "", 1, 1);
    EXPECT_EQ(t.Dej(1)->DejNahled(), nullptr);
    EXPECT_TRUE(t.Dej(1)->ChybaPriNacitani());
    EXPECT_EQ(t.Dej(1)->NahradniBarva(), 0);  // black
    EXPECT_EQ(t.Dej(1)->ImageBmp(), nullptr);

    QFile f(SlozkaTextur + "Poskozena.png");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1A\n this is not a picture");
    f.close();
    t.Pridej3(2, "Poskozena.png", "", "", 1, 1);
    EXPECT_EQ(t.Dej(2)->DejNahled(), nullptr);
    EXPECT_EQ(t.Dej(2)->ImageBmp(), nullptr);
    EXPECT_EQ(t.Dej(2)->DejNahled(), nullptr);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);  // shown once
    EXPECT_EQ(dialogy.zaznamy[0].text, "Chyba při zpracování obrázku ve formátu PNG.");

    QFile g(SlozkaTextur + "Jiny.gif");
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("GIF89a");
    g.close();
    t.Pridej3(3, "Jiny.gif", "", "", 1, 1);
    EXPECT_EQ(t.Dej(3)->ImageBmp(), nullptr);
    EXPECT_EQ(t.Dej(3)->NahradniBarva(), 0x808080);  // nothing loaded: grey
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
}

TEST_F(SlozkyTextur, NahradniBarvaAPruhlednost) {
    QImage img(4, 2, QImage::Format_ARGB32);
    img.fill(qRgba(200, 100, 0, 255));
    img.setPixel(0, 0, qRgba(0, 0, 255, 100));  // not counted: alpha below 129
    Uloz(img, "Pruhledna.png");
    tTextury &t = TexturyDat::Textury();
    t.Pridej3(1, "Pruhledna.png", "", "", 1, 1);
    EXPECT_TRUE(t.Dej(1)->TexturaJePruhledna());
    EXPECT_EQ(t.Dej(1)->NahradniBarva(), Barva::RGB(200, 100, 0));
    // Held red first for OpenGL.
    const QImage *b = t.Dej(1)->ImageBmp();
    EXPECT_EQ(b->constScanLine(1)[0], 200);
}
