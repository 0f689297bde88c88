// Faces kept in arrays on a real (Mesa) context: elements of every kind family drawn in a
// perspective scene from their kept faces look as when drawn face by face and follow an edit
// and a drawing setting that shapes them; solids, given texture coordinates, built-in patterns
// and colours are caught as drawn, drawing the kept faces leaves the OpenGL state as it found
// it, shadows fall from kept faces, and what the arrays cannot hold fails the catch.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "canvas/DynAxy.h"
#include "common/RozdilObrazu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "common/Registrovano.h"
#include "elements/structures/Stavby.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

namespace {

constexpr int kSirkaUm = 240, kVyskaUm = 160;

int RuznychPixeluUm(const QImage &a, const QImage &b) { return RozdilObrazu::RuznychPixelu(a, b); }

// Straight down on the 4.8 x 3.2 m rectangle from the origin, with the depth test.
void PohledNa48x32Um() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 4.8, 0, 3.2, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
}

// One element of a kind in front of the eye; kinds drawn along lines get a small closed
// outline so that they show.
struct tScenaUm {
    explicit tScenaUm(int16_t kod) : gl(kSirkaUm, kVyskaUm, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        prvek = VytvorPrvekPodleKodu(kod, &p);
        if (!prvek) return;
        if (auto *l = dynamic_cast<tLomenice *>(prvek); l && l->DejPocetCar() == 0) {
            std::vector<tVrchol> v;
            for (int k = 0; k < 6; ++k) {
                const double a = -k * M_PI / 3;
                v.push_back({1.2 * std::cos(a), 1.2 * std::sin(a), 0});
            }
            l->VytvorCaru(int32_t(v.size()), v.data(), 0xF009);
        }
        prvek->Move(0, 6);
        prvek->SetIdPrvku(1);
        p.VsechnyPrvky.Add(prvek);
        par.VyskaDleTerenu = false;
        par.StredX = 0;
        par.StredY = 0;
        par.StredZ = 1.8;
        par.SetSklonPohledu(12);
        kde.Projekt = &p;
        kde.Perspektiva = true;
        kde.Par3D = &par;
    }
    ~tScenaUm() {
        p.VsechnyPrvky.FreeObjectsAndClear();
        Scena3D::UchovavatModelyPrvku = true;
    }
    QImage Snimek(bool uchovat) {
        Scena3D::UchovavatModelyPrvku = uchovat;
        bool prerusil = false;
        const QRect r(0, 0, kSirkaUm, kVyskaUm);
        p.Prekresli_GL_Persp(&kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        Scena3D::UchovavatModelyPrvku = true;
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    tObjektOpengl gl;
    tProjekt p;
    tParPerspektivaObj par;
    tPlatno kde;
    tObjektHT *prvek = nullptr;
};

} // namespace

TEST(KeptFacesGl, EveryKindFamilyDrawsFromItsKeptFacesAsFaceByFaceAndFollowsEdits) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt> registrace;
    struct tPripad {
        int16_t kod;
        const char *nazev;
        void (*priprav)(tObjektHT &) = nullptr;
    };
    const tPripad pripady[] = {
        {kpCesta, "path"},
        {kpZpevnenaPlocha, "paved area"},
        {kpJezirko, "pond"},
        {kpPlot, "fence"},
        {kpPalisada, "palisade"},
        {kpZidka, "wall"},
        {kpPodezdenyPlot, "fence on a wall"},
        {kpStavba, "building"},
        // Without its see-through low walls: a hatch minified that much shows moiré, which any
        // rounding of its texture coordinates moves.
        {kpAltan, "gazebo", [](tObjektHT &o) { dynamic_cast<tAltan &>(o).VyskaSten = 0; }},
        {kpPergola, "pergola"},
        {kpBazen, "pool"},
        {kpKasna, "fountain"},
        {kpJinaStavba, "other building"},
        {kpLavicka, "bench"},
        {kpLampa, "lamp"},
        {kpHoupacka, "swing"},
        {kpSlunecnik, "parasol"},
        {kpMustek, "footbridge"},
        {kpSchody, "stairs"},
        {kpKamen, "rock"},
        {kpTrelaz, "trellis"},
    };
    const int pixelu = kSirkaUm * kVyskaUm;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tScenaUm s(c.kod);
        ASSERT_NE(s.prvek, nullptr);
        if (c.priprav) c.priprav(*s.prvek);
        MglTexturyCache().GenTextures();
        const QImage cerstvy = s.Snimek(false);
        const QImage zachyceny = s.Snimek(true), uchovany = s.Snimek(true);
        // Every one of these is held by the arrays whole.
        EXPECT_EQ(Scena3D::UlozenyModel(s.prvek), Scena3D::tUlozenyModel::Pole);
        // The element shows at all, so that equal pictures say something.
        QImage prazdna;
        {
            tObjektHT *o = s.p.VsechnyPrvky.GetItem(0);
            s.p.VsechnyPrvky.Remove(o);
            prazdna = s.Snimek(false);
            s.p.VsechnyPrvky.Add(o);
        }
        EXPECT_GT(RuznychPixeluUm(cerstvy, prazdna), 30);
        // Points rounded to floats once more than OpenGL rounds them may move an edge pixel.
        // The frame that catches the faces may differ a little more (a pergola's by under 1% of
        // its pixels); the frames after it draw what drawing face by face does.
        const auto porovnej = [&](const QImage &zachycujici, const QImage &uchovany, const QImage &cerstvy) {
            EXPECT_LT(RuznychPixeluUm(zachycujici, cerstvy), pixelu / 100);
            EXPECT_LT(RuznychPixeluUm(uchovany, cerstvy), pixelu / 500);
        };
        porovnej(zachyceny, uchovany, cerstvy);
        EXPECT_EQ(RuznychPixeluUm(s.Snimek(true), uchovany), 0);

        // A move and a setting of the drawing that changes how the faces look: the kept faces
        // follow both.
        s.prvek->Move(0.6, 6.4);
        const QImage posunuty = s.Snimek(true), posunutyUchovany = s.Snimek(true), posunutyCerstvy = s.Snimek(false);
        EXPECT_GT(RuznychPixeluUm(posunutyUchovany, uchovany), 30);
        porovnej(posunuty, posunutyUchovany, posunutyCerstvy);
        s.p.Vykres.BarvyOstatni.Min = 120;  // paler colours, textures included
        const QImage bledy = s.Snimek(true), bledyUchovany = s.Snimek(true), bledyCerstvy = s.Snimek(false);
        EXPECT_GT(RuznychPixeluUm(bledyUchovany, posunutyUchovany), 30);
        porovnej(bledy, bledyUchovany, bledyCerstvy);
        MglTexturyCache().DeleteTextures();
    }
}

TEST(KeptFacesGl, SolidsCoordinatesPatternsAndColoursAreCaughtAsDrawnAndStateIsRestored) {
    // Straight on from the front, 50 px per metre: a cone with its lids and a sphere under a
    // built-in pattern, a quad strip with given coordinates under a hatch material, and an
    // unlit red triangle.
    tObjektOpengl gl(kSirkaUm, kVyskaUm, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    MglTexturyCache().GenTextures();
    tPlatno kde;
    kde.Co = 1u << zc3D;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2.4, 2.4, -0.4, 2.8, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(20, 1, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    tMaterial sraf;
    sraf.SetBarva(9, 5, 0);  // a hatch tile: texture coordinates matter
    const auto kresli = [&] {
        // The built-in fence pattern, coarse enough not to alias, round a cone with its lids
        // and a sphere.
        glPushMatrix();
        glTranslated(-1.2, 0, 0);
        D3::NastavRezimBarev(&kde, 2, false);
        D3::PripravVestavenouTexturu(&kde, 1, 1);
        glEnable(GL_TEXTURE_2D);
        D3::VykresliValec(&kde, false, true, 0.5, 0.3, 1.5, 16, 2);
        glTranslated(0, 2.0, 0);
        D3::VykresliValec(&kde, false, true, 0.4, -1, 0, 12, 1);
        glPopMatrix();
        D3::ZapniTextury(false);
        // The hatch on a quad strip with coordinates given, no texture planes.
        sraf.mglPriprav(&kde);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        D3::ZBegin(GL_QUAD_STRIP);
        D3::ZNormal(0, 0, 1);
        for (int i = 0; i <= 4; ++i) {
            D3::ZTexCoord(float(i) * 0.5f, 0);
            D3::ZVertex(0.2 + i * 0.3, 0, 0);
            D3::ZTexCoord(float(i) * 0.5f, 1.5f);
            D3::ZVertex(0.2 + i * 0.3, 1.5, 0);
        }
        D3::ZEnd();
        D3::ZapniTextury(false);
        glDisable(GL_LIGHTING);
        D3::NastavBarvuRGB(&kde, 200, 30, 30);
        const float trojuhelnik[9] = {1.6f, 1.8f, 0, 2.2f, 1.8f, 0, 1.9f, 2.6f, 0};
        D3::VykresliPolygon(&kde, 3, trojuhelnik, false);
        glEnable(GL_LIGHTING);
        D3::NastavBarvuRGB(&kde, 10, 120, 40);  // the colour left for what comes after
    };
    const auto obraz = [&] {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    };
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    kresli();
    const QImage cerstvy = obraz();
    GLfloat barvaPoKresleni[4];
    glGetFloatv(GL_CURRENT_COLOR, barvaPoKresleni);

    D3::tZachycenaGeometrie g;
    {
        D3::tZachyt z(g, false);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kresli();
        ASSERT_TRUE(z.Uspel());
    }
    // Nothing was drawn while the faces were caught.
    QImage bila(cerstvy.size(), cerstvy.format());
    bila.fill(QColor(128, 128, 128));
    EXPECT_EQ(RuznychPixeluUm(obraz(), bila), 0);
    EXPECT_GT(RuznychPixeluUm(cerstvy, bila), 1000);
    EXPECT_GT(g.PocetTrojuhelniku(), 16 * 2 * 2 + 12 * 6 * 2);

    // Drawn in a state of its own, the kept faces set and then restore what they need.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(1, 2, 3);
    glDisable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glMatrixMode(GL_PROJECTION);
    g.Vykresli(&kde);
    GLint rezim = 0, dveStrany = 0;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &dveStrany);
    EXPECT_EQ(rezim, GL_PROJECTION);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(dveStrany, GL_FALSE);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    GLfloat barva[4];
    glGetFloatv(GL_CURRENT_COLOR, barva);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(barva[i], barvaPoKresleni[i]);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.Vykresli(&kde);
    const QImage uchovany = obraz();
    EXPECT_LT(RuznychPixeluUm(uchovany, cerstvy), kSirkaUm * kVyskaUm / 500);
    // The red fan kept its own colour and the unlit state it was drawn in.
    const QColor fan = uchovany.pixelColor(int((1.9 + 2.4) * 50), int((0.4 + 2.0) * 50));
    EXPECT_NEAR(fan.red(), 200, 3);
    EXPECT_NEAR(fan.green(), 30, 3);
    MglTexturyCache().DeleteTextures();
}

TEST(KeptFacesGl, WhatTheArraysCannotHoldFailsTheCatch) {
    tObjektOpengl gl(64, 64, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    tPlatno kde;
    struct tPripad {
        const char *nazev;
        void (*kresli)(tPlatno &);
    };
    const tPripad pripady[] = {
        {"a line", [](tPlatno &k) {
             tmglDynAxyz_D c;
             c.LineToXYZ(0, 0, 0);
             c.LineToXYZ(1, 1, 0);
             D3::VykresliCaru(&k, c, false);
         }},
        {"a texture made for the drawing", [](tPlatno &k) {
             const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
             D3::NahrajTexturuKresby(&k, 2, 2, px, 1);
             D3::ZapniTextury(true);
             const float t[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
             D3::VykresliPolygon(&k, 3, t, false);
             D3::ZapniTextury(false);
         }},
        {"a texture no material binds", [](tPlatno &k) {
             glEnable(GL_TEXTURE_2D);
             const float t[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
             D3::VykresliPolygon(&k, 3, t, false);
             glDisable(GL_TEXTURE_2D);
         }},
        {"a scaled model", [](tPlatno &k) {
             glPushMatrix();
             glScaled(2, 1, 1);
             const float t[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
             D3::VykresliPolygon(&k, 3, t, false);
             glPopMatrix();
         }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        D3::tZachycenaGeometrie g;
        {
            D3::tZachyt z(g, false);
            const float t[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
            D3::VykresliPolygon(&kde, 3, t, false);
            EXPECT_TRUE(z.Uspel());
            c.kresli(kde);
            EXPECT_FALSE(z.Uspel());
        }
        // A failed catch keeps nothing and no receiver stays behind it.
        EXPECT_TRUE(g.Prazdna());
        EXPECT_EQ(D3::AktPrijemcePloch(), nullptr);
    }
}


TEST(KeptFacesGl, ShadowsFallFromKeptFacesAsFromFaceByFace) {
    // The shadow pass flattens the scene onto the ground with a matrix that cannot be inverted
    // (seen level, not even nearly: the catch cannot start under it); its faces are kept all the
    // same and their shadow lands where drawing face by face puts it.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt> registrace;
    const struct {
        int16_t kod;
        const char *nazev;
    } pripady[] = {{kpZidka, "wall"}, {kpStavba, "building"}, {kpLavicka, "bench"}, {kpKamen, "rock"}};
    const int pixelu = kSirkaUm * kVyskaUm;
    constexpr uint8_t kStin = 1u << zcStin;
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tScenaUm s(c.kod);
        ASSERT_NE(s.prvek, nullptr);
        s.par.SetSklonPohledu(0);
        s.p.Stiny.ZSirka = {50, 0};
        s.p.Stiny.Cas = {15, 0};
        MglTexturyCache().GenTextures();
        s.p.Stiny.Akt = false;
        const QImage bezStinu = s.Snimek(false);
        s.p.Stiny.Akt = true;
        GLint hloubka = 0, hloubkaPo = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &hloubka);
        const QImage cerstvy = s.Snimek(false);
        const QImage zachyceny = s.Snimek(true), uchovany = s.Snimek(true);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &hloubkaPo);
        EXPECT_EQ(hloubkaPo, hloubka);
        // The shadow shows, and the shadow pass drew from arrays.
        EXPECT_GT(RuznychPixeluUm(cerstvy, bezStinu), 100);
        EXPECT_EQ(Scena3D::UlozenyModel(s.prvek, kStin), Scena3D::tUlozenyModel::Pole);
        EXPECT_LT(RuznychPixeluUm(zachyceny, cerstvy), pixelu / 100);
        EXPECT_LT(RuznychPixeluUm(uchovany, cerstvy), pixelu / 500);
        // A move takes the kept shadow along.
        s.prvek->Move(0.8, 6.2);
        const QImage posunuty = s.Snimek(true), posunutyCerstvy = s.Snimek(false);
        EXPECT_GT(RuznychPixeluUm(posunuty, uchovany), 30);
        EXPECT_LT(RuznychPixeluUm(s.Snimek(true), posunutyCerstvy), pixelu / 500);
        MglTexturyCache().DeleteTextures();
    }
}

TEST(KeptFacesGl, PlainColourTilesAreKeptAsTheirColoursWithoutATextureOrInTheColourTexture) {
    // Two quads side by side straight on, each under its own material. Faces whose tile is one
    // colour and which are white and unlit are kept in the tile's colour without a texture,
    // all such faces in one batch; lit or coloured faces under such tiles are kept with texels
    // of the colour texture, all of them in one batch; a hatch keeps its own texture. Each way
    // the kept faces must give the pixels the faces gave.
    tObjektOpengl gl(kSirkaUm, kVyskaUm, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    MglTexturyCache().GenTextures();
    tPlatno kde;
    kde.Co = 1u << zc3D;
    PohledNa48x32Um();
    glDisable(GL_CULL_FACE);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    struct tPripad {
        const char *nazev;
        uint8_t srafyLeva;      // hatch of the left quad's material (0: plain colour)
        bool osvetleni;
        bool tonovana;          // the faces are drawn grey, not white
        uint8_t minimum;        // of the colour mode: above 0 the tiles go up paler
        int jednobarevnych;     // quads kept in their colour without a texture
        int vAtlasu;            // quads kept with texels of the colour texture
    };
    const tPripad pripady[] = {
        {"two plain colours", 0, false, false, 0, 2, 0},
        {"paler colours", 0, false, false, 120, 2, 0},
        {"a hatch on a background beside a plain colour", 5, false, false, 0, 1, 0},
        {"lit", 0, true, false, 0, 0, 2},
        // The texels are the tiles as uploaded: the mode's transfer must not pale them twice.
        {"lit, paler colours", 0, true, false, 120, 0, 2},
        {"lit, a hatch beside a plain colour", 5, true, false, 0, 0, 1},
        {"grey faces", 0, false, true, 0, 0, 2},
        {"grey lit faces", 0, true, true, 0, 0, 2},
    };
    GLuint jinaTextura = 0;
    glGenTextures(1, &jinaTextura);
    D3::tZachycenaGeometrie posledni;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMaterial leva, prava;
        leva.SetBarva(9, c.srafyLeva, 0);
        if (c.srafyLeva != 0) leva.Barva2Bgra = 0xFFE0E0A0u;  // lines on a background: opaque, two colours
        prava.SetBarva(40, 0, 0);
        const auto kresli = [&] {
            tRezimBarevD3 r;
            r.Min = c.minimum;
            D3::NastavRezimBarevZNastaveni(&kde, r, c.minimum == 0, false);
            if (c.osvetleni)
                glEnable(GL_LIGHTING);
            else
                glDisable(GL_LIGHTING);
            const tMaterial *m[2] = {&leva, &prava};
            for (int i = 0; i < 2; ++i) {
                m[i]->mglPriprav(&kde);
                // The quads stand as a wall along plan x does.
                D3::NastavTexturuSvisle(0, 1, 0, 1);
                if (c.tonovana) glColor3ub(160, 160, 160);
                const float x = 0.4f + 2.2f * float(i);
                const float q[12] = {x, 0.4f, 0, x + 1.8f, 0.4f, 0, x + 1.8f, 2.8f, 0, x, 2.8f, 0};
                glNormal3f(0, 0, 1);
                D3::VykresliPolygon(&kde, 4, q, false);
                D3::ZapniTextury(false);
            }
            glDisable(GL_LIGHTING);
        };
        const auto obraz = [&] {
            QImage i;
            gl.StahniVysledekRgba(i, false);
            return i;
        };
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kresli();
        const QImage cerstvy = obraz();
        D3::tZachycenaGeometrie g;
        {
            D3::tZachyt z(g, true);
            kresli();
            ASSERT_TRUE(z.Uspel());
        }
        int jednobarevne = 0, vAtlasu = 0, sTexturou = 0;
        for (const auto &d : g.Davky()) {
            if (d.Jednobarevna) {
                jednobarevne += int(d.Body.size() / 9 / 2);
                EXPECT_FALSE(d.MaMaterial);
            } else if (d.Atlas) {
                vAtlasu += int(d.Body.size() / 9 / 2);
                EXPECT_FALSE(d.MaMaterial);
                EXPECT_EQ(d.Textury.size() * 3, d.Body.size() * 2);
            } else if (d.Textura) {
                ++sTexturou;
            }
        }
        EXPECT_EQ(jednobarevne, c.jednobarevnych);
        EXPECT_EQ(vAtlasu, c.vAtlasu);
        // The plain faces share one batch, so do those in the colour texture; every other quad
        // keeps its material's batch.
        const int sdilenych = c.jednobarevnych + c.vAtlasu;
        EXPECT_EQ(int(g.Davky().size()), (c.jednobarevnych > 0 ? 1 : 0) + (c.vAtlasu > 0 ? 1 : 0) + 2 - sdilenych);
        EXPECT_EQ(sTexturou, 2 - sdilenych);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The texture bound before stays bound after the kept faces.
        glBindTexture(GL_TEXTURE_2D, jinaTextura);
        g.Vykresli(&kde);
        if (c.srafyLeva == 0) {
            GLint navazana = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &navazana);
            EXPECT_EQ(GLuint(navazana), jinaTextura);
        }
        // The lighting as found (off), textures and their coordinates off.
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
        const QImage uchovany = obraz();
        // Every pixel read below lies inside both pictures.
        ASSERT_EQ(uchovany.size(), QSize(kSirkaUm, kVyskaUm));
        ASSERT_EQ(cerstvy.size(), uchovany.size());
        EXPECT_LT(RuznychPixeluUm(uchovany, cerstvy), kSirkaUm * kVyskaUm / 500);
        // Inside each quad the very colour, not one rounded differently.
        EXPECT_EQ(uchovany.pixelColor(175, 80), cerstvy.pixelColor(175, 80));
        EXPECT_NE(cerstvy.pixelColor(175, 80), QColor(128, 128, 128));
        if (c.srafyLeva == 0) {
            EXPECT_EQ(uchovany.pixelColor(65, 80), cerstvy.pixelColor(65, 80));
            EXPECT_NE(cerstvy.pixelColor(65, 80), cerstvy.pixelColor(175, 80));
        }
        // With textures turned off the kept faces look as the faces drawn so: white, or their
        // own colour lit.
        if (sdilenych > 0) {
            D3::TexturyPotlaceny = true;
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            kresli();
            const QColor bezTextur = obraz().pixelColor(175, 80);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            g.Vykresli(&kde);
            D3::TexturyPotlaceny = false;
            if (c.jednobarevnych > 0) EXPECT_EQ(bezTextur, QColor(255, 255, 255));
            EXPECT_NE(bezTextur, cerstvy.pixelColor(175, 80));
            EXPECT_EQ(obraz().pixelColor(175, 80), bezTextur);
        }
        if (c.vAtlasu == 2) posledni = g;
    }
    glDeleteTextures(1, &jinaTextura);
    D3::NastavRezimBarevZNastaveni(&kde, tRezimBarevD3{}, true, false);
    MglTexturyCache().DeleteTextures();

    // Faces kept in one context and drawn in another find their colours in that context's own
    // colour texture, made at its first use there.
    ASSERT_FALSE(posledni.Prazdna());
    QImage vPrvnim;
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        posledni.Vykresli(&kde);
        glDisable(GL_LIGHTING);
        gl.StahniVysledekRgba(vPrvnim, false);
    }
    tObjektOpengl druhy(kSirkaUm, kVyskaUm, true, true, false);
    ASSERT_TRUE(druhy.Pripraveno());
    PohledNa48x32Um();
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    posledni.Vykresli(&kde);
    QImage vDruhem;
    druhy.StahniVysledekRgba(vDruhem, false);
    for (const int x : {65, 175}) {
        EXPECT_EQ(vDruhem.pixelColor(x, 80), vPrvnim.pixelColor(x, 80));
        EXPECT_NE(vDruhem.pixelColor(x, 80), QColor(128, 128, 128));
    }
    D3::NastavRezimBarevZNastaveni(&kde, tRezimBarevD3{}, true, false);
}
