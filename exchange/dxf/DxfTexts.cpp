/*
 * Turns the group codes of TEXT, MTEXT and ATTRIB entities into fields and draws those fields on a
 * 2D canvas. Decoding has two stages: DekodujKodyTextu replaces control codes while a value is
 * read, and RozeberFormatMTextu strips the MTEXT format codes at each drawing, so the Text of an
 * MTEXT keeps them in between. TEXT and MTEXT carry their anchor and a point one text height above
 * it through the matrix to find the angle, then convert the height to a font size with the metrics
 * of the face. ATTRIB reuses the MTEXT drawing.
 */
#include "exchange/dxf/DxfTexts.h"

#include <QStringDecoder>
#include <charconv>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/RPainter.h"
#include "core/Vzorce.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfTables.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

inline bool JeHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Reads four hex digits from position od, highest first, so "00D8" gives 216. The caller must have
// checked that four characters are there. On false, hodnota may hold a partial value and must not
// be used.
bool CtiHex4(const QString &t, qsizetype od, uint32_t &hodnota) {
    hodnota = 0;
    for (qsizetype i = od; i < od + 4; ++i) {
        if (!JeHex(t[i])) return false;
        hodnota = hodnota * 16 + static_cast<uint32_t>(QString(t[i]).toUInt(nullptr, 16));
    }
    return true;
}

// The two-byte character of a far-eastern code page chosen by the digit of a \M+ code.
QString DekodujMbcs(int cislo, uint32_t kod) {
    const char *stranka = nullptr;
    switch (cislo) {
    case 1: stranka = "Shift_JIS"; break;
    case 2: stranka = "Big5"; break;
    case 3: stranka = "EUC-KR"; break;
    case 4: stranka = "Johab"; break;
    case 5: stranka = "GBK"; break;
    // An unknown digit yields an empty text, so the whole code vanishes from the result.
    default: return {};
    }
    // The upper half of the code is the first byte: 0x82A0 is decoded as 82 A0.
    const char bajty[2] = {static_cast<char>((kod >> 8) & 0xFF), static_cast<char>(kod & 0xFF)};
    QStringDecoder d(stranka);
    // Qt does not know every code page on every platform; a "?" then marks the place of the
    // character.
    if (!d.isValid()) return QString(QChar(u'?'));
    return d.decode(QByteArrayView(bajty, 2));
}

// Trimmed of spaces and control characters at both ends: nothing left means nothing to show.
bool JePrazdnyText(const QString &t) {
    for (QChar c : t)
        if (c.unicode() > 32) return false;
    return true;
}

// Height of the capital letters of a face per unit of font size, and where a line's top,
// baseline and middle lie; false when the font is unknown.
bool MetrikyPisma(const QString &aPismo, bool aTucne, bool aKurziva, TRPainterFontMetrics &m) {
    if (!DxfFonty::JeDatabazePisem()) return false;
    tRPainterFontData &data = RPainter::GetFontData();
    QString rodina = aPismo;
    int vaha = aTucne ? 700 : 400, sirka = 5;
    tStylPisma styl = aKurziva ? spKurziva : spNormalni;
    // A family that is not known by its own name goes through the substitute lookup. GetMetrics is
    // then asked with the variables handed to that lookup, not with aPismo.
    if (!data.FontExists(rodina)) {
        bool existuje = false;
        data.GetGdiFontData(aPismo, aTucne, aKurziva, existuje, vaha, styl, sirka, rodina);
        if (!existuje) return false;
    }
    return data.GetMetrics(rodina, vaha, styl, sirka, m);
}

// Null when the canvas has no DXF document or the document has no such style; the callers then
// draw in plain Arial. The cast is unchecked, so AktDxf must be null or point to a tDxf.
const tDxfStyle *StylKresleni(const tPlatno *Kde, const QString &aJmeno) {
    const tDxf *dxf = static_cast<const tDxf *>(Kde->AktDxf);
    if (!dxf || !dxf->Styles) return nullptr;
    return dxf->Styles->GetStyle(aJmeno);
}
} // namespace

// Works in two passes, first the backslash codes in place, then the %% codes into a new string.
// Codes that do not match in full stay as they are, which leaves the MTEXT format codes for
// RozeberFormatMTextu.
QString DekodujKodyTextu(const QString &aText) {
    QString t = aText;
    if (t.contains(u'\\')) {
        qsizetype i = 0;
        while (i < t.size()) {
            if (t[i] != u'\\') {
                ++i;
                continue;
            }
            const qsizetype zbyva = t.size() - i - 1; // characters after the backslash
            // An escaped backslash is stepped over as a pair and kept. Otherwise its second half
            // could start a code: in "\\U+0041" nothing may be decoded.
            if (zbyva >= 1 && t[i + 1] == u'\\') {
                i += 2;
                continue;
            }
            // Only the form with a one-character argument, such as "\A1;", is cut out here. The
            // index stays, because the next character has moved to this place.
            if (zbyva >= 3 && (t[i + 1] == u'A' || t[i + 1] == u'C') && t[i + 3] == u';') {
                t.remove(i, 4);
                continue;
            }
            // Seven characters, "\U+" and four digits, become one: "\U+00B0" turns into the degree
            // sign. The index then moves past it, so a decoded backslash cannot begin another
            // code.
            if (zbyva >= 6 && (t[i + 1] == u'U' || t[i + 1] == u'u') && t[i + 2] == u'+') {
                uint32_t kod;
                if (CtiHex4(t, i + 3, kod)) {
                    t.replace(i, 7, QChar(static_cast<char16_t>(kod)));
                    ++i;
                    continue;
                }
            }
            if (zbyva >= 7 && (t[i + 1] == u'M' || t[i + 1] == u'm') && t[i + 2] == u'+' && t[i + 3].isDigit()) {
                uint32_t kod;
                if (CtiHex4(t, i + 4, kod)) {
                    const QString znak = DekodujMbcs(t[i + 3].digitValue(), kod);
                    t.replace(i, 8, znak);
                    // The decoded text may be empty, so the step is its real length; a fixed step
                    // of one would skip the character that follows.
                    i += znak.size();
                    continue;
                }
            }
            ++i;
        }
    }
    if (t.contains(QLatin1String("%%"))) {
        QString v;
        v.reserve(t.size());
        qsizetype i = 0;
        while (i < t.size()) {
            // A code needs a third character, so "%%" at the very end of the text is copied as it
            // stands.
            if (t[i] == u'%' && i + 2 < t.size() && t[i + 1] == u'%') {
                const QChar c = t[i + 2];
                switch (c.unicode()) {
                case u'p': case u'P': v += QChar(0x00B1); break;
                case u'c': case u'C': v += QChar(0x00D8); break;
                case u'd': case u'D': v += QChar(0x00B0); break;
                // The switches for strike-through, overline and underline are dropped without a
                // trace.
                case u'k': case u'K': case u'o': case u'O': case u'u': case u'U': break;
                // Any other character stands for itself, so "%%%" leaves a single percent sign.
                default: v += c;
                }
                i += 3;
                continue;
            }
            v += t[i++];
        }
        t = v;
    }
    return t;
}

// Walks through the text once; each branch moves i past what it has used. Braces are dropped
// without keeping a scope, so font and width hold for the whole text, and the first usable setting
// of each wins.
tFormatMTextu RozeberFormatMTextu(const QString &t) {
    tFormatMTextu f;
    f.Text.reserve(t.size());
    const qsizetype n = t.size();
    qsizetype i = 0;
    // The argument of a code up to and including the next ";" (or the end).
    auto argument = [&](qsizetype od) {
        qsizetype k = od;
        while (k < n && t[k] != u';') ++k;
        const QString a = t.mid(od, k - od);
        // Moves the outer index as well, so a branch that calls this must not advance i again.
        // Without a closing ";" the rest of the text is taken as the argument.
        i = k < n ? k + 1 : n;
        return a;
    };
    while (i < n) {
        const QChar c = t[i];
        if (c == u'{' || c == u'}') {
            ++i;
            continue;
        }
        if (c == u'^') {
            if (i + 1 >= n) break;
            const QChar d = t[i + 1];
            // "^I" is a tab and becomes eight spaces; "^J" and "^M" vanish; any other character
            // loses just its caret.
            if (d == u'I') f.Text += QString(8, u' ');
            else if (d != u'J' && d != u'M') f.Text += d;
            i += 2;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 >= n) break;
            const QChar d = t[i + 1];
            switch (d.unicode()) {
            // Character 13 separates the paragraphs in the text passed to the layout.
            case u'P': f.Text += QChar(13); i += 2; break;
            case u'~': f.Text += QChar(160); i += 2; break;
            case u'L': case u'l': case u'O': case u'o': case u'K': case u'k': i += 2; break;
            case u'f': {
                const QString a = argument(i + 2);
                // A later font code is still consumed, but changes nothing. "\fArial|b1|i0;" gives
                // the family Arial with Tucne set and Kurziva unset.
                if (!f.PismoZadano) {
                    const QStringList casti = a.split(u'|');
                    f.Pismo = casti.value(0);
                    f.PismoZadano = true;
                    for (qsizetype k = 1; k < casti.size(); ++k) {
                        if (casti[k] == QLatin1String("b1")) f.Tucne = true;
                        else if (casti[k] == QLatin1String("i1")) f.Kurziva = true;
                    }
                }
                break;
            }
            case u'W': {
                const QString a = argument(i + 2);
                if (!f.SirkaZadana) {
                    // A number with "." as the decimal point whatever the user's locale.
                    const QByteArray b = a.toLatin1();
                    double w = 0;
                    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), w);
                    // The whole argument must be a number. from_chars also accepts "inf" and
                    // "nan", hence the test for a finite value. A rejected argument leaves
                    // SirkaZadana unset, so a later \W or the style can still supply the factor.
                    if (!b.isEmpty() && r.ec == std::errc() && r.ptr == b.constData() + b.size() && std::isfinite(w)) {
                        // The limits keep the factor above zero, as it is later used as a divisor:
                        // "\W0;" gives 0.01.
                        f.SirkovyFaktor = std::clamp(w, 0.01, 100.0);
                        f.SirkaZadana = true;
                    }
                }
                break;
            }
            case u'S': {
                // A stacked fraction or tolerance ("\S1/2;", "\S1#2;", "\S+0.1^-0.2;"): the
                // numbers are part of the text, so they stay, side by side with a slash; a space
                // keeps a whole number before them apart ("1 1/2", not "11/2").
                QString a = argument(i + 2);
                if (!a.isEmpty() && !f.Text.isEmpty() && f.Text.back().isDigit()) f.Text += u' ';
                for (QChar &z : a)
                    if (z == u'#' || z == u'^') z = u'/';
                f.Text += a;
                break;
            }
            // Colour (\C, \c true colour), alignment, height, tracking, obliquing and the
            // paragraph codes carry an argument up to ";" that is no text of its own; \A and
            // \C arrive here when they were not removed on reading (longer arguments, or a text
            // from the internal format).
            case u'A': case u'C': case u'c': case u'F': case u'H': case u'Q': case u'T': case u'p': argument(i + 2); break;
            // An escaped character stands for itself, which is how "\\", "\{" and "\}" come out as
            // a plain backslash or brace.
            default: f.Text += d; i += 2;
            }
            continue;
        }
        f.Text += c;
        ++i;
    }
    return f;
}

// ---------------------------------------------------------------------------------------
// TEXT

void tDxfText::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    // Decoded once on reading, so Text holds plain characters from here on.
    case 1: Text = DekodujKodyTextu(v.AsString()); return;
    case 7: StyleName = v.AsString(); return;
    case 10: St.x = v.AsDouble(); return;
    case 20: St.y = v.AsDouble(); return;
    case 30: St.z = v.AsDouble(); return;
    case 11: En.x = v.AsDouble(); return;
    case 21: En.y = v.AsDouble(); return;
    case 31: En.z = v.AsDouble(); return;
    case 40: Height = v.AsDouble(); return;
    case 41: XScaleFactor = v.AsDouble(); return;
    case 50: Rotation = v.AsDouble(); return;
    case 72: JustHor = static_cast<uint8_t>(v.AsInteger()); return;
    case 73: JustVert = static_cast<uint8_t>(v.AsInteger()); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

// Only the alignment points count, not the area that the letters cover. A fitted text (5) adds
// both points, a left baseline text only St, the others only En. A blank text adds nothing, so it
// cannot enlarge the drawing.
void tDxfText::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits || JePrazdnyText(Text)) return;
    tDxfMatrix m;
    GetExtrudedMatrix(Matrix, m);
    if ((JustHor == 0 && JustVert == 0) || JustHor == 5) Limits->PridejSouradnice(St, &m);
    if (JustHor != 0 || JustVert != 0) Limits->PridejSouradnice(En, &m);
}

void tDxfText::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    tUniCanvas &c = *Kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    tDxfMatrix M;
    GetExtrudedMatrix(aMatrix, M);
    // Aligned and fitted texts start at St like left baseline ones; for the rest, En is the point
    // that the justification refers to.
    const tDxfVector &kotva = ((JustHor == 0 && JustVert == 0) || JustHor == 5 || JustHor == 3) ? St : En;
    const double r = Rotation * kPi / 180;
    // The point one text height above the anchor, at right angles to the baseline. After the
    // transformation its distance from the anchor is the height on the canvas, and its direction
    // less a quarter turn is the angle of the text. With Height 2.5 and a matrix that enlarges
    // four times, H is 10.
    const tDxfVector nahore{kotva.x - Height * std::sin(r), kotva.y + Height * std::cos(r), kotva.z};
    const tDxfVector a = DxfTransformujBod(kotva, M), b = DxfTransformujBod(nahore, M);
    const double H = std::hypot(b.x - a.x, b.y - a.y);
    const double uhel = Vzorce::UhelVektoru(b.x - a.x, b.y - a.y) - kPi / 2;
    // Aligned and fitted texts are laid out from the left as well; they are not stretched to reach
    // En.
    const uint8_t zarovnani = (JustHor == 1 || JustHor == 4) ? 1 : (JustHor == 2 ? 2 : 0);

    QString text = Text;
    // Text that came through ProcessValue is already decoded, so this matters mainly for Text set
    // in another way. Only the lower-case codes are known here, and %%c becomes a plain letter O.
    text.replace(QLatin1String("%%c"), QStringLiteral("O"));
    text.remove(QLatin1String("%%u"));
    text.replace(QLatin1String("%%p"), QString(QChar(0x00B1)));
    text.replace(QLatin1String("%%d"), QString(QChar(0x00B0)));

    QString pismo = QStringLiteral("Arial");
    bool tucne = false, kurziva = false;
    if (const tDxfStyle *s = StylKresleni(Kde, StyleName)) {
        // The style keeps the family it finds, so the getter is not const; that stored name is why
        // the constness is cast away.
        pismo = const_cast<tDxfStyle *>(s)->GetFontName_Pouzit();
        tucne = s->Bold;
        kurziva = s->Italic;
    }
    double velikost = H, posun = 0;
    TRPainterFontMetrics m;
    if (MetrikyPisma(pismo, tucne, kurziva, m) && m.CoefficientForCapHeight != 0) {
        // DXF gives the height of capital letters, while the layout wants a font size. With H of 7
        // and a coefficient of 0.7 the size is 10. Without metrics H itself is the size and no
        // shift is made.
        velikost = H / m.CoefficientForCapHeight;
        // The layout is requested with vertical alignment 0, so the line named by JustVert has to
        // be brought onto the anchor by a shift. The shift is measured across the baseline and
        // turned with the text below.
        switch (JustVert) {
        case 0: posun = JustHor == 4 ? 0.5 * velikost : velikost * m.OffsetForBaseline; break;
        case 1: posun = velikost; break;
        case 2: posun = velikost * m.OffsetForMiddle; break;
        case 3: posun = velikost * m.OffsetForCapHeight; break;
        default: break;
        }
    }
    double px = 0, py = posun;
    Vzorce::OtocVektor(px, py, uhel);
    auto layout = c.CreateTextLayout(a.x + px, a.y + py, 0, 0, velikost, uhel, zarovnani, 0, pismo, tucne, kurziva,
                                     false, false, text, false, zlNezalamovat, 1);
    if (layout) c.DrawTextLayout(layout.get(), c.XXPen.Color(), XScaleFactor);
}

// ---------------------------------------------------------------------------------------
// MTEXT

void tDxfMtext::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 1:
    // Long texts come in several pieces, which are joined in the order they are read; the value
    // must therefore be appended, not assigned.
    case 3: Text += DekodujKodyTextu(v.AsString()); return;
    case 7: StyleName = v.AsString(); return;
    case 10: InsertionPoint.x = v.AsDouble(); return;
    case 20: InsertionPoint.y = v.AsDouble(); return;
    case 30: InsertionPoint.z = v.AsDouble(); return;
    case 11: AxisDirection.x = v.AsDouble(); return;
    case 21: AxisDirection.y = v.AsDouble(); return;
    case 31: AxisDirection.z = v.AsDouble(); return;
    case 40: Height = v.AsDouble(); return;
    case 41: ReferenceRectangleWidth = v.AsDouble(); return;
    case 44: LineSpacingFactor = v.AsDouble(); return;
    // A rotation in degrees overwrites the whole direction vector, so of this and groups 11, 21
    // and 31 the one read last wins. 90 gives a vector along y.
    case 50: {
        const double a = v.AsDouble() * kPi / 180;
        AxisDirection = {std::cos(a), std::sin(a), 0};
        return;
    }
    case 71: AttachmentPoint = static_cast<uint8_t>(v.AsInteger()); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfMtext::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits || JePrazdnyText(Text)) return;
    Limits->PridejSouradnice(InsertionPoint, Matrix);
}

void tDxfMtext::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    tUniCanvas &c = *Kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    const tDxfMatrix M = aMatrix ? *aMatrix : DxfMaticeJednotkova();
    // A zero direction means no direction was given, and the text runs along x.
    const double delka = DxfDelkaVektoru(AxisDirection);
    double dx = 1, dy = 0;
    if (delka > 0) {
        dx = AxisDirection.x / delka;
        dy = AxisDirection.y / delka;
    }
    // A direction purely along z has no angle in the plane, so nothing is drawn.
    if (dx == 0 && dy == 0) return;
    const tDxfVector a = DxfTransformujBod(InsertionPoint, M);
    const tDxfVector b = DxfTransformujBod(
        {InsertionPoint.x - Height * dy, InsertionPoint.y + Height * dx, InsertionPoint.z}, M);
    const double uhel = Vzorce::UhelVektoru(b.x - a.x, b.y - a.y) - kPi / 2;
    uint8_t alignX = 0, alignY = 1;
    // The attachment points are numbered by rows from the top left: 5 gives alignX 1 and alignY 2,
    // the middle of the box. Values outside 1 to 9 end as left and bottom, like 7.
    switch (AttachmentPoint) {
    case 2: case 5: case 8: alignX = 1; break;
    case 3: case 6: case 9: alignX = 2; break;
    default: break;
    }
    if (AttachmentPoint >= 1 && AttachmentPoint <= 3) alignY = 0;
    else if (AttachmentPoint >= 4 && AttachmentPoint <= 6) alignY = 2;

    const tFormatMTextu f = RozeberFormatMTextu(Text);
    const tDxfStyle *s = StylKresleni(Kde, StyleName);
    double sirkovy = f.SirkovyFaktor;
    if (!f.SirkaZadana && s) sirkovy = s->WidthFactor;
    QString pismo = QStringLiteral("Arial");
    bool tucne = false, kurziva = false;
    // A font code in the text replaces the style's font completely, bold and italic included.
    if (f.PismoZadano) {
        pismo = f.Pismo;
        tucne = f.Tucne;
        kurziva = f.Kurziva;
    } else if (s) {
        pismo = const_cast<tDxfStyle *>(s)->GetFontName_Pouzit();
        tucne = s->Bold;
        kurziva = s->Italic;
    }
    // Written as a negation so that NaN is caught along with zero and negative factors; the field
    // width is divided by this value.
    if (!(sirkovy > 0)) sirkovy = 1;
    // The scale is taken from the x axis of the matrix alone and serves both the height and the
    // width of the field.
    const double meritko = DxfDelkaVMatici(M, 1);
    const double vyska = Height * meritko;
    double velikost = vyska;
    TRPainterFontMetrics m;
    if (MetrikyPisma(pismo, tucne, kurziva, m) && m.CoefficientForCapHeight != 0)
        velikost = vyska / m.CoefficientForCapHeight;
    const bool zalamovat = ReferenceRectangleWidth > 0;
    // Drawing stretches the layout by the width factor, so the lines must be broken in a field
    // that is wider by the inverse. A width of 100 with a factor of 0.8 is laid out in 125 and
    // drawn 100 wide.
    const double sirkaPole = zalamovat ? ReferenceRectangleWidth * meritko / sirkovy : 0;
    auto layout = c.CreateTextLayout(a.x, a.y, sirkaPole, 0, velikost, uhel, alignX, alignY, pismo, tucne, kurziva,
                                     false, false, f.Text, false,
                                     zalamovat ? RPainter::WordWrappingWholeWord : zlNezalamovat, 1);
    if (layout) c.DrawTextLayout(layout.get(), c.XXPen.Color(), sirkovy);
}

// ---------------------------------------------------------------------------------------
// ATTRIB

void tDxfAttrib::ProcessValue(tDxfReader &r) {
    switch (r.GroupCode()) {
    case 2: Tag = r.Value().AsString(); return;
    case 70: Flag = static_cast<uint8_t>(r.Value().AsInteger() & 255); return;
    // The second alignment point, relative width, text generation and justification of
    // an attribute are not MTEXT fields: taken as such, the alignment point would turn
    // the text's direction. Attributes are placed at their insertion point.
    case 11: case 21: case 31: case 41: case 51: case 71: case 72: case 74: return;
    default: tDxfMtext::ProcessValue(r);
    }
}

void tDxfAttrib::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    // Only the lowest bit hides the attribute; the other flags have no effect on drawing.
    if (Flag & 1) return;
    tDxfMtext::Zobraz(aInfo, aMatrix, Kde);
}
