// Buildings, gazebos, pergolas, pools, fountains and sandpits with the windows and doors on
// their walls: records against hand-written bytes at every gate, the old format, naming,
// bar positions, the plan symbols and the element-list stream of all six kinds.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>

#include "core/Verze.h"
#include "elements/landscape/PomocneKomunikaci.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/structures/Stavby.h"
#include "project/KodyPrvku.h"

namespace {

// A wall-object record as a reader of version v expects it, with values unlike the defaults.
QByteArray ObjektBajty(int verze, const QString &nazev = QStringLiteral("Okno 3")) {
    // Each field gets a value of its own where it can, so a field read out of order shows up in
    // RecordAtItsGates. The texture numbers run 11, 20 to 23, 30 to 33, 40 and 41 in the order the
    // materials are stored.
    tBajty b;
    b.i32(2).u8(7);
    // The stored form of the name changes at 4900; the rest of the record stays where it is, so
    // only the name's length shifts what follows.
    if (verze < 4900) b.ansi(nazev);
    else b.str(nazev);
    b.f64(0.9).f64(1.1).f64(0.4).f64(0.7).f64(1.5).f64(2.0).i32(3).i32(2);
    b.raw(MaterialTextury(11, verze));
    b.f64(0.05).f64(0.06).f64(0.07).f64(0.08).f64(0.02);
    for (int i = 0; i < 4; ++i) b.raw(MaterialTextury(int16_t(20 + i), verze));
    b.f64(0.2).u8(1).u8(0).u8(1).u8(0);
    for (int i = 0; i < 4; ++i) b.raw(MaterialTextury(int16_t(30 + i), verze));
    b.f64(0.1).f64(0.11).f64(0.04).i32(2).f64(0.12).f64(0.13).f64(0.03).i32(1);
    b.raw(MaterialTextury(40, verze)).raw(MaterialTextury(41, verze));
    // Two counted lists, each an Int32 count and then that many Doubles: two vertical positions 30
    // and 70, then one horizontal position 50. CountsBeyondTheBytesLeftAreRefused searches for the
    // 2 followed by 30, so changing these values breaks that search.
    if (verze > 4014) b.i32(2).f64(30).f64(70).i32(1).f64(50);
    b.u8(1);
    // The opening direction comes first and the opening kind second. From 4663 the kind is
    // therefore the last byte of the record, below that the plan flag written just before is.
    if (verze > 4662) b.u8(1).u8(3);
    return b.b;
}

// A building whose first side is a straight 4 m wall from (0, 0) to (0, 4), walked clockwise.
void Obdelnik(tLomenice &p, uint8_t zp = 0) {
    // The element comes from its constructor with a line already in place. It goes first, so that
    // side 0 of the element is side 0 of this rectangle.
    p.OdstranCary();
    // Only vertex 0 takes the flag, which is enough to change side 0, the side from vertex 0 to
    // vertex 1. The other three sides stay straight whatever zp is.
    const tVrchol v[4] = {{0, 0, zp}, {0, 4, 0}, {3, 4, 0}, {3, 0, 0}};
    p.VytvorCaru(4, v, 0xF00B);
}

// An opening that is drawn whatever its height, since the plan flag is set to zopZobrazit; a test
// of the automatic choice must set the flag again. The caller owns the object until it moves it
// into a list. All other fields keep their defaults, so there is no door symbol unless a test asks
// for one.
std::unique_ptr<tObjektNaZdi> Otvor(int32_t bod, double x, double sirka) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = bod;
    o->LevyDolniX = x;
    o->Sirka = sirka;
    o->PudorysZnazornit = zopZobrazit;
    return o;
}

// One recorded line with its ends turned back from canvas units to plan coordinates, so tests can
// compare metres.
struct tUsek {
    tBod a, b;
};
// Picks out the calls recorded as Line, in the order they were drawn; door arcs and slide arrows
// are polylines and do not appear here. Tests index the result by that order: the opening first,
// then either the ticks or the door leaf.
std::vector<tUsek> Useky(const tKontext &k) {
    std::vector<tUsek> r;
    for (const auto &z : k.canvas->Druhu(QStringLiteral("Line"))) r.push_back({k.Plan(z.Body[0]), k.Plan(z.Body[1])});
    return r;
}

} // namespace

// First what Put writes is read and written again, and the bytes must agree. That alone would miss
// a field both sides treat wrongly in the same way, so the second part reads hand-written records
// and checks single fields.
TEST(WallObject, RecordAtItsGates) {
    tObjektNaZdi o;
    o.Nazev = QStringLiteral("Dveře 2");
    o.PrickyPoziceSvisle = {25, 75};
    o.PudorysZpusobOteviraniDveri = zodPosuvneDoprava;
    const QByteArray b = Zapis(o);
    tObjektNaZdi u;
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    EXPECT_EQ(u.Nazev, o.Nazev);
    // The versions come in pairs, the last one before a gate and the first one after it: 4015 adds
    // bar positions, 4663 the door bytes, and 4900 changes how the name is stored.
    for (const int verze : {4014, 4015, 4662, 4663, 4899, 4900}) {
        SCOPED_TRACE(verze);
        tObjektNaZdi r;
        Precti(r, ObjektBajty(verze), verze);
        EXPECT_EQ(r.Bod, 2);
        EXPECT_EQ(r.Tvar, 7);
        EXPECT_EQ(r.Nazev, QStringLiteral("Okno 3"));
        EXPECT_EQ(r.PocetX, 3);
        EXPECT_EQ(r.PocetY, 2);
        EXPECT_EQ(r.VyplnMaterial.TextInt, 11);
        EXPECT_EQ(r.RamMaterialDole.TextInt, 23);
        EXPECT_EQ(r.VnitrekDleStavbyNahore, 1);
        EXPECT_EQ(r.VnitrekMaterialVlevo.TextInt, 30);
        EXPECT_EQ(r.PrickyPocetSvislych, 2);
        EXPECT_EQ(r.PrickyMaterialVnitrni.TextInt, 41);
        // The number of bars is a field of its own, stored at every version, so at 4014 the object
        // still has two vertical bars but no positions for them.
        EXPECT_EQ(r.PrickyPoziceSvisle, verze > 4014 ? std::vector<double>({30, 70}) : std::vector<double>{});
        EXPECT_EQ(r.PrickyPoziceVodorovne, verze > 4014 ? std::vector<double>({50}) : std::vector<double>{});
        EXPECT_EQ(r.PudorysZnazornit, 1);
        // Without the door bytes the defaults stay.
        EXPECT_EQ(r.PudorysSmerOteviraniDveri, verze > 4662 ? 1 : 0);
        EXPECT_EQ(r.PudorysZpusobOteviraniDveri, verze > 4662 ? 3 : 0);
        tObjektNaZdi kratky;
        // One byte less must throw at every version. Together with the successful read above this
        // shows that the reader takes the record to its very last byte.
        const QByteArray bb = ObjektBajty(verze);
        EXPECT_THROW(Precti(kratky, bb.left(bb.size() - 1), verze), ExHortana);
    }
}

TEST(WallObject, CountsBeyondTheBytesLeftAreRefused) {
    // A list claiming a million objects, and an object claiming a million bar positions.
    tObjektyNaZdi l;
    // The claimed million is followed by a single complete object. The list has to stay empty
    // afterwards: not even that one readable object is kept.
    TMemoryStream m(tBajty{}.i32(1000000).raw(ObjektBajty(kAktualniVerze)).b);
    EXPECT_THROW(l.Get(m), ExHortana);
    EXPECT_EQ(l.Count(), 0);
    QByteArray b = ObjektBajty(kAktualniVerze);
    // The vertical positions' count sits after the last material, 1+1+1+2*8+... bytes from
    // the end: find it as the Int32 2 followed by the Double 30.
    const QByteArray vzor = tBajty{}.i32(2).f64(30).b;
    // indexOf gives -1 when the pattern is missing; the assertion stops the test there, before the
    // replacements below would work on a wrong place.
    const int i = int(b.indexOf(vzor));
    ASSERT_GT(i, 0);
    // Only the four bytes of the count change and the two Doubles stay, so the record keeps its
    // length and the claim alone makes it wrong.
    b.replace(i, 4, tBajty{}.i32(1000000).b);
    tObjektNaZdi o;
    EXPECT_THROW(Precti(o, b), ExHortana);
    // A negative count reads as empty, and so does zero.
    b.replace(i, 4, tBajty{}.i32(-5).b);
    // With a count of -5 no position is read, so the 16 bytes of 30 and 70 must go too. Otherwise
    // the reader would take the first of them for the count of horizontal positions.
    b.remove(i + 4, 16);
    tObjektNaZdi p;
    Precti(p, b);
    EXPECT_TRUE(p.PrickyPoziceSvisle.empty());
}

// The name is made when an unnamed object joins the list, from the names already there. It is the
// highest number of the same word plus one, so a gap is not filled: 1 and 7 give 8, not 2.
TEST(WallObject, NamingByKind) {
    struct tPripad {
        const char *nazev;
        std::vector<QString> jine;
        // The second argument of Pridej for the object under test: 0 names it Okno, 1 Dveře, 2
        // Pruh and the 9 used here Objekt.
        int druh;
        QString cekano;
    };
    const tPripad pripady[] = {
        {"highest number plus one, any case", {QStringLiteral("Okno 1"), QStringLiteral("okno 7")}, 0,
         QStringLiteral("Okno 8")},
        {"a name with no number counts 0", {QStringLiteral("Oknoxyz")}, 0, QStringLiteral("Okno 1")},
        {"other kinds are not counted", {QStringLiteral("Okno 4"), QStringLiteral("Dveře 2")}, 1,
         QStringLiteral("Dveře 3")},
        {"strips", {}, 2, QStringLiteral("Pruh 1")},
        {"anything else is an object", {QStringLiteral("Objekt  5 ")}, 9, QStringLiteral("Objekt 6")},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tObjektyNaZdi l;
        for (const QString &n : c.jine) {
            auto o = std::make_unique<tObjektNaZdi>();
            o->Nazev = n;
            // The kind passed here does not matter, as an object that comes with a name keeps it;
            // that is how a door can be set up with kind 0.
            l.Pridej(std::move(o), 0);
        }
        // The unnamed object goes in last, after all the names it has to take into account, and is
        // therefore found at the end of the list.
        l.Pridej(std::make_unique<tObjektNaZdi>(), c.druh);
        EXPECT_EQ(l[l.Count() - 1].Nazev, c.cekano);
    }
    // A named object keeps its name.
    tObjektyNaZdi l;
    auto o = std::make_unique<tObjektNaZdi>();
    o->Nazev = QStringLiteral("Vchod");
    l.Pridej(std::move(o), 1);
    EXPECT_EQ(l[0].Nazev, QStringLiteral("Vchod"));
}

TEST(WallObject, BarPositionsTextAndDivision) {
    // The default locale belongs to the whole process. It is kept here and put back below, or
    // later tests would format and read numbers the Czech way.
    const QLocale puvodni;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tObjektNaZdi o;
    // A part that is no number becomes 0 instead of being left out, so the positions after it keep
    // their bars.
    o.SetPrickyPoziceSvisleText(QStringLiteral("25 ; 50 ; x"));
    EXPECT_EQ(o.PrickyPoziceSvisle, std::vector<double>({25, 50, 0}));
    // The comma is the decimal mark in this locale, so only the semicolon separates. A part may
    // also be an expression: 100/4 is stored as 25 and comes back as 25, not as it was typed.
    o.SetPrickyPoziceSvisleText(QStringLiteral("12,5;100/4"));
    EXPECT_EQ(o.PrickyPoziceSvisle, std::vector<double>({12.5, 25}));
    EXPECT_EQ(o.PrickyPoziceSvisleText(), QStringLiteral("12,5; 25"));
    o.SetPrickyPoziceSvisleText(QStringLiteral("  "));
    EXPECT_TRUE(o.PrickyPoziceSvisle.empty());
    EXPECT_EQ(o.PrickyPoziceSvisleText(), QString());
    QLocale::setDefault(puvodni);

    // Three bars of width w with the given positions (60, 20): the first two where given,
    // the third at equal division, then sorted with F appended.
    const double w = 0.05, F = 1.0, S = F - 3 * w;
    const std::vector<double> p = ObjektyNaZdi::PoziceProcek(3, w, F, {60, 20});
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0], 0.2 * S + w, 1e-12);
    EXPECT_NEAR(p[1], 0.6 * S, 1e-12);
    EXPECT_NEAR(p[2], 0.75 * S + 2 * w, 1e-12);
    EXPECT_EQ(p[3], F);
    // Positions beyond 0..100 are clamped; a count beyond the dialog's 20 is too.
    EXPECT_NEAR(ObjektyNaZdi::PoziceProcek(1, 0, 2, {250})[0], 2, 1e-12);
    // Twenty bars remain of the million, and F closes the list as its last entry, which makes 21.
    EXPECT_EQ(ObjektyNaZdi::PoziceProcek(1000000, 0.01, 1, {}).size(), 21u);
}

TEST(WallObject, PlanSymbolsOnTheSide) {
    // Each case is one opening on the rectangle. With x = 1.0 and width 1.2 it starts 1 m below
    // vertex 1, at y = 4 - 1 = 3, and ends at 1.8. With x = 3.5 it starts at 0.5 and would end at
    // -0.7, so the end is held at the corner, y = 0.
    struct tPripad {
        const char *nazev;
        int32_t bod;
        double x, sirka;
        uint8_t zp;          // curve flag of vertex 0
        bool vybrany;
        int car;             // lines drawn
        double y1, y2;       // the opening's ends along the wall (x = 0), when drawn
    };
    // Side 0 runs from vertex 0 (0, 0) to vertex 1 (0, 4): positions run from vertex 1 down.
    const tPripad pripady[] = {
        {"opening 1 m from vertex 1", 0, 1.0, 1.2, 0, false, 1, 3.0, 1.8},
        {"clipped to the side's end", 0, 3.5, 1.2, 0, false, 1, 0.5, 0.0},
        {"a curve vertex: nothing", 0, 1.0, 1.2, 1, false, 0, 0, 0},
        {"side beyond the outline: nothing", 9, 1.0, 1.2, 0, false, 0, 0, 0},
        {"negative side: nothing", -1, 1.0, 1.2, 0, false, 0, 0, 0},
        {"selected owner: two ticks", 0, 1.0, 1.2, 0, true, 3, 3.0, 1.8},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tStavba s(nullptr);
        Obdelnik(s, c.zp);
        tKontext k(10);
        // The object is drawn directly, without belonging to the building's list; the building
        // only supplies the side it lies on.
        Otvor(c.bod, c.x, c.sirka)->Zobraz(&k.kde, &s, c.vybrany, 1.0, 1.0);
        const auto u = Useky(k);
        ASSERT_EQ(int(u.size()), c.car);
        // Nothing was drawn, so there is no u[0] to look at.
        if (c.car == 0) continue;
        EXPECT_NEAR(u[0].a.xx, 0, 1e-9);
        EXPECT_NEAR(u[0].a.yy, c.y1, 1e-9);
        EXPECT_NEAR(u[0].b.yy, c.y2, 1e-9);
        // A selected owner adds two lines after the opening: u[1] at its start and u[2] at its
        // end.
        if (c.vybrany) {
            // Ticks across the wall, 0.25 to each side of the ends.
            EXPECT_NEAR(std::abs(u[1].b.xx - u[1].a.xx), 0.5, 1e-9);
            EXPECT_NEAR(u[1].a.yy, c.y1, 1e-9);
            EXPECT_NEAR(u[2].a.yy, c.y2, 1e-9);
        }
    }
    // The automatic symbol shows only where a row meets the plan cut at 1.0 above the base.
    tStavba s(nullptr);
    Obdelnik(s);
    // With the height of 0.3 the first opening spans 0.8 to 1.1 and the cut at 1.0 goes through
    // it; the second spans 1.2 to 1.5 and lies wholly above the cut.
    for (const auto &[y, videt] : {std::pair{0.8, true}, std::pair{1.2, false}}) {
        auto o = Otvor(0, 1.0, 1.2);
        // Otvor asks for the symbol to be shown in any case, so the automatic choice has to be set
        // over it.
        o->PudorysZnazornit = zopAutomaticky;
        o->LevyDolniY = y;
        o->Vyska = 0.3;
        tKontext k(10);
        o->Zobraz(&k.kde, &s, false, 1.0, 1.0);
        EXPECT_EQ(Useky(k).size(), videt ? 1u : 0u) << y;
    }
}

TEST(WallObject, DoorSymbolsOpenToTheirSide) {
    // Side 0 from (0, 0) to (0, 4): the opening runs from A1 (0, 3) toward A2 (0, 2); the
    // inside of the clockwise outline is +x.
    struct tPripad {
        const char *nazev;
        // Left and right change ends with the direction: a left door opening inwards hangs at A2,
        // the same door opening outwards at A1. All four combinations are listed because a swapped
        // test in the drawing could still pass two of them.
        uint8_t druh, smer;
        double zavesY;   // hinged: where the leaf starts
        double stranaX;  // the side the symbol lies on
    };
    const tPripad pripady[] = {
        {"hinged left inwards: hinge at A2", zodOtocneDvereLeve, sodDovnitr, 2.0, 1},
        {"hinged right inwards: hinge at A1", zodOtocneDverePrave, sodDovnitr, 3.0, 1},
        {"hinged left outwards: hinge at A1", zodOtocneDvereLeve, sodVen, 3.0, -1},
        {"hinged right outwards: hinge at A2", zodOtocneDverePrave, sodVen, 2.0, -1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tStavba s(nullptr);
        Obdelnik(s);
        // Width and distance are both 1, so the leaf, which is as long as the opening, must end
        // exactly 1 to the side of the wall.
        auto o = Otvor(0, 1.0, 1.0);
        o->PudorysZpusobOteviraniDveri = c.druh;
        o->PudorysSmerOteviraniDveri = c.smer;
        tKontext k(10);
        o->Zobraz(&k.kde, &s, false, 1.0, 1.0);
        const auto u = Useky(k);
        ASSERT_EQ(u.size(), 2u);  // the opening and the leaf
        EXPECT_NEAR(u[1].a.xx, 0, 1e-9);
        EXPECT_NEAR(u[1].a.yy, c.zavesY, 1e-9);
        // The leaf is drawn fully open, at a right angle to the wall, so its far end keeps the y
        // of the hinge and only x moves to the inner or outer side.
        EXPECT_NEAR(u[1].b.xx, c.stranaX * 1.0, 1e-9);
        EXPECT_NEAR(u[1].b.yy, c.zavesY, 1e-9);
        // The quarter circle ends at the opening's other end, all its points W from the hinge.
        const auto oblouky = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(oblouky.size(), 1u);
        // The distance check alone would accept an arc swung the wrong way round; the second check
        // keeps each point on the side the door opens to.
        for (const QPointF &b : oblouky[0].Body) {
            const tBod p = k.Plan(b);
            EXPECT_NEAR(std::hypot(p.xx, p.yy - c.zavesY), 1.0, 1e-9);
            EXPECT_GE(p.xx * c.stranaX, -1e-9);
        }
        // The two ends lie at y = 2 and y = 3, so 5 less the hinge's y gives the other end.
        EXPECT_NEAR(k.Plan(oblouky[0].Body.back()).yy, 5.0 - c.zavesY, 1e-9);
    }
    struct tSipka {
        uint8_t druh, smer;
        // The arrow runs along the wall from 0.2 to 0.8 of the opening. Sliding left inwards it
        // goes from A1 (y = 3) to A2 (y = 2), so the tip is at 3 - 0.8 = 2.2; sliding right
        // inwards it goes back and the tip is at 2.8. Opening outwards swaps the two.
        double hrotY, stranaX;
    };
    for (const tSipka c : {tSipka{zodPosuvneDoleva, sodDovnitr, 2.0 + 0.2, 1}, tSipka{zodPosuvneDoprava, sodDovnitr, 2.8, 1},
                           tSipka{zodPosuvneDoleva, sodVen, 2.8, -1}, tSipka{zodPosuvneDoprava, sodVen, 2.2, -1}}) {
        // Kind and direction share one number in the message: the tens hold the kind, the last
        // digit the direction.
        SCOPED_TRACE(int(c.druh) * 10 + c.smer);
        tStavba s(nullptr);
        Obdelnik(s);
        auto o = Otvor(0, 1.0, 1.0);
        o->PudorysZpusobOteviraniDveri = c.druh;
        o->PudorysSmerOteviraniDveri = c.smer;
        tKontext k(10);
        o->Zobraz(&k.kde, &s, false, 1.0, 1.0);
        const auto sipky = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(sipky.size(), 1u);
        ASSERT_EQ(sipky[0].Body.size(), 7u);
        // Point 2 is the first time the line reaches the tip; points 0 and 1 are the foot on the
        // wall and the start of the shaft. With an opening of 1 the shaft stands 0.15 off the
        // wall.
        const tBod hrot = k.Plan(sipky[0].Body[2]);
        EXPECT_NEAR(hrot.yy, c.hrotY, 1e-9);
        EXPECT_NEAR(hrot.xx, 0.15 * c.stranaX, 1e-9);
    }
}

namespace {

// The symbols of an owner's objects drawn the plain way: object by object and copy by copy,
// every line and arc in a call of its own with the pen set for it, the arc's points each
// from its own sine and cosine.
void SymbolyPoJednom(tPlatno &kde, const tLomenice &vlastnik, const tObjektyNaZdi &objekty, bool vybrany) {
    // The pen comes in as the caller left it. Its width is remembered here because door symbols
    // use 0.3 of it, and each of them must start again from the full width.
    tUniCanvas &c = *kde.UniCanvas;
    const float sirka = c.XXPen.Width();
    for (int i = 0; i < objekty.Count(); ++i) {
        const tObjektNaZdi &o = objekty[i];
        tBod pk, pk1;
        // Hidden objects and sides the outline does not have are left out. An automatic object is
        // drawn here without asking about the plan cut, so the building given to this function may
        // only hold automatic objects that meet it.
        if (o.PudorysZnazornit == zopNezobrazit || !ObjektyNaZdi::StranaVlastnika(vlastnik, o.Bod, pk, pk1)) continue;
        // The direction goes from pk1 back to pk, because positions on a side are measured from
        // its second vertex.
        const double dx = pk.xx - pk1.xx, dy = pk.yy - pk1.yy, L = std::hypot(dx, dy);
        // The unit normal to the left of that direction. For a side from (0, 0) to (0, 4) the
        // direction is (0, -4), so the normal is (1, 0), the inside of a clockwise outline.
        const double lx = -dy / L, ly = dx / L;
        // The dashed style stays on the pen from here, so it applies to the ticks, leaves, arcs
        // and arrows as well as to the openings.
        if (vybrany) c.XXPen.SetStyle(psDash);
        for (int32_t col = 0; col < o.PocetX; ++col) {
            // The left frame is added to the object's own start, and each further column moves on
            // by KrokX.
            const double zac = o.LevyDolniX + o.RamSirkaVlevo + col * o.KrokX;
            // Both ends are held on the side as fractions of its length. An opening running past
            // the corner is shortened, and one lying wholly beyond it shrinks to a point with W =
            // 0.
            const double s1 = std::clamp(zac / L, 0.0, 1.0), s2 = std::clamp((zac + o.Sirka) / L, 0.0, 1.0);
            const tBod a1{pk1.xx + s1 * dx, pk1.yy + s1 * dy}, a2{pk1.xx + s2 * dx, pk1.yy + s2 * dy};
            // The dash caps are switched off for the opening alone and on again before anything
            // else. Both pictures must agree in this too, since it shows in the pixels of a dashed
            // line.
            c.XXPen.SetDashCapsRounded(false);
            c.Line(a1.xx, a1.yy, a2.xx, a2.yy);
            c.XXPen.SetDashCapsRounded(true);
            if (vybrany)
                for (const tBod &a : {a1, a2}) c.Line(a.xx - 0.25 * lx, a.yy - 0.25 * ly, a.xx + 0.25 * lx, a.yy + 0.25 * ly);
            const uint8_t druh = o.PudorysZpusobOteviraniDveri;
            const double W = (s2 - s1) * L;
            // This leaves before the pen is made thinner, so there is no width to put back.
            // Written as !(W > 0), the test also stops a width that is not a number.
            if (druh == zodZadne || !(W > 0)) continue;
            c.XXPen.SetWidth(sirka * 0.3f);
            const bool ven = o.PudorysSmerOteviraniDveri == sodVen;
            const double nx = ven ? -lx : lx, ny = ven ? -ly : ly;
            if (druh == zodOtocneDvereLeve || druh == zodOtocneDverePrave) {
                // The inequality works as an exclusive or: a left door hangs at A2 when it opens
                // inwards, and opening outwards turns the choice round.
                const bool uA2 = (druh == zodOtocneDvereLeve) != ven;
                const tBod zaves = uA2 ? a2 : a1, druhy = uA2 ? a1 : a2;
                c.Line(zaves.xx, zaves.yy, zaves.xx + W * nx, zaves.yy + W * ny);
                const double u1 = std::atan2(ny, nx), u2 = std::atan2(druhy.yy - zaves.yy, druhy.xx - zaves.xx);
                double du = u2 - u1;
                // Each angle from atan2 lies within -pi to pi, so their difference can go the long
                // way round. From pi to -pi/2 it is -3/2 pi; adding a full turn gives the quarter
                // circle of pi/2.
                if (du > M_PI) du -= 2 * M_PI;
                if (du < -M_PI) du += 2 * M_PI;
                // Seventeen points make sixteen steps, 5.625 degrees each on a quarter circle,
                // starting at the end of the leaf and finishing at the other end of the opening.
                tBod oblouk[17];
                for (int k = 0; k <= 16; ++k)
                    oblouk[k] = {zaves.xx + W * std::cos(u1 + du * k / 16), zaves.yy + W * std::sin(u1 + du * k / 16)};
                c.PolyLine(oblouk, 17);
            } else {
                const bool kA2 = (druh == zodPosuvneDoleva) != ven;
                const tBod od = kA2 ? a1 : a2, na = kA2 ? a2 : a1;
                // Gives a point of the arrow: podel is the share of the way from the start to the
                // target end, bok the distance off the wall as a share of the opening's width, on
                // the side the door opens to.
                const auto bod = [&](double podel, double bok) {
                    return tBod{od.xx + podel * (na.xx - od.xx) + bok * W * nx, od.yy + podel * (na.yy - od.yy) + bok * W * ny};
                };
                // One unbroken line draws the whole arrow: foot, shaft, tip, first barb, back to
                // the tip, second barb and the tip again. Returning to the tip is what lets both
                // barbs be part of a single polyline.
                const tBod sipka[7] = {bod(0.2, 0), bod(0.2, 0.15), bod(0.8, 0.15), bod(0.65, 0.2),
                                       bod(0.8, 0.15), bod(0.65, 0.1), bod(0.8, 0.15)};
                c.PolyLine(sipka, 7);
            }
            // The next column begins with its opening line, which needs the full width again.
            c.XXPen.SetWidth(sirka);
        }
    }
}

// A hatched 6 x 4 m building with every kind of plan symbol: a row of three windows, doors
// of both hinges and both slides opening in and out, a door running past its side's end, an
// object on a side the outline does not have and one hidden in the plan.
tStavba *StavbaSeSymboly() {
    // The building is returned as a bare pointer that the caller has to own; the test puts it into
    // a unique_ptr at once.
    auto *s = new tStavba(nullptr);
    // The outline reaches 3 to each side and 2 up and down, so from this position it covers 1 to 7
    // by 1 to 5 and fits on the 9 x 6.5 m picture with a margin.
    s->X = 4;
    s->Y = 3;
    s->OdstranCary();
    // The fourth and third vertices are joined by a slanting side, from (1, 2) to (3, 0). There
    // the symbols fall between pixels, which an outline of upright and level sides would not test.
    const tVrchol v[5] = {{-3, -2, 0}, {-3, 2, 0}, {1, 2, 0}, {3, 0, 0}, {3, -2, 0}};
    s->VytvorCaru(5, v, 0xF00B);
    s->Srafovani.Typ = tSrafovaniVPudoryseObj::tsVzor;
    // The pattern is named only; the test has to load a definition of that name before the
    // building is drawn.
    s->Srafovani.NazevSrafy = QStringLiteral("STAVBA_ZKOUSKA");
    struct tObjekt {
        // Side, distance from the side's second vertex, width, number of columns, then door kind,
        // direction and plan flag. Side 4 is 6 m long, so the door starting at 5.2 with a width of
        // 1.5 runs 0.7 past its end, and side 9 does not exist.
        int32_t bod;
        double x, sirka;
        int32_t pocet;
        uint8_t druh, smer, znazornit;
    };
    const tObjekt objekty[] = {
        {0, 0.4, 0.8, 3, zodZadne, sodDovnitr, zopZobrazit},
        {1, 0.3, 1.0, 1, zodOtocneDvereLeve, sodDovnitr, zopZobrazit},
        {1, 2.2, 0.9, 1, zodOtocneDverePrave, sodVen, zopZobrazit},
        {2, 0.2, 1.2, 1, zodPosuvneDoleva, sodVen, zopZobrazit},
        {3, 0.3, 1.0, 1, zodPosuvneDoprava, sodDovnitr, zopZobrazit},
        {4, 5.2, 1.5, 1, zodOtocneDverePrave, sodDovnitr, zopZobrazit},
        {4, 1.0, 1.0, 1, zodOtocneDvereLeve, sodVen, zopAutomaticky},
        {9, 0.5, 1.0, 1, zodOtocneDvereLeve, sodDovnitr, zopZobrazit},
        {4, 2.5, 1.0, 1, zodOtocneDvereLeve, sodDovnitr, zopNezobrazit},
    };
    for (const tObjekt &o : objekty) {
        auto n = Otvor(o.bod, o.x, o.sirka);
        n->PocetX = o.pocet;
        // The step matters only for the row of three: windows of 0.8 start 1.1 apart, at 0.4, 1.5
        // and 2.6 before the left frame is added, and fit on the 4 m side.
        n->KrokX = 1.1;
        n->PudorysZpusobOteviraniDveri = o.druh;
        n->PudorysSmerOteviraniDveri = o.smer;
        n->PudorysZnazornit = o.znazornit;
        // From the floor to 2 m the automatic object meets the plan cut. It has to, since
        // SymbolyPoJednom draws it without checking.
        n->LevyDolniY = 0;
        n->Vyska = 2.0;
        s->ObjektyNaZdi.Pridej(std::move(n), 1);
    }
    return s;
}

// The building on a painter canvas over a picture, 40 px to the metre; symboly draws the
// wall objects after it when given.
QImage NakreslenaStavba(tStavba &s, const std::function<void(tPlatno &)> &symboly = {}) {
    QImage obraz(360, 260, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    kde.PripravProPainter(&obraz, QRect(0, 0, 360, 260), true, false);
    kde.fKX = 40;
    // The negative factor turns the y axis up, and PlusY moves the origin to the bottom edge: y =
    // 0 lands on row 260 and y = 6.5 on 260 - 6.5 * 40 = 0.
    kde.fKY = -40;
    kde.PlusX = 0;
    kde.PlusY = 260;
    kde.LimX1 = kde.LimY1 = 0;
    // The drawn area in metres is the picture divided by 40: 360 / 40 = 9 and 260 / 40 = 6.5.
    kde.LimX2 = 9;
    kde.LimY2 = 6.5;
    kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
    kde.UniCanvas->BeginDraw();
    kde.UniCanvas->Clear(0xFFFFFFFFu);
    s.Zobraz(&kde, s.X, s.Y, 0);
    // The callback runs before EndDraw and on the same canvas, so its symbols lie over the hatch
    // and outline just as the building's own would.
    if (symboly) symboly(kde);
    kde.UniCanvas->EndDraw();
    return obraz;
}

// Counts pixels that differ in any way, with no tolerance. Both pictures must have the same size,
// as the loops follow the first one; NakreslenaStavba gives one size to all.
int RozdilnychPixelu(const QImage &a, const QImage &b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// The symbols of all objects of a building are gathered and drawn pen by pen; the picture
// must be the very one that drawing them one by one gives, over the same hatch and outline.
TEST(WallObject, PlanSymbolsPaintAsDrawnOneByOne) {
    // The pattern has to be in the list before the first drawing, because the building finds it by
    // name. Its two sets of crossing lines run under the symbols, so a changed order of painting
    // would show.
    SrafovaniSeznam().NactiDefinice({QStringLiteral("*STAVBA_ZKOUSKA,kříž"), QStringLiteral("45, 0,0, 0,0.3"),
                                     QStringLiteral("135, 0,0, 0,0.3")},
                                    QStringLiteral("Test"), false, 1);
    // Selection changes the symbols: the pen is dashed and each opening gets its two ticks, so
    // both states are compared.
    for (const uint8_t vybrany : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(vybrany ? "selected" : "not selected");
        std::unique_ptr<tStavba> s(StavbaSeSymboly());
        s->Sel = vybrany;
        const QImage spolu = NakreslenaStavba(*s);
        std::unique_ptr<tStavba> holy(StavbaSeSymboly());
        holy->Sel = vybrany;
        // The same building without its wall objects gives the ground that the symbols are drawn
        // over one by one; the objects themselves come from s.
        holy->ObjektyNaZdi.Clear();
        const QImage bezSymbolu = NakreslenaStavba(*holy);
        const QImage poJednom = NakreslenaStavba(*holy, [&](tPlatno &kde) {
            // SymbolyPoJednom reads the width from the pen and sets no colour, so the owner's call
            // has to come before it.
            holy->UniBarvaBgra(&kde, 16, nullptr, 50);
            SymbolyPoJednom(kde, *holy, s->ObjektyNaZdi, vybrany != 0);
        });
        // The symbols show, and show as drawn one by one.
        EXPECT_GT(RozdilnychPixelu(spolu, bezSymbolu), 400);
        EXPECT_EQ(RozdilnychPixelu(spolu, poJednom), 0);
    }
}

TEST(WallObject, AbsurdRepetitionsAndBarsStayBounded) {
    tStavba s(nullptr);
    Obdelnik(s);
    auto o = Otvor(0, 0.0, 0.01);
    // Two thousand million still fits into the Int32 of the record, so a damaged file can really
    // bring such a number. The test must end quickly and with bounded output.
    o->PocetX = 2000000000;
    o->KrokX = 0.001;
    o->PocetY = 2000000000;
    o->PrickyPocetSvislych = 2000000000;
    tKontext k(10);
    o->Zobraz(&k.kde, &s, false, 1.0, 1.0);
    // One line for each column up to the limit; the rows add none, since they lie above one
    // another in the plan.
    EXPECT_EQ(Useky(k).size(), size_t(tObjektNaZdi::kMaxOpakovani));
    // The recorded calls are dropped so that the count below holds only the preview.
    k.canvas->Vymaz();
    // The opening of 0.01 from the plan part is widened, to leave room for panes between twenty
    // bars.
    o->Sirka = 100;
    o->ZobrazNahled(&k.kde, 0, 0, false);
    // The outer and the opening rectangle, and 21 panes between 20 bars.
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 2u + 21u);
}

TEST(Building, DefaultsAndRecordAtEveryGate) {
    tStavba d(nullptr);
    EXPECT_EQ(d.DejTypCary(0), 0xF00B);
    // The area of 9 and the perimeter of 12 tested below are those of a 3 x 3 m square, the
    // outline a new building starts with.
    EXPECT_NEAR(d.SpocitejPlochu(), 9, 1e-9);
    EXPECT_EQ(d.PresahStrechy, 0.5);
    EXPECT_EQ(d.TloustkaStrechy, 0.05);
    EXPECT_EQ(d.MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[4]);
    tWhoAmi w;
    EXPECT_EQ(d.WhoAmI(&w, nullptr), kpStavba);
    EXPECT_EQ(w.KKat, 16);
    // The expected text is put together with the same formatting function the program offers, so
    // the test does not depend on the decimal mark of the locale.
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("plocha %.2f m²"), {9.0}) + QStringLiteral(", ") +
                           UNI::FormatCisla(QStringLiteral("obvod %.2f m"), {12.0}));
    EXPECT_EQ(w.Info2, QStringLiteral("Objekty na stěnách: 0"));

    // Mostly pairs around one gate each: 279 roof overhang, 3511 wall objects, 3523 a further
    // material, 4531 roof thickness, 4662 floor material, 5252 hatching. 328 is the last version
    // with plain colours for roof and walls, and 3300 is the first tested after it.
    for (const int verze : {278, 279, 328, 3300, 3510, 3511, 3522, 3523, 4530, 4531, 4661, 4662, 5251, 5252}) {
        SCOPED_TRACE(verze);
        tStavba vzor(nullptr);
        tBajty b;
        b.raw(CastLomenice(vzor, verze)).f64(3.0).f64(40).u8(1);
        // The roof comes before the walls in both forms, first as whole materials with textures 2
        // and 3, in older records as the palette indexes 12 and 13.
        if (verze > 328) b.raw(MaterialTextury(2, verze)).raw(MaterialTextury(3, verze));
        else b.u8(12).u8(13);  // roof colour, then walls
        if (verze >= 279) b.f64(0.7);
        if (verze >= 4531) b.f64(0.2);
        if (verze > 3510) b.i32(1).raw(ObjektBajty(verze));
        if (verze > 3522) b.raw(MaterialTextury(6, verze));
        if (verze > 4661) b.raw(MaterialTextury(8, verze));
        // The hatching as 5252 stores it: kind, whole-degree angle, scale, own-colour flag,
        // colour, line and pattern name.
        if (verze > 5251) b.u8(3).i16(45).f64(2).u8(0).u32(0).u8(0).str(QString());
        tStavba r(nullptr);
        ASSERT_NO_THROW(Precti(r, b.b, verze));
        EXPECT_EQ(r.Vyska, 3.0);
        EXPECT_EQ(r.SklonStrechy, 40);
        EXPECT_EQ(r.TypStrechy, 1);
        if (verze > 328) {
            EXPECT_EQ(r.MaterialStrechy.TextInt, 2);
            EXPECT_EQ(r.MaterialSten.TextInt, 3);
        } else {
            EXPECT_EQ(r.MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[12]);
            EXPECT_EQ(r.MaterialSten.Barva1Bgra, Barva::PaletaBgra[13]);
        }
        // The value for older files is not the constructor's: a new building has an overhang of
        // 0.5, one read from before 279 gets 0.3. The reader has to set it itself, and the same
        // holds for the roof thickness, 0.0 instead of 0.05.
        EXPECT_EQ(r.PresahStrechy, verze >= 279 ? 0.7 : 0.3);
        EXPECT_EQ(r.TloustkaStrechy, verze >= 4531 ? 0.2 : 0.0);
        EXPECT_EQ(r.ObjektyNaZdi.Count(), verze > 3510 ? 1 : 0);
        EXPECT_EQ(r.MaterialPodbiti.Typ, verze > 3522 ? tmTextInt : tmBarva);
        if (verze <= 3522) EXPECT_EQ(r.MaterialPodbiti.Barva1Bgra, Barva::PaletaBgra[7]);
        EXPECT_EQ(r.MaterialPodlahy.Typ, verze > 4661 ? tmTextInt : tmBarva);
        EXPECT_EQ(r.Srafovani.Typ, verze > 5251 ? 3 : 0);
        tStavba kratky(nullptr);
        // At each version the last byte belongs to a different field, so the shortened record
        // tests the end of whichever part was added last.
        EXPECT_THROW(Precti(kratky, b.b.left(b.b.size() - 1), verze), ExHortana);
    }
    // Ours round-trips with objects and a copy is deep.
    tStavba s(nullptr);
    s.ObjektyNaZdi.Pridej(Otvor(1, 0.5, 1.0), 0);
    s.ObjektyNaZdi.Pridej(Otvor(2, 0.5, 1.0), 1);
    s.Srafovani.Typ = 3;
    const QByteArray b = Zapis(s);
    tStavba u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    tStavba kopie(nullptr);
    // The copy is compared by its bytes, which covers every field that is written, the two wall
    // objects included.
    kopie.Assign(&s);
    EXPECT_EQ(Zapis(kopie), b);
    // The source is changed after the copying; a copy sharing the object would now show the new
    // name too.
    s.ObjektyNaZdi[0].Nazev = QStringLiteral("změněno");
    EXPECT_EQ(kopie.ObjektyNaZdi[0].Nazev, QStringLiteral("Okno 1"));
    // Another class's source leaves a building untouched.
    tAltan a(nullptr);
    // The gazebo is moved away first, so that a position taken over from it would show in the
    // check below.
    a.Move(5, 5);
    kopie.Assign(&a);
    EXPECT_EQ(kopie.GetX(), s.GetX());
}

// The gazebo is read on both sides of its two gates, the overhang at 279 and the wall objects at
// 4033; the pergola has no gate here and is read at the current version only.
TEST(GazeboAndPergola, RecordsAtTheirGates) {
    tAltan d(nullptr);
    EXPECT_EQ(d.DejTypCary(0), 0xF009);
    EXPECT_EQ(d.MaterialSten.Srafy, 7);
    EXPECT_EQ(d.MaterialPodlahy.TextInt, 5);
    for (const int verze : {278, 279, 4032, 4033}) {
        SCOPED_TRACE(verze);
        tAltan vzor(nullptr);
        tBajty b;
        b.raw(CastLomenice(vzor, verze)).f64(2.8).f64(0.9);
        // Textures 2, 3 and 4 are given in stored order; the floor is the last of the three and so
        // must come out as 4.
        for (int i = 0; i < 3; ++i) b.raw(MaterialTextury(int16_t(2 + i), verze));
        if (verze > 278) b.f64(0.45);
        // Two objects in a row, so the second can only be read if the first one ended at exactly
        // the right byte for this version.
        if (verze > 4032) b.i32(2).raw(ObjektBajty(verze)).raw(ObjektBajty(verze));
        tAltan r(nullptr);
        Precti(r, b.b, verze);
        EXPECT_EQ(r.Vyska, 2.8);
        EXPECT_EQ(r.VyskaSten, 0.9);
        EXPECT_EQ(r.MaterialPodlahy.TextInt, 4);
        // A gazebo from 278 gets 0.3, the same value as a building without a stored overhang.
        EXPECT_EQ(r.PresahStrechy, verze > 278 ? 0.45 : 0.3);
        EXPECT_EQ(r.ObjektyNaZdi.Count(), verze > 4032 ? 2 : 0);
    }
    tPergola p(nullptr);
    EXPECT_EQ(p.DejTypCary(0), 0xF009);
    tPergola r(nullptr);
    tBajty b;
    b.raw(CastLomenice(p, kAktualniVerze)).f64(2.2).u8(3).u8(9);
    Precti(r, b.b);
    EXPECT_EQ(r.Vyska, 2.2);
    EXPECT_EQ(r.BarvaStrechy, 3);
    EXPECT_EQ(r.BarvaKonstrukce, 9);
    // Compared with the hand-written bytes and not with a second writing, so this fixes the order
    // and size of the pergola's fields.
    EXPECT_EQ(Zapis(r), b.b);
    tWhoAmi w;
    EXPECT_EQ(r.WhoAmI(&w, nullptr), kpPergola);
    EXPECT_EQ(w.KKat, 38);
}

TEST(PoolFountainSandpit, RecordsAtTheirGates) {
    // Two gates cover the three kinds: 3392 brings materials, and 4032 the heights of the sandpit.
    // Each kind has a block of its own, so the same short names can be used three times.
    for (const int verze : {3391, 3392, 4031, 4032}) {
        SCOPED_TRACE(verze);
        {
            tBazen vzor(nullptr);
            tBajty b;
            b.raw(CastLomenice(vzor, verze)).f64(0.4).raw(MaterialTextury(3, verze));
            if (verze >= 3392) b.raw(MaterialTextury(4, verze));
            tBazen r(nullptr);
            Precti(r, b.b, verze);
            EXPECT_EQ(r.SirkaOkraje, 0.4);
            EXPECT_EQ(r.MaterialOkraje.TextInt, 3);
            // A pool without a stored material for its surface gets texture 10.
            EXPECT_EQ(r.MaterialPlochy.TextInt, verze >= 3392 ? 4 : 10);
        }
        {
            tKasna vzor(nullptr);
            tBajty b;
            // The fountain's three sizes are there at every version tested and only its materials
            // depend on the gate.
            b.raw(CastLomenice(vzor, verze)).f64(1.0).f64(0.25).f64(0.15);
            if (verze >= 3392) b.raw(MaterialTextury(3, verze)).raw(MaterialTextury(4, verze));
            tKasna r(nullptr);
            Precti(r, b.b, verze);
            EXPECT_EQ(r.Vyska, 1.0);
            EXPECT_EQ(r.OdKraje, 0.15);
            EXPECT_EQ(r.MaterialHladiny.Typ, verze >= 3392 ? tmTextInt : tmBarva);
        }
        {
            tPiskoviste vzor(nullptr);
            tBajty b;
            b.raw(CastLomenice(vzor, verze));
            // Before 3392 a sandpit is nothing but its outline; the rim of 0.3 and the surface
            // texture 1 then come from the element and not from the file.
            if (verze >= 3392) b.f64(0.35).raw(MaterialTextury(3, verze)).raw(MaterialTextury(4, verze));
            if (verze >= 4032) b.f64(0.3).f64(0.05);
            tPiskoviste r(nullptr);
            Precti(r, b.b, verze);
            EXPECT_EQ(r.SirkaOkraje, verze >= 3392 ? 0.35 : 0.3);
            EXPECT_EQ(r.MaterialPlochy.TextInt, verze >= 3392 ? 4 : 1);
            // Before heights were stored a sandpit is flat.
            EXPECT_EQ(r.Vyska, verze >= 4032 ? 0.3 : 0.0);
            EXPECT_EQ(r.OdKraje, verze >= 4032 ? 0.05 : 0.0);
        }
    }
    tBazen b(nullptr);
    // All four vertices of a new pool carry the curve flag, so its outline is rounded where the
    // other kinds start as a square.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.DejBodCary(0, i).v.zp, 1);
    // The pool is written, read into a fresh one and written again; the bytes must be the same,
    // curve points included.
    EXPECT_EQ(Zapis(b), [&] {
        tBazen u(nullptr);
        Precti(u, Zapis(b));
        return Zapis(u);
    }());
}

TEST(Structures, OldTwoLetterFormat) {
    // The part shared by all kinds in this format. The two parameters sit in the middle of it, and
    // some kinds take their sizes from there: the gazebo both of them, the fountain the second.
    const auto zaklad = [](int16_t sx, int16_t sy) {
        return tBajty{}.u16(5).u8(1).u16(0).i16(100).i16(-200).i16(0).i16(sx).i16(sy).i16(0).u8(0).u32(0);
    };
    tImportInfo info;
    // Lengths are kept in the units of the coordinates: here a tenth of a millimetre.
    info.mul = 1e-4;
    // The format grew at 130, where kinds get additional fields. 123 stands for the shorter
    // records and must leave those fields at their defaults.
    for (const int stara : {123, 130}) {
        SCOPED_TRACE(stara);
        info.OpeningVer = uint16_t(stara);
        const bool nova = stara >= 130;
        // An element and the bytes meant for it. The checks at the end find the elements by their
        // place in the list, so the order of the five blocks below matters.
        struct tPrubeh {
            const char *nazev;
            std::unique_ptr<tLomenice> prvek;
            QByteArray bajty;
        };
        std::vector<tPrubeh> prubehy;
        {
            tBajty b = zaklad(0, 0);
            // Height 25000 * 1e-4 = 2.5, roof kind, slope 30, then the palette colours of walls
            // and roof. The roof kind is not taken over as it is: 3 in the file becomes TypStrechy
            // 2.
            b.i16(25000).u8(3).i16(30).u8(5).u8(6);
            // From 130 the record ends with the base height, 5000 * 1e-4 = 0.5.
            if (nova) b.i16(5000);
            prubehy.push_back({"building", std::make_unique<tStavba>(nullptr), b.b});
        }
        {
            // Wall height 1.0 and total height 2.2 travel in the shared part, so they are read at
            // 123 as well.
            tBajty b = zaklad(10000, 22000);
            b.u8(4).u8(15).u8(7);
            if (nova) b.i16(3000);
            prubehy.push_back({"gazebo", std::make_unique<tAltan>(nullptr), b.b});
        }
        {
            tBajty b = zaklad(0, 0);
            b.u8(0).u8(9);
            if (nova) b.i16(1000);
            prubehy.push_back({"pergola", std::make_unique<tPergola>(nullptr), b.b});
        }
        {
            tBajty b = zaklad(0, 0);
            if (nova) b.u8(8).u8(0).i16(0).i16(0);
            prubehy.push_back({"pool", std::make_unique<tBazen>(nullptr), b.b});
        }
        {
            tBajty b = zaklad(0, 9000);
            if (nova) b.u8(0).u8(0).i16(1500).i16(2000);
            prubehy.push_back({"fountain", std::make_unique<tKasna>(nullptr), b.b});
        }
        for (auto &p : prubehy) {
            SCOPED_TRACE(p.nazev);
            TMemoryStream m(p.bajty);
            p.prvek->ImportZeStareVerze_Get(m, info);
            // Reading must stop exactly at the end: in a stream of many elements the next one
            // starts there.
            EXPECT_EQ(m.Position(), m.Size());
            // Where the kind reads bytes of its own, a record cut short is refused.
            if (p.bajty.size() > zaklad(0, 0).b.size()) {
                TMemoryStream kratky(p.bajty.left(p.bajty.size() - 1));
                // The same element is read a second time here, so the values checked below are
                // those left after this failed reading.
                EXPECT_THROW(p.prvek->ImportZeStareVerze_Get(kratky, info), ExHortana);
            }
        }
        const auto &s = dynamic_cast<tStavba &>(*prubehy[0].prvek);
        EXPECT_DOUBLE_EQ(s.Vyska, 2.5);
        EXPECT_EQ(s.TypStrechy, 2);
        EXPECT_EQ(s.SklonStrechy, 30);
        EXPECT_EQ(s.MaterialSten.Barva1Bgra, Barva::PaletaBgra[5]);
        EXPECT_EQ(s.MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[6]);
        EXPECT_EQ(s.PresahStrechy, 0.3);
        EXPECT_DOUBLE_EQ(s.Base, nova ? 0.5 : 0.0);
        const auto &a = dynamic_cast<tAltan &>(*prubehy[1].prvek);
        EXPECT_DOUBLE_EQ(a.VyskaSten, 1.0);
        EXPECT_DOUBLE_EQ(a.Vyska, 2.2);
        EXPECT_EQ(a.MaterialSten.Srafy, 7);
        EXPECT_EQ(a.MaterialPodlahy.TextInt, 7);
        EXPECT_EQ(dynamic_cast<tPergola &>(*prubehy[2].prvek).BarvaStrechy, 9);
        // The rim texture 8 comes from the file at 130; at 123 there is none and the pool has 9.
        EXPECT_EQ(dynamic_cast<tBazen &>(*prubehy[3].prvek).MaterialOkraje.TextInt, nova ? 8 : 9);
        const auto &k = dynamic_cast<tKasna &>(*prubehy[4].prvek);
        // At 130 the height is 9000 * 1e-4 = 0.9 and the distance 1500 * 1e-4 = 0.15. At 123 the
        // 9000 is present too but not used, and the height is 0.8.
        EXPECT_DOUBLE_EQ(k.Vyska, nova ? 0.9 : 0.8);
        EXPECT_DOUBLE_EQ(k.OdKraje, nova ? 0.15 : 0.2);
    }
}

TEST(Structures, PlanOutlineAndRimEdge) {
    struct tPripad {
        const char *nazev;
        // Makes a new element for each case; the loop takes ownership of the bare pointer.
        std::function<tLomenice *()> novy;
        int obrysu;  // polylines: the outline and the rim's inner edge
    };
    const tPripad pripady[] = {
        {"building", [] { return new tStavba(nullptr); }, 1},
        {"pergola", [] { return new tPergola(nullptr); }, 1},
        {"fountain", [] { return new tKasna(nullptr); }, 2},
        {"sandpit", [] { return new tPiskoviste(nullptr); }, 2},
        {"fountain without a rim", [] {
             auto *k = new tKasna(nullptr);
             // A rim of no width has no inner edge to draw, so only the outline remains.
             k->SirkaOkraje = 0;
             return k;
         }, 1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::unique_ptr<tLomenice> p(c.novy());
        tKontext k(10);
        p->Zobraz(&k.kde, 0, 0, 0);
        const auto cary = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(int(cary.size()), c.obrysu);
        // Closed, on the 3 x 3 square; the inner edge 0.3 inside it.
        for (const QPointF &b : cary[0].Body) {
            const tBod q = k.Plan(b);
            // The larger of |x| and |y| is 1.5 exactly on the edge of a 3 x 3 square around the
            // origin, so one check serves all four sides.
            EXPECT_NEAR(std::max(std::abs(q.xx), std::abs(q.yy)), 1.5, 1e-9);
        }
        if (c.obrysu > 1)
            for (const QPointF &b : cary[1].Body) {
                const tBod q = k.Plan(b);
                // 1.5 less the rim of 0.3 is 1.2. The tolerance is wider than for the outline,
                // because these points are computed by shifting it inwards.
                EXPECT_NEAR(std::max(std::abs(q.xx), std::abs(q.yy)), 1.2, 1e-6);
            }
    }
}

TEST(Structures, ElementListRoundTripAndDamage) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    // The order decides the indexes used below: the building is at 0, the gazebo at 1 and the
    // other building at 6.
    const int16_t kody[] = {kpStavba, kpAltan, kpPergola, kpBazen, kpKasna, kpPiskoviste, kpJinaStavba};
    tSeznam s;
    for (const int16_t kod : kody) {
        tObjektHT *p = VytvorPrvekPodleKodu(kod, nullptr);
        ASSERT_NE(p, nullptr) << kod;
        EXPECT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(kod));
        // Every element gets a different x, so two elements exchanged in the list would change the
        // bytes.
        p->Move(kod * 10.0, 1);
        s.Pridej(p);
    }
    // Three of the seven kinds get a wall object, so the damage below also falls on object records
    // nested inside elements.
    dynamic_cast<tStavba *>(s.l[0])->ObjektyNaZdi.Pridej(Otvor(1, 0.2, 1.0), 0);
    dynamic_cast<tAltan *>(s.l[1])->ObjektyNaZdi.Pridej(Otvor(3, 0.2, 1.0), 1);
    dynamic_cast<tJinaStavba *>(s.l[6])->ObjektyNaZdi.Pridej(Otvor(0, 0.2, 1.0), 0);
    TMemoryStream m;
    s.l.Put(m);
    const QByteArray dobre = m.Data();
    {
        tSeznam t;
        TMemoryStream cteni(dobre);
        t.l.Get(cteni);
        ASSERT_EQ(t.l.Count(), int(std::size(kody)));
        TMemoryStream znovu;
        t.l.Put(znovu);
        EXPECT_EQ(znovu.Data(), dobre);
    }
    tKontext k(10);
    // Reads a damaged list and then uses whatever came out of it. ExHortana is the one exception
    // accepted; any other leaves the lambda and fails the test. The elements read before the error
    // must still give an area and draw themselves.
    auto zkus = [&](const QByteArray &b) {
        tSeznam t;
        TMemoryStream c(b);
        try {
            t.l.Get(c);
        } catch (const ExHortana &) {
        }
        for (int i = 0; i < t.l.Count(); ++i) {
            tObjektHT *p = t.l[i];
            const double a = p->SpocitejPlochu();
            // Only infinity is refused; a damaged coordinate may still make the area not a number.
            EXPECT_FALSE(std::isinf(a));
            // Selected elements draw more, ticks on wall objects among other things, so the
            // damaged values pass through that code too.
            p->Sel = 1;
            p->Zobraz(&k.kde, p->GetX(), p->GetY(), 0);
        }
        k.canvas->Vymaz();
    };
    // Cuts at every seventh length and flips at every third byte keep the run short. Neither step
    // is a multiple of 2, 4 or 8, so the damage falls on different bytes of the numbers.
    for (int n = 0; n < dobre.size(); n += 7) zkus(dobre.left(n));
    for (int i = 0; i < dobre.size(); i += 3) {
        QByteArray b = dobre;
        // All eight bits are turned over, which makes small counts huge or negative and changes
        // flags and kinds to values outside their range.
        b[i] = char(b[i] ^ 0xFF);
        zkus(b);
    }
}

TEST(OtherBuilding, RecordAtEveryGate) {
    tJinaStavba d(nullptr);
    // A new one has two lines, the walls and the edge of the roof overhang; LinesAndCornerDrag
    // checks the points of both.
    EXPECT_EQ(d.DejPocetCar(), 2);
    EXPECT_EQ(d.DejTypCary(0), 0x4009);
    EXPECT_EQ(d.DejTypCary(1), 9);
    tWhoAmi w;
    EXPECT_EQ(d.WhoAmI(&w, nullptr), kpJinaStavba);
    EXPECT_EQ(w.KKat, 42);
    // The walls measure 1.5 by 6: area 9, perimeter 2 * (1.5 + 6) = 15.
    EXPECT_EQ(w.Info2, UNI::FormatCisla(QStringLiteral("plocha %.2f m²"), {9.0}) + QStringLiteral(", ") +
                           UNI::FormatCisla(QStringLiteral("obvod %.2f m"), {15.0}));
    for (const int verze : {3340, 3341, 3530, 3531, 3633, 3634, 4109, 4110, 4671, 4672, 4694, 4695, 6231, 6232, 6233}) {
        SCOPED_TRACE(verze);
        TMemoryStream zaklad;
        // The qualified call writes the shared base fields only, without those of the building
        // itself. The loop then cuts this to the length each version reads.
        d.tPrvekPudorysu::Put(zaklad);
        tBajty b;
        {
            // The base fields as the version reads them.
            tCtiVerzi v(verze);
            // The version is set for this block alone. A probe element reads just the base, and
            // the stream position afterwards tells how many bytes belong to it at this version.
            TMemoryStream m(zaklad.Data());
            tJinaStavba sonda(nullptr);
            sonda.tPrvekPudorysu::Get(m);
            b.raw(zaklad.Data().left(int(m.Position())));
        }
        b.f64(5.0).f64(2.0).f64(0.6).f64(0.9).f64(1.25);
        if (verze >= 3341) b.raw(MaterialTextury(2, verze)).raw(MaterialTextury(3, verze));
        else b.u8(12).u8(13);
        b.u8(1);
        if (verze > 3530) b.i32(1).raw(ObjektBajty(verze));
        if (verze > 3633) {
            // The front overhang 0.4, from 6233 the back one 0.7, then the two side ones 0.2 and
            // 0.3. The new field sits in the middle, so a wrong gate would shift the side values
            // as well.
            b.f64(0.4);
            if (verze >= 6233) b.f64(0.7);
            b.f64(0.2).f64(0.3);
        }
        if (verze > 4109) b.raw(MaterialTextury(6, verze)).f64(0.08);
        if (verze > 4671) b.raw(MaterialTextury(8, verze));
        // Written as 0 because the value without this byte is 1; only so can the check tell a read
        // flag from a default.
        if (verze > 4694) b.u8(0);
        if (verze > 6231) b.raw(SrafaVeVerzi(verze));
        tJinaStavba r(nullptr);
        ASSERT_NO_THROW(Precti(r, b.b, verze));
        EXPECT_EQ(r.Delka, 5.0);
        EXPECT_EQ(r.Sirka, 2.0);
        EXPECT_EQ(r.SirkaOkna, 1.25);
        EXPECT_EQ(r.Typ, 1);
        if (verze >= 3341) EXPECT_EQ(r.MaterialStrechy.TextInt, 3);
        else EXPECT_EQ(r.MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[13]);
        EXPECT_EQ(r.ObjektyNaZdi.Count(), verze > 3530 ? 1 : 0);
        EXPECT_EQ(r.PresahPodelny1, verze > 3633 ? 0.4 : 0.0);
        // Before the back overhang was stored, the front one stood for both gables.
        EXPECT_EQ(r.PresahPodelny2, verze >= 6233 ? 0.7 : verze > 3633 ? 0.4 : 0.0);
        EXPECT_EQ(r.Presah2, verze > 3633 ? 0.3 : 0.0);
        // 0.08 comes from the file; without it the roof is 0.05 thick, where the other building
        // class gets 0.0.
        EXPECT_EQ(r.TloustkaStrechy, verze > 4109 ? 0.08 : 0.05);
        EXPECT_EQ(r.MaterialPodlahy.Typ, verze > 4671 ? tmTextInt : tmBarva);
        EXPECT_EQ(r.ZobrazitPresahVPudorysu, verze > 4694 ? 0 : 1);
        tJinaStavba kratky(nullptr);
        EXPECT_THROW(Precti(kratky, b.b.left(b.b.size() - 1), verze), ExHortana);
    }
    tJinaStavba s(nullptr);
    s.ObjektyNaZdi.Pridej(Otvor(2, 0.1, 0.5), 1);
    s.Presah1 = 0.25;
    const QByteArray b = Zapis(s);
    tJinaStavba u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
}

TEST(OtherBuilding, LinesAndCornerDrag) {
    tJinaStavba j(nullptr);
    j.Presah1 = 0.2;
    j.Presah2 = 0.3;
    j.PresahPodelny1 = 0.4;
    j.PresahPodelny2 = 0.5;
    const tVrchol v0 = j.DejBodCary(1, 0).v, v2 = j.DejBodCary(1, 2).v;
    EXPECT_DOUBLE_EQ(v0.xx, -0.75 - 0.2);
    EXPECT_DOUBLE_EQ(v0.yy, 3 + 0.5);
    EXPECT_DOUBLE_EQ(v2.xx, 0.75 + 0.3);
    EXPECT_DOUBLE_EQ(v2.yy, -3 - 0.4);
    EXPECT_EQ(j.DejBodCary(1, 0).kat, 2);
    EXPECT_EQ(j.DejBodCary(0, 0).v.xx, -0.75);
    j.Typ = 2;
    // With Typ 2 there is no roof, so the overhang line is gone and only the walls remain.
    EXPECT_EQ(j.DejPocetCar(), 1);
    // Vertex 2 dragged to (-1, -4): the smallest width, length 7, the centre moved by
    // (-0.745, -0.5), here turned by 90 degrees.
    struct tPripad {
        double uhel, dx, dy;
    };
    for (const tPripad c : {tPripad{0, -0.745, -0.5}, tPripad{M_PI / 2, 0.5, -0.745}}) {
        tJinaStavba t(nullptr);
        t.Uhel = c.uhel;
        // The opposite corner (-0.75, 3) stays. The dragged one passes it in x, so the width would
        // be -0.25 and is held at 0.01, and the centre is at -0.75 + 0.005 = -0.745. The length is
        // 3 + 4 = 7 and its centre 3 - 3.5 = -0.5. Turned by 90 degrees, (x, y) becomes (-y, x),
        // so the shift is (0.5, -0.745).
        t.ZmenBodCary(0, 2, 0, {-1.0, -4.0, 0});
        EXPECT_DOUBLE_EQ(t.Sirka, 0.01);
        EXPECT_DOUBLE_EQ(t.Delka, 7.0);
        EXPECT_NEAR(t.X, c.dx, 1e-12);
        EXPECT_NEAR(t.Y, c.dy, 1e-12);
    }
}

TEST(OtherBuilding, PlanRoofDivisionAndOverhang) {
    struct tPripad {
        const char *nazev;
        // The division is a wished width, and the real one divides the length into whole parts. 6
        // by 4.0 gives two parts and so one line between them; 6 by 1.0 gives six parts and five
        // lines.
        double delka, deleni;
        uint8_t typ;
        double presah1;
        uint8_t zobrazit;
        int car;  // lines besides the wall rectangle
    };
    const tPripad pripady[] = {
        {"1.0 on 6.0: five division lines and the mono-pitch line", 6, 1.0, 0, 0, 1, 5 + 1},
        {"4.0 on 6.0: n = 2, one line", 6, 4.0, 0, 0, 1, 1 + 1},
        {"0.0005: no division", 6, 0.0005, 0, 0, 1, 1},
        {"gable: two ridge lines", 6, 0, 1, 0, 1, 2},
        {"overhang at wall 1: its line and two closing lines", 6, 0, 0, 0.3, 1, 1 + 3},
        {"overhang not shown", 6, 0, 0, 0.3, 0, 1},
        {"no roof: no overhang", 6, 0, 2, 0.3, 1, 0},
        {"an absurd division is bounded", 1e5, 2e-3, 2, 0, 1, 999},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tJinaStavba j(nullptr);
        j.Delka = c.delka;
        j.SirkaOkna = c.deleni;
        j.Typ = c.typ;
        j.Presah1 = c.presah1;
        j.ZobrazitPresahVPudorysu = c.zobrazit;
        tKontext k(10);
        j.Zobraz(&k.kde, 0, 0, 0);
        // The walls are always the one polyline, so the single lines counted next belong to the
        // division, the roof and the overhang.
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 1u);
        EXPECT_EQ(int(Useky(k).size()), c.car);
    }
    // The division lines cross the width at equal parts of the length.
    tJinaStavba j(nullptr);
    j.Typ = 2;
    tKontext k(10);
    j.Zobraz(&k.kde, 0, 0, 0);
    const auto u = Useky(k);
    ASSERT_EQ(u.size(), 5u);
    for (size_t i = 0; i < u.size(); ++i) {
        // Six parts of 1 m from -3 to 3: the first line is at -2 and the last at 2, none on the
        // walls themselves.
        EXPECT_NEAR(u[i].a.yy, -3 + double(i + 1), 1e-9);
        EXPECT_NEAR(std::abs(u[i].b.xx - u[i].a.xx), 1.5, 1e-9);
    }
}

TEST(OtherBuilding, OldTwoLetterFormat) {
    tImportInfo info;
    // Lengths are kept in the units of the coordinates: here a tenth of a millimetre.
    info.mul = 1e-4;
    // 130 only adds a value at the end, which is 0 here; all the other fields have the same place
    // in both.
    for (const int stara : {129, 130}) {
        SCOPED_TRACE(stara);
        info.OpeningVer = uint16_t(stara);
        // The base (id, layer, two bytes, x and y), the angle, two skipped values, the five
        // sizes, the colours of walls and roof and the roof kind.
        tBajty b;
        b.u16(5).u8(1).u16(0).i16(100).i16(-200);
        // The angle is stored in whole degrees and turns the other way, so 30 becomes -pi/6. Width
        // comes before length: 20000 gives 2.0 and 30000 gives 3.0. Unlike the building's, the
        // roof kind 3 stays 3.
        b.i16(30).i16(0).i16(0).i16(20000).i16(30000).i16(4000).i16(7000).i16(10000).u8(5).u8(6).u8(3);
        if (stara >= 130) b.i16(0);
        tJinaStavba j(nullptr);
        TMemoryStream m(b.b);
        j.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_NEAR(j.Uhel, -M_PI / 6, 1e-12);
        EXPECT_DOUBLE_EQ(j.Sirka, 2.0);
        EXPECT_DOUBLE_EQ(j.Delka, 3.0);
        EXPECT_DOUBLE_EQ(j.Vyska1, 0.4);
        EXPECT_DOUBLE_EQ(j.Vyska2, 0.7);
        EXPECT_DOUBLE_EQ(j.SirkaOkna, 1.0);
        EXPECT_EQ(j.MaterialSten.Barva1Bgra, Barva::PaletaBgra[5]);
        EXPECT_EQ(j.MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[6]);
        EXPECT_EQ(j.Typ, 3);
        tJinaStavba kratky(nullptr);
        TMemoryStream k(b.b.left(b.b.size() - 1));
        EXPECT_THROW(kratky.ImportZeStareVerze_Get(k, info), ExHortana);
    }
}

TEST(WallObjectArchive, FileAtItsVersionsAndDamage) {
    QTemporaryDir adresar;
    const QString soubor = adresar.filePath(QStringLiteral("Onz1.dat"));
    // Replaces the whole file. The QFile closes when the lambda ends, so the bytes are on disk
    // before the archive opens it. A failed ASSERT leaves only the lambda, not the test.
    const auto zapisBajty = [&](const QByteArray &b) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    // Ten bytes: a tag of four, the version in two, the sub-version in one and three zeros. The
    // first test reads back exactly these ten.
    const auto hlavicka = [](int verze, int podverze) {
        return tBajty{}.u8('O').u8('n').u8('Z').u8(0x1A).u16(verze).u8(podverze).u8(0).u8(0).u8(0);
    };
    // Ours at 627.0 reads back with every field; writing again keeps the old file as Onz1.bak.
    tObjektyNaZdiArchiv a;
    for (int i = 0; i < 2; ++i) {
        tObjektyNaZdiArchiv::tPolozka p;
        // The order numbers go down, 5 and then 4, so that sorting later has something to change.
        p.Poradi = 5 - i;
        p.Objekt.Nazev = QStringLiteral("Dveře %1").arg(i);
        p.Objekt.PrickyPoziceVodorovne = {40};
        p.Objekt.PudorysZpusobOteviraniDveri = zodOtocneDverePrave;
        a.Polozky.push_back(p);
    }
    a.ZapisDoSouboru(soubor);
    // The second writing has one item fewer, which tells the new file and the backup of the first
    // one apart.
    a.Polozky.pop_back();
    a.ZapisDoSouboru(soubor);
    const QString zaloha = adresar.filePath(QStringLiteral("Onz1.bak"));
    EXPECT_TRUE(QFileInfo::exists(zaloha));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The archive holds no plan element: its header says sub-version 0.
        EXPECT_EQ(f.read(10), hlavicka(kVerzeProgramu, 0).b);
    }
    // Records the dialogs from here on, so a warning can be counted and its text compared. It has
    // to exist before the first reading.
    tZaznamDialogu zaznam;
    tObjektyNaZdiArchiv b;
    b.NactiZeSouboru(soubor);
    ASSERT_EQ(b.Polozky.size(), 1u);
    EXPECT_EQ(b.Polozky[0].Poradi, 5);
    EXPECT_EQ(b.Polozky[0].Objekt.PudorysZpusobOteviraniDveri, zodOtocneDverePrave);
    EXPECT_EQ(b.Polozky[0].Objekt.PrickyPoziceVodorovne, std::vector<double>({40}));
    EXPECT_TRUE(zaznam.zaznamy.empty());
    b.NactiZeSouboru(zaloha);
    // The archive already held one item. Two and not three shows that loading replaces the
    // contents instead of adding to them.
    EXPECT_EQ(b.Polozky.size(), 2u);
    EXPECT_EQ(b.DejNejvyssiPoradi(), 5);
    b.SeradPodlePoradi();
    EXPECT_EQ(b.Polozky[0].Poradi, 4);

    // Other headers: 627.1 (what earlier builds wrote) reads as 627.0; 466 without the door
    // fields, 400 also without the bar positions.
    struct tStarsi {
        // The last number is the version the object record is written for, which is the header's
        // version times ten plus the sub-version: 466.0 means a record of 4660.
        int verze, podverze, cteno;
        tZpusobOteviraniDveri dvere;
    };
    for (const tStarsi &c : {tStarsi{627, 1, 6271, zodPosuvneDoleva}, tStarsi{466, 0, 4660, zodZadne},
                             tStarsi{400, 0, 4000, zodZadne}}) {
        SCOPED_TRACE(c.verze * 10 + c.podverze);
        // After the header come the count of items and, for each, its order number and the object
        // record.
        zapisBajty(hlavicka(c.verze, c.podverze).i32(1).i32(9).raw(ObjektBajty(c.cteno)).b);
        tObjektyNaZdiArchiv d;
        d.NactiZeSouboru(soubor);
        ASSERT_EQ(d.Polozky.size(), 1u);
        EXPECT_EQ(d.Polozky[0].Poradi, 9);
        EXPECT_EQ(d.Polozky[0].Objekt.PudorysZpusobOteviraniDveri, c.dvere);
        // 4660 lies above the gate at 4014 and has both positions, 4000 lies below it and has
        // none. Both lie below the gate of the door bytes, so the kind stays zodZadne.
        EXPECT_EQ(d.Polozky[0].Objekt.PrickyPoziceSvisle.size(), c.verze > 401 ? 2u : 0u);
    }
    EXPECT_TRUE(zaznam.zaznamy.empty());

    // A header alone or less: the warning, and an empty archive; the item read before a damage stays.
    struct tPripad {
        const char *nazev;
        QByteArray bajty;
        size_t polozek;
        // Only a foreign tag is passed over without a word; a file that is too short, even an
        // empty one, gives the warning.
        bool varovani;
    };
    const QByteArray dobra = ObjektBajty(6270);
    const tPripad pripady[] = {
        {"header alone", hlavicka(627, 0).b, 0, true},
        {"second item cut short", hlavicka(627, 0).i32(2).i32(1).raw(dobra).i32(2).raw(dobra.left(30)).b, 1, true},
        {"a count beyond the bytes", hlavicka(627, 0).i32(1000000).b, 0, true},
        {"another tag: silently empty", tBajty{}.u8('X').u8('n').u8('Z').u8(0x1A).u16(627).u8(0).u8(0).u8(0).u8(0).i32(0).b, 0, false},
        {"shorter than a header: the warning", QByteArray("OnZ"), 0, true},
        {"an empty file: the warning", QByteArray(), 0, true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The recorder serves all cases, so it is emptied before each one to count that case's
        // warnings alone.
        zaznam.zaznamy.clear();
        zapisBajty(c.bajty);
        tObjektyNaZdiArchiv d;
        d.NactiZeSouboru(soubor);
        EXPECT_EQ(d.Polozky.size(), c.polozek);
        ASSERT_EQ(zaznam.zaznamy.size(), c.varovani ? 1u : 0u);
        if (c.varovani) {
            EXPECT_EQ(zaznam.zaznamy[0].titulek, QStringLiteral("Upozornění"));
            // Only the start of the text is compared, since the description of the error follows
            // it and differs from case to case.
            EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(
                QStringLiteral("Při načítání archivu oken, dveří atd. ze souboru %1 došlo k chybě: ").arg(soubor)));
        }
        // Loading reads the objects under the version from the file's header. The reading version
        // is shared, so it must be back at the current one even when the loading broke off, or the
        // next reading would use the wrong gates.
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    }
    // No file: empty, silently.
    tObjektyNaZdiArchiv e;
    e.NactiZeSouboru(adresar.filePath(QStringLiteral("nic.dat")));
    EXPECT_TRUE(e.Polozky.empty());
}
