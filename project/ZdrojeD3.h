#pragma once
// What the drawing layers below the project read of it: the 3D drawing its colour settings,
// north direction and the sun azimuth of the view being drawn, the drawing context its
// thick-line settings. The project layer registers them at start-up (RegistraceProjektu.h).
#include <cstdint>

class tProjekt;
class tPar3D0Obj;

namespace ZdrojeD3 {
// The parts that read the project's records (kept apart from the 3D header, which has a
// colour-setting type of the same name as the drawing settings' one).
// druh: 0 plants, 1 terrain, 2 other elements; false for another kind or no project.
bool RezimBarev(const tProjekt *projekt, int druh, uint8_t &rezim, uint8_t &min, uint8_t &max);
double Sever(const tProjekt *projekt);
// The sun azimuth (radians) of a view's parameters, 0 for none.
double SlunceAzimut(const tPar3D0Obj *parametry);
void SilneCary(const tProjekt *projekt, bool &obrazovka, bool &tisk, double &nepouzivatPod);
} // namespace ZdrojeD3
