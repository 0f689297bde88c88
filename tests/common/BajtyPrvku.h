#pragma once
// The element records of earlier project versions written byte by byte: the plan element's
// head, a polyline, a material, a hatching and a plant block as a file of a given combined
// version holds them.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "core/Barva.h"
#include "core/Verze.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ZapisBajtu.h"
#include "project/Vykres.h"

// Bytes of one element record as a file of the combined version v holds them.
struct tBajtyPrvku {
    int v;
    tBajty b;
    // A stream string: 8-bit Windows-1250 before the program's strings became Unicode.
    tBajtyPrvku &str(const QString &s) {
        if (v < kVerzeUnicode) b.ansi(s);
        else b.str(s);
        return *this;
    }
    // A colour: one byte of the old palette before version `od`, BGRA after.
    tBajtyPrvku &barva(int paleta, int od) {
        if (v < od) b.u8(paleta);
        else b.u32(Barva::PaletaBgra[paleta]);
        return *this;
    }
    // The plan element's head: id, layer, position, angle, line style, base, height above the
    // terrain, opacity.
    tBajtyPrvku &Pudorys(int id, double x, double y) {
        b.i32(id).i16(0);
        if (v <= 6003) b.u8(0);
        b.f64(x).f64(y).f64(0.5);
        b.u8(3);
        barva(9, 5089);
        if (v >= 6090) b.i32(5).hod(float(1.5));
        if (v > 268) b.f64(0.25);
        if (v > 3610) b.f64(0.75);
        if (v > 6053) b.hod(float(0.5));
        return *this;
    }
    // A polyline: the head, then one line of the given vertices, or two when a second is given
    // (a path's two edges).
    tBajtyPrvku &Lomenice(int id, std::initializer_list<std::pair<double, double>> body,
                          std::initializer_list<std::pair<double, double>> druha = {}) {
        Pudorys(id, 1, 2);
        b.i16(druha.size() ? 2 : 1);
        for (const auto &cara : {body, druha}) {
            if (!cara.size()) continue;
            b.i32(int32_t(cara.size())).i32(0xF003).f64(0.1).f64(-0.1);
            for (const auto &[x, y] : cara) b.f64(x).f64(y).u8(0);
        }
        return *this;
    }
    // A line style: thickness 2, palette colour 9 (BGRA from version `od`), later a kind and
    // its scale.
    tBajtyPrvku &Cara(int od) {
        b.u8(2);
        barva(9, od);
        if (v >= 6090) b.i32(0).hod(float(1));
        return *this;
    }
    // A material of no kind: nothing but its head.
    tBajtyPrvku &ZadnyMaterial() {
        b.u8(0).u8(0);
        if (v >= 3361) b.u8(1);
        if (v >= 3631) b.i16(0);
        return *this;
    }
    // A built-in texture 7 at scale 3 turned by 45 degrees.
    tBajtyPrvku &Material() {
        b.u8(2).u8(0);
        if (v >= 3361) b.u8(3);
        if (v >= 3631) b.i16(45);
        b.i16(7);
        if (v >= 3361) b.i16(10).u8(20).u8(30);
        return *this;
    }
    // A plain hatching (kind 0) at 30 degrees and scale 2.5.
    tBajtyPrvku &Srafovani() {
        b.u8(0);
        if (v > 6042) b.f64(30);
        else b.i16(30);
        b.f64(2.5);
        if (v > 4805) {
            b.u8(1);
            barva(12, 5093);
        }
        if (v > 4813) {
            b.u8(4);
            str(QString());
        }
        if (v > 6010) b.hod(float(0.75));
        if (v > 6172) b.u8(0).u8(0).u32(0).hod(float(1));
        return *this;
    }
    // The plant block: plant 2, age 12, height 850 cm, width 300 cm, the flags given (0x40 a
    // label leader, 0x08 an own outline), a note, ornamental value 3, the inventory code "A7",
    // price list 1, Spec 2.
    tBajtyPrvku &Rostlina(uint32_t par = 0) {
        b.i16(2).i16(12).i16(850).i16(300).i32(int32_t(par)).i16(4).i16(0).i16(0).u8(90);
        if (par & 0x40) {  // the label leader: its two points, its flags, later its alignment
            b.f64(0.5).f64(0.75).f64(2.5).f64(3.5).u8(1);
            if (v > 6190) b.u8(2);
        }
        if (v > 5040) b.f64(0);
        if (v > 6145) {  // the plant's own numbering style, switched off
            b.u8(0);
            str(QString());
            b.u32(0).u8(0).u8(0).u8(0).u8(0).u32(0).f64(0);
            str(QString());
        }
        if (v > 6193) b.u8(1).u8(1);
        else if (v > 6192) b.u8(1);
        str(QStringLiteral("poznámka"));
        if (par & 0x08) {  // its own outline: three points
            b.u8(3);
            for (int i = 1; i <= 10; ++i) b.u8(10 * i);
        }
        if (v > 4702) b.u8(1);
        b.u8(3);
        if (v < 4803) b.shortstr(QStringLiteral("A7"), 10);
        else str(QStringLiteral("A7"));
        b.u8(1).u8(2);
        if (v > 3325) b.i16(8).f64(0.6);
        if (v > 3381) {
            str(QStringLiteral("120"));
            str(QStringLiteral("2 m"));
            b.u8(1);
            str(QStringLiteral("zdravý"));
            str(QStringLiteral("řez"));
        }
        if (v > 4570) str(QStringLiteral("kůra"));
        if (v > 4572) Material();
        if (v > 4803) {
            str(QStringLiteral("5"));
            b.u8(1).u8(2).u8(3).u8(4).u8(5).u8(6);
            str(QStringLiteral("dobrá"));
            b.u8(2);
            if (v > 5253) b.u8(0);
            b.f64(49.5).f64(16.5);
            b.i32(0);  // no interventions
        }
        if (v > 6176) b.i32(0);  // no photographs
        return *this;
    }
    // The view data of a plan view or of the last perspective: its centre, height and turn,
    // fog, mode and photograph.
    // A window's own record (okno) held no fog before 330.
    tBajtyPrvku &DataPerspektivy(double x, double y, bool okno = false) {
        b.f64(x).f64(y).f64(1.8);
        if (v >= 3343) b.u8(1);
        b.f64(0).f64(0).f64(50).f64(60);
        if (!okno || v >= 330) {
            b.u8(0).i32(50);
            if (v >= 5096) b.i32(int32_t(0xFFFFFFFFu));
            else b.u8(0);
        }
        if (v >= 330) {
            b.u8(0).u8(0);
            str(QString());
            b.f64(54.5);
        }
        return *this;
    }
    // The view data of an axonometry: centre, turn, elevation, scale, later its cut (in a
    // window's own record (okno) from 330 on).
    tBajtyPrvku &DataAxonometrie(double x, double y, double nadhled, bool okno = false) {
        b.f64(x).f64(y).f64(30).f64(nadhled).f64(100);
        if (v >= (okno ? 330 : 326)) b.u8(0).f64(-10).f64(0).f64(10).f64(0).f64(3);
        return *this;
    }
    // A print layout named "Výkres A3", 420 by 297 mm, with palette colours 3, 4 and 5, margins
    // of 7 to 10 mm, its own visible layers 1 and 3 (from 460.2), no guide lines and the given
    // items (each its kind code and record); order 5, marked, colour coding 214 where stored.
    tBajtyPrvku &Rozvrzeni(int id, int pocetPrvku, const QByteArray &prvky) {
        Pudorys(id, 0, 0);
        str(QStringLiteral("Výkres A3"));
        b.hod(int64_t(4200000)).hod(int64_t(2970000));
        b.u8(0);
        barva(3, 5079);
        b.u8(1);
        barva(4, 5079);
        if (v >= 270) b.u8(0);
        for (int i = 7; i <= 10; ++i) b.hod(int64_t(i * 10000));
        b.u8(1).u8(2).hod(int64_t(40000)).hod(int64_t(60000)).u8(0);
        barva(5, 5079);
        b.u8(1);
        if (v >= 256) b.u8(0);
        if (v >= 4602) b.u8(1).i32(2).i32(1).i32(3);
        if (v >= 4611) b.i32(0);
        b.i32(pocetPrvku).raw(prvky);
        if (v >= 6171) b.i32(5);
        if (v >= 6172) b.u8(1);
        if (v >= 6089) b.u8(214);
        return *this;
    }
};

// The layers of every whole project file: the first plain, the others each with a value
// other than a new layer's (hidden, locked, asleep, their style, order and colour coding).
struct tVrstvaVSouboru {
    const char *Nazev;
    bool Viditelna, Zamcena, Uspana;
    uint8_t Tloustka, Barva;
    int32_t TypCary, Poradi;
    uint8_t Odliseni;
};
inline constexpr tVrstvaVSouboru VrstvyProjektu[] = {
    {"Prvky", true, false, false, 2, 9, 0, 0, 255},
    {"Stromy", false, false, false, 4, 12, 3, 2, 1},
    {"Cesty", true, true, false, 5, 14, 0, 1, 255},
    {"Popisy", true, false, true, 6, 16, 2, 3, 4},
};

// The sections of a project file that SouborProjektu writes empty unless given: print layouts,
// terrains and the open windows, each a count and the records (kind code and record each).
struct tCastiSouboru {
    int PocetRozvrzeni = 0;
    QByteArray Rozvrzeni;
    int PocetTerenu = 0;
    QByteArray Tereny;
    int PocetOken = 0;
    QByteArray Okna;
    // The text height of the plant-number labels as the version stores it.
    double VelikostPopisuCisel = 2.5;
};

// A whole project file of the combined version v as the program of that version wrote it:
// every section in its form of that version, empty where it is a list, one layer, the given
// element records (each its kind code and record) and the plant table naming the given plants
// (their index in the file, their databank record).
inline QByteArray SouborProjektu(int v, int pocetPrvku, const QByteArray &prvky,
                                 const std::vector<std::pair<int, tDrevina>> &rostliny = {},
                                 const tCastiSouboru &casti = {}) {
    tBajtyPrvku z{v, {}};
    tBajty &b = z.b;
    b.raw("PRJ\x1A");
    if (v <= 330) b.u16(v).u8(0);
    else b.u16(v / 10).u8(v % 10);
    b.u8(0).u8(0).u8(0);
    if (v >= 304) z.str(QStringLiteral("C:\\zahrady\\puvodni.prj"));            // 1: the stored name
    if (v >= 6053) {                                                           // 2: folders, UTF-16
        b.str(QString());
        if (v >= 6178) b.str(QString());
    }
    if (v >= 6176) z.str(QString());                                           // 3: photo folder
    // 4: grid: shown, not snapping, 2.5 m shifted by 0.3 and -0.4, later sizes told apart, its
    // print colours and dots, its lines, turned by 15 degrees, in front at opacity 0.6.
    b.u8(1).u8(0).f64(2.5);
    z.barva(12, 5082).barva(13, 5082);
    if (v < 6088) b.u8(0).u8(0);
    b.u8(5).f64(0.3).f64(-0.4);
    if (v >= 278) b.u8(1);
    if (v >= 330) {
        z.barva(20, 5082).barva(21, 5082);
        b.i16(250).i16(450);
    }
    if (v >= 6088) b.i16(100).i16(200);
    if (v >= 4501) b.f64(15);
    if (v >= 6077) b.u8(1).hod(float(0.6));
    // 5: drawing settings: plants aged 17 years, north at 12.5 degrees, 21 September, and from
    // the version that brings it each later switch the other way than a new project's.
    b.i16(85).u8(1).u8(0);
    if (v >= 3322) b.u8(1);
    b.i16(17).u8(1).u8(1).f64(12.5);
    if (v >= 227) {
        b.i16(21).i16(9).u8(0).u8(0).u8(1).u8(0).u8(1).u8(1).u8(0).u8(0);
        if (v >= 3303) b.u8(1);
        if (v >= 5012) b.u8(1);
        b.u8(0);
        if (v >= 3323) {
            z.barva(1, 5083);
            b.f64(1.5);
        }
        b.u8(0).u8(0);
        if (v >= 3332) b.u8(1);
        z.barva(71, 5083).barva(100, 5083);
        if (v >= 3331) b.u8(0);
        z.barva(116, 5083);
        if (v >= 3331) b.u8(1);
        b.u8(1).u8(0);
        if (v >= 228) b.u8(1).u8(0);
        if (v >= 229) b.u8(0);
        if (v >= 254) b.f64(75);
        if (v >= 6046) b.i32(3);
        else if (v >= 3354) b.u8(0);
        if (v >= 4825) b.u8(0);
        if (v >= 265) b.u8(1);
        if (v >= 3355) b.i16(0);
        if (v >= 3501) b.i16(0);
        if (v >= 3324)
            for (int i = 0; i < 3; ++i) b.u8(0).u8(0).u8(255);
        if (v >= 3533)
            for (int i = 1; i <= 40; ++i) b.i16(i);
        if (v >= 3630) z.ZadnyMaterial().ZadnyMaterial();
        if (v >= 3662) b.u8(0).i32(0);
        if (v >= 4035) b.u8(0);  // the project's own textures are not stored with it
        if (v >= 4112) b.i32(0).u8(0);
        if (v >= 4502) b.f64(49.2).f64(16.6).f64(310);
        if (v >= 4504) b.u8(souWgs84);
        if (v >= 5022) z.str(QStringLiteral("Poznámka k projektu"));
        if (v >= 5023) b.u8(0);
    }
    // 6: ornamental values: the switches and ten line styles.
    b.u8(0);
    if (v >= 6223) b.u8(1);
    for (int i = 0; i < 10; ++i) z.Cara(5089);
    if (v <= 5086) b.raw(QByteArray(40, '\0'));
    b.i32(0);                                                                  // 7: last window
    // 8: four layers (VrstvyProjektu), 9: the working layer 2.
    b.i32(int32_t(std::size(VrstvyProjektu)));
    for (const tVrstvaVSouboru &l : VrstvyProjektu) {
        if (v < 260) {
            b.shortstr(QString::fromUtf8(l.Nazev), 30).u8(l.Viditelna).u8(l.Zamcena).u8(l.Tloustka).u8(l.Barva);
            continue;
        }
        z.str(QString::fromUtf8(l.Nazev));
        b.u8(l.Viditelna).u8(l.Zamcena);
        if (v >= 6224) b.u8(l.Uspana);
        b.u8(l.Tloustka);
        z.barva(l.Barva, 5089);
        if (v >= 6090) b.i32(l.TypCary).hod(float(1.5));
        if (v >= 5051) b.i32(l.Poradi).u8(l.Odliseni);
    }
    if (v >= 266) b.i16(2);
    if (v >= 315)                                                              // 10: 7 materials
        for (int i = 0; i < 7; ++i) z.ZadnyMaterial();
    b.i32(pocetPrvku).raw(prvky);                                             // 11: the elements
    if (v >= 222) b.i32(casti.PocetRozvrzeni).raw(casti.Rozvrzeni);           // 12: print layouts
    if (v >= 224) b.i32(casti.PocetTerenu).raw(casti.Tereny);                  // 13: terrains
    b.i32(casti.PocetOken).raw(casti.Okna);                                    // 14: windows
    if (v >= 221) {                                                            // 15, 16: numbers
        b.i32(0).i32(0);
        b.u8(1).u8(1).i32(1);
        if (v < 4651) b.shortstr(QString(), 15).shortstr(QString(), 15);
        else if (v < 4694) z.str(QString()).str(QString());
        b.u8(0);
        if (v >= 6196) b.u8(1);
        b.u8(1);
        if (v < 4694) {
            for (int i = 0; i < 4; ++i) b.u8(0);
            b.f64(casti.VelikostPopisuCisel);
            if (v < 4651) b.shortstr(QStringLiteral("Arial"), 30);
            else z.str(QStringLiteral("Arial"));
        }
        b.u8(0).u8(0).u8(2).u8(1);
        if (v >= 5033) b.u8(1);
        b.u8(2).u8(0);
        if (v >= 6144) b.u8(0);
        b.u8(0);
        if (v <= 4650) b.u8(0).u8(0);
        if (v >= 4651) b.u8(0).u8(1);
        if (v >= 5032) b.u8(0);
        if (v >= 5223) b.u8(0);
        if (v >= 4694) {
            for (int i = 0; i < 2; ++i) {
                if (v <= 6144) b.u8(0).u8(0);
                b.u8(1);
                z.str(QString());
                z.barva(0, 5084);
                b.u8(0).u8(0).u8(0).u8(0);
                z.barva(0, 5086);
                b.f64(casti.VelikostPopisuCisel);
                z.str(QStringLiteral("Arial"));
            }
        }
        if (v >= 4696) b.i32(0);
    }
    if (v >= 4821) {                                                           // 17: tree survey
        b.u8(0);
        if (v >= 5236) b.i32(0);
    }
    if (v >= 252)                                                              // 18: shadows
        b.u8(2).u8(0).i16(12).i16(0).i16(50).i16(0).i16(15).i16(0).u8(0).i16(30).i16(2).raw(QByteArray(10, '\0'));
    if (v >= 4611) b.i32(0);                                                   // 19: guide lines
    if (v >= 4810) b.u8(1).u8(1).u8(1).u8(1);                                  // 20: snapping
    if (v >= 225) {                                                            // 21: legend
        if (v < 4612) b.raw(QByteArray(7, '\0'));
        b.u8(0).u8(0).u8(2);
        if (v >= 3304) b.u8(1);
        if (v >= 3364) b.u8(1);
        if (v >= 4121) b.u8(1).u8(1).u8(1);
        if (v >= 6073) b.u8(0);
        if (v >= 4121) b.u8(0);
        if (v >= 4673) {
            b.u8(0).u8(1).u8(1).u8(1);
            for (int i = 0; i < 9; ++i) b.u8(1);
            b.u8(2).i32(5).i32(1).f64(20);
        }
        if (v >= 4691) b.i32(0);
        if (v >= 4692) b.i32(0);
        if (v >= 5030) z.str(QStringLiteral("Arial"));
    }
    if (v >= 3581) {                                                           // 22: budget basis
        b.raw(QByteArray(8, '\0'));
        if (v >= 4113) b.u8(0);
        b.i32(0).u8(0);
    }
    if (v >= 5098) b.raw(QByteArray(7, '\0')).u32(0xFFD0D0D0u).u32(0xFF000000u).str(QStringLiteral("X"));  // 23
    if (v >= 5101) b.u8(0).u8(0);                                              // 24: element list
    if (v >= 3305) {                                                           // 25: DXF underlays
        if (v > 6196) b.u8(1);
        b.i32(0);
    }
    if (v >= 4504) b.u8(1).i32(0);                                             // 26: map services
    if (v >= 4881) b.u8(1);                                                    // 27
    if (v >= 4005) {                                                           // 28: pins
        for (int i = 0; i < 3; ++i) b.u8(0).u8(0);
        if (v >= 6192) b.u8(0).i32(0);
    }
    if (v >= 4108) {                                                           // 29: irrigation labels
        b.u8(1).u8(1).u8(0).u8(0);
        if (v >= 4693) b.u8(0);
        if (v >= 6105) {
            b.u8(0);
            z.Srafovani();
        }
        b.u8(1).u8(0).u8(0);
        z.str(QStringLiteral("Arial"));
        b.f64(2.5);
        if (v >= 4109) b.u8(0).i32(0);
    }
    if (v >= 4571) z.str(QString());                                           // 30: last mulch
    if (v >= 237) {                                                            // 31: plant table
        b.u16(903).i32(int32_t(rostliny.size()));
        for (const auto &[index, d] : rostliny) {
            b.i32(index).i16(d.Cislo & 0x7FFF).i16(d.Zadal & 0x7FFF);
            if (v > 3393) b.raw(QByteArray(reinterpret_cast<const char *>(&d), sizeof d));
        }
    }
    if (v == 4034) b.u8(0).u8(0);  // 32: no textures of its own, from 403.5 on as the switch says
    if (v >= 255) b.i32(0);                                                    // 33: category lines
    if (v >= 277) z.DataAxonometrie(0, 0, 30);                                // 34: last axonometry
    if (v >= 3305) z.DataPerspektivy(0, 0);                                    // 35: last perspective
    if (v >= 5024) b.u8(0);                                                    // 36
    if (v >= 4705) b.i32(0).u8(0).u8(0).f64(5);                                // 37 to 39
    if (v >= 6181) b.hod(float(0.6)).hod(float(0.6));                          // 40
    if (v >= 3395) b.u8(0);                                                    // 41
    return b.b;
}
