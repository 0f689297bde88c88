// The undo sweep of every field of every dialog reached from the plan, layout and terrain
// windows (see KazdePoleDialogu.h), dealt out among a few cases so that the shards of the test
// program run them side by side; and a terrain point's dialog, whose step carries more than
// its own fields.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "KazdePoleDialogu.h"

class ZpetVpredPoli : public ::testing::TestWithParam<int> {};

TEST_P(ZpetVpredPoli, EveryFieldOfEveryDialogChangedAloneIsOneUndoStep) { KazdePoleDialogu::Projdi(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Dil, ZpetVpredPoli, ::testing::Range(0, KazdePoleDialogu::kDilu));

// A terrain point whose height differs from the height the terrain offers for the next point:
// its dialog closed with OK untouched leaves the saved project as it was, with no step; its
// height typed anew is one step, and Ctrl+Z gives back the terrain's last height with the point.
TEST(ZpetVpredPoli, ATerrainPointsDialogLeftAloneKeepsTheLastHeightAndItsStepTakesItBack) {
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
    const tZdroj zdroj{QStringLiteral("a terrain point"), QStringLiteral("aUpravitVlastnosti"), z.Okna.size() - 1, {id}};
    VyberZdroj(z, zdroj);
    const QByteArray pred = Obsah(z);
    const tKrokyPred kroky(*z.Projekt);
    ASSERT_EQ(z.Spust(zdroj.akce), 1);
    EXPECT_EQ(Obsah(z), pred) << "OK on the point left alone changed the saved project: " << Rozdil(Obsah(z), pred).toStdString();
    EXPECT_FALSE(kroky.VzalKrok(*z.Projekt)) << "OK on the point left alone took an undo step";
    // The height typed one more: the terrain's last height follows, and Ctrl+Z takes both back.
    VyberZdroj(z, zdroj);
    bool napsano = false;
    z.Spust(zdroj.akce, [&](QDialog &d) {
        if (auto *e = d.findChild<QLineEdit *>(QStringLiteral("eVyska"))) {
            Napis(e, JinyText(e->text(), 0));
            napsano = true;
        }
        tZahradaVHlavnimOkne::KlikniOk(d);
    });
    ASSERT_TRUE(napsano) << "the point's dialog has no height field";
    auto *t = dynamic_cast<tTeren *>(okno->Okno().Info.fTer);
    auto *b = dynamic_cast<tBodTerenu *>(okno->Okno().Prvky->NajdiPrvek(id));
    ASSERT_TRUE(t && b);
    EXPECT_EQ(t->LastZ, b->Z.Hodnota()) << "the typed height is not the one offered for the next point";
    ASSERT_TRUE(kroky.VzalKrok(*z.Projekt)) << "the typed height took no undo step";
    THlavniOkno &w = *z.Hlavni;
    w.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == &w; }));
    z.Aktivuj(okno);
    QTest::keyClick(dynamic_cast<TZobrazeniForm *>(okno)->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Obsah(z), pred) << "Ctrl+Z does not give back the saved project: " << Rozdil(Obsah(z), pred).toStdString();
}
