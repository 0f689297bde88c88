#include "dialogs/features/ui/RegistraceFormularuPrvku.h"

#include "dialogs/features/ui/AnotaceForm.h"
#include "dialogs/features/ui/CestaForm.h"
#include "dialogs/features/ui/DoplnkyZahradyForm.h"
#include "dialogs/features/ui/ObloukProRostlinyForm.h"
#include "dialogs/features/ui/KresleniForm.h"
#include "dialogs/features/ui/ObrazekVProjektuForm.h"
#include "dialogs/features/ui/PopisovePoleForm.h"
#include "dialogs/features/ui/KvetinaForm.h"
#include "dialogs/features/ui/OblastTiskuForm.h"
#include "dialogs/features/ui/OploceniForm.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "dialogs/features/ui/PohledVTiskuForm.h"
#include "dialogs/features/ui/PrurezTerenemVTiskuForm.h"
#include "dialogs/features/ui/RamecForm.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/SchodyMustekForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "dialogs/features/ui/TextForm.h"
#include "dialogs/features/ui/VlozenaLegendaForm.h"
#include "dialogs/features/ui/VlozenyObrazek3DForm.h"
#include "dialogs/features/ui/VlozenyPrvekDxfForm.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "dialogs/features/ui/ZavlahyForm.h"
#include "dialogs/features/ui/ZahonForm.h"
#include "dialogs/features/ui/ZahradniPrvkyForm.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "dialogs/features/ui/frZnackaRostliny.h"
#include "plantdb/ui/DrevinyPodDialogy.h"
#include "project/RegistraceDoProjektu.h"
#include "project/SrafovaniVPudorysu.h"

void RegistrujFormularePrvku() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujFormularePrvku>().Zacni());
    // Paths, junctions, streams, ponds and paved areas.
    r.Formular(kpCesta, [] { return new TCestaForm(); });
    r.Formular(kpKrizovatka, [] { return new TKrizovatkaForm(); });
    r.Formular(kpPotok, [] { return new TPotokForm(); });
    r.Formular(kpJezirko, [] { return new TJezirkoForm(); });
    r.Formular(kpZpevnenaPlocha, [] { return new TZpevnenaPlochaForm(); });
    // Trees and shrubs, row plantings and group plantings.
    r.Formular(kpRostlina, [] { return new TRostlinaForm(); });
    r.Formular(kpRadovaVysadba, [] { return new TRadovaVysadbaForm(); });
    r.Formular(kpSkupina, [] { return new TSkupinaForm(); });
    // Single perennials and flower beds.
    r.Formular(kpKvetina, [] { return new TKvetinaForm(); });
    r.Formular(kpZahon, [] { return new TZahonForm(); });
    // The plain plant picker answers for the databank browser until a richer one registers.
    r.Jine([](IProhlizecDrevin *p) { return SluzbyProjektu::NastavProhlizecDrevin(p); }, VyberTaxonu::ProhlizecSeznamem());
    // The plan area of a print layout: which print frame of the plan it shows.
    r.Formular(kpOblastTiskuVTisku, [] { return new TOblastTiskuForm(); });
    // The print frames drawn in the plan.
    r.Formular(kpRamec, [] { return new TRamecForm(); });
    r.Formular(kpRamecNepravidelny, [] { return new TRamecNepravidelnyForm(); });
    // The plant legend of a print layout.
    r.Formular(kpVlozenaLegenda, [] { return new TVlozenaLegendaForm(); });
    // Free texts, north arrows, scale bars and dimensions.
    r.Formular(kpVolnyText, [] { return new TTextForm(); });
    r.Formular(kpSeverka, [] { return new TSeverkaForm(); });
    r.Formular(kpMeritko, [] { return new TMeritkoForm(); });
    r.Formular(kpKotaVykresu, [] { return new TKotaVykresuForm(); });
    // Drawn segments, circles, arcs and curves, and the slope hatching.
    r.Formular(kpKresleniUsecka, [] { return new TKresleniUseckaForm(); });
    r.Formular(kpKresleniKruznice, [] { return new TKresleniKruzniceForm(); });
    r.Formular(kpKresleniKruhovyOblouk, [] { return new TKresleniKruhovyObloukForm(); });
    r.Formular(kpKresleniKrivka, [] { return new TKresleniKrivkaForm(); });
    r.Formular(kpPopisovePole, [] { return new TPopisovePoleForm(); });
    r.Formular(kpObrazekVProjektu, [] { return new TObrazekVProjektuForm(); });
    r.Formular(kpSrafovaniSvahu, [] { return new TSrafovaniSvahuForm(); });
    // Fences, walls, palisades, trellises, plot boundaries, utility networks and plant arches.
    r.Formular(kpPlot, [] { return new TPlotForm(); });
    r.Formular(kpZidka, [] { return new TZidkaForm(); });
    r.Formular(kpPodezdenyPlot, [] { return new TPodezdenyPlotForm(); });
    r.Formular(kpHranice, [] { return new THraniceForm(); });
    r.Formular(kpPalisada, [] { return new TPalisadaForm(); });
    r.Formular(kpTrelaz, [] { return new TTrelazForm(); });
    r.Formular(kpIngSite, [] { return new TIngSiteForm(); });
    r.Formular(kpObloukProRostliny, [] { return new TObloukProRostlinyForm(); });
    // Buildings, gazebos, other buildings, pergolas, sandpits, pools and fountains.
    r.Formular(kpStavba, [] { return new TStavbaForm(); });
    r.Formular(kpAltan, [] { return new TAltanForm(); });
    r.Formular(kpJinaStavba, [] { return new TJinaStavbaForm(); });
    r.Formular(kpPergola, [] { return new TPergolaForm(); });
    r.Formular(kpPiskoviste, [] { return new TPiskovisteForm(); });
    r.Formular(kpBazen, [] { return new TBazenForm(); });
    r.Formular(kpKasna, [] { return new TKasnaForm(); });
    // The plant dialogs pick a user symbol in the symbol window and preview it.
    r.Jine([](TZnackaRostlinyFrame::tVyberZnacky v) { return TZnackaRostlinyFrame::NastavVyber(std::move(v)); },
           TZnackaRostlinyFrame::tVyberZnacky([](QWidget *rodic, int16_t &znacka) {
               TZnackyForm f(rodic);
               f.Vyber(znacka);
               if (SpustDialog(f) == QDialog::Accepted) {
                   znacka = f.vyb_ID;
                   return true;
               }
               // A symbol deleted in the window is not kept as the plant's choice.
               if (znacka <= 0 || UzivatelskeZnacky().NajdiZnacku(znacka)) return false;
               znacka = 0;
               return true;
           }));
    r.Jine([](TZnackaRostlinyFrame::tNahledZnacky n) { return TZnackaRostlinyFrame::NastavNahled(std::move(n)); },
           TZnackaRostlinyFrame::tNahledZnacky([](QPainter &kam, const QRect &obdelnik, int16_t znacka) {
               tZnacka *z = UzivatelskeZnacky().NajdiZnacku(znacka);
               if (!z) return false;
               // The hatched parts of a vector symbol show filled, in the preview's green at half cover.
               tSrafovaniVPudoryseObj zelena;
               zelena.NastavPlnouBarvuRGB(0, 128, 0, 0.5f);
               z->ZobrazProNahled(kam, obdelnik, &zelena);
               return true;
           }));
    // The tree dialog's own crown outline goes through the databank's outline editor, with
    // the databank's outline offered for copying.
    r.Jine([](TRostlinaForm::tEditorTvaru e) { return TRostlinaForm::NastavEditorTvaru(std::move(e)); },
           TRostlinaForm::tEditorTvaru([](QWidget *rodic, tTvar &tvar, const tTvar &vychozi, int sirkaCm, int vyskaCm) {
               return TDrevinyTvarForm::Uprav(rodic, tvar, vychozi, vyskaCm, sirkaCm);
           }));
    // Sprinklers, pipes and pipe couplings.
    r.Formular(kpZavlahaPostrikovac, [] { return new TZavlahaPostrikovacForm(); });
    r.Formular(kpZavlahaPotrubi, [] { return new TZavlahaPotrubiForm(); });
    r.Formular(kpZavlahaSpojka, [] { return new TZavlahaSpojkaForm(); });
    // Lamps, litter bins and benches; carousels, seesaws and climbing frames.
    r.Formular(kpLampa, [] { return new TLampaForm(); });
    r.Formular(kpKos, [] { return new TKosForm(); });
    r.Formular(kpLavicka, [] { return new TLavickaForm(); });
    r.Formular(kpKolotoc, [] { return new TKolotocForm(); });
    r.Formular(kpHoupacka, [] { return new THoupackaForm(); });
    r.Formular(kpProlezacka, [] { return new TProlezackaForm(); });
    // Footbridges and stairs; rocks, clothes dryers, parasols and flags.
    r.Formular(kpMustek, [] { return new TMustekForm(); });
    r.Formular(kpSchody, [] { return new TSchodyForm(); });
    r.Formular(kpKamen, [] { return new TKamenForm(); });
    r.Formular(kpSusak, [] { return new TSusakForm(); });
    r.Formular(kpSlunecnik, [] { return new TSlunecnikForm(); });
    r.Formular(kpPraporek, [] { return new TPraporekForm(); });
    // The camera views of the plan and the 3D view of a print layout.
    r.Formular(kpPohledPerspektiva, [] { return new TPohledPerspektivaForm(); });
    r.Formular(kpPohledAxonometrie, [] { return new TPohledAxonometrieForm(); });
    r.Formular(kpPohledVTisku, [] { return new TPohledVTiskuForm(); });
    // The terrain section drawn as a chart on a print layout.
    r.Formular(kpPrurezTerenemVTisku, [] { return new tPrurezTerenemVTiskuForm(); });
    // Pictures of the 3D picture catalogue standing in the 3D views.
    r.Formular(kpVlozenyObrazek3D, [] { return new TVlozenyObrazek3DForm(); });
    // Makers' catalogue items.
    r.Formular(kpVlozenyPrvekDxf_Saternus, [] { return new TVlozenyPrvekDxf_SaternusForm(); });
    r.Formular(kpVlozenyPrvekDxf_Herold, [] { return new TVlozenyPrvekDxf_HeroldForm(); });
}

void OdregistrujFormularePrvku() { VraceniRegistraci<&RegistrujFormularePrvku>().VratPosledni(); }
