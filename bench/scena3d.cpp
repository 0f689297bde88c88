// A garden of 1,000 trees with textured, shaded crowns, 200 textured paved areas and a
// 5,000-point triangulated terrain under them (the areas draped on it) in a 1280 x 800
// perspective, the eye 1.8 m high at the garden's edge, drawn by the project's scene, against
// the same triangles captured from that frame (normals, colours, texture coordinates and the
// textures bound) drawn from plain vertex arrays by glDrawArrays through the same scene passes
// and state. With sun shadows the garden has no terrain (shadows fall on flat ground only).
// Reports frame times and both triangle counts: the ones taken from the frame and the
// primitives OpenGL counted on each side.
// The same garden seen axonometrically (30 degrees round, 30 up, 200 m across) is timed the
// same two ways, and one axonometric view printed 180 x 120 mm at 300 dpi (2126 x 1417
// pixels, in even tiles of at most 2048: two of 1063) against one render of that size into one
// framebuffer.
// The perspective window over the same garden: a whole frame, the turning tool's marks over
// the last frame at each move until the screen shows them (in the window laid over the surface,
// and on the surface itself composed by Qt, against the marks alone drawn into the surface),
// and how soon a key pressed during a frame ends it.
// Needs an X server for Mesa's GLX (run under xvfb-run -a).
#include <GL/gl.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/PrijemcePloch.h"
#include "elements/landscape/Komunikace.h"
#include "canvas/gl/ObjektOpengl.h"
#include "planview/ui/SnimekPodZnackami.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "PlatnoObrazu.h"
#include "plantdb/Koruna3D.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Par3D.h"
#include "project/PrvekPudorysu.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/Velke3D.h"
#include "terrain3d/Teren.h"
#include "tests/common/Registrovano.h"

// Last: its macros (None, Status, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Status
#undef Bool
#undef KeyPress
#undef KeyRelease

namespace {

constexpr int kW = 1280, kH = 800;

// Copies of the textures a captured frame had bound, made once per texture and capture: the
// frame may load other pictures into the same names later (the terrain loads its colour ramp
// into the default 1D texture every frame).
struct tKopieTextur {
    std::map<std::pair<GLenum, GLuint>, GLuint> Kopie;
    ~tKopieTextur() {
        for (const auto &k : Kopie) glDeleteTextures(1, &k.second);
    }
    // The copy of the texture bound to the target now (every level, its filters and wrapping);
    // the binding stays as it was.
    GLuint Kopie_(GLenum cil) {
        GLint vazba = 0;
        glGetIntegerv(cil == GL_TEXTURE_1D ? GL_TEXTURE_BINDING_1D : GL_TEXTURE_BINDING_2D, &vazba);
        const auto klic = std::make_pair(cil, GLuint(vazba));
        if (auto i = Kopie.find(klic); i != Kopie.end()) return i->second;
        GLint filtrMin = GL_LINEAR, filtrMag = GL_LINEAR, obalS = GL_REPEAT, obalT = GL_REPEAT;
        glGetTexParameteriv(cil, GL_TEXTURE_MIN_FILTER, &filtrMin);
        glGetTexParameteriv(cil, GL_TEXTURE_MAG_FILTER, &filtrMag);
        glGetTexParameteriv(cil, GL_TEXTURE_WRAP_S, &obalS);
        glGetTexParameteriv(cil, GL_TEXTURE_WRAP_T, &obalT);
        struct tUroven {
            GLint w = 0, h = 0, format = GL_RGBA;
            std::vector<uint8_t> texely;
        };
        std::vector<tUroven> urovne;
        for (GLint l = 0; l < 16; ++l) {
            tUroven u;
            glGetTexLevelParameteriv(cil, l, GL_TEXTURE_WIDTH, &u.w);
            glGetTexLevelParameteriv(cil, l, GL_TEXTURE_HEIGHT, &u.h);
            glGetTexLevelParameteriv(cil, l, GL_TEXTURE_INTERNAL_FORMAT, &u.format);
            if (u.w <= 0 || u.h <= 0) break;
            u.texely.resize(size_t(u.w) * size_t(u.h) * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(cil, l, GL_RGBA, GL_UNSIGNED_BYTE, u.texely.data());
            urovne.push_back(std::move(u));
        }
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(cil, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (size_t l = 0; l < urovne.size(); ++l) {
            const tUroven &u = urovne[l];
            if (cil == GL_TEXTURE_1D)
                glTexImage1D(cil, GLint(l), u.format, u.w, 0, GL_RGBA, GL_UNSIGNED_BYTE, u.texely.data());
            else
                glTexImage2D(cil, GLint(l), u.format, u.w, u.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, u.texely.data());
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(cil, GL_TEXTURE_MAX_LEVEL, std::max(0, int(urovne.size()) - 1));
        glTexParameteri(cil, GL_TEXTURE_MIN_FILTER, filtrMin);
        glTexParameteri(cil, GL_TEXTURE_MAG_FILTER, filtrMag);
        glTexParameteri(cil, GL_TEXTURE_WRAP_S, obalS);
        glTexParameteri(cil, GL_TEXTURE_WRAP_T, obalT);
        glBindTexture(cil, GLuint(vazba));
        Kopie.emplace(klic, t);
        return t;
    }
};

// Faces captured from a frame with the state each was drawn in, as plain triangle arrays.
struct tZachycenePlochy {
    struct tDavka {
        bool Textura1D = false, Textura2D = false;
        GLuint Vazba1D = 0, Vazba2D = 0;  // the copies of the textures bound
        GLint RezimTextury = GL_MODULATE;
        double MaticeTextury[16] = {};
        bool Osvetleni = true, Culling = false, AlfaTest = false, Prolnuti = false;
        GLint StranaCullingu = GL_BACK, DveStrany = GL_FALSE;
        std::vector<float> Body, Normaly, Barvy, Textury;  // 3, 3, 4 and 2 per vertex
        bool StejnyStav(const tDavka &d) const {
            return Textura1D == d.Textura1D && Textura2D == d.Textura2D && Vazba1D == d.Vazba1D &&
                   Vazba2D == d.Vazba2D && RezimTextury == d.RezimTextury && Osvetleni == d.Osvetleni &&
                   Culling == d.Culling && AlfaTest == d.AlfaTest && Prolnuti == d.Prolnuti &&
                   StranaCullingu == d.StranaCullingu && DveStrany == d.DveStrany &&
                   std::equal(MaticeTextury, MaticeTextury + 16, d.MaticeTextury);
        }
    };
    std::vector<tDavka> Davky;
    bool Selhal = false;

    size_t Trojuhelniku() const {
        size_t n = 0;
        for (const tDavka &d : Davky) n += d.Body.size() / 9;
        return n;
    }
    // Each batch in its state from vertex, normal, colour and texture coordinate arrays.
    void Vykresli() const {
        if (Davky.empty()) return;
        glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        GLint rezim = GL_MODELVIEW;
        glGetIntegerv(GL_MATRIX_MODE, &rezim);
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        const auto zapni = [](GLenum co, bool zap) { zap ? glEnable(co) : glDisable(co); };
        for (const tDavka &d : Davky) {
            zapni(GL_TEXTURE_1D, d.Textura1D);
            zapni(GL_TEXTURE_2D, d.Textura2D);
            if (d.Textura1D) glBindTexture(GL_TEXTURE_1D, d.Vazba1D);
            if (d.Textura2D) glBindTexture(GL_TEXTURE_2D, d.Vazba2D);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, d.RezimTextury);
            glLoadMatrixd(d.MaticeTextury);
            zapni(GL_LIGHTING, d.Osvetleni);
            zapni(GL_CULL_FACE, d.Culling);
            glCullFace(GLenum(d.StranaCullingu));
            zapni(GL_ALPHA_TEST, d.AlfaTest);
            zapni(GL_BLEND, d.Prolnuti);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, d.DveStrany);
            if (d.Textura1D || d.Textura2D) {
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
        glPopMatrix();
        glMatrixMode(GLenum(rezim));
        glPopClientAttrib();
        glPopAttrib();
    }
};

// Takes the faces drawn during its lifetime (draped ones included) instead of OpenGL, each
// triangle with its colour, normal and texture coordinates (from the object planes where they
// generate them) and the state it would have been drawn in. The points and normals are taken
// into the model matrix of the start, under which the arrays are drawn.
class tZachytPloch final : public D3::tPrijemcePloch {
public:
    tZachytPloch(tZachycenePlochy &cil, tKopieTextur &kopie) : fCil(cil), fKopie(kopie) {
        fCil = {};
        glGetFloatv(GL_MODELVIEW_MATRIX, fMaticeZacatku);
        // The shadows' projection onto the ground has no inverse: faces drawn under it can
        // only be taken where the matrix stays as it was.
        fZaklad = QMatrix4x4(fMaticeZacatku).transposed().inverted(&fMaInverzi);
        GLfloat c[4] = {0, 0, 0, 1};
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, c);
        fSouradnice[0] = c[0];
        fSouradnice[1] = c[1];
        fPredchozi = D3::NastavPrijemcePloch(this);
        if (fPredchozi) fCil.Selhal = true;
    }
    ~tZachytPloch() override { D3::NastavPrijemcePloch(fPredchozi); }
    tZachytPloch(const tZachytPloch &) = delete;
    tZachytPloch &operator=(const tZachytPloch &) = delete;

    bool BerePolozeneVrcholy() const override { return true; }
    void Selhal() override { fCil.Selhal = true; }
    void Begin(GLenum typ) override {
        fTyp = typ;
        fVrcholy.clear();
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        fJednotkova = std::equal(m, m + 16, fMaticeZacatku);
        if (!fJednotkova && !fMaInverzi) fCil.Selhal = true;
        if (!fJednotkova) fRelativni = fZaklad * QMatrix4x4(m).transposed();
        glGetFloatv(GL_CURRENT_COLOR, fBarva);
        tZachycenePlochy::tDavka &d = fStav;
        d.Textura1D = glIsEnabled(GL_TEXTURE_1D);
        d.Textura2D = glIsEnabled(GL_TEXTURE_2D);
        // The 2D texture wins where both are on.
        if (d.Textura2D) d.Textura1D = false;
        d.Vazba1D = d.Textura1D ? fKopie.Kopie_(GL_TEXTURE_1D) : 0;
        d.Vazba2D = d.Textura2D ? fKopie.Kopie_(GL_TEXTURE_2D) : 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &d.RezimTextury);
        glGetDoublev(GL_TEXTURE_MATRIX, d.MaticeTextury);
        d.Osvetleni = glIsEnabled(GL_LIGHTING);
        d.Culling = glIsEnabled(GL_CULL_FACE);
        d.AlfaTest = glIsEnabled(GL_ALPHA_TEST);
        d.Prolnuti = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_CULL_FACE_MODE, &d.StranaCullingu);
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &d.DveStrany);
        fGenerovat = (d.Textura1D || d.Textura2D) && glIsEnabled(GL_TEXTURE_GEN_S);
        if (fGenerovat) {
            GLint rs = 0, rt = 0;
            glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &rs);
            glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &rt);
            if (rs != GL_OBJECT_LINEAR || rt != GL_OBJECT_LINEAR || !glIsEnabled(GL_TEXTURE_GEN_T)) fCil.Selhal = true;
            glGetTexGendv(GL_S, GL_OBJECT_PLANE, fRovinaS);
            glGetTexGendv(GL_T, GL_OBJECT_PLANE, fRovinaT);
        }
    }
    void Normal(float x, float y, float z) override { fNormala[0] = x, fNormala[1] = y, fNormala[2] = z; }
    void TexCoord(float s, float t) override { fSouradnice[0] = s, fSouradnice[1] = t; }
    void Vertex(double x, double y, double z) override {
        tVrchol v{{float(x), float(y), float(z)}, {fNormala[0], fNormala[1], fNormala[2]}, {fSouradnice[0], fSouradnice[1]}};
        if (!fJednotkova) {
            // Into the frame of the start, as the arrays are drawn under its matrix.
            const QVector3D b = fRelativni.map(QVector3D(float(x), float(y), float(z)));
            const QVector3D n = fRelativni.mapVector(QVector3D(fNormala[0], fNormala[1], fNormala[2]));
            v.p[0] = b.x(), v.p[1] = b.y(), v.p[2] = b.z();
            v.n[0] = n.x(), v.n[1] = n.y(), v.n[2] = n.z();
        }
        if (fGenerovat) {
            v.t[0] = float(fRovinaS[0] * x + fRovinaS[1] * y + fRovinaS[2] * z + fRovinaS[3]);
            v.t[1] = float(fRovinaT[0] * x + fRovinaT[1] * y + fRovinaT[2] * z + fRovinaT[3]);
        }
        fVrcholy.push_back(v);
    }
    void End() override {
        const size_t n = fVrcholy.size();
        if (n < 3) return;
        auto &davky = fCil.Davky;
        if (davky.empty() || !davky.back().StejnyStav(fStav)) davky.push_back(fStav);
        tZachycenePlochy::tDavka &d = davky.back();
        const auto troj = [&](size_t a, size_t b, size_t c) {
            for (size_t i : {a, b, c}) {
                const tVrchol &v = fVrcholy[i];
                d.Body.insert(d.Body.end(), v.p, v.p + 3);
                d.Normaly.insert(d.Normaly.end(), v.n, v.n + 3);
                d.Barvy.insert(d.Barvy.end(), fBarva, fBarva + 4);
                d.Textury.insert(d.Textury.end(), v.t, v.t + 2);
            }
        };
        switch (fTyp) {
        case GL_TRIANGLES:
            for (size_t i = 0; i + 2 < n; i += 3) troj(i, i + 1, i + 2);
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (size_t i = 1; i + 1 < n; ++i) troj(0, i, i + 1);
            break;
        case GL_TRIANGLE_STRIP:
            for (size_t i = 0; i + 2 < n; ++i) i % 2 ? troj(i + 1, i, i + 2) : troj(i, i + 1, i + 2);
            break;
        case GL_QUADS:
            for (size_t i = 0; i + 3 < n; i += 4) troj(i, i + 1, i + 2), troj(i, i + 2, i + 3);
            break;
        case GL_QUAD_STRIP:
            for (size_t i = 0; i + 3 < n; i += 2) troj(i, i + 1, i + 3), troj(i, i + 3, i + 2);
            break;
        default:
            fCil.Selhal = true;
        }
    }

private:
    struct tVrchol {
        float p[3], n[3], t[2];
    };
    tZachycenePlochy &fCil;
    tKopieTextur &fKopie;
    D3::tPrijemcePloch *fPredchozi = nullptr;
    QMatrix4x4 fZaklad, fRelativni;  // the inverse of the start's model matrix; the current one relative to it
    GLfloat fMaticeZacatku[16] = {};
    bool fMaInverzi = false, fJednotkova = true;
    GLenum fTyp = 0;
    tZachycenePlochy::tDavka fStav;
    float fBarva[4] = {1, 1, 1, 1};
    float fNormala[3] = {0, 1, 0};
    float fSouradnice[2] = {0, 0};
    bool fGenerovat = false;
    double fRovinaS[4] = {}, fRovinaT[4] = {};
    std::vector<tVrchol> fVrcholy;
};

// The capture of the frame being drawn, or null.
tKopieTextur *gSnimani = nullptr;

// A paved area of the garden: drawn as the kind draws it, or, once captured, from the arrays
// captured for each pass it drew in.
class tPlochaBench : public tZpevnenaPlocha {
public:
    using tZpevnenaPlocha::tZpevnenaPlocha;
    void Zobraz_GL(tPlatno *Kde) override {
        if (gSnimani) {
            tZachycenePlochy z;
            {
                tZachytPloch zachyt(z, *gSnimani);
                tZpevnenaPlocha::Zobraz_GL(Kde);
            }
            if (!z.Davky.empty() || z.Selhal) Zaznamy[uint32_t(Kde->Co)] = std::move(z);
            return;
        }
        if (Zachyceno) {
            if (auto i = Zaznamy.find(uint32_t(Kde->Co)); i != Zaznamy.end()) i->second.Vykresli();
            return;
        }
        tZpevnenaPlocha::Zobraz_GL(Kde);
    }
    std::map<uint32_t, tZachycenePlochy> Zaznamy;  // per pass (the parts it draws)
    bool Zachyceno = false;
};

// A tree of the garden: its crown drawn by the crown routine, or, once captured, its
// captured triangles from vertex arrays.
class tStromBench : public tPrvekPudorysu {
public:
    explicit tStromBench(tProjekt *p) : tPrvekPudorysu(p) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }
    void Zobraz_GL(tPlatno *Kde) override {
        if (!(Kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
        glPushMatrix();
        glTranslated(X, 0, -Y);
        if (gSnimani) {
            // The crown is recorded by the crown routine itself, the trunk taken here.
            const size_t pred = DrevinyDat::ZaznamKorun() ? DrevinyDat::ZaznamKorun()->size() : 0;
            tZachycenePlochy z;
            {
                tZachytPloch zachyt(z, *gSnimani);
                DrevinyDat::tParametryKoruny par;
                DrevinyDat::GlKresliKorunu(Kde, *Tvar, Drevina, par, Vyska, Polosirka);
            }
            Kmeny[uint32_t(Kde->Co)] = std::move(z);
            if (DrevinyDat::ZaznamKorun() && DrevinyDat::ZaznamKorun()->size() == pred + 1)
                Koruny[uint32_t(Kde->Co)].Index = pred;
        } else if (Koruny.empty() || !Koruny.begin()->second.Zaznam) {
            DrevinyDat::tParametryKoruny par;
            DrevinyDat::GlKresliKorunu(Kde, *Tvar, Drevina, par, Vyska, Polosirka);
        } else {
            // The crown and trunk this pass drew when captured.
            if (auto i = Kmeny.find(uint32_t(Kde->Co)); i != Kmeny.end()) i->second.Vykresli();
            const auto k = Koruny.find(uint32_t(Kde->Co));
            if (k != Koruny.end()) {
                const DrevinyDat::tZaznamKoruny *zaznam = k->second.Zaznam;
                glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
                if (zaznam->Texturovana && !D3::TexturyPotlaceny) {
                    glBindTexture(GL_TEXTURE_2D, k->second.Textura);
                    // The same texture state as the crowns set, so that both sides draw alike.
                    DrevinyDat::NastavStavOlisteni();
                } else {
                    const TAlphaColor b = zaznam->Barva;
                    glColor3ub(GLubyte((b >> 16) & 0xFF), GLubyte((b >> 8) & 0xFF), GLubyte(b & 0xFF));
                    glDisable(GL_TEXTURE_2D);
                }
                glEnableClientState(GL_VERTEX_ARRAY);
                glEnableClientState(GL_NORMAL_ARRAY);
                glVertexPointer(3, GL_FLOAT, 0, zaznam->Vrcholy.data());
                glNormalPointer(GL_FLOAT, 0, zaznam->Normaly.data());
                glDrawArrays(GL_TRIANGLES, 0, GLsizei(zaznam->Vrcholy.size() / 3));
                glDisableClientState(GL_NORMAL_ARRAY);
                glDisableClientState(GL_VERTEX_ARRAY);
                glPopAttrib();
            }
        }
        glPopMatrix();
    }
    const tTvar *Tvar = nullptr;
    const tDrevina *Drevina = nullptr;
    double Vyska = 8, Polosirka = 2.5;
    // The crown each pass (the parts it draws) recorded, and its texture once captured.
    struct tKorunaPruchodu {
        size_t Index = 0;  // in the captured records
        const DrevinyDat::tZaznamKoruny *Zaznam = nullptr;
        GLuint Textura = 0;
    };
    std::map<uint32_t, tKorunaPruchodu> Koruny;
    std::map<uint32_t, tZachycenePlochy> Kmeny;  // the trunk per pass (the parts it draws)
};

// Primitives OpenGL made of what one drawing sent it, or -1 where the query is missing. A quad
// counts once (the arrays hold it as two triangles), and Mesa's compiled display lists (the
// crowns' cache) add the degenerate triangles that join their strips.
double PrimitivGl(const std::function<void()> &kresli) {
    using tGen = void (*)(GLsizei, GLuint *);
    using tZacni = void (*)(GLenum, GLuint);
    using tUkonci = void (*)(GLenum);
    using tVysledek = void (*)(GLuint, GLenum, GLuint *);
    QOpenGLContext *c = QOpenGLContext::currentContext();
    const auto gen = c ? reinterpret_cast<tGen>(c->getProcAddress("glGenQueries")) : nullptr;
    const auto smaz = c ? reinterpret_cast<tGen>(c->getProcAddress("glDeleteQueries")) : nullptr;
    const auto zacni = c ? reinterpret_cast<tZacni>(c->getProcAddress("glBeginQuery")) : nullptr;
    const auto ukonci = c ? reinterpret_cast<tUkonci>(c->getProcAddress("glEndQuery")) : nullptr;
    const auto vysledek = c ? reinterpret_cast<tVysledek>(c->getProcAddress("glGetQueryObjectuiv")) : nullptr;
    if (!gen || !smaz || !zacni || !ukonci || !vysledek) {
        kresli();
        return -1;
    }
    constexpr GLenum kVytvorenoPrimitiv = 0x8C87;  // GL_PRIMITIVES_GENERATED
    GLuint q = 0;
    gen(1, &q);
    zacni(kVytvorenoPrimitiv, q);
    kresli();
    ukonci(kVytvorenoPrimitiv);
    GLuint n = 0;
    vysledek(q, 0x8866 /* GL_QUERY_RESULT */, &n);
    smaz(1, &q);
    return glGetError() == GL_NO_ERROR ? double(n) : -1;
}

struct tZahrada {
    // plochy: 200 textured paved areas between the trees; teren: a 5,000-point terrain under
    // the whole garden, the areas draped on it.
    explicit tZahrada(bool axonometrie = false, int w = kW, int h = kH, bool plochy = false, bool teren = false)
        : gl(w, h, true, true, false), Axonometrie(axonometrie), W(w), H(h) {
        d.TypPolozky = 0;
        for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = 57;
        d.Cha.Kura = 40;
        d.Cha.Plnost = 90;
        tvar.Pocet = 3;
        const uint8_t xs[] = {60, 100, 50}, ys[] = {0, 40, 100};
        for (int i = 0; i < 3; ++i) tvar.x[i] = xs[i], tvar.y[i] = ys[i];
        // 20 x 10 areas of 3 x 2 m between the tree rows, drawn before the trees as the
        // ground comes first in a garden's list.
        if (plochy) {
            const std::vector<tVrchol> obrys{{-1.5, -1, 0}, {-1.5, 1, 0}, {1.5, 1, 0}, {1.5, -1, 0}};
            for (int i = 0; i < 200; ++i) {
                auto *a = new tPlochaBench(&p);
                a->VytvorCaru(int32_t(obrys.size()), obrys.data(), 0xF00B);
                a->X = (i % 20) * 8.0 - 76;
                a->Y = (i / 20) * 10.0 + 4;
                a->Material->SetBarvaBgra(0xFFB08050u, 3, 90);
                a->Material->Barva2Bgra = 0xFF605040u;
                a->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
                p.VsechnyPrvky.Add(a);
                plochyBench.push_back(a);
            }
        }
        // 40 x 25 trees every 4 m; the eye at the garden's southern edge looking north.
        for (int i = 0; i < 1000; ++i) {
            auto *s = new tStromBench(&p);
            s->X = (i % 40) * 4.0 - 78;
            s->Y = (i / 40) * 4.0 + 2;
            s->Vyska = 6 + (i * 7 % 5);
            s->Tvar = &tvar;
            s->Drevina = &d;
            p.VsechnyPrvky.Add(s);
            stromy.push_back(s);
        }
        if (teren) VytvorTeren();
        par.VyskaDleTerenu = false;
        par.StredX = 0;
        par.StredY = 0;
        par.StredZ = 1.8;
        axon.StredY = 25;
        Kde.Projekt = &p;
        Kde.Perspektiva = !axonometrie;
        Kde.Par3D = axonometrie ? static_cast<tPar3D0Obj *>(&axon) : &par;
        if (axonometrie) Kde.Meritko = 1000;
        p.Stiny.ZSirka = {50, 0};
        p.Stiny.Cas = {14, 0};
        p.Vykres.AktDen = 15;
        p.Vykres.AktMesic = 6;
    }
    ~tZahrada() {
        if (terenBench) Scena3D::NastavKresleniTerenu(puvodniKresleniTerenu);
        for (GLuint t : textury) glDeleteTextures(1, &t);
        p.VsechnyPrvky.FreeObjectsAndClear();
        p.Teren.FreeObjectsAndClear();
    }
    // 5,000 random points over the garden and a margin, gently rolling (a few decimetres,
    // so that the trees standing at 0 keep their feet), triangulated as the command does.
    void VytvorTeren() {
        auto *t = new tTeren(&p);
        std::mt19937 g{43};
        std::uniform_real_distribution<double> rx(-100, 100), ry(-5, 120);
        std::vector<tBodTerenu *> body;
        for (int i = 0; i < 5000; ++i) {
            auto *b = new tBodTerenu(&p);
            b->X = rx(g);
            b->Y = ry(g);
            b->Z = 0.25 * std::sin(b->X / 9) + 0.2 * std::cos(b->Y / 13);
            b->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
            t->Prvky.Add(b);
            body.push_back(b);
        }
        tBodTerenu *blizky = body[1];
        for (tBodTerenu *b : body)
            if (b != body[0] && std::hypot(b->X - body[0]->X, b->Y - body[0]->Y) <
                                    std::hypot(blizky->X - body[0]->X, blizky->Y - body[0]->Y))
                blizky = b;
        auto *u = new tUseckaTerenu(&p);
        u->b1 = body[0]->IdPrvku();
        u->b2 = blizky->IdPrvku();
        u->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
        t->Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        tNastaveniPropojeni nast;
        nast.MinUhel = 5;
        t->PropojBody(nast, nullptr);
        // The faces coloured by height from the terrain's colour ramp. The grid lines shown by
        // default are lines, not triangles: the comparison is of triangles, so they are off.
        t->Zobrazit3D.ZobrazitUsecky = false;
        t->Zobrazit3D.ZobrazitMrizku = false;
        t->Zobrazit3D.ZobrazitPrechody = true;
        p.Teren.Add(t);
        p.Vykres.Teren3D = true;
        p.Vykres.AktTerenIndex = 0;
        terenBench = t;
        for (int i = 0; i < t->Prvky.Count(); ++i) trojuhelnikuTerenu += dynamic_cast<tTrojuhelnikTerenu *>(t->Prvky.GetItem(i)) != nullptr;
        puvodniKresleniTerenu = Scena3D::NastavKresleniTerenu(
            [this](tPlatno *kde, tObjektHT *ter, QObject *preruseni, bool &prerusil) {
                return KresliTeren(kde, ter, preruseni, prerusil);
            });
    }
    bool KresliTeren(tPlatno *kde, tObjektHT *ter, QObject *preruseni, bool &prerusil) {
        const auto puvodni = [&] {
            if (puvodniKresleniTerenu) return puvodniKresleniTerenu(kde, ter, preruseni, prerusil);
            ter->Zobraz_GL(kde);
            return true;
        };
        if (gSnimani) {
            tZachytPloch zachyt(zaznamTerenu, *gSnimani);
            prvkyNaTerenu = puvodni();
            return prvkyNaTerenu;
        }
        if (terenZachycen) {
            zaznamTerenu.Vykresli();
            return prvkyNaTerenu;
        }
        return puvodni();
    }
    void Snimek() {
        bool prerusil = false;
        const QRect r(0, 0, W, H);
        if (Axonometrie) Scena3D::Prekresli_GL_Axon(p, &Kde, r, r, 0.2, r, &axon, false, prerusil, 24, nullptr, false);
        else p.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        glFinish();
    }
    // Captures one frame: the crowns, the paved areas and the terrain, as the frame draws
    // them, the elements face by face (kept models would hide the faces). Answers the
    // triangles of that frame; empty when a face could not be taken.
    std::optional<size_t> Zachyt() {
        const bool uchovat = Scena3D::UchovavatModelyPrvku;
        Scena3D::UchovavatModelyPrvku = false;
        zaznamy.clear();
        for (tStromBench *s : stromy) s->Koruny.clear(), s->Kmeny.clear();
        DrevinyDat::ZaznamKorun() = &zaznamy;
        gSnimani = &kopie;
        Snimek();
        gSnimani = nullptr;
        DrevinyDat::ZaznamKorun() = nullptr;
        Scena3D::UchovavatModelyPrvku = uchovat;
        size_t n = 0;
        for (const auto &k : zaznamy) n += k.Vrcholy.size() / 9;
        for (tPlochaBench *a : plochyBench)
            for (const auto &z : a->Zaznamy) {
                if (z.second.Selhal) return std::nullopt;
                n += z.second.Trojuhelniku();
            }
        for (tStromBench *st : stromy)
            for (const auto &z : st->Kmeny) {
                if (z.second.Selhal) return std::nullopt;
                n += z.second.Trojuhelniku();
            }
        if (zaznamTerenu.Selhal) return std::nullopt;
        return n + zaznamTerenu.Trojuhelniku();
    }
    // Captures one frame and switches everything to its captured arrays, each element drawing
    // in each pass what it drew there (the shadow pass's crowns are untextured and coarser).
    // Answers the triangles a frame then draws.
    std::optional<size_t> ZachytAPrepni() {
        if (!Zachyt()) return std::nullopt;
        // The arrays are drawn as they are: nothing keeps them again.
        Scena3D::UchovavatModelyPrvku = false;
        size_t t = 0;
        for (tStromBench *s : stromy) {
            for (auto &k : s->Koruny) {
                k.second.Zaznam = &zaznamy[k.second.Index];
                t += k.second.Zaznam->Vrcholy.size() / 9;
                const DrevinyDat::tTexturaOlisteni &o = k.second.Zaznam->Textura;
                if (!k.second.Zaznam->Texturovana) continue;
                GLuint tx = 0;
                glGenTextures(1, &tx);
                glBindTexture(GL_TEXTURE_2D, tx);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, o.Velikost, o.Velikost, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             o.Texely.data());
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                k.second.Textura = tx;
                textury.push_back(tx);
            }
            for (const auto &z : s->Kmeny) t += z.second.Trojuhelniku();
        }
        for (tPlochaBench *a : plochyBench) {
            a->Zachyceno = true;
            for (const auto &z : a->Zaznamy) t += z.second.Trojuhelniku();
        }
        terenZachycen = terenBench != nullptr;
        return t + zaznamTerenu.Trojuhelniku();
    }
    tObjektOpengl gl;
    bool Axonometrie;
    int W, H;
    // The terrain's drawing in the scene, which the garden takes over while it captures.
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt p;
    tParPerspektivaObj par;
    tParAxonometrieObj axon;
    tPlatno Kde;
    tDrevina d{};
    tTvar tvar{};
    std::vector<tStromBench *> stromy;
    std::vector<tPlochaBench *> plochyBench;
    tTeren *terenBench = nullptr;
    int trojuhelnikuTerenu = 0;
    Scena3D::tKresleniTerenu puvodniKresleniTerenu;
    tZachycenePlochy zaznamTerenu;
    bool terenZachycen = false, prvkyNaTerenu = true;
    tKopieTextur kopie;
    std::vector<DrevinyDat::tZaznamKoruny> zaznamy;
    std::vector<GLuint> textury;
};

void Pocitadla(benchmark::State &state, size_t trojuhelniku, double primitiv) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["trojuhelniku"] = double(trojuhelniku);
    // What OpenGL itself counted of one frame, everything drawn included (sky, ground).
    state.counters["primitiv_gl"] = primitiv;
}

// The whole garden drawn by the project's scene. Sun shadows fall on flat ground only: with
// them the garden has no terrain.
void Scena(benchmark::State &state) {
    const bool stiny = state.range(0) != 0;
    tZahrada z(state.range(1) != 0, kW, kH, true, !stiny);
    z.p.Stiny.Akt = stiny;
    // The frame's own triangles, counted from one captured frame of the same scene.
    const std::optional<size_t> t = z.Zachyt();
    if (!t) {
        state.SkipWithError("a face of the frame could not be captured");
        return;
    }
    z.Snimek();
    const double primitiv = PrimitivGl([&] { z.Snimek(); });
    for (auto _ : state) z.Snimek();
    Pocitadla(state, *t, primitiv);
    state.counters["trojuhelniku_terenu"] = z.trojuhelnikuTerenu;
}

// The same frame's triangles from plain arrays in the same passes and state.
void Pole(benchmark::State &state) {
    const bool stiny = state.range(0) != 0;
    tZahrada z(state.range(1) != 0, kW, kH, true, !stiny);
    z.p.Stiny.Akt = stiny;
    const std::optional<size_t> t = z.ZachytAPrepni();
    if (!t) {
        state.SkipWithError("a face of the frame could not be captured");
        return;
    }
    z.Snimek();
    const double primitiv = PrimitivGl([&] { z.Snimek(); });
    for (auto _ : state) z.Snimek();
    Scena3D::UchovavatModelyPrvku = true;
    Pocitadla(state, *t, primitiv);
}

// 180 x 120 mm at 300 dpi.
constexpr int kTiskW = 2126, kTiskH = 1417;

// The printed view: rendered in tiles and painted into the page's picture.
void TiskAxon(benchmark::State &state) {
    tZahrada z(true, 64, 64);
    QImage strana(kTiskW, kTiskH, QImage::Format_RGB32);
    for (auto _ : state) {
        Velke3D::Export_GL_Axon(z.p, &z.axon, strana, 200, true, {}, nullptr);
        benchmark::DoNotOptimize(strana.constBits());
    }
}

// The same size drawn once into one framebuffer and read back.
void TiskAxonJedenSnimek(benchmark::State &state) {
    tZahrada z(true, kTiskW, kTiskH);
    QImage obraz;
    for (auto _ : state) {
        z.Snimek();
        z.gl.StahniVysledekRgba(obraz, false);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}

// The garden in a perspective window whose drawing surface is 1280 x 800.
struct tOknoZahrady {
    tOknoZahrady() : z(false, 64, 64) {
        f = ZobrazeniPerspForm::VytvorOkno(&z.p);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->NastavOkno_Persp(&z.par);
        plocha = ZobrazeniPerspForm::Plocha(f);
        f->show();
        // The frame around the drawing surface: scroll bars and borders.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            f->resize(f->size() + QSize(kW, kH) - plocha->size());
        }
        for (int i = 0; i < 100 && !plocha->isValid(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Snimek();
    }
    ~tOknoZahrady() { delete f; }
    // One paint of the surface, finished on the GPU.
    void Snimek() {
        plocha->Prekresli();
        plocha->repaint();
        plocha->makeCurrent();
        glFinish();
        plocha->doneCurrent();
    }
    tZahrada z;
    TZobrazeniPerspForm *f = nullptr;
    Snimek3D::tPlocha *plocha = nullptr;
};

void RozmeryOkna(benchmark::State &state, const tOknoZahrady &o) {
    state.counters["sirka"] = o.plocha->width();
    state.counters["vyska"] = o.plocha->height();
}

// The whole scene drawn in the window: the baseline of the two below.
void OknoSnimek(benchmark::State &state) {
    tOknoZahrady o;
    const int pred = o.f->PocetSnimku();
    for (auto _ : state) o.Snimek();
    // Each paint drew the scene (none was left to the marks or skipped).
    state.counters["snimku_sceny"] = benchmark::Counter(double(o.f->PocetSnimku() - pred), benchmark::Counter::kAvgIterations);
    RozmeryOkna(state, o);
}

// The window's own drawing of the scene into its surface, finished there, without Qt's
// composition: what the window adds to the scene's frame above (Scena) is its per-frame setup.
void OknoSnimekBezSlozeni(benchmark::State &state) {
    tOknoZahrady o;
    const int w = int(o.plocha->width() * o.plocha->devicePixelRatioF()),
              h = int(o.plocha->height() * o.plocha->devicePixelRatioF());
    for (auto _ : state) {
        o.plocha->makeCurrent();
        o.f->KresliGl(w, h);
        glFinish();
        o.plocha->doneCurrent();
    }
    RozmeryOkna(state, o);
}

// Waits until the X server has done all it was asked (the pictures swapped into windows
// included), so that a time covers what the screen shows.
void CekejNaServer() {
    QCoreApplication::processEvents();
    if (auto *x = qApp->nativeInterface<QNativeInterface::QX11Application>()) XSync(x->display(), False);
}

// The pixels of the screen in a rectangle (read from the X server's root window) that differ
// from a picture; -1 when they cannot be read.
double JineNaObrazovce(const QRect &r, const QImage &obraz) {
    auto *x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x || r.isEmpty() || obraz.size() != r.size()) return -1;
    Display *d = x->display();
    XImage *i = XGetImage(d, DefaultRootWindow(d), r.x(), r.y(), unsigned(r.width()), unsigned(r.height()), AllPlanes, ZPixmap);
    if (!i) return -1;
    int jine = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int xx = 0; xx < r.width(); ++xx) {
            const unsigned long p = XGetPixel(i, xx, y);
            jine += (p & 0xFFFFFF) != (obraz.pixel(xx, y) & 0xFFFFFF);
        }
    XDestroyImage(i);
    return jine;
}

// A drag of the turning tool: each move turns the camera and shows the tool's marks over the
// frame of the press, as the window does it (in the window laid over the surface where the
// window system gives one), until the screen shows them.
void OknoOtaceni(benchmark::State &state) {
    tOknoZahrady o;
    const QPointF stred(o.plocha->width() / 2.0, o.plocha->height() / 2.0);
    o.f->PerspMouseDown(Qt::LeftButton, stred, {});
    // The window over the surface is on the screen before the first move.
    for (int i = 0; i < 50 && o.f->PocetKresleniNad() == 0; ++i) {
        CekejNaServer();
        QThread::msleep(2);
    }
    const int snimku = o.f->PocetSnimku(), nad = o.f->PocetKresleniNad();
    int i = 0;
    for (auto _ : state) {
        o.f->PerspMouseMove(stred + QPointF(double(++i % 400) - 200, 0));
        CekejNaServer();
    }
    // Only marks were drawn during the drag: a scene frame would make this the frame's time.
    state.counters["snimku_sceny"] = o.f->PocetSnimku() - snimku;
    // The share of the moves shown by the window over the surface.
    state.counters["nad_plochou"] = benchmark::Counter(double(o.f->PocetKresleniNad() - nad), benchmark::Counter::kAvgIterations);
    // What the screen shows there is what the window drew: pixels that differ.
    state.counters["jine_na_obrazovce"] = JineNaObrazovce(o.f->OblastOknaNad(), o.f->ObrazOknaNad());
    o.f->PerspMouseUp(Qt::LeftButton, stred);
    RozmeryOkna(state, o);
}

// The same moves with the marks drawn on the surface itself, which Qt then composes into its
// window: the way without a window over the surface.
void OknoOtaceniPresPlochu(benchmark::State &state) {
    tOknoZahrady o;
    const QPointF stred(o.plocha->width() / 2.0, o.plocha->height() / 2.0);
    o.f->PerspMouseDown(Qt::LeftButton, stred, {});
    const int snimku = o.f->PocetSnimku();
    int i = 0;
    for (auto _ : state) {
        o.f->PerspMouseMove(stred + QPointF(double(++i % 400) - 200, 0));
        o.Snimek();
        CekejNaServer();
    }
    state.counters["snimku_sceny"] = o.f->PocetSnimku() - snimku;
    o.f->PerspMouseUp(Qt::LeftButton, stred);
    RozmeryOkna(state, o);
}

// The same moves with the marks drawn over a kept copy of the frame straight into the
// surface's framebuffer and finished there: what the turning tool itself costs, without the
// window system's part (composing the surface into its window and showing that).
void OknoOtaceniBezSlozeni(benchmark::State &state) {
    tOknoZahrady o;
    const QPointF stred(o.plocha->width() / 2.0, o.plocha->height() / 2.0);
    o.f->PerspMouseDown(Qt::LeftButton, stred, {});
    tSnimekPodZnackami snimek;
    if (!snimek.Zachyt(o.plocha)) {
        state.SkipWithError("no frame to keep");
        return;
    }
    const tOtaceniPerspektiva *obsluha = o.f->ObsluhaPersp();
    int i = 0;
    for (auto _ : state) {
        o.f->PerspMouseMove(stred + QPointF(double(++i % 400) - 200, 0));
        o.plocha->makeCurrent();
        snimek.Kresli(o.plocha, [obsluha](QPainter &p) { obsluha->Zobraz(p); });
        glFinish();
        o.plocha->doneCurrent();
    }
    o.plocha->makeCurrent();
    snimek.Zahod(o.plocha);
    o.f->PerspMouseUp(Qt::LeftButton, stred);
    RozmeryOkna(state, o);
}

// A key (a plain one: modifiers alone do not interrupt) pressed a few milliseconds into a
// frame, posted from another thread as the window system would queue it: the time from the
// press to the end of the frame.
void OknoPreruseni(benchmark::State &state) {
    tOknoZahrady o;
    int preruseno = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        std::atomic<qint64> poslano{-1};
        o.plocha->Prekresli();
        t.start();
        std::thread vlakno([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
            poslano = t.nsecsElapsed();
            QCoreApplication::postEvent(o.f, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        });
        o.Snimek();
        const qint64 konec = t.nsecsElapsed();
        vlakno.join();
        preruseno += o.f->TextStavu().contains(QStringLiteral("přerušeno"));
        state.SetIterationTime(konec > poslano && poslano >= 0 ? double(konec - poslano) / 1e9 : 0);
        // The key itself, and the repaint the interrupted frame asked for.
        QCoreApplication::processEvents();
        o.Snimek();
    }
    state.counters["preruseno"] = benchmark::Counter(double(preruseno), benchmark::Counter::kAvgIterations);
    RozmeryOkna(state, o);
}

} // namespace

BENCHMARK(OknoSnimek)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoSnimekBezSlozeni)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoOtaceni)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoOtaceniPresPlochu)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoOtaceniBezSlozeni)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OknoPreruseni)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
// A layout with four 3D views of the garden drawn onto a 400 x 267 mm image at 3 pixels per mm:
// the first paint renders each view's 512-pixel preview (dropped before every frame), a
// repaint draws the cached previews.
void RozvrzeniCtyriPohledy(benchmark::State &state) {
    tZahrada z(true);
    tRozvrzeniTisku rt(&z.p);
    for (int i = 0; i < 4; ++i) {
        tPohled *v = i % 2 ? static_cast<tPohled *>(new tPohledAxonometrie(&z.p)) : new tPohledPerspektiva(&z.p);
        v->SetIdPrvku(z.p.VsechnyPrvky.DejVolneIdPrvku());
        z.p.VsechnyPrvky.Add(v);
        auto *polozka = new tPohledVTisku(&z.p);
        polozka->X = 10 + (i % 2) * 195;
        polozka->Y = 257 - (i / 2) * 130;
        polozka->Sirka = 185;
        polozka->Vyska = 120;
        polozka->CisloPohledu = v->IdPrvku();
        rt.Prvky.Add(polozka);
    }
    QImage obraz(1200, 800, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    PlatnoNaObraz(kde, obraz, 3.0);
    kde.Projekt = &z.p;
    kde.AktRT = &rt;
    const bool znovu = state.range(0) == 1;
    NakresliSeznam(kde, rt.Prvky);
    for (auto _ : state) {
        if (!znovu) PohledyKamery::ZrusNahledy3DPohledu(rt.Prvky);
        NakresliSeznam(kde, rt.Prvky);
    }
    state.counters["nakresleno"] = PodilNakreslenych(obraz);
}

BENCHMARK(Scena)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"stiny", "axon"})->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Pole)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"stiny", "axon"})->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TiskAxon)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(TiskAxonJedenSnimek)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RozvrzeniCtyriPohledy)->Arg(0)->Arg(1)->ArgName("znovu")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
