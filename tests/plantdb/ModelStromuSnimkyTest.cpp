// The keys of tree snapshots: what is quantised, what shares a picture, where it lies.
#include <gtest/gtest.h>

#include "core/UNIBajty.h"
#include "plantdb/ModelStromuSnimky.h"

using namespace ModelStromuSnimky;

TEST(ModelStromuSnimky, Quantisation) {
    const struct {
        double a;
        int trida;
    } uhly[] = {{0, 26}, {37, 26}, {38, 47}, {53, 47}, {54, 60}, {66, 60}, {70, 73}, {79.9, 73}, {80, 85}, {90, 85}};
    for (const auto &u : uhly) EXPECT_EQ(SjednotNadhled(u.a), u.trida) << u.a;
    const int vysky[][2] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {199, 181}, {200, 181}, {250, 181}, {256, 362}, {2000000000, 32767}};
    for (const auto &v : vysky) EXPECT_EQ(SjednotVysku(v[0]), v[1]) << v[0];
    const int velikosti[][2] = {{-3, 5}, {5, 5}, {6, 10}, {14, 10}, {15, 20}, {99, 100}, {100, 100}, {250, 100}};
    for (const auto &v : velikosti) EXPECT_EQ(SjednotVelikostProcent(v[0]), v[1]) << v[0];
    // (ratio, standard ratio, class): the standard ratio stays exact.
    const int pomery[][3] = {{73, 73, 73}, {73, 80, 70}, {5, 80, 5}, {3, 80, 5}, {100, 80, 100}, {101, 80, 100},
                             {130, 80, 140}, {137, 137, 137}, {6, 80, 10}};
    for (const auto &p : pomery) EXPECT_EQ(SjednotPomerStran(p[0], p[1]), p[2]) << p[0];
}

TEST(ModelStromuSnimky, KeysAndPaths) {
    const QByteArray hash(20, '\x5A');
    tKlicSnimku a;
    a.HashDefinice = &hash;
    a.Seminko = 9;
    a.Tvar = tTvar{2, {60, 100}, {5, 50}};
    a.Nadhled = 38;
    a.VelikostProcent = 57;
    a.Pomer = 83;
    a.StandardniPomer = 70;
    a.BarvaListu = 57;
    a.BarvaKury = 40;
    const QByteArray k = Klic(a);
    ASSERT_EQ(k.size(), 4 + 20 + 4 + 11 + 2 + 2 + 4 + 4);
    // Flower and fruit colours, and values of one class, share the picture.
    tKlicSnimku b = a;
    b.BarvaKvetu = 12;
    b.BarvaPlodu = 3;
    b.Nadhled = 53;
    b.VelikostProcent = 64;
    b.Pomer = 84;
    EXPECT_EQ(Klic(b), k);
    for (auto zmena : {+[](tKlicSnimku &x) { x.Nadhled = 54; }, +[](tKlicSnimku &x) { x.Pomer = 70; },
                       +[](tKlicSnimku &x) { x.BarvaListu = 0; }, +[](tKlicSnimku &x) { x.Seminko = 10; },
                       +[](tKlicSnimku &x) { x.HashDefinice = nullptr; }}) {
        tKlicSnimku c = a;
        zmena(c);
        EXPECT_NE(Klic(c), k);
    }
    const QString text = UNI::BajtyNaHexSkupiny(UNI::Sha1Bajtu(k));
    EXPECT_EQ(CestaSnimku("/d/Snimky-c/", k), "/d/Snimky-c/" + text.left(2) + "/" + text + ".dat");
}
