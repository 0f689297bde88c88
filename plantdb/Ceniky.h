#pragma once
// Nursery price lists: the plant grades ("Specifikace.dat") and the price lists with
// their items per plant, grade and size range ("Ceniky.dat"). Both are read at
// start-up from the data folder and can be written back in the same formats.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TStream;

class tSpecifikaceObj {
public:
    void Put(TStream &s) const;
    // One entry of a file of the combined version K (version x 10 + sub-version).
    void Get(TStream &s, int K);
    bool operator==(const tSpecifikaceObj &) const = default;

    QString Zkratka;
    QString Nazev;
    int16_t Ztratne = 0;
};

class tSpecifikaceList {
public:
    // Holds the default entry "BS" "(Bez specifikace)".
    tSpecifikaceList();
    int Count() const { return int(fPolozky.size()); }
    const tSpecifikaceObj &operator[](int i) const { return fPolozky[size_t(i)]; }
    tSpecifikaceObj &operator[](int i) { return fPolozky[size_t(i)]; }
    void Add(const tSpecifikaceObj &o) { fPolozky.push_back(o); }
    void Clear();
    // Reads the file; a missing, foreign or damaged file leaves only the default entry and
    // Ulozit set. After a successful read the list holds exactly the file's entries.
    void Nacti(const QString &soubor);
    // The same from a stream's current position; raises on damage.
    void NactiZeStreamu(TStream &s);
    // Writes the current form (version 627, UTF-16 strings) through the safe replace.
    void Uloz(const QString &soubor);
    void UlozDoStreamu(TStream &s) const;
    void VlozVychoziPolozku();

    bool Ulozit = false;

private:
    std::vector<tSpecifikaceObj> fPolozky;
};

#pragma pack(push, 1)
struct tPolozkaCeniku {
    int16_t Rost = 0;  // plant number 0..2000
    int16_t Spec = 0;  // index into the grade list
    int16_t vOd = 0;
    int16_t vDo = 0;
    int32_t Cena = 0;
    int16_t Hmotnost = 0;
    int8_t PocetKulu = 0;
    int8_t DelkaKulu = 0;
    int16_t Jama = 0;
    bool operator==(const tPolozkaCeniku &) const = default;
};
#pragma pack(pop)
static_assert(sizeof(tPolozkaCeniku) == 18, "the price item is stored as 18 bytes");

class tCeniky;

class tCenik {
public:
    explicit tCenik(tCeniky *rodic) : Rodic(rodic) {}
    void Put(TStream &s) const;
    void Get(TStream &s);

    int Count() const { return int(fPolozky.size()); }
    void Pridej(const tPolozkaCeniku &p);
    tPolozkaCeniku Dej(int index) const { return fPolozky.at(size_t(index)); }
    void Nahrad(int index, const tPolozkaCeniku &p);
    void Odstran(int index);
    void Clear();
    // The index of the first item equal in plant, grade and both sizes, or -1.
    int Najdi(int16_t rost, int16_t spec, int16_t vOd, int16_t vDo) const;
    // The last item of the plant and grade whose range holds the size (any size with
    // bezVelikosti), copied out; its index, or -1.
    int Vyhledej(int16_t rost, int16_t spec, int16_t velikost, bool bezVelikosti, tPolozkaCeniku &vysledek) const;
    // Sorts by the plant's position in `poradi` (position -> plant number, `pocet` entries;
    // numbers not there keep their own number), then size from, size to and the
    // grade's abbreviation in `specifikace`.
    void Serad(const int16_t *poradi, int pocet, const tSpecifikaceList &specifikace);

    tCeniky *Rodic;
    QString Jmeno;
    QString Zkratka;
    int16_t PorizNaklady = 0;
    int64_t MinOdber = 0;  // currency: units of 1/10000
    // The version the list was read with (0 for a list made here).
    uint16_t Verze = 0;

private:
    void Zmenil();
    std::vector<tPolozkaCeniku> fPolozky;
};

class tCeniky {
public:
    int Count() const { return int(fCeniky.size()); }
    tCenik &operator[](int i) { return *fCeniky[size_t(i)]; }
    const tCenik &operator[](int i) const { return *fCeniky[size_t(i)]; }
    void Pridej(std::unique_ptr<tCenik> c);
    void Clear() { fCeniky.clear(); }
    // Reads the file. A missing file gives no lists and sets Ulozit. A damaged file keeps the
    // lists read before the damage and raises ExHortana saying so; the file is not touched.
    void NactiCeniky(const QString &soubor);
    void NactiZeStreamu(TStream &s);
    // Writes every list (current form) through the safe replace, after a copy of the old
    // file to the name whose extension has "~" after its dot.
    void UlozCeniky(const QString &soubor);
    void UlozDoStreamu(TStream &s) const;
    // Every file "Cenik*.dat" of the folder as one list each; unreadable files are skipped.
    void NactiCenikyOld(const QString &slozka);

    bool Ulozit = false;

private:
    std::vector<std::unique_ptr<tCenik>> fCeniky;
};

namespace Ceniky {
// The program's catalogues, alive from the start-up to the end.
tSpecifikaceList &Specifikace();
tCeniky &Seznam();
// The start-up's reading from the data folder: the grades, then the price lists. A
// damaged "Ceniky.dat" is reported and the program goes on with the lists before the damage.
void NactiSpecifikace(const QString &slozkaDat);
void NactiCeniky(const QString &slozkaDat);
} // namespace Ceniky
