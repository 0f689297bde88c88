// The terrain in the 3D views. Plan (x, y) at height z is the OpenGL point (x, z, -y).
#include "terrain3d/TerenKresleniGL.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/DynAxy.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/D3Teren.h"
#include "canvas/gl/PrijemcePloch.h"
#include "core/UNICisla.h"
#include "core/UNIPixely.h"
#include "project/Projekt.h"
#include "terrain3d/TerenKresleni.h"
#include "terrain3d/TerenVykopy.h"
#include "terrain3d/Teren.h"

namespace {

// Faces lie this far below the surface, so that elements laid 1 cm above it show.
constexpr double kPodPovrchem = 0.02;
// Side walls and cut faces reach this far below the lowest height.
constexpr double kPodDnem = 0.001;

bool KresliTelesa(const tPlatno *Kde) { return Kde && (Kde->Co & (1u << zc3D)); }

// The colour of walls and cut faces.
void BarvaSten(const tPlatno *Kde) { D3::NastavBarvuRGB(Kde, 0xAF, 0xAF, 0x14); }

// Raises the interruption after every item whose index shares no bit with the mask, when the
// terrain's window has input waiting.
class tKontrolaPreruseni {
public:
    tKontrolaPreruseni(const tTeren &t, int pocet)
        : fOkno(t.HandlePreruseni), fMaska(Grafika::ZjistiMaskuKontrolyVstupu(pocet)) {}
    // Whether Po checks after item i.
    bool JeKontrola(int i) const { return fOkno && (i & fMaska) == 0; }
    void Po(int i) {
        if (!fOkno || (i & fMaska) != 0) return;
        bool prerusil = false;
        if (Grafika::InputPending(fOkno, prerusil) || prerusil) throw ExKresleniPreruseno();
    }

private:
    QObject *fOkno;
    int fMaska;
};

// Every colour the terrain sets is taken over by the material while the colour material is on,
// and popping the current colour (or the lighting with it) leaves the material as the last colour
// set it: the faces drawn after the terrain, the areas laid on it among them, would be tinted by
// the colour of its walls. Switching the colour material on again sets the material to the
// current colour, the one the pop gave back. Made before the attributes are pushed, so that it
// ends after their pop.
class tVratBarvu {
public:
    tVratBarvu() = default;
    ~tVratBarvu() {
        if (!glIsEnabled(GL_COLOR_MATERIAL)) return;
        glDisable(GL_COLOR_MATERIAL);
        glEnable(GL_COLOR_MATERIAL);
    }
    tVratBarvu(const tVratBarvu &) = delete;
    tVratBarvu &operator=(const tVratBarvu &) = delete;
};

// Lines drawn over the faces: no lighting, no texture.
class tCaryBezSvetla {
    tVratBarvu fBarva;

public:
    tCaryBezSvetla() {
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_1D);
        glDisable(GL_TEXTURE_2D);
    }
    ~tCaryBezSvetla() { glPopAttrib(); }
    tCaryBezSvetla(const tCaryBezSvetla &) = delete;
    tCaryBezSvetla &operator=(const tCaryBezSvetla &) = delete;
};

void VrcholGL(double x, double y, double z) { glVertex3d(x, z, -y); }
// A vertex of a face.
void VrcholPlochy(double x, double y, double z) { D3::ZVertex(x, z, -y); }

// Grid lines at multiples of the step, cut to the triangle, at the heights of the surface.
void MrizkaTrojuhelniku_GL(const tPlatno *Kde, const std::array<tBod3, 3> &rohy, const tTeren &t) {
    if (!(t.KrokMrizky >= 0.01) || !std::isfinite(t.KrokMrizky)) return;
    const double krok = t.KrokMrizky;
    tCaryBezSvetla stav;
    D3::NastavBarvuBgra(Kde, t.BarvaMrizkaBgra);
    glBegin(GL_LINES);
    for (int osa = 0; osa < 2; ++osa) {
        const auto s = [osa](const tBod3 &b) { return osa == 0 ? b.xx : b.yy; };
        std::array<tBod3, 3> p = rohy;
        std::sort(p.begin(), p.end(), [&](const tBod3 &a, const tBod3 &b) { return s(a) < s(b); });
        const double mez = osa == 0 ? 0.01 : 0.001;
        const double od = UNI::ZaokrouhliNahoruNaNasobek(s(p[0]), krok);
        if ((s(p[2]) - od) / krok > 1e6) continue;
        // The point of the side a-b at sweep coordinate v (its corner where the side is short).
        const auto naStrane = [&](const tBod3 &a, const tBod3 &b, double v) {
            const double d = s(b) - s(a);
            if (std::fabs(d) < mez) return a;
            const double k = (v - s(a)) / d;
            return tBod3{a.xx + k * (b.xx - a.xx), a.yy + k * (b.yy - a.yy), a.zz + k * (b.zz - a.zz)};
        };
        for (double v = od; v <= s(p[2]); v += krok) {
            const tBod3 a = naStrane(p[0], p[2], v);
            const tBod3 b = v <= s(p[1]) ? naStrane(p[0], p[1], v) : naStrane(p[1], p[2], v);
            // The sweep coordinate itself is exact; only the other one is interpolated.
            const double ax = osa == 0 ? v : a.xx, ay = osa == 0 ? a.yy : v;
            const double bx = osa == 0 ? v : b.xx, by = osa == 0 ? b.yy : v;
            VrcholGL(ax, ay, a.zz);
            VrcholGL(bx, by, b.zz);
        }
    }
    glEnd();
}

// Contour segments at their levels' heights, the emphasised ones in their own colour.
void VrstevniceTrojuhelniku_GL(const tPlatno *Kde, const std::array<tBod3, 3> &rohy, const tTeren &t) {
    std::vector<TerenKresleni::tUsekVrstevnice> useky;
    TerenKresleni::UsekyVrstevnicTrojuhelniku(rohy, t.KrokVrstevnic, t.ZvyrazneniVrstevnicPo, useky);
    if (useky.empty()) return;
    tCaryBezSvetla stav;
    bool zvyraznena = !useky.front().Zvyraznena;
    glBegin(GL_LINES);
    for (const auto &u : useky) {
        if (u.Zvyraznena != zvyraznena) {
            zvyraznena = u.Zvyraznena;
            D3::NastavBarvuBgra(Kde, zvyraznena ? t.BarvaVrstevniceZvyraznenaBgra : t.BarvaVrstevniceBgra);
        }
        VrcholGL(u.A.xx, u.A.yy, u.A.zz);
        VrcholGL(u.B.xx, u.B.yy, u.B.zz);
    }
    glEnd();
}

// Where the section's first clipping plane cuts the triangle: a vertical face from the
// surface down below the lowest height, drawn with that plane off so that it shows.
void RezTrojuhelniku_GL(const tPlatno *Kde, const std::array<tBod3, 3> &rohy, const tTeren &t) {
    if (Kde->D3_ClipPlanesCount == 0) return;
    const auto &r = Kde->D3_ClipPlanes[0];
    // The plane a X + b H + c Z + d = 0 in OpenGL axes meets the ground along
    // a x - c y + d = 0 in the plan.
    const auto f = [&](const tBod3 &p) { return r[0] * p.xx - r[2] * p.yy + r[3]; };
    std::vector<tBod3> prusecik;
    for (int k = 0; k < 3; ++k) {
        const tBod3 &a = rohy[size_t(k)], &b = rohy[size_t((k + 1) % 3)];
        const double fa = f(a), fb = f(b);
        if ((fa < 0) == (fb < 0) || fa == fb) continue;
        const double s = fa / (fa - fb);
        prusecik.push_back({a.xx + s * (b.xx - a.xx), a.yy + s * (b.yy - a.yy), a.zz + s * (b.zz - a.zz)});
    }
    if (prusecik.size() != 2) return;
    const double dno = t.MinZ - kPodDnem;
    const tVratBarvu barva;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT);
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_1D);
    BarvaSten(Kde);
    // The normal faces the side the plane keeps.
    const double n = std::hypot(r[0], r[2]);
    if (n > 0) glNormal3d(r[0] / n, 0, r[2] / n);
    const tBod3 &a = prusecik[0], &b = prusecik[1];
    glBegin(GL_QUADS);
    VrcholGL(a.xx, a.yy, a.zz);
    VrcholGL(a.xx, a.yy, dno);
    VrcholGL(b.xx, b.yy, dno);
    VrcholGL(b.xx, b.yy, b.zz);
    glEnd();
    glPopAttrib();
}

// The state every face is drawn in: culled from behind, coloured through the height scale or
// in the background colour. Restored when it ends.
class tStavPloch {
    tVratBarvu fBarva;

public:
    tStavPloch(const tPlatno *Kde, const tTerenZobrazit &z) {
        glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_TEXTURE_2D);
        if (z.ZobrazitPrechody) {
            D3::NastavBarvuRGB(Kde, 255, 255, 255);
            glEnable(GL_TEXTURE_1D);
        } else {
            D3::NastavBarvu(Kde, Kde->Pozadi3D);
            glDisable(GL_TEXTURE_1D);
        }
    }
    ~tStavPloch() { glPopAttrib(); }
    tStavPloch(const tStavPloch &) = delete;
    tStavPloch &operator=(const tStavPloch &) = delete;
};

} // namespace

// The faces of a terrain as vertex arrays, in list order, with the places where the drawing
// looks for input between them. They follow from the list (points, edges and their smoothing,
// triangles), the neighbours counted from it and the height range alone: a frame that finds
// all of them as they were draws the arrays instead of working out every corner again.
class tPlochyTerenuGL {
public:
    // Whether the arrays still show the terrain as it is.
    bool Plati(const tTeren &t) const {
        const tZmenySeznamu &z = t.Prvky.Zmeny();
        return fPlatne && fCislo == z.Cislo() && fOkamzik == z.Ted() && fSousede == t.CisloSousedu() &&
               fMinZ == t.MinZ && fMaxZ == t.MaxZ && fPrvku == t.Prvky.Count();
    }
    void Postav(tTeren &t) {
        fBody.clear();
        fNormaly.clear();
        fTextury.clear();
        fKontroly.clear();
        fPrvku = t.Prvky.Count();
        const int maska = Grafika::ZjistiMaskuKontrolyVstupu(fPrvku);
        bool otevreno = false;
        for (int i = 0; i < fPrvku; ++i) {
            if (auto *tr = dynamic_cast<tTrojuhelnikTerenu *>(t.Prvky.GetItem(i))) {
                std::array<tBod3, 3> rohy;
                if (tr->DejRohy(rohy)) {
                    std::array<std::array<float, 3>, 3> normaly;
                    tr->NormalyRohu(normaly);
                    for (size_t k = 0; k < 3; ++k) {
                        fNormaly.insert(fNormaly.end(), normaly[k].begin(), normaly[k].end());
                        fTextury.push_back(t.Vyska2Textura(rohy[k].zz));
                        fTextury.push_back(0);
                        // As the faces are drawn one by one: plan (x, y) at height z is (x, z, -y).
                        fBody.push_back(float(rohy[k].xx));
                        fBody.push_back(float(rohy[k].zz - kPodPovrchem));
                        fBody.push_back(float(-rohy[k].yy));
                    }
                }
                otevreno = true;
            }
            if (otevreno && (i & maska) == 0) {
                fKontroly.push_back({i, int(fBody.size() / 3)});
                otevreno = false;
            }
        }
        // Asked after the loop: resolving the corners may itself have been recorded.
        const tZmenySeznamu &z = t.Prvky.Zmeny();
        fCislo = z.Cislo();
        fOkamzik = z.Ted();
        fSousede = t.CisloSousedu();
        fMinZ = t.MinZ;
        fMaxZ = t.MaxZ;
        fPlatne = true;
    }
    // Draws the faces in the state set by the caller; with kontrola, it looks for input after
    // the same items as the drawing face by face does.
    template <class tKontrola>
    void Vykresli(tKontrola &kontrola) const {
        const int vrcholu = int(fBody.size() / 3);
        if (vrcholu == 0) return;
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, fBody.data());
        glNormalPointer(GL_FLOAT, 0, fNormaly.data());
        glTexCoordPointer(2, GL_FLOAT, 0, fTextury.data());
        struct tKonec {
            ~tKonec() { glPopClientAttrib(); }
        } konec;
        int od = 0;
        for (const tKontrolaVstupu &k : fKontroly) {
            if (!kontrola.JeKontrola(k.Prvek)) continue;
            if (k.Vrcholu > od) glDrawArrays(GL_TRIANGLES, od, k.Vrcholu - od);
            od = k.Vrcholu;
            kontrola.Po(k.Prvek);
        }
        if (vrcholu > od) glDrawArrays(GL_TRIANGLES, od, vrcholu - od);
    }
private:
    struct tKontrolaVstupu {
        int Prvek;    // the list index after which input is looked for
        int Vrcholu;  // the vertices drawn by then
    };
    std::vector<float> fBody, fNormaly, fTextury;
    std::vector<tKontrolaVstupu> fKontroly;
    bool fPlatne = false;
    uint64_t fCislo = 0, fOkamzik = 0, fSousede = 0;
    double fMinZ = 0, fMaxZ = 0;
    int fPrvku = 0;
};

// ------------------------------------------------------------------------- one triangle

void tTrojuhelnikTerenu::NormalyRohu(std::array<std::array<float, 3>, 3> &normaly) {
    const std::array<float, 3> vlastni = GetNormala();
    normaly = {vlastni, vlastni, vlastni};
    if (!fUseckyTrojuhelnika.Vyhladit()) return;
    for (int k = 0; k < 3; ++k) {
        const int32_t v = Body[size_t(k)];
        std::vector<tTrojuhelnikTerenu *> potkane{this};
        // Walks around the corner from this triangle across smooth edges, starting over the
        // edge from the corner to corner q; answers whether it came back to this triangle.
        const auto obejdi = [&](int32_t q) {
            tTrojuhelnikTerenu *t = this;
            tUseckaTerenu *u = fUseckyTrojuhelnika.DejUseckuProBody(v, q);
            for (int krok = 0; krok < 256; ++krok) {
                if (!u || !u->Vyhladit) return false;
                tTrojuhelnikTerenu *dalsi = u->DejDruhySousedniTrojuhelnik(t);
                if (!dalsi) return false;
                if (dalsi == this) return true;
                if (std::find(potkane.begin(), potkane.end(), dalsi) != potkane.end()) return false;
                potkane.push_back(dalsi);
                const int32_t druhy = u->DejDruhyBod(v);
                t = dalsi;
                u = t->fUseckyTrojuhelnika.DejDruhouUseckuZBodu(v, druhy);
            }
            return false;
        };
        if (!obejdi(Body[size_t((k + 1) % 3)])) obejdi(Body[size_t((k + 2) % 3)]);
        double sx = 0, sy = 0, sz = 0;
        for (tTrojuhelnikTerenu *t : potkane) {
            const double w = t->DejRovinnyUhelUBodu(v);
            const std::array<float, 3> n = t->GetNormala();
            sx += w * n[0];
            sy += w * n[1];
            sz += w * n[2];
        }
        const double d = std::sqrt(sx * sx + sy * sy + sz * sz);
        if (d > 0) normaly[size_t(k)] = {float(sx / d), float(sy / d), float(sz / d)};
    }
}

bool tTrojuhelnikTerenu::VrcholyPlochy_GL() {
    const tTeren *t = DejTeren();
    std::array<tBod3, 3> rohy;
    if (!t || !DejRohy(rohy)) return false;
    std::array<std::array<float, 3>, 3> normaly;
    NormalyRohu(normaly);
    // Through the face calls, so that a receiver of faces can take the terrain.
    for (size_t k = 0; k < 3; ++k) {
        D3::ZNormal(normaly[k][0], normaly[k][1], normaly[k][2]);
        D3::ZTexCoord(t->Vyska2Textura(rohy[k].zz), 0);
        VrcholPlochy(rohy[k].xx, rohy[k].yy, rohy[k].zz - kPodPovrchem);
    }
    return true;
}

void tTrojuhelnikTerenu::Zobraz_GL(tPlatno *Kde) {
    const tTeren *t = DejTeren();
    std::array<tBod3, 3> rohy;
    if (!Kde || !t || !DejRohy(rohy)) return;
    const tTerenZobrazit &z = t->Zobrazit3D;
    if (!z.ZobrazitVykopy) {
        const tStavPloch stav(Kde, z);
        D3::ZBegin(GL_TRIANGLES);
        VrcholyPlochy_GL();
        D3::ZEnd();
    }
    if (z.ZobrazitMrizku) MrizkaTrojuhelniku_GL(Kde, rohy, *t);
    if (z.ZobrazitVrstevnice) VrstevniceTrojuhelniku_GL(Kde, rohy, *t);
    if (z.ZobrazitUsecky) {
        tCaryBezSvetla stav;
        D3::NastavBarvuBgra(Kde, t->BarvaUsecky3DBgra);
        glBegin(GL_LINE_LOOP);
        for (const tBod3 &b : rohy) VrcholGL(b.xx, b.yy, b.zz - kPodPovrchem);
        glEnd();
    }
    RezTrojuhelniku_GL(Kde, rohy, *t);
}

// ---------------------------------------------------------------------------- one edge

void tUseckaTerenu::Zobraz_GL(tPlatno *Kde) {
    if (!KresliTelesa(Kde) || (SousediVeScene & 3) != 1) return;
    const tTeren *t = DejTeren();
    if (!t) return;
    if (!Bod1 || !Bod2) DohledejBody();
    if (!Bod1 || !Bod2) return;
    if (Bod1->Z == t->MinZ && Bod2->Z == t->MinZ) return;
    // Walk the edge with its triangle on the left: the wall then faces outward.
    const tBodTerenu *p = Bod1, *q = Bod2;
    if (SousediVeScene & 4) std::swap(p, q);
    const double dno = t->MinZ - kPodDnem;
    const tVratBarvu barva;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    BarvaSten(Kde);
    const double dx = q->X - p->X, dy = q->Y - p->Y, d = std::hypot(dx, dy);
    // Outward in the plan is (dy, -dx); in OpenGL axes (dy, 0, dx).
    if (d > 0) D3::ZNormal(float(dy / d), 0, float(dx / d));
    D3::ZBegin(GL_QUADS);
    VrcholPlochy(p->X, p->Y, dno);
    VrcholPlochy(q->X, q->Y, dno);
    VrcholPlochy(q->X, q->Y, q->Z);
    VrcholPlochy(p->X, p->Y, p->Z);
    D3::ZEnd();
    glPopAttrib();
}

// --------------------------------------------------------------------------- one wedge

void tTerenVykopyKlin::ZOBRAZ_GL(tPlatno *Kde, const tTeren &ter) const {
    if (Body.size() < 3 || Vysky.size() != Body.size()) return;
    std::vector<float> f(Body.size() * 3);
    for (size_t i = 0; i < Body.size(); ++i) {
        f[3 * i] = float(Body[i].xx);
        f[3 * i + 1] = float(Vysky[i].second - kPodPovrchem);
        f[3 * i + 2] = float(-Body[i].yy);
    }
    const TVector3f n = D3::SpocitejNormalu(&f[0], &f[3], &f[6]);
    const tVratBarvu barva;
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_1D);
    D3::NastavBarvuRGB(Kde, 255, 255, 255);
    glNormal3f(n.X, n.Y, n.Z);
    glBegin(GL_TRIANGLE_FAN);
    for (size_t i = 0; i < Body.size(); ++i) {
        glTexCoord1f(ter.Vykop2Textura(Vysky[i].second - Vysky[i].first));
        glVertex3fv(&f[3 * i]);
    }
    glEnd();
    glPopAttrib();
}

// ------------------------------------------------------------------------ whole terrain

void tTeren::Zobraz_GL(tPlatno *Kde) {
    if (!Kde) return;
    struct tKonec {
        tTeren &t;
        ~tKonec() {
            glDisable(GL_TEXTURE_1D);
            t.HandlePreruseni = nullptr;
        }
    } konec{*this};
    const auto pripravTexturu = [&](const std::array<TColor, 256> &textura) {
        D3::NastavRezimBarev(Kde, 1, false);
        glBindTexture(GL_TEXTURE_1D, 0);
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        TerenKresleniGL::NahrajTexturu(Kde, textura);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    };
    if (Zobrazit3D.ZobrazitVykopy) {
        tProjekt *projekt = DejProjekt() ? DejProjekt() : const_cast<tProjekt *>(Kde->Projekt);
        tTerenVykopy &m = TerenVykopy::Model(*this);
        m.Priprav(projekt);
        if (!m.fChyba) {
            VykopNastavMinMaxZ(m.fZmenaMin, m.fZmenaMax);
            PripravPaletuVykopu();
            pripravTexturu(TexturaVykopu);
            tKontrolaPreruseni kontrola(*this, int(m.Kliny.size()));
            for (size_t i = 0; i < m.Kliny.size(); ++i) {
                if (m.Kliny[i]) m.Kliny[i]->ZOBRAZ_GL(Kde, *this);
                kontrola.Po(int(i));
            }
            glDisable(GL_TEXTURE_1D);
        }
    }
    pripravTexturu(TexturaTerenu);
    tKontrolaPreruseni kontrola(*this, Prvky.Count());
    // Faces alone (nothing drawn over each): all in the one state, a primitive per run of
    // triangles between the checks for input, rather than the state set and restored and a
    // primitive begun for every triangle. The faces are opaque: drawing them before the walls
    // changes nothing in the picture.
    const bool plochyNajednou = !Zobrazit3D.ZobrazitVykopy && !Zobrazit3D.ZobrazitMrizku &&
                                !Zobrazit3D.ZobrazitVrstevnice && !Zobrazit3D.ZobrazitUsecky &&
                                Kde->D3_ClipPlanesCount == 0;
    if (plochyNajednou && !D3::AktPrijemcePloch()) {
        // Kept as arrays while the terrain stays as it was.
        if (!PlochyGL) PlochyGL = std::make_shared<tPlochyTerenuGL>();
        if (!PlochyGL->Plati(*this)) PlochyGL->Postav(*this);
        const tStavPloch stav(Kde, Zobrazit3D);
        PlochyGL->Vykresli(kontrola);
    } else if (plochyNajednou) {
        // A receiver of faces takes them one by one, as they are worked out.
        const tStavPloch stav(Kde, Zobrazit3D);
        bool otevreno = false;
        for (int i = 0; i < Prvky.Count(); ++i) {
            if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(Prvky.GetItem(i))) {
                if (!otevreno) D3::ZBegin(GL_TRIANGLES);
                otevreno = true;
                t->VrcholyPlochy_GL();
            }
            if (otevreno && kontrola.JeKontrola(i)) {
                D3::ZEnd();
                otevreno = false;
                kontrola.Po(i);
            }
        }
        if (otevreno) D3::ZEnd();
    }
    for (int i = 0; i < Prvky.Count(); ++i) {
        tObjektHT *p = Prvky.GetItem(i);
        if (p && !(plochyNajednou && dynamic_cast<tTrojuhelnikTerenu *>(p))) p->Zobraz_GL(Kde);
        kontrola.Po(i);
    }
}

bool tTeren::PridejPlochuNaTeren_GL(const tPlatno *Kde, const tmglDynAxyz_D &Co,
                                    const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY,
                                    const tObjektHT *) const {
    return D3::PridejPlochuNaTeren_GL(Kde, *ProD3(), Co, Otvory, PosunY);
}

// ------------------------------------------------------------------------- the scene

namespace TerenKresleniGL {

void NahrajTexturu(const tPlatno *Kde, const std::array<TColor, 256> &textura) {
    const auto *rgba = reinterpret_cast<const uint8_t *>(textura.data());
    static_assert(sizeof(TColor) == 4);
    const tRezimBarev0 rezim = Kde ? Kde->D3_OpenGlRezimBarev : trbStandardni;
    if (rezim == trbBila) {
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    const bool prenos = Kde && Kde->D3_OpenGlPixelTransferWorkAround &&
                        !(Kde->D3_OpenGlColorBias == 0 && Kde->D3_OpenGlColorScale == 256);
    if (rezim == trbSeda) {
        std::array<uint8_t, 256> sede;
        if (prenos)
            UNI::RgbaNaSedaColorBiasScale(rgba, 256, Kde->D3_OpenGlColorBias, Kde->D3_OpenGlColorScale, sede.data());
        else
            UNI::RgbaNaSeda(rgba, 256, sede.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage1D(GL_TEXTURE_1D, 0, GL_LUMINANCE, 256, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, sede.data());
        return;
    }
    if (prenos) {
        std::array<uint8_t, 768> rgb;
        UNI::RgbaNaRgbColorBiasScale(rgba, 256, Kde->D3_OpenGlColorBias, Kde->D3_OpenGlColorScale, rgb.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return;
    }
    // The fourth byte of the scale is 0: keep the colour alone, so that nothing turns
    // transparent when blending is on.
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

bool KresliVeScene(tPlatno *Kde, tObjektHT *teren, QObject *preruseni, bool &) {
    auto *t = dynamic_cast<tTeren *>(teren);
    if (!Kde || !t) return true;
    t->ZjistiMeze();
    t->PripravPaletuTerenu(t->BarvyListy, nullptr, &t->GradientVykopu, &t->GradientVysek, t->TexturaTerenu);
    // Both only after an edit of the terrain: nothing else changes what they work out.
    t->SpocitejSousedyPriZmene();
    t->SeradTrojuhelnikyPriZmene();
    t->HandlePreruseni = preruseni;
    const tZobrazitCasti stare = Kde->Co;
    Kde->Co = tZobrazitCasti(1u << zc3D);
    try {
        t->Zobraz_GL(Kde);
    } catch (...) {
        Kde->Co = stare;
        throw;
    }
    Kde->Co = stare;
    return t->Zobrazit3D.ZobrazitPrvkyVykresu;
}

} // namespace TerenKresleniGL
