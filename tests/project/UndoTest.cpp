// Undo and redo in a window: deletions, moves and z-order changes come back in their exact
// element order, redo swaps again; the limit of 50 records, the redo tail dropped by a new
// operation, the refusal in another window, and a cancelled operation.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "TestovaciPrvky.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Undo.h"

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
            b->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
            p.VsechnyPrvky.Add(b);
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

namespace {
// A point that takes another element with it when it is deleted (as a terrain point takes its
// edges): its Y holds the id of that element. Live objects are counted, so that an element
// freed twice or touched after it was freed shows.
std::set<const void *> gZive;
std::vector<std::string> gChyby;

class tVazanyBod : public tTestBod {
public:
    explicit tVazanyBod(tProjekt *p) : tTestBod(p) {
        kod = kpKresleniKruznice;
        gZive.insert(this);
    }
    ~tVazanyBod() override {
        if (!gZive.erase(this)) gChyby.push_back("freed twice");
    }
    void Changed(tTypZmeny zmena, double dx, double dy) override {
        if (!gZive.count(this)) {
            gChyby.push_back("changed after it was freed");
            return;
        }
        tTestBod::Changed(zmena, dx, dy);
        if (zmena != chMazani || !Rodic() || Y <= 0) return;
        if (tObjektHT *s = Rodic()->NajdiPrvek(int32_t(Y))) {
            Rodic()->Remove(s);
            delete s;
        }
    }
};
} // namespace

TEST_F(UndoTest, ManyElementsComeBackInPlaceAndAreFoundByTheirIds) {
    // Past a handful of elements the swap works on the whole list at once; the order and the
    // id index must come out as one element at a time would leave them.
    for (int i = 10; i < 60; ++i) {
        auto *b = new tTestBod(&p);
        b->X = i;
        b->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(b);
    }
    const auto indexSedi = [&] {
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
            if (p.VsechnyPrvky.NajdiPrvek(p.VsechnyPrvky[i]->IdPrvku()) != p.VsechnyPrvky[i]) return false;
        return true;
    };
    struct tPripad {
        const char *nazev;
        std::function<void(UndoTest &)> operace;
    };
    const tPripad pripady[] = {
        {"delete every third",
         [](UndoTest &t) {
             auto v = std::make_unique<tPrvky>(&t.p);
             for (int i = 0; i < 60; i += 3) v->Add(t.p.VsechnyPrvky[i], false);
             t.p.Backup(&t.okno, v.get(), false);
             for (int i = 0; i < v->Count(); ++i) {
                 tObjektHT *e = v->GetItem(i);
                 t.p.VsechnyPrvky.Remove(e);
                 delete e;
             }
         }},
        {"move all",
         [](UndoTest &t) {
             t.p.Backup(&t.okno, &t.p.VsechnyPrvky, true);
             for (int i = 0; i < t.p.VsechnyPrvky.Count(); ++i)
                 t.p.VsechnyPrvky[i]->Move(t.p.VsechnyPrvky[i]->GetX() + 100, 0);
             t.p.BACKUP_DOPLNAUTO();
         }},
        {"reverse the drawing order of all",
         [](UndoTest &t) {
             t.p.Backup(&t.okno, &t.p.VsechnyPrvky, true);
             t.p.VsechnyPrvky.Sort([](const tObjektHT *a, const tObjektHT *b) { return a->GetX() > b->GetX(); });
             t.p.BACKUP_DOPLNAUTO();
         }},
        {"scattered to the front, recorded out of list order",
         [](UndoTest &t) {
             auto v = t.Vyber({45, 3, 17, 59, 0, 28, 31, 8, 52, 12, 40, 22});
             t.p.Backup(&t.okno, v.get(), true);
             for (int i = 0; i < v->Count(); ++i) {
                 t.p.VsechnyPrvky.Remove(v->GetItem(i));
                 t.p.VsechnyPrvky.Insert(0, v->GetItem(i));
             }
             t.p.BACKUP_DOPLNAUTO();
         }},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p.VymazUndoRedo();
        const tStav pred = Stav();
        const int vybranoPred = p.Vyber.Count();
        c.operace(*this);
        const tStav po = Stav();
        ASSERT_NE(po, pred);
        for (int kolo = 0; kolo < 2; ++kolo) {
            p.Undo(&okno);
            EXPECT_EQ(Stav(), pred);
            EXPECT_TRUE(indexSedi());
            // The selection is the one the operation started from.
            EXPECT_EQ(p.Vyber.Count(), vybranoPred);
            p.Redo(&okno);
            EXPECT_EQ(Stav(), po);
            EXPECT_TRUE(indexSedi());
        }
        p.Undo(&okno);
        EXPECT_EQ(Stav(), pred);
    }
    // What a deletion took away is not found by its id after a redo of it.
    p.VymazUndoRedo();
    pripady[0].operace(*this);
    p.Undo(&okno);
    p.Redo(&okno);
    EXPECT_EQ(p.VsechnyPrvky.Count(), 60 - 20);
    for (int32_t id = 1; id <= 58; id += 3) EXPECT_EQ(p.VsechnyPrvky.NajdiPrvek(id), nullptr) << id;
}

TEST_F(UndoTest, AnElementThatTakesAnotherWithItIsNotFreedTwice) {
    const auto stary =
        KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, [](tProjekt *pr) { return new tVazanyBod(pr); });
    gChyby.clear();
    // Each pair: the first takes the second with it; the second lies before or after it.
    for (const int pocet : {2, 12}) {
        SCOPED_TRACE(pocet);
        const int zaklad = p.VsechnyPrvky.Count();
        std::vector<tVazanyBod *> prvni, druhe;
        for (int i = 0; i < pocet; ++i) {
            auto *a = new tVazanyBod(&p), *b = new tVazanyBod(&p);
            a->X = 100 + i;
            b->X = 200 + i;
            a->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
            b->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
            p.VsechnyPrvky.Insert(i % 2 ? 1 : p.VsechnyPrvky.Count(), a);
            p.VsechnyPrvky.Insert(i % 2 ? 0 : p.VsechnyPrvky.Count(), b);
            a->SetRodic(&p.VsechnyPrvky);
            b->SetRodic(&p.VsechnyPrvky);
            a->Y = b->IdPrvku();
            prvni.push_back(a);
            druhe.push_back(b);
        }
        auto v = std::make_unique<tPrvky>(&p);
        for (int i = 0; i < pocet; ++i) {
            v->Add(prvni[size_t(i)], false);
            v->Add(druhe[size_t(i)], false);
        }
        p.VymazUndoRedo();
        p.Backup(&okno, v.get(), true);
        for (int i = 0; i < v->Count(); ++i) v->GetItem(i)->Move(v->GetItem(i)->GetX() + 1000, v->GetItem(i)->GetY());
        p.BACKUP_DOPLNAUTO();
        const tStav po = Stav();
        p.Undo(&okno);
        EXPECT_TRUE(gChyby.empty()) << gChyby.front();
        ASSERT_EQ(p.VsechnyPrvky.Count(), zaklad + 2 * pocet);
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) EXPECT_LT(p.VsechnyPrvky[i]->GetX(), 1000) << i;
        p.Redo(&okno);
        EXPECT_TRUE(gChyby.empty()) << gChyby.front();
        EXPECT_EQ(Stav(), po);
        // Take the pairs out again without their handlers.
        p.VymazUndoRedo();
        for (int i = p.VsechnyPrvky.Count() - 1; i >= 0; --i) {
            tObjektHT *e = p.VsechnyPrvky[i];
            if (e->WhoAmI(nullptr, &p) != kpKresleniKruznice) continue;
            p.VsechnyPrvky.Delete(i);
            delete e;
        }
        ASSERT_EQ(p.VsechnyPrvky.Count(), zaklad);
        EXPECT_TRUE(gZive.empty()) << gZive.size() << " left";
    }
    KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, stary);
}

TEST_F(UndoTest, UndoForgetsTheActivePointOfAnElementItFrees) {
    tObjektHT *e = p.VsechnyPrvky[4];
    p.BodPrvek = e;
    p.BodCara = 0;
    p.BodBod = 0;
    p.Backup1(&okno, e);
    e->Move(e->GetX() + 100, 0);
    p.Undo(&okno);
    EXPECT_EQ(p.BodPrvek, nullptr);
    EXPECT_EQ(p.BodCara, -1);
    EXPECT_EQ(p.BodBod, -1);
}

TEST(KompaktniCisla, AnyValuesComeBackAndRunsTakeAFewBytes) {
    std::vector<int32_t> vsech(100000);
    for (size_t i = 0; i < vsech.size(); ++i) vsech[i] = int32_t(i);
    std::vector<int32_t> kazdeDruhe;
    for (int32_t i = 0; i < 1000; i += 2) kazdeDruhe.push_back(i);
    struct tPripad {
        const char *nazev;
        std::vector<int32_t> cisla;
        size_t nejvyseBajtu;
    };
    const tPripad pripady[] = {
        {"empty", {}, 0},
        {"places of a selection of all", vsech, 8},
        {"at the end, unknown places", {-1, -1, -1, -1}, 8},
        {"descending", {9, 8, 7, 6, 5}, 10},
        {"every second", kazdeDruhe, 2 * kazdeDruhe.size()},
        {"the ends of the range, a run across zero and back",
         {INT32_MIN, INT32_MAX, INT32_MIN, -2, -1, 0, 1, INT32_MAX - 1, INT32_MAX, 0},
         64},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const tKompaktniCisla k(c.cisla);
        EXPECT_EQ(k.Count(), int(c.cisla.size()));
        EXPECT_EQ(k.Rozbal(), c.cisla);
        EXPECT_LE(k.Bajtu(), c.nejvyseBajtu);
    }
}

TEST_F(UndoTest, ARecordHoldsTheStreamOfItsCopiesAndFillsInTheirIds) {
    // The record's copies are the element-list stream of the elements as they were; the
    // operation's ids filled in from the copies are the elements' own.
    auto v = Vyber({7, 2, 5});
    TMemoryStream proud;
    v->Put(proud);
    p.Backup(&okno, v.get(), false);
    EXPECT_EQ(p.UndoZaznamy[0]->PredOperaci, proud.Data());
    EXPECT_EQ(p.UndoZaznamy[0]->PoOperaci.Count(), 0);
    p.BACKUP_DOPLNAUTO();
    EXPECT_EQ(p.UndoZaznamy[0]->PoOperaci.Ids(),
              (std::vector<int32_t>{v->GetItem(0)->IdPrvku(), v->GetItem(1)->IdPrvku(), v->GetItem(2)->IdPrvku()}));
}

// What the plan draws as selected (each element's mark) and what the commands act on (the
// selection list) are the same elements after every undo and redo: what comes back is
// selected, everything else is not, and a vertex of an element that is no longer selected is
// no longer active.
TEST_F(UndoTest, UndoAndRedoSelectWhatComesBackAndNothingElse) {
    tPrvky &l = p.VsechnyPrvky;
    const auto oznacene = [&] {
        std::set<int32_t> ids;
        for (int i = 0; i < l.Count(); ++i)
            if (l[i]->Sel) ids.insert(l[i]->IdPrvku());
        return ids;
    };
    const auto vybrane = [&] {
        std::set<int32_t> ids;
        for (int i = 0; i < p.Vyber.Count(); ++i) ids.insert(p.Vyber[i]->IdPrvku());
        return ids;
    };
    const int32_t a = l[0]->IdPrvku(), b = l[1]->IdPrvku(), c = l[2]->IdPrvku();
    // A moved, then B added to the selection and a vertex of C made active.
    p.Select(l[0], &okno, true);
    auto v = Vyber({0});
    p.Backup(&okno, v.get(), true);
    l[0]->Move(100, 0);
    p.BACKUP_DOPLNAUTO();
    p.Select(l[1], &okno, true);
    p.Select(l[2], &okno, true);
    p.BodPrvek = l[2];
    p.BodCara = 0;
    p.BodBod = 0;
    ASSERT_EQ(vybrane(), (std::set<int32_t>{a, b, c}));

    p.Undo(&okno);
    EXPECT_EQ(oznacene(), std::set<int32_t>{a});
    EXPECT_EQ(vybrane(), std::set<int32_t>{a});
    EXPECT_EQ(p.BodPrvek, nullptr);
    p.Redo(&okno);
    EXPECT_EQ(oznacene(), std::set<int32_t>{a});
    EXPECT_EQ(vybrane(), std::set<int32_t>{a});
    EXPECT_EQ(l[0]->GetX(), 100);

    // A deletion taken back gives back the selection it started from, and the elements it
    // brings back are marked only as that selection has them.
    p.Select(l[5], &okno, true);
    auto smazat = Vyber({3, 4});
    const int32_t d = l[3]->IdPrvku(), e = l[4]->IdPrvku();
    const std::set<int32_t> predSmazanim = vybrane();
    ASSERT_EQ(predSmazanim, (std::set<int32_t>{a, l[5]->IdPrvku()}));
    p.Backup(&okno, smazat.get(), false);
    for (int i = 0; i < smazat->Count(); ++i) {
        tObjektHT *x = smazat->GetItem(i);
        p.Vyber.Remove(x);
        l.Remove(x);
        delete x;
    }
    p.Undo(&okno);
    EXPECT_EQ(oznacene(), predSmazanim);
    EXPECT_EQ(vybrane(), predSmazanim);
    EXPECT_NE(l.NajdiPrvek(d), nullptr);
    EXPECT_NE(l.NajdiPrvek(e), nullptr);
    // Redone, the deletion leaves what the undo selected; undone again, it is as before.
    p.Redo(&okno);
    EXPECT_EQ(l.NajdiPrvek(d), nullptr);
    p.Undo(&okno);
    EXPECT_EQ(vybrane(), predSmazanim);

    // An edit that is called off puts back the selection of before, marks and all.
    p.Deselect(&okno);
    p.Select(l[6], &okno, true);
    const int32_t f = l[6]->IdPrvku();
    {
        auto g = Vyber({6, 7});
        tTransakceUpravy uprava(p, &okno, g.get(), true);
        for (int i = 0; i < g->Count(); ++i) g->GetItem(i)->Move(-50, 0);
        p.Select(l[7], &okno, true);
    }
    EXPECT_EQ(oznacene(), std::set<int32_t>{f});
    EXPECT_EQ(vybrane(), std::set<int32_t>{f});
}
