#pragma once
// The project commands that open an overview window: under the hourglass, the registered
// window is created, set up, shown modally and freed; afterwards the cursor is the default
// one (the survey list) or the one before (the flowering overview, the element list and the
// irrigation bill of materials). A window nobody registered opens nothing.
class tProjekt;

namespace SpousteniPrehledu {
// Each returns whether a window was registered and opened.
bool InventarizaceZobraz(tProjekt *projekt);
bool ZobrazPrehledKveteni(tProjekt *projekt);
bool ZobrazSeznamVsechPrvku(tProjekt *projekt);
bool SeznamZavlah(tProjekt *projekt);
}  // namespace SpousteniPrehledu
