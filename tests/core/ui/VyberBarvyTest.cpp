// The colour picker: palette and full-colour modes, no colour where allowed (and never where
// forbidden), the marks of the current cell on the grabbed grid, the sliders, the recent
// colours, the cached picker picture and the colour swatch.
#include "core/ui/VyberBarvy.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QApplication>
#include <cstdlib>
#include <functional>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/PouziteBarvyUtil.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/UNIOvladani.h"
#include "common/KontrolaOken.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {
QColor Q(TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); }

struct Dialog {
    TVyberBarvyForm f;
    tPouziteBarvy zaloha = PouziteBarvy();
    ~Dialog() { PouziteBarvy() = zaloha; }
    void Ukaz() {
        f.show();
        EXPECT_TRUE(Cekani::Ukazano(&f));
    }
    // The grabbed pixels of a palette cell's grid and the cell's rectangle in them.
    QImage Bunka(int index, QRect &r) {
        tDrawGrid *g;
        int c, rr;
        EXPECT_TRUE(f.BunkaPalety(index, g, c, rr));
        r = g->CellRect(c, rr);
        return g->viewport()->grab().toImage();
    }
};
} // namespace

TEST(VyberBarvy, PaletaBezBarvyPovolena) {
    Dialog d;
    PouziteBarvy().clear();
    uint8_t index = 255;
    d.f.PripravVyberBarvu(&index, true);
    d.Ukaz();
    EXPECT_TRUE(d.f.xBezBarvy->isChecked());
    EXPECT_TRUE(d.f.xBezBarvy->isEnabled());
    EXPECT_FALSE(d.f.PanelVypln->isVisible());  // the checkerboard shows
    EXPECT_TRUE(d.f.lPriblizna->isVisible());
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.f.result(), 1);
    EXPECT_EQ(index, 255);
    EXPECT_EQ(PouziteBarvy().Dej(0), 0u);
}

// Opened on "no colour", a palette cell clicked is the colour OK gives back.
TEST(VyberBarvy, BunkaPoBezBarvyDaTuBarvu) {
    Dialog d;
    uint8_t index = 255;
    d.f.PripravVyberBarvu(&index, true);
    d.Ukaz();
    ASSERT_TRUE(d.f.xBezBarvy->isChecked());
    tDrawGrid *g;
    int c, r;
    ASSERT_TRUE(d.f.BunkaPalety(30, g, c, r));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).center());
    EXPECT_TRUE(d.f.xVybranaBarva->isChecked());
    EXPECT_FALSE(d.f.xBezBarvy->isChecked());
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.f.result(), 1);
    EXPECT_EQ(index, 30);
}

TEST(VyberBarvy, PaletaBezBarvyZakazanaNevratiZadnouBarvu) {
    Dialog d;
    uint8_t index = 255;
    d.f.PripravVyberBarvu(&index, false);
    d.Ukaz();
    EXPECT_FALSE(d.f.xBezBarvy->isEnabled());
    EXPECT_TRUE(d.f.xVybranaBarva->isChecked());
    EXPECT_EQ(d.f.eBarva->value(), 247);
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(index, 247);

    // Storno leaves the caller's value alone.
    uint8_t jiny = 12;
    d.f.PripravVyberBarvu(&jiny, false);
    d.Ukaz();
    d.f.ZvolPaletu(30);
    QTest::mouseClick(d.f.btnStorno, Qt::LeftButton);
    EXPECT_EQ(d.f.result(), 2);
    EXPECT_EQ(jiny, 12);
}

TEST(VyberBarvy, ZnackyNaBunkach) {
    Dialog d;
    uint8_t index = 0;
    d.f.PripravVyberBarvu(&index, false);
    d.Ukaz();
    // Orange from the sliders is only approximated: a cross on the nearest cell.
    d.f.Hodnota[vbkRed]->setValue(255);
    d.f.Hodnota[vbkGreen]->setValue(128);
    d.f.Hodnota[vbkBlue]->setValue(0);
    const int nejblizsi = Barva::NejblizsiBarvaPalety(Barva::RGB(255, 128, 0));
    EXPECT_EQ(d.f.AktBarva, nejblizsi);
    QRect r;
    QImage obr = d.Bunka(nejblizsi, r);
    const QColor kontrast = Q(Barva::KontrastniBarva(Barva::Paleta[size_t(nejblizsi)]));
    const QColor vypln = Q(Barva::Paleta[size_t(nejblizsi)]);
    int cx = r.left() + r.width() / 2, cy = r.top() + r.height() / 2, t = std::min(r.width(), r.height()) / 3;
    int u = 2 * t / 3;
    EXPECT_EQ(obr.pixelColor(cx, cy), kontrast);
    EXPECT_EQ(obr.pixelColor(cx - u, cy - u), kontrast);
    EXPECT_EQ(obr.pixelColor(cx + u, cy - u), kontrast);
    EXPECT_EQ(obr.pixelColor(cx - t, cy), vypln);  // no square edge
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(index, nejblizsi);

    // A cube cell clicked shows the exact square in its contrast colour.
    d.f.PripravVyberBarvu(&index, false);
    d.Ukaz();
    tDrawGrid *g;
    int c, rr;
    ASSERT_TRUE(d.f.BunkaPalety(16 + 36 * 1 + 6 * 2 + 3, g, c, rr));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, rr).center());
    EXPECT_EQ(d.f.AktBarva, 16 + 36 + 12 + 3);
    EXPECT_EQ(d.f.DejRgb(), Barva::RGB(51, 102, 153));
    obr = d.Bunka(d.f.AktBarva, r);
    const QColor k2 = Q(Barva::KontrastniBarva(Barva::RGB(51, 102, 153)));
    cx = r.left() + r.width() / 2, cy = r.top() + r.height() / 2, t = std::min(r.width(), r.height()) / 3;
    EXPECT_EQ(obr.pixelColor(cx - t, cy), k2);
    EXPECT_EQ(obr.pixelColor(cx + t, cy + t), k2);
    EXPECT_EQ(obr.pixelColor(cx, cy), Q(Barva::RGB(51, 102, 153)));
    // A double click on a cell is OK.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, rr).center());
    EXPECT_EQ(d.f.result(), 1);
    EXPECT_EQ(index, 16 + 36 + 12 + 3);
}

// The mouse pressed on one cell and dragged over the grid with the button held chooses the
// cell under the pointer as it goes; OK gives the cell where the button was let go.
TEST(VyberBarvy, TazeniPoMrizceVybiraBunkuPodUkazatelem) {
    Dialog d;
    uint8_t index = 0;
    d.f.PripravVyberBarvu(&index, false);
    d.Ukaz();
    tDrawGrid *g;
    int c, r;
    ASSERT_TRUE(d.f.BunkaPalety(16 + 36 * 2 + 4, g, c, r));
    QWidget *plocha = g->viewport();
    const QPoint start = g->CellRect(c, r).center();
    QTest::mousePress(plocha, Qt::LeftButton, {}, start);
    EXPECT_EQ(d.f.AktBarva, 16 + 36 * 2 + 4);
    for (int o : {1, 3, 5}) {
        const QPoint kde = g->CellRect(c + o, r + 1).center();
        QMouseEvent pohyb(QEvent::MouseMove, kde, plocha->mapToGlobal(kde), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(plocha, &pohyb);
        EXPECT_EQ(d.f.AktBarva, 16 + 36 * 3 + 4 + o) << o;
        const QImage vzorek = d.f.PanelVypln->grab().toImage();
        EXPECT_EQ(vzorek.pixelColor(vzorek.rect().center()), Q(Barva::Paleta[size_t(16 + 36 * 3 + 4 + o)]));
    }
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, g->CellRect(c + 5, r + 1).center());
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(index, 16 + 36 * 3 + 9);
}

TEST(VyberBarvy, PlnaBarvaJeNepruhledna) {
    Dialog d;
    TAlphaColor c = 0xFF102030u;
    d.f.PripravVyberBarvuBgra(&c, true);
    d.Ukaz();
    EXPECT_FALSE(d.f.lPriblizna->isVisible());
    d.f.Hodnota[vbkBlue]->setValue(200);
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(c, 0xFF1020C8u);
    EXPECT_EQ(PouziteBarvy().Dej(0), 0xFF1020C8u);

    TAlphaColor zadna = 0;
    d.f.PripravVyberBarvuBgra(&zadna, true);
    d.Ukaz();
    EXPECT_TRUE(d.f.xBezBarvy->isChecked());
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(zadna, 0u);

    TColor rgb = Barva::RGB(1, 2, 3);
    d.f.PripravVyberBarvuRgb(&rgb, true);
    d.Ukaz();
    d.f.xBezBarvy->setChecked(true);
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    EXPECT_EQ(rgb, Barva::RGB(255, 255, 255));
}

TEST(VyberBarvy, NedavneBarvy) {
    Dialog d;
    PouziteBarvy().clear();
    PouziteBarvy().PridejBarvu(0xFF336699u);
    uint8_t index = 5;
    d.f.PripravVyberBarvu(&index, false);
    d.Ukaz();
    tDrawGrid *g = d.f.DrawGridNedavnoPouzite;
    // An empty cell while no colour is forbidden changes nothing.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(4, 1).center());
    EXPECT_EQ(d.f.AktBarva, 5);
    EXPECT_TRUE(d.f.xVybranaBarva->isChecked());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(0, 0).center());
    EXPECT_EQ(d.f.DejRgb(), Barva::RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(d.f.AktBarva, Barva::NejblizsiBarvaPalety(Barva::RGB(0x33, 0x66, 0x99)));
    d.f.reject();

    d.f.PripravVyberBarvu(&index, true);
    d.Ukaz();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(4, 1).center());
    EXPECT_TRUE(d.f.xBezBarvy->isChecked());
    EXPECT_EQ(d.f.AktBarva, 255);
}

TEST(VyberBarvy, PosuvnikOdstinuAVelkyVyber) {
    Dialog d;
    uint8_t index = 12;  // red
    d.f.PripravVyberBarvu(&index, false);
    d.Ukaz();
    tPosuvnikBarvy *h = d.f.Posuvnik[vbkHue];
    QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(h->width() - 1, h->height() / 2));
    EXPECT_EQ(d.f.NastaveneHsvPresne.H, 1.0f);
    EXPECT_EQ(d.f.DejRgb(), Barva::RGB(255, 0, 0));
    EXPECT_EQ(d.f.Hodnota[vbkHue]->value(), 360);

    // The picker's picture is built again only when its fixed component changes.
    tVelkyVyber *v = d.f.pxVelkyVyber;
    v->Obraz();
    const int pred = v->PocetPrekresleni;
    d.f.NastavKomponentu(vbkSaturation, 0.5);  // an axis of the picker under the hue strip
    v->Obraz();
    EXPECT_EQ(v->PocetPrekresleni, pred);
    d.f.NastavKomponentu(vbkHue, 0.25);
    v->Obraz();
    EXPECT_EQ(v->PocetPrekresleni, pred + 1);
    // Its top-right corner is full saturation and value at the strip's hue.
    const QImage &o = v->Obraz();
    EXPECT_EQ(o.pixelColor(o.width() - 1, 0), Q(HsvUtil::HsvFloatNaRgb({0.25f, 1, 1})));
    EXPECT_EQ(o.pixelColor(0, o.height() - 1), QColor(0, 0, 0));
}

// The six component buttons H, S, V, R, G, B are one choice: the one clicked alone is checked
// and its component shows on the strip, and the dialog opened again keeps it.
TEST(VyberBarvy, ComponentButtonsAreOneChoiceThatChoosesTheStrip) {
    Dialog d;
    TAlphaColor barva = Barva::ColorNaBgra(Barva::RGB(0, 128, 255));
    d.f.PripravVyberBarvuBgra(&barva, false);
    d.Ukaz();
    // The strip's colour a quarter of the way up (away from the marks of the colour's own
    // components), as the screen shows it.
    const auto stred = [&] {
        const QImage o = d.f.pxSvislyVyber->grab().toImage();
        return o.pixelColor(o.width() / 2, o.height() * 3 / 4);
    };
    const auto zaskrtnute = [&] {
        QString s;
        for (int i = 0; i < 6; ++i)
            if (d.f.xKomponenta[i]->isChecked()) s += d.f.xKomponenta[i]->text().remove(u'&');
        return s;
    };
    const auto klikni = [&](tVyberBarvyKomponenta k) {
        QRadioButton *b = d.f.xKomponenta[k];
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    };
    // A quarter up: a quarter of red, green or blue, the hue a quarter round (yellow-green),
    // dark grey.
    const auto blizko = [](int a, int b) { return std::abs(a - b) <= 8; };
    const auto sedy = [&](QColor c) { return blizko(c.red(), 64) && c.red() == c.green() && c.green() == c.blue(); };
    const struct {
        tVyberBarvyKomponenta k;
        std::function<bool(QColor)> pruh;
    } pripady[] = {
        {vbkRed, [&](QColor c) { return blizko(c.red(), 64) && c.green() == 0 && c.blue() == 0; }},
        {vbkHue, [&](QColor c) { return blizko(c.red(), 128) && c.green() == 255 && c.blue() == 0; }},
        {vbkGreen, [&](QColor c) { return blizko(c.green(), 64) && c.red() == 0 && c.blue() == 0; }},
        {vbkValue, sedy},
        {vbkBlue, [&](QColor c) { return blizko(c.blue(), 64) && c.red() == 0 && c.green() == 0; }},
        {vbkSaturation, sedy},
    };
    for (const auto &pr : pripady) {
        const QString jmeno = d.f.xKomponenta[pr.k]->text().remove(u'&');
        SCOPED_TRACE(jmeno.toStdString());
        klikni(pr.k);
        EXPECT_EQ(zaskrtnute().toStdString(), jmeno.toStdString());
        EXPECT_TRUE(pr.pruh(stred())) << "the strip shows " << stred().name().toStdString();
    }
    // The strip chosen last (B) is the one the next opening shows.
    klikni(vbkBlue);
    QTest::mouseClick(d.f.btnOk, Qt::LeftButton);
    ASSERT_TRUE(Cekani::Dockej([&] { return !d.f.isVisible(); }));
    d.f.PripravVyberBarvuBgra(&barva, false);
    d.Ukaz();
    EXPECT_EQ(zaskrtnute().toStdString(), "B");
    EXPECT_TRUE(pripady[4].pruh(stred())) << "the strip shows " << stred().name().toStdString();
    QTest::mouseClick(d.f.btnStorno, Qt::LeftButton);
}

TEST(BarvaSwatch, SachovniceJenKdyzSmiBezBarvy) {
    tBarva s(nullptr, QStringLiteral("&Barva"));
    s.resize(80, 24);
    s.PrepniDoBgra();
    s.SetBarvaBgra(0);
    s.SetSmiBezBarvy(true);
    QImage o = s.grab().toImage();
    bool seda = false;
    for (int x = 2; x < 20; ++x) seda |= o.pixelColor(x, 4) == QColor(204, 204, 204);
    EXPECT_TRUE(seda);
    s.SetSmiBezBarvy(false);
    o = s.grab().toImage();
    EXPECT_EQ(o.pixelColor(4, 4), QColor(255, 255, 255));

    int zmeny = 0;
    QObject::connect(&s, &tBarva::OnChange, [&] { ++zmeny; });
    s.SetBarvaBgra(0xFF00FF00u);
    EXPECT_EQ(s.GetBarva(), 10);  // the palette's green
    EXPECT_EQ(s.grab().toImage().pixelColor(4, 4), QColor(0, 255, 0));
    s.SetBarva(12);
    EXPECT_FALSE(s.JeBgra());
    EXPECT_EQ(s.GetBarvaBgra(), 0xFFFF0000u);
    EXPECT_EQ(zmeny, 2);
}

namespace {
// Runs the user's steps in the picker once the swatch has opened it (exec blocks the test).
void VPickeru(std::function<void(TVyberBarvyForm &)> kroky, bool &probehlo) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [kroky = std::move(kroky), &probehlo] {
        auto *f = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
        if (!f) {
            VPickeru(kroky, probehlo);
            return;
        }
        probehlo = true;
        kroky(*f);
    });
}

// What the user types into a field of the picker: the old text selected, then key by key.
void Napis(QSpinBox *pole, const QString &text) {
    pole->setFocus();
    QLineEdit *radek = pole->findChild<QLineEdit *>();
    QTest::keyClick(radek, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(radek, text);
}

QColor VzorekPanelu(TVyberBarvyForm &f) { return f.PanelVypln->grab().toImage().pixelColor(10, 10); }
} // namespace

// The swatch as a dialog holds it: a click opens the picker, components typed there give the
// colour the swatch then shows; its caption's key opens it too, and Escape changes nothing.
TEST(BarvaSwatch, ClickOrKeyOpensThePickerAndTypedValuesComeBack) {
    tPouziteBarvy zaloha = PouziteBarvy();
    QWidget okno;
    auto *l = new QVBoxLayout(&okno);
    auto *plna = new tBarva(&okno, QStringLiteral("&Barva"));
    auto *paleta = new tBarva(&okno, QStringLiteral("&Výplň"));
    l->addWidget(plna);
    l->addWidget(paleta);
    plna->PrepniDoBgra();
    plna->SetBarvaBgra(0xFF102030u);
    paleta->SetBarva(5);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&okno));

    bool probehlo = false;
    QStringList nevejde, urizle;
    VPickeru(
        [&](TVyberBarvyForm &f) {
            nevejde = KontrolaOken::NevejdeSe(&f);
            urizle = KontrolaOken::UrizleTexty(&f);
            EXPECT_FALSE(f.lPriblizna->isVisible());  // full colour: nothing is approximated
            Napis(f.Hodnota[vbkRed], QStringLiteral("200"));
            EXPECT_EQ(f.Hodnota[vbkRed]->value(), 200);
            EXPECT_EQ(VzorekPanelu(f), QColor(200, 0x20, 0x30));
            // The hue typed keeps the saturation and value of the colour as it was (exactly,
            // not as the rounded fields show them), and the fields the user did not touch.
            const int s = f.Hodnota[vbkSaturation]->value(), v = f.Hodnota[vbkValue]->value();
            tHsvPixelFloat hsv = HsvUtil::RgbNaHsvFloat(Barva::RGB(200, 0x20, 0x30));
            Napis(f.Hodnota[vbkHue], QStringLiteral("120"));
            EXPECT_EQ(f.Hodnota[vbkHue]->value(), 120);
            EXPECT_EQ(f.Hodnota[vbkSaturation]->value(), s);
            EXPECT_EQ(f.Hodnota[vbkValue]->value(), v);
            hsv.H = 120.0f / 360;
            const TColor zelena = HsvUtil::HsvFloatNaRgb(hsv);
            EXPECT_EQ(f.DejRgb(), zelena);
            EXPECT_EQ(VzorekPanelu(f), Q(zelena));
            QTest::mouseClick(f.btnOk, Qt::LeftButton);
        },
        probehlo);
    QTest::mouseClick(plna, Qt::LeftButton);
    ASSERT_TRUE(probehlo);
    EXPECT_EQ(nevejde, QStringList());
    EXPECT_EQ(urizle, QStringList());
    const TAlphaColor vysledek = plna->GetBarvaBgra();
    EXPECT_EQ(vysledek >> 24, 0xFFu);
    EXPECT_TRUE(plna->Zmenil);
    EXPECT_EQ(PouziteBarvy().Dej(0), vysledek);
    EXPECT_EQ(plna->grab().toImage().pixelColor(3, 3), Q(Barva::BgraNaColor(vysledek)));

    // The caption's key opens the palette picker; the index typed and Enter give that entry.
    probehlo = false;
    VPickeru(
        [&](TVyberBarvyForm &f) {
            EXPECT_TRUE(f.lPriblizna->isVisible());
            Napis(f.eBarva, QStringLiteral("12"));
            EXPECT_EQ(f.AktBarva, 12);
            EXPECT_EQ(VzorekPanelu(f), Q(Barva::Paleta[12]));
            QTest::keyClick(f.eBarva->findChild<QLineEdit *>(), Qt::Key_Return);
        },
        probehlo);
    okno.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&okno));
    QTest::keyClick(&okno, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(probehlo);
    EXPECT_EQ(paleta->GetBarva(), 12);
    EXPECT_EQ(paleta->grab().toImage().pixelColor(3, 3), Q(Barva::Paleta[12]));

    // Escape after typing leaves the swatch as it was.
    probehlo = false;
    VPickeru(
        [&](TVyberBarvyForm &f) {
            Napis(f.eBarva, QStringLiteral("30"));
            EXPECT_EQ(f.AktBarva, 30);
            QTest::keyClick(&f, Qt::Key_Escape);
        },
        probehlo);
    QTest::mouseClick(paleta, Qt::LeftButton);
    ASSERT_TRUE(probehlo);
    EXPECT_EQ(paleta->GetBarva(), 12);
    PouziteBarvy() = zaloha;
}

// A double click on "Bez barvy" picks no colour and confirms at once; the swatch then shows
// its checkerboard under the caption.
TEST(BarvaSwatch, DoubleClickOnNoColourConfirms) {
  // On the label itself, and beside it where the button takes no click of its own.
  for (const bool naPopisku : {true, false}) {
    SCOPED_TRACE(naPopisku);
    tPouziteBarvy zaloha = PouziteBarvy();
    QWidget okno;
    auto *l = new QVBoxLayout(&okno);
    auto *s = new tBarva(&okno, QStringLiteral("&Pozadí"));
    l->addWidget(s);
    s->SetSmiBezBarvy(true);
    s->SetBarva(12);
    okno.show();
    ASSERT_TRUE(Cekani::Ukazano(&okno));
    bool probehlo = false;
    VPickeru(
        [&](TVyberBarvyForm &f) {
            ASSERT_TRUE(f.xBezBarvy->isEnabled());
            const QPoint p(naPopisku ? f.xBezBarvy->fontMetrics().height() : f.xBezBarvy->width() - 2,
                           f.xBezBarvy->height() / 2);
            // What the window system sends for a double click: a click, then the second press.
            QTest::mouseClick(f.xBezBarvy, Qt::LeftButton, {}, p);
            QTest::mouseDClick(f.xBezBarvy, Qt::LeftButton, {}, p);
        },
        probehlo);
    QTest::mouseClick(s, Qt::LeftButton);
    ASSERT_TRUE(probehlo);
    EXPECT_FALSE(VyberBarvyForm().isVisible());
    EXPECT_EQ(s->GetBarva(), 255);
    EXPECT_TRUE(s->Zmenil);
    EXPECT_EQ(PouziteBarvy().Dej(0), 0u);  // no colour heads the recent colours
    bool sachovnice = false;
    const QImage o = s->grab().toImage();
    for (int x = 2; x < 20; ++x) sachovnice |= o.pixelColor(x, 4) == QColor(204, 204, 204);
    EXPECT_TRUE(sachovnice);
    PouziteBarvy() = zaloha;
  }
}

// A swatch filled from elements whose colours differ: the picker confirmed as it opened keeps
// them (the swatch still stands for them, nothing to write), Escape too; any choice the user
// makes there, also the black or the no colour the swatch shows for "they differ", is the new
// colour of all.
TEST(BarvaSwatch, StandingForDifferingColoursTakesOnlyAChoice) {
    tPouziteBarvy zaloha = PouziteBarvy();
    PouziteBarvy().clear();
    PouziteBarvy().PridejBarvu(0xFF336699u);
    const auto bunka = [](tDrawGrid *g, int index, TVyberBarvyForm &f) {
        int c, r;
        EXPECT_TRUE(f.BunkaPalety(index, g, c, r));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).center());
    };
    const struct {
        const char *nazev;
        bool smiBezBarvy;
        std::function<void(TVyberBarvyForm &)> kroky;
        bool zmenil;
        TAlphaColor barva;
    } pripady[] = {
        {"OK as it opened", false, [](TVyberBarvyForm &f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); }, false, 0},
        {"OK as it opened, no colour allowed", true, [](TVyberBarvyForm &f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); }, false, 0},
        {"Escape after a cell", false, [&](TVyberBarvyForm &f) { bunka(f.DrawGridZakladni, 12, f); QTest::keyClick(&f, Qt::Key_Escape); }, false, 0},
        {"the black cell it opened on", false, [&](TVyberBarvyForm &f) { bunka(f.DrawGridZakladni, 0, f); QTest::mouseClick(f.btnOk, Qt::LeftButton); }, true, 0xFF000000u},
        {"no colour, already checked, clicked", true, [](TVyberBarvyForm &f) {
             EXPECT_TRUE(f.xBezBarvy->isChecked());
             QTest::mouseClick(f.xBezBarvy, Qt::LeftButton, {}, QPoint(8, f.xBezBarvy->height() / 2));
             QTest::mouseClick(f.btnOk, Qt::LeftButton);
         }, true, 0},
        {"red typed", false, [](TVyberBarvyForm &f) {
             Napis(f.Hodnota[vbkRed], QStringLiteral("200"));
             QTest::mouseClick(f.btnOk, Qt::LeftButton);
         }, true, Barva::ColorNaBgra(Barva::RGB(200, 0, 0))},
        {"a recent colour", false, [](TVyberBarvyForm &f) {
             tDrawGrid *g = f.DrawGridNedavnoPouzite;
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(0, 0).center());
             QTest::mouseClick(f.btnOk, Qt::LeftButton);
         }, true, 0xFF336699u},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QWidget okno;
        auto *l = new QVBoxLayout(&okno);
        auto *s = new tBarva(&okno, QStringLiteral("&Barva"));
        l->addWidget(s);
        s->PrepniDoBgra();
        s->SetSmiBezBarvy(p.smiBezBarvy);
        UNI::SpolecnaBarva(s, 0xFF102030u, 0xFF405060u);
        okno.show();
        ASSERT_TRUE(Cekani::Ukazano(&okno));
        int zmeny = 0;
        QObject::connect(s, &tBarva::OnChange, [&] { ++zmeny; });
        bool probehlo = false;
        VPickeru(p.kroky, probehlo);
        QTest::mouseClick(s, Qt::LeftButton);
        ASSERT_TRUE(probehlo);
        EXPECT_EQ(s->Zmenil, p.zmenil);
        EXPECT_EQ(s->Ruzne, !p.zmenil);
        EXPECT_EQ(zmeny > 0, p.zmenil);
        EXPECT_EQ(s->GetBarvaBgra(), p.barva);
        // PouziteBarvy may have taken the colour: the recent colours stay as the table expects.
        PouziteBarvy().clear();
        PouziteBarvy().PridejBarvu(0xFF336699u);
    }
    PouziteBarvy() = zaloha;
}
