#pragma once

#include <QString>

namespace UNI {

// The name of one folder beside the project file (the photos of its elements): a drive colon,
// a path separator or a name made of dots alone would put the files somewhere else on the disk,
// so they become "_" and a name of dots becomes "Fotografie". Applied to what the user types in
// the settings and to what a project file brings, which may be damaged or foreign.
QString NazevSlozkyVedleProjektu(const QString &nazev);

} // namespace UNI
