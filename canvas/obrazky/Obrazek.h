#pragma once
// A raster picture the user attaches to the plan or uses as his own texture: whatever
// FreeImage reads, from a file or from bytes kept in the project, optionally inverted,
// squeezed into a brightness range, tinted and premultiplied, held as a 32-bit image (top
// row first, pixel words with blue in the lowest byte and alpha in the highest). A picture
// that fails to load does not raise: it keeps the error and its ready message, and every
// drawing operation then does nothing.
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/Barva.h"

class QPainter;
class TStream;

class tObrazek {
public:
    // premultiply only applies to a picture with transparency; the brightness range maps
    // 0..255 onto the two bounds in either order; recolour tints a grey version by novaBarva
    // (an RGB colour value).
    tObrazek(const QString &soubor, bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas,
             bool prebarvit, TColor novaBarva);
    // The same from the bytes left in the stream (read from its current position to its end);
    // soubor names the bytes' source file in the error message (none for bytes of the project).
    tObrazek(TStream &s, bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas, bool prebarvit,
             TColor novaBarva, const QString &soubor = QString());
    virtual ~tObrazek() = default;
    tObrazek(const tObrazek &) = delete;
    tObrazek &operator=(const tObrazek &) = delete;

    virtual void Clear();

    // Format_ARGB32, or Format_ARGB32_Premultiplied after premultiplying.
    const QImage &Bitmap32() const { return fBitmap32; }
    bool JePlatny() const { return !fBitmap32.isNull() && fBitmap32.width() > 0 && fBitmap32.height() > 0; }
    bool Pruhlednost() const { return fPruhlednost; }
    bool Chyba() const { return fChyba; }
    const QString &ChybaText() const { return fChybaText; }
    const QString &Soubor() const { return fSoubor; }
    // Makes this a picture that failed to load from the named file for the reason given (a
    // caller that refused the file before reading it).
    void NastavChybu(const QString &soubor, const QString &duvod);
    int WidthOriginal() const { return fWidthOriginal; }
    int HeightOriginal() const { return fHeightOriginal; }
    double OriginalResolutionPxNaCmX() const { return fOriginalResolutionPxNaCmX; }
    double OriginalResolutionPxNaCmY() const { return fOriginalResolutionPxNaCmY; }
    // false when the file states no resolution and the values above are only the usual 72 dpi
    // assumed for it (a PNG without its resolution in metres): no real size follows from them.
    bool RozliseniZeSouboru() const { return fRozliseniZeSouboru; }

    int Width() const { return JePlatny() ? fBitmap32.width() : 0; }
    int Height() const { return JePlatny() ? fBitmap32.height() : 0; }
    // Corner coordinates (0, 0, max(width - 1, 0), max(height - 1, 0)).
    QRect BoundingRect() const;

    // Draws the source part of the picture stretched into the target (both as x, y, width,
    // height), without smoothing.
    void DrawToDc(QPainter &p, const QRect &cil, const QRect &zdroj) const;
    void DrawToDc(QPainter &p, const QRect &cil) const;
    // Covers the rectangle with copies of the picture whose top-left corners lie on the grid
    // through the anchor point.
    void FillRect(QPainter &p, const QRect &obdelnik, int kotvaX, int kotvaY) const;
    // A 32-bit copy of the picture (a null image when not valid).
    void ZapisDoBitmapy(QImage &bitmapa) const;
    // The picture flattened over white as a 24-bit image (null when not valid).
    QImage Obrazek24() const;
    // Writes the picture as a 24-bit BMP or as a JPEG of the quality 0..100 through the safe
    // replace; nothing when not valid. A failure raises ExHortana.
    void SaveAsBmp(const QString &soubor) const;
    void SaveAsJpg(const QString &soubor, int kvalita) const;
    // Exchanges red and blue of every pixel, so that the words read as RGBA bytes for OpenGL.
    void PrevedNaBGRA();

    // One tile of the OpenGL drawing: the pixels from (x, y), w by h, at most 512 each way.
    struct tDlazdiceGl {
        int x, y, w, h;
    };
    // The tiles of a picture of the given size, columns from the left, rows from the top
    // within each column.
    static std::vector<tDlazdiceGl> DlazdiceGl(int sirka, int vyska);
    // Draws the picture as a textured quadrilateral through its four corners (x, y, z each):
    // left-top, right-top, left-bottom, right-bottom. The pixel words must already read as
    // RGBA bytes (PrevedNaBGRA). The caller's OpenGL state is left as it was.
    void glDraw(const double lh[3], const double ph[3], const double ld[3], const double pd[3]) const;
    // The same in the plane z = 0 through the corners' x and y.
    void glDrawSvisle(double xlh, double ylh, double xph, double yph, double xld, double yld, double xpd,
                      double ypd) const;
    // An upright rectangle from (-sirka / 2, 0, 0) to (sirka / 2, vyska, 0).
    void glDrawSvisle(double sirka, double vyska) const;

    // Changes one of the two so that width : height follows the picture, keeping the signs.
    void UpravRozmeryPodleProporci(double &sirka, double &vyska) const;
    // Shrinks the rectangle to the picture's proportions, centred.
    void UpravSouradnicePodleProporci(double &x1, double &y1, double &x2, double &y2) const;

    // The text of the load error: "Při otevírání připojeného obrázku (file) došlo k chybě (why)."
    static QString TextChyby(const QString &soubor, const QString &duvod);

private:
    void Nacti(const QByteArray &data, bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas,
               bool prebarvit, TColor novaBarva);
    void NactiPng(const QByteArray &data, int sirka, int vyska, bool pruhlednost, uint32_t bodyNaMetrX,
                  uint32_t bodyNaMetrY);
    void NactiFreeImage(const QByteArray &data);
    void UpravBarvy(bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas, bool prebarvit,
                    TColor novaBarva);

    QImage fBitmap32;
    bool fPruhlednost = false;
    bool fChyba = false;
    QString fChybaText;
    QString fSoubor;
    int fWidthOriginal = 0;
    int fHeightOriginal = 0;
    double fOriginalResolutionPxNaCmX = 0;
    double fOriginalResolutionPxNaCmY = 0;
    bool fRozliseniZeSouboru = true;
};

namespace Obrazek {
// The formats FreeImage knows, by its own numbering 0 .. PocetFormatu() - 1.
int PocetFormatu();
// "*." followed by the format's extension list, every "," made ";*."; format -1 (unknown)
// gives "*." alone.
QString MaskyFormatu(int format);
// The format's description, trimmed.
QString PopisFormatu(int format);
bool FormatLzeCist(int format);
}  // namespace Obrazek
