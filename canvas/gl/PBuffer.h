#pragma once
// Rendering-context helpers and the off-screen drawing buffer of the OpenGL surfaces.
// TPixelBuffer keeps the interface of a pixel buffer but is a framebuffer object of the
// current context (colour, depth and stencil in one), so its size is bounded by the
// driver's limits and not by the screen.
#include <QString>
#include <memory>

class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;

// Makes the context current on the surface; false when that fails.
bool AktivujKontextGl(QSurface *dc, QOpenGLContext *rc);
// Makes no context current.
void DeaktivujKontextGl();
// The current context with its surface, the framebuffer it draws into and its viewport, to
// give back after drawing in a context of one's own. Making a context current binds its
// surface's default framebuffer, so a widget painting into its own framebuffer would go on
// drawing elsewhere; and Mesa sets the viewport to the surface's size, which for an
// off-screen surface or a widget's framebuffer is not the size drawn into.
struct tPredchoziKontextGl {
    QOpenGLContext *Kontext = nullptr;
    QSurface *Povrch = nullptr;
    unsigned Framebuffer = 0;
    int Viewport[4] = {0, 0, 0, 0};
};
tPredchoziKontextGl ZapamatujKontextGl();
// Makes the remembered context current with its framebuffer; none remembered: no context.
void ObnovKontextGl(const tPredchoziKontextGl &k);
// Deletes a context (nullptr is ignored); it must not be current on another thread.
void ZrusKontextGl(QOpenGLContext *rc);
bool InicializujOpenGl();
void UkonciOpenGl();

// Whether the space-separated list holds the word as a whole word; an empty word or one
// holding a space never matches.
bool ObsahujeSlovo(const QString &seznam, const QString &slovo);
// Whether the current context can draw into framebuffer objects.
bool PripravRozsireniPBuffer();

class TPixelBuffer {
public:
    TPixelBuffer();
    ~TPixelBuffer();
    TPixelBuffer(const TPixelBuffer &) = delete;
    TPixelBuffer &operator=(const TPixelBuffer &) = delete;

    // Makes a buffer of at least w x h on the current context, its sides rounded up to
    // powers of two; stencil bits 0 make it without a stencil buffer.
    void Init(int w, int h, int cBits, int dBits, int sBits, bool share);
    // Draws into the buffer from now on (the previous binding is remembered).
    void Activate();
    // Back to the binding before Activate.
    void Deactivate();
    // A framebuffer object is never lost; kept for its callers.
    void Restore();
    void Release();
    bool Valid() const { return m_isValid; }
    // Why the last Init made no buffer, as the message of the drawing that needed it says it:
    // "Chyba při použití OpenGL (…)." (empty while the buffer is valid).
    QString Chyba() const;
    QOpenGLFramebufferObject *Fbo() const { return m_fbo.get(); }

    int m_cBits = 0, m_dBits = 0, m_sBits = 0;
    bool m_share = false;
    int Width = 0, Height = 0;

private:
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    bool m_isValid = false;
    bool m_aktivni = false;
    // What stopped the last Init: 0 none or a zero size, 1 no framebuffer objects on this
    // context, else the OpenGL error or framebuffer status seen.
    unsigned m_duvod = 0;
    unsigned m_stareFbo = 0;
};

// The smallest power of two not below n (1 for n up to 1).
int MocninaDvouAlespon(int n);
