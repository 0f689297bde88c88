#pragma once
// The picture of a 2D window drawn in parts. The parts below a repaint's start part stay in
// the canvas's cache bitmap and are pasted back instead of being drawn again; long loops give
// way to a key press or a mouse button and the next paint starts over from the same part.
// What higher subsystems draw (print layout sheets, terrains, DXF underlays, web maps, mouse
// tools, the drag in progress) comes in through the small interfaces below.
#include <QRect>
#include <functional>

#include "canvas/UniCanvas.h"
#include "core/Barva.h"

class QObject;
class tPlatno;
class tProjekt;
class tObjektHT;
class tOkno;
class tPrvky;
class tViditelnostVrstev;
class tVodiciCary;

// A print layout as its window draws it; the layout element implements this.
class IRozvrzeniKresleni {
public:
    virtual ~IRozvrzeniKresleni() = default;
    virtual double DejSirkuMm() const = 0;
    virtual double DejVyskuMm() const = 0;
    virtual bool ZobrazitHraniceA4() const = 0;
    // The layers the layout shows (none: the project's own).
    virtual const tViditelnostVrstev *DejViditelneVrstvy() const { return nullptr; }
    // Adds a layer to those the layout shows (nothing when it shows the project's own), or
    // with ukazat false takes it away again.
    virtual void UkazVrstvu(int16_t, bool = true) {}
};

// A window form with a mouse tool offers its feedback here.
class INastrojOkna {
public:
    virtual ~INastrojOkna() = default;
    virtual bool NastrojAktivni() const = 0;
    virtual void ZobrazNastroj(tPlatno *Kde) = 0;
};

// The attached DXF underlays as the picture draws them (the project's DXF record implements it).
class IKresleniDxfPodkladu {
public:
    virtual ~IKresleniDxfPodkladu() = default;
    virtual bool PovolitZobrazeni() const = 0;
    // vrstva 0: the underlays under the elements, 1: over them.
    virtual void ZobrazSpec(tPlatno *Kde, int vrstva, bool SmiPrerusit, bool &Prerusil, QObject *okno) = 0;
};

// The web map backgrounds (the project's web map record implements it).
class IKresleniWms {
public:
    virtual ~IKresleniWms() = default;
    virtual bool JeTrebaZobrazit2D() const = 0;
};

// What one part drawing knows; handed to the drawing hooks of higher subsystems.
struct tKontextCasti {
    tProjekt *Projekt = nullptr;
    tPlatno *Kde = nullptr;
    tCastiObrazu Cast = coPrazdnaPlocha;
    tZobrazovanyObsah Obsah = zoPudorys;
    QRect Rect;
    bool SmiPrerusit = false;
    bool *Prerusil = nullptr;
    QObject *Okno = nullptr;  // whose input interrupts, none when nothing may
    const tViditelnostVrstev *ViditelnostVrstev = nullptr;
    double OrezX1 = 0, OrezY1 = 0, OrezX2 = 0, OrezY2 = 0;  // the culling box in plan units
    // Set by a hook that drew a part usually drawn here (a terrain window's elements).
    bool Nakresleno = false;
};
using tKresleniCasti = std::function<void(tKontextCasti &)>;

namespace CastiObrazu {

// Hooks of higher subsystems: the terrain parts (triangles, contours, points, plan elements
// under the terrain, cut and fill; in a terrain window also its unselected elements, drawn
// there when the hook sets Nakresleno) and the drag feedback. An empty function removes one;
// the previous one is returned.
tKresleniCasti RegistrujKresleniTerenu(tKresleniCasti f);
tKresleniCasti RegistrujKresleniTazeni(tKresleniCasti f);

// How far a print or an export got: while one is installed, the element loop of a picture drawn
// for print calls it every few hundred elements with the elements passed and the list's count
// (and once more at the end). It may throw (ExAbort when the user stopped the export): the
// drawing ends there. An empty function removes it; the previous one is returned.
using tPostupTisku = std::function<void(int hotovo, int celkem)>;
tPostupTisku NastavPostupTisku(tPostupTisku f);

// A plan picture on Kde from part ZobrazitOdCasti on. Prerusil set on entry with SmiPrerusit
// makes the call do nothing; it is set when input stopped the drawing.
void PrekresliNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                   bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev, bool PotlacitWms,
                   bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr, bool PouzivatCache);
// The same for a print layout window showing the layout rt (cache on, no grid).
void PrekresliRTNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                     tObjektHT *rt, bool SmiPrerusit, bool &Prerusil);
// The same for any window content (the terrain window's picture draws through it with zoTeren).
void PrekresliObsahNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                        bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev,
                        bool PotlacitWms, bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr,
                        bool PouzivatCache, tZobrazovanyObsah obsah);
// One part.
void VykresliCast(tProjekt &projekt, tPlatno *Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah, const QRect &Rect,
                  bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev, bool PotlacitWms,
                  bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr);
void KresliRastr(const tProjekt &projekt, tPlatno *Kde, const QRect &Rect, double MeritkoRastru);
void KresliWmsPodklady(tProjekt &projekt, tPlatno *Kde, const QRect &Rect, bool SmiPrerusit, bool &Prerusil);
void KresliVodiciCary(tPlatno *Kde, const tVodiciCary *aVodiciCary);
// Asks every window of the project, in list order, to repaint from the part.
void VyvolejPrekresleniVsech(const tProjekt &projekt, tCastiObrazu aPrekreslitOdCasti);

// A BGRA colour of these parts on the screen: white stands for the background, and a colour
// equal to the background becomes white.
TColor BarvaProPozadi(TAlphaColor bgra, TColor pozadi);
// The most grid lines of one sweep and grid dots of one picture; a finer grid grows by tens.
inline constexpr double kMaxCarRastru = 20000;
inline constexpr double kMaxTecekRastru = 2000000;

} // namespace CastiObrazu
