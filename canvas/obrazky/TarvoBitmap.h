#pragma once
// A small 32-bit raster with one pixel format and no system handle: BGRA pixels stored
// bottom-up without row padding. The new-style plant drawings compose their layered pictures
// in it, and it is uploaded unchanged as an OpenGL texture.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>

#include "core/Barva.h"

class QPainter;

#pragma pack(push, 1)
// One pixel; bytes in memory order blue, green, red, alpha (255 opaque).
struct tTarvoRGBA {
    uint8_t B = 0, G = 0, R = 0, A = 0;

    static tTarvoRGBA Create(uint32_t hodnota);
    // A colour value; a system colour (negative) is resolved first. Alpha 255.
    static tTarvoRGBA CreateColor(TColor barva);
    static tTarvoRGBA Create(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {b, g, r, a}; }
    static tTarvoRGBA BlackOpaque() { return {0, 0, 0, 255}; }
    static tTarvoRGBA BlackTransparent() { return {0, 0, 0, 0}; }
    uint32_t Hodnota() const { return uint32_t(B) | uint32_t(G) << 8 | uint32_t(R) << 16 | uint32_t(A) << 24; }
    bool operator==(const tTarvoRGBA &o) const { return Hodnota() == o.Hodnota(); }
};
#pragma pack(pop)
static_assert(sizeof(tTarvoRGBA) == 4);

class tTarvoBitmap {
public:
    tTarvoBitmap() = default;  // empty, 0 x 0
    tTarvoBitmap(int sirka, int vyska, tTarvoRGBA pocatecniBarva);
    virtual ~tTarvoBitmap() = default;
    tTarvoBitmap(const tTarvoBitmap &) = delete;
    tTarvoBitmap &operator=(const tTarvoBitmap &) = delete;

    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    void SetWidth(int w) { SetSize(w, fHeight); }
    void SetHeight(int h) { SetSize(fWidth, h); }
    tTarvoRGBA InitColor() const { return fInitColor; }
    void SetInitColor(tTarvoRGBA c) { fInitColor = c; }
    tTarvoRGBA *Data() { return fData.get(); }
    const tTarvoRGBA *Data() const { return fData.get(); }
    uint32_t DataSize() const { return fDataSize; }

    // Frees the pixels and allocates new ones (contents not set); sizes below 1 become 0.
    // A failed allocation empties the bitmap and passes the error on.
    virtual void SetSize(int sirka, int vyska);
    virtual void ClearData();
    virtual void Init();
    // The first pixel of a row counted from the bottom; nullptr outside.
    virtual tTarvoRGBA *GetScanline(int radek);

    void Assign(const tTarvoBitmap *zdroj);
    bool GetPixel(int x, int y, tTarvoRGBA &hodnota) const;  // y counted from the bottom
    void SetPixel(int x, int y, tTarvoRGBA hodnota);
    // Flattens every pixel that is not opaque over the BGRA background.
    void ApplyBackground(uint32_t pozadiBgra);
    // Stretches the whole bitmap into the rectangle, dropping eliminated pixels without blending.
    void Draw(QPainter &kam, const QRect &obdelnik) const;
    // Takes a picture read from a PNG file (any colour type Qt reads; palettes are expanded,
    // so every pixel is set). A null image leaves the bitmap empty.
    void LoadFromPngImage(const QImage &obrazek);
    // The pixels as a top-down QImage (Format_ARGB32, straight alpha) sharing nothing.
    QImage DoQImage() const;

private:
    int fWidth = 0;
    int fHeight = 0;
    std::unique_ptr<tTarvoRGBA[]> fData;
    uint32_t fDataSize = 0;
    tTarvoRGBA fInitColor;
};
