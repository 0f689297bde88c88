#pragma once
// What the layer list does to a project's layers and elements: counting the elements of
// every layer, adding a layer, deleting one (its elements moved or deleted, every stored
// layer number above it renumbered) and reordering the drawing of all plan elements by layer.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class tProjekt;
class tPrvky;
class tVrstvaObj;
class tViditelnostVrstev;
class IFormularOkna;

namespace OperaceVrstev {

// Layer numbers are Int16 values in every element: no more layers than that can be told apart.
constexpr int kNejvicVrstev = 32767;
// "Projekt může mít nejvýše 32767 vrstev."
QString ZpravaPrilisMnohoVrstev();

// The number of elements of each layer 0 .. pocetVrstev - 1 in one pass; elements whose layer
// lies outside the list (a damaged project) are not counted anywhere.
std::vector<int64_t> SpocitejPrvky(const tPrvky &prvky, int pocetVrstev);

// Appends the layer with the display order after all others; beyond kNejvicVrstev layers the
// program's error is raised and the layer is freed. Returns its number.
int PridejVrstvu(tProjekt &projekt, std::unique_ptr<tVrstvaObj> vrstva);

// How each stored layer number changes when layer `odstranena` goes: numbers below stay, the
// deleted one becomes `nahraditCim` (already counted in the old numbering; -1: none), numbers
// above fall by one. Numbers outside the old list stay as they are.
class tPrecislovani {
public:
    tPrecislovani(int pocetVrstev, int odstranena, int nahraditCim);
    int16_t operator()(int32_t stare) const;
    void Uprav(tViditelnostVrstev &mnozina) const;

private:
    std::vector<int16_t> fNove;
};

// Deletes the layer: with nahradit its plan elements move to the layer nahraditCim, else they
// are deleted; then every plan element, every print layout (its own layer, its visibility
// set, its items and their visibility sets) is renumbered in one pass each, the undo history
// is cleared, the layer is freed and the working layer follows it (-1 when it was this one).
// Layer 0 and numbers outside the list are refused (false). pracovniOdstranena tells whether
// the working layer was the deleted one.
bool OdstranVrstvu(tProjekt &projekt, int cislo, bool nahradit, int nahraditCim, bool &pracovniOdstranena);

// Reorders the project's list of all plan elements by the layers' display order, keeping the
// order within a layer, as one undo step of the window (none without a window) so that undo
// restores the earlier order exactly.
void SeradPrvkyPodleVrstev(tProjekt &projekt, IFormularOkna *okno, bool prvniNahore);

} // namespace OperaceVrstev
