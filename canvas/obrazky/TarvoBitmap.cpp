/*
 * Keeps the pixels in a single owned array whose row 0 is the bottom one, and turns the rows over
 * whenever they pass to or from a top-down QImage. SetSize replaces the array and so discards the
 * picture; Init then fills it with the initial colour. A bitmap without an array counts as empty,
 * and the pixel methods and drawing return early on it.
 */
#include "canvas/obrazky/TarvoBitmap.h"

#include <QPainter>
#include <cstring>
#include <new>

tTarvoRGBA tTarvoRGBA::Create(uint32_t hodnota) {
    tTarvoRGBA p;
    // On a little-endian machine this undoes Hodnota: 0xFF112233 gives B 0x33, G 0x22, R 0x11 and
    // A 0xFF.
    std::memcpy(static_cast<void *>(&p), &hodnota, 4);
    return p;
}

tTarvoRGBA tTarvoRGBA::CreateColor(TColor barva) {
    const TColor c = Barva::SkutecnaBarva(barva);
    return Create(uint8_t(Barva::Cervena(c)), uint8_t(Barva::Zelena(c)), uint8_t(Barva::Modra(c)), 255);
}

tTarvoBitmap::tTarvoBitmap(int sirka, int vyska, tTarvoRGBA pocatecniBarva) : fInitColor(pocatecniBarva) {
    // Inside a constructor these virtual calls run this class's versions, even when a derived
    // object is being built.
    SetSize(sirka, vyska);
    Init();
}

void tTarvoBitmap::SetSize(int sirka, int vyska) {
    fData.reset();
    fDataSize = 0;
    fWidth = std::max(sirka, 0);
    fHeight = std::max(vyska, 0);
    const uint64_t pocet = uint64_t(fWidth) * uint64_t(fHeight);
    // A single zero side is kept, so SetWidth(5) and then SetHeight(3) on an empty bitmap end with
    // 15 pixels.
    if (pocet == 0) return;
    // 0x3FFFFFFF pixels of 4 bytes are 4,294,967,292 bytes, the last whole pixel count that fits.
    if (pocet > 0x3FFFFFFFu / 1) {  // keeps DataSize within 32 bits
        fWidth = fHeight = 0;
        throw std::bad_alloc();
    }
    try {
        fData.reset(new tTarvoRGBA[pocet]);
    } catch (...) {
        fWidth = fHeight = 0;
        throw;
    }
    fDataSize = uint32_t(pocet * 4);
}

void tTarvoBitmap::ClearData() {
    fData.reset();
    fDataSize = 0;
    fWidth = fHeight = 0;
}

void tTarvoBitmap::Init() {
    if (!fData) return;
    const size_t n = size_t(fWidth) * fHeight;
    std::fill(fData.get(), fData.get() + n, fInitColor);
}

tTarvoRGBA *tTarvoBitmap::GetScanline(int radek) {
    if (!fData || radek < 0 || radek >= fHeight) return nullptr;
    return fData.get() + size_t(radek) * fWidth;
}

// Copies the size and the pixels but leaves this bitmap's initial colour alone; a null source just
// empties it.
void tTarvoBitmap::Assign(const tTarvoBitmap *zdroj) {
    ClearData();
    if (!zdroj) return;
    SetSize(zdroj->fWidth, zdroj->fHeight);
    if (fData && zdroj->fData) std::memcpy(fData.get(), zdroj->fData.get(), std::min(fDataSize, zdroj->fDataSize));
}

bool tTarvoBitmap::GetPixel(int x, int y, tTarvoRGBA &hodnota) const {
    if (!fData || x < 0 || y < 0 || x >= fWidth || y >= fHeight) return false;
    hodnota = fData[size_t(y) * fWidth + x];
    return true;
}

void tTarvoBitmap::SetPixel(int x, int y, tTarvoRGBA hodnota) {
    if (!fData || x < 0 || y < 0 || x >= fWidth || y >= fHeight) return;
    fData[size_t(y) * fWidth + x] = hodnota;
}

void tTarvoBitmap::ApplyBackground(uint32_t pozadiBgra) {
    if (!fData) return;
    const int pb = pozadiBgra & 0xFF, pg = (pozadiBgra >> 8) & 0xFF, pr = (pozadiBgra >> 16) & 0xFF;
    const size_t n = size_t(fWidth) * fHeight;
    for (size_t i = 0; i < n; ++i) {
        tTarvoRGBA &p = fData[i];
        if (p.A == 255) continue;
        const int a = p.A;
        // Alpha 128 with blue 200 over 100 gives (25600 + 12700) / 255 = 150, rounded down. Alpha
        // 0 gives the background exactly. The background's own alpha byte is ignored.
        p.B = uint8_t((a * p.B + (255 - a) * pb) / 255);
        p.G = uint8_t((a * p.G + (255 - a) * pg) / 255);
        p.R = uint8_t((a * p.R + (255 - a) * pr) / 255);
        p.A = 255;
    }
}

QImage tTarvoBitmap::DoQImage() const {
    if (!fData) return {};
    QImage img(fWidth, fHeight, QImage::Format_ARGB32);
    if (img.isNull()) return {};
    for (int y = 0; y < fHeight; ++y)
        std::memcpy(img.scanLine(fHeight - 1 - y), fData.get() + size_t(y) * fWidth, size_t(fWidth) * 4);
    return img;
}

void tTarvoBitmap::Draw(QPainter &kam, const QRect &obdelnik) const {
    if (!fData) return;
    const QImage zdroj = DoQImage();
    const bool hladke = kam.testRenderHint(QPainter::SmoothPixmapTransform);
    const auto rezim = kam.compositionMode();
    kam.setRenderHint(QPainter::SmoothPixmapTransform, false);
    kam.setCompositionMode(QPainter::CompositionMode_Source);  // a source copy, as the pixels are
    kam.drawImage(QRectF(obdelnik), zdroj, QRectF(0, 0, fWidth, fHeight));
    // The painter belongs to the caller, so the mode and the hint changed above are put back.
    kam.setCompositionMode(rezim);
    kam.setRenderHint(QPainter::SmoothPixmapTransform, hladke);
}

void tTarvoBitmap::LoadFromPngImage(const QImage &obrazek) {
    ClearData();
    if (obrazek.isNull() || obrazek.width() <= 0 || obrazek.height() <= 0) return;
    try {
        const QImage z = obrazek.convertToFormat(QImage::Format_ARGB32);
        // Should the conversion yield a null image, its 0 x 0 size leaves the bitmap empty and the
        // loop without rows.
        SetSize(z.width(), z.height());
        for (int i = 0; i < fHeight; ++i)
            std::memcpy(fData.get() + size_t(i) * fWidth, z.constScanLine(fHeight - 1 - i), size_t(fWidth) * 4);
    } catch (...) {
        ClearData();
        throw;
    }
}
