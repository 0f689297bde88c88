#pragma once
// The switches that only ask about the program (its help, its version): answered on the
// standard output before anything starts, so they need no screen and open no window.
#include <QString>
#include <QStringList>

namespace Prepinace {
enum class tDotaz { Zadny, Napoveda, Verze };

// What the command line (without the program's name) asks; the first such switch decides.
// A parameter that is the folder of "-C" or "-D" is a folder, never a switch.
tDotaz Dotaz(const QStringList &parametry);
// The text printed for the question, ending with a line break; empty for none.
QString Odpoved(tDotaz dotaz);
} // namespace Prepinace
