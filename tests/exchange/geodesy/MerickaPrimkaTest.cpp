// The measuring line: local and plan coordinates, the line protocol and its editing, the
// stream record, the texts and the drawing of its labels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "common/BajtyPrvku.h"
#include "common/PlanVOkne.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"

#include "common/ZaznamovyCanvas.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "common/Registrovano.h"

namespace {

void Blizko(const tBod &a, double x, double y) {
    EXPECT_NEAR(a.xx, x, 1e-9);
    EXPECT_NEAR(a.yy, y, 1e-9);
}

}  // namespace

TEST(MerickaPrimka, NovaANaPlanu) {
    tProjekt projekt;
    tMerickaPrimka m(&projekt);
    m.X = 10;
    m.Y = 20;
    EXPECT_EQ(m.KonecX, 0);
    EXPECT_EQ(m.KonecY, 3);
    EXPECT_EQ(m.Nazev, QStringLiteral("MP"));
    EXPECT_EQ(m.Pismo, QStringLiteral("Arial"));
    EXPECT_EQ(m.VelikostPisma, 0.5);
    EXPECT_EQ(m.PocetDesetinnychMist, 2);
    EXPECT_EQ(m.Param(), 7);
    Blizko(m.Lokalni2Absolutni(1, 2), 11, 22);
}

TEST(MerickaPrimka, PrevodyVeCtyrechVetvich) {
    struct Pripad {
        const char *nazev;
        double kx, ky;
        double lx, ly;  // local point
    };
    const Pripad pripady[] = {
        {"pointing up (s = 0)", 0, 3, 1, 2},
        {"pointing right (c = 0)", 3, 0, 1, 2},
        {"slanted", 3, 4, -1.5, 2.5},
        {"no length", 0, 0, 1, 2},
        {"pointing down", 0, -2, 0.5, 7},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tMerickaPrimka m(nullptr);
        m.X = 5;
        m.Y = -3;
        m.KonecX = p.kx;
        m.KonecY = p.ky;
        const tBod a = m.Lokalni2Absolutni(p.lx, p.ly);
        double lx, ly;
        m.Absolutni2Lokalni(a.xx, a.yy, lx, ly);
        EXPECT_NEAR(lx, p.lx, 1e-9);
        EXPECT_NEAR(ly, p.ly, 1e-9);
        // The chainage runs along the baseline and the perpendicular to its right.
        const double L = std::hypot(p.kx, p.ky);
        if (L > 0) {
            const tBod naKonci = m.Lokalni2Absolutni(0, L);
            EXPECT_NEAR(naKonci.xx, 5 + p.kx, 1e-9);
            EXPECT_NEAR(naKonci.yy, -3 + p.ky, 1e-9);
        }
    }
    // Turning the baseline's end to (3, 0) carries the point (1, 2) to (X + 2, Y - 1).
    tMerickaPrimka m(nullptr);
    m.PridejOrtoBod(QStringLiteral("a"), 1, 2);
    m.ZmenBodCary(0, 1, 0, tVrchol{3, 0, 0});
    const tBodCary b = m.DejBodCary(1, 0);
    EXPECT_NEAR(b.v.xx, 2, 1e-9);
    EXPECT_NEAR(b.v.yy, -1, 1e-9);
}

TEST(MerickaPrimka, CaryABody) {
    tMerickaPrimka m(nullptr);
    m.X = 1;
    m.Y = 1;
    m.PridejOrtoBod(QStringLiteral("p"), 2, 1);
    EXPECT_EQ(m.DejPocetCar(), 2);
    EXPECT_EQ(m.DejPocetBodu(0), 2);
    EXPECT_EQ(m.DejPocetBodu(1), 1);
    EXPECT_EQ(m.DejPocetBodu(2), 0);
    EXPECT_EQ(m.DejBodCary(0, 1), (tBodCary{{0, 3, 0}, 1}));
    EXPECT_EQ(m.DejBodCary(0, 0), (tBodCary{{0, 0, 0}, 1}));
    EXPECT_EQ(m.DejBodCary(1, 0), (tBodCary{{2, 1, 0}, 0}));
    EXPECT_EQ(m.DejBodCary(1, 1), tBodCary{});
    EXPECT_EQ(m.DejTypCary(0), 16385);
    EXPECT_EQ(m.DejTypCary(1), 30721);

    // Dragging the start by (1, 1) keeps the end in the plan; the points keep chainage and
    // offset and so move with the baseline.
    m.ZmenBodCary(0, 0, 0, tVrchol{1, 1, 0});
    EXPECT_EQ(m.X, 2);
    EXPECT_EQ(m.Y, 2);
    EXPECT_EQ(m.KonecX, -1);
    EXPECT_EQ(m.KonecY, 2);
    EXPECT_EQ(m.DejBodMerickePrimky(0)->X, 2);
    EXPECT_EQ(m.DejBodMerickePrimky(0)->Y, 1);

    // Dragging a measured point stores its new local position.
    tMerickaPrimka n(nullptr);
    n.PridejOrtoBod(QString(), 0, 0);
    n.ZmenBodCary(1, 0, 0, tVrchol{1.5, 2.5, 0});
    EXPECT_NEAR(n.DejBodMerickePrimky(0)->X, 1.5, 1e-12);
    EXPECT_NEAR(n.DejBodMerickePrimky(0)->Y, 2.5, 1e-12);
}

TEST(MerickaPrimka, PridaniOdebraniAAktivniBod) {
    tProjekt projekt;
    tMerickaPrimka m(&projekt);
    m.PridejOrtoBod(QStringLiteral("b"), 1, 5);
    m.PridejOrtoBod(QStringLiteral("c"), 1, 9);
    int16_t cara = 0;
    int32_t bod = 0;
    m.PridejBod(-1, 7, cara, bod);  // plan point (-1, 7): chainage 7, one metre to the left
    EXPECT_EQ(cara, 1);
    EXPECT_EQ(bod, 1);
    EXPECT_EQ(m.DejBodMerickePrimky(1)->X, -1);
    EXPECT_EQ(m.DejBodMerickePrimky(1)->Y, 7);
    // The last point removed: the new last one becomes the active point (line -1 would say
    // that nothing was removed, and the removal would leave no undo step).
    m.OdstranBod(1, 2, cara, bod);
    EXPECT_EQ(cara, 1);
    EXPECT_EQ(bod, 1);
    EXPECT_EQ(m.PocetBoduMerickePrimky(), 2);
    m.OdstranBod(1, 2, cara, bod);  // no point 2 now: nothing removed
    EXPECT_EQ(cara, -1);
    EXPECT_EQ(m.PocetBoduMerickePrimky(), 2);
    m.OdstranBod(1, 0, cara, bod);
    EXPECT_EQ(cara, 1);
    EXPECT_EQ(bod, 0);
    EXPECT_EQ(m.DejBodMerickePrimky(5), nullptr);
    // After a drag the points are sorted and the dragged one becomes the active point.
    m.PridejOrtoBod(QStringLiteral("z"), 0.5, 1);
    EXPECT_FALSE(m.ZmenilBod(nullptr, 1, 1));
    EXPECT_EQ(m.DejBodMerickePrimky(0)->Poznamka, QStringLiteral("z"));
    EXPECT_EQ(projekt.BodPrvek, &m);
    EXPECT_EQ(projekt.BodCara, 1);
    EXPECT_EQ(projekt.BodBod, 0);
    EXPECT_EQ(m.NajdiOrtoBod(QStringLiteral("z"), 0.5, 1), 0);
    EXPECT_EQ(m.NajdiOrtoBod(QStringLiteral("y"), 0.5, 1), -1);
}

TEST(MerickaPrimka, Vzdalenost) {
    tMerickaPrimka m(nullptr);
    m.PridejOrtoBod(QString(), 2, 1);  // the perpendicular from (0, 1) to (2, 1)
    EXPECT_DOUBLE_EQ(m.HowFar(-1, 2), 1);     // beside the baseline
    EXPECT_DOUBLE_EQ(m.HowFar(1.5, 1.5), 0.25);  // above the perpendicular
    EXPECT_DOUBLE_EQ(m.HowFar(0, 5), 4);      // beyond the baseline's end
}

TEST(MerickaPrimka, ZaznamVProudu) {
    tMerickaPrimka m(nullptr);
    m.X = 1;
    m.Y = 2;
    m.KonecX = 4;
    m.KonecY = 0;
    m.Nazev = QStringLiteral("Osa");
    m.PocetDesetinnychMist = 3;
    m.CaraHlavni = 7;
    m.PridejOrtoBod(QStringLiteral("roh"), -0.5, 12.5);
    TMemoryStream s;
    m.Put(s);
    // The record after the element base, written out by hand.
    TMemoryStream zaklad;
    static_cast<const tPrvekPudorysu &>(m).tPrvekPudorysu::Put(zaklad);
    TMemoryStream ocekavane;
    ocekavane.WriteBuffer(zaklad.Memory(), zaklad.Size());
    WriteValues(ocekavane, 4.0, 0.0);
    UNI::ZapisString(ocekavane, QStringLiteral("Osa"));
    WriteValue<uint8_t>(ocekavane, 0);
    UNI::ZapisString(ocekavane, QStringLiteral("Arial"));
    WriteValues(ocekavane, 0.5, uint8_t(7), uint8_t(0), int16_t(3), int32_t(1));
    UNI::ZapisString(ocekavane, QStringLiteral("roh"));
    WriteValues(ocekavane, -0.5, 12.5);
    EXPECT_EQ(s.Data(), ocekavane.Data());

    s.SetPosition(0);
    tMerickaPrimka zpet(nullptr);
    zpet.Get(s);
    EXPECT_EQ(zpet.Nazev, QStringLiteral("Osa"));
    EXPECT_EQ(zpet.PocetDesetinnychMist, 3);
    EXPECT_EQ(zpet.KonecX, 4);
    ASSERT_EQ(zpet.PocetBoduMerickePrimky(), 1);
    EXPECT_EQ(zpet.DejBodMerickePrimky(0)->Poznamka, QStringLiteral("roh"));

    // A broken-off point list keeps the points before it and raises the stream error.
    TMemoryStream body;
    WriteValue<int32_t>(body, 2);
    UNI::ZapisString(body, QStringLiteral("a"));
    WriteValues(body, 1.0, 2.0);
    UNI::ZapisString(body, QStringLiteral("b"));
    WriteValue(body, 3.0);
    WriteValues(body, 0.0, 0.0, 0.0);  // enough bytes for the count check, cut inside point b
    QByteArray d = body.Data();
    d.chop(24 - 4);
    TMemoryStream cut(d);
    tMerickaPrimka c(nullptr);
    EXPECT_THROW(c.NactiBodyMerickePrimky(cut), ExHortana);
    EXPECT_GE(c.PocetBoduMerickePrimky(), 1);
    // A huge count is refused before anything is allocated.
    TMemoryStream velky;
    WriteValue<int32_t>(velky, 100000000);
    EXPECT_THROW(c.NactiBodyMerickePrimky(velky), ExHortana);
}

TEST(MerickaPrimka, StaraVerzeMaDveDesetinnaMista) {
    // A record of version 6012, written out by hand: the element base of that version (no
    // line kind, no opacity), then the line without its decimals field.
    TMemoryStream s;
    WriteValues(s, int32_t(77), int16_t(1), 1.0, 2.0, 0.0, uint8_t(0), uint32_t(0xFF000000), 0.0, 0.0);
    WriteValues(s, 0.0, 6.0);
    UNI::ZapisString(s, QStringLiteral("Stara"));
    WriteValue<uint8_t>(s, 0);
    UNI::ZapisString(s, QStringLiteral("Arial"));
    WriteValues(s, 0.5, uint8_t(0), uint8_t(0), int32_t(1));
    UNI::ZapisString(s, QStringLiteral("b"));
    WriteValues(s, 1.0, 2.0);
    s.SetPosition(0);
    SetReadVersion(601, 2);
    ASSERT_EQ(ReadVersion(), 6012);
    tMerickaPrimka zpet(nullptr);
    zpet.PocetDesetinnychMist = 5;
    bool chyba = false;
    try {
        zpet.Get(s);
    } catch (const ExHortana &) {
        chyba = true;
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(zpet.IdPrvku(), 77);
    EXPECT_EQ(zpet.Nazev, QStringLiteral("Stara"));
    EXPECT_EQ(zpet.PocetDesetinnychMist, 2);
    EXPECT_EQ(zpet.PocetBoduMerickePrimky(), 1);
    EXPECT_EQ(s.Position(), s.Size());
}

TEST(MerickaPrimka, TextyAPrirazeni) {
    tMerickaPrimka m(nullptr);
    m.Nazev = QStringLiteral("A1");
    m.KonecX = 3;
    m.KonecY = 4;
    m.PridejOrtoBod(QString(), 1, 1);
    tWhoAmi k;
    EXPECT_EQ(m.WhoAmI(&k, nullptr), 39);
    EXPECT_EQ(k.Kat, 11);
    EXPECT_EQ(k.KKat, 59);
    EXPECT_EQ(k.Info1, QStringLiteral("Měřická přímka \"A1\""));
    EXPECT_EQ(k.Info2, QStringLiteral("Délka: 5.00 m; počet bodů: 1"));
    tMerickaPrimka n(nullptr);
    n.Assign(&m);
    EXPECT_EQ(n.Nazev, QStringLiteral("A1"));
    EXPECT_EQ(n.KonecY, 3);  // neither the end nor the points are copied
    EXPECT_EQ(n.PocetBoduMerickePrimky(), 0);
    EXPECT_EQ(tBodMerickePrimkyObj::FormatujCisloProEditaci(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(tBodMerickePrimkyObj::FormatujCisloProEditaci(1.234567), QStringLiteral("1.234567"));
    const tRegistrovano<tKrokRegistrace::Geodezie> registrace;
    std::unique_ptr<tObjektHT> z(VytvorPrvekPodleKodu(kpMerickaPrimka, nullptr));
    EXPECT_TRUE(dynamic_cast<tMerickaPrimka *>(z.get()));
}

TEST(MerickaPrimka, Popisky) {
    // Two decimals: X -0.5, Y 12.5 gives the offset 0.50 and the chainage 12.50, left-aligned
    // right of the foot (X < 0); the recording canvas measures no text, so a perpendicular
    // of 3 m takes its label in the middle and one of 0.3 m a joined label " @ ".
    tProjekt projekt;
    tMerickaPrimka m(&projekt);
    m.KonecY = 20;
    m.PridejOrtoBod(QStringLiteral("a"), -0.3, 12.5);
    m.PridejOrtoBod(QStringLiteral("b"), 3, 4);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    m.Zobraz(&platno, 0, 0, 0);
    QStringList texty;
    for (const auto &z : c->Druhu(QStringLiteral("Text"))) texty << z.Text;
    EXPECT_EQ(texty, (QStringList{"20.00", "0.30 @ 12.50", "3.00", "4.00"}));
    EXPECT_EQ(c->Druhu(QStringLiteral("Ellipse")).size(), 2u);
    // Baseline, three arrow strokes, the whole short perpendicular, two pieces of the long one.
    EXPECT_EQ(c->Druhu(QStringLiteral("Line")).size(), 1u + 3u + 1u + 2u);
}

// The measuring line's handles dragged with the mouse in a plan window: the end turns the line
// and its points go along, the start moves without moving the end, a measured point takes its
// new chainage and offset; one undo step each brings the line back as it was.
namespace {

class MerickaPrimkaMysi_ : public ::testing::Test,
                           private tRegistrovano<tKrokRegistrace::Geodezie>,
                           protected tPlanVOkne<> {
protected:
    MerickaPrimkaMysi_() : tPlanVOkne<>(int8_t(3)) {}
    void SetUp() override { ASSERT_TRUE(Otevri()); }
};

} // namespace

TEST_F(MerickaPrimkaMysi_, HandlesDraggedByThePointer) {
    struct tPripad {
        const char *co;
        int cara, bod;         // the handle: line 0 the baseline's start and end, line 1 the points
        tBod kam;              // where the pointer lets it go, plan metres
        tBod zacatek, konec;   // the baseline afterwards, plan
        tBod merenyBod;        // the first measured point afterwards, plan (a moved start: see below)
    };
    // A line from (0, 0) 3 m up with one point 1 m right of it at chainage 2: plan (1, 2).
    const tPripad pripady[] = {
        {"end turned to (3, 0)", 0, 1, {3, 0}, {0, 0}, {3, 0}, {2, -1}},
        {"start moved to (1, 1)", 0, 0, {1, 1}, {1, 1}, {0, 3}, {}},  // the point: by its local values
        {"point moved to (-1, 1)", 1, 0, {-1, 1}, {0, 0}, {0, 3}, {-1, 1}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.co);
        projekt->Deselect(okno.get());
        projekt->VsechnyPrvky.FreeObjectsAndClear();
        auto *m = new tMerickaPrimka(projekt.get());
        m->PridejOrtoBod(QStringLiteral("P1"), 1, 2);
        projekt->VsechnyPrvky.Add(m);
        m->SetIdPrvku(projekt->VsechnyPrvky.DejVolneIdPrvku());
        m->Changed(chVlastnosti, 0, 0);
        projekt->Select(m, okno.get(), true);
        pb->repaint();
        QCoreApplication::processEvents();
        const QByteArray pred = Prvky();
        const int krok = projekt->UndoZaznamy.AktPozice;
        Tahni(Px(m->DejAbsBodCary(c.cara, c.bod)), Px(c.kam));
        m = static_cast<tMerickaPrimka *>(projekt->VsechnyPrvky[0]);
        const double px = 1.0 / okno->Platno().fKX;  // one pixel in metres
        const tBod z = m->DejAbsBodCary(0, 0), k = m->DejAbsBodCary(0, 1), b = m->DejAbsBodCary(1, 0);
        EXPECT_NEAR(z.xx, c.zacatek.xx, px);
        EXPECT_NEAR(z.yy, c.zacatek.yy, px);
        EXPECT_NEAR(k.xx, c.konec.xx, px);
        EXPECT_NEAR(k.yy, c.konec.yy, px);
        if (c.cara == 0 && c.bod == 0) {
            // The point keeps its chainage and offset on the changed baseline.
            EXPECT_NEAR(m->DejBodMerickePrimky(0)->X, 1, 1e-9);
            EXPECT_NEAR(m->DejBodMerickePrimky(0)->Y, 2, 1e-9);
        } else {
            EXPECT_NEAR(b.xx, c.merenyBod.xx, 2 * px);
            EXPECT_NEAR(b.yy, c.merenyBod.yy, 2 * px);
        }
        EXPECT_EQ(projekt->UndoZaznamy.AktPozice, krok + 1);
        projekt->Undo(okno.get());
        EXPECT_EQ(Prvky(), pred);
    }
}

// A project saved by an earlier version, read through the project's element list as a project
// file is read: the line's record built byte by byte on both sides of each version that
// changes it opens with its values and is read to its last byte.
TEST(MerickaPrimka, EarlierVersionsOpenWithTheirValuesOnBothSidesOfEachChange) {
    const tRegistrovano<tKrokRegistrace::Geodezie> registrace;
    const auto zaznam = [](int v) {
        tBajtyPrvku z{v, {}};
        z.Pudorys(39, 7, 8);
        z.b.f64(3).f64(4);
        z.str(QStringLiteral("Přímka č. 1"));
        z.b.u8(1);
        z.str(QStringLiteral("Tahoma"));
        z.b.f64(0.35).u8(2).u8(1);
        if (v > 6012) z.b.i16(3);
        z.b.i32(2);
        z.str(QStringLiteral("roh plotu"));
        z.b.f64(1.5).f64(-0.25);
        z.str(QStringLiteral("šachta"));
        z.b.f64(2.75).f64(0.5);
        return z.b.b;
    };
    // The element head changes at 269, 3611, 5089, 6004, 6054 and 6090, its strings at 4900; the
    // line's own record at 6013.
    const int zmeny[] = {269, 3611, 4900, 5089, 6004, 6013, 6054, 6090};
    const auto od = [](int v, int prvni, auto hodnota, auto vychozi) { return v >= prvni ? hodnota : vychozi; };
    const tMerickaPrimka n(nullptr);
    int radku = 0;
    // One version per call, so that a row that stops early leaves the others checked.
    const auto radek = [&](int v) {
        SCOPED_TRACE(testing::Message() << "version " << v);
        ++radku;
        tProjekt p;
        tZaznamDialogu dialogy;
        TMemoryStream m(tBajty{}.i32(1).i16(kpMerickaPrimka).raw(zaznam(v)).b);
        std::vector<const tObjektHT *> dokoncene;
        {
            tCtiVerzi cti(v);
            try {
                p.VsechnyPrvky.Get(m, &p, dokoncene);
            } catch (const ExHortana &e) {
                ADD_FAILURE() << e.Zprava().toStdString();
                return;
            }
        }
        EXPECT_EQ(dialogy.Texty(), QStringList());
        EXPECT_EQ(m.Position(), m.Size());
        ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
        auto *e = dynamic_cast<tMerickaPrimka *>(p.VsechnyPrvky[0]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->IdPrvku(), 39);
        EXPECT_DOUBLE_EQ(e->X, 7);
        EXPECT_DOUBLE_EQ(e->Y, 8);
        EXPECT_DOUBLE_EQ(e->Uhel, 0.5);
        EXPECT_EQ(e->CaraBgra.Tloustka, 3);
        EXPECT_EQ(e->CaraBgra.BarvaBgra, Barva::PaletaBgra[9]);
        EXPECT_EQ(e->CaraBgra.TypCary, od(v, 6090, 5, n.CaraBgra.TypCary));
        EXPECT_FLOAT_EQ(e->CaraBgra.TypCaryMeritko, od(v, 6090, 1.5f, n.CaraBgra.TypCaryMeritko));
        EXPECT_DOUBLE_EQ(e->Base, od(v, 269, 0.25, n.Base));
        EXPECT_DOUBLE_EQ(e->NadTerenem, od(v, 3611, 0.75, n.NadTerenem));
        EXPECT_FLOAT_EQ(e->Kryti, od(v, 6054, 0.5f, n.Kryti));
        EXPECT_DOUBLE_EQ(e->KonecX, 3);
        EXPECT_DOUBLE_EQ(e->KonecY, 4);
        EXPECT_EQ(e->Nazev, QStringLiteral("Přímka č. 1"));
        EXPECT_TRUE(e->Polarni);
        EXPECT_EQ(e->Pismo, QStringLiteral("Tahoma"));
        EXPECT_DOUBLE_EQ(e->VelikostPisma, 0.35);
        EXPECT_EQ(e->CaraHlavni, 2);
        EXPECT_EQ(e->CaraVedlejsi, 1);
        EXPECT_EQ(e->PocetDesetinnychMist, v > 6012 ? 3 : 2);
        ASSERT_EQ(e->PocetBoduMerickePrimky(), 2);
        EXPECT_EQ(e->DejBodMerickePrimky(0)->Poznamka, QStringLiteral("roh plotu"));
        EXPECT_DOUBLE_EQ(e->DejBodMerickePrimky(0)->Y, -0.25);
        EXPECT_EQ(e->DejBodMerickePrimky(1)->Poznamka, QStringLiteral("šachta"));
        EXPECT_DOUBLE_EQ(e->DejBodMerickePrimky(1)->X, 2.75);
        EXPECT_DOUBLE_EQ(e->DejBodMerickePrimky(1)->Y, 0.5);
    };
    for (int zmena : zmeny)
        for (int v : {zmena - 1, zmena}) radek(v);
    EXPECT_EQ(radku, 16);
}
