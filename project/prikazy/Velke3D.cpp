// 3D views larger than any OpenGL surface (printing, export): rendered tile by tile on a
// hidden surface and each tile painted into the target.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GlCanvas.h"
#include "core/Barva.h"
#include "core/Obalky.h"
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

namespace {
// Moves the picture's centre to (x, y) of the picture's plane, the section line kept where it
// cuts the garden: it is stored about the ground point under the centre.
void PresunStredAxon(tParAxonometrieObj &Axon, double x, double y) {
    const double dx = x - Axon.StredX, dy = y - Axon.StredY;
    const double e = Axon.fNadhled > 0.01 ? std::sin(Axon.fNadhled * M_PI / 180) : 1.0;
    for (tBod &b : Axon.Rez) {
        b.xx -= dx;
        b.yy -= dy / e;
    }
    Axon.StredX = x;
    Axon.StredY = y;
}
} // namespace

double Velke3D::RamujAxon(tProjekt &p, tParAxonometrieObj &Axon, const QSize &obraz,
                          const tViditelnostVrstev *ViditelnostVrstev) {
    if (obraz.isEmpty() || p.VsechnyPrvky.Count() == 0) return 0;
    // The measuring picture has the picture's side ratio, its longer side 256 pixels.
    constexpr int kStrana = 256;
    const double pomer = double(obraz.height()) / obraz.width();
    const int mw = pomer <= 1 ? kStrana : std::max(8, int(std::lround(kStrana / pomer)));
    const int mh = pomer <= 1 ? std::max(8, int(std::lround(kStrana * pomer))) : kStrana;
    const double mPomer = double(mh) / mw;
    // The first guess: the ground plan's corners as the view projects them, three times over
    // for whatever stands on it.
    tObalka zahrada;
    p.VsechnyPrvky.DejObalkuVsech(zahrada);
    if (!std::isfinite(zahrada.x1) || !std::isfinite(zahrada.y1) || !std::isfinite(zahrada.x2) ||
        !std::isfinite(zahrada.y2))
        return 0;
    tParAxonometrieObj par;
    par.Assign(&Axon);
    double sx1 = HUGE_VAL, sy1 = HUGE_VAL, sx2 = -HUGE_VAL, sy2 = -HUGE_VAL;
    for (const double x : {zahrada.x1, zahrada.x2})
        for (const double y : {zahrada.y1, zahrada.y2}) {
            double sx = 0, sy = 0;
            Scena3D::PrumetAxon(par, x, y, 0, sx, sy);
            sx1 = std::min(sx1, sx), sx2 = std::max(sx2, sx);
            sy1 = std::min(sy1, sy), sy2 = std::max(sy2, sy);
        }
    double cx = (sx1 + sx2) / 2, cy = (sy1 + sy2) / 2;
    double sirka = 3 * std::max({sx2 - sx1, (sy2 - sy1) / mPomer, 10.0});
    TColor zeme = 0, nebe = 0;
    p.DejBarvyZemeANebe(true, zeme, nebe);
    const QRgb pozadi = qRgb(Barva::Cervena(zeme), Barva::Zelena(zeme), Barva::Modra(zeme));
    const auto JePozadi = [pozadi](QRgb c) {
        return std::abs(qRed(c) - qRed(pozadi)) + std::abs(qGreen(c) - qGreen(pozadi)) +
                   std::abs(qBlue(c) - qBlue(pozadi)) <= 6;
    };
    QImage m(mw, mh, QImage::Format_RGB32);
    // Each pass either finds the scene cut by the picture's edge and widens, or frames what it
    // found and looks again at the finer size; the frame found whole and filling the picture
    // ends it.
    for (int pruchod = 0; pruchod < 12; ++pruchod) {
        if (!std::isfinite(sirka) || !(sirka > 0) || sirka > 1e8) return 0;
        PresunStredAxon(par, cx, cy);
        m.fill(pozadi);
        Export_GL_Axon(p, &par, m, sirka, true, {}, ViditelnostVrstev);
        int px1 = mw, py1 = mh, px2 = -1, py2 = -1;
        for (int y = 0; y < mh; ++y) {
            const auto *radek = reinterpret_cast<const QRgb *>(m.constScanLine(y));
            for (int x = 0; x < mw; ++x)
                if (!JePozadi(radek[x])) {
                    px1 = std::min(px1, x), px2 = std::max(px2, x);
                    py1 = std::min(py1, y), py2 = std::max(py2, y);
                }
        }
        if (px2 < 0) {
            // Nothing at all: the scene draws nothing, or only far beyond the first guess.
            if (pruchod > 0) return 0;
            sirka *= 4;
            continue;
        }
        const double pixel = sirka / mw, vyska = sirka * mPomer;
        const double bx1 = cx - sirka / 2 + px1 * pixel, bx2 = cx - sirka / 2 + (px2 + 1) * pixel;
        const double by2 = cy + vyska / 2 - py1 * pixel, by1 = cy + vyska / 2 - (py2 + 1) * pixel;
        const bool uriznuto = px1 == 0 || py1 == 0 || px2 == mw - 1 || py2 == mh - 1;
        cx = (bx1 + bx2) / 2;
        cy = (by1 + by2) / 2;
        if (uriznuto) {
            sirka *= 4;
            continue;
        }
        // A twentieth of the picture to spare on the side the scene fills.
        const double potreba = std::max(bx2 - bx1, (by2 - by1) / mPomer) * 1.1;
        const bool vyplnuje = potreba >= sirka * 0.8;
        sirka = potreba;
        if (vyplnuje) break;
    }
    if (!std::isfinite(sirka) || !(sirka > 0)) return 0;
    PresunStredAxon(par, cx, cy);
    PresunStredAxon(Axon, par.StredX, par.StredY);
    return sirka;
}
