#pragma once
// Registers the plant databank's records of a project (plant numbering, the project's own
// plants and its plant table) and the accessor through which plant labels and numbers read
// the plant record of an element. The undoing puts back what was there.
void RegistrujRostlinyProjektu();
void OdregistrujRostlinyProjektu();
