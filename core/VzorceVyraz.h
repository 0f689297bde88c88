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
// The value of the text as an expression. Blanks and no-break spaces (the Czech thousand
// separator) are removed first. A number's decimals follow a comma or a point, whatever the
// locale ("0,84" and "0.84" are both 0.84), except where the number is grouped by the
// locale's own thousand separator ("1,169" under English is 1169). A number that cannot be
// read at all is refused. The arguments of two-argument functions are separated by ";".
// Raises ExVyraz "Chyba při zpracování matematického výrazu "<cleaned text>": <reason>".
double VyhodnotVyraz(const QString &text);

// The text as the evaluator sees it: blanks, no-break spaces and the locale's thousand
// separator where it is neither a comma nor a point ("1’234" under Swiss settings) removed.
QString VycistiVyraz(const QString &text);
} // namespace Vzorce
