// The sample garden the program ships, opened in the main window as a user opens it: the
// elements its source gives two ends or an outline stand where the source puts them.
#include <gtest/gtest.h>

#include <cmath>

#include "ZahradaVHlavnimOkne.h"
#include "VolbaOkna.h"
#include "shell/ui/nastaveni/DialogyNastaveni.h"
#include <QHelpEvent>
#include <QToolTip>
#include <QToolButton>
#include "printing/RozvrzeniTisku.h"
#include "printing/PohledyKamery.h"
#include "common/Cekani.h"
#include <QTest>
#include "elements/landscape/Kresleni.h"
#include "elements/structures/Stavby.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "project/KodyPrvku.h"

namespace {
template <class T> T *Prvni(tProjekt *p, uint16_t druh) {
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, p) == druh) return dynamic_cast<T *>(e);
    return nullptr;
}
} // namespace

TEST(UkazkovaZahrada, LinesAndOutlinesStandWhereTheSampleGivesThem) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    struct tKonce {
        const char *co;
        uint16_t druh;
        double x1, y1, x2, y2;
    } const cary[] = {
        // "prvek 39   -1.5 0   -1.5 20": the measuring line along the west side, 20 m.
        {"measuring line", kpMerickaPrimka, -1.5, 0, -1.5, 20},
        // "prvek 56   24.5 19.8   29.8 19.8": the drawn line along the back.
        {"drawn line", kpKresleniUsecka, 24.5, 19.8, 29.8, 19.8},
    };
    for (const tKonce &c : cary) {
        SCOPED_TRACE(c.co);
        auto *e = Prvni<tPrvekPudorysu>(p, c.druh);
        ASSERT_NE(e, nullptr);
        const tBod a = e->DejAbsBodCary(0, 0), b = e->DejAbsBodCary(0, 1);
        EXPECT_NEAR(a.xx, c.x1, 1e-9);
        EXPECT_NEAR(a.yy, c.y1, 1e-9);
        EXPECT_NEAR(b.xx, c.x2, 1e-9);
        EXPECT_NEAR(b.yy, c.y2, 1e-9);
    }
    auto *primka = Prvni<tMerickaPrimka>(p, kpMerickaPrimka);
    ASSERT_NE(primka, nullptr);
    EXPECT_NEAR(primka->DejDelkuMerickePrimky(), 20, 1e-9);
    // "prvek 30   26 16.5   29.5 16.5   29.5 19.5   26 19.5   26 16.5": the shed fills that box.
    auto *kulna = Prvni<tJinaStavba>(p, kpJinaStavba);
    ASSERT_NE(kulna, nullptr);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (int i = 0; i < 4; ++i) {
        const tBod r = kulna->DejAbsBodCary(0, i);
        x1 = std::min(x1, r.xx);
        x2 = std::max(x2, r.xx);
        y1 = std::min(y1, r.yy);
        y2 = std::max(y2, r.yy);
    }
    EXPECT_NEAR(x1, 26, 1e-9);
    EXPECT_NEAR(x2, 29.5, 1e-9);
    EXPECT_NEAR(y1, 16.5, 1e-9);
    EXPECT_NEAR(y2, 19.5, 1e-9);
}

// The 3D view item of the sample garden's layout as the user meets it in the layout window: a
// click anywhere on its picture picks it, as a click on its border does, and the information
// pane then names the view.
TEST(PohledVRozvrzeni, AClickAnywhereOnThePicturePicksTheView) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    TZobrazeniForm *f = nullptr;
    tPohledVTisku *pohled = nullptr;
    for (const auto &o : z.Okna)
        if (o.okno->Okno().Info.fTypOkna == toRozvrzeniTisku && o.okno->Okno().Prvky)
            for (int i = 0; i < o.okno->Okno().Prvky->Count() && !pohled; ++i)
                if ((pohled = dynamic_cast<tPohledVTisku *>(o.okno->Okno().Prvky->GetItem(i))))
                    f = dynamic_cast<TZobrazeniForm *>(o.okno);
    ASSERT_TRUE(pohled && f) << "the sample garden's layout holds no 3D view";
    // The layout window chosen in the window menu, as the user turns to it.
    z.Hlavni->show();
    ASSERT_TRUE(Cekani::Aktivni(z.Hlavni.get()));
    ASSERT_TRUE(VolbaOkna::ZvolVMenuOkno(*z.Hlavni, f));
    ASSERT_TRUE(Cekani::Ukazano(f->PaintBox()));
    // Where a point of the sheet lies in the window, as the window reads the pointer back.
    const auto bod = [&](double x, double y) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        f->Platno().TransPrjXyDouble(0, 0, ax, ay);
        f->Platno().TransPrjXyDouble(1000, 1000, bx, by);
        return QPoint(int(std::lround((x - ax) * 1000 / (bx - ax))), int(std::lround((y - ay) * 1000 / (by - ay))));
    };
    // The middle of the picture and points a quarter in from its corners, each well inside it;
    // then a point on its border, which picked it before as well.
    const double X = pohled->X, Y = pohled->Y, W = pohled->Sirka, H = pohled->Vyska;
    const struct {
        const char *kde;
        double u, v;  // share of the width from the left, of the height from the top
    } mista[] = {{"middle", 0.5, 0.5}, {"upper left", 0.25, 0.25}, {"lower right", 0.75, 0.75}, {"left border", 0, 0.5}};
    for (const auto &m : mista) {
        SCOPED_TRACE(m.kde);
        // Nothing selected before the click: Esc in the window as the user clears it.
        QTest::keyClick(f->PaintBox(), Qt::Key_Escape);
        ASSERT_EQ(z.Projekt->Vyber.Count(), 0);
        // The window settled as the user sees it before the click.
        Cekani::Obehni();
        const QPoint p = bod(X + m.u * W, Y - m.v * H);
        ASSERT_TRUE(f->PaintBox()->rect().contains(p)) << p.x() << ", " << p.y() << " is not in the window";
        // The right button picks what lies under the pointer (the left one runs the window's
        // tool while nothing is selected).
        QTest::mouseClick(f->PaintBox(), Qt::RightButton, {}, p);
        ASSERT_EQ(z.Projekt->Vyber.Count(), 1) << "the click picked nothing";
        EXPECT_EQ(z.Projekt->Vyber.LastItem(), pohled);
        const QStringList pane = z.Hlavni->RadkyInformaci();
        ASSERT_FALSE(pane.isEmpty());
        EXPECT_TRUE(pane.front().startsWith(QStringLiteral("3D pohled"))) << pane.join(QStringLiteral(" | ")).toStdString();
    }
    QTest::keyClick(f->PaintBox(), Qt::Key_Escape);
}

// The hint of the terrain window's cut-and-fill button, the longest of the toolbars: shown
// where the pointer rests (the program's hints on, as at start) in lines the screen holds,
// every word of it there.
TEST(BublinyVZahrade, TheCutAndFillHintFitsTheScreenInLines) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    DialogyNastaveni::PouzijNastaveniProgramu();
    IFormularOkna *teren = nullptr;
    for (const auto &o : z.Okna)
        if (o.okno->Okno().Info.fTypOkna == toTeren) teren = o.okno;
    ASSERT_TRUE(teren) << "the sample garden has no terrain window";
    ASSERT_TRUE(z.Aktivuj(teren));
    z.Hlavni->show();
    ASSERT_TRUE(Cekani::Ukazano(z.Hlavni.get()));
    z.Hlavni->UpravMenu();
    QAction *a = z.Hlavni->Akce(QStringLiteral("aTerenZobrazitVykopy"));
    ASSERT_TRUE(a);
    QToolButton *tlacitko = nullptr;
    for (QToolButton *b : z.Hlavni->findChildren<QToolButton *>())
        if (b->defaultAction() == a && b->isVisible()) tlacitko = b;
    ASSERT_TRUE(tlacitko) << "no cut-and-fill button on the terrain window's toolbars";
    const QString text = tlacitko->toolTip();
    ASSERT_FALSE(text.isEmpty());
    const QRect obrazovka = tlacitko->screen()->availableGeometry();
    // What the toolkit sends when the pointer has rested on the button.
    const QPoint stred = tlacitko->rect().center();
    QHelpEvent e(QEvent::ToolTip, stred, tlacitko->mapToGlobal(stred));
    QApplication::sendEvent(tlacitko, &e);
    ASSERT_TRUE(Cekani::Dockej([] { return QToolTip::isVisible(); })) << "no hint where the pointer rests";
    EXPECT_EQ(QToolTip::text().simplified(), text.simplified()) << "the hint lost words";
    QWidget *bublina = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel")) bublina = w;
    ASSERT_TRUE(bublina);
    EXPECT_LE(bublina->frameGeometry().width(), obrazovka.width()) << "a hint wider than the screen";
    EXPECT_GT(QToolTip::text().count(QLatin1Char('\n')), 0) << "a long hint in one line";
    QToolTip::hideText();
}
