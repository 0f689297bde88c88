// The drawing window on the offscreen platform: scale, repaint requests, interrupted
// painting, the command frame, keys and the wheel.
#include <gtest/gtest.h>

#include <cmath>

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QLocale>
#include <QKeyEvent>
#include <QLabel>
#include <QOpenGLContext>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <functional>
#include <QTest>
#include <QWheelEvent>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "common/KontrolaOken.h"
#include "common/Lokalizace.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "core/ui/VzorForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/OpenGLInfoForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/SouborProjektu.h"
#include "project/VodiciCary.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"

namespace {

// An element that draws a short diagonal stroke of its own at its x; many of them make a
// picture that takes long enough to be interrupted.
class tTahPrvek : public tTestovaciPrvek {
public:
    tTahPrvek(double x, double y) : fX(x), fY(y) {}
    void Zobraz(tPlatno *kde, double, double, double) override {
        kde->UniCanvas->XXPen.SetColor(0x0000FF);
        kde->UniCanvas->Line(fX, fY, fX + 0.5, fY + 0.3);
    }
    double fX, fY;
};

// Logs every code sent to the window before running it.
class TZaznamovyForm : public TZobrazeniForm {
public:
    void ProvedPrikaz(tKodPrikazu kod, intptr_t l) override {
        Kody.push_back(kod);
        TZobrazeniForm::ProvedPrikaz(kod, l);
    }
    std::vector<int32_t> Kody;
};

class ZobrazeniForm_ : public ::testing::Test {
protected:
    void SetUp() override {
        fStary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                 [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
        fObrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
        fSirka = ConfigDat::Config().SirkaMonitoru;
        ConfigDat::Config().SirkaMonitoru = 480;
        fProjekt = std::make_unique<tProjekt>();
    }
    void TearDown() override {
        fOkna.clear();
        fProjekt.reset();
        ConfigDat::Config().SirkaMonitoru = fSirka;
        PohledOkna::NastavZdrojObrazovky(fObrazovka);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, fStary);
    }
    template <typename F = TZobrazeniForm> F *NoveOkno(tTypOkna typ = toPudorys) {
        auto f = std::make_unique<F>();
        f->NastavProjekt(fProjekt.get(), int32_t(fOkna.size()) + 1);
        if (typ == toRozvrzeniTisku) f->NastavOkno_RT(nullptr, nullptr, 1);
        if (typ == toTeren) f->NastavOkno_Teren(nullptr, nullptr, 1);
        fProjekt->PridejOkno(f.get());
        f->resize(420, 320);
        F *r = f.get();
        fOkna.push_back(std::move(f));
        return r;
    }

    tTvurceZaznamu fStary;
    std::function<tObrazovka()> fObrazovka;
    int32_t fSirka = 0;
    std::unique_ptr<tProjekt> fProjekt;
    std::vector<std::unique_ptr<TZobrazeniForm>> fOkna;
};

} // namespace

namespace {
// A layout as the window sees it: an object of the project's layout list with its own items.
class tRozvrzeniSPrvky : public tTestovaciPrvek, public IObsahOkna {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    tPrvky *DejPrvkyObsahu() override { return &Polozky; }
    tPrvky Polozky;
};
} // namespace

// A layout window read from a file (its layout found by id when the window initialises) shows
// the layout's own items, as a new layout window does; a missing layout drops the window.
TEST_F(ZobrazeniForm_, RozvrzeniZeSouboruUkazujeSvePolozky) {
    auto *rt = new tRozvrzeniSPrvky(fProjekt.get());
    rt->SetIdPrvku(7);
    fProjekt->Rozvrzeni.Add(rt);
    for (int32_t id : {7, 8}) {
        TZobrazeniForm *f = NoveOkno();
        f->Okno().Info.fTypOkna = toRozvrzeniTisku;
        f->Okno().Info.fRozvrzeniTiskuId = id;
        const bool zahodit = f->xxINICIALIZACE();
        EXPECT_EQ(zahodit, id != 7) << id;
        EXPECT_EQ(f->Okno().Prvky, id == 7 ? &rt->Polozky : &fProjekt->VsechnyPrvky) << id;
    }
}

// The windows' captions follow the project's file name when it is named again (a save under a
// new name): the ".prj" extension in any case is left out, any other is kept.
TEST_F(ZobrazeniForm_, CaptionsFollowTheProjectsName) {
    TZobrazeniForm *plan = NoveOkno();
    TZobrazeniForm *rozvrzeni = NoveOkno(toRozvrzeniTisku);
    const struct {
        const char *soubor, *plan, *rozvrzeni;
    } pripady[] = {
        {"/data/Zahrada.prj", "Zahrada - půdorys", "Zahrada - rozvržení"},
        {"/data/Zahrada.PrJ", "Zahrada - půdorys", "Zahrada - rozvržení"},
        {"/data/Zahrada.prj.txt", "Zahrada.prj.txt - půdorys", "Zahrada.prj.txt - rozvržení"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.soubor);
        fProjekt->NazevSouboru = QString::fromUtf8(c.soubor);
        fProjekt->POJMENUJOKNA();
        EXPECT_EQ(plan->windowTitle(), QString::fromUtf8(c.plan));
        EXPECT_EQ(rozvrzeni->windowTitle(), QString::fromUtf8(c.rozvrzeni));
    }
}

TEST_F(ZobrazeniForm_, NoveOknoMaMeritkoMinus1) {
    TZobrazeniForm *f = NoveOkno();
    EXPECT_EQ(f->Okno().Meritko, -1);
    f->NastavMeritko(100);
    EXPECT_EQ(f->Okno().Meritko, 100);
    EXPECT_DOUBLE_EQ(f->Platno().fKX, 40);  // 1920 px, 480 mm, 1:100
    EXPECT_EQ(f->TextMeritka(), QStringLiteral("M 1:100"));
    f->NastavMeritko(2880);
    EXPECT_EQ(f->TextMeritka(), QStringLiteral("M 1:2880"));
    // A scale a wheel turn left between the standard ones, as the user's locale writes it.
    const struct {
        QLocale lokalizace;
        double meritko;
        const char *text;
    } pripady[] = {
        {tLokalizace::Cesky(), 80.75, "M 1:80,75"},
        {tLokalizace::Anglicky(), 80.75, "M 1:80.75"},
        {tLokalizace::Nemecky(), 123.45, "M 1:123,45"},
        {tLokalizace::Cesky(), 2880, "M 1:2880"},
        {tLokalizace::Anglicky(), 12500, "M 1:12500"},
    };
    for (const auto &c : pripady) {
        tLokalizace l(c.lokalizace);
        f->NastavMeritko(c.meritko);
        EXPECT_EQ(f->TextMeritka(), QString::fromUtf8(c.text)) << qPrintable(c.lokalizace.name());
    }
}

TEST_F(ZobrazeniForm_, PozadavekNaPozdejsiCastNeprebijeDrivejsi) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->VyvolejPrekresleni(coPozadi);
    f->VyvolejPrekresleni(coPrvkyVybrane);
    EXPECT_EQ(f->PrekreslitOdCasti(), coPozadi);
}

TEST_F(ZobrazeniForm_, UkazVybranePrvkyNeprekrociStandardniMeritko) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(5000);
    auto *p = new tTestovaciPrvek(fProjekt.get());
    fProjekt->VsechnyPrvky.Add(p);
    p->X = 30;
    p->Y = 40;
    fProjekt->Vyber.Add(p, false);
    f->UkazVybranePrvky();
    EXPECT_DOUBLE_EQ(f->Platno().PosunX, 30);
    EXPECT_DOUBLE_EQ(f->Platno().PosunY, 40);
    // Already inside the view: the scale stays.
    EXPECT_EQ(f->Okno().Meritko, 5000);
    fProjekt->Vyber.Clear();
}

TEST_F(ZobrazeniForm_, PosuvnikNaKonciZustavaKrokUvnitr) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->show();
    QScrollBar *h = f->HorizScroll();
    const int maly = h->singleStep();
    h->setValue(h->maximum());
    // The thumb rests one position inside the end and the view moved all the way.
    EXPECT_EQ(h->value(), h->maximum() - 1);
    const double posun = f->Platno().PosunX;
    EXPECT_NEAR(posun, h->maximum() / 100.0, 1e-9);
    // Each further push to the end still scrolls by one small step.
    for (int i = 1; i <= 2; ++i) {
        h->setValue(h->maximum());
        EXPECT_EQ(h->value(), h->maximum() - 1);
        EXPECT_NEAR(f->Platno().PosunX, posun + i * maly / 100.0, 1e-9);
    }
}

namespace {
// Drags a bar's thumb with the pointer to one end of its groove (k < 0 the start, else the end).
void PretahniPosuvnikNaKonec(QScrollBar *b, int k) {
    QStyleOptionSlider o;
    o.initFrom(b);
    o.subControls = QStyle::SC_All;
    o.orientation = b->orientation();
    o.minimum = b->minimum();
    o.maximum = b->maximum();
    o.sliderPosition = o.sliderValue = b->value();
    o.singleStep = b->singleStep();
    o.pageStep = b->pageStep();
    o.upsideDown = false;
    const QRect palec = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, b);
    const QRect drazka = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, b);
    ASSERT_TRUE(palec.isValid() && drazka.isValid());
    const QPoint z = palec.center();
    const bool vodorovne = b->orientation() == Qt::Horizontal;
    const int cil = vodorovne ? (k < 0 ? drazka.left() - palec.width() : drazka.right() + palec.width())
                              : (k < 0 ? drazka.top() - palec.height() : drazka.bottom() + palec.height());
    const QPoint c = vodorovne ? QPoint(cil, z.y()) : QPoint(z.x(), cil);
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, z);
    QTest::mouseMove(b, (z + c) / 2);
    QTest::mouseMove(b, c);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, c);
}
} // namespace

// A surveyor's plan about the origin and an underlay in national coordinates 1,270 km away:
// dragging either bar's thumb to each end brings the view to the far underlay and back past
// the local plan, not only 200 m from the origin.
TEST_F(ZobrazeniForm_, ScrollBarsReachEveryElementHoweverFar) {
    const tBod mistni{35, -12}, daleko{-1270000, 1090000};
    for (const tBod &b : {mistni, daleko}) {
        auto *e = new tTestovaciPrvek(fProjekt.get());
        e->X = b.xx;
        e->Y = b.yy;
        fProjekt->VsechnyPrvky.Add(e);
    }
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(500);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    ASSERT_TRUE(Cekani::Dockej([&] { return f->PocetKresleni() > 0; }));
    struct tPripad {
        const char *nazev;
        bool vodorovne;
        int k;
        std::function<bool(const tPlatno &)> dosazeno;
    };
    const tPripad pripady[] = {
        {"left, to the underlay", true, -1, [&](const tPlatno &p) { return p.PosunX <= daleko.xx + 0.01; }},
        {"right, past the plan", true, 1, [&](const tPlatno &p) { return p.PosunX >= mistni.xx - 0.01; }},
        {"up, to the underlay", false, -1, [&](const tPlatno &p) { return p.PosunY >= daleko.yy - 0.01; }},
        {"down, past the plan", false, 1, [&](const tPlatno &p) { return p.PosunY <= mistni.yy + 0.01; }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        PretahniPosuvnikNaKonec(c.vodorovne ? f->HorizScroll() : f->VertScroll(), c.k);
        EXPECT_TRUE(c.dosazeno(f->Platno())) << f->Platno().PosunX << ", " << f->Platno().PosunY;
    }
}

TEST_F(ZobrazeniForm_, PrikazBehemTazeniNeniOperaci) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    struct {
        tKodPrikazu kod;
        bool tahne;
        int pribylo;
        double meritko;
    } pripady[] = {
        {pkZvetsitZobrazeni, true, 0, 100},  // ignored entirely
        {pkZvetsitZobrazeni, false, 1, 50},
        {pkZmensitZobrazeni, false, 1, 100},
        {tKodPrikazu(1234), false, 1, 100},  // a code without an operation still ends one
    };
    for (const auto &c : pripady) {
        auto stary = TZobrazeniForm::NastavDotazTazeni([&] { return c.tahne; });
        const int32_t pred = fProjekt->CisloPosledniOperace;
        PosliPrikaz(f, c.kod);
        EXPECT_EQ(fProjekt->CisloPosledniOperace - pred, c.pribylo) << c.kod;
        EXPECT_EQ(f->Okno().Meritko, c.meritko) << c.kod;
        TZobrazeniForm::NastavDotazTazeni(stary);
    }
}

TEST_F(ZobrazeniForm_, EscapeZrusiVyber) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    auto *p = new tTestovaciPrvek(fProjekt.get());
    fProjekt->VsechnyPrvky.Add(p);
    p->Sel = 1;
    fProjekt->Vyber.Add(p, false);
    f->Prekresli();
    f->PaintBox()->grab();  // painted: the next request decides the start part
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(fProjekt->Vyber.Count(), 0);
    EXPECT_EQ(p->Sel, 0);
    EXPECT_EQ(f->PrekreslitOdCasti(), coPrvkyNevybrane);
}

TEST_F(ZobrazeniForm_, VodiciCaryPrikazy) {
    TZobrazeniForm *f = NoveOkno();
    auto *cary = VodiciCary::DejProjektu(fProjekt.get());
    auto shift = VodiciCaryDat::NastavDotazShift([] { return false; });
    PosliPrikaz(f, pkVodiciVodorovna);
    PosliPrikaz(f, pkVodiciKruznice);
    ASSERT_EQ(cary->Count(), 2);
    EXPECT_EQ(cary->GetItem(1)->DejDruh(), vCaraKruznice);
    PosliPrikaz(f, pkPrichytavatKVodicimCaram);
    EXPECT_EQ(cary->fPrichytavat, 0);
    PosliPrikaz(f, pkOdstranitVodiciCary);
    EXPECT_EQ(cary->Count(), 0);
    VodiciCaryDat::NastavDotazShift(shift);
}

TEST_F(ZobrazeniForm_, NovyPrvekBezPracovniVrstvy) {
    tZaznamDialogu zaznam;
    TZobrazeniForm *f = NoveOkno();
    fProjekt->PracovniVrstva = -1;
    const int pocet = fProjekt->VsechnyPrvky.Count();
    PosliPrikaz(f, pkPrvekKos);
    EXPECT_EQ(fProjekt->VsechnyPrvky.Count(), pocet);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Nejprve vyberte pracovní vrstvu."));
}

TEST_F(ZobrazeniForm_, KlavesyPodleDruhuOkna) {
    // The codes each key sends in a plan, a layout and a terrain window (none: nothing sent).
    using K = std::vector<int32_t>;
    struct {
        Qt::Key klavesa;
        Qt::KeyboardModifiers mod;
        K pudorys, rozvrzeni, teren;
    } klavesy[] = {
        {Qt::Key_Home, Qt::NoModifier, {pkZvetsitZobrazeni}, {pkZvetsitZobrazeni}, {pkZvetsitZobrazeni}},
        {Qt::Key_End, Qt::NoModifier, {pkZmensitZobrazeni}, {pkZmensitZobrazeni}, {pkZmensitZobrazeni}},
        {Qt::Key_Left, Qt::NoModifier, {pkPosunVlevo}, {pkPosunVlevo}, {pkPosunVlevo}},
        {Qt::Key_Down, Qt::NoModifier, {pkPosunDolu}, {pkPosunDolu}, {pkPosunDolu}},
        {Qt::Key_Left, Qt::ShiftModifier, {pkPosunVlevoRychle}, {pkPosunVlevoRychle}, {pkPosunVlevoRychle}},
        {Qt::Key_Up, Qt::ShiftModifier, {pkPosunNahoruRychle}, {pkPosunNahoruRychle}, {pkPosunNahoruRychle}},
        {Qt::Key_Left, Qt::ControlModifier, {}, {}, {}},
        {Qt::Key_R, Qt::NoModifier, {pkPosunPocatkuRastru}, {}, {pkPosunPocatkuRastru}},
        {Qt::Key_Q, Qt::NoModifier, {pkBodOblouk}, {pkBodOblouk}, {}},
        {Qt::Key_E, Qt::NoModifier, {pkVymazatBod}, {pkVymazatBod}, {}},
        {Qt::Key_S, Qt::NoModifier, {pkSrovnatSrafovani}, {pkSrovnatSrafovani}, {}},
        {Qt::Key_S, Qt::ShiftModifier, {pkOtocitSrafovani}, {pkOtocitSrafovani}, {}},
        {Qt::Key_D, Qt::NoModifier, {pkVodiciKruznice}, {pkVodiciKruznice}, {pkVodiciKruznice}},
        {Qt::Key_Y, Qt::NoModifier, {pkVodiciVodorovna}, {pkVodiciVodorovna}, {pkVodiciVodorovna}},
        {Qt::Key_N, Qt::NoModifier, {pkOdstranitVodiciCary}, {pkOdstranitVodiciCary}, {pkOdstranitVodiciCary}},
        // B: the plan's row forces a vertex move and sends nothing; the terrain's enters points.
        {Qt::Key_B, Qt::NoModifier, {}, {}, {pkZadavaniBodu}},
        {Qt::Key_H, Qt::NoModifier, {}, {}, {pkZadavaniHran}},
        {Qt::Key_O, Qt::NoModifier, {}, {}, {pkZadavaniOblychUsecek}},
    };
    for (tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren}) {
        auto *f = NoveOkno<TZaznamovyForm>(typ);
        f->NastavMeritko(typ == toRozvrzeniTisku ? 1 : 100);
        auto shift = VodiciCaryDat::NastavDotazShift([] { return false; });
        for (const auto &k : klavesy) {
            f->Kody.clear();
            fProjekt->VynutitTypAkce = aNic;
            QTest::keyClick(f, k.klavesa, k.mod);
            const K &ocekavane = typ == toPudorys ? k.pudorys : typ == toRozvrzeniTisku ? k.rozvrzeni : k.teren;
            EXPECT_EQ(f->Kody, ocekavane) << int(typ) << " " << k.klavesa;
            if (k.klavesa == Qt::Key_B)
                EXPECT_EQ(fProjekt->VynutitTypAkce, typ == toPudorys ? aBodPresun : aNic) << int(typ);
        }
        VodiciCaryDat::NastavDotazShift(shift);
    }
}

namespace {
// A turn of the wheel over a paint-box pixel, sent to the window as the system sends it.
void Kolecko(TZobrazeniForm *f, QPointF pixel, QPoint uhel, Qt::KeyboardModifiers mod, QPoint pixely = {}) {
    const QPointF v = f->PaintBox()->mapTo(f, pixel);
    QWheelEvent e(v, f->mapToGlobal(v), pixely, uhel, Qt::NoButton, mod, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f, &e);
}
// The plan point under a paint-box pixel.
QPointF BodPod(TZobrazeniForm *f, QPointF pixel) {
    double x = 0, y = 0;
    f->Platno().TransPrjXyDouble(pixel.x(), pixel.y(), x, y);
    return {x, y};
}
} // namespace

// The setting chooses what the plain wheel does and Ctrl does the other: a zoom by 0.965 per
// 40 units about the point under the pointer, or a scroll by a third of a small step per 40
// units, sideways with Shift.
TEST_F(ZobrazeniForm_, KoleckoPodleNastaveniAKlaves) {
    const bool puvodni = ConfigDat::Config().KoleckoMeritko;
    struct {
        bool meritkem;  // the setting "the wheel zooms"
        Qt::KeyboardModifiers mod;
        int delta;
        bool zoom;
        bool doBoku;  // a scroll sideways
    } pripady[] = {
        {true, Qt::NoModifier, 120, true, false},
        {true, Qt::NoModifier, -120, true, false},
        {true, Qt::NoModifier, 360, true, false},
        {true, Qt::ControlModifier, 120, false, false},
        {true, Qt::ControlModifier, -120, false, false},
        {true, Qt::ControlModifier | Qt::ShiftModifier, 120, false, true},
        {false, Qt::NoModifier, 120, false, false},
        {false, Qt::NoModifier, -240, false, false},
        {false, Qt::ShiftModifier, -120, false, true},
        {false, Qt::ControlModifier, 120, true, false},
        {false, Qt::ControlModifier, -40, true, false},
        {false, Qt::ControlModifier | Qt::ShiftModifier, 120, true, false},
    };
    TZobrazeniForm *f = NoveOkno();
    f->show();
    const QPointF pixel(310, 70);  // well away from the centre, so that a zoom about it shows
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.meritkem << " " << int(c.mod) << " " << c.delta);
        ConfigDat::Config().KoleckoMeritko = c.meritkem;
        f->NastavMeritko(200);
        f->Platno().PosunX = 3;
        f->Platno().PosunY = -2;
        f->PrepocitejPlatno(false);
        const QPointF pred = BodPod(f, pixel);
        const int malyH = f->HorizScroll()->singleStep(), malyV = f->VertScroll()->singleStep();
        Kolecko(f, pixel, QPoint(0, c.delta), c.mod);
        if (c.zoom) {
            const double ocekavane = c.delta > 0 ? 200 * std::pow(0.965, c.delta / 40.0) : 200 / std::pow(0.965, -c.delta / 40.0);
            EXPECT_NEAR(f->Okno().Meritko, ocekavane, 1e-9);
            const QPointF po = BodPod(f, pixel);
            EXPECT_NEAR(po.x(), pred.x(), 1e-9);
            EXPECT_NEAR(po.y(), pred.y(), 1e-9);
        } else {
            EXPECT_EQ(f->Okno().Meritko, 200);
            // A turn away from the user shows what lies up (or to the left).
            const double kroku = c.delta / 40.0 / 3.0;
            EXPECT_NEAR(f->Platno().PosunX, c.doBoku ? 3 - kroku * malyH / 100.0 : 3, 1e-9);
            EXPECT_NEAR(f->Platno().PosunY, c.doBoku ? -2 : -2 + kroku * malyV / 100.0, 1e-9);
        }
    }
    ConfigDat::Config().KoleckoMeritko = puvodni;
}

// A fine wheel or a touchpad turns in small deltas: each moves a little at once, and the
// small turns come to what one notch does; pixel deltas move the plan with the fingers.
TEST_F(ZobrazeniForm_, KoleckoJemneBezSkoku) {
    const bool puvodni = ConfigDat::Config().KoleckoMeritko;
    ConfigDat::Config().KoleckoMeritko = true;
    TZobrazeniForm *f = NoveOkno();
    f->show();
    const QPointF pixel(100, 200);
    f->NastavMeritko(500);
    const QPointF pred = BodPod(f, pixel);
    double minule = f->Okno().Meritko;
    for (int i = 0; i < 8; ++i) {
        Kolecko(f, pixel, QPoint(0, 15), Qt::NoModifier);
        EXPECT_LT(f->Okno().Meritko, minule) << i;  // no step waits for a whole notch
        minule = f->Okno().Meritko;
    }
    EXPECT_NEAR(f->Okno().Meritko, 500 * std::pow(0.965, 3), 1e-8);
    EXPECT_NEAR(BodPod(f, pixel).x(), pred.x(), 1e-9);
    EXPECT_NEAR(BodPod(f, pixel).y(), pred.y(), 1e-9);

    // Scrolling by a quarter of a third of a notch moves a quarter of its way.
    const double krok = 10 / 40.0 / 3.0 * f->VertScroll()->singleStep() / 100.0;
    f->Platno().PosunY = 0;
    f->PrepocitejPlatno(false);
    Kolecko(f, pixel, QPoint(0, 10), Qt::ControlModifier);
    EXPECT_NEAR(f->Platno().PosunY, krok, 1e-9);
    // A touchpad's pixels without an angle: the plan follows by as many screen pixels.
    f->Platno().PosunX = f->Platno().PosunY = 0;
    f->PrepocitejPlatno(false);
    Kolecko(f, pixel, QPoint(), Qt::ControlModifier, QPoint(12, -30));
    EXPECT_NEAR(f->Platno().PosunX, -12 / f->Platno().fKX, 1e-9);
    EXPECT_NEAR(f->Platno().PosunY, -30 / f->Platno().fKX, 1e-9);
    ConfigDat::Config().KoleckoMeritko = puvodni;
}

// At either end of the scales a turn stops there: no scale of zero, no overflow, no jump back
// to the standard scale, and the view shift stays a number. A drag or a tool holds the view.
TEST_F(ZobrazeniForm_, KoleckoNaKoncichMeritekAPriTazeni) {
    const bool puvodni = ConfigDat::Config().KoleckoMeritko;
    ConfigDat::Config().KoleckoMeritko = true;
    for (tTypOkna typ : {toPudorys, toRozvrzeniTisku}) {
        SCOPED_TRACE(int(typ));
        TZobrazeniForm *f = NoveOkno(typ);
        f->show();
        double mn, mx, st;
        f->DejMezeMeritek(mn, mx, st);
        const QPointF pixel(50, 40);
        struct {
            double od;
            int delta;
            double ocekavane;
        } pripady[] = {
            {mn * 1.02, 120, mn},          {mn, 120, mn},          {mn * 3, 2000000000, mn},
            {mx / 1.02, -120, mx},         {mx, -120, mx},         {mx / 3, -2000000000, mx},
        };
        for (const auto &c : pripady) {
            f->NastavMeritko(c.od);
            Kolecko(f, pixel, QPoint(0, c.delta), Qt::NoModifier);
            EXPECT_EQ(f->Okno().Meritko, c.ocekavane) << c.od << " " << c.delta;
            EXPECT_TRUE(std::isfinite(f->Platno().PosunX) && std::isfinite(f->Platno().PosunY));
            EXPECT_GT(f->Platno().fKX, 0);
        }
    }
    TZobrazeniForm *f = NoveOkno();
    f->show();
    f->NastavMeritko(100);
    auto dotaz = TZobrazeniForm::NastavDotazTazeni([] { return true; });
    const double x = f->Platno().PosunX, y = f->Platno().PosunY;
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)})
        Kolecko(f, QPointF(10, 10), QPoint(0, 120), m);
    EXPECT_EQ(f->Okno().Meritko, 100);
    EXPECT_EQ(f->Platno().PosunX, x);
    EXPECT_EQ(f->Platno().PosunY, y);
    TZobrazeniForm::NastavDotazTazeni(dotaz);
    ConfigDat::Config().KoleckoMeritko = puvodni;
}

namespace {
// The main window as far as the keys need it: whether its GPS panel shows.
class tHlavniSGps : public IHlavniOknoPlanu {
public:
    void PridejOknoVykresu(TZobrazeniForm *) override {}
    void OdeberOknoVykresu(TZobrazeniForm *) override {}
    bool PanelGpsViditelny() const override { return panel; }
    bool panel = false;
};
} // namespace

// P, B and I force what the next left press starts, another of them forces its own action
// instead, and the same key pressed again takes the forced action off (as the toolbar's
// buttons do); the pointer shows the action at once, before the mouse moves.
TEST_F(ZobrazeniForm_, KlavesyPBIVynutiAkciAUkaziKurzor) {
    auto *f = NoveOkno<TZaznamovyForm>();
    f->NastavMeritko(100);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    auto *e = new tTestovaciPrvek(fProjekt.get());
    fProjekt->VsechnyPrvky.Add(e, false);
    fProjekt->Vyber.Add(e, false);
    QCursor::setPos(f->PaintBox()->mapToGlobal(QPoint(40, 40)));
    // The pointer with nothing forced, as the mouse moved there shows it.
    QTest::mouseMove(f->PaintBox(), QPoint(40, 40));
    const int bez = f->CisloKurzoru();
    ASSERT_EQ(fProjekt->VynutitTypAkce, aNic);
    const struct {
        Qt::Key klavesa;
        tTypAkce akce;
        int kurzor;  // a forced move shows the hand; a forced vertex action far from vertices shows the arrow
    } pripady[] = {
        {Qt::Key_P, aPresun, 6}, {Qt::Key_P, aNic, bez},     {Qt::Key_B, aBodPresun, 0}, {Qt::Key_P, aPresun, 6},
        {Qt::Key_I, aBodNovy, 0}, {Qt::Key_I, aNic, bez},    {Qt::Key_B, aBodPresun, 0}, {Qt::Key_B, aNic, bez},
    };
    int stisk = 0;
    for (const auto &c : pripady) {
        ++stisk;
        QTest::keyClick(f, c.klavesa);
        EXPECT_EQ(fProjekt->VynutitTypAkce, c.akce) << "press " << stisk;
        EXPECT_EQ(f->CisloKurzoru(), c.kurzor) << "press " << stisk;
    }
    EXPECT_TRUE(f->Kody.empty());  // forcing is no command: nothing is counted or undone
}

// G moves the selected element to the GPS position (1205), but only while the GPS panel
// shows and only in a plan or terrain window.
TEST_F(ZobrazeniForm_, KlavesaGJenSPanelemGps) {
    tHlavniSGps hlavni;
    IHlavniOknoPlanu *stare = ZobrazeniForm::NastavHlavniOkno(&hlavni);
    for (tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren}) {
        auto *f = NoveOkno<TZaznamovyForm>(typ);
        f->NastavMeritko(typ == toRozvrzeniTisku ? 1 : 100);
        for (bool panel : {false, true}) {
            hlavni.panel = panel;
            f->Kody.clear();
            QTest::keyClick(f, Qt::Key_G);
            const bool ocekavano = panel && typ != toRozvrzeniTisku;
            EXPECT_EQ(f->Kody, ocekavano ? std::vector<int32_t>{pkGpsPresunoutPrvek} : std::vector<int32_t>{})
                << int(typ) << " " << panel;
        }
    }
    fOkna.clear();
    ZobrazeniForm::NastavHlavniOkno(stare);
}

TEST_F(ZobrazeniForm_, PreruseneKresleniDokresliStejnyObraz) {
    for (int i = 0; i < 30000; ++i) fProjekt->VsechnyPrvky.Add(new tTahPrvek((i % 200) * 0.04 - 4, (i / 200) * 0.04 - 3), false);
    for (int i = 0; i < 50; ++i) fProjekt->VsechnyPrvky.GetItem(i * 7)->Sel = 1;

    TZobrazeniForm *vzor = NoveOkno();
    vzor->NastavMeritko(100);
    vzor->show();
    ASSERT_TRUE(Cekani::Ukazano(vzor));
    const QImage obrazVzor = vzor->PaintBox()->grab().toImage();
    EXPECT_EQ(vzor->PocetPreruseni(), 0);
    vzor->hide();

    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    f->Prekresli();
    QCoreApplication::postEvent(f, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QImage obraz = f->PaintBox()->grab().toImage();
    EXPECT_GE(f->PocetPreruseni(), 1);
    EXPECT_NE(f->PrekreslitOdCasti(), coPopredi);
    // A request from a later part while the earlier one is pending.
    f->VyvolejPrekresleni(coPrvkyVybrane);
    for (int i = 0; i < 20 && f->PrekreslitOdCasti() != coPopredi; ++i) {
        Cekani::Obehni();
        obraz = f->PaintBox()->grab().toImage();
    }
    ASSERT_EQ(f->PrekreslitOdCasti(), coPopredi) << f->PocetKresleni() << " paints, " << f->PocetPreruseni() << " interrupted";
    obraz = f->PaintBox()->grab().toImage();
    EXPECT_EQ(obraz, obrazVzor);
}

TEST_F(ZobrazeniForm_, OknoPresSouborProjektu) {
    const tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(250);
    f->Platno().PosunX = 12.5;
    TMemoryStream m;
    f->Put(m);
    m.SetPosition(0);
    TZobrazeniForm g;
    g.NastavProjekt(fProjekt.get(), 9);
    g.Get(m);
    EXPECT_EQ(g.Okno().Meritko, 250);
    EXPECT_EQ(g.Platno().PosunX, 12.5);
    EXPECT_EQ(g.Okno().CisloOkna, f->Okno().CisloOkna);
    SouborProjektu::RegistrujTvurceOken({});
}

namespace {
// A property dialog that answers at once: OK, Cancel or an error.
class TSkriptovanyDialog : public TVecForm {
public:
    explicit TSkriptovanyDialog(int vysledek) : fVysledek(vysledek) {}
    int exec() override {
        if (fVysledek < 0) throw ExHortana(QStringLiteral("Dialog selhal."));
        return fVysledek;
    }
    int fVysledek;
};
} // namespace

TEST_F(ZobrazeniForm_, NovyPrvekSDialogem) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->Platno().PosunX = 7;
    struct {
        const char *nazev;
        int vysledek;  // -1: the dialog raises an error
        bool zustane;
    } pripady[] = {
        {"OK", ModalniVysledek::mrOk, true},
        {"Storno", ModalniVysledek::mrCancel, false},
        {"chyba v dialogu", -1, false},
    };
    for (const auto &c : pripady) {
        tZaznamDialogu zaznam;
        auto stary = KodyPrvku::RegistrujFormular(3, [&] { return new TSkriptovanyDialog(c.vysledek); });
        const int pocet = fProjekt->VsechnyPrvky.Count();
        auto *prvek = new tTestovaciPrvek(fProjekt.get());
        tObjektHT *r = ZobrazeniForm::PridejNovyPrvek(f->Okno(), prvek, true, nullptr, true, true);
        EXPECT_EQ(r != nullptr, c.zustane) << c.nazev;
        EXPECT_EQ(fProjekt->VsechnyPrvky.Count(), pocet + (c.zustane ? 1 : 0)) << c.nazev;
        EXPECT_EQ(fProjekt->Vyber.Count(), c.zustane ? 1 : 0) << c.nazev;
        if (c.zustane) EXPECT_DOUBLE_EQ(static_cast<tTestovaciPrvek *>(r)->X, 7);  // at the view centre
        if (c.vysledek < 0) {
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Dialog selhal."));
        }
        KodyPrvku::RegistrujFormular(3, stary);
    }
}

TEST_F(ZobrazeniForm_, MereniVzdalenostiACeskaCisla) {
    const QLocale puvodni;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);  // 40 px per metre
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    QWidget *pb = f->PaintBox();
    const QPoint stred(pb->width() / 2, pb->height() / 2);
    QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, stred);
    ASSERT_TRUE(f->NastrojAktivni());
    // While the tool is active a command is ignored and the scale stays.
    const int32_t operace = fProjekt->CisloPosledniOperace;
    PosliPrikaz(f, pkZvetsitZobrazeni);
    EXPECT_EQ(fProjekt->CisloPosledniOperace, operace);
    EXPECT_EQ(f->Okno().Meritko, 100);
    QTest::mouseMove(pb, stred + QPoint(120, -160));  // 3 m right, 4 m up
    QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, stred + QPoint(120, -160));
    EXPECT_FALSE(f->NastrojAktivni());
    QString r1, r2;
    ASSERT_TRUE(f->Obsluha());
    f->Obsluha()->DejInformace(r1, r2);
    EXPECT_EQ(r1, QStringLiteral("d = 5,00 m"));
    EXPECT_EQ(r2, QStringLiteral("S = 12,00 m²"));
    QLocale::setDefault(puvodni);
}

// The length and area beside the pointer are read whole wherever a measuring drag ends: to
// the right of the pointer for a drag to the right, to its left for one to the left, and moved
// in from the window's right and lower edges, where they were cut off.
TEST_F(ZobrazeniForm_, TheMeasuringTextsAreReadWholeWhereverTheDragEnds) {
    tConfigBarvy &schema = ConfigDat::Config().DejBarevneSchemaOdkaz(toPudorys);
    const tConfigBarvy puvodni = schema;
    struct tObnov {
        tConfigBarvy &s;
        tConfigBarvy b;
        ~tObnov() { s = b; }
    } obnova{schema, puvodni};
    schema.BarvaPlochyBgra = 0xFFFFFFFFu;  // the texts in black on white
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->resize(640, 480);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    QWidget *pb = f->PaintBox();
    const int w = pb->width(), h = pb->height();
    ASSERT_GT(w, 300);
    ASSERT_GT(h, 200);
    struct tPripad {
        const char *nazev;
        QPoint od, kam;
        int strana;  // the texts right of the pointer (1), left of it (-1), moved in from the edge (0)
    };
    const tPripad pripady[] = {
        {"to the right in the middle", {w / 4, h / 4}, {w / 2, h / 2}, 1},
        {"into the lower right corner", {w / 2, h / 2}, {w - 3, h - 3}, 0},
        {"to the right along the lower edge", {w / 4, h / 2}, {w / 2, h - 2}, 1},
        {"to the left in the middle", {3 * w / 4, h / 4}, {w / 2, h / 2}, -1},
        {"to the left along the lower edge", {3 * w / 4, h / 3}, {w / 2, h - 2}, -1},
        {"to the left into the lower left corner", {w / 2, h / 3}, {3, h - 3}, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, c.od);
        QTest::mouseMove(pb, (c.od + c.kam) / 2);
        QTest::mouseMove(pb, c.kam);
        const QImage img = pb->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, c.kam);
        // The texts are the only black on the plan: the line is drawn half-transparent, the
        // rectangle and the crosses in colour.
        std::vector<int> radky(size_t(img.height()), 0);
        QRect texty;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb b = img.pixel(x, y);
                if (qRed(b) < 60 && qGreen(b) < 60 && qBlue(b) < 60) {
                    ++radky[size_t(y)];
                    texty |= QRect(x, y, 1, 1);
                }
            }
        ASSERT_FALSE(texty.isEmpty()) << "no texts in the window";
        // Two lines of text, each whole: none touches an edge of the window.
        int pocetRadku = 0;
        for (int y = texty.top(); y <= texty.bottom(); ++y)
            if (radky[size_t(y)] > 0 && (y == texty.top() || radky[size_t(y - 1)] == 0)) ++pocetRadku;
        EXPECT_EQ(pocetRadku, 2);
        EXPECT_GE(texty.left(), 2);
        EXPECT_GE(texty.top(), 2);
        EXPECT_LE(texty.right(), w - 3);
        EXPECT_LE(texty.bottom(), h - 3);
        // Beside the pointer on the side away from the first point.
        if (c.strana > 0) EXPECT_GT(texty.left(), c.kam.x());
        if (c.strana < 0) EXPECT_LT(texty.right(), c.kam.x());
        EXPECT_LT(std::abs(texty.center().y() - c.kam.y()), 60);
    }
}

TEST_F(ZobrazeniForm_, PosunProstrednimTlacitkem) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    QWidget *pb = f->PaintBox();
    const QPoint stred(pb->width() / 2, pb->height() / 2);
    QTest::mousePress(pb, Qt::MiddleButton, Qt::NoModifier, stred);
    QTest::mouseMove(pb, stred + QPoint(80, 0));
    QTest::mouseRelease(pb, Qt::MiddleButton, Qt::NoModifier, stred + QPoint(80, 0));
    // The grabbed point follows the pointer: the view moved 2 m to the left.
    EXPECT_NEAR(f->Platno().PosunX, -2, 1e-9);
    EXPECT_NEAR(f->Platno().PosunY, 0, 1e-9);
}

// Where no OpenGL context can be made at all, "Informace o OpenGL" does not answer a bare "Ne"
// about off-screen drawing: it says that no test context could be made and what that means
// for printing and export, and shows that whole.
TEST(OpenGLInfoForm, NoTestContextSaysWhyOffScreenDrawingIsNo) {
    {
        // This program runs on the off-screen platform without a display, where Qt makes no
        // OpenGL context; with one at hand the other answers are the OpenGL tests' concern.
        QOpenGLContext k;
        k.setFormat(D3::FormatPovrchu(true));
        if (k.create()) GTEST_SKIP() << "this platform makes OpenGL contexts";
    }
    TOpenGLInfoForm f;
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QString text = f.ePBuffer->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ne (zkušební kontext OpenGL nelze vytvořit"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("pro tisk a export nebude fungovat"))) << text.toStdString();
    EXPECT_EQ(KontrolaOken::OrezaneTexty(&f), QStringList());
}
