// The rock, dryer, parasol and flag dialogs: numbers kept within their limits when written,
// the rock's track bars that write only once they show a value, and the dryer's wire colour
// and its user texture's shifts kept where the dryers differ.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "canvas/textury/Material.h"
#include "core/ui/Barva.h"
#include "core/ui/TrackBar.h"
#include "dialogs/features/ui/DoplnkyZahradyForm.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// Member order matters: the selection and the elements take the project's address, so the project
// is built first. Destruction runs backwards, so the selection goes before the elements it points
// to, and the project goes last.
template <class T> struct tVybraneDoplnky {
    tProjekt projekt;
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    explicit tVybraneDoplnky(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            // Each element has its own heap allocation, so the pointers given to the selection
            // stay valid when the vector grows.
            p.push_back(std::make_unique<T>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};

// The value one edit's text leaves in a fresh element after OK.
template <class F, class T, class H> H ZapsanoPoOK(const char *edit, const char *text, H T::*pole) {
    tVybraneDoplnky<T> d(1);
    F f;
    f.Nastav(&d.v, nullptr, false);
    // The edit is found by its Qt object name, so the string passed in must match the name set in
    // the dialog.
    auto *e = f.template findChild<QLineEdit *>(QLatin1String(edit));
    EXPECT_TRUE(e) << edit;
    // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a value.
    // This return keeps a missing edit from being dereferenced.
    if (!e) return H{};
    e->setText(QString::fromLatin1(text));
    f.OK->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    return d.p[0].get()->*pole;
}
} // namespace

TEST(DoplnkyZahradyForm, NumbersKeptWithinTheirLimits) {
    // Dryer.
    EXPECT_EQ((ZapsanoPoOK<TSusakForm>("ePocetDratu", "250", &tSusak::PocetDratu)), 100);
    // A number outside the limits is moved to the nearest one and OK still succeeds: 250 wires
    // become 100 and -3 become 0.
    EXPECT_EQ((ZapsanoPoOK<TSusakForm>("ePocetDratu", "-3", &tSusak::PocetDratu)), 0);
    // The post height and the width stop at 0.01, so they cannot reach zero, while the strut
    // height below may be 0.
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSusakForm>("eVyskaSloupku", "0", &tSusak::VyskaSloupku)), 0.01);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSusakForm>("eSirka", "-2", &tSusak::Sirka)), 0.01);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSusakForm>("eVyskaVzper", "-1", &tSusak::VyskaVzper)), 0);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSusakForm>("eVyska", "1.1", &tSusak::Vyska)), 1.1);
    // Parasol.
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSlunecnikForm>("eSklonStrechy", "90", &tSlunecnik::SklonStrechy)), 85);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSlunecnikForm>("eSklonStrechy", "-10", &tSlunecnik::SklonStrechy)), 0);
    EXPECT_EQ((ZapsanoPoOK<TSlunecnikForm>("ePocetStran", "2", &tSlunecnik::PocetStran)), 3);
    EXPECT_EQ((ZapsanoPoOK<TSlunecnikForm>("ePocetStran", "99999", &tSlunecnik::PocetStran)), 32767);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSlunecnikForm>("ePrumer", "0.05", &tSlunecnik::Prumer)), 0.1);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TSlunecnikForm>("eVyskaVolanu", "-1", &tSlunecnik::VyskaVolanu)), 0);
    // Flag: the height above the terrain has no limit.
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TPraporekForm>("eVyskaTyce", "150", &tPraporek::VyskaTyce)), 100);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TPraporekForm>("ePrumerTyce", "3", &tPraporek::PrumerTyce)), 2);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TPraporekForm>("eSirkaPraporku", "-1", &tPraporek::SirkaPraporku)), 0);
    EXPECT_DOUBLE_EQ((ZapsanoPoOK<TPraporekForm>("eNadZemi", "-1", &tPraporek::NadZemi)), -1);
    // Rock seed.
    EXPECT_EQ((ZapsanoPoOK<TKamenForm>("eRndSeed", "1234567", &tKamen::RndSeed)), 999999);
    EXPECT_EQ((ZapsanoPoOK<TKamenForm>("eRndSeed", "-5", &tKamen::RndSeed)), 0);
    EXPECT_EQ((ZapsanoPoOK<TKamenForm>("eRndSeed", "77", &tKamen::RndSeed)), 77);
}

TEST(KamenForm, HiddenBarsWriteNothingUntilTouched) {
    tVybraneDoplnky<tKamen> d(2);
    // The rocks differ in range, base, upper profile and seed, and agree on smoothing and centre.
    // One dialog therefore shows both kinds of field.
    d.p[0]->RndRozsah = 500;
    d.p[1]->RndRozsah = 3000;
    d.p[0]->Vyhlazeni = d.p[1]->Vyhlazeni = 20;
    d.p[0]->RelUmisteniStredu = d.p[1]->RelUmisteniStredu = 30;
    d.p[0]->RndBase = 100;
    d.p[1]->RndBase = -100;
    d.p[0]->ProfilHorni = 1;
    d.p[1]->ProfilHorni = 4;
    d.p[0]->RndSeed = 5;
    d.p[1]->RndSeed = 6;
    {
        TKamenForm f;
        f.Nastav(&d.v, nullptr, false);
        // A bar whose rocks differ has no single value to show, so its slider stays hidden. That
        // hidden state is what keeps OK from writing the bar's position.
        EXPECT_FALSE(f.eRndRozsah->SliderVisible());
        EXPECT_FALSE(f.eRndBase->SliderVisible());
        EXPECT_TRUE(f.eVyhlazeni->SliderVisible());
        EXPECT_EQ(f.eVyhlazeni->value(), 20);
        // The widest level at 30 % from the bottom puts the vertical bar at 70.
        EXPECT_EQ(f.eRelUmisteniStredu->value(), 70);
        EXPECT_EQ(f.eProfilHorni->currentIndex(), -1);
        // The lower profile was not set above, so both rocks still have the same initial value and
        // the list can show it.
        EXPECT_EQ(f.eProfilDolni->currentIndex(), 2);
        EXPECT_TRUE(f.eRndSeed->text().isEmpty());
        // The user drags the vertical bar to its top.
        EXPECT_TRUE(f.eRelUmisteniStredu->invertedAppearance());
        // The bar runs opposite to the stored percentage, 100 minus the value: 30 is shown as 70,
        // and the minimum 0 is stored as 100.
        f.eRelUmisteniStredu->setValue(f.eRelUmisteniStredu->minimum());
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(d.p[0]->RndRozsah, 500);
    EXPECT_EQ(d.p[1]->RndRozsah, 3000);
    EXPECT_EQ(d.p[0]->RndBase, 100);
    EXPECT_EQ(d.p[1]->RndBase, -100);
    EXPECT_EQ(d.p[0]->ProfilHorni, 1);
    EXPECT_EQ(d.p[1]->ProfilHorni, 4);
    EXPECT_EQ(d.p[0]->RndSeed, 5);
    EXPECT_EQ(d.p[1]->RndSeed, 6);
    // The bar at its top means the widest level at the top.
    EXPECT_EQ(d.p[0]->RelUmisteniStredu, 100);
    EXPECT_EQ(d.p[1]->RelUmisteniStredu, 100);

    // A click on a bar without a value shows its thumb, and its value is then written to all.
    TKamenForm f;
    f.Nastav(&d.v, nullptr, false);
    f.resize(500, 600);
    f.show();
    ASSERT_FALSE(f.eRndRozsah->SliderVisible());
    // The click lands three quarters along the bar. The value it gives depends on the bar's width
    // and the style, so the test reads it back instead of expecting a fixed number.
    QTest::mouseClick(f.eRndRozsah, Qt::LeftButton, {}, QPoint(f.eRndRozsah->width() * 3 / 4, f.eRndRozsah->height() / 2));
    EXPECT_TRUE(f.eRndRozsah->SliderVisible());
    const int hodnota = f.eRndRozsah->value();
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->RndRozsah, hodnota);
    EXPECT_EQ(d.p[1]->RndRozsah, hodnota);
    // The base bar was not clicked, so the rock keeps its own 100 although the range beside it was
    // written to both.
    EXPECT_EQ(d.p[0]->RndBase, 100);
}

TEST(KamenForm, NewSeedAndBadSeed) {
    tVybraneDoplnky<tKamen> d(1);
    d.p[0]->RndSeed = 42;
    {
        TKamenForm f;
        f.Nastav(&d.v, nullptr, false);
        f.bVymysletRndSeed->click();
        bool cislo = false;
        // The seed is random, so only its range can be checked. The flag tells a real 0 from text
        // that is not a number, for which toInt also returns 0.
        const int seed = f.eRndSeed->text().toInt(&cislo);
        ASSERT_TRUE(cislo);
        EXPECT_GE(seed, 0);
        EXPECT_LE(seed, 999999);
        f.OK->click();
        EXPECT_EQ(d.p[0]->RndSeed, seed);
    }
    // The first dialog stored a random seed, so a known one is put back for the refusal check.
    d.p[0]->RndSeed = 42;
    tZaznamDialogu zaznam;
    TKamenForm f;
    f.Nastav(&d.v, nullptr, false);
    f.show();
    // A valid height goes in with the bad seed. It must stay at 1.0, because nothing is written
    // unless every field can be read.
    f.eVyska->setText(QStringLiteral("3"));
    // 12.5 is not a whole number, so it is refused with a message, not rounded or moved to a limit
    // as an out-of-range seed is.
    f.eRndSeed->setText(QStringLiteral("12.5"));
    f.OK->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(d.p[0]->RndSeed, 42);
    EXPECT_DOUBLE_EQ(d.p[0]->Vyska, 1.0);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Zdroj náhodných čísel: hodnota „12.5“ (celé číslo) je chybně zadána."));
}

TEST(SusakForm, DifferingWireColoursKept) {
    tVybraneDoplnky<tSusak> d(2);
    const TAlphaColor cervena = 0xFFFF0000, modra = 0xFF0000FF;
    d.p[0]->BarvaDratuBgra = cervena;
    d.p[1]->BarvaDratuBgra = modra;
    {
        TSusakForm f;
        f.Nastav(&d.v, nullptr, false);
        // Red and blue have no common colour, so the field shows 0. OK must not write that 0 over
        // either wire.
        EXPECT_EQ(f.eBarvaDratu->GetBarvaBgra(), 0u);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(d.p[0]->BarvaDratuBgra, cervena);
    EXPECT_EQ(d.p[1]->BarvaDratuBgra, modra);
    TSusakForm f;
    f.Nastav(&d.v, nullptr, false);
    // A colour other than 0 is written without any further mark of change, so the second dryer
    // turns from blue to red.
    f.eBarvaDratu->SetBarvaBgra(cervena);
    f.OK->click();
    EXPECT_EQ(d.p[1]->BarvaDratuBgra, cervena);
}

// Dryers of one user texture shifted to other hues, saturations or brightnesses: the dialog
// closed with OK untouched keeps each one's shifts.
TEST(SusakForm, UserTextureShiftsThatDifferKept) {
    // Each row pairs a setter with a getter for one shift, so the same steps run for hue,
    // saturation and brightness in turn. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    struct tPripad {
        const char *nazev;
        void (*nastav)(tMaterial &, int);
        int (*cti)(const tMaterial &);
    };
    const tPripad pripady[] = {
        {"hue", [](tMaterial &m, int v) { m.Odstin = int16_t(v); }, [](const tMaterial &m) { return int(m.Odstin); }},
        {"saturation", [](tMaterial &m, int v) { m.Sytost = int8_t(v); }, [](const tMaterial &m) { return int(m.Sytost); }},
        {"brightness", [](tMaterial &m, int v) { m.Jas = int8_t(v); }, [](const tMaterial &m) { return int(m.Jas); }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tVybraneDoplnky<tSusak> d(2);
        for (int i = 0; i < 2; ++i) {
            d.p[size_t(i)]->Material.SetTextExt("vlastni");
            // Both dryers use the same texture name and get 10 and 30 for the shift under test, so
            // only that shift differs between them.
            c.nastav(d.p[size_t(i)]->Material, 10 + 20 * i);
        }
        TSusakForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        for (int i = 0; i < 2; ++i) {
            // The material must also stay a user texture, as OK could otherwise keep the shift and
            // still change the kind of material.
            EXPECT_EQ(d.p[size_t(i)]->Material.Typ, tmTextExt);
            EXPECT_EQ(c.cti(d.p[size_t(i)]->Material), 10 + 20 * i);
        }
    }
}
