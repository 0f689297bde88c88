// Grid snapping in double precision, snapping to elements, the current position, the grid
// origin and rotation.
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
    // The selection is emptied before the elements are freed, so that it is not left pointing at
    // deleted objects.
    ~PrichytavaniProjektu() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    // Members are destroyed in reverse order, so okno goes first and its destructor can still take
    // it out of p. The registration and the main window outlive the project for the same reason.
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
};

} // namespace

TEST_F(PrichytavaniProjektu, GridNodesFarFromZeroAreExact) {
    const double body[][2] = {{-742000.26, -1043000.74}, {-742123.49, -1043210.01}, {-741999.751, -1042999.25}};
    for (const auto &b : body) {
        double x = b[0], y = b[1];
        p.PrichytKRastru(1, x, y);
        // Nodes of a 0.5 grid are multiples of 0.5, so a snapped coordinate doubled must be whole.
        // For -742000.26 the nearest node is -742000.5, which is 0.24 away and within the half
        // cell of 0.25 checked below.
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
    // Undoes the grid's shift and then its 30 degree turn, which gives the snapped point in the
    // grid's own axes, where it must again be a multiple of 0.5.
    const double gx = (x - 1) * std::cos(u) + (y - 1) * std::sin(u), gy = -(x - 1) * std::sin(u) + (y - 1) * std::cos(u);
    EXPECT_NEAR(gx / 0.5, std::round(gx / 0.5), 1e-9);
    EXPECT_NEAR(gy / 0.5, std::round(gy / 0.5), 1e-9);
    // Exactly between two nodes goes away from zero.
    p.Rastr.PlusX = p.Rastr.PlusY = p.Rastr.OtoceniStupne = 0;
    // In cells these are 0.5 and -1.5, which go to 1 and -2, hence 0.5 and -1.0. The values are
    // exact in binary, so the checks need no tolerance.
    double a = 0.25, b = -0.75;
    p.PrichytKRastru(1, a, b);
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(b, -1.0);
}

TEST_F(PrichytavaniProjektu, SmallOrSwitchedOffGridLeavesThePoint) {
    // The first case has a usable size but the switch off. The other two have the switch on and a
    // size that is tiny or zero.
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
    // d2 is passed by reference as the squared limit, so it is set again for the second call. The
    // point at squared distance 0.05 would be well inside it. cil still holds the first answer, so
    // the call itself must set it to pcNic.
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
    // The origin stays at (3, 4) and the point is now at (3, -6), so the direction is (0, -10).
    // The angle is expected as 270, not -90.
    p.PosunRastr(&okno, false);
    EXPECT_NEAR(p.Rastr.OtoceniStupne, 270, 1e-12);
    EXPECT_TRUE(p.Zmeneno());
    // The count equals the number of PosunRastr calls above, including the one made with nothing
    // selected.
    EXPECT_EQ(okno.prepocitani, 3);
}

