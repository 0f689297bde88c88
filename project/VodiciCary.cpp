/*
 * Keeps the guide lines of a project or a print layout, draws them, snaps points to them and makes
 * the user's changes to them undoable. Straight kinds describe themselves as up to four equations
 * with presence flags, a circle as centre and radius; crossings are computed from these. The list
 * holds its lines in order of adding, which decides which are dropped as old and which is turned.
 * Commands find the right list, take a byte record of it, change it, and pass that record to the
 * undo step. Snapping tries crossings before the lines themselves.
 */
#include "project/VodiciCary.h"

#include <QGuiApplication>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/ObjektHT.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/Undo.h"

namespace {

constexpr double kDelkaCary = 1e6;
constexpr double kMalaVzdalenost = 1e-5;

// The fractional part of an angle's half turns: 0 for lines that lie along the x axis,
// whose mirror image in that axis is the line itself.
double ZlomekPulOtacek(double uhelStupne) {
    // The sign stays: 190 degrees gives 0.056, -90 gives -0.5, and 180 or 360 give 0, so the
    // caller compares the absolute value.
    const double p = uhelStupne / 180.0;
    return p - std::trunc(p);
}

// Keeps the nearest candidate so far. The found point and its squared distance change together,
// and the strict comparison leaves an earlier candidate in place on a tie; the caller's starting
// MinVzdalenostSqr acts as the reach.
void ZkusBod(const tBod &X, double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
             double BodY) {
    const double dx = X.xx - BodX, dy = X.yy - BodY;
    const double d = dx * dx + dy * dy;
    if (d < MinVzdalenostSqr) {
        MinVzdalenostSqr = d;
        PrichytitX = X.xx;
        PrichytitY = X.yy;
    }
}

void ZkusPrimku(const tPrimkaD &p, double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                double BodY) {
    ZkusBod(Vzorce::PataKolmiceNaPrimkuABC(p, {BodX, BodY}), PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY);
}

// Dialog makers indexed by line kind. A static inside the function is built at its first use, so
// registration during the start-up of another source file finds it ready.
std::array<tTvurceDialoguVodiciCary, 4> &Dialogy() {
    static std::array<tTvurceDialoguVodiciCary, 4> d;
    return d;
}

std::function<bool()> &DotazShift() {
    static std::function<bool()> d;
    return d;
}

} // namespace

// ---- tVodiciCara ----

void tVodiciCara::Put(TStream &s) const { WriteValues(s, fZobrazovat, fStredX, fStredY); }

// Reads in the order Put writes; derived kinds call this first, then read their own fields, so
// both sides must change together.
void tVodiciCara::Get(TStream &s) { ReadValuesStrict(s, fZobrazovat, fStredX, fStredY); }

void tVodiciCara::Assign(const tVodiciCara *zdroj) {
    if (!zdroj) return;
    fZobrazovat = zdroj->fZobrazovat;
    fStredX = zdroj->fStredX;
    fStredY = zdroj->fStredY;
}

void tVodiciCara::NastavStred(double x, double y) {
    fStredX = x;
    fStredY = y;
}

std::unique_ptr<iEditaceVodiciCary> tVodiciCara::DejFormularProEditaci() const {
    const auto &t = Dialogy().at(size_t(DejDruh()));
    return t ? t() : nullptr;
}

void tVodiciCara::NastavBarvu(tPlatno *Kde) {
    if (!Kde || !Kde->UniCanvas) return;
    TColor c = Barva::Paleta[75];
    if (c == 0xFFFFFF) c = Kde->Pozadi;
    else if (c == Kde->Pozadi) c = 0xFFFFFF;
    Kde->UniCanvas->XXPen.SetColor(c);
}

// ---- horizontal and vertical lines ----

void tVodiciCaraVodorovnaPrimka::Put(TStream &s) const {
    tVodiciCara::Put(s);
    WriteValues(s, fVzdalenost, fObeStrany);
}

void tVodiciCaraVodorovnaPrimka::Get(TStream &s) {
    tVodiciCara::Get(s);
    ReadValuesStrict(s, fVzdalenost, fObeStrany);
}

void tVodiciCaraVodorovnaPrimka::Assign(const tVodiciCara *zdroj) {
    // The position is copied from a line of another kind too; the distance and side flag just from
    // the same kind.
    tVodiciCara::Assign(zdroj);
    // Horizontal and vertical lines share their fields but are different classes.
    if (zdroj && zdroj->DejDruh() == DejDruh()) {
        const auto *z = static_cast<const tVodiciCaraVodorovnaPrimka *>(zdroj);
        fVzdalenost = z->fVzdalenost;
        fObeStrany = z->fObeStrany;
    }
}

// Each triple holds the factors of x and y and the constant, so y = -cc. With fStredY 10 and
// fVzdalenost 3 the lines lie at y = 13 and y = 7. At distance 0 the second would repeat the
// first, so it is left out.
tRovnicePrimek tVodiciCaraVodorovnaPrimka::DejRovnicePrimek() const {
    tRovnicePrimek r;
    r.Primky[0] = {0, 1, -(fStredY + fVzdalenost)};
    r.Pritomna[0] = true;
    r.Primky[1] = {0, 1, -(fStredY - fVzdalenost)};
    r.Pritomna[1] = fObeStrany && fVzdalenost != 0;
    return r;
}

void tVodiciCaraVodorovnaPrimka::Zobraz(tPlatno *Kde) const {
    if (!Kde || !Kde->UniCanvas) return;
    NastavBarvu(Kde);
    const auto r = DejRovnicePrimek();
    for (int i = 0; i < 2; ++i)
        if (r.Pritomna[i]) {
            const double y = -r.Primky[i].cc;
            Kde->UniCanvas->LineTrimmed(fStredX - kDelkaCary, y, fStredX + kDelkaCary, y);
        }
}

void tVodiciCaraVodorovnaPrimka::ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr,
                                               double BodX, double BodY) const {
    const auto r = DejRovnicePrimek();
    for (int i = 0; i < 2; ++i)
        if (r.Pritomna[i]) ZkusBod({BodX, -r.Primky[i].cc}, PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY);
}

tRovnicePrimek tVodiciCaraSvislaPrimka::DejRovnicePrimek() const {
    tRovnicePrimek r;
    r.Primky[0] = {1, 0, -(fStredX + fVzdalenost)};
    r.Pritomna[0] = true;
    r.Primky[1] = {1, 0, -(fStredX - fVzdalenost)};
    r.Pritomna[1] = fObeStrany && fVzdalenost != 0;
    return r;
}

void tVodiciCaraSvislaPrimka::Zobraz(tPlatno *Kde) const {
    if (!Kde || !Kde->UniCanvas) return;
    NastavBarvu(Kde);
    const auto r = DejRovnicePrimek();
    for (int i = 0; i < 2; ++i)
        if (r.Pritomna[i]) {
            const double x = -r.Primky[i].cc;
            Kde->UniCanvas->LineTrimmed(x, fStredY - kDelkaCary, x, fStredY + kDelkaCary);
        }
}

void tVodiciCaraSvislaPrimka::ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr,
                                            double BodX, double BodY) const {
    const auto r = DejRovnicePrimek();
    for (int i = 0; i < 2; ++i)
        if (r.Pritomna[i]) ZkusBod({-r.Primky[i].cc, BodY}, PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY);
}

// ---- oblique line ----

void tVodiciCaraSikmaPrimka::Put(TStream &s) const {
    tVodiciCara::Put(s);
    WriteValues(s, fUhel, fVzdalenost, fObeStrany);
}

void tVodiciCaraSikmaPrimka::Get(TStream &s) {
    tVodiciCara::Get(s);
    fUhel = ReadValueStrict<double>(s);
    // Data up to version 4804 holds no distance here; 0 makes the line pass through its base
    // point.
    fVzdalenost = ReadVersion() > 4804 ? ReadValueStrict<double>(s) : 0.0;
    fObeStrany = ReadValueStrict<uint8_t>(s);
}

void tVodiciCaraSikmaPrimka::Assign(const tVodiciCara *zdroj) {
    tVodiciCara::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tVodiciCaraSikmaPrimka *>(zdroj)) {
        fUhel = z->fUhel;
        fVzdalenost = z->fVzdalenost;
        fObeStrany = z->fObeStrany;
    }
}

// Points the line from its base at (x, y). A point that coincides with the base gives no
// direction, so the old angle stays. Base (0, 0) and point (1, 1) give 45 degrees.
void tVodiciCaraSikmaPrimka::NastavDruhyBod(double x, double y) {
    const double dx = x - fStredX, dy = y - fStredY;
    if (std::fabs(dx) <= kMalaVzdalenost && std::fabs(dy) <= kMalaVzdalenost) return;
    fUhel = Vzorce::UhelVektoru(dx, dy) * 180.0 / M_PI;
}

// Order: the line shifted by fVzdalenost along its normal n, its mirror, the line shifted the
// other way, and that one's mirror. m is n mirrored in the x axis. Angle 30, distance 2 and base
// (0, 0) give points (-1, 1.73) and (1, -1.73) at 30 degrees, (-1, -1.73) and (1, 1.73) at -30.
std::array<tVodiciCaraSikmaPrimka::tPrimka, 4> tVodiciCaraSikmaPrimka::DejPrimky() const {
    const double a = fUhel * M_PI / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    const tBod C{fStredX, fStredY};
    const tBod n{-s, c}, m{-s, -c};
    const double d = fVzdalenost;
    return {{{{C.xx + d * n.xx, C.yy + d * n.yy}, fUhel},
             {{C.xx + d * m.xx, C.yy + d * m.yy}, -fUhel},
             {{C.xx - d * n.xx, C.yy - d * n.yy}, fUhel},
             {{C.xx - d * m.xx, C.yy - d * m.yy}, -fUhel}}};
}

// Flags in the order of DejPrimky. Here fObeStrany turns on the mirrored pair, while the parallel
// line depends on the distance alone, unlike the horizontal kind. mezZrcadleni is in half turns:
// snapping passes 1e-5, drawing 1e-4, so at an angle between 0.0018 and 0.018 degrees the mirror
// is snapped to but not drawn.
std::array<bool, 4> tVodiciCaraSikmaPrimka::Pritomne(double mezZrcadleni) const {
    const bool druha = std::fabs(fVzdalenost) > kMalaVzdalenost;
    const bool zrcadlo = fObeStrany && std::fabs(ZlomekPulOtacek(fUhel)) > mezZrcadleni;
    return {true, zrcadlo, druha, zrcadlo && druha};
}

tRovnicePrimek tVodiciCaraSikmaPrimka::DejRovnicePrimek() const {
    tRovnicePrimek r;
    const auto p = DejPrimky();
    r.Pritomna = Pritomne(kMalaVzdalenost);
    // All four equations are filled in, even for absent lines, so readers must check Pritomna
    // first.
    for (int i = 0; i < 4; ++i) r.Primky[i] = Vzorce::PrimkaZBoduASmeru(p[i].Bod, p[i].UhelStupne * M_PI / 180.0);
    return r;
}

void tVodiciCaraSikmaPrimka::Zobraz(tPlatno *Kde) const {
    if (!Kde || !Kde->UniCanvas) return;
    NastavBarvu(Kde);
    const auto p = DejPrimky();
    // Mirrored lines closer to the x axis than this are not worth a second stroke.
    const auto pritomne = Pritomne(1e-4);
    for (int i = 0; i < 4; ++i) {
        if (!pritomne[i]) continue;
        const double a = p[i].UhelStupne * M_PI / 180.0;
        const double dx = std::cos(a) * kDelkaCary, dy = std::sin(a) * kDelkaCary;
        Kde->UniCanvas->LineTrimmed(p[i].Bod.xx - dx, p[i].Bod.yy - dy, p[i].Bod.xx + dx, p[i].Bod.yy + dy);
    }
}

void tVodiciCaraSikmaPrimka::ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr,
                                           double BodX, double BodY) const {
    const auto r = DejRovnicePrimek();
    // Lines 1, 2, 3, 4 are stored as 1, mirror of 1, 3, mirror of 3.
    for (int i : {0, 1, 2, 3})
        if (r.Pritomna[i]) ZkusPrimku(r.Primky[i], PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY);
}

// ---- circle ----

void tVodiciCaraKruznice::Put(TStream &s) const {
    tVodiciCara::Put(s);
    WriteValue(s, fPolomer);
}

void tVodiciCaraKruznice::Get(TStream &s) {
    tVodiciCara::Get(s);
    fPolomer = ReadValueStrict<double>(s);
}

void tVodiciCaraKruznice::Assign(const tVodiciCara *zdroj) {
    tVodiciCara::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tVodiciCaraKruznice *>(zdroj)) fPolomer = z->fPolomer;
}

// The circle passes through the given point: centre (1, 1) and point (4, 5) give radius 5. The
// centre itself gives 0, which DejRovniciKruznice reports as no circle.
void tVodiciCaraKruznice::NastavDruhyBod(double x, double y) { fPolomer = std::hypot(x - fStredX, y - fStredY); }

void tVodiciCaraKruznice::Zobraz(tPlatno *Kde) const {
    if (!Kde || !Kde->UniCanvas) return;
    NastavBarvu(Kde);
    const TBrushStyle puvodni = Kde->UniCanvas->Brush.Style();
    Kde->UniCanvas->Brush.SetStyle(bsClear);
    Kde->UniCanvas->Ellipse(fStredX - fPolomer, fStredY - fPolomer, fStredX + fPolomer, fStredY + fPolomer);
    Kde->UniCanvas->Brush.SetStyle(puvodni);
}

void tVodiciCaraKruznice::ZkusPrichytit(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr,
                                        double BodX, double BodY) const {
    const double dx = BodX - fStredX, dy = BodY - fStredY;
    const double d = std::hypot(dx, dy);
    // Moves the tested point along its ray from the centre onto the circle: radius 5 round (0, 0)
    // turns (6, 8) into (3, 4). At the centre there is no ray and 0 / 0 would give no value; every
    // point of the circle is equally near, so a fixed one is taken.
    const tBod X = d > 0 ? tBod{fStredX + dx / d * fPolomer, fStredY + dy / d * fPolomer}
                         : tBod{fStredX, fStredY + fPolomer};
    ZkusBod(X, PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY);
}

bool tVodiciCaraKruznice::DejRovniciKruznice(tKruzniceD &k) const {
    k = Vzorce::KruzniceZeStreduAPolomeru({fStredX, fStredY}, fPolomer);
    return fPolomer > 0;
}

// ---- factory and registries ----

namespace VodiciCaryDat {
// The kind may come from a file, so an unknown number gives null; the list's Get turns that into
// an exception, PridejVodiciCaru into doing nothing.
std::unique_ptr<tVodiciCara> VytvorVodiciCaru(int32_t druh) {
    switch (druh) {
    case vCaraVodorovnaPrimka: return std::make_unique<tVodiciCaraVodorovnaPrimka>();
    case vCaraSvislaPrimka: return std::make_unique<tVodiciCaraSvislaPrimka>();
    case vCaraSikmaPrimka: return std::make_unique<tVodiciCaraSikmaPrimka>();
    case vCaraKruznice: return std::make_unique<tVodiciCaraKruznice>();
    default: return nullptr;
    }
}

tTvurceDialoguVodiciCary RegistrujDialog(tDruhVodiciCary druh, tTvurceDialoguVodiciCary tvurce) {
    auto &kde = Dialogy().at(size_t(druh));
    auto stary = std::move(kde);
    kde = std::move(tvurce);
    return stary;
}

// A registered query replaces the keyboard. Without an application object there is no keyboard to
// ask, so the answer is no. queryKeyboardModifiers reads the keys held right now, not those at the
// last event.
bool JeShiftStisknut() {
    if (const auto &d = DotazShift()) return d();
    if (!QGuiApplication::instance()) return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

std::function<bool()> NastavDotazShift(std::function<bool()> dotaz) {
    auto stary = std::move(DotazShift());
    DotazShift() = std::move(dotaz);
    return stary;
}
} // namespace VodiciCaryDat

// ---- the list ----

void tVodiciCary::Put(TStream &s) const {
    // Each line is preceded by its kind, but no record length is stored. fPrichytavat is not
    // written either, so Assign copies it separately.
    WriteValue(s, int32_t(fSeznam.size()));
    for (const auto &c : fSeznam) {
        WriteValue(s, int32_t(c->DejDruh()));
        c->Put(s);
    }
}

// Replaces the lines. The old ones go first, so an exception halfway leaves those read up to then.
void tVodiciCary::Get(TStream &s) {
    Clear();
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    if (pocet < 0) throw ExStream(QStringLiteral("Chybný počet vodících čar."));
    // The smallest line is a kind and a circle: 4 + 25 bytes.
    CheckCount(s, pocet, 29);
    for (int32_t i = 0; i < pocet; ++i) {
        const int32_t druh = ReadValueStrict<int32_t>(s);
        auto c = VodiciCaryDat::VytvorVodiciCaru(druh);
        // Without a stored length an unknown line cannot be skipped, so reading has to stop.
        if (!c) throw ExHortana(QStringLiteral("Neznámý druh vodící čáry."));
        c->Get(s);
        fSeznam.push_back(std::move(c));
    }
}

// Copies by writing the source to memory and reading it back, which gives this list line objects
// of its own.
void tVodiciCary::Assign(const tZaznamProjektu *zdroj) {
    if (!zdroj || zdroj == this) return;
    TMemoryStream m;
    zdroj->Put(m);
    m.SetPosition(0);
    // A copy in memory is read at the program's own version, not at that of a file being read.
    const int32_t verze = ReadVersion();
    const auto vrat = [verze] {
        // Above 3300 the version number carries the subversion as its last digit: 4804 goes back
        // as 480 and 4. Lower numbers are passed whole with 0.
        if (verze > 3300) SetReadVersion(uint16_t(verze / 10), uint8_t(verze % 10));
        else SetReadVersion(uint16_t(verze), 0);
    };
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    try {
        Get(m);
    } catch (...) {
        // The read version outlives this call, so a failed read must restore it too.
        vrat();
        throw;
    }
    vrat();
    if (const auto *z = dynamic_cast<const tVodiciCary *>(zdroj)) fPrichytavat = z->fPrichytavat;
}

void tVodiciCary::Add(std::unique_ptr<tVodiciCara> cara) {
    if (cara) fSeznam.push_back(std::move(cara));
}

void tVodiciCary::Delete(int i) {
    (void)fSeznam.at(size_t(i));  // an index outside the list raises
    fSeznam.erase(fSeznam.begin() + i);
}

int tVodiciCary::DejMaxPocetCarOdDruhu(int32_t druh) {
    const tConfig &c = ConfigDat::Config();
    switch (druh) {
    case vCaraVodorovnaPrimka: return c.VodiciCaryMaxVodorovnychPrimek;
    case vCaraSvislaPrimka: return c.VodiciCaryMaxSvislychPrimek;
    case vCaraSikmaPrimka: return c.VodiciCaryMaxSikmychPrimek;
    case vCaraKruznice: return c.VodiciCaryMaxKruznic;
    default: return 0;
    }
}

// Makes room for one more line of the kind. Going from the newest back, the first max - 1 stay and
// the rest go: with max 3 and four lines, the two newest remain. The backward walk also keeps the
// indexes still to visit valid after Delete.
void tVodiciCary::UvolniStareCary(int32_t druh) {
    const int max = DejMaxPocetCarOdDruhu(druh);
    int k = 0;
    for (int i = Count() - 1; i >= 0; --i) {
        if (fSeznam[size_t(i)]->DejDruh() != druh) continue;
        if (++k >= max) Delete(i);
    }
}

void tVodiciCary::ZkusPrichytitKCaram(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr, double BodX,
                                      double BodY) const {
    for (const auto &c : fSeznam) c->ZkusPrichytit(PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY);
}

void tVodiciCary::ZkusPrichytitKPrusecikuCar(double &PrichytitX, double &PrichytitY, double &MinVzdalenostSqr,
                                             double BodX, double BodY) const {
    // The caller's limit is overwritten, so the nearest crossing comes back however far it is and
    // the caller must judge the distance itself; 1e20 left over means that no crossing was found.
    MinVzdalenostSqr = 1e20;
    const auto zkus = [&](const tBod &X) { ZkusBod(X, PrichytitX, PrichytitY, MinVzdalenostSqr, BodX, BodY); };
    const auto primkaSPrimkou = [&](const tPrimkaD &a, const tPrimkaD &b) {
        tBod X;
        if (Vzorce::PrusecikPrimek(a, b, X)) zkus(X);
    };
    const auto primkaSKruznici = [&](const tPrimkaD &p, const tKruzniceD &k) {
        bool j1 = false, j2 = false;
        tBod X1, X2;
        Vzorce::PrusecikPrimkyAKruznice(p, k, j1, j2, X1, X2);
        if (j1) zkus(X1);
        if (j2) zkus(X2);
    };
    // Crossings among the lines of one guide line, such as an oblique line and its mirror. This
    // repeats for each pair of straight kinds, which changes nothing, as ZkusBod wants a strictly
    // nearer point.
    const auto samaSeSebou = [&](const tRovnicePrimek &r) {
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (r.Pritomna[i] && r.Pritomna[j]) primkaSPrimkou(r.Primky[i], r.Primky[j]);
    };
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const tVodiciCara &a = *fSeznam[size_t(i)];
        tKruzniceD ka;
        const bool aJeKruznice = a.DejDruh() == vCaraKruznice;
        // Radius 0 gives no circle, and a pair with such a circle matches no branch below.
        const bool aKruzniceMa = aJeKruznice && a.DejRovniciKruznice(ka);
        const tRovnicePrimek ra = a.DejRovnicePrimek();
        for (int j = i + 1; j < n; ++j) {
            const tVodiciCara &b = *fSeznam[size_t(j)];
            tKruzniceD kb;
            const bool bJeKruznice = b.DejDruh() == vCaraKruznice;
            const bool bKruzniceMa = bJeKruznice && b.DejRovniciKruznice(kb);
            if (!aJeKruznice && !bJeKruznice) {
                const tRovnicePrimek rb = b.DejRovnicePrimek();
                samaSeSebou(ra);
                for (int x = 0; x < 4; ++x)
                    for (int y = 0; y < 4; ++y)
                        if (ra.Pritomna[x] && rb.Pritomna[y]) primkaSPrimkou(ra.Primky[x], rb.Primky[y]);
                samaSeSebou(rb);
            } else if (!aJeKruznice && bKruzniceMa) {
                for (int x = 0; x < 4; ++x)
                    if (ra.Pritomna[x]) primkaSKruznici(ra.Primky[x], kb);
            } else if (aKruzniceMa && !bJeKruznice) {
                const tRovnicePrimek rb = b.DejRovnicePrimek();
                for (int y = 0; y < 4; ++y)
                    if (rb.Pritomna[y]) primkaSKruznici(rb.Primky[y], ka);
            } else if (aKruzniceMa && bKruzniceMa) {
                bool j1 = false, j2 = false;
                tBod X1, X2;
                Vzorce::PrusecikKruznic(ka, kb, j1, j2, X1, X2);
                if (j1) zkus(X1);
                if (j2) zkus(X2);
            }
        }
    }
}

void tVodiciCary::Kresli(tPlatno *Kde) const {
    if (fSeznam.empty() || !Kde || !Kde->UniCanvas) return;
    tUniCanvas &c = *Kde->UniCanvas;
    Kde->UseWide(0);
    // Halves the opacity for the guide lines; the former value is put back on an exception too, or
    // later drawing would stay faint.
    const float puvodni = c.OpacityMultiply(0.5f);
    try {
        for (const auto &v : fSeznam) v->Zobraz(Kde);
    } catch (...) {
        c.SetOpacity(puvodni);
        throw;
    }
    c.SetOpacity(puvodni);
}

// ---- what the project does with guide lines ----

namespace VodiciCary {

tVodiciCary *DejProjektu(const tProjekt *projekt) {
    return projekt ? dynamic_cast<tVodiciCary *>(projekt->VodiciCary.get()) : nullptr;
}

// A layout that keeps no guide lines gives null; it does not fall back to the project's.
tVodiciCary *DejProRozvrzeni(const tProjekt *projekt, tObjektHT *rozvrzeni) {
    if (rozvrzeni) {
        auto *v = dynamic_cast<IVlastnikVodicichCar *>(rozvrzeni);
        return v ? v->DejVodiciCary() : nullptr;
    }
    return DejProjektu(projekt);
}

tVodiciCary *DejProOkno(const tProjekt *projekt, IFormularOkna *okno) {
    tObjektHT *rt = nullptr;
    if (okno && okno->Okno().Info.fTypOkna == toRozvrzeniTisku) rt = okno->Okno().Info.fRozvrzeniTisku_RT;
    return DejProRozvrzeni(projekt, rt);
}

// Takes the active vertex when its indexes are still valid, otherwise the insertion point of the
// last selected element. With nothing selected, the default point is returned.
tBod ZjistiAktualniPozici(const tProjekt *projekt) {
    if (!projekt || projekt->Vyber.Count() == 0) return {};
    if (tObjektHT *p = projekt->BodPrvek) {
        // Vertices are kept relative to the element's insertion point and turn with it; the
        // line goes where the user sees the vertex.
        if (projekt->BodCara >= 0 && projekt->BodCara < p->DejPocetCar() && projekt->BodBod >= 0 &&
            projekt->BodBod < p->DejPocetBodu(projekt->BodCara))
            return p->DejAbsBodCary(projekt->BodCara, projekt->BodBod);
    }
    if (tObjektHT *p = projekt->Vyber.LastItem()) return {p->GetX(), p->GetY()};
    return {};
}

namespace {
QByteArray Zaznam(const tVodiciCary &seznam) {
    TMemoryStream s;
    seznam.Put(s);
    return s.Data();
}

// The change of the lines that has just been made as one undo step in the window: each swap
// gives the list (the project's or the layout's, found again by its id) the other lines.
void KrokZmeny(tProjekt *projekt, IFormularOkna *okno, tObjektHT *rozvrzeni, QByteArray pred) {
    if (!projekt || !okno) return;
    // The id is kept instead of the pointer, since the layout object may be gone or replaced when
    // the step runs; 0 stands for the project's own list.
    const int32_t id = rozvrzeni ? rozvrzeni->IdPrvku() : 0;
    tTransakceUpravy uprava(*projekt, okno, nullptr, false);
    projekt->UndoZaznamy.DoplnProhozeni([projekt, id, jine = std::move(pred)]() mutable {
        tObjektHT *rt = nullptr;
        if (id != 0) {
            const int i = projekt->Rozvrzeni.NajdiPoradiPrvku(id);
            if (i < 0) return;
            rt = projekt->Rozvrzeni.GetItem(i);
        }
        tVodiciCary *seznam = DejProRozvrzeni(projekt, rt);
        if (!seznam) return;
        // The current lines are recorded before Get overwrites them; the swapped bytes then serve
        // the opposite direction, so undo and redo share this code.
        QByteArray ted = Zaznam(*seznam);
        TMemoryStream s(jine);
        seznam->Get(s);
        jine = std::move(ted);
        projekt->PrekresliVsechny(false);
    });
    uprava.Potvrd();
}
} // namespace

void PridejVodiciCaru(tProjekt *projekt, IFormularOkna *okno, tObjektHT *rozvrzeni, int32_t druh) {
    tVodiciCary *seznam = DejProRozvrzeni(projekt, rozvrzeni);
    if (!seznam) return;
    // Read before the dialog opens, so the key state at the start of the command counts. Shift
    // keeps older lines beyond the configured limit.
    const bool shift = VodiciCaryDat::JeShiftStisknut();
    auto cara = VodiciCaryDat::VytvorVodiciCaru(druh);
    if (!cara) return;
    const tBod P = ZjistiAktualniPozici(projekt);
    cara->NastavStred(P.xx, P.yy);
    // Without a dialog for the kind the line is placed as it stands, at the current position.
    if (auto dialog = cara->DejFormularProEditaci()) {
        dialog->Nastav(cara.get(), projekt);
        if (!dialog->Proved()) return;
    }
    // Recorded before old lines are dropped, so undo brings them back as well.
    QByteArray pred = Zaznam(*seznam);
    if (!shift) seznam->UvolniStareCary(druh);
    seznam->Add(std::move(cara));
    KrokZmeny(projekt, okno, rozvrzeni, std::move(pred));
    if (projekt) {
        // The lines are kept in the project file: closing asks to save them.
        projekt->SetZmeneno(true);
        projekt->PrekresliVsechny(false);
    }
}

// Turns or resizes the newest oblique line or circle to the current position. True means that such
// a line was found, even if nothing changed; false means there is none or no list.
bool OtocVodiciCaru(tProjekt *projekt, tObjektHT *rozvrzeni, IFormularOkna *okno) {
    tVodiciCary *seznam = DejProRozvrzeni(projekt, rozvrzeni);
    if (!seznam) return false;
    for (int i = seznam->Count() - 1; i >= 0; --i) {
        tVodiciCara *c = seznam->GetItem(i);
        if (c->DejDruh() == vCaraSikmaPrimka || c->DejDruh() == vCaraKruznice) {
            const tBod P = ZjistiAktualniPozici(projekt);
            QByteArray pred = Zaznam(*seznam);
            c->NastavDruhyBod(P.xx, P.yy);
            if (Zaznam(*seznam) == pred) {
                // Nothing changed: the current point is the line's own base point (it gives no
                // direction, and a circle of radius 0 stays one), or the line already points at
                // it or passes through it. No empty undo step and no unsaved change; the user
                // learns why, in the words of the line's own kind.
                const bool veStredu = std::fabs(P.xx - c->fStredX) <= kMalaVzdalenost && std::fabs(P.yy - c->fStredY) <= kMalaVzdalenost;
                const bool kruznice = c->DejDruh() == vCaraKruznice;
                QString zprava;
                if (kruznice)
                    zprava = veStredu ? QStringLiteral("Vodicí kružnici nelze roztáhnout k jejímu vlastnímu středu: vyberte prvek "
                                                       "nebo bod, kterým má kružnice procházet.")
                                      : QStringLiteral("Vodicí kružnice již prochází aktuálním bodem.");
                else
                    zprava = veStredu ? QStringLiteral("Šikmou vodicí čáru nelze otočit k jejímu vlastnímu středu: vyberte prvek "
                                                       "nebo bod, ke kterému se má otočit.")
                                      : QStringLiteral("Šikmá vodicí čára již směřuje k aktuálnímu bodu.");
                if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->ZpravaVeStavu(zprava);
                return true;
            }
            KrokZmeny(projekt, okno, rozvrzeni, std::move(pred));
            if (projekt) {
                projekt->SetZmeneno(true);
                projekt->PrekresliVsechny(false);
            }
            return true;
        }
    }
    return false;
}

// The undo step and the unsaved mark are made just when there was something to remove, and the
// result says the same. The redraw happens either way.
bool OdstranVodiciCary(tProjekt *projekt, tObjektHT *rozvrzeni, IFormularOkna *okno) {
    tVodiciCary *seznam = DejProRozvrzeni(projekt, rozvrzeni);
    if (!seznam) return false;
    const bool byly = seznam->Count() > 0;
    QByteArray pred = Zaznam(*seznam);
    seznam->Clear();
    if (byly) KrokZmeny(projekt, okno, rozvrzeni, std::move(pred));
    if (projekt) {
        if (byly) projekt->SetZmeneno(true);
        projekt->PrekresliVsechny(false);
    }
    return byly;
}

// The switch is not part of the record, so it makes no undo step and does not mark the project as
// changed.
void PrepniPrichytavani(tProjekt *projekt, tObjektHT *rozvrzeni) {
    if (tVodiciCary *seznam = DejProRozvrzeni(projekt, rozvrzeni)) seznam->fPrichytavat = !seznam->fPrichytavat;
}

void PrichytKVodicimCaram(const tProjekt *projekt, IFormularOkna *okno, double &PrichytitX, double &PrichytitY,
                          double &MinVzdalenostSqr, double BodX, double BodY) {
    if (!okno) return;
    const tVodiciCary *seznam = DejProOkno(projekt, okno);
    if (!seznam || !seznam->fPrichytavat) return;
    double x = PrichytitX, y = PrichytitY, lokalni = 1e20;
    seznam->ZkusPrichytitKPrusecikuCar(x, y, lokalni, BodX, BodY);
    // A crossing within the limit wins over a nearer point on a line: with a squared limit of 4, a
    // crossing at 2.25 is taken though a line passes at 0.25.
    if (lokalni < MinVzdalenostSqr) {
        PrichytitX = x;
        PrichytitY = y;
        MinVzdalenostSqr = lokalni;
        return;
    }
    // x, y and lokalni still hold the nearest crossing, which is outside the limit; a line point
    // must beat it first and then the limit.
    seznam->ZkusPrichytitKCaram(x, y, lokalni, BodX, BodY);
    if (lokalni < MinVzdalenostSqr) {
        PrichytitX = x;
        PrichytitY = y;
        MinVzdalenostSqr = lokalni;
    }
}

} // namespace VodiciCary
