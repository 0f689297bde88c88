/*
 * Cuts a path, fed in vertex by vertex, into pieces of a set length and hands them to a callback.
 * Init stores the settings and calls Reset; a LineTo without a start just fixes the start, and
 * later calls cut one segment each. AktX, AktY is where the current piece begins, LastX, LastY the
 * last vertex, and DelkaZbyva the length the piece still lacks, so a piece may run on round a
 * corner. Close hands over the closing stretch and ends the path.
 */
#include "project/VlnLine.h"

#include <algorithm>
#include <cmath>

namespace {
// A damaged or absurd element can carry a piece length that is tiny against its segments: the
// piece count would overflow and the drawing would never end. Past this many pieces on one
// segment the pieces grow instead.
constexpr double kNejvicKusuNaUsek = 100000;
} // namespace

void tVlnLine::Init(tPlatno *aKde, bool aZadanStart, double aAktX, double aAktY, tLine aLine, tLine aCloseLine,
                    bool aZkracovatRohy, bool aObJednu, bool aProporcionalne, double aDelka, int32_t aPocetUsecek,
                    void *aData) {
    Kde = aKde;
    fZadanStart = aZadanStart;
    AktX = aAktX;
    AktY = aAktY;
    Line = aLine;
    CloseLine = aCloseLine;
    ZkracovatRohy = aZkracovatRohy;
    ObJednu = aObJednu;
    Proporcionalne = aProporcionalne;
    Delka = aDelka > 0 ? aDelka : 0.1;
    PocetUsecek = aPocetUsecek;
    Data = aData;
    // Reset copies the position and the piece length, so it has to come after they are set.
    Reset();
}

void tVlnLine::Reset() {
    DelkaZbyva = Delka;
    TedKreslit = true;
    Poradi = 1;
    PoradiUsecky = 0;
    LastX = AktX;
    LastY = AktY;
}

void tVlnLine::ZadejStart(double aAktX, double aAktY) {
    AktX = LastX = aAktX;
    AktY = LastY = aAktY;
    fZadanStart = true;
}

void tVlnLine::OznacStart() {
    LastX = AktX;
    LastY = AktY;
    fZadanStart = true;
}

// Without a CloseLine callback the path stays open. Numbering and the alternation of drawn and
// skipped pieces run on into the next path until Reset.
void tVlnLine::Close() {
    if (!CloseLine) return;
    CloseLine(Kde, Data, -Poradi, AktX, AktY, LastX, LastY);
    fZadanStart = false;
    AktX = LastX;
    AktY = LastY;
    DelkaZbyva = 0;
}

void tVlnLine::LineTo(double x2, double y2) {
    if (!fZadanStart) {
        ZadejStart(x2, y2);
        return;
    }
    ++PoradiUsecky;
    bool roh = ZkracovatRohy;
    double L = std::hypot(x2 - AktX, y2 - AktY);
    if (!std::isfinite(L)) {
        // Nothing sensible can be drawn towards a point at infinity or of no value.
        AktX = LastX = x2;
        AktY = LastY = y2;
        return;
    }
    const double L0 = L;
    const double delka = std::max(Delka, L0 / kNejvicKusuNaUsek);
    int32_t n = 0;  // piece budget of a proportional segment
    if (!Proporcionalne) {
        DelkaProUsek = delka;
    } else if (delka > L0) {
        DelkaProUsek = L0;
        n = 1;
    } else if (PocetUsecek == 0) {
        int32_t k = int32_t(L0 / delka);
        // Takes the count whose total length is nearer to the segment: 11 with pieces of 3 gives k
        // = 3 (2 short), then 4 (1 over), so 4 pieces of 2.75.
        if (std::abs(L0 - k * delka) > std::abs(L0 - (k + 1) * delka)) ++k;
        n = k;
        DelkaProUsek = DelkaZbyva = L0 / n;
    } else {
        // e counts the path ends on this segment; inner corners get half a piece on each side. A
        // middle segment of 10 with pieces of 2 has e = 0, k = 2, m = 4: pieces of 2.5, with 1.25
        // at both ends.
        int32_t e = PoradiUsecky == 1 ? 1 : 0;
        if (PoradiUsecky == PocetUsecek) ++e;
        const int32_t k = int32_t(L0 / (2 * delka));
        const double m = e / 2.0 + 2 * k;
        if (m == 0) {
            DelkaProUsek = L0;
            n = 1;
            DelkaZbyva = L0 + 1;
        } else {
            DelkaProUsek = L0 / m;
            n = e + 2 * k + 1;
            DelkaZbyva = PoradiUsecky == 1 ? DelkaProUsek : DelkaProUsek / 2;
        }
    }
    bool hotovo = false;
    while (L > 0 && !hotovo) {
        if (DelkaZbyva > L) {
            if (!ZkracovatRohy) {
                if (TedKreslit && Line) Line(Kde, Data, -Poradi, AktX, AktY, x2, y2);
                DelkaZbyva -= L;
                AktX = x2;
                AktY = y2;
            } else {
                DelkaZbyva = L;
            }
            break;
        }
        double px, py;
        bool obycejne = true;
        const bool zacalVTomtoUseku = DelkaZbyva == DelkaProUsek;
        if (Proporcionalne && n == 1) {
            px = x2;
            py = y2;
            obycejne = false;
            roh = false;
        } else if (roh) {
            // Finds t on the new segment where the straight distance from the piece's start is
            // Delka, cutting across the corner. Start (8, 0), corner (10, 0), target (10, 10) and
            // Delka 5 give t = 0.458, the point (10, 4.58).
            const double dx = x2 - LastX, dy = y2 - LastY;
            const double wx = LastX - AktX, wy = LastY - AktY;
            const double a = dx * dx + dy * dy, b = 2 * (wx * dx + wy * dy), c = wx * wx + wy * wy - Delka * Delka;
            const double disk = b * b - 4 * a * c;
            if (disk >= 0 && a > 0) {
                double t = (-b - std::sqrt(disk)) / (2 * a);
                if (t < 0) t = (-b + std::sqrt(disk)) / (2 * a);
                if (t < 0 || t > 1) {
                    LastX = x2;
                    LastY = y2;
                    return;
                }
                px = LastX + t * dx;
                py = LastY + t * dy;
                // L is measured anew from the cut, so the subtraction below must take nothing off.
                DelkaZbyva = 0;
                L = std::hypot(x2 - px, y2 - py);
                obycejne = false;
            }
        }
        if (obycejne) {
            px = AktX + (x2 - AktX) * DelkaZbyva / L;
            py = AktY + (y2 - AktY) * DelkaZbyva / L;
        }
        if (TedKreslit && Line) {
            const bool kladne = roh || zacalVTomtoUseku || (Proporcionalne && PocetUsecek == 0 && n == 1);
            Line(Kde, Data, kladne ? Poradi : -Poradi, AktX, AktY, px, py);
        }
        ++Poradi;
        roh = false;
        if (ObJednu) TedKreslit = !TedKreslit;
        L -= DelkaZbyva;
        DelkaZbyva = DelkaProUsek;
        if (Proporcionalne) {
            --n;
            if (n <= 0) hotovo = true;
        }
        AktX = px;
        AktY = py;
    }
    LastX = x2;
    LastY = y2;
}
