#include "core/NavrhSouboru.h"

#include <QDir>
#include <QFileInfo>

#include "core/Slozky.h"
#include "core/UNISoubory.h"

QString SlozkaBezProjektu() {
    for (const QString &s : {SlozkaOtevreni, SlozkaProjektu, SlozkaDokumentu})
        if (!s.isEmpty() && QDir(s).exists()) return s;
    return QDir::homePath();
}

QString NavrhSouboru(const QString &souborProjektu, const QString &pripona, const QString &pridavek) {
    const QFileInfo projekt(souborProjektu);
    // A project never saved has only its default name: a folder taken from it would be the
    // folder the program happened to start in.
    QString slozka = projekt.isAbsolute() ? projekt.absolutePath() : QString();
    if (slozka.isEmpty() || !QDir(slozka).exists()) slozka = SlozkaBezProjektu();
    QString nazev = projekt.completeBaseName();
    if (nazev.isEmpty()) nazev = QStringLiteral("projekt");
    if (!pridavek.isEmpty()) nazev += QStringLiteral(" - ") + pridavek;
    nazev = UNI::OpravNazevSouboru(nazev);
    if (!pripona.isEmpty()) nazev += QLatin1Char('.') + pripona;
    return QDir(slozka).filePath(nazev);
}
