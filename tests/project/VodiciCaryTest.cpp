// Guide lines: their stored record, snapping to lines and crossings, drawing and the
// project's add, rotate and remove commands.
#include <gtest/gtest.h>

#include <cmath>

#include "ZaznamyPomocne.h"
#include "canvas/PlatnoDat.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/VodiciCary.h"
#include "common/Registrovano.h"

namespace {

// d is the distance of the parallels from the centre and obe asks for both sides. With d = 2 and
// both sides the lines are y = 2 and y = -2; with d = 0 they coincide and count as one.
std::unique_ptr<tVodiciCaraVodorovnaPrimka> Vodorovna(double cx, double cy, double d, bool obe) {
    auto c = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    c->NastavStred(cx, cy);
    c->fVzdalenost = d;
    c->fObeStrany = obe;
    return c;
}
std::unique_ptr<tVodiciCaraSvislaPrimka> Svisla(double cx, double cy, double d, bool obe) {
    auto c = std::make_unique<tVodiciCaraSvislaPrimka>();
    c->NastavStred(cx, cy);
    c->fVzdalenost = d;
    c->fObeStrany = obe;
    return c;
}
// Here obe adds the line mirrored to the opposite angle, while a distance gives both parallels by
// itself. So 30 degrees with d = 1 makes two lines, and four when mirrored.
std::unique_ptr<tVodiciCaraSikmaPrimka> Sikma(double cx, double cy, double uhel, double d, bool obe) {
    auto c = std::make_unique<tVodiciCaraSikmaPrimka>();
    c->NastavStred(cx, cy);
    c->fUhel = uhel;
    c->fVzdalenost = d;
    c->fObeStrany = obe;
    return c;
}
std::unique_ptr<tVodiciCaraKruznice> Kruznice(double cx, double cy, double r) {
    auto c = std::make_unique<tVodiciCaraKruznice>();
    c->NastavStred(cx, cy);
    c->fPolomer = r;
    return c;
}

// DejRovnicePrimek returns its lines together with marks of which ones are present, so the marks
// are counted, not the entries.
int PocetPritomnych(const tVodiciCara &c) {
    const auto r = c.DejRovnicePrimek();
    return int(std::count(r.Pritomna.begin(), r.Pritomna.end(), true));
}

// Draws a line on the recording canvas and returns the lines drawn.
std::vector<tZaznamovyCanvas::tZaznam> Nakresli(const tVodiciCara &c) {
    tPlatno p;
    tZaznamovyCanvas *canvas = NastavZaznamovePlatno(p);
    c.Zobraz(&p);
    return canvas->Druhu(QStringLiteral("Line"));
}

} // namespace

TEST(VodiciCary, PocetCarPodleDruhuAVzdalenosti) {
    struct Pripad {
        const char *nazev;
        std::unique_ptr<tVodiciCara> cara;
        int kPrichyceni;  // lines offered for snapping and crossings
        int kKresleni;    // lines drawn
    };
    // The last rows bracket two separate tolerances near the horizontal. At 0.01 degrees the
    // mirrored line is offered for snapping but not drawn, at 0.05 it is both, and 0.00005 beyond
    // 180 it is neither. At 90 degrees the mirrored line falls on the first one, yet both are
    // counted.
    Pripad pripady[] = {
        {"vodorovna d=0 obe strany", Vodorovna(0, 0, 0, true), 1, 1},
        {"vodorovna d=2 obe strany", Vodorovna(0, 0, 2, true), 2, 2},
        {"vodorovna d=2 jedna strana", Vodorovna(0, 0, 2, false), 1, 1},
        {"svisla d=3 obe strany", Svisla(0, 0, 3, true), 2, 2},
        {"sikma d=0 bez zrcadleni", Sikma(0, 0, 30, 0, false), 1, 1},
        {"sikma 30 st zrcadlena", Sikma(0, 0, 30, 0, true), 2, 2},
        {"sikma 30 st d=1 zrcadlena", Sikma(0, 0, 30, 1, true), 4, 4},
        {"sikma d=1 bez zrcadleni ma obe rovnobezky", Sikma(0, 0, 30, 1, false), 2, 2},
        {"sikma 0 st zrcadlena", Sikma(0, 0, 0, 0, true), 1, 1},
        {"sikma 180 st zrcadlena", Sikma(0, 0, 180, 0, true), 1, 1},
        {"sikma 90 st zrcadlena (splyva)", Sikma(0, 0, 90, 0, true), 2, 2},
        {"sikma 0,01 st: nabizi, nekresli", Sikma(0, 0, 0.01, 0, true), 2, 1},
        {"sikma 0,05 st: nabizi i kresli", Sikma(0, 0, 0.05, 0, true), 2, 2},
        {"sikma 180,00005 st: ani jedno", Sikma(0, 0, 180.00005, 0, true), 1, 1},
    };
    // The cases own their lines through unique_ptr and cannot be copied, hence the reference.
    for (auto &c : pripady) {
        EXPECT_EQ(PocetPritomnych(*c.cara), c.kPrichyceni) << c.nazev;
        EXPECT_EQ(int(Nakresli(*c.cara).size()), c.kKresleni) << c.nazev;
    }
}

TEST(VodiciCary, KresliOriznuteUseckyPulovouPruhlednostiASirkou1) {
    tProjekt projekt;
    tVodiciCary cary;
    cary.Add(Vodorovna(10, 20, 0, true));
    cary.Add(Sikma(0, 0, 45, 0, false));
    cary.Add(Kruznice(5, 5, 0));
    cary.Add(Kruznice(0, 0, 50));
    tPlatno p;
    tZaznamovyCanvas *canvas = NastavZaznamovePlatno(p);
    // Opacity and pen width start at values that differ from those expected while drawing: 0.8 has
    // to be halved to 0.4, and the width of 7 replaced by 1.
    canvas->SetOpacity(0.8f);
    canvas->XXPen.SetWidth(7);
    cary.Kresli(&p);
    EXPECT_FLOAT_EQ(canvas->Opacity(), 0.8f);  // restored

    const auto cary2 = canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary2.size(), 2u);
    // Plan y = 20 is device y = 130; trimmed to the visible 400 px, not 2e6 long.
    EXPECT_EQ(cary2[0].Body[0], QPointF(0, 130));
    EXPECT_EQ(cary2[0].Body[1], QPointF(400, 130));
    // Goes through all records, so the ellipses have to keep to the same opacity and width as the
    // lines.
    for (const auto &z : canvas->Zaznamy()) {
        EXPECT_FLOAT_EQ(z.Kryti, 0.4f) << z.Radek.toStdString();
        EXPECT_FLOAT_EQ(z.SirkaPera, 1.0f) << z.Radek.toStdString();
    }
    // The diagonal ends on the limits of the visible area.
    for (const QPointF &b : cary2[1].Body) {
        EXPECT_GE(b.x(), -1e-6);
        EXPECT_LE(b.x(), 400 + 1e-6);
    }
    // A circle of radius 0 is an empty ellipse; the real circle is drawn unfilled.
    const auto elipsy = canvas->Druhu(QStringLiteral("Ellipse"));
    ASSERT_EQ(elipsy.size(), 2u);
    EXPECT_EQ(elipsy[1].StylStetce, bsClear);
    // On this canvas the plan origin is at device (200, 150) and y runs upwards in the plan. The
    // plan corner (-50, -50) is therefore (200 - 50, 150 + 50).
    EXPECT_EQ(elipsy[1].Body[0], QPointF(150, 200));  // corner (-50, -50)
}

TEST(VodiciCary, BarvaPodlePozadi) {
    // For a palette colour that is neither black nor white the two cases read simply: on black the
    // lines take colour 75, and on a background of colour 75 itself they turn white so as to stay
    // visible.
    const TColor c75 = Barva::Paleta[75];
    struct {
        TColor pozadi, ocekavana;
    } pripady[] = {{c75 == 0 ? 1 : 0, c75 == 0xFFFFFF ? (c75 == 0 ? 1 : 0) : c75},
                   {c75, c75 == 0xFFFFFF ? c75 : 0xFFFFFF}};
    for (const auto &c : pripady) {
        tPlatno p;
        tZaznamovyCanvas *canvas = NastavZaznamovePlatno(p);
        p.Pozadi = c.pozadi;
        tVodiciCara::NastavBarvu(&p);
        EXPECT_EQ(canvas->XXPen.Color(), c.ocekavana);
    }
}

TEST(VodiciCary, NejblizsiBodCary) {
    struct Pripad {
        const char *nazev;
        std::unique_ptr<tVodiciCara> cara;
        tBod bod;
        tBod ocekavany;
    };
    Pripad pripady[] = {
        {"vodorovna druha strana", Vodorovna(0, 0, 2, true), {5, -1.5}, {5, -2}},
        {"svisla", Svisla(1, 0, 0, false), {4, 7}, {1, 7}},
        {"sikma 45", Sikma(0, 0, 45, 0, false), {2, 0}, {1, 1}},
        // 0.1 off the mirrored line at -30 degrees, along its normal (sin 30, cos 30)
        {"sikma zrcadlena -30", Sikma(0, 0, 30, 0, true),
         {std::cos(-M_PI / 6) * 4 + 0.05, std::sin(-M_PI / 6) * 4 + 0.1 * std::cos(M_PI / 6)},
         {std::cos(-M_PI / 6) * 4, std::sin(-M_PI / 6) * 4}},
        {"kruznice", Kruznice(0, 0, 5), {3, 4.5}, {3 * 5 / std::hypot(3, 4.5), 4.5 * 5 / std::hypot(3, 4.5)}},
        {"kruznice ze stredu", Kruznice(1, 1, 2), {1, 1}, {1, 3}},
        {"kruznice r=0 nabizi stred", Kruznice(2, 2, 0), {3, 2}, {2, 2}},
    };
    for (auto &c : pripady) {
        // x, y and lim go in and come out. lim is a squared distance, and -99 shows whether the
        // point was written at all.
        double x = -99, y = -99, lim = 100;
        c.cara->ZkusPrichytit(x, y, lim, c.bod.xx, c.bod.yy);
        EXPECT_NEAR(x, c.ocekavany.xx, 1e-9) << c.nazev;
        EXPECT_NEAR(y, c.ocekavany.yy, 1e-9) << c.nazev;
        // The limit returned belongs to the point found. For the line at 45 degrees, (2, 0) goes
        // to (1, 1) and lim becomes 1 + 1 = 2, so the next line tried has to be nearer than that.
        EXPECT_NEAR(lim, std::pow(c.bod.xx - x, 2) + std::pow(c.bod.yy - y, 2), 1e-9) << c.nazev;
    }
    // A limit already smaller than the distance keeps the caller's point.
    double x = 7, y = 7, lim = 0.1;
    Vodorovna(0, 0, 0, false)->ZkusPrichytit(x, y, lim, 0, 1);
    EXPECT_EQ(x, 7);
    // The line y = 0 is at a squared distance of 1 from (0, 1), more than the limit of 0.1, so
    // neither the point nor the limit may change.
    EXPECT_EQ(lim, 0.1);
}

TEST(VodiciCary, Pruseciky) {
    struct Pripad {
        const char *nazev;
        std::vector<std::unique_ptr<tVodiciCara>> cary;
        tBod bod;
        bool nalezen;
        tBod ocekavany;
    };
    std::vector<Pripad> pripady;
    // Takes the lines as separate arguments and moves them in one by one, because a vector of
    // unique_ptr cannot be filled from an initializer list.
    auto pridej = [&](const char *n, tBod bod, bool nalezen, tBod ocek, auto... cary) {
        Pripad p{n, {}, bod, nalezen, ocek};
        (p.cary.push_back(std::move(cary)), ...);
        pripady.push_back(std::move(p));
    };
    // One oblique line here stands for four straight ones that do cross each other, but crossings
    // are looked for only when there is a second guide line.
    pridej("jedna cara nema pruseciky", tBod{0, 0}, false, tBod{}, Sikma(0, 0, 30, 1, true));
    pridej("vodorovna a svisla", tBod{2.5, 3.5}, true, tBod{2, 3}, Vodorovna(0, 3, 0, false), Svisla(2, 0, 0, false));
    // The two lines at +-30 degrees through C cross at C once a second straight line exists.
    pridej("zrcadlena sikma krizi ve stredu", tBod{1.1, 1.9}, true, tBod{1, 2}, Sikma(1, 2, 30, 0, true),
           Vodorovna(0, 100, 0, false));
    // The line meets the circle at (-5, 0) and (5, 0); the one nearer to the point (5, 1) has to
    // win.
    pridej("primka a kruznice", tBod{5, 1}, true, tBod{5, 0}, Vodorovna(0, 0, 0, false), Kruznice(0, 0, 5));
    // The centres are 8 apart and the radii add up to 5 + 3 = 8, so the circles share the single
    // point (5, 0), where rounding could easily lose it.
    pridej("dotykajici se kruznice", tBod{4, 1}, true, tBod{5, 0}, Kruznice(0, 0, 5), Kruznice(8, 0, 3));
    pridej("soustredne kruznice", tBod{0, 0}, false, tBod{}, Kruznice(0, 0, 5), Kruznice(0, 0, 3));
    pridej("kruznice r=0 nekrizi", tBod{0, 0}, false, tBod{}, Kruznice(0, 0, 0), Vodorovna(0, 0, 0, false));
    for (auto &c : pripady) {
        tVodiciCary cary;
        for (auto &k : c.cary) cary.Add(std::move(k));
        double x = -99, y = -99, lim = 5;
        cary.ZkusPrichytitKPrusecikuCar(x, y, lim, c.bod.xx, c.bod.yy);
        if (!c.nalezen) {
            // Without a crossing the limit comes back as 1e20 in place of the caller's 5, while x
            // keeps its value. A caller must therefore not take the limit returned as its own.
            EXPECT_EQ(lim, 1e20) << c.nazev;
            EXPECT_EQ(x, -99) << c.nazev;
            continue;
        }
        EXPECT_NEAR(x, c.ocekavany.xx, 1e-6) << c.nazev;
        EXPECT_NEAR(y, c.ocekavany.yy, 1e-6) << c.nazev;
    }
}

class VodiciCaryProjektu : public ::testing::Test {
protected:
    // A window of the project that answers only what guide lines ask of it.
    class tOknoTest : public IFormularOkna {
    public:
        // The window is a plain member of the test, so the fixture can set its project directly.
        tOkno &Okno() override { return fOkno; }
        void VyvolejPrekresleni(tCastiObrazu) override {}
        void PrepocitejPlatno(bool) override {}
        void Prekresli() override { ++prekresleni; }
        void Uvolni() override {}
        tOkno fOkno;
        int prekresleni = 0;
    };
    // A dialog that answers by itself. Nastav remembers the line to edit, and Proved writes the
    // distance and returns the answer set in advance.
    class tDialogTest : public iEditaceVodiciCary {
    public:
        tDialogTest(bool ok, double d, int *pocet) : fOk(ok), fD(d), fPocet(pocet) {}
        void Nastav(tVodiciCara *c, tProjekt *) override { fCara = c; }
        bool Proved() override {
            ++*fPocet;
            // The value is written even when the answer is a cancel, so the command has to drop
            // the changed line itself.
            if (auto *h = dynamic_cast<tVodiciCaraVodorovnaPrimka *>(fCara)) h->fVzdalenost = fD;
            return fOk;
        }
        bool fOk;
        double fD;
        // The count lies outside the dialog, because a new dialog is made for each use and is gone
        // when the test looks.
        int *fPocet;
        tVodiciCara *fCara = nullptr;
    };

    void SetUp() override {
        // The creator has to be registered before the project below is constructed, so that the
        // project gets its list of guide lines. The former creator is kept for TearDown.
        fStary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                 [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
        fProjekt = std::make_unique<tProjekt>();
        fOkno.fOkno.Projekt = fProjekt.get();
        fProjekt->PridejOkno(&fOkno);
        // The lambda reads shift at the time of the question, so a test can press and release the
        // key by setting the member.
        fShift = VodiciCaryDat::NastavDotazShift([this] { return shift; });
    }
    void TearDown() override {
        // fOkno is declared after fProjekt and is therefore destroyed first. The project must let
        // go of the window while it still exists.
        fProjekt->OdeberOkno(&fOkno);
        // The test's own query captures this and would point at a dead fixture if it stayed
        // registered.
        VodiciCaryDat::NastavDotazShift(fShift);
        // An empty creator removes the dialog, whose lambda refers to local variables of the test
        // that registered it.
        VodiciCaryDat::RegistrujDialog(vCaraVodorovnaPrimka, {});
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, fStary);
    }
    // Dereferences without a check, so it may be used only while the project has its list.
    tVodiciCary &Cary() { return *VodiciCary::DejProjektu(fProjekt.get()); }

    tTvurceZaznamu fStary;
    std::function<bool()> fShift;
    std::unique_ptr<tProjekt> fProjekt;
    tOknoTest fOkno;
    bool shift = false;
};

TEST_F(VodiciCaryProjektu, PridaniNahradiStarouCaruLeddaSeShiftem) {
    ASSERT_NE(VodiciCary::DejProjektu(fProjekt.get()), nullptr);
    VodiciCary::PridejVodiciCaru(fProjekt.get(), &fOkno, nullptr, vCaraVodorovnaPrimka);
    VodiciCary::PridejVodiciCaru(fProjekt.get(), &fOkno, nullptr, vCaraVodorovnaPrimka);
    EXPECT_EQ(Cary().Count(), 1);  // default maximum of 1
    shift = true;
    VodiciCary::PridejVodiciCaru(fProjekt.get(), &fOkno, nullptr, vCaraVodorovnaPrimka);
    EXPECT_EQ(Cary().Count(), 2);
    shift = false;
    // Three oblique lines with a maximum of 2: the oldest goes.
    for (double u : {10, 20, 30}) {
        VodiciCary::PridejVodiciCaru(fProjekt.get(), &fOkno, nullptr, vCaraSikmaPrimka);
        // The new line is the last in the list. It gets its angle only now, so that the three
        // lines can be told apart by it.
        static_cast<tVodiciCaraSikmaPrimka *>(Cary().GetItem(Cary().Count() - 1))->fUhel = u;
    }
    std::vector<double> uhly;
    for (int i = 0; i < Cary().Count(); ++i)
        if (auto *s = dynamic_cast<tVodiciCaraSikmaPrimka *>(Cary().GetItem(i))) uhly.push_back(s->fUhel);
    // Adding the third line pushed out the one at 10 degrees, and the remaining two keep the order
    // in which they were added. The horizontal lines are skipped, as the maximum is held per kind.
    EXPECT_EQ(uhly, (std::vector<double>{20, 30}));
    EXPECT_GT(fOkno.prekresleni, 0);
}

TEST_F(VodiciCaryProjektu, DialogOkAZruseni) {
    int pocet = 0;
    bool ok = false;
    // ok is captured by reference, so the change to true below also applies to the dialogs made
    // later.
    VodiciCaryDat::RegistrujDialog(vCaraVodorovnaPrimka,
                                   [&] { return std::make_unique<tDialogTest>(ok, 2.5, &pocet); });
    VodiciCary::PridejVodiciCaru(fProjekt.get(), &fOkno, nullptr, vCaraVodorovnaPrimka);
    EXPECT_EQ(pocet, 1);
    EXPECT_EQ(Cary().Count(), 0);  // cancelled
    ok = true;
    VodiciCary::PridejVodiciCaru(fProjekt.get(), &fOkno, nullptr, vCaraVodorovnaPrimka);
    ASSERT_EQ(Cary().Count(), 1);
    EXPECT_EQ(static_cast<tVodiciCaraVodorovnaPrimka *>(Cary().GetItem(0))->fVzdalenost, 2.5);
}

TEST_F(VodiciCaryProjektu, PrusecikVyhravaNadBodemNaCare) {
    Cary().Add(Vodorovna(0, 0, 0, false));
    Cary().Add(Svisla(0, 0, 0, false));
    // The point is nearer the horizontal line (0.2) than the crossing (~1.02), yet within the
    // caller's limit the crossing wins.
    double x = 9, y = 9, lim = 4;
    // The crossing (0, 0) has a squared distance of 1.0 + 0.04 = 1.04, below the limit of 4, so it
    // is taken even though the line is nearer.
    VodiciCary::PrichytKVodicimCaram(fProjekt.get(), &fOkno, x, y, lim, 1.0, 0.2);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // A crossing beyond the limit leaves the nearest point of a line.
    x = y = 9;
    lim = 0.25;
    // Now the crossing is at 9 + 0.04 = 9.04, beyond 0.25. The horizontal line at 0.04 is within
    // the limit, and that value comes back in lim.
    VodiciCary::PrichytKVodicimCaram(fProjekt.get(), &fOkno, x, y, lim, 3.0, 0.2);
    EXPECT_NEAR(x, 3.0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(lim, 0.04, 1e-12);
    // Snapping switched off, or no window: nothing changes.
    VodiciCary::PrepniPrichytavani(fProjekt.get(), nullptr);
    x = y = 9;
    lim = 4;
    VodiciCary::PrichytKVodicimCaram(fProjekt.get(), &fOkno, x, y, lim, 1.0, 0.2);
    EXPECT_EQ(x, 9);
    // Switches snapping on again, so that in the next call the missing window alone is the reason
    // why nothing changes.
    VodiciCary::PrepniPrichytavani(fProjekt.get(), nullptr);
    VodiciCary::PrichytKVodicimCaram(fProjekt.get(), nullptr, x, y, lim, 1.0, 0.2);
    EXPECT_EQ(x, 9);
}

TEST_F(VodiciCaryProjektu, OtoceniAOdstraneni) {
    Cary().Add(Sikma(0, 0, 10, 0, false));
    Cary().Add(Kruznice(0, 0, 1));
    Cary().Add(Vodorovna(0, 0, 0, false));
    // Nothing selected: the current position is (0, 0), the circle's own centre.
    VodiciCary::OtocVodiciCaru(fProjekt.get(), nullptr);
    // The circle takes its distance from the current position as the new radius, which turns the 1
    // into 0.
    EXPECT_EQ(static_cast<tVodiciCaraKruznice *>(Cary().GetItem(1))->fPolomer, 0);
    // At its base point the oblique line keeps its angle.
    auto *s = static_cast<tVodiciCaraSikmaPrimka *>(Cary().GetItem(0));
    // The second point equals the base point and gives no direction, so the angle may not be
    // recomputed.
    s->NastavDruhyBod(0, 0);
    EXPECT_EQ(s->fUhel, 10);
    s->NastavDruhyBod(0, -2);
    // The direction from (0, 0) to (0, -2) is -90 degrees, stored as 270.
    EXPECT_NEAR(s->fUhel, 270, 1e-9);
    VodiciCary::OdstranVodiciCary(fProjekt.get(), nullptr);
    EXPECT_EQ(Cary().Count(), 0);
}

TEST(VodiciCaryZaznam, BajtyTamIZpet) {
    // The record is the number of lines, then for each its kind, the visible mark and the centre.
    // A horizontal or vertical line adds distance and both sides, an oblique one angle, distance
    // and both sides, and a circle its radius.
    const QByteArray bajty = B()
                                 .i32(4)
                                 .i32(0).u8(1).f64(1.5).f64(-2).f64(0.5).u8(1)
                                 .i32(1).u8(0).f64(3).f64(4).f64(0).u8(0)
                                 .i32(2).u8(0).f64(0).f64(0).f64(30).f64(2).u8(1)
                                 .i32(3).u8(0).f64(7).f64(8).f64(9);
    tVodiciCary cary;
    ASSERT_TRUE(Nacti(cary, bajty, kAktualniVerze));
    ASSERT_EQ(cary.Count(), 4);
    auto *h = dynamic_cast<tVodiciCaraVodorovnaPrimka *>(cary.GetItem(0));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->fZobrazovat, 1);
    EXPECT_EQ(h->fStredY, -2);
    EXPECT_EQ(h->fVzdalenost, 0.5);
    EXPECT_EQ(cary.GetItem(1)->DejDruh(), vCaraSvislaPrimka);
    auto *s = dynamic_cast<tVodiciCaraSikmaPrimka *>(cary.GetItem(2));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fUhel, 30);
    EXPECT_EQ(s->fVzdalenost, 2);
    EXPECT_EQ(s->fObeStrany, 1);
    EXPECT_EQ(dynamic_cast<tVodiciCaraKruznice *>(cary.GetItem(3))->fPolomer, 9);
    // Writing has to give back the same bytes, so a change in the order or size of a field shows
    // up here.
    EXPECT_EQ(Zapis(cary), bajty);

    // Assign copies through the same record.
    tVodiciCary kopie;
    kopie.Add(Kruznice(0, 0, 1));
    kopie.Assign(&cary);
    // The circle that kopie held before must be gone, or the count at the start of the record
    // would be 5.
    EXPECT_EQ(Zapis(kopie), bajty);
}

TEST(VodiciCaryZaznam, StaraSikmaBezVzdalenosti) {
    const QByteArray bajty = B().i32(1).i32(2).u8(0).f64(1).f64(2).f64(45).u8(1);
    tVodiciCary cary;
    // In version 4804 the oblique line has no distance: the byte for both sides follows the angle
    // directly. Reading it in the current layout would take that byte for the start of a distance.
    ASSERT_TRUE(Nacti(cary, bajty, 4804));
    auto *s = dynamic_cast<tVodiciCaraSikmaPrimka *>(cary.GetItem(0));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fUhel, 45);
    EXPECT_EQ(s->fVzdalenost, 0);
    EXPECT_EQ(s->fObeStrany, 1);
}

TEST(VodiciCaryZaznam, ChybnaData) {
    // An unknown kind: the message, the lines before it kept.
    {
        tVodiciCary cary;
        const QByteArray bajty = B().i32(2).i32(3).u8(0).f64(0).f64(0).f64(1).i32(7).n(40);
        try {
            Nacti(cary, bajty, kAktualniVerze);
            FAIL() << "no error";
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), QStringLiteral("Neznámý druh vodící čáry."));
        }
        // The circle read before the unknown kind 7 stays in the list, although reading ended with
        // an exception.
        EXPECT_EQ(cary.Count(), 1);
    }
    // A count beyond the bytes left, a negative count, a truncated line.
    const QByteArray spatne[] = {B().i32(1000000).i32(0), B().i32(-1),
                                 B().i32(1).i32(2).u8(0).f64(0).f64(0).f64(0)};
    for (const auto &b : spatne) {
        tVodiciCary cary;
        // In the last record the oblique line stops after its angle, while the current version
        // still expects a distance and the mark for both sides.
        EXPECT_THROW(Nacti(cary, b, kAktualniVerze), ExHortana);
    }
}

TEST(VodiciCary, ProjektCteAZapisujeSeznamPoRegistraci) {
    // Clears the creator first, so the list found in the project below can only come from the
    // registration under test.
    auto stary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, {});
    {
        // Declared before the project, so the registration is still there while the project is
        // built and is released after it.
        const tRegistrovano<tKrokRegistrace::Projekt> registrace;
        tProjekt p;
        EXPECT_NE(VodiciCary::DejProjektu(&p), nullptr);
        EXPECT_EQ(VodiciCary::DejProjektu(&p)->fPrichytavat, 1);
    }
    // Puts the former creator back, because the registry is shared by all tests of the program.
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, stary);
}
