#pragma once
// A canvas that draws nothing: the drawing code runs to its end on every element, which is
// what measurements of the drawing itself and fuzzing of the drawing paths need.
#include "canvas/UniCanvas.h"

class tNulovyCanvas : public tUniCanvas {
public:
    using tUniCanvas::tUniCanvas;
    void Line(double, double, double, double) override {}
    void Ellipse(double, double, double, double) override {}
    void Arc(double, double, double, double, double, double) override {}
    void PolyLine(const tBod *, int) override {}
    void Polygon(const tBod *, int) override {}
    void PolygonWithHoles(const std::vector<const tBod *> &, const std::vector<int> &) override {}
    void Point(double, double) override {}
    void Point5(double, double) override {}
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(double, double, double, double, double, double, uint8_t,
                                                           uint8_t, const QString &, bool, bool, bool, bool,
                                                           const QString &, bool, tZalamovani, double) override {
        return nullptr;
    }
    void DrawTextLayout(tUniCanvasTextLayout *, TColor, double) override {}
};
