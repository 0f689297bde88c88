#pragma once
// The fill of an area or of a solid's faces: a plain colour with an optional simple hatch and
// background, a built-in texture by id, or a user texture by the SHA-1 of its picture.
// Elements and the project store materials in their records through Put and Get.
#include <QByteArray>
#include <cstdint>

#include "core/Barva.h"

class TStream;

enum tTypMaterialu : uint8_t { tmNezadany = 0, tmBarva = 1, tmTextInt = 2, tmTextExt = 3 };

class tMaterial {
public:
    virtual ~tMaterial() = default;
    // Every field; a missing source changes nothing.
    virtual void Assign(const tMaterial *zdroj);
    virtual void Get(TStream &s);
    virtual void Put(TStream &s) const;

    // A palette colour with a hatch style and a scale code.
    void SetBarva(uint8_t indexPalety, uint8_t srafy, int8_t meritko);
    void SetBarvaBgra(TAlphaColor barva, uint8_t srafy, int8_t meritko);
    void SetTextInt(int16_t id);
    void SetTextExt(const QByteArray &uid);
    // True when the two differ (always for a missing one).
    bool JeOdlisny(const tMaterial *jiny) const;

    tTypMaterialu Typ = tmNezadany;
    uint8_t Srafy = 0;
    TAlphaColor Barva1Bgra = 0xFF000000u;
    TAlphaColor Barva2Bgra = 0;
    int16_t TextInt = 0;
    QByteArray TextExt;
    int16_t Odstin = 0;
    int8_t Sytost = 0;
    int8_t Jas = 0;
    int8_t Meritko = 0;
    int16_t Natoceni = 0;
};
