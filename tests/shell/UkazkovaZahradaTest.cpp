// The sample garden the program ships, opened in the main window as a user opens it: the
// elements its source gives two ends or an outline stand where the source puts them, its 3D
// picture stands at a size, and its pond keeps its area when the user drags a vertex.
#include <gtest/gtest.h>

#include <cmath>

#include <QLineEdit>
#include <QRegularExpression>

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
#include "core/ConfigDat.h"
#include "dialogs/features/ui/VlozenyObrazek3DForm.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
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

// The numbers of an information line as the user reads them ("Plocha 17,25 m², obvod ...").
std::vector<double> Cisla(const QString &radek) {
    std::vector<double> c;
    const QLocale l;
    static const QRegularExpression re(QStringLiteral("-?\\d[\\d\\x{00A0} ]*(?:[.,]\\d+)?"));
    for (auto it = re.globalMatch(radek); it.hasNext();) {
        QString t = it.next().captured().trimmed();
        t.remove(QChar(0x00A0));
        t.remove(u' ');
        t.replace(u',', u'.');
        c.push_back(t.toDouble());
    }
    return c;
}

// The left button picks in the plan (the sample ships with quick measuring on it).
struct tLevymVybira {
    int8_t puvodni = ConfigDat::Config().LevePudorys;
    tLevymVybira() { ConfigDat::Config().LevePudorys = 3; }
    ~tLevymVybira() { ConfigDat::Config().LevePudorys = puvodni; }
};

QPoint NaPlanu(TZobrazeniForm *plan, const tBod &b) {
    double x = 0, y = 0;
    plan->Platno().TransMonXyDouble(b.xx, b.yy, x, y);
    return QPoint(int(std::lround(x)), int(std::lround(y)));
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

// The 3D picture of the sample stands in the 3D views at the size of its picture: the
// information pane and its dialog, opened on it, give the same width and height, neither 0.
TEST(UkazkovaZahrada, The3DPictureHasItsPicturesSizeInThePaneAndItsDialog) {
    const tLevymVybira levym;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    VlozeneObrazkyDat::NaplnVestavene(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/"));
    struct tPrazdnyKatalog {
        ~tPrazdnyKatalog() { VlozeneObrazkyDat::Katalog().Clear(); }
    } prazdny;
    tProjekt *p = z.Projekt;
    auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(z.Aktivuj(plan));
    auto *o = Prvni<tVlozenyObrazek3D>(p, kpVlozenyObrazek3D);
    ASSERT_NE(o, nullptr);
    double sirka = 0, vyska = 0;
    ASSERT_TRUE(VlozeneObrazkyDat::DoporuceneRozmery(o->ObrazekInterniId, sirka, vyska));
    // A rectangle dragged round its symbol selects it (a click there would take the large
    // text above it, which reaches down to the picture).
    p->Deselect(plan);
    o->PripravObalku();
    const tObalka ob = o->Obalka;
    ASSERT_GT(ob.x2 - ob.x1, 0.1) << "the picture shows no symbol in the plan";
    const QPoint od = NaPlanu(plan, {ob.x1 - 0.3, ob.y2 + 0.3}), kam = NaPlanu(plan, {ob.x2 + 0.3, ob.y1 - 0.3});
    z.Proved([&] {
        QTest::mousePress(plan->PaintBox(), Qt::LeftButton, {}, od);
        QTest::mouseMove(plan->PaintBox(), (od + kam) / 2);
        QTest::mouseMove(plan->PaintBox(), kam);
        QTest::mouseRelease(plan->PaintBox(), Qt::LeftButton, {}, kam);
    });
    ASSERT_EQ(p->Vyber.Count(), 1);
    ASSERT_EQ(p->Vyber.GetItem(0), o);
    const std::vector<double> pane = Cisla(z.Hlavni->RadkyInformaci().value(0));
    ASSERT_EQ(pane.size(), 3u) << z.Hlavni->RadkyInformaci().value(0).toStdString();
    EXPECT_NEAR(pane[0], sirka, 0.006);
    EXPECT_NEAR(pane[1], vyska, 0.006);
    EXPECT_GT(pane[0], 0);
    EXPECT_GT(pane[1], 0);
    bool videno = false;
    z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
        auto *f = dynamic_cast<TVlozenyObrazek3DForm *>(&d);
        ASSERT_NE(f, nullptr);
        videno = true;
        const std::vector<double> s = Cisla(f->eSirka->text()), v = Cisla(f->eVyska->text());
        ASSERT_EQ(s.size(), 1u) << f->eSirka->text().toStdString();
        ASSERT_EQ(v.size(), 1u) << f->eVyska->text().toStdString();
        EXPECT_NEAR(s[0], pane[0], 0.006);
        EXPECT_NEAR(v[0], pane[1], 0.006);
        d.reject();
    });
    EXPECT_TRUE(videno) << "the dialog did not open";
}

// The sample's pond, fed by the stream that ends inside it, keeps its area and perimeter when
// the user drags one of its vertices a few pixels: the information pane then gives those of its
// outline as it now runs, open only where the stream meets it; Ctrl+Z gives back the first ones.
TEST(UkazkovaZahrada, DraggingAVertexOfThePondKeepsItsArea) {
    const tLevymVybira levym;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(z.Aktivuj(plan));
    auto *j = Prvni<tJezirko>(p, kpJezirko);
    ASSERT_NE(j, nullptr);
    ASSERT_GE(j->DejPocetCar(), 2) << "the stream does not flow into the pond";
    const int32_t n = j->DejPocetBodu(0);
    ASSERT_GE(n, 3);
    // The outline's own area and perimeter, its vertices as they stand.
    const auto obrys = [&] {
        double a = 0, o = 0;
        for (int32_t i = 0; i < n; ++i) {
            const tBod u = j->DejAbsBodCary(0, i), w = j->DejAbsBodCary(0, (i + 1) % n);
            a += (w.xx - u.xx) * (u.yy + w.yy) / 2;
            o += std::hypot(w.xx - u.xx, w.yy - u.yy);
        }
        return std::pair{std::abs(a), o};
    };
    const auto pane = [&] { return Cisla(z.Hlavni->RadkyInformaci().value(0)); };
    // A click on the middle of its first side selects it.
    const auto vyber = [&] {
        p->Deselect(plan);
        const tBod a0 = j->DejAbsBodCary(0, 0), a1 = j->DejAbsBodCary(0, 1);
        z.Proved([&] { QTest::mouseClick(plan->PaintBox(), Qt::LeftButton, {}, NaPlanu(plan, {(a0.xx + a1.xx) / 2, (a0.yy + a1.yy) / 2})); });
        return p->Vyber.Count() == 1 && p->Vyber.GetItem(0) == j;
    };
    ASSERT_TRUE(vyber());
    const std::vector<double> pred = pane();
    ASSERT_EQ(pred.size(), 2u) << z.Hlavni->RadkyInformaci().value(0).toStdString();
    const auto [plochaObrysu, obvodObrysu] = obrys();
    // Open where the stream meets it: a little less than the outline's own.
    EXPECT_GT(pred[0], 0.8 * plochaObrysu);
    EXPECT_LE(pred[0], plochaObrysu + 0.01);
    EXPECT_GT(pred[1], 0.8 * obvodObrysu);
    EXPECT_LE(pred[1], obvodObrysu + 0.01);
    // Each vertex in turn dragged a few pixels outwards and back with Ctrl+Z.
    for (int32_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const tBod v = j->DejAbsBodCary(0, i);
        const QPoint od = NaPlanu(plan, v);
        ASSERT_EQ(p->Vyber.GetItem(0), j);
        const tObalka ob = [&] {
            j->PripravObalku();
            return j->Obalka;
        }();
        const QPoint smer = QPoint(v.xx > (ob.x1 + ob.x2) / 2 ? 14 : -14, v.yy > (ob.y1 + ob.y2) / 2 ? -14 : 14);
        QTest::mousePress(plan->PaintBox(), Qt::LeftButton, {}, od);
        QTest::mouseMove(plan->PaintBox(), od + smer / 2);
        QTest::mouseMove(plan->PaintBox(), od + smer);
        QTest::mouseRelease(plan->PaintBox(), Qt::LeftButton, {}, od + smer);
        QCoreApplication::processEvents();
        ASSERT_EQ(p->Vyber.Count(), 1);
        ASSERT_EQ(j->DejPocetBodu(0), n) << "the vertex was not dragged";
        ASSERT_NE(j->DejAbsBodCary(0, i).xx, v.xx) << "the vertex was not dragged";
        ASSERT_GE(j->DejPocetCar(), 2) << "the stream let go of the pond";
        const std::vector<double> po = pane();
        ASSERT_EQ(po.size(), 2u);
        const auto [plocha, obvod] = obrys();
        EXPECT_GT(po[0], 0.8 * plocha) << z.Hlavni->RadkyInformaci().value(0).toStdString();
        EXPECT_LE(po[0], plocha + 0.01);
        EXPECT_GT(po[1], 0.8 * obvod);
        EXPECT_LE(po[1], obvod + 0.01);
        // Moved outwards: more than before, never less.
        EXPECT_GT(po[0], pred[0]);
        QTest::keyClick(plan->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Undo puts the pond back as it was, as an element of its own.
        j = Prvni<tJezirko>(p, kpJezirko);
        ASSERT_NE(j, nullptr);
        ASSERT_TRUE(vyber());
        EXPECT_EQ(pane(), pred);
    }

    // The stream's end dragged into the middle of the pond: its edges then reach the far side
    // from within, where the pond opens; the pond keeps its area but for the bit the mouth's
    // chord cuts off, and its perimeter is that of the outline with the chord for the mouth.
    auto *potok = Prvni<tPotok>(p, kpPotok);
    ASSERT_NE(potok, nullptr);
    const int32_t m = potok->DejPocetBodu(0);
    const tBod p0 = potok->DejAbsBodCary(0, 0), p1 = potok->DejAbsBodCary(0, 1), konec = potok->DejAbsBodCary(0, m - 1);
    p->Deselect(plan);
    z.Proved([&] {
        QTest::mouseClick(plan->PaintBox(), Qt::LeftButton, {}, NaPlanu(plan, {0.75 * p0.xx + 0.25 * p1.xx, 0.75 * p0.yy + 0.25 * p1.yy}));
    });
    ASSERT_EQ(p->Vyber.Count(), 1);
    ASSERT_EQ(p->Vyber.GetItem(0), potok);
    double sx = 0, sy = 0;
    for (int32_t i = 0; i < n; ++i) {
        sx += j->DejAbsBodCary(0, i).xx / n;
        sy += j->DejAbsBodCary(0, i).yy / n;
    }
    const QPoint od = NaPlanu(plan, konec), kam = NaPlanu(plan, {(sx + konec.xx) / 2, (sy + konec.yy) / 2});
    QTest::mousePress(plan->PaintBox(), Qt::LeftButton, {}, od);
    QTest::mouseMove(plan->PaintBox(), (od + kam) / 2);
    QTest::mouseMove(plan->PaintBox(), kam);
    QTest::mouseRelease(plan->PaintBox(), Qt::LeftButton, {}, kam);
    QCoreApplication::processEvents();
    ASSERT_NE(potok->DejAbsBodCary(0, m - 1).xx, konec.xx) << "the stream's end was not dragged";
    ASSERT_EQ(potok->kr[1], j->IdPrvku()) << "the stream let go of the pond";
    ASSERT_TRUE(vyber());
    const std::vector<double> uvnitr = pane();
    ASSERT_EQ(uvnitr.size(), 2u);
    EXPECT_GT(uvnitr[0], 0.8 * plochaObrysu) << z.Hlavni->RadkyInformaci().value(0).toStdString();
    EXPECT_LE(uvnitr[0], plochaObrysu + 0.01);
    EXPECT_GT(uvnitr[1], 0.8 * obvodObrysu);
    EXPECT_LE(uvnitr[1], obvodObrysu + 0.01);
}
