#pragma once
// The drawing context that every drawing routine receives: the transformation between
// project coordinates (metres with y up, or layout millimetres) and device units (y down),
// the visible extent for culling, the line-width table of the current scale, the window's
// colours and the current canvas.
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/SpolecneTypy.h"
#include "core/Vzorce.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class TStream;
class tProjekt;
class QPaintDevice;
class QPainter;

// The thick-line settings of a project's drawing settings, as the context needs them.
struct tNastaveniSilnychCar {
    bool SilneCaryObr = true;
    bool SilneCaryPrn = true;
    double SilneCaryNepouzivatPod = 100;
};
// The project layer registers how a project gives its thick-line settings.
using tDejNastaveniSilnychCar = std::function<tNastaveniSilnychCar(const tProjekt *)>;
void NastavZdrojNastaveniSilnychCar(tDejNastaveniSilnychCar zdroj);
// As above, returning the source it replaced (for a registration that can be undone).
tDejNastaveniSilnychCar VymenZdrojNastaveniSilnychCar(tDejNastaveniSilnychCar zdroj);


// Errors met while drawing one picture, one line each.
class tPlatnoChybyPriVykreslovani : public QStringList {
public:
    void PoznamenejChybu(const QString &aText);
    QString TextProZobrazeni() const;
};

using tTransMonXYZProc = std::function<void(double x, double y, double z, int &nx, int &ny)>;
using tOtocXYZ = std::function<void(double &x, double &y, double &z)>;

class tPlatno {
public:
    tPlatno();
    virtual ~tPlatno();
    tPlatno(const tPlatno &) = delete;
    tPlatno &operator=(const tPlatno &) = delete;

    virtual void Put(TStream &s) const;
    virtual void Get(TStream &s);
    void Assign(const tPlatno *source);
    void UvolniUniCanvas();
    // Replaces the canvas; the context owns it.
    void NastavUniCanvas(std::unique_ptr<tUniCanvas> canvas);

    // Prepares a QPainter canvas on a paint device (window, image, printer) and the
    // rectangle of it that is drawn; origin at the centre or the bottom-left corner.
    void PripravProPainter(QPaintDevice *aZarizeni, const QRect &aCilRect, bool aVynulovatPosun,
                           bool aNulaUprostred);
    // Prepares a canvas on a painter someone else began (printing, PDF, export); the caller
    // keeps the axis factors, origin and limits.
    void PripravProPainter_RenderTarget(QPainter *aPainter, const QRect &aCilRect, bool aVynulovatPosun);
    void QuickInit(int sizePx, double sizeM, double posunXM, double posunYM, int posunXp, int posunYp);
    void UpravZakladniVelikostSymboluDleDpi(int aDpi);
    void PripravKresleniGradientu(const tGradient &aVstup);
    void AplikujTiskClipRectMm();
    // Loads the background photograph of a 3D view from a JPEG file at the requested size;
    // with aRefresh the old one is dropped first. A file that cannot be read leaves none.
    void InitD3Fotografie(const QString &aSoubor, int aNeedX, int aNeedY, bool aRefresh);

    // Transformations between project and device coordinates.
    void TransMonXy(double x, double y, int &nx, int &ny) const;
    void TransMonXyDouble(double x, double y, double &nx, double &ny) const {
        nx = (x - PosunX) * fKX + PlusX;
        ny = (y - PosunY) * fKY + PlusY;
    }
    void TransMonXySingle(double x, double y, float &nx, float &ny) const {
        nx = float((x - PosunX) * fKX + PlusX);
        ny = float((y - PosunY) * fKY + PlusY);
    }
    int TransMon(double x) const;
    double TransMonXDouble(double x) const { return x * fKX; }
    float TransMonXSingle(double x) const { return float(x * fKX); }
    float TransMonYSingle(double y) const { return float(y * fKY); }
    void TransPrjXy(int x, int y, double &nx, double &ny) const { TransPrjXyDouble(x, y, nx, ny); }
    void TransPrjXyDouble(double x, double y, double &nx, double &ny) const {
        nx = (x - PlusX) / fKX + PosunX;
        ny = (y - PlusY) / fKY + PosunY;
    }
    void TransPrjXySingle(double x, double y, float &nx, float &ny) const {
        double a, b;
        TransPrjXyDouble(x, y, a, b);
        nx = float(a);
        ny = float(b);
    }
    double TransPrj(int x) const { return x / fKX; }
    double TransPrjDouble(double x) const { return x / fKX; }
    float TransPrjSingle(double x) const { return float(x / fKX); }
    float TransPrjXSingle(double x) const { return float(x / fKX); }
    float TransPrjYSingle(double y) const { return float(y / fKY); }
    double TransMmNaPrj(double aDelkaMm) const { return aDelkaMm / 25.4 * dpiX / fKX; }
    void TransBounds(const tBounds3D &bounds, tArray4OfBod &kam) const;
    // The axonometric rotation and projection of a 3D plan point with the axonometric view's
    // parameters in Par3D (computed for the frame being drawn). The parameters belong to the
    // project, so their bodies live beside them (project/prikazy/Axonometrie3D.cpp); an
    // axonometric view installs them as TransMonXyz and OTOCXYZ (Scena3D::NastavPlatnoAxon).
    void _OTOC_AXON(double &x, double &y, double &z) const;
    void _TRANSMONXYZ_AXON(double x, double y, double z, int &nx, int &ny) const;

    // Visibility against the limits.
    bool BodJeMimoLimity(double x1, double y1) const {
        return x1 < LimX1 || y1 < LimY1 || x1 > LimX2 || y1 > LimY2;
    }
    bool ObdelnikJeMimoLimity(double x1, double y1, double x2, double y2) const;
    bool ObdelnikMinMaxJeMimoLimity(double minX, double minY, double maxX, double maxY) const {
        return LimX1 > maxX || LimY1 > maxY || minX > LimX2 || minY > LimY2;
    }
    tKlasifikaceBodu KlasifikujBody(const tBod *body, int pocetBodu) const;
    int DejPocetPotrebnychSegmentuKruznice(double aPolomer) const;

    // Line widths.
    void SpocitejTloustkyCar(bool rozvrzeniTisku, double pouzitMeritko);
    void UseWide(uint8_t tl);
    void UseAbsWide(float aWidth);
    bool SilneCaryZapnuty() const;

    // Colours.
    void NastavBarvyBgra2(tTypOkna aTypOkna, TAlphaColor aVlastniPozadiBgra);
    void NastavBarvyBgra(TAlphaColor aPozadiBgra) { NastavBarvyBgra2(toPudorys, aPozadiBgra); }
    void NastavPrevod(bool aPrevod, TColor aBarvaTmava, TColor aBarvaSvetla);
    void NastavPrevodBgra(bool aPrevod, TAlphaColor aBarvaTmava, TAlphaColor aBarvaSvetla);
    void DejPrevod(bool &aPrevod, TColor &aBarvaTmava, TColor &aBarvaSvetla) const;

    bool Tisk = false;
    bool JenNahled = false;
    QRect TiskClipRect;
    tDoubleRect TiskClipRectMm;
    bool Perspektiva = false;
    // The print layout, terrain, DXF drawing and window being drawn; the owning layers
    // give them their types.
    const void *AktRT = nullptr;
    const void *AktTeren = nullptr;
    const void *AktDxf = nullptr;
    const void *MatOkno = nullptr;
    bool KreslitTeren = false;
    double Meritko = 0;
    double PosunX = 0, PosunY = 0;
    double *DalsiPosunX = nullptr, *DalsiPosunY = nullptr;
    double fKX = 1.0, fKY = 1.0;
    int dpiX = 72, dpiY = 72;
    double LimX1 = 0, LimY1 = 0, LimX2 = 0, LimY2 = 0;
    double fKoef = 0;
    int PlusX = 0, PlusY = 0;
    const tProjekt *Projekt = nullptr;
    TColor Pozadi = 0, Vybrane = 0, Body = 0, Body1 = 0, VybranyBod = 0;
    TColor Pozadi3D = 0;
    double RastrKrat = 0;
    double BezierNLQ0 = 0, BezierNLQ1 = 0;
    double ZakladniVelikostSymbolu = 0;
    // Widths in device units for the thickness codes 1 to 12 (index 0 is code 1).
    std::array<float, 12> AktWideTab{};
    tPar3D0Obj *Par3D = nullptr;
    bool Dratene3D = false, TexturyBarvou = false, Dratene3D_obrysy = false;
    tZobrazitCasti Co = 0;
    double AktVyska = 0;
    bool PrevodBarev = false;
    TColor PrevodBarvaTmava = 0, PrevodBarvaSvetla = 0;
    bool PovolitCislovaniRostlin = true;
    int PovoleneSrafovani = 0;
    QImage D3Fotografie;
    uint8_t D3_OpenGlColorBias = 0;
    int16_t D3_OpenGlColorScale = 0;
    bool D3_OpenGlPixelTransferWorkAround = false, D3_OpenGlAktSw = false;
    tRezimBarev0 D3_OpenGlRezimBarev = trbStandardni;
    bool D3_OpenGlColorTrans = false;
    QString D3_OpenGlVendor;
    bool D3_HwGenerovaniNpotMipmap = false;
    uint8_t D3_ClipPlanesCount = 0;
    std::array<std::array<double, 4>, 6> D3_ClipPlanes{};
    bool DxfNemenitTloustkuCary = false, DxfNemenitBarvy = false;
    std::unique_ptr<tUniCanvas> UniCanvasVlastni;  // the owned canvas, when the context owns it
    tUniCanvas *UniCanvas = nullptr;               // the current canvas (owned or shared)
    // Set by an axonometric view: the projection of a 3D point to device coordinates and
    // its rotation in place; empty elsewhere.
    tTransMonXYZProc TransMonXyz;
    tOtocXYZ OTOCXYZ;
    std::unique_ptr<tUniCanvasLinearGradientBrush> GradientBrush;
    std::unique_ptr<tUniCanvasGradientStopCollection> GradientStops;
    tPlatnoChybyPriVykreslovani ChybyPriVykreslovani;
};
