#pragma once
// The main window's command vocabulary: every action with its list, category, caption, hint,
// keys and what it does. Most actions only send a command code to the active plan window;
// the others have a handler of their own in the main window. The table is data, so the
// window, its menus and the tests all read the same entries.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

#include "project/KodyPrikazu.h"

struct tPopisAkce {
    enum tDruh : uint8_t {
        kKod,                   // sends Kod with LParam
        kKodPodleZaskrtnuti,    // sends Kod when checked before the click, else Kod2
        kPrepnoutAKod,          // toggles its check first, then as kKodPodleZaskrtnuti
        kNabidka,               // pops up the drop-down menu Nabidka
        kVlastni,               // a handler of the main window's own
    };
    const char *Nazev;
    const char *Seznam;       // the action list it belongs to ("alHlavniMenu", ...)
    QString Kategorie;
    QString Titulek;          // caption with "&" before the access key (may be empty)
    QString Napoveda;         // hint, for actions shown as buttons only
    QString Klavesy;          // shortcuts, the main one first, separated by ", "
    tDruh Druh;
    tKodPrikazu Kod;          // pkZadny for the actions that send none
    tKodPrikazu Kod2;
    intptr_t LParam;
    const char *Nabidka;
};

// A menu item that sends a code without an action of its own (the drop-down menus).
struct tPolozkaNabidky {
    const char *Nabidka;
    QString Titulek;
    tKodPrikazu Kod;
};

namespace Akce {
std::span<const tPopisAkce> Vsechny();
std::span<const tPolozkaNabidky> PolozkyNabidek();
// The entry of that name, or none.
const tPopisAkce *Najdi(const QString &nazev);
// The shortcut texts of an action (empty for none).
QStringList Klavesy(const tPopisAkce &a);
// Actions whose target (a window, dialog or viewer) is not there yet: they exist and show
// in the menus, but stay disabled whatever the state of the window.
const QStringList &BezCile();
bool MaCil(const QString &nazev);
} // namespace Akce
