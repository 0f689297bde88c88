// The settings that govern what windows and new elements do, each changed in the settings
// dialog and confirmed with OK, then seen at work: the default fonts of new texts, scale
// bars and title blocks, the mouse wheel, the redraw of 3D windows, the pointer hidden
// while a 3D frame is prepared and the size of the adjusted-texture cache.
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRadioButton>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

#include <QSpinBox>

#include "canvas/textury/TexturyCache.h"

#include "../FormularOknaZaznam.h"
#include "Pomocne.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "planview/PohledOkna.h"
#include "planview/ui/Snimek3D.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "shell/ui/nastaveni/ConfigForm.h"

using namespace NastaveniTest;

namespace {
struct NastaveniPusobi : ::testing::Test {
    tZaznamDialogu zpravy;
    tConfig puvodni = ConfigDat::Config();
    NastaveniPusobi() { ConfigDat::Config().AutoSaveCfg = false; }
    ~NastaveniPusobi() override { ConfigDat::Config() = puvodni; }
};

// Two installed families, so that each case changes the font whatever it was before.
QStringList DvePisma() {
    QStringList r;
    for (const QString &f : {QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"),
                             QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")})
        if (QFontDatabase::families().contains(f)) r << f;
    return r;
}
} // namespace

// A new free text, dimension, scale bar and title block takes the font chosen for it.
TEST_F(NastaveniPusobi, DefaultFontsGoToNewElements) {
    const QStringList pisma = DvePisma();
    ASSERT_GE(pisma.size(), 2);
    tProjekt p;
    struct {
        const char *nazev;
        std::function<QFontComboBox *(TConfigForm &)> pole;
        std::function<QString()> novy;  // the font of a new element of that kind
    } pripady[] = {
        {"text", [](TConfigForm &f) { return f.ePismoText; }, [&] { return tVolnyText(&p).Pismo; }},
        {"dimension", [](TConfigForm &f) { return f.ePismoText; }, [&] { return tKotaVykresu(&p).Pismo; }},
        {"scale bar", [](TConfigForm &f) { return f.ePismoMeritko; }, [&] { return tMeritko(&p).Pismo; }},
        {"title block", [](TConfigForm &f) { return f.ePismoPopisovePole; }, [&] { return tPopisovePole(&p).Pismo; }},
    };
    for (const auto &c : pripady) {
        for (const QString &pismo : pisma.mid(0, 2)) {
            SCOPED_TRACE(std::string(c.nazev) + " " + pismo.toStdString());
            TConfigForm f;
            c.pole(f)->setEditText(pismo);
            Klikni(f.btnOk);
            ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_EQ(c.novy(), pismo);
        }
    }
}

// With "the wheel zooms" the plain wheel changes the scale and Ctrl scrolls; without it the
// other way round.
TEST_F(NastaveniPusobi, TheWheelFollowsTheSetting) {
    const auto stary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                       [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
    const auto obrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
    {
        tProjekt p;
        auto w = std::make_unique<TZobrazeniForm>();
        w->NastavProjekt(&p, 1);
        p.PridejOkno(w.get());
        w->resize(400, 300);
        w->show();
        for (bool meritkem : {true, false, true}) {
            SCOPED_TRACE(meritkem);
            {
                TConfigForm f;
                if (f.eKoleckoMeritko->isChecked() != meritkem) Klikni(f.eKoleckoMeritko);
                Klikni(f.btnOk);
            }
            for (Qt::KeyboardModifiers mod :
                 {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
                w->NastavMeritko(100);
                w->Platno().PosunY = 0;
                w->PrepocitejPlatno(false);
                const QPointF bod = w->PaintBox()->mapTo(w.get(), QPointF(200, 150));
                QWheelEvent e(bod, w->mapToGlobal(bod), QPoint(), QPoint(0, 120), Qt::NoButton, mod, Qt::NoScrollPhase,
                              false);
                QCoreApplication::sendEvent(w.get(), &e);
                const bool zoom = (mod == Qt::ControlModifier) != meritkem;
                EXPECT_EQ(w->Okno().Meritko != 100, zoom) << int(mod);
                if (!zoom) EXPECT_GT(w->Platno().PosunY, 0) << int(mod);  // up the plan
            }
        }
        w->Uvolni();
        w.release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PohledOkna::NastavZdrojObrazovky(obrazovka);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, stary);
}

// "Překreslování oken s 3D": after each operation that changes the project every 3D window
// redraws, or it waits for its activation; 2D windows are not touched by the choice.
TEST_F(NastaveniPusobi, ThreeDWindowsRedrawAfterEachOperationOrWhenActivated) {
    struct tPocitaneOkno : tZaznamovyFormular {
        using tZaznamovyFormular::tZaznamovyFormular;
        void Prekresli() override { ++prekresleno; }
        int prekresleno = 0;
    };
    tProjekt p;
    tPocitaneOkno plan(&p, toPudorys), axon(&p, toAxonometrie), persp(&p, toPerspektiva);
    for (int volba : {0, 1, 0}) {
        SCOPED_TRACE(volba);
        {
            TConfigForm f;
            Klikni(f.d3[volba]);
            Klikni(f.btnOk);
        }
        EXPECT_EQ(ConfigDat::Config().DalsiOkna3D, volba);
        plan.prekresleno = axon.prekresleno = persp.prekresleno = 0;
        p.SetZmeneno(true);
        p.EndOp();
        EXPECT_EQ(axon.prekresleno, volba);
        EXPECT_EQ(persp.prekresleno, volba);
        EXPECT_EQ(plan.prekresleno, 0);
        // An operation that changed nothing (a look, a scroll) redraws nothing.
        p.EndOp();
        EXPECT_EQ(axon.prekresleno, volba);
    }
    for (tPocitaneOkno *o : {&plan, &axon, &persp}) o->Uvolni();
}

// "Během přípravy 3D zobrazení skrýt myš": the pointer is blank while a frame is prepared and
// comes back afterwards; off, it is never touched.
TEST_F(NastaveniPusobi, ThePointerHidesWhileAThreeDFrameIsPrepared) {
    for (bool skryt : {true, false}) {
        SCOPED_TRACE(skryt);
        {
            TConfigForm f;
            if (f.eSkryvatMys3D->isChecked() != skryt) Klikni(f.eSkryvatMys3D);
            Klikni(f.btnOk);
        }
        ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
        {
            const Snimek3D::tSkrytiMysi s;
            {
                const Snimek3D::tSkrytiMysi vnoreny;  // a frame inside a frame hides it once
                EXPECT_EQ(vnoreny.Skryta(), skryt);
            }
            const QCursor *k = QGuiApplication::overrideCursor();
            EXPECT_EQ(k != nullptr, skryt);
            if (k) EXPECT_EQ(k->shape(), Qt::BlankCursor);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// The size typed for the cache of adjusted textures is its limit from OK on, larger or smaller.
TEST_F(NastaveniPusobi, TheAdjustedTextureCacheTakesTheTypedSize) {
    const int64_t puvodniLimit = UpraveneTextury().MaxSize();
    for (const char *mb : {"400", "64"}) {
        SCOPED_TRACE(mb);
        TConfigForm f;
        f.eTexturyCacheSize->setFocus();
        f.eTexturyCacheSize->selectAll();
        QTest::keyClick(f.eTexturyCacheSize, Qt::Key_Delete);
        QTest::keyClicks(f.eTexturyCacheSize, mb);
        Klikni(f.btnOk);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(ConfigDat::Config().TexturyCacheSize, QString::fromLatin1(mb).toInt());
        EXPECT_EQ(UpraveneTextury().MaxSize(), int64_t(QString::fromLatin1(mb).toInt()) << 20);
    }
    UpraveneTextury().SetMaxSize(puvodniLimit);
}
