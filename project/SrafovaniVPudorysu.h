#pragma once
// The fill setting of an area: a named hatch pattern over an optional plain underlay, or a
// solid colour. Elements own one and store it inside their record; dialogs merge and compare
// them; the recently used ones are kept in "Srafy.dat".
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"
#include "project/CaraBgra.h"

class TStream;
class tPlatno;
class tObjektHT;
class tSrafovaniSeznam;
class tDataSrafovaniObj;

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

    // Fills the outline of n plan points on the context's canvas: a solid fill, or the
    // underlay and the lines of the named pattern (the pattern "HTW1" when the name is not
    // in the list). The element, when given, supplies the own colour through its line style;
    // a non-zero underlay colour stands in for an underlay without its own colour. The
    // canvas opacity, pen and brush are as before afterwards.
    void VysrafujZadanouOblast(tPlatno *kde, int pocetBodu, const tBod *body, tObjektHT *prvek,
                               TColor podlozeniBarva) const;
    // The same with the pattern list given (the program's list above).
    void VysrafujZadanouOblast(tPlatno *kde, int pocetBodu, const tBod *body, tObjektHT *prvek,
                               TColor podlozeniBarva, const tSrafovaniSeznam &seznam) const;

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

// Cuts one inside span (x1 to x2 on the hatch line at height y, in the turned frame) into the
// dashes and dots of the current dash list, starting the pattern at the line's dash origin,
// and hands them to the hatch buffers.
void PridejCarkyUsekuSrafy(tDataSrafovaniObj &data, double x1, double x2, double y);

// The one list of the program.
tPouziteSrafy &PouziteSrafy();
