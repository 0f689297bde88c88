#pragma once
// Where the export and "save as" dialogs of a project start, so that what the user writes out
// lands beside the project under the project's name unless the user chooses otherwise.
#include <QString>

// The project's own folder (the projects folder for a project never saved, whose file name is
// only its default name without a folder; the home folder when neither exists) and the
// project's name, with " - " and the part after it when one is given, characters not allowed
// in file names replaced, then "." and the extension (none when empty).
QString NavrhSouboru(const QString &souborProjektu, const QString &pripona, const QString &pridavek = {});
