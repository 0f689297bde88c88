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
    QString Projekt;  // the path of the project the copy was made of; empty when unreadable
    // "path * (date time)" in Czech, and ", kopie projektu <project's path>" where the copy
    // names it, as the recovery dialog lists it.
    QString Text() const;
};

namespace AutoLoaded {
// Every "*.!prj" file (no folder) of the autosave folder, in name order, flag set, with the
// project path each copy stores. An empty
// or missing folder finds none. A copy that a running program still writes (another run
// sharing the folder) is no copy of a run that ended badly and is left out.
std::vector<tAutoLoadPolozka> NajdiKopie(const QString &slozka);

// This run writes the copy: it holds the copy's lock file ("<copy>.lock") until Pust or
// the end of the process, so that another start does not offer the copy while it lives.
// A copy already held is left as it is; the locks of copies that are gone are let go.
void Drz(const QString &kopie);
// Lets go of the copy's lock (its file is removed).
void Pust(const QString &kopie);
} // namespace AutoLoaded
