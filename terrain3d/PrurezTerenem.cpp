/*
 * Implements two project elements: a section line in the plan, and a layout item that shows the
 * terrain cut along such a line. The item stores only the line's number and looks the line up
 * again when it needs it. When the item is drawn, the line cuts the active terrain segment by
 * segment into a tTerenPrurezCely, which then draws itself with the item's parameters. The size
 * left by that drawing is what the item's hit test and bounding box work with afterwards. Put and
 * Get of each class must keep the same order of fields.
 */
#include "terrain3d/PrurezTerenem.h"

#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/TvarCisla.h"
#include "core/Verze.h"
#include "project/CaraBgra.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"

namespace {

// How far a section's direction arrow reaches out of its line, in metres.
constexpr double kDelkaSipkyPrurezu = 1.2;

// Turns the point about the element's origin and then moves it to (ax, ay), the angle in radians.
// The point (2, 0) of an element at (10, 5) turned by pi / 2 lands at (10, 7).
tBod OtocBodPrurezu(double x, double y, double ax, double ay, double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {ax + x * c - y * s, ay + x * s + y * c};
}

// The arrow of a section line's end: perpendicular to P1 -> P2, its tip on the line at `pata`
// and its tail to the right of the direction, so that it points to its left.
void SipkaPrurezu(tUniCanvas &c, const tBod &pata, double ux, double uy) {
    constexpr double kDelka = kDelkaSipkyPrurezu;
    const double nx = -uy, ny = ux;  // left of the direction
    // For a line running toward +x the left normal is (0, 1), so the tail lies 1.2 m below the
    // line and the arrow points up.
    const tBod ocas{pata.xx - nx * kDelka, pata.yy - ny * kDelka};
    // The head is 0.54 m long and reaches 0.12 m to either side of the shaft.
    const double h = 0.45 * kDelka, b = 0.2 * kDelka / 2;
    const tBod zakladna{pata.xx - nx * h, pata.yy - ny * h};
    const tBod hlava[3] = {pata, {zakladna.xx + ux * b, zakladna.yy + uy * b}, {zakladna.xx - ux * b, zakladna.yy - uy * b}};
    const TBrushStyle styl = c.Brush.Style();
    c.Brush.SetColor(c.XXPen.Color());
    c.Brush.SetStyle(bsSolid);
    c.Polygon(hlava, 3);
    // The section line is drawn with a clear brush, so the style is given back after the filled
    // head; the brush keeps the pen's colour.
    c.Brush.SetStyle(styl);
    c.Line(zakladna.xx, zakladna.yy, ocas.xx, ocas.yy);
}

// Strokes laid from vertex A toward B by a pattern of units (stroke, gap, stroke, ...).
void VzorOdKonce(tUniCanvas &c, const tBod &A, double ux, double uy, const std::vector<double> &vzor, double s) {
    double d = 0;
    for (size_t i = 0; i < vzor.size(); ++i) {
        // Even entries are strokes, odd ones gaps. The pattern 5, 1, 1, 1, 5 with s = 0.2 gives
        // strokes at 0 to 1 m, 1.2 to 1.4 m and 1.6 to 2.6 m from the vertex.
        const double e = d + vzor[i] * s;
        if (i % 2 == 0) c.Line(A.xx + ux * d, A.yy + uy * d, A.xx + ux * e, A.yy + uy * e);
        d = e;
    }
}

} // namespace

// --- the section line ------------------------------------------------------------------------------

tPrurezTerenem::tPrurezTerenem(tProjekt *projekt) : tLomenice(projekt), Pismo(VychoziPismoPrurezu()) {
    VratitVychoziTvar();
}

void tPrurezTerenem::VratitVychoziTvar() {
    // The old line goes first, so a repeated reset still leaves just one line, 4 m long and
    // centred on the element's origin.
    OdstranCary();
    // Plain vertices: the line allows no curve points, and a vertex added later takes its
    // neighbour's kind.
    const tVrchol v[2] = {{0, -2, 0}, {0, 2, 0}};
    VytvorCaru(2, v, 0xF001);
}

void tPrurezTerenem::Put(TStream &s) const {
    tLomenice::Put(s);
    UNI::ZapisString(s, Oznaceni);
    UNI::ZapisString(s, Pismo);
    WriteValue(s, VelikostPisma);
}

void tPrurezTerenem::Get(TStream &s) {
    tLomenice::Get(s);
    const bool ansi = ReadsAnsiStrings();
    // The values are read into locals and taken over together after the last read. Font and size
    // start from the present ones, which therefore stay for records older than version 4671.
    QString oznaceni = UNI::NactiString(s, ansi), pismo = Pismo;
    double velikost = VelikostPisma;
    if (ReadVersion() >= 4671) {
        UNI::NactiString(s, ansi, pismo);
        velikost = ReadValueStrict<double>(s);
    }
    Oznaceni = oznaceni;
    Pismo = pismo;
    VelikostPisma = velikost;
    // Earlier versions made the default line of curve points, although the line allows none
    // and is drawn and cut along straight segments: such vertices are read as plain ones.
    for (tLomenaCara &c : fCary)
        if (!(c.tCary & tcBodKrivky))
            for (tVrchol &v : c.Vrcholy) v.zp = 0;
}

void tPrurezTerenem::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPrurezTerenem *>(zdroj);
    // A source of another class passes on only what the base class copies.
    if (!z || z == this) return;
    fCary = z->fCary;
    Oznaceni = z->Oznaceni;
    Pismo = z->Pismo;
    VelikostPisma = z->VelikostPisma;
}

uint16_t tPrurezTerenem::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 71;
        kdo->Info1 = DejNazevVSeznamu();
    }
    return kpPrurezTerenem;
}

QString tPrurezTerenem::DejCeleOznaceni(const QString &nadpis) const { return TitulekPrurezu(nadpis, Oznaceni); }

QString tPrurezTerenem::DejNazevVSeznamu() const {
    // A label of nothing but spaces counts as none here; the list then tells the lines apart by
    // their end points.
    if (!Oznaceni.trimmed().isEmpty()) return Oznaceni;
    const std::vector<tBod> b = BodyCary(X, Y, Uhel);
    // Coordinates that are not finite are left out of the name altogether.
    if (b.empty() || !std::isfinite(b.front().xx) || !std::isfinite(b.front().yy) || !std::isfinite(b.back().xx) ||
        !std::isfinite(b.back().yy))
        return QStringLiteral("bez označení");
    const auto bod = [](const tBod &p) {
        return QStringLiteral("[%1; %2]").arg(UNI::KratkyTvarCisla(p.xx, 1), UNI::KratkyTvarCisla(p.yy, 1));
    };
    return QStringLiteral("bez označení, %1 – %2").arg(bod(b.front()), bod(b.back()));
}

void tPrurezTerenem::PripravBBox2D() {
    // The line's marks and arrows stay within an arrow's length of its vertices. A label
    // stands on the extension of an end segment, its middle at most half its diagonal from the
    // end, so no part of it lies farther from the end than its width and height together. The
    // width is bounded rather than measured, since a plan prepares every box before its first
    // paint: Latin letters (all of Czech), digits and punctuation take at most 1.2 font sizes
    // in ordinary fonts, any other character 4. A size that is no number draws no label.
    double presah = kDelkaSipkyPrurezu;
    if (!Oznaceni.isEmpty() && VelikostPisma > 0) {
        double sirka = 1.2 * 3;  // the spaces about the label and the prime of the far end
        // For the label "A" at size 0.5 the width is 3.6 + 1.2 = 4.8 sizes, and the overhang (4.8
        // + 2) * 0.5 = 3.4 m replaces the arrow's 1.2 m.
        for (QChar z : Oznaceni) sirka += z.unicode() < 0x180 ? 1.2 : 4.0;
        // Two more font sizes hold the line's height and a slanted glyph's overhang.
        presah = std::max(presah, (sirka + 2) * VelikostPisma);
    }
    PripravBBoxZCar2DSPresahem(presah);
}

// Gives the vertices of the first line only, in plan coordinates. The result is empty when there
// is no line, so callers must check the count before using the ends.
std::vector<tBod> tPrurezTerenem::BodyCary(double ax, double ay, double uhel) const {
    std::vector<tBod> b;
    if (fCary.empty()) return b;
    for (const tVrchol &v : fCary[0].Vrcholy) b.push_back(OtocBodPrurezu(v.xx, v.yy, ax, ay, uhel));
    return b;
}

std::unique_ptr<tTerenPrurezCely> tPrurezTerenem::PripravCelyPrurez(tTeren *teren) const {
    auto cely = std::make_unique<tTerenPrurezCely>(teren);
    const std::vector<tBod> b = BodyCary(X, Y, Uhel);
    double pozice = 0;
    for (size_t i = 1; i < b.size(); ++i) {
        // The position is the distance run along the section: segments of 10 m and 5 m start at 0
        // and 10. When no segment is returned the position does not advance, yet the number passed
        // still follows the vertices.
        if (tTerenPrurezSegment *s = cely->PridejSegment(int32_t(i - 1), b[i - 1].xx, b[i - 1].yy, b[i].xx, b[i].yy, pozice))
            pozice += s->fDelka;
    }
    // Sorting and merging run once, after the segments have been added, and not for each segment.
    cely->fCasti.Serad();
    cely->fCasti.SpojStejneSklony();
    return cely;
}

void tPrurezTerenem::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 71, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    // The place comes from the caller and only the angle includes the element's own, whereas
    // PripravCelyPrurez cuts at X, Y and Uhel whatever is passed here.
    const std::vector<tBod> b = BodyCary(ax, ay, Uhel + au);
    const size_t n = b.size();

    // Labels beyond the ends, on the extension of the end segments.
    if (!Oznaceni.isEmpty() && VelikostPisma > 0 && n >= 2) {
        const auto stitek = [&](const QString &text, const tBod &konec, const tBod &soused) {
            // This first layout only measures the text; the label's place depends on its width, so
            // a second one is made for drawing.
            auto l = c.CreateTextLayout(0, 0, 1e6, VelikostPisma, VelikostPisma, 0, 0, 0, Pismo, false, false, false,
                                        false, text, false, zlNezalamovat, 1.0);
            if (!l) return;
            const tUniCanvasTextMetrics m = l->Metrics();
            // Without usable metrics the width is estimated at 0.55 of the font size a character.
            const double w = m.Ready && m.Width > 0 ? m.Width : 0.55 * VelikostPisma * double(text.size());
            const double h = VelikostPisma;
            double dx = soused.xx - konec.xx, dy = soused.yy - konec.yy;
            const double d = std::hypot(dx, dy);
            // When both points coincide the direction stays zero, and the label is then centred on
            // the end itself.
            if (d > 0) {
                dx /= d;
                dy /= d;
            }
            // The distance from the middle of the label's box to its edge along the segment, so
            // that the box just touches the line's end. A box 2 wide and 0.5 high moves out by 1
            // on a horizontal segment, by 0.25 on a vertical one and by about 0.354 on a diagonal.
            const double k = std::min(std::abs(dx) > 1e-12 ? w / 2 / std::abs(dx) : 1e300,
                                      std::abs(dy) > 1e-12 ? h / 2 / std::abs(dy) : 1e300);
            const double cx = konec.xx - dx * (k < 1e300 ? k : 0), cy = konec.yy - dy * (k < 1e300 ? k : 0);
            auto t = c.CreateTextLayout(cx - w / 2, cy + h / 2, w, h, VelikostPisma, 0, 1, 1, Pismo, false, false,
                                        false, false, text, false, zlNezalamovat, 1.0);
            if (t) c.DrawTextLayout(t.get(), c.XXPen.Color(), 1.0);
        };
        const QString mezera = QStringLiteral(" ");
        stitek(mezera + Oznaceni + mezera, b[0], b[1]);
        // The far end carries the prime: label A reads A at the first vertex and A' at the last.
        stitek(mezera + Oznaceni + QStringLiteral("' "), b[n - 1], b[n - 2]);
    }
    // Fewer than two points give no direction for marks or arrows, so only the base class's
    // drawing for a selected element remains.
    if (n < 2) {
        if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }

    const auto smer = [&](size_t i, double &ux, double &uy, double &g) {
        ux = b[i + 1].xx - b[i].xx;
        uy = b[i + 1].yy - b[i].yy;
        g = std::hypot(ux, uy);
        // A segment of no length keeps a zero direction; its arrow then shrinks to a point instead
        // of dividing by zero.
        if (g > 0) {
            ux /= g;
            uy /= g;
        }
    };
    const auto sipkaZacatek = [&](size_t i) {
        double ux, uy, g;
        smer(i, ux, uy, g);
        // The arrow stands 0.6 m inside the end, or a third of the segment when that is under 1.8
        // m long. On a single short segment the two arrows thus stay a third of its length apart.
        const double o = std::min(g / 3, 0.6);
        SipkaPrurezu(c, {b[i].xx + ux * o, b[i].yy + uy * o}, ux, uy);
    };
    const auto sipkaKonec = [&](size_t i) {
        double ux, uy, g;
        // The direction is that of the segment, not reversed, so both end arrows point to the same
        // side of the line.
        smer(i, ux, uy, g);
        const double o = std::min(g / 3, 0.6);
        SipkaPrurezu(c, {b[i + 1].xx - ux * o, b[i + 1].yy - uy * o}, ux, uy);
    };

    if (Sel) {
        // A selected line is drawn in full, without the gaps left in the middle of its segments.
        c.PolyLine(b.data(), int(n));
        sipkaZacatek(0);
        sipkaKonec(n - 2);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }
    // Marks at the ends of each segment; the middle stays empty.
    constexpr double s = 0.2;
    static const std::vector<double> kKonec = {5, 1, 1, 1, 5}, kVnitrni = {8};
    for (size_t i = 0; i + 1 < n; ++i) {
        double ux, uy, g;
        smer(i, ux, uy, g);
        const std::vector<double> &va = i == 0 ? kKonec : kVnitrni;
        const std::vector<double> &vb = i + 2 == n ? kKonec : kVnitrni;
        const auto delka = [](const std::vector<double> &v) {
            double d = 0;
            for (double x : v) d += x;
            return d;
        };
        // The added unit guarantees a gap of at least 0.2 m. A lone segment needs (13 + 13 + 1) *
        // 0.2 = 5.4 m to be broken up, so the default 4 m line is drawn solid; a segment between
        // two inner vertices needs 3.4 m.
        if (g < (delka(va) + delka(vb) + 1) * s) {
            c.Line(b[i].xx, b[i].yy, b[i + 1].xx, b[i + 1].yy);
        } else {
            VzorOdKonce(c, b[i], ux, uy, va, s);
            // Laid backwards from the far vertex, so the pattern starts at the vertex at both
            // ends.
            VzorOdKonce(c, b[i + 1], -ux, -uy, vb, s);
        }
        if (i == 0) sipkaZacatek(i);
        if (i + 2 == n) sipkaKonec(i);
    }
}

// --- the section in a layout --------------------------------------------------------------------------

tPrurezTerenemVTisku::tPrurezTerenemVTisku(tProjekt *projekt) : tLomenice(projekt) {}

void tPrurezTerenemVTisku::Put(TStream &s) const {
    tLomenice::Put(s);
    // The order is the one Get expects of version 6007 and later; a new field needs a place in
    // both and a version test there.
    WriteValue(s, CisloPrurezuTerenem);
    WriteValues(s, Sirka, Vyska, PozadiBarvaBgra, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka);
    WriteValue<uint8_t>(s, Ramecek ? 1 : 0);
    Parametry.Put(s);
}

void tPrurezTerenemVTisku::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    // Read whole before anything is taken: a record that breaks off leaves the item as it was.
    const int32_t cislo = ReadValueStrict<int32_t>(s);
    // Records up to version 6004 hold 12 more bytes after the number; unless they are skipped, the
    // sizes would be read from the wrong place.
    if (v <= 6004) UNI::PreskocBajty(s, 12);
    const double sirka = ReadValueStrict<double>(s), vyska = ReadValueStrict<double>(s);
    uint32_t pozadi = PozadiBarvaBgra, okraj = VnejsiOkrajBarvaBgra;
    double okrajSirka = VnejsiOkrajSirka;
    bool ramecek = Ramecek;
    // The blocks are tested in the order they lie in the record, not by version: a 6006 record has
    // the parameters but no colours or frame. What a record lacks keeps the item's present value.
    if (v >= 6007) {
        pozadi = ReadValueStrict<uint32_t>(s);
        okraj = ReadValueStrict<uint32_t>(s);
        okrajSirka = ReadValueStrict<double>(s);
        ramecek = ReadValueStrict<uint8_t>(s) != 0;
    }
    tTerenPrurezParametryZobrazeni par = Parametry;
    if (v >= 6006) par.Get(s);
    CisloPrurezuTerenem = cislo;
    // The pointer belonged to the old number and has to be looked up again.
    PrurezTerenem = nullptr;
    Sirka = sirka;
    Vyska = vyska;
    PozadiBarvaBgra = pozadi;
    VnejsiOkrajBarvaBgra = okraj;
    VnejsiOkrajSirka = okrajSirka;
    Ramecek = ramecek;
    Parametry = par;
}

void tPrurezTerenemVTisku::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPrurezTerenemVTisku *>(zdroj);
    if (!z || z == this) return;
    CisloPrurezuTerenem = z->CisloPrurezuTerenem;
    // The pointer is only a remembered result; the methods here that need the line look it up
    // afresh by its number.
    PrurezTerenem = z->PrurezTerenem;
    Sirka = z->Sirka;
    Vyska = z->Vyska;
    PozadiBarvaBgra = z->PozadiBarvaBgra;
    VnejsiOkrajBarvaBgra = z->VnejsiOkrajBarvaBgra;
    VnejsiOkrajSirka = z->VnejsiOkrajSirka;
    Ramecek = z->Ramecek;
    Parametry.Assign(&z->Parametry);
}

void tPrurezTerenemVTisku::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // Once inserted, the item may stand under another parent, so the line found before is dropped.
    if (zmena == chVlozil) PrurezTerenem = nullptr;
}

// Finds the line by number in the project of the item's parent and remembers it without owning it.
// Null comes back without a parent or project, for a negative number, and when the element found
// is not a section line.
tPrurezTerenem *tPrurezTerenemVTisku::DohledejPrurezTerenem() {
    PrurezTerenem = nullptr;
    const tPrvky *rodic = Rodic();
    tProjekt *pr = rodic ? rodic->Projekt() : nullptr;
    if (!pr || CisloPrurezuTerenem < 0) return nullptr;
    PrurezTerenem = dynamic_cast<tPrurezTerenem *>(pr->VsechnyPrvky.NajdiPrvek(CisloPrurezuTerenem));
    return PrurezTerenem;
}

uint16_t tPrurezTerenemVTisku::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 72;
        // The lookup writes PrurezTerenem, hence the cast: even this const call changes the
        // remembered pointer.
        const tPrurezTerenem *p = const_cast<tPrurezTerenemVTisku *>(this)->DohledejPrurezTerenem();
        kdo->Info1 = p ? p->DejCeleOznaceni(Parametry.Nadpis) : QString();
    }
    return kpPrurezTerenemVTisku;
}

void tPrurezTerenemVTisku::DejVelikost(double &sirka, double &vyska) const {
    // Until the item has been drawn there is no computed size, and the stored one is used.
    if (SpocitanaSirka > 0 && SpocitanaVyska > 0) {
        sirka = SpocitanaSirka;
        vyska = SpocitanaVyska;
    } else {
        sirka = Sirka;
        vyska = Vyska;
    }
}

// Gives the squared distance to the nearest of the four edges, so a point inside is not at
// distance 0: the middle of a 10 x 6 item gives 9. X, Y is the top left corner and the item
// reaches down to Y - h.
double tPrurezTerenemVTisku::HowFar(double ax, double ay) {
    double w, h;
    DejVelikost(w, h);
    const double x1 = X, x2 = X + w, y1 = Y - h, y2 = Y;
    const auto usecka = [&](double px, double py, double ax1, double ay1, double bx, double by) {
        const double vx = bx - ax1, vy = by - ay1, l2 = vx * vx + vy * vy;
        double t = l2 > 0 ? ((px - ax1) * vx + (py - ay1) * vy) / l2 : 0;
        // Clamped, so beyond either end the distance is to the corner; an edge of no length is
        // measured as a point.
        t = std::clamp(t, 0.0, 1.0);
        const double dx = px - (ax1 + t * vx), dy = py - (ay1 + t * vy);
        return dx * dx + dy * dy;
    };
    return std::min({usecka(ax, ay, x1, y1, x2, y1), usecka(ax, ay, x2, y1, x2, y2), usecka(ax, ay, x2, y2, x1, y2),
                     usecka(ax, ay, x1, y2, x1, y1)});
}

void tPrurezTerenemVTisku::PripravObalku() {
    double w, h;
    DejVelikost(w, h);
    Obalka.x1 = X;
    Obalka.x2 = X + w;
    Obalka.y1 = Y - h;
    Obalka.y2 = Y;
}

void tPrurezTerenemVTisku::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 72, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    tPrurezTerenem *cara = DohledejPrurezTerenem();
    // Starts from the stored size on each drawing, so a size computed earlier does not remain when
    // the line or the terrain is gone.
    SpocitanaSirka = Sirka;
    SpocitanaVyska = Vyska;
    const tPrvky *rodic = Rodic();
    tProjekt *pr = cara && cara->Rodic() ? cara->Rodic()->Projekt() : (rodic ? rodic->Projekt() : nullptr);
    if (cara && pr) {
        if (tTeren *teren = PrurezTerenem::AktivniTeren(pr)) {
            const std::unique_ptr<tTerenPrurezCely> cely = cara->PripravCelyPrurez(teren);
            // A selected item is drawn at half opacity; the value kept here is set back
            // afterwards.
            const float kryti = Sel ? c.OpacityMultiply(0.5f) : c.Opacity();
            try {
                cely->Zobraz(kde, Parametry, SpocitanaVyska, SpocitanaSirka, cara->Oznaceni, PozadiBarvaBgra, ax, ay,
                             ax + Sirka, ay - Vyska);
            } catch (...) {
                // The opacity is set back on an exception too, otherwise whatever is drawn next on
                // this canvas would stay half transparent.
                c.SetOpacity(kryti);
                throw;
            }
            c.SetOpacity(kryti);
            // The section sets colours of its own, so the item's colour is chosen again for the
            // frame.
            UniBarvaBgra(kde, 72, nullptr, 0);
        }
    }
    // Read only after the section is drawn, so that border and frame follow the computed size.
    const double w = SpocitanaSirka, h = SpocitanaVyska;
    // The top byte is the colour's alpha; a fully transparent border is not drawn.
    if ((VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0) {
        const double o = VnejsiOkrajSirka;
        const float kryti = Sel ? c.OpacityMultiply(0.5f) : c.Opacity();
        const TPenStyle pero = c.XXPen.Style();
        c.XXPen.SetStyle(psClear);
        c.Brush.SetStyle(bsSolid);
        c.Brush.SetColor(Prom::ZamenBarvuSPozadim(Barva::BgraNaColor(VnejsiOkrajBarvaBgra), kde->Pozadi));
        // The upper and lower strips include the corners and the side strips fit between them, so
        // nothing overlaps and no corner comes out darker at half opacity.
        c.FillRectangle(ax - o, ay + o, ax + w + o, ay);
        c.FillRectangle(ax - o, ay - h, ax + w + o, ay - h - o);
        c.FillRectangle(ax - o, ay, ax, ay - h);
        c.FillRectangle(ax + w, ay, ax + w + o, ay - h);
        c.Brush.SetStyle(bsClear);
        c.XXPen.SetStyle(pero);
        c.SetOpacity(kryti);
    }
    if (Sel || Ramecek) {
        c.Brush.SetStyle(bsClear);
        // The first corner is repeated to close the frame, which a selected item shows even with
        // Ramecek off.
        const tBod r[5] = {{ax, ay}, {ax + w, ay}, {ax + w, ay - h}, {ax, ay - h}, {ax, ay}};
        c.PolyLine(r, 5);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

namespace PrurezTerenem {
tTeren *AktivniTeren(tProjekt *projekt) {
    // Gives null without a project and also when the active terrain is missing or is not a tTeren,
    // in which case the item draws no section.
    return projekt ? dynamic_cast<tTeren *>(projekt->DejAktTeren()) : nullptr;
}
} // namespace PrurezTerenem
