#pragma once
// A layout's plan area may show the project's current terrain instead of the plan. The
// terrain lives above the layouts in the build, so it installs its drawing here at start-up.
#include <functional>

class tPlatno;
class tProjekt;
class tViditelnostVrstev;

// Draws the project's current terrain (its colours, contours, the plan elements under it and
// cut and fill, as a terrain window shows them) into the context, which is set up for the plan.
using tKresleniTerenuVOblasti = std::function<void(tProjekt &, tPlatno *, const tViditelnostVrstev *)>;

namespace KresleniTerenuVOblasti {
// Installs the drawing; an empty function removes it. Returns the previous one.
tKresleniTerenuVOblasti Registruj(tKresleniTerenuVOblasti f);
// Draws through the installed function; nothing without one.
void Kresli(tProjekt &projekt, tPlatno *Kde, const tViditelnostVrstev *vid);
} // namespace KresleniTerenuVOblasti
