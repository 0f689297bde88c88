#pragma once
// The sample projects of the welcome screen: a ZIP archive built into the program, each
// ".prj" entry (any case) a sample, an entry of the same name with ".txt" its description.
#include <QByteArray>
#include <QString>
#include <vector>

class tArchivZip;

struct tUvodniObrazovkaUkazka {
    QString Soubor;        // the entry's name
    QString Popis;         // its description text (empty when there is none)
    int PoradiVZipu = -1;  // the entry's index in the archive
};

namespace Ukazky {
// The samples of an open archive, sorted by entry name (character codes).
std::vector<tUvodniObrazovkaUkazka> Seznam(const tArchivZip &zip);
// A description's text (blanks at its ends dropped by the caller): a byte-order mark decides the encoding, else UTF-8 when the bytes
// are valid UTF-8, else Windows-1250 (the code page Czech texts were written in).
QString TextPopisu(const QByteArray &data);
// The archive the build puts into the program (empty when there is none).
QByteArray VestavenyArchiv();
} // namespace Ukazky
