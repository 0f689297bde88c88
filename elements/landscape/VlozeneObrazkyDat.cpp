/*
 * Holds the list of pictures that can be looked up by id, and the one shared catalogue built on
 * it. NaplnVestavene empties that catalogue and copies the constant table of Vestavene into it, so
 * until it has run every lookup finds nothing. DoporuceneRozmery then turns an id into a size,
 * taking the height from the entry and the proportions from the picture file. A list keeps its
 * order in fPolozky, while fVlastni owns just the pictures made by PridejObrazek.
 */
#include "elements/landscape/VlozeneObrazkyDat.h"

#include <QDir>

#include "canvas/obrazky/Obrazek.h"

void tVlozeneObrazky::PridejObrazek(int32_t id, const QString &kategorie, int64_t vyskaM, const QString &soubor,
                                    const QString &nazev) {
    auto o = std::make_unique<tVlozenyObrazekKatalogu>();
    o->fID = id;
    o->fKategorie = kategorie;
    o->fNazev = nazev;
    o->fSoubor = soubor;
    o->fDoporucenaVelikostM = vyskaM;
    // Room for the entry is made first, so the last push_back cannot fail for lack of memory and
    // leave an owned picture that no lookup finds.
    fPolozky.reserve(fPolozky.size() + 1);
    fVlastni.push_back(std::move(o));
    // The raw pointer stays good when fVlastni grows: the unique_ptrs move, the picture itself
    // does not.
    fPolozky.push_back(fVlastni.back().get());
}

// Stores the bare pointer, which must not be null, as NajdiPodleID reads through it. The owning
// list must outlive this one and not be cleared while it is in use.
void tVlozeneObrazky::PridejOdkaz(const tVlozenyObrazekKatalogu *o) { fPolozky.push_back(o); }

const tVlozenyObrazekKatalogu *tVlozeneObrazky::NajdiPodleID(int32_t id) const {
    for (const tVlozenyObrazekKatalogu *o : fPolozky)
        if (o->fID == id) return o;
    return nullptr;
}

void tVlozeneObrazky::Clear() {
    // Pointers to owned pictures got earlier from NajdiPodleID or DejItem dangle after this.
    fPolozky.clear();
    fVlastni.clear();
}

namespace VlozeneObrazkyDat {

tVlozeneObrazky &Katalog() {
    static tVlozeneObrazky k;
    return k;
}

const std::vector<tVestavenyObrazek> &Vestavene() {
    // Registered by category as the start-up lists them: the standing people, the seated ones,
    // then the animals, each by id; the picker shows its categories in the order met.
    static const std::vector<tVestavenyObrazek> v{
        {3, "Lidé - stojící", "AA_003.png", 17000},
        {4, "Lidé - stojící", "AA_004.png", 17000},
        {7, "Lidé - stojící", "AC_001.png", 17000},
        {9, "Lidé - stojící", "AC_003.png", 17000},
        {10, "Lidé - stojící", "AC_004.png", 18000},
        {11, "Lidé - stojící", "AD_001.png", 17000},
        {12, "Lidé - stojící", "AE_001.png", 16000},
        {13, "Lidé - stojící", "AF_001.png", 16000},
        {14, "Lidé - stojící", "AF_002.png", 15000},
        {15, "Lidé - stojící", "AG_001.png", 17000},
        {16, "Lidé - stojící", "AG_002.png", 17000},
        {21, "Lidé - stojící", "AH_003.png", 17000},
        {22, "Lidé - stojící", "AH_004.png", 17000},
        {24, "Lidé - stojící", "AI_001.png", 17000},
        {25, "Lidé - stojící", "AI_002.png", 17000},
        {38, "Lidé - stojící", "AJ_003.png", 11000},
        {39, "Lidé - stojící", "AJ_004.png", 17500},
        {40, "Lidé - stojící", "AJ_005.png", 15500},
        {41, "Lidé - stojící", "AJ_006.png", 17000},
        {42, "Lidé - stojící", "AJ_007.png", 17000},
        {43, "Lidé - stojící", "AJ_008.png", 12000},
        {44, "Lidé - stojící", "AJ_009.png", 17000},
        {46, "Lidé - stojící", "AJ_011.png", 8000},
        {47, "Lidé - stojící", "AJ_012.png", 8000},
        {49, "Lidé - stojící", "AJ_014.png", 15500},
        {50, "Lidé - stojící", "AJ_015.png", 8000},
        {51, "Lidé - stojící", "AJ_016.png", 8000},
        {52, "Lidé - stojící", "AJ_017.png", 6000},
        {54, "Lidé - stojící", "AJ_019.png", 6000},
        {55, "Lidé - stojící", "AJ_020.png", 18000},
        {1, "Lidé - sedící", "AA_001.png", 14000},
        {2, "Lidé - sedící", "AA_002.png", 14000},
        {5, "Lidé - sedící", "AB_001.png", 14000},
        {6, "Lidé - sedící", "AB_002.png", 14000},
        {8, "Lidé - sedící", "AC_002.png", 14000},
        {17, "Lidé - sedící", "AG_003.png", 14000},
        {18, "Lidé - sedící", "AG_004.png", 14000},
        {19, "Lidé - sedící", "AH_001.png", 14000},
        {20, "Lidé - sedící", "AH_002.png", 14000},
        {23, "Lidé - sedící", "AH_005.png", 14000},
        {26, "Lidé - sedící", "AI_003.png", 14000},
        {36, "Lidé - sedící", "AJ_001.png", 5000},
        {37, "Lidé - sedící", "AJ_002.png", 5000},
        {45, "Lidé - sedící", "AJ_010.png", 8000},
        {48, "Lidé - sedící", "AJ_013.png", 4500},
        {53, "Lidé - sedící", "AJ_018.png", 4000},
        {27, "Zvířata", "ZA_001.png", 7000},
        {28, "Zvířata", "ZA_002.png", 13000},
        {29, "Zvířata", "ZB_001.png", 22000},
        {30, "Zvířata", "ZC_001.png", 5500},
        {31, "Zvířata", "ZC_002.png", 6500},
        {32, "Zvířata", "ZD_001.png", 2400},
        {33, "Zvířata", "ZD_002.png", 4000},
        {34, "Zvířata", "ZD_003.png", 2400},
        {35, "Zvířata", "ZE_001.png", 3500},
    };
    return v;
}

bool DoporuceneRozmery(int32_t id, double &sirka, double &vyska) {
    // Zero and negative ids count as no picture and are not searched for.
    const tVlozenyObrazekKatalogu *o = id > 0 ? Katalog().NajdiPodleID(id) : nullptr;
    if (!o) return false;
    // Made anew at each call, just for the pixel size.
    const tObrazek obrazek(o->fSoubor, false, false, 0, 255, false, 0);
    vyska = o->DoporucenaVyska();
    // The height is a double, so nothing is cut to whole numbers: 17000 gives 1.7 m, and a file of
    // 300 x 600 pixels a width of 300 * 1.7 / 600 = 0.85 m.
    sirka = obrazek.Height() > 0 ? obrazek.Width() * vyska / obrazek.Height() : vyska;
    return true;
}

void NaplnVestavene(const QString &slozkaDat) {
    tVlozeneObrazky &k = Katalog();
    // Without this a second filling would list every picture twice.
    k.Clear();
    // "data" and "data/" both give "data/Obrazky/", ready for a file name to be appended.
    const QString slozka = QDir(slozkaDat).filePath(QStringLiteral("Obrazky")) + u'/';
    for (const tVestavenyObrazek &o : Vestavene())
        k.PridejObrazek(o.id, QString::fromUtf8(o.kategorie), o.vyska, slozka + QLatin1String(o.soubor), QString());
}

} // namespace VlozeneObrazkyDat
