#include "printing/TiskarnaQt.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

tSchopnostiTiskarny tTiskarnaQt::DejSchopnosti() const {
    tSchopnostiTiskarny s;
    const int dpi = fTiskarna.resolution();
    s.BitsPixel = fTiskarna.depth();
    s.Planes = 1;
    s.LogPixelsX = dpi;
    s.LogPixelsY = dpi;
    if (dpi <= 0) return s;
    // The unprintable margins are the printer's minimum margins, not the margins the user
    // may have set for the page. Sizes come in millimetres: Qt's pixel rectangles go
    // through whole points and would make an A4 sheet 209.9 mm wide.
    QPageLayout rozvrzeni = fTiskarna.pageLayout();
    rozvrzeni.setMode(QPageLayout::StandardMode);
    rozvrzeni.setMargins(rozvrzeni.minimumMargins());
    const QRectF papir = rozvrzeni.fullRect(QPageLayout::Millimeter);
    const QRectF tisk = rozvrzeni.paintRect(QPageLayout::Millimeter);
    auto px = [dpi](double mm) { return static_cast<int32_t>(std::lround(mm / 25.4 * dpi)); };
    s.PhysicalWidth = px(papir.width());
    s.PhysicalHeight = px(papir.height());
    s.PhysicalOffsetX = px(tisk.left() - papir.left());
    s.PhysicalOffsetY = px(tisk.top() - papir.top());
    s.HorzRes = px(tisk.width());
    s.VertRes = px(tisk.height());
    return s;
}
