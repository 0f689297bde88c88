#include "terrain3d/TerenVykopy.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/MatrixSupp.h"
#include "core/Obalky.h"
#include "core/Vzorce.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenKresleni.h"

namespace {

// The triangle's corners in plan, counter-clockwise, from its resolved points (the terrain's
// sorting has just resolved them all); false for a triangle of no area or unresolved points.
bool RohyProtiSmeru(const tTrojuhelnikTerenu *t, tVectorD2 (&r)[3]) {
    if (!t->Bodyp[0] || !t->Bodyp[1] || !t->Bodyp[2]) return false;
    for (int i = 0; i < 3; ++i) r[i] = {t->Bodyp[size_t(i)]->X, t->Bodyp[size_t(i)]->Y};
    const double plocha = (r[1].X - r[0].X) * (r[2].Y - r[0].Y) - (r[2].X - r[0].X) * (r[1].Y - r[0].Y);
    if (plocha < 0) std::swap(r[1], r[2]);
    return plocha != 0;
}

// The height of the triangle's plane at (x, y).
double VyskaRoviny(const tTrojuhelnikTerenu &t, double x, double y) {
    const tRovinaD &r = t.Rovina;
    return r.cc != 0 ? -(r.aa * x + r.bb * y + r.dd) / r.cc : 0;
}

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
    const size_t n = Body.size();
    if (!ProtnutNulovouCarou() || n < 3) return nullptr;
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
    if (ostatniB.size() < 3) return nullptr;
    auto novy = std::make_unique<tTerenVykopyKlin>();
    novy->TrojVychozi = TrojVychozi;
    novy->TrojNovy = TrojNovy;
    novy->NastavBody(ostatniB, ostatniV);
    novy->VypustShodne();
    return novy;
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
    Kliny.clear();
    if (!vychozi || !fTeren) return;
    tTeren &B = *fTeren;
    tTeren &A = *vychozi;
    B.SeradTrojuhelniky();
    if (&A != &B) A.SeradTrojuhelniky();
    // The sorting has just resolved every triangle's points: neither the tree nor the queries
    // look them up again.
    tTerenQuadTree strom;
    const tObalka &o = B.CelkovaObalkaTrojuhelniku;
    strom.Init(o.x1, o.y1, o.x2, o.y2);
    for (int i = 0; i < B.Prvky.Count(); ++i)
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(B.Prvky.GetItem(i))) strom.PridejVyreseny(t);
    std::vector<tTrojuhelnikTerenu *> kandidati;
    std::vector<const tTrojuhelnikTerenu *> videne;
    std::vector<tBod> body;
    std::vector<std::pair<double, double>> vysky;
    for (int i = 0; i < A.Prvky.Count(); ++i) {
        auto *ta = dynamic_cast<tTrojuhelnikTerenu *>(A.Prvky.GetItem(i));
        tVectorD2 ra[3];
        if (!ta || !RohyProtiSmeru(ta, ra)) continue;
        kandidati.clear();
        double x1, y1, x2, y2;
        ObalkaTrojuhelniku(ta, x1, y1, x2, y2);
        strom.DejKolidujiciSObalkou(x1, y1, x2, y2, kandidati, videne);
        for (tTrojuhelnikTerenu *tb : kandidati) {
            tVectorD2 rb[3];
            if (!RohyProtiSmeru(tb, rb)) continue;
            tVectorD2 orez[8];
            int n = 0;
            Obalky::OrizniTrojuhelnikTrojuhelnikem(rb, ra, orez, n);
            if (n < 3) continue;
            body.clear();
            vysky.clear();
            for (int j = 0; j < n; ++j) {
                const double x = orez[j].X, y = orez[j].Y;
                const double h0 = VyskaRoviny(*ta, x, y), h1 = VyskaRoviny(*tb, x, y);
                // The colour range grows to the smallest and the largest change; the heights
                // themselves stay as they are.
                fZmenaMin = std::min(fZmenaMin, h1 - h0);
                fZmenaMax = std::max(fZmenaMax, h1 - h0);
                body.push_back({x, y});
                vysky.emplace_back(h0, h1);
            }
            auto klin = std::make_unique<tTerenVykopyKlin>();
            klin->TrojVychozi = ta;
            klin->TrojNovy = tb;
            klin->NastavBody(body, vysky);
            std::unique_ptr<tTerenVykopyKlin> druhy = klin->OddelJednuCast();
            klin->VypustShodne();
            if (!klin->Degenerovany()) Kliny.push_back(std::move(klin));
            if (druhy) {
                druhy->VypustShodne();
                if (!druhy->Degenerovany()) Kliny.push_back(std::move(druhy));
            }
        }
    }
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
    const QLocale l = QLocale::system();
    return {QStringLiteral("Odkop: %1 m3").arg(l.toString(m.fVysledky_Odkop, 'f', 3)),
            QStringLiteral("Násyp: %1 m3").arg(l.toString(m.fVysledky_Nasyp, 'f', 3))};
}

} // namespace TerenVykopy
