#pragma once
// Where the export and "save as" dialogs of a project start, so that what the user writes out
// lands beside the project under the project's name unless the user chooses otherwise.
#include <QString>

// Where the user's projects are looked for and the files of a project never saved are proposed:
// the folder the user last opened or saved a project in; at the start the data folder the
// switch -D gave (the projects that come with that data, the sample garden among them), else
// the projects folder. Empty until the start sets it.
inline QString SlozkaOtevreni;

// The folder for the files of a project never saved (whose file name is only its default name
// without a folder): where the user last opened or saved a project, at first where the open
// dialog starts (the data folder -D gave, else the projects folder); the home folder when
// none of them exists.
QString SlozkaBezProjektu();

// The project's own folder (SlozkaBezProjektu for a project never saved) and the
// project's name, with " - " and the part after it when one is given, characters not allowed
// in file names replaced, then "." and the extension (none when empty).
QString NavrhSouboru(const QString &souborProjektu, const QString &pripona, const QString &pridavek = {});
