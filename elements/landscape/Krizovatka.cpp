// The path junction: the surface where paths meet, joined edge to edge by smooth curves.
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "elements/landscape/NapojeniVOkoli.h"
#include "project/BlizkePrvky.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/ObalkaKresby.h"

namespace {
// A junction a path's change reshapes joins the operation's undo step as it stands, so that undo
// gives back its records of the ends and its curves just as they were, not worked out anew.
void DoKrokuOperace(const tObjektHT &prvek) {
    // Needs both a project and an owning list; a junction without either is left out of the undo
    // step but is still reported to the nearby search below.
    if (tProjekt *p = prvek.DejProjekt(); p && prvek.Rodic()) p->UndoZaznamy.PridejZmeneny(prvek, *prvek.Rodic());
    // What follows reshapes it: the searches of a bulk edit place it anew.
    BlizkePrvky::ZmenaTvaru(&prvek);
}
}  // namespace


tKrizovatka::tKrizovatka(tProjekt *projekt) : tLomenice(projekt), Material(std::make_unique<tMaterial>()) {
    Komunikace::VychoziMaterialCesty(projekt, *Material);
}

tKrizovatka::~tKrizovatka() = default;

// The order of writing is the stream format, and Get reads in the same order. A new field belongs
// at the end, with a version test in Get like the one for Vyska.
void tKrizovatka::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, Dosah);
    Komunikace::ZapisZaznamyKoncu(s, Cesty);
    Material->Put(s);
    Srafovani.Put(s);
    WriteValue(s, Vyska);
}

void tKrizovatka::Get(TStream &s) {
    tLomenice::Get(s);
    // The lines are drawn and measured unturned about X, Y, so a stored turn is dropped.
    Uhel = 0;
    const int32_t v = ReadVersion();
    Dosah = ReadValueStrict<double>(s);
    Komunikace::CtiZaznamyKoncu(s, Cesty);
    Material->Get(s);
    // Data of version 3352 or lower holds no hatching and data up to 4012 no Vyska; reading them
    // there would eat the bytes that follow. The fields then keep the values they had.
    if (v > 3352) Srafovani.Get(s);
    if (v > 4012) Vyska = ReadValueStrict<double>(s);
}

// Copies the shape and the looks, but no records of joined ends: those ends point back to the
// source through their kr. A source of another kind gives just what the base class takes from it.
void tKrizovatka::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tKrizovatka *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Material->Assign(z->Material.get());
    Dosah = z->Dosah;
    Vyska = z->Vyska;
    Srafovani.Assign(&z->Srafovani);
}

// The distance to the insertion point is squared: 3 across and 4 up gives 25. It stands alone
// while there is nothing else to hit, and competes with the line while one path is joined, since
// the triangle is then still drawn.
double tKrizovatka::HowFar(double ax, double ay) {
    const double dBod = (ax - X) * (ax - X) + (ay - Y) * (ay - Y);
    if (Cesty.empty() || DejPocetCar() == 0) return dBod;
    const double dCary = tLomenice::HowFar(ax, ay);
    return Cesty.size() == 1 ? std::min(dBod, dCary) : dCary;
}

tBodCary tKrizovatka::DejBodCary(int16_t cara, int32_t bod) const {
    tBodCary b = tLomenice::DejBodCary(cara, bod);
    b.kat = 2;
    return b;
}

uint16_t tKrizovatka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (!kdo) return kpKrizovatka;
    // The measuring methods are not const, hence the cast.
    auto *ja = const_cast<tKrizovatka *>(this);
    kdo->Kat = 3;
    kdo->KKat = 22;
    kdo->Info1 = QStringLiteral("Počet připojených cest: %1").arg(Cesty.size());
    kdo->Info2 = QStringLiteral("plocha %1 m², obvod %2 m")
                     .arg(UNI::CisloMistne(ja->SpocitejPlochu(), 2))
                     .arg(UNI::CisloMistne(ja->SpocitejDelku(false), 2));
    return kpKrizovatka;
}

void tKrizovatka::DejOdkazy(std::vector<int32_t> &ids) const {
    // A path joined by both its ends gives its number twice.
    for (const tZaznamKonce &z : Cesty) ids.push_back(z.Id);
}

void tKrizovatka::Precisluj(int32_t stare, int32_t nove) {
    tLomenice::Precisluj(stare, nove);
    // No stop at the first match, because one path can hold two records, one for each end.
    for (auto &c : Cesty)
        if (c.Id == stare) c.Id = nove;
}

void tKrizovatka::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    UNI::PreskocBajty(s, 4);
    Material->SetTextInt(ReadValueStrict<uint8_t>(s));
}

void tKrizovatka::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get2(s, info);
    UNI::PreskocBajty(s, 2);
    Cesty.clear();
    // A record takes 5 bytes (2 for the number, 1 for the end, 2 skipped), so a line count that
    // does not fit the stream is caught before the loop. One record is read for each line.
    CheckCount(s, DejPocetCar(), 5);
    for (int16_t i = 0; i < DejPocetCar(); ++i) {
        tZaznamKonce z;
        z.Id = ReadValueStrict<uint16_t>(s);
        // Old data counts the ends 1 and 2, here they are 0 and 1. A stored 0 wraps to 255, which
        // Propocti rejects by its Konec > 1 tests.
        z.Konec = uint8_t(ReadValueStrict<uint8_t>(s) - 1);
        UNI::PreskocBajty(s, 2);
        Cesty.push_back(z);
    }
    std::reverse(Cesty.begin(), Cesty.end());
}

// The angles and the lines are worked out from the paths themselves, so the paths must be findable
// in the project by now. The order of the records stays as it was read.
void tKrizovatka::ImportZeStareVerze_Loading() {
    for (auto &z : Cesty)
        if (tKomunikace0 *k = Komunikace::NajdiKomunikaci(this, z.Id)) z.Hodnota = k->DEJUHEL(z.Konec, X, Y);
    Propocti();
}

void tKrizovatka::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) Material->PridejPouzitouExtTexturu(*pouzite);
}

tObrysPresny tKrizovatka::DejObrysPresny() const {
    tObrysPresny o;
    for (const auto &l : fCary) PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, 0, X, Y);
    return o;
}

// The edge lines run round the surface in the sense that gives the base class a negative sum, so
// the sign is turned to report a positive area.
double tKrizovatka::SpocitejPlochu() { return -tLomenice::SpocitejPlochu(); }

bool tKrizovatka::PlochaJeZaporna() {
    // The junction's area is its lines' turned round: negative only where theirs is positive,
    // which a finite sum that is negative rules out.
    const double p = SoucetPlochyCar();
    // The cheap sum decides first, and the area is worked out only when the sum is finite and not
    // negative. A NaN or infinite sum gives false.
    return !(p < 0) && std::isfinite(p) && tKrizovatka::SpocitejPlochu() < 0;
}

double tKrizovatka::SpocitejDelku(bool) { return PresneMereni::Delka(DejObrysPresny(), false); }

// Writes both sides of the link: the record here and the junction's number in the path's kr. An
// end already recorded is left alone. With propocist false the lines stay out of date until the
// caller runs Propocti, which saves work when several ends are joined in a row.
void tKrizovatka::PripojCestu(int32_t cislo, int kon, tKomunikace0 *co, bool propocist) {
    if (!co || kon < 0 || kon > 1) return;
    for (const auto &c : Cesty)
        if (c.Id == cislo && c.Konec == kon) return;
    DoKrokuOperace(*this);
    const double uhel = co->DEJUHEL(kon, X, Y);
    // Keeps the records in rising angle, which Propocti relies on to pair neighbours. With 10, 90
    // and 200 stored, a new 120 goes before 200, and a new 90 goes before the old 90.
    const auto kam =
        std::find_if(Cesty.begin(), Cesty.end(), [uhel](const tZaznamKonce &c) { return !(c.Hodnota < uhel); });
    Cesty.insert(kam, tZaznamKonce{cislo, uint8_t(kon), uhel});
    co->kr[kon] = IdPrvku();
    if (propocist) Propocti();
}

// The end's kr is cleared even when no record was found, and co may be null when just the record
// is to go.
void tKrizovatka::OdpojCestu(int32_t cislo, int kon, tKomunikace0 *co, bool propocist) {
    const auto it = std::find_if(Cesty.begin(), Cesty.end(),
                                 [&](const tZaznamKonce &c) { return c.Id == cislo && c.Konec == kon; });
    if (it != Cesty.end()) {
        DoKrokuOperace(*this);
        Cesty.erase(it);
        if (propocist) Propocti();
    }
    if (co && kon >= 0 && kon <= 1) co->kr[kon] = 0;
}

// Rebuilds the edge lines from the records alone. The old lines go first, so a junction whose
// paths cannot be found ends up with no lines.
void tKrizovatka::Propocti() {
    DoKrokuOperace(*this);
    OdstranCary();
    const size_t n = Cesty.size();
    if (n == 0) return;
    auto lokalni = [this](const tBod &b, uint8_t zp) {
        const tBod l = BodDoSouradnicPrvku(b);
        return tVrchol{l.xx, l.yy, zp};
    };
    // A single path has no neighbour to be joined to, so its end is closed by a straight line
    // between its two edges.
    if (n == 1) {
        tKomunikace0 *k = Komunikace::NajdiKomunikaci(this, Cesty[0].Id);
        tBod l, r, x;
        if (!k || Cesty[0].Konec > 1 || !k->DejKonecKomunikace(Cesty[0].Konec, true, l, x) ||
            !k->DejKonecKomunikace(Cesty[0].Konec, false, r, x))
            return;
        const tVrchol v[2] = {lokalni(l, 0), lokalni(r, 0)};
        VytvorCaru(2, v, 1);
        return;
    }
    // Joins one edge of each end to the facing edge of the next one round, the last wrapping to
    // the first: three records give the pairs 0-1, 1-2 and 2-0, two give 0-1 and 1-0. A pair with
    // an end that cannot be had is skipped, so there may be fewer lines than records.
    for (size_t i = 0; i < n; ++i) {
        const tZaznamKonce &a = Cesty[i], &b = Cesty[(i + 1) % n];
        tKomunikace0 *ki = Komunikace::NajdiKomunikaci(this, a.Id);
        tKomunikace0 *kj = Komunikace::NajdiKomunikaci(this, b.Id);
        tBod c1, p1, c2, p2;
        if (!ki || !kj || a.Konec > 1 || b.Konec > 1 || !ki->DejKonecKomunikace(a.Konec, false, c1, p1) ||
            !kj->DejKonecKomunikace(b.Konec, true, c2, p2))
            continue;
        // The crossing point of the two edges; within the loop it hides the member X.
        tBod X;
        double u = 0, v = 0;
        std::vector<tVrchol> cara;
        // u and v measure along each edge from p to c, with 1 at the path's end c. For p1 = (0, 0)
        // and c1 = (2, 0), a crossing at (3, 0) has u = 1.5 and lies in front of the end, so it
        // can serve as the curve's middle vertex.
        if (Vzorce::PrusecikUsecek(p1, c1, p2, c2, false, X, &u, &v) && u > 1 && v > 1) {
            cara = {lokalni(c1, 1), lokalni(X, 1), lokalni(c2, 1)};
        } else {
            // The edges do not meet in front of both ends: continue each by a fifth of the gap
            // (an end segment of no length is not continued).
            const double D = std::hypot(c2.xx - c1.xx, c2.yy - c1.yy);
            // With c = (2, 0), p = (0, 0) and a gap D of 5, the edge is continued by 1 to (3, 0).
            auto dale = [D](const tBod &c, const tBod &p) {
                const double l = std::hypot(c.xx - p.xx, c.yy - p.yy);
                if (!(l > 0)) return c;
                return tBod{c.xx + (c.xx - p.xx) / l * D / 5, c.yy + (c.yy - p.yy) / l * D / 5};
            };
            cara = {lokalni(c1, 1), lokalni(dale(c1, p1), 1), lokalni(dale(c2, p2), 1), lokalni(c2, 1)};
        }
        VytvorCaru(int32_t(cara.size()), cara.data(), 3);
    }
}

// Apart from an insertion and a new element, a change first lets go of the joined ends and then
// looks for ends within reach at the present place. Deletion and the start of a change stop after
// the letting go.
void tKrizovatka::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    if (zmena == chVlozil) {
        // The records are dropped without touching the paths, whose kr may belong to the junction
        // this one was copied from. The lines stay.
        Cesty.clear();
        return;
    }
    if (zmena == chNovy) return;
    bool neco = false;
    auto prekresli = [this] {
        if (tProjekt *p = DejProjekt()) p->PrekresliVsechny(false);
    };
    try {
        const std::vector<tZaznamKonce> puvodni = Cesty;
        Cesty.clear();
        for (const auto &z : puvodni) {
            tKomunikace0 *k = Komunikace::NajdiKomunikaci(this, z.Id);
            // The end has to be free before the search below, which takes only ends whose kr is 0;
            // otherwise the paths just let go could not be joined again.
            if (k && z.Konec <= 1) k->kr[z.Konec] = 0;
            neco = true;
        }
        Propocti();
        if (zmena != chMazani && zmena != chZacinaMenit && Rodic()) {
            const tProjekt *projekt = DejProjekt();
            tPrvky &seznam = *Rodic();
            const tViditelnostVrstev *vid = seznam.ViditelnostVrstev();
            // Only the paths, found through the list's places of the kind: a plan of
            // thousands of plants is not walked for each junction a move takes along. In a
            // bulk edit only those with an end within reach, in the same order.
            std::vector<int> cesty;
            // The searched area is a square reaching Dosah to each side of the insertion point. A
            // false result means it gave no selection, and the paths of the whole list are tried.
            if (!NapojeniVOkoli::KonceVOkoli(seznam, kpCesta, projekt, X - Dosah, Y - Dosah, X + Dosah, Y + Dosah, cesty))
                cesty = seznam.MistaDruhu(kpCesta, projekt);
            for (int i : cesty) {
                auto *c = dynamic_cast<tCesta *>(seznam[i]);
                if (!c || (projekt && !c->JeViditelny(projekt, vid))) continue;
                // Both ends are tried, so a path that leaves and returns here is joined twice. The
                // lines wait for the single Propocti after the loop.
                for (int kon = 0; kon < 2; ++kon)
                    if (c->kr[kon] == 0 && c->PripojitKeKrizovatce(kon, this)) {
                        PripojCestu(c->IdPrvku(), kon, c, false);
                        neco = true;
                    }
            }
            Propocti();
        }
    } catch (...) {
        // Links may already have changed when the exception came, so the plan is redrawn before it
        // is passed on.
        if (neco || zmena == chZacinaMenit) prekresli();
        throw;
    }
    if (neco || zmena == chZacinaMenit) prekresli();
}

void tKrizovatka::PripravBBox2D() {
    // The junction draws its lines unturned at its position, and the small triangle that
    // marks it while it has fewer than two lines.
    bool prvni = true;
    const auto pridej = [&](double x, double y) {
        const tBodFlt b{float(X + x), float(Y + y)};
        if (prvni) BBox2D.SetPoints2F(&b, 1);
        else BBox2D.AddPoints2F(&b, 1);
        prvni = false;
    };
    for (const auto &l : fCary)
        for (const tVrchol &v : l.Vrcholy) pridej(v.xx, v.yy);
    // Two opposite corners of the box round the triangle. They are added whatever the number of
    // lines, so the box is set even for a junction with none.
    pridej(-0.25, 0.072175);
    pridej(0.25, -0.2887);
    DokonciBBox2D();
}

void tKrizovatka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 22, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    tObrysPresny vse;
    // The hatching takes the lines as one outline, so that it covers the whole surface. Further
    // down they are stroked one by one, and no stroke links the end of one to the start of the
    // next.
    for (const auto &l : fCary) PresneMereni::PridejCaru(vse, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, 0, ax, ay);
    Komunikace::Vysrafuj(kde, this, Sel, Srafovani, Komunikace::BodyProKresleni(kde, vse, false));
    if (DejPocetCar() < 2 || Sel) {
        const tBod t[4] = {{ax - 0.25, ay + 0.072175}, {ax + 0.25, ay + 0.072175}, {ax, ay - 0.2887},
                           {ax - 0.25, ay + 0.072175}};
        c.PolyLine(t, 4);
        // A selected junction also shows its reach, the circle of radius Dosah, unless that lies
        // outside the drawn range. The opacity is put back on an exception too, or later drawing
        // would stay faint.
        if (Sel && !kde->ObdelnikMinMaxJeMimoLimity(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah)) {
            try {
                c.SetOpacity(0.25f);
                c.Ellipse(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah);
            } catch (...) {
                c.SetOpacity(1.0f);
                throw;
            }
            c.SetOpacity(1.0f);
        }
    }
    for (const auto &l : fCary) {
        tObrysPresny o;
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, 0, ax, ay);
        Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, o, false), false);
    }
    // Calls the drawing of tPrvekPudorysu directly, passing over that of tLomenice, as the lines
    // are already drawn above.
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKrizovatka::PripravObalku() {
    tLomenice::PripravObalku();
    ObalkaKresby::RozsirOKresbu(*this, Obalka);
}
