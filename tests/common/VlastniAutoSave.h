#pragma once
// A case that ends its main window without asking (as a session the system ends: the window
// writes the autosave copy of a changed project and keeps it for the next start) gives the
// copies a folder of its own, removed with the case, so that it leaves nothing behind.
#include <QTemporaryDir>

#include "core/Slozky.h"

struct tVlastniAutoSave {
    QTemporaryDir slozka;
    const QString pred = SlozkaAutoSave;
    tVlastniAutoSave() { SlozkaAutoSave = slozka.path() + QLatin1Char('/'); }
    ~tVlastniAutoSave() { SlozkaAutoSave = pred; }
    tVlastniAutoSave(const tVlastniAutoSave &) = delete;
    tVlastniAutoSave &operator=(const tVlastniAutoSave &) = delete;
};
