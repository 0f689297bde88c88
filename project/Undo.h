#pragma once
// Undo and redo: a record holds copies of the elements an operation is about to change or
// delete, their places in the window's element list, and the ids of what the operation left.
// Applying a record swaps the two states, so redoing is the same swap again.
#include <functional>
#include <memory>
#include <vector>

#include "core/SeznamIDs.h"
#include "project/Okna.h"

class tProjekt;
class tPrvky;
class tObjektHT;

class tUndoZaznam {
public:
    explicit tUndoZaznam(tProjekt *projekt);
    ~tUndoZaznam();
    tUndoZaznam(const tUndoZaznam &) = delete;
    tUndoZaznam &operator=(const tUndoZaznam &) = delete;

    tProjekt *Projekt;
    tInfoOknaObj InfoOknaObj;
    std::unique_ptr<tPrvky> PredOperaci;  // owned copies of the state to go back to
    // The place of each copy in the window's list, so that the element order comes back
    // exactly (-1: at the end).
    std::vector<int> Pozice;
    tSeznamIDs PoOperaci;  // ids of the state to take away
    // State outside the window's list that the operation changed too (underlays, terrains):
    // each call swaps it between after and before, like the elements.
    std::function<void()> ProhodDalsi;
};

class tUndoZaznamy {
public:
    explicit tUndoZaznamy(tProjekt *projekt, int maxPocet = 50) : fMaxPocet(maxPocet), fProjekt(projekt) {}
    int Count() const { return int(fZaznamy.size()); }
    tUndoZaznam *operator[](int i) const { return fZaznamy[size_t(i)].get(); }

    // A record for a new operation in the window: copies of the elements (none: nothing) with
    // their places in the window's list; the other ids, or with doplnitId the elements' own.
    void Pridej(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *jine);
    void DoplnPoOperaci(const tSeznamIDs *ids, bool zKopii);
    void DoplnPoOperaciZVyberu(const tPrvky *prvky, int odPozice);
    void DoplnPoOperaciPrvek(const tObjektHT *prvek);
    // Gives the newest record the swap of the state outside the window's list.
    void DoplnProhozeni(std::function<void()> prohod);
    void Odstran();
    void OdstranZbytecne();
    void UvolniMisto();
    void Vymaz();
    // Swaps the record's state with the window's; another window's record is refused with the
    // warning and the silent abort.
    void Aplikuj(tUndoZaznam &zaznam, IFormularOkna *okno);

    int AktPozice = 0;

private:
    int fMaxPocet;
    tProjekt *fProjekt;
    std::vector<std::unique_ptr<tUndoZaznam>> fZaznamy;
};
