#include "canvas/textury/ZachytGeometrie.h"

#include <QObject>
#include <QOpenGLContext>
#include <cmath>
#include <unordered_map>

#include "canvas/gl/D3.h"
#include "canvas/gl/PrijemcePloch.h"

namespace {

D3::tZachyt *gAktZachyt = nullptr;

// Column-major 4 x 4 matrices as OpenGL keeps them.
void NasobMatice(const double a[16], const double b[16], double r[16]) {
    for (int c = 0; c < 4; ++c)
        for (int radek = 0; radek < 4; ++radek) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + radek] * b[c * 4 + k];
            r[c * 4 + radek] = s;
        }
}

bool InverzeMatice(const double m[16], double inv[16]) {
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (!(std::abs(det) > 1e-300) || !std::isfinite(det)) return false;
    for (int i = 0; i < 16; ++i) inv[i] /= det;
    return true;
}

// Whether the upper 3 x 3 of m turns without scaling or shearing: then it carries normals
// as the model matrix does. Drivers keep their matrices in single precision, so a turn read
// back is orthonormal only to about 1e-7.
bool JenOtoceni(const double m[16]) {
    constexpr double kTolerance = 1e-5;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += m[i * 4 + k] * m[j * 4 + k];
            if (!(std::abs(s - (i == j ? 1.0 : 0.0)) <= kTolerance)) return false;
        }
    return std::abs(m[3]) <= kTolerance && std::abs(m[7]) <= kTolerance && std::abs(m[11]) <= kTolerance &&
           std::abs(m[15] - 1) <= kTolerance;
}

// The colour of the bound 2D texture when its base level is one opaque colour all over
// (a plain colour material's tile); false for anything else or anything large.
bool JednaBarvaTexturyZachytu(float barva[4]) {
    GLint sirka = 0, vyska = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &sirka);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &vyska);
    if (sirka < 1 || vyska < 1 || sirka > 64 || vyska > 64) return false;
    std::vector<GLubyte> texely(size_t(sirka) * size_t(vyska) * 4);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texely.data());
    glPopClientAttrib();
    // A tile of the grey colour mode is a luminance texture, which reads back as its grey in
    // red alone: the faces must take the grey in every channel.
    GLint sedych = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_LUMINANCE_SIZE, &sedych);
    if (sedych > 0)
        for (size_t i = 0; i < texely.size(); i += 4) texely[i + 1] = texely[i + 2] = texely[i];
    if (texely[3] != 255) return false;
    for (size_t i = 4; i < texely.size(); i += 4)
        if (texely[i] != texely[0] || texely[i + 1] != texely[1] || texely[i + 2] != texely[2] || texely[i + 3] != 255)
            return false;
    for (int k = 0; k < 4; ++k) barva[k] = float(texely[size_t(k)]) / 255.0f;
    return true;
}

// The colours of the atlas in the order of their texels, for every context alike.
struct tRegistrAtlasu {
    std::vector<uint8_t> texely;  // RGBA, kStrana * kStrana of them, the unused ones zero
    std::unordered_map<uint32_t, int> index;
    int pocet = 0;
    tRegistrAtlasu() : texely(size_t(D3::AtlasBarev::kStrana) * D3::AtlasBarev::kStrana * 4, 0) {}
};

tRegistrAtlasu &RegistrAtlasu() {
    static tRegistrAtlasu r;
    return r;
}

struct tAtlasKontextu {
    QOpenGLContext *kontext = nullptr;
    GLuint jmeno = 0;
    int nahrano = 0;  // colours uploaded so far
};

std::vector<tAtlasKontextu> &AtlasyKontextu() {
    static std::vector<tAtlasKontextu> a;
    return a;
}

}  // namespace

namespace D3 {

namespace AtlasBarev {

int Texel(const uint8_t rgba[4]) {
    tRegistrAtlasu &r = RegistrAtlasu();
    const uint32_t klic = uint32_t(rgba[0]) | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]) << 16 | uint32_t(rgba[3]) << 24;
    if (const auto it = r.index.find(klic); it != r.index.end()) return it->second;
    if (r.pocet >= kStrana * kStrana) return -1;
    const int i = r.pocet++;
    std::copy(rgba, rgba + 4, r.texely.begin() + ptrdiff_t(i) * 4);
    r.index.emplace(klic, i);
    return i;
}

bool Navaz() {
    QOpenGLContext *k = QOpenGLContext::currentContext();
    if (!k) return false;
    auto &atlasy = AtlasyKontextu();
    tAtlasKontextu *a = nullptr;
    for (tAtlasKontextu &x : atlasy)
        if (x.kontext == k) a = &x;
    if (!a) {
        tAtlasKontextu novy;
        novy.kontext = k;
        glGenTextures(1, &novy.jmeno);
        glBindTexture(GL_TEXTURE_2D, novy.jmeno);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        novy.nahrano = -1;
        atlasy.push_back(novy);
        a = &atlasy.back();
        // The name goes with its context; a later context at the same address makes its own.
        QObject::connect(k, &QOpenGLContext::aboutToBeDestroyed, [k] {
            auto &v = AtlasyKontextu();
            for (auto it = v.begin(); it != v.end(); ++it)
                if (it->kontext == k) {
                    v.erase(it);
                    break;
                }
        });
    } else {
        glBindTexture(GL_TEXTURE_2D, a->jmeno);
    }
    const tRegistrAtlasu &r = RegistrAtlasu();
    if (a->nahrano != r.pocet) {
        // The texels are the tiles' colours as they were uploaded: the colour mode's pixel
        // transfer must not change them a second time.
        glPushAttrib(GL_PIXEL_MODE_BIT);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        NeutralniPrenosPixelu();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kStrana, kStrana, 0, GL_RGBA, GL_UNSIGNED_BYTE, r.texely.data());
        glPopClientAttrib();
        glPopAttrib();
        a->nahrano = r.pocet;
    }
    return true;
}

}  // namespace AtlasBarev

tStavTextur tStavTextur::Zjisti() {
    tStavTextur s;
    s.Meritko = TexturaMeritko;
    s.MeritkoSvisle = TexturaMeritkoSvisle;
    s.Otoceni = TexturaOtoceni;
    glGetDoublev(GL_TEXTURE_MATRIX, s.Matice);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.Souradnice);
    return s;
}

void tStavTextur::Obnov() const {
    TexturaMeritko = Meritko;
    TexturaMeritkoSvisle = MeritkoSvisle;
    TexturaOtoceni = Otoceni;
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixd(Matice);
    glMatrixMode(GLenum(rezim));
    glTexCoord4fv(Souradnice);
}

tZachyt *AktZachyt() { return gAktZachyt; }

tZachyt::tZachyt(tZachycenaGeometrie &cil, bool seskupit) : fCil(cil), fSeskupit(seskupit) {
    fCil.Vyprazdni();
    if (gAktZachyt || AktPrijemcePloch()) {
        // Catches do not nest: the inner one fails, so that its owner draws face by face.
        fSelhal = true;
        return;
    }
    double m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    if (!InverzeMatice(m, fZaklad)) fSelhal = true;
    // Faces without texture planes take the coordinates given last, also by an earlier face.
    GLfloat c[4] = {0, 0, 0, 1};
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, c);
    fSouradnice[0] = c[0];
    fSouradnice[1] = c[1];
    gAktZachyt = this;
    fPredchozi = NastavPrijemcePloch(this);
}

tZachyt::~tZachyt() {
    if (gAktZachyt == this) {
        gAktZachyt = nullptr;
        NastavPrijemcePloch(fPredchozi);
        // The coordinates the faces gave, as drawing them directly would have left them.
        glTexCoord2f(fSouradnice[0], fSouradnice[1]);
        if (!fSelhal) {
            // What the drawing left for whatever is drawn after it.
            glGetFloatv(GL_CURRENT_COLOR, fCil.fBarvaNaKonci);
            fCil.fMaBarvuNaKonci = true;
            fCil.fTexturyNaKonci = tStavTextur::Zjisti();
            fCil.fMaRezimNaKonci = fMaRezim;
            fCil.fRezimNaKonci = fRezim;
            fCil.fRezimNaKonciStandard = fRezimStandard;
            fCil.fRezimNaKonciSedy = fRezimSedy;
        }
    }
    if (fSelhal) fCil.Vyprazdni();
}

void tZachyt::Material(const tMaterial *m) {
    if (!m) return;
    fMaterial = *m;
    fMaMaterial = true;
    fVestavena = -1;
    fTexturaMaterialu = tTexturaMaterialu::Neznama;
    fTexelAtlasu = -1;
}

void tZachyt::VestavenaTextura(int druh) {
    // The pattern replaces whatever texture the material bound.
    fVestavena = druh;
    fMaMaterial = false;
}

void tZachyt::RezimBarev(const tRezimBarevD3 &nastaveni, bool standard, bool sedy) {
    fMaRezim = true;
    fRezim = nastaveni;
    fRezimStandard = standard;
    fRezimSedy = sedy;
}

tZachycenaGeometrie::tDavka &tZachyt::Davka() {
    const bool textura = fTexturaZap, alfa = glIsEnabled(GL_ALPHA_TEST), culling = glIsEnabled(GL_CULL_FACE);
    const bool osvetleni = glIsEnabled(GL_LIGHTING);
    GLint dveStrany = GL_FALSE;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &dveStrany);
    const bool souradnice = textura;
    // A plain colour tile modulating the faces' colour, with nothing cut away by the alpha
    // test, multiplies every pixel by its one colour. Under white unlit faces that colour is
    // the pixel itself; otherwise the colour texture applies it as the tile did.
    bool plnaDlazdice = textura && !alfa && fMaMaterial && fMaterial.Typ == tmBarva;
    if (plnaDlazdice) {
        GLint prostredi = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &prostredi);
        plnaDlazdice = prostredi == GL_MODULATE;
    }
    if (plnaDlazdice && fTexturaMaterialu == tTexturaMaterialu::Neznama)
        fTexturaMaterialu =
            JednaBarvaTexturyZachytu(fBarvaTextury) ? tTexturaMaterialu::Jednobarevna : tTexturaMaterialu::Jina;
    plnaDlazdice = plnaDlazdice && fTexturaMaterialu == tTexturaMaterialu::Jednobarevna;
    bool jednobarevna = plnaDlazdice && !osvetleni;
    for (int k = 0; k < 4 && jednobarevna; ++k) jednobarevna = fBarva[k] == 1.0f;
    bool atlas = plnaDlazdice && !jednobarevna && QOpenGLContext::currentContext();
    if (atlas && fTexelAtlasu < 0) {
        uint8_t rgba[4];
        for (int k = 0; k < 4; ++k) rgba[k] = uint8_t(std::lround(fBarvaTextury[k] * 255.0f));
        fTexelAtlasu = AtlasBarev::Texel(rgba);
        if (fTexelAtlasu >= 0) {
            fSouradniceAtlasu[0] = (float(fTexelAtlasu % AtlasBarev::kStrana) + 0.5f) / AtlasBarev::kStrana;
            fSouradniceAtlasu[1] = (float(fTexelAtlasu / AtlasBarev::kStrana) + 0.5f) / AtlasBarev::kStrana;
        }
    }
    atlas = atlas && fTexelAtlasu >= 0;
    auto &davky = fCil.fDavky;
    const auto stejnyRezim = [&](const tZachycenaGeometrie::tDavka &d) {
        return d.MaRezimBarev == fMaRezim &&
               (!fMaRezim || (d.RezimBarev.Rezim == fRezim.Rezim && d.RezimBarev.Min == fRezim.Min &&
                              d.RezimBarev.Max == fRezim.Max && d.RezimStandard == fRezimStandard &&
                              d.RezimSedy == fRezimSedy));
    };
    const auto stejna = [&](const tZachycenaGeometrie::tDavka &d) {
        // One-colour faces need no material: they differ only in their colours.
        if (d.Jednobarevna || jednobarevna)
            return d.Jednobarevna == jednobarevna && d.Culling == culling &&
                   d.DveStranyOsvetleni == (dveStrany != GL_FALSE) && stejnyRezim(d);
        // Nor do faces under the colour texture: they differ in their texels.
        if (d.Atlas || atlas)
            return d.Atlas == atlas && d.Culling == culling && d.Osvetleni == osvetleni &&
                   d.DveStranyOsvetleni == (dveStrany != GL_FALSE) && stejnyRezim(d);
        return d.Textura == textura && d.AlfaTest == alfa && d.Culling == culling && d.Osvetleni == osvetleni &&
               d.DveStranyOsvetleni == (dveStrany != GL_FALSE) && d.SouradniceTextury == souradnice &&
               d.MaMaterial == fMaMaterial && (!fMaMaterial || !d.Material.JeOdlisny(&fMaterial)) &&
               d.VestavenaTextura == fVestavena && stejnyRezim(d);
    };
    // Opaque faces of one state are drawn together whatever came between: the faces of a
    // model do not overlap, so with the depth test their order does not change the picture.
    // Blended faces keep their order.
    fDavka = -1;
    if (fSeskupit) {
        for (size_t i = 0; i < davky.size() && fDavka < 0; ++i)
            if (stejna(davky[i])) fDavka = int(i);
    } else if (!davky.empty() && stejna(davky.back())) {
        fDavka = int(davky.size() - 1);
    }
    if (fDavka < 0) {
        tZachycenaGeometrie::tDavka d;
        d.Material = fMaterial;
        d.MaMaterial = fMaMaterial;
        d.VestavenaTextura = fVestavena;
        d.MaRezimBarev = fMaRezim;
        d.RezimBarev = fRezim;
        d.RezimStandard = fRezimStandard;
        d.RezimSedy = fRezimSedy;
        d.Textura = textura;
        d.AlfaTest = alfa;
        d.Culling = culling;
        d.Osvetleni = osvetleni;
        d.DveStranyOsvetleni = dveStrany != GL_FALSE;
        d.SouradniceTextury = souradnice;
        if (jednobarevna) {
            d.Jednobarevna = true;
            d.MaMaterial = false;
            d.SouradniceTextury = false;
        } else if (atlas) {
            d.Atlas = true;
            d.MaMaterial = false;
        }
        davky.push_back(std::move(d));
        fDavka = int(davky.size() - 1);
    }
    return davky[size_t(fDavka)];
}

void tZachyt::Begin(GLenum typ) {
    if (fUvnitr) fSelhal = true;
    fUvnitr = true;
    fTyp = typ;
    fVrcholy.clear();
    if (fSelhal) return;
    if (typ != GL_TRIANGLES && typ != GL_TRIANGLE_FAN && typ != GL_TRIANGLE_STRIP && typ != GL_QUADS &&
        typ != GL_QUAD_STRIP && typ != GL_POLYGON) {
        fSelhal = true;
        return;
    }
    double m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    NasobMatice(fZaklad, m, fRelativni);
    if (!JenOtoceni(fRelativni)) fSelhal = true;
    glGetFloatv(GL_CURRENT_COLOR, fBarva);
    fTexturaZap = glIsEnabled(GL_TEXTURE_2D);
    fGenerovat = fTexturaZap && glIsEnabled(GL_TEXTURE_GEN_S);
    if (!fTexturaZap) return;
    if (!fMaMaterial && fVestavena < 0) {
        // A texture that nothing kept can bind again.
        fSelhal = true;
        return;
    }
    glGetDoublev(GL_TEXTURE_MATRIX, fMaticeTextury);
    if (fGenerovat) {
        GLint rezimS = 0, rezimT = 0;
        glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &rezimS);
        glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &rezimT);
        if (rezimS != GL_OBJECT_LINEAR || rezimT != GL_OBJECT_LINEAR || !glIsEnabled(GL_TEXTURE_GEN_T)) {
            fSelhal = true;
            return;
        }
        glGetTexGendv(GL_S, GL_OBJECT_PLANE, fRovinaS);
        glGetTexGendv(GL_T, GL_OBJECT_PLANE, fRovinaT);
    } else if (glIsEnabled(GL_TEXTURE_GEN_T)) {
        fSelhal = true;
    }
}

void tZachyt::TexCoord(float s, float t) {
    fSouradnice[0] = s;
    fSouradnice[1] = t;
}

void tZachyt::Normal(float x, float y, float z) {
    fNormala[0] = x;
    fNormala[1] = y;
    fNormala[2] = z;
}

void tZachyt::Vertex(double x, double y, double z) {
    if (!fUvnitr || fSelhal) {
        if (!fUvnitr) fSelhal = true;
        return;
    }
    tVrcholZachytu v;
    const double *r = fRelativni;
    v.p[0] = r[0] * x + r[4] * y + r[8] * z + r[12];
    v.p[1] = r[1] * x + r[5] * y + r[9] * z + r[13];
    v.p[2] = r[2] * x + r[6] * y + r[10] * z + r[14];
    const float *n = fNormala;
    v.n[0] = float(r[0] * n[0] + r[4] * n[1] + r[8] * n[2]);
    v.n[1] = float(r[1] * n[0] + r[5] * n[1] + r[9] * n[2]);
    v.n[2] = float(r[2] * n[0] + r[6] * n[1] + r[10] * n[2]);
    v.t[0] = v.t[1] = 0;
    if (fTexturaZap) {
        // Object-linear coordinates come from the point as given, before the model matrix.
        double s = fSouradnice[0], t = fSouradnice[1];
        if (fGenerovat) {
            s = fRovinaS[0] * x + fRovinaS[1] * y + fRovinaS[2] * z + fRovinaS[3];
            t = fRovinaT[0] * x + fRovinaT[1] * y + fRovinaT[2] * z + fRovinaT[3];
        }
        const double *T = fMaticeTextury;
        v.t[0] = float(T[0] * s + T[4] * t + T[12]);
        v.t[1] = float(T[1] * s + T[5] * t + T[13]);
    }
    fVrcholy.push_back(v);
}

void tZachyt::PridejVrchol(size_t i) {
    tZachycenaGeometrie::tDavka &d = fCil.fDavky[size_t(fDavka)];
    const tVrcholZachytu &v = fVrcholy[i];
    d.Body.insert(d.Body.end(), {float(v.p[0]), float(v.p[1]), float(v.p[2])});
    d.Normaly.insert(d.Normaly.end(), {v.n[0], v.n[1], v.n[2]});
    const float *barva = d.Jednobarevna ? fBarvaTextury : fBarva;
    d.Barvy.insert(d.Barvy.end(), barva, barva + 4);
    if (d.Atlas)
        d.Textury.insert(d.Textury.end(), fSouradniceAtlasu, fSouradniceAtlasu + 2);
    else if (d.SouradniceTextury)
        d.Textury.insert(d.Textury.end(), {v.t[0], v.t[1]});
}

void tZachyt::Trojuhelnik(size_t a, size_t b, size_t c) {
    PridejVrchol(a);
    PridejVrchol(b);
    PridejVrchol(c);
}

void tZachyt::End() {
    if (!fUvnitr) fSelhal = true;
    fUvnitr = false;
    if (fSelhal) return;
    const size_t n = fVrcholy.size();
    if (n < 3) return;
    Davka();
    switch (fTyp) {
    case GL_TRIANGLES:
        for (size_t i = 0; i + 2 < n; i += 3) Trojuhelnik(i, i + 1, i + 2);
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        for (size_t i = 1; i + 1 < n; ++i) Trojuhelnik(0, i, i + 1);
        break;
    case GL_TRIANGLE_STRIP:
        // Every other triangle of a strip is turned round to keep the strip's facing.
        for (size_t i = 0; i + 2 < n; ++i) {
            if (i % 2 == 0)
                Trojuhelnik(i, i + 1, i + 2);
            else
                Trojuhelnik(i + 1, i, i + 2);
        }
        break;
    case GL_QUADS:
        for (size_t i = 0; i + 3 < n; i += 4) {
            Trojuhelnik(i, i + 1, i + 2);
            Trojuhelnik(i, i + 2, i + 3);
        }
        break;
    case GL_QUAD_STRIP:
        // Each quad of a strip runs 2i, 2i + 1, 2i + 3, 2i + 2.
        for (size_t i = 0; i + 3 < n; i += 2) {
            Trojuhelnik(i, i + 1, i + 3);
            Trojuhelnik(i, i + 3, i + 2);
        }
        break;
    default:
        fSelhal = true;
    }
}

int tZachycenaGeometrie::PocetTrojuhelniku() const {
    size_t n = 0;
    for (const tDavka &d : fDavky) n += d.Body.size() / 9;
    return int(n);
}

namespace {
// Face culling, lighting and two-sided lighting switched as asked.
void NastavStranyASvetlo(bool culling, bool osvetleni, bool dveStrany) {
    if (culling)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    if (osvetleni)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, dveStrany ? GL_TRUE : GL_FALSE);
}

// ... as one kept batch asks for them.
template <class tDavka> void NastavStranyASvetloDavky(const tDavka &d, bool osvetleni) {
    NastavStranyASvetlo(d.Culling, osvetleni, d.DveStranyOsvetleni);
}
}  // namespace

void tZachycenaGeometrie::Vykresli(tPlatno *kde) const {
    // Arrays drawn now would miss a catch that is collecting this drawing.
    if (Nezachytitelne()) return;
    if (fDavky.empty()) {
        if (fMaRezimNaKonci && kde)
            NastavRezimBarevZNastaveni(kde, fRezimNaKonci, fRezimNaKonciStandard, fRezimNaKonciSedy);
        if (fMaBarvuNaKonci) {
            glColor4fv(fBarvaNaKonci);
            fTexturyNaKonci.Obnov();
        }
        return;
    }
    const GLboolean culling = glIsEnabled(GL_CULL_FACE), osvetleni = glIsEnabled(GL_LIGHTING);
    GLint dveStrany = GL_FALSE;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &dveStrany);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GLenum(rezim));
    const tDavka *predchozi = nullptr;
    for (const tDavka &d : fDavky) {
        if (d.Body.empty()) continue;
        // The colour mode before the material: a texture is looked up under the mode's colours.
        if (d.MaRezimBarev && kde &&
            (!predchozi || !predchozi->MaRezimBarev || predchozi->RezimBarev.Rezim != d.RezimBarev.Rezim ||
             predchozi->RezimBarev.Min != d.RezimBarev.Min || predchozi->RezimBarev.Max != d.RezimBarev.Max ||
             predchozi->RezimStandard != d.RezimStandard || predchozi->RezimSedy != d.RezimSedy))
            NastavRezimBarevZNastaveni(kde, d.RezimBarev, d.RezimStandard, d.RezimSedy);
        predchozi = &d;
        if (d.Jednobarevna) {
            // With textures turned off the tiles' faces are white, as they would be drawn.
            glDisable(GL_TEXTURE_2D);
            TexturyZapnuty = false;
            glDisable(GL_ALPHA_TEST);
            NastavStranyASvetloDavky(d, false);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glVertexPointer(3, GL_FLOAT, 0, d.Body.data());
            glNormalPointer(GL_FLOAT, 0, d.Normaly.data());
            if (TexturyPotlaceny) {
                glDisableClientState(GL_COLOR_ARRAY);
                glColor4f(1, 1, 1, 1);
            } else {
                glColorPointer(4, GL_FLOAT, 0, d.Barvy.data());
            }
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.Body.size() / 3));
            glEnableClientState(GL_COLOR_ARRAY);
            continue;
        }
        if (d.Atlas) {
            // With textures turned off the faces keep their own colours, as they would be drawn.
            GLint navazana = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &navazana);
            const bool sTexturou = !TexturyPotlaceny && AtlasBarev::Navaz();
            if (sTexturou) {
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
                glEnable(GL_TEXTURE_2D);
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                glTexCoordPointer(2, GL_FLOAT, 0, d.Textury.data());
            } else {
                glDisable(GL_TEXTURE_2D);
                glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            }
            TexturyZapnuty = sTexturou;
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
            glDisable(GL_ALPHA_TEST);
            NastavStranyASvetloDavky(d, d.Osvetleni);
            glVertexPointer(3, GL_FLOAT, 0, d.Body.data());
            glNormalPointer(GL_FLOAT, 0, d.Normaly.data());
            glColorPointer(4, GL_FLOAT, 0, d.Barvy.data());
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.Body.size() / 3));
            // The texture bound before stays bound: nothing after expects the colour texture.
            if (sTexturou) glBindTexture(GL_TEXTURE_2D, GLuint(navazana));
            continue;
        }
        if (d.MaMaterial)
            d.Material.mglPriprav(kde);
        else if (d.VestavenaTextura >= 0 && d.Textura)
            PripravVestavenouTexturu(kde, d.VestavenaTextura, 1);
        if (d.Textura && !TexturyPotlaceny) {
            glEnable(GL_TEXTURE_2D);
            TexturyZapnuty = true;
        } else {
            glDisable(GL_TEXTURE_2D);
            TexturyZapnuty = false;
        }
        // The kept coordinates replace the object planes.
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        if (d.AlfaTest)
            glEnable(GL_ALPHA_TEST);
        else
            glDisable(GL_ALPHA_TEST);
        NastavStranyASvetloDavky(d, d.Osvetleni);
        if (d.SouradniceTextury && d.Textury.size() * 3 == d.Body.size() * 2) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, d.Textury.data());
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        glVertexPointer(3, GL_FLOAT, 0, d.Body.data());
        glNormalPointer(GL_FLOAT, 0, d.Normaly.data());
        glColorPointer(4, GL_FLOAT, 0, d.Barvy.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.Body.size() / 3));
    }
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GLenum(rezim));
    glPopClientAttrib();
    ZapniTextury(false);
    NastavStranyASvetlo(culling, osvetleni, dveStrany != GL_FALSE);
    if (fMaRezimNaKonci && kde)
        NastavRezimBarevZNastaveni(kde, fRezimNaKonci, fRezimNaKonciStandard, fRezimNaKonciSedy);
    // Colours from an array leave the current colour undefined; the drawing left its own.
    if (fMaBarvuNaKonci) {
        glColor4fv(fBarvaNaKonci);
        fTexturyNaKonci.Obnov();
    }
}

}  // namespace D3
