// The OpenGL texture cache on a real context: slot counts, least-recently-used loading,
// mipmaps, row layout of converted pictures in every colour mode, and a material's hatch.
#include "canvas/gl/D3.h"
#include "canvas/textury/Material.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/gl/PBuffer.h"
#include "canvas/PlatnoDat.h"
#include "canvas/textury/TexturyCache.h"
#include "core/ConfigDat.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "core/HsvUtil.h"
#include "core/Slozky.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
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
    EXPECT_TRUE(c.TexturaPripravena(&kde, klice[2]));
    EXPECT_TRUE(c.TexturaPripravena(&kde, klice[1]));
    EXPECT_FALSE(c.TexturaPripravena(&kde, klice[0]));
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
    // Each loader holds its pictures in its own pixel format (32-bit from PNG, 24-bit from
    // BMP and JPEG); each must reach OpenGL red first.
    const struct {
        const char *soubor;
        int id;
        bool pruhledna;
    } obrazky[] = {{"Cervena.png", 7, true}, {"Cervena.bmp", 8, false}, {"Cervena.jpg", 9, false}};
    QImage obr(8, 8, QImage::Format_RGB32);
    obr.fill(QColor(220, 30, 30));
    for (const auto &o : obrazky) {
        ASSERT_TRUE(obr.save(SlozkaTextur + QString::fromLatin1(o.soubor), nullptr, 100));
        lib.Pridej3(o.id, QString::fromLatin1(o.soubor), QString(), QString(), 0.1, 0.1);
    }
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    tPlocha p(8, 8);
    MglTexturyCache().GenTextures();
    for (const auto &o : obrazky)
    for (const int odstin : {0, 120, 0, 120}) {
        SCOPED_TRACE(o.soubor);
        tMaterial m;
        m.SetTextInt(int16_t(o.id));
        m.Odstin = int16_t(odstin);
        tPlatno Kde;
        m.mglPriprav(&Kde);
        EXPECT_EQ(bool(glIsEnabled(GL_ALPHA_TEST)), o.pruhledna);
        glDisable(GL_ALPHA_TEST);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        Obdelnik(8, 8);
        const QColor c = p.Obraz().pixelColor(4, 4);
        const TColor cekana = HsvUtil::PosunHsvBarvy(Barva::RGB(220, 30, 30), odstin, 0, 0);
        EXPECT_NEAR(c.red(), Barva::Cervena(cekana), 3) << odstin;
        EXPECT_NEAR(c.green(), Barva::Zelena(cekana), 3) << odstin;
        EXPECT_NEAR(c.blue(), Barva::Modra(cekana), 3) << odstin;
        EXPECT_NEAR(int(m.NahradniBarva() & 0xFF), Barva::Cervena(cekana), 3);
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

namespace {

// A library of one texture (id 7) whose picture files the test writes itself.
struct tKnihovnaJedneTextury {
    tKnihovnaJedneTextury() : puvodniSlozka(SlozkaTextur) {
        EXPECT_TRUE(dir.isValid());
        SlozkaTextur = dir.path() + QStringLiteral("/");
        TexturyDat::Textury().Clear();
    }
    ~tKnihovnaJedneTextury() {
        TexturyDat::Textury().Clear();
        SlozkaTextur = puvodniSlozka;
    }
    void Uloz(const QString &soubor, QColor barva) {
        QImage obr(8, 8, QImage::Format_RGB32);
        obr.fill(barva);
        ASSERT_TRUE(obr.save(SlozkaTextur + soubor));
    }
    void Pridej(const QString &soubor) {
        TexturyDat::Textury().Pridej3(7, soubor, QString(), QString(), 0.1, 0.1);
    }
    QTemporaryDir dir;
    QString puvodniSlozka;
};

// Prepares the texture material as a frame of a 3D view does and draws it over the picture;
// the colour of its middle.
QColor SnimekSTexturou(tPlocha &p, tPlatno &kde, int odstin = 0) {
    MglTexturyCache().ZacniSnimek();
    tMaterial m;
    m.SetTextInt(7);
    m.Odstin = int16_t(odstin);
    glClear(GL_COLOR_BUFFER_BIT);
    m.mglPriprav(&kde);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    Obdelnik(8, 8);
    D3::ZapniTextury(false);
    return p.Obraz().pixelColor(4, 4);
}

void OcekavejBarvu(const QColor &c, TColor cekana, int tolerance = 2) {
    EXPECT_NEAR(c.red(), Barva::Cervena(cekana), tolerance);
    EXPECT_NEAR(c.green(), Barva::Zelena(cekana), tolerance);
    EXPECT_NEAR(c.blue(), Barva::Modra(cekana), tolerance);
}

}  // namespace

// Textures stay uploaded from frame to frame, and a picture replaced under the same id shows in
// the very next frame: another file taken into the library, or the same file changed and its
// picture loaded again; plain and with a hue shift (whose recoloured copies are kept too).
TEST(TexturyCacheGl, TextureReplacedUnderItsIdShowsInTheNextFrame) {
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    ConfigDat::Config().OpenGL_Mipmap = false;
    struct tPripad {
        const char *nazev;
        bool stejnySoubor;
        int odstin;
    };
    const tPripad pripady[] = {
        {"another file", false, 0},
        {"another file, hue shifted", false, 120},
        {"same file loaded again", true, 0},
        {"same file loaded again, hue shifted", true, 120},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tKnihovnaJedneTextury lib;
        tPlocha p(8, 8);
        tPlatno kde;
        D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
        lib.Uloz(QStringLiteral("A.png"), QColor(220, 30, 30));
        lib.Pridej(QStringLiteral("A.png"));
        const auto barva = [&](int r, int g, int b) { return HsvUtil::PosunHsvBarvy(Barva::RGB(r, g, b), c.odstin, 0, 0); };
        OcekavejBarvu(SnimekSTexturou(p, kde, c.odstin), barva(220, 30, 30));
        EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 1);
        // Unchanged, the next frame uploads nothing.
        OcekavejBarvu(SnimekSTexturou(p, kde, c.odstin), barva(220, 30, 30));
        EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);
        EXPECT_EQ(MglTexturyCache().Stat_PocetZasahu(), 1);
        if (c.stejnySoubor) {
            lib.Uloz(QStringLiteral("A.png"), QColor(30, 40, 210));
            TexturyDat::Textury().Dej(7)->UvolniImg();
        } else {
            lib.Uloz(QStringLiteral("B.png"), QColor(30, 40, 210));
            TexturyDat::Textury().Clear();
            lib.Pridej(QStringLiteral("B.png"));
        }
        OcekavejBarvu(SnimekSTexturou(p, kde, c.odstin), barva(30, 40, 210));
        EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 1);
    }
}

// Each context draws with texture names of its own: a second context gets a valid texture
// (not a name of the first, which means nothing there), the first keeps its kept upload, and a
// context that goes takes its cache with it, so a later one (perhaps at the same address)
// starts empty instead of binding names of the dead one.
TEST(TexturyCacheGl, EachContextHasItsOwnTextures) {
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    ConfigDat::Config().OpenGL_Mipmap = false;
    tKnihovnaJedneTextury lib;
    lib.Uloz(QStringLiteral("A.png"), QColor(220, 30, 30));
    lib.Pridej(QStringLiteral("A.png"));
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    tPlocha a(8, 8);
    const int cachi = PocetCachiKontextu();
    OcekavejBarvu(SnimekSTexturou(a, kde), Barva::RGB(220, 30, 30));
    EXPECT_EQ(PocetCachiKontextu(), cachi + 1);
    const tMglTexturyCache *cacheA = &MglTexturyCache();
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        {
            tPlocha b(8, 8);
            EXPECT_NE(&MglTexturyCache(), cacheA);
            OcekavejBarvu(SnimekSTexturou(b, kde), Barva::RGB(220, 30, 30));
            EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 1);
            for (unsigned jmeno : MglTexturyCache().Jmena()) EXPECT_TRUE(jmeno != 0);
            EXPECT_EQ(PocetCachiKontextu(), cachi + 2);
        }
        // The second context is gone and the first is current again, its upload kept.
        EXPECT_EQ(PocetCachiKontextu(), cachi + 1);
        EXPECT_EQ(&MglTexturyCache(), cacheA);
        OcekavejBarvu(SnimekSTexturou(a, kde), Barva::RGB(220, 30, 30));
        EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);
    }
}

// A context whose names other contexts share frees them as it goes, whether a context sharing
// them is current then or none is; whatever was current before stays current, drawing into its
// own picture.
TEST(TexturyCacheGl, SharedContextFreesItsNamesAsItGoes) {
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 2;
    for (const bool zadnyAktualni : {false, true}) {
        SCOPED_TRACE(zadnyAktualni ? "no context current" : "a sharing context current");
        tPlocha a(4, 4);
        QOpenGLContext *kontextA = QOpenGLContext::currentContext();
        ASSERT_TRUE(kontextA);
        const int cachi = PocetCachiKontextu();
        QOffscreenSurface povrch;
        povrch.setFormat(kontextA->format());
        povrch.create();
        auto sdileny = std::make_unique<QOpenGLContext>();
        sdileny->setFormat(kontextA->format());
        sdileny->setShareContext(kontextA);
        ASSERT_TRUE(sdileny->create());
        ASSERT_TRUE(QOpenGLContext::areSharing(sdileny.get(), kontextA));
        const tPredchoziKontextGl predchozi = ZapamatujKontextGl();
        ASSERT_TRUE(sdileny->makeCurrent(&povrch));
        tPlatno kde;
        MglTexturyCache().ZacniSnimek();
        QImage obr(2, 2, QImage::Format_RGB888);
        obr.fill(Qt::red);
        MglTexturyCache().PouzijTexturu(&kde, tMipMapId::Textura(tTexturaId(0, 3), 0, 256, 0, 0, 0, 2, 2), &obr);
        GLint nahrane = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &nahrane);
        ASSERT_NE(nahrane, 0);
        EXPECT_EQ(PocetCachiKontextu(), cachi + 1);
        // Back in the first context, which sees the shared texture.
        ObnovKontextGl(predchozi);
        ASSERT_EQ(QOpenGLContext::currentContext(), kontextA);
        EXPECT_TRUE(glIsTexture(GLuint(nahrane)));
        if (zadnyAktualni) DeaktivujKontextGl();
        sdileny.reset();
        EXPECT_EQ(PocetCachiKontextu(), cachi);
        if (zadnyAktualni) {
            EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
            ObnovKontextGl(predchozi);
        }
        ASSERT_EQ(QOpenGLContext::currentContext(), kontextA);
        EXPECT_FALSE(glIsTexture(GLuint(nahrane)));
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(a.Obraz().pixelColor(1, 1), QColor(0, 255, 0));
    }
}

// Kept uploads follow the colour mode: a picture uploaded in colour is not reused in grey, nor
// a white one in colour (the white mode uploads under the standard bias and scale), for the
// library's textures and for both kinds of hash-keyed slots alike.
TEST(TexturyCacheGl, ColourModeSwitchShowsTheRightPixels) {
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    ConfigDat::Config().OpenGL_Mipmap = false;
    ConfigDat::Config().OpenGL_WrongPixelTransferSw = ConfigDat::Config().OpenGL_WrongPixelTransferHw = false;
    tKnihovnaJedneTextury lib;
    // With alpha, so the white mode uploads it too.
    QImage obr(8, 8, QImage::Format_RGBA8888);
    obr.fill(QColor(220, 30, 30, 255));
    ASSERT_TRUE(obr.save(SlozkaTextur + QStringLiteral("A.png")));
    lib.Pridej(QStringLiteral("A.png"));
    enum tSlot { sKnihovna, sSnimekModelu, sNovaKresba };
    const std::pair<const char *, tSlot> sloty[] = {
        {"library texture", sKnihovna}, {"tree-model snapshot", sSnimekModelu}, {"new plant drawing", sNovaKresba}};
    struct tRezim {
        const char *nazev;
        tRezimBarevD3 r;
        bool standard, sedy;
        QColor cekana;
    };
    const int seda = (77 * 220 + 150 * 30 + 29 * 30) / 256;
    const tRezim rezimy[] = {
        {"colour", {}, true, false, QColor(220, 30, 30)},
        {"grey", {}, false, true, QColor(seda, seda, seda)},
        {"white", {trbBila, 0, 255}, false, false, QColor(255, 255, 255)},
        {"colour again", {}, true, false, QColor(220, 30, 30)},
    };
    tPlocha p(8, 8);
    for (const auto &[nazevSlotu, slot] : sloty) {
        SCOPED_TRACE(nazevSlotu);
        MglTexturyCache().GenTextures();
        for (const tRezim &r : rezimy) {
            SCOPED_TRACE(r.nazev);
            tPlatno kde;
            D3::NastavRezimBarevZNastaveni(&kde, r.r, r.standard, r.sedy);
            tMglTexturyCache &c = MglTexturyCache();
            c.ZacniSnimek();
            glClear(GL_COLOR_BUFFER_BIT);
            if (slot == sKnihovna) {
                tMaterial m;
                m.SetTextInt(7);
                m.mglPriprav(&kde);
                glMatrixMode(GL_TEXTURE);
                glLoadIdentity();
                glMatrixMode(GL_MODELVIEW);
            } else {
                if (slot == sSnimekModelu) {
                    c.PouzijTexturu_ModelStromuSnimky(&kde, QByteArrayLiteral("model"), obr);
                } else {
                    const QString klic = QStringLiteral("kresba");
                    c.PouzijTexturu_NovaKresbaDrevin2(&kde, klic, c.JeTexturaPripravena_NovaKresbaDrevin(&kde, klic) >= 0 ? QImage() : obr, -1);
                }
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
                glColor3ub(255, 255, 255);
            }
            Obdelnik(8, 8);
            D3::ZapniTextury(false);
            glDisable(GL_ALPHA_TEST);
            const QColor v = p.Obraz().pixelColor(4, 4);
            EXPECT_NEAR(v.red(), r.cekana.red(), 2);
            EXPECT_NEAR(v.green(), r.cekana.green(), 2);
            EXPECT_NEAR(v.blue(), r.cekana.blue(), 2);
        }
    }
    tPlatno neutralni;
    D3::NastavRezimBarevZNastaveni(&neutralni, {}, true, false);
}

// In the white mode an opaque texture leaves its faces untextured; that must not empty the
// texture bound before it, a kept see-through one, whose cut-away parts would then fill in.
TEST(TexturyCacheGl, WhiteModeOpaqueTextureLeavesKeptTexturesAlone) {
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    ConfigDat::Config().OpenGL_Mipmap = false;
    tKnihovnaJedneTextury lib;
    QImage pruhledna(8, 8, QImage::Format_RGBA8888);
    pruhledna.fill(QColor(220, 30, 30, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) pruhledna.setPixelColor(x, y, QColor(0, 0, 0, 0));
    ASSERT_TRUE(pruhledna.save(SlozkaTextur + QStringLiteral("A.png")));
    lib.Pridej(QStringLiteral("A.png"));
    // A JPEG loads without alpha: an opaque texture.
    lib.Uloz(QStringLiteral("B.jpg"), QColor(30, 40, 210));
    TexturyDat::Textury().Pridej3(8, QStringLiteral("B.jpg"), QString(), QString(), 0.1, 0.1);
    ASSERT_FALSE(TexturyDat::Textury().Dej(8)->TexturaJePruhledna());
    tPlocha p(8, 8);
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {trbBila, 0, 255}, false, false);
    MglTexturyCache().ZacniSnimek();
    const auto kresli = [&](int id) {
        tMaterial m;
        m.SetTextInt(id);
        m.mglPriprav(&kde);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glClear(GL_COLOR_BUFFER_BIT);
        Obdelnik(8, 8);
        D3::ZapniTextury(false);
        return p.Obraz();
    };
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        const QImage o = kresli(7);
        EXPECT_EQ(o.pixelColor(1, 4), QColor(255, 255, 255));
        EXPECT_EQ(o.pixelColor(6, 4), QColor(0, 0, 255));  // cut away: the background shows
        EXPECT_EQ(kresli(8).pixelColor(6, 4), QColor(255, 255, 255));
    }
    tPlatno neutralni;
    D3::NastavRezimBarevZNastaveni(&neutralni, {}, true, false);
}

// A texture far away is drawn from its smaller mipmap levels: in the grey mode every level is
// as grey as the picture itself, however the levels are made (by the driver or by GLU).
TEST(TexturyCacheGl, GreyModeStaysGreyAtADistance) {
    tPlocha p(8, 8);
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    ConfigDat::Config().OpenGL_Mipmap = true;
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, false, true);
    ASSERT_EQ(kde.D3_OpenGlRezimBarev, trbSeda);
    struct tPripad {
        const char *nazev;
        int velikost;       // 64 a power of two, 60 not
        uint8_t npot;       // OpenGL_HwPripravaNpotMipmap: 2 always by the driver, 1 never
    };
    const tPripad pripady[] = {
        {"power of two", 64, 2},
        {"not a power of two, by the driver", 60, 2},
        {"not a power of two, by GLU", 60, 1},
    };
    // Reddish brown: its grey is (77 * 160 + 150 * 90 + 29 * 40) / 256 = 105.
    const QColor hneda(160, 90, 40);
    const int seda = (77 * 160 + 150 * 90 + 29 * 40) / 256;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        ConfigDat::Config().OpenGL_HwPripravaNpotMipmap = c.npot;
        QImage obr(c.velikost, c.velikost, QImage::Format_RGB888);
        obr.fill(hneda);
        tMglTexturyCache cache;
        cache.GenTextures();
        cache.PouzijTexturu(&kde, tMipMapId::Textura(tTexturaId(0, 9), kde.D3_OpenGlColorBias,
                                                     kde.D3_OpenGlColorScale, 0, 0, 0, c.velikost, c.velikost),
                            &obr);
        ASSERT_TRUE(cache.PosledniSMipmapami());
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        // The whole picture on 2 x 2 pixels, then on 8 x 8 (level 0).
        for (int strana : {2, 8}) {
            SCOPED_TRACE(strana);
            glClear(GL_COLOR_BUFFER_BIT);
            Obdelnik(strana, strana);
            const QColor px = p.Obraz().pixelColor(0, 0);
            EXPECT_NEAR(px.red(), seda, 2);
            EXPECT_NEAR(px.green(), seda, 2);
            EXPECT_NEAR(px.blue(), seda, 2);
        }
        cache.DeleteTextures();
    }
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
}

// Faces kept for later frames look as the faces drawn at once in the grey and in the pale
// colour modes: a plain colour's tile goes up grey there, and the colour the kept faces take
// from it must be that grey, not its first channel alone (the house walls of a grey 3D view
// turned red).
TEST(TexturyCacheGl, KeptFacesInTheGreyModeAreGrey) {
    tPlocha p(40, 20);
    tNastaveni n;
    ConfigDat::Config().OpenGL_TextureCacheCount = 8;
    MglTexturyCache().GenTextures();
    tPlatno kde;
    kde.Co = 1u << zc3D;
    glDisable(GL_CULL_FACE);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    struct tPripad {
        const char *nazev;
        tRezimBarevD3 rezim;
        bool sedy, osvetleni;
    };
    const tPripad pripady[] = {
        {"grey", {}, true, false},
        {"grey, lit", {}, true, true},
        {"grey setting, paler", {trbSeda, 60, 255}, false, false},
        {"grey setting, paler, lit", {trbSeda, 60, 255}, false, true},
        {"colours, paler", {trbStandardni, 60, 255}, false, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMaterial m;
        m.SetBarvaBgra(0xFFC85028u, 0, 0);  // (200, 80, 40)
        const auto kresli = [&] {
            D3::NastavRezimBarevZNastaveni(&kde, c.rezim, false, c.sedy);
            if (c.osvetleni)
                glEnable(GL_LIGHTING);
            else
                glDisable(GL_LIGHTING);
            m.mglPriprav(&kde);
            D3::NastavTexturuSvisle(0, 1, 0, 1);
            const float q[12] = {2, 2, 0, 38, 2, 0, 38, 18, 0, 2, 18, 0};
            glNormal3f(0, 0, 1);
            D3::VykresliPolygon(&kde, 4, q, false);
            D3::ZapniTextury(false);
            glDisable(GL_LIGHTING);
        };
        glClear(GL_COLOR_BUFFER_BIT);
        kresli();
        const QColor cerstvy = p.Obraz().pixelColor(20, 10);
        if (c.sedy || c.rezim.Rezim == trbSeda) {
            EXPECT_EQ(cerstvy.red(), cerstvy.green());
            EXPECT_EQ(cerstvy.green(), cerstvy.blue());
        }
        D3::tZachycenaGeometrie g;
        {
            D3::tZachyt z(g, true);
            kresli();
            ASSERT_TRUE(z.Uspel());
        }
        glClear(GL_COLOR_BUFFER_BIT);
        g.Vykresli(&kde);
        EXPECT_EQ(p.Obraz().pixelColor(20, 10), cerstvy);
    }
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    MglTexturyCache().DeleteTextures();
}
