// The extent of an element is the box "show selected" (F3) zooms to, a selecting rectangle
// must cover, the element dialogs' previews frame and layouts align by: for every kind of the
// sample garden's plan, what the element draws lies inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <map>

#include "common/Registrovano.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "common/Cekani.h"
#include "ZahradaVHlavnimOkne.h"
#include "core/ConfigDat.h"
#include "canvas/PlatnoDat.h"
#include "core/Obalky.h"
#include "dialogs/zaklad/ui/frNahled.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

using RegistraceObalek =
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie, tKrokRegistrace::FormularePrvku,
                  tKrokRegistrace::InformaceOVyrobcich, tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms,
                  tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// Kinds whose extent still misses part of their drawing, each with what it misses: a kind
// that comes into line fails the sweep until it leaves this list, and a kind not listed that
// draws beyond its extent fails it at once.
struct tMimoObalku {
    uint16_t kod;
    const char *coChybi;
};
constexpr tMimoObalku kMimoObalku[] = {
    {kpKolotoc, "the carousel: the extent is its place"},
    {kpHoupacka, "the seesaw: the extent is its place"},
    {kpProlezacka, "the climbing frame: the extent is its place"},
    {kpPohledPerspektiva, "the camera's field of view"},
    {kpPohledAxonometrie, "the camera's field of view"},
    {kpMerickaPrimka, "the measuring line: the extent is its place"},
    {kpKotaVykresu, "the dimension: the extent is its place"},
    {kpZavlahaPostrikovac, "the sprinkler's reach: the extent is its place"},
    {kpZavlahaPotrubi, "the pipe's width"},
    {kpZavlahaSpojka, "the fitting's symbol: the extent is its place"},
    {kpVlozenyPodkladShp, "the underlay's shapes"},
    {kpRamecNepravidelny, "the print area's frame and label"},
};

} // namespace

// Each kind drawn unselected on a white area that shows its extent with a wide margin: no ink
// lies outside the extent (by more than a thick pen's width).
TEST(ObalkyPrvku, EveryKindOfTheSampleGardenDrawsInsideItsExtent) {
    tZaznamDialogu zpravy;
    RegistraceObalek registrace;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "the built sample garden could not be read";
    tProjekt *p = zahrada.Projekt.get();
    std::map<uint16_t, tObjektHT *> druhy;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i)) druhy.emplace(e->WhoAmI(nullptr, p), e);
    // The garden holds the kinds of the plan (a smaller count means the garden was not read whole).
    ASSERT_GE(druhy.size(), 30u);
    // The kinds whose preview and F3 showed a 2 x 2 m patch before: other structures among them.
    for (const uint16_t kod : {kpJinaStavba, kpStavba, kpAltan}) EXPECT_EQ(druhy.count(kod), 1u) << kod;

    TfrNahledFrame f;
    f.resize(420, 420);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QColor pozadi(Qt::white);
    QStringList mimo;
    int kresleno = 0;
    for (const auto &druh : druhy) {
        const uint16_t kod = druh.first;
        tObjektHT *e = druh.second;
        const QString nazev = ElementTypeName(int16_t(kod)) + QStringLiteral(" (%1)").arg(kod);
        const uint8_t sel = e->Sel;
        e->Sel = 0;
        e->PripravObalku();
        const tObalka o = e->Obalka;
        // A margin as wide as the element and at least 5 m: ink beyond the extent shows.
        f.NastavObalku(p, o, std::max({5.0, o.x2 - o.x1, o.y2 - o.y1}));
        f.Kresli = [e](tPlatno &k) { e->Zobraz(&k, e->GetX(), e->GetY(), 0); };
        const QImage img = f.PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        f.Kresli = nullptr;
        e->Sel = sel;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        f.Platno->TransMonXyDouble(o.x1, o.y1, x1, y1);
        f.Platno->TransMonXyDouble(o.x2, o.y2, x2, y2);
        const QRect uvnitr = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().toAlignedRect().adjusted(-4, -4, 4, 4);
        QRect inkoust, venku;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (QColor(img.pixel(x, y)) == pozadi) continue;
                inkoust |= QRect(x, y, 1, 1);
                if (!uvnitr.contains(x, y)) venku |= QRect(x, y, 1, 1);
            }
        if (!inkoust.isEmpty()) ++kresleno;
        const bool znamy = std::any_of(std::begin(kMimoObalku), std::end(kMimoObalku),
                                       [kod](const tMimoObalku &m) { return m.kod == kod; });
        if (venku.isEmpty() && znamy) mimo << nazev + QStringLiteral(": now inside its extent, to be taken off the list");
        if (!venku.isEmpty() && !znamy)
            mimo << QStringLiteral("%1: drawn over %2,%3 %4x%5 px, its extent %6,%7 %8x%9 px")
                        .arg(nazev)
                        .arg(inkoust.x())
                        .arg(inkoust.y())
                        .arg(inkoust.width())
                        .arg(inkoust.height())
                        .arg(uvnitr.x() + 4)
                        .arg(uvnitr.y() + 4)
                        .arg(uvnitr.width() - 8)
                        .arg(uvnitr.height() - 8);
    }
    // Most kinds draw something here; a sweep that saw no ink would prove nothing.
    EXPECT_GE(kresleno, int(druhy.size()) * 2 / 3);
    EXPECT_TRUE(mimo.isEmpty()) << mimo.join(QLatin1Char('\n')).toStdString();
}

// The sample garden in the real main window: a plant's crown and a path's width are part of the
// element for the user. F3 ("Zobrazit všechny vybrané prvky") from a view much closer than the
// element shows all of it; a rectangle dragged rightwards round all it draws takes it, one
// round only its place (the plant's trunk, the path's centre line) leaves it.
TEST(ObalkyPrvku, F3AndTheSelectingRectangleSeeThePlantsCrownAndThePathsWidth) {
    struct tVratNastroj {
        int8_t n;
        ~tVratNastroj() { ConfigDat::Config().LevePudorys = n; }
    } vratNastroj{ConfigDat::Config().LevePudorys};
    ConfigDat::Config().LevePudorys = 3;  // the left button drags a selecting rectangle
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open";
    tProjekt *p = z.Projekt;
    auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(z.Aktivuj(plan));
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    ASSERT_NE(sw, nullptr);
    sw->showMaximized();
    QApplication::processEvents();
    QWidget *pb = plan->PaintBox();
    ASSERT_TRUE(Cekani::Ukazano(pb));

    const auto obraz = [&] {
        plan->Prekresli();
        pb->repaint();
        return pb->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // What the element draws now, unselected: the pixels that change when it leaves the plan.
    const auto inkoust = [&](tObjektHT *e) {
        p->Deselect(plan);
        const QImage s = obraz();
        int i = 0;
        while (i < p->VsechnyPrvky.Count() && p->VsechnyPrvky.GetItem(i) != e) ++i;
        p->VsechnyPrvky.Delete(i);
        const QImage bez = obraz();
        p->VsechnyPrvky.Insert(i, e);
        QRect r;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) != bez.pixel(x, y)) r |= QRect(x, y, 1, 1);
        obraz();
        return r;
    };
    const auto tahni = [&](QPoint od, QPoint kam) {
        p->Deselect(plan);
        QTest::mousePress(pb, Qt::LeftButton, {}, od);
        QTest::mouseMove(pb, (od + kam) / 2);
        QTest::mouseMove(pb, kam);
        QTest::mouseRelease(pb, Qt::LeftButton, {}, kam);
    };
    const auto vybran = [&](tObjektHT *e) {
        for (int i = 0; i < p->Vyber.Count(); ++i)
            if (p->Vyber.GetItem(i) == e) return true;
        return false;
    };
    const auto px = [&](double x, double y) {
        double a = 0, b = 0;
        plan->Platno().TransMonXyDouble(x, y, a, b);
        return QPointF(a, b);
    };

    for (const uint16_t kod : {uint16_t(kpRostlina), uint16_t(kpCesta)}) {
        SCOPED_TRACE(ElementTypeName(int16_t(kod)).toStdString());
        // The largest element of the kind that the user can pick.
        tObjektHT *e = nullptr;
        double nejvetsi = -1;
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
            tObjektHT *k = p->VsechnyPrvky.GetItem(i);
            if (!k || k->WhoAmI(nullptr, p) != kod || !k->JeViditelny(p, nullptr) || k->JeZamceny(p)) continue;
            k->PripravObalku();
            const double v = std::max(k->Obalka.x2 - k->Obalka.x1, k->Obalka.y2 - k->Obalka.y1);
            if (v > nejvetsi) nejvetsi = v, e = k;
        }
        ASSERT_NE(e, nullptr) << "the garden holds no such element";

        // The keys go where the keyboard is in the active window, as the user's do.
        const auto klavesa = [&](Qt::Key k) {
            QWidget *fokus = QApplication::focusWidget();
            if (!fokus || fokus->window() != QApplication::activeWindow()) return false;
            const double pred = plan->Okno().Meritko;
            QTest::keyClick(fokus, k);
            return plan->Okno().Meritko != pred;
        };
        // The user picks the element with a click: the plant at its trunk, the path in the middle
        // of its first stretch, zooming out with End until that place is in the window.
        const auto mistoKliku = [&] {
            QPointF k = px(e->GetX(), e->GetY());
            if (e->DejPocetCar() > 0 && e->DejPocetBodu(0) > 1)
                k = (px(e->DejAbsBodCary(0, 0).xx, e->DejAbsBodCary(0, 0).yy) +
                     px(e->DejAbsBodCary(0, 1).xx, e->DejAbsBodCary(0, 1).yy)) / 2;
            return k.toPoint();
        };
        for (int i = 0; i < 100 && !pb->rect().adjusted(10, 10, -10, -10).contains(mistoKliku()); ++i)
            if (!klavesa(Qt::Key_End)) break;
        ASSERT_TRUE(pb->rect().contains(mistoKliku())) << "End does not bring the element into the window";
        p->Deselect(plan);
        QTest::mouseClick(pb, Qt::LeftButton, {}, mistoKliku());
        ASSERT_TRUE(Cekani::Dockej([&] { return p->Vyber.Count() == 1 && vybran(e); }))
            << "a click on the element did not select it alone";

        // Then zooms in with Home as far as the window allows and asks for the selection with F3.
        double mn = 0, mx = 0, st = 0;
        plan->DejMezeMeritek(mn, mx, st);
        for (int i = 0; i < 100; ++i)
            if (!klavesa(Qt::Key_Home)) break;
        ASSERT_NEAR(plan->Okno().Meritko, mn, mn * 1e-6) << "Home does not reach the closest view";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QApplication::processEvents();
        const QRect r = inkoust(e);
        ASSERT_FALSE(r.isEmpty()) << "the element draws nothing";
        EXPECT_TRUE(pb->rect().adjusted(1, 1, -1, -1).contains(r))
            << "F3 shows " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " px of a "
            << pb->width() << "x" << pb->height() << " px plan: the element is cut at the window's edge";

        // Its place: the plant's position, the path's vertices.
        QRectF misto(px(e->GetX(), e->GetY()), QSizeF(0, 0));
        for (int16_t c = 0; c < e->DejPocetCar(); ++c)
            for (int32_t b = 0; b < e->DejPocetBodu(c); ++b) {
                const tBod v = e->DejAbsBodCary(c, b);
                const QPointF q = px(v.xx, v.yy);
                misto |= QRectF(q, QSizeF(0.01, 0.01));
            }
        const QRect mistoPx = misto.toAlignedRect().adjusted(-3, -3, 3, 3);
        ASSERT_FALSE(mistoPx.contains(r)) << "the element draws nothing beyond its place here";
        tahni(mistoPx.topLeft(), mistoPx.bottomRight());
        EXPECT_FALSE(vybran(e)) << "a rectangle round its place took what draws beyond it";
        const QRect vse = r.adjusted(-6, -6, 6, 6);
        tahni(vse.topLeft(), vse.bottomRight());
        EXPECT_TRUE(vybran(e)) << "a rectangle round all it draws left it";
        p->Deselect(plan);
    }
}
