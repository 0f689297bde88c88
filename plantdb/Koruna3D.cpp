#include "plantdb/Koruna3D.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QObject>
#include <QOpenGLContext>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/DavkaTeles.h"
#include "canvas/gl/PrijemcePloch.h"
#include "plantdb/ProfilKoruny.h"

namespace DrevinyDat {
void NastavStavOlisteni() {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const GLfloat s[4] = {4132.1567f, 179.9453f, 12.6579f, 650.0f}, tt[4] = {10.3654f, 1791.6451f, 3137.8789f, 107.8f};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, s);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, tt);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glAlphaFunc(GL_GREATER, 0.5f);
    glEnable(GL_ALPHA_TEST);
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}
} // namespace DrevinyDat

namespace {

constexpr uint32_t kSemenoOlisteni = 0x2F6B1C93u;

// The crown's size on the screen: the largest of its width across, its depth and its height
// as the current camera shows them.
double VelikostNaObrazovce(double H, double W) {
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    const auto vzdalenost = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
        GLdouble a[3], b[3];
        if (!gluProject(x1, y1, z1, mv, pr, vp, &a[0], &a[1], &a[2])) return 0.0;
        if (!gluProject(x2, y2, z2, mv, pr, vp, &b[0], &b[1], &b[2])) return 0.0;
        const double d = std::hypot(a[0] - b[0], a[1] - b[1]);
        return std::isfinite(d) ? d : 0.0;
    };
    return std::max({vzdalenost(-W, H / 2, 0, W, H / 2, 0), vzdalenost(0, H / 2, -W, 0, H / 2, W),
                     vzdalenost(0, 0, 0, 0, H, 0)});
}

uint32_t NaRgba(int64_t bgra) { return Barva::ProhodRBSAlfou(uint32_t(bgra) | 0xFF000000u); }

// A shade the colour does not use takes the nearest one it does.
int64_t Odstin(int64_t a, const tOdstinyBarvy &o) {
    if (a >= 0) return a;
    for (int64_t b : {o.Zakladni, o.Stredni, o.Svetla, o.Tmava})
        if (b >= 0) return b;
    return 0xFF808080;
}

void BarvaBgraGl(const tPlatno *Kde, int64_t bgra) { D3::NastavBarvuBgra(Kde, TAlphaColor(uint32_t(bgra) | 0xFF000000u)); }


// Through the colour mode of the plants: grey in the grey mode, none in the white one (the crown
// then shows plain white).
void NahrajTexelyOlisteni(const tPlatno *Kde, const DrevinyDat::tTexturaOlisteni &t) {
    D3::NahrajObrazKresby(Kde, t.Velikost, t.Velikost, reinterpret_cast<const uint8_t *>(t.Texely.data()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Crowns drawn once and replayed: a garden holds many plants of one species and size, and a
// crown's rings, strips and foliage texture cost far more to build than to replay. Display
// lists and texture names belong to one OpenGL context, and every 3D window has its own: each
// context keeps its own crowns, forgotten when the context goes.
struct tKorunaVCache {
    GLuint Seznam = 0, Textura = 0;
};
// The key of a ball's foliage texture: its shades, flower colour and lightness, and the colour
// mode in which its texels were uploaded (as for the crowns).
struct tKlicKoule {
    int64_t Odstiny[4];
    TAlphaColor Kvety;
    int32_t Svetlost;
    uint8_t RezimBarev, ColorTrans, Bias, Rezerva;
    int32_t Scale;
};
struct tCacheKontextu {
    std::unordered_map<std::string, tKorunaVCache> Koruny;
    // The foliage textures of masses of plants by their texels and colour mode, apart from
    // the crowns: kept whether crowns are or not.
    std::unordered_map<std::string, GLuint> Olisteni;
    QMetaObject::Connection Konec;
};
// So many different crowns mean a camera wandering through sizes and details: start afresh
// rather than hold the lists of views long left.
constexpr size_t kNejvicKorunVCache = 4096;
bool gKesovaniKorun = true;

std::unordered_map<QOpenGLContext *, tCacheKontextu> &CacheKorun() {
    static std::unordered_map<QOpenGLContext *, tCacheKontextu> c;
    return c;
}

// Frees the context's crowns; their names can only be deleted while it is current.
void UvolniKorunyKontextu(QOpenGLContext *k, tCacheKontextu &c) {
    if (QOpenGLContext::currentContext() == k)
        for (auto &polozka : c.Koruny) {
            if (polozka.second.Seznam) glDeleteLists(polozka.second.Seznam, 1);
            if (polozka.second.Textura) glDeleteTextures(1, &polozka.second.Textura);
        }
    if (QOpenGLContext::currentContext() == k)
        for (auto &polozka : c.Olisteni) glDeleteTextures(1, &polozka.second);
    c.Koruny.clear();
    c.Olisteni.clear();
}

tCacheKontextu *CacheAktualnihoKontextu() {
    QOpenGLContext *k = QOpenGLContext::currentContext();
    if (!k) return nullptr;
    auto [it, nove] = CacheKorun().try_emplace(k);
    if (nove)
        it->second.Konec = QObject::connect(k, &QOpenGLContext::aboutToBeDestroyed, [k] {
            auto &vse = CacheKorun();
            auto i = vse.find(k);
            if (i == vse.end()) return;
            UvolniKorunyKontextu(k, i->second);
            vse.erase(i);
        });
    return &it->second;
}

// Everything a crown's drawing depends on, as bytes: the outline, the size, the detail, the
// colours and the drawing context's colour mode.
struct tKlicKoruny {
    uint8_t Pocet, x[5], y[5];
    uint8_t Texturovat, Obrysy, ZobrazitKvety, ZobrazitPlody, RezimBarev, ColorTrans, Bias;
    int16_t Scale;
    int32_t Segmentu, Textura, Kroku, PodilKvetu, PodilPlodu, Plnost, Svetlost;
    int64_t Odstiny[4];
    uint32_t Kvety, Plody, Kura;
    double H, W;
};

// The colour mode a cached crown or ball was made under belongs to its key: the same plant in
// the grey or white mode is another texture.
template <class K> void ZapisRezimBarev(K &k, const tPlatno *Kde) {
    if (!Kde) return;
    k.RezimBarev = uint8_t(Kde->D3_OpenGlRezimBarev);
    k.ColorTrans = Kde->D3_OpenGlColorTrans;
    k.Bias = Kde->D3_OpenGlColorBias;
    k.Scale = Kde->D3_OpenGlColorScale;
}

std::string KlicKoruny(const tKlicKoruny &k) { return std::string(reinterpret_cast<const char *>(&k), sizeof k); }

// A perennial's ball as arrays: a bed draws dozens of them every frame, all of one shape, and
// one array call costs far less than their vertices sent one by one. The faces are caught
// once from the cylinder routine, so the ball is the one it draws; drawn as the same
// triangles they are the same pixels.
struct tKouleRostliny {
    std::vector<float> Vrcholy, Normaly, Textura;
    // The quads as triangles indexing the vertices, each distinct vertex kept once: a ball's
    // neighbouring quads share their corners, so the vertex stage lights each corner once
    // instead of up to four times. Quad a b c d becomes a b c and a c d, the diagonal Mesa
    // takes for quads drawn from plain arrays; indexed quads it splits along b d, which moves
    // the shading of the ball's edge pixels.
    std::vector<GLushort> Indexy;
    bool Uplna = false;
};
// Keeps each distinct vertex (position, normal, texture coordinate, compared bit for bit)
// once and lists the quads' triangles as indexes; false where the vertices are not whole
// quads or do not fit the indexes' type.
bool IndexujKouliRostliny(tKouleRostliny &k) {
    const size_t n = k.Vrcholy.size() / 3;
    if (n == 0 || n % 4 != 0 || k.Vrcholy.size() != n * 3 || k.Normaly.size() != n * 3 || k.Textura.size() != n * 2)
        return false;
    std::unordered_map<std::string, GLushort> nalezene;
    std::vector<float> v, nn, t;
    std::vector<GLushort> rohy;
    rohy.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const float klic[8] = {k.Vrcholy[3 * i], k.Vrcholy[3 * i + 1], k.Vrcholy[3 * i + 2], k.Normaly[3 * i],
                               k.Normaly[3 * i + 1], k.Normaly[3 * i + 2], k.Textura[2 * i], k.Textura[2 * i + 1]};
        const size_t dalsi = v.size() / 3;
        if (dalsi > 0xFFFF) return false;
        const auto [it, novy] =
            nalezene.try_emplace(std::string(reinterpret_cast<const char *>(klic), sizeof klic), GLushort(dalsi));
        if (novy) {
            v.insert(v.end(), klic, klic + 3);
            nn.insert(nn.end(), klic + 3, klic + 6);
            t.insert(t.end(), klic + 6, klic + 8);
        }
        rohy.push_back(it->second);
    }
    std::vector<GLushort> indexy;
    indexy.reserve(n / 4 * 6);
    for (size_t q = 0; q < n; q += 4)
        indexy.insert(indexy.end(), {rohy[q], rohy[q + 1], rohy[q + 2], rohy[q], rohy[q + 2], rohy[q + 3]});
    k.Vrcholy = std::move(v);
    k.Normaly = std::move(nn);
    k.Textura = std::move(t);
    k.Indexy = std::move(indexy);
    return true;
}
class tZachytKoule : public D3::tPrijemcePloch {
public:
    explicit tZachytKoule(tKouleRostliny &k) : fK(k) {}
    void Selhal() override { fChyba = true; }
    void Begin(GLenum typ) override { fChyba |= typ != GL_QUADS; }
    void Normal(float x, float y, float z) override { fNormala = {x, y, z}; }
    void TexCoord(float s, float t) override { fTextura = {s, t}; }
    void Vertex(double x, double y, double z) override {
        fK.Vrcholy.insert(fK.Vrcholy.end(), {float(x), float(y), float(z)});
        fK.Normaly.insert(fK.Normaly.end(), fNormala.begin(), fNormala.end());
        fK.Textura.insert(fK.Textura.end(), fTextura.begin(), fTextura.end());
    }
    void End() override {}
    bool Chyba() const { return fChyba; }

private:
    tKouleRostliny &fK;
    std::array<float, 3> fNormala{0, 0, 1};
    std::array<float, 2> fTextura{0, 0};
    bool fChyba = false;
};
const tKouleRostliny &KouleRostliny() {
    static const tKouleRostliny koule = [] {
        tKouleRostliny k;
        tZachytKoule zachyt(k);
        D3::tPrijemcePloch *predtim = D3::NastavPrijemcePloch(&zachyt);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        D3::VykresliValec(nullptr, false, false, 0.5, -1, 1, 20, 10);
        glPopMatrix();
        D3::NastavPrijemcePloch(predtim);
        k.Uplna = !zachyt.Chyba() && !k.Vrcholy.empty() && IndexujKouliRostliny(k);
        return k;
    }();
    return koule;
}

// The outline's normals (outward radius, up) from the neighbouring edges.
std::vector<std::array<double, 2>> NormalyProfilu(const std::vector<tBodProfilu> &profil) {
    const size_t n = profil.size();
    std::vector<std::array<double, 2>> normaly(n);
    for (size_t i = 0; i < n; ++i) {
        const tBodProfilu &a = profil[i == 0 ? 0 : i - 1], &b = profil[std::min(n - 1, i + 1)];
        double nr = b.h - a.h, nh = -(b.r - a.r);
        // Down the outline the height falls: (dh, -dr) points inward then, so turn it out.
        nr = -nr;
        nh = -nh;
        const double d = std::hypot(nr, nh);
        normaly[i] = d > 0 ? std::array<double, 2>{nr / d, nh / d} : std::array<double, 2>{0, 1};
    }
    return normaly;
}

// A crown too small on the screen for its texture is gathered with the other small solids of
// the pass (canvas/gl/DavkaTeles.h) rather than drawn on its own: at most this many pixels.
constexpr double kMalaKoruna = 12;

// The untextured crown and its trunk as the drawing below makes them, as triangles: the
// fans and strips of the outline in the crown's colour, and the trunk's open cylinder in the
// bark's, seen from both sides. Kept per crown like the display lists, but in the program's
// memory: they belong to no context.
struct tSitKoruny {
    D3::tSitTelesa Sit;
};
constexpr size_t kNejvicSitiKorun = 4096;
std::unordered_map<std::string, tSitKoruny> &SiteKorun() {
    static std::unordered_map<std::string, tSitKoruny> s;
    return s;
}

void PostavSitKoruny(D3::tSitTelesa &sit, const std::vector<tBodProfilu> &profil, int seg, const uint8_t barva[4],
                     double polomerKmene, double delkaKmene, const uint8_t barvaKmene[4]) {
    const size_t n = profil.size();
    if (n < 3 || seg < 1) return;
    const std::vector<std::array<double, 2>> normaly = NormalyProfilu(profil);
    D3::tSitTelesa::tCast &k = sit.Jednostranne;
    // The same vertices as the fans and strips of the drawing, in the order of their triangles.
    const auto bod = [&](size_t i, int j, bool osa, double nh) {
        const double a = -2 * M_PI * j / seg, c = std::cos(a), s = std::sin(a);
        if (osa) {
            k.Pridej(0.0f, float(profil[i].h), 0.0f, 0.0f, float(nh), 0.0f, barva);
            return;
        }
        k.Pridej(float(profil[i].r * c), float(profil[i].h), float(profil[i].r * s), float(normaly[i][0] * c),
                 float(normaly[i][1]), float(normaly[i][0] * s), barva);
    };
    for (int j = 0; j < seg; ++j) bod(0, 0, true, 1), bod(1, j, false, 0), bod(1, j + 1, false, 0);
    for (size_t i = 1; i + 2 < n; ++i)
        for (int j = 0; j < seg; ++j) {
            bod(i, j, false, 0), bod(i + 1, j, false, 0), bod(i, j + 1, false, 0);
            bod(i, j + 1, false, 0), bod(i + 1, j, false, 0), bod(i + 1, j + 1, false, 0);
        }
    for (int j = 0; j < seg; ++j) bod(n - 1, 0, true, -1), bod(n - 2, j + 1, false, 0), bod(n - 2, j, false, 0);
    if (!(delkaKmene > 0)) return;
    // The cylinder routine's open side stood up: its (x, y, z) is OpenGL's (x, z, -y).
    D3::tSitTelesa::tCast &t = sit.Oboustranne;
    const int slices = std::max(3, seg);
    const auto vrchol = [&](int i, double v) {
        const double a = 2 * M_PI * i / slices;
        t.Pridej(float(polomerKmene * std::sin(a)), float(v), float(-(polomerKmene * std::cos(a))), float(std::sin(a)),
                 0.0f, float(-std::cos(a)), barvaKmene);
    };
    for (int i = 0; i < slices; ++i) {
        // The quad's corners a b c d as the triangles a b c and a c d.
        vrchol(i, 0), vrchol(i, delkaKmene), vrchol(i + 1, delkaKmene);
        vrchol(i, 0), vrchol(i + 1, delkaKmene), vrchol(i + 1, 0);
    }
}

} // namespace

namespace DrevinyDat {

std::vector<tZaznamKoruny> *&ZaznamKorun() {
    static std::vector<tZaznamKoruny> *z = nullptr;
    return z;
}

tDetailKoruny DetailKoruny(double S) {
    if (S < 4) return {3, 4, 2};
    if (S < 8) return {3, 8, 3};
    if (S < 16) return {6, 16, 4};
    if (S < 32) return {9, 32, 8};
    if (S < 64) return {12, 32, 15};
    if (S < 128) return {15, 64, 20};
    return {18, 64, 25};
}

void PripravTexturuOlisteni(tTexturaOlisteni &t, int N, const tOdstinyBarvy &odstiny, TAlphaColor kvety,
                            int podilKvetu, TAlphaColor plody, int podilPlodu, bool zobrazitKvety,
                            bool zobrazitPlody, int plnost, int svetlost) {
    static const double kKvety[3] = {0.17, 0.303, 0.537}, kPlody[3] = {0.11, 0.15, 0.223};
    N = std::clamp(N, 1, 64);
    double p = 1, q = 0, r = 0;
    if (zobrazitKvety && podilKvetu >= 1 && podilKvetu <= 3 && kvety != 0) {
        q = kKvety[podilKvetu - 1];
        p = 1 - q;
    }
    if (zobrazitPlody && podilPlodu >= 1 && podilPlodu <= 3 && plody != 0) {
        r = kPlody[podilPlodu - 1];
        p *= 1 - r;
        q *= 1 - r;
    }
    const int c0 = std::max(0, int(std::lround((20.0 / 255 - svetlost / 512.0) * p * 255)));
    const int e = std::clamp(int(std::lround(255 - (100 - plnost) / 3.0 * p)), 0, 256);
    const double x = (e - c0) * p;
    const int c1 = c0 + int(std::lround(0.1 * x)), c2 = c0 + int(std::lround(0.9 * x));
    const int c3 = c0 + int(std::lround(x));
    const int c4 = p == 1 ? c3 : c3 + int(std::lround((e - c3) * q / (q + r)));
    const uint32_t tmava = NaRgba(Odstin(odstiny.Tmava, odstiny)), stredni = NaRgba(Odstin(odstiny.Stredni, odstiny)),
                   zakladni = NaRgba(Odstin(odstiny.Zakladni, odstiny)), svetla = NaRgba(Odstin(odstiny.Svetla, odstiny));
    for (int i = 0; i < 256; ++i) {
        uint32_t c = 0;
        if (i < c0) c = tmava;
        else if (i < c1) c = stredni;
        else if (i < c2) c = zakladni;
        else if (i < c3) c = svetla;
        else if (i < c4) c = NaRgba(kvety);
        else if (i < e) c = NaRgba(plody);
        t.Tabulka[size_t(i)] = c;
    }
    t.Velikost = N;
    t.Texely.assign(size_t(N) * size_t(N), 0);
    // The program's generator from a fixed seed, put back afterwards: the same leaves in every
    // frame, and nobody else's sequence disturbed.
    const uint32_t stav = Grafika::DejStavNahody();
    Grafika::NastavStavNahody(kSemenoOlisteni);
    for (size_t i = 0; i + 1 < t.Texely.size() + 1; i += 2) {
        const uint16_t n = Grafika::NextRandom();
        t.Texely[i] = t.Tabulka[n & 0xFF];
        if (i + 1 < t.Texely.size()) t.Texely[i + 1] = t.Tabulka[n >> 8];
    }
    Grafika::NastavStavNahody(stav);
}

void GlNahrajTexturuOlisteni(tPlatno *Kde, const tTexturaOlisteni &t) {
    if (t.Velikost < 1 || t.Texely.size() != size_t(t.Velikost) * size_t(t.Velikost)) return;
    // A mass of foliage (a hedge, a climbers' wall, a ground cover) asks for its texture in
    // every frame. Specifying the default texture anew each time makes the software driver
    // wait for all the frame drew so far, and at times crash or never come back: each
    // context keeps the texture as an object of its own, made at its first use. Only inside
    // a list being compiled (where nothing is executed) is the texture given in the list.
    tCacheKontextu *cache = CacheAktualnihoKontextu();
    GLint kompilovany = 0;
    if (cache) glGetIntegerv(GL_LIST_INDEX, &kompilovany);
    if (!cache || kompilovany != 0) {
        glBindTexture(GL_TEXTURE_2D, 0);
        NahrajTexelyOlisteni(Kde, t);
        DrevinyDat::NastavStavOlisteni();
        return;
    }
    tKlicKoule rezim;
    std::memset(&rezim, 0, sizeof rezim);
    ZapisRezimBarev(rezim, Kde);
    std::string klic = "olisteni";
    klic.append(reinterpret_cast<const char *>(&rezim.RezimBarev), 4);
    klic.append(reinterpret_cast<const char *>(&rezim.Scale), sizeof rezim.Scale);
    klic.append(reinterpret_cast<const char *>(t.Texely.data()), t.Texely.size() * sizeof(uint32_t));
    auto i = cache->Olisteni.find(klic);
    if (i == cache->Olisteni.end()) {
        if (cache->Olisteni.size() >= kNejvicKorunVCache) UvolniKorunyKontextu(QOpenGLContext::currentContext(), *cache);
        GLuint nova = 0;
        glGenTextures(1, &nova);
        glBindTexture(GL_TEXTURE_2D, nova);
        NahrajTexelyOlisteni(Kde, t);
        i = cache->Olisteni.emplace(std::move(klic), nova).first;
    }
    glBindTexture(GL_TEXTURE_2D, i->second);
    DrevinyDat::NastavStavOlisteni();
}

void ZapniKesovaniKoruny() {
    gKesovaniKorun = true;
    if (QOpenGLContext *k = QOpenGLContext::currentContext()) {
        auto i = CacheKorun().find(k);
        if (i != CacheKorun().end()) UvolniKorunyKontextu(k, i->second);
    }
}

void VypniKesovaniKoruny() { gKesovaniKorun = false; }

size_t PocetKorunVCache() {
    QOpenGLContext *k = QOpenGLContext::currentContext();
    const auto i = CacheKorun().find(k);
    return i == CacheKorun().end() ? 0 : i->second.Koruny.size();
}

std::vector<float> VrcholyKoruny(const tTvar &tvar, double H, double W, int segmentu, int kroku) {
    std::vector<float> v;
    const std::vector<tBodProfilu> profil = ProfilKoruny(tvar, H, W, kroku);
    for (const tBodProfilu &b : profil)
        for (int j = 0; j <= segmentu; ++j) {
            const double a = -2 * M_PI * j / segmentu;
            v.push_back(float(b.r * std::cos(a)));
            v.push_back(float(b.h));
            v.push_back(float(b.r * std::sin(a)));
        }
    return v;
}

void GlKresliKorunu(tPlatno *Kde, const tTvar &tvar, const tDrevina *drevina, const tParametryKoruny &par, double H,
                    double W) {
    if (!(H > 0) || !(W > 0) || !std::isfinite(H) || !std::isfinite(W)) return;
    const double S = VelikostNaObrazovce(H, W);
    const tDetailKoruny detail = DetailKoruny(S);
    const bool obrysy = Kde && Kde->Dratene3D_obrysy;
    const bool texturovat =
        par.Texturovat && S > 12 && !obrysy && !(Kde && Kde->TexturyBarvou) && !D3::TexturyPotlaceny;
    const int mesic = std::clamp(par.Mesic, 1, 12);
    // In a month without leaves the crown shows its twigs in the bark colour, with the winter
    // shades; a plant without a record keeps a plain green.
    const TAlphaColor zaklad = drevina ? BarvaKorunyVMesici(*drevina, mesic) : Barva::PaletaBgra[2];
    int svetlost = drevina ? drevina->Cha.Svetlost : 0;
    const tOdstinyBarvy odstiny = PripravOdstinyBarvy(zaklad, par.Zima, svetlost);
    const uint8_t kv = drevina ? drevina->Cha.kKvety[mesic - 1] : 0;
    const uint8_t pl = drevina ? drevina->Cha.kPlody[mesic - 1] : 0;
    const int podilKvetu = drevina ? drevina->Cha.aKvety : 0, podilPlodu = drevina ? drevina->Cha.aPlody : 0;
    const int plnost = drevina ? drevina->Cha.Plnost : 100;
    const TAlphaColor barvaKury = drevina ? BarvaKury(*drevina) : Barva::PaletaBgra[0];
    const int pocet = std::min<int>(tvar.Pocet, 5);
    const int y1 = tvar.y[0], yPosledni = pocet > 0 ? tvar.y[pocet - 1] : 0;
    // The trunk from the ground up to where the crown closes.
    const double delkaKmene = yPosledni > 0 && y1 < 100 ? H * (100 - yPosledni) / (100.0 - y1) : 0;
    const double polomerKmene = std::sqrt(H * H + W * W) / 90;

    // Everything a crown's drawing depends on, as the key of its list and its faces.
    const auto klicKoruny = [&] {
        tKlicKoruny k;
        std::memset(&k, 0, sizeof k);
        k.Pocet = tvar.Pocet;
        std::memcpy(k.x, tvar.x, sizeof k.x);
        std::memcpy(k.y, tvar.y, sizeof k.y);
        k.Texturovat = texturovat;
        k.Obrysy = obrysy;
        ZapisRezimBarev(k, Kde);
        k.Segmentu = detail.Segmentu;
        k.Kroku = detail.Kroku;
        if (texturovat) {
            // The texture's texels hold the flowers, fruit, fullness and lightness.
            k.Textura = detail.Textura;
            k.ZobrazitKvety = par.ZobrazitKvety;
            k.ZobrazitPlody = par.ZobrazitPlody;
            k.PodilKvetu = podilKvetu;
            k.PodilPlodu = podilPlodu;
            k.Plnost = plnost;
            k.Svetlost = svetlost;
            k.Kvety = DejBarvuPaletyBgra(kv);
            k.Plody = DejBarvuPaletyBgra(pl);
        }
        k.Odstiny[0] = odstiny.Zakladni;
        k.Odstiny[1] = odstiny.Stredni;
        k.Odstiny[2] = odstiny.Svetla;
        k.Odstiny[3] = odstiny.Tmava;
        k.Kura = barvaKury;
        k.H = H;
        k.W = W;
        return KlicKoruny(k);
    };

    // A crown a few pixels across goes with the pass's other small solids, drawn together.
    if (!texturovat && !obrysy && S <= kMalaKoruna && gKesovaniKorun && !ZaznamKorun() && D3::DavkaTelesOtevrena()) {
        auto &site = SiteKorun();
        std::string klic = klicKoruny();
        auto i = site.find(klic);
        if (i == site.end()) {
            if (site.size() >= kNejvicSitiKorun) site.clear();
            uint8_t barva[4], barvaKmene[4];
            D3::BarvaBgraNaRgba(Kde, TAlphaColor(uint32_t(odstiny.Zakladni >= 0 ? odstiny.Zakladni : Odstin(-1, odstiny)) |
                                                 0xFF000000u),
                                barva);
            D3::BarvaBgraNaRgba(Kde, TAlphaColor(uint32_t(barvaKury) | 0xFF000000u), barvaKmene);
            i = site.emplace(std::move(klic), tSitKoruny{}).first;
            PostavSitKoruny(i->second.Sit, ProfilKoruny(tvar, H, W, detail.Kroku), detail.Segmentu, barva,
                            polomerKmene, delkaKmene, barvaKmene);
        }
        // An outline without a crown draws nothing, here as below.
        if (i->second.Sit.Prazdna() || D3::PridejDoDavky(i->second.Sit)) return;
    }

    const std::vector<tBodProfilu> profil = ProfilKoruny(tvar, H, W, detail.Kroku);
    // The top point alone: an outline without a crown (no width, or starting at the ground).
    if (profil.size() < 3) return;

    tZaznamKoruny *zaznam = nullptr;
    if (ZaznamKorun()) {
        ZaznamKorun()->emplace_back();
        zaznam = &ZaznamKorun()->back();
        zaznam->Texturovana = texturovat;
        zaznam->Barva = TAlphaColor(odstiny.Zakladni >= 0 ? odstiny.Zakladni : Odstin(-1, odstiny));
    }
    // A crown met before in this context is replayed; a new one is recorded as it is drawn.
    // A recorded frame (zaznam) draws every crown itself, so that its triangles are captured.
    tCacheKontextu *cache = gKesovaniKorun && !zaznam ? CacheAktualnihoKontextu() : nullptr;
    std::string klic;
    if (cache) {
        klic = klicKoruny();
        const auto i = cache->Koruny.find(klic);
        if (i != cache->Koruny.end()) {
            glCallList(i->second.Seznam);
            return;
        }
        if (cache->Koruny.size() >= kNejvicKorunVCache) UvolniKorunyKontextu(QOpenGLContext::currentContext(), *cache);
    }
    tTexturaOlisteni t;
    if (texturovat)
        PripravTexturuOlisteni(t, detail.Textura, odstiny, DejBarvuPaletyBgra(kv), podilKvetu, DejBarvuPaletyBgra(pl),
                               podilPlodu, par.ZobrazitKvety, par.ZobrazitPlody, plnost, svetlost);
    if (zaznam && texturovat) zaznam->Textura = t;
    tKorunaVCache nova;
    if (cache) {
        // Lists do not nest: inside someone else's list the crown is simply drawn into it.
        GLint kompilovany = 0;
        glGetIntegerv(GL_LIST_INDEX, &kompilovany);
        if (kompilovany != 0) cache = nullptr;
    }
    if (cache) {
        nova.Seznam = glGenLists(1);
        // No list to be had: draw this one directly.
        if (nova.Seznam == 0) cache = nullptr;
    }
    if (cache && texturovat) {
        GLint predtim = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &predtim);
        glGenTextures(1, &nova.Textura);
        glBindTexture(GL_TEXTURE_2D, nova.Textura);
        NahrajTexelyOlisteni(Kde, t);
        glBindTexture(GL_TEXTURE_2D, GLuint(predtim));
    }
    if (cache) glNewList(nova.Seznam, GL_COMPILE);

    // With the lighting bit: the colour material follows the colours set here, and popping
    // the current colour alone would leave the material at the foliage's white.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT);
    if (texturovat) {
        if (cache) {
            glBindTexture(GL_TEXTURE_2D, nova.Textura);
            DrevinyDat::NastavStavOlisteni();
        } else {
            GlNahrajTexturuOlisteni(Kde, t);
        }
    } else if (obrysy) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
    } else {
        glDisable(GL_TEXTURE_2D);
        BarvaBgraGl(Kde, odstiny.Zakladni >= 0 ? odstiny.Zakladni : Odstin(-1, odstiny));
    }
    D3::SladMaterialSBarvou();

    const int seg = detail.Segmentu;
    const size_t n = profil.size();
    const std::vector<std::array<double, 2>> normaly = NormalyProfilu(profil);
    const auto vrchol = [&](size_t i, int j) {
        const double a = -2 * M_PI * j / seg;
        const double c = std::cos(a), s = std::sin(a);
        glNormal3d(normaly[i][0] * c, normaly[i][1], normaly[i][0] * s);
        glVertex3d(profil[i].r * c, profil[i].h, profil[i].r * s);
    };
    if (zaznam) {
        // The same triangles as the fans and strips below, one by one.
        const auto bod = [&](size_t i, int j, bool osa, double nh) {
            const double a = -2 * M_PI * j / seg, c = std::cos(a), s = std::sin(a);
            const double r = osa ? 0 : profil[i].r;
            zaznam->Vrcholy.insert(zaznam->Vrcholy.end(), {float(r * c), float(profil[i].h), float(r * s)});
            if (osa) zaznam->Normaly.insert(zaznam->Normaly.end(), {0.0f, float(nh), 0.0f});
            else
                zaznam->Normaly.insert(zaznam->Normaly.end(),
                                       {float(normaly[i][0] * c), float(normaly[i][1]), float(normaly[i][0] * s)});
        };
        for (int j = 0; j < seg; ++j) {
            bod(0, 0, true, 1), bod(1, j, false, 0), bod(1, j + 1, false, 0);
            bod(n - 1, 0, true, -1), bod(n - 2, j + 1, false, 0), bod(n - 2, j, false, 0);
        }
        for (size_t i = 1; i + 2 < n; ++i)
            for (int j = 0; j < seg; ++j) {
                bod(i, j, false, 0), bod(i + 1, j, false, 0), bod(i, j + 1, false, 0);
                bod(i, j + 1, false, 0), bod(i + 1, j, false, 0), bod(i + 1, j + 1, false, 0);
            }
    }
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, 1, 0);
    glVertex3d(0, profil[0].h, 0);
    for (int j = 0; j <= seg; ++j) vrchol(1, j);
    glEnd();
    for (size_t i = 1; i + 2 < n; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int j = 0; j <= seg; ++j) {
            vrchol(i, j);
            vrchol(i + 1, j);
        }
        glEnd();
    }
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, -1, 0);
    glVertex3d(0, profil[n - 1].h, 0);
    for (int j = seg; j >= 0; --j) vrchol(n - 2, j);
    glEnd();
    glPopAttrib();

    // The trunk from the ground up to where the crown closes.
    if (yPosledni > 0 && y1 < 100) {
        const double delka = delkaKmene;
        if (delka > 0) {
            glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
            glDisable(GL_TEXTURE_2D);
            if (!obrysy) BarvaBgraGl(Kde, barvaKury);
            D3::SladMaterialSBarvou();
            D3::VykresliValec(Kde, true, false, std::sqrt(H * H + W * W) / 90, std::sqrt(H * H + W * W) / 90, delka,
                              seg, 1);
            glPopAttrib();
        }
    }
    if (cache) {
        glEndList();
        cache->Koruny.emplace(std::move(klic), nova);
        glCallList(nova.Seznam);
    }
}

void GlKresliKouliRostliny(tPlatno *Kde, TAlphaColor barva, const tParametryKoruny &par, TAlphaColor kvety,
                           const tDrevina *drevina) {
    int svetlost = 0;
    const tOdstinyBarvy o = PripravOdstinyBarvy(barva ? barva : Barva::PaletaBgra[2], par.Zima, svetlost);
    // Textures need a context of their own; a catch of faces without one takes the colour.
    tCacheKontextu *cache = CacheAktualnihoKontextu();
    const bool texturovat = par.Texturovat && cache && !(Kde && (Kde->Dratene3D_obrysy || Kde->TexturyBarvou)) &&
                            !D3::TexturyPotlaceny;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT |
                 GL_POLYGON_BIT);
    if (texturovat) {
        // A plant out of flower shows its leaves alone.
        const int mesic = std::clamp(par.Mesic, 1, 12);
        if (drevina && !drevina->TrvCha.KvetyMesice[mesic - 1]) kvety = 0;
        if (!par.ZobrazitKvety) kvety = 0;
        // Many balls of few colours: each texture is made once per context and kept with the
        // crowns (a flower bed draws hundreds of plants in every frame).
        tKlicKoule k;
        std::memset(&k, 0, sizeof k);
        k.Odstiny[0] = o.Zakladni;
        k.Odstiny[1] = o.Stredni;
        k.Odstiny[2] = o.Svetla;
        k.Odstiny[3] = o.Tmava;
        k.Kvety = kvety;
        k.Svetlost = svetlost;
        ZapisRezimBarev(k, Kde);
        const std::string klic = std::string("koule") + std::string(reinterpret_cast<const char *>(&k), sizeof k);
        auto i = cache->Koruny.find(klic);
        if (i == cache->Koruny.end()) {
            if (cache->Koruny.size() >= kNejvicKorunVCache)
                UvolniKorunyKontextu(QOpenGLContext::currentContext(), *cache);
            tTexturaOlisteni t;
            // The flower colour at the middle share, no fruit, a sparse fill: the ball is seen
            // through its gaps like a loose plant.
            PripravTexturuOlisteni(t, 64, o, kvety, 2, 0, 0, true, false, 0, svetlost);
            tKorunaVCache nova;
            glGenTextures(1, &nova.Textura);
            glBindTexture(GL_TEXTURE_2D, nova.Textura);
            NahrajTexelyOlisteni(Kde, t);
            i = cache->Koruny.emplace(klic, nova).first;
        }
        glBindTexture(GL_TEXTURE_2D, i->second.Textura);
        DrevinyDat::NastavStavOlisteni();
        // The ball carries its own texture coordinates.
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    } else if (Kde && Kde->Dratene3D_obrysy) {
        // The outline pass keeps the outline colour and draws the back faces only: over the
        // filled ball of the first pass just its rim shows, as round a crown.
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
    } else {
        glDisable(GL_TEXTURE_2D);
        BarvaBgraGl(Kde, Odstin(o.Zakladni, o));
    }
    D3::SladMaterialSBarvou();
    const tKouleRostliny &k = KouleRostliny();
    if (D3::AktPrijemcePloch() || !k.Uplna) {
        // A catch of faces takes them one by one.
        D3::VykresliValec(Kde, false, false, 0.5, -1, 1, 20, 10);
    } else {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glPushMatrix();
        // Where the cylinder routine puts a ball of radius 0.5 standing on the origin.
        glTranslated(0, 0.5, 0);
        glRotated(-90, 1, 0, 0);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, k.Vrcholy.data());
        glNormalPointer(GL_FLOAT, 0, k.Normaly.data());
        glTexCoordPointer(2, GL_FLOAT, 0, k.Textura.data());
        glDrawElements(GL_TRIANGLES, GLsizei(k.Indexy.size()), GL_UNSIGNED_SHORT, k.Indexy.data());
        glPopMatrix();
        glPopClientAttrib();
    }
    glPopAttrib();
}

} // namespace DrevinyDat
