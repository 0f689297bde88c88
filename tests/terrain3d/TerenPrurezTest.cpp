// Terrain sections: the parts collected along a line and joined, the display settings' and
// both elements' records on hand-made bytes at their version gates, the section line's marks,
// arrows and labels, the profile chart and its layout item on the recording canvas, and the
// bare chart's grid.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <vector>
#include <string>

#include "canvas/PlatnoDat.h"
#include "common/ZaznamovyCanvas.h"
#include "elements/landscape/KresbaNaObraz.h"
#include "project/Vykres.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/TerenPrurez.h"
#include "terrain3d/TerenTestPomocne.h"

namespace {

struct tVerzePrurezu {
    ~tVerzePrurezu() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

// A plane terrain z = z0 + k x over [0, sirka] x [-5, 5], two triangles split by a diagonal,
// made the project's active terrain.
struct tRovinnyTeren {
    tTestTeren T;
    tRovinnyTeren(double sirka, double z0, double k) {
        auto *a = T.Bod(0, -5, z0), *b = T.Bod(sirka, -5, z0 + k * sirka), *c = T.Bod(sirka, 5, z0 + k * sirka),
             *d = T.Bod(0, 5, z0);
        T.Usecka(a, b);
        T.Usecka(b, c);
        T.Usecka(c, d);
        T.Usecka(d, a);
        T.Usecka(a, c);
        T.teren->ZjistiMeze();
        T.projekt.Teren.Add(T.teren.get());
        T.projekt.Vykres.AktTerenIndex = 0;
    }
    ~tRovinnyTeren() { T.projekt.Teren.Remove(T.teren.get()); }
};

// A section line of the project through the given plan points.
tPrurezTerenem *CaraPrurezu(tProjekt &p, std::vector<tVrchol> body, const QString &oznaceni = QStringLiteral("A")) {
    auto *l = new tPrurezTerenem(&p);
    l->OdstranCary();
    for (auto &v : body) v.zp = 1;
    l->VytvorCaru(int32_t(body.size()), body.data(), 0xF001);
    l->Oznaceni = oznaceni;
    l->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(l);
    return l;
}

double DelkaZaznamuPrurezu(const tZaznamovyCanvas::tZaznam &z) {
    return std::hypot(z.Body[1].x() - z.Body[0].x(), z.Body[1].y() - z.Body[0].y());
}

double CisloTextuPrurezu(QString s) { return s.replace(QLatin1Char(','), QLatin1Char('.')).remove(QChar(0xA0)).toDouble(); }

} // namespace

TEST(TerenPrurez, CastiPodelCarySpojeneStejnymSklonem) {
    tRovinnyTeren F(10, 1, 0.1);
    // Across both triangles: one part in each, joined into one (same slope) per segment.
    tPrurezTerenem *l = CaraPrurezu(F.T.projekt, {{0, 0}, {10, 0}});
    auto cely = l->PripravCelyPrurez(F.T.teren.get());
    ASSERT_EQ(cely->fCasti.size(), 1u);
    const tTerenPrurezCast &c = *cely->fCasti[0];
    EXPECT_NEAR(c.fPoziceOd, 0, 1e-9);
    EXPECT_NEAR(c.fPoziceDo, 10, 1e-9);
    EXPECT_NEAR(c.fVyskaOd, 1, 1e-9);
    EXPECT_NEAR(c.fVyskaDo, 2, 1e-9);
    EXPECT_NEAR(c.fSklonProcent, 10, 1e-9);
    EXPECT_EQ(c.fSklonZnamenko, 1);

    // Unjoined, the parts are sorted and meet at the diagonal.
    tTerenPrurezCely surovy(F.T.teren.get());
    surovy.PridejSegment(0, 10, 0, 0, 0, 0);
    ASSERT_EQ(surovy.fCasti.size(), 2u);
    surovy.fCasti.Serad();
    EXPECT_NEAR(surovy.fCasti[0]->fPoziceDo, surovy.fCasti[1]->fPoziceOd, 1e-9);
    EXPECT_EQ(surovy.fCasti[0]->fSklonZnamenko, -1);
    EXPECT_NEAR(surovy.fCelkovaDelkaSegmentu, 10, 1e-12);

    // Two segments along one straight slope are never joined; their stationing follows on.
    tPrurezTerenem *dve = CaraPrurezu(F.T.projekt, {{0, 0}, {4, 0}, {10, 0}});
    auto cely2 = dve->PripravCelyPrurez(F.T.teren.get());
    ASSERT_EQ(cely2->fCasti.size(), 2u);
    EXPECT_EQ(cely2->fCasti[0]->fSegmentId, 0);
    EXPECT_EQ(cely2->fCasti[1]->fSegmentId, 1);
    EXPECT_NEAR(cely2->fSegmenty.Dej(1)->fPoziceZacatku, 4, 1e-12);
    double lo, hi;
    cely2->fCasti.DejNejmensiANejvetsiVysku(lo, hi);
    EXPECT_NEAR(lo, 1, 1e-9);
    EXPECT_NEAR(hi, 2, 1e-9);

    // A line beside the terrain meets nothing; a model without a terrain takes no segment; a
    // segment id used twice is refused.
    EXPECT_TRUE(CaraPrurezu(F.T.projekt, {{0, 20}, {10, 20}})->PripravCelyPrurez(F.T.teren.get())->fCasti.empty());
    tTerenPrurezCely bez(nullptr);
    EXPECT_EQ(bez.PridejSegment(0, 0, 0, 1, 1, 0), nullptr);
    EXPECT_THROW(surovy.PridejSegment(0, 0, 0, 1, 0, 0), std::invalid_argument);
    EXPECT_EQ(surovy.fSegmenty.size(), 1u);
}

TEST(TerenPrurez, SpojovaniSklonuAZacatkySegmentu) {
    tTerenPrurezCely m(nullptr);
    // Level, level (joined), rising, a zero-length piece, falling: signs keep them apart.
    m.PridejCast(0, 0, 0, 1, 0, 0, 5, 1, 5);
    m.PridejCast(0, 1, 0, 2, 0, 1, 5, 2, 5);
    m.PridejCast(0, 2, 0, 3, 0, 2, 5, 3, 6);
    m.PridejCast(0, 3, 0, 3, 0, 3, 6, 3, 6);
    m.PridejCast(0, 3, 0, 4, 0, 3, 6, 4, 5);
    m.fCasti.Serad();
    m.fCasti.SpojStejneSklony();
    ASSERT_EQ(m.fCasti.size(), 4u);
    EXPECT_NEAR(m.fCasti[0]->fPoziceDo, 2, 1e-12);
    EXPECT_EQ(m.fCasti[0]->fSklonZnamenko, 0);
    EXPECT_EQ(m.fCasti[1]->fSklonZnamenko, 1);
    EXPECT_EQ(m.fCasti[2]->fSklonZnamenko, 0);
    EXPECT_EQ(m.fCasti[3]->fSklonZnamenko, -1);
    EXPECT_NEAR(m.fCasti[3]->fSklonProcent, 100, 1e-9);
    // Start positions sum the lengths of lower identifiers, gaps in the numbering allowed.
    tTerenPrurezSegmenty s;
    s.emplace(5, std::make_unique<tTerenPrurezSegment>(5, 0, 0, 0, 2, 99));
    s.emplace(2, std::make_unique<tTerenPrurezSegment>(2, 0, 0, 3, 4, 99));
    s.DoplnPocatecniPozice();
    EXPECT_EQ(s.Dej(2)->fPoziceZacatku, 0);
    EXPECT_EQ(s.Dej(5)->fPoziceZacatku, 5);
    EXPECT_EQ(s.CelkovaDelka(), 7);
}

namespace {
// The display settings' record of a version, every field away from its default.
QByteArray ParametryVeVerzi(int32_t v, uint8_t zarovnani = 7) {
    tBajty b;
    b.F64(3.5).U8(1).U8(0).F64(250).U8(0).F64(20).Str(v, QStringLiteral("Pismo X")).F64(3.0);
    if (v > 6007) b.U32(0xFF112233);
    b.U8(1).U8(1);
    if (v > 6007) b.Str(v, QStringLiteral("Řez *")).F64(5.0);
    if (v > 6008) b.U8(zarovnani);  // 7 is out of range: clamped to 2
    for (const char *t : {"K", "S", "St", "D", "Sk"}) b.Str(v, QString::fromLatin1(t));
    b.U8(0).F64(75).U32(0xFF0000FF);
    if (v > 6007) b.U32(0xFF00FF00);
    b.U8(0).U8(1).U8(0).U8(1).U8(0).U8(1);
    return b.b;
}
} // namespace

TEST(TerenPrurez, ZaznamParametruNaHranachVerzi) {
    tVerzePrurezu obnov;
    for (int32_t v : {6006, 6007, 6008, 6009, 6270}) {
        SCOPED_TRACE(v);
        const QByteArray bajty = ParametryVeVerzi(v);
        NastavVerzi(v);
        tTerenPrurezParametryZobrazeni p;
        TMemoryStream s(bajty);
        p.Get(s);
        EXPECT_EQ(s.Position(), s.Size());
        const tTerenPrurezParametryZobrazeni d;
        EXPECT_EQ(p.VnitrniOkraj, 3.5);
        EXPECT_TRUE(p.PouzitNadmorskouVysku);
        EXPECT_FALSE(p.PevneMeritkoDelka);
        EXPECT_EQ(p.MeritkoVyska, 20);
        EXPECT_EQ(p.Pismo, "Pismo X");
        EXPECT_TRUE(p.Tucne && p.Kurziva);
        EXPECT_EQ(p.PopisSklonVProcentech, "Sk");
        EXPECT_EQ(p.PrechodKryti, 75);
        EXPECT_EQ(p.HlavniCaraBarvaBgra, 0xFF0000FFu);
        EXPECT_FALSE(p.ZobrazitVyskuNaKoncich);
        EXPECT_TRUE(p.ZobrazitDelkyUseku);
        // Fields the version does not hold keep their defaults.
        EXPECT_EQ(p.BarvaPismaBgra, v > 6007 ? 0xFF112233u : d.BarvaPismaBgra);
        EXPECT_EQ(p.Nadpis, v > 6007 ? QStringLiteral("Řez *") : d.Nadpis);
        EXPECT_EQ(p.NadpisVelikostPisma, v > 6007 ? 5.0 : d.NadpisVelikostPisma);
        EXPECT_EQ(p.NadpisZarovnani, v > 6008 ? 2 : d.NadpisZarovnani);
        EXPECT_EQ(p.OstatniCaryBarvaBgra, v > 6007 ? 0xFF00FF00u : d.OstatniCaryBarvaBgra);
    }
    // The writer writes the current form byte for byte (the alignment as read, 2).
    NastavVerzi(kAktualniVerze);
    tTerenPrurezParametryZobrazeni p;
    TMemoryStream in(ParametryVeVerzi(kAktualniVerze));
    p.Get(in);
    TMemoryStream out;
    p.Put(out);
    EXPECT_EQ(QByteArray(static_cast<const char *>(out.Memory()), int(out.Size())), ParametryVeVerzi(kAktualniVerze, 2));
    // A record that breaks off changes nothing.
    tTerenPrurezParametryZobrazeni q;
    TMemoryStream kratky(ParametryVeVerzi(kAktualniVerze).left(60));
    EXPECT_ANY_THROW(q.Get(kratky));
    EXPECT_EQ(q, tTerenPrurezParametryZobrazeni());
}

namespace {
// The polyline record without lines as a version stores it: the element's id and layer, the
// placed element's position and line, its heights and, from 6054, its opacity.
tBajty ZakladLomenice(int32_t v) {
    tBajty b;
    b.Zaklad(v, 3).F64(10).F64(20).F64(0);
    b.U8(1);
    if (v < 5089)
        b.U8(0);
    else
        b.U32(0xFF000000u);
    if (v >= 6090) b.I32(0).Hodnota<float>(1.0f);
    if (v > 268) b.F64(0);
    if (v > 3610) b.F64(0);
    if (v > 6053) b.Hodnota<float>(1.0f);
    b.I16(0);
    return b;
}
} // namespace

TEST(TerenPrurez, ZaznamyPrvkuNaHranachVerzi) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tVerzePrurezu obnov;
    tProjekt projekt;
    // The layout item: 12 bytes after the id up to 6004, colours, band and frame from 6007,
    // the display settings from 6006.
    for (int32_t v : {6004, 6005, 6006, 6007, 6270}) {
        SCOPED_TRACE(v);
        tBajty b = ZakladLomenice(v);
        b.I32(17);
        if (v <= 6004) b.I32(-1).I32(-1).I32(-1);
        b.F64(120).F64(60);
        if (v >= 6007) b.U32(0xFF101010).U32(0xFF202020).F64(3).U8(0);
        if (v >= 6006) b.b.append(ParametryVeVerzi(v));
        NastavVerzi(v);
        tPrurezTerenemVTisku p(&projekt);
        TMemoryStream s(b.b);
        p.Get(s);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(p.X, 10);
        EXPECT_EQ(p.CisloPrurezuTerenem, 17);
        EXPECT_EQ(p.Sirka, 120);
        EXPECT_EQ(p.Vyska, 60);
        const tPrurezTerenemVTisku d(&projekt);
        EXPECT_EQ(p.PozadiBarvaBgra, v >= 6007 ? 0xFF101010u : d.PozadiBarvaBgra);
        EXPECT_EQ(p.VnejsiOkrajBarvaBgra, v >= 6007 ? 0xFF202020u : d.VnejsiOkrajBarvaBgra);
        EXPECT_EQ(p.VnejsiOkrajSirka, v >= 6007 ? 3.0 : d.VnejsiOkrajSirka);
        EXPECT_EQ(p.Ramecek, v >= 6007 ? false : d.Ramecek);
        EXPECT_EQ(p.Parametry.VnitrniOkraj, v >= 6006 ? 3.5 : d.Parametry.VnitrniOkraj);
        if (v == kAktualniVerze) {
            // The writer stores the current form byte for byte (the alignment clamped to 2).
            TMemoryStream zpet;
            p.Put(zpet);
            QByteArray cekane = b.b;
            cekane.chop(ParametryVeVerzi(v).size());
            cekane.append(ParametryVeVerzi(v, 2));
            EXPECT_EQ(QByteArray(static_cast<const char *>(zpet.Memory()), int(zpet.Size())), cekane);
        }
        // Cut short anywhere in its own fields, the record is refused and the item unchanged.
        tPrurezTerenemVTisku q(&projekt);
        TMemoryStream kratky(b.b.left(b.b.size() - 3));
        EXPECT_ANY_THROW(q.Get(kratky));
        EXPECT_EQ(q.CisloPrurezuTerenem, -1);
        EXPECT_EQ(q.Parametry, d.Parametry);
    }
    // The section line: the font and size from 4671 on; strings as bytes before 4900.
    for (int32_t v : {4670, 4671, 6270}) {
        SCOPED_TRACE(v);
        tBajty b = ZakladLomenice(v);
        b.Str(v, QStringLiteral("C"));
        if (v >= 4671) b.Str(v, QStringLiteral("Mono")).F64(2.5);
        NastavVerzi(v);
        tPrurezTerenem p(&projekt);
        const QString pismo = p.Pismo;
        TMemoryStream s(b.b);
        p.Get(s);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(p.Oznaceni, "C");
        EXPECT_EQ(p.Pismo, v >= 4671 ? QStringLiteral("Mono") : pismo);
        EXPECT_EQ(p.VelikostPisma, v >= 4671 ? 2.5 : 1.2);
        if (v == kAktualniVerze) {
            TMemoryStream zpet;
            p.Put(zpet);
            EXPECT_EQ(QByteArray(static_cast<const char *>(zpet.Memory()), int(zpet.Size())), b.b);
        }
    }
}

TEST(TerenPrurez, CaraPrurezuZnackySipkyAPopisky) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    struct tPripad {
        std::vector<tVrchol> body;
        std::vector<double> cary;  // expected stroke lengths, in drawing order (arrows aside)
    };
    const tPripad pripady[] = {
        // 10 m: 5-1-1-1-5 units of 0.2 m from each end, 2.6 m each, nothing between.
        {{{0, 0}, {10, 0}}, {1.0, 0.2, 1.0, 1.0, 0.2, 1.0}},
        // 2 m is shorter than the two patterns: one solid line.
        {{{0, 0}, {2, 0}}, {2.0}},
        // Three segments: the long marks at the ends, 1.6 m strokes either side of inner vertices.
        {{{0, 0}, {10, 0}, {10, 10}, {20, 10}}, {1.0, 0.2, 1.0, 1.6, 1.6, 1.6, 1.6, 1.0, 0.2, 1.0}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.body.size());
        tPrurezTerenem *l = CaraPrurezu(projekt, p.body);
        c->Vymaz();
        l->Zobraz(&platno, 0, 0, 0);
        std::vector<double> delky;
        int sipky = 0;
        for (const auto &z : c->Druhu(QStringLiteral("Line"))) {
            // The arrow shafts are 0.66 m long and stand across the line.
            if (std::abs(DelkaZaznamuPrurezu(z) - 0.66) < 1e-6) {
                ++sipky;
                continue;
            }
            delky.push_back(DelkaZaznamuPrurezu(z));
        }
        ASSERT_EQ(delky.size(), p.cary.size());
        for (size_t i = 0; i < delky.size(); ++i) EXPECT_NEAR(delky[i], p.cary[i], 1e-9) << i;
        EXPECT_EQ(sipky, 2);
        const auto hlavy = c->Druhu(QStringLiteral("Polygon"));
        ASSERT_EQ(hlavy.size(), 2u);
        // The start arrow stands 0.6 m (or a third of a short segment) in, pointing left of the
        // line's direction (up for a line along +x, which the device shows as smaller y).
        const double o = std::min(0.6, std::hypot(p.body[1].xx - p.body[0].xx, p.body[1].yy - p.body[0].yy) / 3);
        double px, py;
        platno.TransMonXyDouble(o, 0, px, py);
        EXPECT_NEAR(hlavy[0].Body[0].x(), px, 1e-9);
        EXPECT_NEAR(hlavy[0].Body[0].y(), py, 1e-9);
        EXPECT_LT(hlavy[0].Body[0].y(), hlavy[0].Body[1].y() + 1e-12);
        // Labels: blank, A, blank at the start; blank, A', blank at the end.
        const auto texty = c->Druhu(QStringLiteral("Text"));
        ASSERT_EQ(texty.size(), 2u);
        EXPECT_EQ(texty[0].Text, " A ");
        EXPECT_EQ(texty[1].Text, " A' ");
    }
    // No label: no texts, and the chart title keeps only the word.
    tPrurezTerenem *bez = CaraPrurezu(projekt, {{0, 0}, {10, 0}}, QString());
    c->Vymaz();
    bez->Zobraz(&platno, 0, 0, 0);
    EXPECT_TRUE(c->Druhu(QStringLiteral("Text")).empty());
    EXPECT_EQ(bez->DejCeleOznaceni(QStringLiteral("Průřez *")), "Průřez ");
    EXPECT_EQ(CaraPrurezu(projekt, {{0, 0}, {1, 0}})->DejCeleOznaceni(QStringLiteral("Průřez *")), "Průřez A-A'");
}

namespace {
// A layout item showing line `l`, in the project's list so that it finds the line.
tPrurezTerenemVTisku *PrurezVTisku(tProjekt &p, const tPrurezTerenem *l) {
    auto *r = new tPrurezTerenemVTisku(&p);
    r->CisloPrurezuTerenem = l ? l->IdPrvku() : -1;
    r->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(r);
    return r;
}

// Device extent of the pen colour's lines.
struct tRozsahCarPrurezu {
    double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
    int n = 0;
};
tRozsahCarPrurezu RozsahCar(const tZaznamovyCanvas &c, TAlphaColor pero) {
    tRozsahCarPrurezu r;
    for (const auto &z : c.Druhu(QStringLiteral("Line"))) {
        if (z.Pero != pero) continue;
        ++r.n;
        for (const QPointF &b : z.Body) {
            r.x1 = std::min(r.x1, b.x());
            r.x2 = std::max(r.x2, b.x());
            r.y1 = std::min(r.y1, b.y());
            r.y2 = std::max(r.y2, b.y());
        }
    }
    return r;
}
} // namespace

// The plan leaves out a section line whose box misses the view: every pixel of its marks,
// arrows and end labels lies in the box, with or without a label, bent, turned and far from
// the origin.
TEST(TerenPrurez, BoxCaryDrziKresbu) {
    struct tPripad {
        const char *nazev;
        QString oznaceni;
        double velikost;
        std::vector<tVrchol> body;
    };
    const std::vector<tPripad> pripady = {
        {"no label", QString(), 1.2, {{-4, -1, 1}, {4, 1, 1}}},
        {"one letter", QStringLiteral("A"), 1.2, {{-4, -1, 1}, {4, 1, 1}}},
        {"long label of large letters", QStringLiteral("ŘEZ WM"), 1.5, {{-3, 0, 1}, {3, 0, 1}}},
        {"bent, labelled", QStringLiteral("B"), 1, {{-4, -3, 1}, {0, 2, 1}, {4, -3, 1}}},
    };
    for (const tPripad &p : pripady)
        for (const tMistoKresby &m : kMistaKresby) {
            SCOPED_TRACE(std::string(p.nazev) + ", turned " + std::to_string(m.uhel) + " at " + std::to_string(m.x));
            tPrurezTerenem r(nullptr);
            r.OdstranCary();
            r.VytvorCaru(int32_t(p.body.size()), p.body.data(), 0xF001);
            r.Oznaceni = p.oznaceni;
            r.VelikostPisma = p.velikost;
            r.Uhel = m.uhel;
            r.Move(m.x, m.y);
            // 30 px per metre: the labelled lines' drawing well inside the 800 px picture.
            const tKresbaNaObraz k = NakresliNaObraz(r, 30, 800, m.x, m.y);
            ASSERT_FALSE(k.Nakresleno.isEmpty());
            ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
            EXPECT_TRUE(BoxDrziKresbu(k, 3)) << "drawn " << k.Nakresleno.left() << ".." << k.Nakresleno.right()
                                             << " x " << k.Nakresleno.top() << ".." << k.Nakresleno.bottom()
                                             << ", box " << k.Box.left() << ".." << k.Box.right() << " x "
                                             << k.Box.top() << ".." << k.Box.bottom();
        }
    // A label size that is no number draws no label; the line still has its box.
    tPrurezTerenem r(nullptr);
    r.Oznaceni = QStringLiteral("C");
    r.VelikostPisma = std::nan("");
    r.PripravBBox2D();
    EXPECT_EQ(r.BBox2DState, bbsReady);
}

TEST(TerenPrurez, GrafVRozvrzeni) {
    // 50 m rising from 250 to 252 m at 1:200 and 1:50: a profile 250 mm wide and 40 mm high.
    tRovinnyTeren F(50, 250, 2.0 / 50);
    tProjekt &pr = F.T.projekt;
    tPrurezTerenem *l = CaraPrurezu(pr, {{0, 0}, {50, 0}});
    tPrurezTerenemVTisku *r = PrurezVTisku(pr, l);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    platno.Pozadi = 0xFFFFFF;
    r->Zobraz(&platno, 0, 0, 0);
    const tRozsahCarPrurezu profil = RozsahCar(*c, 0xFF000000u);
    ASSERT_GE(profil.n, 1);
    EXPECT_NEAR(profil.x2 - profil.x1, 250, 1e-6);
    EXPECT_NEAR(profil.y2 - profil.y1, 40, 1e-6);
    EXPECT_GT(r->SpocitanaSirka, 250);
    EXPECT_GT(r->SpocitanaVyska, 40);
    // The title and the captions of the rows.
    QStringList texty;
    for (const auto &z : c->Druhu(QStringLiteral("Text"))) texty << z.Text;
    EXPECT_TRUE(texty.contains("Průřez A-A'"));
    for (const char *popis : {"Kóta terénu [m]", "Srovnávací rovina", "Staničení [m]", "Délka úseku [m]", "Sklon úseku [%]"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(popis))) << popis;
    // The fill under the profile is one gradient polygon per part.
    EXPECT_EQ(c->Druhu(QStringLiteral("Polygon")).size(), 1u);
    // The frame goes round the size the chart took.
    const auto ramy = c->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(ramy.size(), 1u);
    EXPECT_NEAR(ramy[0].Body[2].x() - ramy[0].Body[0].x(), r->SpocitanaSirka, 1e-6);
    EXPECT_NEAR(ramy[0].Body[2].y() - ramy[0].Body[0].y(), r->SpocitanaVyska, 1e-6);

    // Left free, the horizontal scale fills the offered width less the margins.
    r->Parametry.PevneMeritkoDelka = false;
    c->Vymaz();
    r->Zobraz(&platno, 0, 0, 0);
    const tRozsahCarPrurezu volny = RozsahCar(*c, 0xFF000000u);
    ASSERT_GE(volny.n, 1);
    EXPECT_LT(volny.x2 - volny.x1, 150);
    EXPECT_GT(volny.x2 - volny.x1, 50);
    EXPECT_NEAR(volny.y2 - volny.y1, 40, 1e-6);
    // A fixed vertical scale of 0 draws no chart (rather than dividing by it): the frame keeps
    // the offered size.
    r->Parametry.MeritkoVyska = 0;
    c->Vymaz();
    r->Zobraz(&platno, 0, 0, 0);
    EXPECT_EQ(RozsahCar(*c, 0xFF000000u).n, 0);
    EXPECT_TRUE(c->Druhu(QStringLiteral("Text")).empty());
    EXPECT_EQ(r->SpocitanaSirka, 150);
    EXPECT_EQ(r->SpocitanaVyska, 80);
    r->Parametry.MeritkoVyska = 50;

    // Without its line, or without a terrain, only the frame at the offered size.
    for (int pripad = 0; pripad < 2; ++pripad) {
        SCOPED_TRACE(pripad);
        tPrurezTerenemVTisku *prazdny = PrurezVTisku(pr, pripad == 0 ? nullptr : l);
        if (pripad == 1) pr.Vykres.AktTerenIndex = 5;
        c->Vymaz();
        prazdny->Zobraz(&platno, 0, 0, 0);
        EXPECT_TRUE(c->Druhu(QStringLiteral("Text")).empty());
        const auto ram = c->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(ram.size(), 1u);
        EXPECT_NEAR(ram[0].Body[2].x() - ram[0].Body[0].x(), 150, 1e-9);
        EXPECT_NEAR(ram[0].Body[2].y() - ram[0].Body[0].y(), 80, 1e-9);
        tWhoAmi kdo;
        EXPECT_EQ(prazdny->WhoAmI(&kdo, &pr), kpPrurezTerenemVTisku);
        EXPECT_EQ(kdo.Info1, pripad == 0 ? QString() : QStringLiteral("Průřez A-A'"));
    }
    pr.Vykres.AktTerenIndex = 0;
}

TEST(TerenPrurez, StaniceniBezOpakovaniAZhusteni) {
    tRovinnyTeren F(10, 0, 0);
    tTerenPrurezCely m(F.T.teren.get());
    m.fSegmenty.emplace(0, std::make_unique<tTerenPrurezSegment>(0, 0, 0, 10, 0, 0));
    // Ends 0, 5 (twice: end of one part, start of the next), 5.05 (0.25 mm from 5 at 1:200,
    // closer than 0.8 of the 2.5 mm text) and 10.
    m.PridejCast(0, 0, 0, 5, 0, 0, 1, 5, 2);
    m.PridejCast(0, 5, 0, 5.05, 0, 5, 2, 5.05, 1);
    m.PridejCast(0, 5.05, 0, 10, 0, 5.05, 1, 10, 3);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    tTerenPrurezParametryZobrazeni par;
    double v = 0, s = 0;
    m.Zobraz(&platno, par, v, s, QStringLiteral("A"), 0, 0, 0, 150, -80);
    std::vector<double> otocene;
    for (const auto &z : c->Druhu(QStringLiteral("Text")))
        if (std::abs(z.Uhel - std::numbers::pi / 2) < 1e-9) otocene.push_back(CisloTextuPrurezu(z.Text));
    // Stationing 0, 5, 10; heights at the same ends: 1, 2, 3.
    EXPECT_EQ(otocene, (std::vector<double>{0, 5, 10, 1, 2, 3}));
}

TEST(TerenPrurez, HoluGrafKrokMrizky) {
    const std::pair<double, double> kroky[] = {{120, 10}, {350, 20}, {800, 50}, {100, 10}, {30, 2}, {0, 0}, {-3, 0}};
    for (const auto &[delka, krok] : kroky) EXPECT_NEAR(TerenPrurez::KrokMrizky(delka), krok, 1e-12) << delka;

    // A 120 m section: grid lines every 10 m, the profile in red.
    tRovinnyTeren F(130, 0, 0.05);
    tTerenPrurezCely m(F.T.teren.get());
    m.PridejSegment(0, 0, 0, 120, 0, 0);
    m.fCasti.Serad();
    m.fCasti.SpojStejneSklony();
    QImage obr(260, 60, QImage::Format_RGB32);
    obr.fill(Qt::white);
    TerenPrurez::KresliCelyPrurez(&obr, &m);
    // Station 10 m lies at 10 + 10 * 240 / 120 = 30 px; 15 m (between lines) stays white above
    // the profile.
    EXPECT_EQ(obr.pixelColor(30, 30), QColor(Qt::black));
    EXPECT_EQ(obr.pixelColor(40, 5), QColor(Qt::white));
    EXPECT_EQ(obr.pixelColor(130, 31), QColor(Qt::red));
    // No section length: nothing drawn.
    tTerenPrurezCely prazdny(F.T.teren.get());
    QImage bile(50, 20, QImage::Format_RGB32);
    bile.fill(Qt::white);
    TerenPrurez::KresliCelyPrurez(&bile, &prazdny);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(bile.pixelColor(x, 10), QColor(Qt::white));
}
