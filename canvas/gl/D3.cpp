// OpenGL helpers: surface format, renderer description, colour modes and textures.
#include "canvas/gl/D3.h"
#include "canvas/gl/ChybyGl.h"

#include "canvas/PlatnoDat.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/gl/Zaber.h"
#include "core/ConfigDat.h"

#include <QOpenGLContext>
#include <GL/gl.h>
#include <GL/glu.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <array>
#include <string>
#include <unordered_map>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The holder is a function-local static, built on the first call, so a registration that runs
// during static initialisation finds it ready. It stays an empty function until a source is set,
// and callers must test it before calling.
std::function<const tTerenD3 *(const void *)> &ZdrojTerenu() {
    static std::function<const tTerenD3 *(const void *)> z;
    return z;
}

// Each member of this source may be unset on its own, which is why the users below test the single
// function they need and fall back to a default.
tZdrojProjektuD3 &ZdrojProjektu() {
    static tZdrojProjektuD3 z;
    return z;
}

// The hatch patterns: sixteen rows of sixteen pixels, the most significant bit leftmost.
using tVzor = std::array<uint16_t, 16>;
constexpr tVzor Plny() {
    tVzor v{};
    for (auto &r : v) r = 0xFFFF;
    return v;
}
// The index is the pattern kind taken by RadekSrafy, which falls back to entry 0; PixelPlotu reads
// entry 7 directly. Reordering the rows changes both.
constexpr std::array<tVzor, 8> kSrafy = {{
    Plny(),
    {},
    {0, 0, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
     0x0300, 0x0300, 0x0300},
    {0x8001, 0x0003, 0x0006, 0x000C, 0x0018, 0x0030, 0x0060, 0x00C0, 0x0180, 0x0300, 0x0600, 0x0C00, 0x1800,
     0x3000, 0x6000, 0xC000},
    {0xC000, 0x6000, 0x3000, 0x1800, 0x0C00, 0x0600, 0x0300, 0x0180, 0x00C0, 0x0060, 0x0030, 0x0018, 0x000C,
     0x0006, 0x0003, 0x8001},
    {0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0xFFFF, 0xFFFF, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
     0x0300, 0x0300, 0x0300},
    {0xC003, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0660, 0x03C0, 0x0180, 0x03C0, 0x0660, 0x0C30, 0x1818, 0x300C,
     0x6006, 0xC003, 0x8001},
}};

// One buffer shared by all callers: PripravVzorekTextury overwrites it and VzorekTextury hands out
// its address.
std::array<uint8_t, 16 * 16 * 4> &Vzorek() {
    static std::array<uint8_t, 16 * 16 * 4> v{};
    return v;
}

// Texture coordinates as a linear function of the object's or the eye's coordinates, scaled
// by the texture scale of the view.
void RovinaTextury(GLenum souradnice, GLint rezim, GLenum rovinaJmeno, double a, double b, double c,
                   double meritko) {
    // TexturaMeritko is set when a texture is prepared, so the planes must be set after that. With
    // meritko 0.5 and TexturaMeritko 4, k is 2 and a repeating picture appears twice per unit of
    // length.
    const double k = meritko * D3::TexturaMeritko;
    if (k != 1) {
        a *= k;
        b *= k;
        c *= k;
    }
    // The fourth coefficient is 0, so the texture coordinate is 0 at the origin of the coordinate
    // system and not at a corner of the face. Neighbouring faces set up alike therefore continue
    // one pattern.
    const GLdouble rovina[4] = {a, b, c, 0};
    glTexGeni(souradnice, GL_TEXTURE_GEN_MODE, rezim);
    glTexGendv(souradnice, rovinaJmeno, rovina);
}

void ObjektovaRovina(GLenum souradnice, double a, double b, double c, double meritko) {
    RovinaTextury(souradnice, GL_OBJECT_LINEAR, GL_OBJECT_PLANE, a, b, c, meritko);
}

// OpenGL multiplies an eye plane by the inverse of the modelview matrix in force at the time of
// this call, so the result depends on when it is called, unlike with an object plane.
void OcniRovina(GLenum souradnice, double a, double b, double c, double meritko) {
    RovinaTextury(souradnice, GL_EYE_LINEAR, GL_EYE_PLANE, a, b, c, meritko);
}

// Scales the vector to length 1. A zero vector is left as it is instead of being divided by zero;
// its plane then gives the same texture coordinate at every point.
void Jednotkovy(double &a, double &b, double &c) {
    const double d = std::sqrt(a * a + b * b + c * c);
    if (d > 0) {
        a /= d;
        b /= d;
        c /= d;
    }
}

// Maps a channel value of 0 to 255 into the range of the colour mode. With bias 50 and scale 151,
// 0 gives 50 and 255 gives 50 + 38505 / 256 = 200; bias 0 with scale 256 returns the value
// unchanged.
uint8_t Kanal(const tPlatno *Kde, int c) { return uint8_t(Kde->D3_OpenGlColorBias + (Kde->D3_OpenGlColorScale * c) / 256); }

// Modulation multiplies each texel by the current colour, so white lets the picture's own colours
// through. The generation mode is reset to object coordinates here, so the NastavTexturuOko
// functions have to be called afterwards.
void NastavTexturovaniZbytek() {
    glColor3ub(255, 255, 255);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
}

}  // namespace

void tPlochyNaTrojuhelniku::Clear() {
    for (auto &p : fPolozky) p.reset();
    fPolozky.clear();
}

// Needs an info already filled by ZjistiOpenGlInfo. It should run before the colour mode is set,
// because NastavRezimBarevZNastaveni reads D3_OpenGlAktSw to choose between the software and
// hardware settings.
void tOpenGlInfo::ZapisDoPlatna(const tOpenGlInfo &info, tPlatno *Kde) {
    if (!Kde) return;
    Kde->D3_OpenGlVendor = info.Vendor;
    Kde->D3_OpenGlAktSw = D3::JeSoftwarovyRenderer(info.Renderer);
    Kde->D3_HwGenerovaniNpotMipmap = info.Vendor.toUpper().contains(QLatin1String("NVIDIA"));
}

namespace D3 {

void NastavZdrojTerenu(std::function<const tTerenD3 *(const void *)> zdroj) { ZdrojTerenu() = std::move(zdroj); }

std::function<const tTerenD3 *(const void *)> VymenZdrojTerenu(std::function<const tTerenD3 *(const void *)> zdroj) {
    return std::exchange(ZdrojTerenu(), std::move(zdroj));
}

const tTerenD3 *AktTeren(const tPlatno *Kde) {
    // The terrain of the canvas is an opaque pointer that only the registered source can turn into
    // a tTerenD3. Calling an empty std::function would throw, so a missing source gives nullptr.
    if (!Kde || !Kde->AktTeren || !ZdrojTerenu()) return nullptr;
    return ZdrojTerenu()(Kde->AktTeren);
}

const tTerenD3 *TerenObjektu(const void *teren) {
    if (!teren || !ZdrojTerenu()) return nullptr;
    return ZdrojTerenu()(teren);
}

void NastavZdrojProjektu(tZdrojProjektuD3 zdroj) { ZdrojProjektu() = std::move(zdroj); }

tZdrojProjektuD3 VymenZdrojProjektu(tZdrojProjektuD3 zdroj) { return std::exchange(ZdrojProjektu(), std::move(zdroj)); }

QSurfaceFormat FormatPovrchu(bool dvojityBuffer) {
#if defined(__GLIBC__)
    // A software OpenGL driver takes and frees large blocks for every batch of faces it
    // flushes. With the default thresholds the C library hands that memory back to the
    // system each time and every batch then pays page faults on fresh memory, which made a
    // scene of many small faces tens of times slower than its triangles. Keeping up to
    // 256 MiB of freed memory for reuse removes that; set once, before the first surface.
    static const bool pametNastavena = [] {
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        // Blocks below this size come from the heap; larger ones get a mapping of their own, which
        // goes back to the system on every free whatever the trim threshold says.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        return true;
    }();
    (void)pametNastavena;
#endif
    // These values are a request. The driver may choose others, and ZjistiOpenGlInfo reads the
    // format really obtained from the current context.
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    // The drawing code relies on the fixed pipeline (matrix stacks, glTexGen, alpha test, display
    // lists), which a core profile does not offer.
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(8);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    f.setSwapBehavior(dvojityBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    return f;
}

// Compares without regard to case and anywhere in the name, because drivers add version details
// around it. An empty name, as when no context answered, counts as hardware.
bool JeSoftwarovyRenderer(const QString &renderer) {
    const QString r = renderer.toLower();
    return r.contains(QLatin1String("llvmpipe")) || r.contains(QLatin1String("softpipe")) ||
           r.contains(QLatin1String("swrast")) || r.contains(QLatin1String("software rasterizer")) ||
           r.contains(QLatin1String("lavapipe"));
}

// Works with the matrices and viewport current at the call, so it has to be called while the view
// of the drawing is set. Window y grows upwards from the bottom edge.
void PromitniBod(double x, double y, double z, double &wx, double &wy, double &wz) {
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    // gluProject fails when the point has no finite projection (its clip w is 0); the outputs are
    // then set to zero so that the caller never reads unset values.
    if (gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz) != GL_TRUE) wx = wy = wz = 0;
}

// Answers true only when the whole ball lies beyond one side of the visible volume. False means it
// may be visible: a ball near a corner can be outside without being beyond any single side. The
// centre and radius are in the model units of the current modelview matrix.
bool KouleMimoZaber(double x, double y, double z, double r) {
    // Faces caught by a receiver are kept for later, so the present view must not decide about
    // them. A value that is not finite would make the comparisons below meaningless, and the ball
    // is then drawn.
    if (!VynechatMimoZaber || AktPrijemcePloch() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(r))
        return false;
    GLint seznam = 0;
    glGetIntegerv(GL_LIST_INDEX, &seznam);
    // A display list being compiled can be replayed under other matrices, so nothing may be left
    // out of it.
    if (seznam != 0) return false;
    GLdouble mv[16], pr[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    // The rows of projection x modelview (column-major): clip coordinates are linear in the
    // point, and the visible volume is -w <= x, y, z <= w. Each side is a half-space of model
    // points; the ball misses it when even its nearest point does.
    double m[4][4];
    for (int radek = 0; radek < 4; ++radek)
        for (int sloupec = 0; sloupec < 4; ++sloupec) {
            double v = 0;
            for (int k = 0; k < 4; ++k) v += pr[k * 4 + radek] * mv[sloupec * 4 + k];
            m[radek][sloupec] = v;
        }
    for (int osa = 0; osa < 3; ++osa)
        for (const double znamenko : {1.0, -1.0}) {
            double a[4];
            // Adding a row to the w row gives the side w + x >= 0, subtracting it gives w - x >=
            // 0, and likewise for y and z, six sides in all.
            for (int k = 0; k < 4; ++k) a[k] = m[3][k] + znamenko * m[osa][k];
            const double hodnota = a[0] * x + a[1] * y + a[2] * z + a[3];
            const double delka = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
            // The plane is not normalised, so the radius is multiplied by its length instead. For
            // a = (2, 0, 0, 6) and a ball at x = -5, hodnota is -4 and delka 2: radius 1 gives -2
            // and is outside, radius 3 gives 2 and is kept.
            if (hodnota + delka * r < 0) return true;
        }
    return false;
}

static void VerzeKontextu(int &major, int &minor) {
    // Older flags are read away first; otherwise an error left by earlier drawing would be taken
    // for a failure of the version query.
    VyprazdniChybyGl(glGetError);
    GLint ma = 0, mi = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &ma);
    glGetIntegerv(GL_MINOR_VERSION, &mi);
    // These two queries exist only from OpenGL 3.0 on. An older context raises an error, and so it
    // counts as version 1.1 here.
    if (glGetError() != GL_NO_ERROR || ma <= 0) {
        ma = 1;
        mi = 1;
    }
    major = ma;
    minor = mi;
}

void ZjistiOpenGlInfo(tOpenGlInfo &info) {
    auto text = [](GLenum co) {
        // glGetString returns null when there is no current context or on an error; the field then
        // becomes an empty string.
        const GLubyte *s = glGetString(co);
        return s ? QString::fromLatin1(reinterpret_cast<const char *>(s)) : QString();
    };
    if (QOpenGLContext *c = QOpenGLContext::currentContext()) info.UsedPfd = c->format();
    info.Verze = text(GL_VERSION);
    VerzeKontextu(info.VerzeMajor, info.VerzeMinor);
    info.Vendor = text(GL_VENDOR);
    info.Renderer = text(GL_RENDERER);
    info.GlslVerze = text(GL_SHADING_LANGUAGE_VERSION);
    info.GlslSeznam.clear();
    VyprazdniChybyGl(glGetError);
    // The indexed string query of OpenGL 3 reaches us through the context's entry points.
    QOpenGLContext *c = QOpenGLContext::currentContext();
    using tGetStringi = const GLubyte *(*)(GLenum, GLuint);
    auto getStringi = c ? reinterpret_cast<tGetStringi>(c->getProcAddress("glGetStringi")) : nullptr;
    // A non-null entry point does not prove that the context supports the function, so the version
    // is checked as well. VerzeMajor was filled above and must be known by this point.
    if (getStringi && info.VerzeMajor >= 3) {
        GLint n = 0;
        glGetIntegerv(0x82E9 /* GL_NUM_SHADING_LANGUAGE_VERSIONS */, &n);
        // The count of shading language versions can be asked for only from OpenGL 4.3 on. On 3.x
        // the query may raise an error, and the list then stays empty.
        if (glGetError() == GL_NO_ERROR) {
            QStringList l;
            // The upper bound keeps a nonsensical count from the driver from holding the program
            // in this loop.
            for (GLint i = 0; i < n && i < 1000; ++i) {
                const GLubyte *s = getStringi(GL_SHADING_LANGUAGE_VERSION, GLuint(i));
                if (!s) continue;
                const QString t = QString::fromLatin1(reinterpret_cast<const char *>(s)).trimmed();
                if (!t.isEmpty()) l << t;
            }
            info.GlslSeznam = l.join(QLatin1String(", "));
        }
        VyprazdniChybyGl(glGetError);
    }
}

void OtocPodleSlunce(const tPlatno *Kde) {
    const tZdrojProjektuD3 &z = ZdrojProjektu();
    const double slunce = (Kde && z.SlunceHorUhel) ? z.SlunceHorUhel(*Kde) : 0;
    const double sever = (Kde && z.Sever) ? z.Sever(Kde->Projekt) : 0;
    // The sun angle comes in radians and the north in degrees. For a sun angle of pi / 2 and north
    // 30, the current matrix is turned by 90 - 30 = 60 degrees about the vertical axis.
    glRotated(slunce * 180 / M_PI - sever, 0, 1, 0);
}

bool JeVerzeOpenGlAlespon(int major, int minor) {
    int ma, mi;
    VerzeKontextu(ma, mi);
    // The minor version matters only when the major ones are equal: 4.1 satisfies a request for
    // 3.3, although 1 is less than 3.
    return ma > major || (ma == major && mi >= minor);
}

// Stores the mode in the canvas for colours converted on the processor, and sets the pixel
// transfer of OpenGL for textures uploaded afterwards. Kde must not be null. When standard and
// sedy are both set, standard wins.
void NastavRezimBarevZNastaveni(tPlatno *Kde, const tRezimBarevD3 &nastaveni, bool standard, bool sedy) {
    // Faces kept for later are coloured under the mode in force when they were caught.
    if (tPrijemcePloch *z = AktPrijemcePloch()) z->RezimBarev(nastaveni, standard, sedy);
    double ptBias = 0, ptScale = 1;
    if (standard || sedy) {
        Kde->D3_OpenGlColorBias = 0;
        Kde->D3_OpenGlColorScale = 256;
        Kde->D3_OpenGlRezimBarev = standard ? trbStandardni : trbSeda;
    } else {
        Kde->D3_OpenGlColorBias = nastaveni.Min;
        // The added 1 makes up for the division by 256 in Kanal, which rounds down: the range 0 to
        // 255 gives the neutral scale 256, and the top value 255 reaches Max.
        Kde->D3_OpenGlColorScale = int16_t(int(nastaveni.Max) - int(nastaveni.Min) + 1);
        Kde->D3_OpenGlRezimBarev = nastaveni.Rezim;
        if (nastaveni.Rezim == trbBila) {
            ptBias = 1;  // 255 / 255
            ptScale = 0;
        } else {
            ptBias = nastaveni.Min / 255.0;
            // OpenGL works with values from 0 to 1, so no added 1 is needed here. For Min 50 and
            // Max 200, a full channel gives 50/255 + 150/255 = 200/255.
            ptScale = (int(nastaveni.Max) - int(nastaveni.Min)) / 255.0;
        }
    }
    // This flag lets the colour functions return at once when nothing changes. Grey mode has a
    // neutral bias and scale but still needs the conversion, hence the test of the mode.
    Kde->D3_OpenGlColorTrans = Kde->D3_OpenGlColorBias != 0 || Kde->D3_OpenGlColorScale != 256 ||
                               Kde->D3_OpenGlRezimBarev != trbStandardni;
    const bool neutralni = Kde->D3_OpenGlColorBias == 0 && Kde->D3_OpenGlColorScale == 256;
    const tConfig &cfg = ConfigDat::Config();
    const bool obejit = Kde->D3_OpenGlAktSw ? cfg.OpenGL_WrongPixelTransferSw : cfg.OpenGL_WrongPixelTransferHw;
    Kde->D3_OpenGlPixelTransferWorkAround = !neutralni && obejit;
    // Without a context the canvas fields above are still valid and only the driver's state is
    // left alone.
    if (!QOpenGLContext::currentContext()) return;
    if (!Kde->D3_OpenGlPixelTransferWorkAround) {
        // Only the colour channels are mapped; alpha stays out of it because the alpha test
        // decides by it which texels are drawn.
        for (GLenum b : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS}) glPixelTransferf(b, GLfloat(ptBias));
        for (GLenum s : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE}) glPixelTransferf(s, GLfloat(ptScale));
    } else {
        // Uploads are transformed by hand: a transfer left by an earlier mode would do it twice.
        NeutralniPrenosPixelu();
    }
}

void NeutralniPrenosPixelu() {
    for (GLenum b : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS}) glPixelTransferf(b, 0);
    for (GLenum s : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE}) glPixelTransferf(s, 1);
}

void NastavRezimBarev(tPlatno *Kde, int druh, bool standard) {
    if (!Kde) return;
    tRezimBarevD3 r;
    // Kind 3 is grey and needs no settings. Without a registered colour source the
    // default-constructed settings are used.
    if (!standard && druh != 3 && ZdrojProjektu().Barvy) r = ZdrojProjektu().Barvy(Kde->Projekt, druh);
    NastavRezimBarevZNastaveni(Kde, r, standard, druh == 3);
}

TAlphaColor PrevedBarvu(const tPlatno *Kde, TAlphaColor barva) {
    if (!Kde || !Kde->D3_OpenGlColorTrans) return barva;
    // White mode also makes the colour fully opaque, whereas BarvaBgraNaRgba keeps the alpha it
    // was given.
    if (Kde->D3_OpenGlRezimBarev == trbBila) return 0xFFFFFFFFu;
    // BGRA: blue in byte 0, red in byte 2.
    int b = Kanal(Kde, int(barva & 0xFF)), g = Kanal(Kde, int((barva >> 8) & 0xFF)),
        r = Kanal(Kde, int((barva >> 16) & 0xFF));
    // The weights add up to 256, so white stays 255. Pure red gives 77 * 255 / 256 = 76. The
    // channels have already been mapped to the range of the mode.
    if (Kde->D3_OpenGlRezimBarev == trbSeda) r = g = b = uint8_t((77 * r + 150 * g + 29 * b) / 256);
    return (barva & 0xFF000000u) | (uint32_t(uint8_t(r)) << 16) | (uint32_t(uint8_t(g)) << 8) | uint8_t(b);
}

static void PrevedRGB(const tPlatno *Kde, uint8_t &r, uint8_t &g, uint8_t &b) {
    if (!Kde || !Kde->D3_OpenGlColorTrans) return;
    if (Kde->D3_OpenGlRezimBarev == trbBila) {
        r = g = b = 255;
        return;
    }
    r = Kanal(Kde, r);
    g = Kanal(Kde, g);
    b = Kanal(Kde, b);
    // These weights add up to 100 and round differently from those in PrevedBarvu: pure green
    // gives 15045 / 100 = 150 here and 149 there, so the two results need not be equal.
    if (Kde->D3_OpenGlRezimBarev == trbSeda) r = g = b = uint8_t((30 * r + 59 * g + 11 * b) / 100);
}

void NastavBarvuRGB(const tPlatno *Kde, uint8_t r, uint8_t g, uint8_t b) {
    PrevedRGB(Kde, r, g, b);
    glColor3ub(r, g, b);
}

void NastavBarvu(const tPlatno *Kde, TColor barva) {
    // A TColor holds red in its lowest byte, the opposite of TAlphaColor, where blue is lowest.
    // Passing one for the other swaps red and blue.
    NastavBarvuRGB(Kde, uint8_t(barva & 0xFF), uint8_t((barva >> 8) & 0xFF), uint8_t((barva >> 16) & 0xFF));
}

void BarvaBgraNaRgba(const tPlatno *Kde, TAlphaColor barva, uint8_t rgba[4]) {
    uint8_t b = uint8_t(barva & 0xFF), g = uint8_t((barva >> 8) & 0xFF), r = uint8_t((barva >> 16) & 0xFF);
    PrevedRGB(Kde, r, g, b);
    rgba[0] = r;
    rgba[1] = g;
    rgba[2] = b;
    rgba[3] = uint8_t(barva >> 24);
}

void NastavBarvuBgra(const tPlatno *Kde, TAlphaColor barva) {
    uint8_t rgba[4];
    BarvaBgraNaRgba(Kde, barva, rgba);
    glColor4ub(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void SladMaterialSBarvou() {
    // When the colour material is off it must stay off, since switching it on would overwrite the
    // material that was set.
    if (!glIsEnabled(GL_COLOR_MATERIAL)) return;
    // Switching the colour material on copies the current colour into the material.
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_COLOR_MATERIAL);
}

// While textures are suppressed, a request to switch them on acts as switching them off. The alpha
// test is not enabled here but by the functions that prepare a texture; switching off ends it, so
// that it does not affect plain faces.
void ZapniTextury(bool zapnout) {
    if (zapnout && !TexturyPotlaceny) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        TexturyZapnuty = true;
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_ALPHA_TEST);
        TexturaOtoceni = 0;
        TexturyZapnuty = false;
    }
}

// OpenGL applies the last multiplied matrix first, so coordinates are turned and only then
// stretched along T. Without reset the change is added to the present texture matrix. The caller's
// matrix mode is put back at the end.
void NastavMaticiTextury(bool reset, double uhel, double ox, double oy, double oz) {
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    if (reset) glLoadIdentity();
    glScaled(1, TexturaMeritkoSvisle, 1);
    glRotated(uhel, ox, oy, oz);
    glMatrixMode(GLenum(rezim));
}

void NastavTexturuSvisle(double otoceni, double dx, double dy, double meritko) {
    // A plan direction (dx, dy) becomes (dx, 0, -dy) in space, where y points up. For (3, 4) the S
    // axis is (0.6, 0, -0.8), so the picture runs along the wall in true length while T follows
    // the height.
    double a = dx, b = 0, c = -dy;
    Jednotkovy(a, b, c);
    ObjektovaRovina(GL_S, a, b, c, meritko);
    ObjektovaRovina(GL_T, 0, 1, 0, meritko);
    NastavMaticiTextury(true, otoceni + TexturaOtoceni);
}

void NastavTexturuVodorovne(double otoceni, double dx, double dy, double meritko) {
    double a = dx, b = 0, c = -dy;
    Jednotkovy(a, b, c);
    // The second axis is the plan direction turned by a right angle. For (3, 4) S is (0.6, 0,
    // -0.8) and T is (-0.8, 0, -0.6), whose dot product is zero, so the picture is not skewed.
    double e = -dy, f = 0, g = -dx;
    Jednotkovy(e, f, g);
    ObjektovaRovina(GL_S, a, b, c, meritko);
    ObjektovaRovina(GL_T, e, f, g, meritko);
    NastavMaticiTextury(true, otoceni + TexturaOtoceni);
}

// S follows the edge from P0 to P1 and T the edge from P0 to P2, both at unit length, so the size
// of the triangle does not change the scale. The axes are not made perpendicular: edges at another
// angle skew the picture.
void NastavTexturuObecneD(const double P0[3], const double P1[3], const double P2[3], double meritko) {
    double a = P1[0] - P0[0], b = P1[1] - P0[1], c = P1[2] - P0[2];
    Jednotkovy(a, b, c);
    double e = P2[0] - P0[0], f = P2[1] - P0[1], g = P2[2] - P0[2];
    Jednotkovy(e, f, g);
    ObjektovaRovina(GL_S, a, b, c, meritko);
    ObjektovaRovina(GL_T, e, f, g, meritko);
    NastavMaticiTextury(true, TexturaOtoceni);
}

void NastavTexturuObecne(const float P0[3], const float P1[3], const float P2[3], double meritko) {
    const double a[3] = {P0[0], P0[1], P0[2]}, b[3] = {P1[0], P1[1], P1[2]}, c[3] = {P2[0], P2[1], P2[2]};
    NastavTexturuObecneD(a, b, c, meritko);
}

// The texture matrix is not touched here, unlike in the object variants, so a turn or stretch left
// in it still applies.
void NastavTexturuOkoXZ(double meritko) {
    OcniRovina(GL_S, 1, 0, 0, meritko);
    OcniRovina(GL_T, 0, 0, 1, meritko);
}

void NastavTexturuOkoXY(double meritko) {
    OcniRovina(GL_S, 1, 0, 0, meritko);
    OcniRovina(GL_T, 0, 1, 0, meritko);
}

void ZmenMeritkoTextury(double faktor) {
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    const double k = faktor * TexturaMeritko;
    // Multiplies the present matrix, so repeated calls add up: with TexturaMeritko 1, two calls
    // with factor 2 scale the coordinates by 4.
    glScaled(k, k, k);
    glMatrixMode(GLenum(rezim));
}

static void MaticeQuadriky(double otoceni, double sx, double sy) {
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    const double uhel = otoceni + TexturaOtoceni;
    if (uhel != 0) glRotated(uhel, 0, 0, 1);
    // The scale is applied to the coordinates before the turn, the reverse of NastavMaticiTextury,
    // so the turn acts on coordinates already in picture repeats.
    glScaled(sx, sy, 1);
    glMatrixMode(GLenum(rezim));
}

void NastavMaticiTexturyValce(double otoceni, double prumer, double vyska, double meritko) {
    double k = meritko * TexturaMeritko;
    if (k == 0) k = 1;
    // Quadric coordinates run from 0 to 1 once around and once along the height, so they are
    // multiplied by the real lengths. Diameter 2, height 3 and k = 1 give about 6.28 repeats
    // around and 3 upwards. A zero k is replaced by 1 above, as it would squeeze the picture into
    // one texel.
    MaticeQuadriky(otoceni, M_PI * prumer * k, vyska * k);
}

void NastavMaticiTexturyKruhu(double otoceni, double prumer, double meritko) {
    double k = meritko * TexturaMeritko;
    if (k == 0) k = 1;
    MaticeQuadriky(otoceni, prumer * k, prumer * k);
}

// Uploads into whichever texture is bound, so the caller binds it and sets its parameters. The
// colour mode is applied either by the pixel transfer of OpenGL or by hand below, never by both.
void NahrajObrazKresby(const tPlatno *Kde, int sirka, int vyska, const uint8_t *rgba) {
    const tRezimBarev0 rezim = Kde ? Kde->D3_OpenGlRezimBarev : trbStandardni;
    // A size the driver cannot take is no picture: the texture is left empty (the faces show
    // plain) rather than handed to the driver.
    GLint nejvic = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &nejvic);
    if (nejvic <= 0) nejvic = 1024;
    const bool platny = rgba && sirka > 0 && vyska > 0 && sirka <= nejvic && vyska <= nejvic;
    // The texels lie row after row with nothing between: whatever row length, skips or
    // alignment an earlier upload left must not make the driver read past them.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    if (rezim == trbBila || !platny) {
        // An image of size zero makes the texture incomplete, and OpenGL then draws the faces as
        // if texturing were off.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        const size_t n = size_t(sirka) * size_t(vyska);
        std::vector<uint8_t> pracovni;
        const uint8_t *data = rgba;
        // NastavRezimBarevZNastaveni has set the pixel transfer to neutral whenever this
        // workaround is on, so the mapping here is the only one. Alpha is copied unchanged.
        const bool rucne = Kde && Kde->D3_OpenGlPixelTransferWorkAround &&
                           (Kde->D3_OpenGlColorBias != 0 || Kde->D3_OpenGlColorScale != 256);
        if (rucne) {
            pracovni.resize(n * 4);
            for (size_t i = 0; i < n; ++i) {
                for (int k = 0; k < 3; ++k)
                    pracovni[4 * i + k] =
                        uint8_t(Kde->D3_OpenGlColorBias + rgba[4 * i + k] * Kde->D3_OpenGlColorScale / 256);
                pracovni[4 * i + 3] = rgba[4 * i + 3];
            }
            data = pracovni.data();
        }
        if (rezim == trbSeda) {
            std::vector<uint8_t> sede(n * 2);
            for (size_t i = 0; i < n; ++i) {
                // Grey is computed from data, which already holds the texels mapped by hand when
                // that was needed. The texels are in RGBA order, so the weight 77 belongs to byte
                // 0.
                sede[2 * i] = uint8_t((77 * data[4 * i] + 150 * data[4 * i + 1] + 29 * data[4 * i + 2]) / 256);
                sede[2 * i + 1] = data[4 * i + 3];
            }
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, sirka, vyska, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                         sede.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sirka, vyska, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        }
    }
    glPopClientAttrib();
}

// Pictures made for drawings, as texture objects of the current context by their texels and
// the colour mode they went up in: a flower bed asks for its picture in every frame, and
// specifying the default texture anew each time makes the software driver wait for all the
// frame drew so far, and at times crash in the upload. 0 where no object is to be had (no
// context, a list being compiled, no picture).
static GLuint TexturaKresbyKontextu(const tPlatno *Kde, int sirka, int vyska, const uint8_t *rgba) {
    QOpenGLContext *k = QOpenGLContext::currentContext();
    if (!k || !rgba || sirka <= 0 || vyska <= 0 || sirka > 4096 || vyska > 4096) return 0;
    GLint kompilovany = 0;
    glGetIntegerv(GL_LIST_INDEX, &kompilovany);
    // While a list is compiled, the upload would be recorded into the list instead of filling the
    // texture now, and a remembered name could stand for an empty texture.
    if (kompilovany != 0) return 0;
    static std::unordered_map<QOpenGLContext *, std::unordered_map<std::string, GLuint>> kontexty;
    const auto uvolni = [](QOpenGLContext *kontext, std::unordered_map<std::string, GLuint> &t) {
        // glDeleteTextures acts on the current context, where the same numbers may name other
        // textures. If another context is current, the names are only forgotten.
        if (QOpenGLContext::currentContext() == kontext)
            for (auto &polozka : t) glDeleteTextures(1, &polozka.second);
        t.clear();
    };
    auto [it, novy] = kontexty.try_emplace(k);
    // Connected once per context, when its entry is created. Dropping the entry also matters
    // because a later context may get the same address and must not inherit the names.
    if (novy)
        QObject::connect(k, &QOpenGLContext::aboutToBeDestroyed, [k, uvolni] {
            auto i = kontexty.find(k);
            if (i == kontexty.end()) return;
            uvolni(k, i->second);
            kontexty.erase(i);
        });
    // Everything that affects the uploaded result belongs in the key, so the same picture under
    // another colour mode gets its own texture. A 64 x 64 picture has a key of 24 + 16384 = 16408
    // bytes; the texels are compared in full, so different pictures cannot be confused.
    const int32_t rezim[6] = {sirka, vyska, Kde ? int32_t(Kde->D3_OpenGlRezimBarev) : 0,
                              Kde ? int32_t(Kde->D3_OpenGlColorBias) : 0, Kde ? int32_t(Kde->D3_OpenGlColorScale) : 256,
                              Kde ? int32_t(Kde->D3_OpenGlPixelTransferWorkAround) : 0};
    std::string klic(reinterpret_cast<const char *>(rezim), sizeof rezim);
    klic.append(reinterpret_cast<const char *>(rgba), size_t(sirka) * size_t(vyska) * 4);
    auto &textury = it->second;
    if (auto i = textury.find(klic); i != textury.end()) return i->second;
    // So many pictures mean they change all the time: start afresh.
    if (textury.size() >= 64) uvolni(k, textury);
    GLuint jmeno = 0;
    glGenTextures(1, &jmeno);
    if (jmeno == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, jmeno);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The default minifying filter expects mipmaps, and with only level 0 uploaded the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    NahrajObrazKresby(Kde, sirka, vyska, rgba);
    textury.emplace(std::move(klic), jmeno);
    return jmeno;
}

void NahrajTexturuKresby(tPlatno *Kde, int sirka, int vyska, const uint8_t *rgba, double meritko) {
    // A picture made for this drawing is not kept with faces that would need it again.
    Nezachytitelne();
    // Nothing is changed in this case, so the scale, turn and bound texture of the previous call
    // stay in force.
    if (TexturyPotlaceny || (Kde && Kde->Dratene3D_obrysy)) return;
    TexturaMeritko = meritko;
    TexturaMeritkoSvisle = 1;
    TexturaOtoceni = 0;
    if (const GLuint jmeno = TexturaKresbyKontextu(Kde, sirka, vyska, rgba)) {
        glBindTexture(GL_TEXTURE_2D, jmeno);
    } else {
        // Without an object of its own the picture goes into the default texture, where the next
        // such picture replaces it.
        glBindTexture(GL_TEXTURE_2D, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        NahrajObrazKresby(Kde, sirka, vyska, rgba);
    }
    const tRezimBarev0 rezim = Kde ? Kde->D3_OpenGlRezimBarev : trbStandardni;
    if (rezim != trbBila && rgba && sirka > 0 && vyska > 0) {
        glEnable(GL_ALPHA_TEST);
        // Texels at or below half opacity are dropped entirely: alpha 128 passes and 127 does not.
        // An empty or white texture has no holes to cut, so the test is not enabled for it.
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    NastavTexturovaniZbytek();
}

bool PixelPlotu(int druh, int x, int y) {
    if (x < 0 || x > 15 || y < 0 || y > 15) return false;
    switch (druh) {
    case 0:
        // The leftmost pixel is the highest bit, so x = 0 shifts by 15 and x = 15 by 0.
        return (kSrafy[7][size_t(y)] >> (15 - x)) & 1;
    case 1:
        return x >= 3 && x <= 12;
    case 2:
        return y >= 3 && y <= 12;
    default:
        return false;
    }
}

// The built-in patterns as texture objects of the current context, made at their first use.
// Specifying the default texture anew for every fence made the software driver wait for all
// the frame drew so far each time, and at times never come back (a further 3D window opened
// beside others hung in its first frame).
static GLuint VestavenaTexturaKontextu(int druh) {
    QOpenGLContext *k = QOpenGLContext::currentContext();
    if (!k || druh < 0 || druh > 2) return 0;
    static std::vector<std::pair<QOpenGLContext *, std::array<GLuint, 3>>> jmena;
    for (const auto &[kontext, n] : jmena)
        if (kontext == k) return n[size_t(druh)];
    std::array<GLuint, 3> n{};
    glGenTextures(3, n.data());
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // All three patterns are made together, because an entry found for a context is taken to hold
    // all its names.
    for (int d = 0; d < 3; ++d) {
        std::array<uint8_t, 16 * 16 * 4> px{};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (PixelPlotu(d, x, y))
                    for (int c = 0; c < 4; ++c) px[size_t((y * 16 + x) * 4 + c)] = 255;
        glBindTexture(GL_TEXTURE_2D, n[size_t(d)]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    glPopClientAttrib();
    jmena.emplace_back(k, n);
    // The names go with their context; a later context at the same address makes its own.
    QObject::connect(k, &QOpenGLContext::aboutToBeDestroyed, [k] {
        for (auto it = jmena.begin(); it != jmena.end(); ++it)
            if (it->first == k) {
                jmena.erase(it);
                break;
            }
    });
    return n[size_t(druh)];
}

void PripravVestavenouTexturu(tPlatno *Kde, int druh, double meritko) {
    if (TexturyPotlaceny || (Kde && Kde->Dratene3D_obrysy)) return;
    if (tPrijemcePloch *z = AktPrijemcePloch()) z->VestavenaTextura(druh);
    TexturaMeritko = meritko;
    TexturaMeritkoSvisle = 1;
    TexturaOtoceni = 0;
    // The name is 0, the default texture, when there is no context or the kind is outside 0 to 2.
    // Binding is needed even for a texture just made, since building the set leaves the last one
    // bound.
    glBindTexture(GL_TEXTURE_2D, VestavenaTexturaKontextu(druh));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    NastavTexturovaniZbytek();
}

uint16_t RadekSrafy(int druh, int r) {
    if (druh < 0 || druh > 7) druh = 0;
    // The row wraps every sixteen: 16 reads row 0 and -1 reads row 15, so callers may pass a
    // running row number.
    return kSrafy[size_t(druh)][size_t(r & 15)];
}

// Fills the shared buffer with the two colours as they are given, without the colour mode. The
// bytes go from BGRA to RGBA order: 0xFF102030 is stored as 16, 32, 48, 255.
void PripravVzorekTextury(int druh, TAlphaColor barvaNastavene, TAlphaColor barvaNenastavene) {
    auto &v = Vzorek();
    for (int y = 0; y < 16; ++y) {
        const uint16_t radek = RadekSrafy(druh, y);
        for (int x = 0; x < 16; ++x) {
            const TAlphaColor c = ((radek >> (15 - x)) & 1) ? barvaNastavene : barvaNenastavene;
            uint8_t *p = &v[size_t((y * 16 + x) * 4)];
            p[0] = uint8_t(c >> 16);  // red
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c);        // blue
            p[3] = uint8_t(c >> 24);
        }
    }
}

// The address stays valid for the whole run, but the 1024 bytes behind it change with the next
// PripravVzorekTextury; before the first one they are all zero.
const uint8_t *VzorekTextury() { return Vzorek().data(); }

}  // namespace D3
