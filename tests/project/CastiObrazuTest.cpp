// The plan picture in parts: which parts a repaint draws, what comes from the cache, the
// interruption while the cache is built, the grid, the print layout sheet and guide lines.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Barva.h"
#include "project/CastiObrazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/VodiciCary.h"

namespace {

// A recording canvas that also logs its cache operations and where each primitive went.
class tCanvasSCache : public tZaznamovyCanvas {
public:
    using tZaznamovyCanvas::tZaznamovyCanvas;
    void SetTargetToCache() override {
        Denik << "cache";
        tZaznamovyCanvas::SetTargetToCache();
    }
    void SetTargetToMain() override {
        Denik << "main";
        tZaznamovyCanvas::SetTargetToMain();
    }
    void DrawCacheBitmap() override { Denik << "paste"; }
    void DeleteCache() override {
        Denik << "delete";
        tZaznamovyCanvas::DeleteCache();
    }
    void Line(double x1, double y1, double x2, double y2) override {
        Denik << QStringLiteral("line %1%2").arg(x1).arg(DrawingToCache() ? " (cache)" : "");
        tZaznamovyCanvas::Line(x1, y1, x2, y2);
    }
    QStringList Denik;
};

// An element that draws one short line at its x, so that the log tells which one was drawn.
class tCarovyPrvek : public tTestovaciPrvek {
public:
    explicit tCarovyPrvek(double x) : fX(x) {}
    void Zobraz(tPlatno *kde, double, double, double) override {
        if (kde && kde->UniCanvas) kde->UniCanvas->Line(fX, 0, fX, 1);
    }
    void PripravBBox2D() override {
        BBox2D.x1 = BBox2D.x2 = float(fX);
        BBox2D.y1 = 0;
        BBox2D.y2 = 1;
        BBox2DState = bbsReady;
    }
    double fX;
};

// A window form that is also the object whose input interrupts drawing.
class tOknoQ : public QObject, public IFormularOkna {
public:
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu c) override { Pozadavky.push_back(c); }
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}
    tOkno fOkno;
    std::vector<tCastiObrazu> Pozadavky;
};

class CastiObrazu_ : public ::testing::Test {
protected:
    void SetUp() override {
        fStary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                 [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
        fProjekt = std::make_unique<tProjekt>();
        fOkno.fOkno.Projekt = fProjekt.get();
        fOkno.fOkno.Okno = &fOkno;
        fOkno.fOkno.Prvky = &fProjekt->VsechnyPrvky;
        fOkno.fOkno.Platno = &fPlatno;
        fPlatno.MatOkno = &fOkno.fOkno;
        fCanvas = new tCanvasSCache(&fPlatno);
        fPlatno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(fCanvas));
        fPlatno.fKX = 1;
        fPlatno.fKY = -1;
        fPlatno.PlusX = 200;
        fPlatno.PlusY = 150;
        fPlatno.LimX1 = -200;
        fPlatno.LimX2 = 200;
        fPlatno.LimY1 = -150;
        fPlatno.LimY2 = 150;
        fPlatno.RastrKrat = 1;
    }
    void TearDown() override {
        fProjekt.reset();
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, fStary);
    }
    // Unselected elements at x = 1..n, one selected element at x = -50.
    void PridejPrvky(int n) {
        for (int i = 1; i <= n; ++i) fProjekt->VsechnyPrvky.Add(new tCarovyPrvek(i), false);
        auto *v = new tCarovyPrvek(-50);
        v->Sel = 1;
        fProjekt->VsechnyPrvky.Add(v, false);
    }
    bool Prekresli(tCastiObrazu od, bool smiPrerusit = false) {
        bool prerusil = false;
        CastiObrazu::PrekresliNove(*fProjekt, &fPlatno, od, QRect(0, 0, 400, 300), smiPrerusit, prerusil, nullptr,
                                   false, false, 100, false, true);
        return prerusil;
    }

    tTvurceZaznamu fStary;
    std::unique_ptr<tProjekt> fProjekt;
    tPlatno fPlatno;
    tCanvasSCache *fCanvas = nullptr;
    tOknoQ fOkno;
};

} // namespace

TEST_F(CastiObrazu_, CastMimoSeznamPrekresliVse) {
    PridejPrvky(2);
    fCanvas->SetCacheContent(coPrvkyVybrane);  // whatever the cache held is dropped
    Prekresli(coVykopy);                        // not a part of a plan
    EXPECT_EQ(fCanvas->Denik, (QStringList{"delete", "line 1", "line 2", "line -50"}));
    EXPECT_EQ(fCanvas->CacheContent(), coPrazdnaPlocha);
}

TEST_F(CastiObrazu_, OdVybranychStaviCacheAPakJiJenVklada) {
    PridejPrvky(2);
    Prekresli(coPrvkyVybrane);
    EXPECT_EQ(fCanvas->Denik,
              (QStringList{"cache", "line 1 (cache)", "line 2 (cache)", "main", "paste", "line -50"}));
    EXPECT_EQ(fCanvas->CacheContent(), coPrvkyNevybrane);

    // The next repaint of the selection draws no unselected element.
    fCanvas->Denik.clear();
    Prekresli(coPrvkyVybrane);
    EXPECT_EQ(fCanvas->Denik, (QStringList{"paste", "line -50"}));

    // A cache holding everything below coPopredi: only pasted.
    fCanvas->SetCacheContent(coTazeni);
    fCanvas->Denik.clear();
    Prekresli(coPopredi);
    EXPECT_EQ(fCanvas->Denik, QStringList{"paste"});

    // A cache that holds too much is built anew from the bottom.
    fCanvas->Denik.clear();
    Prekresli(coPrvkyVybrane);
    EXPECT_EQ(fCanvas->Denik,
              (QStringList{"cache", "line 1 (cache)", "line 2 (cache)", "main", "paste", "line -50"}));
}

TEST_F(CastiObrazu_, CacheSeDoplniOdSveHranice) {
    PridejPrvky(1);
    fCanvas->SetCacheContent(coRastrPodPrvky);
    Prekresli(coPrvkyVybrane);
    // The old cache is pasted into the new picture and only the parts above it are drawn.
    EXPECT_EQ(fCanvas->Denik, (QStringList{"cache", "paste", "line 1 (cache)", "main", "paste", "line -50"}));
}

TEST_F(CastiObrazu_, PreruseniPriStavbeCacheJiNecha) {
    PridejPrvky(40);
    QCoreApplication::postEvent(&fOkno, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    const bool prerusil = Prekresli(coPrvkyVybrane, true);
    EXPECT_TRUE(prerusil);
    EXPECT_EQ(fCanvas->CacheContent(), coPrazdnaPlocha);
    EXPECT_LT(fCanvas->Denik.count(QStringLiteral("line")), 40);
    EXPECT_FALSE(fCanvas->Denik.contains(QStringLiteral("line -50")));
    EXPECT_FALSE(fCanvas->DrawingToCache());
    QCoreApplication::processEvents();

    // Already interrupted: nothing happens.
    fCanvas->Denik.clear();
    bool jiz = true;
    CastiObrazu::PrekresliNove(*fProjekt, &fPlatno, coPozadi, QRect(0, 0, 400, 300), true, jiz, nullptr, false,
                               false, 100, false, true);
    EXPECT_TRUE(fCanvas->Denik.isEmpty());

    // The next paint without input rebuilds the cache.
    Prekresli(coPrvkyVybrane, true);
    EXPECT_EQ(fCanvas->CacheContent(), coPrvkyNevybrane);
}

TEST_F(CastiObrazu_, NevybranePrvkyMimoOblastSeNekresli) {
    fProjekt->VsechnyPrvky.Add(new tCarovyPrvek(150), false);
    fProjekt->VsechnyPrvky.Add(new tCarovyPrvek(500), false);  // beyond the right edge
    Prekresli(coPozadi);
    EXPECT_EQ(fCanvas->Denik, QStringList{"line 150"});
}

// The view reaches out by a handle's size as well as by a plan unit: an element whose box ends
// within that reach may have a handle, which keeps its size on screen, showing at the edge.
TEST_F(CastiObrazu_, OblastSahaOVelikostSymbolu) {
    fPlatno.ZakladniVelikostSymbolu = 6;
    for (const double x : {206.5, 207.5, -206.5, -207.5}) fProjekt->VsechnyPrvky.Add(new tCarovyPrvek(x), false);
    Prekresli(coPozadi);
    EXPECT_EQ(fCanvas->Denik, (QStringList{"line 206.5", "line -206.5"}));
    // A size that is no number reaches nowhere.
    fCanvas->Denik.clear();
    fPlatno.ZakladniVelikostSymbolu = std::nan("");
    Prekresli(coPozadi);
    EXPECT_TRUE(fCanvas->Denik.isEmpty()) << fCanvas->Denik.join(", ").toStdString();
}

TEST_F(CastiObrazu_, VodiciCaryPulovouPruhlednosti) {
    auto *cary = VodiciCary::DejProjektu(fProjekt.get());
    auto h = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    h->NastavStred(0, 10);
    cary->Add(std::move(h));
    bool prerusil = false;
    CastiObrazu::VykresliCast(*fProjekt, &fPlatno, coVodiciCary, zoPudorys, QRect(0, 0, 400, 300), false, prerusil,
                              nullptr, false, false, 100, false);
    const auto l = fCanvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FLOAT_EQ(l[0].Kryti, 0.5f);
    EXPECT_FLOAT_EQ(fCanvas->Opacity(), 1.0f);
}

TEST_F(CastiObrazu_, VyvolejPrekresleniVsechOken) {
    fProjekt->PridejOkno(&fOkno);
    tOknoQ druhe;
    fProjekt->PridejOkno(&druhe);
    CastiObrazu::VyvolejPrekresleniVsech(*fProjekt, coPrvkyVybrane);
    EXPECT_EQ(fOkno.Pozadavky, std::vector<tCastiObrazu>{coPrvkyVybrane});
    EXPECT_EQ(druhe.Pozadavky, std::vector<tCastiObrazu>{coPrvkyVybrane});
    fProjekt->OdeberOkno(&druhe);
    fProjekt->OdeberOkno(&fOkno);
}

// ---- grid ----

namespace {
struct tRastrPripad {
    const char *nazev;
    double velikost;
    uint8_t zobr;
    double otoceni;
    uint8_t odlisit;
};
} // namespace

TEST_F(CastiObrazu_, RastrCary) {
    auto kresli = [&](const tRastrPripad &c) {
        fCanvas->Vymaz();
        fProjekt->Rastr.Velikost = c.velikost;
        fProjekt->Rastr.Zobr = c.zobr;
        fProjekt->Rastr.OtoceniStupne = c.otoceni;
        fProjekt->Rastr.Odlisit = c.odlisit;
        fProjekt->Rastr.BarvaBgra = 0xFF0000FFu;   // red
        fProjekt->Rastr.Barva2Bgra = 0xFF00FF00u;  // green
        CastiObrazu::KresliRastr(*fProjekt, &fPlatno, QRect(0, 0, 400, 300), 100);
        return fCanvas->Druhu(QStringLiteral("Line"));
    };
    EXPECT_TRUE(kresli({"velikost 0", 0, 3, 0, 0}).empty());
    EXPECT_TRUE(kresli({"vypnuto", 10, 0, 0, 0}).empty());

    // 400 x 300 pixels at 1 px per unit, step 10: 41 vertical and 31 horizontal lines.
    const auto kladny = kresli({"krok 10", 10, 3, 0, 0});
    EXPECT_EQ(kladny.size(), 41u + 31u);
    const auto zaporny = kresli({"krok -10", -10, 3, 0, 0});
    ASSERT_EQ(zaporny.size(), kladny.size());
    for (size_t i = 0; i < kladny.size(); ++i) EXPECT_EQ(zaporny[i].Body, kladny[i].Body);

    // Emphasis: every 5th or every 10th line in the second colour.
    for (auto [odlisit, kazda] : {std::pair{1, 5}, std::pair{2, 10}}) {
        const auto l = kresli({"zvyrazneni", 10, 2, 0, uint8_t(odlisit)});
        int zvyraznenych = 0;
        for (const auto &z : l) {
            const bool svisla = z.Body[0].x() == z.Body[1].x();
            const double planova = svisla ? z.Body[0].x() - 200 : 150 - z.Body[0].y();
            const long index = std::lround(planova / 10);
            const bool ma = index % kazda == 0;
            EXPECT_EQ(z.Pero == 0xFF00FF00u, ma) << planova;
            EXPECT_EQ(z.StylPera, psDash);
            zvyraznenych += ma;
        }
        EXPECT_GT(zvyraznenych, 0);
    }

    // Turned by 45 degrees, every line runs from edge to edge of the window.
    const auto otocene = kresli({"45 stupnu", 10, 3, 45, 0});
    ASSERT_FALSE(otocene.empty());
    for (const auto &z : otocene)
        for (const QPointF &b : z.Body) {
            const bool naOkraji = std::fabs(b.x()) < 1e-3 || std::fabs(b.x() - 400) < 1e-3 ||
                                  std::fabs(b.y()) < 1e-3 || std::fabs(b.y() - 300) < 1e-3;
            EXPECT_TRUE(naOkraji) << b.x() << "," << b.y();
        }
    EXPECT_GT(otocene.size(), 45u);
}

TEST_F(CastiObrazu_, RastrTiskSirkyATecky) {
    auto &r = fProjekt->Rastr;
    r.Velikost = 1;
    r.Zobr = 3;
    r.Odlisit = 2;
    r.TiskTloustkaCaryMikron = 300;
    r.TiskTloustkaCary2Mikron = 600;
    fPlatno.Tisk = true;
    fPlatno.Projekt = fProjekt.get();  // thick lines come from the project's settings
    // 1 px per metre; at 1:10000 a 300 um line is 3 m on paper, so the step grows to 10 m,
    // then to 100 m for the 6 m line (0.3 x 10 < 6).
    CastiObrazu::KresliRastr(*fProjekt, &fPlatno, QRect(0, 0, 400, 300), 10000);
    const auto l = fCanvas->Druhu(QStringLiteral("Line"));
    ASSERT_FALSE(l.empty());
    for (const auto &z : l) {
        const bool svisla = z.Body[0].x() == z.Body[1].x();
        const double planova = svisla ? z.Body[0].x() - 200 : 150 - z.Body[0].y();
        EXPECT_NEAR(std::fmod(std::fabs(planova), 100), 0, 1e-6);
        EXPECT_FLOAT_EQ(z.SirkaPera, std::lround(planova / 100) % 10 == 0 ? 6.0f : 3.0f);
    }

    // Dots of diameter 0 on a tiny step do not loop for ever: the step grows until the
    // picture holds a bounded number of dots.
    fCanvas->Vymaz();
    r.Zobr = 1;
    r.Velikost = 1e-9;
    r.TiskPrumerTecek = 0;
    r.TiskPrumerTecek2 = 0;
    CastiObrazu::KresliRastr(*fProjekt, &fPlatno, QRect(0, 0, 400, 300), 100);
    const auto elipsy = fCanvas->Druhu(QStringLiteral("Ellipse"));
    EXPECT_GT(elipsy.size(), 0u);
    EXPECT_LE(double(elipsy.size()), CastiObrazu::kMaxTecekRastru * 1.1);
}

TEST_F(CastiObrazu_, RastrTeckyNaObrazovce) {
    auto &r = fProjekt->Rastr;
    r.Velikost = 50;
    r.Zobr = 1;
    r.Odlisit = 1;
    r.OdlisitVelikosti = true;
    CastiObrazu::KresliRastr(*fProjekt, &fPlatno, QRect(0, 0, 400, 300), 100);
    // 9 columns x 7 rows (x -200..200, y -150..150 by 50)
    const auto body = fCanvas->Druhu(QStringLiteral("Point")), body5 = fCanvas->Druhu(QStringLiteral("Point5"));
    EXPECT_EQ(body.size() + body5.size(), 9u * 7u);
    // Emphasised where the row or the column index is a multiple of 5: x = 0 or y = 0.
    for (const auto &b : body5) {
        const double x = b.Body[0].x() - 200, y = 150 - b.Body[0].y();
        EXPECT_TRUE(std::lround(x / 50) % 5 == 0 || std::lround(y / 50) % 5 == 0);
    }
    EXPECT_EQ(body5.size(), 9u + 7u - 1u);
}

// ---- print layout sheet ----

namespace {
class tListTest : public tTestovaciPrvek, public IRozvrzeniKresleni, public IVlastnikVodicichCar {
public:
    tListTest(double w, double h, bool a4) : fW(w), fH(h), fA4(a4) {}
    double DejSirkuMm() const override { return fW; }
    double DejVyskuMm() const override { return fH; }
    bool ZobrazitHraniceA4() const override { return fA4; }
    tVodiciCary *DejVodiciCary() override { return &fCary; }
    double fW, fH;
    bool fA4;
    tVodiciCary fCary;
};
} // namespace

TEST_F(CastiObrazu_, ListRozvrzeniPruhyASkladyA4) {
    struct {
        double w, h;
        int pruhu, svislychSkladu, vodorovnychSkladu;
    } pripady[] = {
        {200, 200, 4, 0, 0},   // narrower than 210 mm: no vertical fold
        {420, 250, 2, 1, 0},   // exactly 420 mm: one fold at 210 mm; wider than the window
        {1000, 1000, 0, 4, 3}, // larger than the window: no strips
    };
    for (const auto &c : pripady) {
        tListTest list(c.w, c.h, true);
        fCanvas->Vymaz();
        fPlatno.AktRT = &list;
        bool prerusil = false;
        CastiObrazu::VykresliCast(*fProjekt, &fPlatno, coPozadiRozvrzeniTisku, zoRozvrzeniTisku,
                                  QRect(0, 0, 400, 300), false, prerusil, nullptr, false, false, 100, true);
        fPlatno.AktRT = nullptr;
        EXPECT_EQ(int(fCanvas->Druhu(QStringLiteral("Polygon")).size()), c.pruhu) << c.w;
        int svisle = 0, vodorovne = 0;
        for (const auto &l : fCanvas->Druhu(QStringLiteral("Line"))) {
            if (l.StylPera != psDash) continue;
            if (l.Body[0].x() == l.Body[1].x()) {
                ++svisle;
                if (c.w == 420) {
                    EXPECT_DOUBLE_EQ(l.Body[0].x(), 200);  // plan x = 210 - 210
                }
            } else {
                ++vodorovne;
            }
        }
        EXPECT_EQ(svisle, c.svislychSkladu) << c.w;
        EXPECT_EQ(vodorovne, c.vodorovnychSkladu) << c.w;
        EXPECT_EQ(fCanvas->XXPen.Style(), psSolid);
    }
}

TEST_F(CastiObrazu_, RozvrzeniKresliSveVodiciCaryANeRastr) {
    tListTest list(100, 100, false);
    auto v = std::make_unique<tVodiciCaraSvislaPrimka>();
    v->NastavStred(30, 0);
    list.fCary.Add(std::move(v));
    auto h = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    VodiciCary::DejProjektu(fProjekt.get())->Add(std::move(h));  // the plan's line is not shown
    fProjekt->Rastr.Velikost = 10;
    fProjekt->Rastr.Zobr = 3;
    fOkno.fOkno.Info.fZobrazitCasti.NastavProRozvrzeniTisku();
    bool prerusil = false;
    CastiObrazu::PrekresliRTNove(*fProjekt, &fPlatno, coPozadi, QRect(0, 0, 400, 300), &list, false, prerusil);
    int svisle = 0;
    for (const auto &l : fCanvas->Druhu(QStringLiteral("Line"))) {
        EXPECT_FLOAT_EQ(l.Kryti, 0.5f);  // only the guide line, no grid
        svisle += l.Body[0].x() == 230;
    }
    EXPECT_EQ(svisle, 1);
}
