// The seasons in the real 3D window: a deciduous tree of the sample databank planted in a new
// project, the axonometric window opened by Ctrl+A and the month turned by Ctrl and the
// keypad's "-" in it as the user turns it. In July the crown shows the record's summer leaf
// colour; in January, a month without leaves, it shows the record's bark colour, as the trunk
// does, and no summer green is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <QTest>
#include <array>
#include <cmath>

#include "common/Cekani.h"
#include "elements/landscape/PrvekRostlina.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "shell/ZahradaVHlavnimOkne.h"

using namespace Qt::StringLiterals;

namespace {

// The 3D windows draw through the X server's OpenGL windows: the offscreen platform has none.
const bool kPlatformaXObdobi = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// The share of red and of green in a colour (blue is the rest): light and shade scale a
// colour's three parts alike, so a lit crown keeps the share of its record's colour.
std::array<double, 2> Podil(int r, int g, int b) {
    const double s = r + g + b;
    if (s <= 0) return {1.0 / 3, 1.0 / 3};
    return {r / s, g / s};
}
std::array<double, 2> PodilPalety(uint8_t index) {
    const TColor c = Barva::Paleta[index];
    return Podil(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}
bool Blizko(const std::array<double, 2> &a, const std::array<double, 2> &b) {
    return std::abs(a[0] - b[0]) <= 0.07 && std::abs(a[1] - b[1]) <= 0.07;
}

int RostlinaPodleNazvu(const QString &nazev) {
    const tDreviny *db = DrevinyGlobalne::Databanka();
    for (int i = 0; db && i < db->PocetPolozekCelkem(); ++i)
        if (const tDrevina *d = db->RStrom_P(i); d && DrevinyDat::DejLatinskyNazev(*d) == nazev) return i;
    return -1;
}

} // namespace

TEST(RocniObdobi3DGl, ADeciduousCrownShowsItsBarkInJanuaryAndItsLeavesInJuly) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    w.NovyProjekt();
    tProjekt *p = w.AktivniProjekt();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p, z.Projekt);
    // The sun's shadow would add the ground's own colour around the tree.
    p->Stiny.Akt = false;
    auto *plan = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
    ASSERT_NE(plan, nullptr);

    const char *const stromy[] = {"Tilia cordata", "Quercus robur", "Acer platanoides", "Betula pendula",
                                  "Fagus sylvatica 'Purpurea'"};
    tRostlina *strom = nullptr;
    TZobrazeniAxonForm *ax = nullptr;
    for (const char *nazev : stromy) {
        SCOPED_TRACE(nazev);
        const int index = RostlinaPodleNazvu(QString::fromUtf8(nazev));
        ASSERT_GE(index, 0);
        const tDrevina &d = *DrevinyGlobalne::Databanka()->RStrom_P(index);
        // A designer's record of a deciduous tree: leaves in summer, none in January, a bark.
        ASSERT_NE(d.Cha.kListy[6], 0);
        ASSERT_EQ(d.Cha.kListy[0], 0);
        ASSERT_NE(d.Cha.Kura, 0) << "the record gives no bark colour";
        if (strom) {
            p->VsechnyPrvky.Remove(strom);
            delete strom;
        }
        strom = new tRostlina(p);
        strom->r.Rost = int16_t(index);
        strom->X = 0;
        strom->Y = 0;
        p->VsechnyPrvky.Add(strom);
        strom->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        if (!ax) {
            // Ctrl+A in the plan opens the axonometric window on the tree.
            w.activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(&w));
            const size_t oken = p->Okna().size();
            QTest::keyClick(plan->PaintBox(), Qt::Key_A, Qt::ControlModifier);
            ASSERT_EVENTUALLY(p->Okna().size() == oken + 1);
            ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
            ASSERT_NE(ax, nullptr);
            ASSERT_TRUE(Cekani::Ukazano(ZobrazeniAxonForm::Plocha(ax)));
        }
        for (const auto &[mesic, panel] : {std::pair{7, u"červenec"_s}, std::pair{1, u"leden"_s}}) {
            SCOPED_TRACE(mesic);
            // Ctrl and the keypad's "-" or "+" in the 3D window, a month a press.
            for (int i = 0; i < 12 && w.TextPanelu(u"Mesic"_s) != panel; ++i) {
                w.NastavAktivniOkno(ax);
                QTest::keyClick(ax->PaintBox(), p->Vykres.AktMesic > mesic ? Qt::Key_Minus : Qt::Key_Plus,
                                Qt::KeypadModifier | Qt::ControlModifier);
                Cekani::Obehni();
            }
            ASSERT_EQ(w.TextPanelu(u"Mesic"_s), panel);
            ASSERT_EQ(p->Vykres.AktMesic, mesic);
            QOpenGLWidget *gl = ZobrazeniAxonForm::Plocha(ax);
            gl->update();
            Cekani::Obehni();
            const QImage o = gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(o.isNull());
            TColor zeme = 0, nebe = 0;
            p->DejBarvyZemeANebe(false, zeme, nebe);
            const uint8_t listy = d.Cha.kListy[size_t(mesic - 1)];
            const std::array<double, 2> ceka = PodilPalety(listy != 0 ? listy : d.Cha.Kura),
                                        leto = PodilPalety(d.Cha.kListy[6]);
            int stromu = 0, jakCeka = 0, letni = 0;
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x) {
                    const QColor c = o.pixelColor(x, y);
                    const int odZeme = std::abs(c.red() - Barva::Cervena(zeme)) + std::abs(c.green() - Barva::Zelena(zeme)) +
                                       std::abs(c.blue() - Barva::Modra(zeme));
                    const int odNebe = std::abs(c.red() - Barva::Cervena(nebe)) + std::abs(c.green() - Barva::Zelena(nebe)) +
                                       std::abs(c.blue() - Barva::Modra(nebe));
                    // Nearly black texels say nothing of their colour.
                    if (odZeme <= 24 || odNebe <= 24 || c.red() + c.green() + c.blue() < 60) continue;
                    ++stromu;
                    const std::array<double, 2> podil = Podil(c.red(), c.green(), c.blue());
                    jakCeka += Blizko(podil, ceka);
                    letni += Blizko(podil, leto);
                }
            ASSERT_GT(stromu, 200) << "the tree is out of sight";
            // Most of the tree in the colour its record gives for the month (in July a lime in
            // flower shows some yellow too); in January no summer leaves are left.
            EXPECT_GT(jakCeka, stromu / 2) << jakCeka << " of " << stromu;
            if (mesic == 1 && !Blizko(ceka, leto)) EXPECT_LT(letni, stromu / 20) << letni << " of " << stromu;
        }
    }
}
