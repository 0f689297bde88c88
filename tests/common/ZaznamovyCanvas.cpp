/*
 * Keeps drawing calls as records, each with typed fields and one readable line of text, so that a
 * test can compare what was drawn without any pixels. A drawing method takes a snapshot of the
 * pen, brush and opacity from Novy, adds its points in device units and hands the record to Uloz,
 * which writes the line and appends it in call order. Text takes two steps: CreateTextLayout keeps
 * the attributes and the measuring function installed at that moment, and DrawTextLayout records
 * them. The measuring function is shared by all canvases and is swapped by the lifetime of a
 * tMetrikyZaznamu.
 */
#include "ZaznamovyCanvas.h"

#include "MetrikyZaznamu.h"

#include <cmath>

namespace {
// Rounds to hundredths so that tiny floating-point differences don't change a line: 12.3456 gives
// "12.35", and 2.50 gives "2.5", as the 'g' format drops trailing zeros.
QString Cislo(double v) {
    double r = std::round(v * 100) / 100;
    // Rounding -0.004 gives negative zero, which compares equal to 0; assigning a plain 0 drops
    // its sign.
    if (r == 0) r = 0;  // no "-0"
    return QString::number(r, 'g', 12);
}
QString Bod(const QPointF &p) { return QStringLiteral("(%1,%2)").arg(Cislo(p.x()), Cislo(p.y())); }
// Pads with zeros on the left to at least mist digits: 255 with 6 gives "0000FF".
QString Hex(uint32_t v, int mist) { return QStringLiteral("%1").arg(v, mist, 16, QLatin1Char('0')).toUpper(); }
const char *StylPera(TPenStyle s) {
    // Indexed by the value of the pen style, so the order here must follow that of TPenStyle up to
    // psAlternate.
    static const char *jmena[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear", "insideframe", "user",
                                  "alternate"};
    return s <= psAlternate ? jmena[s] : "?";
}
}  // namespace

class tZaznamovyTextLayout : public tUniCanvasTextLayout {
public:
    using tUniCanvasTextLayout::tUniCanvasTextLayout;
    QString Text, Pismo;
    double Velikost = 0;
    bool Tucne = false, Kurziva = false;
    uint8_t ZarovnaniX = 0, ZarovnaniY = 0;
    tZalamovani Zalamovani = zlNezalamovat;
    // A copy held by the layout, so it can still measure after the tMetrikyZaznamu that supplied
    // it is gone.
    std::function<tUniCanvasTextMetrics(const QString &, double)> Merit;
    tUniCanvasTextMetrics Metrics() override {
        // Measures once and then returns the stored result, so changing Text or Velikost after the
        // first measurement has no effect. With no measuring function the metrics come back as
        // they are, not marked Ready.
        if (fMetrics.Ready || !Merit) return fMetrics;
        fMetrics = Merit(Text, Velikost);
        // The measuring function knows only the text and its size, so its result is moved by the
        // layout's origin: Left 2 with X1 10 becomes 12.
        fMetrics.Left += X1;
        fMetrics.Top += Y1;
        fMetrics.Ready = true;
        return fMetrics;
    }
};

QPointF tZaznamovyCanvas::Zarizeni(double x, double y) const {
    double dx = x, dy = y;
    // Without fPlatno the coordinates are recorded unchanged.
    if (fPlatno) fPlatno->TransMonXyDouble(x, y, dx, dy);
    return {dx, dy};
}

// Copies the drawing state at the time of the call, so later changes to the pen or brush don't
// reach the record. Both flags are ignored here; those given to Uloz decide what the line shows.
tZaznamovyCanvas::tZaznam tZaznamovyCanvas::Novy(const QString &druh, bool, bool) const {
    tZaznam z;
    z.Druh = druh;
    z.Pero = Barva::ColorNaBgraAlfa(XXPen.Color(), fOpacity);
    z.SirkaPera = XXPen.Width();
    z.StylPera = XXPen.Style();
    z.Stetec = Brush.Color();
    z.StylStetce = Brush.Style();
    z.Kryti = fOpacity;
    return z;
}

// Builds the line in a fixed order: kind, points, quoted text, pen, brush. Pen and brush appear
// only when their flag is set, though the record's fields hold them either way.
void tZaznamovyCanvas::Uloz(tZaznam z, bool pero, bool stetec) {
    QStringList casti{z.Druh};
    for (const QPointF &p : z.Body) casti << Bod(p);
    if (!z.Text.isEmpty()) casti << QStringLiteral("\"%1\"").arg(z.Text);
    if (pero) casti << QStringLiteral("pero %1 %2 %3").arg(Hex(z.Pero, 8), Cislo(z.SirkaPera), StylPera(z.StylPera));
    if (stetec)
        casti << QStringLiteral("stetec %1 %2")
                     .arg(Hex(uint32_t(z.Stetec) & 0xFFFFFF, 6), z.StylStetce == bsClear ? "clear" : "solid");
    z.Radek = casti.join(QLatin1Char(' '));
    fZaznamy.push_back(std::move(z));
}

QStringList tZaznamovyCanvas::Radky() const {
    QStringList l;
    for (const auto &z : fZaznamy) l << z.Radek;
    return l;
}

std::vector<tZaznamovyCanvas::tZaznam> tZaznamovyCanvas::Druhu(const QString &druh) const {
    std::vector<tZaznam> v;
    for (const auto &z : fZaznamy)
        if (z.Druh == druh) v.push_back(z);
    return v;
}

void tZaznamovyCanvas::Clear(TAlphaColor aColor) {
    tZaznam z = Novy(QStringLiteral("Clear"), false, false);
    z.Text = Hex(aColor, 8);
    Uloz(z, false, false);
}

void tZaznamovyCanvas::Line(double x1, double y1, double x2, double y2) {
    tZaznam z = Novy(QStringLiteral("Line"), true, false);
    z.Body = {Zarizeni(x1, y1), Zarizeni(x2, y2)};
    Uloz(z, true, false);
}

void tZaznamovyCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    tZaznam z = Novy(QStringLiteral("Ellipse"), true, true);
    z.Body = {Zarizeni(x1, y1), Zarizeni(x2, y2)};
    Uloz(z, true, true);
}

void tZaznamovyCanvas::Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) {
    tZaznam z = Novy(QStringLiteral("Arc"), true, false);
    z.Body = {Zarizeni(cx, cy)};
    // The second entry is not a point but the two radii in device units, made positive because an
    // axis scale may be negative. Without fPlatno only the centre is stored.
    if (fPlatno) z.Body.emplace_back(std::fabs(fPlatno->TransMonXDouble(rx)), std::fabs(ry * fPlatno->fKY));
    z.Uhel = startAngle;
    // The signed sweep, not normalised: from 3 to 1 gives -2.
    z.Hodnota = endAngle - startAngle;
    z.Text = QStringLiteral("%1..%2").arg(Cislo(startAngle), Cislo(endAngle));
    Uloz(z, true, false);
}

void tZaznamovyCanvas::PolyLine(const tBod *body, int pocetBodu) {
    // A null array leaves no record, whereas a count of zero leaves one without points.
    if (!body) return;
    tZaznam z = Novy(QStringLiteral("PolyLine"), true, false);
    for (int i = 0; i < pocetBodu; ++i) z.Body.push_back(Zarizeni(body[i].xx, body[i].yy));
    Uloz(z, true, false);
}

void tZaznamovyCanvas::Polygon(const tBod *body, int pocetBodu) {
    if (!body) return;
    tZaznam z = Novy(QStringLiteral("Polygon"), true, true);
    for (int i = 0; i < pocetBodu; ++i) z.Body.push_back(Zarizeni(body[i].xx, body[i].yy));
    Uloz(z, true, true);
}

void tZaznamovyCanvas::PolygonWithHoles(const std::vector<const tBod *> &body, const std::vector<int> &pocetBodu) {
    tZaznam z = Novy(QStringLiteral("PolygonWithHoles"), true, true);
    // Only rings that have both an array and a count are read, so vectors of unequal length are
    // cut to the shorter one.
    const size_t n = std::min(body.size(), pocetBodu.size());
    for (size_t r = 0; r < n; ++r) {
        if (!body[r]) continue;
        // Rings lie one after another in Body, and these counts tell them apart: counts 4 and 3
        // mean seven points, with the second ring starting at index 4. A null ring is left out of
        // both.
        z.PoctyBodu.push_back(pocetBodu[r]);
        for (int i = 0; i < pocetBodu[r]; ++i) z.Body.push_back(Zarizeni(body[r][i].xx, body[r][i].yy));
    }
    Uloz(z, true, true);
}

void tZaznamovyCanvas::Point(double x, double y) {
    tZaznam z = Novy(QStringLiteral("Point"), true, false);
    z.Body = {Zarizeni(x, y)};
    Uloz(z, true, false);
}

void tZaznamovyCanvas::Point5(double x, double y) {
    tZaznam z = Novy(QStringLiteral("Point5"), true, false);
    z.Body = {Zarizeni(x, y)};
    Uloz(z, true, false);
}

std::unique_ptr<tUniCanvasTextLayout> tZaznamovyCanvas::CreateTextLayout(
    double x1, double y1, double sirkaPole, double vyskaPole, double velikostPisma, double uhel, uint8_t alignX,
    uint8_t alignY, const QString &pismo, bool tucne, bool kurziva, bool, bool, const QString &text, bool,
    tZalamovani zalamovani, double) {
    // A size of zero or less gives no layout; DrawTextLayout accepts the null and records nothing.
    if (velikostPisma <= 0) return nullptr;
    auto l = std::make_unique<tZaznamovyTextLayout>(fPlatno, x1, y1, sirkaPole, vyskaPole, uhel);
    l->Text = text;
    l->Pismo = pismo;
    l->Velikost = velikostPisma;
    l->Tucne = tucne;
    l->Kurziva = kurziva;
    l->ZarovnaniX = alignX;
    l->ZarovnaniY = alignY;
    l->Zalamovani = zalamovani;
    l->Merit = tMetrikyZaznamu::Aktualni();
    return l;
}

void tZaznamovyCanvas::DrawTextLayout(tUniCanvasTextLayout *aTextLayout, TColor barva, double aXScale) {
    // A layout of another class gives null here too, as it lacks the fields to record.
    auto *l = dynamic_cast<tZaznamovyTextLayout *>(aTextLayout);
    if (!l) return;
    tZaznam z = Novy(QStringLiteral("Text"), false, false);
    z.Body = {Zarizeni(l->X1, l->Y1)};
    z.Text = l->Text;
    // The font size is scaled by the horizontal scale, like the box width below.
    z.Hodnota = fPlatno ? fPlatno->TransMonXDouble(l->Velikost) : l->Velikost;
    z.Uhel = l->UhelRad;
    // Replaces the brush colour from Novy, so for text this field holds the text colour.
    z.Stetec = barva;
    z.Tucne = l->Tucne;
    z.Kurziva = l->Kurziva;
    z.XScale = aXScale;
    z.ZarovnaniX = l->ZarovnaniX;
    z.ZarovnaniY = l->ZarovnaniY;
    z.SirkaPole = fPlatno ? fPlatno->TransMonXDouble(l->SirkaPole) : l->SirkaPole;
    z.Zalamovani = l->Zalamovani;
    Uloz(z, false, false);
    // Uloz builds its own line, so the font, size, angle and colour can only be appended to the
    // stored record, which is the last one.
    fZaznamy.back().Radek += QStringLiteral(" pismo %1 %2 uhel %3 barva %4")
                                 .arg(l->Pismo, Cislo(z.Hodnota), Cislo(l->UhelRad), Hex(uint32_t(barva) & 0xFFFFFF, 6));
}

void tZaznamovyCanvas::ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush *brush) {
    tZaznam z = Novy(QStringLiteral("Gradient"), false, false);
    // A null brush is still recorded, just without points.
    if (brush) z.Body = {Zarizeni(brush->StartX, brush->StartY), Zarizeni(brush->EndX, brush->EndY)};
    Uloz(z, false, false);
}

void tZaznamovyCanvas::DrawBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska,
                                  double uhelRad) {
    tZaznam z = Novy(QStringLiteral("Bitmap"), false, false);
    // The opposite corner is at y1 - vyska, as y grows upwards before the conversion: a 20 by 30
    // bitmap at (10,50) ends at (30,20).
    z.Body = {Zarizeni(x1, y1), Zarizeni(x1 + sirka, y1 - vyska)};
    z.Text = QStringLiteral("%1x%2").arg(bitmap.width()).arg(bitmap.height());
    z.Uhel = uhelRad;
    Uloz(z, false, false);
}

void tZaznamovyCanvas::DrawBitmapDirect(const QImage &bitmap, float cilX1, float cilY1, float cilSirka,
                                        float cilVyska, double uhelRad, int zdrojX1, int zdrojY1, int zdrojSirka,
                                        int zdrojVyska) {
    // Already in device units; the text names the source part of the bitmap.
    tZaznam z = Novy(QStringLiteral("Bitmap"), false, false);
    // Here y grows downwards, so the height is added, and the points skip Zarizeni, which would
    // convert them twice.
    z.Body = {QPointF(cilX1, cilY1), QPointF(cilX1 + cilSirka, cilY1 + cilVyska)};
    z.Text = QStringLiteral("%1x%2 [%3,%4 %5x%6]")
                 .arg(bitmap.width())
                 .arg(bitmap.height())
                 .arg(zdrojX1)
                 .arg(zdrojY1)
                 .arg(zdrojSirka)
                 .arg(zdrojVyska);
    z.Uhel = uhelRad;
    Uloz(z, false, false);
}

void tZaznamovyCanvas::ClipSet(const tBod *body, int pocetBodu) {
    tUniCanvas::ClipSet(body, pocetBodu);
    tZaznam z = Novy(QStringLiteral("ClipSet"), false, false);
    // Unlike PolyLine, a null array still leaves a record, without points, because the call has
    // already reached the base class.
    for (int i = 0; body && i < pocetBodu; ++i) z.Body.push_back(Zarizeni(body[i].xx, body[i].yy));
    Uloz(z, false, false);
}

void tZaznamovyCanvas::ClipReset() {
    tUniCanvas::ClipReset();
    Uloz(Novy(QStringLiteral("ClipReset"), false, false), false, false);
}

namespace {
// The one slot for the measuring function; being a local static, it is constructed on first use.
tMeritText &MeritTextu() {
    static tMeritText f;
    return f;
}
}  // namespace

// The previous function is saved before the new one replaces it, and the destructor puts it back.
// Nested objects must therefore end in reverse order: with B created inside A, the end of B
// restores A's function.
tMetrikyZaznamu::tMetrikyZaznamu(tMeritText merit) : fPredchozi(MeritTextu()) { MeritTextu() = std::move(merit); }
tMetrikyZaznamu::~tMetrikyZaznamu() { MeritTextu() = std::move(fPredchozi); }
// Returns a reference to the shared slot, so a caller that needs the function beyond the next swap
// must copy it, as CreateTextLayout does.
const tMeritText &tMetrikyZaznamu::Aktualni() { return MeritTextu(); }
