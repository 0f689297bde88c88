// Finding elements by text (continuing after the last hit, the restart question) and the
// free-text labels of the selected elements.
#include <gtest/gtest.h>

#include "PrikazyPomocne.h"

namespace {
class TextyProjektu : public ::testing::Test {
public:
    TextyProjektu() {
        okno.Okno().Prvky = &p.VsechnyPrvky;
        p.PridejOkno(&okno);
        // The lambda reads hledat only when the dialog is asked for, so a test can change the
        // searched text after the fixture is built.
        dialogy.najit = [this](tNajitTextData &d) {
            d.HledanyText = hledat;
            return true;
        };
    }
    // The selection is emptied while its elements still exist; the list then frees them, before
    // the members themselves are destroyed.
    ~TextyProjektu() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    // The element is owned by VsechnyPrvky and freed with it; the returned pointer is only for
    // checks. Its position in the list follows the order of the calls, which the search tests rely
    // on.
    tTestVolnyText *Text(const QString &text, int16_t vrstva = 0) {
        auto *e = new tTestVolnyText(&p);
        e->data.Text = text;
        e->Vrstva = vrstva;
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
        return e;
    }
    // Members are destroyed in reverse order, so the registration outlives the project, and the
    // window, which takes the project's address, goes before it.
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDialogyZaznam dialogy;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
    QString hledat = "lípa";
};
} // namespace

TEST_F(TextyProjektu, FindTwiceThenTheRestartQuestion) {
    Text("dub");
    tTestVolnyText *prvni = Text("Lípa srdčitá");
    auto zamcena = std::make_unique<tVrstvaObj>();
    zamcena->Zamcena = true;
    p.Vrstvy.Add(std::move(zamcena));
    Text("lípa v zamčené vrstvě", 1);
    tTestVolnyText *druhy = Text("stará lípa");
    p.NajitText(&okno, &p.VsechnyPrvky);
    EXPECT_EQ(p.Vyber.Count(), 1);
    EXPECT_TRUE(prvni->Sel);
    // The hit was at index 1, matched despite the capital L, so the next search begins at index 2.
    // That text lies on the locked layer and is passed over in favour of index 3.
    EXPECT_EQ(okno.Okno().HledatTextOdPrvku, 2);
    EXPECT_EQ(okno.ukazVybrane, 1);
    p.NajitText(&okno, &p.VsechnyPrvky);
    EXPECT_TRUE(druhy->Sel && !prvni->Sel);
    // Third time: the question; Yes starts again from the top.
    zpravy.odpovedi = {1};
    p.NajitText(&okno, &p.VsechnyPrvky);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(zpravy.zaznamy[0].druh, "AnoNeStorno");
    EXPECT_EQ(zpravy.zaznamy[0].text, QStringLiteral("Hledaný text 'lípa' již nebyl nalezen. Hledat od znovu od začátku?"));
    EXPECT_TRUE(prvni->Sel);
    // No: ends silently, the next search starts at the top again.
    p.NajitText(&okno, &p.VsechnyPrvky);
    // The search just made selected the second hit again, so the next one runs off the end and has
    // to ask.
    zpravy.zaznamy.clear();
    zpravy.odpovedi = {0};
    p.NajitText(&okno, &p.VsechnyPrvky);
    EXPECT_EQ(okno.Okno().HledatTextOdPrvku, 0);
    EXPECT_EQ(p.Vyber.Count(), 0);
}

// With the search starting at index 0 there is nothing left to restart, so a plain message
// replaces the question.
TEST_F(TextyProjektu, NothingFromTheStartSaysSoAtOnce) {
    Text("dub");
    hledat = "buk";
    p.NajitText(&okno, &p.VsechnyPrvky);
    EXPECT_EQ(zpravy.Texty(), QStringList{"Hledaný text 'buk' nebyl nalezen."});
    EXPECT_EQ(zpravy.zaznamy[0].druh, "Zprava");
}

TEST_F(TextyProjektu, LabelsBesideTreesAndAtTheTopLeftOfPaths) {
    tTestBod *strom = PridejBod(p, 10, 20);
    std::vector<tVrchol> v = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    tTestOdkaz *cesta = PridejLomenici(p, v, tcBodObycejny, -742000.5, -1043000.25);
    p.Select(strom, &okno, true);
    p.Select(cesta, &okno, true);
    dialogy.text = [](tTextKPrvkumData &d) {
        d.vyb_Text = "Popis";
        d.vyb_VelikostPisma = 0.01;
        return true;
    };
    p.TextKPrvkum(&okno);
    ASSERT_EQ(p.VsechnyPrvky.Count(), 4);
    auto *t1 = dynamic_cast<tTestVolnyText *>(p.VsechnyPrvky[2]);
    auto *t2 = dynamic_cast<tTestVolnyText *>(p.VsechnyPrvky[3]);
    ASSERT_TRUE(t1 && t2);
    // One metre left of and above the tree's point: 10 - 1 and 20 + 1.
    EXPECT_EQ(t1->data.X, 9);
    EXPECT_EQ(t1->data.Y, 21);
    EXPECT_EQ(t1->data.MaxSirka, 2);
    // The 0.01 given in the dialog is not taken over as it is.
    EXPECT_EQ(t1->data.Velikost, 0.1);
    EXPECT_EQ(t1->data.Text, QStringLiteral("Popis"));
    // The left edge and top of the path's extent: its vertices span 4 by 3, so the top is
    // -1043000.25 + 3. These fractions are exact in binary, which allows EXPECT_EQ.
    EXPECT_EQ(t2->data.X, -742000.5);
    EXPECT_EQ(t2->data.Y, -1042997.25);
    EXPECT_EQ(t2->data.MaxSirka, 4);
    EXPECT_EQ(t2->data.MaxVyska, 3);
    // Only the new texts are selected; one undo removes them all.
    EXPECT_EQ(p.Vyber.Count(), 2);
    EXPECT_TRUE(t1->Sel && t2->Sel && !strom->Sel);
    EXPECT_TRUE(p.Zmeneno());
    p.Undo(&okno);
    EXPECT_EQ(p.VsechnyPrvky.Count(), 2);
}
