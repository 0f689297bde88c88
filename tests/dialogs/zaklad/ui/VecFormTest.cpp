// The base of the element property dialogs: the count in the caption, the change
// notifications, the all-or-none write-back, and the project a dialog works in.
#include "dialogs/zaklad/ui/VecForm.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// A property dialog that writes one number into every element.
class TTestForm : public TVecForm {
public:
    using TVecForm::TVecForm;
    double NovaVyska = 7;
    void OKClick() override {
        ZapisDoVsech([] { return std::make_unique<tTestovaciPrvek>(); },
                     [this](tObjektHT *o) {
                         auto *p = static_cast<tTestovaciPrvek *>(o);
                         p->Nazev = QStringLiteral("zapsáno");
                         p->NastavVysku(NovaVyska);
                     });
        done(ModalniVysledek::mrOk);
    }
};

struct Vyber {
    tTestovaciPrvek p[3];
    tVyber v;
    explicit Vyber(int n) {
        for (int i = 0; i < n; ++i) v.Add(&p[i], false);
    }
};
} // namespace

TEST(VecForm, PocetVTitulku) {
    TTestForm f;
    f.setWindowTitle(QStringLiteral("Lampa, osvětlení"));
    Vyber tri(3);
    f.Nastav(&tri.v, nullptr, true);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lampa, osvětlení [3]"));
    EXPECT_TRUE(f.Novy);
    EXPECT_TRUE(f.NovyAkce);
    Vyber jeden(1);
    f.Nastav(&jeden.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lampa, osvětlení"));
    EXPECT_FALSE(f.Novy);
    EXPECT_FALSE(f.NovyAkce);
    EXPECT_EQ(f.v, &jeden.v);

    // A caption that holds "[" itself loses everything from it on, even without a count.
    f.setWindowTitle(QStringLiteral("Koš [starý] navíc "));
    f.Nastav(&jeden.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Koš"));
    f.Nastav(&tri.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Koš [3]"));
}

TEST(VecForm, ZmenyPrvku) {
    TTestForm f;
    f.Zmenil();  // no selection: nothing
    Vyber dva(2);
    f.Nastav(&dva.v, nullptr, false);
    f.ZacinaMenit();
    f.Zmenil();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dva.p[i].Zmeny, (std::vector<tTypZmeny>{chZacinaMenit, chVlastnosti})) << i;
}

TEST(VecForm, OkZapiseVsechnyAStornoNic) {
    tZaznamDialogu zaznam;
    Vyber tri(3);
    TTestForm f;
    f.Nastav(&tri.v, nullptr, false);
    f.show();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    for (auto &p : tri.p) {
        EXPECT_EQ(p.Vyska, 7);
        EXPECT_EQ(p.Zmeny, std::vector<tTypZmeny>{chVlastnosti});
    }
    EXPECT_TRUE(zaznam.zaznamy.empty());

    TTestForm g;
    g.Nastav(&tri.v, nullptr, false);
    g.NovaVyska = 9;
    g.show();
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(tri.p[0].Vyska, 7);
}

TEST(VecForm, ChybaPriZapisuVratiVsechnyPrvky) {
    tZaznamDialogu zaznam;
    Vyber tri(3);
    for (auto &p : tri.p) p.Nazev = QStringLiteral("původní");
    tri.p[2].ZamitnoutZapis = true;  // the third refuses after the first two were written
    TTestForm f;
    f.Nastav(&tri.v, nullptr, false);
    f.show();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Prvek nelze změnit."));
    for (auto &p : tri.p) {
        EXPECT_EQ(p.Vyska, 4.0);
        EXPECT_EQ(p.Nazev, QStringLiteral("původní"));
        // The notification still reaches every element.
        EXPECT_EQ(p.Zmeny, std::vector<tTypZmeny>{chVlastnosti});
    }
}

// Dialogs that need project data (the last used material, the mulch names) ask the window
// first, then the selection, then the first edited element.
TEST(VecForm, ProjektDialogu) {
    tProjekt okna, vyberu, prvku;
    tOkno sProjektem;
    sProjektem.Projekt = &okna;
    tOkno bezProjektu;
    struct Pripad {
        const char *nazev;
        tOkno *okno;
        tProjekt *projektVyberu;
        bool sPrvkem;
        tProjekt *ocekavany;
    } pripady[] = {
        {"okno ma prednost", &sProjektem, &vyberu, true, &okna},
        {"okno bez projektu: vyber", &bezProjektu, &vyberu, true, &vyberu},
        {"vyber bez projektu: prvni prvek", nullptr, nullptr, true, &prvku},
        {"nic", &bezProjektu, nullptr, false, nullptr},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // An element knows its project through the list that holds it.
        tPrvky seznamPrvku(&prvku);
        tTestovaciPrvek prvek;
        prvek.SetRodic(&seznamPrvku);
        tVyber v(c.projektVyberu);
        if (c.sPrvkem) v.Add(&prvek, false);
        TTestForm f;
        f.Nastav(&v, c.okno, false);
        EXPECT_EQ(f.ProjektDialogu(), c.ocekavany);
    }
    TTestForm bezVyberu;
    EXPECT_EQ(bezVyberu.ProjektDialogu(), nullptr);
}
