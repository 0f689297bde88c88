// The undo sweep of every field of every dialog reached from the plan, layout and terrain
// windows (see KazdePoleDialogu.h), dealt out among a few cases so that the shards of the test
// program run them side by side; and a terrain point's dialog, whose step carries more than
// its own fields: the height new points take.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "KazdePoleDialogu.h"

class ZpetVpredPoli : public ::testing::TestWithParam<int> {};

TEST_P(ZpetVpredPoli, EveryFieldOfEveryDialogChangedAloneIsOneUndoStep) { KazdePoleDialogu::Projdi(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Dil, ZpetVpredPoli, ::testing::Range(0, KazdePoleDialogu::kDilu));

// A terrain point whose height differs from the height the terrain offers for the next point,
// opened and confirmed as it shows: its note under "Při zadání nového bodu se ptát na výšku"
// promises that with the box unticked new points take this point's height. The dialog's OK
// makes the shown height the terrain's last one, as one step that Ctrl+Z takes back; a click in
// point entry then places a point of that height, which its own dialog shows. A height typed
// anew is one step too, and Ctrl+Z gives back the terrain's last height with the point.
TEST(ZpetVpredPoli, ATerrainPointsHeightConfirmedAsShownIsTheHeightOfTheNextPoints) {
    using namespace KazdePoleDialogu;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    IFormularOkna *okno = z.Okna.back().okno;
    auto *teren = dynamic_cast<tTeren *>(okno->Okno().Info.fTer);
    ASSERT_TRUE(teren) << "the garden's last window shows no terrain";
    tBodTerenu *bod = nullptr;
    for (int i = 0; okno->Okno().Prvky && i < okno->Okno().Prvky->Count() && !bod; ++i)
        if (auto *b = dynamic_cast<tBodTerenu *>(okno->Okno().Prvky->GetItem(i)); b && b->Z.Hodnota() != teren->LastZ) bod = b;
    ASSERT_TRUE(bod) << "the sample terrain has no point of another height than its last one";
    const int32_t id = bod->IdPrvku();
    const double vyska = bod->Z.Hodnota();
    const tZdroj zdroj{QStringLiteral("a terrain point"), QStringLiteral("aUpravitVlastnosti"), z.Okna.size() - 1, {id}};
    const auto terenOkna = [&] { return dynamic_cast<tTeren *>(okno->Okno().Info.fTer); };
    VyberZdroj(z, zdroj);
    const QByteArray pred = Obsah(z);
    const tKrokyPred kroky(*z.Projekt);
    // The box unticked with the pointer, the height left as shown, OK.
    QString ukazano;
    ASSERT_EQ(z.Spust(zdroj.akce, [&](QDialog &d) {
        auto *e = d.findChild<QLineEdit *>(QStringLiteral("eVyska"));
        auto *ptat = d.findChild<QCheckBox *>(QStringLiteral("ePtatNaVysku"));
        if (e) ukazano = e->text();
        if (ptat && ptat->isChecked()) QTest::mouseClick(ptat, Qt::LeftButton, Qt::NoModifier, QPoint(6, ptat->height() / 2));
        EXPECT_TRUE(ptat && !ptat->isChecked()) << "the box could not be unticked";
        tZahradaVHlavnimOkne::KlikniOk(d);
    }), 1);
    ASSERT_FALSE(ukazano.isEmpty()) << "the point's dialog shows no height";
    ASSERT_TRUE(terenOkna());
    EXPECT_EQ(terenOkna()->LastZ, vyska) << "the height shown is not the one offered for the next point";
    EXPECT_TRUE(kroky.VzalKrok(*z.Projekt)) << "the terrain's new last height took no undo step";
    EXPECT_TRUE(z.Projekt->Zmeneno()) << "the terrain's new last height left the project unmarked";
    const QByteArray poOk = Obsah(z);

    // A click in point entry: no dialog asks, the new point has the height, and its dialog
    // shows it as the first point's did.
    auto *w = dynamic_cast<TZobrazeniForm *>(okno);
    ASSERT_TRUE(w);
    z.Aktivuj(okno);
    z.Projekt->Deselect(okno);
    std::set<int32_t> body;
    for (int i = 0; i < okno->Okno().Prvky->Count(); ++i)
        if (auto *b = dynamic_cast<tBodTerenu *>(okno->Okno().Prvky->GetItem(i))) body.insert(b->IdPrvku());
    ASSERT_EQ(z.Spust(QStringLiteral("aTerenBod")), 0);
    QWidget *pb = w->PaintBox();
    const int dialogu = z.Proved([&] { QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, QPoint(pb->width() / 3, pb->height() / 3)); });
    EXPECT_EQ(dialogu, 0) << "the point's dialog asked for the height although the box was unticked";
    tBodTerenu *novy = nullptr;
    for (int i = 0; i < okno->Okno().Prvky->Count(); ++i)
        if (auto *b = dynamic_cast<tBodTerenu *>(okno->Okno().Prvky->GetItem(i)); b && !body.count(b->IdPrvku())) novy = b;
    ASSERT_TRUE(novy) << "the click placed no point";
    EXPECT_EQ(novy->Z.Hodnota(), vyska);
    if (QAction *a = z.Hlavni->Akce(QStringLiteral("aTerenBod")); a && a->isChecked()) a->trigger();
    const tZdroj novyZdroj{QStringLiteral("the new point"), QStringLiteral("aUpravitVlastnosti"), z.Okna.size() - 1, {novy->IdPrvku()}};
    VyberZdroj(z, novyZdroj);
    QString ukazanoNovy;
    z.Spust(novyZdroj.akce, [&](QDialog &d) {
        if (auto *e = d.findChild<QLineEdit *>(QStringLiteral("eVyska"))) ukazanoNovy = e->text();
        d.reject();
    });
    EXPECT_EQ(ukazanoNovy, ukazano) << "the new point's dialog shows another height";

    // Ctrl+Z: the point goes, then the terrain's last height is the one before.
    THlavniOkno &h = *z.Hlavni;
    h.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == &h; }));
    z.Aktivuj(okno);
    QTest::keyClick(w->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Obsah(z), poOk) << "Ctrl+Z does not take the point back: " << Rozdil(*z.Projekt, Obsah(z), poOk).toStdString();
    QTest::keyClick(w->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Obsah(z), pred) << "Ctrl+Z does not give back the last height: " << Rozdil(*z.Projekt, Obsah(z), pred).toStdString();

    // The height typed one more: the terrain's last height follows, and Ctrl+Z takes both back.
    VyberZdroj(z, zdroj);
    const tKrokyPred kroky2(*z.Projekt);
    bool napsano = false;
    z.Spust(zdroj.akce, [&](QDialog &d) {
        if (auto *e = d.findChild<QLineEdit *>(QStringLiteral("eVyska"))) {
            Napis(e, JinyText(e->text(), 0));
            napsano = true;
        }
        tZahradaVHlavnimOkne::KlikniOk(d);
    });
    ASSERT_TRUE(napsano) << "the point's dialog has no height field";
    auto *t = terenOkna();
    auto *b = dynamic_cast<tBodTerenu *>(okno->Okno().Prvky->NajdiPrvek(id));
    ASSERT_TRUE(t && b);
    EXPECT_EQ(t->LastZ, b->Z.Hodnota()) << "the typed height is not the one offered for the next point";
    ASSERT_TRUE(kroky2.VzalKrok(*z.Projekt)) << "the typed height took no undo step";
    h.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == &h; }));
    z.Aktivuj(okno);
    QTest::keyClick(w->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Obsah(z), pred) << "Ctrl+Z does not give back the saved project: " << Rozdil(*z.Projekt, Obsah(z), pred).toStdString();
}

// A plant's dialog confirmed as it shows remembers its mulch material as the last used one: one
// tree is given a mulch and a second tree another, each typed into its dialog; the first tree
// opened again and confirmed untouched makes its mulch the last used one, and the next tree's
// "Použít stejný mulčovací materiál jako minule" fills it in. Ctrl+Z takes the remembered
// mulch back with the step.
TEST(ZpetVpredPoli, APlantsDialogConfirmedAsShownRemembersItsMulch) {
    using namespace KazdePoleDialogu;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    IFormularOkna *plan = z.Okna.front().okno;
    std::vector<tObjektHT *> stromy;
    for (int i = 0; i < plan->Okno().Prvky->Count(); ++i)
        if (tObjektHT *e = plan->Okno().Prvky->GetItem(i); e && e->WhoAmI(nullptr, p) == kpRostlina) stromy.push_back(e);
    ASSERT_GE(stromy.size(), 3u) << "the sample garden has fewer than three trees";
    const auto dialog = [&](tObjektHT *e, const std::function<void(QDialog &)> &odpoved) {
        z.Aktivuj(plan);
        p->Deselect(plan);
        p->Select(e, plan, true);
        return z.Spust(QStringLiteral("aUpravitVlastnosti"), odpoved);
    };
    // The page of the mulch brought up by a click on its tab.
    const auto stranka = [](QWidget *ovladac) {
        for (QWidget *w = ovladac->parentWidget(); w; w = w->parentWidget())
            if (auto *t = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < t->count(); ++i)
                    if (t->widget(i)->isAncestorOf(ovladac) && t->currentIndex() != i)
                        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
    };
    const auto napisMulc = [&](tObjektHT *e, const QString &mulc) {
        return dialog(e, [&](QDialog &d) {
            if (auto *c = d.findChild<QComboBox *>(QStringLiteral("eMulcovaniNazevMaterialu")); c && c->lineEdit()) {
                stranka(c);
                Napis(c->lineEdit(), mulc);
            }
            tZahradaVHlavnimOkne::KlikniOk(d);
        });
    };
    const QString prvni = QStringLiteral("Kura borova"), druhy = QStringLiteral("Sterk drceny");
    ASSERT_EQ(napisMulc(stromy[0], prvni), 1);
    ASSERT_EQ(napisMulc(stromy[1], druhy), 1);
    ASSERT_EQ(p->MinulyMulcovaciMaterial, druhy) << "the mulch typed was not remembered";
    // The first tree confirmed as it shows.
    const QByteArray pred = Obsah(z);
    const tKrokyPred kroky(*p);
    QString ukazano;
    ASSERT_EQ(dialog(stromy[0], [&](QDialog &d) {
        if (auto *c = d.findChild<QComboBox *>(QStringLiteral("eMulcovaniNazevMaterialu"))) ukazano = c->currentText();
        tZahradaVHlavnimOkne::KlikniOk(d);
    }), 1);
    ASSERT_EQ(ukazano, prvni) << "the tree's dialog does not show its mulch";
    EXPECT_EQ(p->MinulyMulcovaciMaterial, prvni) << "OK did not remember the tree's mulch";
    EXPECT_TRUE(kroky.VzalKrok(*p)) << "the remembered mulch took no undo step";
    // The next tree's button fills it in.
    QString nabidnuto;
    dialog(stromy[2], [&](QDialog &d) {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->toolTip() == QStringLiteral("Použít stejný mulčovací materiál jako minule")) {
                stranka(b);
                if (b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
            }
        if (auto *c = d.findChild<QComboBox *>(QStringLiteral("eMulcovaniNazevMaterialu"))) nabidnuto = c->currentText();
        d.reject();
    });
    EXPECT_EQ(nabidnuto, prvni) << "the next tree is not offered the mulch last confirmed";
    // Ctrl+Z: the last mulch is the second tree's again.
    THlavniOkno &h = *z.Hlavni;
    h.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == &h; }));
    z.Aktivuj(plan);
    QTest::keyClick(dynamic_cast<TZobrazeniForm *>(plan)->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Obsah(z), pred) << "Ctrl+Z does not give back the last mulch: " << Rozdil(*z.Projekt, Obsah(z), pred).toStdString();
    EXPECT_EQ(p->MinulyMulcovaciMaterial, druhy);
}
