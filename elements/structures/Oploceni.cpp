/*
 * Stores, imports and draws fences and palisades that run along the first line of their tLomenice.
 * Drawing flattens that line into points and feeds them to a tVlnLine, which cuts it and calls
 * back a function for the fields or stakes, handing over a pointer to data on the drawing method's
 * stack. The 3D callbacks build on the colour, material and texture state set up before the
 * cutting starts, so a callback that changes it must put it back. For palisades the stake count is
 * kept apart from the drawing and sets how fast the stake heights change.
 */
#include "elements/structures/Oploceni.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <GL/gl.h>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Plochy3D.h"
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
    // A missing line or one with fewer than two vertices gives an empty result, which the drawing
    // methods catch by testing for fewer than two points.
    if (prvek.DejPocetCar() < 1) return body;
    const tLomenaCara &l = prvek.Cara(0);
    if (l.PocetVrcholu() < 2) return body;
    tObrysPresny o;
    // The closed flag is masked out, so the line is taken as open even when its flags say
    // otherwise.
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary & ~tcUzavrena, uhel, ax, ay);
    Komunikace::BodyProKresleni(kde, o, true, body);
    // One point that is not finite drops the whole line, so the cutter gets no NaN or infinite
    // vertex.
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return {};
    return body;
}

void KruhVidet(tPlatno *kde, double x, double y, double r) {
    // The negated test also refuses a NaN radius. Posts or stakes outside the visible limits are
    // skipped before they reach the canvas.
    if (!(r > 0) || kde->ObdelnikMinMaxJeMimoLimity(x - r, y - r, x + r, y + r)) return;
    kde->UniCanvas->Ellipse(x - r, y - r, x + r, y + r);
}

// Reaches the plan callbacks through the cutter's untyped pointer, so the type here and the casts
// in PolePlotu and KonecPlotu must change together.
struct tDataPlotu {
    const tPlot *plot;
    double r;  // post radius
};

// Draws the post at the field's first point only, then the field's line and infill marks. The post
// at the second point is left to the next field or to KonecPlotu; drawing it here too would double
// the inner posts.
void PolePlotu(tPlatno *kde, void *data, int32_t, double x1, double y1, double x2, double y2) {
    const auto &d = *static_cast<const tDataPlotu *>(data);
    tUniCanvas &c = *kde->UniCanvas;
    KruhVidet(kde, x1, y1, d.r);
    c.Line(x1, y1, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    if (!(l > 0)) return;
    // t is the unit vector along the field and m is t turned 90 degrees anticlockwise, so the
    // marks lie on one side of the line, which depends on the drawing direction.
    const double tx = dx / l, ty = dy / l, mx = -ty, my = tx;
    // Marks stand at the inner division points only, as the ends belong to the posts. A field from
    // (0,0) to (2,0) gets N = 2 and one mark at (1,0).
    const int N = Oploceni::PocetDilkuPole(l);
    for (int v = 1; v < N; ++v) {
        const double px = x1 + dx * v / N, py = y1 + dy * v / N;
        if (d.plot->MaterialPole == tPlot::mpSvisleLatky) {
            c.Line(px, py, px + 0.1 * mx, py + 0.1 * my);
        } else if (d.plot->MaterialPole == tPlot::mpPletivo) {
            // An open V with its tip on the line: for the tip (1,0) and a field along +x it runs
            // from (1.1,0.1) through (1,0) to (0.9,0.1).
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

// The data here is a bare pointer to the diameter as a double, not a struct; it is halved for the
// radius.
void KulPalisady(tPlatno *kde, void *data, int32_t, double x1, double y1, double, double) {
    KruhVidet(kde, x1, y1, *static_cast<const double *>(data) / 2);
}

// --- the fence in 3D

struct tDataPlotuGL {
    const tPlot *plot;
    const tTerenD3 *teren;
    int textura;  // built-in fence texture, -1 for a solid infill
};

// The ground under a point of the fence; a point beside the terrain stands on the plain ground.
bool PlotVyskaVBode(const tDataPlotuGL &d, double x, double y, double &z, bool *naTerenu = nullptr) {
    bool na = false;
    z = Plochy3D::VyskaZeme(d.teren, x, y, &na);
    // Only ground found on the terrain is raised by 0.01. The flag tells the caller whether this
    // happened, so that PolePlotuGL can take it back for posts.
    if (na) z += 0.01;
    if (naTerenu) *naTerenu = na;
    return true;
}

// Draws the panel of one field and then the post at its first point. It expects the panel's colour
// and texture to be current on entry and leaves them so for the next call.
void PolePlotuGL(tPlatno *kde, void *data, int32_t, double x1, double y1, double x2, double y2) {
    const auto &d = *static_cast<const tDataPlotuGL *>(data);
    const tPlot &p = *d.plot;
    // The panel keeps clear of the post's axis by the post radius plus the gap, negative values
    // counting as 0. With a post of 0.1 and a gap of 0.05, odstup is 0.1 and a field 2.5 long gets
    // a panel 2.3 long.
    const double r = std::max(0.0, p.PrumerSloupku / 2), odstup = std::max(0.0, p.PoleOdSloupku) + r;
    const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    // A field too short for both clearances gets no panel, but its post is still drawn below.
    if (p.Vyska > 0 && l > 2 * odstup && std::isfinite(l)) {
        const double tx = dx / l, ty = dy / l;
        const double sx = x1 + odstup * tx, sy = y1 + odstup * ty, ex = x2 - odstup * tx, ey = y2 - odstup * ty;
        double zs = 0, ze = 0;
        bool naTerenuS = false, naTerenuE = false;
        if (PlotVyskaVBode(d, sx, sy, zs, &naTerenuS) && PlotVyskaVBode(d, ex, ey, ze, &naTerenuE)) {
            zs += p.NadTerenem;
            ze += p.NadTerenem;
            // The top edge must be computed before the bottom is lowered to MinZ, otherwise the
            // panel would sink with it instead of following the ground.
            const double hs = zs + p.Vyska, he = ze + p.Vyska;
            // On a terrain the panel reaches into the ground everywhere; its top follows it.
            // Beside the terrain it stands on the plain ground.
            if (d.teren && p.NadTerenem == 0) {
                // Each end is decided on its own: a panel leaving the terrain has one end reaching
                // down to MinZ and the other on the plain ground.
                if (naTerenuS) zs = d.teren->MinZ();
                if (naTerenuE) ze = d.teren->MinZ();
            }
            // Plan y becomes -z and the height becomes y in OpenGL. The corners go start bottom,
            // start top, end top, end bottom.
            const float b[12] = {float(sx), float(zs), float(-sy), float(sx), float(hs), float(-sy),
                                 float(ex), float(he), float(-ey), float(ex), float(ze), float(-ey)};
            if (d.textura >= 0) D3::NastavTexturuSvisle(0, dx, dy, 12);
            D3::VykresliPolygon(kde, 4, b, false);
        }
    }
    double z = 0;
    bool naTerenu = false;
    if (p.PrumerSloupku > 0 && PlotVyskaVBode(d, x1, y1, z, &naTerenu)) {
        // Takes back the 0.01 added in PlotVyskaVBode, so the post starts at the ground itself and
        // not above it.
        if (naTerenu) z -= 0.01;
        // Posts are plain cylinders in their own colour; the next panel takes its own again.
        D3::ZapniTextury(false);
        if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[p.BarvaSloupku]);
        glPushMatrix();
        glTranslated(x1, z + p.NadTerenem, -y1);
        // A post is as high as the panel plus its overhang, which may be negative; the sum is held
        // at 0 or more.
        D3::VykresliValec(kde, true, false, r, r, std::max(0.0, p.Vyska + p.PrevyseniSloupku), 12, 1);
        glPopMatrix();
        // Restores what the next panel relies on, since the colour and texture are set only once
        // in tPlot::Zobraz_GL.
        if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[p.Barva]);
        if (d.textura >= 0) D3::ZapniTextury(true);
    }
}

// --- the palisade in 3D

struct tDataPalisadyGL {
    const tPalisada *palisada;
    const tTerenD3 *teren;
    int32_t k;  // stakes drawn so far
};

// Draws one stake. Its position is relative to the palisade's own X and Y, as tPalisada::Zobraz_GL
// has already moved the matrix there.
void KulPalisadyGL(tPlatno *kde, void *data, int32_t, double x1, double y1, double, double) {
    auto &d = *static_cast<tDataPalisadyGL *>(data);
    const tPalisada &p = *d.palisada;
    const int32_t n = p.Pocet >= 2 ? p.Pocet - 1 : 1;
    // Heights run linearly from Vyska1 to Vyska2 over Pocet - 1 steps: for 5 stakes from 1 to 2
    // they are 1, 1.25, 1.5, 1.75 and 2. The counter moves on here, before the early return, so a
    // stake that is skipped still takes its step. n is at least 1 to avoid dividing by zero.
    double h = p.Vyska1 + (p.Vyska2 - p.Vyska1) * double(d.k++) / n, zaklad = 0;
    if (!d.teren) {
        // Absolute heights mean nothing without a terrain: the stakes stand low.
        if (!p.VyskyNadTerenem) h = std::clamp(h, 0.01, 0.2);
    } else if (p.VyskyNadTerenem) {
        bool naTerenu = false;
        // The terrain is asked in absolute coordinates, so X and Y are added back.
        zaklad = Plochy3D::VyskaZeme(d.teren, p.X + x1, p.Y + y1, &naTerenu);
        if (naTerenu) zaklad += 0.01;
    } else {
        // Here the heights are absolute levels of the stake tops. The stake rises from the
        // terrain's lowest level: with MinZ 200 and a top at 203 it is 3 high.
        zaklad = d.teren->MinZ();
        h -= zaklad;
    }
    // Also drops stakes whose absolute top is not above MinZ.
    if (!(h > 0) || !std::isfinite(h)) return;
    glPushMatrix();
    glTranslated(x1, zaklad, -y1);
    // A colour material is a tile of its colour too: the stake takes its coordinates either way.
    D3::VykresliValec(kde, false, true, p.Prumer / 2, p.Prumer / 2, h, 20, 1);
    glPopMatrix();
}

} // namespace

// Number of parts a fence field is divided into: its length rounded to a whole number, from 2 up
// to kNejviceDilkuPole. 3.4 gives 3, 0.7 gives 2, 5000 gives 1000, and NaN or infinity gives 2.
int Oploceni::PocetDilkuPole(double delka) {
    if (!std::isfinite(delka)) return 2;
    const double n = std::nearbyint(std::min(delka, double(kNejviceDilkuPole)));
    return n >= 3 ? int(n) : 2;
}

// --- fence ----------------------------------------------------------------------------------

tPlot::tPlot(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

// Replaces all lines by a single straight one, 3 long and centred on the element's origin.
void tPlot::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF001);
}

// The order and types written here are the file format and must match Get.
void tPlot::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, SirkaPole, Barva, MaterialPole, PrumerSloupku, PoleOdSloupku, PrevyseniSloupku,
                BarvaSloupku);
}

void tPlot::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Vyska, SirkaPole, Barva, MaterialPole);
    // Files up to version 4010 have no post values, so the object keeps those it already has.
    if (ReadVersion() > 4010) ReadValuesStrict(s, PrumerSloupku, PoleOdSloupku, PrevyseniSloupku, BarvaSloupku);
}

void tPlot::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPlot *>(zdroj);
    // A source of another type gives only what tLomenice::Assign takes from it.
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

// The old record is read by position: the skipped bytes must stay exactly where they are, or all
// later values shift.
void tPlot::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    const uint8_t vypln = ReadValueStrict<uint8_t>(s);
    // The stored infill is one higher than MaterialPole: 2 becomes 1, while both 0 and 1 become 0.
    MaterialPole = vypln ? uint8_t(vypln - 1) : 0;
    UNI::PreskocBajty(s, 1 + 2);
    SirkaPole = info.Delka(ReadValueStrict<int16_t>(s));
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

// The posts stand on the line and the marks of the infill reach 0.1 m to each side of it.
void tPlot::PripravBBox2D() { PripravBBoxZCar2DSPresahem(std::max(std::fabs(PrumerSloupku) / 2, 0.15)); }

void tPlot::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 33, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const std::vector<tBod> body = PrvniCaraVPudorysu(kde, *this, ax, ay, Uhel + au);
    // A selected fence shows only its bare line and the base class's drawing, without posts or
    // infill marks.
    if (Sel) {
        Komunikace::KresliBody(kde, body, false);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }
    if (body.size() < 2 || !std::isfinite(SirkaPole)) return;
    tDataPlotu data{this, std::isfinite(PrumerSloupku) ? std::max(0.0, PrumerSloupku / 2) : 0.0};
    tVlnLine vln;
    // Each segment is cut on its own into the whole number of equal fields nearest to the
    // field width, so that a post stands at every vertex.
    vln.Init(kde, true, body[0].xx, body[0].yy, &PolePlotu, &KonecPlotu, false, false, true, SirkaPole, 0, &data);
    // Starts at 1 because Init already got the first point.
    for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
    vln.Close();
}

void tPlot::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    if (!std::isfinite(Vyska) || !std::isfinite(PrumerSloupku) || !std::isfinite(PoleOdSloupku)) return;
    // The points are absolute here, so no matrix is moved and the callback can ask the terrain
    // with them directly.
    const std::vector<tBod> body = PrvniCaraVPudorysu(kde, *this, X, Y, Uhel);
    if (body.size() < 2) return;
    D3::NastavRezimBarev(kde, 2, false);
    tDataPlotuGL data{this, D3::AktTeren(kde),
                      MaterialPole == mpPletivo         ? 0
                      : MaterialPole == mpSvisleLatky    ? 1
                      : MaterialPole == mpVodorovneLatky ? 2
                                                         : -1};
    if (data.textura >= 0) {
        D3::PripravVestavenouTexturu(kde, data.textura, 1);
        D3::ZapniTextury(true);
    }
    if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[Barva]);
    tVlnLine vln;
    // The same callback serves as field and end function, so the closing call goes through
    // PolePlotuGL too.
    vln.Init(kde, true, body[0].xx, body[0].yy, &PolePlotuGL, &PolePlotuGL, false, false, true, SirkaPole, 0, &data);
    for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
    vln.Close();
    // Leaves texturing and the alpha test off for whatever is drawn next.
    D3::ZapniTextury(false);
    glDisable(GL_ALPHA_TEST);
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
    // Files up to version 3634 hold a single colour byte in place of the material.
    if (v > 3634) Material.Get(s);
    else Material.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    Pocet = ReadValueStrict<int32_t>(s);
    // Files up to version 3662 lack this flag; the current value stays.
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

// Counts the whole diameters that fit into the length, plus the stake at the start: a length of
// 3.1 with a diameter of 0.25 gives 12.4, so 13 stakes. The quotient is capped one below INT32_MAX
// so that adding 1 cannot overflow.
void tPalisada::PrepoctiPocet() {
    const double n = SpocitejDelku(false) / Prumer;
    // A diameter of 0 (or a damaged value) gives no count: one stake stands at the start.
    if (!std::isfinite(n) || n < 0) Pocet = 1;
    else Pocet = int32_t(std::min(n, double(INT32_MAX - 1))) + 1;
}

void tPalisada::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // The base class handles the change first, then the count is taken again. The start of a
    // change and a deletion leave it alone.
    if (zmena != chZacinaMenit && zmena != chMazani) PrepoctiPocet();
}

void tPalisada::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    // Stakes of no thickness are not drawn.
    if (!(Prumer > 0) || !std::isfinite(Prumer) || !std::isfinite(Vyska1) || !std::isfinite(Vyska2)) return;
    // Unlike the fence, the points stay relative to the element; the translation by X and Y below
    // moves them into place.
    const std::vector<tBod> body = PrvniCaraVPudorysu(kde, *this, 0, 0, Uhel);
    if (body.size() < 2) return;
    D3::NastavRezimBarev(kde, 2, false);
    glPushMatrix();
    glTranslated(X, 0, -Y);
    Material.mglPriprav(kde);
    // The stake counter starts at 0 on every drawing, so the first stake gets Vyska1.
    tDataPalisadyGL data{this, D3::AktTeren(kde), 0};
    tVlnLine vln;
    // The spacing is held at 0.01 or more to bound the number of cylinders, while thinner stakes
    // keep their own diameter.
    vln.Init(kde, true, body[0].xx, body[0].yy, &KulPalisadyGL, &KulPalisadyGL, true, false, false,
             std::max(0.01, Prumer), 0, &data);
    for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
    vln.Close();
    D3::ZapniTextury(false);
    glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}

void tPalisada::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    Prumer = info.Delka(info.sx);
    Material.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    // Records up to version 150 carry one height, taken from info.sy, and no count. Later ones
    // store the count and both heights, in this order.
    if (info.OpeningVer <= 150) {
        Vyska1 = Vyska2 = info.Delka(info.sy);
        Pocet = 1;
    } else {
        Pocet = ReadValueStrict<int16_t>(s);
        Vyska1 = info.Delka(ReadValueStrict<int16_t>(s));
        Vyska2 = info.Delka(ReadValueStrict<int16_t>(s));
    }
}

// The count taken from the old record is replaced by one computed from the line's length and the
// diameter.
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

// Stakes are centred on the line, so they reach half a diameter beyond it.
void tPalisada::PripravBBox2D() { PripravBBoxZCar2DSPresahem(std::fabs(Prumer) / 2); }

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
    // KulPalisady reads the diameter through the untyped pointer, so this local must stay a double
    // and live until the line is closed.
    double prumer = Prumer;
    tVlnLine vln;
    // Every stake stands the diameter away from the previous one in a straight line, also
    // across corners.
    vln.Init(kde, true, body[0].xx, body[0].yy, &KulPalisady, &KulPalisady, true, false, false, Prumer, 0, &prumer);
    for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
    vln.Close();
}
