// Camera views and the 3D view in a layout: their records read from hand-written bytes on
// both sides of the version gates and written back unchanged, the element and its view
// data kept in step through every kind of change, and the layout item's lookup of its view.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>

#include "PomocneTisku.h"
#include "common/Registrovano.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "canvas/PlatnoDat.h"
#include "common/ZaznamovyCanvas.h"
#include "elements/landscape/KresbaNaObraz.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Vrstvy.h"
#include "project/KodyPrvku.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

namespace {

class PohledyKameryPrvky : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::Tisk> registrace;
    void TearDown() override { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

bool NovaVerze(int v) { return v >= 6090; }

// The base and name of a view in the form of the version: ANSI text before 4900.
void ZakladPohledu(tBajtyTisku &b, int v, int32_t id, double x, double y, double uhel, bool poradi) {
    if (NovaVerze(v)) b.Zaklad(id, 2, x, y, uhel);
    else b.I32(id).I16(2).U8(0).F64(x).F64(y).F64(uhel).U8(3).U8(1).F64(0).F64(0);
    if (v < 4900) b.Ansi("Zahrada");
    else b.Text(QStringLiteral("Zahrada"));
    if (poradi) b.I32(7);
}

void Mlha(tBajtyTisku &b, int v) {
    b.U8(1).I32(12);
    if (v >= 5096) b.I32(int32_t(0xFF808080u));
    else b.U8(15);
}

tBajtyTisku ZaznamPerspektivy(int v, bool poradi) {
    tBajtyTisku b;
    ZakladPohledu(b, v, 41, 3, 4, 0.5, poradi);
    b.F64(3).F64(4).F64(1.7).U8(1).F64(331.352).F64(-5).F64(40).F64(75);
    Mlha(b, v);
    b.U8(1).U8(1);
    if (v < 4900) b.Ansi("foto.jpg");
    else b.Text(QStringLiteral("foto.jpg"));
    b.F64(65.5);
    b.F64(4.5);
    // 627.2: the side ratio of the window the view was saved from.
    if (v >= 6272) b.F64(1.6);
    return b;
}

tBajtyTisku ZaznamAxonometrie(int v, bool poradi) {
    tBajtyTisku b;
    ZakladPohledu(b, v, 42, -6, 8, 1, poradi);
    b.F64(-1.5).F64(2.5).F64(57.296).F64(60).F64(250).U8(1);
    b.F64(-4).F64(1).F64(4).F64(-1).F64(1.25);
    b.F64(6);
    return b;
}

tBajtyTisku ZaznamVTisku(int v, bool mesic) {
    tBajtyTisku b;
    if (NovaVerze(v)) b.Zaklad(43, 0, 20, 180, 0);
    else b.I32(43).I16(0).U8(0).F64(20).F64(180).F64(0).U8(3).U8(1).F64(0).F64(0);
    b.I32(41).U8(0).U8(1).U8(1).F64(120).F64(80);
    if (mesic) b.I16(7);
    return b;
}

struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};

} // namespace

TEST_F(PohledyKameryPrvky, RecordsOnBothSidesOfTheGates) {
    // 4704 adds the view's place in the list of views, 4591 the layout item's own month, 6272
    // the perspective view's window side ratio.
    const tVerze verze[] = {{459, 0}, {459, 1}, {470, 3}, {470, 4}, {627, 1}, {627, 2}, {kVerzeProgramu, kPodverzeProgramu}};
    for (const tVerze &ver : verze) {
        const int v = SetReadVersion(ver.verze, ver.podverze);
        SCOPED_TRACE(v);
        tProjekt pr;
        const bool poradi = v >= 4704, mesic = v >= 4591;
        {
            const QByteArray data = ZaznamPerspektivy(v, poradi).Data();
            tPohledPerspektiva p(&pr);
            TMemoryStream m(data);
            p.Get(m);
            EXPECT_EQ(m.Position(), m.Size());
            EXPECT_EQ(p.IdPrvku(), 41);
            EXPECT_EQ(p.Jmeno, QStringLiteral("Zahrada"));
            EXPECT_EQ(p.PoradiVSeznamu, poradi ? 7 : 0);
            EXPECT_DOUBLE_EQ(p.DataPohledu->StredZ, 1.7);
            EXPECT_DOUBLE_EQ(p.DataPohledu->Otoceni, 331.352);
            EXPECT_DOUBLE_EQ(p.DataPohledu->fZornyUhel, 75);
            EXPECT_TRUE(p.DataPohledu->MlhaObj->Zapnuta);
            EXPECT_EQ(p.DataPohledu->MlhaObj->Hustota, 12);
            EXPECT_EQ(p.DataPohledu->Fotografie->Soubor, QStringLiteral("foto.jpg"));
            EXPECT_DOUBLE_EQ(p.DelkaSipky, 4.5);
            EXPECT_DOUBLE_EQ(p.PomerOkna, v >= 6272 ? 1.6 : 0);
        }
        {
            const QByteArray data = ZaznamAxonometrie(v, poradi).Data();
            tPohledAxonometrie a(&pr);
            TMemoryStream m(data);
            a.Get(m);
            EXPECT_EQ(m.Position(), m.Size());
            EXPECT_EQ(a.PoradiVSeznamu, poradi ? 7 : 0);
            EXPECT_DOUBLE_EQ(a.DataPohledu->StredY, 2.5);
            EXPECT_DOUBLE_EQ(a.DataPohledu->fNadhled, 60);
            EXPECT_DOUBLE_EQ(a.DataPohledu->fMeritko, 250);
            EXPECT_TRUE(a.DataPohledu->RezZapnout);
            EXPECT_DOUBLE_EQ(a.DataPohledu->Rez[1].yy, -1);
            EXPECT_DOUBLE_EQ(a.DataPohledu->RezDelka, 1.25);
            EXPECT_DOUBLE_EQ(a.DelkaSipky, 6);
        }
        {
            const QByteArray data = ZaznamVTisku(v, mesic).Data();
            tPohledVTisku t(&pr);
            TMemoryStream m(data);
            t.Get(m);
            EXPECT_EQ(m.Position(), m.Size());
            EXPECT_EQ(t.CisloPohledu, 41);
            EXPECT_FALSE(t.Ramecek);
            EXPECT_TRUE(t.TisknoutBezPozadi);
            EXPECT_TRUE(t.DodrzetMeritkoAxon);
            EXPECT_DOUBLE_EQ(t.Sirka, 120);
            EXPECT_DOUBLE_EQ(t.Vyska, 80);
            EXPECT_EQ(t.VlastniMesic, mesic ? 7 : 0);
        }
    }
}

TEST_F(PohledyKameryPrvky, CurrentRecordsWriteBackByteForByte) {
    const int v = SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    tProjekt pr;
    const auto zpet = [&](tObjektHT &o, const QByteArray &data) {
        TMemoryStream m(data);
        o.Get(m);
        TMemoryStream w;
        o.Put(w);
        EXPECT_EQ(w.Data().toHex().toStdString(), data.toHex().toStdString());
    };
    tPohledPerspektiva p(&pr);
    zpet(p, ZaznamPerspektivy(v, true).Data());
    tPohledAxonometrie a(&pr);
    zpet(a, ZaznamAxonometrie(v, true).Data());
    tPohledVTisku t(&pr);
    zpet(t, ZaznamVTisku(v, true).Data());
}

// The window's side ratio needs a 627.2 file: a view that knows it says so before a project is
// written and asks for it when written at 627.0 or 627.1, which keep everything else of it; a
// view without it needs nothing. A damaged ratio reads as not known, the record still whole.
TEST_F(PohledyKameryPrvky, TheWindowsSideRatioNeeds627_2AndADamagedOneReadsAsUnknown) {
    tProjekt pr;
    for (const double pomer : {1.6, 0.0}) {
        SCOPED_TRACE(pomer);
        tPohledPerspektiva p(&pr);
        p.PomerOkna = pomer;
        EXPECT_EQ(p.VerzeKZapisu(), pomer > 0 ? 6272 : 0);
        QByteArray nove, stare;
        {
            TMemoryStream m;
            p.Put(m);
            nove = m.Data();
        }
        for (const uint8_t podverze : {0, 1}) {
            tVerzeZapisu zapis(podverze);
            TMemoryStream m;
            p.Put(m);
            stare = m.Data();
            EXPECT_EQ(zapis.Vyzadovano(), pomer > 0 ? 6272 : KombinovanaVerze(kVerzeProgramu, podverze));
        }
        EXPECT_EQ(nove.size(), stare.size() + 8);
        EXPECT_EQ(nove.left(stare.size()), stare);
    }
    const int v = SetReadVersion(627, 2);
    const struct {
        double zapsany, precteny;
    } pripady[] = {{1.6, 1.6}, {0.4, 0.4}, {0, 0}, {-1.6, 0}, {1e9, 0}, {std::nan(""), 0}, {HUGE_VAL, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.zapsany);
        tBajtyTisku b = ZaznamPerspektivy(v, true);
        QByteArray data = b.Data();
        data.chop(8);
        data.append(reinterpret_cast<const char *>(&c.zapsany), 8);
        tPohledPerspektiva p(&pr);
        TMemoryStream m(data);
        p.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(p.PomerOkna, c.precteny);
        EXPECT_DOUBLE_EQ(p.DelkaSipky, 4.5);
    }
}

TEST_F(PohledyKameryPrvky, CutRecordsAreRefused) {
    const int v = SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    tProjekt pr;
    const QByteArray cele[] = {ZaznamPerspektivy(v, true).Data(), ZaznamAxonometrie(v, true).Data(),
                               ZaznamVTisku(v, true).Data()};
    for (int druh = 0; druh < 3; ++druh)
        for (const int delka : {4, int(cele[druh].size()) / 2, int(cele[druh].size()) - 1}) {
            SCOPED_TRACE(testing::Message() << druh << " cut at " << delka);
            std::unique_ptr<tObjektHT> o(druh == 0   ? static_cast<tObjektHT *>(new tPohledPerspektiva(&pr))
                                         : druh == 1 ? static_cast<tObjektHT *>(new tPohledAxonometrie(&pr))
                                                     : static_cast<tObjektHT *>(new tPohledVTisku(&pr)));
            TMemoryStream m(cele[druh].left(delka));
            EXPECT_ANY_THROW(o->Get(m));
        }
}

TEST_F(PohledyKameryPrvky, KindsAreKnownToTheProject) {
    tProjekt pr;
    for (const uint16_t druh : {kpPohledPerspektiva, kpPohledAxonometrie, kpPohledVTisku}) {
        std::unique_ptr<tObjektHT> o(VytvorPrvekPodleKodu(druh, &pr));
        ASSERT_NE(o, nullptr) << druh;
        EXPECT_EQ(o->WhoAmI(nullptr, &pr), druh);
    }
}

TEST_F(PohledyKameryPrvky, PerspectiveFollowsItsElement) {
    tProjekt pr;
    struct {
        tTypZmeny zmena;
        double x, y, uhel;
        double stredX, stredY, otoceni;
    } pripady[] = {
        {chPresun, 5, -2, 0.3, 5, -2, 10},
        {chPresunBodu, 1, 1, 0.3, 1, 1, 10},
        {chNovy, -3, 4, 0.3, -3, 4, 10},
        // A turn also turns the view: the rotation is minus the element's angle.
        {chRotace, 2, 3, M_PI / 2, 2, 3, 270},
        {chRotace, 2, 3, 0.00001, 2, 3, 359.999},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(int(c.zmena));
        tPohledPerspektiva p(&pr);
        p.DataPohledu->Otoceni = 10;
        p.X = c.x, p.Y = c.y, p.Uhel = c.uhel;
        p.Changed(c.zmena, 0, 0);
        EXPECT_DOUBLE_EQ(p.DataPohledu->StredX, c.stredX);
        EXPECT_DOUBLE_EQ(p.DataPohledu->StredY, c.stredY);
        EXPECT_NEAR(p.DataPohledu->Otoceni, c.otoceni, 1e-9);
    }
    // Properties changed in the dialog move the element to the view.
    tPohledPerspektiva p(&pr);
    p.DataPohledu->StredX = 7;
    p.DataPohledu->StredY = -1;
    p.DataPohledu->Otoceni = 90;
    p.Changed(chVlastnosti, 0, 0);
    EXPECT_DOUBLE_EQ(p.X, 7);
    EXPECT_DOUBLE_EQ(p.Y, -1);
    EXPECT_NEAR(p.Uhel, 1.5 * M_PI, 1e-12);
}

TEST_F(PohledyKameryPrvky, AxonometryKeepsItsGardenPointAtThePictureCentre) {
    // A view element dragged to a point shows that point at the picture's centre, at any
    // elevation up to the top view (where the tangent would lose it).
    tProjekt pr;
    for (const tTypZmeny zmena : {chPresun, chPresunBodu, chRotace, chNovy}) {
        for (const double nadhled : {30.0, 60.0, 90.0}) {
            SCOPED_TRACE(testing::Message() << int(zmena) << " at " << nadhled);
            tPohledAxonometrie a(&pr);
            a.DataPohledu->SetNadhled(nadhled);
            a.DataPohledu->Otoceni = 40;
            a.Uhel = 40 * M_PI / 180;
            a.X = 12;
            a.Y = -5;
            a.Changed(zmena, 0, 0);
            const tParAxonometrie0Obj &d = *a.DataPohledu;
            ASSERT_TRUE(std::isfinite(d.StredY));
            double sx = 0, sy = 0;
            Scena3D::PrumetAxon(d, 12, -5, 0, sx, sy);
            EXPECT_NEAR(sx, d.StredX, 1e-9);
            EXPECT_NEAR(sy, d.StredY, 1e-9);
            EXPECT_NEAR(d.Otoceni, 40, 1e-9);
            // And back: the dialog's values put the element on the same garden point.
            a.X = a.Y = 0;
            a.Changed(chVlastnosti, 0, 0);
            EXPECT_NEAR(a.X, 12, 1e-9);
            EXPECT_NEAR(a.Y, -5, 1e-9);
        }
    }
    // A new element takes its angle from the view's rotation first.
    tPohledAxonometrie a(&pr);
    a.DataPohledu->Otoceni = 90;
    a.Changed(chNovy, 0, 0);
    EXPECT_NEAR(a.Uhel, M_PI / 2, 1e-12);
}

TEST_F(PohledyKameryPrvky, HandlesTurnLengthenAndWidenTheViews) {
    tProjekt pr;
    const double st = M_PI / 180;
    {
        // The perspective's tip and field-of-view edges, relative to the element unturned.
        tPohledPerspektiva p(&pr);
        ASSERT_EQ(p.DejPocetCar(), 1);
        ASSERT_EQ(p.DejPocetBodu(0), 3);
        EXPECT_EQ(p.DejPocetBodu(1), -1);
        EXPECT_EQ(p.DejBodCary(0, 0).kat, 1);
        EXPECT_NEAR(p.DejBodCary(0, 0).v.xx, 0, 1e-12);
        EXPECT_NEAR(p.DejBodCary(0, 0).v.yy, 3, 1e-12);
        EXPECT_NEAR(p.DejBodCary(0, 1).v.xx, -2.01 * std::sin(30 * st), 1e-12);
        EXPECT_NEAR(p.DejBodCary(0, 2).v.xx, 2.01 * std::sin(30 * st), 1e-12);
        // The tip dragged to the left: the arrow follows it while dragged and turns the view
        // when the drag ends.
        p.ZmenBodCary(0, 0, 0, tVrchol{-4, 0});
        EXPECT_DOUBLE_EQ(p.DelkaSipky, 4);
        EXPECT_NEAR(p.DejBodCary(0, 0).v.xx, -4, 1e-12);
        EXPECT_NEAR(p.DejBodCary(0, 0).v.yy, 0, 1e-12);
        EXPECT_FALSE(p.ZmenilBod(nullptr, 0, 0));
        EXPECT_NEAR(p.Uhel, M_PI / 2, 1e-12);
        EXPECT_NEAR(p.DataPohledu->Otoceni, 270, 1e-9);
        EXPECT_EQ(p.Pomocneu1, 0);
        EXPECT_NEAR(p.DejBodCary(0, 0).v.yy, 4, 1e-12);
        struct {
            int bod;
            double odOsy, zorny;
        } okraje[] = {{1, 5, 15}, {2, -5, 15}, {1, 25, 50}, {2, -40, 80}, {1, 80, 120}, {2, 170, 120}};
        for (const auto &c : okraje) {
            SCOPED_TRACE(testing::Message() << "edge " << c.bod << " at " << c.odOsy);
            p.ZmenBodCary(0, c.bod, 0, tVrchol{-std::sin(c.odOsy * st) * 2, std::cos(c.odOsy * st) * 2});
            EXPECT_NEAR(p.DataPohledu->fZornyUhel, c.zorny, 1e-9);
            EXPECT_DOUBLE_EQ(p.DelkaSipky, 4);
        }
    }
    {
        // The axonometry's tail, and the section ends only while the section is on.
        tPohledAxonometrie a(&pr);
        a.DataPohledu->Otoceni = 0;
        a.DataPohledu->SetNadhled(60);
        a.X = 3;
        a.Y = 8;
        a.Changed(chNovy, 0, 0);
        EXPECT_EQ(a.DejPocetCar(), 1);
        EXPECT_EQ(a.DejPocetBodu(1), -1);
        EXPECT_NEAR(a.DejBodCary(0, 0).v.yy, -3, 1e-12);
        a.ZmenBodCary(0, 0, 0, tVrchol{5, 0});
        EXPECT_DOUBLE_EQ(a.DelkaSipky, 5);
        EXPECT_NEAR(a.DejBodCary(0, 0).v.xx, 5, 1e-12);
        EXPECT_FALSE(a.ZmenilBod(nullptr, 0, 0));
        EXPECT_NEAR(a.Uhel, M_PI / 2, 1e-12);
        EXPECT_NEAR(a.DataPohledu->Otoceni, 90, 1e-9);
        EXPECT_EQ(a.u1, 0);
        // Turned about its own point, the view still has that garden point in its middle.
        double sx = 0, sy = 0;
        Scena3D::PrumetAxon(*a.DataPohledu, 3, 8, 0, sx, sy);
        EXPECT_NEAR(sx, a.DataPohledu->StredX, 1e-9);
        EXPECT_NEAR(sy, a.DataPohledu->StredY, 1e-9);
        a.DataPohledu->RezZapnout = true;
        ASSERT_EQ(a.DejPocetCar(), 2);
        ASSERT_EQ(a.DejPocetBodu(1), 2);
        EXPECT_NEAR(a.DejBodCary(1, 0).v.xx, -10, 1e-12);
        a.ZmenBodCary(1, 1, 0, tVrchol{4, 5});
        EXPECT_DOUBLE_EQ(a.DataPohledu->Rez[1].xx, 4);
        EXPECT_DOUBLE_EQ(a.DataPohledu->Rez[1].yy, 5);
        EXPECT_FALSE(a.ZmenilBod(nullptr, 1, 1));
        EXPECT_NEAR(a.DataPohledu->Otoceni, 90, 1e-9);
    }
}

TEST_F(PohledyKameryPrvky, LayoutItemFindsOnlyCameraViews) {
    tProjekt pr;
    auto *persp = new tPohledPerspektiva(&pr);
    persp->SetIdPrvku(41);
    pr.VsechnyPrvky.Add(persp);
    auto *ramec = new tRamec(&pr);
    ramec->SetIdPrvku(50);
    pr.VsechnyPrvky.Add(ramec);
    tPohledVTisku t(&pr);
    t.CisloPohledu = 41;
    t.Inicializace(&pr);
    EXPECT_EQ(t.Pohled, persp);
    tWhoAmi kdo;
    t.VlastniMesic = 7;
    t.WhoAmI(&kdo, &pr);
    EXPECT_TRUE(kdo.Info1.startsWith(QStringLiteral("3D pohled (Persp., Pohled v perspektivě); ")));
    t.CisloPohledu = 50;
    t.Inicializace(&pr);
    EXPECT_EQ(t.Pohled, nullptr) << "a frame is no camera view";
    t.CisloPohledu = 999;
    t.Inicializace(&pr);
    EXPECT_EQ(t.Pohled, nullptr);
    pr.VsechnyPrvky.FreeObjectsAndClear();
}

// An axonometric view that records the layer visibility it is rendered with.
// A perspective: its paper picture goes through Exportuj as the screen's does (an axonometry
// on paper is rendered straight at the screen picture's garden width).
class tPohledZaznamVrstev : public tPohledPerspektiva {
public:
    using tPohledPerspektiva::tPohledPerspektiva;
    void Exportuj(tProjekt *, QImage &Kam, bool, bool, double, const tViditelnostVrstev *vrstvy,
                  const std::function<void(int, int)> &) override {
        Vrstvy.push_back(vrstvy);
        Kam.fill(Qt::green);
    }
    std::vector<const tViditelnostVrstev *> Vrstvy;
};

// On screen and on paper a layout's 3D view shows the layout's own layers when it has them,
// the project's otherwise.
TEST_F(PohledyKameryPrvky, LayoutItemRendersWithTheLayoutsOwnLayers) {
    tProjekt p;
    auto *pohled = new tPohledZaznamVrstev(&p);
    pohled->SetIdPrvku(41);
    p.VsechnyPrvky.Add(pohled);
    tRozvrzeniTisku rt(&p);
    rt.ViditelneVrstvy.NastavViditelnost(3, true);
    for (const bool vlastni : {false, true})
        for (const bool tisk : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "own layers " << vlastni << ", paper " << tisk);
            rt.ViditelneVrstvyPouzit = vlastni;
            tPlatno kde;
            NastavZaznamovePlatno(kde);
            kde.Tisk = tisk;
            kde.AktRT = &rt;
            tPohledVTisku t(&p);
            t.CisloPohledu = 41;
            t.Sirka = 16;
            t.Vyska = 12;
            pohled->Vrstvy.clear();
            t.Zobraz(&kde, -8, 6, 0);
            ASSERT_EQ(pohled->Vrstvy.size(), 1u);
            EXPECT_EQ(pohled->Vrstvy[0], vlastni ? &rt.ViditelneVrstvy : nullptr);
        }
    p.VsechnyPrvky.FreeObjectsAndClear();
}

TEST_F(PohledyKameryPrvky, ArrowsAndSectionPieces) {
    tProjekt pr;
    // A perspective arrow of 6 m points to +y at angle 0; its head is 1 m, one of 1.5 m 0.5.
    tPohledPerspektiva p(&pr);
    p.DelkaSipky = 6;
    EXPECT_NEAR(p.HowFar(0, 6), 0, 1e-12);
    EXPECT_NEAR(p.HowFar(0, 3), 0, 1e-12);
    EXPECT_NEAR(p.HowFar(0, -1), 1, 1e-12);
    const double k = std::sin(M_PI / 6);
    const double c = std::cos(M_PI / 6);
    EXPECT_NEAR(p.HowFar(k * 1, 6 - c), 0, 1e-9) << "a wing of 1 m";
    EXPECT_NEAR(p.HowFar(k * 1.5, 6 - c * 1.5), 0.25, 1e-9) << "and no longer";
    p.DelkaSipky = 1.5;
    EXPECT_NEAR(p.HowFar(k * 0.5, 1.5 - c * 0.5), 0, 1e-9) << "a wing of 0.5 m";
    EXPECT_NEAR(p.HowFar(k * 0.75, 1.5 - c * 0.75), 0.0625, 1e-9) << "and no longer";
    // The axonometric section: whole with RezDelka 0, only its 1 m ends with 1 on a 10 m line.
    tPohledAxonometrie a(&pr);
    a.DelkaSipky = 0.1;
    a.X = 0;
    a.Y = 100;
    a.DataPohledu->RezZapnout = true;
    a.DataPohledu->Rez[0] = {-5, 0};
    a.DataPohledu->Rez[1] = {5, 0};
    a.DataPohledu->RezDelka = 0;
    EXPECT_NEAR(a.HowFar(0, 100), 0, 1e-12);
    EXPECT_NEAR(a.HowFar(2, 100), 0, 1e-12);
    a.DataPohledu->RezDelka = 1;
    EXPECT_NEAR(a.HowFar(-4.5, 100), 0, 1e-12);
    // The middle of the line is not drawn: the arrow at the centre, 1.5 m away, is nearest.
    EXPECT_GT(a.HowFar(1.5, 100), 2.0);
    EXPECT_LT(a.HowFar(1.5, 100), 2.25 + 1e-9);
}

TEST_F(PohledyKameryPrvky, SelectedPerspectiveShowsItsFieldOfView) {
    tProjekt pr;
    tPohledPerspektiva p(&pr);
    p.DataPohledu->SetZornyUhel(50);
    for (const bool vybrany : {false, true}) {
        SCOPED_TRACE(vybrany);
        p.Sel = vybrany;
        tPlatno kde;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(kde);
        p.Zobraz(&kde, 0, 0, 0);
        int carkovane = 0;
        for (const auto &z : c->Druhu(QStringLiteral("PolyLine")))
            if (z.StylPera == psDash) {
                ++carkovane;
                ASSERT_EQ(z.Body.size(), 3u);
            }
        const auto oblouky = c->Druhu(QStringLiteral("Arc"));
        EXPECT_EQ(carkovane, vybrany ? 1 : 0);
        ASSERT_EQ(oblouky.size(), vybrany ? 1u : 0u);
        if (vybrany) EXPECT_NEAR(std::abs(oblouky[0].Hodnota), 50 * M_PI / 180, 1e-6);
    }
}

// The plan culls an unselected view by its box: the arrow, the handles, the circle and the
// section all lie in it, turned or not, far from the origin or not.
TEST_F(PohledyKameryPrvky, BoxHoldsTheUnselectedDrawing) {
    tProjekt pr;
    struct tPripad {
        const char *nazev;
        bool axonometrie;
        double delka, rezDelka;
        bool rez;
    };
    const tPripad pripady[] = {
        {"perspective", false, 6, 0, false},
        {"short perspective", false, 1.2, 0, false},
        {"axonometry", true, 4, 0, false},
        {"axonometry with its section", true, 2, 0, true},
        {"axonometry with the section's ends", true, 2, 1.5, true},
    };
    struct tMisto {
        double uhel, x, y;
    };
    const tMisto mista[] = {{0, 0, 0}, {2.2, 0, 0}, {-0.9, 2.5e5, -3.5e5}};
    for (const tPripad &c : pripady)
        for (const tMisto &m : mista) {
            SCOPED_TRACE(std::string(c.nazev) + " turned " + std::to_string(m.uhel) + " at " + std::to_string(m.x));
            std::unique_ptr<tPohled> v;
            if (c.axonometrie) {
                auto a = std::make_unique<tPohledAxonometrie>(&pr);
                a->DataPohledu->RezZapnout = c.rez;
                a->DataPohledu->Rez[0] = {-5, 3};
                a->DataPohledu->Rez[1] = {4, -6};
                a->DataPohledu->RezDelka = c.rezDelka;
                v = std::move(a);
            } else {
                auto p = std::make_unique<tPohledPerspektiva>(&pr);
                p->DataPohledu->SetZornyUhel(70);
                v = std::move(p);
            }
            v->DelkaSipky = c.delka;
            v->Uhel = m.uhel;
            v->Move(m.x, m.y);
            v->Sel = 0;
            const tKresbaNaObraz k = NakresliNaObraz(*v, 30, 800, m.x, m.y);
            ASSERT_FALSE(k.Nakresleno.isEmpty());
            ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
            // The handles keep their size on screen: the plan grows its culling view by it.
            EXPECT_TRUE(BoxDrziKresbu(k, 2 + k.SymbolPx)) << "drawn " << k.Nakresleno.left() << ".." << k.Nakresleno.right()
                                             << " x " << k.Nakresleno.top() << ".." << k.Nakresleno.bottom() << ", box "
                                             << k.Box.left() << ".." << k.Box.right() << " x " << k.Box.top() << ".."
                                             << k.Box.bottom();
        }
}

TEST_F(PohledyKameryPrvky, PictureExportWritesPngAndJpegAndKeepsAnOldPictureOnFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage obraz(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) obraz.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    const QString png = dir.filePath(QStringLiteral("pohled.png")), jpg = dir.filePath(QStringLiteral("pohled.JPG"));
    PohledyKamery::UlozObrazek(obraz, png);
    QImage zpet(png);
    ASSERT_FALSE(zpet.isNull());
    EXPECT_EQ(zpet.convertToFormat(QImage::Format_RGB32), obraz);
    PohledyKamery::UlozObrazek(obraz, jpg, 95);
    const QImage j(jpg);
    ASSERT_EQ(j.size(), obraz.size());
    EXPECT_NEAR(QColor(j.pixel(40, 30)).red(), 160, 8);
    // A second picture replaces the first whole.
    QImage druhy(10, 10, QImage::Format_RGB32);
    druhy.fill(Qt::red);
    PohledyKamery::UlozObrazek(druhy, png);
    EXPECT_EQ(QImage(png).size(), QSize(10, 10));
    // Failures leave the picture there as it was, and no temporary file behind.
    const QByteArray pred = [&] {
        QFile f(png);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_THROW(PohledyKamery::UlozObrazek(QImage(), png), ExHortana);
    EXPECT_THROW(PohledyKamery::UlozObrazek(obraz, dir.filePath(QStringLiteral("pohled.bmp"))), ExHortana);
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pred);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
}

TEST_F(PohledyKameryPrvky, OldFormatPerspectiveImport) {
    tProjekt pr;
    tImportInfo info;
    info.mul = 0.01;
    struct {
        int16_t sx, sy;
        double delka, uhel, otoceni;
    } pripady[] = {
        {-300, 0, 3, M_PI / 2, 270},   // pointing to -x
        {0, -400, 4, 0, 0},            // pointing to +y (the stored y grows downwards)
        {300, 300, std::hypot(3, 3), 1.25 * M_PI, 135},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.sx << ", " << c.sy);
        tBajtyTisku b;
        b.Hodnota<uint16_t>(5).U8(1).Hodnota<uint16_t>(0).I16(300).I16(-400);
        b.I16(c.sx).I16(c.sy).I16(170).I16(75).I16(40);
        QByteArray jmeno(40, '\0');
        jmeno[0] = 7;
        jmeno.replace(1, 7, "Zahrada");
        b.Bajty(jmeno);
        tPohledPerspektiva p(&pr);
        TMemoryStream m(b.Data());
        p.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(p.X, 3);
        EXPECT_DOUBLE_EQ(p.Y, 4);
        EXPECT_NEAR(p.DelkaSipky, c.delka, 1e-12);
        EXPECT_NEAR(p.Uhel, c.uhel, 1e-12);
        EXPECT_NEAR(p.DataPohledu->Otoceni, c.otoceni, 1e-9);
        EXPECT_DOUBLE_EQ(p.DataPohledu->StredX, 3);
        EXPECT_DOUBLE_EQ(p.DataPohledu->StredY, 4);
        EXPECT_DOUBLE_EQ(p.DataPohledu->StredZ, 1.7);
        EXPECT_DOUBLE_EQ(p.DataPohledu->ZornyUhel(), 75);
        EXPECT_DOUBLE_EQ(p.DataPohledu->Horizont(), 40);
        EXPECT_EQ(p.Jmeno, QStringLiteral("Zahrada"));
        // The imported arrow's tip lies where the stored vector points.
        EXPECT_NEAR(p.HowFar(p.X + c.sx * 0.01, p.Y - c.sy * 0.01), 0, 1e-12);
    }
}
