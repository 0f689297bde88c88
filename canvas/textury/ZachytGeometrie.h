#pragma once
// Faces kept as triangle arrays per material, for models that are the same from frame to
// frame (a building, until it is edited). Building a model through the D3 faces costs
// tessellation, straight skeletons and one call per vertex; the kept arrays draw with one
// call per material.
//
// While a catch is active the D3 faces are not drawn but collected: each triangle with the
// material last prepared (tMaterial::mglPriprav), whether the texture, the alpha test and
// face culling were on, its normal and its texture coordinates as the object planes gave
// them. The points are taken into the model matrix of the catch's start, so that the kept
// arrays drawn under the same matrix land where the faces would have.
//
// What cannot be caught (GLU quadrics, lines, faces draped on a terrain, the wireframe
// outlines' edge flags) marks the catch as failed; its owner then draws the model directly.
#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "canvas/gl/PrijemcePloch.h"
#include "canvas/textury/Material.h"

class tPlatno;

namespace D3 {

class tZachycenaGeometrie {
public:
    struct tDavka {
        tMaterial Material;
        bool MaMaterial = false;  // false: drawn in the colour the drawing found
        bool Textura = false;
        bool AlfaTest = false;
        bool Culling = false;
        bool SouradniceTextury = false;  // the texture coordinates below are used
        std::vector<float> Body, Normaly, Textury;  // 3, 3 and 2 per vertex
    };

    // Draws every batch: prepares its material, sets its texture, alpha test and culling,
    // and leaves textures off, the alpha test off and culling as it found it.
    void Vykresli(tPlatno *kde) const;
    void Vyprazdni() { fDavky.clear(); }
    bool Prazdna() const { return fDavky.empty(); }
    int PocetTrojuhelniku() const;
    const std::vector<tDavka> &Davky() const { return fDavky; }

private:
    friend class tZachyt;
    std::vector<tDavka> fDavky;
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
    void Begin(GLenum typ) override;
    void Normal(float x, float y, float z) override;
    void Vertex(double x, double y, double z) override;
    void End() override;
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
    float fNormala[3] = {0, 0, 1};
    tMaterial fMaterial;
    bool fMaMaterial = false;
    int fDavka = -1;
    struct tVrcholZachytu {
        double p[3];    // in the start's frame
        float n[3];
        float t[2];
    };
    std::vector<tVrcholZachytu> fVrcholy;  // of the current primitive
};

// The active catch, or null.
tZachyt *AktZachyt();

}  // namespace D3
