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
    Bod,      // the distance to its insertion point only
    Nikdy,    // never nearer than 1e20 (the distance is that constant)
};

// Registers the rule of one exact class (a derived class is not covered by its base's rule,
// since it may measure differently). A later registration of the class replaces the earlier.
void Registruj(const std::type_info &trida, tDosah dosah);
tDosah DejDosah(const tObjektHT &prvek);

// The box of one element for its rule; false when the element cannot give a safe one (an
// unknown kind, coordinates that are not finite).
struct tObal {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool SpocitejObal(tObjektHT &prvek, tObal &obal);

// The boxes of one window's list, kept between clicks. The list tells which of its elements
// are new or changed since the last click and whether entries moved (the project tells it the
// elements each undo step copied): only those boxes are made anew, the others follow their
// elements to their new places. Everything is made anew for another list or project, after
// a change that may reach every element (the project's VerzeRozmeru), when the list no longer
// knows what changed, and after Zneplatni.
class tIndex {
public:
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
    struct tPolozka {
        const tObjektHT *Prvek = nullptr;
        tObal Obal;
        bool Znamy = false;  // false: always asked
        bool Nikdy = false;  // never within reach
    };
    void Obnov(const tProjekt *projekt, const tPrvky &prvky);
    // The entry of place i in the list's present order, taken over from the old boxes when
    // its element stood at the same place or a little before or after it (j follows the
    // old entries); an empty one otherwise.
    tPolozka &Srovnana(size_t i, const tObjektHT *p, size_t &j);
    bool Zmeneny(const tObjektHT *p) const;
    void NastavPolozku(tPolozka &p, tObjektHT *prvek);

    std::vector<tPolozka> fPolozky, fPomocne;
    std::vector<const tObjektHT *> fZmenene;  // sorted
    const tPrvky *fSeznam = nullptr;
    const tProjekt *fProjekt = nullptr;
    uint64_t fCisloZmen = 0, fOkamzik = 0, fVerzeRozmeru = 0;
    bool fPlatny = false;
    bool fSrovnat = false;  // the next pass takes the boxes over to a new order
    int fDotazano = 0;
    int fSpocitano = 0;
};

} // namespace HledaniZasahu
