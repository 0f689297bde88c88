/*
 * Copies, compares and stores a fill, with Typ deciding which of the other fields count. Put
 * writes a common header and then the fields of the current kind. Get reads them back in the same
 * order, skipping or converting what older records hold differently, so the two must change
 * together.
 */
#include "canvas/Material.h"

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

void tMaterial::Assign(const tMaterial *zdroj) {
    // A null source leaves this material as it was.
    if (!zdroj || zdroj == this) return;
    Typ = zdroj->Typ;
    Srafy = zdroj->Srafy;
    Barva1Bgra = zdroj->Barva1Bgra;
    Barva2Bgra = zdroj->Barva2Bgra;
    TextInt = zdroj->TextInt;
    TextExt = zdroj->TextExt;
    Odstin = zdroj->Odstin;
    Sytost = zdroj->Sytost;
    Jas = zdroj->Jas;
    Meritko = zdroj->Meritko;
    Natoceni = zdroj->Natoceni;
}

// Natoceni and the texture fields keep their old values.
void tMaterial::SetBarvaBgra(TAlphaColor barva, uint8_t srafy, int8_t meritko) {
    Typ = tmBarva;
    Barva1Bgra = barva;
    Barva2Bgra = 0;
    Srafy = srafy;
    Meritko = meritko;
}

// Leftovers of another kind are ignored: two plain colours with different TextInt still match.
bool tMaterial::JeOdlisny(const tMaterial *j) const {
    if (!j) return true;
    if (Typ != j->Typ || Meritko != j->Meritko || Natoceni != j->Natoceni) return true;
    switch (Typ) {
    case tmBarva: return Srafy != j->Srafy || Barva1Bgra != j->Barva1Bgra || Barva2Bgra != j->Barva2Bgra;
    case tmTextInt: return TextInt != j->TextInt || Odstin != j->Odstin || Sytost != j->Sytost || Jas != j->Jas;
    case tmTextExt: return TextExt != j->TextExt;
    default: return false;
    }
}

void tMaterial::Put(TStream &s) const {
    WriteValues(s, uint8_t(Typ), Srafy, Meritko, Natoceni);
    switch (Typ) {
    case tmBarva: WriteValues(s, Barva1Bgra, Barva2Bgra); break;
    case tmTextInt: WriteValue(s, TextInt); break;
    case tmTextExt: UNI::ZapisBajty(s, TextExt); break;
    // An unset material ends after its four header values.
    default: return;
    }
    if (Typ == tmTextInt || Typ == tmTextExt) WriteValues(s, Odstin, Sytost, Jas);
}

void tMaterial::Get(TStream &s) {
    const int32_t v = ReadVersion();
    const uint8_t typ = ReadValueStrict<uint8_t>(s);
    // An unknown kind, say 7, becomes tmNezadany and nothing past the header is read.
    Typ = typ <= tmTextExt ? tTypMaterialu(typ) : tmNezadany;
    Srafy = ReadValueStrict<uint8_t>(s);
    // Fields an older record lacks keep their present values; version 3400 brings Meritko but not
    // Natoceni.
    if (v >= 3361) Meritko = ReadValueStrict<int8_t>(s);
    if (v >= 3631) Natoceni = ReadValueStrict<int16_t>(s);
    switch (typ) {
    case tmBarva:
        if (v >= 5080) ReadValuesStrict(s, Barva1Bgra, Barva2Bgra);
        else {
            Barva1Bgra = UNI::NactiBarvuPalety(s);
            Barva2Bgra = UNI::NactiBarvuPalety(s);
        }
        break;
    case tmTextInt: TextInt = ReadValueStrict<int16_t>(s); break;
    case tmTextExt: UNI::NactiBajty(s, TextExt); break;
    default: return;
    }
    if ((typ == tmTextInt || typ == tmTextExt) && v >= 3361) ReadValuesStrict(s, Odstin, Sytost, Jas);
}
