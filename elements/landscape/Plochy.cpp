// Areas that bands end in: the paved area and the pond.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/NapojeniVOkoli.h"
#include "project/BlizkePrvky.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// An area a path's change reshapes joins the operation's undo step as it stands, so that undo
// gives back its records of the ends and its outline just as they were, not worked out anew.
void DoKrokuOperace(const tObjektHT &prvek) {
    if (tProjekt *p = prvek.DejProjekt(); p && prvek.Rodic()) p->UndoZaznamy.PridejZmeneny(prvek, *prvek.Rodic());
    // What follows reshapes it: the searches of a bulk edit place it anew.
    BlizkePrvky::ZmenaTvaru(&prvek);
}

tBod Transformuj(const tBod &p, double ax, double ay, double uhel) {
    if (uhel == 0) return {p.xx + ax, p.yy + ay};
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {p.xx * c - p.yy * s + ax, p.xx * s + p.yy * c + ay};
}

void ZapisZaznamy(TStream &s, const std::vector<tZaznamKonce> &z) {
    WriteValue<int32_t>(s, int32_t(z.size()));
    for (const auto &c : z) WriteValues(s, c.Id, c.Konec, c.Hodnota);
}

void CtiZaznamy(TStream &s, std::vector<tZaznamKonce> &z) {
    z.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    if (n < 0) throw ExStream(QStringLiteral("Poškozený záznam prvku: neplatný počet připojených cest (%1).").arg(n));
    CheckCount(s, n, tZaznamKonce::kVelikost);
    z.resize(size_t(n));
    for (auto &c : z) ReadValuesStrict(s, c.Id, c.Konec, c.Hodnota);
}

} // namespace

// The band records of junctions and areas share their stream form.
namespace Komunikace {
void ZapisZaznamyKoncu(TStream &s, const std::vector<tZaznamKonce> &z) { ZapisZaznamy(s, z); }
void CtiZaznamyKoncu(TStream &s, std::vector<tZaznamKonce> &z) { CtiZaznamy(s, z); }
} // namespace Komunikace

tPlocha0::tPlocha0(tProjekt *projekt) : tLomenice(projekt), Material(std::make_unique<tMaterial>()) {
    VratitVychoziTvar();
}

tPlocha0::~tPlocha0() = default;

void tPlocha0::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[4] = {{-1.5, -1.5, 0}, {-1.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};
    VytvorCaru(4, v, 0xF00B);
}

void tPlocha0::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, Dosah);
    ZapisZaznamy(s, Cesty);
    Material->Put(s);
    Srafovani.Put(s);
}

void tPlocha0::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    Dosah = ReadValueStrict<double>(s);
    CtiZaznamy(s, Cesty);
    Material->Get(s);
    if (v > 3351) Srafovani.Get(s);
}

void tPlocha0::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPlocha0 *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Dosah = z->Dosah;
    Material->Assign(z->Material.get());
    Srafovani.Assign(&z->Srafovani);
}

tBodCary tPlocha0::DejBodCary(int16_t cara, int32_t bod) const {
    tBodCary b = tLomenice::DejBodCary(cara, bod);
    if (cara > 0) b.kat = 2;
    return b;
}

void tPlocha0::DejOdkazy(std::vector<int32_t> &ids) const {
    for (const tZaznamKonce &z : Cesty) ids.push_back(z.Id);
}

void tPlocha0::Precisluj(int32_t stare, int32_t nove) {
    tLomenice::Precisluj(stare, nove);
    for (auto &c : Cesty)
        if (c.Id == stare) c.Id = nove;
}

void tPlocha0::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    UNI::PreskocBajty(s, 4);
}

void tPlocha0::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get2(s, info);
    UNI::PreskocBajty(s, 2);
    Cesty.clear();
    if (DejPocetCar() >= 2) {
        CheckCount(s, DejPocetCar() - 1, 6);
        for (int16_t i = 1; i < DejPocetCar(); ++i) {
            tZaznamKonce z;
            z.Id = ReadValueStrict<uint16_t>(s);
            z.Konec = uint8_t(ReadValueStrict<uint8_t>(s) - 1);
            UNI::PreskocBajty(s, 3);
            Cesty.push_back(z);
        }
    }
}

void tPlocha0::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) Material->PridejPouzitouExtTexturu(*pouzite);
}

tObrysPresny tPlocha0::DejPouziteCary(double ax, double ay, double uhel, bool jenObrys) const {
    tObrysPresny o;
    const int16_t od = (jenObrys || !MaKusy()) ? 0 : 1;
    const int16_t po = (jenObrys || !MaKusy()) ? 0 : int16_t(DejPocetCar() - 1);
    for (int16_t c = od; c <= po && c < DejPocetCar(); ++c) {
        const tLomenaCara &l = fCary[size_t(c)];
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, ax, ay);
    }
    return o;
}

double tPlocha0::SpocitejPlochu() { return PresneMereni::Plocha(DejPouziteCary(0, 0, 0, false)); }

bool tPlocha0::CaruLzeObratit(int16_t cara) const {
    if (cara != 0 || !tLomenice::CaruLzeObratit(cara) || fCary.empty()) return false;
    const int32_t t = fCary[0].tCary;
    return !((t & tcUzavrena) && (t & (tcObrys | tcOtacetSmer)) == (tcObrys | tcOtacetSmer));
}

bool tPlocha0::PlochaJeZaporna() { return PresneMereni::PlochaZaporna(DejPouziteCary(0, 0, 0, false)); }

double tPlocha0::SpocitejDelku(bool) {
    if (!MaKusy()) return tLomenice::SpocitejDelku(false);
    return PresneMereni::Delka(DejPouziteCary(0, 0, 0, false), false);
}

bool tPlocha0::PRUSECIKSPLOCHOU(const tBod &roh, const tBod &vnitrni, tBod &prusecik, int32_t &poradi,
                                double &poziceNaUsecce) const {
    if (fCary.empty() || fCary[0].PocetVrcholu() < 2) return false;
    const tBod C = BodDoSouradnicPrvku(roh), P = BodDoSouradnicPrvku(vnitrni);
    const auto &v = fCary[0].Vrcholy;
    const int32_t n = int32_t(v.size());
    bool nalezeno = false;
    double nejlepsi = 0;
    for (int32_t i = 0; i < n; ++i) {
        const tBod A{v[size_t(i)].xx, v[size_t(i)].yy}, Bb{v[size_t((i + 1) % n)].xx, v[size_t((i + 1) % n)].yy};
        tBod X;
        double t = 0, u = 0;
        if (!Vzorce::PrusecikUsecek(P, C, A, Bb, false, X, &t, &u)) continue;
        if (!(u >= 0 && u <= 1 && t > 1)) continue;
        if (!nalezeno || t < nejlepsi) {
            nalezeno = true;
            nejlepsi = t;
            prusecik = X;
            poradi = i;
            poziceNaUsecce = u;
        }
    }
    if (nalezeno) prusecik = DejAbsSouradnice(prusecik);
    return nalezeno;
}

bool tPlocha0::JEKOMUNIKACEPRODLOUZENA(int32_t cislo, int kon, tBod &levy, tBod &pravy) const {
    int k = -1;
    for (size_t i = 0; i < Cesty.size(); ++i)
        if (Cesty[i].Id == cislo && Cesty[i].Konec == kon) {
            k = int(i);
            break;
        }
    if (k < 0 || k >= DejPocetCar() - 1) return false;
    const tLomenaCara &za = fCary[size_t(k + 1)];
    const tLomenaCara &pred = fCary[size_t(k == 0 ? DejPocetCar() - 1 : k)];
    if (za.Vrcholy.empty() || pred.Vrcholy.empty()) return false;
    tVrchol l = za.Vrcholy.front(), p = pred.Vrcholy.back();
    // The piece behind a mouth starts at its left point, unless the band reaches the outline
    // from within (its end inside the area), where the mouth runs the other way along the
    // outline: the record's place of the right point tells which of the two it is.
    const auto &v = fCary[0].Vrcholy;
    const int32_t n = int32_t(v.size());
    const double poz = Cesty[size_t(k)].Hodnota;
    if (n >= 2 && std::isfinite(poz) && poz >= 0 && poz <= n) {
        const int32_t i = std::min(int32_t(poz), n - 1);
        const double u = poz - i;
        const tVrchol &a = v[size_t(i)], &b = v[size_t((i + 1) % n)];
        const double rx = a.xx + u * (b.xx - a.xx), ry = a.yy + u * (b.yy - a.yy);
        if (std::hypot(l.xx - rx, l.yy - ry) < std::hypot(p.xx - rx, p.yy - ry)) std::swap(l, p);
    }
    levy = DejAbsSouradnice(l.xx, l.yy);
    pravy = DejAbsSouradnice(p.xx, p.yy);
    return true;
}

void tPlocha0::PRIPOJCESTU(int32_t cislo, int kon, tKomunikace0 *co, bool propocist) {
    if (!co || kon < 0 || kon > 1) return;
    tBod rohL, vnL, rohP, vnP, x;
    int32_t i;
    double u, poz = 0;
    if (!co->DejKonecKomunikace(kon, true, rohL, vnL) || !co->DejKonecKomunikace(kon, false, rohP, vnP)) return;
    if (!PRUSECIKSPLOCHOU(rohL, vnL, x, i, u) || !PRUSECIKSPLOCHOU(rohP, vnP, x, i, poz)) return;
    poz += i;
    for (const auto &c : Cesty)
        if (c.Id == cislo && c.Konec == kon) return;
    DoKrokuOperace(*this);
    const auto kam = std::find_if(Cesty.begin(), Cesty.end(), [poz](const tZaznamKonce &c) { return !(c.Hodnota < poz); });
    Cesty.insert(kam, tZaznamKonce{cislo, uint8_t(kon), poz});
    co->kr[kon] = IdPrvku();
    if (propocist) PROPOCTI();
}

void tPlocha0::ODPOJCESTU(int32_t cislo, int kon, tKomunikace0 *co, bool propocist) {
    const auto it = std::find_if(Cesty.begin(), Cesty.end(),
                                 [&](const tZaznamKonce &c) { return c.Id == cislo && c.Konec == kon; });
    if (it != Cesty.end()) {
        DoKrokuOperace(*this);
        Cesty.erase(it);
        if (propocist) PROPOCTI();
    }
    if (co && kon >= 0 && kon <= 1) co->kr[kon] = 0;
}

void tPlocha0::PROPOCTI() {
    DoKrokuOperace(*this);
    while (DejPocetCar() > 1) OdstranCaru(int16_t(DejPocetCar() - 1), true);
    if (fCary.empty()) return;
    struct tUsti {
        tZaznamKonce z;
        tBod L, R;
        double pL, pR;
        bool prohozene = false;  // L comes first along the outline
        // The mouth's first and last place along the outline.
        const tBod &Prvni() const { return prohozene ? L : R; }
        const tBod &Posledni() const { return prohozene ? R : L; }
        double PrvniPoz() const { return prohozene ? pL : pR; }
        double PoslPoz() const { return prohozene ? pR : pL; }
    };
    std::vector<tUsti> usti;
    for (const auto &z : Cesty) {
        tKomunikace0 *k = Komunikace::NajdiKomunikaci(this, z.Id);
        tBod rohL, vnL, rohP, vnP;
        tUsti u{z, {}, {}, 0, 0, false};
        int32_t iL = 0, iP = 0;
        double fL = 0, fP = 0;
        if (!k || z.Konec > 1 || !k->DejKonecKomunikace(z.Konec, true, rohL, vnL) ||
            !k->DejKonecKomunikace(z.Konec, false, rohP, vnP) || !PRUSECIKSPLOCHOU(rohL, vnL, u.L, iL, fL) ||
            !PRUSECIKSPLOCHOU(rohP, vnP, u.R, iP, fP))
            continue;
        u.pL = iL + fL;
        u.pR = iP + fP;
        usti.push_back(u);
    }
    const auto &v = fCary[0].Vrcholy;
    const int32_t n = int32_t(v.size());
    // Which way each mouth lies along the outline. A band entering a clockwise outline from
    // outside meets it with its right edge first: its mouth is the stretch from R on to L, and
    // the piece behind it starts at L. A band whose end lies inside the area reaches the far
    // side from within, and there (as along an outline running the other way) L comes first:
    // the stretch from R on to L is then the rest of the outline, and the mouth the one from L
    // on to R. The mouth is the shorter of the two stretches; its first point is where the
    // piece before it ends, its last where the piece after it starts.
    std::vector<double> kDelka(size_t(n) + 1, 0.0);
    for (int32_t i = 0; i < n; ++i) {
        const tVrchol &a = v[size_t(i)], &b = v[size_t((i + 1) % n)];
        kDelka[size_t(i) + 1] = kDelka[size_t(i)] + std::hypot(b.xx - a.xx, b.yy - a.yy);
    }
    const double obvod = kDelka[size_t(n)];
    const auto delkaK = [&](double poz) {
        const int32_t i = std::clamp(int32_t(poz), 0, n - 1);
        return kDelka[size_t(i)] + (poz - i) * (kDelka[size_t(i) + 1] - kDelka[size_t(i)]);
    };
    // The length along the outline from one place on to another.
    const auto dal = [&](double od, double k) {
        const double d = delkaK(k) - delkaK(od);
        return d < 0 ? d + obvod : d;
    };
    for (tUsti &u : usti)
        if (n > 0 && obvod > 0 && dal(u.pL, u.pR) < dal(u.pR, u.pL)) u.prohozene = true;
    std::stable_sort(usti.begin(), usti.end(), [](const tUsti &a, const tUsti &b) { return a.PrvniPoz() < b.PrvniPoz(); });
    // Each mouth keeps where it meets the outline now: a road that changed (a stream made
    // wider) is recounted here while it stays joined, and joined anew when an undo or redo
    // puts it back, and both must store the same place.
    Cesty.clear();
    for (const auto &u : usti) Cesty.push_back(tZaznamKonce{u.z.Id, u.z.Konec, u.pR});
    const size_t m = usti.size();
    for (size_t i = 0; i < m; ++i) {
        const size_t j = (i + 1) % m;
        std::vector<tVrchol> kus;
        const tBod L = BodDoSouradnicPrvku(usti[i].Posledni()), R = BodDoSouradnicPrvku(usti[j].Prvni());
        kus.push_back({L.xx, L.yy, 0});
        const int32_t tLi = int32_t(usti[i].PoslPoz()), tRi = int32_t(usti[i].PrvniPoz()), tRj = int32_t(usti[j].PrvniPoz());
        const bool kolem = j == 0 && (tRj < tLi || (tRi <= tLi && tRj <= tLi));
        if (kolem) {
            for (int32_t k = tLi + 1; k < n; ++k) kus.push_back(v[size_t(k)]);
            for (int32_t k = 0; k <= tRj && k < n; ++k) kus.push_back(v[size_t(k)]);
        } else {
            for (int32_t k = tLi + 1; k <= tRj && k < n; ++k) kus.push_back(v[size_t(k)]);
        }
        kus.push_back({R.xx, R.yy, 0});
        VytvorCaru(int32_t(kus.size()), kus.data(), 3);
    }
}

void tPlocha0::Prekresli() {
    if (tProjekt *p = DejProjekt()) p->PrekresliVsechny(false);
}

void tPlocha0::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    if (zmena == chVlozil) {
        Cesty.clear();
        return;
    }
    if (zmena == chNovy) return;
    try {
        for (const tZaznamKonce z : std::vector<tZaznamKonce>(Cesty))
            if (tKomunikace0 *k = Komunikace::NajdiKomunikaci(this, z.Id)) ODPOJCESTU(z.Id, z.Konec, k, false);
        if (zmena != chMazani && zmena != chZacinaMenit && Rodic()) {
            const tProjekt *projekt = DejProjekt();
            tPrvky &seznam = *Rodic();
            const tViditelnostVrstev *vid = seznam.ViditelnostVrstev();
            // Only the paths and streams, in list order, found through the list's places of
            // their kinds: a plan of thousands of plants is not walked for each area.
            std::vector<int> blizkeCesty, blizkePotoky;
            // In a bulk edit only those with an end within reach of the area (its HowFar
            // below the reach squared), in the same order.
            std::vector<BlizkePrvky::tObdelnik> obalka;
            const double r = std::fabs(Dosah);
            const bool blizke = BlizkePrvky::ObalkaTvaruLomenice(*this, obalka) &&
                                NapojeniVOkoli::KonceVOkoli(seznam, kpCesta, projekt, obalka[0].x1 - r, obalka[0].y1 - r,
                                                            obalka[0].x2 + r, obalka[0].y2 + r, blizkeCesty) &&
                                NapojeniVOkoli::KonceVOkoli(seznam, kpPotok, projekt, obalka[0].x1 - r, obalka[0].y1 - r,
                                                            obalka[0].x2 + r, obalka[0].y2 + r, blizkePotoky);
            const std::vector<int> &cesty = blizke ? blizkeCesty : seznam.MistaDruhu(kpCesta, projekt);
            const std::vector<int> &potoky = blizke ? blizkePotoky : seznam.MistaDruhu(kpPotok, projekt);
            std::vector<int> mista;
            mista.reserve(cesty.size() + potoky.size());
            std::merge(cesty.begin(), cesty.end(), potoky.begin(), potoky.end(), std::back_inserter(mista));
            for (int i : mista) {
                auto *k = dynamic_cast<tKomunikace0 *>(seznam[i]);
                if (!k || !SmiPripojit(k) || (projekt && !k->JeViditelny(projekt, vid))) continue;
                for (int kon = 0; kon < 2; ++kon)
                    if (k->kr[kon] == 0 && k->PripojitKPlose(kon, this)) PRIPOJCESTU(k->IdPrvku(), kon, k, false);
            }
        }
        PROPOCTI();
    } catch (...) {
        Prekresli();
        throw;
    }
    Prekresli();
}

void tPlocha0::PripravBBox2D() {
    // The first paint of a plan boxes every element: the vertices are read straight from the
    // lines (they are what DejBodCary hands out), with the same arithmetic as the generic box.
    if (fCary.empty()) {
        PripravBBoxZCar2D(true);
        return;
    }
    const double u = GetU();
    const float c = u == 0 ? 1.0f : float(std::cos(u)), s = u == 0 ? 0.0f : float(std::sin(u));
    const float x0 = float(GetX()), y0 = float(GetY());
    bool prvni = true;
    float lx = 0, ly = 0, hx = 0, hy = 0;
    for (const tLomenaCara &l : fCary)
        for (const tVrchol &v : l.Vrcholy) {
            const float x = float(v.xx), y = float(v.yy);
            const float bx = x * c - y * s + x0, by = x * s + y * c + y0;
            if (prvni) {
                lx = hx = bx;
                ly = hy = by;
                prvni = false;
                continue;
            }
            // The argument order of the box's own growing, so that a NaN ends the same way.
            lx = std::min(lx, bx);
            hx = std::max(hx, bx);
            ly = std::min(ly, by);
            hy = std::max(hy, by);
        }
    if (prvni) {
        PripravBBoxZCar2D(true);  // lines without vertices
        return;
    }
    BBox2D.x1 = lx;
    BBox2D.y1 = ly;
    BBox2D.x2 = hx;
    BBox2D.y2 = hy;
    BBox2DState = bbsReady;
}

void tPlocha0::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, DejKategorii(), nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const double uhel = Uhel + au;
    const bool obrys = Sel || !MaKusy();
    // A plan paints thousands of areas one after another: their outline and points go into
    // buffers kept from one to the next instead of fresh vectors each time.
    static thread_local tObrysPresny o;
    static thread_local std::vector<tBod> body;
    // The outline of an unselected whole area is the hatching's outline at the same
    // tolerance: flattened once for both.
    bool bodyJsouObrysem = false;
    if (Komunikace::BudeSrafovat(kde, Sel != 0, Srafovani)) {
        Komunikace::BodyProKresleni(kde, DejPouziteCary(ax, ay, uhel, obrys), false, body);
        Komunikace::Vysrafuj(kde, this, Sel, Srafovani, body);
        bodyJsouObrysem = obrys && !Sel;
    }
    const int16_t od = obrys ? 0 : 1, po = obrys ? 0 : int16_t(DejPocetCar() - 1);
    for (int16_t i = od; i <= po; ++i) {
        const tLomenaCara &l = fCary[size_t(i)];
        if (!bodyJsouObrysem) {
            o.clear();
            PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, ax, ay);
            Komunikace::BodyProKresleni(kde, o, Sel != 0, body);
        }
        Komunikace::KresliBody(kde, body, (l.tCary & tcUzavrena) != 0);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- paved area ----------------------------------------------------------------------------

tZpevnenaPlocha::tZpevnenaPlocha(tProjekt *projekt) : tPlocha0(projekt) {
    Komunikace::VychoziMaterialCesty(projekt, *Material);
}

void tZpevnenaPlocha::Put(TStream &s) const {
    tPlocha0::Put(s);
    WriteValues(s, Vyska, uint8_t(Mulcovani));
    UNI::ZapisString(s, MulcovaniNazevMaterialu);
}

void tZpevnenaPlocha::Get(TStream &s) {
    tPlocha0::Get(s);
    const int32_t v = ReadVersion();
    if (v > 3660) {
        Vyska = ReadValueStrict<double>(s);
        Mulcovani = ReadValueStrict<uint8_t>(s) != 0;
    }
    if (v > 4571) UNI::NactiString(s, ReadsAnsiStrings(), MulcovaniNazevMaterialu);
}

void tZpevnenaPlocha::Assign(const tObjektHT *zdroj) {
    if (!zdroj) return;
    tPlocha0::Assign(zdroj);
    const auto *z = dynamic_cast<const tZpevnenaPlocha *>(zdroj);
    if (!z || z == this) return;
    Vyska = z->Vyska;
    Mulcovani = z->Mulcovani;
    MulcovaniNazevMaterialu = z->MulcovaniNazevMaterialu;
}

uint16_t tZpevnenaPlocha::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (!kdo) return kpZpevnenaPlocha;
    auto *ja = const_cast<tZpevnenaPlocha *>(this);
    kdo->Kat = 3;
    kdo->KKat = 41;
    kdo->Info1 = QStringLiteral("plocha %1 m², obvod %2 m")
                     .arg(UNI::CisloMistne(ja->SpocitejPlochu(), 2))
                     .arg(UNI::CisloMistne(ja->SpocitejDelku(false), 2));
    return kpZpevnenaPlocha;
}

void tZpevnenaPlocha::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPlocha0::ImportZeStareVerze_Get(s, info);
    Material->SetTextInt(ReadValueStrict<uint8_t>(s));
}

void tZpevnenaPlocha::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    if (!(Vyska > 0) || !Mulcovani) {
        tPlocha0::DejVlastnostiMulce(material, plocha, objem);
        return;
    }
    material = MulcovaniNazevMaterialu;
    plocha = const_cast<tZpevnenaPlocha *>(this)->SpocitejPlochu();
    objem = Vyska * plocha;
}

bool tZpevnenaPlocha::SmiPripojit(const tObjektHT *prvek) const { return dynamic_cast<const tCesta *>(prvek); }

// --- pond ----------------------------------------------------------------------------------

tJezirko::tJezirko(tProjekt *projekt) : tPlocha0(projekt) {
    for (int32_t i = 0; i < DejPocetBodu(0); ++i) fCary[0].Vrcholy[size_t(i)].zp = 1;
    Material->SetTextInt(2);
}

void tJezirko::Get(TStream &s) {
    tPlocha0::Get(s);
    if (ReadVersion() <= 3392) Material->SetTextInt(2);
}

uint16_t tJezirko::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (!kdo) return kpJezirko;
    auto *ja = const_cast<tJezirko *>(this);
    kdo->Kat = 4;
    kdo->KKat = 19;
    kdo->Info1 = QStringLiteral("plocha %1 m², obvod %2 m")
                     .arg(UNI::CisloMistne(ja->SpocitejPlochu(), 2))
                     .arg(UNI::CisloMistne(ja->SpocitejDelku(false), 2));
    return kpJezirko;
}

void tJezirko::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) { tPlocha0::ImportZeStareVerze_Get(s, info); }

bool tJezirko::SmiPripojit(const tObjektHT *prvek) const { return dynamic_cast<const tPotok *>(prvek); }
