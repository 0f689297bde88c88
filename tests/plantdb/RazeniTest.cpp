// Sorting, the visible list, the property filter and the name searches of the databank.
#include <QLocale>
#include <cstring>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/Dreviny.h"

using namespace DrevinyDat;

namespace {

struct RazeniTest : ::testing::Test {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    std::unique_ptr<tDreviny> db;

    void Otevri(const std::vector<tDrevina> &v) {
        db.reset(); // releases the file
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v));
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
    }
    // The visible list as scientific names.
    QStringList Seznam(bool narodni = false) const {
        QStringList l;
        for (int i = 0; i < db->PocetPolozekAkt(); ++i) {
            const tDrevina &d = *db->RStrom_P(db->Polozka(i));
            l << (narodni ? DejNarodniNazev(d) : DejLatinskyNazev(d));
        }
        return l;
    }
    void Filtruj(const std::function<void(tDrevinaFiltr &)> &nastav, bool dreviny = true, bool trvalky = false) {
        tDrevinaFiltr f{};
        nastav(f);
        f.AktivniDr = dreviny;
        f.AktivniTr = trvalky;
        db->ZapniFiltr(f);
    }
};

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
    EXPECT_EQ(PripravNazevKRazeni(QStringLiteral("Acer x freemanii")), QStringLiteral("Acer freemanii"));
    EXPECT_EQ(PripravNazevKRazeni(QStringLiteral("x Cupressocyparis x leylandii")),
              QStringLiteral("x Cupressocyparis leylandii"));
    EXPECT_EQ(PripravNazevKRazeni(QStringLiteral("'A' x 'B'")), QStringLiteral("'A\x1F \x1F" "B\x1F"));

    struct tPripad {
        const char *vstup;
        bool narodni;
        const char *vystup;
    };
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
    const tPripad pripady[] = {
        {"AC PL", "ACER PLATANOIDES", 0},     {"AC  PL ", "ACER PLATANOIDES", 0}, {"AC PX", "ACER PLATANOIDES", 1},
        {"AB", "ACER PLATANOIDES", -1},       {"ACER PLATANOIDES G", "ACER PLATANOIDES", 1},
        {"", "ACER", 0},                     {"ACER", "ACER", 0},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(PorovnejPoSlovech(QLatin1String(p.a), QLatin1String(p.b)), p.vysledek) << p.a << " / " << p.b;

    EXPECT_EQ(TvarProPodobnost(QStringLiteral("Acer platanoides var. Globosum (syn. x)")),
              QStringLiteral("ACER PLATANOIDES GLOBOSUM"));
    EXPECT_EQ(TvarProPodobnost(QStringLiteral("Pinus mugo ssp. mugo")), QStringLiteral("PINUS MUGO MUGO"));
    EXPECT_EQ(TvarProPodobnost(QStringLiteral("Acer x freemanii 'Autumn Blaze'")),
              QStringLiteral("ACER FREEMANII AUTUMN BLAZE"));
    EXPECT_TRUE(ShodaPodobnosti(QStringLiteral("A. PLATANOIDES"), QStringLiteral("ACER PLATANOIDES")));
    EXPECT_TRUE(ShodaPodobnosti(QStringLiteral("ACER *"), QStringLiteral("ACER PLATANOIDES")));
    EXPECT_FALSE(ShodaPodobnosti(QStringLiteral("ACER PLATANOIDES"), QStringLiteral("ACER CAMPESTRE")));
    EXPECT_FALSE(ShodaPodobnosti(QStringLiteral("B. PLATANOIDES"), QStringLiteral("ACER PLATANOIDES")));
}

TEST(RazeniNazvu, NameHelpers) {
    struct tPripad {
        const char *nazev, *bezDruhu, *bezKultivaru;
    };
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
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Acer platanoides 'Globosum'"),
                                                     QStringLiteral(" javor mléč ")),
              QStringLiteral("javor mléč 'Globosum'"));
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Acer platanoides"), QStringLiteral(" javor mléč ")),
              QStringLiteral(" javor mléč "));
}

TEST_F(RazeniTest, SortsByScientificAndNationalNames) {
    tCeskeProstredi cesky;
    Otevri(Javory());
    // The hybrid sign does not count: Acer x freemanii sorts as Acer freemanii.
    EXPECT_EQ(Seznam(), QStringList({"Abies alba", "Acer campestre", "Acer x freemanii 'Autumn Blaze'",
                                     "Acer palmatum 'Atropurpureum'", "Acer platanoides",
                                     "Acer platanoides 'Globosum'", "Betula pendula 'Youngii'"}));
    db->SetRaditCes(true);
    // Equal national names fall back on the scientific name.
    EXPECT_EQ(Seznam(), QStringList({"Betula pendula 'Youngii'", "Acer campestre", "Acer palmatum 'Atropurpureum'",
                                     "Acer x freemanii 'Autumn Blaze'", "Acer platanoides",
                                     "Acer platanoides 'Globosum'", "Abies alba"}));
}

TEST_F(RazeniTest, NationalNamesSortInTheLocalesOrder) {
    tCeskeProstredi cesky;
    Otevri({Drevina(1, 0, QStringLiteral("A"), QStringLiteral("třešeň")), Drevina(2, 0, QStringLiteral("B"), QStringLiteral("šeřík")),
            Drevina(3, 0, QStringLiteral("C"), QStringLiteral("sakura")), Drevina(4, 0, QStringLiteral("D"), QStringLiteral("zimostráz"))});
    db->SetRaditCes(true);
    EXPECT_EQ(Seznam(true), QStringList({"sakura", "šeřík", "třešeň", "zimostráz"}));
}

TEST_F(RazeniTest, PrefixWordCultivarAndSimilaritySearches) {
    Otevri({Drevina(1, 0, QStringLiteral("Abies alba")), Drevina(2, 0, QStringLiteral("Acer campestre")),
            Drevina(3, 0, QStringLiteral("Acer platanoides"))});
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("ac"), false), 1);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Acer pl"), false), 2);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Zelkova"), false), -1);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Acer x"), false), -1);

    Otevri(Javory());
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("ac pl"), false), 4);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("a fre"), false), 2); // the hybrid sign is skipped
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("be pe"), false), 6);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("ac zz"), false), -1);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("ja ml"), true), db->NajdiRostlinu(0));
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("qu"), false), -1);

    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'glob"), 0, true, false), 5);
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'glob"), 5, true, true), -1);
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'a"), 6, false, false), 3); // backward: 'Atropurpureum'
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'a"), 3, false, true), 2);  // then 'Autumn Blaze'

    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Acer platanoides var. Globosum (syn. x)")), 5);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("A. campestre")), 3);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Acer freemanii *")), 1);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Quercus robur")), -1);
}

TEST_F(RazeniTest, EmptyListsFindNothing) {
    Otevri({});
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("a"), false), -1);
    EXPECT_EQ(db->NajdiObecny(QStringLiteral("a"), true), -1);
    EXPECT_EQ(db->NajdiKultivar(QStringLiteral("'a"), 0, true, false), -1);
    EXPECT_EQ(db->NajdiNejpodobnejsi(QStringLiteral("Acer")), -1);
    EXPECT_EQ(db->NajdiRostlinu(0), -1);

    // A list emptied by its restrictions as well.
    Otevri(Javory());
    db->PrepniFiltry(false, false, false, true, true, true);
    EXPECT_EQ(db->PocetPolozekAkt(), 0);
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("ac"), false), -1);
}

TEST_F(RazeniTest, PermissionsRestrictTheVisibleList) {
    std::vector<tDrevina> v = Javory();
    v[0].Zadal = 0x8000;                                          // supplied: the low 15 bits are 0
    v[1].Zadal = 12;                                              // the user's own
    v.push_back(Drevina(8, 0, QStringLiteral("Salvia nemorosa"), {}, 10)); // a perennial
    Otevri(v);
    EXPECT_EQ(db->PocetPolozekAkt(), 8);
    db->PrepniFiltry(false, false, true, true, false, true);
    EXPECT_EQ(db->PocetPolozekAkt(), 7);
    EXPECT_FALSE(Seznam().contains(QStringLiteral("Acer x freemanii 'Autumn Blaze'")));
    EXPECT_TRUE(Seznam().contains(QStringLiteral("Acer platanoides")));
    db->PrepniFiltry(false, false, true, false, true, false);
    EXPECT_EQ(Seznam(), QStringList{"Acer x freemanii 'Autumn Blaze'"});
    db->PrepniFiltry(false, false, false, true, true, true);
    EXPECT_EQ(Seznam(), QStringList{"Salvia nemorosa"});
    EXPECT_EQ(db->NajdiRostlinu(7), 0);
    EXPECT_EQ(db->NajdiRostlinu(0), -1);
    db->PrepniFiltry(false, false, true, true, true, true);
    EXPECT_EQ(db->PocetPolozekAkt(), 8);
}

TEST_F(RazeniTest, FilterSwitchesAndEmptyFilters) {
    Otevri(Javory());
    tDrevinaFiltr f{};
    f.Nejiste = 1;
    f.ToleranceBarev = 30;
    EXPECT_FALSE(tDreviny::FiltrNastaven(f)); // only the flags before the conditions
    db->ZapniFiltr(f);
    db->PrepniFiltry(true, true, true, true, true, true);
    EXPECT_FALSE(db->FiltrZapnuty());

    f.Cha.Vzrust = 2;
    EXPECT_TRUE(tDreviny::FiltrNastaven(f));
    db->ZapniFiltr(f);
    db->PrepniFiltry(true, false, true, true, true, true);
    EXPECT_TRUE(db->FiltrZapnuty());
    EXPECT_EQ(db->PocetPolozekAkt(), 0); // no plant is a shrub

    tDrevinaFiltr zpet;
    db->DejFiltr(zpet);
    EXPECT_EQ(0, std::memcmp(&zpet, &db->Filtr, sizeof zpet));
    EXPECT_EQ(zpet.Cha.Vzrust, 2);
}

TEST_F(RazeniTest, FilterValueSetAndUncertainTests) {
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

    Filtruj([](tDrevinaFiltr &f) { f.Nar.Svetlo = 2; });
    EXPECT_EQ(Seznam(), QStringList({"Stin a polostin", "Trvalka"})); // the perennial filter is off
    Filtruj([](tDrevinaFiltr &f) {
        f.Nar.Svetlo = 2;
        f.Nejiste = 1;
    });
    EXPECT_EQ(Seznam(), QStringList({"Stin a polostin", "Svetlo nezadano", "Trvalka"}));
    // The assortment has no exception for unset values.
    Filtruj([](tDrevinaFiltr &f) {
        f.Cha.Sortiment = 2;
        f.Nejiste = 1;
    });
    EXPECT_EQ(Seznam(), QStringList({"Slunce", "Trvalka"}));
    // Ranges: at least 5 m and at most 20 m.
    Filtruj([](tDrevinaFiltr &f) {
        f.Cha.VyskaOd = 500;
        f.Cha.VyskaDo = 2000;
    });
    EXPECT_EQ(Seznam(), QStringList({"Slunce", "Trvalka"}));
    // Words of the name, in any order and case.
    Filtruj([](tDrevinaFiltr &f) { NastavShortString(f.Lat, 50, QStringLiteral(" polostin  STIN ")); });
    EXPECT_EQ(Seznam(), QStringList({"Stin a polostin", "Trvalka"}));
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
    tDrevina bez = Drevina(9, 0, QStringLiteral("Bez kury"));
    v.push_back(bez);
    Otevri(v);
    // Tolerance 0 lets colours pass up to sqrt(3 x 40^2) = 69.28: two steps (58.9), not three (88.3).
    Filtruj([](tDrevinaFiltr &f) { f.Cha.Kura = 232; });
    EXPECT_EQ(Seznam(), QStringList({"Seda 0", "Seda 1", "Seda 2"}));
    Filtruj([](tDrevinaFiltr &f) {
        f.Cha.Kura = 232;
        f.ToleranceBarev = 12; // sqrt(3) x 52 = 90.07
    });
    EXPECT_EQ(Seznam(), QStringList({"Seda 0", "Seda 1", "Seda 2", "Seda 3"}));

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
    Filtruj([](tDrevinaFiltr &f) { f.TrvCha.Typ = 1 << 2; }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v kvetnu cervene"}));
    Filtruj([](tDrevinaFiltr &f) { f.TrvStan.Okruhy[3] = 1; }, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v kvetnu cervene"})); // the woody plant passes: no woody condition
    Filtruj([](tDrevinaFiltr &f) {
        f.TrvCha.VyskaOd = 20;
        f.TrvCha.VyskaDo = 60;
    }, false, true);
    EXPECT_EQ(Seznam(), QStringList({"Drevina", "Kvete v cervnu bile"}));
}

TEST_F(RazeniTest, PropertiesAndUses) {
    tDrevina a = Drevina(1, 0, QStringLiteral("Odolna"));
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
    Filtruj([](tDrevinaFiltr &f) { f.Pou.Nastav(2, 1); });
    EXPECT_EQ(Seznam(), QStringList{"Citliva"});
}

TEST_F(RazeniTest, SampleDatabank) {
    const QString vzorek = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Dreviny.dat");
    ASSERT_TRUE(QFile::exists(vzorek));
    ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), CtiSoubor(vzorek));
    db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
    EXPECT_TRUE(dialogy.zaznamy.empty());
    ASSERT_GE(db->PocetPolozekCelkem(), 40);
    const QStringList vsechny = Seznam();
    EXPECT_EQ(vsechny.mid(0, 4), QStringList({"Acer campestre", "Acer x freemanii 'Autumn Blaze'",
                                              "Acer palmatum 'Atropurpureum'", "Acer platanoides"}));
    // Every plant once, in order.
    for (int i = 1; i < vsechny.size(); ++i)
        EXPECT_LE(PorovnejNazvy(PripravNazevKRazeni(vsechny[i - 1]), PripravNazevKRazeni(vsechny[i])), 0) << i;

    EXPECT_EQ(vsechny[db->NajdiPrvni(QStringLiteral("Pinus"), false)], QStringLiteral("Pinus mugo"));
    EXPECT_EQ(vsechny[db->NajdiObecny(QStringLiteral("p sy"), false)], QStringLiteral("Pinus sylvestris"));
    db->SetRaditCes(true);
    EXPECT_EQ(DejLatinskyNazev(*db->RStrom_P(db->Polozka(db->NajdiObecny(QStringLiteral("bo le"), true)))),
              QStringLiteral("Pinus sylvestris"));
    db->SetRaditCes(false);

    // Conifers (type 0 is bit 1), only woody plants shown.
    Filtruj([](tDrevinaFiltr &f) { f.Cha.Typ = 1; });
    db->PrepniFiltry(true, false, true, false, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Juniperus communis", "Larix decidua", "Picea abies", "Pinus mugo",
                                     "Pinus sylvestris", "Taxus baccata", "Thuja occidentalis 'Smaragd'"}));
    // White flowers in May.
    Filtruj([](tDrevinaFiltr &f) { f.Cha.kKvety[4] = 15; });
    db->PrepniFiltry(true, false, true, false, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Cornus alba 'Sibirica'", "Sorbus aucuparia", "Viburnum opulus"}));
    // Perennials flowering in August that are grasses.
    tDrevinaFiltr f{};
    f.TrvCha.KvetyMesice[7] = 1;
    f.TrvCha.Typ = 1 << 1;
    db->ZapniFiltr(f);
    db->PrepniFiltry(false, true, false, true, true, true);
    EXPECT_EQ(Seznam(), QStringList({"Miscanthus sinensis"}));
}
