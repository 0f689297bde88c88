// The flower bed dialog: the perennial picker of a new bed and its proposal, the rules over
// several beds (hidden weights, "Bez taxonu", colours left unset), the density limits, refused
// heights and the repaint rate of the colour samples.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/features/ui/ZahonForm.h"
#include "dialogs/features/ui/frKoty.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/SluzbyProjektu.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// One perennial with five flower colours, intensity 40 and the combine flag.
struct tDatabankaZahonu {
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    const tDreviny *predchozi;
    tDatabankaZahonu() {
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        tDrevina a = Drevina(1, 0, QStringLiteral("Phlox paniculata"), QStringLiteral("plamenka latnatá"), 10);
        a.TrvCha.BarvaOlisteni = 2;
        const uint8_t barvy[5] = {12, 14, 15, 16, 17};
        for (int i = 0; i < 5; ++i) a.TrvCha.KvetyBarvy[i] = barvy[i];
        a.TrvCha.KvetyIntenzita = 40;
        a.TrvCha.KvetyKombinovatBarvy = 1;
        a.TrvCha.VyskaOd = 60;
        a.TrvCha.VyskaDo = 100;
        a.TrvCha.KsMOd = 5;
        a.TrvCha.KsMDo = 7;
        db->WStrom(0, a);
        tDrevina b = Drevina(2, 0, QStringLiteral("Iris sibirica"), QStringLiteral("kosatec sibiřský"), 10);
        db->WStrom(1, b);
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    ~tDatabankaZahonu() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

struct tProhlizecZahonu : IProhlizecDrevin {
    int odpoved;
    int volani = 0;
    bool trvalky = false;
    IProhlizecDrevin *predchozi;
    explicit tProhlizecZahonu(int o) : odpoved(o) { predchozi = SluzbyProjektu::NastavProhlizecDrevin(this); }
    ~tProhlizecZahonu() override { SluzbyProjektu::NastavProhlizecDrevin(predchozi); }
    int VyberRostlinu(tProjekt *, int, bool t, bool) override {
        ++volani;
        trvalky = t;
        return odpoved;
    }
};

struct Zahony {
    std::unique_ptr<tZahon> p[3];
    tVyber v;
    explicit Zahony(int pocet) {
        for (int i = 0; i < 3; ++i) {
            p[i] = std::make_unique<tZahon>(nullptr);
            p[i]->r.Rost = int16_t(i % 2);
            p[i]->r.Vyska = 30;
        }
        for (int i = 0; i < pocet; ++i) v.Add(p[i].get(), false);
    }
};

void NapisZahon(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

} // namespace

TEST(ZahonForm, NewBedPicksAPerennialAndACancelledPickerKeepsTheBed) {
    tDatabankaZahonu db;
    for (int vyber : {0, -1}) {
        SCOPED_TRACE(vyber);
        tZaznamDialogu zaznam;
        tProhlizecZahonu prohlizec(vyber);
        tProjekt projekt;
        tOkno okno;
        okno.Projekt = &projekt;
        tZahon zahon(nullptr);
        tVyber v;
        v.Add(&zahon, false);
        TZahonForm f;
        f.Nastav(&v, &okno, true);
        QTimer::singleShot(0, &f, [&] {
            Cekani::Obehni();
            if (f.isVisible()) QTest::mouseClick(f.OK, Qt::LeftButton);
        });
        EXPECT_EQ(f.exec(), ModalniVysledek::mrOk);
        EXPECT_EQ(prohlizec.volani, 1);
        EXPECT_TRUE(prohlizec.trvalky);
        if (vyber < 0) {
            EXPECT_EQ(zahon.r.Rost, -1);
            continue;
        }
        EXPECT_EQ(zahon.r.Rost, 0);
        EXPECT_EQ(zahon.KvetyV, (std::array<uint8_t, 5>{16, 16, 16, 16, 16}));
        EXPECT_EQ(zahon.ListyV, (std::array<uint8_t, 2>{18, 2}));
        EXPECT_EQ(zahon.BarvyKvetuBgra[4], DrevinyDat::DejBarvuPaletyBgra(17));
        EXPECT_EQ(zahon.r.Vyska, 80);
        EXPECT_DOUBLE_EQ(zahon.KsNaM2, 6);
        EXPECT_EQ(f.eVyskaInfo->text(), QStringLiteral("DB: výška %1 - %2")
                                            .arg(QLocale().toString(0.6, 'f', 2), QLocale().toString(1.0, 'f', 2)));
    }
}

TEST(ZahonForm, SeveralBedsKeepWhatDiffers) {
    tDatabankaZahonu db;
    tZaznamDialogu zaznam;
    Zahony z(3);
    z.p[2]->KvetyV[1] = 33;
    z.p[1]->BarvyKvetuBgra[0] = 0xFF112233;
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    EXPECT_TRUE(f.eKvetyV[1]->isHidden());
    EXPECT_FALSE(f.eKvetyV[0]->isHidden());
    EXPECT_EQ(f.eKvety[0]->GetBarvaBgra(), 0u);
    EXPECT_TRUE(f.eLat->text().isEmpty());  // the beds' taxa differ
    f.show();
    f.eKvetyV[0]->setValue(70);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z.p[i]->KvetyV[0], 70);
        EXPECT_EQ(z.p[i]->KvetyV[1], i == 2 ? 33 : 5);
        EXPECT_EQ(z.p[i]->BarvyKvetuBgra[0], i == 1 ? 0xFF112233u : Barva::PaletaBgra[12]);
        // Untouched, each bed keeps its own perennial.
        EXPECT_EQ(z.p[i]->r.Rost, i % 2);
    }
    // "Bez taxonu" takes every bed off the databank.
    TZahonForm g;
    g.Nastav(&z.v, nullptr, false);
    g.show();
    QTest::mouseClick(g.bOdstranitTaxon, Qt::LeftButton);
    QTest::mouseClick(g.OK, Qt::LeftButton);
    ASSERT_EQ(g.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(z.p[i]->r.Rost, -1) << i;
}

TEST(ZahonForm, DensityAndHeightLimits) {
    tDatabankaZahonu db;
    struct {
        const char *pole, *text;
        bool ok;
        double hustota;
        int16_t vyska;
    } const pripady[] = {
        {"eKsNaM2", "5000", true, 1000, 30},
        {"eKsNaM2", "0", true, 0.01, 30},
        {"eKsNaM2", "3*4", true, 12, 30},
        {"eKsNaM2", "", true, 8, 30},
        {"eKsNaM2", "3*", false, 8, 30},
        {"eVyska", "1.5", true, 8, 150},
        {"eVyska", "400", false, 8, 30},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        tZaznamDialogu zaznam;
        Zahony z(1);
        TZahonForm f;
        f.Nastav(&z.v, nullptr, false);
        f.show();
        QString text = QString::fromLatin1(c.text);
        text.replace(QLatin1Char('.'), QLocale().decimalPoint());
        if (QString::fromLatin1(c.pole) == QStringLiteral("eKsNaM2"))
            f.eKsNaM2->setEditText(text);
        else
            NapisZahon(f.eVyska, text);
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(f.result() == ModalniVysledek::mrOk, c.ok);
        EXPECT_EQ(zaznam.zaznamy.empty(), c.ok);
        EXPECT_DOUBLE_EQ(z.p[0]->KsNaM2, c.hustota);
        EXPECT_EQ(z.p[0]->r.Vyska, c.vyska);
    }
}

TEST(ZahonForm, DraggingAWeightRepaintsTheSamplesOncePerPeriod) {
    tDatabankaZahonu db;
    Zahony z(1);
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    f.show();
    const int pred = f.PocetKresleniVzorku;
    for (int h = 0; h <= 100; h += 5) f.eKvetyV[0]->setValue(h);
    f.eListyV[1]->setValue(7);
    // Nothing yet: each group's timer runs once.
    EXPECT_EQ(f.PocetKresleniVzorku, pred);
    EXPECT_TRUE(f.TimerKvety->isActive());
    EXPECT_TRUE(f.TimerListy->isActive());
    // Once both periods have run out (on a loaded machine later than the period itself).
    EXPECT_EVENTUALLY(!f.TimerKvety->isActive() && !f.TimerListy->isActive());
    EXPECT_FALSE(f.TimerKvety->isActive());
    EXPECT_FALSE(f.TimerListy->isActive());
    // Each group repainted its own sample and the combined one, once.
    EXPECT_EQ(f.PocetKresleniVzorku, pred + 4);
}

// Beds mulched with different materials: OK without touching the mulch page leaves each bed its
// own material, however the differing beds are ordered; a material picked by its name goes to
// every bed.
TEST(ZahonForm, SeveralBedsKeepTheirOwnMulchMaterial) {
    tDatabankaZahonu db;
    // The material of each bed by the index of its texture (0 = a plain colour).
    struct {
        const char *nazev;
        int pocet;
        int16_t textury[3];
    } const pripady[] = {
        {"two differ", 2, {5, 9, 0}},
        {"second and third agree", 3, {5, 9, 9}},
        {"only the third differs", 3, {5, 5, 9}},
        {"first is plain colour", 3, {0, 9, 9}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zaznam;
        Zahony z(c.pocet);
        for (int i = 0; i < c.pocet; ++i) {
            if (c.textury[i] == 0)
                z.p[i]->r.MulcovaniMaterial.SetBarvaBgra(0xFF336699u, 0, 0);
            else
                z.p[i]->r.MulcovaniMaterial.SetTextInt(c.textury[i]);
        }
        TZahonForm f;
        f.Nastav(&z.v, nullptr, false);
        f.show();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_TRUE(zaznam.zaznamy.empty());
        for (int i = 0; i < c.pocet; ++i) {
            SCOPED_TRACE(i);
            const tMaterial &m = z.p[i]->r.MulcovaniMaterial;
            if (c.textury[i] == 0) {
                EXPECT_EQ(m.Typ, tmBarva);
                EXPECT_EQ(m.Barva1Bgra, 0xFF336699u);
            } else {
                EXPECT_EQ(m.Typ, tmTextInt);
                EXPECT_EQ(m.TextInt, c.textury[i]);
            }
        }
    }
    // Beds that share a material keep it; a name picked from the list sets every bed's.
    tZaznamDialogu zaznam;
    Zahony z(3);
    for (auto &p : z.p) p->r.MulcovaniMaterial.SetTextInt(7);
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    f.show();
    f.Pages->setCurrentWidget(f.pMulcovani);
    QComboBox *nazev = f.frMulc->eMulcovaniNazevMaterialu;
    EXPECT_TRUE(nazev->currentText().isEmpty());
    EXPECT_EQ(f.frMulc->mMulcovaciMaterial.Typ, tmTextInt);
    nazev->setFocus();
    // The first item of the list, picked with the keyboard as a user opens and chooses it.
    QTest::keyClick(nazev, Qt::Key_Down, Qt::AltModifier);
    QWidget *seznam = nazev->view();
    ASSERT_TRUE(Cekani::Ukazano(seznam->window()));
    QTest::keyClick(seznam, Qt::Key_Home);
    QTest::keyClick(seznam, Qt::Key_Return);
    const QString vybrany = nazev->currentText();
    ASSERT_FALSE(vybrany.isEmpty());
    const tMaterial vybranyMaterial = f.frMulc->mMulcovaciMaterial;
    EXPECT_NE(vybranyMaterial.Typ, tmNezadany);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (auto &p : z.p) {
        EXPECT_EQ(p->r.MulcovaniNazevMaterialu, vybrany);
        EXPECT_FALSE(p->r.MulcovaniMaterial.JeOdlisny(&vybranyMaterial));
    }
}

// "Kontrolovat" belongs to trees: a bed shows it disabled and keeps the bit; picking a deciduous
// perennial after an evergreen one clears "Stálezelené".
TEST(ZahonForm, UtilityCheckIsDisabledAndAPickClearsEvergreen) {
    tDatabankaZahonu db;
    tZaznamDialogu zaznam;
    Zahony z(1);
    z.p[0]->r.Par |= rpKontrolovat;
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    f.show();
    EXPECT_FALSE(f.eKontrolovat->isEnabled());
    EXPECT_TRUE(f.eKontrolovat->isChecked());
    QTest::mouseClick(f.eKontrolovat, Qt::LeftButton);
    EXPECT_TRUE(f.eKontrolovat->isChecked());
    f.eStalezeleny->setFocus();
    QTest::keyClick(f.eStalezeleny, Qt::Key_Space);
    ASSERT_TRUE(f.eStalezeleny->isChecked());
    // Iris sibirica has no evergreen code.
    tProhlizecZahonu prohlizec(1);
    QTest::mouseClick(f.bTaxon, Qt::LeftButton);
    EXPECT_EQ(prohlizec.volani, 1);
    EXPECT_EQ(f.eStalezeleny->checkState(), Qt::Unchecked);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_FALSE(z.p[0]->Stalezeleny);
    EXPECT_TRUE(z.p[0]->r.Par & rpKontrolovat);
}

// The dialog fits the screen, and each colour swatch is wide enough for its caption: the weight
// slider beside it does not cover "Barva 1".
TEST(ZahonForm, ColourCaptionsAreNotCoveredBySliders) {
    tDatabankaZahonu db;
    Zahony z(1);
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
    std::vector<std::pair<tBarva *, QSlider *>> barvy;
    for (size_t i = 0; i < 2; ++i) barvy.emplace_back(f.eListy[i], f.eListyV[i]);
    for (size_t i = 0; i < 5; ++i) barvy.emplace_back(f.eKvety[i], f.eKvetyV[i]);
    int k = 0;
    for (auto [barva, vaha] : barvy) {
        SCOPED_TRACE(k++);
        const QString text = QStringLiteral("Barva %1").arg(k <= 2 ? k : k - 2);
        EXPECT_GE(barva->contentsRect().width(), barva->fontMetrics().horizontalAdvance(text));
        const QRect r(barva->mapTo(&f, QPoint(0, 0)), barva->size());
        const QRect s(vaha->mapTo(&f, QPoint(0, 0)), vaha->size());
        EXPECT_FALSE(r.intersects(s));
    }
}

// A bed takes no label alignment: "Vynesená kóta bez čar" checks the four boxes, which are
// written, while the alignment list stays disabled and unchosen and each bed keeps its own.
TEST(ZahonForm, LabelWithoutLinesLeavesTheAlignmentAlone) {
    tDatabankaZahonu db;
    tZaznamDialogu zaznam;
    Zahony z(2);
    z.p[0]->r.Kota.Zarovnani = 1;
    z.p[1]->r.Kota.Zarovnani = 3;
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    f.show();
    f.Pages->setCurrentWidget(f.pCislovani);
    QToolButton *bezCar = nullptr;
    for (QToolButton *b : f.frKoty->findChildren<QToolButton *>())
        if (b->defaultAction() == f.frKoty->aKotaBezCar) bezCar = b;
    ASSERT_NE(bezCar, nullptr);
    ASSERT_TRUE(bezCar->isVisible());
    QTest::mouseClick(bezCar, Qt::LeftButton);
    EXPECT_TRUE(f.frKoty->eKotaBezVynaseci->isChecked());
    EXPECT_FALSE(f.frKoty->eKotaZarovnani->isEnabled());
    EXPECT_EQ(f.frKoty->eKotaZarovnani->currentIndex(), -1);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(z.p[i]->r.Par & rpVynesenaKota);
        EXPECT_FALSE(z.p[i]->r.Par & rpSkrytaKota);
        EXPECT_EQ(z.p[i]->r.Kota.par, 3);
        EXPECT_EQ(z.p[i]->r.Kota.Zarovnani, i == 0 ? 1 : 3);
    }
}

namespace {
// The beds as they are saved.
QByteArray UlozeneZahony(const tVyber &v) {
    TMemoryStream s;
    v.Put(s);
    return s.Data();
}

// The beds as a project holds them: their plant count and area worked out, as when they were
// placed in the plan.
void JakoVPlanu(Zahony &z) {
    for (auto &p : z.p) p->Changed(chVlastnosti, 0, 0);
}

// Clicks the swatch as a user does and answers its picker with "Bez barvy" and OK; false when
// the picker did not come up with "Bez barvy" to choose.
bool VyberBezBarvy(tBarva *barva) {
    bool vybrano = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *vyber = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
        if (!vyber || !vyber->xBezBarvy->isEnabled()) {
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        QRadioButton *bez = vyber->xBezBarvy;
        QTest::mouseClick(bez, Qt::LeftButton, {}, QPoint(8, bez->height() / 2));
        vybrano = bez->isChecked();
        QTest::mouseClick(vyber->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(barva, Qt::LeftButton, {}, barva->rect().center());
    return vybrano;
}
} // namespace

// A bed is mulched all over: the mulch page offers no radius, neither its edit nor its spin
// buttons nor its label, and a click on "+" there changes nothing the bed saves.
TEST(ZahonForm, TheMulchRadiusIsNotOffered) {
    tDatabankaZahonu db;
    tZaznamDialogu zaznam;
    Zahony z(2);
    for (auto &p : z.p) p->r.MulcovaniPolomer = 1.5;
    JakoVPlanu(z);
    const QByteArray pred = UlozeneZahony(z.v);
    TZahonForm f;
    f.Nastav(&z.v, nullptr, false);
    f.show();
    f.Pages->setCurrentWidget(f.pMulcovani);
    ASSERT_TRUE(Cekani::Ukazano(&f));
    TfrMulcovaniFrame *m = f.frMulc;
    for (QWidget *w : std::initializer_list<QWidget *>{m->lMulcovaniPolomer, m->eMulcovaniPolomer, m->bPolomer[0], m->bPolomer[1]}) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_EQ(m->bPolomer[1]->text(), QStringLiteral("+"));
    QTest::mouseClick(m->bPolomer[1], Qt::LeftButton);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    EXPECT_EQ(UlozeneZahony(z.v), pred);
}

// "Bez barvy" chosen for the first leaf or flower colour is no colour to write: one bed, and
// several beds whose colours differ, each keep their own.
TEST(ZahonForm, NoColourChosenKeepsEachBedsColour) {
    tDatabankaZahonu db;
    const struct {
        const char *nazev;
        bool kvety;
        int pocet;
    } pripady[] = {
        {"flower, one bed", true, 1},
        {"flower, beds differ", true, 3},
        {"leaves, one bed", false, 1},
        {"leaves, beds differ", false, 3},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zaznam;
        Zahony z(c.pocet);
        for (int i = 0; i < c.pocet; ++i) {
            z.p[i]->BarvyKvetuBgra[0] = Barva::PaletaBgra[20 + i];
            z.p[i]->BarvyListuBgra[0] = Barva::PaletaBgra[30 + i];
        }
        JakoVPlanu(z);
        const QByteArray pred = UlozeneZahony(z.v);
        TZahonForm f;
        f.Nastav(&z.v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        tBarva *barva = c.kvety ? f.eKvety[0] : f.eListy[0];
        ASSERT_TRUE(VyberBezBarvy(barva));
        EXPECT_TRUE(barva->BezBarvy());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(UlozeneZahony(z.v), pred);
        for (int i = 0; i < c.pocet; ++i) {
            EXPECT_EQ(z.p[i]->BarvyKvetuBgra[0], Barva::PaletaBgra[20 + i]) << i;
            EXPECT_EQ(z.p[i]->BarvyListuBgra[0], Barva::PaletaBgra[30 + i]) << i;
        }
    }
}
