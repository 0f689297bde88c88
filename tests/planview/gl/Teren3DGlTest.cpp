// The terrain in the 3D windows as a user reaches it in the real main window on a screen of
// 1280 x 800: an axonometric window opened before the terrain was made shows the terrain's
// toolbar once the terrain exists, its switch stands whole on the screen, and a click on it
// brings the terrain into that window's pixels; a second click takes it out again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "common/CtyriBodyTerenu.h"
#include "common/Registrovano.h"
#include "common/VlastniAutoSave.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "shell/ui/HlavniOkno.h"
#include "terrain3d/Teren.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// The windows' OpenGL surfaces need a platform with OpenGL windows: the X server the test runs
// under (as for the other window tests of this program).
const bool kPlatformaXTerenu = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// A terrain as the terrain manager leaves it: four points around the plan's origin, rising to
// the north-east, joined into triangles; it becomes the project's current terrain.
tTeren *PridejTeren(tProjekt *p) {
    auto ter = std::make_unique<tTeren>(p);
    ter->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    ter->Nazev = u"Modelace terénu"_s;
    const double xyz[4][3] = {{-6, -4.5, 0}, {6, -4.5, 1}, {6, 4.5, 3}, {-6, 4.5, 2}};
    SpojCtyriBodyTerenu(p, *ter, xyz);
    tTeren *t = ter.get();
    EXPECT_GE(p->Teren.Add(ter.release()), 0);
    p->Vykres.AktTerenIndex = 0;
    return t;
}

// The visible tool button that shows the action, or none.
QToolButton *Tlacitko(THlavniOkno &w, const QString &akce) {
    QAction *a = w.Akce(akce);
    if (!a) return nullptr;
    for (QObject *o : a->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(o); b && b->isVisible()) return b;
    return nullptr;
}

QImage Snimek(TZobrazeniAxonForm *f) {
    QOpenGLWidget *gl = ZobrazeniAxonForm::Plocha(f);
    gl->update();
    // The layout and the sizes the window posted are in; the grab draws the frame itself.
    Cekani::Obehni();
    return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

int Rozdilnych(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(Teren3DGl, TheSwitchOfA3DWindowBringsTheTerrainIntoItsPixels) {
    QTemporaryDir nastaveni;
    // The window ends without asking, which keeps a changed project's copy.
    const tVlastniAutoSave autosave;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    tZaznamDialogu dialogy;
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren, tKrokRegistrace::OknaPlanu> registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        const size_t oken = p->Okna().size();
        w.ProvedAkci(u"aNoveOknoAxonometrie"_s);
        ASSERT_EQ(p->Okna().size(), oken + 1);
        auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
        ASSERT_NE(ax, nullptr);
        w.NastavAktivniOkno(ax);
        Cekani::Obehni();
        // No terrain yet: nothing to switch on.
        EXPECT_EQ(Tlacitko(w, u"aTerenUkazTeren"_s), nullptr);
        // The terrain made afterwards (as in the terrain manager, while the window is open).
        PridejTeren(p);
        w.UpravMenu();
        Cekani::Dockej([&] { return Tlacitko(w, u"aTerenUkazTeren"_s) != nullptr; });
        QToolButton *b = Tlacitko(w, u"aTerenUkazTeren"_s);
        ASSERT_NE(b, nullptr) << "no visible button switches the terrain on in a 3D window at 1280 x 800";
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
        // Whole on the screen: within the main window, not cut by the window's edge.
        const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QImage bez = Snimek(ax);
        ASSERT_FALSE(bez.isNull());
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EVENTUALLY(p->Vykres.Teren3D);
        EXPECT_TRUE(w.Akce(u"aTerenUkazTeren"_s)->isChecked());
        const QImage s = Snimek(ax);
        // The terrain, 12 x 9 m around the view's centre, covers a good part of the picture.
        const int zmena = Rozdilnych(bez, s);
        EXPECT_GT(zmena, bez.width() * bez.height() / 50) << zmena << " pixels changed";
        // The display switches of the 3D terrain are now at hand.
        EXPECT_TRUE(w.Akce(u"aTerenZobrazitVrstevnice"_s)->isEnabled());
        // Off again: the picture of the garden alone.
        b = Tlacitko(w, u"aTerenUkazTeren"_s);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EVENTUALLY(!p->Vykres.Teren3D);
        EXPECT_EQ(Rozdilnych(bez, Snimek(ax)), 0);
        w.UkonciBezDotazu();
    }
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// With tabs, "Zavřít 3D" on the toolbar closes the 3D window and leaves the plan filling the
// frame and active; the next Ctrl+P opens a perspective that fills the frame too.
TEST(Teren3DGl, ClosingA3DWindowAmongTabsLeavesThePlanFillingTheFrame) {
    QTemporaryDir nastaveni;
    // The window ends without asking, which keeps a changed project's copy.
    const tVlastniAutoSave autosave;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    zalozky = true;
    tZaznamDialogu dialogy;
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren, tKrokRegistrace::OknaPlanu> registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        auto *mdi = w.findChild<QMdiArea *>();
        ASSERT_NE(mdi, nullptr);
        ASSERT_EQ(mdi->viewMode(), QMdiArea::TabbedView);
        QMdiSubWindow *plan = mdi->subWindowList().front();
        const auto vyplnuje = [mdi](QMdiSubWindow *sw) {
            return sw && sw->isVisible() && !sw->isMinimized() && sw->geometry() == mdi->viewport()->rect();
        };
        for (int kolo = 0; kolo < 2; ++kolo) {
            SCOPED_TRACE(kolo);
            const int oken = int(mdi->subWindowList().size());
            // "Nové okno s perspektivou" (Ctrl+P) of the view menu.
            QAction *perspektiva = w.Akce(u"aNoveOknoPerspektiva"_s);
            ASSERT_EQ(perspektiva->shortcut(), QKeySequence(u"Ctrl+P"_s));
            perspektiva->trigger();
            ASSERT_EQ_EVENTUALLY(int(mdi->subWindowList().size()), oken + 1);
            Cekani::Obehni();
            QMdiSubWindow *persp = mdi->activeSubWindow();
            ASSERT_NE(persp, nullptr);
            ASSERT_NE(persp, plan);
            EXPECT_TRUE(vyplnuje(persp));
            QToolButton *b = Tlacitko(w, u"a3DOff"_s);
            ASSERT_NE(b, nullptr) << "no visible button closes the 3D window";
            QTest::mouseClick(b, Qt::LeftButton);
            for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ_EVENTUALLY(int(mdi->subWindowList().size()), oken);
            Cekani::Obehni();
            EXPECT_EQ(mdi->activeSubWindow(), plan);
            EXPECT_TRUE(vyplnuje(plan));
        }
        p->Zaviram_Neukladat = true;
        w.UkonciBezDotazu();
    }
    zalozky = stare;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
