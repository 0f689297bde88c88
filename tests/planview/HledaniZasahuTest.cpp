// The click's hit test with boxes: it must pick exactly what asking every element picks, for
// curved, turned and multi-line polylines, point kinds, kinds that reach beyond their vertices
// and are not registered, hidden and locked elements, and after the elements change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <typeinfo>

#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "core/ConfigDat.h"
#include "planview/HledaniZasahu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Vrstvy.h"

namespace {

using HledaniZasahu::tDosah;

// A polyline measured as every polyline is; visibility and lock are the test's to set.
class tCara : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
    bool JeViditelny(const tProjekt *, const tViditelnostVrstev *) const override { return Viditelny; }
    bool JeZamceny(const tProjekt *) const override { return Zamceny; }
    bool Viditelny = true;
    bool Zamceny = false;
};

// A polyline with a label hanging away from its vertices that is picked too; its kind is not
// registered, so that the box of its vertices must not rule it out.
class tCaraSPopisem : public tCara {
public:
    using tCara::tCara;
    double HowFar(double ax, double ay) override {
        const double dx = ax - PopisX, dy = ay - PopisY;
        return std::min(tLomenice::HowFar(ax, ay), dx * dx + dy * dy);
    }
    double PopisX = 0, PopisY = 0;
};

// Picked at its insertion point only.
class tZnacka : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

// Never picked.
class tNikdy : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

class HledaniZasahu_ : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HledaniZasahu::Registruj(typeid(tCara), tDosah::Cary);
        HledaniZasahu::Registruj(typeid(tZnacka), tDosah::Bod);
        HledaniZasahu::Registruj(typeid(tNikdy), tDosah::Nikdy);
        ZobrazeniForm::RegistrujDosahyPrvku();
        // Undo steps copy elements through their stream: a copy of the test's polyline.
        fKonstruktor = KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tCara(p); });
    }
    static void TearDownTestSuite() { KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, fKonstruktor); }
    static inline KodyPrvku::tKonstruktor fKonstruktor;
    void TearDown() override { fProjekt.VsechnyPrvky.FreeObjectsAndClear(); }

    // A random line of 2 to 12 vertices around (cx, cy); some vertices are curve points.
    static std::vector<tVrchol> NahodnaCara(std::mt19937 &g, double cx, double cy, double r) {
        std::uniform_real_distribution<double> d(-r, r);
        std::vector<tVrchol> v(2 + g() % 11);
        for (tVrchol &b : v) b = {cx + d(g), cy + d(g), uint8_t(g() % 3 == 0 ? 1 : 0)};
        return v;
    }

    // A random mix of all fixtures, placed far from the origin in half of the runs, so that
    // rounding of large coordinates is met too.
    void NaplnNahodne(std::mt19937 &g, int pocet) {
        const double daleko = g() % 2 ? 734512.25 : 0;
        std::uniform_real_distribution<double> x(-20, 20), u(0, 2 * M_PI);
        for (int i = 0; i < pocet; ++i) {
            const int druh = int(g() % 8);
            tObjektHT *e = nullptr;
            if (druh <= 4) {
                tCara *c = druh == 4 ? new tCaraSPopisem(&fProjekt) : new tCara(&fProjekt);
                c->X = daleko + x(g);
                c->Y = -daleko + x(g);
                if (g() % 2) c->Uhel = u(g);
                const int car = 1 + int(g() % 3);
                for (int k = 0; k < car; ++k) {
                    const auto v = NahodnaCara(g, 0, 0, 1.5);
                    c->VytvorCaru(int32_t(v.size()), v.data(),
                                  tcBodObycejny | tcObrys | (g() % 2 ? int32_t(tcUzavrena) : 0));
                }
                c->Viditelny = g() % 10 != 0;
                c->Zamceny = g() % 10 == 0;
                if (auto *p = dynamic_cast<tCaraSPopisem *>(c)) {
                    p->PopisX = c->X + 8 * (g() % 2 ? 1 : -1);
                    p->PopisY = c->Y + x(g) / 4;
                }
                e = c;
            } else if (druh <= 6) {
                auto *z = new tZnacka(&fProjekt);
                z->X = daleko + x(g);
                z->Y = -daleko + x(g);
                e = z;
            } else {
                e = new tNikdy(&fProjekt);
            }
            e->SetIdPrvku(fProjekt.VsechnyPrvky.DejVolneIdPrvku());
            fProjekt.VsechnyPrvky.Add(e, false);
        }
    }

    // The fast search against every element asked, at a point with a limit; returns whether
    // the two agreed (and reports what each found when not).
    ::testing::AssertionResult Shoduji(HledaniZasahu::tIndex &index, double x, double y, double limit) {
        int ia = -7, ib = -7;
        double da = -1, db = -1;
        const tPrvky &prvky = fProjekt.VsechnyPrvky;
        const bool a = index.NajdiNejblizsi(&fProjekt, prvky, true, nullptr, true, limit, x, y, ia, da);
        const bool b = prvky.NajdiNejblizsi(0, true, nullptr, db, ib, &fProjekt, true, nullptr, limit, x, y);
        const bool stejnaVzdalenost = da == db || (std::isnan(da) && std::isnan(db));
        if (a == b && (!a || ia == ib) && stejnaVzdalenost) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") limit " << limit << ": fast " << a
                                             << " #" << ia << " d " << da << ", full " << b << " #" << ib << " d "
                                             << db;
    }

    tProjekt fProjekt;
};

TEST_F(HledaniZasahu_, NahodneUlohySeShodujiSUplnymHledanim) {
    std::mt19937 g(20261212);
    int nalezeno = 0, dotazanoCelkem = 0, kliku = 0;
    for (int beh = 0; beh < 12; ++beh) {
        fProjekt.VsechnyPrvky.FreeObjectsAndClear();
        NaplnNahodne(g, 400);
        HledaniZasahu::tIndex index;
        const tObjektHT *prvni = fProjekt.VsechnyPrvky.GetItem(0);
        std::uniform_real_distribution<double> x(-30, 30);
        for (int k = 0; k < 150; ++k) {
            // Half the clicks land on or beside an element's vertex or label.
            double px = prvni->GetX() + x(g), py = prvni->GetY() + x(g);
            tObjektHT *e = fProjekt.VsechnyPrvky.GetItem(int(g() % 400));
            if (k % 2 == 0) {
                if (auto *p = dynamic_cast<tCaraSPopisem *>(e); p && k % 4 == 0) {
                    px = p->PopisX + x(g) / 100;
                    py = p->PopisY + x(g) / 100;
                } else if (e->DejPocetCar() > 0) {
                    const tBod b = e->DejAbsBodCary(0, 0);
                    px = b.xx + x(g) / 100;
                    py = b.yy + x(g) / 100;
                }
            }
            const double limit = std::pow(10.0, -4 + int(g() % 5));  // 1e-4 .. 1 square units
            int i;
            double d;
            if (index.NajdiNejblizsi(&fProjekt, fProjekt.VsechnyPrvky, true, nullptr, true, limit, px, py, i, d))
                ++nalezeno;
            dotazanoCelkem += index.Dotazano();
            ++kliku;
            ASSERT_TRUE(Shoduji(index, px, py, limit));
        }
    }
    // The fixtures are hit often enough to mean something, and the boxes rule most out.
    EXPECT_GT(nalezeno, kliku / 5);
    EXPECT_LT(dotazanoCelkem, kliku * 400 / 4);
}

TEST_F(HledaniZasahu_, PopisDalekoOdVrcholuSeNajdeINeregistrovany) {
    auto *c = new tCaraSPopisem(&fProjekt);
    const tVrchol v[] = {{0, 0, 0}, {1, 0, 0}};
    c->VytvorCaru(2, v, tcBodObycejny | tcObrys);
    c->PopisX = 10;
    c->PopisY = 5;
    fProjekt.VsechnyPrvky.Add(c, false);
    HledaniZasahu::tIndex index;
    int i = -1;
    double d = 0;
    ASSERT_TRUE(index.NajdiNejblizsi(&fProjekt, fProjekt.VsechnyPrvky, true, nullptr, true, 0.01, 10.05, 5, i, d));
    EXPECT_EQ(i, 0);
    EXPECT_NEAR(d, 0.0025, 1e-12);
}

TEST_F(HledaniZasahu_, ZmenyPrvkuSeProjeviPoOperaciINahradouVSeznamu) {
    std::mt19937 g(5);
    for (int k = 0; k < 50; ++k) {
        auto *c = new tCara(&fProjekt);
        const auto v = NahodnaCara(g, 100 + k * 5, 0, 1);
        c->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcObrys);
        fProjekt.VsechnyPrvky.Add(c, false);
    }
    HledaniZasahu::tIndex index;
    const auto najdi = [&](double x, double y) {
        int i = -1;
        double d = 0;
        return index.NajdiNejblizsi(&fProjekt, fProjekt.VsechnyPrvky, true, nullptr, true, 0.01, x, y, i, d) ? i
                                                                                                             : -1;
    };
    ASSERT_EQ(najdi(-50, -50), -1);  // the boxes are made here
    // Moved within one operation, as its undo step records it: seen once the operation has
    // ended.
    auto *posunuty = static_cast<tCara *>(fProjekt.VsechnyPrvky.GetItem(7));
    const tBod pred = posunuty->DejAbsBodCary(0, 0);
    ASSERT_EQ(najdi(pred.xx, pred.yy), 7);
    fProjekt.Backup1(nullptr, posunuty);
    posunuty->Move(posunuty->X - 500, posunuty->Y);
    fProjekt.SetZmeneno(true);
    fProjekt.BACKUP_DOPLNAUTO();
    fProjekt.EndOp();
    EXPECT_EQ(najdi(pred.xx, pred.yy), -1);
    const tBod po = posunuty->DejAbsBodCary(0, 0);
    EXPECT_EQ(najdi(po.xx, po.yy), 7);
    // Another element put in the place of one in the list, with no operation: its own box.
    auto *novy = new tCara(&fProjekt);
    const tVrchol v[] = {{-300, 40, 0}, {-299, 40, 0}};
    novy->VytvorCaru(2, v, tcBodObycejny | tcObrys);
    tObjektHT *stary = fProjekt.VsechnyPrvky.GetItem(20);
    fProjekt.VsechnyPrvky.SetItem(20, novy);
    delete stary;
    EXPECT_EQ(najdi(-299.5, 40.05), 20);
    // An element added at the end.
    auto *konec = new tCara(&fProjekt);
    const tVrchol w[] = {{500, 500, 0}, {501, 501, 0}};
    konec->VytvorCaru(2, w, tcBodObycejny | tcObrys);
    fProjekt.VsechnyPrvky.Add(konec, false);
    EXPECT_EQ(najdi(500.5, 500.5), 50);
}

TEST_F(HledaniZasahu_, NeobvykleMezeAVrcholyDajiToCoUplneHledani) {
    auto *c = new tCara(&fProjekt);
    const tVrchol v[] = {{0, 0, 0}, {std::nan(""), 1, 0}, {2, 2, 0}};
    c->VytvorCaru(3, v, tcBodObycejny | tcObrys);
    fProjekt.VsechnyPrvky.Add(c, false);
    auto *d = new tCara(&fProjekt);
    const tVrchol w[] = {{0, 0, 0}, {HUGE_VAL, 0, 0}};
    d->VytvorCaru(2, w, tcBodObycejny | tcObrys);
    fProjekt.VsechnyPrvky.Add(d, false);
    auto *z = new tZnacka(&fProjekt);
    fProjekt.VsechnyPrvky.Add(z, false);
    HledaniZasahu::tIndex index;
    struct tPripad {
        double x, y, limit;
    };
    const tPripad pripady[] = {
        {0, 0, 0},       {0, 0, -1},      {0, 0, std::nan("")}, {0, 0, HUGE_VAL}, {5, 0, 1e30},
        {2, 2, 0.01},    {50, 0, 0.01},   {std::nan(""), 0, 1}, {0, HUGE_VAL, 1}, {1, 1, 1e-300},
    };
    for (const tPripad &p : pripady) EXPECT_TRUE(Shoduji(index, p.x, p.y, p.limit));
}

// The registered kinds of the program, built as the plan holds them: each one's box must hold
// whatever its own distance calls near.
TEST_F(HledaniZasahu_, RegistrovaneDruhyProgramuSeShodujiSUplnymHledanim) {
    using tTvurce = std::function<tPrvekPudorysu *(tProjekt *)>;
    const tTvurce tvurci[] = {
        [](tProjekt *p) { return new tCesta(p); },          [](tProjekt *p) { return new tPotok(p); },
        [](tProjekt *p) { return new tZpevnenaPlocha(p); }, [](tProjekt *p) { return new tJezirko(p); },
        [](tProjekt *p) { return new tKrizovatka(p); },     [](tProjekt *p) { return new tZahon(p); },
        [](tProjekt *p) { return new tTrelaz(p); },         [](tProjekt *p) { return new tHranice(p); },
        [](tProjekt *p) { return new tRadovaVysadba(p); },  [](tProjekt *p) { return new tSkupina(p); },
        [](tProjekt *p) { return new tRostlina(p); },       [](tProjekt *p) { return new tKvetina(p); },
    };
    std::mt19937 g(99);
    std::uniform_real_distribution<double> x(-10, 10), u(0, 2 * M_PI);
    for (const tTvurce &tvurce : tvurci) {
        fProjekt.VsechnyPrvky.FreeObjectsAndClear();
        for (int k = 0; k < 30; ++k) {
            tPrvekPudorysu *e = tvurce(&fProjekt);
            e->X = x(g);
            e->Y = x(g);
            if (g() % 2) e->Uhel = u(g);
            if (auto *l = dynamic_cast<tLomenice *>(e)) {
                // Every other one with its vertices away from its insertion point, so that a
                // kind that measures that point and is registered as if it did not fails.
                l->OdstranCary();
                const auto v = NahodnaCara(g, k % 2 ? 4 : 0, 0, 2);
                l->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcObrys | tcUzavrena);
            }
            fProjekt.VsechnyPrvky.Add(e, false);
        }
        ASSERT_NE(HledaniZasahu::DejDosah(*fProjekt.VsechnyPrvky.GetItem(0)), tDosah::Vzdy);
        HledaniZasahu::tIndex index;
        for (int k = 0; k < 200; ++k) {
            const tObjektHT *e = fProjekt.VsechnyPrvky.GetItem(int(g() % 30));
            double px = e->GetX() + x(g) / 4, py = e->GetY() + x(g) / 4;
            if (e->DejPocetCar() > 0 && e->DejPocetBodu(0) > 0 && k % 2) {
                const tBod b = e->DejAbsBodCary(0, 0);
                px = b.xx + x(g) / 50;
                py = b.yy + x(g) / 50;
            }
            ASSERT_TRUE(Shoduji(index, px, py, 0.05 * (1 + k % 3)));
        }
    }
}

} // namespace

// The window's own click: an element moved by an operation is found where it is now.
TEST_F(HledaniZasahu_, OknoVidiPosunutyPrvekPoOperaci) {
    auto *c = new tCara(&fProjekt);
    const tVrchol v[] = {{0, 0, 0}, {1, 0, 0}};
    c->VytvorCaru(2, v, tcBodObycejny | tcObrys);
    fProjekt.VsechnyPrvky.Add(c, false);
    TZobrazeniForm okno;
    okno.NastavProjekt(&fProjekt, 1);
    okno.resize(400, 300);
    okno.NastavMeritko(100);
    okno.PrepocitejPlatno(false);
    int16_t cara;
    int32_t bod;
    tObjektHT *prvek = nullptr;
    ASSERT_EQ(okno.DejTypAkce(0, 0.5, 0, cara, prvek, bod), aVyber);
    ASSERT_EQ(prvek, c);
    fProjekt.Backup1(&okno, c);
    c->Move(10, 10);
    fProjekt.SetZmeneno(true);
    fProjekt.BACKUP_DOPLNAUTO();
    okno.VyvolejPrekresleni(coPrvkyNevybrane);
    fProjekt.EndOp();
    EXPECT_EQ(okno.DejTypAkce(0, 0.5, 0, cara, prvek, bod), aNic);
    EXPECT_EQ(okno.DejTypAkce(0, 10.5, 10, cara, prvek, bod), aVyber);
    EXPECT_EQ(prvek, c);
}

// One element changed among many: only its box is made anew, yet every click picks what
// asking every element picks, where the element is now and where it was. Each change comes
// the way the program makes it: an operation with its undo step, the list's own insertions
// and removals, undo and redo; a change no undo step describes makes every box anew.
TEST_F(HledaniZasahu_, ZmenaJednohoPrvkuObnoviJenJehoObal) {
    std::mt19937 g(31337);
    NaplnNahodne(g, 400);
    TZobrazeniForm okno;
    okno.NastavProjekt(&fProjekt, 1);
    tPrvky &L = fProjekt.VsechnyPrvky;
    HledaniZasahu::tIndex index;
    std::uniform_real_distribution<double> x(-30, 30);
    // Clicks on and around the spots given and at random, each against the full search;
    // returns how many boxes the first one made.
    const auto klikni = [&](const std::vector<tBod> &mista) {
        int i;
        double d;
        index.NajdiNejblizsi(&fProjekt, L, true, nullptr, true, 0.01, mista.front().xx, mista.front().yy, i, d);
        const int spocitano = index.Spocitano();
        for (const tBod &b : mista)
            for (const double r : {0.0, 0.002, 0.05}) EXPECT_TRUE(Shoduji(index, b.xx + r, b.yy - r, 0.01));
        const tObjektHT *prvni = L.GetItem(0);
        for (int k = 0; k < 40; ++k) EXPECT_TRUE(Shoduji(index, prvni->GetX() + x(g), prvni->GetY() + x(g), 0.3));
        return spocitano;
    };
    // A polyline of the fixture away from everything else.
    const auto cara = [&](double cx, double cy) {
        auto *c = new tCara(&fProjekt);
        const auto v = NahodnaCara(g, cx, cy, 0.5);
        c->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcObrys);
        c->SetIdPrvku(L.DejVolneIdPrvku());
        return c;
    };
    const auto bodCary = [](tObjektHT *e) { return e->DejAbsBodCary(0, 0); };
    klikni({{0, 0}});  // all boxes are made here
    ASSERT_EQ(klikni({{0, 0}}), 0);  // and kept

    // Moved by an operation: found where it is, not where it was.
    tObjektHT *e = nullptr;
    for (int k = 0; k < L.Count() && !e; ++k)
        if (auto *c = dynamic_cast<tCara *>(L.GetItem(k)); c && typeid(*c) == typeid(tCara) && c->Viditelny && !c->Zamceny)
            e = c;
    ASSERT_TRUE(e);
    const tBod bylo = bodCary(e);
    const int32_t id = e->IdPrvku();
    fProjekt.Backup1(&okno, e);
    e->Move(e->GetX() + 3, e->GetY() - 2);
    fProjekt.SetZmeneno(true);
    fProjekt.BACKUP_DOPLNAUTO();
    okno.VyvolejPrekresleni(coPrvkyNevybrane);  // a repaint request keeps the boxes
    fProjekt.EndOp();
    EXPECT_EQ(klikni({bodCary(e), bylo}), 1);
    int i;
    double d;
    ASSERT_TRUE(index.NajdiNejblizsi(&fProjekt, L, true, nullptr, true, 1e-6, bodCary(e).xx, bodCary(e).yy, i, d));
    EXPECT_EQ(L.GetItem(i), e);

    // Undone and redone: the copy that comes back in its place is new to the list.
    const tBod posunuto = bodCary(e);
    okno.ProvedPrikaz(pkZpet, 0);
    ASSERT_TRUE(L.NajdiPrvek(id));
    EXPECT_EQ(bodCary(L.NajdiPrvek(id)).xx, bylo.xx);
    EXPECT_LE(klikni({bylo, posunuto}), 2);
    okno.ProvedPrikaz(pkOpakovat, 0);
    ASSERT_TRUE(L.NajdiPrvek(id));
    EXPECT_EQ(bodCary(L.NajdiPrvek(id)).xx, posunuto.xx);
    EXPECT_LE(klikni({bylo, posunuto}), 2);

    // Taken out of the middle and freed; a new element (likely at the freed address) put in
    // at the front and another at the end.
    tObjektHT *pryc = L.GetItem(200);
    const tBod kdePryc{pryc->GetX(), pryc->GetY()};
    L.Remove(pryc);
    delete pryc;
    EXPECT_EQ(klikni({kdePryc}), 0);
    tObjektHT *vpredu = cara(kdePryc.xx, kdePryc.yy);
    L.Insert(0, vpredu);
    tObjektHT *vzadu = cara(kdePryc.xx + 1, kdePryc.yy + 1);
    L.Add(vzadu, false);
    EXPECT_EQ(klikni({bodCary(vpredu), bodCary(vzadu), kdePryc}), 2);
    // Another element put in the place of one, with no operation.
    tObjektHT *stary = L.GetItem(100);
    tObjektHT *novy = cara(-7, 9);
    L.SetItem(100, novy);
    delete stary;
    EXPECT_EQ(klikni({bodCary(novy)}), 1);

    // A change no undo step describes, of unknown reach: every box is made anew.
    fProjekt.SetZmeneno(true);
    fProjekt.EndOp();
    EXPECT_EQ(klikni({{0, 0}}), L.Count());
    // A setting, a recompute of every window and a display switch: none of these kinds
    // follows a setting, so no box is made.
    fProjekt.PrekresliVsechny(true);
    fProjekt.SetZmenenoNastaveni();
    fProjekt.EndOp();
    EXPECT_EQ(klikni({{0, 0}}), 0);
    fProjekt.VyvolejPrekresleniVsech(coPozadi);
    EXPECT_EQ(klikni({{0, 0}}), 0);
    // Operations that change nothing keep every box.
    fProjekt.EndOp();
    EXPECT_EQ(klikni({{0, 0}}), 0);

    // Many entries moved about: the boxes stay, and the answer's place is looked up anew.
    L.Sort([](const tObjektHT *a, const tObjektHT *b) { return a->GetX() < b->GetX(); });
    EXPECT_EQ(klikni({bodCary(novy), bodCary(vzadu)}), 0);
    L.Exchange(0, L.Count() - 1);
    L.Move(5, 300);
    EXPECT_EQ(klikni({bodCary(L.GetItem(0)), bodCary(L.GetItem(300))}), 0);
    // One element in the list twice, then once again: the first entry is the answer.
    tObjektHT *dvakrat = L.GetItem(250);
    L.Insert(10, dvakrat);
    klikni({{dvakrat->GetX(), dvakrat->GetY()}});
    L.Delete(10);
    klikni({{dvakrat->GetX(), dvakrat->GetY()}});
    // More changes than the grid takes, elements put in and taken out and freed at random
    // (addresses reused): the grid is made anew over the boxes kept.
    std::vector<tObjektHT *> nove;  // those put in and still there: each gets its box once
    std::vector<tBod> kde;
    for (int k = 0; k < 600; ++k) {
        if (g() % 3) {
            tObjektHT *c = cara(x(g), x(g));
            L.Insert(int(g() % L.Count()), c);
            kde.push_back(bodCary(c));
            nove.push_back(c);
        } else {
            tObjektHT *c = L.GetItem(int(g() % L.Count()));
            kde.push_back({c->GetX(), c->GetY()});
            std::erase(nove, c);
            L.Remove(c);
            delete c;
        }
    }
    kde.resize(60);
    EXPECT_EQ(klikni(kde), int(nove.size()));
    EXPECT_EQ(klikni({{0, 0}}), 0);
}

// A change of settings, a display switch or a layer's state: each followed by clicks against
// the full search. Only the kinds whose measured points follow a setting (a bed's pin, whose
// turning handle the program settings show) get new boxes; a dependency left out is caught
// by the clicks on that handle.
TEST_F(HledaniZasahu_, ZmenaNastaveniObnoviJenObalyZavisleNaNastaveni) {
    tConfig &cfg = ConfigDat::Config();
    const bool puvodniOtaceni = cfg.PudorysOtaceniKot;
    struct tVratit {
        tConfig &c;
        bool b;
        ~tVratit() { c.PudorysOtaceniKot = b; }
    } vratit{cfg, puvodniOtaceni};
    cfg.PudorysOtaceniKot = false;
    for (int k = 0; k < 2; ++k) fProjekt.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    std::mt19937 g(4711);
    std::uniform_real_distribution<double> x(-15, 15), u(0, 2 * M_PI);
    tPrvky &L = fProjekt.VsechnyPrvky;
    int zahonu = 0;
    for (int k = 0; k < 160; ++k) {
        tPrvekPudorysu *e = nullptr;
        tRostlinaObj *r = nullptr;
        switch (k % 4) {
        case 0: {
            auto *z = new tZahon(&fProjekt);
            r = &z->r;
            e = z;
            ++zahonu;
            break;
        }
        case 1: {
            auto *s = new tRostlina(&fProjekt);
            r = &s->r;
            e = s;
            break;
        }
        case 2: e = new tCesta(&fProjekt); break;
        default: e = new tZnacka(&fProjekt); break;
        }
        e->X = x(g);
        e->Y = x(g);
        if (g() % 2) e->Uhel = u(g);
        if (auto *l = dynamic_cast<tLomenice *>(e)) {
            l->OdstranCary();
            const auto v = NahodnaCara(g, 0, 0, 1);
            l->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcObrys | tcUzavrena);
        }
        if (r) {
            r->Par |= rpVynesenaKota;
            r->Kota.x1 = x(g) / 10;
            r->Kota.y1 = x(g) / 10;
            r->Kota.x2 = x(g) / 5;
            r->Kota.y2 = x(g) / 5;
            r->KotaUhel = u(g);
        }
        e->Vrstva = int16_t(g() % 3);
        e->SetIdPrvku(L.DejVolneIdPrvku());
        L.Add(e, false);
    }
    HledaniZasahu::tIndex index;
    // The insertion point and first vertex of every element, and its pin's points with the
    // turning handle whether shown or not, so that clicks land where a box made before the
    // change would not reach.
    const auto mista = [&] {
        std::vector<tBod> m;
        for (int i = 0; i < L.Count(); ++i) {
            tObjektHT *e = L.GetItem(i);
            m.push_back({e->GetX(), e->GetY()});
            const int16_t car = e->DejPocetCar();
            if (car > 0) m.push_back(e->DejAbsBodCary(0, 0));
            if (car > 0 && (dynamic_cast<tZahon *>(e) || dynamic_cast<tRostlina *>(e)))
                for (int32_t b = 0; b < 3; ++b) m.push_back(e->DejAbsBodCary(int16_t(car - 1), b));
        }
        return m;
    };
    const auto klikni = [&](const std::vector<tBod> &m) {
        int i;
        double d;
        index.NajdiNejblizsi(&fProjekt, L, true, nullptr, true, 0.01, 0, 0, i, d);
        const int spocitano = index.Spocitano();
        for (const tBod &b : m)
            for (const double r : {0.0, 0.05}) EXPECT_TRUE(Shoduji(index, b.xx + r, b.yy, 0.01));
        return spocitano;
    };
    klikni(mista());
    ASSERT_EQ(klikni({}), 0);
    struct tPripad {
        const char *co;
        std::function<void()> zmen;
    };
    const tPripad pripady[] = {
        {"the pin's turning handle shown",
         [&] {
             cfg.PudorysOtaceniKot = true;
             fProjekt.PrekresliVsechny(true);
         }},
        {"the pin's turning handle hidden",
         [&] {
             cfg.PudorysOtaceniKot = false;
             fProjekt.PrekresliVsechny(true);
         }},
        {"a layer hidden",
         [&] {
             fProjekt.Vrstvy[1]->Vis = false;
             fProjekt.PrekresliVsechny(false);
             fProjekt.SetZmenenoNastaveni();
         }},
        {"a layer locked",
         [&] {
             fProjekt.Vrstvy[2]->Zamcena = true;
             fProjekt.PrekresliVsechny(false);
             fProjekt.SetZmenenoNastaveni();
         }},
        {"the hidden layer made the working one", [&] { fProjekt.VrstvaVybrana(nullptr, 1); }},
        {"the date", [&] { fProjekt.ZmenDatum(5, 3); }},
        {"a display switch", [&] { fProjekt.ZobrazeniBezpecnostnichZonPrepni(nullptr); }},
        // What the project settings' OK does after a new rounding of plant counts.
        {"every element updated for a new rounding rule",
         [&] {
             fProjekt.AktualizujVsechnyPrvky(nullptr);
             fProjekt.PrekresliVsechny(true);
             fProjekt.SetZmenenoNastaveni();
         }},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.co);
        const std::vector<tBod> pred = mista();
        p.zmen();
        fProjekt.EndOp();
        std::vector<tBod> m = mista();
        m.insert(m.end(), pred.begin(), pred.end());
        const int spocitano = klikni(m);
        // Only the beds' boxes, if any, never the whole list.
        EXPECT_LE(spocitano, zahonu);
    }
}

// The list's record of changes: what came in, left or changed since a moment, in order, and
// when that is no longer known.
TEST(ZmenySeznamu, RikajiCoSeZmeniloNeboZeToNevedi) {
    using tZmena = tZmenySeznamu::tZmena;
    tPrvky l;
    tZmenySeznamu &z = l.Zmeny();
    const tObjektHT *a = reinterpret_cast<const tObjektHT *>(0x1000), *b = reinterpret_cast<const tObjektHT *>(0x2000);
    std::vector<tZmena> zmeny;
    bool posunuto = true;
    const uint64_t t0 = z.Ted();
    ASSERT_TRUE(z.Od(t0, zmeny, posunuto));
    EXPECT_TRUE(zmeny.empty());
    EXPECT_FALSE(posunuto);
    z.Zmenen(a);
    const uint64_t t1 = z.Ted();
    z.Posunuto();
    z.Zmenen(b);
    ASSERT_TRUE(z.Od(t0, zmeny, posunuto));
    EXPECT_EQ(zmeny, (std::vector<tZmena>{{a, 0}, {b, 0}}));
    EXPECT_TRUE(posunuto);
    ASSERT_TRUE(z.Od(t1, zmeny, posunuto));
    EXPECT_EQ(zmeny, (std::vector<tZmena>{{b, 0}}));
    EXPECT_TRUE(posunuto);
    EXPECT_FALSE(z.Od(z.Ted() + 1, zmeny, posunuto));  // a moment this record never had
    // Everything changed: only later moments are known.
    z.Vse();
    EXPECT_FALSE(z.Od(t1, zmeny, posunuto));
    const uint64_t t2 = z.Ted();
    EXPECT_TRUE(z.Od(t2, zmeny, posunuto));
    // Too many changes to keep count as everything.
    for (int k = 0; k < 5000; ++k) z.Zmenen(a);
    EXPECT_FALSE(z.Od(t2, zmeny, posunuto));
    // Another list's record is another one.
    tPrvky m;
    EXPECT_NE(m.Zmeny().Cislo(), z.Cislo());
    // The list tells its record of its own changes, each entry in or out by its element.
    tZnacka e(nullptr), f(nullptr);
    struct tPripad {
        const char *co;
        std::function<void()> zmen;
        std::vector<tZmena> cekane;
        bool posunuto;
    };
    const tPripad pripady[] = {
        {"added", [&] { l.Add(&e, false); }, {{&e, 1}}, true},
        {"inserted in front", [&] { l.Insert(0, &f); }, {{&f, 1}}, true},
        {"put in another's place", [&] { l.SetItem(1, &f); }, {{&e, -1}, {&f, 1}}, true},
        {"emptied in place", [&] { l.SetItem(0, nullptr); }, {{&f, -1}}, true},
        {"empty entries dropped", [&] { l.OdeberPrazdne(); }, {}, true},
        {"taken out", [&] { l.Remove(&f); }, {{&f, -1}}, true},
        {"put in at places", [&] { l.VlozNaMista({{0, &e}, {5, &f}}); }, {{&e, 1}, {&f, 1}}, true},
        {"swapped", [&] { l.Exchange(0, 1); }, {}, true},
        {"deleted by place", [&] { l.Delete(0); }, {{&f, -1}}, true},
        {"told of a change", [&] { l.Zmeneno(&e); }, {{&e, 0}}, false},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.co);
        const uint64_t t = z.Ted();
        p.zmen();
        ASSERT_TRUE(z.Od(t, zmeny, posunuto));
        EXPECT_EQ(posunuto, p.posunuto);
        EXPECT_EQ(zmeny, p.cekane);
    }
    // Cleared: whoever keeps something per element starts over.
    const uint64_t t3 = z.Ted();
    l.Clear();
    EXPECT_FALSE(z.Od(t3, zmeny, posunuto));
}
