// Plants in 3D: which way a plant is drawn in which view, its fallback, and how tall a
// perennial stands in a month.
#include <gtest/gtest.h>

#include "canvas/PlatnoDat.h"
#include "elements/landscape/Rostlina3D.h"
#include "plantdb/DrevinyDat.h"
#include "project/Par3D.h"

TEST(Rostlina3D, DrawingStyleByView) {
    // The views as the 3D windows set them up: a perspective level or tilted, an axonometry
    // seen from low or from high above, and the shadow pass.
    enum tPohled { persp, perspStrma, stiny, axon, axonStrma };
    tParPerspektivaObj rovna, strma;
    strma.SetSklonPohledu(60);
    tParAxonometrieObj nizka, vysoka;
    nizka.SetNadhled(30);
    vysoka.SetNadhled(70);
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
        // Flat pictures stand where the view is not steep: a perspective below 50 degrees of
        // tilt, an axonometry below 60 degrees of elevation; the shadow pass needs solids.
        {true, kr_StareKresby, kr_Stinovane, stiny, kr_Stinovane},
        {true, kr_NoveKresby, kr_Stinovane, axon, kr_NoveKresby},
        {true, kr_StareKresby, kr_Stinovane, axon, kr_StareKresby},
        {true, kr_NoveKresby, kr_Stinovane, axonStrma, kr_Stinovane},
        {true, kr_StareKresby, kr_Stinovane, axonStrma, kr_Stinovane},
        {true, kr_NoveKresby, kr_Stinovane, perspStrma, kr_Stinovane},
        {true, kr_3dModely, kr_Stinovane, axonStrma, kr_3dModely},
        {true, kr_Nezadano, kr_NoveKresby, persp, kr_Stinovane},
    };
    for (const auto &c : pripady) {
        tPlatno Kde;
        Kde.Perspektiva = c.pohled == persp || c.pohled == perspStrma || c.pohled == stiny;
        Kde.Par3D = c.pohled == persp ? static_cast<tPar3D0Obj *>(&rovna)
                    : c.pohled == perspStrma ? static_cast<tPar3D0Obj *>(&strma)
                    : c.pohled == stiny ? static_cast<tPar3D0Obj *>(&rovna)
                    : c.pohled == axon ? static_cast<tPar3D0Obj *>(&nizka)
                                       : static_cast<tPar3D0Obj *>(&vysoka);
        Kde.Co = c.pohled == stiny ? tZobrazitCasti(1u << zcStin) : tZobrazitCasti(1u << zc3D);
        EXPECT_EQ(Rostlina3D::DejZpusobKresleni3D(&Kde, c.nlq, c.prvek, c.vykres), c.cekany)
            << c.nlq << " " << int(c.prvek) << " " << int(c.vykres) << " " << int(c.pohled);
    }
    // The limits themselves: 50 degrees of tilt either way, 60 of elevation.
    struct {
        bool perspektiva;
        double uhel;
        bool smi;
    } meze[] = {{true, 49.9, true}, {true, 50, false}, {true, -49.9, true}, {true, -50, false},
                {false, 59.9, true}, {false, 60, false}, {false, 0, true}};
    for (const auto &m : meze) {
        tPlatno Kde;
        tParPerspektivaObj p;
        tParAxonometrieObj a;
        p.SetSklonPohledu(m.uhel);
        a.SetNadhled(m.uhel);
        Kde.Perspektiva = m.perspektiva;
        Kde.Par3D = m.perspektiva ? static_cast<tPar3D0Obj *>(&p) : &a;
        EXPECT_EQ(Rostlina3D::SmiKresleneTvary(&Kde), m.smi) << m.perspektiva << " " << m.uhel;
    }
    // A plan context has no 3D parameters: pictures may be drawn.
    tPlatno plan;
    EXPECT_TRUE(Rostlina3D::SmiKresleneTvary(&plan));
    EXPECT_FALSE(Rostlina3D::SmiKresleneTvary(nullptr));
}

TEST(Rostlina3D, FallbackStyle) {
    struct {
        tKresleniRostlin vykres;
        bool perspektiva, stiny;
        tKresleniRostlin cekany;
    } pripady[] = {
        // A tree model that cannot be drawn falls back to the new drawings where they may show
        // (not in an axonometry seen from steeply above).
        {kr_3dModely, true, false, kr_NoveKresby},
        {kr_3dModely, false, false, kr_Stinovane},
        {kr_NoveKresby, true, true, kr_NoveKresby},
        {kr_StareKresby, true, false, kr_StareKresby},
        {kr_StareKresby, true, true, kr_Stinovane},
        {kr_Stinovane, true, false, kr_Stinovane},
    };
    tParPerspektivaObj persp;
    tParAxonometrieObj axon;
    axon.SetNadhled(75);
    for (const auto &c : pripady) {
        tPlatno Kde;
        Kde.Perspektiva = c.perspektiva;
        Kde.Par3D = c.perspektiva ? static_cast<tPar3D0Obj *>(&persp) : &axon;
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
