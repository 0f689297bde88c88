#include "planview/HledaniZasahu.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace HledaniZasahu {

namespace {

std::unordered_map<std::type_index, tDosah> &Registr() {
    static std::unordered_map<std::type_index, tDosah> r;
    return r;
}

// The distance of the Nikdy rule.
constexpr double kNikdy = 1e20;

struct tRostouciObal {
    tObal o;
    bool prazdny = true;
    void Pridej(double x, double y) {
        if (prazdny) {
            o = {x, y, x, y};
            prazdny = false;
            return;
        }
        o.x1 = std::min(o.x1, x);
        o.y1 = std::min(o.y1, y);
        o.x2 = std::max(o.x2, x);
        o.y2 = std::max(o.y2, y);
    }
};

} // namespace

void Registruj(const std::type_info &trida, tDosah dosah) { Registr()[std::type_index(trida)] = dosah; }

tDosah DejDosah(const tObjektHT &prvek) {
    const auto &r = Registr();
    const auto it = r.find(std::type_index(typeid(prvek)));
    return it == r.end() ? tDosah::Vzdy : it->second;
}

bool SpocitejObal(tObjektHT &prvek, tObal &obal) {
    const tDosah dosah = DejDosah(prvek);
    if (dosah != tDosah::Body && dosah != tDosah::Bod) return false;
    tRostouciObal r;
    r.Pridej(prvek.GetX(), prvek.GetY());
    if (dosah == tDosah::Body) {
        // The vertices as the element hands them out (its distance to vertices reads them so)
        // and, for a polyline, its own lines where its line distance walks them. A quadratic
        // curve between vertices stays inside the hull of its control points, and the
        // midpoints it starts and ends at lie between vertices, so the vertices bound it.
        for (int16_t c = 0; c < prvek.DejPocetCar(); ++c)
            for (int32_t b = 0; b < prvek.DejPocetBodu(c); ++b) {
                const tBod p = prvek.DejAbsBodCary(c, b);
                r.Pridej(p.xx, p.yy);
            }
        if (const auto *l = dynamic_cast<const tLomenice *>(&prvek)) {
            const double c = std::cos(l->Uhel), s = std::sin(l->Uhel);
            const bool otocit = l->Uhel != 0;
            // Every line it holds, whatever count a derived kind reports.
            for (int16_t k = 0; k < l->tLomenice::DejPocetCar(); ++k)
                for (const tVrchol &v : l->Cara(k).Vrcholy) {
                    if (otocit)
                        r.Pridej(v.xx * c - v.yy * s + l->X, v.xx * s + v.yy * c + l->Y);
                    else
                        r.Pridej(v.xx + l->X, v.yy + l->Y);
                }
        }
    }
    obal = r.o;
    if (!std::isfinite(obal.x1) || !std::isfinite(obal.y1) || !std::isfinite(obal.x2) || !std::isfinite(obal.y2))
        return false;
    // The element measures in its own turned frame and in single precision: the box grows by
    // far more than those roundings can move a point.
    const double m = 1e-9 * (1 + std::max({std::fabs(obal.x1), std::fabs(obal.y1), std::fabs(obal.x2),
                                           std::fabs(obal.y2)}));
    obal.x1 -= m;
    obal.y1 -= m;
    obal.x2 += m;
    obal.y2 += m;
    return true;
}

void tIndex::NastavPolozku(tPolozka &p, tObjektHT *prvek) {
    ++fSpocitano;
    p.Prvek = prvek;
    p.Znamy = false;
    p.Nikdy = false;
    if (!prvek) return;
    if (DejDosah(*prvek) == tDosah::Nikdy) {
        p.Nikdy = true;
        return;
    }
    p.Znamy = SpocitejObal(*prvek, p.Obal);
}

bool tIndex::Zmeneny(const tObjektHT *p) const {
    if (fZmenene.size() <= 4) return std::find(fZmenene.begin(), fZmenene.end(), p) != fZmenene.end();
    return std::binary_search(fZmenene.begin(), fZmenene.end(), p);
}

tIndex::tPolozka &tIndex::Srovnana(size_t i, const tObjektHT *p, size_t &j) {
    // A few entries in or out, or moved a little, are found within this many places.
    constexpr size_t kOkno = 32;
    const size_t m = fPolozky.size();
    if (j < m && fPolozky[j].Prvek != p) {
        // Taken out before it (the old entries up to it are gone) or put in (it is new):
        // whichever the nearby entries show.
        size_t d = 1;
        while (d <= kOkno && j + d < m && fPolozky[j + d].Prvek != p) ++d;
        if (d <= kOkno && j + d < m) j += d;
    }
    if (p && j < m && fPolozky[j].Prvek == p)
        fPomocne[i] = fPolozky[j++];
    else
        fPomocne[i] = tPolozka{};
    return fPomocne[i];
}

void tIndex::Obnov(const tProjekt *projekt, const tPrvky &prvky) {
    const tZmenySeznamu &zmeny = prvky.Zmeny();
    const uint64_t verze = projekt ? projekt->VerzeRozmeru() : 0;
    bool posunuto = false;
    const bool znamo = fPlatny && fSeznam == &prvky && fProjekt == projekt && fVerzeRozmeru == verze &&
                       fCisloZmen == zmeny.Cislo() && zmeny.Od(fOkamzik, fZmenene, posunuto);
    fSeznam = &prvky;
    fProjekt = projekt;
    fVerzeRozmeru = verze;
    fCisloZmen = zmeny.Cislo();
    fOkamzik = zmeny.Ted();
    fSrovnat = false;
    if (!znamo) {
        fZmenene.clear();
        fPolozky.assign(size_t(prvky.Count()), tPolozka{});
        for (int i = 0; i < prvky.Count(); ++i) NastavPolozku(fPolozky[size_t(i)], prvky.GetItem(i));
        return;
    }
    // The changed boxes are made, and the moved ones taken over, by the search's own pass.
    std::sort(fZmenene.begin(), fZmenene.end());
    fZmenene.erase(std::unique(fZmenene.begin(), fZmenene.end()), fZmenene.end());
    if (posunuto || fPolozky.size() != size_t(prvky.Count())) {
        fSrovnat = true;
        fPomocne.resize(size_t(prvky.Count()));
    }
}

bool tIndex::NajdiNejblizsi(const tProjekt *projekt, const tPrvky &prvky, bool jenViditelne,
                            const tViditelnostVrstev *vid, bool jenOdemcene, double limit, double x, double y,
                            int &pozice, double &vzdalenost) {
    fDotazano = 0;
    fSpocitano = 0;
    // Without a finite positive reach nothing can be ruled out by a box: every element is
    // asked, as the list itself does.
    if (!(limit > 0) || !std::isfinite(limit) || !std::isfinite(x) || !std::isfinite(y)) {
        fDotazano = prvky.Count();
        return prvky.NajdiNejblizsi(0, jenViditelne, nullptr, vzdalenost, pozice, projekt, jenOdemcene, vid, limit,
                                    x, y);
    }
    Obnov(projekt, prvky);
    // Until the pass is through, the boxes are not to be trusted (an element may raise).
    fPlatny = false;
    const bool srovnat = fSrovnat, zmeny = !fZmenene.empty();
    size_t j = 0;
    // A hair more than the limit, so that rounding in the element's own measure never makes
    // it nearer than its box.
    const double dosah = std::sqrt(limit) * (1 + 1e-6);
    const double dosah2 = dosah * dosah;
    const bool nikdyVDosahu = kNikdy >= limit;
    double nejlepsi = 10 * limit;
    bool nalezeno = false;
    const int n = prvky.Count();
    for (int i = 0; i < n; ++i) {
        tObjektHT *p = prvky.GetItem(i);
        tPolozka &polozka = srovnat ? Srovnana(size_t(i), p, j) : fPolozky[size_t(i)];
        if (polozka.Prvek != p || (zmeny && Zmeneny(p))) NastavPolozku(polozka, p);
        if (!p) continue;
        if (polozka.Nikdy && nikdyVDosahu) continue;
        if (polozka.Znamy) {
            const tObal &o = polozka.Obal;
            const double dx = x < o.x1 ? o.x1 - x : (x > o.x2 ? x - o.x2 : 0);
            const double dy = y < o.y1 ? o.y1 - y : (y > o.y2 ? y - o.y2 : 0);
            if (dx > dosah || dy > dosah || dx * dx + dy * dy > dosah2) continue;
            // Nor can one whose box lies no nearer than the best found so far beat it (a
            // tie keeps the earlier element).
            if (nalezeno && (dx * dx + dy * dy) * (1 - 1e-5) >= nejlepsi) continue;
        }
        if (jenViditelne && !p->JeViditelny(projekt, vid)) continue;
        if (jenOdemcene && p->JeZamceny(projekt)) continue;
        ++fDotazano;
        const double d = p->HowFar(x, y);
        if (d < nejlepsi && d < limit) {
            nejlepsi = d;
            pozice = i;
            nalezeno = true;
        }
    }
    if (srovnat) fPolozky.swap(fPomocne);
    fSrovnat = false;
    fZmenene.clear();
    fPlatny = true;
    vzdalenost = nejlepsi;
    return nalezeno;
}

} // namespace HledaniZasahu
