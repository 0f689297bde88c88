#pragma once
// The plant list of a project ("Seznam rostlin použitých v projektu", the legend): the settings
// that say which plants are listed and how, and the rows built from the project. The project
// keeps the settings in its file; a legend item on a print layout builds a private one for the
// layout's layer visibility. From the rows come the text forms, the spreadsheet, the report
// and the window's grid.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/Rostlina.h"
#include "project/SluzbyProjektu.h"

class TStream;
class tProjekt;
class tViditelnostVrstev;
class tPrevodDrevin;
struct tDrevina;

enum tRostlinyVLegende : uint8_t { rvlVsechny = 0, rvlViditelne = 1, rvlPracovni = 2 };
enum tNazvosloviLegendy : uint8_t { nlVedecke = 0, nlCeske = 1, nlOboji = 2 };

struct tRadekLegendyObj {
    int32_t Cislo = 0;   // number in the project's plant numbering
    int16_t Rost = -1;   // plant index in the project's plant table
    uint8_t Kat = 0;     // category; not filled by the building
    QString Lat;         // scientific name
    QString Ces;         // national name
    int64_t Stavajici = 0;
    int64_t Nove = 0;
    QString Zkratka;
};

using tRadkyLegendy = std::vector<std::unique_ptr<tRadekLegendyObj>>;

class tLegenda : public tZaznamProjektu {
public:
    explicit tLegenda(tProjekt *projekt = nullptr);
    ~tLegenda() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    // Copies the settings (not the rows).
    void Assign(const tZaznamProjektu *zdroj) override;

    // Rebuilds the rows for the project; without a layer visibility the project's own applies.
    // The numbers are counted again first (when a recount is installed) unless the caller has
    // just counted them: a second walk over every element would find nothing new.
    void Sestav(tProjekt *projekt, const tViditelnostVrstev *viditelnost = nullptr, bool prepocitat = true);
    // The list as text: 1 tab-separated, 2 fixed-width columns, 3 scientific names only.
    QString GetAsString(const tProjekt *projekt, int32_t typ) const;
    // The list as a workbook; an empty name opens it from the temporary folder.
    void ExportXls(const tProjekt *projekt, const QString &soubor) const;
    // Opens the settings dialog on this list (installed by the windows); true after OK.
    bool UpravVlastnosti();
    // The allowed photo kinds as bits 0..8.
    uint16_t DejPovoleneTypyFotek() const;
    void DejRostlinyKPrevodu(tPrevodDrevin &prevod) const override;
    void PrevedRostliny(const tPrevodDrevin &prevod) override;
    // The user's own note of a plant on one line; empty without plant or note.
    QString DejPoznamku(const tProjekt *projekt, int rostlina) const;

    tProjekt *Projekt = nullptr;
    tRostlinyVLegende Rostliny = rvlVsechny;
    bool Vykacene = true;
    bool Popisy = true;
    bool Nazev = true;
    tNazvosloviLegendy Nazvoslovi = nlOboji;
    bool TisknoutNove = true;
    bool TisknoutStavajici = true;
    bool TisknoutCelkem = true;
    bool PotlacitNulove = true;
    bool NazevProjektuBezCesty = true;
    bool TisknoutFotky = false;
    bool FotoVlastni = true;
    bool FotoHtw = true;
    bool FotoJehlicnany = true;
    bool FotoTyp[9] = {true, true, true, true, true, true, true, true, true};
    uint8_t FotoTypLimitu = 2;
    int32_t FotoMaxPocetFotek = 5;
    int32_t FotoMaxPocetRadku = 1;
    double FotoVyskaMm = 20.0;
    tRostlinaSeznamCisel FotoPotlacitTaxony;
    tSeznamBlokovanychFotografii FotoPotlacitFotky;
    QString Pismo;
    tRadkyLegendy Radky;
};

namespace Legenda {
// The project's legend, or none when it holds another record.
tLegenda *DejLegendu(const tProjekt *projekt);
// The numbering recomputation of the project's plant numbers, installed by the editing layer;
// without one the numbers the project holds are used as they are.
// Returns the recomputation it replaced.
std::function<void(tProjekt *)> NastavPrepocetCisel(std::function<void(tProjekt *)> prepocet);
// Whether a recomputation is installed: the list's own window then recomputes the numbers
// first, as an undo step of their own when they change.
bool PrepocitavaCisla();
// The databank record of a plant index (the project's own plants from 20000 on); none when
// the index names no plant.
const tDrevina *DejDrevinu(const tProjekt *projekt, int rostlina);
// The settings dialog of a plant list, installed by the windows; without one nothing opens.
// Returns the dialog it replaced.
std::function<bool(tLegenda *)> NastavUpravuVlastnosti(std::function<bool(tLegenda *)> uprava);
// Whether the project's numbering shows abbreviations and counts by groups.
bool PouzivatZkratky(const tProjekt *projekt);
bool PoSkupinach(const tProjekt *projekt);
// The report language is Slovak.
bool Slovensky();
// The column titles of the text forms and the workbook.
QStringList TitulkySloupcu();
} // namespace Legenda
