// Bins, lamps, benches, carousels, seesaws and climbing frames: records at their gates against
// hand-built bytes, the old two-letter format, the plan symbols, the 3D model parts, resizing
// and the status texts.
#include <gtest/gtest.h>

#include <limits>

#include "KresbaNaObraz.h"
#include "PomocneZahradnichPrvku.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/structures/SchodyMustek.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

// The old base: UInt16 id, layer byte, UInt16, Int16 x and y.
tBajty StaryZaklad() { return tBajty{}.u16(5).u8(1).u16(0).i16(100).i16(-200); }

// Reads one hand-built old record twice: whole, where the stream has to end exactly at the last
// byte so that a field too few or too many is noticed, and with its last byte cut off, where a
// fresh element has to raise the stream error.
template <typename T> void Importuj(T &p, const QByteArray &b, int stara) {
    tImportInfo info;
    // Lengths are kept in the units of the coordinates: here a tenth of a millimetre.
    info.mul = 1e-4;
    // The importers choose their fields by this number, so the same bytes can be valid for one
    // version and too long or too short for the next.
    info.OpeningVer = uint16_t(stara);
    TMemoryStream m(b);
    p.ImportZeStareVerze_Get(m, info);
    EXPECT_EQ(m.Position(), m.Size());
    T kratky(nullptr);
    TMemoryStream k(b.left(b.size() - 1));
    // A record holding just the base is not tried short; the check is about the fields an element
    // reads after it.
    if (b.size() > StaryZaklad().b.size()) {
        EXPECT_THROW(kratky.ImportZeStareVerze_Get(k, info), ExHortana);
    }
}

} // namespace

// First a round trip compared as bytes, which covers each written field without naming it, then
// records built by hand on both sides of each version gate, which a round trip in the current
// version could not reach.
TEST(LitterBin, RecordAtItsGates) {
    tKos p(nullptr);
    p.Kulaty = false;
    p.Sirka = 0.7;
    p.Material.SetTextInt(3);
    const QByteArray b = Zapis(p);
    tKos u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    struct tPripad {
        int verze;
        bool material, srafy;
    };
    // The versions come in pairs around a gate: 3632 and 3633 for the material replacing a palette
    // byte, 6081 and 6082 for the added hatching. Moving a gate by one version breaks one of the
    // pair.
    for (const tPripad c : {tPripad{3632, false, false}, tPripad{3633, true, false}, tPripad{6081, true, false},
                            tPripad{6082, true, true}}) {
        SCOPED_TRACE(c.verze);
        tKos vzor(nullptr);
        tBajty d;
        // The sizes are stored as height, width, length. Three different values make sure that a
        // swapped pair is caught by the checks below.
        d.raw(CastPrvku(vzor, c.verze)).f64(0.9).f64(0.5).f64(0.3).u8(0);
        // Before 3633 a single palette byte stands where the whole material record is later, so a
        // wrong choice here would shift whatever follows.
        if (c.material) d.raw(MaterialTextury(5, c.verze));
        else d.u8(12);
        if (c.srafy) d.raw(PrazdnaSrafaVeVerzi(c.verze));
        tKos r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.Vyska, 0.9);
        EXPECT_EQ(r.Sirka, 0.5);
        EXPECT_EQ(r.Delka, 0.3);
        EXPECT_FALSE(r.Kulaty);
        // An old palette byte turns into a plain colour material, here entry 12 of the palette,
        // while a stored texture keeps its own type.
        EXPECT_EQ(r.Material.Typ, c.material ? tmTextInt : tmBarva);
        if (!c.material) EXPECT_EQ(r.Material.Barva1Bgra, Barva::PaletaBgra[12]);
        // Without a hatching in the file the bin keeps its solid default; the stored one is empty.
        EXPECT_EQ(r.Srafovani.Typ, c.srafy ? 0 : tSrafovaniVPudoryseObj::tsPlne);
        // A fresh bin is used, and the record lacks one byte of its last field, whichever that is
        // for the version. This proves that the last field is really read and not left at its
        // default.
        tKos kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), c.verze), ExHortana);
    }
}

// Three gates are crossed: the seat and leg materials at 3632, eight further dimensions at 3641
// and the hatching at 6083.
TEST(Bench, RecordAtItsGates) {
    tLavicka p(nullptr);
    p.OperatkoVrsek = 0.7;
    p.MaterialNozicky.SetTextInt(9);
    const QByteArray b = Zapis(p);
    tLavicka u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    struct tPripad {
        int verze;
        bool materialy, rozmery, srafy;
    };
    for (const tPripad c : {tPripad{3631, false, false, false}, tPripad{3632, true, false, false},
                            tPripad{3640, true, false, false}, tPripad{3641, true, true, false},
                            tPripad{6082, true, true, false}, tPripad{6083, true, true, true}}) {
        SCOPED_TRACE(c.verze);
        tLavicka vzor(nullptr);
        tBajty d;
        d.raw(CastPrvku(vzor, c.verze)).f64(0.5).f64(1.8).f64(0.45).u8(0);
        // The hatching is the youngest field but lies before the materials, not at the end of the
        // record. Reading it last would take its bytes for a material.
        if (c.srafy) d.raw(PrazdnaSrafaVeVerzi(c.verze));
        if (c.materialy) d.raw(MaterialTextury(2, c.verze)).raw(MaterialTextury(3, c.verze));
        else d.u8(10);
        // The eight dimensions get 0.01 to 0.08 in order of storage, so a value tells its
        // position: the first lands in OdsazeniNozicekSirka, the last in OperatkoVrsek.
        if (c.rozmery)
            for (int i = 1; i <= 8; ++i) d.f64(i / 100.0);
        tLavicka r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.Sirka, 0.5);
        EXPECT_EQ(r.Delka, 1.8);
        EXPECT_EQ(r.Vyska, 0.45);
        EXPECT_FALSE(r.Operatko);
        if (c.materialy) {
            EXPECT_EQ(r.MaterialSedatko.Typ, tmTextInt);
            // Texture 2 was written first and 3 second, so finding 3 on the legs shows that the
            // seat's material comes before theirs.
            EXPECT_EQ(r.MaterialNozicky.TextInt, 3);
        } else {
            // One seat byte; the legs take dark grey.
            EXPECT_EQ(r.MaterialSedatko.Barva1Bgra, Barva::PaletaBgra[10]);
            EXPECT_EQ(r.MaterialNozicky.Barva1Bgra, Barva::PaletaBgra[8]);
        }
        // Below 3641 the dimensions are absent and the bench has to keep its defaults, 0.05 and
        // 0.52.
        EXPECT_EQ(r.OdsazeniNozicekSirka, c.rozmery ? 0.01 : 0.05);
        EXPECT_EQ(r.OperatkoVrsek, c.rozmery ? 0.08 : 0.52);
        tLavicka kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), c.verze), ExHortana);
    }
}

// Delka is stored before Sirka, the reverse of what the bin does. Unequal sizes are used
// throughout, since a square frame would hide a swap.
TEST(ClimbingFrame, RecordDepthBeforeWidthAndColourGates) {
    tProlezacka p(nullptr);
    p.Sirka = 4;
    p.Delka = 2;
    p.BarvaBgra = 0xFF123456;
    const QByteArray b = Zapis(p);
    tProlezacka u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    EXPECT_EQ(u.Sirka, 4);
    EXPECT_EQ(u.Delka, 2);
    EXPECT_EQ(u.BarvaBgra, 0xFF123456u);
    struct tPripad {
        int verze;
        bool vyska;
        int barva;  // 0 none, 1 palette byte, 4 Int32
    };
    // Height arrives at 3522, the colour as one palette byte at 4101 and as a 32-bit value at
    // 5072. The versions just below each gate, 3521, 4100 and 5071, must still read the shorter
    // form.
    for (const tPripad c : {tPripad{3521, false, 0}, tPripad{3522, true, 0}, tPripad{4100, true, 0},
                            tPripad{4101, true, 1}, tPripad{5071, true, 1}, tPripad{5072, true, 4}}) {
        SCOPED_TRACE(c.verze);
        tProlezacka vzor(nullptr);
        tBajty d;
        d.raw(CastPrvku(vzor, c.verze)).f64(1.25).f64(2.5);
        if (c.vyska) d.f64(2.2);
        if (c.barva == 1) d.u8(2);
        if (c.barva == 4) d.u32(0x80FF0000u);
        tProlezacka r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.Delka, 1.25);
        EXPECT_EQ(r.Sirka, 2.5);
        EXPECT_EQ(r.Vyska, c.vyska ? 2.2 : 1.6);
        // With no colour in the record the frame keeps palette entry 4; a palette byte 2 is
        // translated through the palette, and the 32-bit value is taken over unchanged, its alpha
        // of 0x80 included.
        EXPECT_EQ(r.BarvaBgra, c.barva == 1 ? Barva::PaletaBgra[2] : c.barva == 4 ? 0x80FF0000u : Barva::PaletaBgra[4]);
    }
    // The top palette bytes of old files are no colour and the two special colours.
    for (const auto &[bajt, barva] : {std::pair<int, TAlphaColor>{255, 0}, {254, 1}, {253, 2}}) {
        tProlezacka vzor(nullptr);
        tProlezacka r(nullptr);
        // Version 4101 is the first with a palette byte. The byte values 255, 254 and 253 must
        // become 0, 1 and 2 and not be looked up as ordinary palette entries.
        Precti(r, tBajty{}.raw(CastPrvku(vzor, 4101)).f64(1).f64(2).f64(1).u8(bajt).b, 4101);
        EXPECT_EQ(r.BarvaBgra, barva) << bajt;
    }
}

// The colour byte is the last field of the record and is missing in older files, so it is checked
// on its own through Assign, through a current record and through an old one.
TEST(Seesaw, ColourSurvivesCopyingAndTheFile) {
    tHoupacka p(nullptr);
    p.Delka = 4;
    p.Barva = 12;
    tHoupacka kopie(nullptr);
    kopie.Assign(&p);
    EXPECT_EQ(kopie.Barva, 12);
    const QByteArray b = Zapis(p);
    // Compared with bytes written by hand, because a writer and a reader that share the same
    // mistake would still pass a round trip.
    EXPECT_EQ(b, CastPrvku(p, kAktualniVerze) + tBajty{}.f64(4).u8(12).b);
    tHoupacka r(nullptr);
    // A colour other than both the default 4 and the stored 12, so the 12 expected below can only
    // come from the record.
    r.Barva = 9;
    Precti(r, b);
    EXPECT_EQ(r.Delka, 4);
    EXPECT_EQ(r.Barva, 12);
    // A record of 627.0 has no colour: the seesaw takes the default, and the next record
    // starts right after the length.
    const QByteArray stary = CastPrvku(p, 6270) + tBajty{}.f64(4).b;
    tHoupacka s(nullptr);
    // Set to 9 beforehand to show that reading an old record puts the default 4 in place. Leaving
    // the field untouched would pass on a new seesaw but carry a stale colour on a reused one.
    s.Barva = 9;
    Precti(s, stary, 6270);
    EXPECT_EQ(s.Delka, 4);
    EXPECT_EQ(s.Barva, 4);
    tHoupacka kratky(nullptr);
    EXPECT_THROW(Precti(kratky, b.left(b.size() - 1)), ExHortana);
}

// Odd values have to survive the file as they are: a negative number of sides is written and read
// unchanged, and limiting it is left to the drawing.
TEST(CarouselAndLamp, RecordsRoundTripAndRefuseShortBytes) {
    tKolotoc k(nullptr);
    k.PocetStran = -3;
    k.barva = 200;
    const QByteArray bk = Zapis(k);
    // After the base come diameter 3, height 0.5, the colour byte and the sides as a signed Int16;
    // read as unsigned, -3 would come back as 65533.
    EXPECT_EQ(bk, CastPrvku(k, kAktualniVerze) + tBajty{}.f64(3).f64(0.5).u8(200).i16(-3).b);
    tKolotoc rk(nullptr);
    Precti(rk, bk);
    EXPECT_EQ(rk.PocetStran, -3);
    tLampa l(nullptr);
    l.Typ = 0;
    l.Spodek = false;
    const QByteArray bl = Zapis(l);
    // The order here is type, height 4, diameter 0.7 and the foot flag, each flag or type taking
    // one byte.
    EXPECT_EQ(bl, CastPrvku(l, kAktualniVerze) + tBajty{}.u8(0).f64(4).f64(0.7).u8(0).b);
    tLampa rl(nullptr);
    Precti(rl, bl);
    EXPECT_EQ(rl.Typ, 0);
    EXPECT_FALSE(rl.Spodek);
    tLampa kratka(nullptr);
    EXPECT_THROW(Precti(kratka, bl.left(bl.size() - 1)), ExHortana);
}

// The old importers differ in more than field order: lengths are integers scaled by info.mul,
// angles are whole degrees of the opposite sense, and several elements store half sizes which have
// to be doubled.
TEST(GardenFeatures, OldTwoLetterFormat) {
    {
        // A bin before version 155 holds nothing of its own.
        tKos p(nullptr);
        // The record ends with the base, so the bin must read nothing more and keep its default
        // width of 0.4.
        Importuj(p, StaryZaklad().b, 154);
        EXPECT_EQ(p.Sirka, 0.4);
        tKos q(nullptr);
        // Traced with mul 1e-4: 90 degrees becomes -pi/2, 5000 the width 0.5, 3000 the length 0.3
        // and 8000 the height 0.8. The last two bytes are the round flag and a palette index.
        // These sizes are whole, not halves.
        Importuj(q, StaryZaklad().i16(90).i16(5000).i16(3000).i16(8000).u8(0).u8(11).b, 155);
        EXPECT_NEAR(q.Uhel, -M_PI / 2, 1e-12);
        EXPECT_DOUBLE_EQ(q.Sirka, 0.5);
        EXPECT_DOUBLE_EQ(q.Delka, 0.3);
        EXPECT_DOUBLE_EQ(q.Vyska, 0.8);
        EXPECT_FALSE(q.Kulaty);
        EXPECT_EQ(q.Material.Barva1Bgra, Barva::PaletaBgra[11]);
    }
    // Three old lamp types map to two: 0 and 1 both become 0, and 2 becomes 1.
    for (const auto &[typ, cekany] : {std::pair<int, int>{0, 0}, {1, 0}, {2, 1}}) {
        SCOPED_TRACE(typ);
        tLampa p(nullptr);
        // Height 30000 gives 3.0 m and diameter 6000 gives 0.6 m, neither of them doubled. An
        // Int16 at this scale ends at 3.2767 m.
        Importuj(p, StaryZaklad().u8(typ).i16(30000).i16(6000).u8(1).b, 140);
        EXPECT_EQ(p.Typ, cekany);
        EXPECT_DOUBLE_EQ(p.Vyska, 3.0);
        EXPECT_DOUBLE_EQ(p.Prumer, 0.6);
    }
    // The seat height was added at 130. A record of 129 ends after the colour byte, and the bench
    // then keeps its default height of 0.48.
    for (const int stara : {129, 130}) {
        SCOPED_TRACE(stara);
        tLavicka p(nullptr);
        // Length and width are half sizes here: 9000 is 0.9 m and gives 1.8, 2500 is 0.25 m and
        // gives 0.5. The later height of 5000 is a full size and gives 0.5. The angle of -30
        // degrees turns into +pi/6.
        tBajty b = StaryZaklad().i16(-30).i16(9000).i16(2500).u8(0).u8(6);
        if (stara >= 130) b.i16(5000);
        Importuj(p, b.b, stara);
        EXPECT_NEAR(p.Uhel, M_PI / 6, 1e-12);
        EXPECT_DOUBLE_EQ(p.Delka, 1.8);
        EXPECT_DOUBLE_EQ(p.Sirka, 0.5);
        EXPECT_DOUBLE_EQ(p.Vyska, stara >= 130 ? 0.5 : 0.48);
        EXPECT_EQ(p.MaterialSedatko.Barva1Bgra, Barva::PaletaBgra[6]);
    }
    tKolotoc k(nullptr);
    // The stored length is the radius: 20000 is 2 m, hence the diameter of 4.
    Importuj(k, StaryZaklad().i16(20000).b, 140);
    EXPECT_DOUBLE_EQ(k.Prumer, 4.0);
    tHoupacka h(nullptr);
    // 45 degrees becomes -pi/4 and the half length of 1.5 m becomes 3. The closing 77 is compared
    // with nothing, but it has to be consumed, or the position check in Importuj fails.
    Importuj(h, StaryZaklad().i16(45).i16(15000).i16(77).b, 140);
    EXPECT_NEAR(h.Uhel, -M_PI / 4, 1e-12);
    EXPECT_DOUBLE_EQ(h.Delka, 3.0);
    tProlezacka pr(nullptr);
    // Width comes before length here, the opposite of the current record, and both are halves:
    // 10000 gives 2.0 and 4000 gives 0.8.
    Importuj(pr, StaryZaklad().i16(0).i16(10000).i16(4000).b, 140);
    EXPECT_DOUBLE_EQ(pr.Sirka, 2.0);
    EXPECT_DOUBLE_EQ(pr.Delka, 0.8);
}

// Each symbol is identified by how many ellipses, lines and polylines reach the recording canvas,
// which catches missing or surplus parts; their positions are checked in PlanGeometry.
TEST(GardenFeatures, PlanSymbols) {
    struct tPripad {
        const char *nazev;
        // A factory and not a finished element, so that a case can set its own fields; the loop
        // below takes ownership of what it returns.
        std::function<tObjektHT *()> prvek;
        size_t elips, car, lomenych;
    };
    const tPripad pripady[] = {
        {"round bin: a circle", [] { return new tKos(nullptr); }, 1, 0, 0},
        {"square bin: one outline",
         [] {
             auto *p = new tKos(nullptr);
             p->Kulaty = false;
             return p;
         },
         0, 0, 1},
        {"lamp: dot and ring", [] { return new tLampa(nullptr); }, 2, 0, 0},
        {"bench: outline and backrest", [] { return new tLavicka(nullptr); }, 0, 1, 1},
        {"bench without backrest",
         [] {
             auto *p = new tLavicka(nullptr);
             p->Operatko = false;
             return p;
         },
         0, 0, 1},
        {"carousel of 0 sides is round with six spokes",
         [] {
             // Fewer than three sides cannot form a polygon, so the carousel falls back to circles
             // and a fixed six spokes. With real sides it draws two polylines and a spoke for each
             // side.
             auto *p = new tKolotoc(nullptr);
             p->PocetStran = 0;
             return p;
         },
         3, 6, 0},
        {"carousel of 2 sides is round",
         [] {
             auto *p = new tKolotoc(nullptr);
             p->PocetStran = 2;
             return p;
         },
         3, 6, 0},
        {"carousel of 5 sides", [] {
             auto *p = new tKolotoc(nullptr);
             p->PocetStran = 5;
             return p;
         },
         1, 5, 2},
        {"carousel of 32767 sides stays bounded", [] {
             // The largest Int16. The spokes stop at 100, so a damaged or absurd count cannot
             // flood the drawing.
             auto *p = new tKolotoc(nullptr);
             p->PocetStran = 32767;
             return p;
         },
         1, 100, 2},
        {"seesaw: two seats, beam, pivot", [] { return new tHoupacka(nullptr); }, 1, 1, 2},
        {"climbing frame 3 m: six rungs", [] { return new tProlezacka(nullptr); }, 0, 7, 1},
        {"climbing frame 0.4 m: no rungs", [] {
             // One of the lines is always there and the others are rungs. Widths of 3, 1.5 and 0.4
             // m give 6, 3 and 0 rungs in these tests, so a narrow frame must pass without any.
             auto *p = new tProlezacka(nullptr);
             p->Sirka = 0.4;
             return p;
         },
         0, 1, 1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::unique_ptr<tObjektHT> p(c.prvek());
        // A new context for each case, since its canvas collects records and the counts of earlier
        // cases would add up.
        tKontext k(10);
        p->Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Ellipse")).size(), c.elips);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), c.car);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), c.lomenych);
    }
}

TEST(GardenFeatures, PlanGeometry) {
    // The bench's backrest line lies at three eighths of the depth on the negative side,
    // turned with the bench.
    tLavicka l(nullptr);
    // A quarter turn swaps the axes, so a line drawn without the turn, or turned the wrong way,
    // ends up at clearly different coordinates.
    l.Uhel = M_PI / 2;
    tKontext k(10);
    l.Zobraz(&k.kde, 1, 1, 0);
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 1u);
    // The canvas holds drawn points; Plan takes them back to plan metres so that they can be
    // compared with the bench's sizes.
    const tBod a = k.Plan(cary[0].Body[0]), b = k.Plan(cary[0].Body[1]);
    // The depth is 0.4, so the line lies at -0.15 across the unturned bench. A quarter turn
    // carries that to +0.15 in x, giving 1.15 about the insertion point at 1.
    EXPECT_NEAR(a.xx, 1 + 0.375 * 0.4, 1e-9);
    EXPECT_NEAR(b.xx, 1 + 0.375 * 0.4, 1e-9);
    // The line runs along the whole length of 2 m, which after the turn lies in y.
    EXPECT_NEAR(std::abs(b.yy - a.yy), 2.0, 1e-9);
    // The carousel's first corner points up the plan, then clockwise.
    tKolotoc c(nullptr);
    // With four sides the corners fall on the axes: for the diameter of 3 the first is at (0, 1.5)
    // and the next, clockwise, at (1.5, 0).
    c.PocetStran = 4;
    tKontext kc(10);
    c.Zobraz(&kc.kde, 0, 0, 0);
    const auto obrysy = kc.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(obrysy.size(), 2u);
    const tBod p0 = kc.Plan(obrysy[0].Body[0]), p1 = kc.Plan(obrysy[0].Body[1]);
    EXPECT_NEAR(p0.xx, 0, 1e-9);
    EXPECT_NEAR(p0.yy, 1.5, 1e-9);
    EXPECT_NEAR(p1.xx, 1.5, 1e-9);
    EXPECT_NEAR(p1.yy, 0, 1e-9);
    // Rungs of the climbing frame divide its width evenly.
    tProlezacka pr(nullptr);
    pr.Sirka = 1.5;
    tKontext kp(10);
    pr.Zobraz(&kp.kde, 0, 0, 0);
    const auto pricky = kp.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(pricky.size(), 4u);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(kp.Plan(pricky[size_t(i)].Body[0]).xx, -0.75 + 1.5 * i / 4, 1e-9);
    // A feature outside the visible limits is not drawn.
    tLampa lampa(nullptr);
    tKontext kl(10);
    // The lower x limit is moved to 100 m while the lamp stands at 0, so the whole symbol lies
    // outside and nothing may be recorded.
    kl.kde.LimX1 = 100;
    lampa.Zobraz(&kl.kde, 0, 0, 0);
    EXPECT_TRUE(kl.canvas->Zaznamy().empty());
}

// Height is not a plan size, so scaling the plan must leave it alone on each element that has one.
TEST(GardenFeatures, ResizeChangesPlanSizesNotHeights) {
    tKos kos(nullptr);
    tLampa lampa(nullptr);
    tLavicka lavicka(nullptr);
    tKolotoc kolotoc(nullptr);
    tHoupacka houpacka(nullptr);
    tProlezacka prolezacka(nullptr);
    for (tObjektHT *o : std::initializer_list<tObjektHT *>{&kos, &lampa, &lavicka, &kolotoc, &houpacka, &prolezacka})
        o->ZmenVelikost(2, false);
    // Exact comparison is fine here, as doubling a floating-point number loses no digits.
    EXPECT_EQ(kos.Sirka, 0.8);
    EXPECT_EQ(kos.Delka, 0.8);
    EXPECT_EQ(kos.Vyska, 0.6);
    EXPECT_EQ(lampa.Prumer, 1.4);
    EXPECT_EQ(lampa.Vyska, 4.0);
    EXPECT_EQ(lavicka.Delka, 4.0);
    EXPECT_EQ(lavicka.Sirka, 0.8);
    EXPECT_EQ(lavicka.Vyska, 0.48);
    EXPECT_EQ(kolotoc.Prumer, 6.0);
    EXPECT_EQ(kolotoc.vyska, 0.5);
    EXPECT_EQ(houpacka.Delka, 6.0);
    EXPECT_EQ(prolezacka.Sirka, 6.0);
    EXPECT_EQ(prolezacka.Delka, 3.0);
    EXPECT_EQ(prolezacka.Vyska, 1.6);
}

TEST(GardenFeatures, StatusTextsAndEnvelopes) {
    tKos kos(nullptr);
    kos.Delka = 9;  // a round bin ignores its length everywhere
    tWhoAmi w;
    EXPECT_EQ(kos.WhoAmI(&w, nullptr), kpKos);
    EXPECT_EQ(w.KKat, 13);
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("Výška %f, průměr %f"), {0.6, 0.4}));
    kos.PripravObalku();
    // A round bin takes its width for both directions. Had the length of 9 been used, the envelope
    // would be 9 m tall.
    EXPECT_NEAR(kos.Obalka.x2 - kos.Obalka.x1, 0.4, 1e-12);
    EXPECT_NEAR(kos.Obalka.y2 - kos.Obalka.y1, 0.4, 1e-12);
    kos.Kulaty = false;
    kos.WhoAmI(&w, nullptr);
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("Výška %f, šířka %f, délka %f"), {0.6, 0.4, 9.0}));
    kos.PripravObalku();
    EXPECT_NEAR(kos.Obalka.y2 - kos.Obalka.y1, 9, 1e-12);
    tLavicka l(nullptr);
    l.PripravObalku();
    // The envelope is as wide as the bench's diagonal, about 2.04 m for 2 by 0.4, and so holds the
    // bench at whatever angle it is turned.
    EXPECT_NEAR(l.Obalka.x2 - l.Obalka.x1, std::hypot(2.0, 0.4), 1e-12);
    struct tPripad {
        tObjektHT *o;
        uint16_t kod;
        uint8_t kat;
        int16_t kkat;
    };
    tLampa lampa(nullptr);
    tKolotoc kolotoc(nullptr);
    tHoupacka houpacka(nullptr);
    tProlezacka prolezacka(nullptr);
    for (const tPripad c : {tPripad{&lampa, kpLampa, 8, 14}, tPripad{&l, kpLavicka, 8, 15},
                            tPripad{&kolotoc, kpKolotoc, 9, 23}, tPripad{&houpacka, kpHoupacka, 9, 24},
                            tPripad{&prolezacka, kpProlezacka, 9, 25}}) {
        tWhoAmi v;
        EXPECT_EQ(c.o->WhoAmI(&v, nullptr), c.kod);
        // The record to be filled is optional: callers that need just the element's code pass
        // null, and the code returned must be the same.
        EXPECT_EQ(c.o->WhoAmI(nullptr, nullptr), c.kod);
        EXPECT_EQ(v.Kat, c.kat);
        EXPECT_EQ(v.KKat, c.kkat);
        EXPECT_FALSE(v.Info1.isEmpty());
    }
}

TEST(GardenFeatures, ModelParts) {
    // The lamp's foot only on lamps of 2 m and more with the cover on.
    struct tLampaPripad {
        double vyska;
        bool spodek;
        uint8_t typ;
        size_t kuzelu;
    };
    // The cases meet at the limit of 2 m: 1.9 has no foot, exactly 2.0 has one, and a tall lamp
    // with Spodek off has none. Without the foot the model has two cones instead of three.
    for (const tLampaPripad c : {tLampaPripad{4, true, 1, 3}, tLampaPripad{1.9, true, 1, 2},
                                 tLampaPripad{4, false, 0, 2}, tLampaPripad{2.0, true, 0, 3}}) {
        SCOPED_TRACE(c.vyska);
        tLampa l(nullptr);
        l.Vyska = c.vyska;
        l.Spodek = c.spodek;
        l.Typ = c.typ;
        const tKuzele3D k = l.Kuzele();
        ASSERT_EQ(k.size(), c.kuzelu);
        // The pole is counted from the end, because the optional foot comes before it and would
        // shift an index counted from the start.
        const tKuzel3D &tyc = k[k.size() - 2];
        // The pole stands on the foot, which is a quarter of the lamp's height but at most 1 m: 4
        // m gives 1.0 and 2 m gives 0.5. Without a foot it starts at the ground.
        EXPECT_EQ(tyc.NadZemi, c.kuzelu == 3 ? std::min(1.0, c.vyska / 4) : 0.0);
        // The pole's top stays at the lamp's height, so a foot shortens the pole and does not
        // raise the lamp.
        EXPECT_NEAR(tyc.NadZemi + tyc.Vyska, c.vyska, 1e-12);
        // In the head of type 1 a negative upper radius is a marker and not a size; code using the
        // cones must not treat it as a length.
        EXPECT_EQ(k.back().rHorni < 0, c.typ == 1);
        EXPECT_EQ(k.back().Barva, c.typ == 1 ? 15 : 6);
    }
    // The bench: seat, backrest and four legs; parts whose sizes leave nothing are left out.
    struct tLavickaPripad {
        const char *nazev;
        std::function<void(tLavicka &)> uprav;
        size_t kvadru;
    };
    // The full count of 6 is the seat, the backrest and four legs. Each case spoils one dimension
    // and expects just the parts depending on it to vanish, so that no box of zero or negative
    // size is produced.
    const tLavickaPripad pripady[] = {
        {"whole bench", [](tLavicka &) {}, 6},
        {"no legs", [](tLavicka &l) { l.NozickySirka = 0; }, 2},
        {"no seat slab", [](tLavicka &l) { l.SedatkoTloustka = 0; }, 5},
        {"backrest top not above bottom", [](tLavicka &l) { l.OperatkoVrsek = 0.1; }, 5},
        {"no backrest", [](tLavicka &l) { l.Operatko = false; }, 5},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tLavicka l(nullptr);
        c.uprav(l);
        EXPECT_EQ(l.Kvadry(0).size(), c.kvadru);
    }
    // Insets larger than half the bench are cut so the legs stay under it.
    tLavicka l(nullptr);
    // The bench is 2 by 0.4 m, so insets of 5 m would throw the legs far past the opposite side.
    // They must end within 1.0 lengthwise and 0.2 across.
    l.OdsazeniNozicekDelka = 5;
    l.OdsazeniNozicekSirka = 5;
    for (const auto &q : l.Kvadry(0)) {
        EXPECT_GE(q.x1, -1.0 - 1e-12);
        EXPECT_LE(q.x2, 1.0 + 1e-12);
        if (q.nozicka && q.steny == 60) {
            EXPECT_GE(q.y1, -0.2 - 1e-12);
            EXPECT_LE(q.y2, 0.2 + 1e-12);
        }
    }
    // Without a backrest the back legs mirror the front ones.
    tLavicka bez(nullptr);
    bez.Operatko = false;
    // The argument raises the whole bench: from a base of 1 the leg tops lie at 1 + 0.48 - 0.05 =
    // 1.43, the seat height less the slab's thickness.
    const auto q = bez.Kvadry(1);
    ASSERT_EQ(q.size(), 5u);
    EXPECT_NEAR(q[1].y2, -q[2].y1, 1e-12);
    EXPECT_NEAR(q[1].nahore, 1 + 0.48 - 0.05, 1e-12);
}

// Two gates are covered. At 3562 the brace height, the material and a palette byte for the wires
// come together; at 5073 the byte widens to 32 bits.
TEST(Dryer, RecordAtItsGates) {
    tSusak p(nullptr);
    p.PocetDratu = 4;
    p.BarvaDratuBgra = 0x7F010203;
    const QByteArray b = Zapis(p);
    tSusak u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    struct tPripad {
        int verze;
        bool vzpery, material;
        int barva;  // 1 palette byte, 4 Int32
    };
    for (const tPripad c : {tPripad{3561, false, false, 0}, tPripad{3562, true, true, 1}, tPripad{5072, true, true, 1},
                            tPripad{5073, true, true, 4}}) {
        SCOPED_TRACE(c.verze);
        tSusak vzor(nullptr);
        tBajty d;
        d.raw(CastPrvku(vzor, c.verze)).f64(2.0).f64(1.5);
        // The brace height was put between the post height and the width, not at the end, so an
        // old record read without the gate would shift each size after it.
        if (c.vzpery) d.f64(0.3);
        d.f64(2.2).f64(1.6).f64(0.06).i16(7);
        if (c.material) d.raw(MaterialTextury(8, c.verze));
        if (c.barva == 1) d.u8(12);
        if (c.barva == 4) d.u32(0x11223344u);
        tSusak r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.Vyska, 2.0);
        EXPECT_EQ(r.VyskaSloupku, 1.5);
        // Values missing in the record stay at the defaults: braces of 0.4 here and palette entry
        // 153 for the wires below.
        EXPECT_EQ(r.VyskaVzper, c.vzpery ? 0.3 : 0.4);
        EXPECT_EQ(r.Sirka, 2.2);
        EXPECT_EQ(r.Delka, 1.6);
        EXPECT_EQ(r.PocetDratu, 7);
        EXPECT_EQ(r.Material.Typ, c.material ? tmTextInt : tmBarva);
        EXPECT_EQ(r.BarvaDratuBgra, c.barva == 1   ? Barva::PaletaBgra[12]
                                    : c.barva == 4 ? 0x11223344u
                                                   : Barva::PaletaBgra[153]);
        tSusak kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), c.verze), ExHortana);
    }
}

// The flag's u1 is a turn that lasts only while its end is being dragged. It must reach neither
// the file nor a copy, otherwise a reopened flag would appear turned by it.
TEST(ParasolAndFlag, RecordsRoundTripWithoutTheDragTurn) {
    tSlunecnik s(nullptr);
    s.PocetStran = 5;
    s.KulatyPodstavec = true;
    s.MaterialSloupku.SetTextInt(3);
    const QByteArray bs = Zapis(s);
    tSlunecnik rs(nullptr);
    Precti(rs, bs);
    EXPECT_EQ(Zapis(rs), bs);
    EXPECT_EQ(rs.PocetStran, 5);
    EXPECT_TRUE(rs.KulatyPodstavec);
    EXPECT_EQ(rs.MaterialPodstavce.Typ, tmTextInt);
    tSlunecnik kratky(nullptr);
    EXPECT_THROW(Precti(kratky, bs.left(bs.size() - 1)), ExHortana);
    tPraporek f(nullptr);
    f.NadZemi = 0.5;
    // Non-zero on purpose, so that the zeros expected after reading and after Assign mean
    // something.
    f.u1 = 1;
    const QByteArray bf = Zapis(f);
    tPraporek rf(nullptr);
    Precti(rf, bf);
    EXPECT_EQ(rf.NadZemi, 0.5);
    EXPECT_EQ(rf.u1, 0);
    tPraporek kopie(nullptr);
    kopie.Assign(&f);
    EXPECT_EQ(kopie.u1, 0);
    EXPECT_EQ(kopie.NadZemi, 0.5);
}

TEST(ParasolDryerFlag, PlanSymbolsAndEdges) {
    struct tPripad {
        int16_t stran;
        size_t car, lomenych, rohu;
    };
    // Unlike the carousel, a parasol of fewer than three sides has no round fallback and draws
    // nothing. The count is cut at 100 for both the ribs and the outline.
    for (const tPripad c : {tPripad{8, 8, 1, 8}, tPripad{2, 0, 0, 0}, tPripad{-5, 0, 0, 0}, tPripad{3, 3, 1, 3},
                            tPripad{32767, 100, 1, 100}}) {
        SCOPED_TRACE(c.stran);
        tSlunecnik s(nullptr);
        s.PocetStran = c.stran;
        tKontext k(10);
        s.Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), c.car);
        const auto obrysy = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(obrysy.size(), c.lomenych);
        // The outline repeats its first corner to close itself, hence one point more than there
        // are corners.
        if (c.lomenych) EXPECT_EQ(obrysy[0].Body.size(), c.rohu + 1);
    }
    // The canopy's corners are turned by half a side: a square parasol stands on its edge.
    tSlunecnik ctverec(nullptr);
    // A diameter of 2 puts the corners at radius 1. Turned by 45 degrees they have both
    // coordinates at 0.7071 in size, where unturned ones would have a zero.
    ctverec.PocetStran = 4;
    ctverec.Prumer = 2;
    const auto rohy = ctverec.Rohy(0, 0, 0);
    ASSERT_EQ(rohy.size(), 4u);
    EXPECT_NEAR(std::abs(rohy[0].xx), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(std::abs(rohy[0].yy), std::sqrt(0.5), 1e-12);
    // Picking: a point on an edge far from the centre is at distance 0.
    EXPECT_NEAR(ctverec.HowFar((rohy[0].xx + rohy[1].xx) / 2, (rohy[0].yy + rohy[1].yy) / 2), 0, 1e-12);
    // HowFar returns the square of the distance: from (5, 0) to the edge at 0.7071 it is 4.2929 m,
    // so about 18.43 is expected.
    EXPECT_NEAR(ctverec.HowFar(5, 0), (5 - std::sqrt(0.5)) * (5 - std::sqrt(0.5)), 1e-9);
    // Pitch: 90 degrees is drawn as 85, a negative one flat.
    for (const auto &[sklon, kresleny] : {std::pair<double, double>{90, 85}, {20, 20}, {-10, 0}}) {
        ctverec.SklonStrechy = sklon;
        EXPECT_EQ(ctverec.SklonKresleny(), kresleny);
    }
    // The dryer: two arms and three nested rectangles.
    tSusak susak(nullptr);
    tKontext ks(10);
    susak.Zobraz(&ks.kde, 0, 0, 0);
    EXPECT_EQ(ks.canvas->Druhu(QStringLiteral("Line")).size(), 2u);
    const auto obdelniky = ks.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(obdelniky.size(), 3u);
    // The innermost rectangle is drawn first. With the half width of 0.9, it lies at a third of
    // it, 0.3, and the last one at the full 0.9.
    EXPECT_NEAR(std::abs(ks.Plan(obdelniky[0].Body[0]).xx), 0.3, 1e-9);
    EXPECT_NEAR(std::abs(ks.Plan(obdelniky[2].Body[0]).xx), 0.9, 1e-9);
}

TEST(Dryer, ArmsRiseDroopAndHaveNoZeroLength) {
    struct tPripad {
        const char *nazev;
        double vyska, sloupek, vzpery, sirka, delka;
        double d, L, q;
    };
    const tPripad pripady[] = {
        {"rising arms, braces cut to the rise", 1.9, 1.3, 0.4, 1.8, 1.8, 0.6, std::sqrt(0.81 + 0.81 + 0.36), 0.4},
        {"braces higher than the rise", 1.5, 1.3, 0.4, 1.8, 1.8, 0.2, std::sqrt(0.81 + 0.81 + 0.04), 0.2},
        {"drooping arms have no braces", 1.0, 1.3, 0.4, 1.8, 1.8, -0.3, std::sqrt(0.81 + 0.81 + 0.09), 0},
        {"a dryer of no size has arms of length 0", 1.3, 1.3, 0.4, 0, 0, 0, 0, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tSusak s(nullptr);
        s.Vyska = c.vyska;
        s.VyskaSloupku = c.sloupek;
        s.VyskaVzper = c.vzpery;
        s.Sirka = c.sirka;
        s.Delka = c.delka;
        double d, L, q;
        s.Ramena(d, L, q);
        EXPECT_NEAR(d, c.d, 1e-12);
        EXPECT_NEAR(L, c.L, 1e-12);
        EXPECT_NEAR(q, c.q, 1e-12);
    }
    tSusak s(nullptr);
    s.PocetDratu = 32767;
    // The stored count may be any Int16; what is drawn is held between 0 and 100, and PocetDratu
    // itself is not what the drawing should loop over.
    EXPECT_EQ(s.Dratu(), 100);
    s.PocetDratu = -4;
    EXPECT_EQ(s.Dratu(), 0);
}

TEST(Flag, DraggingItsEnd) {
    struct tPripad {
        const char *nazev;
        tVrchol v;
        double sirka, u1;
    };
    // The cloth begins at the pole's surface, so its width is the distance of the dragged point
    // from the centre less this radius of 0.0065.
    const double r = 0.013 / 2;
    // The turn is kept between 0 and a full circle: a point down and to the right gives 7/4 pi,
    // not -pi/4. That point is 0.0014 m from the centre, inside the pole, so the width stops at 0
    // and does not go negative.
    const tPripad pripady[] = {
        {"straight out", {0, 2, 0}, 2 - r, M_PI / 2},
        {"beyond 100 m stays 100 wide", {-500, 0, 0}, 100, M_PI},
        {"onto the pole gives width 0", {0.001, -0.001, 0}, 0, 7 * M_PI / 4},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tPraporek f(nullptr);
        // The flag is already turned, and yet the expected u1 depends on the dragged point alone:
        // the point arrives in the element's own frame, and adding Uhel during the drag would be
        // wrong.
        f.Uhel = M_PI / 2;
        f.ZmenBodCary(0, 0, 0, c.v);
        EXPECT_NEAR(f.SirkaPraporku, c.sirka, 1e-12);
        EXPECT_NEAR(f.u1, c.u1, 1e-12);
        // The handle follows the drag, in the element's own frame.
        const tBodCary b = f.DejBodCary(0, 0);
        EXPECT_NEAR(std::hypot(b.v.xx, b.v.yy), r + c.sirka, 1e-12);
        // Ending the drag folds the turn into the angle.
        EXPECT_TRUE(f.ZmenilBod(nullptr, 0, 0));
        // The sum is brought back below a full circle: pi/2 + 7/4 pi is 9/4 pi and leaves pi/4.
        EXPECT_NEAR(f.Uhel, std::fmod(M_PI / 2 + c.u1, 2 * M_PI), 1e-12);
        // The turn has to be cleared once it is part of the angle, or it would count twice.
        EXPECT_EQ(f.u1, 0);
    }
    // Other vertices are ignored; the plan line runs from the pole's surface to the free end.
    tPraporek f(nullptr);
    f.ZmenBodCary(0, 1, 0, tVrchol{50, 0, 0});
    EXPECT_EQ(f.SirkaPraporku, 0.4);
    tKontext k(10);
    f.Zobraz(&k.kde, 0, 0, 0);
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 1u);
    EXPECT_NEAR(k.Plan(cary[0].Body[0]).xx, r, 1e-9);
    EXPECT_NEAR(k.Plan(cary[0].Body[1]).xx, r + 0.4, 1e-9);
    EXPECT_NEAR(f.HowFar(0.2, 0.1), 0.01, 1e-12);
    // The squared distance 0.09 is measured from the pole's centre; measured from its surface,
    // where the drawn line starts, it would be larger.
    EXPECT_NEAR(f.HowFar(-0.3, 0), 0.09, 1e-12);
    // Resizing moves a flag and nothing more.
    f.X = 2;
    // With the second argument true the position is scaled as well, so X goes from 2 to 6, while
    // the width of the cloth stays.
    f.ZmenVelikost(3, true);
    EXPECT_EQ(f.X, 6);
    EXPECT_EQ(f.SirkaPraporku, 0.4);
    tWhoAmi w;
    EXPECT_EQ(f.WhoAmI(&w, nullptr), kpPraporek);
    EXPECT_EQ(w.KKat, 68);
}

// A project holding one of every garden feature, each with values of its own, is saved and
// opened again: the same elements in the same order, and the same bytes when saved again. The
// seesaw keeps its colour.
TEST(GardenFeatures, WholeProjectSavedAndReopened) {
    // The project's own records (numbering, legend, guide lines, underlays) come from their steps.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyDxf,
                        tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    // The order of this list matters: the casts below address elements by their position in it, so
    // a new code belongs at the end or the indices must be moved.
    const int16_t kody[] = {kpKos,     kpLampa,  kpLavicka,   kpKolotoc,  kpHoupacka,
                            kpProlezacka, kpKamen, kpMustek, kpSchody, kpSusak,
                            kpSlunecnik, kpPraporek, kpVlozenyPrvekDxf_Saternus, kpVlozenyPrvekDxf_Herold,
                            kpVlozenyObrazek3D};
    tProjekt projekt;
    for (const int16_t kod : kody) {
        tObjektHT *p = VytvorPrvekPodleKodu(kod, &projekt);
        ASSERT_NE(p, nullptr) << kod;
        // The position is derived from the code, so each element has its own and a mix-up after
        // reopening shows in GetX.
        p->Move(kod * 1.5, -kod * 0.5);
        projekt.VsechnyPrvky.Add(p);
        // The id is set after adding, with a free one asked from the list that now holds the
        // element.
        p->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
    }
    const auto prvek = [&](int i) { return projekt.VsechnyPrvky.GetItem(i); };
    // These casts are unchecked, so an index that does not match its code in kody would write into
    // an object of another type.
    static_cast<tKos *>(prvek(0))->Kulaty = false;
    static_cast<tLampa *>(prvek(1))->Vyska = 2.5;
    static_cast<tLavicka *>(prvek(2))->Delka = 1.25;
    static_cast<tKolotoc *>(prvek(3))->PocetStran = 5;
    static_cast<tHoupacka *>(prvek(4))->Barva = 12;
    static_cast<tProlezacka *>(prvek(5))->Delka = 2.75;
    auto *kamen = static_cast<tKamen *>(prvek(6));
    kamen->RndSeed = 4321;
    kamen->PovolitDratene3D = true;
    auto *mustek = static_cast<tMustek *>(prvek(7));
    mustek->SirkaMezery = 0.02;
    mustek->ZabradliVlevo = 2;
    auto *schody = static_cast<tSchody *>(prvek(8));
    schody->PodestaPo = 4;
    schody->SirkaSchoduNaKonci = 1.6;
    static_cast<tSusak *>(prvek(9))->PocetDratu = 7;
    static_cast<tSlunecnik *>(prvek(10))->PocetStran = 6;
    static_cast<tPraporek *>(prvek(11))->SirkaPraporku = 0.9;
    static_cast<tVlozenyPrvekDxf *>(prvek(12))->IdVyrobku = QStringLiteral("HOUP-01");
    auto *herold = static_cast<tVlozenyPrvekDxf *>(prvek(13));
    herold->IdVyrobku = QStringLiteral("NEZNAMY-1");
    herold->TisknoutVPudorysu = false;
    auto *obrazek = static_cast<tVlozenyObrazek3D *>(prvek(14));
    obrazek->ObrazekInterniId = 29;
    obrazek->Sirka = 0.9;
    obrazek->OtacetKPozorovateli = false;

    TMemoryStream m;
    projekt.Put(m);
    const QByteArray ulozeno = m.Data();

    // Created before the project is read, so that messages raised during reading are recorded. Any
    // message fails the test, and its text is printed.
    tZaznamDialogu dialogy;
    tProjekt znovu;
    TMemoryStream cteni(ulozeno);
    znovu.Get(cteni, false);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    ASSERT_EQ(znovu.VsechnyPrvky.Count(), int(std::size(kody)));
    for (int i = 0; i < int(std::size(kody)); ++i) {
        tObjektHT *p = znovu.VsechnyPrvky.GetItem(i);
        EXPECT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(kody[i]));
        EXPECT_DOUBLE_EQ(p->GetX(), kody[i] * 1.5);
    }
    EXPECT_EQ(static_cast<tHoupacka *>(znovu.VsechnyPrvky.GetItem(4))->Barva, 12);
    EXPECT_EQ(static_cast<tKamen *>(znovu.VsechnyPrvky.GetItem(6))->RndSeed, 4321);
    EXPECT_EQ(static_cast<tSchody *>(znovu.VsechnyPrvky.GetItem(8))->PodestaPo, 4);
    EXPECT_EQ(static_cast<tVlozenyPrvekDxf *>(znovu.VsechnyPrvky.GetItem(13))->IdVyrobku, QStringLiteral("NEZNAMY-1"));
    EXPECT_FALSE(static_cast<tVlozenyPrvekDxf *>(znovu.VsechnyPrvky.GetItem(13))->TisknoutVPudorysu);
    EXPECT_EQ(static_cast<tVlozenyObrazek3D *>(znovu.VsechnyPrvky.GetItem(14))->ObrazekInterniId, 29);

    // The second project was read from a stream; it takes over the first one's file name so that
    // both saves start from the same name.
    znovu.NazevSouboru = projekt.NazevSouboru;
    TMemoryStream m2;
    znovu.Put(m2);
    const QByteArray druhy = m2.Data();
    // Counts the equal bytes from the start, bounded by the shorter save. It reaches the full size
    // only when nothing differs; otherwise it is the offset of the first difference, which the
    // message prints to help find the field.
    qsizetype rozdil = 0;
    while (rozdil < std::min(druhy.size(), ulozeno.size()) && druhy[rozdil] == ulozeno[rozdil]) ++rozdil;
    EXPECT_EQ(druhy.size(), ulozeno.size());
    EXPECT_EQ(rozdil, ulozeno.size()) << "the bytes differ from offset " << rozdil;
}

TEST(ParasolAndDryer, PlanBoxHoldsTheSymbol) {
    // Canopies of few and many sides and dryers of every proportion, turned and far out;
    // 40 px per metre about the element.
    struct tPripad {
        const char *nazev;
        bool slunecnik;
        // The pair has two meanings: for a parasol b is a number of sides, cast to Int16 below,
        // and for a dryer it is a length.
        double a, b;  // diameter and sides, or width and length
        double uhel, x, y;
    };
    const tPripad pripady[] = {
        {"triangle canopy", true, 6, 3, 0.3, 0, 0},
        {"octagon, far out", true, 3, 8, 1.1, -6.5e5, 2.1e5},
        {"sides beyond the drawn hundred", true, 4, 400, 0, 0, 0},
        {"square dryer", false, 1.8, 1.8, 0, 0, 0},
        {"long dryer, turned", false, 8, 0.5, 0.6, 0, 0},
        {"dryer of negative width, far out", false, -5, 2, -2.2, 3.3e5, 4.4e5},
    };
    // Each element is really drawn into an image and its painted area compared with the box. The
    // cases far out matter since coordinates of hundreds of kilometres leave floats little
    // precision for the symbol itself.
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<tObjektHT> prvek;
        if (p.slunecnik) {
            auto *s = new tSlunecnik(nullptr);
            s->Prumer = p.a;
            s->PocetStran = int16_t(p.b);
            prvek.reset(s);
        } else {
            auto *s = new tSusak(nullptr);
            s->Sirka = p.a;
            s->Delka = p.b;
            prvek.reset(s);
        }
        static_cast<tPrvekPudorysu *>(prvek.get())->Uhel = p.uhel;
        prvek->Move(p.x, p.y);
        // At 40 px per metre the 800 px image shows 20 m around the element, enough for the
        // largest case, the dryer 8 m wide.
        const tKresbaNaObraz k = NakresliNaObraz(*prvek, 40, 800, p.x, p.y);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        // The drawing must stay clear of the image's border. If it were clipped there, the painted
        // area would be too small and the box check after it would prove nothing.
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
        // No more than the symbol's circle and, far out, a few of the floats' steps.
        EXPECT_LT(std::max(k.Box.width(), k.Box.height()), 40 * (std::hypot(p.a, p.slunecnik ? 0 : p.b) + 0.5));
    }
    // A resize drops the box and the next one holds the new size; sizes that are no number
    // give none.
    tSlunecnik s(nullptr);
    s.PripravBBox2D();
    ASSERT_EQ(s.BBox2DState, bbsReady);
    s.ZmenVelikost(4, false);
    // ZmenVelikost only drops the box; it has to be prepared again before BBox2D is used.
    EXPECT_EQ(s.BBox2DState, bbsNull);
    s.PripravBBox2D();
    EXPECT_GE(s.BBox2D.x2, s.Prumer / 2 - 1e-6);
    tSusak d(nullptr);
    d.ZmenVelikost(2, false);
    d.PripravBBox2D();
    // The dryer's box reaches half its diagonal, so it holds the rectangle at any turn. The small
    // allowance is for rounding.
    EXPECT_GE(d.BBox2D.y2, std::hypot(d.Sirka, d.Delka) / 2 - 1e-6);
    // A NaN size must end in a state of its own and not in a ready box, since comparisons with NaN
    // are false and would mislead a visibility test.
    d.Sirka = std::numeric_limits<double>::quiet_NaN();
    d.PripravBBox2D();
    EXPECT_EQ(d.BBox2DState, bbsUnableToCompute);
}
