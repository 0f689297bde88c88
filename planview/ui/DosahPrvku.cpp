// The reach of every element kind the plan window can show, for the click's box test. Each
// rule was read off the kind's own distance: a kind not listed here is always asked.
#include "planview/ui/ZobrazeniForm.h"

#include "elements/landscape/IngSite.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "planview/HledaniZasahu.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "terrain3d/Teren.h"

namespace ZobrazeniForm {

void RegistrujDosahyPrvku() {
    using HledaniZasahu::Registruj;
    using HledaniZasahu::tDosah;
    // Polylines measured by their lines and vertices, as every polyline is (not at their
    // insertion point, which may lie anywhere). Paths, streams and paved areas draw a width
    // and beds draw plants around their outline, but they are picked by the outline alone.
    for (const std::type_info *t :
         {&typeid(tCesta), &typeid(tPotok), &typeid(tIngSite), &typeid(tTrelaz), &typeid(tHranice),
          &typeid(tRadovaVysadba), &typeid(tSkupina), &typeid(tRamecNepravidelny)})
        Registruj(*t, tDosah::Cary);
    // Paved areas and ponds draw the mouths of the paths joined to them as lines of their own,
    // and a junction its whole outline (with its insertion point): they build those lines anew
    // whenever they are told of a change, as a setting's update of every element does, so
    // their boxes are made anew with the settings.
    for (const std::type_info *t : {&typeid(tZpevnenaPlocha), &typeid(tJezirko)}) Registruj(*t, tDosah::Cary, true);
    Registruj(typeid(tKrizovatka), tDosah::Body, true);
    // A bed is measured by its pin's points too, whose turning handle the program settings
    // show or hide. Nothing else a registered kind is measured by follows a setting: layers
    // hide and lock elements when the click asks them, and the date, the plant numbers, the
    // rounding of plant counts and the display switches change only what is drawn.
    Registruj(typeid(tZahon), tDosah::Cary, true);
    // Plants, flowers and terrain points are picked at their insertion point, however large
    // their symbol or label.
    for (const std::type_info *t : {&typeid(tRostlina), &typeid(tKvetina), &typeid(tBodTerenu)})
        Registruj(*t, tDosah::Bod);
    // Objects that are never picked in the plan.
    for (const std::type_info *t : {&typeid(tTrojuhelnikTerenu), &typeid(tTeren), &typeid(tRozvrzeniTisku)})
        Registruj(*t, tDosah::Nikdy);
    // Terrain edges measure to the current place of their end points, which other elements
    // hold; print frames, print areas, surveying lines and inserted shapefiles measure to
    // outlines of their own: all these are always asked.
}

} // namespace ZobrazeniForm
