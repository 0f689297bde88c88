#pragma once
// Cut and fill: a terrain (the new state) compared with the project's initial terrain. The
// plan is cut into wedges, each over one triangle of either terrain with one sign of height
// change, and their volumes give the cut and the fill in cubic metres. A uniform grid over
// the new terrain's triangles keeps the pairs that are clipped to those whose envelopes meet
// (the region quadtree below serves queries of one triangle at a time).
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/SpolecneTypy.h"

class tPlatno;
class tProjekt;
class tTeren;
class tTrojuhelnikTerenu;

// A region quadtree of triangles: a leaf holds up to fMaxPocet triangles before it splits;
// a triangle sits in every leaf its area reaches into.
class tTerenQuadTree {
public:
    // Leaves deeper than this never split: many triangles meeting at one point (a fan of
    // slivers) would otherwise split the tree without end.
    static constexpr int kMaxHloubka = 16;

    tTerenQuadTree() = default;
    void Init(double x1, double y1, double x2, double y2);
    void PridejTrojuhelnik(tTrojuhelnikTerenu *t);
    // The same for a triangle whose points are resolved already (nothing is looked up).
    void PridejVyreseny(tTrojuhelnikTerenu *t);
    // Appends the triangles of every leaf whose rectangle meets the envelope, each once.
    void DejKolidujiciTrojuhelniky(const tTrojuhelnikTerenu *t, std::vector<tTrojuhelnikTerenu *> &seznam) const;
    // The same for an envelope given in plan units; videne is working room kept by the caller
    // across queries.
    void DejKolidujiciSObalkou(double x1, double y1, double x2, double y2, std::vector<tTrojuhelnikTerenu *> &seznam,
                               std::vector<const tTrojuhelnikTerenu *> &videne) const;
    bool JeList() const { return !fDeti[0]; }
    int Hloubka() const;
    const std::vector<tTrojuhelnikTerenu *> &Trojuhelniky() const { return fTroj; }

    int fMaxPocet = 10;
    double fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;

private:
    bool Prekryva(double x1, double y1, double x2, double y2) const {
        return !(x1 > fMaxX || fMinX > x2 || y1 > fMaxY || fMinY > y2);
    }
    void Pridej(tTrojuhelnikTerenu *t, int hloubka);
    void Dotaz(double x1, double y1, double x2, double y2, std::vector<tTrojuhelnikTerenu *> &seznam,
               std::vector<const tTrojuhelnikTerenu *> &videne) const;
    std::vector<tTrojuhelnikTerenu *> fTroj;
    // Left-upper, left-lower, right-upper, right-lower.
    std::unique_ptr<tTerenQuadTree> fDeti[4];
};

// One wedge: a plan polygon with the initial and the new height at every vertex.
class tTerenVykopyKlin {
public:
    tTrojuhelnikTerenu *TrojVychozi = nullptr, *TrojNovy = nullptr;
    std::vector<tBod> Body;
    std::vector<std::pair<double, double>> Vysky;  // initial, new

    int PocetBodu() const { return int(Body.size()); }
    void NastavBody(const std::vector<tBod> &body, const std::vector<std::pair<double, double>> &vysky);
    void SmazBody();
    // Some vertex above 1e-8 m of change and some below -1e-8 m.
    bool ProtnutNulovouCarou() const;
    // Splits at the zero line: this wedge keeps the part of positive change, the rest comes
    // back as a new wedge over the same triangles (or none).
    std::unique_ptr<tTerenVykopyKlin> OddelJednuCast();
    // The same into a wedge the caller has (its arrays are reused); false when there is no
    // second part, and druhy is then left as it was.
    bool OddelJednuCastDo(tTerenVykopyKlin &druhy);
    // Drops vertices within 1e-6 m of the last kept one (the last vertex leading the first).
    void VypustShodne();
    bool Degenerovany() const { return Body.size() < 3; }
    // Volumes down to height 0 under the initial and the new surface, and their difference.
    void DejObjemy(double &vychozi, double &novy, double &zmena) const;
    // Phase 0 fills with the cut/fill colours, phase 1 draws the lines of equal change.
    void ZOBRAZ(tPlatno *Kde, const tTeren &ter, int faze) const;
    // In 3D: a fan 2 cm below the new surface, textured by the change on the terrain's
    // cut/fill scale (the caller has uploaded that scale as the 1D texture).
    void ZOBRAZ_GL(tPlatno *Kde, const tTeren &ter) const;
};

struct tPametVykopu;

class tTerenVykopy {
public:
    explicit tTerenVykopy(tTeren *teren);
    ~tTerenVykopy();
    tTerenVykopy(const tTerenVykopy &) = delete;
    tTerenVykopy &operator=(const tTerenVykopy &) = delete;
    // Brings the result up to date: recomputed after any project operation or a change of
    // the initial terrain.
    void Priprav(tProjekt *projekt);
    // Computes against the given initial terrain (none: no result).
    void Spocitej(tTeren *vychozi);

    tTeren *fTeren;
    tProjekt *fProjekt = nullptr;
    bool fChyba = true;
    bool fPripraveno = false;
    double fZmenaMin = -0.01, fZmenaMax = 0.01;
    double fVysledky_Odkop = 0, fVysledky_Nasyp = 0;
    int16_t VychoziTeren = -1;
    int32_t Op = 0;
    std::vector<std::unique_ptr<tTerenVykopyKlin>> Kliny;

private:
    // The wedges of the last computation, kept with their arrays for the next one: the model
    // is recomputed after every operation, and half a million wedges made anew each time cost
    // more in the allocator than in the geometry.
    std::vector<std::unique_ptr<tTerenVykopyKlin>> fZasoba;
    std::unique_ptr<tTerenVykopyKlin> NovyKlin();
    // Both terrains' triangles as the pair search reads them, the grid over the new one's and
    // the working arrays, kept between computations: the triangles of a terrain that was not
    // sorted again since are not copied out again, and tens of megabytes allocated anew each
    // time cost page faults.
    std::unique_ptr<tPametVykopu> fPamet;
};

namespace TerenVykopy {
// The model of a terrain, made on first use and kept with the terrain.
tTerenVykopy &Model(tTeren &teren);
// The two lines of the terrain window's information pane: "Odkop: … m3" and "Násyp: … m3";
// empty when the window's terrain does not show cut and fill.
std::pair<QString, QString> RadkyInformaci(tTeren &teren, tProjekt *projekt);
} // namespace TerenVykopy
