#include "project/BlizkePrvky.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "project/LomenaCara.h"
#include "project/Lomenice.h"
#include "project/Prvky.h"

namespace BlizkePrvky {
namespace {

// A box over more cells than this stands in the list of elements that answer anywhere; a
// question over more cells than this gets every element of the kind.
constexpr int64_t kMaxBunekObalky = 256;
constexpr int64_t kMaxBunekDotazu = 4096;

// Rounding of the distances (a nearest segment is measured in single precision) and of the
// turn into plan coordinates: every box and question is widened by this much of its size,
// a little of its coordinates' size and a micrometre.
constexpr double kRelativniRezerva = 1e-4;
constexpr double kRezerva = 1e-6;

tObdelnik Rozsir(const tObdelnik &o) {
    const double souradnice = std::max({std::fabs(o.x1), std::fabs(o.y1), std::fabs(o.x2), std::fabs(o.y2)});
    const double d = kRezerva + 1e-9 * souradnice + kRelativniRezerva * std::max(o.x2 - o.x1, o.y2 - o.y1);
    return {o.x1 - d, o.y1 - d, o.x2 + d, o.y2 + d};
}

bool Konecny(const tObdelnik &o) {
    return std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2) && o.x1 <= o.x2 &&
           o.y1 <= o.y2;
}

struct tMrizka {
    std::vector<int> MistaDruhu;             // the list's places of the kind the grid was built from
    std::vector<const tObjektHT *> Prvky;    // the element at each of them
    std::unordered_map<const tObjektHT *, int> Poradi;  // element -> its index in MistaDruhu
    double Krok = 1;
    std::unordered_map<uint64_t, std::vector<int>> Bunky;  // cell -> indices
    std::vector<std::vector<uint64_t>> BunkyPrvku;         // index -> its cells
    std::vector<char> Vsude;                                 // index -> answers anywhere
    int PocetVsude = 0;
    tObalky Obalky;
    std::vector<tObdelnik> Pomocne;

    bool Bunka(double x, double y, int64_t &i, int64_t &j) const {
        const double a = std::floor(x / Krok), b = std::floor(y / Krok);
        if (!(std::fabs(a) < 1e9 && std::fabs(b) < 1e9)) return false;
        i = int64_t(a);
        j = int64_t(b);
        return true;
    }
    static uint64_t Klic(int64_t i, int64_t j) { return (uint64_t(uint32_t(int32_t(i))) << 32) | uint32_t(int32_t(j)); }

    // The cells of the rectangle, or false when there are too many (or it is no rectangle).
    bool Rozsah(const tObdelnik &o, int64_t mez, int64_t &i1, int64_t &j1, int64_t &i2, int64_t &j2) const {
        if (!Konecny(o)) return false;
        if (!Bunka(o.x1, o.y1, i1, j1) || !Bunka(o.x2, o.y2, i2, j2)) return false;
        return (i2 - i1 + 1) * (j2 - j1 + 1) <= mez;
    }

    void Odeber(int k) {
        for (uint64_t b : BunkyPrvku[size_t(k)]) {
            auto it = Bunky.find(b);
            if (it == Bunky.end()) continue;
            auto &v = it->second;
            v.erase(std::remove(v.begin(), v.end(), k), v.end());
        }
        BunkyPrvku[size_t(k)].clear();
        if (Vsude[size_t(k)]) --PocetVsude;
        Vsude[size_t(k)] = 0;
    }

    void Vloz(int k, tObjektHT *e) {
        Pomocne.clear();
        bool vsude = !e || !Obalky(*e, Pomocne);
        std::vector<uint64_t> bunky;
        for (const tObdelnik &o : Pomocne) {
            if (vsude) break;
            int64_t i1, j1, i2, j2;
            if (!Rozsah(Rozsir(o), kMaxBunekObalky, i1, j1, i2, j2)) {
                vsude = true;
                break;
            }
            for (int64_t i = i1; i <= i2; ++i)
                for (int64_t j = j1; j <= j2; ++j) bunky.push_back(Klic(i, j));
        }
        if (vsude) {
            Vsude[size_t(k)] = 1;
            ++PocetVsude;
            return;
        }
        std::sort(bunky.begin(), bunky.end());
        bunky.erase(std::unique(bunky.begin(), bunky.end()), bunky.end());
        for (uint64_t b : bunky) Bunky[b].push_back(k);
        BunkyPrvku[size_t(k)] = std::move(bunky);
    }

    void Postav(const tPrvky &seznam, const std::vector<int> &mista) {
        MistaDruhu = mista;
        const size_t n = mista.size();
        Prvky.assign(n, nullptr);
        Poradi.clear();
        Bunky.clear();
        BunkyPrvku.assign(n, {});
        Vsude.assign(n, 0);
        PocetVsude = 0;
        // The cell: twice the median size of the boxes, so that most boxes take a few cells.
        std::vector<std::vector<tObdelnik>> obalky(n);
        std::vector<double> velikosti;
        for (size_t k = 0; k < n; ++k) {
            tObjektHT *e = seznam.GetItem(mista[k]);
            Prvky[k] = e;
            if (e) Poradi.emplace(e, int(k));
            if (e && Obalky(*e, obalky[k]))
                for (const tObdelnik &o : obalky[k])
                    if (Konecny(o)) velikosti.push_back(std::max(o.x2 - o.x1, o.y2 - o.y1));
        }
        Krok = 1;
        if (!velikosti.empty()) {
            std::nth_element(velikosti.begin(), velikosti.begin() + velikosti.size() / 2, velikosti.end());
            Krok = std::clamp(2 * velikosti[velikosti.size() / 2], 0.5, 1e4);
        }
        for (size_t k = 0; k < n; ++k) Vloz(int(k), const_cast<tObjektHT *>(Prvky[k]));
    }

    void Dotaz(const tObdelnik &o, int prvni, std::vector<int> &mista) const {
        mista.clear();
        int64_t i1, j1, i2, j2;
        if (!Rozsah(Rozsir(o), kMaxBunekDotazu, i1, j1, i2, j2)) {
            for (int m : MistaDruhu)
                if (m >= prvni) mista.push_back(m);
            return;
        }
        std::vector<int> indexy;
        for (int64_t i = i1; i <= i2; ++i)
            for (int64_t j = j1; j <= j2; ++j)
                if (auto it = Bunky.find(Klic(i, j)); it != Bunky.end())
                    indexy.insert(indexy.end(), it->second.begin(), it->second.end());
        if (PocetVsude > 0)
            for (size_t k = 0; k < Vsude.size(); ++k)
                if (Vsude[k]) indexy.push_back(int(k));
        std::sort(indexy.begin(), indexy.end());
        indexy.erase(std::unique(indexy.begin(), indexy.end()), indexy.end());
        for (int k : indexy)
            if (MistaDruhu[size_t(k)] >= prvni) mista.push_back(MistaDruhu[size_t(k)]);
    }
};

struct tStav {
    const tPrvky *Seznam = nullptr;
    std::map<std::pair<uint16_t, tUcel>, std::unique_ptr<tMrizka>> Mrizky;
    std::unordered_set<const tObjektHT *> Zmenene;
};

// The bulk edits under way, one per list, in the thread that runs them: an element a worker
// thread changes (reading a file, say) never meets another thread's grids.
std::vector<std::unique_ptr<tStav>> &Aktivni() {
    static thread_local std::vector<std::unique_ptr<tStav>> a;
    return a;
}

tStav *StavSeznamu(const tPrvky *seznam) {
    for (auto &s : Aktivni())
        if (s->Seznam == seznam) return s.get();
    return nullptr;
}

}  // namespace

bool ObalkaTvaruLomenice(tObjektHT &prvek, std::vector<tObdelnik> &obalky) {
    auto *l = dynamic_cast<tLomenice *>(&prvek);
    if (!l) return false;
    // The own lines walked as HowFarCary walks them, in the element's frame.
    struct tBox {
        bool prazdny = true;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        void Pridej(double x, double y) {
            if (prazdny) {
                x1 = x2 = x;
                y1 = y2 = y;
                prazdny = false;
                return;
            }
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        }
    } mistni, plan;
    const tUsekProc usek = [](tPlatno *, void *data, int32_t, double ax, double ay, double bx, double by) {
        auto *b = static_cast<tBox *>(data);
        b->Pridej(ax, ay);
        b->Pridej(bx, by);
    };
    for (int16_t c = 0; c < l->PocetVlastnichCar(); ++c) {
        const tLomenaCara &cara = l->Cara(c);
        if (cara.PocetVrcholu() < 2) continue;
        WalkPolyline(nullptr, &mistni, 0, 0, usek, false, false, 0, cara.tCary, cara.Vrcholy.data(), cara.PocetVrcholu(),
                     0, 0, 0);
    }
    // Back to the plan as DoSouradnicPrvku's inverse: turned by the angle, then shifted.
    if (!mistni.prazdny) {
        const double c = l->Uhel == 0 ? 1 : std::cos(l->Uhel), s = l->Uhel == 0 ? 0 : std::sin(l->Uhel);
        for (const double x : {mistni.x1, mistni.x2})
            for (const double y : {mistni.y1, mistni.y2}) plan.Pridej(l->X + x * c - y * s, l->Y + x * s + y * c);
    }
    // The vertices (HOWFARSUB) and the insertion point (a junction without lines).
    plan.Pridej(l->X, l->Y);
    for (int16_t c = 0; c < l->DejPocetCar(); ++c) {
        const int32_t n = l->DejPocetBodu(c);
        for (int32_t b = 0; b < n; ++b) {
            const tBod p = l->DejAbsBodCary(c, b);
            plan.Pridej(p.xx, p.yy);
        }
    }
    const tObdelnik o{plan.x1, plan.y1, plan.x2, plan.y2};
    if (!Konecny(o)) return false;
    obalky.push_back(o);
    return true;
}

bool Mista(const tPrvky &seznam, const std::vector<int> &mistaDruhu, uint16_t kod, tUcel ucel, const tObalky &obalky,
           double x1, double y1, double x2, double y2, std::vector<int> &mista) {
    tStav *stav = StavSeznamu(&seznam);
    if (!stav) return false;
    // Elements reshaped since the last question take their new boxes in every grid first.
    if (!stav->Zmenene.empty()) {
        for (auto &[klic, m] : stav->Mrizky)
            for (const tObjektHT *e : stav->Zmenene)
                if (auto it = m->Poradi.find(e); it != m->Poradi.end()) {
                    m->Odeber(it->second);
                    m->Vloz(it->second, const_cast<tObjektHT *>(e));
                }
        stav->Zmenene.clear();
    }
    std::unique_ptr<tMrizka> &m = stav->Mrizky[{kod, ucel}];
    // Built anew when the list's places of the kind are no longer those it was built from.
    bool platna = m && m->MistaDruhu == mistaDruhu;
    for (size_t k = 0; platna && k < mistaDruhu.size(); ++k)
        platna = seznam.GetItem(mistaDruhu[k]) == m->Prvky[k];
    if (!platna) {
        m = std::make_unique<tMrizka>();
        m->Obalky = obalky;
        m->Postav(seznam, mistaDruhu);
    }
    m->Dotaz({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}, 0, mista);
    return true;
}

void ZmenaTvaru(const tObjektHT *prvek) {
    if (Aktivni().empty() || !prvek) return;
    if (tStav *s = StavSeznamu(prvek->Rodic())) s->Zmenene.insert(prvek);
}

}  // namespace BlizkePrvky

tHromadnaUprava::tHromadnaUprava(const tPrvky &seznam) : fSeznam(&seznam), fVlastni(false) {
    if (BlizkePrvky::StavSeznamu(&seznam)) return;
    auto s = std::make_unique<BlizkePrvky::tStav>();
    s->Seznam = &seznam;
    BlizkePrvky::Aktivni().push_back(std::move(s));
    fVlastni = true;
}

tHromadnaUprava::~tHromadnaUprava() {
    if (!fVlastni) return;
    auto &a = BlizkePrvky::Aktivni();
    a.erase(std::remove_if(a.begin(), a.end(), [this](const auto &s) { return s->Seznam == fSeznam; }), a.end());
}
