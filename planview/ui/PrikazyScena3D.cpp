// The 3D scene's commands: the shadow settings and the OpenGL information of a window.
#include "planview/ui/OpenGLInfoForm.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/Projekt.h"
#include "terrain3d/ui/StinyForm.h"

namespace {
// A perspective window describes its own context; any other window has none to describe.
void InfoOpenGl(const tPrikazOkna &k) {
    if (auto *p = dynamic_cast<TZobrazeniPerspForm *>(&k.Form)) {
        p->OpenGl_Info();
        return;
    }
    TOpenGLInfoForm f(&k.Form);
    f.exec();
}

// The shadows dialog; the 3D windows show the new sun whatever the answer (the dialog stopped
// a running animation).
void Stiny(const tPrikazOkna &k) {
    TStinyForm f(&k.Form);
    f.Nastav(k.Projekt);
    if (f.exec() == QDialog::Accepted) k.Projekt->SetZmenenoNastaveni();
    k.Projekt->PrekresliVsechny3D(false);
}

const tRadekPrikazu kPrikazySceny3D[] = {
    {pkStiny, Stiny, true},
    {pkInfoOpenGL, InfoOpenGl, false},
};
} // namespace

std::span<const tRadekPrikazu> Prikazy::Sceny3D() { return kPrikazySceny3D; }
