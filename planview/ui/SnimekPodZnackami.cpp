#include "planview/ui/SnimekPodZnackami.h"
#include "canvas/gl/ChybyGl.h"

#include <GL/gl.h>

#include <QExposeEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QWindow>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// A paint engine that keeps the outline of every stroke instead of filling pixels. QPainter
// hands lines, rectangles and ellipses down as polygons or paths; arcs come as paths.
class tZaznamTahuEngine : public QPaintEngine {
public:
    explicit tZaznamTahuEngine(std::vector<SnimekPodZnackami::tTah> &tahy)
        : QPaintEngine(QPaintEngine::AllFeatures), fTahy(tahy) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    QPaintEngine::Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &stav) override {
        if (stav.state() & QPaintEngine::DirtyPen) fPero = stav.pen();
        if (stav.state() & QPaintEngine::DirtyTransform) fTransformace = stav.transform();
    }
    void drawPolygon(const QPointF *body, int pocet, PolygonDrawMode rezim) override {
        if (pocet < 2) return;
        QPolygonF p(pocet);
        std::copy(body, body + pocet, p.begin());
        // A polygon's outline comes back to its first point.
        if (rezim != PolylineMode && p.first() != p.last()) p.append(p.first());
        Pridej(fTransformace.map(p));
    }
    void drawPath(const QPainterPath &cesta) override {
        for (const QPolygonF &p : cesta.toSubpathPolygons(fTransformace))
            if (p.size() >= 2) Pridej(p);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    void Pridej(const QPolygonF &p) {
        if (fPero.style() == Qt::NoPen) return;
        SnimekPodZnackami::tTah t;
        t.Body = p;
        // A cosmetic pen of width 0 draws one pixel wide.
        t.Sirka = std::max(1.0, fPero.widthF());
        t.Teckovany = fPero.style() != Qt::SolidLine;
        fTahy.push_back(std::move(t));
    }
    std::vector<SnimekPodZnackami::tTah> &fTahy;
    QPen fPero;
    QTransform fTransformace;
};

class tZaznamTahu : public QPaintDevice {
public:
    tZaznamTahu(std::vector<SnimekPodZnackami::tTah> &tahy, int sirka, int vyska)
        : fEngine(tahy), fSirka(std::max(1, sirka)), fVyska(std::max(1, vyska)) {}
    QPaintEngine *paintEngine() const override { return &fEngine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return fSirka;
        case PdmHeight: return fVyska;
        case PdmWidthMM: return fSirka * 254 / 960;
        case PdmHeightMM: return fVyska * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable tZaznamTahuEngine fEngine;
    int fSirka, fVyska;
};

// White XORed onto the frame turns each colour into its complement; the same strokes drawn
// again give the colours back. The stencil holds the number of the stroke that last inverted
// a pixel, so the joints of a wide polyline are inverted once, as one stroke of the raster
// painter would be. Alpha stays opaque. m: device pixels per surface pixel.
void XorTahy(const std::vector<SnimekPodZnackami::tTah> &tahy, double m) {
    if (tahy.empty()) return;
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glColor4ub(255, 255, 255, 255);
    int cislo = 0;
    for (const auto &t : tahy) {
        // Past 255 strokes the numbers wrap; no tool draws that many.
        cislo = cislo % 255 + 1;
        glStencilFunc(GL_NOTEQUAL, cislo, 0xFF);
        glLineWidth(GLfloat(std::max(1.0, t.Sirka * m)));
        if (t.Teckovany) {
            glLineStipple(GLint(std::max(1.0, std::round(t.Sirka * m))), 0x3333);
            glEnable(GL_LINE_STIPPLE);
        } else {
            glDisable(GL_LINE_STIPPLE);
        }
        // Pixel centres: a line along a whole coordinate covers one row, not two halves.
        glBegin(GL_LINE_STRIP);
        for (const QPointF &b : t.Body) glVertex2d(b.x() + 0.5 / m, b.y() + 0.5 / m);
        glEnd();
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_LINE_STIPPLE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// A flat view of the surface's pixels (w x h, y down; v the device pixels) with no state of
// the scene left on: the kept frame over all of it (unless the framebuffer holds it
// already) and the strokes XORed on. The caller pushes and pops the attributes.
void RovinnyPohled(int w, int h, QSize v) {
    for (const GLenum s : {GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_BLEND,
                           GL_FOG, GL_LIGHTING, GL_COLOR_MATERIAL, GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_TEXTURE_GEN_S,
                           GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q, GL_POLYGON_STIPPLE, GL_LINE_SMOOTH,
                           GL_POLYGON_OFFSET_FILL, GL_DITHER, GL_COLOR_LOGIC_OP, GL_LINE_STIPPLE})
        glDisable(s);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, v.width(), v.height());
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The surface's pixels, y down as the tools measure them.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void KonecRovinnehoPohledu() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void KresliSnimekZTextury(GLuint textura, int w, int h) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textura);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor4ub(255, 255, 255, 255);
    // The texture's first row is the frame's bottom.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2d(0, 0);
    glTexCoord2f(1, 1);
    glVertex2d(w, 0);
    glTexCoord2f(1, 0);
    glVertex2d(w, h);
    glTexCoord2f(0, 0);
    glVertex2d(0, h);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

// Whether all of the widget can be seen in its window: no ancestor cuts it off and no widget
// stacked above it or above one of its ancestors overlaps it.
bool CelaPlochaNaOcich(const QWidget *plocha) {
    if (plocha->visibleRegion().boundingRect() != plocha->rect()) return false;
    for (const QWidget *w = plocha; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *rodic = w->parentWidget();
        if (!rodic) break;
        const QRect oblast(plocha->mapTo(rodic, QPoint(0, 0)), plocha->size());
        // Children later in the list stand above the earlier ones.
        bool nad = false;
        for (const QObject *o : rodic->children()) {
            if (o == w) {
                nad = true;
                continue;
            }
            const auto *s = qobject_cast<const QWidget *>(o);
            if (nad && s && s->isVisible() && !s->isWindow() && s->geometry().intersects(oblast)) return false;
        }
    }
    return true;
}

QSize VelikostVPixelech(const QOpenGLWidget *plocha) {
    const double dpr = plocha->devicePixelRatioF();
    return {std::max(1, int(std::lround(plocha->width() * dpr))), std::max(1, int(std::lround(plocha->height() * dpr)))};
}

} // namespace

std::vector<SnimekPodZnackami::tTah> SnimekPodZnackami::ZaznamenejTahy(const std::function<void(QPainter &)> &kresli,
                                                                       int sirka, int vyska) {
    std::vector<tTah> tahy;
    tZaznamTahu zarizeni(tahy, sirka, vyska);
    QPainter p(&zarizeni);
    if (p.isActive()) kresli(p);
    return tahy;
}

// The window over the surface: borderless, never taking the mouse or the keys (the surface
// under it keeps the gesture), drawn again whenever the window system shows it.
class tSnimekPodZnackami::tOknoNad : public QWindow {
public:
    std::function<void()> PriOdkryti;

protected:
    void exposeEvent(QExposeEvent *) override {
        if (isExposed() && PriOdkryti) PriOdkryti();
    }
};

tSnimekPodZnackami::tSnimekPodZnackami() = default;

tSnimekPodZnackami::~tSnimekPodZnackami() {
    // The window's context goes before the window it draws into.
    fKontextNad.reset();
    fOkno.reset();
}

bool tSnimekPodZnackami::ZobrazNad(QOpenGLWidget *plocha, std::function<void(QPainter &)> kresli) {
    if (!Platny(plocha) || !plocha->isVisible() || !plocha->window()->windowHandle()) return false;
    // Only where a window of its own can be put at a place on the screen (not, for example,
    // under Wayland, where the compositor places windows).
    const QString platforma = QGuiApplication::platformName();
    if (platforma != QLatin1String("xcb") && platforma != QLatin1String("offscreen")) return false;
    // The window would stand over whatever covers part of the surface (another subwindow,
    // the edge of the area it is scrolled in): then the surface shows the marks itself.
    if (!CelaPlochaNaOcich(plocha)) return false;
    QOpenGLContext *sdileny = plocha->context();
    if (!fKontextNad || !QOpenGLContext::areSharing(fKontextNad.get(), sdileny)) {
        fKontextNad.reset();
        fOkno.reset();
        // One buffer, drawn straight into: the window keeps what it shows, so a move only
        // inverts the old marks back and the new ones on, as the surface does.
        QSurfaceFormat format = sdileny->format();
        format.setSwapBehavior(QSurfaceFormat::SingleBuffer);
        auto okno = std::make_unique<tOknoNad>();
        okno->setSurfaceType(QSurface::OpenGLSurface);
        okno->setFormat(format);
        // Past the window manager (which would frame, place or animate it), and no tooltip
        // either, which compositors fade in.
        okno->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                       Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
        okno->create();
        auto k = std::make_unique<QOpenGLContext>();
        k->setFormat(format);
        k->setShareContext(sdileny);
        k->setScreen(okno->screen());
        // Without a context that sees the kept frame's texture the surface shows the marks.
        if (!k->create() || !QOpenGLContext::areSharing(k.get(), sdileny)) return false;
        okno->PriOdkryti = [this] {
            fOknoDrzi = false;
            KresliDoOknaNad(true, nullptr);
        };
        fOkno = std::move(okno);
        fKontextNad = std::move(k);
    }
    fZnackyNad = std::move(kresli);
    fOknoDrzi = false;
    fOkno->setTransientParent(plocha->window()->windowHandle());
    fOkno->setGeometry(QRect(plocha->mapToGlobal(QPoint(0, 0)), plocha->size()));
    fOkno->show();
    return true;
}

bool tSnimekPodZnackami::StojiNad() const { return fOkno && fOkno->isVisible(); }

QRect tSnimekPodZnackami::OblastNad() const { return StojiNad() ? fOkno->geometry() : QRect(); }

bool tSnimekPodZnackami::KresliNad() { return StojiNad() && fOkno->isExposed() && KresliDoOknaNad(true, nullptr); }

void tSnimekPodZnackami::SkryjNad() {
    if (fOkno) fOkno->hide();
    fOknoDrzi = false;
    fZnackyNad = nullptr;
}

QImage tSnimekPodZnackami::ObrazNad() {
    QImage obraz;
    if (StojiNad()) KresliDoOknaNad(false, &obraz);
    return obraz;
}

bool tSnimekPodZnackami::KresliDoOknaNad(bool prohodit, QImage *obraz) {
    if (!fOkno || !fKontextNad || !fTextura || !fOkno->isVisible()) return false;
    QOpenGLContext *predtim = QOpenGLContext::currentContext();
    QSurface *predtimPlocha = predtim ? predtim->surface() : nullptr;
    if (!fKontextNad->makeCurrent(fOkno.get())) return false;
    const int w = std::max(1, fOkno->width()), h = std::max(1, fOkno->height());
    const double dpr = fOkno->devicePixelRatio();
    const QSize v(std::max(1, int(std::lround(w * dpr))), std::max(1, int(std::lround(h * dpr))));
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    RovinnyPohled(w, h, v);
    // The back buffer need not keep anything between frames: the whole frame each time, the
    // kept frame stretched over the window should it differ in size from the surface.
    std::vector<SnimekPodZnackami::tTah> tahy;
    if (fZnackyNad) tahy = SnimekPodZnackami::ZaznamenejTahy(fZnackyNad, w, h);
    const bool drzi = fOknoDrzi && fOkno->format().swapBehavior() == QSurfaceFormat::SingleBuffer && v == fVelikostNad;
    if (drzi) {
        XorTahy(fVOkne, dpr);
    } else {
        KresliSnimekZTextury(fTextura, w, h);
    }
    XorTahy(tahy, dpr);
    KonecRovinnehoPohledu();
    glPopAttrib();
    fVOkne = std::move(tahy);
    fVelikostNad = v;
    fOknoDrzi = true;
    if (obraz) {
        QImage i(v, QImage::Format_RGBA8888);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, v.width(), v.height(), GL_RGBA, GL_UNSIGNED_BYTE, i.bits());
        *obraz = i.mirrored();
    }
    if (prohodit) {
        if (fOkno->format().swapBehavior() == QSurfaceFormat::SingleBuffer) glFlush();
        else fKontextNad->swapBuffers(fOkno.get());
        ++fPocetNad;
    }
    fKontextNad->doneCurrent();
    // Whatever was current goes back (a paint of another surface may be under way).
    if (predtim && predtimPlocha) predtim->makeCurrent(predtimPlocha);
    return true;
}

bool tSnimekPodZnackami::Zachyt(QOpenGLWidget *plocha) {
    if (!plocha || !plocha->isValid() || !plocha->context()) return false;
    plocha->makeCurrent();
    const QOpenGLContext *k = plocha->context();
    // A texture of an earlier context went with it.
    if (fKontext != k) fTextura = 0;
    const QSize v = VelikostVPixelech(plocha);
    VyprazdniChybyGl(glGetError);
    glPushAttrib(GL_TEXTURE_BIT);
    GLuint t = fTextura;
    if (!t) glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without alpha: the frame is opaque whatever the scene left in the alpha channel.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 0, 0, v.width(), v.height(), 0);
    glPopAttrib();
    const bool ok = glGetError() == GL_NO_ERROR;
    fTextura = t;
    fKontext = k;
    fSirka = v.width();
    fVyska = v.height();
    // The surface shows the frame just copied, with no marks over it yet.
    fVeSnimku.clear();
    fPlochaDrzi = ok;
    fFbo = plocha->defaultFramebufferObject();
    fSirkaFbo = v.width();
    fVyskaFbo = v.height();
    plocha->doneCurrent();
    if (!ok) fSirka = fVyska = 0;
    return ok;
}

bool tSnimekPodZnackami::Platny(const QOpenGLWidget *plocha) const {
    return plocha && fTextura && fSirka > 0 && fKontext && fKontext == plocha->context();
}

void tSnimekPodZnackami::Kresli(QOpenGLWidget *plocha, const std::function<void(QPainter &)> &kresli) {
    if (!Platny(plocha)) return;
    const int w = std::max(1, plocha->width()), h = std::max(1, plocha->height());
    const QSize v = VelikostVPixelech(plocha);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The scene leaves its own state behind: none of it belongs to a flat copy and lines.
    RovinnyPohled(w, h, v);

    const bool drzi = fPlochaDrzi && plocha->updateBehavior() == QOpenGLWidget::PartialUpdate &&
                      plocha->defaultFramebufferObject() == fFbo && v.width() == fSirkaFbo && v.height() == fVyskaFbo;
    if (!drzi) {
        KresliSnimekZTextury(fTextura, w, h);
        fVeSnimku.clear();
    }
    const double m = double(v.width()) / w;
    // The old marks off (the same strokes XORed again), then the new ones on.
    if (drzi) XorTahy(fVeSnimku, m);
    std::vector<SnimekPodZnackami::tTah> tahy = SnimekPodZnackami::ZaznamenejTahy(kresli, w, h);
    XorTahy(tahy, m);
    fVeSnimku = std::move(tahy);
    fPlochaDrzi = plocha->updateBehavior() == QOpenGLWidget::PartialUpdate;
    fFbo = plocha->defaultFramebufferObject();
    fSirkaFbo = v.width();
    fVyskaFbo = v.height();

    KonecRovinnehoPohledu();
    glPopAttrib();
}

void tSnimekPodZnackami::Zahod(QOpenGLWidget *plocha) {
    if (fTextura && plocha && plocha->context() && fKontext == plocha->context()) {
        plocha->makeCurrent();
        const GLuint t = fTextura;
        glDeleteTextures(1, &t);
        plocha->doneCurrent();
    }
    fTextura = 0;
    fKontext = nullptr;
    fSirka = fVyska = 0;
}
