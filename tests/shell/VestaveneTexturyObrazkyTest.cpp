// The pictures the build writes for the built-in texture table: every texture of the table reads
// back from the sample data in the format its name gives and is not one flat colour, leaves
// keep their transparency, and the material chooser shows them in its cells (blank cells were
// the fault: the table named files that did not exist).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

#include "CestyBuildu.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/ui/MaterialVyber.h"
#include "canvas/ui/frMaterial.h"
#include "core/Slozky.h"
#include "core/ui/DrawGrid.h"
#include "shell/VestaveneTextury.h"
#include "common/Cekani.h"

namespace {

class VestaveneTexturyObrazky : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fTextury = SlozkaTextur;
        fData = SlozkaDat;
        SlozkaTextur = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Textury/");
        // Thumbnails the library caches go to a folder of the test's own.
        SlozkaDat = fDir.path() + QLatin1Char('/');
        TexturyDat::Textury().Clear();
        // Thumbnails as large as the pictures: read as they are, with no cached copy written.
        TexturyDat::Textury().SetVelikostNahleduPx(128);
        VestaveneTextury::Registruj(TexturyDat::Textury());
    }
    void TearDown() override {
        TexturyDat::Textury().Clear();
        SlozkaTextur = fTextury;
        SlozkaDat = fData;
    }
    static int PocetBarev(const QImage &img) {
        std::set<QRgb> barvy;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) barvy.insert(img.pixel(x, y) | 0xFF000000u);
        return int(barvy.size());
    }
    QTemporaryDir fDir;
    QString fTextury, fData;
};

TEST_F(VestaveneTexturyObrazky, EveryTableTextureReadsAsAPicture) {
    tTextury &lib = TexturyDat::Textury();
    int obecnych = 0, listu = 0, kur = 0;
    for (int id = 0; id < lib.Count(); ++id) {
        tTextura *t = lib.Najdi(id);
        if (!t || !t->Vyrobce().isEmpty()) continue;  // the manufacturer's pictures have a test of their own
        SCOPED_TRACE(t->Soubor().toStdString());
        ASSERT_TRUE(QFile::exists(t->Soubor()));
        const QImage *n = t->DejNahled();
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(t->ChybaPriNacitani());
        EXPECT_GT(PocetBarev(*n), 8);
        if (t->Kategorie() == QStringLiteral("List")) {
            ++listu;
            EXPECT_TRUE(t->TexturaJePruhledna());
        } else if (t->Kategorie() == QStringLiteral("Kůra")) {
            ++kur;
        } else {
            ++obecnych;
            // A Windows bitmap of 24 bits a pixel.
            QFile f(t->Soubor());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray hlavicka = f.read(30);
            ASSERT_EQ(hlavicka.size(), 30);
            EXPECT_EQ(hlavicka.left(2), QByteArray("BM"));
            EXPECT_EQ(uint8_t(hlavicka[28]), 24);
        }
    }
    // Every row of the table: 657 general textures, 62 leaves, 39 barks.
    EXPECT_EQ(obecnych, 657);
    EXPECT_EQ(listu, 62);
    EXPECT_EQ(kur, 39);
}

TEST_F(VestaveneTexturyObrazky, TheChooserShowsThePavingThumbnails) {
    tMaterial m;
    m.SetTextInt(5);  // "Dlažba 35"
    TMaterialVyberForm d;
    d.Nastav(&m);
    d.resize(1000, 700);
    d.show();
    ASSERT_TRUE(Cekani::Ukazano(&d));
    QCoreApplication::processEvents();
    TfrMaterialFrame *f = d.MatFrame;
    ASSERT_NE(f->eKategorieInt->currentItem(), nullptr);
    EXPECT_EQ(f->eKategorieInt->currentItem()->text(0), QStringLiteral("Dlažba"));
    tDrawGrid *g = f->GridTextInt;
    const QImage obraz = g->viewport()->grab().toImage();
    // The cells of the row the grid opens on, that of the material's texture: each shows a
    // picture, not the blank background.
    const QColor pozadi = g->palette().color(QPalette::Base);
    ASSERT_GE(g->Row(), 0);
    for (int sloupec = 0; sloupec < std::min(3, g->ColCount()); ++sloupec) {
        SCOPED_TRACE(sloupec);
        const QRect r = g->CellRect(sloupec, g->Row());
        ASSERT_TRUE(g->viewport()->rect().contains(r));
        ASSERT_FALSE(r.isEmpty());
        const QImage bunka = obraz.copy(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
        EXPECT_GT(PocetBarev(bunka), 8);
        EXPECT_NE(bunka.pixel(bunka.width() / 2, bunka.height() / 2) | 0xFF000000u, pozadi.rgb());
    }
    d.reject();
}

} // namespace
