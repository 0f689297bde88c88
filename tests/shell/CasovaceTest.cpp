// The main window's timers walk the open plan windows: nothing without a window, one step
// per project however many windows show it. And the GPS panel's accuracy symbol.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FormularOknaZaznam.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "shell/StavAkci.h"
#include "shell/ui/HlavniOkno.h"

namespace {

TEST(Casovace, ShadowStepOncePerProjectAndNothingWithoutWindows) {
    tZaznamDialogu z;
    THlavniOkno okno;
    std::vector<tProjekt *> kroky;
    THlavniOkno::NastavKrokAnimace([&](tProjekt *p) { kroky.push_back(p); });
    okno.AnimaceStinuTimer();
    EXPECT_TRUE(kroky.empty());
    tProjekt *a = okno.PridejProjekt(std::make_unique<tProjekt>());
    tProjekt *b = okno.PridejProjekt(std::make_unique<tProjekt>());
    tZaznamovyFormular f1(a, toPudorys), f2(a, toAxonometrie), f3(b, toPudorys);
    okno.AnimaceStinuTimer();
    EXPECT_EQ(kroky, (std::vector<tProjekt *>{a, b}));
    THlavniOkno::NastavKrokAnimace({});
    for (auto *f : {&f1, &f2, &f3}) f->Uvolni();
}

TEST(Casovace, GpsAccuracySymbol) {
    struct {
        double m;
        uint32_t barva;
    } pripady[] = {{0, 0x00FF00}, {5, 0x00FF00}, {5.01, 0xFFFF00}, {10, 0xFFFF00}, {15, 0xFFA500}, {15.01, 0xFF0000}};
    for (const auto &c : pripady) EXPECT_EQ(StavAkci::BarvaPresnosti(c.m), c.barva) << c.m;
}

} // namespace
