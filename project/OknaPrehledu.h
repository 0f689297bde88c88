#pragma once
// The overview windows that project commands open (the tree survey list, the flowering
// overview, the list of all elements, the irrigation bill of materials) live in window
// folders above the project; each registers how it is opened for a project. Without a
// registration the command opens nothing.
#include <functional>

class tProjekt;

enum class tOknoPrehledu { Inventarizace, PrehledKveteni, SeznamVsechPrvku, SeznamZavlah, Pocet };

namespace OknaPrehledu {
// Creates the window, sets it up for the project, shows it modally and frees it.
using tOtevreni = std::function<void(tProjekt *projekt)>;
// Installs the opener of a window (an empty one removes it) and returns the one it replaced.
tOtevreni Registruj(tOknoPrehledu okno, tOtevreni otevreni);
// The installed opener, or an empty one.
const tOtevreni &Dej(tOknoPrehledu okno);
}  // namespace OknaPrehledu
