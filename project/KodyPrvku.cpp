/*
 * Element kinds and line categories are looked up in two constant tables, and what they cannot
 * hold is kept in three maps filled at run time: constructors, dialog factories and replacement
 * category names. Creating an element or a dialog takes a kind code through the table first and
 * the map second, so an entry registered under a code without a row is never used. A missing
 * constructor ends in an exception, a missing dialog in nullptr. Category names go the other way
 * round: the map is asked first and the table is the fallback. The maps have no lock, so
 * registration must not overlap with lookups in another thread.
 */
#include "project/KodyPrvku.h"

#include <algorithm>
#include <map>

#include "core/Chyby.h"
#include "project/ObjektHT.h"

namespace {

// clang-format off
const tDruhPrvku kDruhy[] = {
    {1, "tRostlina", "Rostlina", "TRostlinaForm", "Rostlina"},
    {2, "tKos", "Odpadkový koš", "TKosForm", "Odpadkový koš"},
    {3, "tLampa", "Lampa, osvětlení", "TLampaForm", "Lampa, osvětlení"},
    {4, "tLavicka", "Lavička", "TLavickaForm", "Lavička"},
    {5, "tStavba", "Stavba", "TStavbaForm", "Stavba"},
    {6, "tPiskoviste", "Pískoviště", "TPiskovisteForm", "Pískoviště"},
    {7, "tCesta", "Cesta", "TCestaForm", "Cesta"},
    {8, "tPopisovePole", "Popisové pole", "TPopisovePoleForm", "Popisové pole"},
    {9, "tJezirko", "Vodní plocha", "TJezirkoForm", "Jezírko"},
    {10, "tKasna", "Vodní stavba", "TKasnaForm", "Kašna, fontána"},
    {11, "tSeverka", "Severka", "TSeverkaForm", "Severka"},
    {12, "tKrizovatka", "Křižovatka", "TKrizovatkaForm", "Křižovatka"},
    {13, "tKolotoc", "Kolotoč", "TKolotocForm", "Kolotoč"},
    {14, "tHoupacka", "Houpačka", "THoupackaForm", "Houpačka"},
    {15, "tProlezacka", "Prolézačka", "TProlezackaForm", "Prolézačka"},
    {16, "tSkupina", "Skupinová výsadba", "TSkupinaForm", "Skupinová výsadba"},
    {17, "tIngSite", "Sítě technického vybavení", "TIngSiteForm", "Sítě technického vybavení"},
    {18, "tPotok", "Potok", "TPotokForm", "Potok"},
    {19, "tRadovaVysadba", "Řadová výsadba", "TRadovaVysadbaForm", "Řadová výsadba"},
    {20, "tPlot", "Oplocení", "TPlotForm", "Oplocení"},
    {21, "tZahon", "Květinový záhon", "TZahonForm", "Květinový záhon"},
    {22, "tVolnyText", "Text", "TTextForm", "Text"},
    {23, "tPohledPerspektiva", "Pohled - perspektiva", "TPohledPerspektivaForm", "Pohled v perspektivě"},
    {24, "tMeritko", "Měřítko na výkrese", "TMeritkoForm", "Měřítko na výkrese"},
    {25, "tAltan", "Zahradní altán", "TAltanForm", "Altán"},
    {26, "tPergola", "Pergola", "TPergolaForm", "Pergola"},
    {27, "tTrelaz", "Treláž", "TTrelazForm", "Treláž"},
    {28, "tHranice", "Hranice pozemku", "THraniceForm", "Hranice pozemku"},
    {29, "tZpevnenaPlocha", "Zpevněná plocha", "TZpevnenaPlochaForm", "Zpevněná plocha"},
    {30, "tJinaStavba", "Jiná stavba", "TJinaStavbaForm", "Jiná stavba"},
    {31, "tPalisada", "Palisáda", "TPalisadaForm", "Palisáda"},
    {32, "tPodezdenyPlot", "Plot s podezdívkou", "TPodezdenyPlotForm", "Plot s podezdívkou"},
    {33, "tZidka", "Zídka", "TZidkaForm", "Zídka"},
    {34, "tBazen", "Bazén", "TBazenForm", "Bazén"},
    {35, "tKamen", "Kámen", "TKamenForm", "Kámen"},
    {36, "tPohledAxonometrie", "Pohled - axonometrie", "TPohledAxonometrieForm", "Pohled v axonometrii"},
    {37, "tMustek", "Můstek", "TMustekForm", "Můstek, lávka"},
    {38, "tSchody", "Schody", "TSchodyForm", "Schody"},
    {39, "tMerickaPrimka", "Měřická přímka", "TMerickaPrimkaForm", "Měřická přímka"},
    {40, "tSusak", "Sušák na prádlo", "TSusakForm", "Sušák na prádlo"},
    {41, "tKotaVykresu", "Kóta", "TKotaVykresuForm", "Kóta na výkrese"},
    {42, "tObrazekVProjektu", "Vložený obrázek", "TObrazekVProjektuForm", "Vložený obrázek"},
    {43, "tKvetina", "Květina", "TKvetinaForm", "Solitérní květina"},
    {44, "tSlunecnik", "Slunečník", "TSlunecnikForm", "Slunečník"},
    {45, "tZavlahaPostrikovac", "Postřikovač", "TZavlahaPostrikovacForm", "Postřikovač"},
    {46, "tZavlahaPotrubi", "Závlahové potrubí", "TZavlahaPotrubiForm", "Závlahové potrubí"},
    {47, "tZavlahaSpojka", "Spojka potrubí", "TZavlahaSpojkaForm", "Spojka potrubí"},
    {48, "tPraporek", "Praporek", "TPraporekForm", "Praporek"},
    {49, "tVlozenyObrazek3D", "Obrázek ve 3D", "TVlozenyObrazek3DForm", "Obrázek v prostorovém zobrazení"},
    {50, "tVlozenaLegenda", "Seznam rostlin", "TVlozenaLegendaForm", "Seznam rostlin použitých v projektu"},
    {51, "tPrurezTerenem", "Průřez terénem", "tPrurezTerenemForm", "Průřez terénem"},
    {52, "tPrurezTerenemVTisku", "Průřez terénem", "tPrurezTerenemVTiskuForm", "Průřez terénem"},
    {53, "tRuianParcela", "Parcela z RÚIAN", nullptr, nullptr},
    {54, "tVlozenyPrvekDxf_Saternus", "Herní prvek - Saternus", "TVlozenyPrvekDxf_SaternusForm", "Herní prvky - Saternus"},
    {55, "tVlozenyPodkladShp", "Vložený podklad SHP", "TVlozenyPodkladShpForm", "Připojený podklad SHP (shape file)"},
    {56, "tKresleniUsecka", "Úsečka", "TKresleniUseckaForm", "Úsečka"},
    {57, "tKresleniKruznice", "Kružnice", "TKresleniKruzniceForm", "Kružnice"},
    {58, "tKresleniKrivka", "Křivka", "TKresleniKrivkaForm", "Křivka"},
    {59, "tVlozenyPrvekDxf_Herold", "Herní prvek - Herold", "TVlozenyPrvekDxf_HeroldForm", "Herní prvky - Herold"},
    {60, "tKresleniKruhovyOblouk", "Kruhový oblouk", "TKresleniKruhovyObloukForm", "Kruhový oblouk"},
    {61, "tObloukProRostliny", "Oblouk pro rostliny", "TObloukProRostlinyForm", "Oblouk pro rostliny"},
    {62, "tSrafovaniSvahu", "Šrafování svahu", "TSrafovaniSvahuForm", "Šrafování svahu"},
    {893, "tRamecNepravidelny", "Oblast pro tisk (nepravidelná)", "TRamecNepravidelnyForm", "Oblast pro tisk (nepravidelná)"},
    {894, "tPohledVTisku", "3D pohled", "TPohledVTiskuForm", "3D pohled v rozvržení tisku"},
    {897, "tTeren", "?", nullptr, nullptr},
    {898, "tRozvrzeniTisku", "?", nullptr, nullptr},
    {899, "tOblastTiskuVTisku", "Oblast pro tisk", "TOblastTiskuForm", "Umístění oblasti pro tisk"},
    {900, "tRamec", "Oblast pro tisk (obdélníková)", "TRamecForm", "Oblast pro tisk"},
    {902, "tPripojenaMapa", "Připojený mapový podklad", nullptr, nullptr},
    {904, "tBodTerenu", "Bod terénu", "TBodTerenuForm", "Bod terénu"},
    {905, "tUseckaTerenu", "Spojovací úsečka", "TUseckaTerenuForm", "Úsečka terénu"},
    {906, "tTrojuhelnikTerenu", "Trojúhelník terénu", nullptr, nullptr},
};
// Category numbers are separate from kind codes: 19 is a water surface here but a row planting
// among the kinds. Paleta is an index into Barva::PaletaBgra, not a colour, and Nazev holds UTF-8
// bytes.
struct tKategorie { int Kat; const char *Nazev; uint8_t Paleta; uint8_t Tloustka; };
const tKategorie kKategorie[] = {
    {1, "Jehličnan, strom, stávající", 2, 6},
    {2, "Jehličnan, strom, nový", 2, 6},
    {3, "Jehličnan, keř, stávající", 2, 5},
    {4, "Jehličnan, keř, nový", 2, 5},
    {5, "Listnáč, strom, stávající", 10, 6},
    {6, "Listnáč, strom, nový", 10, 6},
    {7, "Listnáč, keř, stávající", 10, 5},
    {8, "Listnáč, keř, nový", 10, 5},
    {9, "Popínavka, stávající", 10, 5},
    {10, "Popínavka, nová", 10, 5},
    {11, "Odstraněná dřevina", 7, 4},
    {12, "Chybně umístěná rostlina", 91, 5},
    {13, "Odpadkový koš", 7, 4},
    {14, "Lampa, osvětlení", 13, 4},
    {15, "Lavička", 13, 4},
    {16, "Stavba", 0, 8},
    {17, "Pískoviště", 13, 6},
    {18, "Cesta", 6, 5},
    {19, "Vodní plocha", 3, 6},
    {20, "Vodní stavba", 9, 7},
    {21, "Severka", 0, 6},
    {22, "Křižovatka", 6, 5},
    {23, "Kolotoč", 5, 5},
    {24, "Houpačka", 5, 5},
    {25, "Prolézačka", 5, 5},
    {26, "Vodovod", 0, 3},
    {27, "Kanalizace", 0, 3},
    {28, "Plynovod", 0, 3},
    {29, "Elektrické vedení", 0, 3},
    {30, "Sdělovací vedení", 0, 3},
    {31, "Teplovod", 0, 3},
    {32, "Potok", 3, 5},
    {33, "Oplocení", 0, 6},
    {34, "Květiny, nové", 13, 5},
    {35, "Pohled na výsadbu", 14, 5},
    {36, "Měřítko na výkrese", 8, 5},
    {37, "Zahradní altán", 0, 6},
    {38, "Pergola", 0, 6},
    {39, "Treláž", 0, 6},
    {40, "Hranice pozemku", 0, 5},
    {41, "Zpevněná plocha", 6, 5},
    {42, "Jiná stavba", 0, 6},
    {43, "Palisáda", 0, 3},
    {44, "Šlapákový chodník", 0, 4},
    {45, "Plot s podezdívkou", 0, 5},
    {46, "Zídka", 0, 5},
    {47, "Bazén", 9, 6},
    {48, "Oblast tisku", 0, 3},
    {49, "Popisové pole", 0, 3},
    {50, "Bod terénu", 14, 3},
    {51, "Spojovací úsečka", 11, 3},
    {52, "Trojúhelník v terénu", 7, 3},
    {53, "Připojený mapový podklad", 0, 1},
    {54, "Čára a šipka u textu", 0, 4},
    {55, "Kámen", 0, 4},
    {56, "Pohled v tisku", 0, 2},
    {57, "Můstek", 0, 4},
    {58, "Schody", 0, 4},
    {59, "Měřická přímka", 7, 4},
    {60, "Sušák na prádlo", 7, 4},
    {61, "Kóta", 0, 3},
    {62, "Vložený obrázek", 0, 4},
    {63, "Slunečník", 7, 4},
    {64, "Postřikovač", 39, 5},
    {65, "Závlahové potrubí", 39, 6},
    {66, "Spojka potrubí", 39, 5},
    {67, "Drenážní potrubí", 0, 3},
    {68, "Praporek", 13, 5},
    {69, "Obrázek ve 3D", 0, 2},
    {70, "Seznam rostlin", 0, 2},
    {71, "Průřez terénem", 0, 4},
    {72, "Průřez terénem v tisku", 0, 2},
    {73, "Parcela z RÚIAN", 0, 4},
    {74, "Herní prvky Saternus", 5, 5},
    {75, "Vložený podklad SHP", 8, 4},
    {76, "Úsečka", 0, 4},
    {77, "Kružnice", 0, 4},
    {78, "Křivka", 0, 4},
    {79, "Herní prvky Herold", 5, 5},
    {80, "Kruhový oblouk", 0, 4},
    {81, "Květiny, stávající", 13, 5},
    {82, "Oblouk pro rostliny", 7, 4},
    {83, "Šrafování svahu", 0, 3},
};
// clang-format on

// The row of a category number, or nullptr for a number without one.
const tKategorie *NajdiKategorii(int kategorie) {
    // A plain scan, so the rows of kKategorie may stand in any order, unlike those of kDruhy. The
    // returned address points into a constant array and stays valid for the whole run.
    for (const auto &k : kKategorie)
        if (k.Kat == kategorie) return &k;
    // Reached for 0, negative numbers and anything above 83. Callers turn it into an all-zero
    // style or the name "?".
    return nullptr;
}

// The map is a local static, built on the first call. A registration made from a static
// initialiser in another source file therefore finds it ready, whatever order the files are
// initialised in.
std::map<int16_t, KodyPrvku::tKonstruktor> &Konstruktory() {
    static std::map<int16_t, KodyPrvku::tKonstruktor> m;
    return m;
}

// Kept apart from the constructors, so a kind can be creatable without having a dialog, and either
// entry can be replaced without touching the other.
std::map<int16_t, KodyPrvku::tTvorbaFormulare> &Formulare() {
    static std::map<int16_t, KodyPrvku::tTvorbaFormulare> m;
    return m;
}

std::map<int, QString> &NazvyZeZdroju() {
    static std::map<int, QString> m;
    return m;
}

} // namespace

namespace KodyPrvku {

// A binary search, which works only while kDruhy is sorted by ascending Kod. A new row has to go
// in at its numeric place; put elsewhere, it could make its own code or others impossible to find.
const tDruhPrvku *NajdiDruh(int16_t kod) {
    const auto *konec = std::end(kDruhy);
    // Finds the first row whose code is not below kod, which need not be a match: 895 falls in a
    // gap and lands on the row of 897.
    const auto *it = std::lower_bound(std::begin(kDruhy), konec, kod,
                                      [](const tDruhPrvku &d, int16_t k) { return d.Kod < k; });
    // The end test must come first, because a code above 906 leaves nothing to dereference. The
    // comparison then rejects gaps and also negative codes, which land on the first row.
    return it != konec && it->Kod == kod ? it : nullptr;
}

const tDruhPrvku *Tabulka(int &pocet) {
    pocet = int(std::size(kDruhy));
    return kDruhy;
}

namespace {
// Puts a factory under its code and hands back the one it replaces; an empty one removes
// the entry.
template <typename F> F Registruj(std::map<int16_t, F> &m, int16_t kod, F tvorba) {
    // Starts as an empty function, which is what the caller gets when the code had no entry.
    // Passing that result back in later removes the entry again, so one call restores either
    // earlier state.
    F predchozi;
    if (auto it = m.find(kod); it != m.end()) predchozi = std::move(it->second);
    // Assigning to an existing code reuses its map node: a pointer from NajdiKonstruktor then sees
    // the new function, while after an erase it dangles. Changes to other codes leave it valid,
    // since std::map does not move its nodes.
    if (tvorba)
        m[kod] = std::move(tvorba);
    else
        m.erase(kod);
    return predchozi;
}
} // namespace

// The code is not checked against the table here. An entry for a code without a row is stored and
// returned on replacement, but NajdiKonstruktor does not find it.
tKonstruktor RegistrujKonstruktor(int16_t kod, tKonstruktor konstruktor) {
    return Registruj(Konstruktory(), kod, std::move(konstruktor));
}

tTvorbaFormulare RegistrujFormular(int16_t kod, tTvorbaFormulare tvorba) {
    return Registruj(Formulare(), kod, std::move(tvorba));
}

const tKonstruktor *NajdiKonstruktor(int16_t kod) {
    if (!NajdiDruh(kod)) return nullptr;
    auto &m = Konstruktory();
    const auto it = m.find(kod);
    return it == m.end() ? nullptr : &it->second;
}

// Codes read as unsigned 16-bit values turn negative above 32767 when held in int16_t. The cast
// restores the number as stored: -2 is reported as 65534.
void NeznamyPrvek(int16_t kod) { throw ExHortana(QStringLiteral("Neznámý prvek (kód: %1)").arg(uint16_t(kod))); }

tCaraBgra VychoziCaraKategorie(int kategorie) {
    tCaraBgra c;
    // All fields are cleared before the lookup, so a number without a row returns a defined style.
    // The line kind and dash scale keep these zeros even when a row is found.
    c.BarvaBgra = 0;
    c.TypCary = 0;
    c.TypCaryMeritko = 0;
    c.Tloustka = 0;
    if (const tKategorie *k = NajdiKategorii(kategorie)) {
        // Category 64, for example, takes palette entry 39 and thickness 5.
        c.BarvaBgra = Barva::PaletaBgra[k->Paleta];
        c.Tloustka = k->Tloustka;
    }
    return c;
}

} // namespace KodyPrvku

tObjektHT *VytvorPrvekPodleKodu(int16_t kod, tProjekt *projekt) {
    // The constructor returns a raw pointer that nothing here keeps, so the caller should put it
    // under an owner at once, as the import of old drawings does with a unique_ptr.
    if (const KodyPrvku::tKonstruktor *k = KodyPrvku::NajdiKonstruktor(kod)) return (*k)(projekt);
    // No return follows because NeznamyPrvek is declared noreturn and always throws.
    KodyPrvku::NeznamyPrvek(kod);
}

QDialog *VytvorFormularPrvku(int16_t kod) {
    const tDruhPrvku *d = KodyPrvku::NajdiDruh(kod);
    // The class name is only tested, not used to choose the dialog. Where it is null, as for 53 or
    // 906, even a registered factory is not called.
    if (!d || !d->Formular) return nullptr;
    auto &m = Formulare();
    if (auto it = m.find(kod); it != m.end()) return it->second();
    // A kind whose row names a dialog still ends here until its factory is registered, so callers
    // must handle nullptr for those kinds too.
    return nullptr;
}

// The name does not identify the kind: 51 and 52 both give "Průřez terénem".
void ElementTypeName(int16_t kod, QString &nazev) {
    const tDruhPrvku *d = KodyPrvku::NajdiDruh(kod);
    nazev = d ? QString::fromUtf8(d->Nazev) : QStringLiteral("?");
}

QString ElementTypeName(int16_t kod) {
    QString n;
    ElementTypeName(kod, n);
    return n;
}

void PlantCategoryName(int kategorie, QString &nazev) {
    // Tested before the map, so a replacement name stored under -1 would not show.
    if (kategorie == -1) {
        nazev.clear();
        return;
    }
    // A replacement wins whenever it exists, even if its text is empty; the table is then not
    // consulted.
    if (auto it = NazvyZeZdroju().find(kategorie); it != NazvyZeZdroju().end()) {
        nazev = it->second;
        return;
    }
    const tKategorie *k = NajdiKategorii(kategorie);
    nazev = k ? QString::fromUtf8(k->Nazev) : QStringLiteral("?");
}

QString PlantCategoryName(int kategorie) {
    QString n;
    PlantCategoryName(kategorie, n);
    return n;
}

// Adds or overwrites without checking the number, so a category outside the table, such as 84,
// gains a name too. Only the name changes: VychoziCaraKategorie still takes the style from the
// table.
void NastavNazevKategorie(int kategorie, const QString &nazev) { NazvyZeZdroju()[kategorie] = nazev; }
