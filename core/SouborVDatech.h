#pragma once
// The file an underlay names: a relative name (the program's sample projects name their
// underlays so, wherever the data folder is installed) is taken from the data folder.
#include <QString>

#include "core/Slozky.h"

inline QString SouborVDatech(const QString &soubor) {
    if (soubor.isEmpty() || SlozkaDat.isEmpty()) return soubor;
    if (soubor.startsWith(QLatin1Char('/')) || soubor.startsWith(QLatin1Char('\\')) ||
        (soubor.size() > 1 && soubor[1] == QLatin1Char(':')))
        return soubor;
    return SlozkaDat + soubor;
}
