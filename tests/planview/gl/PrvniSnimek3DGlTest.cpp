// The first frame of a perspective window on a large plan, as the user meets it: Ctrl+P in the
// plan of the sample garden grown to a few thousand plants opens the window; a click on the
// main window's menu made while the scene is being drawn stops the drawing and opens the menu
// before the first whole frame is done. Once the menu is closed the window finishes its frame, with the same
// pixels as a frame drawn in one go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "common/Cekani.h"
#include "common/TestovaciPrvek.h"
#include "core/Stream.h"
#include "project/KodyPrvku.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/Projekt.h"
#include "shell/ZahradaVHlavnimOkne.h"
#include "planview/gl/KopieRostlin.h"

namespace {

// The 3D windows draw through the X server's OpenGL windows: the offscreen platform has none.
const bool kPlatformaXPrvniSnimek = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// An element drawn first in the scene: at its first drawing it clicks the main window's first
// menu title with the pointer, as the user does while the scene is being drawn.
class tKlikBehemSceny : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    void Zobraz_GL(tPlatno *) override {
        if (Kliknuto || !MenuBar) return;
        Kliknuto = true;
        const QRect titulek = MenuBar->actionGeometry(MenuBar->actions().value(0));
        const QPoint kam = MenuBar->mapToGlobal(titulek.center());
        Kliknul = QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(kam.x()),
                                                                 QString::number(kam.y()), QStringLiteral("click"),
                                                                 QStringLiteral("1")}) == 0;
    }
    QMenuBar *MenuBar = nullptr;
    bool Kliknuto = false, Kliknul = false;
};

} // namespace

TEST(PrvniSnimek3DGl, TheMainWindowShowsAndTakesAClickWhileTheFirstFrameOfALargePlanIsDrawn) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    tProjekt *p = z.Projekt;
    auto *plan = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
    ASSERT_NE(plan, nullptr);
    // The garden's plants copied side by side to a few thousand: the scene takes many of the
    // drawing's input checks.
    ASSERT_TRUE(KopirujRostlinyVedleSebe(p, 3000));
    auto *klik = new tKlikBehemSceny(p);
    klik->MenuBar = w.menuBar();
    ASSERT_NE(klik->MenuBar, nullptr);
    p->VsechnyPrvky.Insert(0, klik);
    klik->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());

    // What the window's status line said when the menu opened.
    TZobrazeniPerspForm *f = nullptr;
    QString stavPriOtevreni;
    bool otevreno = false;
    QObject kontext;
    for (QAction *a : klik->MenuBar->actions())
        if (QMenu *m = a->menu())
            QObject::connect(m, &QMenu::aboutToShow, &kontext, [&] {
                if (otevreno) return;
                otevreno = true;
                stavPriOtevreni = f ? f->TextStavu() : QString();
            });
    w.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&w));
    const size_t oken = p->Okna().size();
    QTest::keyClick(plan->PaintBox(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EVENTUALLY(p->Okna().size() == oken + 1);
    f = dynamic_cast<TZobrazeniPerspForm *>(p->Okna().back());
    ASSERT_NE(f, nullptr);
    ASSERT_EVENTUALLY(klik->Kliknuto);
    EXPECT_TRUE(klik->Kliknul) << "xdotool did not click";
    ASSERT_EVENTUALLY(otevreno);
    // The click stopped the first frame: the menu opened before it was done.
    EXPECT_TRUE(stavPriOtevreni.contains(QStringLiteral("(přerušeno)"))) << qPrintable(stavPriOtevreni);
    QWidget *popup = QApplication::activePopupWidget();
    EXPECT_NE(qobject_cast<QMenu *>(popup), nullptr);
    if (popup) QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    // Left alone, the window finishes its frame.
    ASSERT_EVENTUALLY(f->TextStavu().contains(QStringLiteral("(hotovo)")));
    Snimek3D::tPlocha *gl = ZobrazeniPerspForm::Plocha(f);
    const QImage poKliku = gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    // The same frame drawn in one go.
    const int snimku = f->PocetSnimku();
    gl->Prekresli();
    ASSERT_EVENTUALLY(f->PocetSnimku() > snimku && f->TextStavu().contains(QStringLiteral("(hotovo)")));
    const QImage vcelku = gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(vcelku.isNull());
    EXPECT_TRUE(poKliku == vcelku) << "the frame finished after the click differs from one drawn in one go";
    f->close();
    p->VsechnyPrvky.Remove(klik);
    delete klik;
}
