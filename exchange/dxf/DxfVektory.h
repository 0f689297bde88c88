#pragma once
// Vectors and 4 x 4 matrices of the DXF drawings. Points are row vectors multiplied from
// the left (p' = [x, y, z, 1] x M), so a product A x B applies A first and then B, and the
// translation lies in the fourth row. The fourth column is carried along and never divided by.

#include "core/Barva.h"

#include <cstdint>
#include <span>
#include <vector>

struct tDxfVector {
    double x = 0, y = 0, z = 0;
};

struct tDxfVector2 {
    double x = 0, y = 0;
};

struct tDxfMatrix {
    double m[4][4] = {};
    double *operator[](int radek) { return m[radek]; }
    const double *operator[](int radek) const { return m[radek]; }
};

// No matrix (nullptr) means no transformation.
using tDxfMatrixp = const tDxfMatrix *;

using tDxfVectorArray = std::vector<tDxfVector>;
using tDxfNumberArray = std::vector<double>;

class tDxfInsert;
class tDxfLayer;

// Passed down while one drawing is drawn; inside a block reference it tells the entities
// the innermost insert, the layer that entities on layer "0" take over and the colour of
// by-block entities.
struct tDxfDisplayInfo {
    const tDxfDisplayInfo *ParentDxfDisplayInfo = nullptr;
    tDxfInsert *CurrentDxfInsert = nullptr;
    tDxfLayer *Layer = nullptr;
    TColor Color = 0;

    void Init() {
        ParentDxfDisplayInfo = nullptr;
        CurrentDxfInsert = nullptr;
        Layer = nullptr;
        Color = 0;
    }
    void Init(const tDxfDisplayInfo *aParent, tDxfInsert *aInsert) {
        ParentDxfDisplayInfo = aParent;
        CurrentDxfInsert = aInsert;
        Layer = nullptr;
        Color = 0;
    }
};

tDxfVector DxfTransformujBod(const tDxfVector &p, const tDxfMatrix &M);
tDxfMatrix DxfNasobMatice(const tDxfMatrix &A, const tDxfMatrix &B);
tDxfMatrix DxfMaticeJednotkova();
tDxfMatrix DxfMaticePosunu(double x, double y, double z);
tDxfMatrix DxfMaticeMeritka(double sx, double sy, double sz);
// Counter-clockwise for a positive angle in radians.
tDxfMatrix DxfMaticeRotaceZ(double uhel);
// From an entity's object coordinate system to world coordinates for the extrusion
// direction N (arbitrary-axis rule); N itself becomes the third row unnormalised.
tDxfMatrix DxfMaticeOcs(const tDxfVector &N);

tDxfVector DxfVektorovySoucin(const tDxfVector &a, const tDxfVector &b);
double DxfDelkaVektoru(const tDxfVector &v);
// A zero vector stays as it is.
void DxfNormalizuj(tDxfVector &v);
// The length that a length d along the x axis gets under M (radii, text heights).
double DxfDelkaVMatici(const tDxfMatrix &M, double d);

// Unit normal (p0 - p1) x (p1 - p2).
tDxfVector DxfNormalaTrojuhelniku(const tDxfVector &p0, const tDxfVector &p1, const tDxfVector &p2);
// Normal of the polygon body[0 .. posledniIndex] from its first three distinct points
// (points closer than 1e-6 in every coordinate count as one); (0, 0, 1) when there are fewer.
tDxfVector DxfNormalaPolygonu(std::span<const tDxfVector> body, int posledniIndex);
// The same over the points body[indexy[prvni]] .. body[indexy[prvni + pocet - 1]];
// needs pocet >= 3. Indices outside the points or the index array are left out.
tDxfVector DxfNormalaPolygonuIndexy(std::span<const tDxfVector> body, int posledniBod,
                                    std::span<const int> indexy, int pocet, int prvni,
                                    int posledniIndexIndexu);
