#include "core/VzorceVyraz.h"

#include <QLocale>
#include <QRandomGenerator>
#include <cmath>
#include <muParser.h>
#include <numbers>

namespace {
using mu::value_type;

value_type Tan(value_type x) { return std::tan(x); }
value_type Sin(value_type x) { return std::sin(x); }
value_type Cos(value_type x) { return std::cos(x); }
value_type Sinh(value_type x) { return std::sinh(x); }
value_type Cosh(value_type x) { return std::cosh(x); }
value_type ArcTan(value_type x) { return std::atan(x); }
value_type CoTan(value_type x) { return 1.0 / std::tan(x); }
// The argument (angle) of a real number taken as a complex one.
value_type Arg(value_type x) { return x < 0 ? std::numbers::pi : 0.0; }
value_type Exp(value_type x) { return std::exp(x); }
value_type Ln(value_type x) { return std::log(x); }
value_type Log10(value_type x) { return std::log10(x); }
value_type Log2(value_type x) { return std::log2(x); }
value_type Sqr(value_type x) { return x * x; }
value_type Sqrt(value_type x) { return std::sqrt(x); }
value_type Abs(value_type x) { return std::fabs(x); }
value_type Trunc(value_type x) { return std::trunc(x); }
value_type Ceil(value_type x) { return std::ceil(x); }
value_type Floor(value_type x) { return std::floor(x); }
value_type Heav(value_type x) { return x < 0 ? 0.0 : 1.0; }
value_type Sign(value_type x) { return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0); }
value_type Zero(value_type x) { return x == 0 ? 1.0 : 0.0; }
// An angle brought into the range (-pi, pi].
value_type Ph(value_type x) {
    const value_type r = std::remainder(x, 2 * std::numbers::pi);
    return r <= -std::numbers::pi ? r + 2 * std::numbers::pi : r;
}
value_type Rnd(value_type x) { return QRandomGenerator::global()->generateDouble() * x; }
value_type Random(value_type x) { return std::floor(QRandomGenerator::global()->generateDouble() * std::trunc(x)); }
value_type Max(value_type a, value_type b) { return a > b ? a : b; }
value_type Min(value_type a, value_type b) { return a < b ? a : b; }
value_type Power(value_type a, value_type b) { return std::pow(a, b); }
value_type IntPower(value_type a, value_type b) { return std::pow(a, std::trunc(b)); }
value_type LogN(value_type base, value_type x) { return std::log(x) / std::log(base); }
value_type Div(value_type a, value_type b) {
    const value_type d = std::trunc(b);
    if (d == 0) throw mu::ParserError("Division by zero");
    return std::trunc(std::trunc(a) / d);
}
value_type Mod(value_type a, value_type b) {
    const value_type d = std::trunc(b);
    if (d == 0) throw mu::ParserError("Division by zero");
    return std::fmod(std::trunc(a), d);
}

void Definuj(mu::Parser &p) {
    p.DefineFun("TAN", Tan);
    p.DefineFun("SIN", Sin);
    p.DefineFun("COS", Cos);
    p.DefineFun("SINH", Sinh);
    p.DefineFun("COSH", Cosh);
    p.DefineFun("ARCTAN", ArcTan);
    p.DefineFun("COTAN", CoTan);
    p.DefineFun("ARG", Arg);
    p.DefineFun("EXP", Exp);
    p.DefineFun("LN", Ln);
    p.DefineFun("LOG10", Log10);
    p.DefineFun("LOG2", Log2);
    p.DefineFun("SQR", Sqr);
    p.DefineFun("SQRT", Sqrt);
    p.DefineFun("ABS", Abs);
    p.DefineFun("TRUNC", Trunc);
    p.DefineFun("INT", Trunc);
    p.DefineFun("CEIL", Ceil);
    p.DefineFun("FLOOR", Floor);
    p.DefineFun("HEAV", Heav);
    p.DefineFun("SIGN", Sign);
    p.DefineFun("ZERO", Zero);
    p.DefineFun("PH", Ph);
    p.DefineFun("RND", Rnd, false);
    p.DefineFun("RANDOM", Random, false);
    p.DefineFun("MAX", Max);
    p.DefineFun("MIN", Min);
    p.DefineFun("POWER", Power);
    p.DefineFun("INTPOWER", IntPower);
    p.DefineFun("LOGN", LogN);
    p.DefineOprt("DIV", Div, mu::prMUL_DIV);
    p.DefineOprt("MOD", Mod, mu::prMUL_DIV);
    p.DefineConst("PI", std::numbers::pi);
    // The variables a field may name; no caller sets them.
    for (const char *v : {"A", "B", "C", "D", "E", "X", "Y", "T"}) p.DefineConst(v, 0.0);
}
} // namespace

namespace Vzorce {

QString VycistiVyraz(const QString &text) {
    QString s = text;
    s.remove(QChar(u' '));
    s.remove(QChar(0x00A0));
    const QString tisice = QLocale().groupSeparator();
    if (!tisice.isEmpty()) s.remove(tisice);
    return s;
}

double VyhodnotVyraz(const QString &text) {
    const QString vycisteny = VycistiVyraz(text);
    if (vycisteny.isEmpty()) return 0.0;

    const QString desetinna = QLocale().decimalPoint();
    const char dec = desetinna.size() == 1 && desetinna.at(0).unicode() < 128 ? char(desetinna.at(0).unicode()) : '.';
    QString duvod;
    try {
        mu::Parser p;
        Definuj(p);
        p.SetDecSep(dec);
        // The comma cannot separate arguments where it separates the decimals or the
        // thousands (those are removed above): then ";" does.
        const bool carkaObsazena = dec == ',' || QLocale().groupSeparator() == QLatin1String(",");
        p.SetArgSep(carkaObsazena ? ';' : ',');
        // Names are read without regard to letter case, as users type them.
        p.SetExpr(vycisteny.toUpper().toStdString());
        const double v = p.Eval();
        if (std::isfinite(v)) return v;
        duvod = QStringLiteral("Neplatná číselná operace");
    } catch (const mu::Parser::exception_type &e) {
        duvod = QString::fromStdString(e.GetMsg());
    }
    throw ExVyraz(QStringLiteral("Chyba při zpracování matematického výrazu \"%1\": %2").arg(vycisteny, duvod));
}

} // namespace Vzorce
