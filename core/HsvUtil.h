#pragma once
// Integer and floating-point HSV, and the hue, saturation and brightness shifts that recolour
// textures and their substitute colours.
//
// The routines take the three low bytes of a colour value, or the first three bytes of a pixel
// in memory, as (c0, c1, c2) in the roles red, green, blue, and write results back in the same
// places. For a colour value that is true red, green, blue; for a pixel stored blue-first the
// same hue shift turns the other way, which the texture code relies on.
#include <QImage>
#include <cstdint>
#include <memory>

#include "core/Barva.h"

#pragma pack(push, 1)
// Hue as a 16-bit fraction of a full turn (65536 = 360 degrees), saturation and value 0..255.
struct tHsvPixel {
    uint16_t H = 0;
    uint8_t S = 0;
    uint8_t V = 0;
};
#pragma pack(pop)
static_assert(sizeof(tHsvPixel) == 4);

// Hue as a fraction of a turn below 1, saturation and value 0..1.
struct tHsvPixelFloat {
    float H = 0, S = 0, V = 0;
    static tHsvPixelFloat Create(float h, float s, float v) { return {h, s, v}; }
    static bool IsEqual(const tHsvPixelFloat &a, const tHsvPixelFloat &b) {
        return a.H == b.H && a.S == b.S && a.V == b.V;
    }
};

// A picture in HSV. Rows are kept bottom-up: row y starts at element (fHeight - 1 - y) x fWidth.
class tHsvImage {
public:
    virtual ~tHsvImage() { Clear(); }

    // Takes a block of w x h pixels; a block of the same size is reused and zeroed.
    void Alocate(int w, int h);
    void Clear();
    // Sizes the image to a 24-bit or 32-bit picture and converts every pixel; any other
    // picture leaves the image unchanged.
    void ConvertFromRgb(const QImage &bitmap);
    // Adds dH to every hue (modulo a turn), scales every non-zero saturation by (dS + 255) / 255,
    // adds dV to every value; a zero shift is skipped.
    void ApplyTransform(int16_t dH, int16_t dS, int16_t dV);
    // Writes the image into a 24-bit or 32-bit picture, resized to the image; the fourth byte
    // of 32-bit pixels is left alone. Any other picture is left alone.
    void ConvertToRgb(QImage &bitmap) const;
    // The first pixel of row y; nullptr outside the image.
    tHsvPixel *GetScanLine(int y);

    tHsvPixel *fData = nullptr;
    int fWidth = 0;
    int fHeight = 0;

private:
    std::unique_ptr<tHsvPixel[]> fBlok;
};

namespace HsvUtil {

tHsvPixel RgbNaHsv(TColor c);
TColor HsvNaRgb(tHsvPixel hsv);
tHsvPixelFloat RgbNaHsvFloat(TColor c);
TColor HsvFloatNaRgb(tHsvPixelFloat hsv);

// Recolours a 24-bit or 32-bit picture in place: hue in degrees, saturation and value in
// percent (the saturation scaled, so -100 removes colour and a grey stays grey).
void PosunHsvBitmapy(QImage &bitmap, int h, int s, int v);
// Recolours one colour value: hue in degrees, saturation and value in percent (both added).
// With all three shifts 0 the value comes back unchanged, bit for bit.
TColor PosunHsvBarvy(TColor c, int h, int s, int v);

} // namespace HsvUtil
