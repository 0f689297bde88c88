/*
 * Holds the tables that drawing entities refer to by name, such as layers, text styles, line types
 * and dimension styles, along with the colour index table and the choice of an installed font.
 * While a drawing is read, each ProcessValue takes one group code and value and hands codes it
 * does not know to tDxfObject. The tables own the objects given to Add and find them by upper-case
 * name, so Name has to be set before Add. Layers sit in a numbered list with a name index beside
 * it, which also copes with layers renamed later. The Create methods add the standard entries, and
 * DxfFonty turns the face or file name of a style into a font family.
 */
#include "exchange/dxf/DxfTables.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "canvas/RPainter.h"
#include "exchange/dxf/DxfReader.h"

// The colour index table, RRGGBB as usual; stored with red in the lowest byte.
namespace {
// Swaps the red and blue bytes, so 0xFF8000 becomes 0x0080FF. It is constexpr, so the table below
// can be filled in before any code runs.
constexpr TColor R(uint32_t rrggbb) { return DxfProhodRB(static_cast<int32_t>(rrggbb)); }
} // namespace

// One entry for each index from 0 to 255; DxfIndexNaBarvu checks only the upper bound after
// dropping the sign, so the table must keep all 256 entries.
const TColor DxfAciBarvy[256] = {
    R(0x000000), R(0xFF0000), R(0xFFFF00), R(0x00FF00), R(0x00FFFF), R(0x0000FF), R(0xFF00FF), R(0x000000),
    R(0x808080), R(0x008080), R(0xFF0000), R(0xFF8080), R(0xA60000), R(0xA65353), R(0x800000), R(0x804040),
    R(0x4D0000), R(0x4D2626), R(0x260000), R(0x261313), R(0xFF4000), R(0xFF9F80), R(0xA62900), R(0xA66853),
    R(0x802000), R(0x805040), R(0x4D1300), R(0x4D3026), R(0x260A00), R(0x261813), R(0xFF8000), R(0xFFBF80),
    R(0xA65300), R(0xA67C53), R(0x804000), R(0x806040), R(0x4D2600), R(0x4D3926), R(0x261300), R(0x261D13),
    R(0xFFBF00), R(0xFFDF80), R(0xA67C00), R(0xA69153), R(0x806000), R(0x807040), R(0x4D3900), R(0x4D4326),
    R(0x261D00), R(0x262213), R(0xFFFF00), R(0xFFFF80), R(0xA6A600), R(0xA6A653), R(0x808000), R(0x808040),
    R(0x4D4D00), R(0x4D4D26), R(0x262600), R(0x262613), R(0xBFFF00), R(0xDFFF80), R(0x7CA600), R(0x91A653),
    R(0x608000), R(0x708040), R(0x3A4D00), R(0x434D26), R(0x1D2600), R(0x212613), R(0x80FF00), R(0xBFFF80),
    R(0x53A600), R(0x7CA653), R(0x408000), R(0x608040), R(0x264D00), R(0x394D26), R(0x132600), R(0x1D2613),
    R(0x40FF00), R(0x9FFF80), R(0x29A600), R(0x68A653), R(0x208000), R(0x508040), R(0x134D00), R(0x304D26),
    R(0x0A2600), R(0x182613), R(0x00FF00), R(0x80FF80), R(0x00A700), R(0x53A653), R(0x008000), R(0x408040),
    R(0x004D00), R(0x264D26), R(0x002600), R(0x132613), R(0x00FF40), R(0x80FFA0), R(0x00A629), R(0x53A668),
    R(0x008020), R(0x408050), R(0x004D13), R(0x264D30), R(0x00260A), R(0x132618), R(0x00FF80), R(0x80FFBF),
    R(0x00A653), R(0x53A67C), R(0x008040), R(0x408060), R(0x004D26), R(0x264D39), R(0x002613), R(0x13261D),
    R(0x00FFBF), R(0x80FFDF), R(0x00A67C), R(0x53A691), R(0x008060), R(0x408070), R(0x004D39), R(0x264D43),
    R(0x00261D), R(0x132622), R(0x00FFFF), R(0x80FFFF), R(0x00A6A6), R(0x53A6A6), R(0x008080), R(0x408080),
    R(0x004D4D), R(0x264D4D), R(0x002626), R(0x132626), R(0x00BFFF), R(0x80DFFF), R(0x007CA6), R(0x5391A6),
    R(0x006080), R(0x407080), R(0x00394D), R(0x26434D), R(0x001D26), R(0x132226), R(0x0080FF), R(0x80BFFF),
    R(0x0053A6), R(0x537CA6), R(0x004080), R(0x406080), R(0x00264D), R(0x26394D), R(0x001326), R(0x131D26),
    R(0x0040FF), R(0x809FFF), R(0x0029A6), R(0x5368A6), R(0x002080), R(0x405080), R(0x00134D), R(0x26304D),
    R(0x000A26), R(0x131826), R(0x0000FF), R(0x8080FF), R(0x0000A6), R(0x5353A6), R(0x000080), R(0x404080),
    R(0x00004D), R(0x26264D), R(0x000026), R(0x131326), R(0x4000FF), R(0x9F80FF), R(0x2900A6), R(0x6853A6),
    R(0x200080), R(0x504080), R(0x13004D), R(0x30264D), R(0x0A0026), R(0x181326), R(0x8000FF), R(0xBF80FF),
    R(0x5300A6), R(0x7C53A6), R(0x400080), R(0x604080), R(0x26004D), R(0x39264D), R(0x130026), R(0x1D1326),
    R(0xBF00FF), R(0xDF80FF), R(0x7C00A6), R(0x9153A6), R(0x600080), R(0x704080), R(0x3A004D), R(0x43264D),
    R(0x1D0026), R(0x221326), R(0xFF00FF), R(0xFF80FF), R(0xA600A6), R(0xA653A6), R(0x800080), R(0x804080),
    R(0x4D004D), R(0x4D264D), R(0x260026), R(0x261326), R(0xFF00BF), R(0xFF80DF), R(0xA6007C), R(0xA65391),
    R(0x800060), R(0x804070), R(0x4D0039), R(0x4D2643), R(0x26001D), R(0x261322), R(0xFF0080), R(0xFF80BF),
    R(0xA60053), R(0xA6537C), R(0x800040), R(0x804060), R(0x4D0026), R(0x4D2639), R(0x260013), R(0x26131D),
    R(0xFF0040), R(0xFF809F), R(0xA60029), R(0xA65368), R(0x800020), R(0x804050), R(0x4D0013), R(0x4D2630),
    R(0x26000A), R(0x261318), R(0x545454), R(0x767676), R(0x999999), R(0xBBBBBB), R(0xDDDDDD), R(0xFFFFFF),
};

// Resolves a colour in order: a true colour wins over the index, then the table is used, then a
// fixed colour for an index outside it. A negative ColorRgb means that no true colour was given.
TColor DxfIndexNaBarvu(int Color, TColor ColorRgb) {
    if (ColorRgb >= 0) return ColorRgb;
    // A layer that is switched off carries its colour index negated, so -3 has to give the same
    // colour as 3.
    const int i = Color < 0 ? -Color : Color;
    if (i <= 255) return DxfAciBarvy[i];
    // Red is in the lowest byte, so red FF and green FF with blue 00 make this value. Index 256
    // and above end here.
    return 0x00FFFF; // yellow
}

// ---------------------------------------------------------------------------------------
// tDxfLayer, tDxfLayers

void tDxfLayer::ProcessValue(tDxfReader &r) {
    switch (r.GroupCode()) {
    case 2: Name = r.Value().AsString(); return;
    case 62: {
        Color = static_cast<int16_t>(r.Value().AsInteger());
        // A negative colour means the layer is off: -7 keeps index 7 but hides the layer. IsFrozen
        // is tested as well because code 70 may have come first, and a plain colour must not make
        // a frozen layer visible again.
        Visible2D = Color >= 0 && !IsFrozen;
        return;
    }
    case 70:
        // Only bit 1 is looked at. Visible2D is cleared here too, for the case that code 62 came
        // earlier and had already set it; with both tests the order of the two codes does not
        // matter.
        if (r.Value().AsInteger() & 1) {
            IsFrozen = true;
            Visible2D = false;
        }
        return;
    case 370:
        // A value marked as faulty is stored as -3 instead of whatever number it would convert to.
        LineWeight = r.Value().Chybne ? int16_t(-3) : static_cast<int16_t>(r.Value().AsInteger());
        return;
    // The mask drops the top byte, so 0x7F112233 counts as 0x112233, and the value passed on is
    // not negative, which DxfIndexNaBarvu would read as no true colour.
    case 420: ColorRgb = DxfProhodRB(r.Value().AsInteger() & 0xFFFFFF); return;
    default: tDxfObject::ProcessValue(r);
    }
}

// Replaces characters one for one and then cuts the result to 31 characters. Different names can
// come out the same: "A/B" and "A:B" both give "A_B", so the result is not a unique key.
QString tDxfLayer::NormalizeLayerName(const QString &aName) {
    static const QString zakazane = QStringLiteral("!\"'()*,./:<=>?\\`|§");
    QString s = aName;
    for (QChar &c : s)
        if (c.unicode() <= 32 || zakazane.contains(c)) c = QLatin1Char('_');
    return s.left(31);
}

// Takes ownership of the layer. The name is indexed at once, so it must be set by now; a later
// rename is still found, but by the slower scan in GetLayerNr.
void tDxfLayers::Add(tDxfLayer *l) {
    fList.emplace_back(l);
    Indexuj(fList.size() - 1);
}

// Records the name of layer i as it is now, both as a shared copy and in upper case. The two
// arrays run parallel to fList and are resized with it. When two layers have the same key the
// index keeps the first one, so a lookup gives the lower position.
void tDxfLayers::Indexuj(size_t i) {
    const QString &jmeno = fList[i]->Name;
    fIndexovanaJmena.resize(fList.size());
    fIndexovaneKlice.resize(fList.size());
    fIndexovanaJmena[i] = jmeno;
    fIndexovaneKlice[i] = jmeno.toUpper();
    if (!fIndex.contains(fIndexovaneKlice[i])) fIndex.insert(fIndexovaneKlice[i], static_cast<int>(i));
}

bool tDxfLayers::JmenoBezZmeny(size_t i) const {
    const QString &a = fList[i]->Name, &b = fIndexovanaJmena[i];
    // Compares buffers, not characters: the indexed copy shares its data with Name until Name is
    // assigned or edited. An equal name held in another buffer counts as changed, which costs the
    // caller a text comparison but gives no wrong answer.
    return a.isSharedWith(b) && a.constData() == b.constData() && a.size() == b.size();
}

void tDxfLayers::Clear() {
    fList.clear();
    fIndex.clear();
    fIndexovanaJmena.clear();
    fIndexovaneKlice.clear();
}

void tDxfLayers::Preindexuj() {
    fIndex.clear();
    fIndexovanaJmena.clear();
    fIndexovaneKlice.clear();
    for (size_t i = 0; i < fList.size(); ++i) Indexuj(i);
}

// Returns the position of a layer regardless of letter case, or -1. The index is tried first, and
// its answer is accepted only if that layer still bears the name, since a rename does not update
// the index.
int tDxfLayers::GetLayerNr(const QString &aName) const {
    const QString k = aName.toUpper();
    const auto it = fIndex.constFind(k);
    const bool vIndexu = it != fIndex.constEnd();
    if (vIndexu) {
        const size_t j = static_cast<size_t>(it.value());
        if (j < fList.size() && (JmenoBezZmeny(j) || fList[j]->Name.toUpper() == k)) return it.value();
    }
    // A layer renamed after it was added is found by a scan. A layer that still bears its
    // indexed name can only be the one asked for when that name is in the index, so when it
    // is not, only the renamed layers are compared.
    for (size_t i = 0; i < fList.size(); ++i) {
        if (JmenoBezZmeny(i)) {
            // Reached when the indexed layer was renamed while another one keeps the same key.
            // With layers "A" and "a" the index points to the first; once that is renamed to "B",
            // asking for "A" finds the second here.
            if (vIndexu && fIndexovaneKlice[i] == k) return static_cast<int>(i);
        } else if (fList[i]->Name.toUpper() == k) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The name is used as given, without NormalizeLayerName. The list keeps ownership of the layer
// returned, whether found or new.
tDxfLayer *tDxfLayers::DejNeboVytvor(const QString &aName) {
    const int i = GetLayerNr(aName);
    if (i >= 0) return fList[static_cast<size_t>(i)].get();
    auto *l = new tDxfLayer(this, RootDxf);
    l->Name = aName;
    l->Visible2D = true;
    Add(l);
    return l;
}

void tDxfLayers::CreateLayer0() {
    if (GetLayerNr(QStringLiteral("0")) < 0) {
        auto *l = new tDxfLayer(this, RootDxf);
        l->Name = QStringLiteral("0");
        Add(l);
    }
}

void tDxfLayers::PrepareColor2() {
    for (auto &l : fList) l->PrepareColor2();
}

void tDxfLayers::VynulujPocetEntit() {
    for (auto &l : fList) l->PocetEntit = 0;
}

// Gives one piece per layer, a digit followed by the name, with tabs between them: a visible "0"
// and a hidden "Walls" give "10", a tab and "0Walls". UseVisibilityString reads the same form.
QString tDxfLayers::GetVisibilityString() const {
    QStringList casti;
    for (auto &l : fList) casti << (l->Visible2D ? QStringLiteral("1") : QStringLiteral("0")) + l->Name;
    return casti.join(QLatin1Char('\t'));
}

void tDxfLayers::UseVisibilityString(const QString &aText) {
    for (const QString &s : aText.split(QLatin1Char('\t'))) {
        // An empty text splits into one empty piece, which has no first character to test below.
        if (s.isEmpty()) continue;
        const int i = GetLayerNr(s.mid(1));
        // Layers that no longer exist are passed over, and layers the text does not mention keep
        // their state. Any first character other than "1" hides the layer.
        if (i >= 0) fList[static_cast<size_t>(i)]->Visible2D = s.at(0) == QLatin1Char('1');
    }
}

void tDxfLayers::SetVisibilityByName(const QString &aName, bool aVisible) {
    const int i = GetLayerNr(aName);
    if (i >= 0) fList[static_cast<size_t>(i)]->Visible2D = aVisible;
}

void tDxfLayers::SetVisibilityForAll_2D(bool aVisible) {
    for (auto &l : fList) l->Visible2D = aVisible;
}

void tDxfLayers::SetVisibilityForSelected_2D(const QStringList &aNames, bool aVisible) {
    for (const QString &n : aNames) SetVisibilityByName(n, aVisible);
}

void tDxfLayers::RemoveHiddenLayers_2D() {
    fList.erase(std::remove_if(fList.begin(), fList.end(), [](const auto &l) { return !l->Visible2D; }), fList.end());
    // Removal moves the later layers down, so the stored positions and the parallel arrays no
    // longer match. Layer numbers obtained before this call are invalid for the same reason.
    Preindexuj();
}

// ---------------------------------------------------------------------------------------
// tDxfStyle, tDxfStyles

void tDxfStyle::ProcessValue(tDxfReader &r) {
    switch (r.GroupCode()) {
    case 2: Name = r.Value().AsString(); return;
    case 3: FontFile = r.Value().AsString(); return;
    case 40: Height = r.Value().AsDouble(); return;
    case 41: WidthFactor = r.Value().AsDouble(); return;
    case 50: ObliqueAngle = r.Value().AsDouble(); return;
    case 1000:
        FontName = r.Value().AsString();
        // Marks that the face name came from the drawing; GetFontName_Pouzit relies on FontName
        // only when this is set.
        FontName_Nacteno = true;
        return;
    case 1071: {
        const int32_t f = r.Value().AsInteger();
        // Bold and italic are two single bits of one number, so 0x3000000 sets both; the other
        // bits are ignored.
        Bold = (f & 0x2000000) != 0;
        Italic = (f & 0x1000000) != 0;
        return;
    }
    default: tDxfObject::ProcessValue(r);
    }
}

// Works out the family to draw with once and keeps it, so changes to FontName or FontFile after
// the first call have no effect. The face name is preferred, then the font file, then Arial.
QString tDxfStyle::GetFontName_Pouzit() {
    if (!fFontName_Pouzit.isEmpty()) return fFontName_Pouzit;
    QString jmeno;
    const bool databaze = DxfFonty::JeDatabazePisem();
    if (FontName_Nacteno && !FontName.isEmpty()) {
        // Without a font database the name cannot be checked and is taken as it stands. With one,
        // an unknown family falls back to the family of the font file.
        if (!databaze || DxfFonty::RodinaExistuje(FontName)) jmeno = FontName;
        else if (!FontFile.isEmpty()) jmeno = DxfFonty::RodinaSouboru(FontFile.toUpper());
    } else if (!FontFile.isEmpty() && databaze) {
        QString soubor = FontFile.toUpper();
        // "TXT.SHX" becomes "TXT", which is then tried as a family and after that as a font file
        // name. The length test keeps a bare ".SHX" from becoming empty.
        if (soubor.length() > 4 && soubor.endsWith(QLatin1String(".SHX"))) soubor.chop(4);
        if (DxfFonty::RodinaExistuje(soubor)) jmeno = soubor;
        else jmeno = DxfFonty::RodinaSouboru(soubor);
    }
    // The result is therefore never empty, which lets an empty fFontName_Pouzit mean that nothing
    // has been worked out yet.
    if (jmeno.isEmpty()) jmeno = QStringLiteral("Arial");
    fFontName_Pouzit = jmeno;
    return jmeno;
}

// Takes ownership. A style whose name differs only in letter case replaces the one held before, so
// pointers to the earlier style must not be kept across this call.
void tDxfStyles::Add(tDxfStyle *s) { fList[s->Name.toUpper()].reset(s); }

tDxfStyle *tDxfStyles::GetStyle(const QString &aName) const {
    // Uses find because the subscript operator would insert an empty entry for an unknown name.
    auto it = fList.find(aName.toUpper());
    return it == fList.end() ? nullptr : it->second.get();
}

// Returns the first style whose face name, letter case included, and both flags match. If there is
// none, the result is a new style owned by the table, or null when creating is not allowed.
tDxfStyle *tDxfStyles::GetStyleByParameters(const QString &aFontName, bool aBold, bool aItalic, bool aAllowToCreate) {
    for (auto &[k, s] : fList)
        if (s->FontName == aFontName && s->Bold == aBold && s->Italic == aItalic) return s.get();
    if (!aAllowToCreate) return nullptr;
    auto *s = new tDxfStyle(this, RootDxf);
    s->Name = QStringLiteral("Style_%1").arg(Count() + 1);
    s->FontName = aFontName;
    s->Bold = aBold;
    s->Italic = aItalic;
    Add(s);
    return s;
}

void tDxfStyles::CreateStandardStyle() {
    // Keys are upper case, so a style read as "standard" in any letter case is kept and not
    // replaced.
    if (fList.count(QStringLiteral("STANDARD"))) return;
    auto *s = new tDxfStyle(this, RootDxf);
    s->Name = QStringLiteral("Standard");
    s->FontName = QStringLiteral("Arial");
    Add(s);
}

// ---------------------------------------------------------------------------------------
// Line types, dimension styles, viewports, application ids, dictionaries

void tDxfLType::ProcessValue(tDxfReader &r) {
    switch (r.GroupCode()) {
    case 2: Name = r.Value().AsString(); return;
    case 3: Description = r.Value().AsString(); return;
    default: tDxfObject::ProcessValue(r);
    }
}

void tDxfLTypes::Add(tDxfLType *t) { fList[t->Name.toUpper()].reset(t); }

tDxfLType *tDxfLTypes::GetLType(const QString &aName) const {
    auto it = fList.find(aName.toUpper());
    return it == fList.end() ? nullptr : it->second.get();
}

void tDxfLTypes::CreateStandardLTypes() {
    const std::pair<const char *, const char *> std[] = {{"BYBLOCK", ""}, {"BYLAYER", ""}, {"CONTINUOUS", "Solid line"}};
    for (auto [n, d] : std) {
        // The names above are already upper case, so they serve as keys directly. A line type that
        // came with the drawing keeps its own description.
        if (fList.count(QString::fromLatin1(n))) continue;
        auto *t = new tDxfLType(this, RootDxf);
        t->Name = QString::fromLatin1(n);
        t->Description = QString::fromLatin1(d);
        Add(t);
    }
}

void tDxfDimStyle::ProcessValue(tDxfReader &r) {
    if (r.GroupCode() == 2) Name = r.Value().AsString();
    else tDxfObject::ProcessValue(r);
}

void tDxfDimStyles::Add(tDxfDimStyle *s) { fList[s->Name.toUpper()].reset(s); }

tDxfDimStyle *tDxfDimStyles::GetDimStyle(const QString &aName) const {
    auto it = fList.find(aName.toUpper());
    return it == fList.end() ? nullptr : it->second.get();
}

void tDxfDimStyles::CreateStandardStyle() {
    if (fList.count(QStringLiteral("STANDARD"))) return;
    auto *s = new tDxfDimStyle(this, RootDxf);
    s->Name = QStringLiteral("Standard");
    Add(s);
}

void tDxfVPorts::CreateStandardVPort() {
    auto *v = new tDxfVPort(this, RootDxf);
    v->Name = QStringLiteral("*ACTIVE");
    Add(v);
}

void tDxfAppIds::CreateStandardAppId() {
    auto *a = new tDxfAppId(this, RootDxf);
    a->Name = QStringLiteral("ACAD");
    Add(a);
}

void tDxfDictionaries::CreateStandardDictionaries() {
    auto *skupiny = new tDxfDictionary(this, RootDxf);
    skupiny->Name = QStringLiteral("ACAD_GROUP");
    Add(skupiny);
    auto *druhy = new tDxfDictionary(this, RootDxf);
    Add(druhy);
    // The entry refers to the second dictionary by handle, not by pointer, so that dictionary has
    // to exist before the link can be set. It is left without a name.
    skupiny->HandleOfEntryObject = druhy->Handle;
}

// ---------------------------------------------------------------------------------------
// Fonts

namespace DxfFonty {

// The cast gives null both when there is no application object and when it is a plain
// QCoreApplication, as in a console program; Qt's fonts need a QGuiApplication.
bool JeDatabazePisem() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

bool RodinaExistuje(const QString &aRodina) {
    // Leaves before the font data is touched when there is no database, so every family then
    // counts as unknown.
    if (!JeDatabazePisem()) return false;
    const tRPainterFontData &pisma = RPainter::GetFontData();
    if (pisma.FontExists(aRodina)) return true;
    // A face that the program draws with an installed one of the same metrics (Arial,
    // Times New Roman, ...) is known as well.
    const QString nahrada = NahradniPismo(aRodina);
    return !nahrada.isEmpty() && pisma.FontExists(nahrada);
}

// Expects the name in upper case, since it is compared with the keys exactly. Returns an empty
// string when no file matches, and GetFontName_Pouzit then falls back to Arial.
QString RodinaSouboru(const QString &aSouborUpper) {
    const QHash<QString, QString> &mapa = RPainter::FontFilesMapping();
    const auto it = mapa.constFind(aSouborUpper);
    if (it != mapa.constEnd()) return it.value();
    // A name without extension (a shape font once ".SHX" is dropped) stands for a font file
    // of that name; of several, the first by file name.
    QString soubor, rodina;
    // The order of a QHash is arbitrary and may differ between runs, so the smallest key is chosen
    // to keep the result stable: of "TXT.TTF" and "TXT.OTF" the latter wins.
    for (auto i = mapa.constBegin(); i != mapa.constEnd(); ++i)
        if (QFileInfo(i.key()).completeBaseName() == aSouborUpper && (soubor.isEmpty() || i.key() < soubor)) {
            soubor = i.key();
            rodina = i.value();
        }
    return rodina;
}

} // namespace DxfFonty
