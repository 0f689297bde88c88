/*
 * Draws, stores and counts a planted bed whose outline is the first line in fCary. Changed is the
 * hub for derived numbers: it runs Prepocitej, which takes the area from the outline and the plant
 * count from area and density, and the info text, the plan label and the mulch volume read those
 * stored results. For marks of single plants, Obrys flattens the placed outline, Rozmisti cuts it
 * into rows and DejPozice sets points along them. The stored count comes from the area and not
 * from those points, so the two may differ. Put and Get must agree on field order, and older
 * records branch off by version.
 */
#include "elements/landscape/Zahon.h"

#include <algorithm>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "core/PromPomocne.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/PrevodDrevin.h"
#include "project/KodyPrvku.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"

namespace {
// Gives the database record of the bed's plant. The result is null when no plant is set (Rost
// below 0) or when there is no databank, so a caller has to test it before use.
const tDrevina *Zaznam(const tRostlinaObj &r, const tRostlinyVProjektu &p) {
    if (r.Rost < 0) return nullptr;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    return db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
}
} // namespace

tZahon::tZahon(tProjekt *projekt) : tLomenice(projekt) {
    r.Vyska = 10;
    // The last three flower colours start alike and with weight 0, so the mix begins with the
    // first two alone, at weights 50 and 5.
    BarvyKvetuBgra = {Barva::PaletaBgra[12], Barva::PaletaBgra[14], Barva::PaletaBgra[15], Barva::PaletaBgra[15], Barva::PaletaBgra[15]};
    BarvyListuBgra = {Barva::PaletaBgra[2], Barva::PaletaBgra[10]};
    // A virtual call made in a constructor runs tZahon's own version, even when the object under
    // construction is of a derived type.
    VratitVychoziTvar();
}

void tZahon::VratitVychoziTvar() {
    OdstranCary();
    // A square of 3 by 3 centred on the bed's origin. Its area of 9 at the default density of 8
    // gives 72 plants before the project's rounding.
    const tVrchol v[4] = {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}};
    VytvorCaru(4, v, 0xF00B);
}

// The order of writes is the record format. Get reads it back through r.Get and NactiVlastniPole,
// so a new field needs its own version test there and must not move the others. The bool fields go
// out as one byte.
void tZahon::Put(TStream &s) const {
    tLomenice::Put(s);
    r.Put(s);
    for (TAlphaColor b : BarvyKvetuBgra) WriteValue(s, b);
    for (uint8_t v : KvetyV) WriteValue(s, v);
    for (TAlphaColor b : BarvyListuBgra) WriteValue(s, b);
    for (uint8_t v : ListyV) WriteValue(s, v);
    WriteValues(s, uint8_t(Stalezeleny), KsNaM2, PocetRostlin, PlochaZahonu, uint8_t(Trojspon), JednotliveRostliny,
                uint8_t(Pokryv));
    Srafovani.Put(s);
}

void tZahon::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    // Records before version 3391 carry no plant data of the present form. The branch reads what
    // they hold and returns, so the remaining fields keep the values they had before the call.
    if (v < 3391) {
        UNI::PreskocBajty(s, 1);
        if (v > 225) {
            NactiStareBarvy(s);
        }
        if (v >= 323 && v <= 3390) {
            const double h = ReadValueStrict<double>(s);
            // The old height is a double in metres and becomes whole centimetres: 0.254 gives 25.
            // It is clamped before the cast because converting a double outside the Int16 range is
            // undefined, and a value that is not finite becomes 0.
            const double cm = std::nearbyint(h * 100);
            r.Vyska = std::isfinite(cm) ? int16_t(std::clamp(cm, -32768.0, 32767.0)) : 0;
        }
        return;
    }
    r.Get(s);
    NactiVlastniPole(s, v);
}

void tZahon::NactiVlastniPole(TStream &s, int32_t v) {
    // From version 5099 on a colour is stored as a full TAlphaColor; before that it is a palette
    // entry, which NactiBarvuPalety converts. The two forms must not be mixed up, or each later
    // field is read from the wrong place.
    auto barva = [&s, v]() -> TAlphaColor { return v >= 5099 ? ReadValueStrict<TAlphaColor>(s) : UNI::NactiBarvuPalety(s); };
    for (auto &b : BarvyKvetuBgra) b = barva();
    for (auto &w : KvetyV) w = ReadValueStrict<uint8_t>(s);
    for (auto &b : BarvyListuBgra) b = barva();
    for (auto &w : ListyV) w = ReadValueStrict<uint8_t>(s);
    Stalezeleny = ReadValueStrict<uint8_t>(s) != 0;
    ReadValuesStrict(s, KsNaM2, PocetRostlin, PlochaZahonu);
    // Each test guards fields that were added to the end of the record. A record of version 4105,
    // for example, has the two layout fields but neither Pokryv nor the hatching, which then stay
    // unchanged.
    if (v > 4104) {
        Trojspon = ReadValueStrict<uint8_t>(s) != 0;
        JednotliveRostliny = ReadValueStrict<int8_t>(s);
    }
    if (v > 4109) Pokryv = ReadValueStrict<uint8_t>(s) != 0;
    if (v > 4810) Srafovani.Get(s);
}

// The old records kept four palette indices and one mixing value; the shares of the leaf and
// flower colours follow from them.
void tZahon::NactiStareBarvy(TStream &s) {
    std::array<uint8_t, 4> c{};
    for (auto &b : c) b = ReadValueStrict<uint8_t>(s);
    const int16_t mix = ReadValueStrict<int16_t>(s);
    std::array<TAlphaColor, 4> barvy{};
    std::array<uint8_t, 4> podily{};
    Grafika::SpocitejPodilyBarev(c, mix, barvy, podily);
    // Results 0 and 1 belong to the leaves, 2 and 3 to the flowers. Flower slots 2 to 4 are not
    // touched, so in a new bed they keep their weight of 0.
    BarvyListuBgra = {barvy[0], barvy[1]};
    ListyV = {podily[0], podily[1]};
    BarvyKvetuBgra[0] = barvy[2];
    BarvyKvetuBgra[1] = barvy[3];
    KvetyV[0] = podily[2];
    KvetyV[1] = podily[3];
}

void tZahon::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    // The base part comes first in the stream, and the colours follow directly after it, so these
    // two reads cannot change places.
    tLomenice::ImportZeStareVerze_Get(s, info);
    NactiStareBarvy(s);
    Pokryv = true;
}

void tZahon::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    // The base class has already taken over what it can from a source of another kind; the fields
    // below are copied only from another bed. Copying from itself stops here too.
    const auto *z = dynamic_cast<const tZahon *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    r.Assign(&z->r);
    BarvyKvetuBgra = z->BarvyKvetuBgra;
    KvetyV = z->KvetyV;
    BarvyListuBgra = z->BarvyListuBgra;
    ListyV = z->ListyV;
    Stalezeleny = z->Stalezeleny;
    KsNaM2 = z->KsNaM2;
    Trojspon = z->Trojspon;
    JednotliveRostliny = z->JednotliveRostliny;
    Pokryv = z->Pokryv;
    Srafovani.Assign(&z->Srafovani);
}

// --- the leader line after the bed's own lines -------------------------------------------

bool tZahon::MaVynasecku() const { return r.MaKotu(); }

int32_t tZahon::PocetBoduVynasecky() const { return PrvekRostlina::PocetBoduKoty(r, DejProjekt()); }

tBodCary tZahon::BodVynasecky(int32_t bod) const { return PrvekRostlina::DejBodKoty(r, Uhel, bod, 0, 0); }

void tZahon::ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) {
    PrvekRostlina::ZmenBodKoty(r, Uhel, bod, shift, v, 0, 0);
}

// --- colours -------------------------------------------------------------------------------

TAlphaColor tZahon::HlavniBarvaKvetu() const {
    // The first colour is the fallback, even when it is empty. A later one replaces it only with a
    // strictly greater weight, so on a tie the earlier slot wins.
    TAlphaColor b = BarvyKvetuBgra[0];
    int nejvic = KvetyV[0];
    for (size_t i = 1; i < 5; ++i)
        if (BarvyKvetuBgra[i] != 0 && KvetyV[i] > nejvic) {
            b = BarvyKvetuBgra[i];
            nejvic = KvetyV[i];
        }
    return b;
}

TAlphaColor tZahon::DejHlavniBarvuKveteniBgra(const tProjekt *) const {
    TAlphaColor b = 0;
    // Starting at -1 lets a colour of weight 0 win when nothing heavier exists. Unlike in
    // HlavniBarvaKvetu, an empty first slot is skipped too, and 0 comes back when all five are
    // empty.
    int nejvic = -1;
    for (size_t i = 0; i < 5; ++i)
        if (BarvyKvetuBgra[i] != 0 && KvetyV[i] > nejvic) {
            b = BarvyKvetuBgra[i];
            nejvic = KvetyV[i];
        }
    return b;
}

int32_t tZahon::SoucetVahKvety() const {
    int32_t s = 0;
    for (uint8_t v : KvetyV) s += v;
    return s;
}

int32_t tZahon::SoucetVahListy() const { return ListyV[0] + ListyV[1]; }

namespace {
// Turns an index into a colour by running sums of the weights and draws no random number itself.
// With weights 50 and 5, indices 0 to 49 give the first colour and 50 to 54 the second. An index
// below 0, or at or above the sum, gives the first colour, so callers should stay below
// SoucetVahKvety or SoucetVahListy.
template <size_t N>
TAlphaColor Vylosuj(const std::array<TAlphaColor, N> &barvy, const std::array<uint8_t, N> &vahy, int32_t index) {
    if (index < 0) return barvy[0];
    int32_t od = 0;
    for (size_t i = 0; i < N; ++i) {
        if (index < od + vahy[i]) return barvy[i];
        od += vahy[i];
    }
    return barvy[0];
}
} // namespace

TAlphaColor tZahon::VylosujBarvuKvetuBgra(int32_t index) const { return Vylosuj(BarvyKvetuBgra, KvetyV, index); }
TAlphaColor tZahon::VylosujBarvuListuBgra(int32_t index) const { return Vylosuj(BarvyListuBgra, ListyV, index); }

// --- layout and count ----------------------------------------------------------------------

double tZahon::SpocitejSpon() const {
    // In a triangular layout a plant takes up spacing² times sqrt(0.75), in a square one spacing².
    // At 8 plants per m² that makes about 0.380 and 0.354. The density must be positive; Rozmisti
    // checks this before it calls.
    return Trojspon ? std::sqrt(1 / KsNaM2 / std::sqrt(0.75)) : std::sqrt(1 / KsNaM2);
}

std::vector<tBod> tZahon::Obrys(double ax, double ay, double uhel) const {
    std::vector<tBod> b;
    if (fCary.empty()) return b;
    tObrysPresny o;
    const tLomenaCara &l = fCary[0];
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, ax, ay);
    PresneMereni::Zplostit(o, 1e-4, b);
    return b;
}

void tZahon::Rozmisti(double ax, double ay, double uhel, const tKresli &kresli) const {
    // The negated comparison also turns away a density that is NaN, which a plain test for <= 0
    // would let through.
    if (!(KsNaM2 > 0) || !std::isfinite(KsNaM2) || !kresli) return;
    const std::vector<tBod> o = Obrys(ax, ay, uhel);
    if (o.size() < 3) return;
    const double radek = Trojspon ? SpocitejSpon() * std::sqrt(0.75) : SpocitejSpon();
    double minY = o[0].yy, maxY = o[0].yy;
    for (const tBod &b : o) {
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
        minY = std::min(minY, b.yy);
        maxY = std::max(maxY, b.yy);
    }
    // Rows are numbered from ay, not from the lowest point, so they move along with the bed. For
    // the default square, triangular rows lie 0.329 apart and 1.5 / 0.329 = 4.56, which gives rows
    // -4 to 4.
    const double kOd = std::ceil((minY - ay) / radek), kDo = std::floor((maxY - ay) / radek);
    // This test has to come before the loop: it keeps a tiny row distance from producing endless
    // rows and keeps the row number within what the cast to int64_t can hold.
    if (!(radek > 0) || !std::isfinite(kOd) || !std::isfinite(kDo) || kDo - kOd + 1 > kMaxRad) return;
    std::vector<double> x;
    for (double kk = kOd; kk <= kDo; kk += 1) {
        const double y = ay + kk * radek;
        x.clear();
        for (size_t i = 0; i < o.size(); ++i) {
            const tBod &p = o[i], &q = o[(i + 1) % o.size()];
            // The half-open comparison counts a corner lying exactly on the row for one side only,
            // so the crossings of a closed outline come in pairs. Level edges fail the test, so
            // the divisor is never 0.
            if ((p.yy <= y) != (q.yy <= y)) x.push_back(p.xx + (y - p.yy) * (q.xx - p.xx) / (q.yy - p.yy));
        }
        std::sort(x.begin(), x.end());
        // Sorted crossings taken two by two are the stretches inside the outline. A concave bed
        // can therefore get several calls for one row.
        for (size_t j = 0; j + 1 < x.size(); j += 2) kresli(int64_t(kk), y, x[j], x[j + 1]);
    }
}

std::vector<tBod> tZahon::DejPozice(double ax, double ay, double uhel) const {
    std::vector<tBod> v;
    if (!(KsNaM2 > 0) || !std::isfinite(KsNaM2)) return v;
    const double h = 1 / std::sqrt(KsNaM2);
    Rozmisti(ax, ay, uhel, [&](int64_t k, double y, double x1, double x2) {
        // Every other row of a triangular layout moves back by half a step. The test is != 0
        // because k % 2 is -1 for negative odd rows.
        const double posun = (Trojspon && k % 2 != 0) ? -h / 2 : 0;
        // Starts from a multiple of h counted from X, so that the rows share one grid instead of
        // each beginning at its own edge. The small tolerance keeps a plant that falls exactly on
        // the outline.
        double x = X + h * std::trunc((x1 - X) / h) + posun;
        while (x < x1 - 1e-9 * h) x += h;
        for (; x <= x2 + 1e-9 * h && int(v.size()) < kMaxPozic; x += h) v.push_back({x, y});
    });
    return v;
}

int32_t tZahon::SpocitejPocet(double plocha, double ksNaM2, const tProjekt *projekt) {
    if (!(ksNaM2 > 0) || !std::isfinite(ksNaM2) || !std::isfinite(plocha)) return 0;
    // The added 1e-9 keeps a product that should be whole, but came out a hair lower, from losing
    // a plant in the truncation.
    double n = std::trunc(plocha * ksNaM2 + 1e-9);
    if (projekt) n = std::nearbyint(projekt->Vykres.ZaokrouhlovaniRostlin.Zaokrouhli(n));
    if (!std::isfinite(n) || n < 0 || n > 2147483647.0) return 0;
    return int32_t(n);
}

void tZahon::Prepocitej() {
    PlochaZahonu = fCary.empty() ? 0 : SpocitejPlochu();
    PocetRostlin = SpocitejPocet(PlochaZahonu, KsNaM2, DejProjekt());
}

void tZahon::Changed(tTypZmeny zmena, double dx, double dy) {
    tLomenice::Changed(zmena, dx, dy);
    // No recount at the start of a change or on deletion. Should the computation throw, the count
    // is set to 0 and the exception goes no further.
    if (zmena == chZacinaMenit || zmena == chMazani) return;
    try {
        Prepocitej();
    } catch (...) {
        PocetRostlin = 0;
    }
}

// --- texts and plant bookkeeping -----------------------------------------------------------

uint16_t tZahon::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (!kdo) return kpZahon;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt ? projekt : DejProjekt());
    kdo->Kat = r.JeNova() ? 1 : 2;
    kdo->SadHodn = r.SadHodnota;
    kdo->KKat = int16_t(Prvky1::DejKategoriiCaryZahonu(&p, r, true));
    if (const tDrevina *d = Zaznam(r, p)) {
        std::array<bool, 12> m{};
        for (int i = 0; i < 12; ++i) m[size_t(i)] = d->TrvCha.KvetyMesice[i] != 0;
        QString mesice = Prom::SestavTextMesicu(m, QStringLiteral("-"), QStringLiteral(", "));
        if (mesice.isEmpty()) mesice = QStringLiteral("-");
        kdo->Info1 = DrevinyDat::DejLatinskyNazev(*d) + QStringLiteral(", ") + QStringLiteral("kvete: %1").arg(mesice);
        // With a database record the category is worked out anew from it and replaces the one set
        // above.
        kdo->KKat = int16_t(Prvky1::DejKategoriiCaryRostliny(&p, *d, r, true));
    } else {
        kdo->Info1 = QStringLiteral("Nezadaný taxon");
    }
    kdo->Info2 = QStringLiteral("plocha %1 m², %2 rostlin; obvod %3 m")
                     .arg(UNI::CisloMistne(PlochaZahonu, 2))
                     .arg(PocetRostlin)
                     .arg(UNI::CisloMistne(const_cast<tZahon *>(this)->SpocitejDelku(false), 2));
    return kpZahon;
}

void tZahon::DejRostlinyKPrevodu(tPrevodDrevin *prevod) {
    if (prevod && r.Rost >= 0) prevod->PridejRostlinu(r.Rost);
}

void tZahon::PrevedRostliny(tPrevodDrevin *prevod) {
    // Second half of a renumbering: DejRostlinyKPrevodu first reports the numbers in use, then
    // this swaps the old number for the new one.
    if (prevod && r.Rost >= 0) r.Rost = prevod->DejNoveCislo(r.Rost);
}

void tZahon::DejVlastnostiMulce(QString &material, double &plocha, double &objem) const {
    if (r.MulcovaniTloustka <= 0) {
        tLomenice::DejVlastnostiMulce(material, plocha, objem);
        return;
    }
    material = r.MulcovaniNazevMaterialu;
    plocha = PlochaZahonu;
    // The thickness is in millimetres: 50 on a bed of 9 m² gives 0.45 m³. PlochaZahonu is the
    // stored area, so it is as fresh as the last Prepocitej.
    objem = r.MulcovaniTloustka / 1000.0 * plocha;
}

bool tZahon::VyhovujeHledani(const tNajitTextData &hledani) const {
    if (tLomenice::VyhovujeHledani(hledani)) return true;
    return hledani.HledatInventarizacniKody && hledani.VyhovujeHledani(r.InvKod);
}

// --- plan drawing --------------------------------------------------------------------------

void tZahon::PripravBBox2D() {
    // The marks of single plants stand inside the outline and reach a little beyond a point.
    PripravBBoxZCar2DSPresahem(0.1);
    if (BBox2DState != bbsReady || r.Rost < 0) return;
    // The plant's number label stands at the position, or at the end of its leader, and
    // reaches as far as a plant's label does.
    double dosah = 50;
    // Adds the farther end of the leader, since the label may stand there. The leader's points are
    // relative to the bed's origin, so their distance can be added to the radius around X and Y.
    if (r.MaKotu()) dosah += std::max(std::hypot(r.Kota.x1, r.Kota.y1), std::hypot(r.Kota.x2, r.Kota.y2));
    if (!std::isfinite(dosah) || !std::isfinite(X) || !std::isfinite(Y)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    tBoundingBox popis;
    popis.SetCircle(float(X), float(Y), float(dosah));
    BBox2D.x1 = std::min(BBox2D.x1, popis.x1);
    BBox2D.y1 = std::min(BBox2D.y1, popis.y1);
    BBox2D.x2 = std::max(BBox2D.x2, popis.x2);
    BBox2D.y2 = std::max(BBox2D.y2, popis.y2);
}

void tZahon::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(DejProjekt() ? DejProjekt() : kde->Projekt);
    tUniCanvas &c = *kde->UniCanvas;
    const int kategorie = Prvky1::DejKategoriiCaryZahonu(&p, r, true);
    tCaraBgra sad;
    UniBarvaBgra(kde, kategorie, Prvky1::CaraSadHodnoty(p, r, Sel, sad), 0);
    c.Brush.SetStyle(bsClear);
    const double uhel = Uhel + au;
    tObrysPresny o;
    const tLomenaCara &l = fCary[0];
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, ax, ay);
    // The same points serve the hatching and the outline, so the fill and its edge match exactly.
    const std::vector<tBod> body = Komunikace::BodyProKresleni(kde, o, Sel != 0);
    Komunikace::Vysrafuj(kde, this, Sel, Srafovani, body);
    Komunikace::KresliBody(kde, body, (l.tCary & tcUzavrena) != 0);
    if (kde->PovolitCislovaniRostlin && r.Rost >= 0 && p.Cislovani && p.Cislovani->JeCislovaniAktivni() &&
        !(r.Par & (rpMimoSeznamy | rpSkrytaKota))) {
        const bool bezMnozstvi = r.NeuvadetMnozstvi || p.Cislovani->NeuvadetMnozstvi;
        // Adds the count after the plant's number, such as "/72", unless the plant or the
        // project's numbering says to leave quantities out.
        const QString pripona = bezMnozstvi ? QString() : QStringLiteral("/%1").arg(PocetRostlin);
        Prvky1::NakresliPopisRostliny(kde, Sel, r, false, pripona, 0, uhel, ax, ay, ax, ay,
                                      Prvky1::DejKategoriiCaryZahonu(&p, r, false), p);
    }
    if (Sel) {
        // A selected bed gets the base class drawing in place of the single plant marks, which
        // also spares their layout while it is selected.
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    } else if (JednotliveRostliny > 0 && KsNaM2 > 0) {
        kde->UseWide(1);
        for (const tBod &b : DejPozice(ax, ay, uhel)) Prvky1::NakresliZnackuJedince(kde, JednotliveRostliny, b.xx, b.yy);
    }
}

void tZahon::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) r.MulcovaniMaterial.PridejPouzitouExtTexturu(*pouzite);
}
