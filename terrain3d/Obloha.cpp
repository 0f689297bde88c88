/*
 * Loads a panoramic sky picture and paints it on a dome. KresliOblohu loads the picture into the
 * shared tObloha, turns the modelview and calls SkyDome::Draw, which divides the picture into
 * tiles, leaves out those that cannot show and has mglPriprav upload each remaining tile just
 * before its quad. Draw needs a current GL context whose matrices and viewport are already set,
 * since it reads them to choose the tiles.
 */
#include "terrain3d/Obloha.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/obrazky/JpgSupp.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "project/Slunce.h"

namespace {
// Sun azimuths of the pictures in ten-thousandths of a turn.
constexpr int kSlunceSnimku[tObloha::PocetSnimkuOblohy] = {
    3795, 6767, 9600, 9661, 4619, 7698, 1790, 3121, 2340, 7776, 55,   8789, 8925, 9902, 280,
    524,  1198, 3299, 5053, 4583, 3330, 5284, 3564, 5226, 2216, 3299, 8032, 1151, 2398, 3565};

int gNakresleno = 0, gVynechano = 0;
} // namespace

QString tObloha::DejJmenoSouboru(int i) {
    if (i < 0 || i >= PocetSnimkuOblohy) return {};
    return QString::asprintf("Nebe%.2d.jpg", i + 1);
}

double tObloha::DejPoziciSlunceX(int i) {
    if (i < 0 || i >= PocetSnimkuOblohy) return 0;
    // Ten-thousandths of a turn to radians: picture 0 with 3795 stands at 0.3795 of a turn, about
    // 2.384 rad or 136.62 degrees.
    return kSlunceSnimku[i] * 2 * M_PI / 10000;
}

bool tObloha::Load(const QString &jmeno, int potrebnaSirka, int potrebnaVyska) {
    // The upper-case path is only the key for recognising the picture already loaded; the file is
    // opened under the name as given.
    const QString cesta = (SlozkaDat + jmeno).toUpper();
    if (cesta == fAktFile && IsPrepared()) {
        // A picture loaded reduced serves as long as it covers the request. A request of 0 skips
        // this test and is met only by the next one, which wants the full original size.
        if (potrebnaSirka > 0 && fBitmap.width() >= potrebnaSirka && fBitmap.height() >= potrebnaVyska) return true;
        if (fBitmap.width() >= OrigX && fBitmap.height() >= OrigY) return true;
    }
    // Clearing also forgets the name, so after a failed read the next call tries the file again.
    Clear();
    int sirka = 0, vyska = 0;
    QImage obraz;
    try {
        obraz = JpgSupp::NactiJpg(SlozkaDat + jmeno, potrebnaSirka > 0 ? potrebnaSirka : 32768,
                                  potrebnaVyska > 0 ? potrebnaVyska : 32768, sirka, vyska);
    } catch (const ExHortana &) {
        return false;
    }
    if (obraz.isNull() || obraz.width() < 1 || obraz.height() < 1) return false;
    // mglPriprav copies three bytes a pixel straight from the scan lines and relies on this
    // format.
    fBitmap = obraz.convertToFormat(QImage::Format_RGB888);
    OrigX = sirka;
    OrigY = vyska;
    fAktFile = cesta;
    return true;
}

void tObloha::Clear() {
    fBitmap = QImage();
    fAktFile.clear();
    OrigX = OrigY = 0;
}

void tObloha::mglPriprav(int sloupec, int radek, int radku, int sloupcu) const {
    if (!IsPrepared() || radku < 1 || sloupcu < 1) return;
    const int w = fBitmap.width(), h = fBitmap.height();
    if (w % sloupcu != 0 || h % radku != 0) return;
    const int tw = w / sloupcu, th = h / radku;
    if (sloupec < 0 || sloupec >= sloupcu || radek < 0 || radek >= radku) return;
    // The tile's rows bottom first: texture row 0 is the tile's lowest row.
    std::vector<uint8_t> data(size_t(tw) * size_t(th) * 3);
    for (int r = 0; r < th; ++r) {
        // With tiles 128 high, row 1 of the tiles starts at picture row 128: r = 0 takes picture
        // row 255 and r = 127 takes row 128.
        const uchar *zdroj = fBitmap.constScanLine(radek * th + (th - 1 - r)) + size_t(sloupec) * tw * 3;
        std::copy(zdroj, zdroj + size_t(tw) * 3, data.begin() + ptrdiff_t(size_t(r) * tw * 3));
    }
    // The copied rows follow each other without padding. Under the default alignment of 4, a tile
    // 2 pixels wide would have its 6-byte rows read as 8. The other settings are reset because
    // they persist in the context from earlier uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, tw, th, 0, GL_RGB, GL_UNSIGNED_BYTE, data.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

tObloha &Obloha() {
    static tObloha o;
    return o;
}

int SkyDome::HranaDlazdice(int sirka, int vyska) {
    // Halves the edge until it divides both sides: 4096 x 1024 gives 128, while 1000 x 500 goes
    // down to 4 and so makes 250 x 125 tiles.
    for (int e = 128; e > 1; e /= 2)
        if (sirka % e == 0 && vyska % e == 0) return e;
    return 1;
}

int SkyDome::PocetNakreslenychDlazdic() { return gNakresleno; }
int SkyDome::PocetVynechanychDlazdic() { return gVynechano; }

void SkyDome::Draw(const tObloha *obloha, double H, double R) {
    gNakresleno = gVynechano = 0;
    const bool obraz = obloha && obloha->IsPrepared();
    // Without a picture the dome is a plain white grid of this size.
    int sloupcu = 32, radku = 8;
    if (obraz) {
        const int e = HranaDlazdice(obloha->Bitmapa().width(), obloha->Bitmapa().height());
        sloupcu = obloha->Bitmapa().width() / e;
        radku = obloha->Bitmapa().height() / e;
    }
    GLdouble mv[16], pr[16];
    GLint vp[4];
    // Read after the caller's rotation, so the test of the corners uses the same transformation as
    // the drawn vertices.
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The dome neither tests nor writes depth, so whatever is drawn after it covers it at any
    // distance.
    glDepthMask(GL_FALSE);
    glColor3f(1, 1, 1);
    // The tiles go one after another into a texture object of the dome's own. The default
    // texture 0, re-specified a few dozen times a frame, brought the software driver down
    // after other windows' contexts had come and gone.
    GLuint textura = 0;
    if (obraz) {
        glGenTextures(1, &textura);
        glBindTexture(GL_TEXTURE_2D, textura);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The default minifying filter expects mipmaps, which are not uploaded here; with it the
        // texture would be incomplete and would not show.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    } else {
        D3::ZapniTextury(false);
    }
    // Ring 0 is the zenith at height H and ring radku the horizon at distance R. With 8 rows, ring
    // 4 lies at 45 degrees, 0.707 H high and 0.707 R out.
    const auto bod = [&](int prstenec, double f, double *v) {
        const double t = double(prstenec) / radku * M_PI / 2;
        const double vyska = H * std::cos(t), polomer = R * std::sin(t);
        v[0] = polomer * std::sin(f);
        v[1] = vyska;
        v[2] = polomer * std::cos(f);
    };
    for (int r = 0; r < radku; ++r)
        for (int c = 0; c < sloupcu; ++c) {
            // The angle falls as the column grows, so the picture runs from left to right for an
            // eye inside the dome. With 32 columns, column 0 spans pi to 15/16 pi and column 16
            // starts at 0.
            const double f1 = -double(c) / sloupcu * 2 * M_PI + M_PI, f2 = -double(c + 1) / sloupcu * 2 * M_PI + M_PI;
            double rohy[4][3];
            bod(r + 1, f1, rohy[0]);
            bod(r, f1, rohy[1]);
            bod(r, f2, rohy[2]);
            bod(r + 1, f2, rohy[3]);
            // A tile is left out when all its corners are behind the eye or off one side.
            int za = 0, vlevo = 0, vpravo = 0, dole = 0, nahore = 0;
            for (const auto &b : rohy) {
                GLdouble wx, wy, wz;
                GLdouble oko[4];
                for (int i = 0; i < 4; ++i)
                    oko[i] = mv[i] * b[0] + mv[4 + i] * b[1] + mv[8 + i] * b[2] + mv[12 + i];
                // Behind the eye: the clip w of the point is not positive.
                const double w = pr[3] * oko[0] + pr[7] * oko[1] + pr[11] * oko[2] + pr[15] * oko[3];
                // Such a point has no usable window position. Since it counts for no side, a tile
                // partly behind the eye cannot reach four on any side and is drawn, with GL
                // clipping it.
                if (w <= 0) {
                    ++za;
                    continue;
                }
                if (!gluProject(b[0], b[1], b[2], mv, pr, vp, &wx, &wy, &wz)) continue;
                if (wx < vp[0]) ++vlevo;
                if (wx > vp[0] + vp[2]) ++vpravo;
                if (wy < vp[1]) ++dole;
                if (wy > vp[1] + vp[3]) ++nahore;
            }
            // Each count must reach four by itself: a tile with two corners off the left and two
            // off the right may still cross the view.
            if (za == 4 || vlevo == 4 || vpravo == 4 || dole == 4 || nahore == 4) {
                ++gVynechano;
                continue;
            }
            ++gNakresleno;
            // The upload has to come before glBegin, because glTexImage2D is not allowed between
            // glBegin and glEnd.
            if (obraz) obloha->mglPriprav(c, r, radku, sloupcu);
            glBegin(GL_TRIANGLE_FAN);
            glTexCoord2d(0, 0);
            glVertex3dv(rohy[0]);
            glTexCoord2d(0, 1);
            glVertex3dv(rohy[1]);
            glTexCoord2d(1, 1);
            glVertex3dv(rohy[2]);
            glTexCoord2d(1, 0);
            glVertex3dv(rohy[3]);
            glEnd();
        }
    glPopAttrib();
    // The dome's white went into the material while the colour material was on, and the pop
    // gives back only the colour: faces drawn after it from the material alone came out white.
    D3::SladMaterialSBarvou();
    // The pop has bound the earlier texture again, so the dome's own is no longer in use when it
    // is deleted.
    if (textura != 0) glDeleteTextures(1, &textura);
}

void Obloha3D::KresliOblohu(tPlatno *Kde, int cislo, double sever, const tSlunce &slunce) {
    (void)Kde;
    tObloha &o = Obloha();
    if (!o.Load(tObloha::DejJmenoSouboru(cislo))) return;
    glPushMatrix();
    // The picture's sun where the computed sun stands (north of the plan turned in).
    double uhel = tObloha::DejPoziciSlunceX(cislo) * 180 / M_PI - sever + 180;
    if (slunce.ZobrazitStiny) uhel += slunce.HorUhel * 180 / M_PI;
    glRotated(uhel, 0, 1, 0);
    SkyDome::Draw(&o, 800, 800);
    glPopMatrix();
}
