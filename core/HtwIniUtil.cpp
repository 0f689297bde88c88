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
    BufferedWrite = ini.ReadBool(misc, QStringLiteral("BufferedWrite"), false);
    VersionInfoInProjectDir = ini.ReadBool(misc, QStringLiteral("VersionInfoInProjectDir"), false);
}

namespace HtwIniUtil {
tHtwIni &HtwIni() {
    static tHtwIni ini;
    return ini;
}
} // namespace HtwIniUtil
