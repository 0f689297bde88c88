#pragma once
// The list of all elements of a project: each element's kind, its insertion point in plan
// metres and, when the plot lies on the globe, in the national grid and in degrees, its two
// status texts, layer, category, area and length; ordered by kind, category and layer or by
// position, and written to a workbook.
#include <QString>
#include <memory>
#include <vector>

class tObjektHT;
class tProjekt;
class tSeznamPrvku_Nastaveni;

class tSeznamVsechPrvkuZaznam {
public:
    tObjektHT *Prvek = nullptr;  // not owned
    double LokalniX = 0, LokalniY = 0;
    double Vyska = 0;
    bool GlobalniSouradnice = false;  // the next four hold values
    double JtskY = 0, JtskX = 0;
    double GpsSirka = 0, GpsDelka = 0;
    double Plocha = 0, Delka = 0;
    QString DruhPrvku, NazevVrstvy, Kategorie, Info1, Info2;

    void NastavPrvek(tObjektHT *prvek) { Prvek = prvek; }
    // Clears every value and the element.
    void Nuluj() { *this = tSeznamVsechPrvkuZaznam(); }
    // Fills the values from the element; without an element or project every value is cleared.
    void DoplnUdajePodleProjektu(const tProjekt *projekt);
};

class tSeznamVsechPrvku {
public:
    static constexpr int kPocetSloupcu = 13;

    explicit tSeznamVsechPrvku(tProjekt *projekt) : fProjekt(projekt) {}

    // Rebuilds the records by the settings (the project's without any).
    void SestavPrehled(const tSeznamPrvku_Nastaveni *nastaveni = nullptr);
    void ZapisPrvek(tObjektHT *prvek);
    // The rows as a workbook of the 13 columns under the heading row; without a file name it
    // opens in the desktop's spreadsheet program.
    void ExportDoExcelu(const QString &soubor = QString()) const;

    int Count() const { return int(fZaznamy.size()); }
    const tSeznamVsechPrvkuZaznam &operator[](int i) const { return *fZaznamy[size_t(i)]; }
    // The text of a cell as the window shows it (numbers in the user's format, empty where a
    // value does not apply).
    QString TextBunky(int radek, int sloupec) const;
    static const QString &Hlavicka(int sloupec);

private:
    void Serad(uint8_t razeni);

    tProjekt *fProjekt;
    std::vector<std::unique_ptr<tSeznamVsechPrvkuZaznam>> fZaznamy;
};
