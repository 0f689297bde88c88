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

// A number that could be read two ways ("1,234" where the locale groups thousands by a comma);
// Duvod says so in words a field's message can show.
class ExNejednoznacneCislo : public ExVyraz {
public:
    ExNejednoznacneCislo(QString zprava, QString duvod) : ExVyraz(std::move(zprava)), Duvod(std::move(duvod)) {}
    QString Duvod;
};

namespace Vzorce {
// The value of the text as an expression. Blanks and no-break spaces (the Czech thousand
// separator) are removed first. A number's decimals follow a comma or a point, whatever the
// locale ("0,84" and "0.84" are both 0.84); a number that the user's locale could read with
// thousands grouped by that separator ("1,234" under English) is refused, and so is one that
// cannot be read at all. The arguments of two-argument functions are separated by ";".
// Raises ExVyraz (ExNejednoznacneCislo for an ambiguous number) "Chyba při zpracování matematického výrazu "<cleaned text>": <reason>".
double VyhodnotVyraz(const QString &text);

// The text as the evaluator sees it: blanks and no-break spaces removed.
QString VycistiVyraz(const QString &text);
} // namespace Vzorce
