#include "planview/ui/Snimek3D.h"

#include <GL/gl.h>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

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
