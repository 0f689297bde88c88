#pragma once
// A tree or shrub in the 3D views, whichever element carries it (a solitary plant, each
// plant of a row or a group): the drawing style, its fallback, the turn toward the viewer
// and the drawing itself at the current model origin.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/SpolecneTypy.h"

class tMaterial;
class tPlatno;
class tProjekt;
class tRostlinaObj;
struct tDrevina;
enum tSvgSlozeneCasti : uint8_t;

namespace Rostlina3D {

// Whether flat drawn plant pictures may stand in this view: always without 3D parameters,
// in a perspective tilted less than 50 degrees up or down, in an axonometry seen from
// less than 60 degrees above.
bool SmiKresleneTvary(const tPlatno *Kde);
bool KresliStiny(const tPlatno *Kde);
// The style to draw with: the element's own, else the drawing's default (0 takes the
// default); without detailed 3D plants always the shaded crown.
tKresleniRostlin DejZpusobKresleni3D(const tPlatno *Kde, bool nlqD3, tKresleniRostlin zpusobPrvku,
                                     tKresleniRostlin zpusobVykresu);
tKresleniRostlin DejNahradniZpusobKresleni3D(const tPlatno *Kde, tKresleniRostlin zpusobVykresu);
// A plant of width w and height h at the current model origin on the screen, in pixels: the
// farther of its two upper corners (w, h, w) and (-w, h, w) from its base.
double VelikostVPixelech(double w, double h);
// The turn (degrees about the vertical) that shows a flat picture at (x, y) to the viewer.
double UhelKPozorovateli(const tPlatno *Kde, double x, double y);
// The order, nearest the eye first under the current modelview, in which to draw the plants
// whose bases (OpenGL axes) are given; equally near ones keep their order. A planting draws
// its plants so: the depth test then turns away the hidden parts of the plants behind before
// they are shaded, and in a dense group most of each crown is hidden.
std::vector<size_t> PoradiOdOka(const std::vector<std::array<double, 3>> &body);

// How steeply (whole degrees, 0 to 90) the view looks down on a plant whose base lies at
// the current model origin: the sun's elevation in the shadow pass, the eye's elevation
// above the plant in a perspective, the view's own elevation in an axonometry.
double DejNadhled(const tPlatno *Kde);

// Draws one plant whose base lies at the current model origin: the width limit in
// centimetres (0 none), the month (0: the drawing's), the base height above the origin and
// the plan position. Nothing for a perennial or a size that is not positive. A tree model
// that cannot be had falls back by the drawing's default style zpusobVykresu: the default
// for plantings when the plant is one of a planting, kr_Nezadano for a solitary plant's.
void GlNakresliRostlinu(tPlatno *Kde, const tRostlinaObj &rostlina, const tDrevina &drevina, int omezeniSirky,
                        tKresleniRostlin zpusob, int mesic, double vyskaZakladny, double x, double y,
                        tKresleniRostlin zpusobVykresu = kr_Nezadano);

// The height factor of a perennial in a month (0 the drawing's): 1 for an evergreen one and
// from its first flowering month on; before that it grows from the third month.
double FaktorVyskyTrvalky(const tDrevina *d, int mesic, bool stalezeleny);

// Which parts of a perennial's vector picture the project's month shows: flowers in a
// flowering month, buds the month before, fruit the month after (as far as the drawing
// shows flowers and fruit), else the foliage, and nothing of a deciduous plant in winter.
// Months wrap round the year; no record shows nothing.
tSvgSlozeneCasti DejZpusobKresleniTrvalek(const tProjekt *projekt, const tDrevina *d, bool stalezeleny);

// The mulch under a plant. Its ring about (x, y): 32 points for a radius above half a
// metre, else 16, running clockwise; nothing for a radius that is not positive.
std::vector<tBod> KruhMulce(double polomer, double x, double y);
// The strip of mulch along a row whose discs would overlap: the row offset by r to one side
// and then back along the other, each side lengthened by r at both ends, as one outline.
std::vector<tBod> PasMulce(const std::vector<tBod> &cesta, double polomer);
// Before the mulch of an element: the plants' colour mode and the element's mulch material
// (a material of its own, else the built-in bark-mulch texture), its texture lying flat
// from the plan point (x, y). The wire-outline pass takes no material.
void GlPripravMaterialMulce(tPlatno *Kde, const tMaterial &material, double x, double y);
// A layer of mulch t metres thick on the terrain (or the flat ground) over a closed outline;
// a disc of radius r at (x, y). Nothing for a thickness that is not positive.
void GlNakresliVrstvuMulce(tPlatno *Kde, const std::vector<tBod> &obrys, double tloustka);
void GlNakresliMulc(tPlatno *Kde, double polomer, double tloustka, double x, double y);

} // namespace Rostlina3D
