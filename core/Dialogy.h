#pragma once
// How model code talks to the user: message boxes, questions, the beep and the hourglass.
// The shell installs the Qt implementation at start-up; tests install a recording one.
// Without an installed implementation the calls are silent (warnings go to stderr),
// so headless tools and early start-up never block on a box nobody can see.
#include <QString>

class tDialogy {
public:
    virtual ~tDialogy() = default;
    // A box with the given caption, the text and one OK button.
    virtual void Zprava(const QString &titulek, const QString &text) = 0;
    // Yes / No / Cancel, Yes the default: 1, 0, -1 (closing the box counts as Cancel).
    virtual int AnoNeStorno(const QString &text) = 0;
    // Yes / No / Cancel / Yes to all: 1, 0, -1, 2.
    virtual int AnoNeStornoVse(const QString &text) = 0;
    // Retry / Cancel, Retry the default: 1 or -1.
    virtual int Opakovat(const QString &text) = 0;
    // A question with one line of text to type, preset with text: true and the typed text on
    // OK, false on Cancel or when the box is closed (text then unchanged). Implementations
    // that cannot ask answer Cancel.
    virtual bool ZadejText(const QString &titulek, const QString &otazka, QString &text) { return false; }
    // The save dialog: a file name to write, preset with soubor (its folder and name), the
    // filter in the file dialogs' form ("Sešit (*.xlsx)"). True and the chosen path on OK;
    // implementations that cannot ask answer Cancel. The dialog asks before it lets an
    // existing file be chosen, unless the caller asks its own question (zeptatSeNaPrepsani
    // false): a save asks once, never twice, never not at all.
    virtual bool UlozitJako(const QString &titulek, const QString &filtr, QString &soubor,
                            bool zeptatSeNaPrepsani = true) {
        return false;
    }
    virtual void Pipni() = 0;
    // The hourglass (busy) cursor on or off; calls nest.
    virtual void PresypaciHodiny(bool zapnout) = 0;
};

namespace Dialogy {
// The installed implementation (never null: a silent default stands in).
tDialogy &Aktualni();
// Installs an implementation and returns the previous one; nullptr restores the silent default.
tDialogy *Nastav(tDialogy *dialogy);
} // namespace Dialogy

// Holds the hourglass for the lifetime of a scope.
class tPresypaciHodiny {
public:
    tPresypaciHodiny() { Dialogy::Aktualni().PresypaciHodiny(true); }
    ~tPresypaciHodiny() { Dialogy::Aktualni().PresypaciHodiny(false); }
    tPresypaciHodiny(const tPresypaciHodiny &) = delete;
    tPresypaciHodiny &operator=(const tPresypaciHodiny &) = delete;
};
