/*
 * Keeps one utility line of a plan, draws it with repeated symbols and answers whether a point or
 * polyline comes into its protection zone. Drawing hands the first line to a tVlnLine, which cuts
 * it into pieces and calls Kresli for them; the box for culling repeats the same scale limits and
 * offset lines, so the two have to be changed together. Changed starts a check of the plants,
 * while NejakaPorusuje answers for a selection or for the networks cached by SiteSeznamu.
 */
#include "elements/landscape/IngSite.h"

#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VlnLine.h"
#include "project/ObalkaKresby.h"

tIngSite::tIngSite(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tIngSite::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF001);
}

// The order of the values is the file format and has to match Get. A new value goes at the end and
// needs its own version test there, as MeritkoCar has.
void tIngSite::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Typ, Nadzemni, StdOchrPasmo, OchrPasmo, MeritkoCar);
}

void tIngSite::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Typ, Nadzemni, StdOchrPasmo, OchrPasmo);
    // Files up to version 6071 hold no scale, so MeritkoCar keeps the value it had; reading it
    // anyway would take bytes belonging to the next data.
    if (ReadVersion() > 6071) MeritkoCar = ReadValueStrict<double>(s);
}

void tIngSite::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tIngSite *>(zdroj)) {
        Typ = z->Typ;
        Nadzemni = z->Nadzemni;
        StdOchrPasmo = z->StdOchrPasmo;
        OchrPasmo = z->OchrPasmo;
        MeritkoCar = z->MeritkoCar;
    }
}

void tIngSite::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    Typ = info.typ;
    if (info.OpeningVer >= 210) Nadzemni = ReadValueStrict<uint8_t>(s) != 0;
}

// Type 1 and every type outside 2 to 7 share category 26, so an unknown type still gets a category
// to be drawn with.
int16_t tIngSite::Typ2Kategorie(int typ) {
    switch (typ) {
    case 2: return 27;
    case 3: return 28;
    case 4: return 29;
    case 5: return 30;
    case 6: return 31;
    case 7: return 67;
    default: return 26;
    }
}

// An own width applies when StdOchrPasmo is off. Otherwise the project's table is indexed by Typ,
// and the range test keeps other types from reaching outside entries 1 to 7; they get a width of
// 1.0.
double tIngSite::OchrannePasmo(const tProjekt *projekt) const {
    if (!StdOchrPasmo) return OchrPasmo;
    const auto &p = RostlinyVProjektu::Dej(projekt);
    return Typ >= 1 && Typ <= 7 ? p.OchrannaPasma[Typ] : 1.0;
}

uint16_t tIngSite::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 6;
        kdo->KKat = Typ2Kategorie(Typ);
        kdo->Info1 = QStringLiteral("délka %1 m").arg(UNI::CisloMistne(const_cast<tIngSite *>(this)->SpocitejDelku(false), 2));
    }
    return kpIngSite;
}

// The announcement that a change is beginning leaves the flag and the plants alone. Any other
// change sets ProbihaSmazani or clears it again, so a network being deleted has no zone any more
// when the plants are checked below.
void tIngSite::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    if (zmena == chZacinaMenit) return;
    ProbihaSmazani = zmena == chMazani;
    tProjekt *projekt = DejProjekt();
    if (!projekt) return;
    const auto &p = RostlinyVProjektu::Dej(projekt);
    // An undo or redo gives every plant whose mark the step changed back as it was.
    if (projekt->UndoZaznamy.Prohazuje()) return;
    if (p.OdlisitChybne && p.VsechnyPrvky) ZkontrolujRostliny(projekt, *p.VsechnyPrvky);
}

void tIngSite::ZkontrolujRostliny(tProjekt *projekt, const tPrvky &prvky) {
    tPrvky site;
    for (int i = 0; i < prvky.Count(); ++i)
        if (auto *s = dynamic_cast<tIngSite *>(prvky[i])) site.Add(s, false);
    for (int i = 0; i < prvky.Count(); ++i) {
        tObjektHT *o = prvky[i];
        if (!o || dynamic_cast<tIngSite *>(o)) continue;
        bool pred = false, ted = false;
        // A plant whose mark changes joins the step of the operation that changed the
        // network, as it was.
        o->Zkontroluj(projekt, &site, pred, ted);
    }
}

namespace {
// A given selection, even an empty one, replaces the full list: vsechny is then not looked at.
// With neither list the answer is false. T is a point or a polyline and picks the matching
// overload.
template <class T> bool NejakaSitPorusuje(const tProjekt *projekt, const tPrvky *vybrane, const tPrvky *vsechny, const T &kde) {
    if (vybrane) {
        for (int i = 0; i < vybrane->Count(); ++i)
            if (const auto *s = dynamic_cast<const tIngSite *>((*vybrane)[i]); s && s->PorusujeOchrannePasmo(projekt, kde)) return true;
    } else if (vsechny) {
        for (const tIngSite *s : tIngSite::SiteSeznamu(*vsechny))
            if (s->PorusujeOchrannePasmo(projekt, kde)) return true;
    }
    return false;
}
} // namespace

bool tIngSite::NejakaPorusuje(const tProjekt *projekt, const tPrvky *vybrane, const tPrvky *vsechny, const tBod &bod) {
    return NejakaSitPorusuje(projekt, vybrane, vsechny, bod);
}

bool tIngSite::NejakaPorusuje(const tProjekt *projekt, const tPrvky *vybrane, const tPrvky *vsechny, const std::vector<tBod> &cara) {
    return NejakaSitPorusuje(projekt, vybrane, vsechny, cara);
}

// The cache is one per thread and remembers a single list, by the number of its change record and
// the moment last seen, so asking about two lists in turn gathers anew on each switch. The
// returned reference points into the cache: the next call on the same thread may change it, and a
// caller must not keep it.
const std::vector<const tIngSite *> &tIngSite::SiteSeznamu(const tPrvky &prvky) {
    struct tNalezene {
        uint64_t zaznam = 0, kdy = 0;
        std::vector<const tIngSite *> site;
        std::vector<tZmenySeznamu::tZmena> zmeny;
        std::vector<std::pair<const tObjektHT *, int8_t>> posledni;
    };
    thread_local tNalezene n;
    const tZmenySeznamu &z = prvky.Zmeny();
    bool posunuto = false;
    // Many elements that came or left (a file read, a large deletion): one walk costs less.
    constexpr size_t kNejvicZmen = 256;
    if (n.zaznam == z.Cislo() && z.Od(n.kdy, n.zmeny, posunuto) && n.zmeny.size() <= kNejvicZmen) {
        // Each element that came or left counts by its last such entry: one put in last is in
        // the list now, so alive; one taken out last may be freed since and is never touched
        // (only its address is compared). An element changed in place stays what it is.
        n.posledni.clear();
        for (const tZmenySeznamu::tZmena &m : n.zmeny) {
            if (m.Pocet == 0) continue;
            auto it = std::find_if(n.posledni.begin(), n.posledni.end(),
                                   [&](const auto &p) { return p.first == m.Prvek; });
            if (it == n.posledni.end()) n.posledni.emplace_back(m.Prvek, m.Pocet);
            else it->second = m.Pocet;
        }
        for (const auto &[prvek, pocet] : n.posledni) {
            // Removing first and adding after keeps an element from standing twice in the list.
            // With entries in, out, in for one network the last is positive, so it is removed if
            // present and put back once.
            std::erase_if(n.site, [p = prvek](const tIngSite *s) { return static_cast<const tObjektHT *>(s) == p; });
            if (pocet > 0)
                if (const auto *s = dynamic_cast<const tIngSite *>(prvek)) n.site.push_back(s);
        }
    } else {
        n.site.clear();
        for (int i = 0; i < prvky.Count(); ++i)
            if (const auto *s = dynamic_cast<const tIngSite *>(prvky[i])) n.site.push_back(s);
        n.zaznam = z.Cislo();
    }
    n.kdy = z.Ted();
    return n.site;
}

void tIngSite::ZrusBoxy(tProjekt &projekt) {
    for (int i = 0; i < projekt.VsechnyPrvky.Count(); ++i)
        if (auto *s = dynamic_cast<tIngSite *>(projekt.VsechnyPrvky.GetItem(i))) s->VymazBBox2D();
}

void tIngSite::PripravBBox2D() {
    if (fCary.empty() || fCary[0].PocetVrcholu() < 2) {
        PripravBBoxZCar2DSPresahem(0);
        return;
    }
    const tLomenaCara &cara = fCary[0];
    const int n = cara.PocetVrcholu();
    // A segment is cut into the whole number of equal pieces nearest to the symbol length, so a
    // piece is never longer than its segment nor than one and a half symbol lengths (pieces
    // grow only on a segment of absurdly many). A symbol stands at most a third of its piece
    // beside it or beyond its end.
    double nejdelsi = 0;
    for (int i = 1; i < n; ++i) {
        const tVrchol &a = cara.Vrcholy[size_t(i - 1)], &b = cara.Vrcholy[size_t(i)];
        nejdelsi = std::max(nejdelsi, std::hypot(b.xx - a.xx, b.yy - a.yy));
    }
    const double meritko = std::isfinite(MeritkoCar) ? std::clamp(MeritkoCar, 0.1, 1000.0) : 1.0;
    const double L = 0.7 * meritko;
    // With scale 1 and a longest segment of 10, L is 0.7, kus is min(10, 1.05) = 1.05 and the
    // margin 0.42. A longest segment of 0.5 gives kus 0.5 and a margin of 0.2.
    const double kus = std::min(nejdelsi, 1.5 * std::max(L, nejdelsi / 1e5));
    const double presah = Typ >= 1 && Typ <= 6 ? 0.4 * kus : 0;
    std::vector<tVrchol> pasmo;
    const tProjekt *projekt = DejProjekt();
    if (RostlinyVProjektu::Dej(projekt).ZobrazitOchrannaPasma) {
        // The zone's lines are offsets with mitred corners: they reach out as far as they are
        // drawn, not only by the zone's width.
        const double w = OchrannePasmo(projekt);
        try {
            for (double o : {w, -w}) {
                const auto r = Prom::VytvorRovnobeznouCaru(cara.Vrcholy.data(), n, cara.tCary & ~tcUzavrena, false, o);
                pasmo.insert(pasmo.end(), r.begin(), r.end());
            }
        } catch (...) {
            BBox2DState = bbsUnableToCompute;
            return;
        }
    }
    PripravBBoxZCar2DSPresahem(presah, pasmo);
}

std::vector<tBod> tIngSite::DejBodyVPudorysu() const {
    std::vector<tBod> b;
    if (fCary.empty()) return b;
    const tLomenaCara &c = fCary[0];
    b.reserve(size_t(c.PocetVrcholu()));
    for (const tVrchol &v : c.Vrcholy) b.push_back(DejAbsSouradnice(v.xx, v.yy));
    return b;
}

// The distance to each segment, its ends included, is compared with the width; a point exactly at
// the edge counts as inside. A network being deleted or with under two vertices gives false.
bool tIngSite::PorusujeOchrannePasmo(const tProjekt *projekt, const tBod &bod) const {
    if (ProbihaSmazani || fCary.empty() || fCary[0].PocetVrcholu() < 2) return false;
    const double w = OchrannePasmo(projekt);
    const std::vector<tBod> b = DejBodyVPudorysu();
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (std::fabs(Vzorce::VzdalenostBoduOdUsecky(bod, b[i], b[i + 1], Vzorce::kObaKonce)) <= w) return true;
    return false;
}

bool tIngSite::PorusujeOchrannePasmo(const tProjekt *projekt, const std::vector<tBod> &lomena) const {
    if (ProbihaSmazani || fCary.empty() || fCary[0].PocetVrcholu() < 2) return false;
    const double w = OchrannePasmo(projekt);
    const std::vector<tBod> b = DejBodyVPudorysu();
    // A single point has no segment for the loops below, so it goes to the test for points. An
    // empty polyline finds nothing and gives false.
    if (lomena.size() == 1) return PorusujeOchrannePasmo(projekt, lomena[0]);
    for (size_t i = 0; i + 1 < b.size(); ++i)
        for (size_t j = 0; j + 1 < lomena.size(); ++j)
            if (Vzorce::VzdalenostUsecek(b[i], b[i + 1], lomena[j], lomena[j + 1]) <= w) return true;
    return false;
}

namespace {

// Passed through tVlnLine to Kresli as a raw pointer, so it has to outlive the drawing of the
// line; h is the period in pieces at which a symbol returns.
struct tDataSite {
    const tIngSite *site;
    tPlatno *kde;
    int h;
};

// Draws piece k of the cut line, plain or with the symbol. Symbols stand on the pieces whose
// remainder by h is 3: 3, 9, 15 for h = 6 and 3, 11, 19 for h = 8. Types outside 1 to 6 have none.
void Kresli(tPlatno *kde, void *data, int32_t k, double x1, double y1, double x2, double y2) {
    const auto &d = *static_cast<tDataSite *>(data);
    tUniCanvas &c = *kde->UniCanvas;
    const double Dx = x2 - x1, Dy = y2 - y1, l = std::hypot(Dx, Dy);
    // A piece of no length has no direction: it carries no symbol.
    if (k < 0 || k % d.h != 3 || !(l > 0) || d.site->Typ < 1 || d.site->Typ > 6) {
        c.Line(x1, y1, x2, y2);
        return;
    }
    // A symbol reaches at most its piece's length beside the piece. One wholly outside the
    // drawn area draws nothing: a long line of short waves would flatten every curve of it.
    if (kde->ObdelnikMinMaxJeMimoLimity(std::min(x1, x2) - l, std::min(y1, y2) - l, std::max(x1, x2) + l,
                                        std::max(y1, y2) + l))
        return;
    // t is the unit direction of the piece and n its unit normal; for a piece along positive x, n
    // is (0, -1). Points are built from S, E or M by steps along both, so a symbol scales with the
    // length of its piece.
    const tBod S{x1, y1}, E{x2, y2}, t{Dx / l, Dy / l}, n{Dy / l, -Dx / l}, M{x1 + Dx / 2, y1 + Dy / 2};
    auto bod = [](const tBod &p, double a, const tBod &u, double b, const tBod &v) {
        return tBod{p.xx + a * u.xx + b * v.xx, p.yy + a * u.yy + b * v.yy};
    };
    auto krivka = [&](const tBod &a, const tBod &r, const tBod &b) {
        Prvky1::KvadratickaKrivka(kde->BezierNLQ1, a, r, b,
                                  [&c](double ax, double ay, double bx, double by) { c.Line(ax, ay, bx, by); });
    };
    const double l5 = l / 5, l3 = l / 3, l4 = l / 4;
    switch (d.site->Typ) {
    case 1: {
        c.Line(x1, y1, x2, y2);
        const tBod b[3] = {bod(E, -l5, t, l5, n), E, bod(E, -l5, t, -l5, n)};
        c.PolyLine(b, 3);
        break;
    }
    case 2:
        c.Line(x1, y1, x2, y2);
        krivka(bod(E, l5, t, l5, n), bod(E, 0, t, l5, n), E);
        krivka(E, bod(E, 0, t, -l5, n), bod(E, l5, t, -l5, n));
        break;
    case 3: {
        // For a piece from (0, 0) to (3, 0) the points are (0, 0), (1, 0), (1, -1), (2, -1), (2,
        // 0), (3, 0): the line itself makes the step, so no straight line is drawn under it.
        const tBod b[6] = {S, bod(S, l3, t, 0, n), bod(S, l3, t, l3, n), bod(S, 2 * l3, t, l3, n), bod(S, 2 * l3, t, 0, n), E};
        c.PolyLine(b, 6);
        break;
    }
    case 4: {
        const tBod b[5] = {S, bod(S, l3, t, 0, n), bod(S, l3, t, l3, n), bod(S, 2 * l3, t, 0, n), E};
        c.PolyLine(b, 5);
        const tBod s[3] = {bod(E, -l5, t, l5, n), E, bod(E, -l5, t, -l5, n)};
        c.PolyLine(s, 3);
        break;
    }
    case 5:
        krivka(S, bod(S, l4, t, l4, n), M);
        krivka(M, bod(S, 3 * l4, t, -l4, n), E);
        break;
    case 6:
        c.Line(x1, y1, x2, y2);
        c.Line(M.xx + l4 * n.xx, M.yy + l4 * n.yy, M.xx - l4 * n.xx, M.yy - l4 * n.yy);
        break;
    default: break;
    }
}

} // namespace

void tIngSite::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    const tLomenaCara &cara = fCary[0];
    const int n = cara.PocetVrcholu();
    if (n >= 2) {
        UniBarvaBgra(kde, Typ2Kategorie(Typ), nullptr, 0);
        const double meritko = std::isfinite(MeritkoCar) ? std::clamp(MeritkoCar, 0.1, 1000.0) : 1.0;
        const double L = 0.7 * meritko;
        const double cu = std::cos(Uhel + au), su = std::sin(Uhel + au);
        // Turns a vertex by Uhel + au and then shifts it to the given place; the zone's offsets
        // are built in the element's own coordinates and pass through the same step.
        auto abs = [&](const tVrchol &v) { return tBod{ax + v.xx * cu - v.yy * su, ay + v.xx * su + v.yy * cu}; };
        tDataSite data{this, kde, Nadzemni ? 8 : 6};
        tVlnLine vln;
        const tBod b0 = abs(cara.Vrcholy[0]);
        // Every segment is cut on its own into the whole number of equal pieces nearest to L.
        vln.Init(kde, true, b0.xx, b0.yy, &Kresli, nullptr, false, !Nadzemni, true, L, 0, &data);
        for (int i = 1; i < n; ++i) {
            const tBod b = abs(cara.Vrcholy[size_t(i)]);
            vln.LineTo(b.xx, b.yy);
        }
        const auto &p = RostlinyVProjektu::Dej(kde->Projekt ? kde->Projekt : DejProjekt());
        if (p.ZobrazitOchrannaPasma) {
            tUniCanvas &c = *kde->UniCanvas;
            const double w = OchrannePasmo(DejProjekt());
            // The canvas pen outlives this method, so it goes back to solid on both ways out; an
            // error in the offsets passes on to the caller.
            c.XXPen.SetStyle(psDash);
            c.Brush.SetStyle(bsClear);
            try {
                for (double o : {w, -w}) {
                    const auto r = Prom::VytvorRovnobeznouCaru(cara.Vrcholy.data(), n, cara.tCary & ~tcUzavrena,
                                                               false, o);
                    std::vector<tBod> b;
                    b.reserve(r.size());
                    for (const auto &v : r) b.push_back(abs(v));
                    c.PolyLine(b.data(), int(b.size()));
                }
            } catch (...) {
                c.XXPen.SetStyle(psSolid);
                throw;
            }
            c.XXPen.SetStyle(psSolid);
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tIngSite::PripravObalku() {
    tLomenice::PripravObalku();
    ObalkaKresby::RozsirOKresbu(*this, Obalka);
}
