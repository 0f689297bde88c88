// The OpenGL texture cache on a real context: slot counts, least-recently-used loading,
// mipmaps, row layout of converted pictures in every colour mode, and a material's hatch.
#include "canvas/gl/D3.h"
#include "canvas/textury/Material.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/PlatnoDat.h"
#include "canvas/textury/TexturyCache.h"
#include "core/ConfigDat.h"
#include "canvas/textury/TexturyDat.h"
#include "core/HsvUtil.h"
#include "core/Slozky.h"

#include <QTemporaryDir>

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

struct tPlocha {
    explicit tPlocha(int w, int h) : gl(w, h, false, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, w, 0, h, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    QImage Obraz() {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    tObjektOpengl gl;
};

// A quad with explicit texture coordinates 0..1 over w x h pixels.
void Obdelnik(int w, int h) {
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0), glVertex2d(0, 0);
    glTexCoord2d(1, 0), glVertex2d(w, 0);
    glTexCoord2d(1, 1), glVertex2d(w, h);
    glTexCoord2d(0, 1), glVertex2d(0, h);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

struct tNastaveni {
    tNastaveni() : puvodni(ConfigDat::Config()) {}
    ~tNastaveni() { ConfigDat::Config() = puvodni; }
    tConfig puvodni;
};

}  // namespace

TEST(TexturyCacheGl, SlotyANahravani) {
    EXPECT_EQ(tMglTexturyCache::PocetSlotuZNastaveni(0), 2);
    EXPECT_EQ(tMglTexturyCache::PocetSlotuZNastaveni(5000), 1000);
    EXPECT_EQ(tMglTexturyCache::PocetSlotuZNastaveni(37), 37);
    tPlocha p(4, 4);
    tNastaveni n;
    tPlatno kde;
    ConfigDat::Config().OpenGL_TextureCacheCount = 0;
    tMglTexturyCache c;
    EXPECT_EQ(c.Stat_Uspesnost(), 100);
    c.GenTextures();
    ASSERT_EQ(c.PocetSlotu(), 2);
    QImage obr(2, 2, QImage::Format_RGB888);
    obr.fill(Qt::gray);
    std::vector<tMipMapId> klice;
    for (int id = 1; id <= 3; ++id) klice.push_back(tMipMapId::Textura(tTexturaId(0, id), 0, 256, 0, 0, 0, 2, 2));
    for (int kolo = 0; kolo < 3; ++kolo)
        for (const auto &k : klice) c.PouzijTexturu(&kde, k, &obr);
    EXPECT_EQ(c.Stat_PocetNahrati(), 9);
    EXPECT_EQ(c.Stat_PocetZasahu(), 0);
    // The two most recent stay; using them is a hit.
    EXPECT_TRUE(c.TexturaPripravena(klice[2]));
    EXPECT_TRUE(c.TexturaPripravena(klice[1]));
    EXPECT_FALSE(c.TexturaPripravena(klice[0]));
    c.GenTextures();
    c.PouzijTexturu(&kde, klice[0], &obr);
    for (int i = 0; i < 3; ++i) c.PouzijTexturu(&kde, klice[0], nullptr);
    EXPECT_EQ(c.Stat_Uspesnost(), 75);
    // A miss without a picture binds nothing and counts nothing.
    c.PouzijTexturu(&kde, klice[2], nullptr);
    EXPECT_EQ(c.Stat_PocetNahrati() + c.Stat_PocetZasahu(), 4);
    c.DeleteTextures();
    EXPECT_EQ(c.PocetSlotu(), 0);
}

TEST(TexturyCacheGl, MipmapySachovnice) {
    tPlocha p(8, 8);
    tNastaveni n;
    tPlatno kde;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    QImage s(64, 64, QImage::Format_RGB888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) s.setPixelColor(x, y, ((x + y) % 2) ? Qt::white : Qt::black);
    for (bool mipmapy : {true, false}) {
        SCOPED_TRACE(mipmapy);
        ConfigDat::Config().OpenGL_Mipmap = mipmapy;
        tMglTexturyCache c;
        c.GenTextures();
        c.PouzijTexturu(&kde, tMipMapId::Textura(tTexturaId(0, 7), 0, 256, 0, 0, 0, 64, 64), &s);
        EXPECT_EQ(c.PosledniSMipmapami(), mipmapy);
        glClear(GL_COLOR_BUFFER_BIT);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        Obdelnik(4, 4);
        const QColor px = p.Obraz().pixelColor(1, 1);
        if (mipmapy) {
            EXPECT_NEAR(px.red(), 128, 8);
            GLint min = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
            EXPECT_EQ(min, GL_LINEAR_MIPMAP_LINEAR);
        }
        c.DeleteTextures();
    }
}

TEST(TexturyCacheGl, TriPixelySirokaVeVsechRezimech) {
    tPlocha p(3, 2);
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 8;
    ConfigDat::Config().OpenGL_Mipmap = false;
    // 3 x 2 RGB: 9 bytes a row, padded to 12 for the upload.
    QImage obr(3, 2, QImage::Format_RGB888);
    const QColor barvy[2][3] = {{QColor(200, 100, 0), QColor(10, 20, 30), QColor(0, 255, 128)},
                                {QColor(255, 255, 255), QColor(90, 0, 180), QColor(1, 2, 3)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) obr.setPixelColor(x, y, barvy[y][x]);
    struct tRezim {
        const char *nazev;
        tRezimBarevD3 r;
        bool sedy, rucne;
    };
    const tRezim rezimy[] = {
        {"standard", {}, false, false},
        {"range by pixel transfer", {trbStandardni, 40, 255}, false, false},
        {"range by hand", {trbStandardni, 40, 255}, false, true},
        {"grey", {}, true, false},
        {"grey range by hand", {trbSeda, 40, 255}, false, true},
    };
    int id = 100;
    for (const auto &r : rezimy) {
        SCOPED_TRACE(r.nazev);
        tPlatno kde;
        ConfigDat::Config().OpenGL_WrongPixelTransferSw = ConfigDat::Config().OpenGL_WrongPixelTransferHw = r.rucne;
        D3::NastavRezimBarevZNastaveni(&kde, r.r, false, r.sedy);
        tMglTexturyCache c;
        c.GenTextures();
        c.PouzijTexturu(&kde, tMipMapId::Textura(tTexturaId(0, ++id), kde.D3_OpenGlColorBias, kde.D3_OpenGlColorScale, 0,
                                                 0, 0, 3, 2),
                        &obr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glClear(GL_COLOR_BUFFER_BIT);
        Obdelnik(3, 2);
        const QImage o = p.Obraz();
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // The picture's top row is drawn at the top (OpenGL row 1).
                const QColor z = barvy[y][x];
                int e[3] = {z.red(), z.green(), z.blue()};
                const int bias = kde.D3_OpenGlColorBias, scale = kde.D3_OpenGlColorScale;
                for (int &k : e) k = bias + k * scale / 256;
                if (kde.D3_OpenGlRezimBarev == trbSeda) e[0] = e[1] = e[2] = (77 * e[0] + 150 * e[1] + 29 * e[2]) / 256;
                const QColor v = o.pixelColor(x, 1 - y);
                EXPECT_NEAR(v.red(), e[0], 1) << x << " " << y;
                EXPECT_NEAR(v.green(), e[1], 1) << x << " " << y;
                EXPECT_NEAR(v.blue(), e[2], 1) << x << " " << y;
            }
        c.DeleteTextures();
    }
    tPlatno neutralni;
    D3::NastavRezimBarevZNastaveni(&neutralni, {}, true, false);
}

TEST(TexturyCacheGl, MaterialBarvaSeSrafou) {
    tPlocha p(16, 16);
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    MglTexturyCache().GenTextures();
    struct tPripad {
        uint8_t srafy;
        TAlphaColor pozadi;
        bool alfaTest;
    };
    for (const tPripad &c : {tPripad{0, 0, false}, tPripad{3, 0, true}, tPripad{3, 0xFF00FF00u, false}}) {
        SCOPED_TRACE(int(c.srafy));
        tMaterial m;
        m.SetBarvaBgra(0xFFFF0000u, c.srafy, 0);  // red lines
        m.Barva2Bgra = c.pozadi;
        m.Natoceni = 30;
        m.mglPriprav(&kde);
        EXPECT_EQ(bool(glIsEnabled(GL_ALPHA_TEST)), c.alfaTest);
        EXPECT_TRUE(D3::TexturyZapnuty);
        EXPECT_EQ(D3::TexturaOtoceni, 30);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glClear(GL_COLOR_BUFFER_BIT);
        Obdelnik(16, 16);
        const QImage o = p.Obraz();
        // Column 6 is a line of the vertical band; column 0 is not.
        EXPECT_EQ(o.pixelColor(6, 5), QColor(255, 0, 0));
        const QColor mimo = o.pixelColor(0, 5);
        if (c.srafy == 0)
            EXPECT_EQ(mimo, QColor(255, 0, 0));
        else if (c.pozadi)
            EXPECT_EQ(mimo, QColor(0, 255, 0));
        else
            EXPECT_EQ(mimo, QColor(0, 0, 255));  // cut away: the background shows
        D3::ZapniTextury(false);
        glDisable(GL_ALPHA_TEST);
    }
    MglTexturyCache().DeleteTextures();
}

// A library texture shows in its own colours, and a hue shift turns it the same way as the
// material's substitute colour: a red picture is red, and turned by 120 degrees green, on
// the first upload and from the cache alike.
TEST(TexturyCacheGl, LibraryTextureInItsOwnColours) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString puvodni = SlozkaTextur;
    SlozkaTextur = dir.path() + QStringLiteral("/");
    tTextury &lib = TexturyDat::Textury();
    lib.Clear();
    QImage obr(8, 8, QImage::Format_RGB32);
    obr.fill(QColor(220, 30, 30));
    ASSERT_TRUE(obr.save(SlozkaTextur + QStringLiteral("Cervena.png")));
    lib.Pridej3(7, QStringLiteral("Cervena.png"), QString(), QString(), 0.1, 0.1);
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    tPlocha p(8, 8);
    MglTexturyCache().GenTextures();
    for (const int odstin : {0, 120, 0, 120}) {
        tMaterial m;
        m.SetTextInt(7);
        m.Odstin = int16_t(odstin);
        tPlatno Kde;
        m.mglPriprav(&Kde);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        Obdelnik(8, 8);
        const QColor c = p.Obraz().pixelColor(4, 4);
        const TColor cekana = HsvUtil::PosunHsvBarvy(Barva::RGB(220, 30, 30), odstin, 0, 0);
        EXPECT_NEAR(c.red(), Barva::Cervena(cekana), 2) << odstin;
        EXPECT_NEAR(c.green(), Barva::Zelena(cekana), 2) << odstin;
        EXPECT_NEAR(c.blue(), Barva::Modra(cekana), 2) << odstin;
        EXPECT_EQ(m.NahradniBarva(), cekana);
    }
    MglTexturyCache().DeleteTextures();
    lib.Clear();
    SlozkaTextur = puvodni;
}

// A material's tile prepared again from the cache is drawn as on its upload: a see-through
// hatch stays filtered nearest (crisp, its cut-away background cut alike) instead of turning
// blurred from its second frame on.
TEST(TexturyCacheGl, TileFromTheCacheDrawsAsOnItsUpload) {
    tPlocha p(48, 48);
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    struct tPripad {
        const char *nazev;
        uint8_t srafy;
        TAlphaColor pozadi;
        bool nejblizsi;
    };
    const tPripad pripady[] = {
        {"see-through hatch", 3, 0, true},
        {"hatch on a background", 3, 0xFF00FF00u, false},
        {"plain colour", 0, 0, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        MglTexturyCache().GenTextures();
        tMaterial m;
        m.SetBarvaBgra(0xFFFF0000u, c.srafy, 0);
        m.Barva2Bgra = c.pozadi;
        QImage obrazy[2];
        for (QImage &o : obrazy) {
            glClear(GL_COLOR_BUFFER_BIT);
            m.mglPriprav(&kde);
            GLint mag = 0, min = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
            EXPECT_EQ(mag == GL_NEAREST, c.nejblizsi);
            EXPECT_EQ(min == GL_NEAREST, c.nejblizsi);
            // Three pixels per texel: nearest and linear filtering differ at every line's edge.
            Obdelnik(48, 48);
            D3::ZapniTextury(false);
            glDisable(GL_ALPHA_TEST);
            o = p.Obraz();
        }
        EXPECT_EQ(obrazy[0], obrazy[1]);
        MglTexturyCache().DeleteTextures();
    }
}
