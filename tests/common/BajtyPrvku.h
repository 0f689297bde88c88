#pragma once
// The element records of earlier project versions written byte by byte: the plan element's
// head, a polyline, a material, a hatching and a plant block as a file of a given combined
// version holds them.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/Barva.h"
#include "core/Verze.h"
#include "plantdb/ZapisBajtu.h"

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
    // A polyline: the head, then one line of the given vertices.
    tBajtyPrvku &Lomenice(int id, std::initializer_list<std::pair<double, double>> body) {
        Pudorys(id, 1, 2);
        b.i16(1).i32(int32_t(body.size())).i32(0xF003).f64(0.1).f64(-0.1);
        for (const auto &[x, y] : body) b.f64(x).f64(y).u8(0);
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
};
