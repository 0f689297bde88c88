/*
 * Implements plants set in a row along a line and in a group filling an outline, both polylines
 * that carry one plant record. Free functions turn a flattened path or outline into plant places
 * and decorated edges. The count used by lists and labels is reckoned from length or area, not
 * from the drawn places, so the two may differ. Every finished change recomputes the count first
 * and then repeats the check against protective zones, which stores its result as a flag in the
 * plant record. Drawing flattens the shape for the canvas, whereas places, exports and zone checks
 * use a fixed tolerance independent of it.
 */
#include "elements/landscape/Vysadby.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/PrevodDrevin.h"
#include "project/CilExportuEsri.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/ObalkaKresby.h"

namespace Vysadby {

// Places plants at equal straight-line distances: the next place is where a circle of radius s
// around the last one leaves the path. On the path (0,0), (3,0), (3,3) with s = 2 this gives
// (0,0), (2,0) and (3, 1.73), and the rest is too short for another.
std::vector<tBod> PoziceNaCeste(const std::vector<tBod> &cesta, double s, int maxPozic) {
    std::vector<tBod> v;
    if (cesta.empty()) return v;
    v.push_back(cesta[0]);
    // Written as a negation so that a spacing that is not a number is caught as well; then the
    // start is the one place.
    if (!(s > 0) || !std::isfinite(s)) return v;
    tBod c = cesta[0];
    size_t i = 0;
    double u0 = 0;
    const double eps = 1e-9;
    while (i + 1 < cesta.size() && int(v.size()) < maxPozic) {
        const tBod A = cesta[i], B = cesta[i + 1];
        const double dx = B.xx - A.xx, dy = B.yy - A.yy;
        const double a = dx * dx + dy * dy;
        bool nasel = false;
        if (a > 0) {
            // Solves |A + u d - c| = s for u, the position on the segment. The larger root is the
            // way out of the circle, which is the forward one. A segment of zero length is passed
            // over, as it would divide by 0.
            const double wx = A.xx - c.xx, wy = A.yy - c.yy;
            const double b = 2 * (wx * dx + wy * dy), cc = wx * wx + wy * wy - s * s;
            const double disk = b * b - 4 * a * cc;
            if (disk >= 0) {
                const double u = (-b + std::sqrt(disk)) / (2 * a);
                // u0 bars places behind the last one on the same segment. The tolerance keeps a
                // place that rounding puts a hair beyond the segment's end, and the clamp brings
                // it back onto it.
                if (u >= u0 - eps && u <= 1 + eps) {
                    const double uu = std::clamp(u, 0.0, 1.0);
                    c = {A.xx + uu * dx, A.yy + uu * dy};
                    v.push_back(c);
                    u0 = uu + eps;
                    nasel = true;
                }
            }
        }
        // The next segment is tried only when this one has no further place, so a long segment
        // takes as many as fit.
        if (!nasel) {
            ++i;
            u0 = 0;
        }
    }
    return v;
}

// Fills an outline with a grid tied to the point (ax, ay): each row is cut with the outline, and
// the stretches inside are filled. In the triangular layout the rows are s * sqrt(3) / 2 apart and
// odd rows are shifted by half a spacing, so neighbours are all s apart.
std::vector<tBod> PoziceVMnohouhelniku(const std::vector<tBod> &obrys, double ax, double ay, double s, bool troj,
                                       int maxPozic) {
    std::vector<tBod> v;
    if (obrys.size() < 3 || !std::isfinite(ax) || !std::isfinite(ay)) return v;
    // An unusable spacing becomes a very dense grid, which the limit on the rows below soon stops.
    if (!(s > 0) || !std::isfinite(s)) s = 0.001;
    const double radek = troj ? s * std::sqrt(3.0) / 2 : s;
    double minY = obrys[0].yy, maxY = obrys[0].yy;
    for (const auto &b : obrys) {
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return v;
        minY = std::min(minY, b.yy);
        maxY = std::max(maxY, b.yy);
    }
    // Rows are numbered from the anchor, not from the outline's edge. With the anchor at 0, rows 1
    // apart and an outline from -1.5 to 1.5, they are 1, 0 and -1, from the top down.
    const double kHorni = std::floor((maxY - ay) / radek), kDolni = std::ceil((minY - ay) / radek);
    // Too many rows give an empty result, not a shortened one.
    if (kHorni - kDolni + 1 > 1000) return v;
    std::vector<double> x;
    for (double kk = kHorni; kk >= kDolni && int(v.size()) < maxPozic; kk -= 1) {
        const long long k = (long long)kk;
        const double y = ay + k * radek;
        x.clear();
        for (size_t i = 0; i < obrys.size(); ++i) {
            const tBod &p = obrys[i], &q = obrys[(i + 1) % obrys.size()];
            // An edge counts when one end is at or below the row and the other above it.
            // Horizontal edges thus drop out, which also rules out a division by 0, and a vertex
            // on the row is not counted twice, so the crossings of the closed outline come in
            // pairs.
            if ((p.yy <= y) != (q.yy <= y)) x.push_back(p.xx + (y - p.yy) * (q.xx - p.xx) / (q.yy - p.yy));
        }
        std::sort(x.begin(), x.end());
        // For a negative odd row the remainder is -1, so the test has to be against 0 and not 1.
        const double posun = (troj && (k % 2 != 0)) ? -s / 2 : 0;
        for (size_t j = 0; j + 1 < x.size(); j += 2) {
            const double x1 = x[j], x2 = x[j + 1];
            // Finds the first grid place inside the stretch, with a tolerance that keeps places
            // lying on the outline. For a stretch from -1.2 to 1.2, anchor 0 and spacing 1, a
            // plain row gives -1, 0, 1 and a shifted one -0.5, 0.5.
            const double jPrvni = std::ceil((x1 - ax - posun) / s - 1e-9);
            for (double jj = jPrvni; ax + posun + jj * s <= x2 + 1e-9 && int(v.size()) < maxPozic; jj += 1)
                v.push_back({ax + posun + jj * s, y});
        }
    }
    return v;
}

// Places points at equal distances measured along the path, round corners too. On the path (0,0),
// (3,0), (3,3) with s = 2 it gives (0,0), (2,0), (3,1) and (3,3), one more than the chords of
// PoziceNaCeste.
std::vector<tBod> PoziceNaCesteDelkou(const std::vector<tBod> &cesta, double s, int maxPozic) {
    std::vector<tBod> v;
    if (cesta.empty()) return v;
    v.push_back(cesta[0]);
    if (!(s > 0) || !std::isfinite(s)) return v;
    double zbyva = s;  // path left to walk before the next place
    for (size_t i = 0; i + 1 < cesta.size() && int(v.size()) < maxPozic; ++i) {
        const tBod A = cesta[i], B = cesta[i + 1];
        const double l = std::hypot(B.xx - A.xx, B.yy - A.yy);
        // A damaged point ends the walk; the places found so far are kept.
        if (!std::isfinite(l)) break;
        double u = 0;  // walked along this segment
        while (l - u >= zbyva - 1e-12 && int(v.size()) < maxPozic) {
            u += zbyva;
            // Rounding could carry the last place slightly past the segment's end, so the share is
            // capped at 1.
            const double t = std::min(1.0, u / l);
            v.push_back({A.xx + t * (B.xx - A.xx), A.yy + t * (B.yy - A.yy)});
            zbyva = s;
        }
        // What is left of the segment counts towards the next place: after the place at 2 on a
        // segment 3 long, 1 is used up and 1 remains to walk on the next.
        zbyva -= l - u;
    }
    return v;
}

// Appends the shape of one piece from p1 to p2, described by a table in 32nds of the piece's
// length, so it scales and turns with the piece. The start p1 is not appended; the caller must
// already have put it in the result.
void OzdobUsek(const tBod &p1, const tBod &p2, std::span<const tTvarHrany> tvar, double tolerance,
               std::vector<tBod> &cil) {
    const double ux = (p2.xx - p1.xx) / 32, uy = (p2.yy - p1.yy) / 32;
    // a/32 along the piece and b/32 to the left of it.
    auto bod = [&](int a, int b) { return tBod{p1.xx + a * ux - b * uy, p1.yy + a * uy + b * ux}; };
    tBod z = p1;
    for (const tTvarHrany &e : tvar) {
        const tBod k = bod(e.a, e.b);
        // This value marks a straight edge and is negative itself, so it has to be tested before
        // the general negative case.
        if (e.c == -128) {
            cil.push_back(k);
        } else if (e.c < 0) {
            // The parabola through z, the control point and k at the parameters 0, 1 and 2, in
            // as many chords (at most fifteen) as keep it within the tolerance: a chord of a
            // step h strays from it by |z - 2 r + k| h^2 / 8, the tolerance being the square of
            // twice that.
            const tBod r = bod(-e.c, e.d);
            int useku = 15;
            // With a bend of 0.09 and a tolerance of 0.0001, whose root is 0.01, three chords are
            // enough. A tolerance of zero or damaged values keep the full fifteen.
            const double ohyb = std::hypot(z.xx - 2 * r.xx + k.xx, z.yy - 2 * r.yy + k.yy), pixel = std::sqrt(tolerance);
            if (pixel > 0 && std::isfinite(pixel) && std::isfinite(ohyb))
                useku = int(std::clamp(std::ceil(std::sqrt(ohyb / pixel)), 1.0, 15.0));
            for (int i = 1; i <= useku; ++i) {
                const double t = 2.0 * i / useku;
                // Weights of the parabola at the parameters 0, 1 and 2. At t = 2 only k has a
                // weight, so the last chord ends exactly there; t = 0 is left out because that
                // point is already in the result.
                const double l0 = (t - 1) * (t - 2) / 2, l1 = -t * (t - 2), l2 = t * (t - 1) / 2;
                cil.push_back({l0 * z.xx + l1 * r.xx + l2 * k.xx, l0 * z.yy + l1 * r.yy + l2 * k.yy});
            }
        } else {
            // Here (c, d) is a control point that pulls the curve without lying on it, unlike the
            // negative case, where the curve passes through the point.
            Prvky1::KvadratickaKrivka(tolerance, z, bod(e.c, e.d), k,
                                      [&cil](double, double, double x2, double y2) { cil.push_back({x2, y2}); });
        }
        z = k;
    }
}

// Applies the project's own rounding rule and then makes the result whole. Without a project the
// number comes back unchanged.
double ZaokrouhliPocet(double pocet, const tProjekt *projekt) {
    return projekt ? std::nearbyint(projekt->Vykres.ZaokrouhlovaniRostlin.Zaokrouhli(pocet)) : pocet;
}

} // namespace Vysadby

namespace {

// Flattens a polyline into points of the plan. Without a canvas it works with the fixed value
// 1e-4, so results that get stored or exported do not depend on a view.
std::vector<tBod> Cesta(const tLomenaCara &c, double ax, double ay, double uhel, tPlatno *kde) {
    std::vector<tBod> b;
    // The origin is handed over with y before x; swapping the two would put the path in a wrong
    // place.
    WalkPolyline(kde, &b, 0, kde ? 0 : 1e-4, &Prom::PridejUsekDoBodu, false, false, 0, c.tCary, c.Vrcholy.data(),
                 c.PocetVrcholu(), uhel, ay, ax);
    // A single vertex makes no segment and so yields no point; it is added here so that the
    // planting still has a place.
    if (b.empty() && c.PocetVrcholu() == 1) b.push_back({ax + c.Vrcholy[0].xx, ay + c.Vrcholy[0].yy});
    return b;
}

// The plant record in force for drawing: none for an index naming no record.
const tDrevina *Zaznam(const tRostlinaObj &r, const tRostlinyVProjektu &p) {
    if (r.Rost < 0) return nullptr;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    return db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
}

// Gives the width at the plant's age and under the project's size settings; the height computed
// with it is not used. A result that is not a positive finite number becomes 0, so callers can use
// it as a size directly.
double Sirka(const tDrevina &d, const tRostlinaObj &r, const tRostlinyVProjektu &p) {
    tNastaveniVelikostiRostlin n{p.Realna, p.Stari, p.PomVelikost};
    float sirka = 0, vyska = 0;
    DrevinyDat::SpocitejVyskuASirku(d, r.Vek, r.Vyska, r.Sirka, &n, r.KoeficientRustu, r.OmezenaVyska, sirka, vyska);
    return std::isfinite(sirka) && sirka > 0 ? sirka : 0;
}

void InfoRostliny(tWhoAmi *kdo, const tRostlinaObj &r, const tProjekt *projekt) {
    kdo->Kat = r.JeNova() ? 1 : 2;
    // The grade is the element's own, known also without the databank's record.
    kdo->SadHodn = r.SadHodnota;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    const tDrevina *d = Zaznam(r, p);
    // Kat and the grade are already filled in at this point; the category and the name need the
    // record and keep the caller's values without it.
    if (!d) return;
    kdo->KKat = int16_t(Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true));
    kdo->Info1 = DrevinyDat::DejLatinskyNazev(*d) + QStringLiteral(", ") + PrvekRostlina::TextLet(r.Vek);
    if (kdo->KKat == 11) kdo->Info1 += QStringLiteral(", vykáceno");
    else if (kdo->KKat == 12) kdo->Info1 += QStringLiteral(", porušuje ochranná pásma");
}

// The zone check of a line of plan points against the networks of a list.
void ZkontrolujCaru(tObjektHT &prvek, tRostlinaObj &r, tProjekt *projekt, tPrvky *vybrane, const std::vector<tBod> &cara,
                    bool &chybaPred, bool &chybaTed) {
    chybaPred = (r.Par & rpChybneUmisteni) != 0;
    chybaTed = false;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    // With checking switched off for the plant or the project the result stays false, so a mark
    // left from earlier is taken off below.
    if ((r.Par & rpKontrolovat) && p.OdlisitChybne) {
        chybaTed = tIngSite::NejakaPorusuje(projekt, vybrane, p.VsechnyPrvky, cara);
    }
    // An unchanged mark adds no undo entry.
    if (chybaTed == chybaPred) return;
    // The operation's undo step keeps the planting as it was, mark and all.
    if (projekt && prvek.Rodic()) projekt->UndoZaznamy.PridejZmeneny(prvek, *prvek.Rodic());
    r.Par = chybaTed ? (r.Par | rpChybneUmisteni) : (r.Par & ~rpChybneUmisteni);
}

// Gives "/15" for 15 plants, or nothing when the plant or the project's numbering leaves
// quantities out.
QString PriponaMnozstvi(const tRostlinaObj &r, const tRostlinyVProjektu &p, int64_t pocet) {
    if (r.NeuvadetMnozstvi || (p.Cislovani && p.Cislovani->NeuvadetMnozstvi)) return {};
    return QStringLiteral("/%1").arg(pocet);
}

// The decorated outline of a hedge or climber band: side 1, the cap to side 2, side 2 (plain
// for climbers) and the cap back, each cut into pieces of 0.5 m (measured along the path for a
// clipped hedge, as chords otherwise) that take the shape of the plant kind. False, with the
// band left to straight edges, for a side without points or a band of so many pieces that
// drawing them would swamp the plan.
bool OzdobenyPas(const std::vector<tBod> &prvni, const std::vector<tBod> &druha, uint8_t typ, bool listnac,
                 double tolerance, std::vector<tBod> &pas) {
    // The limit applies to the whole band: the pieces of both sides and both caps add up in kusu.
    constexpr int kMaxKusu = 100000;
    if (prvni.empty() || druha.empty()) return false;
    using tTvar = std::span<const Vysadby::tTvarHrany>;
    const tTvar tvar = typ == 4 ? tTvar(Vysadby::kHranaPnouci)
                       : listnac ? tTvar(Vysadby::kHranaListnata)
                                 : tTvar(Vysadby::kHranaJehlicnata);
    // OzdobUsek does not append its start, so the band's first point is set here.
    pas.assign(1, prvni.front());
    int kusu = 0;
    auto beh = [&](const std::vector<tBod> &cesta) {
        // One more place than the limit is asked for, so that a path that is too long shows as
        // over the limit instead of being cut off unnoticed.
        std::vector<tBod> k = typ == 3 ? Vysadby::PoziceNaCesteDelkou(cesta, 0.5, kMaxKusu + 1)
                                       : Vysadby::PoziceNaCeste(cesta, 0.5, kMaxKusu + 1);
        kusu += int(k.size());
        if (kusu > kMaxKusu) return false;
        // The run is closed: a remainder shorter than a piece ends at the path's end.
        const tBod &konec = cesta.back();
        if (std::hypot(konec.xx - k.back().xx, konec.yy - k.back().yy) > 1e-9) k.push_back(konec);
        for (size_t i = 0; i + 1 < k.size(); ++i) Vysadby::OzdobUsek(k[i], k[i + 1], tvar, tolerance, pas);
        return true;
    };
    if (!beh(prvni) || !beh({prvni.back(), druha.front()})) return false;
    // The cap has already ended at the first point of side 2, so a plain side continues from its
    // second.
    if (typ == 4) pas.insert(pas.end(), druha.begin() + 1, druha.end());
    else if (!beh(druha)) return false;
    return beh({druha.back(), prvni.front()});
}

// An old spacing times the file's zoom factor, kept within the field (a damaged zoom
// factor must not wrap the spacing round to a small or negative one).
int16_t StaryRozmer(int16_t hodnota, const tImportInfo &info) {
    // The product is formed in 64 bits before it is limited: 300 times 200 is 60000 and is stored
    // as 32767.
    const int64_t v = int64_t(hodnota) * info.ZoomF;
    return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

// A label needs all three: a canvas that allows numbering, numbering active in the project, and a
// plant neither kept out of the lists nor with its label hidden.
bool KreslitPopis(const tPlatno *kde, const tRostlinaObj &r, const tRostlinyVProjektu &p) {
    return kde->PovolitCislovaniRostlin && p.Cislovani && p.Cislovani->JeCislovaniAktivni() &&
           !(r.Par & (rpMimoSeznamy | rpSkrytaKota));
}

} // namespace

// --- row planting ----------------------------------------------------------------------

tRadovaVysadba::tRadovaVysadba(tProjekt *projekt) : tLomenice(projekt) {
    // The shape must exist before the count, which is reckoned from its length.
    VratitVychoziTvar();
    // Every row starts as the same straight line at the same spacing; reading a project makes
    // one row per record only to overwrite it. Its count is reckoned on the first row, and
    // each row rounds it by its own project.
    static const double kRostlinVychoziRady = std::trunc(SpocitejDelku(false) * 100 / Spon) + 1;
    NastavPocetRostlin(kRostlinVychoziRady);
}

// The default row is a straight line of length 4, centred on the insertion point. The old lines
// are removed first so that it stays the only one.
void tRadovaVysadba::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -2, 0}, {0, 2, 0}};
    VytvorCaru(2, v, 0xF003);
}

// The field order is the file format and has to match Get for the newest version.
void tRadovaVysadba::Put(TStream &s) const {
    tLomenice::Put(s);
    r.Put(s);
    WriteValues(s, Spon, Typ, OmezSirka, PocetRostlin, JednoduchyObrys, Kreslit, JednotliveRostliny);
    Srafovani.Put(s);
}

// Fields added later are read only from versions that have them; for an older record they keep the
// value the object already had. The version limits differ slightly from those of the group, so the
// two readers cannot share them.
void tRadovaVysadba::Get(TStream &s) {
    tLomenice::Get(s);
    r.Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Spon, Typ);
    if (v > 273) OmezSirka = ReadValueStrict<int16_t>(s);
    PocetRostlin = ReadValueStrict<int32_t>(s);
    if (v > 3612) JednoduchyObrys = ReadValueStrict<uint8_t>(s);
    if (v > 4003) Kreslit = ReadValueStrict<uint8_t>(s);
    if (v > 4103) JednotliveRostliny = ReadValueStrict<uint8_t>(s);
    if (v > 4812) Srafovani.Get(s);
}

// From another row everything is taken, including the finished count, which is not reckoned anew.
// From a single plant just the plant record is taken, while spacing, type and count stay.
void tRadovaVysadba::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tRadovaVysadba *>(zdroj)) {
        r.Assign(&z->r);
        Spon = z->Spon;
        Typ = z->Typ;
        PocetRostlin = z->PocetRostlin;
        OmezSirka = z->OmezSirka;
        JednoduchyObrys = z->JednoduchyObrys;
        Kreslit = z->Kreslit;
        JednotliveRostliny = z->JednotliveRostliny;
        Srafovani.Assign(&z->Srafovani);
    } else if (const auto *t = dynamic_cast<const tRostlina *>(zdroj)) {
        r.Assign(&t->r);
    }
}

// Reads the old fixed layout. The skipped bytes and the fields that depend on the version keep the
// later fields in their place, so neither their order nor their lengths may change.
void tRadovaVysadba::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    ReadValuesStrict(s, r.Rost, r.Vek);
    Spon = StaryRozmer(ReadValueStrict<int16_t>(s), info);
    PocetRostlin = ReadValueStrict<int16_t>(s);
    r.Par = PrvekRostlina::CtiStarePar(s, info);
    UNI::PreskocBajty(s, 4);
    ReadValuesStrict(s, r.Vyska, r.Sirka);
    UNI::PreskocBajty(s, 2);
    r.Spec = ReadValueStrict<uint8_t>(s);
    r.Znacka = ReadValueStrict<uint8_t>(s);
    r.Cenik = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 130) UNI::PreskocBajty(s, 2);
    if (info.OpeningVer >= 210) r.SadHodnota = ReadValueStrict<uint8_t>(s);
    // The old types are numbered one lower than the ones used here.
    Typ = uint8_t(info.typ + 1);
}

void tRadovaVysadba::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get2(s, info);
    r.OldGet(s, tImportRostliny{info.mul});
}

// Uses the first line without a canvas, so the result does not change with the zoom.
std::vector<tBod> tRadovaVysadba::DejCestu(double ax, double ay, double uhel) const {
    if (fCary.empty()) return {};
    return Cesta(fCary[0], ax, ay, uhel, nullptr);
}

std::vector<tBod> tRadovaVysadba::DejPoziceRostlin(double ax, double ay, double uhel) const {
    // The spacing is stored in hundredths of the plan's unit, here as in the drawing.
    return Vysadby::PoziceNaCeste(DejCestu(ax, ay, uhel), Spon / 100.0);
}

void tRadovaVysadba::SpocitejPocetRostlin() {
    // The count goes into the plant lists and orders, which reckon a row by its length:
    // trunc(length / spacing) + 1. On a bent row the plan places the plants along chords
    // across the corners and may show one or two fewer; the lists keep the length's figure,
    // as every saved project and its plant lists have it.
    const double delka = SpocitejDelku(false);
    // Without a usable spacing or length the row still counts as one plant.
    if (Spon <= 0 || !std::isfinite(delka) || delka < 0) {
        PocetRostlin = 1;
        return;
    }
    // The plant at the start is the added one: 4 m at a spacing of 150 gives trunc(400 / 150) + 1
    // = 3.
    NastavPocetRostlin(std::trunc(delka * 100 / Spon) + 1);
}

// At least one plant goes into the rounding. A value that is not a number passes the comparison
// with 1 and is caught by the check after it.
void tRadovaVysadba::NastavPocetRostlin(double pocet) {
    const double n = Vysadby::ZaokrouhliPocet(pocet < 1 ? 1 : pocet, DejProjekt());
    // A count no field holds takes the failure value.
    PocetRostlin = std::isfinite(n) && n >= 0 && n <= INT32_MAX ? int32_t(n) : 1;
}

void tRadovaVysadba::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // During deletion, or before a change has been made, there is nothing new to count or check.
    if (zmena == chMazani || zmena == chZacinaMenit) return;
    // Measuring a damaged shape may throw; the change still has to be finished, so the row falls
    // back to one plant.
    try {
        SpocitejPocetRostlin();
    } catch (...) {
        PocetRostlin = 1;
    }
    if (tProjekt *projekt = DejProjekt()) {
        // The two results are not needed here; the check itself updates the mark in the plant
        // record.
        bool pred = false, ted = false;
        Zkontroluj(projekt, nullptr, pred, ted);
    }
}

void tRadovaVysadba::ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) {
    if (!cil) return;
    // One point per plant, where the plan draws them.
    const auto atributy = PrvekRostlina::AtributyEsri(*this, r, projekt);
    // On a bent row the number of exported points can differ from PocetRostlin, which goes by
    // length.
    const QString klic = DejNazevProEsri();
    for (const tBod &b : DejPoziceRostlin(X, Y, Uhel)) cil->PridejBod(projekt, klic, b, atributy);
}

void tRadovaVysadba::Zkontroluj(tProjekt *projekt, tPrvky *vybrane, bool &chybaPred, bool &chybaTed) {
    ZkontrolujCaru(*this, r, projekt, vybrane, DejCestu(X, Y, Uhel), chybaPred, chybaTed);
}

uint16_t tRadovaVysadba::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (!kdo) return kpRadovaVysadba;
    InfoRostliny(kdo, r, projekt ? projekt : DejProjekt());
    kdo->Info2 = QStringLiteral("délka %1 m, %2 rostlin")
                     .arg(UNI::CisloMistne(const_cast<tRadovaVysadba *>(this)->SpocitejDelku(false), 2))
                     .arg(PocetRostlin);
    return kpRadovaVysadba;
}

// Reports the plant number to the conversion; PrevedRostliny then replaces it by the new number
// obtained from the same object.
void tRadovaVysadba::DejRostlinyKPrevodu(tPrevodDrevin *prevod) {
    if (prevod) prevod->PridejRostlinu(r.Rost);
}

void tRadovaVysadba::PrevedRostliny(tPrevodDrevin *prevod) {
    if (prevod) r.Rost = prevod->DejNoveCislo(r.Rost);
}

// Without a mulch thickness of its own the row leaves the answer to the base class. The thickness
// is in thousandths of the plan's unit, so an area of 5 at thickness 80 has a volume of 0.4.
void tRadovaVysadba::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    if (r.MulcovaniTloustka <= 0) {
        tLomenice::DejVlastnostiMulce(material, plocha, objem);
        return;
    }
    material = r.MulcovaniNazevMaterialu;
    const double rr = r.MulcovaniPolomer;
    // Circles that do not overlap are counted one by one: radius 0.5, spacing 150 and 3 plants
    // give about 2.36. Otherwise the mulch is a strip reaching one radius past both ends: a row 4
    // long with radius 0.5 gives (4 + 1) * 1 = 5.
    if (Typ == 1 && 2 * rr <= Spon / 100.0) plocha = M_PI * rr * rr * PocetRostlin;
    else plocha = (const_cast<tRadovaVysadba *>(this)->SpocitejDelku(false) + 2 * rr) * 2 * rr;
    objem = plocha * r.MulcovaniTloustka / 1000.0;
}

// Type 1 is drawn as separate plant symbols, the other types as a band along the line. Label and
// selection marks come on top. Felled plants are left out or drawn without their outline, as the
// project sets.
void tRadovaVysadba::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(DejProjekt() ? DejProjekt() : kde->Projekt);
    bool obrys = true;
    if (Prvky1::JeVykacena(p, r)) {
        if (p.Vykacene == 0) return;
        if (p.Vykacene == 1) obrys = false;
    }
    const tDrevina *d = Zaznam(r, p);
    // Without a plant record there is neither a width nor a kind to draw by.
    if (!d) return;
    tUniCanvas &c = *kde->UniCanvas;
    const bool podrobne = Sel ? p.NLQ_Tahne : p.NLQ_Pudorys;
    tCaraBgra sad;
    UniBarvaBgra(kde, Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true), Prvky1::CaraSadHodnoty(p, r, Sel, sad), 0);
    const int kategorie0 = Prvky1::DejKategoriiCaryRostliny(&p, *d, r, false);
    c.Brush.SetStyle(bsClear);
    double D = Sirka(*d, r, p);
    // A clipped hedge is no wider than its limit, given in hundredths; 0 means no limit.
    if (Typ == 3 && OmezSirka > 0) D = std::min(D, OmezSirka / 100.0);
    const double uhel = Uhel + au;
    const std::vector<tBod> cesta = Cesta(fCary[0], ax, ay, uhel, kde);
    if (Typ == 1) {
        for (const tBod &b : Vysadby::PoziceNaCeste(cesta, Spon / 100.0))
            Prvky1::NakresliZnackuRostliny(this, r.Znacka, !Sel, &Srafovani, podrobne, obrys, kategorie0, *d, 0, D,
                                           b.xx, b.yy, kde);
    } else if (cesta.size() >= 2) {
        // The band around the line: both sides offset by half the width and lengthened by it;
        // a reversed copy is offset to the side of the original direction, so side 2 takes minus
        // half the width (with plus both sides fell on the left and the band had no width).
        const double w = Typ == 4 ? 0.08 : D;
        const tLomenaCara &l = fCary[0];
        auto strana = [&](bool obracene, double o) {
            // The closing flag is taken off, since each side is an open line that gets its own
            // lengthened ends.
            std::vector<tVrchol> s = Prom::VytvorRovnobeznouCaru(l.Vrcholy.data(), l.PocetVrcholu(),
                                                                 l.tCary & ~tcUzavrena, obracene, o);
            Prom::ProdluzKonceCary(s.data(), int32_t(s.size()), true, true, w / 2);
            return Cesta(tLomenaCara{l.tCary & ~tcUzavrena, 0, 0, tVrcholyCary(s.begin(), s.end())}, ax, ay, uhel, kde);
        };
        const std::vector<tBod> prvni = strana(false, w / 2), druha = strana(true, -w / 2);
        // Straight edges are used on request, for a selected element, and at a scale where 0.3 of
        // the plan's unit takes up less than 5 on the canvas, too little to show the decoration.
        const bool rovne = JednoduchyObrys || p.SkupinyJednoduse || Sel || 0.3 * std::abs(kde->fKX) < 5;
        std::vector<tBod> pas;
        if (rovne || !OzdobenyPas(prvni, druha, Typ, d->Cha.Typ != 0, kde->BezierNLQ1, pas)) {
            // A failed decoration may have left part of a band behind, so it is replaced as a
            // whole. Side 2 runs against side 1, so joining them end to start makes a ring, closed
            // by repeating the first point.
            pas = prvni;
            pas.insert(pas.end(), druha.begin(), druha.end());
            if (!pas.empty()) pas.push_back(pas.front());
        }
        // The hatching goes under the outline. The band is already closed here, so more than three
        // points means at least three different ones.
        if (Srafovani.Typ != 0 && kde->PovoleneSrafovani >= 0 &&
            (!Sel || ConfigDat::Config().SrafyVybranychPrvkuZobrazit()) && pas.size() > 3) {
            // The call returns the previous opacity, which is put back after the hatching.
            const float kryti = Sel ? c.OpacityMultiply(ConfigDat::Config().SrafyVybranychPrvkuKryti()) : 1;
            Srafovani.VysrafujZadanouOblast(kde, int(pas.size()), pas.data(), this, 0);
            if (Sel) c.SetOpacity(kryti);
        }
        if (Sel) c.XXPen.SetStyle(psDash);
        c.PolyLine(pas.data(), int(pas.size()));
        c.XXPen.SetStyle(psSolid);
        if (JednotliveRostliny > 0) {
            kde->UseWide(1);
            // The single plants stand where PoziceNaCeste puts them, as for type 1 and in the
            // export.
            for (const tBod &b : Vysadby::PoziceNaCeste(cesta, Spon / 100.0))
                Prvky1::NakresliZnackuJedince(kde, JednotliveRostliny, b.xx, b.yy);
        }
    }
    // The label stands at the first point of the row and carries the stored count, not the number
    // of symbols drawn.
    if (KreslitPopis(kde, r, p) && !cesta.empty())
        Prvky1::NakresliPopisRostliny(kde, Sel, r, false, PriponaMnozstvi(r, p, PocetRostlin), 0, uhel, cesta[0].xx,
                                      cesta[0].yy, cesta[0].xx, cesta[0].yy, kategorie0, p);
    if (Sel) {
        c.PolyLine(cesta.data(), int(cesta.size()));
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    }
}

// --- group planting --------------------------------------------------------------------

tSkupina::tSkupina(tProjekt *projekt) : tLomenice(projekt) {
    // Order matters: the shape gives the area, and the area gives the count.
    VratitVychoziTvar();
    // Every group starts from the same rounded outline, whose exact area takes a flattening
    // and a crossing test; reading a project makes one group per record only to overwrite
    // it. The area is measured on the first group and taken from there.
    static const double kPlochaVychozihoTvaru = tLomenice::SpocitejPlochu();
    PlochaSkupiny = kPlochaVychozihoTvaru;
    SpocitejPocet();
}

void tSkupina::VratitVychoziTvar() {
    OdstranCary();
    // A square with sides of 3 around the insertion point, its edges rounded by the third number
    // of each vertex.
    const tVrchol v[4] = {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}};
    VytvorCaru(4, v, 0xF00B);
}

// The area is stored together with the count, so a loaded group has both without measuring its
// outline.
void tSkupina::Put(TStream &s) const {
    tLomenice::Put(s);
    r.Put(s);
    WriteValues(s, Spon, Pokryv, TrojSpon, PocetRostlin, PlochaSkupiny, JednoduchyObrys, Kreslit, JednotliveRostliny);
    Srafovani.Put(s);
}

// Reads in Put's order; fields missing from older versions keep their present value. Mind that the
// last two limits are not the ones of the row.
void tSkupina::Get(TStream &s) {
    tLomenice::Get(s);
    r.Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Spon, Pokryv, TrojSpon, PocetRostlin, PlochaSkupiny);
    if (v > 3612) JednoduchyObrys = ReadValueStrict<uint8_t>(s);
    if (v > 4003) Kreslit = ReadValueStrict<uint8_t>(s);
    if (v > 4104) JednotliveRostliny = ReadValueStrict<uint8_t>(s);
    if (v > 4811) Srafovani.Get(s);
}

void tSkupina::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tSkupina *>(zdroj)) {
        r.Assign(&z->r);
        Spon = z->Spon;
        Pokryv = z->Pokryv;
        TrojSpon = z->TrojSpon;
        PocetRostlin = z->PocetRostlin;
        PlochaSkupiny = z->PlochaSkupiny;
        JednoduchyObrys = z->JednoduchyObrys;
        Kreslit = z->Kreslit;
        JednotliveRostliny = z->JednotliveRostliny;
        Srafovani.Assign(&z->Srafovani);
    } else if (const auto *t = dynamic_cast<const tRostlina *>(zdroj)) {
        // A single plant supplies only the plant record; spacing, area and count remain the
        // group's own.
        r.Assign(&t->r);
    }
}

void tSkupina::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    ReadValuesStrict(s, r.Rost, r.Vek);
    Spon = StaryRozmer(ReadValueStrict<int16_t>(s), info);
    // The count is unsigned here, so a negative one from an old file becomes 0 instead of wrapping
    // round to billions.
    PocetRostlin = uint32_t(std::max<int16_t>(0, ReadValueStrict<int16_t>(s)));
    // An area in the square of the coordinates' unit.
    PlochaSkupiny = ReadValueStrict<int32_t>(s) * info.Delka(1) * info.Delka(1);
    r.Par = PrvekRostlina::CtiStarePar(s, info);
    TrojSpon = ReadValueStrict<uint8_t>(s);
    UNI::PreskocBajty(s, 4);
    r.Vyska = ReadValueStrict<int16_t>(s);
    Pokryv = ReadValueStrict<uint8_t>(s);
    r.Spec = ReadValueStrict<uint8_t>(s);
    r.Znacka = ReadValueStrict<uint8_t>(s);
    r.Cenik = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 210) r.SadHodnota = ReadValueStrict<uint8_t>(s);
}

void tSkupina::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get2(s, info);
    r.OldGet(s, tImportRostliny{info.mul});
}

std::vector<tBod> tSkupina::DejObrys(double ax, double ay, double uhel) const {
    if (fCary.empty()) return {};
    return Cesta(fCary[0], ax, ay, uhel, nullptr);
}

// The grid is tied to the insertion point, so it moves with the group, while its rows stay level
// when the group is turned.
std::vector<tBod> tSkupina::Rozmisti(double ax, double ay, double uhel) const {
    return Vysadby::PoziceVMnohouhelniku(DejObrys(ax, ay, uhel), ax, ay, Spon > 0 ? Spon / 100.0 : 0.001,
                                         TrojSpon != 0);
}

// The count is derived from the stored area, so the area has to be measured first.
void tSkupina::SpocitejPlochuAPocet() {
    PlochaSkupiny = SpocitejPlochu();
    SpocitejPocet();
}

void tSkupina::SpocitejPocet() {
    const double s = Spon / 100.0;
    // The area belonging to one plant: s * s in the square layout, about 0.866 of that in the
    // triangular one. An area of 9 at spacing 50 gives 36 plants, or 41 in the triangular layout.
    const double bunka = TrojSpon ? s * std::sqrt(0.75 * s * s) : s * s;
    // A spacing of 0 makes this division yield an infinity or no number at all; the test below
    // catches both.
    const double n = Vysadby::ZaokrouhliPocet(std::trunc(PlochaSkupiny / bunka), DejProjekt());
    // A spacing of 0 or less, a damaged area or a count no 32-bit field holds: 0 plants.
    if (!(s > 0) || !(bunka > 0) || !std::isfinite(n) || n < 0 || n >= 4294967296.0) PocetRostlin = 0;
    else PocetRostlin = uint32_t(n);
}

void tSkupina::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    if (zmena == chMazani || zmena == chZacinaMenit) return;
    // Measuring the area may throw on a damaged outline; the group then counts 0 plants, where a
    // row falls back to 1.
    try {
        SpocitejPlochuAPocet();
    } catch (...) {
        PocetRostlin = 0;
    }
    if (tProjekt *projekt = DejProjekt()) {
        bool pred = false, ted = false;
        Zkontroluj(projekt, nullptr, pred, ted);
    }
}

void tSkupina::ExportujDoEsri(tCilExportuEsri *cil, tProjekt *projekt) {
    // A group is exported as one polygon, unlike the row with its point for each plant.
    if (cil) cil->PridejPolygon(projekt, DejNazevProEsri(), DejObrys(X, Y, Uhel), PrvekRostlina::AtributyEsri(*this, r, projekt));
}

void tSkupina::Zkontroluj(tProjekt *projekt, tPrvky *vybrane, bool &chybaPred, bool &chybaTed) {
    std::vector<tBod> o = DejObrys(X, Y, Uhel);
    // The check takes an open line, so the first point is repeated; without it the edge from the
    // last vertex to the first would go untested.
    if (!o.empty()) o.push_back(o.front());
    ZkontrolujCaru(*this, r, projekt, vybrane, o, chybaPred, chybaTed);
}

uint16_t tSkupina::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (!kdo) return kpSkupina;
    InfoRostliny(kdo, r, projekt ? projekt : DejProjekt());
    kdo->Info2 = QStringLiteral("plocha %1 m², %2 rostlin; obvod %3 m")
                     .arg(UNI::CisloMistne(PlochaSkupiny, 2))
                     .arg(PocetRostlin)
                     .arg(UNI::CisloMistne(const_cast<tSkupina *>(this)->SpocitejDelku(false), 2));
    return kpSkupina;
}

void tSkupina::DejRostlinyKPrevodu(tPrevodDrevin *prevod) {
    if (prevod) prevod->PridejRostlinu(r.Rost);
}

void tSkupina::PrevedRostliny(tPrevodDrevin *prevod) {
    if (prevod) r.Rost = prevod->DejNoveCislo(r.Rost);
}

// The mulch covers the whole area of the group, so the mulch radius plays no part. An area of 9 at
// thickness 100 has a volume of 0.9.
void tSkupina::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    if (r.MulcovaniTloustka <= 0) {
        tLomenice::DejVlastnostiMulce(material, plocha, objem);
        return;
    }
    material = r.MulcovaniNazevMaterialu;
    plocha = PlochaSkupiny;
    objem = r.MulcovaniTloustka / 1000.0 * plocha;
}

// Draws a plain or a scalloped outline with optional hatching, then the label and the marks of
// single plants. A selected or very small group gets the plain form, as does a felled one when the
// project asks for it.
void tSkupina::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(DejProjekt() ? DejProjekt() : kde->Projekt);
    bool jednoduse = JednoduchyObrys || p.SkupinyJednoduse || 0.3 * kde->fKX < 5 || Sel;
    if (Prvky1::JeVykacena(p, r)) {
        if (p.Vykacene == 0) return;
        if (p.Vykacene == 1) jednoduse = true;
    }
    const tDrevina *d = Zaznam(r, p);
    if (!d) return;
    tUniCanvas &c = *kde->UniCanvas;
    tCaraBgra sad;
    UniBarvaBgra(kde, Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true), Prvky1::CaraSadHodnoty(p, r, Sel, sad), 0);
    const int kategorie0 = Prvky1::DejKategoriiCaryRostliny(&p, *d, r, false);
    const double uhel = Uhel + au;
    const tLomenaCara &l = fCary[0];
    std::vector<tBod> obrys;
    if (jednoduse) {
        obrys = Cesta(l, ax, ay, uhel, kde);
    } else {
        // Arcs over pieces of 0.3 m, bulging outwards for broadleaved and inwards for conifers.
        const bool listnac = d->Cha.Typ != 0;
        // The arcs below rise 0.15 above their chord, and the path is first moved by 0.075 to the
        // opposite side, so they lie evenly about the drawn outline. Reversing the path for
        // broadleaved plants turns the arcs to its other side.
        const std::vector<tVrchol> o =
            Prom::VytvorRovnobeznouCaru(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, listnac, listnac ? -0.075 : 0.075);
        std::vector<tBod> cesta = Cesta(tLomenaCara{l.tCary, 0, 0, tVrcholyCary(o.begin(), o.end())}, ax, ay, uhel, kde);
        // The path is closed before it is cut, so the last edge gets its arcs too.
        if (!cesta.empty()) cesta.push_back(cesta.front());
        const std::vector<tBod> kusy = Vysadby::PoziceNaCeste(cesta, 0.3);
        // An empty path falls back to the insertion point, so the outline has at least one point.
        obrys.push_back(kusy.empty() ? tBod{ax, ay} : kusy[0]);
        for (size_t i = 0; i + 1 < kusy.size(); ++i) {
            const tBod a = kusy[i], b = kusy[i + 1];
            // The control point lies a full piece length off the middle of the chord; a quadratic
            // curve reaches half of that, 0.15 for a piece of 0.3.
            const tBod ridici{(a.xx + b.xx) / 2 + (b.yy - a.yy), (a.yy + b.yy) / 2 - (b.xx - a.xx)};
            Prvky1::KvadratickaKrivka(kde->BezierNLQ1, a, ridici, b,
                                      [&obrys](double, double, double x2, double y2) { obrys.push_back({x2, y2}); });
        }
    }
    if (Srafovani.Typ != 0 && kde->PovoleneSrafovani >= 0 && (!Sel || ConfigDat::Config().SrafyVybranychPrvkuZobrazit()) &&
        obrys.size() > 2) {
        const float kryti = Sel ? c.OpacityMultiply(ConfigDat::Config().SrafyVybranychPrvkuKryti()) : 1;
        // The opacity of the canvas outlives this call, so it is put back after an exception as
        // well, which then goes on to the caller.
        try {
            Srafovani.VysrafujZadanouOblast(kde, int(obrys.size()), obrys.data(), this, 0);
        } catch (...) {
            if (Sel) c.SetOpacity(kryti);
            throw;
        }
        if (Sel) c.SetOpacity(kryti);
    }
    c.Brush.SetStyle(bsClear);
    // The plain outline is closed only now: the hatching above was given it without the repeated
    // point.
    if (jednoduse && !obrys.empty()) obrys.push_back(obrys.front());
    c.PolyLine(obrys.data(), int(obrys.size()));
    if (jednoduse && Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    if (KreslitPopis(kde, r, p))
        Prvky1::NakresliPopisRostliny(kde, Sel, r, false, PriponaMnozstvi(r, p, PocetRostlin), 0, uhel, ax, ay, ax,
                                      ay, kategorie0, p);
    if (!Sel && JednotliveRostliny > 0) {
        kde->UseWide(1);
        // The spacing is kept at 0.01 or more, so that a missing one does not ask for an extremely
        // dense grid.
        const double s = std::max(0.01, Spon / 100.0);
        // The outline is flattened anew because obrys may hold the scalloped edge, which would
        // shift the limits of the grid.
        for (const tBod &b : Vysadby::PoziceVMnohouhelniku(Cesta(l, ax, ay, uhel, kde), ax, ay, s, TrojSpon != 0))
            Prvky1::NakresliZnackuJedince(kde, JednotliveRostliny, b.xx, b.yy);
    }
}

bool tRadovaVysadba::VyhovujeHledani(const tNajitTextData &hledani) const {
    // A plant element is found by its survey (inventory) code as well.
    if (tLomenice::VyhovujeHledani(hledani)) return true;
    // The code is compared only when the search asks for inventory codes.
    return hledani.HledatInventarizacniKody && hledani.VyhovujeHledani(r.InvKod);
}

bool tSkupina::VyhovujeHledani(const tNajitTextData &hledani) const {
    // A plant element is found by its survey (inventory) code as well.
    if (tLomenice::VyhovujeHledani(hledani)) return true;
    return hledani.HledatInventarizacniKody && hledani.VyhovujeHledani(r.InvKod);
}

// --- the label leader of a row and of a group, a line after their own ---------------------

namespace {
// Where the row's label stands: its first vertex (element coordinates), or the origin.
tBod KotvaPopisuRady(const tCaryLomenice &cary) {
    if (cary.empty() || cary[0].Vrcholy.empty()) return {};
    return {cary[0].Vrcholy[0].xx, cary[0].Vrcholy[0].yy};
}
} // namespace

bool tRadovaVysadba::MaVynasecku() const { return r.MaKotu(); }

int32_t tRadovaVysadba::PocetBoduVynasecky() const { return PrvekRostlina::PocetBoduKoty(r, DejProjekt()); }

tBodCary tRadovaVysadba::BodVynasecky(int32_t bod) const {
    // The label of a row starts at its first vertex, so the leader is measured from there.
    // ZmenBodVynasecky has to use the same anchor, or a dragged point would jump by the
    // difference.
    const tBod o = KotvaPopisuRady(fCary);
    return PrvekRostlina::DejBodKoty(r, Uhel, bod, o.xx, o.yy);
}

void tRadovaVysadba::ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) {
    const tBod o = KotvaPopisuRady(fCary);
    PrvekRostlina::ZmenBodKoty(r, Uhel, bod, shift, v, o.xx, o.yy);
}

bool tSkupina::MaVynasecku() const { return r.MaKotu(); }

int32_t tSkupina::PocetBoduVynasecky() const { return PrvekRostlina::PocetBoduKoty(r, DejProjekt()); }

// The label of a group stands at its insertion point, which is (0, 0) in element coordinates,
// where Zobraz draws it.
tBodCary tSkupina::BodVynasecky(int32_t bod) const { return PrvekRostlina::DejBodKoty(r, Uhel, bod, 0, 0); }

void tSkupina::ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) {
    PrvekRostlina::ZmenBodKoty(r, Uhel, bod, shift, v, 0, 0);
}

void tRadovaVysadba::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    // The mulch material belongs to the plant record, which the base class does not report, so its
    // texture is added here.
    if (pouzite) r.MulcovaniMaterial.PridejPouzitouExtTexturu(*pouzite);
}

void tSkupina::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) r.MulcovaniMaterial.PridejPouzitouExtTexturu(*pouzite);
}

void tRadovaVysadba::PripravObalku() {
    tLomenice::PripravObalku();
    // The plants and the band reach past the line itself, so the envelope of the line is extended
    // by what is drawn. It has to come after the base class has prepared the envelope.
    ObalkaKresby::RozsirOKresbu(*this, Obalka);
}
