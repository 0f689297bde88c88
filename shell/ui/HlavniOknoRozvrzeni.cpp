// The print-layout list asks the program to open and make layout windows; both go through
// the project, and a layout already open in a window is only brought to the front.
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"

void THlavniOkno::NapojSeznamRozvrzeni(THlavniOkno *okno) {
    if (!okno) {
        TRozvrzeniForm::OtevritOkno = nullptr;
        TRozvrzeniForm::NoveOkno = nullptr;
        return;
    }
    TRozvrzeniForm::OtevritOkno = [okno](tProjekt *p, tRozvrzeniTisku *rt) {
        if (!p || !rt) return;
        // The project finds, makes and binds the window; showing it in the frame is ours.
        IFormularOkna *o = p->PrepniDoOkna_RT(rt);
        okno->UkazOkno(o ? o : p->OtevriNoveOkno_RT(rt));
    };
    TRozvrzeniForm::NoveOkno = [](tProjekt *p, tRozvrzeniTisku *kopie) {
        return p && p->VytvorNoveOkno_RT(kopie) != nullptr;
    };
}
