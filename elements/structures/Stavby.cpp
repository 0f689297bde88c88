/*
 * Stores, imports, measures and draws in plan the structures of a garden: six kinds whose outline
 * is a polyline kept in fCary, and one, tJinaStavba, whose rectangle is worked out from its width
 * and length. Put writes the fields in a fixed order and Get must read them in the same order,
 * leaving out what a record's version did not yet have. Drawing takes an outline in the element's
 * own coordinates, turns it by Uhel + au, places it at (ax, ay) and hands the points to
 * Komunikace. PripravBBox2D has to allow for whatever Zobraz draws beyond the outline. Wall
 * objects refer to sides by number, so vertex edits pass through helpers that renumber them.
 */
#include "elements/structures/Stavby.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"
#include "core/Vzorce.h"

namespace {

// Outline flags: closed walls; the gazebo and pergola differ in bit 0x2 only.
constexpr int32_t kObrysStavby = 0xF00B;
// Both values contain 0x0008, the bit BoxSOkrajem tests to treat an outline as closed.
constexpr int32_t kObrysAltanu = 0xF009;

// The clockwise 3 x 3 m square every structure starts with (curve points for a rounded pool).
void VychoziCtverec(tLomenice &p, int32_t tCary, uint8_t zp) {
    // The old lines go first, because this also serves to reset a shape the user has already
    // edited.
    p.OdstranCary();
    const tVrchol v[4] = {{-1.5, -1.5, zp}, {-1.5, 1.5, zp}, {1.5, 1.5, zp}, {1.5, -1.5, zp}};
    p.VytvorCaru(4, v, tCary);
}

// Shared part of the WhoAmI methods. A null kdo is allowed: nothing is filled in and the caller
// still returns its element code, so WhoAmI can be asked for the code alone.
void PlochaAObvod(tWhoAmi *kdo, const tLomenice &p, uint8_t kat, int16_t kkat) {
    if (!kdo) return;
    kdo->Kat = kat;
    kdo->KKat = kkat;
    // The measuring methods are called through a non-const reference, while WhoAmI is const, hence
    // the cast.
    auto &l = const_cast<tLomenice &>(p);
    // The area keeps the outline's sense (negative while it is turned round); the size is what
    // the user asks for.
    kdo->Info1 = UNI::FormatCisla(QStringLiteral("plocha %.2f m²"), {std::fabs(l.SpocitejPlochu())}) + QStringLiteral(", ") +
                 UNI::FormatCisla(QStringLiteral("obvod %.2f m"), {l.SpocitejDelku(false)});
}

// The first line, offset sideways (negative: to the right of the walk, inside a clockwise
// outline), as exact plan geometry at the drawing position.
tObrysPresny ObrysStavby(const tLomenice &p, double ax, double ay, double au, double odsazeni = 0) {
    // Stays empty when there is no line or the first one has fewer than two vertices, so callers
    // must cope with an outline without points.
    tObrysPresny o;
    if (p.DejPocetCar() < 1) return o;
    const tLomenaCara &l = p.Cara(0);
    if (l.PocetVrcholu() < 2) return o;
    // A zero or non-finite offset takes the stored vertices as they are, which spares computing a
    // parallel line and keeps a NaN width from spreading into the coordinates.
    if (odsazeni == 0 || !std::isfinite(odsazeni)) {
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, p.Uhel + au, ax, ay);
    } else {
        // The parallel line is made in the element's own coordinates, before turning and placing,
        // so both edges of a rim get the same angle and position.
        const std::vector<tVrchol> v =
            Prom::VytvorRovnobeznouCaru(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, false, odsazeni);
        PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), l.tCary, p.Uhel + au, ax, ay);
    }
    return o;
}

// Checks the line count first, since Cara(0) is only meaningful when a line exists.
bool UzavrenaCara(const tLomenice &p) { return p.DejPocetCar() > 0 && (p.Cara(0).tCary & tcUzavrena) != 0; }

// The outline at the family's tolerance (coarse unless selected) or at the one given.
void KresliObrysStavby(tPlatno *kde, tLomenice &p, double ax, double ay, double au, int jemne = -1) {
    // A negative jemne derives the flag from the selection: an unselected element passes true, a
    // selected one false. Values 0 and 1 are passed on as false and true whatever the selection.
    const bool j = jemne < 0 ? p.Sel == 0 : jemne != 0;
    Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, ObrysStavby(p, ax, ay, au), j), UzavrenaCara(p));
}

// The inner edge of a rim of the given width.
void KresliVnitrniOkraj(tPlatno *kde, tLomenice &p, double ax, double ay, double au, double sirka, bool jemne) {
    // The width is negated to reach the right-hand side of the walk. On the starting 3 m square,
    // which runs clockwise, a rim of 0.3 m gives an inner square of 2.4 m.
    Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, ObrysStavby(p, ax, ay, au, -sirka), jemne),
                           UzavrenaCara(p));
}

// The objects' plan symbols in the element's pen lightened by half.
void KresliObjektyNaZdech(tPlatno *kde, tLomenice &p, int kategorie, const tObjektyNaZdi &objekty) {
    // Without objects the pen is left as it was. Otherwise it stays lightened afterwards, so the
    // callers draw the outline before coming here.
    if (objekty.Count() == 0) return;
    p.UniBarvaBgra(kde, kategorie, nullptr, 50);
    objekty.Zobraz(kde, &p, p.Sel != 0, 1.0, 1.0);
}

// How far the symbols of the objects on the walls reach from the wall line: a door's swing
// reaches out as far as the door is wide.
double PresahObjektuNaZdech(const tObjektyNaZdi &objekty) {
    // The widest object decides, with a negative width counted by its size. A NaN width is passed
    // over, because std::max keeps its first argument when the comparison fails. The result is 0
    // without objects.
    double m = 0;
    for (int i = 0; i < objekty.Count(); ++i) m = std::max(m, std::fabs(objekty[i].SirkaObjektuCelkem()));
    return m;
}

// The box of the outline grown by its rim: the rim's inner edge lies outside an outline walked
// the other way round, and at a corner it stands off by the width over the cosine of half the
// turn (the mitre), or not at all where the turn is so sharp that the edge passes the vertex.
// Every paint of a new plan asks for these: no trigonometry and no allocation.
void BoxSOkrajem(tLomenice &p, double sirka) {
    // The factor starts at 1, so the box grows by at least the plain rim width, also for an open
    // line of two points or when the corners are skipped. The largest factor found at a corner is
    // then used for the whole box.
    double nasobek = 1;
    if (p.DejPocetCar() > 0 && std::isfinite(sirka) && sirka != 0) {
        const tLomenaCara &l = p.Cara(0);
        const int32_t n = l.PocetVrcholu();
        const bool uzavrena = n > 2 && (l.tCary & 0x0008);
        for (int32_t i = 0; i < n && n > 1; ++i) {
            if (!uzavrena && (i == 0 || i == n - 1)) continue;  // the end stands square to its segment
            const tVrchol &a = l.Vrcholy[size_t((i + n - 1) % n)], &v = l.Vrcholy[size_t(i)],
                          &b = l.Vrcholy[size_t((i + 1) % n)];
            const double l1 = std::hypot(v.xx - a.xx, v.yy - a.yy), l2 = std::hypot(b.xx - v.xx, b.yy - v.yy);
            // Duplicate neighbouring vertices give a segment without direction and would divide by
            // zero; written this way, the test drops NaN lengths as well.
            if (!(l1 > 0) || !(l2 > 0)) continue;
            // The sum of two unit directions has the length of twice the cosine of half the turn,
            // which is why no angle is needed. At a right angle the directions (0, 1) and (1, 0)
            // add up to (1, 1), half its length is 0.707 and the factor 1.414, so a rim of 0.3 m
            // needs a margin of about 0.42 m.
            const double sx = (v.xx - a.xx) / l1 + (b.xx - v.xx) / l2, sy = (v.yy - a.yy) / l1 + (b.yy - v.yy) / l2;
            const double cosPul = std::hypot(sx, sy) / 2;
            // The limit keeps the factor below about 20.4 and avoids dividing by zero where the
            // line turns straight back on itself.
            if (cosPul >= 0.049) nasobek = std::max(nasobek, 1 / cosPul);
        }
    }
    p.PripravBBoxZCar2DSPresahem(sirka * nasobek);
}

// Lengths in the older records are 16-bit integers; the import info knows how to turn them into
// plan lengths.
double Rozmer(int16_t hodnota, const tImportInfo &info) { return info.Delka(hodnota); }

// Windows and doors name their wall by its side number: a vertex put into the outline or
// taken out of it renumbers the sides after it, and the objects go with their walls.
template <class F> void VlozVrcholSObjekty(tLomenice &p, tObjektyNaZdi &objekty, int16_t cara, F vlozit) {
    if (cara != 0 || p.PocetVlastnichCar() < 1) {
        vlozit();
        return;
    }
    const tVrcholyCary &v = p.Cara(0).Vrcholy;
    const std::vector<tVrchol> pred(v.begin(), v.end());
    vlozit();
    // An edit that did not add exactly one vertex leaves the numbering of the objects alone.
    if (v.size() != pred.size() + 1) return;
    // The new vertex is where the old and new lists first differ: A, B, C against A, X, B, C stops
    // at 1. If they agree over the whole old list, the vertex was added at the end. A vertex
    // identical to the one after it is reported one place later, which only shifts the choice
    // between two coincident points.
    size_t kam = 0;
    while (kam < pred.size() && pred[kam].xx == v[kam].xx && pred[kam].yy == v[kam].yy && pred[kam].zp == v[kam].zp)
        ++kam;
    objekty.PoVlozeniVrcholu(int32_t(kam), v);
}

template <class F>
void OdeberVrcholSObjekty(tLomenice &p, tObjektyNaZdi &objekty, int16_t cara, int32_t bod, F odebrat) {
    if (cara != 0 || p.PocetVlastnichCar() < 1) {
        odebrat();
        return;
    }
    // As with insertion, v keeps referring to the live list, so its size is noted before the
    // removal.
    const tVrcholyCary &v = p.Cara(0).Vrcholy;
    const size_t n = v.size();
    // The length of the side that starts at the vertex has to be measured now, because the vertex
    // is gone once odebrat returns. The index wraps, so the last vertex is measured to the first
    // one. An index out of range leaves NAN.
    double delka = NAN;
    if (bod >= 0 && size_t(bod) < n) {
        const tVrchol &a = v[size_t(bod)], &b = v[(size_t(bod) + 1) % n];
        delka = std::hypot(b.xx - a.xx, b.yy - a.yy);
    }
    odebrat();
    // Objects are renumbered only if exactly one vertex went, so a refused removal does not
    // disturb them.
    if (v.size() + 1 == n) objekty.PoOdebraniVrcholu(bod, v, delka);
}

} // namespace

// --- building -------------------------------------------------------------------------------

tStavba::tStavba(tProjekt *projekt) : tLomenice(projekt) {
    // The body ends by resetting the shape. A virtual call in a constructor runs this class's own
    // version, so a new element already has an outline before anything is read or assigned into
    // it.
    MaterialSten.SetBarva(7, 0, 0);
    MaterialStrechy.SetBarva(4, 0, 0);
    MaterialPodbiti.SetBarva(7, 0, 0);
    MaterialPodlahy.SetBarva(7, 0, 0);
    VratitVychoziTvar();
}

// The outline alone would be too small a box: a door 0.9 m wide may swing 0.9 m out of the wall,
// so the widest object sets the margin on each side.
void tStavba::PripravBBox2D() { PripravBBoxZCar2DSPresahem(PresahObjektuNaZdech(ObjektyNaZdi)); }

void tStavba::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 0); }

// Windows and doors name their wall by its side number: when the outline is turned round
// (by a flip, or made clockwise again) they go with their walls.
void tStavba::PoObraceniCary(int16_t cara) {
    // A change of direction on another line does not concern the walls. The vertices passed on are
    // those of the line after it was turned round.
    if (cara == 0 && !fCary.empty()) ObjektyNaZdi.PoObraceniObrysu(fCary[0].Vrcholy);
}

// The base method is named in full inside the lambda; an unqualified call would come back here and
// recurse without end.
void tStavba::PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej) {
    VlozVrcholSObjekty(*this, ObjektyNaZdi, cara, [&] { tLomenice::PridejBod2(nx, ny, cara, bod, predNej); });
}

void tStavba::OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) {
    OdeberVrcholSObjekty(*this, ObjektyNaZdi, cara, bod, [&] { tLomenice::OdstranBod(cara, bod, vCara, vBod); });
}

// Written in the newest layout without branches. The roof material goes before the walls, and each
// later field must keep its place, because Get has no markers to find it by.
void tStavba::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, SklonStrechy, TypStrechy);
    MaterialStrechy.Put(s);
    MaterialSten.Put(s);
    WriteValues(s, PresahStrechy, TloustkaStrechy);
    ObjektyNaZdi.Put(s);
    MaterialPodbiti.Put(s);
    MaterialPodlahy.Put(s);
    Srafovani.Put(s);
}

// The version decides what the record holds. A record of version 4000 has both full materials, the
// overhang, the wall objects and the soffit, gets a roof thickness of 0, and leaves the floor and
// the hatch as the object already had them.
void tStavba::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, SklonStrechy, TypStrechy);
    if (v > 328) {
        MaterialStrechy.Get(s);
        MaterialSten.Get(s);
    } else {
        // Up to version 328 a material was a single colour byte, stored in the same order: roof
        // first, then walls.
        MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
        MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    }
    PresahStrechy = v >= 279 ? ReadValueStrict<double>(s) : 0.3;
    TloustkaStrechy = v >= 4531 ? ReadValueStrict<double>(s) : 0;
    if (v > 3510) ObjektyNaZdi.Get(s);
    if (v > 3522) MaterialPodbiti.Get(s);
    if (v > 4661) MaterialPodlahy.Get(s);
    if (v > 5251) Srafovani.Get(s);
}

void tStavba::Assign(const tObjektHT *zdroj) {
    // A source of another type, or the element itself, is refused before anything changes. In the
    // pool, fountain and sandpit the base Assign runs before this test, so there even a source of
    // another kind is handed to tLomenice::Assign.
    const auto *z = dynamic_cast<const tStavba *>(zdroj);
    if (!z || z == this) return;
    tLomenice::Assign(zdroj);
    fCary = z->fCary;
    Vyska = z->Vyska;
    SklonStrechy = z->SklonStrechy;
    TypStrechy = z->TypStrechy;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialStrechy.Assign(&z->MaterialStrechy);
    MaterialPodbiti.Assign(&z->MaterialPodbiti);
    MaterialPodlahy.Assign(&z->MaterialPodlahy);
    PresahStrechy = z->PresahStrechy;
    TloustkaStrechy = z->TloustkaStrechy;
    ObjektyNaZdi.KopirujOd(z->ObjektyNaZdi);
    Srafovani.Assign(&z->Srafovani);
}

uint16_t tStavba::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 16);
    if (kdo) kdo->Info2 = QStringLiteral("Objekty na stěnách: %1").arg(ObjektyNaZdi.Count());
    return kpStavba;
}

void tStavba::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    Vyska = Rozmer(ReadValueStrict<int16_t>(s), info);
    const uint8_t typ = ReadValueStrict<uint8_t>(s);
    // The older roof types are mapped, not copied: 1 stays 1, 3 becomes 2, and any other value
    // becomes 0.
    TypStrechy = typ == 1 ? 1 : typ == 3 ? 2 : 0;
    SklonStrechy = ReadValueStrict<int16_t>(s);
    MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    // The older record has no overhang; it gets the same 0.3 that Get gives to records before
    // version 279.
    PresahStrechy = 0.3;
    if (info.OpeningVer >= 130) Base = Rozmer(ReadValueStrict<int16_t>(s), info);
}

void tStavba::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (!pouzite) return;
    tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialStrechy, &MaterialPodbiti}, *pouzite);
    ObjektyNaZdi.DejExterniTextury(pouzite);
}

void tStavba::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    // The wall objects are drawn last; their memory is asked for now and comes meanwhile.
    ObjektyNaZdi.PrednactiSeznam();
    UniBarvaBgra(kde, 16, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    // An estate plan draws thousands of buildings: the hatch and an unselected outline share
    // one set of fine points, made in buffers kept from one building to the next.
    static thread_local tObrysPresny obrys;
    static thread_local std::vector<tBod> body;
    const bool srafovat = Komunikace::BudeSrafovat(kde, Sel != 0, Srafovani);
    // The shared points are needed in two cases, for a hatch or for an unselected outline. A
    // selected building without a hatch leaves the buffers with the previous building's points,
    // but then nothing below reads them and KresliObrysStavby makes its own.
    if (srafovat || Sel == 0) {
        // The buffer outlives the call, so it must be emptied before the line is added; otherwise
        // the previous building's outline would be drawn too.
        obrys.clear();
        const tLomenaCara &l = Cara(0);
        if (l.PocetVrcholu() >= 2)
            PresneMereni::PridejCaru(obrys, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel + au, ax, ay);
        Komunikace::BodyProKresleni(kde, obrys, true, body);
    }
    ObjektyNaZdi.PrednactiObjekty();
    // The hatch goes first so that the outline, the selection and the wall objects are drawn over
    // it.
    if (srafovat) Komunikace::Vysrafuj(kde, this, Sel != 0, Srafovani, body);
    if (Sel == 0)
        Komunikace::KresliBody(kde, body, UzavrenaCara(*this));
    else
        KresliObrysStavby(kde, *this, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    KresliObjektyNaZdech(kde, *this, 16, ObjektyNaZdi);
}

// --- gazebo ---------------------------------------------------------------------------------

tAltan::tAltan(tProjekt *projekt) : tLomenice(projekt) {
    MaterialSten.SetBarva(15, 7, 0);
    MaterialStrechy.SetBarva(4, 0, 0);
    MaterialPodlahy.SetTextInt(5);
    VratitVychoziTvar();
}

// Unlike the building, the gazebo starts from kObrysAltanu; the square itself is the same.
void tAltan::VratitVychoziTvar() { VychoziCtverec(*this, kObrysAltanu, 0); }

void tAltan::PoObraceniCary(int16_t cara) {
    if (cara == 0 && !fCary.empty()) ObjektyNaZdi.PoObraceniObrysu(fCary[0].Vrcholy);
}

void tAltan::PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej) {
    VlozVrcholSObjekty(*this, ObjektyNaZdi, cara, [&] { tLomenice::PridejBod2(nx, ny, cara, bod, predNej); });
}

void tAltan::OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) {
    OdeberVrcholSObjekty(*this, ObjektyNaZdi, cara, bod, [&] { tLomenice::OdstranBod(cara, bod, vCara, vBod); });
}

// Here the wall material precedes the roof, the other way round than in tStavba::Put, so the two
// records cannot share reading code.
void tAltan::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, VyskaSten);
    MaterialSten.Put(s);
    MaterialStrechy.Put(s);
    MaterialPodlahy.Put(s);
    WriteValue(s, PresahStrechy);
    ObjektyNaZdi.Put(s);
}

void tAltan::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, VyskaSten);
    MaterialSten.Get(s);
    MaterialStrechy.Get(s);
    MaterialPodlahy.Get(s);
    // Older records end earlier: up to version 278 there is no overhang and up to 4032 no wall
    // objects. These members then keep the values they had before the call.
    if (v > 278) PresahStrechy = ReadValueStrict<double>(s);
    if (v > 4032) ObjektyNaZdi.Get(s);
}

void tAltan::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tAltan *>(zdroj);
    if (!z || z == this) return;
    tLomenice::Assign(zdroj);
    fCary = z->fCary;
    Vyska = z->Vyska;
    VyskaSten = z->VyskaSten;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialStrechy.Assign(&z->MaterialStrechy);
    MaterialPodlahy.Assign(&z->MaterialPodlahy);
    PresahStrechy = z->PresahStrechy;
    ObjektyNaZdi.KopirujOd(z->ObjektyNaZdi);
}

uint16_t tAltan::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 37);
    return kpAltan;
}

void tAltan::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // Both heights come from the sizes the base import left in info, not from this part of the
    // stream. The colours after them are stored roof first.
    VyskaSten = Rozmer(info.sx, info);
    Vyska = Rozmer(info.sy, info);
    MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 7, 0);
    MaterialPodlahy.SetTextInt(ReadValueStrict<uint8_t>(s));
    if (info.OpeningVer >= 130) Base = Rozmer(ReadValueStrict<int16_t>(s), info);
}

void tAltan::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (!pouzite) return;
    tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialStrechy, &MaterialPodlahy}, *pouzite);
    ObjektyNaZdi.DejExterniTextury(pouzite);
}

void tAltan::PripravBBox2D() { PripravBBoxZCar2DSPresahem(PresahObjektuNaZdech(ObjektyNaZdi)); }

void tAltan::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 37, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    // Drawn in a fixed order: the outline, then the selection, and last the wall objects, which
    // change the pen.
    KresliObrysStavby(kde, *this, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    KresliObjektyNaZdech(kde, *this, 37, ObjektyNaZdi);
}

// --- pergola --------------------------------------------------------------------------------

tPergola::tPergola(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tPergola::VratitVychoziTvar() { VychoziCtverec(*this, kObrysAltanu, 0); }

void tPergola::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, BarvaStrechy, BarvaKonstrukce);
}

// The fields are the same for any version, so no version is asked for.
void tPergola::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Vyska, BarvaStrechy, BarvaKonstrukce);
}

void tPergola::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tPergola *>(zdroj);
    if (!z || z == this) return;
    tLomenice::Assign(zdroj);
    fCary = z->fCary;
    Vyska = z->Vyska;
    BarvaStrechy = z->BarvaStrechy;
    BarvaKonstrukce = z->BarvaKonstrukce;
}

uint16_t tPergola::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 38);
    return kpPergola;
}

void tPergola::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // The byte has no counterpart here, but it must be read to bring the stream to the roof
    // colour.
    ReadValueStrict<uint8_t>(s);
    BarvaStrechy = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 130) Base = Rozmer(ReadValueStrict<int16_t>(s), info);
}

// No margin is needed, as the pergola has neither wall objects nor a rim to draw beyond its
// outline.
void tPergola::PripravBBox2D() { PripravBBoxZCar2DSPresahem(0); }

void tPergola::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 38, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    KresliObrysStavby(kde, *this, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- pool -----------------------------------------------------------------------------------

tBazen::tBazen(tProjekt *projekt) : tLomenice(projekt) {
    MaterialOkraje.SetTextInt(9);
    MaterialPlochy.SetTextInt(10);
    VratitVychoziTvar();
}

// The only kind that passes zp = 1 to the starting vertices.
void tBazen::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 1); }

void tBazen::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, SirkaOkraje);
    MaterialOkraje.Put(s);
    MaterialPlochy.Put(s);
}

void tBazen::Get(TStream &s) {
    tLomenice::Get(s);
    SirkaOkraje = ReadValueStrict<double>(s);
    MaterialOkraje.Get(s);
    // Before version 3392 the record ends with the rim material, and the surface keeps the
    // material the object already has.
    if (ReadVersion() >= 3392) MaterialPlochy.Get(s);
}

void tBazen::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tBazen *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    SirkaOkraje = z->SirkaOkraje;
    MaterialOkraje.Assign(&z->MaterialOkraje);
    MaterialPlochy.Assign(&z->MaterialPlochy);
}

uint16_t tBazen::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 47);
    return kpBazen;
}

void tBazen::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // Records before version 130 have nothing beyond the base part; reading on would take bytes of
    // the next record.
    if (info.OpeningVer < 130) return;
    MaterialOkraje.SetTextInt(ReadValueStrict<uint8_t>(s));
    // Fields this program has no use for, read all the same so that a record cut short fails.
    ReadValueStrict<uint8_t>(s);
    ReadValueStrict<int16_t>(s);
    ReadValueStrict<int16_t>(s);
}

void tBazen::ImportZeStareVerze_Loading() {
    // The rim width comes from the first line's Shift1, so the lines must already be loaded when
    // this runs. Without lines the width stays as it was.
    if (!fCary.empty()) SirkaOkraje = fCary[0].Shift1;
}

void tBazen::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) tMaterial::PridejPouziteExtTextury({&MaterialOkraje, &MaterialPlochy}, *pouzite);
}

// The rim's inner edge can fall outside the outline, so the margin is the rim width raised for the
// sharpest corner that counts.
void tBazen::PripravBBox2D() { BoxSOkrajem(*this, SirkaOkraje); }

void tBazen::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 47, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    // The outline and the inner edge both ask for the fine setting, selected or not, so the two
    // curves of a rounded pool match. A rim width of 0 just draws the outline a second time.
    KresliObrysStavby(kde, *this, ax, ay, au, 1);
    KresliVnitrniOkraj(kde, *this, ax, ay, au, SirkaOkraje, true);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- fountain -------------------------------------------------------------------------------

tKasna::tKasna(tProjekt *projekt) : tLomenice(projekt) {
    MaterialSten.SetBarva(7, 0, 0);
    MaterialHladiny.SetBarva(1, 0, 0);
    VratitVychoziTvar();
}

void tKasna::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 0); }

void tKasna::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, SirkaOkraje, OdKraje);
    MaterialSten.Put(s);
    MaterialHladiny.Put(s);
}

void tKasna::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Vyska, SirkaOkraje, OdKraje);
    // Older records stop after the three numbers, so the materials set by the constructor survive
    // when a new object is read.
    if (ReadVersion() >= 3392) {
        MaterialSten.Get(s);
        MaterialHladiny.Get(s);
    }
}

void tKasna::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tKasna *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Vyska = z->Vyska;
    SirkaOkraje = z->SirkaOkraje;
    OdKraje = z->OdKraje;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialHladiny.Assign(&z->MaterialHladiny);
}

uint16_t tKasna::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 20);
    return kpKasna;
}

void tKasna::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    Vyska = Rozmer(info.sy, info);
    // From version 130 three more numbers follow; the first is skipped, and the order of the other
    // two matters.
    if (info.OpeningVer >= 130) {
        ReadValueStrict<int16_t>(s);
        OdKraje = Rozmer(ReadValueStrict<int16_t>(s), info);
        Base = Rozmer(ReadValueStrict<int16_t>(s), info);
    }
    // This must come after the height has been taken from info.sy, since it replaces it: records
    // up to version 123 get a fixed 0.8.
    if (info.OpeningVer <= 123) Vyska = 0.8;
}

void tKasna::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialHladiny}, *pouzite);
}

void tKasna::PripravBBox2D() { BoxSOkrajem(*this, SirkaOkraje); }

void tKasna::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 20, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    KresliObrysStavby(kde, *this, ax, ay, au, 1);
    // Without a positive width there is no inner edge, and the outline stands alone.
    if (SirkaOkraje > 0) KresliVnitrniOkraj(kde, *this, ax, ay, au, SirkaOkraje, true);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- sandpit --------------------------------------------------------------------------------

tPiskoviste::tPiskoviste(tProjekt *projekt) : tLomenice(projekt) {
    MaterialOkraje.SetTextInt(5);
    MaterialPlochy.SetTextInt(1);
    VratitVychoziTvar();
}

void tPiskoviste::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 0); }

void tPiskoviste::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, SirkaOkraje);
    MaterialOkraje.Put(s);
    MaterialPlochy.Put(s);
    // The two heights stand at the end of the record, where Get looks for them only from version
    // 4032 on.
    WriteValues(s, Vyska, OdKraje);
}

void tPiskoviste::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    // Three layouts are possible. A record of version 3000 has nothing of its own, so rim and
    // materials stay as they are and both numbers below become 0; version 3500 adds the rim and
    // materials; version 4032 and later also hold the two numbers.
    if (v >= 3392) {
        SirkaOkraje = ReadValueStrict<double>(s);
        MaterialOkraje.Get(s);
        MaterialPlochy.Get(s);
    }
    if (v >= 4032) {
        ReadValuesStrict(s, Vyska, OdKraje);
    } else {
        Vyska = 0;
        OdKraje = 0;
    }
}

void tPiskoviste::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPiskoviste *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    SirkaOkraje = z->SirkaOkraje;
    MaterialOkraje.Assign(&z->MaterialOkraje);
    MaterialPlochy.Assign(&z->MaterialPlochy);
    Vyska = z->Vyska;
    OdKraje = z->OdKraje;
}

uint16_t tPiskoviste::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 9, 17);
    return kpPiskoviste;
}

void tPiskoviste::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) tMaterial::PridejPouziteExtTextury({&MaterialOkraje, &MaterialPlochy}, *pouzite);
}

void tPiskoviste::PripravBBox2D() { BoxSOkrajem(*this, SirkaOkraje); }

void tPiskoviste::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 17, nullptr, 0);
    KresliObrysStavby(kde, *this, ax, ay, au);
    // The inner edge follows the selection just as KresliObrysStavby does by default, so both
    // edges are drawn with the same tolerance.
    if (SirkaOkraje > 0) KresliVnitrniOkraj(kde, *this, ax, ay, au, SirkaOkraje, Sel == 0);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- other building -------------------------------------------------------------------------

namespace {

// The most roof-division lines a plan draws: an absurd division must not stall a drawing.
constexpr double kNejviceDeleniStrechy = 1000;

// Turns a point about the element's centre by u, then moves it to the drawing position: (1, 0)
// turned by a quarter turn lands at (ax, ay + 1).
tBod JinaNaPlan(double x, double y, double ax, double ay, double u) {
    const double c = std::cos(u), s = std::sin(u);
    return {ax + x * c - y * s, ay + x * s + y * c};
}

} // namespace

tJinaStavba::tJinaStavba(tProjekt *projekt) : tPrvekPudorysu(projekt) {
    MaterialSten.SetBarva(7, 0, 0);
    MaterialStrechy.SetBarva(3, 0, 0);
    MaterialPodbiti.SetBarva(8, 0, 0);
    MaterialPodlahy.SetBarva(7, 0, 0);
}

// The roof data are scattered through the record: the side and gable overhangs follow the wall
// objects, and the thickness follows the soffit. Get depends on exactly this order.
void tJinaStavba::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Delka, Sirka, Vyska1, Vyska2, SirkaOkna);
    MaterialSten.Put(s);
    MaterialStrechy.Put(s);
    WriteValue(s, Typ);
    ObjektyNaZdi.Put(s);
    WriteValues(s, PresahPodelny1, PresahPodelny2, Presah1, Presah2);
    MaterialPodbiti.Put(s);
    WriteValue(s, TloustkaStrechy);
    MaterialPodlahy.Put(s);
    WriteValue(s, ZobrazitPresahVPudorysu);
    Srafovani.Put(s);
}

void tJinaStavba::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Delka, Sirka, Vyska1, Vyska2, SirkaOkna);
    if (v >= 3341) {
        MaterialSten.Get(s);
        MaterialStrechy.Get(s);
    } else {
        MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
        MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    }
    Typ = ReadValueStrict<uint8_t>(s);
    if (v > 3530) ObjektyNaZdi.Get(s);
    if (v > 3633) {
        // Records up to version 3633 have no overhangs at all, and the four members then keep
        // their values.
        PresahPodelny1 = ReadValueStrict<double>(s);
        // Records before the back overhang had one overhang for both gables.
        PresahPodelny2 = v >= 6233 ? ReadValueStrict<double>(s) : PresahPodelny1;
        ReadValuesStrict(s, Presah1, Presah2);
    }
    if (v > 4109) {
        MaterialPodbiti.Get(s);
        TloustkaStrechy = ReadValueStrict<double>(s);
    }
    if (v > 4671) MaterialPodlahy.Get(s);
    if (v > 4694) ZobrazitPresahVPudorysu = ReadValueStrict<uint8_t>(s);
    if (v > 6231) Srafovani.Get(s);
}

void tJinaStavba::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tJinaStavba *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Sirka = z->Sirka;
    Delka = z->Delka;
    Vyska1 = z->Vyska1;
    Vyska2 = z->Vyska2;
    SirkaOkna = z->SirkaOkna;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialStrechy.Assign(&z->MaterialStrechy);
    MaterialPodbiti.Assign(&z->MaterialPodbiti);
    MaterialPodlahy.Assign(&z->MaterialPodlahy);
    TloustkaStrechy = z->TloustkaStrechy;
    Typ = z->Typ;
    ObjektyNaZdi.KopirujOd(z->ObjektyNaZdi);
    PresahPodelny1 = z->PresahPodelny1;
    PresahPodelny2 = z->PresahPodelny2;
    Presah1 = z->Presah1;
    Presah2 = z->Presah2;
    ZobrazitPresahVPudorysu = z->ZobrazitPresahVPudorysu;
    Srafovani.Assign(&z->Srafovani);
}

void tJinaStavba::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
}

tBodCary tJinaStavba::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara < 0 || cara >= DejPocetCar() || bod < 0 || bod > 3) return {};
    const bool strecha = cara == 1;
    const double a0 = strecha ? Presah1 : 0, a1 = strecha ? Presah2 : 0;
    const double bz = strecha ? PresahPodelny2 : 0, bp = strecha ? PresahPodelny1 : 0;
    tBodCary r;
    r.kat = strecha ? 2 : 1;
    switch (bod) {
    case 0: r.v = {-Sirka / 2 - a0, Delka / 2 + bz, 0}; break;
    case 1: r.v = {Sirka / 2 + a1, Delka / 2 + bz, 0}; break;
    case 2: r.v = {Sirka / 2 + a1, -Delka / 2 - bp, 0}; break;
    default: r.v = {-Sirka / 2 - a0, -Delka / 2 - bp, 0}; break;
    }
    return r;
}

void tJinaStavba::ZmenBodCary(int16_t, int32_t bod, uint32_t, const tVrchol &v) {
    if (bod < 0 || bod > 3) return;
    // The new size reaches from the fixed opposite side to the dragged corner. With width 4,
    // dragging corner 1 to x = 3 gives 2 + 3 = 5. The floor of 0.01 stops a corner dragged past
    // the opposite side from turning the rectangle inside out.
    const double novaSirka = std::max(bod == 1 || bod == 2 ? Sirka / 2 + v.xx : Sirka / 2 - v.xx, 0.01);
    const double novaDelka = std::max(bod == 2 || bod == 3 ? Delka / 2 - v.yy : Delka / 2 + v.yy, 0.01);
    // std::max lets a NaN in its first argument through, so it is caught here, before the position
    // or a size is touched.
    if (!std::isfinite(novaSirka) || !std::isfinite(novaDelka)) return;
    // The opposite corner stays put: the centre moves by half of each change toward the corner.
    const double dx = (bod == 1 || bod == 2 ? 1 : -1) * (novaSirka - Sirka) / 2;
    const double dy = (bod == 0 || bod == 1 ? 1 : -1) * (novaDelka - Delka) / 2;
    // The shift was found in the element's own axes and must be turned by its angle before it is
    // added to X and Y. In the example above the centre moves by 0.5 and the left wall stays at
    // -2.
    const double c = std::cos(Uhel), s = std::sin(Uhel);
    X += dx * c - dy * s;
    Y += dx * s + dy * c;
    Sirka = novaSirka;
    Delka = novaDelka;
}

// Returns the square of the distance, not the distance. The centre counts as well as the edges of
// the walls and the roof: in a building 4 wide and 6 long without overhangs, the local point (1.5,
// 0) is 2.25 from the centre but 0.25 from the right wall, so 0.25 is returned.
double tJinaStavba::HowFar(double ax, double ay) {
    const tBod P = BodDoSouradnicPrvku({ax, ay});
    double d = P.xx * P.xx + P.yy * P.yy;
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < 4; ++i) {
            const tVrchol a = DejBodCary(c, i).v, b = DejBodCary(c, (i + 1) % 4).v;
            const double v = Vzorce::VzdalenostBoduOdUsecky(P, {a.xx, a.yy}, {b.xx, b.yy}, Vzorce::kObaKonce);
            if (std::isfinite(v)) d = std::min(d, v * v);
        }
    return d;
}

// The corners start at (-x, -y), while DejBodCary starts at (-x, +y), so indices must not be
// carried from one to the other. odNuly leaves out the element's position and sRotaci adds its
// angle.
void tJinaStavba::DejRohy(tBod rohy[4], bool odNuly, bool sRotaci) const {
    const double sx = Sirka / 2, sy = Delka / 2;
    const tBod mistni[4] = {{-sx, -sy}, {-sx, sy}, {sx, sy}, {sx, -sy}};
    const double ox = odNuly ? 0 : X, oy = odNuly ? 0 : Y;
    for (int i = 0; i < 4; ++i) rohy[i] = JinaNaPlan(mistni[i].xx, mistni[i].yy, ox, oy, sRotaci ? Uhel : 0);
}

void tJinaStavba::PosunRohyDlePresahu(tBod rohy[4]) const {
    // Expects the corners in the order of DejRohy: 0 and 1 lie on the side of Presah1, 0 and 3 at
    // the end of PresahPodelny1. Roof type 2 takes no overhang, and Zobraz leaves out its dashed
    // lines as well.
    if (Typ == 2) return;
    const auto posun = [](tBod &r, const tBod &od, double o) {
        const double dx = r.xx - od.xx, dy = r.yy - od.yy, l = std::hypot(dx, dy);
        // Coincident corners give no direction, and a zero, negative or NaN overhang moves
        // nothing.
        if (!(l > 0) || !(o > 0)) return;
        r.xx += dx / l * o;
        r.yy += dy / l * o;
    };
    // Directions come from the corners themselves, so they follow the rotation.
    const tBod p[4] = {rohy[0], rohy[1], rohy[2], rohy[3]};
    if (Sirka > 0) {
        posun(rohy[0], p[3], Presah1);
        posun(rohy[1], p[2], Presah1);
        posun(rohy[2], p[1], Presah2);
        posun(rohy[3], p[0], Presah2);
    }
    if (Delka > 0) {
        posun(rohy[0], p[1], PresahPodelny1);
        posun(rohy[3], p[2], PresahPodelny1);
        posun(rohy[1], p[0], PresahPodelny2);
        posun(rohy[2], p[3], PresahPodelny2);
    }
}

uint16_t tJinaStavba::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 5;
        kdo->KKat = 42;
        // The sizes and the area are those of the walls; overhangs are not counted.
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Délka %f, šířka %f, výšky %f a %f"), {Delka, Sirka, Vyska1, Vyska2});
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("plocha %.2f m²"), {Delka * Sirka}) + QStringLiteral(", ") +
                     UNI::FormatCisla(QStringLiteral("obvod %.2f m"), {2 * (Delka + Sirka)});
    }
    return kpJinaStavba;
}

void tJinaStavba::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    // The older angle is in whole degrees with the opposite sense, so 90 becomes minus half of pi.
    // The two numbers after it are read only to reach the width, which is stored before the
    // length.
    Uhel = -ReadValueStrict<int16_t>(s) * M_PI / 180;
    ReadValueStrict<int16_t>(s);
    ReadValueStrict<int16_t>(s);
    Sirka = Rozmer(ReadValueStrict<int16_t>(s), info);
    Delka = Rozmer(ReadValueStrict<int16_t>(s), info);
    Vyska1 = Rozmer(ReadValueStrict<int16_t>(s), info);
    Vyska2 = Rozmer(ReadValueStrict<int16_t>(s), info);
    SirkaOkna = Rozmer(ReadValueStrict<int16_t>(s), info);
    MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    Typ = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 130) ReadValueStrict<int16_t>(s);
}

void tJinaStavba::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (!pouzite) return;
    tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialStrechy}, *pouzite);
    ObjektyNaZdi.DejExterniTextury(pouzite);
}

// The wall rectangle and the roof outline are its lines; the dashed overhang and the hatch lie
// within them.
void tJinaStavba::PripravBBox2D() { PripravBBoxZCar2DSPresahem(PresahObjektuNaZdech(ObjektyNaZdi)); }

void tJinaStavba::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    // A non-finite size would spoil the coordinates of nearly each line below, so nothing is
    // drawn.
    if (!std::isfinite(Sirka) || !std::isfinite(Delka)) return;
    tUniCanvas &c = *kde->UniCanvas;
    const double u = Uhel + au;
    // Takes both ends in the building's own axes, so the roof lines below can be written as if it
    // were neither turned nor moved.
    const auto usecka = [&](double x1, double y1, double x2, double y2) {
        const tBod a = JinaNaPlan(x1, y1, ax, ay, u), b = JinaNaPlan(x2, y2, ax, ay, u);
        c.Line(a.xx, a.yy, b.xx, b.yy);
    };
    c.Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 42, nullptr, 0);
    if (Komunikace::BudeSrafovat(kde, Sel != 0, Srafovani)) {
        tBod rohy[4];
        // The corners are asked for without position and angle, because JinaNaPlan adds the
        // drawing position and the extra turn au, which DejRohy does not know.
        DejRohy(rohy, true, false);
        PosunRohyDlePresahu(rohy);
        std::vector<tBod> body;
        for (const tBod &r : rohy) body.push_back(JinaNaPlan(r.xx, r.yy, ax, ay, u));
        Komunikace::Vysrafuj(kde, this, Sel != 0, Srafovani, body);
    }
    // Left, right, front and back of the walls about the centre. Front is the negative y end,
    // where PresahPodelny1 applies.
    const double l = -Sirka / 2, r = Sirka / 2, f = -Delka / 2, b = Delka / 2;
    {
        std::vector<tBod> obdelnik;
        for (const auto &[x, y] : {std::pair{l, f}, std::pair{l, b}, std::pair{r, b}, std::pair{r, f}})
            obdelnik.push_back(JinaNaPlan(x, y, ax, ay, u));
        Komunikace::KresliBody(kde, obdelnik, true);
    }
    // Roof lines.
    if (Typ == 0 && Sirka > 0.05) usecka(r - 0.05, f, r - 0.05, b);
    if (Typ == 1 && Sirka > 0.05) {
        usecka(-0.025, f, -0.025, b);
        usecka(0.025, f, 0.025, b);
    }
    // The ridge runs midway between the roof's edges, not the walls. With width 4, Presah1 0.5 and
    // Presah2 0.9 the edges are at -2.5 and 2.9, and the middle is 0.2.
    if (Typ == 3 || Typ == 4) usecka((Presah2 - Presah1) / 2, f, (Presah2 - Presah1) / 2, b);
    // Roof division.
    if (SirkaOkna > 0.001) {
        // A negative or NaN stored length divides nothing.
        const double podil = Delka / SirkaOkna;
        // The requested spacing is rounded to a whole number of equal fields: length 10 with
        // spacing 3 gives 3 fields and lines at 3.33 and 6.67 from the front. The cap is applied
        // before the conversion to int, so a huge ratio cannot overflow it. A result below 2 draws
        // no line.
        const double n = podil > 0 ? std::nearbyint(std::min(podil, kNejviceDeleniStrechy)) : 0;
        for (int j = 1; j < int(n); ++j) usecka(l, f + j * Delka / n, r, f + j * Delka / n);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    if (ObjektyNaZdi.Count() > 0) {
        UniBarvaBgra(kde, 42, nullptr, 50);
        ObjektyNaZdi.Zobraz(kde, this, Sel != 0, 1.0, 1.0);
    }
    // The overhang, dashed.
    const bool presah = PresahPodelny1 != 0 || PresahPodelny2 != 0 || Presah1 > 0 || Presah2 > 0;
    // Leaves before the pen is set to dashes, so there is nothing to restore on this path.
    if (!ZobrazitPresahVPudorysu || Typ == 2 || !presah) return;
    c.XXPen.SetStyle(psDash);
    c.Brush.SetStyle(bsClear);
    // Negative side overhangs count as 0 here, so the front and back lines never end inside the
    // side walls.
    const double p1 = std::max(0.0, Presah1), p2 = std::max(0.0, Presah2);
    if (Presah1 > 0) {
        usecka(l - Presah1, f - PresahPodelny1, l - Presah1, b + PresahPodelny2);
        // Without an overhang at this end no front line is drawn to meet the side line, so a short
        // piece joins it to the wall corner.
        if (PresahPodelny1 == 0) usecka(l - Presah1, f, l, f);
        if (PresahPodelny2 == 0) usecka(l - Presah1, b, l, b);
    }
    if (Presah2 > 0) {
        usecka(r + Presah2, f - PresahPodelny1, r + Presah2, b + PresahPodelny2);
        if (PresahPodelny1 == 0) usecka(r + Presah2, f, r, f);
        if (PresahPodelny2 == 0) usecka(r + Presah2, b, r, b);
    }
    if (PresahPodelny1 != 0) {
        usecka(l - p1, f - PresahPodelny1, r + p2, f - PresahPodelny1);
        // Type 1 carries its centre line on across the overhang, here as one dashed line.
        if (Typ == 1) usecka(0, f, 0, f - PresahPodelny1);
        // With no overhang on that side, the end of the front line is joined back to the wall
        // corner.
        if (Presah1 == 0) usecka(l, f, l, f - PresahPodelny1);
        if (Presah2 == 0) usecka(r, f, r, f - PresahPodelny1);
    }
    if (PresahPodelny2 != 0) {
        usecka(l - p1, b + PresahPodelny2, r + p2, b + PresahPodelny2);
        if (Typ == 1) usecka(0, b, 0, b + PresahPodelny2);
        if (Presah1 == 0) usecka(l, b, l, b + PresahPodelny2);
        if (Presah2 == 0) usecka(r, b, r, b + PresahPodelny2);
    }
    // The pen belongs to the shared canvas; left dashed, it could show in what is drawn next.
    c.XXPen.SetStyle(psSolid);
}
