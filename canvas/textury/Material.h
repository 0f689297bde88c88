#pragma once
// The fill of an area or of the faces of a solid: a plain colour with an optional simple
// hatch and background, a built-in texture of the library, or a user texture; and the list of
// recently used materials kept in "Materialy.dat". The OpenGL preparation of a material for
// 3D faces builds on the fields and on JeTextura, JePruhledny and NahradniBarva.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"

class QPainter;
class tPlatno;
class TStream;
class tTextura;
class tVlastniTexturyPouziteVProjektu;

enum tTypMaterialu : uint8_t { tmNezadany = 0, tmBarva = 1, tmTextInt = 2, tmTextExt = 3 };

class tMaterial {
public:
    static constexpr int kPocetSraf = 8;

    tMaterial() = default;
    virtual ~tMaterial() = default;
    tMaterial(const tMaterial &) = default;
    tMaterial &operator=(const tMaterial &) = default;

    virtual void Assign(const tMaterial *zdroj);
    // Reads the record under the read version; writes the current layout.
    virtual void Get(TStream &s);
    virtual void Put(TStream &s) const;

    void SetBarva(uint8_t indexPalety, uint8_t srafy, int8_t meritko);
    void SetBarvaBgra(TAlphaColor barva, uint8_t srafy, int8_t meritko);
    void SetTextInt(int16_t id);
    void SetTextExt(const QByteArray &uid);
    // From a library texture: built-in or global user texture; a project texture and nullptr
    // change nothing.
    void SetText(const tTextura *textura);
    bool JeTatoTextura(const tTextura *textura) const;
    void SetUpravyTextury(int8_t meritko, int16_t natoceni, int16_t odstin, int8_t sytost, int8_t jas);
    void ResetUpravyTextury();
    bool JeOdlisny(const tMaterial *jiny) const;
    void Kombinuj(const tMaterial *jiny);
    bool JeTextura() const;
    bool JePruhledny() const;
    bool JeJenPruhledny() const;
    TColor NahradniBarva() const;
    void SpocitejNovyHsvPosun(TColor stara, TColor nova);
    void PridejPouzitouExtTexturu(tVlastniTexturyPouziteVProjektu &seznam) const;
    static void PridejPouziteExtTextury(const std::vector<const tMaterial *> &materialy,
                                        tVlastniTexturyPouziteVProjektu &seznam);
    // The material as a swatch.
    void FillRect(QPainter &kam, const QRect &obdelnik) const;
    // The library texture of a texture material; nullptr when there is none (an id outside
    // the library counts as missing).
    tTextura *DejTexturu() const;
    // Sets OpenGL state for drawing faces with the material (hatch tile or texture bound,
    // colour, alpha test, texture factors and rotation).
    void mglPriprav(tPlatno *Kde) const;

    static double Meritko2Koef(int meritko);
    static int8_t Koef2Meritko(double koef);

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

// Recently used materials, newest first, kept at 60 entries.
class tPouziteMaterialy {
public:
    static constexpr int kPocet = 60;

    int Count() const { return int(fData.size()); }
    tMaterial *Dej(int index) const;
    void PridejPouzity(const tMaterial *material);
    void UpravPocet();
    void Clear() { fData.clear(); }
    void Get(TStream &s);
    void Put(TStream &s) const;
    // The file's bytes: with the "SMt" header, or without it as version 360.
    void NactiZeStreamu(TStream &s);
    // Reads the file; a missing file gives the palette colours, a damaged one is reported
    // (the colours stay) and never ends the start-up.
    void TryToRead(const QString &soubor);
    // Saves through the safe replace; errors are swallowed and the old file stays.
    void TryToWrite(const QString &soubor) const;

private:
    std::vector<std::unique_ptr<tMaterial>> fData;
};

namespace Material {
tPouziteMaterialy &PouziteMaterialy();
}  // namespace Material
