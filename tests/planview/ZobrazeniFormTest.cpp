// The drawing window on the offscreen platform: scale, repaint requests, interrupted
// painting, the command frame, keys and the wheel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "canvas/PlatnoDat.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "core/ui/VzorForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/SouborProjektu.h"
#include "project/VodiciCary.h"
#include "common/Registrovano.h"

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

TEST_F(ZobrazeniForm_, NoveOknoMaMeritkoMinus1) {
    TZobrazeniForm *f = NoveOkno();
    EXPECT_EQ(f->Okno().Meritko, -1);
    f->NastavMeritko(100);
    EXPECT_EQ(f->Okno().Meritko, 100);
    EXPECT_DOUBLE_EQ(f->Platno().fKX, 40);  // 1920 px, 480 mm, 1:100
    EXPECT_EQ(f->TextMeritka(), QStringLiteral("M 1:100"));
    f->NastavMeritko(2880);
    EXPECT_EQ(f->TextMeritka(), QStringLiteral("M 1:2880"));
    f->NastavMeritko(123.45);
    EXPECT_EQ(f->TextMeritka(), QStringLiteral("M 1:123.45"));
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

TEST_F(ZobrazeniForm_, KoleckoTouchpaduSeScita) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->show();
    const int pred = f->VertScroll()->value();
    const auto kolecko = [&](int delta) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f, &e);
    };
    kolecko(-40);
    kolecko(-40);
    EXPECT_EQ(f->VertScroll()->value(), pred);  // 80 of 120 so far
    kolecko(-40);
    EXPECT_EQ(f->VertScroll()->value(), pred + f->VertScroll()->singleStep());
}

TEST_F(ZobrazeniForm_, PreruseneKresleniDokresliStejnyObraz) {
    for (int i = 0; i < 30000; ++i) fProjekt->VsechnyPrvky.Add(new tTahPrvek((i % 200) * 0.04 - 4, (i / 200) * 0.04 - 3), false);
    for (int i = 0; i < 50; ++i) fProjekt->VsechnyPrvky.GetItem(i * 7)->Sel = 1;

    TZobrazeniForm *vzor = NoveOkno();
    vzor->NastavMeritko(100);
    vzor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vzor));
    const QImage obrazVzor = vzor->PaintBox()->grab().toImage();
    EXPECT_EQ(vzor->PocetPreruseni(), 0);
    vzor->hide();

    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Prekresli();
    QCoreApplication::postEvent(f, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QImage obraz = f->PaintBox()->grab().toImage();
    EXPECT_GE(f->PocetPreruseni(), 1);
    EXPECT_NE(f->PrekreslitOdCasti(), coPopredi);
    // A request from a later part while the earlier one is pending.
    f->VyvolejPrekresleni(coPrvkyVybrane);
    for (int i = 0; i < 20 && f->PrekreslitOdCasti() != coPopredi; ++i) {
        QCoreApplication::processEvents();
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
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

TEST_F(ZobrazeniForm_, PosunProstrednimTlacitkem) {
    TZobrazeniForm *f = NoveOkno();
    f->NastavMeritko(100);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QWidget *pb = f->PaintBox();
    const QPoint stred(pb->width() / 2, pb->height() / 2);
    QTest::mousePress(pb, Qt::MiddleButton, Qt::NoModifier, stred);
    QTest::mouseMove(pb, stred + QPoint(80, 0));
    QTest::mouseRelease(pb, Qt::MiddleButton, Qt::NoModifier, stred + QPoint(80, 0));
    // The grabbed point follows the pointer: the view moved 2 m to the left.
    EXPECT_NEAR(f->Platno().PosunX, -2, 1e-9);
    EXPECT_NEAR(f->Platno().PosunY, 0, 1e-9);
}
