// The scale pane of the status line for an axonometric window of the sample garden in the real
// main window on a 1280 × 800 screen: a scale typed in the window's F8 dialog is what the pane
// shows as soon as the dialog closes, whole, decimals and all.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "shell/ZahradaVHlavnimOkne.h"

using namespace Qt::StringLiterals;

namespace {
const bool kPlatformaXMeritka = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();
} // namespace

TEST(Meritko3DGl, TheScaleConfirmedWithF8ShowsWholeInTheScalePaneAtOnce) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    IFormularOkna *plan = z.Okna.front().okno;
    ASSERT_TRUE(z.Aktivuj(plan));
    QTest::keyClick(dynamic_cast<QWidget *>(plan), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(w.AktivniOkno() && w.AktivniOkno()->Okno().Info.fTypOkna == toAxonometrie);
    auto *axon = dynamic_cast<TZobrazeniAxonForm *>(w.AktivniOkno());
    ASSERT_NE(axon, nullptr);
    ASSERT_TRUE(Cekani::Ukazano(axon));
    Cekani::Obehni();
    auto *pane = w.findChild<QLabel *>(u"Meritko"_s);
    ASSERT_NE(pane, nullptr);
    const QString pred = pane->text();
    ASSERT_TRUE(pred.startsWith(u"M 1:"_s)) << pred.toStdString();

    // F8, the scale typed over the old one, OK.
    const QString nove = u"1335"_s + QLocale().decimalPoint() + u"46"_s;
    int dialogu = z.Proved([&] { QTest::keyClick(axon, Qt::Key_F8); },
                           [&](QDialog &d) {
                               auto *f = qobject_cast<TPohledAxonometrieForm *>(&d);
                               if (!f) return d.reject();
                               QLineEdit *e = f->Frame->eMeritko;
                               e->setFocus();
                               e->selectAll();
                               QTest::keyClicks(e, nove);
                               tZahradaVHlavnimOkne::KlikniOk(d);
                           });
    ASSERT_EQ(dialogu, 1);
    EXPECT_DOUBLE_EQ(axon->Okno().Meritko, 1335.46);
    // The pane shows it at once, the user still in the window.
    EXPECT_EQ(pane->text(), axon->TextMeritka());
    EXPECT_NE(pane->text(), pred);
    EXPECT_TRUE(pane->text().contains(u"335"_s)) << pane->text().toStdString();
    // And whole: the crowded status line leaves the pane the room of its text.
    Cekani::Obehni();
    const int potreba = pane->fontMetrics().horizontalAdvance(pane->text()) + pane->contentsMargins().left() +
                        pane->contentsMargins().right();
    EXPECT_GE(pane->width(), potreba) << pane->text().toStdString() << " in " << pane->width() << " px";
    z.Projekt->Zaviram_Neukladat = true;
}
