// The layer numbers of a project's elements live in the project's table. Deleting a layer
// renumbers only that table, so an element whose number stayed anywhere else would keep a
// number of the old list: every way an element gets a layer must leave it in the table.
#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

#include "common/TestovaciPrvek.h"
#include "core/Stream.h"
#include "planview/ui/OperaceVrstev.h"
#include "printing/RozvrzeniTisku.h"
#include "project/KodyPrvku.h"
#include "project/PrikazyPomocne.h"
#include "project/Projekt.h"

namespace {

struct tKonstruktorTabulky {
    KodyPrvku::tKonstruktor stary =
        KodyPrvku::RegistrujKonstruktor(3, [](tProjekt *p) -> tObjektHT * { return new tTestovaciPrvek(p); });
    ~tKonstruktorTabulky() { KodyPrvku::RegistrujKonstruktor(3, stary); }
};

// Five layers, an open plan window.
struct tProjektTabulky {
    tProjekt pr;
    tFormularZaznam okno{&pr, toPudorys};
    tProjektTabulky() {
        pr.PridejOkno(&okno);
        pr.Vrstvy.Clear();
        for (int i = 0; i < 5; ++i) {
            auto v = std::make_unique<tVrstvaObj>();
            v->Nazev = QStringLiteral("V%1").arg(i);
            v->Poradi = i;
            pr.Vrstvy.Add(std::move(v));
        }
    }
    ~tProjektTabulky() {
        pr.Vyber.Clear();
        pr.VymazUndoRedo();
    }
    tTestovaciPrvek *Pridej(int16_t vrstva, tProjekt *vytvoren) {
        auto *e = new tTestovaciPrvek(vytvoren);
        e->Vrstva = vrstva;
        e->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
        pr.VsechnyPrvky.Add(e);
        return e;
    }
    // Deletes layer 1, its elements moved to layer 0: layer 3 becomes 2.
    void OdstranJednicku() {
        bool pracovni = false;
        ASSERT_TRUE(OperaceVrstev::OdstranVrstvu(pr, 1, true, 0, pracovni));
    }
};

QByteArray Proud(const tPrvky &l) {
    TMemoryStream m;
    l.Put(m, true);
    return m.Data();
}

} // namespace

// The table's pass against the renumbering every other stored layer number goes through.
TEST(TabulkaVrstev, DeletingALayerRenumbersLikeTheRenumberingTable) {
    struct tPripad {
        int odstranena, pocet, nahraditCim;  // -1: nowhere to go (layer 0)
    };
    const tPripad pripady[] = {{1, 5, 0}, {1, 5, 3}, {3, 5, 4}, {4, 5, -1}, {2, 3, 1}, {7, 300, 250}};
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.odstranena << " of " << p.pocet << " to " << p.nahraditCim);
        tVlastnikTabulkyVrstev t;
        std::vector<int16_t> stare;
        std::vector<int32_t> mista;
        // Numbers below, on, above the deleted layer, past the list and negative ones.
        for (int v = -3; v < p.pocet + 3; ++v) {
            stare.push_back(int16_t(v));
            mista.push_back(t->Vezmi(int16_t(v)));
        }
        stare.push_back(32767);
        mista.push_back(t->Vezmi(32767));
        stare.push_back(-32768);
        mista.push_back(t->Vezmi(-32768));
        const OperaceVrstev::tPrecislovani ref(p.pocet, p.odstranena, p.nahraditCim);
        const int16_t cil = p.nahraditCim < 0 ? int16_t(0) : ref(p.nahraditCim);
        t->OdstranenaVrstva(p.odstranena, p.pocet, cil);
        for (size_t i = 0; i < stare.size(); ++i) {
            const int16_t n = ref(stare[i]);
            EXPECT_EQ(t->Hodnota(mista[i]), n < 0 ? 0 : n) << "old number " << stare[i];
        }
    }
}

TEST(TabulkaVrstev, SlotsAreReusedAndATableOutlivesItsOwnerWhileSlotsAreTaken) {
    auto *vlastnik = new tVlastnikTabulkyVrstev;
    tTabulkaVrstev *t = vlastnik->get();
    const int32_t a = t->Vezmi(4), b = t->Vezmi(7);
    EXPECT_NE(a, b);
    t->Vrat(a);
    EXPECT_EQ(t->Vezmi(9), a) << "a free slot is taken first";
    EXPECT_EQ(t->Hodnota(a), 9) << "and written";
    EXPECT_EQ(t->Hodnota(b), 7);
    EXPECT_EQ(t->PocetZivych(), 2u);

    // An element made for a project that is gone keeps its number until it goes itself.
    auto pr = std::make_unique<tProjekt>();
    pr->Vrstvy.Add(std::make_unique<tVrstvaObj>());
    pr->PracovniVrstva = 1;
    auto *e = new tTestovaciPrvek(pr.get());
    EXPECT_EQ(e->Vrstva.Tabulka(), pr->TabulkaVrstev.get());
    EXPECT_EQ(e->Vrstva, 1) << "the working layer";
    e->Vrstva = 3;
    pr.reset();
    EXPECT_EQ(e->Vrstva, 3);
    delete e;
    delete vlastnik;
    t->Vrat(a);
    t->Vrat(b);
}

// Each way an element comes to a layer, then layer 1 deleted: the element must follow.
TEST(TabulkaVrstev, EveryWayAnElementGetsItsLayerKeepsItInTheProjectsTable) {
    const tRegistracePrikazu registrace;
    const tKonstruktorTabulky konstruktor;
    struct tPripad {
        const char *nazev;
        // Brings an element of layer 3 into the project and returns it.
        std::function<tObjektHT *(tProjektTabulky &)> priprav;
    };
    const tPripad pripady[] = {
        {"set after making it for the project", [](tProjektTabulky &s) { return s.Pridej(3, &s.pr); }},
        {"made without a project, then put in the plan",
         [](tProjektTabulky &s) { return s.Pridej(3, nullptr); }},
        {"made for another project, then put in the plan",
         [](tProjektTabulky &s) {
             tProjekt jiny;
             const size_t pred = jiny.TabulkaVrstev->PocetZivych();
             tObjektHT *e = s.Pridej(3, &jiny);
             EXPECT_EQ(jiny.TabulkaVrstev->PocetZivych(), pred) << "the slot went with the element";
             return e;
         }},
        {"copied from an element of another project",
         [](tProjektTabulky &s) {
             tTestovaciPrvek zdroj(nullptr);
             zdroj.Vrstva = 3;
             tTestovaciPrvek *e = s.Pridej(0, &s.pr);
             e->Assign(&zdroj);
             return e;
         }},
        {"moved to the layer, then undone and redone",
         [](tProjektTabulky &s) {
             tTestovaciPrvek *e = s.Pridej(3, &s.pr);
             const int32_t id = e->IdPrvku();
             s.pr.Select(e, &s.okno, true);
             s.pr.PresunVybraneDoVrstvy(&s.okno, 4, false);
             EXPECT_EQ(e->Vrstva, 4);
             s.pr.Undo(&s.okno);
             EXPECT_EQ(s.pr.VsechnyPrvky.NajdiPrvek(id)->Vrstva, 3);
             s.pr.Redo(&s.okno);
             EXPECT_EQ(s.pr.VsechnyPrvky.NajdiPrvek(id)->Vrstva, 4);
             s.pr.Undo(&s.okno);
             // Undo puts a copy in the element's stead.
             return s.pr.VsechnyPrvky.NajdiPrvek(id);
         }},
        {"read from an element list",
         [](tProjektTabulky &s) {
             tProjekt jiny;
             auto *z = new tTestovaciPrvek(&jiny);
             z->Vrstva = 3;
             z->SetIdPrvku(1);
             jiny.VsechnyPrvky.Add(z);
             TMemoryStream m(Proud(jiny.VsechnyPrvky));
             jiny.VsechnyPrvky.FreeObjectsAndClear();
             s.pr.VsechnyPrvky.Get(m);
             return s.pr.VsechnyPrvky[s.pr.VsechnyPrvky.Count() - 1];
         }},
        {"pasted from another project",
         [](tProjektTabulky &s) {
             tProjektTabulky zdroj;
             tTestovaciPrvek *z = zdroj.Pridej(3, &zdroj.pr);
             zdroj.pr.Select(z, &zdroj.okno, true);
             zdroj.pr.CopyToClipboard();
             const int pred = s.pr.VsechnyPrvky.Count();
             // A pasted element keeps its own layer whatever layer the user works in.
             s.pr.PracovniVrstva = 4;
             s.pr.PasteFromClipboard(&s.okno);
             s.pr.PracovniVrstva = 0;
             EXPECT_EQ(s.pr.VsechnyPrvky.Count(), pred + 1);
             zdroj.pr.Vyber.Clear();
             zdroj.pr.VsechnyPrvky.FreeObjectsAndClear();
             return s.pr.VsechnyPrvky[s.pr.VsechnyPrvky.Count() - 1];
         }},
        {"duplicated with its layer",
         [](tProjektTabulky &s) {
             s.Pridej(2, &s.pr);
             s.pr.DuplikovatPrvkyVeVrstve(&s.okno, &s.pr.VsechnyPrvky, 3, 2);
             return s.pr.VsechnyPrvky[s.pr.VsechnyPrvky.Count() - 1];
         }},
        {"an item of a print layout",
         [](tProjektTabulky &s) {
             auto *rt = new tRozvrzeniTisku(&s.pr);
             s.pr.Rozvrzeni.Add(rt);
             auto *e = new tTestovaciPrvek(nullptr);
             e->Vrstva = 3;
             rt->Prvky.Add(e);
             return e;
         }},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tProjektTabulky s;
        // What the project holds of its own before any element is added.
        const size_t zaklad = s.pr.TabulkaVrstev->PocetZivych();
        // Neighbours on both sides of the deleted layer.
        s.Pridej(0, &s.pr);
        s.Pridej(4, nullptr);
        tObjektHT *e = p.priprav(s);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->Vrstva, 3);
        EXPECT_EQ(e->Vrstva.Tabulka(), s.pr.TabulkaVrstev.get());
        s.OdstranJednicku();
        EXPECT_EQ(e->Vrstva, 2);
        EXPECT_EQ(s.pr.VsechnyPrvky[0]->Vrstva, 0);
        EXPECT_EQ(s.pr.VsechnyPrvky[1]->Vrstva, 3);
        // What undo, the clipboard and the other project held is gone with its slots: one
        // slot for each element the project still has.
        size_t zivych = zaklad + size_t(s.pr.VsechnyPrvky.Count() + s.pr.Rozvrzeni.Count());
        for (int i = 0; i < s.pr.Rozvrzeni.Count(); ++i)
            if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(s.pr.Rozvrzeni[i])) zivych += size_t(rt->Prvky.Count());
        EXPECT_EQ(s.pr.TabulkaVrstev->PocetZivych(), zivych);
        s.pr.Rozvrzeni.FreeObjectsAndClear();
        s.pr.VsechnyPrvky.FreeObjectsAndClear();
        EXPECT_EQ(s.pr.TabulkaVrstev->PocetZivych(), zaklad);
    }
}
