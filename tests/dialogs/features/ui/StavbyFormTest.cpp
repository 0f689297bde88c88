// The dialogs of buildings, gazebos, other buildings, pergolas, sandpits, pools and fountains:
// merged values, empty edits where the elements differ, refused entries with nothing written,
// and the clamping on write.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "elements/structures/Stavby.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// Elements of one kind in one project, selected together.
template <class T> struct tVybraneStavby {
    // Declared first on purpose: members are built in this order and destroyed in reverse, so the
    // project exists before the elements and the selection that take its address, and outlives
    // both.
    tProjekt projekt;
    // Each element sits on the heap, so the raw pointer handed to the selection stays valid while
    // the vector grows.
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    // Elements start with their constructor's defaults, so the tests set differing fields
    // afterwards, before calling Nastav, which fills the edits from the selection.
    explicit tVybraneStavby(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<T>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};

} // namespace

TEST(PergolaForm, DifferingBaseHeightsShowEmptyAndStayTheirOwn) {
    tVybraneStavby<tPergola> d(2);
    // The two bases differ, so the edit opens empty. Left that way, OK must skip the field, and
    // 0.4 and 1.2 survive next to the height and colour that are written to both.
    d.p[0]->Base = 0.4;
    d.p[1]->Base = 1.2;
    d.p[1]->BarvaStrechy = 3;
    TPergolaForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Pergola")));
    EXPECT_EQ(f.eBase->text(), QString());
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("2.5"));
    EXPECT_EQ(f.eBarvaKonstrukce->GetBarva(), 8);
    // The roof colours are 8 (the default) and 3. A colour field has no empty text, so
    // kIndexBezBarvy stands for "differs" here, and OK must not write that index into the
    // elements.
    EXPECT_EQ(f.eBarvaStrechy->GetBarva(), Barva::kIndexBezBarvy);
    f.eVyska->setText(QStringLiteral("2.8"));
    f.eBarvaKonstrukce->SetBarva(12);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(d.p[0]->Base, 0.4);
    EXPECT_DOUBLE_EQ(d.p[1]->Base, 1.2);
    EXPECT_EQ(d.p[0]->BarvaStrechy, 8);
    EXPECT_EQ(d.p[1]->BarvaStrechy, 3);
    for (auto &p : d.p) {
        EXPECT_DOUBLE_EQ(p->Vyska, 2.8);
        EXPECT_EQ(p->BarvaKonstrukce, 12);
    }
    // Agreeing pergolas show their common base height, and a new one is written to all.
    tVybraneStavby<tPergola> e(2);
    e.p[0]->Base = e.p[1]->Base = 0.5;
    TPergolaForm g;
    g.Nastav(&e.v, nullptr, false);
    EXPECT_EQ(g.eBase->text(), QStringLiteral("0.5"));
    // A base height may go below zero: -0.25 arrives unchanged, with no clamp at 0.
    g.eBase->setText(QStringLiteral("-0.25"));
    g.OK->click();
    for (auto &p : e.p) EXPECT_DOUBLE_EQ(p->Base, -0.25);
}

TEST(PiskovisteForm, RimAndInsetClamped) {
    // The strings are what is typed into the edits; the members starting with c are the values
    // expected in the sandpit after OK.
    struct tPripad {
        const char *nazev;
        const char *sirka, *vyska, *odKraje;
        double cSirka, cVyska, cOdKraje;
    };
    // Negative numbers are raised to 0, and the inset is then limited by the resulting height. In
    // the first row min(0.5, 0.2) gives 0.2; in the third, height -1 becomes 0 and inset -0.1
    // becomes 0. Text made only of spaces counts as empty, so the fourth row expects the defaults
    // 0.3, 0.2 and 0.1.
    const tPripad pripady[] = {
        {"inset capped by the height", "0.3", "0.2", "0.5", 0.3, 0.2, 0.2},
        {"level with the terrain: no inset", "0.3", "0", "0.5", 0.3, 0, 0},
        {"negative rim and height become 0", "-0.2", "-1", "-0.1", 0, 0, 0},
        {"blanks write nothing", "  ", " ", "  ", 0.3, 0.2, 0.1},
        {"inset within the height", "0.25", "0.4", "0.15", 0.25, 0.4, 0.15},
    };
    for (const tPripad &c : pripady) {
        // Names the row in a failure message, since the rows share the same assertions.
        SCOPED_TRACE(c.nazev);
        tVybraneStavby<tPiskoviste> d(1);
        TPiskovisteForm f;
        f.Nastav(&d.v, nullptr, false);
        f.eSirkaOkraje->setText(QString::fromLatin1(c.sirka));
        f.eVyska->setText(QString::fromLatin1(c.vyska));
        f.eOdKraje->setText(QString::fromLatin1(c.odKraje));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_DOUBLE_EQ(d.p[0]->SirkaOkraje, c.cSirka);
        EXPECT_DOUBLE_EQ(d.p[0]->Vyska, c.cVyska);
        EXPECT_DOUBLE_EQ(d.p[0]->OdKraje, c.cOdKraje);
    }
    // With the height left empty across sandpits of different heights, each inset is capped
    // by its own sandpit's height.
    tVybraneStavby<tPiskoviste> d(2);
    // The first sandpit keeps the default height 0.2, so an inset of 0.15 fits it, while the
    // second gets min(0.15, 0.05) = 0.05. The cap therefore has to use each element's height, not
    // the empty edit.
    d.p[1]->Vyska = 0.05;
    TPiskovisteForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eVyska->text(), QString());
    f.eOdKraje->setText(QStringLiteral("0.15"));
    f.OK->click();
    EXPECT_DOUBLE_EQ(d.p[0]->OdKraje, 0.15);
    EXPECT_DOUBLE_EQ(d.p[1]->OdKraje, 0.05);
}

TEST(BazenAKasnaForm, WrittenAsEntered) {
    {
        tVybraneStavby<tBazen> d(1);
        TBazenForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eSirkaOkraje->text(), QStringLiteral("0.3"));
        EXPECT_EQ(f.Materialy.Pracovni[1]->TextInt, 10);
        f.eSirkaOkraje->setText(QStringLiteral("0.45"));
        // Slot 0 of the working materials belongs to the rim and slot 1 to the surface. Changing
        // slot 0 to 3 must leave the surface at its 10.
        f.Materialy.Pracovni[0]->SetTextInt(3);
        f.OK->click();
        EXPECT_DOUBLE_EQ(d.p[0]->SirkaOkraje, 0.45);
        EXPECT_EQ(d.p[0]->MaterialOkraje.TextInt, 3);
        EXPECT_EQ(d.p[0]->MaterialPlochy.TextInt, 10);
    }
    tVybraneStavby<tKasna> d(2);
    // The other fountain keeps the default 0.2, so this inset is a differing field that OK has to
    // leave alone.
    d.p[1]->OdKraje = 0.35;
    TKasnaForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eOdKraje->text(), QString());
    f.eSirkaOkraje->setText(QStringLiteral("-0.1"));
    f.eBase->setText(QStringLiteral("0.7"));
    f.OK->click();
    for (auto &p : d.p) {
        EXPECT_DOUBLE_EQ(p->SirkaOkraje, -0.1);  // a fountain's wall is written as entered
        EXPECT_DOUBLE_EQ(p->Base, 0.7);
    }
    EXPECT_DOUBLE_EQ(d.p[0]->OdKraje, 0.2);
    EXPECT_DOUBLE_EQ(d.p[1]->OdKraje, 0.35);
}

TEST(StavbaForm, RoofPitchRangeAndMergedRoofKind) {
    // The flag prijat says whether OK accepts the pitch, and cekano is the pitch expected in the
    // building afterwards.
    struct tPripad {
        const char *sklon;
        bool prijat;
        double cekano;
    };
    // Both ends of the range are probed: 0 and 89 pass, -1 and 90 are refused. The refused rows
    // and the empty one expect the default 35.
    for (const tPripad c : {tPripad{"90", false, 35}, tPripad{"-1", false, 35}, tPripad{"0", true, 0},
                            tPripad{"89", true, 89}, tPripad{"", true, 35}}) {
        SCOPED_TRACE(c.sklon);
        // Created anew for each row, so the count of recorded messages covers this row alone.
        tZaznamDialogu zaznam;
        tVybraneStavby<tStavba> d(2);
        d.p[1]->TypStrechy = 0;
        d.p[1]->TloustkaStrechy = 0.1;
        TStavbaForm f;
        f.Nastav(&d.v, nullptr, false);
        // Shown because the refused rows check that the form is still visible after OK, which
        // means nothing for a form never opened.
        f.show();
        // The roof kinds differ: none checked, and OK keeps each building's own.
        for (QRadioButton *r : f.eTypStrechy) EXPECT_FALSE(r->isChecked());
        EXPECT_EQ(f.eTloustkaStrechy->text(), QString());
        f.eSklonStrechy->setText(QString::fromLatin1(c.sklon));
        // A valid height goes in beside the pitch, so a refused row can prove that nothing is
        // written: the height must still be 2.5, not 3.
        f.eVyska->setText(QStringLiteral("3"));
        f.eTloustkaStrechy->setText(QStringLiteral("-0.2"));
        f.OK->click();
        if (c.prijat) {
            EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_TRUE(zaznam.zaznamy.empty());
            for (auto &p : d.p) {
                EXPECT_DOUBLE_EQ(p->SklonStrechy, c.cekano);
                EXPECT_DOUBLE_EQ(p->Vyska, 3);
                EXPECT_DOUBLE_EQ(p->TloustkaStrechy, -0.2);  // a building's soffit is written as entered
            }
            EXPECT_EQ(d.p[0]->TypStrechy, 2);
            EXPECT_EQ(d.p[1]->TypStrechy, 0);
        } else {
            EXPECT_TRUE(f.isVisible());
            // An assertion that stops the test, because the next line reads the first record.
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("je mimo povolený rozsah"))) << zaznam.zaznamy[0].text.toStdString();
            EXPECT_DOUBLE_EQ(d.p[0]->SklonStrechy, 35);
            EXPECT_DOUBLE_EQ(d.p[0]->Vyska, 2.5);
        }
    }
}

TEST(AltanForm, WallHeightCappedPerGazebo) {
    struct tPripad {
        const char *nazev;
        const char *vyska, *vyskaSten;
        double c0, c1;  // wall heights of the two gazebos (heights 2.5 and 1.5)
    };
    // The height is applied before the walls are capped. In the first row both gazebos become 2
    // high, so walls of 3 end at 2 even where the height was 1.5. In the second the heights stay
    // 2.5 and 1.5, giving min(2, 2.5) = 2 and min(2, 1.5) = 1.5.
    const tPripad pripady[] = {
        {"height 2.0 and walls 3.0: walls 2.0", "2", "3", 2.0, 2.0},
        {"walls alone: each capped by its own height", "", "2", 2.0, 1.5},
        {"walls below the height stay", "", "0.8", 0.8, 0.8},
        {"nothing entered: each its own", "", "", 1.0, 1.0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tVybraneStavby<tAltan> d(2);
        d.p[1]->Vyska = 1.5;
        TAltanForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eVyska->text(), QString());
        f.eVyska->setText(QString::fromLatin1(c.vyska));
        f.eVyskaSten->setText(QString::fromLatin1(c.vyskaSten));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_DOUBLE_EQ(d.p[0]->VyskaSten, c.c0);
        EXPECT_DOUBLE_EQ(d.p[1]->VyskaSten, c.c1);
    }
}

TEST(JinaStavbaForm, SoffitClampedAndSettingsWritten) {
    tVybraneStavby<tJinaStavba> d(2);
    // The other element keeps the default 1, so the merged check box opens in its third state.
    d.p[1]->ZobrazitPresahVPudorysu = 0;
    TJinaStavbaForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eZobrazitPresahVPudorysu->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.eTyp[0]->isChecked());
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("1.5"));
    // Unlike in the building dialog, where -0.2 is stored, a negative value here ends as 0.
    f.eTloustkaStrechy->setText(QStringLiteral("-0.3"));
    // The index of the checked radio button is the value stored in Typ.
    f.eTyp[4]->setChecked(true);
    f.ePresah2->setText(QStringLiteral("0.25"));
    f.Materialy.Pracovni[1]->SetTextInt(7);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (auto &p : d.p) {
        EXPECT_DOUBLE_EQ(p->TloustkaStrechy, 0);
        EXPECT_EQ(p->Typ, 4);
        EXPECT_DOUBLE_EQ(p->Presah2, 0.25);
        EXPECT_EQ(p->MaterialStrechy.TextInt, 7);
    }
    // The check box left grey keeps each element's own.
    EXPECT_EQ(d.p[0]->ZobrazitPresahVPudorysu, 1);
    EXPECT_EQ(d.p[1]->ZobrazitPresahVPudorysu, 0);
}
