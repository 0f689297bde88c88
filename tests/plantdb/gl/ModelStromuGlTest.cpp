// A grown tree model on real pixels (Mesa), seen from the side: branches up to a size, leaves
// only where the foliage reaches, and the same pixels from an individual read back.
#include <gtest/gtest.h>

#include "common/GlPlocha.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "core/Stream.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuKresleni.h"

namespace {

constexpr float kMeritkoStromu = 200;  // pixels per model unit

struct tStromGl {
    tModelStromuDefinice d;
    tModelStromuJedinec j;
    tStromGl() {
        d.SetAtraktoryPocet(400);
        d.SetPrirustek(0.03f);
        tTvar t{};
        t.Pocet = 2;
        t.x[0] = 60, t.y[0] = 5, t.x[1] = 100, t.y[1] = 50;
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 21, 6, 5, t);
    }
};

// Branches brown, leaves green, the tree's base at the bottom centre.
QImage KresliStromGl(tGlPlocha &plocha, tModelStromuJedinec &j, const tModelStromuDefinice &d, float velikost, bool listy) {
    plocha.Vymaz();
    tGlPlocha::ZBoku();
    glTranslatef(0, -100, 0);
    glScalef(kMeritkoStromu, kMeritkoStromu, kMeritkoStromu);
    j.NastavVelikost(velikost, d.SpojovaniVetviKoeficient(), 0.3f);
    tGeneralizedCylinders3D trubky(true);
    tModelStromuVykreslovani v;
    v.Cylindry = &trubky;
    v.MaxVelikost = velikost;
    glColor3ub(120, 60, 0);
    ModelStromuKresleni::GlVykresli(j, v);
    if (listy) {
        d.NastavVykreslovaniListu(v, j.AktualniDelitelVelikosti);
        glColor3ub(0, 200, 0);
        ModelStromuKresleni::GlVykresliOlisteniStabilne(j, v);
    }
    return plocha.Obraz();
}

// The highest row holding a pixel of the colour, -1 for none, and the count. The picture's
// rows count from the bottom, as OpenGL's do.
std::pair<int, int> NejvyssiRadekGl(const QImage &o, const QColor &c) {
    int nejvyssi = -1, pocet = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            if (tGlPlocha::Stejna(o.pixelColor(x, y), c)) {
                ++pocet;
                nejvyssi = std::max(nejvyssi, y);
            }
    return {nejvyssi, pocet};
}

} // namespace

TEST(ModelStromuGl, BranchesStopAtTheSize) {
    tGlPlocha plocha(240, 240);
    tStromGl s;
    const QColor hneda(120, 60, 0);
    const auto [cely, celyPocet] = NejvyssiRadekGl(KresliStromGl(plocha, s.j, s.d, 100, false), hneda);
    const auto [pul, pulPocet] = NejvyssiRadekGl(KresliStromGl(plocha, s.j, s.d, 50, false), hneda);
    ASSERT_GT(celyPocet, 0);
    EXPECT_LT(pulPocet, celyPocet);
    // The highest point drawn at size 50: nodes within it and the tips cut at it.
    float vrchol = 0;
    std::vector<const tModelStromuUzel *> z{s.j.Koren[0].get()};
    while (!z.empty()) {
        const tModelStromuUzel *u = z.back();
        z.pop_back();
        for (const auto &c : u->Potomci) {
            if (c->Velikost <= 50) {
                vrchol = std::max(vrchol, c->PoziceZ);
                z.push_back(c.get());
            } else {
                const float f = (50 - u->Velikost) / (c->Velikost - u->Velikost);
                vrchol = std::max(vrchol, u->PoziceZ + f * (c->PoziceZ - u->PoziceZ));
            }
        }
    }
    // Row r counted from the bottom holds the model height (r - 20) / 200 (the base is 20 rows up).
    EXPECT_NEAR(pul, 20 + vrchol * kMeritkoStromu, 4);
    EXPECT_GT(cely, pul + 10);
}

TEST(ModelStromuGl, LeavesOnlyWithFoliage) {
    tGlPlocha plocha(240, 240);
    tStromGl s;
    const QColor zelena(0, 200, 0);
    s.d.SetMiraOlisteni(0);
    EXPECT_EQ(NejvyssiRadekGl(KresliStromGl(plocha, s.j, s.d, 100, true), zelena).second, 0);
    s.d.SetMiraOlisteni(0.3f);
    const QImage s30 = KresliStromGl(plocha, s.j, s.d, 100, true);
    EXPECT_GT(NejvyssiRadekGl(s30, zelena).second, 100);

    // Read back from its record, the tree draws the same pixels.
    TMemoryStream m;
    s.j.Put(m);
    m.SetPosition(0);
    tModelStromuJedinec zpet;
    zpet.Get(m);
    EXPECT_EQ(KresliStromGl(plocha, zpet, s.d, 100, true), s30);
}
