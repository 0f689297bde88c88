#pragma once
// Helpers of element drawing: the test that lets a long drawing loop give way to the user,
// the program's own pseudo-random generator with the colour-mix tables of speckled flower
// beds, rotated shapes, curves, scan-line hatching, arrows, margin bands and pixel helpers.
#include "canvas/PlatnoDat.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/SpolecneTypy.h"
#include "core/Vzorce.h"

#include <QImage>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

class QObject;
class QPainter;

// Raised by drawing code when the input test stops it inside a nested call.
class ExKresleniPreruseno : public ExHortana {
public:
    ExKresleniPreruseno() : ExHortana(QStringLiteral("Kreslení bylo přerušeno.")) {}
};

namespace Grafika {

// ---- interruption ----

// The mask of a loop over aPocet items: the input is tested when (drawn & mask) == 0.
int ZjistiMaskuKontrolyVstupu(int aPocet);

// True, after setting aPreruseno, when the user pressed a key (other than a modifier or a
// lock key) or a mouse button, or turned the wheel, since the drawing began. Input that
// Qt has queued is held back and delivered after the picture (tProbihaKresleni), so no
// handler and no paint runs inside the drawing. Input still waiting in the window system
// is seen by asking the X server which buttons and keys are down now (at most every few
// milliseconds); a press found so stays queued and is delivered after the picture.
bool InputPending(QObject *aOkno, bool &aPreruseno);

// Pointer buttons and keys held down, as the window system reports them (X11 key bitmap:
// bit k of the table is key code k).
struct tStavVstupu {
    uint16_t Tlacitka = 0;  // one bit per button
    std::array<uint8_t, 32> Klavesy{};
};
struct tNovyVstup {
    bool Tlacitko = false;  // a button went down between the two looks
    bool Klavesa = false;   // a key other than a modifier or a lock key went down
};
// What went down between two looks; keys of aModifikatory (shift, control, alt, the locks)
// do not count, nor anything that was already held at the first look (a drag in progress).
tNovyVstup NovyVstup(const tStavVstupu &aPredtim, const tStavVstupu &aTed, const std::array<uint8_t, 32> &aModifikatory);

// Marks the time a picture is drawn. Interrupting input is held back until the outermost
// scope ends and is then posted again to its receiver.
class tProbihaKresleni {
public:
    tProbihaKresleni();
    ~tProbihaKresleni();
    tProbihaKresleni(const tProbihaKresleni &) = delete;
    tProbihaKresleni &operator=(const tProbihaKresleni &) = delete;
};

// ---- random colours ----

// The program's generator. From the state 0 it gives 0, 2056, 56429, 13276, ...; the program
// seeds it from the clock at start, so each session draws its own sequence.
uint16_t NextRandom();
void NastavStavNahody(uint32_t stav);  // for a worker that needs its own sequence
uint32_t DejStavNahody();
// Draws from the same generator: an integer 0 <= r < n (0 for n <= 0), and a number in [0, 1).
int32_t Nahodne(int32_t n);
double Nahodne();

struct tShlineData {
    std::array<uint8_t, 256> xColTab{};
    std::array<TAlphaColor, 256> ColTabBgra{};
    std::vector<TAlphaColor> Buffer;
    int32_t BufferSize = 0;  // usable bytes of Buffer
};
tShlineData &ShlineData();

void PripravTabulkuMichaniBarev(TAlphaColor c1, TAlphaColor c2, TAlphaColor c3, TAlphaColor c4, int mix);
void PripravTabulkuZPodilu(const std::vector<TAlphaColor> &barvy, const std::vector<uint8_t> &podily);
void SpocitejPodilyBarev(const std::array<uint8_t, 4> &indexy, int mix, std::array<TAlphaColor, 4> &barvy,
                         std::array<uint8_t, 4> &podily);
void VygenerujNahodneBarvy(int n);
void VyplnBitmapuNahodnymiBarvami(QImage &bitmapa);
// A random mix preview of the rectangle's size, drawn at the painter's origin.
void NakresliMichaniBarev(QPainter &kam, const QRect &obdelnik);

// ---- shapes, curves and hatching ----

void PripravOtocenyObdelnik(tArray4OfBod &body, const tBod &stred, double vlevo, double nahore, double sirka,
                            double vyska, double uhel);
void PripravObdelnikKolemStredu(bool uzavrit, std::vector<tBod> &body, int &pocet, const tBod &stred, double sirka,
                                double vyska, double uhel);
void KresliOtocenyObdelnik(tPlatno &kde, const tBod &stred, double x1, double y1, double x2, double y2, double uhel);
void KresliOtocenouUsecku(tPlatno &kde, const tBod &stred, const tBod &a, const tBod &b, double uhel);

// Anything with move-to and line-to in device pixels.
struct tCilKrivky {
    virtual ~tCilKrivky() = default;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
};
void KresliKvadratickouKrivku(tCilKrivky *cil, int n, QPoint start, QPoint ridici, QPoint konec);

using tSegmentKrivky = std::function<void(tPlatno *, void *data, int index, const tBod &a, const tBod &b)>;
void RozdelKrivku(tPlatno *kde, void *data, int index, const tBod &p0, const tBod &p1, const tBod &p2, double mez,
                  const tSegmentKrivky &segment);
void KresliKrivkuTremiBody(tPlatno *kde, const tSegmentKrivky &segment, const tBod &p0, const tBod &p1,
                           const tBod &p2);

// What hatching hands to the dash buffers of a hatch pass.
struct tSrafovaciData {
    virtual ~tSrafovaciData() = default;
    virtual void NastavPocatekCarek(double x) = 0;
};
using tUsekSrafy = std::function<void(tPlatno *, tSrafovaciData *, int k, double x1, double y1, double x2, double y2)>;
// Hatches above this many lines are thinned to every n-th line instead of drawing millions.
inline constexpr int kNejvicCarSrafy = 100000;
void SrafujPolygon(tPlatno *kde, int pocetBodu, const tBod *body, double pocatekX, double pocatekY, double posunX,
                   double rozestup, const tUsekSrafy &usek, tSrafovaciData *data);

void KresliSipku(tPlatno &kde, const tBod &p1, const tBod &p2, double uhelOtevreniStupne, double zlomek);
void KresliSipkuDelky(tPlatno &kde, bool kreslitCaru, const tBod &p1, const tBod &p2, double uhelOtevreniStupne,
                      double delkaKridla);
void VyplnOkraje(tPlatno &kde, const tBod &kotva, double sirka, double vyska, double vlevo, double vpravo,
                 double nahore, double dole, double uhel);

void VymazBodyObrysu();
void PridejBodObrysu(int x, int y);
const std::vector<QPoint> &BodyObrysu();
inline tBod Bod3DNaBod(const tBod3D &b) { return {b.x, b.y}; }

// ---- bitmaps and colours ----
// 24-bit bitmaps are QImage::Format_BGR888 or Format_RGB888, 32-bit ones Format_RGB32,
// Format_ARGB32 or Format_ARGB32_Premultiplied; other formats are left alone.

void ProhodCervenouAModrou(QImage &bitmapa);
void NastavAlfuBitmapy(QImage &bitmapa, uint8_t alfa);
QSize SpocitejZmensenouVelikost(const QImage *bitmapa, double faktor);
void ZmensiBitmapu(QImage &bitmapa, double faktor);
void VyplnSachovnici(QImage &bitmapa);
void NakresliPrechod(QImage &bitmapa, int prvniSloupec, int posledniSloupec, TColor barva1, TColor barva2,
                     float kryti1, float kryti2);
TColor SmichejBarvy(TColor barva1, TColor barva2, int procento);

}  // namespace Grafika
