#pragma once
// The national names of the plants in the language that the databank does not hold now:
// Dreviny-CS.dat and Dreviny-SK.dat, 255-byte records keyed by the plant's two ids.
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "plantdb/DrevinyDat.h"

#pragma pack(push, 1)
struct tNarodniUdajeRec {
    uint16_t Cislo; // the plant's number as stored, all 16 bits
    uint16_t Zadal;
    uint8_t Nazev_Win1250[51];
    uint8_t Rezerva[200];
};
#pragma pack(pop)
static_assert(sizeof(tNarodniUdajeRec) == 255);

class tNarodniUdaje {
public:
    explicit tNarodniUdaje(const QString &slozkaDat) : fSlozkaDat(slozkaDat) {}
    ~tNarodniUdaje() { Zavri(); }
    tNarodniUdaje(const tNarodniUdaje &) = delete;
    tNarodniUdaje &operator=(const tNarodniUdaje &) = delete;

    static QString NazevSouboru(tHtwJazyk jazyk);

    void NastavJazyk(tHtwJazyk jazyk);
    void Otevri();
    void Zavri();
    void ZajistiJazyk(tHtwJazyk jazyk);
    int NajdiIndex(uint16_t cislo, uint16_t zadal) const;
    const tNarodniUdajeRec *DejUdajeP(uint16_t cislo, uint16_t zadal) const;
    void DejUdaje(uint16_t cislo, uint16_t zadal, tNarodniUdajeRec &kam) const;
    void ZapisUdaje(const tNarodniUdajeRec &zaznam);
    int Pocet() const { return int(fList.size()); }

private:
    struct tIndex {
        uint16_t Cislo, Zadal;
        int32_t Pozice;
        uint32_t Klic() const { return uint32_t(Zadal) << 16 | Cislo; }
    };
    void SestavIndex();

    QString fSlozkaDat;
    bool fJazykPrirazen = false;
    tHtwJazyk fAktJazyk = htwCestina;
    QFile fSoubor;
    std::vector<std::unique_ptr<tNarodniUdajeRec>> fList;
    std::vector<tIndex> fIndex;
    bool fIndexSestaven = false;
};
