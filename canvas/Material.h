#pragma once
// The fill of an area or of a solid's faces: a plain colour with an optional simple hatch,
// a built-in texture of the library or a user texture, with its record on a stream and the
// merging of a multiple selection.
#include <QByteArray>
#include <cstdint>

#include "core/Barva.h"

class TStream;

enum tTypMaterialu : uint8_t { tmNezadany = 0, tmBarva = 1, tmTextInt = 2, tmTextExt = 3 };

class tMaterial {
public:
    virtual ~tMaterial() = default;
    virtual void Assign(const tMaterial *zdroj);
    virtual void Get(TStream &s);
    virtual void Put(TStream &s) const;

    void SetBarvaBgra(TAlphaColor barva, uint8_t srafy, int8_t meritko);
    void SetTextInt(int16_t id) {
        TextInt = id;
        Typ = tmTextInt;
    }
    void SetTextExt(const QByteArray &uid) {
        TextExt = uid;
        Typ = tmTextExt;
    }
    // True when the other material draws differently (always for none).
    bool JeOdlisny(const tMaterial *jiny) const;
    // A selection whose materials differ has none in common.
    void Kombinuj(const tMaterial *jiny) {
        if (JeOdlisny(jiny)) Typ = tmNezadany;
    }

    tTypMaterialu Typ = tmNezadany;
    uint8_t Srafy = 0;
    TAlphaColor Barva1Bgra = 0xFF000000;
    TAlphaColor Barva2Bgra = 0;
    int16_t TextInt = 0;
    QByteArray TextExt;
    int16_t Odstin = 0;
    int8_t Sytost = 0;
    int8_t Jas = 0;
    int8_t Meritko = 0;
    int16_t Natoceni = 0;
};
