// The windows of the sample garden in the main window's frame as the user meets them: F5 in
// each kind of window, with tabs and without, the window menu's arrangements clicked with the
// pointer, and new windows opened by their keys after an arrangement. No window is ever left a
// bare title bar, and the frame is never left half among tabs. The 3D windows need OpenGL.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <set>

#include "common/Cekani.h"
#include "core/ConfigDat.h"
#include "shell/ZahradaVHlavnimOkne.h"

using namespace Qt::StringLiterals;

namespace {

// The 3D windows' OpenGL surfaces need a platform with OpenGL windows: the X server the test
// runs under (set before the test program makes its application).
const bool kPlatformaX = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// Each frame shown (not an icon) large enough to work in, its window shown in it: at least
// 300 × 200 px, or the share of the area that an arrangement side by side gives each of many
// windows. Returns the frames that are not, named.
std::string MaleRamce(QMdiArea *mdi) {
    QList<QMdiSubWindow *> okna;
    for (QMdiSubWindow *sw : mdi->subWindowList())
        if (sw->isVisible() && !sw->isMinimized()) okna << sw;
    const QSize v = mdi->viewport()->size();
    const int n = std::max(1, int(okna.size()));
    const int sirka = std::min(300, v.width() / n), vyska = std::min(200, v.height() / n);
    QStringList r;
    for (QMdiSubWindow *sw : okna) {
        QWidget *obsah = sw->widget();
        if (sw->width() < sirka || sw->height() < vyska || !obsah || !obsah->isVisible() ||
            obsah->height() < vyska / 2 || obsah->width() < sirka / 2)
            r << u"%1 %2×%3"_s.arg(sw->windowTitle()).arg(sw->width()).arg(sw->height());
    }
    return r.join(u", "_s).toStdString();
}

std::string Stav(QMdiArea *mdi) {
    QStringList r;
    for (QMdiSubWindow *sw : mdi->subWindowList())
        if (sw->isVisible())
            r << u"%1%2"_s.arg(sw->windowTitle(), sw->isMaximized() ? u" (max)"_s : sw->isMinimized() ? u" (ikona)"_s : QString());
    return ((mdi->viewMode() == QMdiArea::TabbedView ? u"záložky: "_s : u"okna: "_s) + r.join(u", "_s)).toStdString();
}

// The window menu opened by a click on the menu bar and its item clicked.
bool KlikniVMenuOkno(THlavniOkno &w, const QString &polozka) {
    QMenuBar *lista = w.menuBar();
    auto *m = lista->findChild<QMenu *>(u"mOkno"_s);
    if (!m) return false;
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(m->menuAction()).center());
    if (!QTest::qWaitFor([m] { return m->isVisible(); })) return false;
    for (QAction *a : m->actions())
        if (a->objectName() == polozka && a->isEnabled()) {
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            QCoreApplication::processEvents();
            return !m->isVisible();
        }
    m->close();
    return false;
}

// The window chosen as the user chooses it: its row of the window menu clicked (the rows
// follow the frame's shown windows in the order they were made).
bool ZvolVMenuOkno(THlavniOkno &w, QWidget *okno) {
    auto *sw = okno ? qobject_cast<QMdiSubWindow *>(okno->parentWidget()) : nullptr;
    QMenuBar *lista = w.menuBar();
    auto *m = lista->findChild<QMenu *>(u"mOkno"_s);
    if (!sw || !m) return false;
    int poradi = -1, i = 0;
    for (QMdiSubWindow *s : sw->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (!s->widget() || s->isHidden()) continue;
        if (s == sw) poradi = i;
        ++i;
    }
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(m->menuAction()).center());
    if (poradi < 0 || !QTest::qWaitFor([m] { return m->isVisible(); })) return false;
    i = 0;
    for (QAction *a : m->actions())
        if (a->property("oknoMenu").toBool() && !a->isSeparator() && i++ == poradi) {
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            QCoreApplication::processEvents();
            return w.AktivniOkno() == dynamic_cast<IFormularOkna *>(okno);
        }
    m->close();
    return false;
}

} // namespace

TEST(OknaVRamciGl, F5ArrangementsAndNewWindowsLeaveEveryWindowUsable) {
    const bool zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    ConfigDat::Config().ZalozkyProPrepinaniOken = true;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    auto *mdi = w.findChild<QMdiArea *>();
    ASSERT_TRUE(mdi);
    ASSERT_TRUE(z.Aktivuj(z.Okna.front().okno));
    w.UpravMenu();
    ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
    // The new layout's dialog is answered with OK.
    z.Odpovidej([](QDialog &d) { tZahradaVHlavnimOkne::KlikniOk(d); });

    const auto formular = [&] { return dynamic_cast<QWidget *>(w.AktivniOkno()); };
    // A window opened by its key in the window the user works in.
    const struct {
        const char *okno;
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
    } nova[] = {
        {"axonometrie (Ctrl+A)", Qt::Key_A, Qt::ControlModifier},
        {"perspektiva (Ctrl+P)", Qt::Key_P, Qt::ControlModifier},
        {"půdorys (Ctrl+Shift+N)", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier},
        {"rozvržení (Ctrl+Shift+T)", Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier},
    };
    // Each from the garden's plan, where all four are at hand.
    const auto otevri = [&](const char *okno, Qt::Key k, Qt::KeyboardModifiers m) {
        SCOPED_TRACE(okno);
        const size_t pred = z.Projekt->Okna().size();
        ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(z.Okna.front().okno)));
        QWidget *f = formular();
        ASSERT_TRUE(f);
        QTest::keyClick(f, k, m);
        ASSERT_TRUE(QTest::qWaitFor([&] { return z.Projekt->Okna().size() == pred + 1; })) << Stav(mdi);
        auto *nove = dynamic_cast<QWidget *>(z.Projekt->Okna().back());
        ASSERT_TRUE(nove);
        EXPECT_TRUE(QTest::qWaitFor([&] { return nove->isVisible(); }));
        EXPECT_EQ(w.AktivniOkno(), z.Projekt->Okna().back());
        EXPECT_EQ(MaleRamce(mdi), "") << Stav(mdi);
    };
    for (const auto &n : nova) otevri(n.okno, n.klavesa, n.modifikatory);

    // F5 twice in one window of each kind asked for (all when none is named): out of the
    // maximised state (out of the tabs, with the others), then maximised again (among the tabs
    // where they are set); or the other way round.
    const auto f5VeVsech = [&](const char *kde, bool sezalozkami, int jenDruh = -1) {
        std::set<int> druhy;
        for (IFormularOkna *o : std::vector<IFormularOkna *>(z.Projekt->Okna())) {
            if (jenDruh >= 0 && int(o->Okno().Info.fTypOkna) != jenDruh) continue;
            if (!druhy.insert(int(o->Okno().Info.fTypOkna)).second) continue;
            SCOPED_TRACE(std::string(kde) + ": " + dynamic_cast<QWidget *>(o)->windowTitle().toStdString());
            ASSERT_TRUE(ZvolVMenuOkno(w, dynamic_cast<QWidget *>(o)));
            auto *sw = qobject_cast<QMdiSubWindow *>(dynamic_cast<QWidget *>(o)->parentWidget());
            ASSERT_TRUE(sw);
            const bool bylMaximalni = sw->isMaximized();
            QTest::keyClick(formular(), Qt::Key_F5);
            QCoreApplication::processEvents();
            EXPECT_EQ(sw->isMaximized(), !bylMaximalni) << Stav(mdi);
            EXPECT_EQ(MaleRamce(mdi), "") << Stav(mdi);
            if (bylMaximalni) {
                EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView) << Stav(mdi);
                for (QMdiSubWindow *jine : mdi->subWindowList()) EXPECT_FALSE(jine->isMaximized()) << Stav(mdi);
            }
            QTest::keyClick(formular(), Qt::Key_F5);
            QCoreApplication::processEvents();
            EXPECT_EQ(sw->isMaximized(), bylMaximalni) << Stav(mdi);
            EXPECT_EQ(mdi->viewMode() == QMdiArea::TabbedView, sezalozkami && bylMaximalni) << Stav(mdi);
            EXPECT_EQ(MaleRamce(mdi), "") << Stav(mdi);
        }
        EXPECT_EQ(druhy.size(), jenDruh >= 0 ? 1u : 5u);
    };
    f5VeVsech("záložky", true);

    // Each arrangement of the window menu, then F5 in a window of another kind after each;
    // after a tiling new windows by their keys.
    const struct {
        QString usporadani;
        tTypOkna druh;
    } usporadani[] = {{u"DlazdiceSvisle"_s, toAxonometrie}, {u"DlazdiceVodorovne"_s, toPerspektiva}, {u"Kaskada"_s, toTeren}};
    for (const auto &u : usporadani) {
        SCOPED_TRACE(u.usporadani.toStdString());
        ASSERT_TRUE(KlikniVMenuOkno(w, u.usporadani)) << Stav(mdi);
        EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
        EXPECT_EQ(MaleRamce(mdi), "") << Stav(mdi);
        if (u.usporadani == u"DlazdiceSvisle")
            for (const auto &n : nova)
                if (n.klavesa == Qt::Key_N || n.klavesa == Qt::Key_T) otevri(n.okno, n.klavesa, n.modifikatory);
        f5VeVsech(u.usporadani.toLatin1().constData(), true, u.druh);
    }

    // Without tabs, from tabs turned off while the windows are maximised.
    ConfigDat::Config().ZalozkyProPrepinaniOken = false;
    w.UpravMenu();
    EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
    f5VeVsech("bez záložek", false, toRozvrzeniTisku);

    z.Projekt->Zaviram_Neukladat = true;
    ConfigDat::Config().ZalozkyProPrepinaniOken = zalozky;
}

