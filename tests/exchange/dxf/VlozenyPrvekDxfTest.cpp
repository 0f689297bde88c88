// The makers' catalogue items: their record at the gates, the list line of the drawings they
// use, the impact-area setting, and an item the catalogue does not know, which keeps its ids
// and shows a cross with a 2 x 2 m box.
#include "exchange/dxf/VlozenyPrvekDxf.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "canvas/PlatnoDat.h"
#include "common/PlanVOkne.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "exchange/dxf/DxfKatalog.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "NedostatekPameti.h"
#include "common/Cekani.h"

namespace {
// The plan-element part of a record as a reader of version v expects it.
QByteArray CastVlozenehoPrvku(const tVlozenyPrvekDxf &p, int verze) {
    TMemoryStream plny;
    p.tPrvekPudorysu::Put(plny);
    SetReadVersion(uint16_t(verze / 10), uint8_t(verze % 10));
    TMemoryStream m(plny.Data());
    tVlozenyPrvekDxf_Saternus sonda(nullptr);
    sonda.tPrvekPudorysu::Get(m);
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return plny.Data().left(int(m.Position()));
}

void RetezecPrvkuDxf(QByteArray &b, const QString &s, bool ansi) {
    const QByteArray a = ansi ? Kodovani::Na1250(s) : QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    const int32_t n = int32_t(ansi ? a.size() : s.size());
    b.append(reinterpret_cast<const char *>(&n), 4);
    b += a;
}
} // namespace

TEST(VlozenyPrvekDxf, RecordAtItsGates) {
    struct tPripad {
        int verze;
        bool ansi, dopad;
    };
    for (const tPripad c : {tPripad{4899, true, false}, tPripad{4900, false, false}, tPripad{6103, false, false},
                            tPripad{6104, false, true}}) {
        SCOPED_TRACE(c.verze);
        tVlozenyPrvekDxf_Saternus vzor(nullptr);
        QByteArray b = CastVlozenehoPrvku(vzor, c.verze);
        RetezecPrvkuDxf(b, QStringLiteral("Saternus"), c.ansi);
        RetezecPrvkuDxf(b, QStringLiteral("HOUP-Ř1"), c.ansi);
        b.append(char(0)).append(char(1));
        if (c.dopad) b.append(char(2));
        SetReadVersion(uint16_t(c.verze / 10), uint8_t(c.verze % 10));
        tVlozenyPrvekDxf_Saternus r(nullptr);
        TMemoryStream m(b);
        r.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(r.IdVyrobku, QStringLiteral("HOUP-Ř1"));
        EXPECT_FALSE(r.TisknoutVPudorysu);
        EXPECT_TRUE(r.Zobrazit3D);
        EXPECT_EQ(r.DopadovaPlocha, c.dopad ? 2 : 0);
        tVlozenyPrvekDxf_Saternus kratky(nullptr);
        TMemoryStream k(b.left(b.size() - 1));
        EXPECT_THROW(kratky.Get(k), ExHortana);
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    }
    // The current record reads back to the same bytes; a Herold item keeps its own maker.
    tVlozenyPrvekDxf_Herold h(nullptr);
    h.IdVyrobku = QStringLiteral("X-12");
    h.DopadovaPlocha = 1;
    TMemoryStream m;
    h.Put(m);
    tVlozenyPrvekDxf_Herold r(nullptr);
    TMemoryStream cteni(m.Data());
    r.Get(cteni);
    EXPECT_EQ(r.IdVyrobce, QStringLiteral("Herold"));
    EXPECT_EQ(r.IdVyrobku, QStringLiteral("X-12"));
    EXPECT_EQ(r.DopadovaPlocha, 1);
    TMemoryStream zpet;
    r.Put(zpet);
    EXPECT_EQ(zpet.Data(), m.Data());
}

TEST(VlozenyPrvekDxf, UnknownProductKeepsItsIdsAndShowsACross) {
    tVlozenyPrvekDxf_Saternus p(nullptr);
    p.IdVyrobku = QStringLiteral("NEZNAMY-1");
    p.X = 5;
    p.Y = 7;
    p.Uhel = 0.7;
    tPlatno kde;
    kde.fKX = 10;
    kde.fKY = -10;
    kde.LimX1 = kde.LimY1 = -1e6;
    kde.LimX2 = kde.LimY2 = 1e6;
    auto *c = new tZaznamovyCanvas(&kde);
    kde.NastavUniCanvas(std::unique_ptr<tUniCanvas>(c));
    p.Zobraz(&kde, p.X, p.Y, 0);
    const auto cary = c->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 2u);
    // Not turned: from (4, 6) to (6, 8) and from (4, 8) to (6, 6).
    EXPECT_NEAR(cary[0].Body[0].x() / 10, 4, 1e-9);
    EXPECT_NEAR(cary[0].Body[1].y() / -10, 8, 1e-9);
    EXPECT_NEAR(cary[1].Body[0].y() / -10, 8, 1e-9);
    p.PripravBBox2D();
    EXPECT_EQ(p.BBox2DState, bbsReady);
    // Its box is 2 x 2 m about the position, not turned with the item.
    EXPECT_EQ((std::array<float, 4>{p.BBox2D.x1, p.BBox2D.y1, p.BBox2D.x2, p.BBox2D.y2}),
              (std::array<float, 4>{4, 6, 6, 8}));
    // Printing leaves out an item that is not to be printed; the screen still shows it.
    c->Vymaz();
    p.TisknoutVPudorysu = false;
    kde.Tisk = true;
    p.Zobraz(&kde, p.X, p.Y, 0);
    EXPECT_TRUE(c->Zaznamy().empty());
    kde.Tisk = false;
    p.Zobraz(&kde, p.X, p.Y, 0);
    EXPECT_EQ(c->Druhu(QStringLiteral("Line")).size(), 2u);
    // The list line of the drawings in use: maker, one tab, product.
    QStringList pouzite;
    p.DejPouziteVlozeneDxf(pouzite);
    EXPECT_EQ(pouzite, QStringList{QStringLiteral("Saternus\tNEZNAMY-1")});
    tWhoAmi w;
    EXPECT_EQ(p.WhoAmI(&w, nullptr), kpVlozenyPrvekDxf_Saternus);
    EXPECT_EQ(w.KKat, 74);
    EXPECT_EQ(w.Info1, QStringLiteral("Herní prvky Saternus - výrobce: \"Saternus\", kód výrobku: \"NEZNAMY-1\""));
    EXPECT_TRUE(w.Info2.isEmpty());
}

TEST(VlozenyPrvekDxf, ImpactAreaFollowsTheItemOrTheDrawingSettings) {
    tProjekt projekt;
    tVlozenyPrvekDxf_Herold p(nullptr);
    struct tPripad {
        uint8_t dopad;
        bool nastaveni, zobrazit;
    };
    for (const tPripad c : {tPripad{0, true, true}, tPripad{0, false, false}, tPripad{1, true, false},
                            tPripad{2, false, true}, tPripad{7, false, true}}) {
        p.DopadovaPlocha = c.dopad;
        projekt.Vykres.ZobrazitBezpecnostniZony = c.nastaveni;
        EXPECT_EQ(p.ZobrazitDopadovouPlochu(&projekt), c.zobrazit) << int(c.dopad) << c.nastaveni;
    }
    p.DopadovaPlocha = 0;
    EXPECT_TRUE(p.ZobrazitDopadovouPlochu(nullptr));
}

TEST(VlozenyPrvekDxf, AMissingDrawingIsToldAfterThePlanIsPaintedNotInTheMiddleOfIt) {
    // The catalogue names a product whose plan drawing is not in the maker's folder. The item
    // asks for the drawing while the plan window paints it: the warning must wait for the
    // event loop (a box in the middle of the picture would run it there), come once, and the
    // item shows its cross meanwhile.
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Saternus"))));
    {
        QStringList pole;
        for (int i = 0; i < 27; ++i) pole << QStringLiteral("0");
        pole[0] = QStringLiteral("CHYBI2D");
        pole[6] = QStringLiteral("CHYBI3D");
        pole[11] = QStringLiteral("P-1");
        pole[12] = QStringLiteral("Houpačka");
        pole[23] = QStringLiteral("1");
        QFile f(data.filePath(QStringLiteral("Saternus/Saternus01.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pole.join(u'\t').toUtf8() + "\r\n");
    }
    DxfKatalogPriStartu(data.path());
    struct tVratKatalog {
        ~tVratKatalog() { DxfHotoveObjekty().Clear(); }
    } vratKatalog;
    ASSERT_NE(DxfHotoveObjekty().DejHotovyObjekt(QStringLiteral("Saternus"), QStringLiteral("P-1")), nullptr);

    tZaznamDialogu dialogy;
    tPlanVOkne<> plan;
    ASSERT_TRUE(plan.Otevri());
    const tPlatno &kde = plan.okno->Platno();
    auto *p = new tVlozenyPrvekDxf_Saternus(plan.projekt.get());
    p->IdVyrobku = QStringLiteral("P-1");
    p->X = (kde.LimX1 + kde.LimX2) / 2;
    p->Y = (kde.LimY1 + kde.LimY2) / 2;
    p->SetIdPrvku(plan.projekt->VsechnyPrvky.DejVolneIdPrvku());
    plan.projekt->VsechnyPrvky.Add(p);
    plan.okno->Okno().VyvolejPrekresleni(coPrazdnaPlocha);
    plan.pb->repaint();
    EXPECT_TRUE(dialogy.zaznamy.empty()) << "told inside the paint: " << dialogy.Texty().join(u'|').toStdString();
    // The cross of an item without a usable drawing is in the picture.
    const QImage obraz = plan.pb->grab().toImage();
    const QPoint stred = plan.Px(p->X, p->Y);
    const QColor pozadi = obraz.pixelColor(stred + QPoint(30, 0));
    int odlisnych = 0;
    for (int d = -20; d <= 20; ++d) odlisnych += obraz.pixelColor(stred + QPoint(d, d)) != pozadi;
    EXPECT_GT(odlisnych, 20);

    QCoreApplication::processEvents();
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("CHYBI2D"), Qt::CaseInsensitive))
        << dialogy.zaznamy[0].text.toStdString();
    // Painted again, the failed drawing is not read nor told again.
    plan.okno->Okno().VyvolejPrekresleni(coPrazdnaPlocha);
    plan.pb->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
}

TEST(VlozenyPrvekDxf, ADrawingTooBigForTheMemoryLeftIsToldAfterThePaintAndTheProgramGoesOn) {
    // The product's plan drawing is whole, but reading it needs more memory than is left:
    // the plan window paints the item, the failure is told once after the paint, and the
    // program goes on painting.
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Saternus"))));
    {
        tDxf vykres;
        auto *cara = new tDxfLine(vykres.Entities.get(), &vykres);
        cara->En = {1, 1, 0};
        vykres.Entities->Add(cara);
        auto *krivka = new tDxfSpline(vykres.Entities.get(), &vykres);
        krivka->NumberOfKnots = 300000;
        krivka->KnotValues.assign(300000, 0.0);
        vykres.Entities->Add(krivka);
        vykres.InternalSaveToFile(data.filePath(QStringLiteral("Saternus/VELKY2D.dxfints")));
        QStringList pole;
        for (int i = 0; i < 27; ++i) pole << QStringLiteral("0");
        pole[0] = QStringLiteral("VELKY2D");
        pole[6] = QStringLiteral("VELKY2D");
        pole[11] = QStringLiteral("P-2");
        pole[12] = QStringLiteral("Skluzavka");
        pole[23] = QStringLiteral("1");
        QFile f(data.filePath(QStringLiteral("Saternus/Saternus01.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pole.join(u'\t').toUtf8() + "\r\n");
    }
    DxfKatalogPriStartu(data.path());
    struct tVratKatalog {
        ~tVratKatalog() { DxfHotoveObjekty().Clear(); }
    } vratKatalog;

    tZaznamDialogu dialogy;
    tPlanVOkne<> plan;
    ASSERT_TRUE(plan.Otevri());
    const tPlatno &kde = plan.okno->Platno();
    auto *p = new tVlozenyPrvekDxf_Saternus(plan.projekt.get());
    p->IdVyrobku = QStringLiteral("P-2");
    p->X = (kde.LimX1 + kde.LimX2) / 2;
    p->Y = (kde.LimY1 + kde.LimY2) / 2;
    p->SetIdPrvku(plan.projekt->VsechnyPrvky.DejVolneIdPrvku());
    plan.projekt->VsechnyPrvky.Add(p);
    plan.okno->Okno().VyvolejPrekresleni(coPrazdnaPlocha);
    {
        tNedostatekPameti pamet(1 << 20);
        plan.pb->repaint();
        EXPECT_GE(tNedostatekPameti::Odmitnuto(), 1) << "the drawing asked for the memory it could not have";
    }
    EXPECT_TRUE(dialogy.zaznamy.empty()) << "told inside the paint";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogy.zaznamy.size(), 1u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("nedostatek paměti"))) << dialogy.zaznamy[0].text.toStdString();
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("VELKY2D"), Qt::CaseInsensitive));
    // With memory to spare again, the next paint neither reads the drawing again nor tells more.
    plan.okno->Okno().VyvolejPrekresleni(coPrazdnaPlocha);
    plan.pb->repaint();
    Cekani::Obehni();
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(plan.okno->isVisible());
}
