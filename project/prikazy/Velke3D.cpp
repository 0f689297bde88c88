// 3D views larger than any OpenGL surface (printing, export): rendered tile by tile on a
// hidden surface and each tile painted into the target.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GlCanvas.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/Velke3D.h"

namespace {
// The fewest tiles the largest surface allows, all of one size: each tile draws the whole
// surface, so a thin last tile (78 pixels of a 2126-pixel picture in 2048-pixel tiles) would
// cost as much as a full one. A side cut to nothing would give an empty frustum: one pixel at
// least.
QSize RovnomernaDlazdice3D(const QSize &obraz, const QSize &nejvic) {
    const auto strana = [](int delka, int max) {
        max = std::max(1, std::min(max, delka));
        const int pocet = (delka + max - 1) / max;
        return std::max(1, (delka + pocet - 1) / pocet);
    };
    return {strana(obraz.width(), nejvic.width()), strana(obraz.height(), nejvic.height())};
}

// The hidden surface of the large pictures is kept from one picture to the next: a new context
// costs its creation, the driver's shader compiles and a new buffer, and its crowns would be
// built again; a layout with several views, the print preview and every export pay it once.
std::unique_ptr<tGlCanvas> &DrzenePlatno3D() {
    static std::unique_ptr<tGlCanvas> platno;
    return platno;
}
bool &PlatnoVelkych3DKresli() {
    static bool kresli = false;
    return kresli;
}

// The kept surface lent for one picture, sized for its tiles; while it is drawing already (a
// large picture asked for within a tile) the picture gets a surface of its own.
class tPlatnoVelkych3D {
public:
    explicit tPlatnoVelkych3D(const QSize &dlazdice) {
        const QRect r(QPoint(0, 0), dlazdice);
        if (PlatnoVelkych3DKresli()) {
            fVlastni = std::make_unique<tGlCanvas>(r, 8);
            fPlatno = fVlastni.get();
            return;
        }
        std::unique_ptr<tGlCanvas> &drzene = DrzenePlatno3D();
        if (!drzene) {
            drzene = std::make_unique<tGlCanvas>(r, 8);
            // Gone with the application, while the windowing system is still there.
            qAddPostRoutine([] { DrzenePlatno3D().reset(); });
        }
        drzene->GlRect = r;
        fPlatno = drzene.get();
        PlatnoVelkych3DKresli() = true;
    }
    ~tPlatnoVelkych3D() {
        if (!fVlastni) PlatnoVelkych3DKresli() = false;
    }
    tPlatnoVelkych3D(const tPlatnoVelkych3D &) = delete;
    tPlatnoVelkych3D &operator=(const tPlatnoVelkych3D &) = delete;
    tGlCanvas &operator*() const { return *fPlatno; }

private:
    std::unique_ptr<tGlCanvas> fVlastni;
    tGlCanvas *fPlatno = nullptr;
};
} // namespace

void Velke3D::VykresliVelke_GL(tProjekt &p, tPlatno *Kam, QPainter *Cil, int KamPlusX, int KamPlusY, int KamKoef,
                               const QRect &KamRect, const QRect &KamNyni, tParPerspektivaObj *Persp, bool BezPozadi,
                               const std::function<void(int, int)> &Prubeh, const tViditelnostVrstev *ViditelnostVrstev,
                               const QSize &MaxDlazdice) {
    if (!Kam || !Persp || KamNyni.isEmpty()) return;
    const tPlatnoVelkych3D drzene(RovnomernaDlazdice3D(KamNyni.size(), MaxDlazdice));
    tGlCanvas &platno = *drzene;
    tOpenGlInfo info;
    bool prvni = true;
    platno.Vykresli(Cil, KamPlusX, KamPlusY, KamKoef, KamNyni, Prubeh, [&](void *) {
        if (prvni) {
            D3::ZjistiOpenGlInfo(info);
            tOpenGlInfo::ZapisDoPlatna(info, Kam);
            prvni = false;
        }
        const QRect dlazdice = platno.AktualniDlazdice();
        const QRect cele = KamRect.translated(-dlazdice.topLeft());
        const QRect cast(0, 0, dlazdice.width(), dlazdice.height());
        bool prerusil = false;
        p.Prekresli_GL_Persp(Kam, platno.GlRect, cele, cast, Persp, false, prerusil, 24, ViditelnostVrstev, BezPozadi);
    }, nullptr);
}

void Velke3D::Export_GL(tProjekt &p, tParPerspektivaObj *Persp, QImage &bmp, bool BezPozadi,
                        const std::function<void(int, int)> &Prubeh, const tViditelnostVrstev *ViditelnostVrstev,
                        const QSize &MaxDlazdice) {
    if (bmp.isNull() || !Persp) return;
    int w = bmp.width(), h = bmp.height();
    int k = 1;
    const int m = std::max(w, h);
    if (m > 4000) {
        k = m / 4000 + 1;
        w = std::max(1, w / k);
        h = std::max(1, h / k);
    }
    tPlatno Kde;
    Kde.Tisk = true;
    Kde.Perspektiva = true;
    Kde.Par3D = Persp;
    Kde.Projekt = &p;
    Kde.dpiX = Kde.dpiY = 300;
    Kde.Meritko = 100;
    Kde.TexturyBarvou = p.Vykres.TexturyBarvou;
    QPainter malir(&bmp);
    VykresliVelke_GL(p, &Kde, &malir, 0, 0, k, QRect(0, 0, w, h), QRect(0, 0, w, h), Persp, BezPozadi, Prubeh,
                     ViditelnostVrstev, MaxDlazdice);
}

void Velke3D::VykresliVelke_GL_Axon(tProjekt &p, tPlatno *Kam, QPainter *Cil, int KamPlusX, int KamPlusY,
                                    int KamKoef, const QRect &KamRect, double KamSirkaM, const QRect &KamNyni,
                                    tParAxonometrieObj *Axon, bool BezPozadi,
                                    const std::function<void(int, int)> &Prubeh,
                                    const tViditelnostVrstev *ViditelnostVrstev, const QSize &MaxDlazdice) {
    if (!Kam || !Axon || KamNyni.isEmpty() || !(KamSirkaM > 0)) return;
    const tPlatnoVelkych3D drzene(RovnomernaDlazdice3D(KamNyni.size(), MaxDlazdice));
    tGlCanvas &platno = *drzene;
    tOpenGlInfo info;
    bool prvni = true;
    platno.Vykresli(Cil, KamPlusX, KamPlusY, KamKoef, KamNyni, Prubeh, [&](void *) {
        if (prvni) {
            D3::ZjistiOpenGlInfo(info);
            tOpenGlInfo::ZapisDoPlatna(info, Kam);
            prvni = false;
        }
        const QRect dlazdice = platno.AktualniDlazdice();
        const QRect cele = KamRect.translated(-dlazdice.topLeft());
        const QRect cast(0, 0, dlazdice.width(), dlazdice.height());
        bool prerusil = false;
        Scena3D::Prekresli_GL_Axon(p, Kam, platno.GlRect, cele, KamSirkaM, cast, Axon, false, prerusil, 24,
                                   ViditelnostVrstev, BezPozadi);
    }, nullptr);
}

void Velke3D::Export_GL_Axon(tProjekt &p, tParAxonometrieObj *Axon, QImage &bmp, double SirkaSkut, bool BezPozadi,
                             const std::function<void(int, int)> &Prubeh,
                             const tViditelnostVrstev *ViditelnostVrstev, const QSize &MaxDlazdice) {
    if (bmp.isNull() || !Axon || !(SirkaSkut > 0)) return;
    int w = bmp.width(), h = bmp.height();
    int k = 1;
    const int m = std::max(w, h);
    if (m > 4000) {
        k = m / 4000 + 1;
        w = std::max(1, w / k);
        h = std::max(1, h / k);
    }
    // The picture as if printed at 300 dpi: its width on paper and the scale that makes it
    // span SirkaSkut metres of the garden.
    const double sirkaM = w / 300.0 * 25.4 / 1000;
    tPlatno Kde;
    Kde.Tisk = true;
    Scena3D::NastavPlatnoAxon(Kde, Axon);
    Kde.Projekt = &p;
    Kde.dpiX = Kde.dpiY = 300;
    Kde.Meritko = SirkaSkut / sirkaM;
    Kde.TexturyBarvou = p.Vykres.TexturyBarvou;
    QPainter malir(&bmp);
    VykresliVelke_GL_Axon(p, &Kde, &malir, 0, 0, k, QRect(0, 0, w, h), sirkaM, QRect(0, 0, w, h), Axon, BezPozadi,
                          Prubeh, ViditelnostVrstev, MaxDlazdice);
}
