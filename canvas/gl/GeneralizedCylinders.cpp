/*
 * Turns a stream of path points into tube pieces, lagging behind its input. PridejBod is where all
 * ways of adding a point meet: it moves a window of three points with their sizes, builds a mitred
 * frame at the middle one once three are known, and from the fourth on hands the piece before that
 * joint to the virtual VykresliUsek. With a plain beginning the first and last segments given
 * therefore only set directions and are not drawn. The measuring subclass replaces that final step
 * and gathers extents there.
 */
#include "canvas/gl/GeneralizedCylinders.h"

#include "canvas/gl/D3.h"
#include "canvas/gl/PrijemcePloch.h"
#include "core/Vzorce.h"

#include <QOpenGLContext>
#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>

namespace {

TVector3f operator+(const TVector3f &a, const TVector3f &b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVector3f operator-(const TVector3f &a, const TVector3f &b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVector3f operator*(const TVector3f &a, float k) { return {a.X * k, a.Y * k, a.Z * k}; }
float Dot(const TVector3f &a, const TVector3f &b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TVector3f Cross(const TVector3f &a, const TVector3f &b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
float Delka(const TVector3f &a) { return std::sqrt(Dot(a, a)); }
TVector3f Normuj(const TVector3f &a) {
    const float d = Delka(a);
    // A zero vector comes back unchanged instead of causing a division by zero.
    return d > 0 ? a * (1 / d) : a;
}

}  // namespace

tGeneralizedCylinders3D::tGeneralizedCylinders3D(bool aZjednodusenyPocatek) : fTvar(std::make_unique<tDynAxyFlt>()) {
    NoveKresleni(aZjednodusenyPocatek);
    SetTexturaSirka(3);
    SmerovyVektorPredni = {1, 0, 0};
    fTexturaMapovat = true;
}

// The old window of points needs no clearing: fZadanoBodu keeps it from being used until points of
// the new path have replaced it.
void tGeneralizedCylinders3D::NoveKresleni(bool aZjednodusenyPocatek) {
    fZjednodusenyPocatek = aZjednodusenyPocatek;
    TexturaVyska2 = 0;
    fZadanoBodu = 0;
}

void tGeneralizedCylinders3D::PouzijTvar(const tDynAxyFlt &aNovyTvar) {
    fTvar->Vymaz();
    fTvar->PridejBody(aNovyTvar);
}

void tGeneralizedCylinders3D::SetTexturaSirka(float x) {
    fTexturaSirka = x;
    // The width 3 set by the constructor gives 6 / pi, about 1.91, times the vertical scale.
    fTexturaPodelneKoeficient = float(x * 2 / M_PI * D3::TexturaMeritkoSvisle);
}

void tGeneralizedCylinders3D::PripravVykresleni() {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
}

void tGeneralizedCylinders3D::PridejBod(float x, float y, float z, float v) { PridejBod(TVector3f{x, y, z}, v); }

void tGeneralizedCylinders3D::PridejBodRelativne(const TVector3f &zmena, float v) {
    // Ignored until two points are counted; only then does Bod3 surely belong to this path.
    if (fZadanoBodu > 1) PridejBod(Bod3 + zmena, v);
}

void tGeneralizedCylinders3D::PridejBodRelativne(float x, float y, float z, float v) {
    PridejBodRelativne(TVector3f{x, y, z}, v);
}

// A path going from (0,0,2) to (0,0,5) gets (0,0,8), so its last joint has no bend and the tube
// ends square.
void tGeneralizedCylinders3D::PridejPokracovani() {
    if (fZadanoBodu >= 2) PridejBod(Bod3 + (Bod3 - Bod2), VelikostTvaru3);
}

// With a plain beginning, A, B, C, D have drawn only B-C; adding A, B and C again draws C-D, D-A
// and A-B, which completes the ring. Fewer than three points are left as they are.
void tGeneralizedCylinders3D::Uzavri() {
    if (fZadanoBodu < 3) return;
    const TVector3f p0 = PametBod0, p1 = PametBod1, p2 = PametBod2;
    const float v0 = PametVelikost0, v1 = PametVelikost1, v2 = PametVelikost2;
    PridejBod(p0, v0);
    PridejBod(p1, v1);
    PridejBod(p2, v2);
}

void tGeneralizedCylinders3D::PridejBod(const TVector3f &P, float velikost) {
    // A repeated point would give a segment without direction, so it is dropped together with its
    // size. During a simplified beginning Bod3 is not filled yet, so the test has to wait.
    if (!fZjednodusenyPocatek && fZadanoBodu >= 1 && P == Bod3) return;
    if (fZadanoBodu == 0) {
        PametBod0 = P;
        PametVelikost0 = velikost;
    } else if (fZadanoBodu == 1) {
        PametBod1 = P;
        PametVelikost1 = velikost;
    } else if (fZadanoBodu == 2) {
        PametBod2 = P;
        PametVelikost2 = velikost;
    }
    ++fZadanoBodu;
    if (fZjednodusenyPocatek) {
        if (fZadanoBodu < 2) return;
        // Restart with the second point mirrored through the first, so the tube starts
        // exactly at the first point, square to the first segment.
        fZjednodusenyPocatek = false;
        fZadanoBodu = 0;
        // Copied because the nested calls overwrite PametBod0 and PametBod1. Points (0,0,0) and
        // (0,0,2) go in as (0,0,-2), (0,0,0), (0,0,2).
        const TVector3f b0 = PametBod0, b1 = PametBod1;
        const float v0 = PametVelikost0;
        PridejBod(b0 + (b0 - b1), v0);
        PridejBod(b0, v0);
        PridejBod(P, velikost);
        return;
    }
    // The front frame of the last joint becomes the back frame of the next piece before a new one
    // is worked out, so neighbouring pieces meet in the same section.
    Bod1 = Bod2;
    Bod2 = Bod3;
    Bod3 = P;
    VelikostTvaru1 = VelikostTvaru2;
    VelikostTvaru2 = VelikostTvaru3;
    VelikostTvaru3 = velikost;
    TexturaVyska1 = TexturaVyska2;
    ZadniPruvodic1 = PredniPruvodic1;
    ZadniPruvodic2 = PredniPruvodic2;
    SmerovyVektorZadni = SmerovyVektorPredni;
    if (fZadanoBodu >= 2) {
        Smer12 = Smer23;
        DelkaUseku12 = DelkaUseku23;
        Smer23 = Bod3 - Bod2;
        DelkaUseku23 = Delka(Smer23);
        Smer23 = Normuj(Smer23);
    }
    if (fZadanoBodu >= 3) {
        if (fTexturaMapovat) {
            // Length counts relative to thickness: 4 units between sizes 1 and 1 advance the
            // texture by 4 / 2 = 2 coefficients. Sizes adding up to almost nothing use the bare
            // length, which avoids dividing by zero.
            const float m = VelikostTvaru1 + VelikostTvaru2;
            TexturaVyska2 = m > 1e-5f ? TexturaVyska1 + DelkaUseku12 / m * fTexturaPodelneKoeficient
                                      : TexturaVyska1 + DelkaUseku12;
        }
        // The tangent of half the bending angle, bounded: a path that turns back on itself
        // would otherwise widen its section without limit.
        const float c = Dot(Smer12, Smer23);
        // The section widens by sqrt(1 + tm * tm), so for kMaxMitre 4 the bound is sqrt(15), about
        // 3.87.
        const float tmMax = std::sqrt(kMaxMitre * kMaxMitre - 1);
        float tm;
        // The outer cases also catch a cosine rounded past 1 or -1, which would put a negative
        // number under the root. A right angle has c = 0 and tm = 1.
        if (c >= 1)
            tm = 0;
        else if (c <= -1)
            tm = tmMax;
        else
            tm = std::min(tmMax, std::sqrt((1 - c) / (1 + c)));
        // The first guide is the axis of the bend, the second lies across the incoming direction.
        // For a turn from x to y they are z and -y, and the tilt by tm = 1 makes the second
        // (1,-1,0), towards the outer corner.
        PredniPruvodic1 = Cross(Smer12, Smer23);
        const bool rovne = Delka(PredniPruvodic1) < 1e-7f;
        // Straight on or straight back there is no bend axis to take, so a perpendicular of the
        // incoming direction serves.
        if (rovne) PredniPruvodic1 = Vzorce::KolmyVektor3D(Smer12);
        PredniPruvodic2 = Cross(Smer12, PredniPruvodic1);
        PredniPruvodic1 = Normuj(PredniPruvodic1);
        PredniPruvodic2 = Normuj(PredniPruvodic2);
        // Kept without the tilt, because the turn below is measured in the square frame.
        const TVector3f q = PredniPruvodic2;
        if (!rovne) PredniPruvodic2 = PredniPruvodic2 + Smer12 * tm;
        if (fZadanoBodu >= 4) {
            // Carry the section's turn over from the back frame without twisting.
            const TVector3f R =
                Bod1 + ZadniPruvodic1 * SmerovyVektorZadni.X + ZadniPruvodic2 * SmerovyVektorZadni.Y;
            const TVector3f v = R - Bod2;
            const TVector3f nn = Cross(PredniPruvodic1, q);
            const float d = Dot(nn, Smer12);
            if (d != 0) {
                // Slides the carried point along the piece into the plane across it at Bod2. Its
                // parts along the two guides, scaled to length 1, are the new turn: 3 and 4 become
                // {0.6, 0.8, 0}. If no length is left, the former turn stays.
                const TVector3f b = v - Smer12 * (Dot(nn, v) / d);
                float alfa = 1, beta = 0;
                Vzorce::RozlozVektor3D(b, PredniPruvodic1, q, alfa, beta);
                const float l = std::hypot(alfa, beta);
                if (l > 0) SmerovyVektorPredni = {alfa / l, beta / l, 0};
            }
            VykresliUsek();
        }
    }
}

// Turns vertex k by the cosine and sine held in sv, then lays it on the guides: with sv (0,1) the
// vertex (1,0) gets a = 0, b = 1 and lands on the second guide. The remainder brings k equal to
// the vertex count back to the first vertex; the section must not be empty.
TVector3f tGeneralizedCylinders3D::Offset(int k, bool predni) const {
    const tBodFlt &p = (*fTvar)[k % fTvar->PocetBodu()];
    const TVector3f &sv = predni ? SmerovyVektorPredni : SmerovyVektorZadni;
    const TVector3f &p1 = predni ? PredniPruvodic1 : ZadniPruvodic1;
    const TVector3f &p2 = predni ? PredniPruvodic2 : ZadniPruvodic2;
    const float vel = predni ? VelikostTvaru2 : VelikostTvaru1;
    const float a = p.xx * sv.X - p.yy * sv.Y, b = p.yy * sv.X + p.xx * sv.Y;
    return (p1 * a + p2 * b) * vel;
}

// A section of 4 vertices gives 10 strip vertices, as the first pair is repeated to close the
// tube.
void tGeneralizedCylinders3D::VykresliUsek() {
    if (fTvar->PocetBodu() == 0) return;
    D3::ZBegin(GL_QUAD_STRIP);
    ProjdiUsek([](const TVector3f &n, const float *t, const TVector3f &p) {
        D3::ZNormal(n.X, n.Y, n.Z);
        if (t) D3::ZTexCoord(t[0], t[1]);
        D3::ZVertex(p.X, p.Y, p.Z);
    });
    D3::ZEnd();
}

tGeneralizedCylinders3DMereni::tGeneralizedCylinders3DMereni(bool aZjednodusenyPocatek)
    : tGeneralizedCylinders3D(aZjednodusenyPocatek) {
    // Has to come after the base constructor, which switches mapping on.
    fTexturaMapovat = false;
}

// The extent is left alone, so several paths add up in one measurement until VynulujMereni.
void tGeneralizedCylinders3DMereni::NoveKresleni(bool aZjednodusenyPocatek) {
    tGeneralizedCylinders3D::NoveKresleni(aZjednodusenyPocatek);
}

void tGeneralizedCylinders3DMereni::VynulujMereni() {
    // The limits start crossed over so that the first vertex replaces both; a minimum still above
    // its maximum means nothing was measured.
    fPuvodniMin = fTransformovaneMin = {1e20f, 1e20f, 1e20f};
    fPuvodniMax = fTransformovaneMax = {-1e20f, -1e20f, -1e20f};
    if (QOpenGLContext::currentContext()) {
        glGetDoublev(GL_MODELVIEW_MATRIX, MereniModelMatrix);
        glGetDoublev(GL_PROJECTION_MATRIX, MereniProjMatrix);
        glGetIntegerv(GL_VIEWPORT, MereniViewPort);
    }
}

// Uses the same Offset as the drawing, so widened joints are included. The closing vertex is left
// out, since it repeats the first.
void tGeneralizedCylinders3DMereni::VykresliUsek() {
    const int s = fTvar->PocetBodu();
    for (int k = 0; k < s; ++k) {
        for (bool predni : {true, false}) {
            const TVector3f o = Offset(k, predni);
            const TVector3f &b = predni ? Bod2 : Bod1;
            const TVector3f p = b + o;
            for (int i = 0; i < 3; ++i) {
                fPuvodniMin[i] = std::min(fPuvodniMin[i], p[i]);
                fPuvodniMax[i] = std::max(fPuvodniMax[i], p[i]);
            }
            double wx, wy, wz;
            // A vertex that cannot be projected still counts in the untransformed extent.
            if (gluProject(p.X, p.Y, p.Z, MereniModelMatrix, MereniProjMatrix, MereniViewPort, &wx, &wy, &wz) !=
                GL_TRUE)
                continue;
            const float w[3] = {float(wx), float(wy), float(wz)};
            for (int i = 0; i < 3; ++i) {
                fTransformovaneMin[i] = std::min(fTransformovaneMin[i], w[i]);
                fTransformovaneMax[i] = std::max(fTransformovaneMax[i], w[i]);
            }
        }
    }
}
