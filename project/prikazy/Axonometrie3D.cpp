// The axonometric picture of the project: an orthographic camera turned about the vertical
// and tilted down by the elevation, over the same scene the perspective draws.
#include <QRect>
#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/textury/TexturyCache.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/Obalky.h"
#include "core/Vzorce.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/Slunce.h"

namespace {
// Below this sine of the elevation the view is edge-on: the centre's height in the picture
// no longer tells a ground point, so it is left as it is.
constexpr double kMinSinNadhledu = 0.03;

void TurnAxon(double &x, double &y, double stupne) {
    const double a = stupne * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double nx = x * c - y * s, ny = x * s + y * c;
    x = nx;
    y = ny;
}
} // namespace

void Scena3D::OrtoAxon(const tParAxonometrie0Obj &Axon, const QRect &TotalRect, const QRect &AktRect,
                       double SirkaZahrady, double &l, double &r, double &b, double &t) {
    const double tw = std::max(1, TotalRect.width()), th = std::max(1, TotalRect.height());
    const double W = SirkaZahrady, pomer = th / tw;
    l = Axon.StredX + W * ((AktRect.left() - TotalRect.left()) / tw - 0.5);
    r = Axon.StredX + W * ((AktRect.left() + AktRect.width() - TotalRect.left()) / tw - 0.5);
    t = Axon.StredY + W * pomer * (0.5 - (AktRect.top() - TotalRect.top()) / th);
    b = Axon.StredY + W * pomer * (0.5 - (AktRect.top() + AktRect.height() - TotalRect.top()) / th);
}

void Scena3D::OtocAxonometrii(tParAxonometrie0Obj &Axon, bool relativne, double uhel) {
    if (!std::isfinite(uhel)) return;
    const double e = std::sin(Axon.fNadhled * M_PI / 180);
    const bool meritkoY = e >= kMinSinNadhledu;
    double x = Axon.StredX, y = Axon.StredY;
    if (meritkoY) y /= e;
    const double d = relativne ? uhel : uhel - Axon.Otoceni;
    TurnAxon(x, y, -d);
    if (meritkoY) y *= e;
    const double nove = relativne ? uhel + Axon.Otoceni + 3600 : uhel + 3600;
    double o = std::fmod(nove / 360, 1.0) * 360;
    if (o < 0) o += 360;
    // The last rounding step can give 360 itself.
    if (o >= 360) o = 0;
    Axon.Otoceni = o;
    Axon.StredX = x;
    if (meritkoY) Axon.StredY = y;
    Axon.RezZapnout = false;
}

void Scena3D::PrumetAxon(const tParAxonometrie0Obj &Axon, double x, double y, double z, double &sx, double &sy) {
    const double r = Axon.Otoceni * M_PI / 180, e = Axon.fNadhled * M_PI / 180;
    sx = x * std::cos(r) + y * std::sin(r);
    sy = z * std::cos(e) + (y * std::cos(r) - x * std::sin(r)) * std::sin(e);
}

void Scena3D::BodPodStredemAxon(const tProjekt &p, const tParAxonometrie0Obj &Axon, double &x, double &y) {
    const double e = std::sin(Axon.fNadhled * M_PI / 180);
    if (std::abs(e) >= kMinSinNadhledu) {
        // The inverse of the projection of a ground point.
        const double r = Axon.Otoceni * M_PI / 180, u = Axon.StredY / e;
        x = Axon.StredX * std::cos(r) - u * std::sin(r);
        y = Axon.StredX * std::sin(r) + u * std::cos(r);
    } else {
        // Edge-on the centre tells no ground point: the middle of the garden stands for it.
        tObalka o;
        p.VsechnyPrvky.DejObalkuVsech(o);
        x = y = 0;
        if (std::isfinite(o.x1) && std::isfinite(o.x2) && std::isfinite(o.y1) && std::isfinite(o.y2))
            x = (o.x1 + o.x2) / 2, y = (o.y1 + o.y2) / 2;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
}

void Scena3D::StredAxonNaBod(tParAxonometrie0Obj &Axon, double x, double y) {
    PrumetAxon(Axon, x, y, 0, Axon.StredX, Axon.StredY);
}

void Scena3D::NastavPlatnoAxon(tPlatno &Kde, tParAxonometrieObj *Axon) {
    Kde.Perspektiva = false;
    Kde.Par3D = Axon;
    Kde.DalsiPosunX = Kde.DalsiPosunY = nullptr;
    Kde.TransMonXyz = [&Kde](double x, double y, double z, int &nx, int &ny) { Kde._TRANSMONXYZ_AXON(x, y, z, nx, ny); };
    Kde.OTOCXYZ = [&Kde](double &x, double &y, double &z) { Kde._OTOC_AXON(x, y, z); };
}

void tPlatno::_OTOC_AXON(double &x, double &y, double &z) const {
    // Only an axonometric view's parameters carry the turn and the elevation; in any other
    // context the point stays as it is.
    const auto *a = dynamic_cast<const tParAxonometrieObj *>(Par3D);
    if (!a) return;
    const double x1 = x - a->StredX, y1 = y - a->StredY;
    const double xr = a->Cos3D * x1 + a->Sin3D * y1;
    const double yr = a->Cos3D * y1 - a->Sin3D * x1;
    const double vyska = z * a->VyskaCos + yr * a->PlochaCos;  // height on the screen
    y = a->StredY + yr * a->PlochaSin - z * a->VyskaSin;       // depth, from the height before the turn
    z = vyska;
    x = a->StredX + xr;
}

void tPlatno::_TRANSMONXYZ_AXON(double x, double y, double z, int &nx, int &ny) const {
    if (OTOCXYZ) OTOCXYZ(x, y, z);
    else _OTOC_AXON(x, y, z);
    TransMonXy(x, z, nx, ny);
}

void Scena3D::PrepocitejAxon(const tProjekt &p, tParAxonometrieObj &Axon) {
    const double e = Axon.fNadhled * M_PI / 180, r = Axon.Otoceni * M_PI / 180;
    Axon.PlochaCos = std::sin(e);
    Axon.PlochaSin = std::cos(e);
    Axon.VyskaSin = std::sin(e);
    Axon.VyskaCos = std::cos(e);
    Axon.Sin3D = std::sin(r);
    Axon.Cos3D = std::cos(r);
    // The scene's light and planar shadow follow the sun as in the perspective; the flat
    // shadows drawn into the picture fall a right angle further round, as the picture's axes
    // are turned against the plan's.
    p.PrepocitejPolohuSlunce(Axon.Slunce);
    if (!Axon.Slunce.ZobrazitStiny) return;
    tSlunce s = Axon.Slunce;
    s.HorUhel += M_PI / 2;
    Slunce::DoplnStiny(s, p.Vykres.Sever, true);
    Axon.Slunce.SinStiny = s.SinStiny;
    Axon.Slunce.CosStiny = s.CosStiny;
}

void Scena3D::Prekresli_GL_Axon(tProjekt &p, tPlatno *Kde, const QRect &GlRect, const QRect &TotalRect, double TotalSirkaM,
                                 const QRect &AktRect, tParAxonometrieObj *Axon, bool SmiPrerusit, bool &Prerusil,
                                 int HloubkaBitu, const tViditelnostVrstev *ViditelnostVrstev, bool BilePozadi) {
    Prerusil = false;
    if (!Kde || !Axon || !std::isfinite(TotalSirkaM) || !(TotalSirkaM > 0)) return;
    tPresypaciHodiny hodiny;
    p.NastavTerenProZobrazeni(Kde);
    PrepocitejAxon(p, *Axon);
    const int glVyska = GlRect.height();
    const int vx = AktRect.left(), vy = glVyska - (AktRect.top() + AktRect.height());
    const int vw = AktRect.width(), vh = AktRect.height();
    glViewport(vx, vy, vw, vh);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double d = (ConfigDat::Config().OpenGL_Velikost3D == 1 || HloubkaBitu > 16) ? 50000 : 500;
    const double meritko = Kde->Meritko > 0 ? Kde->Meritko : Axon->Meritko();
    double l, r, b, t;
    Scena3D::OrtoAxon(*Axon, TotalRect, AktRect, TotalSirkaM * meritko, l, r, b, t);
    // The camera stands over the ground point under the picture's centre, not over the plan's
    // origin: a garden on a surveyor's grid lies hundreds of kilometres from the origin, far
    // outside the depth range, and its picture's bounds would cancel in single precision.
    double px = 0, py = 0, sx = 0, sy = 0;
    BodPodStredemAxon(p, *Axon, px, py);
    PrumetAxon(*Axon, px, py, 0, sx, sy);
    glOrtho(l - sx, r - sx, b - sy, t - sy, -d, d);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(Axon->fNadhled, 1, 0, 0);
    glRotated(-Axon->Otoceni, 0, 1, 0);
    glTranslated(-px, 0, py);

    Kde->D3_ClipPlanesCount = 0;
    if (Axon->RezZapnout) {
        // The section line is kept in the picture's frame: turned back into the garden about
        // the ground point under the picture's centre.
        double cx = Axon->StredX, cy = Axon->StredY;
        if (Axon->fNadhled > 0.01) cy /= std::sin(Axon->fNadhled * M_PI / 180);
        TurnAxon(cx, cy, Axon->Otoceni);
        double x1 = Axon->Rez[0].xx, y1 = Axon->Rez[0].yy, x2 = Axon->Rez[1].xx, y2 = Axon->Rez[1].yy;
        TurnAxon(x1, y1, Axon->Otoceni);
        TurnAxon(x2, y2, Axon->Otoceni);
        x1 += cx, y1 += cy, x2 += cx, y2 += cy;
        const tRovinaD rov = Vzorce::RovinaZTriBodu({x2, 100, -y2}, {x2, 0, -y2}, {x1, 0, -y1});
        const GLdouble rovina[4] = {rov.aa, rov.bb, rov.cc, rov.dd};
        glClipPlane(GL_CLIP_PLANE0, rovina);
        Kde->D3_ClipPlanes[0] = {x1, y1, x2, y2};
        Kde->D3_ClipPlanesCount = 1;
    }

    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    TColor zeme = 0, nebe = 0;
    p.DejBarvyZemeANebe(BilePozadi, zeme, nebe);
    Kde->Pozadi3D = zeme;
    glClearColor(Barva::Cervena(zeme) / 255.0f, Barva::Zelena(zeme) / 255.0f, Barva::Modra(zeme) / 255.0f, 1.0f);
    glClearDepth(1);
    glClearStencil(0);
    glStencilMask(0xFFFFFFFFu);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    MglTexturyCache().ZacniSnimek();
    struct tUklidAxon {
        tPlatno *Kde;
        ~tUklidAxon() {
            D3::NastavRezimBarev(Kde, 2, true);
            D3::TexturyPotlaceny = false;
            glDisable(GL_CLIP_PLANE0);
            glDisable(GL_CLIP_PLANE1);
            glDisable(GL_STENCIL_TEST);
        }
    } uklid{Kde};
    p.GL_ZakladniNastaveni(Kde, Axon->Slunce, Kde->D3_ClipPlanesCount ? 1 : 0, 0);
    if (!BilePozadi) Scena3D::KotoucZeme(p, Kde, px, py, 100000, 0);
    if (!Kde->AktTeren) {
        const GLdouble rovina[4] = {0, 1, 0, 0.01};
        glClipPlane(GL_CLIP_PLANE1, rovina);
        glEnable(GL_CLIP_PLANE1);
    }
    p.PREKRESLI_GL_UNI(Kde, Axon->Slunce, nullptr, Kde->D3_ClipPlanesCount ? 1 : 0, SmiPrerusit, Prerusil,
                     ViditelnostVrstev);
}
