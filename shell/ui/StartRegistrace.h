#pragma once
// The program's start-up registrations, in the one order they run in. Each step is the
// registration of one subsystem library: Registruj<Subsystem>() in
// <folder>/Registrace<Subsystem>.h, with Odregistruj<Subsystem>() that puts back what the
// registration replaced. The shell's start-up runs the steps phase by phase (between the
// phases it prepares the folders, checks for another instance and reads the data files);
// tests, benchmarks and fuzz targets install the steps they need in the same order through
// tests/common/Registrovano.h.
//
// Only the header names every library: a step's functions are referenced where that step is
// used, so a fuzz target that installs the landscape elements links their library alone.
#include "canvas/ui/RegistraceInformaciOVyrobcich.h"
#include "dialogs/features/ui/RegistraceFormularuPrvku.h"
#include "elements/landscape/RegistracePrvkuKrajiny.h"
#include "elements/structures/RegistraceStaveb.h"
#include "exchange/dxf/RegistracePodkladuDxf.h"
#include "exchange/geodesy/RegistraceGeodezie.h"
#include "exchange/geodesy/ui/RegistraceFormularuGeodezie.h"
#include "exchange/shapefile/RegistracePodkladuShp.h"
#include "exchange/webcache/RegistracePodkladuWms.h"
#include "exchange/shapefile/ui/RegistraceFormularuShp.h"
#include "plantdb/RegistraceRostlinProjektu.h"
#include "plantdb/ui/RegistraceDatabankyRostlin.h"
#include "planview/ui/RegistraceOkenPlanu.h"
#include "printing/RegistraceTisku.h"
#include "printing/reports/RegistraceSestav.h"
#include "printing/reports/ui/RegistraceNahleduSestav.h"
#include "project/RegistraceProjektu.h"
#include "shell/ui/RegistraceShellu.h"
#include "terrain3d/RegistraceTerenu.h"

// The steps in their order. A new step goes at its place here, with a line in the table below.
enum class tKrokRegistrace : int {
    // Before the dialog services are installed.
    PrvkyKrajiny,
    Stavby,
    Tisk,
    // Before the program's folders are prepared and another running instance is looked for
    // (a second start that hands its command line over has run these when it ends).
    Teren,
    Projekt,
    PodkladyShp,
    Geodezie,
    FormulareShp,
    FormulareGeodezie,
    FormularePrvku,
    // After the settings are read, before the data files.
    InformaceOVyrobcich,
    PodkladyDxf,
    PodkladyWms,
    OknaPlanu,
    Shell,
    // After the data files are read and the project reaches the databank.
    RostlinyProjektu,
    Sestavy,
    NahledySestav,
    DatabankaRostlin,
    Pocet
};

namespace StartRegistrace {

// One step: its name and its two functions.
template <tKrokRegistrace R>
struct tKrok;

#define HORTANA_KROK(krok, predmet)                                                                             \
    template <>                                                                                                 \
    struct tKrok<tKrokRegistrace::krok> {                                                                           \
        static constexpr const char *Nazev = #krok;                                                             \
        static void Registruj() { Registruj##predmet(); }                                                       \
        static void Odregistruj() { Odregistruj##predmet(); }                                                   \
    };
HORTANA_KROK(PrvkyKrajiny, PrvkyKrajiny)
HORTANA_KROK(Stavby, Stavby)
HORTANA_KROK(Tisk, Tisk)
HORTANA_KROK(Teren, Teren)
HORTANA_KROK(Projekt, Projekt)
HORTANA_KROK(PodkladyShp, PodkladyShp)
HORTANA_KROK(Geodezie, Geodezii)
HORTANA_KROK(FormulareShp, FormulareShp)
HORTANA_KROK(FormulareGeodezie, FormulareGeodezie)
HORTANA_KROK(FormularePrvku, FormularePrvku)
HORTANA_KROK(InformaceOVyrobcich, InformaceOVyrobcich)
HORTANA_KROK(PodkladyDxf, PodkladyDxf)
HORTANA_KROK(PodkladyWms, PodkladyWms)
HORTANA_KROK(OknaPlanu, OknaPlanu)
HORTANA_KROK(Shell, Shell)
HORTANA_KROK(RostlinyProjektu, RostlinyProjektu)
HORTANA_KROK(Sestavy, Sestavy)
HORTANA_KROK(NahledySestav, NahledySestav)
HORTANA_KROK(DatabankaRostlin, DatabankuRostlin)
#undef HORTANA_KROK

// A phase of the start-up: the steps from Od up to, not including, Do. A step added at the
// end of a phase belongs to it without a change here.
struct tFaze {
    tKrokRegistrace Od;
    tKrokRegistrace Do;
};
inline constexpr tFaze kPredDialogy{tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Teren};
inline constexpr tFaze kPredSlozkami{tKrokRegistrace::Teren, tKrokRegistrace::InformaceOVyrobcich};
inline constexpr tFaze kPredDaty{tKrokRegistrace::InformaceOVyrobcich, tKrokRegistrace::RostlinyProjektu};
inline constexpr tFaze kPoDatech{tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Pocet};

// Runs the registrations of a phase in the list's order (defined in the shell, which links
// every library).
void Registruj(tFaze faze);
// The undoings of a phase, last step first.
void Odregistruj(tFaze faze);
// The name of a step, as the enumeration spells it.
const char *Nazev(tKrokRegistrace krok);

} // namespace StartRegistrace
