#pragma once
// The drawing engine under the QPainter canvas: the target a canvas draws on, its pens,
// brushes and fonts, the bitmap conversions, and the cache of the installed fonts' design
// metrics from which text is sized so that a given line height is met exactly.
#include "core/Barva.h"
#include "canvas/UniCanvas.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <memory>
#include <array>
#include <optional>
#include <stdexcept>

class QPaintDevice;
class QPagedPaintDevice;

// Raised by the pen and brush wrappers.
class ERPainterException : public std::runtime_error {
public:
    explicit ERPainterException(const QString &zprava)
        : std::runtime_error(zprava.toStdString()), fZprava(zprava) {}
    const QString &Zprava() const { return fZprava; }

private:
    QString fZprava;
};

// Font styles as the metrics key holds them.
enum tStylPisma : uint8_t { spNormalni = 0, spSikme = 1, spKurziva = 2 };

// Key of the metrics cache: family in upper case, weight (400 normal, 700 bold), stretch
// (5 normal) and style.
struct TRPainterFontProperties {
    QString Name;
    QString NameOrig;
    int Weight = 400;
    int Stretch = 5;
    tStylPisma Style = spNormalni;

    void Clear() { *this = TRPainterFontProperties(); }
    static TRPainterFontProperties Create(const QString &aName, int aWeight, tStylPisma aStyle, int aStretch = 5);
    bool operator==(const TRPainterFontProperties &o) const {
        return Name.compare(o.Name, Qt::CaseInsensitive) == 0 && Weight == o.Weight && Stretch == o.Stretch &&
               Style == o.Style;
    }
};
size_t qHash(const TRPainterFontProperties &k, size_t seed = 0);

// Design metrics of one font and the fractions of the line height derived from them.
struct TRPainterFontMetrics {
    int RealWeight = 400, RealStretch = 5;
    tStylPisma RealStyle = spNormalni;
    uint16_t designUnitsPerEm = 1024;
    int16_t lineGap = 0;
    uint16_t ascent = 768, descent = 256, capHeight = 600, xHeight = 400;
    int TotalDesignUnits = 0;
    float TotalHeight = 1, CoefficientForCapHeight = 1, OffsetForCapHeight = 0, OffsetForBaseline = 0.5f,
          OffsetForMiddle = 0;
    QString FileName;

    TRPainterFontMetrics() { Clear(); }
    void Clear();
    void ComputeOtherData();
    bool RealIsBold() const { return RealWeight > 499; }
    bool RealIsItalic() const { return RealStyle != spNormalni; }
};

// The installed fonts with their design metrics, filled from the system's font list once.
class tRPainterFontData {
public:
    tRPainterFontData();
    void FillData();
    void ClearData();
    bool FontExists(const QString &aName) const;
    // How a face name the system lacks is matched: our table of metric-compatible faces,
    // then the system's own substitution; "Arial" (itself mapped) when nothing matches.
    bool FontExistsInGdi(const QString &aName, QString &aUseName) const;
    void GetGdiFontData(const QString &aName, bool aBold, bool aItalic, bool &exists, int &weight,
                        tStylPisma &style, int &stretch, QString &family) const;
    bool GetMetrics(const QString &aName, int aWeight, tStylPisma aStyle, int aStretch, TRPainterFontMetrics &metrics);
    void PrepareFontFilesMapping(QHash<QString, QString> &aDest) const;
    int Count() const { return int(fData.size()); }

    // Reads the design metrics of one font file (or family when the file is empty).
    static bool NactiMetriky(const QString &soubor, const QString &family, int weight, tStylPisma style,
                             int stretch, TRPainterFontMetrics &m);

private:
    struct tZaznam {
        TRPainterFontProperties Klic;
        TRPainterFontMetrics Metriky;
        bool Nacteno = false;
    };
    QHash<TRPainterFontProperties, tZaznam> fData;
    QHash<QString, QString> fRodiny;  // upper-case family -> family as installed
    std::vector<TRPainterFontProperties> fPoradi;  // order the fonts were met
};

// The program's default face names and the installed faces with the same metrics that
// stand for them here. One table: Arial -> Liberation Sans, Times New Roman -> Liberation Serif, ...
QString NahradniPismo(const QString &aName);

namespace RPainter {
// Word wrapping of free texts and of DXF multi-line texts.
inline constexpr tZalamovani WordWrappingEmergencyBreak = zlNouzoveZlomit;
inline constexpr tZalamovani WordWrappingWholeWord = zlCelaSlova;
tRPainterFontData &GetFontData();
// Upper-case font file name (without folder) -> family name; DXF drawings name fonts by file.
const QHash<QString, QString> &FontFilesMapping();
}  // namespace RPainter

// The target a canvas draws on: a paint device with the rectangle of it that is drawn
// (a window, an image, a printer, a PDF writer), or a painter begun by someone else.
class tRPainterMain {
public:
    tRPainterMain() = default;
    virtual ~tRPainterMain();
    tRPainterMain(const tRPainterMain &) = delete;
    tRPainterMain &operator=(const tRPainterMain &) = delete;

    // 1 without a device (nothing made), else 0.
    int CreateRenderTargetOnly_Dc(QPaintDevice *aZarizeni, const QRect &aRect);
    void AssignRenderTarget(QPainter *aPainter);
    void DiscardDeviceResources();
    bool ResourcesValid() const { return fResourcesValid; }
    QSize Size() const { return fSize; }
    QPaintDevice *Zarizeni() const { return fZarizeni; }
    QRect Rect() const { return fRect; }
    // The painter drawing goes to; begins it on the device when it is ours.
    QPainter *RenderTarget() const { return fPainter; }
    bool BeginDraw();
    bool EndDraw();
    bool VlastniPainter() const { return fVlastni != nullptr; }

protected:
    bool fResourcesValid = false;
    QSize fSize;
    QRect fRect;
    QPaintDevice *fZarizeni = nullptr;
    std::unique_ptr<QPainter> fVlastni;
    QPainter *fPainter = nullptr;
};

// A print job or PDF document: pages are drawn one after another on the paged device.
class tRPainterPrint : public tRPainterMain {
public:
    // Begins the job; false when the device cannot be painted on.
    bool InitializePrintJob(QPagedPaintDevice *aZarizeni, const QString &aJobName);
    bool NovaStranka();
    bool FinalizePrintJob();

private:
    QPagedPaintDevice *fStrankovane = nullptr;
};

// Base of the resources that belong to one target.
class TRPainterGraphicsObject {
public:
    explicit TRPainterGraphicsObject(QPainter *aRenderTarget) : FRenderTarget(aRenderTarget) {}
    virtual ~TRPainterGraphicsObject() = default;
    QPainter *RenderTarget() const { return FRenderTarget; }
    virtual void ReleaseHandle() {}

protected:
    QPainter *FRenderTarget;
};

class TRPainterBrush : public TRPainterGraphicsObject {
public:
    using TRPainterGraphicsObject::TRPainterGraphicsObject;
    // The brush to fill with; a handed-in gradient stays until the colour changes.
    const QBrush &Handle();
    void SetHandle(const QBrush *aBrush);  // a gradient brush, or none for the plain colour
    TAlphaColor ColorBgra() const;
    void SetColorBgra(TAlphaColor c);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle s);
    void Assign(const TRPainterBrush &source);
    void ReleaseHandle() override { FHandle.reset(); }
    bool JeGradient() const { return FHandle && FHandle->gradient(); }

private:
    std::optional<QBrush> FHandle;
    TAlphaColor FColorBgra = 0xFFFFFFFFu;
    TBrushStyle FStyle = bsSolid;
};

class TRPainterPen : public TRPainterGraphicsObject {
public:
    explicit TRPainterPen(QPainter *aRenderTarget);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle s);
    float Width() const { return FWidth; }
    void SetWidth(float w);
    bool LineJoinsRounded() const { return FLineJoinsRounded; }
    void SetLineJoinsRounded(bool v);
    bool DashCapsRounded() const { return FDashCapsRounded; }
    void SetDashCapsRounded(bool v);
    const std::vector<float> &UserDashes() const { return FUserDashes; }
    void SetUserDashes(const std::vector<float> &d);
    bool UserDashesAbsolute() const { return FUserDashesAbsolute; }
    void SetUserDashesAbsolute(bool v);
    TAlphaColor ColorBgra() const { return FBrush.ColorBgra(); }
    void SetColorBgra(TAlphaColor c) {
        FBrush.SetColorBgra(c);
        FQPen.reset();
    }
    TRPainterBrush &Brush() { return FBrush; }
    void SetBrush(const TRPainterBrush *b);
    void Assign(const TRPainterPen &source);
    void ReleaseHandle() override { FBrush.ReleaseHandle(); }

    // The stroke style: caps, joins and dashes; built on demand, dropped when an input changes.
    struct tStrokeStyle {
        Qt::PenCapStyle Cap = Qt::RoundCap;
        Qt::PenJoinStyle Join = Qt::RoundJoin;
        Qt::PenStyle Styl = Qt::SolidLine;
        QList<qreal> Carky;  // in pen widths
    };
    const std::optional<tStrokeStyle> &StrokeStyle();
    bool MaStrokeStyle() const { return FStrokeStyle.has_value(); }
    // The whole QPen: colour, width and stroke style; Qt::NoPen for a clear pen.
    const QPen &QtPen();

private:
    QPen VytvorQtPen();
    void ZahodStyl() {
        FStrokeStyle.reset();
        FPostaven = false;
        FQPen.reset();
    }
    // Stores an input of the stroke style; a real change drops the stroke style built from it.
    template <typename T>
    void ZmenVstupStylu(T &pole, T hodnota) {
        if (pole == hodnota) return;
        ZahodStyl();
        pole = hodnota;
    }
    TPenStyle FStyle = psSolid;
    float FWidth = 1.0f;
    bool FLineJoinsRounded = true, FDashCapsRounded = true;
    std::vector<float> FUserDashes;
    bool FUserDashesAbsolute = true;
    TRPainterBrush FBrush;
    std::optional<tStrokeStyle> FStrokeStyle;
    bool FPostaven = false;
    std::optional<QPen> FQPen;
    // The last few pens made, by everything they are made from: a plan switches between the
    // same three or four pens for each of thousands of elements, and making a QPen anew
    // each time cost more than drawing with it.
    struct tUlozenePero {
        TAlphaColor Barva;
        float Sirka;
        TPenStyle Styl;
        bool Spoje, Konce, Absolutni;
        std::vector<float> Carky;
        QPen Pero;
    };
    std::array<std::optional<tUlozenePero>, 4> FUlozena;
    size_t FDalsiUlozene = 0;
};

// A font description with a lazily made text format: Height is the whole line height in
// device units; the em size follows from the font's design metrics.
class TRPainterFont {
public:
    TRPainterFont();
    float Height() const { return FHeight; }
    void SetHeight(float h);
    const QString &Name() const { return FName; }
    void SetName(const QString &n);
    bool Tucne() const { return FTucne; }
    bool Kurziva() const { return FKurziva; }
    void SetStyle(bool tucne, bool kurziva);
    void SetDpi(qreal dpi);
    void Assign(const TRPainterFont &source);
    // The text format: a QFont of the right family and em size.
    const QFont &Handle();
    float Baseline() {
        Handle();
        return FBaseline;
    }
    const TRPainterFontMetrics &Metrics() {
        Handle();
        return FMetrics;
    }
    QString Rodina() {
        Handle();
        return FRodina;
    }

private:
    float FHeight = 16;
    QString FName;
    bool FTucne = false, FKurziva = false;
    qreal FDpi = 96;
    std::optional<QFont> FHandle;
    float FBaseline = 0.8f;
    TRPainterFontMetrics FMetrics;
    QString FRodina;
};

// Bitmap conversions for drawing.
namespace RPainter {
QColor BgraToQColor(TAlphaColor c);
// Grey value of each pixel times the tint's channels; alpha kept.
void TintPixels(uint32_t *pixels, qsizetype count, TAlphaColor tint);
// A picture as premultiplied 32-bit pixels; palette pictures get every pixel defined
// (indices beyond the palette become transparent).
QImage PngNaBitmapu(const QImage &png);
// The part of a bitmap cut to the bitmap; a null image when nothing is left.
QImage CastBitmapy(const QImage &bitmap, int x, int y, int sirka, int vyska);
}  // namespace RPainter
