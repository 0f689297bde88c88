/*
 * Stores the plain records field by field, moves vertex runs in bulk and performs the text match
 * of a search. Put and Get of a type must list the same fields in the same order, since nothing in
 * the stream marks them. A vertex run is read by first asking VrcholyVPameti for a view of the
 * bytes; only when it gives nullptr does CtiVrcholy copy the run in pieces.
 */
#include "core/SpolecneTypy.h"

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/Stream.h"

void tBod::Put(TStream &s) const {
    WriteValues(s, xx, yy);
}
void tBod::Get(TStream &s) {
    ReadValuesStrict(s, xx, yy);
}

void tBodFlt::Put(TStream &s) const {
    WriteValues(s, xx, yy);
}
void tBodFlt::Get(TStream &s) {
    ReadValuesStrict(s, xx, yy);
}

void tBod3::Put(TStream &s) const {
    WriteValues(s, xx, yy, zz);
}
void tBod3::Get(TStream &s) {
    ReadValuesStrict(s, xx, yy, zz);
}

void tVrchol::Put(TStream &s) const {
    WriteValues(s, xx, yy, zp);
}
void tVrchol::Get(TStream &s) {
    ReadValuesStrict(s, xx, yy, zp);
}

void tBodCary::Put(TStream &s) const {
    v.Put(s);
    WriteValue(s, kat);
}
void tBodCary::Get(TStream &s) {
    v.Get(s);
    kat = ReadValueStrict<uint8_t>(s);
}

void PutVrcholy(TStream &s, const tVrchol *vrcholy, int count) {
    if (count <= 0) return;
    // One buffer, one write: runs of thousands of vertices are common.
    QByteArray buf(qsizetype(count) * tVrchol::kVelikostVSouboru, Qt::Uninitialized);
    char *p = buf.data();
    for (int i = 0; i < count; ++i) {
        // Packed records do not keep doubles aligned: the second vertex starts at byte 17 and its
        // yy at byte 25. Copying bytes works at any address.
        std::memcpy(p, &vrcholy[i].xx, 8);
        std::memcpy(p + 8, &vrcholy[i].yy, 8);
        p[16] = static_cast<char>(vrcholy[i].zp);
        p += tVrchol::kVelikostVSouboru;
    }
    s.WriteBuffer(buf.constData(), buf.size());
}


const unsigned char *VrcholyVPameti(TStream &s, int32_t count) {
    // This check must come first, because GetVrcholy sizes its vector from count afterwards
    // without another test.
    CheckCount(s, count, tVrchol::kVelikostVSouboru);
    return s.PohledVPameti(int64_t(count) * tVrchol::kVelikostVSouboru);
}

void CtiVrcholy(TStream &s, int32_t count, tVrchol *cil) {
    // Element lists read hundreds of thousands of short runs: streams that are not in memory
    // are read through a buffer on the stack, so the vector is the only allocation.
    constexpr int kKus = 240;
    unsigned char buf[kKus * tVrchol::kVelikostVSouboru];
    for (int32_t od = 0; od < count; od += kKus) {
        // A count of 500 is read as 240, 240 and 20 vertices, while cil runs on across the pieces.
        const int k = std::min<int32_t>(kKus, count - od);
        // Decode from the returned pointer, not from buf.
        const unsigned char *p = CtiBajty(s, buf, int64_t(k) * tVrchol::kVelikostVSouboru);
        for (int i = 0; i < k; ++i, p += tVrchol::kVelikostVSouboru, ++cil) {
            std::memcpy(&cil->xx, p, 8);
            std::memcpy(&cil->yy, p + 8, 8);
            cil->zp = p[16];
        }
    }
}

std::vector<tVrchol> GetVrcholy(TStream &s, int32_t count) {
    std::vector<tVrchol> r;
    GetVrcholy(s, count, r);
    return r;
}

void tDalsiParametryPrvku::Init() {
    VlozitZeSchranky = false;
    // Gives up this record's share; the object is destroyed only if no other shared_ptr holds it.
    TmpObject.reset();
    PuvodniSirkaMm = 0;
    PuvodniVyskaMm = 0;
    NenastavovatSouradnice = false;
}

void tDalsiParametryPrvku::Clear() {
    TmpObject.reset();
    Init();
}

void tNajitTextData::Init() {
    HledanyText.clear();
    RozlisovatMalaAVelka = false;
    HledatText = true;
    HledatInventarizacniKody = true;
}

void tNajitTextData::PripravNaHledani() {
    // Call again after changing the text or the case switch, because VyhovujeHledani compares with
    // this stored form but reads the switch anew. Ignoring case, "Dub" is kept as "DUB".
    HledanyTextPripraveny = RozlisovatMalaAVelka ? HledanyText : QLocale::system().toUpper(HledanyText);
}

bool tNajitTextData::VyhovujeHledani(const QString &text) const {
    if (HledanyTextPripraveny.isEmpty()) return false;
    // The same locale's upper-casing as in the preparation, so both sides are folded alike.
    const QString t = RozlisovatMalaAVelka ? text : QLocale::system().toUpper(text);
    return t.contains(HledanyTextPripraveny);
}
