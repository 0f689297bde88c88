#pragma once
// The nearest element under a click, found without asking every element of a large list.
//
// An element's own distance (HowFar) is the only judge of a hit, but asking it walks the
// element's lines. Most kinds can name a box that holds every point whose distance they could
// report as small: then a click far from the box cannot hit them and they are not asked. A
// kind's box is known only when the kind is registered with the rule that matches its
// distance; an element of an unregistered kind is always asked, so that a new kind (a label,
// a symbol drawn away from its vertices) is never missed.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

class tObjektHT;
class tPrvky;
class tProjekt;
class tViditelnostVrstev;

namespace HledaniZasahu {

// How far a kind's distance reaches.
enum class tDosah : uint8_t {
    Vzdy,     // unknown: always asked
    Body,     // the distance to its lines and vertices (the polyline's own) and to its insertion point
    Cary,     // as Body without the insertion point (a polyline measured as every polyline is)
    Bod,      // the distance to its insertion point only
    Nikdy,    // never nearer than 1e20 (the distance is that constant)
};

// Registers the rule of one exact class (a derived class is not covered by its base's rule,
// since it may measure differently). zNastaveni: the points it is measured by follow a
// setting (a pin's turning handle shown or not), so its box is made anew when settings
// change. A later registration of the class replaces the earlier.
void Registruj(const std::type_info &trida, tDosah dosah, bool zNastaveni = false);
tDosah DejDosah(const tObjektHT &prvek);
bool ZavisiNaNastaveni(const tObjektHT &prvek);

// The box of one element for its rule; false when the element cannot give a safe one (an
// unknown kind, coordinates that are not finite).
struct tObal {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool SpocitejObal(tObjektHT &prvek, tObal &obal);

// The boxes of one window's list, kept between clicks by element, and a coarse grid over them,
// so that a click asks only the few elements whose box lies within its reach. The list tells
// which elements came in, left or changed since the last click (the project tells it the
// elements each undo step copied): only those boxes are made anew; entries that merely moved
// keep their boxes, and an element's place in the list is looked up only for the answer.
// Everything is made anew for another list or project, after a change that may reach every
// element unrecorded (the project's VerzeRozmeru), when the list no longer knows what
// changed, and after Zneplatni; a change of settings (VerzeNastaveni) makes anew only the
// boxes of kinds registered as following settings.
class tIndex {
public:
    // The boxes, the grid and what the search keeps between clicks.
    struct tData;
    tIndex();
    ~tIndex();
    tIndex(const tIndex &) = delete;
    tIndex &operator=(const tIndex &) = delete;
    // As tProjekt::NajdiNejblizsi from the start of the list without a reference element: the
    // same element and the same distance, asking only the elements whose box lies within reach.
    bool NajdiNejblizsi(const tProjekt *projekt, const tPrvky &prvky, bool jenViditelne,
                        const tViditelnostVrstev *vid, bool jenOdemcene, double limit, double x, double y,
                        int &pozice, double &vzdalenost);
    void Zneplatni() { fPlatny = false; }
    // How many elements the last search asked, and how many boxes it had to make (for tests
    // and the benchmark).
    int Dotazano() const { return fDotazano; }
    int Spocitano() const { return fSpocitano; }

private:
    // Brings the boxes up to the list.
    void Obnov(const tProjekt *projekt, const tPrvky &prvky);

    std::unique_ptr<tData> fD;
    const tPrvky *fSeznam = nullptr;
    const tProjekt *fProjekt = nullptr;
    uint64_t fCisloZmen = 0, fOkamzik = 0, fVerzeRozmeru = 0, fVerzeNastaveni = 0;
    bool fPlatny = false;
    int fDotazano = 0;
    int fSpocitano = 0;
};

} // namespace HledaniZasahu
