/*
 * Keeps a terrain as one list of points, edges and triangles that refer to each other by id, and
 * answers questions about height, slope and position on it. A point holds the ids of its edges
 * sorted by direction; an edge walks these orders to find closed loops and appends the triangles,
 * while a moved, added or deleted point first removes what it spoils. Fast queries and the 3D
 * drawing read a sorted copy with planes and a grid, so SeradTrojuhelniky has to run after a
 * change before they are asked.
 */
#include "terrain3d/Teren.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_set>

#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "terrain3d/SluzbyTerenu.h"

// A cell index kept within 0 .. n - 1; a coordinate that is not a number gives cell 0.
inline int BunkaMrizky(double v, int n) {
    if (!(v >= 0)) return 0;
    // Both limits are tested before the cast, because converting a double outside the range of int
    // is undefined. With n = 4, 2.7 gives cell 2, while 3.0 and 1e300 give cell 3.
    if (v >= n - 1) return n - 1;
    return int(v);
}

// The cell count along a side of length/step cells, at most 4096; a range too wide for the
// arithmetic gives one cell.
inline int PocetBunek(double v) { return v >= 0 && v < 4095 ? int(v) + 1 : (v >= 4095 ? 4096 : 1); }

// Key of an unordered triple or pair of point ids.
struct tKlicTroj {
    int32_t a, b, c;
    bool operator==(const tKlicTroj &) const = default;
};
struct tHashTroj {
    size_t operator()(const tKlicTroj &k) const noexcept {
        uint64_t h = uint32_t(k.a);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.b);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.c);
        return size_t(h ^ (h >> 29));
    }
};
// Three conditional swaps sort the ids, so the same corners give one key in whatever order they
// come. (9, 4, 2) becomes (4, 9, 2), then (4, 2, 9), and the third swap makes it (2, 4, 9);
// without that swap two orders of one triangle could differ.
inline tKlicTroj KlicTroj(int32_t p, int32_t q, int32_t r) {
    if (p > q) std::swap(p, q);
    if (q > r) std::swap(q, r);
    if (p > q) std::swap(p, q);
    return {p, q, r};
}

// The triangles of a list by their vertex triples, and (built on first use) a grid of the
// points that count for emptiness, for the completion of many edges at once.
class tIndexTrojuhelniku {
public:
    explicit tIndexTrojuhelniku(const tPrvky &l) : fSeznam(l) {}
    // Built on the first question: a pass that finds no loop to close needs no index.
    bool Existuje(int32_t p, int32_t q, int32_t r) {
        if (!fTrojHotovo) {
            fTrojHotovo = true;
            fTroj.reserve(size_t(fSeznam.Count()));
            for (int i = 0; i < fSeznam.Count(); ++i)
                if (auto *t = dynamic_cast<const tTrojuhelnikTerenu *>(fSeznam.GetItem(i)))
                    fTroj.insert(KlicTroj(t->Body[0], t->Body[1], t->Body[2]));
        }
        return fTroj.count(KlicTroj(p, q, r)) != 0;
    }
    void Pridej(int32_t p, int32_t q, int32_t r) {
        // Before the set is built nothing needs recording: the triangle is already in the list
        // when this is called, and the first Existuje reads it from there.
        if (fTrojHotovo) fTroj.insert(KlicTroj(p, q, r));
    }

    // No point other than the corners, neither auxiliary nor being deleted, inside or on
    // the counter-clockwise triangle P, Q, R.
    bool Prazdny(const tBodTerenu *P, const tBodTerenu *Q, const tBodTerenu *R) {
        if (!fMrizkaHotova) PostavMrizku();
        // Without a single point that counts, the grid has no cells to index, so the answer is
        // given before the cells are computed.
        if (fBody.empty()) return true;
        // Cells are taken for the bounding box of the corners, clamped to the grid, so a candidate
        // inside the triangle lies in one of them. The exact test then decides, and the first hit
        // ends the search.
        const int x1 = CX(std::min({P->X, Q->X, R->X})), x2 = CX(std::max({P->X, Q->X, R->X}));
        const int y1 = CY(std::min({P->Y, Q->Y, R->Y})), y2 = CY(std::max({P->Y, Q->Y, R->Y}));
        for (int cy = y1; cy <= y2; ++cy)
            for (int cx = x1; cx <= x2; ++cx)
                for (const tBodTerenu *b : fBunky[size_t(cy) * size_t(fNx) + size_t(cx)]) {
                    if (b == P || b == Q || b == R) continue;
                    if (Vzorce::JeBodVTrojuhelniku(b->Bod(), P->Bod(), Q->Bod(), R->Bod())) return false;
                }
        return true;
    }

private:
    int CX(double x) const { return BunkaMrizky((x - fX) / fKrok, fNx); }
    int CY(double y) const { return BunkaMrizky((y - fY) / fKrok, fNy); }
    // Built once for the life of the index: points must not move, appear or be deleted while it is
    // in use. The completion passes keep to this, since they append triangles and leave the points
    // alone.
    void PostavMrizku() {
        fMrizkaHotova = true;
        double x2 = 0, y2 = 0;
        for (int i = 0; i < fSeznam.Count(); ++i) {
            auto *b = dynamic_cast<const tBodTerenu *>(fSeznam.GetItem(i));
            // The same exclusions as in TrojuhelnikJePrazdny, plus coordinates that are not
            // finite, which would spoil the extent and with it the cell size.
            if (!b || b->Pomocny || b->JeOdstranovan || !std::isfinite(b->X) || !std::isfinite(b->Y)) continue;
            if (fBody.empty()) {
                fX = x2 = b->X;
                fY = y2 = b->Y;
            }
            fX = std::min(fX, b->X);
            fY = std::min(fY, b->Y);
            x2 = std::max(x2, b->X);
            y2 = std::max(y2, b->Y);
            fBody.push_back(b);
        }
        if (fBody.empty()) return;
        // Points on one horizontal or vertical line, or a single point, give a zero side; the tiny
        // minimum keeps the divisions below defined.
        const double w = std::max(x2 - fX, 1e-9), h = std::max(y2 - fY, 1e-9);
        // Aims at about one point a cell: 400 points over 100 x 100 give a step of 5 and 21 cells
        // a side. The two other terms limit the cells of a long thin set: 1000 x 1e-9 with 100
        // points would give a step of 0.0001, but 1000 / 2048 wins and the grid gets 2049 columns
        // and one row.
        fKrok = std::max({std::sqrt(w * h / double(fBody.size())), w / 2048, h / 2048});
        fNx = PocetBunek(w / fKrok);
        fNy = PocetBunek(h / fKrok);
        fBunky.assign(size_t(fNx) * size_t(fNy), {});
        for (const tBodTerenu *b : fBody) fBunky[size_t(CY(b->Y)) * size_t(fNx) + size_t(CX(b->X))].push_back(b);
    }

    // Held by reference, so the index must not outlive the list. Triangles added to the list
    // meanwhile have to be reported through Pridej.
    const tPrvky &fSeznam;
    bool fTrojHotovo = false;
    std::unordered_set<tKlicTroj, tHashTroj> fTroj;
    bool fMrizkaHotova = false;
    std::vector<const tBodTerenu *> fBody;
    std::vector<std::vector<const tBodTerenu *>> fBunky;
    double fX = 0, fY = 0, fKrok = 1;
    int fNx = 1, fNy = 1;
};

namespace {

QString gVychoziPismo = QStringLiteral("Arial");

// Closer than a millimetre to an edge a point lies on it, as a surveyed point on a breakline does.
constexpr double kNaUsecce = 1e-3;

// Null when there is no list or when the element found is of another kind, so callers test one
// result for both.
tBodTerenu *BodZeSeznamu(const tPrvky *l, int32_t id) {
    return l ? dynamic_cast<tBodTerenu *>(l->NajdiPrvek(id)) : nullptr;
}
tUseckaTerenu *UseckaZeSeznamu(const tPrvky *l, int32_t id) {
    return l ? dynamic_cast<tUseckaTerenu *>(l->NajdiPrvek(id)) : nullptr;
}

// Every edge of the list tries to complete its triangles.
bool DoplnVsechny(tPrvky *l) {
    if (!l) return false;
    // One index serves the whole pass: a triangle closed from one of its edges is recorded there,
    // and the two other edges find it through Existuje instead of making it twice.
    tIndexTrojuhelniku index(*l);
    bool neco = false;
    // Completion appends triangles only: the edges stand where they stood.
    const int n = l->Count();
    for (int i = 0; i < n; ++i)
        if (auto *u = dynamic_cast<tUseckaTerenu *>(l->GetItem(i)))
            if (u->DoplnTrojuhelniky(&index)) neco = true;
    return neco;
}

// After a point was deleted only two kinds of edges can close a triangle that was not there:
// edges at the point's former neighbours (their edge order changed) and, when the point was
// a valid one, edges of a loop that held it (the loop may be empty now). Every edge of a
// loop that holds a point spans its y and reaches as far right as it, so those edges are
// found without completing every edge of the list. The edges are tried in list order.
bool DoplnPoSmazani(tPrvky *l, const tBodTerenu *smazany, const std::unordered_set<int32_t> &sousede) {
    if (!l) return false;
    tIndexTrojuhelniku index(*l);
    const bool platny = !smazany->Pomocny;
    const double x = smazany->X, y = smazany->Y;
    const int n = l->Count();
    // Points by id, gathered in one pass, so that the position test below needs no list search for
    // the ends of an edge. It is filled for a valid point only, since an auxiliary one kept no
    // triangle from closing.
    std::unordered_map<int32_t, const tBodTerenu *> body;
    if (platny) {
        body.reserve(size_t(n) / 2 + 1);
        for (int i = 0; i < n; ++i)
            if (auto *b = dynamic_cast<const tBodTerenu *>(l->GetItem(i))) body.emplace(b->IdPrvku(), b);
    }
    bool neco = false;
    for (int i = 0; i < n; ++i) {
        auto *u = dynamic_cast<tUseckaTerenu *>(l->GetItem(i));
        if (!u) continue;
        bool zkusit = sousede.count(u->b1) || sousede.count(u->b2);
        if (!zkusit && platny) {
            const auto a = body.find(u->b1), b = body.find(u->b2);
            if (a != body.end() && b != body.end()) {
                const tBodTerenu *A = a->second, *B = b->second;
                // For a deleted point at (5, 5) the edge (0, 0) - (10, 10) is tried, while (0, 0)
                // - (4, 9) is not, because its larger x is 4. The test may let through edges that
                // close nothing; DoplnTrojuhelniky decides that.
                zkusit = std::min(A->Y, B->Y) <= y && y <= std::max(A->Y, B->Y) && std::max(A->X, B->X) >= x;
            }
        }
        if (zkusit && u->DoplnTrojuhelniky(&index)) neco = true;
    }
    return neco;
}

// Removes the elements from the list and frees them. Many at once rebuild the list instead of
// searching it once for every element.
void OdstranPrvky(tPrvky &l, const std::vector<tObjektHT *> &zrusit) {
    // An element may stand in zrusit once only, because each entry is freed at the end. The caller
    // has to drop the elements from the selection beforehand; this function does not touch it.
    if (zrusit.empty()) return;
    if (zrusit.size() < 32) {
        for (tObjektHT *p : zrusit) l.Remove(p);
    } else {
        std::unordered_set<const tObjektHT *> mnozina(zrusit.begin(), zrusit.end());
        std::vector<tObjektHT *> zustava;
        zustava.reserve(size_t(l.Count()));
        for (int i = 0; i < l.Count(); ++i)
            if (tObjektHT *p = l.GetItem(i); p && !mnozina.count(p)) zustava.push_back(p);
        // The elements that stay are collected before the list is emptied and go back in their
        // former order, which matters because several searches here take the first match in list
        // order.
        l.Clear();
        for (tObjektHT *p : zustava) l.Add(p, false);
    }
    // Freed last, when neither the list nor the address set above needs them any more.
    for (tObjektHT *p : zrusit) delete p;
}

// One byte of 0 or 1 for a flag, the width the matching ReadValueStrict<bool> calls take.
void ZapisBajty(TStream &s, const bool *b, int n) {
    for (int i = 0; i < n; ++i) WriteValue<uint8_t>(s, b[i] ? 1 : 0);
}

} // namespace

void NastavVychoziPismoTerenu(const QString &pismo) { gVychoziPismo = pismo; }

// The terrain in the form the 3D drawing reads: the sorted triangles' corners and planes are
// copied whenever the sorted list is rebuilt, so the drawing never meets a triangle that an
// edit has freed since.
class tTerenProD3 : public tTerenD3 {
public:
    explicit tTerenProD3(const tTeren &teren) : fTeren(teren) {}
    double MinZ() const override { return fTeren.MinZ; }
    int PocetTrojuhelniku() const override { return int(Trojuhelniky.size()); }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return Trojuhelniky[size_t(i)]; }
    // Every area draped on the terrain asks this in each frame: the index is built on the
    // first question after the triangles were sorted anew.
    void TrojuhelnikyVObdelniku(double x1, double y1, double x2, double y2, std::vector<int> &kam) const override {
        if (!fMrizkaPlatna) {
            fMrizka.Postav(*this);
            // Set after the grid was built from the current triangles; Zmeneny clears it, so many
            // questions between two sortings share one grid.
            fMrizkaPlatna = true;
        }
        fMrizka.Najdi(*this, x1, y1, x2, y2, kam);
    }
    // The number changes with each sorting, so whoever keeps something derived from the triangles
    // can compare it and tell that the derived data is old.
    uint64_t Verze() const override { return fTeren.CisloSerazeni(); }
    // The sorting replaced the triangles.
    void Zmeneny() { fMrizkaPlatna = false; }
    std::vector<tTrojuhelnikD3> Trojuhelniky;

private:
    // The terrain owns this object, so the reference lasts as long as the object does.
    const tTeren &fTeren;
    mutable tMrizkaTrojuhelnikuD3 fMrizka;
    mutable bool fMrizkaPlatna = false;
};

// ---------------------------------------------------------------------------- tPrvekTerenu

tPrvekTerenu::tPrvekTerenu(tProjekt *projekt) : tObjektHT(projekt) { Vrstva = 0; }

void tPrvekTerenu::ImportZeStareVerze_Get(TStream &s, tImportInfo &) {
    SetIdPrvku(ReadValueStrict<uint16_t>(s));
    // The two values are read and dropped: the stream has to move past them, or the fields the
    // derived class reads next would be taken from the wrong place.
    ReadValueStrict<uint8_t>(s);
    ReadValueStrict<uint16_t>(s);
    Vrstva = 0;
}

tTeren *tPrvekTerenu::DejTeren() const { return Rodic() ? dynamic_cast<tTeren *>(Rodic()->Teren()) : nullptr; }

void tPrvekTerenu::PoVymeneKopii(const std::vector<tObjektHT *> &vymenene) {
    tTeren *teren = DejTeren();
    if (!teren) return;
    // Swapped edges and triangles leave the neighbours holding freed addresses; swapped
    // points only move the planes.
    const bool jenBody = std::all_of(vymenene.begin(), vymenene.end(),
                                     [](const tObjektHT *p) { return dynamic_cast<const tBodTerenu *>(p); });
    teren->SpojPoVymene(!jenBody);
}

void tTeren::PoVymeneObsahu() { SpojPoVymene(true); }

void tTeren::SpojPoVymene(bool sousedi) {
    // Addresses of the points the copies replaced are resolved again; the planes and
    // normals follow the points where they now stand.
    for (int i = 0; i < Prvky.Count(); ++i) {
        tObjektHT *p = Prvky.GetItem(i);
        if (auto *h = dynamic_cast<tUseckaTerenu *>(p)) {
            h->DohledejBody();
        } else if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(p)) {
            t->DohledejBody();
            t->VynulujRovniciRoviny();
            // The normal is cached apart from the plane. When only points were swapped,
            // SpocitejSousedy and its VymazCache do not run, so the flag has to be cleared here.
            t->fNormalaPripravena = false;
        }
    }
    // Only the neighbour links are made anew: the edges' neighbour bytes are stored state (a
    // triangulation's finished bit among them), and undo and redo give them back as they were.
    if (sousedi) SpocitejSousedy(false);
    // Comes last, after the addresses, planes and neighbour links have been renewed.
    ObnovPoZmeneBodu();
}

void tPrvekTerenu::PrekresliNevybrane() const {
    if (ISluzbyTerenu *s = SluzbyTerenu::Dej(DejProjekt())) s->VyvolejPrekresleniVsech(coPrvkyNevybrane);
}

// The selection lets go of the element first, then the list, and only then is it freed, so neither
// is left with a dead address. The caller's own pointer is invalid afterwards. Without installed
// services the selection step is skipped.
void tPrvekTerenu::OdstranAZrus(tObjektHT *prvek) const {
    if (!prvek) return;
    if (ISluzbyTerenu *s = SluzbyTerenu::Dej(DejProjekt())) s->OdeberZVyberu(prvek);
    if (Rodic()) Rodic()->Remove(prvek);
    delete prvek;
}

// ------------------------------------------------------------------------------ tBodTerenu

tVyskaBodu &tVyskaBodu::operator=(double z) {
    // Writing the height a point already has is not a change and leaves the list's caches valid.
    // NaN equals nothing, itself included, so writing it counts as a change.
    if (z == fZ && !std::isnan(z)) return *this;
    fZ = z;
    // The list is told of a new height because heights feed the planes, the limits and the sorted
    // copy, which are renewed by comparing the list's record of changes.
    if (tPrvky *l = fBod->Rodic()) l->Zmeneno(fBod);
    return *this;
}

// The edge list is told which point it belongs to.
tBodTerenu::tBodTerenu(tProjekt *projekt) : tPrvekTerenu(projekt) { SeznamHran.Vlastnik = this; }

void tBodTerenu::Put(TStream &s) const {
    tObjektHT::Put(s);
    WriteValues(s, CisloBodu, X, Y, Z.Hodnota());
    WriteValue<uint8_t>(s, Pomocny ? 1 : 0);
    SeznamHran.PUT(s);
    UNI::ZapisString(s, Poznamka);
}

// Reads in the order in which Put writes. A field that came later is read only above its version:
// a stream of version 5000 has a note but no point number, so CisloBodu becomes 0.
void tBodTerenu::Get(TStream &s) {
    tObjektHT::Get(s);
    const int32_t v = ReadVersion();
    CisloBodu = v > 6142 ? ReadValueStrict<int32_t>(s) : 0;
    double z = 0;
    ReadValuesStrict(s, X, Y, z);
    // The height goes through a local value because Z is not a plain double: assigning it runs the
    // operator that reports the change.
    Z = z;
    Pomocny = ReadValueStrict<bool>(s);
    SeznamHran.GET(s);
    Poznamka.clear();
    if (v > 4502) UNI::NactiString(s, ReadsAnsiStrings(), Poznamka);
}

void tBodTerenu::Inicializace(tProjekt *projekt) {
    tObjektHT::Inicializace(projekt);
    Vrstva = 0;
    // Sorting looks up the edges and their far ends through the list, so they have to be in it by
    // now. tTeren::Inicializace gives that by calling this after the whole list was read.
    SeradHrany();
}

// The edge ids are not copied: SeznamHran of the target stays as it is, and the edges add
// themselves when they are inserted.
void tBodTerenu::Assign(const tObjektHT *zdroj) {
    tObjektHT::Assign(zdroj);
    if (auto *b = dynamic_cast<const tBodTerenu *>(zdroj)) {
        CisloBodu = b->CisloBodu;
        X = b->X;
        Y = b->Y;
        Z = b->Z;
        Pomocny = b->Pomocny;
        Poznamka = b->Poznamka;
    }
}

bool tBodTerenu::JeViditelny(const tProjekt *, const tViditelnostVrstev *) const {
    const tTeren *t = DejTeren();
    return t && t->Zobrazit2D.ZobrazitBody;
}

// The square of the distance, the same measure tUseckaTerenu::HowFar returns, so the two can be
// compared directly.
double tBodTerenu::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

// Sets the coordinates and nothing else. Planes, edge orders and triangles are stale until
// Changed(chPresun) runs ZmenaPolohy.
void tBodTerenu::Move(double kamX, double kamY) {
    X = kamX;
    Y = kamY;
}

uint16_t tBodTerenu::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 13;
        kdo->KKat = 50;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Výška %f"), {Z});
        const tTeren *t = DejTeren();
        const double nula = t ? t->DejNulovyBod() : 0;
        // The height above sea level is added only when the project's zero differs from 0;
        // otherwise it would repeat the number before it.
        if (nula != 0) kdo->Info1 += UNI::FormatCisla(QStringLiteral("  (%f m n. m.)"), {Z + nula});
        kdo->Info2.clear();
        if (CisloBodu != 0) kdo->Info2 = UNI::FormatCisla(QStringLiteral("Číslo bodu: %d"), {double(CisloBodu)});
        if (!Poznamka.isEmpty()) kdo->Info2 += (kdo->Info2.isEmpty() ? QString() : QStringLiteral(", ")) + Poznamka;
    }
    return kpBodTerenu;
}

void tBodTerenu::PridejUseckuDoSeznamu(int32_t id, bool seradit) {
    SeznamHran.Pridej(id);
    if (seradit) SeradHrany();
}

// The order by direction is what DEJIDUSECKYVLEVO and TER_UZAVREN walk on. It has to be restored
// whenever this point or the far end of one of its edges moves.
void tBodTerenu::SeradHrany() {
    const int n = SeznamHran.Count();
    if (n < 2) return;
    std::vector<std::pair<double, int32_t>> uhly;
    uhly.reserve(size_t(n));
    for (int32_t id : SeznamHran.Ids()) {
        // An edge whose element or far end is not found keeps direction 0 and stays in the list;
        // dropping such ids is left to Oprav.
        double u = 0;
        if (tUseckaTerenu *h = UseckaZeSeznamu(Rodic(), id))
            if (tBodTerenu *d = BodZeSeznamu(Rodic(), h->DejDruhyBod(IdPrvku())))
                u = Vzorce::UhelVektoru(d->X - X, d->Y - Y);
        uhly.emplace_back(u, id);
    }
    // Descending by direction; equal directions keep their order.
    std::stable_sort(uhly.begin(), uhly.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < n; ++i) SeznamHran.NASTAV(i, uhly[size_t(i)].second);
}

// Gives the edge that joins this point with the other one, or -1. Only this point's own edges are
// looked through, so the lists at both ends must be kept up to date.
int32_t tBodTerenu::DEJIDUSECKY(int32_t idDruhehoBodu) const {
    for (int32_t id : SeznamHran.Ids())
        if (tUseckaTerenu *h = UseckaZeSeznamu(Rodic(), id); h && h->DejDruhyBod(IdPrvku()) == idDruhehoBodu) return id;
    return -1;
}

int tBodTerenu::DEJINDEXUSECKY(int32_t idUsecky) const {
    // A missing edge passes through as -1, and DEJIDUSECKYVLEVO does the same with a missing
    // position. TER_UZAVREN can therefore chain the three lookups and test only the last result.
    if (idUsecky < 0) return -1;
    return SeznamHran.DejPozici(idUsecky);
}

int32_t tBodTerenu::DEJIDUSECKYVLEVO(int pozice) const {
    const int n = SeznamHran.Count();
    // A point with one edge has no neighbouring edge: the modulo below would give that same edge
    // back.
    if (n < 2 || pozice < 0) return -1;
    // The list is circular: with three edges the one after position 2 is at position 0.
    return SeznamHran.DEJ((pozice + 1) % n);
}

double tBodTerenu::DejUhelNejblizsiUsecky(int32_t ignorovana, double x, double y, int32_t &nejblizsi) const {
    // The search starts at a right angle, in radians. Edges at 90 degrees or more from the
    // direction to (x, y) are not reported: nejblizsi then stays -1 and the result is pi / 2.
    double nejmensi = M_PI / 2;
    nejblizsi = -1;
    for (int32_t id : SeznamHran.Ids()) {
        if (id == ignorovana) continue;
        tUseckaTerenu *h = UseckaZeSeznamu(Rodic(), id);
        tBodTerenu *d = h ? h->DejDruhyBodp(IdPrvku()) : nullptr;
        if (!d) continue;
        const double u = Vzorce::UhelMeziVektory({x - X, y - Y}, {d->X - X, d->Y - Y});
        if (u < nejmensi) {
            nejmensi = u;
            nejblizsi = id;
        }
    }
    return nejmensi;
}

void tBodTerenu::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekTerenu::ImportZeStareVerze_Get(s, info);
    X = ReadValueStrict<int16_t>(s) * info.mul;
    Y = -ReadValueStrict<int16_t>(s) * info.mul;
    Z = ReadValueStrict<int16_t>(s) * info.mul;
    Pomocny = ReadValueStrict<bool>(s);
    SeznamHran.ImportZeStareVerze_Get(s);
    // Edges get 10000 added to their imported ids, so the ids in the point's list move by the same
    // amount: edge 12 becomes 10012 in both places.
    for (int i = 0; i < SeznamHran.Count(); ++i) SeznamHran.NASTAV(i, SeznamHran.DEJ(i) + 10000);
}

// Keeps the ids whose edge and far end can both be found; the point itself is not offered for
// removal. Run it after broken edges have left the terrain, as tTeren::Oprav does, or their ids
// would survive.
void tBodTerenu::Oprav(bool &opraveno, bool &odstranit) {
    odstranit = false;
    std::vector<int32_t> zustava;
    for (int32_t id : SeznamHran.Ids()) {
        tUseckaTerenu *h = UseckaZeSeznamu(Rodic(), id);
        if (h && BodZeSeznamu(Rodic(), h->DejDruhyBod(IdPrvku())))
            zustava.push_back(id);
        else
            opraveno = true;
    }
    // The list is rebuilt only when an id dropped out, and the ids that stay keep their order by
    // direction.
    if (int(zustava.size()) != SeznamHran.Count()) {
        SeznamHran.Clear();
        for (int32_t id : zustava) SeznamHran.Pridej(id);
    }
}

void tBodTerenu::Changed(tTypZmeny zmena, double dx, double dy) {
    tObjektHT::Changed(zmena, dx, dy);
    try {
        switch (zmena) {
        case chMazani: {
            // Marked before the completion below: the point is still in the list, and without the
            // mark the emptiness test would count it and keep the freed area open.
            JeOdstranovan = true;
            tPrvky *l = Rodic();
            if (!l) return;
            bool neco = false;
            // The edges go with the triangles on them (every such triangle has this point and
            // the edge's far end as vertices), found in one pass over the list.
            std::unordered_set<int32_t> sousede;
            std::vector<tUseckaTerenu *> hrany;
            // The edges are collected first, because removing them shortens SeznamHran, the list
            // being walked. The neighbours' ids are noted now as well, since the edges that give
            // them are about to be freed.
            for (int i = SeznamHran.Count() - 1; i >= 0; --i)
                if (tUseckaTerenu *h = UseckaZeSeznamu(l, SeznamHran.DEJ(i))) {
                    hrany.push_back(h);
                    sousede.insert(h->DejDruhyBod(IdPrvku()));
                }
            if (!hrany.empty()) {
                std::vector<tObjektHT *> troj;
                for (int i = 0; i < l->Count(); ++i)
                    if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(l->GetItem(i)); t && t->ObsahujeVrchol(IdPrvku()))
                        for (int32_t v : t->Body)
                            if (v != IdPrvku() && sousede.count(v)) {
                                troj.push_back(t);
                                // Stops at the first neighbour found. A triangle usually has two
                                // of them, and listing it twice would free it twice.
                                break;
                            }
                if (!troj.empty()) {
                    if (ISluzbyTerenu *s = SluzbyTerenu::Dej(DejProjekt()))
                        for (tObjektHT *t : troj) s->OdeberZVyberu(t);
                    OdstranPrvky(*l, troj);
                }
            }
            for (tUseckaTerenu *h : hrany) {
                // The edge is removed here without its own Changed(chMazani), so its id has to be
                // taken out of the far point's list by hand; its triangles are gone already.
                if (tBodTerenu *d = h->DejDruhyBodp(IdPrvku())) d->SeznamHran.Odeber(h->IdPrvku());
                SeznamHran.Odeber(h->IdPrvku());
                OdstranAZrus(h);
                neco = true;
            }
            SeznamHran.Clear();
            // Runs when the edges and triangles of the point are gone, so the loops that are left
            // can close across the place where it stood.
            if (DoplnPoSmazani(l, this, sousede)) neco = true;
            if (neco) PrekresliNevybrane();
            break;
        }
        case chVlozil:
            // An inserted point starts with no edges: ids it may carry from a copy or from an
            // earlier life in a list are dropped, and edges enter themselves when they are
            // inserted.
            SeznamHran.Clear();
            ZmenaPolohy(true);
            break;
        case chPresun:
        case chVlastnosti:
            ZmenaPolohy(false);
            break;
        default:
            break;
        }
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}

// Repairs the net around this point after it was placed, moved or given another height. What no
// longer holds is removed first and the closing of triangles comes last, because a triangle that
// still exists would keep its successor from being made and a stale edge order would lead the
// closing walk astray.
void tBodTerenu::ZmenaPolohy(bool) {
    tPrvky *l = Rodic();
    if (!l) return;
    // Moved or given a new height in place: what was worked out from the list (the terrain
    // window's drawing) is stale, though nothing came in or went out.
    l->Zmeneno(this);
    bool prekreslit = false;
    // 1. Planes are stale and a triangle may have turned over.
    for (int i = 0; i < l->Count(); ++i)
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(l->GetItem(i))) {
            t->VynulujRovniciRoviny();
            // Done for the whole list, before the tests below: the inside test wants corners that
            // run counter-clockwise, and the move may have reversed a triangle.
            t->OpravOrientaci();
            if (t->ObsahujeVrchol(IdPrvku())) prekreslit = true;
        }
    // The directions to this point's neighbours changed with it.
    SeradHrany();
    // 2. Edges of an auxiliary point go, and so do edges that now cross another edge.
    int i = 0;
    while (i < SeznamHran.Count()) {
        const int32_t id = SeznamHran.DEJ(i);
        tUseckaTerenu *h = UseckaZeSeznamu(l, id);
        if (!h) {
            // A missing edge is stepped over; without the increment the loop would stay on it for
            // ever.
            ++i;
            continue;
        }
        // Changed(chMazani) removes the triangles on the edge and takes its id out of both points;
        // then the edge is freed. The index is not advanced, because the next id has moved into
        // this position.
        if (Pomocny || h->ProtinaSeSJinou()) {
            h->Changed(chMazani, 0, 0);
            SeznamHran.Odeber(id);
            OdstranAZrus(h);
            prekreslit = true;
            continue;
        }
        // Seen from the far end the direction to this point has changed too. Its order is renewed
        // before the closing walk, which passes through both ends.
        if (tBodTerenu *d = h->DejDruhyBodp(IdPrvku())) d->SeradHrany();
        // Called without an index: this loop also removes triangles, and a set of triangles built
        // earlier would still name them.
        if (h->DoplnTrojuhelniky()) prekreslit = true;
        ++i;
    }
    // 3. An edge this point now lies on is split at it. Left whole, the edge would keep the
    // point out of every triangle beside it: both triangles on the edge hold the point and go
    // (step 4), and no triangle could close over the edge again, leaving a hole in the ground.
    if (!Pomocny && RozdelUseckyPodBodem(*l)) prekreslit = true;
    // 4. Triangles this point now spoils.
    std::vector<tObjektHT *> zrusit;
    for (int k = 0; k < l->Count(); ++k) {
        auto *t = dynamic_cast<tTrojuhelnikTerenu *>(l->GetItem(k));
        if (!t) continue;
        // Triangles with this corner are tested against the other points, the remaining ones only
        // against this point, since nothing else has moved. Corners are resolved before
        // BodJeUvnitr, which reads the stored addresses.
        if (t->ObsahujeVrchol(IdPrvku())) {
            if (!t->JePrazdny()) zrusit.push_back(t);
        } else if (!Pomocny && t->DohledejBody() && t->BodJeUvnitr(X, Y)) {
            zrusit.push_back(t);
        }
    }
    if (!zrusit.empty()) {
        if (ISluzbyTerenu *s = SluzbyTerenu::Dej(DejProjekt()))
            for (tObjektHT *t : zrusit) s->OdeberZVyberu(t);
        // The triangles were gathered before this call because removing them inside the loop would
        // shift the list under its index.
        OdstranPrvky(*l, zrusit);
        prekreslit = true;
    }
    // 5. The edges close what they can again.
    if (DoplnVsechny(l)) prekreslit = true;
    if (prekreslit) PrekresliNevybrane();
}

bool tBodTerenu::RozdelUseckyPodBodem(tPrvky &l) {
    // The edges are gathered first and split afterwards: splitting removes and adds elements of
    // the list being walked.
    std::vector<tUseckaTerenu *> rozdelit;
    for (int i = 0; i < l.Count(); ++i) {
        auto *h = dynamic_cast<tUseckaTerenu *>(l.GetItem(i));
        if (!h || h->b1 == IdPrvku() || h->b2 == IdPrvku()) continue;
        const tBodTerenu *a = BodZeSeznamu(&l, h->b1), *b = BodZeSeznamu(&l, h->b2);
        if (!a || !b || a->Pomocny || b->Pomocny) continue;
        const double dx = b->X - a->X, dy = b->Y - a->Y, delka = std::hypot(dx, dy);
        // Written as a negated comparison so that a NaN length is refused too. An edge of 2 mm or
        // less has no inner part left once a millimetre is kept off at both ends.
        if (!(delka > 2 * kNaUsecce) || !std::isfinite(delka)) continue;
        // For the edge (0, 0) - (10, 0) and a point at (4, 0.0005), podel is 4 and stranou 0.0005,
        // so the edge is split. A point at (0.0005, 0) lies too near the end, and one at (4,
        // 0.002) too far to the side.
        const double podel = ((X - a->X) * dx + (Y - a->Y) * dy) / delka;
        const double stranou = std::fabs((X - a->X) * dy - (Y - a->Y) * dx) / delka;
        if (podel > kNaUsecce && podel < delka - kNaUsecce && stranou <= kNaUsecce) rozdelit.push_back(h);
    }
    if (rozdelit.empty()) return false;
    tProjekt *projekt = DejProjekt();
    for (tUseckaTerenu *h : rozdelit) {
        // The ends and the smoothing flag are copied now because the edge is freed before its two
        // halves are made.
        const int32_t konce[2] = {h->b1, h->b2};
        const bool vyhladit = h->Vyhladit;
        // The edge goes with the triangles on it, as when it is deleted.
        h->Changed(chMazani, 0, 0);
        OdstranAZrus(h);
        for (const int32_t k : konce) {
            // This point may already be joined to that end; a second edge between the same two
            // points is not made.
            if (DEJIDUSECKY(k) >= 0) continue;
            auto *n = new tUseckaTerenu(projekt);
            // The parent is set first, since Inicializace resolves the end points through it.
            n->SetRodic(&l);
            n->b1 = k;
            n->b2 = IdPrvku();
            n->Vyhladit = vyhladit;
            n->SetIdPrvku(l.DejVolneIdPrvku());
            try {
                n->Inicializace(projekt);
                l.Add(n);
            } catch (...) {
                // Until the list has taken the edge it belongs to this function, so it is freed
                // before the exception goes on.
                delete n;
                throw;
            }
            // Called when the edge is in the list and has its id: this enters the id into both end
            // points and sorts their orders. The triangles are left to the completion at the end
            // of ZmenaPolohy.
            n->Changed(chVlozil, 0, 0);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------- tUseckaTerenu

tUseckaTerenu::tUseckaTerenu(tProjekt *projekt) : tPrvekTerenu(projekt) {}

void tUseckaTerenu::Put(TStream &s) const {
    tObjektHT::Put(s);
    // The neighbour byte is stored as it stands and is not recomputed here, because it carries
    // more than the count of triangles.
    WriteValues(s, b1, b2, Sousedi);
    WriteValue<uint8_t>(s, Vyhladit ? 1 : 0);
}

void tUseckaTerenu::Get(TStream &s) {
    tObjektHT::Get(s);
    ReadValuesStrict(s, b1, b2, Sousedi);
    // Streams up to version 4630 have no smoothing flag, and their edges are read as not smooth.
    Vyhladit = ReadVersion() > 4630 ? ReadValueStrict<bool>(s) : false;
}

void tUseckaTerenu::Inicializace(tProjekt *projekt) {
    tObjektHT::Inicializace(projekt);
    Vrstva = 0;
    DohledejBody();
}

void tUseckaTerenu::Assign(const tObjektHT *zdroj) {
    tObjektHT::Assign(zdroj);
    if (auto *u = dynamic_cast<const tUseckaTerenu *>(zdroj)) {
        b1 = u->b1;
        b2 = u->b2;
        Sousedi = u->Sousedi;
        Vyhladit = u->Vyhladit;
    }
}

bool tUseckaTerenu::JeViditelny(const tProjekt *, const tViditelnostVrstev *) const {
    const tTeren *t = DejTeren();
    return t && t->Zobrazit2D.ZobrazitUsecky;
}

double tUseckaTerenu::HowFar(double ax, double ay) {
    DohledejBody();
    // An edge without both ends answers with a distance so large that another element is picked
    // before it.
    if (!Bod1 || !Bod2) return 1e20;
    double d2 = 0;
    Vzorce::NejblizsiBodUsecky({ax, ay}, Bod1->Bod(), Bod2->Bod(), d2);
    // Near an end the edge answers no closer than (0.08 L) squared, so that a click there
    // picks the end point rather than the edge.
    const double L2 = (Bod2->X - Bod1->X) * (Bod2->X - Bod1->X) + (Bod2->Y - Bod1->Y) * (Bod2->Y - Bod1->Y);
    // For an edge 10 m long c is 0.64, the square of 0.8 m. A click 0.1 m from an end gets 0.64
    // here against 0.01 from the point, so the point wins; a click 0.1 m beside the middle keeps
    // 0.01.
    const double c = 0.0064 * L2;
    if (d2 < c) {
        const double k1 = (ax - Bod1->X) * (ax - Bod1->X) + (ay - Bod1->Y) * (ay - Bod1->Y);
        const double k2 = (ax - Bod2->X) * (ax - Bod2->X) + (ay - Bod2->Y) * (ay - Bod2->Y);
        if (std::round(std::min(k1, k2) * 1e6) / 1e6 <= c) return c;
    }
    return d2;
}

uint16_t tUseckaTerenu::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 13;
        kdo->KKat = 51;
        const tBodTerenu *p1 = BodZeSeznamu(Rodic(), b1), *p2 = BodZeSeznamu(Rodic(), b2);
        if (p1 && p2) {
            kdo->Info1 = UNI::FormatCisla(QStringLiteral("1. bod = %f; 2. bod = %f"), {p1->Z, p2->Z});
            // The length is measured in plan, so the slope is rise over horizontal distance: 10 m
            // with a rise of 1 m gives 10 % and 5.71 degrees.
            const double d = std::hypot(p2->X - p1->X, p2->Y - p1->Y);
            const double h = std::fabs(p2->Z - p1->Z);
            // A zero-length edge has no slope and no angle: they are left out rather than
            // shown as "NaN".
            if (d > 0)
                kdo->Info2 = UNI::FormatCisla(
                    QStringLiteral("Vzdálenost = %.2f m, rozdíl výšek = %.2f m, sklon = %.2f %%, úhel = %.2f°"),
                    {d, h, h / d * 100, std::atan2(h, d) * 180 / M_PI});
            else
                kdo->Info2 = UNI::FormatCisla(QStringLiteral("Vzdálenost = %.2f m, rozdíl výšek = %.2f m"), {d, h});
        } else {
            kdo->Info1.clear();
            kdo->Info2.clear();
        }
    }
    return kpUseckaTerenu;
}

// On deletion this clears what depends on the edge, but the edge itself stays in the list; the
// caller removes and frees it. On insertion the edge must already have its id and its place in the
// list, because the points store that id.
void tUseckaTerenu::Changed(tTypZmeny zmena, double dx, double dy) {
    tObjektHT::Changed(zmena, dx, dy);
    try {
        tPrvky *l = Rodic();
        switch (zmena) {
        case chMazani: {
            if (!l) return;
            std::vector<tObjektHT *> zrusit;
            for (int i = 0; i < l->Count(); ++i)
                if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(l->GetItem(i)); t && t->JsemToJa2(b1, b2))
                    zrusit.push_back(t);
            if (!zrusit.empty()) {
                if (ISluzbyTerenu *s = SluzbyTerenu::Dej(DejProjekt()))
                    for (tObjektHT *t : zrusit) s->OdeberZVyberu(t);
                OdstranPrvky(*l, zrusit);
                PrekresliNevybrane();
            }
            // The id goes out of both points, or their closing walk would run into an edge that is
            // about to disappear.
            if (tBodTerenu *p = BodZeSeznamu(l, b1)) p->SeznamHran.Odeber(IdPrvku());
            if (tBodTerenu *p = BodZeSeznamu(l, b2)) p->SeznamHran.Odeber(IdPrvku());
            Bod1 = Bod2 = nullptr;
            break;
        }
        case chVlozil:
            DohledejBody();
            if (Bod1) Bod1->PridejUseckuDoSeznamu(IdPrvku(), true);
            if (Bod2) Bod2->PridejUseckuDoSeznamu(IdPrvku(), true);
            break;
        case chPresunBodu:
            DoplnTrojuhelniky();
            break;
        default:
            break;
        }
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}

void tUseckaTerenu::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekTerenu::ImportZeStareVerze_Get(s, info);
    // Imported edges are moved up by 10000 and triangles by 20000, while points keep their
    // numbers, so that equal numbers of different kinds do not meet in one list.
    SetIdPrvku(IdPrvku() + 10000);
    b1 = ReadValueStrict<int16_t>(s);
    b2 = ReadValueStrict<int16_t>(s);
}

void tUseckaTerenu::PripravObalku() {
    DohledejBody();
    if (!Bod1 || !Bod2) {
        Obalka = {};
        return;
    }
    Obalka.NastavPrazdnouObalku(Bod1->X, Bod1->Y);
    Obalka.ZvetsiOBod(Bod2->X, Bod2->Y);
}

void tUseckaTerenu::DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil) return;
    DohledejBody();
    if (!Bod1 || !Bod2) return;
    double x, y, z;
    okno->PrevedNaVystup((Bod1->X + Bod2->X) / 2, (Bod1->Y + Bod2->Y) / 2, x, y, z);
    ZapisSouradniceNaVystup(*cil, x, y, z);
}

void tUseckaTerenu::DejSouradniceHranicPrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil) return;
    DohledejBody();
    for (const tBodTerenu *b : {Bod1, Bod2}) {
        if (!b) continue;
        double x, y, z;
        okno->PrevedNaVystup(b->X, b->Y, x, y, z);
        ZapisSouradniceNaVystup(*cil, x, y, z);
    }
}

bool tUseckaTerenu::DejStredPrvku(double &x, double &y) {
    DohledejBody();
    if (!Bod1 || !Bod2) return false;
    x = (Bod1->X + Bod2->X) / 2;
    y = (Bod1->Y + Bod2->Y) / 2;
    return true;
}

void tUseckaTerenu::Oprav(bool &opraveno, bool &odstranit) {
    DohledejBody();
    // An edge needs both ends; tTeren::Oprav applies the same rule and does the removal itself.
    odstranit = !Bod1 || !Bod2;
    if (odstranit) opraveno = true;
}

// Bod1 and Bod2 are only a cache of the ids. Points can be replaced or freed, so the methods that
// use the addresses resolve them again first; a missing point leaves null.
void tUseckaTerenu::DohledejBody() {
    Bod1 = BodZeSeznamu(Rodic(), b1);
    Bod2 = BodZeSeznamu(Rodic(), b2);
}

tBodTerenu *tUseckaTerenu::DejDruhyBodp(int32_t p) const {
    const int32_t d = DejDruhyBod(p);
    // A result of -1 together with a p that is neither end means that there is no other point to
    // look up.
    return d == -1 && b1 != p && b2 != p ? nullptr : BodZeSeznamu(Rodic(), d);
}

double tUseckaTerenu::Delka2() const {
    const tBodTerenu *p1 = BodZeSeznamu(Rodic(), b1), *p2 = BodZeSeznamu(Rodic(), b2);
    if (!p1 || !p2) return 0;
    return (p2->X - p1->X) * (p2->X - p1->X) + (p2->Y - p1->Y) * (p2->Y - p1->Y);
}

bool tUseckaTerenu::ProtinaSeS(double x1, double y1, double x2, double y2) const {
    // The ends are looked up by id instead of being taken from Bod1 and Bod2, which may be out of
    // date and which this const method does not renew.
    const tBodTerenu *p1 = BodZeSeznamu(Rodic(), b1), *p2 = BodZeSeznamu(Rodic(), b2);
    if (!p1 || !p2) return false;
    tBod X;
    double u = 0, v = 0;
    if (!Vzorce::PrusecikUsecek(p1->Bod(), p2->Bod(), {x1, y1}, {x2, y2}, false, X, &u, &v)) return false;
    // A crossing counts only inside both segments, away from the ends by a millionth of the
    // length, which is 0.1 mm on 100 m. Edges that meet in a common point therefore do not cross,
    // and neither does one that ends on the other.
    return u > 1e-6 && u < 0.999999 && v > 1e-6 && v < 0.999999;
}

bool tUseckaTerenu::ProtinaSeSJinou() const {
    const tBodTerenu *p1 = BodZeSeznamu(Rodic(), b1), *p2 = BodZeSeznamu(Rodic(), b2);
    if (!p1 || !p2 || !Rodic()) return false;
    for (int i = 0; i < Rodic()->Count(); ++i)
        if (auto *h = dynamic_cast<const tUseckaTerenu *>(Rodic()->GetItem(i)); h && h != this)
            if (h->ProtinaSeS(p1->X, p1->Y, p2->X, p2->Y)) return true;
    return false;
}

// Looks for a loop of three edges on the left of p -> q and returns its third point, or -1. With P
// (0, 0), Q (1, 0), R (0, 1), the edge next to QP at Q is QR, next to RQ at R is RP, and next to
// PR at P is PQ again, so the loop closes. The walk around the outside of a lone triangle closes
// as well; the sign of the last distance rejects it.
int32_t tUseckaTerenu::TER_UZAVREN(int32_t p, int32_t q) const {
    tPrvky *l = Rodic();
    tBodTerenu *P = BodZeSeznamu(l, p), *Q = BodZeSeznamu(l, q);
    if (!P || !Q) return -1;
    const int32_t e = Q->DEJIDUSECKY(p);
    const int32_t f = Q->DEJIDUSECKYVLEVO(Q->DEJINDEXUSECKY(e));
    if (f == -1) return -1;
    tUseckaTerenu *F = UseckaZeSeznamu(l, f);
    if (!F) return -1;
    const int32_t r = F->DejDruhyBod(q);
    tBodTerenu *R = BodZeSeznamu(l, r);
    if (!R) return -1;
    const int32_t g = R->DEJIDUSECKYVLEVO(R->DEJINDEXUSECKY(f));
    if (g == -1) return -1;
    // Coming back to the first edge proves that the loop has three sides; a larger face leads to
    // another edge here.
    if (P->DEJIDUSECKYVLEVO(P->DEJINDEXUSECKY(g)) != e) return -1;
    // The closing point lies strictly left of p -> q: the triangle (p, q, r) runs
    // counter-clockwise.
    return Vzorce::OrientovanaVzdalenostOdPrimky(R->Bod(), P->Bod(), Q->Bod()) > 0 ? r : -1;
}

bool tUseckaTerenu::TrojuhelnikExistuje(int32_t p, int32_t q, int32_t r) const {
    // The same question as tIndexTrojuhelniku::Existuje, answered by walking the list. It suits a
    // single edge, for which building the index would cost more than it saves.
    if (!Rodic()) return false;
    for (int i = 0; i < Rodic()->Count(); ++i)
        if (auto *t = dynamic_cast<const tTrojuhelnikTerenu *>(Rodic()->GetItem(i)); t && t->JsemToJa3(p, q, r))
            return true;
    return false;
}

bool tUseckaTerenu::TrojuhelnikJePrazdny(int32_t p, int32_t q, int32_t r) const {
    tPrvky *l = Rodic();
    const tBodTerenu *P = BodZeSeznamu(l, p), *Q = BodZeSeznamu(l, q), *R = BodZeSeznamu(l, r);
    // A corner that cannot be found gives no ground to refuse the triangle, so the answer is
    // "empty".
    if (!P || !Q || !R) return true;
    for (int i = 0; i < l->Count(); ++i) {
        auto *b = dynamic_cast<const tBodTerenu *>(l->GetItem(i));
        if (!b || b == P || b == Q || b == R || b->Pomocny || b->JeOdstranovan) continue;
        // (p, q, r) runs counter-clockwise, as the inside test wants it.
        if (Vzorce::JeBodVTrojuhelniku(b->Bod(), P->Bod(), Q->Bod(), R->Bod())) return false;
    }
    return true;
}

// Appends a triangle without further tests: the caller has made sure that the corners run
// counter-clockwise, that the triangle does not exist yet and that no point lies in it.
tTrojuhelnikTerenu *tUseckaTerenu::NovyTroj(int32_t p, int32_t q, int32_t r) {
    tPrvky *l = Rodic();
    if (!l) return nullptr;
    auto *t = new tTrojuhelnikTerenu(DejProjekt());
    // The parent must be set before MakeNew, which looks up the corners through it.
    t->SetRodic(l);
    t->MakeNew(p, q, r);
    t->SetIdPrvku(l->DejVolneIdPrvku());
    l->Add(t);
    return t;
}

bool tUseckaTerenu::DoplnTrojuhelniky() { return DoplnTrojuhelniky(nullptr); }

// Tries the left side of the edge and then the right one, so a call adds at most two triangles. A
// loop becomes a triangle when it closes, is not there yet and holds no point. With an index the
// tests use its set and grid, without one they walk the list.
bool tUseckaTerenu::DoplnTrojuhelniky(tIndexTrojuhelniku *index) {
    const auto existuje = [&](int32_t p, int32_t q, int32_t r) {
        return index ? index->Existuje(p, q, r) : TrojuhelnikExistuje(p, q, r);
    };
    const auto prazdny = [&](int32_t p, int32_t q, int32_t r) {
        if (!index) return TrojuhelnikJePrazdny(p, q, r);
        const tBodTerenu *P = BodZeSeznamu(Rodic(), p), *Q = BodZeSeznamu(Rodic(), q), *R = BodZeSeznamu(Rodic(), r);
        return !P || !Q || !R || index->Prazdny(P, Q, R);
    };
    bool neco = false;
    const int32_t r = TER_UZAVREN(b1, b2);
    if (r != -1 && !existuje(b1, b2, r) && prazdny(b1, b2, r)) {
        NovyTroj(b1, b2, r);
        // Recorded at once, so the next edges of the same pass see the new triangle.
        if (index) index->Pridej(b1, b2, r);
        neco = true;
    }
    // The same walk with the ends exchanged: left of b2 -> b1 is the right side of the edge, and
    // the corners again come out counter-clockwise.
    const int32_t s = TER_UZAVREN(b2, b1);
    if (s != -1 && !existuje(b1, b2, s) && prazdny(b2, b1, s)) {
        NovyTroj(b2, b1, s);
        if (index) index->Pridej(b2, b1, s);
        neco = true;
    }
    return neco;
}

namespace {
// Bit 4: the only adjacent triangle lies on the right of b1 -> b2 (b1, b2 are its vertices
// 0 and 2, 1 and 0, or 2 and 1).
bool ProtiSmeru(const tTrojuhelnikTerenu *t, int32_t b1, int32_t b2) {
    const auto &B = t->Body;
    // A triangle's own sides run 0 -> 1, 1 -> 2 and 2 -> 0. With corners {1, 2, 3} the edge 2 -> 1
    // runs against them and gives true, the edge 1 -> 2 gives false.
    return (b1 == B[0] && b2 == B[2]) || (b1 == B[1] && b2 == B[0]) || (b1 == B[2] && b2 == B[1]);
}
} // namespace

// Counts the triangles beside this one edge by walking the list, and stops at the second. The byte
// becomes 0, 1 or 2, or 5 for a single triangle on the right. For a whole terrain
// tTeren::SpocitejSousedy does the same in one pass.
void tUseckaTerenu::SpocitejSousedy() {
    Sousedi = 0;
    SousedniTrojuhelniky = {};
    if (!Rodic()) return;
    for (int i = 0; i < Rodic()->Count() && Sousedi < 2; ++i) {
        auto *t = dynamic_cast<tTrojuhelnikTerenu *>(Rodic()->GetItem(i));
        if (!t || !t->JsemToJa2(b1, b2)) continue;
        SousedniTrojuhelniky[Sousedi] = t;
        ++Sousedi;
        t->fUseckyTrojuhelnika.PridejUsecku(this);
    }
    // The bit is added after the loop because until then the byte serves as the index into
    // SousedniTrojuhelniky.
    if (Sousedi == 1 && ProtiSmeru(SousedniTrojuhelniky[0], b1, b2)) Sousedi |= 4;
    SousediVeScene = Sousedi;
}

// Null has two meanings: t is not beside this edge, or the edge lies on the border and has no
// second triangle.
tTrojuhelnikTerenu *tUseckaTerenu::DejDruhySousedniTrojuhelnik(const tTrojuhelnikTerenu *t) const {
    if (SousedniTrojuhelniky[0] == t) return SousedniTrojuhelniky[1];
    if (SousedniTrojuhelniky[1] == t) return SousedniTrojuhelniky[0];
    return nullptr;
}

// ---------------------------------------------------------------------- tUseckyTrojuhelnika

int tUseckyTrojuhelnika::GetCount() const {
    return int(std::count_if(fUsecky.begin(), fUsecky.end(), [](auto *u) { return u != nullptr; }));
}

int tUseckyTrojuhelnika::IndexUsecky(const tUseckaTerenu *u) const {
    for (int i = 0; i < 3; ++i)
        if (u && fUsecky[size_t(i)] == u) return i;
    return -1;
}

int tUseckyTrojuhelnika::PridejUsecku(tUseckaTerenu *u) {
    // -1 stands for a null edge, for one that is already held and, at the end, for three full
    // places. Calling it again with the same edge is therefore harmless.
    if (!u || IndexUsecky(u) >= 0) return -1;
    for (int i = 0; i < 3; ++i)
        if (!fUsecky[size_t(i)]) {
            fUsecky[size_t(i)] = u;
            return i;
        }
    return -1;
}

void tUseckyTrojuhelnika::OdstranUsecku(const tUseckaTerenu *u) {
    // Leaves a gap and does not move the other edges, so their positions stay valid; the readers
    // test each place for null.
    if (const int i = IndexUsecky(u); i >= 0) fUsecky[size_t(i)] = nullptr;
}

tUseckaTerenu *tUseckyTrojuhelnika::DejUseckuProBody(int32_t p, int32_t q) const {
    for (auto *u : fUsecky)
        if (u && u->JsemToJa(p, q)) return u;
    return nullptr;
}

tUseckaTerenu *tUseckyTrojuhelnika::DejDruhouUseckuZBodu(int32_t p, int32_t q) const {
    // Finds the edge that leaves p along the other side of the triangle: it has p as an end but
    // not q.
    for (auto *u : fUsecky)
        if (u && u->ObsahujeBod(p) && !u->ObsahujeBod(q)) return u;
    return nullptr;
}

bool tUseckyTrojuhelnika::Vyhladit() const {
    // One smooth edge is enough to make the whole triangle smooth.
    for (auto *u : fUsecky)
        if (u && u->Vyhladit) return true;
    return false;
}

// ----------------------------------------------------------------------- tTrojuhelnikTerenu

tTrojuhelnikTerenu::tTrojuhelnikTerenu(tProjekt *projekt) : tPrvekTerenu(projekt) {}

tTrojuhelnikTerenu::~tTrojuhelnikTerenu() {
    // The sorted list holds plain addresses, so a triangle takes itself out when it is freed and
    // later queries meet an empty place. The 3D copy is separate and keeps the shape until the
    // next sorting.
    if (tTeren *t = DejTeren()) t->TrojuhelnikySerazene.Odeber(this);
}

void tTrojuhelnikTerenu::Put(TStream &s) const {
    tObjektHT::Put(s);
    WriteValues(s, Body[0], Body[1], Body[2]);
}

void tTrojuhelnikTerenu::Get(TStream &s) {
    fRohyCislo = 0;
    tObjektHT::Get(s);
    // Streams up to version 240 have no corners. Those triangles fail to resolve and are removed
    // by tTeren::Oprav, which then lets the edges close new ones.
    if (ReadVersion() > 240) ReadValuesStrict(s, Body[0], Body[1], Body[2]);
}

void tTrojuhelnikTerenu::Inicializace(tProjekt *projekt) {
    tObjektHT::Inicializace(projekt);
    Vrstva = 0;
    DohledejBody();
}

void tTrojuhelnikTerenu::Assign(const tObjektHT *zdroj) {
    fRohyCislo = 0;
    tObjektHT::Assign(zdroj);
    if (auto *t = dynamic_cast<const tTrojuhelnikTerenu *>(zdroj)) {
        Body = t->Body;
        Bodyp = t->Bodyp;
    }
}

uint16_t tTrojuhelnikTerenu::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 13;
        kdo->KKat = 52;
        kdo->Info1 = QStringLiteral("Trojúhelník terénu.");
        kdo->Info2.clear();
    }
    return kpTrojuhelnikTerenu;
}

void tTrojuhelnikTerenu::Changed(tTypZmeny zmena, double dx, double dy) {
    tObjektHT::Changed(zmena, dx, dy);
    DohledejBody();
    PrekresliNevybrane();
}

void tTrojuhelnikTerenu::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekTerenu::ImportZeStareVerze_Get(s, info);
    fRohyCislo = 0;
    SetIdPrvku(IdPrvku() + 20000);
    for (auto &b : Body) b = ReadValueStrict<int16_t>(s);
}

void tTrojuhelnikTerenu::PripravObalku() {
    if (!DohledejBody()) {
        Obalka = {};
        return;
    }
    Obalka.NastavPrazdnouObalku(Bodyp[0]->X, Bodyp[0]->Y);
    Obalka.ZvetsiOBod(Bodyp[1]->X, Bodyp[1]->Y);
    Obalka.ZvetsiOBod(Bodyp[2]->X, Bodyp[2]->Y);
}

bool tTrojuhelnikTerenu::DejStredPrvku(double &x, double &y) {
    if (!DohledejBody()) return false;
    // The centroid, the mean of the corners: (0, 0), (3, 0), (0, 3) give (1, 1).
    x = (Bodyp[0]->X + Bodyp[1]->X + Bodyp[2]->X) / 3;
    y = (Bodyp[0]->Y + Bodyp[1]->Y + Bodyp[2]->Y) / 3;
    return true;
}

void tTrojuhelnikTerenu::DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil) return;
    double sx, sy;
    if (!DejStredPrvku(sx, sy)) return;
    double x, y, z;
    okno->PrevedNaVystup(sx, sy, x, y, z);
    ZapisSouradniceNaVystup(*cil, x, y, z);
}

void tTrojuhelnikTerenu::DejSouradniceHranicPrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil || !DohledejBody()) return;
    for (const tBodTerenu *b : Bodyp) {
        double x, y, z;
        okno->PrevedNaVystup(b->X, b->Y, x, y, z);
        ZapisSouradniceNaVystup(*cil, x, y, z);
    }
}

void tTrojuhelnikTerenu::Oprav(bool &opraveno, bool &odstranit) {
    odstranit = !DohledejBody();
    if (odstranit) {
        opraveno = true;
        return;
    }
    OpravOrientaci();
}

// Needs the parent to be set already, otherwise the corners stay unresolved. The ids should come
// in counter-clockwise order; they are stored as given.
void tTrojuhelnikTerenu::MakeNew(int32_t p0, int32_t p1, int32_t p2) {
    Body = {p0, p1, p2};
    fRohyCislo = 0;
    DohledejBody();
}

bool tTrojuhelnikTerenu::DohledejBody() {
    bool vse = true;
    for (int i = 0; i < 3; ++i) {
        // All three addresses are renewed even after one was missing, so no old address stays
        // behind when the result is false.
        Bodyp[size_t(i)] = BodZeSeznamu(Rodic(), Body[size_t(i)]);
        if (!Bodyp[size_t(i)]) vse = false;
    }
    return vse;
}

bool tTrojuhelnikTerenu::BodJeUvnitr(double x, double y) const {
    // Uses the stored addresses without renewing them: the caller calls DohledejBody first when
    // points may have been replaced. An unresolved corner means "not inside".
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) return false;
    return Vzorce::JeBodVTrojuhelniku({x, y}, Bodyp[0]->Bod(), Bodyp[1]->Bod(), Bodyp[2]->Bod());
}

bool tTrojuhelnikTerenu::JePrazdny() const {
    tPrvky *l = Rodic();
    const tBodTerenu *A = BodZeSeznamu(l, Body[0]), *B = BodZeSeznamu(l, Body[1]), *C = BodZeSeznamu(l, Body[2]);
    // A triangle with a missing corner counts as empty, so ZmenaPolohy does not remove it on this
    // ground; that is left to Oprav.
    if (!A || !B || !C) return true;
    for (int i = 0; i < l->Count(); ++i) {
        auto *b = dynamic_cast<const tBodTerenu *>(l->GetItem(i));
        if (!b || b == A || b == B || b == C || b->Pomocny || b->JeOdstranovan) continue;
        if (Vzorce::JeBodVTrojuhelniku(b->Bod(), A->Bod(), B->Bod(), C->Bod())) return false;
    }
    return true;
}

void tTrojuhelnikTerenu::OpravOrientaci() {
    if (!DohledejBody()) return;
    // Vertex 0 on the right of 1 -> 2 means the triangle runs clockwise: swapping vertices 0
    // and 1 turns it counter-clockwise.
    if (Vzorce::OrientovanaVzdalenostOdPrimky(Bodyp[0]->Bod(), Bodyp[1]->Bod(), Bodyp[2]->Bod()) < 0) {
        // Ids and addresses are swapped together, because position i in both arrays must mean the
        // same corner. Corners on one line give a distance of 0 and stay as they are.
        std::swap(Body[0], Body[1]);
        std::swap(Bodyp[0], Bodyp[1]);
    }
}

void tTrojuhelnikTerenu::PripravRovniciRoviny() {
    if (!DohledejBody()) {
        // A cleared plane is what the height queries recognise by its zero cc; an old plane would
        // go on giving heights for a triangle that no longer has its corners.
        Rovina.Clear();
        return;
    }
    // The cached corners serve the clipping test and the 3D copy as well as the plane, so both
    // depend on this method having run since the last move.
    for (int i = 0; i < 3; ++i) BodyCache[size_t(i)] = {Bodyp[size_t(i)]->X, Bodyp[size_t(i)]->Y, Bodyp[size_t(i)]->Z};
    Rovina = Vzorce::RovinaZTriBodu(BodyCache[0], BodyCache[1], BodyCache[2]);
}

// Gives the height of the plane through the corners and does not test whether (x, y) lies inside.
// The plane is worked out on first use; if cc is still near zero, the triangle has no area in plan
// and chyba is set.
double tTrojuhelnikTerenu::ZjistiVysku(bool &chyba, double x, double y) {
    if (!(std::fabs(Rovina.cc) > 1e-10)) PripravRovniciRoviny();
    if (!(std::fabs(Rovina.cc) > 1e-10)) {
        chyba = true;
        return 0;
    }
    chyba = false;
    // Solves aa x + bb y + cc z + dd = 0 for z. For the ground z = 2 + 0.1 x the plane can be
    // (-0.1, 0, 1, -2), and x = 10 gives (1 + 2) / 1 = 3.
    const double z = (-Rovina.aa * x - Rovina.bb * y - Rovina.dd) / Rovina.cc;
    return std::isfinite(z) ? z : 0;
}

void tTrojuhelnikTerenu::VyplnTriBodyTrojuhelnika(std::array<tBod3, 3> &body) const {
    for (int i = 0; i < 3; ++i)
        body[size_t(i)] = Bodyp[size_t(i)] ? tBod3{Bodyp[size_t(i)]->X, Bodyp[size_t(i)]->Y, Bodyp[size_t(i)]->Z} : tBod3{};
}

bool tTrojuhelnikTerenu::ZasahujeDoObdelnika(double x1, double y1, double x2, double y2) const {
    const tVectorD2 t[3] = {{BodyCache[0].xx, BodyCache[0].yy}, {BodyCache[1].xx, BodyCache[1].yy},
                            {BodyCache[2].xx, BodyCache[2].yy}};
    // Cutting a triangle by the four sides of a rectangle adds at most one vertex a side, so seven
    // is the limit and eight places suffice.
    tVectorD2 vysledek[8];
    int pocet = 0;
    Obalky::OrizniTrojuhelnikObdelnikem(t, x1, y1, x2, y2, vysledek, pocet);
    // Two vertices or fewer enclose no area, so such a contact does not count as an overlap.
    return pocet > 2;
}

std::array<float, 3> tTrojuhelnikTerenu::GetNormala() {
    if (!fNormalaPripravena) {
        fNormala = {0, 0, 0};
        if (DohledejBody()) {
            // Points in OpenGL axes: x, height, minus y.
            const auto g = [&](int i) {
                return std::array<double, 3>{Bodyp[size_t(i)]->X, Bodyp[size_t(i)]->Z, -Bodyp[size_t(i)]->Y};
            };
            // The cross product of two sides gives the normal. Flat ground with corners (0, 0),
            // (1, 0), (0, 1) becomes (0, 0, 0), (1, 0, 0), (0, 0, -1), and the result is (0, 1,
            // 0), straight up; clockwise corners would turn it down.
            const auto a = g(0), b = g(1), c = g(2);
            const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
            const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const double d = std::sqrt(nx * nx + ny * ny + nz * nz);
            if (d > 0) fNormala = {float(nx / d), float(ny / d), float(nz / d)};
        }
        // Set even when no normal could be found: the zero vector is then kept until VymazCache or
        // SpojPoVymene clears the flag.
        fNormalaPripravena = true;
    }
    return fNormala;
}

double tTrojuhelnikTerenu::DejRovinnyUhelUBodu(int32_t idBodu) const {
    for (int i = 0; i < 3; ++i)
        if (Body[size_t(i)] == idBodu) {
            const tBodTerenu *v = Bodyp[size_t(i)], *a = Bodyp[size_t((i + 1) % 3)], *b = Bodyp[size_t((i + 2) % 3)];
            if (!v || !a || !b) return 0;
            // The inner angle measured in plan, heights left out. A point that is not a corner, or
            // an unresolved corner, gives 0.
            return Vzorce::UhelMeziVektory({a->X - v->X, a->Y - v->Y}, {b->X - v->X, b->Y - v->Y});
        }
    return 0;
}

void tTrojuhelnikTerenu::VymazCache() {
    fRohyCislo = 0;
    // The edges are forgotten too, so tTeren::SpocitejSousedy must clear every triangle before it
    // hands the edges out again.
    fUseckyTrojuhelnika.Clear();
    fNormalaPripravena = false;
}

// --------------------------------------------------------------------- tTrojuhelnikySerazene

void tTrojuhelnikySerazene::Clear() {
    fPolozky.clear();
    fIndexId.clear();
    fBunky.clear();
    fNx = fNy = 0;
}

// The cells hold positions in fPolozky, not addresses, so the grid is built after sorting and is
// void once the order changes. The boxes of the triangles must be prepared. An empty list or an
// extent that is not finite leaves it without cells.
void tTrojuhelnikySerazene::PostavMrizku(const tObalka &o) {
    fBunky.clear();
    fNx = fNy = 0;
    if (fPolozky.empty()) return;
    const double w = std::max(o.x2 - o.x1, 1e-9), h = std::max(o.y2 - o.y1, 1e-9);
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    fX = o.x1;
    fY = o.y1;
    // The cell is one and a half times the side of an average triangle's share: 200 triangles over
    // 100 x 50 give 5 x 1.5 = 7.5, which makes 14 columns and 7 rows.
    fKrok = std::max({std::sqrt(w * h / double(fPolozky.size())) * 1.5, w / 2048, h / 2048});
    fNx = std::min(2048, PocetBunek(w / fKrok));
    fNy = std::min(2048, PocetBunek(h / fKrok));
    fBunky.assign(size_t(fNx) * size_t(fNy), {});
    const auto cx = [&](double x) { return BunkaMrizky((x - fX) / fKrok, fNx); };
    const auto cy = [&](double y) { return BunkaMrizky((y - fY) / fKrok, fNy); };
    for (size_t i = 0; i < fPolozky.size(); ++i) {
        const tTrojuhelnikTerenu *t = fPolozky[i].t;
        if (!t) continue;
        const tObalka &e = t->Obalka;
        // A triangle goes into the cells its box touches, so a query needs to look into one cell
        // only. Positions are added in rising order, which NajdiVMrizce relies on.
        for (int y = cy(e.y1); y <= cy(e.y2); ++y)
            for (int x = cx(e.x1); x <= cx(e.x2); ++x) fBunky[size_t(y) * size_t(fNx) + size_t(x)].push_back(int32_t(i));
    }
}

tTrojuhelnikTerenu *tTrojuhelnikySerazene::NajdiVMrizce(int konec, double x, double y) const {
    // The comparisons are negated so that a NaN coordinate is refused before a cell is computed.
    if (fBunky.empty() || !(x >= fX) || !(y >= fY)) return nullptr;
    const double fx = std::floor((x - fX) / fKrok), fy = std::floor((y - fY) / fKrok);
    // Beyond the last cell only a point on the box's far border can lie in a triangle.
    if (!(fx <= fNx) || !(fy <= fNy)) return nullptr;
    const int cx = BunkaMrizky(fx, fNx), cy = BunkaMrizky(fy, fNy);
    const auto &b = fBunky[size_t(cy) * size_t(fNx) + size_t(cx)];
    // Read backwards, the cell gives the highest position first, the same triangle a backward walk
    // over the sorted list would meet first when a point lies on a shared side.
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
        if (*it >= konec) continue;
        tTrojuhelnikTerenu *t = fPolozky[size_t(*it)].t;
        if (!t) continue;
        const tObalka &o = t->Obalka;
        if (o.x1 <= x && x <= o.x2 && o.y1 <= y && y <= o.y2 && t->BodJeUvnitr(x, y)) return t;
    }
    return nullptr;
}

// The sort keys are copied from the box now, so PripravObalku has to run before this. They stay
// with the entry even after its triangle was taken out.
void tTrojuhelnikySerazene::Pridej(tTrojuhelnikTerenu *t) { fPolozky.push_back({t->Obalka.y1, t->Obalka.x1, t}); }

void tTrojuhelnikySerazene::VytvorIndex() {
    fIndexId.clear();
    fIndexId.reserve(fPolozky.size());
    // Entries whose triangle was removed are skipped; for the others the index maps an id to the
    // position in the current order.
    for (size_t i = 0; i < fPolozky.size(); ++i)
        if (fPolozky[i].t) fIndexId[fPolozky[i].t->IdPrvku()] = i;
}

tTrojuhelnikTerenu *tTrojuhelnikySerazene::NajdiID(int32_t id) const {
    const auto it = fIndexId.find(id);
    return it == fIndexId.end() ? nullptr : fPolozky[it->second].t;
}

void tTrojuhelnikySerazene::Serad() {
    // Ordered by the lower y of the box, then by its lower x, the order the binary search in
    // VeKteremTrojuhelnikuLezi compares against.
    std::sort(fPolozky.begin(), fPolozky.end(),
              [](const tPolozka &a, const tPolozka &b) { return a.y1 < b.y1 || (a.y1 == b.y1 && a.x1 < b.x1); });
    VytvorIndex();
}

void tTrojuhelnikySerazene::Odeber(const tTrojuhelnikTerenu *t) {
    const auto it = fIndexId.find(t->IdPrvku());
    // The address is compared as well as the id: another object with the same id may be the one
    // listed, and it must stay.
    if (it == fIndexId.end() || fPolozky[it->second].t != t) return;
    // The place is emptied but not erased, because the id index and the grid cells refer to
    // positions behind it. Readers therefore have to test t for null.
    fPolozky[it->second].t = nullptr;
    fIndexId.erase(it);
}

// ----------------------------------------------------------------------------- tTerenZobrazit

tTerenZobrazit tTerenZobrazit::Vychozi3D() {
    tTerenZobrazit z;
    z.ZobrazitBody = false;
    z.ZobrazitUsecky = false;
    z.ZobrazitPrechody = false;
    z.ZobrazitMrizku = true;
    return z;
}

// The order of the flags is the format, and Get reads them in the same order. A new flag belongs
// at the end, with a version test of its own in Get.
void tTerenZobrazit::Put(TStream &s) const {
    const bool b[8] = {ZobrazitPrvkyVykresu, ZobrazitBody,       ZobrazitUsecky, ZobrazitPricky,
                       ZobrazitPrechody,     ZobrazitVrstevnice, ZobrazitMrizku, ZobrazitVykopy};
    ZapisBajty(s, b, 8);
    WriteValue<uint8_t>(s, Rezerva);
    WriteValue<uint8_t>(s, ZobrazitVyskuBodu ? 1 : 0);
    WriteValue<uint8_t>(s, ZobrazitPoznamkuBodu ? 1 : 0);
}

void tTerenZobrazit::Get(TStream &s) {
    // Flags a version does not have keep the value they had before the call: a stream of version
    // 300 gives the first seven, and the four values after them stay as they were.
    const int32_t v = ReadVersion();
    if (v > 258) {
        ZobrazitPrvkyVykresu = ReadValueStrict<bool>(s);
        ZobrazitBody = ReadValueStrict<bool>(s);
        ZobrazitUsecky = ReadValueStrict<bool>(s);
        ZobrazitPricky = ReadValueStrict<bool>(s);
        ZobrazitPrechody = ReadValueStrict<bool>(s);
    }
    if (v > 266) {
        ZobrazitVrstevnice = ReadValueStrict<bool>(s);
        ZobrazitMrizku = ReadValueStrict<bool>(s);
    }
    if (v > 3500) ZobrazitVykopy = ReadValueStrict<bool>(s);
    if (v >= 4621) {
        Rezerva = ReadValueStrict<uint8_t>(s);
        ZobrazitVyskuBodu = ReadValueStrict<bool>(s);
        ZobrazitPoznamkuBodu = ReadValueStrict<bool>(s);
    }
}

tBarvyListy VychoziBarvyListy() {
    tBarvyListy b{};
    b[0] = {0, 0x00, 0xB4, 0x00, 0};
    b[1] = {152, 0xE6, 0x8C, 0x0A, 0};
    b[2] = {254, 0x80, 0x3C, 0x00, 0};
    return b;
}

// ------------------------------------------------------------------------------------ tTeren

tTeren::tTeren(tProjekt *projekt)
    : tObjektHT(projekt), Prvky(projekt, nullptr, this), PrvkyBarvaNejtmavsiBgra(Barva::PaletaBgra[8]),
      PrvkyBarvaNejsvetlejsiBgra(Barva::PaletaBgra[7]), Zobrazit3D(tTerenZobrazit::Vychozi3D()),
      BarvaVrstevniceBgra(Barva::PaletaBgra[0]), BarvaVrstevniceZvyraznenaBgra(Barva::PaletaBgra[0]),
      BarvaMrizkaBgra(Barva::PaletaBgra[237]), BarvaUsecky3DBgra(Barva::PaletaBgra[10]), BarvaDulUsecky3DBgra(Barva::PaletaBgra[0]),
      BarvaOdkopBgra(Barva::PaletaBgra[9]), BarvaNasypBgra(Barva::PaletaBgra[12]), BarvaTerenBezeZmenyBgra(Barva::PaletaBgra[15]),
      VyskyPismo(gVychoziPismo), PoznamkyPismo(gVychoziPismo), fProD3(std::make_unique<tTerenProD3>(*this)) {}

tTeren::~tTeren() {
    // The sorted list is emptied first, so the destructor of each triangle finds no entry to take
    // out. The elements are freed here in the body, while the members those destructors reach are
    // still alive.
    TrojuhelnikySerazene.Clear();
    Prvky.FreeObjectsAndClear();
}

// Prefers the project of the element list and falls back on the terrain's own.
tProjekt *tTeren::ProjektTerenu() const { return Prvky.Projekt() ? Prvky.Projekt() : DejProjekt(); }

// Get reads these fields in the same order. A field added here needs a version test there, or
// older streams would be read out of step from that place on.
void tTeren::Put(TStream &s) const {
    tObjektHT::Put(s);
    UNI::ZapisString(s, Nazev);
    WriteValues(s, ChceMinZ, ChceMaxZ, MinZ, MaxZ, LastZ, KrokVrstevnic, KrokMrizky);
    for (const tBarvaListy &b : BarvyListy) WriteValues(s, b.Index, b.R, b.G, b.B, b.Rezerva);
    WriteValue<uint8_t>(s, PrvkyPrevadetBarvy ? 1 : 0);
    WriteValues(s, PrvkyBarvaNejtmavsiBgra, PrvkyBarvaNejsvetlejsiBgra);
    Zobrazit2D.Put(s);
    Zobrazit3D.Put(s);
    WriteValues(s, BarvaVrstevniceBgra, BarvaVrstevniceZvyraznenaBgra, BarvaMrizkaBgra, BarvaUsecky3DBgra,
                BarvaDulUsecky3DBgra, BarvaOdkopBgra, BarvaNasypBgra, BarvaTerenBezeZmenyBgra);
    WriteValue(s, KrokCarVykopu);
    const auto pismo = [&](const QString &jmeno, double velikost, const bool (&b)[5]) {
        UNI::ZapisString(s, jmeno);
        WriteValue(s, velikost);
        ZapisBajty(s, b, 5);
    };
    pismo(VyskyPismo, VyskyVelikost, {VyskyTucne, VyskyKurziva, VyskyPodtrzene, VyskySkrtnute, VyskyVsechnaVelka});
    pismo(PoznamkyPismo, PoznamkyVelikost,
          {PoznamkyTucne, PoznamkyKurziva, PoznamkyPodtrzene, PoznamkySkrtnute, PoznamkyVsechnaVelka});
    WriteValues(s, TloustkaVrstevnicZakladni, TloustkaVrstevnicZvyraznena, ZvyrazneniVrstevnicPo);
    // The elements come last, after the terrain's own fields; Get has to read all of those before
    // it reaches them.
    Prvky.Put(s, true);
}

void tTeren::Get(TStream &s) {
    tObjektHT::Get(s);
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    UNI::NactiString(s, ansi, Nazev);
    ReadValuesStrict(s, ChceMinZ, ChceMaxZ);
    if (v <= 6141) {
        // Up to version 6141 the altitude of zero was stored with the terrain. It is held aside
        // here, since the project may not be reachable yet, and Inicializace passes it on.
        StaryNulovyBod = ReadValueStrict<double>(s);
        StaryNulovyBodNacten = true;
    }
    if (v > 262) ReadValuesStrict(s, MinZ, MaxZ, LastZ);
    ReadValuesStrict(s, KrokVrstevnic, KrokMrizky);
    for (tBarvaListy &b : BarvyListy) ReadValuesStrict(s, b.Index, b.R, b.G, b.B, b.Rezerva);
    // Colours older than 5091 are one palette byte each.
    const auto barva = [&](TAlphaColor &c) {
        if (v < 5091) {
            if (s.Remaining() < 1) throw ExStream(QStringLiteral("Čtení za koncem proudu dat."));
            c = UNI::NactiBarvuPalety(s);
        } else {
            c = ReadValueStrict<TAlphaColor>(s);
        }
    };
    if (v > 258) {
        PrvkyPrevadetBarvy = ReadValueStrict<bool>(s);
        barva(PrvkyBarvaNejtmavsiBgra);
        barva(PrvkyBarvaNejsvetlejsiBgra);
    }
    Zobrazit2D.Get(s);
    if (v > 327) Zobrazit3D.Get(s);
    if (v > 267) {
        if (v < 5091) {
            barva(BarvaVrstevniceBgra);
            BarvaVrstevniceZvyraznenaBgra = BarvaVrstevniceBgra;
            barva(BarvaMrizkaBgra);
            barva(BarvaUsecky3DBgra);
            barva(BarvaDulUsecky3DBgra);
        } else {
            barva(BarvaVrstevniceBgra);
            // Between versions 5091 and 6011 the stream has no separate colour for highlighted
            // contours, so they take the colour of the plain ones.
            if (v >= 6012)
                barva(BarvaVrstevniceZvyraznenaBgra);
            else
                BarvaVrstevniceZvyraznenaBgra = BarvaVrstevniceBgra;
            barva(BarvaMrizkaBgra);
            barva(BarvaUsecky3DBgra);
            barva(BarvaDulUsecky3DBgra);
        }
    }
    if (v > 3502) {
        barva(BarvaOdkopBgra);
        barva(BarvaNasypBgra);
        barva(BarvaTerenBezeZmenyBgra);
        KrokCarVykopu = ReadValueStrict<double>(s);
    }
    const auto pismo = [&](QString &jmeno, double &velikost, std::array<bool *, 5> b) {
        UNI::NactiString(s, ansi, jmeno);
        velikost = ReadValueStrict<double>(s);
        for (bool *x : b) *x = ReadValueStrict<bool>(s);
    };
    if (v > 4621) {
        pismo(VyskyPismo, VyskyVelikost, {&VyskyTucne, &VyskyKurziva, &VyskyPodtrzene, &VyskySkrtnute, &VyskyVsechnaVelka});
        pismo(PoznamkyPismo, PoznamkyVelikost,
              {&PoznamkyTucne, &PoznamkyKurziva, &PoznamkyPodtrzene, &PoznamkySkrtnute, &PoznamkyVsechnaVelka});
    }
    if (v > 6011) ReadValuesStrict(s, TloustkaVrstevnicZakladni, TloustkaVrstevnicZvyraznena, ZvyrazneniVrstevnicPo);
    Prvky.Get(s);
    TrojuhelnikyBezRohu = v <= 240;
    // The stored colours were read above even though they are replaced now, because their bytes
    // stand in the stream either way.
    if (v < 264) BarvyListy = VychoziBarvyListy();
    // Extends the limits by the points just read; up to version 262 the stream holds none, so MinZ
    // and MaxZ come from here alone.
    ZjistiMeze();
}

void tTeren::Inicializace(tProjekt *projekt) {
    tObjektHT::Inicializace(projekt);
    if (StaryNulovyBodNacten && projekt) {
        // Cleared at once, so a later initialisation does not overwrite the drawing's altitude
        // again. The value is used only for the first terrain of the project; the others drop
        // theirs.
        StaryNulovyBodNacten = false;
        if (projekt->Teren.Count() > 0 && projekt->Teren.GetItem(0) == this)
            projekt->Vykres.NadmorskaVyskaNuly = StaryNulovyBod;
    }
    for (int i = 0; i < Prvky.Count(); ++i)
        if (tObjektHT *p = Prvky.GetItem(i)) p->Inicializace(projekt);
}

uint16_t tTeren::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 48;
        kdo->Info1.clear();
        kdo->Info2.clear();
    }
    return kpTeren;
}

void tTeren::Oprav(bool &opraveno, bool &odstranit) {
    odstranit = false;
    // Points are never removed, so one pass reaches what repeated passes would: edges and
    // triangles whose points are missing go first, then each point keeps the edge ids whose
    // edges and far ends are left.
    std::vector<tObjektHT *> zrusit;
    for (int i = 0; i < Prvky.Count(); ++i) {
        tObjektHT *p = Prvky.GetItem(i);
        if (auto *u = dynamic_cast<tUseckaTerenu *>(p)) {
            u->DohledejBody();
            if (!u->Bod1 || !u->Bod2) zrusit.push_back(u);
        } else if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(p)) {
            if (!t->DohledejBody())
                zrusit.push_back(t);
            else
                t->OpravOrientaci();
        }
    }
    if (!zrusit.empty()) {
        opraveno = true;
        // Broken edges leave the list before the points are checked, because a point decides by
        // looking its edges up there.
        OdstranPrvky(Prvky, zrusit);
    }
    for (int i = 0; i < Prvky.Count(); ++i)
        if (auto *b = dynamic_cast<tBodTerenu *>(Prvky.GetItem(i))) {
            bool zmena = false, pryc = false;
            b->Oprav(zmena, pryc);
            if (zmena) opraveno = true;
        }
    // The triangles of a file that kept no corners are gone by now; the edges close them again
    // as they do while the user joins the points, so the surface shows as it was drawn.
    if (TrojuhelnikyBezRohu) {
        TrojuhelnikyBezRohu = false;
        if (DoplnVsechnyTrojuhelniky()) opraveno = true;
    }
}

double tTeren::DejNulovyBod() const {
    ISluzbyTerenu *s = SluzbyTerenu::Dej(ProjektTerenu());
    return s ? s->NadmorskaVyskaNuly() : 0;
}

// Gives the lowest and the highest point. The addresses of the points are cached until the list
// records a change, but the heights are read anew on each call.
void tTeren::ZjistiMezePodleBodu(double &minVyska, double &maxVyska) const {
    const tZmenySeznamu &z = Prvky.Zmeny();
    // Both the number and the moment of the last change must agree; otherwise the cached addresses
    // could belong to points that have been freed.
    if (fBodyProMezeCislo != z.Cislo() || fBodyProMezeOkamzik != z.Ted()) {
        fBodyProMeze.clear();
        for (int i = 0; i < Prvky.Count(); ++i)
            if (auto *b = dynamic_cast<const tBodTerenu *>(Prvky.GetItem(i))) fBodyProMeze.push_back(b);
        fBodyProMezeCislo = z.Cislo();
        fBodyProMezeOkamzik = z.Ted();
    }
    bool prvni = true;
    for (const tBodTerenu *b : fBodyProMeze) {
        if (prvni) {
            minVyska = maxVyska = b->Z;
            prvni = false;
        } else {
            minVyska = std::min(minVyska, b->Z.Hodnota());
            maxVyska = std::max(maxVyska, b->Z.Hodnota());
        }
    }
    // Without points the wanted limits are returned, so the caller gets a defined range.
    if (prvni) {
        minVyska = ChceMinZ;
        maxVyska = ChceMaxZ;
    }
}

bool tTeren::ZjistiMeze() {
    double lo = 0, hi = 0;
    ZjistiMezePodleBodu(lo, hi);
    // The wanted limits can be widened by the points but not narrowed: limits 0 and 10 with
    // heights from 3 to 14 give 0 and 14. The result says whether the range changed.
    const double noveMin = std::min(ChceMinZ, lo), noveMax = std::max(ChceMaxZ, hi);
    const bool zmena = noveMin != MinZ || noveMax != MaxZ;
    MinZ = noveMin;
    MaxZ = noveMax;
    return zmena;
}

void tTeren::SpocitejSousedy(bool ulozit) {
    // Triangles by their sides, in list order, so that every edge finds its first two
    // triangles without walking the list; one pass over the list gathers the edges too, and
    // the table is sized once (a triangulation has about one and a half sides a triangle).
    struct tStrana {
        tTrojuhelnikTerenu *t[2] = {nullptr, nullptr};
        int n = 0;
    };
    const auto klic = [](int32_t p, int32_t q) {
        // The smaller id goes first, so a side has one key in both directions: (7, 3) and (3, 7)
        // both give 3 in the upper half and 7 in the lower.
        if (p > q) std::swap(p, q);
        return (uint64_t(uint32_t(p)) << 32) | uint32_t(q);
    };
    std::unordered_map<uint64_t, tStrana> strany;
    strany.reserve(size_t(Prvky.Count()) / 2);
    std::vector<tUseckaTerenu *> usecky;
    for (int i = 0; i < Prvky.Count(); ++i) {
        tObjektHT *e = Prvky.GetItem(i);
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(e)) {
            // The triangle's old edges are forgotten in this pass; the new ones are added only in
            // the second loop, when all triangles have been cleared.
            t->VymazCache();
            const auto &B = t->Body;
            // A triangle counts once for a side even when two of its vertices repeat.
            const uint64_t k[3] = {klic(B[0], B[1]), klic(B[1], B[2]), klic(B[2], B[0])};
            for (int j = 0; j < 3; ++j) {
                // For the corners {5, 5, 8} the sides are 5-5, 5-8 and 8-5; the third has the key
                // of the second and is passed over, so the triangle does not become its own
                // neighbour.
                if ((j == 1 && k[1] == k[0]) || (j == 2 && (k[2] == k[0] || k[2] == k[1]))) continue;
                tStrana &s = strany[k[j]];
                // The first two triangles in list order are kept; n counts on, and the reading
                // side limits it to two.
                if (s.n < 2) s.t[s.n] = t;
                ++s.n;
            }
        } else if (auto *u = dynamic_cast<tUseckaTerenu *>(e)) {
            usecky.push_back(u);
        }
    }
    for (tUseckaTerenu *u : usecky) {
        u->SousediVeScene = 0;
        u->SousedniTrojuhelniky = {};
        const auto it = strany.find(klic(u->b1, u->b2));
        // An edge that starts and ends in the same point is left without neighbours, although a
        // triangle with a repeated corner may have such a side in the table.
        if (it != strany.end() && u->b1 != u->b2) {
            const int n = std::min(it->second.n, 2);
            for (int j = 0; j < n; ++j) {
                u->SousedniTrojuhelniky[size_t(j)] = it->second.t[j];
                it->second.t[j]->fUseckyTrojuhelnika.PridejUsecku(u);
            }
            u->SousediVeScene = uint8_t(n);
            if (n == 1 && ProtiSmeru(it->second.t[0], u->b1, u->b2)) u->SousediVeScene |= 4;
        }
        // The stored byte is overwritten only on request; otherwise the result goes to
        // SousediVeScene and what was saved with the edge stays.
        if (ulozit) u->Sousedi = u->SousediVeScene;
    }
    // The counter is shared by all terrains, so a number is not repeated from one terrain to
    // another, and it starts at 1, which leaves 0 to mean "not counted yet".
    static std::atomic<uint64_t> pocitani{0};
    fCisloSousedu = ++pocitani;
    const tZmenySeznamu &z = Prvky.Zmeny();
    fSousedeCislo = z.Cislo();
    fSousedeOkamzik = z.Ted();
}

void tTeren::SpocitejSousedyPriZmene() {
    const tZmenySeznamu &z = Prvky.Zmeny();
    // The links are kept while the list has recorded no change since they were made. Renewal
    // writes only the scene's values, so a redraw does not alter stored data.
    if (fCisloSousedu != 0 && fSousedeCislo == z.Cislo() && fSousedeOkamzik == z.Ted()) return;
    SpocitejSousedy(false);
}

void tTeren::SeradTrojuhelniky() {
    CelkovaObalkaTrojuhelniku = {};
    TrojuhelnikySerazene.Clear();
    bool prvni = true;
    for (int i = 0; i < Prvky.Count(); ++i) {
        auto *t = dynamic_cast<tTrojuhelnikTerenu *>(Prvky.GetItem(i));
        // Queries rely on resolved points: a triangle whose points are missing is not listed.
        if (!t || !t->DohledejBody()) continue;
        // The box comes before Pridej, which copies the sort keys from it, and the plane step also
        // fills the corner cache copied for the 3D drawing below.
        t->PripravObalku();
        t->PripravRovniciRoviny();
        TrojuhelnikySerazene.Pridej(t);
        if (prvni) {
            CelkovaObalkaTrojuhelniku = t->Obalka;
            prvni = false;
        } else {
            CelkovaObalkaTrojuhelniku.ZvetsiOObalku(t->Obalka);
        }
    }
    // Sorting builds the id index for the sorted order itself: built once, not twice.
    if (TrojuhelnikySerazene.Count() >= 2) TrojuhelnikySerazene.Serad();
    else TrojuhelnikySerazene.VytvorIndex();
    // Must follow the sorting, because the cells store positions in the sorted order.
    TrojuhelnikySerazene.PostavMrizku(CelkovaObalkaTrojuhelniku);

    std::vector<tTrojuhelnikD3> &d3 = fProD3->Trojuhelniky;
    // The corners and planes are copied by value, in sorted order, so the drawing does not depend
    // on the elements once this method returns.
    d3.clear();
    d3.reserve(size_t(TrojuhelnikySerazene.Count()));
    for (const auto &p : TrojuhelnikySerazene.Polozky()) {
        if (!p.t) continue;
        tTrojuhelnikD3 &c = d3.emplace_back();
        for (size_t k = 0; k < 3; ++k) {
            c.BodyCache[k][0] = p.t->BodyCache[k].xx;
            c.BodyCache[k][1] = p.t->BodyCache[k].yy;
            c.BodyCache[k][2] = p.t->BodyCache[k].zz;
        }
        c.Rovina = p.t->Rovina;
    }
    fProD3->Zmeneny();
    static std::atomic<uint64_t> serazeni{0};
    // A number not used before, by this terrain or another; the 3D form passes it on as its
    // version.
    fCisloSerazeni = ++serazeni;
    // Asked after the loop: resolving the points may itself have been recorded.
    const tZmenySeznamu &z = Prvky.Zmeny();
    fSerazenoCislo = z.Cislo();
    fSerazenoOkamzik = z.Ted();
}

void tTeren::SeradTrojuhelnikyPriZmene() {
    const tZmenySeznamu &z = Prvky.Zmeny();
    // The sorted list and the copy for the 3D drawing are made together: when someone emptied
    // the list, both are made again.
    if (fSerazenoCislo == z.Cislo() && fSerazenoOkamzik == z.Ted() &&
        size_t(TrojuhelnikySerazene.Count()) == fProD3->Trojuhelniky.size())
        return;
    // Makes the sorted list, its index and grid, and the 3D copy in one go.
    SeradTrojuhelniky();
}

const tTerenD3 *tTeren::ProD3() const { return fProD3.get(); }

tTrojuhelnikTerenu *tTeren::VeKteremTrojuhelnikuLezi(bool uzitSeznam, double x, double y) const {
    if (uzitSeznam) {
        // The list must be up to date: this method does not sort, so the caller runs
        // SeradTrojuhelnikyPriZmene beforehand.
        const auto &p = TrojuhelnikySerazene.Polozky();
        int lo = 0, hi = int(p.size()) - 1;
        // Afterwards lo is the count of triangles whose key (y1, x1) is not above (y, x); a later
        // one starts above the point, or level with it but further right, and cannot hold it. With
        // y1 of 0, 2 and 5 and y = 3, lo ends at 2, so positions 1 and 0 remain.
        while (lo <= hi) {
            const int m = (lo + hi) / 2;
            if (y < p[size_t(m)].y1 || (y == p[size_t(m)].y1 && x < p[size_t(m)].x1))
                hi = m - 1;
            else
                lo = m + 1;
        }
        // The grid gives what the backward walk from lo - 1 meets first, without walking.
        if (TrojuhelnikySerazene.MaMrizku()) return TrojuhelnikySerazene.NajdiVMrizce(lo, x, y);
        for (int i = std::min(lo - 1, int(p.size()) - 1); i >= 0; --i) {
            tTrojuhelnikTerenu *t = p[size_t(i)].t;
            if (!t) continue;
            const tObalka &o = t->Obalka;
            if (o.x1 <= x && x <= o.x2 && o.y1 <= y && y <= o.y2 && t->BodJeUvnitr(x, y)) return t;
        }
        return nullptr;
    }
    for (int i = 0; i < Prvky.Count(); ++i)
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(Prvky.GetItem(i))) {
            // Corners are looked up only when an address is missing; addresses that are set are
            // taken as valid.
            if (!t->Bodyp[0] || !t->Bodyp[1] || !t->Bodyp[2]) t->DohledejBody();
            if (t->BodJeUvnitr(x, y)) return t;
        }
    return nullptr;
}

// troj is a hint going in and the answer coming out. The triangle found last time is tried first,
// which spares the search when successive points lie close together; it may be null. After a miss
// it holds -1 and chyba is true.
tTrojuhelnikTerenu *tTeren::ZjistiTrojuhelnik(int32_t *troj, bool uzitSeznam, bool &chyba, double x, double y) const {
    chyba = true;
    tTrojuhelnikTerenu *t = nullptr;
    if (troj && *troj != -1) {
        if (uzitSeznam) {
            t = TrojuhelnikySerazene.NajdiID(*troj);
        } else {
            t = dynamic_cast<tTrojuhelnikTerenu *>(Prvky.NajdiPrvek(*troj));
            // Without the sorted list the corners may be unresolved; a triangle that lacks one is
            // dropped as a hint and the search goes on.
            if (t && !t->DohledejBody()) t = nullptr;
        }
    }
    if (!t || !t->BodJeUvnitr(x, y)) t = VeKteremTrojuhelnikuLezi(uzitSeznam, x, y);
    if (t) {
        if (troj) *troj = t->IdPrvku();
        chyba = false;
    } else if (troj) {
        *troj = -1;
    }
    return t;
}

double tTeren::ZjistiVysku(int32_t *troj, bool uzitSeznam, bool &chyba, double x, double y) const {
    tTrojuhelnikTerenu *t = ZjistiTrojuhelnik(troj, uzitSeznam, chyba, x, y);
    // Height 0 is also a valid answer, so callers have to test chyba and not the returned value.
    if (chyba || !t) return 0;
    if (!(std::fabs(t->Rovina.cc) > 1e-10)) t->PripravRovniciRoviny();
    chyba = false;
    if (!(std::fabs(t->Rovina.cc) > 1e-10)) return 0;
    const double z = (-t->Rovina.aa * x - t->Rovina.bb * y - t->Rovina.dd) / t->Rovina.cc;
    return std::isfinite(z) ? z : 0;
}

// The slope as a ratio of height to distance, 0.1 for 10 %. It finds the level line through the
// middle corner and divides the height difference of an outer corner by its distance from that
// line.
double tTeren::ZjistiSklon(int32_t *troj, bool uzitSeznam, bool &chyba, double x, double y) const {
    tTrojuhelnikTerenu *t = ZjistiTrojuhelnik(troj, uzitSeznam, chyba, x, y);
    if (chyba || !t || !t->DohledejBody()) return 0;
    std::array<tBod3, 3> b;
    t->VyplnTriBodyTrojuhelnika(b);
    // P1 the middle point by height, P0 and P2 the two others.
    std::sort(b.begin(), b.end(), [](const tBod3 &a, const tBod3 &c) { return a.zz < c.zz; });
    const tBod3 &P0 = b[0], &P1 = b[1], &P2 = b[2];
    // A level triangle has no level line to measure from; returning here also keeps the division
    // below from a zero height difference.
    if (std::fabs(P2.zz - P0.zz) < 1e-5) return 0;
    const double k = (P1.zz - P0.zz) / (P2.zz - P0.zz);
    // Q is the point of the side P0 - P2 at the height of P1. For (0, 0, 0), (10, 10, 1), (20, 0,
    // 2), k is 0.5 and Q is (10, 0); both outer corners lie 10 from the line P1 - Q, and 1 / 10
    // gives 0.1.
    const tBod Q{P0.xx + k * (P2.xx - P0.xx), P0.yy + k * (P2.yy - P0.yy)};
    const tBod p1{P1.xx, P1.yy};
    const double d0 = Vzorce::VzdalenostBoduOdPrimky({P0.xx, P0.yy}, p1, Q);
    const double d2 = Vzorce::VzdalenostBoduOdPrimky({P2.xx, P2.yy}, p1, Q);
    // The farther corner is used, since the nearer one can lie on the line itself: when P1 is as
    // low as P0, Q falls on P0 and its distance is 0.
    const bool vzit0 = d0 > d2;
    const double d = vzit0 ? d0 : d2;
    if (d < 1e-10) return 0;
    return std::fabs((vzit0 ? P0.zz : P2.zz) - P1.zz) / d;
}

// The nearest point by squared distance, auxiliary points included; of equally near ones the first
// in the list wins. Without a point the result is 0, bod is null and vzdalenost stays at 1e20.
int32_t tTeren::NajdiBod(tBodTerenu *&bod, double &vzdalenost, double x, double y) const {
    bod = nullptr;
    vzdalenost = 1e20;
    for (int i = 0; i < Prvky.Count(); ++i)
        if (auto *b = dynamic_cast<tBodTerenu *>(Prvky.GetItem(i))) {
            const double d = (b->X - x) * (b->X - x) + (b->Y - y) * (b->Y - y);
            if (d < vzdalenost) {
                vzdalenost = d;
                bod = b;
            }
        }
    return bod ? bod->IdPrvku() : 0;
}

bool tTeren::MuzeUsecku(const tBodTerenu *bod1, const tBodTerenu *bod2) const {
    // An edge needs two different points, neither of them auxiliary; ZmenaPolohy would take an
    // edge of an auxiliary point away again.
    if (!bod1 || !bod2 || bod1 == bod2 || bod1->Pomocny || bod2->Pomocny) return false;
    for (int i = 0; i < Prvky.Count(); ++i)
        if (auto *u = dynamic_cast<const tUseckaTerenu *>(Prvky.GetItem(i))) {
            if (u->JsemToJa(bod1->IdPrvku(), bod2->IdPrvku())) return false;
            // Meeting in an end point is allowed, since ProtinaSeS counts crossings inside both
            // segments only.
            if (u->ProtinaSeS(bod1->X, bod1->Y, bod2->X, bod2->Y)) return false;
        }
    return true;
}

// Returns true when at least one triangle was added, which Oprav reports as a repair.
bool tTeren::DoplnVsechnyTrojuhelniky() { return DoplnVsechny(&Prvky); }
