#pragma once
// A recording canvas for tests: it draws nothing and logs every primitive in device
// coordinates of its drawing context, with the pen and brush in force at that moment, as
// records and as one text line per primitive that is easy to compare:
//   Line (10,20) (30,40) pero FF000000 1 solid
//   Polygon (0,0) (10,0) (10,10) pero FF000000 1 solid stetec 00FF00 solid
//   Text (5,5) "Žluť" pismo Arial 12 uhel 0 barva 0000FF
// Coordinates are rounded to two decimals; colours are printed as hex (pen BGRA, brush as
// the colour value).
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class tZaznamovyCanvas : public tUniCanvas {
public:
    struct tZaznam {
        QString Druh;  // Line, PolyLine, Polygon, PolygonWithHoles, Ellipse, Arc, Point, Point5,
                       // Text, Bitmap, Clear, ClipSet, ClipReset, Gradient, Flush
        std::vector<QPointF> Body;       // device points
        std::vector<int> PoctyBodu;      // ring sizes of PolygonWithHoles
        TAlphaColor Pero = 0;            // pen colour (BGRA) with the canvas opacity
        float SirkaPera = 0;
        TPenStyle StylPera = psSolid;
        TColor Stetec = 0;
        TBrushStyle StylStetce = bsSolid;
        float Kryti = 1;
        QString Text;                    // text, font name of texts; bitmap size
        double Hodnota = 0;              // font line height in device units, arc sweep, ...
        double Uhel = 0;                 // radians
        // Texts: bold, italic, horizontal scale, alignments, field width and wrapping.
        bool Tucne = false, Kurziva = false;
        double XScale = 1;
        uint8_t ZarovnaniX = 0, ZarovnaniY = 0;
        double SirkaPole = 0;
        tZalamovani Zalamovani = zlNezalamovat;
        QString Radek;                   // the whole record as one line
    };

    explicit tZaznamovyCanvas(tPlatno *aPlatno) : tUniCanvas(aPlatno) {}

    const std::vector<tZaznam> &Zaznamy() const { return fZaznamy; }
    QStringList Radky() const;
    // Records of one kind.
    std::vector<tZaznam> Druhu(const QString &druh) const;
    void Vymaz() { fZaznamy.clear(); }

    void Clear(TAlphaColor aColor) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) override;
    void PolyLine(const tBod *body, int pocetBodu) override;
    void Polygon(const tBod *body, int pocetBodu) override;
    void PolygonWithHoles(const std::vector<const tBod *> &body, const std::vector<int> &pocetBodu) override;
    void Point(double x, double y) override;
    void Point5(double x, double y) override;
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(double x1, double y1, double sirkaPole, double vyskaPole,
                                                           double velikostPisma, double uhel, uint8_t alignX,
                                                           uint8_t alignY, const QString &pismo, bool tucne,
                                                           bool kurziva, bool podtrzene, bool skrtnute,
                                                           const QString &text, bool aOriznout,
                                                           tZalamovani aZalamovani,
                                                           double aRadkovaniKoeficient) override;
    void DrawTextLayout(tUniCanvasTextLayout *aTextLayout, TColor barva, double aXScale) override;
    // Gradient brushes are kept as their start and end, so that a fill with one is recorded.
    std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
        double startX, double startY, double endX, double endY, const tUniCanvasGradientStopCollection *stops) override {
        return std::make_unique<tUniCanvasLinearGradientBrush>(Platno(), startX, startY, endX, endY, stops);
    }
    void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush *brush) override;
    void DrawBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska, double uhelRad) override;
    void DrawFreeBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska,
                        double uhelRad) override {
        DrawBitmap(bitmap, x1, y1, sirka, vyska, uhelRad);
    }
    void DrawImage2(const QImage *bitmapa32, double x1, double y1, double sirka, double vyska,
                    double uhelRad) override {
        if (bitmapa32) DrawBitmap(*bitmapa32, x1, y1, sirka, vyska, uhelRad);
    }
    void DrawPng(const QImage &png, QImage &, double x1, double y1, double sirka, double vyska, double uhelRad,
                 TAlphaColor) override {
        DrawBitmap(png, x1, y1, sirka, vyska, uhelRad);
    }
    void DrawBitmapDirect(const QImage &bitmap, float cilX1, float cilY1, float cilSirka, float cilVyska,
                          double uhelRad, int zdrojX1, int zdrojY1, int zdrojSirka, int zdrojVyska) override;
    void ClipSet(const tBod *body, int pocetBodu) override;
    void ClipReset() override;

private:
    tZaznam Novy(const QString &druh, bool pero, bool stetec) const;
    QPointF Zarizeni(double x, double y) const;
    void Uloz(tZaznam z, bool pero, bool stetec);
    std::vector<tZaznam> fZaznamy;
};

// Gives a context a recording canvas on a 400 x 300 device with the plan origin in its centre
// (device x = plan x + 200, device y = 150 - plan y) and returns the canvas.
inline tZaznamovyCanvas *NastavZaznamovePlatno(tPlatno &platno) {
    platno.fKX = 1;
    platno.fKY = -1;
    platno.PlusX = 200;
    platno.PlusY = 150;
    platno.LimX1 = -200;
    platno.LimX2 = 200;
    platno.LimY1 = -150;
    platno.LimY2 = 150;
    auto c = std::make_unique<tZaznamovyCanvas>(&platno);
    tZaznamovyCanvas *canvas = c.get();
    platno.NastavUniCanvas(std::move(c));
    return canvas;
}
