#pragma once
// The tree survey table of a project: every surveyed plant with its survey data as the 27
// text columns the survey window shows, copies to the clipboard and writes to a workbook.
// Coded values become their abbreviations. The same unit holds the two conversions between
// trunk circumferences and diameters that the plant dialogs use while the user types.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class tProjekt;

class tRadekInventarizace {
public:
    int16_t Rost = -1;
    bool NovaVysadba = false;
    QString Kod, Lat, Ces, Vyska, Sirka, Vek, ObvodKmene, PrumerKmene, NasazeniKoruny, PrumerKorunyM,
        FyziologickeStari, SadHodnota, DidHodnota, FunkcniVyznam, EstetickyVyznam, Poskozeni, ProvozniBezpecnost,
        ZdravotniStav, ZdravotniStavPoznamka, PoznamkaKInventarizaci, Zasahy, DoporucenyZasah, GpsPoziceSirka,
        GpsPoziceDelka, PoziceJtskY, PoziceJtskX;

    // The numbers the program filled in (height, width, age, the trunk diameter worked out of
    // one circumference, the positions), by column, as their texts show them; a workbook keeps
    // them as numbers. What the user typed into a text field stays the text it is.
    std::map<int, double> Cisla;

    // The text of column 0..26; empty outside.
    QString DejSloupec(int sloupec) const;
    // A workbook cell: the number of a column the program filled, otherwise the text.
    QVariant DejBunku(int sloupec) const;
    // The two orders: by code in natural order (then by name), and by scientific name, national
    // name and code, each ordinal and case-sensitive.
    int CompareWith_Kod(const tRadekInventarizace &druhy) const;
    int CompareWith_Nazev(const tRadekInventarizace &druhy) const;
};

class tRadkyInventarizace {
public:
    static constexpr int kPocetSloupcu = 27;

    // Rebuilds the rows from the project's planted elements, by its survey settings.
    void SestavInventarizaci(tProjekt *projekt);
    int DejPocetSloupcu() const { return kPocetSloupcu; }
    int Count() const { return int(fRadky.size()); }
    // A negative row gives the column's heading; a row or column outside the table gives "".
    QString DejHodnotu(int radek, int sloupec) const;
    // The workbook cell of a row and column (DejBunku); a heading for a negative row.
    QVariant DejBunku(int radek, int sloupec) const;
    // Whether a column holds numbers the program fills (a workbook formats it as numbers).
    static bool JeCiselnySloupec(int sloupec);
    const tRadekInventarizace *DejRadek(int i) const;
    void Pridej(std::unique_ptr<tRadekInventarizace> radek) { fRadky.push_back(std::move(radek)); }
    void Clear() { fRadky.clear(); }
    // The whole table, cells separated by tabs and every line ended by CR LF.
    QString DejText(bool iHlavicky) const;
    // Sorts by code for razeni 1, by name otherwise.
    void Serad(int32_t razeni);

    static QString Hlavicka(int sloupec);

private:
    std::vector<std::unique_ptr<tRadekInventarizace>> fRadky;
};

namespace Inventarizace {
// Trunk circumferences in centimetres ("64;80" for a tree with two trunks) to diameters in
// metres with two decimals, in the user's number format; items that are not numbers stay.
QString PrevedObvodyNaPrumery(const QString &text);
// Diameters times pi times 100 over the divisor, rounded to whole numbers (halves to even).
QString PrevedPrumeryNaObvody(const QString &text, double delitel);
}  // namespace Inventarizace
