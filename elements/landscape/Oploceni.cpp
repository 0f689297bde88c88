/*
 * Implements a fence and a palisade, two elements that follow a polyline, with their storage,
 * import and plan drawing. Both are drawn alike: PrvniCaraVPudorysu flattens the first line into
 * plan points, and tVlnLine cuts the path between them and calls back to draw the pieces. The
 * callbacks get their sizes through an untyped pointer, so its target must have the expected type
 * and live until Close. A selected element shows its bare line and the base class's drawing
 * instead. The palisade also keeps a stake count derived from its length.
 */
#include "elements/landscape/Oploceni.h"

#include <algorithm>
#include <climits>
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
#include "project/VlnLine.h"

namespace {

// A field of absurd length would otherwise ask for millions of signs.
constexpr int kNejviceDilkuPole = 1000;

// The first line in absolute plan coordinates, curve points flattened.
std::vector<tBod> PrvniCaraVPudorysu(tPlatno *kde, const tLomenice &prvek, double ax, double ay, double uhel) {
    std::vector<tBod> body;
    // An empty result tells the caller there is nothing to draw: no line, fewer than two vertices
    // or a point that is not finite.
    if (prvek.DejPocetCar() < 1) return body;
    const tLomenaCara &l = prvek.Cara(0);
    if (l.PocetVrcholu() < 2) return body;
    tObrysPresny o;
    // The closing flag is masked out, so the vertices are taken as an open line.
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary & ~tcUzavrena, uhel, ax, ay);
    Komunikace::BodyProKresleni(kde, o, true, body);
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return {};
    return body;
}

void KruhVidet(tPlatno *kde, double x, double y, double r) {
    // The negated test also rejects a NaN radius, and circles outside the visible limits are
    // skipped.
    if (!(r > 0) || kde->ObdelnikMinMaxJeMimoLimity(x - r, y - r, x + r, y + r)) return;
    kde->UniCanvas->Ellipse(x - r, y - r, x + r, y + r);
}

// What PolePlotu and KonecPlotu receive through the untyped pointer; both cast it back to exactly
// this type.
struct tDataPlotu {
    const tPlot *plot;
    double r;  // post radius
};

// Draws one field: the post at its start, the line and the marks of its material. The post at the
// far end belongs to the next field or, at the end of the fence, to KonecPlotu.
void PolePlotu(tPlatno *kde, void *data, int32_t, double x1, double y1, double x2, double y2) {
    const auto &d = *static_cast<const tDataPlotu *>(data);
    tUniCanvas &c = *kde->UniCanvas;
    KruhVidet(kde, x1, y1, d.r);
    c.Line(x1, y1, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    // A field of no length has no direction, and the division below would give NaN.
    if (!(l > 0)) return;
    // (tx, ty) is the unit vector along the field and (mx, my) the same turned left by a right
    // angle, so the marks stand on one side of the fence.
    const double tx = dx / l, ty = dy / l, mx = -ty, my = tx;
    const int N = Oploceni::PocetDilkuPole(l);
    // Both ends are left out because posts stand there: a field of length 3 has N = 3 and marks at
    // one and two thirds.
    for (int v = 1; v < N; ++v) {
        const double px = x1 + dx * v / N, py = y1 + dy * v / N;
        if (d.plot->MaterialPole == tPlot::mpSvisleLatky) {
            c.Line(px, py, px + 0.1 * mx, py + 0.1 * my);
        } else if (d.plot->MaterialPole == tPlot::mpPletivo) {
            // A V with its tip on the line and its arms 0.1 forwards and back along the field, 0.1
            // out to the side.
            const tBod b[3] = {{px + 0.1 * tx + 0.1 * mx, py + 0.1 * ty + 0.1 * my},
                               {px, py},
                               {px - 0.1 * tx + 0.1 * mx, py - 0.1 * ty + 0.1 * my}};
            c.PolyLine(b, 3);
        }
    }
}

void KonecPlotu(tPlatno *kde, void *data, int32_t, double, double, double x2, double y2) {
    KruhVidet(kde, x2, y2, static_cast<const tDataPlotu *>(data)->r);
}

// Here the pointer leads to a plain double, the stake's diameter, unlike the fence's callbacks.
void KulPalisady(tPlatno *kde, void *data, int32_t, double x1, double y1, double, double) {
    KruhVidet(kde, x1, y1, *static_cast<const double *>(data) / 2);
}

} // namespace

int Oploceni::PocetDilkuPole(double delka) {
    if (!std::isfinite(delka)) return 2;
    const double n = std::nearbyint(std::min(delka, double(kNejviceDilkuPole)));
    return n >= 3 ? int(n) : 2;
}

// --- fence ----------------------------------------------------------------------------------

tPlot::tPlot(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tPlot::VratitVychoziTvar() {
    // The old lines go first so that the default one, 3 long and centred on the insertion point,
    // becomes the first line, the one that gets drawn.
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF001);
}

void tPlot::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, SirkaPole, Barva, MaterialPole, PrumerSloupku, PoleOdSloupku, PrevyseniSloupku,
                BarvaSloupku);
}

void tPlot::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Vyska, SirkaPole, Barva, MaterialPole);
    // Records up to 4010 end before the post's values, which then keep what the object holds.
    if (ReadVersion() > 4010) ReadValuesStrict(s, PrumerSloupku, PoleOdSloupku, PrevyseniSloupku, BarvaSloupku);
}

void tPlot::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPlot *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Vyska = z->Vyska;
    SirkaPole = z->SirkaPole;
    Barva = z->Barva;
    MaterialPole = z->MaterialPole;
    PrumerSloupku = z->PrumerSloupku;
    PoleOdSloupku = z->PoleOdSloupku;
    PrevyseniSloupku = z->PrevyseniSloupku;
    BarvaSloupku = z->BarvaSloupku;
}

void tPlot::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    const uint8_t vypln = ReadValueStrict<uint8_t>(s);
    // The stored value counts from 1, so 0 and 1 both become 0 and 3 becomes 2.
    MaterialPole = vypln ? uint8_t(vypln - 1) : 0;
    // The old record is read by position: these skips must keep their exact lengths or the values
    // after them would be read from the wrong bytes.
    UNI::PreskocBajty(s, 1 + 2);
    // Old lengths are whole numbers scaled by info.mul / 10000: 250 with a scale of 100 gives 2.5.
    SirkaPole = ReadValueStrict<int16_t>(s) * info.mul / 10000;
    UNI::PreskocBajty(s, 2 + 2 + 1);
    Barva = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 130) UNI::PreskocBajty(s, 2);
}

uint16_t tPlot::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 7;
        kdo->KKat = 33;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Výška %f, šířka pole %f"), {Vyska, SirkaPole});
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("délka %.2f m"),
                                      {const_cast<tPlot *>(this)->SpocitejDelku(false)});
    }
    return kpPlot;
}

void tPlot::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 33, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const std::vector<tBod> body = PrvniCaraVPudorysu(kde, *this, ax, ay, Uhel + au);
    if (Sel) {
        Komunikace::KresliBody(kde, body, false);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }
    if (body.size() < 2 || !std::isfinite(SirkaPole)) return;
    // A damaged or negative diameter becomes radius 0, so only the posts disappear and the fields
    // are still drawn.
    tDataPlotu data{this, std::isfinite(PrumerSloupku) ? std::max(0.0, PrumerSloupku / 2) : 0.0};
    tVlnLine vln;
    // Each segment is cut on its own into the whole number of equal fields nearest to the
    // field width, so that a post stands at every vertex.
    vln.Init(kde, true, body[0].xx, body[0].yy, &PolePlotu, &KonecPlotu, false, false, true, SirkaPole, 0, &data);
    // A segment of 7 with a field width of 3 thus becomes two fields of 3.5.
    for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
    vln.Close();
}

// --- palisade -------------------------------------------------------------------------------

tPalisada::tPalisada(tProjekt *projekt) : tLomenice(projekt) {
    Material.SetBarva(6, 0, 0);
    VratitVychoziTvar();
}

void tPalisada::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF003);
}

void tPalisada::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska1, Vyska2, Prumer);
    Material.Put(s);
    WriteValues(s, Pocet, uint8_t(VyskyNadTerenem));
}

void tPalisada::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska1, Vyska2, Prumer);
    // Up to 3634 a single colour byte stands in the place of the whole material, so exactly one of
    // the two forms must be read.
    if (v > 3634) Material.Get(s);
    else Material.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    Pocet = ReadValueStrict<int32_t>(s);
    if (v > 3662) VyskyNadTerenem = ReadValueStrict<uint8_t>(s) != 0;
}

void tPalisada::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPalisada *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Vyska1 = z->Vyska1;
    Vyska2 = z->Vyska2;
    VyskyNadTerenem = z->VyskyNadTerenem;
    Prumer = z->Prumer;
    Material.Assign(&z->Material);
}

void tPalisada::PrepoctiPocet() {
    // The stakes stand side by side, so the length divided by the diameter counts them, and one
    // more is added for the start: 3 at a diameter of 0.25 gives 13.
    const double n = SpocitejDelku(false) / Prumer;
    // A diameter of 0 (or a damaged value) gives no count: one stake stands at the start.
    if (!std::isfinite(n) || n < 0) Pocet = 1;
    else Pocet = int32_t(std::min(n, double(INT32_MAX - 1))) + 1;
}

void tPalisada::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // The count is left alone when a change is only beginning or the element is being deleted;
    // other changes may have altered the length.
    if (zmena != chZacinaMenit && zmena != chMazani) PrepoctiPocet();
}

void tPalisada::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // The diameter comes from the size in the import information and not from the record itself.
    Prumer = info.sx * info.mul / 10000;
    Material.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    if (info.OpeningVer <= 150) {
        // Up to 150 there is one height for both ends, also taken from that information, and the
        // record holds no count.
        Vyska1 = Vyska2 = info.sy * info.mul / 10000;
        Pocet = 1;
    } else {
        Pocet = ReadValueStrict<int16_t>(s);
        Vyska1 = ReadValueStrict<int16_t>(s) * info.mul / 10000;
        Vyska2 = ReadValueStrict<int16_t>(s) * info.mul / 10000;
    }
}

// Replaces the imported count by one worked out from the line's length and the diameter.
void tPalisada::ImportZeStareVerze_Loading() { PrepoctiPocet(); }

void tPalisada::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) Material.PridejPouzitouExtTexturu(*pouzite);
}

uint16_t tPalisada::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 7;
        kdo->KKat = 43;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Délka %f, počet kůlů: %d"),
                                      {const_cast<tPalisada *>(this)->SpocitejDelku(false), double(Pocet)});
    }
    return kpPalisada;
}

void tPalisada::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 43, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const std::vector<tBod> body = PrvniCaraVPudorysu(kde, *this, ax, ay, Uhel + au);
    if (Sel) {
        Komunikace::KresliBody(kde, body, false);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }
    // Stakes of no thickness are not drawn; the cutter itself bounds the count per segment.
    if (body.size() < 2 || !(Prumer > 0) || !std::isfinite(Prumer)) return;
    // The callbacks read the diameter through this local, which has to live until Close.
    // KulPalisady serves both as the step and as the end callback, each time drawing a circle
    // about the first point it is given.
    double prumer = Prumer;
    tVlnLine vln;
    // Every stake stands the diameter away from the previous one in a straight line, also
    // across corners.
    vln.Init(kde, true, body[0].xx, body[0].yy, &KulPalisady, &KulPalisady, true, false, false, Prumer, 0, &prumer);
    for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
    vln.Close();
}
