#include "core/Barva.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace Barva {

namespace {

TColor ZQColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

// The desktop colours by their classic index, taken from the application's palette.
TColor BarvaSystemu(int index) {
    const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
    const auto barva = [&](QPalette::ColorGroup g, QPalette::ColorRole r) { return ZQColor(pal.color(g, r)); };
    using G = QPalette;
    switch (index) {
    case 0: return barva(G::Active, G::Button);           // scroll bar
    case 1: return barva(G::Active, G::Dark);             // desktop
    case 2: return barva(G::Active, G::Highlight);        // active caption
    case 3: return barva(G::Inactive, G::Button);         // inactive caption
    case 4: return barva(G::Active, G::Window);           // menu
    case 5: return barva(G::Active, G::Base);             // window
    case 6: return barva(G::Active, G::Shadow);           // window frame
    case 7: return barva(G::Active, G::WindowText);       // menu text
    case 8: return barva(G::Active, G::Text);             // window text
    case 9: return barva(G::Active, G::HighlightedText);  // caption text
    case 10: case 11: return barva(G::Active, G::Mid);    // borders
    case 12: return barva(G::Active, G::Dark);            // workspace
    case 13: return barva(G::Active, G::Highlight);
    case 14: return barva(G::Active, G::HighlightedText);
    case 15: return barva(G::Active, G::Button);          // button face
    case 16: return barva(G::Active, G::Mid);             // button shadow
    case 17: return barva(G::Disabled, G::Text);          // grey text
    case 18: return barva(G::Active, G::ButtonText);
    case 19: return barva(G::Inactive, G::WindowText);    // inactive caption text
    case 20: return barva(G::Active, G::Light);           // button highlight
    case 21: return barva(G::Active, G::Shadow);          // 3D dark shadow
    case 22: return barva(G::Active, G::Midlight);        // 3D light
    case 23: return barva(G::Active, G::ToolTipText);
    case 24: return barva(G::Active, G::ToolTipBase);
    case 26: return barva(G::Active, G::Link);            // hot-tracked item
    case 27: return barva(G::Active, G::Highlight);       // caption gradient
    case 28: return barva(G::Inactive, G::Button);
    case 29: return barva(G::Active, G::Highlight);       // menu highlight
    case 30: return barva(G::Active, G::Window);          // menu bar
    default: return 0;
    }
}

} // namespace

TColor SkutecnaBarva(TColor c) {
    if (c >= 0) return c;
    return BarvaSystemu(c & 0xFFFFFF);
}

TColor KontrastniBarva(TColor c) {
    c = SkutecnaBarva(c);
    const int jas = 299 * Cervena(c) + 587 * Zelena(c) + 114 * Modra(c);
    return jas > 127499 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

TAlphaColor ColorNaBgra(TColor c) { return BgraZRgb(SkutecnaBarva(c)); }

TAlphaColor ColorNaBgraAlfa(TColor c, float opacity) {
    // Round half to even, as everywhere else in the colour code. An opacity a little above 1
    // (sums of float factors) would otherwise wrap to an almost transparent alpha, and a NaN
    // has no integer at all: both are held within 0..1.
    const double o = std::isnan(opacity) ? 0.0 : std::clamp(double(opacity), 0.0, 1.0);
    const auto alfa = static_cast<uint32_t>(std::nearbyint(o * 255.0));
    return (ColorNaBgra(c) & 0x00FFFFFFu) | (alfa << 24);
}

uint8_t NejblizsiBarvaPalety(TColor c) {
    c = SkutecnaBarva(c);
    const int r = Cervena(c), g = Zelena(c), b = Modra(c);
    int nejlepsi = 0;
    int nejmensi = INT32_MAX;
    for (int i = 0; i < 256; ++i) {
        const int dr = Cervena(Paleta[i]) - r, dg = Zelena(Paleta[i]) - g, db = Modra(Paleta[i]) - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < nejmensi) {
            nejmensi = d;
            nejlepsi = i;
        }
    }
    return uint8_t(nejlepsi);
}

QImage VytvorSachovnici() {
    QImage img(8, 8, QImage::Format_RGB888);
    for (int y = 0; y < 8; ++y) {
        uchar *radek = img.scanLine(y);
        for (int x = 0; x < 8; ++x) {
            const bool seda = (x < 4) == (y < 4);
            const uchar v = seda ? 204 : 255;
            radek[3 * x] = radek[3 * x + 1] = radek[3 * x + 2] = v;
        }
    }
    return img;
}

const QImage &Sachovnice() {
    static const QImage s = VytvorSachovnici();
    return s;
}

} // namespace Barva
