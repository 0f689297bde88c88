// The title block dialog: cell sizes typed with or without a percent sign, the divider range
// message, the default-format question, merged cells of several blocks, and the block made
// through its command in a plan window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/ui/VzorForm.h"
#include "core/ui/Barva.h"
#include "dialogs/features/ui/ObrazekFrame.h"
#include "dialogs/features/ui/PopisovePoleForm.h"
#include "elements/landscape/PopisovePole.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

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
        f.ePoleText->setPlainText(QStringLiteral("Město Brno"));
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
    f.VyberPole(7, 2);
    f.ePoleText->setPlainText(QStringLiteral("Zahrada"));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->Bunky[6][1].Text, QStringLiteral("A"));
    EXPECT_EQ(d.p[1]->Bunky[6][1].Text, QStringLiteral("B"));
    EXPECT_EQ(d.p[0]->Bunky[7][1].Text, QStringLiteral("Zahrada"));
    EXPECT_EQ(d.p[1]->Bunky[7][1].Text, QStringLiteral("Zahrada"));
}

// The command makes a block in either kind of window: measured in paper millimetres on a layout,
// in metres in the plan, the dialog showing the size the block will get.
TEST(PopisovePoleForm, MadeThroughItsCommandInPlanAndLayoutWindows) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku> registrace;
    for (const bool naRozvrzeni : {false, true}) {
        SCOPED_TRACE(naRozvrzeni);
        tProjekt projekt;
        tRozvrzeniTisku rt(&projekt);
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        if (naRozvrzeni) okno.NastavOkno_RT(&rt, &rt.Prvky, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        int otevreno = 0;
        QString sirka;
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TPopisovePoleForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            ++otevreno;
            sirka = f->eSirka->text();
            f->OK->click();
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, pkPrvekPopisovePole);
        EXPECT_EQ(otevreno, 1);
        tPrvky &seznam = naRozvrzeni ? rt.Prvky : projekt.VsechnyPrvky;
        EXPECT_EQ((naRozvrzeni ? projekt.VsechnyPrvky : rt.Prvky).Count(), 0);
        ASSERT_EQ(seznam.Count(), 1);
        const auto *p = dynamic_cast<const tPopisovePole *>(seznam.GetItem(0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(sirka, naRozvrzeni ? QStringLiteral("200") : QStringLiteral("20"));
        EXPECT_EQ(p->Sirka, naRozvrzeni ? 200 : 20);
        EXPECT_EQ(p->Vyska, naRozvrzeni ? 54 : 5.4);
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
        rt.Prvky.FreeObjectsAndClear();
    }
}

// The cell editor writes the marked text's style, background and both alignments; the
// vertical buttons store top 0, middle 2 and bottom 1.
TEST(PopisovePoleForm, CellStyleBackgroundAndAlignmentWritten) {
    struct tPripad {
        int x, y;  // the alignment buttons clicked
        uint8_t alignX, alignY;
    };
    const tPripad pripady[] = {{0, 0, 0, 0}, {1, 1, 1, 2}, {2, 2, 2, 1}, {3, 0, 3, 0}};
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.x << "/" << c.y);
        tZaznamDialogu zaznam;
        tVybranaPole d(1);
        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        f.VyberPole(6, 2);
        f.ePodtrzene->setChecked(true);
        f.eSkrtnute->setChecked(true);
        f.ePoleBarvaPozadi->SetBarvaBgra(0xFF336699u);
        f.aZarovnaniX[size_t(c.x)]->click();
        f.aZarovnaniY[size_t(c.y)]->click();
        // The buttons of a group exclude each other.
        for (size_t i = 0; i < f.aZarovnaniX.size(); ++i) EXPECT_EQ(f.aZarovnaniX[i]->isChecked(), int(i) == c.x);
        // Another cell and back: the editor shows what was committed.
        f.VyberPole(7, 2);
        EXPECT_FALSE(f.ePodtrzene->isChecked());
        f.VyberPole(6, 2);
        EXPECT_TRUE(f.ePodtrzene->isChecked());
        EXPECT_TRUE(f.aZarovnaniY[size_t(c.y)]->isChecked());
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        const tBunkaPopPole &b = d.p[0]->Bunky[6][1];
        EXPECT_TRUE(b.Podtrzene);
        EXPECT_TRUE(b.Skrtnute);
        EXPECT_FALSE(b.Tucne);
        EXPECT_EQ(b.BarvaPozadiBgra, 0xFF336699u);
        EXPECT_EQ(b.AlignX, c.alignX);
        EXPECT_EQ(b.AlignY, c.alignY);
        EXPECT_EQ(d.p[0]->Bunky[7][1].BarvaPozadiBgra, 0u);  // other cells keep theirs
        EXPECT_TRUE(zaznam.zaznamy.empty());
    }
}

// Row dividers of the chosen type: checked against their own range, written only where every
// block and the choice agree on the type; block colours only when picked.
TEST(PopisovePoleForm, RowDividersAndBlockColours) {
    struct tPripad {
        int typ, radek;
        const char *zadano;
        bool odmitnuto;
        double od, po;  // divider i of n rows lies in 4i to 100 - 4(n - i)
    };
    const tPripad pripady[] = {
        {0, 1, "3", true, 4, 68},    {0, 8, "97", true, 32, 96}, {3, 9, "97", true, 36, 96},
        {0, 1, "20", false, 0, 0},   {1, 5, "90", false, 0, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.typ << ":" << c.radek << " " << c.zadano);
        tZaznamDialogu zaznam;
        tVybranaPole d(1);
        d.p[0]->Typ = uint8_t(c.typ);
        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_TRUE(f.pPoziceRadku->isEnabled());
        // Edits beyond the type's dividers are read-only.
        const int n = tPopisovePole::PocetRadkuTypu(c.typ);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(f.ePoziceRadku[size_t(i)]->isReadOnly(), i >= n - 1) << i;
        f.ePoziceRadku[size_t(c.radek - 1)]->setText(QString::fromLatin1(c.zadano));
        f.OK->click();
        if (c.odmitnuto) {
            EXPECT_NE(f.result(), ModalniVysledek::mrOk);
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_EQ(zaznam.zaznamy[0].text, UNI::TextMimoRozsah(QString::fromLatin1(c.zadano).toDouble(), c.od, c.po));
            continue;
        }
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_DOUBLE_EQ(d.p[0]->PoziceRadku[size_t(c.typ)][size_t(c.radek - 1)],
                         QString::fromLatin1(c.zadano).toDouble());
        EXPECT_EQ(d.p[0]->PozadiBarvaBgra, 0u);  // no colour was picked
    }
    // Equal rows of type 3: ten rows, so every tenth.
    {
        tVybranaPole d(1);
        d.p[0]->Typ = 3;
        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        // Dividers are shown in percent with three decimals.
        EXPECT_EQ(f.ePoziceSloupcu[0]->text(), QLocale().toString(100.0 / 6, 'f', 3));
        d.p[0]->PoziceRadku[3][0] = 12.34567;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.ePoziceRadku[0]->text(), QLocale().toString(12.346, 'f', 3));
        f.bRadkyStejneVysoke->click();
        EXPECT_EQ(f.ePoziceRadku[0]->text(), QLocale().toString(10.0, 'f', 3));
        EXPECT_EQ(f.ePoziceRadku[8]->text(), QLocale().toString(90.0, 'f', 3));
        f.ePozadiBarva->SetBarvaBgra(0xFFEEDDCCu);
        f.ePozadiBarva->Zmenil = true;  // as the picker leaves it
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_DOUBLE_EQ(d.p[0]->PoziceRadku[3][4], 50);
        EXPECT_EQ(d.p[0]->PozadiBarvaBgra, 0xFFEEDDCCu);
        EXPECT_EQ(d.p[0]->VnejsiOkrajBarvaBgra, 0u);
    }
    // Two blocks of types 0 and 3: the row dividers are neither offered nor written, the
    // column dividers are.
    tZaznamDialogu zaznam;
    tVybranaPole d(2);
    d.p[1]->Typ = 3;
    const auto radky0 = d.p[0]->PoziceRadku, radky1 = d.p[1]->PoziceRadku;
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_FALSE(f.pPoziceRadku->isEnabled());
    EXPECT_EQ(f.ePoziceRadku[0]->text(), QString());
    f.ePoziceSloupcu[0]->setText(QStringLiteral("10"));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->PoziceRadku, radky0);
    EXPECT_EQ(d.p[1]->PoziceRadku, radky1);
    EXPECT_EQ(d.p[0]->PoziceSloupcu[0], 10);
    EXPECT_EQ(d.p[1]->PoziceSloupcu[0], 10);
    EXPECT_EQ(d.p[1]->Typ, 3);
    // The user chooses type 3 for both: its dividers are offered as on a block of that type
    // opened afresh, and equal rows reach both blocks.
    {
        TPopisovePoleForm g;
        g.Nastav(&d.v, nullptr, false);
        g.show();
        ASSERT_TRUE(Cekani::Ukazano(&g));
        g.eTyp->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 4 && g.eTyp->currentIndex() != 3; ++i) QTest::keyClick(g.eTyp, Qt::Key_Down);
        ASSERT_EQ(g.eTyp->currentIndex(), 3);
        EXPECT_TRUE(g.pPoziceRadku->isEnabled());
        EXPECT_TRUE(g.bRadkyStejneVysoke->isEnabled());
        QTest::mouseClick(g.bRadkyStejneVysoke, Qt::LeftButton);
        QTest::mouseClick(g.OK, Qt::LeftButton);
        ASSERT_EQ(g.result(), ModalniVysledek::mrOk);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(d.p[size_t(i)]->Typ, 3) << i;
            EXPECT_DOUBLE_EQ(d.p[size_t(i)]->PoziceRadku[3][4], 50) << i;
        }
    }
}

// A click in the preview marks the cell text under it in the grid and the editor; the logo area
// of type 2 marks nothing. The marked record is painted red, its partner pale red.
TEST(PopisovePoleForm, PreviewClickMarksTheCellUnderThePointer) {
    tZaznamDialogu zaznam;
    tVybranaPole d(1);
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    f.resize(1000, 700);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    for (const int typ : {0, 2, 3}) {
        SCOPED_TRACE(typ);
        f.eTyp->setCurrentIndex(typ);
        for (const tDefiniceBunkyPopPole &e : tPopisovePole::DejRozlozeni(typ)) {
            const QRect r = f.eNahled->ObdelnikPolozky(e);
            const QPoint stred = r.center();
            f.VyberPole(0, 1);
            QTest::mouseClick(f.eNahled, Qt::LeftButton, Qt::NoModifier, stred);
            if (e.Pole == 100) {
                EXPECT_EQ(f.Grid1->currentRow(), 0);  // unchanged
                EXPECT_EQ(f.Grid1->currentColumn(), 1);
                continue;
            }
            // The first entry over the point decides; in these layouts entries do not overlap.
            EXPECT_EQ(f.Grid1->currentRow(), e.Pole) << int(e.Poradi);
            EXPECT_EQ(f.Grid1->currentColumn(), e.Poradi) << int(e.Pole);
            const QImage obraz = f.eNahled->grab().toImage();
            EXPECT_EQ(QColor(obraz.pixel(stred)), QColor(Qt::red)) << int(e.Pole);
        }
    }
    f.hide();
}

// The block placed on a layout, a cell text typed at 150 % and a PNG logo opened in the frame
// (the simple layout switches to the one with the logo), exported to PDF: the captions and the
// text are in the file's text, the logo among its pictures.
TEST(PopisovePoleForm, OnALayoutWithItsLogoExportedToPdf) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    const QString logo = adresar.filePath(QStringLiteral("logo.png"));
    QImage obr(96, 40, QImage::Format_RGB32);
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) obr.setPixel(x, y, qRgb(x * 2, 40 + y * 4, 200 - x));
    ASSERT_TRUE(obr.save(logo, "PNG"));

    tZaznamDialogu zaznam;
    tProjekt pr;
    auto *rt = new tRozvrzeniTisku(&pr);
    rt->Sirka = Currency::ZCelych(297);
    rt->Vyska = Currency::ZCelych(210);
    rt->Nazev = QStringLiteral("List");
    rt->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
    pr.Rozvrzeni.Add(rt);
    auto *pole = new tPopisovePole(&pr);
    pole->Typ = 1;
    pole->X = -100;
    pole->Y = 0;
    rt->Prvky.Add(pole);

    {
        tVyber v(&pr);
        v.Add(pole, false);
        TPopisovePoleForm f;
        f.Nastav(&v, nullptr, false);
        f.VyberPole(6, 2);
        f.ePoleText->setPlainText(QStringLiteral("Zahrada Novákových"));
        f.ePoleVelikostPisma->setText(QStringLiteral("150 %"));
        f.frLogo->OtevriSoubor(logo);
        EXPECT_EQ(f.eTyp->currentIndex(), 2);
        f.frLogo->eUlozit->click();  // the logo's bytes go into the project
        EXPECT_TRUE(f.frLogo->eUlozit->isChecked());
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(pole->Typ, 2);
    EXPECT_EQ(pole->Bunky[6][1].Velikost, 150);
    EXPECT_TRUE(pole->Bunky[6][1].VelikostVProcentech);
    EXPECT_EQ(pole->Logo.Soubor(), logo);
    EXPECT_TRUE(pole->Logo.UlozitDoProjektu());
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(pole->Logo.Data(), f.readAll());  // the stored bytes are the file's

    struct tUi : IExportPdfUi {
        QString cesta;
        bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &) override {
            return true;
        }
        bool UlozitJako(QString &soubor) override {
            soubor = cesta;
            return true;
        }
    } ui;
    ui.cesta = adresar.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&pr, rt, ui).Provedeno);
    const auto spust = [](const QString &program, const QStringList &argumenty) {
        QProcess p;
        p.start(program, argumenty);
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString text = spust(QStringLiteral("pdftotext"), {ui.cesta, QStringLiteral("-")});
    // Type 2 shows the captions of cells 8, 9, 5, 6, 1, 11 and 16 beside the logo.
    for (const char *hledej : {"Objekt", "Obsah", "Místo", "Investor", "Projektoval", "Datum", "Měřítko",
                               "Zahrada Novákových"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledej))) << hledej << "\n" << text.toStdString();
    const QString obrazky = spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ui.cesta});
    const QStringList radky = obrazky.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool nalezeno = false;
    for (const QString &r : radky) {
        const QStringList sloupce = r.simplified().split(QLatin1Char(' '));
        // page, num, type, width, height, ...
        if (sloupce.size() > 4 && sloupce[2] == QStringLiteral("image") && sloupce[3] == QStringLiteral("96") &&
            sloupce[4] == QStringLiteral("40"))
            nalezeno = true;
    }
    EXPECT_TRUE(nalezeno) << obrazky.toStdString();
}

namespace {
// Types Czech text into a widget one character at a time, as a keyboard does.
void NapisPP(QWidget *w, const QString &text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

// The cell editor: it names the marked cell and record, Enter starts a new line that the grid
// shows as " ↵ " and the block stores as CR LF, and marking another cell puts the focus back
// into the editor control used last.
TEST(PopisovePoleForm, CellEditorTakesLinesAndKeepsItsFocus) {
    tZaznamDialogu zaznam;
    tVybranaPole d(1);
    d.p[0]->Bunky[11][1].Text = QStringLiteral("1. 3. 2026");
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    EXPECT_EQ(f.ePoleOznaceni->text(), QStringLiteral("Autoriz. proj. (nadpis pole)"));
    f.Grid1->setCurrentCell(10, 2);
    EXPECT_EQ(f.ePoleOznaceni->text(), QStringLiteral("Firma (obsah pole)"));
    EXPECT_TRUE(f.ePoleText->hasFocus());
    NapisPP(f.ePoleText, QStringLiteral("Zahradní ateliér Lípa"));
    QTest::keyClick(f.ePoleText, Qt::Key_Return);
    NapisPP(f.ePoleText, QStringLiteral("Lipová 12, Brno"));
    EXPECT_TRUE(f.isVisible());  // Enter did not confirm the dialog
    EXPECT_EQ(f.Grid1->item(10, 2)->text(), QStringLiteral("Zahradní ateliér Lípa ↵ Lipová 12, Brno"));
    EXPECT_EQ(f.PracovniBunka(10, 2).Text, QStringLiteral("Zahradní ateliér Lípa\r\nLipová 12, Brno"));

    // From the size edit to another cell: the size edit has the focus again.
    f.ePoleVelikostPisma->setFocus();
    f.Grid1->setFocus();
    f.Grid1->setCurrentCell(11, 2);
    EXPECT_EQ(f.EditorMinulyEdit(), 1);
    EXPECT_TRUE(f.ePoleVelikostPisma->hasFocus());
    // From the text: the text, with the caret after its end.
    f.ePoleText->setFocus();
    f.Grid1->setFocus();
    f.Grid1->setCurrentCell(11, 1);
    f.Grid1->setCurrentCell(11, 2);
    EXPECT_EQ(f.EditorMinulyEdit(), 0);
    EXPECT_TRUE(f.ePoleText->hasFocus());
    EXPECT_EQ(f.ePoleText->toPlainText(), QStringLiteral("1. 3. 2026"));
    EXPECT_EQ(f.ePoleText->textCursor().position(), 10);
    // A click in the preview marks the cell there and also gives the text back its focus.
    f.eNahled->PoKliknuti(9, 2);
    EXPECT_EQ(f.ePoleOznaceni->text(), QStringLiteral("Obsah (obsah pole)"));
    EXPECT_TRUE(f.ePoleText->hasFocus());

    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->Bunky[10][1].Text, QStringLiteral("Zahradní ateliér Lípa\r\nLipová 12, Brno"));
    EXPECT_EQ(d.p[0]->Bunky[11][1].Text, QStringLiteral("1. 3. 2026"));
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// A stored text keeps its own line breaks unless the user changes it; a cell of 10,000
// characters opens, edits and is written whole.
TEST(PopisovePoleForm, StoredLineBreaksAndAVeryLongCell) {
    tZaznamDialogu zaznam;
    tVybranaPole d(2);
    QString dlouhy;
    while (dlouhy.size() < 10000) dlouhy += QString(48, QLatin1Char('x')) + QStringLiteral("\n");
    dlouhy.truncate(10000);
    for (auto &p : d.p) {
        p->Bunky[6][1].Text = QStringLiteral("Obec\nBrno");  // a bare LF, as an older file may hold
        p->Bunky[9][1].Text = dlouhy;
    }
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    f.show();
    f.Grid1->setCurrentCell(6, 2);
    EXPECT_EQ(f.ePoleText->toPlainText(), QStringLiteral("Obec\nBrno"));
    f.Grid1->setCurrentCell(9, 2);
    EXPECT_EQ(f.ePoleText->toPlainText().size(), 10000);
    f.ePoleText->moveCursor(QTextCursor::End);
    NapisPP(f.ePoleText, QStringLiteral("!"));
    f.Grid1->setCurrentCell(1, 2);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (auto &p : d.p) {
        EXPECT_EQ(p->Bunky[6][1].Text, QStringLiteral("Obec\nBrno"));  // untouched: as stored
        EXPECT_EQ(p->Bunky[9][1].Text.size(), 10000 + 1 + dlouhy.count(QLatin1Char('\n')));
        EXPECT_TRUE(p->Bunky[9][1].Text.endsWith(QStringLiteral("x!")));
    }
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// A company address of two lines typed into the block on a layout survives saving the project,
// opening it again and the PDF export, where it stands on two lines.
TEST(PopisovePoleForm, TwoLineAddressSurvivesSaveReopenAndPdf) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::RostlinyProjektu,
                       tKrokRegistrace::Sestavy>
        registrace;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    tZaznamDialogu zaznam;
    const QString adresa = QStringLiteral("Zahradní ateliér Lípa\r\nLipová 12, Brno");
    const QString soubor = adresar.filePath(QStringLiteral("zahrada.prj"));
    {
        tProjekt pr;
        auto *rt = new tRozvrzeniTisku(&pr);
        rt->Sirka = Currency::ZCelych(297);
        rt->Vyska = Currency::ZCelych(210);
        rt->Nazev = QStringLiteral("List");
        rt->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(rt);
        auto *pole = new tPopisovePole(&pr);
        pole->Typ = 1;
        pole->X = -100;
        pole->Y = 0;
        rt->Prvky.Add(pole);
        tVyber v(&pr);
        v.Add(pole, false);
        TPopisovePoleForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        f.Grid1->setCurrentCell(10, 2);
        NapisPP(f.ePoleText, QStringLiteral("Zahradní ateliér Lípa"));
        QTest::keyClick(f.ePoleText, Qt::Key_Enter);
        NapisPP(f.ePoleText, QStringLiteral("Lipová 12, Brno"));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        ASSERT_EQ(pole->Bunky[10][1].Text, adresa);
        TFileStream s(soubor, tFileMode::fmCreate);
        pr.Put(s);
    }
    tProjekt znovu;
    {
        TFileStream s(soubor, tFileMode::fmOpenRead);
        znovu.Get(s, false);
    }
    ASSERT_EQ(znovu.Rozvrzeni.Count(), 1);
    auto *rt = static_cast<tRozvrzeniTisku *>(znovu.Rozvrzeni.GetItem(0));
    ASSERT_EQ(rt->Prvky.Count(), 1);
    auto *pole = dynamic_cast<tPopisovePole *>(rt->Prvky.GetItem(0));
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->Bunky[10][1].Text, adresa);

    struct tUi : IExportPdfUi {
        QString cesta;
        bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &) override {
            return true;
        }
        bool UlozitJako(QString &s) override {
            s = cesta;
            return true;
        }
    } ui;
    ui.cesta = adresar.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&znovu, rt, ui).Provedeno);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {ui.cesta, QStringLiteral("-")});
    p.waitForFinished(-1);
    const QStringList radky = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    const auto radek = [&](const QString &hledej) {
        for (int i = 0; i < radky.size(); ++i)
            if (radky[i].contains(hledej)) return i;
        return -1;
    };
    const int prvni = radek(QStringLiteral("Zahradní ateliér Lípa")), druhy = radek(QStringLiteral("Lipová 12, Brno"));
    ASSERT_GE(prvni, 0) << radky.join(u'\n').toStdString();
    ASSERT_GE(druhy, 0) << radky.join(u'\n').toStdString();
    EXPECT_GT(druhy, prvni);  // a line of its own below the first
    // Nothing was reported but the export's own summary.
    ASSERT_EQ(zaznam.zaznamy.size(), 1u) << zaznam.Texty().join(u'|').toStdString();
    EXPECT_TRUE(zaznam.Texty().value(0).startsWith(QStringLiteral("Export do .PDF dokončen.")));
}

// A wrong size in the cell editor and a click on another cell of the grid: the warning comes,
// the edited cell stays selected with its bold, background and alignment, and once the size is
// mended (as an expression) the click moves on and OK writes everything.
TEST(PopisovePoleForm, GridClickAfterABadSizeStaysOnTheCell) {
    tZaznamDialogu zaznam;
    tVybranaPole d(1);
    TPopisovePoleForm f;
    f.Nastav(&d.v, nullptr, false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    const auto klikni = [&](int r, int c) {
        QTableWidgetItem *i = f.Grid1->item(r, c);
        f.Grid1->scrollToItem(i);
        QTest::mouseClick(f.Grid1->viewport(), Qt::LeftButton, {}, f.Grid1->visualItemRect(i).center());
    };
    klikni(6, 2);
    ASSERT_EQ(f.Grid1->currentRow(), 6);
    QTest::mouseClick(f.eTucne, Qt::LeftButton);
    f.aZarovnaniX[2]->click();
    ASSERT_TRUE(f.eTucne->isChecked());
    f.ePoleVelikostPisma->setFocus();
    QTest::keyClicks(f.ePoleVelikostPisma, QStringLiteral("3x"));
    klikni(9, 1);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QStringLiteral("Chyba při zpracování matematického výrazu")))
        << zaznam.zaznamy[0].text.toStdString();
    EXPECT_EQ(f.Grid1->currentRow(), 6);
    EXPECT_EQ(f.Grid1->currentColumn(), 2);
    EXPECT_TRUE(f.eTucne->isChecked());
    EXPECT_TRUE(f.aZarovnaniX[2]->isChecked());
    EXPECT_EQ(f.ePoleVelikostPisma->text(), QStringLiteral("3x"));
    f.ePoleVelikostPisma->setFocus();
    f.ePoleVelikostPisma->selectAll();
    QTest::keyClick(f.ePoleVelikostPisma, Qt::Key_Delete);
    QTest::keyClicks(f.ePoleVelikostPisma, QStringLiteral("3*2"));
    klikni(9, 1);
    EXPECT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(f.Grid1->currentRow(), 9);
    EXPECT_FALSE(f.eTucne->isChecked());
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    const tBunkaPopPole &b = d.p[0]->Bunky[6][1];
    EXPECT_TRUE(b.Tucne);
    EXPECT_EQ(b.AlignX, 2);
    EXPECT_EQ(b.Velikost, 6);
    EXPECT_FALSE(d.p[0]->Bunky[9][0].Tucne);
}

namespace {
// The block painted as the plan pane paints it, k pixels a unit, the whole block in the picture.
QImage BlokVPixelechPP(tPopisovePole &pole, double k) {
    pole.PripravBBox2D();
    const tBoundingBox &b = pole.BBox2D;
    const int sirka = int(std::ceil((b.x2 - b.x1) * k)) + 40, vyska = int(std::ceil((b.y2 - b.y1) * k)) + 40;
    QImage obraz(sirka, vyska, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    tPlatno kde;
    kde.PripravProPainter(&obraz, QRect(0, 0, sirka, vyska), true, false);
    kde.fKX = k;
    kde.fKY = -k;
    kde.PlusX = sirka / 2;
    kde.PlusY = vyska / 2;
    kde.PosunX = (b.x1 + b.x2) / 2;
    kde.PosunY = (b.y1 + b.y2) / 2;
    kde.LimX1 = kde.LimY1 = -1e6;
    kde.LimX2 = kde.LimY2 = 1e6;
    kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
    kde.UniCanvas->BeginDraw();
    pole.Zobraz(&kde, pole.GetX(), pole.GetY(), 0);
    kde.UniCanvas->EndDraw();
    return obraz;
}
} // namespace

// Two lines typed into a cell through the dialog, seen in the plan's pixels: everything the
// text adds lies in the one cell it belongs to, clear of the cell's lines, whether the block
// is turned or not; in a cell two rows high both lines show, in a cell one row high the second
// line is cut at the cell instead of running over its border into the cell below. Nothing else
// of the block moves: the dividers keep their exact places.
TEST(PopisovePoleForm, TwoLineCellStaysInsideItsBorders) {
    struct tPripad {
        const char *nazev;
        int bunka;     // the cell whose content gets the text
        int natoceni;  // quarter turns
        int pasu;      // bands of ink across the lines; 0: not counted
    };
    const tPripad pripady[] = {
        {"Obsah, two rows high", 9, 0, 2},
        {"Obsah, turned by 90 degrees", 9, 1, 2},
        {"Investor, one row high", 6, 0, 0},
        {"Investor, turned by 270 degrees", 6, 3, 0},
    };
    constexpr double k = 8;  // pixels a millimetre of the layout
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zaznam;
        tVybranaPole d(1);
        tPopisovePole &pole = *d.p[0];
        pole.Natoceni = uint8_t(c.natoceni);
        pole.Bunky[size_t(c.bunka)][1].AlignY = 2;  // centred: the first line starts above a short cell's middle
        const QImage pred = BlokVPixelechPP(pole, k);
        const QString pismo = pole.Pismo;
        const double velikost = pole.StdVelikost, sirka = pole.Sirka, vyska = pole.Vyska;
        const TAlphaColor pozadi = pole.PozadiBarvaBgra, okraj = pole.VnejsiOkrajBarvaBgra;
        const auto sloupce = pole.PoziceSloupcu;
        const auto radky = pole.PoziceRadku;

        TPopisovePoleForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        QTableWidgetItem *polozka = f.Grid1->item(c.bunka, 2);  // row i holds cell i, under the header
        f.Grid1->scrollToItem(polozka);
        QTest::mouseClick(f.Grid1->viewport(), Qt::LeftButton, {}, f.Grid1->visualItemRect(polozka).center());
        ASSERT_TRUE(f.ePoleText->hasFocus());
        NapisPP(f.ePoleText, QStringLiteral("Zahradní ateliér Lípa"));
        QTest::keyClick(f.ePoleText, Qt::Key_Return);
        NapisPP(f.ePoleText, QStringLiteral("Lipová 12, Brno"));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        ASSERT_EQ(pole.Bunky[size_t(c.bunka)][1].Text, QStringLiteral("Zahradní ateliér Lípa\r\nLipová 12, Brno"));
        // Nothing but the typed text changed: the font, sizes and colours stay as they were.
        EXPECT_EQ(pole.Pismo, pismo);
        EXPECT_EQ(pole.StdVelikost, velikost);
        EXPECT_EQ(pole.Sirka, sirka);
        EXPECT_EQ(pole.Vyska, vyska);
        EXPECT_EQ(pole.Natoceni, c.natoceni);
        EXPECT_EQ(pole.PozadiBarvaBgra, pozadi);
        EXPECT_EQ(pole.VnejsiOkrajBarvaBgra, okraj);
        // The dividers the dialog shows with three decimals are not rounded by an OK that left them.
        EXPECT_EQ(pole.PoziceSloupcu, sloupce);
        EXPECT_EQ(pole.PoziceRadku, radky);
        const QImage po = BlokVPixelechPP(pole, k);
        ASSERT_EQ(po.size(), pred.size());

        // What the text added; the cell is the white area around it in the picture before.
        std::vector<QPoint> text;
        QPointF tezisko;
        for (int y = 0; y < po.height(); ++y)
            for (int x = 0; x < po.width(); ++x)
                if (po.pixel(x, y) != pred.pixel(x, y)) {
                    text.emplace_back(x, y);
                    tezisko += QPointF(x, y);
                }
        ASSERT_GT(text.size(), 100u);
        tezisko /= double(text.size());
        QPoint semeno = text.front();
        for (const QPoint &p : text)
            if (QLineF(p, tezisko).length() < QLineF(semeno, tezisko).length()) semeno = p;
        const auto bila = [&](int x, int y) { return (pred.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
        ASSERT_TRUE(bila(semeno.x(), semeno.y()));
        std::vector<char> bunka(size_t(pred.width() * pred.height()), 0);
        std::vector<QPoint> fronta{semeno};
        bunka[size_t(semeno.y() * pred.width() + semeno.x())] = 1;
        while (!fronta.empty()) {
            const QPoint p = fronta.back();
            fronta.pop_back();
            for (const QPoint &s : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + s;
                if (q.x() < 0 || q.y() < 0 || q.x() >= pred.width() || q.y() >= pred.height()) continue;
                char &b = bunka[size_t(q.y() * pred.width() + q.x())];
                if (b || !bila(q.x(), q.y())) continue;
                b = 1;
                fronta.push_back(q);
            }
        }
        // The white area is one cell, not the outside of the block.
        EXPECT_FALSE(bunka[0]);
        int venku = 0;
        for (const QPoint &p : text)
            if (!bunka[size_t(p.y() * pred.width() + p.x())]) ++venku;
        EXPECT_EQ(venku, 0) << "pixels of the text outside its cell";

        if (c.pasu > 0) {
            // Bands of ink across the lines: rows when upright, columns when turned.
            const bool svisle = c.natoceni % 2 == 1;
            std::vector<char> inkoust(size_t(svisle ? po.width() : po.height()), 0);
            for (const QPoint &p : text) inkoust[size_t(svisle ? p.x() : p.y())] = 1;
            int pasu = 0;
            for (size_t i = 0; i < inkoust.size(); ++i)
                if (inkoust[i] && (i == 0 || !inkoust[i - 1])) ++pasu;
            EXPECT_EQ(pasu, c.pasu);
        }
        EXPECT_TRUE(zaznam.zaznamy.empty());
    }
}
