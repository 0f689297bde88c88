#pragma once
// The program's own mouse pointers by number (1 cross, 2 cross with plus, 3 cross with move,
// 4 move, 5 rotate, 6 hand, 7 selection cross with plus). The shell fills the table at
// start-up; windows pick a pointer by its number. An unknown number gives the arrow.
#include <QCursor>

namespace Kurzory {
void Nastav(int cislo, const QCursor &kurzor);
QCursor Dej(int cislo);
bool Ma(int cislo);
} // namespace Kurzory
