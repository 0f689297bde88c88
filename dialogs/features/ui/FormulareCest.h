#pragma once
// What the dialogs of paths, junctions, streams and paved areas share beyond the common base.

class tMaterial;
class tProjekt;

namespace FormulareCest {
// A new path, junction or paved area starts with the surface the user chose for the last one.
void ZapamatujMaterialCesty(tProjekt *projekt, const tMaterial &material);
} // namespace FormulareCest
