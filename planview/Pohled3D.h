#pragma once
// What a 3D window takes from its project when it opens and while it lives: the terrain it
// draws under the scene, and where a new perspective's eye stands when the project has
// never had one.
class tOkno;
class tProjekt;
class tParPerspektiva0Obj;
class tParAxonometrie0Obj;
struct tObalka;

namespace Pohled3D {

// An axonometric or perspective window draws the project's current terrain (the one the
// terrain manager marks): its record follows that choice, also a terrain made or deleted
// after the window opened. Other window kinds are left as they are.
void PripojTeren(tOkno &okno);

// Whether the parameters are still the untouched defaults (the eye at the plan's origin).
bool JeVychozi(const tParPerspektiva0Obj &par);
// The same for an axonometry: centred on the plan's origin at the default scale, turn and tilt.
bool JeVychozi(const tParAxonometrie0Obj &par);

// The eye of a first look at the garden whose plan extent is `zahrada`: at the eye height of
// the defaults, south of the garden and outside it, looking north at its middle, far enough
// for its whole width to fit the field of view.
void NaZahradu(tParPerspektiva0Obj &par, const tObalka &zahrada);

// The box of what a plan's view `vyrez` shows of the project's elements (each element's box
// cut to the view); false when it shows none of them.
bool ObalkaVeVyrezu(const tProjekt &projekt, const tObalka &vyrez, tObalka &obalka);

// The parameters of a new perspective window of the project: its last perspective, or,
// while that is the untouched default and the project has elements, the first look at them:
// at what the plan it is asked from shows (`vyrez`, when given and showing some of them),
// else at the whole garden.
void ProNoveOkno(const tProjekt &projekt, tParPerspektiva0Obj &par, const tObalka *vyrez = nullptr);

} // namespace Pohled3D
