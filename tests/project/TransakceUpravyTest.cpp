// The edit transaction: a command that fails anywhere between opening its undo step and
// completing it leaves the element list (stream and order), the undo list (with its redo tail
// or its oldest step), the modified flag, the selection and the active vertex exactly as they
// were; a command that completes leaves one step. The same for a drag whose object holds the
// step from the press to the release.
#include <gtest/gtest.h>

#include "PrikazyPomocne.h"
#include "core/Chyby.h"
#include "project/Tazeni.h"

namespace {
// Every call a command makes into an element counts; the one chosen fails, once.
struct tPoruchy {
    int volani = 0;
    int selzeNa = -1;
    void Bod() {
        if (volani++ != selzeNa) return;
        selzeNa = -1;
        throw ExHortana(QStringLiteral("Porucha prvku."));
    }
};
tPoruchy gPoruchy;

class tPorouchanyOdkaz : public tTestOdkaz {
public:
    using tTestOdkaz::tTestOdkaz;
    void Changed(tTypZmeny zmena, double dx, double dy) override {
        gPoruchy.Bod();
        tTestOdkaz::Changed(zmena, dx, dy);
    }
    void Move(double kamX, double kamY) override {
        gPoruchy.Bod();
        tTestOdkaz::Move(kamX, kamY);
    }
};

// Copies that undo or a cancel reads back are of the failing class too.
class tRegistracePoruch {
public:
    tRegistracePoruch() {
        fStary = KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, [](tProjekt *p) { return new tPorouchanyOdkaz(p); });
    }
    ~tRegistracePoruch() { KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, fStary); }

private:
    KodyPrvku::tKonstruktor fStary;
};

// What a cancelled step must give back.
struct tStav {
    QByteArray proud;
    std::vector<int32_t> ids;
    std::vector<const tUndoZaznam *> kroky;
    int aktPozice = 0;
    bool zmeneno = false;
    std::vector<int32_t> vyber;
    int32_t bodPrvek = -1;
    int16_t bodCara = -1;
    int32_t bodBod = -1;
};

enum class tHistorie { SeKrokemVpred, Plna };

class tSituace {
public:
    tSituace(tHistorie historie, bool zmeneno) {
        for (int i = 0; i < 3; ++i) a[i] = Pridej(i * 10.0);
        bod = PridejBod(p, 1, 1);
        a[0]->Odkaz = a[1]->IdPrvku();
        okno.Okno().Prvky = &p.VsechnyPrvky;
        p.PridejOkno(&okno);
        // Steps of their own before the command: a redo tail a new step pushes out, or a
        // list at its limit that loses its oldest step.
        const int kroku = historie == tHistorie::Plna ? 50 : 3;
        for (int i = 0; i < kroku; ++i) p.Backup(&okno, nullptr, false);
        if (historie == tHistorie::SeKrokemVpred) p.Undo(&okno);
        p.EndOp();
        p.SetZmeneno(zmeneno);
    }
    ~tSituace() {
        p.Vyber.Clear();
        p.BodPrvek = nullptr;
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    tPorouchanyOdkaz *Pridej(double x) {
        auto *e = new tPorouchanyOdkaz(&p);
        e->X = x;
        e->Y = -x;
        const std::vector<tVrchol> v = Rada(5);
        e->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcBodKrivky | tcEditovatelna);
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
        return e;
    }
    void VyberDva() {
        p.Select(a[0], &okno, true);
        p.Select(a[2], &okno, true);
    }
    tStav Stav() const {
        tStav s;
        s.proud = ProudSeznamu(p.VsechnyPrvky);
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) s.ids.push_back(p.VsechnyPrvky[i]->IdPrvku());
        for (int i = 0; i < p.UndoZaznamy.Count(); ++i) s.kroky.push_back(p.UndoZaznamy[i]);
        s.aktPozice = p.UndoZaznamy.AktPozice;
        s.zmeneno = p.Zmeneno();
        for (int i = 0; i < p.Vyber.Count(); ++i) s.vyber.push_back(p.Vyber[i]->IdPrvku());
        if (p.BodPrvek) s.bodPrvek = p.BodPrvek->IdPrvku();
        s.bodCara = p.BodCara;
        s.bodBod = p.BodBod;
        return s;
    }
    // The selection holds elements of the list, not copies freed or left outside it.
    void OverVyberVSeznamu() const {
        for (int i = 0; i < p.Vyber.Count(); ++i) {
            const int k = p.VsechnyPrvky.NajdiPoradiPrvku(p.Vyber[i]->IdPrvku());
            ASSERT_GE(k, 0);
            EXPECT_EQ(p.VsechnyPrvky[k], p.Vyber[i]);
            EXPECT_NE(p.Vyber[i]->Sel, 0);
        }
        if (p.BodPrvek) EXPECT_GE(p.VsechnyPrvky.IndexOf(p.BodPrvek), 0);
    }

    tRegistracePrikazu registrace;
    tRegistracePoruch poruchy;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDialogyZaznam dialogy;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
    tPorouchanyOdkaz *a[3];
    tTestBod *bod;
};

void OverStejne(const tStav &pred, const tStav &po, bool vyberZustava) {
    EXPECT_EQ(po.proud, pred.proud);
    EXPECT_EQ(po.ids, pred.ids);
    EXPECT_EQ(po.kroky, pred.kroky);
    EXPECT_EQ(po.aktPozice, pred.aktPozice);
    EXPECT_EQ(po.zmeneno, pred.zmeneno);
    if (vyberZustava) EXPECT_EQ(po.vyber, pred.vyber);
    EXPECT_EQ(po.bodPrvek, pred.bodPrvek);
    EXPECT_EQ(po.bodCara, pred.bodCara);
    EXPECT_EQ(po.bodBod, pred.bodBod);
}

struct tPrikaz {
    const char *nazev;
    std::function<void(tSituace &)> priprava;
    std::function<void(tSituace &)> prikaz;
    // Whether the command leaves the selection alone until its step opens (a duplicate
    // clears it first, outside the step).
    bool vyberZustava = true;
};
} // namespace

TEST(TransakceUpravy, AFailureAnywhereInACommandPutsEverythingBack) {
    const tPrikaz prikazy[] = {
        {"flip", [](tSituace &s) { s.VyberDva(); }, [](tSituace &s) { s.p.PreklopitVodorovne(&s.okno); }},
        {"delete", [](tSituace &s) { s.VyberDva(); }, [](tSituace &s) { s.p.ZrusPrvky(&s.okno, &s.p.Vyber); }},
        {"duplicate", [](tSituace &s) { s.VyberDva(); }, [](tSituace &s) { s.p.Duplikovat(&s.okno); }, false},
        {"split", [](tSituace &s) { s.a[1]->AktivujBod(0, 2, &s.okno.Okno(), true); },
         [](tSituace &s) { s.p.RozdeleniPrvku(&s.okno); }},
        {"move",
         [](tSituace &s) {
             s.VyberDva();
             s.dialogy.posun = [](tPosunPrvkuData &d) { return d.PosunX = 2.5, d.PosunY = -1, true; };
         },
         [](tSituace &s) { s.p.PosunPrvku(&s.okno); }},
        // The properties dialog changes the elements itself before it fails.
        {"properties",
         [](tSituace &s) {
             s.VyberDva();
             s.dialogy.vlastnosti = [](uint16_t, tPrvky &prvky) {
                 for (int i = 0; i < prvky.Count(); ++i) {
                     tObjektHT *e = prvky.GetItem(i);
                     e->Move(e->GetX() + 1, e->GetY());
                     e->Changed(chPresun, 0, 0);
                 }
                 return 1;
             };
         },
         [](tSituace &s) { s.p.EDIT(&s.okno); }},
    };
    for (const tPrikaz &pr : prikazy) {
        SCOPED_TRACE(pr.nazev);
        // A run that completes: one new step, the project modified; it also counts the
        // points where the command calls into its elements.
        int bodu = 0;
        {
            tSituace s(tHistorie::SeKrokemVpred, false);
            pr.priprava(s);
            const tStav pred = s.Stav();
            gPoruchy = {};
            pr.prikaz(s);
            bodu = gPoruchy.volani;
            const tStav po = s.Stav();
            EXPECT_NE(po.proud, pred.proud);
            EXPECT_TRUE(po.zmeneno);
            ASSERT_EQ(po.kroky.size(), size_t(pred.aktPozice) + 1) << "the redo tail went, one step came";
            EXPECT_EQ(po.aktPozice, pred.aktPozice + 1);
            s.p.BodPrvek = nullptr;
            s.p.Undo(&s.okno);
            EXPECT_EQ(ProudSeznamu(s.p.VsechnyPrvky), pred.proud);
        }
        ASSERT_GE(bodu, 2) << "the table needs commands that call into their elements";
        for (const tHistorie historie : {tHistorie::SeKrokemVpred, tHistorie::Plna})
            for (int k = 0; k < bodu; ++k) {
                SCOPED_TRACE(testing::Message() << (historie == tHistorie::Plna ? "full list" : "redo tail")
                                                << ", failing at call " << k);
                tSituace s(historie, historie == tHistorie::Plna);
                pr.priprava(s);
                const tStav pred = s.Stav();
                gPoruchy = {};
                gPoruchy.selzeNa = k;
                EXPECT_THROW(pr.prikaz(s), ExHortana);
                OverStejne(pred, s.Stav(), pr.vyberZustava);
                s.OverVyberVSeznamu();
                // The list still undoes what came before.
                if (historie == tHistorie::Plna) {
                    s.p.Undo(&s.okno);
                    EXPECT_EQ(s.p.UndoZaznamy.AktPozice, 49);
                }
            }
    }
}

// Steps that end without a change: cancelled dialogs give back the undo list with its redo
// tail and do not touch the elements or the flag.
TEST(TransakceUpravy, ACommandThatChangesNothingLeavesTheUndoListAsItWas) {
    const tPrikaz prikazy[] = {
        {"properties cancelled", [](tSituace &s) { s.VyberDva(); }, [](tSituace &s) { s.p.EDIT(&s.okno); }},
        {"line style cancelled", [](tSituace &s) { s.VyberDva(); }, [](tSituace &s) { s.p.EditBarvaCara(&s.okno); }},
    };
    for (const tPrikaz &pr : prikazy) {
        SCOPED_TRACE(pr.nazev);
        tSituace s(tHistorie::SeKrokemVpred, false);
        pr.priprava(s);
        std::vector<tObjektHT *> prvky;
        for (int i = 0; i < s.p.VsechnyPrvky.Count(); ++i) prvky.push_back(s.p.VsechnyPrvky[i]);
        const tStav pred = s.Stav();
        gPoruchy = {};
        pr.prikaz(s);
        OverStejne(pred, s.Stav(), true);
        for (int i = 0; i < s.p.VsechnyPrvky.Count(); ++i) EXPECT_EQ(s.p.VsechnyPrvky[i], prvky[size_t(i)]) << i;
        // The step that could be redone is still there.
        s.p.Redo(&s.okno);
        EXPECT_EQ(s.p.UndoZaznamy.AktPozice, 3);
    }
}

// A drag holds its step from the press to the release: finished, it is one step that undo
// takes back; dropped while open (an error left the handler), the elements come back.
TEST(TransakceUpravy, ADragHoldsItsStepUntilItEnds) {
    const struct {
        const char *nazev;
        tTypTazeni druh;
        std::function<void(tSituace &, tTazeni &)> tahni;
    } tazeni[] = {
        {"move", taTahne,
         [](tSituace &s, tTazeni &t) {
             t.OtevriUpravu(s.p, &s.okno);
             t.PresunZacal(0, 0);
             t.ZacalMenit();
             t.PresunProbiha(3, 4);
         }},
        {"rotate", taOtaci,
         [](tSituace &s, tTazeni &t) {
             t.OtevriUpravu(s.p, &s.okno);
             t.OtaceniZacalo(0, 0, 0);
             t.ZacalMenit();
             t.OtaceniProbiha(5, 5, 0);
         }},
        {"vertex", taTahneBod,
         [](tSituace &s, tTazeni &t) {
             t.OtevriUpravu(s.p, &s.okno, s.a[0]);
             s.a[0]->AktivujBod(0, 1, &s.okno.Okno(), true);
             t.PresunBoduZacal(s.a[0], 0, 1, 1, 1);
             t.PresunBoduProbiha(3, 7, 0);
         }},
    };
    for (const auto &d : tazeni) {
        for (const bool dokoncit : {true, false}) {
            SCOPED_TRACE(testing::Message() << d.nazev << (dokoncit ? ", finished" : ", dropped"));
            tSituace s(tHistorie::SeKrokemVpred, false);
            s.VyberDva();
            const tStav pred = s.Stav();
            gPoruchy = {};
            {
                tTazeni t;
                t.Tahne = d.druh;
                t.Zdroj = t.Cil = &s.okno.Okno();
                d.tahni(s, t);
                ASSERT_NE(ProudSeznamu(s.p.VsechnyPrvky), pred.proud);
                if (dokoncit) {
                    if (d.druh == taTahne) t.PresunDokoncen();
                    if (d.druh == taOtaci) t.OtaceniDokonceno();
                    if (d.druh == taTahneBod) t.PresunBoduDokoncen();
                    EXPECT_EQ(t.Uprava.get(), nullptr);
                }
            }
            if (!dokoncit) {
                OverStejne(pred, s.Stav(), true);
                s.OverVyberVSeznamu();
                continue;
            }
            EXPECT_TRUE(s.p.Zmeneno());
            ASSERT_EQ(s.p.UndoZaznamy.Count(), pred.aktPozice + 1);
            s.p.BodPrvek = nullptr;
            s.p.Undo(&s.okno);
            EXPECT_EQ(ProudSeznamu(s.p.VsechnyPrvky), pred.proud);
        }
    }
}

// A project that goes away while a drag of it is open leaves nothing for the drag to undo.
TEST(TransakceUpravy, AProjectClosedDuringADragIsLeftAlone) {
    tTazeni &t = TazeniGlobal();
    {
        tSituace s(tHistorie::SeKrokemVpred, false);
        s.VyberDva();
        t.OtevriUpravu(s.p, &s.okno);
        ASSERT_NE(t.Uprava.get(), nullptr);
    }
    EXPECT_EQ(t.Uprava.get(), nullptr);
}
