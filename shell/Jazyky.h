#pragma once
// The languages of the user interface: a Qt translation file beside the program, named like
// the program with "_" and the language's code ("hortana_de.qm", "hortana_en_GB.qm"), offers
// its language. The choice is kept per program path and takes effect at the next start.
#include <QString>
#include <vector>

struct tJazyk {
    QString Kod;     // "de", "en_GB"; empty for the default (the program's own Czech)
    QString Nazev;   // "German", "English (United Kingdom)"
};

namespace Jazyky {
// The languages whose translation files lie in the folder, by code; none found: empty.
std::vector<tJazyk> Najdi(const QString &slozka, const QString &program);
// The stored choice for the program path ("" for the default).
QString Zvoleny(const QString &cestaProgramu);
void Zvol(const QString &cestaProgramu, const QString &kod);
// The translation file of a code.
QString Soubor(const QString &slozka, const QString &program, const QString &kod);
} // namespace Jazyky
