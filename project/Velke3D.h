#pragma once
// 3D views larger than any OpenGL surface (printing, export): rendered tile by tile on a
// hidden surface, each tile painted into the target.
#include <QRect>
#include <QSize>
#include <functional>

class QImage;
class QPainter;
class tPlatno;
class tProjekt;
class tParAxonometrieObj;
class tParPerspektivaObj;
class tViditelnostVrstev;

namespace Velke3D {
// Renders the part KamNyni of the whole picture KamRect (picture pixels) into the painter,
// picture pixel (x, y) landing at (KamPlusX + KamKoef x, KamPlusY + KamKoef y). The surface
// is at most MaxDlazdice large, a side never below 1 pixel; no tile is interrupted. Only
// perspective views draw.
void VykresliVelke_GL(tProjekt &p, tPlatno *Kam, QPainter *Cil, int KamPlusX, int KamPlusY, int KamKoef,
                      const QRect &KamRect, const QRect &KamNyni, tParPerspektivaObj *Persp, bool BezPozadi,
                      const std::function<void(int, int)> &Prubeh, const tViditelnostVrstev *ViditelnostVrstev,
                      const QSize &MaxDlazdice = QSize(2048, 2048));
// The view into the whole bitmap; a side above 4,000 pixels renders at 1 / (side div 4000 + 1)
// of the size and is scaled up tile by tile.
void Export_GL(tProjekt &p, tParPerspektivaObj *Persp, QImage &bmp, bool BezPozadi,
               const std::function<void(int, int)> &Prubeh, const tViditelnostVrstev *ViditelnostVrstev,
               const QSize &MaxDlazdice = QSize(2048, 2048));
// The same for an axonometric view: KamSirkaM is the width of the whole picture on paper in
// metres, which the context's scale turns into the garden it spans.
void VykresliVelke_GL_Axon(tProjekt &p, tPlatno *Kam, QPainter *Cil, int KamPlusX, int KamPlusY, int KamKoef,
                           const QRect &KamRect, double KamSirkaM, const QRect &KamNyni, tParAxonometrieObj *Axon,
                           bool BezPozadi, const std::function<void(int, int)> &Prubeh,
                           const tViditelnostVrstev *ViditelnostVrstev, const QSize &MaxDlazdice = QSize(2048, 2048));
// An axonometric view into the whole bitmap, spanning SirkaSkut metres of the garden across
// it; large bitmaps render reduced as Export_GL does.
void Export_GL_Axon(tProjekt &p, tParAxonometrieObj *Axon, QImage &bmp, double SirkaSkut, bool BezPozadi,
                    const std::function<void(int, int)> &Prubeh, const tViditelnostVrstev *ViditelnostVrstev,
                    const QSize &MaxDlazdice = QSize(2048, 2048));
// Frames an axonometric view for a picture of the given size: turns and elevation as they
// are, the centre and the garden width across the picture chosen so that everything the scene
// draws in 3D (trees and houses at their height, not only the ground plan) stands whole
// inside with a small margin and fills the picture as far as its side ratio allows. The
// scene is measured in a few small renders without the ground and sky. A section line keeps
// its place in the garden. Returns the garden width (m) across the picture; 0, with the view
// untouched, when the scene draws nothing.
double RamujAxon(tProjekt &p, tParAxonometrieObj &Axon, const QSize &obraz, const tViditelnostVrstev *ViditelnostVrstev);
} // namespace Velke3D
