/*
 * Keeps the pointers in one table built on first use; setting a number again replaces the pointer
 * stored under it.
 */
#include "core/ui/Kurzory.h"

#include <QHash>

namespace {
QHash<int, QCursor> &Tabulka() {
    static QHash<int, QCursor> t;
    return t;
}
} // namespace

namespace Kurzory {
void Nastav(int cislo, const QCursor &kurzor) { Tabulka().insert(cislo, kurzor); }
QCursor Dej(int cislo) { return Tabulka().value(cislo, QCursor(Qt::ArrowCursor)); }
bool Ma(int cislo) { return Tabulka().contains(cislo); }
} // namespace Kurzory
