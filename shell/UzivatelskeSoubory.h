#pragma once
// The user's own lists kept in the data folder between runs: plant notes ("Poznamky.dat"),
// recently used materials ("Materialy.dat"), colours ("Barvy.dat") and hatchings
// ("Srafy.dat"). They are read at start-up and written when the program closes.
#include <QString>
#include <QStringList>

namespace UzivatelskeSoubory {
// Reads the three recently used lists when their files exist; errors leave a list empty.
void NactiPouzite(const QString &slozkaDat);
// Writes the notes (when changed) and the three lists, each through the safe replace. A file
// that cannot be written keeps its old copy and gives one message in the result; the others
// are written all the same.
QStringList UlozVse(const QString &slozkaDat);
} // namespace UzivatelskeSoubory
