/*
 * Sizes enhanced metafiles, renders them to pictures and encodes pictures compactly. The header
 * filled by PrectiHlavicku feeds the two VelikostMetafile functions, which both finish in
 * OmezVelikost; the size they give suits MetafileNaBitmapu, which converts the metafile to SVG
 * text and paints that. MensiKodovani works on any picture, measuring both encodings before
 * building one. Nothing is kept between calls, and failures come back as false, a null picture or
 * empty bytes.
 */
#include "canvas/obrazky/MetafileUtil.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>
#include <emf2svg.h>

#include "core/NullStream.h"

namespace MetafileUtil {

namespace {

// Checks no bounds: the caller must ensure that i + 4 bytes exist. The copy avoids an unaligned
// read.
int32_t Int32Emf(const QByteArray &b, int i) {
    int32_t v = 0;
    std::memcpy(&v, b.constData() + i, 4);
    return v;
}

// Ties to even; sizes beyond a thousand million pixels (or not numbers) are held at that bound,
// as the header's own sizes are, so that no size wraps the int.
int ZaokrouhliEmf(double v) {
    // The negated test also catches NaN, which becomes 0.
    if (!(v > -1e9)) return v != v ? 0 : -1000000000;
    if (v > 1e9) return 1000000000;
    return int(std::nearbyint(v));
}

// A write-only device that counts what an encoder writes into a stream.
class tZarizeniDoStreamu : public QIODevice {
public:
    explicit tZarizeniDoStreamu(TStream &s) : fStream(s) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override { return fStream.Write(data, len); }

private:
    TStream &fStream;
};

// Returns the encoded length in bytes, or -1 when the writer fails, so a failure stays distinct
// from a size.
int64_t VelikostKodovani(const QImage &obrazek, const char *format, int kvalita) {
    tNullStream s;
    tZarizeniDoStreamu d(s);
    QImageWriter w(&d, format);
    w.setQuality(kvalita);
    if (!w.write(obrazek)) return -1;
    return s.Size();
}

QByteArray ZakodujEmf(const QImage &obrazek, const char *format, int kvalita) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    w.setQuality(kvalita);
    if (!w.write(obrazek)) return {};
    return b;
}

} // namespace

bool PrectiHlavicku(const QByteArray &emf, tHlavickaEmf &h) {
    // EMR_HEADER: type 1, its size, the bounds in device pixels, the frame in 0.01 mm, the
    // signature " EMF".
    if (emf.size() < 88 || Int32Emf(emf, 0) != 1 || Int32Emf(emf, 40) != 0x464D4520) return false;
    // Widened to 64 bits so that the differences below cannot overflow on extreme header values.
    const int64_t bl = Int32Emf(emf, 8), bt = Int32Emf(emf, 12), br = Int32Emf(emf, 16), bb = Int32Emf(emf, 20);
    const int64_t fl = Int32Emf(emf, 24), ft = Int32Emf(emf, 28), fr = Int32Emf(emf, 32), fb = Int32Emf(emf, 36);
    const auto omez = [](int64_t v) { return int(v < 0 ? 0 : v > 1000000000 ? 1000000000 : v); };
    // Bounds include both edges, so 0 to 99 is 100 pixels; the frame below is a plain difference.
    // Reversed edges are held at 0.
    h.Sirka = omez(br - bl + 1);
    h.Vyska = omez(bb - bt + 1);
    h.SirkaMm100 = omez(fr - fl);
    h.VyskaMm100 = omez(fb - ft);
    return true;
}

void OmezVelikost(int &sirka, int &vyska, int strana) {
    if (strana <= 0) return;
    // The side that exceeds the limit most sets the divisor: 4000 x 1000 with a limit of 1000
    // gives 4, hence 1000 x 250.
    const double m = std::max(double(vyska) / strana, double(sirka) / strana);
    if (!(m > 1)) return;
    sirka = std::min(ZaokrouhliEmf(sirka / m), strana);
    vyska = std::min(ZaokrouhliEmf(vyska / m), strana);
}

void VelikostMetafilePx(const tHlavickaEmf &h, int dpi, int strana, int &sirka, int &vyska) {
    // Each side is decided separately. At 300 dpi, 21000 hundredths of a millimetre give 2480
    // pixels.
    sirka = h.SirkaMm100 > 0 && h.Sirka > 0 ? ZaokrouhliEmf(double(dpi) * h.SirkaMm100 / 100.0 / 25.4) : h.Sirka;
    vyska = h.VyskaMm100 > 0 && h.Vyska > 0 ? ZaokrouhliEmf(double(dpi) * h.VyskaMm100 / 100.0 / 25.4) : h.Vyska;
    OmezVelikost(sirka, vyska, strana);
}

void VelikostMetafilePxZMm(const tHlavickaEmf &h, int dpi, int strana, double sirkaMm, double vyskaMm, int &sirka,
                           int &vyska) {
    sirka = sirkaMm > 0 ? ZaokrouhliEmf(sirkaMm / 25.4 * dpi) : h.Sirka;
    vyska = vyskaMm > 0 ? ZaokrouhliEmf(vyskaMm / 25.4 * dpi) : h.Vyska;
    OmezVelikost(sirka, vyska, strana);
}

QImage MetafileNaBitmapu(const QByteArray &emf, int sirka, int vyska) {
    if (sirka <= 0 || vyska <= 0 || emf.isEmpty()) return {};
    tHlavickaEmf h;
    if (!PrectiHlavicku(emf, h)) return {};
    generatorOptions volby{};
    volby.nameSpace = const_cast<char *>("svg");
    volby.verbose = false;
    volby.emfplus = true;
    volby.svgDelimiter = true;
    volby.imgWidth = sirka;
    volby.imgHeight = vyska;
    QByteArray kopie = emf;  // the converter takes a writable buffer
    char *svg = nullptr;
    size_t delka = 0;
    const int ok = emf2svg(kopie.data(), size_t(kopie.size()), &svg, &delka, &volby);
    const QByteArray text = svg ? QByteArray(svg, qsizetype(delka)) : QByteArray();
    // The text has been copied, so the converter's buffer is released before the checks that may
    // return early.
    std::free(svg);
    if (!ok || text.isEmpty()) return {};
    QSvgRenderer r(text);
    if (!r.isValid()) return {};
    QImage img(sirka, vyska, QImage::Format_RGB32);
    if (img.isNull()) return {};
    // A new QImage has undefined pixels, and areas the drawing leaves untouched must come out
    // white.
    img.fill(Qt::white);
    QPainter p(&img);
    r.render(&p, QRectF(0, 0, sirka, vyska));
    p.end();
    return img;
}

QByteArray MensiKodovani(const QImage &obrazek, QString *format) {
    if (obrazek.isNull()) return {};
    const int64_t jpg = VelikostKodovani(obrazek, "jpg", 80);
    // Qt's PNG writer takes a quality of 0 for its strongest compression.
    const int64_t png = VelikostKodovani(obrazek, "png", 0);
    // A failed PNG never wins, while a failed JPEG loses to any PNG that succeeded. If both fail,
    // format still says JPG and the result is empty.
    const bool vzitPng = png >= 0 && (jpg < 0 || png < jpg);
    if (format) *format = vzitPng ? QStringLiteral("PNG") : QStringLiteral("JPG");
    return vzitPng ? ZakodujEmf(obrazek, "png", 0) : ZakodujEmf(obrazek, "jpg", 80);
}

} // namespace MetafileUtil
