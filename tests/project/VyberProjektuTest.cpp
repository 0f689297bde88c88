// Selecting: the selection list, the flags, the active vertex, the repaint of the windows
// and the main window's layer box versus its menus as the count crosses 0, 1 and 2; the bulk
// selections.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "PrikazyPomocne.h"
#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"

namespace {
// The recorders come before the project and the window after it, because members are built in
// declared order and destroyed in reverse: the recorders outlive the project, and the window,
// which holds a pointer to the project, goes first.
class VyberProjektu : public ::testing::Test {
public:
    VyberProjektu() {
        // Raw pointers for the tests to reach elements by index; the vector never frees them, the
        // destructor does it through the project's list.
        for (int i = 0; i < 4; ++i) body.push_back(PridejBod(p, i, 0));
        // The window shows the project's own element list, so elements a test adds to the project
        // later are seen by commands given this window.
        okno.Okno().Prvky = &p.VsechnyPrvky;
    }
    ~VyberProjektu() override {
        // The selection holds pointers to the same elements, so it is emptied before the next line
        // frees them.
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDialogyZaznam dialogy;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
    std::vector<tTestBod *> body;
};
} // namespace

// The steps share one project, so each starts from the count the previous one left, and reordering
// rows breaks the expected values. The larger of the two counts around a step decides the call: up
// to 2 it is the menus, above 2 the layer box. So 2 -> 3 and 3 -> 2 both give "UkazVrstvy", while
// 1 -> 2 and 2 -> 1 both give "UpravMenu".
TEST_F(VyberProjektu, LayerBoxOrMenusAsTheCountCrossesOneAndTwo) {
    struct {
        int prvek;
        bool stav;
        int pocet;
        const char *volani;  // "" when nothing happened
    } const kroky[] = {
        {0, true, 1, "UpravMenu"},   // 0 -> 1
        {0, true, 1, ""},            // already selected: nothing
        {1, true, 2, "UpravMenu"},   // 1 -> 2
        {2, true, 3, "UkazVrstvy"},  // 2 -> 3
        {3, true, 4, "UkazVrstvy"},  // 3 -> 4
        {3, false, 3, "UkazVrstvy"}, // 4 -> 3
        {2, false, 2, "UkazVrstvy"}, // 3 -> 2
        {1, false, 1, "UpravMenu"},  // 2 -> 1
        {0, false, 0, "UpravMenu"},  // 1 -> 0
    };
    for (const auto &k : kroky) {
        // Both logs are emptied before each step, so the checks see the calls of that step alone.
        hlavni.zaznam.clear();
        okno.prekresleni.clear();
        p.Select(body[size_t(k.prvek)], &okno, k.stav);
        EXPECT_EQ(p.Vyber.Count(), k.pocet);
        EXPECT_EQ(body[size_t(k.prvek)]->Sel != 0, k.stav);
        if (*k.volani) {
            EXPECT_EQ(hlavni.Vyberove(), QStringList{k.volani}) << k.prvek << k.stav;
            EXPECT_EQ(okno.prekresleni, std::vector<tCastiObrazu>{coPrvkyNevybrane});
        } else {
            EXPECT_TRUE(hlavni.zaznam.isEmpty());
            EXPECT_TRUE(okno.prekresleni.empty());
        }
    }
}

TEST_F(VyberProjektu, OtherWindowsOfTheSameContentFollowOnlyWhenSetToAtOnce) {
    tPlatno jinePlatno;
    tFormularZaznam druhe(&p, toPudorys), teren(&p, toTeren);
    // Both extra windows get a canvas of their own, shared between them, and differ only in the
    // kind of content: one is a plan like the selecting window, the other a terrain.
    druhe.Okno().Platno = &jinePlatno;
    teren.Okno().Platno = &jinePlatno;
    p.PridejOkno(&okno);
    p.PridejOkno(&druhe);
    p.PridejOkno(&teren);
    tConfig &k = ConfigDat::Config();
    // The configuration is a reference to shared state that outlives this test, so the old value
    // is put back at the end. The checks in between are EXPECT, which do not leave the function
    // early and skip that.
    const uint8_t puvodni = k.DalsiOkna2D;
    for (uint8_t rezim : {uint8_t(1), uint8_t(2)}) {
        k.DalsiOkna2D = rezim;
        druhe.prekresleni.clear();
        p.Select(body[0], &okno, rezim == 2);
        EXPECT_EQ(druhe.prekresleni.size(), rezim == 2 ? 1u : 0u);
        EXPECT_TRUE(teren.prekresleni.empty());
    }
    k.DalsiOkna2D = puvodni;
}

// Deselecting has to undo three things together: the list with its flag, the project's pointer to
// the element of the active vertex, and the forced action. The action is set to aPresun first, so
// that finding aNic afterwards proves a reset.
TEST_F(VyberProjektu, DeselectingTheElementOfTheActiveVertexTurnsTheVertexOff) {
    tTestOdkaz *l = PridejLomenici(p, Rada(4));
    p.Select(l, &okno, true);
    l->AktivujBod(0, 2, &okno.Okno(), true);
    ASSERT_EQ(p.BodPrvek, l);
    p.VynutitTypAkce = aPresun;
    p.Deselect(&okno);
    EXPECT_EQ(p.BodPrvek, nullptr);
    EXPECT_EQ(p.Vyber.Count(), 0);
    EXPECT_EQ(l->Sel, 0);
    EXPECT_EQ(p.VynutitTypAkce, aNic);
}

TEST_F(VyberProjektu, BulkSelectionsRespectVisibilityAndLocks) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = "Skrytá";
    v->Vis = false;
    p.Vrstvy.Add(std::move(v));
    // Index 1 fits the layer just added only when the project starts with a single layer.
    body[1]->Vrstva = 1;  // hidden layer
    p.Select_Viditelne(&okno);
    EXPECT_EQ(p.Vyber.Count(), 3);
    EXPECT_EQ(body[1]->Sel, 0);
    // Emptied first, so that the single element found next can come only from the working layer
    // and not from the three selected before.
    p.Deselect(&okno);
    p.PracovniVrstva = 1;
    // The working layer is selected also where the visibility hides it.
    p.Select_PracovniVrstvu(&okno);
    ASSERT_EQ(p.Vyber.Count(), 1);
    EXPECT_EQ(p.Vyber[0], body[1]);
}

// The hatch type is the same on all three polylines, so the angle alone tells them apart: 30
// matches 30, 60 does not. The selected element serves as the pattern and stays selected, hence 2.
TEST_F(VyberProjektu, SameHatchingSelectsEqualHatchesOnly) {
    tTestOdkaz *a = PridejLomenici(p, Rada(3));
    tTestOdkaz *b = PridejLomenici(p, Rada(3));
    tTestOdkaz *c = PridejLomenici(p, Rada(3));
    for (tTestOdkaz *e : {a, b, c}) e->Srafy.Typ = tSrafovaniVPudoryseObj::tsVzor;
    a->Srafy.UhelSrafDeg = b->Srafy.UhelSrafDeg = 30;
    c->Srafy.UhelSrafDeg = 60;
    p.Select(a, &okno, true);
    p.Select_StejneSrafovane(&okno);
    EXPECT_EQ(p.Vyber.Count(), 2);
    EXPECT_TRUE(a->Sel && b->Sel && !c->Sel);
}

// A point gives no plant to compare with, and the selection is then emptied rather than left as it
// was.
TEST_F(VyberProjektu, SamePlantsWithOnlyNonPlantsSelectedEndsEmpty) {
    p.Select(body[0], &okno, true);
    p.Select_StejneRostliny(&okno);
    EXPECT_EQ(p.Vyber.Count(), 0);
}

TEST_F(VyberProjektu, ByKindOffersSortedRowsWithCountsAndAddsToTheSelection) {
    PridejLomenici(p, Rada(3));
    PridejLomenici(p, Rada(3));
    p.Select(body[0], &okno, true);
    tVyberKategoriiData videno;
    dialogy.kategorie = [&](tVyberKategoriiData &d) {
        videno = d;
        d.VybraneDruhy = {uint16_t(kpKresleniKruznice)};
        return true;
    };
    p.Select_PodleKategorie(&okno);
    ASSERT_EQ(videno.Radky.size(), 2u);
    EXPECT_TRUE(videno.NabidnoutVrstvy);
    EXPECT_EQ(videno.VybraneDruhy, std::set<uint16_t>{uint16_t(kpKresleniUsecka)});
    QStringList texty;
    for (const auto &r : videno.Radky) texty << r.Text;
    EXPECT_EQ(texty, (QStringList{ElementTypeName(kpKresleniKruznice) + " (2)", ElementTypeName(kpKresleniUsecka) + " (4)"}));
    EXPECT_EQ(p.Vyber.Count(), 3);  // the first point stays, both polylines join
    // Nothing found: the warning.
    p.Deselect(&okno);
    dialogy.kategorie = [](tVyberKategoriiData &d) {
        d.VybraneDruhy = {uint16_t(kpRostlina)};
        return true;
    };
    p.Select_PodleKategorie(&okno);
    EXPECT_EQ(zpravy.Texty(), QStringList{"Žádný prvek nebyl nalezen."});
}

TEST_F(VyberProjektu, ByKindInATerrainWindowIgnoresTheLayerChoice) {
    tFormularZaznam teren(&p, toTeren);
    teren.Okno().Prvky = &p.VsechnyPrvky;
    body[2]->Vrstva = 0;
    dialogy.kategorie = [](tVyberKategoriiData &d) {
        EXPECT_FALSE(d.NabidnoutVrstvy);
        d.VybraneDruhy = {uint16_t(kpKresleniUsecka)};
        // If this choice were applied, body[2] on layer 0 would drop out and the count would fall
        // below 4.
        d.VybraneVrstvy = {5};
        return true;
    };
    p.Select_PodleKategorie(&teren);
    EXPECT_EQ(p.Vyber.Count(), 4);
}

// A command that selects or deselects many elements brings the status bar, the layer box and
// the menus up to date once, not once per element (each of those walks the whole selection),
// repaints the window once, and leaves the selection as selecting one by one would.
TEST_F(VyberProjektu, ManyAtOnceUpdateTheStatusLayerBoxAndMenusOnce) {
    while (p.Vrstvy.Count() < 2) p.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    // The new points alternate between layers 0 and 1; the odd indices 5 to 39 put 18 elements on
    // layer 1.
    for (int i = 4; i < 40; ++i) body.push_back(PridejBod(p, i, 0, int16_t(i % 2)));
    p.PracovniVrstva = 1;
    tPrvky obdelnik(&p);  // what a rectangle drawn over the plan found: every third element
    for (size_t i = 0; i < body.size(); i += 3) obdelnik.Add(body[i], false);
    // Keeps repeated calls and their order, so a second update of the same kind would fail the
    // comparison.
    const auto stav = [this] {
        QStringList l;
        for (const QString &z : hlavni.zaznam)
            if (z == "ObnovStatus" || z == "UkazVrstvy" || z == "UpravMenu") l << z;
        return l;
    };
    const QStringList vse{"ObnovStatus", "UpravMenu", "UkazVrstvy"};
    const QStringList jenVrstvy{"ObnovStatus", "UkazVrstvy"};
    // The cases run in order on one selection, each building on the last: 18, still 18, all 40,
    // then 40 - 14 = 26 because every third of 40 is 14 elements, then 0, still 0, and 14. The
    // menus are updated only where the selection starts or ends empty.
    struct {
        const char *nazev;
        std::function<void()> prikaz;
        int pocet;
        QStringList volani;
    } const pripady[] = {
        {"the working layer from nothing", [&] { p.Select_PracovniVrstvu(&okno); }, 18, vse},
        {"the working layer again: nothing changes", [&] { p.Select_PracovniVrstvu(&okno); }, 18, {}},
        {"all visible, adding to those", [&] { p.Select_Viditelne(&okno); }, 40, jenVrstvy},
        {"the rectangle's finds taken out", [&] { p.SelectVyber(&obdelnik, &okno, false); }, 26, jenVrstvy},
        {"deselect all", [&] { p.Deselect(&okno); }, 0, vse},
        {"deselect all again: nothing changes", [&] { p.Deselect(&okno); }, 0, {}},
        {"the rectangle's finds", [&] { p.SelectVyber(&obdelnik, &okno, true); }, 14, vse},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        hlavni.zaznam.clear();
        okno.prekresleni.clear();
        c.prikaz();
        EXPECT_EQ(stav(), c.volani);
        EXPECT_EQ(okno.prekresleni.size(), c.volani.isEmpty() ? 0u : 1u);
        ASSERT_EQ(p.Vyber.Count(), c.pocet);
        // Counts the flags on the elements apart from the list, so a list and flags that drift
        // apart are caught.
        int oznacenych = 0;
        for (tTestBod *b : body) oznacenych += b->Sel != 0;
        EXPECT_EQ(oznacenych, c.pocet);
    }
    // The working layer came first, then the rest in the plan's order; taking the rectangle's
    // finds out kept the others in their order.
    p.Deselect(&okno);
    p.Select_PracovniVrstvu(&okno);
    p.Select_Viditelne(&okno);
    p.SelectVyber(&obdelnik, &okno, false);
    // Layer 1 first, then layer 0, each by index and without multiples of 3: body[5], body[7],
    // body[11] and so on, later body[1], body[2], body[4]. That makes 12 + 14 = 26 elements.
    std::vector<tObjektHT *> ocekavane;
    for (int vrstva : {1, 0})
        for (size_t i = 0; i < body.size(); ++i)
            if (body[i]->Vrstva == vrstva && i % 3 != 0) ocekavane.push_back(body[i]);
    ASSERT_EQ(p.Vyber.Count(), int(ocekavane.size()));
    for (int i = 0; i < p.Vyber.Count(); ++i) EXPECT_EQ(p.Vyber[i], ocekavane[size_t(i)]) << i;
}

// Deselecting all also takes out what another window's list had selected, and entries of
// elements no longer marked.
TEST_F(VyberProjektu, DeselectAllEmptiesTheSelectionOfOtherListsToo) {
    // The foreign element is moved out of the project's list into this one, so a deselect that
    // walked only the window's elements would miss it. One that trusted only the flags would miss
    // body[3].
    tPrvky jinde(&p);
    tTestBod *cizi = PridejBod(p, 9, 9);
    p.VsechnyPrvky.Remove(cizi);
    jinde.Add(cizi, false);
    p.Select(body[1], &okno, true);
    p.Select(cizi, &okno, true);
    p.Vyber.Add(body[3], false);  // listed, but not marked selected
    p.Deselect(&okno);
    EXPECT_EQ(p.Vyber.Count(), 0);
    EXPECT_EQ(cizi->Sel, 0);
    EXPECT_EQ(body[1]->Sel, 0);
    // No longer in the project's list, so the fixture does not free it; deleted only after the
    // selection has let go of it and its flag has been read.
    delete cizi;
}
