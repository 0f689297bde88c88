#pragma once
// Message boxes, the number texts of dialogs and the conversions between numbers and text.
// The checks that read a number from a dialog control live in core/ui (UNIVstup.h); the
// texts, the conversions and the rules they share are here.
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

#include "core/Chyby.h"

// A number typed into a dialog is wrong; the message says which rule it broke.
class ExChybnaHodnota : public ExHortana {
public:
    using ExHortana::ExHortana;
};

namespace UNI {

inline QString TextUpozorneni() { return QStringLiteral("Upozornění"); }
inline QString TextChybneCeleCislo() { return QStringLiteral("Hodnota (celé číslo) je chybně zadána."); }
inline QString TextChybneDesetinneCislo() { return QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."); }

// A file's name or the user's own text as a menu item, a tab or a button shows it: each "&"
// ("Zahrada & sad") shown as it is, none taken for the mark of an access key.
inline QString TextPolozky(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// Message boxes through the installed message-box implementation (core/Dialogy.h).
void ZobrazUpozorneni(const QString &text);             // caption "Upozornění", OK
// An error that ended a command the user gave (a menu action, a window's command): shown as an
// error and written to the event log, as one that reaches the event loop is. The shell
// installs the handler that does both; without one, a box captioned "Chyba".
void OhlasChybu(const QString &text);
// Installs the handler and returns the previous one; an empty one restores the plain box.
std::function<void(const QString &)> NastavObsluhuChyb(std::function<void(const QString &)> obsluha);
// An error raised inside a dialog (its OK, its buttons): the box captioned "Upozornění", and
// the event log's line as for every error shown. The shell installs the handler that does
// both; without one, the box alone.
void OhlasUpozorneni(const QString &text);
std::function<void(const QString &)> NastavObsluhuUpozorneni(std::function<void(const QString &)> obsluha);
[[noreturn]] void UpozorneniAPrerus(const QString &text); // the box, then the silent abort
int DotazAnoNeStorno(const QString &text);               // 1 Yes, 0 No, -1 Cancel or closed
int DotazAnoNeStornoVse(const QString &text);            // 1 Yes, 0 No, 2 Yes to all, -1 otherwise
int DotazOpakovat(const QString &text);                  // 1 Retry, -1 otherwise
void Pipni();
QString AnoNe(bool b);                                   // "Ano" / "Ne"

// The text with the characters of codes 0 to 32 removed at both ends.
QString OrizniText(const QString &text);

// An integer as the program reads it wherever one is typed or stored as text: an optional
// sign, then decimal digits, or hexadecimal digits after "$" or "0x"; blanks around it are
// ignored. False (and value untouched) for anything else and for values outside Int32.
bool PrevedCeleCislo(const QString &text, int &value);
// The integer a dialog field holds, as PrevedCeleCislo reads it. An empty text gives 0 when
// emptyIsZero is set; anything else raises ExChybnaHodnota "Hodnota (celé číslo) je chybně zadána.".
int CeleCisloZTextu(const QString &text, bool emptyIsZero);
// The decimal number a dialog field holds, evaluated as an expression; an empty text gives 0.
// Raises ExChybnaHodnota "Hodnota (desetinné číslo) je chybně zadána.".
double DesetinneCisloZTextu(const QString &text);
// The range check of dialog fields (bounds inclusive); raises ExChybnaHodnota
// "Vámi zadaná hodnota (v) je mimo povolený rozsah (lo - hi)." with the numbers in the
// user's format with thousand separators, each with the decimals it needs (up to nine).
void KontrolaRozsahu(double value, double lo, double hi);
// The same for a whole-number field.
void KontrolaRozsahuCelehoCisla(double value, double lo, double hi);
QString TextMimoRozsah(double value, double lo, double hi);
// A number of those messages: the user's separators, the decimals it needs (up to nine).
QString TextCislaZpravy(double value);

// The shortest decimal form of a value (up to 15 significant digits, the user's decimal
// separator, no thousand separators).
QString KratkyTvarCisla(double value);
// A value with the given decimals as the user's locale writes it (its decimal separator, no
// thousand separators), for the texts the program shows: panes, labels, lengths.
QString CisloMistne(double value, int desetinnych);

// Conversions without the dialog checks.
double TextNaDouble(const QString &text);          // the user's number format; raises ExHortana
double VyrazNaDouble(const QString &text);         // an expression; any error gives 0
double TextSTeckouNaDouble(const QString &text);   // accepts "." whatever the locale; raises ExHortana
// Formats values with a printf-like pattern of %d, %f, %n (thousand separators), %e, %g and
// %s, each with an optional width and precision ("%.8f"), in the given locale.
QString FormatCisla(const QString &pattern, const QList<double> &values, const QLocale &locale = QLocale());
// The numbers of the pattern without thousand separators and with a full stop as the decimal
// separator, whatever the user's format: for texts that any machine must read back. The text
// of the pattern around the numbers stays as written.
QString FormatSTeckou(const QString &pattern, double value);
QString FormatSTeckou(const QString &pattern, const QList<double> &values);
// The invariant format for files: a full stop, no thousand separators.
QLocale FormatCislaSTeckou();

} // namespace UNI
