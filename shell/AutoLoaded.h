#pragma once
// The autosave copies a run that did not end properly left behind, as the next start finds
// them: each with its path, its last write time and whether it is to be opened. An entry
// whose flag is still set at the close was opened and is deleted then.
#include <QDateTime>
#include <QString>
#include <vector>

struct tAutoLoadPolozka {
    QString Soubor;   // the copy's path
    QDateTime Cas;    // its last write time
    bool Otevrit = true;
    // "path * (date time)", as the recovery dialog lists it.
    QString Text() const;
};

namespace AutoLoaded {
// Every "*.!prj" file (no folder) of the autosave folder, in name order, flag set. An empty
// or missing folder finds none.
std::vector<tAutoLoadPolozka> NajdiKopie(const QString &slozka);
} // namespace AutoLoaded
