#pragma once
// The checks that read a number typed into a dialog control. On a wrong number they give
// the control the focus (and select its text where the message says so) and raise
// ExChybnaHodnota; the dialog's OK handler lets it travel up, the message is shown and the
// dialog stays open. A control is a QLineEdit, a QComboBox or a QAbstractSpinBox.
#include <QString>

#include "core/UNIZpravy.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace UNI {
// The range a number field accepts, bounds inclusive. Every reader below checks the value it
// reads against it: outside, the field gets the focus and ExChybnaHodnota carries
// "Vámi zadaná hodnota (v) je mimo povolený rozsah (lo - hi).". A field left empty (the
// element keeps its own value) is not checked.
void NastavRozsah(QWidget *pole, double lo, double hi);
// False for a field without a range.
bool DejRozsah(const QWidget *pole, double &lo, double &hi);
// A range that only keeps out what no plan can hold (a level, an offset, a count without a
// limit of its own): checked like any other, but the message of a wrong number does not
// offer it as what the field takes.
void NastavMezPlanu(QWidget *pole, double lo, double hi);

// The field's name and the unit of its numbers ("m", "°"; empty for none), for the messages
// of the readers below: a wrong number or a value outside the range then says which field it
// is and what it takes ("Výška zídky na začátku: vámi zadaná hodnota (-5 m) je mimo povolený
// rozsah (od 0 do 100 m).", "…: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte
// číslo od 0 do 100 m.").
void NastavNazevPole(QWidget *pole, const QString &nazev, const QString &jednotka = {});
void NastavJednotkuPole(QWidget *pole, const QString &jednotka);
// Names every number field of the window that a form row lays out (and that has no name yet)
// by the row's caption without "&" and ":", a label before the field in the row added ("Výška
// od", "Výška do"); a unit in brackets at the caption's end ("(°)", "[m]") is the field's
// unit, else the unit given.
void PojmenujPoleFormularu(QWidget *okno, const QString &vychoziJednotka);
// The field's name for a message: the one it was given, else the caption the user reads for
// it (its form row's, its label's, the label before it in its row or heading its column);
// empty where the window names it nowhere.
QString NazevPoleProZpravu(QWidget *pole);
// The range check of a value read from the field (bounds inclusive): outside, the field gets
// the focus with its text selected and ExChybnaHodnota carries the range message, which
// names the field where it has a name.
void KontrolaRozsahuPole(QWidget *pole, double value, double lo, double hi, bool celeCislo = false);

// The control's text (an editable combo box gives its edit's text).
QString TextPrvku(const QWidget *prvek);
void NastavTextPrvku(QWidget *prvek, const QString &text);

int NactiCeleCislo(QWidget *prvek);                              // empty gives 0
int NactiCeleCisloAUprav(QLineEdit *edit, bool prepsat);          // empty is an error
double NactiDesetinneCislo(QWidget *prvek);                      // empty gives 0
double NactiDesetinneCisloZComboBoxu(QComboBox *combo);
double NactiDesetinneCisloVRozsahu(QWidget *prvek, bool prazdnyPovolen, double lo, double hi);
double NactiDesetinneCisloAUprav(QLineEdit *edit, bool prepsat);

// The value in its shortest decimal form; 0 leaves the edit empty. The field remembers the
// value: read back while its text is as shown, the readers above give that value itself, so
// OK on a field the user left alone writes back every digit (the text shows 15 of them).
void ZobrazDesetinneCislo(QWidget *edit, double value);
// As ZobrazDesetinneCislo; prazdne leaves the field empty (a value the elements do not share),
// else 0 shows as "0".
void ZobrazPresneCislo(QWidget *pole, double value, bool prazdne);
// The field shows the text given (a number rounded for show, scaled to other units, or empty)
// and remembers value: while the text stays as shown, PonechaneCislo gives value itself. An
// empty text remembers nothing.
void ZobrazPresneCislo(QWidget *pole, double value, const QString &text);
// True, with the value the field was given, while its text is still the one shown for it.
bool PonechaneCislo(const QWidget *pole, double &value);
void ZobrazCeleCislo(QWidget *edit, int value);
} // namespace UNI

namespace Prom {
// Gives the control the keyboard focus when it can take it, scrolled into view where a scroll
// area holds it; never fails.
void ZkusNastavitFokus(QWidget *prvek);
} // namespace Prom
