#pragma once
// The plant databank of the running program: every record of Dreviny.dat in memory, each
// changed record written straight back to the file, the sort keys, the visible list and the
// property filter.
#include <QFile>
#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <vector>

#include "core/Chyby.h"
#include "plantdb/DrevinyDat.h"

// A bad attempt to store a plant record.
class eSpatnaDrevina : public ExHortana {
public:
    using ExHortana::ExHortana;
};
// The databank holds more plants than it may.
class eMnohoDrevin : public ExHortana {
public:
    using ExHortana::ExHortana;
};

#pragma pack(push, 1)
// Header of Dreviny.dat and of the files merged into it.
struct tSDrevin {
    char qq[3];
    uint16_t UserNr;
    uint16_t VerzeDatabanky;
    uint16_t RecordSize;
    uint8_t Jazyk;
};

struct tCharaktFiltr {
    uint8_t Sortiment, Puvod2, Typ, Stalezel, Vzrust;
    int16_t VyskaOd, VyskaDo, SirkaOd, SirkaDo, VekOd, VekDo;
    tMesice kListy, kKvety, kPlody;
    uint8_t Kura, aListy, aKvety, aPlody, aKura, KvetyVune;
    int16_t KvetyOd, BorkaOd;
};

struct tNarokyFiltr {
    int16_t Nadm, RocniT, MinT, RocniS;
    uint8_t VegSt, Svetlo, ZimniPrikr, Rez, Puda, Stanoviste, Ziviny, HodneCa;
    int16_t Ph;
};

struct tCharaktTrvalkyFiltr {
    uint8_t Typ, Stalezel;
    int16_t VyskaOd, VyskaDo, KsMOd, KsMDo;
    uint8_t BarvaOlisteni, BarvaKvetu;
    uint8_t KvetyMesice[12];
};

struct tDrevinaFiltr {
    uint8_t AktivniDr;
    uint8_t AktivniTr;
    uint8_t Nejiste;
    int16_t ToleranceBarev;
    uint8_t Lat[51];
    uint8_t Ces[51];
    tCharaktFiltr Cha;
    tNarokyFiltr Nar;
    tVlastnosti Vla;
    tPouziti Pou;
    tCharaktTrvalkyFiltr TrvCha;
    tStanovisteTrvalky TrvStan;
};
#pragma pack(pop)

static_assert(sizeof(tSDrevin) == 10);
static_assert(sizeof(tCharaktFiltr) == 63 && sizeof(tNarokyFiltr) == 18 && sizeof(tCharaktTrvalkyFiltr) == 24);
static_assert(sizeof(tDrevinaFiltr) == 272);
static_assert(offsetof(tDrevinaFiltr, Cha) == 107 && offsetof(tDrevinaFiltr, TrvCha) == 212);

constexpr int kMaxDrevin = 2000;
constexpr uint16_t kVerzeDatabanky = 6270;
// Plant indices from here on address the project's own plant list.
constexpr int kPrvniRostlinaProjektu = 20000;

using tRazeniDrevin = std::array<int16_t, kMaxDrevin + 1>;

// The project's own copies of plants that the databank does not hold, reached by the plant
// indices from 20000 on. The project hands its list in; the databank does not know projects.
class tRostlinyProjektu {
public:
    // Drops what the drawing caches keep for this list.
    virtual ~tRostlinyProjektu();
    // The record of the plant index, or none.
    virtual const tDrevina *DejRostlinuP(int index) const = 0;
};

class tDreviny {
public:
    // Opens the data folder's Dreviny.dat; the program folder holds the supplied merge files.
    tDreviny(const QString &slozkaDat, const QString &slozkaProgramu);
    ~tDreviny();
    tDreviny(const tDreviny &) = delete;
    tDreviny &operator=(const tDreviny &) = delete;

    void OtevriDatabanku();
    void ZavriDatabanku();
    // Writes an empty databank (header only) of the language.
    static void VytvorPrazdnouDatabanku(const QString &soubor, tHtwJazyk jazyk);
    static QString NazevSouboru() { return QStringLiteral("Dreviny.dat"); }

    int PocetPolozekCelkem() const { return int(fList.size()); }
    int PocetPolozekAkt() const;
    bool ExistujeDrevina(int index) const { return index >= 0 && index < PocetPolozekCelkem(); }
    const tDrevina *RStrom_P(int index, const tRostlinyProjektu *projekt = nullptr) const;
    void RStrom(int index, tDrevina &kam, const tRostlinyProjektu *projekt = nullptr) const;
    void WStrom(int index, const tDrevina &zaznam);
    int Najdi2(uint16_t zadal, uint16_t cislo) const;
    void ZapisHlavickuDatabanky();
    tHtwJazyk AktJazyk() const { return tHtwJazyk(fZaznam.Jazyk); }
    void ZmenJazykDatabanky(tHtwJazyk jazyk);
    // True when the file could only be opened for reading (the user chose so); nothing is
    // then written.
    bool JenProCteni() const { return fJenProCteni; }
    // The message of a refused change, with the reason the databank was opened for reading only.
    QString TextJenProCteni() const;

    // A number for a new record of the author that none of the author's records has: the
    // record count when free, else one above the author's highest number, else the lowest
    // free number.
    uint16_t NoveCisloZaznamu(uint16_t zadal) const;
    // Fills a new record of the kind for the current user.
    void PripravNovyZaznam(tDrevina &d, uint8_t druh) const;

    // Import and merge.
    void NabidniDoplneni();
    // False when the file is refused as damaged (the warning then said so) and nothing was added.
    bool PridejRostlinyZeSouboru(const QString &soubor, int &pridano, int &existujici);
    void DoplnKresby(const QString &soubor);

    // Sorting, the visible list and the filter.
    void Serad();
    void SestavAktKey();
    bool RaditCes() const { return fRaditCes; }
    void SetRaditCes(bool ces);
    void DejFiltr(tDrevinaFiltr &kam) const { kam = Filtr; }
    void ZapniFiltr(const tDrevinaFiltr &filtr);
    void Prefiltruj();
    bool SplnujeFiltr(int index) const;
    static bool FiltrNastaven(const tDrevinaFiltr &filtr);
    bool FiltrNastaven() const { return FiltrNastaven(Filtr); }
    void PrepniFiltry(bool zapnoutFiltrDrevin, bool zapnoutFiltrTrvalek, bool smiDreviny, bool smiTrvalky,
                      bool smiVlastni, bool smiPuvodni);
    bool FiltrZapnuty() const { return Filtr.AktivniDr || Filtr.AktivniTr; }
    // The plant index at a position of the current list.
    int Polozka(int pozice) const { return (*UseKey)[pozice]; }
    int NajdiRostlinu(int index) const;
    int NajdiPrvni(const QString &text, bool narodni);
    int NajdiObecny(const QString &text, bool narodni);
    int NajdiKultivar(const QString &text, int start, bool vpred, bool preskocitStart);
    int NajdiKultivar(const QString &text, int start, bool vpred, bool preskocitStart, const tRazeniDrevin &klice,
                      int pocet);
    int NajdiNejpodobnejsi(const QString &text);

    static QString OdstranDruhovyNazev(const QString &nazev);
    static QString DoplnKultivarKNarodnimuNazvu(const QString &vedecky, const QString &narodni);
    static QString NazevBezKultivaru(const QString &nazev);

    // Where the databank notes what it did without asking the user (the event log).
    std::function<void(const QString &)> ZapisDoLogu;
    // What a new databank takes as its ZapisDoLogu: the databank adds drawings while it opens,
    // before its opener could set one. Without one the notes go to the debug output.
    static void NastavVychoziZapisDoLogu(std::function<void(const QString &)> zapis);

    // Sort and filter state.
    tDrevinaFiltr Filtr{};
    bool SmiDreviny = true, SmiTrvalky = true, SmiVlastni = true, SmiPuvodni = true;
    int UseKeyPocet = 0;
    tRazeniDrevin LatKey{}, CesKey{}, AktKey{};
    std::bitset<252 * 8> Filtrovane;
    const tRazeniDrevin *UseKey = &LatKey;

    const QString &SlozkaDat() const { return fSlozkaDat; }

private:
    void Otevri();
    void Uloz(int index, const tDrevina &zaznam, bool razitkovat);
    // Marks the record as changed by the current user today.
    static void Orazitkuj(tDrevina &d);
    // Writes the header and every record (the held ones changed, new ones appended) as one new
    // file by the safe replace, then takes them over; a failure names what failed (co) and
    // leaves the file and the records in memory as they were.
    void NahradCelouDatabanku(tSDrevin hlavicka, const std::vector<tDrevina> &zaznamy, const QString &co);
    void OdstranDuplicity();
    void ProvedUpravy(int verze);
    void SeradPokudTreba();
    bool SplnujePodminky(int index) const;
    bool BarvaVyhovuje(uint8_t filtr, uint8_t zaznam) const;
    const QString &VelkyNazev(int index, bool narodni) const;

    QString fSlozkaDat, fSlozkaProgramu;
    tSDrevin fZaznam{};
    std::vector<std::unique_ptr<tDrevina>> fList;
    QFile fSoubor;
    bool fSeradit = true, fZapsal = false, fRaditCes = false, fJenProCteni = false, fOteviraSe = false;
    QString fDuvodJenProCteni;
    // Per plant, rebuilt with the sort keys: upper-case names for the searches and the
    // similarity form of the scientific name.
    std::vector<QString> fLatVelke, fCesVelke, fLatPodobnost;
};
