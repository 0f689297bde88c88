#pragma once
// Folders and two switches fixed for every user of an installation in "Htw.ini" beside
// the program. A folder given there overrides the user's own setting.
#include <QString>

struct tHtwIni {
    QString DirProjects;
    QString DirAutoSave;
    QString DirTextures;
    QString DirData;
    QString DirArborius;
    bool BufferedWrite = false;
    bool VersionInfoInProjectDir = false;

    // Fills the record from the file when it exists; a missing file leaves it untouched.
    // A file that exists but cannot be read raises ExHortana.
    void NactiZIniSouboru(const QString &fileName);
};

namespace HtwIniUtil {
// The process-wide record, read once at start-up.
tHtwIni &HtwIni();
} // namespace HtwIniUtil
