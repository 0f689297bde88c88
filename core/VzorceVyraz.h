#pragma once
// Numeric fields are read as arithmetic expressions, so a field accepts 2,5 as well as
// 120/4 or 3*SQRT(2).
#include <QString>

#include "core/Chyby.h"

// The text of a field is no valid expression (or its value is no finite number).
class ExVyraz : public ExHortana {
public:
    using ExHortana::ExHortana;
};

namespace Vzorce {
// The value of the text as an expression. Blanks, no-break spaces and the user's thousand
// separator are removed first; numbers use the user's decimal separator, and when the comma
// is the decimal or the thousand separator the arguments of two-argument functions are
// separated by ";".
// Raises ExVyraz "Chyba při zpracování matematického výrazu "<cleaned text>": <reason>".
double VyhodnotVyraz(const QString &text);

// The text as the evaluator sees it: blanks, no-break spaces and thousand separators removed.
QString VycistiVyraz(const QString &text);
} // namespace Vzorce
