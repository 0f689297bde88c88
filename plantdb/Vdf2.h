#pragma once
// VD2 drawings: flat vector pictures of perennials (foliage with stem and, in variants, buds,
// flowers or fruit), one per ".vd2" file in the textures folder, recoloured to a plant's
// foliage and flower colours when drawn. Drawings are loaded on first use and kept in one
// cache per plant and project.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "core/Chyby.h"

class tPlatno;

class tRostlinyProjektu;
class tDreviny;
struct tDrevina;

#pragma pack(push, 1)
struct tVdf2Barva {
    uint8_t SvgCast;      // 1 and 2 follow the foliage colour, 4 the flower colour
    TColor Barva;
    double Zastoupeni;
    uint8_t ZakladniSlozkaCasti;
    uint16_t Hue;
    uint8_t Saturation;
    uint8_t Value;
    uint16_t ShiftHue;
    int16_t ShiftSaturation;
    int16_t ShiftValue;
};
#pragma pack(pop)
static_assert(sizeof(tVdf2Barva) == 24);

class eChybaVdf2 : public ExHortana {
public:
    eChybaVdf2();
};

enum tSvgSlozeneCasti : uint8_t {
    SvgSlozeneNic = 0,
    SvgSlozeneOlisteni = 1,
    SvgSlozeneOlisteniLodyhaPoupe = 2,
    SvgSlozeneOlisteniLodyhaKvet = 3,
    SvgSlozeneOlisteniLodyhaPlod = 4,
};

class tVdf2Tvar {
public:
    // Reads one picture at the position: colour table, bounds, geometry.
    void LoadFromBytes(const QByteArray &soubor, int64_t pozice);
    void GlVykresli(uint8_t aBarvaListu, uint8_t aBarvaKvetu, bool aNastavovatBarvu) const;
    // With a drawing context, every colour of the picture, the layers' own fixed ones and those
    // shifted from the plant's two, goes through the context's 3D colour mode after the shift:
    // shifting a colour the white or grey mode had already made white would tint it again.
    void GlVykresliBgra(TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu, bool aNastavovatBarvu,
                        const tPlatno *Kde = nullptr) const;
    // The colour table recoloured to the foliage and flower colours (colour values).
    std::vector<tVdf2Barva> UpraveneBarvy(TColor list, TColor kvet) const;

    std::vector<tVdf2Barva> Barvy;
    QByteArray Data;
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

private:
    void Kresli(const std::vector<tVdf2Barva> *barvy, const tPlatno *Kde = nullptr) const;
};

class tVdf2Kresba {
public:
    // Clears the drawing and reads a whole ".vd2" file; eChybaVdf2 when it is damaged.
    void LoadFromBytes(const QByteArray &soubor);
    void Clear();
    // The picture of a composition: 1 the foliage, 2 to 4 buds, flowers or fruit (or the
    // foliage when that one is absent), 0 none.
    const tVdf2Tvar *Vyber(tSvgSlozeneCasti aSlozeneCasti) const;
    void GlVykresli(tSvgSlozeneCasti aSlozeneCasti, uint8_t aBarvaListu, uint8_t aBarvaKvetu,
                    bool aNastavovatBarvu) const;
    void GlVykresliBgra(tSvgSlozeneCasti aSlozeneCasti, TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu,
                        bool aNastavovatBarvu, const tPlatno *Kde = nullptr) const;

    std::unique_ptr<tVdf2Tvar> TvarOlisteni, TvarPoupe, TvarKvet, TvarPlod;
};

class tVdf2CachePolozka {
public:
    tVdf2CachePolozka(int16_t aRostlina, const tRostlinyProjektu *aProjekt, const QString &aSlozka,
                      const QString &aNazev, uint16_t aRostlinaCislo, uint16_t aRostlinaZadal, uint32_t aKresbaId,
                      bool nacist = true);
    void AktualizujPosledniPristup() { fPosledniPristup = QDateTime::currentDateTime(); }

    int16_t Rostlina;
    const tRostlinyProjektu *Projekt;
    QString Nazev;
    std::unique_ptr<tVdf2Kresba> Kresba;
    QDateTime fPosledniPristup;
};

class tVdf2Cache {
public:
    void NastavSlozku(const QString &aSlozkaSKresbami);
    QString Slozka() const { return fSlozkaSKresbami; }
    // The databank whose records name the drawings (the program's own one when none is set).
    void NastavDatabanku(const tDreviny *databanka) { fDatabanka = databanka; }
    // The drawing of a plant number (none when there is no drawing); owned by the cache.
    const tVdf2Kresba *DejKresbu(int aRostlina, const tRostlinyProjektu *aProjekt);
    // A new drawing of the id read from the folder (following an alias), or none.
    std::unique_ptr<tVdf2Kresba> DejKresbuPrimo(uint32_t aKresbaId) const;
    // The alias target of a full file name, or empty.
    static QString NactiAlias(const QString &aPuvodniNazev);
    void OdstranPolozkyProRostlinu(int aRostlina, const tRostlinyProjektu *aProjekt = nullptr);
    // Drops the entries of a project's own plants; the project is closing.
    void ZapomenProjekt(const tRostlinyProjektu *aProjekt);
    void Clear() { Cache.clear(); }
    int Count() const { return int(Cache.size()); }

    // How many drawing files the entries have read so far.
    int PocetCteni() const { return fPocetCteni; }

    // File names: the id as 8 hexadecimal digits, or Zadal and Cislo (bit 15 cleared) as 4 each.
    static QString NazevSouboru(uint32_t idKresby);
    static QString NazevSouboru(uint16_t zadal, uint16_t cislo);
    // Finds and reads the drawing for an entry: the id (or stable-id) file, the scientific
    // name, then the alias; none when nothing can be read.
    static std::unique_ptr<tVdf2Kresba> NajdiANacti(const QString &slozka, const QString &nazev, uint16_t cislo,
                                                    uint16_t zadal, uint32_t kresbaId, int *pocetCteni = nullptr);

    std::vector<std::unique_ptr<tVdf2CachePolozka>> Cache;

private:
    QString fSlozkaSKresbami;
    const tDreviny *fDatabanka = nullptr;
    int fPocetCteni = 0;
};

// The cache of the run.
tVdf2Cache &Vdf2Cache();
