// OpenGL helpers, primitives, surfaces and read-back on a real (Mesa) context: the pixels
// that come out are checked.
#include "canvas/gl/D3.h"
#include "canvas/DynAxy.h"
#include "canvas/gl/GlCanvas.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/gl/PBuffer.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/PlatnoDat.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A surface with a pixel projection: x right, y up, one unit per pixel.
struct tPlocha {
    explicit tPlocha(int w, int h) : gl(w, h, true, true, false), w(w), h(h) {
        EXPECT_TRUE(gl.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, w, 0, h, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    QImage Obraz(bool stencil = false) {
        QImage i;
        gl.StahniVysledekRgba(i, stencil);
        return i;
    }
    // Pixel at x, y counted from the bottom left.
    static QColor Px(const QImage &i, int x, int y) { return i.pixelColor(x, y); }
    tObjektOpengl gl;
    int w, h;
};

void Ctverec(double x1, double y1, double x2, double y2) {
    glBegin(GL_QUADS);
    glVertex2d(x1, y1);
    glVertex2d(x2, y1);
    glVertex2d(x2, y2);
    glVertex2d(x1, y2);
    glEnd();
}

void OcekavejBarvu(const QColor &c, int r, int g, int b) {
    EXPECT_NEAR(c.red(), r, 1);
    EXPECT_NEAR(c.green(), g, 1);
    EXPECT_NEAR(c.blue(), b, 1);
}

}  // namespace

TEST(D3Gl, BarevneRezimy) {
    tPlocha p(8, 8);
    tPlatno kde;
    struct tPripad {
        const char *nazev;
        tRezimBarevD3 nastaveni;
        bool standard, sedy;
        int r, g, b;
    };
    const tPripad pripady[] = {
        {"standard unchanged", {trbStandardni, 40, 255}, true, false, 200, 100, 0},
        {"range 40..255", {trbStandardni, 40, 255}, false, false, 208, 124, 40},
        {"grey (kind 3)", {}, false, true, 119, 119, 119},
        {"grey with range", {trbSeda, 40, 255}, false, false, 139, 139, 139},
        {"white", {trbBila, 40, 200}, false, false, 255, 255, 255},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        D3::NastavRezimBarevZNastaveni(&kde, c.nastaveni, c.standard, c.sedy);
        glClear(GL_COLOR_BUFFER_BIT);
        D3::NastavBarvuRGB(&kde, 200, 100, 0);
        Ctverec(0, 0, 8, 8);
        OcekavejBarvu(tPlocha::Px(p.Obraz(), 4, 4), c.r, c.g, c.b);
        // The same through a colour value (red in the low byte) and through BGRA.
        glClear(GL_COLOR_BUFFER_BIT);
        D3::NastavBarvu(&kde, TColor(200 | (100 << 8)));
        Ctverec(0, 0, 8, 8);
        OcekavejBarvu(tPlocha::Px(p.Obraz(), 4, 4), c.r, c.g, c.b);
        glClear(GL_COLOR_BUFFER_BIT);
        D3::NastavBarvuBgra(&kde, TAlphaColor(0xFF000000u | (200u << 16) | (100u << 8)));
        Ctverec(0, 0, 8, 8);
        OcekavejBarvu(tPlocha::Px(p.Obraz(), 4, 4), c.r, c.g, c.b);
    }
    // Textures follow the colour mode through the pixel transfer, or by hand where the
    // driver's transfer is known to be wrong.
    for (bool rucne : {false, true}) {
        SCOPED_TRACE(rucne ? "by hand" : "pixel transfer");
        ConfigDat::Config().OpenGL_WrongPixelTransferSw = ConfigDat::Config().OpenGL_WrongPixelTransferHw = rucne;
        D3::NastavRezimBarevZNastaveni(&kde, {trbStandardni, 40, 255}, false, false);
        EXPECT_EQ(kde.D3_OpenGlPixelTransferWorkAround, rucne);
        const uint8_t px[4 * 4] = {200, 100, 0, 255, 200, 100, 0, 255, 200, 100, 0, 255, 200, 100, 0, 255};
        D3::NahrajTexturuKresby(&kde, 2, 2, px, 1);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_QUADS);
        glTexCoord2d(0, 0), glVertex2d(0, 0);
        glTexCoord2d(1, 0), glVertex2d(8, 0);
        glTexCoord2d(1, 1), glVertex2d(8, 8);
        glTexCoord2d(0, 1), glVertex2d(0, 8);
        glEnd();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        OcekavejBarvu(tPlocha::Px(p.Obraz(), 4, 4), 208, 124, 40);
    }
    ConfigDat::Config().OpenGL_WrongPixelTransferSw = ConfigDat::Config().OpenGL_WrongPixelTransferHw = false;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
}

TEST(D3Gl, SrafyAPloty) {
    tPlocha p(16, 16);
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    glEnable(GL_TEXTURE_2D);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    // Hatch patterns: set bits white, clear bits blue; the texture's first row is the
    // picture's lowest.
    for (int druh = 0; druh <= 9; ++druh) {
        SCOPED_TRACE(druh);
        D3::PripravVzorekTextury(druh, 0xFFFFFFFFu, 0xFF0000FFu);
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, D3::VzorekTextury());
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_QUADS);
        glTexCoord2d(0, 0), glVertex2d(0, 0);
        glTexCoord2d(1, 0), glVertex2d(16, 0);
        glTexCoord2d(1, 1), glVertex2d(16, 16);
        glTexCoord2d(0, 1), glVertex2d(0, 16);
        glEnd();
        glDeleteTextures(1, &t);
        const QImage o = p.Obraz();
        int chyb = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool bit = (D3::RadekSrafy(druh, y) >> (15 - x)) & 1;
                const QColor c = tPlocha::Px(o, x, y);
                chyb += bit ? c != QColor(255, 255, 255) : c != QColor(0, 0, 255);
            }
        EXPECT_EQ(chyb, 0);
    }
    EXPECT_EQ(D3::RadekSrafy(9, 3), 0xFFFF);  // above 7: solid
    // Fence textures: opaque white or cut away by the alpha test (the red background shows).
    // Each pattern is a texture object of its own, the same one at every use: the default
    // texture specified anew for every fence made the driver wait for the frame each time.
    GLint jmena[3] = {0, 0, 0};
    for (int druh : {0, 1, 2, 0, 2}) {
        SCOPED_TRACE(druh);
        D3::ZapniTextury(true);
        D3::PripravVestavenouTexturu(&kde, druh, 1);
        GLint jmeno = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &jmeno);
        EXPECT_NE(jmeno, 0);
        if (jmena[druh] == 0) jmena[druh] = jmeno;
        EXPECT_EQ(jmeno, jmena[druh]);
        EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        const GLdouble s[4] = {1.0 / 16, 0, 0, 0}, t[4] = {0, 1.0 / 16, 0, 0};
        glTexGendv(GL_S, GL_OBJECT_PLANE, s);
        glTexGendv(GL_T, GL_OBJECT_PLANE, t);
        glClear(GL_COLOR_BUFFER_BIT);
        Ctverec(0, 0, 16, 16);
        D3::ZapniTextury(false);
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
        const QImage o = p.Obraz();
        int chyb = 0, bilych = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = tPlocha::Px(o, x, y);
                const bool bila = c == QColor(255, 255, 255);
                bilych += bila;
                chyb += bila != D3::PixelPlotu(druh, x, y) || (!bila && c != QColor(255, 0, 0));
            }
        EXPECT_EQ(chyb, 0);
        EXPECT_GT(bilych, 0);
    }
    EXPECT_NE(jmena[0], jmena[1]);
    EXPECT_NE(jmena[1], jmena[2]);
}

TEST(D3Gl, TeselaceDiraAObrysBezUhlopricky) {
    tPlocha p(100, 100);
    tPlatno kde;
    tmglDynAxyz_D obrys, dira;
    obrys.NegovatY = dira.NegovatY = false;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) obrys.PridejBod({double(x), double(y), 0});
    for (auto [x, y] : {std::pair{30, 30}, {70, 30}, {70, 70}, {30, 70}}) dira.PridejBod({double(x), double(y), 0});
    const float n[3] = {0, 0, 1};
    glColor3ub(0, 255, 0);
    D3::VyplnPolygonGlu(&kde, obrys, n, {&dira}, false, nullptr, nullptr, nullptr);
    QImage o = p.Obraz();
    EXPECT_EQ(tPlocha::Px(o, 50, 50), QColor(255, 0, 0));  // the hole stays empty
    EXPECT_EQ(tPlocha::Px(o, 10, 10), QColor(0, 255, 0));
    EXPECT_EQ(tPlocha::Px(o, 85, 50), QColor(0, 255, 0));

    // Contours that cross make combine vertices, kept until the next tessellation.
    tmglDynAxyz_D motylek;
    motylek.NegovatY = false;
    for (auto [x, y] : {std::pair{0, 0}, {100, 100}, {100, 0}, {0, 100}}) motylek.PridejBod({double(x), double(y), 0});
    D3::VyplnPolygonGlu(&kde, motylek, n, {}, false, nullptr, nullptr, nullptr);
    EXPECT_GE(D3::PocetPomocnychVrcholu(), 1);
    D3::VyplnPolygonGlu(&kde, obrys, n, {}, false, nullptr, nullptr, nullptr);
    EXPECT_EQ(D3::PocetPomocnychVrcholu(), 0);

    // The outline pass of a four-point face draws its four edges, not the fan's diagonal.
    const double ctyr[4 * 3] = {10.5, 10.5, 0, 89.5, 10.5, 0, 89.5, 89.5, 0, 10.5, 89.5, 0};
    glClear(GL_COLOR_BUFFER_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    kde.Dratene3D_obrysy = true;
    D3::VykresliPolygonD(&kde, 4, ctyr, n, false);
    o = p.Obraz();
    EXPECT_EQ(tPlocha::Px(o, 50, 10), QColor(0, 255, 0));
    EXPECT_EQ(tPlocha::Px(o, 10, 50), QColor(0, 255, 0));
    EXPECT_EQ(tPlocha::Px(o, 89, 50), QColor(0, 255, 0));
    EXPECT_EQ(tPlocha::Px(o, 50, 89), QColor(0, 255, 0));
    int naUhloprickach = 0;
    for (int i = 20; i <= 80; ++i) naUhloprickach += (tPlocha::Px(o, i, i) != QColor(255, 0, 0)) + (tPlocha::Px(o, i, 99 - i) != QColor(255, 0, 0));
    EXPECT_EQ(naUhloprickach, 0);
    // Drawn as a plain fan in line mode the diagonal shows: the check above can fail.
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 3; i >= 0; --i) glVertex3dv(ctyr + 3 * i);
    glEnd();
    o = p.Obraz();
    naUhloprickach = 0;
    for (int i = 20; i <= 80; ++i) naUhloprickach += (tPlocha::Px(o, i, i) != QColor(255, 0, 0)) + (tPlocha::Px(o, i, 99 - i) != QColor(255, 0, 0));
    EXPECT_GT(naUhloprickach, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

TEST(D3Gl, KouleStojiNaPocatku) {
    tPlocha p(100, 100);
    tPlatno kde;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-5, 5, -1, 9, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glColor3ub(0, 0, 255);
    D3::VykresliValec(&kde, false, false, 2, -1, 0, 24, 1);
    const QImage o = p.Obraz();
    int dole = -1, nahore = -1;
    for (int y = 0; y < 100; ++y)
        if (tPlocha::Px(o, 50, y) == QColor(0, 0, 255)) {
            if (dole < 0) dole = y;
            nahore = y;
        }
    // One unit is ten pixels; the origin is row 10.
    EXPECT_NEAR(dole, 10, 1);
    EXPECT_NEAR(nahore, 50, 1);
}

TEST(D3Gl, ObjektOpenglStencilAKontext) {
    QOpenGLContext *pred = QOpenGLContext::currentContext();
    for (int sirka : {10, 5}) {
        SCOPED_TRACE(sirka);
        tPlocha p(sirka, 10);
        // Only the pixel at column 0, row 1 passes with stencil 1 (row 0 for width 10).
        const int radek = sirka == 10 ? 0 : 1;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColor3ub(0, 0, 255);
        Ctverec(0, radek, 1, radek + 1);
        glDisable(GL_STENCIL_TEST);
        const QImage o = p.Obraz(true);
        ASSERT_EQ(o.width(), sirka);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < sirka; ++x) {
                const bool tam = x == 0 && y == radek;
                EXPECT_EQ(o.constScanLine(y)[4 * x + 3], tam ? 255 : 0) << x << " " << y;
            }
        // The first bytes are the lowest row's first pixel, R G B A.
        if (radek == 0) {
            const uchar *b = o.constBits();
            EXPECT_EQ(b[0], 0);
            EXPECT_EQ(b[2], 255);
            EXPECT_EQ(b[3], 255);
        }
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), pred);

    // Nested: the outer object's context is current again after the inner one goes, also
    // when the inner one fails for lack of size.
    tZaznamDialogu dialogy;
    {
        tObjektOpengl vnejsi(4, 4, false, true, false);
        QOpenGLContext *c = QOpenGLContext::currentContext();
        ASSERT_EQ(c, vnejsi.Kontext());
        { tObjektOpengl vnitrni(4, 4, false, true, false); }
        EXPECT_EQ(QOpenGLContext::currentContext(), c);
        EXPECT_THROW(tObjektOpengl(0, 4, false, true, false), ExAbort);
        EXPECT_EQ(QOpenGLContext::currentContext(), c);
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), pred);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
}

namespace {

// A picture whose colour encodes its position: red x & 255, green y & 255, blue the high bits.
QImage PoziceObraz(int w, int h) {
    QImage i(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) i.setPixelColor(x, y, QColor(x & 255, y & 255, (x >> 8) | ((y >> 8) << 4)));
    return i;
}

}  // namespace

TEST(D3Gl, DlazdiceNaPainter) {
    const int W = 1000, H = 600;
    const QImage zdroj = PoziceObraz(W, H);
    tGlCanvas platno(QRect(0, 0, 800, 600), 8);
    GLuint tex = 0;
    // Each tile draws the picture so that the tile's top-left pixel is the surface's
    // top-left pixel.
    auto kresli = [&](void *) {
        if (!tex) {
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            const QImage g = zdroj.mirrored();  // OpenGL's first row is the lowest
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, g.constBits());
        }
        const QRect d = platno.AktualniDlazdice();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(d.left(), d.left() + platno.GlRect.width(), d.top() + platno.GlRect.height(), d.top(), -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glBegin(GL_QUADS);
        glTexCoord2d(0, 1), glVertex2d(0, 0);
        glTexCoord2d(1, 1), glVertex2d(W, 0);
        glTexCoord2d(1, 0), glVertex2d(W, H);
        glTexCoord2d(0, 0), glVertex2d(0, H);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    };
    std::vector<std::pair<int, int>> prubeh;
    QImage cil(W, H, QImage::Format_RGBA8888);
    cil.fill(Qt::magenta);
    {
        QPainter p(&cil);
        platno.Vykresli(&p, 0, 0, 1, QRect(0, 0, W, H), [&](int a, int b) { prubeh.push_back({a, b}); }, kresli,
                        nullptr);
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_EQ(prubeh, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    int chyb = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) chyb += cil.pixel(x, y) != zdroj.pixel(x, y);
    EXPECT_EQ(chyb, 0);

    // Offsets (10, 20) and factor 2: tile (0, 0)..(800, 600) goes to (10, 20)..(1610, 1220).
    EXPECT_EQ(tGlCanvas::CilDlazdice(QRect(0, 0, 800, 600), 10, 20, 2), QRect(QPoint(10, 20), QPoint(1609, 1219)));
    EXPECT_EQ(tGlCanvas::PocetDlazdic(QSize(1000, 600), QSize(800, 600)), QSize(2, 1));
    QImage velky(2020, 1240, QImage::Format_RGBA8888);
    velky.fill(Qt::magenta);
    {
        QPainter p(&velky);
        platno.Vykresli(&p, 10, 20, 2, QRect(0, 0, W, H), nullptr, kresli, nullptr);
    }
    for (auto [x, y] : {std::pair{0, 0}, {799, 599}, {800, 0}, {999, 599}, {517, 311}})
        EXPECT_EQ(velky.pixel(10 + 2 * x + 1, 20 + 2 * y + 1), zdroj.pixel(x, y)) << x << " " << y;
    EXPECT_EQ(velky.pixelColor(9, 19), QColor(Qt::magenta));
}

TEST(D3Gl, PrazdnaPlochaHlasiChybu) {
    tZaznamDialogu dialogy;
    tGlCanvas platno(QRect(0, 0, 0, 100), 0);
    QImage cil(10, 10, QImage::Format_RGBA8888);
    QPainter p(&cil);
    bool volano = false;
    EXPECT_THROW(platno.Vykresli(&p, 0, 0, 1, QRect(0, 0, 10, 10), nullptr, [&](void *) { volano = true; }, nullptr),
                 ExAbort);
    EXPECT_FALSE(volano);
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    ASSERT_EQ(dialogy.Texty(), QStringList{QStringLiteral("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy).")});
}

// A drawing surface that cannot be made is reported with its real reason: a size beyond what
// the driver takes, no framebuffers without a context, and only an empty size as "too small".
TEST(D3Gl, PlochaKteraNevzniknePoviDuvod) {
    tObjektOpengl gl(64, 64, false, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    GLint nejvic = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &nejvic);
    ASSERT_GT(nejvic, 0);
    const struct {
        const char *nazev;
        int w, h;
        bool kontext;
        const char *duvod;  // empty: the buffer is made
    } pripady[] = {
        {"a usable size", 100, 50, true, ""},
        {"beyond the driver's limits", 2 * nejvic, 16, true, "je pro grafický ovladač příliš velká"},
        {"an empty size", 0, 50, true, "příliš malé rozměry kreslící plochy"},
        {"no context", 100, 50, false, "grafický ovladač neumí kreslit mimo obrazovku"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QOpenGLContext *k = QOpenGLContext::currentContext();
        QSurface *povrch = k ? k->surface() : nullptr;
        if (!p.kontext && k) k->doneCurrent();
        TPixelBuffer b;
        b.Init(p.w, p.h, 32, 24, 8, false);
        EXPECT_EQ(b.Valid(), !*p.duvod);
        if (*p.duvod) {
            EXPECT_TRUE(b.Chyba().startsWith(QStringLiteral("Chyba při použití OpenGL ("))) << qPrintable(b.Chyba());
            EXPECT_TRUE(b.Chyba().contains(QString::fromUtf8(p.duvod))) << qPrintable(b.Chyba());
        } else {
            EXPECT_TRUE(b.Chyba().isEmpty());
        }
        b.Release();
        if (!p.kontext && k) k->makeCurrent(povrch);
    }
}

TEST(D3Gl, RendererAVerze) {
    tPlocha p(4, 4);
    tOpenGlInfo info;
    D3::ZjistiOpenGlInfo(info);
    EXPECT_FALSE(info.Vendor.isEmpty());
    EXPECT_GE(info.VerzeMajor, 2);
    EXPECT_TRUE(D3::JeVerzeOpenGlAlespon(1, 1));
    EXPECT_FALSE(D3::JeVerzeOpenGlAlespon(99, 0));
    tPlatno kde;
    tOpenGlInfo::ZapisDoPlatna(info, &kde);
    EXPECT_EQ(kde.D3_OpenGlAktSw, D3::JeSoftwarovyRenderer(info.Renderer));
    info.Vendor = QStringLiteral("nvidia corporation");
    tOpenGlInfo::ZapisDoPlatna(info, &kde);
    EXPECT_TRUE(kde.D3_HwGenerovaniNpotMipmap);
    info.Vendor = QStringLiteral("Mesa");
    tOpenGlInfo::ZapisDoPlatna(info, &kde);
    EXPECT_FALSE(kde.D3_HwGenerovaniNpotMipmap);
    double wx, wy, wz;
    D3::PromitniBod(2, 3, 0, wx, wy, wz);
    EXPECT_NEAR(wx, 2, 1e-9);
    EXPECT_NEAR(wy, 3, 1e-9);
}

TEST(D3Gl, PlochaNaTrojuhelnikuTerenu) {
    // Looking down on the plan: plan x right, plan y up.
    tPlocha p(100, 100);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 10, 0, 10, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);  // OpenGL (x, h, -y) to the screen's (x, y)
    tPlatno kde;
    const double rohy[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    // A surface over the whole square, running the same way as the triangle's contour.
    tmglDynAxyz_D plocha;
    plocha.NegovatY = false;
    for (auto [x, y] : {std::pair{0, 10}, {10, 10}, {10, 0}, {0, 0}}) plocha.PridejBod({double(x), 0, -double(y)});
    const float n[3] = {0, 1, 0};
    struct tPripad {
        const char *nazev;
        tRovinaD rovina;
        bool kresli;
    };
    const tPripad pripady[] = {
        {"level plane", {0, 0, 1, -2}, true},
        {"vertical plane (no height)", {1, 0, 0, -2}, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3ub(0, 255, 0);
        D3::VykresliPrunikSTrojuhelnikem(&kde, plocha, n, rohy, c.rovina, 0.1, {});
        const QImage o = p.Obraz();
        EXPECT_EQ(tPlocha::Px(o, 20, 20) == QColor(0, 255, 0), c.kresli);  // inside the triangle
        EXPECT_EQ(tPlocha::Px(o, 80, 80), QColor(255, 0, 0));              // outside it
    }
}

TEST(D3Gl, PixelBufferJakoFbo) {
    tPlocha p(4, 4);
    TPixelBuffer b;
    EXPECT_FALSE(b.Valid());
    b.Init(300, 200, 32, 24, 0, false);
    ASSERT_TRUE(b.Valid());
    EXPECT_EQ(b.Width, 512);
    EXPECT_EQ(b.Height, 256);
    EXPECT_EQ(b.Fbo()->attachment(), QOpenGLFramebufferObject::Depth);  // stencil 0: none asked
    b.Init(5, 1, 32, 24, 8, false);
    EXPECT_EQ(b.Width, 8);
    EXPECT_EQ(b.Height, 1);
    EXPECT_EQ(b.Fbo()->attachment(), QOpenGLFramebufferObject::CombinedDepthStencil);
    // Drawing goes to the buffer while it is active, and back afterwards.
    GLint pred = -1, behem = -1, po = -1;
    glGetIntegerv(0x8CA6 /* GL_FRAMEBUFFER_BINDING */, &pred);
    b.Activate();
    glGetIntegerv(0x8CA6, &behem);
    b.Deactivate();
    glGetIntegerv(0x8CA6, &po);
    EXPECT_EQ(GLuint(behem), b.Fbo()->handle());
    EXPECT_EQ(po, pred);
    b.Release();
    EXPECT_FALSE(b.Valid());

    EXPECT_TRUE(ObsahujeSlovo(QStringLiteral("A WGL_ARB_pbuffer B"), QStringLiteral("WGL_ARB_pbuffer")));
    EXPECT_FALSE(ObsahujeSlovo(QStringLiteral("A WGL_ARB_pbufferX B"), QStringLiteral("WGL_ARB_pbuffer")));
    EXPECT_FALSE(ObsahujeSlovo(QStringLiteral("A B"), QString()));
    EXPECT_FALSE(ObsahujeSlovo(QStringLiteral("A B"), QStringLiteral("A B")));
    EXPECT_TRUE(PripravRozsireniPBuffer());
}

// A face may turn culling off for itself (double-sided) or keep it; either way the culling
// state it found is the one it leaves, and a kept culling hides its back.
TEST(D3Gl, CullingPlochyJenNaDobuKresleni) {
    struct tPripad {
        bool cullingPred, zachovat, viditelna;
    };
    tPlocha p(60, 60);
    tPlatno kde;
    // Counter-clockwise on screen: drawn reversed, so the back faces the viewer.
    const double ctyr[4 * 3] = {10, 10, 0, 50, 10, 0, 50, 50, 0, 10, 50, 0};
    tmglDynAxyz_D obrys;
    obrys.NegovatY = false;
    for (int i = 3; i >= 0; --i) obrys.PridejBod({ctyr[3 * i], ctyr[3 * i + 1], 0});
    const float n[3] = {0, 0, 1};
    for (const tPripad c : {tPripad{true, true, false}, tPripad{true, false, true}, tPripad{false, true, true},
                            tPripad{false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.cullingPred << c.zachovat);
        glClear(GL_COLOR_BUFFER_BIT);
        if (c.cullingPred)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        glColor3ub(0, 0, 255);
        D3::VykresliPolygonD(&kde, 4, ctyr, nullptr, c.zachovat);
        EXPECT_EQ(tPlocha::Px(p.Obraz(), 30, 30) == QColor(0, 0, 255), c.viditelna);
        EXPECT_EQ(bool(glIsEnabled(GL_CULL_FACE)), c.cullingPred);
        // Holed walls and roof faces restore it the same way.
        D3::VyplnPolygonSDirami(&kde, obrys, n, nullptr, !c.zachovat, false, nullptr, nullptr, nullptr);
        EXPECT_EQ(bool(glIsEnabled(GL_CULL_FACE)), c.cullingPred);
        D3::VykresliPlochuStrechy(&kde, obrys, !c.zachovat, n);
        EXPECT_EQ(bool(glIsEnabled(GL_CULL_FACE)), c.cullingPred);
        {
            const D3::tBezCullingu bez(!c.zachovat);
            EXPECT_EQ(bool(glIsEnabled(GL_CULL_FACE)), c.cullingPred && c.zachovat);
        }
        EXPECT_EQ(bool(glIsEnabled(GL_CULL_FACE)), c.cullingPred);
    }
    glDisable(GL_CULL_FACE);
}

namespace {

// Takes the faces of the solids instead of OpenGL: each face with its kind, normal, the
// vertices where the model view puts them, and the colour and culling in force as it began.
class tSberTeles final : public D3::tPrijemcePloch {
public:
    struct tPlochaTelesa {
        GLenum typ = 0;
        float n[3] = {0, 0, 0};
        std::vector<std::array<double, 3>> body;
        QColor barva;
        bool culling = false;
    };
    tSberTeles() { fPredchozi = D3::NastavPrijemcePloch(this); }
    ~tSberTeles() override { D3::NastavPrijemcePloch(fPredchozi); }
    void Selhal() override { selhal = true; }
    void Begin(GLenum t) override {
        tPlochaTelesa f;
        f.typ = t;
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        f.barva = QColor(qRound(c[0] * 255), qRound(c[1] * 255), qRound(c[2] * 255));
        f.culling = glIsEnabled(GL_CULL_FACE);
        plochy.push_back(f);
    }
    void Normal(float x, float y, float z) override {
        if (plochy.empty()) return;
        plochy.back().n[0] = x, plochy.back().n[1] = y, plochy.back().n[2] = z;
    }
    void TexCoord(float, float) override {}
    void Vertex(double x, double y, double z) override {
        GLdouble m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        plochy.back().body.push_back({m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                                      m[2] * x + m[6] * y + m[10] * z + m[14]});
    }
    void End() override {}
    int Pocet(GLenum typ) const {
        int n = 0;
        for (const auto &f : plochy) n += f.typ == typ;
        return n;
    }
    std::vector<tPlochaTelesa> plochy;
    bool selhal = false;

private:
    D3::tPrijemcePloch *fPredchozi = nullptr;
};

QColor BarvaPalety(int i) {
    const TColor c = Barva::Paleta[size_t(i)];
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace

// A box over a clockwise plan quadrilateral: the faces its bits ask for (none: all six), each
// facing out of the box so that light falls on it, the top and bottom in their colours and the
// sides in the side colour, which stays the current colour even when no side is drawn.
TEST(D3Gl, KvadrStenyPodleBituObracenyVen) {
    tPlocha p(8, 8);
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    struct tPripad {
        uint8_t steny;
        int vrchu, dole, boku;
        bool obeStrany;
    };
    const tPripad pripady[] = {
        {0, 1, 1, 4, false}, {1, 1, 0, 0, false}, {2, 0, 1, 0, false}, {4 | 16, 0, 0, 2, true}, {63, 1, 1, 4, true},
    };
    const int horni = 12, bocni = 40, dolni = 200;
    for (const auto &c : pripady) {
        SCOPED_TRACE(int(c.steny));
        glEnable(GL_CULL_FACE);
        glColor3ub(1, 2, 3);
        tSberTeles sber;
        // Clockwise seen from above: (0,0) (0,10) (10,10) (10,0); base 1, top 5.
        D3::VykresliKvadr(&kde, true, 0, 0, 0, 10, 10, 10, 10, 0, 1, 5, 5, 0, horni, bocni, dolni, c.steny, false,
                          0, c.obeStrany);
        int vrchu = 0, dole = 0, boku = 0;
        for (const auto &f : sber.plochy) {
            ASSERT_EQ(f.typ, GLenum(GL_QUADS));
            ASSERT_EQ(f.body.size(), 4u);
            double s[3] = {0, 0, 0};
            for (const auto &b : f.body)
                for (int k = 0; k < 3; ++k) s[k] += b[k] / 4;
            // Out of the box's centre (5, 3, -5) in OpenGL coordinates.
            const double ven = f.n[0] * (s[0] - 5) + f.n[1] * (s[1] - 3) + f.n[2] * (s[2] + 5);
            EXPECT_GT(ven, 0.5) << s[0] << " " << s[1] << " " << s[2];
            EXPECT_EQ(f.culling, !c.obeStrany);
            if (f.n[1] > 0.9) {
                ++vrchu;
                EXPECT_EQ(f.barva, BarvaPalety(horni));
                for (const auto &b : f.body) EXPECT_DOUBLE_EQ(b[1], 5);
            } else if (f.n[1] < -0.9) {
                ++dole;
                EXPECT_EQ(f.barva, BarvaPalety(dolni));
                for (const auto &b : f.body) EXPECT_DOUBLE_EQ(b[1], 1);
            } else {
                ++boku;
                EXPECT_EQ(f.barva, BarvaPalety(bocni));
            }
        }
        EXPECT_EQ(vrchu, c.vrchu);
        EXPECT_EQ(dole, c.dole);
        EXPECT_EQ(boku, c.boku);
        GLfloat b[4];
        glGetFloatv(GL_CURRENT_COLOR, b);
        EXPECT_EQ(QColor(qRound(b[0] * 255), qRound(b[1] * 255), qRound(b[2] * 255)), BarvaPalety(bocni));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    }
    // A negative colour leaves the current one; a rotation turns the corners about the origin.
    glColor3ub(1, 2, 3);
    tSberTeles sber;
    D3::VykresliKvadr(&kde, true, 10, 0, 10, 1, 11, 1, 11, 0, 0, 1, 1, M_PI / 2, -1, -1, -1, 1, false, 0, false);
    ASSERT_EQ(sber.plochy.size(), 1u);
    EXPECT_EQ(sber.plochy[0].barva, QColor(1, 2, 3));
    // Corner 1 (10, 0) turned a quarter counter-clockwise is the plan point (0, 10).
    const auto &t1 = sber.plochy[0].body[3];
    EXPECT_NEAR(t1[0], 0, 1e-5);
    EXPECT_NEAR(t1[2], -10, 1e-5);
    glDisable(GL_CULL_FACE);
}

// Cylinders, cones and spheres: a cone has no top disc, an open body with a top shows its
// inside (culling off while it draws) and an open cone keeps culling; a sphere rests on the
// origin with half as many bands as slices.
TEST(D3Gl, ValecKuzelAKoule) {
    tPlocha p(8, 8);
    tPlatno kde;
    struct tPripad {
        const char *nazev;
        bool otevreny;
        double rDolni, rHorni, vyska;
        int disku;
        bool cullingBehem;
    };
    const tPripad pripady[] = {
        {"closed cylinder", false, 1, 1, 2, 2, true},
        {"closed cone", false, 1, 0, 2, 1, true},
        {"open cone", true, 1, 0, 2, 0, true},
        {"open cylinder", true, 1, 0.5, 2, 0, false},
        {"closed, no bottom", false, 0, 1, 2, 1, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        glEnable(GL_CULL_FACE);
        tSberTeles sber;
        D3::VykresliValec(&kde, c.otevreny, false, c.rDolni, c.rHorni, c.vyska, 12, 1);
        EXPECT_EQ(sber.Pocet(GL_TRIANGLE_FAN), c.disku);
        double dolu = 1e9, nahoru = -1e9;
        for (const auto &f : sber.plochy) {
            EXPECT_EQ(f.culling, c.cullingBehem);
            for (const auto &b : f.body) dolu = std::min(dolu, b[1]), nahoru = std::max(nahoru, b[1]);
        }
        // The model view is held in single precision.
        EXPECT_NEAR(dolu, 0, 1e-6);
        EXPECT_NEAR(nahoru, c.vyska, 1e-6);
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    }
    // The outline pass keeps culling even for an open body.
    kde.Dratene3D_obrysy = true;
    {
        tSberTeles sber;
        D3::VykresliValec(&kde, true, false, 1, 1, 2, 12, 1);
        ASSERT_FALSE(sber.plochy.empty());
        for (const auto &f : sber.plochy) EXPECT_TRUE(f.culling);
    }
    kde.Dratene3D_obrysy = false;
    glDisable(GL_CULL_FACE);
    // Top radius -1: a sphere of the bottom radius from the origin up, 9 slices giving 4 bands
    // (five heights of vertices).
    tSberTeles sber;
    D3::VykresliValec(&kde, false, false, 2, -1, 0, 9, 1);
    std::vector<double> vysky;
    for (const auto &f : sber.plochy)
        for (const auto &b : f.body) {
            EXPECT_NEAR(std::hypot(b[0], b[1] - 2, b[2]), 2, 1e-6);
            if (std::none_of(vysky.begin(), vysky.end(), [&](double v) { return std::fabs(v - b[1]) < 1e-6; }))
                vysky.push_back(b[1]);
        }
    EXPECT_EQ(vysky.size(), 5u);
    EXPECT_NEAR(*std::min_element(vysky.begin(), vysky.end()), 0, 1e-6);
    EXPECT_NEAR(*std::max_element(vysky.begin(), vysky.end()), 4, 1e-6);
}

// The coping of a low wall: the ridge strip lies at the insets from the two long sides; when
// the insets do not fit in the width and both slopes or an end are drawn, they shrink so that
// a sliver of ridge remains.
TEST(D3Gl, BlokSHrebenemZuziOdsazeni) {
    tPlocha p(8, 8);
    tPlatno kde;
    struct tPripad {
        double sirka, od34, od12;
        bool svah12, svah34, konec14;
        double cekane34, cekane12;
    };
    const tPripad pripady[] = {
        {0.3, 0.2, 0.2, true, true, false, 0.1485, 0.1485},
        {0.3, 0.2, 0.2, false, false, true, 0.1485, 0.1485},
        {0.3, 0.2, 0.2, true, false, false, 0.2, 0.2},
        {0.5, 0.2, 0.1, true, true, true, 0.2, 0.1},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.sirka << " " << c.svah12 << c.svah34 << c.konec14);
        tSberTeles sber;
        // The width runs from P4 to P1 (plan y), the length from P4 to P3 (plan x).
        D3::VykresliBlokSHrebenem(&kde, {0, c.sirka}, {2, c.sirka}, {2, 0}, {0, 0}, 0, 0, 0.5, 0.5, c.od34, c.od12,
                                  c.sirka, c.svah12, c.svah34, c.konec14, false, true, 0x0000FF, 0x00FF00, 0xFF0000,
                                  false);
        const tSberTeles::tPlochaTelesa *hreben = nullptr;
        for (const auto &f : sber.plochy)
            if (std::fabs(f.n[1]) > 0.99) hreben = &f;
        ASSERT_NE(hreben, nullptr);
        EXPECT_EQ(hreben->barva, QColor(255, 0, 0));
        // The ridge's corners at the P1-P4 end: plan y = inset34 and width - inset12.
        std::vector<double> y;
        for (const auto &b : hreben->body)
            if (std::fabs(b[0]) < 1e-6) {
                EXPECT_NEAR(b[1], 0.5, 1e-6);
                y.push_back(-b[2]);
            }
        ASSERT_EQ(y.size(), 2u);
        std::sort(y.begin(), y.end());
        const double a = c.cekane34, b = c.sirka - c.cekane12;
        EXPECT_NEAR(y[0], std::min(a, b), 1e-6);
        EXPECT_NEAR(y[1], std::max(a, b), 1e-6);
    }
}
