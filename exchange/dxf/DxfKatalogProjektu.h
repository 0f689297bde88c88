#pragma once
// The catalogue's cache of converted drawings measured against every open project: a drawing
// one project no longer uses may still be drawn by another, so the clean-up asks the program
// for all open projects rather than trusting the one at hand.
#include <functional>
#include <vector>

class tDxfHotoveObjekty;
class tProjekt;

namespace DxfKatalogProjektu {
using tSeznamProjektu = std::function<std::vector<const tProjekt *>()>;
// Who lists the open projects (the main window while it exists); returns the lister it
// replaced. Without one only the project handed to the clean-up counts.
tSeznamProjektu NastavSeznamProjektu(tSeznamProjektu seznam);
// Drops the converted drawings no open project uses; navic is counted even when the list does
// not hold it (a project being edited without a main window).
void OdstranZbytecneInterniDxfZCache(tDxfHotoveObjekty &katalog, const tProjekt *navic = nullptr);
} // namespace DxfKatalogProjektu
