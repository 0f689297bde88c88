#pragma once
// The fill setting of an area: a named hatch pattern over an optional plain underlay, or a
// solid colour. Elements own one and store it inside their record; dialogs merge and compare
// them; the recently used ones are kept in "Srafy.dat".
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "project/CaraBgra.h"

class TStream;

class tSrafovaniVPudoryseObj {
public:
    enum : uint8_t { tsZadne = 0, tsVzor = 1, tsPlne = 4 };

    tSrafovaniVPudoryseObj() { Nuluj(); }
    void Nuluj();
    void NastavPlneSrafovani();
    void NastavPlnouBarvu(TAlphaColor barva, float kryti);
    void NastavPlnouBarvuRGB(uint8_t r, uint8_t g, uint8_t b, float kryti);
    void Assign(const tSrafovaniVPudoryseObj *zdroj);
    // Merging for a dialog over several elements: every field in which dalsi differs from
    // prvni is taken from dalsi.
    void Kombinuj(const tSrafovaniVPudoryseObj &prvni, const tSrafovaniVPudoryseObj &dalsi);
    // Whether the two differ; two empty hatchings count as different.
    bool JeOdlisne(const tSrafovaniVPudoryseObj *jine) const;
    tCaraBgra DejCaraBgra() const;
    tCaraBgra DejPodlozeniCaraBgra() const;
    void Put(TStream &s) const;
    void Get(TStream &s);

    uint8_t Typ = 0;
    QString NazevSrafy;
    uint8_t Cara = 1;
    double UhelSrafDeg = 0;
    double Meritko = 1.0;
    bool VlastniBarva = false;
    TAlphaColor BarvaBgra = 0xFF000000u;
    float Kryti = 1.0f;
    bool PodlozeniPouzit = false;
    bool PodlozeniVlastniBarva = false;
    TAlphaColor PodlozeniBarvaBgra = 0xFF000000u;
    float PodlozeniKryti = 1.0f;
};

// The hatchings the user chose last, newest first, no two equal, at most 40.
class tPouziteSrafy {
public:
    static constexpr int kMaxPocet = 40;

    int Count() const { return int(fSeznam.size()); }
    tSrafovaniVPudoryseObj *GetItem(int i) const { return fSeznam.at(size_t(i)).get(); }
    void SetItem(int i, const tSrafovaniVPudoryseObj &s) { fSeznam.at(size_t(i))->Assign(&s); }
    void PridejPouziteSrafy(const tSrafovaniVPudoryseObj *srafovani);
    void Put(TStream &s) const;
    void Get(TStream &s);
    // Reads the file when it exists and carries the tag "SSr"; a read error passes on.
    void TryToRead(const QString &soubor);
    // Writes the file; an error leaves it unsaved and is not reported.
    void TryToWrite(const QString &soubor) const;

private:
    std::vector<std::unique_ptr<tSrafovaniVPudoryseObj>> fSeznam;
};

// The one list of the program.
tPouziteSrafy &PouziteSrafy();
