#include "core/HtwIniUtil.h"

#include <QFileInfo>

#include "core/IniSoubor.h"

void tHtwIni::NactiZIniSouboru(const QString &fileName) {
    if (!QFileInfo(fileName).isFile()) return;
    tIniSoubor ini;
    ini.Nacti(fileName);
    const QString dirs = QStringLiteral("Directories");
    const QString misc = QStringLiteral("Misc");
    DirProjects = ini.ReadString(dirs, QStringLiteral("DirProjects"));
    DirAutoSave = ini.ReadString(dirs, QStringLiteral("DirAutoSave"));
    DirTextures = ini.ReadString(dirs, QStringLiteral("DirTextures"));
    DirData = ini.ReadString(dirs, QStringLiteral("DirData"));
    DirArborius = ini.ReadString(dirs, QStringLiteral("DirArborius"));
    // Kept for the record only: an autosave copy is built in memory and written with a single
    // write through the safe replace, so there is no small-write stream for it to buffer.
    BufferedWrite = ini.ReadBool(misc, QStringLiteral("BufferedWrite"), false);
    VersionInfoInProjectDir = ini.ReadBool(misc, QStringLiteral("VersionInfoInProjectDir"), false);
}

namespace HtwIniUtil {
tHtwIni &HtwIni() {
    static tHtwIni ini;
    return ini;
}
} // namespace HtwIniUtil
