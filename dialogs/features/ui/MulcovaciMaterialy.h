#pragma once
// The fixed mulches that the plant and paved-area dialogs offer by name, with the fill each
// one stands for.

class QComboBox;
class tMaterial;

namespace MulcovaciMaterialy {
// The mulch materials offered in every project, sorted; each item's data is its number 1 to 14.
void VyplnNazvyMulcovani(QComboBox *combo);
// Sorts the names in the user's language (č after c, š after s), the names added from the
// project among the fixed ones; the chosen item and the typed text stay.
void SeradNazvy(QComboBox *combo);
// The fill of mulch number 1 to 14 (false for any other number).
bool NastavTexturuMulce(int cislo, tMaterial &material);
} // namespace MulcovaciMaterialy
