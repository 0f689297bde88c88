#pragma once
// The catalogue of sprinkler models ("Zavlahy1.dat") and the summaries that the irrigation
// bill of materials builds from a project: sprinklers by model, pipes by diameter and price,
// and the totals of each irrigation section.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TStream;

// Pattern and thread codes as a catalogue record and a sprinkler store them.
enum : uint8_t { kZavlahyKruh = 0, kZavlahyObdelnik = 1 };

class tZavlahyDbPostrikovac {
public:
    void Put(TStream &s) const;
    // The strings as the combined version stores them.
    void Get(TStream &s, int32_t verze);
    void Assign(const tZavlahyDbPostrikovac *zdroj);
    // Manufacturer filter and search text, both ignoring letter case; empty ones hold.
    bool SplnujePodminku(const QString &aVyrobce, const QString &aHledat) const;

    void SetUhelOd(double u) { fUhelOd = std::min(u, 360.0); }
    void SetUhelDo(double u) { fUhelDo = std::min(u, 360.0); }
    double UhelOd() const { return fUhelOd; }
    double UhelDo() const { return fUhelDo; }
    // The value of a range: the mean of both ends when both or neither are given, else the
    // end that is given.
    static double Rozsah(double od, double doHodnoty);
    double Polomer() const { return Rozsah(fPolomerOd, fPolomerDo); }
    double Tlak() const { return Rozsah(fTlakOd, fTlakDo); }
    double Prutok() const { return Rozsah(fPrutokOd, fPrutokDo); }
    double Vysuv() const { return Rozsah(fVysuvOd, fVysuvDo); }

    uint8_t fTyp = kZavlahyKruh;
    QString fVyrobce, fModel, fPopis;
    double fPrumerPotrubi = -1;
    uint8_t fZavit = 0;
    double fTlakOd = -1, fTlakDo = -1, fPrutokOd = -1, fPrutokDo = -1, fVysuvOd = -1, fVysuvDo = -1;
    double fPolomerOd = -1, fPolomerDo = -1;
    double fSirka = -1, fDelka = -1, fCena = -1;

private:
    double fUhelOd = 0, fUhelDo = 0;
};

class tZavlahyDbPostrikovace {
public:
    static QString NazevSouboru() { return QStringLiteral("Zavlahy1.dat"); }

    int Count() const { return int(fZaznamy.size()); }
    tZavlahyDbPostrikovac *operator[](int i) const { return fZaznamy.at(size_t(i)).get(); }
    void Add(std::unique_ptr<tZavlahyDbPostrikovac> z) { fZaznamy.push_back(std::move(z)); }
    // Removes and frees the record.
    void Remove(const tZavlahyDbPostrikovac *z);
    void Clear() { fZaznamy.clear(); }

    void Put(TStream &s) const;
    // Appends the records; a record that fails ends the read, those before it stay.
    void Get(TStream &s, int32_t verze);
    // A missing file leaves the catalogue empty; another tag raises the program's error; a
    // damaged file keeps the records read before the damage and raises the stream error.
    void Nacti(const QString &aSoubor);
    // Through the safe replace, the old file kept as its backup.
    void Uloz(const QString &aSoubor) const;
    void Vyber(const QString &aVyrobce, const QString &aHledat, std::vector<tZavlahyDbPostrikovac *> *cil) const;
    static void SeradVyber(std::vector<tZavlahyDbPostrikovac *> &aVyber);
    void DejVyrobce(QStringList &cil) const;

    // The folder that a bare file name refers to.
    static QString &SlozkaDat();
    static QString CestaSouboru(const QString &aSoubor);

private:
    std::vector<std::unique_ptr<tZavlahyDbPostrikovac>> fZaznamy;
};

// The program's catalogue.
tZavlahyDbPostrikovace &ZavlahyDb();

// --- summaries -------------------------------------------------------------------------

struct tZavlahySouhrnPostrikovac {
    int fPocet = 1;
    QString Sekce, Vyrobce, Model;
    double Cena = -1;
    // Section, manufacturer and model ignoring letter case, then the price.
    int CompareWith(const QString &aSekce, const QString &aVyrobce, const QString &aModel, double aCena) const;
};

struct tZavlahySouhrnPotrubi {
    double fDelka = 0;
    QString Sekce;
    double PrumerPotrubi = 0;
    double CenaZaMetr = -1;
    int CompareWith(const QString &aSekce, double aPrumer, double aCena) const;
};

struct tZavlahySouhrnJednaSekce {
    double fPrutokCelkem = 0;
    int fPocetPostrikovacuCelkem = 0;
    int fPocetPostrikovacuBezPrutoku = 0;
    double fDelkaPotrubi = 0;
    QString Sekce;
    void PripocitejPostrikovac(double aPrutok);
    void PripocitejPotrubi(double aDelka) { fDelkaPotrubi += aDelka; }
    int CompareWith(const QString &aSekce) const;
};

// Each summary stays sorted by its row order and finds its rows by halving.
class tZavlahySouhrnPostrikovacu {
public:
    void Pridej(const QString &aSekce, const QString &aVyrobce, const QString &aModel, double aCena);
    int Najdi(const QString &aSekce, const QString &aVyrobce, const QString &aModel, double aCena) const;
    int Count() const { return int(fRadky.size()); }
    const tZavlahySouhrnPostrikovac &operator[](int i) const { return *fRadky.at(size_t(i)); }
    bool IgnorovatSekce = false;

private:
    // The key exactly as given: most sprinklers repeat a key already met, which a hash finds
    // without comparing texts by the locale's rules.
    struct tPresnyKlic {
        QString Sekce, Vyrobce, Model;
        double Cena;
        bool operator==(const tPresnyKlic &) const = default;
    };
    struct tHashKlice {
        size_t operator()(const tPresnyKlic &k) const noexcept;
    };
    std::vector<std::unique_ptr<tZavlahySouhrnPostrikovac>> fRadky;
    std::unordered_map<tPresnyKlic, tZavlahySouhrnPostrikovac *, tHashKlice> fPresne;
};

class tZavlahySouhrnVsechPotrubi {
public:
    void Pridej(const QString &aSekce, double aPrumerPotrubi, double aCenaZaMetr, double aDelka);
    int Najdi(const QString &aSekce, double aPrumerPotrubi, double aCenaZaMetr) const;
    int Count() const { return int(fRadky.size()); }
    const tZavlahySouhrnPotrubi &operator[](int i) const { return fRadky.at(size_t(i)); }
    bool IgnorovatSekce = false;

private:
    std::vector<tZavlahySouhrnPotrubi> fRadky;
};

class tZavlahySouhrnVsechSekci {
public:
    void PridejPostrikovac(const QString &aSekce, double aPrutok);
    void PridejPotrubi(const QString &aSekce, double aDelka);
    int Najdi(const QString &aSekce) const;
    double DejMaxPrutok() const;
    int Count() const { return int(fRadky.size()); }
    const tZavlahySouhrnJednaSekce &operator[](int i) const { return fRadky.at(size_t(i)); }
    bool IgnorovatSekce = false;

private:
    tZavlahySouhrnJednaSekce &Radek(const QString &aSekce);
    std::vector<tZavlahySouhrnJednaSekce> fRadky;
};
