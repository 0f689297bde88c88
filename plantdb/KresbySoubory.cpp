/*
 * Resolves a relative name to an existing path one component at a time, and reads whole files up
 * to a size limit; failure comes back as an empty string or false.
 */
#include "plantdb/KresbySoubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace KresbySoubory {

QString Najdi(const QString &slozka, const QString &relativne) {
    QString cesta = slozka;
    if (cesta.isEmpty()) return {};
    if (!cesta.endsWith(QLatin1Char('/'))) cesta += QLatin1Char('/');
    const QStringList casti = relativne.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < casti.size(); ++i) {
        const QString &c = casti[i];
        // A backslash is refused too, since on Windows it would separate folders inside one
        // component.
        if (c.isEmpty() || c == QLatin1String(".") || c == QLatin1String("..") || c.contains(QLatin1Char('\\')))
            return {};
        const bool posledni = i + 1 == casti.size();
        QString nalezeno;
        const QFileInfo presne(cesta + c);
        if (presne.exists()) {
            nalezeno = c;
        } else {
            const QDir d(cesta);
            const QStringList jmena = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
            // When several names differ only in case, the first in listing order wins.
            for (const QString &j : jmena)
                if (j.compare(c, Qt::CaseInsensitive) == 0) {
                    nalezeno = j;
                    break;
                }
        }
        if (nalezeno.isEmpty()) return {};
        cesta += nalezeno;
        if (!posledni) cesta += QLatin1Char('/');
    }
    return cesta;
}

bool NactiCely(const QString &soubor, QByteArray &obsah, int64_t maxVelikost) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Checked before reading, so an oversized file leaves obsah untouched; a failed read below may
    // not.
    if (f.size() > maxVelikost) return false;
    obsah = f.readAll();
    return f.error() == QFileDevice::NoError;
}

} // namespace KresbySoubory
