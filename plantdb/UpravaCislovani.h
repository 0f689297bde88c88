#pragma once
// The rules of the plant numbering dialog that do not depend on its widgets: the lowest start
// number of automatic numbering, the correction of a label pattern, changing a hand-given
// number, and taking the edited settings over into the project, as a whole or not at all.
#include <QString>
#include <cstdint>

#include "plantdb/CislovaniRostlin.h"
#include "project/CislaRostlin.h"

class tProjekt;

namespace UpravaCislovani {

// The lowest number automatic numbering may start from: one above the highest hand-given
// number while own numbering is used, else 1.
int32_t NejnizsiStart(const tCislaRostlin &vlastni, bool vlastniCislovani);

// The start number the field must show: the typed one when it is an integer of at least the
// lowest allowed start, else that lowest start (an unreadable text counts as 0).
int32_t OpravenyStart(const QString &text, int32_t nejnizsi);

// "Oprava popisu": the pattern trimmed; a pattern of existing plants gets "'s" when it has no
// apostrophe, one of new plants is cut before its first apostrophe; then a pattern without an
// asterisk (the number's place) gets one in front.
QString OpravPopis(const QString &vzor, bool stavajici);

// "&Upravit" on entry i of the hand-given list with the typed text. A text that is not an
// integer raises "'%s' není platná celočíselná hodnota"; a number of another plant shows
// "Číslo %d je již použito pro rostlinu %s." and aborts silently. False when the entry keeps
// its number; true after the change, with the list in numbering order.
bool ZmenCislo(const tProjekt *projekt, tCislaRostlin &vlastni, int i, const QString &text);

// Writes the edited settings and lists into the project: the settings replace the project's
// numbering record, the lists its hand-given and computed numbers (sorted by plant). With the
// display of numbers on, the numbers are computed anew. Nothing is read that could fail: the
// caller has parsed every field into nastaveni before.
void Prevezmi(tProjekt &projekt, const tCislovaniRostlin &nastaveni, const tCislaRostlin &vlastni,
              const tCislaRostlin &vypoctena);

// "Zafixovat čísla": takes the settings over, computes the numbers, makes every computed
// number a hand-given one and switches own numbering on. The project is marked changed and
// the whole change is one undo step of the plan window (when the project has one), so a
// dialog cancelled afterwards neither loses nor hides it.
void ZafixujCisla(tProjekt &projekt, const tCislovaniRostlin &nastaveni, const tCislaRostlin &vlastni,
                  const tCislaRostlin &vypoctena);

} // namespace UpravaCislovani
