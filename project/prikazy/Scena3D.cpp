// The project drawn into the current OpenGL context of a 3D window or tile: camera, ground
// and sky, the terrain, every visible element through its own 3D drawing, edge outlines,
// fog and the planar sun shadows.
#include <QImage>
#include <QObject>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/DavkaTeles.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/PodkladyDxf.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/VyskaTerenu.h"

namespace {

constexpr tZobrazitCasti CastSceny(tZobrazitCast c) { return tZobrazitCasti(1u << c); }

Scena3D::tKresleniTerenu &KresleniTerenuHook() {
    static Scena3D::tKresleniTerenu f;
    return f;
}

Scena3D::tOblohaSceny &OblohaHook() {
    static Scena3D::tOblohaSceny f;
    return f;
}

void ClearColorSceny(TColor c) {
    glClearColor(Barva::Cervena(c) / 255.0f, Barva::Zelena(c) / 255.0f, Barva::Modra(c) / 255.0f, 1.0f);
}

// The ground clip plane: nothing more than 1 cm below the ground shows (without a terrain).
void OrizniPodZemi() {
    const GLdouble rovina[4] = {0, 1, 0, 0.01};
    glClipPlane(GL_CLIP_PLANE1, rovina);
    glEnable(GL_CLIP_PLANE1);
}

// The planar shadow of everything drawn onto the ground plane y = 0 along the light L:
// element (row r, column c) = (P.L when r = c) - L[r] P[c], P = (0, 1, 0, 0).
void StinovaMatice(const float L[4], float m[16]) {
    const float P[4] = {0, 1, 0, 0};
    const float pl = P[0] * L[0] + P[1] * L[1] + P[2] * L[2] + P[3] * L[3];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[c * 4 + r] = (r == c ? pl : 0.0f) - L[r] * P[c];
}

} // namespace

namespace Scena3D {
tKresleniTerenu NastavKresleniTerenu(tKresleniTerenu f) { return std::exchange(KresleniTerenuHook(), std::move(f)); }
tOblohaSceny NastavOblohu(tOblohaSceny f) { return std::exchange(OblohaHook(), std::move(f)); }

void Frustum(const tParPerspektiva0Obj &Persp, const QRect &TotalRect, const QRect &AktRect, double &l, double &r,
             double &b, double &t) {
    const double W0 = 2 * 0.8 * std::tan(Persp.fZornyUhel * M_PI / 360);
    const double tw = std::max(1, TotalRect.width()), th = std::max(1, TotalRect.height());
    const double H0 = W0 * th / tw;
    const double h = Persp.fHorizont / 100;
    l = W0 * ((AktRect.left() - TotalRect.left()) / tw - 0.5);
    r = W0 * ((AktRect.left() + AktRect.width() - TotalRect.left()) / tw - 0.5);
    b = H0 * (h - (AktRect.top() + AktRect.height() - TotalRect.top()) / th);
    t = H0 * (h - (AktRect.top() - TotalRect.top()) / th);
}

void PrizpusobPomeruStran(tParPerspektiva0Obj &Persp, double pomerOkna, double pomerObrazu) {
    const auto platny = [](double p) { return std::isfinite(p) && p > 1e-3 && p < 1e3; };
    if (!platny(pomerOkna) || !platny(pomerObrazu)) return;
    // In units of the near plane's distance: the window's picture spans w0 x h0, the horizon
    // at the fraction h of it from its top; its centre lies c above the eye's level.
    const double w0 = 2 * std::tan(std::clamp(Persp.fZornyUhel, 1.0, 179.0) * M_PI / 360), h0 = w0 / pomerOkna;
    const double h = Persp.fHorizont / 100, c = h0 * (h - 0.5);
    // The new picture keeps the side the window's picture fills and widens the other.
    const double w = pomerObrazu >= pomerOkna ? h0 * pomerObrazu : w0;
    const double v = w / pomerObrazu;
    Persp.fZornyUhel = 2 * std::atan(w / 2) * 180 / M_PI;
    Persp.fHorizont = (0.5 + c / v) * 100;
}

void NastavKameruPerspektivy(const tParPerspektiva0Obj &Persp) {
    const double o = Persp.Otoceni * M_PI / 180;
    glRotated(Persp.Otoceni, 0, 1, 0);
    glRotated(Persp.fSklonPohledu, std::cos(o), 0, std::sin(o));
}
} // namespace Scena3D

void tProjekt::NastavTerenProZobrazeni(tPlatno *Kde) const {
    Kde->AktTeren = nullptr;
    if (!Vykres.Teren3D) return;
    tObjektHT *t = DejAktTeren();
    if (!t) return;
    auto *obsah = dynamic_cast<IObsahOkna *>(t);
    const tPrvky *prvky = obsah ? obsah->DejPrvkyObsahu() : nullptr;
    if (prvky && prvky->Count() > 0) Kde->AktTeren = t;
}

tObjektHT *tProjekt::DejAktTeren() const {
    const int i = Vykres.AktTerenIndex;
    return i >= 0 && i < Teren.Count() ? Teren.GetItem(i) : nullptr;
}

void tProjekt::GL_NastavMlhu(const tMlhaObj *MlhaObj, int Koef) {
    glDisable(GL_FOG);
    if (!MlhaObj || !MlhaObj->Zapnuta) return;
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogf(GL_FOG_DENSITY, float(MlhaObj->Hustota / 1000.0));
    const TAlphaColor c = MlhaObj->BarvaBgra;
    const float k = float(Koef) / 256.0f;
    const float barva[4] = {((c >> 16) & 0xFF) / 255.0f * k, ((c >> 8) & 0xFF) / 255.0f * k, (c & 0xFF) / 255.0f * k,
                            1.0f};
    glFogfv(GL_FOG_COLOR, barva);
    glEnable(GL_FOG);
}

void tProjekt::GL_ZakladniNastaveni(tPlatno *Kde, tSlunce &Slunce, uint8_t ClipPlanes, uint8_t Rezim) const {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    // The frame starts with the material of the colour it starts with.
    D3::SladMaterialSBarvou();
    // Cut bodies show their inside.
    if (ClipPlanes != 0) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glLineWidth(1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    GLint rezimMatice = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezimMatice);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GLenum(rezimMatice));
    PrepocitejPolohuSlunce(Slunce);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, Slunce.SluncePos);
    const float difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glPolygonMode(GL_FRONT_AND_BACK, Rezim == 1 ? GL_LINE : GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    D3::NastavRezimBarev(Kde, 2, true);
    for (int i = 0; i < 6; ++i) {
        if (ClipPlanes & (1u << i)) glEnable(GLenum(GL_CLIP_PLANE0 + i));
        else glDisable(GLenum(GL_CLIP_PLANE0 + i));
    }
}

namespace {

// An element's faces kept for one set of drawing settings.
struct tModelPrvku {
    std::type_index Druh = typeid(void);
    QByteArray Nastaveni;  // the pass's drawing settings
    tZobrazitCasti Co = 0;  // the parts the pass drew
    QByteArray Zaznam;     // the element's record when it was caught
    D3::tZachycenaGeometrie Geometrie;
    bool PoPlochach = false;
    uint64_t Pouzit = 0;   // the pass that used it last
};

// Per element a few sets of settings: the passes of one frame (surfaces, solids, shadows) each
// draw it their own way. The addresses are only a way in: kind and record decide.
struct tModelyPrvku {
    std::unordered_map<const tObjektHT *, std::vector<tModelPrvku>> Prvky;
    uint64_t Pruchod = 0;
};

tModelyPrvku &ModelyPrvku() {
    static tModelyPrvku m;
    return m;
}

constexpr size_t kModeluNaPrvek = 3;
// Models not used for this many passes go: their elements were deleted, hidden, or their
// window closed.
constexpr uint64_t kStariModelu = 256;

// Everything of the pass that shapes an element's faces besides its record: the parts drawn,
// the projection and clipping, textures, curve tolerance, the drawing's settings (month,
// colour modes, flowers) and the terrain the elements stand on.
QByteArray NastaveniPruchodu(const tProjekt &p, const tPlatno *Kde) {
    TMemoryStream s;
    WriteValues(s, uint32_t(Kde->Co), Kde->Perspektiva, Kde->D3_ClipPlanesCount > 0, D3::TexturyPotlaceny,
                Kde->TexturyBarvou, Kde->Tisk, Kde->BezierNLQ0, Kde->BezierNLQ1);
    p.Vykres.Put(s);
    const tTerenD3 *t = D3::AktTeren(Kde);
    WriteValues(s, t != nullptr);
    if (t) {
        // The triangles' corners summed up: a terrain that was edited differs in them.
        double soucet[3] = {0, 0, 0};
        const int n = t->PocetTrojuhelniku();
        for (int i = 0; i < n; ++i) {
            const tTrojuhelnikD3 &tr = t->Trojuhelnik(i);
            for (int k = 0; k < 3; ++k)
                for (int j = 0; j < 3; ++j) soucet[j] += tr.BodyCache[k][j] * (k + 1);
        }
        // A sum can stay the same through an edit (two heights swapped); the terrain's version
        // cannot, where it gives one.
        WriteValues(s, reinterpret_cast<uint64_t>(Kde->AktTeren), t->MinZ(), n, soucet[0], soucet[1], soucet[2],
                    t->Verze());
    }
    return s.Data();
}

// Draws the element from its kept faces, catching them first when there are none for its
// record and these settings. bezPrumetu: the model matrix of the pass without a flattening
// projection the pass multiplied in (the shadows' onto the ground). Such a matrix cannot be
// inverted, so the faces are caught under this one: they are kept in the garden's frame and
// land flattened when drawn under the pass's own matrix.
void ZobrazUlozeny(tObjektHT &o, tPlatno *Kde, const QByteArray &nastaveni, const double *bezPrumetu) {
    tModelyPrvku &modely = ModelyPrvku();
    std::vector<tModelPrvku> &seznam = modely.Prvky[&o];
    const std::type_index druh(typeid(o));
    tModelPrvku *m = nullptr;
    for (tModelPrvku &k : seznam)
        if (k.Druh == druh && k.Nastaveni == nastaveni) m = &k;
    if (!m) {
        if (seznam.size() >= kModeluNaPrvek)
            seznam.erase(std::min_element(seznam.begin(), seznam.end(),
                                          [](const tModelPrvku &a, const tModelPrvku &b) { return a.Pouzit < b.Pouzit; }));
        seznam.emplace_back();
        m = &seznam.back();
        m->Druh = druh;
        m->Nastaveni = nastaveni;
        m->Co = Kde->Co;
    }
    m->Pouzit = modely.Pruchod;
    // One stream for every element's record: its buffer is not made anew for each.
    static TMemoryStream zaznam;
    zaznam.SetSize(0);
    o.Put(zaznam);
    if (m->Zaznam.isEmpty() || m->Zaznam != zaznam.Data()) {
        m->Zaznam.clear();
        // A drawing that cannot be caught is drawn again directly, from the same state.
        const D3::tStavTextur textury = D3::tStavTextur::Zjisti();
        bool uspel = false;
        if (bezPrumetu) {
            glPushMatrix();
            glLoadMatrixd(bezPrumetu);
        }
        {
            D3::tZachyt zachyt(m->Geometrie, false);
            try {
                o.Zobraz_GL(Kde);
            } catch (...) {
                if (bezPrumetu) glPopMatrix();
                throw;
            }
            uspel = zachyt.Uspel();
        }
        if (bezPrumetu) glPopMatrix();
        if (!uspel) textury.Obnov();
        m->PoPlochach = !uspel;
        m->Zaznam = zaznam.Data();
    }
    if (m->PoPlochach)
        o.Zobraz_GL(Kde);
    else
        m->Geometrie.Vykresli(Kde);
}

void ZahodStareModely() {
    tModelyPrvku &modely = ModelyPrvku();
    if (modely.Pruchod % kStariModelu != 0) return;
    for (auto i = modely.Prvky.begin(); i != modely.Prvky.end();) {
        auto &s = i->second;
        s.erase(std::remove_if(s.begin(), s.end(),
                               [&](const tModelPrvku &m) { return m.Pouzit + kStariModelu < modely.Pruchod; }),
                s.end());
        i = s.empty() ? modely.Prvky.erase(i) : std::next(i);
    }
}

bool ScenaJeRostlina(const tObjektHT &o, const tProjekt &p) {
    const uint16_t k = o.WhoAmI(nullptr, &p);
    return k == kpRostlina || k == kpSkupina || k == kpRadovaVysadba || k == kpKvetina;
}

// The order in which a pass draws the elements: the plants all together where the first of
// them stands in the list, nearest the eye first (by the middle of their plan box at the
// ground, under the current modelview), everything else in the list's order. Crowns are
// opaque and large: drawn front to back, the depth test turns away the hidden parts of the
// ones behind before they are shaded, and plants of different elements overlap as much as
// those of one planting. Equally near ones keep the list's order.
std::vector<int> ScenaPoradiPrvku(const tPrvky &prvky, const tProjekt &p) {
    const int n = prvky.Count();
    std::vector<int> poradi;
    poradi.reserve(size_t(n));
    std::vector<std::pair<double, int>> rostliny;
    size_t kamRostliny = 0;
    GLdouble mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    for (int i = 0; i < n; ++i) {
        tObjektHT *o = prvky.GetItem(i);
        if (!o || !ScenaJeRostlina(*o, p)) {
            poradi.push_back(i);
            continue;
        }
        if (rostliny.empty()) kamRostliny = poradi.size();
        // The place of the plant: its position, or the middle of the box of a planting's
        // vertices, made on demand (not kept through edits). Not the box of all it draws: a
        // crown or a row's plants would cost a measuring per frame and move no key.
        double x = o->GetX(), z = -o->GetY();
        const uint16_t k = o->WhoAmI(nullptr, &p);
        if (k != kpRostlina && k != kpKvetina) {
            o->tObjektHT::PripravObalku();
            o->PripravObalkuZBodu();
            x = o->Obalka.StredX(), z = -o->Obalka.StredY();
        }
        const double h = mv[2] * x + mv[10] * z + mv[14];
        rostliny.emplace_back(std::isfinite(h) ? -h : 0.0, i);
    }
    if (rostliny.empty()) return poradi;
    std::stable_sort(rostliny.begin(), rostliny.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<int> blok(rostliny.size());
    for (size_t i = 0; i < rostliny.size(); ++i) blok[i] = rostliny[i].second;
    poradi.insert(poradi.begin() + std::ptrdiff_t(kamRostliny), blok.begin(), blok.end());
    return poradi;
}

// One pass over the elements (with the outline flag: their edges in the outline colour).
void PruchodPrvku(tProjekt &p, tPlatno *Kde, bool obrysy, tZobrazitCasti co, QObject *okno, bool &Prerusil,
                  const tViditelnostVrstev *vid, bool cullingZakladni, const double *bezPrumetu = nullptr) {
    if (obrysy) {
        const double w = std::max(2.0, Kde->dpiX / 25.4 * p.Vykres.TloustkaObrysu3D);
        glLineWidth(float(w));
        if (w > 2) glEnable(GL_LINE_SMOOTH);
        glEnable(GL_POLYGON_OFFSET_LINE);
        glPolygonOffset(0, -5);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glEnable(GL_CULL_FACE);
        const TAlphaColor c = p.Vykres.BarvaObrysu3DBgra;
        glColor3ub(GLubyte((c >> 16) & 0xFF), GLubyte((c >> 8) & 0xFF), GLubyte(c & 0xFF));
        Kde->Dratene3D_obrysy = true;
    }
    const tZobrazitCasti stare = Kde->Co;
    Kde->Co = co;
    const auto obnov = [&] {
        Kde->Co = stare;
        if (!obrysy) return;
        Kde->Dratene3D_obrysy = false;
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_POLYGON_OFFSET_LINE);
        glDisable(GL_LINE_SMOOTH);
        glLineWidth(1);
        if (cullingZakladni) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        D3::NastavRezimBarev(Kde, 2, true);
    };
    try {
        if (auto *dxf = dynamic_cast<tPodkladyDxf *>(p.PripojeneDXF.get())) {
            dxf->Zobraz_GL(Kde, okno, Prerusil);
            if (Prerusil) {
                obnov();
                return;
            }
        }
        const tPrvky &prvky = p.VsechnyPrvky;
        const int maska = Grafika::ZjistiMaskuKontrolyVstupu(prvky.Count());
        int nakresleno = 0;
        // Outlines are lines and are not kept; a scene drawn inside a catch goes into it.
        const bool uchovat = Scena3D::UchovavatModelyPrvku && !obrysy && !D3::AktPrijemcePloch();
        QByteArray nastaveni;
        if (uchovat) {
            nastaveni = NastaveniPruchodu(p, Kde);
            ++ModelyPrvku().Pruchod;
            ZahodStareModely();
        }
        // Solids a few pixels across (distant crowns) are gathered and drawn together at the
        // pass's end, under its state.
        D3::tDavkaPruchodu davka;
        for (const int i : ScenaPoradiPrvku(prvky, p)) {
            tObjektHT *o = prvky.GetItem(i);
            if (!o || !o->JeViditelny(&p, vid)) continue;
            if (uchovat && o->Model3DZeZaznamu())
                ZobrazUlozeny(*o, Kde, nastaveni, bezPrumetu);
            else
                o->Zobraz_GL(Kde);
            ++nakresleno;
            if ((nakresleno & maska) == 0 && okno && Grafika::InputPending(okno, Prerusil)) break;
        }
        davka.Dokonci();
    } catch (...) {
        obnov();
        throw;
    }
    obnov();
}

} // namespace

void tProjekt::PREKRESLI_GL_UNI(tPlatno *Kde, tSlunce &Slunce, const tMlhaObj *MlhaObj, uint8_t ClipPlanes,
                                bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev) {
    QObject *okno = SmiPrerusit ? Scena3D::OknoProPreruseni(Kde) : nullptr;
    NastavTerenProZobrazeni(Kde);
    const bool culling = ClipPlanes == 0;
    const auto dvojice = [&](tZobrazitCasti a, tZobrazitCasti b) {
        if (Vykres.Dratene3D) PruchodPrvku(*this, Kde, true, a, okno, Prerusil, ViditelnostVrstev, culling);
        if (!Prerusil) PruchodPrvku(*this, Kde, false, b, okno, Prerusil, ViditelnostVrstev, culling);
    };
    if (Kde->AktTeren) {
        GL_NastavMlhu(MlhaObj, 256);
        const tZobrazitCasti stare = Kde->Co;
        Kde->Co = CastSceny(zc3D);
        bool zobrazitPrvky = true;
        try {
            if (KresleniTerenuHook())
                zobrazitPrvky = KresleniTerenuHook()(Kde, const_cast<tObjektHT *>(static_cast<const tObjektHT *>(Kde->AktTeren)),
                                                     okno, Prerusil);
            else const_cast<tObjektHT *>(static_cast<const tObjektHT *>(Kde->AktTeren))->Zobraz_GL(Kde);
        } catch (const ExKresleniPreruseno &) {
            Kde->Co = stare;
            Prerusil = true;
            return;
        } catch (...) {
            Kde->Co = stare;
            throw;
        }
        Kde->Co = stare;
        if (Prerusil) return;
        if (zobrazitPrvky) dvojice(CastSceny(zc3D), CastSceny(zcPovrch) | CastSceny(zc3D));
        return;
    }
    if (!Slunce.ZobrazitStiny) {
        GL_NastavMlhu(MlhaObj, 256);
        dvojice(CastSceny(zcPovrch) | CastSceny(zc3D), CastSceny(zcPovrch) | CastSceny(zc3D));
        return;
    }
    GL_NastavMlhu(MlhaObj, 256);
    dvojice(CastSceny(zcPovrch), CastSceny(zcPovrch));
    if (Prerusil) return;
    // Everything that throws a shadow marks the stencil where its shadow falls on the ground.
    glDisable(GL_FOG);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glStencilMask(1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_LESS, 1, 1);
    glDisable(GL_ALPHA_TEST);
    glPushMatrix();
    const auto obnovStin = [&] {
        D3::TexturyPotlaceny = false;
        glPopMatrix();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_CULL_FACE);
        glDisable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    };
    float m[16];
    StinovaMatice(Slunce.SluncePos, m);
    double bezStinu[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, bezStinu);
    glMultMatrixf(m);
    D3::TexturyPotlaceny = true;
    try {
        PruchodPrvku(*this, Kde, false, CastSceny(zcStin), okno, Prerusil, ViditelnostVrstev, culling, bezStinu);
    } catch (...) {
        obnovStin();
        throw;
    }
    D3::TexturyPotlaceny = false;
    if (!Prerusil) {
        // The marked ground darkens by a quarter.
        GL_NastavMlhu(MlhaObj, 64);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilFunc(GL_LESS, 0, 1);
        glColor4ub(0, 0, 0, 64);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glPopMatrix();
        glPushMatrix();
        glBegin(GL_QUADS);
        glNormal3f(0, 1, 0);
        glVertex3d(-1000, 0, -1000);
        glVertex3d(-1000, 0, 1000);
        glVertex3d(1000, 0, 1000);
        glVertex3d(1000, 0, -1000);
        glEnd();
    }
    obnovStin();
    if (Prerusil) return;
    GL_NastavMlhu(MlhaObj, 256);
    dvojice(CastSceny(zc3D), CastSceny(zc3D));
}

namespace {

// The textured ground: a disc about the eye whose rim lies at the rim height; drawn without
// depth writing, so it stays behind everything drawn later.
void KotoucZeme(tProjekt &p, tPlatno *Kde, double stredX, double stredY, double R, double vyskaOkraje) {
    if (p.Vykres.PodkladTyp != 1) return;
    const tMaterial *m = p.JeZima() ? p.Vykres.PodkladZimaMaterial.get() : p.Vykres.PodkladLetoMaterial.get();
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDepthMask(GL_FALSE);
    glColor3f(1, 1, 1);
    if (m) {
        m->mglPriprav(Kde);
        D3::NastavTexturuVodorovne(0, 1, 0, 1);
    }
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0, 1, 0);
    glVertex3d(stredX, 0, -stredY);
    for (int k = 0; k <= 128; ++k) {
        const double a = 2 * M_PI * k / 128;
        glVertex3d(stredX + R * std::sin(a), vyskaOkraje, -stredY + R * std::cos(a));
    }
    glEnd();
    D3::ZapniTextury(false);
    glPopAttrib();
}

} // namespace

void Scena3D::KotoucZeme(tProjekt &p, tPlatno *Kde, double stredX, double stredY, double R, double vyskaOkraje) {
    ::KotoucZeme(p, Kde, stredX, stredY, R, vyskaOkraje);
}

namespace {
// The view's background photograph on a plane 20 m ahead of the eye, as wide as the photo's
// own angle of view and centred on the eye's level, behind everything drawn after it. It goes
// up in cells of 128 x 128 texels, the size every OpenGL takes.
void FotografiePozadi(tPlatno *Kde, const tFotografieObj &foto, int sirka, int vyska) {
    static const char *const kKlicSouboru = "hortana-soubor";
    // A photo of another file or size is read anew; one that cannot be read shows nothing.
    const bool znovu = Kde->D3Fotografie.isNull() || Kde->D3Fotografie.text(kKlicSouboru) != foto.Soubor ||
                       Kde->D3Fotografie.size() != QSize(sirka, vyska);
    Kde->InitD3Fotografie(foto.Soubor, sirka, vyska, znovu);
    if (Kde->D3Fotografie.isNull()) return;
    Kde->D3Fotografie.setText(kKlicSouboru, foto.Soubor);
    const QImage obraz = Kde->D3Fotografie.convertToFormat(QImage::Format_RGBA8888);
    const int W = obraz.width(), H = obraz.height();
    if (W < 1 || H < 1) return;
    const double u = std::clamp(foto.ZornyUhel, 1.0, 179.0) * M_PI / 360;
    const double w = 20 * std::tan(u), h = w * H / W;
    constexpr int kBunka = 128;
    const int sloupcu = (W - 1) / kBunka + 1, radku = (H - 1) / kBunka + 1;
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    // The plane stands far below the ground too: the clip under the ground must not cut it.
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    glDepthMask(GL_FALSE);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int r = 0; r < radku; ++r) {
        const int y0 = int(std::lround(double(H) * r / radku)), y1 = int(std::lround(double(H) * (r + 1) / radku));
        for (int c = 0; c < sloupcu; ++c) {
            const int x0 = int(std::lround(double(W) * c / sloupcu)), x1 = int(std::lround(double(W) * (c + 1) / sloupcu));
            if (x1 <= x0 || y1 <= y0) continue;
            const QImage bunka = obraz.copy(x0, y0, x1 - x0, y1 - y0)
                                     .scaled(kBunka, kBunka, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                     .convertToFormat(QImage::Format_RGBA8888);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kBunka, kBunka, 0, GL_RGBA, GL_UNSIGNED_BYTE, bunka.constBits());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            // The picture's rows run down from its top: texture row 0 is the cell's top edge.
            const double l = -w + 2 * w * x0 / W, p = -w + 2 * w * x1 / W;
            const double t = h - 2 * h * y0 / H, b = h - 2 * h * y1 / H;
            glBegin(GL_QUADS);
            glTexCoord2d(0, 1), glVertex3d(l, b, -20);
            glTexCoord2d(1, 1), glVertex3d(p, b, -20);
            glTexCoord2d(1, 0), glVertex3d(p, t, -20);
            glTexCoord2d(0, 0), glVertex3d(l, t, -20);
            glEnd();
        }
    }
    glPopMatrix();
    glPopAttrib();
    // The photo's white went into the material under the colour material; the pop gives back
    // only the colour.
    D3::SladMaterialSBarvou();
}
} // namespace

void tProjekt::Prekresli_GL_Persp(tPlatno *Kde, const QRect &GlRect, const QRect &TotalRect, const QRect &AktRect,
                                  tParPerspektivaObj *Persp, bool SmiPrerusit, bool &Prerusil, int HloubkaBitu,
                                  const tViditelnostVrstev *ViditelnostVrstev, bool BilePozadi) {
    if (!Kde || !Persp) return;
    tPresypaciHodiny hodiny;
    Prerusil = false;
    NastavTerenProZobrazeni(Kde);
    const int glVyska = GlRect.height();
    glViewport(AktRect.left(), glVyska - (AktRect.top() + AktRect.height()), AktRect.width(), AktRect.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double daleko = (ConfigDat::Config().OpenGL_Velikost3D == 1 || HloubkaBitu > 16) ? 50000 : 1000;
    double l, r, b, t;
    Scena3D::Frustum(*Persp, TotalRect, AktRect, l, r, b, t);
    glFrustum(l, r, b, t, 0.8, daleko);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Scena3D::NastavKameruPerspektivy(*Persp);
    // The horizon: a point far ahead at eye level, before the eye is moved.
    const double o = Persp->Otoceni * M_PI / 180;
    double hx, hy, hz;
    D3::PromitniBod(10000 * std::sin(o), 0, -10000 * std::cos(o), hx, hy, hz);
    PosledniHorizont = hy;
    double vyskaTerenu = 0;
    if (Kde->AktTeren && Persp->VyskaDleTerenu) {
        bool zjistil = false;
        vyskaTerenu = VyskaTerenu::ZjistiVysku(*this, false, zjistil, Persp->StredY, Persp->StredX);
    }
    glTranslated(-Persp->StredX, -Persp->StredZ - vyskaTerenu, Persp->StredY);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearDepth(1);
    glClearStencil(0);
    glStencilMask(0xFFFFFFFFu);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    TColor zeme = 0, nebe = 0;
    DejBarvyZemeANebe(BilePozadi, zeme, nebe);
    Kde->Pozadi3D = zeme;
    glEnable(GL_SCISSOR_TEST);
    const int vx = AktRect.left(), vy = glVyska - (AktRect.top() + AktRect.height());
    const int vw = AktRect.width(), vh = AktRect.height();
    const int dole = vy, nahore = vy + vh;
    if (hy >= dole && hy <= nahore) {
        const int h = int(std::lround(hy));
        glScissor(vx, vy, vw, std::max(0, h - vy));
        ClearColorSceny(zeme);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(vx, h, vw, std::max(0, nahore - h));
        ClearColorSceny(nebe);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        const bool celaZeme =
            Persp->fSklonPohledu > 75 || (Persp->fSklonPohledu > -75 && hy > nahore);
        glScissor(vx, vy, vw, vh);
        ClearColorSceny(celaZeme ? zeme : nebe);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // The context's textures stay from frame to frame.
    MglTexturyCache().ZacniSnimek();
    // Whatever happens in the elements, the next picture starts in the standard colours.
    struct tUklid {
        tPlatno *Kde;
        ~tUklid() {
            D3::NastavRezimBarev(Kde, 2, true);
            D3::TexturyPotlaceny = false;
            glDisable(GL_CLIP_PLANE1);
            glDisable(GL_STENCIL_TEST);
        }
    } uklid{Kde};
    GL_ZakladniNastaveni(Kde, Persp->Slunce, 0, Persp->Rezim);
    if (!BilePozadi && Vykres.OblohaTyp == 1 && OblohaHook()) {
        glPushMatrix();
        glTranslated(Persp->StredX, Persp->StredZ + vyskaTerenu, -Persp->StredY);
        OblohaHook()(Kde, Vykres.OblohaNebe, Vykres.Sever, Persp->Slunce);
        glPopMatrix();
    }
    if (!BilePozadi) {
        GL_NastavMlhu(Persp->MlhaObj.get(), 256);
        KotoucZeme(*this, Kde, Persp->StredX, Persp->StredY, 800, Persp->StredZ);
    }
    if (!Kde->AktTeren) OrizniPodZemi();
    if (Persp->Fotografie && Persp->Fotografie->Zapnuta && !Persp->Fotografie->Soubor.isEmpty())
        FotografiePozadi(Kde, *Persp->Fotografie, TotalRect.width() + 1, TotalRect.height() + 1);
    PREKRESLI_GL_UNI(Kde, Persp->Slunce, BilePozadi ? nullptr : Persp->MlhaObj.get(), 0, SmiPrerusit, Prerusil,
                     ViditelnostVrstev);
}

QObject *Scena3D::OknoProPreruseni(const tPlatno *Kde) {
    const auto *okno = Kde ? static_cast<const tOkno *>(Kde->MatOkno) : nullptr;
    return okno && okno->Okno ? dynamic_cast<QObject *>(okno->Okno) : nullptr;
}

namespace Scena3D {
void ZahodUlozeneModely() { ModelyPrvku().Prvky.clear(); }

tUlozenyModel UlozenyModel(const tObjektHT *prvek, uint8_t co) {
    const auto &prvky = ModelyPrvku().Prvky;
    const auto i = prvky.find(prvek);
    if (i == prvky.end() || i->second.empty()) return tUlozenyModel::Zadny;
    const tModelPrvku *posledni = nullptr;
    for (const tModelPrvku &m : i->second)
        if ((co == 0 || m.Co == co) && (!posledni || m.Pouzit > posledni->Pouzit)) posledni = &m;
    if (!posledni || posledni->Zaznam.isEmpty()) return tUlozenyModel::Zadny;
    return posledni->PoPlochach ? tUlozenyModel::PoPlochach : tUlozenyModel::Pole;
}
} // namespace Scena3D
