#pragma once
// What the project's 3D scene needs from the folders above it, as hooks they fill at
// start-up, and the camera arithmetic the scene shares with its tests and the large pictures.
#include <cstdint>
#include <functional>

class QObject;
class QRect;
class tObjektHT;
class tPlatno;
class tProjekt;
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

// Lays a horizontal outline (OpenGL points: plan y as -z; its heights are ignored) running
// either way round onto the context's terrain raised by vyska and draws it, through the
// terrain's draping. Nothing is drawn without a terrain in the context.
void PlochaNaTerenu(tPlatno *Kde, const tmglDynAxyz_D &obrys, double vyska);

// The frustum's sides at the near plane 0.8 for the part AktRect of the picture TotalRect.
void Frustum(const tParPerspektiva0Obj &Persp, const QRect &TotalRect, const QRect &AktRect, double &l, double &r,
             double &b, double &t);
// Fits the picture a window of the side ratio pomerOkna (width / height) showed of the view
// whole and centred into a picture of the side ratio pomerObrazu: the field of view and the
// horizon change so that the new picture shows all the window did, and more only at its sides
// or at its top and bottom. An unknown ratio (not a positive number) changes nothing.
void PrizpusobPomeruStran(tParPerspektiva0Obj &Persp, double pomerOkna, double pomerObrazu);
// Turns the modelview by the view's heading and tilt (before the eye is moved).
void NastavKameruPerspektivy(const tParPerspektiva0Obj &Persp);

// The textured ground (when the drawing asks for a textured ground): a disc of radius R
// about the plan point whose rim lies at the given height.
void KotoucZeme(tProjekt &p, tPlatno *Kde, double stredX, double stredY, double R, double vyskaOkraje);

// The window whose input may stop the drawing, none when the context has no window.
QObject *OknoProPreruseni(const tPlatno *Kde);

} // namespace Scena3D

class tParAxonometrie0Obj;
class tParAxonometrieObj;
class tViditelnostVrstev;

namespace Scena3D {
// The orthographic box of an axonometric picture (or of its part AktRect): the view spans
// SirkaZahrady metres of the garden across the whole picture TotalRect, centred on the
// view's centre.
void OrtoAxon(const tParAxonometrie0Obj &Axon, const QRect &TotalRect, const QRect &AktRect, double SirkaZahrady,
              double &l, double &r, double &b, double &t);
// Turns the view by uhel degrees (relativne) or to uhel degrees, keeping the same garden
// point at the picture's centre; the rotation lands within 0 to 360 and the section goes off.
void OtocAxonometrii(tParAxonometrie0Obj &Axon, bool relativne, double uhel);
// Where a garden point (x, y, height z) lands in the picture's plane, in metres from the
// origin of the view frame (x to the right, y up); the centre (StredX, StredY) is the
// picture's middle.
void PrumetAxon(const tParAxonometrie0Obj &Axon, double x, double y, double z, double &sx, double &sy);
// The view centre that puts the garden point (x, y) on the ground at the picture's middle.
void StredAxonNaBod(tParAxonometrie0Obj &Axon, double x, double y);
// The garden point on the ground under the picture's middle (the garden's middle when the
// view is edge-on); the axonometric camera stands over it.
void BodPodStredemAxon(const tProjekt &p, const tParAxonometrie0Obj &Axon, double &x, double &y);

// The projection factors of an axonometry (sines and cosines of its rotation and
// elevation) and its sun.
void PrepocitejAxon(const tProjekt &p, tParAxonometrieObj &Axon);
// Prepares the drawing context of an axonometric view: not perspective, the view's
// parameters as its 3D parameters, no further shifts, and the axonometric projection and
// rotation of points installed as its TransMonXyz and OTOCXYZ.
void NastavPlatnoAxon(tPlatno &Kde, tParAxonometrieObj *Axon);
// One axonometric picture or one tile of it, in the frames of tProjekt::Prekresli_GL_Persp;
// TotalSirkaM is the width of the whole picture on the screen or paper in metres, so that
// the picture spans TotalSirkaM times the context's scale of the garden.
void Prekresli_GL_Axon(tProjekt &p, tPlatno *Kde, const QRect &GlRect, const QRect &TotalRect, double TotalSirkaM,
                       const QRect &AktRect, tParAxonometrieObj *Axon, bool SmiPrerusit, bool &Prerusil,
                       int HloubkaBitu, const tViditelnostVrstev *ViditelnostVrstev, bool BilePozadi);
} // namespace Scena3D

namespace Scena3D {
// Elements whose 3D picture follows from their record alone (tObjektHT::Model3DZeZaznamu)
// are caught once into arrays and drawn from them until their record or a drawing setting
// that shapes them changes. Off: every element draws face by face (for comparisons).
inline bool UchovavatModelyPrvku = true;
// Drops every kept model (the next pass catches each element anew).
void ZahodUlozeneModely();
// What the scene keeps of an element for the drawing settings last used with it: nothing yet,
// its faces in arrays, or a note that the element is drawn face by face (it draws something
// the arrays cannot hold). co: only for passes that drew exactly these parts (a tZobrazitCasti
// mask; 0: any pass).
enum class tUlozenyModel { Zadny, Pole, PoPlochach };
tUlozenyModel UlozenyModel(const tObjektHT *prvek, uint8_t co = 0);
} // namespace Scena3D
