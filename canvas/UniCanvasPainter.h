#pragma once
// The canvas back end for screen, print and export.
#include "canvas/RPainter.h"
#include "canvas/UniCanvas.h"

#include <QImage>
#include <QPolygonF>
#include <QTextLayout>
#include <array>
#include <map>
#include <functional>
#include <memory>
#include <vector>

// A text block laid out with QTextLayout (the Windows build used DirectWrite here).
class tUniCanvasTextLayout_Painter : public tUniCanvasTextLayout {
public:
    tUniCanvasTextLayout_Painter(tPlatno *aPlatno, double x1, double y1, double sirkaPole, double vyskaPole,
                                 double velikostPisma, double uhel, uint8_t alignX, uint8_t alignY,
                                 const QString &pismo, bool tucne, bool kurziva, bool podtrzene, bool skrtnute,
                                 const QString &text, bool aOriznout, tZalamovani aZalamovani,
                                 double aRadkovaniKoeficient, const QPaintDevice *zarizeni);
    tUniCanvasTextMetrics Metrics() override;
    QTextLayout &TextLayout() { return fTextLayout; }
    bool Oriznout() const { return fOriznout; }
    // Size of the box in device units.
    QSizeF PoleZarizeni() const { return fPole; }
    // The laid-out lines in device units relative to the box.
    QRectF ObsahZarizeni() const { return fObsah; }
    QString Rodina() const { return fRodina; }

private:
    QTextLayout fTextLayout;
    QSizeF fPole;
    QRectF fObsah;  // the laid-out text in device units relative to the box
    qreal fSirkaSMezerami = 0;
    int fRadku = 0;
    bool fOriznout = false;
    bool fPlatne = false;
    QString fRodina;
};

// A linear gradient brush on the QPainter target (the Windows build used DirectWrite here).
class tUniCanvasLinearGradientBrush_Painter : public tUniCanvasLinearGradientBrush {
public:
    tUniCanvasLinearGradientBrush_Painter(tPlatno *aPlatno, double sx, double sy, double ex, double ey,
                                          const tUniCanvasGradientStopCollection *stops);
    void ChangeDirection(double aStartX, double aStartY, double aEndX, double aEndY) override;
    // Made on first use, with the canvas opacity of that moment.
    const QBrush &LinearGradientBrush();

private:
    tUniCanvasGradientStops fKopieZastavek;
    std::optional<QBrush> fBrush;
};

// Copies of drawn pictures already scaled (and tinted) to the pixel sizes they were drawn at,
// so that a plan full of one picture symbol scales each size once instead of once per plant.
// A copy belongs to its source bitmap by the bitmap's cache key: a changed or replaced bitmap
// has a new key and gets copies of its own. The copies stay within a memory budget.
class tZmenseneObrazky {
public:
    explicit tZmenseneObrazky(qsizetype rozpocetBajtu = kRozpocetBajtu) : fRozpocet(rozpocetBajtu) {}
    // The copy of zdroj scaled to sirka x vyska pixels and tinted (0: not), made on first use;
    // nullptr when it would not fit in the budget (the caller scales as it draws).
    const QImage *Zmensena(const QImage &zdroj, int sirka, int vyska, TAlphaColor tint);
    int Pocet() const { return int(fKopie.size()); }
    void Vymaz();
    // Bytes of copies kept at most (unless given otherwise); a copy over it is not kept, and
    // when the next one would cross it the copies made so far go (the sizes of one zoom level
    // come back).
    static constexpr qsizetype kRozpocetBajtu = qsizetype(32) << 20;
    // The copies of the calling thread: canvases come and go with every redraw, the plan's
    // pictures stay, and no two threads share one.
    static tZmenseneObrazky &VlaknoveKopie();

private:
    struct tKlic {
        qint64 Zdroj;
        int Sirka, Vyska;
        TAlphaColor Tint;
        bool operator<(const tKlic &o) const {
            if (Zdroj != o.Zdroj) return Zdroj < o.Zdroj;
            if (Sirka != o.Sirka) return Sirka < o.Sirka;
            if (Vyska != o.Vyska) return Vyska < o.Vyska;
            return Tint < o.Tint;
        }
    };
    std::map<tKlic, QImage> fKopie;
    qsizetype fBajtu = 0;
    qsizetype fRozpocet;
};

// The QPainter back end of tUniCanvas (the Windows build had tHtwDirect2DCanvas here).
// It draws on a window, an image, a printer or a PDF writer, keeps an offscreen cache
// picture of the lower picture parts, two point buffers and a stack of clips.
class tHtwPainterCanvas : public tUniCanvas {
public:
    // Draws on the rectangle of a paint device; the painter is begun by BeginDraw.
    tHtwPainterCanvas(QPaintDevice *aZarizeni, tPlatno *aPlatno, const QRect &aRect);
    // Draws with a painter someone else began (printing, export).
    tHtwPainterCanvas(QPainter *aRenderTarget, tPlatno *aPlatno);
    ~tHtwPainterCanvas() override;

    QPainter *RenderTarget() const { return fRenderTarget; }
    TRPainterPen *D2Pen() const { return fD2Pen.get(); }
    TRPainterBrush *D2Brush() const { return fD2Brush.get(); }
    // Binds the canvas to a device and rectangle again before a paint.
    void BindDC(QPaintDevice *aZarizeni, const QRect &aRect);
    const QImage &CacheBitmap() const { return fD2CacheBitmap; }

    void SetOpacity(float value) override;
    void BeginDraw() override;
    void EndDraw() override;
    void SetTargetToCache() override;
    void SetTargetToMain() override;
    void DrawCacheBitmap() override;
    void DeleteCache() override;
    void Clear(TAlphaColor aColor) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) override;
    void PolyLine(const tBod *body, int pocetBodu) override;
    void Polygon(const tBod *body, int pocetBodu) override;
    void PolygonWithHoles(const std::vector<const tBod *> &body, const std::vector<int> &pocetBodu) override;
    void PolyPolyLine(const tBod *body, const int *poctyBoduVSegmentech, unsigned pocetSegmentu) override;
    void PolyPoints(const tBod *body, unsigned pocetBodu) override;
    void FillRectangle(double x1, double y1, double x2, double y2) override;
    void PointBuffered_Start(TColor aBarva, bool aVyhlazovani) override;
    void PointBuffered_Point(double x, double y) override;
    void PointBuffered_Point5(double x, double y) override;
    void PointBuffered_Flush() override;
    void LineBuffered(double x1, double y1, double x2, double y2) override;
    void Point(double x, double y) override;
    void Point5(double, double) override {}
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(
        double x1, double y1, double sirkaPole, double vyskaPole, double velikostPisma, double uhel, uint8_t alignX,
        uint8_t alignY, const QString &pismo, bool tucne, bool kurziva, bool podtrzene, bool skrtnute,
        const QString &text, bool aOriznout, tZalamovani aZalamovani, double aRadkovaniKoeficient) override;
    void DrawTextLayout(tUniCanvasTextLayout *aTextLayout, TColor barva, double aXScale) override;
    std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
        double startX, double startY, double endX, double endY, const tUniCanvasGradientStopCollection *stops) override;
    void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush *brush) override;
    void DrawBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska, double uhelRad) override;
    void DrawFreeBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska,
                        double uhelRad) override;
    void DrawImage2(const QImage *bitmapa32, double x1, double y1, double sirka, double vyska,
                    double uhelRad) override;
    void DrawPng(const QImage &png, QImage &bmpCache, double x1, double y1, double sirka, double vyska, double uhelRad,
                 TAlphaColor aTintColor) override;
    void DrawBitmapDirect(const QImage &bitmap, float cilX1, float cilY1, float cilSirka, float cilVyska,
                          double uhelRad, int zdrojX1, int zdrojY1, int zdrojSirka, int zdrojVyska) override;
    void ClipSet(const tBod *body, int pocetBodu) override;
    void ClipReset() override;
    bool VyhlazovaniNastavit(bool aHodnota) override;

    // Shapes of many points on a PDF page from an origin of their own, in whole device pixels
    // (MistneNaPdf): on by default; tests and benchmarks compare both ways.
    static void PovolitMistneNaPdf(bool zapnout);
    static bool MistneNaPdfPovoleno();

    // Largest bitmap side drawn in one piece; larger pictures are drawn in tiles.
    static constexpr int kMaxDlazdice = 2048;
    static constexpr int kVelikostBufferu = 800;
    int PocetBoduVBufferu(int buffer) const { return int(fPointBuf[buffer].size()); }

private:
    // Whether the layout, drawn through t (from its box to the painter's frame), lands wholly
    // outside the picture of pixels being painted: then nothing it draws would show.
    bool TextMijiObraz(tUniCanvasTextLayout_Painter &layout, const QTransform &t, bool orizni) const;
    void CreateD2Objects();
    void ReleaseD2Objects();
    void PenChanged();
    void BrushChanged();
    void VyhlazovaniAplikovat();
    void VyprazdniBuffery();  // flushes both point buffers
    bool Kresli() const { return fRenderTarget && fRenderTarget->isActive(); }
    void PripravPero();
    void PripravStetec();
    void PripravPeroIStetec(bool vyplnit, bool obrys);
    // Pen and brush of a filled shape; false when it would show neither fill nor outline.
    bool PripravPlochu();
    // A single pixel in the pen's colour at a project point; PripravPeroBodu sets its pen.
    void PripravPeroBodu();
    // True when the painter draws each line of one call on its own, exactly as if each came
    // in a call of its own: a pen of at most one device pixel. A wider pen strokes the lines
    // of one call as one outline, which blends their crossings once instead of twice.
    bool CaryJednotliveVJednomVolani() const;
    void KresliBod(double x, double y);
    void TransformujBody(const tBod *body, int pocet);
    // Whether a shape of that many points goes onto a PDF page in whole device pixels from an
    // origin of its own (KresliOdPocatku).
    bool MistneNaPdf(int pocetBodu) const;
    // Draws with fBody (device points) turned into whole device pixels from the origin, which
    // the painter's transformation carries (a copy: the origin is often fBody's first point),
    // without the points that change nothing there, but at least nejmene of them; kresli gets
    // how many stay at fBody's start.
    void KresliOdPocatku(QPointF pocatek, int nejmene, const std::function<void(int)> &kresli);
    struct tUmisteni {
        QRectF Obdelnik;  // device rectangle of the unturned box
        QPointF Kotva;    // device point the box turns about
        bool Viditelne = false;
    };
    tUmisteni SpocitejUmisteni(double x1, double y1, double sirka, double vyska, double uhelRad, double stredX,
                               double stredY) const;
    void KresliUmistenou(const QImage &obraz, const tUmisteni &u, double uhelRad, const QPointF &stredOtaceni,
                         const QRectF &zdroj = QRectF());

    tRPainterMain fRDirect2DMain;
    QPainter *fRenderTarget = nullptr;
    QRect fRect;
    std::unique_ptr<TRPainterPen> fD2Pen;
    std::unique_ptr<TRPainterBrush> fD2Brush;
    bool fPeroPouzite = false, fStetecPouzity = false;  // the painter holds our pen / brush
    bool fGradient = false;
    std::array<TColor, 2> fPointBufBarvy{};
    std::array<std::vector<QPointF>, 2> fPointBuf;
    std::array<bool, 2> fPointBufVyhlazovani{};
    QImage fD2CacheBitmap;
    std::unique_ptr<QImage> fCacheObraz;
    std::unique_ptr<QPainter> fD2CacheRenderTarget;
    QPainter *fD2MainRenderTarget = nullptr;
    std::vector<QPainter *> fClipStack;
    QPolygonF fBody;  // scratch space for transformed points
    std::vector<QLineF> fUsecky;
};
