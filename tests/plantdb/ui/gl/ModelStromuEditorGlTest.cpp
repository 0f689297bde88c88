// The tree model editor's preview on real pixels: the grown tree in its bark and leaf colours
// on the background, the leaves switched off by their action, and a smaller display size
// drawing a smaller tree.
#include <QAction>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/ui/Barva.h"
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
