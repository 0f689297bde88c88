/*
 * Draws a rock as an outline in the plan and as a solid in 3D. The solid is two height grids,
 * pVysky above the middle plane and pHloubky below it, built by PripravVysky from the outline, the
 * profiles and numbers drawn from RndSeed. Zobraz_GL measures how large the rock appears, asks for
 * a grid of that fineness and draws both surfaces where Maska is set. The grids are kept between
 * drawings, so whatever changes their inputs has to call VymazPredpocitaneHodnoty, which sets N to
 * 0.
 */
#include "elements/landscape/Kamen.h"

#include <GL/gl.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "canvas/gl/PrijemcePloch.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/gl/D3.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/PresneMereni.h"

namespace {
// Seeds the program's generator for one rock and puts the program's sequence back however
// the rock's drawing ends.
class tSemenoKamene {
public:
    explicit tSemenoKamene(int32_t semeno) : fPuvodni(Grafika::DejStavNahody()) { Grafika::NastavStavNahody(uint32_t(semeno)); }
    ~tSemenoKamene() { Grafika::NastavStavNahody(fPuvodni); }
    tSemenoKamene(const tSemenoKamene &) = delete;
    tSemenoKamene &operator=(const tSemenoKamene &) = delete;

private:
    uint32_t fPuvodni;
};

std::vector<tBod> ObrysKamene(const tLomenice &k, double uhel, double ax, double ay) {
    std::vector<tBod> body;
    if (k.DejPocetCar() < 1 || k.Cara(0).PocetVrcholu() < 2) return body;
    const tLomenaCara &l = k.Cara(0);
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, ax, ay);
    Komunikace::BodyProKresleni(nullptr, o, true, body);
    return body;
}

void NormalaTrojuhelniku(const double *a, const double *b, const double *c, bool obracene) {
    const TVector3f n = obracene ? D3::SpocitejNormaluD(c, b, a) : D3::SpocitejNormaluD(a, b, c);
    D3::ZNormal(n.X, n.Y, n.Z);
}
} // namespace

tKamen::tKamen(tProjekt *projekt) : tLomenice(projekt) {
    // The seed is drawn once and then saved with the rock, so its shape can be built again after
    // loading.
    RndSeed = Grafika::Nahodne(1000000);
    Material.SetBarva(7, 0, 0);
    VratitVychoziTvar();
}

void tKamen::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[4] = {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 1.0, 1}, {0.5, -0.5, 1}};
    VytvorCaru(4, v, 0xF00B);
    VymazPredpocitaneHodnoty();
}

void tKamen::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, RndBase, RndRozsah, RndSeed, Vyhlazeni, ProfilHorni, ProfilDolni, RelUmisteniStredu);
    Material.Put(s);
    WriteValues(s, uint8_t(PovolitDratene3D));
    Srafovani.Put(s);
}

void tKamen::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, RndBase, RndRozsah, RndSeed, Vyhlazeni, ProfilHorni, ProfilDolni, RelUmisteniStredu);
    Material.Get(s);
    // Rocks of older files were drawn in every 3D mode.
    PovolitDratene3D = v > 4000 ? ReadValueStrict<uint8_t>(s) != 0 : true;
    if (v > 4871) Srafovani.Get(s);
    VymazPredpocitaneHodnoty();
}

void tKamen::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tKamen *>(zdroj);
    if (!z || z == this) return;
    Vyska = z->Vyska;
    RndBase = z->RndBase;
    RndRozsah = z->RndRozsah;
    RndSeed = z->RndSeed;
    Vyhlazeni = z->Vyhlazeni;
    ProfilHorni = z->ProfilHorni;
    ProfilDolni = z->ProfilDolni;
    RelUmisteniStredu = z->RelUmisteniStredu;
    Material.Assign(&z->Material);
    PovolitDratene3D = z->PovolitDratene3D;
    Srafovani.Assign(&z->Srafovani);
    // The grids are not copied; the next 3D drawing builds them from the values taken over.
    VymazPredpocitaneHodnoty();
}

uint16_t tKamen::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 10;
        kdo->KKat = 55;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Výška %.2f"), {Vyska});
    }
    return kpKamen;
}

// Only the listed changes drop the grids. Others can keep them, as a grid is built in the rock's
// own coordinates and Zobraz_GL applies X, Y and Uhel afterwards.
void tKamen::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    if (zmena == chPresunBodu || zmena == chZmenaBodu || zmena == chVlastnosti || zmena == chVlozil)
        VymazPredpocitaneHodnoty();
}

void tKamen::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) Material.PridejPouzitouExtTexturu(*pouzite);
}

void tKamen::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 55, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const double uhel = Uhel + au;
    // Unselected, the rock shows only its first line; selected, all of them. Hatching belongs to
    // the first and is drawn before it, so the outline stays on top.
    const int16_t car = Sel ? int16_t(fCary.size()) : 1;
    for (int16_t i = 0; i < car; ++i) {
        const tLomenaCara &l = fCary[size_t(i)];
        if (l.PocetVrcholu() < 2) continue;
        tObrysPresny o;
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, ax, ay);
        const std::vector<tBod> body = Komunikace::BodyProKresleni(kde, o, Sel != 0);
        if (i == 0) Komunikace::Vysrafuj(kde, this, Sel, Srafovani, body);
        Komunikace::KresliBody(kde, body, (l.tCary & tcUzavrena) != 0);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKamen::PripravBBox2D() {
    // Only the first line is drawn unselected, and a selected rock is never culled.
    BBox2DState = bbsUnableToCompute;
    if (fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel, X, Y);
    // A quadratic arc stays within the triangle of its ends and its control point.
    std::vector<tBod> body;
    body.reserve(o.size() * 3);
    for (const tDilObrysu &d : o) {
        body.push_back(d.a);
        body.push_back(d.b);
        if (d.krivka) body.push_back(d.c);
    }
    if (body.empty()) return;
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
    BBox2D.SetPoints2D(body.data(), int(body.size()));
    BBox2DState = bbsReady;
}

// --- the solid ------------------------------------------------------------------------------

void tKamen::VymazPredpocitaneHodnoty() {
    pVysky.clear();
    pHloubky.clear();
    pProfilHorni.clear();
    pProfilDolni.clear();
    Maska.clear();
    N = 0;
}

// Turns the seen size D into a grid side of a power of two plus one, which the halving steps of
// PripravVysky need, from 3 to 129. For D = 100, q is 25, k is 5 and cil is 25; the next power of
// two is 32, so the side is 33. D = 256 gives 65 and D = 260 already 129.
int tKamen::VelikostMrizky(int D) {
    if (D >= 520) return 129;
    if (D <= 11) return 3;
    const int q = D / 4;
    int k = q > 0 ? 128 / q : 0;
    if (k == 0) k = 1;
    const int64_t cil = 128 / k;
    int64_t mocnina = 1;
    while (mocnina < cil) mocnina *= 2;
    if (mocnina < 2 || mocnina > 0x7FFFFFFE) return 3;
    return int(mocnina + 1);
}

void tKamen::PripravObalku2() {
    x1 = y1 = x2 = y2 = 0;
    for (const tLomenaCara &l : fCary)
        for (const tVrchol &v : l.Vrcholy) {
            x1 = std::min(x1, v.xx);
            y1 = std::min(y1, v.yy);
            x2 = std::max(x2, v.xx);
            y2 = std::max(y2, v.yy);
        }
}

// Splits the height, taken as 10000, at the middle plane: RelUmisteniStredu 30 gives MaxHorni 7000
// and MaxDolni 3000. Clamping comes before the conversion because int16_t cannot hold more.
void tKamen::PripravMeze() {
    const double r = RelUmisteniStredu / 100.0;
    MaxHorni = int16_t(std::lround(std::clamp((1 - r) * 10000, -32768.0, 32767.0)));
    MaxDolni = int16_t(std::lround(std::clamp(r * 10000, -32768.0, 32767.0)));
}

// Paints the outline black on a white image with one pixel for each grid point and marks the dark
// pixels as inside. A box without width or height leaves Maska empty.
void tKamen::PripravMasku() {
    Maska.assign(size_t(N) * size_t(N), 0);
    const double S = std::max(x2 - x1, y2 - y1);
    if (!(x2 - x1 > 0) || !(y2 - y1 > 0) || !std::isfinite(S)) {
        Maska.clear();
        return;
    }
    QImage obraz(N, N, QImage::Format_Grayscale8);
    obraz.fill(255);
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The longer side of the box spans N - 1 steps, and 0.5 aims at pixel centres: with N = 33
        // and S = 2, m is 16 and the box's middle falls on pixel 16. The y axis is turned over, so
        // row 0 holds the greatest y.
        const double m = (N - 1) / S, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, st = N / 2 + 0.5;
        QPolygonF poly;
        for (const tBod &b : ObrysKamene(*this, 0, 0, 0)) poly << QPointF(st + (b.xx - cx) * m, st - (b.yy - cy) * m);
        p.drawPolygon(poly, Qt::WindingFill);
    }
    for (int r = 0; r < N; ++r) {
        const uchar *radek = obraz.constScanLine(r);
        for (int c = 0; c < N; ++c) Maska[size_t(r) * size_t(N) + size_t(c)] = radek[c] < 128;
    }
}

// One step of midpoint displacement: points at multiples of s are ready, and those halfway get a
// weighted mean plus a random offset. Edge midpoints go first because cell centres are computed
// from them. The loop order decides which random number each point gets, so changing it reshapes
// rocks already saved.
void tKamen::VyplnVysky(std::vector<int32_t> &g, const std::vector<float> &P, int s, int a, int w) {
    const int m = s / 2;
    const auto bunka = [this, &g](int x, int y) -> int32_t & { return g[size_t(y) * size_t(N) + size_t(x)]; };
    // Weighs the mean by the profile. Between height 0 at the edge, profile 0, and 7000 in the
    // middle, profile 1, a halfway profile of 0.866 gives 7000 * 0.866 / 1 = 6062, where a plain
    // mean gives 3500. If the two profile values add up to 0, the plain mean avoids dividing by
    // zero.
    const auto prumer = [&P, m](int32_t u, int32_t v, int j, int k) -> int32_t {
        const double sum = double(P[size_t(j)]) + double(P[size_t(k)]);
        if (sum == 0) return (u + v) / 2;
        return int32_t(std::lround(double(u + v) * P[size_t(j + m)] / sum));
    };
    const auto nova = [&](int x, int y, int32_t stred) {
        if (!Uvnitr(x, y)) {
            bunka(x, y) = 0;
            return;
        }
        bunka(x, y) = a + stred + Grafika::Nahodne(w);
    };
    for (int y = 0; y <= N - 1; y += s)
        for (int x = 0; x < N - 1; x += s) nova(x + m, y, prumer(bunka(x, y), bunka(x + s, y), x, x + s));
    for (int x = 0; x <= N - 1; x += s)
        for (int y = 0; y < N - 1; y += s) nova(x, y + m, prumer(bunka(x, y), bunka(x, y + s), y, y + s));
    for (int y = 0; y < N - 1; y += s)
        for (int x = 0; x < N - 1; x += s) {
            const int32_t h = prumer(bunka(x, y + m), bunka(x + s, y + m), x, x + s);
            const int32_t v = prumer(bunka(x + m, y), bunka(x + m, y + s), y, y + s);
            nova(x + m, y + m, (h + v) / 2);
        }
}

// The weights round the centre add up to 48, so a larger Vyhlazeni keeps more of a point's own
// height. Neighbours beyond the grid count as 0 while the divisor stays: with Vyhlazeni 2, a
// corner in an even field of 1000 falls to 16 * 1000 / 50 = 320. Results go to a second array, so
// no point reads a neighbour already smoothed.
void tKamen::Vyhlad(std::vector<int32_t> &g) const {
    const int32_t vahy[5][5] = {{3, 2, 1, 2, 3}, {2, 3, 1, 3, 2}, {1, 1, Vyhlazeni, 1, 1}, {2, 3, 1, 3, 2}, {3, 2, 1, 2, 3}};
    const int32_t delitel = 48 + Vyhlazeni;
    std::vector<int32_t> nove(g.size());
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            int64_t soucet = 0;
            for (int i = -2; i <= 2; ++i)
                for (int j = -2; j <= 2; ++j) {
                    const int rr = r + i, cc = c + j;
                    if (rr < 0 || cc < 0 || rr >= N || cc >= N) continue;
                    soucet += int64_t(vahy[i + 2][j + 2]) * g[size_t(rr) * size_t(N) + size_t(cc)];
                }
            nove[size_t(r) * size_t(N) + size_t(c)] = int32_t(soucet / delitel);
        }
    g.swap(nove);
}

// With orizni, depths beyond MaxDolni are cut, which gives the rock a flat base; the upper surface
// is in either case kept from dropping under that level.
void tKamen::Korekce(bool orizni) {
    const size_t n = size_t(N) * size_t(N);
    for (size_t i = 0; i < n; ++i) {
        if (orizni && pHloubky[i] > MaxDolni) pHloubky[i] = MaxDolni;
        if (pVysky[i] < -MaxDolni) pVysky[i] = -MaxDolni;
    }
    const auto spoj = [this](int c, int r) {
        const size_t i = size_t(r) * size_t(N) + size_t(c);
        // Heights count upward in pVysky and downward in pHloubky, so m and -m are the same place.
        // Top 300 and depth 100 give m = 100, and both surfaces meet there, which closes the solid
        // along its rim.
        const int32_t m = (pVysky[i] - pHloubky[i]) / 2;
        pVysky[i] = m;
        pHloubky[i] = -m;
    };
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            const bool okraj = r == 0 || c == 0 || r == N - 1 || c == N - 1;
            if (okraj || !Uvnitr(c - 1, r) || !Uvnitr(c + 1, r) || !Uvnitr(c, r - 1) || !Uvnitr(c, r + 1)) spoj(c, r);
        }
}

void tKamen::PripravVysky(int D, bool bezTerenu) {
    const int potreba = VelikostMrizky(D);
    // A grid four or more times finer than needed is made again smaller.
    if (N > 0 && (N - 1) / (potreba - 1) >= 4) VymazPredpocitaneHodnoty();
    // A finer grid is reused: N = 129 stays for a need of 65, while 33 gives 128 / 32 = 4 and
    // builds anew. Seeding comes after this return, so reuse leaves the random generator
    // untouched.
    if (N >= potreba) return;
    tSemenoKamene semeno(RndSeed);
    PripravObalku2();
    PripravMeze();
    N = potreba;
    PripravMasku();
    const int b = (N - 1) / 2;
    // The profile's value at each grid index, with t from -1 to 1. Kinds 0 to 2 are ever fuller
    // arches, 3 is a plateau, 4 rises from the middle to the edges, and an unknown kind gives
    // zeros, hence plain means.
    const auto profil = [N = N, b](uint8_t druh) {
        std::vector<float> P(size_t(N), 0.0f);
        for (int i = 0; i < N; ++i) {
            const double t = double(i - b) / b, e = std::sqrt(std::max(0.0, 1 - t * t));
            double w = 0;
            switch (druh) {
            case 0: w = e; break;
            case 1: w = std::sqrt(e); break;
            case 2: w = std::sqrt(std::sqrt(e)); break;
            case 3: w = i == 0 || i == N - 1 ? 0 : 1; break;
            case 4: w = std::fabs(t); break;
            default: w = 0;
            }
            P[size_t(i)] = float(w);
        }
        return P;
    };
    pProfilHorni = profil(ProfilHorni);
    pProfilDolni = profil(ProfilDolni);
    pVysky.assign(size_t(N) * size_t(N), 0);
    pHloubky.assign(size_t(N) * size_t(N), 0);
    const size_t stred = size_t(N / 2) * size_t(N) + size_t(N / 2);
    pVysky[stred] = MaxHorni;
    pHloubky[stred] = MaxDolni;
    // The lowest bit makes the span odd and so not zero at the start. RndRozsah 100 and RndBase 0
    // give w = 101 and a = -50, then 50 and -25, so finer steps change the surface less.
    int w = RndRozsah | 1, a = RndBase - RndRozsah / 2;
    // For N = 33 the step runs 16, 8, 4, 2, and the last fills every remaining point. N = 3 has no
    // step at all.
    for (int s = (N - 1) / 2; s > 1; s /= 2) {
        VyplnVysky(pVysky, pProfilHorni, s, a, w);
        VyplnVysky(pHloubky, pProfilDolni, s, a, w);
        w /= 2;
        a /= 2;
    }
    Vyhlad(pVysky);
    Vyhlad(pHloubky);
    Korekce(bezTerenu);
}

void tKamen::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    if (kde->Dratene3D_obrysy && !PovolitDratene3D) return;
    if (!std::isfinite(Vyska) || !std::isfinite(NadTerenem)) return;
    if (!ZahradniPrvky::VyskaVBode(kde, X, Y, Tr)) return;
    PripravObalku2();
    PripravMeze();
    const double S = std::max(x2 - x1, y2 - y1);
    if (!(x2 - x1 > 0) || !(y2 - y1 > 0) || MaxHorni + MaxDolni == 0) return;
    D3::NastavRezimBarev(kde, 2, false);
    glPushMatrix();
    // Undoes the matrix and the textures on every way out, the return for an empty grid below
    // included.
    struct tKonec {
        ~tKonec() {
            D3::ZapniTextury(false);
            glPopMatrix();
        }
    } konec;
    const double soucet = MaxHorni + MaxDolni;
    // Plan x, height and plan y become x, y and -z. The lift puts the base at the ground: Vyska 2
    // with MaxDolni 3000 of 10000 lifts by 0.6, and a depth of 3000 lies 2 / 10000 * 3000 = 0.6
    // below the middle plane.
    glTranslated(X, Tr.Vyska + NadTerenem + Vyska * MaxDolni / soucet, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    glTranslated((x1 + x2) / 2, 0, -(y1 + y2) / 2);
    // How large the rock is seen: the longest side of its box projected at its top and bottom.
    const double h = Vyska / 10000, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    double D = 0;
    for (const double z : {h * MaxHorni, -h * MaxDolni}) {
        const double rohy[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        double px[4], py[4], pz;
        for (int i = 0; i < 4; ++i) D3::PromitniBod(rohy[i][0] - cx, z, -(rohy[i][1] - cy), px[i], py[i], pz);
        for (int i = 0; i < 4; ++i) D = std::max(D, std::hypot(px[(i + 1) % 4] - px[i], py[(i + 1) % 4] - py[i]));
    }
    if (!(D > 0) || !std::isfinite(D)) D = 0;
    // A size of 0 asks for the smallest grid, and the cap keeps the conversion to int in range.
    PripravVysky(int(std::min(std::round(D), 1e8)), D3::AktTeren(kde) == nullptr);
    if (N < 2 || Maska.empty()) return;
    const double d = S / (N - 1);
    Material.mglPriprav(kde);
    D3::NastavTexturuVodorovne(0, 1, 0, 1);
    const int s2 = N / 2;
    const auto vrchol = [&](int c, int r, bool horni, double *v) {
        const size_t i = size_t(r) * size_t(N) + size_t(c);
        v[0] = (c - s2) * d;
        v[1] = horni ? pVysky[i] * h : -pHloubky[i] * h;
        v[2] = (r - s2) * d;
    };
    const auto trojuhelnik = [&](int c1, int r1, int c2, int r2, int c3, int r3) {
        for (const bool horni : {true, false}) {
            double a[3], b[3], c[3];
            vrchol(c1, r1, horni, a);
            vrchol(c2, r2, horni, b);
            vrchol(c3, r3, horni, c);
            // The upper surface faces up with its corners in reverse order.
            NormalaTrojuhelniku(a, b, c, horni);
            const auto vrchol = [](const double *p) { D3::ZVertex(p[0], p[1], p[2]); };
            if (horni) {
                vrchol(c);
                vrchol(b);
                vrchol(a);
            } else {
                vrchol(a);
                vrchol(b);
                vrchol(c);
            }
        }
    };
    D3::ZBegin(GL_TRIANGLES);
    for (int r = 0; r + 1 < N; ++r)
        for (int c = 0; c + 1 < N; ++c) {
            const bool A = Uvnitr(c, r), B = Uvnitr(c + 1, r), C = Uvnitr(c, r + 1), Dd = Uvnitr(c + 1, r + 1);
            // A cell with all four corners inside gives two triangles, with three inside one, and
            // with fewer none, so the rim follows the grid's diagonals. All the triangles list
            // their corners in the same turning sense, on which the normals rest.
            if (A && B && C && Dd) {
                trojuhelnik(c, r, c + 1, r, c, r + 1);
                trojuhelnik(c + 1, r, c + 1, r + 1, c, r + 1);
            } else if (A && B && C) {
                trojuhelnik(c, r, c + 1, r, c, r + 1);
            } else if (A && B && Dd) {
                trojuhelnik(c, r, c + 1, r, c + 1, r + 1);
            } else if (C && Dd && A) {
                trojuhelnik(c, r, c + 1, r + 1, c, r + 1);
            } else if (C && Dd && B) {
                trojuhelnik(c + 1, r, c + 1, r + 1, c, r + 1);
            }
        }
    D3::ZEnd();
}
