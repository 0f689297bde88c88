// Fitting a layout to its items: the size rounding, the directions, the empty layout, a
// wrong distance in the dialog, and the fit as one undo step.
#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/UNIZpravy.h"
#include <array>
#include <vector>

#include "common/KontrolaPdf.h"
#include "common/Registrovano.h"
#include "common/ZaPripadu.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "printing/ExportPdf.h"
#include "common/TicheOkno.h"
#include "common/ZaznamDialogu.h"
#include "printing/PomocneTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniPrizpusobitForm.h"
#include "printing/ui/ZarovnaniPrvkuForm.h"
#include "project/Projekt.h"
#include "common/Cekani.h"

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
    const Currency sirka = f.rt->Sirka, vyska = f.rt->Vyska;
    ASSERT_TRUE(RozvrzeniPrizpusobit::Proved(f.pr, &f.okno, *f.rt, Currency::ZCelych(5), true, true));
    f.pr.EndOp();
    EXPECT_NE(f.rt->Prvky[0]->GetX(), xy[0][0]);
    const Currency sirkaPo = f.rt->Sirka, vyskaPo = f.rt->Vyska;
    ASSERT_TRUE(sirkaPo != sirka || vyskaPo != vyska);
    std::vector<std::array<double, 2>> poPrizpusobeni;
    for (int i = 0; i < 3; ++i) poPrizpusobeni.push_back({f.rt->Prvky[i]->GetX(), f.rt->Prvky[i]->GetY()});
    // Undo gives the items back their places on the sheet they were laid out on, and redo
    // fits both again.
    f.pr.Undo(&f.okno);
    ASSERT_EQ(f.rt->Prvky.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.rt->Prvky[i]->GetX(), xy[i][0]) << i;
        EXPECT_EQ(f.rt->Prvky[i]->GetY(), xy[i][1]) << i;
    }
    EXPECT_EQ(f.rt->Sirka, sirka);
    EXPECT_EQ(f.rt->Vyska, vyska);
    f.pr.Redo(&f.okno);
    ASSERT_EQ(f.rt->Prvky.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.rt->Prvky[i]->GetX(), poPrizpusobeni[size_t(i)][0]) << i;
        EXPECT_EQ(f.rt->Prvky[i]->GetY(), poPrizpusobeni[size_t(i)][1]) << i;
    }
    EXPECT_EQ(f.rt->Sirka, sirkaPo);
    EXPECT_EQ(f.rt->Vyska, vyskaPo);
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
    EXPECT_EQ(zaznam.zaznamy.back().text, QStringLiteral("Vzdálenost prvků od kraje rozvržení: hodnota „5,x“ (desetinné číslo) "
                                                         "je chybně zadána. Zadejte číslo od 0 do 1000 mm."));
    // A negative margin would cut the items off the sheet, and one of kilometres is a slip of
    // the keyboard: refused with the range a margin has.
    for (const char *mimo : {"-20", "99999999999"}) {
        SCOPED_TRACE(mimo);
        zaznam.zaznamy.clear();
        napis(d.eOkraj, mimo);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy.back().text,
                  QStringLiteral("Vzdálenost prvků od kraje rozvržení: vámi zadaná hodnota (%1 mm) je mimo povolený rozsah "
                                 "(od 0 do 1000 mm).")
                      .arg(QString::fromLatin1(mimo)));
        EXPECT_EQ(d.focusWidget(), d.eOkraj);
    }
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

// Each of the ten direction buttons of the align dialog shows where it puts the item: the
// drawn item lies in the button's left, middle or right third and top, middle or bottom
// third as its direction says, and no two buttons look alike.
TEST(PrizpusobeniRozvrzeni, SmeroveTlacitkaZarovnaniUkazujiKamPrvekPrijde) {
    TZarovnaniPrvkuForm::ZapomenVolbu();
    TZarovnaniPrvkuForm d;
    d.show();
    ASSERT_TRUE(Cekani::Ukazano(&d));
    const QRect obrazovka(0, 0, 1280, 800);
    EXPECT_LE(d.frameGeometry().width(), obrazovka.width());
    EXPECT_LE(d.frameGeometry().height(), obrazovka.height());
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "a fixed-size dialog";
    struct Pripad {
        QToolButton *tlacitko;
        int v, s;  // -1 left/top, 0 middle, 1 right/bottom
    };
    const Pripad pripady[] = {
        {d.aSmer[TZarovnaniPrvkuForm::Doleva], -1, 0},       {d.aSmer[TZarovnaniPrvkuForm::DolevaNahoru], -1, -1},
        {d.aSmer[TZarovnaniPrvkuForm::Nahoru], 0, -1},       {d.aSmer[TZarovnaniPrvkuForm::DopravaNahoru], 1, -1},
        {d.aSmer[TZarovnaniPrvkuForm::Doprava], 1, 0},       {d.aSmer[TZarovnaniPrvkuForm::DopravaDolu], 1, 1},
        {d.aSmer[TZarovnaniPrvkuForm::Dolu], 0, 1},          {d.aSmer[TZarovnaniPrvkuForm::DolevaDolu], -1, 1},
        {d.aNaStredVodorovne, 0, 0},                          {d.aNaStredSvisle, 0, 0},
    };
    std::vector<QImage> obrazky;
    for (const auto &c : pripady) {
        // The unchecked look of every button, so the pressed frame does not count.
        c.tlacitko->setChecked(false);
        const QImage img = c.tlacitko->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor pozadi = img.pixelColor(1, img.height() / 2);
        const QColor text = c.tlacitko->palette().color(QPalette::ButtonText);
        const auto jeText = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
            const QColor c2 = img.pixelColor(x, y);
            return c2 != pozadi && std::abs(c2.red() - text.red()) + std::abs(c2.green() - text.green()) +
                                           std::abs(c2.blue() - text.blue()) <= 60;
        };
        // The centre of the drawn item (pixels in the text colour inside a filled area, so the
        // sheet's outline and the centre line do not count), relative to the button's centre.
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (jeText(x, y) && jeText(x - 1, y) && jeText(x + 1, y) && jeText(x, y - 1) && jeText(x, y + 1)) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 8) << c.tlacitko->objectName().toStdString() << " shows nothing";
        const double dx = sx / n - (img.width() - 1) / 2.0, dy = sy / n - (img.height() - 1) / 2.0;
        const auto smer = [](double d) { return d < -1.5 ? -1 : d > 1.5 ? 1 : 0; };
        EXPECT_EQ(smer(dx), c.v) << c.tlacitko->objectName().toStdString() << " dx " << dx;
        EXPECT_EQ(smer(dy), c.s) << c.tlacitko->objectName().toStdString() << " dy " << dy;
        for (const QImage &jiny : obrazky) EXPECT_NE(jiny, img) << c.tlacitko->objectName().toStdString();
        obrazky.push_back(img);
    }
}

// The keyboard of both dialogs: the fit dialog opens with the distance focused and selected,
// so what the user types replaces it; Enter moves on through the check boxes to OK without
// closing, and on OK confirms the distance typed; Esc closes without a result wherever the
// focus is. Esc in the align dialog leaves no choice remembered, so it opens again as at first.
TEST(PrizpusobeniRozvrzeni, EnterAEscVDialozich) {
    struct tPripad {
        int enteru;       // Enters after typing
        bool escape;      // then Escape
        int vysledek;     // the dialog's result
    };
    const tPripad pripady[] = {{1, true, ModalniVysledek::mrCancel}, {3, true, ModalniVysledek::mrCancel},
                               {4, false, ModalniVysledek::mrOk}};
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.enteru);
        TRozvrzeniPrizpusobitForm d;
        d.show();
        ASSERT_TRUE(Cekani::Aktivni(&d));
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus && d.isAncestorOf(fokus)) << "nothing in the dialog has the focus";
        QTest::keyClicks(fokus, QStringLiteral("9"));
        EXPECT_EQ(d.eOkraj->text(), QStringLiteral("9"));
        // Down the dialog as it reads: the distance, both check boxes, OK.
        const QWidget *poradi[] = {d.ePrizpusobitVodorovne, d.ePrizpusobitSvisle, d.btnOk};
        for (int i = 0; i < c.enteru; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (i < 3) {
                EXPECT_TRUE(d.isVisible()) << "Enter " << i + 1 << " closed the dialog";
                EXPECT_EQ(QApplication::focusWidget(), poradi[i]) << "Enter " << i + 1;
            }
        }
        // Both check boxes still ticked: Enter on them moves on, it does not toggle them.
        EXPECT_TRUE(d.ePrizpusobitVodorovne->isChecked() && d.ePrizpusobitSvisle->isChecked());
        if (c.escape) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), c.vysledek);
        if (c.vysledek == ModalniVysledek::mrOk) EXPECT_EQ(d.Okraj, Currency::ZCelych(9));
    }
    TZarovnaniPrvkuForm::ZapomenVolbu();
    {
        TZarovnaniPrvkuForm d;
        d.show();
        ASSERT_TRUE(Cekani::Ukazano(&d));
        QTest::mouseClick(d.aSmer[TZarovnaniPrvkuForm::Nahoru], Qt::LeftButton);
        QTest::keyClick(d.eVodorovne, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.eVodorovne, QStringLiteral("9"));
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_NE(d.result(), ModalniVysledek::mrOk);
    }
    TZarovnaniPrvkuForm znovu;
    znovu.show();
    ASSERT_TRUE(Cekani::Aktivni(&znovu));
    EXPECT_TRUE(znovu.aSmer[TZarovnaniPrvkuForm::DopravaDolu]->isChecked());
    EXPECT_FALSE(znovu.aSmer[TZarovnaniPrvkuForm::Nahoru]->isChecked());
    EXPECT_EQ(znovu.eVodorovne->text(), QStringLiteral("5"));
    // F9 is OK (the button shows itself pressed for a moment first): the choice is taken.
    QTest::keyClick(&znovu, Qt::Key_F9);
    EXPECT_EQ_EVENTUALLY(znovu.result(), int(ModalniVysledek::mrOk));
    EXPECT_TRUE(znovu.vyb_Doprava && znovu.vyb_Dolu);
    EXPECT_EQ(znovu.vyb_Vodorovne, 5);
    // A distance typed as an expression has more digits than the field shows: the dialog
    // opened again and confirmed untouched aligns by that very distance, not the shorter one.
    {
        TZarovnaniPrvkuForm d;
        d.show();
        ASSERT_TRUE(Cekani::Aktivni(&d));
        QTest::keyClick(d.eVodorovne, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.eVodorovne, QStringLiteral("100/7"));
        QTest::keyClick(&d, Qt::Key_F9);
        EXPECT_EQ_EVENTUALLY(d.result(), int(ModalniVysledek::mrOk));
        EXPECT_EQ(d.vyb_Vodorovne, 100.0 / 7);
    }
    TZarovnaniPrvkuForm opet;
    opet.show();
    ASSERT_TRUE(Cekani::Aktivni(&opet));
    QTest::keyClick(&opet, Qt::Key_F9);
    EXPECT_EQ_EVENTUALLY(opet.result(), int(ModalniVysledek::mrOk));
    EXPECT_EQ(opet.vyb_Vodorovne, 100.0 / 7) << "shown as " << opet.eVodorovne->text().toStdString();
    EXPECT_EQ(opet.vyb_Svisle, opet.vyb_Vodorovne);
    TZarovnaniPrvkuForm::ZapomenVolbu();
}

// "Přizpůsobit rozměry..." fits the sheet to what its items draw, not only to their symbols: a
// north arrow's letter standing beyond its tip at the top and a scale bar's numbers and unit
// at the right end stay on the exported page, the margin typed from the page's edges, as the
// words of the PDF page show.
TEST(PrizpusobeniRozvrzeni, ListObsahnePismenoSeveruACislaMeritka) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk> registrace;
    tZaznamDialogu zaznam;
    tRozvrzeniSPrvky f({});
    auto *sever = new tSeverka(&f.pr);
    sever->X = 0;
    sever->Y = 40;
    sever->Prumer = 30;
    sever->Typ = 0;  // the long arrow: its letter stands beyond the tip
    sever->ZobrazitOznaceniSeveru = true;
    auto *meritko = new tMeritko(&f.pr);
    meritko->X = -20;
    meritko->Y = -30;
    meritko->Sirka = 100;
    meritko->NejmensiDilek = 10;
    meritko->VelikostPisma = 8;
    meritko->Umisteni = 1;  // numbers below the bar
    meritko->PouzitMeritko = 100;
    for (tObjektHT *p : {static_cast<tObjektHT *>(sever), static_cast<tObjektHT *>(meritko)}) {
        p->SetIdPrvku(f.rt->Prvky.DejVolneIdPrvku());
        f.rt->Prvky.Add(p);
    }
    // The command's dialog answered as the user does: the margin typed, OK clicked.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [] {
        ASSERT_TRUE(Cekani::Dockej([] { return qobject_cast<TRozvrzeniPrizpusobitForm *>(QApplication::activeModalWidget()); }));
        auto *d = qobject_cast<TRozvrzeniPrizpusobitForm *>(QApplication::activeModalWidget());
        d->eOkraj->setFocus();
        d->eOkraj->selectAll();
        QTest::keyClicks(d->eOkraj, QStringLiteral("5"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(RozvrzeniPrizpusobit::Prizpusob_RT(f.pr, &f.okno, *f.rt));
    ASSERT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();

    tNastaveniExportuPdf n;
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency();
    const QByteArray data = ExportPdf::VytvorPdf(&f.pr, {f.rt}, n);
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(QStringLiteral("list.pdf"));
    {
        QFile soubor(pdf);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(data);
    }
    const std::vector<KontrolaPdf::tSlovo> slova = KontrolaPdf::SlovaStranky(pdf);
    const double sirka = KontrolaPdf::MmNaBody(f.rt->Sirka.Double()), vyska = KontrolaPdf::MmNaBody(f.rt->Vyska.Double());
    // A letter's box as the reader gives it spans the font's ascent and descent: a little more
    // than what is drawn, so a millimetre of the 5 is left to it.
    const QRectF uvnitr = QRectF(0, 0, sirka, vyska).adjusted(KontrolaPdf::MmNaBody(4), KontrolaPdf::MmNaBody(4),
                                                               -KontrolaPdf::MmNaBody(4), -KontrolaPdf::MmNaBody(4));
    QStringList nalezene;
    for (const auto &s : slova) {
        nalezene << s.Text;
        EXPECT_TRUE(uvnitr.contains(s.Box)) << "\"" << s.Text.toStdString() << "\" at " << s.Box.x() << ", " << s.Box.y()
                                            << " " << s.Box.width() << " x " << s.Box.height() << " on a page of "
                                            << sirka << " x " << vyska << " pt";
    }
    for (const QString &c : {QStringLiteral("S"), QStringLiteral("10"), QStringLiteral("m")})
        EXPECT_TRUE(nalezene.contains(c)) << c.toStdString() << " not on the page: " << nalezene.join(u' ').toStdString();
}
