#pragma once
// Elements of a kind near a place, while a command reworks many elements of one list at once.
//
// A move, turn or resize of the whole selection calls Changed on every element it moved, and
// every path end then looks for its nearest junction and paved area, every junction and area
// for the path ends it reaches. Over a plan of thousands of each, walking every element of the
// kind per question makes the command grow with the square of the plan. While a
// tHromadnaUprava lives, such questions go through grids of boxes, one per kind and purpose,
// built on first use: the answer is a superset of the elements a full walk would accept, in
// list order, so whoever asks keeps its own exact test and its own order of ties.
//
// An element whose shape changes while the grids live (a junction drawing its lines anew for
// the paths it joined) is put into them again before the next question: Changed tells them,
// and so does whoever reshapes an element outside Changed (ZmenaTvaru). Outside a
// tHromadnaUprava nothing is kept: there is nothing to go stale between commands.
#include <cstdint>
#include <functional>
#include <vector>

class tObjektHT;
class tPrvky;
class tProjekt;

namespace BlizkePrvky {

struct tObdelnik {
    double x1, y1, x2, y2;
};

// The boxes of one element for one grid; false when the element may answer anywhere (it is
// then a candidate of every question).
using tObalky = std::function<bool(tObjektHT &prvek, std::vector<tObdelnik> &obalky)>;

// What a grid holds of its elements (with the kind, the grid's key).
enum class tUcel : uint8_t {
    Tvar,       // the box within which the element's HowFar can be small
    KonceCest,  // the centres of the path ends
};

// The shape of an element that HowFar measures as tLomenice does (its own lines with their
// curves, its vertices, its insertion point), as one box on the plan; false where it cannot
// tell (not a tLomenice, a coordinate that is no number).
bool ObalkaTvaruLomenice(tObjektHT &prvek, std::vector<tObdelnik> &obalky);

// The places (in list order, at or after prvni) of the elements of the kind in seznam whose
// boxes come within the rectangle; false when no bulk edit of the list is under way (the
// caller then walks every element of the kind). mistaDruhu are the list's places of the kind
// (tPrvky::MistaDruhu), the grid is built again when they change.
bool Mista(const tPrvky &seznam, const std::vector<int> &mistaDruhu, uint16_t kod, tUcel ucel,
           const tObalky &obalky, double x1, double y1, double x2, double y2, std::vector<int> &mista);

// The element's shape changed (or may have): its boxes are worked out again before the next
// question. Cheap when no bulk edit is under way.
void ZmenaTvaru(const tObjektHT *prvek);

}  // namespace BlizkePrvky

// Keeps the grids of the list's kinds for as long as it lives (one command's Changed calls).
// Nested guards of the same list share the outer one's grids.
class tHromadnaUprava {
public:
    explicit tHromadnaUprava(const tPrvky &seznam);
    ~tHromadnaUprava();
    tHromadnaUprava(const tHromadnaUprava &) = delete;
    tHromadnaUprava &operator=(const tHromadnaUprava &) = delete;

private:
    const tPrvky *fSeznam;
    bool fVlastni;
};
