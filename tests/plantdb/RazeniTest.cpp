// Sorting, the visible list, the property filter and the name searches of the databank.
#include <cstring>
#include <gtest/gtest.h>

#include "CestyBuildu.h"
#include "DrevinyPomocne.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/Dreviny.h"

using namespace DrevinyDat;

namespace {

// Fixture for tests that run against a real databank file in a folder of their own. db is declared
// last, so it is destroyed first, while slozka and dialogy still exist. Tests call Otevri before
// anything that uses db, which is null until then.
struct RazeniTest : ::testing::Test {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    std::unique_ptr<tDreviny> db;

    // Writes the records to Dreviny.dat and opens a new databank on them. The index of a record in
    // v is the record index that NajdiRostlinu takes and Polozka returns; the position in the
    // visible list is a different number. A second call in the same test replaces the databank, so
    // positions found earlier no longer apply.
    void Otevri(const std::vector<tDrevina> &v) {
        db.reset(); // releases the file
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v));
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
    }
    // The visible list as scientific names.
    QStringList Seznam(bool narodni = false) const {
        QStringList l;
        for (int i = 0; i < db->PocetPolozekAkt(); ++i) {
            // Goes from visible position to record index to record, so the result shows sorting,
            // restrictions and filter together.
            const tDrevina &d = *db->RStrom_P(db->Polozka(i));
            l << (narodni ? DejNarodniNazev(d) : DejLatinskyNazev(d));
        }
        return l;
    }
    // Starts from a zeroed filter, so only the conditions that nastav sets are active. The two
    // switches are written after nastav and come from the arguments alone. By default only the
    // woody filter is on, and then perennials pass untested, which is why they turn up in many of
    // the expected lists below.
    void Filtruj(const std::function<void(tDrevinaFiltr &)> &nastav, bool dreviny = true, bool trvalky = false) {
        tDrevinaFiltr f{};
        nastav(f);
        f.AktivniDr = dreviny;
        f.AktivniTr = trvalky;
        db->ZapniFiltr(f);
    }
};

// The records are out of order on purpose, so record indices and sorted positions differ. By
// scientific name the order is Abies (record 2) at 0, campestre (3) at 1, freemanii (1) at 2,
// palmatum (4) at 3, platanoides (0) at 4, 'Globosum' (5) at 5 and Betula (6) at 6. The numbers
// expected by the search tests rest on this table.
std::vector<tDrevina> Javory() {
    return {Drevina(1, 0, QStringLiteral("Acer platanoides"), QStringLiteral("javor mléč")),
            Drevina(2, 0, QStringLiteral("Acer x freemanii 'Autumn Blaze'"), QStringLiteral("javor Freemanův")),
            Drevina(3, 0, QStringLiteral("Abies alba"), QStringLiteral("jedle bělokorá")),
            Drevina(4, 0, QStringLiteral("Acer campestre"), QStringLiteral("javor babyka")),
            Drevina(5, 0, QStringLiteral("Acer palmatum 'Atropurpureum'"), QStringLiteral("javor dlanitolistý")),
            Drevina(6, 0, QStringLiteral("Acer platanoides 'Globosum'"), QStringLiteral("javor mléč")),
            Drevina(7, 0, QStringLiteral("Betula pendula 'Youngii'"), QStringLiteral("bříza bělokorá"))};
}

} // namespace

TEST(RazeniNazvu, SortFormsAndSearchTexts) {
    // The hybrid sign goes only where it stands between words. The x that opens a name, as in the
    // next case, stays.
    EXPECT_EQ(PripravNazevKRazeni(QStringLiteral("Acer x freemanii")), QStringLiteral("Acer freemanii"));
    EXPECT_EQ(PripravNazevKRazeni(QStringLiteral("x Cupressocyparis x leylandii")),
              QStringLiteral("x Cupressocyparis leylandii"));
    // The quote at the very start stays and the three after it become U+001F. The literal is split
    // before B because B is a hexadecimal digit and would otherwise be read as part of the \x1F
    // escape.
    EXPECT_EQ(PripravNazevKRazeni(QStringLiteral("'A' x 'B'")), QStringLiteral("'A\x1F \x1F" "B\x1F"));

    struct tPripad {
        const char *vstup;
        bool narodni;
        const char *vystup;
    };
    // The first letter of a word keeps the case it was typed in and the rest becomes lower case,
    // so PLATANOIDES gives Platanoides but campestre stays as it is. Only a scientific name gets a
    // capital on its first word; javor keeps its small j. Leading blanks go and runs shrink to
    // one, but a single blank at the end survives. Double quotes and the acute accent turn into
    // the plain quote, with a blank put before it if there was none.
    const tPripad pripady[] = {
        {"acer PLATANOIDES", false, "Acer Platanoides"},
        {"  acer   campestre ", false, "Acer campestre "},
        {"acer p.'globosum", false, "Acer p. 'globosum"},
        {"acer \"GLOB", false, "Acer 'Glob"},
        {"acer x´Bl", false, "Acer x 'Bl"},
        {"javor MLÉČ", true, "javor Mléč"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(UpravHledanyNazev(QString::fromUtf8(p.vstup), p.narodni), QString::fromUtf8(p.vystup)) << p.vstup;
}

TEST(RazeniNazvu, WordComparisonAndSimilarityForms) {
    struct tPripad {
        const char *a, *b;
        int vysledek;
    };
    // The result is 0 when each word of a begins the word at the same place in b: AC begins ACER
    // and PL begins PLATANOIDES. Otherwise the first differing word decides the sign: X comes
    // after L, so AC PX gives 1, and B before C, so AB gives -1. A word in a with no partner in b
    // also gives 1. An empty a matches, and extra blanks do not count.
    const tPripad pripady[] = {
        {"AC PL", "ACER PLATANOIDES", 0},     {"AC  PL ", "ACER PLATANOIDES", 0}, {"AC PX", "ACER PLATANOIDES", 1},
        {"AB", "ACER PLATANOIDES", -1},       {"ACER PLATANOIDES G", "ACER PLATANOIDES", 1},
        {"", "ACER", 0},                     {"ACER", "ACER", 0},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(PorovnejPoSlovech(QLatin1String(p.a), QLatin1String(p.b)), p.vysledek) << p.a << " / " << p.b;

    // Capitals, no quotes, no rank words such as var. or ssp., no hybrid sign and no bracketed
    // part: what is left are the bare words that the similarity search compares.
    EXPECT_EQ(TvarProPodobnost(QStringLiteral("Acer platanoides var. Globosum (syn. x)")),
              QStringLiteral("ACER PLATANOIDES GLOBOSUM"));
    EXPECT_EQ(TvarProPodobnost(QStringLiteral("Pinus mugo ssp. mugo")), QStringLiteral("PINUS MUGO MUGO"));
    EXPECT_EQ(TvarProPodobnost(QStringLiteral("Acer x freemanii 'Autumn Blaze'")),
              QStringLiteral("ACER FREEMANII AUTUMN BLAZE"));
    // A word cut short with a full stop stands for the words that begin with it, and a star
    // accepts what follows. The last case shows that the abbreviation still has to agree: B. does
    // not fit ACER.
    EXPECT_TRUE(ShodaPodobnosti(QStringLiteral("A. PLATANOIDES"), QStringLiteral("ACER PLATANOIDES")));
    EXPECT_TRUE(ShodaPodobnosti(QStringLiteral("ACER *"), QStringLiteral("ACER PLATANOIDES")));
    EXPECT_FALSE(ShodaPodobnosti(QStringLiteral("ACER PLATANOIDES"), QStringLiteral("ACER CAMPESTRE")));
    EXPECT_FALSE(ShodaPodobnosti(QStringLiteral("B. PLATANOIDES"), QStringLiteral("ACER PLATANOIDES")));
}

TEST(RazeniNazvu, NameHelpers) {
    struct tPripad {
        const char *nazev, *bezDruhu, *bezKultivaru;
    };
    // The cultivar starts at the first quote of either kind, and it keeps that kind in the result.
    // Blanks around the whole name are dropped. A name of one word has neither species nor
    // cultivar and comes back unchanged from both helpers.
    const tPripad pripady[] = {
        {"Acer platanoides 'Globosum'", "Acer 'Globosum'", "Acer platanoides"},
        {"Acer platanoides", "Acer", "Acer platanoides"},
        {" Thuja occidentalis \"Smaragd\" ", "Thuja \"Smaragd\"", "Thuja occidentalis"},
        {"Acer", "Acer", "Acer"},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(tDreviny::OdstranDruhovyNazev(QLatin1String(p.nazev)), QLatin1String(p.bezDruhu)) << p.nazev;
        EXPECT_EQ(tDreviny::NazevBezKultivaru(QLatin1String(p.nazev)), QLatin1String(p.bezKultivaru)) << p.nazev;
    }
    // The cultivar is taken from the scientific name and put after the trimmed national name.
    // Without a cultivar, as in the next case, the national name is returned untouched, outer
    // blanks included.
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Acer platanoides 'Globosum'"),
                                                     QStringLiteral(" javor mléč ")),
              QStringLiteral("javor mléč 'Globosum'"));
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Acer platanoides"), QStringLiteral(" javor mléč ")),
              QStringLiteral(" javor mléč "));
}

TEST_F(RazeniTest, SortsByScientificAndNationalNames) {
    // National names are compared by the rules of the current locale, so the Czech one is set
    // before the databank is opened and the local object stays in scope until the test ends.
    tLokalizace cesky(tLokalizace::Cesky());
    Otevri(Javory());
    // The hybrid sign does not count: Acer x freemanii sorts as Acer freemanii.
    EXPECT_EQ(Seznam(), QStringList({"Abies alba", "Acer campestre", "Acer x freemanii 'Autumn Blaze'",
                                     "Acer palmatum 'Atropurpureum'", "Acer platanoides",
                                     "Acer platanoides 'Globosum'", "Betula pendula 'Youngii'"}));
    // Switching the sort key reorders the open list without reopening the databank. Case does not
    // count in this order: Freemanův stands between dlanitolistý and mléč, although by character
    // code its capital F would come before babyka.
    db->SetRaditCes(true);
    // Equal national names fall back on the scientific name.
    EXPECT_EQ(Seznam(), QStringList({"Betula pendula 'Youngii'", "Acer campestre", "Acer palmatum 'Atropurpureum'",
                                     "Acer x freemanii 'Autumn Blaze'", "Acer platanoides",
                                     "Acer platanoides 'Globosum'", "Abies alba"}));
}

TEST_F(RazeniTest, NationalNamesSortInTheLocalesOrder) {
    tLokalizace cesky(tLokalizace::Cesky());
    Otevri({Drevina(1, 0, QStringLiteral("A"), QStringLiteral("třešeň")), Drevina(2, 0, QStringLiteral("B"), QStringLiteral("šeřík")),
            Drevina(3, 0, QStringLiteral("C"), QStringLiteral("sakura")), Drevina(4, 0, QStringLiteral("D"), QStringLiteral("zimostráz"))});
    db->SetRaditCes(true);
    // Czech puts š directly after s, so šeřík follows sakura. By character code š lies beyond z
    // and šeřík would end up last, after zimostráz.
    EXPECT_EQ(Seznam(true), QStringList({"sakura", "šeřík", "třešeň", "zimostráz"}));
}

TEST_F(RazeniTest, PrefixWordCultivarAndSimilaritySearches) {
    Otevri({Drevina(1, 0, QStringLiteral("Abies alba")), Drevina(2, 0, QStringLiteral("Acer campestre")),
            Drevina(3, 0, QStringLiteral("Acer platanoides"))});
    // The positions are Abies 0, campestre 1 and platanoides 2. NajdiPrvni compares the typed text
    // with the start of the whole name, ignoring case, and returns the first visible position that
    // fits. When none fits, the answer is -1 and not the nearest neighbour.
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("ac"), false), 1);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Acer pl"), false), 2);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Zelkova"), false), -1);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Acer x"), false), -1);

    Otevri(Javory());
    // NajdiObecny lets each typed word match the start of a word, so "ac pl" finds Acer
    // platanoides at 4, ahead of its cultivar at 5.
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("ac pl"), false), 4);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("a fre"), false), 2); // the hybrid sign is skipped
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("be pe"), false), 6);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("ac zz"), false), -1);
    // Record 0 is Acer platanoides. The 'Globosum' record has the same national name, so the
    // search must return the one that comes first in the list.
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("ja ml"), true), db->NajdiRostlinu(0));
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("qu"), false), -1);

    // The arguments are the text, the starting position, the direction (true is forward) and
    // whether the starting position itself is left out. From 5 with the start left out, nothing
    // follows that fits, and the search does not wrap round to the beginning: -1.
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'glob"), 0, true, false), 5);
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'glob"), 5, true, true), -1);
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'a"), 6, false, false), 3); // backward: 'Atropurpureum'
    // Repeats the search from the previous hit. Without the last argument set to true it would
    // find position 3 again and never move on.
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'a"), 3, false, true), 2);  // then 'Autumn Blaze'

    // NajdiNejpodobnejsi returns a record index, not a visible position: campestre is record 3 but
    // stands at position 1. The rank word and the bracket drop out of the typed name here, which
    // leaves the three words of the 'Globosum' record.
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Acer platanoides var. Globosum (syn. x)")), 5);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("A. campestre")), 3);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Acer freemanii *")), 1);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Quercus robur")), -1);
}

TEST_F(RazeniTest, EmptyListsFindNothing) {
    // With no records each search has to report -1 before it touches a first or last list entry.
    Otevri({});
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("a"), false), -1);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("a"), true), -1);
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'a"), 0, true, false), -1);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Acer")), -1);
    EXPECT_EQ(db->NajdiRostlinu(0), -1);

    // A list emptied by its restrictions as well.
    Otevri(Javory());
    // The third argument hides the woody plants, and Javory holds nothing else, so the visible
    // list is empty although the databank has seven records.
    db->PrepniFiltry(false, false, false, true, true, true);
    EXPECT_EQ(db->PocetPolozekAkt(), 0);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("ac"), false), -1);
}

TEST_F(RazeniTest, PermissionsRestrictTheVisibleList) {
    std::vector<tDrevina> v = Javory();
    // Zadal tells supplied records from the user's own by its low 15 bits: 0x8000 & 0x7FFF is 0,
    // so this one is supplied, while 12 marks an own record. The top bit alone must not turn a
    // record into an own one.
    v[0].Zadal = 0x8000;                                          // supplied: the low 15 bits are 0
    v[1].Zadal = 12;                                              // the user's own
    v.push_back(Drevina(8, 0, QStringLiteral("Salvia nemorosa"), {}, 10)); // a perennial
    Otevri(v);
    EXPECT_EQ(db->PocetPolozekAkt(), 8);
    // The arguments are, in order: woody filter on, perennial filter on, show woody plants, show
    // perennials, show own records, show supplied records. This call hides only the own ones, so
    // one of eight drops out. The next shows own woody plants only, and the one after that
    // perennials only.
    db->PrepniFiltry(false, false, true, true, false, true);
    EXPECT_EQ(db->PocetPolozekAkt(), 7);
    EXPECT_FALSE(Seznam().contains(QStringLiteral("Acer x freemanii 'Autumn Blaze'")));
    EXPECT_TRUE(Seznam().contains(QStringLiteral("Acer platanoides")));
    db->PrepniFiltry(false, false, true, false, true, false);
    EXPECT_EQ(Seznam(), QStringList{"Acer x freemanii 'Autumn Blaze'"});
    db->PrepniFiltry(false, false, false, true, true, true);
    EXPECT_EQ(Seznam(), QStringList{"Salvia nemorosa"});
    // NajdiRostlinu turns a record index into a visible position. The perennial was added last, as
    // record 7, and is now alone at position 0; record 0 exists but is hidden, which gives -1.
    EXPECT_EQ(db->NajdiRostlinu(7), 0);
    EXPECT_EQ(db->NajdiRostlinu(0), -1);
    db->PrepniFiltry(false, false, true, true, true, true);
    EXPECT_EQ(db->PocetPolozekAkt(), 8);
}

TEST_F(RazeniTest, FilterSwitchesAndEmptyFilters) {
    Otevri(Javory());
    tDrevinaFiltr f{};
    // Nejiste and ToleranceBarev only modify how other conditions are tested. Alone they do not
    // make a filter, so the filter stays off even though PrepniFiltry asks for both kinds.
    f.Nejiste = 1;
    f.ToleranceBarev = 30;
    EXPECT_FALSE(tDreviny::FiltrNastaven(f)); // only the flags before the conditions
    db->ZapniFiltr(f);
    db->PrepniFiltry(true, true, true, true, true, true);
    EXPECT_FALSE(db->FiltrZapnuty());

    // Vzrust is a real condition, so FiltrNastaven changes to true. The filter field is a set of
    // bits, one for each value a record can hold: 2 is 1 << 1 and asks for records with the value
    // 1.
    f.Cha.Vzrust = 2;
    EXPECT_TRUE(tDreviny::FiltrNastaven(f));
    db->ZapniFiltr(f);
    db->PrepniFiltry(true, false, true, true, true, true);
    EXPECT_TRUE(db->FiltrZapnuty());
    EXPECT_EQ(db->PocetPolozekAkt(), 0); // no plant is a shrub

    // Has no initialiser on purpose of the comparison below: DejFiltr has to fill the whole
    // structure, because memcmp looks at each byte of it.
    tDrevinaFiltr zpet;
    db->DejFiltr(zpet);
    EXPECT_EQ(0, std::memcmp(&zpet, &db->Filtr, sizeof zpet));
    EXPECT_EQ(zpet.Cha.Vzrust, 2);
}

TEST_F(RazeniTest, FilterValueSetAndUncertainTests) {
    // Svetlo is a set of bits and 0 means not given. This record leaves it at 0, the next has bit
    // 1, and the third has 6, which is 2 and 4 together. Heights are in centimetres.
    tDrevina a = Drevina(1, 0, QStringLiteral("Svetlo nezadano"));
    tDrevina b = Drevina(2, 0, QStringLiteral("Slunce"));
    b.Nar.Svetlo = 1;
    b.Cha.Sortiment = 2;
    b.Cha.Vyska = 1500;
    tDrevina c = Drevina(3, 0, QStringLiteral("Stin a polostin"));
    c.Nar.Svetlo = 6;
    c.Cha.Vyska = 300;
    tDrevina t = Drevina(4, 0, QStringLiteral("Trvalka"), {}, 10);
    Otevri({a, b, c, t});

    // One shared bit is enough: 6 & 2 is 2 and passes, 1 & 2 is 0 and fails. The record with no
    // value fails as well, until Nejiste in the next filter lets unset values through; a value
    // that is set but wrong still fails there.
    Filtruj([](tDrevinaFiltr &f) { f.Nar.Svetlo = 2; });
    EXPECT_EQ(Seznam(), QStringList({"Stin a polostin", "Trvalka"})); // the perennial filter is off
    Filtruj([](tDrevinaFiltr &f) {
        f.Nar.Svetlo = 2;
        f.Nejiste = 1;
    });
    EXPECT_EQ(Seznam(), QStringList({"Stin a polostin", "Svetlo nezadano", "Trvalka"}));
    // The assortment has no exception for unset values.
    Filtruj([](tDrevinaFiltr &f) {
        // Only the record with Sortiment 2 passes among the woody plants. Nejiste is set to show
        // that it has no effect on this condition.
        f.Cha.Sortiment = 2;
        f.Nejiste = 1;
    });
    EXPECT_EQ(Seznam(), QStringList({"Slunce", "Trvalka"}));
    // Ranges: at least 5 m and at most 20 m.
    Filtruj([](tDrevinaFiltr &f) {
        // 1500 lies between 500 and 2000, 300 is too low. The record without a height fails too,
        // since Nejiste is not set here.
        f.Cha.VyskaOd = 500;
        f.Cha.VyskaDo = 2000;
    });
    EXPECT_EQ(Seznam(), QStringList({"Slunce", "Trvalka"}));
    // Words of the name, in any order and case.
    Filtruj([](tDrevinaFiltr &f) { NastavShortString(f.Lat, 50, QStringLiteral(" polostin  STIN ")); });
    EXPECT_EQ(Seznam(), QStringList({"Stin a polostin", "Trvalka"}));
    // The switches are reversed: the perennial is now tested for the word and drops out, while the
    // woody plants all pass, even those without it in their names.
    Filtruj([](tDrevinaFiltr &f) { NastavShortString(f.Lat, 50, QStringLiteral("stin")); }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Slunce", "Stin a polostin", "Svetlo nezadano"}));
}

TEST_F(RazeniTest, ColourToleranceAndPerennialConditions) {
    // Greys of the palette: 232 + i is i x 17 in each channel, so n steps are n x 29.4 apart.
    std::vector<tDrevina> v;
    for (int i = 0; i < 5; ++i) {
        tDrevina d = Drevina(uint16_t(i + 1), 0, QStringLiteral("Seda %1").arg(i));
        d.Cha.Kura = uint8_t(232 + i);
        v.push_back(d);
    }
    // A record with no bark colour. It must fail a colour condition at either tolerance and not be
    // measured as if it had a palette colour.
    tDrevina bez = Drevina(9, 0, QStringLiteral("Bez kury"));
    v.push_back(bez);
    Otevri(v);
    // Tolerance 0 lets colours pass up to sqrt(3 x 40^2) = 69.28: two steps (58.9), not three (88.3).
    Filtruj([](tDrevinaFiltr &f) { f.Cha.Kura = 232; });
    EXPECT_EQ(Seznam(), QStringList({"Seda 0", "Seda 1", "Seda 2"}));
    Filtruj([](tDrevinaFiltr &f) {
        f.Cha.Kura = 232;
        // The tolerance is added to the base of 40 in each channel, giving 52. Three steps (88.3)
        // now pass, four (117.8) still do not.
        f.ToleranceBarev = 12; // sqrt(3) x 52 = 90.07
    });
    EXPECT_EQ(Seznam(), QStringList({"Seda 0", "Seda 1", "Seda 2", "Seda 3"}));

    // Months are counted from 0, so index 4 is May and 5 is June. The two perennials differ in
    // month, colour, type and height, so each filter below can pick out one of them. The woody
    // record "Drevina" shows in each case that the other group is left alone.
    tDrevina p1 = Drevina(1, 0, QStringLiteral("Kvete v kvetnu cervene"), {}, 10);
    p1.TrvCha.KvetyMesice[4] = 1;
    p1.TrvCha.KvetyBarvy[2] = 196;
    p1.TrvCha.Typ = 2;
    p1.TrvStan.Okruhy[3] = 1;
    tDrevina p2 = Drevina(2, 0, QStringLiteral("Kvete v cervnu bile"), {}, 10);
    p2.TrvCha.KvetyMesice[5] = 1;
    p2.TrvCha.KvetyBarvy[0] = 15;
    p2.TrvCha.Typ = 1;
    p2.TrvCha.VyskaOd = 30;
    p2.TrvCha.VyskaDo = 60;
    Otevri({p1, p2, Drevina(3, 0, QStringLiteral("Drevina"))});
    Filtruj([](tDrevinaFiltr &f) { f.TrvCha.KvetyMesice[4] = 1; }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v kvetnu cervene"}));
    Filtruj([](tDrevinaFiltr &f) { f.TrvCha.BarvaKvetu = 15; }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v cervnu bile"}));
    // The record stores the type as a number, the filter as bits: value 2 is matched by 1 << 2,
    // and value 1 of the other perennial is not.
    Filtruj([](tDrevinaFiltr &f) { f.TrvCha.Typ = 1 << 2; }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v kvetnu cervene"}));
    Filtruj([](tDrevinaFiltr &f) { f.TrvStan.Okruhy[3] = 1; }, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v kvetnu cervene"})); // the woody plant passes: no woody condition
    Filtruj([](tDrevinaFiltr &f) {
        // The perennial with heights 30 to 60 fits the range 20 to 60. The other was given no
        // heights and fails.
        f.TrvCha.VyskaOd = 20;
        f.TrvCha.VyskaDo = 60;
    }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v cervnu bile"}));
}

TEST_F(RazeniTest, PropertiesAndUses) {
    tDrevina a = Drevina(1, 0, QStringLiteral("Odolna"));
    // The two scales run in opposite directions. For OdEmise a low number is better, so 1 passes a
    // limit of 2 and 3 fails; for Presaz a high number is better, so 3 passes and 1 fails.
    a.Vla.OdEmise = 1;   // very resistant
    a.Vla.Presaz = 3;    // transplants well
    a.Pou.Nastav(2, 2);  // cut hedges: yes
    tDrevina b = Drevina(2, 0, QStringLiteral("Citliva"));
    b.Vla.OdEmise = 3;
    b.Vla.Presaz = 1;
    b.Pou.Nastav(2, 1);
    Otevri({a, b});
    Filtruj([](tDrevinaFiltr &f) { f.Vla.OdEmise = 2; }); // at most "odolný"
    EXPECT_EQ(Seznam(), QStringList{"Odolna"});
    Filtruj([](tDrevinaFiltr &f) { f.Vla.Presaz = 2; }); // at least "střední"
    EXPECT_EQ(Seznam(), QStringList{"Odolna"});
    // Uses are compared for equality, not as a minimum: the record holding 2 for this use fails a
    // filter asking for 1.
    Filtruj([](tDrevinaFiltr &f) { f.Pou.Nastav(2, 1); });
    EXPECT_EQ(Seznam(), QStringList{"Citliva"});
}

TEST_F(RazeniTest, SampleDatabank) {
    const QString vzorek = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Dreviny.dat");
    ASSERT_TRUE(QFile::exists(vzorek));
    // Works on a copy in the test's own folder, so the built sample file is not the one that gets
    // opened.
    ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), CtiSoubor(vzorek));
    db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
    EXPECT_TRUE(dialogy.zaznamy.empty());
    ASSERT_GE(db->PocetPolozekCelkem(), 40);
    // Reference list in scientific order. Positions may be looked up in it only while the databank
    // is sorted that way and shows all records.
    const QStringList vsechny = Seznam();
    EXPECT_EQ(vsechny.mid(0, 4), QStringList({"Acer campestre", "Acer x freemanii 'Autumn Blaze'",
                                              "Acer palmatum 'Atropurpureum'", "Acer platanoides"}));
    // Every plant once, in order.
    for (int i = 1; i < vsechny.size(); ++i)
        EXPECT_LE(PorovnejNazvy(PripravNazevKRazeni(vsechny[i - 1]), PripravNazevKRazeni(vsechny[i])), 0) << i;

    EXPECT_EQ(vsechny[db->NajdiPrvni(QStringLiteral("Pinus"), false)], QStringLiteral("Pinus mugo"));
    EXPECT_EQ(vsechny[db->NajdiObecny(QStringLiteral("p sy"), false)], QStringLiteral("Pinus sylvestris"));
    db->SetRaditCes(true);
    // The list is in national order now, so the position has to go through Polozka to reach the
    // record; the reference list would give another plant.
    EXPECT_EQ(DejLatinskyNazev(*db->RStrom_P(db->Polozka(db->NajdiObecny(QStringLiteral("bo le"), true)))),
              QStringLiteral("Pinus sylvestris"));
    // Back to scientific order, which the expected lists below rely on.
    db->SetRaditCes(false);

    // Conifers (type 0 is bit 1), only woody plants shown.
    Filtruj([](tDrevinaFiltr &f) { f.Cha.Typ = 1; });
    // Called after Filtruj because perennials pass while their filter is off; hiding them leaves
    // just the plants that met the condition.
    db->PrepniFiltry(true, false, true, false, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Juniperus communis", "Larix decidua", "Picea abies", "Pinus mugo",
                                     "Pinus sylvestris", "Taxus baccata", "Thuja occidentalis 'Smaragd'"}));
    // White flowers in May.
    Filtruj([](tDrevinaFiltr &f) { f.Cha.kKvety[4] = 15; });
    db->PrepniFiltry(true, false, true, false, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Cornus alba 'Sibirica'", "Sorbus aucuparia", "Viburnum opulus"}));
    // Perennials flowering in August that are grasses.
    tDrevinaFiltr f{};
    // Both switches in f stay 0 here. It is PrepniFiltry that turns the perennial filter on and
    // hides the woody plants. Index 7 is August.
    f.TrvCha.KvetyMesice[7] = 1;
    f.TrvCha.Typ = 1 << 1;
    db->ZapniFiltr(f);
    db->PrepniFiltry(false, true, false, true, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Miscanthus sinensis"}));
}

// One condition of the filter at a time against one record: each property is compared with the
// field it belongs to and in its direction.
TEST_F(RazeniTest, EveryWoodyConditionTestsItsOwnField) {
    using tNastav = std::function<void(tDrevinaFiltr &, tDrevina &)>;
    struct tPripad {
        const char *nazev;
        // Sets the condition and the record value together, so one entry describes a whole case
        // and everything it leaves alone stays at its default.
        tNastav nastav;
        bool projde;
    };
    // Typ and Vzrust match by bit: a record value of 1 needs the bit 1 << 1, so a filter of 1
    // fails and 2 passes. Soil, site and nutrients need one common bit: 6 & 12 is 4. For Nadm,
    // RocniT, RocniS, VegSt and Ph the filter gives one value that must lie within the record's
    // range. For MinT the record must reach as low as the filter asks: -2500 satisfies -2000, but
    // -1500 does not satisfy -2500.
    const std::vector<tPripad> pripady = {
        {"Puvod2 equal", [](auto &f, auto &d) { f.Cha.Puvod2 = 2; d.Cha.Puvod2 = 2; }, true},
        {"Puvod2 other", [](auto &f, auto &d) { f.Cha.Puvod2 = 2; d.Cha.Puvod2 = 3; }, false},
        {"Stalezel other", [](auto &f, auto &d) { f.Cha.Stalezel = 2; d.Cha.Stalezel = 1; }, false},
        {"KvetyVune other", [](auto &f, auto &d) { f.Cha.KvetyVune = 1; d.Cha.KvetyVune = 3; }, false},
        {"Typ conifer wanted, broadleaf", [](auto &f, auto &d) { f.Cha.Typ = 1; d.Cha.Typ = 1; }, false},
        {"Typ broadleaf wanted", [](auto &f, auto &d) { f.Cha.Typ = 2; d.Cha.Typ = 1; }, true},
        {"Typ above 2 passes", [](auto &f, auto &d) { f.Cha.Typ = 1; d.Cha.Typ = 7; }, true},
        {"Vzrust climber", [](auto &f, auto &d) { f.Cha.Vzrust = 4; d.Cha.Vzrust = 2; }, true},
        {"SirkaOd", [](auto &f, auto &d) { f.Cha.SirkaOd = 500; d.Cha.Sirka = 400; }, false},
        {"SirkaDo", [](auto &f, auto &d) { f.Cha.SirkaDo = 500; d.Cha.Sirka = 400; }, true},
        {"VekOd", [](auto &f, auto &d) { f.Cha.VekOd = 50; d.Cha.Vek = 60; }, true},
        {"VekDo", [](auto &f, auto &d) { f.Cha.VekDo = 50; d.Cha.Vek = 60; }, false},
        {"kListy in May", [](auto &f, auto &d) { f.Cha.kListy[4] = 46; d.Cha.kListy[4] = 196; }, false},
        {"kPlody in May", [](auto &f, auto &d) { f.Cha.kPlody[4] = 196; d.Cha.kPlody[4] = 196; }, true},
        {"kPlody month without colour", [](auto &f, auto &d) { f.Cha.kPlody[8] = 196; }, false},
        {"aListy at least", [](auto &f, auto &d) { f.Cha.aListy = 2; d.Cha.aListy = 3; }, true},
        {"aPlody at least", [](auto &f, auto &d) { f.Cha.aPlody = 2; d.Cha.aPlody = 1; }, false},
        {"KvetyOd at most", [](auto &f, auto &d) { f.Cha.KvetyOd = 5; d.Cha.KvetyOd = 8; }, false},
        {"aKura not tested", [](auto &f, auto &d) { f.Cha.aKura = 3; d.Cha.aKura = 1; }, true},
        {"Nadm inside", [](auto &f, auto &d) { f.Nar.Nadm = 600; d.Nar.NadmOd = 200; d.Nar.NadmDo = 900; }, true},
        {"Nadm above", [](auto &f, auto &d) { f.Nar.Nadm = 1000; d.Nar.NadmOd = 200; d.Nar.NadmDo = 900; }, false},
        {"RocniT below", [](auto &f, auto &d) { f.Nar.RocniT = 400; d.Nar.RocniTOd = 500; d.Nar.RocniTDo = 900; }, false},
        {"RocniS inside", [](auto &f, auto &d) { f.Nar.RocniS = 700; d.Nar.RocniSOd = 500; d.Nar.RocniSDo = 900; }, true},
        {"VegSt above", [](auto &f, auto &d) { f.Nar.VegSt = 4; d.Nar.VegStOd = 1; d.Nar.VegStDo = 3; }, false},
        {"Ph inside", [](auto &f, auto &d) { f.Nar.Ph = 650; d.Nar.PhOd = 550; d.Nar.PhDo = 750; }, true},
        {"MinT hardy enough", [](auto &f, auto &d) { f.Nar.MinT = -2000; d.Nar.MinT = -2500; }, true},
        {"MinT not hardy", [](auto &f, auto &d) { f.Nar.MinT = -2500; d.Nar.MinT = -1500; }, false},
        {"Puda shares a bit", [](auto &f, auto &d) { f.Nar.Puda = 6; d.Nar.Puda = 12; }, true},
        {"Stanoviste no bit", [](auto &f, auto &d) { f.Nar.Stanoviste = 1; d.Nar.Stanoviste = 6; }, false},
        {"Ziviny no bit", [](auto &f, auto &d) { f.Nar.Ziviny = 4; d.Nar.Ziviny = 1; }, false},
        {"ZimniPrikr other", [](auto &f, auto &d) { f.Nar.ZimniPrikr = 2; d.Nar.ZimniPrikr = 1; }, false},
        {"Rez equal", [](auto &f, auto &d) { f.Nar.Rez = 3; d.Nar.Rez = 3; }, true},
        {"HodneCa other", [](auto &f, auto &d) { f.Nar.HodneCa = 3; d.Nar.HodneCa = 2; }, false},
        {"Okus at most", [](auto &f, auto &d) { f.Vla.Okus = 1; d.Vla.Okus = 2; }, false},
        {"Krehkost at most", [](auto &f, auto &d) { f.Vla.Krehkost = 2; d.Vla.Krehkost = 1; }, true},
        {"Alergeny at most", [](auto &f, auto &d) { f.Vla.Alergeny = 1; d.Vla.Alergeny = 3; }, false},
        {"Jedovatost at most", [](auto &f, auto &d) { f.Vla.Jedovatost = 2; d.Vla.Jedovatost = 4; }, false},
        {"AtraktJed at most", [](auto &f, auto &d) { f.Vla.AtraktJed = 3; d.Vla.AtraktJed = 1; }, true},
        {"OdZasoleni at least", [](auto &f, auto &d) { f.Vla.OdZasoleni = 3; d.Vla.OdZasoleni = 2; }, false},
        {"OdChAS at least", [](auto &f, auto &d) { f.Vla.OdChAS = 2; d.Vla.OdChAS = 3; }, true},
        {"OdVyvraty at least", [](auto &f, auto &d) { f.Vla.OdVyvraty = 2; d.Vla.OdVyvraty = 1; }, false},
        {"RegSchopnost at least", [](auto &f, auto &d) { f.Vla.RegSchopnost = 3; d.Vla.RegSchopnost = 1; }, false},
        {"SnasRezu at least", [](auto &f, auto &d) { f.Vla.SnasRezu = 1; d.Vla.SnasRezu = 3; }, true},
        {"KorSystem equal", [](auto &f, auto &d) { f.Vla.KorSystem = 1; d.Vla.KorSystem = 3; }, false},
        {"Odnozovani equal", [](auto &f, auto &d) { f.Vla.Odnozovani = 2; d.Vla.Odnozovani = 2; }, true},
        {"Lecivy equal", [](auto &f, auto &d) { f.Vla.Lecivy = 2; d.Vla.Lecivy = 1; }, false},
        {"Trnitost equal", [](auto &f, auto &d) { f.Vla.Trnitost = 1; d.Vla.Trnitost = 2; }, false},
        {"last use", [](auto &f, auto &d) { f.Pou.Nastav(21, 2); d.Pou.Nastav(21, 1); }, false},
        {"uncertain value passes", [](auto &f, auto &d) { f.Vla.Lecivy = 2; f.Nejiste = 1; }, true},
        {"national name words", [](auto &f, auto &d) { NastavShortString(f.Ces, 50, QStringLiteral("MLÉČ")); }, true},
        {"national name missing word", [](auto &f, auto &d) { NastavShortString(f.Ces, 50, QStringLiteral("babyka")); }, false},
    };
    Otevri({Drevina(1, 0, QStringLiteral("Acer platanoides"), QStringLiteral("javor mléč"))});
    for (const auto &p : pripady) {
        // Filter and record are made anew in each round, so no condition carries over from the
        // case before.
        tDrevinaFiltr f{};
        tDrevina d = Drevina(1, 0, QStringLiteral("Acer platanoides"), QStringLiteral("javor mléč"));
        // Set before nastav runs, so that a case can replace it with its own type.
        d.Cha.Typ = 1;
        p.nastav(f, d);
        // The changed record has to be stored before ZapniFiltr builds the visible list from it.
        // The two checks after that must agree: the direct test of record 0 and the length of the
        // list.
        db->WStrom(0, d);
        f.AktivniDr = 1;
        db->ZapniFiltr(f);
        EXPECT_EQ(db->SplnujeFiltr(0), p.projde) << p.nazev;
        EXPECT_EQ(db->PocetPolozekAkt(), p.projde ? 1 : 0) << p.nazev;
    }
}
