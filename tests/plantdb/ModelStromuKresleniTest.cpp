// The branches and leaves of a grown tree model at a chosen size, recorded without OpenGL.
#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <tuple>

#include "canvas/Grafika.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "core/Stream.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuKresleni.h"

namespace {

// The tube pieces as the builder emits them: from point, to point, and their sizes.
using tKus = std::tuple<float, float, float, float, float, float, float, float>;

class tZaznamTrubek final : public tGeneralizedCylinders3D {
public:
    tZaznamTrubek() : tGeneralizedCylinders3D(true) {}
    std::multiset<tKus> kusy;

protected:
    void VykresliUsek() override {
        kusy.insert({Bod1.X, Bod1.Y, Bod1.Z, Bod2.X, Bod2.Y, Bod2.Z, VelikostTvaru1, VelikostTvaru2});
    }
};

struct tList {
    TVector3f normala;
    std::array<TVector3f, 4> rohy;
};

class tZaznamListu final : public tVystupListu {
public:
    std::vector<tList> listy;
    void List(const TVector3f &n, const std::array<TVector3f, 4> &r) override { listy.push_back({n, r}); }
};

struct tStromKresleni {
    tModelStromuDefinice d;
    tModelStromuJedinec j;
    tStromKresleni() {
        d.SetAtraktoryPocet(300);
        d.SetPrirustek(0.04f);
        tTvar t{};
        t.Pocet = 2;
        t.x[0] = 60, t.y[0] = 5, t.x[1] = 100, t.y[1] = 50;
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 17, 6, 5, t);
    }
};

TVector3f GlBod(const tModelStromuUzel &u) { return {u.PoziceX, u.PoziceZ, u.PoziceY}; }

template <typename F> void KazdaHrana(const tModelStromuJedinec &j, F &&f) {
    std::vector<const tModelStromuUzel *> z;
    for (const auto &k : j.Koren) z.push_back(k.get());
    while (!z.empty()) {
        const tModelStromuUzel *u = z.back();
        z.pop_back();
        for (size_t i = 0; i < u->Potomci.size(); ++i) {
            f(*u, *u->Potomci[i], i);
            z.push_back(u->Potomci[i].get());
        }
    }
}

} // namespace

// Every segment up to the size is one tube piece; a segment across it ends in a tip at the
// interpolated point, its diameter tapering to zero there; nothing beyond it is drawn.
TEST(ModelStromuKresleni, BranchesUpToTheSizeEndInTaperedTips) {
    tStromKresleni s;
    ASSERT_EQ(s.j.Koren.size(), 1u);
    for (float max : {100.0f, 50.0f}) {
        SCOPED_TRACE(max);
        s.j.NastavVelikost(max, s.d.SpojovaniVetviKoeficient(), 0.3f);
        std::multiset<tKus> ocekavane;
        int spicek = 0;
        // The first child continues its parent's tube; a further one starts a tube of its own
        // at the parent with its own diameter.
        KazdaHrana(s.j, [&](const tModelStromuUzel &p, const tModelStromuUzel &n, size_t i) {
            if (p.Velikost > max) return;
            const TVector3f a = GlBod(p), b = GlBod(n);
            if (n.Velikost <= max) {
                ocekavane.insert({a.X, a.Y, a.Z, b.X, b.Y, b.Z, i == 0 ? p.Prumer : n.Prumer, n.Prumer});
                return;
            }
            const float f = (max - p.Velikost) / (n.Velikost - p.Velikost);
            ocekavane.insert({a.X, a.Y, a.Z, a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y), a.Z + f * (b.Z - a.Z), p.Prumer,
                              p.Prumer * (1 - f)});
            ++spicek;
        });
        tZaznamTrubek trubky;
        tModelStromuVykreslovani v;
        v.Cylindry = &trubky;
        v.MaxVelikost = max;
        ModelStromuKresleni::GlVykresli(s.j, v);
        // The builder's own lead-in pieces start before the root; compare the tree's pieces.
        std::multiset<tKus> kresleno;
        for (const tKus &k : trubky.kusy)
            if (ocekavane.count(k)) kresleno.insert(k);
        EXPECT_EQ(kresleno, ocekavane);
        // No piece reaches a node beyond the size.
        std::set<std::tuple<float, float, float>> zaMezi;
        KazdaHrana(s.j, [&](const tModelStromuUzel &, const tModelStromuUzel &n, size_t) {
            if (n.Velikost > max) zaMezi.insert({n.PoziceX, n.PoziceZ, n.PoziceY});
        });
        for (const tKus &k : trubky.kusy) {
            EXPECT_FALSE(zaMezi.count({std::get<0>(k), std::get<1>(k), std::get<2>(k)}));
            EXPECT_FALSE(zaMezi.count({std::get<3>(k), std::get<4>(k), std::get<5>(k)}));
        }
        if (max == 50.0f) EXPECT_FALSE(zaMezi.empty());
        if (max == 100.0f) EXPECT_EQ(spicek, 0);
        else EXPECT_GT(spicek, 3);
    }
}

// Leaves lie only on the parts of branches between MaxVelikost x (1 - MiraOlisteni) and
// MaxVelikost; with MiraOlisteni 0 there are none; under the stable seed they repeat and the
// caller's random state stays.
TEST(ModelStromuKresleni, LeavesOnlyBetweenTheSizes) {
    tStromKresleni s;
    struct tPripad {
        float max, mira;
        bool nejake;
    } pripady[] = {{100, 0.3f, true}, {60, 0.5f, true}, {80, 0, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.max);
        s.d.SetMiraOlisteni(p.mira);
        s.d.SetRozestupListuMetry(0.05f);
        tModelStromuVykreslovani v;
        v.MaxVelikost = p.max;
        s.d.NastavVykreslovaniListu(v, s.j.AktualniDelitelVelikosti);
        EXPECT_FLOAT_EQ(v.MinVelikostProOlisteni, p.max * (1 - p.mira));
        Grafika::NastavStavNahody(555);
        tZaznamListu zaznam;
        ModelStromuKresleni::GlVykresliOlisteniStabilne(s.j, v, &zaznam);
        EXPECT_EQ(Grafika::DejStavNahody(), 555u);
        EXPECT_EQ(!zaznam.listy.empty(), p.nejake);
        for (const tList &l : zaznam.listy) {
            // The base (the midpoint of its two base corners) lies on a segment at a size
            // within the range.
            const TVector3f b{(l.rohy[2].X + l.rohy[3].X) / 2, (l.rohy[2].Y + l.rohy[3].Y) / 2, (l.rohy[2].Z + l.rohy[3].Z) / 2};
            bool nalezen = false;
            KazdaHrana(s.j, [&](const tModelStromuUzel &pu, const tModelStromuUzel &n, size_t) {
                if (nalezen) return;
                const TVector3f a = GlBod(pu), c = GlBod(n);
                const float dx = c.X - a.X, dy = c.Y - a.Y, dz = c.Z - a.Z;
                const float l2 = dx * dx + dy * dy + dz * dz;
                if (l2 <= 0) return;
                const float t = ((b.X - a.X) * dx + (b.Y - a.Y) * dy + (b.Z - a.Z) * dz) / l2;
                if (t < -1e-3f || t > 1 + 1e-3f) return;
                const float ex = a.X + t * dx - b.X, ey = a.Y + t * dy - b.Y, ez = a.Z + t * dz - b.Z;
                if (ex * ex + ey * ey + ez * ez > 1e-9f) return;
                const float velikost = pu.Velikost + t * (n.Velikost - pu.Velikost);
                nalezen = velikost >= v.MinVelikostProOlisteni - 1e-3f && velikost <= p.max + 1e-3f;
            });
            EXPECT_TRUE(nalezen);
            if (!nalezen) break;
        }
        tZaznamListu znovu;
        ModelStromuKresleni::GlVykresliOlisteniStabilne(s.j, v, &znovu);
        ASSERT_EQ(znovu.listy.size(), zaznam.listy.size());
        for (size_t i = 0; i < znovu.listy.size(); ++i) EXPECT_EQ(znovu.listy[i].rohy, zaznam.listy[i].rohy);
    }
}

// An individual read back from its record draws the same branches and leaves.
TEST(ModelStromuKresleni, ReadBackDrawsTheSame) {
    tStromKresleni s;
    TMemoryStream m;
    s.j.Put(m);
    m.SetPosition(0);
    tModelStromuJedinec zpet;
    zpet.Get(m);
    auto kresli = [&](tModelStromuJedinec &j, tZaznamTrubek &t, tZaznamListu &l) {
        j.NastavVelikost(70, s.d.SpojovaniVetviKoeficient(), 0.3f);
        tModelStromuVykreslovani v;
        v.Cylindry = &t;
        v.MaxVelikost = 70;
        s.d.NastavVykreslovaniListu(v, j.AktualniDelitelVelikosti);
        ModelStromuKresleni::GlVykresli(j, v);
        ModelStromuKresleni::GlVykresliOlisteniStabilne(j, v, &l);
    };
    tZaznamTrubek t1, t2;
    tZaznamListu l1, l2;
    kresli(s.j, t1, l1);
    kresli(zpet, t2, l2);
    EXPECT_FALSE(t1.kusy.empty());
    EXPECT_EQ(t1.kusy, t2.kusy);
    ASSERT_EQ(l1.listy.size(), l2.listy.size());
    for (size_t i = 0; i < l1.listy.size(); ++i) EXPECT_EQ(l1.listy[i].rohy, l2.listy[i].rohy);
}

// How often the bark goes round the trunk: the circumference in texture widths, rounded, never
// below one (a sapling, a missing scale) nor above the definition's limit.
TEST(ModelStromuKresleni, BarkRepetitionsAroundTheTrunk) {
    struct {
        double prumer, naMetr;
        int max, ocekavano;
    } const pripady[] = {
        {0.3, 4, 4, 4},        // pi x 0.3 x 4 = 3.77 rounds up
        {0.2, 4, 4, 3},        // 2.51 rounds up
        {0.18, 4, 4, 2},       // 2.26 rounds down
        {1.0, 4, 50, 13},      // a thick trunk under a high limit
        {1.0, 4, 4, 4},        // the limit
        {0.01, 4, 4, 1},       // 0.13 is still once round
        {0, 4, 4, 1},          // no diameter
        {0.3, NAN, 4, 1},      // no scale
        {0.3, 4, 0, 1},        // a limit below one counts as one
    };
    for (const auto &p : pripady)
        EXPECT_EQ(ModelStromuKresleni::OpakovaniKuryKolemKmene(p.prumer, p.naMetr, p.max), p.ocekavano)
            << p.prumer << " m, " << p.naMetr << " per metre, at most " << p.max;
}
