#pragma once
// Registers the four terrain kinds (897, 904, 905, 906) with the element factory and tells
// the 3D drawing how to reach a terrain's triangles; the undoing puts back what was there.
void RegistrujTeren();
void OdregistrujTeren();
