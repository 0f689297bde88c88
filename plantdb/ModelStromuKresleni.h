#pragma once
// A grown individual as OpenGL geometry: branches as tubes of varying diameter along the node
// paths, leaves as square quads set along the outer branches. A tree can be drawn at any age:
// only nodes up to a chosen size are shown, the last segment of each branch cut in proportion
// and tapered. Model Z is up, so a model point (X, Y, Z) goes to OpenGL as (X, Z, Y).
#include <array>
#include <cstdint>

#include "core/Barva.h"
#include "core/VectorTypes.h"

class tGeneralizedCylinders3D;
class tMaterial;
class tPlatno;
class tModelStromuJedinec;
class tModelStromuDefinice;
class tModelStromuPripravaJedince;
struct tModelStromuUzel;

struct tModelStromuVykreslovani {
    tGeneralizedCylinders3D *Cylindry = nullptr;  // the tube builder, not owned
    float MaxVelikost = 0;                        // largest node size drawn (0..100)
    float MinVelikostProOlisteni = 0;             // smallest node size that carries leaves
    const tModelStromuUzel *MinulyUzel = nullptr;
    float RozestupOlisteni = 0.02f;
    float VelikostOlisteni = 0.05f;
    float OsaListuZplosteniVodorovnych = 0.8f;
    float OsaListuSvisleZaklad = -2, OsaListuSvisleRozptyl = 0;
    float OsaListuSmerVetveZaklad = 2, OsaListuSmerVetveRozptyl = 0;
    float NormalaListuSmerVetveZaklad = 0.2f, NormalaListuSmerVetveRozptyl = 0;
    float NormalaListuSvisleZaklad = 3, NormalaListuSvisleRozptyl = 0;
    float NormalaListuOdKmeneZaklad = 0.4f, NormalaListuOdKmeneRozptyl = 0;
    // Keep the built geometry with the individual and draw it from plain arrays the next time
    // the same individual is drawn the same way (a 3D view draws every tree on every frame).
    // Only where the drawing goes to OpenGL; the geometry is dropped when the nodes change.
    bool Pamatovat = false;
};

// Where leaf quads go: OpenGL by default, a recorder in the tests.
class tVystupListu {
public:
    virtual ~tVystupListu() = default;
    virtual void Zacni() {}
    // The normal, then the corners tip+k, tip-k, base-k, base+k (texture (1,1) (0,1) (0,0) (1,0)).
    virtual void List(const TVector3f &normala, const std::array<TVector3f, 4> &rohy) = 0;
    virtual void Skonci() {}
};

// The shared texture state of 3D drawing (scale, rotation, on or off) kept and put back:
// a tree drawn into a picture of its own in the middle of a 3D view's pass must not leave
// the view's current material changed.
class tUschovaStavuTextur {
public:
    tUschovaStavuTextur();
    ~tUschovaStavuTextur();
    tUschovaStavuTextur(const tUschovaStavuTextur &) = delete;
    tUschovaStavuTextur &operator=(const tUschovaStavuTextur &) = delete;

private:
    double fMeritko, fMeritkoSvisle;
    int32_t fOtoceni;
    bool fZapnuty, fPotlaceny;
};

namespace ModelStromuKresleni {

// How many times the bark texture goes round a trunk of a diameter in metres:
// round(pi x diameter x repetitions per metre), kept within 1..opakovatMax.
int OpakovaniKuryKolemKmene(double prumerM, double opakovaniNaMetr, int opakovatMax);
// The branch tubes' look. With a material that can be drawn (not unset, its texture in the
// library), the material's OpenGL state and, for a texture, the tube's own texture
// coordinates with the bark going round the trunk OpakovaniKuryKolemKmene times;
// otherwise the plain colour (BGR) and no texture. True when a texture is on: switch it off
// after the branches (D3::ZapniTextury(false)).
bool PripravKmen(tPlatno *kde, const tMaterial *material, TColor barva, float prumerKmeneM, int opakovatMax,
                 tGeneralizedCylinders3D &trubky);
// The leaves' look: a copy of the leaf material turned from its substitute colour to the leaf
// colour (BGR), its texture on the quads' own coordinates; the plain colour for a material
// that is no texture or whose texture is missing. True when a texture is on.
bool PripravListy(tPlatno *kde, const tMaterial &material, TColor barva);

// The leaf parameters of a definition in model units (divisor: the individual's size
// divisor; one of magnitude 1e-6 or less counts as 1). MaxVelikost must be set before.
void NastavVykreslovaniListu(const tModelStromuDefinice &d, tModelStromuVykreslovani &v, float delitel);

// The branches through the setup's tube builder (with Pamatovat, from the kept arrays).
void GlVykresli(const tModelStromuJedinec &j, tModelStromuVykreslovani &v);
// The leaves between MinVelikostProOlisteni and MaxVelikost; 11 draws of the calling
// thread's random generator per leaf (seed it for stable leaves).
void GlVykresliOlisteni(const tModelStromuJedinec &j, tModelStromuVykreslovani &v, tVystupListu *vystup = nullptr);
// The leaves as planted elements draw them: always under seed 11, the caller's random state
// kept (with Pamatovat and no recorder, from the kept arrays).
void GlVykresliOlisteniStabilne(const tModelStromuJedinec &j, tModelStromuVykreslovani &v,
                                tVystupListu *vystup = nullptr);
// A metre grid of a plant's size in model units (one unit is delitel metres): a vertical
// plane across the width in RGB 255 200 200, one along the depth in 200 200 255 and the
// ground in 100 200 100, lines a metre apart, reaching half the width rounded up to whole
// metres to either side and the height rounded up to whole metres upward.
void GlVykresliMetrovouMrizku(double vyskaM, double sirkaM, double delitel);
// Every node as one vertex; the caller opens the point primitive.
void GlVykresliUzlyFast(const tModelStromuJedinec &j);
// The generator's attractors as points of the current point size: dead ones green, the others
// light blue.
void GlVykresliAtraktory(const tModelStromuPripravaJedince &g);
// The generator's crown grid in a palette colour (nothing for "no colour"): a closed ring per
// band and an open meridian per sector.
void GlVykresliMrizku(const tModelStromuPripravaJedince &g, uint8_t barvaPalety);

} // namespace ModelStromuKresleni
