#pragma once
// Faces kept as triangle arrays per material, for models that are the same from frame to
// frame (a building, until it is edited). Building a model through the D3 faces costs
// tessellation, straight skeletons and one call per vertex; the kept arrays draw with one
// call per material, and faces under plain colours with one call for all of them.
//
// While a catch is active the D3 faces are not drawn but collected: each triangle with the
// material or built-in pattern last prepared, the colour mode it was prepared under, whether
// the texture, the alpha test, face culling and lighting were on, its colour, its normal and
// its texture coordinates as the object planes or the given coordinates (through the texture
// matrix) made them. The points are taken into the model matrix of the catch's start, so that
// the kept arrays drawn under the same matrix land where the faces would have.
//
// What cannot be caught (lines, faces draped on a terrain, the wireframe outlines' edge flags,
// a texture without a material or pattern that makes it again) marks the catch as failed; its
// owner then draws the model directly.
#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "canvas/gl/D3.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/textury/Material.h"

class tPlatno;

namespace D3 {

// The texture state that faces take their coordinates from and that drawings leave to the
// ones after them: the shared scales and turn, the texture matrix and the current coordinates.
struct tStavTextur {
    double Meritko = 1, MeritkoSvisle = 1;
    int32_t Otoceni = 0;
    double Matice[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float Souradnice[4] = {0, 0, 0, 1};  // the current texture coordinates
    static tStavTextur Zjisti();
    void Obnov() const;
};

class tZachycenaGeometrie {
public:
    struct tDavka {
        tMaterial Material;
        bool MaMaterial = false;  // false: drawn in the colour the drawing found
        int VestavenaTextura = -1;  // the built-in pattern bound instead of a material's, or -1
        bool MaRezimBarev = false;
        tRezimBarevD3 RezimBarev;
        bool RezimStandard = false, RezimSedy = false;
        bool Textura = false;
        bool AlfaTest = false;
        bool Culling = false;
        bool Osvetleni = true;
        bool DveStranyOsvetleni = true;
        bool SouradniceTextury = false;  // the texture coordinates below are used
        // White unlit faces under plain colour tiles that are one opaque colour all over:
        // their pixels are the tiles' colours, so they are kept in those colours and drawn
        // without a texture, the faces of every such tile together. This spares a texture's
        // binding, a drawing call per material and every pixel's lookup.
        bool Jednobarevna = false;
        // Other faces under such tiles (lit, or in a colour of their own, which the tile
        // modulates after the lighting): kept with coordinates into one texture of the tiles'
        // colours, so that faces of many plain materials take one binding and one drawing
        // call. Each colour is one texel of it, read nearest, as the tile gave it everywhere.
        bool Atlas = false;
        std::vector<float> Body, Normaly, Barvy, Textury;  // 3, 3, 4 and 2 per vertex
    };

    // Draws every batch: sets its colour mode, prepares its material, sets its texture, alpha
    // test, culling and lighting, and leaves textures off, the alpha test off, culling and
    // lighting as it found them, and the colour, colour mode and texture state as the caught
    // drawing left them.
    // Under a receiver of faces it draws nothing and tells the receiver so.
    void Vykresli(tPlatno *kde) const;
    void Vyprazdni() {
        fDavky.clear();
        fMaBarvuNaKonci = fMaRezimNaKonci = false;
    }
    bool Prazdna() const { return fDavky.empty(); }
    int PocetTrojuhelniku() const;
    const std::vector<tDavka> &Davky() const { return fDavky; }

private:
    friend class tZachyt;
    std::vector<tDavka> fDavky;
    bool fMaBarvuNaKonci = false;
    float fBarvaNaKonci[4] = {1, 1, 1, 1};
    tStavTextur fTexturyNaKonci;
    bool fMaRezimNaKonci = false;
    tRezimBarevD3 fRezimNaKonci;
    bool fRezimNaKonciStandard = false, fRezimNaKonciSedy = false;
};

// Collects the D3 faces drawn during its lifetime into a geometry instead of drawing them.
// Catches do not nest; main thread only.
class tZachyt final : public tPrijemcePloch {
public:
    // seskupit: faces of equal state are drawn together (opaque models); otherwise only
    // consecutive ones are, so that blended faces keep their order.
    tZachyt(tZachycenaGeometrie &cil, bool seskupit);
    ~tZachyt() override;
    tZachyt(const tZachyt &) = delete;
    tZachyt &operator=(const tZachyt &) = delete;

    // False once something was drawn that the arrays cannot hold.
    bool Uspel() const { return !fSelhal; }

    // The faces' hooks.
    void Selhal() override { fSelhal = true; }
    // Faces draped on a terrain too: the scene keeps them per version of the terrain.
    bool BerePolozeneVrcholy() const override { return true; }
    void Begin(GLenum typ) override;
    void Normal(float x, float y, float z) override;
    void TexCoord(float s, float t) override;
    void Vertex(double x, double y, double z) override;
    void End() override;
    void VestavenaTextura(int druh) override;
    void RezimBarev(const tRezimBarevD3 &nastaveni, bool standard, bool sedy) override;
    // The material prepared for the faces that follow.
    void Material(const tMaterial *m);

private:
    void PridejVrchol(size_t i);
    void Trojuhelnik(size_t a, size_t b, size_t c);
    tZachycenaGeometrie::tDavka &Davka();

    tZachycenaGeometrie &fCil;
    tPrijemcePloch *fPredchozi = nullptr;
    bool fSeskupit = true;
    bool fSelhal = false;
    GLenum fTyp = 0;
    bool fUvnitr = false;
    double fZaklad[16] = {};       // inverse of the model matrix at the start
    double fRelativni[16] = {};    // the current model matrix relative to the start
    double fRovinaS[4] = {}, fRovinaT[4] = {};
    double fMaticeTextury[16] = {};
    bool fTexturaZap = false, fGenerovat = false;
    float fSouradnice[2] = {0, 0};  // the coordinates given last (OpenGL's until the first)
    float fBarva[4] = {1, 1, 1, 1};
    float fNormala[3] = {0, 0, 1};
    tMaterial fMaterial;
    bool fMaMaterial = false;
    int fVestavena = -1;
    bool fMaRezim = false;
    tRezimBarevD3 fRezim;
    bool fRezimStandard = false, fRezimSedy = false;
    int fDavka = -1;
    // The colour of the tile bound for the material prepared last, read once per material.
    enum class tTexturaMaterialu : uint8_t { Neznama, Jednobarevna, Jina };
    tTexturaMaterialu fTexturaMaterialu = tTexturaMaterialu::Neznama;
    float fBarvaTextury[4] = {1, 1, 1, 1};
    int fTexelAtlasu = -1;  // that colour's texel in the colour texture, -1 until needed or when full
    float fSouradniceAtlasu[2] = {0, 0};
    struct tVrcholZachytu {
        double p[3];    // in the start's frame
        float n[3];
        float t[2];
    };
    std::vector<tVrcholZachytu> fVrcholy;  // of the current primitive
};

// The active catch, or null.
tZachyt *AktZachyt();

// The texture of plain tile colours kept faces refer to: one texel per colour, the same texel
// in every context; the current context's copy is made or topped up when it is bound.
namespace AtlasBarev {
constexpr int kStrana = 64;  // texels a side: room for 4,096 colours
// The texel of an RGBA colour (each channel 0..255), registered at its first use; -1 when full.
int Texel(const uint8_t rgba[4]);
// Binds the current context's copy, filtered nearest; false without a Qt context.
bool Navaz();
}  // namespace AtlasBarev

}  // namespace D3
