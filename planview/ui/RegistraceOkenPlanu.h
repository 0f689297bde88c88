#pragma once
// Registers the drawing window with the project's window factory (code 950, the 3D codes
// opening as it too), as the maker of the project's window commands, and as the place where
// terrain commands find their project's undo, selection and repaints. The undoing puts back
// what was there.
void RegistrujOknaPlanu();
void OdregistrujOknaPlanu();
