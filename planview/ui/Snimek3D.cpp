#include "planview/ui/Snimek3D.h"

#include <GL/gl.h>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"

namespace Snimek3D {

QString Vykresli(QObject *okno, QWidget *plocha, const QElapsedTimer &cas, int &pocetSnimku, bool &chybaPriKresleni,
                 const std::function<void(bool &prerusil)> &kresli) {
    bool prerusil = false;
    QString chyba;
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
    if (prerusil && plocha) QTimer::singleShot(10, plocha, [plocha] { plocha->update(); });
    const tMglTexturyCache &c = MglTexturyCache();
    return QString::asprintf("%.3f s", cas.elapsed() / 1000.0) +
           (prerusil ? QStringLiteral(" (přerušeno)") : QStringLiteral(" (hotovo)")) +
           QStringLiteral(", tex: %1 %, %2@%3")
               .arg(c.Stat_Uspesnost())
               .arg(c.Stat_PocetNahrati() + c.Stat_PocetZasahu())
               .arg(c.Stat_PocetNahrati());
}

} // namespace Snimek3D
