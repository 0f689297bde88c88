/*
 * Implements two kinds of print frame on the plan, a rectangle and a polygon, and the area on a
 * print layout that shows what such a frame encloses. The area stores only the number of its frame
 * and finds it through the project; DejParametry then turns the frame's size in metres into a
 * scale and a size in millimetres, on which hit test, envelope, info text and drawing all rest.
 * Zobraz draws the area's background and outline and hands the content to KresliObsah, which draws
 * the plan or the terrain through a temporary context at the area's scale and then gives the
 * canvas back. Y grows upwards throughout, so heights are subtracted from the upper edge. Each Get
 * must read fields in the order its Put writes them.
 */
#include "printing/OblastTisku.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "printing/RozvrzeniTisku.h"
#include "project/KodyPrvku.h"
#include "project/CastiObrazu.h"
#include "project/KresleniTerenuVOblasti.h"
#include "project/Projekt.h"
#include "project/Vykres.h"

namespace {

QString VychoziNazevRamce() { return QStringLiteral("Oblast pro tisk"); }

// Projects the point onto the line and clamps the result to the segment, so beyond an end the
// distance is measured to that end. From (13,4) to the segment (0,0)-(10,0), t is 1.3, clamped to
// 1, and the result is 9 + 16 = 25. A segment of zero length has t = 0 and counts as its single
// point. The square root is left out, so results compare only with other squares.
double CtverecVzdalenostiOdUsecky(double px, double py, const tBod &a, const tBod &b) {
    const double dx = b.xx - a.xx, dy = b.yy - a.yy;
    const double d2 = dx * dx + dy * dy;
    double t = d2 > 0 ? ((px - a.xx) * dx + (py - a.yy) * dy) / d2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = a.xx + t * dx - px, qy = a.yy + t * dy - py;
    return qx * qx + qy * qy;
}

// The modulo joins the last vertex back to the first, so the outline is passed without a repeated
// end point. An empty outline gives 1e30, which reads as infinitely far.
double CtverecVzdalenostiOdObrysu(double px, double py, const std::vector<tBod> &obrys) {
    double nej = 1e30;
    const size_t n = obrys.size();
    for (size_t i = 0; i < n; ++i)
        nej = std::min(nej, CtverecVzdalenostiOdUsecky(px, py, obrys[i], obrys[(i + 1) % n]));
    return nej;
}

// Turns b about (sx, sy) by an angle in radians, counter-clockwise with Y upwards: a point 1 to
// the right of the centre turned by pi/2 ends 1 above it.
tBod Otoc(const tBod &b, double sx, double sy, double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    const double dx = b.xx - sx, dy = b.yy - sy;
    return {sx + dx * c - dy * s, sy + dx * s + dy * c};
}

// A handle of the given kind (1: a square handle, 2: one the window does not drag) at a plain
// vertex: these handles are no curve points, and snapping takes them as corners.
tBodCary BodCary(double x, double y, uint8_t druh) {
    tBodCary b;
    b.v.xx = x;
    b.v.yy = y;
    b.kat = druh;
    return b;
}

}  // namespace

// ------------------------------------------------------------------------------- tRamec

tRamec::tRamec(tProjekt *projekt) : tPrvekPudorysu(projekt), Nazev(VychoziNazevRamce()) {}

void tRamec::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    UNI::ZapisString(s, Nazev);
    WriteValue<double>(s, Sirka);
    WriteValue<double>(s, Vyska);
}

// Names in files that hold ANSI strings are converted while reading; ReadsAnsiStrings decides that
// for the file being read.
void tRamec::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Nazev);
    Sirka = ReadValueStrict<double>(s);
    Vyska = ReadValueStrict<double>(s);
}

// A source of another type passes on only what the base class copies; name and size then stay as
// they were.
void tRamec::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tRamec *>(zdroj)) {
        Nazev = z->Nazev;
        Sirka = z->Sirka;
        Vyska = z->Vyska;
    }
}

QString tRamec::DejDruhRamce() const { return QStringLiteral("obdélník"); }

// Absolute corners in metres, clockwise from the upper left one, without repeating the first.
// DejObrysVRozvrzeni maps these points onto the sheet.
tArrayOfDoublePoint tRamec::DejBodyHranice() const {
    return {{X, Y}, {X + Sirka, Y}, {X + Sirka, Y - Vyska}, {X, Y - Vyska}};
}

// The frame is an aid of the plan window: nothing is drawn when printing or inside a layout, so it
// does not show up in the areas that display it. The corners are built from the position passed
// in, not from X and Y, and the first one is repeated because PolyLine does not close the line.
void tRamec::Zobraz(tPlatno *kde, double ax, double ay, double) {
    if (!kde || !kde->UniCanvas || kde->Tisk || kde->AktRT) return;
    UniBarvaBgra(kde, 48, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    const tBod body[5] = {{ax, ay}, {ax + Sirka, ay}, {ax + Sirka, ay - Vyska}, {ax, ay - Vyska}, {ax, ay}};
    kde->UniCanvas->PolyLine(body, 5);
    tPrvekPudorysu::Zobraz(kde, ax, ay, 0);
}

// Only the edges count: a click in the middle of a large frame is far from it, so elements inside
// the frame can still be picked. The result is a squared distance.
double tRamec::HowFar(double ax, double ay) {
    std::vector<tBod> obrys{{X, Y}, {X + Sirka, Y}, {X + Sirka, Y - Vyska}, {X, Y - Vyska}};
    return CtverecVzdalenostiOdObrysu(ax, ay, obrys);
}

// The description is filled in only when kdo is given; with null the call just tells the kind of
// element.
uint16_t tRamec::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 48;
        kdo->Info1 = QStringLiteral("%1: šířka %2, délka %3, druh: %4")
                         .arg(Nazev, UNI::CisloMistne(Sirka, 2), UNI::CisloMistne(Vyska, 2), DejDruhRamce());
    }
    return kpRamec;
}

// Handles run clockwise from the upper left corner, corners even and edge middles odd, relative to
// the insertion point. ZmenBodCary relies on this numbering to know which edges a handle moves. An
// unknown index gives a default handle.
tBodCary tRamec::DejBodCary(int16_t, int32_t poradi) const {
    switch (poradi) {
    case 0: return BodCary(0, 0, 1);
    case 1: return BodCary(Sirka / 2, 0, 1);
    case 2: return BodCary(Sirka, 0, 1);
    case 3: return BodCary(Sirka, -Vyska / 2, 1);
    case 4: return BodCary(Sirka, -Vyska, 1);
    case 5: return BodCary(Sirka / 2, -Vyska, 1);
    case 6: return BodCary(0, -Vyska, 1);
    case 7: return BodCary(0, -Vyska / 2, 1);
    default: return {};
    }
}

void tRamec::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0 || bod < 0 || bod > 7) return;
    // The old place of the handle must be read before X, Y or a size changes, since it is computed
    // from them. The move is then applied as a difference, so v has to be relative to the
    // insertion point as well.
    const tBodCary stary = DejBodCary(cara, bod);
    const double dx = v.xx - stary.v.xx, dy = v.yy - stary.v.yy;
    // The handles on the left edge move the insertion point and take the same amount off the
    // width, so the right edge stays in place: width 10 and a move of 3 to the right give X + 3
    // and width 7. Corner handles pass through one horizontal and one vertical branch, middle
    // handles through just one, which ignores the other direction.
    if (bod == 0 || bod == 6 || bod == 7) {
        X += dx;
        Sirka -= dx;
    }
    if (bod == 2 || bod == 3 || bod == 4) Sirka += dx;
    // The upper edge moves Y and the height together, which keeps the lower edge Y - Vyska where
    // it was.
    if (bod == 0 || bod == 1 || bod == 2) {
        Y += dy;
        Vyska += dy;
    }
    // The lower edge changes the height alone. Dragging it from -10 to -12 gives dy = -2 and a
    // height of 12.
    if (bod == 4 || bod == 5 || bod == 6) Vyska -= dy;
}

// Dragging an edge past the opposite one leaves a negative size, which is put right here. The same
// rectangle is described again from its real upper left corner: X = 0 with width -4 becomes X = -4
// with width 4, and Y = 0 with height -3 becomes Y = 3 with height 3.
bool tRamec::ZmenilBod(tPlatno *, int16_t, int32_t) {
    if (Sirka < 0) {
        X += Sirka;
        Sirka = -Sirka;
    }
    if (Vyska < 0) {
        Y -= Vyska;
        Vyska = -Vyska;
    }
    return false;
}

// Minimum and maximum are taken because a size may be negative until ZmenilBod has put it right.
void tRamec::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.x1 = std::min(X, X + Sirka);
    Obalka.x2 = std::max(X, X + Sirka);
    Obalka.y1 = std::min(Y, Y - Vyska);
    Obalka.y2 = std::max(Y, Y - Vyska);
}

// The old format holds the sizes as 16-bit whole numbers, turned into the current units by
// info.mul. The three flags follow in the stream and have to be read in this order even where
// nobody uses them, or the next element would start at the wrong place.
void tRamec::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Sirka = ReadValueStrict<int16_t>(s) * info.mul;
    Vyska = ReadValueStrict<int16_t>(s) * info.mul;
    ImportHraniceA4 = ReadValueStrict<bool>(s);
    ImportKrizky = ReadValueStrict<bool>(s);
    ImportRamecek = ReadValueStrict<bool>(s);
}

// ------------------------------------------------------------------- tRamecNepravidelny

tRamecNepravidelny::tRamecNepravidelny(tProjekt *projekt) : tLomenice(projekt), Nazev(VychoziNazevRamce()) {
    VratitVychoziTvar();
}

// Drops all lines and makes a square of 10 x 10 around the insertion point, so a new or reset
// frame has exactly one line, the one with index 0 that the other methods work on.
void tRamecNepravidelny::VratitVychoziTvar() {
    OdstranCary();
    // Plain corners: the frame is a polygon, and clicks and snapping find its straight edges.
    const tVrchol v[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    VytvorCaru(4, v, 0xF009);
}

void tRamecNepravidelny::Put(TStream &s) const {
    tLomenice::Put(s);
    UNI::ZapisString(s, Nazev);
}

void tRamecNepravidelny::Get(TStream &s) {
    tLomenice::Get(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Nazev);
    // Earlier versions made the default square of curve points, although the frame's line
    // allows none and the frame is drawn and clipped along straight edges: such vertices are
    // read as the plain corners they always showed as.
    for (tLomenaCara &c : fCary)
        if (!(c.tCary & tcBodKrivky))
            for (tVrchol &v : c.Vrcholy) v.zp = 0;
}

void tRamecNepravidelny::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tRamecNepravidelny *>(zdroj)) Nazev = z->Nazev;
}

QString tRamecNepravidelny::DejDruhRamce() const { return QStringLiteral("nepravidelná oblast"); }

tArrayOfDoublePoint tRamecNepravidelny::DejBodyHranice() const {
    tArrayOfDoublePoint body;
    if (DejPocetCar() < 1) return body;
    const int32_t n = DejPocetBodu(0);
    body.reserve(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) {
        const tBod b = DejAbsBodCary(0, i);
        body.push_back({b.xx, b.yy});
    }
    return body;
}

// Bounding box of the outline as it lies on the plan, after rotation. Fewer than two points give
// all zeros; the width and height are then 0, for which DejMaximalniMeritko returns no scale.
void tRamecNepravidelny::Obalka(double &x1, double &y1, double &x2, double &y2) const {
    const tArrayOfDoublePoint b = DejBodyHranice();
    x1 = y1 = x2 = y2 = 0;
    if (b.size() < 2) return;
    x1 = x2 = b[0].X;
    y1 = y2 = b[0].Y;
    for (const auto &p : b) {
        x1 = std::min(x1, p.X);
        x2 = std::max(x2, p.X);
        y1 = std::min(y1, p.Y);
        y2 = std::max(y2, p.Y);
    }
}

double tRamecNepravidelny::DejSirkuRamce() const {
    double x1, y1, x2, y2;
    Obalka(x1, y1, x2, y2);
    return x2 - x1;
}

double tRamecNepravidelny::DejVyskuRamce() const {
    double x1, y1, x2, y2;
    Obalka(x1, y1, x2, y2);
    return y2 - y1;
}

double tRamecNepravidelny::DejLevyHorniRohRamceX() const {
    double x1, y1, x2, y2;
    Obalka(x1, y1, x2, y2);
    return x1;
}

// The upper edge is the larger Y, hence y2 and not y1. Together with the smallest X this is a
// corner of the bounding box and need not be a point of the polygon.
double tRamecNepravidelny::DejLevyHorniRohRamceY() const {
    double x1, y1, x2, y2;
    Obalka(x1, y1, x2, y2);
    return y2;
}

// Turns the stored vertices by the element's own angle plus the one passed in and joins them by
// straight edges. The base of all plan elements is called directly, so the drawing of tLomenice is
// left out and the outline is not drawn a second time in its manner.
void tRamecNepravidelny::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || kde->Tisk || kde->AktRT || DejPocetCar() < 1) return;
    UniBarvaBgra(kde, 48, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    const tLomenaCara &c = Cara(0);
    std::vector<tBod> body;
    const double cu = std::cos(Uhel + au), su = std::sin(Uhel + au);
    for (const tVrchol &v : c.Vrcholy) body.push_back({ax + v.xx * cu - v.yy * su, ay + v.xx * su + v.yy * cu});
    if (body.size() < 2) return;
    body.push_back(body.front());
    kde->UniCanvas->PolyLine(body.data(), int(body.size()));
    tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

uint16_t tRamecNepravidelny::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 48;
        kdo->Info1 = QStringLiteral("%1: šířka %2, délka %3, druh: %4")
                         .arg(Nazev, UNI::CisloMistne(DejSirkuRamce(), 2),
                              UNI::CisloMistne(DejVyskuRamce(), 2), DejDruhRamce());
    }
    return kpRamecNepravidelny;
}

// ------------------------------------------------------------------- tOblastTiskuVTisku

tOblastTiskuVTisku::tOblastTiskuVTisku(tProjekt *projekt) : tPrvekPudorysu(projekt) {}

// The stream has no field names, only an order. A new value belongs at the end here and at the end
// of Get, there under a check of the file version.
void tOblastTiskuVTisku::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue<uint8_t>(s, TypMeritka);
    WriteValue<double>(s, Meritko);
    WriteValue<double>(s, SirkaMm);
    WriteValue<double>(s, VyskaMm);
    WriteValue<int32_t>(s, CisloRamce);
    WriteValue<uint32_t>(s, BarvaRameckuBgra);
    WriteValue<uint8_t>(s, TisknoutRastr);
    WriteValue<uint8_t>(s, TisknoutWms);
    WriteValue<uint8_t>(s, TisknoutDxf);
    WriteValue<uint8_t>(s, Obsah);
    WriteValue<uint8_t>(s, ViditelneVrstvyPouzit);
    ViditelneVrstvy.Put(s);
    WriteValue<uint8_t>(s, TisknoutCislovaniRostlin);
    WriteValue<uint32_t>(s, PozadiBarvaBgra);
    WriteValue<uint8_t>(s, TisknoutSrafovaniVlastni);
    WriteValue<int32_t>(s, TisknoutSrafovani);
}

// The checks follow the order of the fields, not of the versions, so their numbers go up and down.
// A field that the file's version does not have yet keeps the value the object already holds. A
// file of version 5000, for example, has no scale type and no box size, and its outline colour
// comes from the palette.
void tOblastTiskuVTisku::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    if (v >= 5221) {
        const uint8_t typ = ReadValueStrict<uint8_t>(s);
        // A value beyond the last known type is read as a fixed scale, so the rest of the code
        // meets no unknown type.
        TypMeritka = typ <= tmAutomatickyMaximalni ? tTypMeritka(typ) : tmZadane;
    }
    Meritko = ReadValueStrict<double>(s);
    if (v >= 5221) {
        SirkaMm = ReadValueStrict<double>(s);
        VyskaMm = ReadValueStrict<double>(s);
    }
    CisloRamce = ReadValueStrict<int32_t>(s);
    BarvaRameckuBgra = v < 5078 ? UNI::NactiBarvuPalety(s) : ReadValueStrict<uint32_t>(s);
    if (v >= 306) TisknoutRastr = ReadValueStrict<bool>(s);
    if (v >= 4610) TisknoutWms = ReadValueStrict<bool>(s);
    if (v >= 6151) TisknoutDxf = ReadValueStrict<bool>(s);
    if (v >= 3502) Obsah = ReadValueStrict<uint8_t>(s);
    if (v >= 5221) {
        ViditelneVrstvyPouzit = ReadValueStrict<bool>(s);
        ViditelneVrstvy.Get(s);
    }
    if (v >= 5237) TisknoutCislovaniRostlin = ReadValueStrict<bool>(s);
    if (v >= 6015) PozadiBarvaBgra = ReadValueStrict<uint32_t>(s);
    if (v >= 6251) {
        TisknoutSrafovaniVlastni = ReadValueStrict<bool>(s);
        TisknoutSrafovani = ReadValueStrict<int32_t>(s);
    }
}

void tOblastTiskuVTisku::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tOblastTiskuVTisku *>(zdroj);
    // A source of another type leaves the area's own fields alone, and assigning an area to itself
    // stops here.
    if (!z || z == this) return;
    // The number is copied and not the frame, so both areas show the same frame.
    CisloRamce = z->CisloRamce;
    TypMeritka = z->TypMeritka;
    Meritko = z->Meritko;
    SirkaMm = z->SirkaMm;
    VyskaMm = z->VyskaMm;
    BarvaRameckuBgra = z->BarvaRameckuBgra;
    TisknoutRastr = z->TisknoutRastr;
    TisknoutWms = z->TisknoutWms;
    TisknoutDxf = z->TisknoutDxf;
    TisknoutCislovaniRostlin = z->TisknoutCislovaniRostlin;
    TisknoutSrafovaniVlastni = z->TisknoutSrafovaniVlastni;
    TisknoutSrafovani = z->TisknoutSrafovani;
    Obsah = z->Obsah;
    ViditelneVrstvyPouzit = z->ViditelneVrstvyPouzit;
    ViditelneVrstvy.Assign(&z->ViditelneVrstvy);
    PozadiBarvaBgra = z->PozadiBarvaBgra;
}

// A layer can occur twice: as the layer the area lies on and in its own list of visible layers.
// Both have to follow the replacement.
void tOblastTiskuVTisku::NahradVrstvu(int16_t stara, int16_t nova) {
    tPrvekPudorysu::NahradVrstvu(stara, nova);
    ViditelneVrstvy.NahradVrstvu(stara, nova);
}

// Searches the project on each call instead of keeping a pointer, so a deleted frame simply stops
// being found. Null also results when the area has no parent or project, or when the number
// belongs to an element that is no print frame; callers must check.
IRamecProTisk *tOblastTiskuVTisku::DejRamec() const {
    const tPrvky *rodic = Rodic();
    tProjekt *pr = rodic ? rodic->Projekt() : nullptr;
    if (!pr) return nullptr;
    tObjektHT *p = pr->VsechnyPrvky.NajdiPrvek(CisloRamce);
    return p ? p->JakoRamecProTisk() : nullptr;
}

void tOblastTiskuVTisku::DejRozmeryRamce(double &sirkaM, double &vyskaM) const {
    if (IRamecProTisk *r = DejRamec()) {
        sirkaM = r->DejSirkuRamce();
        vyskaM = r->DejVyskuRamce();
    } else {
        // Without a frame a size of 10 x 10 m stands in, the same as in DejParametry.
        sirkaM = vyskaM = 10;
    }
}

// Gives the N of the scale 1:N at which the frame just fits the box. Each side needs its metres *
// 1000 / millimetres, and the larger N wins so that both fit: 30 x 20 m into 100 x 100 mm needs
// 300 and 200, so 300. A result of 0 means there is no usable scale.
double tOblastTiskuVTisku::DejMaximalniMeritko(double aSirkaM, double aVyskaM, double aSirkaMm, double aVyskaMm,
                                               bool aZaokrouhlit) {
    // Written as negated comparisons so that NaN is refused together with zero and negative sizes.
    if (!(aSirkaM > 0) || !(aVyskaM > 0) || !(aSirkaMm > 0) || !(aVyskaMm > 0)) return 0;
    const double m = std::max(aVyskaM * 1000 / aVyskaMm, aSirkaM * 1000 / aSirkaMm);
    if (!aZaokrouhlit) return m;
    // Picks a rounding step in proportion to the scale: 1 up to 25, 5 up to 100, 10 up to 250, 50
    // up to 1000 and so on. Thus 62 becomes 65, 237 becomes 240 and 430 becomes 450. Beyond the
    // range of the loop the step stays at 1000000.
    double krok = 1000000;
    for (double e = 1; e <= 1000000; e *= 10) {
        if (m / e <= 25) {
            krok = e;
            break;
        }
        if (m / e <= 100) {
            krok = 5 * e;
            break;
        }
    }
    // An exact multiple stays; anything above it goes to the next multiple.
    const double podil = m / krok;
    // The tolerance absorbs rounding errors of the division: a quotient of 12.0000000001 counts as
    // 12, where rounding up alone would give 13 and a needlessly small drawing. Otherwise the
    // scale number is only rounded up, since rounding down would make the frame larger than its
    // box.
    const double cele = std::nearbyint(podil);
    if (std::abs(podil - cele) < 1e-9) return cele * krok;
    return std::ceil(podil) * krok;
}

// Every output gets a value in each case, while ramec may come back null. With an automatic scale,
// SirkaMm and VyskaMm are the box to fit into, and the results are the part of it the frame really
// takes: 30 x 20 m in a box of 100 x 100 mm gives 1:300 and 100 x 66.7 mm.
void tOblastTiskuVTisku::DejParametry(IRamecProTisk *&ramec, double &sirkaM, double &vyskaM, double &meritko,
                                      double &sirkaMm, double &vyskaMm) const {
    ramec = DejRamec();
    if (ramec) {
        sirkaM = ramec->DejSirkuRamce();
        vyskaM = ramec->DejVyskuRamce();
    } else {
        sirkaM = vyskaM = 10;
    }
    if (TypMeritka != tmZadane) {
        sirkaMm = SirkaMm;
        vyskaMm = VyskaMm;
        // The scale stays 0 and the size stays that of the whole box when there is no frame or the
        // frame has no extent. Zobraz takes 0 as a sign to draw no content.
        meritko = 0;
        if (ramec) {
            meritko = DejMaximalniMeritko(sirkaM, vyskaM, SirkaMm, VyskaMm, TypMeritka == tmAutomatickyZaokrouhlene);
            if (meritko > 0) {
                sirkaMm = sirkaM * 1000 / meritko;
                vyskaMm = vyskaM * 1000 / meritko;
            }
        }
    } else {
        meritko = Meritko;
        // The fallback of 10 x 10 mm avoids dividing by a scale of 0. With a usable scale the box
        // plays no part: 30 m at 1:200 are 150 mm.
        sirkaMm = vyskaMm = 10;
        if (Rodic() && Meritko != 0) {
            sirkaMm = sirkaM * 1000 / Meritko;
            vyskaMm = vyskaM * 1000 / Meritko;
        }
    }
}

void tOblastTiskuVTisku::DejRozmeryVRozvrzeniMm(double &aSirkaMm, double &aVyskaMm) const {
    IRamecProTisk *r;
    double sm, vm, m;
    DejParametry(r, sm, vm, m, aSirkaMm, aVyskaMm);
}

void tOblastTiskuVTisku::DejMeritkoVRozvrzeni(double &aMeritko) const {
    IRamecProTisk *r;
    double sm, vm, w, h;
    DejParametry(r, sm, vm, aMeritko, w, h);
}

// Maps the frame's outline from plan metres to sheet millimetres so that the upper left corner of
// its bounding box falls on (x, y). With 30 m shown on 100 mm, a vertex 15 m from the left edge
// lands at x + 50. A frame with fewer than two points or without extent gives an empty outline;
// without a frame the result is the plain rectangle. otocit selects whether the area's angle is
// already applied.
std::vector<tBod> tOblastTiskuVTisku::DejObrysVRozvrzeni(IRamecProTisk *ramec, bool otocit, double x, double y,
                                                         double sirkaMm, double vyskaMm, double sirkaM,
                                                         double vyskaM) const {
    std::vector<tBod> obrys;
    if (ramec) {
        const tArrayOfDoublePoint body = ramec->DejBodyHranice();
        if (body.size() >= 2 && sirkaM != 0 && vyskaM != 0) {
            double minX = body[0].X, maxY = body[0].Y;
            for (const auto &b : body) {
                minX = std::min(minX, b.X);
                maxY = std::max(maxY, b.Y);
            }
            obrys.reserve(body.size());
            for (const auto &b : body)
                obrys.push_back({x + sirkaMm * (b.X - minX) / sirkaM, y - vyskaMm * (maxY - b.Y) / vyskaM});
        }
    } else {
        obrys = {{x, y}, {x + sirkaMm, y}, {x + sirkaMm, y - vyskaMm}, {x, y - vyskaMm}};
    }
    if (otocit && Uhel != 0)
        for (tBod &b : obrys) b = Otoc(b, x, y, Uhel);
    return obrys;
}

double tOblastTiskuVTisku::HowFar(double ax, double ay) {
    IRamecProTisk *r;
    double sm, vm, m, w, h;
    DejParametry(r, sm, vm, m, w, h);
    const std::vector<tBod> obrys = DejObrysVRozvrzeni(r, true, X, Y, w, h, sm, vm);
    // Without an outline there is nothing to click, so the area reports itself as very far away.
    if (obrys.empty()) return 1e30;
    double d = CtverecVzdalenostiOdObrysu(ax, ay, obrys);
    // Selected with an automatic scale, the area shows the box its frame is fitted into, with
    // handles to resize it: a click on that box is a click on the area.
    if (Sel && TypMeritka != tmZadane) {
        std::vector<tBod> box{{X, Y}, {X + SirkaMm, Y}, {X + SirkaMm, Y - VyskaMm}, {X, Y - VyskaMm}};
        if (Uhel != 0)
            for (tBod &b : box) b = Otoc(b, X, Y, Uhel);
        d = std::min(d, CtverecVzdalenostiOdObrysu(ax, ay, box));
    }
    return d;
}

// The figures come from DejParametry, so an automatic scale is shown as it works out at present.
// The size is left out when the frame cannot be found, and numbers are written in the format of
// the user's locale.
uint16_t tOblastTiskuVTisku::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 48;
        IRamecProTisk *r;
        double sm, vm, m, w, h;
        DejParametry(r, sm, vm, m, w, h);
        kdo->Info1 = QStringLiteral("Oblast tisku (%1)").arg(r ? r->DejNazevRamce() : QString());
        const QLocale loc;
        const QString velikost =
            r ? QStringLiteral(" (%1 x %2 m -> %3 x %4 mm)")
                    .arg(loc.toString(sm, 'f', 2), loc.toString(vm, 'f', 2), loc.toString(w, 'f', 1),
                         loc.toString(h, 'f', 1))
              : QString();
        auto anoNe = [](bool b) { return b ? QStringLiteral("Ano") : QStringLiteral("Ne"); };
        kdo->Info2 = QStringLiteral("Měřítko 1:%1%2. Rastr: %3, rámeček: %4, WMS: %5.")
                         .arg(loc.toString(m, 'f', 2), velikost, anoNe(TisknoutRastr), anoNe(BarvaRameckuBgra != 0),
                              anoNe(TisknoutWms));
    }
    return kpOblastTiskuVTisku;
}

// The handles sit on the box of SirkaMm x VyskaMm, not on the outline of the fitted frame. Handle
// 0 is the insertion point, which ZmenBodCary does not change.
tBodCary tOblastTiskuVTisku::DejBodCary(int16_t, int32_t poradi) const {
    switch (poradi) {
    case 0: return BodCary(0, 0, 2);
    case 1: return BodCary(SirkaMm, 0, 1);
    case 2: return BodCary(SirkaMm, -VyskaMm, 1);
    case 3: return BodCary(0, -VyskaMm, 1);
    default: return {};
    }
}

// The coordinates are relative to the insertion point and the box extends downwards, hence the
// minus sign: handle 2 at (80, -50) makes a box of 80 x 50 mm. The lower bound of 1 mm keeps both
// sizes positive, as DejMaximalniMeritko requires.
void tOblastTiskuVTisku::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0) return;
    if (bod == 1 || bod == 2) SirkaMm = std::max(1.0, v.xx);
    if (bod == 2 || bod == 3) VyskaMm = std::max(1.0, -v.yy);
}

void tOblastTiskuVTisku::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    IRamecProTisk *r;
    double sm, vm, m, w, h;
    DejParametry(r, sm, vm, m, w, h);
    std::vector<tBod> obrys;
    if (r) {
        obrys = DejObrysVRozvrzeni(r, true, X, Y, w, h, sm, vm);
    } else {
        obrys = {{X, Y}, {X + w, Y}, {X + w, Y - h}, {X, Y - h}};
        if (Uhel != 0)
            for (tBod &b : obrys) b = Otoc(b, X, Y, Uhel);
    }
    // Without an outline the envelope stays as the base class prepared it.
    if (obrys.empty()) return;
    Obalka.x1 = Obalka.x2 = obrys[0].xx;
    Obalka.y1 = Obalka.y2 = obrys[0].yy;
    for (const tBod &b : obrys) {
        Obalka.x1 = std::min(Obalka.x1, b.xx);
        Obalka.x2 = std::max(Obalka.x2, b.xx);
        Obalka.y1 = std::min(Obalka.y1, b.yy);
        Obalka.y2 = std::max(Obalka.y2, b.yy);
    }
}

// Draws only inside a layout, the reverse of the frames on the plan. The position passed in is
// ignored; the area lies at X and Y.
void tOblastTiskuVTisku::Zobraz(tPlatno *kde, double, double, double) {
    if (!kde || !kde->UniCanvas || !kde->AktRT) return;
    const auto *rt = static_cast<const tRozvrzeniTisku *>(kde->AktRT);
    tUniCanvas *c = kde->UniCanvas;
    c->Brush.SetColor(0xFFFFFF);
    c->Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 48, nullptr, 0);
    // Remembered now because drawing the content changes the pen; the printed outline is drawn
    // afterwards with this width.
    const float sirkaPera = c->XXPen.Width();
    IRamecProTisk *ramec;
    double sm, vm, meritko, w, h;
    DejParametry(ramec, sm, vm, meritko, w, h);
    const std::vector<tBod> obrys = DejObrysVRozvrzeni(ramec, true, X, Y, w, h, sm, vm);

    if (!kde->Tisk) {
        // The top byte of the colour is its opacity, and 0 there means no background. The pen is
        // made fully transparent for the fill so that the polygon gets no edge of its own, then
        // put back. For printing, KresliObsah does the fill.
        if ((PozadiBarvaBgra >> 24) != 0 && obrys.size() >= 3) {
            const TAlphaColor pero = c->XXPen.ColorBgra();
            c->XXPen.SetColorBgra(0);
            c->Brush.SetColor(Barva::BgraNaColor(PozadiBarvaBgra));
            c->Brush.SetStyle(bsSolid);
            c->Polygon(obrys.data(), int(obrys.size()));
            c->Brush.SetStyle(bsClear);
            c->XXPen.SetColorBgra(pero);
        }
        // The box that an automatic scale fits the frame into, to be resized by its handles.
        if (Sel && TypMeritka != tmZadane) {
            std::vector<tBod> box{{X, Y}, {X + SirkaMm, Y}, {X + SirkaMm, Y - VyskaMm}, {X, Y - VyskaMm}};
            if (Uhel != 0)
                for (tBod &b : box) b = Otoc(b, X, Y, Uhel);
            box.push_back(box.front());
            // The value returned here is what SetOpacity puts back after the box is drawn, so the
            // fainter drawing does not spread to what follows.
            const float kryti = c->OpacityMultiply(0.5f);
            c->PolyLine(box.data(), int(box.size()));
            c->SetOpacity(kryti);
        }
        if (obrys.size() >= 2) {
            const float kryti = c->Opacity();
            // An area without an outline colour is still hinted at on screen, at a twentieth of
            // the opacity, while in print it has no outline at all.
            if (BarvaRameckuBgra == 0 && !Sel) c->SetOpacity(kryti * 0.05f);
            std::vector<tBod> uzavreny = obrys;
            uzavreny.push_back(obrys.front());
            c->PolyLine(uzavreny.data(), int(uzavreny.size()));
            c->SetOpacity(kryti);
        }
    }

    // Nothing of the content can show when the area lies wholly beside the sheet.
    const double s2 = rt->Sirka.Double() / 2, v2 = rt->Vyska.Double() / 2;
    bool mimo = !obrys.empty();
    if (!obrys.empty()) {
        // The area counts as beside the sheet only if all its vertices lie beyond one and the same
        // edge. An area larger than the sheet, with vertices on opposite sides, is therefore still
        // drawn. One that passes a corner diagonally is drawn too, which costs time but loses
        // nothing.
        bool vlevo = true, vpravo = true, nad = true, pod = true;
        for (const tBod &b : obrys) {
            vlevo &= b.xx < -s2;
            vpravo &= b.xx > s2;
            pod &= b.yy < -v2;
            nad &= b.yy > v2;
        }
        mimo = vlevo || vpravo || pod || nad;
    }
    // A scale of 0 would divide by it: such an area shows no content.
    if (!mimo && ramec && meritko > 0 && std::isfinite(meritko) && (kde->Tisk || rt->ZobrazitPrvkyVykresu))
        KresliObsah(kde, rt, ramec, w, h, meritko, obrys, sirkaPera);
    else if (kde->Tisk && BarvaRameckuBgra != 0 && obrys.size() >= 2) {
        // Reached only when the content was not drawn. KresliObsah prints the outline itself, so
        // it is printed once in either case.
        c->XXPen.SetColorBgra(BarvaRameckuBgra);
        c->XXPen.SetWidth(sirkaPera);
        std::vector<tBod> uzavreny = obrys;
        uzavreny.push_back(obrys.front());
        c->PolyLine(uzavreny.data(), int(uzavreny.size()));
    }
    // Comes after the content so that the content does not cover what the base class draws for a
    // selected element.
    if (Sel && !kde->Tisk) tPrvekPudorysu::Zobraz(kde, X, Y, 0);
    c->Brush.SetColor(0xFFFFFF);
    c->Brush.SetStyle(bsClear);
}

// Expects a frame and a finite scale above 0, which Zobraz checks before the call. Clips and
// rotation are nested: sheet clip, painter rotation, outline clip. They have to be undone in the
// reverse order, on an exception as well.
void tOblastTiskuVTisku::KresliObsah(tPlatno *kde, const tRozvrzeniTisku *rt, IRamecProTisk *ramec, double sirkaMm,
                                     double vyskaMm, double meritko, const std::vector<tBod> &obrys, float sirkaPera) {
    tUniCanvas *c = kde->UniCanvas;
    tProjekt *pr = Rodic() ? Rodic()->Projekt() : nullptr;
    if (!pr) return;
    const double levyX = ramec->DejLevyHorniRohRamceX(), horniY = ramec->DejLevyHorniRohRamceY();
    const double sirkaM = ramec->DejSirkuRamce(), vyskaM = ramec->DejVyskuRamce();

    const double s2 = rt->Sirka.Double() / 2, v2 = rt->Vyska.Double() / 2;
    const tBod list[4] = {{-s2, v2}, {s2, v2}, {s2, -v2}, {-s2, -v2}};
    // First of two clips: nothing may reach beyond the sheet, even where the area does.
    c->ClipSet(list, 4);
    // Has to happen before the painter is turned, because obrys already contains the rotation and
    // would otherwise be turned twice. On screen Zobraz has filled the background already.
    if (kde->Tisk && (PozadiBarvaBgra >> 24) != 0 && obrys.size() >= 3) {
        const TAlphaColor pero = c->XXPen.ColorBgra();
        c->XXPen.SetColorBgra(0);
        c->Brush.SetColor(Barva::BgraNaColor(PozadiBarvaBgra));
        c->Brush.SetStyle(bsSolid);
        c->Polygon(obrys.data(), int(obrys.size()));
        c->Brush.SetStyle(bsClear);
        c->XXPen.SetColorBgra(pero);
    }
    // The content turns with the area about its insertion point; only the painter canvas
    // can turn what it draws, others (the hit test) get it unturned.
    QPainter *painter = nullptr;
    if (auto *pc = dynamic_cast<tHtwPainterCanvas *>(c); pc && Uhel != 0) painter = pc->RenderTarget();
    if (painter && painter->isActive()) {
        double dx, dy;
        kde->TransMonXyDouble(X, Y, dx, dy);
        // Moving to the insertion point, turning and moving back makes the turn happen about that
        // point. Uhel is in radians and counter-clockwise, while QPainter takes degrees and turns
        // clockwise on a device whose Y grows downwards, hence the conversion and the minus.
        painter->save();
        painter->translate(dx, dy);
        painter->rotate(-Uhel * 180 / M_PI);
        painter->translate(-dx, -dy);
    } else {
        // From here on a non-null painter means that its state was saved, which is what the
        // restore calls below test.
        painter = nullptr;
    }
    // The clip for the content is taken without rotation, since the turned painter applies the
    // rotation to it.
    const std::vector<tBod> obrysNeotoceny = DejObrysVRozvrzeni(ramec, false, X, Y, sirkaMm, vyskaMm, sirkaM, vyskaM);

    // A copy of the layout's context, so the changes below do not touch kde. It lives only in this
    // call, yet the canvas points to it while the content is drawn.
    tPlatno plan;
    plan.Assign(kde);
    try {
        // The area's own list of layers comes first; without one the layout's list applies.
        const tViditelnostVrstev *vid = ViditelneVrstvyPouzit ? &ViditelneVrstvy : rt->DejViditelneVrstvy();
        double px1, py1;
        kde->TransMonXyDouble(std::nearbyint(X * 10000) / 10000, std::nearbyint(Y * 10000) / 10000, px1, py1);
        if (obrysNeotoceny.size() >= 3) c->ClipSet(obrysNeotoceny.data(), int(obrysNeotoceny.size()));
        // Ties the two systems together: the upper left corner of the frame, in metres on the
        // plan, falls on the device pixel of the area's insertion point. The limits below describe
        // the frame's bounding box in plan coordinates.
        plan.PlusX = int(std::lround(px1));
        plan.PlusY = int(std::lround(py1));
        plan.PosunX = levyX;
        plan.PosunY = horniY;
        plan.LimX1 = levyX;
        plan.LimX2 = levyX + sirkaM;
        plan.LimY1 = horniY - vyskaM;
        plan.LimY2 = horniY;
        plan.Meritko = kde->Meritko;
        // Turns pixels per millimetre of sheet into pixels per metre of plan. With 10 pixels per
        // millimetre at 1:200, a metre is 5 mm and the factor is 10 * 1000 / 200 = 50.
        plan.fKX = kde->fKX * 1000 / meritko;
        plan.fKY = kde->fKY * 1000 / meritko;
        plan.fKoef = kde->fKoef * 1000 / meritko;
        // Size of one device pixel in plan metres. The Bezier limits are the squares of one and of
        // three pixels: at 50 pixels per metre a pixel is 0.02 m, giving 0.0004 and 0.0036. They
        // follow the output, so curves get finer as the resolution rises.
        const double px = 1.0 / std::abs(plan.fKX);
        plan.BezierNLQ1 = px * px;
        plan.BezierNLQ0 = 9 * px * px;
        plan.Projekt = pr;
        plan.SpocitejTloustkyCar(false, meritko);
        plan.RastrKrat = 1;
        plan.PovolitCislovaniRostlin = TisknoutCislovaniRostlin;
        // The area's own hatching switch, else the drawing's: a print of a layout has no window
        // whose context would carry the drawing's switch.
        plan.PovoleneSrafovani = TisknoutSrafovaniVlastni ? TisknoutSrafovani : pr->Vykres.ZobrazeneSrafovaniXXX;
        // The layout stays the context's layout: the grid takes its print colours from it and
        // the print frames of the plan hide themselves inside it.
        plan.AktRT = kde->AktRT;
        // The plan is drawn by its own picture parts, not by those of the layout window.
        plan.MatOkno = nullptr;
        // A grid finer than a few device pixels would print as a grey wash: only every tenth,
        // hundredth... line is drawn then.
        if (const double krok = std::fabs(pr->Rastr.Velikost) * std::fabs(plan.fKX); krok > 0 && std::isfinite(krok))
            while (krok * plan.RastrKrat <= 4 && plan.RastrKrat < 1e12) plan.RastrKrat *= 10;
        // From here the canvas works in the plan's context. Each way out has to set it back to
        // kde, or it would keep pointing to a local object that no longer exists.
        plan.UniCanvas = c;
        c->SetPlatno(&plan);
        // The current terrain instead of the plan: drawn as its window shows it.
        if (Obsah == 1) {
            KresleniTerenuVOblasti::Kresli(*pr, &plan, vid);
        } else {
            // The plan as its window shows it, from the background on: web maps, grid, terrain
            // shown in the plan, DXF underlays and the elements, each part on the area's own
            // switches. The underlays stay out while the area is selected, so that moving it
            // stays quick. Guide lines and the mouse tools belong to the window and do not print.
            double px2, py2;
            // The opposite corner, rounded to the same 0.0001 mm as the first.
            kde->TransMonXyDouble(std::nearbyint((X + sirkaMm) * 10000) / 10000,
                                  std::nearbyint((Y - vyskaMm) * 10000) / 10000, px2, py2);
            // Rounded outwards with a pixel to spare, so that partly covered pixels belong to the
            // rectangle: edges at 10.4 and 50.2 give 10 and 52. Minimum and maximum make it
            // independent of the direction of the device axes.
            const QRect obdelnik(QPoint(int(std::floor(std::min(px1, px2))), int(std::floor(std::min(py1, py2)))),
                                 QPoint(int(std::ceil(std::max(px1, px2))) + 1, int(std::ceil(std::max(py1, py2))) + 1));
            tZobrazitCastiObrazu casti;
            casti.NastavProPudorys();
            bool prerusil = false;
            for (tCastiObrazu cast : casti) {
                // The background parts are skipped because the area has its own background colour,
                // already painted underneath; drawing them here would cover it.
                if (cast == coPrazdnaPlocha || cast == coPozadi || cast == coVodiciCary || cast == coObsluha ||
                    cast == coTazeni || cast == coPopredi)
                    continue;
                // The switches for web maps, DXF and the grid are passed as what to leave out,
                // which is why the area's settings appear negated.
                CastiObrazu::VykresliCast(*pr, &plan, cast, zoPudorys, obdelnik, false, prerusil, vid,
                                          Sel || !TisknoutWms, Sel || !TisknoutDxf, meritko, !TisknoutRastr);
            }
        }
    } catch (...) {
        // An exception during drawing, such as one that stops an export, must leave the canvas
        // usable for the caller. The same steps are undone as after a normal end, and only then is
        // the exception passed on.
        c->SetPlatno(kde);
        plan.UniCanvas = nullptr;
        if (obrysNeotoceny.size() >= 3) c->ClipReset();
        if (painter) painter->restore();
        c->ClipReset();
        throw;
    }
    // The canvas returns to the layout's context before plan lets go of it and is destroyed. The
    // outline clip is released before the painter is restored, because it was set inside the
    // rotation.
    c->SetPlatno(kde);
    plan.UniCanvas = nullptr;
    if (obrysNeotoceny.size() >= 3) c->ClipReset();
    if (painter) painter->restore();
    // Drawn after the rotation is undone, because obrys already includes it, and after the
    // content, so the line lies on top. Colour and width are set anew since the content has used
    // the pen.
    if (kde->Tisk && BarvaRameckuBgra != 0 && obrys.size() >= 2) {
        c->XXPen.SetColorBgra(BarvaRameckuBgra);
        c->XXPen.SetWidth(sirkaPera);
        c->Brush.SetStyle(bsClear);
        std::vector<tBod> uzavreny = obrys;
        uzavreny.push_back(obrys.front());
        c->PolyLine(uzavreny.data(), int(uzavreny.size()));
    }
    // Releases the sheet clip, the last one left, so that it does not limit what is drawn after
    // this area.
    c->ClipReset();
}
