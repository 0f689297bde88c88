// The print dialog's preview and its tool bar, offscreen: empty until asked for, the four
// views, zooming by tenths, and the printable-area margins and page numbers drawn over the
// sheets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QPageLayout>
#include <QSet>
#include <vector>
#include <cmath>

#include "printing/RozvrzeniTisku.h"
#include "printing/ui/TiskPudorysuForm.h"
#include "project/Projekt.h"
#include "common/Cekani.h"

namespace {

class NahledTisku : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(adresar.isValid());
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(adresar.filePath(QStringLiteral("tisk.pdf")));
        tiskarna.setPageSize(QPageSize(QPageSize::A4));
        tiskarna.setFullPage(true);
        // 594 x 420 mm on A4 takes 3 x 2 sheets.
        rt.Sirka = Currency::ZDouble(594);
        rt.Vyska = Currency::ZDouble(420);
        f = std::make_unique<TTiskPudorysuForm>(nullptr, &tiskarna);
        f->resize(1100, 800);
        f->Nastav(&rt, &pr, false);
        f->show();
        ASSERT_TRUE(Cekani::Ukazano(f.get()));
    }
    // Clicks the action's button on the preview's tool bars with the pointer, as the user does;
    // a button out of sight (behind a tool bar's "»") fails.
    void Klikni(QAction *a) const {
        QWidget *tlacitko = nullptr;
        for (QToolBar *lista : f->findChildren<QToolBar *>())
            if ((tlacitko = lista->widgetForAction(a))) break;
        if (!tlacitko || !tlacitko->isVisible()) {
            ADD_FAILURE() << "no visible button for " << a->text().toStdString();
            return;
        }
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }
    // "Náhled" clicked: the preview is made.
    void Nahled() const { QTest::mouseClick(f->btnNahled, Qt::LeftButton); }
    std::vector<QAction *> Pohledy() const {
        return {f->aNahledViceStranek, f->aNahledCelaStranka, f->aNahledSirkaStranky, f->aNahledSkalovani};
    }
    // Pixels of the preview close to a colour.
    int Pixelu(bool (*barva)(QRgb)) const {
        const QImage obr = f->JvNahled->grab().toImage();
        int n = 0;
        for (int y = 0; y < obr.height(); ++y)
            for (int x = 0; x < obr.width(); ++x) n += barva(obr.pixel(x, y));
        return n;
    }
    QTemporaryDir adresar;
    QPrinter tiskarna{QPrinter::HighResolution};
    tProjekt pr;
    tRozvrzeniTisku rt{&pr};
    std::unique_ptr<TTiskPudorysuForm> f;
};

bool Cervena(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool Modra(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }

TEST_F(NahledTisku, EmptyUntilAskedThenEverySheet) {
    EXPECT_EQ(f->JvNahled->pageCount(), 0);
    for (QAction *a : Pohledy()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (QAction *a : {f->aZvetsit, f->aZmensit, f->aZobrazitOkraje, f->aZobrazitCisla}) EXPECT_FALSE(a->isEnabled());
    Nahled();
    EXPECT_EQ(f->JvNahled->pageCount(), 6);
    for (QAction *a : Pohledy()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // The preview opens at the sheet's width.
    EXPECT_TRUE(f->aNahledSirkaStranky->isChecked());
    EXPECT_FALSE(f->aNahledSkalovani->isChecked());
}

// The program keeps one printer for every print dialog: a dialog opened after another one
// previewed and was closed starts empty, and its preview, asked for and closed with Esc, draws
// only its own sheets (a sheet the earlier dialog drew is gone by then).
TEST_F(NahledTisku, ADialogOpenedAfterAnotherPreviewedShowsOnlyItsOwnSheets) {
    Nahled();
    ASSERT_EQ(f->JvNahled->pageCount(), 6);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    ASSERT_TRUE(Cekani::Dockej([&] { return !f->isVisible(); }));
    f.reset();
    // The second layout takes a single sheet.
    tRozvrzeniTisku rt2{&pr};
    rt2.Sirka = Currency::ZDouble(150);
    rt2.Vyska = Currency::ZDouble(100);
    for (int kolo = 0; kolo < 3; ++kolo) {
        SCOPED_TRACE(kolo);
        TTiskPudorysuForm druhy(nullptr, &tiskarna);
        druhy.resize(1100, 800);
        druhy.Nastav(&rt2, &pr, false);
        druhy.show();
        ASSERT_TRUE(Cekani::Ukazano(&druhy));
        EXPECT_EQ(druhy.JvNahled->pageCount(), 0);
        druhy.grab();
        QTest::mouseClick(druhy.btnNahled, Qt::LeftButton);
        EXPECT_EQ(druhy.JvNahled->pageCount(), 1);
        EXPECT_FALSE(druhy.JvNahled->grab().isNull());
        QTest::keyClick(&druhy, Qt::Key_Escape);
        ASSERT_TRUE(Cekani::Dockej([&] { return !druhy.isVisible(); }));
    }
}

TEST_F(NahledTisku, EachViewChecksOnlyItselfAndSetsItsMode) {
    Nahled();
    struct tPripad {
        QAction *akce;
        QPrintPreviewWidget::ViewMode pohled;
        QPrintPreviewWidget::ZoomMode zvetseni;
    } pripady[] = {
        {f->aNahledViceStranek, QPrintPreviewWidget::AllPagesView, QPrintPreviewWidget::FitInView},
        {f->aNahledCelaStranka, QPrintPreviewWidget::SinglePageView, QPrintPreviewWidget::FitInView},
        {f->aNahledSkalovani, QPrintPreviewWidget::SinglePageView, QPrintPreviewWidget::CustomZoom},
        {f->aNahledSirkaStranky, QPrintPreviewWidget::SinglePageView, QPrintPreviewWidget::FitToWidth},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.akce->text().toStdString());
        Klikni(p.akce);
        EXPECT_EQ(f->JvNahled->viewMode(), p.pohled);
        EXPECT_EQ(f->JvNahled->zoomMode(), p.zvetseni);
        for (QAction *a : Pohledy()) EXPECT_EQ(a->isChecked(), a == p.akce) << a->text().toStdString();
    }
    Klikni(f->aNahledSkalovani);
    EXPECT_EQ(f->MeritkoNahledu(), 100);
}

TEST_F(NahledTisku, ZoomStepsByATenthFromTheScaleShown) {
    Nahled();
    Klikni(f->aNahledSkalovani);
    struct tKrok {
        QAction *akce;
        int meritko;
    } kroky[] = {{f->aZvetsit, 110}, {f->aZvetsit, 121}, {f->aZmensit, 110}, {f->aZmensit, 100}, {f->aZmensit, 91}};
    for (const auto &k : kroky) {
        Klikni(k.akce);
        EXPECT_EQ(f->MeritkoNahledu(), k.meritko) << k.akce->text().toStdString();
        EXPECT_TRUE(f->aNahledSkalovani->isChecked());
    }
    // From a fitted view the zoom starts at the scale the fit gave and turns to a fixed scale.
    Klikni(f->aNahledCelaStranka);
    Cekani::Obehni();
    const int fit = f->MeritkoNahledu();
    ASSERT_GT(fit, 1);
    Klikni(f->aZvetsit);
    EXPECT_EQ(f->MeritkoNahledu(), int(std::lround(fit * 1.1)));
    EXPECT_TRUE(f->aNahledSkalovani->isChecked());
    EXPECT_FALSE(f->aNahledCelaStranka->isChecked());
    EXPECT_EQ(f->JvNahled->viewMode(), QPrintPreviewWidget::SinglePageView);
    // Small scales still move.
    for (int i = 0; i < 60; ++i) Klikni(f->aZmensit);
    EXPECT_EQ(f->MeritkoNahledu(), 1);
    Klikni(f->aZvetsit);
    EXPECT_EQ(f->MeritkoNahledu(), 2);
}

TEST_F(NahledTisku, MarginsAndPageNumbersAreDrawnOnlyWhenOn) {
    Nahled();
    Klikni(f->aNahledCelaStranka);
    Cekani::Obehni();
    const int cervenych = Pixelu(Cervena), modrych = Pixelu(Modra);
    Klikni(f->aZobrazitCisla);
    Cekani::Obehni();
    EXPECT_TRUE(f->aZobrazitCisla->isChecked());
    // A digit an eighth of the sheet high in red over the sheet.
    EXPECT_EVENTUALLY(Pixelu(Cervena) > cervenych + 100);
    EXPECT_EQ(Pixelu(Modra), modrych);
    Klikni(f->aZobrazitOkraje);
    Cekani::Obehni();
    EXPECT_EVENTUALLY(Pixelu(Modra) > modrych + 50);
    Klikni(f->aZobrazitCisla);
    Klikni(f->aZobrazitOkraje);
    Cekani::Obehni();
    EXPECT_EQ(Pixelu(Cervena), cervenych);
    EXPECT_EQ(Pixelu(Modra), modrych);
}


// Runs of neighbouring lines (columns when poSloupcich, else rows) of the picture that hold a
// pixel of the colour.
std::vector<std::pair<int, int>> Behy(const QImage &obr, bool poSloupcich, bool (*barva)(QRgb)) {
    std::vector<std::pair<int, int>> behy;
    const int n = poSloupcich ? obr.width() : obr.height(), m = poSloupcich ? obr.height() : obr.width();
    bool v = false;
    for (int i = 0; i < n; ++i) {
        bool ma = false;
        for (int j = 0; j < m && !ma; ++j) ma = barva(poSloupcich ? obr.pixel(i, j) : obr.pixel(j, i));
        if (ma && !v) behy.push_back({i, i});
        if (ma) behy.back().second = i;
        v = ma;
    }
    return behy;
}

bool Bila(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

// "All sheets at once" lays the sheets out as they join on the floor: a layout of 3 x 2 sheets
// shows three columns of two rows (not the columns Qt chooses by the page count), each sheet
// with its number when numbers are on; the other views bring the one-sheet preview back.
TEST_F(NahledTisku, AllSheetsShowInTheLayoutsColumnsAndRows) {
    ASSERT_EQ(f->Stranka().PocetX, 3);
    ASSERT_EQ(f->Stranka().PocetY, 2);
    QTest::mouseClick(f->btnNahled, Qt::LeftButton);
    ASSERT_EQ(f->JvNahled->pageCount(), 6);
    const auto tlacitko = [this](QAction *a) -> QWidget * {
        for (QToolBar *l : f->findChildren<QToolBar *>())
            if (QWidget *w = l->widgetForAction(a); w && w->isVisible()) return w;
        return nullptr;
    };
    for (QAction *a : {f->aZobrazitCisla, f->aNahledViceStranek}) {
        QWidget *b = tlacitko(a);
        ASSERT_NE(b, nullptr) << a->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    ASSERT_TRUE(f->aNahledViceStranek->isChecked());
    // What the user sees in the preview's place, once it shows the sheets: the pane that takes
    // the preview's place is laid out to its size and painted after the click, not within it.
    QWidget *nahled = nullptr;
    QImage obr;
    std::vector<std::pair<int, int>> sloupce, radky;
    const auto ukazuje = [&] {
        nahled = f->JvNahled->isVisible() ? static_cast<QWidget *>(f->JvNahled) : nullptr;
        for (QWidget *w : f->JvNahled->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w != f->JvNahled && w->minimumHeight() >= f->JvNahled->minimumHeight()) nahled = w;
        if (!nahled || nahled->height() <= 300) return false;
        obr = nahled->grab().toImage();
        sloupce = Behy(obr, true, Bila);
        radky = Behy(obr, false, Bila);
        return sloupce.size() == 3u && radky.size() == 2u;
    };
    Cekani::Obehni();
    Cekani::Dockej(ukazuje);
    ASSERT_NE(nahled, nullptr);
    EXPECT_GT(nahled->height(), 300);
    ASSERT_EQ(sloupce.size(), 3u);
    ASSERT_EQ(radky.size(), 2u);
    // The sheets keep the sheet's proportions and each shows its own number in red: no two
    // show the same (the red of each compared from the top left corner of its red).
    const QSizeF listMm = f->Tiskarna()->pageLayout().fullRect(QPageLayout::Millimeter).size();
    std::vector<QSet<std::pair<int, int>>> cisla;
    for (const auto &r : radky)
        for (const auto &c : sloupce) {
            const QRect bunka(QPoint(c.first, r.first), QPoint(c.second, r.second));
            EXPECT_NEAR(double(bunka.height()) / bunka.width(), listMm.height() / listMm.width(), 0.05);
            std::vector<QPoint> body;
            QRect obrys;
            // The number stands in the middle; the frame's corner marks may be red too.
            const QRect stred(bunka.center() - QPoint(bunka.width() / 4, bunka.height() / 4), bunka.size() / 2);
            for (int y = stred.top(); y <= stred.bottom(); ++y)
                for (int x = stred.left(); x <= stred.right(); ++x)
                    if (Cervena(obr.pixel(x, y))) {
                        body.emplace_back(x, y);
                        obrys = obrys.united(QRect(x, y, 1, 1));
                    }
            EXPECT_GT(body.size(), 20u) << bunka.x() << "," << bunka.y();
            QSet<std::pair<int, int>> cislo;
            for (const QPoint &b : body) cislo.insert({b.x() - obrys.left(), b.y() - obrys.top()});
            cisla.push_back(cislo);
        }
    for (size_t i = 0; i < cisla.size(); ++i)
        for (size_t j = i + 1; j < cisla.size(); ++j) {
            const int ruznych = int((cisla[i] - cisla[j]).size() + (cisla[j] - cisla[i]).size());
            EXPECT_GT(ruznych, 25) << "sheets " << i + 1 << " and " << j + 1 << " look the same";
        }
    // One sheet at a time again in the other views, and the dialog keeps to the screen with its
    // buttons on it whichever view the user leaves all sheets for.
    const QSize obrazovka(1280, 800);
    ASSERT_LE(f->height(), obrazovka.height());
    for (QAction *a : {f->aNahledCelaStranka, f->aZvetsit, f->aNahledSkalovani}) {
        SCOPED_TRACE(a->text().toStdString());
        if (!f->aNahledViceStranek->isChecked()) QTest::mouseClick(tlacitko(f->aNahledViceStranek), Qt::LeftButton);
        ASSERT_TRUE(f->aNahledViceStranek->isChecked());
        QTest::mouseClick(tlacitko(a), Qt::LeftButton);
        // The dialog's size is read once the swap of the panes is laid out.
        Cekani::Obehni();
        EXPECT_TRUE(f->JvNahled->isVisible());
        EXPECT_EQ(f->JvNahled->viewMode(), QPrintPreviewWidget::SinglePageView);
        EXPECT_LE(f->width(), obrazovka.width());
        EXPECT_LE(f->height(), obrazovka.height());
        for (QPushButton *b : {f->btnTisk, f->btnStorno}) {
            EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
            EXPECT_TRUE(f->rect().contains(QRect(b->mapTo(f.get(), QPoint()), b->size()))) << b->text().toStdString();
        }
    }
}
} // namespace
