/*
 * Grows a branching tree by space colonisation inside a crown outline. Attractor points are
 * scattered through the crown, and in each step the nodes they are registered with put out
 * children toward them, while points that a node has come close to die. PripravCelyModel runs the
 * whole sequence under one seed: crown, attractors, growth, then sizes, thicknesses, backward
 * shift and removal of surplus nodes. Nodes are owned by the child lists, and the growth lists
 * hold bare pointers to them. The individual can be streamed, and its thicknesses are recomputed
 * for a chosen size and trunk.
 */
#include "plantdb/ModelStromu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "canvas/Grafika.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "plantdb/ModelStromuDefinice.h"

namespace {

constexpr double kPiModelu = 3.14159265358979323846;

// Squared distance, without a root: callers compare it with limits that are squared as well.
float Vzdalenost2Uzlu(const tModelStromuUzel &u, float x, float y, float z) {
    const float dx = x - u.PoziceX, dy = y - u.PoziceY, dz = z - u.PoziceZ;
    return dx * dx + dy * dy + dz * dz;
}

// A null node is accepted because an attractor may not be registered anywhere yet. Erasing keeps
// the order of the rest, which matters since a random index into this list picks the favoured
// attractor.
void OdeberAtraktorZUzlu(tModelStromuUzel *u, tModelStromuAtraktor *a) {
    if (!u) return;
    auto it = std::find(u->BlizkeAtraktory.begin(), u->BlizkeAtraktory.end(), a);
    if (it != u->BlizkeAtraktory.end()) u->BlizkeAtraktory.erase(it);
}

// The attractor must be linked. Each list starts with a head element that is not an attractor of
// the crown, so a linked one has a predecessor and only the successor can be null.
void VyjmiAtraktor(tModelStromuAtraktor *a) {
    a->PredchoziAtraktor->NasledujiciAtraktor = a->NasledujiciAtraktor;
    if (a->NasledujiciAtraktor) a->NasledujiciAtraktor->PredchoziAtraktor = a->PredchoziAtraktor;
    a->PredchoziAtraktor = a->NasledujiciAtraktor = nullptr;
}

// With the head as kam the attractor becomes the first of the list, with the last element as kam
// it is appended.
void VlozAtraktorZa(tModelStromuAtraktor *kam, tModelStromuAtraktor *a) {
    a->PredchoziAtraktor = kam;
    a->NasledujiciAtraktor = kam->NasledujiciAtraktor;
    if (kam->NasledujiciAtraktor) kam->NasledujiciAtraktor->PredchoziAtraktor = a;
    kam->NasledujiciAtraktor = a;
}

// Visits every node of a tree parents first, without recursion: a grown tree may be
// thousands of segments deep.
template <typename F> void ProjdiUzlyModelu(tModelStromuUzly &uzly, F &&f) {
    // Children are pushed in reverse so that they come off the stack in list order. The callback
    // runs before the children are visited, so it may set values in them that their own visit then
    // reads.
    std::vector<tModelStromuUzel *> zasobnik;
    for (auto it = uzly.rbegin(); it != uzly.rend(); ++it) zasobnik.push_back(it->get());
    while (!zasobnik.empty()) {
        tModelStromuUzel *u = zasobnik.back();
        zasobnik.pop_back();
        f(*u);
        for (auto it = u->Potomci.rbegin(); it != u->Potomci.rend(); ++it) zasobnik.push_back(it->get());
    }
}

// Every node children first (post-order), without recursion.
template <typename F> void ProjdiUzlyOdKonce(tModelStromuUzly &uzly, F &&f) {
    // Each node goes on the stack twice: first with false, which puts its children above it, then
    // with true, which is reached only when the whole subtree below is done.
    std::vector<std::pair<tModelStromuUzel *, bool>> zasobnik;
    for (auto it = uzly.rbegin(); it != uzly.rend(); ++it) zasobnik.push_back({it->get(), false});
    while (!zasobnik.empty()) {
        auto [u, hotovo] = zasobnik.back();
        zasobnik.pop_back();
        if (hotovo) {
            f(*u);
            continue;
        }
        zasobnik.push_back({u, true});
        for (auto it = u->Potomci.rbegin(); it != u->Potomci.rend(); ++it) zasobnik.push_back({it->get(), false});
    }
}

// Joins branches by the rule that the thicknesses raised to k add up: two branches of 1 with k = 2
// give the square root of 2, about 1.41. Only nodes within the limit count. A single one is passed
// on unchanged, without rounding through the logarithm, and with none, or a sum that has no
// logarithm, the result is the tip thickness.
float KombinovanyPrumer(const tModelStromuUzly &uzly, float limit, float k, float spicka) {
    if (uzly.size() == 1 && uzly[0]->Velikost <= limit) return uzly[0]->Prumer;
    double suma = 0;
    bool nejaky = false;
    for (const auto &u : uzly)
        if (u->Velikost <= limit) {
            suma += std::pow(double(u->Prumer), double(k));
            nejaky = true;
        }
    if (!nejaky || suma <= 0) return spicka;
    return float(std::exp(std::log(suma) / k));
}

} // namespace

// Default destruction would recurse once per level and could exhaust the call stack on a deep
// tree. The descendants are moved into one flat list and freed from there.
tModelStromuUzel::~tModelStromuUzel() {
    if (Potomci.empty()) return;
    std::vector<std::unique_ptr<tModelStromuUzel>> zbyva = std::move(Potomci);
    while (!zbyva.empty()) {
        std::unique_ptr<tModelStromuUzel> u = std::move(zbyva.back());
        zbyva.pop_back();
        // Empty pointers do occur: SlucovaniBlizkych and NarovnaniRovnych move children out of a
        // node and then drop it with the emptied entries still in its list.
        if (!u) continue;
        for (auto &c : u->Potomci) zbyva.push_back(std::move(c));
        u->Potomci.clear();
        // u goes here with no children left, so its own destructor does not descend.
    }
}

// The const_cast only serves the shared walker; the callback counts and changes nothing.
int32_t ModelStromu::DejCelkovyPocetUzlu(const tModelStromuUzly &uzly) {
    int32_t n = 0;
    ProjdiUzlyModelu(const_cast<tModelStromuUzly &>(uzly), [&](tModelStromuUzel &) { ++n; });
    return n;
}

// Children come first, so their thicknesses are ready when the parent combines them. A node beyond
// the limit keeps its old value, which its parent ignores. A node whose children all lie beyond
// the limit gets the tip thickness like a real tip.
void ModelStromu::SpocitejCelkovyPrumer(tModelStromuUzly &uzly, float limit, float k, float spicka) {
    ProjdiUzlyOdKonce(uzly, [&](tModelStromuUzel &u) {
        if (u.Velikost > limit) return;
        u.Prumer = u.Potomci.empty() ? spicka : KombinovanyPrumer(u.Potomci, limit, k, spicka);
    });
}

// ---- the individual ----

void tModelStromuJedinec::Put(TStream &s) const {
    // The order of the writes is the format and must match Get. Thicknesses and growth data are
    // not written. A node is its position, its size and a flag byte; a child count follows only
    // when the flag is 1.
    WriteValues(s, uint32_t(1), Seminko);
    s.WriteBuffer(&AktualniTvarKoruny, sizeof AktualniTvarKoruny);
    WriteValues(s, AktualniSirkaMetru, AktualniVyskaMetru, AktualniDelitelVelikosti);
    // Node lists pre-order through an explicit stack: (list, next index).
    std::vector<std::pair<const tModelStromuUzly *, size_t>> zasobnik;
    WriteValue(s, int32_t(Koren.size()));
    zasobnik.push_back({&Koren, 0});
    while (!zasobnik.empty()) {
        // These names refer into the stack itself, and the push_back below may move its elements.
        // The index is therefore advanced before the push, and neither name is used after it.
        auto &[seznam, i] = zasobnik.back();
        if (i >= seznam->size()) {
            zasobnik.pop_back();
            continue;
        }
        const tModelStromuUzel &u = *(*seznam)[i++];
        WriteValues(s, u.PoziceX, u.PoziceY, u.PoziceZ, u.Velikost);
        const bool potomci = !u.Potomci.empty();
        WriteValue(s, uint8_t(potomci ? 1 : 0));
        if (potomci) {
            WriteValue(s, int32_t(u.Potomci.size()));
            zasobnik.push_back({&u.Potomci, 0});
        }
    }
}

void tModelStromuJedinec::Get(TStream &s) {
    // The least a stored node takes: four 4-byte values and the flag byte, 17 bytes. ctiPocet
    // hands it to CheckCount with the count before any room is reserved. A count below 1 reads as
    // an empty list.
    constexpr int64_t kDelkaUzlu = 4 * 4 + 1;
    uint32_t verze = 0;
    int32_t seminko = 0;
    tTvar tvar{};
    float sirka = 0, vyska = 0, delitel = 0;
    ReadValuesStrict(s, verze, seminko);
    s.ReadBuffer(&tvar, sizeof tvar);
    ReadValuesStrict(s, sirka, vyska, delitel);
    tModelStromuUzly koren;
    auto ctiPocet = [&]() {
        const int32_t n = ReadValueStrict<int32_t>(s);
        if (n < 1) return int32_t(0);
        CheckCount(s, n, kDelkaUzlu);
        return n;
    };
    // (list, nodes still to read into it): nesting is bounded by the bytes, not by the stack.
    std::vector<std::pair<tModelStromuUzly *, int32_t>> zasobnik;
    const int32_t nKoren = ctiPocet();
    koren.reserve(size_t(nKoren));
    zasobnik.push_back({&koren, nKoren});
    while (!zasobnik.empty()) {
        auto &[seznam, zbyva] = zasobnik.back();
        if (zbyva <= 0) {
            zasobnik.pop_back();
            continue;
        }
        // Counted down before the push at the end of the loop, which may move the stack's
        // elements. The list pointers kept in the stack stay valid, because each node has its own
        // heap block.
        --zbyva;
        auto u = std::make_unique<tModelStromuUzel>();
        ReadValuesStrict(s, u->PoziceX, u->PoziceY, u->PoziceZ, u->Velikost);
        const bool potomci = ReadValueStrict<uint8_t>(s) == 1;
        tModelStromuUzel *novy = u.get();
        seznam->push_back(std::move(u));
        if (potomci) {
            const int32_t n = ctiPocet();
            novy->Potomci.reserve(size_t(n));
            zasobnik.push_back({&novy->Potomci, n});
        }
    }
    // The members are set only after everything has been read, so an exception in any read above
    // leaves the individual as it was.
    Verze = verze;
    Seminko = seminko;
    AktualniTvarKoruny = tvar;
    AktualniSirkaMetru = sirka;
    AktualniVyskaMetru = vyska;
    AktualniDelitelVelikosti = delitel;
    Koren = std::move(koren);
    MinulaVelikost = -1;
    ZmenaUzlu();
}

// Computes thicknesses for the part of the tree up to the given size. Without a divisor the tips
// simply get 0.001. Otherwise the tips start at 1 and the result is scaled so that the combined
// trunk has the real thickness in model units.
void tModelStromuJedinec::NastavVelikost(float velikost, float exponent, float skutecnyPrumerKmene) {
    if (AktualniDelitelVelikosti == 0) {
        ModelStromu::SpocitejCelkovyPrumer(Koren, velikost, exponent, 0.001f);
    } else {
        ModelStromu::SpocitejCelkovyPrumer(Koren, velikost, exponent, 1.0f);
        const float t = KombinovanyPrumer(Koren, velikost, exponent, 1.0f);
        if (t > 0) {
            // Combining is proportional, so one factor for all visible nodes gives the wanted
            // trunk. With a real thickness of 0.3, a divisor of 10 and t = 6, k is 0.03 / 6 =
            // 0.005, which is then also the tip thickness.
            const float k = (skutecnyPrumerKmene / AktualniDelitelVelikosti) / t;
            ProjdiUzlyModelu(Koren, [&](tModelStromuUzel &u) {
                if (u.Velikost <= velikost) u.Prumer *= k;
            });
        }
    }
    // Records the inputs that the present thicknesses belong to.
    MinulaVelikost = velikost;
    PrumeryPro = {velikost, exponent, skutecnyPrumerKmene, AktualniDelitelVelikosti};
    PrumeryZnamy = true;
}

// ---- the random state ----

tSeminkoNahody::tSeminkoNahody(uint32_t seminko) : fPuvodni(Grafika::DejStavNahody()) {
    // The member initialiser has already saved the old state, so seeding here loses nothing.
    Grafika::NastavStavNahody(seminko);
}

// Runs on every way out of the scope, early returns and exceptions included, so growing a tree
// does not disturb the random sequence of other users.
tSeminkoNahody::~tSeminkoNahody() { Grafika::NastavStavNahody(fPuvodni); }

// ---- the generator ----

tModelStromuPripravaJedince::tModelStromuPripravaJedince() = default;
tModelStromuPripravaJedince::~tModelStromuPripravaJedince() = default;

// Fills the individual from the definition, the seed and the crown size. A cancelled run stops
// growing but still goes through all the finishing steps, so ByloPreruseno marks a smaller,
// complete tree. A crown without volume leaves no nodes at all.
void tModelStromuPripravaJedince::PripravCelyModel(const tModelStromuDefinice &definice, tModelStromuJedinec &jedinec,
                                                   const tZruseni &zruseni, const tPostup &postup, int32_t seminko,
                                                   float vyskaMetru, float sirkaMetru, const tTvar &tvar) {
    const float d = std::max(vyskaMetru, sirkaMetru);
    jedinec.AktualniDelitelVelikosti = d;
    jedinec.AktualniSirkaMetru = sirkaMetru;
    jedinec.AktualniVyskaMetru = vyskaMetru;
    jedinec.AktualniTvarKoruny = tvar;
    jedinec.Seminko = seminko;
    jedinec.MinulaVelikost = -1;
    // The model is scaled so that the larger dimension becomes 1, and Sirka is half the width.
    // Height 12 and width 8 give Vyska 1 and Sirka 0.333. A zero or non-finite size would spoil
    // the division, so a crown of height 1 and half-width 0.5 is used.
    if (d == 0 || !std::isfinite(d)) {
        Vyska = 1;
        Sirka = 0.5f;
    } else {
        Vyska = vyskaMetru / d;
        Sirka = sirkaMetru / d / 2;
    }
    // Holds the seed until the method returns. The tree depends on the number and order of the
    // random draws, so adding, removing or reordering one anywhere below changes the trees of
    // existing seeds.
    tSeminkoNahody nahoda{uint32_t(seminko)};
    // Kept as a bare pointer that DejPostupVProcentech reads too, so the definition must outlive
    // such calls.
    Definice = &definice;
    GenerovaniCil = &jedinec;
    TvarKoruny = tvar;
    ByloPreruseno = false;
    PuvodniPocetUzlu = OptimalizovanyPocetUzlu = 0;
    if (!PripravNaGenerovani()) {
        // No crown to fill: no individual, so the plant is drawn its plain way.
        jedinec.Koren.clear();
        return;
    }
    GenerovaniStart();
    // A node that keeps an attractor adds a child in each step, so growth need not end by itself;
    // the step limit bounds it.
    for (int i = 0; i < kNejviceKroku; ++i) {
        if (zruseni && zruseni()) {
            ByloPreruseno = true;
            break;
        }
        if (Ukoncil) break;
        GenerovaniKrok();
        if (postup) postup(DejPostupVProcentech());
    }
    // Order counted from the tips: a tip gets 1, a parent one more than its highest child. It is
    // capped at 65535 to fit 16 bits.
    ProjdiUzlyOdKonce(jedinec.Koren, [](tModelStromuUzel &u) {
        uint16_t nejvic = 0;
        for (const auto &p : u.Potomci) nejvic = std::max(nejvic, p->PoradiOdKonce);
        u.PoradiOdKonce = uint16_t(std::min<int>(nejvic + 1, 65535));
    });
    for (auto &k : jedinec.Koren) k->Velikost = 0;
    ProjdiUzlyModelu(jedinec.Koren, [](tModelStromuUzel &u) {
        // Sizes rise from 0 at the root toward 100, each child going part of the remaining way. In
        // a chain of three nodes the middle one has order 2 and gets 100 / 3 = 33.3, and the tip
        // has order 1 and gets 33.3 + 66.7 / 2 = 66.7. A size limit thus cuts the tree from the
        // tips inward.
        for (auto &p : u.Potomci) p->Velikost = u.Velikost + (100 - u.Velikost) / (float(p->PoradiOdKonce) + 1);
    });
    // The limit 1000 lies above every size, so all nodes take part. The thicknesses must exist
    // before OptimalizujUzly, which weighs merged nodes by them.
    ModelStromu::SpocitejCelkovyPrumer(jedinec.Koren, 1000, definice.SpojovaniVetviKoeficient(), 0.0005f);
    PosunUzlyZpet();
    PuvodniPocetUzlu = ModelStromu::DejCelkovyPocetUzlu(jedinec.Koren);
    OptimalizujUzly();
    OptimalizovanyPocetUzlu = ModelStromu::DejCelkovyPocetUzlu(jedinec.Koren);
    // The growth data is of no use once the tree stands.
    ProjdiUzlyModelu(jedinec.Koren, [](tModelStromuUzel &u) {
        u.BlizkeAtraktory = {};
        u.MeziRostoucimi = false;
    });
    // The optimisation may have deleted nodes these lists still point to, so they are emptied
    // without being read.
    NoveUzly.clear();
    UzlySAtraktory.clear();
    jedinec.ZmenaUzlu();
}

// Clears the previous run and prepares the next in a fixed order: the outline, its irregularities,
// the cell weights computed from the changed radii, the attractors placed by those weights, and
// the base nodes. The list heads are reset along with Atraktory because the links point into that
// vector. False means a crown without volume.
bool tModelStromuPripravaJedince::PripravNaGenerovani() {
    GenerovaniCil->Koren.clear();
    GenerovaniCil->ZmenaUzlu();
    NoveUzly.clear();
    UzlySAtraktory.clear();
    PocetAktivnich = PocetCekajicich = 0;
    Atraktory.clear();
    fAktivni.NasledujiciAtraktor = fCekajici.NasledujiciAtraktor = nullptr;
    KorunaPlatna = PripravPasyADilkyKoruny();
    if (!KorunaPlatna) return false;
    if (Definice->KorunaNepravidelnost() > 0) PripravNepravidelnostiKoruny();
    KorunaPlatna = PripravPravdepodobnosti();
    if (!KorunaPlatna) return false;
    PripravAtraktory();
    PridejZakladniUzly();
    return true;
}

bool tModelStromuPripravaJedince::PripravPasyADilkyKoruny() {
    RidiciBody.clear();
    const int n = TvarKoruny.Pocet;
    // A damaged count beyond the five stored points has no crown either.
    if (n < 1 || n > 5) return false;
    const double y1 = TvarKoruny.y[0], yn = TvarKoruny.y[n - 1];
    double xmax = 0;
    for (int k = 0; k < n; ++k) xmax = std::max(xmax, double(TvarKoruny.x[k]));
    // A top at or below the ground, or an outline without width, encloses no volume.
    if (y1 >= 100 || xmax <= 0) return false;
    const double H = Vyska, W = Sirka, g = 100.0 / (100.0 - y1);
    // Control points of a smooth curve from the bottom (index 0) to the top (2n), both ends on the
    // axis. The stored points take the odd places in reverse, as their y runs in percent from the
    // top down to 100 at the ground. The factor g stretches the outline so that its first point
    // lies at H: with y1 = 20, g is 1.25 and y = 60 comes to H * (1 - 0.5), half the height.
    std::vector<std::array<double, 2>> p(size_t(2 * n + 1));
    p[0] = {0, H * (1 - (yn - y1) * g / 100)};
    p[size_t(2 * n)] = {0, H};
    for (int k = 1; k <= n; ++k)
        p[size_t(2 * n - 2 * k + 1)] = {W * TvarKoruny.x[k - 1] / xmax, H - H * g * (TvarKoruny.y[k - 1] - y1) / 100};
    // The even places between stored points are midpoints of their neighbours, so adjoining
    // quadratic pieces share a tangent and the outline has no corners. A single stored point needs
    // none.
    for (int i = 2; i <= 2 * n - 2; i += 2)
        for (int c = 0; c < 2; ++c) p[size_t(i)][size_t(c)] = (p[size_t(i - 1)][size_t(c)] + p[size_t(i + 1)][size_t(c)]) / 2;
    RidiciBody = p;
    for (int i = 0; i <= PocetPasu; ++i) {
        std::array<double, 2> v;
        // The ends are set directly: for the last band s would be n, and the formula below would
        // read past the end of p.
        if (i == 0) v = p[0];
        else if (i == PocetPasu) v = p[size_t(2 * n)];
        else {
            const double w = double(n) / PocetPasu * i;
            const int s = int(w);
            const double t = w - s;
            for (int c = 0; c < 2; ++c)
                v[size_t(c)] = (1 - t) * (1 - t) * p[size_t(2 * s)][size_t(c)] + 2 * t * (1 - t) * p[size_t(2 * s + 1)][size_t(c)] +
                               t * t * p[size_t(2 * s + 2)][size_t(c)];
        }
        KorunaY[size_t(i)] = float(v[1]);
        // The crown is round at first, with one radius for all sectors of a level;
        // PripravNepravidelnostiKoruny then makes them differ.
        KorunaX[size_t(i)].fill(float(v[0]));
    }
    return true;
}

void tModelStromuPripravaJedince::PripravNepravidelnostiKoruny() {
    const float n = Definice->KorunaNepravidelnost();
    for (auto &r : fNepravidelnost) r.fill(-1);
    // A uniform offset between -a and +a.
    auto posun = [](float a) { return float(Grafika::Nahodne()) * 2 * a - a; };
    fNepravidelnost[0][0] = posun(n);
    fNepravidelnost[PocetPasu][0] = posun(n);
    const int h = PocetDilku / 2;
    if (h != 0) {
        fNepravidelnost[0][size_t(h)] = posun(n);
        fNepravidelnost[PocetPasu][size_t(h)] = posun(n);
    }
    RozdelObdelnik(0, PocetPasu, 0, PocetDilku, 1 - n);
    // Offsets are relative: 0.2 turns a radius of 0.5 into 0.6.
    for (int i = 0; i <= PocetPasu; ++i)
        for (int j = 0; j < PocetDilku; ++j) KorunaX[size_t(i)][size_t(j)] *= 1 + fNepravidelnost[size_t(i)][size_t(j)];
}

// Fills the offset table by repeated halving: the middle of each side becomes the mean of its ends
// plus noise up to a, the centre the mean of the four side middles plus noise. The quarters follow
// with weaker noise. Sides shared by two quarters are written again by the later one, so the order
// of the quarters affects the result.
void tModelStromuPripravaJedince::RozdelObdelnik(int r0, int r1, int c0, int c1, float a) {
    const float n = Definice->KorunaNepravidelnost();
    auto &d = fNepravidelnost;
    // The clamp needs n not to be negative, which holds because the caller runs only for an
    // irregularity above 0.
    auto zapis = [&](int r, int c, float v) {
        d[size_t(r)][size_t(c)] = std::clamp(v + float(Grafika::Nahodne()) * 2 * a - a, -n, n);
    };
    // The right edge may be column PocetDilku, which is column 0 again, as the sectors close into
    // a circle.
    const int c1w = c1 % PocetDilku;
    const int rm = (r0 + r1) / 2;
    const bool radek = rm != r0 && rm != r1;
    if (radek) {
        zapis(rm, c0, (d[size_t(r0)][size_t(c0)] + d[size_t(r1)][size_t(c0)]) / 2);
        zapis(rm, c1w, (d[size_t(r0)][size_t(c1w)] + d[size_t(r1)][size_t(c1w)]) / 2);
    }
    const int cm = (c0 + c1) / 2, cmw = cm % PocetDilku;
    const bool sloupec = cm != c0 && cm != c1w;
    if (sloupec) {
        zapis(r0, cmw, (d[size_t(r0)][size_t(c0)] + d[size_t(r0)][size_t(c1w)]) / 2);
        zapis(r1, cmw, (d[size_t(r1)][size_t(c0)] + d[size_t(r1)][size_t(c1w)]) / 2);
    }
    if (radek && sloupec)
        zapis(rm, cmw,
              (d[size_t(r0)][size_t(cmw)] + d[size_t(r1)][size_t(cmw)] + d[size_t(rm)][size_t(c0)] + d[size_t(rm)][size_t(c1w)]) / 4);
    // With a smoothing of 0.5 the noise halves at each level, for example 0.8, 0.4, 0.2. The
    // recursion ends at rectangles no more than one row and one column in extent.
    const float a2 = a * (1 - Definice->KorunaNepravidelnostVyhlazeni());
    const int casti[4][4] = {{r0, rm, c0, cm}, {rm, r1, c0, cm}, {r0, rm, cm, c1}, {rm, r1, cm, c1}};
    for (const auto &c : casti)
        if (c[1] - c[0] > 1 || c[3] - c[2] > 1) RozdelObdelnik(c[0], c[1], c[2], c[3], a2);
}

// Gives each cell of band and sector a weight, its height times the sum of its four corner radii,
// and builds a running total for drawing cells at random. A sum that is zero or not finite means
// there is nowhere to place attractors, and the result is false.
bool tModelStromuPripravaJedince::PripravPravdepodobnosti() {
    PravdepodobnostDilkuCelkem = 0;
    for (int i = 0; i < PocetPasu; ++i)
        for (int j = 0; j < PocetDilku; ++j) {
            const int j2 = (j + 1) % PocetDilku;
            const auto &x0 = KorunaX[size_t(i)], &x1 = KorunaX[size_t(i + 1)];
            float w = (KorunaY[size_t(i + 1)] - KorunaY[size_t(i)]) * (x0[size_t(j)] + x0[size_t(j2)] + x1[size_t(j)] + x1[size_t(j2)]);
            // A band whose top lies below its bottom (an outline that folds back) holds no volume.
            if (!(w > 0)) w = 0;
            PravdepodobnostDilku[size_t(i * PocetDilku + j)] = w;
            PravdepodobnostDilkuCelkem += w;
        }
    if (!(PravdepodobnostDilkuCelkem > 0) || !std::isfinite(PravdepodobnostDilkuCelkem)) return false;
    PravdepodobnostiSkala = std::max<uint32_t>(1000000000u, uint32_t(PocetDilkuCelkem) * 1000u);
    double bezici = 0;
    // The running total is scaled to integers that end at PravdepodobnostiSkala up to rounding.
    // Two cells with weights 1 and 3 and a scale of 1000000000 would give the entries 250000000
    // and 1000000000.
    for (int c = 0; c < PocetDilkuCelkem; ++c) {
        bezici += PravdepodobnostDilku[size_t(c)];
        PravdepodobnostiSkalovane[size_t(c)] = uint32_t(std::llround(PravdepodobnostiSkala / PravdepodobnostDilkuCelkem * bezici));
    }
    return true;
}

void tModelStromuPripravaJedince::PripravAtraktory() {
    const tModelStromuDefinice &d = *Definice;
    // The dying radius is at least 1.2 growth steps, so a node heading straight for an attractor
    // comes within it instead of stepping over it. A step of 0.02 gives a lower bound of 0.024.
    const float lo = 1.2f * d.Prirustek();
    const float a = std::clamp(d.OdumreniMin(), lo, 1.0f), b = std::clamp(d.OdumreniMax(), lo, 1.0f);
    const float v = d.VodorovneRozmisteni(), sv = d.SvisleRozmisteni();
    // Exponents applied to uniform draws. For c, 0.5 spreads points evenly over a circle; v = 1
    // gives 1 and crowds them at the axis, v = -1 gives 0.25 and pushes them outward. For e, sv =
    // 1 gives 0.5 and favours the upper bands, sv = -1 gives 2 and favours the lower ones.
    const double c = v == 0 ? 0.5 : v > 0 ? (v + 1) * 0.5 : 0.5 / (1 - v);
    const double e = sv == 0 ? 1 : sv > 0 ? 1 / (sv + 1) : 1 - sv;
    const int32_t pocet = d.AtraktoryPocet();
    // Works with the limits in either order: 3 and 7, or 7 and 3, give the start 3 and five
    // possible values.
    const int32_t pmin = std::min(d.AtraktoryProbuzeniMin(), d.AtraktoryProbuzeniMax());
    const int32_t prozsah = std::abs(d.AtraktoryProbuzeniMax() - d.AtraktoryProbuzeniMin()) + 1;
    Atraktory.assign(size_t(std::max(pocet, 0)), tModelStromuAtraktor());
    for (tModelStromuAtraktor &at : Atraktory) {
        const double r1 = Grafika::Nahodne();
        // Both radii are stored squared to match Vzdalenost2Uzlu: a reach of 0.1 is kept as 0.01.
        at.Vliv = float(std::pow(d.DosahMin() + r1 * (d.DosahMax() - d.DosahMin()), 2));
        const double r2 = Grafika::Nahodne();
        at.Odumreni = float(std::pow(a + r2 * (b - a), 2));
        if (Grafika::Nahodne() < d.AtraktoryProbuzeniPodil())
            at.Probuzeni = std::clamp(pmin + Grafika::Nahodne(prozsah), 0, 500);
        else at.Probuzeni = 0;
        uint32_t k;
        if (sv == 0) k = uint32_t(Grafika::Nahodne(int32_t(PravdepodobnostiSkala)));
        else k = uint32_t(std::pow(Grafika::Nahodne(), e) * PravdepodobnostiSkala);
        // Finds the first cell whose running total reaches k. With the entries 250000000 and
        // 1000000000, k = 300000000 falls in the second cell. The last index is the upper bound in
        // case rounding leaves the final entry below k.
        const auto it = std::lower_bound(PravdepodobnostiSkalovane.begin(), PravdepodobnostiSkalovane.end(), k);
        const int dilek = std::min(int(it - PravdepodobnostiSkalovane.begin()), PocetDilkuCelkem - 1);
        const int pas = dilek / PocetDilku, sektor = dilek % PocetDilku, sektor2 = (sektor + 1) % PocetDilku;
        const auto &x0 = KorunaX[size_t(pas)], &x1 = KorunaX[size_t(pas + 1)];
        const double u = Grafika::Nahodne();
        const double rr0 = (double(x0[size_t(sektor)]) + x0[size_t(sektor2)]) / 2;
        const double rr1 = (double(x1[size_t(sektor)]) + x1[size_t(sektor2)]) / 2;
        // Picks the height within the band so that wider levels get more points, by solving the
        // quadratic for the share u of the band's area. From radius 0 to 1 it gives f as the
        // square root of u, so u = 0.25 lands halfway up. Equal radii would divide by zero, and
        // there f is simply u.
        double f = u;
        if (rr1 != rr0) f = (std::sqrt(std::max(0.0, 4 * rr0 * rr0 + 4 * (rr1 - rr0) * u * (rr0 + rr1))) - 2 * rr0) / (2 * (rr1 - rr0));
        at.PoziceZ = float(KorunaY[size_t(pas)] + f * (KorunaY[size_t(pas + 1)] - KorunaY[size_t(pas)]));
        const double t = Grafika::Nahodne();
        const double q = std::pow(Grafika::Nahodne(), c);
        // The radii of the two sector borders at this height, blended by t, give the crown's edge
        // in the drawn direction; q then sets the distance from the axis as a fraction of it.
        const double s1 = x0[size_t(sektor)] + f * (x1[size_t(sektor)] - x0[size_t(sektor)]);
        const double s2 = x0[size_t(sektor2)] + f * (x1[size_t(sektor2)] - x0[size_t(sektor2)]);
        const double limit = s1 + t * (s2 - s1);
        const double uhel = (sektor + t) / PocetDilku * 2 * kPiModelu;
        at.PoziceX = float(q * limit * std::cos(uhel));
        at.PoziceY = float(q * limit * std::sin(uhel));
    }
    // The quicksort of the original order of draws: equal waking steps keep the order this
    // particular partitioning leaves, and the tree depends on it.
    std::function<void(int, int)> serad = [&](int l, int r) {
        int i = l, j = r;
        const int32_t pivot = Atraktory[size_t((l + r) / 2)].Probuzeni;
        while (i <= j) {
            while (Atraktory[size_t(i)].Probuzeni < pivot) ++i;
            while (Atraktory[size_t(j)].Probuzeni > pivot) --j;
            if (i <= j) {
                std::swap(Atraktory[size_t(i)], Atraktory[size_t(j)]);
                ++i;
                --j;
            }
        }
        if (j - l >= 1) serad(l, j);
        if (r - i >= 1) serad(i, r);
    };
    if (Atraktory.size() >= 2) serad(0, int(Atraktory.size()) - 1);
    // Threads both lists through the sorted vector, so the waiting list ascends by waking step, as
    // ProbudCekajiciAtraktory requires. From here on Atraktory must not be resized or reordered,
    // since the links are addresses of its elements.
    tModelStromuAtraktor *konecA = &fAktivni, *konecC = &fCekajici;
    for (tModelStromuAtraktor &at : Atraktory) {
        if (at.Probuzeni <= 0) {
            VlozAtraktorZa(konecA, &at);
            konecA = &at;
            ++PocetAktivnich;
        } else {
            VlozAtraktorZa(konecC, &at);
            konecC = &at;
            ++PocetCekajicich;
        }
    }
}

// One trunk starts at the origin; several are spread around it.
void tModelStromuPripravaJedince::PridejZakladniUzly() {
    const tModelStromuDefinice &d = *Definice;
    const int k = d.KmenyPocet();
    auto pridej = [&](float x, float y, float z) {
        auto u = std::make_unique<tModelStromuUzel>();
        u->PoziceX = x;
        u->PoziceY = y;
        u->PoziceZ = z;
        NoveUzly.push_back(u.get());
        GenerovaniCil->Koren.push_back(std::move(u));
    };
    if (k <= 1) {
        pridej(0, 0, 0);
        return;
    }
    for (int i = 1; i <= k; ++i) {
        // Each trunk starts in the first half of its own share of the circle, so no two coincide
        // in angle. With four trunks the first lies between 90 and 135 degrees and the second
        // begins at 180.
        const double uhel = (i + Grafika::Nahodne() / 2) / k * 2 * kPiModelu;
        // Growing with the square root of the count keeps the ground area per trunk about
        // constant. Four trunks and a step of 0.02 give radii from 0.004 to 0.044.
        const double polomer = (Grafika::Nahodne() + 0.1) * d.Prirustek() * std::sqrt(double(k));
        const double z = -Grafika::Nahodne() * d.Prirustek() * d.KmenyVariabilita();
        pridej(float(polomer * std::cos(uhel)), float(polomer * std::sin(uhel)), float(z));
    }
}

// Registers the attractors with the base nodes before the first step, because a step grows only
// nodes already listed in UzlySAtraktory.
void tModelStromuPripravaJedince::GenerovaniStart() {
    Ukoncil = false;
    GenerovaniPoradi = 0;
    NajdiAtraktoryKNovymUzlum();
    VyberNoveUzlySAtraktory();
    NoveUzly.clear();
}

// One step: grow, let the new nodes claim or kill attractors, list those that gained some, wake
// the attractors now due and drop nodes left without any. NoveUzly is both the result of growing
// and the input of the search, so it is emptied only after both have used it.
void tModelStromuPripravaJedince::GenerovaniKrok() {
    if (Ukoncil) return;
    GenerovaniCil->ZmenaUzlu();
    ++GenerovaniPoradi;
    VytvorNoveUzlyPodleAtraktoru();
    // Growth is over when nothing grew and nothing can wake any more. This must be asked before
    // NoveUzly is emptied and before waking changes the count.
    Ukoncil = NoveUzly.empty() && PocetCekajicich == 0;
    NajdiAtraktoryKNovymUzlum();
    VyberNoveUzlySAtraktory();
    NoveUzly.clear();
    ProbudCekajiciAtraktory();
    VyradUzlyBezAtraktoru();
}

// Gives each node that has attractors one child, a step along the sum of the unit vectors toward
// them, bent upward or downward by the tropism. A node that keeps attractors over several steps
// gets several children, which is how branches fork.
void tModelStromuPripravaJedince::VytvorNoveUzlyPodleAtraktoru() {
    const tModelStromuDefinice &d = *Definice;
    const float tropismus = d.TropismusZ(), p = d.PreferenceStredu();
    // New children go to the end of NoveUzly only; the growing list is not changed here.
    const size_t pocet = UzlySAtraktory.size();
    for (size_t i = 0; i < pocet; ++i) {
        tModelStromuUzel *u = UzlySAtraktory[i];
        const auto &bl = u->BlizkeAtraktory;
        if (bl.empty()) continue;
        // One attractor of several pulls with weight 1.2, so that balanced pulls do not cancel out
        // exactly. A single attractor needs no draw.
        const int vybrany = bl.size() >= 2 ? Grafika::Nahodne(int32_t(bl.size())) : -1;
        double sx = 0, sy = 0, sz = 0;
        for (size_t k = 0; k < bl.size(); ++k) {
            const tModelStromuAtraktor *a = bl[k];
            const double dx = double(a->PoziceX) - u->PoziceX, dy = double(a->PoziceY) - u->PoziceY,
                         dz = double(a->PoziceZ) - u->PoziceZ;
            const double d2 = dx * dx + dy * dy + dz * dz;
            if (d2 > 0) {
                const double w = (int(k) == vybrany ? 1.2 : 1.0) / std::sqrt(d2);
                sx += dx * w;
                sy += dy * w;
                sz += dz * w;
            }
            // The vertical pull is added once per attractor and grows with its distance: at 0.2
            // the factor is 5 * 0.04 = 0.2, and from 0.4 on it stays at 0.8.
            sz += std::min(0.8, 5 * d2) * tropismus;
        }
        // When the pulls cancel out completely the direction stays zero and the child lies on its
        // parent, a zero-length segment that NarovnaniRovnych allows for.
        const double delka = std::sqrt(sx * sx + sy * sy + sz * sz);
        if (delka > 0) {
            sx /= delka;
            sy /= delka;
            sz /= delka;
        }
        double krok = d.Prirustek();
        // Steps shorten away from the axis: with p = 2 and a distance of 0.2 the step is 0.6 of
        // the normal one. It never drops below 0.3 of it, and a negative p does not lengthen it.
        if (p != 0) {
            const double h = std::sqrt(double(u->PoziceX) * u->PoziceX + double(u->PoziceY) * u->PoziceY);
            krok *= std::clamp(1 - p * h, 0.3, 1.0);
        }
        auto novy = std::make_unique<tModelStromuUzel>();
        novy->PoziceX = float(u->PoziceX + sx * krok);
        novy->PoziceY = float(u->PoziceY + sy * krok);
        novy->PoziceZ = float(u->PoziceZ + sz * krok);
        // The bare pointer is noted before ownership moves to the parent; the node's address does
        // not change with the move.
        NoveUzly.push_back(novy.get());
        u->Potomci.push_back(std::move(novy));
    }
}

// Compares one attractor with the nodes new in this step only. That is enough, since the best
// earlier node and its distance are kept in the attractor. Returns true when a node came within
// the dying radius; the caller must then unlink the attractor.
bool tModelStromuPripravaJedince::AktualizujNejblizsiUzel(tModelStromuAtraktor &a, bool registrovat) {
    const float e = Definice->NahodnaChybaRustu();
    for (tModelStromuUzel *u : NoveUzly) {
        float d = Vzdalenost2Uzlu(*u, a.PoziceX, a.PoziceY, a.PoziceZ);
        // The error scales the squared distance, for e = 0.2 by a factor from 0.9 to 1.1. It is
        // drawn for each pair, so the order of attractors and nodes is part of the result.
        if (e > 0) d *= float(1 - e / 2 + e * Grafika::Nahodne());
        if (d <= a.Odumreni) {
            a.Odumrel = true;
            break;
        }
        if (d <= a.Vliv && d < a.NejblizsiUzelVzdalenost) {
            a.NejblizsiUzel = u;
            a.NejblizsiUzelVzdalenost = d;
        }
    }
    // The two differ only after a nearer node was found, so NejblizsiUzel is not null here. The
    // attractor leaves its old node first and so pulls on one node at a time.
    if (registrovat && !a.Odumrel && a.NejblizsiUzel != a.Registrovan) {
        OdeberAtraktorZUzlu(a.Registrovan, &a);
        a.NejblizsiUzel->BlizkeAtraktory.push_back(&a);
        a.Registrovan = a.NejblizsiUzel;
    }
    return a.Odumrel;
}

void tModelStromuPripravaJedince::NajdiAtraktoryKNovymUzlum() {
    if (NoveUzly.empty()) return;
    for (tModelStromuAtraktor *a = fAktivni.NasledujiciAtraktor; a;) {
        // The successor is taken before this call, because unlinking a dead attractor clears its
        // links.
        tModelStromuAtraktor *dalsi = a->NasledujiciAtraktor;
        if (AktualizujNejblizsiUzel(*a, true)) {
            VyjmiAtraktor(a);
            --PocetAktivnich;
            OdeberAtraktorZUzlu(a->Registrovan, a);
            a->Registrovan = a->NejblizsiUzel = nullptr;
            a->NejblizsiUzelVzdalenost = 1e20f;
        }
        a = dalsi;
    }
    // Waiting attractors are tested too: they can die before waking, or remember their nearest
    // node. They are not registered, so they pull on nothing yet and have no node to be removed
    // from.
    for (tModelStromuAtraktor *a = fCekajici.NasledujiciAtraktor; a;) {
        tModelStromuAtraktor *dalsi = a->NasledujiciAtraktor;
        if (AktualizujNejblizsiUzel(*a, false)) {
            VyjmiAtraktor(a);
            --PocetCekajicich;
            a->NejblizsiUzel = nullptr;
            a->NejblizsiUzelVzdalenost = 1e20f;
        }
        a = dalsi;
    }
}

// The flag keeps a node from being listed twice, which would make it grow two children in one
// step.
void tModelStromuPripravaJedince::VyberNoveUzlySAtraktory() {
    for (tModelStromuUzel *u : NoveUzly)
        if (!u->BlizkeAtraktory.empty() && !u->MeziRostoucimi) {
            u->MeziRostoucimi = true;
            UzlySAtraktory.push_back(u);
        }
}

// Waking comes at the end of a step, so an attractor with Probuzeni 3 first pulls in step 4. The
// list ascends, so the first one not yet due ends the search.
void tModelStromuPripravaJedince::ProbudCekajiciAtraktory() {
    while (tModelStromuAtraktor *a = fCekajici.NasledujiciAtraktor) {
        if (a->Probuzeni > GenerovaniPoradi) break;
        VyjmiAtraktor(a);
        --PocetCekajicich;
        VlozAtraktorZa(&fAktivni, a);
        ++PocetAktivnich;
        // The nearest node was found while waiting and may have dropped out of growth long ago.
        // Registering the attractor there brings it back, so old wood can sprout again.
        if (!a->Odumrel && a->NejblizsiUzel) {
            a->NejblizsiUzel->BlizkeAtraktory.push_back(a);
            a->Registrovan = a->NejblizsiUzel;
            if (!a->NejblizsiUzel->MeziRostoucimi) {
                a->NejblizsiUzel->MeziRostoucimi = true;
                UzlySAtraktory.push_back(a->NejblizsiUzel);
            }
        }
    }
}

// A listed node can lose its attractors to death or to a nearer node; without them it has nothing
// to grow toward.
void tModelStromuPripravaJedince::VyradUzlyBezAtraktoru() {
    for (size_t i = 0; i < UzlySAtraktory.size();) {
        if (UzlySAtraktory[i]->BlizkeAtraktory.empty()) {
            UzlySAtraktory[i]->MeziRostoucimi = false;
            // The last entry fills the gap, so the index stays in place to test it as well. This
            // changes the order of growth, and with it the order of the random draws.
            UzlySAtraktory[i] = UzlySAtraktory.back();
            UzlySAtraktory.pop_back();
        } else ++i;
    }
}

// The share of attractors already dead: of 200 with 50 active and 30 waiting, 60 percent. Growth
// can end with attractors out of reach, so the value need not arrive at 100.
float tModelStromuPripravaJedince::DejPostupVProcentech() const {
    const int32_t n = Definice ? Definice->AtraktoryPocet() : 0;
    if (n <= 0) return 100;
    return float(n - PocetAktivnich - PocetCekajicich) / float(n) * 100;
}

// Pulls nodes back toward their parents, which smooths the branches. Passes A and B alternate
// until each has reached its own count; a coefficient of 0 or less skips that kind.
void tModelStromuPripravaJedince::PosunUzlyZpet() {
    const tModelStromuDefinice &d = *Definice;
    GenerovaniCil->ZmenaUzlu();
    const int pruchodu = std::max(d.PosunUzluZpetAPocet(), d.PosunUzluZpetBPocet());
    struct tPolozka {
        tModelStromuUzel *u;
        float px, py, pz;
    };
    std::vector<tPolozka> zasobnik;
    // Every node moves toward its parent by the fraction; in pass A toward where the parent
    // stood before the pass, in pass B toward where it has just moved.
    auto pruchod = [&](float f, bool kNovemu) {
        zasobnik.clear();
        // The roots take the origin as their parent, so several trunks draw together toward it.
        for (auto &k : GenerovaniCil->Koren) zasobnik.push_back({k.get(), 0, 0, 0});
        while (!zasobnik.empty()) {
            const tPolozka p = zasobnik.back();
            zasobnik.pop_back();
            tModelStromuUzel &u = *p.u;
            const float sx = u.PoziceX, sy = u.PoziceY, sz = u.PoziceZ;
            u.PoziceX = sx + f * (p.px - sx);
            u.PoziceY = sy + f * (p.py - sy);
            u.PoziceZ = sz + f * (p.pz - sz);
            for (auto &c : u.Potomci)
                zasobnik.push_back(kNovemu ? tPolozka{c.get(), u.PoziceX, u.PoziceY, u.PoziceZ} : tPolozka{c.get(), sx, sy, sz});
        }
    };
    for (int i = 1; i <= pruchodu; ++i) {
        if (d.PosunUzluZpetAKoef() > 0 && i <= d.PosunUzluZpetAPocet()) pruchod(d.PosunUzluZpetAKoef(), false);
        if (d.PosunUzluZpetBKoef() > 0 && i <= d.PosunUzluZpetBPocet()) pruchod(d.PosunUzluZpetBKoef(), true);
    }
}

// Merges children of the same parent that lie within a fraction of the growth step of each other.
// A merged node moves and takes over children, which can bring new pairs within reach, so the
// caller repeats the pass until it returns false.
bool tModelStromuPripravaJedince::SlucovaniBlizkych() {
    const double l = double(Definice->Prirustek()) * Definice->OptimalizaceBlizkych();
    const float l2 = float(l * l);
    bool slouceno = false;
    std::vector<tModelStromuUzel *> zasobnik;
    for (auto &k : GenerovaniCil->Koren) zasobnik.push_back(k.get());
    while (!zasobnik.empty()) {
        tModelStromuUzel *u = zasobnik.back();
        zasobnik.pop_back();
        auto &p = u->Potomci;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            tModelStromuUzel &ci = *p[i];
            for (size_t j = i + 1; j < p.size();) {
                tModelStromuUzel &cj = *p[j];
                if (Vzdalenost2Uzlu(ci, cj.PoziceX, cj.PoziceY, cj.PoziceZ) <= l2) {
                    const float di2 = ci.Prumer * ci.Prumer, dj2 = cj.Prumer * cj.Prumer;
                    // The merged place is weighted by the square of the thickness: a second node
                    // twice as thick gives w = 4 / 5 and moves the first most of the way to it.
                    // Two nodes without thickness meet in the middle.
                    const float w = di2 + dj2 > 0 ? dj2 / (di2 + dj2) : 0.5f;
                    ci.PoziceX += w * (cj.PoziceX - ci.PoziceX);
                    ci.PoziceY += w * (cj.PoziceY - ci.PoziceY);
                    ci.PoziceZ += w * (cj.PoziceZ - ci.PoziceZ);
                    for (auto &g : cj.Potomci) ci.Potomci.push_back(std::move(g));
                    // Destroys the merged node, so cj must not be used afterwards. The last
                    // sibling takes its slot, and j stays in place to test it.
                    p[j] = std::move(p.back());
                    p.pop_back();
                    slouceno = true;
                } else ++j;
            }
        }
        for (auto &c : p) zasobnik.push_back(c.get());
    }
    return slouceno;
}

// Removes a middle node where its two segments meet at less than the given angle. The test
// compares cosines, which grow as the angle shrinks: for 10 degrees the cosine must exceed about
// 0.985. Roots are never removed.
bool tModelStromuPripravaJedince::NarovnaniRovnych() {
    const double mez = std::cos(double(Definice->OptimalizaceRovnych()) * kPiModelu / 180);
    bool odebrano = false;
    std::vector<tModelStromuUzel *> zasobnik;
    for (auto &k : GenerovaniCil->Koren) zasobnik.push_back(k.get());
    while (!zasobnik.empty()) {
        tModelStromuUzel *u = zasobnik.back();
        zasobnik.pop_back();
        for (auto &c : u->Potomci) {
            // A fork or a tip is kept, since removing it would lose a branch or shorten the tree.
            if (c->Potomci.size() != 1) continue;
            const tModelStromuUzel &g = *c->Potomci[0];
            const double ax = double(c->PoziceX) - u->PoziceX, ay = double(c->PoziceY) - u->PoziceY,
                         az = double(c->PoziceZ) - u->PoziceZ;
            const double bx = double(g.PoziceX) - c->PoziceX, by = double(g.PoziceY) - c->PoziceY,
                         bz = double(g.PoziceZ) - c->PoziceZ;
            const double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
            // A zero-length segment has no direction: the middle node then lies on one of its
            // neighbours and carries no bend, so it goes like a straight one.
            const bool rovny = la == 0 || lb == 0 || (ax * bx + ay * by + az * bz) / (la * lb) > mez;
            if (rovny) {
                // The grandchild is taken out first, because replacing c frees the middle node.
                // The new child is not tested against the same parent again in this pass, so a
                // long straight run needs several passes.
                std::unique_ptr<tModelStromuUzel> vnuk = std::move(c->Potomci[0]);
                c = std::move(vnuk);
                odebrano = true;
            }
        }
        for (auto &c : u->Potomci) zasobnik.push_back(c.get());
    }
    return odebrano;
}

void tModelStromuPripravaJedince::OptimalizujUzly() {
    const tModelStromuDefinice &d = *Definice;
    GenerovaniCil->ZmenaUzlu();
    // Each pass can make work for the other: merging can leave a node with one child, and
    // straightening gives a parent new children that may lie close together. The loop ends because
    // every change removes a node.
    for (;;) {
        bool zmena = false;
        if (d.OptimalizaceBlizkych() > 0) {
            bool nejake = false;
            while (SlucovaniBlizkych()) nejake = true;
            if (nejake) {
                // Merging changes which branches meet, so the thicknesses are computed afresh
                // before they weigh the next merges. Straightening needs no such step, as a node
                // with one child has that child's thickness.
                ModelStromu::SpocitejCelkovyPrumer(GenerovaniCil->Koren, 1000, d.SpojovaniVetviKoeficient(), 0.0005f);
                zmena = true;
            }
        }
        if (d.OptimalizaceRovnych() > 0) {
            while (NarovnaniRovnych()) zmena = true;
        }
        if (!zmena) break;
    }
}
