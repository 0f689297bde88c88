#pragma once
// The news of the program: "Novinky.txt" beside the program lists the changes, newest version
// first ("$627<tab>date" starts a version, every other line is a change), and "HTW.VER" holds
// the version whose news the user has seen, so that the news show once after an update.
#include <QString>
#include <QStringList>

namespace Novinky {
// The text of the news window: the versions above `videl` and their changes, each version
// under "Verze 6.27 z <date>" and a line of "="; with `vse`, every version. The file's lines
// are given as read.
QString Text(const QStringList &radky, int videl, bool vse);
// The file's lines: UTF-8 unless a byte-order mark says otherwise.
QStringList Radky(const QByteArray &data);

// Where "HTW.VER" lies: the projects folder when the installation says so, else the data folder.
QString SouborVerze();
// The number its first line holds; a missing file or anything but a number gives 0.
int PrectiVerzi(const QString &soubor);
// Writes the number through the safe replace; false (and the reason) when it fails.
bool ZapisVerzi(const QString &soubor, int verze, QString *chyba = nullptr);
} // namespace Novinky
