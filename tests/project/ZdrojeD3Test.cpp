// The project's settings as the 3D drawing and the drawing context read them once the project
// has registered itself: the colour setting of each kind, the sun azimuth of the view being
// drawn, the thick-line switches for screen and print.
#include <gtest/gtest.h>

#include "canvas/PlatnoDat.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/ZdrojeD3.h"
#include "common/Registrovano.h"

// The 3D header declares a colour-setting type of the same name as the drawing settings' one,
// so this test names the one operation it drives itself.
namespace D3 {
void NastavRezimBarev(tPlatno *Kde, int druh, bool standard);
}

namespace {
class ZdrojeD3Test : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::Projekt> registrace;
    tProjekt p;
    tPlatno kde;
};
} // namespace

TEST_F(ZdrojeD3Test, ColourSettingOfEachKindComesFromTheDrawingSettings) {
    p.Vykres.BarvyRostliny.Rezim = trbSeda;
    p.Vykres.BarvyRostliny.Min = 10;
    p.Vykres.BarvyRostliny.Max = 200;
    p.Vykres.BarvyTeren.Rezim = trbStandardni;
    p.Vykres.BarvyTeren.Min = 40;
    p.Vykres.BarvyTeren.Max = 99;
    p.Vykres.BarvyOstatni.Rezim = trbBila;
    kde.Projekt = &p;
    const struct {
        int druh;
        bool standard;
        tRezimBarev0 rezim;
        int bias, scale;
    } pripady[] = {
        {0, false, trbSeda, 10, 191},
        {1, false, trbStandardni, 40, 60},
        {2, false, trbBila, 0, 256},
        {0, true, trbStandardni, 0, 256},  // the standard colours whatever the setting
        {3, false, trbSeda, 0, 256},       // kind 3 is always grey
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.druh);
        D3::NastavRezimBarev(&kde, c.druh, c.standard);
        EXPECT_EQ(kde.D3_OpenGlRezimBarev, c.rezim);
        EXPECT_EQ(kde.D3_OpenGlColorBias, c.bias);
        EXPECT_EQ(kde.D3_OpenGlColorScale, c.scale);
    }
}

TEST_F(ZdrojeD3Test, SunAzimuthOfTheViewBeingDrawn) {
    tParPerspektivaObj perspektiva;
    perspektiva.Slunce.HorUhel = 1.25;
    tParAxonometrieObj axonometrie;
    axonometrie.Slunce.HorUhel = -0.5;
    EXPECT_DOUBLE_EQ(ZdrojeD3::SlunceAzimut(&perspektiva), 1.25);
    EXPECT_DOUBLE_EQ(ZdrojeD3::SlunceAzimut(&axonometrie), -0.5);
    // The stored parameters alone carry no sun.
    tParPerspektiva0Obj ulozene;
    EXPECT_DOUBLE_EQ(ZdrojeD3::SlunceAzimut(&ulozene), 0);
    EXPECT_DOUBLE_EQ(ZdrojeD3::SlunceAzimut(nullptr), 0);
    p.Vykres.Sever = -30;
    EXPECT_DOUBLE_EQ(ZdrojeD3::Sever(&p), -30);
}

TEST_F(ZdrojeD3Test, ThickLinesFollowTheProjectForScreenAndPrint) {
    kde.Projekt = &p;
    for (const bool obrazovka : {true, false})
        for (const bool tisk : {true, false}) {
            p.Vykres.SilneCaryObr = obrazovka;
            p.Vykres.SilneCaryPrn = tisk;
            kde.Tisk = false;
            EXPECT_EQ(kde.SilneCaryZapnuty(), obrazovka);
            kde.Tisk = true;
            EXPECT_EQ(kde.SilneCaryZapnuty(), tisk);
        }
}
