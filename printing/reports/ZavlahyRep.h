#pragma once
// The irrigation bill of materials as a band report: a title, then the sprinklers, the pipes
// and the sections, each a sub-report of its own summary with its group sums.
class tProjekt;
class tSestava;
class tZavlahySouhrnPostrikovacu;
class tZavlahySouhrnVsechPotrubi;
class tZavlahySouhrnVsechSekci;

namespace ZavlahyRep {
// Fills the report from the three summaries (which must outlive it); the section colours
// come from the project's labelling record. With "Jazyk" set to "SK" the title and the
// sprinkler and pipe parts speak Slovak.
void SestavSestavu(tSestava &s, const tProjekt *projekt, const tZavlahySouhrnPostrikovacu &postrikovace,
                   const tZavlahySouhrnVsechPotrubi &potrubi, const tZavlahySouhrnVsechSekci &sekce,
                   bool slovensky);
} // namespace ZavlahyRep
