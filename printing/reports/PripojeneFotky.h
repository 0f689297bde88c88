#pragma once
// Photos of plant species, kept in five albums created once at start-up: the user's own
// photos, the program's photo set, the conifer photo atlas and two HTML atlases whose pages
// open in a browser. An album finds the photos of a plant by the plant's key (group, number,
// who entered it). Paths are built with "/"; folders read from old files may hold "\", which
// is turned into "/" when a path is built.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SpolecneTypy.h"

class TStream;
class tPripojeneFotky;

extern const char16_t *const NazvyTypuFotek[9];

class tFotka {
public:
    explicit tFotka(tPripojeneFotky *fotky) : fFotky(fotky) {}
    virtual ~tFotka() = default;
    virtual QString GetSoubor() const = 0;
    virtual bool PatriKTaxonu(int skupina, int zadal, int cislo) const {
        return fRostlinaZadal == zadal && fRostlinaCislo == cislo;
    }
    tPripojeneFotky *Fotky() const { return fFotky; }

    tPripojeneFotky *fFotky;
    uint8_t fTyp = 0;
    int16_t fRostlinaZadal = 0;
    uint16_t fRostlinaCislo = 0;
    QString fPopis;
};

class tFotkaVlastni : public tFotka {
public:
    using tFotka::tFotka;
    QString GetSoubor() const override;
    bool PatriKTaxonu(int skupina, int zadal, int cislo) const override {
        return RostlinaSkupina == skupina && tFotka::PatriKTaxonu(skupina, zadal, cislo);
    }
    void NastavVlastnosti(const QString &soubor, const QString &popis, uint8_t typ) {
        fSoubor = soubor;
        fPopis = popis;
        fTyp = typ;
    }
    QString fSoubor;
    uint8_t RostlinaSkupina = 0;
};

class tFotkaJehlicnany : public tFotka {
public:
    using tFotka::tFotka;
    QString GetSoubor() const override;
    uint16_t fRadek = 0;   // carried as read
    QString fNazev;
    uint8_t fAdresar = 0;
    uint8_t fZobrazovat = 0;
    uint16_t fRez = 0;
};

struct tAdresarFotekObj {
    uint8_t Kod = 0;
    uint8_t Typ = 0;
    QString Cesta;
};

class tAdresareFotek {
public:
    int Count() const { return int(fPolozky.size()); }
    tAdresarFotekObj &operator[](int i) { return *fPolozky[size_t(i)]; }
    const tAdresarFotekObj &operator[](int i) const { return *fPolozky[size_t(i)]; }
    void Add(uint8_t kod, uint8_t typ, const QString &cesta);
    void Clear() { fPolozky.clear(); }
    // The first folder whose Kod is typ without bit 7, minus 1; -1 when none.
    int NajdiPoradi(uint8_t typ) const;
    const tAdresarFotekObj *NajdiAdresar(uint8_t typ) const;
    // The folder list file ("FO1"), written at the program's version.
    void Put(TStream &s) const;
    // Reads it; false (the list untouched) when the tag is another one.
    bool Get(TStream &s);
    void CopyFrom(const tAdresareFotek *orig);

private:
    std::vector<std::unique_ptr<tAdresarFotekObj>> fPolozky;
};

class tPripojeneFotky {
public:
    tPripojeneFotky(const QString &jmeno, const QString &copyright, const QString &soubor);
    virtual ~tPripojeneFotky();
    virtual QString GetCesta() const { return {}; }

    int Count() const { return int(fList.size()); }
    void Clear() { fList.clear(); }
    tFotka *Polozka(int i) const { return fList[size_t(i)].get(); }
    // Appends (after emptying the list when asked) the album's photos of the plant, in order.
    void DejFotografie(int skupina, int cislo, int zadal, std::vector<tFotka *> &seznam, bool vyprazdnit) const;
    int DejPocetFotografii(int skupina, int cislo, int zadal) const;
    QString DejSouborFotky(int poradi) const;
    void Zmeneno() { fUlozit = true; }

    std::vector<std::unique_ptr<tFotka>> fList;
    bool fUlozit = false;
    QString fJmeno;
    QString fCopyright;
    QString fSoubor;
    bool fZobrazovat = true;
};

class tFotkyVlastni : public tPripojeneFotky {
public:
    using tPripojeneFotky::tPripojeneFotky;
    QString GetCesta() const override { return fCesta; }
    void AddItem(std::unique_ptr<tFotka> fotka) { fList.push_back(std::move(fotka)); }
    void DeleteItem(const tFotka *fotka);
    // The album file: the data folder's copy first, else the program folder's. A missing or
    // damaged file is reported, and the album is marked to be written at exit.
    void Load(const QString &slozkaDat, const QString &slozkaProgramu);
    // Writes the album to the data folder through the safe replace.
    void Save(const QString &slozkaDat);
    // The stream form ("FO3"); Read raises the program's error on a damaged file.
    void Write(TStream &s) const;
    void Read(TStream &s);
    QString NazevSouboru(const QString &slozka) const { return slozka + fSoubor + QStringLiteral(".dat"); }

    QString fCesta;
};

class tFotkyJehlicnany : public tPripojeneFotky {
public:
    using tPripojeneFotky::tPripojeneFotky;
    // Both files of the data folder: the folder list, then the photo list.
    void Load(const QString &slozkaDat);
    // The folder list only; the photo list is never written.
    void Save(const QString &slozkaDat);
    // The photo list ("FO2"); false (the photos untouched) when the tag is another one.
    bool ReadFotky(TStream &s);

    tAdresareFotek Adresare;
};

class tFotkyIE : public tPripojeneFotky {
public:
    tFotkyIE(const QString &jmeno, const QString &copyright, const QString &soubor, const QString &maska)
        : tPripojeneFotky(jmeno, copyright, soubor), Maska(maska) {}
    // The atlas's root folder; on any failure the folder of the ini's DirArborius (no folder
    // when it names none) and the album is marked to be written.
    void Load(const QString &slozkaDat);
    void Save(const QString &slozkaDat);
    // The atlas page of a plant by its scientific name; empty when the genus is not covered,
    // no folder is known, or (with musiExistovat) the page is missing.
    QString DejHtmlSouborProDrevinu(const QString &nazev, bool musiExistovat) const;

    QString Adresar;
    QString Maska;
};

namespace PripojeneFotky {
// The five albums, created by VytvorFotoAlba and freed by ZrusFotoAlba.
extern tFotkyJehlicnany *FotkyJehlicnany;
extern tFotkyIE *FotkyAcer;
extern tFotkyVlastni *FotkyVlastni;
extern tFotkyIE *FotkyArborius;
extern tFotkyVlastni *FotkyProgramu;
// Creates the albums; the program's photo set lies in the folder HtwFoto.ini names.
void VytvorFotoAlba(const QString &slozkaProgramu);
// Loads them in start-up order from the data and program folders.
void NactiFotoAlba(const QString &slozkaDat, const QString &slozkaProgramu);
// Saves every changed album to the data folder (nothing without a data folder).
void UlozFotoAlba(const QString &slozkaDat);
void ZrusFotoAlba();
// A path with "/" for "\"; a relative one is taken against the program folder.
QString UpravCestu(const QString &cesta);
} // namespace PripojeneFotky
