/*
 * Converts between three colour channels and HSV, and shifts hue, saturation and value in between.
 * HsvZKanalu and KanalyZHsv hold the integer arithmetic: tHsvImage runs them over a whole picture
 * kept as an HSV block, PosunHsvBitmapy over each pixel in place, and RgbNaHsv and HsvNaRgb over a
 * single colour. The floating-point pair does its own arithmetic. A tHsvImage needs ConvertFromRgb
 * first, then ApplyTransform as often as wanted, then ConvertToRgb.
 */
#include "core/HsvUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

inline int Omez(int64_t x) { return int(std::clamp<int64_t>(x, 0, 255)); }
inline int Zaokrouhli(double x) { return int(std::nearbyint(x)); }  // half to even

// Bytes per pixel of the pictures the HSV code works on; 0 for any other picture.
int KrokPixelu(const QImage &img) {
    switch (img.format()) {
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: return 3;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied: return 4;
    default: return 0;
    }
}

tHsvPixel HsvZKanalu(int c0, int c1, int c2) {
    tHsvPixel p;
    const int mx = std::max({c0, c1, c2});
    const int mn = std::min({c0, c1, c2});
    p.V = uint8_t(mx);
    const int s = mx == 0 ? 0 : (mx - mn) * 255 / mx;
    p.S = uint8_t(s);
    // S is 0 only when all three channels are equal, so this return also keeps d from being zero
    // below. A grey leaves with hue 0.
    if (s == 0) return p;
    const int64_t d = mx - mn;
    int64_t h;
    // The largest channel picks the third of the turn, offset by 0, 2 or 4 sixths. The first
    // branch can go negative, and the mask below wraps it: (255, 0, 128) gives -5482, stored as
    // 60054.
    if (mx == c0) h = (int64_t(c1 - c2) * 65536 / d) / 6;
    else if (mx == c1) h = (int64_t(c2 - c0) * 65536 / d + 131072) / 6;
    else h = (int64_t(c0 - c1) * 65536 / d + 262144) / 6;
    p.H = uint16_t(h & 0xFFFF);
    return p;
}

void KanalyZHsv(tHsvPixel p, int &c0, int &c1, int &c2) {
    const int v = p.V;
    if (p.S == 0) {
        c0 = c1 = c2 = v;
        return;
    }
    // Where each sixth of the turn starts, rounded down. H is at most 65535, so k stays within
    // 0..5.
    static constexpr int64_t zacatky[6] = {0, 10922, 21845, 32768, 43690, 54613};
    const int64_t s = p.S;
    const int k = int(6 * int64_t(p.H) / 65536);
    const int64_t dh = int64_t(p.H) - zacatky[k];
    const int pp = Omez((255 - s) * v / 255);
    // In each sixth one channel holds v, one holds the minimum pp, and one moves between them:
    // stoupa rises with dh, klesa falls. H 5461 with S and V 255 gives k 0 and stoupa 127, so
    // (255, 127, 0).
    const int stoupa = Omez((((255 - s) * 65536 + s * dh * 6) / 255) * v / 65536);
    const int klesa = Omez(((255 * 65536 - s * dh * 6) / 255) * v / 65536);
    switch (k) {
    case 0: c0 = v; c1 = stoupa; c2 = pp; break;
    case 1: c0 = klesa; c1 = v; c2 = pp; break;
    case 2: c0 = pp; c1 = v; c2 = stoupa; break;
    case 3: c0 = pp; c1 = klesa; c2 = v; break;
    case 4: c0 = stoupa; c1 = pp; c2 = v; break;
    default: c0 = v; c1 = pp; c2 = klesa; break;
    }
}

// The shift of one pixel: hue modulo a turn, a non-zero saturation scaled by (dS + 255) / 255,
// dV added to the value.
inline void PosunPixel(tHsvPixel &p, int16_t dH, int16_t dS, int16_t dV) {
    if (dH != 0) p.H = uint16_t(p.H + dH);
    if (dS != 0 && p.S != 0) p.S = uint8_t(Omez(int64_t(p.S) * (dS + 255) / 255));
    if (dV != 0) p.V = uint8_t(Omez(int64_t(p.V) + dV));
}

} // namespace

// --- tHsvImage

void tHsvImage::Alocate(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (fBlok && w == fWidth && h == fHeight) {
        std::memset(static_cast<void *>(fData), 0, size_t(w) * size_t(h) * sizeof(tHsvPixel));
        return;
    }
    // The old block is released before the new one is requested. make_unique zeroes the new
    // pixels, so both paths hand out a cleared image.
    Clear();
    fBlok = std::make_unique<tHsvPixel[]>(size_t(w) * size_t(h));
    fData = fBlok.get();
    fWidth = w;
    fHeight = h;
}

void tHsvImage::Clear() {
    fBlok.reset();
    fData = nullptr;
    fWidth = 0;
    fHeight = 0;
}

tHsvPixel *tHsvImage::GetScanLine(int y) {
    if (!fData || y < 0 || y >= fHeight) return nullptr;
    return fData + size_t(fHeight - 1 - y) * size_t(fWidth);
}

void tHsvImage::ConvertFromRgb(const QImage &bitmap) {
    const int krok = KrokPixelu(bitmap);
    if (krok == 0) return;
    Alocate(bitmap.width(), bitmap.height());
    for (int y = 0; y < fHeight; ++y) {
        // Each row is fetched by its own address because QImage pads rows to four bytes: three
        // 24-bit pixels take 12 bytes, not 9.
        const uchar *src = bitmap.constScanLine(y);
        tHsvPixel *dst = GetScanLine(y);
        for (int x = 0; x < fWidth; ++x, src += krok) dst[x] = HsvZKanalu(src[0], src[1], src[2]);
    }
}

void tHsvImage::ApplyTransform(int16_t dH, int16_t dS, int16_t dV) {
    if (!fData) return;
    const size_t n = size_t(fWidth) * size_t(fHeight);
    for (size_t i = 0; i < n; ++i) PosunPixel(fData[i], dH, dS, dV);
}

void tHsvImage::ConvertToRgb(QImage &bitmap) const {
    const int krok = KrokPixelu(bitmap);
    if (krok == 0) return;
    // copy crops or pads without scaling and keeps the pixel format, so krok stays valid.
    if (bitmap.width() != fWidth || bitmap.height() != fHeight) bitmap = bitmap.copy(0, 0, fWidth, fHeight);
    // GetScanLine is not const; the rows are only read here.
    auto *ja = const_cast<tHsvImage *>(this);
    for (int y = 0; y < fHeight; ++y) {
        uchar *dst = bitmap.scanLine(y);
        const tHsvPixel *src = ja->GetScanLine(y);
        for (int x = 0; x < fWidth; ++x, dst += krok) {
            int c0, c1, c2;
            KanalyZHsv(src[x], c0, c1, c2);
            dst[0] = uchar(c0);
            dst[1] = uchar(c1);
            dst[2] = uchar(c2);
        }
    }
}

namespace HsvUtil {

tHsvPixel RgbNaHsv(TColor c) {
    c = Barva::SkutecnaBarva(c);
    return HsvZKanalu(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor HsvNaRgb(tHsvPixel hsv) {
    int c0, c1, c2;
    KanalyZHsv(hsv, c0, c1, c2);
    return Barva::RGB(c0, c1, c2);
}

tHsvPixelFloat RgbNaHsvFloat(TColor c) {
    c = Barva::SkutecnaBarva(c);
    const double c0 = c & 0xFF, c1 = (c >> 8) & 0xFF, c2 = (c >> 16) & 0xFF;
    const double mx = std::max({c0, c1, c2});
    const double mn = std::min({c0, c1, c2});
    tHsvPixelFloat r;
    r.V = float(mx / 255.0);
    r.S = mx == 0 ? 0.0f : float((mx - mn) / mx);
    if (r.S == 0) return r;
    const double d = mx - mn;
    double h;
    if (mx == c0) {
        h = (c1 - c2) / d / 6.0;
        // Brings the hue into 0..1, as the mask does in the integer version: (255, 0, 128) gives
        // about -0.084, which becomes 0.916.
        if (h < 0) h += 1.0;
    } else if (mx == c1) {
        h = ((c2 - c0) / d + 2.0) / 6.0;
    } else {
        h = ((c0 - c1) / d + 4.0) / 6.0;
    }
    r.H = float(h);
    return r;
}

TColor HsvFloatNaRgb(tHsvPixelFloat hsv) {
    const double s = std::clamp<double>(hsv.S, 0.0, 1.0);
    const double v = std::clamp<double>(hsv.V, 0.0, 1.0);
    double h = hsv.H;
    // Written as a negation so that NaN also ends up at 0. A hue outside the range is not wrapped
    // but replaced by 0, which keeps k within 0..5.
    if (!(h >= 0.0 && h < 1.0)) h = 0.0;
    const int vv = Omez(Zaokrouhli(255.0 * v));
    if (s == 0) return Barva::RGB(vv, vv, vv);
    const int k = int(6.0 * h);
    const double f = 6.0 * h - k;
    const int p = Omez(Zaokrouhli(255.0 * v * (1.0 - s)));
    // Hue 0.25 at full saturation and value gives k 1 and f 0.5, so q is 127.5 rounded to 128 and
    // the colour is (128, 255, 0).
    const int q = Omez(Zaokrouhli(255.0 * v * (1.0 - s * f)));
    const int t = Omez(Zaokrouhli(255.0 * v * (1.0 - s + s * f)));
    switch (k) {
    case 0: return Barva::RGB(vv, t, p);
    case 1: return Barva::RGB(q, vv, p);
    case 2: return Barva::RGB(p, vv, t);
    case 3: return Barva::RGB(p, q, vv);
    case 4: return Barva::RGB(t, p, vv);
    default: return Barva::RGB(vv, p, q);
    }
}

void PosunHsvBitmapy(QImage &bitmap, int h, int s, int v) {
    // A zero shift must skip the conversion, since the integer round trip can lose a step: (255,
    // 127, 0) would come back as (255, 126, 0).
    if (h == 0 && s == 0 && v == 0) return;
    const int krok = KrokPixelu(bitmap);
    if (krok == 0) return;
    // In 64 bits: the shifts come from stored materials, and a damaged one must not overflow.
    const auto dH = int16_t(int64_t(h) * 65536 / 360), dS = int16_t(int64_t(s) * 255 / 100),
               dV = int16_t(int64_t(v) * 255 / 100);
    // Pixel by pixel in place: the same steps as a tHsvImage's conversion, shift and conversion
    // back, without a picture-sized HSV copy and three passes over it.
    for (int y = 0; y < bitmap.height(); ++y) {
        uchar *p = bitmap.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x, p += krok) {
            tHsvPixel hsv = HsvZKanalu(p[0], p[1], p[2]);
            PosunPixel(hsv, dH, dS, dV);
            int c0, c1, c2;
            KanalyZHsv(hsv, c0, c1, c2);
            p[0] = uchar(c0);
            p[1] = uchar(c1);
            p[2] = uchar(c2);
        }
    }
}

TColor PosunHsvBarvy(TColor c, int h, int s, int v) {
    if (h == 0 && s == 0 && v == 0) return c;
    tHsvPixel p = RgbNaHsv(c);
    // In 64 bits, as for a bitmap: a damaged stored shift must not overflow.
    p.H = uint16_t(int64_t(p.H) + int64_t(h) * 65536 / 360);
    // Added here, not scaled as in PosunPixel, so a grey gains colour: (100, 100, 100) with s 50
    // and no other shift becomes (100, 50, 50), because its hue is 0.
    if (s != 0) p.S = uint8_t(Omez(int64_t(p.S) + int64_t(s) * 255 / 100));
    if (v != 0) p.V = uint8_t(Omez(int64_t(p.V) + int64_t(v) * 255 / 100));
    return HsvNaRgb(p);
}

} // namespace HsvUtil
