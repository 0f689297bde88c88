/*
 * Turns a window's scale, paint box size, monitor and settings into the numbers that drawing,
 * picking and scrolling work with, and moves a window's record to and from the project stream. The
 * monitor comes from one replaceable source shared by the whole program. PrepocitejPlatno reads
 * the shift already held by the canvas, so the shift must be set before the call, and the call
 * repeated when scale, size or shift changes. PutOkno and GetOkno must keep the same field order;
 * GetOkno then repairs values that would make the window unusable.
 */
#include "planview/PohledOkna.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/Okna.h"
#include "project/Par3D.h"
#include "project/Projekt.h"

namespace {

// The source lives inside the function, so it is built at first use and does not depend on the
// order in which static objects are initialised.
std::function<tObrazovka()> &ZdrojObrazovky() {
    static std::function<tObrazovka()> z;
    return z;
}

// Must stay in ascending order: DalsiMeritko takes the first hit from either end as the nearest
// neighbour.
constexpr std::array<int, 22> kTabulkaMeritek = {10,    20,    25,    50,     100,    150,    200,    250,
                                                 500,   1000,  1500,  2000,   2500,   2880,   5000,   10000,
                                                 20000, 50000, 100000, 200000, 500000, 1000000};

// Shifts and bounds beyond these are damage, not a view anyone made.
constexpr double kMaxPosun = 1e9;
constexpr int kMaxRozmerOkna = 100000;

} // namespace

namespace PohledOkna {

// With no source set the defaults of tObrazovka apply: 1920 pixels, 96 dpi.
tObrazovka DejObrazovku() {
    if (const auto &z = ZdrojObrazovky()) return z();
    return {};
}

// Hands back the former source, so that a caller can put it back when done.
std::function<tObrazovka()> NastavZdrojObrazovky(std::function<tObrazovka()> zdroj) {
    auto s = std::move(ZdrojObrazovky());
    ZdrojObrazovky() = std::move(zdroj);
    return s;
}

void DejMezeMeritek(tTypOkna typ, double &min, double &max, double &standard) {
    if (typ == toRozvrzeniTisku) {
        min = 0.01;
        max = 100;
        standard = 1;
    } else {
        min = 1;
        max = 1000000;
        standard = 100;
    }
}

double OmezMeritko(tTypOkna typ, double meritko) {
    double mn, mx, st;
    DejMezeMeritek(typ, mn, mx, st);
    // Tested before the clamp, which would let a NaN through. In a plan 0 gives 100, while
    // 5,000,000 is cut to 1,000,000.
    if (!std::isfinite(meritko) || !(meritko > 0)) return st;
    return std::clamp(meritko, mn, mx);
}

// A layout's scale is looked up in thousandths: 1 becomes 1000, whose smaller neighbour 500 gives
// 0.5. A scale between two entries goes to the nearer one on the asked side: 120 gives 100 or 150.
// Past the table's ends the scale is halved or doubled, so 10 gives 5; the result is not clamped
// here.
double DalsiMeritko(tTypOkna typ, double meritko, bool zvetsit) {
    const double f = typ == toRozvrzeniTisku ? 1000 : 1;
    const double c = std::nearbyint(f * meritko);  // the default rounding mode: half to even
    if (zvetsit) {
        for (auto it = kTabulkaMeritek.rbegin(); it != kTabulkaMeritek.rend(); ++it)
            if (*it < c) return *it / f;
        return meritko / 2;
    }
    for (int m : kTabulkaMeritek)
        if (m > c) return m / f;
    return meritko * 2;
}

void PrepocitejPlatno(tOkno &okno, tPlatno &p, int sirka, int vyska, tLimity &limity, tKrokyPosuvniku &kroky) {
    const tObrazovka o = DejObrazovku();
    const tConfig &cfg = ConfigDat::Config();
    const bool rt = okno.Info.fTypOkna == toRozvrzeniTisku;
    const int dpi = o.Dpi > 0 ? o.Dpi : 96;
    p.dpiX = p.dpiY = dpi;
    // A window that has no scale yet is computed at the standard one.
    const double meritko = OmezMeritko(okno.Info.fTypOkna, okno.Meritko);
    p.Meritko = okno.Meritko;
    const double sirkaMonitoru = cfg.SirkaMonitoru > 0 ? cfg.SirkaMonitoru : 480.0;
    const double sirkaPx = o.SirkaPx > 0 ? o.SirkaPx : 1920;
    const double s = rt ? meritko * 1000 : meritko;
    // Pixels per plan unit. A 1920 pixel, 480 mm monitor at scale 100 gives 1920 / 0.48 / 100 =
    // 40. A layout at scale 1 gives 4, the same as the pixels per millimetre in fKoef.
    p.fKX = sirkaPx / (sirkaMonitoru / 1000.0) / s;
    // Negative because pixels count downwards while the plan's y grows upwards.
    p.fKY = -p.fKX;
    p.fKoef = sirkaPx / sirkaMonitoru;
    const double px = 1 / p.fKX;
    p.BezierNLQ1 = px * px;
    p.BezierNLQ0 = 9 * px * px;
    const double b = std::max(dpi / 96.0, 0.5);
    // Settings hold pixels at 96 dpi. With 40 pixels per unit, 10 pixels are 0.25 units and the
    // limit is 0.0625, to be compared with squared distances.
    const auto ctverec = [&](double pixelu) { return std::pow(pixelu * b * px, 2); };
    limity.LimitVyberu = ctverec(cfg.VzdalenostProVyberPrvkuPx);
    limity.LimitVyberuBodu = ctverec(cfg.VzdalenostProVyberBoduPx);
    limity.LimitTazeni = ctverec(cfg.TazeniLimit);
    p.ZakladniVelikostSymbolu = cfg.ZakladniVelikostSymboluPx * b * px;
    p.SpocitejTloustkyCar(rt, meritko);

    // The large step is 95 % of the visible extent in hundredths of a unit, so some of the old
    // view stays in sight: 800 pixels at 40 per unit are 20 units, giving 1900 and a small step of
    // 190. Clamping comes before the conversion, since a huge extent would not fit an int.
    const auto kroky2 = [](double w, int &maly, int &velky) {
        const double polovina = kPosuvnikMax / 2.0;
        velky = int(std::clamp(std::round(w), 1.0, polovina));
        maly = int(std::clamp(std::round(w / 10), 1.0, polovina));
    };
    kroky2(std::fabs(sirka / p.fKX * 95), kroky.HorizMaly, kroky.HorizVelky);
    kroky2(std::fabs(vyska / p.fKY * 95), kroky.VertMaly, kroky.VertVelky);

    p.PlusX = sirka / 2;
    p.PlusY = vyska / 2;
    // The limits are the plan coordinates of the outermost pixels, hence the - 1 on the right and
    // at the bottom. As fKY is negative, LimY1 comes from the bottom row and is the smaller y.
    p.LimX1 = -p.PlusX / p.fKX + p.PosunX;
    p.LimX2 = (sirka - p.PlusX - 1) / p.fKX + p.PosunX;
    p.LimY1 = (vyska - p.PlusY - 1) / p.fKY + p.PosunY;
    p.LimY2 = -p.PlusY / p.fKY + p.PosunY;

    p.Projekt = okno.Projekt;
    p.NastavBarvyBgra2(okno.Info.fTypOkna, 0);
    p.RastrKrat = 1;
    if (okno.Projekt) {
        const tRastrObj &r = okno.Projekt->Rastr;
        // The grid is drawn at its step's size, which a project of an older version may keep
        // below zero: the thinning takes the same size.
        if (const double krok = std::fabs(r.Velikost); r.Zobr != 0 && krok > 0)
            while (krok * p.RastrKrat * p.fKX <= 4 && p.RastrKrat < 1e12) p.RastrKrat *= 10;
        p.Dratene3D = okno.Projekt->Vykres.Dratene3D;
        p.TexturyBarvou = okno.Projekt->Vykres.TexturyBarvou;
        p.PovoleneSrafovani = okno.Projekt->Vykres.ZobrazeneSrafovaniXXX;
    }
    if (okno.Info.fTypOkna == toTeren) p.AktTeren = okno.Info.fTer;
}

int PoziceZPosunu(double posun) { return PoziceZPosunu(posun, kPosuvnikMin, kPosuvnikMax); }

int PoziceZPosunu(double posun, int min, int max) {
    double v = std::round(posun * 100);
    // NaN and infinity are turned into 0 before the clamp, as converting them to int is undefined.
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, double(min), double(max));
    int poz = int(v);
    // On the default bar a shift of 250 gives 25000, is cut to 20000 and ends at 19999.
    if (poz <= min) poz = min + 1;
    else if (poz >= max) poz = max - 1;
    return poz;
}

// Plan and 3D windows add no number, so two windows of such a kind share one identity.
int32_t IdentOkna(const tOkno &okno) {
    int32_t id = (int32_t(okno.Info.fTypOkna) + 1) << 12;
    if (okno.Info.fTypOkna == toRozvrzeniTisku) id |= okno.Info.fRozvrzeniTiskuId;
    else if (okno.Info.fTypOkna == toTeren) id |= okno.Info.fTerId;
    return id;
}

void PutOkno(const tOkno &okno, const tPlatno &platno, const tStavOkna &stav, TStream &s) {
    WriteValue<int32_t>(s, okno.CisloOkna);
    WriteValue<double>(s, okno.Meritko);
    const tInfoOknaObj &i = okno.Info;
    WriteValue<uint8_t>(s, uint8_t(i.fTypOkna));
    WriteValue<int32_t>(s, IdentOkna(okno));
    switch (i.fTypOkna) {
    case toRozvrzeniTisku: WriteValue<uint32_t>(s, uint32_t(i.fRozvrzeniTiskuId)); break;
    case toTeren: WriteValue<uint32_t>(s, uint32_t(i.fTerId)); break;
    // Missing parameters are written as defaults, so the block is present in the record either way
    // and the reader needs no flag.
    case toAxonometrie:
        if (i.fAxonometrie_ParAxonObj) i.fAxonometrie_ParAxonObj->Put(s);
        else tParAxonometrieObj().Put(s);
        break;
    case toPerspektiva:
        if (i.fPerspektiva_ParPerspObj) i.fPerspektiva_ParPerspObj->Put(s);
        else tParPerspektivaObj().Put(s);
        break;
    }
    platno.Put(s);
    WriteValue<uint16_t>(s, stav.Stav);
    WriteValues(s, int32_t(stav.Meze.left()), int32_t(stav.Meze.top()), int32_t(stav.Meze.width()),
                int32_t(stav.Meze.height()));
}

void GetOkno(tOkno &okno, tPlatno &platno, tStavOkna &stav, TStream &s) {
    okno.CisloOkna = ReadValueStrict<int32_t>(s);
    okno.Meritko = ReadValueStrict<double>(s);
    tInfoOknaObj &i = okno.Info;
    i.Assign(nullptr);
    const uint8_t typ = ReadValueStrict<uint8_t>(s);
    ReadValueStrict<int32_t>(s);  // the identity follows from the rest
    switch (typ) {
    case toPudorys: break;
    case toRozvrzeniTisku:
        i.fTypOkna = toRozvrzeniTisku;
        i.fRozvrzeniTiskuId = int32_t(ReadValueStrict<uint32_t>(s));
        i.fZobrazitCasti.NastavProRozvrzeniTisku();
        break;
    case toTeren:
        i.fTypOkna = toTeren;
        i.fTerId = int32_t(ReadValueStrict<uint32_t>(s));
        i.fZobrazitCasti.NastavProTeren();
        break;
    case toAxonometrie:
        i.fTypOkna = toAxonometrie;
        i.fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
        i.fAxonometrie_ParAxonObj->Get(s, true);
        break;
    case toPerspektiva:
        i.fTypOkna = toPerspektiva;
        i.fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
        // Records before version 322 hold no perspective block; the new object keeps its defaults.
        if (ReadVersion() >= 322) i.fPerspektiva_ParPerspObj->Get(s, true);
        break;
    // What follows depends on the kind, so after an unknown one the rest cannot be located.
    default: throw ExStream(QStringLiteral("Neznámý druh okna %1.").arg(typ));
    }
    platno.Get(s);
    stav.Stav = ReadValueStrict<uint16_t>(s);
    int32_t m[4];
    ReadValuesStrict(s, m[0], m[1], m[2], m[3]);
    const int32_t verze = ReadVersion();
    // Versions 223 to 5010 store two more integers here. They are unused but must be read, or the
    // next record would start at the wrong place.
    if (verze > 222 && verze <= 5010) {
        ReadValueStrict<int32_t>(s);
        ReadValueStrict<int32_t>(s);
    }

    // A damaged record still opens a window that can be used and repaired by the user.
    if (!std::isfinite(okno.Meritko) || !(okno.Meritko > 0)) {
        double mn, mx, st;
        DejMezeMeritek(i.fTypOkna, mn, mx, st);
        okno.Meritko = st;
    } else {
        okno.Meritko = OmezMeritko(i.fTypOkna, okno.Meritko);
    }
    if (!std::isfinite(platno.PosunX) || std::fabs(platno.PosunX) > kMaxPosun) platno.PosunX = 0;
    if (!std::isfinite(platno.PosunY) || std::fabs(platno.PosunY) > kMaxPosun) platno.PosunY = 0;
    if (stav.Stav > 2) stav.Stav = 0;
    const auto rozumne = [](int32_t v) { return v > -kMaxRozmerOkna && v < kMaxRozmerOkna; };
    // The four numbers stand or fall together: one bad value replaces the whole rectangle.
    if (rozumne(m[0]) && rozumne(m[1]) && m[2] > 0 && m[2] < kMaxRozmerOkna && m[3] > 0 && m[3] < kMaxRozmerOkna)
        stav.Meze = QRect(m[0], m[1], m[2], m[3]);
    else
        stav.Meze = QRect(0, 0, 640, 480);
}

} // namespace PohledOkna
