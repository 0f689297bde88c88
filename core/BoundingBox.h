#pragma once
// The small single-precision box that every plan object caches so that drawing a window can
// skip the objects outside the visible area. Four Singles keep the per-frame culling test small.
#include <cstdint>

#include "core/SpolecneTypy.h"

enum tBoundingBoxState : uint8_t {
    bbsNull,             // not prepared yet (reset by every change of the object)
    bbsUnableToCompute,  // the object cannot give one: always drawn
    bbsReady,
};

// Per-axis classes (-1, 0, +1) of a point run against a box. Total is the four bytes seen as
// one 32-bit value (X in the lowest byte); it is non-zero when any part is.
struct tBoundingBoxPointClassification {
    int8_t X = 0;
    int8_t Y = 0;
    int8_t Z = 0;
    int8_t W = 0;

    void Init() { X = Y = Z = W = 0; }
    uint32_t Total() const {
        return uint32_t(uint8_t(X)) | (uint32_t(uint8_t(Y)) << 8) | (uint32_t(uint8_t(Z)) << 16) |
               (uint32_t(uint8_t(W)) << 24);
    }
};

struct tBoundingBox {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    tBodFlt Corner1() const { return {x1, y1}; }
    tBodFlt Corner2() const { return {x2, y2}; }

    void Clear() { x1 = y1 = x2 = y2 = 0; }
    void SetPoint(float X, float Y) { x1 = x2 = X; y1 = y2 = Y; }
    void SetCircle(float CenterX, float CenterY, float Radius);
    void SetRectangle_Center(float CenterX, float CenterY, float SizeX, float SizeY);
    // x from LeftTopX to LeftTopX + SizeX, y from LeftTopY - SizeY up to LeftTopY; negative
    // sizes are allowed.
    void SetRectangle_LeftTop(float LeftTopX, float LeftTopY, float SizeX, float SizeY);
    // The rectangle turned about its centre; an angle within 0.0001 of 0 is not turned.
    void SetRectangle_CenterRotated(float CenterX, float CenterY, float AngleRad, float SizeX, float SizeY);
    // The rectangle hanging from its left top corner, turned about that corner.
    void SetRectangle_LeftTopRotated(float LeftTopX, float LeftTopY, float AngleRad, float SizeX, float SizeY);
    // The rectangle spanned by two corners given relative to the centre, turned about the centre.
    void SetRectangle_TwoCornersRotated(float CenterX, float CenterY, float AngleRad, float RelX1, float RelY1,
                                        float RelX2, float RelY2);
    // The box of the points; a Count of 0 or less leaves the box unchanged.
    void SetPoints2F(const tBodFlt *Points, int Count);
    void SetPoints2D(const tBod *Points, int Count);

    // Growing keeps what the box covers: it does not start afresh, so set the box first.
    void AddPoint(float X, float Y) {
        if (X < x1) x1 = X;
        if (X > x2) x2 = X;
        if (Y < y1) y1 = Y;
        if (Y > y2) y2 = Y;
    }
    void AddBoundingBox(const tBoundingBox &Box);
    void AddCircle(float CenterX, float CenterY, float Radius);
    // The circle holding a SizeX by SizeY rectangle in any rotation.
    void AddCircle2(float CenterX, float CenterY, float SizeX, float SizeY);
    void AddPoints2F(const tBodFlt *Points, int Count);
    // Every side moves out by |Value|.
    void Enlarge(float Value);

    // True when the boxes overlap; touching edges count.
    // The four comparisons are combined without branches: culling walks many boxes whose
    // outcomes a branch predictor cannot guess.
    bool HasIntersection(const tBoundingBox &BoundingBox2) const {
        return (BoundingBox2.x2 >= x1) & (x2 >= BoundingBox2.x1) & (BoundingBox2.y2 >= y1) & (y2 >= BoundingBox2.y1);
    }
    float Width() const { return x2 - x1; }
    float Height() const { return y2 - y1; }

    // X = -1 when every point lies left of the box, +1 when every point lies right of it,
    // else 0; Y likewise below (-1) and above (+1). No points give all zeros.
    tBoundingBoxPointClassification ClassifyPoints2F(const tBodFlt *Points, int Count) const;
    tBoundingBoxPointClassification ClassifyPoints2D(const tBod *Points, int Count) const;

    friend bool operator==(const tBoundingBox &, const tBoundingBox &) = default;
};
