/*
 * Checks the page arithmetic behind printing: page sizes and margins in pixels and millimetres,
 * the ISO paper a sheet fits on, and the page list read from typed text. Printer capabilities go
 * in through the ITiskarna interface, either as fixed numbers or from a QPrinter that writes PDF,
 * and Tisk::NactiInfoOStranceZTiskarny turns them into a tInfoOStrance. Export takes a second
 * path, which fills the same structure from a size in millimetres and a resolution. Each test
 * builds its own objects, so the tests share no state and can run in any order.
 */
#include "printing/Tisk.h"
#include "printing/Tiskarna.h"
#include "printing/TiskarnaQt.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cmath>
#include <limits>

#include "core/Chyby.h"

namespace {

// Returns capabilities chosen by the test, so the expected millimetres can be worked out by hand
// and do not depend on an installed printer.
class tPevnaTiskarna : public ITiskarna {
public:
    explicit tPevnaTiskarna(tSchopnostiTiskarny s) : fS(s) {}
    tSchopnostiTiskarny DejSchopnosti() const override { return fS; }

private:
    tSchopnostiTiskarny fS;
};

// Expected values go through the same conversion as the tested ones, so EXPECT_EQ compares at
// Currency's four decimals: 100 px at 600 dpi is 4.23333... mm and equals Mm(4.2333).
Currency Mm(double v) { return Currency::ZDouble(v); }

}  // namespace

// Stands outside the unnamed namespace because gtest finds PrintTo by argument-dependent lookup,
// which searches the namespace of Currency and would not see a function hidden in an unnamed one.
void PrintTo(const Currency &c, std::ostream *os) { *os << c.Double() << " mm"; }

namespace {

// A4 in pixels with equal margins on opposite sides: 100 + 4760 + 100 = 4960 across and 120 + 6776
// + 120 = 7016 down.
tSchopnostiTiskarny A4Na600Dpi() {
    tSchopnostiTiskarny s;
    s.BitsPixel = 8;
    s.Planes = 3;
    s.LogPixelsX = s.LogPixelsY = 600;
    s.PhysicalOffsetX = 100;
    s.HorzRes = 4760;
    s.PhysicalWidth = 4960;
    s.PhysicalOffsetY = 120;
    s.VertRes = 6776;
    s.PhysicalHeight = 7016;
    return s;
}

// The values that the print dialog computes and reading a printer must not touch.
void NastavPouziteHodnoty(tInfoOStrance &s) {
    s.PouzitOkrajL1Mm = Mm(1);
    s.PouzitOkrajP3Mm = Mm(2);
    s.PouzitOkrajD3Mm = Mm(3);
    s.PocetX = 4;
    s.PocetY = 5;
    s.PouzitRozliseni = 150;
}

}  // namespace

TEST(InfoOStrance, ZTiskarnyNa600Dpi) {
    tInfoOStrance s;
    NastavPouziteHodnoty(s);
    Tisk::NactiInfoOStranceZTiskarny(s, tPevnaTiskarna(A4Na600Dpi()));
    // 8 bits in each of 3 planes.
    EXPECT_EQ(s.BitsPerPixel, 24);
    EXPECT_EQ(s.DpiX, 600);
    EXPECT_EQ(s.xOffsetPx, 100);
    EXPECT_EQ(s.StrVyskaPx, 7016);
    // Across: the example of a 600 dpi printer.
    EXPECT_EQ(s.OkrajLevyMmPresne, Mm(4.2333));
    // Left and top margins round up to a tenth, so the rounded value never promises printing where
    // the printer cannot: 4.2333 becomes 4.3.
    EXPECT_EQ(s.OkrajLevyMm, Mm(4.3));
    // This field is compared with a tolerance because it holds more decimals than Currency: 4760 /
    // 600 * 25.4 = 201.50667.
    EXPECT_NEAR(s.PotisknutelnaSirkaMmPresne, 201.50667, 1e-5);
    EXPECT_EQ(s.PotisknutelnaSirkaMm, Mm(201.5));
    EXPECT_EQ(s.StrSirkaMmPresne, Mm(209.9733));
    EXPECT_EQ(s.StrSirkaMm, Mm(210.0));
    // The rounded right margin is what remains of the rounded width, 210.0 - 4.3 - 201.5 = 4.2, so
    // the three parts add up to the page. Rounding the exact 4.2333 up would give 4.3 and break
    // that sum.
    EXPECT_EQ(s.OkrajPravyMm, Mm(4.2));
    EXPECT_EQ(s.OkrajPravyMmPresne, Mm(4.2333));
    // Down.
    EXPECT_EQ(s.OkrajHorniMmPresne, Mm(5.08));
    EXPECT_EQ(s.OkrajHorniMm, Mm(5.1));
    // The exact height is 286.8507 mm; it goes down to 286.8, not to the nearest 286.9.
    EXPECT_EQ(s.PotisknutelnaVyskaMm, Mm(286.8));
    EXPECT_EQ(s.StrVyskaMmPresne, Mm(297.0107));
    EXPECT_EQ(s.StrVyskaMm, Mm(297.0));
    EXPECT_EQ(s.OkrajDolniMm, Mm(5.1));
    EXPECT_EQ(s.OkrajDolniMmPresne, Mm(5.08));
    // The dialog's own values stay.
    EXPECT_EQ(s.PouzitOkrajL1Mm, Mm(1));
    EXPECT_EQ(s.PouzitOkrajP3Mm, Mm(2));
    EXPECT_EQ(s.PouzitOkrajD3Mm, Mm(3));
    EXPECT_EQ(s.PocetX, 4);
    EXPECT_EQ(s.PocetY, 5);
    EXPECT_EQ(s.PouzitRozliseni, 150);
}

// At 254 dpi a millimetre is 10 px; at 254000 dpi one pixel is 0.0001 mm, the smallest step of
// Currency, which lets a case sit exactly on a rounding boundary or one step past it.
TEST(InfoOStrance, ZaokrouhleniOkrajeARozmeru) {
    struct Pripad {
        int32_t dpi, offsetPx, papirPx;
        double presny, okraj, papir;
    } const pripady[] = {
        {254, 42, 2100, 4.2, 4.2, 210.0},             // exactly 4.2 mm stays
        {254000, 42011, 2100000, 4.2011, 4.3, 210.0},  // anything more goes up
        {254000, 42001, 2099500, 4.2001, 4.3, 210.0},  // 209.95: a tie goes to the even 210.0
        {254000, 0, 2100500, 0, 0, 210.0},             // 210.05: a tie goes to the even 210.0
        {254000, 0, 2101500, 0, 0, 210.2},             // 210.15: a tie goes to the even 210.2
        {254000, 0, 2100501, 0, 0, 210.1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.dpi << " " << p.offsetPx << " " << p.papirPx);
        tSchopnostiTiskarny t;
        t.LogPixelsX = t.LogPixelsY = p.dpi;
        t.PhysicalOffsetX = p.offsetPx;
        t.PhysicalWidth = p.papirPx;
        // Half the paper width keeps the printable area inside the page in each case; its own
        // value is not checked.
        t.HorzRes = p.papirPx / 2;
        tInfoOStrance s;
        Tisk::NactiInfoOStranceZTiskarny(s, tPevnaTiskarna(t));
        EXPECT_EQ(s.OkrajLevyMmPresne, Mm(p.presny));
        EXPECT_EQ(s.OkrajLevyMm, Mm(p.okraj));
        EXPECT_EQ(s.StrSirkaMm, Mm(p.papir));
    }
}

// A zero resolution would mean dividing by zero, so that direction must give zeros. The 99 mm set
// beforehand show that old values are overwritten and not merely left alone.
TEST(InfoOStrance, BezRozliseniJsouMilimetryNulove) {
    tSchopnostiTiskarny t = A4Na600Dpi();
    t.LogPixelsX = 0;
    tInfoOStrance s;
    s.StrSirkaMm = Mm(99);
    s.OkrajPravyMm = Mm(99);
    Tisk::NactiInfoOStranceZTiskarny(s, tPevnaTiskarna(t));
    EXPECT_EQ(s.StrSirkaMm, Currency());
    EXPECT_EQ(s.StrSirkaMmPresne, Currency());
    EXPECT_EQ(s.OkrajLevyMm, Currency());
    EXPECT_EQ(s.PotisknutelnaSirkaMmPresne, 0);
    EXPECT_EQ(s.OkrajPravyMm, Currency());
    EXPECT_EQ(s.OkrajPravyMmPresne, Currency());
    // The other direction is read as usual.
    EXPECT_EQ(s.StrVyskaMm, Mm(297.0));
    EXPECT_EQ(s.OkrajDolniMm, Mm(5.1));
}

TEST(InfoOStrance, ProExportBezTiskarny) {
    tInfoOStrance s;
    NastavPouziteHodnoty(s);
    s.PouzitRozliseni = 77;
    s.PripravInfoOStranceProExport(210, 297, 10, 5, 300);
    // Page sizes round up to whole pixels: 210 / 25.4 * 300 = 2480.3 gives 2481. The millimetres
    // are then those of the whole pixels, 2481 * 25.4 / 300 = 210.058.
    EXPECT_EQ(s.StrSirkaPx, 2481);
    EXPECT_EQ(s.StrVyskaPx, 3508);
    EXPECT_EQ(s.PotisknutelnaSirkaPx, 2481);
    EXPECT_EQ(s.PotisknutelnaVyskaPx, 3508);
    EXPECT_EQ(s.StrSirkaMmPresne, Mm(210.058));
    EXPECT_EQ(s.StrVyskaMmPresne, Mm(297.0107));
    EXPECT_EQ(s.StrSirkaMm, Mm(210.1));
    EXPECT_EQ(s.xOffsetPx, 118);  // 10 mm = 118.1 px
    EXPECT_EQ(s.yOffsetPx, 59);   // 5 mm = 59.06 px
    EXPECT_EQ(s.BitsPerPixel, 24);
    EXPECT_EQ(s.DpiX, 300);
    EXPECT_EQ(s.DpiY, 300);
    // Unlike reading a printer, preparing an export resets the dialog's values: the resolution 77
    // set above becomes the export's 300, the page counts drop to one and the used margins to
    // zero.
    EXPECT_EQ(s.PouzitRozliseni, 300);
    EXPECT_EQ(s.PocetX, 1);
    EXPECT_EQ(s.PocetY, 1);
    EXPECT_EQ(s.PouzitOkrajL1Mm, Currency());
    EXPECT_EQ(s.PouzitOkrajD3Mm, Currency());
    EXPECT_EQ(s.CisloStranky(0, 0), 1);

    // An exact pixel count is not rounded up; a fraction of 0.0001 px or more is.
    s.PripravInfoOStranceProExport(254, 254.0001, 0, 0, 100);
    EXPECT_EQ(s.StrSirkaPx, 1000);
    // 254.0001 mm at 100 dpi is 1000.0004 px.
    EXPECT_EQ(s.StrVyskaPx, 1001);
    EXPECT_EQ(s.StrSirkaMm, Mm(254.0));
    EXPECT_EQ(s.OkrajPravyMm, Currency());

    // Sizes that no page can have give no pixels rather than garbage.
    s.PripravInfoOStranceProExport(std::nan(""), 1e30, 0, 0, 300);
    // NaN gives 0, while a size too large for int32_t stops at its maximum; the height in
    // millimetres must still come out positive.
    EXPECT_EQ(s.StrSirkaPx, 0);
    EXPECT_EQ(s.StrVyskaPx, std::numeric_limits<int32_t>::max());
    EXPECT_GT(s.StrVyskaMm, Currency());
}

// Arguments are row, then column, both from zero, and the number is row * PocetX + column + 1: (1,
// 0) with three columns gives 4.
TEST(InfoOStrance, CislaStranekOdLevehoHorniho) {
    tInfoOStrance s;
    s.PocetX = 3;
    s.PocetY = 2;
    EXPECT_EQ(s.CisloStranky(0, 2), 3);
    EXPECT_EQ(s.CisloStranky(1, 0), 4);
    EXPECT_EQ(s.CisloStranky(1, 2), 6);
}

TEST(InfoOStrance, SkutecnaTiskarnaQt) {
    struct Pripad {
        QPageLayout::Orientation orientace;
        double sirka, vyska;
    } const pripady[] = {{QPageLayout::Portrait, 210, 297}, {QPageLayout::Landscape, 297, 210}};
    for (const auto &p : pripady) {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setResolution(600);
        tiskarna.setPageSize(QPageSize(QPageSize::A4));
        tiskarna.setPageOrientation(p.orientace);
        // The page's own margins are no unprintable margins.
        tiskarna.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        tInfoOStrance s;
        Tisk::NactiInfoOStranceZTiskarny(s, tTiskarnaQt(tiskarna));
        EXPECT_EQ(s.DpiX, 600);
        EXPECT_EQ(s.DpiY, 600);
        EXPECT_GT(s.BitsPerPixel, 0);
        EXPECT_EQ(s.StrSirkaMm, Mm(p.sirka));
        EXPECT_EQ(s.StrVyskaMm, Mm(p.vyska));
        EXPECT_EQ(s.OkrajLevyMm, Currency());  // a PDF has no unprintable margin
        EXPECT_EQ(s.OkrajHorniMm, Currency());
        EXPECT_EQ(s.PotisknutelnaSirkaPx, s.StrSirkaPx);
        int32_t index;
        QString nazev;
        bool naSirku;
        // The rounded sizes matter here: whole pixels can make the exact height 297.0107 mm, and
        // anything above 297 no longer fits A4.
        Tisk::DejNazevFormatuPapiru(s.StrSirkaMm, s.StrVyskaMm, index, nazev, naSirku);
        EXPECT_EQ(nazev, "A4");
        EXPECT_EQ(naSirku, p.orientace == QPageLayout::Landscape);
    }
}

// The sheet may lie either way on the paper, so its shorter side is held against the paper's
// shorter side: 500 x 1000 is too long for A1 (594 x 841) and needs A0. Sheets larger than A0 give
// -1 and an empty name, tiny ones stay at A5, and a square does not count as landscape.
TEST(FormatPapiru, NejmensiIsoPapir) {
    struct Pripad {
        double sirka, vyska;
        int32_t index;
        const char *nazev;
        bool naSirku;
    } const pripady[] = {
        {210, 297, 4, "A4", false},     {297, 210, 4, "A4", true},   {210.0001, 297, 3, "A3", false},
        {300, 300, 2, "A2", false},     {900, 1200, -1, "", false},  {1200, 900, -1, "", true},
        {148, 210, 5, "A5", false},     {10, 10, 5, "A5", false},    {841, 1189, 0, "A0", false},
        {1189, 841, 0, "A0", true},     {600, 400, 1, "A1", true},   {400, 290, 3, "A3", true},
        {420, 300, 2, "A2", false},
        {500, 1000, 0, "A0", false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.sirka << " x " << p.vyska);
        // Starting values that differ from the expected results prove that all three outputs are
        // written, also when no format fits.
        int32_t index = 99;
        QString nazev = "x";
        bool naSirku = !p.naSirku;
        Tisk::DejNazevFormatuPapiru(Mm(p.sirka), Mm(p.vyska), index, nazev, naSirku);
        EXPECT_EQ(index, p.index);
        EXPECT_EQ(nazev, QString::fromLatin1(p.nazev));
        EXPECT_EQ(naSirku, p.naSirku);
    }
}

// The first number of a range appears twice, once as a number and once as the start of the range:
// "1-3" gives 1, 1, 2, 3. A range without a start begins at 1, and one without an end leaves just
// its first number.
TEST(SeznamStranek, RozsahyStranek) {
    struct Pripad {
        const char *text;
        int32_t lim;
        QList<int32_t> stranky;
    } const pripady[] = {
        {"1-3, 6, 9", 10, {1, 1, 2, 3, 6, 9}},
        {"-4", 10, {1, 2, 3, 4}},
        {"5-", 10, {5}},
        {"", 10, {}},
        {"   ", 10, {}},
        {"1;2:3.4", 10, {1, 2, 3, 4}},
        {"2, 20, 3", 10, {2, 3}},             // single numbers beyond the last page are left out
        {"8-20", 10, {8, 8, 9, 10}},          // a range is cut at the last page
        {"5-3", 10, {5}},                     // a range that ends below its start adds nothing more
        {"1 2", 20, {12}},                    // blanks are removed first
        {"99999999999999999999, 2", 10, {2}},  // a number of any length is only too large
        {"3-99999999999999999999", 5, {3, 3, 4, 5}},
        {"-", 3, {}},
        {"0", 3, {0}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        tSeznamStranek s;
        // An old entry that must be gone afterwards, since NastavStranky replaces the list.
        s.append(77);
        s.NastavStranky(QString::fromLatin1(p.text), p.lim);
        // The cast compares the underlying QList contents without copying them.
        EXPECT_EQ(static_cast<const QList<int32_t> &>(s), p.stranky);
    }
    tSeznamStranek s;
    s.NastavStranky("1-3, 6, 9", 10);
    EXPECT_TRUE(s.Obsahuje(2));
    EXPECT_FALSE(s.Obsahuje(4));
}

// Parsing stops at the bad character with an exception, and the list keeps what was finished by
// then. In "2/4" the 2 had not yet been closed by a separator, so nothing is kept; in "4, 5č" only
// the 4 is.
TEST(SeznamStranek, NeplatnyZnakHlasiZnakANecha) {
    struct Pripad {
        // UTF-16 text, because č does not exist in Latin-1, which the previous test uses.
        const char16_t *text;
        const char16_t *zprava;
        QList<int32_t> stranky;
    } const pripady[] = {
        {u"1-3, a", u"Zadaný rozsah stránek obsahuje neplatný znak ('a').", {1, 1, 2, 3}},
        {u"2/4", u"Zadaný rozsah stránek obsahuje neplatný znak ('/').", {}},
        {u"4, 5č", u"Zadaný rozsah stránek obsahuje neplatný znak ('č').", {4}},
    };
    for (const auto &p : pripady) {
        const QString text = QString::fromUtf16(p.text);
        SCOPED_TRACE(text.toStdString());
        tSeznamStranek s;
        try {
            s.NastavStranky(text, 10);
            // Reached only when NastavStranky returns normally, which would otherwise let the case
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), QString::fromUtf16(p.zprava));
        }
        EXPECT_EQ(static_cast<const QList<int32_t> &>(s), p.stranky);
    }
}
