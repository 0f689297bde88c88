// The sky picker: thumbnails loaded in the background (the preferred picture first), missing
// and damaged pictures without one, the choice it answers, and a close that leaves no task
// behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Slozky.h"
#include "terrain3d/Obloha.h"
#include "terrain3d/ui/OblohaVyberForm.h"
#include "common/Cekani.h"

namespace {
// A data folder of the test's own with sky pictures of a size (some numbers left out, one
// damaged), pointed at for the test's life.
struct tSlozkaOblohy {
    tSlozkaOblohy(int w, int h, const std::vector<int> &chybi, int poskozeny) : puvodni(SlozkaDat) {
        SlozkaDat = dir.path() + QLatin1Char('/');
        // A red ramp from left to right: one row, stretched down.
        QImage radek(w, 1, QImage::Format_RGB888);
        for (int x = 0; x < w; ++x) radek.setPixelColor(x, 0, QColor(x * 255 / w, 90, 200));
        const QImage o = radek.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int i = 0; i < tObloha::PocetSnimkuOblohy; ++i) {
            const QString cesta = SlozkaDat + tObloha::DejJmenoSouboru(i);
            if (std::find(chybi.begin(), chybi.end(), i) != chybi.end()) continue;
            if (i == poskozeny) {
                QFile f(cesta);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("\xFF\xD8\xFF\xE0 not really a picture");
                continue;
            }
            EXPECT_TRUE(o.save(cesta, "JPG", 90));
        }
    }
    ~tSlozkaOblohy() { SlozkaDat = puvodni; }
    QTemporaryDir dir;
    QString puvodni;
};
} // namespace

TEST(OblohaVyberForm, ThumbnailsTheChoiceAndWhatCannotBeRead) {
    tSlozkaOblohy slozka(1024, 256, {3, 29}, 12);
    TOblohaVyberForm f;
    f.VychoziCisloOblohy = 16;
    f.show();
    f.PockejNaNacteni();
    // The preferred picture's cell is selected; every readable picture has a thumbnail of the
    // cell's size, a missing or damaged one none.
    EXPECT_EQ(f.grObloha->Vybrana(), 16);
    EXPECT_EQ(f.PocetNactenych(), tObloha::PocetSnimkuOblohy - 3);
    for (int i = 0; i < tObloha::PocetSnimkuOblohy; ++i) {
        const QImage n = f.Nahled(i);
        if (i == 3 || i == 29 || i == 12) {
            EXPECT_TRUE(n.isNull()) << i;
            continue;
        }
        ASSERT_FALSE(n.isNull()) << i;
        EXPECT_EQ(n.size(), QSize(TOblohaVyberForm::kSirkaNahledu, TOblohaVyberForm::kVyskaNahledu)) << i;
        // Stretched, not cut: the picture's red ramp runs across the whole thumbnail.
        EXPECT_LT(n.pixelColor(2, 30).red(), 40) << i;
        EXPECT_GT(n.pixelColor(n.width() - 3, 30).red(), 215) << i;
    }
    EXPECT_TRUE(f.Nahled(30).isNull());
    // On a screen too low for the ten rows the selected cell is scrolled into view, when the
    // picker opens on it and as the keys move it.
    auto *posuv = f.findChild<QScrollArea *>();
    ASSERT_NE(posuv, nullptr);
    const auto viditelna = [&] {
        const QRect b = f.grObloha->Bunka(f.grObloha->Vybrana());
        return QRect(f.grObloha->mapTo(posuv->viewport(), b.topLeft()), b.size());
    };
    EXPECT_TRUE(posuv->viewport()->rect().contains(viditelna())) << f.grObloha->Vybrana();
    // The keys move the selection within the grid; OK answers the cell's picture.
    struct {
        Qt::Key klavesa;
        int vybrana;
    } kroky[] = {{Qt::Key_Right, 17}, {Qt::Key_Right, 17}, {Qt::Key_Down, 20}, {Qt::Key_Left, 19}, {Qt::Key_Up, 16}};
    for (const auto &k : kroky) {
        QTest::keyClick(f.grObloha, k.klavesa);
        EXPECT_EQ(f.grObloha->Vybrana(), k.vybrana) << k.klavesa;
    }
    // Below the last row the selection stays in it: the picker never answers a number past
    // the last picture.
    for (int i = 0; i < 12; ++i) QTest::keyClick(f.grObloha, Qt::Key_Down);
    EXPECT_EQ(f.grObloha->Vybrana(), 28);
    EXPECT_TRUE(posuv->viewport()->rect().contains(viditelna()));
    for (int i = 0; i < 12; ++i) QTest::keyClick(f.grObloha, Qt::Key_Up);
    EXPECT_TRUE(posuv->viewport()->rect().contains(viditelna()));
    for (int i = 0; i < 12; ++i) QTest::keyClick(f.grObloha, Qt::Key_Down);
    QTest::keyClick(f.grObloha, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_CisloOblohy, 28);
    // Shown again it keeps what it has loaded.
    QFile::remove(SlozkaDat + tObloha::DejJmenoSouboru(16));
    f.show();
    f.PockejNaNacteni();
    EXPECT_FALSE(f.Nahled(16).isNull());
    f.reject();
}

TEST(OblohaVyberForm, ClosingLeavesNoTaskLoading) {
    // Large pictures, so that loading is still under way when the picker closes.
    tSlozkaOblohy slozka(4096, 1024, {}, -1);
    for (const bool znicit : {false, true}) {
        SCOPED_TRACE(znicit ? "destroyed at once" : "cancelled");
        auto f = std::make_unique<TOblohaVyberForm>();
        f->show();
        if (znicit) {
            f.reset();
        } else {
            f->reject();
            // Nothing is added to the cache once the picker has closed, even once every task
            // has ended.
            const int n = f->PocetNactenych();
            f->PockejNaNacteni();
            EXPECT_EQ(f->PocetNactenych(), n);
            EXPECT_LE(n, tObloha::PocetSnimkuOblohy);
            f.reset();
        }
        // The cells' updates a task queued before the end go nowhere.
        QCoreApplication::processEvents();
    }
}

TEST(OblohaVyberForm, PointerKeysPaintAndFit) {
    tSlozkaOblohy slozka(1024, 256, {}, -1);
    // What closes the picker and how: the pointer on a cell, F9, the Storno button, Escape.
    enum tKonec { DvojKlik, F9, Storno, Escape };
    struct {
        tKonec jak;
        int bunka;
        int vysledek;
        int cislo;
    } pripady[] = {{DvojKlik, 22, QDialog::Accepted, 22},
                   {F9, 28, QDialog::Accepted, 28},
                   {Storno, 5, QDialog::Rejected, -1},
                   {Escape, 5, QDialog::Rejected, -1}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.jak);
        TOblohaVyberForm f;
        f.VychoziCisloOblohy = p.bunka;
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        f.PockejNaNacteni();
        // The grid shows its three columns whole, and the picker fits a 1280 x 800 screen
        // together with its frame.
        auto *posuv = f.findChild<QScrollArea *>();
        ASSERT_NE(posuv, nullptr);
        EXPECT_EQ(posuv->horizontalScrollBar()->maximum(), 0);
        const QRect plocha = f.screen()->availableGeometry();
        EXPECT_LE(f.width(), 1280);
        EXPECT_LE(f.height() + 40, std::min(800, plocha.height()));
        // A click selects the cell under the pointer; the pane paints it orange and each
        // thumbnail in a dark grey frame.
        // It opens scrolled to the preferred picture.
        const QRect b = f.grObloha->Bunka(p.bunka);
        EXPECT_TRUE(posuv->viewport()->rect().contains(
            QRect(f.grObloha->mapTo(posuv->viewport(), b.topLeft()), b.size())));
        QTest::mouseClick(f.grObloha, Qt::LeftButton, {}, b.center());
        EXPECT_EQ(f.grObloha->Vybrana(), p.bunka);
        const QImage obraz = f.grObloha->grab().toImage();
        EXPECT_EQ(obraz.pixelColor(b.left() + 2, b.top() + 2), QColor(0xFF, 0xA5, 0x00));
        EXPECT_EQ(obraz.pixelColor(b.left() + 5, b.center().y()), QColor(0x40, 0x40, 0x40));
        const QRect jina = f.grObloha->Bunka(p.bunka == 0 ? 1 : 0);
        EXPECT_NE(obraz.pixelColor(jina.left() + 2, jina.top() + 2), QColor(0xFF, 0xA5, 0x00));
        switch (p.jak) {
        case DvojKlik: QTest::mouseDClick(f.grObloha, Qt::LeftButton, {}, b.center()); break;
        case F9: QTest::keyClick(f.grObloha, Qt::Key_F9); break;
        case Storno: {
            QPushButton *tl = nullptr;
            for (auto *t : f.findChildren<QPushButton *>())
                if (t->text() == QStringLiteral("Storno")) tl = t;
            ASSERT_NE(tl, nullptr);
            QTest::mouseClick(tl, Qt::LeftButton);
            break;
        }
        case Escape: QTest::keyClick(f.grObloha, Qt::Key_Escape); break;
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), p.vysledek);
        if (p.vysledek == QDialog::Accepted) EXPECT_EQ(f.vyb_CisloOblohy, p.cislo);
    }
}
