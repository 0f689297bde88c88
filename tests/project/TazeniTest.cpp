// The drag state: moving and rotating the selection (Shift steps of 15° from the grid's
// rotation), dragging one vertex with the orthogonal hold and the merge at its end, the
// terrain-edge feedback, and the start and end notifications of a change.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TestovaciPrvky.h"
#include "canvas/PlatnoDat.h"
#include "common/ZaznamovyCanvas.h"
#include "core/ConfigDat.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Tazeni.h"

namespace {
constexpr double kStupen = M_PI / 180;

class tFormular : public IFormularOkna {
public:
    explicit tFormular(tProjekt &p) {
        fOkno.Projekt = &p;
        fOkno.Prvky = &p.VsechnyPrvky;
        fOkno.Okno = this;
        fOkno.Platno = &platno;
        platno.fKX = 100;  // 100 pixels to the metre
        platno.fKY = -100;
        p.PridejOkno(this);
    }
    ~tFormular() override { fOkno.Projekt->OdeberOkno(this); }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu c) override { prekresleni.push_back(c); }
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}
    std::vector<tCastiObrazu> prekresleni;
    tPlatno platno;

private:
    tOkno fOkno;
};

// A point element that records its change notifications and can be made to fail on one.
class tZaznamBod : public tTestBod {
public:
    using tTestBod::tTestBod;
    void Changed(tTypZmeny z, double dx, double dy) override {
        tTestBod::Changed(z, dx, dy);
        zmeny.push_back(z);
        if (selhat) throw std::runtime_error("notification failed");
    }
    std::vector<tTypZmeny> zmeny;
    bool selhat = false;
};

// A polyline whose vertex 1 refuses the orthogonal hold.
class tLomeniceBezOrto : public tTestLomenice {
public:
    using tTestLomenice::tTestLomenice;
    bool PovolenoOrto(int16_t, int32_t bod) const override { return bod != 1; }
};

// Settings the tests change, put back afterwards.
class tConfigOrto {
public:
    explicit tConfigOrto(bool zapnuto) : fPuvodni(ConfigDat::Config().OrtoZohlednitOtoceniRastru) {
        ConfigDat::Config().OrtoZohlednitOtoceniRastru = zapnuto;
    }
    ~tConfigOrto() { ConfigDat::Config().OrtoZohlednitOtoceniRastru = fPuvodni; }

private:
    bool fPuvodni;
};

class TazeniTest : public ::testing::Test {
public:
    template <typename T> T *Pridej(T *o, bool vybrat) {
        p.VsechnyPrvky.Add(o);
        o->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        if (vybrat) p.Vyber.Add(o, false);
        return o;
    }
    tZaznamBod *Bod(double x, double y, bool vybrat = true) {
        auto *b = Pridej(new tZaznamBod(&p), vybrat);
        b->X = x;
        b->Y = y;
        return b;
    }
    template <typename T = tTestLomenice>
    T *Lomenice(std::vector<tVrchol> v, int32_t tCary, double x = 0, double y = 0, double u = 0) {
        auto *l = Pridej(new T(&p), false);
        l->VytvorCaru(int32_t(v.size()), v.data(), tCary);
        l->X = x;
        l->Y = y;
        l->Uhel = u;
        return l;
    }
    tTazeni Tazeni(tTypTazeni typ) {
        tTazeni t;
        t.Tahne = typ;
        t.Zdroj = t.Cil = &okno.Okno();
        return t;
    }

    tRegistraceTestu registrace;
    tProjekt p;
    tFormular okno{p};
};

// The mouse point at that angle counter-clockwise from +Y, at distance r from the centre.
tBod BodPodUhlem(double cx, double cy, double stupne, double r = 5) {
    return {cx - r * std::sin(stupne * kStupen), cy + r * std::cos(stupne * kStupen)};
}
}  // namespace

TEST(TazeniUhel, AngleIsCounterClockwiseFromPlusY) {
    const struct {
        double dx, dy, stupne;
    } pripady[] = {
        {0, 1, 0}, {-1, 0, 90}, {1, 0, -90}, {0, -1, 180}, {-1, 1, 45},
        {1e-7, -1e-7, 0},  // a null vector within the tolerance
    };
    // Angles are compared as directions: 180° and -180° are one.
    for (const auto &c : pripady)
        EXPECT_NEAR(std::remainder(tTazeni::DejUhelOtoceni(c.dx, c.dy) - c.stupne * kStupen, 2 * M_PI), 0, 1e-12)
            << c.dx << "," << c.dy;
}

TEST_F(TazeniTest, RotationSnapsToFifteenDegreeStepsFromTheGridRotation) {
    const struct {
        const char *nazev;
        double mys;
        TShiftState shift;
        bool mrizka, prepinac;
        double otoceniMrizky, ocekavane;
    } pripady[] = {
        {"22 with shift, no grid", 22, ssShift, false, true, 0, 15},
        {"23 with shift, no grid", 23, ssShift, false, true, 0, 30},
        {"33 on a 10 degree grid", 33, ssShift, true, true, 10, 40},
        {"grid not used for ortho moves", 33, ssShift, true, false, 10, 30},
        {"grid switched off", 33, ssShift, false, true, 10, 30},
        {"negative angle", -22, ssShift, false, true, 0, -15},
        {"no shift keeps the mouse angle", 22, ssAlt, true, true, 10, 22},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tConfigOrto config(c.prepinac);
        p.Rastr.Zobr = c.mrizka ? 1 : 0;
        p.Rastr.Velikost = 1;
        p.Rastr.OtoceniStupne = c.otoceniMrizky;
        tZaznamBod *b = Bod(12, 3);  // 10 m right of the centre
        tZaznamBod *mimo = Bod(20, 20, false);
        okno.prekresleni.clear();

        tTazeni t = Tazeni(taOtaci);
        t.OtaceniZacalo(2, 3, 0);
        const tBod m = BodPodUhlem(2, 3, c.mys);
        t.OtaceniProbiha(m.xx, m.yy, c.shift);

        const double u = c.ocekavane * kStupen;
        EXPECT_NEAR(t.LastU(), u, 1e-12);
        EXPECT_NEAR(b->X, 2 + 10 * std::cos(u), 1e-9);
        EXPECT_NEAR(b->Y, 3 + 10 * std::sin(u), 1e-9);
        EXPECT_NEAR(std::remainder(b->Uhel - u, 2 * M_PI), 0, 1e-9);
        EXPECT_EQ(mimo->X, 20);
        EXPECT_DOUBLE_EQ(t.LastX(), m.xx);
        EXPECT_EQ(okno.prekresleni, std::vector<tCastiObrazu>{coPrvkyVybrane});

        // A second step within the same snapped angle rotates no further.
        const double x = b->X;
        okno.prekresleni.clear();
        const tBod m2 = BodPodUhlem(2, 3, c.mys, 7);
        t.OtaceniProbiha(m2.xx, m2.yy, c.shift);
        EXPECT_EQ(b->X, x);
        EXPECT_TRUE(okno.prekresleni.empty());
        p.Vyber.Clear();
    }
}

TEST_F(TazeniTest, MoveShiftsOnlyTheSelectionAndIgnoresJitter) {
    tZaznamBod *a = Bod(1, 1), *b = Bod(-2, 5), *mimo = Bod(0, 0, false);
    tTazeni t = Tazeni(taTahne);
    t.PresunZacal(10, 10);
    t.PresunProbiha(13, 6);
    t.PresunProbiha(14, 6);
    EXPECT_DOUBLE_EQ(a->X, 5);
    EXPECT_DOUBLE_EQ(a->Y, -3);
    EXPECT_DOUBLE_EQ(b->X, 2);
    EXPECT_DOUBLE_EQ(b->Y, 1);
    EXPECT_EQ(mimo->X, 0);
    EXPECT_EQ(okno.prekresleni.size(), 2u);
    EXPECT_DOUBLE_EQ(t.StartX(), 10);
    EXPECT_DOUBLE_EQ(t.LastX(), 14);

    // Steps within 1e-12 in both axes move nothing and redraw nothing, in every drag kind.
    okno.prekresleni.clear();
    t.PresunProbiha(14 + 1e-13, 6 - 1e-13);
    EXPECT_DOUBLE_EQ(a->X, 5);
    EXPECT_DOUBLE_EQ(t.LastX(), 14);

    tTestLomenice *l = Lomenice({{0, 0, 0}, {1, 0, 0}}, tcBodObycejny);
    tTazeni tb = Tazeni(taTahneBod);
    tb.PresunBoduZacal(l, 0, 1, 1, 0);
    tb.PresunBoduProbiha(1 + 1e-13, 1e-13, 0);
    EXPECT_EQ(l->DejBodCary(0, 1).v, (tVrchol{1, 0, 0}));
    EXPECT_TRUE(okno.prekresleni.empty());
}

TEST_F(TazeniTest, ChangeStartAndEndNotifyTheSelectionAndEndTheOperation) {
    tZaznamBod *a = Bod(0, 0), *b = Bod(1, 1), *mimo = Bod(2, 2, false);
    tFormular druhe{p};

    tTazeni t = Tazeni(taTahne);
    t.ZacalMenit();
    EXPECT_EQ(a->zmeny, std::vector<tTypZmeny>{chZacinaMenit});
    EXPECT_EQ(b->zmeny, std::vector<tTypZmeny>{chZacinaMenit});

    // A vertex drag does not tell the selection that a change begins.
    t.Tahne = taTahneBod;
    t.ZacalMenit();
    EXPECT_EQ(a->zmeny.size(), 1u);

    const struct {
        void (tTazeni::*dokonci)();
        tTypZmeny zmena;
    } konce[] = {{&tTazeni::PresunDokoncen, chPresun}, {&tTazeni::OtaceniDokonceno, chRotace}};
    for (const auto &k : konce) {
        a->zmeny.clear();
        b->zmeny.clear();
        okno.prekresleni.clear();
        druhe.prekresleni.clear();
        p.SetZmeneno(false);
        const int32_t op = p.CisloPosledniOperace;
        (t.*k.dokonci)();
        EXPECT_EQ(a->zmeny, std::vector<tTypZmeny>{k.zmena});
        EXPECT_EQ(b->zmeny, std::vector<tTypZmeny>{k.zmena});
        EXPECT_EQ(p.CisloPosledniOperace, op + 1);
        EXPECT_TRUE(p.Zmeneno());
        EXPECT_EQ(okno.prekresleni, std::vector<tCastiObrazu>{coPrvkyVybrane});
        EXPECT_EQ(druhe.prekresleni, std::vector<tCastiObrazu>{coPrvkyVybrane});
    }
    EXPECT_TRUE(mimo->zmeny.empty());

    // A failing notification still ends the operation and redraws; the error goes on.
    a->selhat = true;
    p.SetZmeneno(false);
    okno.prekresleni.clear();
    const int32_t op = p.CisloPosledniOperace;
    EXPECT_THROW(t.PresunDokoncen(), std::runtime_error);
    EXPECT_EQ(p.CisloPosledniOperace, op + 1);
    EXPECT_TRUE(p.Zmeneno());
    EXPECT_EQ(okno.prekresleni, std::vector<tCastiObrazu>{coPrvkyVybrane});
}

TEST_F(TazeniTest, VertexDragFollowsTheMouseInElementCoordinates) {
    // Element at (10, 20) turned by 90°: element x runs along plan +y.
    tTestLomenice *l = Lomenice({{0, 0, 0}, {2, 0, 1}, {2, 2, 0}}, tcBodObycejny, 10, 20, M_PI / 2);
    tTazeni t = Tazeni(taTahneBod);
    t.PresunBoduZacal(l, 0, 1, 10, 22);
    EXPECT_EQ(t.PrvekBod_old, (tVrchol{2, 0, 1}));
    t.PresunBoduProbiha(7, 25, 0);
    const tVrchol v = l->DejBodCary(0, 1).v;
    EXPECT_NEAR(v.xx, 5, 1e-12);
    EXPECT_NEAR(v.yy, 3, 1e-12);
    EXPECT_EQ(v.zp, 1) << "the vertex keeps its kind";
    EXPECT_EQ(l->DejBodCary(0, 0).v, (tVrchol{0, 0, 0}));
    EXPECT_EQ(okno.prekresleni, std::vector<tCastiObrazu>{coPrvkyVybrane});
    EXPECT_DOUBLE_EQ(t.LastY(), 25);

    // A vertex that does not exist (or no element) is left alone.
    const struct {
        tObjektHT *prvek;
        int16_t cara;
        int32_t bod;
    } spatne[] = {{nullptr, 0, 0}, {l, 1, 0}, {l, 0, 3}, {l, -1, 0}, {l, 0, -1}};
    for (const auto &s : spatne) {
        tTazeni u = Tazeni(taTahneBod);
        u.PresunBoduZacal(s.prvek, s.cara, s.bod, 0, 0);
        EXPECT_EQ(u.PrvekBod_old, tVrchol{});
        u.PresunBoduProbiha(3, 3, 0);
        double x = 3, y = 3;
        u.BOD_ORTO(x, y, 0);
        EXPECT_EQ(x, 3);
        EXPECT_EQ(y, 3);
    }
    EXPECT_NEAR(l->DejBodCary(0, 1).v.xx, 5, 1e-12);
}

TEST_F(TazeniTest, EndingAVertexDragOnItsNeighbourMergesAndClearsTheActivePoint) {
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> vrcholy;
        double x, y;  // where vertex 1 is dropped
        int32_t zbyva;
        bool slouceno;
    } const pripady[] = {
        // 100 px to the metre: 0.03 m is 3 px, under the merge distance of 8 px.
        {"dropped on the neighbour", {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 5.03, 4.98, 2, true},
        {"dropped apart", {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 4, 1, 3, false},
        // A line of two cannot lose a vertex: it beeps, and the vertex the user holds stays active.
        {"a line of two dropped on its other end", {{0, 0, 0}, {5, 0, 0}}, 0.03, 0.02, 2, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tTestLomenice *l = Lomenice(c.vrcholy, tcBodObycejny | tcSlucovatBody | tcEditovatelna);
        l->AktivujBod(0, 1, &okno.Okno(), true);
        ASSERT_EQ(p.BodPrvek, l);
        tTazeni t = Tazeni(taTahneBod);
        t.PresunBoduZacal(l, 0, 1, 5, 0);
        t.PresunBoduProbiha(c.x, c.y, 0);
        const int32_t op = p.CisloPosledniOperace;
        t.PresunBoduDokoncen();
        EXPECT_EQ(l->DejPocetBodu(0), c.zbyva);
        EXPECT_EQ(p.BodPrvek, c.slouceno ? nullptr : l);
        EXPECT_EQ(p.CisloPosledniOperace, op + 1);
        EXPECT_TRUE(p.Zmeneno());
    }
}

TEST_F(TazeniTest, OrthogonalHoldOfADraggedVertex) {
    const double s45 = std::sqrt(0.5);
    const struct {
        const char *nazev;
        std::vector<tVrchol> vrcholy;
        int32_t tCary;
        int32_t bod;
        double mysX, mysY, uhel;
        double ocekX, ocekY;
    } pripady[] = {
        // Vertex 0 of an open line: only the next vertex counts, as the previous one.
        {"open start, vertical side", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, tcBodObycejny, 0, 3, 8, 0, 10, 8},
        {"open start, horizontal side", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, tcBodObycejny, 0, 2, 1, 0, 2, 0},
        // The last vertex of an open line has only its previous one.
        {"open end", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, tcBodObycejny, 2, 11, 7, 0, 10, 7},
        // Two neighbours: the one with the smaller smaller offset component wins.
        {"previous gives the horizontal", {{0, 0, 0}, {10, 1, 0}, {10, 10, 0}}, tcBodObycejny, 1, 9, 0.5, 0, 9, 0},
        {"next gives the vertical", {{0, 0, 0}, {10, 1, 0}, {10, 10, 0}}, tcBodObycejny, 1, 9.8, 5, 0, 10, 5},
        // Within 15 px (0.15 m) of a neighbour the vertex lands on it, the next one first.
        {"snaps onto next", {{0, 0, 0}, {10, 1, 0}, {10, 10, 0}}, tcBodObycejny, 1, 10.05, 9.95, 0, 10, 10},
        {"snaps onto previous", {{0, 0, 0}, {10, 1, 0}, {10, 10, 0}}, tcBodObycejny, 1, 0.1, 0.05, 0, 0, 0},
        // An open line's start has one neighbour: no snapping onto it.
        {"no snapping with one neighbour", {{0, 0, 0}, {10, 0, 0}}, tcBodObycejny, 0, 10.05, 0.1, 0, 10, 0.1},
        // Vertex 0 of a closed line: the last vertex is its previous one.
        {"closed start", {{0, 1, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, tcBodObycejny | tcUzavrena, 0, 1, 9.7,
         0, 1, 10},
        // The last vertex of a closed line has vertex 0 as its next one.
        {"closed end", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {1, 10, 0}}, tcBodObycejny | tcUzavrena, 3, 0.2, 4, 0,
         0, 4},
        // In a grid frame turned by 45°, the side follows the grid's axes.
        {"grid at 45 degrees", {{0, 0, 0}, {7, 7, 0}}, tcBodObycejny, 1, 5, 4.5, M_PI / 4, 9.5 * s45 * s45,
         9.5 * s45 * s45},
        // A vertex that refuses the hold is left where the mouse is.
        {"vertex refuses", {{0, 0, 0}, {10, 1, 0}, {10, 10, 0}}, -1, 1, 9, 0.5, 0, 9, 0.5},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The element is shifted so that the neighbours are read in plan coordinates.
        tTestLomenice *l = c.tCary < 0 ? Lomenice<tLomeniceBezOrto>(c.vrcholy, tcBodObycejny, 0, 0)
                                       : Lomenice(c.vrcholy, c.tCary, 0, 0);
        l->X = 100;
        l->Y = -50;
        tTazeni t = Tazeni(taTahneBod);
        t.PresunBoduZacal(l, 0, c.bod, 0, 0);
        double x = c.mysX + 100, y = c.mysY - 50;
        if (c.uhel != 0) {
            // The grid case works about the plan origin: keep the element there.
            l->X = 0;
            l->Y = 0;
            x = c.mysX;
            y = c.mysY;
        }
        t.BOD_ORTO(x, y, c.uhel);
        EXPECT_NEAR(x, c.ocekX + (c.uhel != 0 ? 0 : 100), 1e-9);
        EXPECT_NEAR(y, c.ocekY + (c.uhel != 0 ? 0 : -50), 1e-9);
    }

    // Only placed elements are held.
    tTestObjekt *o = Pridej(new tTestObjekt(&p), false);
    tTazeni t = Tazeni(taTahneBod);
    t.PresunBoduZacal(o, 0, 0, 0, 0);
    double x = 3, y = 4;
    t.BOD_ORTO(x, y, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST_F(TazeniTest, TerrainEdgeFeedbackDrawsTwoCrossesAndTheLine) {
    tPlatno platno;
    tZaznamovyCanvas *canvas = NastavZaznamovePlatno(platno);
    platno.ZakladniVelikostSymbolu = 5;  // crosses of 6 each way
    platno.Vybrane = 0x00FF00;
    tTazeni t = Tazeni(taTvoriUseckuHrana);
    t.TvorbaUseckyZacala(0, 0);
    t.TvorbaUseckyProbiha(20, 10);
    EXPECT_EQ(okno.prekresleni, std::vector<tCastiObrazu>{coTazeni});

    for (const tTypTazeni typ : {taNic, taTahne, taOtaci, taTahneBod}) {
        t.Tahne = typ;
        t.Zobraz(&platno);
    }
    EXPECT_TRUE(canvas->Zaznamy().empty());

    for (const tTypTazeni typ : {taTvoriUseckuHrana, taTvoriUseckuOblouk}) {
        canvas->Vymaz();
        t.Tahne = typ;
        t.Zobraz(&platno);
        const auto cary = canvas->Druhu(QStringLiteral("Line"));
        ASSERT_EQ(cary.size(), 5u);
        // Device: x + 200, 150 - y.
        const QPointF ocekavane[5][2] = {
            {{194, 144}, {206, 156}}, {{206, 144}, {194, 156}},  // start cross
            {{214, 134}, {226, 146}}, {{226, 134}, {214, 146}},  // last cross
            {{200, 150}, {220, 140}},                            // the edge
        };
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(cary[size_t(i)].Body[0], ocekavane[i][0]) << i;
            EXPECT_EQ(cary[size_t(i)].Body[1], ocekavane[i][1]) << i;
            EXPECT_EQ(cary[size_t(i)].Pero & 0xFFFFFFu, Barva::ColorNaBgra(platno.Vybrane) & 0xFFFFFFu);
        }
    }
}

TEST(TazeniGlobalni, OneStateForTheWholeProcess) {
    tTazeni &a = TazeniGlobal();
    EXPECT_EQ(&a, &TazeniGlobal());
    EXPECT_EQ(a.Tahne, taNic);
}
