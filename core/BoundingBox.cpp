/*
 * Computes axis-aligned boxes around circles, rectangles, turned rectangles and runs of points.
 * The three turned variants differ in the corners they hand to one shared helper, which rotates
 * them and takes the extremes. Methods that set overwrite the box, while those that add widen what
 * is already there. Sizes, radii and corner order may be reversed, because absolute values or
 * min/max put the smaller coordinate into x1 and y1.
 */
#include "core/BoundingBox.h"

#include <algorithm>
#include <cmath>

namespace {

// The box of four corners turned by the angle about the origin, then placed at (px, py).
void BoxOfTurnedCorners(tBoundingBox &b, float px, float py, float angle, const float (&cx)[4], const float (&cy)[4]) {
    float x[4], y[4];
    // An almost zero angle skips the trigonometry, so an unturned rectangle keeps its corners free
    // of rounding from the rotation.
    if (std::fabs(angle) <= 0.0001f) {
        std::copy(cx, cx + 4, x);
        std::copy(cy, cy + 4, y);
    } else {
        const double c = std::cos(double(angle)), s = std::sin(double(angle));
        for (int i = 0; i < 4; ++i) {
            // The rotation is counter-clockwise with y pointing up: at a quarter turn the corner
            // (2, 1) goes to (-1, 2), so a 4 by 2 rectangle gets a box 2 wide and 4 high.
            x[i] = float(cx[i] * c - cy[i] * s);
            y[i] = float(cy[i] * c + cx[i] * s);
        }
    }
    // The position is added after the extremes are found, because the corners are turned about the
    // origin.
    b.x1 = *std::min_element(x, x + 4) + px;
    b.x2 = *std::max_element(x, x + 4) + px;
    b.y1 = *std::min_element(y, y + 4) + py;
    b.y2 = *std::max_element(y, y + 4) + py;
}

}  // namespace

void tBoundingBox::SetCircle(float CenterX, float CenterY, float Radius) {
    const float r = std::fabs(Radius);
    x1 = CenterX - r;
    x2 = CenterX + r;
    y1 = CenterY - r;
    y2 = CenterY + r;
}

void tBoundingBox::SetRectangle_Center(float CenterX, float CenterY, float SizeX, float SizeY) {
    const float hx = std::fabs(SizeX / 2), hy = std::fabs(SizeY / 2);
    x1 = CenterX - hx;
    x2 = CenterX + hx;
    y1 = CenterY - hy;
    y2 = CenterY + hy;
}

void tBoundingBox::SetRectangle_LeftTop(float LeftTopX, float LeftTopY, float SizeX, float SizeY) {
    // With LeftTopX = 10 and SizeX = -4 the box runs from 6 to 10.
    x1 = std::min(LeftTopX, LeftTopX + SizeX);
    x2 = std::max(LeftTopX, LeftTopX + SizeX);
    y1 = std::min(LeftTopY - SizeY, LeftTopY);
    y2 = std::max(LeftTopY - SizeY, LeftTopY);
}

void tBoundingBox::SetRectangle_CenterRotated(float CenterX, float CenterY, float AngleRad, float SizeX, float SizeY) {
    const float hx = std::fabs(SizeX / 2), hy = std::fabs(SizeY / 2);
    BoxOfTurnedCorners(*this, CenterX, CenterY, AngleRad, {-hx, hx, hx, -hx}, {-hy, -hy, hy, hy});
}

void tBoundingBox::SetRectangle_LeftTopRotated(float LeftTopX, float LeftTopY, float AngleRad, float SizeX, float SizeY) {
    // The height goes in as -SizeY because the rectangle hangs down from its top corner, which is
    // the pivot at the origin.
    BoxOfTurnedCorners(*this, LeftTopX, LeftTopY, AngleRad, {0, SizeX, SizeX, 0}, {0, 0, -SizeY, -SizeY});
}

void tBoundingBox::SetRectangle_TwoCornersRotated(float CenterX, float CenterY, float AngleRad, float RelX1,
                                                  float RelY1, float RelX2, float RelY2) {
    BoxOfTurnedCorners(*this, CenterX, CenterY, AngleRad, {RelX1, RelX2, RelX2, RelX1}, {RelY1, RelY1, RelY2, RelY2});
}

void tBoundingBox::SetPoints2F(const tBodFlt *Points, int Count) {
    if (Count <= 0) return;
    // Starting from the first point discards the former box. With one point the call below gets a
    // count of 0 and changes nothing.
    SetPoint(Points[0].xx, Points[0].yy);
    AddPoints2F(Points + 1, Count - 1);
}

void tBoundingBox::SetPoints2D(const tBod *Points, int Count) {
    if (Count <= 0) return;
    SetPoint(float(Points[0].xx), float(Points[0].yy));
    for (int i = 1; i < Count; ++i) AddPoint(float(Points[i].xx), float(Points[i].yy));
}

void tBoundingBox::AddBoundingBox(const tBoundingBox &Box) {
    x1 = std::min(x1, Box.x1);
    y1 = std::min(y1, Box.y1);
    x2 = std::max(x2, Box.x2);
    y2 = std::max(y2, Box.y2);
}

void tBoundingBox::AddCircle(float CenterX, float CenterY, float Radius) {
    const float r = std::fabs(Radius);
    // Two opposite corners of the square around the circle are enough, since AddPoint widens the
    // two axes independently.
    AddPoint(CenterX - r, CenterY - r);
    AddPoint(CenterX + r, CenterY + r);
}

void tBoundingBox::AddCircle2(float CenterX, float CenterY, float SizeX, float SizeY) {
    // The radius is half the diagonal: 6 by 8 gives 10 / 2 = 5.
    AddCircle(CenterX, CenterY, float(std::sqrt(double(SizeX) * SizeX + double(SizeY) * SizeY) / 2));
}

void tBoundingBox::AddPoints2F(const tBodFlt *Points, int Count) {
    // Two independent min/max chains per axis: the compiler keeps them in registers.
    float lx = x1, ly = y1, hx = x2, hy = y2;
    for (int i = 0; i < Count; ++i) {
        lx = std::min(lx, Points[i].xx);
        hx = std::max(hx, Points[i].xx);
        ly = std::min(ly, Points[i].yy);
        hy = std::max(hy, Points[i].yy);
    }
    x1 = lx;
    y1 = ly;
    x2 = hx;
    y2 = hy;
}

void tBoundingBox::Enlarge(float Value) {
    const float v = std::fabs(Value);
    x1 -= v;
    y1 -= v;
    x2 += v;
    y2 += v;
}

tBoundingBoxPointClassification tBoundingBox::ClassifyPoints2F(const tBodFlt *Points, int Count) const {
    // The four bytes start at zero, which matters because Total also includes Z and W.
    tBoundingBoxPointClassification r;
    KlasifikujBodyVuciObdelniku(Points, Count, x1, y1, x2, y2, r);
    return r;
}

tBoundingBoxPointClassification tBoundingBox::ClassifyPoints2D(const tBod *Points, int Count) const {
    tBoundingBoxPointClassification r;
    KlasifikujBodyVuciObdelniku(Points, Count, x1, y1, x2, y2, r);
    return r;
}
