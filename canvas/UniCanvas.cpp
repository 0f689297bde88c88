/*
 * Holds the half of drawing that knows no device: pen and brush state, text box and gradient
 * helpers, the lists of picture parts, and default canvas operations. A changed setting is stored
 * and then reported through OnChange, where a back end hooks in to renew its own pen or brush. The
 * base canvas breaks composite shapes down into Line, PolyLine, Polygon and Point, so a derived
 * canvas gets them by supplying those primitives. The test canvas turns the outlines it is given
 * into segment tests that set one flag, which stays set until Reset.
 */
#include "canvas/UniCanvas.h"

#include "canvas/PlatnoDat.h"
#include "core/Vzorce.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// ---- tRPen ----

TColor tRPen::Color() const { return Barva::BgraNaColor(fColorBgra); }

void tRPen::SetColor(TColor c) { SetColorBgra(Barva::ColorNaBgra(c)); }

void tRPen::SetColorBgra(TAlphaColor c) { Nastav(fColorBgra, c); }

// The minimum is applied before the comparison: asking for 0.2 on a pen already at its minimum of
// 1 changes nothing and notifies nobody.
void tRPen::SetWidth(float w) { Nastav(fWidth, std::max(w, fMinWidth)); }

void tRPen::SetLineJoinsRounded(bool v) { Nastav(fLineJoinsRounded, v); }

void tRPen::SetDashCapsRounded(bool v) { Nastav(fDashCapsRounded, v); }

void tRPen::SetStyle(TPenStyle s) { Nastav(fStyle, s); }

void tRPen::SetUserDashes(const tDruhyCarCarky &d) {
    fUserDashes = d;
    Zmeneno();
}

// A raised minimum lifts a thinner pen at once, and the notification then comes from SetWidth.
// Lowering it leaves the width as it is: a pen 1 wide stays 1 when the minimum falls to 0.05.
void tRPen::SetMinWidth(float w) {
    fMinWidth = w;
    if (fWidth < fMinWidth) SetWidth(fWidth);
}

// Sets the fields directly, so the listener is called once and not for each of them. The minimum
// width survives: with a minimum of 3 the default width is 3, not 1.
void tRPen::SetDefaults() {
    fColorBgra = 0xFF000000u;
    fWidth = std::max(1.0f, fMinWidth);
    fLineJoinsRounded = true;
    fDashCapsRounded = true;
    fStyle = psSolid;
    fUserDashes.clear();
    Zmeneno();
}

// OnChange is not copied, so the target keeps its own listener and calls it at most once. The
// width needs no new limiting, because the source's minimum comes along with it.
void tRPen::Assign(const tRPen *source) {
    if (!source) return;
    // Putting back an unchanged pen (a recall around a drawing that changed nothing, or that
    // put everything back itself) must not make the back end rebuild its pen.
    if (fColorBgra == source->fColorBgra && fWidth == source->fWidth &&
        fLineJoinsRounded == source->fLineJoinsRounded && fDashCapsRounded == source->fDashCapsRounded &&
        fStyle == source->fStyle && fUserDashes == source->fUserDashes && fMinWidth == source->fMinWidth)
        return;
    fColorBgra = source->fColorBgra;
    fWidth = source->fWidth;
    fLineJoinsRounded = source->fLineJoinsRounded;
    fDashCapsRounded = source->fDashCapsRounded;
    fStyle = source->fStyle;
    fUserDashes = source->fUserDashes;
    fMinWidth = source->fMinWidth;
    Zmeneno();
}

// The copy has no OnChange, so taking it notifies nobody; putting it back may notify the listener
// of fPen. The pen is held by reference and must outlive this object.
TRPenRecall::TRPenRecall(tRPen &pen) : fPen(pen) { fKopie.Assign(&pen); }
TRPenRecall::~TRPenRecall() { fPen.Assign(&fKopie); }

// ---- brush ----

void tUniCanvasBrush::SetColor(TColor c) {
    // An equal colour returns before the handler runs. For the painter back end this means that a
    // gradient in use stays on, as its handler ends one at a real change.
    if (c == fColor) return;
    fColor = c;
    if (OnChange) OnChange(*this);
}

void tUniCanvasBrush::SetStyle(TBrushStyle s) {
    if (s == fStyle) return;
    fStyle = s;
    if (OnChange) OnChange(*this);
}

// ---- canvas objects ----

void tUniCanvasTextLayout::MoveTo(double aNewX1, double aNewY1) {
    X1 = aNewX1;
    Y1 = aNewY1;
}

// Takes the corner as it would lie unturned and turns it about the given centre by the layout's
// own UhelRad, which itself stays the same.
void tUniCanvasTextLayout::MoveToWithRotation(double aStredX, double aStredY, double aNewX1, double aNewY1) {
    tBod p{aNewX1, aNewY1};
    Vzorce::OtocBod(p, {aStredX, aStredY}, UhelRad);
    MoveTo(p.xx, p.yy);
}

void tUniCanvasTextLayout::Zobraz(TColor aBarvaVyplne, bool aVyplnit, TColor aBarvaOhraniceni, bool aOhranicit,
                                  float aOpacity) {
    // Nothing is drawn until the metrics are ready. Afterwards the brush is left clear, the pen
    // solid and the opacity 1, not what they were before, so a caller that needs other settings
    // must set them again.
    const tUniCanvasTextMetrics m = Metrics();
    if (!m.Ready || !Platno || !Platno->UniCanvas) return;
    tUniCanvas &c = *Platno->UniCanvas;
    c.SetOpacity(aOpacity);
    if (aVyplnit) {
        c.Brush.SetColor(aBarvaVyplne);
        c.Brush.SetStyle(bsSolid);
    } else {
        c.Brush.SetStyle(bsClear);
    }
    if (aOhranicit) {
        c.XXPen.SetColor(aBarvaOhraniceni);
        c.XXPen.SetStyle(psSolid);
    } else {
        c.XXPen.SetStyle(psClear);
    }
    const tBod body[4] = {{m.Left, m.Top}, {m.Left + m.Width, m.Top}, {m.Left + m.Width, m.Top - m.Height},
                          {m.Left, m.Top - m.Height}};
    c.Polygon(body, 4);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
    c.SetOpacity(1);
}

void tUniCanvasLinearGradientBrush::ChangeDirection(double aStartX, double aStartY, double aEndX, double aEndY) {
    StartX = aStartX;
    StartY = aStartY;
    EndX = aEndX;
    EndY = aEndY;
}

// ---- tGradient ----

void tGradient::Setrid() {
    // Stability matters for two entries at one position, which make a sharp step: the first one
    // ends the blend from below, the second starts the blend above.
    std::stable_sort(begin(), end(), [](const tGradientPolozka &a, const tGradientPolozka &b) {
        return tGradientPolozkaComparer()(a, b) < 0;
    });
}

// Index of the first entry at or beyond aPozice, or size() when there is none. The scan from the
// front relies on Setrid having run.
int tGradient::DejPoradi(float aPozice) const {
    for (size_t i = 0; i < size(); ++i)
        if (!((*this)[i].Pozice < aPozice)) return int(i);
    return int(size());
}

TColor tGradient::DejBarvu(float aPozice) const {
    if (empty()) throw std::out_of_range("tGradient::DejBarvu: prázdný přechod");
    const int i = DejPoradi(aPozice);
    if (i <= 0) return front().Barva;
    if (i >= int(size())) return back().Barva;
    // With entries at 0 and 10, position 2.5 gives i = 1 and k = (10 - 2.5) / 10 = 0.75, three
    // quarters of the lower entry's colour.
    const tGradientPolozka &a = (*this)[i - 1], &b = (*this)[i];
    // Entries practically at one position would divide by almost zero.
    if (b.Pozice - a.Pozice < 1e-6) return b.Barva;
    return PrechodBarev(a.Barva, b.Barva, double(b.Pozice - aPozice) / double(b.Pozice - a.Pozice));
}

// k is the share of barvaOd: 1 gives barvaOd, 0 gives barvaDo. The three low bytes are blended one
// by one, so 200 and 100 with k = 0.25 give 125; the top byte comes out zero.
TColor tGradient::PrechodBarev(TColor barvaOd, TColor barvaDo, double k) {
    auto kanal = [&](int shift) {
        const double od = (uint32_t(barvaOd) >> shift) & 0xFF, dd = (uint32_t(barvaDo) >> shift) & 0xFF;
        return uint32_t(std::nearbyint(k * od + (1 - k) * dd)) & 0xFF;
    };
    return TColor(kanal(0) | (kanal(8) << 8) | (kanal(16) << 16));
}

// ---- picture parts ----

void tZobrazitCastiObrazu::NastavProPudorys() {
    // The order of the list is not that of the enum numbers: coVodiciCary (10) stands after
    // coRastrNadPrvky (15). Code comparing part numbers must not expect them to rise along the
    // list.
    assign({coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coTerenTrojuhelniky, coTerenVrstevnice, coTerenBody,
            coDxfPodPrvky, coPrvkyNevybrane, coPrvkyVybrane, coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha,
            coTazeni, coPopredi});
    fObsah = zoPudorys;
}

void tZobrazitCastiObrazu::NastavProRozvrzeniTisku() {
    assign({coPrazdnaPlocha, coPozadi, coPozadiRozvrzeniTisku, coPrvkyNevybrane, coPrvkyVybrane, coVodiciCary,
            coObsluha, coTazeni, coPopredi});
    fObsah = zoRozvrzeniTisku;
}

void tZobrazitCastiObrazu::NastavProTeren() {
    assign({coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coDxfPodPrvky, coPrvkyPodTerenem, coPrvkyNevybrane,
            coPrvkyVybrane, coVykopy, coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha, coTazeni, coPopredi});
    fObsah = zoTeren;
}

// ---- tUniCanvas ----

tUniCanvas::tUniCanvas(tPlatno *aPlatno) : fPlatno(aPlatno) {
    // The pen starts 1 wide, so a configured minimum above 1 widens it here, and a smaller one
    // only permits thinner lines later.
    XXPen.SetMinWidth(std::clamp(ConfigDat::Config().NejmensiTloustkaCaryPx, 0.05f, 3.0f));
}

tUniCanvas::~tUniCanvas() = default;

void tUniCanvas::SetActiveBuffer(int value) { fActiveBuffer = std::clamp(value, 0, 1); }

void tUniCanvas::SetOpacity(float value) { fOpacity = std::clamp(value, 0.0f, 1.0f); }

// These base versions only keep the state; a back end that overrides them calls them too, so that
// IsDrawing and DrawingToCache stay right.
void tUniCanvas::BeginDraw() { fDrawing = true; }
void tUniCanvas::EndDraw() { fDrawing = false; }
void tUniCanvas::SetTargetToCache() { fDrawingToCache = true; }
void tUniCanvas::SetTargetToMain() { fDrawingToCache = false; }
void tUniCanvas::DeleteCache() { fCacheContent = coPrazdnaPlocha; }

bool tUniCanvas::VyhlazovaniNastavit(bool aHodnota) {
    const bool predtim = fAntiAliasing;
    fAntiAliasing = aHodnota;
    return predtim;
}

// With an opacity of 0.5, a factor of 0.5 sets 0.25 and returns 0.5. SetOpacity is virtual, so the
// back end renews its colours; a factor of 1 spares it that.
float tUniCanvas::OpacityMultiply(float aApplyOpacity) {
    const float predtim = fOpacity;
    if (aApplyOpacity != 1.0f) SetOpacity(aApplyOpacity * predtim);
    return predtim;
}

void tUniCanvas::LineTrimmed(double x1, double y1, double x2, double y2) {
    // Without a drawing context there are no limits to trim to.
    if (!fPlatno) {
        Line(x1, y1, x2, y2);
        return;
    }
    const tPlatno &p = *fPlatno;
    tBod a{x1, y1}, b{x2, y2};
    Vzorce::OrizniUseckuObdelnikem(a, b, p.LimX1, p.LimX2, p.LimY1, p.LimY2);
    // What is left beyond one limit with both ends missed the visible extent.
    if (p.ObdelnikJeMimoLimity(a.xx, a.yy, b.xx, b.yy)) return;
    Line(a.xx, a.yy, b.xx, b.yy);
}

void tUniCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    const tBod body[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    PolyLine(body, 5);
}

// All segments lie one after another in body. Counts {3, 2} draw 0-1, 1-2 and 3-4, with no line
// from 2 to 3; a negative count draws nothing and moves the start by nothing.
void tUniCanvas::PolyPolyLine(const tBod *body, const int *pocty, unsigned pocetSegmentu) {
    if (!body || !pocty) return;
    int zacatek = 0;
    for (unsigned s = 0; s < pocetSegmentu; ++s) {
        const int n = pocty[s];
        for (int i = 1; i < n; ++i)
            Line(body[zacatek + i - 1].xx, body[zacatek + i - 1].yy, body[zacatek + i].xx, body[zacatek + i].yy);
        zacatek += std::max(n, 0);
    }
}

void tUniCanvas::PolyPoints(const tBod *body, unsigned pocetBodu) {
    if (!body) return;
    for (unsigned i = 0; i < pocetBodu; ++i) Point(body[i].xx, body[i].yy);
}

void tUniCanvas::FillRectangle(double x1, double y1, double x2, double y2) {
    FillRotatedRect(0, 0, x1, y1, x2, y2, 0);
}

void tUniCanvas::FillRotatedRect(double sx, double sy, double x1, double y1, double x2, double y2, double uhel) {
    tBod body[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    Vzorce::OtocBody(body, 4, {sx, sy}, uhel);
    Polygon(body, 4);
}

std::unique_ptr<tUniCanvasGradientStopCollection> tUniCanvas::CreateGradientStopCollection(
    const tUniCanvasGradientStops &stops) {
    auto c = std::make_unique<tUniCanvasGradientStopCollection>(fPlatno);
    c->SetStops(stops);
    return c;
}

// The base has no gradients, so callers must be ready for null.
std::unique_ptr<tUniCanvasLinearGradientBrush> tUniCanvas::CreateLinearGradientBrush(
    double, double, double, double, const tUniCanvasGradientStopCollection *) {
    return nullptr;
}

// ---- tTestCanvas ----

tTestCanvas::tTestCanvas(double aX1, double aY1, double aX2, double aY2, tPlatno *aPlatno)
    : tUniCanvas(aPlatno), fX1(aX1), fY1(aY1), fX2(aX2), fY2(aY2) {}

bool tTestCanvas::TestUsecky(double ax, double ay, double bx, double by) {
    if (fJeUvnitr) return true;
    // The edges in turn; a crossing counts only within both segments.
    const tBod a{ax, ay}, b{bx, by};
    const tBod rohy[5] = {{fX1, fY1}, {fX2, fY1}, {fX2, fY2}, {fX1, fY2}, {fX1, fY1}};
    tBod x;
    bool vysledek = false;
    for (int i = 0; i < 4 && !vysledek; ++i) vysledek = Vzorce::PrusecikUsecek(a, b, rohy[i], rohy[i + 1], true, x);
    // A segment with one end inside and one outside crosses an edge, so only the one lying wholly
    // inside is left to find here. JeVObdelniku needs fX1 <= fX2 and fY1 <= fY2, which the
    // constructor takes as given.
    if (!vysledek) vysledek = JeVObdelniku(ax, ay) && JeVObdelniku(bx, by);
    fJeUvnitr = vysledek;
    return vysledek;
}

void tTestCanvas::Line(double x1, double y1, double x2, double y2) { TestUsecky(x1, y1, x2, y2); }

void tTestCanvas::Point(double x, double y) {
    if (fJeUvnitr) return;
    fJeUvnitr = JeVObdelniku(x, y);
}

// An open polyline is only its segments: the way back from the last vertex to the first is not
// drawn, so a rectangle that only that gap crosses must not select the element.
void tTestCanvas::PolyLine(const tBod *body, int pocetBodu) {
    if (fJeUvnitr || !body || pocetBodu < 1) return;
    if (pocetBodu == 1) {
        TestUsecky(body[0].xx, body[0].yy, body[0].xx, body[0].yy);
        return;
    }
    for (int i = 0; i + 1 < pocetBodu; ++i)
        if (TestUsecky(body[i].xx, body[i].yy, body[i + 1].xx, body[i + 1].yy)) return;
}

// Only the outline of a polygon counts, its closing edge included.
void tTestCanvas::Polygon(const tBod *body, int pocetBodu) {
    if (fJeUvnitr || !body || pocetBodu < 1) return;
    PolyLine(body, pocetBodu);
    // With two points the closing edge would only be the same segment backwards.
    if (pocetBodu > 2) TestUsecky(body[pocetBodu - 1].xx, body[pocetBodu - 1].yy, body[0].xx, body[0].yy);
}

// The outline of an ellipse is the arc all the way round.
void tTestCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    Arc((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, 0, 2 * M_PI);
}

void tTestCanvas::Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) {
    if (fJeUvnitr) return;
    // From 270 to 90 degrees the end becomes 450, a sweep of 180.
    if (startAngle > endAngle) endAngle += 2 * M_PI;
    double px = cx + rx * std::cos(startAngle), py = cy + ry * std::sin(startAngle);
    // A full circle becomes chords of 3.6 degrees, which stray from the curve by about 0.05 % of
    // the radius.
    for (int i = 1; i <= 100; ++i) {
        const double a = startAngle + (endAngle - startAngle) * i / 100;
        const double qx = cx + rx * std::cos(a), qy = cy + ry * std::sin(a);
        if (TestUsecky(px, py, qx, qy)) return;
        px = qx;
        py = qy;
    }
}
