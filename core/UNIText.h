#pragma once
// Small text helpers shared by many units: Czech year counts, splitting and joining of
// texts, trimming, removal of diacritics.
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace UNI {

// "%d rok", "%d roky" or "%d let" by the Czech plural of |n|; the number keeps its sign.
QString PocetRokuText(int16_t n);
QString PocetRokuTextInt(int32_t n);

// n copies of the character; empty for n <= 0.
QString RetezecZnaku(int32_t n, QChar znak);

// Returns the text before the first separator and leaves the rest after it in zdroj;
// without a separator returns the whole zdroj and empties it.
QString OddelPolozku(QString &zdroj, QChar oddelovac);

// The text before the first " (", the whole text when there is none.
QString TextPredZavorkou(const QString &text);
// TextPredZavorkou(text) followed by " (addition)" when the addition is not empty.
QString TextSeZavorkou(const QString &text, const QString &doplnek);

// A picture size typed as "width x height" in pixels ("x", "X", "×" or "*" between, spaces
// around): each side 1 to 20000, else an empty size.
QSize CtiVelikostObrazku(const QString &text);

// The non-empty texts joined with the separator.
QString SpojNeprazdne(const QStringList &texty, const QString &oddelovac);
// text1 unless it is empty, else text2.
QString PrvniNeprazdny(const QString &text1, const QString &text2);

// Trailing digits 0-9 removed, then blanks and control characters removed at both ends.
QString OdstranKoncoveCislice(const QString &text);
// Letters without their accents: "Žluťoučký kůň" gives "Zlutoucky kun".
QString OdstranDiakritiku(const QString &text);
// The first character in lower case by the locale's rules.
QString MalePrvniPismeno(const QString &text);

inline double VyberDouble(bool podminka, double kdyzAno, double kdyzNe) { return podminka ? kdyzAno : kdyzNe; }

// Stands where a procedure must be given and nothing is to be done.
inline void PrazdnaProcedura() {}

} // namespace UNI
