// A planted tree drawn as its generated model on real pixels (Mesa), seen from the side: the
// model's branches and leaves where the record has a model, the plain crown where it has
// none or where the tree is too small on the screen, nothing in the wire-outline pass.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "common/GlPlocha.h"
#include "canvas/PlatnoDat.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "elements/landscape/Rostlina3D.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/Rostlina.h"

namespace {

QColor BarvaPaletyModelu(int i) {
    const TColor c = Barva::Paleta[size_t(i)];
    return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}

int PocetBarvyModelu(const QImage &o, const QColor &c) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) n += tGlPlocha::Stejna(o.pixelColor(x, y), c);
    return n;
}

// The program's model caches pointed at a folder of the test, and put back afterwards.
struct tModelyVeSlozce {
    explicit tModelyVeSlozce(const QString &slozka)
        : puvodniSlozky(ModelyStromu::DefiniceCache().Slozky), puvodniSlozka(ModelyStromu::JedinecCache().Slozka) {
        ModelyStromu::DefiniceCache().Vyprazdni();
        ModelyStromu::JedinecCache().Vyprazdni();
        ModelyStromu::DefiniceCache().Slozky = {slozka};
        ModelyStromu::JedinecCache().Slozka = slozka + QStringLiteral("Modely-c/");
        ModelyStromu::DefiniceCache().Hlaseni = [this](const QString &t) { hlaseni << t; };
        ModelyStromu::JedinecCache().Hlaseni = [this](const QString &t) { hlaseni << t; };
    }
    ~tModelyVeSlozce() {
        ModelyStromu::DefiniceCache().Vyprazdni();
        ModelyStromu::JedinecCache().Vyprazdni();
        ModelyStromu::DefiniceCache().Slozky = puvodniSlozky;
        ModelyStromu::JedinecCache().Slozka = puvodniSlozka;
        ModelyStromu::DefiniceCache().Hlaseni = nullptr;
        ModelyStromu::JedinecCache().Hlaseni = nullptr;
    }
    QStringList puvodniSlozky;
    QString puvodniSlozka;
    QStringList hlaseni;
};

} // namespace

TEST(Rostlina3DGl, TreeModelsAndWhenThePlainCrownStandsIn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString slozka = dir.path() + QStringLiteral("/");
    tModelyVeSlozce modely(slozka);
    tModelStromuDefinice def;
    def.SetAtraktoryPocet(300);
    def.SetPrirustek(0.05f);
    def.SetMiraOlisteni(0.3f);
    def.UlozDoSouboru(slozka + tModelStromuDefinice::NazevSouboruSModelem(1, 2));

    // An 8 m tree, 5 m wide, at its full size (no realistic ages), green in June.
    tDrevina d{};
    d.TypPolozky = 0;
    d.Zadal = 1;
    d.Cislo = 2;
    d.Cha.Vzrust = 1;
    d.Cha.Vek = 1;
    for (uint8_t &r : d.Cha.Rust) r = 100;
    d.Cha.Vyska = 800;
    d.Cha.Sirka = 500;
    d.Cha.Plnost = 100;
    for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = 57;
    d.Cha.Kura = 40;
    d.Cha.Koruna.Pocet = 2;
    d.Cha.Koruna.x[0] = 60, d.Cha.Koruna.y[0] = 5, d.Cha.Koruna.x[1] = 100, d.Cha.Koruna.y[1] = 50;
    tRostlinaObj r;

    tGlPlocha plocha(240, 240);
    const auto kresli = [&](tKresleniRostlin zpusob, bool obrysy) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -110, 0);
        glScaled(25, 25, 25);
        tPlatno Kde;
        Kde.Dratene3D_obrysy = obrysy;
        Rostlina3D::GlNakresliRostlinu(&Kde, r, d, 0, zpusob, 0, 0, 3, 4);
        return plocha.Obraz();
    };
    const QImage koruna = kresli(kr_Stinovane, false);
    plocha.Vymaz();
    const QImage prazdny = plocha.Obraz();
    ASSERT_NE(koruna, prazdny);
    const QImage model = kresli(kr_3dModely, false);
    EXPECT_TRUE(modely.hlaseni.isEmpty()) << modely.hlaseni.join(QStringLiteral("; ")).toStdString();
    EXPECT_NE(model, koruna);
    // Branches in the bark colour and leaves in the month's foliage colour.
    EXPECT_GT(PocetBarvyModelu(model, BarvaPaletyModelu(40)), 20);
    EXPECT_GT(PocetBarvyModelu(model, BarvaPaletyModelu(57)), 100);
    // The same tree at the same place is the same picture: the individual and its turn stay.
    EXPECT_EQ(kresli(kr_3dModely, false), model);
    // In the wire-outline pass the model draws nothing.
    EXPECT_EQ(kresli(kr_3dModely, true), prazdny);

    // A record without a model file, and a tree smaller on the screen than the configured
    // limit, show the plain crown.
    d.Cislo = 3;
    EXPECT_EQ(kresli(kr_3dModely, false), koruna);
    d.Cislo = 2;
    tConfig &cfg = ConfigDat::Config();
    const int32_t limit = cfg.StinovaneMistoModeluOdVelikosti;
    cfg.StinovaneMistoModeluOdVelikosti = 100000;
    EXPECT_EQ(kresli(kr_3dModely, false), koruna);
    cfg.StinovaneMistoModeluOdVelikosti = limit;
    EXPECT_EQ(kresli(kr_3dModely, false), model);
}
