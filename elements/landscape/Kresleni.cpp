/*
 * Implements four plan drawing elements (segment, circle, arc and curve): saving, copying, handle
 * editing, hit testing, measuring, and drawing in 2D and 3D. Shapes are kept in element
 * coordinates around the insertion point X, Y and turned by Uhel, so drawing rotates first and
 * then shifts. An edit reaches an element as ZmenBodCary, which changes the shape, and Changed,
 * which settles it; the arc also needs Changed with chZacinaMenit beforehand, because its drag
 * works from points recorded there. Put and Get must keep the same field order, with version
 * checks for fields that older files lack. The curve can also export itself to an ESRI target.
 */
#include "elements/landscape/Kresleni.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "canvas/gl/PrijemcePloch.h"
#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/gl/D3.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/ZnackyKonceCary.h"
#include "project/CilExportuEsri.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"

namespace {

// Older files keep the 3D colour as a byte of the old palette.
TAlphaColor CtiBarvu3D(TStream &s) {
    // The two forms are read differently, so the call must come exactly where the colour stands in
    // the stream; a wrong choice would shift whatever is read after it.
    if (ReadVersion() < 5077) return UNI::NactiBarvuPalety(s);
    return ReadValueStrict<uint32_t>(s);
}

// Turns a point about the origin, counterclockwise with y upwards: (2, 0) turned by a quarter turn
// gives (0, 2). The shift to the insertion point is left to the caller.
tBod OtocBodKresleni(double x, double y, double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {x * c - y * s, x * s + y * c};
}

// Squared distance from p to the segment a-b: to the foot when it lies on the segment, else
// to the nearer end.
double VzdalenostKUseckeKresleni2(const tBod &p, const tBod &a, const tBod &b) {
    // t is the position of the foot along a-b, 0 at a and 1 at b. For p (1, 3), a (-2, 0) and b
    // (2, 0), t is 12 / 16 = 0.75, the foot is (1, 0) and the result is 9.
    const double dx = b.xx - a.xx, dy = b.yy - a.yy;
    const double d2 = dx * dx + dy * dy;
    // A segment of zero length has no direction to divide by; it falls through to the end
    // distances, which are then equal.
    if (d2 > 0) {
        const double t = ((p.xx - a.xx) * dx + (p.yy - a.yy) * dy) / d2;
        if (t >= 0 && t <= 1) {
            const double fx = a.xx + t * dx - p.xx, fy = a.yy + t * dy - p.yy;
            return fx * fx + fy * fy;
        }
    }
    const double da = (p.xx - a.xx) * (p.xx - a.xx) + (p.yy - a.yy) * (p.yy - a.yy);
    const double db = (p.xx - b.xx) * (p.xx - b.xx) + (p.yy - b.yy) * (p.yy - b.yy);
    return std::min(da, db);
}

// An angle in degrees brought into 0 <= a < 360.
double NormalizujStupne(double a) {
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, 360.0);
    // fmod keeps the sign of its argument, so -90 arrives here as -90 and becomes 270.
    if (a < 0) a += 360;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 when 360 is added; this brings it
    // back to 0 and keeps the upper bound exclusive.
    if (a >= 360) a -= 360;
    return a;
}

// The same for radians, giving 0 <= a < 2 pi; a value that is not finite becomes 0.
double NormalizujRadiany(double a) {
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, 2 * M_PI);
    if (a < 0) a += 2 * M_PI;
    if (a >= 2 * M_PI) a -= 2 * M_PI;
    return a;
}

// Whether the 3D views draw this element's line at all.
bool Kreslit3DCaru(const tPlatno *kde, bool zobrazit, TAlphaColor barva) {
    // A null canvas gives false, so callers may use the canvas once this has passed. A colour
    // value of 0 means no line, whatever the flag says.
    return kde && zobrazit && barva != 0 && (kde->Co & ((1u << zc3D) | (1u << zcStin))) && !kde->Dratene3D_obrysy;
}

// Call it only after Kreslit3DCaru has accepted the canvas, since nothing is checked here. The
// Zobraz_GL methods end with D3::ZapniTextury(false) after the drawing.
void Pripravit3DCaru(tPlatno *kde, TAlphaColor barva) {
    D3::NastavRezimBarev(kde, 2, false);
    D3::NastavBarvuBgra(kde, barva);
}

void VykresliBody3D(const std::vector<double> &xyz, GLenum druh) {
    // The array holds x, y, z triples, so fewer than six numbers are fewer than two points and
    // make no line.
    if (xyz.size() < 6 || D3::Nezachytitelne()) return;
    // The vertex pointer refers to the caller's temporary array. Restoring the client state
    // afterwards keeps OpenGL from holding a pointer to freed memory.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_DOUBLE, 0, xyz.data());
    glDrawArrays(druh, 0, GLsizei(xyz.size() / 3));
    glPopClientAttrib();
}

// The hatched-circle polygon: as many sides as the circle has device units across, within
// 20 to 5000.
int PocetStranKruznice(const tPlatno *kde, double r) {
    const double d = std::fabs(kde->TransMonXDouble(r)) * 2;
    // A size that is not finite must not reach the conversion to int, so it takes the upper limit.
    // Otherwise a circle 400.6 units across gets 401 sides and one 3 units across gets 20.
    if (!std::isfinite(d)) return 5000;
    return int(std::clamp(std::nearbyint(d), 20.0, 5000.0));
}

} // namespace

// --- segment -------------------------------------------------------------------------------

tKresleniUsecka::tKresleniUsecka(tProjekt *projekt) : tPrvekPudorysu(projekt) { VratitVychoziTvar(); }

// Resets only the geometry, to a horizontal segment 4 long with its middle on the insertion point;
// marks, colour and angle stay as they are.
void tKresleniUsecka::VratitVychoziTvar() {
    ZacatekX = -2;
    ZacatekY = 0;
    KonecX = 2;
    KonecY = 0;
    ZacatekVyska = KonecVyska = 0;
}

void tKresleniUsecka::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    // Get reads the fields in this order. A new field needs a version check there, or older files
    // would be read out of step.
    WriteValues(s, ZacatekX, ZacatekY, ZacatekVyska, KonecX, KonecY, KonecVyska, ZnackaNaKonciCary1,
                ZnackaNaKonciCary2, ZnackaNaKonciVelikost, ZobrazitVe3D, Barva3DBgra);
}

void tKresleniUsecka::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, ZacatekX, ZacatekY, ZacatekVyska, KonecX, KonecY, KonecVyska);
    // Files up to version 6220 hold no end marks; nothing is read for them and the three fields
    // are left alone here.
    if (ReadVersion() > 6220) ReadValuesStrict(s, ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost);
    ZobrazitVe3D = ReadValueStrict<bool>(s);
    Barva3DBgra = CtiBarvu3D(s);
}

void tKresleniUsecka::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tKresleniUsecka *>(zdroj);
    // A source of another type hands over only what the base class takes from it.
    if (!z || z == this) return;
    ZacatekX = z->ZacatekX;
    ZacatekY = z->ZacatekY;
    ZacatekVyska = z->ZacatekVyska;
    KonecX = z->KonecX;
    KonecY = z->KonecY;
    KonecVyska = z->KonecVyska;
    ZnackaNaKonciCary1 = z->ZnackaNaKonciCary1;
    ZnackaNaKonciCary2 = z->ZnackaNaKonciCary2;
    ZnackaNaKonciVelikost = z->ZnackaNaKonciVelikost;
    ZobrazitVe3D = z->ZobrazitVe3D;
    Barva3DBgra = z->Barva3DBgra;
}

tBodCary tKresleniUsecka::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara != 0) return {};
    // Point 0 is the start and point 1 the end, both in element coordinates; any other index gives
    // an empty point.
    if (bod == 0) return {{ZacatekX, ZacatekY, 0}, 1};
    if (bod == 1) return {{KonecX, KonecY, 0}, 1};
    return {};
}

// Moves just the one end. The insertion point is out of the middle until Changed reports
// chPresunBodu.
void tKresleniUsecka::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0) return;
    if (bod == 0) {
        ZacatekX = v.xx;
        ZacatekY = v.yy;
    } else if (bod == 1) {
        KonecX = v.xx;
        KonecY = v.yy;
    }
}

void tKresleniUsecka::Changed(tTypZmeny zmena, double dx, double dy) {
    tPrvekPudorysu::Changed(zmena, dx, dy);
    if (zmena != chPresunBodu) return;
    VlozeniDoStredu();
}

void tKresleniUsecka::VlozeniDoStredu() {
    // The insertion point follows the middle of the segment.
    const double mx = (ZacatekX + KonecX) / 2, my = (ZacatekY + KonecY) / 2;
    // Both ends move back by the middle and the insertion point moves forward by the same vector
    // turned into the plan, so the segment stays where it was. Ends (-2, 0) and (4, 0) have the
    // middle (1, 0) and become (-3, 0) and (3, 0); with Uhel at a quarter turn, Y grows by 1.
    ZacatekX -= mx;
    ZacatekY -= my;
    KonecX -= mx;
    KonecY -= my;
    const tBod m = OtocBodKresleni(mx, my, Uhel);
    X += m.xx;
    Y += m.yy;
}

double tKresleniUsecka::HowFar(double ax, double ay) {
    // Shifting and turning do not change distances, so the result, which is squared, holds for the
    // plan as well.
    const tBod p = BodDoSouradnicPrvku({ax, ay});
    return VzdalenostKUseckeKresleni2(p, {ZacatekX, ZacatekY}, {KonecX, KonecY});
}

// The length in plan; the heights of the two ends do not count.
double tKresleniUsecka::SpocitejDelku(bool) { return std::hypot(KonecX - ZacatekX, KonecY - ZacatekY); }

void tKresleniUsecka::ZmenDelkuUsecky(double delka) {
    if (!std::isfinite(delka)) return;
    const double dx = KonecX - ZacatekX, dy = KonecY - ZacatekY;
    const double ted = std::hypot(dx, dy);
    if (std::fabs(ted - delka) <= 1e-12) return;
    // A segment of zero length has no direction of its own and is stretched along the element's x
    // axis.
    double ux = 1, uy = 0;
    if (ted > 0) {
        ux = dx / ted;
        uy = dy / ted;
    }
    // The middle and the direction are kept and each end takes half of the new length: (-2, 0) to
    // (2, 0) set to 10 becomes (-5, 0) to (5, 0), and the insertion point need not move.
    const double mx = (ZacatekX + KonecX) / 2, my = (ZacatekY + KonecY) / 2;
    ZacatekX = mx - ux * delka / 2;
    ZacatekY = my - uy * delka / 2;
    KonecX = mx + ux * delka / 2;
    KonecY = my + uy * delka / 2;
}

void tKresleniUsecka::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // The envelope is in plan coordinates, so the ends are converted before they widen what the
    // base class prepared.
    const tBod a = DejAbsSouradnice(ZacatekX, ZacatekY), b = DejAbsSouradnice(KonecX, KonecY);
    Obalka.ZvetsiOBod(a.xx, a.yy);
    Obalka.ZvetsiOBod(b.xx, b.yy);
}

uint16_t tKresleniUsecka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    // A caller that wants only the element code passes null and no texts are made.
    if (kdo) {
        kdo->Kat = 16;
        kdo->KKat = 76;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Délka úsečky: %.2n m"),
                                      {std::hypot(KonecX - ZacatekX, KonecY - ZacatekY)});
        kdo->Info2.clear();
    }
    return kpKresleniUsecka;
}

namespace {
// How far the marks at a line's ends reach from its end points: an arrow's wings stand off at
// most half its length across, its back a length along the line.
double DosahZnacekKonce(uint8_t znacka1, uint8_t znacka2, double velikost) {
    return znacka1 || znacka2 ? 1.2 * std::fabs(velikost) : 0;
}
} // namespace

void tKresleniUsecka::PripravBBox2D() {
    // Uses the full mark size, although Zobraz shrinks the marks on a short segment, so the box
    // covers at least what is drawn.
    PripravBBoxZCar2DSPresahem(DosahZnacekKonce(ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost));
}

void tKresleniUsecka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 76, nullptr, 0);
    const double u = Uhel + au;
    // The ends are turned about the insertion point and then shifted to ax, ay, the place given by
    // the caller, which need not be X, Y.
    tBod S = OtocBodKresleni(ZacatekX, ZacatekY, u), E = OtocBodKresleni(KonecX, KonecY, u);
    S.xx += ax;
    S.yy += ay;
    E.xx += ax;
    E.yy += ay;
    const double delka = std::hypot(E.xx - S.xx, E.yy - S.yy);
    if ((ZnackaNaKonciCary1 || ZnackaNaKonciCary2) && ZnackaNaKonciVelikost > 0) {
        // Marks that would not fit on a short segment shrink with it.
        double velikost = ZnackaNaKonciVelikost;
        // With two marks of size 0.75 on a segment 1 long, 1.5 is needed, so the size becomes 0.75
        // * 1 / 1.5 = 0.5 and the marks just meet.
        const double potreba = (ZnackaNaKonciCary1 && ZnackaNaKonciCary2) ? 2 * velikost : velikost;
        if (delka < potreba) velikost *= delka / potreba;
        // The true ends are kept because S and E move below; the second mark must still be aimed
        // along the whole segment, not the shortened one.
        const tBod S0 = S, E0 = E;
        const double ux = delka > 0 ? (E0.xx - S0.xx) / delka : 0, uy = delka > 0 ? (E0.yy - S0.yy) / delka : 0;
        if (ZnackaNaKonciCary1) {
            double zkraceni = 0;
            Prvky1::NakresliZnackuKonceCary(kde, ZnackaNaKonciCary1, zkraceni, S0.xx, S0.yy, E0.xx, E0.yy, velikost);
            // The line then starts behind the mark, by the length that came back in zkraceni, and
            // does not run through it.
            S.xx += ux * zkraceni;
            S.yy += uy * zkraceni;
        }
        if (ZnackaNaKonciCary2) {
            double zkraceni = 0;
            Prvky1::NakresliZnackuKonceCary(kde, ZnackaNaKonciCary2, zkraceni, E0.xx, E0.yy, S0.xx, S0.yy, velikost);
            E.xx -= ux * zkraceni;
            E.yy -= uy * zkraceni;
        }
    }
    c.Line(S.xx, S.yy, E.xx, E.yy);
    // Done last, so that what the base class adds for a selected element lies over the line.
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKresleniUsecka::Zobraz_GL(tPlatno *kde) {
    if (!Kreslit3DCaru(kde, ZobrazitVe3D, Barva3DBgra)) return;
    Pripravit3DCaru(kde, Barva3DBgra);
    glPushMatrix();
    // Plan x, y and height become x, -z and y in OpenGL. With y negated, a positive turn about the
    // vertical axis is counterclockwise in plan, as in 2D: (1, 0) turned by 90 degrees goes to z =
    // -1, which is plan (0, 1).
    glTranslated(X, 0, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    // The heights come from the segment's own two ends, so the line may slope.
    VykresliBody3D({ZacatekX, ZacatekVyska, -ZacatekY, KonecX, KonecVyska, -KonecY}, GL_LINES);
    glPopMatrix();
    D3::ZapniTextury(false);
}

// --- circle --------------------------------------------------------------------------------

tKresleniKruznice::tKresleniKruznice(tProjekt *projekt) : tPrvekPudorysu(projekt) { VratitVychoziTvar(); }

void tKresleniKruznice::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Polomer, ZobrazitVe3D, Barva3DBgra);
    Srafovani.Put(s);
}

void tKresleniKruznice::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    Polomer = ReadValueStrict<double>(s);
    ZobrazitVe3D = ReadValueStrict<bool>(s);
    Barva3DBgra = CtiBarvu3D(s);
    // Files up to version 6080 end before the hatching, so it must stay the last thing read.
    if (ReadVersion() > 6080) Srafovani.Get(s);
}

void tKresleniKruznice::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tKresleniKruznice *>(zdroj);
    if (!z || z == this) return;
    Polomer = z->Polomer;
    ZobrazitVe3D = z->ZobrazitVe3D;
    Barva3DBgra = z->Barva3DBgra;
    Srafovani.Assign(&z->Srafovani);
}

tBodCary tKresleniKruznice::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara != 0) return {};
    if (bod == 0) return {{0, 0, 0}, 1};
    // The handle for the radius lies on the element's x axis and therefore turns with Uhel.
    if (bod == 1) return {{Polomer, 0, 0}, 1};
    return {};
}

void tKresleniKruznice::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0) return;
    if (bod == 0) {
        // The centre is always (0, 0) in element coordinates, so dragging it moves the insertion
        // point instead. The offset is turned by Uhel first, because X and Y are plan coordinates.
        const tBod d = OtocBodKresleni(v.xx, v.yy, Uhel);
        X += d.xx;
        Y += d.yy;
    } else if (bod == 1) {
        // Only the distance from the centre counts: a drag to (3, 4) sets the radius 5 and the
        // handle is next reported at (5, 0).
        Polomer = std::hypot(v.xx, v.yy);
    }
}

double tKresleniKruznice::HowFar(double ax, double ay) {
    // Measured to the line of the circle, not to its area. With radius 2, a point 5 from the
    // centre gives 9 and the centre itself gives 4.
    const double d = std::hypot(ax - X, ay - Y) - Polomer;
    return d * d;
}

double tKresleniKruznice::SpocitejPlochu() { return M_PI * Polomer * Polomer; }
double tKresleniKruznice::SpocitejDelku(bool) { return 2 * M_PI * std::fabs(Polomer); }

void tKresleniKruznice::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.ZvetsiOBod(X - Polomer, Y - Polomer);
    Obalka.ZvetsiOBod(X + Polomer, Y + Polomer);
}

uint16_t tKresleniKruznice::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 16;
        kdo->KKat = 77;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Poloměr: %.2n m, průměr: %.2n m"), {Polomer, 2 * Polomer});
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("plocha %.2f m²"), {M_PI * Polomer * Polomer}) +
                     QStringLiteral(", ") +
                     UNI::FormatCisla(QStringLiteral("obvod %.2f m"), {2 * M_PI * std::fabs(Polomer)});
    }
    return kpKresleniKruznice;
}

void tKresleniKruznice::PripravBBox2D() {
    // Without finite values there is no box to give, and the state says so instead of leaving a
    // stale one marked ready.
    if (!std::isfinite(Polomer) || !std::isfinite(X) || !std::isfinite(Y)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    const double r = std::fabs(Polomer);
    BBox2D = {float(X - r), float(Y - r), float(X + r), float(Y + r)};
    // Rounding to float can pull an edge inwards, so the box grows in proportion to the
    // coordinates. With X at 1000000, Y smaller and radius 10 the margin is about 0.25, several
    // float steps at that size.
    BBox2D.Enlarge((std::max(std::fabs(float(X)), std::fabs(float(Y))) + float(r)) * 2.5e-7f);
    BBox2DState = bbsReady;
}

void tKresleniKruznice::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    // Written as a negation so that a radius that is not a number is turned away together with
    // zero and negative ones.
    if (!kde || !kde->UniCanvas || !(Polomer > 0)) return;
    // Limits widened by a metre: a thick line of a circle just outside still shows.
    if (kde->ObdelnikMinMaxJeMimoLimity(ax - Polomer - 1, ay - Polomer - 1, ax + Polomer + 1, ay + Polomer + 1)) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 77, nullptr, 0);
    // A clear brush keeps Ellipse from filling the circle over what lies beneath it.
    c.Brush.SetStyle(bsClear);
    if (Srafovani.Typ != 0 && Komunikace::BudeSrafovat(kde, Sel != 0, Srafovani)) {
        // Hatching needs a polygon, so the circle is approximated for it; the outline below is
        // still drawn as a true ellipse.
        tDynAxyF kruh;
        kruh.PripravKruznici(ax, ay, Polomer, PocetStranKruznice(kde, Polomer));
        std::vector<tBod> body(kruh.Body(), kruh.Body() + kruh.PocetBodu());
        Komunikace::Vysrafuj(kde, this, Sel != 0, Srafovani, body);
        // The pen and brush are set again so that the outline does not depend on what the hatching
        // left in the canvas.
        UniBarvaBgra(kde, 77, nullptr, 0);
        c.Brush.SetStyle(bsClear);
    }
    c.Ellipse(ax - Polomer, ay - Polomer, ax + Polomer, ay + Polomer);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKresleniKruznice::Zobraz_GL(tPlatno *kde) {
    if (!Kreslit3DCaru(kde, ZobrazitVe3D, Barva3DBgra)) return;
    Pripravit3DCaru(kde, Barva3DBgra);
    glPushMatrix();
    glTranslated(X, Base, -Y);
    std::vector<double> xyz;
    xyz.reserve(128 * 3);
    // 128 points from the plan's +y direction; the line loop joins the last to the first, so the
    // start is not repeated. Uhel is left out because turning a circle changes nothing.
    for (int i = 0; i < 128; ++i) {
        const double t = i * 2 * M_PI / 128;
        xyz.insert(xyz.end(), {Polomer * std::sin(t), 0.0, -Polomer * std::cos(t)});
    }
    VykresliBody3D(xyz, GL_LINE_LOOP);
    glPopMatrix();
    D3::ZapniTextury(false);
}

// --- arc -----------------------------------------------------------------------------------

tKresleniKruhovyOblouk::tKresleniKruhovyOblouk(tProjekt *projekt) : tPrvekPudorysu(projekt) {
    VratitVychoziTvar();
}

void tKresleniKruhovyOblouk::VratitVychoziTvar() {
    // A quarter circle from 45 to 135 degrees, counterclockwise about the insertion point, which
    // is the centre.
    Polomer = 1.5;
    PocatecniUhelDeg = 45;
    KoncovyUhelDeg = 135;
}

void tKresleniKruhovyOblouk::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Polomer, PocatecniUhelDeg, KoncovyUhelDeg, ZobrazitVe3D, Barva3DBgra);
}

void tKresleniKruhovyOblouk::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, Polomer, PocatecniUhelDeg, KoncovyUhelDeg);
    ZobrazitVe3D = ReadValueStrict<bool>(s);
    Barva3DBgra = CtiBarvu3D(s);
}

void tKresleniKruhovyOblouk::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tKresleniKruhovyOblouk *>(zdroj);
    if (!z || z == this) return;
    Polomer = z->Polomer;
    PocatecniUhelDeg = z->PocatecniUhelDeg;
    KoncovyUhelDeg = z->KoncovyUhelDeg;
    ZobrazitVe3D = z->ZobrazitVe3D;
    Barva3DBgra = z->Barva3DBgra;
}

// The drag data, or null when no drag is running or DocasnaData holds another type. DocasnaData
// keeps ownership, and the pointer is dead once Changed resets it.
tKresleniKruhovyObloukTmpData *tKresleniKruhovyOblouk::Tazeni() const {
    return dynamic_cast<tKresleniKruhovyObloukTmpData *>(DocasnaData.get());
}

// True only during a drag, while the stored angles name the arc's ends in the wrong order. Drawing
// and the middle handle allow for it; Changed then makes the swap permanent.
bool tKresleniKruhovyOblouk::ProhoditKonce() const {
    const auto *t = Tazeni();
    return t && t->ProhoditKonce;
}

tBodCary tKresleniKruhovyOblouk::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara != 0) return {};
    auto naOblouku = [this](double stupne) -> tBodCary {
        const double a = stupne * M_PI / 180;
        return {{Polomer * std::cos(a), Polomer * std::sin(a), 0}, 1};
    };
    switch (bod) {
    case 0: return {{0, 0, 0}, 1};
    case 1: {
        // Applies when the start or end is dragged. OrigBody is in plan coordinates, so it is
        // converted back through the current X and Y, which move with every step.
        if (const auto *t = Tazeni(); t && t->TazenyBod >= 2) {
            // The middle handle stays where the drag found it.
            const tBod p = BodDoSouradnicPrvku(t->OrigBody[0]);
            return {{p.xx, p.yy, 0}, 1};
        }
        double stred = (PocatecniUhelDeg + KoncovyUhelDeg) / 2;
        // The plain mean lies opposite the arc when the arc passes through 0: for 300 to 60 the
        // mean is 180, and adding 180 gives 360, which is on the arc. Swapped ends turn the choice
        // round.
        if ((PocatecniUhelDeg > KoncovyUhelDeg) != ProhoditKonce()) stred += 180;
        return naOblouku(stred);
    }
    case 2: return naOblouku(PocatecniUhelDeg);
    case 3: return naOblouku(KoncovyUhelDeg);
    default: return {};
    }
}

void tKresleniKruhovyOblouk::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0) return;
    // Dragging the centre moves the whole arc and needs no drag data.
    if (bod == 0) {
        const tBod d = OtocBodKresleni(v.xx, v.yy, Uhel);
        X += d.xx;
        Y += d.yy;
        return;
    }
    auto *t = Tazeni();
    // The other handles work only between chZacinaMenit and the next change; without the recorded
    // points they do nothing.
    if (!t || bod < 1 || bod > 3) return;
    // v is relative to the present insertion point, so it is converted before X and Y are replaced
    // below.
    const tBod p = DejAbsSouradnice(v.xx, v.yy);
    t->TazenyBod = bod;
    // Each step starts from the points recorded at the beginning, so the other two stay put and
    // rounding does not build up during the drag.
    std::array<tBod, 3> b = t->OrigBody;  // middle, start, end
    b[size_t(bod - 1)] = p;
    const tBod &m = b[0], &s = b[1], &e = b[2];
    // The centre is where the perpendicular bisectors of middle-start and middle-end cross.
    const double a1 = s.xx - m.xx, b1 = s.yy - m.yy, c1 = (s.xx * s.xx - m.xx * m.xx + s.yy * s.yy - m.yy * m.yy) / 2;
    const double a2 = e.xx - m.xx, b2 = e.yy - m.yy, c2 = (e.xx * e.xx - m.xx * m.xx + e.yy * e.yy - m.yy * m.yy) / 2;
    // Solves the two bisector equations by determinants. For middle (0, 0), start (2, 0) and end
    // (0, 4): c1 = 2, c2 = 8, det = 8, so the centre is (1, 2) and the radius is the square root
    // of 5.
    const double det = a1 * b2 - a2 * b1;
    // The limit is relative to the squared distances, so the test works alike for small and large
    // arcs. Coinciding points give det 0 and stop there too, leaving the last good shape.
    const double meritko = std::max({std::fabs(a1), std::fabs(b1), std::fabs(a2), std::fabs(b2), 1e-300});
    if (std::fabs(det) <= 1e-12 * meritko * meritko) return;  // three points on one line
    const double cx = (c1 * b2 - c2 * b1) / det, cy = (a1 * c2 - a2 * c1) / det;
    const double r = std::hypot(m.xx - cx, m.yy - cy);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
    Polomer = r;
    X = cx;
    Y = cy;
    // atan2 gives the direction in plan; the stored angles are relative to the element, hence the
    // subtraction of Uhel.
    PocatecniUhelDeg = NormalizujStupne((std::atan2(s.yy - cy, s.xx - cx) - Uhel) * 180 / M_PI);
    KoncovyUhelDeg = NormalizujStupne((std::atan2(e.yy - cy, e.xx - cx) - Uhel) * 180 / M_PI);
    // Positive when the middle lies to the left of the way from start to end, so that the
    // counterclockwise arc would miss it. For start (1, 0), middle (0, 1) and end (-1, 0) the
    // value is -2 and nothing is swapped.
    t->ProhoditKonce = (e.xx - s.xx) * (m.yy - s.yy) - (m.xx - s.xx) * (e.yy - s.yy) > 0;
}

void tKresleniKruhovyOblouk::Changed(tTypZmeny zmena, double dx, double dy) {
    if (zmena == chZacinaMenit) {
        auto t = std::make_unique<tKresleniKruhovyObloukTmpData>();
        t->StredX = X;
        t->StredY = Y;
        // Records handles 1 to 3 (middle, start, end) in plan coordinates, in the order
        // ZmenBodCary expects.
        for (int i = 0; i < 3; ++i) {
            const tVrchol v = DejBodCary(0, i + 1).v;
            t->OrigBody[size_t(i)] = DejAbsSouradnice(v.xx, v.yy);
        }
        t->Polomer = Polomer;
        t->Uhel = Uhel;
        t->PocatecniUhelDeg = PocatecniUhelDeg;
        t->KoncovyUhelDeg = KoncovyUhelDeg;
        DocasnaData = std::move(t);
    } else {
        // Must come before the reset, because ProhoditKonce reads the drag data. Afterwards the
        // arc again runs counterclockwise from start to end.
        if (zmena == chPresunBodu && ProhoditKonce()) std::swap(PocatecniUhelDeg, KoncovyUhelDeg);
        if (Tazeni()) DocasnaData.reset();
    }
    // The box and the rest of the common change handling must follow the new shape too.
    tPrvekPudorysu::Changed(zmena, dx, dy);
}

double tKresleniKruhovyOblouk::HowFar(double ax, double ay) {
    const tBod p = BodDoSouradnicPrvku({ax, ay});
    const double smer = NormalizujStupne(std::atan2(p.yy, p.xx) * 180 / M_PI);
    // A start greater than the end means an arc through 0: for 300 to 60, direction 10 is on the
    // arc and 180 is not.
    const bool naOblouku = PocatecniUhelDeg > KoncovyUhelDeg
                               ? (smer >= PocatecniUhelDeg || smer <= KoncovyUhelDeg)
                               : (smer >= PocatecniUhelDeg && smer <= KoncovyUhelDeg);
    if (naOblouku) {
        const double d = std::hypot(p.xx, p.yy) - Polomer;
        return d * d;
    }
    auto d2 = [&](double stupne) {
        const double a = stupne * M_PI / 180;
        const double dx = p.xx - Polomer * std::cos(a), dy = p.yy - Polomer * std::sin(a);
        return dx * dx + dy * dy;
    };
    // Outside the arc's span the nearest point of the arc is one of its ends.
    return std::min(d2(PocatecniUhelDeg), d2(KoncovyUhelDeg));
}

void tKresleniKruhovyOblouk::PreklopPrvekSvisle(double, double stredY) {
    if (Param() & parNelzePreklopit) return;
    // Mirroring reverses the sense of the arc, so the mirrored end becomes the new start: 30 to
    // 100 turns into 260 to 330. Negating Uhel as well mirrors the total angle.
    const double a = NormalizujStupne(360 - PocatecniUhelDeg), b = NormalizujStupne(360 - KoncovyUhelDeg);
    PocatecniUhelDeg = b;
    KoncovyUhelDeg = a;
    Y = 2 * stredY - Y;
    Uhel = NormalizujRadiany(2 * M_PI - Uhel);
}

void tKresleniKruhovyOblouk::PreklopPrvekVodorovne(double stredX, double) {
    if (Param() & parNelzePreklopit) return;
    // Here an angle a becomes 180 - a, and the ends change places for the same reason: 30 to 100
    // turns into 80 to 150.
    const double a = NormalizujStupne(180 - PocatecniUhelDeg), b = NormalizujStupne(180 - KoncovyUhelDeg);
    PocatecniUhelDeg = b;
    KoncovyUhelDeg = a;
    X = 2 * stredX - X;
    Uhel = NormalizujRadiany(2 * M_PI - Uhel);
}

void tKresleniKruhovyOblouk::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.ZvetsiOBod(X - Polomer, Y - Polomer);
    Obalka.ZvetsiOBod(X + Polomer, Y + Polomer);
}

uint16_t tKresleniKruhovyOblouk::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 16;
        kdo->KKat = 80;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Poloměr: %.2n m, počáteční úhel: %.2n°, koncový úhel: %.2n°"),
                                      {Polomer, PocatecniUhelDeg, KoncovyUhelDeg});
        kdo->Info2.clear();
    }
    return kpKresleniKruhovyOblouk;
}

void tKresleniKruhovyOblouk::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || !(Polomer > 0)) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 80, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    double a = PocatecniUhelDeg * M_PI / 180 + Uhel + au, b = KoncovyUhelDeg * M_PI / 180 + Uhel + au;
    // Shows the arc during the drag as it will be stored after the drop.
    if (ProhoditKonce()) std::swap(a, b);
    c.Arc(ax, ay, Polomer, Polomer, a, b);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKresleniKruhovyOblouk::PripravBBox2D() {
    // The whole circle: the arc lies on it whichever way its ends are taken.
    if (!std::isfinite(Polomer) || !std::isfinite(X) || !std::isfinite(Y)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    const double r = std::abs(Polomer);
    BBox2D.SetPoint(float(X - r), float(Y - r));
    BBox2D.AddPoint(float(X + r), float(Y + r));
    BBox2DState = bbsReady;
}

void tKresleniKruhovyOblouk::Zobraz_GL(tPlatno *kde) {
    if (!Kreslit3DCaru(kde, ZobrazitVe3D, Barva3DBgra)) return;
    Pripravit3DCaru(kde, Barva3DBgra);
    glPushMatrix();
    glTranslated(X, Base, -Y);
    // From 300 to 60 the difference is -240 degrees, and a full turn makes it 120. Equal angles
    // give a whole circle.
    double rozpeti = (KoncovyUhelDeg - PocatecniUhelDeg) * M_PI / 180;
    if (KoncovyUhelDeg <= PocatecniUhelDeg) rozpeti += 2 * M_PI;
    const double zacatek = PocatecniUhelDeg * M_PI / 180 + Uhel;
    std::vector<double> xyz;
    xyz.reserve(129 * 3);
    // 128 steps need 129 points, as both ends are included and a line strip does not close itself.
    // Uhel is already in the angles, so no matrix rotation follows.
    for (int i = 0; i <= 128; ++i) {
        const double t = zacatek + i * rozpeti / 128;
        xyz.insert(xyz.end(), {Polomer * std::cos(t), 0.0, -Polomer * std::sin(t)});
    }
    VykresliBody3D(xyz, GL_LINE_STRIP);
    glPopMatrix();
    D3::ZapniTextury(false);
}

// --- curve ---------------------------------------------------------------------------------

tKresleniKrivka::tKresleniKrivka(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tKresleniKrivka::VratitVychoziTvar() {
    // The old lines go first, so that exactly one remains; drawing and export use fCary[0].
    OdstranCary();
    const tVrchol v[2] = {{-2, 0, 0}, {2, 0, 0}};
    VytvorCaru(2, v, Uzavrit ? 0xF00B : 0xF003);
}

void tKresleniKrivka::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Uzavrit, ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost, ZobrazitVe3D,
                Barva3DBgra);
    Srafovani.Put(s);
}

void tKresleniKrivka::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    Uzavrit = ReadValueStrict<bool>(s);
    // The two version limits are independent: a file of version 6100 has hatching but no end
    // marks.
    if (v > 6221) ReadValuesStrict(s, ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost);
    ZobrazitVe3D = ReadValueStrict<bool>(s);
    Barva3DBgra = CtiBarvu3D(s);
    if (v > 6070) Srafovani.Get(s);
}

void tKresleniKrivka::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tKresleniKrivka *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Uzavrit = z->Uzavrit;
    ZnackaNaKonciCary1 = z->ZnackaNaKonciCary1;
    ZnackaNaKonciCary2 = z->ZnackaNaKonciCary2;
    ZnackaNaKonciVelikost = z->ZnackaNaKonciVelikost;
    ZobrazitVe3D = z->ZobrazitVe3D;
    Barva3DBgra = z->Barva3DBgra;
    Srafovani.Assign(&z->Srafovani);
}

void tKresleniKrivka::Changed(tTypZmeny zmena, double dx, double dy) {
    // Uzavrit is the setting, while the geometry code is given tCary. The flag is brought into
    // line before the base class handles the change, so that it sees the new shape.
    if (zmena == chVlastnosti)
        for (tLomenaCara &l : fCary) l.tCary = Uzavrit ? (l.tCary | tcUzavrena) : (l.tCary & ~tcUzavrena);
    tLomenice::Changed(zmena, dx, dy);
}

uint16_t tKresleniKrivka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 16;
        kdo->KKat = 78;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("délka %.2f m"),
                                      {const_cast<tKresleniKrivka *>(this)->SpocitejDelku(false)});
        kdo->Info2.clear();
    }
    return kpKresleniKrivka;
}

bool tKresleniKrivka::JePlocha() const {
    // Decides by hatching and the number of vertices alone; Uzavrit plays no part.
    return Srafovani.Typ != 0 && !fCary.empty() && fCary[0].PocetVrcholu() > 2;
}

void tKresleniKrivka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 78, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const tLomenaCara &l = fCary[0];
    const int32_t n = l.PocetVrcholu();
    const double u = Uhel + au;
    // The end marks take the line's room: a filled or hollow mark is not crossed by the line.
    auto velikostNaKonci = [&](const tVrchol &a, const tVrchol &b) {
        // A mark is no longer than the stretch to the neighbouring vertex: size 0.5 on a stretch
        // of 0.3 is drawn as 0.3.
        return std::min(ZnackaNaKonciVelikost, std::hypot(b.xx - a.xx, b.yy - a.yy));
    };
    double z1 = 0, z2 = 0;
    if (n >= 2) {
        z1 = Prvky1::DejZkraceniCaryZnackou(ZnackaNaKonciCary1, velikostNaKonci(l.Vrcholy[0], l.Vrcholy[1]));
        z2 = Prvky1::DejZkraceniCaryZnackou(ZnackaNaKonciCary2,
                                            velikostNaKonci(l.Vrcholy[size_t(n - 1)], l.Vrcholy[size_t(n - 2)]));
    }
    std::vector<tVrchol> zkracene;
    const tVrchol *v = l.Vrcholy.data();
    if (z1 > 0 || z2 > 0) {
        // Made with zero offset as a working list whose ends can be moved, so the stored vertices
        // stay untouched. If its count differs from n, the line is drawn without shortening.
        zkracene = Prom::VytvorRovnobeznouCaru(l.Vrcholy.data(), n, l.tCary, false, 0);
        if (int32_t(zkracene.size()) == n) {
            auto posun = [](tVrchol &a, const tVrchol &k, double o) {
                // Moves a towards k by o: (0, 0) towards (4, 0) by 0.5 gives (0.5, 0). Coinciding
                // points have no direction and stay.
                const double d = std::hypot(k.xx - a.xx, k.yy - a.yy);
                if (d <= 0) return;
                a.xx += (k.xx - a.xx) * o / d;
                a.yy += (k.yy - a.yy) * o / d;
            };
            if (z1 > 0) posun(zkracene[0], zkracene[1], z1);
            if (z2 > 0) posun(zkracene[size_t(n - 1)], zkracene[size_t(n - 2)], z2);
            v = zkracene.data();
        }
    }
    tObrysPresny o;
    PresneMereni::PridejCaru(o, v, n, l.tCary, u, ax, ay);
    const std::vector<tBod> body = Komunikace::BodyProKresleni(kde, o, true);
    if (Srafovani.Typ != 0 && n > 2 && Komunikace::BudeSrafovat(kde, Sel != 0, Srafovani)) {
        // Hatching takes the same flattened points as the outline, so the two agree along curved
        // parts.
        Komunikace::Vysrafuj(kde, this, Sel != 0, Srafovani, body);
        UniBarvaBgra(kde, 78, nullptr, 0);
        c.Brush.SetStyle(bsClear);
    }
    if (ZnackaNaKonciVelikost > 0 && n >= 2) {
        auto naPlan = [&](const tVrchol &a) {
            const tBod b = OtocBodKresleni(a.xx, a.yy, u);
            return tBod{b.xx + ax, b.yy + ay};
        };
        auto znacka = [&](uint8_t druh, const tVrchol &hrot, const tVrchol &od) {
            const double velikost = velikostNaKonci(hrot, od);
            if (!druh || !(velikost > 0)) return;
            const tBod h = naPlan(hrot), o2 = naPlan(od);
            // The returned shortening is not used here, because z1 and z2 have already been
            // applied to the line.
            double zkraceni = 0;
            Prvky1::NakresliZnackuKonceCary(kde, druh, zkraceni, h.xx, h.yy, o2.xx, o2.yy, velikost);
        };
        // The marks take the original vertices, not the shortened ones, so their tips stay at the
        // true ends of the curve.
        znacka(ZnackaNaKonciCary1, l.Vrcholy[0], l.Vrcholy[1]);
        znacka(ZnackaNaKonciCary2, l.Vrcholy[size_t(n - 1)], l.Vrcholy[size_t(n - 2)]);
    }
    if (body.size() >= 2) c.PolyLine(body.data(), int(body.size()));
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKresleniKrivka::Zobraz_GL(tPlatno *kde) {
    if (!Kreslit3DCaru(kde, ZobrazitVe3D, Barva3DBgra) || fCary.empty()) return;
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    // The turn by Uhel goes into the points and the shift is left to glTranslated. The vertices
    // are the full ones, as no end marks are drawn in 3D.
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel, 0, 0);
    std::vector<tBod> body;
    PresneMereni::Zplostit(o, ToleranceKrivek(kde, true), body);
    if (body.size() < 2) return;
    std::vector<double> xyz;
    xyz.reserve(body.size() * 3);
    for (const tBod &b : body) xyz.insert(xyz.end(), {b.xx, 0.0, -b.yy});
    Pripravit3DCaru(kde, Barva3DBgra);
    glPushMatrix();
    glTranslated(X, Base, -Y);
    VykresliBody3D(xyz, GL_LINE_STRIP);
    glPopMatrix();
    D3::ZapniTextury(false);
}

// The marks at the ends of an open curve reach beyond its vertices.
void tKresleniKrivka::PripravBBox2D() {
    PripravBBoxZCar2DSPresahem(DosahZnacekKonce(ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost));
}

QString tKresleniKrivka::DejNazevProEsri() const {
    return JePlocha() ? QStringLiteral("Křivka (plocha)") : QStringLiteral("Křivka (hranice)");
}

void tKresleniKrivka::ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) {
    if (!cil || fCary.empty()) return;
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    // The export needs plan coordinates, so both the turn and the insertion point go into the
    // points.
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel, X, Y);
    std::vector<tBod> body;
    PresneMereni::Zplostit(o, 0.0001, body);
    const bool plocha = JePlocha();
    auto zaokrouhli = [](double x, int mista) {
        // Rounds by scaling: 12.34567 to 4 places becomes 123457 / 10000 = 12.3457.
        const double m = std::pow(10.0, mista);
        return std::nearbyint(x * m) / m;
    };
    tCilExportuEsri::tAtributy a;
    a.emplace_back(Uzavrit ? QStringLiteral("Obvod_m") : QStringLiteral("Delka_m"), zaokrouhli(SpocitejDelku(false), 4));
    // The absolute value is exported, so the direction in which the curve was drawn does not show
    // in the sign. An area is also given for a closed curve that goes out as a line.
    if (plocha || Uzavrit) a.emplace_back(QStringLiteral("Plocha_m2"), zaokrouhli(std::fabs(SpocitejPlochu()), 6));
    // The mask keeps the lower 24 bits of the colour. A colour value of 2 is exported without this
    // attribute.
    if (CaraBgra.BarvaBgra != 2) a.emplace_back(QStringLiteral("Barva"), int32_t(CaraBgra.BarvaBgra & 0xFFFFFF));
    // The layer name is added only for an index that exists in the project.
    if (projekt && Vrstva >= 0 && Vrstva < projekt->Vrstvy.Count())
        a.emplace_back(QStringLiteral("Vrstva"), projekt->Vrstvy[Vrstva]->Nazev);
    const QString klic = DejNazevProEsri();
    if (plocha) cil->PridejPolygon(projekt, klic, body, a);
    else cil->PridejLomenouCaru(projekt, klic, body, a);
}
