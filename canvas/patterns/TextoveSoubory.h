#pragma once
// Reading the small text files of catalogues (hatch patterns, line kinds) as lines.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextoveSoubory {

// How bytes without a byte-order mark are decoded.
enum class tBezZnacky { Cp1250, HledatZnacku };

// Splits decoded text into lines; CR LF, LF and CR each end a line. A final line ending
// does not add an empty line.
QStringList RozdelNaRadky(const QString &text);

// Decodes the bytes of a text file: with HledatZnacku a UTF-8 or UTF-16 (LE or BE) byte-order
// mark selects that encoding and is dropped; everything else is read as Windows-1250,
// the code page these files were written in.
QString Dekoduj(const QByteArray &bajty, tBezZnacky rezim);

// Reads a whole file as lines; raises ExHortana when it cannot be opened or read.
QStringList NactiRadky(const QString &cesta, tBezZnacky rezim);

// A number field of a catalogue line: trimmed, blanks removed, "." as the decimal point;
// an empty field is 0. Text that is not a finite number raises ExHortana.
double CisloPole(const QString &pole);

} // namespace TextoveSoubory
