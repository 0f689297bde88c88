/*
 * Builds each dialog on demand, fills it through Nastav and runs it. The modal forms live on the
 * stack for one call, so their edits must reach the project before exec returns; the notes window
 * is created on the heap and outlives the call. Otevri reports through two channels: the return
 * value and nabizi, which separates a cancelled dialog from a kind handled elsewhere.
 */
#include "shell/ui/nastaveni/DialogyNastaveni.h"

#include "canvas/patterns/DruhyCarDat.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "elements/landscape/IngSite.h"
#include "plantdb/ui/CislovaniRostlinForm.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "shell/ui/nastaveni/ConfigForm.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"
#include "shell/ui/nastaveni/NastaveniForm.h"
#include "shell/ui/nastaveni/RastrForm.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"

namespace DialogyNastaveni {

bool Otevri(tDialogNastaveni druh, tProjekt *projekt, tNastaveniDialogu &data, bool &nabizi) {
    nabizi = true;
    // Without a project nabizi stays true, even for kinds the default branch would decline.
    if (!projekt) return false;
    switch (druh) {
    case tDialogNastaveni::Rastr: {
        TRastrForm f;
        f.Nastav(projekt);
        return f.exec() == ModalniVysledek::mrOk;
    }
    case tDialogNastaveni::SadHodnoty: {
        TSadHodnotyForm f;
        // The callback captures f by reference, which holds because it is called only while
        // f.exec() runs. It edits cara in place, inside the form's working copy.
        f.UpravCaru = [&f](tCaraBgra &cara) {
            TNastaveniCaryForm d(&f, &SeznamDruhuCar());
            d.Nastav(cara, false, false, false);
            return d.exec() == ModalniVysledek::mrOk;
        };
        f.Nastav(projekt, data.Predvolba);
        return f.exec() == ModalniVysledek::mrOk;
    }
    case tDialogNastaveni::Cislovani: {
        TCislovaniRostlinForm f;
        f.Nastav(projekt);
        return f.exec() == ModalniVysledek::mrOk;
    }
    case tDialogNastaveni::OchrannaPasma: {
        TOchrannaPasmaForm f;
        f.Nastav(&projekt->Vykres.OchrannaPasma);
        if (f.exec() != ModalniVysledek::mrOk) return false;
        // Reached only after OK has written the new widths; Storno returns above and skips it.
        tIngSite::ZrusBoxy(*projekt);
        return true;
    }
    case tDialogNastaveni::Nastaveni: {
        TNastaveniForm f;
        const tTypOkna typ = data.Okno ? data.Okno->Okno().Info.fTypOkna : toPudorys;
        f.Nastav(projekt, data.Stranka, typ);
        const bool ok = f.exec() == ModalniVysledek::mrOk;
        // Written on both outcomes, so Storno clears a true left in data by an earlier call.
        data.AktualizovatPrvky = ok && f.AktualizovatPrvky;
        return ok;
    }
    case tDialogNastaveni::InfoOProjektu: {
        TInfoOProjektuForm f;
        f.Nastav(projekt);
        f.exec();
        return true;
    }
    case tDialogNastaveni::OznaceniZavlah: {
        TZavlahyOznaceniForm f;
        f.Nastav(projekt);
        return f.exec() == ModalniVysledek::mrOk;
    }
    case tDialogNastaveni::Poznamky: {
        // Not modal: the notes stay beside the project while the user works; the form frees
        // itself when it closes.
        auto *f = new TPoznamkyKProjektuForm;
        f->Nastav(projekt);
        f->show();
        return true;
    }
    default:
        nabizi = false;
        return false;
    }
}

bool NastaveniProgramu(QWidget *rodic, const std::vector<IFormularOkna *> &okna, IFormularOkna *aktivni, tUdrzba *udrzba) {
    TConfigForm f(rodic);
    f.Okna = okna;
    f.AktivniOkno = aktivni;
    f.Udrzba = udrzba;
    return f.exec() == ModalniVysledek::mrOk;
}

void PouzijNastaveniProgramu() { TConfigForm::PouzijNaAplikaci(ConfigDat::Config()); }

} // namespace DialogyNastaveni
