#include "core/SpolecneTypy.h"

#include <QLocale>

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
        std::memcpy(p, &vrcholy[i].xx, 8);
        std::memcpy(p + 8, &vrcholy[i].yy, 8);
        p[16] = static_cast<char>(vrcholy[i].zp);
        p += tVrchol::kVelikostVSouboru;
    }
    s.WriteBuffer(buf.constData(), buf.size());
}

std::vector<tVrchol> GetVrcholy(TStream &s, int32_t count) {
    CheckCount(s, count, tVrchol::kVelikostVSouboru);
    std::vector<tVrchol> r(static_cast<size_t>(count));
    if (count == 0) return r;
    QByteArray buf(qsizetype(count) * tVrchol::kVelikostVSouboru, Qt::Uninitialized);
    s.ReadBuffer(buf.data(), buf.size());
    const char *p = buf.constData();
    for (auto &v : r) {
        std::memcpy(&v.xx, p, 8);
        std::memcpy(&v.yy, p + 8, 8);
        v.zp = static_cast<uint8_t>(p[16]);
        p += tVrchol::kVelikostVSouboru;
    }
    return r;
}

void tDalsiParametryPrvku::Init() {
    VlozitZeSchranky = false;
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
    HledanyTextPripraveny = RozlisovatMalaAVelka ? HledanyText : QLocale::system().toUpper(HledanyText);
}

bool tNajitTextData::VyhovujeHledani(const QString &text) const {
    if (HledanyTextPripraveny.isEmpty()) return false;
    const QString t = RozlisovatMalaAVelka ? text : QLocale::system().toUpper(text);
    return t.contains(HledanyTextPripraveny);
}
