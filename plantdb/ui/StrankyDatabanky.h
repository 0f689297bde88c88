#pragma once
// The pages that the record editor and the filter dialog share: the habitat choices, the
// properties, the uses and the perennial habitats. Each group fills its controls from a
// record and reads them back into it; a field whose control still shows what the record
// held keeps its stored value, so an untouched record stays the same byte for byte even
// where it holds a value no control can show.
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;
struct tVlastnosti;
struct tPouziti;
struct tStanovisteTrvalky;

namespace StrankyDatabanky {

// Three-state boxes keep 1 unticked, 2 ticked and 0 (or anything else) grey.
void NastavTriStav(QCheckBox *c, int v);
int DejTriStav(const QCheckBox *c);

// A number typed in units of `nasobek` (100 for metres into centimetres, degrees into
// hundredths) stored in a 16-bit field: a value that would not fit is refused with the range
// message and the focus on its edit, never wrapped. `uprav` reads in normal form (an integer
// edit must then hold an integer, also when empty); without it an empty edit reads as 0.
int16_t DesetinneDoInt16(QLineEdit *e, double nasobek, bool uprav);
int16_t CeleDoInt16(QLineEdit *e, bool uprav);

// The choices of the habitat page common to the plant record and the filter record (light,
// soil, site, nutrients, winter cover, lime and pruning); the numbers differ between them.
struct tVolbyNaroku {
    QCheckBox *Svetlo[3], *Puda[5], *Stan[5], *Ziviny[3], *Prikryvka;
    QComboBox *Vapnik, *Rez;

    void Vytvor(QWidget *strana, QFormLayout *f);
    // N is tNaroky or tNarokyFiltr.
    template <class N>
    void Napln(const N &n);
    template <class N>
    void Nacti(N &n) const;
};

// "Vlastnosti": 14 lists and the two three-state boxes, in the order of tVlastnosti.
struct tStrankaVlastnosti {
    static constexpr int kPocet = 16;
    QWidget *Strana = nullptr;
    QComboBox *Seznam[kPocet] = {};  // null for the two boxes
    QCheckBox *Box[kPocet] = {};     // null for the lists

    QWidget *Vytvor(QWidget *rodic, bool vysvetleni);
    void Napln(const tVlastnosti &v);
    void Nacti(tVlastnosti &v) const;
};

// "Použití": 22 three-state boxes, two bits each in tPouziti.
struct tStrankaPouziti {
    QWidget *Strana = nullptr;
    QCheckBox *Box[22] = {};

    QWidget *Vytvor(QWidget *rodic);
    void Napln(const tPouziti &p);
    void Nacti(tPouziti &p) const;
};

// "Stanovištní okruhy" of perennials: 17 boxes.
struct tStrankaOkruhu {
    QWidget *Strana = nullptr;
    QCheckBox *Box[17] = {};

    QWidget *Vytvor(QWidget *rodic);
    void Napln(const tStanovisteTrvalky &s);
    void Nacti(tStanovisteTrvalky &s) const;
};

} // namespace StrankyDatabanky
