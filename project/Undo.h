#pragma once
// Undo and redo: a record holds copies of the elements an operation is about to change or
// delete, their places in the window's element list, and the ids of what the operation left.
// Applying a record swaps the two states, so redoing is the same swap again.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/SeznamIDs.h"
#include "project/CislaRostlin.h"
#include "project/Okna.h"

class tProjekt;
class tPrvky;
class tViditelnostVrstev;
class tObjektHT;
class tUndoZaznam;

// What opening a step took out of the list to make room: the steps that could have been
// redone and the oldest step, so that a step given up leaves the list as it was.
struct tOdebraneKroky {
    std::vector<std::unique_ptr<tUndoZaznam>> Zpet;
    std::unique_ptr<tUndoZaznam> Nejstarsi;
    int AktPozice = 0;
};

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
    // The selection as the operation found it, in its order: undoing gives it back (a
    // duplicate taken back leaves its originals selected), redoing selects of what it brings
    // back what the operation made and what this selection holds, never a partner the step
    // took along (a junction moved with its path). MaVyber: the next swap is an undo.
    std::vector<int32_t> Vyber;
    bool MaVyber = false;
    // State outside the window's list that the operation changed too (underlays, terrains):
    // each call swaps it between after and before, like the elements.
    std::function<void()> ProhodDalsi;
    // State that decides what the window shows (the layers a layout shows), swapped like
    // ProhodDalsi but before the selection comes back: what the step brings back is selected
    // as the window shows it.
    std::function<void()> ProhodViditelnost;
    // The plants' numbering as it stood when the step opened (after a swap: the one to go back
    // to). It is worked out only when something asks for it (a legend drawn, Shift+F6), so a
    // recount between the step and its undo would otherwise outlive the undo. None where the
    // step's own swap carries the numbering (the numbering's own dialog and commands).
    // Records made while it stayed the same share one copy.
    std::shared_ptr<const tCislaRostlin> Cisla;
    // The record holds every element of the list that the operation changed, removed or
    // added, found by comparing the list before and after: the swap takes them out and puts
    // the copies back just as they stand, with none of the cascades a deletion or an
    // insertion sets off (a terrain point's edges), and the list's owner then joins its
    // elements up again.
    bool Uplny = false;
};

class tUndoZaznamy {
public:
    explicit tUndoZaznamy(tProjekt *projekt, int maxPocet = 50) : fMaxPocet(maxPocet), fProjekt(projekt) {}
    int Count() const { return int(fZaznamy.size()); }
    tUndoZaznam *operator[](int i) const { return fZaznamy[size_t(i)].get(); }

    // A record for a new operation in the window: copies of the elements (none: nothing) with
    // their places in the window's list; the other ids, or with doplnitId the elements' own.
    // With odebrane, the records the new one pushes out are handed over there instead of freed.
    void Pridej(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *jine,
                tOdebraneKroky *odebrane = nullptr);
    void DoplnPoOperaci(const tSeznamIDs *ids, bool zKopii);
    void DoplnPoOperaciZVyberu(const tPrvky *prvky, int odPozice);
    void DoplnPoOperaciPrvek(const tObjektHT *prvek);
    // Gives the newest record the swap of the state outside the window's list.
    void DoplnProhozeni(std::function<void()> prohod);
    // Gives the newest record the swap of what the window shows.
    void DoplnProhozeniViditelnosti(std::function<void()> prohod);
    // The newest record's own swap carries the plants' numbering: it keeps no copy of its own,
    // which would undo the numbering a second time over.
    void NeprohazovatCisla();
    void Odstran();
    void OdstranZbytecne();
    void UvolniMisto();
    void Vymaz();
    // Swaps the record's state with the window's; another window's record is refused with the
    // warning and the silent abort.
    void Aplikuj(tUndoZaznam &zaznam, IFormularOkna *okno);
    // The swap itself on the list given, without the window's checks and repaint.
    // vid: the layers the acting window shows (none: the project's own); what it hides comes back
    // unselected.
    void Prohod(tUndoZaznam &zaznam, tPrvky &seznam, const tViditelnostVrstev *vid = nullptr);
    // Takes the record given and every newer one out of the list and puts back what opening
    // it pushed out; a record no longer in the list leaves everything as it is.
    void VratOdebrane(const tUndoZaznam *zaznam, tOdebraneKroky &&odebrane);

    // A step in a list whose elements hang on one another (a terrain: its points, the edges
    // between them, the triangles they close) changes more than the elements the operation
    // names: deleting a point takes its edges and makes new ones, moving one turns edges
    // over. Such a list is taken whole when its step opens; DokonciRozdil compares it with
    // the list as it stands and makes the step hold exactly what differs. It runs once the
    // step is surely done (a command may finish its change after it committed the step): when
    // the next step opens, and before undo, redo or a cancelled step swap anything.
    void DokonciRozdil();

    // An element of the list that the newest step's operation is about to change besides
    // those the step names (a plant whose protection-zone mark a network's change sets or
    // clears): it joins the step with a copy as it stands now, so that undo gives it back and
    // redo changes it again. Nothing when the newest step is not one of this list or was taken
    // back, when an undo or redo is swapping elements, or when the step holds the element
    // already or made it.
    void PridejZmeneny(const tObjektHT &prvek, const tPrvky &seznam);
    // Whether an undo or redo is swapping elements in and out of a list: what an element
    // cascades onto others (a network marking plants) is left undone then, since the step
    // holds every element its operation changed as it was.
    bool Prohazuje() const { return fProhazuje > 0; }

    int AktPozice = 0;

private:
    struct tSnimek;
    void ZahodSnimek(const tUndoZaznam *zaznam);
    // The newest step as it was opened: its list and the list's highest id then.
    const tUndoZaznam *fNejnovejsi = nullptr;
    const tPrvky *fSeznamNejnovejsiho = nullptr;
    int32_t fNejvyssiIdNejnovejsiho = 0;
    // The elements PridejZmeneny put into the newest step: what the step takes away keeps them
    // when the operation names that anew.
    std::vector<int32_t> fZmeneneNejnovejsiho;
    // Their ids and places not yet in the record's compact lists (DokonciRozdil puts them
    // there), and the ids the step holds copies of, gathered at the first such element: an
    // operation that marks thousands of plants costs no pass over the copies for each.
    std::vector<int32_t> fIdyKDoplneni, fMistaKDoplneni;
    std::unordered_set<int32_t> fMaKopii;
    bool fMaKopiiZnamo = false;
    void ZapomenNejnovejsi();
    void DoplnZmenene();
    int fProhazuje = 0;

    int fMaxPocet;
    tProjekt *fProjekt;
    std::vector<std::unique_ptr<tUndoZaznam>> fZaznamy;
    std::shared_ptr<tSnimek> fSnimek;
    // The numbering the newest record copied, for the next record to share while it holds.
    std::shared_ptr<const tCislaRostlin> fCislaPosledni;
};

// One edit of the project as a whole: the constructor opens the undo step with copies of the
// elements the edit will change, Potvrd completes it and marks the project modified, and a
// step left open when the object goes away (a throw, an early return) is cancelled: the
// window's elements come back from the copies in their order, elements the edit added go,
// and the undo list, the selection, the active vertex and the modified flag are as they
// were before the step was opened.
class tTransakceUpravy {
public:
    // The copies of prvky (none before creating new elements); the ids the edit leaves are
    // ids, or with doplnitId the elements' own.
    tTransakceUpravy(tProjekt &projekt, IFormularOkna *okno, const tPrvky *prvky, bool doplnitId,
                     const tSeznamIDs *ids = nullptr);
    // One element that stays (a vertex or property edit).
    tTransakceUpravy(tProjekt &projekt, IFormularOkna *okno, tObjektHT *prvek);
    ~tTransakceUpravy();
    tTransakceUpravy(const tTransakceUpravy &) = delete;
    tTransakceUpravy &operator=(const tTransakceUpravy &) = delete;

    // What the step takes away when undone: the copies' own ids, one new element, or the
    // elements of a list from a place on.
    void DoplnZKopii();
    void DoplnPrvek(const tObjektHT *prvek);
    void DoplnZVyberu(const tPrvky *prvky, int odPozice);

    // Whether the elements, given in the order the step copied them, still store just as its
    // copies: an operation that left everything where it was takes no step. The copies are
    // the comparison's one side, so the elements are written only once more.
    bool BezZmeny(const std::vector<tObjektHT *> &prvky) const;

    // Completes the step: the project is marked modified (counted for the operation's end)
    // and the window repaints from the part given.
    void Potvrd(tCastiObrazu prekreslit);
    // The same where the caller repaints in a finally block of its own.
    void Potvrd();
    // Nothing changed after all: the step goes and the undo list is as before; the elements
    // stay as they are.
    void Zahod();
    // Puts everything back as it was when the step was opened (what the destructor does).
    void Zrus() noexcept;
    // The project goes away with the step open: nothing is touched any more.
    void Opust() { fOtevrena = false; }

    bool Otevrena() const { return fOtevrena; }
    tProjekt &Projekt() const { return fProjekt; }

private:
    void Otevri(const tPrvky *prvky, bool doplnitId, const tSeznamIDs *ids);

    tProjekt &fProjekt;
    IFormularOkna *fOkno;
    tPrvky *fSeznam = nullptr;
    const tUndoZaznam *fZaznam = nullptr;
    tOdebraneKroky fOdebrane;
    // The list's ids when the step opened, the ids of the copied elements and, when the record
    // kept no places (no window), the copies' places in the list.
    std::vector<int32_t> fIdyPred;
    std::vector<int32_t> fIdyZalohovanych;
    std::vector<int32_t> fMistaZalohovanych;
    std::vector<std::pair<int32_t, uint8_t>> fVyberPred;  // id and selection mark
    int32_t fBodPrvekPred = 0;
    bool fBodPrvekByl = false;
    int16_t fBodCaraPred = -1;
    int32_t fBodBodPred = -1;
    bool fZmenenoPred = false;
    int fZmenenoVOperaciPred = 0;
    size_t fZalohovanychVOperaciPred = 0;
    bool fOtevrena = false;
};
