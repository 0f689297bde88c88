// Printing and export of a print layout: printers and PDF pages get each page drawn once
// through the painter canvas, so lines stay lines and text stays text; only the picture
// export renders pixels, in tiles.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/Tisk3D.h"
#include "project/Projekt.h"

namespace RozvrzeniTisku {
// Zero or a negative value means that no resolution was chosen and gives 600; others are limited
// to 10 to 10,000, so 5 becomes 10.
int32_t RozliseniVykresleni(int32_t pouzitRozliseni) {
    if (pouzitRozliseni <= 0) return 600;
    return std::clamp(pouzitRozliseni, 10, 10000);
}
}  // namespace RozvrzeniTisku

namespace {

// Printing reports a sheet without a positive size as an error, whereas the single-page and
// picture outputs below just return.
void OverRozmery(const tRozvrzeniTisku &rt) {
    if (rt.Sirka.Raw() <= 0 || rt.Vyska.Raw() <= 0)
        throw ExHortana(QStringLiteral("Rozvržení tisku \"%1\" nemá kladnou šířku a výšku, není co vytisknout.")
                            .arg(rt.Nazev));
}

// Draws the page set up in the context on the painter, scaled from the render resolution
// to the painter's device.
void KresliNaPainter(const tRozvrzeniTisku &rt, QPainter &painter, tPlatno &platno, const tInfoOStrance &s,
                     const tPodkladyKVystupu &podklady, double meritkoZarizeni) {
    // The save is matched by a restore on both ways out, so the scaling of one page does not
    // multiply into the next.
    painter.save();
    if (meritkoZarizeni != 1) painter.scale(meritkoZarizeni, meritkoZarizeni);
    try {
        rt.PripravPlatnoProCil(platno, &painter);
        platno.UniCanvas->BeginDraw();
        rt.KresliStranku(platno, s, podklady, true);
        platno.UniCanvas->EndDraw();
    } catch (...) {
        // The canvas was set up for this painter, and the same tPlatno serves the next page, so it
        // is released on failure as well as on success.
        platno.UvolniUniCanvas();
        painter.restore();
        throw;
    }
    platno.UvolniUniCanvas();
    painter.restore();
}

// Factor from render pixels to device pixels: rendering at 600 dpi for a 1200 dpi device gives 2.
// An inactive painter has no device and gets 1. The horizontal dpi serves both directions.
double MeritkoZarizeni(const QPainter &painter, int32_t rozliseni) {
    const QPaintDevice *d = painter.device();
    if (!d || rozliseni <= 0) return 1;
    const int dpi = d->logicalDpiX();
    return dpi > 0 ? double(dpi) / rozliseni : 1;
}

}  // namespace

// Walks the layout's pages with ProjdiStranky and prints those whose number is in the list. The
// list is only asked for membership, so neither its order nor repeated numbers change the output.
void tRozvrzeniTisku::VytiskniNove(const tInfoOStrance &aS, tProjekt *pr, const tSeznamStranek &tisknoutStranky,
                                   QPrinter &tiskarna) const {
    OverRozmery(*this);
    tInfoOStrance s = aS;
    const int32_t rozliseni = RozvrzeniTisku::RozliseniVykresleni(s.PouzitRozliseni);
    // Drawing is computed at the render resolution, not the printer's; the factor k makes up the
    // difference on the painter. The change is made in a copy, so the caller's record stays as it
    // was.
    s.DpiX = s.DpiY = rozliseni;
    tPodkladyKVystupu podklady;
    podklady.AktualniViditelnostVrstev = DejViditelneVrstvy();
    podklady.MaxVelikostDilku = 8192;
    // The painter's origin becomes the corner of the paper instead of the printable area; this is
    // set before the painter begins.
    tiskarna.setFullPage(true);
    tiskarna.setDocName(Nazev);
    QPainter painter;
    if (!painter.begin(&tiskarna))
        throw ExHortana(QStringLiteral("Tisk rozvržení \"%1\" se nepodařilo zahájit. Zkontrolujte prosím tiskárnu.")
                            .arg(Nazev));
    // Needs the painter already begun, since the device is read from it.
    const double k = MeritkoZarizeni(painter, rozliseni);
    tPlatno platno;
    // Beginning the painter opens the first page, so a new page is requested only ahead of the
    // second and later printed ones. Requesting it after each page would leave a blank sheet at
    // the end.
    bool prvni = true;
    try {
        ProjdiStranky(platno, s, pr, podklady, [&](int32_t cislo, int32_t, int32_t) {
            if (!tisknoutStranky.Obsahuje(cislo)) return true;
            if (!prvni && !tiskarna.newPage())
                throw ExHortana(QStringLiteral("Tiskárna nepřijala další stránku."));
            prvni = false;
            KresliNaPainter(*this, painter, platno, s, podklady, k);
            return true;
        });
    } catch (...) {
        // A page that failed (a 3D view that cannot be rendered, a printer that refused a
        // page) ends the whole job, leaving no half-printed file.
        Tisk3D::ZrusTisk(tiskarna, painter);
        throw;
    }
    painter.end();
}

// Draws one page on a painter that the caller began and will end. The result is false when the
// sheet has no positive size or the walk meets no page with this number; a drawing failure passes
// on as an exception.
bool tRozvrzeniTisku::VytiskniJednuStrankuNaPainter(QPainter &painter, int32_t aCisloStranky,
                                                    const tInfoOStrance &aS, tProjekt *pr, bool aJenNahled,
                                                    tPlatnoChybyPriVykreslovani *chyby) const {
    if (Sirka.Raw() <= 0 || Vyska.Raw() <= 0) return false;
    tInfoOStrance s = aS;
    const int32_t rozliseni = RozvrzeniTisku::RozliseniVykresleni(s.PouzitRozliseni);
    s.DpiX = s.DpiY = rozliseni;
    tPodkladyKVystupu podklady;
    podklady.AktualniViditelnostVrstev = DejViditelneVrstvy();
    podklady.MaxVelikostDilku = 4096;
    const double k = MeritkoZarizeni(painter, rozliseni);
    tPlatno platno;
    platno.JenNahled = aJenNahled;
    bool nakresleno = false;
    ProjdiStranky(platno, s, pr, podklady, [&](int32_t cislo, int32_t, int32_t) {
        if (cislo != aCisloStranky) return true;
        KresliNaPainter(*this, painter, platno, s, podklady, k);
        nakresleno = true;
        // Stops the walk, as the wanted page is done.
        return false;
    });
    // Problems gathered while drawing are added to the caller's list, behind what it already
    // holds.
    if (chyby) chyby->append(platno.ChybyPriVykreslovani);
    return nakresleno;
}

// Renders the whole layout as a single sheet into an image the caller has allocated; the image's
// size alone decides the resolution. Coordinates are millimetres with the origin in the sheet's
// centre and y pointing up, so a 210 x 297 sheet has its top-left corner at (-105, 148.5).
void tRozvrzeniTisku::ExportujNove(tProjekt *pr, QImage &aCil, bool aNastavitBilePozadi, int32_t aMaxDilek) const {
    if (aCil.isNull() || Sirka.Raw() <= 0 || Vyska.Raw() <= 0) return;
    const double sirkaMm = Sirka.Double(), vyskaMm = Vyska.Double();
    tInfoOStrance s;
    // The 96 dpi only serves to fill the record; DpiX and DpiY get the image's real values further
    // down.
    s.PripravInfoOStranceProExport(sirkaMm, vyskaMm, 0, 0, 96);
    tPodkladyKVystupu podklady;
    podklady.AktualniViditelnostVrstev = DejViditelneVrstvy();
    podklady.MaxVelikostDilku = aMaxDilek;
    podklady.CelkovaSirkaPx = aCil.width();
    podklady.CelkovaVyskaPx = aCil.height();
    podklady.AktPoziceX = Currency::ZDouble(-sirkaMm / 2);
    podklady.AktPoziceY = Currency::ZDouble(vyskaMm / 2);
    podklady.StredPresahuX1 = podklady.AktPoziceX;
    podklady.StredPresahuY1 = podklady.AktPoziceY;

    tPlatno platno;
    platno.Tisk = true;
    platno.AktRT = this;
    platno.Projekt = pr;
    platno.Meritko = 1;
    platno.fKX = aCil.width() / sirkaMm;
    // Negative because image rows run downwards while the sheet's y axis points up.
    platno.fKY = -aCil.height() / vyskaMm;
    // An image 2480 pixels wide for 210 mm gives 299.96, rounded to 300.
    platno.dpiX = int(std::lround(aCil.width() / sirkaMm * 25.4));
    platno.dpiY = int(std::lround(aCil.height() / vyskaMm * 25.4));
    platno.fKoef = platno.fKX;
    const double px = 1 / platno.fKX;
    // The squares of one pixel and, below, of three pixels, both in millimetres.
    platno.BezierNLQ1 = px * px;
    platno.BezierNLQ0 = 9 * px * px;
    platno.PosunX = -sirkaMm / 2;
    platno.PosunY = vyskaMm / 2;
    platno.PlusX = platno.PlusY = 0;
    platno.LimX1 = -sirkaMm / 2;
    platno.LimX2 = sirkaMm / 2;
    platno.LimY1 = -vyskaMm / 2;
    platno.LimY2 = vyskaMm / 2;
    platno.TiskClipRectMm.Left = -sirkaMm / 2;
    platno.TiskClipRectMm.Top = vyskaMm / 2;
    platno.TiskClipRectMm.Right = sirkaMm / 2;
    platno.TiskClipRectMm.Bottom = -vyskaMm / 2;
    platno.NastavBarvyBgra(0xFFFFFFFFu);
    platno.RastrKrat = 1;
    s.DpiX = platno.dpiX;
    s.DpiY = platno.dpiY;

    // Copying rows directly requires the target to have the 4-byte premultiplied format; any other
    // format, or a white background, goes through a painter that converts.
    const bool primo = !aNastavitBilePozadi && aCil.format() == QImage::Format_ARGB32_Premultiplied;
    std::unique_ptr<QPainter> cil;
    if (!primo) cil = std::make_unique<QPainter>(&aCil);
    ProvedPainterVystupStranky(platno, s, podklady, false, aNastavitBilePozadi,
                               [&](const QImage &dilek, const QRect &kde) {
                                   // The copy does not clip, so kde has to lie wholly inside the
                                   // target. Rows are copied one by one because the two images
                                   // have different widths in general.
                                   if (primo) {
                                       // Premultiplied values go straight into the target's rows.
                                       for (int y = 0; y < dilek.height(); ++y)
                                           std::memcpy(aCil.scanLine(kde.top() + y) + 4 * kde.left(),
                                                       dilek.constScanLine(y), size_t(4 * dilek.width()));
                                   } else {
                                       // Source mode replaces the target's pixels, alpha included;
                                       // the default mode would blend transparent parts with what
                                       // the image held before.
                                       cil->setCompositionMode(QPainter::CompositionMode_Source);
                                       cil->drawImage(kde.topLeft(), dilek);
                                   }
                                   return true;
                               });
}

namespace RozvrzeniTisku {

// Number of pages of length S that cover the length W. O1 and P3 are the margins at the sheet's
// outer ends, O3 and P1 those at the joins, and neighbouring pages share presah. With S = 210, all
// margins 5 and an overlap of 10, W = 200 takes 1 page and W = 390 takes 2.
int64_t PocetStranek(Currency W, Currency S, Currency O1, Currency O3, Currency P1, Currency P3, Currency presah) {
    if (W <= S - O1 - P3) return 1;
    const Currency o = W - (S - O1 - P1) - (S - O3 - P3) + presah;
    if (o.Raw() <= 0) return 2;
    // Length that each middle page adds. In the same example W = 700 leaves o = 310 beyond two
    // pages, r is 190, and 310 / 190 + 3 makes 4 pages.
    const Currency r = S - O3 - P1 - presah;
    // A middle page that adds nothing can never close the gap, so 0 reports that no number of
    // pages is enough.
    if (r.Raw() <= 0) return 0;
    return o.Raw() / r.Raw() + 3;
}

// Needs the device margins and paper size in s beforehand. The layout's least margins apply only
// at the sheet's outer edges; at the joins the printer's own margin is enough. With a device
// margin of 4.3 mm and MinLevy 10, the first column starts at 10 and the others at 4.3.
bool NastavOkrajeAPocty(tInfoOStrance &s, const tRozvrzeniTisku &rt, int64_t *celkem) {
    if (!rt.AzKeKrajum) {
        s.PouzitOkrajL1Mm = std::max(s.OkrajLevyMm, rt.MinLevy);
        s.PouzitOkrajL3Mm = s.OkrajLevyMm;
        s.PouzitOkrajP1Mm = s.OkrajPravyMm;
        s.PouzitOkrajP3Mm = std::max(s.OkrajPravyMm, rt.MinPravy);
        s.PouzitOkrajH1Mm = std::max(s.OkrajHorniMm, rt.MinHorni);
        s.PouzitOkrajH3Mm = s.OkrajHorniMm;
        s.PouzitOkrajD1Mm = s.OkrajDolniMm;
        s.PouzitOkrajD3Mm = std::max(s.OkrajDolniMm, rt.MinDolni);
    } else {
        s.PouzitOkrajL1Mm = s.PouzitOkrajL3Mm = s.PouzitOkrajP1Mm = s.PouzitOkrajP3Mm = Currency();
        s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = Currency();
    }
    const int64_t x = PocetStranek(rt.Sirka, s.StrSirkaMm, s.PouzitOkrajL1Mm, s.PouzitOkrajL3Mm, s.PouzitOkrajP1Mm,
                                   s.PouzitOkrajP3Mm, rt.PresahX);
    const int64_t y = PocetStranek(rt.Vyska, s.StrVyskaMm, s.PouzitOkrajH1Mm, s.PouzitOkrajH3Mm, s.PouzitOkrajD1Mm,
                                   s.PouzitOkrajD3Mm, rt.PresahY);
    // The product saturates instead of overflowing for absurd sheets.
    const int64_t soucin = (x > 0 && y > std::numeric_limits<int64_t>::max() / x) ? std::numeric_limits<int64_t>::max()
                                                                                    : x * y;
    const bool prilis = soucin > kMaxPocetStranek;
    // Stored before the limit is applied, so the caller learns the total even when it is refused.
    if (celkem) *celkem = soucin;
    if (prilis) {
        // The counts are cleared so that no tiling from an earlier call remains in the record.
        s.PocetX = s.PocetY = 0;
        return false;
    }
    s.PocetX = int32_t(x);
    s.PocetY = int32_t(y);
    return true;
}

// Four bytes for each pixel, in 64-bit arithmetic so that large pages do not overflow an int. A4
// at 300 dpi is 2480 x 3508 pixels, or 34,799,360 bytes.
int64_t PametStranky(double sirkaMm, double vyskaMm, int32_t dpi) {
    const int64_t w = int64_t(std::nearbyint(sirkaMm / 25.4 * dpi));
    const int64_t h = int64_t(std::nearbyint(vyskaMm / 25.4 * dpi));
    return w * h * 4;
}

// A megabyte is 1,000,000 bytes here, rounded to one decimal: the A4 page above comes to 34.8.
QString PametMBText(int64_t bajty) {
    const double mb = std::round(double(bajty) / 1000000.0 * 10) / 10;
    return UNI::KratkyTvarCisla(mb);
}

}  // namespace RozvrzeniTisku
