#pragma once
// What the project's 3D scene needs from the folders above it, as hooks they fill at
// start-up, and the camera arithmetic the scene shares with its tests and the large pictures.
#include <functional>

class QObject;
class QRect;
class tObjektHT;
class tPlatno;
class tParPerspektiva0Obj;
class tmglDynAxyz_D;
struct tSlunce;

namespace Scena3D {

// Draws the terrain into the scene (the terrain library fills it); answers whether the
// drawing's elements are to be shown over it. Without a hook the terrain's own Zobraz_GL runs
// and the elements are shown.
using tKresleniTerenu = std::function<bool(tPlatno *Kde, tObjektHT *teren, QObject *preruseni, bool &prerusil)>;
tKresleniTerenu NastavKresleniTerenu(tKresleniTerenu f);

// Draws the sky dome about the eye (the modelview stands at the eye): the picture number,
// the plan's north and the view's sun. Without a hook the sky is the plain sky colour.
using tOblohaSceny = std::function<void(tPlatno *Kde, int cisloObrazku, double sever, const tSlunce &slunce)>;
tOblohaSceny NastavOblohu(tOblohaSceny f);

// Lays a horizontal outline (OpenGL points: plan y as -z; its heights are ignored) onto the
// context's terrain raised by vyska and draws it. The terrain library may fill the hook with
// its own draping; without one the outline is cut by each terrain triangle in turn. Nothing
// is drawn without a terrain in the context.
using tPlochaNaTerenu = std::function<void(tPlatno *Kde, const tmglDynAxyz_D &obrys, double vyska)>;
tPlochaNaTerenu NastavPlochuNaTerenu(tPlochaNaTerenu f);
void PlochaNaTerenu(tPlatno *Kde, const tmglDynAxyz_D &obrys, double vyska);

// The frustum's sides at the near plane 0.8 for the part AktRect of the picture TotalRect.
void Frustum(const tParPerspektiva0Obj &Persp, const QRect &TotalRect, const QRect &AktRect, double &l, double &r,
             double &b, double &t);
// Turns the modelview by the view's heading and tilt (before the eye is moved).
void NastavKameruPerspektivy(const tParPerspektiva0Obj &Persp);

// The window whose input may stop the drawing, none when the context has no window.
QObject *OknoProPreruseni(const tPlatno *Kde);

} // namespace Scena3D
