// The plan area dialog of a print layout: the plan's print frames offered by id, the size or
// scale that follows from the frame, a new area refused without a frame, wrong numbers
// refused with nothing changed, the merged values of several areas and what OK writes.
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/features/ui/OblastTiskuForm.h"
#include "printing/OblastTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

void Napis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(e, text);
}

// A plan with two print frames (30 x 20 m and 12 x 8 m, the first after an ordinary element)
// and print areas selected together.
struct Plan {
    tProjekt projekt;
    tRamec *velky = nullptr, *maly = nullptr;
    std::vector<std::unique_ptr<tOblastTiskuVTisku>> oblasti;
    tVyber v;
    explicit Plan(int pocet) : v(&projekt) {
        auto *jiny = new tRamecNepravidelny(&projekt);
        jiny->Nazev = QStringLiteral("Nepravidelná");
        for (tObjektHT *e : {static_cast<tObjektHT *>(jiny), static_cast<tObjektHT *>(velky = new tRamec(&projekt)),
                             static_cast<tObjektHT *>(maly = new tRamec(&projekt))}) {
            e->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
            projekt.VsechnyPrvky.Add(e, false);
        }
        velky->Nazev = QStringLiteral("Celá zahrada");
        velky->Sirka = 30;
        velky->Vyska = 20;
        maly->Nazev = QStringLiteral("Předzahrádka");
        maly->Sirka = 12;
        maly->Vyska = 8;
        for (int i = 0; i < pocet; ++i) {
            oblasti.push_back(std::make_unique<tOblastTiskuVTisku>(&projekt));
            v.Add(oblasti.back().get(), false);
        }
    }
    ~Plan() { v.Clear(); }
};

struct Dialog {
    TOblastTiskuForm f;
    Dialog(Plan &p, bool novy) {
        f.Nastav(&p.v, nullptr, novy);
        f.show();
        EXPECT_TRUE(Cekani::Ukazano(&f));
    }
    // The frame line picked by keys in the drop-down list.
    void VyberRamec(int radek) {
        f.eRamec->setFocus();
        for (int i = 0; i < 5 && f.eRamec->currentIndex() < radek; ++i) QTest::keyClick(f.eRamec, Qt::Key_Down);
        ASSERT_EQ(f.eRamec->currentIndex(), radek);
    }
};

} // namespace

TEST(OblastTiskuForm, RamceZPudorysuPodleId) {
    Plan p(1);
    Dialog d(p, true);
    // Every frame of the plan in list order, each line carrying the frame's element id; a new
    // area has none chosen.
    ASSERT_EQ(d.f.eRamec->count(), 3);
    EXPECT_EQ(d.f.eRamec->itemData(1).toInt(), p.velky->IdPrvku());
    EXPECT_EQ(d.f.eRamec->itemData(2).toInt(), p.maly->IdPrvku());
    EXPECT_TRUE(d.f.eRamec->itemText(1).startsWith(QStringLiteral("Celá zahrada (")));
    EXPECT_TRUE(d.f.eRamec->itemText(1).contains(QStringLiteral("30.00 m x 20.00 m")));
    EXPECT_EQ(d.f.eRamec->currentIndex(), -1);
    EXPECT_TRUE(d.f.eSirka->text().isEmpty());
    // An area that shows the small frame opens with that line chosen.
    p.oblasti[0]->CisloRamce = p.maly->IdPrvku();
    Dialog e(p, false);
    EXPECT_EQ(e.f.eRamec->currentIndex(), 2);
    EXPECT_EQ(e.f.eSirka->text(), QStringLiteral("12.000"));
    EXPECT_EQ(e.f.eVyska->text(), QStringLiteral("8.000"));
    // A frame id that no longer exists leaves the frame information empty.
    p.oblasti[0]->CisloRamce = 999;
    Dialog g(p, false);
    EXPECT_EQ(g.f.eRamec->currentIndex(), -1);
    EXPECT_TRUE(g.f.eSirka->text().isEmpty());
}

TEST(OblastTiskuForm, VelikostAMeritkoZRamce) {
    struct Pripad {
        const char *popis;
        const char *rezim;  // object name of the scale mode button
        QString meritko, sirkaMm, vyskaMm;
        QString vyslSirka, vyslVyska, vyslMeritko;
    };
    const Pripad pripady[] = {
        {"scale 1:200 given", "eTypMeritkaZadane", QStringLiteral("200"), {}, {}, QStringLiteral("150.0"),
         QStringLiteral("100.0"), {}},
        {"size given, rounded", "eTypMeritkaAutomatickyZaokrouhlene", {}, QStringLiteral("150"), QStringLiteral("80"), {},
         {}, QStringLiteral("250.00")},
        {"size given, not rounded", "eTypMeritkaAutomatickyMaximalni", {}, QStringLiteral("150"), QStringLiteral("80"), {},
         {}, QStringLiteral("250.00")},
        {"a rounded 137 becomes 140", "eTypMeritkaAutomatickyZaokrouhlene", {}, QStringLiteral("219"),
         QStringLiteral("146"), {}, {}, QStringLiteral("140.00")},
        {"137 not rounded", "eTypMeritkaAutomatickyMaximalni", {}, QStringLiteral("219"), QStringLiteral("146"), {}, {},
         QStringLiteral("136.99")},
        {"scale that does not evaluate", "eTypMeritkaZadane", QStringLiteral("abc"), {}, {}, {}, {}, {}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        Plan p(1);
        Dialog d(p, true);
        d.VyberRamec(1);
        d.f.findChild<QRadioButton *>(QString::fromLatin1(c.rezim))->click();
        if (d.f.eMeritko->isEnabled()) Napis(d.f.eMeritko, c.meritko);
        if (d.f.eSirkaMm->isVisible()) {
            Napis(d.f.eSirkaMm, c.sirkaMm);
            Napis(d.f.eVyskaMm, c.vyskaMm);
        }
        EXPECT_EQ(d.f.eSirka->text(), QStringLiteral("30.000"));
        EXPECT_EQ(d.f.eVyslednaSirkaMm->text(), c.vyslSirka);
        EXPECT_EQ(d.f.eVyslednaVyskaMm->text(), c.vyslVyska);
        EXPECT_EQ(d.f.eVysledneMeritko->text(), c.vyslMeritko);
        // Only the fields of the chosen mode take input.
        const bool zadane = QString::fromLatin1(c.rezim) == u"eTypMeritkaZadane";
        EXPECT_EQ(d.f.eMeritko->isEnabled(), zadane);
        EXPECT_EQ(d.f.eSirkaMm->isVisible(), !zadane);
        EXPECT_EQ(d.f.findChild<QToolButton *>(QStringLiteral("aMeritko500"))->isEnabled(), zadane);
        // The resulting scale's caption goes with its field: no caption beside an empty place.
        QLabel *popisek = nullptr;
        for (QLabel *l : d.f.findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Výsledné měřítko 1 :")) popisek = l;
        ASSERT_NE(popisek, nullptr);
        EXPECT_EQ(popisek->isVisible(), !zadane);
        EXPECT_EQ(d.f.eVysledneMeritko->isVisible(), !zadane);
    }
}

TEST(OblastTiskuForm, OkZapiseVybrane) {
    tZaznamDialogu zaznam;
    Plan p(1);
    Dialog d(p, true);
    // A new area without a frame is refused and the dialog stays open.
    d.f.OK->click();
    EXPECT_TRUE(d.f.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Oblast pro tisk musí být vybrána."));
    EXPECT_EQ(p.oblasti[0]->CisloRamce, -1);

    d.VyberRamec(2);
    d.f.findChild<QToolButton *>(QStringLiteral("aMeritko250"))->click();
    EXPECT_EQ(d.f.eMeritko->text(), QStringLiteral("250"));
    Napis(d.f.eX, QStringLiteral("-60"));
    Napis(d.f.eY, QStringLiteral("40.5"));
    d.f.eTisknoutDxf->click();
    d.f.eRamecek->click();
    d.f.eObsahTeren->click();
    d.f.OK->click();
    EXPECT_EQ(d.f.result(), ModalniVysledek::mrOk);
    const tOblastTiskuVTisku &o = *p.oblasti[0];
    EXPECT_EQ(o.CisloRamce, p.maly->IdPrvku());
    EXPECT_DOUBLE_EQ(o.Meritko, 250);
    EXPECT_DOUBLE_EQ(o.X, -60);
    EXPECT_DOUBLE_EQ(o.Y, 40.5);
    EXPECT_FALSE(o.TisknoutDxf);
    EXPECT_TRUE(o.TisknoutRastr);
    EXPECT_EQ(o.Obsah, 1);
    // Unticking the frame around the area stores no frame colour.
    EXPECT_EQ(o.BarvaRameckuBgra, 0u);

    // A frame asked for without a colour is drawn black; a scale below 1 is stored as 1.
    Plan q(1);
    q.oblasti[0]->BarvaRameckuBgra = 0;
    q.oblasti[0]->CisloRamce = q.velky->IdPrvku();
    Dialog e(q, false);
    EXPECT_EQ(e.f.eRamecek->checkState(), Qt::Unchecked);
    e.f.eRamecek->click();
    Napis(e.f.eMeritko, QStringLiteral("0.5"));
    e.f.OK->click();
    EXPECT_EQ(q.oblasti[0]->BarvaRameckuBgra, 0xFF000000u);
    EXPECT_DOUBLE_EQ(q.oblasti[0]->Meritko, 1);
}

TEST(OblastTiskuForm, SpatneCisloNicNezmeni) {
    const std::pair<const char *, const char *> pripady[] = {
        {"eX", "Vodorovné umístění: hodnota „1,2,x“ (desetinné číslo) je chybně zadána."},
        {"eY", "Svislé umístění: hodnota „1,2,x“ (desetinné číslo) je chybně zadána."},
        {"eMeritko", "Měřítko 1 : xxx: hodnota „1,2,x“ (desetinné číslo) je chybně zadána."},
    };
    for (const auto &[pole, zprava] : pripady) {
        SCOPED_TRACE(pole);
        tZaznamDialogu zaznam;
        Plan p(1);
        p.oblasti[0]->CisloRamce = p.velky->IdPrvku();
        Dialog d(p, false);
        Napis(d.f.eX, QStringLiteral("12"));
        Napis(d.f.findChild<QLineEdit *>(QString::fromLatin1(pole)), QStringLiteral("1,2,x"));
        d.f.OK->click();
        EXPECT_TRUE(d.f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text.toStdString(), zprava);
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QString::fromLatin1(pole));
        EXPECT_DOUBLE_EQ(p.oblasti[0]->X, 0);
        EXPECT_DOUBLE_EQ(p.oblasti[0]->Meritko, 100);
    }
}

TEST(OblastTiskuForm, VicOblasti) {
    Plan p(3);
    p.oblasti[2]->TisknoutSrafovaniVlastni = true;
    p.oblasti[2]->TisknoutSrafovani = -1;
    p.oblasti[1]->Meritko = 500;
    for (auto &o : p.oblasti) {
        o->CisloRamce = p.velky->IdPrvku();
        o->ViditelneVrstvy.NastavViditelnost(int32_t(&o - &p.oblasti[0]) + 1, true);
    }
    Dialog d(p, false);
    // Values the areas share are shown, the others not: the hatching has no common value.
    EXPECT_EQ(d.f.eRamec->currentIndex(), 1);
    EXPECT_TRUE(d.f.eMeritko->text().isEmpty());
    EXPECT_FALSE(d.f.eSrafovaniGlobalni->isChecked());
    EXPECT_FALSE(d.f.eSrafovaniIndividualni->isChecked());
    EXPECT_EQ(d.f.eSrafovaniIndividualniHodnota->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.f.eRastr->checkState(), Qt::Checked);
    EXPECT_FALSE(d.f.aVrstvy->isEnabled());
    EXPECT_FALSE(d.f.eVysledneMeritko->isVisible());
    // OK writes what the user filled and leaves each area's own values and layers.
    d.f.eRastr->click();
    d.f.OK->click();
    ASSERT_EQ(d.f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(p.oblasti[0]->Meritko, 100);
    EXPECT_DOUBLE_EQ(p.oblasti[1]->Meritko, 500);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(p.oblasti[size_t(i)]->TisknoutRastr);
        EXPECT_EQ(p.oblasti[size_t(i)]->ViditelneVrstvy.Count(), 1);
        EXPECT_TRUE(p.oblasti[size_t(i)]->ViditelneVrstvy.JeViditelna(i + 1));
    }
    EXPECT_TRUE(p.oblasti[2]->TisknoutSrafovaniVlastni);
    EXPECT_EQ(p.oblasti[2]->TisknoutSrafovani, -1);
    EXPECT_FALSE(p.oblasti[0]->TisknoutSrafovaniVlastni);
}

TEST(OblastTiskuForm, RegistraceVTovarne) {
    const tRegistrovano<tKrokRegistrace::FormularePrvku> registrace;
    std::unique_ptr<QDialog> d(VytvorFormularPrvku(kpOblastTiskuVTisku));
    EXPECT_NE(dynamic_cast<TOblastTiskuForm *>(d.get()), nullptr);
}

// A background colour, once set, can be taken back: the background button opens the program's
// colour picker, whose "Bez barvy" makes the area transparent again.
TEST(OblastTiskuForm, PozadiLzeVratitNaBezBarvy) {
    Plan p(1);
    p.oblasti[0]->CisloRamce = p.velky->IdPrvku();
    p.oblasti[0]->PozadiBarvaBgra = 0xFF20A040u;
    Dialog d(p, false);
    bool videnVyber = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *vyber = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
        ASSERT_NE(vyber, nullptr);
        videnVyber = true;
        QRadioButton *bez = vyber->xBezBarvy;
        ASSERT_TRUE(bez->isEnabled());
        QTest::mouseClick(bez, Qt::LeftButton, {}, QPoint(8, bez->height() / 2));
        EXPECT_TRUE(bez->isChecked());
        QTest::mouseClick(vyber->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(d.f.ePozadiBarva, Qt::LeftButton);
    EXPECT_TRUE(videnVyber);
    d.f.OK->click();
    EXPECT_EQ(d.f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(p.oblasti[0]->PozadiBarvaBgra, 0u);
}

// "Viditelnost vrstev..." is live only for one area with its own layer setting; clicked, it
// opens the layer dialog on the area's own copy, and only OK hands that copy to the area.
TEST(OblastTiskuForm, ViditelnostVrstevJedneOblasti) {
    struct tVolani {
        int pocet = 0;
        QString titulek;
        int hodiny = -1;  // the hourglass while the layer dialog waits for the user
    } volani;
    tZaznamDialogu zaznam;
    auto predchozi = std::exchange(TRozvrzeniTiskuForm::OtevritVrstvy,
                                   [&](tProjekt *, const QString &titulek, tViditelnostVrstev &vrstvy, bool) {
                                       ++volani.pocet;
                                       volani.titulek = titulek;
                                       volani.hodiny = zaznam.hodiny;
                                       vrstvy.NastavViditelnost(7, true);
                                       return true;
                                   });
    for (const bool potvrdit : {true, false}) {
        SCOPED_TRACE(potvrdit);
        volani = {};
        Plan p(1);
        p.oblasti[0]->CisloRamce = p.velky->IdPrvku();
        Dialog d(p, false);
        EXPECT_TRUE(d.f.eVrstvyGlobalni->isChecked());
        EXPECT_FALSE(d.f.aVrstvy->isEnabled());
        QTest::mouseClick(d.f.eVrstvyIndividualni, Qt::LeftButton, {}, QPoint(8, d.f.eVrstvyIndividualni->height() / 2));
        ASSERT_TRUE(d.f.aVrstvy->isEnabled());
        QTest::mouseClick(d.f.aVrstvy, Qt::LeftButton);
        EXPECT_EQ(volani.pocet, 1);
        EXPECT_EQ(volani.titulek, QStringLiteral("Oblast tisku"));
        EXPECT_EQ(volani.hodiny, 0) << "the busy cursor stayed while the layer dialog waited";
        EXPECT_FALSE(p.oblasti[0]->ViditelneVrstvy.JeViditelna(7)) << "the area changes only on OK";
        if (potvrdit) d.f.OK->click();
        else d.f.reject();
        EXPECT_EQ(p.oblasti[0]->ViditelneVrstvy.JeViditelna(7), potvrdit);
        EXPECT_EQ(p.oblasti[0]->ViditelneVrstvyPouzit, potvrdit);
    }
    TRozvrzeniTiskuForm::OtevritVrstvy = std::move(predchozi);
}
