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
    f->btnNahled->click();
    EXPECT_EQ(f->JvNahled->pageCount(), 6);
    for (QAction *a : Pohledy()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // The preview opens at the sheet's width.
    EXPECT_TRUE(f->aNahledSirkaStranky->isChecked());
    EXPECT_FALSE(f->aNahledSkalovani->isChecked());
}

TEST_F(NahledTisku, EachViewChecksOnlyItselfAndSetsItsMode) {
    f->aNahledExecute();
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
        p.akce->trigger();
        EXPECT_EQ(f->JvNahled->viewMode(), p.pohled);
        EXPECT_EQ(f->JvNahled->zoomMode(), p.zvetseni);
        for (QAction *a : Pohledy()) EXPECT_EQ(a->isChecked(), a == p.akce) << a->text().toStdString();
    }
    f->aNahledSkalovani->trigger();
    EXPECT_EQ(f->MeritkoNahledu(), 100);
}

TEST_F(NahledTisku, ZoomStepsByATenthFromTheScaleShown) {
    f->aNahledExecute();
    f->aNahledSkalovani->trigger();
    struct tKrok {
        QAction *akce;
        int meritko;
    } kroky[] = {{f->aZvetsit, 110}, {f->aZvetsit, 121}, {f->aZmensit, 110}, {f->aZmensit, 100}, {f->aZmensit, 91}};
    for (const auto &k : kroky) {
        k.akce->trigger();
        EXPECT_EQ(f->MeritkoNahledu(), k.meritko) << k.akce->text().toStdString();
        EXPECT_TRUE(f->aNahledSkalovani->isChecked());
    }
    // From a fitted view the zoom starts at the scale the fit gave and turns to a fixed scale.
    f->aNahledCelaStranka->trigger();
    QApplication::processEvents();
    const int fit = f->MeritkoNahledu();
    ASSERT_GT(fit, 1);
    f->aZvetsit->trigger();
    EXPECT_EQ(f->MeritkoNahledu(), int(std::lround(fit * 1.1)));
    EXPECT_TRUE(f->aNahledSkalovani->isChecked());
    EXPECT_FALSE(f->aNahledCelaStranka->isChecked());
    EXPECT_EQ(f->JvNahled->viewMode(), QPrintPreviewWidget::SinglePageView);
    // Small scales still move.
    for (int i = 0; i < 60; ++i) f->aZmensit->trigger();
    EXPECT_EQ(f->MeritkoNahledu(), 1);
    f->aZvetsit->trigger();
    EXPECT_EQ(f->MeritkoNahledu(), 2);
}

TEST_F(NahledTisku, MarginsAndPageNumbersAreDrawnOnlyWhenOn) {
    f->aNahledExecute();
    f->aNahledCelaStranka->trigger();
    QApplication::processEvents();
    const int cervenych = Pixelu(Cervena), modrych = Pixelu(Modra);
    f->aZobrazitCisla->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(f->aZobrazitCisla->isChecked());
    // A digit an eighth of the sheet high in red over the sheet.
    EXPECT_GT(Pixelu(Cervena), cervenych + 100);
    EXPECT_EQ(Pixelu(Modra), modrych);
    f->aZobrazitOkraje->trigger();
    QApplication::processEvents();
    EXPECT_GT(Pixelu(Modra), modrych + 50);
    f->aZobrazitCisla->trigger();
    f->aZobrazitOkraje->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Pixelu(Cervena), cervenych);
    EXPECT_EQ(Pixelu(Modra), modrych);
}

} // namespace
