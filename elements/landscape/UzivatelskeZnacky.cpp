/*
 * Keeps the user's plan symbols for plants: reads them from a data file at start, finds them by id
 * and writes them back when they have changed. A library (tZnacky) owns its symbols, which are
 * drawn from elements, computed as fractals or shown as a picture. A kind byte ahead of each
 * symbol and element tells the reader which class to create. Copying goes through the same Put and
 * Get by way of a memory stream. NactiPriStartu has to run before the paths are used, since it
 * sets the folder they are built on.
 */
#include "elements/landscape/UzivatelskeZnacky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "canvas/obrazky/PngSupp.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIBajty.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"

namespace {

// Stands for "nothing found": as a coordinate it marks a missing snap point, as a distance it is
// larger than any real one.
constexpr double kNicZnacky = 1e20;
// Versions at which fields joined the file.
constexpr int kVerzeBezStylu = 6178;       // up to it: four legacy bytes, no style fields
constexpr int kVerzeBezBarvyCary = 6252;   // up to it: no own line colour
constexpr int kVerzeRozvetveni = 5211;     // from it the fractal stores its fork probability

// Distances stay squared to save the root, and so the limits compared with them are squared too: a
// reach of 0.1 is passed as 0.01.
double Vzdalenost2Z(double ax, double ay, double bx, double by) {
    const double dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

// The squared distance of p from the segment a-b; the nearer end when the foot lies outside.
double Vzdalenost2OdUseckyZ(double px, double py, const tBod &a, const tBod &b, tBod *pata = nullptr) {
    const double dx = b.xx - a.xx, dy = b.yy - a.yy;
    // For a segment from (0, 0) to (10, 0) and the point (12, 5), t is 120 / 100 = 1.2 and is cut
    // to 1. The foot is (10, 0) and the result 4 + 25 = 29. A segment of zero length would divide
    // by zero, so t is 0 and the foot is a.
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - a.xx) * dx + (py - a.yy) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const tBod q{a.xx + t * dx, a.yy + t * dy};
    if (pata) *pata = q;
    return Vzdalenost2Z(px, py, q.xx, q.yy);
}

// A stored string read only when the stream holds all of it: a damaged length must not pass
// as an empty text or a text padded with zeros.
QString NactiTextZnacky(TStream &s, int verze) {
    const bool ansi = verze < kVerzeUnicode;
    // The length is only looked at here: the position goes back afterwards because NactiString
    // reads the length again itself. Texts before kVerzeUnicode take one byte per character, later
    // ones two.
    const int64_t pozice = s.Position();
    const int32_t n = ReadValueStrict<int32_t>(s);
    if (n > 0) CheckCount(s, n, ansi ? 1 : 2);
    s.SetPosition(pozice);
    return UNI::NactiString(s, ansi);
}

// n must not exceed the 8 bytes of the buffer; the callers here skip 4.
void PreskocBajty(TStream &s, int n) {
    unsigned char b[8];
    s.ReadBuffer(b, n);
}

[[noreturn]] void NeznamyDruh() { throw ExStream(QStringLiteral("Neznámý druh záznamu.")); }

QString &SlozkaDatZnacek() {
    // A static inside a function is built at the first call, so it is ready even for code that
    // runs before main.
    static QString s;
    return s;
}

} // namespace

// ---- elements ----

void tElementObecny::Put(TStream &s) const {
    WriteValues(s, uint8_t(TypElementu), Srafovat, SrafovaniBarva, CaraBarva);
}

void tElementObecny::Get(TStream &s, int verze) {
    // The four old bytes stand ahead of the kind byte, so they have to go first.
    if (verze <= kVerzeBezStylu) PreskocBajty(s, 4);
    const auto typ = ReadValueStrict<uint8_t>(s);
    // The kind is stored twice, once by the list and once by the element itself. A mismatch means
    // the stream is out of step or damaged.
    if (typ != TypElementu) NeznamyDruh();
    // Cleared first, so that an older record does not keep the style of whatever the element held
    // before. Version 6200, for example, brings the hatching fields but leaves CaraBarva at 0.
    Srafovat = 0;
    SrafovaniBarva = 0;
    CaraBarva = 0;
    if (verze > kVerzeBezStylu) {
        Srafovat = ReadValueStrict<uint8_t>(s);
        SrafovaniBarva = ReadValueStrict<uint32_t>(s);
    }
    if (verze > kVerzeBezBarvyCary) CaraBarva = ReadValueStrict<uint32_t>(s);
}

// An element without a snap rule of its own answers with the "nothing" mark, which
// tElementy::PrichytBod passes over.
void tElementObecny::PrichytBod(double &bodX, double &bodY, int) const {
    bodX = kNicZnacky;
    bodY = kNicZnacky;
}

void tElementKruznice::Put(TStream &s) const {
    tElementObecny::Put(s);
    WriteValues(s, xx, yy, r);
}

void tElementKruznice::Get(TStream &s, int verze) {
    tElementObecny::Get(s, verze);
    ReadValuesStrict(s, xx, yy, r);
}

QString tElementKruznice::DejNazevElementu() const { return QStringLiteral("Kružnice"); }

// The first click sets the centre, and point 2, the circumference, is handed over for dragging, so
// the same movement goes on to give the radius.
void tElementKruznice::InitData(double x, double y, int &bod) {
    xx = x;
    yy = y;
    r = 0;
    bod = 2;
}

// Compares the distance to the centre (point 1) with that to the circumference (point 2). With the
// centre at (0, 0), r = 5 and the point (4, 0), a is 16 and c is 1, so point 2 is nearest. A tie
// goes to the circumference.
double tElementKruznice::DejVzdalenostSqr(double x, double y, bool, int &bod) const {
    const double a = Vzdalenost2Z(x, y, xx, yy);
    const double k = std::sqrt(a) - r;
    const double c = k * k;
    bod = a < c ? 1 : 2;
    return std::min(a, c);
}

void tElementKruznice::Kliknul(double x, double y, double lim, int &bod) {
    // The search always sets bod to 1 or 2, so it is cleared to 0 when the click is out of reach.
    if (DejVzdalenostSqr(x, y, true, bod) > lim) bod = 0;
}

void tElementKruznice::Tahne(double x, double y, int &bod) {
    // Moving the centre leaves r alone, so the circle shifts as a whole.
    if (bod == 1) {
        xx = x;
        yy = y;
    } else if (bod == 2) {
        r = std::sqrt(Vzdalenost2Z(x, y, xx, yy));
    }
}

bool tElementKruznice::JeDegenerovany() const { return std::abs(r) <= 1e-5; }

void tElementKruznice::PrichytBod(double &bodX, double &bodY, int vynechatBod) const {
    double nejX = kNicZnacky, nejY = kNicZnacky, nej = kNicZnacky * kNicZnacky;
    // vynechatBod is the point being dragged, which must not snap to its own element's old place;
    // -1 leaves neither out.
    if (vynechatBod != 1) {
        nej = Vzdalenost2Z(bodX, bodY, xx, yy);
        nejX = xx;
        nejY = yy;
    }
    if (vynechatBod != 2) {
        const double d = std::sqrt(Vzdalenost2Z(bodX, bodY, xx, yy));
        // A point at the centre has no nearest point of the circumference: take the right one.
        const double ux = d > 0 ? (bodX - xx) / d : 1, uy = d > 0 ? (bodY - yy) / d : 0;
        // For the centre (0, 0), r = 5 and the point (6, 8) the candidate is (3, 4). Its squared
        // distance of 25 beats the 100 to the centre, so the circumference is taken.
        const double kx = xx + ux * std::abs(r), ky = yy + uy * std::abs(r);
        if (Vzdalenost2Z(bodX, bodY, kx, ky) < nej) {
            nejX = kx;
            nejY = ky;
        }
    }
    bodX = nejX;
    bodY = nejY;
}

void tElementCara0::PridejBody(int pocetNovych) {
    if (pocetNovych > 0) Body.resize(Body.size() + size_t(pocetNovych), tBod{0, 0});
}

// predBod counts from 0, so 0 inserts at the front and PocetBodu() at the end, while OdstranBod
// counts points from 1. The new points lie at the origin until the caller places them.
void tElementCara0::VlozBody(int predBod, int pocetNovych) {
    if (predBod < 0 || predBod > PocetBodu() || pocetNovych <= 0) return;
    Body.insert(Body.begin() + predBod, size_t(pocetNovych), tBod{0, 0});
}

void tElementCara0::OdstranBod(int poradi) {
    if (poradi < 1 || poradi > PocetBodu()) return;
    Body.erase(Body.begin() + (poradi - 1));
}

void tElementCara0::Put(TStream &s) const {
    tElementObecny::Put(s);
    WriteValue(s, int32_t(Body.size()));
    for (const tBod &b : Body) WriteValues(s, b.xx, b.yy);
}

void tElementCara0::Get(TStream &s, int verze) {
    tElementObecny::Get(s, verze);
    const auto n = ReadValueStrict<int32_t>(s);
    if (n < 0) throw ExStream(QStringLiteral("Záporný počet bodů."));
    // Each point takes 16 bytes, so a count the stream cannot hold is refused before any memory is
    // reserved for it.
    CheckCount(s, n, 16);
    // The points are read aside and moved in at the end; a read that fails halfway leaves the old
    // ones in place.
    std::vector<tBod> body(static_cast<size_t>(n));
    for (tBod &b : body) ReadValuesStrict(s, b.xx, b.yy);
    Body = std::move(body);
}

// Both points start on the same spot and point 2 is then dragged. Until they part, JeDegenerovany
// reports the line as degenerate.
void tElementCara0::InitData(double x, double y, int &bod) {
    Body.assign(2, tBod{x, y});
    bod = 2;
}

double tElementCara0::DejVzdalenostSqr(double x, double y, bool jenOdBodu, int &bod) const {
    // Without points bod is left untouched; the caller has to go by the distance.
    if (Body.empty()) return kNicZnacky;
    bod = 1;
    double nej = Vzdalenost2Z(x, y, Body[0].xx, Body[0].yy);
    for (int i = 1; i < PocetBodu(); ++i) {
        // With jenOdBodu only the vertices count. Otherwise a hit on a segment reports the vertex
        // at its end: between points 1 and 2 it is 2.
        const double d = jenOdBodu ? Vzdalenost2Z(x, y, Body[size_t(i)].xx, Body[size_t(i)].yy)
                                   : Vzdalenost2OdUseckyZ(x, y, Body[size_t(i - 1)], Body[size_t(i)]);
        if (d < nej) {
            nej = d;
            bod = i + 1;
        }
    }
    return nej;
}

// A click within reach of a vertex picks it up; any other click adds a vertex at the nearer end of
// the line and hands that over for dragging.
void tElementCara0::Kliknul(double x, double y, double lim, int &bod) {
    int b = 0;
    if (!Body.empty() && DejVzdalenostSqr(x, y, true, b) <= lim) {
        bod = b;
        return;
    }
    if (PocetBodu() > 1 && Vzdalenost2Z(x, y, Body.front().xx, Body.front().yy) <
                               Vzdalenost2Z(x, y, Body.back().xx, Body.back().yy)) {
        // Inserting at the front moves every other point one number up, so numbers remembered from
        // before no longer fit.
        Body.insert(Body.begin(), tBod{x, y});
        bod = 1;
    } else {
        Body.push_back(tBod{x, y});
        bod = PocetBodu();
    }
}

void tElementCara0::Tahne(double x, double y, int &bod) {
    if (bod >= 1 && bod <= PocetBodu()) Body[size_t(bod - 1)] = tBod{x, y};
}

// Dropping a vertex close to a neighbour removes it. With lim 0.01 and a neighbour 0.05 away, b is
// 0.0025 and the vertex goes. A missing neighbour leaves b huge, so the end points are compared
// with one side only.
void tElementCara0::DokoncilTazeni(int bod, double lim) {
    if (bod < 1 || bod > PocetBodu()) return;
    const tBod &p = Body[size_t(bod - 1)];
    double b = kNicZnacky;
    if (bod > 1) b = std::min(b, Vzdalenost2Z(p.xx, p.yy, Body[size_t(bod - 2)].xx, Body[size_t(bod - 2)].yy));
    if (bod < PocetBodu()) b = std::min(b, Vzdalenost2Z(p.xx, p.yy, Body[size_t(bod)].xx, Body[size_t(bod)].yy));
    if (lim > b) OdstranBod(bod);
}

bool tElementCara0::JeUzavreny() const {
    // The limit is a squared distance, so the ends may lie up to 1e-4 apart. Two points alone do
    // not count as a closed shape.
    return PocetBodu() >= 3 &&
           Vzdalenost2Z(Body.front().xx, Body.front().yy, Body.back().xx, Body.back().yy) <= 1e-8;
}

// True when all points lie within 1e-5 of the first on both axes, so there is nothing to see.
bool tElementCara0::JeDegenerovany() const {
    if (PocetBodu() < 2) return true;
    for (const tBod &b : Body)
        if (std::abs(b.xx - Body[0].xx) > 1e-5 || std::abs(b.yy - Body[0].yy) > 1e-5) return false;
    return true;
}

QString tElementCara::DejNazevElementu() const { return QStringLiteral("Čára"); }

void tElementCara::PrichytBod(double &bodX, double &bodY, int vynechatBod) const {
    const double px = bodX, py = bodY;
    bodX = bodY = kNicZnacky;
    if (PocetBodu() < 2) return;
    double ds = kNicZnacky * kNicZnacky;
    tBod nej{kNicZnacky, kNicZnacky};
    for (int i = 1; i < PocetBodu(); ++i) {
        // Segment i runs from vertex i to vertex i + 1, so both segments that meet in the dragged
        // vertex are left out: for vertex 2 these are 1 and 2.
        if (i == vynechatBod || i + 1 == vynechatBod) continue;
        tBod q;
        const double d = Vzdalenost2OdUseckyZ(px, py, Body[size_t(i - 1)], Body[size_t(i)], &q);
        if (d < ds) {
            ds = d;
            nej = q;
        }
    }
    // A vertex wins over a nearer segment point while it is less than three times as far.
    double meze = 9 * ds;
    // With the nearest segment 1 away the limit is 9: a vertex 2.5 away (6.25) wins, one 3.5 away
    // (12.25) does not. If every segment was left out, the limit is so large that the nearest
    // remaining vertex is taken.
    for (int i = 1; i <= PocetBodu(); ++i) {
        if (i == vynechatBod) continue;
        const tBod &v = Body[size_t(i - 1)];
        const double d = Vzdalenost2Z(px, py, v.xx, v.yy);
        if (d < meze) {
            meze = d;
            nej = v;
        }
    }
    bodX = nej.xx;
    bodY = nej.yy;
}

QString tElementKrivka::DejNazevElementu() const { return QStringLiteral("Křivka"); }

// A curve offers only its two end points; the points between them are not considered.
void tElementKrivka::PrichytBod(double &bodX, double &bodY, int vynechatBod) const {
    const double px = bodX, py = bodY;
    bodX = bodY = kNicZnacky;
    if (Body.empty()) return;
    double nej = kNicZnacky * kNicZnacky;
    auto zkus = [&](int i) {
        if (i == vynechatBod) return;
        const tBod &v = Body[size_t(i - 1)];
        const double d = Vzdalenost2Z(px, py, v.xx, v.yy);
        if (d < nej) {
            nej = d;
            bodX = v.xx;
            bodY = v.yy;
        }
    };
    zkus(1);
    // With a single point the first and the last are the same one, so it is not tried again.
    if (PocetBodu() > 1) zkus(PocetBodu());
}

std::unique_ptr<tElementObecny> VytvorElement(int typ) {
    switch (typ) {
    case ElemKruznice: return std::make_unique<tElementKruznice>();
    case ElemCara: return std::make_unique<tElementCara>();
    case ElemKrivka: return std::make_unique<tElementKrivka>();
    // An unknown kind gives null, and it is up to the caller to refuse it.
    default: return nullptr;
    }
}

void tElementy::Put(TStream &s) const {
    WriteValue(s, int32_t(Polozky.size()));
    for (const auto &e : Polozky) {
        // An empty place is written as ElemNic with nothing behind it but still counts. Get drops
        // such places, so the list may come back shorter.
        WriteValue(s, uint8_t(e ? e->TypElementu : ElemNic));
        if (e) e->Put(s);
    }
}

void tElementy::Get(TStream &s, int verze) {
    Polozky.clear();
    // A stream of zero size stands for an empty list and not for a damaged one.
    if (s.Size() == 0) return;
    // The list has four old bytes of its own, apart from those in front of each element.
    if (verze <= kVerzeBezStylu) PreskocBajty(s, 4);
    const auto n = ReadValueStrict<int32_t>(s);
    if (n < 0) throw ExStream(QStringLiteral("Záporný počet prvků značky."));
    // Each entry needs at least its kind byte, which limits a believable count.
    CheckCount(s, n, 1);
    for (int32_t i = 0; i < n; ++i) {
        const auto typ = ReadValueStrict<uint8_t>(s);
        if (typ == ElemNic) continue;
        auto e = VytvorElement(typ);
        if (!e) NeznamyDruh();
        e->Get(s, verze);
        // An element joins the list only after it was read whole, so an exception leaves just
        // complete ones behind.
        Polozky.push_back(std::move(e));
    }
}

// Copies by writing and reading back, so a field left out of Put or Get is not copied either. The
// version passed has to be the current one, because that is the layout Put writes. A null source
// empties the list.
void tElementy::Assign(const tElementy *zdroj) {
    if (zdroj == this) return;
    Polozky.clear();
    if (!zdroj) return;
    TMemoryStream m;
    zdroj->Put(m);
    m.SetPosition(0);
    Get(m, kAktualniVerze);
}

bool tElementy::PrichytBod(double &bodX, double &bodY, int kromeElementu, int kromeBoduElementu) const {
    double nej = kNicZnacky;
    double nx = 0, ny = 0;
    bool nalezen = false;
    for (int i = 0; i < Count(); ++i) {
        // Each element is asked about the original position, not about the best point found so
        // far. Only the element being edited is told which point to leave out.
        double x = bodX, y = bodY;
        Polozky[size_t(i)]->PrichytBod(x, y, i == kromeElementu ? kromeBoduElementu : -1);
        if (x >= kNicZnacky) continue;
        const double d = Vzdalenost2Z(bodX, bodY, x, y);
        if (d < nej) {
            nej = d;
            nx = x;
            ny = y;
            nalezen = true;
        }
    }
    // The coordinates change only on success; otherwise the caller keeps its own.
    if (nalezen) {
        bodX = nx;
        bodY = ny;
    }
    return nalezen;
}

// ---- symbols ----

void tZnacka::Put(TStream &s) const {
    WriteValues(s, uint8_t(TypZnacky), id, VhodnaPro, uint8_t(KotovatDovnitr_), uint8_t(ZobrazitStred));
    UNI::ZapisString(s, Popis);
    WriteValues(s, Hranice.xmin, Hranice.ymin, Hranice.xmax, Hranice.ymax);
}

void tZnacka::Get(TStream &s, int verze) {
    const auto typ = ReadValueStrict<uint8_t>(s);
    // tZnacky has already read one kind byte to create the symbol; this second one has to agree
    // with it.
    if (typ != TypZnacky) NeznamyDruh();
    ReadValuesStrict(s, id, VhodnaPro);
    KotovatDovnitr_ = ReadValueStrict<bool>(s);
    ZobrazitStred = ReadValueStrict<bool>(s);
    Popis = NactiTextZnacky(s, verze);
    ReadValuesStrict(s, Hranice.xmin, Hranice.ymin, Hranice.xmax, Hranice.ymax);
}

// Copies only between symbols of one kind, using that kind's own Put and Get. The id is copied
// too, so a clone bears the same number as its model.
void tZnacka::CopyFrom(const tZnacka &z) {
    if (&z == this || z.TypZnacky != TypZnacky) return;
    TMemoryStream m;
    z.Put(m);
    m.SetPosition(0);
    Get(m, kAktualniVerze);
}

void tNormalniZnacka::Put(TStream &s) const {
    tZnacka::Put(s);
    Elementy.Put(s);
}

void tNormalniZnacka::Get(TStream &s, int verze) {
    tZnacka::Get(s, verze);
    Elementy.Get(s, verze);
}

std::unique_ptr<tZnacka> tNormalniZnacka::Klon() const {
    auto z = std::make_unique<tNormalniZnacka>();
    z->CopyFrom(*this);
    return z;
}

tFraktalniZnacka::tFraktalniZnacka() {
    TypZnacky = zn_Fraktalni;
    UpravKoef();
}

void tFraktalniZnacka::Put(TStream &s) const {
    tZnacka::Put(s);
    WriteValues(s, Plochost, Ztenceni, Tloustka, Vetve, Urovne, Vidlice, Vidlice2, Rozvetveni, Nahoda, VlastniKoef,
                uint8_t(Otaceni));
}

void tFraktalniZnacka::Get(TStream &s, int verze) {
    tZnacka::Get(s, verze);
    ReadValuesStrict(s, Plochost, Ztenceni, Tloustka, Vetve, Urovne, Vidlice, Vidlice2);
    // The field sits in the middle of the record, so it must be skipped for older files, or all
    // the values after it would shift. They get 100.
    Rozvetveni = verze >= kVerzeRozvetveni ? ReadValueStrict<int16_t>(s) : int16_t(100);
    ReadValuesStrict(s, Nahoda, VlastniKoef);
    Otaceni = ReadValueStrict<bool>(s);
}

std::unique_ptr<tZnacka> tFraktalniZnacka::Klon() const {
    auto z = std::make_unique<tFraktalniZnacka>();
    z->CopyFrom(*this);
    return z;
}

// A changed name drops the loaded picture, and the new one is read only when NactiObrazek is
// called. The same name keeps what is loaded.
void tObrazkovaZnacka::NastavSouborSObrazkem(const QString &soubor) {
    if (soubor == fSoubor) return;
    fSoubor = soubor;
    fNacteno = false;
    fData.clear();
    fObrazek = QImage();
    fCache = QImage();
}

// Takes over the picture and its placement only; the id, the text and the bounds stay.
void tObrazkovaZnacka::Assign(const tObrazkovaZnacka *zdroj) {
    if (!zdroj) return;
    NastavSouborSObrazkem(zdroj->fSoubor);
    StredX = zdroj->StredX;
    StredY = zdroj->StredY;
    Polomer = zdroj->Polomer;
    PovolitOtaceni = zdroj->PovolitOtaceni;
}

void tObrazkovaZnacka::Put(TStream &s) const {
    tZnacka::Put(s);
    UNI::ZapisString(s, fSoubor);
    WriteValues(s, StredX, StredY, Polomer, uint8_t(PovolitOtaceni));
}

void tObrazkovaZnacka::Get(TStream &s, int verze) {
    tZnacka::Get(s, verze);
    // Goes through the setter, so that a picture loaded under another name does not survive the
    // reading.
    NastavSouborSObrazkem(NactiTextZnacky(s, verze));
    ReadValuesStrict(s, StredX, StredY, Polomer);
    PovolitOtaceni = ReadValueStrict<bool>(s);
}

std::unique_ptr<tZnacka> tObrazkovaZnacka::Klon() const {
    auto z = std::make_unique<tObrazkovaZnacka>();
    z->CopyFrom(*this);
    return z;
}

void tObrazkovaZnacka::NactiObrazek() {
    if (fNacteno) return;
    // Set before the attempt, so a missing or damaged picture is not read from the disk again at
    // each call, only after the name changes.
    fNacteno = true;
    fData.clear();
    fObrazek = QImage();
    fCache = QImage();
    // A name from a file could lead out of the symbol folder: such a picture is not shown.
    if (!UzivatelskeZnackyDat::JeHolyNazev(fSoubor)) return;
    QFile f(UzivatelskeZnackyDat::SlozkaObrazku() + fSoubor);
    if (!f.open(QIODevice::ReadOnly)) return;
    fData = f.readAll();
    bool celistvy = true;  // a damaged chunk length would have the decoder allocate what it asks for
    try {
        PngSupp::OverBlokyPng(fData);
    } catch (const ExHortana &) {
        celistvy = false;
    }
    if (!celistvy || !fObrazek.loadFromData(fData, "PNG")) {
        // A picture that cannot be decoded leaves neither an image nor its bytes behind.
        fObrazek = QImage();
        fData.clear();
    }
}

std::unique_ptr<tZnacka> VytvorZnacku(int typ) {
    switch (typ) {
    case zn_Normalni: return std::make_unique<tNormalniZnacka>();
    case zn_Fraktalni: return std::make_unique<tFraktalniZnacka>();
    case zn_Obrazkova: return std::make_unique<tObrazkovaZnacka>();
    default: return nullptr;
    }
}

// ---- the library ----

namespace {
// The block after the symbols: its tag and the largest id given.
constexpr char kZnackaNejvyssihoID[4] = {'Z', 'N', 'I', 'D'};

// Takes the larger of the recorded number and the ids present, and never less than 0.
int16_t NejvyssiID(const tZnacky &z) {
    int16_t m = std::max<int16_t>(z.NejvyssiDaneID, 0);
    for (const auto &p : z.Polozky)
        if (p) m = std::max(m, p->id);
    return m;
}
} // namespace

void tZnacky::Put(TStream &s) const {
    WriteValue(s, int32_t(Polozky.size()));
    for (const auto &z : Polozky) {
        WriteValue(s, uint8_t(z ? z->TypZnacky : zn_Zadna));
        if (z) z->Put(s);
    }
    // The tag lets Get tell this block from other data that may follow the symbols.
    s.WriteBuffer(kZnackaNejvyssihoID, sizeof kZnackaNejvyssihoID);
    // Saved so that the id of a deleted symbol is not given again: with ids 1 to 5 and the fifth
    // deleted, 5 is written and the next new symbol gets 6.
    WriteValue(s, NejvyssiID(*this));
}

void tZnacky::Get(TStream &s, int verze) {
    Polozky.clear();
    NejvyssiDaneID = 0;
    const auto n = ReadValueStrict<int32_t>(s);
    if (n < 0) throw ExStream(QStringLiteral("Záporný počet značek."));
    CheckCount(s, n, 1);
    for (int32_t i = 0; i < n; ++i) {
        const auto typ = ReadValueStrict<uint8_t>(s);
        if (typ == zn_Zadna) continue;
        auto z = VytvorZnacku(typ);
        if (!z) NeznamyDruh();
        z->Get(s, verze);
        Polozky.push_back(std::move(z));
    }
    // Files written before the block existed end here; a block of another kind is left unread.
    NejvyssiDaneID = 0;
    // The block needs 6 bytes, 4 for the tag and 2 for the number; with fewer left nothing is
    // read.
    if (s.Size() - s.Position() >= int64_t(sizeof kZnackaNejvyssihoID + sizeof(int16_t))) {
        char tag[sizeof kZnackaNejvyssihoID];
        s.ReadBuffer(tag, sizeof tag);
        if (std::memcmp(tag, kZnackaNejvyssihoID, sizeof tag) == 0)
            NejvyssiDaneID = std::max<int16_t>(ReadValueStrict<int16_t>(s), 0);
    }
    // Symbols in the file may carry larger ids than the block says, and the larger number counts.
    NejvyssiDaneID = NejvyssiID(*this);
    Zmenen = false;
}

void tZnacky::Nacti(const QString &soubor) {
    Polozky.clear();
    NejvyssiDaneID = 0;
    Zmenen = false;
    // A missing file just means there are no symbols yet, so no message is shown.
    if (!QFileInfo::exists(soubor)) return;
    const QString poskozen =
        QStringLiteral("Soubor s uživatelskými značkami dřevin (%1) je zřejmě poškozen. Značky se nepodařilo načíst.")
            .arg(QDir::toNativeSeparators(soubor));
    try {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) {
            // A file that cannot be opened (rights, a folder of that name) is not a damaged
            // one: telling the user so would send him after the wrong fault.
            UNI::ZobrazUpozorneni(
                QStringLiteral("Soubor %1 nelze otevřít.").arg(QDir::toNativeSeparators(soubor)));
            return;
        }
        TMemoryStream m(f.readAll());
        // The DOS format has to be recognised before the header check, which would report it as
        // damaged.
        if (m.Size() >= 4 && std::memcmp(m.Memory(), "ZNA\x1A", 4) == 0) {
            UNI::ZobrazUpozorneni(QStringLiteral("Soubor s uživatelskými značkami z DOSu nelze importovat."));
            return;
        }
        tCteniVerze cteni;
        if (!cteni.Zacni(m, "ZNW")) {
            UNI::ZobrazUpozorneni(poskozen);
            return;
        }
        Get(m, ReadVersion());
    } catch (const ExAbort &) {
        // Handlers are tried in order, so an abort goes on to the caller before the next one could
        // report it as damage.
        throw;
    } catch (const ExHortana &) {
        // The symbols read whole stay; the file is left as it is until the user changes them.
        NejvyssiDaneID = NejvyssiID(*this);
        Zmenen = false;
        UNI::ZobrazUpozorneni(poskozen);
    }
}

void tZnacky::Zapis(const QString &soubor) {
    UNI::NahradSouborBezpecne(soubor, [this](TStream &s) {
        ZapisHlavicku(s, "ZNW", kPodverzeDat);
        Put(s);
    });
    // Reached only when the file was replaced; if the writing throws, the changes stay marked as
    // unsaved.
    Zmenen = false;
}

void tZnacky::Vymaz() {
    // The highest id has to be noted while the symbols are still there; after the clearing it
    // could no longer be found.
    NejvyssiDaneID = NejvyssiID(*this);
    Polozky.clear();
    Zmenen = true;
}

void tZnacky::Odstran(int i) {
    if (i < 0 || i >= Count()) return;
    // Noted before the erase, since the symbol removed may be the one with the highest id.
    NejvyssiDaneID = NejvyssiID(*this);
    Polozky.erase(Polozky.begin() + i);
    Zmenen = true;
}

// The library keeps ownership of the result, so the pointer ends with the symbol, for example at
// Odstran, Vymaz or another Get.
tZnacka *tZnacky::NajdiZnacku(int16_t aID) const {
    for (const auto &z : Polozky)
        if (z->id == aID) return z.get();
    return nullptr;
}

// Does not reserve the number: two calls without adding a symbol between them return the same id.
// The result is 0 when every positive id is taken.
int16_t tZnacky::DejNoveID() const {
    const int16_t m = NejvyssiID(*this);
    if (m < INT16_MAX) return int16_t(m + 1);
    // The largest id taken (a file may carry it): one past it would wrap to a negative id that
    // no plant can refer to, so the first free positive id is given instead.
    std::vector<bool> obsazeno(size_t(INT16_MAX) + 1, false);
    for (const auto &z : Polozky)
        if (z->id > 0) obsazeno[size_t(z->id)] = true;
    for (int id = 1; id <= INT16_MAX; ++id)
        if (!obsazeno[size_t(id)]) return int16_t(id);
    return 0;
}

// The copy is named by the hash of its content, so the same picture taken over twice shares one
// file. An empty result means that it could not be read or stored.
QString tZnacky::PrevezmiObrazekDoSlozky(const QString &soubor) {
    QFile zdroj(soubor);
    if (!zdroj.exists() || !zdroj.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = zdroj.readAll();
    zdroj.close();
    const QString slozka = UzivatelskeZnackyDat::SlozkaObrazku();
    QDir().mkpath(slozka);
    const QString nazev = UNI::BajtyNaHexSkupiny(UNI::Sha1Bajtu(data)) + QStringLiteral(".png");
    const QString cil = slozka + nazev;
    if (!QFileInfo::exists(cil)) {
        // Through the safe replace: a copy the disk cuts short never stays under a name that
        // promises the content, and a picture already there is left whole.
        try {
            UNI::NahradSouborBezpecne(cil, [&data](TStream &s) { s.WriteBuffer(data.constData(), data.size()); }, false);
        } catch (const ExHortana &) {
            // Another program may have put the same picture there meanwhile.
            if (!QFileInfo::exists(cil)) return {};
        }
    }
    return QFileInfo::exists(cil) ? nazev : QString();
}

namespace UzivatelskeZnackyDat {
void NastavSlozkuDat(const QString &slozka) {
    QString s = slozka;
    // The paths below are joined by plain addition, so the slash has to be there: "data" becomes
    // "data/" and the file "data/Znacky.dat". An empty folder stays empty, and UlozZmeny then
    // writes nothing.
    if (!s.isEmpty() && !s.endsWith(u'/')) s += u'/';
    SlozkaDatZnacek() = s;
}
const QString &SlozkaDat() { return SlozkaDatZnacek(); }
QString SlozkaObrazku() { return SlozkaDatZnacek() + QStringLiteral("Znacky/"); }
QString Soubor() { return SlozkaDatZnacek() + QStringLiteral("Znacky.dat"); }
// Both kinds of slash are refused on every platform: "a.png" passes, "../a.png" does not.
bool JeHolyNazev(const QString &nazev) {
    return !nazev.isEmpty() && !nazev.contains(u'/') && !nazev.contains(u'\\') && nazev != QStringLiteral(".") &&
           nazev != QStringLiteral("..") && !nazev.contains(QChar(0));
}
void NactiPriStartu(const QString &slozkaDat) {
    // The folder comes first because Soubor() is built from it.
    NastavSlozkuDat(slozkaDat);
    UzivatelskeZnacky().Nacti(Soubor());
    Prvky1::NastavHledaniZnacek([](int cislo) -> tZnackaRostliny * {
        // The range is checked before the cast, as 32768 does not fit into 16 bits and would turn
        // negative. The library is searched at each call, so later changes to it are seen.
        return cislo >= 1 && cislo <= 32767 ? UzivatelskeZnacky().NajdiZnacku(int16_t(cislo)) : nullptr;
    });
}
void UlozZmeny() {
    if (UzivatelskeZnacky().Zmenen && !SlozkaDatZnacek().isEmpty()) UzivatelskeZnacky().Zapis(Soubor());
}
} // namespace UzivatelskeZnackyDat

// The one library shared by the whole program, created at the first call.
tZnacky &UzivatelskeZnacky() {
    static tZnacky z;
    return z;
}
