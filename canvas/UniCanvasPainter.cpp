/*
 * Carries out the canvas calls with a QPainter: project coordinates go through the bound tPlatno
 * into device pixels, and shapes outside its limits are mostly dropped before they cost anything.
 * The flags fPeroPouzite and fStetecPouzity tell whether the painter holds the canvas's pen and
 * brush, so code that gives the painter another one has to clear them. fRenderTarget points to the
 * main painter or, between SetTargetToCache and SetTargetToMain, to that of the cache image. Texts
 * are laid out once in device pixels and drawn later, and scaled pictures are kept in a store per
 * thread.
 */
#include "canvas/UniCanvasPainter.h"

#include "canvas/PlatnoDat.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {
// Canvas angles are in radians, while the rotations and arcs of Qt take degrees.
constexpr double kStupnu = 180.0 / M_PI;
}

// ---- text layout ----

tUniCanvasTextLayout_Painter::tUniCanvasTextLayout_Painter(
    tPlatno *aPlatno, double x1, double y1, double sirkaPole, double vyskaPole, double velikostPisma, double uhel,
    uint8_t alignX, uint8_t alignY, const QString &pismo, bool tucne, bool kurziva, bool podtrzene, bool skrtnute,
    const QString &text, bool aOriznout, tZalamovani aZalamovani, double aRadkovaniKoeficient,
    const QPaintDevice *zarizeni)
    : tUniCanvasTextLayout(aPlatno, x1, y1, sirkaPole, vyskaPole, uhel), fOriznout(aOriznout) {
    // A font needs a positive size. CreateTextLayout turns such sizes away already, so this serves
    // a layout constructed directly.
    if (velikostPisma <= 0) velikostPisma = 0.01;
    TRPainterFont font;
    // The size is given in the target's pixels as points at the target's resolution; the
    // layout must then resolve the font at that same resolution. Left to itself a text layout
    // takes the screen's, and on a PDF or printer of 600 dpi every letter came out 96/600 of
    // its size.
    font.SetDpi(zarizeni ? zarizeni->logicalDpiY() : 96);
    font.SetName(pismo);
    font.SetHeight(aPlatno->TransMonXSingle(velikostPisma));
    font.SetStyle(tucne, kurziva);
    QFont qf = zarizeni ? QFont(font.Handle(), zarizeni) : font.Handle();
    qf.setUnderline(podtrzene);
    qf.setStrikeOut(skrtnute);
    fRodina = font.Rodina();
    // Line height and baseline come from the font as a whole and not from the single lines, so the
    // spacing stays even when one line holds taller glyphs than another.
    const qreal vyskaRadku = font.Height();
    const qreal uctarie = vyskaRadku * font.Baseline();
    // The vertical scale may be negative, as project y runs up and pixel y down; the box needs
    // plain sizes.
    fPole = QSizeF(std::fabs(aPlatno->TransMonXSingle(sirkaPole)), std::fabs(aPlatno->TransMonYSingle(vyskaPole)));

    QTextOption volby;
    Qt::Alignment zarovnani = Qt::AlignLeft;
    if (alignX == 1) zarovnani = Qt::AlignHCenter;
    else if (alignX == 2) zarovnani = Qt::AlignRight;
    else if (alignX == 3) zarovnani = Qt::AlignJustify;
    volby.setAlignment(zarovnani);
    switch (aZalamovani) {
    case zlNezalamovat:
        volby.setWrapMode(QTextOption::NoWrap);
        break;
    case zlCelaSlova:
        // Only between words; a word wider than the box runs over it.
        volby.setWrapMode(QTextOption::WordWrap);
        break;
    case zlZalomit:
    case zlNouzoveZlomit:
    default:
        // Between words, and inside a word that is wider than the box by itself.
        volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        break;
    }
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        QString upraveny = text;
        // The pair is replaced first, or a Windows line end would become two breaks. QTextLayout
        // breaks lines at the LineSeparator character, not at a newline, hence the second step.
        upraveny.replace(QLatin1String("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        upraveny.replace(QLatin1Char('\n'), QChar::LineSeparator);
        fTextLayout.setText(upraveny);
    } else {
        fTextLayout.setText(text);
    }
    fTextLayout.setFont(qf);
    fTextLayout.setTextOption(volby);
    fTextLayout.setCacheEnabled(true);

    const qreal rozestup = vyskaRadku * aRadkovaniKoeficient;
    fTextLayout.beginLayout();
    int n = 0;
    for (;;) {
        QTextLine radek = fTextLayout.createLine();
        if (!radek.isValid()) break;
        radek.setLineWidth(fPole.width());
        // setPosition places the top of a line, so its ascent is taken off to bring the baseline
        // where it belongs. With a spacing of 20, a baseline offset of 15 and an ascent of 12, the
        // second line gets its top at 23 and its baseline at 35.
        radek.setPosition(QPointF(0, n * rozestup + uctarie - radek.ascent()));
        ++n;
    }
    fTextLayout.endLayout();
    fRadku = n;
    const qreal celkem = n * rozestup;
    qreal posun = 0;
    // A box 100 high with 60 of text shifts the lines by 40 to sit at the bottom, or by 20 to sit
    // in the middle. Text taller than its box gives a negative shift and runs out over the top.
    if (alignY == 1) posun = fPole.height() - celkem;
    else if (alignY == 2) posun = (fPole.height() - celkem) / 2;
    qreal vlevo = 0, sirka = 0, sirkaSMezerami = 0;
    bool prvni = true;
    for (int i = 0; i < n; ++i) {
        QTextLine radek = fTextLayout.lineAt(i);
        radek.setPosition(radek.position() + QPointF(0, posun));
        const QRectF r = radek.naturalTextRect();
        // The first line sets the left edge without a comparison; otherwise the initial 0 would
        // win over centred or right-aligned lines, which begin further right.
        if (prvni || r.left() < vlevo) vlevo = r.left();
        prvni = false;
        sirka = std::max(sirka, radek.naturalTextWidth());
        sirkaSMezerami = std::max(sirkaSMezerami, radek.horizontalAdvance());
    }
    fObsah = QRectF(vlevo, posun, sirka, celkem);
    fSirkaSMezerami = sirkaSMezerami;
    fPlatne = true;
}

tUniCanvasTextMetrics tUniCanvasTextLayout_Painter::Metrics() {
    // Worked out at the first call and kept. Until the layout is complete and has a drawing
    // context, the result is returned with Ready still false, which callers have to test.
    if (fMetrics.Ready || !fPlatne || !Platno) return fMetrics;
    fMetrics.Left = X1 + Platno->TransPrjXSingle(fObsah.left());
    fMetrics.Top = Y1 + Platno->TransPrjYSingle(fObsah.top());
    fMetrics.Width = Platno->TransPrjXSingle(fObsah.width());
    fMetrics.WidthIncludingWhiteSpace = Platno->TransPrjXSingle(fSirkaSMezerami);
    // The height drops the sign that the opposite directions of pixel y and project y bring in.
    // Top above keeps it, so a block pushed down in its box gets a lower project y.
    fMetrics.Height = std::fabs(Platno->TransPrjYSingle(fObsah.height()));
    fMetrics.LineCount = fRadku;
    fMetrics.Ready = true;
    return fMetrics;
}

// ---- gradient brush ----

tUniCanvasLinearGradientBrush_Painter::tUniCanvasLinearGradientBrush_Painter(
    tPlatno *aPlatno, double sx, double sy, double ex, double ey, const tUniCanvasGradientStopCollection *stops)
    : tUniCanvasLinearGradientBrush(aPlatno, sx, sy, ex, ey, stops) {
    // The stops are copied because the base class only points to a collection it does not own, and
    // the Qt brush is built later, at its first use.
    if (stops) fKopieZastavek = stops->Stops();
}

void tUniCanvasLinearGradientBrush_Painter::ChangeDirection(double aStartX, double aStartY, double aEndX,
                                                            double aEndY) {
    tUniCanvasLinearGradientBrush::ChangeDirection(aStartX, aStartY, aEndX, aEndY);
    // A brush already built gets new end points only; its stops, with the opacity worked into
    // them, stay. One not yet built takes the new ends from the fields when LinearGradientBrush is
    // first called.
    if (fBrush && Platno) {
        double a, b, c, d;
        Platno->TransMonXyDouble(StartX, StartY, a, b);
        Platno->TransMonXyDouble(EndX, EndY, c, d);
        QLinearGradient g = *static_cast<const QLinearGradient *>(fBrush->gradient());
        g.setStart(a, b);
        g.setFinalStop(c, d);
        fBrush = QBrush(g);
    }
}

// Builds the brush at the first call and keeps it. The canvas opacity of that moment goes into the
// stops: a stop with alpha 0.8 under an opacity of 0.5 ends up at 0.4, and a later SetOpacity does
// not alter it.
const QBrush &tUniCanvasLinearGradientBrush_Painter::LinearGradientBrush() {
    if (fBrush) return *fBrush;
    double a = 0, b = 0, c = 1, d = 0;
    float opacity = 1;
    if (Platno) {
        Platno->TransMonXyDouble(StartX, StartY, a, b);
        Platno->TransMonXyDouble(EndX, EndY, c, d);
        if (Platno->UniCanvas) opacity = Platno->UniCanvas->Opacity();
    }
    QLinearGradient g(a, b, c, d);
    g.setSpread(QGradient::PadSpread);
    for (const auto &z : fKopieZastavek) {
        QColor barva = RPainter::BgraToQColor(z.ColorBgra);
        barva.setAlphaF(barva.alphaF() * opacity);
        // QGradient accepts positions from 0 to 1 only and ignores others, so a stop beyond the
        // range is moved to its end.
        g.setColorAt(std::clamp<qreal>(z.Position, 0, 1), barva);
    }
    fBrush = QBrush(g);
    return *fBrush;
}

// ---- canvas ----

tHtwPainterCanvas::tHtwPainterCanvas(QPaintDevice *aZarizeni, tPlatno *aPlatno, const QRect &aRect)
    : tUniCanvas(aPlatno), fRect(aRect) {
    fRDirect2DMain.CreateRenderTargetOnly_Dc(aZarizeni, aRect);
    fRenderTarget = fRDirect2DMain.RenderTarget();
    // Room for a full buffer is taken at once, so that collecting points up to the flush does not
    // reallocate.
    for (auto &b : fPointBuf) b.reserve(kVelikostBufferu);
    VyhlazovaniZapnout();
    CreateD2Objects();
}

tHtwPainterCanvas::tHtwPainterCanvas(QPainter *aRenderTarget, tPlatno *aPlatno) : tUniCanvas(aPlatno) {
    fRDirect2DMain.AssignRenderTarget(aRenderTarget);
    fRenderTarget = fRDirect2DMain.RenderTarget();
    fRect = fRDirect2DMain.Rect();
    for (auto &b : fPointBuf) b.reserve(kVelikostBufferu);
    VyhlazovaniZapnout();
    CreateD2Objects();
}

// Each open clip stands for a save() on its painter, and the matching restore() has to come while
// that painter still exists.
tHtwPainterCanvas::~tHtwPainterCanvas() {
    while (!fClipStack.empty()) ClipReset();
    // A painter must not stay active on an image that is being destroyed, which would happen when
    // the canvas goes away in the middle of a cache picture.
    if (fD2CacheRenderTarget && fD2CacheRenderTarget->isActive()) fD2CacheRenderTarget->end();
    ReleaseD2Objects();
}

// Only a canvas that owns its painter, and is not just drawing the cache, gets a new target;
// otherwise just the rectangle changes. The pen and brush objects are bound to one painter, so
// they are made again together with it.
void tHtwPainterCanvas::BindDC(QPaintDevice *aZarizeni, const QRect &aRect) {
    fRect = aRect;
    if (fRDirect2DMain.VlastniPainter() && !fDrawingToCache) {
        fRDirect2DMain.CreateRenderTargetOnly_Dc(aZarizeni, aRect);
        fRenderTarget = fRDirect2DMain.RenderTarget();
        CreateD2Objects();
    }
}

// Makes the painter-side pen and brush for the current target and hooks them to the canvas ones.
// Both handlers run once at the end, because XXPen and Brush may have been set before anybody
// listened. Without a target nothing is made, and the handlers return at once on the missing
// objects.
void tHtwPainterCanvas::CreateD2Objects() {
    ReleaseD2Objects();
    if (!fRenderTarget) return;
    fD2Pen = std::make_unique<TRPainterPen>(fRenderTarget);
    fD2Brush = std::make_unique<TRPainterBrush>(fRenderTarget);
    XXPen.OnChange = [this](tRPen &) { PenChanged(); };
    Brush.OnChange = [this](tUniCanvasBrush &) { BrushChanged(); };
    PenChanged();
    BrushChanged();
}

void tHtwPainterCanvas::ReleaseD2Objects() {
    fD2Pen.reset();
    fD2Brush.reset();
    fPeroPouzite = fStetecPouzity = false;
    fGradient = false;
}

void tHtwPainterCanvas::PenChanged() {
    if (!fD2Pen) return;
    // The opacity is worked into the colour here and in BrushChanged, which is why SetOpacity has
    // to run both handlers again.
    fD2Pen->SetColorBgra(Barva::ColorNaBgraAlfa(XXPen.Color(), fOpacity));
    fD2Pen->SetWidth(XXPen.Width());
    fD2Pen->SetStyle(XXPen.Style());
    fD2Pen->SetLineJoinsRounded(XXPen.LineJoinsRounded());
    fD2Pen->SetDashCapsRounded(XXPen.DashCapsRounded());
    // Dashes stored from an earlier use must not show under another style, so they are passed on
    // for psUserStyle only.
    fD2Pen->SetUserDashes(XXPen.Style() == psUserStyle ? XXPen.UserDashes() : std::vector<float>());
    fPeroPouzite = false;
}

void tHtwPainterCanvas::BrushChanged() {
    if (!fD2Brush) return;
    fD2Brush->SetHandle(nullptr);  // any change of the brush ends a gradient
    fGradient = false;
    fD2Brush->SetColorBgra(Barva::ColorNaBgraAlfa(Brush.Color(), fOpacity));
    fD2Brush->SetStyle(Brush.Style());
    fStetecPouzity = false;
}

void tHtwPainterCanvas::SetOpacity(float value) {
    const float predtim = fOpacity;
    tUniCanvas::SetOpacity(value);
    // Compared after the base class has limited the value: setting 1.5 on an opacity of 1 is no
    // change. Returning here also keeps a gradient in use, which BrushChanged would end.
    if (fOpacity == predtim) return;
    PenChanged();
    BrushChanged();
}

// Hands the pen to the painter only when it does not hold it already, so a run of lines in one pen
// sets it once. PenChanged clears the flag, and the next line brings the new pen over.
void tHtwPainterCanvas::PripravPero() {
    if (fPeroPouzite) return;
    fRenderTarget->setPen(fD2Pen->QtPen());
    fPeroPouzite = true;
}

void tHtwPainterCanvas::PripravStetec() {
    if (fStetecPouzity) return;
    // A gradient fills even under the clear style, so both must be tested before the brush is
    // switched off.
    if (fD2Brush->Style() == bsClear && !fGradient)
        fRenderTarget->setBrush(Qt::NoBrush);
    else
        fRenderTarget->setBrush(fD2Brush->Handle());
    fStetecPouzity = true;
}

// Sets the painter up for one shape, with or without fill and outline. Where a part is unwanted
// the painter gets NoPen or NoBrush in place of the canvas's own; the flag falls with it, so that
// the next shape that needs the real one sets it again.
void tHtwPainterCanvas::PripravPeroIStetec(bool vyplnit, bool obrys) {
    if (obrys) {
        PripravPero();
    } else if (fPeroPouzite || fRenderTarget->pen().style() != Qt::NoPen) {
        fRenderTarget->setPen(Qt::NoPen);
        fPeroPouzite = false;
    }
    if (vyplnit) {
        PripravStetec();
    } else {
        fRenderTarget->setBrush(Qt::NoBrush);
        fStetecPouzity = false;
    }
}

// False means that neither a fill nor an outline would show, and the caller leaves the shape out.
bool tHtwPainterCanvas::PripravPlochu() {
    const bool vyplnit = fGradient || fD2Brush->Style() != bsClear;
    const bool obrys = XXPen.Style() != psClear;
    if (!vyplnit && !obrys) return false;
    PripravPeroIStetec(vyplnit, obrys);
    return true;
}

void tHtwPainterCanvas::BeginDraw() {
    if (fRDirect2DMain.BeginDraw()) {
        // The painter may have begun anew with its default pen, brush and render hints, so all
        // three count as not yet set.
        fPeroPouzite = fStetecPouzity = false;
        VyhlazovaniAplikovat();
    }
    tUniCanvas::BeginDraw();
}

void tHtwPainterCanvas::VyprazdniBuffery() {
    // PointBuffered_Flush works on the active buffer only, so each index is made active in turn
    // and the caller's choice put back. The field is set directly, without the virtual
    // SetActiveBuffer.
    const int aktivni = fActiveBuffer;
    for (int i = 0; i < int(fPointBuf.size()); ++i) {
        fActiveBuffer = i;
        PointBuffered_Flush();
    }
    fActiveBuffer = aktivni;
}

// The buffers go out before the clips are taken off, so that collected points are still cut by the
// clip in force, and both come before the painter ends.
void tHtwPainterCanvas::EndDraw() {
    // Both buffers: what a caller collected and forgot to flush is still drawn.
    VyprazdniBuffery();
    while (!fClipStack.empty()) ClipReset();
    EndDrawResult = fRDirect2DMain.EndDraw() ? 0 : -1;
    tUniCanvas::EndDraw();
}

void tHtwPainterCanvas::VyhlazovaniAplikovat() {
    // Hints can be set only on an active painter. On an inactive one the wish stays in
    // fAntiAliasing, and BeginDraw applies it.
    if (!fRenderTarget || !fRenderTarget->isActive()) return;
    fRenderTarget->setRenderHint(QPainter::Antialiasing, fAntiAliasing);
    fRenderTarget->setRenderHint(QPainter::TextAntialiasing, true);
}

bool tHtwPainterCanvas::VyhlazovaniNastavit(bool aHodnota) {
    const bool predtim = fAntiAliasing;
    if (aHodnota == predtim) return predtim;
    tUniCanvas::VyhlazovaniNastavit(aHodnota);
    VyhlazovaniAplikovat();
    return predtim;
}

void tHtwPainterCanvas::SetTargetToCache() {
    // When the switch is refused or fails, fDrawingToCache stays false and drawing goes on to the
    // main target; a following SetTargetToMain then finds nothing to do.
    if (fDrawingToCache || fD2MainRenderTarget || !Kresli()) return;
    const QSize velikost = fRect.size().isValid() ? fRect.size() : fRDirect2DMain.Size();
    if (velikost.isEmpty()) return;
    // At the target's own pixel density, so that pasting the cache loses no sharpness on
    // a high-resolution screen.
    const qreal hustota = fRenderTarget->device() ? fRenderTarget->device()->devicePixelRatioF() : 1;
    // For 800 x 600 at a density of 2 the image has 1600 x 1200 pixels, while the painter still
    // works in coordinates of 800 x 600, the same as on the main target.
    fCacheObraz = std::make_unique<QImage>(velikost * hustota, QImage::Format_ARGB32_Premultiplied);
    fCacheObraz->setDevicePixelRatio(hustota);
    fCacheObraz->fill(Qt::transparent);
    fD2CacheRenderTarget = std::make_unique<QPainter>();
    if (!fD2CacheRenderTarget->begin(fCacheObraz.get())) {
        fD2CacheRenderTarget.reset();
        fCacheObraz.reset();
        return;
    }
    tUniCanvas::SetTargetToCache();
    fD2MainRenderTarget = fRenderTarget;
    fRenderTarget = fD2CacheRenderTarget.get();
    // The cache painter is a new one and knows neither the pen nor the brush that the main painter
    // held.
    fPeroPouzite = fStetecPouzity = false;
    VyhlazovaniAplikovat();
}

void tHtwPainterCanvas::SetTargetToMain() {
    if (!fDrawingToCache) return;
    // Points collected so far belong to the cache picture, so they are drawn before its painter
    // ends.
    VyprazdniBuffery();
    // Clips pushed on the cache target end with it.
    while (!fClipStack.empty() && fClipStack.back() == fD2CacheRenderTarget.get()) ClipReset();
    if (fD2CacheRenderTarget) {
        // The painter has to end before the image is moved out of its place, as it would otherwise
        // still be drawing on it.
        fD2CacheRenderTarget->end();
        fD2CacheRenderTarget.reset();
        fRenderTarget = fD2MainRenderTarget;
        fD2MainRenderTarget = nullptr;
        fPeroPouzite = fStetecPouzity = false;
        VyhlazovaniAplikovat();
        fD2CacheBitmap = std::move(*fCacheObraz);
        fCacheObraz.reset();
    }
    tUniCanvas::SetTargetToMain();
}

void tHtwPainterCanvas::DrawCacheBitmap() {
    if (fD2CacheBitmap.isNull() || !Kresli()) return;
    // The cache already holds finished colours, so it is pasted at full opacity; the painter's own
    // value is put back afterwards.
    const qreal o = fRenderTarget->opacity();
    fRenderTarget->setOpacity(1);
    fRenderTarget->drawImage(QPointF(0, 0), fD2CacheBitmap);
    fRenderTarget->setOpacity(o);
}

void tHtwPainterCanvas::DeleteCache() {
    tUniCanvas::DeleteCache();
    fD2CacheBitmap = QImage();
}

void tHtwPainterCanvas::Clear(TAlphaColor aColor) {
    if (!Kresli()) return;
    const auto rezim = fRenderTarget->compositionMode();
    // Source mode replaces the pixels together with their alpha. With ordinary blending, clearing
    // to a transparent colour would leave the old picture in place.
    fRenderTarget->setCompositionMode(QPainter::CompositionMode_Source);
    const QSize velikost = fRect.size().isValid() ? fRect.size() : fRDirect2DMain.Size();
    fRenderTarget->fillRect(QRect(QPoint(0, 0), velikost), RPainter::BgraToQColor(aColor));
    fRenderTarget->setCompositionMode(rezim);
}

// Turns project points into device pixels in fBody, a buffer shared by all shapes, so the result
// holds only until the next call. With PosunX = 100, fKX = 2 and PlusX = 5, x = 110 becomes (110 -
// 100) * 2 + 5 = 25. The caller checks the pointer and the count beforehand.
void tHtwPainterCanvas::TransformujBody(const tBod *body, int pocet) {
    fBody.resize(pocet);
    const tPlatno &p = *fPlatno;
    const double kx = p.fKX, ky = p.fKY, px = p.PosunX, py = p.PosunY, plx = p.PlusX, ply = p.PlusY;
    QPointF *cil = fBody.data();
    for (int i = 0; i < pocet; ++i) cil[i] = QPointF((body[i].xx - px) * kx + plx, (body[i].yy - py) * ky + ply);
}

namespace {
// A PDF page finer than this keeps a shape's points in whole device pixels (a twelfth of a
// millimetre or less); a coarser one keeps every digit.
constexpr int kNejmeneDpiMistne = 300;
// Fewer points than this are not worth the transformation the writer puts before them.
constexpr int kNejmeneBoduMistne = 6;
bool gMistneNaPdf = true;
}  // namespace

void tHtwPainterCanvas::PovolitMistneNaPdf(bool zapnout) { gMistneNaPdf = zapnout; }
bool tHtwPainterCanvas::MistneNaPdfPovoleno() { return gMistneNaPdf; }

// The PDF writer puts nine digits into the page for every coordinate. A shape of many points
// (a crown's outline, a path's edge) goes in from an origin of its own, its points in whole
// device pixels of a few digits each; and every copy of one symbol becomes the very same bytes,
// which the writer's compression packs to nearly nothing and passes over quickly.
bool tHtwPainterCanvas::MistneNaPdf(int pocetBodu) const {
    // The answer depends on the pen and brush the painter holds at the moment, so PripravPero or
    // PripravPlochu has to run before this test.
    if (!gMistneNaPdf || pocetBodu < kNejmeneBoduMistne) return false;
    const QPaintEngine *e = fRenderTarget->paintEngine();
    if (!e || e->type() != QPaintEngine::Pdf || !fRenderTarget->device() ||
        fRenderTarget->device()->logicalDpiX() < kNejmeneDpiMistne)
        return false;
    // A hairline is drawn through the transformation point by point all the same; a pattern,
    // a picture or a gradient of the fill (or of the pen) would move with the origin.
    const QPen &pero = fRenderTarget->pen();
    if (pero.style() != Qt::NoPen && (pero.isCosmetic() || pero.brush().style() != Qt::SolidPattern)) return false;
    const Qt::BrushStyle stetec = fRenderTarget->brush().style();
    return stetec == Qt::NoBrush || stetec == Qt::SolidPattern;
}

// Works on fBody in place and passes the number of points left to kresli. The origin is taken by
// value because callers pass fBody[0], which the loop overwrites.
void tHtwPainterCanvas::KresliOdPocatku(QPointF pocatek, int nejmene, const std::function<void(int)> &kresli) {
    // In whole pixels many points of a fine outline fall onto the straight line between their
    // neighbours, going on the same way, or onto the pixel before: such a point changes
    // nothing of the shape (nor of a dash pattern, which runs on along the path) and is left
    // out. A turn back stays.
    QPointF *b = fBody.data();
    const int n = int(fBody.size());
    int m = 0;
    for (int i = 0; i < n; ++i) {
        // With the origin at (100.3, 50.2), the point (103.9, 50.4) becomes (4, 0). Both
        // comparisons below may be exact, since only whole numbers enter them.
        const QPointF p(std::round(b[i].x() - pocatek.x()), std::round(b[i].y() - pocatek.y()));
        if (m > 0 && p == b[m - 1]) continue;
        if (m > 1) {
            const double ax = b[m - 1].x() - b[m - 2].x(), ay = b[m - 1].y() - b[m - 2].y();
            const double bx = p.x() - b[m - 1].x(), by = p.y() - b[m - 1].y();
            // The same direction means a zero cross product and a positive dot product. For (0,0),
            // (2,1), (4,2) these are 2*1 - 1*2 = 0 and 2*2 + 1*1 = 5, so (4,2) takes the place of
            // (2,1). A turn back makes the second one negative.
            if (ax * by == ay * bx && ax * bx + ay * by > 0) {
                b[m - 1] = p;
                continue;
            }
        }
        b[m++] = p;
    }
    // A shape shrunk to a pixel keeps the points the painter expects (it draws the same dot
    // or nothing of them as before).
    for (; m < std::min(n, nejmene); ++m) b[m] = b[m - 1];
    const QTransform puvodni = fRenderTarget->worldTransform();
    // In Qt the left factor acts first: the points move to their origin, then the transformation
    // set before applies.
    fRenderTarget->setWorldTransform(QTransform::fromTranslate(pocatek.x(), pocatek.y()) * puvodni);
    kresli(m);
    fRenderTarget->setWorldTransform(puvodni);
}

void tHtwPainterCanvas::Line(double x1, double y1, double x2, double y2) {
    if (!Kresli()) return;
    const tPlatno &p = *fPlatno;
    if (p.ObdelnikJeMimoLimity(x1, y1, x2, y2)) return;
    if (XXPen.Style() == psClear) return;
    PripravPero();
    double ax, ay, bx, by;
    p.TransMonXyDouble(x1, y1, ax, ay);
    p.TransMonXyDouble(x2, y2, bx, by);
    fRenderTarget->drawLine(QLineF(ax, ay, bx, by));
}

// The pen is set before MistneNaPdf looks at it. At least two points are kept for the painter when
// the line shrinks to one pixel.
void tHtwPainterCanvas::PolyLine(const tBod *body, int pocetBodu) {
    if (!Kresli() || !body || pocetBodu < 2) return;
    if (fPlatno->KlasifikujBody(body, pocetBodu).Celkova() != 0) return;
    if (XXPen.Style() == psClear) return;
    PripravPero();
    TransformujBody(body, pocetBodu);
    if (MistneNaPdf(pocetBodu)) {
        KresliOdPocatku(fBody[0], 2, [&](int m) { fRenderTarget->drawPolyline(fBody.constData(), m); });
        return;
    }
    fRenderTarget->drawPolyline(fBody.constData(), pocetBodu);
}

// True for a visible pen no wider than 1 that is cosmetic or meets a painter with no scaling or
// turning. PolyPolyLine draws segment by segment in the other cases.
bool tHtwPainterCanvas::CaryJednotliveVJednomVolani() const {
    const QPen &pero = fRenderTarget->pen();
    if (pero.style() == Qt::NoPen || pero.widthF() > 1) return false;
    return pero.isCosmetic() || fRenderTarget->deviceTransform().type() <= QTransform::TxTranslate;
}

// Hatches come here with hundreds of lines: drawn through one painter call when that draws
// the very same pixels, instead of paying the painter's set-up for every short line.
void tHtwPainterCanvas::PolyPolyLine(const tBod *body, const int *pocty, unsigned pocetSegmentu) {
    if (!body || !pocty || !Kresli() || XXPen.Style() == psClear) return;
    PripravPero();
    if (!CaryJednotliveVJednomVolani()) {
        tUniCanvas::PolyPolyLine(body, pocty, pocetSegmentu);
        return;
    }
    const tPlatno &p = *fPlatno;
    // This buffer is shared with PointBuffered_Flush, so it is emptied before use, not after.
    fUsecky.clear();
    int zacatek = 0;
    for (unsigned s = 0; s < pocetSegmentu; ++s) {
        const int n = pocty[s];
        for (int i = 1; i < n; ++i) {
            const tBod &a = body[zacatek + i - 1], &b = body[zacatek + i];
            // Each line is left out on its own, as Line leaves it out.
            if (p.ObdelnikJeMimoLimity(a.xx, a.yy, b.xx, b.yy)) continue;
            double ax, ay, bx, by;
            p.TransMonXyDouble(a.xx, a.yy, ax, ay);
            p.TransMonXyDouble(b.xx, b.yy, bx, by);
            fUsecky.emplace_back(ax, ay, bx, by);
        }
        // The start moves on by the whole count, also when some lines of the segment were left
        // out. A negative count moves it by nothing.
        zacatek += std::max(n, 0);
    }
    if (!fUsecky.empty()) fRenderTarget->drawLines(fUsecky.data(), int(fUsecky.size()));
}

// Filled by the even-odd rule, so where an outline crosses itself the doubly enclosed part stays
// empty. A polygon that shrinks to one pixel still passes three points to the painter.
void tHtwPainterCanvas::Polygon(const tBod *body, int pocetBodu) {
    if (!Kresli() || !body || pocetBodu < 3) return;
    if (fPlatno->KlasifikujBody(body, pocetBodu).Celkova() != 0) return;
    if (!PripravPlochu()) return;
    TransformujBody(body, pocetBodu);
    if (MistneNaPdf(pocetBodu)) {
        KresliOdPocatku(fBody[0], 3, [&](int m) { fRenderTarget->drawPolygon(fBody.constData(), m, Qt::OddEvenFill); });
        return;
    }
    fRenderTarget->drawPolygon(fBody.constData(), pocetBodu, Qt::OddEvenFill);
}

void tHtwPainterCanvas::PolygonWithHoles(const std::vector<const tBod *> &body, const std::vector<int> &pocetBodu) {
    if (!Kresli()) return;
    // Should the two lists differ in length, the shorter one decides. One visible ring is enough
    // for all to be drawn, and rings of fewer than three points are left out in both passes.
    const size_t kruhu = std::min(body.size(), pocetBodu.size());
    bool nejakyViditelny = false;
    for (size_t i = 0; i < kruhu && !nejakyViditelny; ++i)
        if (body[i] && pocetBodu[i] >= 3 && fPlatno->KlasifikujBody(body[i], pocetBodu[i]).Celkova() == 0)
            nejakyViditelny = true;
    if (!nejakyViditelny || !PripravPlochu()) return;
    QPainterPath cesta;
    cesta.setFillRule(Qt::OddEvenFill);
    for (size_t i = 0; i < kruhu; ++i) {
        if (!body[i] || pocetBodu[i] < 3) continue;
        // The path copies the points, so the next ring may overwrite fBody.
        TransformujBody(body[i], pocetBodu[i]);
        cesta.addPolygon(fBody);
        cesta.closeSubpath();
    }
    fRenderTarget->drawPath(cesta);
}

void tHtwPainterCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    // Wholly outside the limits, as lines are: the painter would stroke the whole outline
    // only to clip it away, and a plan holds many small circles outside the view.
    if (!Kresli() || fPlatno->ObdelnikJeMimoLimity(x1, y1, x2, y2) || !PripravPlochu()) return;
    double cx, cy;
    fPlatno->TransMonXyDouble((x1 + x2) / 2, (y1 + y2) / 2, cx, cy);
    // The corners may come in any order and the vertical scale may be negative, so the radii are
    // made positive.
    const double rx = std::fabs(fPlatno->TransMonXSingle((x2 - x1) / 2));
    const double ry = std::fabs(fPlatno->TransMonYSingle((y2 - y1) / 2));
    // Its four curves from its centre in sixteenths of a device pixel: short whole numbers, and
    // every circle of one size the same bytes. The pen widens as the units shrink.
    if (MistneNaPdf(kNejmeneBoduMistne)) {
        constexpr double kDilku = 16, kKappa = 0.5522847498;
        const double sx = std::round(rx * kDilku), sy = std::round(ry * kDilku);
        // The control points of a quarter ellipse lie this fraction of the radius along its
        // tangents. A radius of 10 pixels gives sx = 160 and kx = 88 (88.37 rounded).
        const double kx = std::round(sx * kKappa), ky = std::round(sy * kKappa);
        QPainterPath cesta;
        cesta.moveTo(sx, 0);
        cesta.cubicTo(sx, ky, kx, sy, 0, sy);
        cesta.cubicTo(-kx, sy, -sx, ky, -sx, 0);
        cesta.cubicTo(-sx, -ky, -kx, -sy, 0, -sy);
        cesta.cubicTo(kx, -sy, sx, -ky, sx, 0);
        cesta.closeSubpath();
        const QTransform puvodni = fRenderTarget->worldTransform();
        // A copy, since pen() returns a reference to the pen that setPen below replaces.
        const QPen pero = fRenderTarget->pen();
        if (pero.style() != Qt::NoPen) {
            QPen sirsi(pero);
            // A pen 2 wide is set to 32 units, which the scale of 1/16 brings back to 2.
            sirsi.setWidthF(pero.widthF() * kDilku);
            fRenderTarget->setPen(sirsi);
        }
        // Shrinks the units to pixels and moves them to the centre: the point (160, 0) lands at cx
        // + 10, cy.
        fRenderTarget->setWorldTransform(QTransform(1 / kDilku, 0, 0, 1 / kDilku, cx, cy) * puvodni);
        fRenderTarget->drawPath(cesta);
        fRenderTarget->setWorldTransform(puvodni);
        if (pero.style() != Qt::NoPen) fRenderTarget->setPen(pero);
        return;
    }
    fRenderTarget->drawEllipse(QPointF(cx, cy), rx, ry);
}

void tHtwPainterCanvas::Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) {
    if (!Kresli() || XXPen.Style() == psClear) return;
    // The whole ellipse outside the limits: no part of the arc shows.
    if (fPlatno->ObdelnikJeMimoLimity(cx - std::fabs(rx), cy - std::fabs(ry), cx + std::fabs(rx), cy + std::fabs(ry)))
        return;
    double sweep = endAngle - startAngle;
    // An end before the start goes on through the zero angle: from 3/2 pi to 1/2 pi the difference
    // is -pi, so the sweep becomes pi.
    if (sweep < 0) sweep += 2 * M_PI;
    double dx, dy;
    fPlatno->TransMonXyDouble(cx, cy, dx, dy);
    const double drx = std::fabs(fPlatno->TransMonXSingle(rx)), dry = std::fabs(fPlatno->TransMonYSingle(ry));
    const QRectF obdelnik(dx - drx, dy - dry, 2 * drx, 2 * dry);
    QPainterPath cesta;
    // The path has to begin on the ellipse, or arcTo would join its start to the origin by a line.
    // Qt also counts these angles counter-clockwise, so they need no change of sign.
    cesta.arcMoveTo(obdelnik, startAngle * kStupnu);
    cesta.arcTo(obdelnik, startAngle * kStupnu, sweep * kStupnu);
    // drawPath would also fill the open arc with the brush, so the brush is taken off.
    PripravPeroIStetec(false, true);
    fRenderTarget->drawPath(cesta);
}

// Unlike the polygon of the base class this draws no outline. The rectangle is normalised because
// the corners may come in any order and y changes direction on the way to pixels.
void tHtwPainterCanvas::FillRectangle(double x1, double y1, double x2, double y2) {
    if (!Kresli()) return;
    if (fD2Brush->Style() == bsClear && !fGradient) return;
    double ax, ay, bx, by;
    fPlatno->TransMonXyDouble(x1, y1, ax, ay);
    fPlatno->TransMonXyDouble(x2, y2, bx, by);
    fRenderTarget->fillRect(QRectF(QPointF(ax, ay), QPointF(bx, by)).normalized(), fD2Brush->Handle());
}

// ---- points and buffers ----

void tHtwPainterCanvas::PripravPeroBodu() {
    // Takes the colour of the canvas pen but a fixed width of 1, so the painter no longer holds
    // the canvas pen and the flag must fall.
    fRenderTarget->setPen(QPen(RPainter::BgraToQColor(fD2Pen->ColorBgra()), 1, Qt::SolidLine, Qt::FlatCap));
    fPeroPouzite = false;
}

void tHtwPainterCanvas::KresliBod(double x, double y) {
    double px, py;
    fPlatno->TransMonXyDouble(x, y, px, py);
    // A line one pixel long with flat ends covers a single dot; a line of no length might not be
    // drawn at all.
    fRenderTarget->drawLine(QLineF(px, py, px + 1, py));
}

void tHtwPainterCanvas::Point(double x, double y) {
    if (!Kresli()) return;
    PripravPeroBodu();
    KresliBod(x, y);
}

// Hatch dots come here by the hundred: the pen is set once for all of them.
void tHtwPainterCanvas::PolyPoints(const tBod *body, unsigned pocetBodu) {
    if (!body || !Kresli()) return;
    // Without anti-aliasing a dot that lies between pixels is not spread faintly over its
    // neighbours.
    const bool predtim = VyhlazovaniVypnout();
    PripravPeroBodu();
    for (unsigned i = 0; i < pocetBodu; ++i) KresliBod(body[i].xx, body[i].yy);
    VyhlazovaniNastavit(predtim);
}

void tHtwPainterCanvas::PointBuffered_Start(TColor aBarva, bool aVyhlazovani) {
    // Points still waiting in this buffer are dropped, not drawn, so a caller that wants them
    // flushes first. Colour and smoothing are kept per buffer and used at the flush.
    fPointBuf[fActiveBuffer].clear();
    fPointBufBarvy[fActiveBuffer] = aBarva;
    fPointBufVyhlazovani[fActiveBuffer] = aVyhlazovani;
}

void tHtwPainterCanvas::PointBuffered_Point(double x, double y) {
    auto &buf = fPointBuf[fActiveBuffer];
    // A point takes two entries, so the flush comes while both still fit and the buffer does not
    // grow past kVelikostBufferu. The reference stays good, because the flush clears the same
    // vector.
    if (int(buf.size()) >= kVelikostBufferu - 1) PointBuffered_Flush();
    double px, py;
    fPlatno->TransMonXyDouble(x, y, px, py);
    // The same position twice is a segment of no length, which the flush stretches into a dot when
    // the pen has round caps.
    buf.emplace_back(px, py);
    buf.emplace_back(px, py);
}

void tHtwPainterCanvas::PointBuffered_Point5(double x, double y) {
    auto &buf = fPointBuf[fActiveBuffer];
    if (int(buf.size()) > kVelikostBufferu - 4) PointBuffered_Flush();
    double px, py;
    fPlatno->TransMonXyDouble(x, y, px, py);
    // Two crossing arms, each two pixels long, so one mark takes four entries and needs the larger
    // reserve tested above.
    buf.emplace_back(px - 1, py);
    buf.emplace_back(px + 1, py);
    buf.emplace_back(px, py - 1);
    buf.emplace_back(px, py + 1);
}

// Lines share the buffer with the points, so they take the colour given to PointBuffered_Start and
// the pen width in force at the flush, not that of this moment.
void tHtwPainterCanvas::LineBuffered(double x1, double y1, double x2, double y2) {
    const tPlatno &p = *fPlatno;
    if (p.ObdelnikJeMimoLimity(x1, y1, x2, y2)) return;
    auto &buf = fPointBuf[fActiveBuffer];
    if (int(buf.size()) >= kVelikostBufferu - 1) PointBuffered_Flush();
    double ax, ay, bx, by;
    p.TransMonXyDouble(x1, y1, ax, ay);
    p.TransMonXyDouble(x2, y2, bx, by);
    buf.emplace_back(ax, ay);
    buf.emplace_back(bx, by);
}

void tHtwPainterCanvas::PointBuffered_Flush() {
    auto &buf = fPointBuf[fActiveBuffer];
    if (buf.empty()) return;
    if (Kresli()) {
        const bool vyhlazovani = VyhlazovaniNastavit(fPointBufVyhlazovani[fActiveBuffer]);
        // The colour is changed on the painter-side pen only. XXPen does not know of it and no
        // handler runs, so the old colour must be put back below and the flag cleared again.
        const TAlphaColor barvaPera = fD2Pen->ColorBgra();
        fD2Pen->SetColorBgra(Barva::ColorNaBgraAlfa(fPointBufBarvy[fActiveBuffer], fOpacity));
        fPeroPouzite = false;
        fUsecky.clear();
        if (fD2Pen->DashCapsRounded()) {
            // Round caps reach half a width beyond each end, so a zero-length pair is a dot
            // and a cross arm covers its end pixels. Thin pens in Qt skip zero-length
            // lines, so the caps are drawn as part of the segment instead.
            const qreal pul = fD2Pen->Width() / 2;
            QPen pero = fD2Pen->QtPen();
            pero.setCapStyle(Qt::FlatCap);
            fRenderTarget->setPen(pero);
            for (size_t i = 0; i + 1 < buf.size(); i += 2) {
                QPointF a = buf[i], b = buf[i + 1];
                const QPointF d = b - a;
                const qreal delka = std::hypot(d.x(), d.y());
                // With a pen 2 wide, the line (0,0)-(4,0) is drawn as (-1,0)-(5,0). A dot at (3,3)
                // has no direction and becomes the horizontal line (2,3)-(4,3).
                const QPointF u = delka > 0 ? d / delka * pul : QPointF(pul, 0);
                fUsecky.emplace_back(a - u, b + u);
            }
        } else {
            PripravPero();
            // Without round caps a segment of no length covers nothing and is left out.
            for (size_t i = 0; i + 1 < buf.size(); i += 2)
                if (buf[i] != buf[i + 1]) fUsecky.emplace_back(buf[i], buf[i + 1]);
        }
        fRenderTarget->drawLines(fUsecky.data(), int(fUsecky.size()));
        fD2Pen->SetColorBgra(barvaPera);
        fPeroPouzite = false;
        VyhlazovaniNastavit(vyhlazovani);
    }
    // Emptied even when nothing could be drawn, or the buffer would go on growing past its limit.
    buf.clear();
}

// ---- text ----

std::unique_ptr<tUniCanvasTextLayout> tHtwPainterCanvas::CreateTextLayout(
    double x1, double y1, double sirkaPole, double vyskaPole, double velikostPisma, double uhel, uint8_t alignX,
    uint8_t alignY, const QString &pismo, bool tucne, bool kurziva, bool podtrzene, bool skrtnute, const QString &text,
    bool aOriznout, tZalamovani aZalamovani, double aRadkovaniKoeficient) {
    // Callers get null for such a size; DrawTextLayout accepts null and draws nothing.
    if (velikostPisma <= 0) return nullptr;
    // The font is resolved for the target current at this moment, and the layout keeps that
    // resolution.
    const QPaintDevice *zarizeni = fRenderTarget ? fRenderTarget->device() : nullptr;
    return std::make_unique<tUniCanvasTextLayout_Painter>(fPlatno, x1, y1, sirkaPole, vyskaPole, velikostPisma, uhel,
                                                          alignX, alignY, pismo, tucne, kurziva, podtrzene, skrtnute,
                                                          text, aOriznout, aZalamovani, aRadkovaniKoeficient, zarizeni);
}

// True only when the text surely misses the picture; in doubt the answer is false and the text is
// drawn. The transformation t is the one DrawTextLayout is about to add to the painter's own.
bool tHtwPainterCanvas::TextMijiObraz(tUniCanvasTextLayout_Painter &layout, const QTransform &t, bool orizni) const {
    // Only a picture of pixels has bounds that every drawing stays in; a recording or a
    // printer keeps all.
    const QPaintDevice *zarizeni = fRenderTarget->device();
    if (!zarizeni) return false;
    const int typ = zarizeni->devType();
    if (typ != QInternal::Image && typ != QInternal::Pixmap && typ != QInternal::Widget) return false;
    // Letters reach beyond their lines' boxes by their overhangs, accents and underlines,
    // well within two lines' height.
    const qreal okraj = 2 * QFontMetricsF(layout.TextLayout().font()).height() + 2;
    // A font 20 high gives a margin of 2 * 20 + 2 = 42 pixels on each side.
    QRectF text = layout.ObsahZarizeni().adjusted(-okraj, -okraj, okraj, okraj);
    if (orizni) text &= QRectF(QPointF(-1, -1), layout.PoleZarizeni() + QSizeF(2, 2));
    if (text.isEmpty()) return false;
    const QTransform celkova = t * fRenderTarget->combinedTransform();
    QRectF obraz(0, 0, zarizeni->width(), zarizeni->height());
    if (fRenderTarget->hasClipping())
        obraz &= fRenderTarget->combinedTransform().mapRect(fRenderTarget->clipBoundingRect()).adjusted(-1, -1, 1, 1);
    return !celkova.mapRect(text).intersects(obraz);
}

void tHtwPainterCanvas::DrawTextLayout(tUniCanvasTextLayout *aTextLayout, TColor barva, double aXScale) {
    // A layout made by another back end gives null here and is passed over.
    auto *layout = dynamic_cast<tUniCanvasTextLayout_Painter *>(aTextLayout);
    if (!layout || !Kresli()) return;
    double ox, oy;
    fPlatno->TransMonXyDouble(layout->X1, layout->Y1, ox, oy);
    const bool otocit = std::fabs(layout->UhelRad) > 1e-6;
    const bool natahnout = aXScale > 0 && aXScale != 1;
    const bool orizni = layout->Oriznout();
    // The last step added acts first on the points: the text is stretched, then turned, then moved
    // to its corner. The angle is negated because Qt turns clockwise on the screen and UhelRad
    // counter-clockwise.
    QTransform t;
    t.translate(ox, oy);
    if (otocit) t.rotate(-layout->UhelRad * kStupnu);
    if (natahnout) t.scale(aXScale, 1);
    // Large letters are filled as outlines, glyph by glyph, even where the picture does not
    // reach: a text that lands wholly outside it is passed over (a large title block seen up
    // close shows few of its cells' texts).
    if (TextMijiObraz(*layout, t, orizni)) return;
    fRenderTarget->setPen(RPainter::BgraToQColor(Barva::ColorNaBgra(barva)));
    fPeroPouzite = false;
    // Plain text only needs an offset, which spares the cost of saving and restoring the painter.
    if (!otocit && !natahnout && !orizni) {
        layout->TextLayout().draw(fRenderTarget, QPointF(ox, oy));
        return;
    }
    fRenderTarget->save();
    fRenderTarget->setWorldTransform(t, true);
    // Set after the transformation, so the clipping box is stretched and turned together with the
    // text.
    if (orizni) fRenderTarget->setClipRect(QRectF(QPointF(0, 0), layout->PoleZarizeni()), Qt::IntersectClip);
    layout->TextLayout().draw(fRenderTarget, QPointF(0, 0));
    fRenderTarget->restore();
    fStetecPouzity = false;
}

// ---- gradients ----

std::unique_ptr<tUniCanvasLinearGradientBrush> tHtwPainterCanvas::CreateLinearGradientBrush(
    double startX, double startY, double endX, double endY, const tUniCanvasGradientStopCollection *stops) {
    return std::make_unique<tUniCanvasLinearGradientBrush_Painter>(fPlatno, startX, startY, endX, endY, stops);
}

// The gradient fills shapes until the colour, style or opacity really changes, or until this is
// called with null or a foreign brush, which brings back the plain brush from the canvas settings.
void tHtwPainterCanvas::ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush *brush) {
    if (!fD2Brush) return;
    auto *gradient = dynamic_cast<tUniCanvasLinearGradientBrush_Painter *>(brush);
    if (gradient) {
        fD2Brush->SetHandle(&gradient->LinearGradientBrush());
        fGradient = true;
    } else {
        fD2Brush->SetHandle(nullptr);
        fD2Brush->SetColorBgra(Barva::ColorNaBgraAlfa(Brush.Color(), fOpacity));
        fD2Brush->SetStyle(Brush.Style());
        fGradient = false;
    }
    fStetecPouzity = false;
}

// ---- bitmaps ----

tHtwPainterCanvas::tUmisteni tHtwPainterCanvas::SpocitejUmisteni(double x1, double y1, double sirka, double vyska,
                                                                 double uhelRad, double stredX, double stredY) const {
    // Works out where a picture lands: its unturned rectangle and the centre of rotation in device
    // pixels, and whether it shows at all. Visibility is judged by the box around the turned
    // corners: a picture 10 wide and 2 high turned by 90 degrees about its corner takes up 2 by
    // 10.
    tUmisteni u;
    double ax, ay, bx, by;
    fPlatno->TransMonXyDouble(x1, y1, ax, ay);
    fPlatno->TransMonXyDouble(x1 + sirka, y1 - vyska, bx, by);
    u.Obdelnik = QRectF(QPointF(ax, ay), QPointF(bx, by));
    fPlatno->TransMonXyDouble(stredX, stredY, ax, ay);
    u.Kotva = QPointF(ax, ay);
    tBod rohy[4] = {{x1, y1}, {x1 + sirka, y1}, {x1 + sirka, y1 - vyska}, {x1, y1 - vyska}};
    Vzorce::OtocBody(rohy, 4, {stredX, stredY}, uhelRad);
    double minX = rohy[0].xx, maxX = minX, minY = rohy[0].yy, maxY = minY;
    for (const tBod &b : rohy) {
        minX = std::min(minX, b.xx);
        maxX = std::max(maxX, b.xx);
        minY = std::min(minY, b.yy);
        maxY = std::max(maxY, b.yy);
    }
    // A picture of no width or height counts as invisible, so callers need no test of their own.
    u.Viditelne = maxX - minX != 0 && maxY - minY != 0 && !fPlatno->ObdelnikMinMaxJeMimoLimity(minX, minY, maxX, maxY);
    return u;
}

void tHtwPainterCanvas::KresliUmistenou(const QImage &obraz, const tUmisteni &u, double uhelRad,
                                        const QPointF &stredOtaceni, const QRectF &zdroj) {
    fRenderTarget->save();
    // The opacity is set on the painter here, since a picture uses neither the pen nor the brush
    // colour that carries it elsewhere.
    fRenderTarget->setOpacity(fOpacity);
    fRenderTarget->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (std::fabs(uhelRad) > 1e-12) {
        QTransform t;
        // Moves the centre to the origin, turns and moves back, read from the last step to the
        // first; the centre itself stays where it was.
        t.translate(stredOtaceni.x(), stredOtaceni.y());
        t.rotate(-uhelRad * kStupnu);
        t.translate(-stredOtaceni.x(), -stredOtaceni.y());
        fRenderTarget->setWorldTransform(t, true);
    }
    // A null source rectangle stands for the whole picture.
    if (zdroj.isNull())
        fRenderTarget->drawImage(u.Obdelnik, obraz);
    else
        fRenderTarget->drawImage(u.Obdelnik, obraz, zdroj);
    fRenderTarget->restore();
    fPeroPouzite = fStetecPouzity = false;
}

void tHtwPainterCanvas::DrawBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska,
                                   double uhelRad) {
    if (!Kresli() || bitmap.isNull()) return;
    const tUmisteni u = SpocitejUmisteni(x1, y1, sirka, vyska, uhelRad, x1, y1);
    if (u.Viditelne) KresliUmistenou(bitmap, u, uhelRad, u.Kotva);
}

void tHtwPainterCanvas::DrawFreeBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska,
                                       double uhelRad) {
    DrawBitmap(bitmap, x1, y1, sirka, vyska, uhelRad);
}

void tHtwPainterCanvas::DrawImage2(const QImage *bitmapa32, double x1, double y1, double sirka, double vyska,
                                   double uhelRad) {
    if (!Kresli() || !bitmapa32 || bitmapa32->width() <= 0 || bitmapa32->height() <= 0) return;
    const int w = bitmapa32->width(), h = bitmapa32->height();
    if (w <= kMaxDlazdice && h <= kMaxDlazdice) {
        DrawBitmap(*bitmapa32, x1, y1, sirka, vyska, uhelRad);
        return;
    }
    double kx, ky;
    fPlatno->TransMonXyDouble(x1, y1, kx, ky);
    // All tiles turn about the corner of the whole picture; turned about their own corners they
    // would fall apart.
    const QPointF kotva(kx, ky);
    // Tiles must meet exactly: without anti-aliasing every pixel belongs to one tile.
    const bool vyhlazovani = VyhlazovaniVypnout();
    for (int radek = 0; radek < h; radek += kMaxDlazdice) {
        const int th = std::min(kMaxDlazdice, h - radek);
        for (int sloupec = 0; sloupec < w; sloupec += kMaxDlazdice) {
            const int tw = std::min(kMaxDlazdice, w - sloupec);
            // Counted from the whole picture, not by adding up tile sizes, so a tile ends where
            // the next begins. In a picture 4000 pixels and 20 units wide, column 1000 starts at
            // x1 + 5.
            const double tx = x1 + sirka * sloupec / w, ty = y1 - vyska * radek / h;
            const tUmisteni u = SpocitejUmisteni(tx, ty, sirka * tw / w, vyska * th / h, uhelRad, x1, y1);
            if (!u.Viditelne) continue;
            KresliUmistenou(*bitmapa32, u, uhelRad, kotva, QRectF(sloupec, radek, tw, th));
        }
    }
    VyhlazovaniNastavit(vyhlazovani);
}

void tHtwPainterCanvas::DrawPng(const QImage &png, QImage &bmpCache, double x1, double y1, double sirka,
                                double vyska, double uhelRad, TAlphaColor aTintColor) {
    if (!Kresli()) return;
    const tUmisteni u = SpocitejUmisteni(x1, y1, sirka, vyska, uhelRad, x1, y1);
    if (!u.Viditelne) return;
    // A bitmap already in bmpCache is used without comparing it with png, so the caller must keep
    // one cache for one picture. Pictures out of view returned above and cost no conversion.
    if (bmpCache.isNull()) bmpCache = RPainter::PngNaBitmapu(png);
    if (bmpCache.isNull()) return;
    const QRectF &r = u.Obdelnik;
    // Copies are made at the target's own pixels only: a printer, a PDF, a scaled painter or
    // a high-density screen get the picture itself at their finer resolution.
    const QPaintDevice *zarizeni = fRenderTarget->device();
    const bool pixelyCile = zarizeni && fRenderTarget->paintEngine() &&
                            fRenderTarget->paintEngine()->type() == QPaintEngine::Raster &&
                            zarizeni->devicePixelRatio() == 1 &&
                            fRenderTarget->worldTransform().type() <= QTransform::TxTranslate;
    // The size is rounded to whole pixels, so 23.6 x 11.2 asks for a copy of 24 x 11. Mirrored or
    // huge rectangles skip the store, and a null from it leads on to the slower ways below.
    const QImage *hotova = pixelyCile && r.width() > 0 && r.height() > 0 && r.width() < 1e5 && r.height() < 1e5
                               ? tZmenseneObrazky::VlaknoveKopie().Zmensena(bmpCache, int(std::lround(r.width())),
                                                                           int(std::lround(r.height())), aTintColor)
                               : nullptr;
    if (hotova && std::fabs(uhelRad) <= 1e-12) {
        // Unturned, the copy of this size is only copied onto the target: no scaling per plant.
        const qreal kryti = fRenderTarget->opacity();
        // Only the opacity differs from what the painter holds, so it is changed and put back by
        // hand instead of through a full save and restore.
        if (kryti != qreal(fOpacity)) fRenderTarget->setOpacity(fOpacity);
        fRenderTarget->drawImage(r.topLeft(), *hotova);
        if (kryti != qreal(fOpacity)) fRenderTarget->setOpacity(kryti);
        return;
    }
    if (hotova) {
        KresliUmistenou(*hotova, u, uhelRad, u.Kotva);
        return;
    }
    if (aTintColor == 0) {
        KresliUmistenou(bmpCache, u, uhelRad, u.Kotva);
        return;
    }
    // Tinting works on a converted copy, so bmpCache keeps the untinted picture for other tints.
    // This copy is made anew at each call.
    QImage obarveny = bmpCache.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < obarveny.height(); ++y)
        RPainter::TintPixels(reinterpret_cast<uint32_t *>(obarveny.scanLine(y)), obarveny.width(), aTintColor);
    KresliUmistenou(obarveny, u, uhelRad, u.Kotva);
}

// ---- scaled copies of pictures ----

const QImage *tZmenseneObrazky::Zmensena(const QImage &zdroj, int sirka, int vyska, TAlphaColor tint) {
    if (zdroj.isNull() || sirka < 1 || vyska < 1) return nullptr;
    // The cache key of a QImage changes when its pixels are modified, so an altered picture gets a
    // new copy and does not find the old one.
    const tKlic klic{zdroj.cacheKey(), sirka, vyska, tint};
    if (const auto it = fKopie.find(klic); it != fKopie.end()) return &it->second;
    // The first factor is widened before multiplying, as large sizes would overflow an int. A copy
    // of 100 x 50 counts as 20000 bytes.
    const qsizetype bajtu = qsizetype(sirka) * vyska * 4;
    if (bajtu > fRozpocet) return nullptr;
    // When the budget would be exceeded, the whole store is emptied, not just its oldest copies.
    // Pointers returned earlier end with it, so a caller must use its copy before asking for
    // another.
    if (fBajtu + bajtu > fRozpocet) Vymaz();
    QImage kopie = zdroj.scaled(sirka, vyska, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (kopie.isNull()) return nullptr;
    if (tint != 0) {
        // The grey of every pixel is taken from its own colour, not the one premultiplied by alpha.
        kopie = kopie.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < kopie.height(); ++y)
            RPainter::TintPixels(reinterpret_cast<uint32_t *>(kopie.scanLine(y)), kopie.width(), tint);
    }
    // Qt's raster painter blends this format fastest, and the copy is made once but drawn many
    // times.
    kopie = kopie.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    fBajtu += bajtu;
    return &fKopie.emplace(klic, std::move(kopie)).first->second;
}

void tZmenseneObrazky::Vymaz() {
    fKopie.clear();
    fBajtu = 0;
}

tZmenseneObrazky &tZmenseneObrazky::VlaknoveKopie() {
    // Each thread has a store and a budget of its own, so no locking is needed.
    thread_local tZmenseneObrazky kopie;
    return kopie;
}

// The target rectangle is given in device pixels, so it goes neither through tPlatno nor through
// the test against the limits. Rotation is about its top-left corner.
void tHtwPainterCanvas::DrawBitmapDirect(const QImage &bitmap, float cilX1, float cilY1, float cilSirka,
                                         float cilVyska, double uhelRad, int zdrojX1, int zdrojY1, int zdrojSirka,
                                         int zdrojVyska) {
    if (!Kresli() || bitmap.isNull()) return;
    // The source part is cut to the bitmap.
    QRect zdroj(zdrojX1, zdrojY1, zdrojSirka, zdrojVyska);
    zdroj = zdroj.intersected(bitmap.rect());
    if (zdroj.isEmpty()) return;
    tUmisteni u;
    u.Obdelnik = QRectF(cilX1, cilY1, cilSirka, cilVyska);
    KresliUmistenou(bitmap, u, uhelRad, QPointF(cilX1, cilY1), QRectF(zdroj));
}

// ---- clips ----

void tHtwPainterCanvas::ClipSet(const tBod *body, int pocetBodu) {
    if (!Kresli()) return;
    fRenderTarget->save();
    // The painter is remembered with its clip, so that ClipReset restores the one that was saved
    // even if the target has been switched since.
    fClipStack.push_back(fRenderTarget);
    ++fClipDepth;
    QPainterPath cesta;
    cesta.setFillRule(Qt::OddEvenFill);
    if (body && pocetBodu >= 3) {
        TransformujBody(body, pocetBodu);
        cesta.addPolygon(fBody);
        cesta.closeSubpath();
    }
    // A degenerate outline encloses nothing: it clips everything, and its ClipReset still
    // pops only this clip.
    fRenderTarget->setClipPath(cesta, Qt::IntersectClip);
    fPeroPouzite = fStetecPouzity = false;
}

void tHtwPainterCanvas::ClipReset() {
    if (fClipStack.empty()) return;
    QPainter *p = fClipStack.back();
    fClipStack.pop_back();
    if (fClipDepth > 0) --fClipDepth;
    // restore() brings back the pen, brush and render hints of the time of ClipSet along with the
    // clip, so both flags fall and the smoothing now wanted is applied again.
    if (p && p->isActive()) p->restore();
    fPeroPouzite = fStetecPouzity = false;
    VyhlazovaniAplikovat();
}
