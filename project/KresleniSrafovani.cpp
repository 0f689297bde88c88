// Filling an area outline: a solid colour, or the line families of a hatch pattern over an
// optional plain underlay.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "canvas/DynAxy.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/patterns/DataSrafovani.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "project/ObjektHT.h"
#include "project/SrafovaniVPudorysu.h"

namespace {
// A span holding more dash periods than this is drawn as one line: the dashes would be far
// below a pixel apart, and a degenerate scale must not stall the drawing.
constexpr double kNejvicPeriodNaUsek = 100000;

// Puts the canvas opacity back however the drawing ends.
class tObnovKryti {
public:
    explicit tObnovKryti(tUniCanvas &c) : fC(c), fKryti(c.Opacity()) {}
    ~tObnovKryti() { fC.SetOpacity(fKryti); }
    float Kryti() const { return fKryti; }

private:
    tUniCanvas &fC;
    float fKryti;
};

// Puts the brush back: the element's colour source may change it along with the pen.
class tObnovStetec {
public:
    explicit tObnovStetec(tUniCanvas &c) : fC(c), fBarva(c.Brush.Color()), fStyl(c.Brush.Style()) {}
    ~tObnovStetec() {
        fC.Brush.SetColor(fBarva);
        fC.Brush.SetStyle(fStyl);
    }

private:
    tUniCanvas &fC;
    TColor fBarva;
    TBrushStyle fStyl;
};
} // namespace

void PridejCarkyUsekuSrafy(tDataSrafovaniObj &data, double x1, double x2, double y) {
    if (!(x2 > x1)) return;
    const tSrafovaniCarky &carky = data.Carky();
    const double delka = data.DelkaCarek();
    if (carky.empty() || !(delka > 0) || (x2 - x1) / delka > kNejvicPeriodNaUsek) {
        data.PridejUseckuDoBufferu(x1, y, x2, y);
        return;
    }
    const double x0 = data.AktOriginX();
    double t = std::floor((x1 - x0) / delka);
    double a = x0 + t * delka;
    while (a <= x2) {
        for (const double b : carky) {
            if (a > x2) break;
            if (b > 0) {
                if (a + b > x1 && a < x2) data.PridejUseckuDoBufferu(std::max(a, x1), y, std::min(a + b, x2), y);
                a += b;
            } else if (b < 0) {
                a -= b;
            } else if (a >= x1) {
                data.PridejBodDoBufferu(a, y);
            }
        }
        // Each period starts anew from the origin, so rounding does not build up along the line.
        t += 1;
        a = x0 + t * delka;
    }
}

void tSrafovaniVPudoryseObj::VysrafujZadanouOblast(tPlatno *kde, int pocetBodu, const tBod *body,
                                                   tObjektHT *prvek, TColor podlozeniBarva) const {
    VysrafujZadanouOblast(kde, pocetBodu, body, prvek, podlozeniBarva, SrafovaniSeznam());
}

void tSrafovaniVPudoryseObj::VysrafujZadanouOblast(tPlatno *kde, int pocetBodu, const tBod *body,
                                                   tObjektHT *prvek, TColor podlozeniBarva,
                                                   const tSrafovaniSeznam &seznam) const {
    if (!kde || !kde->UniCanvas || pocetBodu < 3 || !body) return;
    if (Typ != tsVzor && Typ != tsPlne) return;
    tUniCanvas &c = *kde->UniCanvas;

    const tSrafovaniKompletni *vzor = nullptr;
    bool podlozeni = false;
    if (Typ == tsVzor) {
        vzor = seznam.NajdiPodleJmena(NazevSrafy);
        if (!vzor) vzor = seznam.NajdiPodleJmena(SrafovaniDat::NazevNahradniSrafy());
        podlozeni = PodlozeniPouzit && PodlozeniKryti > 0;
    }

    const tObnovKryti kryti(c);
    const tObnovStetec stetec(c);
    std::optional<TRPenRecall> pero;  // the pen is kept once it is changed
    auto nastavBarvu = [&](const tCaraBgra &cara, TColor barva) {
        if (!pero) pero.emplace(c.XXPen);
        if (prvek)
            prvek->UniBarvaBgra(kde, -1, &cara, 0);
        else
            c.XXPen.SetColor(barva);
    };

    auto vypln = [&](float kryti_) {
        c.SetOpacity(kryti.Kryti() * kryti_);
        const TPenStyle stylPera = c.XXPen.Style();
        c.Brush.SetColor(c.XXPen.Color());
        c.Brush.SetStyle(bsSolid);
        c.XXPen.SetStyle(psClear);
        c.Polygon(body, pocetBodu);
        c.XXPen.SetStyle(stylPera);
    };

    if (Typ == tsPlne) {
        if (VlastniBarva) nastavBarvu(DejCaraBgra(), Barva::BgraNaColor(BarvaBgra));
        vypln(Kryti);
        return;
    }

    if (podlozeni) {
        if (PodlozeniVlastniBarva) {
            nastavBarvu(DejPodlozeniCaraBgra(), Barva::BgraNaColor(PodlozeniBarvaBgra));
        } else if (podlozeniBarva != 0) {
            if (!pero) pero.emplace(c.XXPen);
            c.XXPen.SetColor(podlozeniBarva);
        }
        vypln(PodlozeniKryti);
    }
    if (!vzor || vzor->Count() == 0) return;

    c.SetOpacity(kryti.Kryti() * Kryti);
    if (!pero) pero.emplace(c.XXPen);
    if (VlastniBarva) nastavBarvu(DejCaraBgra(), Barva::BgraNaColor(BarvaBgra));
    kde->UseWide(Cara);
    c.XXPen.SetStyle(psSolid);

    tDataSrafovaniObj data(kde);
    std::vector<tBod> otoceny(static_cast<size_t>(pocetBodu));
    bool prvni = true;
    double predchoziUhel = 0;
    for (int32_t i = 0; i < vzor->Count(); ++i) {
        const tSrafovaniJednaCara &rodina = *vzor->GetItem(i);
        const double uhel = rodina.UhelStupnu + UhelSrafDeg;
        data.SetUhelStupne(uhel);
        data.NastavCarky(rodina.fCarky, Meritko, rodina.fDelkaCarek);
        if (prvni || uhel != predchoziUhel) {
            // The outline is turned so that the hatch lines of this family run along x.
            double s, co;
            SrafovaniDat::SinCos(-uhel * M_PI / 180, s, co);
            for (int k = 0; k < pocetBodu; ++k)
                otoceny[size_t(k)] = {body[k].xx * co - body[k].yy * s, body[k].xx * s + body[k].yy * co};
            prvni = false;
            predchoziUhel = uhel;
        }
        // The pattern turns as a whole about the plan origin, so the family's origin is
        // turned by its own angle only.
        double us, uc;
        SrafovaniDat::SinCos(-rodina.UhelStupnu * M_PI / 180, us, uc);
        const double ox = rodina.OriginX * Meritko, oy = rodina.OriginY * Meritko;
        Grafika::SrafujPolygon(
            kde, pocetBodu, otoceny.data(), ox * uc - oy * us, ox * us + oy * uc, rodina.DeltaX * Meritko,
            rodina.DeltaY * Meritko,
            [](tPlatno *, Grafika::tSrafovaciData *d, int, double x1, double y1, double x2, double) {
                PridejCarkyUsekuSrafy(*static_cast<tDataSrafovaniObj *>(d), x1, x2, y1);
            },
            &data);
    }
    data.VykresliBuffery();
}
