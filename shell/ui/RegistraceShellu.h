#pragma once
// The shell's own start-up registration, what ties lower layers together in the program: the
// plan views measure the screen the program runs on (its pixel width and dpi), the plant list
// numbers the project's plants afresh each time it is built, the photo pages take camera
// pictures through the camera dialog and the switch panel opens the plant quiz. Tests leave it
// out: they give the views a fixed screen and read the numbers a project holds. The undoing
// puts back what was there.
void RegistrujShell();
void OdregistrujShell();
