// A picture drawn in OpenGL: cut into tiles of at most 512 x 512 pixels, because older
// drivers refuse larger textures, each tile uploaded into one reused texture name.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "canvas/obrazky/Obrazek.h"

namespace {
constexpr int kDlazdiceGl = 512;

// Restores everything the picture drawing changes, however the drawing ends.
class tStavObrazkuGl {
public:
    tStavObrazkuGl() {
        // These groups hold the enables, the texture binding with its parameters and environment,
        // the current colour and normal, and the alpha test function. The matrix mode and the
        // texture matrix belong to none of them, so both are saved by hand below.
        glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glGetIntegerv(GL_MATRIX_MODE, &fRezimMatic);
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GLenum(fRezimMatic));
        glGenTextures(1, &fTextura);
    }
    ~tStavObrazkuGl() {
        // Deleting the bound texture drops the binding to 0, and popping the attributes afterwards
        // brings back the caller's own. The texture stack must be selected before its pop, or
        // another matrix stack would lose an entry.
        glDeleteTextures(1, &fTextura);
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
        glMatrixMode(GLenum(fRezimMatic));
        glPopClientAttrib();
        glPopAttrib();
    }
    tStavObrazkuGl(const tStavObrazkuGl &) = delete;
    tStavObrazkuGl &operator=(const tStavObrazkuGl &) = delete;
    GLuint Textura() const { return fTextura; }

private:
    GLint fRezimMatic = GL_MODELVIEW;
    GLuint fTextura = 0;
};

void BodMezi(const double a[3], const double b[3], double t, double v[3]) {
    for (int i = 0; i < 3; ++i) v[i] = a[i] + (b[i] - a[i]) * t;
}
} // namespace

// A 600 x 300 picture gives (0, 0, 512, 300) and (512, 0, 88, 300); a zero size gives no tile.
// When both sides reach 512 the first tile is a full one, and glDraw relies on that to create the
// texture's storage.
std::vector<tObrazek::tDlazdiceGl> tObrazek::DlazdiceGl(int sirka, int vyska) {
    std::vector<tDlazdiceGl> d;
    for (int x = 0; x < sirka; x += kDlazdiceGl)
        for (int y = 0; y < vyska; y += kDlazdiceGl)
            d.push_back({x, y, std::min(kDlazdiceGl, sirka - x), std::min(kDlazdiceGl, vyska - y)});
    return d;
}

void tObrazek::glDraw(const double lh[3], const double ph[3], const double ld[3], const double pd[3]) const {
    if (!JePlatny()) return;
    const int W = Width(), H = Height();
    tStavObrazkuGl stav;
    glBindTexture(GL_TEXTURE_2D, stav.Textura());
    const bool mala = W < kDlazdiceGl || H < kDlazdiceGl;
    // glTexSubImage2D writes only into storage that already exists. With a side under 512 no tile
    // is full, so the storage is made here; otherwise the first tile makes it.
    if (mala) {
        // A smaller tile is copied into the corner of an opaque white texture of full size.
        const std::vector<uint32_t> bila(size_t(kDlazdiceGl) * kDlazdiceGl, 0xFFFFFFFFu);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kDlazdiceGl, kDlazdiceGl, 0, GL_RGBA, GL_UNSIGNED_BYTE, bila.data());
    }
    // The face normal from three corners.
    const double u[3] = {ld[0] - lh[0], ld[1] - lh[1], ld[2] - lh[2]};
    const double v[3] = {ph[0] - lh[0], ph[1] - lh[1], ph[2] - lh[2]};
    // The down edge crossed with the right edge: for an upright picture u = (0, -1, 0) and v = (1,
    // 0, 0) give n = (0, 0, 1).
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Corners that coincide or lie on one line give length 0; the normal then stays zero instead
    // of being divided by it.
    if (l > 0)
        for (double &c : n) c /= l;
    glNormal3dv(n);
    glColor4d(1, 1, 1, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The rows of a tile lie a whole picture row apart in memory, so GL must step W pixels, not
    // the tile's width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, W);
    glDisable(GL_CULL_FACE);
    // No mipmaps are uploaded, and the default minifying filter would leave the texture incomplete
    // without them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    if (Pruhlednost()) {
        glEnable(GL_ALPHA_TEST);
        // A hard cut-out: with the current alpha at 1, a pixel of alpha 128 (0.502) is drawn and
        // one of 127 (0.498) is dropped.
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    const uchar *bity = Bitmap32().constBits();
    const qsizetype radek = Bitmap32().bytesPerLine();
    for (const tDlazdiceGl &t : DlazdiceGl(W, H)) {
        double h1[3], h2[3], d1[3], d2[3];
        // Neighbouring tiles compute their common edge from the same fraction, such as 512 / W, so
        // their corners coincide and no crack opens.
        BodMezi(lh, ph, double(t.x) / W, h1);
        BodMezi(lh, ph, double(t.x + t.w) / W, h2);
        BodMezi(ld, pd, double(t.x) / W, d1);
        BodMezi(ld, pd, double(t.x + t.w) / W, d2);
        double a[3], b[3], c[3], d[3];  // left-top, left-bottom, right-bottom, right-top
        BodMezi(h1, d1, double(t.y) / H, a);
        BodMezi(h1, d1, double(t.y + t.h) / H, b);
        BodMezi(h2, d2, double(t.y + t.h) / H, c);
        BodMezi(h2, d2, double(t.y) / H, d);
        const uchar *zacatek = bity + radek * t.y + 4 * qsizetype(t.x);
        if (mala || t.w < kDlazdiceGl || t.h < kDlazdiceGl)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.w, t.h, GL_RGBA, GL_UNSIGNED_BYTE, zacatek);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kDlazdiceGl, kDlazdiceGl, 0, GL_RGBA, GL_UNSIGNED_BYTE, zacatek);
        // A tile 88 pixels wide uses s = 88 / 512 = 0.171875, which leaves out the texels an
        // earlier tile left in the rest of the texture.
        const double s = double(t.w) / kDlazdiceGl, r = double(t.h) / kDlazdiceGl;
        glBegin(GL_TRIANGLE_FAN);
        glTexCoord2d(0, 0);
        glVertex3dv(a);
        glTexCoord2d(0, r);
        glVertex3dv(b);
        glTexCoord2d(s, r);
        glVertex3dv(c);
        glTexCoord2d(s, 0);
        glVertex3dv(d);
        glEnd();
    }
}

void tObrazek::glDrawSvisle(double xlh, double ylh, double xph, double yph, double xld, double yld, double xpd,
                            double ypd) const {
    const double lh[3] = {xlh, ylh, 0}, ph[3] = {xph, yph, 0}, ld[3] = {xld, yld, 0}, pd[3] = {xpd, ypd, 0};
    glDraw(lh, ph, ld, pd);
}

void tObrazek::glDrawSvisle(double sirka, double vyska) const {
    // Width 4 and height 3 give the top corners (-2, 3) and (2, 3) and the bottom corners (-2, 0)
    // and (2, 0).
    glDrawSvisle(-sirka / 2, vyska, sirka / 2, vyska, -sirka / 2, 0, sirka / 2, 0);
}
