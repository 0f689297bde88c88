// Closing a 3D window of the sample garden in the real main window each way the user closes
// one (the frame's close button clicked with the pointer, "Zavřít 3D" on the toolbar, F9 in
// the window), for both kinds of 3D window: the view the user turned to is what F9 in the plan
// opens again, in the same kind of window, and what the saved project opens with.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

#include "common/Cekani.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/Par3D.h"
#include "shell/ZahradaVHlavnimOkne.h"

using namespace Qt::StringLiterals;

namespace {

const bool kPlatformaXZavreni = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// A 3D window's view as the project file keeps it.
QByteArray Pohled(IFormularOkna *okno) {
    TMemoryStream m;
    if (auto *a = dynamic_cast<TZobrazeniAxonForm *>(okno)) {
        tParAxonometrie0Obj par;
        par.Assign(a->Parametry());
        par.Put(m);
    } else if (auto *p = dynamic_cast<TZobrazeniPerspForm *>(okno)) {
        tParPerspektiva0Obj par;
        par.Assign(p->Parametry());
        par.Put(m);
    }
    return m.Data();
}

QToolButton *TlacitkoAkce(THlavniOkno &w, const QString &akce) {
    QAction *a = w.Akce(akce);
    if (!a) return nullptr;
    for (QObject *o : a->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(o); b && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

// The close button on the frame's title bar, where the frame's style draws it.
QPoint ZaviraciTlacitkoRamce(QMdiSubWindow *sw) {
    QStyleOptionTitleBar o;
    o.initFrom(sw);
    o.titleBarFlags = sw->windowFlags();
    o.titleBarState = int(sw->windowState());
    o.subControls = QStyle::SC_All;
    o.text = sw->windowTitle();
    const int vyska = sw->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sw);
    o.rect = QRect(0, 0, sw->width(), vyska);
    return sw->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, sw).center();
}

QMdiSubWindow *Ramec(IFormularOkna *okno) {
    auto *w = dynamic_cast<QWidget *>(okno);
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

} // namespace

TEST(Zavreni3DOknaGl, EachWayOfClosingKeepsTheViewForF9AndForTheSavedProject) {
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    // Without tabs each window has its frame's title bar and its close button.
    zalozky = false;
    {
        tZahradaVHlavnimOkne z;
        ASSERT_TRUE(z.Otevrena());
        THlavniOkno &w = *z.Hlavni;
        ASSERT_TRUE(Cekani::Aktivni(&w));
        auto *mdi = w.findChild<QMdiArea *>();
        ASSERT_NE(mdi, nullptr);
        ASSERT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);

        using tZavreni = std::function<void(IFormularOkna *)>;
        const struct {
            const char *jak;
            tZavreni zavri;
        } zpusoby[] = {
            {"the frame's close button",
             [&](IFormularOkna *okno) {
                 QMdiSubWindow *sw = Ramec(okno);
                 ASSERT_NE(sw, nullptr);
                 // A maximised frame lends its buttons to the menu bar: the user restores it first.
                 if (sw->isMaximized()) sw->showNormal();
                 ASSERT_TRUE(Cekani::Dockej([&] { return !sw->isMaximized() && sw->isVisible(); }));
                 // The frame knows its button under the pointer from the pointer's move there.
                 const QPoint tlacitko = ZaviraciTlacitkoRamce(sw);
                 QTest::mouseMove(sw, QPoint(sw->width() / 2, sw->height() / 2));
                 QTest::mouseMove(sw, tlacitko);
                 QTest::mouseClick(sw, Qt::LeftButton, {}, tlacitko);
             }},
            {"\"Zavřít 3D\" on the toolbar",
             [&](IFormularOkna *) {
                 w.UpravMenu();
                 QToolButton *b = TlacitkoAkce(w, u"a3DOff"_s);
                 ASSERT_NE(b, nullptr) << "no visible button closes the 3D window";
                 QTest::mouseClick(b, Qt::LeftButton);
             }},
            {"F9 in the window",
             [&](IFormularOkna *okno) { QTest::keyClick(dynamic_cast<QWidget *>(okno), Qt::Key_F9); }},
        };
        const struct {
            const char *druh;
            Qt::Key klavesa;  // with Ctrl in the plan
            bool perspektiva;
        } druhy[] = {{"axonometric", Qt::Key_A, false}, {"perspective", Qt::Key_P, true}};

        const auto oken3D = [&] {
            int n = 0;
            for (IFormularOkna *o : z.Projekt->Okna())
                n += o->Okno().Info.fTypOkna == toAxonometrie || o->Okno().Info.fTypOkna == toPerspektiva;
            return n;
        };
        // The key pressed where the plan has the keyboard, as the user's click into it leaves it;
        // returns the 3D window it opened.
        const auto vPlanu = [&](Qt::Key k, Qt::KeyboardModifiers m) -> IFormularOkna * {
            IFormularOkna *plan = z.Projekt->Okna().front();
            if (!z.Aktivuj(plan)) return nullptr;
            const int pred = oken3D();
            QTest::keyClick(dynamic_cast<QWidget *>(plan), k, m);
            if (!Cekani::Dockej([&] { return oken3D() == pred + 1; })) return nullptr;
            IFormularOkna *nove = z.Projekt->Okna().back();
            if (!Cekani::Ukazano(dynamic_cast<QWidget *>(nove))) return nullptr;
            return nove;
        };
        const auto zavri = [&](const tZavreni &jak, IFormularOkna *okno) {
            ASSERT_TRUE(z.Aktivuj(okno));
            w.UpravMenu();
            jak(okno);
            for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EVENTUALLY(oken3D() == 0);
        };

        for (const auto &d : druhy)
            for (const auto &zp : zpusoby) {
                SCOPED_TRACE(std::string(d.druh) + " window closed by " + zp.jak);
                ASSERT_EQ(oken3D(), 0);
                IFormularOkna *okno = vPlanu(d.klavesa, Qt::ControlModifier);
                ASSERT_NE(okno, nullptr);
                // The user turns the view: Ctrl+Right three times in the window.
                const QByteArray puvodni = Pohled(okno);
                for (int i = 0; i < 3; ++i) QTest::keyClick(dynamic_cast<QWidget *>(okno), Qt::Key_Right, Qt::ControlModifier);
                const QByteArray otoceny = Pohled(okno);
                ASSERT_NE(otoceny, puvodni) << "the keys did not turn the view";
                zavri(zp.zavri, okno);

                // F9 in the plan opens the closed kind again, on the view it was closed with.
                IFormularOkna *znovu = vPlanu(Qt::Key_F9, Qt::NoModifier);
                ASSERT_NE(znovu, nullptr);
                EXPECT_EQ(znovu->Okno().Info.fTypOkna, d.perspektiva ? toPerspektiva : toAxonometrie);
                EXPECT_EQ(Pohled(znovu), otoceny);
                zavri(zp.zavri, znovu);

                // Saved ("Uložit"), closed and opened again: F9 still brings that view back.
                ASSERT_TRUE(z.Aktivuj(z.Projekt->Okna().front()));
                z.Spust(u"aUlozit"_s);
                ASSERT_FALSE(z.Projekt->Zmeneno());
                z.Spust(u"aZavrit"_s);
                for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(w.PocetProjektu(), 0);
                w.FileOpen0(z.Soubor, false);
                z.Projekt = w.AktivniProjekt();
                ASSERT_NE(z.Projekt, nullptr);
                ASSERT_FALSE(z.Projekt->Okna().empty());
                z.Okna = {{u"půdorys"_s, z.Projekt->Okna().front()}};
                IFormularOkna *poOtevreni = vPlanu(Qt::Key_F9, Qt::NoModifier);
                ASSERT_NE(poOtevreni, nullptr);
                EXPECT_EQ(poOtevreni->Okno().Info.fTypOkna, d.perspektiva ? toPerspektiva : toAxonometrie);
                EXPECT_EQ(Pohled(poOtevreni), otoceny);
                zavri(zp.zavri, poOtevreni);
            }
    }
    zalozky = stare;
}

// Two projects open, the second one's plan in front: its 3D window (F9) closed each way the
// user closes one brings that project's plan forward, not the first project's, so that F9
// pressed next opens the same project's 3D view again.
TEST(Zavreni3DOknaGl, ClosingA3DWindowBringsItsOwnProjectsPlanForward) {
    bool &zalozky = ConfigDat::Config().ZalozkyProPrepinaniOken;
    const bool stare = zalozky;
    struct tVrat {
        bool &z;
        bool s;
        ~tVrat() { z = s; }
    } vrat{zalozky, stare};
    zalozky = false;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    tProjekt *prvni = z.Projekt;
    z.Spust(u"aNovyProjekt"_s);
    ASSERT_EQ_EVENTUALLY(w.PocetProjektu(), 2);
    tProjekt *druhy = w.Projekt(1);
    ASSERT_NE(druhy, prvni);
    ASSERT_FALSE(druhy->Okna().empty());
    IFormularOkna *plan = druhy->Okna().front();
    const auto oken3D = [](tProjekt *p) {
        int n = 0;
        for (IFormularOkna *o : p->Okna())
            n += o->Okno().Info.fTypOkna == toAxonometrie || o->Okno().Info.fTypOkna == toPerspektiva;
        return n;
    };
    // F9 where the keyboard is: in the active window.
    const auto f9 = [&]() -> IFormularOkna * {
        auto *aktivni = dynamic_cast<QWidget *>(w.AktivniOkno());
        if (!aktivni) return nullptr;
        QTest::keyClick(aktivni, Qt::Key_F9);
        const auto je3D = [](IFormularOkna *o) {
            return o && (o->Okno().Info.fTypOkna == toAxonometrie || o->Okno().Info.fTypOkna == toPerspektiva);
        };
        if (!Cekani::Dockej([&] { return oken3D(prvni) + oken3D(druhy) == 1 && je3D(w.AktivniOkno()); })) return nullptr;
        IFormularOkna *nove = w.AktivniOkno();
        return nove && Cekani::Ukazano(dynamic_cast<QWidget *>(nove)) ? nove : nullptr;
    };
    const struct {
        const char *jak;
        std::function<void(IFormularOkna *)> zavri;
    } zpusoby[] = {
        {"F9 in the window", [&](IFormularOkna *okno) { QTest::keyClick(dynamic_cast<QWidget *>(okno), Qt::Key_F9); }},
        {"the frame's close button",
         [&](IFormularOkna *okno) {
             QMdiSubWindow *sw = Ramec(okno);
             ASSERT_NE(sw, nullptr);
             if (sw->isMaximized()) sw->showNormal();
             ASSERT_TRUE(Cekani::Dockej([&] { return !sw->isMaximized() && sw->isVisible(); }));
             const QPoint tlacitko = ZaviraciTlacitkoRamce(sw);
             QTest::mouseMove(sw, QPoint(sw->width() / 2, sw->height() / 2));
             QTest::mouseMove(sw, tlacitko);
             QTest::mouseClick(sw, Qt::LeftButton, {}, tlacitko);
         }},
    };
    for (const auto &zp : zpusoby) {
        SCOPED_TRACE(zp.jak);
        ASSERT_TRUE(z.Aktivuj(plan));
        IFormularOkna *okno = f9();
        ASSERT_NE(okno, nullptr);
        ASSERT_EQ(oken3D(druhy), 1) << "F9 in the second project's plan opened another project's 3D view";
        w.UpravMenu();
        zp.zavri(okno);
        // The frame closed by its button is deleted later, by the event loop the test stands in.
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EVENTUALLY(oken3D(druhy) == 0);
        EXPECT_EQ_EVENTUALLY(w.AktivniOkno(), plan);
        EXPECT_EQ(w.AktivniProjekt(), druhy);
        // F9 again, where the user is now: the same project's 3D view.
        IFormularOkna *znovu = f9();
        ASSERT_NE(znovu, nullptr);
        EXPECT_EQ(oken3D(druhy), 1) << "the second F9 opened the first project's 3D view";
        EXPECT_EQ(oken3D(prvni), 0);
        ASSERT_TRUE(z.Aktivuj(znovu));
        QTest::keyClick(dynamic_cast<QWidget *>(znovu), Qt::Key_F9);
        ASSERT_EVENTUALLY(oken3D(prvni) + oken3D(druhy) == 0);
    }
    druhy->Zaviram_Neukladat = true;
}
