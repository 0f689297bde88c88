#pragma once
// Undo and redo: a record holds copies of the elements an operation is about to change or
// delete, their places in the window's element list, and the ids of what the operation left.
// Applying a record swaps the two states, so redoing is the same swap again.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/SeznamIDs.h"
#include "project/Okna.h"

class tProjekt;
class tPrvky;
class tObjektHT;

// A list of integers kept small for the long runs that places and ids form (the places of
// a selection of all are 0, 1, 2, ...): each run of values rising by one is stored as its
// start's distance from the previous run's end and its length, both as variable-length
// bytes. Any values round-trip, only the size depends on the runs.
class tKompaktniCisla {
public:
    tKompaktniCisla() = default;
    explicit tKompaktniCisla(const std::vector<int32_t> &cisla) { Prirad(cisla); }
    void Prirad(const std::vector<int32_t> &cisla);
    std::vector<int32_t> Rozbal() const;
    int Count() const { return fPocet; }
    size_t Bajtu() const { return fData.size(); }

private:
    std::vector<uint8_t> fData;
    int fPocet = 0;
};

class tUndoZaznam {
public:
    explicit tUndoZaznam(tProjekt *projekt) : Projekt(projekt) {}
    tUndoZaznam(const tUndoZaznam &) = delete;
    tUndoZaznam &operator=(const tUndoZaznam &) = delete;

    tProjekt *Projekt;
    tInfoOknaObj InfoOknaObj;
    // The copies of the state to go back to, as their element-list stream: they become
    // elements only when the record is applied, so a record costs the stream's bytes and not
    // those of live elements.
    QByteArray PredOperaci;
    // The ids the copies come back with, in their order.
    tKompaktniCisla IdKopii;
    // The place of each copy in the window's list, so that the element order comes back
    // exactly (-1: at the end).
    tKompaktniCisla Pozice;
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
