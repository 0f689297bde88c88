// The mouse on the drawing window, through real mouse events on the offscreen paint box:
// what a press would do, selecting with the right button and by a rectangle, moving the
// selection and one vertex as one undo step each, and the camera views' handles dragged.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QAccessible>
#include <QScrollBar>
#include <QToolButton>
#include <QMenu>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "common/Registrovano.h"
#include "common/PlanVOkne.h"
#include "core/ConfigDat.h"
#include "core/VraceniRegistraci.h"
#include "core/Stream.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/VodiciCaryForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/PohledyKamery.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfList.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Scena3D.h"
#include "project/Tazeni.h"
#include "project/VodiciCary.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// A polyline that draws its own lines, so that the rectangle search can tell what it touches.
class tCara : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override {
        if (kde && kde->UniCanvas)
            for (int16_t c = 0; c < DejPocetCar(); ++c)
                for (int32_t b = 1; b < DejPocetBodu(c); ++b) {
                    const tBod p = DejAbsBodCary(c, b - 1), q = DejAbsBodCary(c, b);
                    kde->UniCanvas->Line(p.xx, p.yy, q.xx, q.yy);
                }
        tLomenice::Zobraz(kde, ax, ay, au);
    }
};

// Logs the codes the window sends itself.
class TZaznamovyForm : public TZobrazeniForm {
public:
    void ProvedPrikaz(tKodPrikazu kod, intptr_t l) override {
        Kody.push_back(kod);
        Argumenty.push_back(l);
        // The properties dialog would wait for the user; only its request is of interest,
        // unless a test puts a modal dialog of its own in its place.
        if (kod == pkVlastnostiPrvku) {
            if (Vlastnosti) Vlastnosti();
        } else {
            TZobrazeniForm::ProvedPrikaz(kod, l);
        }
    }
    std::vector<int32_t> Kody;
    std::vector<intptr_t> Argumenty;
    std::function<void()> Vlastnosti;
};

class ZobrazeniFormMys_ : public ::testing::Test, protected tPlanVOkne<TZaznamovyForm> {
protected:
    ZobrazeniFormMys_() : tPlanVOkne<TZaznamovyForm>(int8_t(3)) {}  // rectangle selection
    void SetUp() override {
        fStaryKonstruktor =
            KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tCara(p); });
        A = Cara({{-3, 1}, {-1, 1}});
        B = Cara({{1, 1}, {3, 1}});
        C = Cara({{1, -2}, {3, -2}});
        ASSERT_TRUE(Otevri());
    }
    void TearDown() override { KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, fStaryKonstruktor); }
    tCara *Cara(std::vector<tVrchol> v, int32_t typ = tcBodObycejny | tcObrys) {
        auto *l = new tCara(projekt.get());
        l->VytvorCaru(int32_t(v.size()), v.data(), typ);
        projekt->VsechnyPrvky.Add(l);
        l->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        return l;
    }
    std::vector<tObjektHT *> Vybrane() const {
        std::vector<tObjektHT *> v;
        for (int i = 0; i < projekt->Vyber.Count(); ++i) v.push_back(projekt->Vyber[i]);
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<tObjektHT *> Serazene(std::vector<tObjektHT *> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    KodyPrvku::tKonstruktor fStaryKonstruktor;
    tCara *A = nullptr, *B = nullptr, *C = nullptr;
};

} // namespace

TEST_F(ZobrazeniFormMys_, PravymTlacitkemVyberAPrepinani) {
    const QPoint naA = Px(-2, 1), naB = Px(2, 1), naC = Px(2, -2), prazdno = Px(-2, -3);
    struct {
        QPoint kde;
        Qt::KeyboardModifiers mod;
        std::vector<tObjektHT *> vybrane;
    } kroky[] = {
        {naA, Qt::NoModifier, {A}},         // a plain click selects one
        {naB, Qt::ShiftModifier, {A, B}},   // Shift adds
        {naA, Qt::ShiftModifier, {B}},      // and removes again
        {naC, Qt::NoModifier, {C}},         // a plain click replaces the selection
        {prazdno, Qt::ShiftModifier, {C}},  // Shift on empty space keeps it
        {prazdno, Qt::NoModifier, {}},      // a plain click on empty space clears it
    };
    int krok = 0;
    for (const auto &k : kroky) {
        QTest::mouseClick(pb, Qt::RightButton, k.mod, k.kde);
        EXPECT_EQ(Vybrane(), Serazene(k.vybrane)) << "krok " << krok;
        ++krok;
    }
    EXPECT_TRUE(okno->Kody.empty());
    // A right click on the only selected element asks for its properties instead.
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, naB);
    ASSERT_EQ(Vybrane(), std::vector<tObjektHT *>{B});
    okno->Kody.clear();
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, naB);
    EXPECT_EQ(okno->Kody, std::vector<int32_t>{pkVlastnostiPrvku});
    EXPECT_EQ(Vybrane(), std::vector<tObjektHT *>{B});
}

// Where the pointer shows a handle of the element selected alone (the left button would take
// hold of it there), the right button opens that element's properties, even though another
// element runs nearer; one pixel farther out it selects the nearer one. Upwards the other
// element passes right through the handle, diagonally it is nearer by far more than a pixel.
TEST_F(ZobrazeniFormMys_, RightClickTakesAHandleJustAsFarAsTheLeftButton) {
    tCara *D = Cara({{3, 1}, {3, 3}});
    okno->VyvolejPrekresleni(coPrazdnaPlocha);
    const QPoint vrchol = Px(3, 1);
    for (const QPoint smer : {QPoint(0, -1), QPoint(1, -1)}) {
        QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, Px(2, 1));
        ASSERT_EQ(Vybrane(), std::vector<tObjektHT *>{B});
        QTest::mouseMove(pb, vrchol);
        const int uchop = okno->CisloKurzoru();
        int posledni = 0;
        for (int k = 1; k < 40; ++k) {
            QTest::mouseMove(pb, vrchol + k * smer);
            if (okno->CisloKurzoru() != uchop) break;
            posledni = k;
        }
        ASSERT_GT(posledni, 0) << "no pixel beside the vertex shows the handle";
        ASSERT_LT(posledni, 39);
        okno->Kody.clear();
        QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, vrchol + posledni * smer);
        EXPECT_EQ(okno->Kody, std::vector<int32_t>{pkVlastnostiPrvku}) << "last handle pixel " << posledni << " towards " << smer.x() << "," << smer.y();
        EXPECT_EQ(Vybrane(), std::vector<tObjektHT *>{B});
        okno->Kody.clear();
        QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, vrchol + (posledni + 1) * smer);
        EXPECT_TRUE(okno->Kody.empty()) << "first pixel past the handle " << posledni + 1 << " towards " << smer.x() << "," << smer.y();
        EXPECT_EQ(Vybrane(), std::vector<tObjektHT *>{D});
    }
}

TEST_F(ZobrazeniFormMys_, PravyKlikNaPrazdnouPlochuOtevreNabidkuPlanu) {
    // Two attached DXF drawings: the plan's own menu offers attaching one more and the
    // dialog of each; it opens on empty space only when nothing is selected (a click that
    // clears the selection does just that).
    auto seznam = std::make_unique<tDxfList>();
    for (const char *n : {"/podklady/a.dxf", "/podklady/Zahrada & sad.dxf"}) {
        auto *d = new tDxf();
        d->pFile->Soubor = QString::fromUtf8(n);
        seznam->Add(d);
    }
    projekt->PripojeneDXF = std::move(seznam);
    const auto nabidka = [this]() -> QMenu * {
        for (QMenu *m : okno->findChildren<QMenu *>(QStringLiteral("mNabidkaPlanu")))
            if (m->isVisible()) return m;
        return nullptr;
    };
    const QPoint prazdno = Px(-2, -3);
    projekt->Select(A, okno.get(), true);
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, prazdno);
    EXPECT_TRUE(Vybrane().empty());
    EXPECT_EQ(nabidka(), nullptr) << "the click only cleared the selection";
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, Px(-2, 1));
    EXPECT_EQ(nabidka(), nullptr) << "a click on an element selects it";
    projekt->Deselect(okno.get());

    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, prazdno);
    QMenu *m = nabidka();
    ASSERT_NE(m, nullptr);
    // Read as the items show them (a "&" of a file's name shown, not taken for an access key).
    QStringList texty;
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(m);
    ASSERT_NE(ai, nullptr);
    for (int i = 0; i < m->actions().size(); ++i)
        texty << (m->actions()[i]->isSeparator() ? QStringLiteral("-") : ai->child(i)->text(QAccessible::Name));
    EXPECT_EQ(texty, (QStringList{QStringLiteral("Připojit podklad DXF..."), QStringLiteral("-"),
                                  QStringLiteral("1 Podklad DXF: a.dxf..."),
                                  QStringLiteral("2 Podklad DXF: Zahrada & sad.dxf...")}));
    // Each item has a letter of its own: Alt is not needed in an open menu, the letter alone
    // chooses the item.
    QStringList bezPismene;
    for (QAction *a : m->actions())
        if (!a->isSeparator() && QKeySequence::mnemonic(a->text()).isEmpty()) bezPismene << a->text();
    EXPECT_TRUE(bezPismene.isEmpty()) << bezPismene.join(QLatin1Char('|')).toStdString();
    okno->Kody.clear();
    okno->Argumenty.clear();
    m->actions()[3]->trigger();
    // The command runs from the event loop, once the menu has finished its trigger.
    ASSERT_TRUE(Cekani::Dockej([&] { return !okno->Kody.empty(); }));
    EXPECT_EQ(okno->Kody.front(), pkUpravitPodkladDxf);
    EXPECT_EQ(okno->Argumenty.front(), 2) << "the second drawing, counted from one";
    m->close();
    projekt->PripojeneDXF.reset();
}

TEST_F(ZobrazeniFormMys_, LevyKlikVybereAUkazatelOhlasiAkci) {
    // Nothing selected: the hand over an element, the arrow elsewhere.
    QTest::mouseMove(pb, Px(-2, 1));
    EXPECT_EQ(okno->CisloKurzoru(), 6);
    QTest::mouseMove(pb, Px(-2, -3));
    EXPECT_EQ(okno->CisloKurzoru(), 0);
    ASSERT_EQ(projekt->Vyber.Count(), 0);
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(-2, 1));
    EXPECT_EQ(Vybrane(), std::vector<tObjektHT *>{A});
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 0);
    // A selected polyline: a cross over its vertex, the hand over its line, and elsewhere the
    // cross with plus (a press there inserts a vertex).
    QTest::mouseMove(pb, Px(-1, 1));
    EXPECT_EQ(okno->CisloKurzoru(), 1);
    QTest::mouseMove(pb, Px(-2, 1));
    EXPECT_EQ(okno->CisloKurzoru(), 6);
    QTest::mouseMove(pb, Px(-2, -3));
    EXPECT_EQ(okno->CisloKurzoru(), 2);
}

TEST_F(ZobrazeniFormMys_, DejTypAkce) {
    struct {
        std::vector<tObjektHT *> vybrane;
        tTypAkce vynuceno;
        double x, y;
        tTypAkce akce;
        tObjektHT *prvek;
        int32_t bod;
    } pripady[] = {
        {{}, aNic, -2, 1.05, aVyber, A, -1},
        {{}, aNic, -2, 3, aNic, nullptr, -1},
        {{A}, aNic, -1.02, 1, aBodPresun, A, 1},
        {{A}, aNic, -2, 1.05, aPresun, A, -1},
        {{A}, aNic, 0, -3, aBodNovy, A, -1},
        {{A}, aPresun, -1, 1, aPresun, nullptr, -1},
        // Forced vertex moves reach three times farther.
        {{A}, aBodPresun, -1.3, 1, aBodPresun, A, 1},
        {{A}, aNic, -0.7, 1, aBodNovy, A, -1},
        {{A}, aBodPresun, 0, -3, aNic, nullptr, -1},
        {{A, B}, aNic, 1.01, 1, aBodPresun, B, 0},
    };
    for (const auto &c : pripady) {
        projekt->Deselect(okno.get());
        for (tObjektHT *e : c.vybrane) projekt->Select(e, okno.get(), true);
        projekt->VynutitTypAkce = c.vynuceno;
        int16_t cara = -5;
        int32_t bod = -5;
        tObjektHT *prvek = nullptr;
        EXPECT_EQ(okno->DejTypAkce(0, c.x, c.y, cara, prvek, bod), c.akce) << c.x << " " << c.y;
        EXPECT_EQ(prvek, c.prvek) << c.x << " " << c.y;
        EXPECT_EQ(bod, c.bod) << c.x << " " << c.y;
    }
}

TEST_F(ZobrazeniFormMys_, TazeniPresuneVyberJakoJedenKrokZpet) {
    projekt->Select(B, okno.get(), true);
    const QByteArray pred = Prvky();
    const double kx = okno->Platno().fKX;
    const QPoint od = Px(2, 1);
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
    EXPECT_EQ(TazeniGlobal().Tahne, taTahne);
    EXPECT_EQ(okno->CisloKurzoru(), 4);
    // A press alone changes nothing: no undo step yet.
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 0);
    QTest::mouseMove(pb, od + QPoint(5, 0));
    EXPECT_TRUE(TZobrazeniForm::TahneSe());
    // While dragging the window takes no commands.
    const double meritko = okno->Okno().Meritko;
    okno->ProvedPrikaz(pkZvetsitZobrazeni, 0);
    EXPECT_EQ(okno->Okno().Meritko, meritko);
    QTest::mouseMove(pb, od + QPoint(10, 0));
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, od + QPoint(10, 0));
    EXPECT_FALSE(TZobrazeniForm::TahneSe());
    EXPECT_NEAR(B->DejAbsBodCary(0, 0).xx, 1 + 10 / kx, 1e-9);
    EXPECT_NEAR(B->DejAbsBodCary(0, 1).yy, 1, 1e-9);
    EXPECT_NEAR(A->DejAbsBodCary(0, 0).xx, -3, 1e-12);  // not selected, not moved
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 1);
    EXPECT_TRUE(projekt->Zmeneno());
    EXPECT_NE(Prvky(), pred);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A modal dialog that takes the release of the button pressed in the plan (as a real one
// does when it opens under the pointer) and then closes with Esc.
static void ModalniDialogSUvolnenim(Qt::MouseButton tlacitko) {
    QDialog d;
    d.resize(200, 100);
    QTimer::singleShot(0, &d, [&d, tlacitko] {
        QTest::mouseRelease(&d, tlacitko, Qt::NoModifier, QPoint(50, 50));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    d.exec();
}

TEST_F(ZobrazeniFormMys_, UvolneniVModalnimDialoguNenechaTlacitkoDrzene) {
    // Right click selects, the next right click on it opens its modal properties dialog,
    // whose release goes to the dialog; Esc closes it.
    okno->Vlastnosti = [] { ModalniDialogSUvolnenim(Qt::RightButton); };
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, Px(-2, 1));
    ASSERT_EQ(Vybrane(), std::vector<tObjektHT *>{A});
    QTest::mousePress(pb, Qt::RightButton, Qt::NoModifier, Px(-2, 1));
    ASSERT_EQ(okno->Kody, std::vector<int32_t>{pkVlastnostiPrvku});
    // A left click on the selected line, then the pointer moves on with no button held: the
    // click ended at its release, nothing follows the pointer and no step was made.
    const QByteArray pred = Prvky();
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(-1.5, 1));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    for (QPoint kam : {Px(0, -2), Px(1, -3), Px(2, -4)}) QTest::mouseMove(pb, kam);
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_EQ(Prvky(), pred);
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 0);
    // The next drag works as any other.
    Tahni(Px(-2, 1), Px(-2, 1) + QPoint(12, 0));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_NEAR(A->DejAbsBodCary(0, 0).xx, -3 + 12 / okno->Platno().fKX, 1e-9);
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 1);
}

TEST_F(ZobrazeniFormMys_, TazeniPreruseneModalnimDialogemSkonciCele) {
    // A drag that has moved, then a modal dialog takes the release: the move made so far is
    // one completed undo step and nothing follows the pointer afterwards; a press that has not
    // moved leaves nothing.
    // (The press that did not move first: undoing the move puts copies in place of the
    // elements, so B is not used after it.)
    for (const bool pohnul : {false, true}) {
        SCOPED_TRACE(pohnul);
        projekt->Deselect(okno.get());
        projekt->Select(B, okno.get(), true);
        const int kroky = projekt->UndoZaznamy.Count();
        const QByteArray pred = Prvky();
        const double x0 = B->DejAbsBodCary(0, 0).xx;
        const QPoint od = Px(2, 1);
        QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
        ASSERT_EQ(TazeniGlobal().Tahne, taTahne);
        if (pohnul) QTest::mouseMove(pb, od + QPoint(10, 0));
        ModalniDialogSUvolnenim(Qt::LeftButton);
        // (A move to where the pointer already is sends no event: each pass goes elsewhere.)
        QTest::mouseMove(pb, od + QPoint(40, pohnul ? 37 : 30));
        EXPECT_EQ(TazeniGlobal().Tahne, taNic);
        EXPECT_TRUE(TazeniGlobal().Uprava == nullptr);
        EXPECT_NEAR(B->DejAbsBodCary(0, 0).xx, x0 + (pohnul ? 10 / okno->Platno().fKX : 0), 1e-9);
        EXPECT_EQ(projekt->UndoZaznamy.Count(), kroky + (pohnul ? 1 : 0));
        if (pohnul) projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
    }
}

TEST_F(ZobrazeniFormMys_, KlikBezPohybuNicNemeni) {
    projekt->Select(B, okno.get(), true);
    const QByteArray pred = Prvky();
    struct {
        double x, y;
        tTypTazeni tahne;
    } pripady[] = {{2, 1, taTahne}, {3, 1, taTahneBod}};
    for (const auto &c : pripady) {
        QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, Px(c.x, c.y));
        EXPECT_EQ(TazeniGlobal().Tahne, c.tahne);
        QTest::mouseMove(pb, Px(c.x, c.y) + QPoint(1, 0));  // within the drag threshold
        QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, Px(c.x, c.y) + QPoint(1, 0));
        EXPECT_EQ(TazeniGlobal().Tahne, taNic);
        EXPECT_EQ(Prvky(), pred);
        EXPECT_EQ(projekt->UndoZaznamy.Count(), 0);
        EXPECT_FALSE(projekt->Zmeneno());
    }
}

TEST_F(ZobrazeniFormMys_, TazeniVrcholuAVlozeniVrcholu) {
    projekt->Select(A, okno.get(), true);
    const QByteArray pred = Prvky();
    const double kx = okno->Platno().fKX;
    // The end vertex at (-1, 1) follows the pointer 20 px to the right and 8 px down.
    Tahni(Px(-1, 1), Px(-1, 1) + QPoint(20, 8));
    ASSERT_EQ(A->DejPocetBodu(0), 2);
    EXPECT_NEAR(A->DejAbsBodCary(0, 1).xx, -1 + 20 / kx, 1e-9);
    EXPECT_NEAR(A->DejAbsBodCary(0, 1).yy, 1 - 8 / kx, 1e-9);
    EXPECT_NEAR(A->DejAbsBodCary(0, 0).xx, -3, 1e-9);
    EXPECT_EQ(projekt->UndoZaznamy.AktPozice, 1);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
    // Undo put a copy in the element's place.
    A = static_cast<tCara *>(projekt->VsechnyPrvky[0]);
    // Away from the line a press adds a vertex there and drags it on.
    projekt->Deselect(okno.get());
    projekt->Select(A, okno.get(), true);
    Tahni(Px(0, 2), Px(0, 2) + QPoint(40, 0));
    ASSERT_EQ(A->DejPocetBodu(0), 3);
    bool nasel = false;
    for (int32_t i = 0; i < 3; ++i) {
        const tBod b = A->DejAbsBodCary(0, i);
        if (std::fabs(b.xx - 1) < 1e-9 && std::fabs(b.yy - 2) < 1e-9) nasel = true;
    }
    EXPECT_TRUE(nasel);
    EXPECT_EQ(projekt->UndoZaznamy.AktPozice, 1);
    projekt->Undo(okno.get());
    EXPECT_EQ(Prvky(), pred);
}

// A vertex dragged onto its neighbour merges with it, as one step undo takes back; a vertex
// dragged well away stays. Only a line that asks for merging does so.
TEST_F(ZobrazeniFormMys_, VertexDraggedOntoItsNeighbourMerges) {
    const struct {
        int32_t typ;
        double y;
    } pripady[] = {{tcBodObycejny | tcObrys | tcSlucovatBody, -1}, {tcBodObycejny | tcObrys, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.typ);
        const bool slucuje = (c.typ & tcSlucovatBody) != 0;
        tCara *D = Cara({{-3, c.y}, {-2, c.y}, {-1, c.y}}, c.typ);
        const int index = projekt->VsechnyPrvky.Count() - 1;
        okno->VyvolejPrekresleni(coPrazdnaPlocha);
        projekt->Deselect(okno.get());
        projekt->Select(D, okno.get(), true);
        const QByteArray pred = Prvky();
        const int krokuPred = projekt->UndoZaznamy.AktPozice;
        Tahni(Px(-2, c.y), Px(-3, c.y) + QPoint(5, 0));
        D = static_cast<tCara *>(projekt->VsechnyPrvky[index]);
        EXPECT_EQ(D->DejPocetBodu(0), slucuje ? 2 : 3);
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krokuPred + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
        D = static_cast<tCara *>(projekt->VsechnyPrvky[index]);
        projekt->Deselect(okno.get());
        projekt->Select(D, okno.get(), true);
        Tahni(Px(-2, c.y), Px(-2, c.y) + QPoint(0, 30));
        D = static_cast<tCara *>(projekt->VsechnyPrvky[index]);
        EXPECT_EQ(D->DejPocetBodu(0), 3);
        projekt->Deselect(okno.get());
    }
}

TEST_F(ZobrazeniFormMys_, ObdelnikovyVyber) {
    // The rectangle from x -3.5 to 2 and y 0 to 2 holds A wholly and B in part; C lies outside.
    struct {
        double x1, y1, x2, y2;
        std::vector<tObjektHT *> vybrane;
    } pripady[] = {
        {-3.5, 2, 2, 0, {A}},       // rightwards: only what is wholly inside
        {2, 0, -3.5, 2, {A, B}},    // leftwards: also what it touches
        {-3.5, 3, 4, -3, {A, B, C}},
        {-3.5, -3, -3, -2.9, {}},   // empty space
    };
    for (const auto &c : pripady) {
        projekt->Deselect(okno.get());
        Tahni(Px(c.x1, c.y1), Px(c.x2, c.y2));
        EXPECT_FALSE(okno->NastrojAktivni());
        EXPECT_EQ(Vybrane(), Serazene(c.vybrane)) << c.x1 << " " << c.x2;
        EXPECT_EQ(projekt->UndoZaznamy.Count(), 0);
    }
}

TEST_F(ZobrazeniFormMys_, VychoziNastrojPodleNastaveni) {
    struct {
        int8_t leve;
        bool obdelnik;
    } pripady[] = {{0, false}, {1, false}, {2, false}, {3, true}, {7, true}};
    for (const auto &c : pripady) {
        ConfigDat::Config().LevePudorys = c.leve;
        TZobrazeniForm f;
        f.VytvorObsluhu();
        EXPECT_EQ(dynamic_cast<tObsluhaObdelnikovyVyber *>(f.Obsluha()) != nullptr, c.obdelnik) << int(c.leve);
    }
}

TEST_F(ZobrazeniFormMys_, KameryOtaciProdluzujeARozsirujeTazeniUchytu) {
    // Undo brings the views back from their records by kind.
    const tRegistrovano<tKrokRegistrace::Tisk> registrace;
    constexpr double st = M_PI / 180;
    // Each view stands at (0, -1) unturned, so that a handle's place relative to it is its
    // place in the plan less (0, -1); one pixel is 1/40 m.
    struct tPripad {
        const char *popis;
        bool axon, rez;
        int16_t cara;
        int32_t bod;
        tVrchol kam;  // relative to the view
        std::function<void(tPohled *)> kontrola;
    };
    const tPripad pripady[] = {
        {"the perspective's tip turns and lengthens the arrow", false, false, 0, 0, {-4, 0},
         [](tPohled *v) {
             auto *p = static_cast<tPohledPerspektiva *>(v);
             EXPECT_NEAR(p->DelkaSipky, 4, 0.02);
             EXPECT_NEAR(p->DataPohledu->Otoceni, 270, 0.5);
             EXPECT_NEAR(p->Uhel, M_PI / 2, 0.5 * st);
             // It turned about its own place, which stays the observer's.
             EXPECT_DOUBLE_EQ(p->DataPohledu->StredX, 0);
             EXPECT_DOUBLE_EQ(p->DataPohledu->StredY, -1);
             EXPECT_EQ(p->Pomocneu1, 0);
         }},
        {"an edge of the perspective's field of view widens it", false, false, 0, 1,
         {-2 * std::sin(40 * st), 2 * std::cos(40 * st)},
         [](tPohled *v) {
             auto *p = static_cast<tPohledPerspektiva *>(v);
             EXPECT_NEAR(p->DataPohledu->fZornyUhel, 80, 1.5);
             EXPECT_DOUBLE_EQ(p->DelkaSipky, 3);
             EXPECT_NEAR(p->DataPohledu->Otoceni, 0, 1e-9);
         }},
        {"the axonometry's tail turns it about its garden point", true, false, 0, 0, {3, 0},
         [](tPohled *v) {
             auto *a = static_cast<tPohledAxonometrie *>(v);
             EXPECT_NEAR(a->DelkaSipky, 3, 0.02);
             EXPECT_NEAR(a->DataPohledu->Otoceni, 90, 0.5);
             double sx = 0, sy = 0;
             Scena3D::PrumetAxon(*a->DataPohledu, 0, -1, 0, sx, sy);
             EXPECT_NEAR(sx, a->DataPohledu->StredX, 1e-9);
             EXPECT_NEAR(sy, a->DataPohledu->StredY, 1e-9);
             EXPECT_EQ(a->u1, 0);
         }},
        {"a section's end follows the pointer, the view stays", true, true, 1, 1, {2.5, 2.5},
         [](tPohled *v) {
             auto *a = static_cast<tPohledAxonometrie *>(v);
             EXPECT_NEAR(a->DataPohledu->Rez[1].xx, 2.5, 0.02);
             EXPECT_NEAR(a->DataPohledu->Rez[1].yy, 2.5, 0.02);
             EXPECT_DOUBLE_EQ(a->DataPohledu->Rez[0].xx, -2);
             EXPECT_NEAR(a->DataPohledu->Otoceni, 0, 1e-9);
         }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tPohled *v = nullptr;
        if (c.axon) {
            auto *a = new tPohledAxonometrie(projekt.get());
            a->DataPohledu->Otoceni = 0;
            a->DataPohledu->SetNadhled(60);
            a->DataPohledu->RezZapnout = c.rez;
            a->DataPohledu->Rez[0] = {-2, 1};
            a->DataPohledu->Rez[1] = {2, 1};
            a->DelkaSipky = 2;
            v = a;
        } else {
            auto *p = new tPohledPerspektiva(projekt.get());
            p->DataPohledu->Otoceni = 0;
            p->DataPohledu->SetZornyUhel(60);
            v = p;
        }
        v->X = 0;
        v->Y = -1;
        v->Changed(chNovy, 0, 0);
        v->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        projekt->VsechnyPrvky.Add(v);
        const int32_t id = v->IdPrvku();
        projekt->Deselect(okno.get());
        projekt->Select(v, okno.get(), true);
        const QByteArray pred = Prvky();
        const int kroku = projekt->UndoZaznamy.AktPozice;
        const tBod uchyt = v->DejAbsBodCary(c.cara, c.bod);
        Tahni(Px(uchyt.xx, uchyt.yy), Px(c.kam.xx, c.kam.yy - 1));
        c.kontrola(v);
        // One undo step brings the view back as it was.
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, kroku + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
        projekt->Deselect(okno.get());
        // Undo put a copy in the view's place.
        const int misto = projekt->VsechnyPrvky.IndexOf(projekt->VsechnyPrvky.NajdiPrvek(id));
        ASSERT_GE(misto, 0);
        delete projekt->VsechnyPrvky[misto];
        projekt->VsechnyPrvky.Delete(misto);
    }
}

// Alt pressed and let go during a drag snaps the dragged selection to the grid and frees it
// again at once, with the pointer standing still.
TEST_F(ZobrazeniFormMys_, AltDuringADragSnapsWithoutAMouseMove) {
    projekt->Rastr.Velikost = 1;
    projekt->Rastr.Prichyt = true;
    projekt->Select(B, okno.get(), true);
    const double kx = okno->Platno().fKX;
    const QPoint od = Px(2, 1);
    const QPoint kam = od + QPoint(int(std::lround(0.3 * kx)), 0);  // 0.3 m: off the grid
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
    QTest::mouseMove(pb, od + (kam - od) / 2);
    QTest::mouseMove(pb, kam);
    ASSERT_TRUE(TZobrazeniForm::TahneSe());
    const double volne = B->DejAbsBodCary(0, 0).xx;
    EXPECT_NEAR(volne, 1 + (kam.x() - od.x()) / kx, 1e-9);
    QTest::keyPress(okno.get(), Qt::Key_Alt, Qt::AltModifier);
    const double sAlt = B->DejAbsBodCary(0, 0).xx;
    EXPECT_GT(std::fabs(sAlt - volne), 0.05);  // on the grid now, the pointer has not moved
    QTest::keyRelease(okno.get(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_NEAR(B->DejAbsBodCary(0, 0).xx, volne, 1e-9);
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kam);
    EXPECT_FALSE(TZobrazeniForm::TahneSe());
}

// Quick measuring writes its length and area beside the pointer while the button is held;
// the label goes with the release.
TEST_F(ZobrazeniFormMys_, QuickMeasuringLabelsTheLengthBesideThePointer) {
    okno->NastavNovouObsluhu(0);
    QPoint od, kam;
    auto znaky = [&] {
        Cekani::Obehni();
        const QImage obraz = pb->grab().toImage();
        const QRgb pozadi = obraz.pixel(obraz.width() - 2, obraz.height() - 2);
        int jine = 0;
        for (int y = kam.y() + 12; y < kam.y() + 40 && y < obraz.height(); ++y)
            for (int x = kam.x() + 12; x < kam.x() + 90 && x < obraz.width(); ++x)
                if (obraz.pixel(x, y) != pozadi) ++jine;
        return jine;
    };
    // A spot of empty plan (no element, no grid line) right of and below the drag's end.
    bool nalezeno = false;
    for (int y = 10; y + 100 < pb->height() && !nalezeno; y += 10)
        for (int x = 10; x + 160 < pb->width() && !nalezeno; x += 10) {
            od = QPoint(x, y);
            kam = od + QPoint(60, 40);
            nalezeno = znaky() == 0;
        }
    ASSERT_TRUE(nalezeno) << "no empty spot in the plan";
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
    QTest::mouseMove(pb, od + (kam - od) / 2);
    QTest::mouseMove(pb, kam);
    ASSERT_TRUE(okno->NastrojAktivni());
    EXPECT_GT(znaky(), 20);
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kam);
    EXPECT_EQ(znaky(), 0);
}

namespace {
// Share of the drawn (non-background) pixels of `pred` that `po` shows moved by `d`.
double PodilPosunutych(const QImage &pred, const QImage &po, QPoint d, int *kresleno = nullptr) {
    const QRgb pozadi = pred.pixel(pred.width() - 2, pred.height() - 2);
    int vse = 0, stejne = 0;
    for (int y = 0; y < pred.height(); ++y)
        for (int x = 0; x < pred.width(); ++x) {
            const QPoint q(x + d.x(), y + d.y());
            if (pred.pixel(x, y) == pozadi || !po.rect().contains(q)) continue;
            ++vse;
            if (po.pixel(q) == pred.pixel(x, y)) ++stejne;
        }
    if (kresleno) *kresleno = vse;
    return vse ? double(stejne) / vse : 0;
}
} // namespace

TEST_F(ZobrazeniFormMys_, PanningMovesThePictureWithThePointerAndRepaintsOnceAtRest) {
    okno->NastavNovouObsluhu(2);
    Cekani::Obehni();
    const QImage pred = pb->grab().toImage();
    const QPoint od = Px(0, 0);  // empty plan: a press on an element would select it
    const QPoint d(37, 23);  // not a multiple of the 40-pixel metre, so the grid cannot pass for a moved picture
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
    QCoreApplication::processEvents();
    const int poStisku = okno->PocetKresleni();
    const double posunX = okno->Platno().PosunX;
    QTest::mouseMove(pb, od + QPoint(10, 5));
    QTest::mouseMove(pb, od + QPoint(25, 15));
    QTest::mouseMove(pb, od + d);
    // At once, with no rest of the pointer: the picture has followed it, the plan was not drawn anew.
    const QImage behem = pb->grab().toImage();
    int kresleno = 0;
    EXPECT_GT(PodilPosunutych(pred, behem, d, &kresleno), 0.95);
    EXPECT_GT(kresleno, 20);
    // (A loaded machine may let the pointer "rest" between two moves; then the view has shifted.)
    if (okno->Platno().PosunX == posunX) EXPECT_EQ(okno->PocetKresleni(), poStisku);
    // At rest the view takes the shift and the plan is drawn once.
    EXPECT_EVENTUALLY(okno->Platno().PosunX != posunX);
    QCoreApplication::processEvents();
    EXPECT_EQ(Px(0, 0), od + d);
    // Released where it rested: no further shift, one paint of the release and nothing after it.
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, od + d);
    QCoreApplication::processEvents();
    const int poUvolneni = okno->PocetKresleni();
    // Whatever the window still had to do has run: its timers have fired or stopped.
    const auto klid = [&] {
        const QList<QTimer *> casovace = okno->findChildren<QTimer *>();
        return std::none_of(casovace.cbegin(), casovace.cend(), [](const QTimer *t) { return t->isSingleShot() && t->isActive(); });
    };
    EXPECT_EVENTUALLY(klid());
    Cekani::Obehni();
    EXPECT_EQ(okno->PocetKresleni(), poUvolneni);
    EXPECT_EQ(Px(0, 0), od + d);
    // Drawn anew at the new view: the same picture, moved (smoothing may differ at a few edges).
    EXPECT_GT(PodilPosunutych(pred, pb->grab().toImage(), d), 0.9);

    // Released without a rest: the grabbed point ends under the pointer all the same.
    const QPoint od2 = Px(-1, -1), kam2 = od2 + QPoint(-31, 17);
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od2);
    QTest::mouseMove(pb, kam2);
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kam2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Px(-1, -1), kam2);
}

TEST_F(ZobrazeniFormMys_, ZoomBoxFillsTheWindowWithTheDraggedPart) {
    okno->NastavNovouObsluhu(1);
    const int w = pb->width(), h = pb->height();
    ASSERT_GT(w, 200);
    // A box under 10 pixels wide is taken for a slip of the hand: nothing changes.
    const double posunX = okno->Platno().PosunX;
    Tahni(Px(0, 0), Px(0, 0) + QPoint(8, 6));
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->Okno().Meritko, 100);
    EXPECT_EQ(okno->Platno().PosunX, posunX);
    // A wide, flat box from (-2, 2) to (2, -1): its 4 metres fill the width and its middle
    // comes to the middle of the window.
    Tahni(Px(-2, 2), Px(2, -1));
    QCoreApplication::processEvents();
    EXPECT_NEAR(okno->Okno().Meritko, 100.0 * 160 / w, 0.2);
    EXPECT_NEAR(Px(-2, 0.5).x(), 0, 2);
    EXPECT_NEAR(Px(2, 0.5).x(), w, 2);
    EXPECT_NEAR(Px(0, 0.5).y(), h / 2.0, 2);
    // A tall, narrow box: its height fills the window's height, the width follows the window's shape.
    Tahni(Px(0, 1), Px(0.25, 0));
    QCoreApplication::processEvents();
    EXPECT_NEAR(Px(0, 1).y(), 0, 2);
    EXPECT_NEAR(Px(0, 0).y(), h, 2);
}

// Leaving a window stores the project's operation counter it is in step with: coming back
// with nothing done elsewhere needs no repaint, coming back after work elsewhere does.
TEST_F(ZobrazeniFormMys_, AWindowLeftInStepRepaintsOnReturnOnlyAfterWorkElsewhere) {
    QWidget jine;
    jine.resize(120, 80);
    jine.show();
    auto aktivuj = [](QWidget *w) {
        w->activateWindow();
        return Cekani::Aktivni(w);
    };
    const uint8_t stare = ConfigDat::Config().DalsiOkna2D;
    // The setting "other 2D windows": 2 only marks the returning window in step, without a
    // repaint; any other value repaints it when work was done elsewhere.
    for (const uint8_t dalsiOkna : {uint8_t(0), uint8_t(2)}) {
        SCOPED_TRACE(int(dalsiOkna));
        ConfigDat::Config().DalsiOkna2D = dalsiOkna;
        ASSERT_TRUE(aktivuj(okno.get()));
        QCoreApplication::processEvents();
        projekt->EndOp();  // an operation in this window that changed nothing it shows
        ASSERT_TRUE(aktivuj(&jine));
        EXPECT_FALSE(okno->OUTOFSYNC());
        projekt->EndOp();  // work done while the user was in the other window
        EXPECT_TRUE(okno->OUTOFSYNC());
        QCoreApplication::processEvents();
        const int kresleni = okno->PocetKresleni();
        ASSERT_TRUE(aktivuj(okno.get()));
        QCoreApplication::processEvents();
        EXPECT_FALSE(okno->OUTOFSYNC());
        if (dalsiOkna == 2) EXPECT_EQ(okno->PocetKresleni(), kresleni);
        else EXPECT_TRUE(Cekani::Dockej([&] { return okno->PocetKresleni() > kresleni; }));
    }
    ConfigDat::Config().DalsiOkna2D = stare;
}

// Guide lines act on the pointer: a dragged vertex let go near a line lands on it, near a
// crossing of two lines on the crossing, and with guide snapping switched off exactly under
// the pointer.
TEST_F(ZobrazeniFormMys_, ADraggedVertexSnapsToGuideLinesAndTheirCrossing) {
    projekt->VodiciCary = std::make_unique<tVodiciCary>();
    tVodiciCary &cary = *VodiciCary::DejProjektu(projekt.get());
    auto svisla = std::make_unique<tVodiciCaraSvislaPrimka>();
    svisla->NastavStred(0.5, 0);
    svisla->fObeStrany = 0;
    auto vodorovna = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    vodorovna->NastavStred(0, -0.5);
    vodorovna->fObeStrany = 0;
    cary.Add(std::move(svisla));
    cary.Add(std::move(vodorovna));
    ConfigDat::Config().VodiciCaryVzdalenostPrichyceniPx = 8;
    projekt->Select(A, okno.get(), true);
    const auto podUkazatelem = [&](QPoint px) {
        tBod b;
        okno->Platno().TransPrjXyDouble(px.x(), px.y(), b.xx, b.yy);
        return b;
    };
    struct {
        const char *nazev;
        tBod cil;
        bool prichytavat;
        int ocekavany;  // 0 the vertical line at the pointer's height, 1 the crossing, 2 the pointer
    } const pripady[] = {
        {"near the vertical line", {0.5, 1}, true, 0},
        {"near the crossing", {0.5, -0.5}, true, 1},
        {"snapping switched off", {0.5, 1}, false, 2},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        if ((cary.fPrichytavat != 0) != c.prichytavat) okno->ProvedPrikaz(pkPrichytavatKVodicimCaram, 0);
        ASSERT_EQ(cary.fPrichytavat != 0, c.prichytavat);
        // Three pixels right of the line and two below the other: within the eight of the setting.
        const QPoint kam = Px(c.cil) + QPoint(3, 2);
        const tBod ukazatel = podUkazatelem(kam);
        Tahni(Px(A->DejAbsBodCary(0, 1)), kam);
        const tBod ocekavany = c.ocekavany == 0   ? tBod{0.5, ukazatel.yy}
                               : c.ocekavany == 1 ? tBod{0.5, -0.5}
                                                  : ukazatel;
        EXPECT_NEAR(A->DejAbsBodCary(0, 1).xx, ocekavany.xx, 1e-9);
        EXPECT_NEAR(A->DejAbsBodCary(0, 1).yy, ocekavany.yy, 1e-9);
    }
}

// A new guide line starts where the user sees the active vertex, also on an element whose
// vertices are kept relative to an insertion point away from the origin.
TEST_F(ZobrazeniFormMys_, ANewGuideLineStartsAtTheActiveVertex) {
    projekt->VodiciCary = std::make_unique<tVodiciCary>();
    // The real dialogs, taken back whatever way the test ends.
    struct tDialogy {
        tVraceniRegistraci v;
        tDialogy() { VodiciCaryForm::Registruj(v.Zacni()); }
        ~tDialogy() { v.VratPosledni(); }
    } const dialogy;
    const auto shift = VodiciCaryDat::NastavDotazShift([] { return false; });
    // Move the whole line away first, then take hold of its end vertex.
    projekt->Select(A, okno.get(), true);
    Tahni(Px(-2, 1), Px(-2, 1) + QPoint(40, -40));
    projekt->Deselect(okno.get());
    projekt->Select(A, okno.get(), true);
    const tBod vrchol = A->DejAbsBodCary(0, 1);
    Tahni(Px(vrchol), Px(vrchol));  // a click on the vertex makes it the active point
    ASSERT_EQ(projekt->BodPrvek, A);
    ASSERT_EQ(projekt->BodBod, 1);
    const tBodCary relativni = A->DejBodCary(0, 1);
    ASSERT_GT(std::hypot(relativni.v.xx - vrchol.xx, relativni.v.yy - vrchol.yy), 0.5);
    QString x, y;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QWidget *d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        x = d->findChild<QLineEdit *>("eStredX")->text();
        y = d->findChild<QLineEdit *>("eStredY")->text();
        QTest::mouseClick(d->findChild<QPushButton *>("aOk"), Qt::LeftButton);
    });
    QTest::keyClick(okno.get(), Qt::Key_Y);
    VodiciCaryDat::NastavDotazShift(shift);
    const auto cislo = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    EXPECT_NEAR(cislo(x), vrchol.xx, 0.01) << x.toStdString();
    EXPECT_NEAR(cislo(y), vrchol.yy, 0.01) << y.toStdString();
    tVodiciCary &cary = *VodiciCary::DejProjektu(projekt.get());
    ASSERT_EQ(cary.Count(), 1);
    EXPECT_NEAR(cary.GetItem(0)->fStredY, vrchol.yy, 1e-9);
}

// Y adds a horizontal guide line through the real dialog. With at most three kept, a fourth one
// replaces the oldest; held Shift keeps them all. The Shift is the one of the key the user
// pressed, not a setting of the test.
TEST_F(ZobrazeniFormMys_, ShiftKeepsOlderGuideLinesBeyondTheLimit) {
    projekt->VodiciCary = std::make_unique<tVodiciCary>();
    struct tDialogy {
        tVraceniRegistraci v;
        tDialogy() { VodiciCaryForm::Registruj(v.Zacni()); }
        ~tDialogy() { v.VratPosledni(); }
    } const dialogy;
    tConfig &c = ConfigDat::Config();
    struct tMax {
        tConfig &c;
        int32_t puvodni;
        ~tMax() { c.VodiciCaryMaxVodorovnychPrimek = puvodni; }
    } const max{c, c.VodiciCaryMaxVodorovnychPrimek};
    c.VodiciCaryMaxVodorovnychPrimek = 3;
    tVodiciCary &cary = *VodiciCary::DejProjektu(projekt.get());
    const auto pridej = [&](Qt::KeyboardModifiers mod, const char *y) {
        // The dialog opens with the line at the current position; the user types its Y and
        // confirms.
        QTimer::singleShot(0, ZaPripadu::Kontext(), [y] {
            QWidget *d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            auto *e = d->findChild<QLineEdit *>("eStredY");
            ASSERT_NE(e, nullptr);
            e->selectAll();
            QTest::keyClicks(e, y);
            QTest::mouseClick(d->findChild<QPushButton *>("aOk"), Qt::LeftButton);
        });
        if (mod & Qt::ShiftModifier) QTest::keyPress(okno.get(), Qt::Key_Shift);
        QTest::keyClick(okno.get(), Qt::Key_Y, mod);
        if (mod & Qt::ShiftModifier) QTest::keyRelease(okno.get(), Qt::Key_Shift);
    };
    const auto polohy = [&] {
        std::vector<double> v;
        for (int i = 0; i < cary.Count(); ++i) v.push_back(cary.GetItem(i)->fStredY);
        return v;
    };
    for (const char *y : {"1", "2", "3"}) pridej(Qt::NoModifier, y);
    ASSERT_EQ(polohy(), (std::vector<double>{1, 2, 3}));
    pridej(Qt::NoModifier, "4");
    EXPECT_EQ(polohy(), (std::vector<double>{2, 3, 4}));  // the oldest went
    pridej(Qt::ShiftModifier, "5");
    EXPECT_EQ(polohy(), (std::vector<double>{2, 3, 4, 5}));  // with Shift all stay
    pridej(Qt::NoModifier, "6");
    EXPECT_EQ(polohy(), (std::vector<double>{4, 5, 6}));  // without it the limit holds again
}

// R puts the grid's origin on the clicked vertex and T turns the grid towards the next clicked
// one; with nothing selected they take the origin and the rotation back to zero. Each is a
// change of the project that a save must keep.
TEST_F(ZobrazeniFormMys_, RAndTPlaceAndTurnTheGridAtTheClickedVertex) {
    const auto klikniVrchol = [&](tCara *e, int32_t i) {
        projekt->Deselect(okno.get());
        projekt->Select(e, okno.get(), true);
        const tBod v = e->DejAbsBodCary(0, i);
        Tahni(Px(v), Px(v));
        EXPECT_EQ(projekt->BodPrvek, e);
        EXPECT_EQ(projekt->BodBod, i);
        return v;
    };
    projekt->Rastr.PlusX = projekt->Rastr.PlusY = 0;
    projekt->Rastr.OtoceniStupne = 0;
    projekt->SetZmeneno(false);
    const tBod pocatek = klikniVrchol(A, 1);
    QTest::keyClick(okno.get(), Qt::Key_R);
    EXPECT_EQ(projekt->Rastr.PlusX, pocatek.xx);
    EXPECT_EQ(projekt->Rastr.PlusY, pocatek.yy);
    EXPECT_TRUE(projekt->Zmeneno());
    const tBod smer = klikniVrchol(C, 0);
    QTest::keyClick(okno.get(), Qt::Key_T);
    const double cekano = std::atan2(smer.yy - pocatek.yy, smer.xx - pocatek.xx) * 180 / M_PI + 360;
    EXPECT_NEAR(projekt->Rastr.OtoceniStupne, cekano, 1e-9);  // below and right: between 270 and 360
    EXPECT_GT(projekt->Rastr.OtoceniStupne, 270);
    EXPECT_EQ(projekt->Rastr.PlusX, pocatek.xx);  // turning leaves the origin

    QTest::keyClick(okno.get(), Qt::Key_Escape);
    ASSERT_EQ(projekt->Vyber.Count(), 0);
    QTest::keyClick(okno.get(), Qt::Key_T);
    EXPECT_EQ(projekt->Rastr.OtoceniStupne, 0);
    QTest::keyClick(okno.get(), Qt::Key_R);
    EXPECT_EQ(projekt->Rastr.PlusX, 0);
    EXPECT_EQ(projekt->Rastr.PlusY, 0);
}

namespace {
// A lamp-like element: a short line from its insertion point.
class tSVlozenim : public tCara {
public:
    using tCara::tCara;
    int32_t Param() const override { return parMaCary | parBodVlozeni; }
};
} // namespace

// The selection turns about a single element's insertion point: with the middle button, or
// when the right button is pressed during a move with the left. A left press away from a single
// element with an insertion point brings the element there at once. Each change is one step
// back, and the turn keeps the element's size.
TEST_F(ZobrazeniFormMys_, TheSelectionTurnsAboutItsInsertionPointAndALampJumpsToThePress) {
    auto *lampa = new tSVlozenim(projekt.get());
    const tVrchol v[] = {{0, 0}, {1, 0}};
    lampa->VytvorCaru(2, v, tcBodObycejny | tcObrys);
    lampa->X = 0;
    lampa->Y = 3;
    projekt->VsechnyPrvky.Add(lampa);
    lampa->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    const double tol = 1.0 / std::fabs(okno->Platno().fKX);  // one pixel in plan units
    const auto bod = [&](int i) { return lampa->DejAbsBodCary(0, i); };
    const auto delka = [&] { return std::hypot(bod(1).xx - bod(0).xx, bod(1).yy - bod(0).yy); };
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, Px(0.5, 3));
    ASSERT_EQ(Vybrane(), std::vector<tObjektHT *>{lampa});
    const QByteArray puvodne = Prvky();
    // Undo would put back a plain copy of the test's element: its place is set back by hand.
    const auto zpet = [&] {
        lampa->X = 0;
        lampa->Y = 3;
        lampa->Uhel = 0;
        ASSERT_EQ(Prvky(), puvodne);
    };

    // A press on empty space: the lamp stands there, without a move of the pointer.
    QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, Px(-2, -3));
    EXPECT_NEAR(bod(0).xx, -2, tol);
    EXPECT_NEAR(bod(0).yy, -3, tol);
    EXPECT_NEAR(delka(), 1, 1e-9);
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 1);
    zpet();

    // The middle button turns it about its insertion point (0, 3): the pointer right of it
    // lays the line across, a quarter turn.
    QTest::mousePress(pb, Qt::MiddleButton, Qt::NoModifier, Px(0.5, 3.5));
    EXPECT_EQ(TazeniGlobal().Tahne, taOtaci);
    EXPECT_EQ(okno->CisloKurzoru(), 5);
    QTest::mouseMove(pb, Px(1, 3.5));
    QTest::mouseMove(pb, Px(2, 3));
    QTest::mouseRelease(pb, Qt::MiddleButton, Qt::NoModifier, Px(2, 3));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_NEAR(bod(0).xx, 0, 1e-9);
    EXPECT_NEAR(bod(0).yy, 3, 1e-9);
    EXPECT_NEAR(bod(1).xx, 0, 1e-6);
    EXPECT_NEAR(std::fabs(bod(1).yy - 3), 1, 1e-6);
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 2);
    zpet();

    // A move with the left button (the press on its line brings the insertion point under the
    // pointer), turned into a rotation by the right button about where the element now stands.
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, Px(0.5, 3));
    EXPECT_EQ(TazeniGlobal().Tahne, taTahne);
    QTest::mouseMove(pb, Px(0.5, 2.5));
    QTest::mouseMove(pb, Px(0.5, 2));
    const tBod stred = bod(0);
    EXPECT_NEAR(stred.xx, 0.5, tol);
    EXPECT_NEAR(stred.yy, 2, tol);
    QTest::mousePress(pb, Qt::RightButton, Qt::NoModifier, Px(0.5, 2));
    EXPECT_EQ(TazeniGlobal().Tahne, taOtaci);
    EXPECT_EQ(okno->CisloKurzoru(), 5);
    QTest::mouseMove(pb, Px(1.5, 2));
    QTest::mouseMove(pb, Px(2.5, 2));
    QTest::mouseRelease(pb, Qt::RightButton, Qt::NoModifier, Px(2.5, 2));
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, Px(2.5, 2));
    EXPECT_EQ(TazeniGlobal().Tahne, taNic);
    EXPECT_NEAR(bod(0).xx, stred.xx, 1e-9);
    EXPECT_NEAR(bod(0).yy, stred.yy, 1e-9);
    EXPECT_NEAR(bod(1).xx, stred.xx, 1e-6);
    EXPECT_NEAR(std::fabs(bod(1).yy - stred.yy), 1, 1e-6);
    EXPECT_EQ(projekt->UndoZaznamy.Count(), 4);
}

// A left click away from a selected element that neither has an insertion point nor takes new
// vertices (a print area, a closed outline) only offers a move: the click, and a press that
// moves less than the drag threshold before its release, leave the element where it was, make
// no undo step and keep the selection. The pointer reaches the press point with no move
// between, as a tablet or a remote screen delivers it.
TEST_F(ZobrazeniFormMys_, AClickAwayFromAnOutlineLeavesItAlone) {
    class tObrys : public tCara {
    public:
        using tCara::tCara;
        int32_t Param() const override { return parMaCary; }
    };
    auto *obrys = new tObrys(projekt.get());
    const tVrchol v[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    obrys->VytvorCaru(4, v, tcBodObycejny | tcObrys | tcUzavrena);
    projekt->VsechnyPrvky.Add(obrys);
    obrys->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
    QTest::mouseClick(pb, Qt::RightButton, Qt::NoModifier, Px(0, -1));
    ASSERT_EQ(Vybrane(), std::vector<tObjektHT *>{obrys});
    const QByteArray puvodne = Prvky();
    const int kroku = projekt->UndoZaznamy.Count();
    const double pixel = 1.0 / std::fabs(okno->Platno().fKX);
    ASSERT_GT(okno->Limity().LimitTazeni, pixel * pixel);  // one pixel stays below the threshold
    // Twice the vertex pick distance off the corner (-1, 1), outwards.
    const double mimo = 2 * std::sqrt(okno->Limity().LimitVyberuBodu);
    const struct {
        const char *nazev;
        QPointF kde;
        bool posun;
    } pripady[] = {
        {"click far away", {3.5, -3}, false},
        {"click beside a corner", {-1 - mimo, 1 + mimo}, false},
        {"press, a pixel's move, release", {-3.5, 2.5}, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QPoint kde = Px(c.kde.x(), c.kde.y());
        ASSERT_TRUE(pb->rect().adjusted(0, 0, -1, 0).contains(kde));
        if (c.posun) {
            QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, kde);
            QTest::mouseMove(pb, kde + QPoint(1, 0));
            QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kde + QPoint(1, 0));
        } else {
            QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, kde);
        }
        EXPECT_EQ(TazeniGlobal().Tahne, taNic);
        EXPECT_EQ(Prvky(), puvodne);
        EXPECT_EQ(projekt->UndoZaznamy.Count(), kroku);
        EXPECT_EQ(Vybrane(), std::vector<tObjektHT *>{obrys});
    }
}

// The button in the corner between the scroll bars brings the plan's origin back to the middle
// of the window, whatever the keys and the wheel scrolled, and the scroll bars follow.
TEST_F(ZobrazeniFormMys_, TheCornerButtonBringsTheOriginBackToTheMiddle) {
    const QPoint stred = Px(0, 0);
    for (int i = 0; i < 3; ++i) QTest::keyClick(okno.get(), Qt::Key_Right);
    QTest::keyClick(okno.get(), Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_NE(Px(0, 0), stred);
    QToolButton *roh = nullptr;
    for (QToolButton *b : okno->findChildren<QToolButton *>())
        if (b->toolTip().startsWith(QStringLiteral("Posunout zobrazení výkresu na počátek"))) roh = b;
    ASSERT_TRUE(roh && roh->isVisible());
    // It sits in the corner, right of the horizontal bar and under the vertical one, and shows
    // what it is for: its mark stands out darker than the button around it.
    EXPECT_GE(roh->geometry().left(), pb->geometry().right());
    EXPECT_GE(roh->geometry().top(), pb->geometry().bottom());
    const QImage obraz = roh->grab().toImage();
    const QPoint s = roh->rect().center() * obraz.devicePixelRatio();
    EXPECT_LT(qGray(obraz.pixel(s)), qGray(obraz.pixel(QPoint(1, 1) * obraz.devicePixelRatio())) - 60);
    QTest::mouseClick(roh, Qt::LeftButton, {}, roh->rect().center());
    EXPECT_EQ(Px(0, 0), stred);
    EXPECT_EQ(okno->Platno().PosunX, 0);
    EXPECT_EQ(okno->Platno().PosunY, 0);
    for (QScrollBar *s : okno->findChildren<QScrollBar *>()) EXPECT_EQ(s->value(), 0) << int(s->orientation());
}
