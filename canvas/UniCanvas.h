#pragma once
// The one 2D drawing interface of the program. Every plan, layout, terrain and preview
// drawing goes through tUniCanvas in project coordinates; a back end maps them to its
// device through the drawing context (tPlatno) it is bound to.
#include "core/Barva.h"
#include "core/SpolecneTypy.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class tPlatno;

// Pen styles in the order the stored data and the line styles use.
enum TPenStyle : uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};

// Brush styles; only solid and clear have an effect on the canvas.
enum TBrushStyle : uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Dash and gap lengths in device units for psUserStyle.
using tDruhyCarCarky = std::vector<float>;

// The canvas pen. Every setter notifies OnChange only when the value really changes, so
// back ends can keep their own pen in step without rebuilding it needlessly.
class tRPen {
public:
    tRPen() = default;
    tRPen(const tRPen &) = delete;
    tRPen &operator=(const tRPen &) = delete;
    virtual ~tRPen() = default;

    TAlphaColor ColorBgra() const { return fColorBgra; }
    TColor Color() const;
    void SetColor(TColor c);
    void SetColorBgra(TAlphaColor c);
    float Width() const { return fWidth; }
    void SetWidth(float w);
    bool LineJoinsRounded() const { return fLineJoinsRounded; }
    void SetLineJoinsRounded(bool v);
    bool DashCapsRounded() const { return fDashCapsRounded; }
    void SetDashCapsRounded(bool v);
    TPenStyle Style() const { return fStyle; }
    void SetStyle(TPenStyle s);
    const tDruhyCarCarky &UserDashes() const { return fUserDashes; }
    void SetUserDashes(const tDruhyCarCarky &d);  // always copies and notifies
    float MinWidth() const { return fMinWidth; }
    void SetMinWidth(float w);

    void SetDefaults();
    virtual void Assign(const tRPen *source);

    std::function<void(tRPen &)> OnChange;

private:
    void Zmeneno() {
        if (OnChange) OnChange(*this);
    }
    // Stores a value and notifies, only when it really changes.
    template <typename T>
    void Nastav(T &pole, T hodnota) {
        if (pole == hodnota) return;
        pole = hodnota;
        Zmeneno();
    }
    TAlphaColor fColorBgra = 0xFF000000u;
    float fWidth = 1.0f;
    bool fLineJoinsRounded = true;
    bool fDashCapsRounded = true;
    TPenStyle fStyle = psSolid;
    tDruhyCarCarky fUserDashes;
    float fMinWidth = 1.0f;
};

// Keeps a copy of a pen for a scope and puts it back at the end, so a drawing routine may
// change the pen freely.
class TRPenRecall {
public:
    explicit TRPenRecall(tRPen &pen);
    ~TRPenRecall();
    TRPenRecall(const TRPenRecall &) = delete;
    TRPenRecall &operator=(const TRPenRecall &) = delete;

private:
    tRPen &fPen;
    tRPen fKopie;
};

// The fill brush: a colour and a style; the back end hears of every change.
class tUniCanvasBrush {
public:
    TColor Color() const { return fColor; }
    void SetColor(TColor c);
    TBrushStyle Style() const { return fStyle; }
    void SetStyle(TBrushStyle s);
    std::function<void(tUniCanvasBrush &)> OnChange;

private:
    TColor fColor = 0xFFFFFF;
    TBrushStyle fStyle = bsSolid;
};

class tUniCanvasBasicObject {
public:
    explicit tUniCanvasBasicObject(tPlatno *aPlatno) : Platno(aPlatno) {}
    virtual ~tUniCanvasBasicObject() = default;
    tPlatno *Platno;
};

// Metrics of a laid-out text block in project units.
struct tUniCanvasTextMetrics {
    bool Ready = false;
    double Left = 0, Top = 0, Width = 0, WidthIncludingWhiteSpace = 0, Height = 0;
    int LineCount = 0;
};

// A prepared text block. (X1, Y1) is the top-left corner of its box, which extends right
// and down (to lower project y); UhelRad turns it counter-clockwise about that corner.
class tUniCanvasTextLayout : public tUniCanvasBasicObject {
public:
    tUniCanvasTextLayout(tPlatno *aPlatno, double x1, double y1, double sirka, double vyska, double uhelRad)
        : tUniCanvasBasicObject(aPlatno), X1(x1), Y1(y1), SirkaPole(sirka), VyskaPole(vyska), UhelRad(uhelRad) {}
    virtual tUniCanvasTextMetrics Metrics() { return fMetrics; }
    virtual void MoveTo(double aNewX1, double aNewY1);
    virtual void MoveToWithRotation(double aStredX, double aStredY, double aNewX1, double aNewY1);
    // Draws the box of the text (not the text) with the given fill and outline.
    void Zobraz(TColor aBarvaVyplne, bool aVyplnit, TColor aBarvaOhraniceni, bool aOhranicit, float aOpacity);

    double X1, Y1, SirkaPole, VyskaPole, UhelRad;

protected:
    tUniCanvasTextMetrics fMetrics;
};

struct tUniCanvasGradientStop {
    float Position = 0;
    TAlphaColor ColorBgra = 0;
};
using tUniCanvasGradientStops = std::vector<tUniCanvasGradientStop>;

class tUniCanvasGradientStopCollection : public tUniCanvasBasicObject {
public:
    using tUniCanvasBasicObject::tUniCanvasBasicObject;
    const tUniCanvasGradientStops &Stops() const { return fStops; }
    void AddStop(const tUniCanvasGradientStop &s) { fStops.push_back(s); }
    void SetStops(const tUniCanvasGradientStops &s) { fStops = s; }
    void Clear() { fStops.clear(); }

private:
    tUniCanvasGradientStops fStops;
};

class tUniCanvasLinearGradientBrush : public tUniCanvasBasicObject {
public:
    tUniCanvasLinearGradientBrush(tPlatno *aPlatno, double sx, double sy, double ex, double ey,
                                  const tUniCanvasGradientStopCollection *stops)
        : tUniCanvasBasicObject(aPlatno), StartX(sx), StartY(sy), EndX(ex), EndY(ey), fStops(stops) {}
    virtual void ChangeDirection(double aStartX, double aStartY, double aEndX, double aEndY);
    const tUniCanvasGradientStopCollection *StopCollection() const { return fStops; }
    double StartX, StartY, EndX, EndY;

protected:
    const tUniCanvasGradientStopCollection *fStops;  // not owned
};

// Colour gradient used for terrain heights and cut-and-fill colours.
struct tGradientPolozka {
    float Pozice = 0;
    TColor Barva = 0;
};
struct tGradientPolozkaComparer {
    int operator()(const tGradientPolozka &l, const tGradientPolozka &r) const {
        return l.Pozice < r.Pozice ? -1 : (l.Pozice > r.Pozice ? 1 : 0);
    }
};
class tGradient : public std::vector<tGradientPolozka> {
public:
    void Setrid();  // sorts by position, as lookups need
    int DejPoradi(float aPozice) const;
    TColor DejBarvu(float aPozice) const;  // throws std::out_of_range on an empty gradient
    static TColor PrechodBarev(TColor barvaOd, TColor barvaDo, double koefBarva1);
};

// Picture parts in drawing order; the parts below a repaint's start part come from the cache.
enum tCastiObrazu : uint8_t {
    coPrazdnaPlocha = 0,
    coPozadi = 1,
    coPozadiRozvrzeniTisku = 2,
    coWMS = 3,
    coRastrPodPrvky = 4,
    coTerenTrojuhelniky = 5,
    coTerenVrstevnice = 6,
    coTerenBody = 7,
    coDxfPodPrvky = 8,
    coPrvkyPodTerenem = 9,
    coVodiciCary = 10,
    coPrvkyNevybrane = 11,
    coPrvkyVybrane = 12,
    coVykopy = 13,
    coDxfNadPrvky = 14,
    coRastrNadPrvky = 15,
    coObsluha = 16,
    coTazeni = 17,
    coPopredi = 18
};
enum tZobrazovanyObsah : uint8_t { zoPudorys = 0, zoTeren = 1, zoRozvrzeniTisku = 2 };

class tZobrazitCastiObrazu : public std::vector<tCastiObrazu> {
public:
    tZobrazovanyObsah Obsah() const { return fObsah; }
    void NastavProPudorys();
    void NastavProRozvrzeniTisku();
    void NastavProTeren();

private:
    tZobrazovanyObsah fObsah = zoPudorys;
};

// How a text block wraps its lines.
enum tZalamovani : uint8_t { zlZalomit = 0, zlNezalamovat = 1, zlNouzoveZlomit = 2, zlCelaSlova = 3 };

class tUniCanvas {
public:
    explicit tUniCanvas(tPlatno *aPlatno);
    virtual ~tUniCanvas();
    tUniCanvas(const tUniCanvas &) = delete;
    tUniCanvas &operator=(const tUniCanvas &) = delete;

    tPlatno *Platno() const { return fPlatno; }
    void SetPlatno(tPlatno *p) { fPlatno = p; }
    int16_t Vrstva() const { return fAktVrstva; }
    void SetVrstva(int16_t v) { fAktVrstva = v; }
    bool IsDrawing() const { return fDrawing; }
    float Opacity() const { return fOpacity; }
    bool AntiAliasing() const { return fAntiAliasing; }
    int ActiveBuffer() const { return fActiveBuffer; }
    bool DrawingToCache() const { return fDrawingToCache; }
    tCastiObrazu CacheContent() const { return fCacheContent; }
    void SetCacheContent(tCastiObrazu c) { fCacheContent = c; }
    int ClipDepth() const { return fClipDepth; }

    // 0 when the last end of drawing succeeded.
    int EndDrawResult = 0;
    tUniCanvasBrush Brush;
    tRPen XXPen;

    virtual void SetActiveBuffer(int value);
    virtual void SetOpacity(float value);
    virtual void BeginDraw();
    virtual void EndDraw();
    virtual void Present() {}
    virtual void SetTargetToCache();
    virtual void SetTargetToMain();
    virtual void DrawCacheBitmap() {}
    virtual void DeleteCache();
    virtual void Clear(TAlphaColor aColor) {}
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void LineTrimmed(double x1, double y1, double x2, double y2);
    virtual void Ellipse(double x1, double y1, double x2, double y2) = 0;
    virtual void Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) = 0;
    virtual void Rectangle(double x1, double y1, double x2, double y2);
    virtual void PolyLine(const tBod *body, int pocetBodu) = 0;
    virtual void Polygon(const tBod *body, int pocetBodu) = 0;
    virtual void PolygonWithHoles(const std::vector<const tBod *> &body, const std::vector<int> &pocetBodu) = 0;
    virtual void PolyPolyLine(const tBod *body, const int *poctyBoduVSegmentech, unsigned pocetSegmentu);
    virtual void PolyPoints(const tBod *body, unsigned pocetBodu);
    virtual void FillRectangle(double x1, double y1, double x2, double y2);
    virtual void FillRotatedRect(double stredX, double stredY, double x1, double y1, double x2, double y2,
                                 double uhelRad);
    virtual void PointBuffered_Start(TColor aBarva, bool aVyhlazovani) {}
    virtual void PointBuffered_Point(double x, double y) { Point(x, y); }
    virtual void PointBuffered_Point5(double x, double y) { Point5(x, y); }
    virtual void PointBuffered_Flush() {}
    virtual void LineBuffered(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2); }
    virtual void Point(double x, double y) = 0;
    virtual void Point5(double x, double y) = 0;
    virtual std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(
        double x1, double y1, double sirkaPole, double vyskaPole, double velikostPisma, double uhel,
        uint8_t alignX, uint8_t alignY, const QString &pismo, bool tucne, bool kurziva, bool podtrzene,
        bool skrtnute, const QString &text, bool aOriznout, tZalamovani aZalamovani,
        double aRadkovaniKoeficient) = 0;
    virtual void DrawTextLayout(tUniCanvasTextLayout *aTextLayout, TColor barva, double aXScale) = 0;
    virtual std::unique_ptr<tUniCanvasGradientStopCollection> CreateGradientStopCollection(
        const tUniCanvasGradientStops &stops);
    virtual std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
        double startX, double startY, double endX, double endY, const tUniCanvasGradientStopCollection *stops);
    virtual void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush *brush) {}
    // Bitmaps: the box's top-left corner is (x1, y1); it is sirka wide and extends vyska
    // down (to lower y), turned by uhelRad about (x1, y1).
    virtual void DrawBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska, double uhelRad) {}
    virtual void DrawFreeBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska,
                                double uhelRad) {}
    // A loaded picture's 32-bit bitmap; large ones are drawn in tiles.
    virtual void DrawImage2(const QImage *bitmapa32, double x1, double y1, double sirka, double vyska,
                            double uhelRad) {}
    // A PNG picture through a bitmap made once and kept by the caller in bmpCache, tinted
    // by aTintColor when it is not 0.
    virtual void DrawPng(const QImage &png, QImage &bmpCache, double x1, double y1, double sirka, double vyska,
                         double uhelRad, TAlphaColor aTintColor) {}
    virtual void DrawBitmapDirect(const QImage &bitmap, float cilX1, float cilY1, float cilSirka, float cilVyska,
                                  double uhelRad, int zdrojX1, int zdrojY1, int zdrojSirka, int zdrojVyska) {}
    virtual void ClipSet(const tBod *body, int pocetBodu) { ++fClipDepth; }
    virtual void ClipReset() {
        if (fClipDepth > 0) --fClipDepth;
    }
    virtual bool VyhlazovaniVypnout() { return VyhlazovaniNastavit(false); }
    virtual bool VyhlazovaniZapnout() { return VyhlazovaniNastavit(true); }
    virtual bool VyhlazovaniNastavit(bool aHodnota);

    // Multiplies the opacity by the factor and returns the opacity before; callers put it back.
    float OpacityMultiply(float aApplyOpacity);

protected:
    tPlatno *fPlatno;
    int16_t fAktVrstva = 0;
    bool fDrawing = false;
    float fOpacity = 1.0f;
    bool fAntiAliasing = false;
    int fActiveBuffer = 0;
    int fClipDepth = 0;
    bool fDrawingToCache = false;
    tCastiObrazu fCacheContent = coPrazdnaPlocha;
};

// Draws nothing; answers whether anything drawn touches a rectangle given in project
// coordinates. Only outlines count: a filled area around the rectangle, texts and bitmaps
// are not hits.
class tTestCanvas : public tUniCanvas {
public:
    tTestCanvas(double aX1, double aY1, double aX2, double aY2, tPlatno *aPlatno);
    void Reset() { fJeUvnitr = false; }
    bool JeUvnitr() const { return fJeUvnitr; }

    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) override;
    void PolyLine(const tBod *body, int pocetBodu) override;
    void Polygon(const tBod *body, int pocetBodu) override;
    void PolygonWithHoles(const std::vector<const tBod *> &, const std::vector<int> &) override {}
    void Point(double x, double y) override;
    void Point5(double x, double y) override { Point(x, y); }
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(double, double, double, double, double, double, uint8_t,
                                                           uint8_t, const QString &, bool, bool, bool, bool,
                                                           const QString &, bool, tZalamovani, double) override {
        return nullptr;
    }
    void DrawTextLayout(tUniCanvasTextLayout *, TColor, double) override {}

private:
    bool TestUsecky(double ax, double ay, double bx, double by);
    bool JeVObdelniku(double x, double y) const {
        return fX1 <= x && x <= fX2 && fY1 <= y && y <= fY2;
    }
    double fX1, fY1, fX2, fY2;
    bool fJeUvnitr = false;
};
