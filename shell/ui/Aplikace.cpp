#include "shell/ui/Aplikace.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/QtDialogy.h"
#include "core/ui/SouboroveDialogy.h"
#include "shell/Jazyky.h"
#include "shell/ZaznamHlaseni.h"

using namespace Qt::StringLiterals;

THortanaAplikace::THortanaAplikace(int &argc, char **argv) : QApplication(argc, argv) {
    NactiPrekladyQt(this);
    SouboroveDialogy::UpravujVsechny(this);
}

QTranslator *THortanaAplikace::NactiPrekladProgramu(QObject *vlastnik) {
    // The language the user chose for this program, when its translation is still there.
    const QFileInfo program(applicationFilePath());
    const QString kod = Jazyky::Zvoleny(program.absoluteFilePath());
    if (kod.isEmpty()) return nullptr;
    auto *t = new QTranslator(vlastnik);
    if (!t->load(Jazyky::Soubor(program.absolutePath(), program.completeBaseName(), kod)) || !installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}

QTranslator *THortanaAplikace::NactiPrekladyQt(QObject *vlastnik) {
    auto *t = new QTranslator(vlastnik);
    // "qt_cs" gathers the catalogues of Qt's modules (qtbase_cs and the others).
    if (!t->load(u"qt_cs"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}

namespace {
// The box, then the event log's line. The line names the window the user was working in: its
// caption is read before the box shows, for once the box has closed no window may be active
// yet (a file dialog that has just closed leaves none). A log that cannot be written never
// keeps the box from showing.
void UkazAZaznamenej(const QString &titulekBoxu, const QString &zprava) {
    std::optional<QString> okno;
    try {
        okno = ZaznamHlaseni::Titulek();
    } catch (...) {
    }
    try {
        Dialogy::Aktualni().Zprava(titulekBoxu, zprava);
    } catch (...) {
    }
    try {
        AppendReportLog(zprava, okno);
    } catch (...) {
    }
}
} // namespace

void THortanaAplikace::ZobrazAZaznamenej(const QString &zprava) { UkazAZaznamenej(u"Chyba"_s, zprava); }

void THortanaAplikace::UpozorneniAZaznam(const QString &zprava) { UkazAZaznamenej(UNI::TextUpozorneni(), zprava); }

std::optional<QString> THortanaAplikace::TitulekAktivnihoOkna() {
    // The window a box stands over: the modal dialog, the active window, else the main window
    // the user goes back to.
    if (QWidget *a = tQtDialogy::Vlastnik()) return a->windowTitle();
    return std::nullopt;
}

bool THortanaAplikace::notify(QObject *prijemce, QEvent *udalost) {
    try {
        return QApplication::notify(prijemce, udalost);
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        ZobrazAZaznamenej(e.Zprava());
    } catch (const std::exception &e) {
        ZobrazAZaznamenej(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
