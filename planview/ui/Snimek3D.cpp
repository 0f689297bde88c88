#include "planview/ui/Snimek3D.h"

#include <GL/gl.h>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "canvas/gl/PBuffer.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "plantdb/ModelyStromuCache.h"

namespace Snimek3D {

tPlocha::tPlocha(QWidget *rodic) : QOpenGLWidget(rodic) {
    // The framebuffer keeps its content between paints, so a paint may leave it as it is.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

void tPlocha::Prekresli() {
    fZmeneno = true;
    update();
    // Qt posts its paint of the window at low priority: the frame drawn from this call comes
    // before it, and so do the layout and the repaints of the status line it changes.
    if (!fPredemNaplanovano) {
        fPredemNaplanovano = true;
        QMetaObject::invokeMethod(this, [this] { KresliPredem(); }, Qt::QueuedConnection);
    }
}

void tPlocha::KresliPredem() {
    fPredemNaplanovano = false;
    // A hidden surface, or one wholly covered in its window, is left to Qt's own paint.
    if (!fZmeneno || JenZnacky() || !isValid() || !isVisible() || visibleRegion().isEmpty()) return;
    // Whatever context was current (a picture drawn off screen that lets events through)
    // gets it back with its framebuffer.
    const tPredchoziKontextGl predtim = ZapamatujKontextGl();
    makeCurrent();
    paintGL();
    doneCurrent();
    ObnovKontextGl(predtim);
    // The paint that composes the window shows the frame just drawn.
    update();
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
    const bool musi = fZmeneno || !fVUdalosti || velikost != fVelikost || fb != fFramebuffer;
    if (musi) {
        fZmeneno = false;
        fVelikost = velikost;
        fFramebuffer = fb;
    }
    return musi;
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
