// The plant legend dialog: it edits the first selected legend only and shows no count in its
// caption, stores the column order and choice from its list, keeps the border width at 0 or
// more, empties the heading on request, and writes nothing when a number is wrong.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/features/ui/VlozenaLegendaForm.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

void NapisDoLegendy(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    // Key clicks know ASCII only; other texts are put in as a paste would.
    bool ascii = true;
    for (QChar c : text) ascii &= c.unicode() < 128;
    if (ascii) QTest::keyClicks(e, text);
    else e->insert(text);
}

struct tLegendy {
    tProjekt projekt;
    std::vector<std::unique_ptr<tVlozenaLegenda>> legendy;
    tVyber v;
    explicit tLegendy(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            legendy.push_back(std::make_unique<tVlozenaLegenda>(&projekt));
            legendy.back()->HlavniNadpisText = QStringLiteral("Legenda %1").arg(i + 1);
            v.Add(legendy.back().get(), false);
        }
    }
    ~tLegendy() { v.Clear(); }
};

QByteArray ZaznamLegendyBajty(const tVlozenaLegenda &l) {
    TMemoryStream m;
    l.Put(m);
    return m.Data();
}

}  // namespace

TEST(VlozenaLegendaForm, TriLegendyMeniJenPrvniBezPoctuVTitulku) {
    tLegendy p(3);
    TVlozenaLegendaForm f;
    f.Nastav(&p.v, nullptr, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Seznam rostlin použitých v projektu"));
    EXPECT_EQ(f.eHlavniNadpisText->text(), QStringLiteral("Legenda 1"));
    const QByteArray druha = ZaznamLegendyBajty(*p.legendy[1]), treti = ZaznamLegendyBajty(*p.legendy[2]);
    f.show();
    NapisDoLegendy(f.eHlavniNadpisText, QStringLiteral("Nový"));
    f.ePocetCasti->setValue(3);
    f.OK->click();
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(p.legendy[0]->HlavniNadpisText, QStringLiteral("Nový"));
    EXPECT_EQ(p.legendy[0]->PocetCasti(), 3);
    EXPECT_EQ(ZaznamLegendyBajty(*p.legendy[1]), druha);
    EXPECT_EQ(ZaznamLegendyBajty(*p.legendy[2]), treti);
}

TEST(VlozenaLegendaForm, PoradiAVyberSloupcu) {
    tLegendy p(1);
    p.legendy[0]->PovoleneSloupce = {true, true, true, true, true, true};
    TVlozenaLegendaForm f;
    f.Nastav(&p.v, nullptr, false);
    f.show();
    // "Celkem" to the top by five clicks on "Nahoru", "Číslo" unticked.
    f.eSloupce->setCurrentRow(5);
    EXPECT_FALSE(f.aPosunDolu->isEnabled());
    for (int i = 0; i < 5; ++i) f.aPosunNahoru->click();
    EXPECT_EQ(f.eSloupce->currentRow(), 0);
    EXPECT_FALSE(f.aPosunNahoru->isEnabled());
    EXPECT_TRUE(f.aPosunDolu->isEnabled());
    EXPECT_EQ(f.eSloupce->item(1)->text(), QStringLiteral("Číslo"));
    f.eSloupce->item(1)->setCheckState(Qt::Unchecked);
    f.OK->click();
    const tVlozenaLegenda &l = *p.legendy[0];
    EXPECT_EQ(l.PoradiSloupcu, (std::array<int32_t, 6>{6, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(l.PovoleneSloupce[0]);
    EXPECT_TRUE(l.PovoleneSloupce[5]);
    EXPECT_EQ(l.PocetSloupcu, 5);
    EXPECT_EQ(l.ObsahSloupcu[0], 6);
    EXPECT_EQ(l.ObsahSloupcu[1], 2);

    // Opened again, the list shows that order and those checks.
    TVlozenaLegendaForm g;
    g.Nastav(&p.v, nullptr, false);
    EXPECT_EQ(g.eSloupce->item(0)->text(), QStringLiteral("Celkem"));
    EXPECT_EQ(g.eSloupce->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(g.eSloupce->item(5)->text(), QStringLiteral("Stávající"));
}

TEST(VlozenaLegendaForm, OkrajNadpisAChybneCislo) {
    tLegendy p(1);
    {
        TVlozenaLegendaForm f;
        f.Nastav(&p.v, nullptr, false);
        f.show();
        NapisDoLegendy(f.eVnejsiOkrajSirka, QStringLiteral("-2"));
        f.aOdstranitHlavniNadpis->click();
        EXPECT_TRUE(f.eHlavniNadpisText->text().isEmpty());
        f.OK->click();
        EXPECT_EQ(p.legendy[0]->VnejsiOkrajSirka, 0);
        EXPECT_TRUE(p.legendy[0]->HlavniNadpisText.isEmpty());
    }
    // A wrong number late in the order (a column width) leaves every field as it was, the
    // heading typed before it included, and keeps the dialog open.
    p.legendy[0]->HlavniNadpisText = QStringLiteral("Původní");
    const QByteArray pred = ZaznamLegendyBajty(*p.legendy[0]);
    tZaznamDialogu zaznam;
    TVlozenaLegendaForm f;
    f.Nastav(&p.v, nullptr, false);
    f.show();
    NapisDoLegendy(f.eHlavniNadpisText, QStringLiteral("Jiný"));
    NapisDoLegendy(f.eVnejsiOkrajSirka, QStringLiteral("7"));
    NapisDoLegendy(f.eSirkySloupcu[3], QStringLiteral("x1"));
    f.OK->click();
    EXPECT_EQ(ZaznamLegendyBajty(*p.legendy[0]), pred);
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(zaznam.zaznamy.empty());
    EXPECT_EQ(zaznam.zaznamy.back().text,
              QStringLiteral("Šířka sloupce: hodnota „x1“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."));
}

// A number typed as an expression is kept whole by OK; the dialog opened again and confirmed
// untouched writes the legend's very bytes back (the fields show the values short, yet give
// back every digit while their text is as shown).
TEST(VlozenaLegendaForm, OkLeftAloneKeepsTypedFractions) {
    struct tPole {
        const char *nazev;
        QLineEdit *TVlozenaLegendaForm::*pole;
        const char *napsat;
    };
    const tPole pole[] = {
        {"heading size", &TVlozenaLegendaForm::eHlavniNadpisVelikostPisma, "100/7"},
        {"space under the heading", &TVlozenaLegendaForm::eHlavniNadpisMezeraPod, "20/3"},
        {"items' size", &TVlozenaLegendaForm::ePolozkyVelikostPisma, "10/3"},
        {"line spacing", &TVlozenaLegendaForm::ePolozkyRadkovaniProcent, "1000/7"},
        {"border width", &TVlozenaLegendaForm::eVnejsiOkrajSirka, "1/3"},
    };
    for (const tPole &r : pole) {
        SCOPED_TRACE(r.nazev);
        tLegendy p(1);
        {
            TVlozenaLegendaForm f;
            f.Nastav(&p.v, nullptr, false);
            f.show();
            QLineEdit *e = f.*r.pole;
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, QString::fromLatin1(r.napsat));
            QTest::mouseClick(f.OK, Qt::LeftButton);
            ASSERT_EQ(f.result(), 1) << "the value typed was refused";
        }
        const QByteArray pred = ZaznamLegendyBajty(*p.legendy[0]);
        TVlozenaLegendaForm f;
        f.Nastav(&p.v, nullptr, false);
        f.show();
        const QString ukazano = (f.*r.pole)->text();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(f.result(), 1);
        EXPECT_TRUE(ZaznamLegendyBajty(*p.legendy[0]) == pred) << "OK left alone changed the legend (shown as "
                                                               << ukazano.toStdString() << ")";
    }
}

// The dialog as it shows stands whole on a screen of 1280 × 800 px with the frame a window
// manager puts around it: a title bar of the style's height and borders of a few pixels, with
// room to spare (it was 762 px tall, and a frame placed at 40 px reached 2 px below the
// screen), and every group of it lies inside.
TEST(VlozenaLegendaForm, StojiCelyNaObrazovce1280x800) {
    tLegendy p(1);
    TVlozenaLegendaForm f;
    f.Nastav(&p.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const int titulek = std::max(30, f.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    const int okraje = 2 * 4;
    EXPECT_LE(f.frameGeometry().width() + okraje, 1280);
    EXPECT_LE(f.frameGeometry().height() + titulek + okraje, 800 - 40)
        << "the dialog is " << f.frameGeometry().height() << " px tall";
    for (QGroupBox *w : f.findChildren<QGroupBox *>())
        if (w->isVisible())
            EXPECT_TRUE(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()))) << w->title().toStdString();
}
