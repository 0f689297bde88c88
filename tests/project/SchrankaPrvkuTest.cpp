// Copy, cut, paste and duplicate through the real clipboard: fresh ids, references kept
// inside the pasted set, protected elements left out, damaged data refused whole.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "PrikazyPomocne.h"
#include "ZaznamyPomocne.h"
#include "canvas/PlatnoDat.h"
#include "project/prikazy/SchrankaPrvku.h"

namespace {
// A project with one plan window and, when pocet is above zero, points at x = 100, 101 and so on
// with y = 0. The window shares the project's own element list, so paste, cut and undo through the
// window act on the list the tests count.
struct tProjektSOknem {
    explicit tProjektSOknem(int pocet) {
        okno.Okno().Prvky = &p.VsechnyPrvky;
        p.PridejOkno(&okno);
        // The tests later expect an empty undo list and an unmodified project, so this filling
        // must leave neither an undo step nor the modified flag.
        for (int i = 0; i < pocet; ++i) PridejBod(p, 100 + i, 0);
    }
    ~tProjektSOknem() {
        // The selection goes first, so that it holds no pointers to elements the next line
        // deletes.
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    // Declared before okno, whose initialiser takes its address; members are destroyed in reverse,
    // so the window goes while the project still exists.
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
};

class SchrankaPrvku_ : public ::testing::Test {
public:
    // Replaces the whole clipboard content with raw bytes under the element format, bypassing
    // CopyToClipboard. The clipboard takes ownership of md, so it is not deleted here.
    void PolozNaSchranku(const QByteArray &data) {
        auto *md = new QMimeData;
        md->setData(SchrankaPrvku::FormatPrvku(), data);
        QGuiApplication::clipboard()->setMimeData(md);
    }
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
};

// A set drops duplicates, so a size below the list's Count() means that two elements share an id.
std::set<int32_t> Ids(const tPrvky &l) {
    std::set<int32_t> s;
    for (int i = 0; i < l.Count(); ++i) s.insert(l.GetItem(i)->IdPrvku());
    return s;
}
} // namespace

TEST_F(SchrankaPrvku_, PasteIntoAnotherProjectGivesFreshIdsAndKeepsReferencesInsideTheSet) {
    tProjektSOknem zdroj(0), cil(3);
    tTestOdkaz *a = PridejLomenici(zdroj.p, Rada(3));
    tTestOdkaz *b = PridejLomenici(zdroj.p, Rada(3));
    a->Odkaz = b->IdPrvku();  // ids 1 and 2, colliding with the target's
    b->Odkaz = a->IdPrvku();
    zdroj.p.Select(a, &zdroj.okno, true);
    zdroj.p.Select(b, &zdroj.okno, true);
    zdroj.p.CopyToClipboard();
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-hortana-prvky"));

    // The second round pastes the same clipboard data again, so the new ids must avoid those of
    // the first pasted pair as well as the three original points.
    for (int kolo = 1; kolo <= 2; ++kolo) {
        cil.p.PasteFromClipboard(&cil.okno);
        ASSERT_EQ(cil.p.VsechnyPrvky.Count(), 3 + 2 * kolo);
        EXPECT_EQ(Ids(cil.p.VsechnyPrvky).size(), size_t(cil.p.VsechnyPrvky.Count())) << "ids unique";
        // Pasted elements are appended in their source order: round 1 puts them at indexes 3 and
        // 4, round 2 at 5 and 6.
        auto *na = dynamic_cast<tTestOdkaz *>(cil.p.VsechnyPrvky[1 + 2 * kolo]);
        auto *nb = dynamic_cast<tTestOdkaz *>(cil.p.VsechnyPrvky[2 + 2 * kolo]);
        ASSERT_TRUE(na && nb);
        // The stored references were 2 and 1, ids that belong to points in the target. They must
        // be rewritten to the new ids, or the pair would refer to those points.
        EXPECT_EQ(na->Odkaz, nb->IdPrvku());
        EXPECT_EQ(nb->Odkaz, na->IdPrvku());
        // Only the pasted set is selected afterwards.
        EXPECT_EQ(cil.p.Vyber.Count(), 2);
        EXPECT_TRUE(na->Sel && nb->Sel);
        EXPECT_TRUE(cil.p.Zmeneno());
    }
    // One undo takes the second set away.
    const auto dva = cil.p.VsechnyPrvky.Count();
    // Each paste is a step of its own: of the 7 elements, this undo leaves 5, with the first
    // pasted pair still in place.
    cil.p.Undo(&cil.okno);
    EXPECT_EQ(cil.p.VsechnyPrvky.Count(), dva - 2);
}

TEST_F(SchrankaPrvku_, ProtectedElementsAreLeftOut) {
    tProjektSOknem zdroj(0), cil(1);
    tTestOdkaz *a = PridejLomenici(zdroj.p, Rada(3));
    a->chraneny = true;
    zdroj.p.Select(a, &zdroj.okno, true);
    // Nothing of the selection may go to the clipboard: it keeps what the user put there
    // before, rather than an empty list.
    QGuiApplication::clipboard()->setText(QStringLiteral("dříve zkopírovaný text"));
    zdroj.p.CopyToClipboard();
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("dříve zkopírovaný text"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(SchrankaPrvku::FormatPrvku()));
    cil.p.PasteFromClipboard(&cil.okno);
    EXPECT_EQ(cil.p.VsechnyPrvky.Count(), 1);
    EXPECT_EQ(cil.p.UndoZaznamy.Count(), 0);
    EXPECT_FALSE(cil.p.Zmeneno());
    // Protected elements in data written by someone else are dropped too.
    a->chraneny = false;
    // Copied while unprotected to obtain a well-formed stream. Only the flag is changed
    // afterwards, so the element is dropped for its protection and not for damaged bytes.
    zdroj.p.CopyToClipboard();
    QByteArray upravena = QGuiApplication::clipboard()->mimeData()->data(SchrankaPrvku::FormatPrvku());
    upravena[upravena.size() - 1] = 1;  // the test class's own protection flag, last byte
    PolozNaSchranku(upravena);
    cil.p.PasteFromClipboard(&cil.okno);
    EXPECT_EQ(cil.p.VsechnyPrvky.Count(), 1);
}

TEST_F(SchrankaPrvku_, DamagedDataShowTheReadersMessageAndInsertNothing) {
    tProjektSOknem zdroj(0);
    PridejLomenici(zdroj.p, Rada(3));
    const QByteArray platna = ProudSeznamu(zdroj.p.VsechnyPrvky);
    // Each stream starts with a 32-bit element count, then the 16-bit kind of the first element.
    // The truncated case is a valid list without its last 5 bytes; the oversized one announces
    // 1000000000 elements with 10 bytes behind the first kind.
    const struct {
        const char *nazev;
        QByteArray data;
    } pripady[] = {
        {"unknown kind", B().i32(1).i16(999).n(20)},
        {"truncated", platna.left(platna.size() - 5)},
        {"oversized count", B().i32(1000000000).i16(kpKresleniUsecka).n(10)},
        {"negative count", B().i32(-1)},
    };
    for (const auto &c : pripady) {
        tProjektSOknem cil(2);
        // What the reader itself says about these bytes.
        QString ocekavana;
        {
            tPrvky t(&cil.p);
            TMemoryStream m(c.data);
            try {
                t.Get(m);
            } catch (const ExHortana &e) {
                ocekavana = e.Zprava();
            }
            // Elements read before the exception may already be in the list and are freed here.
            t.FreeObjectsAndClear();
        }
        // If the reader accepted the bytes, there would be no message to compare with and the case
        // would test nothing.
        ASSERT_FALSE(ocekavana.isEmpty()) << c.nazev;
        const QByteArray pred = ProudSeznamu(cil.p.VsechnyPrvky);
        PolozNaSchranku(c.data);
        // The recorder belongs to the fixture and outlives one case, so earlier messages are
        // cleared; the comparison below then demands exactly one message from this paste.
        zpravy.zaznamy.clear();
        cil.p.PasteFromClipboard(&cil.okno);
        EXPECT_EQ(zpravy.Texty(), QStringList{ocekavana}) << c.nazev;
        EXPECT_EQ(ProudSeznamu(cil.p.VsechnyPrvky), pred) << c.nazev;
        EXPECT_EQ(cil.p.UndoZaznamy.Count(), 0) << c.nazev;
        EXPECT_FALSE(cil.p.Zmeneno()) << c.nazev;
    }
}

TEST_F(SchrankaPrvku_, DataOverTheLimitAreRefusedBeforeReading) {
    PolozNaSchranku(QByteArray(2 * 1024 * 1024, '\0'));
    TMemoryStream m;
    // 2 MiB against a limit of 1 MiB: the exception must come before anything is copied, hence the
    // stream of size 0 below.
    EXPECT_THROW(SchrankaPrvku::NactiData(m, 1024 * 1024), ExHortana);
    EXPECT_EQ(m.Size(), 0);
    // The default limit admits the same 2 MiB. NactiData only transfers the bytes and does not
    // parse them as elements.
    EXPECT_TRUE(SchrankaPrvku::NactiData(m));
    EXPECT_EQ(m.Size(), 2 * 1024 * 1024);
    // A clipboard without our format: nothing happens at all.
    QGuiApplication::clipboard()->setText("text");
    tProjektSOknem cil(1);
    cil.p.PasteFromClipboard(&cil.okno);
    EXPECT_FALSE(cil.p.Zmeneno());
    EXPECT_EQ(cil.p.UndoZaznamy.Count(), 0);
}

TEST_F(SchrankaPrvku_, CutRemovesTheSelectionAsOneUndoStep) {
    tProjektSOknem t(3);
    const QByteArray pred = ProudSeznamu(t.p.VsechnyPrvky);
    t.p.Select(t.p.VsechnyPrvky[1], &t.okno, true);
    t.p.CutToClipboard(&t.okno);
    EXPECT_EQ(t.p.VsechnyPrvky.Count(), 2);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(SchrankaPrvku::FormatPrvku()));
    t.p.Undo(&t.okno);
    // Comparing the written lists also checks that the element returned to its old place with its
    // old id, which a count of 3 would not show.
    EXPECT_EQ(ProudSeznamu(t.p.VsechnyPrvky), pred);
}

// Cutting deletes only what went to the clipboard: an element protected from copying stays in
// the plan and selected; with nothing but protected elements selected no step is taken.
TEST_F(SchrankaPrvku_, CutLeavesWhatMayNotBeCopied) {
    // Counts the unprotected entries, which are the ones a cut may take: {false, true, false}
    // gives 2.
    const auto zkopirovanoPred = [](const std::vector<bool> &chranene) {
        return int(std::count(chranene.begin(), chranene.end(), false));
    };
    struct {
        const char *popis;
        std::vector<bool> chranene;  // of the three selected elements
        int zbyva;                   // elements left in the plan
    } pripady[] = {
        {"none protected", {false, false, false}, 0},
        {"the middle one protected", {false, true, false}, 1},
        {"all protected", {true, true, true}, 3},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjektSOknem t(0);
        std::vector<tTestOdkaz *> prvky;
        for (bool chraneny : c.chranene) {
            tTestOdkaz *e = PridejLomenici(t.p, Rada(2));
            e->chraneny = chraneny;
            t.p.Select(e, &t.okno, true);
            prvky.push_back(e);
        }
        const QByteArray pred = ProudSeznamu(t.p.VsechnyPrvky);
        // What the clipboard held before (text of another program): a cut that takes
        // nothing leaves it there.
        QGuiApplication::clipboard()->setText(QStringLiteral("dříve zkopírovaný text"));
        t.p.CutToClipboard(&t.okno);
        EXPECT_EQ(t.p.VsechnyPrvky.Count(), c.zbyva);
        if (zkopirovanoPred(c.chranene) == 0) EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("dříve zkopírovaný text"));
        // Only the protected elements are looked up through their saved pointers; the others have
        // left the plan by now.
        for (size_t i = 0; i < prvky.size(); ++i)
            if (c.chranene[i]) {
                EXPECT_GE(t.p.VsechnyPrvky.IndexOf(prvky[i]), 0) << i;
                EXPECT_NE(prvky[i]->Sel, 0) << i;
            }
        const int zkopirovano = zkopirovanoPred(c.chranene);
        // However many elements are cut, they make one undo step; a cut that takes nothing makes
        // none.
        EXPECT_EQ(t.p.UndoZaznamy.Count(), zkopirovano > 0 ? 1 : 0);
        // The clipboard holds exactly what was removed.
        tProjektSOknem cil(0);
        // With all three protected the clipboard still holds plain text, so this paste adds
        // nothing and the expected count is 0.
        cil.p.PasteFromClipboard(&cil.okno);
        EXPECT_EQ(cil.p.VsechnyPrvky.Count(), zkopirovano);
        if (zkopirovano > 0) {
            t.p.Undo(&t.okno);
            EXPECT_EQ(ProudSeznamu(t.p.VsechnyPrvky), pred);
        }
    }
}

TEST_F(SchrankaPrvku_, DuplicateShiftsByTheViewSize) {
    const struct {
        // Upper limits of the view and the expected shift: 30 by 20 gives 1, 1.5 by 4 gives 0.1. A
        // view of zero size still gives 0.001, so a copy does not land exactly on its source.
        double sirka, vyska, posun;
    } pripady[] = {{30, 20, 1}, {1.5, 4, 0.1}, {0.015, 1, 0.001}, {0, 0, 0.001}};
    for (const auto &c : pripady) {
        tProjektSOknem t(0);
        tPlatno platno;
        platno.LimX2 = c.sirka;
        platno.LimY2 = c.vyska;
        t.okno.Okno().Platno = &platno;
        tTestOdkaz *a = PridejLomenici(t.p, Rada(3), tcBodObycejny, 5, 5);
        tTestOdkaz *b = PridejLomenici(t.p, Rada(3), tcBodObycejny, 6, 6);
        a->Odkaz = b->IdPrvku();
        t.p.Select(a, &t.okno, true);
        t.p.Select(b, &t.okno, true);
        t.p.Duplikovat(&t.okno);
        ASSERT_EQ(t.p.VsechnyPrvky.Count(), 4);
        auto *na = dynamic_cast<tTestOdkaz *>(t.p.VsechnyPrvky[2]);
        auto *nb = dynamic_cast<tTestOdkaz *>(t.p.VsechnyPrvky[3]);
        // The copy moves right and down by the same amount: in the first case from (5, 5) to (6,
        // 4).
        EXPECT_NEAR(na->X, 5 + c.posun, 1e-12) << c.sirka;
        EXPECT_NEAR(na->Y, 5 - c.posun, 1e-12) << c.sirka;
        // The original refers to b; its copy must refer to b's copy instead.
        EXPECT_EQ(na->Odkaz, nb->IdPrvku());
        EXPECT_EQ(t.p.Vyber.Count(), 2);
        EXPECT_TRUE(na->Sel && !a->Sel);
        // platno is declared after t and so destroyed before it; without this the window would
        // keep a dangling pointer during t's destructor.
        t.okno.Okno().Platno = nullptr;
    }
}

TEST_F(SchrankaPrvku_, DuplicatingALayerSelectsNothing) {
    tProjektSOknem t(0);
    PridejBod(t.p, 1, 1, 0);
    PridejBod(t.p, 2, 2, 1);
    PridejBod(t.p, 3, 3, 1);
    t.p.Select(t.p.VsechnyPrvky[0], &t.okno, true);
    // The target layer comes before the source: both points of layer 1 are copied to layer 2,
    // while the selected point in layer 0 is not copied.
    t.p.DuplikovatPrvkyVeVrstve(&t.okno, &t.p.VsechnyPrvky, 2, 1);
    ASSERT_EQ(t.p.VsechnyPrvky.Count(), 5);
    EXPECT_EQ(t.p.VsechnyPrvky[3]->Vrstva, 2);
    EXPECT_EQ(t.p.VsechnyPrvky[4]->Vrstva, 2);
    // The copy keeps x = 3 exactly; unlike Duplikovat, copying a layer does not shift anything.
    EXPECT_EQ(t.p.VsechnyPrvky[4]->GetX(), 3);
    EXPECT_EQ(t.p.VsechnyPrvky[3]->Sel, 0);
    EXPECT_EQ(Ids(t.p.VsechnyPrvky).size(), 5u);
    EXPECT_TRUE(t.p.Zmeneno());
}
