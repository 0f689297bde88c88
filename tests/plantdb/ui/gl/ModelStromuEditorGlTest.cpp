// The tree model editor's preview on real pixels: the grown tree in its bark and leaf colours
// on the background, the leaves switched off by their action, a smaller display size
// drawing a smaller tree, the trunk's material or bark colour, and the metre grid of the
// plant's size.
#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>
#include <cstring>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include "common/PruhovanaKura.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/ui/Barva.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ui/ModelStromuEditor.h"

namespace {

// Pixels that are not the background, and the highest such row (0 at the top, -1 for none).
std::pair<int, int> StromVNahledu(const QImage &o) {
    const QRgb pozadi = o.pixel(0, 0);
    int pocet = 0, nejvyssi = -1;
    for (int y = o.height() - 1; y >= 0; --y)
        for (int x = 0; x < o.width(); ++x)
            if (o.pixel(x, y) != pozadi) {
                ++pocet;
                nejvyssi = y;
            }
    return {pocet, nejvyssi};
}

} // namespace

TEST(ModelStromuEditorGl, PreviewDrawsTheGrownTree) {
    tZaznamDialogu dialogy;
    TModelStromuForm f;
    f.tmObnov->stop();
    f.NahledNaklon = 0;
    EXPECT_EQ(StromVNahledu(f.VykresliNahled(QSize(200, 200))).first, 0);  // nothing grown yet
    f.Edit("eAtraktoryPocet")->setText("400");
    f.Edit("ePrirustek")->setText("0.03");
    f.Edit("eListMiraOlisteni")->setText("30");
    f.Jiny();
    ASSERT_TRUE(f.AktModelJedinec.JeZadany());
    const auto cely = StromVNahledu(f.VykresliNahled(QSize(200, 200)));
    EXPECT_GT(cely.first, 300);
    f.aZobrazitOlisteni->setChecked(false);
    const auto holy = StromVNahledu(f.VykresliNahled(QSize(200, 200)));
    EXPECT_GT(holy.first, 50);
    EXPECT_LT(holy.first, cely.first);
    // Half the size: the tree's top comes lower in the picture.
    f.tbZobrazitVelikost->setValue(500);
    const auto polovina = StromVNahledu(f.VykresliNahled(QSize(200, 200)));
    EXPECT_GT(polovina.first, 0);
    EXPECT_GT(polovina.second, holy.second);
}

// The page "Editor" sets the preview's own colours and point sizes: the background is the
// background swatch's palette colour, the nodes are drawn in the node swatch's colour and
// cover more pixels the larger their point size.
TEST(ModelStromuEditorGl, PreviewColoursAndPointSizes) {
    tZaznamDialogu dialogy;
    TModelStromuForm f;
    f.tmObnov->stop();
    f.NahledNaklon = 0;
    f.Edit("eAtraktoryPocet")->setText("300");
    f.Edit("ePrirustek")->setText("0.03");
    f.Jiny();
    ASSERT_TRUE(f.AktModelJedinec.JeZadany());
    const auto barvaPalety = [](int index) {
        const TColor c = Barva::Paleta[size_t(index)];
        return qRgb(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
    };
    EXPECT_EQ(f.eBarvaPozadi->GetBarva(), 194);
    EXPECT_EQ(f.VykresliNahled(QSize(120, 120)).pixel(0, 0) & 0xFFFFFF, barvaPalety(194) & 0xFFFFFF);
    f.eBarvaPozadi->SetBarva(20);
    EXPECT_EQ(f.VykresliNahled(QSize(120, 120)).pixel(0, 0) & 0xFFFFFF, barvaPalety(20) & 0xFFFFFF);

    f.aZobrazitOlisteni->setChecked(false);
    f.aZobrazitUzly->setChecked(true);
    f.eBarvaUzlu->SetBarva(11);
    const auto pixelyUzlu = [&] {
        const QImage o = f.VykresliNahled(QSize(160, 160));
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) n += (o.pixel(x, y) & 0xFFFFFF) == (barvaPalety(11) & 0xFFFFFF);
        return n;
    };
    int minule = 0;
    for (int velikost : {1, 3, 11}) {
        f.eVelikostUzlu0->setValue(velikost);
        const int n = pixelyUzlu();
        EXPECT_GT(n, minule) << "point size " << velikost;
        minule = n;
    }
    f.aZobrazitUzly->setChecked(false);
    EXPECT_EQ(pixelyUzlu(), 0);

    // The attractors in their two colours, only while their view is on; the crown grid in the
    // grid swatch's colour, none when the swatch holds no colour.
    const auto pocetBarvy = [&](std::initializer_list<QRgb> barvy) {
        const QImage o = f.VykresliNahled(QSize(160, 160));
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                for (QRgb b : barvy) n += (o.pixel(x, y) & 0xFFFFFF) == (b & 0xFFFFFF);
        return n;
    };
    const std::initializer_list<QRgb> barvyAtraktoru = {qRgb(128, 128, 255), qRgb(0, 255, 0)};
    EXPECT_EQ(pocetBarvy(barvyAtraktoru), 0);
    f.aZobrazitAtraktory->setChecked(true);
    EXPECT_GT(pocetBarvy(barvyAtraktoru), 20);
    f.aZobrazitAtraktory->setChecked(false);
    f.aZobrazitKorunu->setChecked(true);
    f.eBarvaMrizky->SetBarva(40);
    const int sMrizkou = pocetBarvy({barvaPalety(40)});
    f.eBarvaMrizky->SetBarva(Barva::kIndexBezBarvy);
    EXPECT_GT(sMrizkou, pocetBarvy({barvaPalety(40)}) + 50);
}

namespace {

// Runs of neighbouring pixels of the colours along a row (vodorovne) or a column; the most
// frequent count over the lines that hold any: the number of grid lines crossing them.
int CaryMrizky(const QImage &o, std::initializer_list<QRgb> barvy, bool vodorovne) {
    std::map<int, int> cetnost;
    const int delka = vodorovne ? o.width() : o.height(), radku = vodorovne ? o.height() : o.width();
    for (int r = 0; r < radku; ++r) {
        int behu = 0;
        bool minule = false;
        for (int i = 0; i < delka; ++i) {
            const QRgb p = (vodorovne ? o.pixel(i, r) : o.pixel(r, i)) & 0xFFFFFF;
            bool je = false;
            for (QRgb b : barvy) je = je || p == (b & 0xFFFFFF);
            behu += je && !minule;
            minule = je;
        }
        if (behu) ++cetnost[behu];
    }
    int nejcastejsi = 0, kolikrat = 0;
    for (const auto &[behu, n] : cetnost)
        if (n > kolikrat) nejcastejsi = behu, kolikrat = n;
    return nejcastejsi;
}

} // namespace

// "Zobrazit mřížku": only with a plant, a metre grid of the plant's size. Seen from the front
// the plane across the width (pink) shows its vertical lines from -2 to 2 m for a 3 m wide
// plant (half the width rounded up) and its level lines from 0 to 5 m for a 5 m high one;
// the plane along the depth (light blue) and the ground (green) show edge-on. The tree is
// drawn at size 0, so no branch hides a line.
TEST(ModelStromuEditorGl, MetreGridOfThePlant) {
    tZaznamDialogu dialogy;
    QTemporaryDir slozka;
    TModelStromuForm f;
    f.SlozkaUlozeni = slozka.path() + "/Modely01/";
    f.SlozkyDefinic = {f.SlozkaUlozeni};
    f.tmObnov->stop();
    f.tmOtocNahled->stop();
    f.NahledNaklon = 0;
    f.NahledOtoceni = 0;
    f.Edit("eAtraktoryPocet")->setText("200");
    f.Edit("ePrirustek")->setText("0.03");
    f.aZobrazitOlisteni->setChecked(false);
    const QRgb ruzova = qRgb(255, 200, 200), modra = qRgb(200, 200, 255), zelena = qRgb(100, 200, 100);
    const auto pocet = [](const QImage &o, QRgb b) {
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) n += (o.pixel(x, y) & 0xFFFFFF) == (b & 0xFFFFFF);
        return n;
    };
    // Without a plant there is no size to draw: the action is off and nothing shows.
    f.Jiny();
    ASSERT_TRUE(f.AktModelJedinec.JeZadany());
    EXPECT_FALSE(f.aZobrazitMrizku->isEnabled());
    f.aZobrazitMrizku->setChecked(true);
    EXPECT_EQ(pocet(f.VykresliNahled(QSize(240, 240)), ruzova), 0);

    tDrevina d;
    std::memset(&d, 0, sizeof d);
    d.Cislo = 7;
    DrevinyDat::NastavLatinskyNazev(d, "Acer campestre");
    d.Cha.Vyska = 500;
    d.Cha.Sirka = 300;
    d.Cha.Vek = 40;
    d.Cha.Koruna = tTvar{2, {60, 100}, {5, 50}};
    f.Nastav(d);
    f.tmObnov->stop();
    f.Jiny();
    ASSERT_TRUE(f.AktModelJedinec.JeZadany());
    EXPECT_TRUE(f.aZobrazitMrizku->isEnabled());
    // Size 0 shrinks the tree to nothing; the grid keeps the adult plant's metres.
    f.tbZobrazitVelikost->setValue(0);
    f.aZobrazitMrizku->setChecked(false);
    const QImage bez = f.VykresliNahled(QSize(240, 240));
    for (QRgb b : {ruzova, modra, zelena}) EXPECT_EQ(pocet(bez, b), 0);
    f.aZobrazitMrizku->setChecked(true);
    const QImage s = f.VykresliNahled(QSize(240, 240));
    EXPECT_GT(pocet(s, ruzova), 200);
    EXPECT_GT(pocet(s, modra), 20);
    EXPECT_GT(pocet(s, zelena), 20);
    // Across a row the vertical lines -2, -1, 0 (edge-on depth plane), 1, 2 m; down a column
    // the level lines 0 (the ground) to 5 m.
    EXPECT_EQ(CaryMrizky(s, {ruzova, modra, zelena}, true), 5);
    EXPECT_EQ(CaryMrizky(s, {ruzova, modra, zelena}, false), 6);
}

// The trunk in the edited material (a striped bark texture here) when no plant is chosen or
// the material is asked for; with a plant and without it, in the plant's bark colour.
TEST(ModelStromuEditorGl, TrunkInItsMaterialOrTheBarkColour) {
    tPruhovanaKura kura;
    tZaznamDialogu dialogy;
    QTemporaryDir slozka;
    TModelStromuForm f;
    f.SlozkaUlozeni = slozka.path() + "/Modely01/";
    f.SlozkyDefinic = {f.SlozkaUlozeni};
    f.tmObnov->stop();
    f.tmOtocNahled->stop();
    f.NahledNaklon = 0;
    f.mKmen = kura.material;
    f.Edit("eAtraktoryPocet")->setText("300");
    f.Edit("ePrirustek")->setText("0.03");
    f.Edit("eKmenyTloustka")->setText("4");
    f.aZobrazitOlisteni->setChecked(false);
    tDrevina d;
    std::memset(&d, 0, sizeof d);
    d.Cislo = 8;
    DrevinyDat::NastavLatinskyNazev(d, "Tilia cordata");
    d.Cha.Vyska = 600;
    d.Cha.Sirka = 500;
    d.Cha.Vek = 40;
    d.Cha.Koruna = tTvar{2, {60, 100}, {5, 50}};
    struct {
        bool rostlina, pouzitMaterial, pruhy;
    } const pripady[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << "plant " << p.rostlina << ", material " << p.pouzitMaterial);
        if (p.rostlina && !f.Drevinap) {
            f.Nastav(d);
            f.tmObnov->stop();
            // The record has no growth curve: shown full grown.
            f.tbZobrazitVelikost->setValue(1000);
        }
        f.ePouzitMaterialKmene->setChecked(p.pouzitMaterial);
        f.Jiny();
        ASSERT_TRUE(f.AktModelJedinec.JeZadany());
        const QImage o = f.VykresliNahled(QSize(240, 240));
        EXPECT_GT(StromVNahledu(o).first, 100);
        const auto [cervenych, modrych] = tPruhovanaKura::Pruhy(o);
        if (p.pruhy) {
            EXPECT_GT(cervenych, 20);
            EXPECT_GT(modrych, 20);
        } else {
            EXPECT_EQ(modrych, 0);
        }
    }
}
