// The colour table of the 3D crown's foliage texture: which shade takes which share.
#include <gtest/gtest.h>

#include "core/Barva.h"
#include "plantdb/Koruna3D.h"

TEST(Koruna3D, FoliageColourTable) {
    tOdstinyBarvy o;
    o.Tmava = 0xFF000010;
    o.Stredni = 0xFF000020;
    o.Zakladni = 0xFF000030;
    o.Svetla = 0xFF000040;
    const TAlphaColor kvet = 0xFFFF0000, plod = 0xFF00FF00;
    struct {
        const char *popis;
        bool kvety;
        int podilKvetu, svetlost, plnost;
        // The first entry of each colour; -1 where the colour is absent.
        int tmava, stredni, zakladni, svetla, kvetu, pruhledne;
    } pripady[] = {
        // Leaves only: 20 dark, then 10 and 80 per cent of the rest, the last entry clear.
        {"leaves", false, 2, 0, 100, 0, 20, 44, 232, -1, 255},
        // A lighter plant has no dark entries at all; a thinner one more gaps.
        {"light", false, 2, 40, 100, -1, 0, 26, 230, -1, 255},
        {"thin", false, 2, 0, 40, 0, 20, 42, 214, -1, 235},
        // Flowers of share 2 (0.303): the leaf range shrinks to 0.697 of it.
        {"flowers", true, 2, 0, 100, 0, 14, 31, 165, 182, 255},
    };
    for (const auto &c : pripady) {
        DrevinyDat::tTexturaOlisteni t;
        DrevinyDat::PripravTexturuOlisteni(t, 16, o, kvet, c.podilKvetu, 0, 0, c.kvety, false, c.plnost, c.svetlost);
        const auto prvni = [&](uint32_t barva) {
            for (int i = 0; i < 256; ++i)
                if (t.Tabulka[size_t(i)] == barva) return i;
            return -1;
        };
        EXPECT_EQ(prvni(Barva::ProhodRBSAlfou(uint32_t(o.Tmava))), c.tmava) << c.popis;
        EXPECT_EQ(prvni(Barva::ProhodRBSAlfou(uint32_t(o.Stredni))), c.stredni) << c.popis;
        EXPECT_EQ(prvni(Barva::ProhodRBSAlfou(uint32_t(o.Zakladni))), c.zakladni) << c.popis;
        EXPECT_EQ(prvni(Barva::ProhodRBSAlfou(uint32_t(o.Svetla))), c.svetla) << c.popis;
        EXPECT_EQ(prvni(Barva::ProhodRBSAlfou(kvet)), c.kvetu) << c.popis;
        EXPECT_EQ(prvni(0), c.pruhledne) << c.popis;
        EXPECT_EQ(t.Texely.size(), 256u);
    }
}
