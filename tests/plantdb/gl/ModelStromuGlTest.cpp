// A grown tree model on real pixels (Mesa), seen from the side: branches up to a size, leaves
// only where the foliage reaches, the bark texture on the branch tubes, and the same pixels
// from an individual read back.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/GlPlocha.h"
#include "common/PruhovanaKura.h"
#include "canvas/DynAxy.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Stream.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuKresleni.h"
#include "plantdb/ModelStromuSnimky.h"
#include "plantdb/ui/ModelStromuEditor.h"
#include <QAction>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QTimer>

namespace {

constexpr float kMeritkoStromu = 200;  // pixels per model unit

struct tStromGl {
    tModelStromuDefinice d;
    tModelStromuJedinec j;
    tStromGl() {
        d.SetAtraktoryPocet(400);
        d.SetPrirustek(0.03f);
        tTvar t{};
        t.Pocet = 2;
        t.x[0] = 60, t.y[0] = 5, t.x[1] = 100, t.y[1] = 50;
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, nullptr, nullptr, 21, 6, 5, t);
    }
};

// Branches brown, leaves green, the tree's base at the bottom centre.
QImage KresliStromGl(tGlPlocha &plocha, tModelStromuJedinec &j, const tModelStromuDefinice &d, float velikost, bool listy) {
    plocha.Vymaz();
    tGlPlocha::ZBoku();
    glTranslatef(0, -100, 0);
    glScalef(kMeritkoStromu, kMeritkoStromu, kMeritkoStromu);
    j.NastavVelikost(velikost, d.SpojovaniVetviKoeficient(), 0.3f);
    tGeneralizedCylinders3D trubky(true);
    tModelStromuVykreslovani v;
    v.Cylindry = &trubky;
    v.MaxVelikost = velikost;
    glColor3ub(120, 60, 0);
    ModelStromuKresleni::GlVykresli(j, v);
    if (listy) {
        d.NastavVykreslovaniListu(v, j.AktualniDelitelVelikosti);
        glColor3ub(0, 200, 0);
        ModelStromuKresleni::GlVykresliOlisteniStabilne(j, v);
    }
    return plocha.Obraz();
}

// The highest row holding a pixel of the colour, -1 for none, and the count. The picture's
// rows count from the bottom, as OpenGL's do.
std::pair<int, int> NejvyssiRadekGl(const QImage &o, const QColor &c) {
    int nejvyssi = -1, pocet = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            if (tGlPlocha::Stejna(o.pixelColor(x, y), c)) {
                ++pocet;
                nejvyssi = std::max(nejvyssi, y);
            }
    return {nejvyssi, pocet};
}

} // namespace

TEST(ModelStromuGl, BranchesStopAtTheSize) {
    tGlPlocha plocha(240, 240);
    tStromGl s;
    const QColor hneda(120, 60, 0);
    const auto [cely, celyPocet] = NejvyssiRadekGl(KresliStromGl(plocha, s.j, s.d, 100, false), hneda);
    const auto [pul, pulPocet] = NejvyssiRadekGl(KresliStromGl(plocha, s.j, s.d, 50, false), hneda);
    ASSERT_GT(celyPocet, 0);
    EXPECT_LT(pulPocet, celyPocet);
    // The highest point drawn at size 50: nodes within it and the tips cut at it.
    float vrchol = 0;
    std::vector<const tModelStromuUzel *> z{s.j.Koren[0].get()};
    while (!z.empty()) {
        const tModelStromuUzel *u = z.back();
        z.pop_back();
        for (const auto &c : u->Potomci) {
            if (c->Velikost <= 50) {
                vrchol = std::max(vrchol, c->PoziceZ);
                z.push_back(c.get());
            } else {
                const float f = (50 - u->Velikost) / (c->Velikost - u->Velikost);
                vrchol = std::max(vrchol, u->PoziceZ + f * (c->PoziceZ - u->PoziceZ));
            }
        }
    }
    // Row r counted from the bottom holds the model height (r - 20) / 200 (the base is 20 rows up).
    EXPECT_NEAR(pul, 20 + vrchol * kMeritkoStromu, 4);
    EXPECT_GT(cely, pul + 10);
}

TEST(ModelStromuGl, LeavesOnlyWithFoliage) {
    tGlPlocha plocha(240, 240);
    tStromGl s;
    const QColor zelena(0, 200, 0);
    s.d.SetMiraOlisteni(0);
    EXPECT_EQ(NejvyssiRadekGl(KresliStromGl(plocha, s.j, s.d, 100, true), zelena).second, 0);
    s.d.SetMiraOlisteni(0.3f);
    const QImage s30 = KresliStromGl(plocha, s.j, s.d, 100, true);
    EXPECT_GT(NejvyssiRadekGl(s30, zelena).second, 100);

    // Read back from its record, the tree draws the same pixels.
    TMemoryStream m;
    s.j.Put(m);
    m.SetPosition(0);
    tModelStromuJedinec zpet;
    zpet.Get(m);
    EXPECT_EQ(KresliStromGl(plocha, zpet, s.d, 100, true), s30);
}

namespace {

// Drawn lit, branches with their texture coordinates, a square section as the 3D views use:
// every lit shade depends on the normals. With a bark material the trunk is textured.
QImage KresliOsvetlenyStromGl(tGlPlocha &plocha, const tModelStromuJedinec &j, const tModelStromuDefinice &d,
                             float velikost, bool pamatovat, const tMaterial *kura = nullptr) {
    plocha.Vymaz();
    tGlPlocha::ZBoku();
    glTranslatef(0, -100, 0);
    glScalef(kMeritkoStromu, kMeritkoStromu, kMeritkoStromu);
    glRotatef(30, 0, 1, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    const GLfloat smer[4] = {0.7f, 0.7f, 0.7f, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    tGeneralizedCylinders3D trubky(true);
    tDynAxyFlt ctverec;
    ctverec.PripravKruznici(0.0f, 0.0f, 0.5f, 4);
    trubky.PouzijTvar(ctverec);
    tModelStromuVykreslovani v;
    v.Cylindry = &trubky;
    v.MaxVelikost = velikost;
    v.Pamatovat = pamatovat;
    glColor3ub(120, 60, 0);
    if (kura) ModelStromuKresleni::PripravKmen(nullptr, kura, Barva::RGB(120, 60, 0), 0.6f, 2, trubky);
    ModelStromuKresleni::GlVykresli(j, v);
    D3::ZapniTextury(false);
    d.NastavVykreslovaniListu(v, j.AktualniDelitelVelikosti);
    glColor3ub(0, 200, 0);
    ModelStromuKresleni::GlVykresliOlisteniStabilne(j, v);
    glDisable(GL_LIGHTING);
    return plocha.Obraz();
}

} // namespace

// A tree drawn from the arrays kept with its individual gives the pixels of one built afresh,
// through a sequence in which a key missing the size, the diameters or the nodes would hand
// back the wrong tree.
TEST(ModelStromuGl, KeptArraysDrawTheSamePixels) {
    tGlPlocha plocha(240, 240);
    tStromGl s;
    s.d.SetMiraOlisteni(0.3f);
    struct tPripad {
        float velikost, prumerKmene;
        int seminko;  // 0: the individual as it stands; else grown again with this seed
    };
    const tPripad pripady[] = {
        {100, 0.3f, 0}, {50, 0.3f, 0},  {100, 0.3f, 0},  // a size drawn before comes from its arrays
        {100, 0.6f, 0},                                   // thicker branches, same size
        {80, 0.6f, 0},  {70, 0.6f, 0},  {60, 0.6f, 0},  {90, 0.6f, 0}, {80, 0.6f, 0},  // more sizes than are kept
        {80, 0.6f, 33},                                   // a new tree in the same individual
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << "size " << p.velikost << ", trunk " << p.prumerKmene << ", seed " << p.seminko);
        if (p.seminko) {
            tModelStromuPripravaJedince g;
            g.PripravCelyModel(s.d, s.j, nullptr, nullptr, p.seminko, 6, 5, tTvar{2, {60, 100}, {5, 50}});
        }
        if (s.j.MinulaVelikost != p.velikost || s.j.PrumeryPro[2] != p.prumerKmene)
            s.j.NastavVelikost(p.velikost, s.d.SpojovaniVetviKoeficient(), p.prumerKmene);
        const QImage cerstvy = KresliOsvetlenyStromGl(plocha, s.j, s.d, p.velikost, false);
        EXPECT_EQ(KresliOsvetlenyStromGl(plocha, s.j, s.d, p.velikost, true), cerstvy);
        // The second time from the kept arrays.
        EXPECT_EQ(KresliOsvetlenyStromGl(plocha, s.j, s.d, p.velikost, true), cerstvy);
        ASSERT_NE(s.j.PametKresleni, nullptr);
    }
    // Diameters the generator left (not set for a size) are never taken from kept arrays.
    tModelStromuPripravaJedince g;
    g.PripravCelyModel(s.d, s.j, nullptr, nullptr, 21, 6, 5, tTvar{2, {60, 100}, {5, 50}});
    EXPECT_EQ(s.j.PametKresleni, nullptr);
    EXPECT_FALSE(s.j.PrumeryZnamy);
    EXPECT_EQ(KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, true), KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, false));
}

// The bark texture on the branch tubes: both stripes show where the plain bark colour has no
// blue at all, and the arrays kept with the individual carry the texture coordinates, so the
// kept drawing is the fresh one pixel for pixel and not the plain one.
TEST(ModelStromuGl, BarkTextureOnTheTubes) {
    tPruhovanaKura kura;
    tGlPlocha plocha(240, 240);
    tVlastniMglTexturyCache textury;
    tStromGl s;
    s.d.SetMiraOlisteni(0);
    s.j.NastavVelikost(100, s.d.SpojovaniVetviKoeficient(), 0.6f);
    const QImage holy = KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, false);
    EXPECT_EQ(tPruhovanaKura::Pruhy(holy).second, 0);
    const QImage cerstvy = KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, false, &kura.material);
    const auto [cervenych, modrych] = tPruhovanaKura::Pruhy(cerstvy);
    EXPECT_GT(cervenych, 100);
    EXPECT_GT(modrych, 100);
    EXPECT_NE(cerstvy, holy);
    EXPECT_EQ(KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, true, &kura.material), cerstvy);
    EXPECT_EQ(KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, true, &kura.material), cerstvy);
    // The plain drawing after the textured one is not taken from the textured arrays.
    EXPECT_EQ(KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, true), KresliOsvetlenyStromGl(plocha, s.j, s.d, 100, false));
}

// A snapshot: opaque exactly where the tree was drawn (alpha from the stencil), the tree
// fitted inside the picture, and the trunk base where the placement says.
TEST(ModelStromuGl, SnapshotAlphaAndPlacement) {
    tStromGl s;
    s.d.SetMiraOlisteni(0.3f);
    tModelStromuSnimek snimek;
    const TColor kura = 0x00205080, list = 0x0000C000;  // red in the low byte
    ASSERT_TRUE(snimek.Vykresli(s.d, s.j, 100, 600, 83, 20, kura, list, true));
    const QImage &o = snimek.fObrazek;
    ASSERT_EQ(o.size(), QSize(256, 256));
    int nepruhlednych = 0, spatnych = 0, naOkraji = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb p = o.pixel(x, y);
            if (qAlpha(p) == 255) {
                ++nepruhlednych;
                if (x == 0 || x == 255 || y == 0 || y == 255) ++naOkraji;
            } else if (qAlpha(p) != 0 || (p & 0xFFFFFF) != 0)
                ++spatnych;  // alpha is all or nothing, and nothing is drawn where it is 0
        }
    EXPECT_GT(nepruhlednych, 500);
    EXPECT_LT(nepruhlednych, 256 * 256 / 2);
    EXPECT_EQ(spatnych, 0);
    EXPECT_EQ(naOkraji, 0);
    // The trunk stands on the base point: opaque just above it, nothing below the crown's top.
    const int bx = int(snimek.fBazeKmeneX * 256), by = 255 - int(snimek.fBazeKmeneY * 256);
    bool kmen = false;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = 1; dy <= 4; ++dy) kmen = kmen || qAlpha(o.pixel(std::clamp(bx + dx, 0, 255), std::clamp(by - dy, 0, 255))) == 255;
    EXPECT_TRUE(kmen);
    EXPECT_GT(snimek.fVyskaVObrazku, 0.5f);
    EXPECT_LT(snimek.fVyskaVObrazku, 1.0f);
    EXPECT_GT(snimek.fSirkaVObrazku, 0.2f);
    // Without a leaf colour no leaf is drawn: fewer opaque pixels, none of the leaf colour.
    tModelStromuSnimek holy;
    ASSERT_TRUE(holy.Vykresli(s.d, s.j, 100, 600, 83, 20, kura, 0, true));
    int holych = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) holych += qAlpha(holy.fObrazek.pixel(x, y)) == 255;
    EXPECT_LT(holych, nepruhlednych);
    EXPECT_GT(holych, 0);
}

// A snapshot draws the trunk in the definition's material when the definition asks for it,
// else in the bark colour; rendered in its own context, it leaves the program's texture
// cache and the shared texture state as they were.
TEST(ModelStromuGl, SnapshotBarkMaterial) {
    tPruhovanaKura kura;
    tStromGl s;
    s.d.MaterialKmene = kura.material;
    const TColor hneda = Barva::RGB(120, 60, 0);
    tMglTexturyCache *programova = &MglTexturyCache();
    D3::TexturaMeritko = 7;
    D3::TexturyZapnuty = true;
    struct tPripad {
        bool pouzitMaterial;
        bool pruhy;
    } const pripady[] = {{false, false}, {true, true}};
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.pouzitMaterial);
        s.d.PouzitMaterialKmene = p.pouzitMaterial;
        tModelStromuSnimek snimek;
        ASSERT_TRUE(snimek.Vykresli(s.d, s.j, 100, 600, 83, 20, hneda, 0, false));
        const auto [cervenych, modrych] = tPruhovanaKura::Pruhy(snimek.fObrazek);
        if (p.pruhy) {
            EXPECT_GT(cervenych, 20);
            EXPECT_GT(modrych, 20);
        } else {
            EXPECT_EQ(modrych, 0);
        }
        EXPECT_EQ(&MglTexturyCache(), programova);
        EXPECT_EQ(D3::TexturaMeritko, 7);
        EXPECT_TRUE(D3::TexturyZapnuty);
    }
    D3::TexturaMeritko = 1;
    D3::TexturyZapnuty = false;
}

// Leaves take their material: a leaf texture whose left half is see-through leaves half of
// each quad out of the picture (the alpha test comes before the stencil), where leaves in the
// plain colour (a material whose texture is missing) fill their quads.
TEST(ModelStromuGl, SnapshotLeavesInTheirMaterial) {
    tPruhovanaKura kura;
    QDir().mkpath(SlozkaTextur + "List");
    QImage list(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) list.setPixel(x, y, x < 8 ? qRgba(0, 0, 0, 0) : qRgba(40, 160, 40, 255));
    ASSERT_TRUE(list.save(SlozkaTextur + "List/Pulka.png"));
    TexturyDat::Textury().PridejList600dpi(204, "Pulka.png", 16);
    tStromGl s;
    s.d.SetMiraOlisteni(0.3f);
    s.d.SetVelikostListuMetry(0.5f);
    const auto nepruhlednych = [&s](int16_t listMaterial, TColor barvaListu) {
        s.d.MaterialListu.SetTextInt(listMaterial);
        tModelStromuSnimek snimek;
        EXPECT_TRUE(snimek.Vykresli(s.d, s.j, 100, 600, 83, 20, Barva::RGB(120, 60, 0), barvaListu, true));
        int n = 0;
        for (int y = 0; y < snimek.fObrazek.height(); ++y)
            for (int x = 0; x < snimek.fObrazek.width(); ++x) n += qAlpha(snimek.fObrazek.pixel(x, y)) == 255;
        return n;
    };
    const int holy = nepruhlednych(204, 0), plne = nepruhlednych(999, Barva::RGB(0, 200, 0)),
              pulene = nepruhlednych(204, Barva::RGB(0, 200, 0));
    EXPECT_GT(plne, holy + 500);
    EXPECT_LT(pulene, plne - 300);
    EXPECT_GT(pulene, holy + 200);
}

// The snapshot cache renders a class once, writes it, and a later run loads the file instead.
TEST(ModelStromuGl, SnapshotCacheRendersOnceAndLoadsLater) {
    tStromGl s;
    const QByteArray hash = s.d.Hash();
    QTemporaryDir slozka;
    int vypocty = 0;
    auto jedinec = [&](const tModelStromuSnimkyCache::tPozadavek &, int32_t) {
        ++vypocty;
        return &s.j;
    };
    tModelStromuSnimkyCache::tPozadavek p;
    p.Definice = &s.d;
    p.HashDefinice = &hash;
    p.Seminko = 21;
    p.BarvaKury = 0x00205080;
    p.IndexKury = 12;
    p.Pomer = 83;
    p.StandardniPomer = 90;
    p.Nadhled = 20;
    p.Tvar = tTvar{2, {60, 100}, {5, 50}};
    p.VyskaCm = 600;
    tModelStromuSnimkyCache prvni;
    prvni.Slozka = slozka.path() + "/";
    prvni.Jedinec = jedinec;
    const tModelStromuSnimek *a = prvni.DejSnimek(p);
    ASSERT_NE(a, nullptr);
    // 84 % falls into the same ratio class as 83 %: the same picture, not drawn again.
    p.Pomer = 84;
    EXPECT_EQ(prvni.DejSnimek(p), a);
    EXPECT_EQ(vypocty, 1);
    EXPECT_TRUE(QFileInfo::exists(ModelStromuSnimky::CestaSnimku(prvni.Slozka, a->fHash)));

    tModelStromuSnimkyCache druhy;
    druhy.Slozka = prvni.Slozka;
    druhy.Jedinec = jedinec;
    const tModelStromuSnimek *b = druhy.DejSnimek(p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(vypocty, 1);
    EXPECT_EQ(b->fObrazek, a->fObrazek);
    EXPECT_FLOAT_EQ(b->fBazeKmeneY, a->fBazeKmeneY);
}

// The tree model editor's preview keeps its surface from frame to frame: a frame on the kept
// surface is the picture the first frame of that size showed, also after a frame of another
// size, and it shows the tree, not only the background.
TEST(ModelStromuGl, EditorPreviewFramesOnTheKeptSurface) {
    QTemporaryDir slozka;
    TModelStromuForm f;
    f.SlozkaUlozeni = slozka.path() + QStringLiteral("/Modely01/");
    f.SlozkyDefinic = {f.SlozkaUlozeni};
    f.tmObnov->stop();
    f.tmOtocNahled->stop();
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("300"));
    f.Jiny(false);
    ASSERT_TRUE(f.AktModelJedinec.JeZadany());
    QOpenGLContext *predtim = QOpenGLContext::currentContext();
    const QImage prvni = f.VykresliNahled(QSize(200, 180));
    int pozadi = 0;
    for (int y = 0; y < prvni.height(); ++y)
        for (int x = 0; x < prvni.width(); ++x) pozadi += prvni.pixel(x, y) == prvni.pixel(0, 0);
    EXPECT_LT(pozadi, prvni.width() * prvni.height() - 100);
    EXPECT_EQ(f.VykresliNahled(QSize(200, 180)), prvni);
    const QImage jina = f.VykresliNahled(QSize(240, 180));
    EXPECT_EQ(jina.size(), QSize(240, 180));
    EXPECT_EQ(f.VykresliNahled(QSize(200, 180)), prvni);
    // The caller's context is current again after every frame.
    EXPECT_EQ(QOpenGLContext::currentContext(), predtim);
}

// The preview follows whatever changes what it shows, however the frames keep their drawing:
// the turn, the foliage switched off and on, the leaf size and the display size; back to what
// it was, it shows the first picture again.
TEST(ModelStromuGl, EditorPreviewFollowsTheTurnTheFoliageAndTheSizes) {
    QTemporaryDir slozka;
    TModelStromuForm f;
    f.SlozkaUlozeni = slozka.path() + QStringLiteral("/Modely01/");
    f.SlozkyDefinic = {f.SlozkaUlozeni};
    f.tmObnov->stop();
    f.tmOtocNahled->stop();
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("300"));
    f.Jiny(false);
    ASSERT_TRUE(f.AktModelJedinec.JeZadany());
    ASSERT_TRUE(f.aZobrazitOlisteni->isChecked());
    const QSize v(200, 180);
    const QImage prvni = f.VykresliNahled(v);
    EXPECT_EQ(f.VykresliNahled(v), prvni);
    f.NahledOtoceni += 40;
    EXPECT_NE(f.VykresliNahled(v), prvni);
    f.NahledOtoceni -= 40;
    EXPECT_EQ(f.VykresliNahled(v), prvni);
    f.aZobrazitOlisteni->trigger();
    EXPECT_NE(f.VykresliNahled(v), prvni);
    f.aZobrazitOlisteni->trigger();
    EXPECT_EQ(f.VykresliNahled(v), prvni);
    struct tPole {
        QLineEdit *e;
        QString jina;
    };
    for (const tPole &p : {tPole{f.Edit("eListVelikost"), QStringLiteral("30")}, tPole{f.eZobrazitVelikost, QStringLiteral("50")}}) {
        ASSERT_NE(p.e, nullptr);
        SCOPED_TRACE(p.e->objectName().toStdString());
        const QString puvodni = p.e->text();
        p.e->setText(p.jina);
        EXPECT_NE(f.VykresliNahled(v), prvni);
        p.e->setText(puvodni);
        EXPECT_EQ(f.VykresliNahled(v), prvni);
    }
}
