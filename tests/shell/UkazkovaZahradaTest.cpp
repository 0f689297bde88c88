// The sample garden the program ships, opened in the main window as a user opens it: the
// elements its source gives two ends or an outline stand where the source puts them.
#include <gtest/gtest.h>

#include <cmath>

#include "ZahradaVHlavnimOkne.h"
#include "elements/landscape/Kresleni.h"
#include "elements/structures/Stavby.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "project/KodyPrvku.h"

namespace {
template <class T> T *Prvni(tProjekt *p, uint16_t druh) {
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, p) == druh) return dynamic_cast<T *>(e);
    return nullptr;
}
} // namespace

TEST(UkazkovaZahrada, LinesAndOutlinesStandWhereTheSampleGivesThem) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    struct tKonce {
        const char *co;
        uint16_t druh;
        double x1, y1, x2, y2;
    } const cary[] = {
        // "prvek 39   -1.5 0   -1.5 20": the measuring line along the west side, 20 m.
        {"measuring line", kpMerickaPrimka, -1.5, 0, -1.5, 20},
        // "prvek 56   24.5 19.8   29.8 19.8": the drawn line along the back.
        {"drawn line", kpKresleniUsecka, 24.5, 19.8, 29.8, 19.8},
    };
    for (const tKonce &c : cary) {
        SCOPED_TRACE(c.co);
        auto *e = Prvni<tPrvekPudorysu>(p, c.druh);
        ASSERT_NE(e, nullptr);
        const tBod a = e->DejAbsBodCary(0, 0), b = e->DejAbsBodCary(0, 1);
        EXPECT_NEAR(a.xx, c.x1, 1e-9);
        EXPECT_NEAR(a.yy, c.y1, 1e-9);
        EXPECT_NEAR(b.xx, c.x2, 1e-9);
        EXPECT_NEAR(b.yy, c.y2, 1e-9);
    }
    auto *primka = Prvni<tMerickaPrimka>(p, kpMerickaPrimka);
    ASSERT_NE(primka, nullptr);
    EXPECT_NEAR(primka->DejDelkuMerickePrimky(), 20, 1e-9);
    // "prvek 30   26 16.5   29.5 16.5   29.5 19.5   26 19.5   26 16.5": the shed fills that box.
    auto *kulna = Prvni<tJinaStavba>(p, kpJinaStavba);
    ASSERT_NE(kulna, nullptr);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (int i = 0; i < 4; ++i) {
        const tBod r = kulna->DejAbsBodCary(0, i);
        x1 = std::min(x1, r.xx);
        x2 = std::max(x2, r.xx);
        y1 = std::min(y1, r.yy);
        y2 = std::max(y2, r.yy);
    }
    EXPECT_NEAR(x1, 26, 1e-9);
    EXPECT_NEAR(x2, 29.5, 1e-9);
    EXPECT_NEAR(y1, 16.5, 1e-9);
    EXPECT_NEAR(y2, 19.5, 1e-9);
}
