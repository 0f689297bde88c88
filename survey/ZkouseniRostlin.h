#pragma once
// The plant-name quiz without its window: which plants are asked and with which photos, which
// names are offered beside the right one, the scoring, the remaining-time text and what each
// phase of a run shows. Random draws come through a function, so that a run can be repeated
// with a seeded generator.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct tDrevina;

// One photo the quiz can show.
struct tFotkaZkouseni {
    int Typ = 0;      // photo kind: 0 various, 1 habit, ..., 8 origin
    QString Soubor;
    const void *Zdroj = nullptr; // the album entry it came from
};

// What the quiz needs of the plant databank and the photo albums.
class IRostlinyZkouseni {
public:
    virtual ~IRostlinyZkouseni() = default;
    // Number of record positions.
    virtual int Pocet() const = 0;
    // The record at a position, or nullptr when it does not exist.
    virtual const tDrevina *Drevina(int aIndex) const = 0;
    virtual int Podobnost(int aIndexA, int aIndexB) const = 0;
    // The plant's photos from the program's own set and then from the conifer atlas, each
    // only when asked for.
    virtual std::vector<tFotkaZkouseni> Fotky(int aIndex, bool aVlastni, bool aAtlas) const = 0;
};

// The photo kinds with their check boxes, in the order of their bits.
extern const char16_t *const kTypyFotekZkouseni[9];

struct tNastaveniZkouseni {
    bool Zkouseni = true; // testing, else learning
    uint16_t PovoleneTypyFotek = 0x1ff;
    bool FotkyHtw = true;
    bool FotkyJehlicnany = true;
    bool OmezenyPocetFotek = false;
    int PocetFotek = 1; // 1..999
    bool Listnate = true, Jehlicnate = true, Trvalky = false, Travy = false, Cibuloviny = false, Kapradiny = false,
         Vodni = false, Jine = true;
    int PocetRostlin = 20;  // 1..999
    int Minuty = 10;        // 1..999
    int PocetVariant = 5;   // 2..10
    bool HnedVyhodnotit = false;
    int Obtiznost = 2;      // 0..10
    bool NarodniNazvy = true;
    bool RucneZadaneTaxony = false;
    QStringList Taxony;
};

// What a phase shows and allows.
struct tStavFazeZkouseni {
    QString Stranka;       // caption of the page shown
    bool Start = false;    // the Start action enabled
    bool Konec = false;    // the end-of-test action enabled
    bool ZbyvajiciCas = false;
    bool Nazvy = false;
    bool Odpovedi = false;
    bool OdpovediPovoleny = false;
    bool PosledniOdpoved = false;
    bool Vysledky = false;
};

class tZkouseniRostlin {
public:
    enum tFaze { fzNastaveni = 0, fzVyuka = 1, fzZkouseni = 2, fzVysledky = 3 };

    // aNahodne(n) draws a whole number 0 <= r < n.
    tZkouseniRostlin(const IRostlinyZkouseni &aRostliny, std::function<int(int)> aNahodne);

    tNastaveniZkouseni Nastaveni;

    // Chooses the plants (and in testing the offered names) for a run; false when no plant
    // fits the settings.
    bool Vyber();
    void VyberRostliny();
    void VyberVarianty();

    // Whether a scientific name passes the manually entered taxa.
    bool TaxonVyhovuje(const QString &aVedeckyNazev) const;
    // Whether the record's group is among those chosen.
    bool SkupinaVyhovuje(const tDrevina &aDrevina) const;
    // The plant's photos after the kind and count rules.
    std::vector<tFotkaZkouseni> FotkyRostliny(int aIndex) const;

    // Answers: the plant chosen for asked plant aPolozka, -1 for none.
    void Odpovez(int aPolozka, int aRostlina);
    int PocetSpravnych() const;
    double Uspesnost() const; // percent

    std::vector<int> VybraneRostliny;
    std::vector<std::vector<tFotkaZkouseni>> Fotky;
    std::vector<std::vector<int>> Varianty;
    std::vector<int> OdpovediVybrane;

    // Remaining time as "h:mm:ss" from one hour on, else "m:ss"; "-" below zero.
    static QString TextZbyvajicihoCasu(qint64 aMilisekundy);
    static tStavFazeZkouseni StavFaze(int aFaze, bool aHnedVyhodnotit);

    static constexpr const char *kZadneRostliny =
        "Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše podmínky. Prosím zadejte podmínky jinak.";
    // When no plant of the databank has a single photo in either album, no condition helps.
    static constexpr const char *kZadneFotky =
        "V databance nejsou žádné fotografie rostlin, podle kterých by bylo možné se učit nebo zkoušet. "
        "Poznávání rostlin bere fotografie z fotografií programu a z atlasu jehličnanů; složky fotografií "
        "atlasu zadejte v nabídce Data, „Složky fotografií atlasu jehličnanů...“.";
    // Whether any plant has a photo in either album, whatever the conditions.
    bool ExistujeFotka() const;

private:
    const IRostlinyZkouseni &fRostliny;
    std::function<int(int)> fNahodne;
};
