#pragma once
// The searches that join paths and streams to junctions, paved areas and ponds and pipes to
// sprinklers and couplings, answered from
// the grids of a bulk edit (project/BlizkePrvky.h) while one is under way and by a walk over
// every element of the kind otherwise; either way with the same answer.
#include <cstdint>
#include <vector>

class tPrvky;
class tProjekt;

namespace NapojeniVOkoli {

// The nearest element of the kind (a junction, paved area, pond, sprinkler or coupling), as
// tPrvky::NajdiNejblizsiWho finds it from the start of the list.
bool NajdiNejblizsi(const tPrvky &seznam, uint16_t kod, double &vzdalenost, int &pozice, const tProjekt *projekt,
                    double limit, double x, double y);

// The places of the paths, streams or pipes (kod) whose end centres may lie in the rectangle, in list
// order, a superset of those that do; false when no bulk edit is under way (the caller walks
// every element of the kind).
bool KonceVOkoli(const tPrvky &seznam, uint16_t kod, const tProjekt *projekt, double x1, double y1, double x2,
                 double y2, std::vector<int> &mista);

}  // namespace NapojeniVOkoli
