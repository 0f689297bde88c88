#include "shell/AutoLoaded.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

QString tAutoLoadPolozka::Text() const {
    return Soubor + u" * ("_s + QLocale().toString(Cas.toLocalTime(), QLocale::ShortFormat) + u")"_s;
}

std::vector<tAutoLoadPolozka> AutoLoaded::NajdiKopie(const QString &slozka) {
    std::vector<tAutoLoadPolozka> v;
    if (slozka.isEmpty()) return v;
    const QDir d(slozka);
    for (const QFileInfo &fi : d.entryInfoList({u"*.!prj"_s}, QDir::Files | QDir::Hidden, QDir::Name))
        v.push_back({fi.absoluteFilePath(), fi.lastModified(), true});
    return v;
}
