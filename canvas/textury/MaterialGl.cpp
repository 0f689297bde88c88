// The OpenGL halves of textures and materials: binding a library texture through the
// caches, and preparing a material's colour, hatch tile or texture for 3D faces.
#include "canvas/gl/D3.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "canvas/textury/Material.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/TexturyDat.h"
#include "core/HsvUtil.h"

#include <GL/gl.h>

void tTextura::mglNahraj(tPlatno *Kde, int odstin, int sytost, int jas, double faktor) {
    const QImage *img = ImageBmp();
    const QImage *upraveny = UpraveneTextury().GetTextureBmp(ID(), img, odstin, sytost, jas, fVerzeImg);
    QImage nahradni;
    if (!upraveny) {
        nahradni = QImage(4, 4, QImage::Format_RGB888);
        nahradni.fill(QColor(128, 128, 128));
        upraveny = &nahradni;
    }
    const bool bila = Kde && Kde->D3_OpenGlRezimBarev == trbBila;
    if (!(bila && !TexturaJePruhledna())) {
        const tMipMapId klic = tMipMapId::Textura(ID(), Kde ? Kde->D3_OpenGlColorBias : 0,
                                                  Kde ? Kde->D3_OpenGlColorScale : 256, int16_t(odstin),
                                                  int16_t(jas), int16_t(sytost), int16_t(upraveny->width()),
                                                  int16_t(upraveny->height()), fVerzeImg);
        // The library holds its pictures with red and blue exchanged, that is red first in
        // memory, as OpenGL takes them: the bytes are read as they lie, without a copy, and
        // the cache looks the key up once (a kept texture reads only whether it has alpha).
        QImage::Format jakoRgb = QImage::Format_Invalid;
        switch (upraveny->format()) {
        case QImage::Format_BGR888:
        case QImage::Format_RGB888: jakoRgb = QImage::Format_RGB888; break;
        case QImage::Format_RGB32: jakoRgb = QImage::Format_RGBX8888; break;
        case QImage::Format_ARGB32: jakoRgb = QImage::Format_RGBA8888; break;
        case QImage::Format_ARGB32_Premultiplied: jakoRgb = QImage::Format_RGBA8888_Premultiplied; break;
        default: break;
        }
        const QImage cervenaNapred =
            jakoRgb != QImage::Format_Invalid
                ? QImage(upraveny->constBits(), upraveny->width(), upraveny->height(), upraveny->bytesPerLine(), jakoRgb)
                : *upraveny;
        MglTexturyCache().PouzijTexturu(Kde, klic, &cervenaNapred);
    } else {
        // White faces: an empty texture leaves them untextured. It goes into the default name,
        // never into the one bound last, which may be a kept texture of the cache.
        glBindTexture(GL_TEXTURE_2D, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    }
    const double w = faktor * SirkaM();
    if (w != 0) {
        D3::TexturaMeritko = 1 / w;
        D3::TexturaMeritkoSvisle = VyskaPx() < 1 ? 1.0 : double(SirkaPx()) / VyskaPx();
    } else {
        D3::TexturaMeritko = 1;
        D3::TexturaMeritkoSvisle = 1;
    }
}

void tMaterial::mglPriprav(tPlatno *Kde) const {
    // A catch keeps the material with the faces that follow, to prepare it when they are drawn.
    if (D3::tZachyt *z = D3::AktZachyt()) z->Material(this);
    if (Kde && Kde->Dratene3D_obrysy) return;
    switch (Typ) {
    case tmBarva: {
        glColor3ub(255, 255, 255);
        if (Kde && Kde->D3_OpenGlRezimBarev == trbBila) break;
        const tMipMapId klic = tMipMapId::Srafa(Kde ? Kde->D3_OpenGlColorBias : 0, Kde ? Kde->D3_OpenGlColorScale : 256,
                                                Barva1Bgra, Barva2Bgra, Srafy);
        if (!MglTexturyCache().TexturaPripravena(Kde, klic)) {
            D3::PripravVzorekTextury(Srafy, Barva1Bgra, Barva2Bgra);
            // An opaque tile (solid, or with a background colour) goes up without alpha and
            // may be mipmapped; a see-through one keeps its alpha for the alpha test.
            const bool pruhledna = Srafy != 0 && Barva2Bgra == 0;
            QImage dlazdice(D3::VzorekTextury(), 16, 16, 16 * 4, QImage::Format_RGBA8888);
            QImage kopie = pruhledna ? dlazdice.copy() : dlazdice.convertToFormat(QImage::Format_RGB888);
            MglTexturyCache().PouzijTexturu(Kde, klic, &kopie);
        } else {
            MglTexturyCache().PouzijTexturu(Kde, klic, nullptr);
        }
        glAlphaFunc(GL_GREATER, 0.5f);
        D3::TexturaMeritko = 6 / Meritko2Koef(Meritko);
        D3::TexturaMeritkoSvisle = 1;
        if (Srafy != 0 && Barva2Bgra == 0)
            glEnable(GL_ALPHA_TEST);
        else
            glDisable(GL_ALPHA_TEST);
        D3::ZapniTextury(true);
        break;
    }
    case tmTextInt:
    case tmTextExt: {
        tTextura *t = DejTexturu();
        if (!t) {
            D3::NastavBarvuRGB(Kde, 128, 128, 128);
            break;
        }
        if ((Kde && Kde->TexturyBarvou && !t->TexturaJePruhledna()) || t->ChybaPriNacitani()) {
            D3::NastavBarvu(Kde, HsvUtil::PosunHsvBarvy(t->NahradniBarva(), Odstin, Sytost, Jas));
            D3::ZapniTextury(false);
        } else {
            t->mglNahraj(Kde, Odstin, Sytost, Jas, Meritko2Koef(Meritko));
            D3::ZapniTextury(true);
        }
        break;
    }
    case tmNezadany:
        break;
    }
    D3::TexturaOtoceni = Natoceni;
}
