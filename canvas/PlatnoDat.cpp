/*
 * Converts between project coordinates and device units, and keeps what depends on that scale:
 * culling limits, curve tolerances, symbol size and pen widths. These derived values are computed
 * from fKX, so the axis factors have to be set before them. Pen widths start from the project's
 * thick-line settings, fetched through one callback shared by the whole process, pass through
 * AktWideTab and reach the canvas pen in UseWide. The context either owns its canvas or borrows
 * another context's through Assign.
 */
#include "canvas/PlatnoDat.h"

#include "canvas/UniCanvasPainter.h"
#include "core/Stream.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The source is a static inside a function, so it is constructed on the first call and a
// registration made during static initialisation finds it ready. Returning a reference lets both
// registering functions write to it.
tDejNastaveniSilnychCar &ZdrojSilnychCar() {
    static tDejNastaveniSilnychCar zdroj;
    return zdroj;
}

// Screen width in pixels for the true-scale factor.
int SirkaObrazovkyPx() {
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *s = app->primaryScreen()) return s->geometry().width();
    return 1920;
}

// Pixels per millimetre of the monitor: 1920 pixels on a configured 480 mm give 4. Without a
// positive configured width it is 96 / 25.4, about 3.78.
double KoefObrazovky() {
    const int mm = ConfigDat::Config().SirkaMonitoru;
    return mm > 0 ? double(SirkaObrazovkyPx()) / mm : 96 / 25.4;
}

// Squared lengths of one and three device units in project units: how finely curves are cut.
void SpocitejBezierNLQ(tPlatno &p) {
    // Both values divide by fKX, which must already be set. With fKX = 2 one device unit is 0.5
    // project units, so the results are 0.25 here and 2.25 for three units.
    p.BezierNLQ1 = std::pow(p.TransPrj(1), 2);
    p.BezierNLQ0 = std::pow(p.TransPrj(3), 2);
}
}  // namespace

void NastavZdrojNastaveniSilnychCar(tDejNastaveniSilnychCar zdroj) { ZdrojSilnychCar() = std::move(zdroj); }

tDejNastaveniSilnychCar VymenZdrojNastaveniSilnychCar(tDejNastaveniSilnychCar zdroj) {
    return std::exchange(ZdrojSilnychCar(), std::move(zdroj));
}

// ---- error list ----

void tPlatnoChybyPriVykreslovani::PoznamenejChybu(const QString &aText) {
    QString t = aText;
    // The pair goes first, so a Windows line end becomes one space; replacing the single
    // characters first would leave two.
    t.replace(QLatin1String("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!t.isEmpty()) append(t);
}

QString tPlatnoChybyPriVykreslovani::TextProZobrazeni() const {
    QStringList radky;
    for (const QString &r : *this) {
        // Strips spaces and control characters from both ends. An entry made of nothing else ends
        // with a equal to b and is left out, so the output has no blank paragraphs.
        int a = 0, b = int(r.size());
        while (a < b && r[a].unicode() <= ' ') ++a;
        while (b > a && r[b - 1].unicode() <= ' ') --b;
        if (b > a) radky.append(r.mid(a, b - a));
    }
    return radky.join(QStringLiteral("\r\n\r\n"));
}

// ---- context ----

tPlatno::tPlatno() = default;

tPlatno::~tPlatno() { UvolniUniCanvas(); }

// Only the shift is stored. Get has to read the same two doubles in the same order.
void tPlatno::Put(TStream &s) const {
    WriteValue<double>(s, PosunX);
    WriteValue<double>(s, PosunY);
}

void tPlatno::Get(TStream &s) {
    PosunX = ReadValueStrict<double>(s);
    PosunY = ReadValueStrict<double>(s);
}

// The limits, the width table, the symbol size and the 3D projection are not copied; the target
// keeps its own. As the canvas is only borrowed, the copy must not draw after the source has
// replaced or released it.
void tPlatno::Assign(const tPlatno *src) {
    if (!src) return;
    Tisk = src->Tisk;
    TiskClipRect = src->TiskClipRect;
    AktRT = src->AktRT;
    Meritko = src->Meritko;
    PosunX = src->PosunX;
    PosunY = src->PosunY;
    fKX = src->fKX;
    fKY = src->fKY;
    dpiX = src->dpiX;
    dpiY = src->dpiY;
    fKoef = src->fKoef;
    PlusX = src->PlusX;
    PlusY = src->PlusY;
    Projekt = src->Projekt;
    Pozadi = src->Pozadi;
    Vybrane = src->Vybrane;
    Body = src->Body;
    Body1 = src->Body1;
    VybranyBod = src->VybranyBod;
    RastrKrat = src->RastrKrat;
    BezierNLQ0 = src->BezierNLQ0;
    BezierNLQ1 = src->BezierNLQ1;
    UniCanvas = src->UniCanvas;  // shared, not owned by the copy
    PrevodBarev = src->PrevodBarev;
    PrevodBarvaTmava = src->PrevodBarvaTmava;
    PrevodBarvaSvetla = src->PrevodBarvaSvetla;
    PovolitCislovaniRostlin = src->PovolitCislovaniRostlin;
    PovoleneSrafovani = src->PovoleneSrafovani;
}

void tPlatno::UvolniUniCanvas() {
    // The gradient objects were made by the canvas, so they go before it, the brush ahead of the
    // stops it was built from.
    GradientBrush.reset();
    GradientStops.reset();
    UniCanvas = nullptr;
    UniCanvasVlastni.reset();
}

void tPlatno::NastavUniCanvas(std::unique_ptr<tUniCanvas> canvas) {
    // The old canvas and its gradient objects are gone before the new one is taken over. Passing
    // null leaves the context without a canvas, a state that UseWide and the clip and gradient
    // methods check for.
    UvolniUniCanvas();
    UniCanvasVlastni = std::move(canvas);
    UniCanvas = UniCanvasVlastni.get();
}

void tPlatno::PripravProPainter(QPaintDevice *aZarizeni, const QRect &aCilRect, bool aVynulovatPosun,
                                bool aNulaUprostred) {
    NastavUniCanvas(std::make_unique<tHtwPainterCanvas>(aZarizeni, this, aCilRect));
    // One project unit is one pixel here, and the negative fKY turns y upwards. The tolerances,
    // symbol size and widths below read these factors, so they follow them.
    fKX = 1;
    fKY = -1;
    fKoef = KoefObrazovky();
    SpocitejBezierNLQ(*this);
    ZakladniVelikostSymbolu = TransPrjDouble(ConfigDat::Config().ZakladniVelikostSymboluPx);
    SpocitejTloustkyCar(false, 0);
    if (aVynulovatPosun) PosunX = PosunY = 0;
    // A non-zero value overrides the background of the colour scheme, here with opaque white; the
    // other colours still come from the scheme.
    NastavBarvyBgra(0xFFFFFFFFu);
    const int w = aCilRect.width(), h = aCilRect.height();
    if (aNulaUprostred) {
        PlusX = w / 2;
        PlusY = h / 2;
    } else {
        PlusX = 0;
        PlusY = h;
    }
    // The bottom-left device corner gives the minimum and the top-right one the maximum, because
    // device y runs down. An 800 by 600 area with a centred origin and no shift gets -400, -300
    // and 400, 300. The shift and the origin must be final by now.
    TransPrjXy(0, h, LimX1, LimY1);
    TransPrjXy(w, 0, LimX2, LimY2);
}

void tPlatno::PripravProPainter_RenderTarget(QPainter *aPainter, const QRect &, bool aVynulovatPosun) {
    NastavUniCanvas(std::make_unique<tHtwPainterCanvas>(aPainter, this));
    // Uses the fKX that the caller has set beforehand; setting it afterwards would leave
    // tolerances and widths of the old scale.
    SpocitejBezierNLQ(*this);
    SpocitejTloustkyCar(false, 0);
    if (aVynulovatPosun) PosunX = PosunY = 0;
    NastavBarvyBgra(0xFFFFFFFFu);
}

void tPlatno::QuickInit(int sizePx, double sizeM, double posunXM, double posunYM, int posunXp, int posunYp) {
    Tisk = false;
    Perspektiva = false;
    AktRT = AktTeren = MatOkno = nullptr;
    PosunX = posunXM;
    PosunY = posunYM;
    PlusX = posunXp;
    PlusY = posunYp;
    fKX = sizePx / sizeM;
    fKY = -fKX;
    dpiX = dpiY = 300;
    // The scale that matches 300 dots per inch: 3000 pixels over 25.4 m make fKX about 118.11, and
    // 300 / 118.11 / 0.0254 is 100. sizeM must not be zero.
    Meritko = 300 / fKX / 0.0254;
    fKoef = KoefObrazovky();
    Projekt = nullptr;
    Pozadi = 0;
    Pozadi3D = 0x008000;
    SpocitejBezierNLQ(*this);
}

void tPlatno::UpravZakladniVelikostSymboluDleDpi(int aDpi) {
    // 96 dpi keeps the configured size and 192 dpi doubles it; a resolution of zero or less counts
    // as 96.
    const double k = aDpi > 0 ? aDpi / 96.0 : 1.0;
    ZakladniVelikostSymbolu = TransPrjDouble(ConfigDat::Config().ZakladniVelikostSymboluPx * k);
}

void tPlatno::PripravKresleniGradientu(const tGradient &aVstup) {
    GradientBrush.reset();
    GradientStops.reset();
    if (!UniCanvas) return;
    tUniCanvasGradientStops zastavky;
    for (const auto &p : aVstup) zastavky.push_back({p.Pozice, Barva::ColorNaBgra(p.Barva)});
    GradientStops = UniCanvas->CreateGradientStopCollection(zastavky);
    // The brush runs over a unit length along x. It is built from the stops, which therefore come
    // first and are kept beside it.
    GradientBrush = UniCanvas->CreateLinearGradientBrush(0, 0, 1, 0, GradientStops.get());
}

void tPlatno::AplikujTiskClipRectMm() {
    if (!UniCanvas) return;
    const auto &r = TiskClipRectMm;
    // The corners follow one another round the rectangle; a crosswise order would describe a bow
    // tie.
    const tBod body[4] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
    UniCanvas->ClipSet(body, 4);
}

void tPlatno::InitD3Fotografie(const QString &aSoubor, int aNeedX, int aNeedY, bool aRefresh) {
    if (aRefresh) D3Fotografie = QImage();
    // A photograph already loaded is kept even when another file or size is asked for; only
    // aRefresh makes the method load again.
    if (!D3Fotografie.isNull() || aSoubor.isEmpty()) return;
    QImageReader ctecka(aSoubor, "jpeg");
    ctecka.setAutoTransform(true);
    // The scaled size is the one before the photo's EXIF turn.
    if (aNeedX > 0 && aNeedY > 0)
        ctecka.setScaledSize(ctecka.transformation() & QImageIOHandler::TransformationRotate90 ? QSize(aNeedY, aNeedX)
                                                                                              : QSize(aNeedX, aNeedY));
    // A failed read returns a null image, so the next call tries the file again.
    D3Fotografie = ctecka.read();
}

void tPlatno::TransMonXy(double x, double y, int &nx, int &ny) const {
    // The origin is added after rounding, so moving it by whole pixels moves every point equally.
    // Halves go to the even number in the default rounding mode: 2.5 with PlusX = 1 gives 3, while
    // rounding the sum 3.5 would give 4.
    nx = int(std::nearbyint((x - PosunX) * fKX)) + PlusX;
    ny = int(std::nearbyint((y - PosunY) * fKY)) + PlusY;
}

int tPlatno::TransMon(double x) const { return int(std::nearbyint(x * fKX)); }

void tPlatno::TransBounds(const tBounds3D &bounds, tArray4OfBod &kam) const {
    for (int i = 0; i < 4; ++i) {
        int nx = 0, ny = 0;
        if (TransMonXyz) TransMonXyz(bounds[i].xx, bounds[i].yy, bounds[i].zz, nx, ny);
        kam[i] = {double(nx), double(ny)};
    }
}

bool tPlatno::ObdelnikJeMimoLimity(double x1, double y1, double x2, double y2) const {
    // True only when both points lie beyond the same side, in whichever order they come. A line
    // passing outside a corner is not rejected, so false does not prove that something is visible.
    return (x1 < LimX1 && x2 < LimX1) || (x1 > LimX2 && x2 > LimX2) || (y1 < LimY1 && y2 < LimY1) ||
           (y1 > LimY2 && y2 > LimY2);
}

tKlasifikaceBodu tPlatno::KlasifikujBody(const tBod *body, int pocetBodu) const {
    tKlasifikaceBodu k;
    if (!body || pocetBodu <= 0) return k;
    bool vsechnyVlevo = true, vsechnyVpravo = true, vsechnyDole = true, vsechnyNahore = true;
    for (int i = 0; i < pocetBodu; ++i) {
        const double x = body[i].xx, y = body[i].yy;
        // Each flag stays true while all points so far lie beyond that side. With x limits 0 and
        // 100, points at -5 and -1 end with X = -1; points at -5 and 150 clear both x flags.
        vsechnyVlevo &= x < LimX1;
        vsechnyVpravo &= x > LimX2;
        vsechnyDole &= y < LimY1;
        vsechnyNahore &= y > LimY2;
        if (!(vsechnyVlevo | vsechnyVpravo | vsechnyDole | vsechnyNahore)) return k;
    }
    k.X = vsechnyVlevo ? -1 : (vsechnyVpravo ? 1 : 0);
    k.Y = vsechnyDole ? -1 : (vsechnyNahore ? 1 : 0);
    return k;
}

int tPlatno::DejPocetPotrebnychSegmentuKruznice(double aPolomer) const {
    // A radius read from a damaged file can be NaN, which no clamp bounds.
    const double d = 2 * TransMonXDouble(aPolomer);
    if (std::isnan(d)) return 20;
    // One segment per device unit of diameter, so each is about pi units long: radius 100 at fKX =
    // 2 gives 400 segments. Small circles still get 20, and 5000 bounds the work for huge ones.
    return int(std::nearbyint(std::clamp(d, 20.0, 5000.0)));
}

bool tPlatno::SilneCaryZapnuty() const {
    if (!Projekt) return false;
    // Without a registered source the default settings apply. Without a project the method has
    // already answered false, so lines stay thin.
    const tNastaveniSilnychCar n = ZdrojSilnychCar() ? ZdrojSilnychCar()(Projekt) : tNastaveniSilnychCar();
    return Tisk ? n.SilneCaryPrn : n.SilneCaryObr;
}

void tPlatno::SpocitejTloustkyCar(bool rozvrzeniTisku, double pouzitMeritko) {
    static constexpr int sirky[12] = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200, 280, 400};
    double d = 100, g = 1;
    if (!rozvrzeniTisku) {
        d = 1000;
        const double m = pouzitMeritko > 0 ? pouzitMeritko : Meritko;
        if (Projekt) {
            const double p =
                ZdrojSilnychCar() ? ZdrojSilnychCar()(Projekt).SilneCaryNepouzivatPod : tNastaveniSilnychCar().SilneCaryNepouzivatPod;
            // Above the threshold p widths grow with the square root of the scale, below it in
            // proportion to it. Both formulas give sqrt(p / 100) at m = p, so there is no jump.
            // With p = 100, scale 400 gives 2 and scale 50 gives 0.5.
            if (m > p)
                g = std::sqrt(m / 100);
            else
                g = p > 0 ? m * std::sqrt(p / 100) / p : 1;
        }
    }
    const double c = fKX * g / d;
    const bool vyhlazovani = ConfigDat::Config().Vyhlazovani2D;
    for (int i = 0; i < 12; ++i) {
        const double w = c * sirky[i];
        // Smoothing keeps fractions. For entry 35 with g = 1, d = 1000 and fKX = 100 the width is
        // 3.5, which becomes 4 without smoothing.
        AktWideTab[i] = float(vyhlazovani ? w : std::round(w));  // halves away from zero
    }
}

void tPlatno::UseWide(uint8_t tl) {
    if (!UniCanvas) return;
    float w = 1.0f;
    // Codes 1 to 12 map to indices 0 to 11. Another code, or thick lines switched off, gives width
    // 1.
    if (tl >= 1 && tl <= 12 && SilneCaryZapnuty()) w = AktWideTab[tl - 1];
    UniCanvas->XXPen.SetWidth(w);
}

void tPlatno::UseAbsWide(float aWidth) {
    if (!UniCanvas) return;
    UniCanvas->XXPen.SetWidth(SilneCaryZapnuty() ? aWidth : 1.0f);
}

void tPlatno::NastavBarvyBgra2(tTypOkna aTypOkna, TAlphaColor aVlastniPozadiBgra) {
    const tConfigBarvy s = ConfigDat::Config().DejBarevneSchema(aTypOkna);
    // Zero stands for no background of its own, so the scheme's colour is taken.
    Pozadi = Barva::BgraNaColor(aVlastniPozadiBgra != 0 ? aVlastniPozadiBgra : s.BarvaPlochyBgra);
    Vybrane = Barva::BgraNaColor(s.BarvaVybranychBgra);
    Body = Barva::BgraNaColor(s.BarvaBoduBgra);
    Body1 = Barva::BgraNaColor(s.BarvaBodu1Bgra);
    VybranyBod = Barva::BgraNaColor(s.BarvaAktBoduBgra);
}

void tPlatno::NastavPrevod(bool aPrevod, TColor aBarvaTmava, TColor aBarvaSvetla) {
    PrevodBarev = aPrevod;
    PrevodBarvaTmava = aBarvaTmava;
    PrevodBarvaSvetla = aBarvaSvetla;
}

void tPlatno::NastavPrevodBgra(bool aPrevod, TAlphaColor aBarvaTmava, TAlphaColor aBarvaSvetla) {
    NastavPrevod(aPrevod, Barva::BgraNaColor(aBarvaTmava), Barva::BgraNaColor(aBarvaSvetla));
}

void tPlatno::DejPrevod(bool &aPrevod, TColor &aBarvaTmava, TColor &aBarvaSvetla) const {
    aPrevod = PrevodBarev;
    aBarvaTmava = PrevodBarvaTmava;
    aBarvaSvetla = PrevodBarvaSvetla;
}
