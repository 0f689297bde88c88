// Snapping a dragged point to the grid, the elements and the guide lines; the guide-line
// commands; the grid's origin and rotation.
#include <cmath>
#include <numbers>

#include "core/Stream.h"
#include "core/Vzorce.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/VodiciCary.h"

// Moves a point to the nearest grid node, offers it to elements as possible snap targets, and
// holds the commands that switch the kinds of snapping and realign the grid. In both element
// searches one running point, squared distance and target kind pass through the elements in turn,
// and the result goes back to the caller's references. PosunRastr takes its point from
// DejSouradniceAktivnihoBodu and writes the origin or rotation that the grid snapping reads.
void tProjekt::PrichytKRastru(double NasobekRastru, double &x, double &y) const {
    // The nodes drawn: the step's size, also where an older project keeps it below zero.
    if (!Rastr.Prichyt || !(std::fabs(Rastr.Velikost) > 1e-4)) return;
    const double krok = std::fabs(Rastr.Velikost) * NasobekRastru;
    // Written as a negated test so that a NaN step is refused too; a zero or negative multiplier
    // also leaves the point as it came.
    if (!(krok > 0) || !std::isfinite(krok)) return;
    // In double precision: plan coordinates of national grids are hundreds of kilometres
    // from zero, where single precision cannot even hold the grid's nodes.
    const double u = Rastr.OtoceniStupne * std::numbers::pi / 180;
    const double c = Rastr.OtoceniStupne == 0 ? 1 : std::cos(u), s = Rastr.OtoceniStupne == 0 ? 0 : std::sin(u);
    const double dx = x - Rastr.PlusX, dy = y - Rastr.PlusY;
    // The offset is turned into the grid's own axes and rounded there. With step 10, origin 3 and
    // no rotation, x = 27 gives 24, then 2.4 steps, then 2, so gx is 20 and x ends at 23.
    const double gx = std::round((dx * c + dy * s) / krok) * krok;
    const double gy = std::round((-dx * s + dy * c) / krok) * krok;
    // The opposite rotation brings the node back to plan axes before the origin is added.
    x = Rastr.PlusX + gx * c - gy * s;
    y = Rastr.PlusY + gx * s + gy * c;
}

void tProjekt::PrichytKPrvkum(IFormularOkna *okno, double PuvodniX, double PuvodniY, double &NoveX, double &NoveY,
                              double &MinVzdalenostSqr, tPrichytavaniCil &Cil) const {
    // Set before the early return, so a caller without a window still gets a defined target.
    Cil = pcNic;
    if (!okno || !okno->Okno().Prvky || !okno->Okno().Projekt) return;
    const tPrvky &l = *okno->Okno().Prvky;
    const tViditelnostVrstev *vid = okno->ViditelnostVrstev();
    const tBod puvodni{PuvodniX, PuvodniY};
    tBod nove{NoveX, NoveY};
    int32_t cil = pcNic;
    for (int i = 0; i < l.Count(); ++i) {
        tObjektHT *e = l.GetItem(i);
        // Selected elements are left out, so a dragged selection cannot snap to itself.
        if (!e || e->Sel || !e->JeViditelny(this, vid)) continue;
        e->PrichytKPrvku(&Prichytavani, puvodni, nove, MinVzdalenostSqr, cil);
    }
    NoveX = nove.xx;
    NoveY = nove.yy;
    Cil = tPrichytavaniCil(cil);
}

// The counterpart of PrichytKPrvkum: it asks only the selected elements, under the settings for
// moving, and does not test their visibility.
void tProjekt::PrichytUchopeni(IFormularOkna *okno, double PuvodniX, double PuvodniY, double &NoveX, double &NoveY,
                               double &MinVzdalenostSqr, tPrichytavaniCil &Cil) const {
    (void)okno;
    Cil = pcNic;
    const tPrichytavani &proPresun = PrichytavaniProPresun();
    const tBod puvodni{PuvodniX, PuvodniY};
    tBod nove{NoveX, NoveY};
    int32_t cil = pcNic;
    for (int i = 0; i < Vyber.Count(); ++i)
        if (tObjektHT *e = Vyber.GetItem(i)) e->PrichytKPrvku(&proPresun, puvodni, nove, MinVzdalenostSqr, cil);
    NoveX = nove.xx;
    NoveY = nove.yy;
    Cil = tPrichytavaniCil(cil);
}

// Prefers the active vertex and falls back to the centre of the last selected element. Prvek is
// null exactly when the result is false.
bool tProjekt::DejSouradniceAktivnihoBodu(double &x, double &y, tObjektHT *&Prvek) const {
    Prvek = nullptr;
    if (Vyber.Count() == 0) return false;
    // The line index is checked before it is used to ask for that line's vertex count.
    if (BodPrvek && (BodPrvek->Param() & parMaCary) && BodCara >= 0 && BodCara < BodPrvek->DejPocetCar() &&
        BodBod >= 0 && BodBod < BodPrvek->DejPocetBodu(BodCara)) {
        const tBod b = BodPrvek->DejAbsBodCary(BodCara, BodBod);
        x = b.xx;
        y = b.yy;
        Prvek = BodPrvek;
        return true;
    }
    Prvek = Vyber.LastItem();
    if (!Prvek || !Prvek->DejStredPrvku(x, y)) {
        Prvek = nullptr;
        return false;
    }
    return true;
}

void tProjekt::PrichytavatVrcholPrepni(IFormularOkna *) { Prichytavani.SetPrichytavatVrcholy(!Prichytavani.PrichytavatVrcholy()); }
void tProjekt::PrichytavatBodVlozeniPrepni(IFormularOkna *) {
    Prichytavani.SetPrichytavatBodyVlozeni(!Prichytavani.PrichytavatBodyVlozeni());
}
void tProjekt::PrichytavatObloukPrepni(IFormularOkna *) { Prichytavani.SetPrichytavatOblouky(!Prichytavani.PrichytavatOblouky()); }
void tProjekt::PrichytavatCaruPrepni(IFormularOkna *) { Prichytavani.SetPrichytavatCaru(!Prichytavani.PrichytavatCaru()); }

void tProjekt::PosunRastr(IFormularOkna *okno, bool PosunoutPocatek) {
    // The grid is saved with the project: its move is one undo step, as the same change made
    // in the grid's dialog.
    tKrokNastaveni krok(*this, okno, [](tProjekt &p, TStream &s) { p.Rastr.Put(s); },
                        [](tProjekt &p, TStream &s) { p.Rastr.Get(s); },
                        [](tProjekt &p) { p.PrekresliVsechny(true); });
    double x = 0, y = 0;
    tObjektHT *prvek = nullptr;
    const bool ma = DejSouradniceAktivnihoBodu(x, y, prvek);
    if (PosunoutPocatek) {
        // Without an active point the origin returns to zero.
        Rastr.PlusX = ma ? x : 0;
        Rastr.PlusY = ma ? y : 0;
    } else {
        // Measured from the current origin and stored in degrees: pi/2 becomes 90.
        Rastr.OtoceniStupne = ma ? Vzorce::UhelVektoru(x - Rastr.PlusX, y - Rastr.PlusY) * 180 / std::numbers::pi : 0;
    }
    PrekresliVsechny(true);
    // Confirmed last, so an exception on the way leaves the step unconfirmed.
    krok.Potvrd();
}
