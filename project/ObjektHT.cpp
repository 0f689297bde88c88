/*
 * Gives plan elements their shared behaviour: stream form, layer, number, mirroring, snapping,
 * bounding boxes and the line they are drawn with. It reaches an element's shape through
 * DejPocetCar, DejPocetBodu and DejBodCary, whose points lie in the element's own coordinates;
 * turning by GetU and shifting by GetX and GetY brings them to the plan. The project is found
 * through the parent list, so an element outside a list has none. BBox2D is a cached result that
 * has to be dropped when the drawn shape changes. Beside this, tStrazPrvku tracks which elements
 * of a list are still alive while other code may delete them.
 */
#include "project/ObjektHT.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/Stream.h"
#include "core/Verze.h"
#include "project/BlizkePrvky.h"
#include "project/KodyPrvku.h"
#include "project/Prichytavani.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/StrazPrvku.h"
#include "project/Vrstvy.h"

namespace {
// HOWFARSUB's answer when it finds no vertex. Distances there are squared, so this stands for 1e10
// plan units, and a vertex farther away than that is not found.
constexpr double kDaleko = 1e20;

// Element coordinates to plan coordinates for one object: rotated by its angle (nothing for
// angle 0), then shifted by its insertion point. The sine and cosine are taken once for all
// the points converted.
class tNaPlan {
public:
    // The position and angle are copied here; a converter made before the element moves goes on
    // giving the old place.
    explicit tNaPlan(const tObjektHT &o) : fU(o.GetU()), fX(o.GetX()), fY(o.GetY()) {
        if (fU != 0) {
            fC = std::cos(fU);
            fS = std::sin(fU);
        }
    }
    tBod operator()(double x, double y) const {
        if (fU == 0) return {x + fX, y + fY};
        // With the insertion point at (10, 20) and a quarter turn, (3, 0) becomes (10, 23).
        // BodDoSouradnicPrvku is the way back, and the two must keep the same direction of
        // turning.
        return {x * fC - y * fS + fX, x * fS + y * fC + fY};
    }

private:
    double fU, fX, fY;
    double fC = 1, fS = 0;
};
} // namespace

tObjektHT::tObjektHT(tProjekt *projekt) {
    if (projekt) {
        Vrstva.Pripoj(projekt->TabulkaVrstev.get());
        Vrstva = int16_t(projekt->PracovniVrstva);
    }
}

// Tells the open guards that this address is no longer an element, so that their Zive leaves it
// out.
tObjektHT::~tObjektHT() { tStrazPrvku::Uvolneno(this); }

namespace {
// The newest guard of this thread, the head of a chain through fPredchozi. Each thread has its own
// chain, so a guard learns of deletions made on its own thread.
thread_local tStrazPrvku *gStraze = nullptr;
}

// fPrvky keeps the list as given, with its order, repeats and nulls; fZive is the set of those not
// yet freed. The guard then becomes the head of the chain.
tStrazPrvku::tStrazPrvku(std::vector<tObjektHT *> prvky) : fPrvky(std::move(prvky)), fPredchozi(gStraze) {
    for (tObjektHT *p : fPrvky)
        if (p) fZive.insert(p);
    gStraze = this;
}

// Guards live on the stack: they end in the reverse order of their start.
tStrazPrvku::~tStrazPrvku() { gStraze = fPredchozi; }

void tStrazPrvku::Uvolneno(const tObjektHT *prvek) {
    // The whole chain is walked, as an outer guard may watch the same element as an inner one.
    // Erasing an element that a guard does not hold does nothing.
    for (tStrazPrvku *s = gStraze; s; s = s->fPredchozi) s->fZive.erase(prvek);
}

std::vector<tObjektHT *> tStrazPrvku::Zive() const {
    std::vector<tObjektHT *> zive;
    zive.reserve(fPrvky.size());
    // A freed pointer is looked up by its address and not followed. The result keeps the order
    // given, and an element listed twice comes back twice.
    for (tObjektHT *p : fPrvky)
        if (p && fZive.count(p)) zive.push_back(p);
    return zive;
}

void tObjektHT::Put(TStream &s) const {
    WriteValue<int32_t>(s, fIdPrvku);
    WriteValue<int16_t>(s, Vrstva);
}

void tObjektHT::Get(TStream &s) {
    // A record cut short is refused rather than leaving a half-read id or layer.
    fIdPrvku = ReadValueStrict<int32_t>(s);
    Vrstva = ReadValueStrict<int16_t>(s);
    // Streams up to version 6003 have one more byte here; it is read and dropped so that the next
    // value starts at its right place.
    if (ReadVersion() <= 6003) ReadValueStrict<uint8_t>(s);
}

void tObjektHT::Inicializace(tProjekt *) {
    // Only a negative layer is mended here. One too high stays in the element, and PlatnaVrstva
    // answers for it.
    if (Vrstva < 0) Vrstva = 0;
}

void tObjektHT::Assign(const tObjektHT *zdroj) {
    if (!zdroj) return;
    // Through the setter, so that a parent list hears of the new number. Position and shape are
    // not copied here.
    SetIdPrvku(zdroj->fIdPrvku);
    Vrstva = zdroj->Vrstva;
    Sel = zdroj->Sel;
    // The box of what the element was before no longer bounds what it draws now.
    VymazBBox2D();
}

int16_t tObjektHT::PlatnaVrstva(const tProjekt *projekt) const {
    if (!projekt) return Vrstva;
    // With three layers 0 to 2 stand, while -1 and 3 are answered as 0. Vrstva itself is not
    // changed.
    if (Vrstva < 0 || Vrstva >= projekt->Vrstvy.Count()) return 0;
    return Vrstva;
}

bool tObjektHT::JeViditelny(const tProjekt *projekt, const tViditelnostVrstev *vid) const {
    // A table of visibility, when given, decides alone, even over the rule below that the working
    // layer is visible whatever its Vis says.
    if (vid) return vid->JeViditelna(Vrstva);
    if (!projekt) return true;
    if (Vrstva == projekt->PracovniVrstva) return true;
    // An out-of-range layer is answered as layer 0; the element itself is not moved while
    // a picture is being painted.
    const int16_t v = PlatnaVrstva(projekt);
    // Layer 0 can still be missing when the project has no layers at all; the element then counts
    // as visible, and in JeZamceny as unlocked.
    if (v >= projekt->Vrstvy.Count()) return true;
    return projekt->Vrstvy[v]->Vis;
}

bool tObjektHT::JeZamceny(const tProjekt *projekt) const {
    if (!projekt) return false;
    const int16_t v = PlatnaVrstva(projekt);
    if (v >= projekt->Vrstvy.Count()) return false;
    return projekt->Vrstvy[v]->Zamcena;
}

void tObjektHT::DejCaru(tCaraBgra &cara) const { cara.Init_DlePrvku(); }

// The distance is left squared, which is enough for comparing and saves the root: a vertex 3 and 4
// units off gives 25.
double tObjektHT::HOWFARBOD(int16_t cara, int32_t bod, double ax, double ay) {
    const tBod p = DejAbsBodCary(cara, bod);
    return (p.xx - ax) * (p.xx - ax) + (p.yy - ay) * (p.yy - ay);
}

// Finds the nearest vertex and returns its squared distance. When none is found, cara is -1 and
// bod is left untouched, so the caller must test cara before using bod. Of vertices equally far
// the first one wins.
double tObjektHT::HOWFARSUB(double ax, double ay, int16_t &cara, int32_t &bod, bool jenEditovatelne) {
    cara = -1;
    if (!(Param() & parMaCary) || DejPocetCar() <= 0) return kDaleko;
    double nejlepsi = kDaleko;
    for (int16_t c = 0; c < DejPocetCar(); ++c) {
        if (jenEditovatelne && !(DejTypCary(c) & tcEditovatelna)) continue;
        const int32_t n = DejPocetBodu(c);
        for (int32_t b = 0; b < n; ++b) {
            const double d = HOWFARBOD(c, b, ax, ay);
            if (d < nejlepsi) {
                nejlepsi = d;
                cara = c;
                bod = b;
                // Nothing can be nearer than an exact hit, so the search ends.
                if (d == 0) return 0;
            }
        }
    }
    return nejlepsi;
}

// The base measures no line: it answers with cara -1 and a distance above even kDaleko, and leaves
// bod as it was.
double tObjektHT::HowFarCary(double, double, int16_t &cara, int32_t &, int16_t, bool) {
    cara = -1;
    return 1e40;
}

void tObjektHT::AktivujBod(int16_t cara, int32_t bod, tOkno *okno, bool aktivovat) {
    tProjekt *p = DejProjekt();
    if (!p) return;
    // A vertex number equal to the vertex count names no vertex and is refused too.
    if (cara < 0 || cara >= DejPocetCar() || bod < 0 || bod >= DejPocetBodu(cara)) return;
    // A project has one active vertex, named by BodPrvek, BodCara and BodBod together. A call that
    // asks for the state already there ends below.
    const bool je = p->BodPrvek == this && p->BodCara == cara && p->BodBod == bod;
    if (je == aktivovat) return;
    if (aktivovat) {
        // The former vertex is switched off through its own element, which may be this one with
        // another vertex. Should its number no longer exist, that call is refused and the lines
        // below overwrite it anyway.
        if (tObjektHT *predchozi = p->BodPrvek)
            predchozi->AktivujBod(p->BodCara, p->BodBod, okno, false);
        p->BodPrvek = this;
        p->BodCara = cara;
        p->BodBod = bod;
    } else {
        // BodCara and BodBod keep their old numbers; they mean something only while BodPrvek is
        // set.
        p->BodPrvek = nullptr;
    }
}

// Mirrors about the line x = stred, or y = stred when not vodorovne. Mirroring a turned shape
// equals mirroring it unturned and turning it the other way, so the vertices change sign in
// element coordinates, the insertion point is reflected and the angle is reversed. With stred 10,
// an element at x 4 turned by 30 degrees ends at 16 with 330 degrees.
void tObjektHT::Preklop(bool vodorovne, double stred) {
    if (Param() & parNelzePreklopit) return;
    for (int16_t c = 0; c < DejPocetCar(); ++c) {
        // Both bits must be set; testing for a nonzero result would also let in lines with just
        // one of them.
        if ((DejTypCary(c) & (tcMenitVelikost | tcObrys)) != (tcMenitVelikost | tcObrys)) continue;
        for (int32_t b = 0; b < DejPocetBodu(c); ++b) {
            // The whole vertex is copied and one coordinate changed, so whatever else it holds is
            // handed on as it was.
            tVrchol v = DejBodCary(c, b).v;
            (vodorovne ? v.xx : v.yy) = -(vodorovne ? v.xx : v.yy);
            ZmenBodCary(c, b, 0, v);
        }
    }
    if (vodorovne)
        SetX(2 * stred - GetX());
    else
        SetY(2 * stred - GetY());
    double u = 2 * M_PI - GetU();
    // An unturned element gives a full turn here; bringing it back to exactly 0 keeps it on the
    // shorter paths for angle 0.
    if (u >= 2 * M_PI) u -= 2 * M_PI;
    SetU(u);
}

void tObjektHT::PreklopPrvekVodorovne(double stredX, double) { Preklop(true, stredX); }

void tObjektHT::PreklopPrvekSvisle(double, double stredY) { Preklop(false, stredY); }

void tObjektHT::ZmenVelikost(double faktor, bool iPosunout) {
    // The position is scaled about the plan's origin: (10, 20) with factor 2 moves to (20, 40). A
    // zero or negative factor moves nothing.
    if (iPosunout && faktor > 0) Move(GetX() * faktor, GetY() * faktor);
    // Every element's own resize runs this first: the box of what it drew at the old size
    // would hide the enlarged parts from the windows and print tiles it does not reach.
    VymazBBox2D();
}

void tObjektHT::DejPopisStrany(int16_t, int32_t, TMemoryStream &vystup, double, double, bool) {
    vystup.Clear();
}

void tObjektHT::Changed(tTypZmeny zmena, double, double) {
    // An element put into a plan (pasted, duplicated, split off, brought back by undo) keeps its
    // own layer; only one whose layer this project does not have goes to the working layer.
    if (zmena == chVlozil && !(WhoAmI(nullptr, nullptr) >= kpBodTerenu && WhoAmI(nullptr, nullptr) <= kpTrojuhelnikTerenu)) {
        // Terrain kinds, from kpBodTerenu to kpTrojuhelnikTerenu, do not get here. In a project of
        // five layers an element on layer 4 stays and one on layer 5 is moved.
        if (tProjekt *p = DejProjekt(); p && Vrstva >= p->Vrstvy.Count())
            Vrstva = int16_t(p->PracovniVrstva < 0 ? 0 : p->PracovniVrstva);
    }
    VymazBBox2D();
    BlizkePrvky::ZmenaTvaru(this);
}

void tObjektHT::Precisluj(int32_t stare, int32_t nove) {
    if (fIdPrvku == stare) SetIdPrvku(nove);
}

void tObjektHT::PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) {
    // The map is asked once, so its pairs do not chain: with 1 to 2 and 2 to 3, element 1 becomes
    // 2. Calling Precisluj pair by pair could carry it on to 3.
    const auto it = mapa.find(fIdPrvku);
    if (it != mapa.end()) SetIdPrvku(it->second);
}

int32_t tObjektHT::DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) {
    rostlina = nullptr;
    pocet = 0;
    return -1;
}

int32_t tObjektHT::DejRostlinu() {
    tRostlinaObj *r;
    int32_t n;
    return DejRostlinu(r, n);
}

void tObjektHT::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    // Zero volume is how an element says it has no mulch; InformaceOMulci then returns an empty
    // text.
    material.clear();
    plocha = 0;
    objem = 0;
}

// Starts the box as the single insertion point, ready for widening.
void tObjektHT::PripravObalku() { Obalka.NastavPrazdnouObalku(GetX(), GetY()); }

// Only widens Obalka, so the box must have been started before, as PripravObalku does. It counts
// the vertices, not what is drawn between them.
void tObjektHT::PripravObalkuZBodu() {
    const tNaPlan naPlan(*this);
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t b = 0; b < DejPocetBodu(c); ++b) {
            const tVrchol v = DejBodCary(c, b).v;
            const tBod p = naPlan(v.xx, v.yy);
            Obalka.ZvetsiOBod(p.xx, p.yy);
        }
}

// The result does not say whether the point snapped. It tells the caller whether the element's
// lines are still to be tried with these options; a snap shows in minimum, prichyceny and
// druhCile.
bool tObjektHT::PrichytKBoduVlozeni(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny, double &minimum,
                                    int32_t &druhCile) const {
    if (!volby) return false;
    const int32_t param = Param();
    if (volby->fPrichytavatBodyVlozeni && (param & parBodVlozeni))
        PrichytKPrvku_BodVlozeni(bod, prichyceny, minimum, druhCile);
    return (param & parMaCary) &&
           (volby->fPrichytavatVrcholy || volby->fPrichytavatOblouky || volby->fPrichytavatCaru);
}

void tObjektHT::PrichytKPrvku(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny, double &minimum,
                              int32_t &druhCile) {
    if (!PrichytKBoduVlozeni(volby, bod, prichyceny, minimum, druhCile)) return;
    // The point is brought to the element rather than all its vertices to the plan. Turning and
    // shifting keep distances, so minimum stays comparable with what was measured in the plan.
    const tBod P = BodDoSouradnicPrvku(bod);
    tBod kandidat;
    bool vzal = false;
    std::vector<tVrchol> vrcholy;
    for (int16_t c = 0; c < DejPocetCar(); ++c) {
        const int32_t n = DejPocetBodu(c);
        vrcholy.resize(size_t(std::max(n, 0)));
        for (int32_t b = 0; b < n; ++b) vrcholy[size_t(b)] = DejBodCary(c, b).v;
        vzal |= Prichytavani::ZkusCaru(*volby, vrcholy.data(), n, (DejTypCary(c) & tcUzavrena) != 0, P, kandidat,
                                       minimum, druhCile);
    }
    // Only a point taken from a line is turned back to the plan; otherwise prichyceny keeps what
    // the insertion point or an earlier element gave.
    if (vzal) prichyceny = DejAbsSouradnice(kandidat);
}

tBod tObjektHT::BodDoSouradnicPrvku(const tBod &bod) const {
    const double dx = bod.xx - GetX(), dy = bod.yy - GetY();
    const double u = GetU();
    if (u == 0) return {dx, dy};
    const double c = std::cos(u), s = std::sin(u);
    // The opposite turn, after the shift is undone: with the insertion point at (10, 20) and a
    // quarter turn, (10, 23) gives back (3, 0).
    return {dx * c + dy * s, -dx * s + dy * c};
}

void tObjektHT::PrichytKPrvku_BodVlozeni(const tBod &bod, tBod &prichyceny, double &minimum,
                                         int32_t &druhCile) const {
    const double dx = GetX() - bod.xx, dy = GetY() - bod.yy;
    const double d = dx * dx + dy * dy;
    // minimum is both the limit to beat and the best squared distance so far. At equal distance
    // the earlier find stays.
    if (minimum > d) {
        minimum = d;
        prichyceny = {GetX(), GetY()};
        druhCile = pcBodVlozeni;
    }
}

void tObjektHT::Zkontroluj(tProjekt *, tPrvky *, bool &chybaPred, bool &chybaTed) {
    chybaPred = false;
    chybaTed = false;
}

void tObjektHT::NahradVrstvu(int16_t stara, int16_t nova) {
    if (Vrstva == stara) Vrstva = nova;
}

void tObjektHT::DejSouradniceHranicPrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil) return;
    // An element without lines is given by its insertion point alone; the others give one row for
    // each vertex.
    if (DejPocetCar() <= 0) {
        DejSouradnicePrvku(okno, cil);
        return;
    }
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t b = 0; b < DejPocetBodu(c); ++b) {
            const tBod p = DejAbsBodCary(c, b);
            double x, y, z;
            okno->PrevedNaVystup(p.xx, p.yy, x, y, z);
            ZapisSouradniceNaVystup(*cil, x, y, z);
        }
}

void tObjektHT::DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil) return;
    double x, y, z;
    okno->PrevedNaVystup(GetX(), GetY(), x, y, z);
    ZapisSouradniceNaVystup(*cil, x, y, z);
}

QString tObjektHT::DejNazevProEsri() const { return ElementTypeName(int16_t(WhoAmI(nullptr, nullptr))); }

void tObjektHT::SetIdPrvku(int32_t id) {
    const int32_t stare = fIdPrvku;
    // The number is stored before the list is told, so the list already sees the new one on the
    // element and gets the old one as an argument.
    fIdPrvku = id;
    // Also from 0: an element put in its list before it was numbered must be found by the id
    // it gets, or the list could neither find nor remove it by that id.
    if (stare != id && fRodic) fRodic->ZmenilCisloPrvku(stare, this);
}

void tObjektHT::SetRodic(tPrvky *rodic) {
    fRodic = rodic;
    // Leaving a list, or entering one without a project, does not touch the layer's table.
    if (tProjekt *p = rodic ? rodic->Projekt() : nullptr) Vrstva.Pripoj(p->TabulkaVrstev.get());
}

tProjekt *tObjektHT::DejProjekt() const { return fRodic ? fRodic->Projekt() : nullptr; }

void tObjektHT::Select(tPlatno *, bool vybrat) { Sel = vybrat ? 1 : 0; }

tBod tObjektHT::DejAbsSouradnice(const tBod &b) const { return tNaPlan(*this)(b.xx, b.yy); }

tBod tObjektHT::DejAbsBodCary(int16_t cara, int32_t bod) const {
    const tVrchol v = DejBodCary(cara, bod).v;
    return DejAbsSouradnice(v.xx, v.yy);
}

// Copies vertices in element coordinates. The caller answers for the range and for room for
// pocetBodu points in cil.
void tObjektHT::DejBodyCaryD(int16_t cara, int32_t prvniBod, int32_t pocetBodu, tBod *cil) const {
    for (int32_t i = 0; i < pocetBodu; ++i) {
        const tVrchol v = DejBodCary(cara, prvniBod + i).v;
        cil[i] = {v.xx, v.yy};
    }
}

void tObjektHT::DejBodyCaryF(int16_t cara, int32_t prvniBod, int32_t pocetBodu, tBodFlt *cil) const {
    for (int32_t i = 0; i < pocetBodu; ++i) {
        const tVrchol v = DejBodCary(cara, prvniBod + i).v;
        cil[i] = {float(v.xx), float(v.yy)};
    }
}

// Plan coordinates in single precision, meant for boxes: near 742345 neighbouring floats lie
// 0.0625 apart. DokonciBBox2D widens the box to make up for it.
void tObjektHT::DejAbsBodyCaryF(int16_t cara, int32_t prvniBod, int32_t pocetBodu, tBodFlt *cil) const {
    if (pocetBodu < 1) return;
    // Most elements lie unturned; the turn's sine and cosine are then exact without asking.
    const double u = GetU();
    const float c = u == 0 ? 1.0f : float(std::cos(u)), s = u == 0 ? 0.0f : float(std::sin(u));
    const float x0 = float(GetX()), y0 = float(GetY());
    for (int32_t i = 0; i < pocetBodu; ++i) {
        const tVrchol v = DejBodCary(cara, prvniBod + i).v;
        const float x = float(v.xx), y = float(v.yy);
        cil[i] = {x * c - y * s + x0, x * s + y * c + y0};
    }
}

// With reset the box is built anew; without it the points are added to a box that must already
// hold something. An element without lines has no box after a reset and keeps the present one
// otherwise.
void tObjektHT::PripravBBoxZCar2D(bool reset) {
    if (DejPocetCar() <= 0) {
        if (reset) BBox2DState = bbsUnableToCompute;
        return;
    }
    // Vertices go through the buffer in pieces, so a long line does not swell it: 5000 of them
    // pass as 2048, 2048 and 904.
    constexpr int kKus = 2048;
    // The first paint of a plan prepares every element's box: one buffer serves them all.
    static thread_local std::vector<tBodFlt> buf;
    bool prvni = reset;
    for (int16_t c = 0; c < DejPocetCar(); ++c) {
        const int32_t n = DejPocetBodu(c);
        for (int32_t od = 0; od < n; od += kKus) {
            const int k = int(std::min<int32_t>(kKus, n - od));
            if (int(buf.size()) < k) buf.resize(size_t(k));
            DejAbsBodyCaryF(c, od, k, buf.data());
            if (prvni) {
                BBox2D.SetPoints2F(buf.data(), k);
                prvni = false;
            } else {
                BBox2D.AddPoints2F(buf.data(), k);
            }
        }
    }
    BBox2DState = bbsReady;
}

// Builds the box of the lines and of dalsiBody, which are in element coordinates too, then widens
// it by presah. A margin or an extra point that is not finite leaves the element marked as having
// no box.
void tObjektHT::PripravBBoxZCar2DSPresahem(double presah, std::span<const tVrchol> dalsiBody) {
    if (!std::isfinite(presah)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    PripravBBoxZCar2D(true);
    // Without lines there is no box to add to, so the first extra point has to start one. With no
    // extra points either, the state stays bbsUnableToCompute.
    bool prvni = BBox2DState != bbsReady;
    if (prvni && dalsiBody.empty()) return;
    if (!dalsiBody.empty()) {
        const double u = GetU(), c = std::cos(u), s = std::sin(u), x0 = GetX(), y0 = GetY();
        for (const tVrchol &v : dalsiBody) {
            const double x = v.xx * c - v.yy * s + x0, y = v.xx * s + v.yy * c + y0;
            // Tested before narrowing to float, because a NaN compares false with everything and
            // could slip through the box's comparisons.
            if (!std::isfinite(x) || !std::isfinite(y)) {
                BBox2DState = bbsUnableToCompute;
                return;
            }
            const tBodFlt b{float(x), float(y)};
            if (prvni) BBox2D.SetPoints2F(&b, 1);
            else BBox2D.AddPoints2F(&b, 1);
            prvni = false;
        }
    }
    DokonciBBox2D(presah);
}

void tObjektHT::DokonciBBox2D(double presah) {
    // The largest coordinate by size sets the scale of the rounding. It also shows a value that
    // overflowed to infinity when narrowed to float.
    const float m = std::max({std::abs(BBox2D.x1), std::abs(BBox2D.y1), std::abs(BBox2D.x2), std::abs(BBox2D.y2)});
    if (!std::isfinite(m)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    // The second term covers float rounding, which grows with distance from the origin: at 742345
    // it adds about 0.19, close to three float steps there. A negative margin widens the box just
    // as a positive one does.
    BBox2D.Enlarge(float(std::fabs(presah)) + m * 2.5e-7f);
    BBox2DState = bbsReady;
}

QString tObjektHT::InformaceOMulci() const {
    QString material;
    double plocha, objem;
    DejVlastnostiMulce(material, plocha, objem);
    // Written this way round, the test also turns away a volume that is not a number.
    if (!(objem > 0)) return QString();
    QString t = QStringLiteral("mulčování");
    if (!material.isEmpty()) t += QStringLiteral(" (") + material + QLatin1Char(')');
    const QLocale l;
    t += QStringLiteral(": ") + QStringLiteral("plocha %1 m2, objem %2 m3")
                                    .arg(l.toString(plocha, 'f', 2), l.toString(objem, 'f', 3));
    return t;
}

void tObjektHT::ZapisSouradniceNaVystup(QStringList &cil, double a, double b, double c) {
    // The user's decimal separator, but no thousand separators: a national-grid coordinate
    // such as 742345,12 would otherwise reach the spreadsheet it is pasted into as the text
    // "742 345,12" (with a no-break space) instead of a number.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Three columns parted by tabs. Fifteen significant digits leave out the noise of binary
    // fractions: the sum of 0.1 and 0.2 is written as 0.3.
    cil << l.toString(a, 'g', 15) + QLatin1Char('\t') + l.toString(b, 'g', 15) + QLatin1Char('\t') +
               l.toString(c, 'g', 15);
}

// Settles the line in steps: the element's own, then the layer for parts marked as by layer, then
// the category for parts marked as by element, and last the forced line. The order matters, since
// a layer may itself hold a by-element mark, which the category step then resolves.
tCaraBgra tObjektHT::EfektivniCara(const tProjekt *projekt, int kategorie, const tCaraBgra *vynucena) const {
    tCaraBgra c;
    DejCaru(c);
    if (Vrstva >= 0 && (c.BarvaBgra == kBarvaDleVrstvy || c.Tloustka == kTloustkaDleVrstvy ||
                        c.TypCary == kTypCaryDleVrstvy)) {
        // Without a project, or with a layer it does not have, the parts fall back to opaque
        // black, thickness 0 and type 0.
        const tVrstvaObj *v = projekt && Vrstva < projekt->Vrstvy.Count() ? projekt->Vrstvy[Vrstva] : nullptr;
        if (c.BarvaBgra == kBarvaDleVrstvy) c.BarvaBgra = v ? v->CaraBgra.BarvaBgra : 0xFF000000u;
        if (c.Tloustka == kTloustkaDleVrstvy) c.Tloustka = v ? v->CaraBgra.Tloustka : 0;
        if (c.TypCary == kTypCaryDleVrstvy) {
            c.TypCary = v ? v->CaraBgra.TypCary : 0;
            // The pattern scale belongs to the line type, so it is taken from the layer only
            // together with the type.
            if (v) c.TypCaryMeritko = v->CaraBgra.TypCaryMeritko;
        }
    }
    if (kategorie >= 0) {
        // Categories 0 to 100 come from the project's table, or from the built-in defaults when
        // there is no project. A higher one has no entry and gives the plain fallbacks; a negative
        // one skips the step and leaves by-element marks in place.
        const tCaraBgra *k = kategorie <= 100 && projekt ? &projekt->CaryObj.Cary[size_t(kategorie)] : nullptr;
        tCaraBgra vychozi;
        if (kategorie <= 100 && !projekt) {
            vychozi = KodyPrvku::VychoziCaraKategorie(kategorie);
            k = &vychozi;
        }
        if (c.BarvaBgra == kBarvaDlePrvku) c.BarvaBgra = k ? k->BarvaBgra : 0xFF000000u;
        if (c.Tloustka == kTloustkaDlePrvku) c.Tloustka = k ? k->Tloustka : 0;
        if (c.TypCary == kTypCaryDlePrvku) c.TypCary = k ? k->TypCary : 0;
    }
    if (vynucena) {
        // A forced colour or type of 3 or less leaves that part as resolved above. Thickness works
        // the other way round: values from kTloustkaNechat up leave it alone.
        if (vynucena->BarvaBgra > 3) c.BarvaBgra = vynucena->BarvaBgra;
        if (vynucena->TypCary > 3) c.TypCary = vynucena->TypCary;
        if (vynucena->Tloustka < kTloustkaNechat) c.Tloustka = vynucena->Tloustka;
    }
    return c;
}
