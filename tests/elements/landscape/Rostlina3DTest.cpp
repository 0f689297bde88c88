// Plants in 3D: which way a plant is drawn in which view, its fallback, and how tall a
// perennial stands in a month.
#include <gtest/gtest.h>

#include "canvas/PlatnoDat.h"
#include "elements/landscape/Rostlina3D.h"
#include "plantdb/DrevinyDat.h"

TEST(Rostlina3D, DrawingStyleByView) {
    enum tPohled { persp, stiny, axon };
    struct {
        bool nlq;
        tKresleniRostlin prvek, vykres;
        tPohled pohled;
        tKresleniRostlin cekany;
    } pripady[] = {
        // Without detailed 3D plants every plant is a shaded crown.
        {false, kr_NoveKresby, kr_NoveKresby, persp, kr_Stinovane},
        {false, kr_3dModely, kr_3dModely, persp, kr_Stinovane},
        // The element's own style, else the drawing's.
        {true, kr_DleNastaveni, kr_NoveKresby, persp, kr_NoveKresby},
        {true, kr_StareKresby, kr_NoveKresby, persp, kr_StareKresby},
        // Flat pictures face a perspective's eye; the shadow pass and axonometry need solids.
        {true, kr_StareKresby, kr_Stinovane, stiny, kr_Stinovane},
        {true, kr_NoveKresby, kr_Stinovane, axon, kr_Stinovane},
        {true, kr_StareKresby, kr_Stinovane, axon, kr_Stinovane},
        {true, kr_3dModely, kr_Stinovane, axon, kr_3dModely},
        {true, kr_Nezadano, kr_NoveKresby, persp, kr_Stinovane},
    };
    for (const auto &c : pripady) {
        tPlatno Kde;
        Kde.Perspektiva = c.pohled != axon;
        Kde.Co = c.pohled == stiny ? tZobrazitCasti(1u << zcStin) : tZobrazitCasti(1u << zc3D);
        EXPECT_EQ(Rostlina3D::DejZpusobKresleni3D(&Kde, c.nlq, c.prvek, c.vykres), c.cekany)
            << c.nlq << " " << int(c.prvek) << " " << int(c.vykres) << " " << int(c.pohled);
    }
}

TEST(Rostlina3D, FallbackStyle) {
    struct {
        tKresleniRostlin vykres;
        bool perspektiva, stiny;
        tKresleniRostlin cekany;
    } pripady[] = {
        // A tree model that cannot be drawn falls back to the new drawings where they may show.
        {kr_3dModely, true, false, kr_NoveKresby},
        {kr_3dModely, false, false, kr_Stinovane},
        {kr_NoveKresby, true, true, kr_NoveKresby},
        {kr_StareKresby, true, false, kr_StareKresby},
        {kr_StareKresby, true, true, kr_Stinovane},
        {kr_Stinovane, true, false, kr_Stinovane},
    };
    for (const auto &c : pripady) {
        tPlatno Kde;
        Kde.Perspektiva = c.perspektiva;
        Kde.Co = c.stiny ? tZobrazitCasti(1u << zcStin) : tZobrazitCasti(1u << zc3D);
        EXPECT_EQ(Rostlina3D::DejNahradniZpusobKresleni3D(&Kde, c.vykres), c.cekany) << int(c.vykres);
    }
}

TEST(Rostlina3D, PerennialHeightThroughTheYear) {
    tDrevina d{};
    d.TypPolozky = 10;
    d.TrvCha.KvetyMesice[5] = 1;  // flowers in June
    struct {
        int mesic;
        bool stalezeleny;
        double faktor;
    } pripady[] = {{4, false, 0.5}, {3, false, 0.25}, {6, false, 1}, {7, false, 1}, {4, true, 1},
                   {0, false, 1},   {13, false, 1},   {2, false, 0}};
    for (const auto &c : pripady)
        EXPECT_DOUBLE_EQ(Rostlina3D::FaktorVyskyTrvalky(&d, c.mesic, c.stalezeleny), c.faktor) << c.mesic;
    EXPECT_DOUBLE_EQ(Rostlina3D::FaktorVyskyTrvalky(nullptr, 4, false), 1);
    // Flowering from March: nothing to grow toward, full height.
    tDrevina brzka{};
    brzka.TrvCha.KvetyMesice[2] = 1;
    EXPECT_DOUBLE_EQ(Rostlina3D::FaktorVyskyTrvalky(&brzka, 2, false), 1);
}
