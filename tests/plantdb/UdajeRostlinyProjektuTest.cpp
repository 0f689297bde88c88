// The plant record's label settings travel both ways through the project's accessor, and a
// change through it leaves the rest of the record alone.
#include <gtest/gtest.h>

#include "plantdb/Rostlina.h"
#include "plantdb/UdajeRostlinyProjektu.h"
#include "common/Registrovano.h"

TEST(UdajeRostlinyProjektu, LabelSettingsRoundTripAndNothingElseChanges) {
    tRostlinaObj r;
    r.Par = 0x43;
    r.Vek = 7;
    r.Kota.x1 = 1.5;
    r.Kota.y2 = -2;
    r.Kota.par = 2;
    r.Kota.Zarovnani = 3;
    r.KotaUhel = 0.25;
    r.KotaVzdyDovnitr = true;
    const tUdajeRostlinyProjektu u;
    tStitekRostliny s = u.DejStitek(&r);
    EXPECT_EQ(s.Par, 0x43);
    EXPECT_EQ(s.x1, 1.5);
    EXPECT_EQ(s.y2, -2);
    EXPECT_EQ(s.KotaPar, 2);
    EXPECT_EQ(s.Zarovnani, 3);
    EXPECT_EQ(s.KotaUhel, 0.25);
    EXPECT_TRUE(s.KotaVzdyDovnitr);
    EXPECT_FALSE(s.KotaPresKmen);
    s.Par &= ~0x40;
    s.x2 = 9;
    s.KotaPresKmen = true;
    u.NastavStitek(&r, s);
    EXPECT_EQ(r.Par, 0x03);
    EXPECT_EQ(r.Kota.x2, 9);
    EXPECT_TRUE(r.KotaPresKmen);
    EXPECT_EQ(r.Vek, 7);
    EXPECT_EQ(r.Kota.x1, 1.5);
    // The program's accessor is installed once.
    IUdajeRostliny *const predtim = RozhraniPrvku::UdajeRostliny();
    {
        const tRegistrovano<tKrokRegistrace::RostlinyProjektu> registrace;
        EXPECT_NE(RozhraniPrvku::UdajeRostliny(), nullptr);
    }
    EXPECT_EQ(RozhraniPrvku::UdajeRostliny(), predtim);
}
