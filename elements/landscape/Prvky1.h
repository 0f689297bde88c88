#pragma once
// The shared drawing routines of the planted elements: the crown symbols of broadleaved and
// coniferous plants, the centre sign, the signs of single plants in rows and groups, the line
// style category by plant kind and state, and the numbering label with its leader.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/SpolecneTypy.h"

class tPlatno;
class tProjekt;
class tObjektHT;
class tSrafovaniVPudoryseObj;
class tRostlinaObj;
struct tDrevina;
struct tRostlinyVProjektu;
struct tCaraBgra;

// A user plant symbol as the planted elements draw it; the symbol library fills the lookup.
class tZnackaRostliny {
public:
    virtual ~tZnackaRostliny() = default;
    virtual void Zobraz(tPlatno *kde, double sx, double sy, double koef, bool nlq, bool listnac,
                        const tSrafovaniVPudoryseObj *srafovani, bool pouzitVlastniBarvy, double uhelRad) = 0;
    virtual bool KotovatDovnitr() const { return true; }
};

namespace Prvky1 {

constexpr int kPocetBoduObrysu = 36;
struct tBodObrysu {
    int32_t x = 0, y = 0;
};
using tObrys = std::array<tBodObrysu, kPocetBoduObrysu + 1>;

// The outline tables, in 1/100 of the crown radius; point 0 repeats point 36.
void PripravObrysListnace(tObrys &tabulka, int pocet);
void PripravObrysJehlicnanu(tObrys &tabulka, int pocet);
const tObrys &ObrysListnace();
const tObrys &ObrysJehlicnanu();

// The lookup of user plant symbols by number; none until the symbol library registers one.
using tNajdiZnacku = std::function<tZnackaRostliny *(int cislo)>;
void NastavHledaniZnacek(tNajdiZnacku najdi);
tZnackaRostliny *NajdiZnacku(int cislo);

// The seed of the program's generator before a plant's user symbol: the same position
// gives the same random parts at every redraw, whatever was drawn before.
uint32_t SemenoZnacky(double x, double y);

void NakresliStredRostliny(tPlatno *kde, bool listnac, double velikost, double x, double y);
void NakresliListnac(tPlatno *kde, tObjektHT *prvek, bool obrys, const tSrafovaniVPudoryseObj *srafovani,
                     bool podrobne, double prumer, double x, double y);
void NakresliJehlicnan(tPlatno *kde, tObjektHT *prvek, bool obrys, const tSrafovaniVPudoryseObj *srafovani,
                       bool podrobne, double prumer, double x, double y);
// The plan symbol of one plant: a user symbol when there is one, else the crown of its kind.
void NakresliZnackuRostliny(tObjektHT *prvek, int16_t znacka, bool vlastniBarvy,
                            const tSrafovaniVPudoryseObj *srafovani, bool podrobne, bool obrys, int kategorie,
                            const tDrevina &drevina, double uhel, double prumer, double x, double y, tPlatno *kde);

// The category whose line style a woody plant (or a perennial) takes; a flower bed's.
int DejKategoriiCaryRostliny(const tRostlinyVProjektu *projekt, const tDrevina &drevina,
                             const tRostlinaObj &rostlina, bool sOdlisenim);
int DejKategoriiCaryZahonu(const tRostlinyVProjektu *projekt, const tRostlinaObj &rostlina, bool sOdlisenim);
// The line style a plant's ornamental value forces, filled into cara; nullptr when the element
// keeps its own style: it is selected, the display is off, or the plant has no value and
// plants without one are left alone.
const tCaraBgra *CaraSadHodnoty(const tRostlinyVProjektu &projekt, const tRostlinaObj &rostlina, bool vybrany,
                                tCaraBgra &cara);
// Whether the plant was felled by the drawing's age in the realistic mode.
bool JeVykacena(const tRostlinyVProjektu &projekt, const tRostlinaObj &rostlina);

// The sign of one plant of a row, group or bed (types 1 to 6).
void NakresliZnackuJedince(tPlatno *kde, int typ, double x, double y);

// The label text of a plant with the caller's suffix after its number.
QString SestavPopisRostliny(const tRostlinaObj &rostlina, const tRostlinyVProjektu &projekt, const QString &pripona,
                            int kategorie);
// Draws the numbering label of a plant element.
void NakresliPopisRostliny(tPlatno *kde, bool vybrany, const tRostlinaObj &rostlina, bool kvetina,
                           const QString &pripona, double prumer, double uhel, double x, double y, double rotX,
                           double rotY, int kategorie, const tRostlinyVProjektu &projekt);

// The age at which a databank plant reaches a height in centimetres.
int DejVekProVysku(const tDrevina &drevina, int vyska);

// A quadratic Bezier curve flattened to the context's tolerance, its pieces to a callback.
using tUsekKrivky = std::function<void(double x1, double y1, double x2, double y2)>;
void KvadratickaKrivka(double tolerance, const tBod &a, const tBod &c, const tBod &b, const tUsekKrivky &usek);

} // namespace Prvky1
