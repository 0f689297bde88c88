#pragma once
// Gathers the irrigation summaries of an element list: sprinklers by model, pipes by
// diameter and the totals of each section.
class tPrvky;
class tProjekt;
class tZavlahySouhrnPostrikovacu;
class tZavlahySouhrnVsechPotrubi;
class tZavlahySouhrnVsechSekci;

namespace SouhrnZavlah {
// Which elements count.
enum tVolbaPrvku : int { vpVsechny = 0, vpViditelne = 1, vpPracovniVrstva = 2 };

// Every sprinkler and pipe of the list that the choice lets through (without a project all
// count); couplings carry nothing to sum.
void SestavSouhrnZavlah(const tPrvky &prvky, const tProjekt *projekt, tZavlahySouhrnPostrikovacu &postrikovace,
                        tZavlahySouhrnVsechPotrubi &potrubi, int volba, tZavlahySouhrnVsechSekci &sekce);
} // namespace SouhrnZavlah
