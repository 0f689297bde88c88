// The layer box: its item texts, the size of its open list, what it draws, and the order
// in which the main window fills it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>

#include "FormularOknaZaznam.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "project/Vrstvy.h"
#include "shell/ui/BoxVrstev.h"
#include "shell/ui/HlavniOkno.h"

using namespace Qt::StringLiterals;

namespace {

TEST(BoxVrstev, ItemTextsSplitBackIntoTheirLayers) {
    struct {
        tPolozkaVrstvy v;
    } vrstvy[] = {{{u"Zahrada"_s, true, false, false, 255}},
                  {{u"Cesty"_s, false, true, false, 3}},
                  {{u"Spící"_s, true, false, true, 0}},
                  {{u"Vše \x01 divné"_s, false, true, true, 254}}};
    for (const auto &c : vrstvy) {
        const tPolozkaVrstvy r = BoxVrstev::Rozloz(BoxVrstev::Text(c.v));
        SCOPED_TRACE(qPrintable(c.v.Nazev));
        EXPECT_EQ(r.Nazev, c.v.Nazev);
        EXPECT_EQ(r.Viditelna, c.v.Viditelna);
        EXPECT_EQ(r.Zamcena, c.v.Zamcena);
        EXPECT_EQ(r.Uspana, c.v.Uspana);
        EXPECT_EQ(r.Barva, c.v.Barva);
    }
    EXPECT_EQ(BoxVrstev::Text({u"Cesty"_s, false, true, false, 3}), u"Cesty\x01\x02\x01\x02" "03"_s);
}

TEST(BoxVrstev, TextsWithoutAWholeSuffixAreShownLayers) {
    // Hand-made texts: no suffix, a cut one, bad flags, bad digits.
    for (const QString &t : {u"Jen název"_s, u"Cesty\x01\x01\x02"_s, u"Cesty\x01\x01\x03\x02" "FF"_s,
                             u"Cesty\x01\x01\x02\x02" "G1"_s, QString()}) {
        const tPolozkaVrstvy r = BoxVrstev::Rozloz(t);
        EXPECT_EQ(r.Nazev, t);
        EXPECT_TRUE(r.Viditelna);
        EXPECT_FALSE(r.Zamcena);
        EXPECT_FALSE(r.Uspana);
        EXPECT_FALSE(r.Barevna());
    }
}

TEST(BoxVrstev, SizeOfTheOpenList) {
    struct {
        int volno, vyska, radky;
    } radky[] = {{100, 20, 15}, {20 * 30 + 2, 20, 30}, {20 * 30 + 1, 20, 29}, {100000, 20, 200}, {-50, 20, 15}};
    for (const auto &c : radky) EXPECT_EQ(BoxVrstev::PocetRadku(c.volno, c.vyska), c.radky) << c.volno;
    struct {
        int nazev, vyska;
        bool barevne, posuvnik;
        int boxu, plochy, sirka;
    } sirky[] = {
        {100, 20, false, false, 50, 2000, 100 + 12 + 40 + 2},
        {100, 20, true, false, 50, 2000, 100 + 12 + 20 + 40 + 2},
        {100, 20, true, true, 50, 2000, 100 + 12 + 20 + 15 + 40 + 2},
        {100, 12, false, false, 50, 2000, 100 + 12 + 32 + 2},  // the picture is wider than the row
        {100, 20, false, false, 300, 2000, 300},                // never narrower than the box
        {900, 20, false, false, 50, 1000, 500},                 // nor wider than half the screen
    };
    for (const auto &c : sirky)
        EXPECT_EQ(BoxVrstev::SirkaSeznamu(c.nazev, c.vyska, c.barevne, c.posuvnik, 15, 16, c.boxu, c.plochy), c.sirka)
            << c.nazev << " " << c.vyska;
}

// One item drawn into a white-on-nothing picture.
QImage Polozka(const tPolozkaVrstvy &v, bool vSeznamu, bool vybrana, bool barevne, QSize velikost = {200, 24}) {
    QImage img(velikost, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPalette pal;
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    QPainter p(&img);
    BoxVrstev::Kresli(p, img.rect(), v, vSeznamu, vybrana, barevne, pal);
    return img;
}

int PocetBarvy(const QImage &img, QRgb barva, QRect kde = {}) {
    if (kde.isNull()) kde = img.rect();
    int n = 0;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (barva & 0xFFFFFF);
    return n;
}

// The darkest grey value among the name's pixels (right of the pictures and the square).
int NejtmavsiVNazvu(const QImage &img) {
    int m = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 2 * BoxVrstev::kSirkaObrazku + 2 + img.height() + 6; x < img.width(); ++x)
            m = std::min(m, qGray(img.pixel(x, y)));
    return m;
}

TEST(BoxVrstev, ItemsInTheListShowColourSquareAndSleepingLayers) {
    const TColor c = Barva::Paleta[12];
    const QRgb cervena = qRgb(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
    const tPolozkaVrstvy barevna{u"Záhon"_s, true, false, false, 12};
    // A square inset by a sixth of the 24-pixel row: 16 x 16 pixels.
    EXPECT_EQ(PocetBarvy(Polozka(barevna, true, false, true), cervena), 16 * 16);
    // Without coloured layers in the box, or for a layer without colour, no square.
    EXPECT_EQ(PocetBarvy(Polozka(barevna, true, false, false), cervena), 0);
    // Unselected rows lie on the window background, the chosen one on the highlight.
    EXPECT_EQ(Polozka(barevna, true, false, true).pixel(199, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Polozka(barevna, true, true, true).pixel(199, 0), qRgb(0, 0, 128));
    EXPECT_EQ(PocetBarvy(Polozka(barevna, true, false, true), Qt::magenta), 0);
    // A sleeping layer's name is grey in the list; an awake one is black.
    const int spici = NejtmavsiVNazvu(Polozka({u"Spící vrstva"_s, true, false, true, 255}, true, false, true));
    const int bdela = NejtmavsiVNazvu(Polozka({u"Spící vrstva"_s, true, false, false, 255}, true, false, true));
    EXPECT_LT(bdela, 0x50);
    EXPECT_GE(spici, 0x78);  // never darker than the grey
    EXPECT_LT(spici, 0xD0);  // but drawn
    // The eye and the lock differ with their flags.
    auto obrazky = [](const QImage &img) { return img.copy(0, 0, 2 * BoxVrstev::kSirkaObrazku + 2, img.height()); };
    const QImage zaklad = obrazky(Polozka({u"A"_s, true, false, false, 255}, true, false, false));
    EXPECT_NE(obrazky(Polozka({u"A"_s, false, false, false, 255}, true, false, false)), zaklad);
    EXPECT_NE(obrazky(Polozka({u"A"_s, true, true, false, 255}, true, false, false)), zaklad);
}

TEST(BoxVrstev, TheBoxMarksAColouredLayerWithATriangle) {
    const TColor c = Barva::Paleta[10];
    const QRgb zelena = qRgb(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
    const QImage img = Polozka({u"Trávník"_s, true, false, false, 10}, false, false, true, {200, 32});
    // Legs of a quarter of the row (8 px), lifted an eighth (4 px): only in the lower left corner.
    const int vsech = PocetBarvy(img, zelena);
    EXPECT_GE(vsech, 8 * 8 / 2 - 8);
    EXPECT_LE(vsech, 8 * 9 / 2 + 9);
    EXPECT_EQ(PocetBarvy(img, zelena, QRect(0, 32 - 4 - 9, 10, 10)), vsech);
    EXPECT_EQ(PocetBarvy(img, zelena, QRect(0, 28, 200, 4)), 0);  // the lift stays clear
    // No colour square in the box itself, no triangle without colour.
    EXPECT_EQ(PocetBarvy(Polozka({u"Trávník"_s, true, false, false, 255}, false, false, true, {200, 32}), zelena), 0);
    // A sleeping layer is not greyed in the box.
    EXPECT_LT(NejtmavsiVNazvu(Polozka({u"Spící vrstva zahrady"_s, true, false, true, 255}, false, false, true)), 0x50);
}

TEST(BoxVrstev, MainWindowFillsTheBoxInDisplayOrderAndOpensItWideEnough) {
    tZaznamDialogu dialogy;
    std::unique_ptr<tZaznamovyFormular> f;  // outlives the main window, which frees it
    THlavniOkno okno;
    tProjekt *p = okno.PridejProjekt(std::make_unique<tProjekt>());
    p->Vrstvy.Clear();
    struct {
        const char *nazev;
        int poradi;
        bool uspana;
    } vrstvy[] = {{"Třetí", 5, false}, {"Spí", 1, true}, {"První", 1, false}, {"Velmi dlouhý název vrstvy zahrady", 2, false}};
    for (const auto &v : vrstvy) {
        auto x = std::make_unique<tVrstvaObj>();
        x->Nazev = QString::fromUtf8(v.nazev);
        x->Poradi = v.poradi;
        x->Uspana = v.uspana;
        p->Vrstvy.Add(std::move(x));
    }
    p->PracovniVrstva = 0;
    f = std::make_unique<tZaznamovyFormular>(p, tTypOkna(0));
    okno.NastavAktivniOkno(f.get());
    auto *box = static_cast<TBoxVrstev *>(okno.BoxVrstev());
    ASSERT_EQ(box->count(), 4);
    // Display order, awake before asleep at equal order; the data stays the layer number.
    const int cisla[] = {2, 1, 3, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box->itemData(i).toInt(), cisla[i]) << i;
    EXPECT_EQ(okno.VybranaVrstva(), 0);
    EXPECT_EQ(BoxVrstev::Rozloz(box->currentText()).Nazev, u"Třetí"_s);
    okno.show();
    box->showPopup();
    const int nazev = box->fontMetrics().horizontalAdvance(u"Velmi dlouhý název vrstvy zahrady"_s);
    EXPECT_GE(box->view()->minimumWidth(), std::max(box->width(), nazev + 12));
    EXPECT_GE(box->maxVisibleItems(), 15);
    box->hidePopup();
}

} // namespace
