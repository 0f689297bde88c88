// Hatch patterns: family lines, patterns, the list with categories, files and the PAT writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "CestyBuildu.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "common/Fixtures.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/Slozky.h"

namespace {

// Checks how hatch patterns are read from PAT text, held in memory and written back. A line of
// numbers becomes a tSrafovaniJednaCara, a header with its lines becomes a tSrafovaniKompletni,
// and tSrafovaniSeznam cuts a whole text into patterns, sorts them by name and numbers their
// categories. The factor passed to a load scales lengths but not angles, so expected values are
// given already scaled. Tests that load files create a tZaznamDialogu first, because a bad file
// shows up as a recorded dialog, not as an exception. The last two tests work on the shipped
// library, and the final one redirects the global SlozkaTextur during its load.
QStringList Radky(const char *text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

std::vector<double> Carky(const tSrafovaniJednaCara &c) { return c.fCarky; }

} // namespace

// One input line with its factor and the values expected after reading. delka is the sum of the
// absolute dash lengths after scaling, so dashes of 0.05 and -0.025 give 0.075.
struct tPripadCary {
    const char *radek;
    double koeficient;
    double uhel, ox, oy, dx, dy;
    std::vector<double> carky;
    double delka;
};

// The row with factor 0.1 shows scaling and the sign change together: offsets 3,-4 become
// 0.3,-0.4, and because the second is negative both flip to -0.3,0.4. The origin 1,2 is only
// scaled, to 0.1,0.2.
TEST(SrafovaniJednaCara, CteRadekRodiny) {
    const std::vector<tPripadCary> pripady = {
        // Solid family; the lengths are scaled, the angle is not.
        {"45, 0,0, 0,.125", 2, 45, 0, 0, 0, 0.25, {}, 0},
        // Negative line offset: both offsets change sign.
        {"0,0,0,0,-0.5,0,-0.25", 1, 0, 0, 0, 0, 0.5, {0, -0.25}, 0.25},
        {"30, 1,2, 3,-4, 0.5,-0.25", 0.1, 30, 0.1, 0.2, -0.3, 0.4, {0.05, -0.025}, 0.075},
        // Dots only get a gap of one unit, never scaled.
        {"90,0,0,0,1,0", 1, 90, 0, 0, 0, 1, {0, -1}, 1},
        {"90,0,0,0,1,0", 10, 90, 0, 0, 0, 10, {0, -1}, 1},
        // A trailing comma is one more, empty field: a dot.
        {"45,0,0,0,1,", 1, 45, 0, 0, 0, 1, {0, -1}, 1},
        // Missing fields stay 0; a factor of 0 counts as 1; blanks inside a number vanish.
        {"60", 5, 60, 0, 0, 0, 0, {}, 0},
        {"  0, 1 0 ,0, 0, 2, 1,-1  ", 0, 0, 10, 0, 0, 2, {1, -1}, 2},
        {"0,,,,1,0.25,,-0.25", 1, 0, 0, 0, 0, 1, {0.25, 0, -0.25}, 0.5},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.radek);
        tSrafovaniJednaCara c;
        c.NactiDefinici(QString::fromUtf8(p.radek), p.koeficient);
        EXPECT_DOUBLE_EQ(c.UhelStupnu, p.uhel);
        EXPECT_DOUBLE_EQ(c.OriginX, p.ox);
        EXPECT_DOUBLE_EQ(c.OriginY, p.oy);
        EXPECT_DOUBLE_EQ(c.DeltaX, p.dx);
        EXPECT_DOUBLE_EQ(c.DeltaY, p.dy);
        // The sizes must match before the loop below indexes both vectors; ASSERT leaves the test
        // here instead of reading past the shorter one.
        ASSERT_EQ(c.fCarky.size(), p.carky.size());
        for (size_t i = 0; i < p.carky.size(); ++i) EXPECT_DOUBLE_EQ(c.fCarky[i], p.carky[i]) << i;
        EXPECT_DOUBLE_EQ(c.fDelkaCarek, p.delka);
        EXPECT_EQ(c.PocetCarek(), int32_t(p.carky.size()));
    }
}

// An empty field reads as 0, but a field with text in it must be a finite number. A letter, a lone
// minus, inf, nan and 1e400, which overflows a double, each throw, whether they stand in the
// origin, the offset or the dashes.
TEST(SrafovaniJednaCara, ChybneCisloVyvolaChybu) {
    for (const char *radek : {"45, x,0, 0,1", "0,0,0,0,1,0.5,-", "0,0,0,0,inf", "0,0,0,0,1,nan", "0,0,0,0,1e400"}) {
        SCOPED_TRACE(radek);
        tSrafovaniJednaCara c;
        EXPECT_THROW(c.NactiDefinici(QString::fromLatin1(radek), 1), ExHortana);
    }
}

TEST(SrafovaniJednaCara, CeskaLokalizaceCteTecku) {
    // Czech writes the decimal sign as a comma, which in a PAT line separates fields. Reading by
    // the current locale would therefore break 12.5, so the parser has to take the dot whatever
    // the locale.
    tLokalizace l(tLokalizace::Cesky());
    tSrafovaniJednaCara c;
    c.NactiDefinici(QStringLiteral("12.5, -0.25,0, 0,1.5, 0.75,-0.25"), 1);
    EXPECT_DOUBLE_EQ(c.UhelStupnu, 12.5);
    EXPECT_DOUBLE_EQ(c.OriginX, -0.25);
    EXPECT_DOUBLE_EQ(c.DeltaY, 1.5);
    EXPECT_EQ(Carky(c), (std::vector<double>{0.75, -0.25}));
}

// Only the first comma of the header separates name from comment, so the comment keeps its own
// comma. Lines that are blank or hold only a comment add no family, which leaves two. They end up
// ordered by angle: 45 comes first although 90 was read first, and the factor 2 turns their
// spacings .125 and 1 into 0.25 and 2.
TEST(SrafovaniKompletni, HlavickaPoznamkyARazeniPodleUhlu) {
    tSrafovaniKompletni s;
    s.NactiDefinici(Radky("*ABC,first, second\n"
                          "  ; a comment line\n"
                          "90, 0,0, 0,1 ; the rest is a comment\n"
                          "\n"
                          "45, 0,0, 0,.125\n"
                          ";0,0,0,0,1"),
                    7, 2);
    EXPECT_EQ(s.fJmeno, QStringLiteral("ABC"));
    EXPECT_EQ(s.fKomentar, QStringLiteral("first, second"));
    EXPECT_EQ(s.fIdKategorie, 7);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_DOUBLE_EQ(s.GetItem(0)->UhelStupnu, 45);
    EXPECT_DOUBLE_EQ(s.GetItem(0)->DeltaY, 0.25);
    EXPECT_TRUE(s.GetItem(0)->fCarky.empty());
    EXPECT_DOUBLE_EQ(s.GetItem(1)->UhelStupnu, 90);
    EXPECT_DOUBLE_EQ(s.GetItem(1)->DeltaY, 2);
}

TEST(SrafovaniKompletni, HlavickaBezCarkyABezRodin) {
    tSrafovaniKompletni s;
    s.NactiDefinici(Radky("*žebřík dlažby\n0,0,0,0,1"), -1, 1);
    // The name is stored in upper case, accented letters included, which is why the lookups by
    // name further down can be given in any case.
    EXPECT_EQ(s.fJmeno, QStringLiteral("ŽEBŘÍK DLAŽBY"));
    EXPECT_TRUE(s.fKomentar.isEmpty());
    EXPECT_EQ(s.Count(), 1);

    tSrafovaniKompletni prazdna;
    // A header with no family lines after it leaves the name empty, but the category id is still
    // taken over.
    prazdna.NactiDefinici(Radky("*SAMOTNA,jen hlavička"), 3, 1);
    EXPECT_TRUE(prazdna.fJmeno.isEmpty());
    EXPECT_EQ(prazdna.Count(), 0);
    EXPECT_EQ(prazdna.fIdKategorie, 3);
}

// The first load gives three patterns: ZETA, ALFA and the nameless one from the header without
// families. The two lines before *zeta have no pattern to belong to and are dropped. The next two
// loads add one pattern each, which makes five.
TEST(SrafovaniSeznam, RozdeleniNaVzoryKategorieAHledani) {
    tSrafovaniSeznam s;
    s.NactiDefinice(Radky("0,0,0,0,1\n"
                          " *NENI,mezera před hvězdičkou\n"
                          "*zeta,z\n0,0,0,0,1\n"
                          "*Alfa,a\n0,0,0,0,1\n90,0,0,0,1\n"
                          "*BEZ-RODIN"),
                    QStringLiteral("Dlažba"), false, 1);
    // The true makes this load's category the default one. It is the second category seen, so its
    // id is 1, and the following load with false leaves that choice alone.
    s.NactiDefinice(Radky("*MEZI,m\n45,0,0,0,1"), QStringLiteral("Základní šrafy"), true, 1);
    // Category names are compared without regard to case: DLAŽBA joins the existing Dlažba under
    // id 0 and does not open a third category.
    s.NactiDefinice(Radky("*beta,b\n45,0,0,0,1"), QStringLiteral("DLAŽBA"), false, 1);

    // The header without families is a pattern without name; the rest sorted by name.
    ASSERT_EQ(s.Count(), 5);
    QStringList jmena;
    for (int i = 0; i < s.Count(); ++i) jmena << s.GetItem(i)->fJmeno;
    EXPECT_EQ(jmena, (QStringList{"", "ALFA", "BETA", "MEZI", "ZETA"}));
    // The line with a space before the asterisk belongs to the pattern before it (none: skipped).
    EXPECT_EQ(s.NajdiIndexPodleJmena(QStringLiteral("NENI")), -1);

    EXPECT_EQ(s.DejPocetKategorii(), 2);
    EXPECT_EQ(s.DejIdKategorie(QStringLiteral("dlažba")), 0);
    EXPECT_EQ(s.fIdVychoziKategorie, 1);
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("beta"))->fIdKategorie, 0);
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("Mezi"))->fIdKategorie, 1);
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("alfa"))->Count(), 2);
    // A name that merely begins with an existing one is no match.
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("ALFAX")), nullptr);
    EXPECT_EQ(s.DejKategorii(-1), QStringLiteral("?"));
    // The count itself is the first id out of range; like -1 it gives a question mark and not an
    // access past the end.
    EXPECT_EQ(s.DejKategorii(s.DejPocetKategorii()), QStringLiteral("?"));
    EXPECT_EQ(s.DejKategorii(1), QStringLiteral("Základní šrafy"));
}

TEST(SrafovaniSeznam, HledaniVeVelkemSeznamu) {
    // Every name of a larger list is found whatever its case, and names between are not.
    tSrafovaniSeznam s;
    QStringList radky;
    // Only even numbers are used, padded to three digits so that the order by name equals the
    // order by number. Each odd name looked up later, such as VZOR001 between VZOR000 and VZOR002,
    // then falls next to existing names and must still give -1.
    for (int i = 0; i < 60; i += 2) radky << QStringLiteral("*VZOR%1,x").arg(i, 3, 10, QLatin1Char('0')) << "0,0,0,0,1";
    s.NactiDefinice(radky, {}, false, 1);
    ASSERT_EQ(s.Count(), 30);
    for (int i = 0; i < 60; ++i) {
        const int index = s.NajdiIndexPodleJmena(QStringLiteral("vzor%1").arg(i, 3, 10, QLatin1Char('0')));
        if (i % 2 == 0) {
            ASSERT_GE(index, 0) << i;
            EXPECT_EQ(s.GetItem(index)->fJmeno, QStringLiteral("VZOR%1").arg(i, 3, 10, QLatin1Char('0')));
        } else {
            EXPECT_EQ(index, -1) << i;
        }
    }
    EXPECT_EQ(s.DejPocetKategorii(), 0);  // no category name: no category
}

TEST(SrafovaniSeznam, SouborSPripady) {
    tZaznamDialogu dialogy;
    tSrafovaniSeznam s;
    s.NactiDefiniceZCesty(FixturePath("patterns/pripady.pat"), QStringLiteral("Zkouška"), false, 1);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    ASSERT_EQ(s.Count(), 3);

    const tSrafovaniKompletni *zebrik = s.NajdiPodleJmena(QStringLiteral("žebřík"));
    ASSERT_NE(zebrik, nullptr);
    EXPECT_EQ(zebrik->fKomentar, QStringLiteral("první, druhá"));
    ASSERT_EQ(zebrik->Count(), 2);
    EXPECT_DOUBLE_EQ(zebrik->GetItem(0)->UhelStupnu, 0);
    EXPECT_DOUBLE_EQ(zebrik->GetItem(0)->DeltaY, 0.5);
    EXPECT_EQ(Carky(*zebrik->GetItem(0)), (std::vector<double>{0, -0.25}));
    EXPECT_EQ(Carky(*zebrik->GetItem(1)), (std::vector<double>{0.5, -0.5}));

    const tSrafovaniKompletni *tecky = s.NajdiPodleJmena(QStringLiteral("TECKY"));
    ASSERT_NE(tecky, nullptr);
    ASSERT_EQ(tecky->Count(), 1);
    // A family made only of dots has a single dash of length 0; reading adds the gap of one unit,
    // without which its period would be 0.
    EXPECT_EQ(Carky(*tecky->GetItem(0)), (std::vector<double>{0, -1}));

    const tSrafovaniKompletni *carky = s.NajdiPodleJmena(QStringLiteral("carky"));
    ASSERT_NE(carky, nullptr);
    EXPECT_DOUBLE_EQ(carky->GetItem(0)->DeltaX, -3);
    EXPECT_DOUBLE_EQ(carky->GetItem(0)->DeltaY, 4);
}

// The error thrown for a bad number is caught inside the load and turned into one warning that
// names the file and the reason. The pattern being read at that moment is not added, while the one
// finished before it stays, together with its category.
TEST(SrafovaniSeznam, ChybaVSouboruHlasiAPonechaPredchoziVzory) {
    tZaznamDialogu dialogy;
    tSrafovaniSeznam s;
    const QString cesta = FixturePath("patterns/chybne.pat");
    s.NactiDefiniceZCesty(cesta, QStringLiteral("Ostatní"), false, 1);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(dialogy.zaznamy[0].text.toStdString(),
              QStringLiteral("Při načítání šraf ze souboru %1 došlo k chybě: \"x\" není platné desetinné číslo.")
                  .arg(cesta)
                  .toStdString());
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.GetItem(0)->fJmeno, QStringLiteral("DOBRA"));
    EXPECT_EQ(s.DejKategorii(0), QStringLiteral("Ostatní"));

    // A missing file changes nothing and says nothing.
    s.NactiDefiniceZCesty(FixturePath("patterns/neni.pat"), QStringLiteral("Nová"), true, 1);
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.DejPocetKategorii(), 1);
    // The load of the missing file asked to become the default, yet neither its category nor that
    // request took effect, so the default id is still 0.
    EXPECT_EQ(s.fIdVychoziKategorie, 0);
}

// The three files hold the same pattern in different encodings and must give identical text. The
// accented name and comment would come out garbled if the wrong encoding were chosen.
TEST(SrafovaniSeznam, KodovaniSouboru) {
    // A byte-order mark selects UTF-8 or UTF-16; without one the bytes are Windows-1250.
    for (const char *soubor : {"patterns/utf8.pat", "patterns/utf16.pat", "patterns/ansi.pat"}) {
        SCOPED_TRACE(soubor);
        tZaznamDialogu dialogy;
        tSrafovaniSeznam s;
        s.NactiDefiniceZCesty(FixturePath(QString::fromLatin1(soubor)), QStringLiteral("Dlažba"), false, 1);
        EXPECT_TRUE(dialogy.zaznamy.empty());
        ASSERT_EQ(s.Count(), 1);
        EXPECT_EQ(s.GetItem(0)->fJmeno, QStringLiteral("ČTVEREČKY"));
        EXPECT_EQ(s.GetItem(0)->fKomentar, QStringLiteral("Dlažba ze čtverečků"));
        EXPECT_EQ(s.GetItem(0)->Count(), 2);
    }
}

// Numbers are written with at most 15 significant digits, so 0.1 + 0.2 comes out as 0.3. The
// exponent form starts at 1E-6 on the small side, while 0.00001 is still written out; 1E16 uses it
// on the large side. The exponent has neither a plus sign nor leading zeros.
TEST(SrafovaniDat, FormatCislaNezavislyNaLokalizaci) {
    const std::vector<std::pair<double, const char *>> pripady = {
        {0, "0"},          {45, "45"},          {-0.5, "-0.5"},
        {0.125, "0.125"},  {0.1 + 0.2, "0.3"},  {1.0 / 3, "0.333333333333333"},
        {0.00001, "0.00001"}, {0.000001, "1E-6"}, {-2.5e-7, "-2.5E-7"},
        {123456789012345.0, "123456789012345"}, {1e16, "1E16"}, {1234.5, "1234.5"},
    };
    // A decimal comma from the Czech or German locale would split one number into two fields when
    // the PAT line is read back.
    for (const QLocale &l : {QLocale::c(), tLokalizace::Cesky(), tLokalizace::Nemecky()}) {
        tLokalizace lok(l);
        for (const auto &[hodnota, text] : pripady)
            EXPECT_EQ(SrafovaniDat::FormatCisla(hodnota), QString::fromLatin1(text)) << hodnota << " " << l.name().toStdString();
    }
}

TEST(SrafovaniDat, ZapisRodinyVzoruASeznamuCar) {
    tSrafovaniJednaCara c;
    c.UhelStupnu = 45;
    c.OriginX = 1;
    c.OriginY = 2;
    c.DeltaX = 0;
    c.DeltaY = 0.125;
    c.PridejCarku(0.5);
    c.PridejCarku(-0.25);
    QString radek;
    // The factor multiplies origin, offsets and dashes: the origin 1,2 becomes 2,4 and the dash
    // 0.5 becomes 1. The angle stays 45.
    c.ZapisDefinici(radek, 2, 0, 0);
    EXPECT_EQ(radek, QStringLiteral("45, 2, 4, 0, 0.25, 1, -0.5"));
    // The last two arguments are added to the origin, so 1,2 becomes 0,2.5, and a factor of 0
    // counts as 1, as in reading. The string is replaced, not appended to, since the earlier text
    // is gone.
    c.ZapisDefinici(radek, 0, -1, 0.5);
    EXPECT_EQ(radek, QStringLiteral("45, 0, 2.5, 0, 0.125, 0.5, -0.25"));

    // A pattern written and read back gives the same families.
    tSrafovaniKompletni vzor;
    vzor.NactiDefinici(Radky("*DLAZBA,Dlažba, 30 x 15\n0, 0,0, 0,0.15\n90, 0.1,0, 0.15,0.3, 0.15,-0.15"), 0, 1);
    QStringList zapsano;
    vzor.ZapisDefinici(zapsano, 1);
    EXPECT_EQ(zapsano, (QStringList{"*DLAZBA,Dlažba, 30 x 15", "0, 0, 0, 0, 0.15", "90, 0.1, 0, 0.15, 0.3, 0.15, -0.15"}));
    tSrafovaniKompletni zpet;
    zpet.NactiDefinici(zapsano, 0, 1);
    EXPECT_EQ(zpet.fJmeno, vzor.fJmeno);
    EXPECT_EQ(zpet.fKomentar, vzor.fKomentar);
    ASSERT_EQ(zpet.Count(), 2);
    EXPECT_DOUBLE_EQ(zpet.GetItem(1)->OriginX, 0.1);
    EXPECT_EQ(zpet.GetItem(1)->fCarky, vzor.GetItem(1)->fCarky);

    // Families written together take their origins relative to the first one.
    tSrafovaniSeznamCar seznam;
    QStringList prazdne;
    // An empty list writes no lines, so there is no first family whose origin would be needed.
    seznam.ZapisDefinici(prazdne, 1);
    EXPECT_TRUE(prazdne.isEmpty());
    for (auto [x, y] : {std::pair{10.0, 20.0}, std::pair{10.5, 19.0}}) {
        auto r = std::make_unique<tSrafovaniJednaCara>();
        r->OriginX = x;
        r->OriginY = y;
        r->DeltaY = 1;
        seznam.fCary.push_back(std::move(r));
    }
    QStringList radky;
    seznam.ZapisDefinici(radky, 2);
    // The first origin, 10,20, is subtracted from both. The second family keeps 0.5,-1, which the
    // factor 2 turns into 1,-2, and the spacing 1 becomes 2.
    EXPECT_EQ(radky, (QStringList{"0, 0, 0, 0, 2", "0, 1, -2, 0, 2"}));
}

namespace {

QString CestaVzoru(const char *soubor) { return QStringLiteral(HORTANA_SOURCE_DIR "/resources/Srafy/") + QString::fromLatin1(soubor); }

// The library as the program loads it: every file of the start-up table from the sources.
void NactiKnihovnu(tSrafovaniSeznam &s) {
    for (const auto &f : SrafovaniDat::SouboryPriStartu())
        s.NactiDefiniceZCesty(CestaVzoru(f.Soubor), QString::fromUtf8(f.Kategorie), f.Vychozi, f.Koeficient);
}

// The size of a pattern's repeat in metres: a solid family repeats across its line spacing, a
// dashed one over the cell of its spacing and dash period; the pattern's repeat is the largest.
double OpakovaniVzoru(const tSrafovaniKompletni &v) {
    // Stays 0 for a pattern without families, which the lower limit in the library test would then
    // reject.
    double r = 0;
    for (int j = 0; j < v.Count(); ++j) {
        const tSrafovaniJednaCara &c = *v.GetItem(j);
        // The root turns the area of the cell into a length: spacing 0.3 with dashes 0.15,-0.15
        // has a period of 0.3, and the root of 0.09 gives 0.3.
        r = std::max(r, c.fCarky.empty() ? c.DeltaY : std::sqrt(c.DeltaY * c.fDelkaCarek));
    }
    return r;
}

} // namespace

TEST(SrafovaniDat, KnihovnaMaKazdySouborTabulky) {
    // Every file of the start-up table ships and parses without a warning, each gives patterns
    // of its own category, and the build copied it into the sample data folder.
    tZaznamDialogu dialogy;
    tSrafovaniSeznam s;
    std::map<QString, int> vzoryZeSouboru;
    for (const auto &f : SrafovaniDat::SouboryPriStartu()) {
        const QString jmeno = QString::fromLatin1(f.Soubor);
        SCOPED_TRACE(f.Soubor);
        // Checked separately because NactiDefiniceZCesty says nothing about a missing file; the
        // load below would simply add no patterns.
        ASSERT_TRUE(QFileInfo::exists(CestaVzoru(f.Soubor)));
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Textury/Srafy/") + jmeno));
        // The list grows across all files, so the count before the load is needed to tell how many
        // patterns this one brought.
        const int pred = s.Count();
        s.NactiDefiniceZCesty(CestaVzoru(f.Soubor), QString::fromUtf8(f.Kategorie), f.Vychozi, f.Koeficient);
        vzoryZeSouboru[jmeno] = s.Count() - pred;
        EXPECT_GE(s.Count() - pred, 2) << "a file holds several patterns of its kind";
    }
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join("\n").toStdString();
    EXPECT_EQ(SrafovaniDat::SouboryPriStartu().size(), 47u);
    // Each table entry was found in the folder above; equal counts then show that the folder has
    // no PAT file the table leaves out, as long as the table names none twice.
    EXPECT_EQ(QDir(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Srafy")).entryList({"*.pat"}).size(), 47);

    // The categories in the order their first files come.
    const QStringList kategorie = {"Cihly", "Čtverečky a pruhy", "Diamantový plech", "Dřevo", "Geometrické šrafy", "Kámen",
                                   "Ostatní", "Písmena a číslice", "Pravoúhlé mřížky", "Rovnoběžné čáry", "Vegetace, stromy",
                                   "Střešní krytina", "Vlnky", "Základní šrafy", "Sklo", "Zemina", "Beton a zdivo",
                                   "Druhy pozemku", "Dlažba", "Izolace"};
    // Ids are handed out in order of first appearance, so moving a file within the start-up table
    // can change this list and the ids that patterns carry.
    EXPECT_EQ(s.fNazvyKategorii, kategorie);
    EXPECT_EQ(s.DejKategorii(s.fIdVychoziKategorie), QStringLiteral("Základní šrafy"));
    std::vector<int> naKategorii(size_t(kategorie.size()), 0);

    const tSrafovaniKompletni *htw1 = s.NajdiPodleJmena(SrafovaniDat::NazevNahradniSrafy());
    ASSERT_NE(htw1, nullptr);
    EXPECT_EQ(s.DejKategorii(htw1->fIdKategorie), QStringLiteral("Druhy pozemku"));

    QSet<QString> jmena;
    for (int i = 0; i < s.Count(); ++i) {
        const tSrafovaniKompletni &v = *s.GetItem(i);
        SCOPED_TRACE(v.fJmeno.toStdString());
        EXPECT_FALSE(v.fJmeno.isEmpty());
        EXPECT_FALSE(v.fKomentar.isEmpty()) << "the picker shows the comment";
        EXPECT_FALSE(jmena.contains(v.fJmeno)) << "a stored hatching finds its pattern by name";
        jmena.insert(v.fJmeno);
        // The id is used as an index just below, so a pattern without a category, whose id would
        // be negative, has to stop the test here.
        ASSERT_GE(v.fIdKategorie, 0);
        ++naKategorii[size_t(v.fIdKategorie)];
        ASSERT_GE(v.Count(), 1);
        for (int j = 0; j < v.Count(); ++j) {
            EXPECT_GT(v.GetItem(j)->DeltaY, 0);
            EXPECT_GE(v.GetItem(j)->fDelkaCarek, 0);
        }
        // A garden plan is drawn at 1:50 to 1:500: a repeat of 1 cm is 0.2 mm on paper at
        // 1:50, one of 6 m is 12 mm at 1:500. A file read with the wrong factor falls outside.
        const double r = OpakovaniVzoru(v);
        EXPECT_GE(r, 0.01);
        EXPECT_LE(r, 6.0);
    }
    for (qsizetype k = 0; k < kategorie.size(); ++k) EXPECT_GE(naKategorii[size_t(k)], 3) << kategorie[k].toStdString();
}

TEST(SrafovaniDat, ChybejiciAPoskozenySouborPriStartuHlasi) {
    // The start-up load from a texture folder in which one file is missing and one damaged:
    // each is named in a warning, every other file still loads.
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    ASSERT_TRUE(QDir(slozka.path()).mkpath(QStringLiteral("Srafy")));
    const QString srafy = slozka.path() + QStringLiteral("/Srafy/");
    for (const auto &f : SrafovaniDat::SouboryPriStartu()) {
        const QString jmeno = QString::fromLatin1(f.Soubor);
        // Leaving this one file out of the copy makes it the missing one.
        if (jmeno == u"05.pat") continue;
        ASSERT_TRUE(QFile::copy(CestaVzoru(f.Soubor), srafy + jmeno));
    }
    {
        // The faulty pattern goes to the end, so the file's own patterns are read before the
        // error. The enclosing block destroys the QFile, which flushes and closes it before the
        // load.
        QFile poskozeny(srafy + QStringLiteral("htw12.pat"));
        ASSERT_TRUE(poskozeny.open(QIODevice::Append));
        poskozeny.write("*ROZBITY,Poškozený vzor\n45, 0,0, 0,x\n");
    }
    const QString puvodni = SlozkaTextur;
    // The folder is joined to file names by plain concatenation, so it has to end with a slash.
    SlozkaTextur = slozka.path() + QStringLiteral("/");
    tZaznamDialogu dialogy;
    tSrafovaniSeznam s;
    SrafovaniDat::NactiVsechnySrafy(s);
    // Restored straight after the load and before the first ASSERT that follows, since a failed
    // ASSERT returns and would leave later tests with a deleted temporary folder.
    SlozkaTextur = puvodni;

    ASSERT_EQ(dialogy.zaznamy.size(), 2u) << dialogy.Texty().join("\n").toStdString();
    EXPECT_EQ(dialogy.zaznamy[0].titulek, QStringLiteral("Upozornění"));
    // Unlike a direct NactiDefiniceZCesty, the start-up load does report a file that does not
    // exist.
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Při načítání šraf ze souboru %1 došlo k chybě: soubor neexistuje.").arg(srafy + "05.pat"));
    EXPECT_EQ(dialogy.zaznamy[1].text,
              QStringLiteral("Při načítání šraf ze souboru %1 došlo k chybě: \"x\" není platné desetinné číslo.").arg(srafy + "htw12.pat"));

    tSrafovaniSeznam cela;
    NactiKnihovnu(cela);
    // The missing file's patterns are gone, the damaged file keeps those before its fault.
    int ze05 = 0;
    // Compares with the complete library: a pattern of this category that the damaged load lacks
    // is counted as one from the missing file.
    for (int i = 0; i < cela.Count(); ++i)
        if (cela.DejKategorii(cela.GetItem(i)->fIdKategorie) == u"Geometrické šrafy" && !s.NajdiPodleJmena(cela.GetItem(i)->fJmeno)) ++ze05;
    EXPECT_GE(ze05, 2);
    EXPECT_NE(s.NajdiPodleJmena(QStringLiteral("KOSOCTVERCE-VELKE")), nullptr);
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("ROZBITY")), nullptr);
    EXPECT_NE(s.NajdiPodleJmena(QStringLiteral("HTW1")), nullptr);
    // The exact difference shows that nothing else was lost, and that the appended faulty pattern
    // did not slip in.
    EXPECT_EQ(s.Count(), cela.Count() - ze05);
}
