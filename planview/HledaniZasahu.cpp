#include "planview/HledaniZasahu.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace HledaniZasahu {

namespace {

struct tRegistrace {
    tDosah Dosah = tDosah::Vzdy;
    bool ZNastaveni = false;
};

std::unordered_map<std::type_index, tRegistrace> &Registr() {
    static std::unordered_map<std::type_index, tRegistrace> r;
    return r;
}

tRegistrace DejRegistraci(const tObjektHT &prvek) {
    const auto &r = Registr();
    const auto it = r.find(std::type_index(typeid(prvek)));
    return it == r.end() ? tRegistrace{} : it->second;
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

void Registruj(const std::type_info &trida, tDosah dosah, bool zNastaveni) {
    Registr()[std::type_index(trida)] = {dosah, zNastaveni};
}

tDosah DejDosah(const tObjektHT &prvek) { return DejRegistraci(prvek).Dosah; }

bool ZavisiNaNastaveni(const tObjektHT &prvek) { return DejRegistraci(prvek).ZNastaveni; }

namespace {
bool SpocitejObalDosahu(tObjektHT &prvek, tDosah dosah, tObal &obal);
} // namespace

bool SpocitejObal(tObjektHT &prvek, tObal &obal) { return SpocitejObalDosahu(prvek, DejDosah(prvek), obal); }

namespace {
bool SpocitejObalDosahu(tObjektHT &prvek, tDosah dosah, tObal &obal) {
    if (dosah != tDosah::Body && dosah != tDosah::Bod && dosah != tDosah::Cary) return false;
    tRostouciObal r;
    if (dosah != tDosah::Cary) r.Pridej(prvek.GetX(), prvek.GetY());
    if (dosah != tDosah::Bod) {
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
            // Every line it holds, whatever count a derived kind reports (a label's leader
            // after them is no line of its own and was measured above through its handles).
            for (int16_t k = 0; k < l->PocetVlastnichCar(); ++k)
                for (const tVrchol &v : l->Cara(k).Vrcholy) {
                    if (otocit)
                        r.Pridej(v.xx * c - v.yy * s + l->X, v.xx * s + v.yy * c + l->Y);
                    else
                        r.Pridej(v.xx + l->X, v.yy + l->Y);
                }
        }
    }
    // Nothing measured at all: no box to trust.
    if (r.prazdny) return false;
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
} // namespace


namespace {

enum class tStav : uint8_t {
    Volny,  // the slot holds no element
    Znamy,  // its box is known
    Vzdy,   // always asked
    Nikdy,  // never within reach
};

// Where a slot's element is found by the search: in the grid's cells, in the list of boxes
// too large for cells, or in the list of slots looked at on every click.
enum class tMisto : uint8_t { Zadne, Bunky, Velke };

struct tSlot {
    const tObjektHT *Prvek = nullptr;
    tObal Obal;
    int32_t Misto = -1;  // where in the list it was seen last
    int32_t Pocet = 0;   // its entries in the list
    tStav Stav = tStav::Volny;
    tMisto VMrizce = tMisto::Zadne;
    bool VDalsich = false;     // listed among those looked at on every click
    bool ZNastaveni = false;   // its box follows settings
    bool VNastaveni = false;   // listed among those
    bool Ceka = false;         // its box is to be made before the search
    uint32_t Navsteva = 0;     // the search that took it last
};

// Element to slot, by open addressing: a list of 100,000 elements is indexed without an
// allocation per element. An empty place holds no element.
class tMapaPrvku {
public:
    void Vycisti(size_t ocekavano) {
        size_t n = 16;
        while (n < 2 * ocekavano + 16) n <<= 1;
        Priprav(n);
    }
    size_t size() const { return fPocet; }
    const uint32_t *Najdi(const tObjektHT *p) const {
        if (fMista.empty()) return nullptr;
        for (size_t i = Domov(p);; i = (i + 1) & fMaska) {
            if (fMista[i].Prvek == p) return &fMista[i].Slot;
            if (!fMista[i].Prvek) return nullptr;
        }
    }
    // Has the element's home place fetched into the cache ahead of a look-up.
    void Predem(const tObjektHT *p) const {
        if (!fMista.empty()) __builtin_prefetch(&fMista[Domov(p)]);
    }
    // The place of the element's value, made (as 0) when it had none; true when made.
    std::pair<uint32_t *, bool> Vloz(const tObjektHT *p) {
        if (2 * (fPocet + 1) > fMista.size()) Zvetsi();
        size_t i = Domov(p);
        for (; fMista[i].Prvek; i = (i + 1) & fMaska)
            if (fMista[i].Prvek == p) return {&fMista[i].Slot, false};
        fMista[i] = {p, 0};
        ++fPocet;
        return {&fMista[i].Slot, true};
    }
    void Odeber(const tObjektHT *p) {
        if (fMista.empty()) return;
        size_t i = Domov(p);
        while (fMista[i].Prvek != p) {
            if (!fMista[i].Prvek) return;
            i = (i + 1) & fMaska;
        }
        --fPocet;
        // The entries after it in its run move back, so that every one stays reachable
        // from its home place without marks of removal.
        for (size_t j = (i + 1) & fMaska; fMista[j].Prvek; j = (j + 1) & fMaska) {
            const size_t k = Domov(fMista[j].Prvek);
            const bool mezi = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (mezi) continue;
            fMista[i] = fMista[j];
            i = j;
        }
        fMista[i] = {};
    }

private:
    struct tZaznam {
        const tObjektHT *Prvek = nullptr;
        uint32_t Slot = 0;
    };
    void Priprav(size_t n) {
        fMista.assign(n, tZaznam{});
        fMaska = n - 1;
        fPosun = 64;
        for (size_t m = n; m > 1; m >>= 1) --fPosun;
        fPocet = 0;
    }
    void Zvetsi() {
        std::vector<tZaznam> stare;
        stare.swap(fMista);
        Priprav(std::max<size_t>(16, stare.size() * 2));
        for (const tZaznam &m : stare)
            if (m.Prvek) *Vloz(m.Prvek).first = m.Slot;
    }
    size_t Domov(const tObjektHT *p) const {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull) >> fPosun) & fMaska;
    }
    std::vector<tZaznam> fMista;
    size_t fMaska = 0, fPocet = 0;
    int fPosun = 64;
};

// A box wider or higher than this many cells is not put in cells.
constexpr int kNejvicBunek = 4;
// A click whose reach covers more cells than this looks at every slot instead.
constexpr int64_t kNejvicBunekDotazu = 1024;

} // namespace

struct tIndex::tData {
    std::vector<tSlot> Sloty;
    std::vector<uint32_t> Volne;
    tMapaPrvku PodlePrvku;
    // The rule of the kind met last (elements of one kind often follow each other).
    const std::type_info *PosledniTyp = nullptr;
    tRegistrace PosledniRegistrace;
    // The grid: cells of Bunka by Bunka from (X0, Y0); cell c holds the slots
    // Obsah[Zacatky[c]] .. Obsah[Zacatky[c + 1] - 1].
    double X0 = 0, Y0 = 0, Bunka = 1;
    int Nx = 0, Ny = 0;
    std::vector<uint32_t> Zacatky, Obsah;
    std::vector<uint32_t> Velke;
    // Boxes made since the grid was, and the kinds always asked.
    std::vector<uint32_t> Dalsi;
    size_t ZmenenoOdMrizky = 0;
    std::vector<uint32_t> ZNastaveni;
    std::vector<uint32_t> Cekajici;
    uint32_t Navsteva = 0;
    std::vector<tZmenySeznamu::tZmena> Zmeny;
    std::vector<std::pair<double, uint32_t>> Kandidati;

    int Bx(double x) const {
        const double t = (x - X0) / Bunka;
        if (!(t > 0)) return 0;
        return t >= Nx ? Nx - 1 : int(t);
    }
    int By(double y) const {
        const double t = (y - Y0) / Bunka;
        if (!(t > 0)) return 0;
        return t >= Ny ? Ny - 1 : int(t);
    }
    size_t Zivych() const { return PodlePrvku.size(); }
    // Everything is being made anew: the grid and its lists are made after.
    bool Stavi = false;
};

tIndex::tIndex() : fD(std::make_unique<tData>()) {}
tIndex::~tIndex() = default;

namespace {

// The box and rule of an element, and where it is looked for from now on: among the slots
// looked at on every click until the grid is made again.
void NastavSlot(tIndex::tData &d, uint32_t i, tObjektHT *prvek, int &spocitano) {
    ++spocitano;
    tSlot &s = d.Sloty[i];
    s.VMrizce = tMisto::Zadne;
    if (d.PosledniTyp != &typeid(*prvek)) {
        d.PosledniTyp = &typeid(*prvek);
        d.PosledniRegistrace = DejRegistraci(*prvek);
    }
    const tRegistrace r = d.PosledniRegistrace;
    s.ZNastaveni = r.ZNastaveni;
    if (r.Dosah == tDosah::Nikdy)
        s.Stav = tStav::Nikdy;
    else
        s.Stav = SpocitejObalDosahu(*prvek, r.Dosah, s.Obal) ? tStav::Znamy : tStav::Vzdy;
    if (s.Stav != tStav::Nikdy && !s.VDalsich && !d.Stavi) {
        d.Dalsi.push_back(i);
        s.VDalsich = true;
        ++d.ZmenenoOdMrizky;
    }
    if (s.ZNastaveni && !s.VNastaveni) {
        d.ZNastaveni.push_back(i);
        s.VNastaveni = true;
    }
}

// The box is made once, however many entries of the record name the element.
void Odloz(tIndex::tData &d, uint32_t i) {
    tSlot &s = d.Sloty[i];
    if (s.Ceka) return;
    s.Ceka = true;
    d.Cekajici.push_back(i);
}

// One more entry of the element in the list (misto: where, -1 when not known and its box is
// made later).
void Pridej(tIndex::tData &d, const tObjektHT *prvek, int misto, int &spocitano) {
    auto [hodnota, novy] = d.PodlePrvku.Vloz(prvek);
    if (!novy) {
        tSlot &s = d.Sloty[*hodnota];
        ++s.Pocet;
        // Put in again after it was taken out, maybe changed on the way.
        if (misto < 0) Odloz(d, *hodnota);
        return;
    }
    uint32_t i;
    if (!d.Volne.empty()) {
        i = d.Volne.back();
        d.Volne.pop_back();
    } else {
        i = uint32_t(d.Sloty.size());
        d.Sloty.emplace_back();
    }
    *hodnota = i;
    tSlot &s = d.Sloty[i];
    s.Prvek = prvek;
    s.Pocet = 1;
    s.Misto = misto;
    if (misto < 0) {
        s.Stav = tStav::Nikdy;  // not looked at until its box is made
        Odloz(d, i);
    } else {
        NastavSlot(d, i, const_cast<tObjektHT *>(prvek), spocitano);
    }
}

void Odeber(tIndex::tData &d, const tObjektHT *prvek) {
    const uint32_t *hodnota = d.PodlePrvku.Najdi(prvek);
    if (!hodnota) return;
    const uint32_t i = *hodnota;
    tSlot &s = d.Sloty[i];
    if (--s.Pocet > 0) return;
    s.Stav = tStav::Volny;
    s.VMrizce = tMisto::Zadne;
    s.Prvek = nullptr;
    d.Volne.push_back(i);
    d.PodlePrvku.Odeber(prvek);
}

// The grid anew over the boxes there are: cells about as large as a typical box, so that a
// box lies in a few cells and a click looks at a few cells.
void PostavMrizku(tIndex::tData &d) {
    d.ZmenenoOdMrizky = 0;
    d.Dalsi.clear();
    d.Velke.clear();
    double x1 = HUGE_VAL, y1 = HUGE_VAL, x2 = -HUGE_VAL, y2 = -HUGE_VAL;
    std::vector<double> rozmery;
    rozmery.reserve(d.Zivych());
    for (uint32_t i = 0; i < d.Sloty.size(); ++i) {
        tSlot &s = d.Sloty[i];
        s.VDalsich = false;
        s.VMrizce = tMisto::Zadne;
        if (s.Stav == tStav::Vzdy) {
            d.Dalsi.push_back(i);
            s.VDalsich = true;
        }
        if (s.Stav != tStav::Znamy) continue;
        x1 = std::min(x1, s.Obal.x1);
        y1 = std::min(y1, s.Obal.y1);
        x2 = std::max(x2, s.Obal.x2);
        y2 = std::max(y2, s.Obal.y2);
        rozmery.push_back(std::max(s.Obal.x2 - s.Obal.x1, s.Obal.y2 - s.Obal.y1));
    }
    d.Nx = d.Ny = 0;
    d.Zacatky.clear();
    d.Obsah.clear();
    if (rozmery.empty()) return;
    const double sirka = x2 - x1, vyska = y2 - y1;
    const size_t znamych = rozmery.size();
    // The typical size from a sample of at most about 4,000 boxes.
    const size_t krok = std::max<size_t>(1, rozmery.size() / 4096);
    size_t k = 0;
    for (size_t j = 0; j < rozmery.size(); j += krok) rozmery[k++] = rozmery[j];
    rozmery.resize(k);
    auto stred = rozmery.begin() + rozmery.size() / 2;
    std::nth_element(rozmery.begin(), stred, rozmery.end());
    const double nejmensi = 1e-9 * (1 + std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)}));
    double bunka = std::max(*stred, nejmensi);
    const double nejvic = 4.0 * double(znamych) + 64;
    for (;;) {
        const double nx = std::max(1.0, std::ceil(sirka / bunka)), ny = std::max(1.0, std::ceil(vyska / bunka));
        if (nx * ny <= nejvic && std::isfinite(nx) && std::isfinite(ny)) {
            d.Nx = int(nx);
            d.Ny = int(ny);
            break;
        }
        bunka *= 1.5;
    }
    d.X0 = x1;
    d.Y0 = y1;
    d.Bunka = bunka;
    const size_t bunek = size_t(d.Nx) * size_t(d.Ny);
    d.Zacatky.assign(bunek + 1, 0);
    // Counted first, then filled.
    for (int pruchod = 0; pruchod < 2; ++pruchod) {
        for (uint32_t i = 0; i < d.Sloty.size(); ++i) {
            tSlot &s = d.Sloty[i];
            if (s.Stav != tStav::Znamy) continue;
            const int cx1 = d.Bx(s.Obal.x1), cx2 = d.Bx(s.Obal.x2), cy1 = d.By(s.Obal.y1), cy2 = d.By(s.Obal.y2);
            if (cx2 - cx1 >= kNejvicBunek || cy2 - cy1 >= kNejvicBunek) {
                if (pruchod == 0) {
                    s.VMrizce = tMisto::Velke;
                    d.Velke.push_back(i);
                }
                continue;
            }
            s.VMrizce = tMisto::Bunky;
            for (int cy = cy1; cy <= cy2; ++cy)
                for (int cx = cx1; cx <= cx2; ++cx) {
                    const size_t c = size_t(cy) * size_t(d.Nx) + size_t(cx);
                    if (pruchod == 0)
                        ++d.Zacatky[c + 1];
                    else
                        d.Obsah[d.Zacatky[c]++] = i;
                }
        }
        if (pruchod == 0) {
            for (size_t c = 0; c < bunek; ++c) d.Zacatky[c + 1] += d.Zacatky[c];
            d.Obsah.resize(d.Zacatky[bunek]);
        } else {
            // Each start was moved on to the next cell's start while filling.
            for (size_t c = bunek; c > 0; --c) d.Zacatky[c] = d.Zacatky[c - 1];
            d.Zacatky[0] = 0;
        }
    }
}

} // namespace

void tIndex::Obnov(const tProjekt *projekt, const tPrvky &prvky) {
    tData &d = *fD;
    const tZmenySeznamu &zmeny = prvky.Zmeny();
    const uint64_t verze = projekt ? projekt->VerzeRozmeru() : 0;
    const uint64_t nastaveni = projekt ? projekt->VerzeNastaveni() : 0;
    bool posunuto = false;
    const bool znamo = fPlatny && fSeznam == &prvky && fProjekt == projekt && fVerzeRozmeru == verze &&
                       fCisloZmen == zmeny.Cislo() && zmeny.Od(fOkamzik, d.Zmeny, posunuto);
    const bool jinaNastaveni = fVerzeNastaveni != nastaveni;
    fSeznam = &prvky;
    fProjekt = projekt;
    fVerzeRozmeru = verze;
    fVerzeNastaveni = nastaveni;
    fCisloZmen = zmeny.Cislo();
    fOkamzik = zmeny.Ted();
    // Until it is through, the boxes are not to be trusted (an element may raise).
    fPlatny = false;
    d.PosledniTyp = nullptr;
    if (!znamo) {
        d.Sloty.clear();
        d.Volne.clear();
        d.Dalsi.clear();
        d.ZNastaveni.clear();
        d.Cekajici.clear();
        d.Navsteva = 0;
        const int n = prvky.Count();
        d.Sloty.reserve(size_t(n));
        d.PodlePrvku.Vycisti(size_t(n));
        d.Stavi = true;
        constexpr int kPredem = 8;
        for (int i = 0; i < n; ++i) {
            // The map's places are met at random: fetched a few elements ahead.
            if (i + kPredem < n) d.PodlePrvku.Predem(prvky.GetItem(i + kPredem));
            if (const tObjektHT *p = prvky.GetItem(i)) Pridej(d, p, i, fSpocitano);
        }
        d.Stavi = false;
        PostavMrizku(d);
        return;
    }
    // In the order they happened: an element taken out and freed may have left its address
    // to a new one put in after it.
    for (const tZmenySeznamu::tZmena &z : d.Zmeny) {
        if (z.Pocet > 0)
            Pridej(d, z.Prvek, -1, fSpocitano);
        else if (z.Pocet < 0)
            Odeber(d, z.Prvek);
        else if (const uint32_t *i = d.PodlePrvku.Najdi(z.Prvek))
            Odloz(d, *i);
    }
    if (jinaNastaveni) {
        // Only the kinds whose points follow a setting; the rest of the list is not walked.
        std::vector<uint32_t> &z = d.ZNastaveni;
        size_t k = 0;
        for (size_t j = 0; j < z.size(); ++j) {
            const uint32_t i = z[j];
            tSlot &s = d.Sloty[i];
            if (s.Stav == tStav::Volny || !s.ZNastaveni) {
                s.VNastaveni = false;
                continue;
            }
            z[k++] = i;
        }
        z.resize(k);
        for (const uint32_t i : z) Odloz(d, i);
    }
    for (const uint32_t i : d.Cekajici) {
        tSlot &s = d.Sloty[i];
        s.Ceka = false;
        if (s.Pocet > 0) NastavSlot(d, i, const_cast<tObjektHT *>(s.Prvek), fSpocitano);
    }
    d.Cekajici.clear();
    // Boxes made since the grid are looked at on every click: past a share of the list the
    // grid is made anew (the boxes are kept).
    if (d.ZmenenoOdMrizky > 256 + d.Zivych() / 16) PostavMrizku(d);
}

namespace {

// The element's place in the list: where it was seen last or near it (a few entries in or
// out before it), else the first entry of it.
int Poloha(const tPrvky &prvky, tSlot &s) {
    const int n = prvky.Count();
    const int h = s.Misto;
    if (s.Pocet == 1 && h >= 0 && h < n) {
        if (prvky.GetItem(h) == s.Prvek) return h;
        for (int k = 1; k <= 64; ++k) {
            if (h + k < n && prvky.GetItem(h + k) == s.Prvek) return s.Misto = h + k;
            if (h - k >= 0 && prvky.GetItem(h - k) == s.Prvek) return s.Misto = h - k;
        }
    }
    const int i = prvky.tPrvky::IndexOf(s.Prvek);
    if (i >= 0) s.Misto = i;
    return i;
}

} // namespace

bool tIndex::NajdiNejblizsi(const tProjekt *projekt, const tPrvky &prvky, bool jenViditelne,
                            const tViditelnostVrstev *vid, bool jenOdemcene, double limit, double x, double y,
                            int &pozice, double &vzdalenost) {
    fDotazano = 0;
    fSpocitano = 0;
    // Without a finite positive reach nothing can be ruled out by a box, and beyond the
    // distance of the never-picked kinds those are within reach: every element is asked,
    // as the list itself does.
    const auto vsechny = [&] {
        fDotazano = prvky.Count();
        return prvky.NajdiNejblizsi(0, jenViditelne, nullptr, vzdalenost, pozice, projekt, jenOdemcene, vid, limit,
                                    x, y);
    };
    if (!(limit > 0) || !std::isfinite(limit) || !(limit <= kNikdy) || !std::isfinite(x) || !std::isfinite(y))
        return vsechny();
    Obnov(projekt, prvky);
    tData &d = *fD;
    // A hair more than the limit, so that rounding in the element's own measure never makes
    // it nearer than its box.
    const double dosah = std::sqrt(limit) * (1 + 1e-6);
    auto &kandidati = d.Kandidati;
    double nejlepsi = 10 * limit;
    int32_t vitez = -1;
    int misto = -1;
    // The boxes within r of the click, those on every click and those always asked.
    const auto sber = [&](double r) {
        const double r2 = r * r;
        if (++d.Navsteva == 0) {
            for (tSlot &s : d.Sloty) s.Navsteva = 0;
            d.Navsteva = 1;
        }
        const uint32_t navsteva = d.Navsteva;
        kandidati.clear();
        const auto zvaz = [&](uint32_t i, tMisto kde) {
            tSlot &s = d.Sloty[i];
            if (s.Navsteva == navsteva || s.VMrizce != kde) return;
            s.Navsteva = navsteva;
            if (s.Stav == tStav::Vzdy) {
                kandidati.emplace_back(0.0, i);
                return;
            }
            if (s.Stav != tStav::Znamy) return;
            const tObal &o = s.Obal;
            const double dx = x < o.x1 ? o.x1 - x : (x > o.x2 ? x - o.x2 : 0);
            const double dy = y < o.y1 ? o.y1 - y : (y > o.y2 ? y - o.y2 : 0);
            if (dx > r || dy > r) return;
            const double d2 = dx * dx + dy * dy;
            if (d2 > r2) return;
            kandidati.emplace_back(d2, i);
        };
        const int cx1 = d.Nx ? d.Bx(x - r) : 0, cx2 = d.Nx ? d.Bx(x + r) : -1;
        const int cy1 = d.Ny ? d.By(y - r) : 0, cy2 = d.Ny ? d.By(y + r) : -1;
        if (int64_t(cx2 - cx1 + 1) * int64_t(cy2 - cy1 + 1) > kNejvicBunekDotazu) {
            // A reach over much of the plan: every box is looked at.
            for (uint32_t i = 0; i < d.Sloty.size(); ++i) zvaz(i, d.Sloty[i].VMrizce);
            return;
        }
        for (int cy = cy1; cy <= cy2; ++cy)
            for (int cx = cx1; cx <= cx2; ++cx) {
                const size_t c = size_t(cy) * size_t(d.Nx) + size_t(cx);
                for (uint32_t k = d.Zacatky[c]; k < d.Zacatky[c + 1]; ++k) zvaz(d.Obsah[k], tMisto::Bunky);
            }
        for (const uint32_t i : d.Velke) zvaz(i, tMisto::Velke);
        for (const uint32_t i : d.Dalsi) zvaz(i, tMisto::Zadne);
    };
    // Nearest box first: once a box lies farther than the best distance found, no element
    // from there on can reach it, nor tie with it. A heap, since many boxes may be gathered
    // of which only the nearest few are asked.
    const auto dal = std::greater<std::pair<double, uint32_t>>();
    const auto zeptejSe = [&] {
        std::make_heap(kandidati.begin(), kandidati.end(), dal);
        while (!kandidati.empty()) {
            std::pop_heap(kandidati.begin(), kandidati.end(), dal);
            const auto [d2, i] = kandidati.back();
            kandidati.pop_back();
            if (vitez >= 0 && d2 > 0 && d2 * (1 - 1e-5) > nejlepsi) return true;
            tSlot &s = d.Sloty[i];
            tObjektHT *p = const_cast<tObjektHT *>(s.Prvek);
            if (jenViditelne && !p->JeViditelny(projekt, vid)) continue;
            if (jenOdemcene && p->JeZamceny(projekt)) continue;
            ++fDotazano;
            const double v = p->HowFar(x, y);
            if (!(v < limit)) continue;
            if (vitez >= 0 && !(v < nejlepsi)) {
                if (v != nejlepsi) continue;
                // A tie keeps the element that comes first in the list.
                if (misto < 0) misto = Poloha(prvky, d.Sloty[size_t(vitez)]);
                const int m = Poloha(prvky, s);
                if (m < 0 || misto < 0) return false;
                if (m > misto) continue;
                misto = m;
            } else {
                misto = -1;
            }
            nejlepsi = v;
            vitez = int32_t(i);
        }
        return true;
    };
    // Near the click first, about one cell around it: an element found there so near that
    // no box beyond can come nearer ends the search. Else (nothing near, or a reach over
    // much of a zoomed-out plan) the reach grows to the whole pick distance.
    for (double r = d.Nx ? std::min(dosah, d.Bunka) : dosah;; r = std::min(dosah, 4 * r)) {
        sber(r);
        if (!zeptejSe()) return vsechny();
        if (r >= dosah || (vitez >= 0 && nejlepsi <= r * r * (1 - 1e-5))) break;
    }
    if (vitez >= 0) {
        if (misto < 0) misto = Poloha(prvky, d.Sloty[size_t(vitez)]);
        // Not in the list though recorded in it: what the list told was not the whole
        // story, and every box is made anew next time.
        if (misto < 0) return vsechny();
        pozice = misto;
    }
    fPlatny = true;
    vzdalenost = nejlepsi;
    return vitez >= 0;
}

} // namespace HledaniZasahu
