// Grid snapping in double precision, snapping to elements, the current position, the grid
// origin and rotation, and the guide-line commands behind the guide-line list interface.
#include <gtest/gtest.h>

#include <cmath>

#include "PrikazyPomocne.h"
#include "core/ConfigDat.h"

namespace {
class PrichytavaniProjektu : public ::testing::Test {
public:
    PrichytavaniProjektu() {
        okno.Okno().Prvky = &p.VsechnyPrvky;
        p.PridejOkno(&okno);
        p.Rastr.Prichyt = true;
        p.Rastr.Velikost = 0.5;
    }
    ~PrichytavaniProjektu() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
};

// Guide lines of the test: a line only knows its kind and where it was placed.
class tCaraTest : public IVodiciCara {
public:
    explicit tCaraTest(tDruhVodiciCary d) : druh(d) {}
    tDruhVodiciCary Druh() const override { return druh; }
    void NastavStred(double x, double y) override { stred = {x, y}; }
    void NastavDruhyBod(double x, double y) override { druhy = {x, y}; }
    bool Edituj(tProjekt *) override { return *ok; }
    tDruhVodiciCary druh;
    tBod stred{}, druhy{};
    const bool *ok = nullptr;
};

class tCaryTest : public tZaznamProjektu, public IVodiciCary {
public:
    void Put(TStream &) const override {}
    void Get(TStream &) override {}
    int PocetCar() const override { return int(cary.size()); }
    IVodiciCara *Cara(int i) const override { return cary[size_t(i)].get(); }
    std::unique_ptr<IVodiciCara> VytvorCaru(int druh) const override {
        if (druh < 0 || druh > 3) return nullptr;
        auto c = std::make_unique<tCaraTest>(tDruhVodiciCary(druh));
        c->ok = &ok;
        return c;
    }
    void PridejCaru(std::unique_ptr<IVodiciCara> c) override { cary.push_back(std::move(c)); }
    void OdstranCaru(int i) override { cary.erase(cary.begin() + i); }
    void Vymaz() override { cary.clear(); }
    bool Prichytavat() const override { return prichytavat; }
    void SetPrichytavat(bool b) override { prichytavat = b; }
    bool ZkusPrichytitKPrusecikuCar(double, double, double &nx, double &ny, double &d2) const override {
        nx = 7, ny = 7, d2 = prusecik;
        return true;
    }
    bool ZkusPrichytitKCaram(double, double, double &nx, double &ny, double &d2) const override {
        nx = 3, ny = 3, d2 = cara;
        return true;
    }
    std::vector<std::unique_ptr<IVodiciCara>> cary;
    bool prichytavat = true, ok = true;
    double prusecik = 4, cara = 2;
};
} // namespace

TEST_F(PrichytavaniProjektu, GridNodesFarFromZeroAreExact) {
    const double body[][2] = {{-742000.26, -1043000.74}, {-742123.49, -1043210.01}, {-741999.751, -1042999.25}};
    for (const auto &b : body) {
        double x = b[0], y = b[1];
        p.PrichytKRastru(1, x, y);
        EXPECT_NEAR(x * 2, std::round(x * 2), 1e-6) << b[0];
        EXPECT_NEAR(y * 2, std::round(y * 2), 1e-6) << b[1];
        EXPECT_LE(std::abs(x - b[0]), 0.25 + 1e-9);
        EXPECT_LE(std::abs(y - b[1]), 0.25 + 1e-9);
    }
}

TEST_F(PrichytavaniProjektu, TurnedGridAndHalfWayPoints) {
    p.Rastr.PlusX = 1;
    p.Rastr.PlusY = 1;
    p.Rastr.OtoceniStupne = 30;
    const double u = 30 * M_PI / 180;
    double x = 2.3, y = 1.9;
    p.PrichytKRastru(1, x, y);
    const double gx = (x - 1) * std::cos(u) + (y - 1) * std::sin(u), gy = -(x - 1) * std::sin(u) + (y - 1) * std::cos(u);
    EXPECT_NEAR(gx / 0.5, std::round(gx / 0.5), 1e-9);
    EXPECT_NEAR(gy / 0.5, std::round(gy / 0.5), 1e-9);
    // Exactly between two nodes goes away from zero.
    p.Rastr.PlusX = p.Rastr.PlusY = p.Rastr.OtoceniStupne = 0;
    double a = 0.25, b = -0.75;
    p.PrichytKRastru(1, a, b);
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(b, -1.0);
}

TEST_F(PrichytavaniProjektu, SmallOrSwitchedOffGridLeavesThePoint) {
    const struct {
        bool prichyt;
        double velikost;
    } pripady[] = {{false, 0.5}, {true, 0.0001}, {true, 0}};
    for (const auto &c : pripady) {
        p.Rastr.Prichyt = c.prichyt;
        p.Rastr.Velikost = c.velikost;
        double x = 0.3, y = 0.7;
        p.PrichytKRastru(1, x, y);
        EXPECT_EQ(x, 0.3);
        EXPECT_EQ(y, 0.7);
    }
}

TEST_F(PrichytavaniProjektu, ElementsSnapUnlessSelected) {
    tTestBod *a = PridejBod(p, 1, 1);
    double nx = 0, ny = 0, d2 = 1;
    tPrichytavaniCil cil = pcNic;
    p.PrichytKPrvkum(&okno, 1.2, 1.1, nx, ny, d2, cil);
    EXPECT_EQ(cil, pcBodVlozeni);
    EXPECT_EQ(nx, 1);
    p.Select(a, &okno, true);
    d2 = 1;
    p.PrichytKPrvkum(&okno, 1.2, 1.1, nx, ny, d2, cil);
    EXPECT_EQ(cil, pcNic);
}

TEST_F(PrichytavaniProjektu, GridOriginAndRotationFromTheActivePoint) {
    p.PosunRastr(&okno, true);
    EXPECT_EQ(p.Rastr.PlusX, 0);
    tTestBod *a = PridejBod(p, 3, 4);
    p.Select(a, &okno, true);
    p.PosunRastr(&okno, true);
    EXPECT_EQ(p.Rastr.PlusX, 3);
    EXPECT_EQ(p.Rastr.PlusY, 4);
    a->Y = -6;  // straight below the origin
    p.PosunRastr(&okno, false);
    EXPECT_NEAR(p.Rastr.OtoceniStupne, 270, 1e-12);
    EXPECT_TRUE(p.Zmeneno());
    EXPECT_EQ(okno.prepocitani, 3);
}

TEST_F(PrichytavaniProjektu, GuideLines) {
    auto zaznam = std::make_unique<tCaryTest>();
    tCaryTest &cary = *zaznam;
    p.VodiciCary = std::move(zaznam);
    tConfig &k = ConfigDat::Config();
    const int32_t puvodni = k.VodiciCaryMaxVodorovnychPrimek;
    k.VodiciCaryMaxVodorovnychPrimek = 3;
    for (int i = 0; i < 4; ++i) p.PridejVodiciCaru(&okno, nullptr, vCaraVodorovnaPrimka);
    EXPECT_EQ(cary.PocetCar(), 3);  // the oldest went
    EXPECT_EQ(dynamic_cast<tCaraTest *>(cary.Cara(0))->stred, (tBod{0, 0}));
    cary.ok = false;
    p.PridejVodiciCaru(&okno, nullptr, vCaraKruznice);
    EXPECT_EQ(cary.PocetCar(), 3);
    k.VodiciCaryMaxVodorovnychPrimek = puvodni;
    // Only horizontal lines: turning does nothing.
    p.SetZmeneno(false);
    p.OtocVodiciCaru(&okno, nullptr);
    EXPECT_FALSE(p.Zmeneno());
    // Snapping: an intersection strictly closer wins; at the same distance the lines are tried.
    double nx = 0, ny = 0, d2 = 4;
    p.PrichytKVodicimCaram(&okno, 0, 0, nx, ny, d2);
    EXPECT_EQ(nx, 3);
    EXPECT_EQ(d2, 2);
    cary.prusecik = 1;
    p.PrichytKVodicimCaram(&okno, 0, 0, nx, ny, d2);
    EXPECT_EQ(nx, 7);
    p.VodiciCaryPrepniPrichytavani(&okno, nullptr);
    EXPECT_FALSE(cary.prichytavat);
    p.OdstranVodiciCary(&okno, nullptr);
    EXPECT_EQ(cary.PocetCar(), 0);
    EXPECT_TRUE(p.Zmeneno());
}
