// Crowns a few pixels across are gathered and drawn together at the end of the scene's pass
// instead of each with its own state and calls: the perspective window opened by Ctrl+P on the
// sample garden grown to a few thousand plants and seen whole from outside draws them so, with
// the picture of each crown drawn on its own but for the odd edge pixel of a crown a few pixels
// across, also with the sun's shadows; the sample garden seen from its own eye, its plants
// large, keeps every pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "canvas/gl/DavkaTeles.h"
#include "common/Cekani.h"
#include "core/Stream.h"
#include "planview/Pohled3D.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/KodyPrvku.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "shell/ZahradaVHlavnimOkne.h"
#include "planview/gl/KopieRostlin.h"

namespace {

// The 3D windows draw through the X server's OpenGL windows: the offscreen platform has none.
const bool kPlatformaXMaleKoruny = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// The window's next whole frame with the small crowns gathered or each drawn on its own, and
// how many solids the gathering drew in it.
struct tSnimekKorun {
    QImage Obraz;
    size_t Sloucenych = 0;
};

tSnimekKorun SnimekKorun(TZobrazeniPerspForm *f, bool slucovat) {
    D3::SlucovatMalaTelesa = slucovat;
    const size_t predtim = D3::PocetTelesZDavek();
    Snimek3D::tPlocha *gl = ZobrazeniPerspForm::Plocha(f);
    const int snimku = f->PocetSnimku();
    gl->Prekresli();
    EXPECT_EVENTUALLY(f->PocetSnimku() > snimku && f->TextStavu().contains(QStringLiteral("(hotovo)")));
    tSnimekKorun s;
    s.Obraz = gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    s.Sloucenych = D3::PocetTelesZDavek() - predtim;
    D3::SlucovatMalaTelesa = true;
    return s;
}

struct tRozdilObrazu {
    int Pixelu = 0;       // pixels that differ
    int NejvetsiSkupina = 0;  // the most differing pixels that touch one another
};

tRozdilObrazu RozdilObrazu(const QImage &a, const QImage &b) {
    tRozdilObrazu r;
    if (a.size() != b.size()) {
        r.Pixelu = -1;
        return r;
    }
    const auto lisi = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < a.width() && y < a.height() && a.pixel(x, y) != b.pixel(x, y);
    };
    std::vector<char> videny(size_t(a.width()) * size_t(a.height()), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!lisi(x, y)) continue;
            ++r.Pixelu;
            if (videny[size_t(y) * size_t(a.width()) + size_t(x)]) continue;
            // The group of differing pixels that touch this one (the eight neighbours).
            int skupina = 0;
            std::vector<std::pair<int, int>> dalsi = {{x, y}};
            videny[size_t(y) * size_t(a.width()) + size_t(x)] = 1;
            while (!dalsi.empty()) {
                const auto [bx, by] = dalsi.back();
                dalsi.pop_back();
                ++skupina;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = bx + dx, ny = by + dy;
                        if (!lisi(nx, ny) || videny[size_t(ny) * size_t(a.width()) + size_t(nx)]) continue;
                        videny[size_t(ny) * size_t(a.width()) + size_t(nx)] = 1;
                        dalsi.push_back({nx, ny});
                    }
            }
            r.NejvetsiSkupina = std::max(r.NejvetsiSkupina, skupina);
        }
    return r;
}

// The plan's perspective window opened as the user opens it, by Ctrl+P.
TZobrazeniPerspForm *OtevriPerspektivu(THlavniOkno &w, tProjekt &p) {
    auto *plan = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
    EXPECT_NE(plan, nullptr);
    if (!plan) return nullptr;
    w.activateWindow();
    EXPECT_TRUE(Cekani::Aktivni(&w));
    const size_t oken = p.Okna().size();
    QTest::keyClick(plan->PaintBox(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EVENTUALLY(p.Okna().size() == oken + 1);
    auto *f = p.Okna().size() == oken + 1 ? dynamic_cast<TZobrazeniPerspForm *>(p.Okna().back()) : nullptr;
    EXPECT_NE(f, nullptr);
    if (!f) return nullptr;
    EXPECT_TRUE(Cekani::Ukazano(ZobrazeniPerspForm::Plocha(f)));
    EXPECT_EVENTUALLY(f->PocetSnimku() > 0 && f->TextStavu().contains(QStringLiteral("(hotovo)")));
    return f;
}

} // namespace

TEST(MaleKorunyGl, CrownsAFewPixelsAcrossAreDrawnTogetherWithTheSamePicture) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    tProjekt *p = z.Projekt;
    // The garden's plants copied side by side to a few thousand.
    ASSERT_TRUE(KopirujRostlinyVedleSebe(p, 3000));
    // The first look of a project without a perspective: the whole plan from outside.
    {
        tObalka vse;
        p->VsechnyPrvky.DejObalkuVsech(vse);
        auto par = std::make_unique<tParPerspektivaObj>();
        Pohled3D::NaZahradu(*par, vse);
        p->LastPerspDataObj = std::move(par);
    }
    TZobrazeniPerspForm *f = OtevriPerspektivu(w, *p);
    ASSERT_NE(f, nullptr);
    for (const bool stiny : {false, true}) {
        SCOPED_TRACE(stiny ? "with the sun's shadows" : "no shadows");
        // The sun of 16:00 on 22 March, 50 degrees north: the crowns throw their shadows.
        p->Stiny.Akt = stiny;
        p->Stiny.ZSirka = {50, 0};
        p->Stiny.Cas = {16, 0};
        p->Vykres.AktDen = 22;
        p->Vykres.AktMesic = 3;
        const tSnimekKorun spolu = SnimekKorun(f, true), zvlast = SnimekKorun(f, false);
        ASSERT_FALSE(spolu.Obraz.isNull());
        // Most of the plants stand far enough to be a few pixels across.
        EXPECT_GT(spolu.Sloucenych, 1000u);
        EXPECT_EQ(zvlast.Sloucenych, 0u);
        // The gathered faces are the same faces taken through the same matrix, by the program
        // rather than by the driver: the last bit of a coordinate may round otherwise, and a
        // pixel whose centre lies on a crown's edge may fall to the crown or beside it. Such
        // pixels lie alone on the edges of crowns; they are few, and nothing larger (a crown
        // shifted, lit or coloured otherwise, left out) may differ: at most one pixel in a
        // thousand, in groups of at most four touching pixels (the edge of a crown a few pixels
        // across).
        const tRozdilObrazu r = RozdilObrazu(spolu.Obraz, zvlast.Obraz);
        const int pixelu = spolu.Obraz.width() * spolu.Obraz.height();
        EXPECT_LE(r.Pixelu, pixelu / 1000) << r.Pixelu << " of " << pixelu << " pixels differ";
        EXPECT_LE(r.NejvetsiSkupina, 4) << "a group of " << r.NejvetsiSkupina << " differing pixels";
    }
    f->close();
}

TEST(MaleKorunyGl, TheSampleGardensOwnViewKeepsEveryPixel) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    TZobrazeniPerspForm *f = OtevriPerspektivu(*z.Hlavni, *z.Projekt);
    ASSERT_NE(f, nullptr);
    const tSnimekKorun spolu = SnimekKorun(f, true), zvlast = SnimekKorun(f, false);
    ASSERT_FALSE(spolu.Obraz.isNull());
    EXPECT_EQ(RozdilObrazu(spolu.Obraz, zvlast.Obraz).Pixelu, 0);
    f->close();
}
