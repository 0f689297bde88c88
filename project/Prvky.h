#pragma once
// Element lists: every collection of plan objects in a project (all plan elements, print
// layouts, terrains, the selection, the lists inside layouts and terrains, and the temporary
// lists of the clipboard, undo and searches). A list keeps references in drawing order, hands
// out element ids, writes and reads the element-list stream, and answers the picking searches.
// A list never owns its elements: dropping an entry never frees it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Obalky.h"
#include "project/ObjektHT.h"

class TStream;
class tProjekt;
class tVrstvySeznam;
class tVrstvyPocetPrvku;
class tViditelnostVrstev;
class tVyber;

// Ids from here up are used only while a list is read.
inline constexpr int32_t kPrvniDocasneId = 0x70000000;

// Element counts per kind code.
class tSeznamKategoriiPrvku : public std::map<uint16_t, int32_t> {
public:
    // The first kind code met when enumerating, 65535 when empty.
    uint16_t PrvniKategorie() const { return empty() ? 65535 : begin()->first; }
};

// What changed in a list since a given moment, for whoever keeps something per element (the
// click's boxes): which elements came into it, left it or changed, in the order it happened,
// and whether entries moved. A list keeps this only once asked for it. Only pointers are
// kept, never followed (an element that left may be freed since).
class tZmenySeznamu {
public:
    // One entry: Pocet +1 the element was put in (once more), -1 one entry of it was taken
    // out, 0 it changed in place.
    struct tZmena {
        const tObjektHT *Prvek;
        int8_t Pocet;
        friend bool operator==(const tZmena &, const tZmena &) = default;
    };
    tZmenySeznamu();
    // This record among all (a list at the same address later is another one).
    uint64_t Cislo() const { return fCislo; }
    // The moment now; every entry moves it on.
    uint64_t Ted() const { return fTed; }
    void Zmenen(const tObjektHT *prvek) { Zaznamenej(prvek, 0); }
    void Pridan(const tObjektHT *prvek) { Zaznamenej(prvek, 1); }
    void Odebran(const tObjektHT *prvek) { Zaznamenej(prvek, -1); }
    void Posunuto();
    void Vse();
    // The entries since the moment, oldest first, and whether entries moved; false when that
    // is not known (everything changed, or too much to keep).
    bool Od(uint64_t kdy, std::vector<tZmena> &zmeny, bool &posunuto) const;

private:
    void Zaznamenej(const tObjektHT *prvek, int8_t pocet);
    static constexpr size_t kNejvic = 4096;
    uint64_t fCislo;
    uint64_t fTed = 1;
    uint64_t fVse = 1;       // the moment everything changed last
    uint64_t fPosunuto = 0;  // the moment entries moved last
    std::vector<std::pair<uint64_t, tZmenySeznamu::tZmena>> fZmenene;
};

class tPrvky {
public:
    explicit tPrvky(tProjekt *projekt = nullptr, tObjektHT *rozvrzeniTisku = nullptr, tObjektHT *teren = nullptr);
    // Copies the three bindings of the model list (none without one).
    explicit tPrvky(const tPrvky *vzor);
    virtual ~tPrvky() = default;
    tPrvky(const tPrvky &) = delete;
    tPrvky &operator=(const tPrvky &) = delete;

    tProjekt *Projekt() const { return fProjekt; }
    tObjektHT *Teren() const { return fTeren; }
    tObjektHT *RozvrzeniTisku() const { return fRozvrzeniTisku; }
    // The layers the list is shown with: its print layout's own when the layout has them,
    // else none (the project's). What joins to what follows what the user sees there.
    const tViditelnostVrstev *ViditelnostVrstev() const;
    int Count() const { return int(fPolozky.size()); }
    tObjektHT *FirstItem() const { return fPolozky.empty() ? nullptr : fPolozky.front(); }
    tObjektHT *LastItem() const { return fPolozky.empty() ? nullptr : fPolozky.back(); }
    // An index outside the list raises the list's range error.
    tObjektHT *GetItem(int i) const {
        if (i < 0 || i >= Count()) MimoMeze(i);
        return fPolozky[size_t(i)];
    }
    void SetItem(int i, tObjektHT *prvek);
    tObjektHT *operator[](int i) const { return GetItem(i); }
    // The range error of an index outside the list.
    [[noreturn]] static void MimoMeze(int i);

    // --- virtual operations, in their order ---
    virtual void Assign(const tPrvky *jiny);
    virtual int Add(tObjektHT *prvek, bool pridelitRodice = true);
    virtual void Insert(int pozice, tObjektHT *prvek);
    virtual void Delete(int pozice);
    virtual int Remove(tObjektHT *prvek);
    // Takes every listed element out of this list in one pass, the rest keeping their order;
    // an element not in the list is passed over. Deleting thousands of elements one Remove at a
    // time would search and shift the whole list for each.
    virtual void OdeberHromadne(const std::vector<tObjektHT *> &prvky);
    virtual int IndexOf(const tObjektHT *prvek) const;
    virtual void Clear();
    virtual void Move(int odkud, int kam);
    virtual tObjektHT *NajdiPrvek(int32_t id) const;
    virtual void ZmenilCisloPrvku(int32_t stareId, tObjektHT *prvek) { ZnamId(prvek); }
    virtual void DejRostlinyKPrevodu(tPrevodDrevin *tabulka);
    virtual void DejExterniTextury(tExterniTextury *seznam);
    // The highest VerzeKZapisu of the objects, those of their own lists included.
    int32_t VerzeKZapisu() const;
    virtual void PrevedRostliny(tPrevodDrevin *tabulka);
    virtual void OpravDuplicitniId();

    void Exchange(int a, int b);
    void Sort(const std::function<bool(const tObjektHT *, const tObjektHT *)> &mensi);
    void RemoveItemsInList(const tPrvky *jiny);
    // Frees every element, then clears the list (also when freeing fails half way).
    void FreeObjectsAndClear();

    // The element-list stream. Put leaves out the elements protected from copying unless
    // zapsatChranene; Get appends to the list.
    void Put(TStream &s, bool zapsatChranene = true) const;
    void Get(TStream &s);
    // Get for a project being opened: each element read may finish itself at once for the
    // project (DokonciPriCteni); dokoncene then holds those that did, in list order.
    void Get(TStream &s, tProjekt *projekt, std::vector<const tObjektHT *> &dokoncene);

    // The place of the first element in list order that holds the id, -1 when none does.
    virtual int NajdiPoradiPrvku(int32_t id) const;
    // The same for many ids at once: one pass over the list when there are more than a few.
    virtual std::vector<int> NajdiPoradiPrvku(const std::vector<int32_t> &ids) const;
    // Puts the elements in as if each were inserted in turn, in ascending order of its place
    // (equal places in the order given), at that place or at the end when the place lies
    // beyond it; many elements cost one pass over the list instead of one each.
    void VlozNaMista(const std::vector<std::pair<int, tObjektHT *>> &prvky);
    // Drops the empty entries that removals by SetItem(i, nullptr) left, in one pass.
    void OdeberPrazdne();
    tObjektHT *PosledniPrvek() const { return LastItem(); }
    int32_t DejVolneIdPrvku();
    // The highest id any element of the list has had: an element that comes in later with a
    // new id has a higher one.
    int32_t NejvyssiPouziteId() const;
    void Oprav();
    void Precisluj(int prvni, int posledni, int32_t noveCislo, int32_t stareCislo);

    // Forwards to every element in list order.
    void NahradVrstvu(int16_t stara, int16_t nova);
    void AktualizovatSeznamRostlin();
    void DejPouziteVlozeneDxf(QStringList &seznam);
    void PreklopPrvkyVodorovne(double stredX, double stredY);
    void PreklopPrvkySvisle(double stredX, double stredY);
    void ChangedAll(tTypZmeny zmena, double dx, double dy);

    // Queries and aggregates.
    void VratitVychoziTvar(tOkno *okno);
    double DejCelkovouPlochu() const;
    void NajdiStredPrvku(double &x, double &y) const;
    void DejObalkuVsech(tObalka &obalka) const;
    int32_t DejCisloSpolecneVrstvy() const;
    int32_t PocetPrvkuVeVrstve(int16_t vrstva) const;
    void DejPrvkyVeVrstve(int16_t vrstva, tPrvky *vyber) const;
    void SpocitejPrvkyPodleVrstev(tVrstvyPocetPrvku *pocty) const;
    void DejSeznamKategoriiPrvku(tSeznamKategoriiPrvku *cil, const tProjekt *projekt, bool jenOdemcene,
                                 const tViditelnostVrstev *vid, bool jenViditelne) const;
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool ignorovatVelikost) const;
    // Adds, once each, the irrigation section names of the elements that have one.
    void DejNazvySekciZavlah(QStringList &seznam) const;
    void SeradPodleVrstev(const tVrstvySeznam &vrstvy, bool prvniNahore);
    // Offers to remove the elements whose plant is missing from the user's plant databank.
    void OdstranNeplatneRostliny();

    // The record of changes, started on first use.
    tZmenySeznamu &Zmeny() const;
    // Tells the record (when there is one) that the elements changed, or anything did.
    void Zmeneno(const tObjektHT *prvek) const {
        if (fZmeny) fZmeny->Zmenen(prvek);
    }
    void ZmenenoVse() const {
        ++fVerzeObsahu;
        if (fZmeny) fZmeny->Vse();
    }

    // Searches; distances are the elements' own answers.
    bool NajdiNejblizsi(int prvni, bool jenViditelne, const tObjektHT *referencni, double &vzdalenost,
                        int &pozice, const tProjekt *projekt, bool jenOdemcene, const tViditelnostVrstev *vid,
                        double limit, double x, double y) const;
    // The places of the elements that answer the kind code, in list order; kept until an
    // entry comes, goes or moves. Meant for kinds fixed by an element's class (junctions,
    // paths, paved areas, ponds, irrigation parts).
    const std::vector<int> &MistaDruhu(uint16_t kod, const tProjekt *projekt) const;
    // With a project, only the elements the list shows (its own layer visibility, if any).
    bool NajdiNejblizsiWho(uint16_t kod, int prvni, double &vzdalenost, int &pozice, const tProjekt *projekt,
                           double limit, double x, double y) const;
    // The same over the given places only (in list order), those farther than the limit left
    // out by the caller: ties still go to the earlier element.
    bool NajdiNejblizsiMezi(std::vector<int>::const_iterator od, std::vector<int>::const_iterator po, uint16_t kod,
                            double &vzdalenost, int &pozice, const tProjekt *projekt, double limit, double x,
                            double y) const;
    bool NAJDINEJBLIZSISUB(int prvni, int &pozice, bool jenEditovatelne, int32_t &bod, int16_t &cara,
                           double limit, double x, double y) const;
    bool NAJDINEJBLIZSICARU(int prvni, int &pozice, bool jenEditovatelne, int32_t &bod, int16_t &cara,
                            double &ctverecVzdalenosti, double ctverecLimitu, double x, double y) const;
    // Elements wholly inside the rectangle; with castecne also those whose box overlaps it and
    // whose drawing touches it (each such element draws itself on a hit-test canvas over the
    // rectangle).
    void NajdiPrvkyVOblasti(bool jenViditelne, const tViditelnostVrstev *vid, tPrvky *nalezene, bool castecne,
                            const tProjekt *projekt, bool jenOdemcene, double x1, double y1, double x2,
                            double y2) const;

protected:
    void PridejDoSeznamu(int pozice, tObjektHT *prvek);
    // Takes the entry out of the list (no range check).
    void Vyjmi(int pozice);
    // OdeberHromadne's pass over the list: the elements it took out, in list order.
    std::vector<tObjektHT *> VyjmiHromadne(const std::vector<tObjektHT *> &prvky);
    int PocetNeprazdnych() const { return Count() - fPrazdnych; }
    // Room for that many entries (a read knows its count before it starts).
    virtual void Rezervuj(int pocet);
    // SetItem put novy where stary stood.
    virtual void Vymeneno(tObjektHT *stary, tObjektHT *novy) {}
    // VlozNaMista put these in without Insert, in the order they would have been inserted,
    // each at the place beside it in mista.
    virtual void VlozenoHromadne(const std::vector<tObjektHT *> &prvky, const std::vector<size_t> &mista) {}
    // Reading a list appended the element at the end without Insert, as Add would have put
    // it there.
    virtual void PripojenoPriCteni(tObjektHT *prvek, int misto) {}

    void Posunuto() const {
        ++fVerzeObsahu;
        if (fZmeny) fZmeny->Posunuto();
    }
    void Pridano(const tObjektHT *prvek) {
        ++fVerzeObsahu;
        if (fZmeny) fZmeny->Pridan(prvek);
        ZnamId(prvek);
    }
    // An element that came in or changed its id with an id above the ones handed out so far
    // (moved from another list, or numbered by its maker): the next free id must lie above it,
    // or two elements would share it.
    void ZnamId(const tObjektHT *prvek);
    void Odebrano(const tObjektHT *prvek) const {
        ++fVerzeObsahu;
        if (fZmeny) fZmeny->Odebran(prvek);
    }
    mutable int32_t fNejvyssiPouziteId = 0;
    // Moves on whenever an entry comes in, goes or changes its place.
    mutable uint64_t fVerzeObsahu = 1;
    // The places of the elements of one kind, for the searches by kind (a path looking for
    // its junctions and paved areas); valid while fVerzeObsahu and the project are the same.
    struct tMistaDruhu {
        uint64_t Verze = 0;
        const tProjekt *Projekt = nullptr;
        std::vector<int> Mista;
    };
    mutable std::map<uint16_t, tMistaDruhu> fMistaDruhu;
    std::vector<tObjektHT *> fPolozky;
    mutable std::unique_ptr<tZmenySeznamu> fZmeny;
    // How many entries are empty, and a place no empty entry lies before.
    int fPrazdnych = 0;
    int fPrvniPrazdne = INT32_MAX;
    tProjekt *fProjekt = nullptr;
    tObjektHT *fTeren = nullptr;
    tObjektHT *fRozvrzeniTisku = nullptr;
};

// The project's list of all plan elements: a second index sorted by id finds ids by binary
// search.
class tPrvkyOptimalizovane : public tPrvky {
public:
    using tPrvky::tPrvky;

    int Add(tObjektHT *prvek, bool pridelitRodice = true) override;
    void Insert(int pozice, tObjektHT *prvek) override;
    void Delete(int pozice) override;
    int Remove(tObjektHT *prvek) override;
    void OdeberHromadne(const std::vector<tObjektHT *> &prvky) override;
    // Answers by id: the position in the list of the element that holds the id of the one
    // given, -1 when no element holds it.
    int IndexOf(const tObjektHT *prvek) const override;
    void Clear() override;
    tObjektHT *NajdiPrvek(int32_t id) const override;
    void ZmenilCisloPrvku(int32_t stareId, tObjektHT *prvek) override;
    void OpravDuplicitniId() override;
    // Through the id index while it holds every element of the list under an id of its own;
    // otherwise (ids shared) the list is scanned, so that the first in list order is found.
    int NajdiPoradiPrvku(int32_t id) const override;
    std::vector<int> NajdiPoradiPrvku(const std::vector<int32_t> &ids) const override;

protected:
    void Rezervuj(int pocet) override;
    void Vymeneno(tObjektHT *stary, tObjektHT *novy) override;
    void PripojenoPriCteni(tObjektHT *prvek, int misto) override { VlozDoIndexu(prvek, misto); }
    void VlozenoHromadne(const std::vector<tObjektHT *> &prvky, const std::vector<size_t> &mista) override;

private:
    // Entries of id and element, ascending by id; the id is kept beside the element so that
    // an entry is still found under its old id while the element's id changes. The place is
    // where the element was last seen in the list: insertions and removals before it move it
    // on, so it is only where the search starts.
    struct tPolozkaIndexu {
        tPolozkaIndexu(int32_t id, tObjektHT *prvek, int32_t misto = -1) : first(id), misto(misto), second(prvek) {}
        int32_t first;
        mutable int32_t misto;
        tObjektHT *second;
    };

    // Position in the index of the first entry whose id is not below id.
    size_t HledejVIndexu(int32_t id) const;
    // misto: the element's place in the list when known, -1 otherwise.
    void VlozDoIndexu(tObjektHT *prvek, int misto = -1);
    // Removes the entry of that id when it is this element. The entry stays as an empty
    // one under its id, so that a long run of removals shifts nothing; empty entries are
    // dropped once they are half the index.
    // False when the element was not indexed under that id.
    bool OdeberZIndexu(int32_t id, const tObjektHT *prvek);
    // The index anew from the list.
    void PostavIndex();
    void ZhustiIndex();
    // Every element indexed under an id no other element holds: then the index answers for
    // the whole list.
    bool IndexJednoznacny() const {
        return !fIndexNejisty && fSerazenySeznam.size() - fPrazdnychVIndexu == size_t(PocetNeprazdnych());
    }
    // The element's place in the list, starting from the place it was last seen at.
    int MistoVSeznamu(const tPolozkaIndexu &polozka) const;
    // Sets the place of every indexed element in one pass over the list.
    void ObnovMista() const;

    std::vector<tPolozkaIndexu> fSerazenySeznam;
    size_t fPrazdnychVIndexu = 0;
    bool fIndexNejisty = false;
};

// The selection.
class tVyber : public tPrvky {
public:
    using tPrvky::tPrvky;
    // Whether copying would put anything on the clipboard: protected elements (a terrain's
    // edges and triangles) are never copied, so a selection of only them copies nothing.
    bool NejakyKopirovatelny() const;
};
