#include "shell/Jazyky.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// One value per program path; the path is encoded, as a key may hold no "/".
QString KlicJazyka(const QString &cesta) {
    return u"SOFTWARE/HTW/Locales/"_s + QString::fromLatin1(QUrl::toPercentEncoding(cesta));
}
} // namespace

QString Jazyky::Soubor(const QString &slozka, const QString &program, const QString &kod) {
    return QDir(slozka).filePath(program + u'_' + kod + u".qm"_s);
}

std::vector<tJazyk> Jazyky::Najdi(const QString &slozka, const QString &program) {
    std::vector<tJazyk> v;
    const QString predpona = program + u'_';
    for (const QString &f : QDir(slozka).entryList({predpona + u"*.qm"_s}, QDir::Files, QDir::Name)) {
        const QString kod = f.mid(predpona.size(), f.size() - predpona.size() - 3);
        const QLocale l(kod);
        // A name Qt does not know as a language is no translation of ours.
        if (kod.isEmpty() || l.language() == QLocale::C || l.language() == QLocale::AnyLanguage) continue;
        QString nazev = QLocale::languageToString(l.language());
        if (kod.contains(u'_')) nazev += u" ("_s + QLocale::territoryToString(l.territory()) + u")"_s;
        v.push_back({kod, nazev});
    }
    return v;
}

QString Jazyky::Zvoleny(const QString &cestaProgramu) { return QSettings().value(KlicJazyka(cestaProgramu)).toString(); }

void Jazyky::Zvol(const QString &cestaProgramu, const QString &kod) { QSettings().setValue(KlicJazyka(cestaProgramu), kod); }
