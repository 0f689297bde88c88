#include "shell/ui/Aplikace.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "shell/ZaznamHlaseni.h"

using namespace Qt::StringLiterals;

THortanaAplikace::THortanaAplikace(int &argc, char **argv) : QApplication(argc, argv) { NactiPrekladyQt(this); }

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

void THortanaAplikace::ZobrazAZaznamenej(const QString &zprava) {
    try {
        Dialogy::Aktualni().Zprava(u"Chyba"_s, zprava);
        AppendReportLog(zprava);
    } catch (...) {
    }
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
