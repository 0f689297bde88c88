/*
 * Works with bands drawn along a line in plan: the common base, the path with its optional
 * stepping stones, and the stream. A band is either one centre line with a width or two separate
 * side lines, and LevaHrana and PravaHrana hide that difference from the rest. The whole outline
 * joins the left edge, the reversed right edge and the extensions into attached areas, and it
 * feeds hatching, area and perimeter. The kr ids name what each end is attached to; after a change
 * OpravNapojeniObecne picks them anew, and each use looks the partner up in the parent list
 * instead of keeping a pointer.
 */
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/NapojeniVOkoli.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VlnLine.h"
#include "project/ObalkaKresby.h"

namespace {

tBod B(const tVrchol &v) { return {v.xx, v.yy}; }
// The comparison is exact: vertices a hair apart still give a direction, and what is ruled out is
// the zero length that RovnobeznaCara would divide by.
bool Stejne(const tVrchol &a, const tVrchol &b) { return a.xx == b.xx && a.yy == b.yy; }
double Vzd(const tBod &a, const tBod &b) { return std::hypot(b.xx - a.xx, b.yy - a.yy); }

// Turns the point about the element's own origin first and moves it afterwards. The point (1, 0)
// turned by a quarter circle and moved by (5, 0) lands on (5, 1).
tBod Transformuj(const tBod &p, double ax, double ay, double uhel) {
    if (uhel == 0) return {p.xx + ax, p.yy + ay};
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {p.xx * c - p.yy * s + ax, p.xx * s + p.yy * c + ay};
}

// The nearest vertex before (krok -1) or after (krok +1) vertex i that differs from it on an
// open line; -1 when there is none.
int32_t RuznySoused(std::span<const tVrchol> v, int32_t i, int krok) {
    for (int32_t j = i + krok; j >= 0 && j < int32_t(v.size()); j += krok)
        if (!Stejne(v[size_t(j)], v[size_t(i)])) return j;
    return -1;
}

// The area element of a band's list by id and kind code, or nullptr.
template <typename T> T *Najdi(const tObjektHT *vlastnik, int32_t id) {
    // Id 0 marks a free end. The kind is tested through the C++ type, so an id that now belongs to
    // another kind of element gives nullptr just as a missing one does; callers rely on this when
    // they try a junction first and an area next.
    if (id == 0 || !vlastnik || !vlastnik->Rodic()) return nullptr;
    return dynamic_cast<T *>(vlastnik->Rodic()->NajdiPrvek(id));
}

// The call names the base class explicitly. Going through the virtual Zobraz would come back to
// the band's own drawing, which ends by calling this helper, and would recurse without end.
void Rukojeti(tPrvekPudorysu *p, tPlatno *kde, double ax, double ay, double au) {
    if (p->Sel) p->tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

} // namespace

// --- shared helpers ----------------------------------------------------------------------

namespace Komunikace {

// Moves each vertex along the bisector of its two neighbouring directions, so edges stay parallel
// to the original. A positive d goes to the left of the direction of travel: (0, 0) to (10, 0)
// with d = 1.5 becomes y = 1.5. The result has as many vertices as the input and keeps their other
// fields; with d = 0 or fewer than two vertices it is a plain copy.
std::vector<tVrchol> RovnobeznaCara(std::span<const tVrchol> v, bool uzavrena, double d) {
    std::vector<tVrchol> o(v.begin(), v.end());
    const int32_t n = int32_t(v.size());
    if (d == 0 || n < 2) return o;
    for (int32_t i = 0; i < n; ++i) {
        const tBod V = B(v[size_t(i)]);
        tBod pred{}, po{};
        bool maPred = false, maPo = false;
        if (uzavrena) {
            // On a closed line the search wraps round and steps over repeated vertices. Since k
            // stays below n it cannot come back to vertex i itself.
            for (int32_t k = 1; k < n && !maPred; ++k) {
                const tVrchol &w = v[size_t((i - k + n) % n)];
                if (!Stejne(w, v[size_t(i)])) pred = B(w), maPred = true;
            }
            for (int32_t k = 1; k < n && !maPo; ++k) {
                const tVrchol &w = v[size_t((i + k) % n)];
                if (!Stejne(w, v[size_t(i)])) po = B(w), maPo = true;
            }
        } else {
            const int32_t a = RuznySoused(v, i, -1), b = RuznySoused(v, i, +1);
            if (a >= 0) pred = B(v[size_t(a)]), maPred = true;
            if (b >= 0) po = B(v[size_t(b)]), maPo = true;
            // An end of an open line has one neighbour, so the other is mirrored through the
            // vertex. Both directions are then equal and the end moves squarely sideways: V = (0,
            // 0) with po = (4, 0) gets pred = (-4, 0).
            if (!maPred && maPo) pred = {2 * V.xx - po.xx, 2 * V.yy - po.yy}, maPred = true;
            if (!maPo && maPred) po = {2 * V.xx - pred.xx, 2 * V.yy - pred.yy}, maPo = true;
        }
        if (!maPred || !maPo) continue;  // all vertices equal: no direction to offset along
        const double l1 = Vzd(pred, V), l2 = Vzd(V, po);
        const double u1x = (V.xx - pred.xx) / l1, u1y = (V.yy - pred.yy) / l1;
        const double u2x = (po.xx - V.xx) / l2, u2y = (po.yy - V.yy) / l2;
        // The sum of two unit vectors has the length of twice the cosine of half the turn.
        // Dividing d by that cosine puts the corner on both shifted edges: at a right-angle turn
        // ls is 1.414 and cosPul 0.707, so d = 1 moves the corner by 1.414.
        const double sx = u1x + u2x, sy = u1y + u2y, ls = std::hypot(sx, sy);
        const double cosPul = ls / 2;
        // The limit keeps a mitre within twenty times d; beyond it the vertex stays where it was.
        // The negated test also catches a value that is not a number.
        if (!(cosPul >= 0.05)) continue;  // a turn of almost 180 degrees: the edge passes the vertex
        const double nx = -sy / ls, ny = sx / ls;
        o[size_t(i)].xx = V.xx + nx * d / cosPul;
        o[size_t(i)].yy = V.yy + ny * d / cosPul;
    }
    return o;
}

// An unselected element is hatched whenever it has a pattern and the canvas does not forbid it; a
// selected one also needs the setting in the configuration.
bool BudeSrafovat(const tPlatno *kde, bool vybrany, const tSrafovaniVPudoryseObj &srafovani) {
    if (!kde || !kde->UniCanvas || srafovani.Typ == 0 || kde->PovoleneSrafovani < 0) return false;
    return !vybrany || ConfigDat::Config().SrafyVybranychPrvkuZobrazit();
}

void Vysrafuj(tPlatno *kde, tObjektHT *prvek, bool vybrany, const tSrafovaniVPudoryseObj &srafovani,
              const std::vector<tBod> &body) {
    // Fewer than three points enclose nothing to hatch.
    if (body.size() < 3 || !BudeSrafovat(kde, vybrany, srafovani)) return;
    const auto &cfg = ConfigDat::Config();
    tUniCanvas &c = *kde->UniCanvas;
    // The opacity belongs to the canvas, which goes on to draw other elements. The value from
    // before is therefore kept and put back on the normal way out as well as after an exception.
    const float puvodni = vybrany ? c.OpacityMultiply(cfg.SrafyVybranychPrvkuKryti()) : c.Opacity();
    try {
        srafovani.VysrafujZadanouOblast(kde, int(body.size()), body.data(), prvek, 0);
    } catch (...) {
        if (vybrany) c.SetOpacity(puvodni);
        throw;
    }
    if (vybrany) c.SetOpacity(puvodni);
}

std::vector<tBod> BodyProKresleni(tPlatno *kde, const tObrysPresny &obrys, bool jemne) {
    std::vector<tBod> body;
    BodyProKresleni(kde, obrys, jemne, body);
    return body;
}

// Fills the caller's vector, so a caller that draws many outlines can keep one buffer. A tolerance
// of zero or less is replaced by 1e-4, which keeps the flattening of curves finite.
void BodyProKresleni(tPlatno *kde, const tObrysPresny &obrys, bool jemne, std::vector<tBod> &body) {
    body.clear();
    const double mez = ToleranceKrivek(kde, jemne);
    PresneMereni::Zplostit(obrys, mez > 0 ? mez : 1e-4, body);
}

void KresliBody(tPlatno *kde, const std::vector<tBod> &body, bool uzavrit) {
    if (!kde || !kde->UniCanvas || body.size() < 2) return;
    if (!uzavrit) {
        kde->UniCanvas->PolyLine(body.data(), int(body.size()));
        return;
    }
    // A plan draws thousands of closed outlines in a row: the closed copy reuses one buffer.
    static thread_local std::vector<tBod> b;
    b.assign(body.begin(), body.end());
    // PolyLine gets a plain run of points, so the first one is repeated to draw the closing edge.
    b.push_back(body.front());
    kde->UniCanvas->PolyLine(b.data(), int(b.size()));
}

void VychoziMaterialCesty(tProjekt *projekt, tMaterial &m) {
    if (projekt && projekt->Cesta_Material) m.Assign(projekt->Cesta_Material.get());
    else m.SetBarva(6, 0, 0);
}

tKomunikace0 *NajdiKomunikaci(const tObjektHT *vlastnik, int32_t id) { return Najdi<tKomunikace0>(vlastnik, id); }

} // namespace Komunikace

// --- band base -----------------------------------------------------------------------------

tKomunikace0::tKomunikace0(tProjekt *projekt) : tLomenice(projekt), Material(std::make_unique<tMaterial>()) {
    // Called from a constructor, so this class's own version runs even when the object under
    // construction is a path or a stream.
    VratitVychoziTvar();
}

tKomunikace0::~tKomunikace0() = default;

// Leaves a single centre line three units long, centred on the element's origin. The old lines are
// removed first, so the new one becomes fCary[0], which the rest of the class takes as the axis.
void tKomunikace0::VratitVychoziTvar() {
    OdstranCary();
    DveStrany = false;
    const tVrchol v[2] = {{0, -1.5, 1}, {0, 1.5, 1}};
    VytvorCaru(2, v, 0xF003);
}

// The order of the fields is the file format and Get has to follow it exactly. A new field needs a
// version test there, as the two flags and the hatching have.
void tKomunikace0::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, uint8_t(DveStrany), Sirka, kr[0], kr[1], uint8_t(Neprichytavat[0]), uint8_t(Neprichytavat[1]));
    Material->Put(s);
    Srafovani.Put(s);
}

void tKomunikace0::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    DveStrany = ReadValueStrict<uint8_t>(s) != 0;
    ReadValuesStrict(s, Sirka, kr[0], kr[1]);
    // Older data lacks these two bytes. Reading them regardless would shift everything behind
    // them, beginning with the material; without them the flags keep the values they had.
    if (v > 3301) {
        Neprichytavat[0] = ReadValueStrict<uint8_t>(s) != 0;
        Neprichytavat[1] = ReadValueStrict<uint8_t>(s) != 0;
    }
    Material->Get(s);
    if (v > 3352) Srafovani.Get(s);
}

// A source of another kind passes on only what the base class can take. The kr ids are copied as
// plain numbers and no junction or area hears of it here; Changed clears them when it gets
// chVlozil.
void tKomunikace0::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tKomunikace0 *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    DveStrany = z->DveStrany;
    Sirka = z->Sirka;
    kr[0] = z->kr[0];
    kr[1] = z->kr[1];
    Neprichytavat[0] = z->Neprichytavat[0];
    Neprichytavat[1] = z->Neprichytavat[1];
    // The contents are copied, not the pointer, because each band owns its material.
    Material->Assign(z->Material.get());
    Srafovani.Assign(&z->Srafovani);
}

void tKomunikace0::Zobraz(tPlatno *kde, double ax, double ay, double au) { Rukojeti(this, kde, ax, ay, au); }

void tKomunikace0::PripravBBox2D() {
    // An end attached to an area or a junction is drawn on into it: such a band has no box of
    // its own and is always drawn.
    if (kr[0] != 0 || kr[1] != 0 || !MaPlatnouCaru()) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    // Both edges are lines of their own, or the axis offset to each side with mitred corners.
    if (DveStrany) {
        PripravBBoxZCar2DSPresahem(0);
        return;
    }
    std::vector<tVrchol> hrany = LevaHrana();
    const std::vector<tVrchol> prava = PravaHrana();
    hrany.insert(hrany.end(), prava.begin(), prava.end());
    PripravBBoxZCar2DSPresahem(0, hrany);
}

void tKomunikace0::ZmenVelikost(double faktor, bool iPosunout) {
    tLomenice::ZmenVelikost(faktor, iPosunout);
    // The edges of a one-line band are derived from Sirka, so scaling just the axis would leave
    // the band at its old width. With two sides the edges are lines themselves and were scaled
    // with the rest.
    Sirka *= faktor;
}

void tKomunikace0::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // Assign may have brought ids along from the copied band. They are dropped before a derived
    // class looks for attachments, so that the search starts with free ends.
    if (zmena == chVlozil) kr[0] = kr[1] = 0;
}

void tKomunikace0::DejOdkazy(std::vector<int32_t> &ids) const {
    for (int32_t k : kr)
        if (k != 0) ids.push_back(k);
}

// Both ends are checked, since they may hang on the same element. The old id must not be 0, which
// would match every free end.
void tKomunikace0::Precisluj(int32_t stare, int32_t nove) {
    tLomenice::Precisluj(stare, nove);
    for (int32_t &k : kr)
        if (k == stare) k = nove;
}

void tKomunikace0::PoObraceniCary(int16_t cara) {
    // With two sides the ends change numbers once both sides turned, and the side that was
    // the left one now runs on the right.
    if (cara != (DveStrany ? 1 : 0)) return;
    if (DveStrany && fCary.size() >= 2) std::swap(fCary[0], fCary[1]);
    // The ids are saved first because the loop clears kr. Both ends are detached before either is
    // attached again: with both on element 7, attaching old end 0 as end 1 too early would meet
    // the old end 1 still in place.
    const int32_t bylo[2] = {kr[0], kr[1]};
    for (int k = 0; k < 2; ++k) {
        if (auto *kri = Najdi<tKrizovatka>(this, bylo[k])) kri->OdpojCestu(IdPrvku(), k, this, false);
        else if (auto *plo = Najdi<tPlocha0>(this, bylo[k])) plo->ODPOJCESTU(IdPrvku(), k, this, false);
        kr[k] = 0;
    }
    std::swap(Neprichytavat[0], Neprichytavat[1]);
    for (int k = 0; k < 2; ++k) {
        // Each partner gets the band back under the opposite end number: what held end 0 now holds
        // end 1. kr is not set here but left to the attaching call.
        if (auto *kri = Najdi<tKrizovatka>(this, bylo[k])) kri->PripojCestu(IdPrvku(), 1 - k, this, true);
        else if (auto *plo = Najdi<tPlocha0>(this, bylo[k])) plo->PRIPOJCESTU(IdPrvku(), 1 - k, this, true);
    }
}

void tKomunikace0::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    kr[0] = ReadValueStrict<int16_t>(s);
    kr[1] = ReadValueStrict<int16_t>(s);
}

void tKomunikace0::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get2(s, info);
    // In the old format the width is the distance between two shifts from the axis: 0.75 and -0.75
    // give 1.5.
    if (!fCary.empty()) Sirka = fCary[0].Shift1 - fCary[0].Shift2;
}

void tKomunikace0::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) Material->PridejPouzitouExtTexturu(*pouzite);
}

// One line of two vertices is enough for a centre line; with two sides both lines need them.
// LevaHrana and PravaHrana may index fCary[0] without a test, so this has to be asked before them.
bool tKomunikace0::MaPlatnouCaru() const {
    if (fCary.empty() || fCary[0].PocetVrcholu() < 2) return false;
    return !DveStrany || (fCary.size() >= 2 && fCary[1].PocetVrcholu() >= 2);
}

std::vector<tVrchol> tKomunikace0::LevaHrana() const {
    if (DveStrany)
        return fCary.size() >= 2 ? std::vector<tVrchol>(fCary[1].Vrcholy.begin(), fCary[1].Vrcholy.end())
                                 : std::vector<tVrchol>{};
    return Komunikace::RovnobeznaCara(fCary[0].Vrcholy, false, Sirka / 2);
}

std::vector<tVrchol> tKomunikace0::PravaHrana() const {
    if (DveStrany) return std::vector<tVrchol>(fCary[0].Vrcholy.begin(), fCary[0].Vrcholy.end());
    return Komunikace::RovnobeznaCara(fCary[0].Vrcholy, false, -Sirka / 2);
}

// End 0 is the start and end 1 the finish, and left is meant looking out of the band. At the start
// that is the opposite of the line's own left: for (0, 0) to (10, 0) with Sirka 2, the left corner
// is (10, 1) at end 1 but (0, -1) at end 0. The vector from vnitrni to roh points outwards along
// the edge, which the attachment tests use.
bool tKomunikace0::DejKonecKomunikace(int kon, bool levy, tBod &roh, tBod &vnitrni) const {
    if (!MaPlatnouCaru()) return false;
    tBod e, p;
    if (DveStrany) {
        const int cara = ((kon == 1 && levy) || (kon == 0 && !levy)) ? 1 : 0;
        const auto &v = fCary[size_t(cara)].Vrcholy;
        const int32_t i = kon == 1 ? int32_t(v.size()) - 1 : 0;
        // Repeated vertices at the end are stepped over, as they would give no direction. If all
        // are equal, the inner point becomes the corner itself.
        const int32_t j = RuznySoused(v, i, kon == 1 ? -1 : +1);
        e = B(v[size_t(i)]);
        p = j >= 0 ? B(v[size_t(j)]) : e;
    } else {
        const auto &v = fCary[0].Vrcholy;
        const int32_t i = kon == 1 ? int32_t(v.size()) - 1 : 0;
        const int32_t j = RuznySoused(v, i, kon == 1 ? -1 : +1);
        e = B(v[size_t(i)]);
        p = j >= 0 ? B(v[size_t(j)]) : e;
        const double dx = e.xx - p.xx, dy = e.yy - p.yy, l = std::hypot(dx, dy);
        if (l > 0) {
            // The vector (dx, dy) points out of the band, so (-dy, dx) is its left. Dividing by
            // its length scales the shift to exactly half the width.
            const double k = Sirka / 2 / l;
            const double nx = levy ? -dy * k : dy * k, ny = levy ? dx * k : -dx * k;
            e = {e.xx + nx, e.yy + ny};
            p = {p.xx + nx, p.yy + ny};
        }
    }
    roh = Transformuj(e, X, Y, Uhel);
    vnitrni = Transformuj(p, X, Y, Uhel);
    return std::isfinite(roh.xx) && std::isfinite(roh.yy) && std::isfinite(vnitrni.xx) && std::isfinite(vnitrni.yy);
}

// Works from the two corners, so the result is the same for both forms of a band. The width is
// measured at this end and with two sides may differ from Sirka.
bool tKomunikace0::DejStredKonce(int kon, tBod &stred, double &sirka) const {
    tBod l, lp, r, rp;
    if (!DejKonecKomunikace(kon, true, l, lp) || !DejKonecKomunikace(kon, false, r, rp)) return false;
    stred = {(l.xx + r.xx) / 2, (l.yy + r.yy) / 2};
    sirka = Vzd(l, r);
    return true;
}

// The direction is taken from the middle of the end to the given point; a band without a usable
// line gives 0.
double tKomunikace0::DEJUHEL(int kon, double toX, double toY) const {
    tBod s;
    double w;
    if (!DejStredKonce(kon, s, w)) return 0;
    return Vzorce::UhelVektoru(toX - s.xx, toY - s.yy);
}

// Fills four slots: 0 and 1 extend the left edge at its start and finish, 2 and 3 the right edge
// likewise. Each runs from the band's corner (x1, y1) to a point on the area (x2, y2) in plan
// coordinates. A slot stays unset when the end hangs on nothing, on another kind of element than
// jakyPrvek, or on an area that reports no extension.
tProdlouzeniKomunikace tKomunikace0::DEJPRODLOUZENI(int16_t jakyPrvek) const {
    tProdlouzeniKomunikace p{};
    for (int kon = 0; kon < 2; ++kon) {
        auto *plo = Najdi<tPlocha0>(this, kr[kon]);
        if (!plo || plo->WhoAmI(nullptr, nullptr) != uint16_t(jakyPrvek)) continue;
        tBod lb, pb;
        if (!plo->JEKOMUNIKACEPRODLOUZENA(IdPrvku(), kon, lb, pb)) continue;
        tBod rohL, rohP, x;
        if (!DejKonecKomunikace(kon, true, rohL, x) || !DejKonecKomunikace(kon, false, rohP, x)) continue;
        // The right-looking-out corner goes to the area's right point, the left one to its left.
        tProdlouzeniHrany &prava = p[kon == 0 ? 0 : 3], &leva = p[kon == 0 ? 2 : 1];
        prava = {true, rohP.xx, rohP.yy, pb.xx, pb.yy};
        leva = {true, rohL.xx, rohL.yy, lb.xx, lb.yy};
    }
    return p;
}

void tKomunikace0::PridejLokalni(tObrysPresny &o, std::span<const tVrchol> v, double ax, double ay,
                                 double uhel) {
    PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), 0xF003, uhel, ax, ay);
}

// Walks round the band once: along the left edge with its extensions, then back along the right
// one. No piece is added across either end. An unusable band gives an empty outline.
tObrysPresny tKomunikace0::DejCelyObrysPresny(double ax, double ay, double uhel, int16_t jakyPrvek) const {
    tObrysPresny o;
    if (!MaPlatnouCaru()) return o;
    const tProdlouzeniKomunikace p = DEJPRODLOUZENI(jakyPrvek);
    // The extension points were computed for the element at X, Y, while the outline may be wanted
    // elsewhere. With X = 10 and ax = 12 they move by 2.
    const double ox = ax - X, oy = ay - Y;
    auto roh = [&](int i) { return tBod{p[size_t(i)].x1 + ox, p[size_t(i)].y1 + oy}; };
    auto plocha = [&](int i) { return tBod{p[size_t(i)].x2 + ox, p[size_t(i)].y2 + oy}; };
    if (p[0].Prodlouzeno) PresneMereni::PridejUsecku(o, plocha(0), roh(0));
    PridejLokalni(o, LevaHrana(), ax, ay, uhel);
    if (p[1].Prodlouzeno) PresneMereni::PridejUsecku(o, roh(1), plocha(1));
    if (p[3].Prodlouzeno) PresneMereni::PridejUsecku(o, plocha(3), roh(3));
    std::vector<tVrchol> prava = PravaHrana();
    // The right edge runs the same way as the left one, so it is turned round to lead from the
    // finish back to the start. Its extensions swap places accordingly: slot 3 comes before it and
    // slot 2 after it.
    std::reverse(prava.begin(), prava.end());
    PridejLokalni(o, prava, ax, ay, uhel);
    if (p[2].Prodlouzeno) PresneMereni::PridejUsecku(o, roh(2), plocha(2));
    return o;
}

// Code 9 is passed on as it is and any other value becomes 29. SpocitejPlochu, PlochaJeZaporna and
// SpocitejDelku make the same choice, so the hatched shape and the measured one agree; change them
// together.
void tKomunikace0::DejCelyObrys(tPlatno *kde, std::vector<tBod> &body) const {
    body = Komunikace::BodyProKresleni(
        kde, DejCelyObrysPresny(X, Y, Uhel, Srafy_ProdluzujiciPrvek() == 9 ? 9 : 29), false);
}

double tKomunikace0::SpocitejPlochu() {
    return PresneMereni::Plocha(DejCelyObrysPresny(X, Y, Uhel, Srafy_ProdluzujiciPrvek() == 9 ? 9 : 29));
}

bool tKomunikace0::PlochaJeZaporna() {
    return PresneMereni::PlochaZaporna(DejCelyObrysPresny(X, Y, Uhel, Srafy_ProdluzujiciPrvek() == 9 ? 9 : 29));
}

// The plain length is that of the stored lines; the other is the length of the whole outline,
// extensions included, which WhoAmI shows as the perimeter.
double tKomunikace0::SpocitejDelku(bool prostaDelka) {
    if (!MaPlatnouCaru()) return 0;
    if (prostaDelka) return tLomenice::SpocitejDelku(true);
    return PresneMereni::Delka(DejCelyObrysPresny(X, Y, Uhel, Srafy_ProdluzujiciPrvek() == 9 ? 9 : 29), false);
}

void tKomunikace0::Oprav(bool &opraveno, bool &odstranit) {
    tLomenice::Oprav(opraveno, odstranit);
    // Without its second line a two-sided band would have no left edge. It goes on as a centre
    // line with Sirka instead.
    if (DveStrany && fCary.size() < 2) {
        DveStrany = false;
        opraveno = true;
    }
}

// Uses the pattern handed in by the caller, not the band's own Srafovani.
void tKomunikace0::VykresliSrafy(tPlatno *kde, int16_t, int16_t, const tSrafovaniVPudoryseObj *srafovani) {
    if (!kde || !srafovani || srafovani->Typ == 0) return;
    std::vector<tBod> body;
    DejCelyObrys(kde, body);
    if (body.size() >= 3) srafovani->VysrafujZadanouOblast(kde, int(body.size()), body.data(), this, 0);
}

// Both edges have to head towards the junction: its centre must lie beyond the corner on each of
// them. Then the middle of the end must be within Dosah, compared in squares: an end at (0, 0) and
// a junction at (3, 4) give 25, which a Dosah of 5 still accepts.
bool tKomunikace0::PripojitKeKrizovatce(int kon, const tKrizovatka *kri) const {
    if (kon < 0 || kon > 1 || !kri || Neprichytavat[kon]) return false;
    const tBod k{kri->X, kri->Y};
    tBod roh[2], vn[2];
    for (int s = 0; s < 2; ++s) {
        if (!DejKonecKomunikace(kon, s == 0, roh[s], vn[s])) return false;
        if (!Vzorce::JeZaKoncemUsecky(vn[s], roh[s], k)) return false;
    }
    const tBod m{(roh[0].xx + roh[1].xx) / 2, (roh[0].yy + roh[1].yy) / 2};
    const double d2 = (k.xx - m.xx) * (k.xx - m.xx) + (k.yy - m.yy) * (k.yy - m.yy);
    return d2 <= kri->Dosah * kri->Dosah;
}

// Both edges must meet the area, otherwise one side of the extension would have nowhere to end.
// The distance is compared with the square of Dosah, and here equality is not enough.
bool tKomunikace0::PripojitKPlose(int kon, const tPlocha0 *plo) const {
    if (kon < 0 || kon > 1 || !plo || Neprichytavat[kon]) return false;
    tBod roh[2], vn[2];
    for (int s = 0; s < 2; ++s) {
        tBod x;
        int32_t i;
        double u;
        if (!DejKonecKomunikace(kon, s == 0, roh[s], vn[s])) return false;
        if (!plo->PRUSECIKSPLOCHOU(roh[s], vn[s], x, i, u)) return false;
    }
    const tBod m{(roh[0].xx + roh[1].xx) / 2, (roh[0].yy + roh[1].yy) / 2};
    return const_cast<tPlocha0 *>(plo)->HowFar(m.xx, m.yy) < plo->Dosah * plo->Dosah;
}

void tKomunikace0::ZMENASTRAN(bool aDveStrany) {
    if (aDveStrany == DveStrany || fCary.empty()) return;
    if (aDveStrany) {
        const std::vector<tVrchol> prava = Komunikace::RovnobeznaCara(fCary[0].Vrcholy, false, -Sirka / 2);
        const std::vector<tVrchol> leva = Komunikace::RovnobeznaCara(fCary[0].Vrcholy, false, Sirka / 2);
        const int32_t priznaky = fCary[0].tCary;
        fCary[0].Vrcholy.assign(prava.begin(), prava.end());
        while (fCary.size() > 1) fCary.erase(fCary.begin() + 1);
        VytvorCaru(int32_t(leva.size()), leva.data(), priznaky);
    } else if (fCary.size() >= 2) {
        const bool zakladNula = fCary[0].PocetVrcholu() >= fCary[1].PocetVrcholu();
        const tVrcholyCary zaklad = fCary[zakladNula ? 0 : 1].Vrcholy;
        const tVrcholyCary druha = fCary[zakladNula ? 1 : 0].Vrcholy;
        const int32_t n = int32_t(zaklad.size()), m = int32_t(druha.size());
        std::vector<tVrchol> stred(zaklad.size());
        double soucet = 0;
        for (int32_t i = 0; i < n; ++i) {
            tBod partner = B(zaklad[size_t(i)]);
            if (m > 0) {
                if (i == n - 1) {
                    partner = B(druha[size_t(m - 1)]);
                } else {
                    // n >= 2 here, so the division is safe.
                    const double f = double(i) * (m - 1) / (n - 1);
                    const int32_t a = std::min(int32_t(f), m - 1), b = std::min(a + 1, m - 1);
                    partner = Prom::InterpolujBod(B(druha[size_t(a)]), B(druha[size_t(b)]), f - a);
                }
            }
            const tVrchol &z = zaklad[size_t(i)];
            stred[size_t(i)] = {(z.xx + partner.xx) / 2, (z.yy + partner.yy) / 2, z.zp};
            soucet += Vzd(B(z), partner);
        }
        if (n > 0) {
            // The new width is the mean distance of the pairs rounded to hundredths: a sum of 7.03
            // over 3 vertices gives 2.34. One number replaces a width that may have varied, so
            // switching back to two sides need not restore the former edges.
            const double s = std::nearbyint(soucet * 100 / n) / 100;
            if (std::isfinite(s)) Sirka = s;
        }
        while (fCary.size() > 1) fCary.erase(fCary.begin() + 1);
        fCary[0].Vrcholy.assign(stred.begin(), stred.end());
    }
    DveStrany = aDveStrany;
}

// Draws the edges as two open lines, leaving the ends of the band without a cross line. Extensions
// into areas are drawn by the callers.
void tKomunikace0::KresliHrany(tPlatno *kde, double ax, double ay, double uhel) {
    for (const auto &h : {LevaHrana(), PravaHrana()}) {
        tObrysPresny o;
        PridejLokalni(o, h, ax, ay, uhel);
        Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, o, false), false);
    }
}

// Frees ends whose partner has gone from the list or is neither a junction nor an area. With no
// partner left to tell, the id is simply cleared.
void tKomunikace0::ZrusMrtvaNapojeni() {
    tPrvky *seznam = Rodic();
    if (!seznam) return;
    for (int32_t &k : kr) {
        if (!k) continue;
        tObjektHT *p = seznam->NajdiPrvek(k);
        if (!dynamic_cast<tKrizovatka *>(p) && !dynamic_cast<tPlocha0 *>(p)) k = 0;
    }
}

// For each end in the range, clamped to 0 and 1, finds the best partner and then detaches,
// attaches or refreshes. With smiPripojit false no partner is looked for, so existing attachments
// are dissolved, which is what deletion needs.
void tKomunikace0::OpravNapojeniObecne(int konec1, int konec2, bool smiPripojit, bool krizovatky, int16_t kodPlochy,
                                       double nasobekSirky) {
    tPrvky *seznam = Rodic();
    bool zmena = false;
    for (int k = std::max(konec1, 0); k <= std::min(konec2, 1); ++k) {
        // Has to come before the comparison below: a dead id yields a null stary, which equals a
        // null novy, and the stale number would then stay in kr. Once is enough, as it covers both
        // ends.
        if (k == std::max(konec1, 0)) ZrusMrtvaNapojeni();
        tObjektHT *stary = (seznam && kr[k]) ? seznam->NajdiPrvek(kr[k]) : nullptr;
        tObjektHT *novy = nullptr;
        tBod m;
        double w;
        if (seznam && smiPripojit && !Neprichytavat[k] && DejStredKonce(k, m, w)) {
            // The limit is in squared units like dK and dP. A factor of 100 means ten widths: an
            // end 1.2 wide searches up to 144, that is 12 units away.
            const double limit = nasobekSirky * w * w;
            const tProjekt *projekt = DejProjekt();
            double dK = 0, dP = 0;
            int pos = -1;
            tKrizovatka *kri = nullptr;
            tPlocha0 *plo = nullptr;
            if (krizovatky && NapojeniVOkoli::NajdiNejblizsi(*seznam, kpKrizovatka, dK, pos, projekt, limit, m.xx, m.yy)) {
                kri = dynamic_cast<tKrizovatka *>(seznam->GetItem(pos));
                // Just the nearest junction is tried. It must reach the end with its Dosah and
                // pass the virtual test, through which a path of stones refuses attachment.
                if (kri && !(kri->Dosah >= std::sqrt(dK) && PripojitKeKrizovatce(k, kri))) kri = nullptr;
            }
            pos = -1;
            if (NapojeniVOkoli::NajdiNejblizsi(*seznam, uint16_t(kodPlochy), dP, pos, projekt, limit, m.xx, m.yy)) {
                plo = dynamic_cast<tPlocha0 *>(seznam->GetItem(pos));
                if (plo && !(plo->Dosah >= std::sqrt(dP) && PripojitKPlose(k, plo))) plo = nullptr;
            }
            // The nearer of the two wins; at equal distance it is the junction.
            if (kri && plo) novy = dP < dK ? static_cast<tObjektHT *>(plo) : kri;
            else novy = kri ? static_cast<tObjektHT *>(kri) : plo;
        }
        // The old partner is released before the new one is told, and both keep their own record
        // of the band through these calls. Without an old partner there is nobody to notify and kr
        // is cleared directly.
        if (novy != stary) {
            if (auto *s = dynamic_cast<tKrizovatka *>(stary)) s->OdpojCestu(IdPrvku(), k, this, true);
            else if (auto *s = dynamic_cast<tPlocha0 *>(stary)) s->ODPOJCESTU(IdPrvku(), k, this, true);
            else kr[k] = 0;
            if (auto *n = dynamic_cast<tKrizovatka *>(novy)) n->PripojCestu(IdPrvku(), k, this, true);
            else if (auto *n = dynamic_cast<tPlocha0 *>(novy)) n->PRIPOJCESTU(IdPrvku(), k, this, true);
            zmena = true;
        } else if (stary) {
            // Same partner as before, but the end may have moved, so the partner recomputes its
            // shape.
            if (auto *s = dynamic_cast<tKrizovatka *>(stary)) s->Propocti();
            else if (auto *s = dynamic_cast<tPlocha0 *>(stary)) s->PROPOCTI();
            zmena = true;
        }
    }
    // One redraw serves both ends and is left out when nothing was attached, detached or
    // recomputed.
    if (zmena)
        if (tProjekt *p = DejProjekt()) p->PrekresliVsechny(false);
}

// --- path ----------------------------------------------------------------------------------

tCesta::tCesta(tProjekt *projekt) : tKomunikace0(projekt) { Komunikace::VychoziMaterialCesty(projekt, *Material); }

void tCesta::Put(TStream &s) const {
    tKomunikace0::Put(s);
    WriteValues(s, Typ, SlapSirka, SlapDelka, SlapVyoseni, SlapRoztec, Vyska, SlapPocetRad, SlapRoztecRad);
}

void tCesta::Get(TStream &s) {
    tKomunikace0::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Typ, SlapSirka, SlapDelka, SlapVyoseni, SlapRoztec);
    // The pitch is a divisor in PripravSlapak and the length of a piece when the axis is cut, so
    // zero or a tiny value must not get through.
    if (!(SlapRoztec >= 0.1)) SlapRoztec = 0.1;  // also a pitch that is no number
    if (v > 4011) Vyska = ReadValueStrict<double>(s);
    if (v > 6251) ReadValuesStrict(s, SlapPocetRad, SlapRoztecRad);
}

void tCesta::Assign(const tObjektHT *zdroj) {
    tKomunikace0::Assign(zdroj);
    const auto *z = dynamic_cast<const tCesta *>(zdroj);
    if (!z || z == this) return;
    Typ = z->Typ;
    Vyska = z->Vyska;
    SlapSirka = z->SlapSirka;
    SlapDelka = z->SlapDelka;
    SlapVyoseni = z->SlapVyoseni;
    SlapRoztec = z->SlapRoztec;
    SlapPocetRad = z->SlapPocetRad;
    SlapRoztecRad = z->SlapRoztecRad;
}

void tCesta::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tKomunikace0::ImportZeStareVerze_Get(s, info);
    // The old numbering is one higher: 1 becomes 0 and 3 becomes 2, while 0 stays 0.
    Typ = info.typ > 0 ? uint8_t(info.typ - 1) : 0;
    Material->SetTextInt(ReadValueStrict<uint8_t>(s));
    if (info.OpeningVer > 140) {
        double *cil[4] = {&SlapSirka, &SlapDelka, &SlapVyoseni, &SlapRoztec};
        for (double *c : cil) *c = info.Delka(ReadValueStrict<int16_t>(s));
        if (!(SlapRoztec >= 0.1)) SlapRoztec = 0.1;
    }
}

// Typ 0 is the continuous path. Paths of stones have no edges to join to a junction, and
// PripojitKPlose refuses them in the same way.
bool tCesta::PripojitKeKrizovatce(int kon, const tKrizovatka *kri) const {
    return Typ == 0 && tKomunikace0::PripojitKeKrizovatce(kon, kri);
}

bool tCesta::PripojitKPlose(int kon, const tPlocha0 *plo) const {
    return Typ == 0 && tKomunikace0::PripojitKPlose(kon, plo);
}

void tCesta::Changed(tTypZmeny zmena, double dx, double dy) {
    tKomunikace0::Changed(zmena, dx, dy);
    // The base class runs first, so that ids copied with an inserted path are gone before the
    // search. On chMazani the ends are only detached.
    if (zmena != chNovy && zmena != chZacinaMenit) OpravNapojeni(0, 1, zmena != chMazani);
}

void tCesta::OpravNapojeni(int konec1, int konec2, bool smiPripojit) {
    OpravNapojeniObecne(konec1, konec2, smiPripojit, true, kpZpevnenaPlocha, 100);
}

// Places one stone for the piece of the axis from (x1, y1) to (x2, y2), in row aktualniRada. The
// centre is returned in sx, sy and the outline in vystup, which stays empty for a round stone
// unless asked for.
void tCesta::PripravSlapak(double x1, double y1, double x2, double y2, tPomCesta &pom, int32_t aktualniRada,
                           bool pripravitIKulate, std::vector<tBod> &vystup, double &sx, double &sy) const {
    vystup.clear();
    ++pom.PocitadloJednotlivychKusu;
    // Only row 0 moves the order counter on, so all rows of one piece step to the same side. Rows
    // therefore have to be requested from 0 upwards.
    if (aktualniRada == 0) ++pom.PocitadloPoradi;
    const int32_t rad = std::clamp(SlapPocetRad, 0, kMaxPocetRad);
    // Pieces alternate sides of the axis: with SlapVyoseni 0.4 the first piece, counted as 1, gets
    // c = -0.2 and the second 0.2.
    double c = SlapVyoseni / 2;
    if (pom.PocitadloPoradi % 2 != 0) c = -c;
    // Spreads the rows evenly about the axis: three rows 0.5 apart are shifted by 0.5, 0 and -0.5,
    // two rows by 0.25 and -0.25.
    if (rad > 1) c -= float(aktualniRada - (rad - 1) / 2.0f) * float(SlapRoztecRad);
    const double dx = x2 - x1, dy = y2 - y1, L = SlapRoztec;
    // For a piece one pitch long, (-dy / L, dx / L) is the unit normal to the left, so a positive
    // c moves the stone to the left of the axis.
    sx = (x1 + x2) / 2 - c * dy / L;
    sy = (y1 + y2) / 2 + c * dx / L;
    const tBod s{sx, sy};
    switch (Typ) {
    case 1: {
        // Half the stone across (along the left normal) and half along the piece.
        const double L2 = double(float(2 * L));
        // For a piece 0.5 long along x and a stone 0.4 wide and 0.6 long, wy is 0.2 and lx 0.3.
        // The corners run from front right over front left round to back right.
        const double wx = -dy * SlapSirka / L2, wy = dx * SlapSirka / L2;
        const double lx = dx * SlapDelka / L2, ly = dy * SlapDelka / L2;
        vystup = {{s.xx - wx + lx, s.yy - wy + ly},
                  {s.xx + wx + lx, s.yy + wy + ly},
                  {s.xx + wx - lx, s.yy + wy - ly},
                  {s.xx - wx - lx, s.yy - wy - ly}};
        break;
    }
    case 2:
        if (pripravitIKulate)
            for (int i = 1; i <= 45; ++i) {
                const double a = i * 8 * M_PI / 180;
                vystup.push_back({s.xx + SlapSirka / 2 * std::cos(a), s.yy + SlapSirka / 2 * std::sin(a)});
            }
        break;
    case 3: {
        // The shape is random but must look the same in each drawing, so the generator is seeded
        // from the low 32 bits of the centre's coordinate sum. Its former state is put back
        // afterwards, so other users of the generator do not notice.
        const uint32_t puvodni = Grafika::DejStavNahody();
        const double soucet = sx + sy;
        uint64_t bity;
        std::memcpy(&bity, &soucet, 8);
        Grafika::NastavStavNahody(uint32_t(bity));
        const int m = 5 + Grafika::Nahodne(6);
        for (int i = 0; i < m; ++i) {
            // The order of the draws, count first and then angle and radius for each corner,
            // determines the shape; changing it would change existing stones. A draw of 0 gives a
            // radius of half SlapSirka, a draw of 1 gives 0.4 of it. For draws between 0 and 1 the
            // angle shifts by less than half a step, so corners keep their order.
            const double a = 2 * M_PI * i / m + (Grafika::Nahodne() - 0.5) * M_PI / (m + 1);
            const double r = SlapSirka * (0.5 - 0.1 * Grafika::Nahodne());
            vystup.push_back({s.xx + r * std::cos(a), s.yy + r * std::sin(a)});
        }
        Grafika::NastavStavNahody(puvodni);
        break;
    }
    default:
        break;
    }
}

namespace {
// Carries the state through the untyped data pointer of the line callbacks. The counters in pom
// must outlive a single call, as they decide the side of the next piece.
struct tKladeniSlapaku {
    const tCesta *cesta;
    tCesta::tPomCesta pom;
    bool kulate;
    std::vector<tCesta::tSlapak> *vysledek;
    int64_t limit;
};

// Called once for each piece of the axis and lays one stone per row, stopping at the limit.
void KusSlapaku(tPlatno *, void *data, int32_t, double x1, double y1, double x2, double y2) {
    auto &k = *static_cast<tKladeniSlapaku *>(data);
    const int32_t rad = std::clamp(k.cesta->SlapPocetRad, 0, tCesta::kMaxPocetRad);
    for (int32_t r = 0; r < rad && int64_t(k.vysledek->size()) < k.limit; ++r) {
        tCesta::tSlapak s;
        k.cesta->PripravSlapak(x1, y1, x2, y2, k.pom, r, k.kulate, s.Body, s.Stred.xx, s.Stred.yy);
        k.vysledek->push_back(std::move(s));
    }
}

// Only the end point is passed on, because the cutter already holds the previous one, starting
// with the point given to Init.
void DoRezace(tPlatno *, void *data, int32_t, double, double, double x2, double y2) {
    static_cast<tVlnLine *>(data)->LineTo(x2, y2);
}

// Pieces of the centre line cut at the pitch, each handed to the callback.
void RezejStredniCaru(const tLomenaCara &l, double ax, double ay, double uhel, double roztec, tLine kus, void *data) {
    if (l.PocetVrcholu() < 2) return;
    // The cutter's starting point must go through the same turn and shift as the line walked
    // below, or the first piece would begin in the wrong place.
    const tBod start = Transformuj(B(l.Vrcholy[0]), ax, ay, uhel);
    tVlnLine rezac;
    rezac.Init(nullptr, true, start.xx, start.yy, kus, nullptr, true, false, false, roztec, 0, data);
    // The closing flag is masked out, so an axis is walked as an open line. Mind the last
    // arguments: here ay comes before ax.
    WalkPolyline(nullptr, &rezac, 0, 1e-4, &DoRezace, false, false, 0, l.tCary & ~tcUzavrena, l.Vrcholy.data(),
                 l.PocetVrcholu(), uhel, ay, ax);
    rezac.Close();
}

void PocitejKus(tPlatno *, void *data, int32_t, double, double, double, double) { ++*static_cast<int64_t *>(data); }
} // namespace

// Returns the stones in order along the axis, row after row within a piece, for an axis placed at
// ax, ay and uhel. A continuous path gives none.
std::vector<tCesta::tSlapak> tCesta::DejSlapaky(double ax, double ay, double uhel, bool pripravitIKulate) const {
    std::vector<tSlapak> v;
    if (Typ == 0 || fCary.empty()) return v;
    tKladeniSlapaku k{this, {this, 0, 0}, pripravitIKulate, &v, INT32_MAX};
    RezejStredniCaru(fCary[0], ax, ay, uhel, SlapRoztec, &KusSlapaku, &k);
    return v;
}

// Counts pieces without building stones: 12 pieces in 2 rows make 24. The pitch and the clamping
// of rows must match DejSlapaky, or the count shown would differ from what is drawn. The product
// is formed in 64 bits and capped.
int32_t tCesta::DejPocetSlapaku() const {
    if (Typ == 0 || fCary.empty()) return 0;
    int64_t kusu = 0;
    RezejStredniCaru(fCary[0], X, Y, Uhel, SlapRoztec, &PocitejKus, &kusu);
    const int64_t n = kusu * std::clamp<int64_t>(SlapPocetRad, 0, kMaxPocetRad);
    return int32_t(std::min<int64_t>(n, INT32_MAX));
}

void tCesta::PripravBBox2D() {
    // Stepping stones are laid in rows about the axis: a path of stones is always drawn.
    if (Typ != 0) BBox2DState = bbsUnableToCompute;
    else tKomunikace0::PripravBBox2D();
}

void tCesta::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 18, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const double uhel = Uhel + au;
    if (Typ != 0) {
        const float kryti = c.Opacity();
        // Stones of a selected path are drawn at half opacity; the old value returns before the
        // axis is drawn over them.
        if (Sel) c.SetOpacity(kryti / 2);
        for (const tSlapak &s : DejSlapaky(ax, ay, uhel, false)) {
            if (Typ == 2) {
                // DejSlapaky was asked not to outline round stones, so the 45 points needed for
                // hatching are made here, while the visible edge is a true ellipse.
                std::vector<tBod> kruh;
                for (int i = 1; i <= 45; ++i) {
                    const double a = i * 8 * M_PI / 180;
                    kruh.push_back({s.Stred.xx + SlapSirka / 2 * std::cos(a), s.Stred.yy + SlapSirka / 2 * std::sin(a)});
                }
                Komunikace::Vysrafuj(kde, this, Sel, Srafovani, kruh);
                const double r = SlapSirka / 2;
                if (!kde->ObdelnikMinMaxJeMimoLimity(s.Stred.xx - r, s.Stred.yy - r, s.Stred.xx + r, s.Stred.yy + r))
                    c.Ellipse(s.Stred.xx - r, s.Stred.yy - r, s.Stred.xx + r, s.Stred.yy + r);
            } else {
                Komunikace::Vysrafuj(kde, this, Sel, Srafovani, s.Body);
                Komunikace::KresliBody(kde, s.Body, true);
            }
        }
        c.SetOpacity(kryti);
        // The axis of a stone path shows only while the path is selected.
        if (Sel && !fCary.empty()) {
            tObrysPresny o;
            PridejLokalni(o, fCary[0].Vrcholy, ax, ay, uhel);
            Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, o, false), false);
        }
    } else if (MaPlatnouCaru()) {
        std::vector<tBod> obrys = Komunikace::BodyProKresleni(kde, DejCelyObrysPresny(ax, ay, uhel, 29), false);
        Komunikace::Vysrafuj(kde, this, Sel, Srafovani, obrys);
        KresliHrany(kde, ax, ay, uhel);
        // KresliHrany stops at the band's corners, so the lines on into an attached area are added
        // one by one, shifted from the element's place to the drawn one.
        const tProdlouzeniKomunikace p = DEJPRODLOUZENI(29);
        const double ox = ax - X, oy = ay - Y;
        for (const auto &e : p)
            if (e.Prodlouzeno) c.Line(e.x1 + ox, e.y1 + oy, e.x2 + ox, e.y2 + oy);
    }
    Rukojeti(this, kde, ax, ay, au);
}

// With a null kdo just the kind code is returned and nothing is measured; DEJPRODLOUZENI asks in
// this way.
uint16_t tCesta::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (!kdo) return kpCesta;
    auto *ja = const_cast<tCesta *>(this);
    kdo->Kat = 3;
    kdo->KKat = 18;
    if (Typ != 0) kdo->Info1 = QStringLiteral("Počet šlapáků: %1").arg(DejPocetSlapaku());
    else
        kdo->Info1 = QStringLiteral("plocha %1 m², obvod %2 m")
                         .arg(UNI::CisloMistne(ja->SpocitejPlochu(), 2))
                         .arg(UNI::CisloMistne(ja->SpocitejDelku(false), 2));
    // A continuous path with two sides has no centre line whose length could be shown.
    if (!(Typ == 0 && DveStrany)) kdo->Info2 = QStringLiteral("délka %1 m").arg(UNI::CisloMistne(ja->SpocitejDelku(true), 2));
    return kpCesta;
}

// --- stream --------------------------------------------------------------------------------

tPotok::tPotok(tProjekt *projekt) : tKomunikace0(projekt) { Material->SetTextInt(2); }

void tPotok::Get(TStream &s) {
    tKomunikace0::Get(s);
    // The base class still has to read the stored material to move the stream on; for older data
    // it is then replaced by the default one.
    if (ReadVersion() < 3392) Material->SetTextInt(2);
}

void tPotok::Changed(tTypZmeny zmena, double dx, double dy) {
    tKomunikace0::Changed(zmena, dx, dy);
    if (zmena != chNovy && zmena != chZacinaMenit) OpravNapojeni(0, 1, zmena != chMazani);
}

void tPotok::OpravNapojeni(int konec1, int konec2, bool smiPripojit) {
    // A factor of 25 means a search within five widths of the end. Streams join kpJezirko areas
    // and no junctions.
    OpravNapojeniObecne(konec1, konec2, smiPripojit, false, kpJezirko, 25);
}

void tPotok::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 32, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const double uhel = Uhel + au;
    if (MaPlatnouCaru()) {
        // The hatching goes first, so the edges are drawn on top of it.
        Komunikace::Vysrafuj(kde, this, Sel, Srafovani,
                             Komunikace::BodyProKresleni(kde, DejCelyObrysPresny(ax, ay, uhel, 9), false));
        KresliHrany(kde, ax, ay, uhel);
        const double ox = ax - X, oy = ay - Y;
        for (int kon = 0; kon < 2; ++kon) {
            auto *plo = Najdi<tPlocha0>(this, kr[kon]);
            tBod lb, pb, rl, rp, x;
            if (!plo || plo->WhoAmI(nullptr, nullptr) != kpJezirko || !plo->JEKOMUNIKACEPRODLOUZENA(IdPrvku(), kon, lb, pb))
                continue;
            if (!DejKonecKomunikace(kon, true, rl, x) || !DejKonecKomunikace(kon, false, rp, x)) continue;
            c.Line(rl.xx + ox, rl.yy + oy, lb.xx, lb.yy);
            c.Line(rp.xx + ox, rp.yy + oy, pb.xx, pb.yy);
        }
    }
    Rukojeti(this, kde, ax, ay, au);
}

uint16_t tPotok::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (!kdo) return kpPotok;
    auto *ja = const_cast<tPotok *>(this);
    kdo->Kat = 4;
    kdo->KKat = 32;
    kdo->Info1 = QStringLiteral("plocha %1 m², obvod %2 m")
                     .arg(UNI::CisloMistne(ja->SpocitejPlochu(), 2))
                     .arg(UNI::CisloMistne(ja->SpocitejDelku(false), 2));
    if (!DveStrany) kdo->Info2 = QStringLiteral("délka %1 m").arg(UNI::CisloMistne(ja->SpocitejDelku(true), 2));
    return kpPotok;
}

void tKomunikace0::PripravObalku() {
    // The base class sets the box that the next step widens to take in the drawing, so the order
    // matters.
    tLomenice::PripravObalku();
    ObalkaKresby::RozsirOKresbu(*this, Obalka);
}
