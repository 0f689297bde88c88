#pragma once
// The window chosen as the user chooses it: the menu bar's "Okno" opened by a click and the
// window's row clicked (the rows follow the frame's shown windows in the order they were made).
// Returns once the menu has closed, what the click posted has been delivered (the frames among
// tabs settle in posted events) and the main window is active again, as the user sees it
// before the next key: until then the X server gives the key to no window, and a shortcut
// pressed at once would find none to act in.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "shell/ui/HlavniOkno.h"
#include "tests/common/Cekani.h"

namespace VolbaOkna {

// The menu closed by the click on its item, and the main window ready for the next key.
inline bool Zavreno(THlavniOkno &w, QMenu *m) {
    if (!Cekani::Dockej([m] { return !m->isVisible(); })) return false;
    Cekani::Obehni();
    return Cekani::Aktivni(&w);
}

inline bool ZvolVMenuOkno(THlavniOkno &w, QWidget *okno) {
    auto *sw = okno ? qobject_cast<QMdiSubWindow *>(okno->parentWidget()) : nullptr;
    QMenuBar *lista = w.menuBar();
    auto *m = lista->findChild<QMenu *>(QStringLiteral("mOkno"));
    if (!sw || !sw->mdiArea() || !m) return false;
    int poradi = -1, i = 0;
    for (QMdiSubWindow *s : sw->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (!s->widget() || s->isHidden()) continue;
        if (s == sw) poradi = i;
        ++i;
    }
    if (poradi < 0) return false;
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(m->menuAction()).center());
    if (!Cekani::Dockej([m] { return m->isVisible(); })) return false;
    i = 0;
    for (QAction *a : m->actions())
        if (a->property("oknoMenu").toBool() && !a->isSeparator() && i++ == poradi) {
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            return Zavreno(w, m);
        }
    m->close();
    return false;
}

}  // namespace VolbaOkna
