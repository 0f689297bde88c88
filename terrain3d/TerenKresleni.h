#pragma once
// Drawing a terrain in 2D: the colour transition, grid and contours of one triangle, the
// contour segments as numbers, and the picture parts a terrain adds to plan and terrain
// windows. The palettes and value scales are members of tTeren (TerenKresleni.cpp).
#include <QRect>
#include <array>
#include <vector>

#include "canvas/UniCanvas.h"
#include "core/SpolecneTypy.h"

class tPlatno;
class tTerenVykopy;
class tProjekt;
class tTeren;
class tTrojuhelnikTerenu;
class tObjektHT;
class tViditelnostVrstev;
struct tKontextCasti;

namespace TerenKresleni {

// Rounding to the nearest integer with halves to even (62.5 -> 62, 63.5 -> 64).
double ZaokrouhliSude(double x);

// One contour segment: its two ends at the level's value and whether the level is emphasised.
struct tUsekVrstevnice {
    tBod3 A, B;  // zz = the level
    bool Zvyraznena = false;
};

// The contour segments of a triangle whose corners carry their values in zz: levels at the
// multiples of krok, emphasised every zvyrazneni-th level (zvyrazneni >= 2). Appends to vystup.
void UsekyVrstevnicTrojuhelniku(const std::array<tBod3, 3> &rohy, double krok, int zvyrazneni,
                                std::vector<tUsekVrstevnice> &vystup);

// The ends of a triangle's colour transition in plan units, from corners whose zz is the
// texture coordinate 0..1; stred is the middle corner's value (the fill without a gradient).
void KoncePrechodu(const std::array<tBod3, 3> &rohy, tBod &start, tBod &konec, double &stred);

// The painters of one triangle on the context's canvas; corners in plan units, values in zz.
// The colour transition: zz is the texture coordinate 0..1.
void VyplnTrojuhelnikPrechodem(tPlatno *Kde, const std::array<tBod3, 3> &rohy, float kryti);
// Contours: in cut/fill mode the values are height changes in metres and each level takes
// the line colour of its change; otherwise the terrain's contour colours. The step and the
// emphasis come as arguments, the colours and widths from the context's active terrain.
void VrstevniceTrojuhelniku(tPlatno *Kde, const std::array<tBod3, 3> &rohy, bool vykopy, int zvyrazneni,
                            double krok);
// The same two with the terrain given (its colours, widths and gradient) instead of the
// context's active one.
void VyplnTrojuhelnikPrechodemTerenu(tPlatno *Kde, const std::array<tBod3, 3> &rohy, float kryti, const tTeren *t);
void VrstevniceTrojuhelnikuTerenu(tPlatno *Kde, const std::array<tBod3, 3> &rohy, bool vykopy, int zvyrazneni,
                                  double krok, const tTeren *t);
// Grid lines at multiples of the active terrain's grid step.
void MrizkaTrojuhelniku(tPlatno *Kde, const std::array<tBod3, 3> &rohy);

// The terrain's picture parts in plan windows (edges, contours, points of the active terrain)
// and terrain windows (the plan elements under the terrain); installed at start-up.
void KresliCastTerenu(tKontextCasti &k);

// Gets the context ready for drawing a terrain: active terrain, palettes, the gradient brush
// (cut and fill when the terrain shows it, else heights). With the project, a terrain that
// shows cut and fill gets its model prepared and its cut/fill range set.
void PripravKresleni(tPlatno *Kde, tTeren *teren, tProjekt *projekt = nullptr);
// The cut/fill range, palette and gradient from a prepared model.
void PripravVykopy(tPlatno *Kde, tTeren &teren, const tTerenVykopy &model);

// The picture of a terrain window, in parts from ZobrazitOdCasti on, with the terrain's own
// elements; the same caching and interruption as the plan picture.
void PrekresliTerenNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                        tTeren *teren, bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev,
                        bool PotlacitWms, bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr,
                        bool PouzivatCache);

// Draws every unselected, visible triangle of the terrain in a terrain window at once from the
// terrain's drawing cache: all colour transitions first, then middle lines and grids, then
// all contours, so the canvas changes its pen a few times instead of twice per triangle. The
// triangles then step aside when the element loop reaches them (see tPlatno::TerenDavkou).
void KresliTrojuhelnikyDavkou(tKontextCasti &k, tTeren &teren);

} // namespace TerenKresleni

// A terrain's triangles worked out for drawing once: corners, the ends of each colour
// transition and the contour segments, all in plan units. Valid while the list's change
// record stands still (points moved or edited in place are recorded there too) and the
// height range, contour step and emphasis are those it was built with.
class tTerenKresleniCache {
public:
    struct tTroj {
        tTrojuhelnikTerenu *Prvek = nullptr;
        std::array<tBod3, 3> Rohy{};  // zz: the height
        tBod Start{}, Konec{};        // the colour transition
        float Stred = 0;              // the middle corner's texture value
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        uint32_t PrvniUsek = 0, PocetUseku = 0;
    };
    // The other elements of the list in list order, with their kind known without asking
    // them: a repaint with points and edges switched off need not touch a single one.
    enum tDruh : uint8_t { dBod, dUsecka, dJiny };
    struct tOstatni {
        tObjektHT *Prvek = nullptr;
        tDruh Druh = dJiny;
    };
    // Brings the cache up to date with the terrain; true when it had to be built anew.
    bool Aktualizuj(tTeren &teren);
    const std::vector<tTroj> &Trojuhelniky() const { return fTroj; }
    const std::vector<tOstatni> &Ostatni() const { return fOstatni; }
    const std::vector<TerenKresleni::tUsekVrstevnice> &Useky() const { return fUseky; }
    // How many times it was built (a cache that rebuilds on every repaint saves nothing).
    int PocetSestaveni() const { return fSestaveni; }

private:
    std::vector<tTroj> fTroj;
    std::vector<tOstatni> fOstatni;
    std::vector<TerenKresleni::tUsekVrstevnice> fUseky;
    uint64_t fCislo = 0, fOkamzik = 0;
    double fMinZ = 0, fMaxZ = 0, fKrok = 0;
    int32_t fZvyrazneni = 0;
    bool fPlatna = false;
    int fSestaveni = 0;
};
