#include "project/Slunce.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "core/UNIDatum.h"

const float kVychoziPoziceSlunce[4] = {-250.0f, 400.0f, 250.0f, 0.0f};

namespace {

constexpr double kSklonEkliptiky = 0.40909305632603088718;
constexpr double kMezStinu = -0.014835298641973116;  // -0.85 degrees: the sun's disc still shows

// The date of the year 2000 after its check (29 February exists that year).
QDate DatumRoku2000(int den, int mesic) {
    int32_t d = den, m = mesic, r = 2000;
    UNI::OpravDatum(d, m, r);
    return QDate(2000, m, d);
}

double Omez1(double v) { return std::clamp(v, -1.0, 1.0); }

} // namespace

namespace Slunce {

double Deklinace(int den, int mesic) {
    const qint64 d = DatumRoku2000(den, mesic).toJulianDay() - QDate(2000, 3, 22).toJulianDay();
    return kSklonEkliptiky * std::sin(2 * M_PI * double(d) / 365);
}

void SunPositionAt(int den, int mesic, double &vyska, tSlunce &slunce, double minuty, double sirka) {
    const double e = Deklinace(den, mesic);
    const double f = sirka * M_PI / 180;
    double c = std::cos((minuty - 720) * 2 * M_PI / 1440);
    // Rounding takes the sine a hair past 1 at the poles and at the zenith: arccos would give NaN.
    const double s = Omez1(std::sin(f) * std::sin(e) + std::cos(f) * std::cos(e) * c);
    const double h = M_PI / 2 - std::acos(s);
    const double r = std::cos(f) * std::cos(e);
    if (std::fabs(r) >= 1e-6) c = (std::sin(h) - std::sin(f) * std::sin(e)) / r;
    const double ch = std::cos(h);
    const double w = ch == 0 ? 0 : Omez1((-std::sin(e) * std::cos(f) + std::sin(f) * std::cos(e) * c) / ch);
    slunce.HorUhel = minuty > 720 ? -std::acos(w) : std::acos(w);
    vyska = h;
}

tSoumraky TwilightTimes(int den, int mesic, double sirka) {
    tSoumraky t;
    const double e = Deklinace(den, mesic);
    const double f = sirka * M_PI / 180;
    const double q = std::cos(e) * std::cos(f);
    if (std::fabs(q) < 1e-5) return t;
    const auto rano = [&](double a, bool &platny, double &cas) {
        const double v = (std::sin(a) - std::sin(e) * std::sin(f)) / q;
        platny = std::fabs(v) <= 1;
        if (platny) cas = 12 - std::acos(v) * 57.295779513 / 15;
    };
    rano(kMezStinu, t.Vychod, t.CasVychodu);
    rano(-0.104719755119810232854, t.Obcansky, t.CasObcansky);
    rano(-0.20943951023962046571, t.Nauticky, t.CasNauticky);
    rano(-0.31415926535943069855, t.Astronomicky, t.CasAstronomicky);
    return t;
}

double CasovaRovnice(int den, int mesic) {
    static const int kHodnoty[37] = {3,  7,  11, 13, 14, 14, 13, 10,  7,   4,   2,   -1,  -2,
                                     -3, -3, -2, 0,  2,  4,  6,  7,   7,   5,   3,   0,   -3,
                                     -6, -10, -13, -15, -16, -16, -15, -12, -7, -2, 3};
    static const int kDnu[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const QDate d = DatumRoku2000(den, mesic);
    const int D = d.day(), M = d.month();
    const int k = (D - 1) / 10;  // the 31st falls into a fourth decade: the next month's first value
    const int i = (M - 1) * 3 + k;
    // The 31st of December is the next 1 January, the table's last value; nothing after it
    // may be read.
    if (i >= 36) return kHodnoty[36];
    const int delka = k == 2 ? kDnu[M - 1] - 20 : 10;
    return kHodnoty[i] + (kHodnoty[i + 1] - kHodnoty[i]) * double((D - 1) - 10 * k) / delka;
}

double SunTimeOffset(int casovySystem, int letniCas, int den, int mesic, double delka) {
    double g = 0;
    const QDate d = DatumRoku2000(den, mesic);
    if (casovySystem > 0) g = CasovaRovnice(d.day(), d.month());
    if (casovySystem > 1) g += (15 - delka) * 4;
    const int M = d.month();
    if ((letniCas == 0 && M >= 4 && M <= 10) || (letniCas != 0 && letniCas != 1)) g += 60;
    return g;
}

void DoplnStiny(tSlunce &slunce, double sever, bool stinyZapnuty) {
    const double s = -slunce.HorUhel - M_PI / 2 + sever / 57.295779513;
    slunce.SinStiny = std::sin(s);
    slunce.CosStiny = std::cos(s);
    const double sv = std::sin(slunce.VerUhel);
    slunce.DelStinu = sv < 0.2 ? 5 : 1 / sv;
    slunce.CtgStinu = slunce.VerUhel < 0.19739555 ? 5 : 1 / std::tan(slunce.VerUhel);
    slunce.ZobrazitStiny = stinyZapnuty && slunce.VerUhel > kMezStinu;
}

void SpocitejPoziciSvetla(tSlunce &slunce, double sever) {
    // North lies (90 - sever) degrees from the plan's x axis, east a right angle clockwise
    // from it; the azimuth runs from south toward east. Plan (x, y) is OpenGL (x, -y).
    const double S = sever * M_PI / 180, A = slunce.HorUhel;
    const double nx = std::sin(S), ny = std::cos(S);
    const double ex = std::cos(S), ey = -std::sin(S);
    const double dx = -std::cos(A) * nx + std::sin(A) * ex;
    const double dy = -std::cos(A) * ny + std::sin(A) * ey;
    const double v = std::cos(slunce.VerUhel);
    slunce.SluncePos[0] = float(500 * v * dx);
    slunce.SluncePos[1] = float(500 * std::sin(slunce.VerUhel));
    slunce.SluncePos[2] = float(-500 * v * dy);
    slunce.SluncePos[3] = 0;
}

} // namespace Slunce
