#pragma once
// Element kind codes: the Int16 that every element's WhoAmI returns and that element-list
// streams write before each record. The codes are stored in files and never change.
//
// The element classes live in higher subsystems, so the two factories are registries that
// those subsystems fill at start-up: kind code -> constructor, kind code -> property dialog.
// The table of codes, kind names, dialog captions and the element categories is complete here.
#include <QString>
#include <cstdint>
#include <functional>

#include "project/CaraBgra.h"

class tObjektHT;
class tProjekt;
class QDialog;

// Kind codes of the table (the classes that own them are registered by their subsystems).
enum tKodPrvku : int16_t {
    kpRostlina = 1, kpKos = 2, kpLampa = 3, kpLavicka = 4, kpStavba = 5, kpPiskoviste = 6, kpCesta = 7,
    kpPopisovePole = 8, kpJezirko = 9, kpKasna = 10, kpSeverka = 11, kpKrizovatka = 12, kpKolotoc = 13,
    kpHoupacka = 14, kpProlezacka = 15, kpSkupina = 16, kpIngSite = 17, kpPotok = 18, kpRadovaVysadba = 19,
    kpPlot = 20, kpZahon = 21, kpVolnyText = 22, kpPohledPerspektiva = 23, kpMeritko = 24, kpAltan = 25,
    kpPergola = 26, kpTrelaz = 27, kpHranice = 28, kpZpevnenaPlocha = 29, kpJinaStavba = 30, kpPalisada = 31,
    kpPodezdenyPlot = 32, kpZidka = 33, kpBazen = 34, kpKamen = 35, kpPohledAxonometrie = 36, kpMustek = 37,
    kpSchody = 38, kpMerickaPrimka = 39, kpSusak = 40, kpKotaVykresu = 41, kpObrazekVProjektu = 42,
    kpKvetina = 43, kpSlunecnik = 44, kpZavlahaPostrikovac = 45, kpZavlahaPotrubi = 46, kpZavlahaSpojka = 47,
    kpPraporek = 48, kpVlozenyObrazek3D = 49, kpVlozenaLegenda = 50, kpPrurezTerenem = 51,
    kpPrurezTerenemVTisku = 52, kpRuianParcela = 53, kpVlozenyPrvekDxf_Saternus = 54, kpVlozenyPodkladShp = 55,
    kpKresleniUsecka = 56, kpKresleniKruznice = 57, kpKresleniKrivka = 58, kpVlozenyPrvekDxf_Herold = 59,
    kpKresleniKruhovyOblouk = 60, kpObloukProRostliny = 61, kpSrafovaniSvahu = 62,
    kpRamecNepravidelny = 893, kpPohledVTisku = 894, kpTeren = 897, kpRozvrzeniTisku = 898,
    kpOblastTiskuVTisku = 899, kpRamec = 900, kpPripojenaMapa = 902, kpBodTerenu = 904, kpUseckaTerenu = 905,
    kpTrojuhelnikTerenu = 906,
};

// One row of the kind-code table.
struct tDruhPrvku {
    int16_t Kod;
    const char *Trida;          // the element class
    const char *Nazev;          // kind name shown to the user (UTF-8)
    const char *Formular;       // property dialog class, or nullptr
    const char *TitulekDialogu; // caption of the property dialog (UTF-8), or nullptr
};

namespace KodyPrvku {

using tKonstruktor = std::function<tObjektHT *(tProjekt *projekt)>;
using tTvorbaFormulare = std::function<QDialog *()>;

// The row of a code, or nullptr for a code that belongs to no class.
const tDruhPrvku *NajdiDruh(int16_t kod);
// Every row, in code order.
const tDruhPrvku *Tabulka(int &pocet);

// Registration at start-up by the subsystem that holds the class. Returns the previous entry
// (tests put it back). Registering an empty function removes the entry.
tKonstruktor RegistrujKonstruktor(int16_t kod, tKonstruktor konstruktor);
tTvorbaFormulare RegistrujFormular(int16_t kod, tTvorbaFormulare tvorba);
// The constructor registered for a code of the table, or nullptr. The pointer stays valid
// until that code's registration changes (a reader looks it up once for a run of equal codes).
const tKonstruktor *NajdiKonstruktor(int16_t kod);
// Raises "Neznámý prvek (kód: %d)" with the code as an unsigned 16-bit number.
[[noreturn]] void NeznamyPrvek(int16_t kod);

// Categories 0 to 100: the default style of a category (palette colour and thickness of the
// table, line kind 0, dash scale 0; all zero for categories without a default).
tCaraBgra VychoziCaraKategorie(int kategorie);

} // namespace KodyPrvku

// A new element of the code's class for the project (the caller owns it). A code that no
// class owns raises "Neznámý prvek (kód: %d)" with the code as an unsigned 16-bit number.
tObjektHT *VytvorPrvekPodleKodu(int16_t kod, tProjekt *projekt);
// A new property dialog for the code, owned by the caller, or nullptr when the kind has none.
QDialog *VytvorFormularPrvku(int16_t kod);
// The kind name; "?" for 897, 898 and every code outside the table.
void ElementTypeName(int16_t kod, QString &nazev);
QString ElementTypeName(int16_t kod);
// The name of an element category; empty for -1, "?" for numbers without a name.
void PlantCategoryName(int kategorie, QString &nazev);
QString PlantCategoryName(int kategorie);
// The names of the utility-network categories 26 to 31 and 67 come from texts loaded at
// start-up; this replaces the built-in name of such a category.
void NastavNazevKategorie(int kategorie, const QString &nazev);
