/*
 * Puts one 3D view on a page. VytiskniOkno fits a window's picture into the page area and passes
 * millimetres to Vytiskni_GL, which converts them to device pixels, opens the painter and has
 * VykresliNaStranku render the view through Velke3D. Failures travel up as exceptions:
 * VykresliNaStranku only restores the painter's state, while Vytiskni_GL ends the job through
 * ZrusTisk before passing them on.
 */
#include "printing/Tisk3D.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Velke3D.h"
#include "project/Vykres.h"

namespace Tisk3D {

// The quotient plus one keeps the reduced side below the limit: 25,000 pixels give 3 and render as
// 8,333, while exactly 10,000 still give 1.
int Zmenseni(int w, int h) {
    const int m = std::max(w, h);
    return m > kNejvetsiStrana ? m / kNejvetsiStrana + 1 : 1;
}

void VykresliNaStranku(tProjekt &p, QPainter &malir, int dpi, tParPerspektivaObj *persp, tParAxonometrieObj *axon,
                       const QRect &cil, double meritko, bool bezPozadi, const tViditelnostVrstev *vrstvy,
                       const std::function<void(int, int)> &prubeh, const QSize &maxDlazdice) {
    if (!persp && !axon) return;
    if (dpi <= 0 || cil.width() <= 0 || cil.height() <= 0)
        throw ExHortana(QStringLiteral("Pohled nelze vytisknout: plocha tisku nemá žádnou velikost."));
    // Above 10,000 printer pixels the picture renders smaller and each tile is stretched back:
    // the number of tiles stays bounded whatever the printer's resolution.
    const int k = Zmenseni(cil.width(), cil.height());
    // The division drops up to k - 1 pixels at the right and bottom edges. The lower bound of 1
    // matters for thin strips: 2 pixels at k = 3 would otherwise become 0.
    const int w = std::max(1, cil.width() / k), h = std::max(1, cil.height() / k);
    tPlatno Kde;
    Kde.Tisk = true;
    Kde.Perspektiva = persp != nullptr;
    if (persp)
        Kde.Par3D = persp;
    else
        Kde.Par3D = axon;
    Kde.Projekt = &p;
    Kde.dpiX = Kde.dpiY = dpi;
    // The reduced picture keeps the printer's dpi, so its paper width shrinks by k and the scale
    // grows by k to cover the same garden. At 1200 dpi, 12,000 pixels reduce to 6,000, or 0.127 m;
    // at scale 200 instead of 100 that is still 25.4 m.
    Kde.Meritko = k * (persp ? 100 : meritko);
    Kde.TexturyBarvou = p.Vykres.TexturyBarvou;

    // Tiles land in device pixels; the caller's transformation and state come back afterwards.
    malir.save();
    malir.resetTransform();
    // Tiles are photographs of the scene: kept as they are rendered.
    malir.setRenderHint(QPainter::LosslessImageRendering, true);
    const QRect cely(0, 0, w, h);
    try {
        if (persp)
            Velke3D::VykresliVelke_GL(p, &Kde, &malir, cil.left(), cil.top(), k, cely, cely, persp, bezPozadi, prubeh,
                                      vrstvy, maxDlazdice);
        else
            Velke3D::VykresliVelke_GL_Axon(p, &Kde, &malir, cil.left(), cil.top(), k, cely,
                                           w / double(dpi) * 25.4 / 1000, cely, axon, bezPozadi, prubeh, vrstvy,
                                           maxDlazdice);
    } catch (...) {
        malir.restore();
        throw;
    }
    malir.restore();
}

// The job is aborted before the painter ends, because ending it normally would complete the job.
// The file is removed last, once the painter no longer writes to it.
void ZrusTisk(QPrinter &tiskarna, QPainter &malir) {
    tiskarna.abort();
    if (malir.isActive()) malir.end();
    if (tiskarna.outputFormat() == QPrinter::PdfFormat && !tiskarna.outputFileName().isEmpty())
        QFile::remove(tiskarna.outputFileName());
}

void Vytiskni_GL(tProjekt &p, QPrinter &tiskarna, tParPerspektivaObj *persp, tParAxonometrieObj *axon,
                 double sirkaMm, double vyskaMm, double vlevoMm, double nahoreMm, double meritko, bool bezPozadi,
                 const std::function<void(int, int)> &prubeh, const QSize &maxDlazdice) {
    if (!persp && !axon) return;
    const int dpi = tiskarna.resolution();
    const int w = int(std::lround(dpi * sirkaMm / 25.4)), h = int(std::lround(dpi * vyskaMm / 25.4));
    // Checked before the painter begins, so a picture without a size does not start a print job.
    if (dpi <= 0 || w <= 0 || h <= 0)
        throw ExHortana(QStringLiteral("Pohled nelze vytisknout: plocha tisku nemá žádnou velikost."));
    QPainter malir;
    if (!malir.begin(&tiskarna))
        throw ExHortana(QStringLiteral("Tisk se nepodařilo zahájit. Zkontrolujte prosím tiskárnu."));
    // The painter's origin is the corner of the printable area unless the whole paper is used.
    const QPoint okraj = tiskarna.fullPage() ? QPoint() : tiskarna.pageLayout().paintRectPixels(dpi).topLeft();
    // At 600 dpi, 10 mm from the paper's edge are 236 pixels; with a printable area starting at
    // pixel 100 the picture goes to 136.
    const int plusX = int(std::lround(dpi * vlevoMm / 25.4)) - okraj.x();
    const int plusY = int(std::lround(dpi * nahoreMm / 25.4)) - okraj.y();
    try {
        VykresliNaStranku(p, malir, dpi, persp, axon, QRect(plusX, plusY, w, h), meritko, bezPozadi, nullptr, prubeh,
                          maxDlazdice);
    } catch (...) {
        ZrusTisk(tiskarna, malir);
        throw;
    }
    if (!malir.end()) throw ExHortana(QStringLiteral("Tisk se nepodařilo dokončit."));
}

void VytiskniOkno(tProjekt &p, QPrinter &tiskarna, tParPerspektivaObj *persp, tParAxonometrieObj *axon,
                  const QSize &okno, double sirkaZahradyM, const QSize &maxDlazdice) {
    if (okno.isEmpty()) return;
    const QRectF plocha = tiskarna.fullPage() ? tiskarna.pageLayout().fullRect(QPageLayout::Millimeter)
                                              : tiskarna.pageLayout().paintRect(QPageLayout::Millimeter);
    // Tries the full width first and falls back to the full height. In an area of 190 x 277 mm a
    // 600 x 1200 window would be 380 mm high, so it becomes 138.5 x 277.
    double s = plocha.width(), v = s * okno.height() / okno.width();
    if (v > plocha.height()) {
        v = plocha.height();
        s = v * okno.width() / okno.height();
    }
    // Measured from the paper's corner, hence the added plocha.left() and top(); Vytiskni_GL takes
    // the printable area's offset off again.
    const double vlevo = plocha.left() + (plocha.width() - s) / 2, nahore = plocha.top() + (plocha.height() - v) / 2;
    // The axonometry shows on paper the garden the window shows.
    const double meritko = axon && s > 0 ? sirkaZahradyM / (s / 1000) : 100;
    // For 20 m of garden on a picture 190 mm wide the axonometry's scale is 20 / 0.19, about
    // 105.3.
    Vytiskni_GL(p, tiskarna, persp, axon, s, v, vlevo, nahore, meritko, false, {}, maxDlazdice);
}

}  // namespace Tisk3D
