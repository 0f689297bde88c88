// Projects saved by earlier versions of the program, opened as the user opens them: a whole
// project file of the version, built byte by byte and holding one element of a kind (in the
// plan, in a print layout or a terrain) on both sides of each version that changes its record,
// with layers, grid and drawing settings other than a new project's, is written to disk and
// read through the project reader the open command uses; the element, the project's settings
// and the windows the file was saved with come with their values, nothing is asked and the file
// is read to its last byte.
// Every kind the program registers has its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <type_traits>

#include "common/BajtyPrvku.h"
#include "common/CteneOkna.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/SrafovaniSvahu.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "elements/landscape/Zavlahy.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/SchodyMustek.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/structures/Zidky.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/geodesy/RuianParcela.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "exchange/webcache/PripojenaMapa.h"
#include "printing/OblastTisku.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/Teren.h"
#include "elements/landscape/PomocneKrajiny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/ZapisBajtu.h"
#include "project/KodyPrvku.h"
#include "project/Par3D.h"
#include "project/Projekt.h"

namespace {
// Returns a tree's record as version v stored it. Like the other Zaznam builders, it writes the
// fields in file order and puts a field behind the version that brought it. The limit v > 4002 and
// the 4003 in the tree's row of the test name the same boundary, so change both together. Version
// 4002 ends after the plant part, 4003 adds one zero byte and 6180 adds the hatching.
QByteArray ZaznamStromu(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(11, 3, 4).Rostlina(0x48);
    if (v > 4002) z.b.u8(0);
    if (v > 6179) z.Srafovani();
    return z.b.b;
}

// Covers two layouts of a flower bed. Below 3391 the record is a short one and the function
// returns early, because none of the later fields exist there. Within the short form, 225 has a
// single byte after the outline, 226 adds four colour bytes and a 16-bit number, and 323 adds a
// height. From 3391 on the bed holds a full plant record instead.
QByteArray ZaznamZahonu(int v) {
    tBajtyPrvku z{v, {}};
    // The outline helper takes the kind's number and the points of each line, with no position
    // among its arguments. The rows of the kinds built with it expect the element at 1, 2, while
    // those built with Pudorys expect the x and y passed here. These four points enclose 4 by 2,
    // which the row checks as an area of 8.
    z.Lomenice(12, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    if (v < 3391) {
        z.b.u8(0);
        if (v > 225) z.b.u8(10).u8(11).u8(12).u8(13).i16(50);
        // The height is stored as 0.45 and comes back as 45 in the plant's own height field, so
        // the row for this kind compares with 45 and not with the number written here.
        if (v >= 323) z.b.f64(0.45);
        return z.b.b;
    }
    z.Rostlina();
    // The second argument of barva is 5099, the version the row lists as a change of this record.
    // The row expects the same palette colour on both sides of it, so only the stored form of a
    // colour may differ between 5098 and 5099. The index moves with i, so that two swapped colours
    // would show.
    for (int i = 0; i < 5; ++i) z.barva(20 + i, 5099);
    // The five flower shares 40, 30, 20, 10 and 0 add up to 100, and so do the two leaf shares 70
    // and 30 below. The plant count agrees with the rest of the record as well: 6.5 plants per
    // unit of area times the area of 8 gives 52.
    z.b.u8(40).u8(30).u8(20).u8(10).u8(0);
    for (int i = 0; i < 2; ++i) z.barva(30 + i, 5099);
    z.b.u8(70).u8(30).u8(1).f64(6.5).i32(52).f64(8);
    if (v > 4104) z.b.u8(0).u8(1);
    if (v > 4109) z.b.u8(1);
    if (v > 4810) z.Srafovani();
    return z.b.b;
}

// The second line runs 1.2 beside the first, the same as the width written after it: the corner at
// 6, 0 answers to 4.8, 1.2 and the end at 6, 3 to 4.8, 3. Later versions add fields at several
// places, not just at the end: two bytes before the material at 3302, hatching before the type
// byte at 3353, then the height at 4012 and the rows of stepping stones at 6252.
QByteArray ZaznamCesty(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(13, {{0, 0}, {6, 0}, {6, 3}}, {{0, 1.2}, {4.8, 1.2}, {4.8, 3}});  // a path drawn by its two edges
    z.b.u8(1).f64(1.2).i32(0).i32(0);
    if (v > 3301) z.b.u8(1).u8(0);
    z.Material();
    if (v > 3352) z.Srafovani();
    z.b.u8(2).f64(0.3).f64(0.4).f64(0.05).f64(0.6);
    if (v > 4011) z.b.f64(0.15);
    if (v > 6251) z.b.i32(3).f64(0.9);
    return z.b.b;
}

// The hatching stands between the material and the fields that came later, in the order the
// versions brought them: hatching at 3352, height and the mulch switch at 3661, the name of the
// mulch at 4572. The name has letters with diacritics, so a wrong text encoding would show in the
// comparison.
QByteArray ZaznamPlochy(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(14, {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
    z.b.f64(0.35).i32(0);  // reach, no joined paths
    z.Material();
    if (v > 3351) z.Srafovani();
    if (v > 3660) z.b.f64(0.12).u8(1);
    if (v > 4571) z.str(QStringLiteral("štěpka"));
    return z.b.b;
}

// From 4851 a wall has its own height and base at the far end, and both values go in right after
// the first height, ahead of the width. A reader that looked for them at the end of the record
// would take 1.1 for the width. Before 4851 the row expects the end to repeat the start: 0.8 at
// both ends.
QByteArray ZaznamZidky(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(15, {{0, 0}, {3, 0}});
    z.b.f64(0.8);
    if (v >= 4851) z.b.f64(1.1).f64(0.6);
    z.b.f64(0.25).f64(70).f64(80);
    z.Material().Material();
    if (v > 4696) z.Srafovani();
    return z.b.b;
}

// The text's record changes at nine versions and some of the changes replace a field instead of
// adding one. The branches with an else write one form or the other. Those without it leave the
// field out altogether, so the bytes that follow move forward in older files.
QByteArray ZaznamTextu(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(16, 5, 6);
    z.b.f64(12).f64(3);
    z.str(QStringLiteral("Záhon růží"));
    z.str(QStringLiteral("Arial"));
    z.b.f64(0.9);
    // From 6076 the two bytes are wrapping switched on and clipping switched off. Before that the
    // first byte holds wrapping as 2 and the second has no use. The row expects wrapping on and
    // clipping off from either form.
    if (v >= 6076) z.b.u8(1).u8(0);
    else z.b.u8(2).u8(0);          // wrap, a byte no longer used
    z.b.u8(1).u8(0).u8(1).u8(0).u8(0);  // bold, italic, underlined, struck out, capitals
    // This byte disappears at 261, while the line spacing written further down appears at 260.
    // Version 259 has the byte and no spacing, 260 has both and 261 the spacing only, which is why
    // the row lists both 260 and 261.
    if (v < 261) z.b.u8(0);
    z.b.u8(2);
    if (v >= 6075) z.b.u8(1);
    z.b.u8(1);  // frame
    if (v >= 5071) z.b.u8(1).i16(15);
    z.b.u8(1);  // leader
    // Two different marker codes are written on purpose. The row expects 5 from 5234 on and the
    // constant skSipkaStredniOtevrena for the older 1, so the older value is one the reader has to
    // translate.
    if (v >= 5234) z.b.u8(5);
    else z.b.u8(1);
    z.b.f64(-1).f64(1).f64(-2).f64(2);
    if (v >= 260) z.b.i32(130);
    if (v >= 3612) z.b.f64(0.7);
    // The background has three forms. Up to 5234 nothing is stored and the row expects 0. From
    // 5235 to 6013 a switch byte is stored, and its 1 must come back as opaque white. From 6014 a
    // full colour takes the byte's place. The order of the two tests matters, since 6014 also
    // satisfies the second one.
    if (v >= 6014) z.b.u32(0xFF336699u);
    else if (v >= 5235) z.b.u8(1);
    return z.b.b;
}

// The four points are 0, 0 then 1, 2 then 2, 4 and 3, 6, so the row can tell the last one by its y
// of 6. The horizontal alignment came at 6084 and the vertical one a version later, hence the test
// with >= followed by the one with >: a record of 6084 ends after the first of the two bytes.
QByteArray ZaznamKoty(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(17, 0, 0);
    z.b.i16(1);
    for (int i = 0; i < 4; ++i) z.b.f64(i).f64(2 * i);
    z.b.f64(0.6);
    z.str(QStringLiteral("Arial"));
    z.b.u8(3).u8(4).f64(0.4);  // arrows and their size
    z.b.u8(1).u8(0).u8(1);     // extension lines, dimension line
    z.b.f64(0.3).f64(0.2).f64(0.1);
    z.str(QStringLiteral("d="));
    z.str(QStringLiteral(" m"));
    z.b.i16(3).u8(1);
    if (v > 3600) z.b.i16(3);
    if (v > 4013) z.b.u8(1);
    if (v >= 6084) z.b.u8(3);
    if (v > 6084) z.b.u8(2);
    return z.b.b;
}

// Two colours change their stored form at 5076. The diameter of the plant arrives at 4002 and the
// hatching at 5097, both at the end, so an older record is simply a shorter one.
QByteArray ZaznamKvetiny(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(18, 2, 3).Rostlina();
    z.barva(40, 5076).barva(41, 5076);
    z.b.u8(1);
    if (v > 4001) z.b.f64(0.35);
    if (v > 5096) z.Srafovani();
    return z.b.b;
}

// The width of 150 was put between the type byte and the plant count at 274, in the middle of the
// record. Leaving it out or adding it for the wrong version would shift the count of 7 by two
// bytes. The three single bytes at the end came one by one at 3613, 4004 and 4104, and each has a
// different boundary in the row.
QByteArray ZaznamRady(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(19, {{0, 0}, {5, 0}});
    z.Rostlina();
    z.b.i16(80).u8(2);
    if (v > 273) z.b.i16(150);
    z.b.i32(7);
    if (v > 3612) z.b.u8(1);
    if (v > 4003) z.b.u8(2);
    if (v > 4103) z.b.u8(1);
    if (v > 4812) z.Srafovani();
    return z.b.b;
}

// The last fixed number, 6, is the area of the 3 by 2 outline, and the row reads it back as a
// stored value. The byte for single plants comes at 4105 here but at 4104 in the row planting, and
// the hatching at 4812 against 4813, so the limits of the two builders can't be shared.
QByteArray ZaznamSkupiny(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(20, {{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    z.Rostlina();
    z.b.i16(90).u8(1).u8(0).i32(9).f64(6);
    if (v > 3612) z.b.u8(1);
    if (v > 4003) z.b.u8(2);
    if (v > 4104) z.b.u8(1);
    if (v > 4811) z.Srafovani();
    return z.b.b;
}

// The numbers that shape a rock are all different (5, 500, 77, 10, 3, 40), so that two fields read
// in the wrong order give wrong values. From 4001 a zero byte switches one drawing mode off. A
// rock without that byte is expected with the mode on.
QByteArray ZaznamKamene(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(21, {{0, 0}, {1, 0}, {1, 1}});
    z.b.f64(0.6).i16(5).i16(500).i32(77).u8(10).u8(1).u8(3).i16(40);
    z.Material();
    if (v > 4000) z.b.u8(0);
    if (v > 4871) z.Srafovani();
    return z.b.b;
}

// Starts like the paved area, with the reach, a zero count, the material and the hatching, but the
// hatching came one version later: a junction has it from 3353, the area from 3352. The height of
// 0.2 follows from 4013.
QByteArray ZaznamKrizovatky(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(22, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    z.b.f64(0.45).i32(0);
    z.Material();
    if (v > 3352) z.Srafovani();
    if (v > 4012) z.b.f64(0.2);
    return z.b.b;
}

// The two colours are stored for the screen and for the printer, with indexes 2 and 9 so that they
// can't be confused. Their form changes at 5075 and the hatching follows from 5238.
QByteArray ZaznamHranice(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(23, {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    z.str(QStringLiteral("Parcela 12/3"));
    z.barva(2, 5075).barva(9, 5075);
    if (v > 5237) z.Srafovani();
    return z.b.b;
}

QByteArray ZaznamSite(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(24, {{0, 0}, {4, 0}});
    z.b.u8(3).u8(1).u8(0).f64(2.5);
    if (v > 6071) z.b.f64(1.75);
    return z.b.b;
}

QByteArray ZaznamPlotu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(25, {{0, 0}, {6, 0}});
    z.b.f64(1.4).f64(2.2).u8(6).u8(2);
    if (v > 4010) z.b.f64(0.08).f64(0.02).f64(0.1).u8(11);
    return z.b.b;
}

// Up to 3634 a palisade had a palette colour where a material stands later, so a single byte takes
// the material's place and the number 9 after it has to be found right behind either form. The row
// then expects the first colour of the material to be palette colour 5.
QByteArray ZaznamPalisady(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(26, {{0, 0}, {1, 0}});
    z.b.f64(1.3).f64(0.9).f64(0.12);
    if (v > 3634) z.Material();
    else z.b.u8(5);
    z.b.i32(9);
    if (v > 3662) z.b.u8(0);
    return z.b.b;
}

// A window on side 1 of a building: 2 by 3 panes, a frame, reveals, glazing bars at 30 and
// 70 percent, a door opening outwards.
void ObjektNaZdi(tBajtyPrvku &z) {
    z.b.i32(1).u8(2);
    z.str(QStringLiteral("Okno"));
    z.b.f64(1.1).f64(1.3).f64(0.9).f64(0.7).f64(1.8).f64(2.4).i32(2).i32(3);
    z.Material();
    // Five thicknesses and then four materials belong to the frame. The row reads the last of the
    // five, 0.02, back as the frame's thickness, which shows that the four before it were read as
    // well.
    z.b.f64(0.04).f64(0.05).f64(0.06).f64(0.07).f64(0.02);
    z.Material().Material().Material().Material();
    z.b.f64(0.2).u8(1).u8(0).u8(1).u8(0);
    z.Material().Material().Material().Material();
    z.b.f64(0.09).f64(0.1).f64(0.03).i32(2).f64(0.11).f64(0.12).f64(0.04).i32(1);
    z.Material().Material();
    // From 4015 the positions of the glazing bars are stored as two counted lists. The first holds
    // two values, 30 and 70. The second is written as empty although the window has one horizontal
    // bar.
    if (z.v > 4014) z.b.i32(2).f64(30).f64(70).i32(0);
    z.b.u8(1);
    if (z.v > 4662) z.b.u8(1).u8(2);
}

// The wall object sits in the middle of the record, followed by materials that came later: one at
// 3523 and one at 4662. The 1 before the object is their number, and a building older than 3511
// has neither the number nor the object.
QByteArray ZaznamStavby(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(27, {{0, 0}, {8, 0}, {8, 6}, {0, 6}});
    z.b.f64(2.8).f64(40).u8(2);
    // Roof first, walls second, in both forms. Up to 328 each is a palette byte, 6 and 5, and from
    // 329 each is a full material.
    if (v > 328) z.Material().Material();
    else z.b.u8(6).u8(5);
    if (v >= 279) z.b.f64(0.45);
    if (v >= 4531) z.b.f64(0.07);
    if (v > 3510) {
        z.b.i32(1);
        ObjektNaZdi(z);
    }
    if (v > 3522) z.Material();
    if (v > 4661) z.Material();
    if (v > 5251) z.Srafovani();
    return z.b.b;
}

// The building's materials are spread over the record. Walls and roof come near the start, then at
// 4110 another material with the roof's thickness, and at 4672 the floor. Each has to keep its
// place between the plain fields.
QByteArray ZaznamJineStavby(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(28, 4, 5);
    z.b.f64(3).f64(2).f64(0.4).f64(0.7).f64(1);
    if (v >= 3341) z.Material().Material();
    else z.b.u8(5).u8(6);
    z.b.u8(1);
    if (v > 3530) z.b.i32(0);
    // Three overhangs came at 3634 and a fourth was put between them at 6233. Version 6232 stores
    // 0.3, 0.2, 0.25 and 6233 stores 0.3, 0.35, 0.2, 0.25. In the older form the row expects the
    // second lengthwise overhang to take the value of the first, 0.3.
    if (v > 3633) {
        z.b.f64(0.3);
        if (v >= 6233) z.b.f64(0.35);
        z.b.f64(0.2).f64(0.25);
    }
    if (v > 4109) {
        z.Material();
        z.b.f64(0.06);
    }
    if (v > 4671) z.Material();
    if (v > 4694) z.b.u8(1);
    if (v > 6231) z.Srafovani();
    return z.b.b;
}

// Three materials in a row for the walls, the roof and the floor, present in every version. Only
// the tail of the record grows: the overhang at 279 and a zero number at 4033.
QByteArray ZaznamAltanu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(29, {{0, 0}, {3, 0}, {3, 3}, {0, 3}});
    z.b.f64(3.2).f64(2);
    z.Material().Material().Material();
    if (v > 278) z.b.f64(0.4);
    if (v > 4032) z.b.i32(0);
    return z.b.b;
}

QByteArray ZaznamKose(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(30, 1, 1);
    z.b.f64(0.7).f64(0.5).f64(0.3).u8(0);
    if (v > 3632) z.Material();
    else z.b.u8(11);
    if (v > 6081) z.Srafovani();
    return z.b.b;
}

// Here the hatching stands before the materials, unlike in the litter bin above, although it came
// much later (6083 against 3632). The order in the file must be kept: swapping the two lines would
// shift both materials for every version from 6083 on.
QByteArray ZaznamLavicky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(31, 1, 1);
    z.b.f64(0.5).f64(1.8).f64(0.45).u8(0);
    if (v > 6082) z.Srafovani();
    if (v >= 3632) z.Material().Material();
    else z.b.u8(6);
    // Eight measures from 0.01 to 0.08, present from 3641. The row looks at the first and the
    // last, which is enough to show that all eight were read in their order.
    if (v > 3640)
        for (int i = 1; i <= 8; ++i) z.b.f64(i / 100.0);
    return z.b.b;
}

QByteArray ZaznamHoupacky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(32, 1, 1);
    z.b.f64(3.5);
    if (v > 6270) z.b.u8(9);
    return z.b.b;
}

// The colour appears at 4101 as a palette index in one byte and becomes four bytes of the
// palette's own value at 5072. Both forms stand for palette colour 12, so the row needs a single
// expected value from 4101 on. A record of 4100 ends before the colour.
QByteArray ZaznamProlezacky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(33, 1, 1);
    z.b.f64(1.7).f64(2.5);  // length, then width
    if (v > 3521) z.b.f64(1.9);
    if (v > 4100) {
        if (v < 5072) z.b.u8(12);
        else z.b.u32(Barva::PaletaBgra[12]);
    }
    return z.b.b;
}

// The height of the struts was put after the first two heights at 3562, ahead of the fields that
// were already there. The same version brought the material and the wire colour at the end. For
// this reason an older record lacks a field in the middle and also stops early.
QByteArray ZaznamSusaku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(34, 1, 1);
    z.b.f64(2.1).f64(1.4);
    if (v > 3561) z.b.f64(0.35);
    z.b.f64(1.6).f64(1.7).f64(0.06).i16(7);
    if (v < 3562) return z.b.b;
    z.Material();
    if (v < 5073) z.b.u8(12);
    else z.b.u32(Barva::PaletaBgra[12]);
    return z.b.b;
}

// Each end of the segment is written as x, y and height: -1, -2, 0.5 and then 3, 4, 1.5. The
// markers of 6221 go between the ends and the 3D switch, so in an older file the switch follows
// straight after the last height.
QByteArray ZaznamUsecky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(35, 0, 0);
    z.b.f64(-1).f64(-2).f64(0.5).f64(3).f64(4).f64(1.5);
    if (v > 6220) z.b.u8(3).u8(4).f64(0.8);
    z.b.u8(1);
    z.barva(14, 5077);
    return z.b.b;
}

QByteArray ZaznamKruznice(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(36, 0, 0);
    z.b.f64(2.25).u8(1);
    z.barva(14, 5077);
    if (v > 6080) z.Srafovani();
    return z.b.b;
}

QByteArray ZaznamOblouku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(37, 0, 0);
    z.b.f64(2.25).f64(10).f64(200).u8(1);
    z.barva(14, 5077);
    return z.b.b;
}

// Has the same marker fields as the segment but from 6222, one version later, and behind the byte
// that closes the curve. The hatching comes at 6071, ten versions before that of the circle. Each
// drawn kind therefore keeps limits of its own.
QByteArray ZaznamKrivky(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(38, {{0, 0}, {2, 0}, {2, 2}});
    z.b.u8(1);
    if (v > 6221) z.b.u8(3).u8(4).f64(0.8);
    z.b.u8(1);
    z.barva(14, 5077);
    if (v > 6070) z.Srafovani();
    return z.b.b;
}

// Stairs have had a second width for their far end since 4021, written straight after the first.
// Without it the row expects the far end to be as wide as the start, 1.2. The main material comes
// first, the two of the railing in the middle and the one of the sides near the end.
QByteArray ZaznamSchodu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(40, {{0, 0}, {3, 0}});
    z.Material();
    z.b.f64(1.2);
    if (v > 4020) z.b.f64(1.6);
    z.b.f64(0.04).f64(0.3).u8(4).f64(0.9).f64(1.1).f64(0.06).u8(1).u8(0);
    z.Material().Material();
    z.b.f64(0.12).f64(0.09);
    z.Material();
    z.b.f64(0.1).f64(0.6);
    return z.b.b;
}

// Three limits stand close together. Version 3362 adds the spacing of the railing, 1.1, and 3363
// adds two things at different places: the post diameter right after the spacing and the post
// material right after the railing's material. The row reads 3361, 3362 and 3363 to tell them
// apart.
QByteArray ZaznamMustku(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(41, {{0, 0}, {4, 0}});
    z.Material();
    z.b.f64(1.3).f64(0.06).f64(0.2).f64(0.15).f64(0.01).f64(0.95);
    if (v > 3361) z.b.f64(1.1);
    if (v > 3362) z.b.f64(0.07);
    z.b.u8(0).u8(1);
    z.Material();
    if (v > 3362) z.Material();
    z.b.f64(0.12).f64(0.09);
    z.Material();
    z.b.f64(0.1).f64(0.6);
    return z.b.b;
}

// From 4111 the zero byte says that the posts don't go down to the ground. The row expects the
// opposite where the byte is absent. The two hatchings arrive together at 6103, first the one of
// the base wall and then the one of the posts.
QByteArray ZaznamPodezdenehoPlotu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(42, {{0, 0}, {6, 0}});
    z.b.u8(3).u8(5);
    z.Material().Material().Material().Material();
    z.b.f64(1.1).f64(2.4).f64(0.4).f64(0.25).f64(1.6).f64(0.3).f64(0.15).f64(0.12);
    z.b.u8(0).u8(1).f64(0.1);
    if (v >= 4111) z.b.u8(0);
    if (v > 6102) z.Srafovani().Srafovani();
    return z.b.b;
}

// The rim's material is there from the start and the material of the inner area was added behind
// it at 3392. The fountain and the sandpit changed at the same version, but each gained two
// materials.
QByteArray ZaznamBazenu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(43, {{0, 0}, {5, 0}, {5, 3}, {0, 3}});
    z.b.f64(0.4);
    z.Material();
    if (v >= 3392) z.Material();
    return z.b.b;
}

QByteArray ZaznamKasny(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(44, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    z.b.f64(0.9).f64(0.35).f64(0.15);
    if (v >= 3392) z.Material().Material();
    return z.b.b;
}

// Below 3392 the record of a sandpit is nothing but its outline. From 3392 it has the width of the
// rim with two materials, and from 4032 two more measures. The row expects the older files to get
// 0 for those two measures.
QByteArray ZaznamPiskoviste(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(45, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    if (v >= 3392) {
        z.b.f64(0.25);
        z.Material().Material();
    }
    if (v >= 4032) z.b.f64(0.3).f64(0.12);
    return z.b.b;
}

// A title block of 18 cells, each caption "popis i" at size i and value "údaj i" at size 2i.
QByteArray ZaznamPopisovehoPole(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(46, 10, 20);
    z.b.u8(2).f64(180).f64(54);
    z.str(QStringLiteral("Arial"));
    z.b.f64(3.5).i32(5);
    // Two colours and a width replace a single byte at 6002. The older byte, 1, must come back as
    // an opaque white background.
    if (v > 6001) z.b.u32(0xFFEEDDCCu).u32(0xFF112233u).f64(1.5);
    else z.b.u8(1);
    if (v > 323) z.b.u8(1);
    z.b.i32(18);
    for (int i = 0; i < 18; ++i) {
        // From 6003 each of the two texts of a cell is a record of its own with size, style and
        // colour. For cell 10 the caption has the size 10 * 1 = 10 and the value 10 * 2 = 20. The
        // older form writes both texts first and both sizes last. It gives the same 10 and 20, so
        // one expectation serves both.
        if (v > 6002) {
            for (int j = 0; j < 2; ++j) {
                z.str(j ? QStringLiteral("údaj %1").arg(i) : QStringLiteral("popis %1").arg(i));
                z.b.f64(i * (j + 1));
                // The field of 6087 stands before the style bytes and the two bytes of 6086 after
                // the colour. A record of 6086 therefore has the later pair and not the earlier
                // byte, and the row reads it from both sides.
                if (v >= 6087) z.b.u8(1);
                z.b.u8(1).u8(0).u8(0).u8(1).u32(0xFF445566u);
                if (v >= 6086) z.b.u8(2).u8(1);
            }
        } else {
            z.str(QStringLiteral("popis %1").arg(i));
            z.str(QStringLiteral("údaj %1").arg(i));
            z.b.i32(0).i32(0).f64(i).f64(2 * i);
        }
    }
    // The column positions are 30, 60, 90, 120 and 150. The row checks the last one, so a list cut
    // short by one would show.
    if (v >= 3521)
        for (int i = 1; i <= 5; ++i) z.b.f64(i * 30);
    if (v >= 6102) {
        // The grid of rows starts with its two sizes, 4 and 10, followed by 40 numbers counted
        // from 0. The value at [3][9] is 3 * 10 + 9 = 39, which shows that the grid is read line
        // by line.
        z.b.i32(4).i32(10);
        for (int i = 0; i < 40; ++i) z.b.f64(i);
    }
    if (v >= 3621) {  // the logo: a file name, kept outside the project
        z.str(QStringLiteral("logo.png"));
        z.b.u8(0).u8(1).u8(0);
        if (v > 4660) z.b.u8(2);
        if (v > 5030) z.b.i32(300).i32(200);
    }
    return z.b.b;
}

// At 5232 the arrow gained a type, a font, the letter for north and a switch, all of them ahead of
// the switch that came at 6147. An older record holds the diameter alone.
QByteArray ZaznamSeverky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(47, 1, 1);
    z.b.f64(2.5);
    if (v >= 5232) {
        z.b.i32(2);
        z.str(QStringLiteral("Arial"));
        z.str(QStringLiteral("N"));
        z.b.u8(1);
    }
    if (v >= 6147) z.b.u8(0);
    return z.b.b;
}

// The numbers added to the scale bar are its smallest division, two switches and a scale of its
// own. The row expects a smallest division of 1 in files older than 5231 and 5 from then on.
QByteArray ZaznamMeritka(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(48, 1, 1);
    z.b.f64(20);
    z.str(QStringLiteral("Arial"));
    z.b.f64(0.6).u8(1);
    if (v >= 5231) z.b.f64(5);
    if (v >= 5233) z.b.u8(0).u8(1);
    if (v >= 6195) z.b.f64(200);
    return z.b.b;
}

// The label leader of a sprinkler or a pipe: its two points, its flags and, later, its alignment.
void Vynaseci(tBajtyPrvku &z) {
    z.b.f64(0.1).f64(0.2).f64(1.3).f64(1.4).u8(2);
    if (z.v > 6190) z.b.u8(3);
}

// The joined pipe is stored as a number, 61, and no such pipe is in the file. The row expects the
// link to keep its number just the same.
QByteArray ZaznamPostrikovace(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(49, 1, 1);
    z.b.f64(1.25).i32(1).i32(61).u8(1);  // reach, one pipe joined at its end 1
    z.b.u8(2);
    z.str(QStringLiteral("Výrobce"));
    z.str(QStringLiteral("Model 5"));
    z.str(QStringLiteral("rotační"));
    z.b.f64(1.0).u8(1);
    // Thirteen measures hold their own order numbers from 1 to 13. The row reads 4 as the radius,
    // 9 as the final angle and 13 as the size in the plan, so a skipped or doubled number would
    // show at once.
    for (int i = 1; i <= 13; ++i) z.b.f64(i);
    if (v > 4101) z.str(QStringLiteral("Sekce A"));
    if (v > 4105) {
        Vynaseci(z);
        z.b.u8(1).u8(0);
    }
    return z.b.b;
}

QByteArray ZaznamSpojky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(50, 1, 1);
    z.b.f64(0.75).i32(0);
    z.b.u8(0);
    if (v > 4102) z.str(QStringLiteral("Sekce B"));
    return z.b.b;
}

// Section and leader arrive one version later than in the sprinkler, at 4103 and 4107. The two
// switches after the leader are set the other way round from those of the sprinkler, and the pair
// from 6101 has the first set and the second clear.
QByteArray ZaznamPotrubi(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(51, {{0, 0}, {4, 0}});
    z.b.f64(0.5).i32(0).i32(0);
    if (v > 4102) z.str(QStringLiteral("Sekce C"));
    if (v > 4106) {
        Vynaseci(z);
        z.b.u8(0).u8(1);
    }
    if (v > 6100) z.b.u8(1).u8(0);
    return z.b.b;
}

// The fields of 4801 and 4802 come before the file name, while those of 4661, 5031 and 4815 follow
// it. In the last group 5031 stands before 4815, so a file of 4815 has the two points and the
// length directly after the byte of 4661, without the picture's size in between.
QByteArray ZaznamObrazku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(52, 1, 1);
    z.b.f64(8).f64(5).u8(0);
    if (v > 4800) {
        z.b.u8(1).u8(0).u8(1);
        z.barva(17, 5095);
        z.b.u8(10).u8(240);
    }
    if (v > 4801) z.b.f64(250).f64(90);
    z.str(QStringLiteral("podklad.jpg"));
    z.b.u8(0).u8(0).u8(1);
    if (v > 4660) z.b.u8(1);
    if (v > 5030) z.b.i32(640).i32(480);
    if (v >= 4815) z.b.f64(0.1).f64(0.2).f64(0.7).f64(0.9).f64(12.5);
    return z.b.b;
}

QByteArray ZaznamTrelaze(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(53, {{0, 0}, {2, 0}});
    z.b.f64(1.8);
    z.Material();
    return z.b.b;
}

QByteArray ZaznamJezirka(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(54, {{0, 0}, {3, 0}, {3, 3}, {0, 3}});
    z.b.f64(0.2).i32(0);
    z.Material();
    if (v > 3351) z.Srafovani();
    return z.b.b;
}

// Built like a path but drawn by its middle line, with the first byte 0 and a single line of
// points. The pair from 3302 is set the other way round from the path's, and the row reads the
// second of the two.
QByteArray ZaznamPotoka(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(55, {{0, 0}, {6, 0}});
    z.b.u8(0).f64(0.8).i32(0).i32(0);
    if (v > 3301) z.b.u8(0).u8(1);
    z.Material();
    if (v > 3352) z.Srafovani();
    return z.b.b;
}

QByteArray ZaznamLampy(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(56, 1, 1);
    z.b.u8(0).f64(3.2).f64(0.45).u8(0);  // a street lamp without the cover over its foot
    return z.b.b;
}

QByteArray ZaznamKolotoce(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(57, 1, 1);
    z.b.f64(2.4).f64(0.35).u8(12).i16(9);
    return z.b.b;
}

QByteArray ZaznamSlunecniku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(58, 1, 1);
    z.b.f64(2.6).f64(2.8).f64(25).i16(6).f64(0.2);
    z.Material();
    z.b.f64(0.07);
    z.Material();
    z.b.f64(0.09).f64(0.7).u8(1);
    z.Material();
    return z.b.b;
}

QByteArray ZaznamPraporku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(59, 1, 1);
    z.b.f64(2.7).f64(0.02).f64(0.35).f64(0.55);
    z.Material().Material();
    z.b.f64(0.4);
    return z.b.b;
}

QByteArray ZaznamPergoly(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(60, {{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    z.b.f64(2.2).u8(5).u8(11);
    return z.b.b;
}

QByteArray ZaznamObloukuProRostliny(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(61, 1, 1);
    z.b.f64(1.4).f64(0.5).f64(1.6).f64(0.7).f64(0.02).f64(0.01).f64(0.006).i32(3).f64(0.25).f64(0.35);
    z.Material().Material().Material();
    return z.b.b;
}

// Both edges go into one outline call as two lines, each with two points. The row counts two lines
// and finds the y of the second at 2, so a reader that joined the lines would fail.
QByteArray ZaznamSrafovaniSvahu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(62, {{0, 0}, {5, 0}}, {{0, 2}, {5, 2}});  // the upper and the lower edge
    z.b.f64(80).f64(3.5).f64(30).f64(1.5).f64(1.25).u8(0).u8(1);
    return z.b.b;
}

QByteArray ZaznamObrazku3D(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(63, 1, 1);
    z.b.f64(1.9).f64(1.1).u8(0).u8(0).u8(0).f64(35).f64(0.3).i32(4);
    return z.b.b;
}

// A maker's playground item: the maker's id, the product code, not printed in the plan, shown in
// 3D, later its impact area shown.
QByteArray ZaznamVyrobku(int v, const QString &vyrobce) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(64, 1, 1);
    z.str(vyrobce).str(QStringLiteral("HX-12 Věž"));
    z.b.u8(0).u8(1);
    if (v > 6103) z.b.u8(2);
    return z.b.b;
}

// The two points along the line are 1.5, -0.5 and 3, -1, each with its own note. The number of
// decimal places, 4, is stored from 6013, and the row expects 2 in older files.
QByteArray ZaznamMerickePrimky(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(65, 1, 1);
    z.b.f64(12).f64(5);
    z.str(QStringLiteral("MP 1"));
    z.b.u8(0);
    z.str(QStringLiteral("Arial"));
    z.b.f64(0.45).u8(3).u8(1);
    if (v > 6012) z.b.i16(4);
    z.b.i32(2);
    for (int i = 1; i <= 2; ++i) {
        z.str(QStringLiteral("bod %1").arg(i));
        z.b.f64(i * 1.5).f64(-i * 0.5);
    }
    return z.b.b;
}

QByteArray ZaznamParcely(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(66, {{0, 0}, {9, 0}, {9, 7}, {0, 7}});
    return z.b.b;
}

QByteArray ZaznamPodkladuShp(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(67, 1, 1);
    z.str(QStringLiteral("sítě.shp")).str(QStringLiteral("vodovod"));
    z.b.u8(0).u8(1).f64(10).f64(-20).f64(0.5).f64(15);
    z.barva(22, 5074).barva(23, 5074);
    z.b.u8(2).i32(9).f64(0.75).u8(1);
    return z.b.b;
}

// An attached map has no common plan head: the record starts directly with its position and size.
// This is why its row lists 3381, 4900 and 5090 without the changes of the head and why it doesn't
// call the check of the head either.
QByteArray ZaznamPripojeneMapy(int v) {
    tBajtyPrvku z{v, {}};
    z.b.f64(3).f64(4).f64(120).f64(80);
    z.str(QStringLiteral("mapa.pcx")).str(QStringLiteral("katastr"));
    z.b.f64(500).f64(150).u16(300).u16(200).i32(1200).i32(800).u8(8).u8(1).u8(0);
    // The colour is stored as palette index 24 up to 5089 and as the palette's value from 5090.
    // Older files than 3381 hold 24 too, but the row doesn't expect it there, because maps of that
    // time are given a fixed colour.
    if (v >= 5090) z.b.u32(Barva::PaletaBgra[24]);
    else z.b.u8(24);
    if (v >= 3381) z.b.u8(0);
    z.b.u8(0);
    return z.b.b;
}

// A camera view of the plan: its name, its place in the list and its view data.
QByteArray ZaznamPohledu(int v, bool perspektiva) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(perspektiva ? 68 : 69, 1, 1);
    z.str(perspektiva ? QStringLiteral("Od domu") : QStringLiteral("Shora"));
    if (v >= 4704) z.b.i32(3);
    if (perspektiva) z.DataPerspektivy(6, 7);
    else z.DataAxonometrie(6, 7, 40);
    z.b.f64(4.5);
    // 627.2: the side ratio of the window the view was saved from.
    if (perspektiva && v >= 6272) z.b.f64(1.6);
    return z.b.b;
}

// The font and its size arrived together at 4671. A record of 4670 ends after the letter that
// marks the section.
QByteArray ZaznamPrurezu(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(70, {{0, 0}, {8, 0}});
    z.str(QStringLiteral("A"));
    if (v >= 4671) {
        z.str(QStringLiteral("Arial"));
        z.b.f64(2.2);
    }
    return z.b.b;
}

QByteArray ZaznamRamce(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(71, 1, 1);
    z.str(QStringLiteral("Výřez 1"));
    z.b.f64(30).f64(20);
    return z.b.b;
}

QByteArray ZaznamNepravidelnehoRamce(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(72, {{0, 0}, {6, 0}, {6, 5}});
    z.str(QStringLiteral("Výřez 2"));
    return z.b.b;
}

// A layout holding the one item given (its kind code and record).
QByteArray VRozvrzeni(int v, int16_t kod, const QByteArray &zaznam) {
    tBajtyPrvku z{v, {}};
    z.Rozvrzeni(80, 1, tBajty{}.i16(kod).raw(zaznam).b);
    return z.b.b;
}

// The print area of a layout: scale 250, frame 7, its colour, what it prints, its own visible
// layers 1 and 4.
QByteArray ZaznamOblastiTisku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(73, -40, 30);
    if (v >= 5221) z.b.u8(1);
    z.b.f64(250);
    if (v >= 5221) z.b.f64(120).f64(80);
    z.b.i32(7);
    z.barva(6, 5078);
    if (v >= 306) z.b.u8(0);
    if (v >= 4610) z.b.u8(0);
    if (v >= 6151) z.b.u8(0);
    if (v >= 3502) z.b.u8(2);
    // The layer list is a switch, a count of 2 and the numbers 1 and 4. The row expects the same
    // two numbers back in the same order.
    if (v >= 5221) z.b.u8(1).i32(2).i32(1).i32(4);
    if (v >= 5237) z.b.u8(0);
    if (v >= 6015) z.b.u32(0x80FFFFFFu);
    if (v >= 6251) z.b.u8(1).i32(2);
    return VRozvrzeni(v, kpOblastTiskuVTisku, z.b.b);
}

// The 68 is the number this test gives to the perspective view in its own record above. The month
// of the view, 7, is stored from 4591, and the row expects 0 before.
QByteArray ZaznamPohleduVTisku(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(74, 1, 1);
    z.b.i32(68).u8(0).u8(1).u8(1).f64(160).f64(90);
    if (v >= 4591) z.b.i16(7);
    return VRozvrzeni(v, kpPohledVTisku, z.b.b);
}

// A plant legend of two parts and six columns.
QByteArray ZaznamLegendy(int v) {
    tBajtyPrvku z{v, {}};
    z.Pudorys(75, 1, 1);
    z.b.i32(2);
    // Each part of the legend has three numbers that grow with its index. The second is 200, 20,
    // 10, and the row reads 200 as its height and 10 as its y.
    for (int i = 1; i <= 2; ++i) z.b.f64(100 * i).f64(10 * i).f64(5 * i);
    z.str(QStringLiteral("Arial"));
    z.b.f64(3.5).f64(110);
    z.str(QStringLiteral("Rostliny")).str(QStringLiteral("Tahoma"));
    z.b.f64(7).f64(3);
    if (v >= 6001) z.b.u32(0xFFFFFFFFu).u32(0xFF102030u).f64(2);
    else z.b.u8(1);
    z.b.u8(1).i32(6);
    // Six loops write one property of all the columns at a time, so the file holds six widths,
    // then six names, and so on, not six whole columns. The widths run from 11 to 16, every other
    // column is allowed and the order is reversed, 6 down to 1.
    for (int i = 1; i <= 6; ++i) z.b.f64(10 + i);
    for (int i = 1; i <= 6; ++i) z.str(QStringLiteral("sloupec %1").arg(i));
    for (int i = 1; i <= 6; ++i) z.b.u8(1);
    for (int i = 1; i <= 6; ++i) z.b.u8(i % 2);
    for (int i = 1; i <= 6; ++i) z.b.i32(7 - i);
    // After two switches come seven categories with their count. The third is the only one left
    // out, and the row checks that one and the next, so a list shifted by one would fail.
    z.b.u8(1).u8(1).i32(7);
    for (int i = 0; i < 7; ++i) z.b.u8(i != 2);
    z.b.u8(0).u8(1).u8(0).u8(1);
    z.str(QStringLiteral("ks"));
    if (v >= 6074) z.b.u8(0);
    return VRozvrzeni(v, kpVlozenaLegenda, z.b.b);
}

// Five versions in a row changed this record. Version 6005 drops a block of 12 bytes, 6006 adds
// the way the section is displayed, 6007 puts the background and the border before that block, and
// 6008 adds colours and a heading inside it. Finally 6009 adds one byte for the heading's
// alignment.
QByteArray ZaznamPrurezuVTisku(int v) {
    tBajtyPrvku z{v, {}};
    z.Lomenice(76, {{0, 0}, {1, 0}});
    z.b.i32(70);
    if (v <= 6004) z.b.raw(QByteArray(12, '\0'));
    z.b.f64(140).f64(60);
    if (v >= 6007) z.b.u32(0xFFEEEEEEu).u32(0xFF223344u).f64(1.5).u8(0);
    if (v >= 6006) {
        z.b.f64(4).u8(1).u8(1).f64(500).u8(0).f64(100);
        z.str(QStringLiteral("Arial"));
        z.b.f64(2.4);
        if (v > 6007) z.b.u32(0xFF0000FFu);
        z.b.u8(1).u8(0);
        if (v > 6007) {
            z.str(QStringLiteral("Řez *"));
            z.b.f64(5);
        }
        if (v > 6008) z.b.u8(2);
        for (int i = 1; i <= 5; ++i) z.str(QStringLiteral("popis %1").arg(i));
        z.b.u8(1).f64(0.4).u32(0xFF00FF00u);
        if (v > 6007) z.b.u32(0xFF00FFFFu);
        // The six switches alternate, off and on, beginning with off. Two neighbouring switches
        // read in the wrong order would come back swapped.
        for (int i = 0; i < 6; ++i) z.b.u8(i % 2);
    }
    return VRozvrzeni(v, kpPrurezTerenemVTisku, z.b.b);
}

// A terrain of three points joined by three edges into one triangle.
QByteArray ZaznamTerenu(int v) {
    tBajtyPrvku z{v, {}};
    // Writes the head of the terrain and of each of its points, edges and triangles: the number, a
    // zero and, up to 6003, one more byte. All of them lose that byte at the same version, so it
    // is written at this one place.
    const auto objekt = [&](int id) {
        z.b.i32(id).i16(0);
        if (v <= 6003) z.b.u8(0);
    };
    objekt(90);
    z.str(QStringLiteral("Svah"));
    z.b.f64(-2).f64(3);
    // The altitude of the zero level belonged to the terrain up to 6141. The row looks for the 245
    // in the drawing settings, where it is kept later. From 6142 the settings of the file bring
    // their own value, 310.
    if (v <= 6141) z.b.f64(245);
    if (v > 262) z.b.f64(-2.5).f64(3.5).f64(1.25);
    z.b.f64(0.25).f64(2);
    // Eight colours of the relief with an index and three parts each. The first three indexes are
    // 0, 127 and 254 and the rest are 0. The block is in the file for every version, but the row
    // expects it to be used from 264 on and the default colours before that.
    for (int i = 0; i < 8; ++i) z.b.u8(i < 3 ? 127 * i : 0).u8(10 + i).u8(20 + i).u8(30 + i).u8(0);
    if (v > 258) {
        z.b.u8(0);
        z.barva(30, 5091).barva(31, 5091);
    }
    // The display switches in 2D, then in 3D: every one the other way than its default.
    for (int k = 0; k < (v > 327 ? 2 : 1); ++k) {
        if (v > 258) z.b.u8(0).u8(k).u8(1 - k).u8(1).u8(k);
        if (v > 266) z.b.u8(1).u8(1 - k);
        if (v > 3500) z.b.u8(1);
        if (v >= 4621) z.b.u8(0).u8(1).u8(1);
    }
    // The colour of the emphasised contours, index 33, was put second among the existing ones at
    // 6012. Before that a file has four colours here and the row expects the emphasised contours
    // to take the colour of the plain ones, index 32.
    if (v > 267) {
        z.barva(32, 5091);
        if (v >= 6012) z.barva(33, 5091);
        z.barva(34, 5091).barva(35, 5091).barva(36, 5091);
    }
    if (v > 3502) {
        z.barva(37, 5091).barva(38, 5091).barva(39, 5091);
        z.b.f64(0.125);
    }
    if (v > 4621) {
        z.str(QStringLiteral("Tahoma"));
        // Five switches follow each of the two fonts. The first set has the first one on, which
        // the row reads as bold, and the second set has the second one on, read as italic.
        z.b.f64(1.5).u8(1).u8(0).u8(0).u8(0).u8(0);
        z.str(QStringLiteral("Verdana"));
        z.b.f64(1.75).u8(0).u8(1).u8(0).u8(0).u8(0);
    }
    if (v > 6011) z.b.u8(4).u8(7).i32(5);
    // The number of objects in the terrain: three points, three edges and one triangle. Change it
    // with the loops below, as the reader has nothing else to tell it where the list ends.
    z.b.i32(7);
    const double body[3][3] = {{0, 0, 1.5}, {10, 0, 2.5}, {0, 8, 3.5}};
    for (int i = 0; i < 3; ++i) {
        z.b.i16(kpBodTerenu);
        objekt(91 + i);
        if (v > 6142) z.b.i32(11 + i);
        z.b.f64(body[i][0]).f64(body[i][1]).f64(body[i][2]).u8(i == 2);
        // A point lists the numbers of its two edges. Point 91 has 94 and 96, point 92 has 95 and
        // 94, point 93 has 96 and 95. The edges below are joined in the same way: 94 runs from 91
        // to 92, 95 from 92 to 93 and 96 from 93 back to 91. The two lists have to agree.
        z.b.i32(2).i32(94 + i).i32(94 + (i + 2) % 3);
        if (v > 4502) z.str(QStringLiteral("bod %1").arg(i + 1));
    }
    for (int i = 0; i < 3; ++i) {
        z.b.i16(kpUseckaTerenu);
        objekt(94 + i);
        z.b.i32(91 + i).i32(91 + (i + 1) % 3).u8(1);
        if (v > 4630) z.b.u8(i == 0);
    }
    z.b.i16(kpTrojuhelnikTerenu);
    objekt(97);
    // The corners of the triangle are stored from 241 on. In an older file the triangle consists
    // of its head alone and has to be found again from the edges.
    if (v > 240) z.b.i32(91).i32(92).i32(93);
    return z.b.b;
}

// Tells where the file keeps the record of a row. The test uses it to choose the section it writes
// and again to choose which of the three counts must be 1 after reading.
enum class tMisto { Plan, Rozvrzeni, Teren };

// Returns the first element of the given class or null when the plan has none. The cast also
// accepts a class derived from T. The element stays in the project's list, so the pointer is good
// only while the project lives. The rows test it with ASSERT_NE before they use it.
template <typename T> T *PrvniPrvek(tProjekt &p) {
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (auto *e = dynamic_cast<T *>(p.VsechnyPrvky[i])) return e;
    return nullptr;
}

// The first item of the kind in the project's first print layout.
template <typename T> T *PrvniVRozvrzeni(tProjekt &p) {
    auto *rt = p.Rozvrzeni.Count() ? dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni[0]) : nullptr;
    if (!rt) return nullptr;
    for (int i = 0; i < rt->Prvky.Count(); ++i)
        if (auto *e = dynamic_cast<T *>(rt->Prvky[i])) return e;
    return nullptr;
}

// The windows of a file of version v as that version stored them: a plan window maximised, a
// print layout's and a terrain's window (layout 77, terrain 78) from the versions that have
// them, an axonometric window reduced to an icon and a perspective window from the versions
// that store their views. Each entry its kind code and the window's own record.
struct tOknoVSouboru {
    int od;
    tTypOkna typ;
    double meritko, posunX, posunY;
    // In the table 2 goes with the maximised window, 1 with the one reduced to an icon and 0 with
    // the others.
    uint16_t stav;
    QRect meze;
};
// The entries are in order of the version that brought them, and the test relies on their order
// when it numbers the windows from 1. Version 221 has the plan window alone, 222 two windows, 224
// three, 277 four and 300 all five.
constexpr tOknoVSouboru kOknaVSouboru[] = {
    {0, toPudorys, 250, 12.5, -7.25, 2, {30, 40, 420, 310}},
    {222, toRozvrzeniTisku, 0.5, 3, 4, 0, {50, 60, 500, 400}},
    {224, toTeren, 200, -1, 2, 0, {70, 80, 300, 200}},
    {277, toAxonometrie, 150, 0, 0, 1, {90, 100, 320, 240}},
    {300, toPerspektiva, 100, 0, 0, 0, {110, 120, 640, 480}},
};
// Only the layout and terrain windows belong to an object with a number. For the other kinds the
// result is 0, which leaves the lower bits of the packed value in OknaSouboru empty.
int32_t IdOknaVSouboru(tTypOkna typ) { return typ == toRozvrzeniTisku ? 77 : typ == toTeren ? 78 : 0; }

// Adds the windows to the parts of a file and returns the result. The parts come by value, so the
// layouts or terrains already in them are kept and the caller's own copy isn't touched.
tCastiSouboru OknaSouboru(int v, tCastiSouboru casti) {
    tBajtyPrvku z{v, {}};
    int cislo = 0;
    for (const tOknoVSouboru &o : kOknaVSouboru) {
        if (v < o.od) continue;
        // Counts the windows written and not the table entries passed, so the numbers in the file
        // run from 1 without a gap for every version. The final value is stored as the number of
        // windows.
        ++cislo;
        // The last number packs two values: the window kind plus one above bit 12 and the object's
        // number in the 12 bits below. For the layout the low part is 77. The number has to stay
        // under 4096, or it would run into the kind.
        z.b.i16(tCteniOken::Kod(o.typ)).i32(cislo).f64(o.meritko).u8(o.typ).i32(((o.typ + 1) << 12) | IdOknaVSouboru(o.typ));
        if (o.typ == toRozvrzeniTisku || o.typ == toTeren) z.b.u32(uint32_t(IdOknaVSouboru(o.typ)));
        if (o.typ == toAxonometrie) z.DataAxonometrie(4.5, -2, 55, true);
        // Perspective windows exist from 300 but hold their view from 322. In the versions
        // between, the offsets follow straight after the packed number.
        if (o.typ == toPerspektiva && v >= 322) z.DataPerspektivy(3, 7, true);
        z.b.f64(o.posunX).f64(o.posunY).u16(o.stav);
        z.b.i32(o.meze.left()).i32(o.meze.top()).i32(o.meze.width()).i32(o.meze.height());
        // Two more numbers close each window from 223 to 5010. The first row of the test reads
        // 222, 223, 5010 and 5011, so both ends of the range are covered.
        if (v > 222 && v <= 5010) z.b.i32(5).i32(6);  // a field these versions kept
    }
    casti.PocetOken = cislo;
    casti.Okna = z.b.b;
    return casti;
}

// The fixture prepares what reading a project depends on: the windows' reader, the environment, a
// databank and the constructors of the kinds. Members are built in the order of their declaration
// and taken down in reverse, so the registrations go first and the databank is closed after them.
class StareProjektyTest : public ::testing::Test {
protected:
    // The windows of each file, read as the plan window reads them.
    tCteniOken cteniOken;
    tProstredi prostredi;
    // The program's databank, which the file's plant table looks its plants up in: the same
    // five plants.
    struct tDatabanka {
        tSlozka slozka;
        // The databank file has to be on the disk before it is opened, so the folder is declared
        // first and the constructor writes before it opens. Both paths given to Otevri are the
        // same folder.
        tDatabanka() {
            ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(ZkusebniRostliny()));
            DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
        }
        // The body of a destructor runs before the members are destroyed, so the databank is
        // closed while its folder object still exists.
        ~tDatabanka() { DrevinyGlobalne::Zavri(); }
    } databanka;
    // Every record a project file holds is read by the program's own reader of it.
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms,
                  tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
};
} // namespace

TEST_F(StareProjektyTest, EveryKindOpensWithItsValuesOnBothSidesOfEachVersionThatChangesItsRecord) {
    // A field a version brings: its value from the record from that version on, before it the
    // new element's own.
    const auto od = [](int v, int prvni, auto hodnota, auto vychozi) { return v >= prvni ? hodnota : vychozi; };
    // Checks the head that plan elements share. It makes a new element of the same class as e,
    // without a project, and takes from it the values expected in files that lack a field. The
    // position is passed in because it differs between rows, while the angle 0.5, line width 3 and
    // colour 9 are the same in each record.
    const auto pudorys = [&](const auto &e, int v, double x, double y) {
        const std::remove_cvref_t<decltype(e)> n(nullptr);
        EXPECT_DOUBLE_EQ(e.X, x);
        EXPECT_DOUBLE_EQ(e.Y, y);
        EXPECT_DOUBLE_EQ(e.Uhel, 0.5);
        EXPECT_EQ(e.CaraBgra.Tloustka, 3);
        EXPECT_EQ(e.CaraBgra.BarvaBgra, Barva::PaletaBgra[9]);
        EXPECT_EQ(e.CaraBgra.TypCary, od(v, 6090, 5, n.CaraBgra.TypCary));
        EXPECT_FLOAT_EQ(e.CaraBgra.TypCaryMeritko, od(v, 6090, 1.5f, n.CaraBgra.TypCaryMeritko));
        // The first argument after v is the first version that has the field, so 269 here means
        // that 268 is expected to give the default and 269 the stored 0.25. Both values must have
        // the same type, or the choice between them would convert one.
        EXPECT_DOUBLE_EQ(e.Base, od(v, 269, 0.25, n.Base));
        EXPECT_DOUBLE_EQ(e.NadTerenem, od(v, 3611, 0.75, n.NadTerenem));
        EXPECT_FLOAT_EQ(e.Kryti, od(v, 6054, 0.5f, n.Kryti));
    };
    // Checks a material. The texture and its number are compared for every version, the scale and
    // the shade from 3361 and the rotation from 3631. Rows that have a material only from some
    // version test the version before they call this, or handle the older colour themselves.
    const auto material = [&](const tMaterial &m, int v) {
        EXPECT_EQ(m.Typ, tmTextInt);
        EXPECT_EQ(m.TextInt, 7);
        if (v >= 3361) EXPECT_EQ(m.Meritko, 3);
        if (v >= 3631) EXPECT_EQ(m.Natoceni, 45);
        if (v >= 3361) EXPECT_EQ(m.Odstin, 10);
    };
    // The hatching of a record from the version that brought it.
    const auto srafovani = [&](const tSrafovaniVPudoryseObj &s, int v) {
        EXPECT_EQ(s.Typ, 0);
        EXPECT_DOUBLE_EQ(s.UhelSrafDeg, 30);
        // For a file before 4814 the scale is expected doubled: 5 where a newer one gives 2.5.
        EXPECT_DOUBLE_EQ(s.Meritko, v < 4814 ? 5 : 2.5);  // older scales were half
        if (v > 4805) {
            EXPECT_TRUE(s.VlastniBarva);
            EXPECT_EQ(s.BarvaBgra, Barva::PaletaBgra[12]);
        }
        if (v > 4813) EXPECT_EQ(s.Cara, 4);
        if (v > 6010) EXPECT_FLOAT_EQ(s.Kryti, 0.75f);
    };
    // One check for the five planted kinds, which is why it has the fields of the inventory, the
    // mulch and the dimension lines together. The casts in it keep both arguments of od of one
    // type, for example int16_t(8) beside the mulch thickness.
    const auto rostlina = [&](const tRostlinaObj &r, int v) {
        const tRostlinaObj n;
        // A file of 2.36 or older keeps no plant table: the index named a plant of another
        // databank, so the plant is marked missing (and offered for removal, answered No).
        EXPECT_EQ(r.Rost, v > 236 ? 2 : kRostlinaChybi);
        EXPECT_EQ(r.Vek, 12);
        EXPECT_EQ(r.Vyska, 850);
        EXPECT_EQ(r.Sirka, 300);
        EXPECT_EQ(r.Znacka, 4);
        EXPECT_EQ(r.KoeficientRustu, 90);
        EXPECT_EQ(r.PoznamkaKInventarizaci, QStringLiteral("poznámka"));
        EXPECT_EQ(r.SadHodnota, 3);
        EXPECT_EQ(r.InvKod, QStringLiteral("A7"));
        EXPECT_EQ(r.Cenik, 1);
        EXPECT_EQ(r.Spec, 2);
        EXPECT_EQ(r.NeuvadetMnozstvi, od(v, 4703, true, n.NeuvadetMnozstvi));
        EXPECT_EQ(r.MulcovaniTloustka, od(v, 3326, int16_t(8), n.MulcovaniTloustka));
        EXPECT_EQ(r.ObvodKmene, od(v, 3382, QStringLiteral("120"), n.ObvodKmene));
        EXPECT_EQ(r.ZdravotniStavPoznamka, od(v, 3382, QStringLiteral("zdravý"), n.ZdravotniStavPoznamka));
        EXPECT_EQ(r.DoporucenyZasah, od(v, 3382, QStringLiteral("řez"), n.DoporucenyZasah));
        EXPECT_EQ(r.MulcovaniNazevMaterialu, od(v, 4571, QStringLiteral("kůra"), n.MulcovaniNazevMaterialu));
        // The mulch material is in the record from 4573. It can't be compared through od like its
        // neighbours, since a material is checked by a function of its own.
        if (v > 4572) material(r.MulcovaniMaterial, v);
        EXPECT_EQ(r.PrumerKorunyM, od(v, 4804, QStringLiteral("5"), n.PrumerKorunyM));
        EXPECT_EQ(r.ProvozniBezpecnost, od(v, 4804, QStringLiteral("dobrá"), n.ProvozniBezpecnost));
        EXPECT_EQ(r.ZdravotniStavKod, od(v, 4804, uint8_t(2), n.ZdravotniStavKod));
        EXPECT_DOUBLE_EQ(r.GpsPoziceSirkaRucne, od(v, 4804, 49.5, n.GpsPoziceSirkaRucne));
        EXPECT_EQ(r.KotaPresKmen, od(v, 6193, true, n.KotaPresKmen));
        EXPECT_EQ(r.KotaVzdyDovnitr, od(v, 6194, true, n.KotaVzdyDovnitr));
    };

    // What every file holds besides its element: the layers, the working layer, the grid and
    // the drawing settings, each with values other than a new project's.
    const tProjekt novy;
    // Runs for each file whose element stayed in the project, whatever the kind. ASSERT_EQ leaves
    // only this function when the number of layers is wrong. That guards the loop below from a
    // missing layer and still lets the test go on with the element.
    const auto projekt = [&](const tProjekt &p, int v) {
        const tProjekt &n = novy;
        ASSERT_EQ(p.Vrstvy.Count(), int(std::size(VrstvyProjektu)));
        for (int i = 0; i < p.Vrstvy.Count(); ++i) {
            SCOPED_TRACE(testing::Message() << "layer " << i);
            const tVrstvaVSouboru &l = VrstvyProjektu[i];
            const tVrstvaObj &r = *p.Vrstvy[i];
            EXPECT_EQ(r.Nazev, QString::fromUtf8(l.Nazev));
            EXPECT_EQ(r.Vis, l.Viditelna);
            EXPECT_EQ(r.Zamcena, l.Zamcena);
            // A layer can be asleep from 6224 on. For older versions the expected value is false
            // even for the layers whose table entry says otherwise, so the version has to be part
            // of the condition.
            EXPECT_EQ(r.Uspana, v >= 6224 && l.Uspana);
            EXPECT_EQ(r.CaraBgra.Tloustka, l.Tloustka);
            EXPECT_EQ(r.CaraBgra.BarvaBgra, Barva::PaletaBgra[l.Barva]);
            if (v >= 6090) EXPECT_EQ(r.CaraBgra.TypCary, l.TypCary);
            // The order of the layers is stored from 5051 and the expected value before that is a
            // plain 0. The colour mark of the same version is compared only when it was stored.
            EXPECT_EQ(r.Poradi, v >= 5051 ? l.Poradi : 0);
            if (v >= 5051) EXPECT_EQ(r.BarevneOdliseni, l.Odliseni);
        }
        EXPECT_EQ(p.PracovniVrstva, od(v, 266, int16_t(2), n.PracovniVrstva));
        // The size, colours and offsets of the grid are in files of every version tested, so they
        // are compared without a limit. Those that follow are each taken from the file from their
        // own version on.
        const tRastrObj &g = p.Rastr;
        EXPECT_EQ(g.Zobr, 1);
        EXPECT_FALSE(g.Prichyt);
        EXPECT_DOUBLE_EQ(g.Velikost, 2.5);
        EXPECT_EQ(g.BarvaBgra, Barva::PaletaBgra[12]);
        EXPECT_EQ(g.Barva2Bgra, Barva::PaletaBgra[13]);
        EXPECT_EQ(g.Odlisit, 5);
        EXPECT_DOUBLE_EQ(g.PlusX, 0.3);
        EXPECT_DOUBLE_EQ(g.PlusY, -0.4);
        EXPECT_EQ(g.OdlisitVelikosti, od(v, 278, true, n.Rastr.OdlisitVelikosti));
        EXPECT_EQ(g.TiskBarva2Bgra, od(v, 330, Barva::PaletaBgra[21], n.Rastr.TiskBarva2Bgra));
        EXPECT_EQ(g.TiskPrumerTecek2, od(v, 330, int16_t(450), n.Rastr.TiskPrumerTecek2));
        EXPECT_EQ(g.TiskTloustkaCary2Mikron, od(v, 6088, int16_t(200), n.Rastr.TiskTloustkaCary2Mikron));
        EXPECT_DOUBLE_EQ(g.OtoceniStupne, od(v, 4501, 15.0, n.Rastr.OtoceniStupne));
        EXPECT_EQ(g.ZobrazitVPopredi, od(v, 6077, true, n.Rastr.ZobrazitVPopredi));
        EXPECT_FLOAT_EQ(g.Kryti, od(v, 6077, 0.6f, n.Rastr.Kryti));
        const tVykres &k = p.Vykres;
        EXPECT_EQ(k.PomVelikost, 85);
        EXPECT_EQ(k.Stari, 17);
        EXPECT_DOUBLE_EQ(k.Sever, 12.5);
        EXPECT_EQ(k.AktDen, od(v, 227, int16_t(21), n.Vykres.AktDen));
        EXPECT_EQ(k.AktMesic, od(v, 227, int16_t(9), n.Vykres.AktMesic));
        EXPECT_EQ(k.BarvaObrysu3DBgra, od(v, 3323, Barva::PaletaBgra[1], n.Vykres.BarvaObrysu3DBgra));
        EXPECT_EQ(k.PodkladZimaBarvaBgra, od(v, 227, Barva::PaletaBgra[100], n.Vykres.PodkladZimaBarvaBgra));
        const tVykres &m = n.Vykres;
        EXPECT_EQ(k.SkupinyJednoduse, od(v, 3322, true, m.SkupinyJednoduse));
        EXPECT_EQ(k.PrubehTerenuVrst, od(v, 3303, true, m.PrubehTerenuVrst));
        EXPECT_EQ(k.PrubehTerenuBody, od(v, 5012, true, m.PrubehTerenuBody));
        EXPECT_DOUBLE_EQ(k.TloustkaObrysu3D, od(v, 3323, 1.5, m.TloustkaObrysu3D));
        EXPECT_EQ(k.PodkladTyp, od(v, 3332, uint8_t(1), m.PodkladTyp));
        EXPECT_EQ(k.OblohaTyp, od(v, 3331, uint8_t(0), m.OblohaTyp));
        EXPECT_EQ(k.OblohaNebe, od(v, 3331, uint8_t(1), m.OblohaNebe));
        // Older files kept the switch of textures in colour without using it.
        EXPECT_EQ(k.TexturyBarvou, od(v, 3323, true, m.TexturyBarvou));
        EXPECT_EQ(k.NLQ_D3, od(v, 229, false, m.NLQ_D3));
        EXPECT_DOUBLE_EQ(k.SilneCaryNepouzivatPod, od(v, 254, 75.0, m.SilneCaryNepouzivatPod));
        // Three cases: 3 from 6046, where the field has its present meaning in the file, -1 from
        // 3354 to 6045, and the default of a new project for files that are older still. The chain
        // has to ask for the newest version first.
        EXPECT_EQ(k.ZobrazeneSrafovaniXXX, v >= 6046 ? 3 : v >= 3354 ? -1 : m.ZobrazeneSrafovaniXXX);
        EXPECT_EQ(k.ZobrazitBezpecnostniZony, od(v, 4825, false, m.ZobrazitBezpecnostniZony));
        EXPECT_EQ(k.Teren3D, od(v, 265, true, m.Teren3D));
        EXPECT_EQ(k.StdZnacky[39], od(v, 3533, int16_t(40), m.StdZnacky[39]));
        EXPECT_DOUBLE_EQ(k.GpsPoziceDelka, od(v, 4502, 16.6, m.GpsPoziceDelka));
        EXPECT_EQ(k.FormatSouradnic, od(v, 4504, souWgs84, m.FormatSouradnic));
        EXPECT_EQ(k.Poznamky, od(v, 5022, QStringLiteral("Poznámka k projektu"), m.Poznamky));
        EXPECT_EQ(k.PoznamkyZobrazitPoOtevreni, od(v, 5023, false, m.PoznamkyZobrazitPoOtevreni));
    };

    // One row of the test: how to write the record, at which versions it changed and how to check
    // the element that was read. The last three members have defaults, so a row for an ordinary
    // plan element can leave them out.
    struct tDruh {
        const char *druh;
        int kod;
        std::function<QByteArray(int)> zaznam;
        // The versions whose record differs from the one before: each is read with the one before.
        std::vector<int> zmeny;
        // Receives the project that was read and the version. It returns nothing, which the ASSERT
        // macros inside need, and a failed one ends this row's check without ending the test.
        std::function<void(tProjekt &, int)> over;
        // Where the file holds the record: the plan's element list, a print layout (the record
        // is the layout's, holding the kind's item) or the terrains.
        tMisto misto = tMisto::Plan;
        // The kinds the record holds besides its own.
        std::vector<int16_t> dalsiKody = {};
        // An element the project drops as it opens (its record is read whole, the rest of the
        // file after it, and its values are those the element list reads).
        bool odstranenPriOtevreni = false;
    };
    // The changes of the plan element's head, of a material and of a hatching.
    const std::vector<int> hlava{269, 3611, 4900, 5089, 6004, 6054, 6090};
    // The changes that belong to a shared part of the record are listed once here and in the line
    // above and are added to each kind that has the part. A row then names only the changes of its
    // own and those of its plant or material.
    const std::vector<int> sraf{4806, 4814, 5093, 6011, 6043, 6173};
    // Joins the lists as they are. The same version may appear twice and the result isn't in
    // order, which does no harm, because the test sorts the versions and drops the repeated ones
    // before it uses them.
    const auto spoj = [](std::initializer_list<std::vector<int>> casti) {
        std::vector<int> v;
        for (const auto &c : casti) v.insert(v.end(), c.begin(), c.end());
        return v;
    };
    // A maker's playground item of the class given (by a null pointer to it): its ids and switches.
    const auto vyrobek = [&](auto *trida, const QString &vyrobce) {
        // The maker's id is captured by value, because the parameter of the outer function is gone
        // by the time the test calls the inner one. The rest is captured by reference and lives as
        // long as the test. The pointer passed in is null and is used for its type only.
        return [&, vyrobce](tProjekt &p, int v) {
            auto *e = PrvniPrvek<std::remove_pointer_t<decltype(trida)>>(p);
            ASSERT_NE(e, nullptr);
            pudorys(*e, v, 1, 1);
            EXPECT_EQ(e->IdVyrobce, vyrobce);
            EXPECT_EQ(e->IdVyrobku, QStringLiteral("HX-12 Věž"));
            EXPECT_FALSE(e->TisknoutVPudorysu);
            EXPECT_TRUE(e->Zobrazit3D);
            EXPECT_EQ(e->DopadovaPlocha, v > 6103 ? 2 : 0);
        };
    };
    const std::vector<tDruh> druhy{
        {"tree", kpRostlina, ZaznamStromu,
         spoj({hlava, sraf, {3326, 3382, 4003, 4571, 4573, 4703, 4803, 4804, 5041, 5254, 6146, 6177, 6180, 6191, 6193, 6194}}),
         [&](tProjekt &p, int v) {
             // Besides the plant, the tree is checked for its leader and its crown shape. The
             // alignment of the leader falls back to that of a new tKota before 6191, not to a
             // zero written here.
             auto *e = PrvniPrvek<tRostlina>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 3, 4);
             rostlina(e->r, v);
             EXPECT_EQ(e->r.Par, 0x48);
             EXPECT_DOUBLE_EQ(e->r.Kota.x2, 2.5);
             EXPECT_EQ(e->r.Kota.par, 1);
             EXPECT_EQ(e->r.Kota.Zarovnani, v > 6190 ? 2 : tKota{}.Zarovnani);
             EXPECT_EQ(e->r.Tvar.Pocet, 3);
             EXPECT_EQ(e->r.Tvar.y[4], 100);
             if (v > 6179) srafovani(e->Srafovani, v);
         }},
        {"flower bed", kpZahon, ZaznamZahonu,
         spoj({hlava, sraf, {226, 323, 3391, 4105, 4110, 4811, 5099}}),
         [&](tProjekt &p, int v) {
             // The area is compared without its sign, so the direction in which the outline runs
             // doesn't matter. Files before 3391 have no plant record, so the check returns after
             // the height and the leaf colour. For the colour it is enough that it differs from
             // the default.
             auto *e = PrvniPrvek<tZahon>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             ASSERT_EQ(e->DejPocetBodu(0), 4);
             EXPECT_NEAR(std::abs(e->SpocitejPlochu()), 8, 1e-9);
             if (v < 3391) {
                 if (v >= 323) EXPECT_EQ(e->r.Vyska, 45);
                 if (v > 225) EXPECT_NE(e->BarvyListuBgra[0], tZahon(nullptr).BarvyListuBgra[0]);
                 return;
             }
             rostlina(e->r, v);
             for (int i = 0; i < 5; ++i) EXPECT_EQ(e->BarvyKvetuBgra[size_t(i)], Barva::PaletaBgra[20 + i]);
             // The shares are compared as whole arrays. One wrong or shifted number fails the
             // comparison even when the sum is still 100.
             EXPECT_EQ(e->KvetyV, (std::array<uint8_t, 5>{40, 30, 20, 10, 0}));
             EXPECT_EQ(e->BarvyListuBgra[1], Barva::PaletaBgra[31]);
             EXPECT_EQ(e->ListyV, (std::array<uint8_t, 2>{70, 30}));
             EXPECT_TRUE(e->Stalezeleny);
             EXPECT_DOUBLE_EQ(e->KsNaM2, 6.5);
             EXPECT_EQ(e->PocetRostlin, 52);
             const tZahon n(nullptr);
             EXPECT_EQ(e->Trojspon, od(v, 4105, false, n.Trojspon));
             EXPECT_EQ(e->JednotliveRostliny, od(v, 4105, int8_t(1), n.JednotliveRostliny));
             EXPECT_EQ(e->Pokryv, od(v, 4110, true, n.Pokryv));
             if (v > 4810) srafovani(e->Srafovani, v);
         }},
        {"path", kpCesta, ZaznamCesty, spoj({hlava, sraf, {3302, 3353, 3361, 3631, 4012, 6252}}),
         [&](tProjekt &p, int v) {
             // The path must keep both of its lines with three points each, since it is drawn by
             // two edges. The switch against snapping is an array and its first entry is the one
             // that is set in the file.
             auto *e = PrvniPrvek<tCesta>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             ASSERT_EQ(e->DejPocetBodu(0), 3);
             EXPECT_EQ(e->DejPocetBodu(1), 3);
             const tCesta n(nullptr);
             EXPECT_TRUE(e->DveStrany);
             EXPECT_DOUBLE_EQ(e->Sirka, 1.2);
             EXPECT_EQ(e->Neprichytavat[0], od(v, 3302, true, n.Neprichytavat[0]));
             material(*e->Material, v);
             if (v > 3352) srafovani(e->Srafovani, v);
             EXPECT_EQ(e->Typ, 2);
             EXPECT_DOUBLE_EQ(e->SlapSirka, 0.3);
             EXPECT_DOUBLE_EQ(e->SlapRoztec, 0.6);
             EXPECT_DOUBLE_EQ(e->Vyska, od(v, 4012, 0.15, n.Vyska));
             EXPECT_EQ(e->SlapPocetRad, od(v, 6252, 3, n.SlapPocetRad));
             EXPECT_DOUBLE_EQ(e->SlapRoztecRad, od(v, 6252, 0.9, n.SlapRoztecRad));
         }},
        {"paved area", kpZpevnenaPlocha, ZaznamPlochy, spoj({hlava, sraf, {3352, 3361, 3631, 3661, 4572}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tZpevnenaPlocha>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_NEAR(std::abs(e->SpocitejPlochu()), 20, 1e-9);
             const tZpevnenaPlocha n(nullptr);
             EXPECT_DOUBLE_EQ(e->Dosah, 0.35);
             material(*e->Material, v);
             if (v > 3351) srafovani(e->Srafovani, v);
             EXPECT_DOUBLE_EQ(e->Vyska, od(v, 3661, 0.12, n.Vyska));
             EXPECT_EQ(e->Mulcovani, od(v, 3661, true, n.Mulcovani));
             EXPECT_EQ(e->MulcovaniNazevMaterialu, od(v, 4572, QStringLiteral("štěpka"), n.MulcovaniNazevMaterialu));
         }},
        {"low wall", kpZidka, ZaznamZidky, spoj({hlava, sraf, {3361, 3631, 4697, 4851}}),
         [&](tProjekt &p, int v) {
             // For versions before 4851 the expected end values aren't defaults but the values of
             // the start: the height 0.8 and the wall's own base. The base itself is in files from
             // 269 on, so the comparison is with the base that was read.
             auto *e = PrvniPrvek<tZidka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->VyskaNaZacatku, 0.8);
             EXPECT_DOUBLE_EQ(e->VyskaNaKonci, v >= 4851 ? 1.1 : 0.8);
             EXPECT_DOUBLE_EQ(e->BaseNaKonci, v >= 4851 ? 0.6 : e->Base);
             EXPECT_DOUBLE_EQ(e->Sirka, 0.25);
             EXPECT_DOUBLE_EQ(e->SklonL, 70);
             EXPECT_DOUBLE_EQ(e->SklonP, 80);
             material(e->MaterialZidky, v);
             material(e->MaterialVrsku, v);
             if (v > 4696) srafovani(e->Srafovani, v);
         }},
        {"text", kpVolnyText, ZaznamTextu, spoj({hlava, {260, 261, 3612, 5071, 5234, 5235, 6014, 6075, 6076}}),
         [&](tProjekt &p, int v) {
             // Most expected values here are written out and don't come from a new text, because
             // several old files must give a value that differs from today's default. Examples are
             // the vertical alignment 0 before 6075 and the offset of the frame 0 before 5071.
             auto *e = PrvniPrvek<tVolnyText>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 5, 6);
             const tVolnyText n(nullptr);
             EXPECT_DOUBLE_EQ(e->MaxSirka, 12);
             EXPECT_EQ(e->Text, QStringLiteral("Záhon růží"));
             EXPECT_EQ(e->Pismo, QStringLiteral("Arial"));
             EXPECT_DOUBLE_EQ(e->Velikost, 0.9);
             EXPECT_TRUE(e->Zalomit);
             EXPECT_FALSE(e->Oriznout);
             EXPECT_TRUE(e->Tucne);
             EXPECT_TRUE(e->Podtrzene);
             EXPECT_FALSE(e->VsechnaVelka);
             EXPECT_EQ(e->ZarovnaniX, 2);
             EXPECT_EQ(e->ZarovnaniY, od(v, 6075, uint8_t(1), uint8_t(0)));
             EXPECT_TRUE(e->Ramecek);
             EXPECT_EQ(e->RamecekTesneKolemTextu, v >= 5071);
             EXPECT_EQ(e->OdsazeniRameckuProcent, od(v, 5071, int16_t(15), int16_t(0)));
             EXPECT_TRUE(e->Vynaseci);
             EXPECT_EQ(e->ZnackaNaKonciCary, v >= 5234 ? 5 : skSipkaStredniOtevrena);
             EXPECT_DOUBLE_EQ(e->SipkaY2, 2);
             EXPECT_EQ(e->Radkovani, od(v, 260, 130, n.Radkovani));
             EXPECT_DOUBLE_EQ(e->VelikostZnacky, od(v, 3612, 0.7, n.VelikostZnacky));
             EXPECT_EQ(e->PozadiBarvaBgra, v >= 6014 ? 0xFF336699u : v >= 5235 ? 0xFFFFFFFFu : 0u);
         }},
        {"dimension", kpKotaVykresu, ZaznamKoty, spoj({hlava, {3601, 4014, 6084, 6085}}),
         [&](tProjekt &p, int v) {
             // Reads the switches of the two extension lines separately, one on and one off, so a
             // swap would show. The horizontal alignment of files before 6084 is expected to be 0
             // and the vertical one before 6085 to be the default.
             auto *e = PrvniPrvek<tKotaVykresu>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 0, 0);
             const tKotaVykresu n(nullptr);
             EXPECT_EQ(e->Druh, 1);
             EXPECT_DOUBLE_EQ(e->BodyKoty[3].yy, 6);
             EXPECT_DOUBLE_EQ(e->VelikostPisma, 0.6);
             EXPECT_EQ(e->Pismo, QStringLiteral("Arial"));
             EXPECT_EQ(e->Sipka1, 3);
             EXPECT_EQ(e->Sipka2, 4);
             EXPECT_DOUBLE_EQ(e->VelikostSipky, 0.4);
             EXPECT_TRUE(e->VynaseciCara1);
             EXPECT_FALSE(e->VynaseciCara2);
             EXPECT_DOUBLE_EQ(e->OdsazeniTextu, 0.1);
             EXPECT_EQ(e->PredponaTextu, QStringLiteral("d="));
             EXPECT_EQ(e->PriponaTextu, QStringLiteral(" m"));
             EXPECT_EQ(e->PocetDesetinnychMist, 3);
             EXPECT_TRUE(e->PonechatKoncoveNuly);
             EXPECT_EQ(e->Jednotka, od(v, 3601, int16_t(3), n.Jednotka));
             EXPECT_EQ(e->UvadetJednotku, od(v, 4014, true, n.UvadetJednotku));
             EXPECT_EQ(e->ZarovnaniHorizontalni, od(v, 6084, uint8_t(3), uint8_t(0)));
             EXPECT_EQ(e->ZarovnaniVertikalni, od(v, 6085, uint8_t(2), n.ZarovnaniVertikalni));
         }},
        {"flower", kpKvetina, ZaznamKvetiny, spoj({hlava, sraf, {3326, 3382, 4002, 4571, 4573, 4703, 4804, 5076, 5097, 6146, 6177, 6193, 6194}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKvetina>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 2, 3);
             rostlina(e->r, v);
             EXPECT_EQ(e->BarvaKvetuBgra, Barva::PaletaBgra[40]);
             EXPECT_EQ(e->BarvaListuBgra, Barva::PaletaBgra[41]);
             EXPECT_EQ(e->Stalezeleny, 1);
             EXPECT_DOUBLE_EQ(e->PrumerRostliny, od(v, 4002, 0.35, tKvetina(nullptr).PrumerRostliny));
             if (v > 5096) srafovani(e->Srafovani, v);
         }},
        {"row planting", kpRadovaVysadba, ZaznamRady, spoj({hlava, sraf, {274, 3326, 3613, 4004, 4104, 4804, 4813, 6146, 6177}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tRadovaVysadba>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             rostlina(e->r, v);
             const tRadovaVysadba n(nullptr);
             EXPECT_EQ(e->Spon, 80);
             EXPECT_EQ(e->Typ, 2);
             EXPECT_EQ(e->OmezSirka, od(v, 274, int16_t(150), n.OmezSirka));
             EXPECT_EQ(e->PocetRostlin, 7);
             EXPECT_EQ(e->JednoduchyObrys, od(v, 3613, uint8_t(1), n.JednoduchyObrys));
             EXPECT_EQ(e->Kreslit, od(v, 4004, uint8_t(2), n.Kreslit));
             EXPECT_EQ(e->JednotliveRostliny, od(v, 4104, uint8_t(1), n.JednotliveRostliny));
             if (v > 4812) srafovani(e->Srafovani, v);
         }},
        {"group planting", kpSkupina, ZaznamSkupiny, spoj({hlava, sraf, {3326, 3613, 4004, 4105, 4804, 4812, 6146, 6177}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tSkupina>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             rostlina(e->r, v);
             const tSkupina n(nullptr);
             EXPECT_EQ(e->Spon, 90);
             EXPECT_EQ(e->Pokryv, 1);
             EXPECT_EQ(e->TrojSpon, 0);
             EXPECT_EQ(e->PocetRostlin, 9u);
             EXPECT_DOUBLE_EQ(e->PlochaSkupiny, 6);
             EXPECT_EQ(e->JednoduchyObrys, od(v, 3613, uint8_t(1), n.JednoduchyObrys));
             EXPECT_EQ(e->Kreslit, od(v, 4004, uint8_t(2), n.Kreslit));
             EXPECT_EQ(e->JednotliveRostliny, od(v, 4105, uint8_t(1), n.JednotliveRostliny));
             if (v > 4811) srafovani(e->Srafovani, v);
         }},
        {"rock", kpKamen, ZaznamKamene, spoj({hlava, sraf, {3361, 3631, 4001, 4872}}),
         [&](tProjekt &p, int v) {
             // The drawing mode that the rock allows is expected to be on up to 4000 and comes
             // from the stored zero later. The random numbers are compared one by one, because
             // they decide the shape the rock is given.
             auto *e = PrvniPrvek<tKamen>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Vyska, 0.6);
             EXPECT_EQ(e->RndBase, 5);
             EXPECT_EQ(e->RndRozsah, 500);
             EXPECT_EQ(e->RndSeed, 77);
             EXPECT_EQ(e->Vyhlazeni, 10);
             EXPECT_EQ(e->ProfilDolni, 3);
             EXPECT_EQ(e->RelUmisteniStredu, 40);
             material(e->Material, v);
             EXPECT_EQ(e->PovolitDratene3D, v <= 4000);  // older rocks were drawn in every mode
             if (v > 4871) srafovani(e->Srafovani, v);
         }},
        {"junction", kpKrizovatka, ZaznamKrizovatky, spoj({hlava, sraf, {3353, 3361, 3631, 4013}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKrizovatka>(p);
             ASSERT_NE(e, nullptr);
             EXPECT_DOUBLE_EQ(e->Dosah, 0.45);
             material(*e->Material, v);
             if (v > 3352) srafovani(e->Srafovani, v);
             EXPECT_DOUBLE_EQ(e->Vyska, od(v, 4013, 0.2, tKrizovatka(nullptr).Vyska));
         }},
        {"plot boundary", kpHranice, ZaznamHranice, spoj({hlava, sraf, {5075, 5238}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tHranice>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_EQ(e->Jmeno, QStringLiteral("Parcela 12/3"));
             EXPECT_EQ(e->BarvaMonitorBgra, Barva::PaletaBgra[2]);
             EXPECT_EQ(e->BarvaTiskarnaBgra, Barva::PaletaBgra[9]);
             if (v > 5237) srafovani(e->Srafovani, v);
         }},
        {"utility network", kpIngSite, ZaznamSite, spoj({hlava, {6072}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tIngSite>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_EQ(e->Typ, 3);
             EXPECT_TRUE(e->Nadzemni);
             EXPECT_FALSE(e->StdOchrPasmo);
             EXPECT_DOUBLE_EQ(e->OchrPasmo, 2.5);
             EXPECT_DOUBLE_EQ(e->MeritkoCar, od(v, 6072, 1.75, tIngSite(nullptr).MeritkoCar));
         }},
        {"fence", kpPlot, ZaznamPlotu, spoj({hlava, {4011}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPlot>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tPlot n(nullptr);
             EXPECT_DOUBLE_EQ(e->Vyska, 1.4);
             EXPECT_DOUBLE_EQ(e->SirkaPole, 2.2);
             EXPECT_EQ(e->Barva, 6);
             EXPECT_EQ(e->MaterialPole, 2);
             EXPECT_DOUBLE_EQ(e->PrumerSloupku, od(v, 4011, 0.08, n.PrumerSloupku));
             EXPECT_DOUBLE_EQ(e->PrevyseniSloupku, od(v, 4011, 0.1, n.PrevyseniSloupku));
             EXPECT_EQ(e->BarvaSloupku, od(v, 4011, uint8_t(11), n.BarvaSloupku));
         }},
        {"palisade", kpPalisada, ZaznamPalisady, spoj({hlava, {3361, 3631, 3635, 3663}}),
         [&](tProjekt &p, int v) {
             // In an old file the material is built from one palette colour, so the check looks at
             // its first colour and not at a texture. Comparing it with material() would fail
             // there, since that function expects a texture.
             auto *e = PrvniPrvek<tPalisada>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Vyska1, 1.3);
             EXPECT_DOUBLE_EQ(e->Vyska2, 0.9);
             EXPECT_DOUBLE_EQ(e->Prumer, 0.12);
             if (v > 3634) material(e->Material, v);
             else EXPECT_EQ(e->Material.Barva1Bgra, Barva::PaletaBgra[5]);
             EXPECT_EQ(e->VyskyNadTerenem, v > 3662 ? false : tPalisada(nullptr).VyskyNadTerenem);
         }},
        {"building", kpStavba, ZaznamStavby, spoj({hlava, sraf, {279, 329, 3361, 3511, 3523, 3631, 4015, 4531, 4662, 4663, 5252}}),
         [&](tProjekt &p, int v) {
             // Overhang and roof thickness have written-out values for old files, 0.3 and 0, and
             // not those of a new building. A change of today's defaults must not alter how an old
             // project looks.
             auto *e = PrvniPrvek<tStavba>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tStavba n(nullptr);
             EXPECT_DOUBLE_EQ(e->Vyska, 2.8);
             EXPECT_DOUBLE_EQ(e->SklonStrechy, 40);
             EXPECT_EQ(e->TypStrechy, 2);
             if (v > 328) {
                 material(e->MaterialStrechy, v);
                 material(e->MaterialSten, v);
             } else {
                 EXPECT_EQ(e->MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[6]);
                 EXPECT_EQ(e->MaterialSten.Barva1Bgra, Barva::PaletaBgra[5]);
             }
             EXPECT_DOUBLE_EQ(e->PresahStrechy, v >= 279 ? 0.45 : 0.3);
             EXPECT_DOUBLE_EQ(e->TloustkaStrechy, v >= 4531 ? 0.07 : 0);
             if (v > 3522) material(e->MaterialPodbiti, v);
             if (v > 4661) material(e->MaterialPodlahy, v);
             if (v > 5251) srafovani(e->Srafovani, v);
             EXPECT_NEAR(std::abs(e->SpocitejPlochu()), 48, 1e-9);
             ASSERT_EQ(e->ObjektyNaZdi.Count(), v > 3510 ? 1 : 0);
             // Without this return the next line would take the first object of an empty list, as
             // a building up to 3510 has none. Checks that apply to each version therefore have to
             // stand above it.
             if (v <= 3510) return;
             const tObjektNaZdi &o = e->ObjektyNaZdi[0];
             const tObjektNaZdi no;
             EXPECT_EQ(o.Bod, 1);
             EXPECT_EQ(o.Nazev, QStringLiteral("Okno"));
             EXPECT_DOUBLE_EQ(o.KrokY, 2.4);
             EXPECT_EQ(o.PocetY, 3);
             material(o.VyplnMaterial, v);
             EXPECT_DOUBLE_EQ(o.RamTloustka, 0.02);
             material(o.RamMaterialDole, v);
             EXPECT_DOUBLE_EQ(o.VnitrekHloubka, 0.2);
             EXPECT_EQ(o.VnitrekDleStavbyNahore, 1);
             material(o.VnitrekMaterialDole, v);
             EXPECT_EQ(o.PrickyPocetSvislych, 2);
             EXPECT_EQ(o.PrickyPocetVodorovnych, 1);
             material(o.PrickyMaterialVnitrni, v);
             // The positions of the bars are compared as a whole list with 30 and 70. Files up to
             // 4014 store the number of the bars but not the positions, and a new object gives the
             // value expected there.
             EXPECT_EQ(o.PrickyPoziceSvisle, v > 4014 ? std::vector<double>({30, 70}) : no.PrickyPoziceSvisle);
             EXPECT_EQ(o.PudorysZnazornit, 1);
             EXPECT_EQ(o.PudorysSmerOteviraniDveri, v > 4662 ? 1 : no.PudorysSmerOteviraniDveri);
             EXPECT_EQ(o.PudorysZpusobOteviraniDveri, v > 4662 ? 2 : no.PudorysZpusobOteviraniDveri);
         }},
        {"other building", kpJinaStavba, ZaznamJineStavby,
         spoj({hlava, sraf, {3341, 3361, 3531, 3631, 3634, 4110, 4672, 4695, 6232, 6233}}),
         [&](tProjekt &p, int v) {
             // The second lengthwise overhang has three cases: its own 0.35 from 6233, a copy of
             // the first one, 0.3, from 3634 to 6232, and the default before.
             auto *e = PrvniPrvek<tJinaStavba>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 4, 5);
             const tJinaStavba n(nullptr);
             EXPECT_DOUBLE_EQ(e->Delka, 3);
             EXPECT_DOUBLE_EQ(e->Sirka, 2);
             EXPECT_DOUBLE_EQ(e->SirkaOkna, 1);
             if (v >= 3341) material(e->MaterialSten, v);
             else EXPECT_EQ(e->MaterialSten.Barva1Bgra, Barva::PaletaBgra[5]);
             EXPECT_EQ(e->Typ, 1);
             EXPECT_DOUBLE_EQ(e->PresahPodelny1, od(v, 3634, 0.3, n.PresahPodelny1));
             EXPECT_DOUBLE_EQ(e->PresahPodelny2, v >= 6233 ? 0.35 : v >= 3634 ? 0.3 : n.PresahPodelny2);
             EXPECT_DOUBLE_EQ(e->Presah2, od(v, 3634, 0.25, n.Presah2));
             if (v > 4109) material(e->MaterialPodbiti, v);
             EXPECT_DOUBLE_EQ(e->TloustkaStrechy, od(v, 4110, 0.06, n.TloustkaStrechy));
             if (v > 4671) material(e->MaterialPodlahy, v);
             EXPECT_EQ(e->ZobrazitPresahVPudorysu, od(v, 4695, uint8_t(1), uint8_t(n.ZobrazitPresahVPudorysu)));
             if (v > 6231) srafovani(e->Srafovani, v);
         }},
        {"gazebo", kpAltan, ZaznamAltanu, spoj({hlava, {279, 3361, 3631, 4033}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tAltan>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Vyska, 3.2);
             EXPECT_DOUBLE_EQ(e->VyskaSten, 2);
             material(e->MaterialSten, v);
             material(e->MaterialStrechy, v);
             material(e->MaterialPodlahy, v);
             EXPECT_DOUBLE_EQ(e->PresahStrechy, od(v, 279, 0.4, tAltan(nullptr).PresahStrechy));
         }},
        {"litter bin", kpKos, ZaznamKose, spoj({hlava, sraf, {3361, 3631, 3633, 6082}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKos>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Vyska, 0.7);
             EXPECT_DOUBLE_EQ(e->Sirka, 0.5);
             EXPECT_DOUBLE_EQ(e->Delka, 0.3);
             EXPECT_FALSE(e->Kulaty);
             if (v > 3632) material(e->Material, v);
             else EXPECT_EQ(e->Material.Barva1Bgra, Barva::PaletaBgra[11]);
             if (v > 6081) srafovani(e->Srafovani, v);
         }},
        {"bench", kpLavicka, ZaznamLavicky, spoj({hlava, sraf, {3361, 3631, 3632, 3641, 6083}}),
         [&](tProjekt &p, int v) {
             // An old bench stored one colour, 6, for the seat, and nothing in the file speaks of
             // the legs. Their expected colour 8 is supplied by the reader.
             auto *e = PrvniPrvek<tLavicka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tLavicka n(nullptr);
             EXPECT_DOUBLE_EQ(e->Sirka, 0.5);
             EXPECT_DOUBLE_EQ(e->Delka, 1.8);
             EXPECT_DOUBLE_EQ(e->Vyska, 0.45);
             EXPECT_FALSE(e->Operatko);
             if (v > 6082) srafovani(e->Srafovani, v);
             if (v >= 3632) {
                 material(e->MaterialSedatko, v);
                 material(e->MaterialNozicky, v);
             } else {
                 EXPECT_EQ(e->MaterialSedatko.Barva1Bgra, Barva::PaletaBgra[6]);
                 EXPECT_EQ(e->MaterialNozicky.Barva1Bgra, Barva::PaletaBgra[8]);
             }
             EXPECT_DOUBLE_EQ(e->OdsazeniNozicekSirka, od(v, 3641, 0.01, n.OdsazeniNozicekSirka));
             EXPECT_DOUBLE_EQ(e->OperatkoVrsek, od(v, 3641, 0.08, n.OperatkoVrsek));
         }},
        {"seesaw", kpHoupacka, ZaznamHoupacky, spoj({hlava, {6271}}),
         [&](tProjekt &p, int v) {
             // The colour of a seesaw before 6271 is expected to be 4, as the older records hold
             // nothing but the length after the head.
             auto *e = PrvniPrvek<tHoupacka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Delka, 3.5);
             EXPECT_EQ(e->Barva, v > 6270 ? 9 : 4);
         }},
        {"climbing frame", kpProlezacka, ZaznamProlezacky, spoj({hlava, {3522, 4101, 5072}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tProlezacka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tProlezacka n(nullptr);
             EXPECT_DOUBLE_EQ(e->Delka, 1.7);
             EXPECT_DOUBLE_EQ(e->Sirka, 2.5);
             EXPECT_DOUBLE_EQ(e->Vyska, od(v, 3522, 1.9, n.Vyska));
             EXPECT_EQ(e->BarvaBgra, od(v, 4101, Barva::PaletaBgra[12], n.BarvaBgra));
         }},
        {"clothes dryer", kpSusak, ZaznamSusaku, spoj({hlava, {3361, 3562, 3631, 5073}}),
         [&](tProjekt &p, int v) {
             // Before 3562 the dryer has no material and no wire colour in the file and neither is
             // compared. The height of the struts is, through its default.
             auto *e = PrvniPrvek<tSusak>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tSusak n(nullptr);
             EXPECT_DOUBLE_EQ(e->Vyska, 2.1);
             EXPECT_DOUBLE_EQ(e->VyskaSloupku, 1.4);
             EXPECT_DOUBLE_EQ(e->VyskaVzper, od(v, 3562, 0.35, n.VyskaVzper));
             EXPECT_DOUBLE_EQ(e->Sirka, 1.6);
             EXPECT_DOUBLE_EQ(e->PrumerSloupku, 0.06);
             EXPECT_EQ(e->PocetDratu, 7);
             if (v >= 3562) {
                 material(e->Material, v);
                 EXPECT_EQ(e->BarvaDratuBgra, Barva::PaletaBgra[12]);
             }
         }},
        {"drawn segment", kpKresleniUsecka, ZaznamUsecky, spoj({hlava, {5077, 6221}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKresleniUsecka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 0, 0);
             const tKresleniUsecka n(nullptr);
             EXPECT_DOUBLE_EQ(e->ZacatekY, -2);
             EXPECT_DOUBLE_EQ(e->KonecVyska, 1.5);
             EXPECT_EQ(e->ZnackaNaKonciCary2, od(v, 6221, uint8_t(4), n.ZnackaNaKonciCary2));
             EXPECT_DOUBLE_EQ(e->ZnackaNaKonciVelikost, od(v, 6221, 0.8, n.ZnackaNaKonciVelikost));
             EXPECT_TRUE(e->ZobrazitVe3D);
             EXPECT_EQ(e->Barva3DBgra, Barva::PaletaBgra[14]);
         }},
        {"drawn circle", kpKresleniKruznice, ZaznamKruznice, spoj({hlava, sraf, {5077, 6081}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKresleniKruznice>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 0, 0);
             EXPECT_DOUBLE_EQ(e->Polomer, 2.25);
             EXPECT_TRUE(e->ZobrazitVe3D);
             EXPECT_EQ(e->Barva3DBgra, Barva::PaletaBgra[14]);
             if (v > 6080) srafovani(e->Srafovani, v);
         }},
        {"drawn arc", kpKresleniKruhovyOblouk, ZaznamOblouku, spoj({hlava, {5077}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKresleniKruhovyOblouk>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 0, 0);
             EXPECT_DOUBLE_EQ(e->Polomer, 2.25);
             EXPECT_DOUBLE_EQ(e->PocatecniUhelDeg, 10);
             EXPECT_DOUBLE_EQ(e->KoncovyUhelDeg, 200);
             EXPECT_TRUE(e->ZobrazitVe3D);
             EXPECT_EQ(e->Barva3DBgra, Barva::PaletaBgra[14]);
         }},
        {"drawn curve", kpKresleniKrivka, ZaznamKrivky, spoj({hlava, sraf, {5077, 6071, 6222}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKresleniKrivka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tKresleniKrivka n(nullptr);
             ASSERT_EQ(e->DejPocetBodu(0), 3);
             EXPECT_TRUE(e->Uzavrit);
             EXPECT_EQ(e->ZnackaNaKonciCary1, od(v, 6222, uint8_t(3), n.ZnackaNaKonciCary1));
             EXPECT_TRUE(e->ZobrazitVe3D);
             EXPECT_EQ(e->Barva3DBgra, Barva::PaletaBgra[14]);
             if (v > 6070) srafovani(e->Srafovani, v);
         }},
        {"stairs", kpSchody, ZaznamSchodu, spoj({hlava, {3361, 3631, 4021}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tSchody>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             material(e->Material, v);
             EXPECT_DOUBLE_EQ(e->SirkaSchoduNaZacatku, 1.2);
             EXPECT_DOUBLE_EQ(e->SirkaSchoduNaKonci, v > 4020 ? 1.6 : 1.2);
             EXPECT_DOUBLE_EQ(e->TloustkaStupne, 0.04);
             EXPECT_EQ(e->PodestaPo, 4);
             EXPECT_DOUBLE_EQ(e->PrumerSloupkuZabradli, 0.06);
             EXPECT_EQ(e->ZabradliVlevo, 1);
             material(e->MaterialSloupkuZabradli, v);
             EXPECT_DOUBLE_EQ(e->SirkaPostranic, 0.09);
             material(e->MaterialPostranic, v);
             EXPECT_DOUBLE_EQ(e->NadZemiKonec, 0.6);
         }},
        {"footbridge", kpMustek, ZaznamMustku, spoj({hlava, {3361, 3362, 3363, 3631}}),
         [&](tProjekt &p, int v) {
             // The two parts that 3363 brought are checked by two separate lines, the post's
             // diameter through od and its material behind a condition.
             auto *e = PrvniPrvek<tMustek>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tMustek n(nullptr);
             material(e->Material, v);
             EXPECT_DOUBLE_EQ(e->SirkaMustku, 1.3);
             EXPECT_DOUBLE_EQ(e->VyskaZabradli, 0.95);
             EXPECT_DOUBLE_EQ(e->RoztecZabradli, od(v, 3362, 1.1, n.RoztecZabradli));
             EXPECT_DOUBLE_EQ(e->PrumerSloupkuZabradli, od(v, 3363, 0.07, n.PrumerSloupkuZabradli));
             EXPECT_EQ(e->ZabradliVpravo, 1);
             material(e->MaterialZabradli, v);
             if (v > 3362) material(e->MaterialSloupkuZabradli, v);
             EXPECT_DOUBLE_EQ(e->VyskaPostranic, 0.12);
             material(e->MaterialPostranic, v);
             EXPECT_DOUBLE_EQ(e->NadZemiZacatek, 0.1);
         }},
        {"fence on a base wall", kpPodezdenyPlot, ZaznamPodezdenehoPlotu, spoj({hlava, sraf, {3361, 3631, 4111, 6103}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPodezdenyPlot>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_EQ(e->TypPole, 3);
             EXPECT_EQ(e->BarvaPole, 5);
             material(e->MaterialZdi, v);
             material(e->VrsekSloupku, v);
             EXPECT_DOUBLE_EQ(e->VyskaPole, 1.1);
             EXPECT_DOUBLE_EQ(e->SirkaPole, 2.4);
             EXPECT_DOUBLE_EQ(e->SlVnejsi, 0.12);
             EXPECT_FALSE(e->Rovnomerne);
             EXPECT_TRUE(e->Sikmo);
             EXPECT_DOUBLE_EQ(e->VyskaOblouku, 0.1);
             EXPECT_EQ(e->SloupkyAzKZemi, v < 4111);  // older posts went down to the ground
             if (v > 6102) {
                 srafovani(e->SrafovaniPodezdivka, v);
                 srafovani(e->SrafovaniSloupek, v);
             }
         }},
        {"pool", kpBazen, ZaznamBazenu, spoj({hlava, {3361, 3392, 3631}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tBazen>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->SirkaOkraje, 0.4);
             material(e->MaterialOkraje, v);
             if (v >= 3392) material(e->MaterialPlochy, v);
         }},
        {"fountain", kpKasna, ZaznamKasny, spoj({hlava, {3361, 3392, 3631}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKasna>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Vyska, 0.9);
             EXPECT_DOUBLE_EQ(e->SirkaOkraje, 0.35);
             EXPECT_DOUBLE_EQ(e->OdKraje, 0.15);
             if (v >= 3392) {
                 material(e->MaterialSten, v);
                 material(e->MaterialHladiny, v);
             }
         }},
        {"sandpit", kpPiskoviste, ZaznamPiskoviste, spoj({hlava, {3361, 3392, 3631, 4032}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPiskoviste>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tPiskoviste n(nullptr);
             EXPECT_DOUBLE_EQ(e->SirkaOkraje, od(v, 3392, 0.25, n.SirkaOkraje));
             if (v >= 3392) {
                 material(e->MaterialOkraje, v);
                 material(e->MaterialPlochy, v);
             }
             EXPECT_DOUBLE_EQ(e->Vyska, od(v, 4032, 0.3, 0.0));
             EXPECT_DOUBLE_EQ(e->OdKraje, od(v, 4032, 0.12, 0.0));
         }},
        {"title block", kpPopisovePole, ZaznamPopisovehoPole,
         spoj({hlava, {324, 3521, 3621, 4661, 5031, 6002, 6003, 6086, 6087, 6102, 6148}}),
         [&](tProjekt &p, int v) {
             // Looks at the first cell, the last cell and one between, so a cell read too long or
             // too short shows up in a later one. The styles are compared only from 6003, where
             // they are stored for each text.
             auto *e = PrvniPrvek<tPopisovePole>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 10, 20);
             const tPopisovePole n(nullptr);
             EXPECT_EQ(e->Typ, 2);
             EXPECT_DOUBLE_EQ(e->Sirka, 180);
             EXPECT_DOUBLE_EQ(e->Vyska, 54);
             EXPECT_EQ(e->Pismo, QStringLiteral("Arial"));
             EXPECT_DOUBLE_EQ(e->StdVelikost, 3.5);
             EXPECT_EQ(e->StdPar, 5);
             EXPECT_EQ(e->PozadiBarvaBgra, v > 6001 ? 0xFFEEDDCCu : 0xFFFFFFFFu);
             EXPECT_EQ(e->VnejsiOkrajBarvaBgra, od(v, 6002, 0xFF112233u, n.VnejsiOkrajBarvaBgra));
             // The rotation is in the file from 324. In 323 and before the number of cells follows
             // straight after the background.
             EXPECT_EQ(e->Natoceni, od(v, 324, uint8_t(1), n.Natoceni));
             for (int i : {0, 10, 17}) {
                 EXPECT_EQ(e->Bunky[size_t(i)][0].Text, QStringLiteral("popis %1").arg(i));
                 EXPECT_EQ(e->Bunky[size_t(i)][1].Text, QStringLiteral("údaj %1").arg(i));
                 EXPECT_DOUBLE_EQ(e->Bunky[size_t(i)][1].Velikost, 2 * i);
                 if (v > 6002) {
                     EXPECT_TRUE(e->Bunky[size_t(i)][0].Tucne);
                     EXPECT_EQ(e->Bunky[size_t(i)][0].BarvaPozadiBgra, 0xFF445566u);
                     EXPECT_EQ(e->Bunky[size_t(i)][1].VelikostVProcentech, v >= 6087);
                     EXPECT_EQ(e->Bunky[size_t(i)][1].AlignY, od(v, 6086, uint8_t(1), n.Bunky[size_t(i)][1].AlignY));
                 }
             }
             EXPECT_DOUBLE_EQ(e->PoziceSloupcu[4], od(v, 3521, 150.0, n.PoziceSloupcu[4]));
             // The last number of the grid stands for the whole of it: when 39 arrives at [3][9],
             // the 39 numbers before it were read too.
             EXPECT_DOUBLE_EQ(e->PoziceRadku[3][9], od(v, 6102, 39.0, n.PoziceRadku[3][9]));
             if (v >= 3621) {
                 EXPECT_EQ(e->Logo.Soubor(), QStringLiteral("logo.png"));
                 EXPECT_FALSE(e->Logo.DodrzetProporce);
                 EXPECT_EQ(e->Logo.ZadanaPuvodniSirka(), od(v, 5031, 300, 0));
             }
         }},
        {"north arrow", kpSeverka, ZaznamSeverky, spoj({hlava, {5232, 6147}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tSeverka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tSeverka n(nullptr);
             EXPECT_DOUBLE_EQ(e->Prumer, 2.5);
             EXPECT_EQ(e->Typ, od(v, 5232, 2, n.Typ));
             EXPECT_EQ(e->OznaceniSeveru, od(v, 5232, QStringLiteral("N"), n.OznaceniSeveru));
             EXPECT_EQ(e->ZobrazitOznaceniSeveru, od(v, 5232, true, n.ZobrazitOznaceniSeveru));
             EXPECT_EQ(e->RozvrzeniTiskuPrizpusobitSmer, od(v, 6147, false, n.RozvrzeniTiskuPrizpusobitSmer));
         }},
        {"scale bar", kpMeritko, ZaznamMeritka, spoj({hlava, {5231, 5233, 6195}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tMeritko>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tMeritko n(nullptr);
             EXPECT_DOUBLE_EQ(e->Sirka, 20);
             EXPECT_EQ(e->Pismo, QStringLiteral("Arial"));
             EXPECT_DOUBLE_EQ(e->VelikostPisma, 0.6);
             EXPECT_EQ(e->Umisteni, 1);
             EXPECT_DOUBLE_EQ(e->NejmensiDilek, od(v, 5231, 5.0, 1.0));
             EXPECT_FALSE(e->DvojitaCara);
             EXPECT_EQ(e->VybarvitPrvnich10, v >= 5233);
             EXPECT_DOUBLE_EQ(e->PouzitMeritko, od(v, 6195, 200.0, n.PouzitMeritko));
         }},
        {"sprinkler", kpZavlahaPostrikovac, ZaznamPostrikovace, spoj({hlava, {4102, 4106, 6191}}),
         [&](tProjekt &p, int v) {
             // Only the number of the joined pipe is checked, since the file has no pipe it could
             // be joined to. The size is asserted first because the next line takes the first
             // link.
             auto *e = PrvniPrvek<tZavlahaPostrikovac>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tZavlahaPostrikovac n(nullptr);
             EXPECT_DOUBLE_EQ(e->Dosah, 1.25);
             ASSERT_EQ(e->Potrubi.size(), 1u);
             EXPECT_EQ(e->Potrubi[0].Cislo, 61);
             EXPECT_EQ(e->Typ, 2);
             EXPECT_EQ(e->Vyrobce, QStringLiteral("Výrobce"));
             EXPECT_EQ(e->Popis, QStringLiteral("rotační"));
             EXPECT_EQ(e->Zavit, 1);
             EXPECT_DOUBLE_EQ(e->Polomer, 4);
             EXPECT_DOUBLE_EQ(e->UhelDo, 9);
             EXPECT_DOUBLE_EQ(e->VelikostVPudoryse, 13);
             EXPECT_EQ(e->Sekce, od(v, 4102, QStringLiteral("Sekce A"), n.Sekce));
             EXPECT_DOUBLE_EQ(e->Kota.y2, od(v, 4106, 1.4, n.Kota.y2));
             EXPECT_EQ(e->Kota.par, od(v, 4106, uint8_t(2), n.Kota.par));
             EXPECT_EQ(e->Kota.Zarovnani, od(v, 6191, uint8_t(3), n.Kota.Zarovnani));
             EXPECT_EQ(e->VynesenaKota, od(v, 4106, true, n.VynesenaKota));
         }},
        {"irrigation coupling", kpZavlahaSpojka, ZaznamSpojky, spoj({hlava, {4103}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tZavlahaSpojka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Dosah, 0.75);
             EXPECT_FALSE(e->Zvyraznit2Potrubi);
             EXPECT_EQ(e->Sekce, od(v, 4103, QStringLiteral("Sekce B"), QString()));
         }},
        {"irrigation pipe", kpZavlahaPotrubi, ZaznamPotrubi, spoj({hlava, {4103, 4107, 6101, 6191}}),
         [&](tProjekt &p, int v) {
             // Looks the pipe up by the class tZavlahaPotrubi0 and takes the default values from a
             // new tZavlahaPotrubi. The checks of the two leader switches are the opposite of
             // those for the sprinkler, as the file stores 0 and 1 here.
             auto *e = PrvniPrvek<tZavlahaPotrubi0>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tZavlahaPotrubi n(nullptr);
             EXPECT_DOUBLE_EQ(e->PrumerPotrubi, 0.5);
             EXPECT_EQ(e->Sekce, od(v, 4103, QStringLiteral("Sekce C"), n.Sekce));
             EXPECT_DOUBLE_EQ(e->Kota.x2, od(v, 4107, 1.3, n.Kota.x2));
             EXPECT_EQ(e->Kota.Zarovnani, od(v, 6191, uint8_t(3), n.Kota.Zarovnani));
             EXPECT_EQ(e->VynesenaKota, od(v, 4107, false, n.VynesenaKota));
             EXPECT_EQ(e->PotlacitKotu, od(v, 4107, true, n.PotlacitKotu));
             EXPECT_EQ(e->Neprichytavat[0], od(v, 6101, true, n.Neprichytavat[0]));
         }},
        {"picture", kpObrazekVProjektu, ZaznamObrazku, spoj({hlava, {4661, 4801, 4802, 4815, 5031, 5095}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tObrazekVProjektu>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tObrazekVProjektu n(nullptr);
             EXPECT_DOUBLE_EQ(e->Sirka, 8);
             EXPECT_DOUBLE_EQ(e->Vyska, 5);
             EXPECT_FALSE(e->KreslitRamecek);
             EXPECT_EQ(e->Prebarvit, od(v, 4801, true, n.Prebarvit));
             EXPECT_EQ(e->NovaBarvaBgra, od(v, 4801, Barva::PaletaBgra[17], n.NovaBarvaBgra));
             EXPECT_EQ(e->JasMaximalni, od(v, 4801, uint8_t(240), n.JasMaximalni));
             EXPECT_DOUBLE_EQ(e->ZadanaUprava, od(v, 4802, 90.0, n.ZadanaUprava));
             EXPECT_EQ(e->VlozenyObrazek.Soubor(), QStringLiteral("podklad.jpg"));
             EXPECT_EQ(e->VlozenyObrazek.ZadanaPuvodniSirka(), od(v, 5031, 640, 0));
             EXPECT_DOUBLE_EQ(e->ZadanyBod2.yy, od(v, 4815, 0.9, n.ZadanyBod2.yy));
             EXPECT_DOUBLE_EQ(e->ZadanaDelka, od(v, 4815, 12.5, n.ZadanaDelka));
         }},
        {"trellis", kpTrelaz, ZaznamTrelaze, spoj({hlava, {3361, 3370, 3631}}),
         [&](tProjekt &p, int v) {
             // The material isn't checked by the shared function, because a trellis before 3370
             // must get the scale 15 and not the one from the record. The texture number is
             // compared for every version.
             auto *e = PrvniPrvek<tTrelaz>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Vyska, 1.8);
             EXPECT_EQ(e->Material.TextInt, 7);
             EXPECT_EQ(e->Material.Meritko, v < 3370 ? 15 : 3);  // older trellises kept no scale
         }},
        {"pond", kpJezirko, ZaznamJezirka, spoj({hlava, sraf, {3352, 3361, 3393, 3631}}),
         [&](tProjekt &p, int v) {
             // The limits of the pond and of the stream differ by one version. A pond uses its
             // stored material from 3393 and a stream from 3392, while older ones get texture 2 in
             // place of the 7 that the record holds.
             auto *e = PrvniPrvek<tJezirko>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Dosah, 0.2);
             if (v > 3392) material(*e->Material, v);
             else EXPECT_EQ(e->Material->TextInt, 2);  // older ponds take the water texture
             if (v > 3351) srafovani(e->Srafovani, v);
         }},
        {"stream", kpPotok, ZaznamPotoka, spoj({hlava, sraf, {3302, 3353, 3361, 3392, 3631}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPotok>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_DOUBLE_EQ(e->Sirka, 0.8);
             EXPECT_EQ(e->Neprichytavat[1], v > 3301);
             if (v >= 3392) material(*e->Material, v);
             else EXPECT_EQ(e->Material->TextInt, 2);  // older streams take the water texture
             if (v > 3352) srafovani(e->Srafovani, v);
         }},
        {"lamp", kpLampa, ZaznamLampy, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tLampa>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_EQ(e->Typ, 0);
             EXPECT_DOUBLE_EQ(e->Vyska, 3.2);
             EXPECT_DOUBLE_EQ(e->Prumer, 0.45);
             EXPECT_FALSE(e->Spodek);
         }},
        {"carousel", kpKolotoc, ZaznamKolotoce, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tKolotoc>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Prumer, 2.4);
             EXPECT_DOUBLE_EQ(e->vyska, 0.35);
             EXPECT_EQ(e->barva, 12);
             EXPECT_EQ(e->PocetStran, 9);
         }},
        {"parasol", kpSlunecnik, ZaznamSlunecniku, spoj({hlava, {3361, 3631}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tSlunecnik>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Vyska, 2.6);
             EXPECT_DOUBLE_EQ(e->Prumer, 2.8);
             EXPECT_DOUBLE_EQ(e->SklonStrechy, 25);
             EXPECT_EQ(e->PocetStran, 6);
             EXPECT_DOUBLE_EQ(e->VyskaVolanu, 0.2);
             EXPECT_DOUBLE_EQ(e->PrumerSloupku, 0.07);
             EXPECT_DOUBLE_EQ(e->VyskaPodstavce, 0.09);
             EXPECT_DOUBLE_EQ(e->PrumerPodstavce, 0.7);
             EXPECT_TRUE(e->KulatyPodstavec);
             for (const tMaterial *m : {&e->MaterialSlunecniku, &e->MaterialSloupku, &e->MaterialPodstavce})
                 material(*m, v);
         }},
        {"flag", kpPraporek, ZaznamPraporku, spoj({hlava, {3361, 3631}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPraporek>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->VyskaTyce, 2.7);
             EXPECT_DOUBLE_EQ(e->PrumerTyce, 0.02);
             EXPECT_DOUBLE_EQ(e->VyskaPraporku, 0.35);
             EXPECT_DOUBLE_EQ(e->SirkaPraporku, 0.55);
             material(e->MaterialTyce, v);
             material(e->MaterialPraporku, v);
             EXPECT_DOUBLE_EQ(e->NadZemi, 0.4);
         }},
        {"pergola", kpPergola, ZaznamPergoly, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPergola>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             ASSERT_EQ(e->DejPocetBodu(0), 4);
             EXPECT_DOUBLE_EQ(e->DejBodCary(0, 2).v.xx, 3);
             EXPECT_DOUBLE_EQ(e->Vyska, 2.2);
             EXPECT_EQ(e->BarvaStrechy, 5);
             EXPECT_EQ(e->BarvaKonstrukce, 11);
         }},
        {"plant arch", kpObloukProRostliny, ZaznamObloukuProRostliny, spoj({hlava, {3361, 3631}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tObloukProRostliny>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Sirka, 1.4);
             EXPECT_DOUBLE_EQ(e->Hloubka, 0.5);
             EXPECT_DOUBLE_EQ(e->VyskaStran, 1.6);
             EXPECT_DOUBLE_EQ(e->VyskaOblouku, 0.7);
             EXPECT_DOUBLE_EQ(e->PrumerVodorovnychPricek, 0.006);
             EXPECT_EQ(e->PocetVnitrnichTrubek, 3);
             EXPECT_DOUBLE_EQ(e->VzdalenostPricek, 0.35);
             for (const tMaterial *m : {&e->MaterialKrajnichTrubek, &e->MaterialVnitrnichTrubek, &e->MaterialPricek})
                 material(*m, v);
         }},
        {"slope hatching", kpSrafovaniSvahu, ZaznamSrafovaniSvahu, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tSrafovaniSvahu>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             ASSERT_EQ(e->DejPocetCar(), 2);
             EXPECT_DOUBLE_EQ(e->DejBodCary(1, 1).v.yy, 2);
             EXPECT_DOUBLE_EQ(e->DlouheSrafyProcent, 80);
             EXPECT_DOUBLE_EQ(e->DlouheSrafyMaxDelka, 3.5);
             EXPECT_DOUBLE_EQ(e->KratkeSrafyProcent, 30);
             EXPECT_DOUBLE_EQ(e->KratkeSrafyMaxDelka, 1.5);
             EXPECT_DOUBLE_EQ(e->RozestupDlouhychSraf, 1.25);
             EXPECT_FALSE(e->ZobrazitHorniKrivku);
             EXPECT_TRUE(e->ZobrazitDolniKrivku);
         }},
        {"3D picture", kpVlozenyObrazek3D, ZaznamObrazku3D, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tVlozenyObrazek3D>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->Vyska, 1.9);
             EXPECT_DOUBLE_EQ(e->Sirka, 1.1);
             EXPECT_FALSE(e->ZachovatProporce);
             EXPECT_FALSE(e->PotlacitPudorysPriTisku);
             EXPECT_FALSE(e->OtacetKPozorovateli);
             EXPECT_DOUBLE_EQ(e->NezobrazovatPresOdklon, 35);
             EXPECT_DOUBLE_EQ(e->NadZemi, 0.3);
             EXPECT_EQ(e->ObrazekInterniId, 4);
         }},
        {"Herold playground item", kpVlozenyPrvekDxf_Herold,
         [](int v) { return ZaznamVyrobku(v, QStringLiteral("Herold")); }, spoj({hlava, {6104}}),
         vyrobek(static_cast<tVlozenyPrvekDxf_Herold *>(nullptr), QStringLiteral("Herold"))},
        {"Saternus playground item", kpVlozenyPrvekDxf_Saternus,
         [](int v) { return ZaznamVyrobku(v, QStringLiteral("Saternus")); }, spoj({hlava, {6104}}),
         vyrobek(static_cast<tVlozenyPrvekDxf_Saternus *>(nullptr), QStringLiteral("Saternus"))},
        {"measuring line", kpMerickaPrimka, ZaznamMerickePrimky, spoj({hlava, {6013}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tMerickaPrimka>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_DOUBLE_EQ(e->KonecX, 12);
             EXPECT_DOUBLE_EQ(e->KonecY, 5);
             EXPECT_EQ(e->Nazev, QStringLiteral("MP 1"));
             EXPECT_FALSE(e->Polarni);
             EXPECT_EQ(e->Pismo, QStringLiteral("Arial"));
             EXPECT_DOUBLE_EQ(e->VelikostPisma, 0.45);
             EXPECT_EQ(e->CaraHlavni, 3);
             EXPECT_EQ(e->CaraVedlejsi, 1);
             EXPECT_EQ(e->PocetDesetinnychMist, v > 6012 ? 4 : 2);
             ASSERT_EQ(e->PocetBoduMerickePrimky(), 2);
             EXPECT_EQ(e->DejBodMerickePrimky(1)->Poznamka, QStringLiteral("bod 2"));
             EXPECT_DOUBLE_EQ(e->DejBodMerickePrimky(1)->Y, -1);
         }},
        {"cadastral parcel", kpRuianParcela, ZaznamParcely, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tRuianParcela>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             ASSERT_EQ(e->DejPocetBodu(0), 4);
             EXPECT_DOUBLE_EQ(e->DejBodCary(0, 2).v.yy, 7);
         }},
        {"SHP underlay", kpVlozenyPodkladShp, ZaznamPodkladuShp, spoj({hlava, {5074}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tVlozenyPodkladShp>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_EQ(e->Soubor, QStringLiteral("sítě.shp"));
             EXPECT_EQ(e->PoznamkaKPodkladu, QStringLiteral("vodovod"));
             EXPECT_FALSE(e->Zobrazit2D);
             EXPECT_TRUE(e->Zobrazit3D);
             EXPECT_DOUBLE_EQ(e->PosunY, -20);
             EXPECT_DOUBLE_EQ(e->Rotace, 15);
             EXPECT_EQ(e->Barva2DBgra, Barva::PaletaBgra[22]);
             EXPECT_EQ(e->Barva3DBgra, Barva::PaletaBgra[23]);
             EXPECT_EQ(e->SymbolBodu, 2);
             EXPECT_EQ(e->SymbolBodu2DVelikostPx, 9);
             EXPECT_DOUBLE_EQ(e->SymbolBodu3DVelikostM, 0.75);
             EXPECT_EQ(e->KodovaniZnakuVDbf, 1);
         }},
        {"attached map", kpPripojenaMapa, ZaznamPripojeneMapy, {3381, 4900, 5090},
         [&](tProjekt &p, int v) {
             // This check runs on a second project, filled from the element list alone, since the
             // map is dropped when a whole project opens. For files before 3381 the stored colour
             // 24 is passed over and palette colour 1 is expected.
             auto *e = PrvniPrvek<tPripojenaMapa>(p);
             ASSERT_NE(e, nullptr);
             EXPECT_DOUBLE_EQ(e->x, 3);
             EXPECT_DOUBLE_EQ(e->Vyska, 80);
             EXPECT_EQ(e->Soubor, QStringLiteral("mapa.pcx"));
             EXPECT_EQ(e->Komentar, QStringLiteral("katastr"));
             EXPECT_DOUBLE_EQ(e->Meritko, 500);
             EXPECT_DOUBLE_EQ(e->Zoom, 150);
             EXPECT_EQ(e->xDPI, 300);
             EXPECT_EQ(e->yTotal, 800);
             EXPECT_EQ(e->BituNaPixel, 8);
             EXPECT_FALSE(e->Zobrazit);  // a map is never shown as it is read
             // Before version 3.38.1 maps were always drawn inverted in palette colour 1.
             EXPECT_EQ(e->Inverze, v < 3381);
             EXPECT_EQ(e->BarvaBgra, Barva::PaletaBgra[v < 3381 ? 1 : 24]);
             EXPECT_EQ(e->PruhlednaCerna, v < 3381 ? tPripojenaMapa(nullptr).PruhlednaCerna : false);
             EXPECT_EQ(e->Typ, 0);
         },
         tMisto::Plan, {}, true},
        {"perspective view", kpPohledPerspektiva, [](int v) { return ZaznamPohledu(v, true); },
         spoj({hlava, {330, 3343, 4704, 5096, 6272}}),
         [&](tProjekt &p, int v) {
             // The view data hold changes of their own: following the terrain from 3343 and the
             // colour of the fog from 5096, where white takes the place of palette colour 0. The
             // side ratio of the window is 0 when the file has none.
             auto *e = PrvniPrvek<tPohledPerspektiva>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_EQ(e->Jmeno, QStringLiteral("Od domu"));
             EXPECT_EQ(e->PoradiVSeznamu, v >= 4704 ? 3 : 0);
             EXPECT_DOUBLE_EQ(e->DataPohledu->StredX, 6);
             EXPECT_DOUBLE_EQ(e->DataPohledu->StredY, 7);
             EXPECT_EQ(e->DataPohledu->VyskaDleTerenu, v >= 3343);
             EXPECT_DOUBLE_EQ(e->DataPohledu->Horizont(), 50);
             EXPECT_DOUBLE_EQ(e->DataPohledu->ZornyUhel(), 60);
             EXPECT_EQ(e->DataPohledu->MlhaObj->Hustota, 50);
             EXPECT_EQ(e->DataPohledu->MlhaObj->BarvaBgra, v >= 5096 ? 0xFFFFFFFFu : Barva::PaletaBgra[0]);
             EXPECT_DOUBLE_EQ(e->DelkaSipky, 4.5);
             EXPECT_DOUBLE_EQ(e->PomerOkna, v >= 6272 ? 1.6 : 0);
         }},
        {"axonometric view", kpPohledAxonometrie, [](int v) { return ZaznamPohledu(v, false); },
         spoj({hlava, {326, 4704}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPohledAxonometrie>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_EQ(e->Jmeno, QStringLiteral("Shora"));
             EXPECT_EQ(e->PoradiVSeznamu, v >= 4704 ? 3 : 0);
             EXPECT_DOUBLE_EQ(e->DataPohledu->StredY, 7);
             EXPECT_DOUBLE_EQ(e->DataPohledu->Nadhled(), 40);
             EXPECT_DOUBLE_EQ(e->DataPohledu->RezDelka, 3);
             EXPECT_DOUBLE_EQ(e->DelkaSipky, 4.5);
         }},
        {"terrain section", kpPrurezTerenem, ZaznamPrurezu, spoj({hlava, {4671}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tPrurezTerenem>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tPrurezTerenem n(nullptr);
             EXPECT_EQ(e->Oznaceni, QStringLiteral("A"));
             EXPECT_EQ(e->Pismo, od(v, 4671, QStringLiteral("Arial"), n.Pismo));
             EXPECT_DOUBLE_EQ(e->VelikostPisma, od(v, 4671, 2.2, n.VelikostPisma));
         }},
        {"frame", kpRamec, ZaznamRamce, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tRamec>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_EQ(e->Nazev, QStringLiteral("Výřez 1"));
             EXPECT_DOUBLE_EQ(e->Sirka, 30);
             EXPECT_DOUBLE_EQ(e->Vyska, 20);
         }},
        {"irregular frame", kpRamecNepravidelny, ZaznamNepravidelnehoRamce, hlava,
         [&](tProjekt &p, int v) {
             auto *e = PrvniPrvek<tRamecNepravidelny>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             EXPECT_EQ(e->Nazev, QStringLiteral("Výřez 2"));
             ASSERT_EQ(e->DejPocetBodu(0), 3);
         }},
        // The layout with its plan area, on both sides of the changes of either record and of
        // the project's own records (the layers, the grid, the drawing settings) that every
        // file holds.
        {"print area in a layout", kpOblastTiskuVTisku, ZaznamOblastiTisku,
         spoj({hlava, {306, 3502, 4610, 5078, 5221, 5237, 6015, 6151, 6251},
               {256, 270, 4602, 4611, 5079, 6089, 6171, 6172},
               {227, 228, 229, 254, 260, 265, 266, 278, 330, 3303, 3322, 3323, 3324, 3331, 3332, 3354, 3355, 3501,
                3533, 3630, 3662, 4035, 4112, 4501, 4502, 4504, 4825, 5012, 5022, 5023, 5051, 5082, 5083, 6046,
                6077, 6088, 6224}}),
         [&](tProjekt &p, int v) {
             // Two sets of defaults are needed, one for the layout and one for the area in it. The
             // test has already made sure that the project holds exactly one layout, so taking
             // index 0 here is allowed.
             const tRozvrzeniTisku nove(nullptr);
             const tOblastTiskuVTisku nova(nullptr);
             auto *rt = dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni[0]);
             ASSERT_NE(rt, nullptr);
             pudorys(*rt, v, 0, 0);
             EXPECT_EQ(rt->Nazev, QStringLiteral("Výkres A3"));
             EXPECT_EQ(rt->Sirka, Currency::ZCelych(420));
             EXPECT_FALSE(rt->TisknoutRamecek);
             EXPECT_EQ(rt->RamecekBarvaBgra, Barva::PaletaBgra[3]);
             EXPECT_EQ(rt->HraniceA4BarvaBgra, Barva::PaletaBgra[4]);
             EXPECT_EQ(rt->ZobrazithraniceA4, v >= 270 ? false : nove.ZobrazithraniceA4);
             EXPECT_EQ(rt->MinPravy, Currency::ZCelych(10));
             EXPECT_EQ(rt->PresahY, Currency::ZCelych(6));
             EXPECT_EQ(rt->PresahZnackyBarvaBgra, Barva::PaletaBgra[5]);
             EXPECT_EQ(rt->ZobrazitPrvkyVykresu, v >= 256 ? false : nove.ZobrazitPrvkyVykresu);
             // The layout's own visible layers: their numbers.
             EXPECT_EQ(rt->ViditelneVrstvyPouzit, v >= 4602);
             if (v >= 4602) {
                 // The layout's own layers are 1 and 3, whereas its print area has 1 and 4. The
                 // last number tells whether the two lists were mixed up.
                 ASSERT_EQ(rt->ViditelneVrstvy.Count(), 2);
                 EXPECT_EQ(rt->ViditelneVrstvy.Items(0), 1);
                 EXPECT_EQ(rt->ViditelneVrstvy.Items(1), 3);
             }
             EXPECT_EQ(rt->Poradi, v >= 6171 ? 5 : nove.Poradi);
             EXPECT_EQ(rt->Oznaceno, v >= 6172);
             EXPECT_EQ(rt->BarevneOdliseni, v >= 6089 ? 214 : nove.BarevneOdliseni);
             auto *o = PrvniVRozvrzeni<tOblastTiskuVTisku>(p);
             ASSERT_NE(o, nullptr);
             pudorys(*o, v, -40, 30);
             EXPECT_DOUBLE_EQ(o->Meritko, 250);
             EXPECT_EQ(o->TypMeritka, v >= 5221 ? tTypMeritka(1) : nova.TypMeritka);
             EXPECT_DOUBLE_EQ(o->VyskaMm, v >= 5221 ? 80 : nova.VyskaMm);
             EXPECT_EQ(o->CisloRamce, 7);
             EXPECT_EQ(o->BarvaRameckuBgra, Barva::PaletaBgra[6]);
             EXPECT_EQ(o->TisknoutRastr, v >= 306 ? false : nova.TisknoutRastr);
             EXPECT_EQ(o->TisknoutWms, v >= 4610 ? false : nova.TisknoutWms);
             EXPECT_EQ(o->TisknoutDxf, v >= 6151 ? false : nova.TisknoutDxf);
             EXPECT_EQ(o->Obsah, v >= 3502 ? 2 : nova.Obsah);
             EXPECT_EQ(o->ViditelneVrstvyPouzit, v >= 5221);
             if (v >= 5221) {
                 ASSERT_EQ(o->ViditelneVrstvy.Count(), 2);
                 EXPECT_EQ(o->ViditelneVrstvy.Items(0), 1);
                 EXPECT_EQ(o->ViditelneVrstvy.Items(1), 4);
             }
             EXPECT_EQ(o->TisknoutCislovaniRostlin, v >= 5237 ? false : nova.TisknoutCislovaniRostlin);
             EXPECT_EQ(o->PozadiBarvaBgra, v >= 6015 ? 0x80FFFFFFu : nova.PozadiBarvaBgra);
             EXPECT_EQ(o->TisknoutSrafovani, v >= 6251 ? 2 : nova.TisknoutSrafovani);
         },
         tMisto::Rozvrzeni, {kpRozvrzeniTisku}},
        {"3D view in a layout", kpPohledVTisku, ZaznamPohleduVTisku, spoj({hlava, {4591}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniVRozvrzeni<tPohledVTisku>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             EXPECT_EQ(e->CisloPohledu, 68);
             EXPECT_FALSE(e->Ramecek);
             EXPECT_TRUE(e->TisknoutBezPozadi);
             EXPECT_TRUE(e->DodrzetMeritkoAxon);
             EXPECT_DOUBLE_EQ(e->Sirka, 160);
             EXPECT_DOUBLE_EQ(e->Vyska, 90);
             EXPECT_EQ(e->VlastniMesic, v >= 4591 ? 7 : 0);
         },
         tMisto::Rozvrzeni},
        {"plant legend in a layout", kpVlozenaLegenda, ZaznamLegendy, spoj({hlava, {6001, 6074}}),
         [&](tProjekt &p, int v) {
             // Part 2 of the legend has the height 200 and the y 10, from 100 * 2 and 5 * 2.
             // Reading the part that isn't first also proves that the three numbers of the first
             // one were read.
             auto *e = PrvniVRozvrzeni<tVlozenaLegenda>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 1);
             const tVlozenaLegenda n(nullptr);
             ASSERT_EQ(e->Casti.size(), 2u);
             EXPECT_DOUBLE_EQ(e->Casti[1].Vyska, 200);
             EXPECT_DOUBLE_EQ(e->Casti[1].PoziceY, 10);
             EXPECT_EQ(e->PolozkyPismo, QStringLiteral("Arial"));
             EXPECT_DOUBLE_EQ(e->PolozkyRadkovaniProcent, 110);
             EXPECT_EQ(e->HlavniNadpisText, QStringLiteral("Rostliny"));
             EXPECT_EQ(e->HlavniNadpisPismo, QStringLiteral("Tahoma"));
             EXPECT_DOUBLE_EQ(e->HlavniNadpisMezeraPod, 3);
             EXPECT_EQ(e->PozadiBarvaBgra, 0xFFFFFFFFu);
             EXPECT_EQ(e->VnejsiOkrajBarvaBgra, v >= 6001 ? 0xFF102030u : 0u);
             EXPECT_DOUBLE_EQ(e->VnejsiOkrajSirka, od(v, 6001, 2.0, n.VnejsiOkrajSirka));
             EXPECT_EQ(e->Natoceni, 1);
             EXPECT_DOUBLE_EQ(e->SirkySloupcu[5], 16);
             EXPECT_EQ(e->NadpisySloupcu[2], QStringLiteral("sloupec 3"));
             // The file holds 1, 0, 1, 0, 1, 0 for the allowed columns and 6 to 1 for their order.
             // Another list of six ones stands before them, so a list read one place too early
             // would give all true here.
             EXPECT_EQ(e->PovoleneSloupce, (std::array<bool, 6>{true, false, true, false, true, false}));
             EXPECT_EQ(e->PoradiSloupcu, (std::array<int32_t, 6>{6, 5, 4, 3, 2, 1}));
             EXPECT_EQ(e->RostlinyVLegende, tRostlinyVLegende(1));
             EXPECT_TRUE(e->ZahrnoutIVykacene);
             EXPECT_FALSE(e->ZahrnoutKategorie[2]);
             EXPECT_TRUE(e->ZahrnoutKategorie[3]);
             EXPECT_FALSE(e->TisknoutNazvyKategorii);
             EXPECT_TRUE(e->TisknoutRamecky);
             EXPECT_FALSE(e->TisknoutNadpisySloupcu);
             EXPECT_EQ(e->ZkratkaKusu, QStringLiteral("ks"));
             EXPECT_EQ(e->PotlacitNulove, od(v, 6074, false, n.PotlacitNulove));
         },
         tMisto::Rozvrzeni},
        {"terrain section in a layout", kpPrurezTerenemVTisku, ZaznamPrurezuVTisku,
         spoj({hlava, {6005, 6006, 6007, 6008, 6009}}),
         [&](tProjekt &p, int v) {
             auto *e = PrvniVRozvrzeni<tPrurezTerenemVTisku>(p);
             ASSERT_NE(e, nullptr);
             pudorys(*e, v, 1, 2);
             const tPrurezTerenemVTisku n(nullptr);
             EXPECT_EQ(e->CisloPrurezuTerenem, 70);
             EXPECT_DOUBLE_EQ(e->Sirka, 140);
             EXPECT_DOUBLE_EQ(e->Vyska, 60);
             EXPECT_EQ(e->PozadiBarvaBgra, od(v, 6007, 0xFFEEEEEEu, n.PozadiBarvaBgra));
             EXPECT_DOUBLE_EQ(e->VnejsiOkrajSirka, od(v, 6007, 1.5, n.VnejsiOkrajSirka));
             EXPECT_EQ(e->Ramecek, od(v, 6007, false, n.Ramecek));
             // Two references are declared in one line, the parameters that were read and the
             // defaults of a new section. Each of the fields below starts at 6006, 6008 or 6009,
             // according to the version that put it in the record.
             const tTerenPrurezParametryZobrazeni &r = e->Parametry, &d = n.Parametry;
             EXPECT_DOUBLE_EQ(r.VnitrniOkraj, od(v, 6006, 4.0, d.VnitrniOkraj));
             EXPECT_DOUBLE_EQ(r.MeritkoDelka, od(v, 6006, 500.0, d.MeritkoDelka));
             EXPECT_DOUBLE_EQ(r.VelikostPisma, od(v, 6006, 2.4, d.VelikostPisma));
             EXPECT_EQ(r.BarvaPismaBgra, od(v, 6008, 0xFF0000FFu, d.BarvaPismaBgra));
             EXPECT_EQ(r.Nadpis, od(v, 6008, QStringLiteral("Řez *"), d.Nadpis));
             EXPECT_EQ(r.NadpisZarovnani, od(v, 6009, uint8_t(2), d.NadpisZarovnani));
             EXPECT_EQ(r.PopisSklonVProcentech, od(v, 6006, QStringLiteral("popis 5"), d.PopisSklonVProcentech));
             EXPECT_EQ(r.HlavniCaraBarvaBgra, od(v, 6006, 0xFF00FF00u, d.HlavniCaraBarvaBgra));
             EXPECT_EQ(r.OstatniCaryBarvaBgra, od(v, 6008, 0xFF00FFFFu, d.OstatniCaryBarvaBgra));
             EXPECT_EQ(r.ZobrazitDelkyUseku, od(v, 6006, true, d.ZobrazitDelkyUseku));
             EXPECT_EQ(r.ZobrazitVyskuNaKoncich, od(v, 6006, false, d.ZobrazitVyskuNaKoncich));
         },
         tMisto::Rozvrzeni},
        {"terrain", kpTeren, ZaznamTerenu,
         {241, 259, 263, 264, 267, 268, 328, 3501, 3503, 4503, 4621, 4622, 4631, 4900, 5091, 6004, 6012, 6142, 6143},
         [&](tProjekt &p, int v) {
             // The terrain is checked against its own defaults, not against those of an element in
             // the plan, as it has a head of its own without a position.
             ASSERT_EQ(p.Teren.Count(), 1);
             auto *t = dynamic_cast<tTeren *>(p.Teren[0]);
             ASSERT_NE(t, nullptr);
             const tTeren n(nullptr);
             EXPECT_EQ(t->IdPrvku(), 90);
             EXPECT_EQ(t->Nazev, QStringLiteral("Svah"));
             EXPECT_DOUBLE_EQ(t->ChceMinZ, -2);
             EXPECT_DOUBLE_EQ(t->ChceMaxZ, 3);
             // The range widens to the points; the zero's altitude of older files goes to the
             // drawing.
             EXPECT_DOUBLE_EQ(t->MinZ, -2);
             EXPECT_DOUBLE_EQ(t->MaxZ, 3.5);
             EXPECT_DOUBLE_EQ(p.Vykres.NadmorskaVyskaNuly, v <= 6141 ? 245 : 310);
             EXPECT_DOUBLE_EQ(t->LastZ, od(v, 263, 1.25, n.LastZ));
             EXPECT_DOUBLE_EQ(t->KrokVrstevnic, 0.25);
             if (v >= 264) {
                 EXPECT_EQ(t->BarvyListy[1].Index, 127);
                 EXPECT_EQ(t->BarvyListy[2].B, 32);
             } else {
                 EXPECT_EQ(t->BarvyListy[1].Index, VychoziBarvyListy()[1].Index);
             }
             EXPECT_EQ(t->PrvkyPrevadetBarvy, od(v, 259, false, n.PrvkyPrevadetBarvy));
             EXPECT_EQ(t->PrvkyBarvaNejsvetlejsiBgra, od(v, 259, Barva::PaletaBgra[31], n.PrvkyBarvaNejsvetlejsiBgra));
             EXPECT_EQ(t->Zobrazit2D.ZobrazitPrvkyVykresu, od(v, 259, false, n.Zobrazit2D.ZobrazitPrvkyVykresu));
             EXPECT_EQ(t->Zobrazit2D.ZobrazitBody, od(v, 259, false, n.Zobrazit2D.ZobrazitBody));
             EXPECT_EQ(t->Zobrazit2D.ZobrazitMrizku, od(v, 267, true, n.Zobrazit2D.ZobrazitMrizku));
             EXPECT_EQ(t->Zobrazit2D.ZobrazitVykopy, od(v, 3501, true, n.Zobrazit2D.ZobrazitVykopy));
             EXPECT_EQ(t->Zobrazit2D.ZobrazitPoznamkuBodu, od(v, 4621, true, n.Zobrazit2D.ZobrazitPoznamkuBodu));
             // The 3D switches are compared with the opposite of the 2D ones. Points are off in 2D
             // and on in 3D, the grid on in 2D and off in 3D, so a set used for both views would
             // fail.
             EXPECT_EQ(t->Zobrazit3D.ZobrazitBody, od(v, 328, true, n.Zobrazit3D.ZobrazitBody));
             EXPECT_EQ(t->Zobrazit3D.ZobrazitMrizku, od(v, 328, false, n.Zobrazit3D.ZobrazitMrizku));
             EXPECT_EQ(t->BarvaVrstevniceBgra, od(v, 268, Barva::PaletaBgra[32], n.BarvaVrstevniceBgra));
             EXPECT_EQ(t->BarvaVrstevniceZvyraznenaBgra,
                       v >= 6012 ? Barva::PaletaBgra[33] : v >= 268 ? Barva::PaletaBgra[32] : n.BarvaVrstevniceZvyraznenaBgra);
             EXPECT_EQ(t->BarvaDulUsecky3DBgra, od(v, 268, Barva::PaletaBgra[36], n.BarvaDulUsecky3DBgra));
             EXPECT_EQ(t->BarvaTerenBezeZmenyBgra, od(v, 3503, Barva::PaletaBgra[39], n.BarvaTerenBezeZmenyBgra));
             EXPECT_DOUBLE_EQ(t->KrokCarVykopu, od(v, 3503, 0.125, n.KrokCarVykopu));
             EXPECT_EQ(t->VyskyPismo, od(v, 4622, QStringLiteral("Tahoma"), n.VyskyPismo));
             EXPECT_EQ(t->VyskyTucne, od(v, 4622, true, n.VyskyTucne));
             EXPECT_DOUBLE_EQ(t->PoznamkyVelikost, od(v, 4622, 1.75, n.PoznamkyVelikost));
             EXPECT_EQ(t->PoznamkyKurziva, od(v, 4622, true, n.PoznamkyKurziva));
             EXPECT_EQ(t->TloustkaVrstevnicZvyraznena, od(v, 6012, uint8_t(7), n.TloustkaVrstevnicZvyraznena));
             EXPECT_EQ(t->ZvyrazneniVrstevnicPo, od(v, 6012, 5, n.ZvyrazneniVrstevnicPo));
             // Its points, edges and triangle.
             std::vector<tBodTerenu *> body;
             std::vector<tUseckaTerenu *> usecky;
             std::vector<tTrojuhelnikTerenu *> troj;
             // Sorts the objects by their class into three lists and keeps the order they have in
             // the terrain. The checks below depend on this order, since body[2] has to be the
             // point with number 93.
             for (int i = 0; i < t->Prvky.Count(); ++i) {
                 tObjektHT *e = t->Prvky[i];
                 if (auto *b = dynamic_cast<tBodTerenu *>(e)) body.push_back(b);
                 if (auto *u = dynamic_cast<tUseckaTerenu *>(e)) usecky.push_back(u);
                 if (auto *r = dynamic_cast<tTrojuhelnikTerenu *>(e)) troj.push_back(r);
             }
             ASSERT_EQ(body.size(), 3u);
             ASSERT_EQ(usecky.size(), 3u);
             // Files of version 2.40 and before kept no corners of a triangle: the edges close
             // it again.
             ASSERT_EQ(troj.size(), 1u);
             EXPECT_EQ(body[2]->IdPrvku(), 93);
             EXPECT_EQ(body[2]->CisloBodu, v > 6142 ? 13 : 0);
             EXPECT_DOUBLE_EQ(body[1]->X, 10);
             EXPECT_DOUBLE_EQ(body[2]->Y, 8);
             EXPECT_DOUBLE_EQ(body[2]->Z, 3.5);
             EXPECT_TRUE(body[2]->Pomocny);
             EXPECT_FALSE(body[0]->Pomocny);
             EXPECT_EQ(body[0]->SeznamHran.Count(), 2);
             EXPECT_EQ(body[1]->Poznamka, v > 4502 ? QStringLiteral("bod 2") : QString());
             EXPECT_EQ(usecky[1]->b1, 92);
             EXPECT_EQ(usecky[1]->b2, 93);
             EXPECT_EQ(usecky[0]->Vyhladit, v > 4630);
             EXPECT_FALSE(usecky[1]->Vyhladit);
             // Works on a sorted copy, because the corners may come in any order: from the file in
             // one case and from the closed edges in the other. The number 97 is compared only
             // where the corners were stored.
             std::array<int32_t, 3> rohy = troj[0]->Body;
             std::sort(rohy.begin(), rohy.end());
             EXPECT_EQ(rohy, (std::array<int32_t, 3>{91, 92, 93}));
             if (v > 240) EXPECT_EQ(troj[0]->IdPrvku(), 97);
         },
         tMisto::Teren, {kpBodTerenu, kpUseckaTerenu, kpTrojuhelnikTerenu}},
    };
    // Every kind the program registers has its row: the kind table of the code, each entry
    // with the constructor its subsystem registered.
    {
        // Compares two sets of kinds: those that have a row, with the additional kinds a row
        // carries, and those in the program's table. A new kind without a row fails here even
        // though every existing row passes.
        std::set<int> sRadkem;
        for (const tDruh &d : druhy) {
            sRadkem.insert(d.kod);
            sRadkem.insert(d.dalsiKody.begin(), d.dalsiKody.end());
        }
        int pocet = 0;
        const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
        // Collects all the missing kinds before anything is compared, so that one run names every
        // one of them. A kind without a constructor and a kind without a row are separate lists,
        // because the first calls for a registration in the fixture and the second for a row.
        QStringList bezKonstruktoru, bezRadku;
        for (int i = 0; i < pocet; ++i) {
            const QString druh = QStringLiteral("%1 (%2, %3)").arg(QString::fromUtf8(tabulka[i].Nazev),
                                                                   QString::fromUtf8(tabulka[i].Trida)).arg(tabulka[i].Kod);
            if (!KodyPrvku::NajdiKonstruktor(tabulka[i].Kod)) bezKonstruktoru << druh;
            if (!sRadkem.count(tabulka[i].Kod)) bezRadku << druh;
        }
        EXPECT_EQ(bezKonstruktoru, QStringList()) << "kinds whose registration this test does not install";
        EXPECT_EQ(bezRadku, QStringList()) << "registered kinds without a row";
    }
    const tSlozka slozka;
    // One path serves all the files. The name has a space and letters with diacritics, so such
    // paths are tested with every file.
    const QString soubor = slozka.Soubor(QStringLiteral("starý projekt.prj"));
    int radku = 0;
    for (const tDruh &d : druhy) {
        // Today's version as well: the record as the program writes it now.
        std::vector<int> verze{kAktualniVerze};
        std::vector<int> zmeny = d.zmeny;
        // The first row also stands on both sides of each version that changed the windows.
        if (&d == &druhy.front()) zmeny.insert(zmeny.end(), {222, 224, 277, 300, 322, 330, 5011});
        for (int z : zmeny) {
            // A combined version counts tenths after 330: 330 is followed by 3301.
            verze.push_back(z == 3301 ? 330 : z - 1);
            verze.push_back(z);
        }
        // The versions have to be sorted before unique, which removes only neighbours that are
        // equal. Two changes next to each other, such as 3361 and 3362, would otherwise have 3361
        // read twice.
        std::sort(verze.begin(), verze.end());
        verze.erase(std::unique(verze.begin(), verze.end()), verze.end());
        for (int v : verze) {
            if (v > 330 && v < 3301) continue;
            SCOPED_TRACE(testing::Message() << d.druh << " of version " << v);
            ++radku;
            // The file's plant table names the plant the planted kinds hold: the databank's
            // plant 2.
            // A fresh file each time: a file cut short and written again is flushed to the disk.
            QFile::remove(soubor);
            const QByteArray zaznam = d.zaznam(v);
            tCastiSouboru casti;
            // For a layout the code written is that of the layout, since d.kod belongs to the item
            // inside it, which the builder has already wrapped. For a terrain d.kod is the right
            // code itself. The number of records goes before the bytes in both.
            if (d.misto == tMisto::Rozvrzeni) casti = {1, tBajty{}.i16(kpRozvrzeniTisku).raw(zaznam).b, 0, {}};
            if (d.misto == tMisto::Teren) casti = {0, {}, 1, tBajty{}.i16(d.kod).raw(zaznam).b};
            // The windows have to come after the two lines above, because those assign all the
            // parts anew and would wipe out windows set earlier.
            casti = OknaSouboru(v, casti);
            // The fixture's window reader is used for every file, so the forms of the previous
            // file are removed before the next one is read.
            cteniOken.Formulare.clear();
            const bool vPlanu = d.misto == tMisto::Plan;
            ZapisSoubor(soubor, SouborProjektu(v, vPlanu ? 1 : 0, vPlanu ? tBajty{}.i16(d.kod).raw(zaznam).b : QByteArray(),
                                               {{2, ZkusebniRostliny()[2]}}, casti));
            // A new project for each file, so that nothing from the previous version can stand in
            // for a field this one lacks. It gets the name of the file before reading.
            tProjekt p;
            p.NazevSouboru = soubor;
            // Created before the file is read, so that it catches the questions asked while it
            // opens. The recorded texts are compared below.
            tZaznamDialogu dialogy;
            TOknoSouboru m(soubor);
            try {
                p.Get(m, false);
            } catch (const ExHortana &e) {
                // An error of the program's own kind is recorded as a failure of this version and
                // the loop goes on with the next. The project is only partly read at that point,
                // so none of the checks below may run.
                ADD_FAILURE() << e.Zprava().toStdString();
                continue;
            }
            // Only the offer to remove the plant a file without its plant table named.
            const bool bezTabulky =
                v <= 236 && (d.kod == kpRostlina || d.kod == kpSkupina || d.kod == kpRadovaVysadba || d.kod == kpKvetina);
            // Files up to 236 hold the number of a plant without a table that names it. Exactly
            // one message is expected for the kinds listed, each of which has a plant in its
            // record at that age. The flower bed isn't among them because its record has no plant
            // before 3391.
            if (bezTabulky) {
                EXPECT_EQ(dialogy.Texty().size(), 1);
                for (const QString &t : dialogy.Texty()) EXPECT_TRUE(t.contains(QStringLiteral("nejsou ve Vaší databance"))) << t.toStdString();
            } else {
                EXPECT_EQ(dialogy.Texty(), QStringList());
            }
            // A record read past or short of its end throws every later section off.
            EXPECT_EQ(m.Position(), m.Size());
            // Every window the file holds comes back with its kind, view, state and frame.
            std::vector<const tOknoVSouboru *> okna;
            for (const tOknoVSouboru &o : kOknaVSouboru)
                if (v >= o.od) okna.push_back(&o);
            EXPECT_EQ(p.Okna().size(), okna.size());
            // Goes up to the shorter of the two lists. A wrong number of windows is then reported
            // by the line above, and the windows that are there are still compared without reading
            // past the end.
            for (size_t i = 0; i < std::min(okna.size(), p.Okna().size()); ++i) {
                SCOPED_TRACE(testing::Message() << "window " << i + 1);
                const tOknoVSouboru &c = *okna[i];
                auto *f = dynamic_cast<tCtenyFormular *>(p.Okna()[i]);
                ASSERT_NE(f, nullptr);
                const tOkno &o = f->Okno();
                EXPECT_EQ(f->Kod, tCteniOken::Kod(c.typ));
                // The number of a window is its position counted from 1, as OknaSouboru gave it.
                EXPECT_EQ(o.CisloOkna, int32_t(i + 1));
                EXPECT_EQ(o.Info.fTypOkna, c.typ);
                EXPECT_DOUBLE_EQ(o.Meritko, c.meritko);
                EXPECT_DOUBLE_EQ(f->Platno.PosunX, c.posunX);
                EXPECT_DOUBLE_EQ(f->Platno.PosunY, c.posunY);
                EXPECT_EQ(f->Stav.Stav, c.stav);
                EXPECT_EQ(f->Stav.Meze, c.meze);
                if (c.typ == toRozvrzeniTisku) EXPECT_EQ(o.Info.fRozvrzeniTiskuId, 77);
                if (c.typ == toTeren) EXPECT_EQ(o.Info.fTerId, 78);
                if (c.typ == toAxonometrie) {
                    ASSERT_NE(o.Info.fAxonometrie_ParAxonObj, nullptr);
                    EXPECT_DOUBLE_EQ(o.Info.fAxonometrie_ParAxonObj->StredX, 4.5);
                    EXPECT_DOUBLE_EQ(o.Info.fAxonometrie_ParAxonObj->StredY, -2);
                    EXPECT_DOUBLE_EQ(o.Info.fAxonometrie_ParAxonObj->Nadhled(), 55);
                }
                if (c.typ == toPerspektiva) {
                    // Versions before 322 kept no view with the window: it opens at the default one.
                    ASSERT_NE(o.Info.fPerspektiva_ParPerspObj, nullptr);
                    // Files of 300 to 321 have the perspective window without its view, and the
                    // expected centre is then 0, 0 in place of 3, 7. The object with the view must
                    // exist either way.
                    EXPECT_DOUBLE_EQ(o.Info.fPerspektiva_ParPerspObj->StredX, v >= 322 ? 3 : 0);
                    EXPECT_DOUBLE_EQ(o.Info.fPerspektiva_ParPerspObj->StredY, v >= 322 ? 7 : 0);
                }
            }
            // A row that stops early must leave the other kinds checked.
            const int vPlanuCteno = p.VsechnyPrvky.Count(), rozvrzeni = p.Rozvrzeni.Count(), tereny = p.Teren.Count();
            if (d.odstranenPriOtevreni) {
                EXPECT_EQ(vPlanuCteno, 0);
                // Reads the same record again into an empty project, through the element list
                // alone, so that the values can be checked before the opening would drop the
                // element. The stream holds a count of 1, the kind code and the record, as the
                // list has them in a file.
                tProjekt q;
                TMemoryStream seznam(tBajty{}.i32(1).i16(d.kod).raw(zaznam).b);
                {
                    // The version being read has to be set by hand here, because there is no file
                    // header to take it from. It is set for the inner block only, so the checks
                    // after it and the next file aren't affected.
                    tCtiVerzi cti(v);
                    q.VsechnyPrvky.Get(seznam);
                }
                EXPECT_EQ(seznam.Position(), seznam.Size());
                d.over(q, v);
                continue;
            }
            // Exactly one of the three counts may be 1, the one of the place the row names. The
            // checks of the row take the first layout or terrain without asking, so a wrong count
            // must stop this version here.
            if (vPlanuCteno != (vPlanu ? 1 : 0) || rozvrzeni != (d.misto == tMisto::Rozvrzeni ? 1 : 0) ||
                tereny != (d.misto == tMisto::Teren ? 1 : 0)) {
                ADD_FAILURE() << vPlanuCteno << " elements, " << rozvrzeni << " layouts, " << tereny << " terrains read";
                continue;
            }
            projekt(p, v);
            d.over(p, v);
        }
    }
    // Fails when no file was read at all, for example with an empty table, in which case the loops
    // would pass without checking anything.
    EXPECT_GT(radku, 0);
}

// A file of 403.4 kept the project's own textures (two blocks, empty here) before the switch that
// says whether they are kept was stored (403.5): it opens whole whatever the user's defaults for
// new projects say of that switch, and a file of 403.5 goes by its own switch.
TEST_F(StareProjektyTest, AFileOfTheVersionBeforeTheTextureSwitchOpensWhateverTheUsersDefault) {
    // Two folders are kept apart: one stands for the program's data folder with the user's
    // defaults and the other holds the project file.
    const tSlozka data, projekty;
    const QString predtim = SlozkaDat;
    // Puts the global data folder back when the test ends, also when an ASSERT leaves it early. It
    // holds a reference, so the saved path has to be declared before it and is then destroyed
    // after it.
    struct tZpet {
        const QString &slozka;
        ~tZpet() { SlozkaDat = slozka; }
    } zpet{predtim};
    SlozkaDat = data.Cesta();
    const QString soubor = projekty.Soubor(QStringLiteral("zídka.prj"));
    // Four files in all: each of the two versions is opened with the default switched on and off.
    // The version before the switch has to open with both.
    for (const int v : {4034, 4035}) {
        for (const bool vychozi : {true, false}) {
            SCOPED_TRACE(testing::Message() << "version " << v << ", textures kept by default " << vychozi);
            // The user's defaults for new projects, as the drawing settings save them.
            tVykres nastaveni;
            nastaveni.VlastniTexturyUlozit = vychozi;
            // The defaults must be on the disk before the project below is created, because the
            // project takes them over at that moment.
            nastaveni.SaveToFile(data.Soubor(tVykres::NazevSouboruVychozichNastaveni()));
            QFile::remove(soubor);
            ZapisSoubor(soubor, SouborProjektu(v, 1, tBajty{}.i16(kpZidka).raw(ZaznamZidky(v)).b));
            tProjekt p;
            // Makes sure that the default just saved did reach the new project. Without this check
            // both rounds could run with the same value and the test would pass without testing
            // the switch.
            ASSERT_EQ(p.Vykres.VlastniTexturyUlozit, vychozi);
            p.NazevSouboru = soubor;
            tZaznamDialogu dialogy;
            TOknoSouboru m(soubor);
            EXPECT_NO_THROW(p.Get(m, false));
            EXPECT_EQ(dialogy.Texty(), QStringList());
            // If the reader went by the user's default and skipped the texture blocks, or looked
            // for blocks that aren't there, the position would be off and the file wouldn't end
            // where it should.
            EXPECT_EQ(m.Position(), m.Size());
            auto *z = PrvniPrvek<tZidka>(p);
            ASSERT_NE(z, nullptr);
            // The height of the wall shows that the element was read properly, since it would be
            // lost if the reader were off before it.
            EXPECT_DOUBLE_EQ(z->VyskaNaZacatku, 0.8);
            // 403.5 stored its switch off.
            if (v == 4035) EXPECT_FALSE(p.Vykres.VlastniTexturyUlozit);
        }
    }
}
