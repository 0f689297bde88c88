/*
 * Supplies the windows that show atlas pages and tells callers why none can be had. The installed
 * maker, the last load error and a recorded renderer failure sit in three function-local statics,
 * shared by the functions below without any locking. A maker from VytvoreniZModulu() loads its
 * plugin at the first request and keeps it for later ones. PrekazkaSpusteni() is a separate
 * question, to be asked before a window is requested.
 */
#include "plantdb/ui/ProhlizecHtmlZaklad.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPluginLoader>
#include <QStatusBar>
#include <memory>
#include <unistd.h>

namespace ProhlizecHtml {

namespace {
tVytvor &Vytvor() {
    static tVytvor f;
    return f;
}
QString &Chyba() {
    static QString c;
    return c;
}
QString &Selhani() {
    static QString d;
    return d;
}
} // namespace

tVytvor NastavVytvoreni(tVytvor f) {
    // A moved-from std::function holds an unspecified value, so the slot is overwritten at once.
    tVytvor stara = std::move(Vytvor());
    Vytvor() = std::move(f);
    return stara;
}

const tVytvor &Vytvoreni() { return Vytvor(); }

QString ChybaVytvoreni() { return Chyba(); }

void PripravAplikaci() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

tVytvor VytvoreniZModulu(const QStringList &soubory) {
    // The module stays loaded for the rest of the run once it loaded: its windows and the
    // engine's threads live on after the first page.
    auto modul = std::make_shared<IProhlizecHtmlModul *>(nullptr);
    // Copies of this closure share one pointer, so a module loaded through one serves them all.
    // After a failure it stays null and the next request tries the files again.
    return [soubory, modul](QWidget *rodic) -> TProhlizecHtmlZaklad * {
        if (!*modul) {
            QString chyby;
            for (const QString &s : soubory) {
                if (!QFileInfo::exists(s)) continue;
                QPluginLoader l(s);
                if (auto *m = qobject_cast<IProhlizecHtmlModul *>(l.instance())) {
                    *modul = m;
                    break;
                }
                // A later file's error replaces an earlier one; if no file exists, chyby stays
                // empty and the message names the first path.
                chyby = l.errorString();
            }
            if (!*modul) {
                Chyba() = chyby.isEmpty() ? QStringLiteral("modul prohlížeče %1 chybí")
                                                .arg(soubory.isEmpty() ? QString() : QDir::toNativeSeparators(soubory.first()))
                                          : QStringLiteral("modul prohlížeče nelze načíst: %1").arg(chyby);
                return nullptr;
            }
        }
        Chyba().clear();
        return (*modul)->VytvorProhlizec(rodic);
    };
}

QStringList SouboryModulu() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString nazev = QStringLiteral(HORTANA_MODUL_ATLASU);
    return {program.filePath(nazev), QDir::cleanPath(program.filePath(QStringLiteral(HORTANA_SLOZKA_MODULU) + QLatin1Char('/') + nazev))};
}

QString PrekazkaSpusteni() {
    // A recorded failure outranks the check of user and environment; an empty reason counts as no
    // failure.
    if (!Selhani().isEmpty()) return Selhani();
    return PrekazkaPro(::geteuid() == 0, qgetenv(kPrepinaceJadra), qEnvironmentVariableIsSet(kBezIzolace));
}

void ZaznamenejSelhani(const QString &duvod) { Selhani() = duvod; }

void HlaseniVeStavovemRadku(const QString &text) {
    // Long enough to be read after looking away from the strip at the top of the screen.
    constexpr int kZobrazitMs = 15000;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *okno = qobject_cast<QMainWindow *>(w)) okno->statusBar()->showMessage(text, kZobrazitMs);
}

} // namespace ProhlizecHtml
