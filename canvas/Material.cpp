#include "canvas/Material.h"

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

void tMaterial::Assign(const tMaterial *zdroj) {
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

void tMaterial::Put(TStream &s) const {
    WriteValues<uint8_t, uint8_t, int8_t, int16_t>(s, Typ, Srafy, Meritko, Natoceni);
    switch (Typ) {
    case tmBarva: WriteValues<uint32_t, uint32_t>(s, Barva1Bgra, Barva2Bgra); break;
    case tmTextInt:
        WriteValue<int16_t>(s, TextInt);
        WriteValues<int16_t, int8_t, int8_t>(s, Odstin, Sytost, Jas);
        break;
    case tmTextExt:
        UNI::ZapisBajty(s, TextExt);
        WriteValues<int16_t, int8_t, int8_t>(s, Odstin, Sytost, Jas);
        break;
    default: break;
    }
}

void tMaterial::Get(TStream &s) {
    const int32_t v = ReadVersion();
    Typ = tTypMaterialu(ReadValueStrict<uint8_t>(s));
    Srafy = ReadValueStrict<uint8_t>(s);
    if (v >= 3361) Meritko = ReadValueStrict<int8_t>(s);
    if (v >= 3631) Natoceni = ReadValueStrict<int16_t>(s);
    switch (Typ) {
    case tmBarva:
        if (v >= 5080) {
            Barva1Bgra = ReadValueStrict<uint32_t>(s);
            Barva2Bgra = ReadValueStrict<uint32_t>(s);
        } else {
            Barva1Bgra = UNI::NactiBarvuPalety(s);
            Barva2Bgra = UNI::NactiBarvuPalety(s);
        }
        break;
    case tmTextInt: TextInt = ReadValueStrict<int16_t>(s); break;
    case tmTextExt: UNI::NactiBajty(s, TextExt); break;
    default: break;
    }
    if ((Typ == tmTextInt || Typ == tmTextExt) && v >= 3361) {
        Odstin = ReadValueStrict<int16_t>(s);
        Sytost = ReadValueStrict<int8_t>(s);
        Jas = ReadValueStrict<int8_t>(s);
    }
}

void tMaterial::SetBarva(uint8_t indexPalety, uint8_t srafy, int8_t meritko) {
    SetBarvaBgra(Barva::PaletaBgra[indexPalety], srafy, meritko);
}

void tMaterial::SetBarvaBgra(TAlphaColor barva, uint8_t srafy, int8_t meritko) {
    Typ = tmBarva;
    Barva1Bgra = barva;
    Barva2Bgra = 0;
    Srafy = srafy;
    Meritko = meritko;
}

void tMaterial::SetTextInt(int16_t id) {
    TextInt = id;
    Typ = tmTextInt;
}

void tMaterial::SetTextExt(const QByteArray &uid) {
    TextExt = uid;
    Typ = tmTextExt;
}

bool tMaterial::JeOdlisny(const tMaterial *jiny) const {
    if (!jiny || jiny->Typ != Typ) return true;
    if (Meritko != jiny->Meritko || Natoceni != jiny->Natoceni) return true;
    switch (Typ) {
    case tmBarva: return Srafy != jiny->Srafy || Barva1Bgra != jiny->Barva1Bgra || Barva2Bgra != jiny->Barva2Bgra;
    case tmTextInt: return TextInt != jiny->TextInt || Odstin != jiny->Odstin || Sytost != jiny->Sytost || Jas != jiny->Jas;
    case tmTextExt: return TextExt != jiny->TextExt;
    default: return false;
    }
}
