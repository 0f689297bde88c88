#pragma once
// The safe replace of UNI::NahradSouborBezpecne for a writer that makes the file itself at
// the path it is given (a library that opens its own files): the bytes go to the file's name
// with ".~tmp" appended and reach the disk before the old file is replaced, with the same
// backup, set-aside and restore steps. A writer that creates no file is a failure.
#include <QString>
#include <functional>

namespace UNI {
void NahradSouborBezpecneZCesty(const QString &fileName, const std::function<void(const QString &path)> &write,
                                bool backup = true);
} // namespace UNI
