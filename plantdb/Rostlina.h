#pragma once
// The plant data that every planted element carries: its databank plant, age and measured
// size, flags, label leader and overrides, own crown outline, tree-survey data, mulch and
// attached photos; with the small lists of plant indices the legend keeps.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/textury/Material.h"
#include "core/SpolecneTypy.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/FotografieKPrvkuUtil.h"

class TStream;
class tPrevodDrevin;

// Bits of tRostlinaObj::Par.
enum : int32_t {
    rpNovaVysadba = 0x0001,
    rpKontrolovat = 0x0002,
    rpChybneUmisteni = 0x0004,
    rpVlastniTvar = 0x0008,
    rpVynesenaKota = 0x0040,
    rpMimoSeznamy = 0x0200,
    rpSkrytaKota = 0x0400,
};

// The label leader: two points in metres relative to the plant, line bits and alignment.
struct tKota {
    double x1 = 0.5, y1 = 0.5, x2 = 2.0, y2 = 2.0;
    uint8_t par = 0;        // 1 no leader line, 2 no underline
    uint8_t Zarovnani = 0;  // 0 automatic, 1 left, 2 centre, 3 right

    void Vynuluj() { *this = tKota{}; }
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tKota &) const = default;
};

struct tRostlinaInventarizaceZasah {
    int16_t ZasahKod = 0;
    uint8_t NalehavostZasahuKod = 0;
    QString Poznamka;

    void Vynuluj() { *this = {}; }
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tRostlinaInventarizaceZasah &) const = default;
};

class tRostlinaInventarizaceZasahy {
public:
    int Count() const { return int(fPolozky.size()); }
    tRostlinaInventarizaceZasah &operator[](int i) { return fPolozky[size_t(i)]; }
    const tRostlinaInventarizaceZasah &operator[](int i) const { return fPolozky[size_t(i)]; }
    void Add(const tRostlinaInventarizaceZasah &z) { fPolozky.push_back(z); }
    void Clear() { fPolozky.clear(); }
    void Assign(const tRostlinaInventarizaceZasahy &z) { fPolozky = z.fPolozky; }
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tRostlinaInventarizaceZasahy &) const = default;

private:
    std::vector<tRostlinaInventarizaceZasah> fPolozky;
};

// Reads the old project format: how many metres one stored unit stands for.
struct tImportRostliny {
    double mul = 1;
};

class tRostlinaObj {
public:
    tRostlinaObj() { Vynuluj(); }
    tRostlinaObj(const tRostlinaObj &) = delete;
    tRostlinaObj &operator=(const tRostlinaObj &) = delete;

    void Vynuluj();
    void Assign(const tRostlinaObj *zdroj);
    // Collects into this copy every value in which dalsi differs from prvni.
    void Kombinuj(const tRostlinaObj &prvni, const tRostlinaObj &dalsi);
    void Put(TStream &s) const;
    void Get(TStream &s);
    // The old project format's block; Par and the basic values were set by the element.
    void OldGet(TStream &s, const tImportRostliny &info);
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool ignorovatVelikost) const {
        return FotografieKPrvkuSeznam.DejPocetOdkazuNaFotografiiKPrvku(soubor, ignorovatVelikost);
    }
    void NactiFyziologickeStari(int vybranyIndex) {
        if (vybranyIndex >= 0) FyziologickeStariKod = uint8_t(vybranyIndex);
    }
    bool JeNova() const { return (Par & rpNovaVysadba) != 0; }
    bool MaKotu() const { return (Par & rpVynesenaKota) != 0; }


    int16_t Rost = -1;
    int16_t Vek = 2;
    int16_t Vyska = 0;
    int16_t Sirka = 0;
    int32_t Par = 3;
    int16_t Znacka = 0;
    int16_t Kacet = -1;
    int16_t OmezenaVyska = 0;
    uint8_t KoeficientRustu = 100;
    tTvar Tvar{};
    bool NeuvadetMnozstvi = false;
    tKota Kota;
    double KotaUhel = 0;
    tCislovaniRostlinUPrvku KotaUpresneni;
    bool KotaPresKmen = false;
    bool KotaVzdyDovnitr = false;
    QString InvKod;
    QString ObvodKmene;
    QString NasazeniKoruny;
    QString PrumerKorunyM;
    uint8_t FyziologickeStariKod = 0;
    uint8_t SadHodnota = 0;
    uint8_t DidaktickaHodnota = 0;
    uint8_t FunkcniVyznamKod = 0;
    uint8_t EstetickyVyznamKod = 0;
    bool PoskozeniKorenu = false, PoskozeniKmene = false, PoskozeniKoruny = false;
    QString ProvozniBezpecnost;
    uint8_t ZdravotniStavKod = 0;
    QString ZdravotniStavPoznamka;
    QString PoznamkaKInventarizaci;
    tRostlinaInventarizaceZasahy Zasahy;
    QString DoporucenyZasah;
    bool GpsPoziceAutomaticky = true;
    double GpsPoziceSirkaRucne = 0;
    double GpsPoziceDelkaRucne = 0;
    uint8_t Cenik = 0;
    uint8_t Spec = 0;
    int16_t MulcovaniTloustka = 0;
    double MulcovaniPolomer = 0;
    QString MulcovaniNazevMaterialu;
    tMaterial MulcovaniMaterial;
    tFotografieKPrvkuSeznam FotografieKPrvkuSeznam;
};

// A list of plant indices (the legend's plants).
class tRostlinaSeznamCisel {
public:
    int Count() const { return int(fPolozky.size()); }
    void Add(int16_t r) { fPolozky.push_back(r); }
    void Remove(int16_t r);
    int IndexOf(int16_t r) const;
    int16_t GetItem(int i) const { return fPolozky[size_t(i)]; }
    void SetItem(int i, int16_t r) { fPolozky[size_t(i)] = r; }
    void Clear() { fPolozky.clear(); }
    void Put(TStream &s) const;
    void Get(TStream &s);
    void DejRostlinyKPrevodu(tPrevodDrevin &prevod) const;
    void PrevedRostliny(const tPrevodDrevin &prevod);

private:
    std::vector<int16_t> fPolozky;
};

struct tBlokovanaFotografie {
    int16_t fRostlina = 1;
    QString fSouborSFotografii;
    // By plant index, then by file name ignoring case; a missing item sorts first.
    static int Compare(const tBlokovanaFotografie *a, const tBlokovanaFotografie *b);
};

// The photos the legend must not show, per plant.
class tSeznamBlokovanychFotografii {
public:
    int Count() const { return int(fPolozky.size()); }
    const tBlokovanaFotografie &operator[](int i) const { return *fPolozky[size_t(i)]; }
    void Add(std::unique_ptr<tBlokovanaFotografie> p) { fPolozky.push_back(std::move(p)); }
    void Add(int16_t rostlina, const QString &soubor);
    int IndexOf(int16_t rostlina, const QString &soubor) const;
    void Delete(int16_t rostlina, const QString &soubor);
    void Clear() { fPolozky.clear(); }
    void Put(TStream &s) const;
    void Get(TStream &s);
    void DejRostlinyKPrevodu(tPrevodDrevin &prevod) const;
    void PrevedRostliny(const tPrevodDrevin &prevod);

private:
    std::vector<std::unique_ptr<tBlokovanaFotografie>> fPolozky;
};
