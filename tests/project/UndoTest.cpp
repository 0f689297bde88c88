// Undo and redo in a window: deletions, moves and z-order changes come back in their exact
// element order, redo swaps again; the limit of 50 records, the redo tail dropped by a new
// operation, the refusal in another window, and a cancelled operation.
#include <gtest/gtest.h>

#include <functional>

#include "TestovaciPrvky.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "project/Okna.h"
#include "project/Projekt.h"

namespace {
class tOknoUndo : public IFormularOkna {
public:
    tOknoUndo(tProjekt &p, tTypOkna typ) {
        fOkno.Projekt = &p;
        fOkno.Prvky = &p.VsechnyPrvky;
        fOkno.Info.fTypOkna = typ;
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu c) override { prekresleni.push_back(c); }
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}
    std::vector<tCastiObrazu> prekresleni;

private:
    tOkno fOkno;
};

using tStav = std::vector<std::pair<int32_t, double>>;  // id and X of each element, in list order

class UndoTest : public ::testing::Test {
public:
    UndoTest() {
        for (int i = 0; i < 10; ++i) {
            auto *b = new tTestBod(&p);
            b->X = i;
            p.VsechnyPrvky.Add(b);
            b->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        }
    }
    ~UndoTest() override { p.VsechnyPrvky.FreeObjectsAndClear(); }
    tStav Stav() const {
        tStav s;
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) s.push_back({p.VsechnyPrvky[i]->IdPrvku(), p.VsechnyPrvky[i]->GetX()});
        return s;
    }
    // A list (not owning) of the elements at these places.
    std::unique_ptr<tPrvky> Vyber(std::initializer_list<int> mista) {
        auto l = std::make_unique<tPrvky>(&p);
        for (int i : mista) l->Add(p.VsechnyPrvky[i], false);
        return l;
    }
    tRegistraceTestu registrace;
    tProjekt p;
    tOknoUndo okno{p, toPudorys};
};
} // namespace

TEST_F(UndoTest, UndoAndRedoRestoreTheExactElementOrder) {
    struct tPripad {
        const char *nazev;
        std::function<void(UndoTest &)> operace;
    };
    const tPripad pripady[] = {
        {"delete two of ten",
         [](UndoTest &t) {
             auto v = t.Vyber({3, 7});
             t.p.Backup(&t.okno, v.get(), false);
             for (int i = 0; i < v->Count(); ++i) {
                 tObjektHT *e = v->GetItem(i);
                 t.p.VsechnyPrvky.Remove(e);
                 delete e;
             }
         }},
        {"move",
         [](UndoTest &t) {
             auto v = t.Vyber({2, 5, 9});
             t.p.Backup(&t.okno, v.get(), true);
             for (int i = 0; i < v->Count(); ++i) v->GetItem(i)->Move(v->GetItem(i)->GetX() + 100, 0);
             t.p.BACKUP_DOPLNAUTO();
         }},
        {"bring to front",
         [](UndoTest &t) {
             auto v = t.Vyber({1, 4});
             t.p.Backup(&t.okno, v.get(), true);
             for (int i = 0; i < v->Count(); ++i) {
                 t.p.VsechnyPrvky.Remove(v->GetItem(i));
                 t.p.VsechnyPrvky.Add(v->GetItem(i));
             }
             t.p.BACKUP_DOPLNAUTO();
         }},
        {"create one",
         [](UndoTest &t) {
             t.p.Backup(&t.okno, nullptr, false);
             auto *b = new tTestBod(&t.p);
             b->X = 55;
             t.p.VsechnyPrvky.Insert(4, b);
             b->SetIdPrvku(t.p.VsechnyPrvky.DejVolneIdPrvku());
             t.p.BACKUP_DOPLNJEDEN(b);
         }},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p.VymazUndoRedo();
        const tStav pred = Stav();
        c.operace(*this);
        const tStav po = Stav();
        ASSERT_NE(po, pred);
        for (int kolo = 0; kolo < 2; ++kolo) {
            p.Undo(&okno);
            EXPECT_EQ(Stav(), pred);
            EXPECT_EQ(p.UndoZaznamy.AktPozice, 0);
            p.Redo(&okno);
            EXPECT_EQ(Stav(), po);
            EXPECT_EQ(p.UndoZaznamy.AktPozice, 1);
        }
        p.Undo(&okno);
        EXPECT_EQ(Stav(), pred);
        ASSERT_FALSE(okno.prekresleni.empty());
        EXPECT_EQ(okno.prekresleni.back(), coPrvkyNevybrane);
    }
}

TEST_F(UndoTest, LimitRedoTailOtherWindowAndCancel) {
    tZaznamDialogu dialogy;
    for (int i = 0; i < 51; ++i) {
        auto v = Vyber({0});
        p.Backup(&okno, v.get(), true);
    }
    EXPECT_EQ(p.UndoZaznamy.Count(), 50);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, 50);

    // Undo, then a new operation: the undone record is gone and redo only beeps.
    p.Undo(&okno);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, 49);
    auto v = Vyber({1});
    p.Backup(&okno, v.get(), true);
    EXPECT_EQ(p.UndoZaznamy.Count(), 50);
    dialogy.zaznamy.clear();
    const tStav pred = Stav();
    p.Redo(&okno);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].druh, "Pipni");
    EXPECT_EQ(Stav(), pred);

    // Another window: the warning names where the operation ran, and nothing changes.
    tOknoUndo teren(p, toTeren);
    dialogy.zaznamy.clear();
    EXPECT_THROW(p.Undo(&teren), ExAbort);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně "
                                                      "(půdorys). Prosím přepněte se nejprve do tohoto okna."));
    EXPECT_EQ(p.UndoZaznamy.AktPozice, 50);
    EXPECT_EQ(Stav(), pred);

    // A cancelled operation leaves no record; with none left undo beeps.
    p.BACKUP_CANCEL();
    EXPECT_EQ(p.UndoZaznamy.Count(), 49);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, 49);
    p.VymazUndoRedo();
    dialogy.zaznamy.clear();
    p.Undo(&okno);
    p.BACKUP_CANCEL();
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].druh, "Pipni");
}

TEST_F(UndoTest, AnIdFilledInTwiceNamesOneElement) {
    // Backup1 fills in the element's own id; a command that adds it again after the change
    // must not make undo take the element away twice.
    const tStav pred = Stav();
    tObjektHT *e = p.VsechnyPrvky[4];
    p.Backup1(&okno, e);
    e->Move(e->GetX() + 100, 0);
    p.BACKUP_DOPLNJEDEN(e);
    const tStav po = Stav();
    p.Undo(&okno);
    EXPECT_EQ(Stav(), pred);
    p.Redo(&okno);
    EXPECT_EQ(Stav(), po);
    p.Undo(&okno);
    EXPECT_EQ(Stav(), pred);
}
