// Plants wholly outside the perspective window's picture are left out of its frame: the sample
// garden's perspective window, opened by Ctrl+P in the plan and turned by Ctrl and the arrow
// keys as the user turns it, shows the same pixels as with every plant drawn, also with the sun's shadows
// (a plant beside the picture throws its shadow into it), and draws fewer crowns where part of
// the garden lies behind the eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <QTest>
#include <vector>

#include "canvas/gl/Zaber.h"
#include "common/Cekani.h"
#include "plantdb/Koruna3D.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "shell/ZahradaVHlavnimOkne.h"

namespace {

// The 3D windows draw through the X server's OpenGL windows: the offscreen platform has none.
const bool kPlatformaXZaber = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// The window's next whole frame, and how many crowns it drew.
struct tSnimekZaberu {
    QImage Obraz;
    size_t Korun = 0;
};

tSnimekZaberu SnimekZaberu(TZobrazeniPerspForm *f, bool vynechat, bool pocitatKoruny) {
    D3::VynechatMimoZaber = vynechat;
    std::vector<DrevinyDat::tZaznamKoruny> koruny;
    if (pocitatKoruny) DrevinyDat::ZaznamKorun() = &koruny;
    Snimek3D::tPlocha *gl = ZobrazeniPerspForm::Plocha(f);
    const int snimku = f->PocetSnimku();
    gl->Prekresli();
    EXPECT_EVENTUALLY(f->PocetSnimku() > snimku && f->TextStavu().contains(QStringLiteral("(hotovo)")));
    tSnimekZaberu s;
    s.Obraz = gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    DrevinyDat::ZaznamKorun() = nullptr;
    D3::VynechatMimoZaber = true;
    s.Korun = koruny.size();
    return s;
}

// Pixels that differ between two pictures of one size (-1: the sizes differ).
int RozdilnychPixelu(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(RostlinyMimoZaberGl, TheSampleGardenLooksTheSameWithThePlantsOutsideThePictureLeftOut) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    tProjekt *p = z.Projekt;
    auto *plan = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
    ASSERT_NE(plan, nullptr);
    w.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&w));
    const size_t oken = p->Okna().size();
    QTest::keyClick(plan->PaintBox(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EVENTUALLY(p->Okna().size() == oken + 1);
    auto *f = dynamic_cast<TZobrazeniPerspForm *>(p->Okna().back());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Cekani::Ukazano(ZobrazeniPerspForm::Plocha(f)));
    ASSERT_EVENTUALLY(f->PocetSnimku() > 0);

    bool nekdeVynechal = false;
    for (const bool stiny : {false, true}) {
        // The sun of 12:00 on 22 March, 50 degrees north, throws its shadows north.
        p->Stiny.Akt = stiny;
        p->Stiny.ZSirka = {50, 0};
        p->Stiny.Cas = {int16_t(stiny ? 16 : 12), 0};
        p->Vykres.AktDen = 22;
        p->Vykres.AktMesic = 3;
        // A turn of the view round the eye: a quarter at a time by the arrow key.
        for (int ctvrt = 0; ctvrt < 4; ++ctvrt) {
            SCOPED_TRACE(testing::Message() << (stiny ? "with shadows" : "no shadows") << ", quarter " << ctvrt);
            const tSnimekZaberu vynechane = SnimekZaberu(f, true, false);
            const tSnimekZaberu vse = SnimekZaberu(f, false, false);
            ASSERT_FALSE(vynechane.Obraz.isNull());
            EXPECT_EQ(RozdilnychPixelu(vynechane.Obraz, vse.Obraz), 0);
            const size_t korunVynechane = SnimekZaberu(f, true, true).Korun, korunVse = SnimekZaberu(f, false, true).Korun;
            EXPECT_LE(korunVynechane, korunVse);
            EXPECT_GT(korunVse, 0u);
            nekdeVynechal = nekdeVynechal || korunVynechane < korunVse;
            w.NastavAktivniOkno(f);
            // Nine presses of Ctrl+Left, 10 degrees each, turn the view by a quarter.
            const double otoceni = f->Parametry()->Otoceni;
            for (int i = 0; i < 9; ++i) QTest::keyClick(f, Qt::Key_Left, Qt::ControlModifier);
            EXPECT_NE(f->Parametry()->Otoceni, otoceni);
            Cekani::Obehni();
        }
    }
    EXPECT_TRUE(nekdeVynechal) << "no turn of the view left a plant out";
    f->close();
}
