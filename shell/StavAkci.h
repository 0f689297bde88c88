#pragma once
// Which actions are enabled, which toolbars and buttons show, for a state of the active plan
// window. The rules are kept apart from the widgets so that they are read in one place and
// tested over every window kind and selection.
#include <QHash>
#include <QString>
#include <QStringList>

// What the rules look at.
struct tStavOkna {
    bool Okno = false;            // a plan window is active
    int Typ = 0;                  // its kind: 0 plan, 1 print layout, 2 terrain, 3 axonometry, 4 perspective
    int Vybrano = 0;              // elements in its project's selection
    bool VybranaRostlina = false; // the last selected element stands for a plant (its number can be typed)
    bool VybranoKveteni = false;  // a selected element has a hatch and a colour of blossom
    bool VybranoSrafovani = false; // the first selected element has a hatching (the pattern to match)
    bool VybranPohled = false;    // the last selected element is a camera view
    bool KotaVynesena = false;    // a selected plant's number label is drawn out on a leader
    bool KotaAutomaticka = false; // a selected plant's number label is placed by the program
    bool AktivniVrchol = false;   // an element's vertex is the active point
    bool PrvniPrvekPudorysu = true;  // the first selected element is a placed one (has a line style)
    bool NejakyPrvekPudorysu = true; // a selected element is a placed one (lies in a layer)
    bool NejakyKopirovatelny = true; // a selected element goes to the clipboard when copied
    bool VybranoSCarami = false;  // a selected element has lines of vertices (a shape to edit)
    // What the shape commands would change in the selection (each as the command itself
    // tests it, so that a command is offered only where it acts):
    bool LzeObratitCaru = false;  // a line that can be turned round
    bool LzeOblouky = false;      // a vertex that can become an arc
    bool LzeVrcholy = false;      // an arc vertex that can become a corner
    bool LzePreklopitVodorovne = false; // the selection changes when mirrored left to right
    bool LzePreklopitSvisle = false;    // ... top to bottom
    bool LzeVychoziTvar = false;  // an element with a default shape of its own
    // What the commands on the active vertex would change, as each command tests it:
    bool LzeBodOblouk = false;    // the vertex can become an arc
    bool LzeBodVrchol = false;    // ... a corner
    bool LzeOdstranitBod = false; // the vertex can be removed
    bool LzeRozdelit = false;     // the element can be split at the vertex
    bool VybranoNejakeSrafovani = false; // a selected element has a hatching
    bool MuzeZpet = false;        // the project has a step to undo
    bool MuzeOpakovat = false;    // ... and one to redo
    bool SchrankaPrvky = false;   // the clipboard holds elements of this program
    bool MaRozvrzeni = false;     // a print-layout window has its layout
    bool Teren3D = false;         // the drawing shows the terrain in 3D
    bool MaTeren = false;         // the window has its terrain model
    bool PanelCislovani = false;  // the numbering panel is visible
    bool PanelGps = false;        // the GPS panel is visible
    bool ZnamaPoloha = false;     // a location source exists and knows the position
};

struct tStavAkci {
    // Actions that the rules name, enabled or not; actions not in it keep their state.
    QHash<QString, bool> Povoleno;
    // Visibility of actions that some kinds hide.
    QHash<QString, bool> Viditelne;
    // Toolbars and icon panels shown.
    QHash<QString, bool> Panely;
    // The actions the kind-dependent buttons carry.
    QString TlacitkoPohledy;   // empty: hidden
    QString TlacitkoOblast;
    QString TlacitkoKoty;
    QString NapovedaVrstvy;    // the hint of the information pane's layer name
    bool VrstvyPovoleny = false;
    bool PanelCislovaniZobrazit = false;
    bool PanelGpsZobrazit = false;
};

namespace StavAkci {
// The rules; panelCislovaniZaskrtnut and gpsZaskrtnut are the checks of the two panel actions.
tStavAkci Spocitej(const tStavOkna &s, bool panelCislovaniZaskrtnut = false, bool gpsZaskrtnut = false);
// Every action name some rule decides about.
QStringList RizeneAkce();
// The GPS panel's accuracy symbol for an error radius in metres (0xRRGGBB): green up to and
// including 5 m, yellow up to 10 m, orange up to 15 m, red above.
uint32_t BarvaPresnosti(double metry);
} // namespace StavAkci
