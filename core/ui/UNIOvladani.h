#pragma once
// Dialog control helpers of the property dialogs. A dialog over several elements compares the
// first element with each further one and shows a value only where they agree; otherwise the
// control shows that there is no common value (a grayed check box, an empty edit, unchecked
// radio buttons, a hidden track-bar thumb, a swatch without colour). On OK only what the user
// filled is written back. Every routine does nothing when its control is missing.
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/Barva.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QAction;
class QTimer;
class QWidget;
class tDrawGrid;
class QTableView;
class tBarva;
class tTrackBar;

namespace UNI {

// How long a hint stays up at most when the pointer rests (the toolkit's own is some 10 s).
inline constexpr int kDobaBublinyMs = 60000;

// A hint of plain text broken into lines between words, none wider than half the screen of the
// widget (at most 600 px) in the hints' font: the toolkit shows plain text on one line, and a
// long hint ran off the screen. Rich text and short hints are given back as they are.
QString ZalomenaBublina(const QString &text, const QWidget *kde);

// Three-state byte: 0 undecided, 1 off, 2 on.
void NastavTriStav(QCheckBox *box, uint8_t stav);
uint8_t DejTriStav(const QCheckBox *box);
void NastavAllowGrayed(const QList<QCheckBox *> &boxy, bool povolit);

void SpolecnaHodnotaCheckBox(QCheckBox *box, bool h1, bool h2);
void SpolecnaHodnotaCheckBoxObracene(QCheckBox *box, bool h1, bool h2, bool povolitGrayed, bool obracene);
void SpolecnyBitCheckBox(QCheckBox *box, uint32_t maska, uint32_t priznaky1, uint32_t priznaky2, bool povolitGrayed,
                         bool obracene);
void SpolecnaHodnotaRadioButtony(QRadioButton *proFalse, QRadioButton *proTrue, bool h1, bool h2);
// The same value exactly (two NaNs are the same): the first in its shortest form, read back
// exactly while the field is left as shown.
bool StejnaCisla(double a, double b);
void SpolecneCisloEdit(QLineEdit *edit, double h1, double h2);
void SpolecneCisloComboBox(QComboBox *combo, double h1, double h2);
void SpolecnyTextEdit(QLineEdit *edit, const QString &t1, const QString &t2);
void SpolecnyTextComboBox(QComboBox *combo, const QString &t1, const QString &t2);
// The swatch shows the colour the elements share, else no colour and stands for their
// differing colours (the picker confirmed without a choice keeps each its own); nothing picked
// yet. The second form takes the shared colour, none where they differ.
void SpolecnaBarva(tBarva *swatch, TAlphaColor b1, TAlphaColor b2);
void SpolecnaBarva(tBarva *swatch, std::optional<TAlphaColor> spolecna);
// The same for a swatch of palette entries: no colour shown where the entries differ.
void SpolecnaBarvaPalety(tBarva *swatch, uint8_t b1, uint8_t b2);
void TrackBarBezHodnoty(tTrackBar *bar);
void NastavTrackBar(tTrackBar *bar, int pozice);

// Nothing for a missing or grayed box; checked xor invert sets the mask's bits, else clears them.
void CheckBoxDoBitu(uint32_t &priznaky, const QCheckBox *box, uint32_t maska, bool obracene);
void CheckBoxDoBituByte(uint8_t &priznaky, const QCheckBox *box, uint8_t maska, bool obracene);

// Linked edit and track bar; the re-entry flag is held for the duration (also on an error).
void EditDoTrackBaru(bool &programove, tTrackBar *bar, QLineEdit *edit);
void TrackBarDoEditu(bool &programove, QLineEdit *edit, tTrackBar *bar);

// Power-curve scales of a track bar (1 when the bar is missing, its range empty or base 0).
double TrackBarNaKoeficient(const tTrackBar *bar, int stred, double zaklad);
void KoeficientNaTrackBar(tTrackBar *bar, double koeficient, int stred, double zaklad);
double TrackBarNaKoeficientSymetricky(const tTrackBar *bar, double zaklad);
// The same formulas on a bare range, for controls that are no track bar.
double KoeficientZPozice(int pozice, int lo, int hi, int stred, double zaklad);
double KoeficientZPoziceSymetricky(int pozice, int lo, int hi, double zaklad);

// Enter (13): the key is cleared, the focus moves to the next control; true. Other keys: false.
bool ZpracujEnter(QWidget *formular, int &klavesa);
// Escape (27): the key is cleared; true. Other keys: false.
bool ZpracujEscape(int &klavesa);
void ZkusSetFocus(QWidget *prvek);
// Edits (others are skipped) become read-only and take their parent's colour, or editable.
void NastavJenProCteni(const QList<QWidget *> &prvky, bool jenProCteni);
// "Šířka:" becomes "Šířka [mm]:", "Výška [mm]" becomes "Výška [m]".
QString TextSJednotkou(const QString &popisek, bool milimetry);
void PridejJednotkuDoPopisku(QLabel *popisek, bool milimetry);
void RestartujTimer(QTimer *casovac);
// What an hourglass covered: ObnovKurzor takes back exactly the hourglass that
// ZapniPresypaciHodiny raised, so an inner piece of work ending does not clear the outer
// one's hourglass, and the outer one ending clears it even when an inner one ran.
struct tKurzor {
    bool zvednuto = false;  // this call's hourglass is still up
};
// The hourglass goes up; the result is what to hand ObnovKurzor when the work is done.
// Take the hourglass back before waiting for the user (a dialog's exec): it belongs to
// work in progress only.
tKurzor ZapniPresypaciHodiny();
// Puts back the cursor that was showing before; a second call with the same value does nothing.
void ObnovKurzor(tKurzor &predchozi);
// The default cursor: every hourglass comes down.
void VypniPresypaciHodiny();
// The hourglass for the lifetime of a scope, taken back also when the work throws;
// Obnov takes it back early (before a dialog waits for the user).
class tPracujiciKurzor {
public:
    tPracujiciKurzor() : fKurzor(ZapniPresypaciHodiny()) {}
    ~tPracujiciKurzor() { ObnovKurzor(fKurzor); }
    tPracujiciKurzor(const tPracujiciKurzor &) = delete;
    tPracujiciKurzor &operator=(const tPracujiciKurzor &) = delete;
    void Obnov() { ObnovKurzor(fKurzor); }

private:
    tKurzor fKurzor;
};
bool JeStisknutyShift();
// The form takes the action's icon as its window icon (nothing for a missing action or icon).
void IkonaFormulareZAkce(QWidget *formular, const QAction *akce);
// The form's width that shows every column of the grid: the columns with one grid line each,
// the grid's border (4 when it has one) and a vertical scroll bar, at most the screen's
// width less 15. Returns the width set (0 when nothing was done).
int SirkaFormulareDleMrizky(QWidget *formular, const tDrawGrid *mrizka);
// The same width for any table (its shown row header too), without resizing: what the form
// needs to show every column of the table, at most the screen's width less 15.
int SirkaProTabulku(const QWidget *formular, const QTableView *tabulka);
// Keeps the window at least as wide as its title bar needs to show the title whole (the title
// in the bold application font, the window's icon and its buttons), now and whenever the
// title changes; a wider minimum of the window's own stays.
void SirkaDleTitulku(QWidget *okno);

} // namespace UNI
