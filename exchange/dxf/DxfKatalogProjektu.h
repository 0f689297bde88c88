#pragma once
// The catalogue's cache of converted drawings measured against every open project: a drawing
// one project no longer uses may still be drawn by another, so the clean-up asks the main
// window for all open projects rather than trusting the one at hand.
class tDxfHotoveObjekty;
class tProjekt;

namespace DxfKatalogProjektu {
// Drops the converted drawings no open project uses; navic is counted even when the main
// window does not list it (a project being edited without one).
void OdstranZbytecneInterniDxfZCache(tDxfHotoveObjekty &katalog, const tProjekt *navic = nullptr);
} // namespace DxfKatalogProjektu
