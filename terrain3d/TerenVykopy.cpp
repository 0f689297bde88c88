#include "terrain3d/TerenVykopy.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "core/MatrixSupp.h"
#include "core/Obalky.h"
#include "core/Vzorce.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Vykres.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenKresleni.h"

namespace {

void ObalkaTrojuhelniku(const tTrojuhelnikTerenu *t, double &x1, double &y1, double &x2, double &y2) {
    x1 = x2 = t->Bodyp[0]->X;
    y1 = y2 = t->Bodyp[0]->Y;
    for (size_t i = 1; i < 3; ++i) {
        x1 = std::min(x1, t->Bodyp[i]->X);
        x2 = std::max(x2, t->Bodyp[i]->X);
        y1 = std::min(y1, t->Bodyp[i]->Y);
        y2 = std::max(y2, t->Bodyp[i]->Y);
    }
}

// A triangle of a terrain as the pair search needs it, copied out of the elements once per
// computation: its plan corners counter-clockwise, its envelope and its plane.
struct tTrojKlinu {
    tTrojuhelnikTerenu *Prvek = nullptr;
    tVectorD2 Rohy[3];
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    tRovinaD Rovina;
    double Vyska(double x, double y) const {
        return Rovina.cc != 0 ? -(Rovina.aa * x + Rovina.bb * y + Rovina.dd) / Rovina.cc : 0;
    }
};

// The triangles of a terrain with an area, from its sorted list and the compact copy of their
// corners and planes the sorting makes beside it (in the same order): the elements and their
// points, scattered in memory, are not read at all.
void TrojuhelnikyKlinu(tTeren &teren, std::vector<tTrojKlinu> &vystup) {
    vystup.clear();
    const tTerenD3 *d3 = teren.ProD3();
    const auto &polozky = teren.Serazene().Polozky();
    if (!d3) return;
    vystup.reserve(polozky.size());
    const int pocet = d3->PocetTrojuhelniku();
    int k = 0;
    for (const auto &p : polozky) {
        if (!p.t) continue;
        if (k >= pocet) break;
        const tTrojuhelnikD3 &c = d3->Trojuhelnik(k++);
        tTrojKlinu t;
        for (int i = 0; i < 3; ++i) t.Rohy[i] = {c.BodyCache[i][0], c.BodyCache[i][1]};
        const tVectorD2 *r = t.Rohy;
        const double plocha = (r[1].X - r[0].X) * (r[2].Y - r[0].Y) - (r[2].X - r[0].X) * (r[1].Y - r[0].Y);
        if (!(plocha != 0) || !std::isfinite(plocha)) continue;
        if (plocha < 0) std::swap(t.Rohy[1], t.Rohy[2]);
        t.X1 = std::min({r[0].X, r[1].X, r[2].X});
        t.X2 = std::max({r[0].X, r[1].X, r[2].X});
        t.Y1 = std::min({r[0].Y, r[1].Y, r[2].Y});
        t.Y2 = std::max({r[0].Y, r[1].Y, r[2].Y});
        t.Prvek = p.t;
        t.Rovina = c.Rovina;
        vystup.push_back(t);
    }
}

// The triangles of a terrain in a uniform grid of cells by their envelopes (a triangle is
// listed in every cell its envelope reaches). It answers what a quadtree of the triangles
// would (which triangles may overlap an envelope) in the same terrain order, but is built in
// one pass and kept from computation to computation while the terrain stays unchanged. The cells hold about two triangles each, so a
// query for a triangle of similar size visits a handful of cells and gets back only the
// triangles whose envelopes truly overlap, each once and in the terrain's own order.
class tMrizkaKlinu {
public:
    void Postav(const std::vector<tTrojKlinu> &troj) {
        fObalky.clear();
        for (const tTrojKlinu &t : troj) fObalky.push_back({t.X1, t.Y1, t.X2, t.Y2});
        fRazitka.assign(fObalky.size(), -1);
        fDotaz = 0;
        if (fObalky.empty()) return;
        double x1 = fObalky[0][0], y1 = fObalky[0][1], x2 = fObalky[0][2], y2 = fObalky[0][3];
        for (const auto &o : fObalky) {
            x1 = std::min(x1, o[0]);
            y1 = std::min(y1, o[1]);
            x2 = std::max(x2, o[2]);
            y2 = std::max(y2, o[3]);
        }
        const double n = double(fObalky.size());
        // Cells of about half a triangle's area; a long thin terrain still gets at least one
        // row, and the count stays bounded whatever the shape.
        double krok = std::sqrt(std::max((x2 - x1) * (y2 - y1), 0.0) / n * 0.5);
        if (!(krok > 0)) krok = std::max({x2 - x1, y2 - y1, 1e-9}) / std::min(n, 1024.0);
        const double maxBunek = std::max(4.0 * n, 64.0);
        while (((x2 - x1) / krok + 1) * ((y2 - y1) / krok + 1) > maxBunek) krok *= 1.5;
        fX = x1;
        fY = y1;
        fKrok = krok;
        fNx = int((x2 - x1) / krok) + 1;
        fNy = int((y2 - y1) / krok) + 1;
        // Counted first, then filled: one array for all cells.
        fZacatky.assign(size_t(fNx) * size_t(fNy) + 1, 0);
        for (const auto &o : fObalky) {
            int ix1, iy1, ix2, iy2;
            Bunky(o[0], o[1], o[2], o[3], ix1, iy1, ix2, iy2);
            for (int y = iy1; y <= iy2; ++y)
                for (int x = ix1; x <= ix2; ++x) ++fZacatky[size_t(y) * size_t(fNx) + size_t(x) + 1];
        }
        for (size_t k = 1; k < fZacatky.size(); ++k) fZacatky[k] += fZacatky[k - 1];
        fPolozky.assign(size_t(fZacatky.back()), 0);
        std::vector<int32_t> plneni(fZacatky.begin(), fZacatky.end() - 1);
        for (size_t j = 0; j < fObalky.size(); ++j) {
            const auto &o = fObalky[j];
            int ix1, iy1, ix2, iy2;
            Bunky(o[0], o[1], o[2], o[3], ix1, iy1, ix2, iy2);
            for (int y = iy1; y <= iy2; ++y)
                for (int x = ix1; x <= ix2; ++x) fPolozky[size_t(plneni[size_t(y) * size_t(fNx) + size_t(x)]++)] = int32_t(j);
        }
    }

    // The positions of the triangles whose envelopes meet the given one (touching counts),
    // ascending.
    void Dotaz(double x1, double y1, double x2, double y2, std::vector<int32_t> &vysledek) {
        vysledek.clear();
        if (fObalky.empty() || !(x2 >= fX) || !(y2 >= fY)) return;
        int ix1, iy1, ix2, iy2;
        Bunky(x1, y1, x2, y2, ix1, iy1, ix2, iy2);
        // The grid serves computation after computation: the stamps start again before the
        // query number would run out.
        if (fDotaz == std::numeric_limits<int32_t>::max()) {
            std::fill(fRazitka.begin(), fRazitka.end(), -1);
            fDotaz = 0;
        }
        ++fDotaz;
        for (int y = iy1; y <= iy2; ++y)
            for (int x = ix1; x <= ix2; ++x) {
                const size_t b = size_t(y) * size_t(fNx) + size_t(x);
                for (int32_t k = fZacatky[b]; k < fZacatky[b + 1]; ++k) {
                    const int32_t j = fPolozky[size_t(k)];
                    if (fRazitka[size_t(j)] == fDotaz) continue;
                    fRazitka[size_t(j)] = fDotaz;
                    const auto &o = fObalky[size_t(j)];
                    if (o[0] > x2 || x1 > o[2] || o[1] > y2 || y1 > o[3]) continue;
                    vysledek.push_back(j);
                }
            }
        std::sort(vysledek.begin(), vysledek.end());
    }

private:
    void Bunky(double x1, double y1, double x2, double y2, int &ix1, int &iy1, int &ix2, int &iy2) const {
        const auto bunka = [this](double v, double od, int n) {
            const double c = std::floor((v - od) / fKrok);
            return c <= 0 ? 0 : c >= n - 1 ? n - 1 : int(c);
        };
        ix1 = bunka(x1, fX, fNx);
        ix2 = bunka(x2, fX, fNx);
        iy1 = bunka(y1, fY, fNy);
        iy2 = bunka(y2, fY, fNy);
    }

    std::vector<std::array<double, 4>> fObalky;  // x1, y1, x2, y2
    std::vector<int32_t> fZacatky, fPolozky;     // each cell's run in fPolozky
    std::vector<int32_t> fRazitka;               // the last query that met each triangle
    int32_t fDotaz = 0;
    double fX = 0, fY = 0, fKrok = 1;
    int fNx = 0, fNy = 0;
};

} // namespace

// --- the quadtree ----------------------------------------------------------------------------

void tTerenQuadTree::Init(double x1, double y1, double x2, double y2) {
    fMinX = std::min(x1, x2);
    fMaxX = std::max(x1, x2);
    fMinY = std::min(y1, y2);
    fMaxY = std::max(y1, y2);
}

void tTerenQuadTree::PridejTrojuhelnik(tTrojuhelnikTerenu *t) {
    // The points are resolved once; the levels below read them as they are.
    if (!t || !t->DohledejBody()) return;
    Pridej(t, 0);
}

void tTerenQuadTree::PridejVyreseny(tTrojuhelnikTerenu *t) {
    if (t && t->Bodyp[0] && t->Bodyp[1] && t->Bodyp[2]) Pridej(t, 0);
}

void tTerenQuadTree::Pridej(tTrojuhelnikTerenu *t, int hloubka) {
    double x1, y1, x2, y2;
    ObalkaTrojuhelniku(t, x1, y1, x2, y2);
    if (!Prekryva(x1, y1, x2, y2)) return;
    tVectorD2 r[3];
    for (int i = 0; i < 3; ++i) r[i] = {t->Bodyp[size_t(i)]->X, t->Bodyp[size_t(i)]->Y};
    tVectorD2 orez[8];
    int n = 0;
    Obalky::OrizniTrojuhelnikObdelnikem(r, fMinX, fMinY, fMaxX, fMaxY, orez, n);
    // A triangle lying exactly along the rectangle's edge gives no inner part; its envelope
    // test above keeps it where it touches, so only a triangle far from the area is refused.
    if (n < 3 && !(x1 >= fMinX && x2 <= fMaxX && y1 >= fMinY && y2 <= fMaxY)) return;
    if (JeList()) {
        if (std::find(fTroj.begin(), fTroj.end(), t) != fTroj.end()) return;
        if (int(fTroj.size()) < fMaxPocet || hloubka >= kMaxHloubka) {
            fTroj.push_back(t);
            return;
        }
        const double cx = (fMinX + fMaxX) / 2, cy = (fMinY + fMaxY) / 2;
        for (auto &d : fDeti) d = std::make_unique<tTerenQuadTree>();
        fDeti[0]->Init(fMinX, cy, cx, fMaxY);
        fDeti[1]->Init(fMinX, fMinY, cx, cy);
        fDeti[2]->Init(cx, cy, fMaxX, fMaxY);
        fDeti[3]->Init(cx, fMinY, fMaxX, cy);
        std::vector<tTrojuhelnikTerenu *> puvodni;
        puvodni.swap(fTroj);
        for (auto &d : fDeti)
            for (tTrojuhelnikTerenu *p : puvodni) d->Pridej(p, hloubka + 1);
    }
    for (auto &d : fDeti) d->Pridej(t, hloubka + 1);
}

void tTerenQuadTree::DejKolidujiciTrojuhelniky(const tTrojuhelnikTerenu *t,
                                               std::vector<tTrojuhelnikTerenu *> &seznam) const {
    auto *tt = const_cast<tTrojuhelnikTerenu *>(t);
    if (!tt || !tt->DohledejBody()) return;
    double x1, y1, x2, y2;
    ObalkaTrojuhelniku(tt, x1, y1, x2, y2);
    std::vector<const tTrojuhelnikTerenu *> videne;
    DejKolidujiciSObalkou(x1, y1, x2, y2, seznam, videne);
}

void tTerenQuadTree::DejKolidujiciSObalkou(double x1, double y1, double x2, double y2,
                                           std::vector<tTrojuhelnikTerenu *> &seznam,
                                           std::vector<const tTrojuhelnikTerenu *> &videne) const {
    videne.assign(seznam.begin(), seznam.end());
    std::sort(videne.begin(), videne.end());
    Dotaz(x1, y1, x2, y2, seznam, videne);
}

void tTerenQuadTree::Dotaz(double x1, double y1, double x2, double y2, std::vector<tTrojuhelnikTerenu *> &seznam,
                           std::vector<const tTrojuhelnikTerenu *> &videne) const {
    if (!Prekryva(x1, y1, x2, y2)) return;
    if (!JeList()) {
        for (const auto &d : fDeti) d->Dotaz(x1, y1, x2, y2, seznam, videne);
        return;
    }
    for (tTrojuhelnikTerenu *p : fTroj) {
        const auto it = std::lower_bound(videne.begin(), videne.end(), p);
        if (it != videne.end() && *it == p) continue;
        videne.insert(it, p);
        seznam.push_back(p);
    }
}

int tTerenQuadTree::Hloubka() const {
    if (JeList()) return 0;
    int h = 0;
    for (const auto &d : fDeti) h = std::max(h, d->Hloubka());
    return h + 1;
}

// --- one wedge -----------------------------------------------------------------------------------

void tTerenVykopyKlin::NastavBody(const std::vector<tBod> &body, const std::vector<std::pair<double, double>> &vysky) {
    Body = body;
    Vysky = vysky;
    Vysky.resize(Body.size());
}

void tTerenVykopyKlin::SmazBody() {
    Body.clear();
    Vysky.clear();
}

bool tTerenVykopyKlin::ProtnutNulovouCarou() const {
    bool kladna = false, zaporna = false;
    for (const auto &v : Vysky) {
        const double d = v.second - v.first;
        if (d > 1e-8) kladna = true;
        if (d < -1e-8) zaporna = true;
    }
    return kladna && zaporna;
}

std::unique_ptr<tTerenVykopyKlin> tTerenVykopyKlin::OddelJednuCast() {
    auto novy = std::make_unique<tTerenVykopyKlin>();
    if (!OddelJednuCastDo(*novy)) return nullptr;
    return novy;
}

bool tTerenVykopyKlin::OddelJednuCastDo(tTerenVykopyKlin &novy) {
    const size_t n = Body.size();
    if (!ProtnutNulovouCarou() || n < 3) return false;
    // Working room kept between calls (a computation splits many thousands of wedges; the
    // model is computed on one thread at a time, but each thread gets its own room anyway).
    static thread_local std::vector<tBod> kladneB, ostatniB;
    static thread_local std::vector<std::pair<double, double>> kladneV, ostatniV;
    kladneB.clear();
    ostatniB.clear();
    kladneV.clear();
    ostatniV.clear();
    const auto zmena = [&](size_t i) { return Vysky[i].second - Vysky[i].first; };
    const auto prusecik = [&](size_t q, size_t p, tBod &b, std::pair<double, double> &v) {
        const double e = zmena(q), d = zmena(p);
        const double t = -e / (d - e);
        b = {Body[q].xx + t * (Body[p].xx - Body[q].xx), Body[q].yy + t * (Body[p].yy - Body[q].yy)};
        v = {Vysky[q].first + t * (Vysky[p].first - Vysky[q].first),
             Vysky[q].second + t * (Vysky[p].second - Vysky[q].second)};
    };
    for (size_t p = 0, q = n - 1; p < n; q = p++) {
        const bool pk = zmena(p) > 0, qk = zmena(q) > 0;
        tBod c;
        std::pair<double, double> cv;
        if (!pk && qk) {
            prusecik(q, p, c, cv);
            kladneB.push_back(c);
            kladneV.push_back(cv);
            ostatniB.push_back(c);
            ostatniV.push_back(cv);
            ostatniB.push_back(Body[p]);
            ostatniV.push_back(Vysky[p]);
        } else if (!pk) {
            ostatniB.push_back(Body[p]);
            ostatniV.push_back(Vysky[p]);
        } else if (qk) {
            kladneB.push_back(Body[p]);
            kladneV.push_back(Vysky[p]);
        } else {
            prusecik(q, p, c, cv);
            kladneB.push_back(c);
            kladneV.push_back(cv);
            kladneB.push_back(Body[p]);
            kladneV.push_back(Vysky[p]);
            ostatniB.push_back(c);
            ostatniV.push_back(cv);
        }
    }
    NastavBody(kladneB, kladneV);
    VypustShodne();
    if (ostatniB.size() < 3) return false;
    novy.TrojVychozi = TrojVychozi;
    novy.TrojNovy = TrojNovy;
    novy.NastavBody(ostatniB, ostatniV);
    novy.VypustShodne();
    return true;
}

void tTerenVykopyKlin::VypustShodne() {
    const size_t n = Body.size();
    if (n < 2) return;
    // Compacted in place: hundreds of thousands of wedges are made per computation, and two
    // new arrays for each cost more than the test itself. The kept vertices only move down,
    // and each is compared with the last kept one as it stood before the compaction began.
    tBod ref = Body[n - 1];
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        if (std::fabs(Body[i].xx - ref.xx) <= 1e-6 && std::fabs(Body[i].yy - ref.yy) <= 1e-6) continue;
        ref = Body[i];
        Body[k] = Body[i];
        Vysky[k] = Vysky[i];
        ++k;
    }
    Body.resize(k);
    Vysky.resize(k);
}

void tTerenVykopyKlin::DejObjemy(double &vychozi, double &novy, double &zmena) const {
    vychozi = novy = zmena = 0;
    const size_t n = Body.size();
    if (n < 3) return;
    for (size_t k = 2; k < n; ++k) {
        const double S = std::fabs(Vzorce::ObsahTrojuhelniku(Body[0], Body[k - 1], Body[k]));
        vychozi += S * (Vysky[0].first + Vysky[k - 1].first + Vysky[k].first) / 3;
        novy += S * (Vysky[0].second + Vysky[k - 1].second + Vysky[k].second) / 3;
    }
    zmena = novy - vychozi;
}

void tTerenVykopyKlin::ZOBRAZ(tPlatno *Kde, const tTeren &ter, int faze) const {
    const size_t n = Body.size();
    if (!Kde || n < 3) return;
    for (size_t k = 2; k < n; ++k) {
        std::array<tBod3, 3> r;
        const size_t ix[3] = {0, k - 1, k};
        for (size_t j = 0; j < 3; ++j) {
            const double c = Vysky[ix[j]].second - Vysky[ix[j]].first;
            r[j] = {Body[ix[j]].xx, Body[ix[j]].yy, faze == 0 ? double(ter.Vykop2Textura(c)) : c};
        }
        if (faze == 0) {
            TerenKresleni::VyplnTrojuhelnikPrechodem(Kde, r, ter.Zobrazit2D.ZobrazitPrvkyVykresu ? 0.5f : 1.0f);
        } else {
            Kde->UseWide(3);
            TerenKresleni::VrstevniceTrojuhelniku(Kde, r, true, 0, ter.KrokCarVykopu);
            Kde->UseWide(0);
        }
    }
}

// --- the model ---------------------------------------------------------------------------------

struct tPametVykopu {
    std::vector<tTrojKlinu> TrojVychozi, TrojNovy;
    tMrizkaKlinu Mrizka;  // over TrojNovy
    // The sortings the two copies were made from (0: none).
    uint64_t SerazeniVychozi = 0, SerazeniNovy = 0;
    std::vector<int32_t> Kandidati;
    std::vector<tBod> Body;
    std::vector<std::pair<double, double>> Vysky;
};

tTerenVykopy::tTerenVykopy(tTeren *teren) : fTeren(teren), fPamet(std::make_unique<tPametVykopu>()) {}

tTerenVykopy::~tTerenVykopy() = default;

std::unique_ptr<tTerenVykopyKlin> tTerenVykopy::NovyKlin() {
    if (fZasoba.empty()) return std::make_unique<tTerenVykopyKlin>();
    std::unique_ptr<tTerenVykopyKlin> k = std::move(fZasoba.back());
    fZasoba.pop_back();
    return k;
}

void tTerenVykopy::Priprav(tProjekt *projekt) {
    fProjekt = projekt;
    if (!projekt) return;
    const int16_t index = projekt->Vykres.VychoziTerenIndex;
    if (projekt->CisloPosledniOperace != Op || index != VychoziTeren) fPripraveno = false;
    if (fPripraveno) return;
    tTeren *vychozi = index >= 0 && index < projekt->Teren.Count()
                          ? dynamic_cast<tTeren *>(projekt->Teren.GetItem(index))
                          : nullptr;
    Spocitej(vychozi);
    Op = projekt->CisloPosledniOperace;
    VychoziTeren = index;
}

void tTerenVykopy::Spocitej(tTeren *vychozi) {
    fChyba = true;
    fPripraveno = true;
    fZmenaMin = -0.01;
    fZmenaMax = 0.01;
    fVysledky_Odkop = fVysledky_Nasyp = 0;
    for (auto &k : Kliny) fZasoba.push_back(std::move(k));
    Kliny.clear();
    if (!vychozi || !fTeren) {
        fZasoba.clear();
        return;
    }
    tTeren &B = *fTeren;
    tTeren &A = *vychozi;
    // Sorted again only when changed since: the initial terrain mostly stays as it was while the
    // other one is edited, and operations elsewhere in the project change neither.
    B.SeradTrojuhelnikyPriZmene();
    if (&A != &B) A.SeradTrojuhelnikyPriZmene();
    // The sorting has resolved every triangle's points: nothing is looked up again.
    // The new terrain's triangles go into a uniform grid by their envelopes; a triangle of
    // the initial terrain then meets only the few triangles listed in the cells its own
    // envelope covers, and of those only the ones whose envelopes overlap its own are clipped.
    tPametVykopu &pamet = *fPamet;
    if (pamet.SerazeniNovy != B.CisloSerazeni()) {
        TrojuhelnikyKlinu(B, pamet.TrojNovy);
        pamet.Mrizka.Postav(pamet.TrojNovy);
        pamet.SerazeniNovy = B.CisloSerazeni();
    }
    if (&A != &B && pamet.SerazeniVychozi != A.CisloSerazeni()) {
        TrojuhelnikyKlinu(A, pamet.TrojVychozi);
        pamet.SerazeniVychozi = A.CisloSerazeni();
    }
    const std::vector<tTrojKlinu> &trojB = pamet.TrojNovy;
    const std::vector<tTrojKlinu> &vychoziTroj = &A != &B ? pamet.TrojVychozi : trojB;
    tMrizkaKlinu &mrizka = pamet.Mrizka;
    std::vector<int32_t> &kandidati = pamet.Kandidati;
    std::vector<tBod> &body = pamet.Body;
    std::vector<std::pair<double, double>> &vysky = pamet.Vysky;
    std::unique_ptr<tTerenVykopyKlin> druhy;  // the second part of a split, when there is one
    for (const tTrojKlinu &ta : vychoziTroj) {
        mrizka.Dotaz(ta.X1, ta.Y1, ta.X2, ta.Y2, kandidati);
        for (const int32_t j : kandidati) {
            const tTrojKlinu &tb = trojB[size_t(j)];
            tVectorD2 orez[8];
            int n = 0;
            Obalky::OrizniTrojuhelnikTrojuhelnikem(tb.Rohy, ta.Rohy, orez, n);
            if (n < 3) continue;
            body.clear();
            vysky.clear();
            for (int v = 0; v < n; ++v) {
                const double x = orez[v].X, y = orez[v].Y;
                const double h0 = ta.Vyska(x, y), h1 = tb.Vyska(x, y);
                // The colour range grows to the smallest and the largest change; the heights
                // themselves stay as they are.
                fZmenaMin = std::min(fZmenaMin, h1 - h0);
                fZmenaMax = std::max(fZmenaMax, h1 - h0);
                body.push_back({x, y});
                vysky.emplace_back(h0, h1);
            }
            std::unique_ptr<tTerenVykopyKlin> klin = NovyKlin();
            klin->TrojVychozi = ta.Prvek;
            klin->TrojNovy = tb.Prvek;
            klin->NastavBody(body, vysky);
            if (!druhy) druhy = NovyKlin();
            const bool rozdelen = klin->OddelJednuCastDo(*druhy);
            klin->VypustShodne();
            if (!klin->Degenerovany()) Kliny.push_back(std::move(klin));
            else fZasoba.push_back(std::move(klin));
            if (rozdelen) {
                druhy->VypustShodne();
                if (!druhy->Degenerovany()) Kliny.push_back(std::move(druhy));
            }
        }
    }
    if (druhy) fZasoba.push_back(std::move(druhy));
    // What this computation did not need goes: the next one needs about as many.
    fZasoba.clear();
    for (const auto &k : Kliny) {
        double v0, v1, z;
        k->DejObjemy(v0, v1, z);
        if (std::fabs(z) > 1e-12) {
            if (z > 0) fVysledky_Nasyp += z;
            else fVysledky_Odkop -= z;
        }
    }
    fChyba = false;
}

namespace TerenVykopy {

tTerenVykopy &Model(tTeren &teren) {
    if (!teren.Vykopy) teren.Vykopy = std::make_shared<tTerenVykopy>(&teren);
    return *teren.Vykopy;
}

std::pair<QString, QString> RadkyInformaci(tTeren &teren, tProjekt *projekt) {
    if (!teren.Zobrazit2D.ZobrazitVykopy) return {};
    tTerenVykopy &m = Model(teren);
    m.Priprav(projekt);
    const QLocale l;
    return {QStringLiteral("Odkop: %1 m3").arg(l.toString(m.fVysledky_Odkop, 'f', 3)),
            QStringLiteral("Násyp: %1 m3").arg(l.toString(m.fVysledky_Nasyp, 'f', 3))};
}

} // namespace TerenVykopy
