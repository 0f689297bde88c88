/*
 * Shows message boxes, turns numbers into text and back, and checks number ranges for dialogs.
 * Messages go to whichever dialog implementation is current at the moment of the call, or first to
 * a replaceable handler kept in a function's static. Texts to be read are trimmed by OrizniText
 * and then parsed as an integer, by the user's locale or as an expression; a failure is raised as
 * an exception, except in PrevedCeleCislo, which returns false, and VyrazNaDouble, which gives 0.
 * Writing starts from a QLocale whose group separator is switched off, apart from the range
 * messages and the %n of FormatCisla.
 */
#include "core/UNIZpravy.h"
#include "core/TvarCisla.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Dialogy.h"
#include "core/VzorceVyraz.h"

namespace UNI {

void ZobrazUpozorneni(const QString &text) { Dialogy::Aktualni().Zprava(TextUpozorneni(), text); }

namespace {
// A static inside a function is made at its first use, so a handler can be installed from another
// unit's start-up code whatever the order of initialisation.
std::function<void(const QString &)> &ObsluhaChyb() {
    static std::function<void(const QString &)> o;
    return o;
}
} // namespace

void OhlasChybu(const QString &text) {
    // An empty std::function tests as false, so the plain box serves until a handler is installed
    // and again after an empty one is put back.
    if (ObsluhaChyb()) ObsluhaChyb()(text);
    else Dialogy::Aktualni().Zprava(QStringLiteral("Chyba"), text);
}

std::function<void(const QString &)> NastavObsluhuChyb(std::function<void(const QString &)> obsluha) {
    // The swap leaves the previous handler in the parameter, which is then returned; passing that
    // value back in later restores the earlier state.
    std::swap(ObsluhaChyb(), obsluha);
    return obsluha;
}

namespace {
// Kept apart from ObsluhaChyb, so that either handler can be replaced without touching the other.
std::function<void(const QString &)> &ObsluhaUpozorneni() {
    static std::function<void(const QString &)> o;
    return o;
}
} // namespace

void OhlasUpozorneni(const QString &text) {
    if (ObsluhaUpozorneni()) ObsluhaUpozorneni()(text);
    else ZobrazUpozorneni(text);
}

std::function<void(const QString &)> NastavObsluhuUpozorneni(std::function<void(const QString &)> obsluha) {
    std::swap(ObsluhaUpozorneni(), obsluha);
    return obsluha;
}

void UpozorneniAPrerus(const QString &text) {
    // The box has to come first: the function is declared noreturn, so control does not come back
    // from Abort.
    ZobrazUpozorneni(text);
    Abort();
}

int DotazAnoNeStorno(const QString &text) { return Dialogy::Aktualni().AnoNeStorno(text); }
int DotazAnoNeStornoVse(const QString &text) { return Dialogy::Aktualni().AnoNeStornoVse(text); }
int DotazOpakovat(const QString &text) { return Dialogy::Aktualni().Opakovat(text); }
void Pipni() { Dialogy::Aktualni().Pipni(); }
QString AnoNe(bool b) { return b ? QStringLiteral("Ano") : QStringLiteral("Ne"); }

// Two indices close in from both ends and stop when they meet, so a text of blanks alone gives an
// empty text. Only codes up to 32 count; a no-break space (160) stays.
QString OrizniText(const QString &text) {
    qsizetype a = 0, b = text.size();
    while (a < b && text.at(a).unicode() <= 32) ++a;
    while (b > a && text.at(b - 1).unicode() <= 32) --b;
    return text.mid(a, b - a);
}

bool PrevedCeleCislo(const QString &text, int &value) {
    const QString t = OrizniText(text);
    const bool zaporne = t.startsWith(QLatin1Char('-'));
    // The sign is taken off before the prefix is looked at, so "-$10" reads as hexadecimal 10
    // negated, which is -16.
    const QString bezZnamenka = (zaporne || t.startsWith(QLatin1Char('+'))) ? t.mid(1) : t;
    bool ok = false;
    qlonglong v = 0;
    // The prefix chooses the base. The decimal branch insists on a digit first because toLongLong
    // would accept a sign of its own; "--5" is refused that way.
    if (bezZnamenka.startsWith(QLatin1Char('$')))
        v = bezZnamenka.mid(1).toLongLong(&ok, 16);
    else if (bezZnamenka.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = bezZnamenka.mid(2).toLongLong(&ok, 16);
    else if (!bezZnamenka.isEmpty() && bezZnamenka.at(0).isDigit())
        v = bezZnamenka.toLongLong(&ok, 10);
    if (ok && zaporne) v = -v;
    // The magnitude is held in 64 bits, so "-2147483648" passes: 2147483648 does not fit an int
    // before the negation. The value is stored only after this test.
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    value = int(v);
    return true;
}

int CeleCisloZTextu(const QString &text, bool emptyIsZero) {
    // A text of blanks counts as empty too. Without the flag it goes on to PrevedCeleCislo, which
    // finds no digit and so leads to the exception.
    if (emptyIsZero && OrizniText(text).isEmpty()) return 0;
    int v = 0;
    if (!PrevedCeleCislo(text, v)) throw ExChybnaHodnota(TextChybneCeleCislo());
    return v;
}

double DesetinneCisloZTextu(const QString &text) {
    try {
        // Only ExVyraz is turned into the dialog's message; an exception of another kind passes
        // through to the caller unchanged.
        return Vzorce::VyhodnotVyraz(OrizniText(text));
    } catch (const ExVyraz &) {
        throw ExChybnaHodnota(TextChybneDesetinneCislo());
    }
}

QString TextCislaZpravy(double v) {
    // The user's own separators, as the locale writes numbers, and the decimals the number
    // needs (up to nine): a limit of 0,001 reads "0,001", not "0", and 100 000 reads
    // "100 000", not "100 000,00".
    const QLocale l;
    if (!std::isfinite(v)) return l.toString(v);
    int desetin = 0;
    // The tolerance grows with the value above 1, so binary noise in large numbers adds no
    // decimals. For 0.001 the loop fails at k = 1, 10 and 100 and stops at 1000, giving three
    // decimals.
    const double mez = 1e-9 * std::max(1.0, std::fabs(v));
    for (double k = 1; desetin < 9 && std::fabs(std::round(v * k) / k - v) > mez; k *= 10) ++desetin;
    // A small value rounded away is no "-0".
    if (std::round(v * std::pow(10.0, desetin)) == 0) return l.toString(0);
    return l.toString(v, 'f', desetin);
}

QString TextMimoRozsah(double value, double lo, double hi) {
    return QStringLiteral("Vámi zadaná hodnota (%1) je mimo povolený rozsah (%2 - %3).")
        .arg(TextCislaZpravy(value), TextCislaZpravy(lo), TextCislaZpravy(hi));
}

QString CisloMistne(double value, int desetinnych) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', desetinnych);
}

// Writes the value with the full number of decimals and then cuts what is not needed: with three
// decimals 2.5 goes from "2,500" to "2,5" under a Czech locale, and 2 from "2,000" through "2," to
// "2".
QString KratkyTvarCisla(double value, int nejviceDesetinnych) {
    if (!std::isfinite(value)) return KratkyTvarCisla(value);
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = l.toString(value, 'f', std::max(0, nejviceDesetinnych));
    const QString oddelovac = l.decimalPoint();
    // Zeros are cut only behind a decimal separator; otherwise 100 would shrink to "1".
    if (nejviceDesetinnych > 0 && t.contains(oddelovac)) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(oddelovac)) t.chop(oddelovac.size());
    }
    // A small negative value rounded away is no "-0".
    if (l.toDouble(t) == 0) return l.toString(0);
    return t;
}

// Three decimals of a metre carry the length down to whole millimetres.
QString TextDelky(double metry) { return KratkyTvarCisla(metry, 3); }

void KontrolaRozsahu(double value, double lo, double hi) {
    // Both comparisons are false for NaN, so it needs its own test to be refused.
    if (lo > value || value > hi || std::isnan(value)) throw ExChybnaHodnota(TextMimoRozsah(value, lo, hi));
}

void KontrolaRozsahuCelehoCisla(double value, double lo, double hi) {
    if (lo > value || value > hi || std::isnan(value)) throw ExChybnaHodnota(TextMimoRozsah(value, lo, hi));
}

QString KratkyTvarCisla(double value) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3. The 'g' form
    // changes to an exponent for very large and very small values.
    return l.toString(value, 'g', 15);
}

double TextNaDouble(const QString &text) {
    const QString t = OrizniText(text);
    if (t.isEmpty()) return 0.0;
    QLocale l;
    // With group separators rejected, "1.234" under a German locale raises the exception instead
    // of being read as 1234.
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = l.toDouble(t, &ok);
    if (!ok) throw ExHortana(QStringLiteral("\"%1\" není platné desetinné číslo.").arg(t));
    return v;
}

// An expression that raises ExHortana gives 0, so the caller cannot tell a failure from a true
// result of 0.
double VyrazNaDouble(const QString &text) {
    try {
        return Vzorce::VyhodnotVyraz(OrizniText(text));
    } catch (const ExHortana &) {
        return 0.0;
    }
}

double TextSTeckouNaDouble(const QString &text) {
    QString t = OrizniText(text);
    // Spaces go first, so "1 250.5" is read as 1250.5. The full stop then becomes the locale's own
    // separator because TextNaDouble reads by that locale; a text already using that separator
    // works as well.
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return TextNaDouble(t);
}

// Walks the pattern once, copying plain text and replacing each specifier by the next value in
// turn. A specifier beyond the end of the list prints 0.
QString FormatCisla(const QString &pattern, const QList<double> &values, const QLocale &locale) {
    QString out;
    qsizetype i = 0;
    int dalsi = 0;
    QLocale bezMezer = locale;
    bezMezer.setNumberOptions(QLocale::OmitGroupSeparator);
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i += 2;
            continue;
        }
        qsizetype j = i + 1;
        bool vlevo = false;
        if (j < pattern.size() && pattern.at(j) == QLatin1Char('-')) vlevo = true, ++j;
        // A precision of -1 means none was written, which lets each type choose its default and
        // keeps "%.0f" distinct from "%f".
        int sirka = 0, presnost = -1;
        while (j < pattern.size() && pattern.at(j).isDigit()) sirka = sirka * 10 + pattern.at(j++).digitValue();
        if (j < pattern.size() && pattern.at(j) == QLatin1Char('.')) {
            presnost = 0;
            ++j;
            while (j < pattern.size() && pattern.at(j).isDigit()) presnost = presnost * 10 + pattern.at(j++).digitValue();
        }
        if (j >= pattern.size()) {  // an unfinished specifier stays as written
            out += pattern.mid(i);
            break;
        }
        const QChar typ = pattern.at(j).toLower();
        const double v = dalsi < values.size() ? values.at(dalsi) : 0.0;
        ++dalsi;
        QString s;
        switch (typ.unicode()) {
        // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. A written precision
        // has no effect here.
        case 'd': case 'u': s = bezMezer.toString(qlonglong(std::llround(v))); break;
        case 'f': s = bezMezer.toString(v, 'f', presnost < 0 ? 2 : presnost); break;
        // Only %n uses the locale as it was passed, so its thousand separators appear unless that
        // locale omits them.
        case 'n': s = locale.toString(v, 'f', presnost < 0 ? 2 : presnost); break;
        // The precision of %e counts significant digits, one of which stands before the separator:
        // "%.3e" asks for two decimals.
        case 'e': s = bezMezer.toString(v, 'E', presnost < 0 ? 14 : std::max(presnost - 1, 0)); break;
        case 'g': case 's': s = bezMezer.toString(v, 'g', presnost < 0 ? 15 : std::max(presnost, 1)); break;
        // An unknown letter is copied with its specifier, and its value is handed back for the
        // next specifier.
        default: s = pattern.mid(i, j - i + 1); --dalsi; break;
        }
        // The width only pads; a longer text is never cut.
        if (s.size() < sirka) s = vlevo ? s.leftJustified(sirka) : s.rightJustified(sirka);
        out += s;
        i = j + 1;
    }
    return out;
}

// Formatted straight in the invariant format: formatting in the user's format and then
// replacing its separators would also change the pattern's own text (a comma of the pattern
// under a Czech locale, a full stop under a German one).
QString FormatSTeckou(const QString &pattern, const QList<double> &values) {
    return FormatCisla(pattern, values, FormatCislaSTeckou());
}

QString FormatSTeckou(const QString &pattern, double value) { return FormatSTeckou(pattern, QList<double>{value}); }

QLocale FormatCislaSTeckou() {
    QLocale l = QLocale::c();
    // Omitting matters when writing and rejecting when reading: a text such as "1,000" is refused,
    // not taken for a thousand.
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

} // namespace UNI
