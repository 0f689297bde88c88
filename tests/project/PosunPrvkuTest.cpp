// Typed moves, turns, resizes and alignment; the underlays and terrains taken along come back
// with the same undo step.
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "PrikazyPomocne.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "exchange/geodesy/Souradnice.h"
#include "project/PodkladyDxf.h"

namespace {
// The attached underlays as the project sees them: offsets and divisor of each.
class tDxfZaznam : public tPodkladyDxf {
public:
    void Put(TStream &) const override {}
    void Get(TStream &) override {}
    int Count() const override { return 1; }
    bool PovolitZobrazeni() const override { return zobrazit; }
    void SetPovolitZobrazeni(bool a) override { zobrazit = a; }
    void ZOBRAZ_SPEC(tPlatno *, bool, QObject *, bool &) override {}
    void Zobraz_GL(tPlatno *, QObject *, bool &) override {}
    // The offsets run against the move: from (4, -2), a move by (2, -3) gives (2, 1).
    void Posun(double dx, double dy) override {
        x -= dx;
        y -= dy;
    }
    // Scaling by k divides the divisor and multiplies the offsets, so k = 2 turns divisor 1 and
    // offset 4 into 0.5 and 8. Zero is ignored, since dividing by it would leave no usable
    // divisor.
    void ZmenVelikost(double k) override {
        if (k == 0) return;
        delitel /= k;
        x *= k;
        y *= k;
    }
    // The state undo writes down and puts back: the three numbers' bytes.
    QByteArray StavPodkladu(int) const override {
        // The byte array makes its own copy of the numbers, so it stays valid after the local
        // array is gone. The order x, y, divisor must match the function that puts the state back.
        const double v[3] = {x, y, delitel};
        return QByteArray(reinterpret_cast<const char *>(v), sizeof v);
    }
    void NastavStavPodkladu(int, const QByteArray &a) override {
        double v[3];
        // A state of any other length is ignored and the present values stay, so the copy below
        // cannot read past the end of the data.
        if (a.size() != sizeof v) return;
        std::memcpy(v, a.constData(), sizeof v);
        x = v[0], y = v[1], delitel = v[2];
    }
    bool zobrazit = true;
    // Offsets that are neither zero nor equal make a wrong sign or swapped axes visible in the
    // results.
    double x = 4, y = -2, delitel = 1;
};

// A terrain that counts its whole-terrain changes.
class tTerenZaznam : public tTestObjekt, public ITerenCely {
public:
    using tTestObjekt::tTestObjekt;
    void PosunCelyTeren0(double dx, double dy) override {
        bx += dx;
        by += dy;
    }
    // Only the angle is summed and the centre is ignored, so these tests do not check which centre
    // the terrain is turned about.
    void OtocCelyTeren0(double u, double, double) override { uhel += u; }
    void ZmenaVelikostiCelyTeren0(double k) override { meritko *= k; }
    // These four numbers serve as the terrain's saved state, and the setter below reads them in
    // the same order. It ignores a list of any other length.
    std::vector<double> PolohyBodu() const override { return {bx, by, uhel, meritko}; }
    void NastavPolohyBodu(const std::vector<double> &v) override {
        if (v.size() == 4) bx = v[0], by = v[1], uhel = v[2], meritko = v[3];
    }
    double bx = 0, by = 0, uhel = 0, meritko = 1;
};

class PosunPrvku_ : public ::testing::Test {
public:
    // Sets up one underlay, one terrain and two selected points, a at (1, 1) and b at (5, 3). The
    // raw underlay pointer is taken before ownership moves to the project, because the local
    // pointer is empty afterwards.
    PosunPrvku_() {
        auto dxf = std::make_unique<tDxfZaznam>();
        podklady = dxf.get();
        p.PripojeneDXF = std::move(dxf);
        teren = new tTerenZaznam(&p);
        p.Teren.Add(teren);
        a = PridejBod(p, 1, 1);
        b = PridejBod(p, 5, 3);
        okno.Okno().Prvky = &p.VsechnyPrvky;
        p.Select(a, &okno, true);
        p.Select(b, &okno, true);
    }
    // The selection is emptied first, so that it does not refer to elements already freed.
    ~PosunPrvku_() override {
        p.Vyber.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
        p.Teren.FreeObjectsAndClear();
    }
    tRegistracePrikazu registrace;
    tHlavniOknoZaznam hlavni;
    tZaznamDialogu zpravy;
    tDialogyZaznam dialogy;
    tProjekt p;
    tFormularZaznam okno{&p, toPudorys};
    tDxfZaznam *podklady;
    tTerenZaznam *teren;
    // Plain pointers that own nothing. After an undo the tests look an element up in the project's
    // list again instead of reading it through these.
    tTestBod *a, *b;
};
} // namespace

TEST_F(PosunPrvku_, MoveWithUnderlaysAndTerrainIsOneUndoStep) {
    // The handler plays the user: it fills in the dialog's data and returns true to confirm it.
    dialogy.posun = [](tPosunPrvkuData &d) {
        d.PosunX = 2;
        d.PosunY = -3;
        d.PosunoutDxf = d.PosunoutTeren = true;
        return true;
    };
    p.PosunPrvku(&okno);
    EXPECT_EQ(a->X, 3);
    EXPECT_EQ(b->Y, 0);
    EXPECT_EQ(podklady->x, 2);  // the negative of the move
    EXPECT_EQ(podklady->y, 1);
    EXPECT_EQ(teren->bx, 2);
    EXPECT_EQ(okno.prekresleni.back(), coPozadi);
    // The elements, the underlay and the terrain all changed, yet a single undo has to bring all
    // of them back.
    EXPECT_EQ(p.UndoZaznamy.Count(), 1);
    p.Undo(&okno);
    EXPECT_EQ(podklady->x, 4);
    EXPECT_EQ(podklady->y, -2);
    EXPECT_EQ(teren->bx, 0);
    // The element is read from the project's list here and not through a, whose object need not be
    // the one in the list after an undo.
    EXPECT_EQ(p.VsechnyPrvky[0]->GetX(), 1);
    p.Redo(&okno);
    EXPECT_EQ(podklady->x, 2);
    EXPECT_EQ(teren->bx, 2);
}

TEST_F(PosunPrvku_, ResizeByTwoHalvesTheDivisorAndDoublesTheOffsets) {
    dialogy.velikost = [](tZmenaVelikostiPrvkuData &d) {
        d.Koeficient = 2;
        d.ZmenaVelikostiDxf = d.ZmenaVelikostiTeren = true;
        return true;
    };
    p.ZmenaVelikostiPrvku(&okno);
    // The divisor goes from 1 to 1 / 2 = 0.5 and the offset from 4 to 4 * 2 = 8. Undo must restore
    // both, along with the terrain's scale.
    EXPECT_EQ(podklady->delitel, 0.5);
    EXPECT_EQ(podklady->x, 8);
    EXPECT_EQ(teren->meritko, 2);
    p.Undo(&okno);
    EXPECT_EQ(podklady->delitel, 1);
    EXPECT_EQ(podklady->x, 4);
    EXPECT_EQ(teren->meritko, 1);
}

TEST_F(PosunPrvku_, RotationLeavesAttachedMapsWhereTheyAre) {
    auto *mapa = new tTestBod(&p);
    mapa->kod = kpPripojenaMapa;
    mapa->X = 10;
    mapa->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(mapa);
    // The map is selected together with the points, so it stays in place because of its kind and
    // not because it was left out of the selection.
    p.Select(mapa, &okno, true);
    dialogy.otoceni = [](tOtoceniPrvkuData &d) {
        d.UhelStupnu = 90;
        d.OtocitTeren = true;
        return true;
    };
    p.OtoceniPrvku(&okno);
    // A quarter turn about the origin takes (1, 1) to (-1, 1). The tolerance allows for rounding
    // in the sine and cosine.
    EXPECT_NEAR(a->X, -1, 1e-12);
    EXPECT_NEAR(a->Y, 1, 1e-12);
    EXPECT_NEAR(a->Uhel, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(mapa->X, 10);
    EXPECT_EQ(mapa->Uhel, 0);
    EXPECT_NEAR(teren->uhel, std::numbers::pi / 2, 1e-12);
    p.Undo(&okno);
    EXPECT_NEAR(teren->uhel, 0, 1e-12);
}

TEST_F(PosunPrvku_, AlignmentMovesByTheEnvelopeDifference) {
    // The point a stays put and b comes to it. The three horizontal ways agree because both points
    // have the same extent: b moves by 1 - 5 = -4 in x and keeps y = 3. The vertical ways move it
    // by 1 - 3 = -2 in y.
    const struct {
        tZpusobZarovnani z;
        double x, y;
    } pripady[] = {{zzZarovnaniDoleva, 1, 3}, {zzZarovnaniDoprava, 1, 3}, {zzZarovnaniVodorovneNaStred, 1, 3},
                   {zzZarovnaniNahoru, 5, 1}, {zzZarovnaniDolu, 5, 1}, {zzZarovnaniSvisleNaStred, 5, 1}};
    for (const auto &c : pripady) {
        // Each case moves b, so it is put back at (5, 3) for the next one to have something to
        // align.
        b->X = 5;
        b->Y = 3;
        p.ZarovnaniPrvkuNavzajem(&okno, c.z);
        EXPECT_EQ(b->X, c.x) << int(c.z);
        EXPECT_EQ(b->Y, c.y) << int(c.z);
        EXPECT_EQ(a->X, 1);
    }
    EXPECT_TRUE(p.Zmeneno());
    // Already in line (the last case left them so): nothing moves and no empty step is left
    // for Ctrl+Z.
    const int kroku = p.UndoZaznamy.Count();
    p.ZarovnaniPrvkuNavzajem(&okno, zzZarovnaniSvisleNaStred);
    EXPECT_EQ(b->Y, 1);
    EXPECT_EQ(p.UndoZaznamy.Count(), kroku);
    // One element only: the warning.
    p.Select(b, &okno, false);
    p.ZarovnaniPrvkuNavzajem(&okno, zzZarovnaniDoleva);
    EXPECT_EQ(zpravy.Texty(), QStringList{"Nejsou vybrané alespoň 2 prvky."});
}

TEST_F(PosunPrvku_, GpsMoveNeedsExactlyOneElement) {
    // The fixture has two elements selected, so the command must stop with its message and leave
    // no undo step.
    p.PresunPrvekDleGps(&okno);
    EXPECT_EQ(zpravy.Texty(),
              QStringList{"Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek."});
    EXPECT_EQ(p.UndoZaznamy.Count(), 0);
}

// Plan metres to WGS 84 and back lands within a millimetre, and the move command puts the one
// selected element there; without the plot's reference position nothing moves.
TEST_F(PosunPrvku_, GpsMovePutsTheElementAtThePosition) {
    tPrevodSouradnicProjektu prevod;
    // The converter is a local object, so the previous one is kept and registered again at the end
    // of the test.
    IPrevodSouradnic *puvodni = SluzbyProjektu::NastavPrevodSouradnic(&prevod);
    const struct {
        double refSirka, refDelka, x, y;
    } pripady[] = {{50.08, 14.42, 0, 0}, {50.08, 14.42, 123.4, -56.7}, {49.2, 16.6, -2500, 1800},
                   {-33.9, 151.2, 40, 75}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.x);
        double sirka = 0, delka = 0, x = 0, y = 0;
        ASSERT_TRUE(PosunMetryNaWgs84(sirka, delka, c.refSirka, c.refDelka, c.x, c.y));
        ASSERT_TRUE(prevod.Wgs84NaPlan(sirka, delka, c.refSirka, c.refDelka, x, y));
        EXPECT_NEAR(x, c.x, 1e-3);
        EXPECT_NEAR(y, c.y, 1e-3);
    }
    double x = 0, y = 0;
    // A reference position of 0, 0 counts as not set, and the conversion reports failure.
    EXPECT_FALSE(prevod.Wgs84NaPlan(50, 14, 0, 0, x, y));

    p.Select(b, &okno, false);
    hlavni.maPolohu = true;
    // The reported position is worked out from plan point (30, -20), so the element has to land
    // there whatever its own coordinates were.
    ASSERT_TRUE(PosunMetryNaWgs84(hlavni.sirka, hlavni.delka, 50.08, 14.42, 30, -20));
    // No reference position: no step, no move.
    p.PresunPrvekDleGps(&okno);
    EXPECT_EQ(p.UndoZaznamy.Count(), 0);
    EXPECT_EQ(a->X, 1);
    p.Vykres.GpsPoziceSirka = 50.08;
    p.Vykres.GpsPoziceDelka = 14.42;
    p.PresunPrvekDleGps(&okno);
    // The element is put at the position and not shifted by it: x goes from 1 to 30, not to 31.
    // The unselected b stays where it was.
    EXPECT_NEAR(a->X, 30, 1e-3);
    EXPECT_NEAR(a->Y, -20, 1e-3);
    EXPECT_EQ(b->X, 5);
    EXPECT_EQ(p.UndoZaznamy.Count(), 1);
    EXPECT_TRUE(p.Zmeneno());
    // The id is noted before the undo, so that the element can be found again in the list without
    // going through the old pointer.
    const int32_t id = a->IdPrvku();
    p.Undo(&okno);
    ASSERT_NE(p.VsechnyPrvky.NajdiPrvek(id), nullptr);
    EXPECT_EQ(p.VsechnyPrvky.NajdiPrvek(id)->GetX(), 1);
    SluzbyProjektu::NastavPrevodSouradnic(puvodni);
}
