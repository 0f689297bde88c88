// The title block dialog: cell sizes typed with or without a percent sign, the divider range
// message, the default-format question, merged cells of several blocks, and the block made
// through its command in a plan window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/PopisovePoleForm.h"
#include "elements/landscape/PopisovePole.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

struct tVybranaPole {
    tProjekt projekt;
    std::vector<std::unique_ptr<tPopisovePole>> p;
    tVyber v;
    explicit tVybranaPole(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<tPopisovePole>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};

} // namespace

TEST(PopisovePoleForm, CellSizeTypedAsNumberOrPercent) {
    struct tPripad {
        const char *zadano;
        double velikost;
        bool procenta;
    };
    const tPripad pripady[] = {
        {"150 %", 150, true}, {"150%", 150, true}, {"2.5", 2.5, false}, {"-3", 0, false}, {"", 0, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.zadano);
        tZaznamDialogu zaznam;
        tVybranaPole d(1);
        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        f.VyberPole(6, 2);
        f.ePoleVelikostPisma->setText(QString::fromUtf8(c.zadano));
        f.Grid1->item(6, 2)->setText(QStringLiteral("Město Brno"));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(d.p[0]->Bunky[6][1].Velikost, c.velikost);
        EXPECT_EQ(d.p[0]->Bunky[6][1].VelikostVProcentech, c.procenta);
        EXPECT_EQ(d.p[0]->Bunky[6][1].Text, QStringLiteral("Město Brno"));
        EXPECT_TRUE(zaznam.zaznamy.empty());
    }
    // A size that is no number: the dialog stays and nothing is written.
    tZaznamDialogu zaznam;
    tVybranaPole d(1);
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    f.VyberPole(6, 2);
    f.ePoleVelikostPisma->setText(QStringLiteral("1,5x"));
    f.eSirka->setText(QStringLiteral("150"));
    f.OK->click();
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(d.p[0]->Sirka, 200);
}

TEST(PopisovePoleForm, DividerOutOfRangeIsRefusedWithItsRange) {
    struct tPripad {
        int sloupec;
        const char *zadano;
        bool odmitnuto;
        double hodnota, od, po;  // the range the message names: divider k lies in 3k to 82 + 3k
    };
    const tPripad pripady[] = {
        {1, "2", true, 2, 3, 85},
        {5, "98", true, 98, 15, 97},
        {1, "3", false, 0, 0, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.zadano);
        tZaznamDialogu zaznam;
        tVybranaPole d(1);
        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        f.eVyska->setText(QStringLiteral("60"));
        f.ePoziceSloupcu[size_t(c.sloupec - 1)]->setText(QString::fromLatin1(c.zadano));
        f.OK->click();
        if (c.odmitnuto) {
            EXPECT_NE(f.result(), ModalniVysledek::mrOk);
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_EQ(zaznam.zaznamy[0].text, UNI::TextMimoRozsah(c.hodnota, c.od, c.po));
            EXPECT_EQ(d.p[0]->Vyska, 54);  // nothing written
        } else {
            ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_EQ(d.p[0]->PoziceSloupcu[0], 3);
            EXPECT_EQ(d.p[0]->Vyska, 60);
        }
    }
}

TEST(PopisovePoleForm, DefaultFormatAskedFirstAndMergedCellsKeepTheirTexts) {
    for (const int odpoved : {1, 0, -1}) {
        SCOPED_TRACE(odpoved);
        tZaznamDialogu zaznam;
        zaznam.odpovedi = {odpoved};
        tVybranaPole d(1);
        d.p[0]->Bunky[9][1].Text = QStringLiteral("Sadové úpravy");
        d.p[0]->Bunky[9][1].Velikost = 5;
        d.p[0]->Bunky[9][1].AlignX = 2;
        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        f.eTyp->setCurrentIndex(3);
        f.bVychoziFormatPoli->click();
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        const tBunkaPopPole &b = d.p[0]->Bunky[9][1];
        EXPECT_EQ(b.Text, QStringLiteral("Sadové úpravy"));
        // Yes: the defaults of layout 3 (162 % for the content, left); otherwise unchanged.
        EXPECT_EQ(b.Velikost, odpoved == 1 ? 162 : 5);
        EXPECT_EQ(b.AlignX, odpoved == 1 ? 0 : 2);
        EXPECT_EQ(d.p[0]->Typ, 3);
    }
    // Two blocks whose cell 6 values differ: shown empty; left empty each keeps its own, a typed
    // text goes into both.
    tZaznamDialogu zaznam;
    tVybranaPole d(2);
    d.p[0]->Bunky[6][1].Text = QStringLiteral("A");
    d.p[1]->Bunky[6][1].Text = QStringLiteral("B");
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.Grid1->item(6, 2)->text(), QString());
    f.Grid1->item(7, 2)->setText(QStringLiteral("Zahrada"));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->Bunky[6][1].Text, QStringLiteral("A"));
    EXPECT_EQ(d.p[1]->Bunky[6][1].Text, QStringLiteral("B"));
    EXPECT_EQ(d.p[0]->Bunky[7][1].Text, QStringLiteral("Zahrada"));
    EXPECT_EQ(d.p[1]->Bunky[7][1].Text, QStringLiteral("Zahrada"));
}

TEST(PopisovePoleForm, MadeThroughItsCommandWithPlanSizes) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::FormularePrvku> registrace;
    tProjekt projekt;
    TZobrazeniForm okno;
    okno.NastavProjekt(&projekt, 1);
    projekt.PridejOkno(&okno);
    okno.resize(420, 320);
    int otevreno = 0;
    std::function<void()> odpovez = [&] {
        auto *f = dynamic_cast<TPopisovePoleForm *>(QApplication::activeModalWidget());
        if (!f) {
            QTimer::singleShot(0, odpovez);
            return;
        }
        ++otevreno;
        // A block in the plan is measured in metres.
        EXPECT_EQ(f->eSirka->text(), QStringLiteral("20"));
        f->OK->click();
    };
    QTimer::singleShot(0, odpovez);
    PosliPrikaz(&okno, pkPrvekPopisovePole);
    EXPECT_EQ(otevreno, 1);
    ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
    const auto *p = dynamic_cast<const tPopisovePole *>(projekt.VsechnyPrvky.GetItem(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Vyska, 5.4);
    projekt.Vyber.Clear();
    projekt.OdeberOkno(&okno);
}
