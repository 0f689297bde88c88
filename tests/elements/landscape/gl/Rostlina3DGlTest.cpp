// A planted tree drawn as its generated model on real pixels (Mesa), seen from the side: the
// model's branches and leaves where the record has a model, the plain crown where it has
// none or where the tree is too small on the screen, nothing in the wire-outline pass.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QOpenGLContext>
#include <QStringList>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/GlPlocha.h"
#include "common/RozdilObrazu.h"
#include "common/Registrovano.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/Rostlina3D.h"
#include "canvas/gl/ObjektOpengl.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/structures/Zidky.h"
#include "elements/structures/Stavby.h"
#include "elements/landscape/Komunikace.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/KresbyPomocne.h"
#include "plantdb/KresbyRostlin.h"
#include "plantdb/NoveKresby.h"
#include <QDir>
#include "plantdb/Vdf2.h"
#include "project/Par3D.h"
#include "project/PrvekPudorysu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/VyskaTerenu.h"
#include "plantdb/DrevinyDat.h"
#include "common/DrevinaSModelem.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/Rostlina.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/TexturyDat.h"
#include "core/Slozky.h"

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
    // At its full size (no realistic ages), green in June.
    tDrevina d = DrevinaSModelem(slozka);
    tRostlinaObj r;
    // Near enough never to be a snapshot.
    tConfig &cfg = ConfigDat::Config();
    const int32_t snimky = cfg.SnimkyMistoModeluOdVelikosti;
    cfg.SnimkyMistoModeluOdVelikosti = 0;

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
    const int32_t limit = cfg.StinovaneMistoModeluOdVelikosti;
    cfg.StinovaneMistoModeluOdVelikosti = 100000;
    EXPECT_EQ(kresli(kr_3dModely, false), koruna);
    cfg.StinovaneMistoModeluOdVelikosti = limit;
    EXPECT_EQ(kresli(kr_3dModely, false), model);
    cfg.SnimkyMistoModeluOdVelikosti = snimky;
}

// A tree model in its definition's own materials: the trunk in the trunk material when the
// definition asks for it (a red and blue hatch here: both show, the bark colour does not),
// the leaves in the leaf texture turned to the month's foliage colour, so a green month
// gives green leaves and a red month red ones from the same picture.
TEST(Rostlina3DGl, TreeModelInItsDefinitionsMaterials) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString slozka = dir.path() + QStringLiteral("/");
    tModelyVeSlozce modely(slozka);
    const QString puvodniTextury = SlozkaTextur;
    SlozkaTextur = slozka;
    tTextury &lib = TexturyDat::Textury();
    lib.Clear();
    // A leaf picture in two greens.
    QImage list(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) list.setPixel(x, y, x < 4 ? qRgb(40, 140, 40) : qRgb(110, 190, 70));
    ASSERT_TRUE(list.save(slozka + QStringLiteral("List.png")));
    lib.Pridej3(7, QStringLiteral("List.png"), QString(), QString(), 0.1, 0.1);

    const TAlphaColor cervena = 0xFFE01010u, modra = 0xFF1010E0u;
    tModelStromuDefinice def;
    def.SetAtraktoryPocet(300);
    def.SetPrirustek(0.05f);
    def.SetMiraOlisteni(0.3f);
    def.SetVelikostListuMetry(0.6f);
    def.PouzitMaterialKmene = true;
    def.MaterialKmene.SetBarvaBgra(cervena, 3, 90);
    def.MaterialKmene.Barva2Bgra = modra;
    def.MaterialListu.SetTextInt(7);
    def.UlozDoSouboru(slozka + tModelStromuDefinice::NazevSouboruSModelem(1, 2));
    tModelStromuDefinice prosta = def;
    prosta.PouzitMaterialKmene = false;
    prosta.MaterialListu.SetBarvaBgra(Barva::PaletaBgra[57], 0, 0);
    prosta.UlozDoSouboru(slozka + tModelStromuDefinice::NazevSouboruSModelem(1, 3));

    // Green foliage in June, a red one in October: palette colours of the two hues.
    int zelena = -1, ruda = -1;
    for (int i = 1; i < 255 && (zelena < 0 || ruda < 0); ++i) {
        const TColor c = Barva::Paleta[size_t(i)];
        const int r = Barva::Cervena(c), g = Barva::Zelena(c), b = Barva::Modra(c);
        if (zelena < 0 && g > r + 80 && g > b + 80) zelena = i;
        if (ruda < 0 && r > g + 80 && r > b + 80) ruda = i;
    }
    ASSERT_GT(zelena, 0);
    ASSERT_GT(ruda, 0);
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
    for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = uint8_t(m == 9 ? ruda : zelena);
    d.Cha.Kura = 40;
    d.Cha.Koruna.Pocet = 2;
    d.Cha.Koruna.x[0] = 60, d.Cha.Koruna.y[0] = 5, d.Cha.Koruna.x[1] = 100, d.Cha.Koruna.y[1] = 50;
    tRostlinaObj r;

    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().StinovaneMistoModeluOdVelikosti = 0;
    ConfigDat::Config().SnimkyMistoModeluOdVelikosti = 0;
    ConfigDat::Config().OpenGL_TextureCacheCount = 8;
    tGlPlocha plocha(240, 240);
    MglTexturyCache().GenTextures();
    const auto kresli = [&](int mesic) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -110, 0);
        glScaled(25, 25, 25);
        tPlatno Kde;
        Rostlina3D::GlNakresliRostlinu(&Kde, r, d, 0, kr_3dModely, mesic, 0, 3, 4);
        return plocha.Obraz();
    };
    const auto pocet = [](const QImage &o, const std::function<bool(const QColor &)> &co) {
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) n += co(o.pixelColor(x, y));
        return n;
    };
    const auto barvou = [](TAlphaColor bgra) {
        const QColor c(int((bgra >> 16) & 0xFF), int((bgra >> 8) & 0xFF), int(bgra & 0xFF));
        return [c](const QColor &p) { return tGlPlocha::Stejna(p, c); };
    };
    const auto prevazuje = [](int kanal) {
        return [kanal](const QColor &p) {
            const int v[3] = {p.red(), p.green(), p.blue()};
            return v[kanal] > v[(kanal + 1) % 3] + 40 && v[kanal] > v[(kanal + 2) % 3] + 40;
        };
    };

    // The plain definition: bark and foliage in the record's colours.
    d.Cislo = 3;
    const QImage prosty = kresli(6);
    EXPECT_GT(pocet(prosty, barvou(Barva::PaletaBgra[40])), 20);
    EXPECT_GT(pocet(prosty, barvou(Barva::PaletaBgra[size_t(zelena)])), 100);
    EXPECT_EQ(pocet(prosty, barvou(cervena)), 0);

    d.Cislo = 2;
    const QImage cerven = kresli(6), rijen = kresli(10);
    EXPECT_TRUE(modely.hlaseni.isEmpty()) << modely.hlaseni.join(QStringLiteral("; ")).toStdString();
    // The trunk: both colours of its material, no bark colour anywhere.
    for (const QImage *o : {&cerven, &rijen}) {
        EXPECT_GT(pocet(*o, prevazuje(0)) + pocet(*o, barvou(cervena)), 10);
        EXPECT_GT(pocet(*o, prevazuje(2)), 10);
        EXPECT_EQ(pocet(*o, barvou(Barva::PaletaBgra[40])), 0);
    }
    // The leaves: the texture, not the plain foliage colour, in the month's hue.
    EXPECT_LT(pocet(cerven, barvou(Barva::PaletaBgra[size_t(zelena)])) * 4,
              pocet(prosty, barvou(Barva::PaletaBgra[size_t(zelena)])));
    EXPECT_GT(pocet(cerven, prevazuje(1)), 100);
    EXPECT_GT(pocet(rijen, prevazuje(0)), pocet(cerven, prevazuje(0)) + 100);
    EXPECT_LT(pocet(rijen, prevazuje(1)) * 4, pocet(cerven, prevazuje(1)));
    // Drawn again the same: the texture settings do not drift between trees.
    EXPECT_EQ(kresli(6), cerven);

    // A leaf texture missing from the library leaves the plain foliage colour.
    lib.Clear();
    const QImage bezTextury = kresli(6);
    EXPECT_GT(pocet(bezTextury, barvou(Barva::PaletaBgra[size_t(zelena)])), 100);

    MglTexturyCache().DeleteTextures();
    ConfigDat::Config() = puvodni;
    SlozkaTextur = puvodniTextury;
}

// How steeply a plant is seen, for its snapshot: the eye's elevation above the plant's base
// in a perspective (from wherever the current matrices put the plant), the view's own
// elevation in an axonometry, the sun's in the shadow pass; whole degrees within 0 to 90.
TEST(Rostlina3DGl, ElevationOfTheViewOnAPlant) {
    tGlPlocha plocha(40, 40);
    tParPerspektivaObj persp;
    tParAxonometrieObj axon;
    axon.SetNadhled(30.4);
    persp.Slunce.VerUhel = 40.2 * M_PI / 180;
    struct {
        const char *co;
        const tPar3D0Obj *par;
        bool stiny;
        double oko[3];  // the eye relative to the plant's base (OpenGL axes), for the perspective
        double cekany;
    } pripady[] = {
        {"eye as high above the plant as it is away", &persp, false, {6, 10, -8}, 45},
        {"eye level with the base", &persp, false, {0, 0, 12}, 0},
        {"eye below the base", &persp, false, {3, -5, 4}, 0},
        {"eye straight above", &persp, false, {0, 7, 0}, 90},
        {"eye at the plant", &persp, false, {0, 0, 0}, 0},
        {"axonometry", &axon, false, {0, 0, 0}, 30},
        {"shadow pass", &persp, true, {6, 10, -8}, 40},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A turned, scaled camera, and the plant moved to somewhere of the scene.
        glRotated(25, 0, 1, 0);
        glRotated(-12, 1, 0, 0);
        glScaled(3, 3, 3);
        glTranslated(-c.oko[0] + 4, -c.oko[1] - 2, -c.oko[2] + 1);
        glTranslated(-4, 2, -1);
        tPlatno Kde;
        Kde.Par3D = const_cast<tPar3D0Obj *>(c.par);
        Kde.Co = c.stiny ? (1u << zcStin) : (1u << zc3D);
        EXPECT_EQ(Rostlina3D::DejNadhled(&Kde), c.cekany);
    }
}

// A perennial with a vector picture stands in the perspective as that picture, recoloured to
// the flower's foliage and flower colours, its parts and height following the month; without
// a perspective (flat pictures may not stand) it stays the plain ball. A flower bed's plants
// do the same.
TEST(Rostlina3DGl, FlowerAsItsVectorPictureByTheMonth) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    // Flowering in June only: buds in May, fruit in July, foliage otherwise outside winter.
    tDrevina a = Drevina(1, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"), 10);
    a.TrvCha.VyskaOd = a.TrvCha.VyskaDo = 100;
    a.TrvCha.KvetyMesice[5] = 1;
    a.TrvKresba.IdKresby = 0x1234;
    db.WStrom(0, a);
    // Foliage: the lower half of the picture's square, in the foliage colour. Flowers: the
    // same foliage and a block of the flower colour at the top.
    using namespace KresbyPomocne;
    const std::vector<float> dolni = {-0.5f, 0, 0.5f, 0, 0.5f, 0.5f, -0.5f, 0, 0.5f, 0.5f, -0.5f, 0.5f};
    const std::vector<float> horni = {-0.3f, 0.7f, 0.3f, 0.7f, 0.3f, 0.95f, -0.3f, 0.7f, 0.3f, 0.95f, -0.3f, 0.95f};
    const QByteArray olisteni = Vd2Obrazek({{1, int32_t(Barva::RGB(0, 200, 0))}}, {{0, dolni}});
    const QByteArray kvet = Vd2Obrazek({{1, int32_t(Barva::RGB(0, 200, 0))}, {4, int32_t(Barva::RGB(200, 0, 0))}}, {{0, dolni}, {1, horni}});
    QFile f(slozka.Soubor(tVdf2Cache::NazevSouboru(uint32_t(0x1234))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Vd2(olisteni, {}, kvet));
    f.close();
    tVdf2Cache &cache = Vdf2Cache();
    const QString puvodniSlozka = cache.Slozka();
    cache.Clear();
    cache.NastavSlozku(slozka.Cesta());
    cache.NastavDatabanku(&db);
    tRostlinyVProjektu &rp = RostlinyVProjektu::Vychozi();
    const tDreviny *puvodniDb = rp.Databanka;
    rp.Databanka = &db;

    tProjekt projekt;
    tKvetina k(&projekt);
    k.r.Rost = 0;
    k.r.Vyska = 150;
    k.BarvaListuBgra = Barva::ColorNaBgra(Barva::RGB(0, 128, 0));
    k.BarvaKvetuBgra = Barva::ColorNaBgra(Barva::RGB(255, 0, 0));
    const QColor list(0, 128, 0), kvetBarva(255, 0, 0);
    // Seen from the south, 100 pixels to the metre, the ground 100 pixels below the centre.
    tParPerspektivaObj par;
    par.StredX = 0;
    par.StredY = -20;
    tGlPlocha plocha(240, 240);
    const auto kresli = [&](int mesic, bool perspektiva, bool obrysy = false) {
        projekt.Vykres.AktMesic = int16_t(mesic);
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -100, 0);
        glScaled(100, 100, 100);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Perspektiva = perspektiva;
        Kde.Par3D = &par;
        Kde.Dratene3D_obrysy = obrysy;
        k.Zobraz_GL(&Kde);
        return plocha.Obraz();
    };
    // The pixel of a point of the picture's plane: x across and the height above the ground,
    // both in metres.
    const auto px = [&](const QImage &o, double x, double vyska) {
        return plocha.Px(o, x * 100, vyska * 100 - 100);
    };
    const QImage cerven = kresli(6, true);
    EXPECT_TRUE(tGlPlocha::Stejna(px(cerven, 0, 1.5 * 0.8), kvetBarva));
    EXPECT_TRUE(tGlPlocha::Stejna(px(cerven, 0, 1.5 * 0.4), list));
    EXPECT_TRUE(tGlPlocha::Stejna(px(cerven, 0, 1.5 * 0.6), plocha.Pozadi()));
    // Wider than the picture's half height: the picture is scaled by the height alone.
    EXPECT_TRUE(tGlPlocha::Stejna(px(cerven, 1.5 * 0.45, 0.1), list));
    EXPECT_TRUE(tGlPlocha::Stejna(px(cerven, 1.5 * 0.55, 0.1), plocha.Pozadi()));
    struct {
        int mesic;
        uint8_t stalezeleny;
        bool kvety;
        double vyska;  // of the plant that month; 0 nothing shown
        bool kvete;
    } pripady[] = {
        // April: foliage only, half grown ((4 - 2) / (6 - 2)).
        {4, 0, true, 0.75, false},
        // May: buds, but the file has no bud picture: the foliage stands in.
        {5, 0, true, 1.5 * 3 / 4, false},
        // June without flowers shown: foliage.
        {6, 0, false, 1.5, false},
        {7, 0, true, 1.5, false},
        // Winter: nothing of a deciduous plant, the foliage of an evergreen one.
        {1, 0, true, 0, false},
        {1, 1, true, 1.5, false},
    };
    for (const auto &c : pripady) {
        k.Stalezeleny = c.stalezeleny;
        projekt.Vykres.ZobrazitKvety = c.kvety;
        const QImage o = kresli(c.mesic, true);
        const std::string co = "month " + std::to_string(c.mesic);
        EXPECT_TRUE(tGlPlocha::Stejna(px(o, 0, 1.5 * 0.8), plocha.Pozadi())) << co;
        if (c.vyska > 0) {
            EXPECT_TRUE(tGlPlocha::Stejna(px(o, 0, c.vyska * 0.45), list)) << co;
            EXPECT_TRUE(tGlPlocha::Stejna(px(o, 0, c.vyska * 0.55), plocha.Pozadi())) << co;
        } else {
            EXPECT_TRUE(tGlPlocha::Stejna(px(o, 0, 0.1), plocha.Pozadi())) << co;
        }
    }
    k.Stalezeleny = 0;
    projekt.Vykres.ZobrazitKvety = true;
    // The wire-outline pass draws no picture; outside a perspective the ball stands in.
    plocha.Vymaz();
    const QImage prazdny = plocha.Obraz();
    EXPECT_EQ(kresli(6, true, true), prazdny);
    const QImage koule = kresli(6, false);
    EXPECT_NE(koule, prazdny);
    EXPECT_NE(koule, cerven);
    EXPECT_FALSE(tGlPlocha::Stejna(px(koule, 0, 1.5 * 0.8), kvetBarva));

    // A bed of the same perennial, four plants to the square metre over 2 x 2 m: in June each
    // plant is its picture with the flowers, in April the foliage alone; outside a perspective
    // they are balls of foliage, spotted with the flower colour only in the flowering month.
    tZahon zahon(&projekt);
    const std::vector<tVrchol> obrys{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    zahon.VytvorCaru(int32_t(obrys.size()), obrys.data(), 0xF00B);
    zahon.r.Rost = 0;
    zahon.r.Vyska = 100;
    zahon.KsNaM2 = 4;
    zahon.BarvyListuBgra = {k.BarvaListuBgra, k.BarvaListuBgra};
    zahon.BarvyKvetuBgra = {k.BarvaKvetuBgra, k.BarvaKvetuBgra, k.BarvaKvetuBgra, k.BarvaKvetuBgra, k.BarvaKvetuBgra};
    const auto zahonObraz = [&](int mesic, bool perspektiva) {
        projekt.Vykres.AktMesic = int16_t(mesic);
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -100, 0);
        glScaled(100, 100, 100);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Perspektiva = perspektiva;
        Kde.Par3D = &par;
        zahon.Zobraz_GL(&Kde);
        return plocha.Obraz();
    };
    const QImage zahonCerven = zahonObraz(6, true), zahonDuben = zahonObraz(4, true), zahonKoule = zahonObraz(6, false);
    EXPECT_GT(PocetBarvyModelu(zahonCerven, kvetBarva), 50);
    EXPECT_GT(PocetBarvyModelu(zahonCerven, list), 200);
    EXPECT_EQ(PocetBarvyModelu(zahonDuben, kvetBarva), 0);
    EXPECT_GT(PocetBarvyModelu(zahonDuben, list), 100);
    EXPECT_GT(PocetBarvyModelu(zahonKoule, kvetBarva), 0);
    EXPECT_LT(PocetBarvyModelu(zahonKoule, kvetBarva), PocetBarvyModelu(zahonCerven, kvetBarva));
    EXPECT_EQ(PocetBarvyModelu(zahonObraz(4, false), kvetBarva), 0);
    EXPECT_NE(zahonKoule, prazdny);
    // The same bed drawn again is the same picture: its random layout repeats.
    EXPECT_EQ(zahonObraz(6, true), zahonCerven);

    rp.Databanka = puvodniDb;
    cache.Clear();
    cache.NastavDatabanku(nullptr);
    cache.NastavSlozku(puvodniSlozka);
}

namespace {
// A shrub 2 m tall and wide with a full shaded crown.
tDrevina KerSKorunouPoradi() {
    tDrevina a = Drevina(1, 0, QStringLiteral("Cornus alba"), QStringLiteral("svída bílá"));
    a.Cha.Vzrust = 1;
    a.Cha.Vek = 1;
    for (uint8_t &r : a.Cha.Rust) r = 100;
    a.Cha.Vyska = 200;
    a.Cha.Sirka = 200;
    a.Cha.Plnost = 100;
    for (int m = 0; m < 12; ++m) a.Cha.kListy[m] = 57;
    a.Cha.Kura = 40;
    a.Cha.Koruna.Pocet = 3;
    a.Cha.Koruna.x[0] = 60, a.Cha.Koruna.y[0] = 0, a.Cha.Koruna.x[1] = 100, a.Cha.Koruna.y[1] = 40;
    a.Cha.Koruna.x[2] = 60, a.Cha.Koruna.y[2] = 90;
    return a;
}

// The default plants of projects look their records up here, and go back on every way out.
struct tDatabankaPoradi {
    explicit tDatabankaPoradi(const tDreviny *db) : puvodni(RostlinyVProjektu::Vychozi().Databanka) {
        RostlinyVProjektu::Vychozi().Databanka = db;
    }
    ~tDatabankaPoradi() { RostlinyVProjektu::Vychozi().Databanka = puvodni; }
    tDatabankaPoradi(const tDatabankaPoradi &) = delete;
    tDatabankaPoradi &operator=(const tDatabankaPoradi &) = delete;
    const tDreviny *puvodni;
};

// Samples that pass the depth test while a drawing runs, counted by an occlusion query.
struct tDotazVzorku {
    tDotazVzorku() {
        QOpenGLContext *kontext = QOpenGLContext::currentContext();
        if (!kontext) return;
        gen = reinterpret_cast<tGen>(kontext->getProcAddress("glGenQueries"));
        del = reinterpret_cast<tGen>(kontext->getProcAddress("glDeleteQueries"));
        begin = reinterpret_cast<tBegin>(kontext->getProcAddress("glBeginQuery"));
        end = reinterpret_cast<tEnd>(kontext->getProcAddress("glEndQuery"));
        vysledek = reinterpret_cast<tVysledek>(kontext->getProcAddress("glGetQueryObjectuiv"));
    }
    bool Pripraven() const { return gen && del && begin && end && vysledek; }
    GLuint Spocti(const std::function<void()> &co) const {
        GLuint q = 0, n = 0;
        gen(1, &q);
        begin(GL_SAMPLES_PASSED, q);
        co();
        end(GL_SAMPLES_PASSED);
        vysledek(q, GL_QUERY_RESULT, &n);
        del(1, &q);
        return n;
    }
    using tGen = void (*)(GLsizei, GLuint *);
    using tBegin = void (*)(GLenum, GLuint);
    using tEnd = void (*)(GLenum);
    using tVysledek = void (*)(GLuint, GLenum, GLuint *);
    tGen gen = nullptr, del = nullptr;
    tBegin begin = nullptr;
    tEnd end = nullptr;
    tVysledek vysledek = nullptr;
};
} // namespace

// A perennial's picture in the drawing's colour setting for plants. Its foliage layer darkens
// the plant's green and its stem layer keeps a brown of its own: in the white setting both are
// white, in the black-and-white one both are the grey of what the colour setting shows, and the
// flower sets the plants' mode itself rather than drawing in the one it finds.
TEST(Rostlina3DGl, FlowerPictureLayersFollowTheColourSetting) {
    const tRegistrovano<tKrokRegistrace::Projekt> registrace;
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    tDrevina a = Drevina(1, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"), 10);
    a.TrvCha.VyskaOd = a.TrvCha.VyskaDo = 100;
    a.TrvCha.KvetyMesice[5] = 1;
    a.TrvKresba.IdKresby = 0x2345;
    db.WStrom(0, a);
    using namespace KresbyPomocne;
    const std::vector<float> dolni = {-0.5f, 0, 0.5f, 0, 0.5f, 0.5f, -0.5f, 0, 0.5f, 0.5f, -0.5f, 0.5f};
    const std::vector<float> horni = {-0.3f, 0.7f, 0.3f, 0.7f, 0.3f, 0.95f, -0.3f, 0.7f, 0.3f, 0.95f, -0.3f, 0.95f};
    // Both layers share the value shift of -100; only the foliage one follows the plant.
    const QByteArray olisteni = Vd2Obrazek({{1, int32_t(Barva::RGB(0, 200, 0))}, {3, int32_t(Barva::RGB(120, 60, 20))}},
                                           {{0, dolni}, {1, horni}}, 0, -100);
    QFile f(slozka.Soubor(tVdf2Cache::NazevSouboru(uint32_t(0x2345))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Vd2(olisteni));
    f.close();
    tVdf2Cache &cache = Vdf2Cache();
    const QString puvodniSlozka = cache.Slozka();
    cache.Clear();
    cache.NastavSlozku(slozka.Cesta());
    cache.NastavDatabanku(&db);
    const tDatabankaPoradi databanka(&db);

    tProjekt projekt;
    projekt.Vykres.AktMesic = 6;
    projekt.Vykres.ZobrazitKvety = false;
    projekt.Vykres.BarvyOstatni.Rezim = trbStandardni;
    tKvetina k(&projekt);
    k.r.Rost = 0;
    k.r.Vyska = 150;
    k.BarvaListuBgra = Barva::ColorNaBgra(Barva::RGB(0, 128, 0));
    tParPerspektivaObj par;
    par.StredX = 0;
    par.StredY = -20;
    tGlPlocha plocha(240, 240);
    const auto kresli = [&](tRezimBarev0 rezim) {
        projekt.Vykres.BarvyRostliny.Rezim = rezim;
        projekt.Vykres.BarvyRostliny.Min = 0;
        projekt.Vykres.BarvyRostliny.Max = 255;
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -100, 0);
        glScaled(100, 100, 100);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Perspektiva = true;
        Kde.Par3D = &par;
        // What the element before it left: the other elements' (plain) colours.
        D3::NastavRezimBarev(&Kde, 2, false);
        k.Zobraz_GL(&Kde);
        const QImage o = plocha.Obraz();
        return std::pair{plocha.Px(o, 0, 150 * 0.4 - 100), plocha.Px(o, 0, 150 * 0.8 - 100)};
    };
    const auto [list, stonek] = kresli(trbStandardni);
    EXPECT_TRUE(tGlPlocha::Stejna(stonek, QColor(120, 60, 20))) << stonek.name().toStdString();
    // The plant's green, darker by the layer's shift.
    EXPECT_GT(list.green(), 10);
    EXPECT_LT(list.green(), 60);
    EXPECT_EQ(list.red(), 0);

    const auto [bilyList, bilyStonek] = kresli(trbBila);
    EXPECT_TRUE(tGlPlocha::Stejna(bilyList, Qt::white)) << bilyList.name().toStdString();
    EXPECT_TRUE(tGlPlocha::Stejna(bilyStonek, Qt::white)) << bilyStonek.name().toStdString();

    const auto [sedyList, sedyStonek] = kresli(trbSeda);
    const std::pair<QColor, QColor> sede[] = {{sedyList, list}, {sedyStonek, stonek}};
    for (const auto &[sedy, barevny] : sede) {
        SCOPED_TRACE(sedy.name().toStdString() + " from " + barevny.name().toStdString());
        EXPECT_EQ(sedy.red(), sedy.green());
        EXPECT_EQ(sedy.green(), sedy.blue());
        const int jas = (30 * barevny.red() + 59 * barevny.green() + 11 * barevny.blue()) / 100;
        EXPECT_NEAR(sedy.green(), jas, 2);
    }

    cache.Clear();
    cache.NastavDatabanku(nullptr);
    cache.NastavSlozku(puvodniSlozka);
}

// A planting draws its plants nearest the eye first, so the depth test turns away what the
// front plants hide before it is shaded; the picture is the one of any order. A hedge of five
// shaded crowns is seen straight along its line (through an orthographic camera every crown
// covers the same pixels), laid out once from the near end and once from the far end. Counted
// by an occlusion query, its fragments that passed the depth test are as few as with the
// crowns drawn by hand nearest first, and far fewer than farthest first.
TEST(Rostlina3DGl, PlantingDrawsItsPlantsNearestFirst) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    const tDrevina a = KerSKorunouPoradi();
    db.WStrom(0, a);
    const tDatabankaPoradi databanka(&db);

    tGlPlocha plocha(200, 200);
    QOpenGLContext *kontext = QOpenGLContext::currentContext();
    ASSERT_NE(kontext, nullptr);
    using tGen = void (*)(GLsizei, GLuint *);
    using tBegin = void (*)(GLenum, GLuint);
    using tEnd = void (*)(GLenum);
    using tVysledek = void (*)(GLuint, GLenum, GLuint *);
    const auto genQueries = reinterpret_cast<tGen>(kontext->getProcAddress("glGenQueries"));
    const auto deleteQueries = reinterpret_cast<tGen>(kontext->getProcAddress("glDeleteQueries"));
    const auto beginQuery = reinterpret_cast<tBegin>(kontext->getProcAddress("glBeginQuery"));
    const auto endQuery = reinterpret_cast<tEnd>(kontext->getProcAddress("glEndQuery"));
    const auto vysledek = reinterpret_cast<tVysledek>(kontext->getProcAddress("glGetQueryObjectuiv"));
    ASSERT_TRUE(genQueries && deleteQueries && beginQuery && endQuery && vysledek);

    tProjekt projekt;
    tParPerspektivaObj par;
    // The scene's depth test and culling; the eye looks down OpenGL's -z, along the plan's y.
    const auto kresli = [&](const std::function<void(tPlatno &)> &co, GLuint &vzorku) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glTranslated(0, -90, 0);
        glScaled(40, 40, 40);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Perspektiva = true;
        Kde.Par3D = &par;
        GLuint q = 0;
        genQueries(1, &q);
        beginQuery(GL_SAMPLES_PASSED, q);
        co(Kde);
        endQuery(GL_SAMPLES_PASSED);
        vysledek(q, GL_QUERY_RESULT, &vzorku);
        deleteQueries(1, &q);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        return plocha.Obraz();
    };
    for (const bool odBlizkeho : {true, false}) {
        SCOPED_TRACE(odBlizkeho ? "laid out from the near end" : "laid out from the far end");
        tRadovaVysadba rada(&projekt);
        rada.OdstranCary();
        // Plan y grows away from the eye.
        const std::vector<tVrchol> v = odBlizkeho ? std::vector<tVrchol>{{0, -2, 0}, {0, 2, 0}}
                                                  : std::vector<tVrchol>{{0, 2, 0}, {0, -2, 0}};
        rada.VytvorCaru(2, v.data(), 0xF003);
        rada.Typ = 2;
        rada.Spon = 100;
        rada.r.Rost = 0;
        const std::vector<tBod> pozice = rada.DejPoziceRostlin(rada.X, rada.Y, rada.Uhel);
        ASSERT_EQ(pozice.size(), 5u);
        GLuint vRade = 0, blizkePrvni = 0, vzdalenePrvni = 0;
        const QImage obraz = kresli([&](tPlatno &Kde) { rada.Zobraz_GL(&Kde); }, vRade);
        // The same plants by hand, in a given order of plan y.
        const auto rucne = [&](bool blizkePrvni_, GLuint &vzorku) {
            std::vector<tBod> p = pozice;
            std::sort(p.begin(), p.end(), [&](const tBod &x, const tBod &y) {
                return blizkePrvni_ ? x.yy < y.yy : x.yy > y.yy;
            });
            return kresli(
                [&](tPlatno &Kde) {
                    const tKresleniRostlin zpusob = Rostlina3D::DejZpusobKresleni3D(
                        &Kde, projekt.Vykres.NLQ_D3, tKresleniRostlin(rada.Kreslit), projekt.Vykres.KreslitSkupiny);
                    for (const tBod &b : p) {
                        glPushMatrix();
                        glTranslated(b.xx, 0.01, -b.yy);  // a planting's plants stand 1 cm above the ground
                        Rostlina3D::GlNakresliRostlinu(&Kde, rada.r, a, 0, zpusob, 0, 0, b.xx, b.yy);
                        glPopMatrix();
                    }
                },
                vzorku);
        };
        const QImage blizke = rucne(true, blizkePrvni), vzdalene = rucne(false, vzdalenePrvni);
        plocha.Vymaz();
        ASSERT_NE(obraz, plocha.Obraz());
        EXPECT_EQ(obraz, blizke);
        EXPECT_EQ(RozdilObrazu::RuznychPixelu(blizke, vzdalene), 0);
        EXPECT_EQ(vRade, blizkePrvni);
        EXPECT_GT(vzdalenePrvni, 3 * blizkePrvni);
    }
}

// A planting whose record has no tree model falls back by the drawing's default for
// plantings, not by the one for solitary plants: with plantings set to tree models (whose
// fallback is the new drawings) and solitary plants to shaded crowns, a row of shrubs with a
// new drawing shows that drawing, as a row set to new drawings does.
TEST(Rostlina3DGl, PlantingWithoutATreeModelFallsBackByThePlantingsDefault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString s = dir.path() + QStringLiteral("/");
    tModelyVeSlozce modely(s);  // an empty folder: no record has a model
    ASSERT_TRUE(QDir(s).mkpath(QStringLiteral("Vdn0256")) && QDir(s).mkpath(QStringLiteral("Vdn")));
    QImage png(16, 80, QImage::Format_ARGB32);
    png.fill(qRgba(200, 40, 200, 255));
    ASSERT_TRUE(png.save(s + QStringLiteral("Vdn0256/n02.png")));
    tNovaKresbaParametry().ZapisDoSouboru(s + QStringLiteral("Vdn/n02.dat"));
    KresbyRostlin::DefinujNoveKresby(s, 256);
    struct tUvolni {
        ~tUvolni() { KresbyRostlin::Uvolni(); }
    } uvolni;

    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    tDrevina a = KerSKorunouPoradi();
    a.Tva.NovyLetni3D = 2;
    db.WStrom(0, a);
    const tDatabankaPoradi databanka(&db);

    tProjekt projekt;
    projekt.Vykres.NLQ_D3 = true;
    projekt.Vykres.KreslitSolitery = kr_Stinovane;
    tParPerspektivaObj par;
    tRadovaVysadba rada(&projekt);
    rada.OdstranCary();
    const std::vector<tVrchol> v{{-2, 0, 0}, {2, 0, 0}};
    rada.VytvorCaru(2, v.data(), 0xF003);
    rada.Typ = 2;
    rada.Spon = 200;
    rada.r.Rost = 0;
    rada.Kreslit = kr_DleNastaveni;

    tGlPlocha plocha(240, 160);
    const auto kresli = [&](tKresleniRostlin skupiny) {
        projekt.Vykres.KreslitSkupiny = skupiny;
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -70, 0);
        glScaled(30, 30, 30);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Perspektiva = true;
        Kde.Par3D = &par;
        rada.Zobraz_GL(&Kde);
        return plocha.Obraz();
    };
    const QImage koruny = kresli(kr_Stinovane), kresby = kresli(kr_NoveKresby);
    plocha.Vymaz();
    ASSERT_NE(koruny, plocha.Obraz());
    ASSERT_NE(koruny, kresby);
    EXPECT_EQ(kresli(kr_3dModely), kresby);
}

// The scene draws the plants of all its elements nearest the eye first, wherever they stand
// in the element list: two solitary shrubs on the line of sight, listed either way round,
// give the same picture and the same count of samples that passed the depth test, and the
// far shrub, drawn after the near one, passes far fewer samples than it does alone.
TEST(Rostlina3DGl, SceneDrawsPlantsOfAllElementsNearestFirst) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, KerSKorunouPoradi());
    const tDatabankaPoradi databanka(&db);

    constexpr int kW = 160, kH = 120;
    tObjektOpengl gl(kW, kH, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    const tDotazVzorku dotaz;
    ASSERT_TRUE(dotaz.Pripraven());
    tProjekt projekt;
    tParPerspektivaObj par;
    par.VyskaDleTerenu = false;
    par.StredX = 0;
    par.StredY = 0;
    par.StredZ = 1;
    tPlatno kde;
    kde.Projekt = &projekt;
    kde.Perspektiva = true;
    kde.Par3D = &par;
    // Plan y runs away from the eye: the near shrub at 4 m, the far one at 7 m.
    const auto ker = [&](double y) {
        auto *k = new tRostlina(&projekt);
        k->r.Rost = 0;
        k->Move(0, y);
        return k;
    };
    const auto snimek = [&](const std::vector<double> &poradi, GLuint &vzorku) {
        for (const double y : poradi) projekt.VsechnyPrvky.Add(ker(y));
        bool prerusil = false;
        const QRect r(0, 0, kW, kH);
        vzorku = dotaz.Spocti([&] { projekt.Prekresli_GL_Persp(&kde, r, r, r, &par, false, prerusil, 24, nullptr, true); });
        projekt.VsechnyPrvky.FreeObjectsAndClear();
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    };
    GLuint prazdnych = 0, blizky = 0, daleky = 0, blizkyPrvni = 0, dalekyPrvni = 0;
    const QImage prazdno = snimek({}, prazdnych);
    const QImage jenBlizky = snimek({4}, blizky), jenDaleky = snimek({7}, daleky);
    const QImage a = snimek({4, 7}, blizkyPrvni), b = snimek({7, 4}, dalekyPrvni);
    EXPECT_EQ(prazdnych, 0u);
    ASSERT_GT(RozdilObrazu::RuznychPixelu(jenDaleky, prazdno), 100);
    ASSERT_GT(daleky, 100u);
    // The near shrub hides the far one wholly or nearly: the pair looks like the near one.
    EXPECT_LT(RozdilObrazu::RuznychPixelu(a, jenBlizky), RozdilObrazu::RuznychPixelu(jenDaleky, prazdno) / 4);
    EXPECT_EQ(RozdilObrazu::RuznychPixelu(a, b), 0);
    EXPECT_EQ(blizkyPrvni, dalekyPrvni);
    // Drawn after the near shrub, the far one passes under a quarter of its samples alone.
    EXPECT_LT(dalekyPrvni - blizky, daleky / 4);
}

// The drawing's colour setting for plants ("barevně", "bíle", "černobíle") shows on a shrub in
// the 3D view, whatever the elements drawn before it set: white and black-and-white plants
// have no colour left, coloured ones keep their colours.
TEST(Rostlina3DGl, TheColourSettingForPlantsShowsInTheScene) {
    const tRegistrovano<tKrokRegistrace::Projekt> registrace;
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, KerSKorunouPoradi());
    const tDatabankaPoradi databanka(&db);

    constexpr int kW = 160, kH = 120;
    tObjektOpengl gl(kW, kH, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    tProjekt projekt;
    tParPerspektivaObj par;
    par.VyskaDleTerenu = false;
    par.StredX = 0;
    par.StredY = 0;
    par.StredZ = 1;
    tPlatno kde;
    kde.Projekt = &projekt;
    kde.Perspektiva = true;
    kde.Par3D = &par;
    const auto snimek = [&](bool sKerem) {
        if (sKerem) {
            auto *k = new tRostlina(&projekt);
            k->r.Rost = 0;
            k->Move(0, 4);
            projekt.VsechnyPrvky.Add(k);
        }
        bool prerusil = false;
        const QRect r(0, 0, kW, kH);
        projekt.Prekresli_GL_Persp(&kde, r, r, r, &par, false, prerusil, 24, nullptr, true);
        projekt.VsechnyPrvky.FreeObjectsAndClear();
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    };
    struct tPripad {
        const char *nazev;
        tRezimBarev0 rezim;
        bool barevny;
    };
    const tPripad pripady[] = {
        {"barevně", trbStandardni, true},
        {"bíle", trbBila, false},
        {"černobíle", trbSeda, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        projekt.Vykres.BarvyRostliny.Rezim = c.rezim;
        projekt.Vykres.BarvyRostliny.Min = 0;
        projekt.Vykres.BarvyRostliny.Max = 255;
        const QImage prazdno = snimek(false), ker = snimek(true);
        int pixelu = 0, barevnych = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const QColor p = ker.pixelColor(x, y);
                if (p == prazdno.pixelColor(x, y)) continue;
                ++pixelu;
                barevnych += std::max({std::abs(p.red() - p.green()), std::abs(p.green() - p.blue()),
                                       std::abs(p.red() - p.blue())}) > 3;
            }
        ASSERT_GT(pixelu, 300);
        if (c.barevny) {
            EXPECT_GT(barevnych, pixelu / 2);
        } else {
            EXPECT_EQ(barevnych, 0);
        }
    }
}

// Seen from above, the plants of a planting are as wide as the plan draws them: the record's
// width for an avenue, a free hedge and a group (their spacing of 0.25 m does not narrow
// them), a clipped hedge's own width of 0.4 m. A row along plan x through the origin, 100
// pixels a metre; the crowns' extent across the row is measured in the picture's middle column,
// against the same shrub standing alone there (a shaded crown covers a little less than its
// width).
TEST(Rostlina3DGl, PlantingsFromAboveAtTheirWidth) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, KerSKorunouPoradi());  // a shrub of 2 m at full size
    const tDatabankaPoradi databanka(&db);
    tGlPlocha plocha(400, 400);
    tProjekt projekt;
    tParPerspektivaObj par;
    const auto napric = [&](tObjektHT &e) {
        plocha.Vymaz();
        tGlPlocha::ZShora();
        glScaled(100, 100, 100);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Perspektiva = true;
        Kde.Par3D = &par;
        e.Zobraz_GL(&Kde);
        const QImage o = plocha.Obraz();
        int prvni = -1, posledni = -1;
        for (int y = 0; y < o.height(); ++y)
            if (o.pixelColor(o.width() / 2, y) != QColor(Qt::white)) {
                if (prvni < 0) prvni = y;
                posledni = y;
            }
        return prvni < 0 ? 0.0 : (posledni - prvni + 1) / 100.0;
    };
    tRostlina samotny(&projekt);
    samotny.r.Rost = 0;
    const double plna = napric(samotny);
    ASSERT_GT(plna, 1.5);
    struct tPripad {
        const char *nazev;
        uint8_t typ;  // 0 a group planting
        int16_t omezSirka;
        double podil;  // of the shrub's own width of 2 m as its crown is drawn
        double metru;  // else the width itself: a clipped hedge is one mass of its set width
    };
    const tPripad pripady[] = {
        {"avenue", 1, 40, 1, 0},
        {"free hedge", 2, 40, 1, 0},
        {"clipped hedge of 0.4 m", 3, 40, 0, 0.4},
        {"group planting", 0, 40, 1, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::unique_ptr<tObjektHT> e;
        if (c.typ > 0) {
            auto rada = std::make_unique<tRadovaVysadba>(&projekt);
            rada->OdstranCary();
            const std::vector<tVrchol> v{{-1, 0, 0}, {1, 0, 0}};
            rada->VytvorCaru(2, v.data(), 0xF003);
            rada->Typ = c.typ;
            rada->Spon = 25;
            rada->OmezSirka = c.omezSirka;
            rada->r.Rost = 0;
            e = std::move(rada);
        } else {
            // One row of the grid (anchored at the insertion point) inside a thin outline.
            auto s = std::make_unique<tSkupina>(&projekt);
            s->OdstranCary();
            const std::vector<tVrchol> v{{-1, -0.1, 0}, {-1, 0.1, 0}, {1, 0.1, 0}, {1, -0.1, 0}};
            s->VytvorCaru(4, v.data(), 0xF00B);
            s->Spon = 25;
            s->r.Rost = 0;
            e = std::move(s);
        }
        const double sirka = c.metru > 0 ? c.metru : plna * c.podil;
        EXPECT_NEAR(napric(*e), sirka, sirka * 0.06);
    }
}

namespace {
// A terrain of two triangles over a rectangle whose height rises along plan x: z0 + sklon x.
class tSikmyTeren : public tTerenD3 {
public:
    tSikmyTeren(double x1, double y1, double x2, double y2, double z0, double sklon) {
        const double r[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        const int t[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; k < 3; ++k) {
                fT[i].BodyCache[k][0] = r[t[i][k]][0];
                fT[i].BodyCache[k][1] = r[t[i][k]][1];
                fT[i].BodyCache[k][2] = z0 + sklon * r[t[i][k]][0];
            }
            fT[i].Rovina.aa = -sklon;
            fT[i].Rovina.bb = 0;
            fT[i].Rovina.cc = 1;
            fT[i].Rovina.dd = -z0;
        }
    }
    double MinZ() const override { return std::min(fT[0].BodyCache[0][2], fT[0].BodyCache[1][2]); }
    int PocetTrojuhelniku() const override { return 2; }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return fT[i]; }

private:
    tTrojuhelnikD3 fT[2];
};

// The drawing reads this terrain while it stands, and the previous source comes back after.
struct tTerenSceny {
    tTerenSceny(tPlatno &kde, const tTerenD3 *teren)
        : fPuvodni(D3::VymenZdrojTerenu([teren](const void *) { return teren; })), fKde(kde),
          fPuvodniTeren(kde.AktTeren) {
        kde.AktTeren = teren;
    }
    ~tTerenSceny() {
        D3::VymenZdrojTerenu(fPuvodni);
        fKde.AktTeren = fPuvodniTeren;
    }
    std::function<const tTerenD3 *(const void *)> fPuvodni;
    tPlatno &fKde;
    decltype(tPlatno::AktTeren) fPuvodniTeren;
};

bool JeBarvaBgra(const QColor &c, TAlphaColor bgra) {
    return std::abs(c.red() - int((bgra >> 16) & 0xFF)) <= 2 && std::abs(c.green() - int((bgra >> 8) & 0xFF)) <= 2 &&
           std::abs(c.blue() - int(bgra & 0xFF)) <= 2;
}

// A row of the 2 m shrub capped at 1.5 m along plan x from -1.5 m to 1.5 m, its plants 3 m
// apart (one at each end), seen from the side at 100 pixels a metre; the ground (height 0) is
// pixel row 50, plan x 0 the middle column.
struct tRadaZBoku {
    tRadaZBoku() {
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        tDrevina a = KerSKorunouPoradi();
        a.Cha.kListy[0] = 0;  // bare in January: the wall takes the bark's colour
        db->WStrom(0, a);
        databanka = std::make_unique<tDatabankaPoradi>(db.get());
        projekt.Vykres.NLQ_D3 = false;
        projekt.Vykres.AktMesic = 6;
        kde.Projekt = &projekt;
        kde.Co = 1u << zc3D;
        kde.Perspektiva = true;
        kde.Par3D = &par;
    }
    std::unique_ptr<tRadovaVysadba> Rada(uint8_t typ) {
        auto rada = std::make_unique<tRadovaVysadba>(&projekt);
        rada->OdstranCary();
        const std::vector<tVrchol> v{{-1.5, 0, 0}, {1.5, 0, 0}};
        rada->VytvorCaru(2, v.data(), 0xF003);
        rada->Typ = typ;
        rada->Spon = 300;
        rada->r.Rost = 0;
        rada->r.OmezenaVyska = 150;
        return rada;
    }
    QImage Nakresli(tObjektHT &e) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -100, 0);
        glScaled(100, 100, 100);
        e.Zobraz_GL(&kde);
        return plocha.Obraz();
    }
    static QColor Px(const QImage &o, double x, double h) {
        return o.pixelColor(int(std::floor(200 + x * 100)), int(std::floor(50 + h * 100)));
    }
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    std::unique_ptr<tDatabankaPoradi> databanka;
    tGlPlocha plocha{400, 300};
    tProjekt projekt;
    tParPerspektivaObj par;
    tPlatno kde;
};
} // namespace

// Climbers cover their support: seen from the side, a climber row is one unbroken wall from
// the ground up to the plant's height, in the month's foliage colour (the bark's in a month
// without foliage), along the whole line and not beyond it; a free hedge on the same line
// still shows its two plants with the gap between them.
TEST(Rostlina3DGl, ClimberRowIsAWallOfFoliage) {
    tRadaZBoku s;
    const TAlphaColor listy = DrevinyDat::DejBarvuPaletyBgra(57), kura = DrevinyDat::DejBarvuPaletyBgra(40);
    ASSERT_NE(listy, kura);
    struct tPripad {
        const char *nazev;
        uint8_t typ, mesic;
        bool stena;
        TAlphaColor barva;
    };
    const tPripad pripady[] = {
        {"climbers in June", 4, 6, true, listy},
        {"climbers in bare January", 4, 1, true, kura},
        {"free hedge", 2, 6, false, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        s.projekt.Vykres.AktMesic = c.mesic;
        const auto rada = s.Rada(c.typ);
        const QImage o = s.Nakresli(*rada);
        if (c.stena) {
            for (double x = -1.45; x < 1.46; x += 0.05)
                for (const double h : {0.02, 0.75, 1.47})
                    EXPECT_TRUE(JeBarvaBgra(tRadaZBoku::Px(o, x, h), c.barva)) << x << ", " << h;
            for (const double x : {-1.0, 0.0, 1.0}) EXPECT_EQ(tRadaZBoku::Px(o, x, 1.53), QColor(Qt::white)) << x;
            for (const double x : {-1.6, 1.6}) EXPECT_EQ(tRadaZBoku::Px(o, x, 0.75), QColor(Qt::white)) << x;
        } else {
            // Single crowns at the ends, nothing standing between them.
            for (const double x : {-1.5, 1.5}) EXPECT_NE(tRadaZBoku::Px(o, x, 0.5), QColor(Qt::white)) << x;
            for (const double h : {0.02, 0.5, 1.0}) EXPECT_EQ(tRadaZBoku::Px(o, 0, h), QColor(Qt::white)) << h;
        }
    }
}

// A clipped hedge stands as the hedge it is cut to, whatever the species would grow to: a
// tree of 10 m x 6 m planted 3 a metre as a hedge cut to its measured height (or, without
// one, its height limit) and to its set width shows from the side as one unbroken mass
// along the whole line (lengthened by half the width at the ends, as the plan's band) and
// no higher, young in a drawing of sizes in percent (full size) as well as old in a
// realistic one (where a measured height far below the species' size used to count for 0.3
// of its size at that age).
TEST(Rostlina3DGl, ClippedHedgeIsOneMassAtItsSetHeightAndWidth) {
    tRadaZBoku s;
    tDrevina strom = KerSKorunouPoradi();
    strom.Cha.Vzrust = 0;
    strom.Cha.Vyska = 1000;
    strom.Cha.Sirka = 600;
    s.db->WStrom(0, strom);
    struct tPripad {
        const char *nazev;
        bool realna;
        int16_t vek, vyska, omezenaVyska, omezSirka;
        double H, W;  // what the hedge shows, metres
    };
    const tPripad pripady[] = {
        {"young, sizes in percent, measured 1.2 m", false, 2, 120, 0, 60, 1.2, 0.6},
        {"old, realistic, measured 1.2 m", true, 20, 120, 0, 60, 1.2, 0.6},
        // The height limit narrows the plant in the species' proportion: 0.8 x 6 / 10.
        {"measured 1.2 m under a height limit of 0.8 m", true, 20, 120, 80, 60, 0.8, 0.48},
        {"no measured height, height limit 0.8 m", true, 20, 0, 80, 60, 0.8, 0.48},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        s.projekt.Vykres.Realna = c.realna;
        s.projekt.Vykres.PomVelikost = 100;
        s.projekt.Vykres.Stari = 0;
        const auto rada = s.Rada(3);
        rada->Spon = 33;
        rada->OmezSirka = c.omezSirka;
        rada->r.Vek = c.vek;
        rada->r.Vyska = c.vyska;
        rada->r.OmezenaVyska = c.omezenaVyska;
        const QImage o = s.Nakresli(*rada);
        const QColor bila(Qt::white);
        for (double x = -1.45 - c.W / 2; x < 1.46 + c.W / 2; x += 0.05)
            for (const double h : {0.03, c.H / 2, c.H - 0.04}) EXPECT_NE(tRadaZBoku::Px(o, x, h), bila) << x << ", " << h;
        for (double x = -1.5; x < 1.51; x += 0.25) EXPECT_EQ(tRadaZBoku::Px(o, x, c.H + 0.06), bila) << x;
        for (const double x : {-1.56 - c.W / 2, 1.56 + c.W / 2})
            EXPECT_EQ(tRadaZBoku::Px(o, x, c.H / 2), bila) << x;
    }
}

// With detailed 3D plants the wall is covered with the foliage texture: the dark, middle,
// base and light shades of the foliage colour mixed, no other colour; with the drawing's
// textures shown as colours it is plain again.
TEST(Rostlina3DGl, ClimberWallTexturedWithFoliage) {
    tRadaZBoku s;
    s.projekt.Vykres.NLQ_D3 = true;
    int svetlost = KerSKorunouPoradi().Cha.Svetlost;
    const tOdstinyBarvy o = DrevinyDat::PripravOdstinyBarvy(DrevinyDat::DejBarvuPaletyBgra(57), false, svetlost);
    std::vector<TAlphaColor> odstiny;
    for (const int64_t c : {o.Tmava, o.Stredni, o.Zakladni, o.Svetla})
        if (c >= 0) odstiny.push_back(TAlphaColor(c));
    ASSERT_GE(odstiny.size(), 3u);
    const auto rada = s.Rada(4);
    const QImage obraz = s.Nakresli(*rada);
    std::vector<int> pocty(odstiny.size(), 0);
    int bilych = 0, cizich = 0;
    for (int px = 60; px < 340; ++px)
        for (int py = 55; py < 195; ++py) {
            const QColor c = obraz.pixelColor(px, py);
            if (c == QColor(Qt::white)) {
                ++bilych;
                continue;
            }
            const auto i = std::find_if(odstiny.begin(), odstiny.end(), [&](TAlphaColor b) { return JeBarvaBgra(c, b); });
            if (i == odstiny.end()) ++cizich;
            else ++pocty[size_t(i - odstiny.begin())];
        }
    const int vsech = 280 * 140;
    EXPECT_EQ(cizich, 0);
    // The holes of a full plant's texture are rare.
    EXPECT_LT(bilych, vsech / 50);
    // The base shade dominates, and the darker ones show as well.
    EXPECT_GT(pocty[2], vsech / 2);
    EXPECT_GT(pocty[0] + pocty[1], vsech / 20);

    s.projekt.Vykres.TexturyBarvou = true;
    const QImage plna = s.Nakresli(*rada);
    for (double x = -1.45; x < 1.46; x += 0.1)
        EXPECT_TRUE(JeBarvaBgra(tRadaZBoku::Px(plna, x, 0.75), DrevinyDat::DejBarvuPaletyBgra(57))) << x;
}

// A mass of foliage (a clipped hedge, a climbers' wall, a ground cover, a flower bed planted
// as a cover) is drawn in every
// frame of every 3D window. Its texture must not be specified anew in the context's default
// texture each time: the software driver then waits for all the frame drew so far and at
// times crashes in the upload (a garden with a clipped hedge fell over as its perspective
// window opened). The default texture keeps what was put in it, and frame after frame the
// mass shows the same textured foliage.
TEST(Rostlina3DGl, FoliageMassesLeaveTheDefaultTextureAlone) {
    struct tPripad {
        const char *nazev;
        uint8_t typ;  // 0 a group planted as a ground cover
    };
    const tPripad pripady[] = {{"clipped hedge", 3}, {"climbers' wall", 4}, {"ground cover", 0}, {"flower bed as a cover", 5}};
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tRadaZBoku s;
        s.projekt.Vykres.NLQ_D3 = true;
        std::unique_ptr<tObjektHT> e;
        const std::vector<tVrchol> obrys{{-1.5, -1, 0}, {-1.5, 1, 0}, {1.5, 1, 0}, {1.5, -1, 0}};
        if (c.typ == 5) {
            auto z = std::make_unique<tZahon>(&s.projekt);
            z->OdstranCary();
            z->VytvorCaru(4, obrys.data(), 0xF00B);
            z->r.Rost = -1;
            z->r.Vyska = 150;
            z->Pokryv = true;
            e = std::move(z);
        } else if (c.typ != 0) {
            auto rada = s.Rada(c.typ);
            rada->OmezSirka = 60;
            e = std::move(rada);
        } else {
            auto g = std::make_unique<tSkupina>(&s.projekt);
            g->OdstranCary();
            g->VytvorCaru(4, obrys.data(), 0xF00B);
            g->Spon = 150;
            g->r.Rost = 0;
            g->r.OmezenaVyska = 150;
            g->Pokryv = true;
            e = std::move(g);
        }
        // The default texture holds a picture of 2 x 2 texels.
        const std::array<uint8_t, 16> vzor{255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255};
        glBindTexture(GL_TEXTURE_2D, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, vzor.data());
        const QImage prvni = s.Nakresli(*e), druhy = s.Nakresli(*e);
        int listu = 0;
        for (int y = 0; y < prvni.height(); ++y)
            for (int x = 0; x < prvni.width(); ++x) listu += prvni.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(listu, 100 * 50) << "no mass of foliage drawn";
        EXPECT_EQ(RozdilObrazu::RuznychPixelu(prvni, druhy, 0), 0) << "the second frame shows other foliage";
        GLint navazana = -1, sirka = -1, vyska = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &navazana);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &sirka);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &vyska);
        EXPECT_EQ(sirka, 2) << "the foliage went into the default texture";
        EXPECT_EQ(vyska, 2) << "the foliage went into the default texture";
    }
}

// On a terrain rising 0.2 m a metre along the row the wall stands on the terrain and keeps
// the plant's height above it at every point; where the line leaves the terrain (beyond
// plan x 1 m here) it has no ground and no wall.
TEST(Rostlina3DGl, ClimberWallFollowsTheTerrain) {
    tRadaZBoku s;
    const tSikmyTeren teren(-3, -3, 1, 3, 0.4, 0.2);
    const tTerenSceny t(s.kde, &teren);
    const auto rada = s.Rada(4);
    const QImage o = s.Nakresli(*rada);
    const TAlphaColor listy = DrevinyDat::DejBarvuPaletyBgra(57);
    for (double x = -1.45; x < 0.96; x += 0.05) {
        const double zem = 0.4 + 0.2 * x;
        EXPECT_EQ(tRadaZBoku::Px(o, x, zem - 0.03), QColor(Qt::white)) << x;
        for (const double h : {0.03, 0.75, 1.47}) EXPECT_TRUE(JeBarvaBgra(tRadaZBoku::Px(o, x, zem + h), listy)) << x;
        EXPECT_EQ(tRadaZBoku::Px(o, x, zem + 1.53), QColor(Qt::white)) << x;
    }
    for (const double x : {1.1, 1.3})
        for (double h = 0; h < 2.4; h += 0.1) EXPECT_EQ(tRadaZBoku::Px(o, x, h), QColor(Qt::white)) << x << ", " << h;
}

namespace {
// The project's active terrain for height queries: 0.5 m high up to plan x 0, no ground beyond.
class tPolovicniTeren : public tObjektHT, public IVyskaTerenu {
public:
    tPolovicniTeren() : tObjektHT(nullptr) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpTeren; }
    double ZjistiVyskuVBode(int32_t *, bool &chyba, double x, double) const override {
        chyba = x > 0;
        return chyba ? 0 : 0.5;
    }
    double ZjistiSklonVBode(int32_t *, bool &chyba, double x, double) const override {
        chyba = x > 0;
        return 0;
    }
};
} // namespace

// A free hedge whose far plant stands past the terrain's edge: that plant is left out, not
// drawn on the plane of height 0; the near one stands on the terrain, raised with it.
TEST(Rostlina3DGl, PlantingLeavesOutPlantsPastTheTerrainsEdge) {
    tRadaZBoku s;
    const tSikmyTeren teren(-3, -3, 0, 3, 0.5, 0);
    const tTerenSceny t(s.kde, &teren);
    tPolovicniTeren vysky;
    s.projekt.Teren.Add(&vysky);
    s.projekt.Vykres.AktTerenIndex = 0;
    const auto rada = s.Rada(2);
    const QImage o = s.Nakresli(*rada);
    s.projekt.Teren.Remove(&vysky);
    for (const double h : {0.3, 0.5, 1.0}) EXPECT_EQ(tRadaZBoku::Px(o, 1.5, h), QColor(Qt::white)) << h;
    EXPECT_NE(tRadaZBoku::Px(o, -1.5, 0.5 + 0.5), QColor(Qt::white));
}

// A solitary tree stands on the terrain as the plants of a row do: past the terrain's edge it
// is left out; on the terrain it is raised with it, and its own lift above the ground raises it
// further.
TEST(Rostlina3DGl, SolitaryTreeStandsOnTheTerrainOrIsLeftOut) {
    tRadaZBoku s;
    const tSikmyTeren teren(-3, -3, 0, 3, 0.5, 0);
    const tTerenSceny t(s.kde, &teren);
    tPolovicniTeren vysky;
    s.projekt.Teren.Add(&vysky);
    s.projekt.Vykres.AktTerenIndex = 0;
    struct tPripad {
        const char *nazev;
        double x, nadTerenem;
        bool videt;  // seen at all
    };
    const tPripad pripady[] = {
        {"past the edge", 1.5, 0, false},
        {"on the terrain", -1.5, 0, true},
        {"lifted by 1 m", -1.5, 1, true},
    };
    std::vector<int> paty;  // the image row of each seen tree's foot (rows grow with height here)
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tRostlina strom(&s.projekt);
        strom.r.Rost = 0;
        strom.r.OmezenaVyska = 150;
        strom.X = c.x;
        strom.NadTerenem = c.nadTerenem;
        const QImage o = s.Nakresli(strom);
        int pata = -1;
        for (int y = o.height() - 1; y >= 0; --y)
            for (int x = 0; x < o.width(); ++x)
                if (o.pixelColor(x, y) != QColor(Qt::white)) pata = y;
        EXPECT_EQ(pata >= 0, c.videt);
        if (pata >= 0) paty.push_back(pata);
    }
    s.projekt.Teren.Remove(&vysky);
    ASSERT_EQ(paty.size(), 2u);
    // On the terrain the foot stands at its height of 0.5 m; lifted, 100 px (1 m) higher.
    EXPECT_NEAR(paty[0], 50 + 0.5 * 100, 3);
    EXPECT_NEAR(paty[1] - paty[0], 100, 3);
}

// A flower bed of single plants across the terrain's edge (the terrain 0.5 m high up to plan
// x 0), in each month of the year: its plants stand on the terrain in every month, the low
// plants of winter too, and none stands on the plane of height 0 past the edge.
TEST(Rostlina3DGl, FlowerBedPlantsInEveryMonthStandOnlyOnTheTerrain) {
    tRadaZBoku s;
    // A perennial flowering in June, growing from March up to then, 1 m high.
    tDrevina a = Drevina(1, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"), 10);
    a.TrvCha.VyskaOd = a.TrvCha.VyskaDo = 100;
    a.TrvCha.KsMDo = 36;  // plants 0.2 m wide
    a.TrvCha.KvetyMesice[5] = 1;
    s.db->WStrom(0, a);
    const tSikmyTeren teren(-3, -3, 0, 3, 0.5, 0);
    const tTerenSceny t(s.kde, &teren);
    s.kde.Perspektiva = false;  // balls, not pictures
    tZahon zahon(&s.projekt);
    const std::vector<tVrchol> obrys{{-1.5, -0.5, 0}, {-1.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, -0.5, 0}};
    zahon.VytvorCaru(int32_t(obrys.size()), obrys.data(), 0xF00B);
    zahon.r.Rost = 0;
    zahon.r.Vyska = 100;
    zahon.KsNaM2 = 4;
    const TAlphaColor zelena = Barva::ColorNaBgra(Barva::RGB(0, 128, 0));
    zahon.BarvyListuBgra = {zelena, zelena};
    // Pixels that are not the background within plan x from x1 to x2, at any height.
    const auto pocet = [](const QImage &o, double x1, double x2) {
        int n = 0;
        for (int x = int(200 + x1 * 100); x <= int(200 + x2 * 100); ++x)
            for (int y = 0; y < o.height(); ++y) n += o.pixelColor(x, y) != QColor(Qt::white);
        return n;
    };
    for (int mesic = 1; mesic <= 12; ++mesic) {
        SCOPED_TRACE(testing::Message() << "month " << mesic);
        s.projekt.Vykres.AktMesic = int16_t(mesic);
        const QImage o = s.Nakresli(zahon);
        EXPECT_GT(pocet(o, -1.4, -0.3), 0) << "the plants on the terrain vanished";
        EXPECT_EQ(pocet(o, 0.25, 1.6), 0) << "plants stand past the terrain's edge";
        // Those on the terrain stand on it, not below it.
        for (double x = -1.4; x < -0.3; x += 0.05) EXPECT_EQ(tRadaZBoku::Px(o, x, 0.45), QColor(Qt::white)) << x;
    }
}

namespace {
// The project's terrain for height queries: `vyska` metres high at plan x 0, rising `Sklon` a
// metre toward it, no ground beyond.
class tTerenDoOkraje : public tObjektHT, public IVyskaTerenu {
public:
    explicit tTerenDoOkraje(double vyska) : tObjektHT(nullptr), fVyska(vyska) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpTeren; }
    double ZjistiVyskuVBode(int32_t *, bool &chyba, double x, double) const override {
        chyba = x > 0;
        return chyba ? 0 : fVyska + Sklon * x;
    }
    double ZjistiSklonVBode(int32_t *, bool &chyba, double x, double) const override {
        chyba = x > 0;
        return chyba ? 0 : Sklon;
    }
    double Sklon = 0;

private:
    double fVyska;
};

// What the README lets a kind do at the terrain's edge and through the year: garden features,
// fences, walls, arches, trellises and areas stand on the plain ground beside the terrain, a
// footbridge or stairs rest an end there, the walled structures stand at their own base height
// on the terrain and beside it alike; a deciduous single flower is gone in winter.
// Where a kind's foot is, seen from the side more than 0.4 m from the edge on each side of it:
// on the terrain's height, on the plain ground (height 0), or not checked (a flat area, a pole
// too thin to show, a crown overhanging, a field of a fence sloping between a post on the
// terrain and one beside it, a kind at its own base height).
enum tPata : uint8_t { paNic, paTeren, paRovina };
struct tPravidloDruhu {
    const char *trida;
    bool naRovine;     // may stand at height 0 beyond the terrain
    bool zimouNeni;    // not drawn in winter
    tPata naTerenu = paNic, zaOkrajem = paNic;
    // Stands whole at the ground's height at its insertion point, wherever its parts reach: its
    // lowest pixel is that height, on the flat terrain and on the sloped one alike.
    bool naBode = false;
    // Wholly on the flat terrain its lowest pixel is the terrain's height (false: a flat area,
    // seen edge on from the side, or a kind at its own base height).
    bool stojiNaTerenu = true;
    // Leaves out what lies past the edge (plants): only what is more than 0.5 m inside the
    // terrain is compared with the element drawn wholly on it.
    bool vynechava = false;
    // How its height is set where it is not at a point or on a foot (seen from the side an
    // area shows nothing to measure): vyNic not checked beyond the rules above; vyPovrch laid
    // on the ground: it draws in the surface pass on both sides of the edge (whatever any kind
    // draws there lies on the ground, checked for every kind); vyVlastni at its own base height
    // on the terrain and beside it: its top where it is without a terrain.
    enum : uint8_t { vyNic, vyPovrch, vyVlastni } vyska = vyNic;
};
constexpr tPravidloDruhu kPravidla[] = {
    {"tKos", true, false, paNic, paNic, true},
    {"tLampa", true, false, paNic, paNic, true},
    // A bench straddling the edge stands whole at the terrain's height at its point; on a slope
    // its legs reach into the terrain, so that none floats on the downhill side.
    {"tLavicka", true, false, paTeren, paTeren},
    {"tKolotoc", true, false, paNic, paNic, true},
    {"tHoupacka", true, false, paNic, paNic, true},
    // A climbing frame stands on its lowest foot: beside the terrain, the plain ground.
    {"tProlezacka", true, false, paRovina, paRovina},
    {"tSlunecnik", true, false, paNic, paNic, true},
    {"tSusak", true, false, paNic, paNic, true},
    {"tPraporek", true, false, paNic, paNic, true},
    {"tKamen", true, false, paNic, paNic, true},
    {"tPlot", true, false, paNic, paRovina},
    {"tPalisada", true, false, paTeren, paRovina},
    {"tPodezdenyPlot", true, false, paNic, paRovina},
    {"tZidka", true, false, paNic, paRovina},
    {"tObloukProRostliny", true, false, paNic, paNic, true},
    {"tTrelaz", true, false, paTeren, paRovina},
    {"tCesta", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyPovrch},
    {"tPotok", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyPovrch},
    {"tZpevnenaPlocha", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyPovrch},
    {"tJezirko", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyPovrch},
    {"tMustek", true, false, paNic, paRovina},
    // Solid stairs reach down to the terrain's lowest height.
    {"tSchody", true, false, paRovina, paRovina},
    {"tStavba", true, false, paTeren, paTeren},
    // The posts of a gazebo and of a pergola stand on the ground under each of them.
    {"tAltan", true, false, paTeren, paRovina},
    {"tPergola", true, false, paTeren, paRovina},
    {"tJinaStavba", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyVlastni},
    {"tBazen", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyPovrch},
    {"tKasna", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyVlastni},
    {"tPiskoviste", true, false, paNic, paNic, false, false, false, tPravidloDruhu::vyVlastni},
    {"tKvetina", false, true, paNic, paNic, true},
    {"tZahon", false, false, paTeren, paNic, false, true, true},
    {"tRadovaVysadba", false, false, paTeren, paNic, false, true, true},
    {"tSkupina", false, false, paTeren, paNic, false, true, true},
};
// The junction as the user makes it: three 2 m wide paths placed with their ends round it, then
// the junction put among them, which joins their ends and takes its lines between them; raised
// by the given thickness.
void SpojSCestami(tKrizovatka &k, double vyska) {
    tPrvkyOptimalizovane seznam;
    auto *j = new tKrizovatka(nullptr);
    j->SetIdPrvku(1);
    seznam.Add(j);
    const std::vector<std::vector<tVrchol>> cesty = {
        {{-10, 0, 0}, {-2, 0, 0}}, {{10, 0, 0}, {2, 0, 0}}, {{0, -10, 0}, {0, -2, 0}}};
    int32_t id = 1;
    for (const auto &v : cesty) {
        auto *c = new tCesta(nullptr);
        c->SetIdPrvku(++id);
        c->OdstranCary();
        c->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
        c->Sirka = 2;
        seznam.Add(c);
    }
    j->Changed(chPresun, 0, 0);
    const size_t spojenych = j->Cesty.size();
    j->Vyska = vyska;
    k.Assign(j);
    seznam.FreeObjectsAndClear();
    ASSERT_EQ(spojenych, cesty.size());
    ASSERT_GT(k.DejPocetCar(), 0);
}

// The kinds that draw nothing in 3D: texts, dimensions, symbols, lines drawn in the plan,
// irrigation, the views, frames and layouts of printing, the terrain's own parts, underlays, a
// junction alone (it joins paths), a plot boundary (a line only when the settings ask), the
// maker's items and the 3D picture without their catalogue and picture, the slope hatching.
// Those that draw in some state are measured where that state is made: the junction joined to
// paths among the shapes below, the plot boundary's line on and beside the terrain in its own
// test, the 3D picture beside the terrain in the garden features' tests; lines drawn in 3D and
// underlays stand at their own or their file's heights, not on the ground; the maker's items
// need their catalogue's drawing.
constexpr const char *kBez3D[] = {
    "tPopisovePole", "tSeverka", "tKrizovatka", "tIngSite", "tVolnyText", "tPohledPerspektiva", "tMeritko",
    "tHranice", "tPohledAxonometrie", "tMerickaPrimka", "tKotaVykresu", "tObrazekVProjektu",
    "tZavlahaPostrikovac", "tZavlahaPotrubi", "tZavlahaSpojka", "tVlozenyObrazek3D", "tPrurezTerenem",
    "tPrurezTerenemVTisku", "tRuianParcela", "tVlozenyPrvekDxf_Saternus", "tVlozenyPodkladShp", "tKresleniUsecka",
    "tKresleniKruznice", "tKresleniKrivka", "tVlozenyPrvekDxf_Herold", "tKresleniKruhovyOblouk",
    "tSrafovaniSvahu", "tRamecNepravidelny", "tPohledVTisku", "tTeren", "tRozvrzeniTisku", "tOblastTiskuVTisku",
    "tRamec", "tBodTerenu", "tUseckaTerenu", "tTrojuhelnikTerenu",
};
tPravidloDruhu PravidloDruhu(const char *trida) {
    for (const tPravidloDruhu &p : kPravidla)
        if (std::string_view(p.trida) == trida) return p;
    return {trida, false, false, paNic, paNic};
}

// The ways plants may be drawn in 3D: the fast shaded drawing (high quality off), and with high
// quality on each style the drawing settings offer for single plants and plantings.
struct tZpusob {
    const char *nazev;
    bool kvalitne;
    tKresleniRostlin kresleni;
};
constexpr tZpusob kZpusoby[] = {
    {"fast", false, kr_NoveKresby},
    {"shaded", true, kr_Stinovane},
    {"old drawings", true, kr_StareKresby},
    {"3D models", true, kr_3dModely},
    {"new drawings", true, kr_NoveKresby},
};

// Pixels other than the background within the columns [x1, x2) and rows [y1, y2).
int Popredi(const QImage &o, QRgb pozadi, int x1, int x2, int y1, int y2) {
    const QImage rgb = o.format() == QImage::Format_RGB32 ? o : o.convertToFormat(QImage::Format_RGB32);
    x1 = std::max(x1, 0), y1 = std::max(y1, 0), x2 = std::min(x2, rgb.width()), y2 = std::min(y2, rgb.height());
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        const auto *radek = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = x1; x < x2; ++x) n += (radek[x] & 0xFFFFFFu) != (pozadi & 0xFFFFFFu);
    }
    return n;
}

// The height of the lowest pixel drawn in the columns [x1, x2) of a side view whose ground
// (height 0) is the row `zem` at `m` pixels a metre; NaN when nothing is drawn there.
double Spodek(const QImage &o, QRgb pozadi, int x1, int x2, int zem, double m) {
    for (int y = 0; y < o.height(); ++y)
        if (Popredi(o, pozadi, x1, x2, y, y + 1) > 0) return (y - zem) / m;
    return std::nan("");
}

// The height of the highest pixel drawn in the columns [x1, x2) of such a side view; NaN when
// nothing is drawn there.
double Vrsek(const QImage &o, QRgb pozadi, int x1, int x2, int zem, double m) {
    for (int y = o.height() - 1; y >= 0; --y)
        if (Popredi(o, pozadi, x1, x2, y, y + 1) > 0) return (y + 1 - zem) / m;
    return std::nan("");
}

// The lowest and the highest row drawn in the column x; -1 for both when none is.
std::pair<int, int> RadkySloupce(const QImage &o, QRgb pozadi, int x) {
    int dolni = -1, horni = -1;
    for (int y = 0; y < o.height(); ++y)
        if (Popredi(o, pozadi, x, x + 1, y, y + 1) > 0) {
            if (dolni < 0) dolni = y;
            horni = y;
        }
    return {dolni, horni};
}
} // namespace

// Every element kind of the kind table that draws in 3D, in its new shape, wholly on the terrain
// and with the middle of its plan box just inside the terrain's edge, in each month, on a flat
// terrain 1 m high up to plan x 0 and (in June) on one rising to that edge 1 m in 4 m:
// - at the edge it shows at least most of what it shows wholly on the terrain in that month (a
//   kind whose part past the edge went missing fails), and nothing of it stands at height 0 past
//   the edge (seen from the side) unless the README sets the kind down on the plain ground there;
// - its foot stands where the kind's rule says: on the terrain on the terrain's side and on the
//   plain ground past the edge, at the ground's height at its insertion point for a kind standing
//   at one point (on the slope too: a post reaching down below the ground there fails), on the
//   terrain's height wholly on the flat terrain. A fence floating or buried fails.
// A kind draws in 3D when it shows anything in June wholly on the terrain; a kind not listed as
// drawing nothing must. A kind whose new shape runs north to south is turned to cross the edge.
// A kind with plants is swept with a shrub capped at 1.5 m and with a perennial flowering in
// June, 1 m high, each where it draws, in each way plants may be drawn in 3D.
TEST(Rostlina3DGl, EveryKindAtTheTerrainsEdgeInEveryMonth) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk,
                        tKrokRegistrace::Teren, tKrokRegistrace::PodkladyShp,
                        tKrokRegistrace::Geodezie, tKrokRegistrace::PodkladyDxf>
        registrace;
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, KerSKorunouPoradi());
    tDrevina a = Drevina(1, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"), 10);
    a.TrvCha.VyskaOd = a.TrvCha.VyskaDo = 100;
    a.TrvCha.KsMDo = 36;
    a.TrvCha.KvetyMesice[5] = 1;
    db.WStrom(1, a);
    const tDatabankaPoradi databanka(&db);
    tProjekt projekt;
    projekt.Vykres.NLQ_D3 = false;
    constexpr double kTeren = 1.0;
    // The terrains: flat, and rising toward the edge (its lowest height far below the edge's).
    struct tTerenZkousky {
        const char *nazev;
        double sklon;
        std::vector<int> mesice;
    };
    const tTerenZkousky terenyZkousky[] = {{"flat terrain", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                           {"sloped terrain", 0.25, {6}}};
    const tSikmyTeren rovny(-40, -40, 0, 40, kTeren, 0), sikmy(-40, -40, 0, 40, kTeren, 0.25);
    tTerenDoOkraje vysky(kTeren);
    projekt.Teren.Add(&vysky);
    projekt.Vykres.AktTerenIndex = 0;
    tParPerspektivaObj par;
    tPlatno kde;
    kde.Projekt = &projekt;
    kde.Co = (1u << zc3D) | (1u << zcPovrch);
    kde.Perspektiva = false;
    kde.Par3D = &par;
    const tTerenSceny t(kde, &rovny);
    // The ground's height at plan x on the terrain tried.
    double sklon = 0;
    const auto zeme = [&](double x) { return x <= 0 ? kTeren + sklon * x : 0.0; };

    // 40 pixels a metre; from the side the height `dole` is pixel row 60, plan x `stred` the
    // middle column; from above plan (stred, 0) is the middle.
    constexpr int kW = 480, kH = 270, kZem = 60;
    constexpr double kM = 40;
    const QColor pozadi(255, 0, 255);
    const QRgb p = pozadi.rgb();
    tGlPlocha plocha(kW, kH, pozadi);
    const auto nakresli = [&](tObjektHT &e, bool zBoku, double stred, double dole) {
        plocha.Vymaz();
        if (zBoku) {
            tGlPlocha::ZBoku();
            glTranslated(0, kZem - kH / 2.0, 0);
        } else {
            tGlPlocha::ZShora();
        }
        glScaled(kM, kM, kM);
        glTranslated(-stred, -dole, 0);
        e.Zobraz_GL(&kde);
        return plocha.Obraz().convertToFormat(QImage::Format_RGB32);
    };
    // Seen obliquely, 45 degrees down from the south: the point at height h and plan y lands
    // on pixel row kZemSikmo + (h cos 45 + y sin 45) pixels a metre; from above plan y lands on
    // row kH / 2 + y pixels a metre. Columns are plan x in both.
    constexpr double kSikmo = 45;
    constexpr int kZemSikmo = kH / 2;
    const auto nakresliSikmo = [&](tObjektHT &e) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, kZemSikmo - kH / 2.0, 0);
        glRotated(kSikmo, 1, 0, 0);
        glScaled(kM, kM, kM);
        e.Zobraz_GL(&kde);
        return plocha.Obraz().convertToFormat(QImage::Format_RGB32);
    };
    const auto sloupec = [&](double x) { return int(std::floor(kW / 2.0 + x * kM)); };
    // Column by column, more than 15 cm from the edge: the height of the nearest and of the
    // farthest point the element shows there, from the rows they take obliquely and from above
    // (a column cut by the picture's edge is not measured). The nearest must lie at the
    // ground's height there (the terrain's on its side, the plain ground's past the edge), the
    // farthest `tloustka` above it.
    struct tMereni {
        int naTerenu = 0, zaOkrajem = 0, spatne = 0;
        std::string prvni;
    };
    const auto zmer = [&](const QImage &zhora, const QImage &zesikma, double tloustka) {
        const double sn = std::sin(kSikmo * M_PI / 180), cs = std::cos(kSikmo * M_PI / 180);
        tMereni m;
        for (int c = 0; c < kW; ++c) {
            const double x = (c + 0.5 - kW / 2.0) / kM;
            if (std::abs(x) < 0.15) continue;
            const auto [r1, r2] = RadkySloupce(zhora, p, c);
            const auto [s1, s2] = RadkySloupce(zesikma, p, c);
            if (r1 < 0 && s1 < 0) continue;
            if (r1 <= 0 || s1 <= 0 || r2 >= kH - 1 || s2 >= kH - 1) continue;
            (x < 0 ? m.naTerenu : m.zaOkrajem)++;
            for (const auto &[r, s_, cil] :
                 {std::tuple{r1, s1, zeme(x)}, std::tuple{r2, s2, zeme(x) + tloustka}}) {
                const double y = (r + 0.5 - kH / 2.0) / kM;
                const double h = ((s_ + 0.5 - kZemSikmo) / kM - y * sn) / cs;
                if (std::abs(h - cil) > 0.1 && m.spatne++ == 0)
                    m.prvni = "at plan x " + std::to_string(x) + " m it lies at " + std::to_string(h) + " m, not at " +
                              std::to_string(cil) + " m";
            }
        }
        return m;
    };
    const auto radek = [&](double h) { return int(std::floor(kZem + h * kM)); };

    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    QStringList ve3D, bez3D;
    int vykresleni = 0;
    for (int i = 0; i < pocet; ++i) {
        const tDruhPrvku &d = tabulka[i];
        if (!KodyPrvku::NajdiKonstruktor(d.Kod)) continue;
        SCOPED_TRACE(d.Trida);
        std::unique_ptr<tObjektHT> e(VytvorPrvekPodleKodu(d.Kod, &projekt));
        tRostlinaObj *rostliny = nullptr;
        int32_t n = 0;
        e->DejRostlinu(rostliny, n);
        // One plant record (a planting gives its count of plants with it), without mulch: what
        // shows is the plants alone. A kind that takes the plant's height from the element (a
        // single flower) gets 1 m.
        if (rostliny) {
            rostliny->OmezenaVyska = 150;
            rostliny->MulcovaniTloustka = 0;
            if (rostliny->Vyska == 0) rostliny->Vyska = 100;
        }
        // A low wall's top over a terrain lies at its own heights in the terrain's height system:
        // 1 m above this terrain, as the user would set it there.
        if (auto *z = dynamic_cast<tZidka *>(e.get())) z->Base = z->BaseNaKonci = kTeren + 1;
        // So does the base of a kind standing at its own base height: on this terrain's height.
        if (auto *pp = dynamic_cast<tPrvekPudorysu *>(e.get());
            pp && PravidloDruhu(d.Trida).vyska == tPravidloDruhu::vyVlastni)
            pp->Base = kTeren;
        e->PripravObalku();
        // A kind whose new shape runs north to south is turned to run across the edge: else
        // nothing of it would lie on either side of the edge to be seen.
        if (auto *pp = dynamic_cast<tPrvekPudorysu *>(e.get());
            pp && std::abs(e->Obalka.x2 - e->Obalka.x1) < std::abs(e->Obalka.y2 - e->Obalka.y1)) {
            pp->Uhel += M_PI / 2;
            e->PripravObalku();
        }
        const double sx = (e->Obalka.x1 + e->Obalka.x2) / 2, sy = (e->Obalka.y1 + e->Obalka.y2) / 2;
        const double sirka = std::abs(e->Obalka.x2 - e->Obalka.x1);
        // Wholly on the terrain, and with the middle of its box 5 cm inside the edge (a point
        // element stands on the terrain). Wholly on the terrain it is drawn where it is drawn at
        // the edge, its ground's height at its middle where the edge's is.
        const double naTerenu = -sirka / 2 - 8, uOkraje = -0.0625;
        const double x0 = e->GetX() - sx, y0 = e->GetY() - sy;
        const tPravidloDruhu pravidlo = PravidloDruhu(d.Trida);
        bool ve3d = false;
        // A kind with plants is swept in each way the user may have plants drawn in 3D.
        for (const tZpusob &zpusob : rostliny ? std::vector<tZpusob>(std::begin(kZpusoby), std::end(kZpusoby))
                                              : std::vector<tZpusob>{kZpusoby[0]}) {
            SCOPED_TRACE(zpusob.nazev);
            projekt.Vykres.NLQ_D3 = zpusob.kvalitne;
            projekt.Vykres.KreslitSolitery = projekt.Vykres.KreslitSkupiny = zpusob.kresleni;
            // A kind with plants is swept with the shrub and with the perennial, each where it draws.
            for (const int rostlina : rostliny ? std::vector<int>{0, 1} : std::vector<int>{-1}) {
                SCOPED_TRACE(testing::Message() << "plant " << rostlina);
                if (rostliny) rostliny->Rost = int16_t(rostlina);
                // Whether it draws in 3D at all: anything in June wholly on the flat terrain.
                projekt.Vykres.AktMesic = 6;
                sklon = vysky.Sklon = 0;
                e->Move(x0 + naTerenu, y0);
                try {
                    if (Popredi(nakresli(*e, false, naTerenu, 0), p, 0, kW, 0, kH) +
                            Popredi(nakresli(*e, true, naTerenu, 0), p, 0, kW, 0, kH) ==
                        0)
                        continue;
                } catch (...) {
                    ADD_FAILURE() << "drawing failed";
                    continue;
                }
                ve3d = true;
                for (const tTerenZkousky &tz : terenyZkousky) {
                    SCOPED_TRACE(tz.nazev);
                    sklon = vysky.Sklon = tz.sklon;
                    const tTerenSceny ts(kde, tz.sklon == 0 ? &rovny : &sikmy);
                    // Wholly on the terrain: drawn shifted so that its box's middle and the
                    // ground's height there fall where they fall at the edge.
                    const double posun = naTerenu - uOkraje, dole = zeme(naTerenu) - zeme(uOkraje);
                    for (const int mesic : tz.mesice) {
                        SCOPED_TRACE(testing::Message() << "month " << mesic);
                        projekt.Vykres.AktMesic = int16_t(mesic);
                        e->Move(x0 + naTerenu, y0);
                        const double bodNaTerenu = e->GetX();
                        const QImage naTerenuShora = nakresli(*e, false, posun, 0);
                        const QImage naTerenuZBoku = nakresli(*e, true, posun, dole);
                        e->Move(x0 + uOkraje, y0);
                        const double bodUOkraje = e->GetX();
                        const QImage shora = nakresli(*e, false, 0, 0), zBoku = nakresli(*e, true, 0, 0);
                        vykresleni += 4;
                        // What shows: from above and from the side (flat parts show from above,
                        // upright thin ones, a fence, a flag, from the side).
                        // On the slope it shows otherwise from the side wholly on the terrain:
                        // there only the view from above is compared.
                        const int po = pravidlo.vynechava ? sloupec(-0.5) : kW;
                        const int naTerenuShoraPixelu = Popredi(naTerenuShora, p, 0, po, 0, kH);
                        const int naTerenuPixelu =
                            naTerenuShoraPixelu + (tz.sklon == 0 ? Popredi(naTerenuZBoku, p, 0, po, 0, kH) : 0);
                        const int uOkrajePixelu =
                            Popredi(shora, p, 0, po, 0, kH) + (tz.sklon == 0 ? Popredi(zBoku, p, 0, po, 0, kH) : 0);
                        if (pravidlo.zimouNeni && projekt.JeZima()) {
                            EXPECT_EQ(naTerenuPixelu + uOkrajePixelu, 0) << "drawn in winter";
                        } else {
                            EXPECT_GT(Popredi(naTerenuShora, p, 0, kW, 0, kH) + Popredi(naTerenuZBoku, p, 0, kW, 0, kH), 0)
                                << "vanished wholly on the terrain";
                            // A few pixels of slack for a bed's few small plants.
                            EXPECT_GE(uOkrajePixelu, 0.8 * naTerenuPixelu - 5)
                                << "at the edge it shows " << uOkrajePixelu << " pixels, wholly on the terrain "
                                << naTerenuPixelu << ": part of it vanished";
                        }
                        // Past the edge nothing from 1 m below the ground up to 10 cm below the
                        // terrain's edge.
                        int nejnizsi = kH, nejvyssi = -1;
                        for (int y = radek(-1); y < radek(kTeren - 0.1); ++y)
                            if (Popredi(zBoku, p, sloupec(0.1), kW, y, y + 1) > 0) {
                                nejnizsi = std::min(nejnizsi, y);
                                nejvyssi = std::max(nejvyssi, y);
                            }
                        if (!pravidlo.naRovine)
                            EXPECT_LT(nejvyssi, 0) << "stands past the terrain's edge from " << (nejnizsi - kZem) / kM
                                                   << " m to " << (nejvyssi + 1 - kZem) / kM << " m";
                        const double celyNaTerenu = Spodek(naTerenuZBoku, p, 0, kW, kZem, kM) + dole;
                        const double celyUOkraje = Spodek(zBoku, p, 0, kW, kZem, kM);
                        // A kind standing at one point: at the ground's height there.
                        if (pravidlo.naBode && !(pravidlo.zimouNeni && projekt.JeZima())) {
                            EXPECT_NEAR(celyNaTerenu, zeme(bodNaTerenu), 3 / kM)
                                << "wholly on the terrain it floats or reaches below the ground";
                            EXPECT_NEAR(celyUOkraje, zeme(bodUOkraje), 3 / kM)
                                << "at the edge it floats or reaches below the ground";
                        }
                        // Laid on the ground: whatever it draws in the surface pass lies in each
                        // column (more than 15 cm from the edge) at the ground's height there, the
                        // terrain's on its side, the plain ground's past the edge: its height from
                        // where that column's nearest and farthest point shows obliquely and
                        // from above.
                        {
                            const tZobrazitCasti co = kde.Co;
                            kde.Co = 1u << zcPovrch;
                            const QImage povrchShora = nakresli(*e, false, 0, 0);
                            const QImage povrchSikmo = nakresliSikmo(*e);
                            kde.Co = co;
                            vykresleni += 2;
                            const tMereni m = zmer(povrchShora, povrchSikmo, 0);
                            EXPECT_EQ(m.spatne, 0) << "laid on the ground, it lies off the ground's height in "
                                                   << m.spatne << " measurements; first " << m.prvni;
                            if (pravidlo.vyska == tPravidloDruhu::vyPovrch) {
                                EXPECT_GT(m.naTerenu, 0) << "nothing laid on the terrain";
                                EXPECT_GT(m.zaOkrajem, 0) << "nothing laid on the plain ground past the edge";
                            }
                        }
                        // At its own base height (the terrain's, as set above): its top on each side of
                        // the edge that height above where it is without a terrain.
                        if (pravidlo.vyska == tPravidloDruhu::vyVlastni) {
                            const auto teren = kde.AktTeren;
                            kde.AktTeren = nullptr;
                            const QImage bezTerenu = nakresli(*e, true, 0, 0);
                            kde.AktTeren = teren;
                            ++vykresleni;
                            for (const auto &[x1, x2, strana] : {std::tuple{0, sloupec(-0.4), "on the terrain"},
                                                                 std::tuple{sloupec(0.4), kW, "past the edge"}}) {
                                const double bez = Vrsek(bezTerenu, p, x1, x2, kZem, kM);
                                EXPECT_FALSE(std::isnan(bez)) << strana;
                                EXPECT_NEAR(Vrsek(zBoku, p, x1, x2, kZem, kM), bez + kTeren, 3 / kM)
                                    << "its top " << strana << " is not at its own height";
                            }
                        }
                        if (tz.sklon != 0) continue;
                        if (pravidlo.stojiNaTerenu && !(pravidlo.zimouNeni && projekt.JeZima()))
                            EXPECT_NEAR(celyNaTerenu, kTeren, 3 / kM)
                                << "wholly on the terrain its foot floats or is buried";
                        // Where its foot is on each side of the edge (seen from the side): on the
                        // terrain's side it stands on the terrain; past the edge a kind that
                        // follows the ground stands on the plain ground, one standing at a single
                        // point or at its own base keeps that height there too.
                        const double naTer = Spodek(zBoku, p, 0, sloupec(-0.4), kZem, kM);
                        const double zaOkr = Spodek(zBoku, p, sloupec(0.4), kW, kZem, kM);
                        for (const auto &[pata, spodek, strana] :
                             {std::tuple{pravidlo.naTerenu, naTer, "on the terrain"},
                              std::tuple{pravidlo.zaOkrajem, zaOkr, "past the edge"}}) {
                            if (pata == paNic) continue;
                            const double cil = pata == paTeren ? kTeren : 0.0;
                            EXPECT_NEAR(spodek, cil, 3 / kM)
                                << "its foot " << strana << " floats or is buried (NaN: nothing stands there)";
                        }
                    }
                }
            }
        }
        (ve3d ? ve3D : bez3D) << d.Trida;
        const bool maBytBez3D = std::any_of(std::begin(kBez3D), std::end(kBez3D),
                                            [&](const char *t) { return std::string_view(t) == d.Trida; });
        if (ve3d == maBytBez3D)
            ADD_FAILURE() << d.Trida << (ve3d ? " draws in 3D, though listed as drawing nothing"
                                              : " draws nothing in June wholly on the terrain");
    }
    // Shapes the user gives some kinds besides their new one: a path and a paved area raised
    // by a thickness, a bed without plant height under its mulch, a sandpit level with the
    // ground. Each with the middle of its box just inside the edge, on both terrains: its nearest
    // point in each column lies on the ground there, its farthest its thickness above.
    struct tVarianta {
        const char *trida, *nazev;
        double tloustka;
        std::function<void(tObjektHT &)> uprav;
    };
    const tVarianta varianty[] = {
        {"tCesta", "raised path", 0.2, [](tObjektHT &e) { dynamic_cast<tCesta &>(e).Vyska = 0.2; }},
        {"tZpevnenaPlocha", "raised paved area", 0.2, [](tObjektHT &e) { dynamic_cast<tZpevnenaPlocha &>(e).Vyska = 0.2; }},
        {"tZahon", "mulched bed without plant height", 0.06,
         [](tObjektHT &e) {
             auto &z = dynamic_cast<tZahon &>(e);
             z.r.Rost = 1;
             z.r.Vyska = 0;
             z.r.MulcovaniTloustka = 50;
         }},
        // Level with the ground: its sand and its rim lie on it, inside the rim as well as on it.
        {"tPiskoviste", "sandpit level with the ground", 0, [](tObjektHT &e) { dynamic_cast<tPiskoviste &>(e).Vyska = 0; }},
        // A junction draws its surface only between the paths joined to it (alone it has no
        // lines): three paths end round it, flat and raised by a thickness.
        {"tKrizovatka", "junction joined to three paths", 0, [](tObjektHT &e) { SpojSCestami(dynamic_cast<tKrizovatka &>(e), 0); }},
        {"tKrizovatka", "raised junction joined to three paths", 0.2,
         [](tObjektHT &e) { SpojSCestami(dynamic_cast<tKrizovatka &>(e), 0.2); }},
    };
    projekt.Vykres.AktMesic = 6;
    for (const tVarianta &v : varianty) {
        SCOPED_TRACE(v.nazev);
        const tDruhPrvku *d = nullptr;
        for (int i = 0; i < pocet; ++i)
            if (std::string_view(tabulka[i].Trida) == v.trida) d = &tabulka[i];
        ASSERT_NE(d, nullptr);
        std::unique_ptr<tObjektHT> e(VytvorPrvekPodleKodu(d->Kod, &projekt));
        ASSERT_NE(e, nullptr);
        v.uprav(*e);
        e->PripravObalku();
        if (auto *pp = dynamic_cast<tPrvekPudorysu *>(e.get());
            pp && std::abs(e->Obalka.x2 - e->Obalka.x1) < std::abs(e->Obalka.y2 - e->Obalka.y1)) {
            pp->Uhel += M_PI / 2;
            e->PripravObalku();
        }
        e->Move(e->GetX() - (e->Obalka.x1 + e->Obalka.x2) / 2 - 0.0625,
                e->GetY() - (e->Obalka.y1 + e->Obalka.y2) / 2);
        for (const tTerenZkousky &tz : terenyZkousky) {
            SCOPED_TRACE(tz.nazev);
            sklon = vysky.Sklon = tz.sklon;
            const tTerenSceny ts(kde, tz.sklon == 0 ? &rovny : &sikmy);
            const tMereni m = zmer(nakresli(*e, false, 0, 0), nakresliSikmo(*e), v.tloustka);
            vykresleni += 2;
            EXPECT_GT(m.naTerenu, 0) << "nothing on the terrain";
            EXPECT_GT(m.zaOkrajem, 0) << "nothing on the plain ground past the edge";
            EXPECT_EQ(m.spatne, 0) << "off the ground's height in " << m.spatne << " measurements; first " << m.prvni;
        }
    }
    projekt.Teren.Remove(&vysky);
    std::cout << "drawn in 3D: " << ve3D.join(' ').toStdString() << "\nnot in 3D: " << bez3D.join(' ').toStdString()
              << "\n" << vykresleni << " drawings\n";
    // The plants, the areas, the garden features and the structures at least.
    EXPECT_GE(ve3D.size(), 34);
}

// A plot boundary drawn as a line in 3D runs along its whole outline: on the terrain (1 m high
// up to plan x 0) it lies on the terrain, beside it on the plain ground, as areas do; no side
// is left out past the edge.
TEST(Rostlina3DGl, PlotBoundaryLineLiesOnTheTerrainAndBesideIt) {
    tProjekt projekt;
    constexpr double kTeren = 1.0;
    const tSikmyTeren teren(-40, -40, 0, 40, kTeren, 0);
    tParPerspektivaObj par;
    tPlatno kde;
    kde.Projekt = &projekt;
    kde.Co = 1u << zcPovrch;
    kde.Par3D = &par;
    const tTerenSceny t(kde, &teren);
    // 40 pixels a metre; from the side the ground (height 0) is pixel row 60.
    constexpr int kW = 480, kH = 270, kZem = 60;
    constexpr double kM = 40;
    const QColor pozadi(255, 0, 255);
    tGlPlocha plocha(kW, kH, pozadi);
    tHranice h(&projekt);
    h.OdstranCary();
    const std::vector<tVrchol> v{{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
    h.VytvorCaru(int32_t(v.size()), v.data(), 0xF00B);
    h.BarvaMonitorBgra = Barva::PaletaBgra[4];
    const auto nakresli = [&](bool zBoku) {
        plocha.Vymaz();
        if (zBoku) {
            tGlPlocha::ZBoku();
            glTranslated(0, kZem - kH / 2.0, 0);
        } else {
            tGlPlocha::ZShora();
        }
        glScaled(kM, kM, kM);
        h.Zobraz_GL(&kde);
        return plocha.Obraz();
    };
    // Whether anything is drawn within 2 pixels of the pixel (column, row).
    const auto cara = [&](const QImage &o, double sloupec, double radek) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = int(std::floor(sloupec)) + dx, y = int(std::floor(radek)) + dy;
                if (x >= 0 && y >= 0 && x < kW && y < kH && o.pixelColor(x, y) != pozadi) return true;
            }
        return false;
    };
    const QImage shora = nakresli(false), zBoku = nakresli(true);
    for (const double x : {-1.5, -0.5, 0.5, 1.5}) {
        SCOPED_TRACE(x);
        for (const double y : {-1.0, 1.0}) EXPECT_TRUE(cara(shora, kW / 2.0 + x * kM, kH / 2.0 + y * kM)) << y;
        const bool naTerenu = x < 0;
        EXPECT_EQ(cara(zBoku, kW / 2.0 + x * kM, kZem + kTeren * kM), naTerenu);
        EXPECT_EQ(cara(zBoku, kW / 2.0 + x * kM, kZem), !naTerenu);
    }
    for (const double x : {-2.0, 2.0}) EXPECT_TRUE(cara(shora, kW / 2.0 + x * kM, kH / 2.0)) << x;
}

// A perennial without a picture is a ball: before its flowering month it is smaller in width
// as in height, and with "Obtáhnout hrany prvků" the edge pass draws its rim in the outline
// colour over the filled ball, not a mesh in the ball's own colour.
TEST(Rostlina3DGl, FlowerBallGrowsInWidthAndIsOutlinedAtItsRim) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    tDrevina a = Drevina(1, 0, QStringLiteral("Aster amellus"), QStringLiteral("hvězdnice chlumní"), 10);
    a.TrvCha.VyskaOd = a.TrvCha.VyskaDo = 100;
    a.TrvCha.KvetyMesice[5] = 1;  // June
    db.WStrom(0, a);
    const tDatabankaPoradi databanka(&db);
    tProjekt projekt;
    projekt.Vykres.NLQ_D3 = false;
    tKvetina k(&projekt);
    k.r.Rost = 0;
    k.r.Vyska = 150;
    k.PrumerRostliny = 1;
    k.BarvaListuBgra = Barva::ColorNaBgra(Barva::RGB(0, 128, 0));

    // From the side, 100 pixels to the metre, the ground 100 pixels below the centre.
    tGlPlocha plocha(240, 240);
    const auto kresli = [&](int mesic) {
        projekt.Vykres.AktMesic = int16_t(mesic);
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -100, 0);
        glScaled(100, 100, 100);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        k.Zobraz_GL(&Kde);
        return plocha.Obraz();
    };
    const auto px = [&](const QImage &o, double x, double vyska) { return plocha.Px(o, x * 100, vyska * 100 - 100); };
    const struct {
        int mesic;
        double faktor;  // of height and width
    } pripady[] = {{6, 1}, {5, 0.75}, {4, 0.5}};
    for (const auto &c : pripady) {
        const QImage o = kresli(c.mesic);
        const double h = 1.5 * c.faktor, r = 0.5 * c.faktor;
        const std::string co = "month " + std::to_string(c.mesic);
        EXPECT_FALSE(tGlPlocha::Stejna(px(o, 0, h * 0.5), plocha.Pozadi())) << co;
        EXPECT_FALSE(tGlPlocha::Stejna(px(o, r * 0.85, h * 0.5), plocha.Pozadi())) << co;
        EXPECT_TRUE(tGlPlocha::Stejna(px(o, r * 1.15, h * 0.5), plocha.Pozadi())) << co;
        EXPECT_TRUE(tGlPlocha::Stejna(px(o, 0, h * 1.1), plocha.Pozadi())) << co;
    }

    // The scene with the edge pass, outlines in red.
    constexpr int kW = 200, kH = 160;
    tObjektOpengl gl(kW, kH, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    projekt.Vykres.AktMesic = 6;
    projekt.Vykres.Dratene3D = true;
    projekt.Vykres.BarvaObrysu3DBgra = 0xFFFF0000u;
    auto *kvetina = new tKvetina(&projekt);
    kvetina->Assign(&k);
    kvetina->Move(0, 4);
    projekt.VsechnyPrvky.Add(kvetina);
    tParPerspektivaObj par;
    par.VyskaDleTerenu = false;
    par.StredX = 0;
    par.StredY = 0;
    par.StredZ = 0.75;
    tPlatno kde;
    kde.Projekt = &projekt;
    kde.Perspektiva = true;
    kde.Par3D = &par;
    bool prerusil = false;
    const QRect r(0, 0, kW, kH);
    projekt.Prekresli_GL_Persp(&kde, r, r, r, &par, false, prerusil, 24, nullptr, true);
    QImage obraz;
    gl.StahniVysledekRgba(obraz, false);
    projekt.VsechnyPrvky.FreeObjectsAndClear();
    // The ball's pixels: its rows and, in each, its leftmost and rightmost pixel that is not
    // the sky or the ground of the empty scene at the same place.
    int cervenych = 0, cervenychUvnitr = 0, zelenych = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        int vlevo = -1, vpravo = -1;
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            const bool cervena = c.red() > 150 && c.green() < 80 && c.blue() < 80;
            const bool zelena = c.green() > c.red() + 40 && c.green() > c.blue() + 40;
            if (cervena || zelena) {
                if (vlevo < 0) vlevo = x;
                vpravo = x;
            }
            cervenych += cervena;
            zelenych += zelena;
        }
        // Well inside the row's ends no outline shows.
        for (int x = vlevo + 6; vlevo >= 0 && x <= vpravo - 6; ++x) {
            const QColor c = obraz.pixelColor(x, y);
            cervenychUvnitr += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    }
    EXPECT_GT(zelenych, 200);
    EXPECT_GT(cervenych, 20);
    EXPECT_LT(cervenychUvnitr, cervenych / 10);
}

// "Půdní pokryv": a group planting shows as one mass of foliage of the plants' height over its
// whole outline, flat on top and with sides down to the ground, instead of its single plants.
TEST(Rostlina3DGl, GroupAsGroundCoverIsOneRaisedMass) {
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, KerSKorunouPoradi());  // a shrub of 2 m at full size
    const tDatabankaPoradi databanka(&db);
    tProjekt projekt;
    projekt.Vykres.NLQ_D3 = false;
    tSkupina s(&projekt);
    s.OdstranCary();
    const std::vector<tVrchol> v{{-1.5, -1, 0}, {-1.5, 1, 0}, {1.5, 1, 0}, {1.5, -1, 0}};
    s.VytvorCaru(4, v.data(), 0xF00B);
    s.Spon = 150;
    s.r.Rost = 0;
    // From the side, 50 pixels to the metre, the ground 100 pixels below the centre.
    tGlPlocha plocha(300, 300);
    const auto kresli = [&](bool pokryv, bool obrysy = false) {
        s.Pokryv = pokryv;
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glTranslated(0, -100, 0);
        glScaled(50, 50, 50);
        tPlatno Kde;
        Kde.Projekt = &projekt;
        Kde.Co = 1u << zc3D;
        Kde.Dratene3D_obrysy = obrysy;
        s.Zobraz_GL(&Kde);
        return plocha.Obraz();
    };
    const auto px = [&](const QImage &o, double x, double vyska) { return plocha.Px(o, x * 50, vyska * 50 - 100); };
    const QImage pokryv = kresli(true), rostliny = kresli(false);
    // The cover: filled from end to end and from the ground up to the shrubs' 2 m.
    for (const double x : {-1.4, -0.75, 0.0, 0.75, 1.4})
        for (const double h : {0.05, 1.0, 1.9}) {
            EXPECT_FALSE(tGlPlocha::Stejna(px(pokryv, x, h), plocha.Pozadi())) << x << ", " << h;
        }
    EXPECT_TRUE(tGlPlocha::Stejna(px(pokryv, 0, 2.1), plocha.Pozadi()));
    EXPECT_TRUE(tGlPlocha::Stejna(px(pokryv, 1.6, 1), plocha.Pozadi()));
    // Single shrubs stand apart on their trunks: the ground between them is open.
    EXPECT_TRUE(tGlPlocha::Stejna(px(rostliny, -0.75, 0.05), plocha.Pozadi()));
    EXPECT_NE(pokryv, rostliny);
    // In the edge pass the cover keeps the outline colour the pass set.
    glColor3ub(255, 0, 0);
    const QImage obrysy = kresli(true, true);
    int jinych = 0;
    for (int y = 0; y < obrysy.height(); ++y)
        for (int x = 0; x < obrysy.width(); ++x) {
            const QColor c = obrysy.pixelColor(x, y);
            jinych += !tGlPlocha::Stejna(c, plocha.Pozadi()) && !tGlPlocha::Stejna(c, QColor(255, 0, 0));
        }
    EXPECT_EQ(jinych, 0);
}
