#pragma once
// How the folders of the run are found at start-up: the program folder, the system's
// per-user and shared folders, and the four working folders (textures, data, autosave,
// projects) from the command line, "Htw.ini" and the settings. The folders themselves are
// the globals of core/Slozky.h. Switches begin with "-" only: every absolute path on this
// system begins with "/", so "/" cannot mark a switch.
#include <QString>
#include <QStringList>

#include "core/Slozky.h"

struct tHtwIni;
class tConfig;

// The command-line parameters without the program's own name (set once by main).
const QStringList &ParametryPrikazoveRadky();
void NastavParametryPrikazoveRadky(const QStringList &parametry);

// A folder path made absolute against a base folder (empty: the program folder), with "/"
// at its end; blanks and control characters around the path are trimmed. Every character
// but NUL is legal in a path here; a text holding NUL raises ExHortana.
QString ResolveFolder(const QString &path, const QString &base);
// A file path made absolute against a base folder (empty: the program folder). The name is
// trimmed like a folder's, unless a file bears it untrimmed (a name may end in a blank).
QString ResolveFilePath(const QString &path, const QString &base);
bool JeAbsolutniCesta(const QString &path);

// A value switch ("-C folder", "-C:folder", "-cfolder"): whether it is there and its value
// (empty when the next parameter is another switch or missing). The first match decides.
bool NajdiPrepinacSHodnotou(const QStringList &parametry, QChar pismeno, QString &hodnota);
// A plain switch ("-Potlacit3D"), compared as a whole without regard to letter case.
bool NajdiPrepinac(const QStringList &parametry, const QString &nazev);

// 3D windows stay closed (switch -Potlacit3D).
inline bool JePotlacit3D = false;

void SetUpProgramFolders();
// SlozkaKonfigurace from switch -C (a relative value against the working folder, as -D).
void ReadConfigFolderSwitch();
// The four working folders from switch -D, the ini record and the settings; a folder that
// does not exist is reported and replaced as the messages say.
void SetUpDataFolders(const tHtwIni &ini, const tConfig &config);
void SetUpDataFolders();

// A project named on the command line relative to the folder the program was started in
// is taken from there when it exists there (a user in a shell means that folder); any other
// relative name is later resolved against the projects folder. Switches and the folders of
// -C and -D are left as they are.
QStringList SouboryZPracovniSlozky(const QStringList &parametry, const QString &pracovni);

// The start-up, in its order. First: program folders, "Htw.ini", the -C and -Potlacit3D
// switches. Then (when this is the only running program): "Config.dat" (errors not
// reported) and the working folders.
void PripravSlozkyProgramu(const QStringList &parametry);
// Whether "Config.dat" asks for software OpenGL (for the 3D windows or for printing and
// export). Called before the application object exists: the OpenGL driver is chosen once,
// when Qt makes its first context, so main sets Mesa's software renderer then. The file is
// looked for where the start-up looks for it (-C, the user's folder, the shared folder, the
// program folder); a missing or damaged one asks for nothing.
bool NastaveniChtejiSoftwaroveOpenGl(const QStringList &parametry);
void PripravNastaveniASlozkyDat();
