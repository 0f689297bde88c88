// The element editing commands: one table over every command that changes elements (undo
// gives back the element-list stream from before byte for byte, redo the one after, the
// project is marked modified), one over the cancelled and refused ones (no undo step, no
// change), and the edge cases of the single commands.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PrikazyPomocne.h"
#include "project/PodkladyDxf.h"

namespace {
// The flags of a line on which the vertex commands work. The refusal case builds its line with
// tcBodObycejny alone, and there ZmenBod to kind 1 is turned down.
constexpr int32_t kPlnaCara = tcBodObycejny | tcBodKrivky | tcEditovatelna;

// The state every case starts from; the tables make a fresh one per command.
class tUpravy {
public:
    // The list order is a, b, c, bod, with 5, 4 and 3 vertices on the three lines. The tests rely
    // on both: the split cases need five and four vertices, and expected counts start from four
    // elements.
    tUpravy() {
        a = PridejLomenici(p, Rada(5), kPlnaCara, 10, 20);
        b = PridejLomenici(p, Rada(4), kPlnaCara, -5, 3);
        c = PridejLomenici(p, Rada(3), kPlnaCara, 7, -2);
        bod = PridejBod(p, 1, 1);
        // The reference goes by identity, not by pointer, so the commands run on two elements of
        // which one refers to the other.
        a->Odkaz = b->IdPrvku();
        // The two angles lie on either side of zero, so that a turn by 30 carries a past 360 and a
        // turn by -30 carries b below 0.
        a->Srafy.UhelSrafDeg = 350;
        b->Srafy.UhelSrafDeg = 10;
        // The window gets the address of the project's own list, so what a command does to the
        // list shows in the window without copying.
        okno.Okno().Prvky = &p.VsechnyPrvky;
        p.PridejOkno(&okno);
    }
    // The selection and BodPrvek hold plain pointers to elements that the list owns. They are
    // emptied first, so that nothing points at an element once the list has freed it.
    ~tUpravy() {
        p.Vyber.Clear();
        p.BodPrvek = nullptr;
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    // The second call adds to the selection instead of replacing it. The order, a before b, is
    // also the selection order that the commands see.
    void VyberAB() {
        p.Select(a, &okno, true);
        p.Select(b, &okno, true);
    }
    // Members are built from top to bottom. The registrations and the recording main window and
    // dialogs therefore exist before the project, and okno comes after p because it takes its
    // address.
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDialogyZaznam dialogy;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
    // These pointers do not own anything. A test that deletes an element or undoes a step must
    // look in the list again before it uses one of them.
    tTestOdkaz *a, *b, *c;
    tTestBod *bod;
};

// The single tests use the inherited state directly. The two table tests leave it alone and build
// their own tUpravy for each row.
class UpravyPrvku : public ::testing::Test, public tUpravy {};

// One table row. priprava runs before the stream and the undo count are taken, so whatever it
// changes belongs to the starting state; prikaz is the part that is judged.
struct tPrikaz {
    const char *nazev;
    std::function<void(tUpravy &)> priprava;
    std::function<void(tUpravy &)> prikaz;
};
} // namespace

TEST_F(UpravyPrvku, EveryChangeIsOneUndoStepThatRestoresTheStreamExactly) {
    const tPrikaz prikazy[] = {
        {"vertex kind", [](tUpravy &t) { t.a->AktivujBod(0, 2, &t.okno.Okno(), true); },
         [](tUpravy &t) { t.p.ZmenBod(&t.okno, 1); }},
        {"all vertex kinds", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.ZmenBody(&t.okno, 1); }},
        {"delete vertex", [](tUpravy &t) { t.a->AktivujBod(0, 1, &t.okno.Okno(), true); },
         [](tUpravy &t) { t.p.VYMAZBOD(&t.okno); }},
        {"split", [](tUpravy &t) { t.a->AktivujBod(0, 2, &t.okno.Okno(), true); },
         [](tUpravy &t) { t.p.RozdeleniPrvku(&t.okno); }},
        {"reverse", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.PretoceniPrvku(&t.okno); }},
        {"flip left-right", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.PreklopitVodorovne(&t.okno); }},
        {"flip top-bottom", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.PreklopitSvisle(&t.okno); }},
        {"regular shape",
         [](tUpravy &t) {
             t.VyberAB();
             // The handler plays the user: it writes the answer into d and returns true for OK.
             // Where a row sets no handler, the dialog counts as cancelled, which the next test
             // uses.
             t.dialogy.mnohoUhelnik = [](tMnohoUhelnikData &d) {
                 d.OtevrenyNoveVrcholy = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
                 d.Otoceni = 45;
                 return true;
             };
         },
         [](tUpravy &t) { t.p.MnohoUhelnik(&t.okno); }},
        {"resize by percent",
         [](tUpravy &t) {
             t.VyberAB();
             // The comma expression first stores 150 in v and then yields true, so one statement
             // both answers and confirms.
             t.dialogy.procent = [](double &v) { return v = 150, true; };
         },
         [](tUpravy &t) { t.p.ZmenVelikostPrvku(&t.okno); }},
        {"to front", [](tUpravy &t) { t.p.Select(t.a, &t.okno, true); },
         [](tUpravy &t) { t.p.PrenestDoPopredi(&t.okno); }},
        {"to back", [](tUpravy &t) { t.p.Select(t.bod, &t.okno, true); t.p.Select(t.c, &t.okno, true); },
         [](tUpravy &t) { t.p.PrenestDoPozadi(&t.okno); }},
        {"angle",
         [](tUpravy &t) {
             t.VyberAB();
             // Text prompts take their answers from this list. With the list left empty the prompt
             // is cancelled.
             t.zpravy.zadaneTexty = {"90"};
         },
         [](tUpravy &t) { t.p.EditUhel(&t.okno); }},
        {"turn hatching", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.OtocSrafy(&t.okno, 30); }},
        {"hatching direction", [](tUpravy &t) { t.p.Select(t.a, &t.okno, true); },
         [](tUpravy &t) { t.p.ZmenOtoceniSraf(&t.okno); }},
        {"delete", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.ZrusPrvky(&t.okno, &t.p.Vyber); }},
        {"move",
         [](tUpravy &t) {
             t.VyberAB();
             t.dialogy.posun = [](tPosunPrvkuData &d) { return d.PosunX = 2.5, d.PosunY = -1, true; };
         },
         [](tUpravy &t) { t.p.PosunPrvku(&t.okno); }},
        {"rotate",
         [](tUpravy &t) {
             t.VyberAB();
             t.dialogy.otoceni = [](tOtoceniPrvkuData &d) { return d.UhelStupnu = 30, d.StredX = 1, true; };
         },
         [](tUpravy &t) { t.p.OtoceniPrvku(&t.okno); }},
        {"resize",
         [](tUpravy &t) {
             t.VyberAB();
             t.dialogy.velikost = [](tZmenaVelikostiPrvkuData &d) { return d.Koeficient = 2, true; };
         },
         [](tUpravy &t) { t.p.ZmenaVelikostiPrvku(&t.okno); }},
        {"align", [](tUpravy &t) { t.VyberAB(); },
         [](tUpravy &t) { t.p.ZarovnaniPrvkuNavzajem(&t.okno, zzZarovnaniDoleva); }},
        {"duplicate", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.Duplikovat(&t.okno); }},
        {"labels",
         [](tUpravy &t) {
             t.VyberAB();
             t.dialogy.text = [](tTextKPrvkumData &d) { return d.vyb_Text = "Popis", true; };
         },
         [](tUpravy &t) { t.p.TextKPrvkum(&t.okno); }},
        {"line style",
         [](tUpravy &t) {
             t.VyberAB();
             // Only the thickness is changed; the other fields go back as the command proposed
             // them.
             t.dialogy.cara = [](tCaraBgra &c) {
                 c.Tloustka = 7;
                 return true;
             };
         },
         [](tUpravy &t) { t.p.EditBarvaCara(&t.okno); }},
    };
    for (const tPrikaz &pr : prikazy) {
        // A fresh state per row keeps the handlers, the selection and the undo steps of one
        // command away from the next.
        tUpravy t;
        pr.priprava(t);
        // Taken after priprava, because the undo has to lead back to the state just before the
        // command, not to the one the constructor made.
        const QByteArray pred = ProudSeznamu(t.p.VsechnyPrvky);
        const int kroku = t.p.UndoZaznamy.Count();
        // The preparation may already have marked the project as modified. Without this reset the
        // check below could pass without the command doing its part.
        t.p.SetZmeneno(false);
        pr.prikaz(t);
        const QByteArray po = ProudSeznamu(t.p.VsechnyPrvky);
        // Without this check a command that did nothing would still pass both stream comparisons,
        // since before and after would be equal.
        EXPECT_NE(po, pred) << pr.nazev;
        EXPECT_TRUE(t.p.Zmeneno()) << pr.nazev;
        // Undo makes sense only if the command left its one step, so a wrong count ends the test
        // here. The rows after it are then not run.
        ASSERT_EQ(t.p.UndoZaznamy.Count(), kroku + 1) << pr.nazev;
        // BodPrvek is a plain pointer to an element of the list that Undo is about to restore, so
        // it is dropped first.
        t.p.BodPrvek = nullptr;
        t.p.Undo(&t.okno);
        EXPECT_EQ(ProudSeznamu(t.p.VsechnyPrvky), pred) << pr.nazev;
        // Redo has to give the very same bytes, also for split and duplicate, which add elements
        // to the list.
        t.p.Redo(&t.okno);
        EXPECT_EQ(ProudSeznamu(t.p.VsechnyPrvky), po) << pr.nazev;
    }
}

TEST_F(UpravyPrvku, CancelledOrRefusedCommandsLeaveNoStepAndNoChange) {
    const tPrikaz prikazy[] = {
        {"regular shape cancelled", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.MnohoUhelnik(&t.okno); }},
        // Every vertex a corner already: the note says why nothing changed.
        {"all vertices corners again",
         [](tUpravy &t) {
             t.VyberAB();
             // This first call belongs to the preparation: it turns the vertices into corners, and
             // a step it leaves is already in the count. The second call then finds nothing to
             // change.
             t.p.ZmenBody(&t.okno, 0);
         },
         [](tUpravy &t) {
             t.p.ZmenBody(&t.okno, 0);
             EXPECT_TRUE(t.hlavni.zaznam.filter(QStringLiteral("Zprava: ")).size() >= 1);
         }},
        {"resize 100 %",
         [](tUpravy &t) {
             t.VyberAB();
             // A confirmed 100 % is a factor of 1, so it has to be treated like a cancelled dialog
             // although the handler returns true.
             t.dialogy.procent = [](double &v) { return v = 100, true; };
         },
         [](tUpravy &t) { t.p.ZmenVelikostPrvku(&t.okno); }},
        {"resize by percent in perspective",
         [](tUpravy &t) {
             t.VyberAB();
             // The same 150 % changes the elements in a plan window; here the window type alone
             // makes the command refuse.
             t.okno.Okno().Info.fTypOkna = toPerspektiva;
             t.dialogy.procent = [](double &v) { return v = 150, true; };
         },
         [](tUpravy &t) { t.p.ZmenVelikostPrvku(&t.okno); }},
        {"angle cancelled", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.EditUhel(&t.okno); }},
        {"angle no number",
         [](tUpravy &t) {
             t.VyberAB();
             t.zpravy.zadaneTexty = {"abc"};
         },
         [](tUpravy &t) { t.p.EditUhel(&t.okno); }},
        {"move cancelled", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.PosunPrvku(&t.okno); }},
        {"rotate cancelled", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.OtoceniPrvku(&t.okno); }},
        {"resize by 0",
         [](tUpravy &t) {
             t.VyberAB();
             // The value returned is that of the last assignment, which is true. The handler thus
             // sets the flag and confirms the dialog at once, with a coefficient of 0.
             t.dialogy.velikost = [](tZmenaVelikostiPrvkuData &d) { return d.Koeficient = 0, d.ZmenaVelikostiDxf = true; };
         },
         [](tUpravy &t) { t.p.ZmenaVelikostiPrvku(&t.okno); }},
        {"resize by NaN",
         [](tUpravy &t) {
             t.VyberAB();
             // NaN compares unequal to every number, so a test against 0 does not catch it; the
             // command has to refuse it separately.
             t.dialogy.velikost = [](tZmenaVelikostiPrvkuData &d) { return d.Koeficient = std::nan(""), true; };
         },
         [](tUpravy &t) { t.p.ZmenaVelikostiPrvku(&t.okno); }},
        {"labels cancelled", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.TextKPrvkum(&t.okno); }},
        {"labels empty text",
         [](tUpravy &t) {
             t.VyberAB();
             // The dialog is confirmed here, but with no text there is nothing to label, so it
             // must end like a cancelled one.
             t.dialogy.text = [](tTextKPrvkumData &d) { return d.vyb_Text.clear(), true; };
         },
         [](tUpravy &t) { t.p.TextKPrvkum(&t.okno); }},
        {"line style cancelled", [](tUpravy &t) { t.VyberAB(); }, [](tUpravy &t) { t.p.EditBarvaCara(&t.okno); }},
        {"properties cancelled",
         [](tUpravy &t) {
             t.VyberAB();
             t.dialogy.vlastnosti = [](uint16_t, tPrvky &l) {
                 l.GetItem(0)->SetX(99);  // the dialog wrote, then the user cancelled
                 // 0 stands for a cancelled properties dialog; the test of element kinds below
                 // returns 1 to confirm.
                 return 0;
             };
         },
         [](tUpravy &t) { t.p.EDIT(&t.okno); }},
        {"vertex kind not allowed",
         [](tUpravy &t) {
             // Swaps c for a line without the curve flag. Remove takes the element out of the list
             // without freeing it, so it has to be deleted by hand, and in this order, or the list
             // would hold a freed pointer.
             t.p.VsechnyPrvky.Remove(t.c);
             delete t.c;
             t.c = PridejLomenici(t.p, Rada(3), tcBodObycejny);
             t.c->AktivujBod(0, 1, &t.okno.Okno(), true);
         },
         [](tUpravy &t) {
             t.p.ZmenBod(&t.okno, 1);
             // The refusal is said, not only beeped.
             EXPECT_EQ(t.hlavni.zaznam.filter(QStringLiteral("Zprava: Vrchol nelze změnit na oblouk")).size(), 1);
         }},
        {"split at vertex 1", [](tUpravy &t) { t.a->AktivujBod(0, 1, &t.okno.Okno(), true); },
         [](tUpravy &t) {
             // The vertex at which a line is split disappears, and both parts need at least two.
             // Five vertices split at 1 would leave 1 and 3, and four split at 2, the next row,
             // would leave 2 and 1.
             t.p.RozdeleniPrvku(&t.okno);
             EXPECT_EQ(t.hlavni.zaznam.filter(QStringLiteral("Zprava: Prvek nelze v tomto vrcholu rozdělit")).size(), 1);
         }},
        {"split 4 vertices at 2", [](tUpravy &t) { t.b->AktivujBod(0, 2, &t.okno.Okno(), true); },
         [](tUpravy &t) { t.p.RozdeleniPrvku(&t.okno); }},
        {"align one element", [](tUpravy &t) { t.p.Select(t.a, &t.okno, true); },
         [](tUpravy &t) { t.p.ZarovnaniPrvkuNavzajem(&t.okno, zzZarovnaniDoleva); }},
        {"vertex delete on a line of two",
         [](tUpravy &t) {
             t.p.VsechnyPrvky.Remove(t.c);
             delete t.c;
             // With two vertices, deleting one would leave a line of a single vertex, so VYMAZBOD
             // has to refuse.
             t.c = PridejLomenici(t.p, Rada(2), kPlnaCara);
             t.c->AktivujBod(0, 1, &t.okno.Okno(), true);
         },
         [](tUpravy &t) { t.p.VYMAZBOD(&t.okno); }},
    };
    for (const tPrikaz &pr : prikazy) {
        tUpravy t;
        pr.priprava(t);
        const QByteArray pred = ProudSeznamu(t.p.VsechnyPrvky);
        const int kroku = t.p.UndoZaznamy.Count();
        // The address and the vertex number are remembered after the preparation, which is where
        // some rows activate a vertex; the others compare the unset values.
        const tObjektHT *bodPrvek = t.p.BodPrvek;
        const int32_t bodBod = t.p.BodBod;
        t.p.SetZmeneno(false);
        pr.prikaz(t);
        EXPECT_EQ(t.p.UndoZaznamy.Count(), kroku) << pr.nazev;
        // A refused vertex command leaves the vertex the user picked active.
        EXPECT_EQ(t.p.BodPrvek, bodPrvek) << pr.nazev;
        EXPECT_EQ(t.p.BodBod, bodBod) << pr.nazev;
        // The properties dialog writes into the elements themselves, so the cancelled row leaves X
        // = 99 behind and cannot be held to the old stream. The undo count and the modified mark
        // are still checked for it.
        if (std::string(pr.nazev) != "properties cancelled") EXPECT_EQ(ProudSeznamu(t.p.VsechnyPrvky), pred) << pr.nazev;
        EXPECT_FALSE(t.p.Zmeneno()) << pr.nazev;
    }
}

TEST_F(UpravyPrvku, BadAngleShowsTheMessage) {
    VyberAB();
    zpravy.zadaneTexty = {"abc"};
    p.EditUhel(&okno);
    // The prompt and the error message make one record each, so the wrong text does not bring up
    // the prompt again. The check also guards the indexes below.
    ASSERT_EQ(zpravy.zaznamy.size(), 2u);
    EXPECT_EQ(zpravy.zaznamy[0].titulek, QStringLiteral("Úhel natočení prvků"));
    EXPECT_EQ(zpravy.zaznamy[0].text, QStringLiteral("Zadejte úhel [°]:"));
    EXPECT_EQ(zpravy.zaznamy[1].text, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
}

TEST_F(UpravyPrvku, AngleProposesTheCommonAngleAndNormalises) {
    a->SetU(std::numbers::pi / 4);
    b->SetU(std::numbers::pi / 4);
    VyberAB();
    p.EditUhel(&okno);  // cancelled: only the proposal is seen
    EXPECT_EQ(zpravy.zaznamy.at(0).predvyplneno, QStringLiteral("45"));
    const struct {
        const char *text;
        // Input is in degrees, the stored angle in radians from 0 up to a full turn: 450 - 360 =
        // 90 gives pi/2, and -90 + 360 = 270 gives 3 pi/2.
        double uhel;
    } pripady[] = {{"90", std::numbers::pi / 2}, {"450", std::numbers::pi / 2}, {"-90", 3 * std::numbers::pi / 2}};
    for (const auto &c : pripady) {
        // Emptied for each pass, so that after the loop record 0 is the prompt of the last pass.
        // It was shown while the angle was still the 90 that came from 450.
        zpravy.zaznamy.clear();
        zpravy.zadaneTexty = {c.text};
        p.EditUhel(&okno);
        EXPECT_NEAR(a->GetU(), c.uhel, 1e-12) << c.text;
        EXPECT_NEAR(b->GetU(), c.uhel, 1e-12) << c.text;
    }
    EXPECT_EQ(zpravy.zaznamy[0].predvyplneno, QStringLiteral("90"));  // the angle before the last entry
    // Now a stands at 270 and b at 0. Without a common angle the prompt has to come up empty.
    b->SetU(0);
    zpravy.zaznamy.clear();
    p.EditUhel(&okno);
    EXPECT_EQ(zpravy.zaznamy[0].predvyplneno, QString());
    // Nothing selected: the warning.
    p.Deselect(&okno);
    zpravy.zaznamy.clear();
    p.EditUhel(&okno);
    EXPECT_EQ(zpravy.Texty(), QStringList{"Nejsou vybrané žádné prvky."});
}

TEST_F(UpravyPrvku, SplitOfFiveVerticesAtTwoGivesTwoAndTwo) {
    a->AktivujBod(0, 2, &okno.Okno(), true);
    // Read before the split, because the vertices are renumbered by it: v4 is vertex 4 of a now
    // and vertex 1 of the copy afterwards.
    const tBod v0 = a->DejAbsBodCary(0, 0), v4 = a->DejAbsBodCary(0, 4);
    p.RozdeleniPrvku(&okno);
    ASSERT_EQ(p.VsechnyPrvky.Count(), 5);
    auto *kopie = dynamic_cast<tTestOdkaz *>(p.VsechnyPrvky.LastItem());
    ASSERT_NE(kopie, nullptr);
    // Vertices 0 and 1 stay in a, 3 and 4 go to the copy, and vertex 2 is gone. That is also why
    // no point is active afterwards.
    EXPECT_EQ(a->DejPocetBodu(0), 2);
    EXPECT_EQ(kopie->DejPocetBodu(0), 2);
    EXPECT_NE(kopie->IdPrvku(), a->IdPrvku());
    EXPECT_EQ(a->DejAbsBodCary(0, 0), v0);
    EXPECT_EQ(kopie->DejAbsBodCary(0, 1), v4);
    EXPECT_EQ(p.BodPrvek, nullptr);
    EXPECT_EQ(okno.prekresleni.back(), coPrvkyNevybrane);
}

TEST_F(UpravyPrvku, ClosedOrMultiLineElementsAreNeverSplit) {
    // Six vertices split at 2 would give 2 and 3, enough for both parts, so the refusal can only
    // come from the closed line here and from the second line below.
    tTestOdkaz *uzavrena = PridejLomenici(p, Rada(6), kPlnaCara | tcUzavrena);
    uzavrena->AktivujBod(0, 2, &okno.Okno(), true);
    p.RozdeleniPrvku(&okno);
    tTestOdkaz *dve = PridejLomenici(p, Rada(6), kPlnaCara);
    // The array behind Rada(3).data() lives only until the end of this statement, so the line must
    // have copied the vertices by then.
    dve->VytvorCaru(3, Rada(3).data(), kPlnaCara);
    dve->AktivujBod(0, 2, &okno.Okno(), true);
    p.RozdeleniPrvku(&okno);
    EXPECT_EQ(p.VsechnyPrvky.Count(), 6);
    EXPECT_EQ(p.UndoZaznamy.Count(), 0);
}

TEST_F(UpravyPrvku, ReversingKeepsTheActivePointOnTheSameVertex) {
    b->AktivujBod(0, 1, &okno.Okno(), true);
    const tBod aktivni = b->DejAbsBodCary(0, 1);
    p.Select(b, &okno, true);
    tTestOdkaz *pevna = PridejLomenici(p, Rada(4), kPlnaCara | tcNeotacet);
    const tBod prvni = pevna->DejAbsBodCary(0, 0);
    p.Select(pevna, &okno, true);
    p.PretoceniPrvku(&okno);
    EXPECT_EQ(p.BodPrvek, b);
    // With four vertices, index 1 becomes 3 - 1 = 2. The number changes so that the place stays
    // the same.
    EXPECT_EQ(p.BodBod, 2);
    EXPECT_EQ(b->DejAbsBodCary(0, 2), aktivni);
    EXPECT_EQ(pevna->DejAbsBodCary(0, 0), prvni);
    // One element, a turning line and a line that keeps its direction: wherever the active
    // point stood, it marks the same place after the reversal.
    for (int16_t cara : {0, 1}) {
        SCOPED_TRACE(cara);
        p.Deselect(&okno);
        tTestOdkaz *smisena = PridejLomenici(p, Rada(5), kPlnaCara);
        smisena->VytvorCaru(4, Rada(4).data(), kPlnaCara | tcNeotacet);
        const tBod pevnaPred = smisena->DejAbsBodCary(1, 0);
        smisena->AktivujBod(cara, 1, &okno.Okno(), true);
        const tBod misto = smisena->DejAbsBodCary(cara, 1);
        p.Select(smisena, &okno, true);
        p.PretoceniPrvku(&okno);
        EXPECT_EQ(p.BodPrvek, smisena);
        EXPECT_EQ(p.BodCara, cara);
        EXPECT_EQ(smisena->DejAbsBodCary(cara, p.BodBod), misto);
        EXPECT_EQ(smisena->DejAbsBodCary(1, 0), pevnaPred);
    }
}

TEST_F(UpravyPrvku, TurningHatchingWrapsIntoTheCircle) {
    VyberAB();
    p.OtocSrafy(&okno, 30);
    EXPECT_DOUBLE_EQ(a->Srafy.UhelSrafDeg, 20);  // 350 + 30
    EXPECT_DOUBLE_EQ(b->Srafy.UhelSrafDeg, 40);
    // Set back to 10 so that the next turn crosses zero: 10 - 30 = -20, which wraps to 340.
    b->Srafy.UhelSrafDeg = 10;
    p.OtocSrafy(&okno, -30);
    EXPECT_DOUBLE_EQ(b->Srafy.UhelSrafDeg, 340);
    // Two turns give a two notices of changed properties, one for each call.
    EXPECT_EQ(std::count(a->zmeny.begin(), a->zmeny.end(), chVlastnosti), 2);
}

TEST_F(UpravyPrvku, HatchingDirectionStepsThroughTheCandidates) {
    p.Select(a, &okno, true);
    const struct {
        double z, na;
    } kroky[] = {{0, 90}, {90, 0}, {45, 90}, {30, 0}};
    for (const auto &k : kroky) {
        a->Srafy.UhelSrafDeg = k.z;
        p.ZmenOtoceniSraf(&okno);
        EXPECT_NEAR(a->Srafy.UhelSrafDeg, k.na, 1e-9) << k.z;
    }
    // With an active vertex the directions to its neighbours come first.
    std::vector<tVrchol> v = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}};
    tTestOdkaz *l = PridejLomenici(p, v, kPlnaCara);
    // From the vertex (1, 1) the neighbour (0, 0) lies at 225° and (2, 1) at 0°. The second one
    // equals a standard direction and counts once.
    l->AktivujBod(0, 1, &okno.Okno(), true);
    l->Srafy.UhelSrafDeg = 0;
    p.ZmenOtoceniSraf(&okno);  // candidates 225°, 0°, 90°: from 0° the next after 0° is 90°
    EXPECT_NEAR(l->Srafy.UhelSrafDeg, 90, 1e-9);
    // 90° is the last candidate, so the next step wraps round to the first, 225°.
    p.ZmenOtoceniSraf(&okno);
    EXPECT_NEAR(l->Srafy.UhelSrafDeg, 225, 1e-9);
}

TEST_F(UpravyPrvku, DeletingTheElementOfTheActivePointClearsIt) {
    a->AktivujBod(0, 1, &okno.Okno(), true);
    VyberAB();
    // The list handed over is the project's own selection, which the same command also has to
    // leave empty.
    p.ZrusPrvky(&okno, &p.Vyber);
    EXPECT_EQ(p.BodPrvek, nullptr);
    EXPECT_EQ(p.Vyber.Count(), 0);
    EXPECT_EQ(p.VsechnyPrvky.Count(), 2);
    EXPECT_TRUE(hlavni.zaznam.contains("UpravMenu"));
}

TEST_F(UpravyPrvku, DrawingOrderMovesInSelectionOrder) {
    p.Select(b, &okno, true);
    p.Select(a, &okno, true);
    // The elements move one after another, so the last one selected ends up outermost. From a, b,
    // c, bod the list becomes c, bod, b, a, and the move to the back then gives a, b, c, bod.
    p.PrenestDoPopredi(&okno);
    EXPECT_EQ(p.VsechnyPrvky.LastItem(), a);
    EXPECT_EQ(p.VsechnyPrvky[2], b);
    p.PrenestDoPozadi(&okno);
    EXPECT_EQ(p.VsechnyPrvky[0], a);
    EXPECT_EQ(p.VsechnyPrvky[1], b);
    EXPECT_FALSE(okno.prekresleni.empty());
}

TEST_F(UpravyPrvku, PropertiesOfOneKindAtATime) {
    tTestOdkaz *d = PridejLomenici(p, Rada(3));
    p.Select(a, &okno, true);
    p.Select(bod, &okno, true);
    p.Select(b, &okno, true);
    p.Select(d, &okno, true);
    std::vector<tRadekDruhu> radky;
    // Stands for the choice between kinds when the selection is mixed: it keeps the rows offered
    // and picks the kind of the three lines.
    dialogy.vyberEditovaneho = [&](const std::vector<tRadekDruhu> &r, uint16_t &kod) {
        radky = r;
        kod = kpKresleniKruznice;
        return true;
    };
    int videno = 0;
    dialogy.vlastnosti = [&](uint16_t kod, tPrvky &l) {
        EXPECT_EQ(kod, kpKresleniKruznice);
        videno = l.Count();
        // The dialog changes the elements directly, so the state for the undo has to be taken
        // before it opens; otherwise the undo below could not bring back X = 10.
        for (int i = 0; i < l.Count(); ++i) l.GetItem(i)->SetX(50);
        return 1;
    };
    p.EDIT(&okno);
    ASSERT_EQ(radky.size(), 2u);
    // The point comes first although a was selected before it, so the rows do not follow the
    // selection order. The number in brackets counts the selected elements of that kind.
    EXPECT_EQ(radky[0].Text, ElementTypeName(kpKresleniUsecka) + " (1)");
    EXPECT_EQ(radky[1].Text, ElementTypeName(kpKresleniKruznice) + " (3)");
    EXPECT_EQ(videno, 3);
    EXPECT_TRUE(p.Zmeneno());
    p.Undo(&okno);
    EXPECT_DOUBLE_EQ(dynamic_cast<tTestOdkaz *>(p.VsechnyPrvky[0])->X, 10);
    // A single kind opens its dialog without asking.
    dialogy.otevrene.clear();
    p.Deselect(&okno);
    p.Select(p.VsechnyPrvky[0], &okno, true);
    p.EDIT(&okno);
    EXPECT_EQ(dialogy.otevrene, QStringList{"VlastnostiPrvku"});
}

TEST_F(UpravyPrvku, LineStyleKeepsUndecidedFields) {
    a->CaraBgra.BarvaBgra = 0xFF0000FF;
    b->CaraBgra.BarvaBgra = 0xFF00FF00;
    a->CaraBgra.Tloustka = b->CaraBgra.Tloustka = 4;
    VyberAB();
    tCaraBgra videno;
    dialogy.cara = [&](tCaraBgra &c) {
        videno = c;
        return true;
    };
    p.EditBarvaCara(&okno);
    // The colours differ, so the dialog gets the mark for leaving them as they are; the common
    // thickness of 4 is shown. Confirmed unchanged, the mark must not be written into the elements
    // as a colour.
    EXPECT_EQ(videno.BarvaBgra, kBarvaNechat);
    EXPECT_EQ(videno.Tloustka, 4);
    EXPECT_EQ(a->CaraBgra.BarvaBgra, 0xFF0000FFu);
    EXPECT_EQ(b->CaraBgra.BarvaBgra, 0xFF00FF00u);
    EXPECT_FALSE(okno.prekresleni.empty());
}

TEST_F(UpravyPrvku, MovingIntoAHiddenLayerEmptiesTheSelection) {
    auto v = std::make_unique<tVrstvaObj>();
    // The added layer gets index 1 and is hidden. Elements moved there can no longer be seen, so
    // they may not stay selected.
    v->Vis = false;
    p.Vrstvy.Add(std::move(v));
    VyberAB();
    dialogy.vrstva = [](int16_t &v) {
        EXPECT_EQ(v, 0);
        return v = 1, true;
    };
    p.EditVrstva(&okno);
    EXPECT_EQ(a->Vrstva, 1);
    EXPECT_EQ(b->Vrstva, 1);
    EXPECT_EQ(p.Vyber.Count(), 0);
    // The selection is kept twice, in the list and as a mark on the element, and both have to be
    // cleared.
    EXPECT_EQ(a->Sel, 0);
    EXPECT_EQ(okno.prekresleniCele, 1);
    // With nothing selected the layer box sets the working layer, saved with the project:
    // one undo step, which gives the former working layer back.
    const int16_t pracovniPred = p.PracovniVrstva;
    // If layer 1 were already the working one, choosing it would take no step and the checks below
    // would say nothing.
    ASSERT_NE(pracovniPred, 1);
    const int krokuPred = p.UndoZaznamy.Count();
    p.VrstvaVybrana(&okno, 1);
    EXPECT_EQ(p.PracovniVrstva, 1);
    EXPECT_EQ(p.UndoZaznamy.Count(), krokuPred + 1);
    p.Undo(&okno);
    EXPECT_EQ(p.PracovniVrstva, pracovniPred);
    // The layer that already works takes no step.
    p.VrstvaVybrana(&okno, pracovniPred);
    // Compares the position in the history, not the count, because an undone step can still be
    // held for a redo.
    EXPECT_EQ(p.UndoZaznamy.AktPozice, krokuPred);
}
