#pragma once
// The current terrain of a project drawn inside a layout's plan area.
class tPlatno;
class tProjekt;
class tViditelnostVrstev;

namespace TerenVOblasti {
// The project's current terrain as its window shows it (plan elements under the terrain,
// the terrain's own elements, cut and fill) on a context set up for the plan; nothing when the
// project has no current terrain. The context's terrain settings are put back afterwards.
void Kresli(tProjekt &projekt, tPlatno *Kde, const tViditelnostVrstev *vid);
} // namespace TerenVOblasti
