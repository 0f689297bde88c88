/*
 * Keeps, edits, stores and draws a plan's title block: a turnable rectangle of six columns and 6
 * to 10 rows that holds 18 numbered pairs of caption and value, and a logo. Constant tables give,
 * per layout number Typ, which grid area each text takes and which grid lines are drawn; the
 * user's part is the divider positions, kept as percentages of width and height. The block's own
 * frame starts at its top left corner with y up, so rows run into negative y, and OtocPP turns
 * that frame into the plan and back for drawing, dragging and hit distance. Put and Get must keep
 * one field order, with Get branching on the stream version for older records. Zobraz turns
 * percentages into boundaries, paints fills, logo, lines and texts in that order, and remembers in
 * fVejdeSe the size at which each text fitted.
 */
#include "elements/landscape/PopisovePole.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/obrazky/Obrazek.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "core/PromPomocne.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "project/Projekt.h"
#include "project/RozvrzeniProAnotace.h"
#include "project/CaraBgra.h"
#include "project/KodyPrvku.h"
#include "project/Prvky.h"

namespace {

using tDefiniceBunkyPP = tDefiniceBunkyPopPole;

// Each entry is cell number, 1 for the caption or 2 for the value, first column, first row, and
// the columns and rows spanned. {9, 2, 0, 7, 4, 2} puts the value of cell 9 on columns 0 to 3 of
// rows 7 and 8. A cell that a layout does not list is kept and stored but not drawn there.
constexpr tDefiniceBunkyPP kBunkyTypu0[] = {
    {0, 1, 0, 0, 1, 1},  {0, 2, 0, 1, 1, 1},  {1, 1, 1, 0, 1, 1},  {1, 2, 1, 1, 1, 1},  {2, 1, 2, 0, 1, 1},
    {2, 2, 2, 1, 1, 1},  {3, 1, 3, 0, 1, 1},  {3, 2, 3, 1, 1, 1},  {10, 2, 4, 0, 2, 2}, {11, 1, 4, 2, 1, 1},
    {11, 2, 5, 2, 1, 1}, {4, 1, 0, 3, 1, 1},  {4, 2, 1, 3, 1, 1},  {5, 1, 2, 3, 1, 1},  {5, 2, 3, 3, 1, 1},
    {12, 1, 4, 3, 1, 1}, {12, 2, 5, 3, 1, 1}, {6, 1, 0, 4, 1, 1},  {6, 2, 1, 4, 3, 1},  {13, 1, 4, 4, 1, 1},
    {13, 2, 5, 4, 1, 1}, {7, 1, 0, 5, 1, 1},  {7, 2, 1, 5, 3, 1},  {14, 1, 4, 5, 1, 1}, {14, 2, 5, 5, 1, 1},
    {8, 1, 0, 6, 1, 1},  {8, 2, 1, 6, 3, 1},  {15, 1, 4, 6, 1, 1}, {15, 2, 5, 6, 1, 1}, {9, 2, 0, 7, 4, 2},
    {16, 1, 4, 7, 1, 1}, {16, 2, 4, 8, 1, 1}, {17, 1, 5, 7, 1, 1}, {17, 2, 5, 8, 1, 1},
};
constexpr tDefiniceBunkyPP kBunkyTypu1[] = {
    {10, 2, 0, 0, 4, 2}, {9, 2, 4, 0, 2, 1},  {1, 1, 4, 1, 1, 1},  {1, 2, 5, 1, 1, 1},  {6, 2, 0, 2, 4, 2},
    {2, 1, 4, 2, 1, 1},  {2, 2, 5, 2, 1, 1},  {11, 1, 4, 3, 1, 1}, {11, 2, 5, 3, 1, 1}, {8, 2, 0, 4, 4, 2},
    {12, 1, 4, 4, 1, 1}, {12, 2, 5, 4, 1, 1}, {16, 1, 4, 5, 1, 1}, {16, 2, 5, 5, 1, 1},
};
// The last entry names cell 100, which does not exist: both drawing loops skip it by their range
// check. It marks the two left columns over all six rows, the area Zobraz gives to the logo in
// this layout.
constexpr tDefiniceBunkyPP kBunkyTypu2[] = {
    {8, 1, 2, 0, 1, 1},  {8, 2, 3, 0, 3, 1},  {9, 1, 2, 1, 1, 1},  {9, 2, 3, 1, 3, 1},   {5, 1, 2, 2, 1, 1},
    {5, 2, 3, 2, 3, 1},  {6, 1, 2, 3, 1, 1},  {6, 2, 3, 3, 3, 1},  {1, 1, 2, 4, 1, 1},   {1, 2, 3, 4, 3, 1},
    {11, 1, 2, 5, 1, 1}, {11, 2, 3, 5, 1, 1}, {16, 1, 4, 5, 1, 1}, {16, 2, 5, 5, 1, 1}, {100, 0, 0, 0, 2, 6},
};
constexpr tDefiniceBunkyPP kBunkyTypu3[] = {
    {0, 1, 0, 0, 2, 1},  {0, 2, 0, 1, 2, 1},  {1, 1, 2, 0, 2, 1},  {1, 2, 2, 1, 2, 3},  {3, 1, 0, 2, 2, 1},
    {3, 2, 0, 3, 2, 1},  {10, 2, 4, 0, 2, 4}, {6, 1, 0, 4, 1, 2},  {6, 2, 1, 4, 3, 2},  {12, 1, 4, 4, 1, 1},
    {12, 2, 5, 4, 1, 1}, {13, 1, 4, 5, 1, 1}, {13, 2, 5, 5, 1, 1}, {7, 1, 0, 6, 1, 2},  {7, 2, 1, 6, 3, 2},
    {11, 1, 4, 6, 1, 1}, {11, 2, 5, 6, 1, 1}, {9, 2, 0, 8, 4, 2},  {16, 1, 4, 7, 1, 1}, {16, 2, 4, 8, 1, 2},
    {17, 1, 5, 7, 1, 1}, {17, 2, 5, 8, 1, 2},
};

// One layout's table with its length, since the four tables differ in size; DejRozlozeni and
// Zobraz pick it by layout number.
struct tTabulkaBunekPP {
    const tDefiniceBunkyPP *b;
    int n;
};
constexpr tTabulkaBunekPP kTabulkyBunek[4] = {
    {kBunkyTypu0, int(std::size(kBunkyTypu0))},
    {kBunkyTypu1, int(std::size(kBunkyTypu1))},
    {kBunkyTypu2, int(std::size(kBunkyTypu2))},
    {kBunkyTypu3, int(std::size(kBunkyTypu3))},
};

// A grid line: horizontal at row boundary i from column boundary a to b, or vertical at column
// boundary i from row boundary a to b; -1 for b means the last boundary.
struct tCaraMrizkyPP {
    bool Vodorovna;
    // The boundaries are counted from 0, so in a layout of 9 rows boundary 0 is the top edge and 9
    // the bottom one. {false, 5, 7, kKonec} is the vertical at column boundary 5 from row boundary
    // 7 down to the bottom.
    int8_t i, a, b;
};
constexpr int kKonec = -1;
constexpr tCaraMrizkyPP kSilne0[] = {{false, 4, 0, kKonec}, {true, 3, 0, kKonec}, {true, 7, 0, kKonec}, {false, 5, 7, kKonec}};
constexpr tCaraMrizkyPP kTenke0[] = {{true, 1, 0, 4},      {true, 2, 0, kKonec}, {true, 4, 0, kKonec}, {true, 5, 0, kKonec},
                                     {true, 6, 4, 6},      {false, 1, 0, 3},     {false, 2, 0, 4},     {false, 3, 0, 3},
                                     {false, 5, 2, 7}};
constexpr tCaraMrizkyPP kSilne1[] = {{false, 4, 0, kKonec}};
constexpr tCaraMrizkyPP kTenke1[] = {{true, 1, 4, 6}, {true, 2, 0, kKonec}, {true, 3, 4, 6},
                                     {true, 4, 0, kKonec}, {true, 5, 4, 6}, {false, 5, 1, kKonec}};
constexpr tCaraMrizkyPP kSilne2[] = {{false, 2, 0, kKonec}};
constexpr tCaraMrizkyPP kTenke2[] = {{true, 1, 2, 6}, {true, 2, 2, 6}, {true, 3, 2, 6},
                                     {true, 4, 2, 6}, {true, 5, 2, 6}, {false, 4, 5, kKonec}};
constexpr tCaraMrizkyPP kSilne3[] = {{true, 2, 0, 2}, {true, 4, 0, kKonec}, {true, 6, 0, 4},     {true, 7, 4, 6},
                                     {true, 8, 0, 4}, {false, 2, 0, 4},     {false, 4, 0, kKonec}, {false, 5, 7, kKonec}};
constexpr tCaraMrizkyPP kTenke3[] = {{true, 1, 0, 4}, {true, 3, 0, 2},  {true, 5, 4, 6}, {true, 6, 4, 6},
                                     {true, 8, 4, 6}, {false, 1, 4, 8}, {false, 5, 4, 7}};

// The outline is in neither list; Zobraz draws it by itself before these.
struct tCaryTypuPP {
    const tCaraMrizkyPP *silne;
    int nSilne;
    const tCaraMrizkyPP *tenke;
    int nTenke;
};
constexpr tCaryTypuPP kCaryTypu[4] = {
    {kSilne0, int(std::size(kSilne0)), kTenke0, int(std::size(kTenke0))},
    {kSilne1, int(std::size(kSilne1)), kTenke1, int(std::size(kTenke1))},
    {kSilne2, int(std::size(kSilne2)), kTenke2, int(std::size(kTenke2))},
    {kSilne3, int(std::size(kSilne3)), kTenke3, int(std::size(kTenke3))},
};

// Must agree with the cell and line tables: the largest Y + RY of a layout's cells equals its
// number here. The constructor, the divider functions and Zobraz take the row count from this
// array.
constexpr int kRadkyTypu[4] = {9, 6, 6, 10};

// Thickness codes of the outline, the thick and the thin lines.
constexpr uint8_t kTloustkaObrysuPP = 6, kTloustkaSilnychPP = 5, kTloustkaTenkychPP = 2;

// Literals: every new block takes its 18 captions without allocating a string for each.
const QString kNazvyCz[18] = {
    QStringLiteral("Autoriz. proj."), QStringLiteral("Projektoval"), QStringLiteral("Kreslil"),
    QStringLiteral("Kontroloval"),    QStringLiteral("Okres"),       QStringLiteral("Místo"),
    QStringLiteral("Investor"),       QStringLiteral("Stavba"),      QStringLiteral("Objekt"),
    QStringLiteral("Obsah"),          QStringLiteral("Firma"),       QStringLiteral("Datum"),
    QStringLiteral("Formát"),         QStringLiteral("Stupeň"),      QStringLiteral("Zakázkové č."),
    QStringLiteral("Archivní č."),    QStringLiteral("Měřítko"),     QStringLiteral("Číslo přílohy")};
// The index is the cell number, so both language lists must keep the same order as the cell tables
// use.
const QString kNazvySk[18] = {
    QStringLiteral("Autoriz. proj."), QStringLiteral("Projektoval"), QStringLiteral("Kreslil"),
    QStringLiteral("Kontroloval"),    QStringLiteral("Kraj"),        QStringLiteral("Mesto"),
    QStringLiteral("Investor"),       QStringLiteral("Stavba"),      QStringLiteral("Objekt"),
    QStringLiteral("Obsah"),          QStringLiteral("Firma"),       QStringLiteral("Dátum"),
    QStringLiteral("Formát"),         QStringLiteral("Stupeň"),      QStringLiteral("Zákazkové č."),
    QStringLiteral("Archívne č."),    QStringLiteral("Mierka"),      QStringLiteral("Číslo prílohy")};

// Turns a point about the origin by u radians, counterclockwise with y up: (1, 0) by a quarter
// turn gives (0, 1). Calling it with -u undoes the turn, which is how plan points are brought into
// the block's frame.
tBod OtocPP(double x, double y, double u) {
    const double c = std::cos(u), s = std::sin(u);
    return {x * c - y * s, x * s + y * c};
}

// Puts the canvas opacity back when the scope ends, also after an exception.
struct tVratKrytiPP {
    tUniCanvas &c;
    float puvodni;
    // The opacity is read at construction, so the object has to exist before the scope changes it.
    explicit tVratKrytiPP(tUniCanvas &canvas) : c(canvas), puvodni(canvas.Opacity()) {}
    ~tVratKrytiPP() { c.SetOpacity(puvodni); }
};

} // namespace

// An unknown layout gives an empty span. The span points into constant tables, so it stays valid
// without the block.
std::span<const tDefiniceBunkyPopPole> tPopisovePole::DejRozlozeni(int typ) {
    if (typ < 0 || typ > 3) return {};
    return {kTabulkyBunek[typ].b, size_t(kTabulkyBunek[typ].n)};
}

// --- cell texts ----------------------------------------------------------------------------

void tBunkaPopPole::Init(bool vymazatText) {
    // With false the text survives and only the formatting is reset, which lets
    // NastavVychoziParametry change a filled block's layout without losing its texts.
    if (vymazatText) Text.clear();
    // Size 0 is not an invisible text but a request for the block's StdVelikost, see
    // VelikostTextu.
    Velikost = 0;
    VelikostVProcentech = false;
    Tucne = Kurziva = Podtrzene = Skrtnute = false;
    // Zero alpha means that the cell has no background of its own, so Zobraz skips the fill.
    BarvaPozadiBgra = 0;
    AlignX = 0;
    // Vertical alignment of a text is 0 top, 1 bottom, 2 middle, as the shift computed at the end
    // of Zobraz shows.
    AlignY = 2;
}

// The values after the text take 8 + 5 + 4 + 2 = 19 bytes, and Get picks them out by fixed
// offsets. A change of order or type here needs a new version branch there.
void tBunkaPopPole::Put(TStream &s) const {
    UNI::ZapisString(s, Text);
    WriteValues(s, Velikost, VelikostVProcentech, Tucne, Kurziva, Podtrzene, Skrtnute, BarvaPozadiBgra, AlignX,
                AlignY);
}

// Reads one cell by the stream's version. Fields that an older record lacks keep the values they
// had before the call.
void tBunkaPopPole::Get(TStream &s) {
    const int32_t v = ReadVersion();
    UNI::NactiString(s, ReadsAnsiStrings(), Text);
    if (v >= 6087) {
        // The fields after the text in one read: a block has 36 cells, a project many blocks.
        unsigned char b[8 + 5 + 4 + 2];
        // The bytes are used through the returned pointer, not through b directly.
        const unsigned char *p = CtiBajty(s, b, sizeof b);
        std::memcpy(&Velikost, p, 8);
        VelikostVProcentech = p[8] != 0;
        Tucne = p[9] != 0;
        Kurziva = p[10] != 0;
        Podtrzene = p[11] != 0;
        Skrtnute = p[12] != 0;
        // The colour starts at offset 13, which is not aligned for a 32-bit value, hence memcpy
        // instead of a cast.
        std::memcpy(&BarvaPozadiBgra, p + 13, 4);
        AlignX = p[17];
        AlignY = p[18];
        return;
    }
    // Records before version 6087 are read field by field: they carry no percentage flag, and the
    // two alignments only from 6086 on.
    Velikost = ReadValueStrict<double>(s);
    if (v >= 6087) VelikostVProcentech = ReadValueStrict<uint8_t>(s) != 0;
    Tucne = ReadValueStrict<uint8_t>(s) != 0;
    Kurziva = ReadValueStrict<uint8_t>(s) != 0;
    Podtrzene = ReadValueStrict<uint8_t>(s) != 0;
    Skrtnute = ReadValueStrict<uint8_t>(s) != 0;
    BarvaPozadiBgra = ReadValueStrict<uint32_t>(s);
    if (v >= 6086) ReadValuesStrict(s, AlignX, AlignY);
}

// --- the block -----------------------------------------------------------------------------

tPopisovePole::tPopisovePole(tProjekt *projekt)
    : tPrvekPudorysu(projekt), Pismo(VolnyText::VychoziPismo(ConfigDat::Config().PismoPopisovePole)) {
    // Dividers are percentages of the whole width, not of the neighbouring column: 16.67, 33.33,
    // 50, 66.67 and 83.33. The outer edges 0 and 100 are not stored.
    for (int i = 0; i < kPocetSloupcu - 1; ++i) PoziceSloupcu[size_t(i)] = (i + 1) * 100.0 / 6.0;
    // Each layout has its own row dividers, so switching Typ back and forth keeps what the user
    // set in each. With 10 rows the start values are 10, 20 up to 90.
    for (int t = 0; t < kPocetTypu; ++t)
        for (int j = 0; j + 1 < kRadkyTypu[t]; ++j) PoziceRadku[size_t(t)][size_t(j)] = (j + 1) * 100.0 / kRadkyTypu[t];
    NastavVychoziParametry(0, true);
}

// Returns 0 for an unknown layout, which also leaves such a block without row dividers to drag or
// check.
int tPopisovePole::PocetRadkuTypu(int typ) { return typ >= 0 && typ <= 3 ? kRadkyTypu[typ] : 0; }

int tPopisovePole::DejPocetRadku() const { return PocetRadkuTypu(Typ); }

// The captions follow the configured report language, where 1 selects the Slovak list. A number
// outside the cells gives an empty string.
QString tPopisovePole::DejNazevBunky(int bunka) {
    if (bunka < 0 || bunka >= kPocetBunek) return {};
    const bool sk = ConfigDat::Config().JazykSestavy == 1;
    return sk ? kNazvySk[bunka] : kNazvyCz[bunka];
}

// Resets the formatting of all cells to the defaults of layout typPole. The value texts stay, and
// the captions are replaced only with nastavitNazvy. Typ itself is not set here, so the caller has
// to keep the two in step.
void tPopisovePole::NastavVychoziParametry(int typPole, bool nastavitNazvy) {
    for (int i = 0; i < kPocetBunek; ++i) {
        auto &b = Bunky[size_t(i)];
        if (nastavitNazvy) b[0].Text = DejNazevBunky(i);
        for (tBunkaPopPole &r : b) {
            r.Init(false);
            if (typPole == 3) r.AlignX = 1;
        }
    }
    if (typPole == 3) {
        // Layout 3 gave alignment 1 to all cells just above; the values of these cells go back to
        // 0, so this must follow the loop.
        for (int i : {6, 7, 9}) Bunky[size_t(i)][1].AlignX = 0;
        for (int i : {9, 16, 17}) {
            // A percentage of StdVelikost, so these values grow with the block's text size: with
            // StdVelikost 0.35 the text is 0.567 high.
            Bunky[size_t(i)][1].Velikost = 162;
            Bunky[size_t(i)][1].VelikostVProcentech = true;
        }
        Bunky[17][1].Tucne = true;
    }
}

// Writes the fields in the order in which Get reads them for the newest version. Nothing in the
// stream names a field, so an insertion shifts all that follows it.
void tPopisovePole::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue(s, Typ);
    WriteValues(s, Sirka, Vyska);
    UNI::ZapisString(s, Pismo);
    WriteValues(s, StdVelikost, StdPar, PozadiBarvaBgra, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka, Natoceni);
    // The count goes first so that a reader with a different number of cells can still find the
    // data behind them.
    WriteValue(s, int32_t(kPocetBunek));
    for (const auto &b : Bunky) {
        b[0].Put(s);
        b[1].Put(s);
    }
    for (double p : PoziceSloupcu) WriteValue(s, p);
    // The dividers of all layouts are written, not only those of the current one, preceded by both
    // dimensions so that Get can recognise an array of another size.
    WriteValues(s, int32_t(kPocetTypu), int32_t(kMaxRadku));
    for (const auto &t : PoziceRadku)
        for (double p : t) WriteValue(s, p);
    Logo.Put(s);
}

// Reads a block of any supported version. Parts that came with later versions are skipped for
// older streams and keep what the constructor set.
void tPopisovePole::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    Typ = ReadValueStrict<uint8_t>(s);
    ReadValuesStrict(s, Sirka, Vyska);
    Pismo = UNI::NactiString(s, ReadsAnsiStrings());
    ReadValuesStrict(s, StdVelikost, StdPar);
    if (v > 6001) {
        ReadValuesStrict(s, PozadiBarvaBgra, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka);
    } else {
        // Up to version 6001 the background was a mere flag: nonzero becomes opaque white, zero
        // becomes a colour with alpha 0, that is no background. The outer frame keeps its
        // defaults.
        PozadiBarvaBgra = ReadValueStrict<uint8_t>(s) ? 0xFFFFFFFFu : 0;
    }
    if (v > 323) Natoceni = ReadValueStrict<uint8_t>(s);
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    // Every cell takes at least this many bytes: a count that cannot fit is refused at once.
    CheckCount(s, std::max(pocet, 0), v > 6002 ? 40 : 32);
    // Cells beyond the 18 this program knows are read and dropped, so that what follows them
    // is read from its place.
    for (int32_t i = 0; i < std::max(pocet, 0); ++i) {
        if (v > 6002) {
            if (i < kPocetBunek) {
                // Read in place: a text equal to the one there (a default caption) stays shared.
                Bunky[size_t(i)][0].Get(s);
                Bunky[size_t(i)][1].Get(s);
            } else {
                // Temporary cells swallow the surplus pairs; each must be read in full, as the
                // length of its text is known only from the stream.
                tBunkaPopPole popis, hodnota;
                popis.Get(s);
                hodnota.Get(s);
            }
        } else {
            // Up to version 6002 a pair is both texts, two integers and both sizes. The integers
            // have no counterpart in the cell and are read only to move past them.
            const QString popis = UNI::NactiString(s, ReadsAnsiStrings());
            const QString hodnota = UNI::NactiString(s, ReadsAnsiStrings());
            ReadValueStrict<int32_t>(s);
            ReadValueStrict<int32_t>(s);
            double v1 = 0, v2 = 0;
            ReadValuesStrict(s, v1, v2);
            if (i < kPocetBunek) {
                auto &b = Bunky[size_t(i)];
                b[0].Text = popis;
                b[1].Text = hodnota;
                b[0].Velikost = v1;
                b[1].Velikost = v2;
            }
        }
    }
    // Streams before version 3521 have no column dividers; the even ones from the constructor
    // stay.
    if (v >= 3521) {
        // Proves that the array is nothing but its doubles, so the stream's bytes can be copied
        // over it in one go.
        static_assert(sizeof PoziceSloupcu == (kPocetSloupcu - 1) * sizeof(double));
        unsigned char b[sizeof PoziceSloupcu];
        std::memcpy(PoziceSloupcu.data(), CtiBajty(s, b, sizeof b), sizeof b);
    }
    if (v >= 6102) {
        const int32_t typu = ReadValueStrict<int32_t>(s);
        const int32_t delicu = ReadValueStrict<int32_t>(s);
        // Two negative counts would give a positive product, so the signs are checked before
        // CheckCount sees it.
        if (typu < 0 || delicu < 0) throw ExStream(QStringLiteral("Poškozená data popisového pole."));
        // The product is checked against the bytes left before anything is read.
        CheckCount(s, int64_t(typu) * int64_t(delicu), 8);
        if (typu == kPocetTypu && delicu == kMaxRadku) {
            // The dividers of every layout as this program writes them: in one read.
            static_assert(sizeof PoziceRadku == kPocetTypu * kMaxRadku * sizeof(double));
            unsigned char b[sizeof PoziceRadku];
            std::memcpy(PoziceRadku.data(), CtiBajty(s, b, sizeof b), sizeof b);
        } else {
            // Without dividers there is nothing to read, however many kinds a damaged count
            // claims: walking two billion empty rows would stall the load for seconds.
            for (int32_t t = 0; t < (delicu > 0 ? typu : 0); ++t)
                for (int32_t j = 0; j < delicu; ++j) {
                    // The value is read even when the array has no place for it, because the
                    // logo's data follow directly after the last divider.
                    const double p = ReadValueStrict<double>(s);
                    if (t < kPocetTypu && j < kMaxRadku) PoziceRadku[size_t(t)][size_t(j)] = p;
                }
        }
    }
    if (v >= 3621) Logo.Get(s);
    // Cell 10 shows the logo when its value is blank. Streams up to version 6147 get alignment 1
    // for that blank value, whatever they stored; a cell with text keeps its own.
    if (v <= 6147 && Bunky[10][1].Text.trimmed().isEmpty()) Bunky[10][1].AlignX = 1;
}

// A source of another type passes on only what the base class copies, and self-assignment ends
// before the fields are touched. The fitted sizes in fVejdeSe are not copied: they are checked
// against their inputs on use, so stale ones do no harm.
void tPopisovePole::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tPopisovePole *>(zdroj);
    if (!z || z == this) return;
    Typ = z->Typ;
    Sirka = z->Sirka;
    Vyska = z->Vyska;
    Pismo = z->Pismo;
    StdVelikost = z->StdVelikost;
    StdPar = z->StdPar;
    PozadiBarvaBgra = z->PozadiBarvaBgra;
    VnejsiOkrajBarvaBgra = z->VnejsiOkrajBarvaBgra;
    VnejsiOkrajSirka = z->VnejsiOkrajSirka;
    Natoceni = z->Natoceni;
    Bunky = z->Bunky;
    PoziceSloupcu = z->PoziceSloupcu;
    PoziceRadku = z->PoziceRadku;
    Logo.Assign(z->Logo);
}

// A new block whose parent is not a print layout gets its own starting size, here 20 by 5.4 with
// text 0.35 high; in a print layout the members' initial sizes stay. The known texts are filled in
// before the base class hears of the change.
void tPopisovePole::Changed(tTypZmeny zmena, double dx, double dy) {
    if (zmena == chNovy && Rodic() && !Rodic()->RozvrzeniTisku()) {
        Sirka = 20;
        Vyska = 5.4;
        StdVelikost = 0.35;
        VnejsiOkrajSirka = 0.5;
    }
    if (zmena == chNovy) VyplnZnameUdaje();
    tPrvekPudorysu::Changed(zmena, dx, dy);
}

// Fills in what the program can tell by itself: the project's file name into cell 7, today's date
// into 11, and in a print layout the paper format into 12 and the scale into 16.
void tPopisovePole::VyplnZnameUdaje() {
    // Only cells still empty: a block that comes with its texts keeps them.
    const auto vypln = [this](int bunka, const QString &text) {
        QString &hodnota = Bunky[size_t(bunka)][1].Text;
        if (hodnota.isEmpty() && !text.isEmpty()) hodnota = text;
    };
    const tProjekt *pr = Rodic() ? Rodic()->Projekt() : nullptr;
    // completeBaseName drops only the last suffix, so a file "garden.v2.abc" gives "garden.v2".
    if (pr && !pr->NazevSouboru.isEmpty()) vypln(7, QFileInfo(pr->NazevSouboru).completeBaseName());
    vypln(11, QLocale(QLocale::Czech).toString(QDate::currentDate(), QStringLiteral("d. M. yyyy")));
    if (const IRozvrzeniProAnotace *r = Anotace::RozvrzeniPrvku(*this)) {
        vypln(12, r->DejFormatPapiru());
        const double m = r->DejMeritkoPlanu();
        // The comparison already turns away NaN and the finiteness test infinity, for which lround
        // has no usable result. A scale of 99.6 is written as 1 : 100.
        if (m >= 1 && std::isfinite(m)) vypln(16, QStringLiteral("1 : %1").arg(std::lround(m)));
    }
}

// Gives the text height in the block's units: the cell's own size, a percentage of StdVelikost, or
// StdVelikost itself for zero and below. A NaN passes through and is caught in Zobraz.
double tPopisovePole::VelikostTextu(const tBunkaPopPole &b) const {
    if (b.Velikost <= 0) return StdVelikost;
    if (b.VelikostVProcentech) return b.Velikost * StdVelikost / 100.0;
    return b.Velikost;
}

// The block's editable points come in three groups: 0 is the corner that sizes it, 1 the column
// dividers, 2 the row dividers; -1 says that there is no such group. Layout 0 has 1, 5 and 8
// points.
int32_t tPopisovePole::DejPocetBodu(int16_t cara) const {
    switch (cara) {
    case 0: return 1;
    case 1: return std::max(DejPocetSloupcu() - 1, 0);
    case 2: return std::max(DejPocetRadku() - 1, 0);
    default: return -1;
    }
}

// Gives the point relative to the block's position, already turned. Column dividers are held at
// the bottom edge and row dividers at the right edge: with a size of 20 by 5.4 and no turn, a
// column divider at 50 lies at (10, -5.4).
tBodCary tPopisovePole::DejBodCary(int16_t cara, int32_t bod) const {
    tBod b{0, 0};
    const int typ = std::min<int>(Typ, 3);
    if (cara == 0) b = {Sirka, -Vyska};
    else if (cara == 1 && bod >= 0 && bod < kPocetSloupcu - 1) b = {PoziceSloupcu[size_t(bod)] * Sirka / 100, -Vyska};
    else if (cara == 2 && bod >= 0 && bod < kMaxRadku)
        b = {Sirka, -Vyska * PoziceRadku[size_t(typ)][size_t(bod)] / 100};
    else return {};
    const tBod o = OtocPP(b.xx, b.yy, DejUhelNatoceni() * M_PI / 180.0);
    tBodCary r;
    r.v = {o.xx, o.yy, 0};
    r.kat = 1;
    return r;
}

// Moves divider k to c percent and makes room for it, keeping the order and at least mezera
// between neighbours. Neighbours still far enough away are left alone; otherwise all dividers on
// that side shrink in proportion towards their edge.
void tPopisovePole::PosunDelic(double *d, int pocet, int k, double c, double mezera) {
    // d[0 .. pocet-1] are dividers 1 .. pocet of pocet + 1 parts; k counts from 1.
    const int C = pocet + 1;
    // Refuses the whole move when the dividers on either side could no longer keep their gaps. For
    // the second of six columns with gap 3 the range is 6 to 88.
    if (!std::isfinite(c) || c < mezera * k || c > 100 - mezera * (C - k)) return;
    const double o = d[k - 1];
    d[k - 1] = c;
    if (k > 1 && c - d[k - 2] < mezera) {
        for (int i = k - 1; i >= 1; --i) {
            // Runs from the moved divider outwards, so d[i] already has its new value. Moving
            // 33.33 to 18 beside 16.67 leaves 1.33, too little for gap 3: the neighbour becomes
            // min(15, 16.67 * 18 / 33.33) = 9. The test of o avoids a division by zero.
            double n = std::min(d[i] - mezera, o != 0 ? d[i - 1] * c / o : d[i] - mezera);
            if (n < mezera * i) n = mezera * i;
            d[i - 1] = n;
        }
    }
    if (k < C - 1 && d[k] - c < mezera) {
        for (int i = k + 1; i <= C - 1; ++i) {
            // The same seen from the far edge, scaling the distances to 100. Moving 33.33 to 48
            // beside 50, 66.67 and 83.33 turns these into 61, 74 and 87.
            double n = std::max(d[i - 2] + mezera, o != 100 ? 100 - (100 - d[i - 1]) * (100 - c) / (100 - o)
                                                                : d[i - 2] + mezera);
            if (n > 100 - mezera * (C - i)) n = 100 - mezera * (C - i);
            d[i - 1] = n;
        }
    }
}

void tPopisovePole::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    // The dragged point comes in turned with the block; turning it back makes x a width and -y a
    // height.
    const tBod p = OtocPP(v.xx, v.yy, -DejUhelNatoceni() * M_PI / 180.0);
    if (cara == 0) {
        if (!std::isfinite(p.xx) || !std::isfinite(p.yy)) return;
        // The lower limits stop the corner from being dragged through the opposite one, so width
        // and height stay positive.
        Sirka = std::max(p.xx, 5.0);
        Vyska = std::max(-p.yy, 1.0);
        return;
    }
    // A block of no width or height has no divider positions to compute.
    if (!(Sirka > 0) || !(Vyska > 0)) return;
    // Position within the side becomes a percentage; columns keep a gap of 3 and rows one of 4.
    // PosunDelic rejects a result that is not finite.
    if (cara == 1 && bod >= 0 && bod < DejPocetSloupcu() - 1)
        PosunDelic(PoziceSloupcu.data(), DejPocetSloupcu() - 1, bod + 1, p.xx / Sirka * 100, 3);
    else if (cara == 2 && bod >= 0 && bod < DejPocetRadku() - 1)
        PosunDelic(PoziceRadku[std::min<size_t>(Typ, 3)].data(), DejPocetRadku() - 1, bod + 1, -p.yy / Vyska * 100, 4);
}

// Repairs a set of dividers in place: one that is not finite goes to its even position, and each
// is brought into the range that leaves its neighbours room. The range is valid only while mezera
// times the number of parts is at most 100; the callers reach 18 and 40.
void tPopisovePole::ZkontrolujPozice(double *d, int pocet, double mezera) {
    const int C = pocet + 1;
    for (int i = 1; i <= pocet; ++i) {
        double &x = d[i - 1];
        if (!std::isfinite(x)) x = i * 100.0 / C;
        x = std::clamp(x, mezera * i, 100 - mezera * (C - i));
    }
    // Restores order and gaps: 10 and 10 with gap 3 become 10 and 13. Pushing upwards cannot leave
    // the range, since the limit of each divider lies exactly one gap above that of the one before
    // it.
    for (int i = 2; i <= pocet; ++i) d[i - 1] = std::max(d[i - 1], d[i - 2] + mezera);
}

void tPopisovePole::ZkontrolujPoziceSloupcu() { ZkontrolujPozice(PoziceSloupcu.data(), kPocetSloupcu - 1, 3); }

// Checks only the rows of the current layout; those of the other layouts stay as they are until
// Typ selects them.
void tPopisovePole::ZkontrolujPoziceRadku() {
    if (DejPocetRadku() > 1) ZkontrolujPozice(PoziceRadku[std::min<size_t>(Typ, 3)].data(), DejPocetRadku() - 1, 4);
}

// Brings the point into the block's frame and takes the smallest result over the four edges. Only
// the outline is measured, so a point in the middle of the block is as far away as its nearest
// edge.
double tPopisovePole::HowFar(double ax, double ay) {
    const tBod P = OtocPP(ax - X, ay - Y, -DejUhelNatoceni() * M_PI / 180.0);
    const tBod rohy[4] = {{0, 0}, {Sirka, 0}, {Sirka, -Vyska}, {0, -Vyska}};
    double nejmene = 1e300, d2 = 0;
    for (int i = 0; i < 4; ++i) {
        Vzorce::NejblizsiBodUsecky(P, rohy[i], rohy[(i + 1) % 4], d2);
        nejmene = std::min(nejmene, d2);
    }
    return nejmene;
}

uint16_t tPopisovePole::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 49;
        kdo->Info1 = QStringLiteral("Šířka %1, výška %2, natočení %3°")
                         .arg(UNI::CisloMistne(Sirka, 2), UNI::CisloMistne(Vyska, 2))
                         .arg(DejUhelNatoceni());
    }
    return kpPopisovePole;
}

// Reads the old record, whose sizes are 16-bit integers in hundredths: 2000 becomes 20. The field
// order is that of the old format and has nothing in common with Get.
void tPopisovePole::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Sirka = ReadValueStrict<int16_t>(s) * 0.01;
    Vyska = ReadValueStrict<int16_t>(s) * 0.01;
    StdVelikost = ReadValueStrict<int16_t>(s) * 0.01;
    Typ = ReadValueStrict<uint8_t>(s);
    // Old layout numbers start one higher: 2 becomes 1, while 0 and 1 both become 0. The test
    // keeps the unsigned value from wrapping to 255.
    if (Typ != 0) --Typ;
    if (info.OpeningVer > 211) PozadiBarvaBgra = ReadValueStrict<uint8_t>(s) ? 0xFFFFFFFFu : 0;
    // Read, not skipped: a record cut short here raises instead of leaving the stream past its end.
    if (info.OpeningVer > 212) ReadValueStrict<uint16_t>(s);
    // Only the values are taken from the import; the captions stay those of the constructor.
    for (int i = 0; i < kPocetBunek; ++i) Bunky[size_t(i)][1].Text = info.TextyPopisovehoPole[size_t(i)];
    // Compares the number already lowered above. The doubled size is absolute, so it needs
    // StdVelikost read before and does not follow its later changes.
    if (Typ == 1)
        for (int i : {6, 8, 10})
            for (tBunkaPopPole &b : Bunky[size_t(i)]) b.Velikost = 2 * StdVelikost;
    // The old position is taken as the block's centre and moved to the top left corner: 20 by 5.4
    // at (0, 0) ends up at (-10, 2.7).
    X -= Sirka / 2;
    Y += Vyska / 2;
}

void tPopisovePole::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    for (int16_t c = 0; c < 3; ++c)
        for (int32_t i = 0; i < DejPocetBodu(c); ++i) {
            const tBod b = DejAbsBodCary(c, i);
            Obalka.ZvetsiOBod(b.xx, b.yy);
        }
    const tBod b = DejAbsSouradnice(0, 0);
    Obalka.ZvetsiOBod(b.xx, b.yy);
}

void tPopisovePole::PripravBBox2D() {
    // Everything the block draws lies in its turned rectangle and the outer frame around it:
    // cell texts are clipped to their cells and the logo is fitted into its area. Without a
    // box a plan of many blocks would lay out every cell text of every block on each paint.
    const bool ramecek = (VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0;
    const double w = ramecek ? VnejsiOkrajSirka : 0;
    if (!std::isfinite(Sirka) || !std::isfinite(Vyska) || !std::isfinite(w) || !std::isfinite(X) ||
        !std::isfinite(Y)) {
        // Coordinates that are not finite give no usable box, so this state is reported instead of
        // a wrong one.
        BBox2DState = bbsUnableToCompute;
        return;
    }
    const double r = DejUhelNatoceni() * M_PI / 180.0;
    // Minimum and maximum keep the box right for a negative size too, and w widens it by the frame
    // on all four sides.
    const double lx[2] = {std::min(0.0, Sirka) - w, std::max(0.0, Sirka) + w};
    const double ly[2] = {std::min(0.0, -Vyska) - w, std::max(0.0, -Vyska) + w};
    tBod rohy[4];
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the x side and the high bit the y side, so 0 to 3 go through the
        // four corners; for a box their order does not matter.
        const tBod o = OtocPP(lx[i & 1], ly[i >> 1], r);
        rohy[i] = {X + o.xx, Y + o.yy};
    }
    BBox2D.SetPoints2D(rohy, 4);
    BBox2DState = bbsReady;
}

// Draws the logo into the area less a margin of half a percent of the block's size on each side:
// 0.1 for a width of 20. An area that the margins use up draws nothing.
void tPopisovePole::NakresliLogo(tPlatno *kde, double x, double y, double r, double l, double t, double rr,
                                 double b, uint8_t alignX, uint8_t alignY) {
    // l, t, rr, b: the area in the block's frame (y up, t above b).
    const double okrajX = Sirka / 100 / 2, okrajY = Vyska / 100 / 2;
    double L = l + okrajX, R = rr - okrajX, T = t - okrajY, B = b + okrajY;
    if (!(R - L > 0) || !(T - B > 0)) return;
    // The picture is locked from here to OdemkniObrazek at the end. A return added in between
    // would leave it locked.
    const tObrazek *o = Logo.DejObrazekAZamkni(false, &kde->ChybyPriVykreslovani, false, 0, 255, false, 0, true);
    if (!o) return;
    if (Logo.DodrzetProporce && o->Width() > 0 && o->Height() > 0) {
        // Fitted in a frame with y down: the vertical alignment 0 bottom, 1 middle, 2 top maps
        // onto 2 end, 1 centre, 0 start.
        double top = -T, bottom = -B;
        const int zy = alignY == 0 ? 2 : alignY == 1 ? 1 : 0;
        Vzorce::PrizpusobPomeruStran(L, top, R, bottom, o->Width(), o->Height(), alignX, zy);
        T = -top;
        B = -bottom;
    }
    // Only the corner is turned here; DrawImage2 gets the unturned width and height along with the
    // angle.
    const tBod roh = OtocPP(L, T, r);
    kde->UniCanvas->DrawImage2(&o->Bitmap32(), x + roh.xx, y + roh.yy, R - L, T - B, r);
    Logo.OdemkniObrazek(o);
}

// Draws the block with its top left corner at (x, y), from the bottom layer up: outer frame,
// background, cell backgrounds and logo, grid lines, texts. A later layer covers an earlier one,
// so the order matters.
void tPopisovePole::Zobraz(tPlatno *kde, double x, double y, double au) {
    if (!kde || !kde->UniCanvas) return;
    if (!std::isfinite(Sirka) || !std::isfinite(Vyska)) return;
    tUniCanvas &c = *kde->UniCanvas;
    // Corrects the member itself, because the layout number indexes the constant tables below,
    // which end at 3.
    if (Typ > 3) Typ = 3;
    const int typ = Typ;
    const double r = DejUhelNatoceni() * M_PI / 180.0;
    const auto naPlan = [&](double lx, double ly) {
        const tBod o = OtocPP(lx, ly, r);
        return tBod{x + o.xx, y + o.yy};
    };
    const auto obdelnik = [&](double l, double t, double rr, double b) {
        const tBod p[4] = {naPlan(l, t), naPlan(rr, t), naPlan(rr, b), naPlan(l, b)};
        c.Polygon(p, 4);
    };
    UniBarvaBgra(kde, 49, nullptr, 0);
    c.Brush.SetStyle(bsClear);

    const int C = kPocetSloupcu, R = kRadkyTypu[typ];
    // Boundaries in the block's frame including both outer edges: xs rises from 0 to Sirka, ys
    // falls from 0 to -Vyska. With 6 rows ys[6] is the bottom edge.
    double xs[kPocetSloupcu + 1], ys[kMaxRadku + 1];
    xs[0] = 0;
    xs[C] = Sirka;
    for (int i = 1; i < C; ++i) xs[i] = Sirka * PoziceSloupcu[size_t(i - 1)] / 100;
    ys[0] = 0;
    ys[R] = -Vyska;
    for (int j = 1; j < R; ++j) ys[j] = -Vyska * PoziceRadku[size_t(typ)][size_t(j - 1)] / 100;

    // Runs kresli with a solid brush and no pen, so that fills get no border, and puts brush
    // style, pen style and opacity back for the lines that follow. A selected block is filled at
    // half the current opacity.
    const auto vypln = [&](TColor barva, const std::function<void()> &kresli) {
        tVratKrytiPP kryti(c);
        if (Sel) c.SetOpacity(0.5f * kryti.puvodni);
        const TPenStyle styl = c.XXPen.Style();
        c.XXPen.SetStyle(psClear);
        c.Brush.SetColor(barva);
        c.Brush.SetStyle(bsSolid);
        kresli();
        c.Brush.SetStyle(bsClear);
        c.XXPen.SetStyle(styl);
    };

    if ((VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0) {
        const double w = VnejsiOkrajSirka;
        vypln(Prom::ZamenBarvuBgraSPozadim(VnejsiOkrajBarvaBgra, kde->Pozadi), [&] {
            // The left and right strips include the corners, and the top and bottom ones fit
            // between them. As no strips overlap, the half-transparent frame of a selected block
            // has an even tone.
            obdelnik(-w, w, 0, -Vyska - w);
            obdelnik(Sirka, w, Sirka + w, -Vyska - w);
            obdelnik(0, w, Sirka, 0);
            obdelnik(0, -Vyska, Sirka, -Vyska - w);
        });
    }
    if ((PozadiBarvaBgra >> 24) != 0) {
        vypln(Prom::ZamenBarvuBgraSPozadim(PozadiBarvaBgra, kde->Pozadi), [&] { obdelnik(0, 0, Sirka, -Vyska); });
        UniBarvaBgra(kde, 49, nullptr, 0);
        c.Brush.SetStyle(bsClear);
    }

    const tTabulkaBunekPP &tab = kTabulkyBunek[typ];
    // Turns a table entry into the edges of its area; the clamping keeps the indices inside xs and
    // ys.
    const auto oblast = [&](const tDefiniceBunkyPP &d, double &l, double &t, double &rr, double &b) {
        l = xs[std::clamp<int>(d.X, 0, C)];
        rr = xs[std::clamp<int>(d.X + d.RX, 0, C)];
        t = ys[std::clamp<int>(d.Y, 0, R)];
        b = ys[std::clamp<int>(d.Y + d.RY, 0, R)];
    };
    for (int i = 0; i < tab.n; ++i) {
        const tDefiniceBunkyPP &d = tab.b[i];
        if (d.Pole < 0 || d.Pole >= kPocetBunek) continue;
        const tBunkaPopPole &zaznam = Bunky[size_t(d.Pole)][d.Poradi == 1 ? 0 : 1];
        double l, t, rr, b;
        oblast(d, l, t, rr, b);
        if ((zaznam.BarvaPozadiBgra >> 24) != 0) {
            // For 0xFF112233 the red 0x11 moves to the lowest byte and the blue 0x33 to the third,
            // giving 0x332211.
            const TAlphaColor bg = zaznam.BarvaPozadiBgra;
            // A BGRA colour read as a GDI colour: red and blue exchanged, no background swap.
            const TColor gdi = TColor(((bg >> 16) & 0xFF) | (bg & 0xFF00) | ((bg & 0xFF) << 16));
            vypln(gdi, [&] { obdelnik(l, t, rr, b); });
        }
        // The logo takes the place of the value of cell 10 only while that is blank, and follows
        // that cell's alignment. Layout 2 has its own logo area and is left out here.
        if (typ != 2 && d.Pole == 10 && d.Poradi == 2 && zaznam.Text.trimmed().isEmpty())
            NakresliLogo(kde, x, y, r, l, t, rr, b, zaznam.ObrazekAlignX(), zaznam.ObrazekAlignY());
    }
    // In layout 2 the logo gets columns 0 and 1 over the full height, as this layout has 6 rows,
    // and is drawn whether cell 10 has text or not.
    if (typ == 2) NakresliLogo(kde, x, y, r, xs[0], ys[0], xs[2], ys[6], 1, 1);

    // Draws a list of grid lines with the width set by the last UseWide; kKonec becomes the right
    // or the bottom edge.
    const auto cary = [&](const tCaraMrizkyPP *seznam, int n) {
        for (int i = 0; i < n; ++i) {
            const tCaraMrizkyPP &k = seznam[i];
            if (k.Vodorovna) {
                const double yy = ys[std::clamp<int>(k.i, 0, R)];
                const tBod a = naPlan(xs[k.a], yy), b = naPlan(xs[k.b == kKonec ? C : k.b], yy);
                c.Line(a.xx, a.yy, b.xx, b.yy);
            } else {
                const double xx = xs[k.i];
                const tBod a = naPlan(xx, ys[std::clamp<int>(k.a, 0, R)]),
                           b = naPlan(xx, ys[k.b == kKonec ? R : std::clamp<int>(k.b, 0, R)]);
                c.Line(a.xx, a.yy, b.xx, b.yy);
            }
        }
    };
    kde->UseWide(kTloustkaObrysuPP);
    {
        const tBod p[5] = {naPlan(0, 0), naPlan(Sirka, 0), naPlan(Sirka, -Vyska), naPlan(0, -Vyska), naPlan(0, 0)};
        c.PolyLine(p, 5);
    }
    kde->UseWide(kTloustkaSilnychPP);
    cary(kCaryTypu[typ].silne, kCaryTypu[typ].nSilne);
    kde->UseWide(kTloustkaTenkychPP);
    cary(kCaryTypu[typ].tenke, kCaryTypu[typ].nTenke);

    // Texts take the colour of the pen that drew the lines.
    const TColor barvaTextu = c.XXPen.Color();
    for (int i = 0; i < tab.n; ++i) {
        const tDefiniceBunkyPP &d = tab.b[i];
        if (d.Pole < 0 || d.Pole >= kPocetBunek) continue;
        const tBunkaPopPole &zaznam = Bunky[size_t(d.Pole)][d.Poradi == 1 ? 0 : 1];
        const QString text = zaznam.Text.trimmed();
        if (text.isEmpty()) continue;
        const double velikost = VelikostTextu(zaznam);
        // A text whose height comes to one device unit or less is unreadable, so its costly layout
        // is skipped.
        if (!std::isfinite(velikost) || std::fabs(kde->TransMonXDouble(velikost)) <= 1) continue;
        double l, t, rr, b;
        oblast(d, l, t, rr, b);
        // The room for the text is the area less half a percent of the block's size on each side,
        // matching the shift to the text's corner further down.
        const double w = (rr - l) - Sirka / 100, h = (t - b) - Vyska / 100;
        if (!(w > 0) || !(h > 0)) continue;
        // A cell's text stays clipped to the cell: one lying wholly outside the view is not
        // laid out at all, which is most of them when a large block is seen up close.
        {
            const tBod roh[4] = {naPlan(l, t), naPlan(rr, t), naPlan(rr, b), naPlan(l, b)};
            if (kde->KlasifikujBody(roh, 4).Celkova() != 0) continue;
        }
        const uint8_t alignY = std::min<uint8_t>(zaznam.AlignY, 2);
        double pismo = velikost;
        // A text measured before in the same room at the same scale takes the size it fitted at.
        tVejdeSe &minule = fVejdeSe[size_t(d.Pole) * 2 + (d.Poradi == 1 ? 0 : 1)];
        // Packs what changes the shape of the text into one byte: four flags in bits 0 to 3 and
        // the alignment from bit 4. Bold with alignment 1 gives 1 + 16 = 17.
        const uint8_t styl = uint8_t(zaznam.Tucne | zaznam.Kurziva << 1 | zaznam.Podtrzene << 2 | zaznam.Skrtnute << 3 |
                                     std::min<uint8_t>(zaznam.AlignX, 3) << 4);
        const double zarizeni = kde->TransMonXDouble(1);
        // The size is reused only when all inputs are equal, exactly, since an unchanged block
        // yields the same numbers again. A remembered size of 0 marks an entry not yet filled.
        const bool zname = minule.Pismo_ > 0 && minule.Text == text && minule.Pismo == Pismo && minule.Velikost == velikost &&
                           minule.Sirka == w && minule.Vyska == h && minule.Zarizeni == zarizeni && minule.Styl == styl;
        if (zname) pismo = minule.Pismo_;
        // Captures pismo by reference: the font size used is the one set last before the call.
        const auto rozvrhni = [&](double vyska, uint8_t svisle) {
            return c.CreateTextLayout(0, 0, w, vyska, pismo, r, std::min<uint8_t>(zaznam.AlignX, 3), svisle, Pismo,
                                      zaznam.Tucne, zaznam.Kurziva, zaznam.Podtrzene, zaznam.Skrtnute, text, true,
                                      zlZalomit, 1.0);
        };
        std::unique_ptr<tUniCanvasTextLayout> layout = rozvrhni(h, alignY);
        if (!layout) continue;
        // A text the user typed longer than its cell holds is set smaller, down to half its
        // size, so that it shows whole (a designer's name in a narrow cell) rather than losing
        // its last lines or letters at the cell's border.
        const auto vejdeSe = [&](const tUniCanvasTextMetrics &mm) {
            return mm.Height <= h * (1 + 1e-9) && mm.Width <= w * (1 + 1e-9);
        };
        // A remembered text skips the search even if it overflows: it was already found not to fit
        // at half size, and searching again on each paint would cost the same for nothing.
        if (!zname && !vejdeSe(layout->Metrics())) {
            double lo = 0.5, hi = 1;
            std::unique_ptr<tUniCanvasTextLayout> nejlepsi;
            // The first step tries half the size, the other six halve the interval between 0.5 and
            // 1, down to less than 0.01. If the text fits up to 0.7, the steps are 0.5, 0.75,
            // 0.625, 0.6875, 0.71875, 0.703125 and 0.6953125, and the last one is used.
            for (int krok = 0; krok < 7; ++krok) {
                const double k = krok == 0 ? lo : (lo + hi) / 2;
                pismo = velikost * k;
                std::unique_ptr<tUniCanvasTextLayout> zkus = rozvrhni(h, alignY);
                if (!zkus) break;
                if (vejdeSe(zkus->Metrics())) {
                    nejlepsi = std::move(zkus);
                    lo = k;
                } else if (krok == 0) {
                    break;  // not even at half its size: its first lines are shown, as before
                } else {
                    hi = k;
                }
            }
            if (nejlepsi) {
                layout = std::move(nejlepsi);
                pismo = lo * velikost;  // the largest size that fitted
            } else {
                // Back to the full size, which is then also the size remembered.
                pismo = velikost;
                layout = rozvrhni(h, alignY);
                if (!layout) continue;
            }
        }
        if (!zname) minule = {text, Pismo, velikost, w, h, zarizeni, styl, pismo};
        // Lines that do not fit the cell whole are left out rather than cut by its border: the
        // first lines that fit (at least one) fill a box of their height, placed in the cell by
        // its alignment.
        double dolu = 0;
        const tUniCanvasTextMetrics m = layout->Metrics();
        // The tolerance keeps rounding from dropping a line that just fits, and a single line is
        // left to be clipped.
        if (m.LineCount > 1 && m.Height > h * (1 + 1e-9)) {
            const double radek = m.Height / m.LineCount;
            const double vejde = std::max(1.0, std::floor(h / radek + 1e-9)) * radek;
            if (vejde < h) {
                layout = rozvrhni(vejde, 0);
                if (!layout) continue;
                dolu = alignY == 1 ? h - vejde : alignY == 2 ? (h - vejde) / 2 : 0;
            }
        }
        const tBod o = naPlan(l + Sirka / 200, t - Vyska / 200 - dolu);
        // The layout was made at the origin with the block's angle; only now does it get its
        // turned corner in the plan.
        layout->MoveTo(o.xx, o.yy);
        c.DrawTextLayout(layout.get(), barvaTextu, 1.0);
    }
    // The base class draws last, so what it adds for a selected element lies over the block.
    if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, au);
}
