// "Přidat 3D pohled..." in a layout window of a new project in the real main window: with no
// saved view it tells the user how to save one (F4 in a 3D window) and opens no dialog with an
// empty list; once a view is saved that way, the command's dialog offers it.
#include <QComboBox>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "dialogs/features/ui/PohledVTiskuForm.h"
#include "planview/ui/PohledyForm.h"
#include "shell/ZahradaVHlavnimOkne.h"

using namespace Qt::StringLiterals;

namespace {
const bool kPlatformaXPohledu = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();
} // namespace

TEST(PohledVRozvrzeniGl, AddingA3DViewWithoutASavedViewSaysHowToSaveOne) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    // A new project: no saved view yet.
    w.NovyProjekt();
    tProjekt *p = w.AktivniProjekt();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p, z.Projekt);
    IFormularOkna *plan = p->Okna().front();
    // Every dialog the user's keys open is confirmed (the new layout's, a new view's).
    z.Odpovidej([](QDialog &d) { tZahradaVHlavnimOkne::KlikniOk(d); });
    ASSERT_TRUE(z.Aktivuj(plan));
    QTest::keyClick(dynamic_cast<QWidget *>(plan), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(w.AktivniOkno() && w.AktivniOkno()->Okno().Info.fTypOkna == toRozvrzeniTisku);
    IFormularOkna *rozvrzeni = w.AktivniOkno();

    // "Přidat 3D pohled...": a message, and no dialog.
    const size_t zprav = z.Zpravy.zaznamy.size();
    EXPECT_EQ(z.Spust(u"aRTPridat3DPohled"_s), 0) << "a dialog opened with no view to choose";
    ASSERT_EQ(z.Zpravy.zaznamy.size(), zprav + 1);
    const QString zprava = z.Zpravy.zaznamy.back().text;
    EXPECT_TRUE(zprava.contains(u"F4"_s) && zprava.contains(u"Uložit aktuální pohled v axonometrii"_s))
        << zprava.toStdString();

    // The user does as told: Ctrl+A in the plan, F4 in the axonometric window, "Uložit aktuální
    // pohled v axonometrii", OK in the new view's dialog.
    ASSERT_TRUE(z.Aktivuj(plan));
    QTest::keyClick(dynamic_cast<QWidget *>(plan), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(w.AktivniOkno() && w.AktivniOkno()->Okno().Info.fTypOkna == toAxonometrie);
    auto *axon = dynamic_cast<QWidget *>(w.AktivniOkno());
    ASSERT_TRUE(Cekani::Ukazano(axon));
    z.Vnorene = [](QDialog &d) {
        tZahradaVHlavnimOkne::KlikniOk(d);
        return true;
    };
    bool ulozil = false;
    z.Proved([&] { QTest::keyClick(axon, Qt::Key_F4); },
             [&](QDialog &d) {
                 auto *f = qobject_cast<TPohledyForm *>(&d);
                 if (!f) return d.reject();
                 ulozil = f->aNovyAktualniAxonometrie->isEnabled();
                 f->aNovyAktualniAxonometrie->trigger();
                 if (d.isVisible()) d.reject();
             });
    z.Vnorene = {};
    ASSERT_TRUE(ulozil);

    // Now the layout's command opens its dialog with that view to choose.
    ASSERT_TRUE(z.Aktivuj(rozvrzeni));
    int pohledu = -1;
    EXPECT_EQ(z.Spust(u"aRTPridat3DPohled"_s,
                      [&](QDialog &d) {
                          if (auto *f = qobject_cast<TPohledVTiskuForm *>(&d)) pohledu = f->ePohled->count();
                          d.reject();
                      }),
              1);
    EXPECT_EQ(pohledu, 1);
    p->Zaviram_Neukladat = true;
}
