/*
 * Loads plant drawings made of stacked square grey layers, tints and merges the layers into one
 * picture, and bends that picture to the crown outline of a given plant. tNoveKresbyCache keeps
 * the entries sorted by id; an entry reads its picture and parameters on first use and remembers
 * success or failure. From there one path goes through GlNahrajTexturu and GlZobrazDrevinu to
 * OpenGL, the other through PripravNahledProTvar2 to a preview image. Both paths use the same band
 * and trunk parameters, so a change to the fitting in one usually belongs in the other too.
 */
#include "plantdb/NoveKresby.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/obrazky/PngSupp.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "plantdb/KresbySoubory.h"
#include "plantdb/ProfilKoruny.h"

namespace {
// 256 MiB, or 268,435,456 bytes, given as the size limit when the picture file is read whole.
constexpr int64_t kMaxVelikostPng = int64_t(256) << 20;

QString ChybaSlozky(int slozka) { return QStringLiteral("Kresba neobsahuje požadovanou složku č. %1").arg(slozka); }
} // namespace

// ---------------------------------------------------------------------------------------

void tNovaKresba::Nacti(const QString &aVstupniSoubor, int) {
    QByteArray obsah;
    if (!KresbySoubory::NactiCely(aVstupniSoubor, obsah, kMaxVelikostPng))
        throw ExHortana(QStringLiteral("Nemohu otevřít soubor %1").arg(aVstupniSoubor));
    // A damaged chunk length would have the decoder allocate what it asks for.
    try {
        PngSupp::OverBlokyPng(obsah);
    } catch (const ExHortana &) {
        throw ExHortana(QStringLiteral("Nemohu načíst obrázek %1").arg(aVstupniSoubor));
    }
    // The decoder reads from the very bytes that were checked above, not from the file again.
    QBuffer buf(&obsah);
    buf.open(QIODevice::ReadOnly);
    QImageReader cteni(&buf, "png");
    QImage obraz;
    if (!cteni.read(&obraz) || obraz.isNull())
        throw ExHortana(QStringLiteral("Nemohu načíst obrázek %1").arg(aVstupniSoubor));
    // Grey, RGB, grey with alpha and RGB with alpha are the drawings' formats; a palette
    // picture is not one.
    if (obraz.format() == QImage::Format_Indexed8 || obraz.format() == QImage::Format_Mono ||
        obraz.format() == QImage::Format_MonoLSB)
        throw ExHortana(QStringLiteral("Nemohu načíst obrázek %1").arg(aVstupniSoubor));
    NactiZObrazku(obraz);
}

// Turns the picture into rows of grey and alpha pixels. The width is the side of a square layer
// and the layers lie one under another, so 512 x 2560 holds 2560 / 512 = 5 of them. If the height
// is no exact multiple, the surplus rows at the bottom are stored but belong to no layer.
void tNovaKresba::NactiZObrazku(const QImage &vstup) {
    ObrazoveRadky.clear();
    ObrazovaData.clear();
    fSirka = fVyska = fVyskaSlozky = fPocetSlozek = 0;
    // An empty picture is not an error here; it leaves the object with no rows and no layers.
    if (vstup.width() < 1 || vstup.height() < 1) return;
    const QImage obraz = vstup.convertToFormat(QImage::Format_ARGB32);
    fSirka = obraz.width();
    fVyska = obraz.height();
    fVyskaSlozky = fSirka;
    fPocetSlozek = fVyska / fSirka;
    // A row's first pixel and pixel count are stored in 16 bits, so a wider picture could not be
    // described.
    if (fSirka > 0xFFFF) throw ExHortana(ChybaSlozky(0));
    ObrazoveRadky.resize(size_t(fVyska));
    // Spans first, then one block for all stored pixels.
    size_t celkem = 0;
    for (int y = 0; y < fVyska; ++y) {
        // Row 0 is the bottom row of the picture.
        const auto *r = reinterpret_cast<const uint32_t *>(obraz.constScanLine(fVyska - 1 - y));
        // Transparent pixels are cut off at both ends of a row but kept inside it. In a row of 8
        // pixels with colour at 2 and 5, the span starts at 2 and has 4 pixels.
        int prvni = 0, posledni = fSirka - 1;
        while (prvni < fSirka && (r[prvni] >> 24) == 0) ++prvni;
        tNovaKresbaObrazovyRadek &radek = ObrazoveRadky[size_t(y)];
        radek.OdkazNaData = int32_t(celkem);
        radek.PrvniPixel = 0;
        radek.PocetPixelu = 0;
        // A fully transparent row keeps the count 0 and takes no room. Past this point the row has
        // a visible pixel, so the search from the right needs no bounds check.
        if (prvni == fSirka) continue;
        while ((r[posledni] >> 24) == 0) --posledni;
        radek.PrvniPixel = uint16_t(prvni);
        radek.PocetPixelu = uint16_t(posledni - prvni + 1);
        celkem += size_t(radek.PocetPixelu);
    }
    ObrazovaData.resize(celkem);
    for (int y = 0; y < fVyska; ++y) {
        const tNovaKresbaObrazovyRadek &radek = ObrazoveRadky[size_t(y)];
        const auto *r = reinterpret_cast<const uint32_t *>(obraz.constScanLine(fVyska - 1 - y)) + radek.PrvniPixel;
        tNovaKresbaPixel *cil = ObrazovaData.data() + radek.OdkazNaData;
        // The low byte of an ARGB32 pixel is blue. In a grey picture all three colours are equal;
        // in a coloured one only blue is used as the grey level.
        for (int i = 0; i < radek.PocetPixelu; ++i) cil[i] = {uint8_t(r[i] & 0xFF), uint8_t(r[i] >> 24)};
    }
    // Layers 0 and 2 share one scale, so their brightness relative to each other is kept; the
    // others are scaled separately. Asking for layer 4 also means that a picture of fewer than
    // five layers ends in an exception here.
    NormalizujJas({0, 2});
    NormalizujJas({1});
    NormalizujJas({3});
    NormalizujJas({4});
}

// Gives the half-open range of stored rows of a layer. Layer 0 is at the top of the picture while
// row 0 is at its bottom, so the count runs down from fVyska: with 512 x 2560, layer 0 has rows
// 2048 to 2559 and layer 4 has rows 0 to 511.
std::pair<int, int> tNovaKresba::RadkySlozky(int slozka) const {
    if (slozka < 0 || slozka >= fPocetSlozek) throw ExHortana(ChybaSlozky(slozka));
    const int od = fVyska - (slozka + 1) * fVyskaSlozky;
    return {od, od + fVyskaSlozky};
}

// Stretches the grey levels of the given layers so that the level w, below which less than 98 % of
// the visible weight lies, becomes white. Each pixel counts by its alpha, so faint edges hardly
// move the result.
void tNovaKresba::NormalizujJas(std::initializer_list<int> slozky) {
    std::array<int64_t, 256> hist{};
    for (int s : slozky) {
        const auto [od, po] = RadkySlozky(s);
        for (int y = od; y < po; ++y) {
            const auto &r = ObrazoveRadky[size_t(y)];
            for (int i = 0; i < r.PocetPixelu; ++i) {
                const auto &p = ObrazovaData[size_t(r.OdkazNaData + i)];
                hist[p.Gray] += p.Alpha;
            }
        }
    }
    int64_t S = 0;
    for (int64_t h : hist) S += h;
    int w = 255;
    if (S > 0) {
        const int64_t T = (S * 98 + 50) / 100;
        int64_t pod = 0;
        for (int u = 0; u <= 255; ++u) {
            // w ends as the last level whose darker levels together stay under T. With weight 990
            // at grey 100 and 10 at grey 200, S is 1000, T is 980 and w is 100.
            if (pod < T) w = u;
            pod += hist[size_t(u)];
        }
    }
    // Level 0 would be a division by zero below, and 255 would change nothing. Layers with no
    // visible pixel keep w = 255 and leave here as well.
    if (w == 0 || w == 255) return;
    for (int s : slozky) {
        const auto [od, po] = RadkySlozky(s);
        for (int y = od; y < po; ++y) {
            const auto &r = ObrazoveRadky[size_t(y)];
            for (int i = 0; i < r.PocetPixelu; ++i) {
                auto &p = ObrazovaData[size_t(r.OdkazNaData + i)];
                // With w = 100, grey 50 becomes 127. Grey 200 would come to 510 and overflow the
                // byte, hence the cut to 255.
                p.Gray = p.Gray > w ? 255 : uint8_t(p.Gray * 255 / w);
            }
        }
    }
}

// Merges the allowed layers into one square picture with straight, not premultiplied, alpha.
// RadkySlozky throws if an allowed layer is not in the drawing.
QImage tNovaKresba::PripravBitmapuZeSlozek2(const tNovaKresbaPovoleneSlozky &povolene,
                                            const tNovaKresbaBarvySlozek &barvy) const {
    QImage bmp(fSirka, fSirka, QImage::Format_ARGB32);
    bmp.fill(0);
    bool prvni = true;
    // The highest layer goes first and each following one is put behind it, so layer 4 ends in
    // front and layer 0 at the back.
    for (int s = kPocetSlozekNoveKresby - 1; s >= 0; --s) {
        if (!povolene[size_t(s)]) continue;
        const auto [od, po] = RadkySlozky(s);
        const TColor c = barvy[size_t(s)];
        const int cr = Barva::Cervena(c), cg = Barva::Zelena(c), cb = Barva::Modra(c);
        // The tint of every grey level, computed once per layer.
        std::array<std::array<uint8_t, 3>, 256> odstin;
        // Blue comes first because ARGB32 lies in memory as blue, green, red, alpha on a
        // little-endian machine; d[0] to d[3] below rely on that order. Grey 128 with a colour
        // part of 200 gives 128 * 200 / 255 = 100.
        for (int g = 0; g < 256; ++g) odstin[size_t(g)] = {uint8_t(g * cb / 255), uint8_t(g * cg / 255), uint8_t(g * cr / 255)};
        for (int y = od; y < po; ++y) {
            const auto &r = ObrazoveRadky[size_t(y)];
            // Stored row y lies (po - 1 - y) rows below the layer's top.
            auto *cil = reinterpret_cast<uint8_t *>(bmp.scanLine(po - 1 - y));
            for (int i = 0; i < r.PocetPixelu; ++i) {
                const auto &p = ObrazovaData[size_t(r.OdkazNaData + i)];
                const int a = p.Alpha;
                if (a == 0) continue;
                const auto &t = odstin[p.Gray];
                const int src[3] = {t[0], t[1], t[2]};
                uint8_t *d = cil + 4 * (r.PrvniPixel + i);
                const int cAlfa = d[3];
                // Nothing is there yet, so the pixel is copied with its alpha. A pixel that is
                // already opaque falls through both branches, as it hides whatever lies behind it.
                if (prvni || cAlfa == 0) {
                    d[0] = uint8_t(src[0]), d[1] = uint8_t(src[1]), d[2] = uint8_t(src[2]), d[3] = uint8_t(a);
                } else if (cAlfa < 255) {
                    // Behind what is there already.
                    const int o = 255 - cAlfa;
                    // The layer behind shows only through what the front leaves open: front alpha
                    // 128 leaves 127, and an opaque pixel behind it fills that to 128 + 127 = 255.
                    // v is at least cAlfa, which is above 0 here, so it can be divided by.
                    const int v = cAlfa + a * o / 255;
                    for (int k = 0; k < 3; ++k) d[k] = uint8_t((src[k] * a * o / 255 + d[k] * cAlfa) / v);
                    d[3] = uint8_t(v);
                }
            }
        }
        prvni = false;
    }
    return bmp;
}

// ---------------------------------------------------------------------------------------

void tNovaKresbaParametry::Clear() {
    KmenX = 0.5f;
    KmenY = 1.0f;
    KorunaVrsek = 0.0f;
    KorunaSpodek = 0.9f;
    Polomer = 0.4f;
    // The bands grow evenly from 0.10 in the first slot to 0.30 in the last.
    for (int i = 0; i < 11; ++i) PasyKoruny[size_t(i)] = 0.1f + 0.02f * i;
    ObsahujeKmen = true;
}

void tNovaKresbaParametry::Get(TStream &s) {
    // The defaults go in first, because slots beyond the stored count are not overwritten below.
    Clear();
    // The leading 16-bit value, which Put writes as 1, is read only to move past it.
    ReadValueStrict<uint16_t>(s);
    KmenX = ReadValueStrict<float>(s);
    KmenY = ReadValueStrict<float>(s);
    KorunaVrsek = ReadValueStrict<float>(s);
    KorunaSpodek = ReadValueStrict<float>(s);
    Polomer = ReadValueStrict<float>(s);
    // The count of valid band values is kept within the eleven slots the file always holds.
    const int n = std::clamp(ReadValueStrict<int32_t>(s), 0, 11);
    for (int i = 0; i < 11; ++i) {
        const float v = ReadValueStrict<float>(s);
        // Each slot is read even when it is not used, otherwise the flag after them would come
        // from the wrong place. With a count of 4, slots 4 to 10 keep their defaults, 0.18 to
        // 0.30.
        if (i < n) PasyKoruny[size_t(i)] = v;
    }
    ObsahujeKmen = ReadValueStrict<uint8_t>(s) != 0;
}

void tNovaKresbaParametry::Put(TStream &s) const {
    // The order of values must stay the same as in Get. The count is 11 every time, since all
    // slots are written.
    WriteValues(s, uint16_t(1), KmenX, KmenY, KorunaVrsek, KorunaSpodek, Polomer, int32_t(11));
    for (float v : PasyKoruny) WriteValue(s, v);
    WriteValue(s, uint8_t(ObsahujeKmen ? 1 : 0));
}

void tNovaKresbaParametry::NactiZeSouboru(const QString &soubor) {
    QByteArray obsah;
    // The limit given for a parameter file is 65,536 bytes.
    if (!KresbySoubory::NactiCely(soubor, obsah, 1 << 16))
        throw ExHortana(QStringLiteral("Nemohu otevřít soubor %1").arg(soubor));
    TMemoryStream s(obsah);
    Get(s);
}

void tNovaKresbaParametry::ZapisDoSouboru(const QString &soubor) const {
    UNI::NahradSouborBezpecne(soubor, [this](TStream &s) { Put(s); }, false);
}

// ---------------------------------------------------------------------------------------

void PripravNahledProTvar2(const QImage &aKresbaBmp, const tNovaKresbaParametry &p, const tTvar &aTvar,
                           double aSirkaRostlinyM, double aVyskaRostlinyM, QImage &aNahledBmp) {
    // Works backwards: for each preview pixel it looks up the drawing pixel that belongs there. N,
    // the width, also serves as the number of rows, so the preview must be at least as high as it
    // is wide.
    const int N = aNahledBmp.width();
    if (N < 1 || aKresbaBmp.isNull()) return;
    const QImage zdroj = aKresbaBmp.convertToFormat(QImage::Format_ARGB32);
    QImage cil = aNahledBmp.convertToFormat(QImage::Format_ARGB32);
    // Half the width relative to the height: a plant 3 m wide and 6 m high gives 0.25. Without
    // usable sizes it is taken as wide as it is high.
    const double r = (aSirkaRostlinyM <= 0 || aVyskaRostlinyM <= 0) ? 0.5 : aSirkaRostlinyM / aVyskaRostlinyM * 0.5;
    const auto pasy = DrevinyDat::SirkyPasuKoruny(aTvar, r);
    double soucet = 0;
    int pocet = 0;
    // Levels 96 to 119 are the lowest fifth of the outline. Their mean width serves as the width
    // scale for rows outside the crown.
    for (int i = 0; i < 120; ++i)
        if (i / 119.0 >= 0.8) soucet += pasy[size_t(i)], ++pocet;
    const double avgLow = pocet ? soucet / pocet : r;
    const int yF = DrevinyDat::PrvniUrovenObrysu(aTvar), yL = DrevinyDat::PosledniUrovenObrysu(aTvar);
    const int W = zdroj.width(), H = zdroj.height();
    // Interpolates between the eleven band values: 2.5 gives the middle between slots 2 and 3. The
    // checks at both ends keep i + 1 within the array.
    auto pasKoruny = [&](double x) {
        if (x >= 10) return double(p.PasyKoruny[10]);
        if (x <= 0) return double(p.PasyKoruny[0]);
        const int i = int(x);
        return p.PasyKoruny[size_t(i)] + (p.PasyKoruny[size_t(i + 1)] - p.PasyKoruny[size_t(i)]) * (x - i);
    };
    for (int k = 0; k < N; ++k) {
        const double e = double(k) / N;
        double g, y;
        if (e <= yL / 100.0 && yL > yF) {
            // g runs from 0 at the outline's first level to 1 at its last. With levels 0 and 80, e
            // = 0.4 gives g = 0.5 and, with the default parameters, y = 0.45. Above the first
            // level g is negative, and such a row is handled by the trunk branch if y still falls
            // inside the drawing.
            g = (e - yF / 100.0) / ((yL - yF) / 100.0);
            y = p.KorunaVrsek + g * (p.KorunaSpodek - p.KorunaVrsek);
        } else {
            // A g outside 0 to 1 sends the row to the trunk branch below.
            g = -1;
            // A crown that reaches the ground has no trunk rows to stretch.
            if (yL >= 100) continue;
            // Spreads the drawing between crown bottom and trunk foot over the rest of the height.
            // With yL = 80 and the default parameters, e = 0.9 is halfway and gives y = 0.95.
            y = p.KorunaSpodek + (e - yL / 100.0) / ((100 - yL) / 100.0) * (p.KmenY - p.KorunaSpodek);
        }
        if (y < 0 || y > 1) continue;
        double w, pp;
        if (g >= 0 && g <= 1) {
            const double b = 118 * g + 1;
            const int i = std::min(int(b), 121);
            w = i >= 121 ? pasy[121] : pasy[size_t(i)] + (pasy[size_t(i + 1)] - pasy[size_t(i)]) * (b - i);
            pp = pasKoruny(10 * g);
            // Over the last fifth of the crown both widths slide to the trunk's values, so there
            // is no step where the crown ends. At g = 0.9 the mix is half and half.
            if (yL < 100 && g >= 0.8) {
                const double u = (g - 0.8) / 0.2;
                w = (1 - u) * w + u * avgLow;
                pp = (1 - u) * pp + u * p.Polomer;
            }
        } else {
            w = avgLow;
            pp = p.Polomer;
        }
        // w is a divisor below, so rows of almost no width are left as they were.
        if (w <= 0.0001) continue;
        const int sy = int(std::lround(H * y));
        if (sy < 0 || sy >= H) continue;
        const auto *zr = reinterpret_cast<const uint32_t *>(zdroj.constScanLine(sy));
        auto *cr = reinterpret_cast<uint32_t *>(cil.scanLine(k));
        for (int c = 0; c < N; ++c) {
            const double xr = double(c - N / 2) / N;
            // Maps the half width w in the preview to the half width pp in the drawing, measured
            // from the trunk. With w = 0.25, pp = 0.4 and a trunk at 0.5, xr = 0.125 gives x =
            // 0.2; in a drawing 512 wide that is column 102 + 256 = 358.
            const double x = pp * xr / w - (0.5 - p.KmenX);
            const int sx = int(std::lround(W * x)) + W / 2;
            // The pixel is replaced, not blended, so transparent parts of the drawing overwrite
            // too. Columns beyond the drawing keep the preview's former content.
            if (sx >= 0 && sx < W) cr[c] = zr[sx];
        }
    }
    aNahledBmp = cil;
}

// ---------------------------------------------------------------------------------------

tNovaKresbaCache::tNovaKresbaCache(int32_t id, const QString &souborKresby, const QString &souborParametru,
                                   int velikost)
    : fIdKresby(id), fNacistSouborKresba(souborKresby), fNacistSouborParametry(souborParametru),
      fNacistVelikost(velikost) {}

// Clears the failure mark as well as the data, so the next NactiKresbu tries the files again.
void tNovaKresbaCache::Uvolni() {
    fKresba.reset();
    fKresbaParametry.reset();
    fOk = false;
    fChyba = false;
}

void tNovaKresbaCache::SetNacistVelikost(int velikost, const QString &souborKresby) {
    // With an unchanged size neither the loaded drawing nor the stored path is touched, even if
    // another path is passed.
    if (velikost == fNacistVelikost) return;
    fNacistVelikost = velikost;
    fNacistSouborKresba = souborKresby;
    Uvolni();
}

void tNovaKresbaCache::NactiKresbu() {
    // One attempt is enough: a failed load is remembered too, so a missing file is not read again
    // at every drawing. Only Uvolni makes a new attempt possible.
    if (fOk || fChyba) return;
    Uvolni();
    try {
        auto k = std::make_unique<tNovaKresba>();
        k->Nacti(fNacistSouborKresba, fNacistVelikost);
        if (k->PocetSlozek() < kPocetSlozekNoveKresby) throw ExHortana(ChybaSlozky(k->PocetSlozek()));
        auto p = std::make_unique<tNovaKresbaParametry>();
        p->NactiZeSouboru(fNacistSouborParametry);
        // The members are set only when both files have been read, so fOk means that the drawing
        // and its parameters are both there.
        fKresba = std::move(k);
        fKresbaParametry = std::move(p);
        fOk = true;
        // The counter is shared by all entries, so two loads do not get the same number, not even
        // loads of different drawings.
        static uint64_t posledniVerze = 0;
        fVerzeKresby = ++posledniVerze;
    } catch (const ExHortana &) {
        fChyba = true;
    } catch (const std::bad_alloc &) {
        fChyba = true;
    }
}

QString tNovaKresbaCache::KlicTextury(const tNovaKresbaPovoleneSlozky &povolene,
                                      const tNovaKresbaBarvySlozek &barvy) const {
    // The load's version: a drawing read again (another size, a changed file) is another picture.
    QString klic = QStringLiteral("%1:%2x%3:%4:")
                       .arg(fIdKresby)
                       .arg(fKresba ? fKresba->Vyska() : 0)
                       .arg(fKresba ? fKresba->Sirka() : 0)
                       .arg(fVerzeKresby);
    // A layer that is off is written as "-" whatever its colour, so a change of an unused colour
    // does not ask for a new texture. A green layer followed by one that is off gives "00ff00,-,".
    for (int i = 0; i < kPocetSlozekNoveKresby; ++i)
        klic += povolene[size_t(i)] ? QStringLiteral("%1,").arg(uint32_t(barvy[size_t(i)]) & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                                    : QStringLiteral("-,");
    return klic;
}

// Makes the composed texture current, loading the drawing first if needed. It returns false when
// the drawing cannot be loaded or composed.
bool tNovaKresbaCache::GlNahrajTexturu(tPlatno *Kde, const tNovaKresbaPovoleneSlozky &povolene,
                                       const tNovaKresbaBarvySlozek &barvy) {
    NactiKresbu();
    if (!fOk) return false;
    const QString klic = KlicTextury(povolene, barvy);
    tMglTexturyCache &cache = MglTexturyCache();
    // A texture that is ready under this key is used without composing the layers again, so an
    // empty image is enough.
    if (cache.JeTexturaPripravena_NovaKresbaDrevin(Kde, klic) >= 0) {
        cache.PouzijTexturu_NovaKresbaDrevin2(Kde, klic, QImage(), -1);
        return true;
    }
    try {
        const QImage bmp = fKresba->PripravBitmapuZeSlozek2(povolene, barvy);
        cache.PouzijTexturu_NovaKresbaDrevin2(Kde, klic, bmp, -1);
    } catch (const ExHortana &) {
        return false;
    }
    return true;
}

// Draws the plant as a flat picture in the plane z = 0, with the trunk at x = 0 and the ground at
// height 0. The picture is cut into horizontal rows, each stretched so that the drawn crown
// follows the given outline.
bool tNovaKresbaCache::GlZobrazDrevinu(tPlatno *Kde, const tTvar &aTvarKoruny, double aVyskaM, double aSirkaM,
                                       uint8_t aBarvaOlisteni, uint8_t aBarvaKvetu, uint8_t aBarvaPlodu,
                                       uint8_t aBarvaKury, bool aSmiKvetyAPlody) {
    NactiKresbu();
    if (!fOk) return false;
    // Without a canvas, or with wireframe outlines, nothing is drawn, yet the result is true, as
    // the drawing itself is in order.
    if (!Kde || Kde->Dratene3D_obrysy) return true;
    const tNovaKresbaParametry &P = *fKresbaParametry;
    const double H = aVyskaM;
    const double dK = P.KmenY - P.KorunaVrsek;
    const double Hs = dK != 0 ? H / dK : H;
    // The width of the whole drawing in metres. Polomer is the crown's half width as a share of
    // the drawing, so a plant 4 m wide with 0.4 gives 2 / 0.4 = 5 m.
    const double Ws = P.Polomer > 0 ? aSirkaM * 0.5 / P.Polomer : aSirkaM;
    const double E = P.KorunaSpodek - P.KorunaVrsek;
    const int yL = DrevinyDat::PosledniUrovenObrysu(aTvarKoruny);
    // The depth of the crown from the top: 5 m of height with the last outline level at 80 gives 4
    // m and leaves 1 m of trunk.
    const double D = yL * H / 100;
    const bool nadZemi = yL < 100;
    // The widths are used below only as shares of maxW.
    const auto pasy = DrevinyDat::SirkyPasuKoruny(aTvarKoruny, 0.25);
    double maxW = 0, soucet = 0;
    int pocet = 0;
    for (int i = 0; i < 120; ++i) {
        maxW = std::max<double>(maxW, pasy[size_t(i)]);
        if (i / 119.0 >= 0.8) soucet += pasy[size_t(i)], ++pocet;
    }
    const double avgLow = pocet ? soucet / pocet : 0.25;
    // An outline of no width has nothing to scale by.
    if (maxW <= 0) return false;
    // Layers 0 and 2 take the leaf colour, 1 the bark, 3 the flowers and 4 the fruit. Colour index
    // 0 switches a layer off, except the bark, which is always on.
    tNovaKresbaPovoleneSlozky povolene{aBarvaOlisteni != 0, true, aBarvaOlisteni != 0,
                                       aSmiKvetyAPlody && aBarvaKvetu != 0, aSmiKvetyAPlody && aBarvaPlodu != 0};
    // The composite is a picture of true colours; the texture upload takes its colours as
    // they are, so the layer colours need no exchange of red and blue here.
    tNovaKresbaBarvySlozek barvy{Barva::Paleta[aBarvaOlisteni], Barva::Paleta[aBarvaKury],
                                 Barva::Paleta[aBarvaOlisteni], Barva::Paleta[aBarvaKvetu], Barva::Paleta[aBarvaPlodu]};
    // The push comes before the texture is bound, so the caller's binding returns as well. Each
    // way out after this line needs its glPopAttrib.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    if (!GlNahrajTexturu(Kde, povolene, barvy)) {
        glPopAttrib();
        return false;
    }
    // White multiplied by the texture, with lighting off, leaves the composed colours as they are.
    glColor4f(1, 1, 1, 1);
    // Texture parameters belong to the bound texture, so these calls must follow GlNahrajTexturu.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    // Fragments with alpha of one half or less are dropped. That cuts the plant out of its
    // rectangle and keeps the empty parts out of the depth buffer.
    glAlphaFunc(GL_GREATER, 0.5f);
    glDisable(GL_LIGHTING);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    GLint rezim;
    // The matrix mode is not among the attributes pushed above, so it is read and put back by
    // hand.
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GLenum(rezim));

    // One horizontal row of the mesh: texture coordinate t, height h in metres and f, the width in
    // metres that the whole drawing has at this height.
    struct tRadek {
        double t, h, f;
    };
    std::vector<tRadek> radky;
    if (P.KorunaVrsek > 0) radky.push_back({1, Hs, avgLow / maxW * Ws});
    auto pasKoruny = [&](double x) {
        if (x >= 10) return double(P.PasyKoruny[10]);
        const int i = std::max(0, int(x));
        return P.PasyKoruny[size_t(i)] + (P.PasyKoruny[size_t(i + 1)] - P.PasyKoruny[size_t(i)]) * (x - i);
    };
    for (int i = 0; i < 120; ++i) {
        const double A = i / 119.0;
        double w = pasy[size_t(i)], p = pasKoruny(10 * A);
        // The same blend towards the trunk width as in PripravNahledProTvar2; it applies only if
        // the crown ends above the ground.
        if (nadZemi && A >= 0.8) {
            const double u = (A - 0.8) / 0.2;
            w = (1 - u) * w + u * avgLow;
            p = (1 - u) * p + u * P.Polomer;
        }
        // A band of no width in the parameters keeps the picture at the outline's own scale.
        const double f = p != 0 ? w / maxW * Ws * P.Polomer / p : w / maxW * Ws;
        // f is chosen so that p * f is the outline's half width in metres. For a plant 4 m wide at
        // its widest level, p = 0.2 gives f = 10 and 0.2 * 10 = 2 m. The parameters count from the
        // top of the drawing and t from the bottom, hence 1 - y.
        radky.push_back({1 - (P.KorunaVrsek + A * E), H - A * D, f});
    }
    radky.push_back({1 - P.KmenY, 0, avgLow / maxW * Ws});
    // Neighbouring rows differ in width, and a texture on two large triangles would show a kink
    // along their shared diagonal. Sixteen narrow strips keep that distortion small.
    for (int j = 0; j < 16; ++j) {
        const double s0 = j / 16.0, s1 = (j + 1) / 16.0;
        glBegin(GL_TRIANGLE_STRIP);
        for (const tRadek &r : radky) {
            glTexCoord2d(s0, r.t);
            // The column at KmenX falls on x = 0 in each row whatever f is, so the trunk stays
            // upright while the crown is stretched around it.
            glVertex3d((s0 - P.KmenX) * r.f, r.h, 0);
            glTexCoord2d(s1, r.t);
            glVertex3d((s1 - P.KmenX) * r.f, r.h, 0);
        }
        glEnd();
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_ALPHA_TEST);
    glPopAttrib();
    return true;
}

// ---------------------------------------------------------------------------------------

void tNoveKresbyCache::NastavZakladniSlozku(const QString &aZakladniSlozka) {
    fZakladniSlozka = aZakladniSlozka;
    // Paths are made by plain joining, so the folder must end with a slash. An empty folder stays
    // empty, as a lone slash would mean the root. Entries already defined keep their old paths, so
    // the folder has to be set before DefinujKresbu.
    if (!fZakladniSlozka.isEmpty() && !fZakladniSlozka.endsWith(QLatin1Char('/'))) fZakladniSlozka += QLatin1Char('/');
}

QString tNoveKresbyCache::SlozkaDleVelikosti(int aVelikost) {
    return QStringLiteral("Vdn%1").arg(aVelikost, 4, 10, QLatin1Char('0'));
}

// Drawing 7 at size 512 is looked for as Vdn0512/n07.png. If the search finds nothing, the plain
// path is returned, and the failure comes up at loading with that name in the message.
QString tNoveKresbyCache::SouborKresby(int32_t id, int velikost) const {
    const QString rel = SlozkaDleVelikosti(velikost) + QStringLiteral("/n%1.png").arg(id, 2, 10, QLatin1Char('0'));
    const QString nalezeny = KresbySoubory::Najdi(fZakladniSlozka, rel);
    return nalezeny.isEmpty() ? fZakladniSlozka + rel : nalezeny;
}

// The parameters are shares of the drawing's size, so one file in Vdn serves all sizes.
QString tNoveKresbyCache::SouborParametru(int32_t id) const {
    const QString rel = QStringLiteral("Vdn/n%1.dat").arg(id, 2, 10, QLatin1Char('0'));
    const QString nalezeny = KresbySoubory::Najdi(fZakladniSlozka, rel);
    return nalezeny.isEmpty() ? fZakladniSlozka + rel : nalezeny;
}

void tNoveKresbyCache::SetNacitatVelikost(int velikost) {
    // Any other size is ignored and the current one stays in force.
    if (velikost != 256 && velikost != 512 && velikost != 1024 && velikost != 2048) return;
    fNacitatVelikost = velikost;
    for (auto &p : fSeznam) p->SetNacistVelikost(velikost, SouborKresby(p->IdKresby(), velikost));
}

int tNoveKresbyCache::NajdiKresbu(int32_t aIdKresby) const {
    auto it = std::lower_bound(fSeznam.begin(), fSeznam.end(), aIdKresby,
                               [](const auto &p, int32_t id) { return p->IdKresby() < id; });
    return it != fSeznam.end() && (*it)->IdKresby() == aIdKresby ? int(it - fSeznam.begin()) : -1;
}

// Defining an id again replaces its entry and destroys the old one, so pointers to it from
// DejKresbu must not be kept. The place for the new entry is searched after the removal, which
// keeps fSeznam sorted for NajdiKresbu.
void tNoveKresbyCache::DefinujKresbu(int32_t aIdKresby) {
    const int i = NajdiKresbu(aIdKresby);
    if (i >= 0) fSeznam.erase(fSeznam.begin() + i);
    auto nova = std::make_unique<tNovaKresbaCache>(aIdKresby, SouborKresby(aIdKresby, fNacitatVelikost),
                                                   SouborParametru(aIdKresby), fNacitatVelikost);
    auto it = std::lower_bound(fSeznam.begin(), fSeznam.end(), aIdKresby,
                               [](const auto &p, int32_t id) { return p->IdKresby() < id; });
    fSeznam.insert(it, std::move(nova));
}

// The list keeps ownership of the returned entry. With the flag set, the drawing is loaded now and
// a failed load gives nullptr; without it, the caller may get an entry that has not been loaded.
tNovaKresbaCache *tNoveKresbyCache::DejKresbu(int32_t aIdKresby, bool aVratitJenSpravneNactene) {
    const int i = NajdiKresbu(aIdKresby);
    if (i < 0) return nullptr;
    tNovaKresbaCache *k = fSeznam[size_t(i)].get();
    if (aVratitJenSpravneNactene) {
        k->NactiKresbu();
        if (!k->Ok()) return nullptr;
    }
    return k;
}

const std::array<int32_t, 24> &tNoveKresbyCache::DefinovanaCisla() {
    static const std::array<int32_t, 24> c = {1,  2,  3,  7,  11, 12, 17, 18, 19, 20, 21, 23,
                                              31, 32, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60};
    return c;
}

tNoveKresbyCache &NoveKresbyCache() {
    static tNoveKresbyCache cache;
    return cache;
}

// ---------------------------------------------------------------------------------------

namespace NoveKresbyUtil {

void SlozkyNahledu(const tDrevina &d, bool olisteni, bool plody, bool kvety, bool kmen, bool plodyOdKonce,
                   tNovaKresbaPovoleneSlozky &povolene, tNovaKresbaBarvySlozek &barvy) {
    auto barva = [](uint8_t i) { return Barva::Paleta[i]; };
    // Flowers and fruit start switched off and are turned on only when a month with a colour is
    // found, whatever the caller asked for.
    povolene = {olisteni, kmen, olisteni, false, false};
    barvy = {barva(d.Cha.kListy[4]), barva(d.Cha.Kura), barva(d.Cha.kListy[4]), 0, 0};
    // 0 and 255 both say that a month has no colour.
    const auto maBarvu = [](uint8_t i) { return i != 0 && i != 255; };
    for (int m = 0; m < 12; ++m)
        if (maBarvu(d.Cha.kKvety[m])) {
            povolene[3] = kvety;
            barvy[3] = barva(d.Cha.kKvety[m]);
            break;
        }
    for (int i = 0; i < 12; ++i) {
        // With fruit colours at indexes 8 and 9, the search from the end takes index 9 and the
        // search from the start index 8.
        const int m = plodyOdKonce ? 11 - i : i;
        if (maBarvu(d.Cha.kPlody[m])) {
            povolene[4] = plody;
            barvy[4] = barva(d.Cha.kPlody[m]);
            break;
        }
    }
}

// The fitted drawing is first made on a transparent square and only then painted over the
// background, because PripravNahledProTvar2 replaces pixels and would wipe a background already
// there.
QImage NahledNaPozadi(const tNovaKresba &k, const tNovaKresbaParametry &p, const tDrevina &d,
                      const tNovaKresbaPovoleneSlozky &povolene, const tNovaKresbaBarvySlozek &barvy, int n,
                      TColor pozadi) {
    const QImage slozeny = k.PripravBitmapuZeSlozek2(povolene, barvy);
    QImage nahled(std::max(1, n), std::max(1, n), QImage::Format_ARGB32);
    nahled.fill(0);
    // The record's width and height are divided by 100 to get the metres the parameters ask for.
    PripravNahledProTvar2(slozeny, p, d.Cha.Koruna, d.Cha.Sirka / 100.0, d.Cha.Vyska / 100.0, nahled);
    QImage vysledek(nahled.size(), QImage::Format_RGB32);
    vysledek.fill(QColor(Barva::Cervena(pozadi), Barva::Zelena(pozadi), Barva::Modra(pozadi)));
    QPainter pt(&vysledek);
    pt.drawImage(0, 0, nahled);
    return vysledek;
}

// Gives back an image of the requested size in each case; where there is no plant, no usable
// drawing or a failed composition, it is just the background colour.
QImage NahledDreviny(const tDrevina *d, const QSize &velikost, bool olisteni, TColor pozadi, bool plody, bool kvety,
                     bool kmen) {
    QImage obr(velikost, QImage::Format_RGB32);
    obr.fill(QColor(Barva::Cervena(pozadi), Barva::Zelena(pozadi), Barva::Modra(pozadi)));
    if (!d || d->TypPolozky >= 10 || velikost.isEmpty()) return obr;
    tNovaKresbaCache *c = NoveKresbyCache().DejKresbu(d->Tva.NovyLetni3D, true);
    if (!c) return obr;
    tNovaKresbaPovoleneSlozky povolene;
    tNovaKresbaBarvySlozek barvy;
    SlozkyNahledu(*d, olisteni, plody, kvety, kmen, true, povolene, barvy);
    const int n = std::min(velikost.width(), velikost.height());
    try {
        const QImage nahled = NahledNaPozadi(*c->Kresba(), *c->KresbaParametry(), *d, povolene, barvy, n, pozadi);
        QPainter p(&obr);
        // The preview is a square centred in the image: for 300 x 200 it has side 200 and starts
        // at x = 50.
        p.drawImage((velikost.width() - n) / 2, (velikost.height() - n) / 2, nahled);
    } catch (const ExHortana &) {
    }
    return obr;
}

} // namespace NoveKresbyUtil
