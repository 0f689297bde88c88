/*
 * Wraps Qt painters, brushes, pens and fonts so that the Qt objects are built when first asked for
 * and kept until a setting they depend on changes. Setters drop the kept object, and Handle or
 * QtPen builds it again. Fonts are resolved against a table of installed faces read from
 * fontconfig, whose design metrics turn a line height into an em size. A painter is either owned,
 * and then begun and ended here, or borrowed from a caller who does both. Separate functions
 * convert, tint and cut images.
 */
#include "canvas/RPainter.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPdfWriter>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

// ---- keys and metrics ----

TRPainterFontProperties TRPainterFontProperties::Create(const QString &aName, int aWeight, tStylPisma aStyle,
                                                        int aStretch) {
    TRPainterFontProperties p;
    p.NameOrig = aName;
    // The upper-case name serves for comparing and looking up; NameOrig keeps the spelling that
    // PrepareFontFilesMapping gives out.
    p.Name = aName.toUpper();
    p.Weight = aWeight;
    p.Style = aStyle;
    p.Stretch = aStretch;
    return p;
}

size_t qHash(const TRPainterFontProperties &k, size_t seed) {
    // NameOrig stays out of the hash, so keys that differ only in the case of the name hash alike.
    return qHashMulti(seed, k.Name.toUpper(), k.Weight, k.Stretch, int(k.Style));
}

void TRPainterFontMetrics::Clear() {
    RealWeight = 400;
    RealStretch = 5;
    RealStyle = spNormalni;
    designUnitsPerEm = 1024;
    lineGap = 0;
    ascent = 768;
    descent = 256;
    capHeight = 600;
    xHeight = 400;
    ComputeOtherData();
    FileName.clear();
}

void TRPainterFontMetrics::ComputeOtherData() {
    // The sum is the line height in design units, and the coefficients and offsets below are
    // fractions of it, measured from the top with the line gap placed above the ascent. For the
    // values of Clear it is 1024: the capitals take 600 / 1024 = 0.586 of the line and start at
    // 168 / 1024 = 0.164.
    TotalDesignUnits = int(lineGap) + ascent + descent;
    // With no em size there is nothing to divide by, so fixed proportions are used.
    if (designUnitsPerEm == 0) {
        TotalHeight = 1;
        CoefficientForCapHeight = 1;
        OffsetForCapHeight = 0;
        OffsetForBaseline = 0.5f;
        OffsetForMiddle = 0;
        return;
    }
    const float total = float(TotalDesignUnits);
    TotalHeight = total / designUnitsPerEm;
    if (capHeight > 0 && TotalDesignUnits > 0) {
        CoefficientForCapHeight = capHeight / total;
        OffsetForCapHeight = (lineGap + ascent - float(capHeight)) / total;
        // The middle of a capital letter lies half the cap height above the baseline: (768 - 300)
        // / 1024 = 0.457 for the values of Clear.
        OffsetForMiddle = (lineGap + ascent - capHeight / 2.0f) / total;
    } else {
        CoefficientForCapHeight = 1;
        OffsetForCapHeight = 0;
        OffsetForMiddle = 0;
    }
    OffsetForBaseline = TotalDesignUnits > 0 ? (lineGap + ascent) / total : 0.5f;
}

// ---- the table of substitute faces ----

QString NahradniPismo(const QString &aName) {
    // Faces the program and its data name, with the installed faces of the same metrics.
    // Only metric-compatible faces belong here: a text keeps its width and line breaks.
    // Any other missing face (Segoe UI, Tahoma, ...) counts as missing and is drawn with
    // the stand-in for Arial, so it does not run wider than where it was written.
    static const QHash<QString, QString> tabulka = {
        {QStringLiteral("ARIAL"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ARIAL NARROW"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("HELVETICA"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("TIMES NEW ROMAN"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("COURIER NEW"), QStringLiteral("Liberation Mono")},
    };
    // A name outside the table gives an empty string, which callers take as no substitute. Spaces
    // around the name and its case do not matter.
    return tabulka.value(aName.trimmed().toUpper());
}

// ---- font data ----

namespace {
// The family fontconfig answers for a face it does not know at all.
const QString &VychoziRodinaFontconfigu() {
    static const QString rodina = QFontInfo(QFont(QStringLiteral("Hortana Nonexistent Face 7f3c"))).family();
    return rodina;
}
}  // namespace

tRPainterFontData::tRPainterFontData() { FillData(); }

void tRPainterFontData::ClearData() {
    // The three containers belong together: fPoradi lists the keys of fData in the order they were
    // added, and fRodiny leads from an upper-case name to the spelling of the installed family.
    fData.clear();
    fRodiny.clear();
    fPoradi.clear();
}

namespace {
// Fontconfig has its own weight scale; its regular 80 becomes 400 and its bold 200 becomes 700,
// the numbers used in the keys.
int VahaZFontconfig(int fcWeight) { return int(FcWeightToOpenType(fcWeight)); }
int SirkaZFontconfig(int fcWidth) {
    // Upper bounds of the nine width classes in percent of normal: 100 gives class 5, 110 falls
    // under 113 and gives 6, and anything above 200 gives 9.
    static const int meze[] = {50, 63, 75, 87, 100, 113, 125, 150, 200};
    for (int i = 0; i < 9; ++i)
        if (fcWidth <= meze[i]) return i + 1;
    return 9;
}
tStylPisma StylZFontconfig(int slant) {
    if (slant == FC_SLANT_ITALIC) return spKurziva;
    if (slant == FC_SLANT_OBLIQUE) return spSikme;
    return spNormalni;
}
}  // namespace

void tRPainterFontData::FillData() {
    ClearData();
    // This loads a configuration separate from fontconfig's current one, so it is destroyed at the
    // end. If loading fails, the tables stay empty and no face counts as installed.
    FcConfig *konfigurace = FcInitLoadConfigAndFonts();
    if (!konfigurace) return;
    // A pattern without properties matches every font, so the list below covers all installed
    // ones.
    FcPattern *vzor = FcPatternCreate();
    FcObjectSet *objekty = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    FcFontSet *sada = FcFontList(konfigurace, vzor, objekty);
    if (sada) {
        for (int i = 0; i < sada->nfont; ++i) {
            FcPattern *p = sada->fonts[i];
            FcChar8 *rodina = nullptr, *soubor = nullptr;
            if (FcPatternGetString(p, FC_FAMILY, 0, &rodina) != FcResultMatch || !rodina) continue;
            // The string belongs to the font set, so it is copied before the set is destroyed.
            const QString nazev = QString::fromUtf8(reinterpret_cast<const char *>(rodina)).trimmed();
            if (nazev.isEmpty()) continue;
            // A property that the font does not give as an integer leaves its default here:
            // regular, upright and normal width.
            int vaha = FC_WEIGHT_REGULAR, sklon = FC_SLANT_ROMAN, sirka = FC_WIDTH_NORMAL;
            FcPatternGetInteger(p, FC_WEIGHT, 0, &vaha);
            FcPatternGetInteger(p, FC_SLANT, 0, &sklon);
            FcPatternGetInteger(p, FC_WIDTH, 0, &sirka);
            QString cesta;
            if (FcPatternGetString(p, FC_FILE, 0, &soubor) == FcResultMatch && soubor)
                cesta = QString::fromUtf8(reinterpret_cast<const char *>(soubor)).trimmed();
            const auto klic =
                TRPainterFontProperties::Create(nazev, VahaZFontconfig(vaha), StylZFontconfig(sklon), SirkaZFontconfig(sirka));
            tZaznam z;
            z.Klic = klic;
            // Only the key values and the file name are recorded at this point; GetMetrics reads
            // the design metrics when they are first asked for.
            z.Metriky.RealWeight = klic.Weight;
            z.Metriky.RealStretch = klic.Stretch;
            z.Metriky.RealStyle = klic.Style;
            z.Metriky.FileName = cesta;
            // The test has to precede the insertion, so a key enters fPoradi once. When two files
            // share a key, the later one replaces the record but keeps its place in the order.
            if (!fData.contains(klic)) fPoradi.push_back(klic);
            fData.insert(klic, z);
            fRodiny.insert(klic.Name, nazev);
        }
        FcFontSetDestroy(sada);
    }
    FcObjectSetDestroy(objekty);
    FcPatternDestroy(vzor);
    FcConfigDestroy(konfigurace);
}

bool tRPainterFontData::FontExists(const QString &aName) const { return fRodiny.contains(aName.trimmed().toUpper()); }

void tRPainterFontData::GetGdiFontData(const QString &aName, bool aBold, bool aItalic, bool &exists, int &weight,
                                       tStylPisma &style, int &stretch, QString &family) const {
    weight = aBold ? 700 : 400;
    style = aItalic ? spKurziva : spNormalni;
    stretch = 5;
    // Windows GDI holds at most 31 characters of a face name, so a longer name is cut the same way
    // before it is looked up.
    const QString jmeno = aName.left(31);
    const QString nahrada = NahradniPismo(jmeno);
    if (!nahrada.isEmpty() && FontExists(nahrada)) {
        exists = true;
        family = fRodiny.value(nahrada.toUpper());
        return;
    }
    if (!jmeno.trimmed().isEmpty()) {
        // The system's own substitution (fontconfig aliases) of the face name. Fontconfig
        // always names some family, for a face it does not know its default one: that
        // answer means the face is missing, unless the default family was asked for.
        QFont f(jmeno);
        f.setBold(aBold);
        f.setItalic(aItalic);
        const QString nalezena = QFontInfo(f).family();
        const bool jenVychozi = nalezena.compare(VychoziRodinaFontconfigu(), Qt::CaseInsensitive) == 0 &&
                                nalezena.compare(jmeno.trimmed(), Qt::CaseInsensitive) != 0;
        if (!nalezena.isEmpty() && !jenVychozi && FontExists(nalezena)) {
            exists = true;
            family = fRodiny.value(nalezena.toUpper());
            return;
        }
    }
    exists = false;
    const QString arial = NahradniPismo(QStringLiteral("Arial"));
    family = FontExists(arial) ? arial : QStringLiteral("Arial");
}

bool tRPainterFontData::FontExistsInGdi(const QString &aName, QString &aUseName) const {
    bool exists = false;
    int w = 400, s = 5;
    tStylPisma st = spNormalni;
    // aUseName receives a family in both cases; the result only tells whether it counts as the
    // asked face.
    GetGdiFontData(aName, false, false, exists, w, st, s, aUseName);
    return exists;
}

bool tRPainterFontData::NactiMetriky(const QString &soubor, const QString &family, int weight, tStylPisma style,
                                     int stretch, TRPainterFontMetrics &m) {
    QRawFont raw;
    // The font file is the exact source. When there is none or it cannot be loaded, Qt chooses a
    // font by family, weight and slant instead. The size of 64 is temporary.
    if (!soubor.isEmpty()) raw.loadFromFile(soubor, 64, QFont::PreferNoHinting);
    if (!raw.isValid()) {
        QFont f(family);
        f.setWeight(QFont::Weight(weight));
        f.setItalic(style != spNormalni);
        f.setPixelSize(64);
        f.setHintingPreference(QFont::PreferNoHinting);
        raw = QRawFont::fromFont(f);
    }
    if (!raw.isValid()) return false;
    const qreal em = raw.unitsPerEm();
    if (em <= 0) return false;
    // At a pixel size equal to the em, one pixel is one design unit, so the values read below are
    // design units. A font of 2048 units per em is measured at 2048 pixels. Hinting is off because
    // it would shift them.
    raw.setPixelSize(em);
    m.designUnitsPerEm = uint16_t(std::lround(em));
    m.ascent = uint16_t(std::lround(raw.ascent()));
    m.descent = uint16_t(std::lround(raw.descent()));
    m.lineGap = int16_t(std::lround(raw.leading()));
    m.capHeight = uint16_t(std::lround(raw.capHeight()));
    m.xHeight = uint16_t(std::lround(raw.xHeight()));
    m.RealWeight = weight;
    m.RealStretch = stretch;
    m.RealStyle = style;
    // Runs after the raw values are stored, since all ratios come from them.
    m.ComputeOtherData();
    return true;
}

bool tRPainterFontData::GetMetrics(const QString &aName, int aWeight, tStylPisma aStyle, int aStretch,
                                   TRPainterFontMetrics &metrics) {
    metrics.Clear();
    if (aName.isEmpty()) return false;
    const auto klic = TRPainterFontProperties::Create(aName, aWeight, aStyle, aStretch);
    auto it = fData.find(klic);
    // A record made from the font list has no metrics yet, so finding the key is not enough;
    // Nacteno marks those already measured.
    if (it != fData.end() && it->Nacteno) {
        metrics = it->Metriky;
        return true;
    }
    if (!FontExists(aName)) return false;
    const QString rodina = fRodiny.value(klic.Name);
    // The installed font of the family nearest to the asked weight, style and stretch.
    const tZaznam *nejlepsi = nullptr;
    int nejlepsiSkore = INT_MAX;
    for (const tZaznam &z : std::as_const(fData)) {
        if (z.Klic.Name != klic.Name) continue;
        // A wrong style costs 1000, each stretch step 100 and each unit of weight 1. Asking for
        // upright 700, an upright 400 scores 300 and an italic 700 scores 1000, so the upright
        // font wins.
        const int skore = std::abs(z.Klic.Weight - aWeight) + 1000 * (z.Klic.Style != aStyle) +
                          100 * std::abs(z.Klic.Stretch - aStretch);
        if (skore < nejlepsiSkore) {
            nejlepsiSkore = skore;
            // The pointer leads into fData and is used up before the insertion below, which may
            // move the records.
            nejlepsi = &z;
        }
    }
    TRPainterFontMetrics m;
    const QString soubor = nejlepsi ? nejlepsi->Metriky.FileName : QString();
    if (!NactiMetriky(soubor, rodina, nejlepsi ? nejlepsi->Klic.Weight : aWeight,
                      nejlepsi ? nejlepsi->Klic.Style : aStyle, nejlepsi ? nejlepsi->Klic.Stretch : aStretch, m))
        return false;
    // A record that came from the font list keeps its own file name, because the new record
    // replaces it and PrepareFontFilesMapping reads the name from there.
    if (it != fData.end()) m.FileName = it->Metriky.FileName;
    tZaznam z;
    z.Klic = klic;
    z.Metriky = m;
    z.Nacteno = true;
    // The iterator is compared before the insertion, which invalidates it. Only a key new to the
    // table is added to the order.
    if (it == fData.end()) fPoradi.push_back(klic);
    fData.insert(klic, z);
    metrics = m;
    return true;
}

void tRPainterFontData::PrepareFontFilesMapping(QHash<QString, QString> &aDest) const {
    aDest.clear();
    for (const auto &klic : fPoradi) {
        const tZaznam &z = fData[klic];
        if (z.Metriky.FileName.isEmpty()) continue;
        // Keyed by the bare file name in upper case, without its folder.
        const QString soubor = QFileInfo(z.Metriky.FileName).fileName().toUpper();
        // Several keys can share a file name; the first one in fPoradi wins. Walking that list
        // rather than the hash makes the choice follow the order of addition.
        if (!aDest.contains(soubor)) aDest.insert(soubor, z.Klic.NameOrig);
    }
}

namespace RPainter {
tRPainterFontData &GetFontData() {
    // The fonts are listed once, on first use, so a font installed later is not in the table.
    static tRPainterFontData data;
    return data;
}
const QHash<QString, QString> &FontFilesMapping() {
    // A snapshot taken on the first call; keys that GetMetrics adds later do not appear in it.
    static const QHash<QString, QString> mapovani = [] {
        QHash<QString, QString> h;
        GetFontData().PrepareFontFilesMapping(h);
        return h;
    }();
    return mapovani;
}
}  // namespace RPainter

// ---- engine ----

tRPainterMain::~tRPainterMain() { DiscardDeviceResources(); }

int tRPainterMain::CreateRenderTargetOnly_Dc(QPaintDevice *aZarizeni, const QRect &aRect) {
    // Discarding clears the size, so it has to come before the new size is stored.
    DiscardDeviceResources();
    fSize = aRect.size();
    fRect = aRect;
    if (!aZarizeni) return 1;
    fZarizeni = aZarizeni;
    // The painter is only created here and BeginDraw starts it on the device, which must outlive
    // it. The result is 0 on success and 1 without a device.
    fVlastni = std::make_unique<QPainter>();
    fPainter = fVlastni.get();
    fResourcesValid = true;
    return 0;
}

void tRPainterMain::AssignRenderTarget(QPainter *aPainter) {
    DiscardDeviceResources();
    // fVlastni stays empty, which is how BeginDraw and EndDraw recognise a borrowed painter. A
    // painter that has not begun has no device, so the size then stays empty.
    fPainter = aPainter;
    if (aPainter && aPainter->device()) {
        fSize = QSize(aPainter->device()->width(), aPainter->device()->height());
        fRect = QRect(QPoint(0, 0), fSize);
    }
    fResourcesValid = aPainter != nullptr;
}

void tRPainterMain::DiscardDeviceResources() {
    // The owned painter is ended before it is destroyed. A borrowed one is merely forgotten, still
    // active.
    if (fVlastni && fVlastni->isActive()) fVlastni->end();
    fVlastni.reset();
    fPainter = nullptr;
    fZarizeni = nullptr;
    fResourcesValid = false;
    fSize = QSize();
}

bool tRPainterMain::BeginDraw() {
    // A borrowed painter must have been begun by its owner; this only reports whether it was.
    if (!fVlastni) return fPainter && fPainter->isActive();
    // A repeated call while drawing changes nothing, so the shift below is not applied twice.
    if (fVlastni->isActive()) return true;
    if (!fZarizeni || !fVlastni->begin(fZarizeni)) return false;
    // The shift comes first because the clip is given in shifted coordinates. For a rectangle at
    // (100, 50) sized 200 by 80 the clip covers device x from 100 to 300; in the opposite order it
    // would lie at the device's corner.
    if (fRect.topLeft() != QPoint(0, 0)) fVlastni->translate(fRect.topLeft());
    if (fRect.isValid()) fVlastni->setClipRect(QRect(QPoint(0, 0), fRect.size()));
    return true;
}

bool tRPainterMain::EndDraw() {
    // Ending a borrowed painter is left to its owner, so this reports success without touching it.
    if (!fVlastni) return true;
    if (!fVlastni->isActive()) return true;
    return fVlastni->end();
}

bool tRPainterPrint::InitializePrintJob(QPagedPaintDevice *aZarizeni, const QString &aJobName) {
    // Only a PDF device takes the job name, as its document title; for other devices the cast
    // gives null and the name is not used.
    if (auto *pdf = dynamic_cast<QPdfWriter *>(aZarizeni)) pdf->setTitle(aJobName);
    fStrankovane = aZarizeni;
    if (CreateRenderTargetOnly_Dc(aZarizeni, QRect(0, 0, aZarizeni ? aZarizeni->width() : 0,
                                                   aZarizeni ? aZarizeni->height() : 0)) != 0)
        return false;
    return BeginDraw();
}

// The painter stays active across the page break, so drawing goes on without another BeginDraw.
bool tRPainterPrint::NovaStranka() { return fStrankovane && fStrankovane->newPage(); }

bool tRPainterPrint::FinalizePrintJob() {
    // The result is taken before the resources are discarded, because discarding would end the
    // painter without reporting a failure.
    const bool ok = EndDraw();
    DiscardDeviceResources();
    fStrankovane = nullptr;
    return ok;
}

// ---- brush ----

const QBrush &TRPainterBrush::Handle() {
    // Builds a solid brush from the stored colour unless one was built already or given through
    // SetHandle.
    if (!FHandle) FHandle = QBrush(RPainter::BgraToQColor(FColorBgra));
    return *FHandle;
}

void TRPainterBrush::SetHandle(const QBrush *aBrush) {
    if (!aBrush) {
        // Without a handle the stored colour takes over again, and the next Handle call makes a
        // solid brush of it.
        FHandle.reset();
        return;
    }
    // Keeps the colour in step with a solid brush. A gradient or texture has no single colour, so
    // the previous one stays stored.
    if (aBrush->style() == Qt::SolidPattern) FColorBgra = aBrush->color().rgba();
    FStyle = bsSolid;
    FHandle = *aBrush;
}

TAlphaColor TRPainterBrush::ColorBgra() const {
    // A gradient or texture brush cannot answer with one colour. QtPen reads the pen's colour
    // through this method, so a pen needs a solid brush.
    if (FHandle && FHandle->style() != Qt::SolidPattern)
        throw ERPainterException(QStringLiteral("Chybná barva štětce"));
    return FColorBgra;
}

void TRPainterBrush::SetColorBgra(TAlphaColor c) {
    FColorBgra = c;
    // A solid handle is recoloured in place. Another kind is dropped, so setting a colour turns a
    // gradient brush back into a solid one.
    if (FHandle && FHandle->style() == Qt::SolidPattern)
        FHandle->setColor(RPainter::BgraToQColor(c));
    else
        FHandle.reset();
}

void TRPainterBrush::SetStyle(TBrushStyle s) {
    // Other styles are ignored and the previous one stays.
    if (s == bsSolid || s == bsClear) FStyle = s;
}

void TRPainterBrush::Assign(const TRPainterBrush &source) {
    // Brushes are copied only between objects of the same render target; the check runs before
    // anything changes.
    if (source.FRenderTarget != FRenderTarget)
        throw ERPainterException(QStringLiteral("Zdroj i cíl požaduje stejného vlastníka"));
    FColorBgra = source.FColorBgra;
    FStyle = source.FStyle;
    FHandle = source.FHandle;
}

// ---- pen ----

TRPainterPen::TRPainterPen(QPainter *aRenderTarget) : TRPainterGraphicsObject(aRenderTarget), FBrush(aRenderTarget) {
    FBrush.SetColorBgra(0xFF000000u);
}

void TRPainterPen::SetStyle(TPenStyle s) { ZmenVstupStylu(FStyle, s); }

void TRPainterPen::SetWidth(float w) {
    if (w == FWidth) return;
    // Dashes are measured in pen widths, so only a user style depends on the width; the
    // special case of width 1 keeps thin lines crisp.
    if ((w == 1.0f) != (FWidth == 1.0f) || FStyle == psUserStyle)
        ZahodStyl();
    FWidth = w;
    // The QPen holds the width itself, so it is dropped on every change, even when the stroke
    // style can stay.
    FQPen.reset();
}

void TRPainterPen::SetLineJoinsRounded(bool v) { ZmenVstupStylu(FLineJoinsRounded, v); }

void TRPainterPen::SetDashCapsRounded(bool v) { ZmenVstupStylu(FDashCapsRounded, v); }

void TRPainterPen::SetUserDashes(const std::vector<float> &d) {
    if (d == FUserDashes) return;
    // Other styles do not read the user lengths, so what was built for them stays valid.
    if (FStyle == psUserStyle) ZahodStyl();
    FUserDashes = d;
}

void TRPainterPen::SetUserDashesAbsolute(bool v) {
    if (v == FUserDashesAbsolute) return;
    if (FStyle == psUserStyle) ZahodStyl();
    FUserDashesAbsolute = v;
}

void TRPainterPen::SetBrush(const TRPainterBrush *b) {
    if (!b || b->RenderTarget() != FRenderTarget)
        throw ERPainterException(QStringLiteral("Zdroj i cíl požaduje stejného vlastníka"));
    FBrush.Assign(*b);
    FQPen.reset();
}

void TRPainterPen::Assign(const TRPainterPen &source) {
    // Goes first because it throws for a pen of another render target, and this pen is then still
    // unchanged.
    SetBrush(&source.FBrush);
    FStyle = source.FStyle;
    FStrokeStyle = source.FStrokeStyle;
    // Copied together with FStrokeStyle, since the flag says whether that value, even an empty
    // one, is a finished result.
    FPostaven = source.FPostaven;
    FWidth = source.FWidth;
    FUserDashes = source.FUserDashes;
    FUserDashesAbsolute = source.FUserDashesAbsolute;
    FLineJoinsRounded = source.FLineJoinsRounded;
    FDashCapsRounded = source.FDashCapsRounded;
    FQPen.reset();
}

const std::optional<TRPainterPen::tStrokeStyle> &TRPainterPen::StrokeStyle() {
    // An empty stroke style is a valid result, so a separate flag tells it from one that has not
    // been built yet.
    if (FPostaven) return FStrokeStyle;
    FPostaven = true;
    FStrokeStyle.reset();
    tStrokeStyle s;
    s.Cap = FDashCapsRounded ? Qt::RoundCap : Qt::FlatCap;
    s.Join = FLineJoinsRounded ? Qt::RoundJoin : Qt::MiterJoin;
    switch (FStyle) {
    case psSolid:
    case psClear:
    case psInsideFrame:
        s.Styl = Qt::SolidLine;
        break;
    // The classic dash patterns in pen widths: dash 2 on 2 off, dot 0 on 2 off.
    case psDash:
        s.Styl = Qt::CustomDashLine;
        s.Carky = {2, 2};
        break;
    case psDot:
        s.Styl = Qt::CustomDashLine;
        s.Carky = {0, 2};
        break;
    case psDashDot:
        s.Styl = Qt::CustomDashLine;
        s.Carky = {2, 2, 0, 2};
        break;
    case psDashDotDot:
        s.Styl = Qt::CustomDashLine;
        s.Carky = {2, 2, 0, 2, 0, 2};
        break;
    case psUserStyle: {
        // Dashes and gaps come in pairs, so clearing the lowest bit drops an odd last length: five
        // become four. A single length leaves none, and the line is solid.
        const size_t n = FUserDashes.size() & ~size_t(1);
        if (n == 0) {
            s.Styl = Qt::SolidLine;
        } else {
            s.Styl = Qt::CustomDashLine;
            // Qt multiplies dash lengths by the pen width, so absolute lengths are divided by it
            // first: 10 at width 4 is stored as 2.5. Width 1 needs no division, and zero must not
            // divide.
            const bool deleno = FUserDashesAbsolute && FWidth != 1.0f && FWidth > 0;
            // Line kinds write gaps as negative lengths; the stroke takes every length as positive.
            for (size_t i = 0; i < n; ++i) {
                const float d = std::fabs(FUserDashes[i]);
                s.Carky.append(deleno ? d / FWidth : d);
            }
        }
        break;
    }
    default:
        return FStrokeStyle;  // no stroke style: the default solid stroke
    }
    FStrokeStyle = s;
    return FStrokeStyle;
}

const QPen &TRPainterPen::QtPen() {
    if (FQPen) return *FQPen;
    const TAlphaColor barva = FBrush.ColorBgra();
    // Looks for a finished pen among the last few built, so drawing that alternates between
    // several pens does not rebuild them. The comparison covers every setting that VytvorQtPen
    // reads; a new setting has to be added here too, or a pen built with its old value would be
    // returned.
    for (const auto &u : FUlozena)
        if (u && u->Barva == barva && u->Sirka == FWidth && u->Styl == FStyle && u->Spoje == FLineJoinsRounded &&
            u->Konce == FDashCapsRounded && u->Absolutni == FUserDashesAbsolute && u->Carky == FUserDashes) {
            FQPen = u->Pero;
            return *FQPen;
        }
    FUlozena[FDalsiUlozene] = tUlozenePero{barva,         FWidth, FStyle, FLineJoinsRounded, FDashCapsRounded,
                                           FUserDashesAbsolute, FUserDashes, VytvorQtPen()};
    FQPen = FUlozena[FDalsiUlozene]->Pero;
    // The slots are reused in turn, the oldest first. FQPen is a separate copy, so overwriting a
    // slot does not disturb the current pen.
    FDalsiUlozene = (FDalsiUlozene + 1) % FUlozena.size();
    return *FQPen;
}

QPen TRPainterPen::VytvorQtPen() {
    // Qt expresses an invisible line as a pen style, so width, colour and dashes do not matter
    // here.
    if (FStyle == psClear) return QPen(Qt::NoPen);
    QPen p(RPainter::BgraToQColor(FBrush.ColorBgra()));
    p.setWidthF(FWidth);
    p.setMiterLimit(10);
    const auto &s = StrokeStyle();
    if (s) {
        p.setCapStyle(s->Cap);
        p.setJoinStyle(s->Join);
        if (s->Styl == Qt::CustomDashLine) {
            // A zero-length dash (a dot) needs round caps to show; Qt rejects zero entries,
            // so a tiny length stands for it.
            QList<qreal> carky = s->Carky;
            for (qreal &c : carky)
                if (c <= 0) c = 1e-3;
            // Setting the pattern also switches the pen to the custom dash style, so no setStyle
            // call is needed in this branch.
            p.setDashPattern(carky);
        } else {
            p.setStyle(s->Styl);
        }
    } else {
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
    }
    return p;
}

// ---- font ----

TRPainterFont::TRPainterFont() {
    const QFont vychozi;
    FName = vychozi.family();
    // A default font given in points reports a pixel size of -1; the height is then 16.
    FHeight = vychozi.pixelSize() > 0 ? vychozi.pixelSize() : 16;
}

void TRPainterFont::SetHeight(float h) {
    // Differences up to 0.00001 keep the built font, so rounding noise in a computed height does
    // not cause a rebuild.
    if (std::fabs(h - FHeight) > 1e-5f) FHandle.reset();
    FHeight = h;
}

void TRPainterFont::SetName(const QString &n) {
    // A change in letter case alone keeps the built font, as face names are compared without
    // regard to case.
    if (n.compare(FName, Qt::CaseInsensitive) != 0) FHandle.reset();
    FName = n;
}

void TRPainterFont::SetStyle(bool tucne, bool kurziva) {
    if (tucne != FTucne || kurziva != FKurziva) FHandle.reset();
    FTucne = tucne;
    FKurziva = kurziva;
}

void TRPainterFont::SetDpi(qreal dpi) {
    if (dpi <= 0) dpi = 96;
    if (dpi != FDpi) FHandle.reset();
    FDpi = dpi;
}

void TRPainterFont::Assign(const TRPainterFont &source) {
    FHeight = source.FHeight;
    FName = source.FName;
    FTucne = source.FTucne;
    FKurziva = source.FKurziva;
    FDpi = source.FDpi;
    // The handle is not copied: building it also fills the baseline, family and metrics, so
    // dropping it makes the next Handle call set them for the new values.
    FHandle.reset();
}

namespace {
// Resolving a face name (existence, substitution, design metrics) costs several lookups;
// texts are drawn by the thousand in a few fonts, so the result is kept per name and style.
struct tVyresenePismo {
    QString Rodina;
    int Vaha = 400, Sirka = 5;
    tStylPisma Styl = spNormalni;
    bool MaMetriky = false;
    TRPainterFontMetrics Metriky;
};
const tVyresenePismo &VyresPismo(const QString &jmeno, bool tucne, bool kurziva) {
    static QHash<QString, tVyresenePismo> cache;
    // The control character separates the name from the two style flags, so bold italic Arial and
    // plain Arial get different keys.
    const QString klic = jmeno + QChar(u'\x1') + QChar(tucne ? u'B' : u'-') + QChar(kurziva ? u'I' : u'-');
    auto it = cache.constFind(klic);
    if (it != cache.constEnd()) return *it;
    // The whole cache is emptied once it has grown past 512 entries, which bounds its memory when
    // data names many faces.
    if (cache.size() > 512) cache.clear();
    tRPainterFontData &data = RPainter::GetFontData();
    tVyresenePismo v;
    v.Vaha = tucne ? 700 : 400;
    v.Styl = kurziva ? spKurziva : spNormalni;
    // A face that is really installed is used under its own name; the table of substitutes and
    // fontconfig's aliases come in only for the others.
    if (data.FontExists(jmeno)) {
        v.Rodina = jmeno;
    } else {
        bool existuje = false;
        data.GetGdiFontData(jmeno, tucne, kurziva, existuje, v.Vaha, v.Styl, v.Sirka, v.Rodina);
    }
    v.MaMetriky = data.GetMetrics(v.Rodina, v.Vaha, v.Styl, v.Sirka, v.Metriky);
    // The reference leads into the hash and holds only until the next entry is added, so Handle
    // copies the metrics and the family out of it. Failed metrics are cached too and are not tried
    // again while the entry lasts.
    return *cache.insert(klic, v);
}
}  // namespace

const QFont &TRPainterFont::Handle() {
    if (FHandle) return *FHandle;
    const tVyresenePismo &v = VyresPismo(FName, FTucne, FKurziva);
    float emPx = FHeight;
    if (v.MaMetriky) {
        const TRPainterFontMetrics &m = v.Metriky;
        // FHeight is the height of a whole line, while Qt wants the em. With a line of 1.2 em, a
        // height of 18 pixels gives an em of 15.
        if (m.TotalHeight > 0) emPx = FHeight / m.TotalHeight;
        const float celkem = float(m.ascent) + m.lineGap + m.descent;
        // The baseline's distance from the top as a fraction of the line height, 0.75 for ascent
        // 768, no gap and descent 256. Without metrics 0.8 is assumed.
        FBaseline = celkem > 0 ? (float(m.ascent) + m.lineGap) / celkem : 0.8f;
        FMetrics = m;
    } else {
        FBaseline = 0.8f;
        FMetrics.Clear();
    }
    FRodina = v.Rodina;
    QFont f(v.Rodina);
    f.setWeight(QFont::Weight(v.Vaha));
    f.setItalic(v.Styl != spNormalni);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Points at the target's resolution, so fractional pixel sizes stay exact.
    f.setPointSizeF(std::max<qreal>(emPx, 0.01) * 72.0 / FDpi);
    FHandle = f;
    return *FHandle;
}

// ---- bitmaps ----

namespace RPainter {

// The canvas's colour word is laid out as Qt's QRgb: alpha, red, green, blue from the top byte.
QColor BgraToQColor(TAlphaColor c) { return QColor::fromRgba(c); }

void TintPixels(uint32_t *pixels, qsizetype count, TAlphaColor tint) {
    const uint32_t tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
    for (qsizetype i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t b = p & 0xFF, g = (p >> 8) & 0xFF, r = (p >> 16) & 0xFF, a = p & 0xFF000000u;
        // The weights add up to 100, so white keeps 255 and takes the full tint, and black stays
        // black. A grey of 127 with tint red 200 gives 200 * 127 / 255 = 99. The grey never
        // exceeds the largest channel, so premultiplied pixels stay within their alpha, which is
        // kept; the tint's own alpha is not used.
        const uint32_t sed = (30 * r + 59 * g + 11 * b) / 100;
        pixels[i] = a | ((tr * sed / 255) << 16) | ((tg * sed / 255) << 8) | (tb * sed / 255);
    }
}

QImage PngNaBitmapu(const QImage &png) {
    if (png.isNull()) return {};
    if (png.format() == QImage::Format_Indexed8 || png.format() == QImage::Format_Mono ||
        png.format() == QImage::Format_MonoLSB) {
        // One-bit images are widened to one byte per pixel, so a single loop serves all palette
        // images.
        QImage zdroj = png.format() == QImage::Format_Indexed8 ? png : png.convertToFormat(QImage::Format_Indexed8);
        QList<QRgb> tabulka = zdroj.colorTable();
        // Indices beyond the palette get a defined colour: fully transparent.
        while (tabulka.size() < 256) tabulka.append(qRgba(0, 0, 0, 0));
        QImage vysledek(zdroj.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < zdroj.height(); ++y) {
            const uchar *radek = zdroj.constScanLine(y);
            auto *cil = reinterpret_cast<QRgb *>(vysledek.scanLine(y));
            // With the table filled to 256 entries every byte is a valid index. Palette colours
            // are stored unmultiplied, so each is multiplied by its alpha here.
            for (int x = 0; x < zdroj.width(); ++x) cil[x] = qPremultiply(tabulka[radek[x]]);
        }
        // The image was created anew and does not inherit the resolution of the source, so it is
        // carried over by hand.
        vysledek.setDotsPerMeterX(png.dotsPerMeterX());
        vysledek.setDotsPerMeterY(png.dotsPerMeterY());
        return vysledek;
    }
    return png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage CastBitmapy(const QImage &bitmap, int x, int y, int sirka, int vyska) {
    if (x < 0) {
        // The part left of the image is cut off the width: x = -10 with width 50 becomes x = 0
        // with width 40.
        sirka += x;
        x = 0;
    }
    if (y < 0) {
        vyska += y;
        y = 0;
    }
    // Limits the cut to the image, since QImage::copy would fill the area outside with blank
    // pixels. A start beyond the right edge makes the width negative, and the result is then a
    // null image.
    sirka = std::min(sirka, bitmap.width() - x);
    vyska = std::min(vyska, bitmap.height() - y);
    if (sirka <= 0 || vyska <= 0) return {};
    return bitmap.copy(x, y, sirka, vyska);
}

}  // namespace RPainter
