// Drawing of the element base through the drawing context.
#include <cmath>

#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/patterns/DruhyCarDat.h"
#include "project/LomenaCara.h"
#include "project/Lomenice.h"
#include "project/ObjektHT.h"
#include "project/PrvekPudorysu.h"

double ToleranceKrivek(const tPlatno *kde, bool jemne) {
    if (!kde) return 1e-4;
    return jemne ? kde->BezierNLQ1 : kde->BezierNLQ0;
}

void tObjektHT::ZobrazBodCary(tPlatno *, int16_t, int32_t, double, double, double) {}

void tObjektHT::UniBarvaBgra(tPlatno *kde, int kategorie, const tCaraBgra *vynucena, int zesvetleni) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.SetVrstva(Vrstva);
    if (Sel) {
        c.XXPen.SetColor(kde->Vybrane);
        c.XXPen.SetStyle(psSolid);
        c.Brush.SetColor(kde->Vybrane);
        kde->UseWide(0);
        c.XXPen.SetWidth(1.0f);
        return;
    }
    const tCaraBgra cara = EfektivniCara(kde->Projekt, kategorie, vynucena);
    TColor barva = Prom::RgbZBgra(cara.BarvaBgra);
    if (zesvetleni != 0) {
        auto k = [zesvetleni](int v) { return v + (255 - v) * zesvetleni / 100; };
        barva = Barva::RGB(k(Barva::Cervena(barva)), k(Barva::Zelena(barva)), k(Barva::Modra(barva)));
    }
    if (kde->PrevodBarev) {
        // A shade between the dark and the light print colour, chosen by the brightness.
        const double jas =
            (Barva::Cervena(barva) * 299 + Barva::Zelena(barva) * 587 + Barva::Modra(barva) * 114) / 255000.0;
        auto mix = [jas](int a, int b) { return int(std::lround(a + (b - a) * jas)); };
        const TColor t = kde->PrevodBarvaTmava, s = kde->PrevodBarvaSvetla;
        barva = Barva::RGB(mix(Barva::Cervena(t), Barva::Cervena(s)), mix(Barva::Zelena(t), Barva::Zelena(s)),
                           mix(Barva::Modra(t), Barva::Modra(s)));
    }
    barva = Prom::ZamenBarvuSPozadim(barva, kde->Pozadi);
    c.XXPen.SetColor(barva);
    tDruhyCarCarky carky;
    if (cara.TypCary != 0 &&
        DruhyCarDat::CarkyProPero(SeznamDruhuCar(), cara.TypCary, double(cara.TypCaryMeritko) * kde->fKX, carky)) {
        c.XXPen.SetUserDashes(carky);
        c.XXPen.SetStyle(psUserStyle);
    } else {
        c.XXPen.SetStyle(psSolid);
    }
    c.Brush.SetColor(barva);
    kde->UseWide(cara.Tloustka);
}

void tPrvekPudorysu::Zobraz(tPlatno *, double, double, double) {}

void tPrvekPudorysu::NakresliStdCaru(tPlatno *kde, int16_t cara, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || cara < 0 || cara >= DejPocetCar()) return;
    const int32_t n = DejPocetBodu(cara);
    if (n < 2) return;
    const double u = Uhel + au, cs = std::cos(u), sn = std::sin(u);
    std::vector<tBod> body;
    body.reserve(size_t(n) + 1);
    auto pridej = [&](int32_t i) {
        const tVrchol v = DejBodCary(cara, i).v;
        body.push_back({v.xx * cs - v.yy * sn + ax, v.xx * sn + v.yy * cs + ay});
    };
    // The last vertex first, so that the outline closes.
    pridej(n - 1);
    for (int32_t i = 0; i < n; ++i) pridej(i);
    kde->UniCanvas->PolyLine(body.data(), int(body.size()));
}

double tLomenice::VzdalenostVPixelech(tPlatno *kde, const tVrchol &a, const tVrchol &b) const {
    if (!kde) return -1;
    return std::abs(kde->TransMonXDouble(std::hypot(a.xx - b.xx, a.yy - b.yy)));
}

void tLomenice::VykresliSrafy(tPlatno *, int16_t, int16_t, const tSrafovaniVPudoryseObj *) {}
