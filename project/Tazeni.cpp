/*
 * Carries out mouse drags: moving or rotating the selection, dragging one vertex and drawing a
 * line. A start call stores the starting point, each mouse step is applied at once (line drawing
 * just moves its preview) and the source window is redrawn, and DokoncilZmenu notifies the
 * selection and closes the operation. The drags share one object with its target, source, last
 * position and held vertex, so one drag must end before another begins. An edit transaction opened
 * by OtevriUpravu is confirmed at the end, or given up when its project goes.
 */
#include "project/Tazeni.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "project/BlizkePrvky.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"

namespace {
// Steps this small are mouse jitter, not movement: they change nothing and redraw nothing.
constexpr double kNepatrnyKrok = 1e-12;
// Within this many screen pixels of a neighbour the held vertex lands on it.
constexpr double kPrichytKSousedoviPx = 15;

bool JeNepatrny(double dx, double dy) { return std::fabs(dx) <= kNepatrnyKrok && std::fabs(dy) <= kNepatrnyKrok; }

tBod Otoc(const tBod &b, double uhel) {
    if (uhel == 0) return b;
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {b.xx * c - b.yy * s, b.xx * s + b.yy * c};
}

tProjekt *ProjektCile(const tOkno *cil) { return cil ? cil->Projekt : nullptr; }

template <typename F> void ProVybrane(tOkno *cil, F f) {
    tProjekt *p = ProjektCile(cil);
    if (!p) return;
    // The count is read on every step: a notification may take an element out of the selection.
    for (int i = 0; i < p->Vyber.Count(); ++i) f(p->Vyber[i]);
}
}  // namespace

tTazeni &TazeniGlobal() {
    static tTazeni tazeni;
    return tazeni;
}

void tTazeni::PrekresliZdroj(tCastiObrazu cast) const {
    if (Zdroj) Zdroj->VyvolejPrekresleni(cast);
}

// --- moving the selection ---------------------------------------------------------------------

void tTazeni::PresunZacal(double aStartX, double aStartY) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
}

void tTazeni::PresunProbiha(double ax, double ay) {
    const double dx = ax - fLastX, dy = ay - fLastY;
    // The last position stays as it is on a tiny step, so slow movement adds up until it counts.
    if (JeNepatrny(dx, dy)) return;
    ProVybrane(Cil, [dx, dy](tObjektHT *o) { o->Move(o->GetX() + dx, o->GetY() + dy); });
    fLastX = ax;
    fLastY = ay;
    PrekresliZdroj(coPrvkyVybrane);
}

// --- dragging a vertex ----------------------------------------------------------------------------

bool tTazeni::MaBod() const {
    if (!Prvek || PrvekCara < 0 || PrvekCara >= Prvek->DejPocetCar()) return false;
    return PrvekBod >= 0 && PrvekBod < Prvek->DejPocetBodu(int16_t(PrvekCara));
}

void tTazeni::PresunBoduZacal(tObjektHT *prvek, int16_t cara, int32_t bod, double aStartX, double aStartY) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
    Prvek = prvek;
    PrvekCara = cara;
    PrvekBod = bod;
    PrvekBod_old = MaBod() ? Prvek->DejBodCary(cara, bod).v : tVrchol{};
}

void tTazeni::PresunBoduProbiha(double ax, double ay, TShiftState shift) {
    if (!MaBod()) return;
    if (JeNepatrny(ax - fLastX, ay - fLastY)) return;
    const int16_t cara = int16_t(PrvekCara);
    const tBod b = Prvek->BodDoSouradnicPrvku(tBod{ax, ay});
    // The present vertex is read first so that only its position is replaced and its other data
    // are passed on unchanged.
    tVrchol v = Prvek->DejBodCary(cara, PrvekBod).v;
    v.xx = b.xx;
    v.yy = b.yy;
    Prvek->ZmenBodCary(cara, PrvekBod, shift, v);
    fLastX = ax;
    fLastY = ay;
    PrekresliZdroj(coPrvkyVybrane);
}

void tTazeni::PresunBoduDokoncen() {
    // When ZmenilBod returns true, the project's note of a vertex is cleared. The change is
    // finished below either way.
    if (Prvek && Cil && PrvekCara >= 0 && Prvek->ZmenilBod(Cil->Platno, int16_t(PrvekCara), PrvekBod)) {
        if (tProjekt *p = Prvek->DejProjekt()) {
            p->BodPrvek = nullptr;
            p->BodCara = -1;
            p->BodBod = -1;
        }
    }
    DokoncilZmenu(chPresunBodu);
}

void tTazeni::BOD_ORTO(double &ax, double &ay, double uhelRastru) const {
    if (!MaBod() || !dynamic_cast<const tPrvekPudorysu *>(Prvek)) return;
    const int16_t cara = int16_t(PrvekCara);
    if (!Prvek->PovolenoOrto(cara, PrvekBod)) return;

    const int32_t n = Prvek->DejPocetBodu(cara);
    const bool uzavrena = (Prvek->DejTypCary(cara) & tcUzavrena) != 0;
    // An open line has no neighbour beyond its ends (-1), while a closed one wraps round: for
    // vertex 0 of four, the neighbours are 3 and 1.
    int32_t pred = PrvekBod > 0 ? PrvekBod - 1 : (uzavrena ? n - 1 : -1);
    int32_t dalsi = PrvekBod + 1 < n ? PrvekBod + 1 : (uzavrena ? 0 : -1);
    // On a closed line of one vertex the neighbours are the vertex itself.
    if (pred == PrvekBod) pred = -1;
    if (dalsi == PrvekBod) dalsi = -1;
    if (pred < 0 && dalsi < 0) return;
    // From here on pred is a real vertex and only dalsi may be missing.
    if (pred < 0) std::swap(pred, dalsi);

    // In the frame turned back by the grid angle, sides along the grid are level or upright, so
    // aligning the vertex means copying one coordinate.
    const tBod P = Otoc(tBod{ax, ay}, -uhelRastru);
    auto soused = [&](int32_t bod) { return Otoc(Prvek->DejAbsBodCary(cara, bod), -uhelRastru); };
    const tBod Npred = soused(pred);
    const tBod Dpred{P.xx - Npred.xx, P.yy - Npred.yy};
    tBod vysledek = P;
    bool hotovo = false;

    tBod Ndalsi, Ddalsi;
    if (dalsi >= 0) {
        Ndalsi = soused(dalsi);
        Ddalsi = {P.xx - Ndalsi.xx, P.yy - Ndalsi.yy};
        // The pixel distance is divided by the canvas scale: at 50 pixels per plan unit it is 0.3.
        // A limit of 0 turns the landing off, as no distance is below it.
        double limit = 0;
        if (Zdroj && Zdroj->Platno && Zdroj->Platno->fKX != 0)
            limit = kPrichytKSousedoviPx / std::fabs(Zdroj->Platno->fKX);
        if (std::hypot(Ddalsi.xx, Ddalsi.yy) < limit) {
            vysledek = Ndalsi;
            hotovo = true;
        } else if (std::hypot(Dpred.xx, Dpred.yy) < limit) {
            vysledek = Npred;
            hotovo = true;
        }
    }
    if (!hotovo) {
        tBod N = Npred, D = Dpred;
        if (dalsi >= 0) {
            // The smaller component tells how far the point is from being in line with a
            // neighbour. With Dpred (4, 0.5) and Ddalsi (0.2, 3) the next vertex wins by 0.2 to
            // 0.5, and as 3 exceeds 0.2 its x is taken. A tie keeps Npred.
            auto mensiSlozka = [](const tBod &d) { return float(std::min(std::fabs(d.xx), std::fabs(d.yy))); };
            if (mensiSlozka(Ddalsi) < mensiSlozka(Dpred)) {
                N = Ndalsi;
                D = Ddalsi;
            }
        }
        if (std::fabs(D.yy) > std::fabs(D.xx))
            vysledek.xx = N.xx;  // a vertical side
        else
            vysledek.yy = N.yy;  // a horizontal side
    }
    const tBod zpet = Otoc(vysledek, uhelRastru);
    ax = zpet.xx;
    ay = zpet.yy;
}

// --- rotating the selection -------------------------------------------------------------------------

void tTazeni::OtaceniZacalo(double aStartX, double aStartY, double aStartU) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
    fStartU = fLastU = aStartU;
}

// The angle is measured from the y axis, positive towards negative x: (-1, 0) gives 90 degrees and
// (1, 0) gives -90. Right at the centre there is no usable direction, so the result is 0.
double tTazeni::DejUhelOtoceni(double dx, double dy) {
    if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6) return 0;
    return std::atan2(-dx, dy);
}

void tTazeni::OtaceniProbiha(double ax, double ay, TShiftState shift) {
    double a = DejUhelOtoceni(ax - fStartX, ay - fStartY);
    if (shift & ssShift) {
        double g = 0;
        const tProjekt *p = ProjektCile(Cil);
        if (p && ConfigDat::Config().OrtoZohlednitOtoceniRastru && p->Rastr.JeZapnuty()) g = p->Rastr.OtoceniStupne;
        // nearbyint under the default rounding mode rounds halves to even.
        const double k = std::nearbyint((a * 180 / M_PI - g) / 15);
        // Steps of 15 degrees are counted from the grid's rotation: with g 10 and a at 50 degrees,
        // k is 3 and the angle becomes 55.
        a = (g + 15 * k) * M_PI / 180;
    }
    // The elements have already been turned as far as fLastU, so only the rest is applied: from 20
    // to 30 degrees they turn by 10, about the starting point.
    const double d = a - fLastU;
    if (std::fabs(d) <= kNepatrnyKrok) return;
    const double sx = fStartX, sy = fStartY;
    ProVybrane(Cil, [sx, sy, d](tObjektHT *o) { o->XXRotate(sx, sy, d, false); });
    fLastX = ax;
    fLastY = ay;
    fLastU = a;
    PrekresliZdroj(coPrvkyVybrane);
}

// --- drawing a terrain edge -----------------------------------------------------------------------------

void tTazeni::TvorbaUseckyZacala(double aStartX, double aStartY) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
}

void tTazeni::TvorbaUseckyProbiha(double ax, double ay) {
    fLastX = ax;
    fLastY = ay;
    PrekresliZdroj(coTazeni);
}

void tTazeni::TvorbaUseckyZobraz(tPlatno *kde) const {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.XXPen.SetColor(kde->Vybrane);
    const double s = 1.2 * kde->ZakladniVelikostSymbolu;
    for (const tBod &b : {tBod{fStartX, fStartY}, tBod{fLastX, fLastY}}) {
        c.Line(b.xx - s, b.yy + s, b.xx + s, b.yy - s);
        c.Line(b.xx + s, b.yy + s, b.xx - s, b.yy - s);
    }
    c.Line(fStartX, fStartY, fLastX, fLastY);
}

void tTazeni::Zobraz(tPlatno *kde) const {
    if (Tahne == taTvoriUseckuHrana || Tahne == taTvoriUseckuOblouk) TvorbaUseckyZobraz(kde);
}

// --- common -------------------------------------------------------------------------------------------------

void tTazeni::ZacalMenit() {
    if (Tahne == taTahneBod) return;
    ProVybrane(Cil, [](tObjektHT *o) { o->Changed(chZacinaMenit, 0, 0); });
}

void tTazeni::DokoncilZmenu(tTypZmeny zmena) {
    tProjekt *p = ProjektCile(Cil);
    if (!p) return;
    // The operation ends and the windows catch up also when an element's notification fails:
    // the elements have already changed.
    auto dokonci = [this, p] {
        p->EndOp();
        // With a transaction open, confirming it takes the place of marking the project as changed
        // here.
        if (Uprava) {
            Uprava->Potvrd();
            Uprava.reset();
        } else {
            p->SetZmeneno(true);
        }
        p->PrekresliVybranePrvky();
    };
    // The block also bounds the life of hromadne: the bulk edit ends before dokonci runs, whether
    // the notifications succeed or throw.
    try {
        // Each moved path finds its junctions through the grids of a bulk edit.
        std::optional<tHromadnaUprava> hromadne;
        if (tProjekt *projekt = ProjektCile(Cil)) hromadne.emplace(projekt->VsechnyPrvky);
        ProVybrane(Cil, [zmena](tObjektHT *o) { o->Changed(zmena, 0, 0); });
    } catch (...) {
        dokonci();
        throw;
    }
    dokonci();
}

void tTazeni::OtevriUpravu(tProjekt &projekt, IFormularOkna *okno, tObjektHT *prvek) {
    // The old transaction is destroyed before the new one is built; assigning alone would build
    // the new one first.
    Uprava.reset();
    if (prvek)
        Uprava = std::make_unique<tTransakceUpravy>(projekt, okno, prvek);
    else
        Uprava = std::make_unique<tTransakceUpravy>(projekt, okno, &projekt.Vyber, true);
}

void tTazeni::ProjektKonci(const tProjekt *projekt) {
    // A transaction of another project is left alone. This project's own is abandoned and removed,
    // so that a later DokoncilZmenu cannot confirm it.
    if (!Uprava || &Uprava->Projekt() != projekt) return;
    Uprava->Opust();
    Uprava.reset();
}
