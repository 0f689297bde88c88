// Plant numbers and abbreviations of a project, and the label options of plant numbers.
#include <gtest/gtest.h>

#include <map>
#include <numbers>

#include "PrikazyPomocne.h"

namespace {
// A small databank: plant index -> scientific name (group weight 63 for all).
class tDrevinyTest : public IDrevinyProjektu {
public:
    // Registers itself as the plant service for as long as it lives and keeps the service that was
    // there before; the destructor puts that one back, so tests do not see each other's plants.
    // Objects of this class must therefore end in the reverse order of their creation.
    tDrevinyTest() { fPredchozi = SluzbyProjektu::NastavDreviny(this); }
    ~tDrevinyTest() override { SluzbyProjektu::NastavDreviny(fPredchozi); }
    // An index that is not in nazvy returns false and leaves nazev and skupina untouched; this is
    // how the tests make a plant unknown. With one group weight for all plants, grouping cannot
    // decide their order, which leaves the names to do it.
    bool DejUdajeRostliny(const tProjekt *, int r, QString &nazev, int &skupina) const override {
        const auto it = nazvy.find(r);
        if (it == nazvy.end()) return false;
        nazev = it->second;
        skupina = 63;
        return true;
    }
    // Names are sorted exactly as they are typed in the tests, with no clean-up for sorting.
    QString PripravNazevKRazeni(const QString &n) const override { return n; }
    // National names have a map of their own, so a plant may have a scientific name and still
    // return false here.
    bool DejNarodniNazev(const tProjekt *, int r, QString &nazev) const override {
        const auto it = narodni.find(r);
        if (it == narodni.end()) return false;
        nazev = it->second;
        return true;
    }
    std::map<int, QString> nazvy, narodni;

private:
    IDrevinyProjektu *fPredchozi = nullptr;
};

// The plant records of the test: each planted element points at one of these slots.
using tUdajeTest = tStitkyRostlinTest;

// A planted element whose plant, count and label record are plain fields, so that a test can set
// each of them directly.
class tSazenice : public tTestBod {
public:
    using tTestBod::tTestBod;
    // The plant index is the return value; the record and the number of pieces go out through the
    // references. The record may be null, as it is in tests that do not touch labels.
    int32_t DejRostlinu(tRostlinaObj *&r, int32_t &pocet) override {
        r = zaznam;
        pocet = kusu;
        return rost;
    }
    // A negative index, the default, stands for an element with no plant.
    int32_t rost = -1, kusu = 1;
    tRostlinaObj *zaznam = nullptr;
};

// Numbering settings held in one struct. The two ordering switches read the same n that Nastaveni
// returns, so they cannot disagree with it. Tests write n directly; NastavNastaveni replaces it as
// a whole.
class tCislovaniTest : public tCislovaniRostlinZaklad {
public:
    void Put(TStream &) const override {}
    void Get(TStream &) override {}
    bool NejprveViditelne() const override { return n.NejprveViditelne; }
    bool PoSkupinach() const override { return n.PoSkupinach; }
    tNastaveniCislovani Nastaveni() const override { return n; }
    void NastavNastaveni(const tNastaveniCislovani &x) override { n = x; }
    tNastaveniCislovani n;
};

// Ties together a project, a window that shows its elements, the small databank and the numbering
// settings, all fresh for every test.
class CislovaniProjektu : public ::testing::Test {
public:
    CislovaniProjektu() {
        auto c = std::make_unique<tCislovaniTest>();
        // The raw pointer is taken before the move, because c is empty afterwards. It stays usable
        // only while p.Cislovani holds this same object.
        cislovani = c.get();
        p.Cislovani = std::move(c);
        okno.Okno().Prvky = &p.VsechnyPrvky;
    }
    ~CislovaniProjektu() override {
        // The selection goes first, so that it never refers to elements already freed by the next
        // line.
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    // Creates an element and hands it to the project's list; the returned pointer is only for
    // setting it up further and must not be deleted by the test. The id is drawn from the list
    // before the element joins it.
    tSazenice *Sazenice(int rost, int kusu = 1, int16_t vrstva = 0) {
        auto *e = new tSazenice(&p);
        e->rost = rost;
        e->kusu = kusu;
        e->Vrstva = vrstva;
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
        return e;
    }
    // The abbreviations of the names, in the order given.
    QStringList Zkratky(const QStringList &nazvy) {
        // The names become plants 1 to n of the databank, all with number 0, and the project then
        // fills in the abbreviations. Names left by an earlier call with more entries would stay
        // in the databank, so callers that loop clear it first.
        tCislaRostlin c;
        for (int i = 0; i < nazvy.size(); ++i) {
            dreviny.nazvy[i + 1] = nazvy[i];
            c.PridejPolozku(int16_t(i + 1), 0);
        }
        p.PripravZkratkyRostlin(c);
        QStringList l;
        for (int i = 0; i < c.Count(); ++i) l << c[i]->Zkratka;
        return l;
    }
    // The order of the members matters: dreviny is registered before the project is built and
    // withdrawn only after the project is gone, and okno needs p to exist already.
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tDrevinyTest dreviny;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
    tCislovaniTest *cislovani;
};
} // namespace

TEST_F(CislovaniProjektu, Abbreviations) {
    // The extra letter of pridat shows only where two abbreviations would clash: the first two
    // cases have the same settings, yet only the second gets longer. There the first name takes
    // "plat", so the second keeps "pla" and moves on to its next letter, giving "plaa". With
    // nothing to add, the last letter is exchanged instead: "pla" is taken, so "plt". The last
    // case drops the hybrid sign, the bracketed text and "var.", and a third word is cut to
    // ZkratkyDelkaDalsi letters.
    struct {
        const char *nazev;
        int delka1, delka2, pridat;
        bool bezMezer;
        QStringList nazvy, zkratky;
    } const pripady[] = {
        {"distinct", 3, 3, 1, false, {"Acer campestre", "Acer platanoides"}, {"Ace cam", "Ace pla"}},
        {"one added", 3, 3, 1, false, {"Acer platanoides", "Acer platanus"}, {"Ace plat", "Ace plaa"}},
        {"none added", 3, 3, 0, false, {"Acer platanoides", "Acer platanus"}, {"Ace pla", "Ace plt"}},
        {"no blanks", 3, 3, 1, true, {"Acer platanoides"}, {"AcePla"}},
        {"cultivar", 3, 3, 1, false, {"Rosa 'Gold'"}, {"Ros 'Gol'"}},
        {"cleaned", 3, 3, 1, false, {"Salix x rubens (vrba)", "Pinus mugo var. pumilio"}, {"Sal rub", "Pin mug pum"}},
    };
    for (const auto &c : pripady) {
        // Built anew for each case, so that every switch not set below has its default value.
        tNastaveniCislovani n;
        n.ZkratkyDelka1 = uint8_t(c.delka1);
        n.ZkratkyDelka2 = uint8_t(c.delka2);
        n.ZkratkyDelkaDalsi = 3;
        n.ZkratkyPridatZnaku = uint8_t(c.pridat);
        n.ZkratkyPotlacitMezery = c.bezMezer;
        cislovani->n = n;
        dreviny.nazvy.clear();
        EXPECT_EQ(Zkratky(c.nazvy), c.zkratky) << c.nazev;
    }
}

// The name switches of the abbreviations: cultivars left out or added to national names, and
// the species words left out; a cultivar is written in apostrophes or in double quotes.
TEST_F(CislovaniProjektu, AbbreviationNameSwitches) {
    // Leaving out the species keeps the cultivar, and leaving out cultivars wins over adding them
    // to national names. In apostrophes, three letters stand between both marks; in double quotes,
    // the opening mark counts as one of the three characters, as the last case shows.
    struct {
        const char *pripad;
        bool narodni, doplnit, bezKultivaru, bezDruhu;
        QString latinsky, narodniNazev, zkratka;
    } const pripady[] = {
        {"plain", false, true, false, false, "Acer platanoides 'Globosum'", "", "Ace pla 'Glo'"},
        {"without cultivar", false, true, true, false, "Acer platanoides 'Globosum'", "", "Ace pla"},
        {"without cultivar in double quotes", false, true, true, false, "Thuja occidentalis \"Smaragd\"", "",
         "Thu occ"},
        {"without species", false, true, false, true, "Acer platanoides 'Globosum'", "", "Ace 'Glo'"},
        {"without species or cultivar", false, true, false, true, "Acer platanoides", "", "Ace"},
        {"national with cultivar", true, true, false, false, "Acer platanoides 'Globosum'", "javor mléč",
         "jav mlé 'Glo'"},
        {"national without adding", true, false, false, false, "Acer platanoides 'Globosum'", "javor mléč",
         "jav mlé"},
        {"national, cultivar suppressed", true, true, true, false, "Acer platanoides 'Globosum'", "javor mléč",
         "jav mlé"},
        {"national with a double-quoted cultivar", true, true, false, false, "Thuja occidentalis \"Smaragd\"",
         "zerav západní", "zer záp \"Sm"},
    };
    for (const auto &c : pripady) {
        tNastaveniCislovani n;
        n.ZkratkyDelka1 = n.ZkratkyDelka2 = n.ZkratkyDelkaDalsi = 3;
        n.ZkratkyPridatZnaku = 1;
        n.ZkratkyNarodniNazvy = c.narodni;
        n.ZkratkyNarodniDoplnitOKultivary = c.doplnit;
        n.PotlacitNazvyKultivaru = c.bezKultivaru;
        n.PotlacitDruhoveNazvy = c.bezDruhu;
        cislovani->n = n;
        dreviny.nazvy.clear();
        dreviny.narodni.clear();
        // Zkratky gives its first name the index 1, so the national name has to be stored under
        // the same index.
        if (c.narodni) dreviny.narodni[1] = c.narodniNazev;
        EXPECT_EQ(Zkratky({c.latinsky}), QStringList{c.zkratka}) << c.pripad;
    }
}

TEST_F(CislovaniProjektu, CountsAddUpAndHiddenPlantsCountOnlyInTheTotal) {
    dreviny.nazvy = {{5, "Acer campestre"}, {6, "Betula pendula"}};
    auto v = std::make_unique<tVrstvaObj>();
    v->Vis = false;
    // The planting on layer 1 below relies on this hidden layer getting index 1, after the layer 0
    // that the other plants use.
    p.Vrstvy.Add(std::move(v));
    // Two elements of one plant make a single entry: 2 + 3 = 5 pieces, all visible.
    Sazenice(5, 2);
    Sazenice(5, 3);
    Sazenice(6, 4, 1);  // hidden layer
    p.PrepocitejCislaRostlin();
    ASSERT_EQ(p.Cisla.Count(), 2);
    EXPECT_EQ(p.Cisla[0]->Rost, 5);
    EXPECT_EQ(p.Cisla[0]->PocetCelkem, 5);
    EXPECT_EQ(p.Cisla[0]->PocetViditelnych, 5);
    EXPECT_EQ(p.Cisla[1]->PocetCelkem, 4);
    EXPECT_EQ(p.Cisla[1]->PocetViditelnych, 0);
}

TEST_F(CislovaniProjektu, AutomaticNumbersSkipTheHandGivenOnes) {
    // The genera are in alphabetical order, so the name order equals the index order and the
    // expected numbers can be read off directly.
    const QStringList rody = {"Abies", "Betula", "Carpinus", "Cornus", "Fagus", "Larix", "Malus", "Pinus", "Quercus"};
    for (int i = 0; i < rody.size(); ++i) {
        dreviny.nazvy[i + 1] = rody[i] + " sp";
        Sazenice(i + 1);
    }
    p.CislaVlastni.PridejPolozku(5, 7);  // Fagus by hand
    cislovani->n.VlastniCislovani = true;
    cislovani->n.CislovatOd = 1;
    p.PrepocitejCislaRostlin();
    std::map<int, int> cisla;
    for (int i = 0; i < p.Cisla.Count(); ++i) cisla[p.Cisla[i]->Rost] = p.Cisla[i]->Cislo;
    // Plants 1 to 4 take 1 to 4 and plant 5 keeps its 7. Plants 6 and 7 go on with 5 and 6; the
    // next number, 7, is taken, so plant 8 gets 8.
    const std::map<int, int> ocekavana = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 7}, {6, 5}, {7, 6}, {8, 8}, {9, 9}};
    EXPECT_EQ(cisla, ocekavana);
}

TEST_F(CislovaniProjektu, UnknownPlantsComeLastInTheirOwnOrder) {
    // The names run against the indexes: plant 9 sorts before plant 3. Numbering by index alone
    // would fail here.
    dreviny.nazvy = {{3, "Zelkova serrata"}, {9, "Acer rubrum"}};
    for (int r : {40, 9, 12, 3, 25}) Sazenice(r);
    p.PrepocitejCislaRostlin();
    std::map<int, int> cisla;
    for (int i = 0; i < p.Cisla.Count(); ++i) cisla[p.Cisla[i]->Rost] = p.Cisla[i]->Cislo;
    // Plants 12, 25 and 40 have no name; they follow the named ones by rising index, not in the
    // order 40, 12, 25 in which they were planted.
    const std::map<int, int> ocekavana = {{9, 1}, {3, 2}, {12, 3}, {25, 4}, {40, 5}};
    EXPECT_EQ(cisla, ocekavana);
}

TEST_F(CislovaniProjektu, PlantNumbersSwitchRecomputesOnlyOnTheWayOn) {
    dreviny.nazvy = {{5, "Acer campestre"}};
    Sazenice(5);
    cislovani->n.PovolitZobrazeni = true;
    // The first call switches the display off. The list is still empty after it, since planting
    // alone counts nothing; the second call switches the display on and fills it.
    p.ZobrazeniCiselRostlinPrepni(&okno);
    EXPECT_EQ(p.Cisla.Count(), 0);
    p.ZobrazeniCiselRostlinPrepni(&okno);
    EXPECT_TRUE(cislovani->n.PovolitZobrazeni);
    EXPECT_EQ(p.Cisla.Count(), 1);
}

TEST_F(CislovaniProjektu, LabelOptionsChangeTheRightGroupInOneUndoStep) {
    tUdajeTest udaje;
    // The records are only addresses: each slot gives a distinct key into udaje.stitky. The cast
    // pointers must never be dereferenced, as no tRostlinaObj lies behind them.
    int zaznamy[3];
    auto *const r0 = reinterpret_cast<tRostlinaObj *>(&zaznamy[0]);
    auto *const r1 = reinterpret_cast<tRostlinaObj *>(&zaznamy[1]);
    tSazenice *vynesena = Sazenice(5);
    tSazenice *automaticka = Sazenice(6);
    // An element without a plant, selected along with the others, which the label commands have to
    // pass over.
    tTestBod *jiny = PridejBod(p, 0, 0);
    vynesena->zaznam = r0;
    automaticka->zaznam = r1;
    vynesena->Uhel = std::numbers::pi / 2;
    tStitekRostliny s0;
    // Bit 0x40 makes this a leader label; the other label, with its default values, is an
    // automatic one. The leader runs from x1 = 1 to x2 = 1.3, so it is 0.3 long.
    s0.Par = 0x40;
    s0.x1 = 1;
    s0.x2 = 1.3;
    udaje.stitky[r0] = s0;
    udaje.stitky[r1] = tStitekRostliny{};
    p.Select(vynesena, &okno, true);
    p.Select(automaticka, &okno, true);
    p.Select(jiny, &okno, true);

    // With true the value is added to the present length, with false it replaces it. Here the end
    // moves to 1 + 0.1 = 1.1.
    p.CislovaniVolbaVynaseciCaraDelka(&okno, -0.5, true);  // 0.3 - 0.5 -> the least 0.1
    EXPECT_NEAR(udaje.stitky[r0].x2, 1.1, 1e-12);
    EXPECT_EQ(p.UndoZaznamy.Count(), 1);
    EXPECT_TRUE(p.Zmeneno());
    p.CislovaniUhelVynaseciCary(&okno, 90);  // 90° on an element turned by 90°: 0 in its frame
    EXPECT_NEAR(udaje.stitky[r0].x1, 1, 1e-12);
    EXPECT_NEAR(udaje.stitky[r0].y2, 0, 1e-12);
    p.CislovaniVolbaZarovnani(&okno, 3);
    EXPECT_EQ(udaje.stitky[r0].Zarovnani, 3);
    EXPECT_EQ(udaje.stitky[r1].Zarovnani, 0);  // automatic labels are left alone
    p.CislovaniVolbaVzdyDovnitr(&okno, true);
    EXPECT_TRUE(udaje.stitky[r1].KotaVzdyDovnitr);
    EXPECT_FALSE(udaje.stitky[r0].KotaVzdyDovnitr);
    // The same option again changes no label: no empty step is left for Ctrl+Z.
    const int predtim = p.UndoZaznamy.Count();
    p.CislovaniVolbaVzdyDovnitr(&okno, true);
    EXPECT_EQ(p.UndoZaznamy.Count(), predtim);
    // The angle given is added and wrapped to one turn: 350° + 30° = 380°, which is 20°.
    udaje.stitky[r1].KotaUhel = 350 * std::numbers::pi / 180;
    p.CislovaniUhelKoty(&okno, 30);
    EXPECT_NEAR(udaje.stitky[r1].KotaUhel, 20 * std::numbers::pi / 180, 1e-12);
    // Switching leader labels off keeps their geometry.
    p.CislovaniVolbaVynesenaKota(&okno, false, false);
    // Only the leader bit is cleared; the alignment chosen earlier must survive.
    EXPECT_EQ(udaje.stitky[r0].Par & 0x40, 0);
    EXPECT_EQ(udaje.stitky[r0].Zarovnani, 3);
    // Zero length given 2 points along +x.
    udaje.stitky[r0] = s0;
    // Start and end coincide, so the leader has no direction of its own to be lengthened in. The
    // end goes to 1 + 2 = 3.
    udaje.stitky[r0].x2 = udaje.stitky[r0].x1;
    p.CislovaniVolbaVynaseciCaraDelka(&okno, 2, false);
    EXPECT_NEAR(udaje.stitky[r0].x2, 3, 1e-12);
    // A selection without planted elements takes no step.
    const int kroku = p.UndoZaznamy.Count();
    p.Deselect(&okno);
    p.Select(jiny, &okno, true);
    p.CislovaniVolbaZarovnani(&okno, 1);
    EXPECT_EQ(p.UndoZaznamy.Count(), kroku);
}

// The command that numbers the last selected plant by hand: the number typed goes to that plant,
// the automatic numbers start after the highest hand-given one (never lower than before) and the
// numbers in force follow at once; without a plant nothing is asked.
TEST_F(CislovaniProjektu, HandNumberOfTheSelectedPlantMovesTheAutomaticStart) {
    dreviny.nazvy = {{1, "Acer campestre"}, {2, "Betula pendula"}, {3, "Carpinus betulus"}};
    struct {
        const char *popis;
        int32_t odPred;    // automatic numbers started here before
        QString zadano;    // the number typed
        int32_t odPo;      // and start here afterwards
        std::map<int, int> cisla;
    } pripady[] = {
        {"above the start", 1, "12", 13, {{1, 13}, {2, 12}, {3, 14}}},
        {"below the start", 20, "3", 20, {{1, 20}, {2, 3}, {3, 21}}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tZaznamDialogu dialogy;
        // The project is shared by the cases, so selection, elements, both number lists and the
        // settings are all reset, the selection again before the elements it points to.
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
        p.CislaVlastni.Clear();
        p.Cisla.Clear();
        cislovani->n = {};
        cislovani->n.CislovatOd = c.odPred;
        Sazenice(1);
        tSazenice *b = Sazenice(2);
        Sazenice(3);
        p.Select(b, &okno, true);
        // Planting and selecting come before this, so that the changed flag checked below can come
        // only from the command.
        p.SetZmeneno(false);
        dialogy.zadaneTexty = {c.zadano};
        p.PrvekRucneZadatCislo(&okno);
        // Exactly one dialog: the question for the number, with no message after it. The assertion
        // also guards the access to the first record.
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("ZadejText"));
        // The start becomes the larger of the old one and the typed number plus one: 12 + 1 = 13
        // beats 1, while 3 + 1 = 4 does not beat 20. The other two plants then count on from
        // there.
        EXPECT_EQ(cislovani->n.CislovatOd, c.odPo);
        EXPECT_TRUE(cislovani->n.VlastniCislovani);
        std::map<int, int> cisla;
        for (int i = 0; i < p.Cisla.Count(); ++i) cisla[p.Cisla[i]->Rost] = p.Cisla[i]->Cislo;
        EXPECT_EQ(cisla, c.cisla);
        EXPECT_TRUE(p.Zmeneno());
    }

    // A selected element without a plant: nothing is asked, nothing changes.
    tZaznamDialogu dialogy;
    // The plant selected in the last case is still in the selection and would be the one asked
    // about.
    p.Vyber.Clear();
    tSazenice *bezRostliny = Sazenice(-1);
    p.Select(bezRostliny, &okno, true);
    p.SetZmeneno(false);
    p.PrvekRucneZadatCislo(&okno);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_FALSE(p.Zmeneno());
}

// The switches of the plant-number labels, each on a leader label and on an automatically placed
// one: what each sets, and which of the two it leaves alone.
TEST_F(CislovaniProjektu, LabelSwitchesSetTheirBitsOnTheirOwnGroup) {
    tUdajeTest udaje;
    int zaznamy[2];
    auto *const rV = reinterpret_cast<tRostlinaObj *>(&zaznamy[0]);
    auto *const rA = reinterpret_cast<tRostlinaObj *>(&zaznamy[1]);
    tSazenice *vynesena = Sazenice(5);
    tSazenice *automaticka = Sazenice(6);
    vynesena->zaznam = rV;
    automaticka->zaznam = rA;
    p.Select(vynesena, &okno, true);
    p.Select(automaticka, &okno, true);

    // Leader label: leader drawn, underlined, right-aligned; automatic label: nothing set.
    tStitekRostliny v0;
    v0.Par = 0x40;
    v0.x1 = 0.5;
    v0.x2 = 1.5;
    v0.Zarovnani = 3;
    const tStitekRostliny a0{};
    // The two functions describe the expected result as changes to a copy of the starting label;
    // an empty one means that the label must stay as it was. In KotaPar, bit 0x01 hides the leader
    // line and 0x02 the underline, so "without lines" gives 0x03. Length 3 moves the end to 0.5 +
    // 3 = 3.5.
    struct tPripad {
        const char *popis;
        std::function<void()> prikaz;
        std::function<void(tStitekRostliny &)> vynesenaPo, automatickaPo;  // the changes expected
    } pripady[] = {
        {"leader on, with lines", [&] { p.CislovaniVolbaVynesenaKota(&okno, true, false); },
         [](tStitekRostliny &s) { s.Zarovnani = 0; },
         [](tStitekRostliny &s) { s.Par |= 0x40; }},
        {"leader on, without lines", [&] { p.CislovaniVolbaVynesenaKota(&okno, true, true); },
         [](tStitekRostliny &s) { s.KotaPar = 0x03; s.Zarovnani = 2; },
         [](tStitekRostliny &s) { s.Par |= 0x40; s.KotaPar = 0x03; s.Zarovnani = 2; }},
        {"leader off", [&] { p.CislovaniVolbaVynesenaKota(&okno, false, false); },
         [](tStitekRostliny &s) { s.Par &= ~0x40; },
         [](tStitekRostliny &) {}},
        {"underline off", [&] { p.CislovaniVolbaPodtrzeni(&okno, false); },
         [](tStitekRostliny &s) { s.KotaPar |= 0x02; },
         [](tStitekRostliny &) {}},
        {"leader line off", [&] { p.CislovaniVolbaVynaseciCara(&okno, false); },
         [](tStitekRostliny &s) { s.KotaPar |= 0x01; },
         [](tStitekRostliny &) {}},
        {"over the trunk", [&] { p.CislovaniVolbaPresKmen(&okno, true); },
         [](tStitekRostliny &) {},
         [](tStitekRostliny &s) { s.KotaPresKmen = true; }},
        {"leader length 3", [&] { p.CislovaniVolbaVynaseciCaraDelka(&okno, 3, false); },
         [](tStitekRostliny &s) { s.x2 = 3.5; },
         [](tStitekRostliny &) {}},
    };
    // Compares field by field; only x2 gets a tolerance, because the length command calculates it.
    // A field added to the label is not checked until it is added here.
    auto stejne = [](const tStitekRostliny &a, const tStitekRostliny &b) {
        return a.Par == b.Par && a.x1 == b.x1 && a.y1 == b.y1 && std::abs(a.x2 - b.x2) < 1e-12 && a.y2 == b.y2 &&
               a.KotaPar == b.KotaPar && a.Zarovnani == b.Zarovnani && a.KotaUhel == b.KotaUhel &&
               a.KotaPresKmen == b.KotaPresKmen && a.KotaVzdyDovnitr == b.KotaVzdyDovnitr;
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        // Both labels start afresh, so the cases do not depend on their order. The undo steps do
        // pile up, which is why the count is compared with the one taken just before the command.
        udaje.stitky[rV] = v0;
        udaje.stitky[rA] = a0;
        const int kroku = p.UndoZaznamy.Count();
        p.SetZmeneno(false);
        c.prikaz();
        tStitekRostliny v = v0, a = a0;
        c.vynesenaPo(v);
        c.automatickaPo(a);
        EXPECT_TRUE(stejne(udaje.stitky[rV], v));
        EXPECT_TRUE(stejne(udaje.stitky[rA], a));
        // One step for the whole selection, even where both labels change.
        EXPECT_EQ(p.UndoZaznamy.Count(), kroku + 1);
        EXPECT_TRUE(p.Zmeneno());
    }
}
