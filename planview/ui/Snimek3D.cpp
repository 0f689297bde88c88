#include "planview/ui/Snimek3D.h"

#include <QCursor>
#include <QGuiApplication>

#include "core/ConfigDat.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "canvas/Grafika.h"
#include "canvas/gl/PBuffer.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "plantdb/ModelyStromuCache.h"

namespace Snimek3D {

tPlocha::tPlocha(QWidget *rodic) : QOpenGLWidget(rodic) {
    // The framebuffer keeps its content between paints, so a paint may leave it as it is.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    connect(this, &QOpenGLWidget::aboutToCompose, this, [this] { fNeukazano = false; });
}

void tPlocha::Prekresli() {
    fZmeneno = fNeukazano = true;
    // The frame is drawn from the event loop ahead of Qt's paint of the window (posted at low
    // priority), and so are the layout and the repaints of the status line it changes.
    if (!fPredemNaplanovano) {
        fPredemNaplanovano = true;
        QMetaObject::invokeMethod(this, [this] { KresliPredem(); }, Qt::QueuedConnection);
    }
}

void tPlocha::KresliPredem() {
    fPredemNaplanovano = false;
    if (!fZmeneno) {
        // Drawn since (the frame was taken for a picture): it still has to be shown.
        if (fNeukazano) update();
        return;
    }
    // A hidden surface, or one wholly covered in its window, is left to Qt's own paint, and
    // so is a paint that only lays the marks over the kept frame. A multisampled framebuffer
    // is resolved for the window only in Qt's paint.
    if (JenZnacky() || !isValid() || !isVisible() || visibleRegion().isEmpty() || format().samples() > 0) {
        update();
        return;
    }
    // Whatever context was current (a picture drawn off screen that lets events through)
    // gets it back with its framebuffer.
    const tPredchoziKontextGl predtim = ZapamatujKontextGl();
    makeCurrent();
    paintGL();
    doneCurrent();
    ObnovKontextGl(predtim);
    // The window is composed from the surface's framebuffer as it now stands: it only has to
    // be composed, not painted. Were the surface marked for a paint, any other widget of the
    // window changed with it (the status line with the frame's time) would make Qt paint
    // everything under the surface's whole rectangle anew and upload it for the composition:
    // the paint box, and the panes its hidden part overlaps. Qt merges this request with its
    // own for the status line, so the frame and the line still go out in one composition.
    QCoreApplication::postEvent(window(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void tPlocha::paintEvent(QPaintEvent *e) {
    fVUdalosti = true;
    try {
        QOpenGLWidget::paintEvent(e);
    } catch (...) {
        fVUdalosti = false;
        throw;
    }
    fVUdalosti = false;
}

bool tPlocha::MusiKreslit() {
    const QSize velikost = size() * devicePixelRatioF();
    const unsigned fb = defaultFramebufferObject();
    if (fVUdalosti && !fPrvniOdlozen && fVelikost.isEmpty()) {
        // The surface's first paint comes with the paint of its whole window, which the first
        // OpenGL surface in it has just made anew: the window takes no click until that paint
        // is done. The scene (seconds on a large plan) is drawn right after instead, with the
        // window back on the screen to take the user's clicks, which stop the drawing; this
        // paint leaves the surface, which has shown nothing yet, in the window's colour.
        fPrvniOdlozen = true;
        const QColor pozadi = palette().color(QPalette::Window);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(float(pozadi.redF()), float(pozadi.greenF()), float(pozadi.blueF()), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        Prekresli();
        return false;
    }
    const bool musi = fZmeneno || !fVUdalosti || velikost != fVelikost || fb != fFramebuffer;
    if (musi) {
        fZmeneno = false;
        fVelikost = velikost;
        fFramebuffer = fb;
    }
    return musi;
}

namespace {
int &HloubkaSkryti() {
    static int h = 0;
    return h;
}
} // namespace

tSkrytiMysi::tSkrytiMysi() {
    if (!ConfigDat::Config().SkryvatMys3D || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return;
    if (HloubkaSkryti()++ == 0) QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    fSkryta = true;
}

tSkrytiMysi::~tSkrytiMysi() {
    if (fSkryta && --HloubkaSkryti() == 0) QGuiApplication::restoreOverrideCursor();
}

QString Vykresli(QObject *okno, tPlocha *plocha, const QElapsedTimer &cas, int &pocetSnimku, bool &chybaPriKresleni,
                 const std::function<void(bool &prerusil)> &kresli) {
    bool prerusil = false;
    QString chyba;
    // Tree models still to be grown or rendered do not hold up the frame: it shows their
    // fallback and the surface paints again when they are in.
    QPointer<tPlocha> cil(plocha);
    ModelyStromu::tKresleniBezCekani bezCekani(plocha, [cil] {
        if (cil) cil->Prekresli();
    });
    try {
        const tSkrytiMysi skryti;
        // The frame is one drawing for the input checks: a click or key since its start stops
        // it, also one the window system has not handed to Qt yet.
        const Grafika::tProbihaKresleni probiha;
        kresli(prerusil);
        glFinish();
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        chyba = e.Zprava();
    } catch (const std::exception &e) {
        chyba = QString::fromLocal8Bit(e.what());
    }
    ++pocetSnimku;
    if (!chyba.isEmpty()) {
        chybaPriKresleni = true;
        QTimer::singleShot(0, okno, [chyba] { UNI::ZobrazUpozorneni(chyba); });
    }
    if (prerusil && plocha) QTimer::singleShot(10, plocha, [plocha] { plocha->Prekresli(); });
    const tMglTexturyCache &c = MglTexturyCache();
    return QString::asprintf("%.3f s", cas.elapsed() / 1000.0) +
           (prerusil ? QStringLiteral(" (přerušeno)") : QStringLiteral(" (hotovo)")) +
           QStringLiteral(", tex: %1 %, %2@%3")
               .arg(c.Stat_Uspesnost())
               .arg(c.Stat_PocetNahrati() + c.Stat_PocetZasahu())
               .arg(c.Stat_PocetNahrati());
}

} // namespace Snimek3D
