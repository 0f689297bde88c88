#pragma once
// The project layer's own start-up registration: what the drawing layers below read of a
// project (the 3D drawing's colour settings, north and sun, the drawing context's thick-line
// settings) and the guide-line list in place of the project's stand-in record. The undoing
// puts back what was there.
void RegistrujProjekt();
void OdregistrujProjekt();
