#include "planview/ui/RegistraceOkenPlanu.h"

#include <utility>

#include "core/Chyby.h"
#include "core/VraceniRegistraci.h"
#include "planview/ui/VodiciCaryForm.h"
#include "planview/ui/VrstvyForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/RegistraceDoProjektu.h"
#include "project/SouborProjektu.h"
#include "terrain3d/SluzbyTerenu.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/ui/PrurezTerenemForm.h"

void RegistrujOknaPlanu() {
    tVraceniRegistraci::tZaznam &z = VraceniRegistraci<&RegistrujOknaPlanu>().Zacni();
    // Terrain commands run in these windows and record their undo steps in the project.
    z.Nastav(&SluzbyTerenu::Registruj, SluzbyTerenu::tPoskytovatel(&ZobrazeniForm::SluzbyTerenuProjektu));
    tTvurceOken t;
    t.Kod = [](IFormularOkna *o) -> int16_t {
        switch (o->Okno().Info.fTypOkna) {
        case toAxonometrie: return kKodOknaAxonometrie;
        case toPerspektiva: return kKodOknaPerspektiva;
        default: return kKodOknaPudorys;
        }
    };
    t.Put = [](IFormularOkna *o, TStream &s) {
        if (auto *f = dynamic_cast<TZobrazeniForm *>(o)) f->Put(s);
        else throw ExHortana(QStringLiteral("Okno nelze uložit."));
    };
    // The 3D windows share the record; each opens as the form of its kind.
    t.Get = [](tProjekt *projekt, int16_t kod, TStream &s) -> IFormularOkna * {
        TZobrazeniForm *f = kod == kKodOknaPerspektiva    ? ZobrazeniPerspForm::VytvorOkno(projekt)
                            : kod == kKodOknaAxonometrie ? ZobrazeniAxonForm::VytvorOkno(projekt)
                                                         : ZobrazeniForm::VytvorOkno(projekt);
        bool zahodit = false;
        try {
            f->Get(s);
            // The layouts and terrains are read before the windows: a layout or terrain
            // window binds its own now, so that it shows and edits it (and its commands find
            // it); one whose layout or terrain is gone is dropped.
            zahodit = f->xxINICIALIZACE();
        } catch (...) {
            if (projekt) projekt->OdeberOkno(f);
            delete f;
            throw;
        }
        if (zahodit) {
            if (projekt) projekt->OdeberOkno(f);
            delete f;
            return nullptr;
        }
        return f;
    };
    // A new project, or one read without windows, gets one plan window.
    t.Novy = [](tProjekt *projekt) -> IFormularOkna * {
        return projekt ? projekt->VytvorNoveOkno_Pudorys() : nullptr;
    };
    z.Nastav(&SouborProjektu::RegistrujTvurceOken, std::move(t));
    // The project's window commands make their forms here and bind them themselves.
    tTvurceFormulare formulare = [](tProjekt *projekt, tTypOkna typ) -> IFormularOkna * {
        TZobrazeniForm *f = typ == toPerspektiva    ? new TZobrazeniPerspForm
                            : typ == toAxonometrie ? static_cast<TZobrazeniForm *>(new TZobrazeniAxonForm)
                                                   : new TZobrazeniForm;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->NastavProjekt(projekt, 0);
        // A layout and a terrain window draw their own parts (a terrain window also the plan's
        // elements under the terrain and the cut and fill over it), not the plan's.
        if (typ == toRozvrzeniTisku) f->Okno().Info.fZobrazitCasti.NastavProRozvrzeniTisku();
        else if (typ == toTeren) f->Okno().Info.fZobrazitCasti.NastavProTeren();
        return f;
    };
    z.Nastav(&Okna::RegistrujTvurceFormulare, std::move(formulare));
    // Terrain points and edges are edited in the terrain window through their own dialogs.
    tRegistraceDoProjektu prvky(z);
    prvky.Formular(kpBodTerenu, [] { return new TBodTerenuForm(); });
    prvky.Formular(kpUseckaTerenu, [] { return new TUseckaTerenuForm(); });
    prvky.Formular(kpPrurezTerenem, [] { return new tPrurezTerenemForm(); });
    // A new guide line is placed through the dialog of its kind.
    VodiciCaryForm::Registruj(z);
    // The layouts' and plan areas' "Viditelnost vrstev..." open the layer list on their set.
    using tOtevritVrstvy = decltype(TRozvrzeniTiskuForm::OtevritVrstvy);
    z.Nastav([](tOtevritVrstvy f) { return std::exchange(TRozvrzeniTiskuForm::OtevritVrstvy, std::move(f)); },
             tOtevritVrstvy(&VrstvyForm::ViditelnostVrstev));
}

void OdregistrujOknaPlanu() { VraceniRegistraci<&RegistrujOknaPlanu>().VratPosledni(); }
