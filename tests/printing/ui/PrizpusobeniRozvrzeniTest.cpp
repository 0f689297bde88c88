// Fitting a layout to its items: the size rounding, the directions, the empty layout, a
// wrong distance in the dialog, and the fit as one undo step.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/TicheOkno.h"
#include "common/ZaznamDialogu.h"
#include "printing/PomocneTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniPrizpusobitForm.h"
#include "project/Projekt.h"

namespace {

// A layout in its own window with boxes spanning [x1, x2] x [y1, y2] in layout mm.
struct tRozvrzeniSPrvky {
    tProjekt pr;
    tRozvrzeniTisku *rt;
    tTicheOkno okno{pr};
    explicit tRozvrzeniSPrvky(std::initializer_list<std::array<double, 4>> boxy) {
        rt = new tRozvrzeniTisku(&pr);
        rt->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(rt);
        okno.Okno().Prvky = &rt->Prvky;
        for (const auto &b : boxy) {
            auto *p = new tTestovaciBox(&pr, b[0], b[1], b[2], b[3], 0xFF0000);
            p->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
            rt->Prvky.Add(p);
        }
    }
};

}  // namespace

TEST(PrizpusobeniRozvrzeni, ZaokrouhleniRozmeru) {
    struct Pripad {
        double sirkaPrvku;
        bool vodorovne, svisle;
        int sirka, vyska;  // the sheet after the fit (200 x 250 before)
    };
    const Pripad pripady[] = {
        {100.2, true, false, 111, 250},
        {100, true, false, 110, 250},
        {100.0005, true, false, 110, 250},
        {100.2, false, true, 200, 60},   // items 50 high: 50 + 10
        {100.2, true, true, 111, 60},
    };
    for (const auto &c : pripady) {
        tRozvrzeniSPrvky f({{-30, 10, -30 + c.sirkaPrvku / 2, 60}, {-30 + c.sirkaPrvku / 2, 20, -30 + c.sirkaPrvku, 30}});
        ASSERT_TRUE(RozvrzeniPrizpusobit::Proved(f.pr, &f.okno, *f.rt, Currency::ZCelych(5), c.vodorovne, c.svisle));
        EXPECT_EQ(f.rt->Sirka, Currency::ZCelych(c.sirka)) << c.sirkaPrvku;
        EXPECT_EQ(f.rt->Vyska, Currency::ZCelych(c.vyska)) << c.sirkaPrvku;
        // The items' box is centred on the sheet's origin in the chosen directions only.
        f.rt->Prvky[0]->PripravObalku();
        const double x1 = f.rt->Prvky[0]->Obalka.x1;
        EXPECT_NEAR(x1, c.vodorovne ? -c.sirkaPrvku / 2 : -30, 1e-9);
        EXPECT_NEAR(f.rt->Prvky[0]->Obalka.y2, c.svisle ? 25 : 60, 1e-9);
    }
}

TEST(PrizpusobeniRozvrzeni, PrazdneRozvrzeniANicNezmenit) {
    tZaznamDialogu zaznam;
    tRozvrzeniSPrvky f({});
    EXPECT_FALSE(RozvrzeniPrizpusobit::Proved(f.pr, &f.okno, *f.rt, Currency::ZCelych(5), true, true));
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Rozvržení tisku je prázdné."));
    EXPECT_EQ(f.rt->Sirka, Currency::ZCelych(200));
    // Neither direction: nothing, and no message.
    tRozvrzeniSPrvky g({{0, 0, 10, 10}});
    EXPECT_FALSE(RozvrzeniPrizpusobit::Proved(g.pr, &g.okno, *g.rt, Currency::ZCelych(5), false, false));
    EXPECT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(g.rt->Sirka, Currency::ZCelych(200));
}

TEST(PrizpusobeniRozvrzeni, ZpetVraciVsechnyPrvky) {
    // Undo copies items through their kinds: plan areas of the layout, 100 x 100 mm each.
    const tRegistrovano<tKrokRegistrace::Tisk> registrace;
    tRozvrzeniSPrvky f({});
    const double xy[3][2] = {{10, 20}, {-150, 0}, {60, -90}};
    for (const auto &b : xy) {
        auto *o = new tOblastTiskuVTisku(&f.pr);
        o->X = b[0];
        o->Y = b[1];
        o->SetIdPrvku(f.rt->Prvky.DejVolneIdPrvku());
        f.rt->Prvky.Add(o);
    }
    ASSERT_TRUE(RozvrzeniPrizpusobit::Proved(f.pr, &f.okno, *f.rt, Currency::ZCelych(5), true, true));
    f.pr.EndOp();
    EXPECT_NE(f.rt->Prvky[0]->GetX(), xy[0][0]);
    f.pr.Undo(&f.okno);
    ASSERT_EQ(f.rt->Prvky.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.rt->Prvky[i]->GetX(), xy[i][0]) << i;
        EXPECT_EQ(f.rt->Prvky[i]->GetY(), xy[i][1]) << i;
    }
}

TEST(PrizpusobeniRozvrzeni, DialogSmeryAChybnaVzdalenost) {
    TRozvrzeniPrizpusobitForm d;
    d.show();
    EXPECT_EQ(d.eOkraj->text(), QStringLiteral("5"));
    EXPECT_TRUE(d.btnOk->isEnabled());
    // Whichever box is unchecked last, OK is off with both off.
    const auto klikni = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    const auto napis = [](QLineEdit *e, const char *text) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QString::fromLatin1(text));
    };
    klikni(d.ePrizpusobitSvisle);
    EXPECT_TRUE(d.btnOk->isEnabled());
    klikni(d.ePrizpusobitVodorovne);
    EXPECT_FALSE(d.btnOk->isEnabled());
    klikni(d.ePrizpusobitSvisle);
    EXPECT_TRUE(d.btnOk->isEnabled());

    tZaznamDialogu zaznam;
    napis(d.eOkraj, "5,x");
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(zaznam.zaznamy.empty());
    EXPECT_EQ(zaznam.zaznamy.back().text, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    // A negative margin would cut the items off the sheet: refused like a wrong number.
    zaznam.zaznamy.clear();
    napis(d.eOkraj, "-20");
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy.back().text, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    EXPECT_EQ(d.focusWidget(), d.eOkraj);
    napis(d.eOkraj, "2+0.5");
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.Okraj, Currency::ZDouble(2.5));
    EXPECT_FALSE(d.Vodorovne);
    EXPECT_TRUE(d.Svisle);
}

TEST(PrizpusobeniRozvrzeni, BezRozmeruZustaneMilimetr) {
    // Items with no extent across (an upright line) and no margin: the sheet keeps 1 mm across,
    // the height follows the items.
    tRozvrzeniSPrvky f({{12, -5, 12, 35}});
    ASSERT_TRUE(RozvrzeniPrizpusobit::Proved(f.pr, &f.okno, *f.rt, Currency::ZCelych(0), true, true));
    EXPECT_EQ(f.rt->Sirka, Currency::ZCelych(1));
    EXPECT_EQ(f.rt->Vyska, Currency::ZCelych(40));
    f.rt->Prvky[0]->PripravObalku();
    EXPECT_NEAR(f.rt->Prvky[0]->Obalka.x1, 0, 1e-9);
    EXPECT_NEAR(f.rt->Prvky[0]->Obalka.y1, -20, 1e-9);
}
