/*
 * Remembers a chosen surface in the project, creating the project's own tMaterial on first use.
 */
#include "dialogs/features/ui/FormulareCest.h"

#include <memory>

#include "canvas/textury/Material.h"
#include "project/Projekt.h"

namespace FormulareCest {

void ZapamatujMaterialCesty(tProjekt *projekt, const tMaterial &material) {
    // An unset material never overwrites the remembered one.
    if (!projekt || material.Typ == tmNezadany) return;
    if (!projekt->Cesta_Material) projekt->Cesta_Material = std::make_unique<tMaterial>();
    projekt->Cesta_Material->Assign(&material);
}

} // namespace FormulareCest
