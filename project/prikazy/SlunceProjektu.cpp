// The project's sun: where it stands for the drawing's date and the shadow clock, the 3D
// ground and sky colours, and the shadow animation.
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/textury/Material.h"
#include "core/UNIDatum.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Slunce.h"

// The drawing's own GPS position wins; the degrees and minutes kept in Stiny serve only when none
// is set. Both ways give decimal degrees, south and west negative.
void tProjekt::DejZemepisnouPolohuProStiny(double &Sirka, double &Delka) const {
    if (Vykres.JeGpsPoziceZadana()) {
        Sirka = Vykres.GpsPoziceSirka;
        Delka = Vykres.GpsPoziceDelka;
        return;
    }
    Sirka = tStiny::NaStupne(Stiny.ZSirka);
    Delka = tStiny::NaStupne(Stiny.ZDelka);
}

// The sign is taken once and applied to the sum of absolute values. With 0 degrees only the
// minutes can carry it, so {0, -30} gives -0.5.
double tStiny::NaStupne(const tUhel &u) {
    // Minutes count away from zero: 33 degrees 30 minutes south is -33.5, not -32.5.
    const bool zaporny = u.Stupne < 0 || (u.Stupne == 0 && u.Minuty < 0);
    return (zaporny ? -1 : 1) * (std::abs(int(u.Stupne)) + std::abs(int(u.Minuty)) / 60.0);
}

// The inverse of NaStupne, rounded to whole minutes; a value that is not finite gives 0 degrees 0
// minutes.
tStiny::tUhel tStiny::ZeStupnu(double stupne) {
    if (!std::isfinite(stupne)) return {0, 0};
    const double cela = std::trunc(stupne);
    int m = int(std::lround(std::fabs(stupne - cela) * 60));
    int s = int(cela);
    // Rounding can reach a full degree: 49.9999 gives 49 and 60, which becomes 50 and 0. The carry
    // goes away from zero, so -49.9999 becomes -50.
    if (m == 60) {
        m = 0;
        s += stupne < 0 ? -1 : 1;
    }
    // Less than a degree south or west: the minutes keep the side.
    if (s == 0 && stupne < 0) m = -m;
    return {int16_t(s), int16_t(m)};
}

void tProjekt::PrepocitejPolohuSlunce(tSlunce &Slunce) const {
    if (!Stiny.Akt) {
        Slunce.ZobrazitStiny = false;
        std::copy(std::begin(kVychoziPoziceSlunce), std::end(kVychoziPoziceSlunce), Slunce.SluncePos);
        return;
    }
    double sirka = 0, delka = 0;
    DejZemepisnouPolohuProStiny(sirka, delka);
    // Minutes after midnight with the offset taken off: 14:30 is 870, and an offset of 60 leaves
    // 810.
    const double m = Stiny.Cas.Hodiny * 60 + Stiny.Cas.Minuty -
                     Slunce::SunTimeOffset(Stiny.CasovySystem, Stiny.LetniCas, Vykres.AktDen, Vykres.AktMesic, delka);
    double vyska = 0;
    Slunce::SunPositionAt(Vykres.AktDen, Vykres.AktMesic, vyska, Slunce, m, sirka);
    Slunce.VerUhel = vyska;
    // VerUhel is filled in before this call and ZobrazitStiny is tested after it, so the order
    // matters.
    Slunce::DoplnStiny(Slunce, Vykres.Sever, true);
    if (Slunce.ZobrazitStiny) Slunce::SpocitejPoziciSvetla(Slunce, Vykres.Sever);
    else std::copy(std::begin(kVychoziPoziceSlunce), std::end(kVychoziPoziceSlunce), Slunce.SluncePos);
}

void tProjekt::DejBarvyZemeANebe(bool BilePozadi, TColor &BarvaZeme, TColor &BarvaNebe) const {
    if (BilePozadi) {
        BarvaZeme = BarvaNebe = Barva::Paleta[15];
        return;
    }
    const bool zima = JeZima();
    const tMaterial *m = zima ? Vykres.PodkladZimaMaterial.get() : Vykres.PodkladLetoMaterial.get();
    // The material's substitute colour needs both ground type 1 and a material for the season;
    // otherwise the season's plain colour is used.
    if (Vykres.PodkladTyp == 1 && m) BarvaZeme = m->NahradniBarva();
    else BarvaZeme = Barva::BgraNaColor(zima ? Vykres.PodkladZimaBarvaBgra : Vykres.PodkladLetoBarvaBgra);
    BarvaNebe = Barva::BgraNaColor(Vykres.OblohaBarvaBgra);
}

// True means that the clock moved and the 3D windows were redrawn. False means either that the
// animation has ended or that the wait is not over; AnimaceStinuAktivni tells which.
bool tProjekt::AnimaceStinuDalsiKrok() {
    if (!AnimaceStinuAktivni) return false;
    bool ma3D = false;
    for (IFormularOkna *o : fOkna)
        if (o->Okno().Info.fTypOkna == toPerspektiva || o->Okno().Info.fTypOkna == toAxonometrie) ma3D = true;
    if (Stiny.AnimaceKrok == 0 || !ma3D) {
        AnimaceStinuAktivni = false;
        return false;
    }
    const QDateTime ted = QDateTime::currentDateTime();
    // With no valid time of a previous step, the first one runs at once.
    if (AnimaceStinuMinulyKrok.isValid() && AnimaceStinuMinulyKrok.msecsTo(ted) < qint64(Stiny.AnimaceCekani) * 1000)
        return false;
    int m = (Stiny.Cas.Hodiny * 60 + Stiny.Cas.Minuty + Stiny.AnimaceKrok) % 1440;
    // The remainder keeps the sign of a backward step: 00:10 with a step of -30 gives -20, then
    // 1420, which is 23:40.
    if (m < 0) m += 1440;
    Stiny.Cas.Hodiny = int16_t(m / 60);
    Stiny.Cas.Minuty = int16_t(m % 60);
    tSlunce s;
    PrepocitejPolohuSlunce(s);
    // The step that finds no shadows to show ends the animation, yet it is still drawn and returns
    // true.
    if (!s.ZobrazitStiny) AnimaceStinuAktivni = false;
    PrekresliVsechny3D(false);
    AnimaceStinuMinulyKrok = ted;
    return true;
}

void tProjekt::NormalizujNastaveniStinu() {
    Stiny.CasovySystem = int8_t(std::clamp<int>(Stiny.CasovySystem, 0, 2));
    Stiny.LetniCas = int8_t(std::clamp<int>(Stiny.LetniCas, 0, 2));
    Stiny.Cas.Hodiny = int16_t(std::clamp<int>(Stiny.Cas.Hodiny, 0, 23));
    Stiny.Cas.Minuty = int16_t(std::clamp<int>(Stiny.Cas.Minuty, 0, 59));
    // Negative minutes only with 0 degrees, where they give the side.
    const auto minuty = [](const tStiny::tUhel &u) {
        return int16_t(u.Stupne == 0 ? std::clamp<int>(u.Minuty, -59, 59) : std::min(std::abs(int(u.Minuty)), 59));
    };
    Stiny.ZSirka.Stupne = int16_t(std::clamp<int>(Stiny.ZSirka.Stupne, -90, 90));
    // The degrees are clamped first because the minutes' allowed range depends on them: {0, -30}
    // stays, while {-33, -30} becomes {-33, 30}.
    Stiny.ZSirka.Minuty = minuty(Stiny.ZSirka);
    Stiny.ZDelka.Stupne = int16_t(std::clamp<int>(Stiny.ZDelka.Stupne, -180, 180));
    Stiny.ZDelka.Minuty = minuty(Stiny.ZDelka);
    Stiny.AnimaceKrok = int16_t(std::clamp<int>(Stiny.AnimaceKrok, -120, 120));
    Stiny.AnimaceCekani = int16_t(std::clamp<int>(Stiny.AnimaceCekani, 0, 60));
    // The year passed is a leap year, so 29 February is a real date in it.
    int32_t d = Vykres.AktDen, mes = Vykres.AktMesic, r = 2000;
    UNI::OpravDatum(d, mes, r);
    Vykres.AktDen = int16_t(d);
    Vykres.AktMesic = int16_t(mes);
}
