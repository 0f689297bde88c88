// The plant numbering dialog's rules: the lowest start number, the pattern correction, changing
// a hand-given number, taking the settings over and fixing the numbers as one undo step.
#include <gtest/gtest.h>

#include <QMimeData>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "plantdb/UpravaCislovani.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/PrikazyPomocne.h"

namespace {

// Supplies species names chosen by the test. It puts itself in place on construction and hands the
// earlier provider back on destruction, so objects of this class must be destroyed in reverse
// order of creation.
class tDrevinyUpravyCislovani : public IDrevinyProjektu {
public:
    tDrevinyUpravyCislovani() { fPredchozi = SluzbyProjektu::NastavDreviny(this); }
    ~tDrevinyUpravyCislovani() override { SluzbyProjektu::NastavDreviny(fPredchozi); }
    // An index missing from nazvy returns false with nazev and skupina untouched. Known plants
    // share one group, so ordering by group and then name comes down to the name alone.
    bool DejUdajeRostliny(const tProjekt *, int r, QString &nazev, int &skupina) const override {
        const auto it = nazvy.find(r);
        if (it == nazvy.end()) return false;
        nazev = it->second;
        skupina = 63;
        return true;
    }
    QString PripravNazevKRazeni(const QString &n) const override { return n; }
    std::map<int, QString> nazvy;

private:
    IDrevinyProjektu *fPredchozi = nullptr;
};

class tSazeniceCislovani : public tTestBod {
public:
    using tTestBod::tTestBod;
    int32_t DejRostlinu(tRostlinaObj *&r, int32_t &pocet) override {
        r = nullptr;
        pocet = 1;
        return rost;
    }
    int32_t rost = -1;
};

// The list filled with (plant, number) entries in the order given.
void CislaZ(tCislaRostlin &l, std::initializer_list<std::pair<int, int>> polozky) {
    l.Clear();
    for (const auto &[rost, cislo] : polozky) l.PridejPolozku(int16_t(rost), cislo);
}

class UpravaCislovaniProjektu : public ::testing::Test {
public:
    UpravaCislovaniProjektu() {
        p.Cislovani = std::make_unique<tCislovaniRostlinProjektu>();
        dreviny.nazvy = {{5, "Acer campestre"}, {6, "Betula pendula"}, {7, "Carpinus betulus"}};
    }
    ~UpravaCislovaniProjektu() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    // Plants one element of the given species. The raw pointer passes to VsechnyPrvky, where the
    // fixture's destructor frees it; the free id is drawn and set before the element is added.
    void Sazenice(int rost) {
        auto *e = new tSazeniceCislovani(&p);
        e->rost = rost;
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
    }
    // Looked up on each call, so a check after Prevezmi, ZafixujCisla or Undo reads the settings
    // the project holds at that moment.
    tCislovaniRostlin &Nastaveni() { return *ZaznamyRostlinProjektu::Cislovani(&p); }

    // Members are destroyed in reverse order, so the project goes first, while the species names,
    // the message recorder and the command registration still exist. Keep p last.
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDrevinyUpravyCislovani dreviny;
    tProjekt p;
};

} // namespace

// With own numbering on, the bound is the highest number in the list plus one: 3, 12 and 7 give
// 13. With it off, or with an empty list, the bound is 1. The start is then the larger of the
// typed number and the bound, so "abc" counts as 0 and becomes 13, while 40 stays.
TEST(UpravaCislovani, LowestStartFollowsOwnNumberingAndNeverLowersALargerStart) {
    tCislaRostlin doDvanacti;
    CislaZ(doDvanacti, {{5, 3}, {6, 12}, {7, 7}});
    const tCislaRostlin zadna;
    struct {
        const char *nazev;
        const tCislaRostlin *vlastni;
        bool vlastniCislovani;
        const char *text;
        int32_t nejnizsi, start;
    } const pripady[] = {
        {"own numbers up to 12 raise a low start", &doDvanacti, true, "1", 13, 13},
        {"a larger start stays", &doDvanacti, true, "40", 13, 40},
        {"unticked lowers the bound to 1", &doDvanacti, false, "1", 1, 1},
        {"unticked keeps a larger start", &doDvanacti, false, "13", 1, 13},
        {"an unreadable start counts as 0", &doDvanacti, true, "abc", 13, 13},
        {"an empty list starts at 1", &zadna, true, "0", 1, 1},
        {"blanks around the number are read", &zadna, false, " 25 ", 1, 25},
    };
    for (const auto &c : pripady) {
        const int32_t nejnizsi = UpravaCislovani::NejnizsiStart(*c.vlastni, c.vlastniCislovani);
        EXPECT_EQ(nejnizsi, c.nejnizsi) << c.nazev;
        EXPECT_EQ(UpravaCislovani::OpravenyStart(QString::fromUtf8(c.text), nejnizsi), c.start) << c.nazev;
    }
}

// Blanks at the ends are dropped. For new plants the text is cut at the apostrophe and given a
// leading asterisk if none is left: "x'y*" becomes "x", then "*x". For existing plants an empty
// text becomes "*'s" and " ab* " gains the ending as "ab*'s", while "*'x" already has an
// apostrophe and stays.
TEST(UpravaCislovani, PatternCorrectionDependsOnExistingOrNewPlants) {
    struct {
        const char *vzor;
        bool stavajici;
        const char *vysledek;
    } const pripady[] = {
        {"", true, "*'s"},
        {"", false, "*"},
        {"  ", false, "*"},
        {"Acer", false, "*Acer"},
        {"*'s", false, "*"},
        // The cut must not take the number's asterisk with it.
        {"x'y*", false, "*x"},
        {" ab* ", true, "ab*'s"},
        {"*'x", true, "*'x"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(UpravaCislovani::OpravPopis(QString::fromUtf8(c.vzor), c.stavajici), QString::fromUtf8(c.vysledek))
            << c.vzor << (c.stavajici ? " existing" : " new");
}

TEST_F(UpravaCislovaniProjektu, ChangingAHandNumber) {
    tCislaRostlin l;
    CislaZ(l, {{5, 1}, {6, 2}});
    // The same number changes nothing and shows nothing.
    EXPECT_FALSE(UpravaCislovani::ZmenCislo(&p, l, 0, QStringLiteral("1")));
    EXPECT_TRUE(zpravy.zaznamy.empty());
    // Another plant's number warns with that plant's name and keeps the list.
    EXPECT_THROW(UpravaCislovani::ZmenCislo(&p, l, 0, QStringLiteral("2")), ExAbort);
    ASSERT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Číslo 2 je již použito pro rostlinu Betula pendula.")});
    EXPECT_EQ(l[0]->Cislo, 1);
    // Not an integer: the conversion error, the list unchanged.
    try {
        UpravaCislovani::ZmenCislo(&p, l, 0, QStringLiteral("1,5"));
        ADD_FAILURE() << "no error";
    } catch (const ExChybnaHodnota &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("'1,5' není platná celočíselná hodnota"));
    }
    EXPECT_EQ(l[0]->Cislo, 1);
    // A free number is taken; the list stays in numbering order (by name within the group).
    EXPECT_TRUE(UpravaCislovani::ZmenCislo(&p, l, 0, QStringLiteral("9")));
    ASSERT_EQ(l.Count(), 2);
    // Acer campestre with 9 stays ahead of Betula pendula with 2, because both are in one group
    // and the name decides, not the number.
    EXPECT_EQ(l[0]->Rost, 5);
    EXPECT_EQ(l[0]->Cislo, 9);
    EXPECT_EQ(l[1]->Cislo, 2);
}

TEST_F(UpravaCislovaniProjektu, TakingOverWritesSettingsAndListsSortedByPlant) {
    tCislovaniRostlin n;
    n.Assign(Nastaveni());
    n.PovolitZobrazeni = false;
    n.CislovatOd = 20;
    n.CislovaniNove.fOznaceni = QStringLiteral("N*");
    auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
    styl->fZapnuto = true;
    // The list takes ownership of the style and files it under category 34, the key used below to
    // find it in the project.
    n.CislovaniUpresneni.ZapisPolozku(34, std::move(styl));
    tCislaRostlin vl;
    // Both lists are given out of plant order. Prevezmi must sort them by plant and keep each
    // number with its plant: {6, 4}, {5, 3} puts plant 5 first, still with 3.
    CislaZ(vl, {{7, 1}, {5, 2}});
    tCislaRostlin ci;
    CislaZ(ci, {{6, 4}, {5, 3}});
    UpravaCislovani::Prevezmi(p, n, vl, ci);
    EXPECT_EQ(Nastaveni().CislovatOd, 20);
    EXPECT_EQ(Nastaveni().CislovaniNove.fOznaceni, QStringLiteral("N*"));
    ASSERT_NE(Nastaveni().CislovaniUpresneni.DejCislovaniProKategorii(34), nullptr);
    ASSERT_EQ(p.CislaVlastni.Count(), 2);
    EXPECT_EQ(p.CislaVlastni[0]->Rost, 5);
    EXPECT_EQ(p.CislaVlastni[1]->Rost, 7);
    ASSERT_EQ(p.Cisla.Count(), 2);
    EXPECT_EQ(p.Cisla[0]->Rost, 5);
    EXPECT_EQ(p.Cisla[0]->Cislo, 3);
}

TEST_F(UpravaCislovaniProjektu, FixingNumbersIsOneUndoStepAndMarksTheProjectChanged) {
    tFormularZaznam okno(&p, toPudorys);
    // The window is a local while the project is a fixture member that outlives it, so OdeberOkno
    // has to run before the body ends.
    p.PridejOkno(&okno);
    Sazenice(5);
    Sazenice(6);
    Sazenice(7);
    Nastaveni().PovolitZobrazeni = true;
    // Own numbering is off, so this first assignment is automatic and no hand numbers exist yet;
    // Undo must return to this state.
    Nastaveni().VlastniCislovani = false;
    p.PrepocitejCislaRostlin();
    // Cleared after the set-up, so that the flag checked later can come only from ZafixujCisla.
    p.SetZmeneno(false);
    const int krokuPred = p.UndoZaznamy.Count();

    tCislovaniRostlin n;
    n.Assign(Nastaveni());
    n.CislovatOd = 1;
    // Own numbering switched on in the dialog: the assignment being fixed keeps the hand number.
    n.VlastniCislovani = true;
    tCislaRostlin vl;
    CislaZ(vl, {{6, 10}});
    tCislaRostlin ci;
    ci.CopyFrom(p.Cisla);
    UpravaCislovani::ZafixujCisla(p, n, vl, ci);

    EXPECT_TRUE(p.Zmeneno());
    EXPECT_EQ(p.UndoZaznamy.Count(), krokuPred + 1);
    EXPECT_TRUE(Nastaveni().VlastniCislovani);
    // Every planted species now has a hand number; the one given by hand keeps it.
    ASSERT_EQ(p.CislaVlastni.Count(), 3);
    EXPECT_EQ(p.CislaVlastni.DejCisloRostliny(6), 10);
    EXPECT_GT(p.CislaVlastni.DejCisloRostliny(5), 0);
    EXPECT_GT(p.CislaVlastni.DejCisloRostliny(7), 0);
    EXPECT_NE(p.CislaVlastni.DejCisloRostliny(5), p.CislaVlastni.DejCisloRostliny(7));

    // One Undo must bring back both the switch and the empty hand list, which shows that they were
    // recorded in the same step.
    p.Undo(&okno);
    EXPECT_FALSE(Nastaveni().VlastniCislovani);
    EXPECT_EQ(p.CislaVlastni.Count(), 0);
    p.OdeberOkno(&okno);
}

TEST(UpravaCislovani, ClipboardStyleRoundTripsAndRefusesDamagedData) {
    tCislovaniRostlinUpresneni0 styl;
    styl.Vynuluj(true, false);
    styl.fOznaceni = QStringLiteral("Č*'s");
    styl.fPismo = QStringLiteral("Arial");
    styl.fVelikostPisma = 0.75;
    styl.fTucne = true;
    std::unique_ptr<QMimeData> data(CislovaniRostlin::StylDoSchranky(styl));
    tCislovaniRostlinUpresneni0 zpet;
    ASSERT_TRUE(CislovaniRostlin::StylZeSchranky(data.get(), zpet));
    EXPECT_EQ(zpet, styl);

    const QByteArray cele = data->data(QString::fromLatin1(CislovaniRostlin::kMimeTyp));
    // The copy shares its bytes with cele until the non-const data() call below detaches it, so
    // cele stays whole for the other cases.
    QByteArray vyskaNaN = cele;
    // The text height is the double before the font name (its length and characters).
    const qsizetype poVysce = cele.size() - 4 - 2 * styl.fPismo.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The font name closes the data as a 4-byte length and two bytes per character. For "Arial"
    // that is 14 bytes, so the height starts 22 bytes before the end.
    std::memcpy(vyskaNaN.data() + poVysce - 8, &nan, 8);
    struct {
        const char *nazev;
        QByteArray bajty;
    } const poskozene[] = {
        {"cut short", cele.left(cele.size() - 3)},
        {"bytes over", cele + QByteArray(1, 'x')},
        {"empty", QByteArray()},
        {"text height not a number", vyskaNaN},
        {"too long", QByteArray(CislovaniRostlin::kNejvetsiStylVeSchrance + 1, '\0')},
    };
    for (const auto &c : poskozene) {
        QMimeData m;
        m.setData(QString::fromLatin1(CislovaniRostlin::kMimeTyp), c.bajty);
        // The target starts as a copy of styl, so a refused read has to leave it exactly as it
        // was.
        tCislovaniRostlinUpresneni0 cil = styl;
        EXPECT_FALSE(CislovaniRostlin::StylZeSchranky(&m, cil)) << c.nazev;
        EXPECT_EQ(cil, styl) << c.nazev;
    }
}
