/*
 * Keeps the placement of a plan element: it writes and reads its record, copies it, turns it about
 * a point, aligns it in a rectangle and imports an older layout. Put and the newer branch of Get
 * share one packed byte layout, so their field order must change together. Elements flagged
 * parBezUhlu keep their angle through SetU and rotation, though Get and Assign still overwrite it.
 */
#include "project/PrvekPudorysu.h"

#include <cmath>
#include <cstring>

#include "core/Stream.h"
#include "core/Verze.h"

void tPrvekPudorysu::SetU(double u) {
    if (!(Param() & parBezUhlu)) Uhel = u;
}

void tPrvekPudorysu::Put(TStream &s) const {
    // The fixed record in one write, the mirror of the read below: a project writes hundreds
    // of thousands of them, and every stream call costs more than the copying.
    unsigned char b[kVelikostZakladnihoZaznamu + 24 + tCaraBgra::kVelikostVSouboru + 20];
    unsigned char *p = b;
    auto dej = [&p](const auto &pole) {
        std::memcpy(p, &pole, sizeof pole);
        p += sizeof pole;
    };
    dej(fIdPrvku);
    dej(int16_t(Vrstva));
    dej(X);
    dej(Y);
    dej(Uhel);
    dej(CaraBgra.Tloustka);
    dej(CaraBgra.BarvaBgra);
    dej(CaraBgra.TypCary);
    dej(CaraBgra.TypCaryMeritko);
    dej(Base);
    dej(NadTerenem);
    dej(Kryti);
    // 6 bytes of id and layer, 24 for three doubles, 13 of line style, 20 for two doubles and a
    // float: 63 in all. A field added here needs its vezmi at the same position in Get.
    static_assert(sizeof b == 6 + 24 + 13 + 20);
    s.WriteBuffer(b, p - b);
}

void tPrvekPudorysu::Get(TStream &s) {
    const int32_t v = ReadVersion();
    if (v >= 6090) {
        // Every field is stored in its current form: one read for the whole fixed record.
        unsigned char b[kVelikostZakladnihoZaznamu + 24 + tCaraBgra::kVelikostVSouboru + 20];
        const unsigned char *p = CtiBajty(s, b, sizeof b);
        auto vezmi = [&p](auto &pole) {
            std::memcpy(&pole, p, sizeof pole);
            p += sizeof pole;
        };
        vezmi(fIdPrvku);
        // The copy length is the size of the destination, so the layer passes through a two-byte
        // local to consume exactly what Put wrote.
        int16_t vrstva;
        vezmi(vrstva);
        Vrstva = vrstva;
        vezmi(X);
        vezmi(Y);
        vezmi(Uhel);
        vezmi(CaraBgra.Tloustka);
        vezmi(CaraBgra.BarvaBgra);
        vezmi(CaraBgra.TypCary);
        vezmi(CaraBgra.TypCaryMeritko);
        vezmi(Base);
        vezmi(NadTerenem);
        vezmi(Kryti);
        return;
    }
    tObjektHT::Get(s);
    X = ReadValueStrict<double>(s);
    Y = ReadValueStrict<double>(s);
    Uhel = ReadValueStrict<double>(s);
    CaraBgra.Get(s);
    // Fields that a record is too old to hold are not read and keep the values the object already
    // had.
    if (v > 268) Base = ReadValueStrict<double>(s);
    if (v > 3610) NadTerenem = ReadValueStrict<double>(s);
    if (v > 6053) Kryti = ReadValueStrict<float>(s);
}

bool tPrvekPudorysu::JeVlozeniPovoleno(tTypOkna okno) const {
    return okno == toPudorys || okno == toRozvrzeniTisku;
}

void tPrvekPudorysu::Assign(const tObjektHT *zdroj) {
    if (!zdroj) return;
    tObjektHT::Assign(zdroj);
    const auto *z = dynamic_cast<const tPrvekPudorysu *>(zdroj);
    // A source of another class has handed over only its tObjektHT part by now.
    if (!z) return;
    X = z->X;
    Y = z->Y;
    Uhel = z->Uhel;
    CaraBgra = z->CaraBgra;
    Base = z->Base;
    NadTerenem = z->NadTerenem;
    Kryti = z->Kryti;
}

void tPrvekPudorysu::Select(tPlatno *, bool vybrat) {
    const uint8_t s = vybrat ? 1 : 0;
    if (Sel != s) Sel = s;
}

// The insertion point always turns by rotUhel about the centre; absolutne only decides whether the
// angle is replaced or added to.
void tPrvekPudorysu::XXRotate(double rotSx, double rotSy, double rotUhel, bool absolutne) {
    const double c = std::cos(rotUhel), sn = std::sin(rotUhel);
    const double dx = X - rotSx, dy = Y - rotSy;
    X = rotSx + dx * c - dy * sn;
    Y = rotSy + dx * sn + dy * c;
    if (Param() & parBezUhlu) return;
    Uhel = absolutne ? rotUhel : Uhel + rotUhel;
    constexpr double dvePi = 2 * M_PI;
    // Beyond one spare turn either way, whole turns are dropped first: 5π is 2.5 turns, leaving
    // 0.5, so π. Nearer angles skip the rounding to float, and the single correction below brings
    // them into 0 to 2π.
    if (Uhel < -dvePi || Uhel >= 2 * dvePi) {
        const float podil = float(Uhel / dvePi);
        Uhel = double(podil - std::trunc(podil)) * dvePi;
    }
    if (Uhel < 0)
        Uhel += dvePi;
    else if (Uhel >= dvePi)
        Uhel -= dvePi;
}

// On each axis the first flag set wins, left before centre before right. With x1 = 0, okrajH = 10
// and a box starting at 25, dx is -15.
void tPrvekPudorysu::ZarovnejPrvekVRozvrzeni(bool vlevo, bool naStred, bool vpravo, bool nahore, bool uprostred,
                                             bool dole, double okrajH, double okrajV, double x1, double y1,
                                             double x2, double y2) {
    if (!(vlevo || naStred || vpravo || nahore || uprostred || dole)) return;
    // The box must be up to date before its edges are read below.
    PripravObalku();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    double dx = 0, dy = 0;
    if (vlevo)
        dx = x1 + okrajH - Obalka.x1;
    else if (naStred)
        dx = (x1 + x2 - Obalka.x2 - Obalka.x1) / 2;
    else if (vpravo)
        dx = x2 - okrajH - Obalka.x2;
    // Y grows upwards, so the top edge is the larger y2.
    if (nahore)
        dy = y2 - okrajV - Obalka.y2;
    else if (uprostred)
        dy = (y1 + y2 - Obalka.y2 - Obalka.y1) / 2;
    else if (dole)
        dy = y1 + okrajV - Obalka.y1;
    if (std::abs(dx) <= 1e-6 && std::abs(dy) <= 1e-6) return;
    // Move takes the new insertion point, not a shift, hence the offset is added to X and Y.
    Move(X + dx, Y + dy);
}

void tPrvekPudorysu::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    SetIdPrvku(ReadValueStrict<uint16_t>(s));
    Vrstva = ReadValueStrict<uint8_t>(s);
    // Read only to step over the value, so that the coordinates follow.
    ReadValueStrict<uint16_t>(s);
    X = ReadValueStrict<int16_t>(s) * info.mul;
    // The old vertical axis runs the other way: a stored 100 with mul 0.5 becomes -50.
    Y = -ReadValueStrict<int16_t>(s) * info.mul;
}
