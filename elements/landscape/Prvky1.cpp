/*
 * Turns a plant's record into drawing: symbol, line category and number label, with an
 * age-from-height lookup beside them. NakresliZnackuRostliny takes the plant's own library symbol
 * first, then the project's standard one, then the symbol cache, and otherwise the built-in
 * broadleaf or conifer shape. Those built-in shapes scale unit outlines that are computed once and
 * kept for the run, and they hatch before they stroke so that the lines stay on top. The symbol
 * lookup is shared state: until NastavHledaniZnacek installs a callback, plants fall through to
 * the cache and the built-in shapes. Labels take their text and style from the project's numbering
 * settings and draw nothing without them.
 */
#include "elements/landscape/Prvky1.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "elements/landscape/CacheSymbolu.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/Rostlina.h"
#include "project/CaraBgra.h"
#include "project/ObjektHT.h"
#include "project/SrafovaniVPudorysu.h"

namespace Prvky1 {

// Fills entries 1 to pocet and copies the last into entry 0, so the table needs pocet + 1 places.
// Radii change in pairs: j = 1 gives 100, j = 2 and 3 give 91, j = 4 and 5 give 100, which makes
// the lobes of the crown.
void PripravObrysListnace(tObrys &t, int pocet) {
    for (int j = 1; j <= pocet; ++j) {
        const double r = ((j / 2) % 2 == 0) ? 100 : 91;
        const double a = 2 * M_PI * j / pocet;
        // A hair beyond the product so that values such as -49.99999999999998 (exactly -50 in
        // real numbers) truncate to the whole number they stand for.
        const double k = 1 + 1e-12;
        t[size_t(j)] = {int32_t(std::trunc(r * std::cos(a) * k)), int32_t(std::trunc(r * std::sin(a) * k))};
    }
    t[0] = t[size_t(pocet)];
}

// Odd points are the notches at radius 72; even ones are tips, 95 when j % 4 is 2 and 121 when j
// is divisible by 4.
void PripravObrysJehlicnanu(tObrys &t, int pocet) {
    // Seeded per run: the spikes are slightly irregular and fixed for one run of the program.
    std::mt19937 gen(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> rnd(0.0, 1.0);
    for (int j = 1; j <= pocet; ++j) {
        double r = 72;
        if (j % 2 == 0) r = (j == 2 || j % 4 == 2) ? 95 : 121;
        // The shift is at most a fifth of a step either way, so neighbours stay at least 0.6 of a
        // step apart and the outline cannot fold over itself.
        const double a = (j + 0.4 * (rnd(gen) - 0.5)) * 2 * M_PI / pocet;
        t[size_t(j)] = {int32_t(std::nearbyint(r * std::cos(a))), int32_t(std::nearbyint(r * std::sin(a)))};
    }
    // Copied rather than computed again: a fresh random shift would leave the outline open.
    t[0] = t[size_t(pocet)];
}

// Built at the first call and constant afterwards; the returned reference stays valid while the
// program runs.
const tObrys &ObrysListnace() {
    static const tObrys t = [] {
        tObrys o{};
        PripravObrysListnace(o, kPocetBoduObrysu);
        return o;
    }();
    return t;
}

// The random spikes are drawn once, at the first call, so conifers share one outline and do not
// flicker between redraws.
const tObrys &ObrysJehlicnanu() {
    static const tObrys t = [] {
        tObrys o{};
        PripravObrysJehlicnanu(o, kPocetBoduObrysu);
        return o;
    }();
    return t;
}

namespace {
// The one place that holds the lookup callback, created on first use so that it exists whenever
// another function asks for it.
tNajdiZnacku &HledaniZnacek() {
    static tNajdiZnacku h;
    return h;
}

// True when the square reaching d to each side of the point misses the visible limits. Symbols
// pass their whole diameter, not the radius, because parts of them stick out: conifer tips reach
// 0.605 D from the centre.
bool Mimo(const tPlatno *kde, double d, double x, double y) {
    return kde->LimX1 > x + d || kde->LimX2 < x - d || kde->LimY1 > y + d || kde->LimY2 < y - d;
}

// Hatches an outline of plan points, at the reduced opacity of a selected element.
void Vysrafuj(tPlatno *kde, tObjektHT *prvek, const tSrafovaniVPudoryseObj *srafovani, const std::vector<tBod> &b) {
    if (b.size() < 3) return;
    const bool vybrany = prvek && prvek->Sel;
    float puvodni = 1;
    // The value returned here is what SetOpacity gets back below, on the normal path as well as
    // after an exception.
    if (vybrany) puvodni = kde->UniCanvas->OpacityMultiply(ConfigDat::Config().SrafyVybranychPrvkuKryti());
    try {
        srafovani->VysrafujZadanouOblast(kde, int(b.size()), b.data(), prvek, 0);
    } catch (...) {
        // The canvas outlives this call, so an exception must not leave it at reduced opacity or
        // with a hatching brush.
        if (vybrany) kde->UniCanvas->SetOpacity(puvodni);
        kde->UniCanvas->Brush.SetStyle(bsClear);
        throw;
    }
    if (vybrany) kde->UniCanvas->SetOpacity(puvodni);
}

// A circle as a closed polygon for hatching: at least 8 segments, and n + 1 points because the
// last repeats the first.
std::vector<tBod> Kruh(tPlatno *kde, double r, double x, double y) {
    const int n = std::max(8, kde->DejPocetPotrebnychSegmentuKruznice(r));
    std::vector<tBod> b(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) b[size_t(i)] = {x + r * std::cos(2 * M_PI * i / n), y + r * std::sin(2 * M_PI * i / n)};
    return b;
}

// Hatching needs a drawn outline, a hatch whose Typ is not 0 and a canvas whose PovoleneSrafovani
// is not negative.
bool PouzitSrafu(const tPlatno *kde, bool obrys, const tSrafovaniVPudoryseObj *s) {
    return obrys && s && s->Typ != 0 && kde->PovoleneSrafovani >= 0;
}
} // namespace

// Derives the random seed from the position alone, so a plant keeps its look until it moves. For
// (10, 20) the product 224.6872 gives 224; for (-10, 20) it is -224, which wraps to 4294967072.
uint32_t SemenoZnacky(double x, double y) {
    const double v = std::trunc(x * y * 1.123436);
    // The low 32 bits of the truncated product; a product beyond 64 bits has none to give.
    if (!std::isfinite(v) || std::abs(v) >= 9.2e18) return 0;
    // The range test above has to come first, since converting a double that does not fit int64_t
    // is undefined. Going through uint64_t makes the wrap of negative values well defined.
    return uint32_t(uint64_t(int64_t(v)));
}

// Replaces any earlier lookup. An empty one is allowed and makes NajdiZnacku return null for each
// number.
void NastavHledaniZnacek(tNajdiZnacku najdi) { HledaniZnacek() = std::move(najdi); }
tZnackaRostliny *NajdiZnacku(int cislo) { return HledaniZnacek() ? HledaniZnacek()(cislo) : nullptr; }

namespace {
// Each halving quarters the control point's distance from the chord: ten halvings bring a
// bulge of a million device units within a quarter unit. A curve of damaged coordinates (1e300
// and the like) would need hundreds of halvings and far more pieces than any screen shows, so
// after ten (1,024 pieces a span) the rest is drawn as chords.
constexpr int kNejvicePuleniKrivky = 10;

// Splits the curve at its middle and handles the half from a before the half towards b, so usek
// receives connected chords in drawing order. With a = (0, 0), c = (4, 4), b = (8, 0) and
// tolerance 1, the squared distance 16 forces one split; both halves then measure 1 and give the
// chords to (4, 2) and (8, 0).
void PulKvadratickouKrivku(double tolerance, const tBod &a, const tBod &c, const tBod &b, const tUsekKrivky &usek,
                           int zbyva) {
    const double mx = (a.xx + b.xx) / 2, my = (a.yy + b.yy) / 2;
    const double dx = c.xx - mx, dy = c.yy - my;
    // The comparisons are negated so that a NaN ends the recursion too; a zero or negative
    // tolerance yields a single chord.
    if (zbyva <= 0 || !(dx * dx + dy * dy > tolerance) || !(tolerance > 0) || !std::isfinite(dx + dy)) {
        usek(a.xx, a.yy, b.xx, b.yy);
        return;
    }
    const tBod ac{(a.xx + c.xx) / 2, (a.yy + c.yy) / 2}, cb{(c.xx + b.xx) / 2, (c.yy + b.yy) / 2};
    const tBod m{(ac.xx + cb.xx) / 2, (ac.yy + cb.yy) / 2};
    PulKvadratickouKrivku(tolerance, a, ac, m, usek, zbyva - 1);
    PulKvadratickouKrivku(tolerance, m, cb, b, usek, zbyva - 1);
}
} // namespace

void KvadratickaKrivka(double tolerance, const tBod &a, const tBod &c, const tBod &b, const tUsekKrivky &usek) {
    // Halving until the control point lies within the tolerance (squared) of the chord.
    PulKvadratickouKrivku(tolerance, a, c, b, usek, kNejvicePuleniKrivky);
}

void NakresliStredRostliny(tPlatno *kde, bool listnac, double s, double x, double y) {
    if (!kde || !kde->UniCanvas || Mimo(kde, s, x, y)) return;
    tUniCanvas &c = *kde->UniCanvas;
    if (listnac) {
        c.Brush.SetStyle(bsClear);
        c.Ellipse(x - s / 2, y - s / 2, x + s / 2, y + s / 2);
        return;
    }
    // 0.28867 is about 1 / (2 * sqrt(3)), the distance from the centre of an equilateral triangle
    // to its side. For s = 1 the base lies 0.28867 below the point and the tip 0.57735 above, so
    // the plant stands at the centroid.
    const double k = 0.28867;
    const tBod b[4] = {{x - s / 2, y - k * s}, {x + s / 2, y - k * s}, {x, y + 2 * k * s}, {x - s / 2, y - k * s}};
    c.PolyLine(b, 4);
}

// With obrys false just the small centre circle is drawn. The rippled outline needs both podrobne
// and a TransMon(D) above 14; otherwise the crown is a plain circle.
void NakresliListnac(tPlatno *kde, tObjektHT *prvek, bool obrys, const tSrafovaniVPudoryseObj *srafovani,
                     bool podrobne, double D, double x, double y) {
    if (!kde || !kde->UniCanvas || Mimo(kde, D, x, y)) return;
    tUniCanvas &c = *kde->UniCanvas;
    const double r = D / 2;
    if (obrys) {
        const bool srafy = PouzitSrafu(kde, obrys, srafovani);
        if (kde->TransMon(D) <= 14 || !podrobne) {
            if (srafy) Vysrafuj(kde, prvek, srafovani, Kruh(kde, r, x, y));
            c.Brush.SetStyle(bsClear);
            c.Ellipse(x - r, y - r, x + r, y + r);
        } else {
            const tObrys &t = ObrysListnace();
            // Table radius 100 becomes half the diameter: for D = 4 the factor is 0.02, so the
            // lobes lie at 2 and the dips at 1.82.
            const double m = D * 0.005;
            auto P = [&](int j) { return tBod{x + m * t[size_t(j % 37)].x, y + m * t[size_t(j % 37)].y}; };
            auto stred = [](const tBod &a, const tBod &b) { return tBod{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; };
            std::vector<tBod> body;
            body.reserve(200);
            // The curve runs through the midpoints of the outline's sides and uses its corners as
            // control points. Neighbouring pieces share a tangent at each midpoint, which keeps
            // the ripple smooth.
            tBod akt = stred(P(0), P(1));
            body.push_back(akt);
            // Just the end of each chord is stored, as its start is the point already last in
            // body.
            const auto pridej = [&](double, double, double x2, double y2) { body.push_back({x2, y2}); };
            for (int i = 0; i < kPocetBoduObrysu; ++i) {
                // The last piece returns to the midpoint where the curve began, closing the
                // polygon for the hatch.
                const tBod cil = i == kPocetBoduObrysu - 1 ? stred(P(0), P(1)) : stred(P(i + 1), P(i + 2));
                KvadratickaKrivka(kde->BezierNLQ1, akt, P(i + 1), cil, pridej);
                akt = cil;
            }
            if (srafy) Vysrafuj(kde, prvek, srafovani, body);
            // The hatch may leave its own brush set, and the outline must not be filled over it.
            c.Brush.SetStyle(bsClear);
            c.PolyLine(body.data(), int(body.size()));
        }
    }
    c.Brush.SetStyle(bsClear);
    NakresliStredRostliny(kde, true, D / 12, x, y);
}

// Unlike the broadleaf, the small or simplified form has no centre mark; its lines meeting at the
// plant show the place instead.
void NakresliJehlicnan(tPlatno *kde, tObjektHT *prvek, bool obrys, const tSrafovaniVPudoryseObj *srafovani,
                       bool podrobne, double D, double x, double y) {
    if (!kde || !kde->UniCanvas || Mimo(kde, D, x, y)) return;
    tUniCanvas &c = *kde->UniCanvas;
    if (!obrys) {
        NakresliStredRostliny(kde, false, D / 12, x, y);
        return;
    }
    const bool srafy = PouzitSrafu(kde, obrys, srafovani);
    const double r = D / 2;
    if (kde->TransMon(D) > 14 && podrobne) {
        const tObrys &t = ObrysJehlicnanu();
        const double m = 0.005 * D;
        auto Q = [&](int j) { return tBod{x + m * t[size_t(j)].x, y + m * t[size_t(j)].y}; };
        constexpr int kNejviceUseku = 15;
        // A device pixel in plan units: each piece gets as many chords as keep it within half a
        // pixel of its parabola, the tolerance curves are drawn with elsewhere.
        const double pixel = std::sqrt(kde->BezierNLQ1);
        std::vector<tBod> body;
        body.reserve(18 * kNejviceUseku + 1);
        body.push_back(Q(0));
        for (int k = 0; k < 18; ++k) {
            // Each piece runs from tip to tip through the notch between them, so the pieces meet
            // at an angle and the spikes stay sharp.
            const tBod p0 = Q(2 * k), p1 = Q(2 * k + 1), p2 = Q(2 * k + 2);
            // The parabola through the three points at the parameters 0, 1 and 2; a chord of a
            // step h strays from it by |p0 - 2 p1 + p2| h^2 / 8.
            int useku = kNejviceUseku;
            // With n chords the step is 2 / n and the error ohyb / (2 n^2), so n = sqrt(ohyb /
            // pixel) keeps it within half a pixel. A bend of 20 pixels needs 5 chords and strays
            // by 0.4; beyond 225 pixels the cap of 15 decides.
            const double ohyb = std::hypot(p0.xx - 2 * p1.xx + p2.xx, p0.yy - 2 * p1.yy + p2.yy);
            if (pixel > 0 && std::isfinite(pixel) && std::isfinite(ohyb))
                useku = int(std::clamp(std::ceil(std::sqrt(ohyb / pixel)), 1.0, double(kNejviceUseku)));
            for (int i = 1; i <= useku; ++i) {
                const double s = 2.0 * i / useku;
                // Lagrange weights for the parameters 0, 1 and 2: at s = 1 they are 0, 1 and 0, so
                // the curve passes exactly through the notch.
                const double l0 = (s - 1) * (s - 2) / 2, l1 = -s * (s - 2), l2 = s * (s - 1) / 2;
                body.push_back({l0 * p0.xx + l1 * p1.xx + l2 * p2.xx, l0 * p0.yy + l1 * p1.yy + l2 * p2.yy});
            }
        }
        if (srafy) Vysrafuj(kde, prvek, srafovani, body);
        c.Brush.SetStyle(bsClear);
        c.PolyLine(body.data(), int(body.size()));
        NakresliStredRostliny(kde, false, D / 12, x, y);
        return;
    }
    if (srafy) Vysrafuj(kde, prvek, srafovani, Kruh(kde, r, x, y));
    c.Brush.SetStyle(bsClear);
    c.Ellipse(x - r, y - r, x + r, y + r);
    c.Line(x - r, y + r, x, y);
    c.Line(x - 2 * r / 3, y + r, x, y);
    c.Line(x - 2 * r / 3, y - r, x, y);
    c.Line(x + r, y + 2 * r / 3, x, y);
}

// The angle and vlastniBarvy reach library symbols alone; the cached and built-in shapes are drawn
// without them.
void NakresliZnackuRostliny(tObjektHT *prvek, int16_t znacka, bool vlastniBarvy,
                            const tSrafovaniVPudoryseObj *srafovani, bool podrobne, bool obrys, int kategorie,
                            const tDrevina &drevina, double uhel, double prumer, double x, double y, tPlatno *kde) {
    if (!kde || !kde->UniCanvas) return;
    tZnackaRostliny *z = znacka >= 1 ? NajdiZnacku(znacka) : nullptr;
    // The drawing's standard symbols are only looked for when a symbol library can answer:
    // asking for the project's settings a second time for every plant is wasted otherwise.
    if (!z && kategorie >= 1 && kategorie <= 10 && kde->Projekt && HledaniZnacek()) {
        const int16_t std = RostlinyVProjektu::Dej(kde->Projekt).StdZnacky[size_t(kategorie)];
        if (std >= 1) z = NajdiZnacku(std);
    }
    const tSrafovaniVPudoryseObj *srafy = kde->PovoleneSrafovani >= 0 ? srafovani : nullptr;
    if (z) {
        // A symbol with random parts looks the same at every redraw of the same position.
        Grafika::NastavStavNahody(SemenoZnacky(x, y));
        // A symbol takes a radius, hence half the diameter. Perennials are passed with the same
        // flag as plants whose Cha.Typ is not 0.
        z->Zobraz(kde, x, y, prumer / 2, podrobne, drevina.JeTrvalka() || drevina.Cha.Typ != 0, srafy, vlastniBarvy,
                  uhel);
        return;
    }
    if (CacheSymbolu::Nakresli(kde, prvek, drevina.Cha.Typ != 0, obrys, srafy, podrobne, prumer, x, y)) return;
    if (drevina.Cha.Typ != 0) NakresliListnac(kde, prvek, obrys, srafy, podrobne, prumer, x, y);
    else NakresliJehlicnan(kde, prvek, obrys, srafy, podrobne, prumer, x, y);
}

// Null tells the caller to keep its ordinary line. Otherwise the result points to the caller's own
// cara, so it is valid just as long as that variable. Selected plants get null, as do those of
// grade 0 unless the project shows unset grades.
const tCaraBgra *CaraSadHodnoty(const tRostlinyVProjektu &p, const tRostlinaObj &r, bool vybrany, tCaraBgra &cara) {
    const tSadHodnotyObj *s = p.SadHodnoty;
    if (vybrany || !s) return nullptr;
    if (r.SadHodnota == 0 && !s->ZobrazitIProNezadanyStupen) return nullptr;
    // The project's rule (tProjekt::SadHodnotyCara): the grade's style, dashes at their own size.
    return s->DejCaruStupne(r.SadHodnota, cara) ? &cara : nullptr;
}

// A negative Kacet means no felling. With Kacet = 15 the plant still stands at Stari 14 and counts
// as felled from 15 on.
bool JeVykacena(const tRostlinyVProjektu &p, const tRostlinaObj &r) {
    return p.Realna && r.Kacet >= 0 && p.Stari >= r.Kacet;
}

// Felled (11) takes precedence over misplaced (12), and a null p skips both tests. The remaining
// kinds build a number from 1 to 10: Vzrust 1 with a nonzero Typ, newly planted, is 3 + 4 + 1 = 8,
// while Vzrust 2 ignores Typ and gives 9 or 10.
int DejKategoriiCaryRostliny(const tRostlinyVProjektu *p, const tDrevina &d, const tRostlinaObj &r, bool sOdlisenim) {
    if (sOdlisenim && p) {
        if (JeVykacena(*p, r)) return 11;
        if (p->OdlisitChybne && (r.Par & rpChybneUmisteni)) return 12;
    }
    if (d.TypPolozky == 10) return r.JeNova() ? 34 : 81;
    int k = 1;
    if (d.Cha.Vzrust == 2) k = 9;
    else {
        if (d.Cha.Vzrust == 1) k = 3;
        if (d.Cha.Typ != 0) k += 4;
    }
    if (r.JeNova()) k += 1;
    return k;
}

// The plant's kind plays no part here: 34 and 81 are the categories a single plant gets when its
// TypPolozky is 10.
int DejKategoriiCaryZahonu(const tRostlinyVProjektu *p, const tRostlinaObj &r, bool sOdlisenim) {
    if (sOdlisenim && p) {
        if (JeVykacena(*p, r)) return 11;
        if (p->OdlisitChybne && (r.Par & rpChybneUmisteni)) return 12;
    }
    return r.JeNova() ? 34 : 81;
}

void NakresliZnackuJedince(tPlatno *kde, int typ, double x, double y) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    // Half the mark's size in plan units, independent of the crown: odd types are 0.05 across,
    // even ones 0.1.
    const double h = (typ % 2 == 1) ? 0.025 : 0.05;
    switch (typ) {
    case 1:
    case 2:
        c.Line(x - h, y + h, x + h, y - h);
        c.Line(x + h, y + h, x - h, y - h);
        break;
    case 3:
    case 4:
        c.Line(x, y + h, x, y - h);
        c.Line(x - h, y, x + h, y);
        break;
    case 5:
    case 6:
        c.Brush.SetStyle(bsClear);
        c.Ellipse(x - h, y - h, x + h, y + h);
        break;
    default: break;
    }
}

namespace {
// The number text N with the caller's suffix, for the kinds that show it.
QString CisloText(const tRostlinaObj &r, const tRostlinyVProjektu &p, const QString &pripona) {
    const tCislovaniRostlin &c = *p.Cislovani;
    if (c.DruhCislovani != 1 && c.DruhCislovani != 3 && c.DruhCislovani != 4) return {};
    int32_t cislo = 0;
    QString zkratka, n;
    if (!p.DejCisloRostliny || !p.DejCisloRostliny(r.Rost, cislo, zkratka)) n = QStringLiteral("?");
    else n = c.PouzivatZkratky ? zkratka : QString::number(cislo);
    return n + pripona;
}
} // namespace

// Composes the same text that NakresliPopisRostliny draws, provided both get the same suffix and
// category.
QString SestavPopisRostliny(const tRostlinaObj &r, const tRostlinyVProjektu &p, const QString &pripona,
                            int kategorie) {
    if (!p.Cislovani) return {};
    const tCislovaniRostlinUpresneni0 styl =
        CislovaniRostlin::DejStylPopisu(*p.Cislovani, kategorie, r.JeNova(), &r.KotaUpresneni);
    return CislovaniRostlin::SestavText(p.Cislovani->DruhCislovani, CisloText(r, p, pripona), r.InvKod,
                                        styl.fOznaceni);
}

void NakresliPopisRostliny(tPlatno *kde, bool vybrany, const tRostlinaObj &r, bool kvetina, const QString &pripona,
                           double D, double uhel, double x, double y, double rotX, double rotY, int kategorie,
                           const tRostlinyVProjektu &p) {
    if (!kde || !kde->UniCanvas || !p.Cislovani) return;
    tUniCanvas &c = *kde->UniCanvas;
    const tCislovaniRostlinUpresneni0 styl =
        CislovaniRostlin::DejStylPopisu(*p.Cislovani, kategorie, r.JeNova(), &r.KotaUpresneni);
    const double velikost = styl.fVelikostPisma;
    // Text this small is unreadable, so the label is dropped together with its leader.
    if (std::abs(CislovaniRostlin::VyskaPismaVBodech(velikost, kde->fKY)) <= 1) return;
    // The pattern in force is the style's after the element's overrides.
    const QString text =
        CislovaniRostlin::SestavText(p.Cislovani->DruhCislovani, CisloText(r, p, pripona), r.InvKod, styl.fOznaceni);
    const double a = r.KotaUhel;
    // u points along the text and n is u turned left by 90 degrees, the upward direction of the
    // letters; for a = 0 they are (1, 0) and (0, 1).
    const double ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
    bool dovnitr = true;
    // The plant's own symbol can demand that the label stay outside the crown; a project's
    // standard symbol is not asked.
    if (r.Znacka >= 1)
        if (tZnackaRostliny *z = NajdiZnacku(r.Znacka)) dovnitr = z->KotovatDovnitr();
    const TColor barvaTextu =
        vybrany ? kde->Vybrane : Prom::ZamenBarvuSPozadim(Barva::BgraNaColor(styl.fBarvaPismaBgra), kde->Pozadi);
    // Created at the origin because its width is needed before the position can be worked out;
    // MoveTo places it at the end.
    auto layout = c.CreateTextLayout(0, 0, 0, 0, velikost, a, 0, 0, styl.fPismo, styl.fTucne, styl.fKurziva,
                                     styl.fPodtrzene, styl.fSkrtnute, text, false, zlNezalamovat, 1.0);
    const double w = layout ? layout->Metrics().Width : 0;
    // f: 1 text that begins at the anchor, 0.5 centred, 0 ending at it.
    double f = 0.5, bx = 0, by = 0;
    if (r.MaKotu()) {
        const double cu = std::cos(uhel), su = std::sin(uhel);
        // The leader is stored relative to the plant and turns with the element about (rotX,
        // rotY), whereas the text keeps its own angle.
        auto otoc = [&](double lx, double ly) { return tBod{rotX + lx * cu - ly * su, rotY + lx * su + ly * cu}; };
        const tBod A = otoc(x - rotX + r.Kota.x1, y - rotY + r.Kota.y1);
        const tBod B = otoc(x - rotX + r.Kota.x2, y - rotY + r.Kota.y2);
        switch (r.Kota.Zarovnani) {
        case 1: f = 0; break;
        case 2: f = 0.5; break;
        case 3: f = 1; break;
        // Without a set alignment the text continues away from the plant. For a = 0 and a leader
        // going right from A to B, the product is positive and the text begins at B; going left,
        // it ends there.
        default: f = ((B.xx - A.xx) * ux + (B.yy - A.yy) * uy) >= 0 ? 1 : 0; break;
        }
        bx = B.xx;
        by = B.yy;
        // Bit 1 of par hides the leader and bit 2 the line along the text; with both set there is
        // no need to change the pen width.
        const bool bezCar = (r.Kota.par & 3) == 3;
        const TAlphaColor puvodniBarva = c.XXPen.ColorBgra();
        const float puvodniSirka = c.XXPen.Width();
        c.XXPen.SetColor(vybrany ? kde->Vybrane
                                 : Prom::ZamenBarvuSPozadim(Barva::BgraNaColor(styl.fBarvaCaryBgra), kde->Pozadi));
        if (!bezCar) kde->UseWide(2);
        if (!(r.Kota.par & 1) && !text.isEmpty()) c.Line(A.xx, A.yy, B.xx, B.yy);
        // The line spans exactly the text's width: from B onwards for f = 1, up to B for f = 0,
        // and half to each side for 0.5.
        if (!(r.Kota.par & 2) && !text.isEmpty())
            c.Line(B.xx + w * (f - 1) * ux, B.yy + w * (f - 1) * uy, B.xx + w * f * ux, B.yy + w * f * uy);
        c.XXPen.SetColorBgra(puvodniBarva);
        c.XXPen.SetWidth(puvodniSirka);
    } else {
        double o;
        const double vel = velikost;
        if (kvetina || r.KotaPresKmen) {
            // The text is centred on the plant if its diagonal fits the crown. A height of 0.5 and
            // width of 1.2 give 1.3: D = 2 puts it inside with offset -0.25, D = 1 moves it out to
            // 0.6, just past the crown's edge.
            o = ((dovnitr && D > std::sqrt(vel * vel + w * w)) || r.KotaVzdyDovnitr) ? -0.5 * vel : 0.6 * D;
        } else {
            // Distance from the plant to the far corners of a text sitting D / 20 above it, clear
            // of the centre mark. For D = 4, height 0.5 and width 1.2 it is about 0.92, under the
            // limit of 1.4, so the text stays inside.
            const double koren = D <= 0 ? 0 : std::sqrt((D / 20 + vel) * (D / 20 + vel) + (w / 2) * (w / 2));
            o = ((dovnitr && koren < 0.35 * D) || r.KotaVzdyDovnitr) ? D / 20 : 0.6 * D;
        }
        bx = x - o * std::sin(a);
        by = y + o * std::cos(a);
        f = 0.5;
    }
    // Tested this late so that a leader is still drawn when no layout could be made.
    if (!layout) return;
    // The top-left corner of the text box: along the direction by -w(1 - f), up by the height.
    const double tx = bx - w * (1 - f) * ux + velikost * nx, ty = by - w * (1 - f) * uy + velikost * ny;
    layout->MoveTo(tx, ty);
    c.DrawTextLayout(layout.get(), barvaTextu, 1.0);
}

// Finds the first growth interval containing v and interpolates the age in whole numbers. A height
// above the whole table gives the last age, stari[9].
int DejVekProVysku(const tDrevina &d, int v) {
    const DrevinyDat::tStari stari = DrevinyDat::SpocitejStari(d);
    int hPred = 0, vekPred = 0;
    for (int k = 0; k < 10; ++k) {
        // Rust is a percentage of the final height, rounded to the nearest whole; the 64-bit
        // product avoids overflow.
        const int h = int((int64_t(d.Cha.Rust[k]) * d.Cha.Vyska + 50) / 100);
        const int vek = stari[size_t(k)];
        if (hPred <= v && v <= h) {
            // Guards the division below against an interval of no height, such as a first entry of
            // 0 when v is 0.
            if (h == hPred) return vekPred;
            // Half the divisor is added to round to the nearest year. Between height 200 at age 5
            // and 500 at age 12, v = 350 gives 5 + (150 * 7 + 150) / 300 = 9.
            return vekPred + ((v - hPred) * (vek - vekPred) + (h - hPred) / 2) / (h - hPred);
        }
        hPred = h;
        vekPred = vek;
    }
    return stari[9];
}

} // namespace Prvky1
