// The 3D scene's commands: the shadow settings, the OpenGL information of a window, its
// picture exported and the perspective window's turning tool; and the coordinates of the
// selected elements copied as text.
#include <QClipboard>
#include <QGuiApplication>

#include "planview/ui/OpenGLInfoForm.h"
#include "planview/ui/PohledyExport.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "core/Stream.h"
#include "project/DialogyProjektu.h"
#include "project/KrokNastaveni.h"
#include "project/ObjektHT.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/SouradniceProjektu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/StinyForm.h"

namespace {
// A 3D window describes its own context; any other window has none to describe.
void InfoOpenGl(const tPrikazOkna &k) {
    if (auto *p = dynamic_cast<TZobrazeniPerspForm *>(&k.Form)) {
        p->OpenGl_Info();
        return;
    }
    if (auto *a = dynamic_cast<TZobrazeniAxonForm *>(&k.Form)) {
        a->OpenGl_Info();
        return;
    }
    TOpenGLInfoForm f(&k.Form);
    f.exec();
}

// The shadows dialog; the 3D windows show the new sun whatever the answer (the dialog stopped
// a running animation).
void Stiny(const tPrikazOkna &k) {
    // The sun's settings and the day they are for are saved with the project: a change is one
    // undo step, OK on the dialog left alone none.
    tKrokNastaveni krok(
        *k.Projekt, &k.Form,
        [](tProjekt &p, TStream &s) {
            WriteValue(s, p.Stiny);
            WriteValues(s, p.Vykres.AktDen, p.Vykres.AktMesic);
        },
        [](tProjekt &p, TStream &s) {
            p.Stiny = ReadValueStrict<tStiny>(s);
            p.Vykres.AktDen = ReadValueStrict<int16_t>(s);
            p.Vykres.AktMesic = ReadValueStrict<int16_t>(s);
        },
        // The day's month is the plan's month too: every window shows it.
        [](tProjekt &p) { p.PrekresliVsechny(false); });
    TStinyForm f(&k.Form);
    f.Nastav(k.Projekt);
    if (f.exec() == QDialog::Accepted) krok.Potvrd();
    k.Projekt->PrekresliVsechny3D(false);
    // The time and the month the dialog set show in the main window's panes.
    k.Projekt->UkazDatumACas();
}

// The numbers written for a point of this window: the drawing's format, heights from the
// terrain the window shows (in a plan the active terrain).
class tVystupOkna : public IVystupSouradnic {
public:
    tVystupOkna(tProjekt *projekt, const tObjektHT *teren) : fProjekt(projekt), fTeren(teren) {}
    tProjekt *DejProjekt() const override { return fProjekt; }
    void PrevedNaVystup(double x, double y, double &a, double &b, double &c) const override {
        SouradniceProjektu::PrevedSouradniceProVystupSTerenem(*fProjekt, fTeren, fProjekt->Vykres.FormatSouradnic, x,
                                                              y, a, b, c);
    }

private:
    tProjekt *fProjekt;
    const tObjektHT *fTeren;
};

void KopirovatSouradnice(const tPrikazOkna &k, bool hranice) {
    const tObjektHT *teren = k.Form.TerenOkna();
    if (!teren && k.Typ == toPudorys) teren = k.Projekt->DejAktTeren();
    const tVystupOkna vystup(k.Projekt, teren);
    const QString text = SouradniceProjektu::SouradniceVybranychPrvku(*k.Projekt, hranice, &vystup);
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->setText(text);
}

void KopirovatSouradniceHranic(const tPrikazOkna &k) { KopirovatSouradnice(k, true); }
void KopirovatSouradnicePrvku(const tPrikazOkna &k) { KopirovatSouradnice(k, false); }

// Only a perspective window turns its view; elsewhere the command does nothing.
void NastrojOtaceniPerspektivy(const tPrikazOkna &k) {
    if (k.Typ == toPerspektiva) k.Form.NastavNovouObsluhu(TZobrazeniPerspForm::kObsluhaOtaceni);
}

// The view of a 3D window edited in the camera view dialog (F8). The axonometry's scale is the
// window's: the dialog shows it and the window takes the one confirmed. A plan window has no
// view to edit.
void NastaveniPohleduOkna(const tPrikazOkna &k) {
    IDialogyProjektu *dialogy = DialogyProjektu::Dialogy();
    if (!dialogy) return;
    tNastaveniDialogu data;
    data.Okno = &k.Form;
    if (auto *a = dynamic_cast<TZobrazeniAxonForm *>(&k.Form)) {
        tParAxonometrieObj *par = a->Parametry();
        if (k.Okno.Meritko > 0) par->SetMeritko(k.Okno.Meritko);
        data.Parametry3D = par;
        if (!dialogy->Nastaveni(tDialogNastaveni::Axonometrie, k.Projekt, data)) return;
        k.Okno.Meritko = par->Meritko();
        // The scale pane shows the confirmed scale at once, not when the user next comes back.
        k.Form.UKAZ_STAV();
    } else if (auto *p = dynamic_cast<TZobrazeniPerspForm *>(&k.Form)) {
        data.Parametry3D = p->Parametry();
        if (!dialogy->Nastaveni(tDialogNastaveni::Perspektiva, k.Projekt, data)) return;
    } else {
        return;
    }
    k.Form.Prekresli();
}

// The picture of what a 3D window shows; a plan window has no 3D picture of its own.
void ExportObrazku3D(const tPrikazOkna &k) {
    if (k.Typ == toAxonometrie || k.Typ == toPerspektiva) PohledyExport::ExportujOkno3D(k.Form);
}

const tRadekPrikazu kPrikazySceny3D[] = {
    {pkStiny, Stiny, true},
    {pkNastaveni3D, NastaveniPohleduOkna, true},
    {pkNastrojOtaceniPerspektivy, NastrojOtaceniPerspektivy, false},
    {pkInfoOpenGL, InfoOpenGl, false},
    {pkExportObrazku3D, ExportObrazku3D, true},
    {pkKopirovatSouradniceHranic, KopirovatSouradniceHranic, true},
    {pkKopirovatSouradnicePrvku, KopirovatSouradnicePrvku, true},
};
} // namespace

std::span<const tRadekPrikazu> Prikazy::Sceny3D() { return kPrikazySceny3D; }
