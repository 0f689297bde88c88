#pragma once
#include "canvas/gl/PBuffer.h"
// A private off-screen OpenGL surface of a requested size for a piece of code that renders
// and reads the picture back, and a captured camera for projecting points later without a
// current context. The surface is a framebuffer object on an off-screen surface of its own
// context (it replaces a device-independent section, hidden panel or pbuffer).
#include <QImage>
#include <QRect>
#include <memory>

#include "core/VectorTypes.h"

class QOffscreenSurface;
class QOpenGLContext;
class QSurface;
class TPixelBuffer;

class tObjektOpengl {
public:
    // Makes the surface and leaves its context current. The size is bounded by the
    // driver's limits; a surface that ends up empty shows "Chyba při použití OpenGL (příliš
    // malé rozměry kreslící plochy)." and aborts silently (the caller's context is current
    // again then). A context that cannot be made leaves the object unprepared.
    tObjektOpengl(int aPozadovanaSirka, int aPozadovanaVyska, bool aPozadujeStiny, bool aPouzitSoftwaroveOpenGl,
                  bool aSmiPBuffer);
    // The context that was current before the object was made is current again.
    ~tObjektOpengl();
    tObjektOpengl(const tObjektOpengl &) = delete;
    tObjektOpengl &operator=(const tObjektOpengl &) = delete;

    bool Pripraveno() const { return fPripraveno; }
    // A surface kept between pictures (a preview painted again and again): Uvolni gives the
    // caller its context back, Aktivuj makes the surface current again for the next picture
    // and remembers the caller's context anew. Both do nothing when already so.
    void Uvolni();
    void Aktivuj();
    bool Aktivni() const { return fAktivni; }
    // Reads the picture into Cil (RGBA bytes, Format_RGBA8888): its first row is the lowest
    // row of the picture. With stencil transparency a pixel's alpha is 255 where the stencil
    // is set and 0 elsewhere.
    void StahniVysledekRgba(QImage &Cil, bool PouzitStencilProPruhlednost);
    QOpenGLContext *Kontext() const { return GL_RC.get(); }

    QRect GlRect;

private:
    void ObnovPredchozi();

    bool fPripraveno = false;
    bool fAktivni = true;  // the surface is current, the caller's context remembered
    // The caller's context, surface and framebuffer (a widget's own one inside its paint).
    tPredchoziKontextGl Old_RC;
    std::unique_ptr<QOffscreenSurface> fPovrch;
    std::unique_ptr<QOpenGLContext> GL_RC;
    std::unique_ptr<TPixelBuffer> PBuffer;
};

// The camera at one moment: model view, projection and viewport.
class tOpenglTransformace {
public:
    tOpenglTransformace() { PripravMatice(); }
    void PripravMatice();
    void Transformuj(const TVector3f &aPuvodniBod, TVector3f &aTransformovanyBod) const;
    void Transformuj(const TVector3d &aPuvodniBod, TVector3d &aTransformovanyBod) const;

    double MereniModelMatrix[16] = {};
    double MereniProjMatrix[16] = {};
    int MereniViewPort[4] = {};
};
