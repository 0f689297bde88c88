/*
 * Holds the fill settings of an area and the list of recently used ones. A setting can be reset,
 * made a solid colour, merged or compared, and is stored as a bare record whose layout depends on
 * the version of the file around it. The list keeps its newest setting in front, drops older ones
 * that compare equal, and stores its settings through that same record, behind a tagged header in
 * its file.
 */
#include "project/SrafovaniVPudorysu.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"

namespace {
// The tolerance grows with the smaller angle but never falls below 1e-12: at 45 degrees it is
// 4.5e-11, so 45 and 45.00000000001 count as equal.
bool UhelStejny(double a, double b) {
    return std::abs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::abs(a), std::abs(b)));
}
bool KrytiStejne(float a, float b) { return std::abs(a - b) < 1e-5f; }
} // namespace

// The constructor runs this too, so a field that an older record lacks keeps the value set here.
void tSrafovaniVPudoryseObj::Nuluj() {
    Typ = tsZadne;
    NazevSrafy.clear();
    Cara = 1;
    UhelSrafDeg = 0;
    Meritko = 1.0;
    VlastniBarva = false;
    BarvaBgra = 0xFF000000u;
    Kryti = 1.0f;
    PodlozeniPouzit = false;
    PodlozeniVlastniBarva = false;
    PodlozeniBarvaBgra = 0xFF000000u;
    PodlozeniKryti = 1.0f;
}

void tSrafovaniVPudoryseObj::NastavPlneSrafovani() {
    Nuluj();
    Typ = tsPlne;
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvu(TAlphaColor barva, float kryti) {
    Nuluj();
    Typ = tsPlne;
    VlastniBarva = true;
    BarvaBgra = barva;
    Kryti = std::clamp(kryti, 0.0f, 1.0f);
}

// The colour is packed with full alpha, as transparency is carried by kryti: 255, 128, 0 becomes
// 0xFFFF8000.
void tSrafovaniVPudoryseObj::NastavPlnouBarvuRGB(uint8_t r, uint8_t g, uint8_t b, float kryti) {
    NastavPlnouBarvu(0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b, kryti);
}

void tSrafovaniVPudoryseObj::Assign(const tSrafovaniVPudoryseObj *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

// Any difference counts, also in the last digits: a value the dialog then takes for all of
// them (written where the two agree) would overwrite an element's own.
void tSrafovaniVPudoryseObj::Kombinuj(const tSrafovaniVPudoryseObj &a, const tSrafovaniVPudoryseObj &b) {
    // Where a and b agree, this object keeps its own value, which need not be theirs: with Meritko
    // 3 here, 1 and 1 leave 3, while 1 and 2 give 2.
    if (a.Typ != b.Typ) Typ = b.Typ;
    if (a.NazevSrafy != b.NazevSrafy) NazevSrafy = b.NazevSrafy;
    if (a.Cara != b.Cara) Cara = b.Cara;
    if (a.UhelSrafDeg != b.UhelSrafDeg) UhelSrafDeg = b.UhelSrafDeg;
    if (a.Meritko != b.Meritko) Meritko = b.Meritko;
    if (a.VlastniBarva != b.VlastniBarva) VlastniBarva = b.VlastniBarva;
    if (a.BarvaBgra != b.BarvaBgra) BarvaBgra = b.BarvaBgra;
    if (a.Kryti != b.Kryti) Kryti = b.Kryti;
    if (a.PodlozeniPouzit != b.PodlozeniPouzit) PodlozeniPouzit = b.PodlozeniPouzit;
    if (a.PodlozeniVlastniBarva != b.PodlozeniVlastniBarva) PodlozeniVlastniBarva = b.PodlozeniVlastniBarva;
    if (a.PodlozeniBarvaBgra != b.PodlozeniBarvaBgra) PodlozeniBarvaBgra = b.PodlozeniBarvaBgra;
    if (a.PodlozeniKryti != b.PodlozeniKryti) PodlozeniKryti = b.PodlozeniKryti;
}

bool tSrafovaniVPudoryseObj::JeOdlisne(const tSrafovaniVPudoryseObj *j) const {
    if (!j || j->Typ != Typ || Typ == tsZadne) return true;
    // A stored colour counts only when it is in use: two settings without an own colour match even
    // if BarvaBgra differs.
    const bool barvaStejna = VlastniBarva == j->VlastniBarva && (!VlastniBarva || BarvaBgra == j->BarvaBgra);
    if (Typ == tsVzor) {
        if (NazevSrafy != j->NazevSrafy || Cara != j->Cara || !UhelStejny(UhelSrafDeg, j->UhelSrafDeg) ||
            Meritko != j->Meritko || !barvaStejna || !KrytiStejne(Kryti, j->Kryti) ||
            PodlozeniPouzit != j->PodlozeniPouzit)
            return true;
        if (PodlozeniPouzit &&
            (PodlozeniVlastniBarva != j->PodlozeniVlastniBarva ||
             (PodlozeniVlastniBarva && PodlozeniBarvaBgra != j->PodlozeniBarvaBgra) ||
             !KrytiStejne(PodlozeniKryti, j->PodlozeniKryti)))
            return true;
        return false;
    }
    // A solid fill is compared by colour and opacity alone; pattern name, line, angle, scale and
    // underlay are ignored.
    if (Typ == tsPlne) return !(barvaStejna && KrytiStejne(Kryti, j->Kryti));
    return false;
}

tCaraBgra tSrafovaniVPudoryseObj::DejCaraBgra() const {
    tCaraBgra c;
    c.Init_BarvaBgra(BarvaBgra);
    return c;
}

tCaraBgra tSrafovaniVPudoryseObj::DejPodlozeniCaraBgra() const {
    tCaraBgra c;
    c.Init_BarvaBgra(PodlozeniBarvaBgra);
    return c;
}

// The record carries no version or length of its own, so order and widths must match the first
// branch of Get: 37 bytes and the name.
void tSrafovaniVPudoryseObj::Put(TStream &s) const {
    WriteValue<uint8_t>(s, Typ);
    WriteValue<double>(s, UhelSrafDeg);
    WriteValue<double>(s, Meritko);
    WriteValue<uint8_t>(s, VlastniBarva);
    WriteValue<uint32_t>(s, BarvaBgra);
    WriteValue<uint8_t>(s, Cara);
    UNI::ZapisString(s, NazevSrafy);
    WriteValue<float>(s, Kryti);
    WriteValue<uint8_t>(s, PodlozeniPouzit);
    WriteValue<uint8_t>(s, PodlozeniVlastniBarva);
    WriteValue<uint32_t>(s, PodlozeniBarvaBgra);
    WriteValue<float>(s, PodlozeniKryti);
}

void tSrafovaniVPudoryseObj::Get(TStream &s) {
    const int32_t v = ReadVersion();
    if (v > 6172) {
        // Today's record: the fields around the name in two reads, as every hatched element
        // of a project is read.
        ReadValuesStrict(s, Typ, UhelSrafDeg, Meritko, VlastniBarva, BarvaBgra, Cara);
        UNI::NactiString(s, ReadsAnsiStrings(), NazevSrafy);
        ReadValuesStrict(s, Kryti, PodlozeniPouzit, PodlozeniVlastniBarva, PodlozeniBarvaBgra, PodlozeniKryti);
        return;
    }
    // Older layouts start here. What a version did not store is left untouched, so the object
    // should be freshly reset.
    Typ = ReadValueStrict<uint8_t>(s);
    UhelSrafDeg = v > 6042 ? ReadValueStrict<double>(s) : double(ReadValueStrict<int16_t>(s));
    Meritko = ReadValueStrict<double>(s);
    // Before 4814 the hatch was a number in Typ and the scale counted half: type 2 with scale 1.5
    // becomes pattern HTW2 with scale 3, while type 4 stays a solid fill.
    if (v < 4814) {
        Meritko *= 2;
        if (Typ >= 1 && Typ <= 3) {
            NazevSrafy = QStringLiteral("HTW%1").arg(Typ);
            Typ = tsVzor;
        }
    }
    if (v > 4805) {
        VlastniBarva = ReadValueStrict<uint8_t>(s) != 0;
        if (v < 5093)
            BarvaBgra = UNI::NactiBarvuPalety(s);
        else
            BarvaBgra = ReadValueStrict<uint32_t>(s);
    }
    if (v > 4813) {
        Cara = ReadValueStrict<uint8_t>(s);
        UNI::NactiString(s, ReadsAnsiStrings(), NazevSrafy);
    }
    if (v > 6010) Kryti = ReadValueStrict<float>(s);
    if (v > 6172) {
        PodlozeniPouzit = ReadValueStrict<uint8_t>(s) != 0;
        PodlozeniVlastniBarva = ReadValueStrict<uint8_t>(s) != 0;
        PodlozeniBarvaBgra = ReadValueStrict<uint32_t>(s);
        PodlozeniKryti = ReadValueStrict<float>(s);
    }
}

// ---------------------------------------------------------------------------------------

void tPouziteSrafy::PridejPouziteSrafy(const tSrafovaniVPudoryseObj *srafovani) {
    if (!srafovani) return;
    // The copy comes first because srafovani may be an item of this very list, which the erase
    // below could free.
    auto kopie = std::make_unique<tSrafovaniVPudoryseObj>(*srafovani);
    const tSrafovaniVPudoryseObj *k = kopie.get();
    fSeznam.insert(fSeznam.begin(), std::move(kopie));
    // The search starts behind the new item, which could otherwise match itself and be removed.
    // The pointer k stays valid because moving the unique_ptr leaves the object in place.
    fSeznam.erase(std::remove_if(fSeznam.begin() + 1, fSeznam.end(),
                                 [k](const auto &s) { return !s->JeOdlisne(k); }),
                  fSeznam.end());
    if (fSeznam.size() > size_t(kMaxPocet)) fSeznam.resize(size_t(kMaxPocet));
}

void tPouziteSrafy::Put(TStream &s) const {
    WriteValue<int32_t>(s, Count());
    for (const auto &x : fSeznam) x->Put(s);
}

void tPouziteSrafy::Get(TStream &s) {
    fSeznam.clear();
    // The count comes from the file, so it is checked before memory is reserved for it.
    const int32_t n = ReadValueStrict<int32_t>(s);
    // The shortest record (the oldest form) takes 11 bytes.
    CheckCount(s, n, 11);
    // Read aside: a record that breaks off leaves the list empty, not holding its first half.
    std::vector<std::unique_ptr<tSrafovaniVPudoryseObj>> nacteno;
    nacteno.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto x = std::make_unique<tSrafovaniVPudoryseObj>();
        x->Get(s);
        nacteno.push_back(std::move(x));
    }
    fSeznam = std::move(nacteno);
}

void tPouziteSrafy::TryToRead(const QString &soubor) {
    fSeznam.clear();
    if (!QFile::exists(soubor)) return;
    TFileStream s(soubor, tFileMode::fmOpenRead);
    // The variable verze lives to the end of the function, so its reading scope covers the records
    // that Get reads.
    tCteniVerze verze;
    if (!verze.Zacni(s, "SSr")) return;
    Get(s);
    if (fSeznam.size() > size_t(kMaxPocet)) fSeznam.resize(size_t(kMaxPocet));
}

void tPouziteSrafy::TryToWrite(const QString &soubor) const {
    // A failed save never spoils the list already saved; it only leaves this list unsaved.
    try {
        // The whole content is built in memory first, so an error in Put comes before the file is
        // touched.
        TMemoryStream m;
        ZapisHlavicku(m, "SSr", kPodverzeDat);
        Put(m);
        UNI::NahradSouborBezpecne(soubor, [&m](TStream &f) { f.WriteBuffer(m.Memory(), m.Size()); });
    } catch (...) {
    }
}

tPouziteSrafy &PouziteSrafy() {
    static tPouziteSrafy s;
    return s;
}
