#include "canvas/gl/DavkaTeles.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <cmath>

#include "canvas/gl/PrijemcePloch.h"

namespace D3 {

namespace {

struct tDavka {
    tSitTelesa Sit;
    size_t Teles = 0;
    // The context of the pass that opened it: its faces are drawn there or nowhere.
    QOpenGLContext *Kontext = nullptr;
};

// A pass drawn while another one waits (a window painted from within another's drawing) has a
// gathering of its own. The gatherings below the depth keep their arrays for the next passes.
struct tZasobnik {
    std::vector<tDavka> Davky;
    size_t Hloubka = 0;
    size_t Vykreslenych = 0;
};

tZasobnik &Zasobnik() {
    static tZasobnik z;
    return z;
}

// So many vertices are drawn at once and the gathering starts again: the arrays stay small
// whatever the plan, and the order of opaque faces changes nothing.
constexpr size_t kNejvicVrcholu = size_t(1) << 18;

void KresliCast(const tSitTelesa::tCast &c) {
    if (c.Body.empty()) return;
    glVertexPointer(3, GL_FLOAT, 0, c.Body.data());
    glNormalPointer(GL_FLOAT, 0, c.Normaly.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, c.Barvy.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(c.Vrcholu()));
}

void Vyprazdni(tDavka &d) {
    for (tSitTelesa::tCast *c : {&d.Sit.Jednostranne, &d.Sit.Oboustranne}) {
        c->Body.clear();
        c->Normaly.clear();
        c->Barvy.clear();
    }
    d.Teles = 0;
}

// Draws the gathered faces in the eye's space and empties the gathering; every state it
// changes comes back.
void Vykresli(tDavka &d) {
    if (d.Sit.Prazdna()) {
        d.Teles = 0;
        return;
    }
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_INDEX_ARRAY);
    glDisableClientState(GL_EDGE_FLAG_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    KresliCast(d.Sit.Jednostranne);
    if (!d.Sit.Oboustranne.Body.empty()) {
        glDisable(GL_CULL_FACE);
        KresliCast(d.Sit.Oboustranne);
    }
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    Zasobnik().Vykreslenych += d.Teles;
    Vyprazdni(d);
}

// Whether the upper 3 x 3 of the column-major matrix is a turn (its columns unit and
// perpendicular) and its last row (0, 0, 0, 1): normals then turn with the points unchanged
// in length, as the fixed pipeline would turn them.
bool JeOtoceniAPosun(const double *m) {
    if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
            const double s = m[4 * i] * m[4 * j] + m[4 * i + 1] * m[4 * j + 1] + m[4 * i + 2] * m[4 * j + 2];
            if (!(std::fabs(s - (i == j ? 1.0 : 0.0)) < 1e-6)) return false;
        }
    for (int k = 0; k < 16; ++k)
        if (!std::isfinite(m[k])) return false;
    return true;
}

void PridejCast(const tSitTelesa::tCast &z, tSitTelesa::tCast &kam, const double *m) {
    const size_t n = z.Vrcholu();
    if (n == 0 || z.Normaly.size() != 3 * n || z.Barvy.size() != 4 * n) return;
    for (size_t i = 0; i < n; ++i) {
        const double x = z.Body[3 * i], y = z.Body[3 * i + 1], zz = z.Body[3 * i + 2];
        kam.Body.insert(kam.Body.end(), {float(m[0] * x + m[4] * y + m[8] * zz + m[12]),
                                         float(m[1] * x + m[5] * y + m[9] * zz + m[13]),
                                         float(m[2] * x + m[6] * y + m[10] * zz + m[14])});
        const double nx = z.Normaly[3 * i], ny = z.Normaly[3 * i + 1], nz = z.Normaly[3 * i + 2];
        kam.Normaly.insert(kam.Normaly.end(), {float(m[0] * nx + m[4] * ny + m[8] * nz),
                                               float(m[1] * nx + m[5] * ny + m[9] * nz),
                                               float(m[2] * nx + m[6] * ny + m[10] * nz)});
    }
    kam.Barvy.insert(kam.Barvy.end(), z.Barvy.begin(), z.Barvy.end());
}

}  // namespace

void OtevriDavkuTeles() {
    tZasobnik &z = Zasobnik();
    if (z.Davky.size() <= z.Hloubka) z.Davky.emplace_back();
    tDavka &d = z.Davky[z.Hloubka++];
    Vyprazdni(d);
    d.Kontext = QOpenGLContext::currentContext();
}

void ZavriDavkuTeles(bool vykreslit) {
    tZasobnik &z = Zasobnik();
    if (z.Hloubka == 0) return;
    tDavka &d = z.Davky[--z.Hloubka];
    if (vykreslit && d.Kontext && d.Kontext == QOpenGLContext::currentContext()) Vykresli(d);
    else Vyprazdni(d);
}

bool DavkaTelesOtevrena() {
    const tZasobnik &z = Zasobnik();
    if (!SlucovatMalaTelesa || z.Hloubka == 0 || AktPrijemcePloch()) return false;
    const QOpenGLContext *k = z.Davky[z.Hloubka - 1].Kontext;
    if (!k || k != QOpenGLContext::currentContext()) return false;
    GLint seznam = 0;
    glGetIntegerv(GL_LIST_INDEX, &seznam);
    return seznam == 0;
}

bool PridejDoDavky(const tSitTelesa &sit) {
    if (!DavkaTelesOtevrena()) return false;
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    if (!JeOtoceniAPosun(m)) return false;
    tDavka &d = Zasobnik().Davky[Zasobnik().Hloubka - 1];
    PridejCast(sit.Jednostranne, d.Sit.Jednostranne, m);
    PridejCast(sit.Oboustranne, d.Sit.Oboustranne, m);
    ++d.Teles;
    if (d.Sit.Jednostranne.Vrcholu() + d.Sit.Oboustranne.Vrcholu() >= kNejvicVrcholu) Vykresli(d);
    return true;
}

size_t PocetTelesZDavek() { return Zasobnik().Vykreslenych; }

}  // namespace D3
