/*
 * Lays out and draws a plant list placed in a plan as a table that can run over several parts, and
 * stores, copies and edits its settings. The stored order and switches of the columns are
 * condensed into a list of visible column kinds, and widths, grips and drawing all work from it.
 * One routine both measures and draws: it takes the prepared legend, fills the parts in turn with
 * rows and records the height each one used. Those heights and the legend are tied to the
 * project's last operation number; when that differs, the legend is built again. Measuring has to
 * come before drawing, because a part's background is painted before its rows.
 */
#include "printing/reports/VlozenaLegenda.h"

#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "plantdb/DrevinyDat.h"
#include "printing/RozvrzeniTisku.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

// The least bytes one column entry and one part take in the record: a double, an empty
// string's length, two bytes and an Int32; three doubles.
constexpr int64_t kMinBajtuSloupce = 8 + 4 + 1 + 1 + 4;
// Three lists in a record begin with a count. The least size of one item goes with the count to
// CheckCount, so six columns stand for at least 6 * 18 = 108 bytes of data.
constexpr int64_t kMinBajtuCasti = 3 * 8;

// Reads the count that precedes a list. A negative one raises the program's error naming the list
// (co); the others go through CheckCount before any item is read.
int32_t CtiPocetLegendy(TStream &s, int64_t velikostPolozky, const char *co) {
    const int32_t n = ReadValueStrict<int32_t>(s);
    if (n < 0)
        throw ExHortana(QStringLiteral("Seznam rostlin v rozvržení tisku: záporný počet (%1: %2).")
                            .arg(QString::fromUtf8(co))
                            .arg(n));
    CheckCount(s, n, velikostPolozky);
    return n;
}

// NaN fails the first comparison and infinity the second, so only a usable size passes.
bool KladneCisloLegendy(double v) { return v > 0 && std::isfinite(v); }

// Squared distance from the point p to the segment a-b. The projection t is clamped to 0..1 so
// that the nearest point stays on the segment; a segment of no length keeps t = 0 and measures to
// a. For p = (5, 3) and the segment (0, 0)-(10, 0), t is 0.5 and the result 9.
double CtverecVzdalenostiLegendy(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double d2 = dx * dx + dy * dy;
    const double t = d2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / d2, 0.0, 1.0) : 0;
    const double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return qx * qx + qy * qy;
}

tBodCary BodLegendy(double x, double y) {
    tBodCary b;
    b.v.xx = x;
    b.v.yy = y;
    b.kat = 1;  // a square handle at a plain vertex
    return b;
}

}  // namespace

namespace VlozenaLegenda {
QString VychoziNadpis() {
    return Legenda::Slovensky() ? QStringLiteral("Zoznam rastlín") : QStringLiteral("Seznam rostlin");
}

// The kind runs from 1 to 6 and any other gives an empty string. The same numbering, less one,
// indexes the widths, headings, alignments and switches of the columns and the texts of a row, so
// a change of order here has to be made there too.
QString VychoziNadpisSloupce(int druh) {
    static const char16_t *const cz[] = {u"Číslo", u"Vědecký název rostliny", u"Národní název rostliny",
                                         u"Nové", u"Stávající", u"Celkem"};
    static const char16_t *const sk[] = {u"Číslo", u"Vedecký názov rastliny", u"Národný názov rastliny",
                                         u"Nové", u"Pôvodné", u"Celkom"};
    if (druh < 1 || druh > 6) return {};
    return QString::fromUtf16(Legenda::Slovensky() ? sk[druh - 1] : cz[druh - 1]);
}
}  // namespace VlozenaLegenda

// Begins with one part. The heading's measures follow from the item size: an item size of 10 gives
// a heading of 16 with a gap of 6.25 below it.
tVlozenaLegenda::tVlozenaLegenda(tProjekt *projekt) : tPrvekPudorysu(projekt) {
    Casti.push_back(tVlozenaLegendaCast{});
    PolozkyPismo = ConfigDat::Config().PismoText;
    HlavniNadpisPismo = ConfigDat::Config().PismoText;
    HlavniNadpisText = VlozenaLegenda::VychoziNadpis();
    HlavniNadpisVelikostPisma = 1.6 * PolozkyVelikostPisma;
    HlavniNadpisMezeraPod = PolozkyVelikostPisma / 1.6;
    for (int i = 0; i < kPocetSloupcu; ++i) NadpisySloupcu[size_t(i)] = VlozenaLegenda::VychoziNadpisSloupce(i + 1);
    ZkratkaKusu = QStringLiteral("ks");
    // The visible columns are derived from the order and the switches, so this has to follow
    // whatever sets those.
    PripravObsahSloupcu();
}

tVlozenaLegenda::~tVlozenaLegenda() = default;

// The order and width of the fields are the file format, and Get has to read them in the same
// sequence. Each count goes before its lists, which lets a reader with another number of columns
// or categories stay in step. Measured heights are not stored.
void tVlozenaLegenda::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue<int32_t>(s, int32_t(Casti.size()));
    for (const auto &c : Casti) WriteValues<double, double, double>(s, c.Vyska, c.PoziceX, c.PoziceY);
    UNI::ZapisString(s, PolozkyPismo);
    WriteValues<double, double>(s, PolozkyVelikostPisma, PolozkyRadkovaniProcent);
    UNI::ZapisString(s, HlavniNadpisText);
    UNI::ZapisString(s, HlavniNadpisPismo);
    WriteValues<double, double>(s, HlavniNadpisVelikostPisma, HlavniNadpisMezeraPod);
    WriteValues<uint32_t, uint32_t, double>(s, PozadiBarvaBgra, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka);
    WriteValue<uint8_t>(s, Natoceni);
    WriteValue<int32_t>(s, kPocetSloupcu);
    for (double d : SirkySloupcu) WriteValue<double>(s, d);
    for (const QString &t : NadpisySloupcu) UNI::ZapisString(s, t);
    for (uint8_t z : ZarovnaniSloupcu) WriteValue<uint8_t>(s, z);
    for (bool b : PovoleneSloupce) WriteValue<uint8_t>(s, b ? 1 : 0);
    for (int32_t p : PoradiSloupcu) WriteValue<int32_t>(s, p);
    WriteValue<uint8_t>(s, uint8_t(RostlinyVLegende));
    WriteValue<uint8_t>(s, ZahrnoutIVykacene ? 1 : 0);
    WriteValue<int32_t>(s, kPocetKategorii);
    for (bool b : ZahrnoutKategorie) WriteValue<uint8_t>(s, b ? 1 : 0);
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t>(s, TisknoutNazvyKategorii, TisknoutRamecky,
                                                    TisknoutNadpisySloupcu, TisknoutZkratkyKusu);
    UNI::ZapisString(s, ZkratkaKusu);
    WriteValue<uint8_t>(s, PotlacitNulove ? 1 : 0);
}

// Reads what Put writes, together with the older forms of the record. The lists may be longer than
// this code knows: the surplus items are still read, as skipping them would shift every field
// after them. With a shorter list the remaining entries keep the values they had.
void tVlozenaLegenda::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ZrusPripravenouLegendu();
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    const int32_t casti = CtiPocetLegendy(s, kMinBajtuCasti, "části");
    Casti.clear();
    for (int32_t i = 0; i < casti; ++i) {
        tVlozenaLegendaCast c;
        ReadValuesStrict(s, c.Vyska, c.PoziceX, c.PoziceY);
        // More parts than a legend can have are read and not kept.
        if (i < kMaxPocetCasti) Casti.push_back(c);
    }
    UNI::NactiString(s, ansi, PolozkyPismo);
    ReadValuesStrict(s, PolozkyVelikostPisma, PolozkyRadkovaniProcent);
    UNI::NactiString(s, ansi, HlavniNadpisText);
    UNI::NactiString(s, ansi, HlavniNadpisPismo);
    ReadValuesStrict(s, HlavniNadpisVelikostPisma, HlavniNadpisMezeraPod);
    // Records before 6001 hold a single byte for the background: nonzero becomes opaque white,
    // zero becomes a colour with alpha 0, which is not painted. They have no outer edge, so its
    // colour is cleared as well.
    if (v >= 6001) {
        ReadValuesStrict(s, PozadiBarvaBgra, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka);
    } else {
        PozadiBarvaBgra = ReadValueStrict<uint8_t>(s) != 0 ? 0xFFFFFFFFu : 0;
        VnejsiOkrajBarvaBgra = 0;
    }
    Natoceni = ReadValueStrict<uint8_t>(s);
    // One count serves five lists stored one after another, not column by column; hence the five
    // loops with the same n.
    const int32_t n = CtiPocetLegendy(s, kMinBajtuSloupce, "sloupce");
    for (int32_t i = 0; i < n; ++i) {
        const double d = ReadValueStrict<double>(s);
        if (i < kPocetSloupcu) SirkySloupcu[size_t(i)] = d;
    }
    for (int32_t i = 0; i < n; ++i) {
        QString t;
        UNI::NactiString(s, ansi, t);
        if (i < kPocetSloupcu) NadpisySloupcu[size_t(i)] = t;
    }
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t z = ReadValueStrict<uint8_t>(s);
        if (i < kPocetSloupcu) ZarovnaniSloupcu[size_t(i)] = z;
    }
    for (int32_t i = 0; i < n; ++i) {
        const bool b = ReadValueStrict<uint8_t>(s) != 0;
        if (i < kPocetSloupcu) PovoleneSloupce[size_t(i)] = b;
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = ReadValueStrict<int32_t>(s);
        if (i < kPocetSloupcu) PoradiSloupcu[size_t(i)] = p;
    }
    const uint8_t rostliny = ReadValueStrict<uint8_t>(s);
    // A choice above the last known one falls back to rvlVsechny instead of becoming an invalid
    // enum value.
    RostlinyVLegende = rostliny <= rvlPracovni ? tRostlinyVLegende(rostliny) : rvlVsechny;
    ZahrnoutIVykacene = ReadValueStrict<uint8_t>(s) != 0;
    const int32_t m = CtiPocetLegendy(s, 1, "kategorie");
    for (int32_t i = 0; i < m; ++i) {
        const bool b = ReadValueStrict<uint8_t>(s) != 0;
        if (i < kPocetKategorii) ZahrnoutKategorie[size_t(i)] = b;
    }
    TisknoutNazvyKategorii = ReadValueStrict<uint8_t>(s) != 0;
    TisknoutRamecky = ReadValueStrict<uint8_t>(s) != 0;
    TisknoutNadpisySloupcu = ReadValueStrict<uint8_t>(s) != 0;
    TisknoutZkratkyKusu = ReadValueStrict<uint8_t>(s) != 0;
    UNI::NactiString(s, ansi, ZkratkaKusu);
    // Absent before 6074; the member then keeps its present value.
    if (v >= 6074) PotlacitNulove = ReadValueStrict<uint8_t>(s) != 0;
    // Heights measured for the former content do not fit the parts and columns just read, and the
    // visible columns have to be worked out again from the new order and switches.
    VymazSpocitaneHodnoty();
    PripravObsahSloupcu();
}

// A source of another type, or the object itself, gets no further than the base class's part. A
// new setting has to be added here as well as in Put and Get, or copies lose it.
void tVlozenaLegenda::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tVlozenaLegenda *>(zdroj);
    if (!z || z == this) return;
    SetPocetCasti(z->PocetCasti());
    Casti = z->Casti;
    SpocitaneHodnotyPro = z->SpocitaneHodnotyPro;
    PolozkyPismo = z->PolozkyPismo;
    PolozkyVelikostPisma = z->PolozkyVelikostPisma;
    PolozkyRadkovaniProcent = z->PolozkyRadkovaniProcent;
    HlavniNadpisText = z->HlavniNadpisText;
    HlavniNadpisPismo = z->HlavniNadpisPismo;
    HlavniNadpisVelikostPisma = z->HlavniNadpisVelikostPisma;
    HlavniNadpisMezeraPod = z->HlavniNadpisMezeraPod;
    PozadiBarvaBgra = z->PozadiBarvaBgra;
    VnejsiOkrajBarvaBgra = z->VnejsiOkrajBarvaBgra;
    VnejsiOkrajSirka = z->VnejsiOkrajSirka;
    Natoceni = z->Natoceni;
    SirkySloupcu = z->SirkySloupcu;
    NadpisySloupcu = z->NadpisySloupcu;
    ZarovnaniSloupcu = z->ZarovnaniSloupcu;
    PovoleneSloupce = z->PovoleneSloupce;
    PoradiSloupcu = z->PoradiSloupcu;
    RostlinyVLegende = z->RostlinyVLegende;
    ZahrnoutIVykacene = z->ZahrnoutIVykacene;
    ZahrnoutKategorie = z->ZahrnoutKategorie;
    TisknoutNazvyKategorii = z->TisknoutNazvyKategorii;
    TisknoutRamecky = z->TisknoutRamecky;
    TisknoutNadpisySloupcu = z->TisknoutNadpisySloupcu;
    TisknoutZkratkyKusu = z->TisknoutZkratkyKusu;
    ZkratkaKusu = z->ZkratkaKusu;
    PotlacitNulove = z->PotlacitNulove;
    ZrusPripravenouLegendu();
    PripravObsahSloupcu();
}

// Keeps the number of parts within 1..kMaxPocetCasti. An added part copies the last one and stands
// 210 further right, so from a single part at 0 the next come at 210 and 420. Shrinking drops
// parts from the end.
void tVlozenaLegenda::SetPocetCasti(int32_t pocet) {
    pocet = std::clamp(pocet, 1, kMaxPocetCasti);
    if (pocet == PocetCasti()) return;
    while (PocetCasti() < pocet) {
        tVlozenaLegendaCast c;
        if (Casti.empty()) {
            c.Vyska = 200;
            c.PoziceX = 0;
            c.PoziceY = -210;
        } else {
            c = Casti.back();
        }
        if (!Casti.empty()) c.PoziceX += 210;
        else c.PoziceX = 0;
        // The height copied from the neighbour was measured for other rows; -1 marks it as not
        // measured.
        c.SpocitanaVyska = -1;
        Casti.push_back(c);
    }
    Casti.resize(size_t(pocet));
}

// Packs the kinds to show, in their chosen order, into the first PocetSloupcu places of
// ObsahSloupcu and leaves 0 in the rest. With the order 2, 1, 4 and kind 1 switched off, it begins
// 2, 4. Kinds outside the range are dropped here, which is why the other methods may index with
// kind - 1 unchecked.
void tVlozenaLegenda::PripravObsahSloupcu() {
    PocetSloupcu = 0;
    ObsahSloupcu.fill(0);
    for (int32_t druh : PoradiSloupcu) {
        if (druh < 1 || druh > kPocetSloupcu || !PovoleneSloupce[size_t(druh - 1)]) continue;
        // A kind named twice in a damaged order is shown once.
        if (std::find(ObsahSloupcu.begin(), ObsahSloupcu.begin() + PocetSloupcu, druh) !=
            ObsahSloupcu.begin() + PocetSloupcu)
            continue;
        ObsahSloupcu[size_t(PocetSloupcu++)] = druh;
    }
}

// Reuses the legend at hand unless a rebuild is forced, so a setting changed meanwhile takes
// effect only after the legend is dropped or forced. The settings have to be handed over before
// Sestav, which does the building.
void tVlozenaLegenda::PripravLegendu(tProjekt *projekt, const tViditelnostVrstev *viditelnost,
                                     bool vynutitPrepocitani) {
    if (vynutitPrepocitani) Leg.reset();
    if (Leg) return;
    Leg = std::make_unique<tLegenda>(projekt);
    Leg->Rostliny = RostlinyVLegende;
    Leg->Vykacene = ZahrnoutIVykacene;
    // Indexes 3, 4 and 5 are the column kinds 4 to 6: new, existing and total.
    Leg->TisknoutNove = PovoleneSloupce[3];
    Leg->TisknoutStavajici = PovoleneSloupce[4];
    Leg->TisknoutCelkem = PovoleneSloupce[5];
    Leg->PotlacitNulove = PotlacitNulove;
    Leg->Sestav(projekt, viditelnost);
    ++fPocetSestaveni;
}

// Takes over a legend built elsewhere. When proOperaci equals the project's last operation number,
// the next layout uses this legend and does not build its own. The clearing comes first, as it
// would erase that number; with a null legend the number stays -1. The heights remain unmeasured
// until a layout pass.
void tVlozenaLegenda::NastavPripravenouLegendu(std::unique_ptr<tLegenda> leg, int32_t proOperaci) {
    VymazSpocitaneHodnoty();
    Leg = std::move(leg);
    if (Leg) SpocitaneHodnotyPro = proOperaci;
}

// Resetting the operation number along with the heights makes the next layout build the legend
// anew and Zobraz measure before it draws.
void tVlozenaLegenda::VymazSpocitaneHodnoty() {
    for (auto &c : Casti) c.SpocitanaVyska = -1;
    SpocitaneHodnotyPro = -1;
}

void tVlozenaLegenda::AktualizovatSeznamRostlin() {
    tPrvekPudorysu::AktualizovatSeznamRostlin();
    ZrusPripravenouLegendu();
}

// Widths are stored by column kind, not by position, hence the detour through ObsahSloupcu. Hidden
// columns keep their width but add nothing.
double tVlozenaLegenda::Sirka() const {
    double s = 0;
    for (int i = 0; i < PocetSloupcu; ++i) s += SirkySloupcu[size_t(ObsahSloupcu[size_t(i)] - 1)];
    return s;
}

// Offset of the n-th visible column (from 0) from the part's left edge. With widths 10, 60 and 30,
// n = 2 gives 70, and n = 3 gives 100, the right edge of the table.
double tVlozenaLegenda::LevyOkrajSloupce(int n) const {
    double s = 0;
    for (int i = 0; i < n && i < PocetSloupcu; ++i) s += SirkySloupcu[size_t(ObsahSloupcu[size_t(i)] - 1)];
    return s;
}

uint16_t tVlozenaLegenda::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 70;
        kdo->Info1 = HlavniNadpisText;
    }
    return kpVlozenaLegenda;
}

// Each part is offered as a line of grips: its top-left corner, its bottom-left corner and the
// right edge of every visible column. Three columns make five points.
int32_t tVlozenaLegenda::DejPocetBodu(int16_t cara) const {
    return cara >= 0 && cara < DejPocetCar() ? PocetSloupcu + 2 : 0;
}

// Positions are relative to X, Y, with y growing upwards, so a part reaches from PoziceY down by
// Vyska. Point 2 is the right edge of the first visible column.
tBodCary tVlozenaLegenda::DejBodCary(int16_t cara, int32_t poradi) const {
    if (cara < 0 || cara >= DejPocetCar() || poradi < 0 || poradi >= PocetSloupcu + 2) return {};
    const tVlozenaLegendaCast &c = Casti[size_t(cara)];
    if (poradi == 0) return BodLegendy(c.PoziceX, c.PoziceY);
    if (poradi == 1) return BodLegendy(c.PoziceX, c.PoziceY - c.Vyska);
    // The column grips of the first part sit below the heading, at the top of the table itself.
    const double y = cara == 0 && !HlavniNadpisText.isEmpty()
                         ? c.PoziceY - (HlavniNadpisVelikostPisma + HlavniNadpisMezeraPod)
                         : c.PoziceY;
    return BodLegendy(c.PoziceX + LevyOkrajSloupce(poradi - 1), y);
}

// The counterpart of DejBodCary, with the same numbering and relative positions. Point 0 moves the
// part with its height kept, point 1 sets the height, the others a column width. Neither height
// nor width falls below 1, even when the point is dragged past the opposite edge.
void tVlozenaLegenda::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara < 0 || cara >= DejPocetCar() || bod < 0 || bod >= PocetSloupcu + 2) return;
    tVlozenaLegendaCast &c = Casti[size_t(cara)];
    if (bod == 0) {
        c.PoziceX = v.xx;
        c.PoziceY = v.yy;
    } else if (bod == 1) {
        c.Vyska = std::max(1.0, c.PoziceY - v.yy);
    } else {
        const int n = bod - 2;
        const int druh = ObsahSloupcu[size_t(n)];
        // The width is taken from the column's own left edge: with that edge at 60, dragging to 85
        // gives 25 and dragging to 40 gives 1. Widths are shared, so the column changes in every
        // part.
        SirkySloupcu[size_t(druh - 1)] = std::max(1.0, v.xx - (c.PoziceX + LevyOkrajSloupce(n)));
    }
    VymazSpocitaneHodnoty();
}

// After a point was moved, shifts the origin to the first part's corner, which becomes (0, 0), and
// takes the same shift off each part so that nothing moves on the plan. With X = 100 and parts at
// 5 and 215, X becomes 105 and the parts 0 and 210; the second still lies at 315.
void tVlozenaLegenda::Changed(tTypZmeny zmena, double dx, double dy) {
    tPrvekPudorysu::Changed(zmena, dx, dy);
    if (zmena != chPresunBodu || Casti.empty()) return;
    const double px = Casti[0].PoziceX, py = Casti[0].PoziceY;
    if (std::abs(px) <= 1e-6 && std::abs(py) <= 1e-6) return;
    X += px;
    Y += py;
    for (auto &c : Casti) {
        c.PoziceX -= px;
        c.PoziceY -= py;
    }
}

// The measured height counts only when it is positive and below the set one. An unmeasured part
// (-1), an empty one (0) and a last part overflowing its height give the set height.
double tVlozenaLegenda::VyskaCasti(const tVlozenaLegendaCast &c) {
    return c.SpocitanaVyska > 0 && c.SpocitanaVyska < c.Vyska ? c.SpocitanaVyska : c.Vyska;
}

// Widens the base class's box by each part at its full set height, since the grip at the bottom
// lies there even when the rows end higher.
void tVlozenaLegenda::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    const double w = Sirka();
    for (const auto &c : Casti) {
        const double x1 = X + c.PoziceX, y2 = Y + c.PoziceY;
        Obalka.x1 = std::min(Obalka.x1, x1);
        Obalka.x2 = std::max(Obalka.x2, x1 + w);
        Obalka.y1 = std::min(Obalka.y1, y2 - c.Vyska);
        Obalka.y2 = std::max(Obalka.y2, y2);
    }
}

// Gives the squared distance to the nearest edge of any part. A point inside a part is measured to
// its edges too, so it does not count as zero. Without parts the result is 1e40.
double tVlozenaLegenda::HowFar(double ax, double ay) {
    double nej = 1e40;
    const double w = Sirka();
    for (const auto &c : Casti) {
        // A part is picked at the edges of what it shows: the room left below the last row
        // would take clicks meant for what lies there.
        const double x1 = X + c.PoziceX, y1 = Y + c.PoziceY, x2 = x1 + w, y2 = y1 - VyskaCasti(c);
        nej = std::min({nej, CtverecVzdalenostiLegendy(ax, ay, x1, y1, x2, y1),
                        CtverecVzdalenostiLegendy(ax, ay, x2, y1, x2, y2),
                        CtverecVzdalenostiLegendy(ax, ay, x2, y2, x1, y2),
                        CtverecVzdalenostiLegendy(ax, ay, x1, y2, x1, y1)});
    }
    return nej;
}

void tVlozenaLegenda::Rozvrhni(tPlatno *kde) { ProvedRozvrzeni(kde, false); }

// Fills the parts from the first on, moving cur down from each part's top. Measuring and drawing
// share this path so that both break the rows at the same places; without drawing, or without a
// canvas, only the heights and the operation number are updated. It returns early when no project
// can be reached through the parent.
void tVlozenaLegenda::ProvedRozvrzeni(tPlatno *kde, bool kreslit) {
    tProjekt *pr = Rodic() ? Rodic()->Projekt() : nullptr;
    if (!pr) return;
    tUniCanvas *c = kde ? kde->UniCanvas : nullptr;
    if (!c) kreslit = false;
    // The print layout decides which layers count. The parent's own layout is preferred, and the
    // canvas's current one serves when the parent gives none.
    const tRozvrzeniTisku *rt = Rodic() ? dynamic_cast<const tRozvrzeniTisku *>(Rodic()->RozvrzeniTisku()) : nullptr;
    if (!rt && kde) rt = static_cast<const tRozvrzeniTisku *>(kde->AktRT);
    const tViditelnostVrstev *vid = rt ? rt->DejViditelneVrstvy() : nullptr;
    PripravLegendu(pr, vid, SpocitaneHodnotyPro != pr->CisloPosledniOperace);
    if (kreslit) {
        UniBarvaBgra(kde, 49, nullptr, 0);
        c->Brush.SetStyle(bsClear);
    }
    const TColor barvaTextu = kreslit ? Barva::BgraNaColor(c->XXPen.ColorBgra()) : 0;

    const double vel = PolozkyVelikostPisma;
    // A size or spacing of zero or less (or no number) lays the rows out flat and draws no text.
    const bool textyPolozek = KladneCisloLegendy(vel) && KladneCisloLegendy(PolozkyRadkovaniProcent);
    // h is the height of a row, o the space above its text and pad the margin at the sides. Size
    // 10 at 120 % gives h = 12, o = 1 and pad = 2: the text takes 10 and leaves 1 above and below.
    const double h = textyPolozek ? vel * PolozkyRadkovaniProcent / 100 : 0;
    const double o = textyPolozek ? (PolozkyRadkovaniProcent - 100) / 2 * vel / 100 : 0;
    const double pad = textyPolozek ? 2 * std::max(vel / 10, o) : 0;
    const bool maNadpis = !HlavniNadpisText.isEmpty();
    const double vyskaNadpisu = (KladneCisloLegendy(HlavniNadpisVelikostPisma) ? HlavniNadpisVelikostPisma : 0) +
                                (std::isfinite(HlavniNadpisMezeraPod) ? HlavniNadpisMezeraPod : 0);
    const bool poSkupinach = Legenda::PoSkupinach(pr);
    const bool zkratky = Legenda::PouzivatZkratky(pr);
    const double sirka = Sirka();
    const auto &radky = Leg->Radky;
    const int pocetRadku = int(radky.size());

    const auto kategorieRadku = [&](const tRadekLegendyObj &r) {
        const tDrevina *d = Legenda::DejDrevinu(pr, r.Rost);
        // A plant the databank does not know has no category: no category row, never left out.
        return d ? DrevinyDat::DejKategoriiDreviny(*d) : -1;
    };
    // The box is as high as the letters. Unknown alignments fall back to 0, and a column narrower
    // than its two margins shows no text.
    const auto text = [&](double x, double y, double w, double vyska, uint8_t zarovnani, const QString &pismo,
                          bool tucne, const QString &t) {
        if (!kreslit || t.isEmpty() || !KladneCisloLegendy(vyska) || w <= 0) return;
        auto l = c->CreateTextLayout(x, y, w, vyska, vyska, 0, zarovnani <= 2 ? zarovnani : 0, 0, pismo, tucne,
                                     false, false, false, t, true, zlNezalamovat, 1.0);
        if (l) c->DrawTextLayout(l.get(), barvaTextu, 1.0);
    };

    // These two live across the parts: the heading is drawn once, and each part goes on with the
    // row where the one before it stopped.
    bool nadpisHotov = false;
    int radek = 0;
    const int pocetCasti = PocetCasti();
    for (int i = 0; i < pocetCasti; ++i) {
        tVlozenaLegendaCast &cast = Casti[size_t(i)];
        const double x = X + cast.PoziceX, y = Y + cast.PoziceY;
        const double mez = y - cast.Vyska;
        const bool posledni = i == pocetCasti - 1;

        // The fills go under the rows, so their height has to come from an earlier pass;
        // cast.SpocitanaVyska is set anew only at the end of this turn. The pen is made fully
        // transparent for the fills, then pen and opacity are put back for the lines and texts
        // that follow.
        if (kreslit && cast.SpocitanaVyska > 0) {
            const float kryti = c->Opacity();
            const TAlphaColor pero = c->XXPen.ColorBgra();
            c->XXPen.SetColorBgra(0);
            c->Brush.SetStyle(bsSolid);
            const double vy = cast.SpocitanaVyska;
            if ((VnejsiOkrajBarvaBgra >> 24) != 0 && KladneCisloLegendy(VnejsiOkrajSirka)) {
                const double b = VnejsiOkrajSirka;
                // The top byte of the colour is its alpha, turned into opacity: 128 gives about
                // 0.5, halved again to 0.25 while the element is selected.
                c->SetOpacity(kryti * (Sel ? 0.5f : 1.0f) * float((VnejsiOkrajBarvaBgra >> 24) / 255.0));
                c->Brush.SetColor(Barva::BgraNaColor(VnejsiOkrajBarvaBgra));
                const tBod vnejsi[4] = {{x - b, y + b}, {x + sirka + b, y + b}, {x + sirka + b, y - vy - b},
                                        {x - b, y - vy - b}};
                // The inner ring runs against the direction of the outer one and cuts the table's
                // area out, so a translucent edge colour does not mix with the background.
                const tBod vnitrni[4] = {{x, y}, {x, y - vy}, {x + sirka, y - vy}, {x + sirka, y}};
                c->PolygonWithHoles({vnejsi, vnitrni}, {4, 4});
            }
            if ((PozadiBarvaBgra >> 24) != 0) {
                c->SetOpacity(kryti * (Sel ? 0.5f : 1.0f) * float((PozadiBarvaBgra >> 24) / 255.0));
                c->Brush.SetColor(Barva::BgraNaColor(PozadiBarvaBgra));
                const tBod plocha[4] = {{x, y}, {x + sirka, y}, {x + sirka, y - vy}, {x, y - vy}};
                c->Polygon(plocha, 4);
            }
            c->SetOpacity(kryti);
            c->Brush.SetStyle(bsClear);
            c->XXPen.SetColorBgra(pero);
        }

        double cur = y;
        // Column headings and the category name start afresh in each part, so a category that
        // continues in the next part has its name repeated there.
        bool nadpisySloupcuVCasti = false;
        int posledniKategorie = -1;
        // Table lines: a block of rows opens with a line at its top and closes with the
        // vertical lines from there to the current y.
        const bool cary = kreslit && TisknoutRamecky;
        // NaN stands for no line drawn yet and no block open. It compares unequal to any y, so the
        // first line of a part is drawn.
        double posledniVodorovna = std::nan("");
        double horniBloku = std::nan("");
        // The end of one row and the start of the next block fall on the same y; the second
        // request is skipped, as a translucent line drawn twice would look darker.
        const auto vodorovna = [&] {
            if (!cary || posledniVodorovna == cur) return;
            c->Line(x, cur, x + sirka, cur);
            posledniVodorovna = cur;
        };
        const auto otevriBlok = [&] {
            if (!std::isnan(horniBloku)) return;
            horniBloku = cur;
            vodorovna();
        };
        // With jenOkraje the lines between the columns are left out, because a category name runs
        // across the whole width. A block without height gets no vertical lines.
        const auto zavriBlok = [&](bool jenOkraje) {
            if (std::isnan(horniBloku)) return;
            if (cary && horniBloku != cur) {
                c->Line(x, horniBloku, x, cur);
                if (!jenOkraje)
                    for (int k = 1; k < PocetSloupcu; ++k) {
                        const double xs = x + LevyOkrajSloupce(k);
                        c->Line(xs, horniBloku, xs, cur);
                    }
                c->Line(x + sirka, horniBloku, x + sirka, cur);
            }
            horniBloku = std::nan("");
        };
        // The box is ten times the table's width so that a long heading may run past the right
        // edge of a narrow table.
        const auto kresliNadpis = [&] {
            text(x, cur, std::max(sirka, 1.0) * 10, HlavniNadpisVelikostPisma, 0, HlavniNadpisPismo, false,
                 HlavniNadpisText);
            cur -= vyskaNadpisu;
            nadpisHotov = true;
            vodorovna();
        };
        // Expects kPocetSloupcu texts ordered by column kind; the visible columns pick theirs with
        // kind - 1.
        const auto kresliRadek = [&](const QString *texty) {
            if (!textyPolozek) return;
            for (int k = 0; k < PocetSloupcu; ++k) {
                const int druh = ObsahSloupcu[size_t(k)];
                const double sx = x + LevyOkrajSloupce(k) + pad;
                text(sx, cur - o, SirkySloupcu[size_t(druh - 1)] - 2 * pad, vel, ZarovnaniSloupcu[size_t(druh - 1)],
                     PolozkyPismo, false, texty[druh - 1]);
            }
        };

        while (radek < pocetRadku) {
            const tRadekLegendyObj &r = *radky[size_t(radek)];
            const int kat = kategorieRadku(r);
            // Rows of a category left out are passed over before any room is counted. A row
            // without a known category (-1) stays in.
            if (kat >= 0 && kat < kPocetKategorii && !ZahrnoutKategorie[size_t(kat)]) {
                ++radek;
                continue;
            }
            const bool nadpis = !nadpisHotov && maNadpis;
            const bool nadpisySloupcu = TisknoutNadpisySloupcu && !nadpisySloupcuVCasti;
            const bool kategorie = TisknoutNazvyKategorii && poSkupinach && kat >= 0 && kat != posledniKategorie;
            // A heading, the column headings and a category name are counted together with the row
            // that follows, so none of them is left alone at the bottom of a part. With h = 12 and
            // a heading of 22.25 the first row may need 22.25 + 3 * 12 = 58.25.
            const double potreba =
                (nadpis ? vyskaNadpisu : 0) + (nadpisySloupcu ? h : 0) + (kategorie ? h : 0) + h;
            // An exact fit still goes in. The last part has no limit, so the remaining rows run
            // below its set height instead of being lost.
            if (!posledni && cur - potreba < mez) break;

            if (nadpis) kresliNadpis();
            if (nadpisySloupcu) {
                otevriBlok();
                kresliRadek(NadpisySloupcu.data());
                cur -= h;
                vodorovna();
                nadpisySloupcuVCasti = true;
            }
            if (kategorie) {
                // The category name gets a block of its own: the rows above are closed with their
                // column lines, then the name is framed by the outer edges only.
                zavriBlok(false);
                otevriBlok();
                if (textyPolozek)
                    text(x + pad, cur - o, sirka - 2 * pad, vel, 0, PolozkyPismo, true,
                         DrevinyDat::DejNazevKategorie(kat));
                cur -= h;
                vodorovna();
                zavriBlok(true);
                posledniKategorie = kat;
            }
            otevriBlok();
            const auto pocet = [&](int64_t n) {
                return TisknoutZkratkyKusu ? QString::number(n) + u' ' + ZkratkaKusu : QString::number(n);
            };
            // Ordered by column kind, as kresliRadek expects; the total is added up here.
            const QString texty[kPocetSloupcu] = {zkratky ? r.Zkratka : QString::number(r.Cislo), r.Lat, r.Ces,
                                                  pocet(r.Nove), pocet(r.Stavajici), pocet(r.Nove + r.Stavajici)};
            kresliRadek(texty);
            cur -= h;
            vodorovna();
            ++radek;
        }
        // The heading stands above an empty list too.
        if (i == 0 && !nadpisHotov && maNadpis && radek >= pocetRadku) kresliNadpis();
        zavriBlok(false);
        // Zero when nothing fitted in or no rows were left; such a part gets no background.
        cast.SpocitanaVyska = y - cur;
    }
    // Marks legend and heights as valid for this operation, so repainting without a change builds
    // nothing again.
    SpocitaneHodnotyPro = pr->CisloPosledniOperace;
}

// Measures first when the project has changed since the last layout, as the drawing pass needs the
// heights for the backgrounds. The position parameters are not used; the element draws at its own
// X, Y.
void tVlozenaLegenda::Zobraz(tPlatno *kde, double, double, double) {
    if (!kde || !kde->UniCanvas) return;
    tProjekt *pr = Rodic() ? Rodic()->Projekt() : nullptr;
    if (!pr) return;
    if (SpocitaneHodnotyPro != pr->CisloPosledniOperace) ProvedRozvrzeni(kde, false);
    ProvedRozvrzeni(kde, true);
    // The selection frame is for the screen only and follows the height shown, not the set one.
    // The base class draws last, once the opacity is back to what it was.
    if (Sel && !kde->Tisk) {
        tUniCanvas *c = kde->UniCanvas;
        const float kryti = c->OpacityMultiply(0.25f);
        c->Brush.SetStyle(bsClear);
        const double w = Sirka();
        for (const auto &cast : Casti) {
            const double x = X + cast.PoziceX, y = Y + cast.PoziceY, v = VyskaCasti(cast);
            const tBod b[5] = {{x, y}, {x + w, y}, {x + w, y - v}, {x, y - v}, {x, y}};
            c->PolyLine(b, 5);
        }
        c->SetOpacity(kryti);
        tPrvekPudorysu::Zobraz(kde, X, Y, 0);
    }
}
