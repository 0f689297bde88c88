#include "exchange/geodesy/Souradnice.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kStupen = std::numbers::pi / 180.0;

bool Konecne(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
bool Konecne(double a, double b, double c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}
// Gives the pair to the caller only when both are numbers: a failed conversion leaves the
// caller's values as they were.
bool UlozKonecne(double &a, double &b, double noveA, double noveB) {
    if (!Konecne(noveA, noveB)) return false;
    a = noveA;
    b = noveB;
    return true;
}

// Krovak projection of a Bessel latitude and longitude (radians, from Greenwich) to
// S-JTSK Y and X.
bool Krovak(double f, double l, double &Y, double &X) {
    constexpr double e = 0.081696831215303;
    constexpr double alfa = 1.000597498371542;
    const double t = std::sin(f);
    const double zaklad = std::exp(e * std::log((1 - e * t) / (1 + e * t))) * (1 + t) * (1 + t) / (1 - t * t);
    const double E = 1.00685001861538 * std::exp(alfa * std::log(zaklad));
    const double sinU = (E - 1) / (E + 1);
    const double cosU = std::sqrt(1 - sinU * sinU);
    const double v = alfa * l;
    const double cosV = 0.907424504992097 * std::cos(v) + 0.420215144586493 * std::sin(v);
    const double sinV = 0.420215144586493 * std::cos(v) - 0.907424504992097 * std::sin(v);
    const double sinS = 0.863499969506341 * sinU + 0.504348889819882 * cosU * cosV;
    const double cosS = std::sqrt(1 - sinS * sinS);
    const double sinD = cosU * sinV / cosS;
    const double D = std::atan(sinD / std::sqrt(1 - sinD * sinD));
    const double r = 12310230.12797036 * std::exp(-0.97992470462083 * std::log((1 + sinS) / cosS));
    const double eps = 0.97992470462083 * D;
    Y = r * std::sin(eps);
    X = r * std::cos(eps);
    return Konecne(Y, X);
}

double VzdalenostVRovine(const tBod &a, const tBod &b) {
    return std::hypot(a.xx - b.xx, a.yy - b.yy);
}

// The search moves by half a step every round and shrinks the step by 0.55, so it reaches
// 2.5 / 0.45 = 5.6 step lengths from its start. Starting at 14 degrees east with a step of
// 5 degrees left Slovakia east of 19.6 degrees out of reach, and stopping at a step of 1e-7
// degrees left errors of more than a centimetre. A start in the middle of both countries
// with a step of 6 degrees reaches 42.3..55.7 north and 10.3..23.7 east; 34 rounds down to
// 1e-8 degrees land within about a millimetre.
constexpr double kStartSirka = 49.0;
constexpr double kStartDelka = 17.0;
constexpr double kStartKrok = 6.0;
constexpr double kNejmensiKrok = 1e-8;
// A search result farther than this from the given point means there was no solution.
constexpr double kPresnostHledani = 0.01;

struct tParametryMetru {
    double obvod;   // circumference of the Gaussian sphere at the reference latitude
    double cosRef;
};

tParametryMetru ParametryMetru(double refSirka) {
    constexpr double e2 = 0.00669437999014;
    const double s = std::sin(refSirka * kStupen);
    const double W = std::sqrt(1 - e2 * s * s);
    const double M = 6378137.0 * (1 - e2) / (W * W * W);
    const double N = 6378137.0 / W;
    return {2 * std::numbers::pi * std::sqrt(M * N), std::cos(refSirka * kStupen)};
}

}  // namespace

bool Wgs84NaBessel(double &sirka, double &delka, double &vyska) {
    const double B = sirka * kStupen, L = delka * kStupen, h = vyska;
    // WGS 84 geodetic to geocentric.
    const double sinB = std::sin(B), cosB = std::cos(B);
    const double N = 6378137.0 / std::sqrt(1 - 0.006694379990141317 * sinB * sinB);
    const double X = (N + h) * cosB * std::cos(L);
    const double Y = (N + h) * cosB * std::sin(L);
    const double Z = sinB * (N * 0.99330562000985868267 + h);
    // Seven-parameter shift to the Bessel frame.
    constexpr double rx = 2.4232005890584940006e-05, ry = 7.6928295663736738312e-06,
                     rz = 2.550653257685379913e-05, m = 0.999996457;
    const double X2 = (X + rz * Y - ry * Z) * m - 570.69;
    const double Y2 = (-rz * X + Y + rx * Z) * m - 85.69;
    const double Z2 = (ry * X - rx * Y + Z) * m - 462.84;
    // Geocentric to Bessel geodetic (Bowring).
    constexpr double a = 6377397.15508, e2 = 0.006674372230621646, a_b = 1.0033539847919968;
    const double p = std::sqrt(X2 * X2 + Y2 * Y2);
    const double q = std::atan(Z2 * a_b / p);
    const double sq = std::sin(q), cq = std::cos(q);
    const double A = (Z2 + 42707.885248963786882 * sq * sq * sq) / (p - 42565.12247551144126 * cq * cq * cq);
    const double noveB = std::atan(A);
    const double noveL = 2 * std::atan(Y2 / (X2 + p));
    const double noveH = std::sqrt(A * A + 1) * (p - a / std::sqrt((1 - e2) * A * A + 1));
    if (!Konecne(noveB, noveL, noveH)) return false;
    sirka = noveB / kStupen;
    delka = noveL / kStupen;
    vyska = noveH;
    return true;
}

bool Wgs84NaBessel(double &sirka, double &delka) {
    double h = 0;
    return Wgs84NaBessel(sirka, delka, h);
}

bool Wgs84NaJtsk(tBod &jtsk, double sirka, double delka) {
    jtsk = {0, 0};
    if (!(sirka >= 40 && sirka <= 60 && delka >= 5 && delka <= 25)) return false;
    double f = sirka, l = delka;
    if (!Wgs84NaBessel(f, l)) return false;
    double Y, X;
    if (!Krovak(f * kStupen, l * kStupen, Y, X)) return false;
    jtsk = {Y, X};
    return true;
}

namespace {

// The step search of the forward conversion: every round tries the four corners c away and
// moves half a step towards the best ones, then shrinks the step by 0.55, down to
// kNejmensiKrok. Returns the error of the best corner of the last round (metres; 1e32 when
// no corner converted).
double HledejJtsk(const tBod &jtsk, double &lat, double &lon, double c) {
    auto chyba = [&jtsk](double b, double l) {
        tBod p;
        if (!Wgs84NaJtsk(p, b, l)) return 1e32;
        const double d = VzdalenostVRovine(p, jtsk);
        return d < 1e-4 ? 0.0 : d;
    };
    int pocitadlo = 0;
    double nejmensi = 1e32;
    do {
        const double e[4] = {chyba(lat - c, lon - c), chyba(lat - c, lon + c),
                             chyba(lat + c, lon - c), chyba(lat + c, lon + c)};
        const double smer[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        nejmensi = std::min(std::min(e[0], e[1]), std::min(e[2], e[3]));
        for (int i = 0; i < 4; ++i) {
            bool nejmensiRoh = true;
            for (int j = 0; j < 4; ++j)
                if (j != i && e[i] > e[j]) nejmensiRoh = false;
            if (nejmensiRoh) {
                lat += smer[i][0] * c / 2;
                lon += smer[i][1] * c / 2;
            }
        }
        c *= 0.55;
        pocitadlo += 4;
    } while (c >= kNejmensiKrok && pocitadlo <= 1000);
    return pocitadlo >= 1000 ? 1e32 : nejmensi;
}

// The inverse Krovak projection: S-JTSK Y, X to the Bessel latitude and longitude (radians).
bool KrovakInverzni(double Y, double X, double &f, double &l) {
    constexpr double e = 0.081696831215303;
    constexpr double alfa = 1.000597498371542;
    constexpr double n = 0.97992470462083;
    constexpr double R0 = 12310230.12797036;
    constexpr double K = 1.00685001861538;
    constexpr double cosA = 0.863499969506341, sinA = 0.504348889819882;
    constexpr double cosV0 = 0.907424504992097, sinV0 = 0.420215144586493;
    const double r = std::sqrt(X * X + Y * Y);
    if (!(r > 0)) return false;
    const double D = std::atan2(Y, X) / n;
    // The projection's cone spans less than a half turn: other directions are no image of a
    // position (east-north signs of a shapefile land here).
    if (!(std::fabs(D) < std::numbers::pi / 2)) return false;
    // (1 + sin S) / cos S = (r / R0)^(-1/n) = tan(S/2 + pi/4).
    const double T = std::exp(-std::log(r / R0) / n);
    const double S = 2 * std::atan(T) - std::numbers::pi / 2;
    const double sinS = std::sin(S), cosS = std::cos(S);
    const double sinU = cosA * sinS - sinA * cosS * std::cos(D);
    const double cosU = std::sqrt(1 - sinU * sinU);
    const double sinV = std::sin(D) * cosS / cosU;
    const double V = std::asin(sinV);
    // V = V0 - v with cos V0, sin V0 as in the forward projection.
    const double v = std::atan2(sinV0, cosV0) - V;
    l = v / alfa;
    // E = (1 + sin U) / (1 - sin U) = K G^alfa with G = ((1 - e t)/(1 + e t))^e (1 + t)/(1 - t).
    const double E = (1 + sinU) / (1 - sinU);
    const double G = std::exp(std::log(E / K) / alfa);
    double t = (G - 1) / (G + 1);
    for (int i = 0; i < 6; ++i) {
        const double H = G * std::exp(e * std::log((1 + e * t) / (1 - e * t)));
        const double t2 = (H - 1) / (H + 1);
        const bool hotovo = std::fabs(t2 - t) < 1e-15;
        t = t2;
        if (hotovo) break;
    }
    f = std::asin(t);
    return std::isfinite(f) && std::isfinite(l);
}

// The shift from the Bessel frame back to WGS 84: the inverse of the seven-parameter shift
// of Wgs84NaBessel, with the rotation matrix inverted exactly (its transpose would be off by
// millimetres).
struct tInverzniPosun {
    double R[3][3];
    tInverzniPosun() {
        constexpr double rx = 2.4232005890584940006e-05, ry = 7.6928295663736738312e-06,
                         rz = 2.550653257685379913e-05;
        const double a[3][3] = {{1, rz, -ry}, {-rz, 1, rx}, {ry, -rx, 1}};
        const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
                R[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
            }
    }
};

// Bessel latitude and longitude (radians) on the WGS 84 ellipsoid's surface: the WGS 84
// position whose Bessel position the forward conversion gives.
bool BesselNaWgs84(double f, double l, double &lat, double &lon) {
    static const tInverzniPosun inv;
    constexpr double aB = 6377397.15508, e2B = 0.006674372230621646;
    constexpr double aW = 6378137.0, e2W = 0.006694379990141317;
    constexpr double m = 0.999996457;
    const double sf = std::sin(f), cf = std::cos(f), sl = std::sin(l), cl = std::cos(l);
    const double NB = aB / std::sqrt(1 - e2B * sf * sf);
    double hB = 0;
    for (int krok = 0; krok < 3; ++krok) {
        // Bessel geodetic to geocentric, then back to the WGS 84 frame.
        const double X2 = (NB + hB) * cf * cl + 570.69, Y2 = (NB + hB) * cf * sl + 85.69,
                     Z2 = (NB * (1 - e2B) + hB) * sf + 462.84;
        const double X = (inv.R[0][0] * X2 + inv.R[0][1] * Y2 + inv.R[0][2] * Z2) / m;
        const double Y = (inv.R[1][0] * X2 + inv.R[1][1] * Y2 + inv.R[1][2] * Z2) / m;
        const double Z = (inv.R[2][0] * X2 + inv.R[2][1] * Y2 + inv.R[2][2] * Z2) / m;
        // Geocentric to WGS 84 geodetic (Bowring; far below a millimetre near the surface).
        constexpr double bW = aW * 0.99664718933525254, ep2W = e2W / (1 - e2W);
        const double p = std::sqrt(X * X + Y * Y);
        const double q = std::atan2(Z * aW, p * bW);
        const double sq = std::sin(q), cq = std::cos(q);
        const double B = std::atan2(Z + ep2W * bW * sq * sq * sq, p - e2W * aW * cq * cq * cq);
        const double sB = std::sin(B);
        const double hW = p / std::cos(B) - aW / std::sqrt(1 - e2W * sB * sB);
        lat = B;
        lon = std::atan2(Y, X);
        // The forward conversion starts at WGS 84 height 0: move the Bessel height until
        // the WGS 84 height is 0.
        if (std::fabs(hW) < 1e-4) break;
        hB -= hW;
    }
    return std::isfinite(lat) && std::isfinite(lon);
}

}  // namespace

bool JtskNaWgs84Hledanim(const tBod &jtsk, double &sirka, double &delka) {
    sirka = 0;
    delka = 0;
    if (jtsk.xx == 0 && jtsk.yy == 0) return false;
    if (!Konecne(jtsk.xx, jtsk.yy)) return false;
    double lat = kStartSirka, lon = kStartDelka;
    if (HledejJtsk(jtsk, lat, lon, kStartKrok) >= 1e32) return false;
    // The search always ends somewhere; only a point that converts back onto the given one
    // is a solution.
    tBod zpet;
    if (!Wgs84NaJtsk(zpet, lat, lon) || VzdalenostVRovine(zpet, jtsk) > kPresnostHledani) return false;
    return UlozKonecne(sirka, delka, lat, lon);
}

bool JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka) {
    sirka = 0;
    delka = 0;
    if (jtsk.xx == 0 && jtsk.yy == 0) return false;
    if (!Konecne(jtsk.xx, jtsk.yy)) return false;
    // The closed-form inverse of the projection and of the datum shift is exact against the
    // forward conversion; only positions the forward conversion accepts are results.
    double f, l, lat, lon;
    if (!KrovakInverzni(jtsk.xx, jtsk.yy, f, l) || !BesselNaWgs84(f, l, lat, lon)) return false;
    lat /= kStupen;
    lon /= kStupen;
    if (!(lat >= 40 && lat <= 60 && lon >= 5 && lon <= 25)) return false;
    return UlozKonecne(sirka, delka, lat, lon);
}

namespace {
// The area of use of EPSG:5514 and the margin around it, in degrees: 10 km of latitude, and
// 10 km of longitude at the area's northern edge, where a degree is shortest.
constexpr double kOblastJih = 47.73, kOblastSever = 51.06, kOblastZapad = 12.09, kOblastVychod = 22.56;
constexpr double kOkrajSirky = 10.0 / 111.32, kOkrajDelky = 10.0 / (111.32 * 0.6282);
} // namespace

bool JeVOblastiJtsk(double sirka, double delka) {
    return sirka >= kOblastJih - kOkrajSirky && sirka <= kOblastSever + kOkrajSirky &&
           delka >= kOblastZapad - kOkrajDelky && delka <= kOblastVychod + kOkrajDelky;
}

QString ZpravaJtskNelzePrevest(const tBod &jtsk) {
    if ((jtsk.xx == 0 && jtsk.yy == 0) || !Konecne(jtsk.xx, jtsk.yy))
        return QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil.");
    QLocale loc;
    return QStringLiteral("Bod S-JTSK Y = %1 m, X = %2 m leží mimo území, pro které je souřadnicový systém S-JTSK "
                          "určen (Česko a Slovensko), a do WGS-84 jej nelze převést. Zkontrolujte souřadnice a "
                          "jejich znaménka.")
        .arg(loc.toString(jtsk.xx, 'f', 2), loc.toString(jtsk.yy, 'f', 2));
}

bool JtskNaWgs84VOblasti(const tBod &jtsk, double &sirka, double &delka, QString *chyba) {
    double b = 0, l = 0;
    if (JtskNaWgs84(jtsk, b, l) && JeVOblastiJtsk(b, l)) {
        sirka = b;
        delka = l;
        return true;
    }
    sirka = 0;
    delka = 0;
    if (chyba) *chyba = ZpravaJtskNelzePrevest(jtsk);
    return false;
}

bool PosunWgs84NaMetry(double &x, double &y, double refSirka, double refDelka, double sirka,
                       double delka) {
    const tParametryMetru p = ParametryMetru(refSirka);
    return UlozKonecne(x, y, (delka - refDelka) / 360.0 * p.obvod * p.cosRef, (sirka - refSirka) / 360.0 * p.obvod);
}

bool PosunMetryNaWgs84(double &sirka, double &delka, double refSirka, double refDelka, double x,
                       double y) {
    const tParametryMetru p = ParametryMetru(refSirka);
    return UlozKonecne(sirka, delka, refSirka + y / p.obvod * 360.0, refDelka + x / (p.obvod * p.cosRef) * 360.0);
}

double KonvergenceMeridianuJtsk(const tBod &jtsk) {
    const double Y = jtsk.xx, X = jtsk.yy;
    if (X == 0) return 0;
    const double stupne = 8.257e-6 * Y + 2.373 * Y / X;
    return static_cast<double>(static_cast<float>(stupne * kStupen));
}

QString PismenoSirky(double sirka) { return sirka >= 0 ? QStringLiteral("N") : QStringLiteral("S"); }

QString PismenoDelky(double delka) { return delka >= 0 ? QStringLiteral("E") : QStringLiteral("W"); }

QString FormatujStupne(int rezim, double stupne) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    auto cislo = [&loc](double v, int mist) { return loc.toString(v, 'f', mist); };
    if (rezim == 1) return cislo(stupne, 6) + QChar(0x00B0);
    // Counted in whole units of the last place shown, so that a value a hair below the next
    // minute carries into it ("14° 25' 0.00000\"", never "14° 24' 60.00000\""); the sign goes
    // before the degrees, as the reader takes it for the whole angle.
    const bool minutyNaKonci = rezim == 2;
    const double dilu = minutyNaKonci ? 1e4 : 1e5;               // parts of the last unit
    const double dilyStupne = (minutyNaKonci ? 60.0 : 3600.0) * dilu;
    const int64_t dily = std::llround(std::fabs(stupne) * dilyStupne);
    const int64_t cele = dily / int64_t(dilyStupne);
    const int64_t zbytek = dily % int64_t(dilyStupne);
    const QString znamenko = stupne < 0 && dily != 0 ? QStringLiteral("-") : QString();
    const QString hlava = znamenko + loc.toString(qlonglong(cele)) + QChar(0x00B0) + u' ';
    if (minutyNaKonci) return hlava + cislo(double(zbytek) / dilu, 4) + u'\'';
    const int64_t dilyMinuty = int64_t(60 * dilu);
    return hlava + loc.toString(qlonglong(zbytek / dilyMinuty)) + u'\'' + u' ' +
           cislo(double(zbytek % dilyMinuty) / dilu, 5) + u'"';
}

namespace {
// Positions copied from web pages and encyclopaedias mark minutes and seconds with the
// typographic prime and double prime (or curly quotes, or the ordinal sign for degrees);
// read as the plain signs, so that minutes are not taken for whole degrees.
QChar ZnakJednotky(QChar ch) {
    switch (ch.unicode()) {
    case 0x2032: case 0x2019: case 0x00B4: return u'\'';
    case 0x2033: case 0x201D: return u'"';
    case 0x00BA: return QChar(0x00B0);
    default: return ch;
    }
}
} // namespace

double CtiStupne(const QString &text) {
    const QLocale loc;
    const QString oddelovac = loc.decimalPoint();
    QString t;
    t.reserve(text.size() + 1);
    for (QChar ch : text.toUpper())
        if (!ch.isSpace()) t += ZnakJednotky(ch);
    t.replace(u'.', oddelovac);
    t.replace(u',', oddelovac);

    double znamenko = 0;  // 0: no leading letter
    qsizetype i = 0;
    while (i < t.size() && (t[i] == u'N' || t[i] == u'S' || t[i] == u'W' || t[i] == u'E')) {
        znamenko = (t[i] == u'S' || t[i] == u'W') ? -1 : 1;
        ++i;
    }
    t += u'x';

    auto jeCislice = [&oddelovac](QStringView s, qsizetype k) {
        const QChar ch = s[k];
        return ch == u'+' || ch == u'-' || (ch >= u'0' && ch <= u'9') ||
               s.mid(k).startsWith(oddelovac);
    };
    double stupne = 0, minuty = 0, sekundy = 0;
    while (i < t.size()) {
        const qsizetype zacatek = i;
        while (i < t.size() && jeCislice(t, i)) i += t.mid(i).startsWith(oddelovac) ? oddelovac.size() : 1;
        const QString cislo = t.mid(zacatek, i - zacatek);
        const QChar jednotka = i < t.size() ? t[i] : QChar(u'x');
        ++i;
        if (cislo.isEmpty()) continue;
        bool ok = false;
        const double v = loc.toDouble(cislo, &ok);
        if (!ok) continue;
        if (jednotka == u'\'')
            minuty = v;
        else if (jednotka == u'"')
            sekundy = v;
        else
            stupne = v;
    }
    // A minus before the degrees stands for the whole angle: "-1°30'" is 1°30' south or west
    // (-1.5, not -0.5), and "-0°23'" keeps its side.
    const bool zaporne = std::signbit(stupne) && (minuty != 0 || sekundy != 0);
    const double vysledek = zaporne ? stupne - minuty / 60.0 - sekundy / 3600.0
                                    : stupne + minuty / 60.0 + sekundy / 3600.0;
    return znamenko != 0 ? vysledek * znamenko : vysledek;
}

bool RozeberGpsText(const QString &text, QString &sirka, QString &delka, QString &chyba) {
    sirka.clear();
    delka.clear();
    chyba.clear();
    // A pasted line ends at CR; on this system the clipboard ends lines with LF alone.
    qsizetype konec = text.size();
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == u'\r' || text[k] == u'\n') {
            konec = k;
            break;
        }
    QString t = text.left(konec).toUpper();
    for (QChar &ch : t) ch = ZnakJednotky(ch);
    t.remove(QStringLiteral("LOC:"));
    t.remove(QStringLiteral("GPS:"));
    t = t.trimmed();

    static const QString povolene = QStringLiteral("0123456789,.; -NE\u00B0'\"");
    int carky = 0, mezery = 0, stredniky = 0;
    for (QChar ch : t) {
        if (!povolene.contains(ch)) {
            chyba = QStringLiteral("GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (%1).").arg(ch);
            return false;
        }
        if (ch == u',') ++carky;
        if (ch == u' ') ++mezery;
        if (ch == u';') ++stredniky;
    }
    if (carky == 1 && stredniky == 0) {
        t.replace(u',', u';');
        stredniky = 1;
    } else if (mezery == 1 && stredniky == 0) {
        t.replace(u' ', u';');
        stredniky = 1;
    }
    if (stredniky != 1) return false;
    const qsizetype p = t.indexOf(u';');
    sirka = t.left(p).trimmed().left(255);
    delka = t.mid(p + 1).trimmed().left(255);
    return true;
}
