#pragma once
// The pictures of the toolbar actions and the element buttons. Generic actions (open, save,
// undo, print, zoom, cut/copy/paste...) take theirs from the desktop's icon theme so that they
// look like the rest of the desktop; the element kinds and the program's own tools are small
// SVG pictures of our own. Every action also has a picture of our own, used when the theme
// lacks its icon, so that no button is ever left blank.
#include <QHash>
#include <QIcon>
#include <QString>

class QAction;

namespace IkonyAkci {
// Makes the freedesktop theme reachable: its search path and, where the platform names no
// theme (a bare X session, the offscreen platform), the installed Adwaita theme. Idempotent.
void NastavTema();
// The picture of an action by its name: the theme's icon when the action has one and the
// theme holds it, else our own; an empty icon for an action without a picture.
QIcon Ikona(const QString &akce);
// The theme's icon `tema`, or our own picture `vlastni` (a name under the actions' pictures)
// when the theme lacks it.
QIcon ZTematuNeboVlastni(const QString &tema, const QString &vlastni);
// Our own picture by its name; an empty icon for an unknown one.
QIcon Vlastni(const QString &vlastni);
// Gives every listed action its picture (actions already holding one keep it).
void Prirad(const QHash<QString, QAction *> &akce);
} // namespace IkonyAkci
