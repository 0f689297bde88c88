// The automatic triangulation: against a plain reference of the greedy loop (every candidate
// sorted, every edge and point tried) on random sets, the geometric properties of the result
// on random and grid sets, and the edge cases of the command.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <set>

#include "TerenTestPomocne.h"
#include "common/ZaznamDialogu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Okna.h"
#include "common/Registrovano.h"

namespace {

using Triangulace::kMinVzdalenost;
using Triangulace::kSousediHotovo;
using Triangulace::PodilUhlu;
using Triangulace::Skore;
using Triangulace::Spust;
using Triangulace::tHrana;
using Triangulace::tTroj;
using Triangulace::tUdalost;
using Triangulace::tVstup;
using Triangulace::tVysledek;
using TBod = Triangulace::tBod;

// The loop in its plain form: the candidates sorted by score for every edge, crossings
// against every edge, emptiness against every point, neighbours by walking the triangles.
class tReference {
public:
    explicit tReference(const tVstup &v) : fV(v), fB(v.body), fSmery(v.body.size()) {
        for (const tHrana &h : v.hrany) fH.push_back(h);
        for (size_t p = 0; p < v.hranyBodu.size(); ++p) fSmery[p] = v.hranyBodu[p];
        fT = v.troj;
    }

    tVysledek Spust() {
        const double a = std::clamp(fV.minUhel, 0.1, 60.0);
        const double q = a / 180, qRad = a * M_PI / 180;
        std::vector<uint8_t> sousedi(fH.size());
        std::vector<int32_t> prace;  // edge indices; the earlier entry wins on equal lengths
        for (int32_t h = 0; h < int32_t(fH.size()); ++h) {
            sousedi[size_t(h)] = Spocitej(h);
            if ((sousedi[size_t(h)] & 3) == 2)
                sousedi[size_t(h)] |= 8;
            else
                prace.push_back(h);
        }
        std::vector<int32_t> kandidati;
        for (int32_t i = 0; i < int32_t(fB.size()); ++i)
            if (!fB[size_t(i)].pomocny) kandidati.push_back(i);
        for (size_t i = 0; i < kandidati.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const TBod &p = fB[size_t(kandidati[i])], &r = fB[size_t(kandidati[j])];
                if (std::fabs(p.x - r.x) < kMinVzdalenost && std::fabs(p.y - r.y) < kMinVzdalenost) {
                    fVysledek.prilisBlizko = kandidati[i];
                    return fVysledek;
                }
            }
        while (true) {
            int nejkratsi = -1;
            double d = 1e20;
            for (size_t i = 0; i < prace.size(); ++i)
                if (Delka2(prace[i]) < d) {
                    d = Delka2(prace[i]);
                    nejkratsi = int(i);
                }
            if (nejkratsi < 0) break;
            const int32_t h = prace[size_t(nejkratsi)];
            sousedi[size_t(h)] = Spocitej(h);
            if ((sousedi[size_t(h)] & 3) == 2) {
                prace.erase(prace.begin() + nejkratsi);
                continue;
            }
            const int32_t p1 = fH[size_t(h)].a, p2 = fH[size_t(h)].b;
            const TBod &P1 = fB[size_t(p1)], &P2 = fB[size_t(p2)];
            const double z0 = (P1.z + P2.z) / 2;
            std::vector<std::pair<double, int32_t>> serazene;
            for (int32_t c : kandidati) serazene.push_back({Skore(fB[size_t(c)], P1, P2, z0, fV.vrstevnice), c});
            std::stable_sort(serazene.begin(), serazene.end(),
                             [](const auto &x, const auto &y) { return x.first < y.first; });
            bool prijat = false;
            for (const auto &[skore, c] : serazene) {
                if (c == p1 || c == p2) continue;
                const int32_t e1 = Mezi(p1, c), e2 = Mezi(p2, c);
                if (e1 != -1 && e2 != -1) continue;
                const TBod &C = fB[size_t(c)];
                const auto okno = [&](const TBod &v, const TBod &x, const TBod &y) {
                    const double u = PodilUhlu(Vzorce::UhelMeziVektory({x.x - v.x, x.y - v.y}, {y.x - v.x, y.y - v.y}));
                    return u >= q && u <= 1 - q;
                };
                if (!okno(C, P1, P2) || !okno(P1, C, P2) || !okno(P2, C, P1)) continue;
                if (UhelNejblizsi(p1, e1, c) < qRad || UhelNejblizsi(p2, e2, c) < qRad ||
                    UhelNejblizsi(c, e1, p1) < qRad || UhelNejblizsi(c, e2, p2) < qRad)
                    continue;
                if (Protina(c, p1) || Protina(c, p2)) continue;
                std::vector<int32_t> nove;
                if (e1 == -1) nove.push_back(Nova(p1, c));
                if (e2 == -1) nove.push_back(Nova(p2, c));
                for (int32_t n : nove) {
                    sousedi.push_back(Spocitej(n));
                    if ((sousedi.back() & 3) == 2)
                        sousedi.back() |= 8;
                    else
                        prace.push_back(n);
                }
                sousedi[size_t(h)] = Spocitej(h);
                if ((sousedi[size_t(h)] & 3) == 2) {
                    sousedi[size_t(h)] |= 8;
                    prace.erase(std::find(prace.begin(), prace.end(), h));
                }
                prijat = true;
                break;
            }
            if (!prijat) {
                sousedi[size_t(h)] |= 8;
                prace.erase(prace.begin() + nejkratsi);
            }
        }
        fVysledek.sousedi = sousedi;
        return fVysledek;
    }

private:
    int32_t Druhy(int32_t h, int32_t p) const { return fH[size_t(h)].a == p ? fH[size_t(h)].b : fH[size_t(h)].a; }
    double Delka2(int32_t h) const {
        const TBod &a = fB[size_t(fH[size_t(h)].a)], &b = fB[size_t(fH[size_t(h)].b)];
        return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    }
    int32_t Mezi(int32_t p, int32_t q) const {
        for (int32_t h : fSmery[size_t(p)])
            if (Druhy(h, p) == q) return h;
        return -1;
    }
    int32_t Dalsi(int32_t p, int32_t h) const {
        const auto &l = fSmery[size_t(p)];
        const auto it = std::find(l.begin(), l.end(), h);
        if (l.size() < 2 || it == l.end()) return -1;
        return l[(size_t(it - l.begin()) + 1) % l.size()];
    }
    double Smer(int32_t p, int32_t h) const {
        const TBod &a = fB[size_t(p)], &b = fB[size_t(Druhy(h, p))];
        return Vzorce::UhelVektoru(b.x - a.x, b.y - a.y);
    }
    void Serad(int32_t p) {
        std::stable_sort(fSmery[size_t(p)].begin(), fSmery[size_t(p)].end(),
                         [&](int32_t x, int32_t y) { return Smer(p, x) > Smer(p, y); });
    }
    int32_t Uzavren(int32_t p, int32_t q) const {
        const int32_t e = Mezi(q, p);
        if (e == -1) return -1;
        const int32_t f = Dalsi(q, e);
        if (f == -1) return -1;
        const int32_t r = Druhy(f, q);
        const int32_t g = Dalsi(r, f);
        if (g == -1 || Dalsi(p, g) != e) return -1;
        const TBod &P = fB[size_t(p)], &Q = fB[size_t(q)], &R = fB[size_t(r)];
        return Vzorce::OrientovanaVzdalenostOdPrimky({R.x, R.y}, {P.x, P.y}, {Q.x, Q.y}) > 0 ? r : -1;
    }
    bool Prazdny(int32_t p, int32_t q, int32_t r) const {
        for (int32_t i = 0; i < int32_t(fB.size()); ++i) {
            if (i == p || i == q || i == r || fB[size_t(i)].pomocny) continue;
            const TBod &b = fB[size_t(i)], &P = fB[size_t(p)], &Q = fB[size_t(q)], &R = fB[size_t(r)];
            if (Vzorce::JeBodVTrojuhelniku({b.x, b.y}, {P.x, P.y}, {Q.x, Q.y}, {R.x, R.y})) return false;
        }
        return true;
    }
    bool Existuje(int32_t p, int32_t q, int32_t r) const {
        for (const tTroj &t : fT) {
            const std::set<int32_t> s{t.a, t.b, t.c};
            if (s.count(p) && s.count(q) && s.count(r)) return true;
        }
        return false;
    }
    void Dopln(int32_t h) {
        const int32_t b1 = fH[size_t(h)].a, b2 = fH[size_t(h)].b;
        const int32_t r = Uzavren(b1, b2);
        if (r != -1 && Prazdny(b1, b2, r) && !Existuje(b1, b2, r)) {
            fT.push_back({b1, b2, r});
            fVysledek.udalosti.push_back({true, b1, b2, r});
        }
        const int32_t s = Uzavren(b2, b1);
        if (s != -1 && Prazdny(b2, b1, s) && !Existuje(b1, b2, s)) {
            fT.push_back({b2, b1, s});
            fVysledek.udalosti.push_back({true, b2, b1, s});
        }
    }
    uint8_t Spocitej(int32_t h) const {
        const int32_t b1 = fH[size_t(h)].a, b2 = fH[size_t(h)].b;
        uint8_t n = 0;
        const tTroj *prvni = nullptr;
        for (const tTroj &t : fT) {
            const auto ma = [&](int32_t p) { return t.a == p || t.b == p || t.c == p; };
            if (!ma(b1) || !ma(b2)) continue;
            if (!prvni) prvni = &t;
            if (++n == 2) break;
        }
        if (n == 1 && ((b1 == prvni->a && b2 == prvni->c) || (b1 == prvni->b && b2 == prvni->a) ||
                       (b1 == prvni->c && b2 == prvni->b)))
            n |= 4;
        return n;
    }
    bool Protina(int32_t p, int32_t q) const {
        const TBod &P = fB[size_t(p)], &Q = fB[size_t(q)];
        for (const tHrana &h : fH) {
            const TBod &A = fB[size_t(h.a)], &B = fB[size_t(h.b)];
            ::tBod X;
            double u = 0, v = 0;
            if (Vzorce::PrusecikUsecek({A.x, A.y}, {B.x, B.y}, {P.x, P.y}, {Q.x, Q.y}, false, X, &u, &v) && u > 1e-6 &&
                u < 0.999999 && v > 1e-6 && v < 0.999999)
                return true;
        }
        return false;
    }
    double UhelNejblizsi(int32_t p, int32_t ignorovana, int32_t cil) const {
        double m = M_PI / 2;
        const TBod &P = fB[size_t(p)], &C = fB[size_t(cil)];
        for (int32_t h : fSmery[size_t(p)]) {
            if (h == ignorovana) continue;
            const TBod &D = fB[size_t(Druhy(h, p))];
            m = std::min(m, Vzorce::UhelMeziVektory({C.x - P.x, C.y - P.y}, {D.x - P.x, D.y - P.y}));
        }
        return m;
    }
    int32_t Nova(int32_t p, int32_t q) {
        const int32_t h = int32_t(fH.size());
        fH.push_back({p, q});
        fVysledek.udalosti.push_back({false, p, q, 0});
        fSmery[size_t(p)].push_back(h);
        fSmery[size_t(q)].push_back(h);
        Serad(p);
        Serad(q);
        Dopln(h);
        return h;
    }

    const tVstup &fV;
    const std::vector<TBod> &fB;
    std::vector<tHrana> fH;
    std::vector<std::vector<int32_t>> fSmery;
    std::vector<tTroj> fT;
    tVysledek fVysledek;
};

tVstup NahodnyVstup(int n, unsigned seed, bool vrstevnice, double uhel, double posun = 0) {
    tVstup v;
    for (const auto &p : NahodneBody(n, 100, seed)) v.body.push_back({p[0] + posun, p[1] + 1.6 * posun, p[2], false});
    // Every tenth point auxiliary.
    for (size_t i = 5; i < v.body.size(); i += 10) v.body[i].pomocny = true;
    v.hrany.push_back({0, 1});
    v.hranyBodu.resize(v.body.size());
    v.hranyBodu[0] = {0};
    v.hranyBodu[1] = {0};
    v.vrstevnice = vrstevnice;
    v.minUhel = uhel;
    return v;
}

std::string Popis(const tUdalost &u) {
    return (u.trojuhelnik ? "T" : "E") + std::to_string(u.a) + "," + std::to_string(u.b) +
           (u.trojuhelnik ? "," + std::to_string(u.c) : "");
}

struct tPripad {
    unsigned seed;
    bool vrstevnice;
    double uhel;
    double posun = 0;  // added to x (and 1.6 times to y): far from the origin rounding is coarse
};

class TriangulaceReferenceTest : public ::testing::TestWithParam<tPripad> {};

TEST_P(TriangulaceReferenceTest, SameEdgesAndTrianglesInTheSameOrder) {
    const tPripad p = GetParam();
    const tVstup v = NahodnyVstup(220, p.seed, p.vrstevnice, p.uhel, p.posun);
    const tVysledek rychly = Spust(v);
    const tVysledek plny = tReference(v).Spust();
    ASSERT_GT(plny.udalosti.size(), 300u);
    ASSERT_EQ(rychly.udalosti.size(), plny.udalosti.size());
    for (size_t i = 0; i < plny.udalosti.size(); ++i)
        ASSERT_EQ(Popis(rychly.udalosti[i]), Popis(plny.udalosti[i])) << "event " << i;
    EXPECT_EQ(rychly.sousedi, plny.sousedi);
}

INSTANTIATE_TEST_SUITE_P(RandomSets, TriangulaceReferenceTest,
                         ::testing::Values(tPripad{1, false, 0.1}, tPripad{1, false, 5}, tPripad{1, true, 0.1},
                                           tPripad{1, true, 5}, tPripad{2, false, 0.1}, tPripad{2, true, 5},
                                           tPripad{3, false, 5}, tPripad{3, true, 0.1}, tPripad{4, false, 20},
                                           tPripad{5, false, 5, -7.2e5}, tPripad{6, true, 0.1, -1.1e6}));

// A regular grid puts many points exactly on the lines through a vertex and its neighbours,
// where skipping candidates behind an edge must stop; rows of equal scores test the order.
TEST(Triangulace, GridSetGivesTheSameResultAsTheReference) {
    for (double uhel : {0.1, 5.0, 30.0}) {
        tVstup v;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x) v.body.push_back({x * 1.5, y * 1.5, (x + y) % 3 * 0.5, false});
        v.hrany.push_back({84, 85});
        v.hranyBodu.resize(v.body.size());
        v.hranyBodu[84] = {0};
        v.hranyBodu[85] = {0};
        v.minUhel = uhel;
        const tVysledek rychly = Spust(v);
        const tVysledek plny = tReference(v).Spust();
        ASSERT_GT(plny.udalosti.size(), 200u) << uhel;
        ASSERT_EQ(rychly.udalosti.size(), plny.udalosti.size()) << uhel;
        for (size_t i = 0; i < plny.udalosti.size(); ++i)
            ASSERT_EQ(Popis(rychly.udalosti[i]), Popis(plny.udalosti[i])) << uhel << " event " << i;
        EXPECT_EQ(rychly.sousedi, plny.sousedi) << uhel;
    }
}

// Larger sets build a deeper search tree: the search starts at the leaf of the edge's midpoint
// and takes in the siblings on the way up only as far as the scores reach, and an edge beside
// a gap skips the nodes behind the closed sectors of the fans at its ends. Neither may change
// which candidate comes first.
TEST(Triangulace, LargerSetsGiveTheSameResultAsTheReference) {
    for (const tPripad &p : {tPripad{11, false, 5}, tPripad{12, true, 0.1, -7.2e5}, tPripad{13, false, 20}}) {
        const tVstup v = NahodnyVstup(500, p.seed, p.vrstevnice, p.uhel, p.posun);
        const tVysledek rychly = Spust(v);
        const tVysledek plny = tReference(v).Spust();
        ASSERT_GT(plny.udalosti.size(), 600u) << p.seed;
        ASSERT_EQ(rychly.udalosti.size(), plny.udalosti.size()) << p.seed;
        for (size_t i = 0; i < plny.udalosti.size(); ++i)
            ASSERT_EQ(Popis(rychly.udalosti[i]), Popis(plny.udalosti[i])) << "seed " << p.seed << " event " << i;
        EXPECT_EQ(rychly.sousedi, plny.sousedi) << p.seed;
    }
}

// A hand-made fan whose edge list is not in the order of directions (as a file may hold it):
// the run keeps that order until the point gains an edge, then sorts the list whole. Input
// edges and the run's own numbering of points meet here too.
TEST(Triangulace, HandMadeFanInListOrderGivesTheSameResultAsTheReference) {
    for (const tPripad &p : {tPripad{7, false, 5}, tPripad{8, true, 0.1}, tPripad{9, false, 5, -7.2e5}}) {
        tVstup v = NahodnyVstup(220, p.seed, p.vrstevnice, p.uhel, p.posun);
        // The valid points nearest to point 0, nearest first: a list order unrelated to direction.
        std::vector<std::pair<double, int32_t>> blizke;
        for (int32_t i = 2; i < int32_t(v.body.size()); ++i)
            if (!v.body[size_t(i)].pomocny)
                blizke.push_back({std::hypot(v.body[size_t(i)].x - v.body[0].x, v.body[size_t(i)].y - v.body[0].y), i});
        std::sort(blizke.begin(), blizke.end());
        for (size_t k = 0; k < 5; ++k) {
            const int32_t i = blizke[k].second;
            v.hranyBodu[0].push_back(int32_t(v.hrany.size()));
            v.hranyBodu[size_t(i)].push_back(int32_t(v.hrany.size()));
            v.hrany.push_back({0, i});
        }
        const auto smer = [&](int32_t h) {
            const TBod &a = v.body[0], &b = v.body[size_t(v.hrany[size_t(h)].a == 0 ? v.hrany[size_t(h)].b : v.hrany[size_t(h)].a)];
            return Vzorce::UhelVektoru(b.x - a.x, b.y - a.y);
        };
        bool sestupne = true;
        for (size_t k = 0; k + 1 < v.hranyBodu[0].size(); ++k) sestupne = sestupne && smer(v.hranyBodu[0][k]) >= smer(v.hranyBodu[0][k + 1]);
        ASSERT_FALSE(sestupne) << "the fan must start out of order, seed " << p.seed;

        const tVysledek rychly = Spust(v);
        const tVysledek plny = tReference(v).Spust();
        ASSERT_GT(plny.udalosti.size(), 300u) << p.seed;
        ASSERT_EQ(rychly.udalosti.size(), plny.udalosti.size()) << p.seed;
        for (size_t i = 0; i < plny.udalosti.size(); ++i)
            ASSERT_EQ(Popis(rychly.udalosti[i]), Popis(plny.udalosti[i])) << "seed " << p.seed << " event " << i;
        EXPECT_EQ(rychly.sousedi, plny.sousedi) << p.seed;
    }
}

double Plocha2(const TBod &a, const TBod &b, const TBod &c);

// Input a terrain may hold after damage or odd editing: an edge twice, a triangle whose sides
// have no edges, more than two triangles on a side, a fan that lists an edge twice or misses
// one, a triangle with a repeated vertex. The run must still give the plain loop's result.
struct tNepravidelny {
    const char *nazev;
    void (*uprav)(tVstup &v);
    bool meni = true;  // the change shows in the result
};

// Appends the edge a-b to the edge list and to both fans.
void PridejHranu(tVstup &v, int32_t a, int32_t b) {
    v.hranyBodu[size_t(a)].push_back(int32_t(v.hrany.size()));
    if (b != a) v.hranyBodu[size_t(b)].push_back(int32_t(v.hrany.size()));
    v.hrany.push_back({a, b});
}

// Three valid points near the middle of the set, counter-clockwise, none of them 0 or 1.
std::array<int32_t, 3> TriBlizke(const tVstup &v, int32_t od) {
    std::vector<std::pair<double, int32_t>> d;
    const TBod &s = v.body[size_t(od)];
    for (int32_t i = 2; i < int32_t(v.body.size()); ++i)
        if (!v.body[size_t(i)].pomocny) d.push_back({std::hypot(v.body[size_t(i)].x - s.x, v.body[size_t(i)].y - s.y), i});
    std::sort(d.begin(), d.end());
    std::array<int32_t, 3> t{d[0].second, d[1].second, d[2].second};
    const TBod &a = v.body[size_t(t[0])], &b = v.body[size_t(t[1])], &c = v.body[size_t(t[2])];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) std::swap(t[1], t[2]);
    return t;
}

// The valid points nearest to the edge 0-1 on each of its sides.
std::pair<int32_t, int32_t> ObeStrany(const tVstup &v) {
    int32_t vlevo = -1, vpravo = -1;
    double dl = 1e300, dp = 1e300;
    const TBod &a = v.body[0], &b = v.body[1];
    for (int32_t i = 2; i < int32_t(v.body.size()); ++i) {
        const TBod &c = v.body[size_t(i)];
        if (c.pomocny) continue;
        const double d = std::max(std::hypot(c.x - a.x, c.y - a.y), std::hypot(c.x - b.x, c.y - b.y));
        if (Plocha2(a, b, c) > 0 && d < dl) {
            dl = d;
            vlevo = i;
        } else if (Plocha2(a, b, c) < 0 && d < dp) {
            dp = d;
            vpravo = i;
        }
    }
    return {vlevo, vpravo};
}

class TriangulaceNepravidelnyTest : public ::testing::TestWithParam<tNepravidelny> {};

TEST_P(TriangulaceNepravidelnyTest, GivesTheSameResultAsTheReference) {
    for (const tPripad &p : {tPripad{31, false, 5}, tPripad{32, true, 0.1}}) {
        tVstup v = NahodnyVstup(160, p.seed, p.vrstevnice, p.uhel);
        const tVysledek puvodni = Spust(v);
        GetParam().uprav(v);
        const tVysledek rychly = Spust(v);
        const tVysledek plny = tReference(v).Spust();
        ASSERT_GT(plny.udalosti.size(), 150u) << GetParam().nazev;
        ASSERT_EQ(rychly.udalosti.size(), plny.udalosti.size()) << GetParam().nazev << " seed " << p.seed;
        for (size_t i = 0; i < plny.udalosti.size(); ++i)
            ASSERT_EQ(Popis(rychly.udalosti[i]), Popis(plny.udalosti[i])) << GetParam().nazev << " seed " << p.seed << " event " << i;
        EXPECT_EQ(rychly.sousedi, plny.sousedi) << GetParam().nazev << " seed " << p.seed;
        if (!GetParam().meni) continue;
        // The odd input matters: the run does not simply repeat the regular one.
        bool jine = puvodni.udalosti.size() != rychly.udalosti.size() || puvodni.sousedi.size() != rychly.sousedi.size();
        for (size_t i = 0; !jine && i < rychly.udalosti.size(); ++i) jine = Popis(puvodni.udalosti[i]) != Popis(rychly.udalosti[i]);
        EXPECT_TRUE(jine || puvodni.sousedi != rychly.sousedi) << GetParam().nazev << " seed " << p.seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OddInput, TriangulaceNepravidelnyTest,
    ::testing::Values(
        tNepravidelny{"edge twice", [](tVstup &v) { PridejHranu(v, 1, 0); }},
        tNepravidelny{"triangle without edges",
                      [](tVstup &v) {
                          const auto t = TriBlizke(v, 40);
                          v.troj.push_back({t[0], t[1], t[2]});
                      }},
        tNepravidelny{"triangle with one side an edge",
                      [](tVstup &v) {
                          const auto t = TriBlizke(v, 60);
                          PridejHranu(v, t[1], t[2]);
                          v.troj.push_back({t[0], t[1], t[2]});
                      }},
        // Three triangles on the side 0-1, each closed by its edges, and a third one across
        // them: the side holds three, the count stops at two.
        tNepravidelny{"three triangles on one side",
                      [](tVstup &v) {
                          const auto [l, r] = ObeStrany(v);
                          for (const int32_t x : {l, r}) {
                              PridejHranu(v, 1, x);
                              PridejHranu(v, x, 0);
                          }
                          v.troj.push_back({0, 1, l});
                          v.troj.push_back({1, 0, r});
                          v.troj.push_back({0, 1, l});
                      }},
        tNepravidelny{"three triangles on one side without edges",
                      [](tVstup &v) {
                          const auto [l, r] = ObeStrany(v);
                          v.troj.push_back({0, 1, l});
                          v.troj.push_back({1, 0, r});
                          v.troj.push_back({1, 0, r});
                          // 0-1 is finished at once: the run starts from another edge.
                          const auto t = TriBlizke(v, 80);
                          PridejHranu(v, t[0], t[1]);
                      }},
        // Listed twice, the edge follows itself in the fan, which closes no loop.
        tNepravidelny{"edge listed twice in a fan", [](tVstup &v) { v.hranyBodu[0].push_back(0); }, false},
        tNepravidelny{"edge missing from a fan",
                      [](tVstup &v) {
                          const auto t = TriBlizke(v, 80);
                          PridejHranu(v, t[0], t[1]);
                          v.hranyBodu[size_t(t[1])].pop_back();
                      }},
        // It counts on the side 0-1, which may end with two triangles either way.
        tNepravidelny{"triangle with a repeated vertex", [](tVstup &v) { v.troj.push_back({0, 1, 1}); }, false},
        tNepravidelny{"edge from a point to itself", [](tVstup &v) { PridejHranu(v, 50, 50); }}),
    [](const ::testing::TestParamInfo<tNepravidelny> &i) {
        std::string n;
        for (const char *c = i.param.nazev; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

// Twice the signed area.
double Plocha2(const TBod &a, const TBod &b, const TBod &c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double PlochaObalu(std::vector<TBod> b) {
    std::sort(b.begin(), b.end(), [](const TBod &p, const TBod &q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    std::vector<TBod> h;
    for (int k = 0; k < 2; ++k) {
        const size_t start = h.size();
        for (const TBod &p : b) {
            while (h.size() >= start + 2 && Plocha2(h[h.size() - 2], h.back(), p) <= 0) h.pop_back();
            h.push_back(p);
        }
        h.pop_back();
        std::reverse(b.begin(), b.end());
    }
    double s = 0;
    for (size_t i = 0; i < h.size(); ++i) s += Plocha2({0, 0}, h[i], h[(i + 1) % h.size()]);
    return s / 2;
}

// The properties every result has: counter-clockwise triangles, no crossing edges, at most
// two triangles per edge, no valid point inside a triangle, the area within the hull.
// Returns the covered share of the hull.
double OverVlastnosti(const tVstup &v, const tVysledek &r) {
    std::vector<tHrana> hrany = v.hrany;
    std::vector<tTroj> troj;
    for (const tUdalost &u : r.udalosti) {
        if (u.trojuhelnik)
            troj.push_back({u.a, u.b, u.c});
        else
            hrany.push_back({u.a, u.b});
    }
    const auto &B = v.body;
    double plocha = 0;
    std::map<std::pair<int, int>, int> naHrane;
    for (const tTroj &t : troj) {
        const double a2 = Plocha2(B[size_t(t.a)], B[size_t(t.b)], B[size_t(t.c)]);
        EXPECT_GT(a2, 0) << "clockwise or flat triangle";
        plocha += a2 / 2;
        for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}})
            ++naHrane[{std::min(p, q), std::max(p, q)}];
        for (size_t i = 0; i < B.size(); ++i) {
            if (B[i].pomocny || int32_t(i) == t.a || int32_t(i) == t.b || int32_t(i) == t.c) continue;
            EXPECT_FALSE(Vzorce::JeBodVTrojuhelniku({B[i].x, B[i].y}, {B[size_t(t.a)].x, B[size_t(t.a)].y},
                                                    {B[size_t(t.b)].x, B[size_t(t.b)].y},
                                                    {B[size_t(t.c)].x, B[size_t(t.c)].y}))
                << "point " << i << " inside a triangle";
        }
    }
    for (const auto &[k, n] : naHrane) EXPECT_LE(n, 2) << k.first << "-" << k.second;
    for (size_t i = 0; i < hrany.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const TBod &a = B[size_t(hrany[i].a)], &b = B[size_t(hrany[i].b)];
            const TBod &c = B[size_t(hrany[j].a)], &d = B[size_t(hrany[j].b)];
            ::tBod X;
            double u = 0, w = 0;
            const bool kriz = Vzorce::PrusecikUsecek({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}, false, X, &u, &w) &&
                              u > 1e-6 && u < 0.999999 && w > 1e-6 && w < 0.999999;
            EXPECT_FALSE(kriz) << i << " x " << j;
        }
    std::vector<TBod> platne;
    for (const TBod &b : B)
        if (!b.pomocny) platne.push_back(b);
    const double obal = PlochaObalu(platne);
    EXPECT_LE(plocha, obal * (1 + 1e-9));
    return plocha / obal;
}

TEST(Triangulace, RandomSetsKeepTheirPropertiesAndCoverTheHull) {
    for (unsigned seed : {21u, 22u}) {
        const tVstup jemne = NahodnyVstup(400, seed, false, 0.1);
        EXPECT_GE(OverVlastnosti(jemne, Spust(jemne)), 0.99) << seed;
        const tVstup hrube = NahodnyVstup(400, seed, seed % 2 == 0, 5);
        const double podil = OverVlastnosti(hrube, Spust(hrube));
        // The angle rules leave gaps along the hull at 5 degrees; on a few hundred points the
        // hull's share is large (the benchmark reports the share on 5,000 and 50,000).
        EXPECT_GE(podil, 0.7) << seed;
        RecordProperty("coverage_5deg_seed" + std::to_string(seed), std::to_string(podil));
        std::printf("coverage at 5 degrees, seed %u: %.4f\n", seed, podil);
    }
}

TEST(Triangulace, GridSetKeepsItsProperties) {
    tVstup v;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) v.body.push_back({x * 2.0, y * 2.0, (x * y) % 5 * 0.3, false});
    v.hrany.push_back({0, 1});
    v.hranyBodu.resize(v.body.size());
    v.hranyBodu[0] = {0};
    v.hranyBodu[1] = {0};
    for (double uhel : {0.1, 5.0}) {
        v.minUhel = uhel;
        const tVysledek r = Spust(v);
        EXPECT_GE(OverVlastnosti(v, r), 0.99) << uhel;
    }
}

// --- the command on a terrain

TEST(Triangulace, ThreePointsOneEdge) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(4, 0), *c = t.Bod(2, 3);
    t.Usecka(a, b);
    t.teren->PropojBody({}, nullptr);
    EXPECT_EQ(t.PocetHran(), 3);
    ASSERT_EQ(t.PocetTroj(), 1);
    EXPECT_TRUE(t.Troj(a, b, c));
}

TEST(Triangulace, SquareWithOneDiagonal) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(2, 0), *c = t.Bod(2, 2), *d = t.Bod(0, 2);
    t.Usecka(a, c);
    t.teren->PropojBody({}, nullptr);
    EXPECT_EQ(t.PocetHran(), 5);
    EXPECT_EQ(t.PocetTroj(), 2);
    EXPECT_EQ(b->DEJIDUSECKY(d->IdPrvku()), -1);
}

TEST(Triangulace, ContourScore) {
    const TBod p1{-0.5, 0, 1}, p2{0.5, 0, 1};
    // Larger squared distance 4, height 0.5 off the reference height 1: 4 / 5.
    const TBod daleko{0, std::sqrt(3.75), 1.5}, blizko{0, std::sqrt(0.75), 1};
    EXPECT_NEAR(Skore(daleko, p1, p2, 1, true), 0.8, 1e-12);
    EXPECT_NEAR(Skore(blizko, p1, p2, 1, true), 1.0, 1e-12);
    EXPECT_LT(Skore(daleko, p1, p2, 1, true), Skore(blizko, p1, p2, 1, true));
    EXPECT_NEAR(Skore(daleko, p1, p2, 1, false), 4.0, 1e-12);
    // A height difference of 0.01 m or less leaves the score as it is.
    const TBod q1{-0.5, 0, 0}, q2{0.5, 0, 0};
    EXPECT_NEAR(Skore({0, std::sqrt(3.75), 0.01}, q1, q2, 0, true), 4.0, 1e-12);
    EXPECT_NEAR(Skore({0, std::sqrt(3.75), 0.05}, q1, q2, 0, true), 8.0, 1e-12);
}

TEST(Triangulace, PointsTooCloseAreReportedAndNothingIsMade) {
    tZaznamDialogu dialogy;
    tZaznamSluzeb sluzby;
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(4, 0);
    t.Bod(2, 3);
    auto *blizky = t.Bod(2.00005, 3);
    t.Usecka(a, b);
    const auto r = t.teren->PropojBody({}, nullptr);
    EXPECT_EQ(r.prilisBlizko, 3);
    EXPECT_EQ(t.PocetHran(), 1);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              UNI::FormatCisla(QStringLiteral("Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."),
                               {0.0001}));
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QLocale().toString(0.0001, 'f', 6)));
    ASSERT_EQ(sluzby.vybrane.size(), 1u);
    EXPECT_EQ(sluzby.vybrane[0], blizky);
    EXPECT_EQ(sluzby.cancel, 1);
    EXPECT_EQ(sluzby.zmeneno, 0);
}

TEST(Triangulace, CommandWarnings) {
    tZaznamDialogu dialogy;
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    tOkno *okno = reinterpret_cast<tOkno *>(&skript);
    {
        tTestTeren t;
        t.Bod(0, 0);
        t.Bod(1, 0);
        t.Bod(0, 1);
        t.teren->PropojVsechnyBody(okno);
    }
    {
        tTestTeren t;
        auto *a = t.Bod(0, 0), *b = t.Bod(1, 0);
        t.Bod(0, 1, 0, true);
        t.Usecka(a, b);
        t.teren->PropojVsechnyBody(okno);
    }
    EXPECT_EQ(dialogy.Texty(),
              (QStringList{QStringLiteral("Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku."),
                           QStringLiteral("Musí být zadány nejméně 3 platné body terénu.")}));
    EXPECT_EQ(skript.otevreno, 0);
}

// The run computes on its worker; the main thread adds edges and triangles in the order made
// with the ids an in-place run gives, as one undo step that marks the project changed.
TEST(Triangulace, CommandAddsWhatTheWorkerMadeAsOneUndoStep) {
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    skript.propojeni = {0, 1, 5};
    tTestTeren t;
    std::vector<tBodTerenu *> b;
    for (const auto &p : NahodneBody(150, 50, 5)) b.push_back(t.Bod(p[0], p[1], p[2]));
    tUseckaTerenu *prvni = t.Usecka(b[0], b[1]);
    // Taking a free id uses it up: the run's first element gets the next one.
    const int32_t prvniId = t.L().DejVolneIdPrvku() + 1;
    t.teren->PropojVsechnyBody(reinterpret_cast<tOkno *>(&skript));
    EXPECT_EQ(skript.pocetBodu, 150);
    EXPECT_EQ(skript.pocetUsecek, 1);
    EXPECT_EQ(sluzby.nastaveni.DruhUsecek, 1);  // the dialog's choice stays with the project
    EXPECT_EQ(sluzby.deselect, 1);
    EXPECT_EQ(sluzby.backup, 1);
    // The edge the run starts from is copied before its neighbour byte changes.
    EXPECT_EQ(sluzby.zalohovane, std::vector<tObjektHT *>{prvni});
    EXPECT_EQ(sluzby.doplnAuto, 1);
    EXPECT_EQ(sluzby.zmeneno, 1);
    EXPECT_EQ(sluzby.prekresliTereny, 1);
    // Every new element is in the undo record, with consecutive ids in the order made.
    ASSERT_GT(sluzby.doplnene.size(), 300u);
    for (size_t i = 0; i < sluzby.doplnene.size(); ++i) EXPECT_EQ(sluzby.doplnene[i], prvniId + int32_t(i));
    for (auto *u : t.Vsechny<tUseckaTerenu>())
        if (u->IdPrvku() >= prvniId) EXPECT_TRUE(u->Vyhladit);
    // Completion over the finished network finds nothing left to close.
    const int troj = t.PocetTroj();
    EXPECT_FALSE(t.teren->DoplnVsechnyTrojuhelniky());
    EXPECT_EQ(t.PocetTroj(), troj);
    // Every edge's ids resolve and its points list it.
    for (auto *u : t.Vsechny<tUseckaTerenu>()) {
        u->DohledejBody();
        ASSERT_TRUE(u->Bod1 && u->Bod2);
        EXPECT_GE(u->Bod1->SeznamHran.DejPozici(u->IdPrvku()), 0);
        EXPECT_GE(u->Bod2->SeznamHran.DejPozici(u->IdPrvku()), 0);
    }
}

// A terrain window's form as the project's undo drives it.
struct tFormularTerenu : IFormularOkna {
    tOkno okno;
    explicit tFormularTerenu(tTestTeren &t) {
        okno.Projekt = &t.projekt;
        okno.Prvky = &t.L();
        okno.Okno = this;
        okno.Info.fTypOkna = toTeren;
        okno.Info.fTer = t.teren.get();
    }
    tOkno &Okno() override { return okno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}
};

// The run rewrites the neighbour byte of the edges it starts from: with the project's own
// undo, undo gives back the whole terrain list byte for byte, and redo the state after the
// run. The second run starts from edges that carry counts and finished bits of the first.
TEST(Triangulace, CommandUndoAndRedoGiveBackTheWholeListByteForByte) {
    const SluzbyTerenu::tPoskytovatel predchozi = SluzbyTerenu::Registruj({});
    struct tZpet {
        SluzbyTerenu::tPoskytovatel p;
        ~tZpet() { SluzbyTerenu::Registruj(p); }
    } zpet{predchozi};
    const tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tSkriptDialogu skript;
    skript.propojeni = {0, 1, 5};
    tZaznamDialogu zpravy;
    tTestTeren t;
    tFormularTerenu f(t);
    const auto stav = [&t] {
        TMemoryStream m;
        t.L().Put(m, true);
        return m.Data();
    };
    std::vector<tBodTerenu *> b;
    for (const auto &p : NahodneBody(60, 30, 11)) b.push_back(t.Bod(p[0], p[1], p[2]));
    // A closed hand-made triangle beside the one edge the run is started from.
    t.Usecka(b[0], b[1], false);
    auto *x = t.Bod(-10, -10), *y = t.Bod(-6, -10), *z = t.Bod(-8, -7);
    t.Usecka(x, y);
    t.Usecka(y, z);
    t.Usecka(z, x);
    ASSERT_EQ(t.PocetTroj(), 1);
    for (int beh = 0; beh < 2; ++beh) {
        SCOPED_TRACE(beh);
        if (beh == 1)  // more points beside the finished network, which it must reach
            for (const auto &p : NahodneBody(40, 30, 12)) t.Bod(p[0] + 32, p[1], p[2]);
        t.projekt.UndoZaznamy.Vymaz();
        const QByteArray pred = stav();
        const int hranPred = t.PocetHran();
        t.teren->PropojVsechnyBody(&f.okno);
        const QByteArray po = stav();
        ASSERT_GT(t.PocetHran(), hranPred + 20);
        ASSERT_EQ(t.projekt.UndoZaznamy.Count(), 1);
        t.projekt.Undo(&f);
        EXPECT_EQ(t.PocetHran(), hranPred);
        EXPECT_TRUE(stav() == pred);
        t.projekt.Redo(&f);
        EXPECT_TRUE(stav() == po);
        t.projekt.Undo(&f);
        EXPECT_TRUE(stav() == pred);
        t.projekt.Redo(&f);
        ASSERT_TRUE(stav() == po);
    }
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

// A point's edge list is sorted again after every edge it gains. The command gives a point
// the worker's final order where the worker saw the whole list, and sorts as it goes where
// the list names something else: both must end alike. The second terrain has an id of no
// element in every list, so that every point takes the slow way; a fan stored against the
// order of directions starts both.
TEST(Triangulace, CommandEndsWithTheEdgeListsThatSortingAsItGoesGives) {
    constexpr int32_t kCizi = 999999;
    std::vector<std::vector<int32_t>> seznamy[2];
    for (int cesta = 0; cesta < 2; ++cesta) {
        tTestTeren t;
        std::vector<tBodTerenu *> b;
        for (const auto &p : NahodneBody(150, 50, 21)) b.push_back(t.Bod(p[0], p[1], p[2]));
        for (int k = 1; k <= 4; ++k) t.Usecka(b[0], b[size_t(k)], false);
        const std::vector<int32_t> vejir = b[0]->SeznamHran.Ids();
        b[0]->SeznamHran.Clear();
        for (auto it = vejir.rbegin(); it != vejir.rend(); ++it) b[0]->SeznamHran.Pridej(*it);
        ASSERT_NE(b[0]->SeznamHran.Ids(), vejir);
        if (cesta == 1)
            for (tBodTerenu *x : b) x->SeznamHran.Pridej(kCizi);
        t.teren->PropojBody({}, nullptr);
        ASSERT_GT(t.PocetHran(), 300);
        for (tBodTerenu *x : b) {
            std::vector<int32_t> l = x->SeznamHran.Ids();
            l.erase(std::remove(l.begin(), l.end(), kCizi), l.end());
            seznamy[cesta].push_back(l);
        }
    }
    ASSERT_EQ(seznamy[0].size(), seznamy[1].size());
    for (size_t i = 0; i < seznamy[0].size(); ++i) EXPECT_EQ(seznamy[0][i], seznamy[1][i]) << "point " << i;
}

TEST(Triangulace, CancelAtOnceKeepsAtMostTwoNewEdges) {
    tZaznamSluzeb sluzby;
    tSkriptDialogu skript;
    skript.zrusitHned = true;
    tTestTeren t;
    std::vector<tBodTerenu *> b;
    for (const auto &p : NahodneBody(100, 50, 9)) b.push_back(t.Bod(p[0], p[1], p[2]));
    t.Usecka(b[0], b[1]);
    t.teren->PropojVsechnyBody(reinterpret_cast<tOkno *>(&skript));
    EXPECT_GE(t.PocetHran(), 2);
    EXPECT_LE(t.PocetHran(), 3);
    EXPECT_EQ(sluzby.doplnAuto, 1);
    EXPECT_EQ(sluzby.zmeneno, 1);
}

TEST(Triangulace, EdgeWithTrianglesOnBothSidesIsNeverExtended) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(2, 0), *c = t.Bod(1, 1), *d = t.Bod(1, -1);
    t.Bod(10, 0);
    t.Usecka(a, b);
    t.Usecka(b, c);
    t.Usecka(c, a);
    t.Usecka(b, d);
    t.Usecka(d, a);
    ASSERT_EQ(t.PocetTroj(), 2);
    const auto r = t.teren->PropojBody({}, nullptr);
    for (const tUdalost &u : r.udalosti)
        if (!u.trojuhelnik) EXPECT_FALSE((u.a == 0 && u.b == 1) || (u.a == 1 && u.b == 0));
    // a-b is finished at once: two triangles, bit 8.
    EXPECT_EQ(r.sousedi[0], 2 | kSousediHotovo);
}

// An auxiliary point is never a candidate and never keeps a triangle from being made.
TEST(Triangulace, AuxiliaryPointsAreIgnored) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(4, 0);
    auto *pom = t.Bod(2, 1, 0, true);
    t.Bod(2, 3);
    t.Usecka(a, b);
    t.teren->PropojBody({}, nullptr);
    EXPECT_EQ(t.PocetTroj(), 1);
    EXPECT_EQ(pom->SeznamHran.Count(), 0);
}

} // namespace

namespace {

// Points from a damaged file: one without a position, two at the ends of the number range.
// The run ends, never joins the point without a position, and still triangulates the rest.
TEST(Triangulace, DamagedCoordinatesDoNotBreakTheRun) {
    tVstup v;
    v.body = {{0, 0, 0, false}, {4, 0, 0, false}, {2, 3, 0, false}, {std::nan(""), 1, 0, false},
              {1e308, 0, 0, false}, {-1e308, 5, 0, false}, {2, -3, 0, false}};
    v.hrany.push_back({0, 1});
    v.hranyBodu.resize(v.body.size());
    v.hranyBodu[0] = {0};
    v.hranyBodu[1] = {0};
    const tVysledek r = Spust(v);
    int troj = 0;
    for (const tUdalost &u : r.udalosti) {
        EXPECT_TRUE(u.a != 3 && u.b != 3 && (!u.trojuhelnik || u.c != 3));
        troj += u.trojuhelnik;
    }
    EXPECT_GE(troj, 2);
}

} // namespace
