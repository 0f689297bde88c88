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

// The boxes of one window's list, kept between clicks. They are recomputed when the list, its
// length, the project or the project's operation number has changed since, and one by one for
// an element that took another one's place; Zneplatni drops them all.
class tIndex {
public:
    // As tProjekt::NajdiNejblizsi from the start of the list without a reference element: the
    // same element and the same distance, asking only the elements whose box lies within reach.
    bool NajdiNejblizsi(const tProjekt *projekt, const tPrvky &prvky, bool jenViditelne,
                        const tViditelnostVrstev *vid, bool jenOdemcene, double limit, double x, double y,
                        int &pozice, double &vzdalenost);
    void Zneplatni() { fPlatny = false; }
    // How many elements the last search asked (for tests and the benchmark).
    int Dotazano() const { return fDotazano; }

private:
    struct tPolozka {
        const tObjektHT *Prvek = nullptr;
        tObal Obal;
        bool Znamy = false;  // false: always asked
        bool Nikdy = false;  // never within reach
    };
    void Obnov(const tProjekt *projekt, const tPrvky &prvky);
    static void NastavPolozku(tPolozka &p, tObjektHT *prvek);

    std::vector<tPolozka> fPolozky;
    const tPrvky *fSeznam = nullptr;
    const tProjekt *fProjekt = nullptr;
    int32_t fOperace = 0;
    bool fPlatny = false;
    int fDotazano = 0;
};

} // namespace HledaniZasahu
