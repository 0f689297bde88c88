/*
 * Turns the pixel sizes and resolution of a printer or an export page into millimetres, reads a
 * text of page ranges and names the smallest ISO paper for a sheet. Both ways of filling
 * tInfoOStrance, from a size in millimetres or from a printer, first set the dpi and pixel fields
 * and then call MilimetryZPixelu, which derives the millimetre fields from them. That order has to
 * stay, because the conversion reads nothing else.
 */
#include "printing/Tisk.h"

#include <cmath>
#include <limits>

#include "core/Chyby.h"
#include "printing/Tiskarna.h"

namespace {

// a / b rounded to the nearest integer, ties to even (b > 0).
int64_t DelZaokrouhliNaSudou(int64_t a, int64_t b) {
    // Division truncates towards zero, so a negative remainder is shifted to get the floor and 0
    // <= r < b. For -25 / 10 that gives q = -3, r = 5; the tie then meets an odd q and the result
    // is -2.
    int64_t q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q & 1))) ++q;
    return q;
}

// Round to the nearest integer, ties to even, kept inside the Int32 range.
int32_t ZaokrouhliNaInt32(double x) {
    const double r = std::nearbyint(x);
    // NaN would fail both range tests below and reach the cast, where its conversion is undefined.
    if (std::isnan(r)) return 0;
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

double PxNaMm(int32_t px, int32_t dpi) { return px * 25.4 / dpi; }

// The millimetre values of one direction from the device pixels; all zero for a device
// without a resolution in that direction.
void MilimetryZPixelu(int32_t dpi, int32_t offsetPx, int32_t tiskPx, int32_t papirPx,
                      Currency &okrajPresne, Currency &okraj, double &tiskPresne, Currency &tisk,
                      Currency &papirPresne, Currency &papir, Currency &protiPresne, Currency &proti) {
    if (dpi > 0) {
        okrajPresne = Currency::ZDouble(PxNaMm(offsetPx, dpi));
        // Up to the next 0.1 mm; a remainder below a thousandth of a tenth is dropped.
        okraj = Currency::ZRaw((10 * okrajPresne.Raw() + 9990) / Currency::Jednotka * 1000);
        tiskPresne = PxNaMm(tiskPx, dpi);
        // Cut down to 0.1 mm, so the printable length is not overstated: 4960 px at 600 dpi are
        // 209.973 mm and give 209.9.
        tisk = Currency::ZRaw(static_cast<int64_t>(std::trunc(10 * tiskPresne)) * 1000);
        papirPresne = Currency::ZDouble(PxNaMm(papirPx, dpi));
        papir = Currency::ZRaw(DelZaokrouhliNaSudou(10 * papirPresne.Raw(), Currency::Jednotka) * 1000);
    } else {
        okrajPresne = okraj = tisk = papirPresne = papir = Currency();
        tiskPresne = 0;
    }
    // The opposite margin is what remains of the paper.
    protiPresne = Currency::ZDouble((papirPresne - okrajPresne).Double() - tiskPresne);
    // Taken from the rounded values, so both margins and the printable length add up exactly to
    // the rounded paper size.
    proti = papir - okraj - tisk;
}

void MilimetryZPixelu(tInfoOStrance &s) {
    MilimetryZPixelu(s.DpiX, s.xOffsetPx, s.PotisknutelnaSirkaPx, s.StrSirkaPx, s.OkrajLevyMmPresne,
                     s.OkrajLevyMm, s.PotisknutelnaSirkaMmPresne, s.PotisknutelnaSirkaMm, s.StrSirkaMmPresne,
                     s.StrSirkaMm, s.OkrajPravyMmPresne, s.OkrajPravyMm);
    MilimetryZPixelu(s.DpiY, s.yOffsetPx, s.PotisknutelnaVyskaPx, s.StrVyskaPx, s.OkrajHorniMmPresne,
                     s.OkrajHorniMm, s.PotisknutelnaVyskaMmPresne, s.PotisknutelnaVyskaMm, s.StrVyskaMmPresne,
                     s.StrVyskaMm, s.OkrajDolniMmPresne, s.OkrajDolniMm);
}

}  // namespace

void tInfoOStrance::PripravInfoOStranceProExport(double aSirkaMm, double aVyskaMm, double aOffsetXMm,
                                                 double aOffsetYMm, int32_t aDpi) {
    *this = tInfoOStrance();
    BitsPerPixel = 24;
    DpiX = DpiY = PouzitRozliseni = aDpi;
    xOffsetPx = ZaokrouhliNaInt32(aOffsetXMm / 25.4 * aDpi);
    yOffsetPx = ZaokrouhliNaInt32(aOffsetYMm / 25.4 * aDpi);
    // Up unless the fraction is below 0.0001: a page never loses a pixel column.
    PotisknutelnaSirkaPx = ZaokrouhliNaInt32(aDpi * aSirkaMm / 25.4 + 0.4999);
    // A height of 35 mm at 96 dpi is 132.28 px; with the addend, 132.78 rounds to 133, where plain
    // rounding would give 132.
    PotisknutelnaVyskaPx = ZaokrouhliNaInt32(aDpi * aVyskaMm / 25.4 + 0.4999);
    StrSirkaPx = PotisknutelnaSirkaPx;
    StrVyskaPx = PotisknutelnaVyskaPx;
    PocetX = PocetY = 1;
    MilimetryZPixelu(*this);
}

// A separator or a dash closes the number before it, and the full stop appended to the text closes
// the last one. With aLim 10, "1-3,6" adds 1 at the dash, 1 to 3 at the comma and 6 at the end, so
// the start of a range stands in the list twice.
void tSeznamStranek::NastavStranky(const QString &aStranky, int32_t aLim) {
    QString text;
    // If spaces stayed in, the one after the dash in "1 - 3" would end the range.
    for (QChar ch : aStranky)
        if (ch != u' ') text += ch;
    text += u'.';
    clear();

    // The limit keeps every number at most aLim + 1, so a number of any length is read
    // without overflow: what lies beyond the last page is never added.
    const int64_t strop = int64_t(aLim) + 1;
    int64_t zacatek = 1;
    bool rozsah = false;
    bool maCislo = false;
    int64_t cislo = 0;
    auto ukonciCislo = [&]() {
        if (!maCislo) return;
        // With aLim 10 a typed 99 becomes 11: alone it is not added, as the end of a range it
        // stops at 10, and a range starting there is empty.
        const int64_t n = std::min(cislo, strop);
        if (!rozsah) {
            if (n <= aLim) append(static_cast<int32_t>(n));
        } else {
            const int64_t konec = std::min<int64_t>(n, aLim);
            for (int64_t i = zacatek; i <= konec; ++i) append(static_cast<int32_t>(i));
        }
        // The closed number is the start of a following range; before the first number the start
        // is 1, so "-4" gives 1 to 4.
        zacatek = n;
        maCislo = false;
        cislo = 0;
    };
    for (QChar ch : text) {
        if (ch >= u'0' && ch <= u'9') {
            maCislo = true;
            cislo = std::min<int64_t>(cislo * 10 + (ch.unicode() - u'0'), std::max<int64_t>(strop, 0) + 1);
        } else if (ch == u' ' || ch == u',' || ch == u'.' || ch == u':' || ch == u';') {
            ukonciCislo();
            rozsah = false;
        } else if (ch == u'-') {
            // The number before the dash must be closed while rozsah still has its old value, or
            // it would be taken for the end of a range.
            ukonciCislo();
            rozsah = true;
        } else {
            throw ExHortana(QStringLiteral("Zadaný rozsah stránek obsahuje neplatný znak ('%1').").arg(ch));
        }
    }
}

namespace Tisk {

const tFormatPapiru FormatyPapiru[6] = {
    {Currency::ZCelych(841), Currency::ZCelych(1189)}, {Currency::ZCelych(594), Currency::ZCelych(841)},
    {Currency::ZCelych(420), Currency::ZCelych(594)},  {Currency::ZCelych(297), Currency::ZCelych(420)},
    {Currency::ZCelych(210), Currency::ZCelych(297)},  {Currency::ZCelych(148), Currency::ZCelych(210)},
};

void NactiInfoOStranceZTiskarny(tInfoOStrance &aStranka, const ITiskarna &tiskarna) {
    const tSchopnostiTiskarny s = tiskarna.DejSchopnosti();
    aStranka.BitsPerPixel = s.BitsPixel * s.Planes;
    aStranka.DpiX = s.LogPixelsX;
    aStranka.DpiY = s.LogPixelsY;
    aStranka.xOffsetPx = s.PhysicalOffsetX;
    aStranka.yOffsetPx = s.PhysicalOffsetY;
    aStranka.PotisknutelnaSirkaPx = s.HorzRes;
    aStranka.PotisknutelnaVyskaPx = s.VertRes;
    aStranka.StrSirkaPx = s.PhysicalWidth;
    aStranka.StrVyskaPx = s.PhysicalHeight;
    MilimetryZPixelu(aStranka);
}

void DejNazevFormatuPapiru(Currency aSirka, Currency aVyska, int32_t &aIndex, QString &aNazev,
                           bool &aNaSirku) {
    // The table runs from the largest paper to the smallest, so searching from index 5 down finds
    // the smallest that fits.
    auto najdi = [](Currency kratsi, Currency delsi) {
        for (int i = 5; i >= 0; --i)
            if (FormatyPapiru[i].Kratsi >= kratsi && FormatyPapiru[i].Delsi >= delsi) return i;
        return -1;
    };
    const int naVysku = najdi(aSirka, aVyska);
    const int naSirku = najdi(aVyska, aSirka);
    // A higher index is a smaller paper. A 297 x 210 sheet needs A3 upright but fits A4 turned, so
    // 3 < 4 picks A4 in landscape; a tie stays upright.
    if (naVysku < naSirku) {
        aIndex = naSirku;
        aNaSirku = true;
    } else {
        aIndex = naVysku;
        aNaSirku = naVysku == -1 && naSirku == -1 && aSirka > aVyska;
    }
    aNazev = aIndex >= 0 ? QStringLiteral("A%1").arg(aIndex) : QString();
}

}  // namespace Tisk
