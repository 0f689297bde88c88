/*
 * Measures between points, or at one point, of a plan and draws the result as a dimension with its
 * line, end marks, extension lines and text. The points in BodyKoty are in element coordinates,
 * and Uhel with X, Y places them in the plan. DejKotovaciCaru derives the dimension line from them
 * for drawing, picking and the bounding box, while HodnotaKoty supplies the number that
 * DejTextKoty formats. An edit goes through ZmenBodCary and then ZmenilBod, which moves the
 * insertion point back to the measured points. Changes of geometry made here drop the cached box,
 * which PripravBBox2D builds anew.
 */
#include "elements/landscape/KotaVykresu.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/AnotacePomocne.h"
#include "elements/landscape/VolnyText.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/PrevodNaJtsk.h"
#include "project/SluzbyProjektu.h"
#include "project/VyskaTerenu.h"

using Anotace::Bajt;

namespace {

// Turns b about the origin by uhel radians, from the x axis towards the y axis: (1, 0) turned by a
// quarter turn gives (0, 1).
tBod Otoc(const tBod &b, double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {b.xx * c - b.yy * s, b.xx * s + b.yy * c};
}
tBod Plus(const tBod &a, const tBod &b) { return {a.xx + b.xx, a.yy + b.yy}; }
tBod Minus(const tBod &a, const tBod &b) { return {a.xx - b.xx, a.yy - b.yy}; }
tBod Krat(const tBod &a, double k) { return {a.xx * k, a.yy * k}; }
double Delka(const tBod &a) { return std::hypot(a.xx, a.yy); }
// The unit vector of a, or (0, 0) for a zero vector.
tBod Jednotkovy(const tBod &a) {
    // A length of zero or one that is not finite gives no direction. Callers get (0, 0) instead of
    // a division that would spread NaN into the drawing.
    const double d = Delka(a);
    return d > 0 && std::isfinite(d) ? Krat(a, 1 / d) : tBod{0, 0};
}

// How much of the dimension line an end mark takes, as a share of its size.
double PodilZnacky(uint8_t z) {
    if (z == skNic) return 0;
    if ((z >= 5 && z <= 9) || (z >= 14 && z <= 19)) return 0.5;
    return 1;
}

}  // namespace

// The configured font is only the starting value. It is saved with the element, so a later change
// of the configuration leaves stored dimensions as they are.
tKotaVykresu::tKotaVykresu(tProjekt *projekt)
    : tPrvekPudorysu(projekt), Pismo(VolnyText::VychoziPismo(ConfigDat::Config().PismoText)) {}

// The order and the width of each field are the file format, and Get must read them in the same
// sequence. Flags are written as single bytes.
void tKotaVykresu::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue(s, Druh);
    for (const tBod &b : BodyKoty) WriteValues(s, b.xx, b.yy);
    WriteValue(s, VelikostPisma);
    UNI::ZapisString(s, Pismo);
    WriteValues(s, Sipka1, Sipka2, VelikostSipky, uint8_t(VynaseciCara1), uint8_t(VynaseciCara2),
                uint8_t(KotovaciCara), PresahVynaseciCary, OdsazeniVynaseciCary, OdsazeniTextu);
    UNI::ZapisString(s, PredponaTextu);
    UNI::ZapisString(s, PriponaTextu);
    WriteValues(s, PocetDesetinnychMist, uint8_t(PonechatKoncoveNuly), Jednotka, uint8_t(UvadetJednotku),
                ZarovnaniHorizontalni, ZarovnaniVertikalni);
}

void tKotaVykresu::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    Druh = ReadValueStrict<int16_t>(s);
    for (tBod &b : BodyKoty) ReadValuesStrict(s, b.xx, b.yy);
    VelikostPisma = ReadValueStrict<double>(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Pismo);
    ReadValuesStrict(s, Sipka1, Sipka2, VelikostSipky);
    VynaseciCara1 = Bajt(s);
    VynaseciCara2 = Bajt(s);
    KotovaciCara = Bajt(s);
    ReadValuesStrict(s, PresahVynaseciCary, OdsazeniVynaseciCary, OdsazeniTextu);
    UNI::NactiString(s, ReadsAnsiStrings(), PredponaTextu);
    UNI::NactiString(s, ReadsAnsiStrings(), PriponaTextu);
    PocetDesetinnychMist = ReadValueStrict<int16_t>(s);
    PonechatKoncoveNuly = Bajt(s);
    // Records of version 3600 or older have no unit, and those up to 4013 no flag for showing it;
    // the object then keeps the values it already holds.
    if (v > 3600) Jednotka = ReadValueStrict<int16_t>(s);
    if (v > 4013) UvadetJednotku = Bajt(s);
    // Version 6084 itself stores the horizontal alignment but not yet the vertical one, hence >=
    // here and > on the next line. Older records get 0, the text centred on P0.
    ZarovnaniHorizontalni = v >= 6084 ? ReadValueStrict<uint8_t>(s) : uint8_t(0);
    if (v > 6084) ZarovnaniVertikalni = ReadValueStrict<uint8_t>(s);
}

void tKotaVykresu::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tKotaVykresu *>(zdroj);
    // A null source, an element of another class or the element itself changes nothing, not even
    // the base part.
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Druh = z->Druh;
    BodyKoty = z->BodyKoty;
    VelikostPisma = z->VelikostPisma;
    Pismo = z->Pismo;
    Sipka1 = z->Sipka1;
    Sipka2 = z->Sipka2;
    VelikostSipky = z->VelikostSipky;
    VynaseciCara1 = z->VynaseciCara1;
    VynaseciCara2 = z->VynaseciCara2;
    KotovaciCara = z->KotovaciCara;
    PresahVynaseciCary = z->PresahVynaseciCary;
    OdsazeniVynaseciCary = z->OdsazeniVynaseciCary;
    OdsazeniTextu = z->OdsazeniTextu;
    PredponaTextu = z->PredponaTextu;
    PriponaTextu = z->PriponaTextu;
    PocetDesetinnychMist = z->PocetDesetinnychMist;
    PonechatKoncoveNuly = z->PonechatKoncoveNuly;
    Jednotka = z->Jednotka;
    UvadetJednotku = z->UvadetJednotku;
    ZarovnaniHorizontalni = z->ZarovnaniHorizontalni;
    ZarovnaniVertikalni = z->ZarovnaniVertikalni;
}

// Works in element coordinates, so callers that need plan positions turn and shift K1 and K2
// themselves. The result is true for a dimension of a single point, where both ends fall on P0 and
// there is no line to follow.
bool tKotaVykresu::DejKotovaciCaru(tBod &K1, tBod &K2) const {
    const tBod &P0 = BodyKoty[0], &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    switch (Druh) {
    case 0: {
        // The line through P0 parallel to P1 P2: both ends moved across by P0's distance.
        const tBod u = Jednotkovy(Minus(P2, P1));
        // With P1 (0, 0), P2 (4, 0) and P0 (1, 2) the normal is (0, 1) and the distance 2, so the
        // line runs from (0, 2) to (4, 2). If P1 and P2 coincide, the normal is zero and the ends
        // stay on them.
        const tBod n{-u.yy, u.xx};
        const tBod r = Minus(P0, P1);
        const double d = r.xx * n.xx + r.yy * n.yy;
        K1 = Plus(P1, Krat(n, d));
        K2 = Plus(P2, Krat(n, d));
        return false;
    }
    case 1:
        // Level in element coordinates, at the height of P0. In the plan it turns with the
        // element, yet the value stays the difference of the local x coordinates.
        K1 = {P1.xx, P0.yy};
        K2 = {P2.xx, P0.yy};
        return false;
    case 2:
        K1 = {P0.xx, P1.yy};
        K2 = {P0.xx, P2.yy};
        return false;
    case 3:
        K1 = P1;
        K2 = P2;
        return false;
    default:
        K1 = K2 = P0;
        return JeBodova();
    }
}

double tKotaVykresu::HodnotaKoty(int aPoradi, bool aPrevestJednotky) const {
    const tBod &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    // The measured point in plan coordinates, placed by the element's own angle and position. The
    // offsets given to Zobraz do not enter, so drawing the element elsewhere does not change its
    // value.
    const tBod A = Plus(Otoc(P1, Uhel), {X, Y});
    double h = 0;
    switch (Druh) {
    case 0:
    case 3:
        h = Delka(Minus(P2, P1));
        break;
    case 1:
        h = std::fabs(P2.xx - P1.xx);
        break;
    case 2:
        h = std::fabs(P2.yy - P1.yy);
        break;
    case 4:
        h = A.xx;
        break;
    case 5:
        h = A.yy;
        break;
    case 6:
        h = aPoradi == 0 ? A.xx : A.yy;
        break;
    case 7:
    case 10:
        if (const tProjekt *p = DejProjekt()) {
            bool zjistil = false;
            // The plan's y goes in before x, here and in the slope query below. If the terrain
            // yields no answer the value is 0, so the dimension still has a text.
            h = VyskaTerenu::ZjistiVysku(*p, Druh == 10, zjistil, A.yy, A.xx);
            if (!zjistil) h = 0;
        }
        break;
    case 8:
        if (const tProjekt *p = DejProjekt()) {
            bool zjistil = false;
            h = VyskaTerenu::ZjistiSklon(*p, LastTroj, zjistil, A.yy, A.xx);
            if (!zjistil) h = 0;
        }
        break;
    case 9: {
        const tProjekt *p = DejProjekt();
        const auto *prevod = dynamic_cast<const IPrevodPlanuNaJtsk *>(SluzbyProjektu::PrevodSouradnic());
        // Without a project, a conversion service or a position set for the drawing, both values
        // stay 0. The service's coordinates are shown with the opposite sign, one for each
        // aPoradi.
        tBod jtsk{0, 0};
        if (p && prevod && p->Vykres.JeGpsPoziceZadana() &&
            prevod->PlanNaJtsk(A.xx, A.yy, p->Vykres.GpsPoziceSirka, p->Vykres.GpsPoziceDelka, jtsk))
            h = aPoradi == 0 ? -jtsk.xx : -jtsk.yy;
        break;
    }
    default:
        break;
    }
    // Values are computed in metres or as a plain ratio. 2.5 becomes 250 in centimetres and a
    // ratio of 0.04 becomes 4 in percent, which is why units 3 and 5 share a factor. An unknown
    // unit leaves the number alone.
    if (aPrevestJednotky) {
        switch (Jednotka) {
        case 1:
            h /= 1000;
            break;
        case 2:
            h *= 10;
            break;
        case 3:
        case 5:
            h *= 100;
            break;
        case 4:
            h *= 1000;
            break;
        default:
            break;
        }
    }
    return h;
}

QString tKotaVykresu::ZkratkaJednotky() const {
    static const char *const zkratky[] = {"m", "km", "dm", "cm", "mm", "%"};
    // An unknown unit gives an empty text, and DejTextKoty then leaves out the space before it as
    // well.
    return Jednotka >= 0 && Jednotka <= 5 ? QString::fromUtf8(zkratky[Jednotka]) : QString();
}

QString tKotaVykresu::DejTextKoty() const {
    const QLocale l;
    const QString oddelovac = l.decimalPoint();
    // A stored count outside 0 to 15 would build strings of thousands of digits at every redraw.
    const int mist = std::clamp<int>(PocetDesetinnychMist, 0, kMaxDesetinnychMist);
    QStringList hodnoty;
    for (int i = 0; i < DejPocetHodnot(); ++i) {
        double h = HodnotaKoty(i, true);
        if (!std::isfinite(h)) h = 0;
        QString t = l.toString(h, 'f', mist);
        // Zeros are cut only behind a decimal separator, otherwise 100 without decimals would
        // shrink to 1. 2.50 becomes 2.5, and 3.00 is left as "3." for the next step to finish.
        if (!PonechatKoncoveNuly && t.contains(oddelovac))
            while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(oddelovac)) t.chop(oddelovac.size());
        // A small negative value such as -0.004 at two decimals is rounded to -0.00 and trimmed to
        // -0, which should read as plain zero.
        if (t == QLatin1String("-0")) t = QStringLiteral("0");
        hodnoty << t;
    }
    QString text = PredponaTextu + hodnoty.join(QStringLiteral("; "));
    const QString zkratka = ZkratkaJednotky();
    if (UvadetJednotku && !zkratka.isEmpty()) text += QLatin1Char(' ') + zkratka;
    return text + PriponaTextu;
}

void tKotaVykresu::NastavKotuNaHodnotu(double aHodnota) {
    if (!std::isfinite(aHodnota)) return;
    // With P1 on the element's origin, the coordinate measured by HodnotaKoty is X or Y itself,
    // whatever the angle.
    if (Druh == 4 || Druh == 5) {
        if (Druh == 4)
            X = aHodnota;
        else
            Y = aHodnota;
        BodyKoty[1] = {0, 0};
        VymazBBox2D();
        return;
    }
    if (Druh < 0 || Druh > 3) return;
    const double k = HodnotaKoty(0, true);
    // Points that coincide, or that do not differ in the measured direction, cannot be stretched
    // to a new value. Written this way the test also stops NaN.
    if (!(k > 0) || !std::isfinite(k)) return;
    tBod &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    const double L = Delka(Minus(P2, P1));
    const tBod u = Jednotkovy(Minus(P2, P1));
    const tBod M = Krat(Plus(P1, P2), 0.5);
    // The segment is scaled about its midpoint by the ratio of wanted to present value, both in
    // the displayed unit. For kind 1 with differences of 3 and 4 the length is 5; a wanted 6 gives
    // half a length of 6 / 3 * 5 / 2 = 5, so the new length is 10 and the x difference 6.
    const double s = aHodnota / k * L / 2;
    P1 = Plus(M, Krat(u, s));
    P2 = Minus(M, Krat(u, s));
    VymazBBox2D();
}

void tKotaVykresu::Zobraz(tPlatno *kde, double x, double y, double du) {
    if (!kde || !kde->UniCanvas) return;
    const double uhel = Uhel + du;
    if (!std::isfinite(uhel) || !std::isfinite(x) || !std::isfinite(y)) return;
    for (const tBod &b : BodyKoty)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 61, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const TColor barva = c.XXPen.Color();

    // A working copy: the points are projected and moved to the plan below, while the element
    // keeps its own.
    std::array<tBod, 4> P = BodyKoty;
    if (Druh == 3) {
        // The line of kind 3 is the measured segment, so P0 is dropped onto it to carry the text.
        // With P1 (0, 0), P2 (4, 0) and P0 (1, 2) the share is 4 / 16 and the text point (1, 0).
        const tBod smer = Minus(P[2], P[1]);
        const double d2 = smer.xx * smer.xx + smer.yy * smer.yy;
        if (d2 > 0) {
            const tBod r = Minus(P[0], P[1]);
            P[0] = Plus(P[1], Krat(smer, (r.xx * smer.xx + r.yy * smer.yy) / d2));
        }
    }
    tBod K1, K2;
    const bool bodova = DejKotovaciCaru(K1, K2);
    const auto naPlan = [&](const tBod &b) { return Plus(Otoc(b, uhel), {x, y}); };
    for (tBod &b : P) b = naPlan(b);
    K1 = naPlan(K1);
    K2 = naPlan(K2);

    c.Point(P[1].xx, P[1].yy);
    if (Druh >= 0 && Druh <= 3) c.Point(P[2].xx, P[2].yy);

    const auto vynaseci = [&](const tBod &od, const tBod &k) {
        const tBod e = Jednotkovy(Minus(k, od));
        // A measured point lying on the dimension line needs no extension line and gives no
        // direction for one.
        if (e.xx == 0 && e.yy == 0) return;
        // For a point 2 below the line, an offset of 0.1 and an overhang of 0.2, the stroke runs
        // from 0.1 to 2.2, measured from the point.
        const tBod a = Plus(od, Krat(e, OdsazeniVynaseciCary)), b = Plus(k, Krat(e, PresahVynaseciCary));
        c.Line(a.xx, a.yy, b.xx, b.yy);
    };
    if (Druh >= 0 && Druh <= 2) {
        if (VynaseciCara1) vynaseci(P[1], K1);
        if (VynaseciCara2) vynaseci(P[2], K2);
    } else if (bodova && VynaseciCara1) {
        // The leader of a point dimension ends exactly at P0, without an overhang, because the
        // line along the text joins it there.
        const tBod e = Jednotkovy(Minus(P[0], P[1]));
        const tBod a = Plus(P[1], Krat(e, OdsazeniVynaseciCary));
        c.Line(a.xx, a.yy, P[0].xx, P[0].yy);
    }

    const tBod d = bodova ? tBod{1, 0} : Minus(K2, K1);
    double a = 0;
    bool otoceny = false;
    if (!bodova) {
        a = std::atan2(d.yy, d.xx);
        if (a < 0) a += 2 * M_PI;
        // Text that would stand upside down is turned by half a turn. A line at 180 degrees gets
        // text at 360; one at 270 is turned too and one at 90 is not, so vertical text reads
        // upwards in both cases. The small tolerance keeps rounding from flipping it.
        if (a > M_PI / 2 + 0.0001 && a < 3 * M_PI / 2 + 0.0001) {
            a += M_PI;
            otoceny = true;
        }
    }
    const QString text = DejTextKoty();
    tBod T = P[0];
    // The text of a point dimension runs away from the measured point: it starts at P0 when P0 is
    // to the right and ends there when P0 is to the left. The tolerance counts a vertical leader
    // as right.
    uint8_t zarovnaniX = bodova ? (P[0].xx - P[1].xx > -0.000001 ? 0 : 2) : 1;
    double W = 0;
    if (!bodova && ZarovnaniHorizontalni >= 1 && ZarovnaniHorizontalni <= 3) {
        // The text gets a box between the end marks, beginning at the end where reading begins,
        // which is K2 for turned text. For a line of 10 and a mark taking 0.4 at K1 only, the box
        // starts 0.4 from K1 and is 9.6 wide.
        W = Delka(Minus(K2, K1));
        T = otoceny ? K2 : K1;
        zarovnaniX = uint8_t(ZarovnaniHorizontalni - 1);
        const double z1 = PodilZnacky(Sipka1) * VelikostSipky, z2 = PodilZnacky(Sipka2) * VelikostSipky;
        W = std::max(0.0, W - z1 - z2);
        double posun = otoceny ? z2 : z1;
        if (ZarovnaniHorizontalni == 1) posun += OdsazeniTextu;
        // The whole box moves back while its width stays, so right-aligned text ends one offset
        // before the far mark.
        if (ZarovnaniHorizontalni == 3) posun -= OdsazeniTextu;
        const tBod smer = Jednotkovy(otoceny ? Minus(K1, K2) : Minus(K2, K1));
        T = Plus(T, Krat(smer, posun));
    }
    const bool pod = ZarovnaniVertikalni == 1;
    const double v = pod ? -OdsazeniTextu : OdsazeniTextu;
    const tBod du1 = Jednotkovy(d);
    const tBod normala{-du1.yy, du1.xx};
    // The normal comes from the line's own direction, not from the turned text. For turned text it
    // points to the text's underside, so the sign is reversed to keep "above" above.
    T = Plus(T, Krat(normala, otoceny ? -v : v));
    std::unique_ptr<tUniCanvasTextLayout> layout =
        c.CreateTextLayout(T.xx, T.yy, W, 0, VelikostPisma, a, zarovnaniX, pod ? 0 : 1, Pismo, false, false, false,
                           false, text, false, zlNezalamovat, 1.0);
    tUniCanvasTextMetrics m;
    if (layout) {
        m = layout->Metrics();
        c.DrawTextLayout(layout.get(), barva, 1.0);
    }

    double s1 = 0, s2 = 0;
    if (Druh >= 0 && Druh <= 3) {
        // The marks come before the line because s1 and s2, handed to these calls, then shorten it
        // at each end. Each mark gets its own end first and the opposite end as its direction.
        Prvky1::NakresliZnackuKonceCary(kde, Sipka1, s1, K1.xx, K1.yy, K2.xx, K2.yy, VelikostSipky);
        Prvky1::NakresliZnackuKonceCary(kde, Sipka2, s2, K2.xx, K2.yy, K1.xx, K1.yy, VelikostSipky);
    }
    if (KotovaciCara) {
        if (bodova) {
            if (m.Ready) {
                // Brings the line back to the height of P0, where the leader ends. With a top of
                // 5, a height of 1 and an offset of 0.2 it lies at 3.8 under the text, or at 5.2
                // over text placed below.
                const double yc = pod ? m.Top - v : m.Top - (m.Height + v);
                c.Line(m.Left, yc, m.Left + m.Width, yc);
            }
        } else {
            const tBod e = Jednotkovy(Minus(K2, K1));
            const tBod a1 = Plus(K1, Krat(e, s1)), a2 = Minus(K2, Krat(e, s2));
            c.Line(a1.xx, a1.yy, a2.xx, a2.yy);
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, du);
}

double tKotaVykresu::HowFar(double ax, double ay) {
    // The point is taken into element coordinates rather than the dimension into the plan; turning
    // and shifting do not alter distances.
    const tBod P = BodDoSouradnicPrvku({ax, ay});
    tBod K1, K2;
    const bool bodova = DejKotovaciCaru(K1, K2);
    double nejmene = 1e20, d2 = 0;
    const auto usecka = [&](const tBod &a, const tBod &b) {
        Vzorce::NejblizsiBodUsecky(P, a, b, d2);
        nejmene = std::min(nejmene, d2);
    };
    if (bodova) {
        usecka(BodyKoty[1], BodyKoty[0]);
    } else {
        // Extension lines count for picking even when they are switched off, and from the measured
        // point itself, without offset or overhang. The text is not tested.
        usecka(BodyKoty[1], K1);
        usecka(BodyKoty[2], K2);
        usecka(K1, K2);
    }
    return std::isfinite(nejmene) ? nejmene : 1e20;
}

int32_t tKotaVykresu::DejPocetBodu(int16_t cara) const {
    // A dimension has one line, number 0. A point dimension offers P0 and P1, the other kinds P2
    // as well.
    if (cara != 0) return -1;
    return JeBodova() ? 2 : 3;
}

tBodCary tKotaVykresu::DejBodCary(int16_t, int32_t bod) const {
    tBodCary b;
    if (bod >= 0 && bod < 4) {
        b.v = {BodyKoty[size_t(bod)].xx, BodyKoty[size_t(bod)].yy, 0};
        b.kat = 1;
    }
    return b;
}

void tKotaVykresu::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &novy) {
    // Only the point is written here, in element coordinates. X and Y stay until ZmenilBod moves
    // the insertion point.
    if (cara == 0 && bod >= 0 && bod < 4) BodyKoty[size_t(bod)] = {novy.xx, novy.yy};
    VymazBBox2D();
}

void tKotaVykresu::PripravBBox2D() {
    // Set first, so that each early return below leaves the element without a box instead of with
    // a wrong one.
    BBox2DState = bbsUnableToCompute;
    // Heights, slopes and national grid coordinates are read from the terrain and the
    // project's position, which change without the dimension hearing of it; their text has
    // no length known beforehand, so they are always drawn.
    if (Druh >= 7 && Druh <= 10) return;
    const double hodnoty[] = {X, Y, Uhel, VelikostPisma, VelikostSipky, PresahVynaseciCary, OdsazeniVynaseciCary,
                              OdsazeniTextu};
    for (double h : hodnoty)
        if (!std::isfinite(h)) return;
    for (const tBod &b : BodyKoty)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
    tBod K1, K2;
    DejKotovaciCaru(K1, K2);
    // Everything drawn lies near the measured points and the dimension line: extension lines
    // run past the line by their overhang and start off their point by the offset, marks
    // reach their size from the line's ends, and the text stands off the line by its offset
    // and, aligned along the line, moves along it by at most a mark and the offset.
    const tBod body[] = {BodyKoty[0], BodyKoty[1], BodyKoty[2], K1, K2};
    std::array<tBod, 5> plan;
    for (size_t i = 0; i < plan.size(); ++i) plan[i] = Plus(Otoc(body[i], Uhel), {X, Y});
    // The other kinds' text follows from the element alone. Its length is bounded from the
    // values' sizes rather than written out: every dimension's box is prepared before the
    // first paint, most of them for dimensions far outside the view.
    qsizetype cislic = 4;  // "; " between values, the unit
    for (int i = 0; i < DejPocetHodnot(); ++i) {
        const double h = std::abs(HodnotaKoty(i, true));
        if (!std::isfinite(h)) return;
        // 1234.5 has floor(3.09) + 1 = 4 digits. Values below 1 are taken as one digit, which also
        // keeps zero out of the logarithm.
        const double cifer = h < 1 ? 1 : std::floor(std::log10(h)) + 1;
        // A sign, the digits with a group separator after each, the point and the decimals.
        cislic += qsizetype(1 + 2 * cifer + 1 + std::clamp<int>(PocetDesetinnychMist, 0, kMaxDesetinnychMist)) + 2;
    }
    const double sirkaTextu =
        Anotace::SirkaTextu(PredponaTextu) + Anotace::SirkaTextu(PriponaTextu) + Anotace::SirkaCislic(cislic);
    // Absolute values are summed because a stored negative offset or size still moves things away
    // from the points, and must not shrink the box.
    const double okraj = std::abs(PresahVynaseciCary) + std::abs(OdsazeniVynaseciCary) + 2 * std::abs(VelikostSipky) +
                         2 * std::abs(OdsazeniTextu) + Anotace::DosahTextu(sirkaTextu, VelikostPisma);
    if (!std::isfinite(okraj)) return;
    BBox2D.SetPoints2D(plan.data(), int(plan.size()));
    BBox2D.Enlarge(float(okraj));
    Anotace::RozsirOZaokrouhleni(BBox2D);
    BBox2DState = bbsReady;
}

bool tKotaVykresu::ZmenilBod(tPlatno *, int16_t cara, int32_t) {
    if (cara != 0) return false;
    // The insertion point follows the measured points without moving the drawing.
    const tBod C = Druh >= 3 && Druh <= 7 ? BodyKoty[1] : Krat(Plus(BodyKoty[1], BodyKoty[2]), 0.5);
    for (tBod &b : BodyKoty) b = Minus(b, C);
    const tBod o = Otoc(C, Uhel);
    // The shift taken from the points is returned to the position, turned into the plan. With C
    // (2, 0) and a quarter turn, Y grows by 2 and everything stays where it was drawn.
    X += o.xx;
    Y += o.yy;
    VymazBBox2D();
    return false;
}

uint16_t tKotaVykresu::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    // With a null kdo only the kind code is returned, and the text, which may need a terrain
    // query, is not built.
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 61;
        kdo->Info1 = DejTextKoty();
    }
    return kpKotaVykresu;
}
