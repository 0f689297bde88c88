#include "core/VzorceVyraz.h"

#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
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

// Blanks and the locale's own group separator when it is a blank of some kind (Czech
// groups thousands by a no-break space); a comma or a point is never removed here.
bool JeMezera(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009); }

// A run of digits grouped by thousands with the separator sep: 1 to 3 digits (no leading
// zero), then groups of exactly three.
bool JeSeskupeni(QStringView cislo, QChar sep) {
    const qsizetype prvni = cislo.indexOf(sep);
    if (prvni < 1 || prvni > 3 || cislo.at(0) == u'0') return false;
    qsizetype i = prvni;
    while (i < cislo.size()) {
        if (cislo.at(i) != sep || i + 4 > cislo.size()) return false;
        for (qsizetype k = i + 1; k < i + 4; ++k)
            if (!cislo.at(k).isDigit()) return false;
        i += 4;
    }
    return true;
}

// One number of the expression (digits, commas, points) with a point for its decimals and
// without group separators. Both the comma and the point mark decimals whatever the locale:
// a Czech user types "0,84" on a system set to English. What cannot be decimals groups
// thousands: separators of both kinds ("1,234.5", "1.234,5") or one repeated ("1,234,567").
// A single separator that the locale uses to group thousands, standing before groups of
// exactly three digits ("1,169" in English, "1.169" in German), is read as the locale writes
// numbers: as thousands.
bool PrevedCislo(QStringView cislo, QString &vysledek, QString &duvod) {
    const qsizetype carek = cislo.count(u','), tecek = cislo.count(u'.');
    if (carek + tecek == 0) {
        vysledek += cislo;
        return true;
    }
    const QString skupinyLokalizace = QLocale().groupSeparator();
    const auto nelze = [&] {
        duvod = QStringLiteral("Číslo \"%1\" nelze přečíst").arg(cislo);
        return false;
    };
    if (carek > 0 && tecek > 0) {
        const qsizetype d = std::max(cislo.lastIndexOf(u','), cislo.lastIndexOf(u'.'));
        const QChar desetinna = cislo.at(d), skupiny = desetinna == u',' ? u'.' : u',';
        if (cislo.count(desetinna) != 1 || !JeSeskupeni(cislo.left(d), skupiny)) return nelze();
        QString s = cislo.toString();
        s.remove(skupiny);
        s.replace(desetinna, u'.');
        vysledek += s;
        return true;
    }
    const QChar sep = carek > 0 ? u',' : u'.';
    if (carek + tecek > 1) {
        if (!JeSeskupeni(cislo, sep)) return nelze();
        vysledek += cislo.toString().remove(sep);
        return true;
    }
    if (skupinyLokalizace == QString(sep) && JeSeskupeni(cislo, sep)) {
        vysledek += cislo.toString().remove(sep);
        return true;
    }
    vysledek += cislo.toString().replace(sep, u'.');
    return true;
}

// The whole expression with every number converted by PrevedCislo.
bool PrevedCisla(const QString &text, QString &vysledek, QString &duvod) {
    vysledek.clear();
    const auto jeCislice = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.'; };
    for (qsizetype i = 0; i < text.size();) {
        if (!jeCislice(text.at(i))) {
            // A name's digits (LOG10) belong to the name.
            const bool jmeno = text.at(i).isLetter() || text.at(i) == u'_';
            vysledek += text.at(i++);
            if (jmeno)
                while (i < text.size() && (text.at(i).isLetterOrNumber() || text.at(i) == u'_')) vysledek += text.at(i++);
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && jeCislice(text.at(j))) ++j;
        if (!PrevedCislo(QStringView(text).mid(i, j - i), vysledek, duvod)) return false;
        i = j;
    }
    return true;
}
} // namespace

namespace Vzorce {

namespace {
// The evaluator's reason in Czech: its own texts are English. The evaluator reads the
// expression in capitals with decimal points; where that has the length of the cleaned
// expression the message names, the position (counted from 1) and the part found there are
// given as the user typed them.
QString DuvodChyby(const mu::Parser::exception_type &e, const QString &vycisteny, const QString &cteny) {
    QString token = QString::fromStdString(e.GetToken());
    const int pozice = vycisteny.size() == cteny.size() ? e.GetPos() : -1;
    if (pozice >= 0 && !token.isEmpty()) {
        // The part as typed: where the evaluator stopped, else its last place before that.
        qsizetype kde = vycisteny.mid(pozice, token.size()).compare(token, Qt::CaseInsensitive) == 0
                            ? pozice
                            : vycisteny.lastIndexOf(token, std::min<qsizetype>(pozice, vycisteny.size() - 1), Qt::CaseInsensitive);
        if (kde >= 0) token = vycisteny.mid(kde, token.size());
    }
    const QString kde = pozice >= 0 && pozice < vycisteny.size() ? QStringLiteral(" na pozici %1").arg(pozice + 1) : QString();
    const QString co = token.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(token);
    switch (e.GetCode()) {
    case mu::ecUNEXPECTED_OPERATOR: return QStringLiteral("nečekaný operátor%1%2").arg(co, kde);
    case mu::ecUNASSIGNABLE_TOKEN: return QStringLiteral("neznámé číslo, funkce nebo znak%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_EOF: return QStringLiteral("výraz končí předčasně%1").arg(kde);
    case mu::ecUNEXPECTED_ARG_SEP: return QStringLiteral("nečekaný oddělovač argumentů%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_ARG: return QStringLiteral("nečekaný argument%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_VAL: return QStringLiteral("nečekané číslo%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_VAR: return QStringLiteral("nečekaná proměnná%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_PARENS: return QStringLiteral("nečekaná závorka%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_FUN: return QStringLiteral("nečekaná funkce%1%2").arg(co, kde);
    case mu::ecMISSING_PARENS: return QStringLiteral("chybí závorka");
    case mu::ecTOO_MANY_PARAMS: return QStringLiteral("příliš mnoho argumentů funkce%1%2").arg(co, kde);
    case mu::ecTOO_FEW_PARAMS: return QStringLiteral("příliš málo argumentů funkce%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_STR:
    case mu::ecSTRING_EXPECTED:
    case mu::ecVAL_EXPECTED:
    case mu::ecUNTERMINATED_STRING:
    case mu::ecOPRT_TYPE_CONFLICT:
    case mu::ecSTR_RESULT: return QStringLiteral("text místo čísla%1%2").arg(co, kde);
    case mu::ecUNEXPECTED_CONDITIONAL: return QStringLiteral("nečekaná podmínka%1%2").arg(co, kde);
    case mu::ecMISSING_ELSE_CLAUSE: return QStringLiteral("podmínce chybí část za dvojtečkou");
    case mu::ecMISPLACED_COLON: return QStringLiteral("dvojtečka na nesprávném místě%1").arg(kde);
    case mu::ecDIV_BY_ZERO: return QStringLiteral("dělení nulou");
    case mu::ecDOMAIN_ERROR: return QStringLiteral("Neplatná číselná operace");
    case mu::ecEMPTY_EXPRESSION: return QStringLiteral("výraz je prázdný");
    case mu::ecIDENTIFIER_TOO_LONG: return QStringLiteral("příliš dlouhý název%1").arg(kde);
    case mu::ecEXPRESSION_TOO_LONG: return QStringLiteral("výraz je příliš dlouhý");
    case mu::ecINVALID_CHARACTERS_FOUND: return QStringLiteral("výraz obsahuje neplatné znaky%1").arg(kde);
    case mu::ecUNREASONABLE_NUMBER_OF_COMPUTATIONS: return QStringLiteral("výraz je příliš složitý");
    default: return QStringLiteral("výraz nelze vyhodnotit%1").arg(kde);
    }
}
} // namespace

QString VycistiVyraz(const QString &text) {
    QString s;
    s.reserve(text.size());
    // The locale's thousand separator goes too when it can mean nothing else: a blank, or an
    // apostrophe as Swiss settings group "1’234" (typed as the plain "'" as often). A comma or
    // a point stays: it may mark decimals, which PrevedCislo decides.
    const QString tisice = QLocale().groupSeparator();
    const bool jinyOddelovac = tisice.size() == 1 && tisice.at(0) != u',' && tisice.at(0) != u'.';
    const bool apostrof = jinyOddelovac && (tisice.at(0) == u'\u2019' || tisice.at(0) == u'\'');
    for (QChar c : text) {
        if (JeMezera(c)) continue;
        if (jinyOddelovac && (c == tisice.at(0) || (apostrof && (c == u'\u2019' || c == u'\'')))) continue;
        s += c;
    }
    return s;
}

double VyhodnotVyraz(const QString &text) {
    const QString vycisteny = VycistiVyraz(text);
    if (vycisteny.isEmpty()) return 0.0;

    QString duvod, sTeckou;
    if (PrevedCisla(vycisteny, sTeckou, duvod)) {
        try {
            mu::Parser p;
            Definuj(p);
            p.SetDecSep('.');
            // The comma marks decimals, so ";" separates the arguments of two-argument
            // functions under every locale.
            p.SetArgSep(';');
            // Names are read without regard to letter case, as users type them.
            p.SetExpr(sTeckou.toUpper().toStdString());
            const double v = p.Eval();
            if (std::isfinite(v)) return v;
            duvod = QStringLiteral("Neplatná číselná operace");
        } catch (const mu::Parser::exception_type &e) {
            duvod = DuvodChyby(e, vycisteny, sTeckou);
        }
    }
    const QString zprava = QStringLiteral("Chyba při zpracování matematického výrazu \"%1\": %2").arg(vycisteny, duvod);
    throw ExVyraz(zprava);
}

} // namespace Vzorce
