/*
 * Draws, stores, measures and hit-tests two annotations, a north arrow and a scale bar, that can
 * lie in the plan or on a print layout. Both ask RozvrzeniPrvku for the layout around them and
 * treat a null answer as the plan: north gets no extra turn and one unit of the bar is one metre.
 * Zobraz builds each figure in the element's own axes and turns it with Otoc. The boxes are worked
 * out separately from the drawing, so a change of the drawn shape must be carried into
 * PripravBBox2D too. Put and Get share one field order, and Get decides by the record's version
 * which fields are present.
 */
#include "elements/landscape/SeverkaMeritko.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/AnotacePomocne.h"
#include "elements/landscape/VolnyText.h"
#include "project/KodyPrvku.h"
#include "project/ObalkaKresby.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/RozvrzeniProAnotace.h"

using Anotace::Bajt;
using Anotace::Otoc;

namespace Anotace {

// Null has three causes: the element has no parent list, the list has no layout, or its layout
// does not offer the annotation interface. Callers handle them alike, as lying in the plan.
const IRozvrzeniProAnotace *RozvrzeniPrvku(const tObjektHT &prvek) {
    const tPrvky *r = prvek.Rodic();
    return r ? dynamic_cast<const IRozvrzeniProAnotace *>(r->RozvrzeniTisku()) : nullptr;
}

QString ObecneCislo(double v) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    if (v == 0) v = 0;  // no "-0"
    return l.toString(v, 'g', 15);
}

} // namespace Anotace

// --- north arrow ----------------------------------------------------------------------------

tSeverka::tSeverka(tProjekt *projekt)
    : tPrvekPudorysu(projekt), Pismo(VolnyText::VychoziPismo(ConfigDat::Config().PismoText)) {}

// Get reads these fields back in exactly this order, so a new one belongs at the end, behind a
// version test there.
void tSeverka::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Prumer, Typ);
    UNI::ZapisString(s, Pismo);
    UNI::ZapisString(s, OznaceniSeveru);
    WriteValues(s, uint8_t(ZobrazitOznaceniSeveru), uint8_t(RozvrzeniTiskuPrizpusobitSmer));
}

void tSeverka::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    Prumer = ReadValueStrict<double>(s);
    // Records older than this hold only the diameter. The type, font and letter then keep the
    // values the object already has, for a fresh arrow those of its constructor.
    if (v >= 5232) {
        Typ = ReadValueStrict<int32_t>(s);
        UNI::NactiString(s, ReadsAnsiStrings(), Pismo);
        UNI::NactiString(s, ReadsAnsiStrings(), OznaceniSeveru);
        ZobrazitOznaceniSeveru = Bajt(s);
    }
    if (v >= 6147) RozvrzeniTiskuPrizpusobitSmer = Bajt(s);
}

void tSeverka::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tSeverka *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Prumer = z->Prumer;
    Typ = z->Typ;
    Pismo = z->Pismo;
    OznaceniSeveru = z->OznaceniSeveru;
    ZobrazitOznaceniSeveru = z->ZobrazitOznaceniSeveru;
    RozvrzeniTiskuPrizpusobitSmer = z->RozvrzeniTiskuPrizpusobitSmer;
}

// North is stored clockwise from up, while the drawing angle runs anticlockwise from +x, hence 90
// minus the value: north 0 gives 90 degrees, straight up, and north 90 gives 0, to the right. The
// canvas's project has precedence over the element's own; with neither, north is up.
double tSeverka::SmerSeveru(const tPlatno *kde) const {
    const tProjekt *p = kde && kde->Projekt ? kde->Projekt : DejProjekt();
    const double sever = p ? p->Vykres.Sever : 0;
    double a = (90 - sever) * M_PI / 180;
    // The layout's turn is already in radians, so it is added after the conversion.
    if (RozvrzeniTiskuPrizpusobitSmer)
        if (const IRozvrzeniProAnotace *r = Anotace::RozvrzeniPrvku(*this)) a += r->DejUhelOtoceniProSeverkuRad();
    return a;
}

void tSeverka::Zobraz(tPlatno *kde, double x, double y, double) {
    if (!kde || !kde->UniCanvas) return;
    // Type 0 and 1 reach a whole diameter from the centre and the letter stands further out, so
    // the limits tested below extend two diameters to each side.
    if (!std::isfinite(Prumer) || Prumer <= 0 || !std::isfinite(x) || !std::isfinite(y)) return;
    const double h = Prumer / 2, s = Prumer / 4;
    if (kde->ObdelnikMinMaxJeMimoLimity(x - 2 * Prumer, y - 2 * Prumer, x + 2 * Prumer, y + 2 * Prumer)) return;
    const double a = SmerSeveru(kde);
    if (!std::isfinite(a)) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 21, nullptr, 0);
    const TColor barva = c.XXPen.Color();
    // From here on the figure is described with its tip along +x and the insertion point as
    // origin; B turns it by the north angle and moves it into place.
    const auto B = [&](double lx, double ly) {
        const tBod b = Otoc(lx, ly, a);
        return tBod{x + b.xx, y + b.yy};
    };
    // The brush goes back to clear after each filling, so that the outlines and circles that
    // follow stay hollow.
    const auto vypln = [&](std::initializer_list<tBod> body) {
        c.Brush.SetColor(barva);
        c.Brush.SetStyle(bsSolid);
        c.Polygon(body.begin(), int(body.size()));
        c.Brush.SetStyle(bsClear);
    };
    const auto lomena = [&](std::initializer_list<tBod> body) { c.PolyLine(body.begin(), int(body.size())); };
    const auto kruh = [&](const tBod &stred, double r) {
        c.Brush.SetStyle(bsClear);
        c.Ellipse(stred.xx - r, stred.yy - r, stred.xx + r, stred.yy + r);
    };
    c.Brush.SetStyle(bsClear);
    // d is the distance from the centre to the tip, which places the letter. It is half the
    // diameter unless a type reaches further, as 0 and 1 do with 2 * h.
    double d = h;
    switch (Typ) {
    case 0:
    case 1: {
        const tBod P0 = B(0, -h / 2), P1 = B(2 * h, 0), P2 = B(0, h / 2), P3 = B(0, 0), P4 = B(-1.5 * h, 0),
                   P5 = B(0, -1.5 * h), P6 = B(0, 1.5 * h);
        // Only the half of the head on one side of the axis is filled; the outline drawn next
        // covers both halves.
        if (Typ == 1) vypln({P1, P2, P3});
        lomena({P0, P1, P2});
        c.Line(P3.xx, P3.yy, P4.xx, P4.yy);
        c.Line(P5.xx, P5.yy, P6.xx, P6.yy);
        kruh(P3, h);
        d = 2 * h;
        break;
    }
    case 2:
    case 3: {
        // The arrowhead is cut from a five-pointed star in a circle of radius h: the tip at 0
        // degrees, the two tails at plus and minus 144 degrees, and the notch at 0.309 * h behind
        // the centre. Type 2 fills one half, type 3 the whole.
        const double cs = std::cos(0.8 * M_PI), sn = std::sin(0.8 * M_PI), q = std::cos(0.4 * M_PI);
        const tBod P0 = B(h, 0), P1 = B(h * cs, h * sn), P2 = B(-q * h, 0), P3 = B(h * cs, -h * sn);
        if (Typ == 2)
            vypln({P0, P1, P2});
        else
            vypln({P0, P1, P2, P3});
        lomena({P0, P1, P2, P3, P0});
        break;
    }
    case 4:
    case 5: {
        const double q = std::cos(0.4 * M_PI);
        const tBod P0 = B(q * h, 0), P1 = B(q * h, -0.25 * h), P2 = B(h, 0), P3 = B(-0.5 * h, 0),
                   P4 = B(-0.75 * h, 0);
        if (Typ == 5) vypln({P0, P1, P2});
        lomena({P0, P1, P2, P3});
        // The circle spans from -h to -0.5 * h on the axis, so it touches the end of the shaft at
        // P3 and closes the figure at the same radius as the tip.
        kruh(P4, 0.25 * h);
        break;
    }
    default:
        // An unknown type draws no arrow, but its letter still appears, at the distance for d = h.
        break;
    }
    if (ZobrazitOznaceniSeveru && !OznaceniSeveru.isEmpty() && s > 0) {
        // For a diameter of 3 and type 0, s is 0.75 and d is 3, so the letter is placed 3.45 from
        // the centre. Only its position turns with north; the text itself is laid out at angle 0
        // and stays upright.
        tBod L = B(0.6 * s + d, 0);
        L.yy += s / 2;
        std::unique_ptr<tUniCanvasTextLayout> t = c.CreateTextLayout(
            L.xx, L.yy, 0, 0, s, 0, 1, 0, Pismo, false, false, false, false, OznaceniSeveru, false, zlNezalamovat, 1.0);
        if (t) c.DrawTextLayout(t.get(), barva, 1.0);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, 0);
}

// The result is a squared distance to the insertion point; the size of the arrow plays no part.
double tSeverka::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

// A caller that needs only the element code passes null for kdo.
uint16_t tSeverka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 21;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Průměr %f"), {Prumer});
    }
    return kpSeverka;
}

void tSeverka::Changed(tTypZmeny zmena, double dx, double dy) {
    // A new arrow on a layout is measured in paper millimetres, where the constructor's 3 would be
    // tiny. It is set before the base call, so the base already works with the final size.
    if (zmena == chNovy && Rodic() && Rodic()->RozvrzeniTisku()) Prumer = 30;
    tPrvekPudorysu::Changed(zmena, dx, dy);
}

void tSeverka::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    // The old record has three 16-bit values and only the middle one is used. The outer two must
    // still be read, or whatever follows in the stream would be read from the wrong place.
    ReadValueStrict<int16_t>(s);
    Prumer = info.Delka(ReadValueStrict<int16_t>(s));
    ReadValueStrict<int16_t>(s);
}

void tSeverka::PripravObalku() {
    // The envelope starts from the insertion point alone, so a diameter that is not finite still
    // leaves a valid one there.
    Obalka.NastavPrazdnouObalku(X, Y);
    const double r = std::isfinite(Prumer) ? std::fabs(Prumer) : 0;
    Obalka.ZvetsiOBod(X - r, Y - r);
    Obalka.ZvetsiOBod(X + r, Y + r);
    // The letter of north stands beyond the tip: fitting a layout to its items or showing the
    // arrow must take it in too.
    ObalkaKresby::RozsirOKresbu(*this, Obalka, true);
}

void tSeverka::PripravBBox2D() {
    // The arrow points wherever the project's north lies, and on a layout its largest area's
    // turn adds to that without the arrow hearing of it: the box is the disc of the farthest
    // point the arrow reaches, a whole diameter out for the long kinds and half of it for the
    // others. The letter of
    // north stands beyond that tip at a width that depends on the font, so an arrow showing
    // it has no box and is always drawn.
    if (ZobrazitOznaceniSeveru && !OznaceniSeveru.isEmpty()) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    const tVrchol stred{0, 0, 0};
    // This must agree with the tips drawn in Zobraz: a diameter of 3 gives 3 for type 0 and 1, and
    // 1.5 for the others.
    const double dosah = Typ == 0 || Typ == 1 ? std::fabs(Prumer) : std::fabs(Prumer) / 2;
    PripravBBoxZCar2DSPresahem(dosah, {&stred, 1});
}

// --- scale bar ------------------------------------------------------------------------------

tMeritko::tMeritko(tProjekt *projekt)
    : tPrvekPudorysu(projekt), Pismo(VolnyText::VychoziPismo(ConfigDat::Config().PismoMeritko)) {}

void tMeritko::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue(s, Sirka);
    UNI::ZapisString(s, Pismo);
    WriteValues(s, VelikostPisma, Umisteni, NejmensiDilek, uint8_t(DvojitaCara), uint8_t(VybarvitPrvnich10),
                PouzitMeritko);
}

void tMeritko::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    // Oprav runs later and needs the version to tell a record that never stored its scale from one
    // that stored zero on purpose.
    fVerzeCteni = v;
    Sirka = ReadValueStrict<double>(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Pismo);
    VelikostPisma = ReadValueStrict<double>(s);
    Umisteni = ReadValueStrict<uint8_t>(s);
    // An older record leaves the division as the object has it.
    if (v >= 5231) NejmensiDilek = ReadValueStrict<double>(s);
    if (v >= 5233) {
        DvojitaCara = Bajt(s);
        VybarvitPrvnich10 = Bajt(s);
    } else {
        // The constructor turns both flags on, so older records must switch them off explicitly,
        // or old drawings would gain a second line and filled fields.
        DvojitaCara = VybarvitPrvnich10 = false;
    }
    if (v >= 6195) PouzitMeritko = ReadValueStrict<double>(s);
}

void tMeritko::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tMeritko *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Sirka = z->Sirka;
    Pismo = z->Pismo;
    VelikostPisma = z->VelikostPisma;
    Umisteni = z->Umisteni;
    NejmensiDilek = z->NejmensiDilek;
    DvojitaCara = z->DvojitaCara;
    VybarvitPrvnich10 = z->VybarvitPrvnich10;
    PouzitMeritko = z->PouzitMeritko;
}

// The bar's own scale has precedence, then that of the layout's largest area, then 1 : 100. The
// negated comparisons also catch NaN. With M = 500 the result is 0.5, so a bar 200 mm long stands
// for 100 m.
double tMeritko::KoeficientMeritka() const {
    const IRozvrzeniProAnotace *r = Anotace::RozvrzeniPrvku(*this);
    if (!r) return 1;
    double M = PouzitMeritko;
    if (!(M > 0.001)) M = r->DejMeritkoNejvetsiOblasti();
    if (!(M > 0.001) || !std::isfinite(M)) M = 100;
    return M / 1000;
}

void tMeritko::Zobraz(tPlatno *kde, double x, double y, double du) {
    if (!kde || !kde->UniCanvas) return;
    const double A = Uhel + du;
    const double k = KoeficientMeritka();
    if (!std::isfinite(Sirka) || Sirka <= 0 || !std::isfinite(NejmensiDilek) || !std::isfinite(VelikostPisma) ||
        !std::isfinite(A) || !std::isfinite(k) || k <= 0)
        return;
    // L and t are in metres of the plan, while Sirka and the drawn positions are in units of the
    // bar. At 1 : 500 a bar of 100 with a division of 10 gives L = 50 and t = 5.
    const double L = Sirka * k;
    if (!std::isfinite(L)) return;
    double t = k * NejmensiDilek;
    // A division that is zero, negative or under a centimetre is replaced by one metre, which also
    // keeps the quotient below from dividing by zero.
    if (!(t >= 0.01)) t = 1;
    t = std::nearbyint(t * 10000) / 10000;
    double pocet = std::trunc(L / t + t / 100);
    // A long bar with a fine division would draw millions of ticks at every redraw: the
    // division grows by tens until the count is bounded.
    while (pocet > kMaxDilku) {
        // With L = 200000 and t = 1 the count falls from 200000 to 20000 and then to 2000, with t
        // ending at 100.
        t *= 10;
        pocet = std::trunc(L / t + 1e-9);
    }
    const int n = int(std::max(0.0, pocet));

    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 36, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const TColor barva = c.XXPen.Color();
    const auto B = [&](double lx, double ly) {
        const tBod b = Otoc(lx, ly, A);
        return tBod{x + b.xx, y + b.yy};
    };
    const auto usecka = [&](double x1, double y1, double x2, double y2) {
        const tBod a = B(x1, y1), b = B(x2, y2);
        c.Line(a.xx, a.yy, b.xx, b.yy);
    };
    usecka(0, 0, Sirka, 0);
    // The heights follow the font size: at 0.8 the tick of every tenth division is 0.3, of every
    // fifth 0.18, and the others are 0.135 with the double line.
    const double hB = VelikostPisma * 0.375, hM = hB * 0.6, hS = hB * (DvojitaCara ? 0.45 : 0.3);
    // The second line lies on the side away from the numbers.
    const double y2 = Umisteni == 1 ? hS : -hS;
    if (DvojitaCara) usecka(0, y2, Sirka, y2);
    for (int v = 0; v <= n; ++v) {
        // Dividing by k brings metres back to units of the bar.
        const double xv = v * t / k;
        const double hv = v % 10 == 0 ? hB : v % 5 == 0 ? hM : hS;
        // A single line has its ticks centred on it. With a double line one end stops at the
        // second line and only the end towards the numbers varies in length.
        if (!DvojitaCara)
            usecka(xv, -hv, xv, hv);
        else if (Umisteni == 1)
            usecka(xv, -hv, xv, hS);
        else
            usecka(xv, -hS, xv, hv);
        // Each odd tick fills the division before it, so 0 to 1, 2 to 3, up to 8 to 9 are solid
        // and those between stay empty.
        if (VybarvitPrvnich10 && v % 2 == 1 && v < 10) {
            const double x0 = (v - 1) * t / k;
            const tBod pole[4] = {B(x0, 0), B(xv, 0), B(xv, y2), B(x0, y2)};
            c.Brush.SetColor(barva);
            c.Brush.SetStyle(bsSolid);
            c.Polygon(pole, 4);
            c.Brush.SetStyle(bsClear);
        }
    }
    // At font size 0.8 the numbers are placed at 0.36 above the bar, or at -1.16 below it, where
    // the font size is subtracted as well.
    const double yL = Umisteni == 0 ? 1.2 * hB : -1.2 * hB - VelikostPisma;
    for (int v = n; v >= 0; --v) {
        // Every fifth tick and the last one get a number: 12 divisions are labelled 12, 10, 5 and
        // 0. The fives are written at three quarters of the size, but the last number is always
        // full size.
        if (v % 5 != 0 && v != n) continue;
        const double velikost = (v % 10 != 0 && v != n) ? VelikostPisma * 0.75 : VelikostPisma;
        const tBod P = B(v * t / k, yL);
        std::unique_ptr<tUniCanvasTextLayout> cislo =
            c.CreateTextLayout(P.xx, P.yy, 0, 0, velikost, A, 1, 1, Pismo, false, false, false, false,
                               Anotace::ObecneCislo(v * t), false, zlNezalamovat, 1.0);
        if (!cislo) continue;
        c.DrawTextLayout(cislo.get(), barva, 1.0);
        if (v != n) continue;
        // The unit follows the last number on its line.
        const tUniCanvasTextMetrics m = cislo->Metrics();
        // The shift is the distance from the number's anchor to its right end. It is measured
        // along the text, so it has to be turned by A before it is added. Without ready metrics
        // the unit starts at the anchor.
        const double posun = m.Ready ? m.Left + m.Width - P.xx : 0;
        const tBod o = Otoc(posun, 0, A);
        std::unique_ptr<tUniCanvasTextLayout> jednotka =
            c.CreateTextLayout(P.xx + o.xx, P.yy + o.yy, 0, 0, velikost, A, 0, 1, Pismo, false, false, false, false,
                               QStringLiteral(" m"), false, zlNezalamovat, 1.0);
        if (jednotka) c.DrawTextLayout(jednotka.get(), barva, 1.0);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, du);
}

void tMeritko::PripravBBox2D() {
    // The bar and its ticks lie within its length and the tallest tick; the numbers stand
    // on one side at a distance that does not depend on the scale. What the numbers say does:
    // on a layout it follows the scale of the layout's largest area, which may change without
    // the bar hearing of it, so their width is bounded by the longest number the bar can
    // write (15 digits, a sign, a point and an exponent) rather than measured.
    const double V = VelikostPisma;
    if (!std::isfinite(Sirka) || !std::isfinite(V) || !std::isfinite(Uhel) || !std::isfinite(X) ||
        !std::isfinite(Y)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    const double v = std::abs(V), hB = v * 0.375;
    const double yL = Umisteni == 0 ? 1.2 * hB : -1.2 * hB - v;
    constexpr double kPulkaCisla = 12, kJednotka = 3;  // in font sizes
    // With the default bar of 10 and font size 0.8 the box runs from -9.6 to 22 along the bar and
    // from -1.24 to 1.96 across it, before turning.
    const double lx[2] = {std::min(0.0, Sirka) - kPulkaCisla * v, std::max(0.0, Sirka) + (kPulkaCisla + kJednotka) * v};
    const double ly[2] = {std::min(-hB, yL - 2 * v), std::max(hB, yL + 2 * v)};
    tBod rohy[4];
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the end along the bar and the high bit the side across it, which
        // gives the four corners.
        const tBod b = Otoc(lx[i & 1], ly[i >> 1], Uhel);
        rohy[i] = {X + b.xx, Y + b.yy};
    }
    BBox2D.SetPoints2D(rohy, 4);
    BBox2DState = bbsReady;
}

// The point is taken into the bar's own axes and measured against the base line only; ticks and
// numbers do not count. The distance is squared, and a result that is not finite becomes 1e20, out
// of reach of any pick.
double tMeritko::HowFar(double ax, double ay) {
    const tBod P = BodDoSouradnicPrvku({ax, ay});
    double d2 = 1e20;
    Vzorce::NejblizsiBodUsecky(P, {0, 0}, {Sirka, 0}, d2);
    return std::isfinite(d2) ? d2 : 1e20;
}

// The bar's single handle is its far end; its start is the insertion point.
tBodCary tMeritko::DejBodCary(int16_t, int32_t) const {
    tBodCary b;
    b.v = {Sirka, 0, 0};
    b.kat = 1;
    return b;
}

void tMeritko::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &novy) {
    if (cara != 0 || bod != 0) return;
    Sirka += novy.xx - Sirka;
    if (NejmensiDilek > 0) Sirka = std::nearbyint(Sirka / NejmensiDilek) * NejmensiDilek;
    Sirka = std::max(NejmensiDilek, Sirka);
}

uint16_t tMeritko::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 36;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Šířka %f"), {Sirka});
    }
    return kpMeritko;
}

void tMeritko::Changed(tTypZmeny zmena, double dx, double dy) {
    // A new bar on a layout gets paper sizes, 100 mm in ten divisions, before the base handles the
    // change.
    if (zmena == chNovy && Rodic() && Rodic()->RozvrzeniTisku()) {
        VelikostPisma = 8;
        NejmensiDilek = 10;
        Sirka = 100;
    }
    tPrvekPudorysu::Changed(zmena, dx, dy);
}

// The old record holds only the length and the side of the numbers, in this order; everything else
// stays as constructed.
void tMeritko::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Sirka = info.Delka(ReadValueStrict<int16_t>(s));
    Umisteni = ReadValueStrict<uint8_t>(s);
}

void tMeritko::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    const tBod b = DejAbsBodCary(0, 0);
    // An end that is not finite is left out, so it cannot spoil the envelope the base has
    // prepared.
    if (std::isfinite(b.xx) && std::isfinite(b.yy)) Obalka.ZvetsiOBod(b.xx, b.yy);
    // The ticks and the numbers with the unit beside the bar.
    ObalkaKresby::RozsirOKresbu(*this, Obalka, true);
}

void tMeritko::Oprav(bool &opraveno, bool &odstranit) {
    // Layout bars before their own scale was stored took the scale 1 : 1000.
    if (fVerzeCteni > 0 && fVerzeCteni < 6195 && Rodic() && Rodic()->RozvrzeniTisku() && PouzitMeritko <= 0) {
        PouzitMeritko = 1000;
        Opravil = true;
        opraveno = true;
    }
    // Clearing the version makes the repair a one-time step. Otherwise a later call could turn a
    // scale of 0, which means following the layout's largest area, into 1000.
    fVerzeCteni = 0;
    tPrvekPudorysu::Oprav(opraveno, odstranit);
}
