// The hatching picker and frame: differing hatchings of several elements, the fallback
// pattern, the angle spin, scale and angle texts, the recently used hatchings, the samples of
// the grid and their cache, and the frame's per-field write-back.
#include "dialogs/annotations/ui/VyberSrafovani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "canvas/patterns/SrafovaniDat.h"
#include "canvas/ui/frKryti.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "dialogs/annotations/ui/frTloustkaCaryVyber.h"
#include "common/Cekani.h"

namespace {
// Drives the hatching picker and the frame that opens it through real clicks, keys and grabbed
// pictures. The shared pattern list made here feeds most of the pickers. Tests hand one or two
// settings to Nastav, act on the controls, then read Vysledek1 and Vysledek2 or let the frame
// write into an element. The rule checked throughout is that a control left empty because the
// settings differ changes neither of them. The recently used hatchings are global state, so the
// Picker fixture saves them and puts them back, and tests that count them empty the list first.
tSrafovaniSeznam Vzory() {
    tSrafovaniSeznam s;
    s.NactiDefinice(QString::fromUtf8("*HTW1,zakladni\n45, 0,0, 0,0.125\n*HTW5,mriz\n0, 0,0, 0,0.125\n90, 0,0, 0,0.125\n")
                        .split(QLatin1Char('\n')),
                    QStringLiteral("Základní"), true, 1);
    s.NactiDefinice(QString::fromUtf8("*CIHLY,zed\n0, 0,0, 0,0.25\n*DLAZBA,dlazba\n0, 0,0, 0,0.2, 0.2,-0.1\n")
                        .split(QLatin1Char('\n')),
                    QStringLiteral("Kámen"), false, 1);
    return s;
}

// Fields other than the type and the name keep their defaults, so two settings built here differ
// only in what a test changes afterwards.
tSrafovaniVPudoryseObj Srafa(uint8_t typ, const char *nazev) {
    tSrafovaniVPudoryseObj s;
    s.Typ = typ;
    s.NazevSrafy = QString::fromUtf8(nazev);
    return s;
}

// Owns the patterns, the form that points to them and a backup of the global recently used list.
// The patterns must outlive the form, which receives their address.
struct Picker {
    tSrafovaniSeznam vzory = Vzory();
    tPouziteSrafy zaloha;
    std::unique_ptr<TVyberSrafovaniForm> f;
    Picker() {
        // Both this loop and the one in the destructor run from the last item to the first. Two
        // such passes give back the original order, whichever end the list adds to.
        for (int i = PouziteSrafy().Count() - 1; i >= 0; --i) zaloha.PridejPouziteSrafy(PouziteSrafy().GetItem(i));
        f = std::make_unique<TVyberSrafovaniForm>(nullptr, &vzory);
    }
    ~Picker() {
        // The form goes first, so that it is no longer there when the global list it works with is
        // emptied and refilled.
        f.reset();
        PouziteSrafy() = tPouziteSrafy();
        for (int i = zaloha.Count() - 1; i >= 0; --i) PouziteSrafy().PridejPouziteSrafy(zaloha.GetItem(i));
    }
    void Ukaz() {
        f->show();
        f->activateWindow();
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and its own checks then fail as well.
        ASSERT_TRUE(Cekani::Aktivni(f.get()));
    }
};
} // namespace

TEST(VyberSrafovani, RuzneTypyNicNezaskrtnouANechajiTyp) {
    Picker p;
    PouziteSrafy() = tPouziteSrafy();
    const tSrafovaniVPudoryseObj a = Srafa(1, "HTW1"), b = Srafa(4, "HTW1");
    // Types 1 and 4 differ while the name is shared, so no type button may be checked, not even
    // that of the first setting.
    p.f->Nastav(&a, &b);
    p.Ukaz();
    EXPECT_FALSE(p.f->eSrafovani0->isChecked());
    EXPECT_FALSE(p.f->eSrafovani1->isChecked());
    EXPECT_FALSE(p.f->eSrafovani4->isChecked());
    // The scale is the one control changed by hand. OK has to write it into both settings and
    // leave the two types apart.
    p.f->eMeritko->setEditText(QStringLiteral("2"));
    QTest::mouseClick(p.f->btnOk, Qt::LeftButton);
    EXPECT_EQ(p.f->result(), 1);
    EXPECT_EQ(p.f->Vysledek1().Typ, 1);
    EXPECT_EQ(p.f->Vysledek2().Typ, 4);
    EXPECT_EQ(p.f->Vysledek1().Meritko, 2);
    EXPECT_EQ(p.f->Vysledek2().Meritko, 2);
    EXPECT_EQ(PouziteSrafy().Count(), 0);  // the two still differ
}

TEST(VyberSrafovani, RuzneJmenoNeoznaciBunkuANechaJmena) {
    Picker p;
    tSrafovaniVPudoryseObj a = Srafa(1, "HTW1"), b = Srafa(1, "CIHLY");
    a.UhelSrafDeg = b.UhelSrafDeg = 30;
    p.f->Nastav(&a, &b);
    p.Ukaz();
    EXPECT_TRUE(p.f->eSrafovani1->isChecked());
    // An empty name is how the form holds "the names differ"; OK then skips the name, as the two
    // results below show.
    EXPECT_TRUE(p.f->fNazevSrafy.isEmpty());
    EXPECT_EQ(p.f->eUhel->text(), QStringLiteral("30"));
    // The control counts in percent while the settings hold a fraction, so 50 is stored as 0.5.
    p.f->frKryti->SetHodnota(50);
    QTest::mouseClick(p.f->btnOk, Qt::LeftButton);
    EXPECT_EQ(p.f->Vysledek1().NazevSrafy, QStringLiteral("HTW1"));
    EXPECT_EQ(p.f->Vysledek2().NazevSrafy, QStringLiteral("CIHLY"));
    EXPECT_FLOAT_EQ(p.f->Vysledek1().Kryti, 0.5f);
    EXPECT_FLOAT_EQ(p.f->Vysledek2().Kryti, 0.5f);
}

TEST(VyberSrafovani, SrafovaniBezJmenaVezmeHtw1AUhelSeOtaci) {
    Picker p;
    // Type 0 with no name: there is no pattern to select until a hatched type is chosen, and the
    // form then has to supply HTW1 itself.
    const tSrafovaniVPudoryseObj a = Srafa(0, "");
    p.f->Nastav(&a, nullptr);
    p.Ukaz();
    EXPECT_TRUE(p.f->eSrafovani0->isChecked());
    EXPECT_FALSE(p.f->pPodlozeni->isVisible());
    p.f->eSrafovani1->click();
    EXPECT_EQ(p.f->fNazevSrafy, QStringLiteral("HTW1"));
    EXPECT_TRUE(p.f->pPodlozeni->isVisible());
    // Row is checked before the index is computed, because a negative one would turn into a huge
    // size_t and make at() throw.
    ASSERT_GE(p.f->grSrafy->Row(), 0);
    // Cells are filled row by row, so the index into the category is row times column count plus
    // column.
    const int i = p.f->grSrafy->Row() * p.f->grSrafy->ColCount() + p.f->grSrafy->Col();
    EXPECT_EQ(p.f->SrafyVKategorii.at(size_t(i))->fJmeno, QStringLiteral("HTW1"));

    // The spin moves by 15 degrees and wraps within a full turn: 350 + 15 = 365 gives 5, then 5 -
    // 15 - 15 = -25 gives 335.
    p.f->eUhel->setText(QStringLiteral("350"));
    p.f->eUhelSpinNahoru->click();
    EXPECT_EQ(p.f->eUhel->text(), QStringLiteral("5"));
    p.f->eUhelSpinDolu->click();
    p.f->eUhelSpinDolu->click();
    EXPECT_EQ(p.f->eUhel->text(), QStringLiteral("335"));
    // The fraction survives the step and the wrap: 12.5 - 15 = -2.5 gives 357.5.
    p.f->eUhel->setText(QStringLiteral("12.5"));
    p.f->eUhelSpinDolu->click();
    EXPECT_EQ(p.f->eUhel->text(), QStringLiteral("357.5"));
    // Text that cannot be evaluated stays as typed; the spin neither clears it nor replaces it
    // with a number.
    p.f->eUhel->setText(QStringLiteral("abc("));
    p.f->eUhelSpinNahoru->click();
    EXPECT_EQ(p.f->eUhel->text(), QStringLiteral("abc("));
}

TEST(VyberSrafovani, KlikNaBunkuAPosledniPouzite) {
    Picker p;
    // Emptied after Picker has made its backup, so that the count of 1 below comes from this
    // test's own choice.
    PouziteSrafy() = tPouziteSrafy();
    const tSrafovaniVPudoryseObj a = Srafa(0, "");
    p.f->Nastav(&a, nullptr);
    p.Ukaz();
    // Another category, then its second pattern.
    QTreeWidgetItem *kamen = p.f->eKategorie->findItems(QStringLiteral("Kámen"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(kamen);
    p.f->eKategorie->setCurrentItem(kamen);
    ASSERT_EQ(p.f->SrafyVKategorii.size(), 2u);
    EXPECT_EQ(p.f->fNazevSrafy, p.f->SrafyVKategorii[0]->fJmeno);  // the first is taken
    tDrawGrid *g = p.f->grSrafy;
    // CellRect takes the column first, so this is the second cell of the top row, pattern index 1.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, 0).center());
    EXPECT_EQ(p.f->fNazevSrafy, p.f->SrafyVKategorii[1]->fJmeno);
    EXPECT_TRUE(p.f->eSrafovani1->isChecked());
    // A cell beyond the patterns cannot be chosen.
    if (g->ColCount() > 2) {
        // The category has two patterns, so a third column in the top row is an empty cell; with
        // fewer columns there is none here to click.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, 0).center());
        EXPECT_EQ(p.f->fNazevSrafy, p.f->SrafyVKategorii[1]->fJmeno);
    }
    // F9 confirms like the OK button: the result is 1 and the chosen hatching enters the recently
    // used list.
    QTest::keyClick(p.f.get(), Qt::Key_F9);
    EXPECT_EQ(p.f->result(), 1);
    ASSERT_EQ(PouziteSrafy().Count(), 1);
    EXPECT_EQ(PouziteSrafy().GetItem(0)->NazevSrafy, p.f->SrafyVKategorii[1]->fJmeno);

    // A new picker offers it among the recently used; clicking it loads it.
    TVyberSrafovaniForm g2(nullptr, &p.vzory);
    g2.Nastav(&a, nullptr);
    g2.show();
    ASSERT_TRUE(Cekani::Ukazano(&g2));
    QTest::mouseClick(g2.grMinule->viewport(), Qt::LeftButton, {}, g2.grMinule->CellRect(0, 0).center());
    // The setting given to this form had type 0 and no name, so the checked type and the name can
    // only come from the click.
    EXPECT_TRUE(g2.eSrafovani1->isChecked());
    EXPECT_EQ(g2.fNazevSrafy, PouziteSrafy().GetItem(0)->NazevSrafy);
}

TEST(VyberSrafovani, ZiskejNastaveniJenVyplnene) {
    Picker p;
    tSrafovaniVPudoryseObj a = Srafa(1, "HTW5"), b = Srafa(1, "HTW5");
    a.Meritko = 2;
    b.Meritko = 3;
    a.BarvaBgra = 0xFF112233u;
    b.BarvaBgra = 0xFF445566u;
    a.Cara = 3;
    b.Cara = 5;
    b.VlastniBarva = true;
    // Scale, colour, line and the own-colour flag all differ, so each control must show its "no
    // common value" state: empty text, a partial check, colour 0, an unfilled line width.
    p.f->Nastav(&a, &b);
    EXPECT_TRUE(p.f->eMeritko->currentText().isEmpty());
    EXPECT_EQ(p.f->eVlastniBarva->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(p.f->eBarva->GetBarvaBgra(), 0u);
    EXPECT_FALSE(p.f->frTloustkaCary->JeVyplneno());
    // Starts as a copy of the second setting. A field wrongly written from an empty control or
    // from the first setting would show up as a changed value.
    tSrafovaniVPudoryseObj c = b;
    p.f->ZiskejNastaveni(c);
    EXPECT_EQ(c.Meritko, 3);
    EXPECT_TRUE(c.VlastniBarva);
    EXPECT_EQ(c.BarvaBgra, 0xFF445566u);
    EXPECT_EQ(c.Cara, 5);
    struct Pripad {
        const char *text;
        double ocekavano;
    };
    // The scale is held between 0.01 and 1000000: "0" rises to 0.01 and "5000000" drops to
    // 1000000. A minus sign is dropped, and "abc" leaves the 3 already there.
    for (const Pripad &m : {Pripad{"0", 0.01}, Pripad{"5000000", 1000000}, Pripad{"-4", 4}, Pripad{"abc", 3}}) {
        p.f->eMeritko->setEditText(QString::fromUtf8(m.text));
        // A fresh copy for each text; otherwise "abc" would find the 4 left by "-4" instead of the
        // element's own 3.
        tSrafovaniVPudoryseObj d = b;
        p.f->ZiskejNastaveni(d);
        EXPECT_EQ(d.Meritko, m.ocekavano) << m.text;
    }
    // The angle field accepts an expression and stores its value, 10 * 3 = 30.
    p.f->eUhel->setText(QStringLiteral("10*3"));
    p.f->ZiskejNastaveni(c);
    EXPECT_EQ(c.UhelSrafDeg, 30);
}

TEST(VyberSrafovani, UkazkyVMrizceACache) {
    Picker p;
    const tSrafovaniVPudoryseObj a = Srafa(1, "HTW1");
    p.f->Nastav(&a, nullptr);
    p.Ukaz();
    tDrawGrid *g = p.f->grSrafy;
    QImage obr = g->viewport()->grab().toImage();
    // The form counts the samples it really paints. At least two are expected, one for each
    // pattern of the category; later checks compare against this first count.
    const int prvni = p.f->PocetKresleniUkazek;
    EXPECT_GE(prvni, 2);
    // The chosen pattern's sample lies on white, the other one on a lighter cell colour.
    ASSERT_EQ(p.f->SrafyVKategorii[0]->fJmeno, QStringLiteral("HTW1"));
    // Shrunk by 4 pixels on each side so that the cell's edge is not counted as part of the
    // sample.
    const QRect r0 = g->CellRect(0, 0).adjusted(4, 4, -4, -4), r1 = g->CellRect(1, 0).adjusted(4, 4, -4, -4);
    EXPECT_EQ(obr.pixelColor(r0.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    // Hatch lines are drawn in the samples: dark pixels exist in both cells.
    auto tmave = [&](const QRect &r) {
        int n = 0;
        for (int y = r.top(); y < r.bottom(); ++y)
            for (int x = r.left(); x < r.right(); ++x) n += obr.pixelColor(x, y).lightness() < 150;
        return n;
    };
    EXPECT_GT(tmave(r0), 20);
    EXPECT_GT(tmave(r1), 20);
    // A repaint takes every sample from the cache.
    obr = g->viewport()->grab().toImage();
    EXPECT_EQ(p.f->PocetKresleniUkazek, prvni);
    // A new magnification paints them anew.
    p.f->eZvetseniUkazek->setValue(60);
    // The grab forces the repaint at once; without it the counter could be read before the grid is
    // painted again.
    g->viewport()->grab();
    EXPECT_GT(p.f->PocetKresleniUkazek, prvni);
    // The cell size follows its bar (base 3 around 150 pixels).
    p.f->eVelikostCtverecku->setValue(100);
    // The middle is 150 pixels and each end is one factor of 3 away: 150 * 3 = 450 at 100, and 150
    // / 3 = 50 at 0.
    EXPECT_EQ(g->DefaultColWidth(), 450);
    p.f->eVelikostCtverecku->setValue(0);
    EXPECT_EQ(g->DefaultColWidth(), 50);
}

TEST(frSrafovani, ZapisJenShodnychPoli) {
    TfrSrafovaniFrame f;
    tSrafovaniVPudoryseObj a = Srafa(1, "HTW1"), b = Srafa(1, "CIHLY");
    a.Kryti = 0.5f;
    b.Kryti = 0.500001f;  // differs in the last digits only: still not one value
    a.PodlozeniKryti = b.PodlozeniKryti = 0.75f;
    a.UhelSrafDeg = 10;
    b.UhelSrafDeg = 20;
    a.PodlozeniPouzit = b.PodlozeniPouzit = true;
    f.Nastav(&a, &b);
    EXPECT_FALSE(f.ShodneProUkazku());
    // Its name, angle and opacity match neither setting, so a field that was not written can be
    // told from one that was.
    tSrafovaniVPudoryseObj c = Srafa(4, "DLAZBA");
    c.UhelSrafDeg = 99;
    c.Kryti = 0.25f;
    f.ZapisNastaveniDoPrvku(&c);
    EXPECT_EQ(c.Typ, 1);
    EXPECT_EQ(c.NazevSrafy, QStringLiteral("DLAZBA"));
    EXPECT_EQ(c.UhelSrafDeg, 99);
    // 0.5 and 0.500001 are compared exactly, not by the rounded percentage, so the opacity counts
    // as different and the element keeps 0.25.
    EXPECT_EQ(c.Kryti, 0.25f);
    EXPECT_EQ(c.PodlozeniKryti, 0.75f);
    EXPECT_TRUE(c.PodlozeniPouzit);
    f.ZapisNastaveniDoPrvku(nullptr);
    f.Nastav(nullptr, &b);  // nothing
    EXPECT_EQ(f.fDruheNastaveni.NazevSrafy, QStringLiteral("CIHLY"));

    // The picker's OK writes the filled controls into both settings.
    f.Zobraz = [](TVyberSrafovaniForm &d) {
        // The callback plays the user in place of a shown dialog. Its return value is taken as the
        // dialog's result, and 1 means OK.
        d.eSrafovani4->setChecked(true);
        d.frKryti->SetHodnota(30);
        return 1;
    };
    f.Upravit();
    EXPECT_EQ(f.fPrvniNastaveni.Typ, 4);
    EXPECT_EQ(f.fDruheNastaveni.Typ, 4);
    EXPECT_FLOAT_EQ(f.fDruheNastaveni.Kryti, 0.3f);
    // Only the type and the opacity were set in the picker; the differing names stay with their
    // settings.
    EXPECT_EQ(f.fDruheNastaveni.NazevSrafy, QStringLiteral("CIHLY"));
    // Returns 2 instead of 1, so the type 0 set in the picker is thrown away and 4 remains.
    f.Zobraz = [](TVyberSrafovaniForm &d) {
        d.eSrafovani0->setChecked(true);
        return 2;
    };
    f.Upravit();
    EXPECT_EQ(f.fPrvniNastaveni.Typ, 4);
}

// A recently used hatching picked in the picker the element dialog's "Upravit..." opens is
// taken whole: its opacity and its underlay's opacity too, which the elements had otherwise
// (one element, and two of differing opacities), shown in the picker and kept by OK.
TEST(frSrafovani, ARecentHatchingPickedGivesItsOpacities) {
    // Used only for its backup of the recently used list; the picker tested here is the one the
    // frame opens.
    Picker p;
    tSrafovaniVPudoryseObj nedavna = Srafa(1, "HTW5");
    nedavna.Kryti = 1.0f;
    nedavna.PodlozeniKryti = 0.9f;
    nedavna.PodlozeniPouzit = true;
    nedavna.UhelSrafDeg = 30;
    PouziteSrafy() = tPouziteSrafy();
    PouziteSrafy().PridejPouziteSrafy(&nedavna);
    const struct {
        const char *nazev;
        float kryti[2], podlozeni[2];
    } pripady[] = {
        {"one element at 40 %", {0.4f, 0.4f}, {0.4f, 0.4f}},
        {"two elements at 40 and 60 %", {0.4f, 0.6f}, {0.4f, 0.6f}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The "one element" case is made of two equal elements, which leave every field shared
        // just as a single one would.
        tSrafovaniVPudoryseObj prvky[2] = {Srafa(1, "HTW1"), Srafa(1, "HTW1")};
        for (int k = 0; k < 2; ++k) {
            prvky[k].Kryti = c.kryti[k];
            prvky[k].PodlozeniKryti = c.podlozeni[k];
            prvky[k].PodlozeniPouzit = true;
        }
        TfrSrafovaniFrame f;
        f.Nastav(&prvky[0], &prvky[1]);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        // -1 stands for "no value shown", which tells an empty opacity control from a real
        // percentage.
        int kryti = -1, podlozeni = -1;
        f.Zobraz = [&](TVyberSrafovaniForm &d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&d));
            QTest::mouseClick(d.grMinule->viewport(), Qt::LeftButton, {}, d.grMinule->CellRect(0, 0).center());
            kryti = d.frKryti->HodnotaZadana() ? d.frKryti->Hodnota() : -1;
            podlozeni = d.frPodlozeniKryti->HodnotaZadana() ? d.frPodlozeniKryti->Hodnota() : -1;
            if (d.btnOk) QTest::mouseClick(d.btnOk, Qt::LeftButton);
            // The result set by the click on OK is passed on, so the frame takes over the values
            // only if the picker was really confirmed.
            return d.result();
        };
        QTest::mouseClick(f.aUpravit, Qt::LeftButton);
        EXPECT_EQ(kryti, 100) << "the picker does not show the recent hatching's opacity";
        EXPECT_EQ(podlozeni, 90) << "the picker does not show the recent underlay's opacity";
        // After OK both settings of the frame hold the same hatching, so nothing differs any more
        // and each element receives all of its fields.
        for (tSrafovaniVPudoryseObj &e : prvky) {
            f.ZapisNastaveniDoPrvku(&e);
            EXPECT_EQ(e.NazevSrafy, QStringLiteral("HTW5"));
            EXPECT_EQ(e.UhelSrafDeg, 30);
            EXPECT_EQ(e.Kryti, 1.0f);
            // An exact comparison: 0.9 is shown as 90 percent and must come back as the same
            // float.
            EXPECT_EQ(e.PodlozeniKryti, 0.9f);
        }
    }
}

// The scale typed into the picker: a decimal comma or point, an expression; "nan", "inf" and
// words are no scale and leave the element's own. The preview shows what OK stores.
TEST(VyberSrafovani, MeritkoPsaneDoPole) {
    struct Pripad {
        const char *text;
        double ulozeno;
        const char *nahledJako;  // a text whose preview must look the same
    };
    // For unreadable text the stored scale and the preview go separate ways: the element keeps its
    // 3, while the preview must look as it does for 1.
    const Pripad pripady[] = {
        {"0.5", 0.5, "0,5"}, {"0,5", 0.5, "1/2"}, {"2*3", 6, "6"},    {"-2", 2, "2"},
        {"nan", 3, "1"},     {"inf", 3, "1"},     {"abc", 3, "1"},    {"0", 0.01, "0,01"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.text);
        Picker p;
        tSrafovaniVPudoryseObj a = Srafa(1, "HTW5");
        a.Meritko = 3;
        p.f->Nastav(&a, &a);
        p.Ukaz();
        QLineEdit *e = p.f->eMeritko->lineEdit();
        // Clears and types by key events, so the form reacts to each change as it would for a
        // user, then takes a picture of the preview.
        auto napis = [&](const char *text) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClicks(e, QString::fromLatin1(text));
            return p.f->eNahled->grab().toImage();
        };
        // The reference text has to be typed first, since OK stores whatever was typed last and
        // that must be the text under test.
        const QImage vzor = napis(c.nahledJako);
        const QImage nahled = napis(c.text);
        EXPECT_TRUE(nahled == vzor);
        QTest::mouseClick(p.f->btnOk, Qt::LeftButton);
        ASSERT_EQ(p.f->result(), 1);
        EXPECT_DOUBLE_EQ(p.f->Vysledek1().Meritko, c.ulozeno);
    }
}

// The categories are listed by the Czech alphabet ("Čtverečky" after "Cihly", "Základní" before
// "Zemina"), and the one clicked shows its own patterns.
TEST(VyberSrafovani, CategoriesInCzechOrderEachShowingItsPatterns) {
    // Listed out of alphabetical order on purpose. The position here becomes the number in the
    // pattern's name, which ties each pattern to its category.
    const QStringList nazvy = {QStringLiteral("Zemina"), QStringLiteral("Čtverečky a pruhy"), QStringLiteral("Dřevo"),
                               QStringLiteral("Cihly"), QStringLiteral("Základní šrafy"), QStringLiteral("Druhy pozemku")};
    tSrafovaniSeznam vzory;
    for (int i = 0; i < nazvy.size(); ++i)
        vzory.NactiDefinice(QStringLiteral("*VZOR%1,vzor\n45, 0,0, 0,0.125\n").arg(i).split(QLatin1Char('\n')), nazvy[i], i == 0, 1);
    TVyberSrafovaniForm f(nullptr, &vzory);
    const tSrafovaniVPudoryseObj a = Srafa(0, "");
    f.Nastav(&a, nullptr);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QStringList ukazano;
    for (int i = 0; i < f.eKategorie->topLevelItemCount(); ++i) ukazano << f.eKategorie->topLevelItem(i)->text(0);
    // By plain character codes "Č" would come after "Z"; the expected order needs Czech collation.
    EXPECT_EQ(ukazano, (QStringList{QStringLiteral("Cihly"), QStringLiteral("Čtverečky a pruhy"), QStringLiteral("Druhy pozemku"),
                                    QStringLiteral("Dřevo"), QStringLiteral("Základní šrafy"), QStringLiteral("Zemina")}));
    for (int i = 0; i < f.eKategorie->topLevelItemCount(); ++i) {
        QTreeWidgetItem *u = f.eKategorie->topLevelItem(i);
        QTest::mouseClick(f.eKategorie->viewport(), Qt::LeftButton, {}, f.eKategorie->visualItemRect(u).center());
        ASSERT_EQ(f.SrafyVKategorii.size(), 1u) << u->text(0).toStdString();
        // The row shown differs from the loading order, so the expected number is looked up by the
        // category's label: "Cihly" is listed first but holds VZOR3.
        EXPECT_EQ(f.SrafyVKategorii[0]->fJmeno, QStringLiteral("VZOR%1").arg(nazvy.indexOf(u->text(0)))) << u->text(0).toStdString();
    }
}
