#pragma once
// The built-in catalogue of cut-out pictures (people, animals) that 3D picture elements stand
// upright in the 3D views. Elements keep only a picture's id, so the ids never change.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct tVlozenyObrazekKatalogu {
    int32_t fID = 0;
    QString fKategorie;
    QString fNazev;
    QString fSoubor;                       // full path of the picture file
    int64_t fDoporucenaVelikostM = 0;      // recommended height in 1/10000 m
    double DoporucenaVyska() const { return double(fDoporucenaVelikostM) / 10000; }
};

class tVlozeneObrazky {
public:
    // Appends a picture; vyskaM is the recommended height in 1/10000 m.
    void PridejObrazek(int32_t id, const QString &kategorie, int64_t vyskaM, const QString &soubor,
                       const QString &nazev);
    // Appends a picture this list does not own (a category list of the picker).
    void PridejOdkaz(const tVlozenyObrazekKatalogu *o);
    // The first picture with that id in list order, null when none.
    const tVlozenyObrazekKatalogu *NajdiPodleID(int32_t id) const;
    const tVlozenyObrazekKatalogu *DejItem(int index) const { return fPolozky[size_t(index)]; }
    int Count() const { return int(fPolozky.size()); }
    void Clear();

private:
    std::vector<std::unique_ptr<tVlozenyObrazekKatalogu>> fVlastni;
    std::vector<const tVlozenyObrazekKatalogu *> fPolozky;
};

namespace VlozeneObrazkyDat {
// The program's catalogue, filled at start-up.
tVlozeneObrazky &Katalog();
// One built-in picture: id, category, file name in the folder "Obrazky", height in 1/10000 m.
struct tVestavenyObrazek {
    int32_t id;
    const char *kategorie;
    const char *soubor;
    int32_t vyska;
};
const std::vector<tVestavenyObrazek> &Vestavene();
// The size a picture of the catalogue is given when it is picked: its recommended height and
// the width in the proportions of its file (as wide as high when the file cannot be read).
// False for an id the catalogue does not know.
bool DoporuceneRozmery(int32_t id, double &sirka, double &vyska);
// Fills the catalogue with the built-in pictures of the data folder's "Obrazky" (slozkaDat with
// or without its trailing separator). Pictures missing on disk stay listed: they draw nothing.
void NaplnVestavene(const QString &slozkaDat);
} // namespace VlozeneObrazkyDat
