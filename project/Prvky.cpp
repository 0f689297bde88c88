#include "project/Prvky.h"

#include "project/Lomenice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "project/CastiObrazu.h"
#include "project/ObalkaKresby.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"

namespace {
std::atomic<uint64_t> gCisloZmen{0};
} // namespace

tZmenySeznamu::tZmenySeznamu() : fCislo(++gCisloZmen) {}

void tZmenySeznamu::Zaznamenej(const tObjektHT *prvek, int8_t pocet) {
    if (!prvek) return;
    if (fZmenene.size() >= kNejvic) {
        Vse();
        return;
    }
    fZmenene.push_back({++fTed, tZmena{prvek, pocet}});
}

void tZmenySeznamu::Posunuto() { fPosunuto = ++fTed; }

void tZmenySeznamu::Vse() {
    fVse = ++fTed;
    fZmenene.clear();
}

bool tZmenySeznamu::Od(uint64_t kdy, std::vector<tZmena> &zmeny, bool &posunuto) const {
    zmeny.clear();
    if (kdy < fVse || kdy > fTed) return false;
    posunuto = fPosunuto > kdy;
    const auto od = std::upper_bound(fZmenene.begin(), fZmenene.end(), kdy,
                                     [](uint64_t k, const std::pair<uint64_t, tZmena> &z) { return k < z.first; });
    for (auto it = od; it != fZmenene.end(); ++it) zmeny.push_back(it->second);
    return true;
}

tZmenySeznamu &tPrvky::Zmeny() const {
    if (!fZmeny) fZmeny = std::make_unique<tZmenySeznamu>();
    return *fZmeny;
}

tPrvky::tPrvky(tProjekt *projekt, tObjektHT *rozvrzeniTisku, tObjektHT *teren)
    : fProjekt(projekt), fTeren(teren), fRozvrzeniTisku(rozvrzeniTisku) {}

tPrvky::tPrvky(const tPrvky *vzor) {
    if (vzor) {
        fProjekt = vzor->fProjekt;
        fTeren = vzor->fTeren;
        fRozvrzeniTisku = vzor->fRozvrzeniTisku;
    }
}

void tPrvky::MimoMeze(int i) { throw ExHortana(QStringLiteral("Index seznamu mimo meze (%1)").arg(i)); }

void tPrvky::SetItem(int i, tObjektHT *prvek) {
    if (i < 0 || i >= Count()) throw ExHortana(QStringLiteral("Index seznamu mimo meze (%1)").arg(i));
    tObjektHT *stary = fPolozky[size_t(i)];
    if (stary == prvek) return;
    fPolozky[size_t(i)] = prvek;
    Odebrano(stary);
    Pridano(prvek);
    Posunuto();
    if (!prvek) {
        ++fPrazdnych;
        fPrvniPrazdne = std::min(fPrvniPrazdne, i);
    } else if (!stary) {
        --fPrazdnych;
    }
    Vymeneno(stary, prvek);
}

namespace {
// Holds the program's own read version for a scope and puts back the one it found: a copy in
// memory is in the current form even when it is made while an older file is being read.
class tVlastniVerzeCteni {
public:
    tVlastniVerzeCteni() : fPredchozi(ReadVersion()) { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
    ~tVlastniVerzeCteni() {
        if (fPredchozi <= 330)
            SetReadVersion(uint16_t(fPredchozi), 0);
        else
            SetReadVersion(uint16_t(fPredchozi / 10), uint8_t(fPredchozi % 10));
    }
    tVlastniVerzeCteni(const tVlastniVerzeCteni &) = delete;
    tVlastniVerzeCteni &operator=(const tVlastniVerzeCteni &) = delete;

private:
    int32_t fPredchozi;
};
} // namespace

void tPrvky::Assign(const tPrvky *jiny) {
    Clear();
    if (!jiny) return;
    fProjekt = jiny->fProjekt;
    fTeren = jiny->fTeren;
    fRozvrzeniTisku = jiny->fRozvrzeniTisku;
    TMemoryStream s;
    jiny->Put(s, true);
    s.SetPosition(0);
    tVlastniVerzeCteni verze;
    Get(s);
}

int tPrvky::Add(tObjektHT *prvek, bool pridelitRodice) {
    if (!prvek) return -1;
    int pozice = Count();
    if (prvek->WhoAmI(nullptr, fProjekt) == uint16_t(kpPripojenaMapa)) {
        pozice = 0;
        while (pozice < Count() && fPolozky[size_t(pozice)] &&
               fPolozky[size_t(pozice)]->WhoAmI(nullptr, fProjekt) == uint16_t(kpPripojenaMapa))
            ++pozice;
    }
    Insert(pozice, prvek);
    if (pridelitRodice) prvek->SetRodic(this);
    return pozice;
}

void tPrvky::PridejDoSeznamu(int pozice, tObjektHT *prvek) {
    if (pozice < 0 || pozice > Count()) throw ExHortana(QStringLiteral("Index seznamu mimo meze (%1)").arg(pozice));
    fPolozky.insert(fPolozky.begin() + pozice, prvek);
    Pridano(prvek);
    Posunuto();
    if (!prvek) {
        ++fPrazdnych;
        fPrvniPrazdne = std::min(fPrvniPrazdne, pozice);
    }
}

void tPrvky::Vyjmi(int pozice) {
    if (!fPolozky[size_t(pozice)]) --fPrazdnych;
    Odebrano(fPolozky[size_t(pozice)]);
    fPolozky.erase(fPolozky.begin() + pozice);
    Posunuto();
    // The empty entries after it moved one place down.
    fPrvniPrazdne = std::min(fPrvniPrazdne, pozice);
}

void tPrvky::Insert(int pozice, tObjektHT *prvek) { PridejDoSeznamu(pozice, prvek); }

void tPrvky::Rezervuj(int pocet) { fPolozky.reserve(size_t(pocet)); }

void tPrvky::Delete(int pozice) {
    GetItem(pozice);
    Vyjmi(pozice);
}

int tPrvky::Remove(tObjektHT *prvek) {
    const int i = tPrvky::IndexOf(prvek);
    if (i >= 0) Vyjmi(i);
    return i;
}

void tPrvky::OdeberHromadne(const std::vector<tObjektHT *> &prvky) { VyjmiHromadne(prvky); }

std::vector<tObjektHT *> tPrvky::VyjmiHromadne(const std::vector<tObjektHT *> &prvky) {
    std::vector<tObjektHT *> vyjmute;
    std::unordered_set<const tObjektHT *> mazane;
    for (tObjektHT *p : prvky)
        if (p) mazane.insert(p);
    if (mazane.empty()) return vyjmute;
    size_t kam = 0;
    int prvni = -1;
    for (size_t i = 0; i < fPolozky.size(); ++i) {
        tObjektHT *p = fPolozky[i];
        // Only the first entry of an element goes, as Remove would take it.
        if (p && mazane.erase(p)) {
            Odebrano(p);
            vyjmute.push_back(p);
            if (prvni < 0) prvni = int(i);
            continue;
        }
        fPolozky[kam++] = p;
    }
    if (vyjmute.empty()) return vyjmute;
    fPolozky.resize(kam);
    Posunuto();
    // The empty entries after the first one taken out moved down.
    fPrvniPrazdne = std::min(fPrvniPrazdne, prvni);
    return vyjmute;
}

int tPrvky::IndexOf(const tObjektHT *prvek) const {
    auto it = std::find(fPolozky.begin(), fPolozky.end(), prvek);
    return it == fPolozky.end() ? -1 : int(it - fPolozky.begin());
}

void tPrvky::Clear() {
    fPolozky.clear();
    // Whoever keeps something per element starts over rather than follow each one out.
    ZmenenoVse();
    fPrazdnych = 0;
    fPrvniPrazdne = INT32_MAX;
}

void tPrvky::Move(int odkud, int kam) {
    if (odkud == kam || odkud < 0 || kam < 0 || odkud >= Count() || kam >= Count()) return;
    tObjektHT *p = fPolozky[size_t(odkud)];
    fPolozky.erase(fPolozky.begin() + odkud);
    fPolozky.insert(fPolozky.begin() + kam, p);
    Posunuto();
    fPrvniPrazdne = std::min(fPrvniPrazdne, std::min(odkud, kam));
}

tObjektHT *tPrvky::NajdiPrvek(int32_t id) const {
    for (tObjektHT *p : fPolozky)
        if (p && p->IdPrvku() == id) return p;
    return nullptr;
}

void tPrvky::DejRostlinyKPrevodu(tPrevodDrevin *tabulka) {
    for (tObjektHT *p : fPolozky)
        if (p) p->DejRostlinyKPrevodu(tabulka);
}

void tPrvky::DejExterniTextury(tExterniTextury *seznam) {
    for (tObjektHT *p : fPolozky)
        if (p) p->DejExterniTextury(seznam);
}

int32_t tPrvky::VerzeKZapisu() const {
    int32_t v = 0;
    for (tObjektHT *p : fPolozky) {
        if (!p) continue;
        v = std::max(v, p->VerzeKZapisu());
        if (const tPrvky *vlastni = p->JakoSeznamPrvku()) v = std::max(v, vlastni->VerzeKZapisu());
    }
    return v;
}

void tPrvky::PrevedRostliny(tPrevodDrevin *tabulka) {
    for (tObjektHT *p : fPolozky)
        if (p) p->PrevedRostliny(tabulka);
}

void tPrvky::OpravDuplicitniId() {
    std::unordered_set<int32_t> videna;
    videna.reserve(size_t(Count()) * 4 / 3 + 10);
    for (int i = Count() - 1; i >= 0; --i) {
        tObjektHT *p = fPolozky[size_t(i)];
        if (!p) continue;
        if (videna.count(p->IdPrvku())) p->SetIdPrvku(DejVolneIdPrvku());
        videna.insert(p->IdPrvku());
    }
}

void tPrvky::Exchange(int a, int b) {
    GetItem(a);
    GetItem(b);
    std::swap(fPolozky[size_t(a)], fPolozky[size_t(b)]);
    Posunuto();
    fPrvniPrazdne = std::min(fPrvniPrazdne, std::min(a, b));
}

void tPrvky::Sort(const std::function<bool(const tObjektHT *, const tObjektHT *)> &mensi) {
    std::stable_sort(fPolozky.begin(), fPolozky.end(), mensi);
    Posunuto();
    fPrvniPrazdne = 0;
}

void tPrvky::RemoveItemsInList(const tPrvky *jiny) {
    if (!jiny) return;
    for (tObjektHT *p : jiny->fPolozky)
        if (p) Remove(p);
}

void tPrvky::FreeObjectsAndClear() {
    try {
        // From the last element to the first: the pools hand freed blocks out again last
        // freed first, so the next list read into them fills its memory in ascending order,
        // which the processor fetches ahead of the writes.
        for (auto it = fPolozky.rbegin(); it != fPolozky.rend(); ++it) {
            tObjektHT *k = *it;
            *it = nullptr;
            delete k;
        }
    } catch (...) {
        Clear();
        throw;
    }
    Clear();
}

void tPrvky::Put(TStream &s, bool zapsatChranene) const {
    int32_t pocet = Count();
    if (!zapsatChranene)
        for (const tObjektHT *p : fPolozky)
            if (p && p->OchranaProtiKopirovani()) --pocet;
    WriteValue<int32_t>(s, pocet);
    for (const tObjektHT *p : fPolozky) {
        if (!p) {
            WriteValue<int16_t>(s, 0);
            continue;
        }
        if (!zapsatChranene && p->OchranaProtiKopirovani()) continue;
        WriteValue<int16_t>(s, int16_t(p->WhoAmI(nullptr, fProjekt)));
        p->Put(s);
    }
}

void tPrvky::Get(TStream &s) {
    std::vector<const tObjektHT *> dokoncene;
    Get(s, nullptr, dokoncene);
}

void tPrvky::Get(TStream &s, tProjekt *projekt, std::vector<const tObjektHT *> &dokoncene) {
    dokoncene.clear();
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    // Every entry takes at least its two-byte kind code.
    CheckCount(s, pocet, 2);
    Rezervuj(Count() + pocet);
    // Each element takes a slot in its project's layer table as it is made.
    if (fProjekt) fProjekt->TabulkaVrstev->Rezervuj(size_t(pocet));
    if (projekt) dokoncene.reserve(size_t(pocet));
    int32_t dalsiDocasne = kPrvniDocasneId;
    bool docasna = false;
    // The constructor of each kind is looked up once for the whole list: the kinds of a
    // project follow one another in any order. Codes are small numbers (the table's highest
    // is below 1024); any other goes to the lookup itself.
    constexpr int kKodu = 1024;
    std::array<const KodyPrvku::tKonstruktor *, kKodu> konstruktory{};
    std::bitset<kKodu> hledano;
    for (int32_t i = 0; i < pocet; ++i) {
        const int16_t kod = ReadValueStrict<int16_t>(s);
        if (kod == 0) continue;
        const KodyPrvku::tKonstruktor *konstruktor;
        if (kod > 0 && kod < kKodu) {
            if (!hledano[size_t(kod)]) {
                konstruktory[size_t(kod)] = KodyPrvku::NajdiKonstruktor(kod);
                hledano[size_t(kod)] = true;
            }
            konstruktor = konstruktory[size_t(kod)];
        } else {
            konstruktor = KodyPrvku::NajdiKonstruktor(kod);
        }
        // An unknown code raises before anything of its record is read: the stream cannot be
        // followed past a record whose length only its class knows.
        if (!konstruktor) KodyPrvku::NeznamyPrvek(kod);
        std::unique_ptr<tObjektHT> p((*konstruktor)(fProjekt));
        p->Get(s);
        if (p->IdPrvku() < 1) {
            p->SetIdPrvku(dalsiDocasne++);
            docasna = true;
        }
        const bool dokonceno = projekt && p->DokonciPriCteni(projekt);
        // Map underlays go before the rest, through Add.
        if (p->WhoAmI(nullptr, fProjekt) == uint16_t(kpPripojenaMapa)) {
            tObjektHT *prvek = p.release();
            // Kept only when it went to the end, so that the record stays in list order; one
            // not kept is walked again, which changes nothing.
            if (Add(prvek, true) == Count() - 1 && dokonceno) dokoncene.push_back(prvek);
            continue;
        }
        // The rest goes to the end as Add puts it there, straight into the list.
        fPolozky.push_back(p.get());
        tObjektHT *prvek = p.release();
        Pridano(prvek);
        Posunuto();
        PripojenoPriCteni(prvek, Count() - 1);
        prvek->SetRodic(this);
        if (dokonceno) dokoncene.push_back(prvek);
    }
    if (docasna) {
        int32_t h = 0;
        for (const tObjektHT *p : fPolozky)
            if (p && p->IdPrvku() < kPrvniDocasneId) h = std::max(h, p->IdPrvku());
        for (tObjektHT *p : fPolozky)
            if (p && p->IdPrvku() >= kPrvniDocasneId) p->SetIdPrvku(++h);
    }
    OpravDuplicitniId();
}

int tPrvky::NajdiPoradiPrvku(int32_t id) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)] && fPolozky[size_t(i)]->IdPrvku() == id) return i;
    return -1;
}

std::vector<int> tPrvky::NajdiPoradiPrvku(const std::vector<int32_t> &ids) const {
    std::vector<int> mista(ids.size(), -1);
    // For a few ids a scan each is cheaper than building the table.
    if (ids.size() <= 8) {
        for (size_t k = 0; k < ids.size(); ++k) mista[k] = NajdiPoradiPrvku(ids[k]);
        return mista;
    }
    std::unordered_map<int32_t, int> prvni;
    prvni.reserve(ids.size());
    for (int32_t id : ids) prvni.emplace(id, -1);
    size_t zbyva = prvni.size();
    for (int i = 0; i < Count() && zbyva > 0; ++i) {
        const tObjektHT *p = fPolozky[size_t(i)];
        if (!p) continue;
        const auto it = prvni.find(p->IdPrvku());
        if (it != prvni.end() && it->second < 0) {
            it->second = i;
            --zbyva;
        }
    }
    for (size_t k = 0; k < ids.size(); ++k) mista[k] = prvni.find(ids[k])->second;
    return mista;
}

namespace {
// Free places of a row, all free at first; finds the n-th free one and takes it, in
// logarithmic time (a Fenwick tree of counts).
class tVolnaMista {
public:
    explicit tVolnaMista(size_t n) : fStrom(n + 1), fVrchol(1) {
        // Every place free: each node counts the places it covers.
        for (size_t i = 1; i <= n; ++i) fStrom[i] = int32_t(i & (~i + 1));
        while (fVrchol * 2 <= n) fVrchol *= 2;
    }
    // The place (from 0) of the n-th (from 0) free place, taken from now on.
    size_t Vezmi(int32_t n) {
        size_t i = 0;
        for (size_t krok = fVrchol; krok > 0; krok /= 2)
            if (i + krok < fStrom.size() && fStrom[i + krok] <= n) {
                i += krok;
                n -= fStrom[i];
            }
        for (size_t j = i + 1; j < fStrom.size(); j += j & (~j + 1)) --fStrom[j];
        return i;
    }

private:
    std::vector<int32_t> fStrom;
    size_t fVrchol;
};
} // namespace

void tPrvky::VlozNaMista(const std::vector<std::pair<int, tObjektHT *>> &prvky) {
    // A negative place means the end.
    const auto klic = [&](size_t k) { return prvky[k].first < 0 ? INT32_MAX : prvky[k].first; };
    std::vector<size_t> poradi(prvky.size());
    for (size_t k = 0; k < poradi.size(); ++k) poradi[k] = k;
    std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) { return klic(a) < klic(b); });
    if (prvky.size() <= 8) {
        for (size_t k : poradi) Insert(std::min(klic(k), Count()), prvky[k].second);
        return;
    }
    // Where each insertion in turn would go in the list of its time.
    const size_t puvodne = fPolozky.size(), celkem = puvodne + prvky.size();
    std::vector<size_t> misto(poradi.size());
    bool rostouci = true;
    for (size_t j = 0; j < poradi.size(); ++j) {
        misto[j] = std::min(size_t(klic(poradi[j])), puvodne + j);
        if (j > 0 && misto[j] <= misto[j - 1]) rostouci = false;
    }
    // A later insertion at or before an earlier one's place moves that one on. Going back
    // from the last insertion, each takes the free place whose rank its insertion place is.
    // Strictly rising places (the usual case) move nothing.
    if (!rostouci) {
        tVolnaMista volna(celkem);
        for (size_t j = poradi.size(); j-- > 0;) misto[j] = volna.Vezmi(int32_t(misto[j]));
    }
    std::vector<tObjektHT *> nove(celkem, nullptr);
    std::vector<char> obsazeno(celkem, 0);
    std::vector<tObjektHT *> vlozene;
    vlozene.reserve(poradi.size());
    for (size_t j = 0; j < poradi.size(); ++j) {
        nove[misto[j]] = prvky[poradi[j]].second;
        obsazeno[misto[j]] = 1;
        vlozene.push_back(prvky[poradi[j]].second);
    }
    size_t i = 0;
    for (tObjektHT *p : fPolozky) {
        while (obsazeno[i]) ++i;
        nove[i++] = p;
    }
    fPolozky.swap(nove);
    for (const tObjektHT *p : vlozene) Pridano(p);
    Posunuto();
    fPrazdnych += int(std::count(vlozene.begin(), vlozene.end(), nullptr));
    fPrvniPrazdne = 0;
    VlozenoHromadne(vlozene, misto);
}

void tPrvky::OdeberPrazdne() {
    // An undo step of one element leaves one empty entry: the part of the list before the
    // first one that may be empty is not walked.
    if (fPrazdnych > 0) {
        const auto od = fPolozky.begin() + std::min(fPrvniPrazdne, Count());
        fPolozky.erase(std::remove(od, fPolozky.end(), nullptr), fPolozky.end());
        Posunuto();
    }
    fPrazdnych = 0;
    fPrvniPrazdne = INT32_MAX;
}

void tPrvky::ZnamId(const tObjektHT *prvek) {
    // Before the first id is handed out the counter is not kept: the list is walked then.
    if (prvek && fNejvyssiPouziteId > 0 && prvek->IdPrvku() > fNejvyssiPouziteId) fNejvyssiPouziteId = prvek->IdPrvku();
}

int32_t tPrvky::NejvyssiPouziteId() const {
    if (fNejvyssiPouziteId <= 0) {
        fNejvyssiPouziteId = 0;
        for (const tObjektHT *p : fPolozky)
            if (p) fNejvyssiPouziteId = std::max(fNejvyssiPouziteId, p->IdPrvku());
    }
    return fNejvyssiPouziteId;
}

int32_t tPrvky::DejVolneIdPrvku() {
    NejvyssiPouziteId();
    if (fNejvyssiPouziteId < std::numeric_limits<int32_t>::max()) return ++fNejvyssiPouziteId;
    // The counter stands at the top of the range (a damaged file can carry such an id): the
    // lowest id that no element of the list has.
    std::vector<int32_t> ids;
    ids.reserve(fPolozky.size());
    for (const tObjektHT *p : fPolozky)
        if (p && p->IdPrvku() > 0) ids.push_back(p->IdPrvku());
    std::sort(ids.begin(), ids.end());
    int32_t volne = 1;
    for (int32_t id : ids) {
        if (id > volne) break;
        if (id == volne) ++volne;
    }
    return volne;
}

void tPrvky::Oprav() {
    ZmenenoVse();
    bool znovu = true;
    while (znovu) {
        znovu = false;
        for (int i = 0; i < Count(); ++i) {
            tObjektHT *p = fPolozky[size_t(i)];
            if (!p) continue;
            bool zmenen = false, odstranit = false;
            p->Oprav(zmenen, odstranit);
            if (zmenen) znovu = true;
            if (odstranit) {
                Remove(p);
                delete p;
                znovu = true;
                break;
            }
        }
    }
}

void tPrvky::Precisluj(int prvni, int posledni, int32_t noveCislo, int32_t stareCislo) {
    prvni = std::max(prvni, 0);
    posledni = std::min(posledni, Count() - 1);
    for (int i = prvni; i <= posledni; ++i)
        if (tObjektHT *p = fPolozky[size_t(i)]) p->Precisluj(stareCislo, noveCislo);
}

void tPrvky::NahradVrstvu(int16_t stara, int16_t nova) {
    for (tObjektHT *p : fPolozky)
        if (p) p->NahradVrstvu(stara, nova);
}

void tPrvky::AktualizovatSeznamRostlin() {
    for (tObjektHT *p : fPolozky)
        if (p) p->AktualizovatSeznamRostlin();
}

void tPrvky::DejPouziteVlozeneDxf(QStringList &seznam) {
    for (tObjektHT *p : fPolozky)
        if (p) p->DejPouziteVlozeneDxf(seznam);
}

void tPrvky::PreklopPrvkyVodorovne(double stredX, double stredY) {
    for (tObjektHT *p : fPolozky)
        if (p) p->PreklopPrvekVodorovne(stredX, stredY);
    ZmenenoVse();
}

void tPrvky::PreklopPrvkySvisle(double stredX, double stredY) {
    for (tObjektHT *p : fPolozky)
        if (p) p->PreklopPrvekSvisle(stredX, stredY);
    ZmenenoVse();
}

void tPrvky::ChangedAll(tTypZmeny zmena, double dx, double dy) {
    for (tObjektHT *p : fPolozky)
        if (p) p->Changed(zmena, dx, dy);
    ZmenenoVse();
}

void tPrvky::VratitVychoziTvar(tOkno *) {
    ZmenenoVse();
    for (tObjektHT *p : fPolozky) {
        if (!p) continue;
        p->Changed(chZacinaMenit, 0, 0);
        p->VratitVychoziTvar();
        p->Changed(chPresunBodu, 0, 0);
    }
}

double tPrvky::DejCelkovouPlochu() const {
    // An element's own area carries the sense of its outline (negative counter-clockwise);
    // what the selection covers is the sum of their sizes, whatever the vertex order.
    double s = 0;
    // An open line (a fence along one side of the plot) adds nothing: closing it would count
    // the area between its ends.
    for (tObjektHT *p : fPolozky) {
        if (!p) continue;
        if (const auto *l = dynamic_cast<const tLomenice *>(p); l && !l->ObepinaPlochu()) continue;
        s += std::fabs(p->SpocitejPlochu());
    }
    return s;
}

void tPrvky::NajdiStredPrvku(double &x, double &y) const {
    x = y = 0;
    bool prvni = true;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (const tObjektHT *p : fPolozky) {
        if (!p) continue;
        const double px = p->GetX(), py = p->GetY();
        if (prvni) {
            x1 = x2 = px;
            y1 = y2 = py;
            prvni = false;
        } else {
            x1 = std::min(x1, px);
            x2 = std::max(x2, px);
            y1 = std::min(y1, py);
            y2 = std::max(y2, py);
        }
    }
    if (prvni) return;
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
}

void tPrvky::DejObalkuVsech(tObalka &obalka) const {
    obalka = tObalka{};
    bool prvni = true;
    for (tObjektHT *p : fPolozky) {
        if (!p) continue;
        p->PripravObalku();
        if (prvni) {
            obalka = p->Obalka;
            prvni = false;
        } else {
            obalka.ZvetsiOObalku(p->Obalka);
        }
    }
}

int32_t tPrvky::DejCisloSpolecneVrstvy() const {
    int32_t v = -1;
    bool prvni = true;
    for (const tObjektHT *p : fPolozky) {
        if (!p) continue;
        if (prvni) {
            v = p->Vrstva;
            prvni = false;
        } else if (p->Vrstva != v) {
            return -1;
        }
    }
    return v;
}

int32_t tPrvky::PocetPrvkuVeVrstve(int16_t vrstva) const {
    int32_t n = 0;
    for (const tObjektHT *p : fPolozky)
        if (p && p->Vrstva == vrstva) ++n;
    return n;
}

void tPrvky::DejPrvkyVeVrstve(int16_t vrstva, tPrvky *vyber) const {
    if (!vyber) return;
    for (tObjektHT *p : fPolozky)
        if (p && p->Vrstva == vrstva) vyber->Add(p, false);
}

void tPrvky::SpocitejPrvkyPodleVrstev(tVrstvyPocetPrvku *pocty) const {
    if (!pocty) return;
    pocty->clear();
    for (const tObjektHT *p : fPolozky)
        if (p) pocty->PridejPrvek(p->Vrstva);
}

void tPrvky::DejSeznamKategoriiPrvku(tSeznamKategoriiPrvku *cil, const tProjekt *projekt, bool jenOdemcene,
                                     const tViditelnostVrstev *vid, bool jenViditelne) const {
    if (!cil) return;
    for (const tObjektHT *p : fPolozky) {
        if (!p) continue;
        if (jenViditelne && !p->JeViditelny(projekt, vid)) continue;
        if (jenOdemcene && p->JeZamceny(projekt)) continue;
        ++(*cil)[p->WhoAmI(nullptr, projekt)];
    }
}

int32_t tPrvky::DejPocetOdkazuNaFotografiiKPrvku(const QString &soubor, bool ignorovatVelikost) const {
    int32_t n = 0;
    for (const tObjektHT *p : fPolozky)
        if (p) n += p->DejPocetOdkazuNaFotografiiKPrvku(soubor, ignorovatVelikost);
    return n;
}

void tPrvky::DejNazvySekciZavlah(QStringList &seznam) const {
    for (tObjektHT *p : fPolozky) {
        if (!p) continue;
        if (const ISekceZavlah *z = p->JakoSekceZavlah()) {
            const QString nazev = z->DejNazevSekce();
            // Section colours match names regardless of case: "Trávník" and "trávník" are one
            // section, listed once under the name met first.
            if (!seznam.contains(nazev, Qt::CaseInsensitive)) seznam.append(nazev);
        }
    }
}

void tPrvky::SeradPodleVrstev(const tVrstvySeznam &vrstvy, bool prvniNahore) {
    tVrstvySeznamSerazeny pohled;
    pohled.PripravSeznam(vrstvy, prvniNahore);
    // Each layer's place in the sorted view; elements of a layer missing from the list (and
    // empty entries) go after all others. The stable sort keeps the drawing order within a
    // layer.
    std::vector<int> mistoVrstvy(size_t(vrstvy.Count()));
    for (int i = 0; i < pohled.Count(); ++i) mistoVrstvy[size_t(pohled[i].PuvodniCisloVrstvy)] = i;
    const auto misto = [&](const tObjektHT *p) {
        return p && p->Vrstva >= 0 && p->Vrstva < vrstvy.Count() ? mistoVrstvy[size_t(p->Vrstva)]
                                                                   : std::numeric_limits<int>::max();
    };
    std::stable_sort(fPolozky.begin(), fPolozky.end(),
                     [&](const tObjektHT *a, const tObjektHT *b) { return misto(a) < misto(b); });
    Posunuto();
    fPrvniPrazdne = 0;
}

void tPrvky::OdstranNeplatneRostliny() {
    std::vector<tObjektHT *> neplatne;
    for (tObjektHT *p : fPolozky)
        if (p && p->DejRostlinu() == -3) neplatne.push_back(p);
    if (neplatne.empty()) return;
    const QString otazka = QStringLiteral(
        "Otevíraný výkres obsahuje rostliny, které nejsou ve Vaší databance. Doporučujeme tyto rostliny (celkem %1) "
        "z projektu odstranit, aby nezpůsobovaly chyby při další práci.\r\rSouhlasíte s odstraněním těchto rostlin z "
        "projektu?")
                               .arg(neplatne.size());
    if (Dialogy::Aktualni().AnoNeStorno(otazka) != 1) return;
    for (tObjektHT *p : neplatne) {
        Remove(p);
        delete p;
    }
}

bool tPrvky::NajdiNejblizsi(int prvni, bool jenViditelne, const tObjektHT *referencni, double &vzdalenost,
                            int &pozice, const tProjekt *projekt, bool jenOdemcene, const tViditelnostVrstev *vid,
                            double limit, double x, double y) const {
    double e = 0;
    int g = 0;
    if (referencni) {
        e = const_cast<tObjektHT *>(referencni)->HowFar(x, y);
        g = NajdiPoradiPrvku(referencni->IdPrvku());
    }
    double nejlepsi = 10 * limit;
    bool nalezeno = false;
    for (int i = std::max(prvni, 0); i < Count(); ++i) {
        tObjektHT *p = fPolozky[size_t(i)];
        if (!p) continue;
        if (jenViditelne && !p->JeViditelny(projekt, vid)) continue;
        if (jenOdemcene && p->JeZamceny(projekt)) continue;
        const double d = p->HowFar(x, y);
        // Stepping on from a reference element takes the ones after it in distance and order;
        // without one, an element right under the point (distance 0) counts too.
        if (d < nejlepsi && d < limit && (!referencni || d > e || (d == e && i > g))) {
            nejlepsi = d;
            pozice = i;
            nalezeno = true;
        }
    }
    vzdalenost = nejlepsi;
    return nalezeno;
}

const tViditelnostVrstev *tPrvky::ViditelnostVrstev() const {
    const auto *rt = dynamic_cast<const IRozvrzeniKresleni *>(fRozvrzeniTisku);
    return rt ? rt->DejViditelneVrstvy() : nullptr;
}

const std::vector<int> &tPrvky::MistaDruhu(uint16_t kod, const tProjekt *projekt) const {
    tMistaDruhu &druh = fMistaDruhu[kod];
    if (druh.Verze != fVerzeObsahu || druh.Projekt != projekt) {
        druh.Mista.clear();
        for (int i = 0; i < Count(); ++i)
            if (tObjektHT *p = fPolozky[size_t(i)]; p && p->WhoAmI(nullptr, projekt) == kod) druh.Mista.push_back(i);
        druh.Verze = fVerzeObsahu;
        druh.Projekt = projekt;
    }
    return druh.Mista;
}

bool tPrvky::NajdiNejblizsiWho(uint16_t kod, int prvni, double &vzdalenost, int &pozice, const tProjekt *projekt,
                               double limit, double x, double y) const {
    // Every path end that moves asks for its junctions and paved areas: the places of the
    // kind are found once and kept while no entry comes, goes or moves, instead of asking
    // each element of a large plan for its kind at every end. The kinds searched for
    // (junctions, paved areas, ponds, sprinklers, couplings) are fixed by an element's class;
    // the kind is still checked below.
    const std::vector<int> &mista = MistaDruhu(kod, projekt);
    const auto od = std::lower_bound(mista.begin(), mista.end(), std::max(prvni, 0));
    return NajdiNejblizsiMezi(od, mista.end(), kod, vzdalenost, pozice, projekt, limit, x, y);
}

bool tPrvky::NajdiNejblizsiMezi(std::vector<int>::const_iterator od, std::vector<int>::const_iterator po, uint16_t kod,
                                double &vzdalenost, int &pozice, const tProjekt *projekt, double limit, double x,
                                double y) const {
    double nejlepsi = 10 * limit;
    bool nalezeno = false;
    const tViditelnostVrstev *vid = ViditelnostVrstev();
    for (auto it = od; it != po; ++it) {
        const int i = *it;
        tObjektHT *p = GetItem(i);
        if (!p || p->WhoAmI(nullptr, projekt) != kod) continue;
        if (projekt && !p->JeViditelny(projekt, vid)) continue;
        const double d = p->HowFar(x, y);
        if (d < nejlepsi && d < limit) {
            nejlepsi = d;
            pozice = i;
            nalezeno = true;
        }
    }
    vzdalenost = nejlepsi;
    return nalezeno;
}

namespace {
// The nearest vertex or segment over the list from position prvni on: an element counts
// when its distance is below the best so far (starting at nejlepsi) and below mez; ties keep
// the earlier element.
template <typename F>
bool NejblizsiCastPrvku(const std::vector<tObjektHT *> &polozky, int prvni, int &pozice, int32_t &bod,
                        int16_t &cara, double mez, double &nejlepsi, F vzdalenost) {
    bool nalezeno = false;
    for (int i = std::max(prvni, 0); i < int(polozky.size()); ++i) {
        tObjektHT *p = polozky[size_t(i)];
        if (!p) continue;
        int16_t c = -1;
        int32_t b = -1;
        const double d = vzdalenost(p, c, b);
        if (d < nejlepsi && d < mez) {
            nejlepsi = d;
            pozice = i;
            cara = c;
            bod = b;
            nalezeno = true;
        }
    }
    return nalezeno;
}
} // namespace

bool tPrvky::NAJDINEJBLIZSISUB(int prvni, int &pozice, bool jenEditovatelne, int32_t &bod, int16_t &cara,
                               double limit, double x, double y) const {
    double nejlepsi = 10 * limit;
    return NejblizsiCastPrvku(fPolozky, prvni, pozice, bod, cara, limit, nejlepsi,
                              [&](tObjektHT *p, int16_t &c, int32_t &b) {
                                  return p->HOWFARSUB(x, y, c, b, jenEditovatelne);
                              });
}

bool tPrvky::NAJDINEJBLIZSICARU(int prvni, int &pozice, bool jenEditovatelne, int32_t &bod, int16_t &cara,
                                double &ctverecVzdalenosti, double ctverecLimitu, double x, double y) const {
    // The limit is a squared distance; the comparison runs on plain distances.
    double nejlepsi = std::sqrt(std::max(ctverecLimitu, 0.0));
    const bool nalezeno = NejblizsiCastPrvku(
        fPolozky, prvni, pozice, bod, cara, std::numeric_limits<double>::infinity(), nejlepsi,
        [&](tObjektHT *p, int16_t &c, int32_t &b) {
            return std::sqrt(std::max(p->HowFarCary(x, y, c, b, 0, jenEditovatelne), 0.0));
        });
    ctverecVzdalenosti = nejlepsi * nejlepsi;
    return nalezeno;
}

void tPrvky::NajdiPrvkyVOblasti(bool jenViditelne, const tViditelnostVrstev *vid, tPrvky *nalezene, bool castecne,
                                const tProjekt *projekt, bool jenOdemcene, double x1, double y1, double x2,
                                double y2) const {
    if (!nalezene) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    nalezene->Clear();
    tObalka oblast{x1, y1, x2, y2};
    // The hit-test context draws in plan coordinates; it and its canvas serve the whole
    // search and are released with it, also after an error.
    std::unique_ptr<tPlatno> platno;
    tTestCanvas *test = nullptr;
    if (castecne) {
        platno = std::make_unique<tPlatno>();
        auto canvas = std::make_unique<tTestCanvas>(x1, y1, x2, y2, platno.get());
        test = canvas.get();
        ObalkaKresby::NastavPlatnoVPlanu(*platno, projekt, std::move(canvas));
    }
    for (tObjektHT *p : fPolozky) {
        if (!p) continue;
        if (jenViditelne && !p->JeViditelny(projekt, vid)) continue;
        if (jenOdemcene && p->JeZamceny(projekt)) continue;
        p->PripravObalku();
        const tObalka &o = p->Obalka;
        bool najit;
        if (!castecne) {
            najit = x1 <= o.x1 && o.x2 <= x2 && y1 <= o.y1 && o.y2 <= y2;
        } else if (!oblast.ObalkySeProtinaji(o)) {
            najit = false;
        } else {
            // An overlapping box is not enough: a long thin line passes by many rectangles
            // that its box covers.
            test->Reset();
            p->Zobraz(platno.get(), p->GetX(), p->GetY(), 0);
            najit = test->JeUvnitr();
        }
        if (najit) nalezene->Add(p, false);
    }
}

// ---------------------------------------------------------------------------------------

size_t tPrvkyOptimalizovane::HledejVIndexu(int32_t id) const {
    return size_t(std::lower_bound(fSerazenySeznam.begin(), fSerazenySeznam.end(), id,
                                   [](const tPolozkaIndexu &p, int32_t i) { return p.first < i; }) -
                  fSerazenySeznam.begin());
}

void tPrvkyOptimalizovane::VlozDoIndexu(tObjektHT *prvek, int misto) {
    if (!prvek) return;
    const int32_t id = prvek->IdPrvku();
    // Lists are read and built in ascending ids mostly: a new highest id goes to the end.
    if (fSerazenySeznam.empty() || fSerazenySeznam.back().first < id) {
        fSerazenySeznam.emplace_back(id, prvek, misto);
        return;
    }
    const size_t i = HledejVIndexu(id);
    if (i < fSerazenySeznam.size() && fSerazenySeznam[i].first == id) {
        if (!fSerazenySeznam[i].second) {
            fSerazenySeznam[i].second = prvek;
            fSerazenySeznam[i].misto = misto;
            --fPrazdnychVIndexu;
        }
        return;
    }
    fSerazenySeznam.insert(fSerazenySeznam.begin() + std::ptrdiff_t(i), tPolozkaIndexu(id, prvek, misto));
}

bool tPrvkyOptimalizovane::OdeberZIndexu(int32_t id, const tObjektHT *prvek) {
    if (!prvek) return false;
    const size_t i = HledejVIndexu(id);
    if (i >= fSerazenySeznam.size() || fSerazenySeznam[i].first != id || fSerazenySeznam[i].second != prvek) {
        // Either it shared its id with another element, or its id changed where this list did
        // not learn of it and its entry stays under the old one: the index no longer answers
        // for the whole list until it is built again.
        fIndexNejisty = true;
        return false;
    }
    fSerazenySeznam[i].second = nullptr;
    ++fPrazdnychVIndexu;
    if (fPrazdnychVIndexu > 64 && 2 * fPrazdnychVIndexu > fSerazenySeznam.size()) ZhustiIndex();
    return true;
}

void tPrvkyOptimalizovane::PostavIndex() {
    fSerazenySeznam.clear();
    fPrazdnychVIndexu = 0;
    for (int i = 0; i < Count(); ++i)
        if (tObjektHT *p = fPolozky[size_t(i)]) fSerazenySeznam.emplace_back(p->IdPrvku(), p, i);
    // Of elements sharing an id the first in list order is indexed.
    std::stable_sort(fSerazenySeznam.begin(), fSerazenySeznam.end(),
                     [](const tPolozkaIndexu &a, const tPolozkaIndexu &b) { return a.first < b.first; });
    fSerazenySeznam.erase(std::unique(fSerazenySeznam.begin(), fSerazenySeznam.end(),
                                      [](const tPolozkaIndexu &a, const tPolozkaIndexu &b) { return a.first == b.first; }),
                          fSerazenySeznam.end());
    fIndexNejisty = false;
}

void tPrvkyOptimalizovane::ZhustiIndex() {
    if (fPrazdnychVIndexu == 0) return;
    fSerazenySeznam.erase(std::remove_if(fSerazenySeznam.begin(), fSerazenySeznam.end(),
                                         [](const tPolozkaIndexu &p) { return !p.second; }),
                          fSerazenySeznam.end());
    fPrazdnychVIndexu = 0;
}

void tPrvkyOptimalizovane::VlozenoHromadne(const std::vector<tObjektHT *> &prvky, const std::vector<size_t> &mista) {
    // The entries learn where their elements now stand: the next step of undo or redo asks
    // for just these places, and would otherwise walk the whole list to find them again.
    if (prvky.size() <= 8) {
        for (size_t k = 0; k < prvky.size(); ++k) VlozDoIndexu(prvky[k], int(mista[k]));
        return;
    }
    ZhustiIndex();
    std::vector<tPolozkaIndexu> nove;
    nove.reserve(prvky.size());
    for (size_t k = 0; k < prvky.size(); ++k)
        if (tObjektHT *p = prvky[k]) nove.emplace_back(p->IdPrvku(), p, int32_t(mista[k]));
    // As one insertion after another would have it: of equal ids the first inserted stays,
    // and an id already indexed keeps its element.
    std::stable_sort(nove.begin(), nove.end(),
                     [](const tPolozkaIndexu &a, const tPolozkaIndexu &b) { return a.first < b.first; });
    std::vector<tPolozkaIndexu> index;
    index.reserve(fSerazenySeznam.size() + nove.size());
    size_t i = 0;
    for (size_t j = 0; j < nove.size(); ++j) {
        if (j > 0 && nove[j].first == nove[j - 1].first) continue;
        while (i < fSerazenySeznam.size() && fSerazenySeznam[i].first < nove[j].first) index.push_back(fSerazenySeznam[i++]);
        if (i < fSerazenySeznam.size() && fSerazenySeznam[i].first == nove[j].first) continue;
        index.push_back(nove[j]);
    }
    index.insert(index.end(), fSerazenySeznam.begin() + std::ptrdiff_t(i), fSerazenySeznam.end());
    fSerazenySeznam.swap(index);
}

void tPrvkyOptimalizovane::Vymeneno(tObjektHT *stary, tObjektHT *novy) {
    // The entry that left must not be found by its id any more, or a lookup would hand out
    // an element that its owner may already have freed.
    if (stary) OdeberZIndexu(stary->IdPrvku(), stary);
    VlozDoIndexu(novy);
}

int tPrvkyOptimalizovane::Add(tObjektHT *prvek, bool pridelitRodice) {
    if (!prvek) return -1;
    // The base Add inserts through the virtual Insert, which indexes the element.
    return tPrvky::Add(prvek, pridelitRodice);
}

void tPrvkyOptimalizovane::Insert(int pozice, tObjektHT *prvek) {
    tPrvky::Insert(pozice, prvek);
    VlozDoIndexu(prvek, pozice);
}

void tPrvkyOptimalizovane::Delete(int pozice) {
    tObjektHT *p = GetItem(pozice);
    tPrvky::Delete(pozice);
    if (p) OdeberZIndexu(p->IdPrvku(), p);
}

int tPrvkyOptimalizovane::Remove(tObjektHT *prvek) {
    if (!prvek) return -1;
    const int r = tPrvky::Remove(prvek);
    OdeberZIndexu(prvek->IdPrvku(), prvek);
    return r;
}

void tPrvkyOptimalizovane::OdeberHromadne(const std::vector<tObjektHT *> &prvky) {
    for (tObjektHT *p : VyjmiHromadne(prvky)) OdeberZIndexu(p->IdPrvku(), p);
}

int tPrvkyOptimalizovane::IndexOf(const tObjektHT *prvek) const {
    if (!prvek) return -1;
    // The element of that id (a copy read back from undo or the clipboard stands for the
    // element it was made from), and then its place in the list: a place in the id index
    // would mean nothing to a caller that goes on to Delete or Move.
    const tObjektHT *vSeznamu = NajdiPrvek(prvek->IdPrvku());
    return vSeznamu ? tPrvky::IndexOf(vSeznamu) : -1;
}

void tPrvkyOptimalizovane::Rezervuj(int pocet) {
    tPrvky::Rezervuj(pocet);
    fSerazenySeznam.reserve(size_t(pocet));
}

void tPrvkyOptimalizovane::Clear() {
    tPrvky::Clear();
    fSerazenySeznam.clear();
    fPrazdnychVIndexu = 0;
    fIndexNejisty = false;
}

tObjektHT *tPrvkyOptimalizovane::NajdiPrvek(int32_t id) const {
    const size_t i = HledejVIndexu(id);
    return i < fSerazenySeznam.size() && fSerazenySeznam[i].first == id ? fSerazenySeznam[i].second : nullptr;
}

void tPrvkyOptimalizovane::ZmenilCisloPrvku(int32_t stareId, tObjektHT *prvek) {
    if (!prvek) return;
    // An element that was not indexed may not be in the list at all (one taken out keeps its
    // owner): it is not put in the index, which would then hand out an element the list no
    // longer holds.
    bool vSeznamu;
    if (stareId < 1) {
        // Without an id it was indexed only when no other element without an id came before
        // it: whether the list holds it is asked of the list itself (a rare case, an element
        // put in before it was numbered).
        const size_t i = HledejVIndexu(stareId);
        if (i < fSerazenySeznam.size() && fSerazenySeznam[i].first == stareId && fSerazenySeznam[i].second == prvek)
            vSeznamu = OdeberZIndexu(stareId, prvek);
        else
            vSeznamu = tPrvky::IndexOf(prvek) >= 0;
    } else {
        vSeznamu = OdeberZIndexu(stareId, prvek);
    }
    if (!vSeznamu) return;
    tPrvky::ZmenilCisloPrvku(stareId, prvek);
    if (!NajdiPrvek(prvek->IdPrvku())) VlozDoIndexu(prvek);
}

void tPrvkyOptimalizovane::OpravDuplicitniId() {
    if (fIndexNejisty) PostavIndex();
    // The index holds one element per id: when it holds every element, no id is shared.
    const auto neprazdne = size_t(Count() - std::count(fPolozky.begin(), fPolozky.end(), nullptr));
    if (fSerazenySeznam.size() - fPrazdnychVIndexu == neprazdne) return;
    for (int i = Count() - 1; i >= 0; --i) {
        tObjektHT *p = fPolozky[size_t(i)];
        if (!p) continue;
        tObjektHT *vIndexu = NajdiPrvek(p->IdPrvku());
        if (vIndexu == p) continue;
        if (vIndexu) p->SetIdPrvku(DejVolneIdPrvku());
        VlozDoIndexu(p, i);
    }
}

int tPrvkyOptimalizovane::MistoVSeznamu(const tPolozkaIndexu &polozka) const {
    const tObjektHT *p = polozka.second;
    const int n = Count();
    int h = polozka.misto;
    if (h >= 0 && h < n && fPolozky[size_t(h)] == p) return h;
    // A few insertions or removals before it moved it a few places: look about the old place.
    constexpr int kOkoli = 512;
    if (h >= 0) {
        h = std::min(h, n - 1);
        for (int d = 1; d <= kOkoli && (h - d >= 0 || h + d < n); ++d) {
            if (h + d < n && fPolozky[size_t(h + d)] == p) return polozka.misto = h + d;
            if (h - d >= 0 && fPolozky[size_t(h - d)] == p) return polozka.misto = h - d;
        }
    }
    // Comparing the entries is still far cheaper than reading every element's id.
    return polozka.misto = tPrvky::IndexOf(p);
}

void tPrvkyOptimalizovane::ObnovMista() const {
    size_t k = 0;
    for (int i = 0; i < Count(); ++i) {
        tObjektHT *p = fPolozky[size_t(i)];
        if (!p) continue;
        const int32_t id = p->IdPrvku();
        // The list mostly runs in ascending ids: try the entry after the last one first.
        if (!(k < fSerazenySeznam.size() && fSerazenySeznam[k].first == id)) k = HledejVIndexu(id);
        if (k < fSerazenySeznam.size() && fSerazenySeznam[k].second == p) fSerazenySeznam[k].misto = i;
        ++k;
    }
}

int tPrvkyOptimalizovane::NajdiPoradiPrvku(int32_t id) const {
    if (!IndexJednoznacny()) return tPrvky::NajdiPoradiPrvku(id);
    const size_t i = HledejVIndexu(id);
    // An id given or changed where this list did not learn of it (an element put in without
    // its owner, numbered afterwards) is known only to the scan: an id the index misses, or
    // finds on an element that no longer holds it, is looked for in the list itself.
    if (i >= fSerazenySeznam.size() || fSerazenySeznam[i].first != id || !fSerazenySeznam[i].second)
        return tPrvky::NajdiPoradiPrvku(id);
    const tPolozkaIndexu &polozka = fSerazenySeznam[i];
    if (polozka.second->IdPrvku() != id) return tPrvky::NajdiPoradiPrvku(id);
    const int misto = MistoVSeznamu(polozka);
    return misto >= 0 ? misto : tPrvky::NajdiPoradiPrvku(id);
}

std::vector<int> tPrvkyOptimalizovane::NajdiPoradiPrvku(const std::vector<int32_t> &ids) const {
    if (!IndexJednoznacny()) return tPrvky::NajdiPoradiPrvku(ids);
    std::vector<int> mista(ids.size(), -1);
    std::vector<size_t> bezMista;
    for (size_t k = 0; k < ids.size(); ++k) {
        const size_t i = HledejVIndexu(ids[k]);
        if (i >= fSerazenySeznam.size() || fSerazenySeznam[i].first != ids[k] || !fSerazenySeznam[i].second)
            return tPrvky::NajdiPoradiPrvku(ids);
        const tPolozkaIndexu &polozka = fSerazenySeznam[i];
        if (polozka.second->IdPrvku() != ids[k]) return tPrvky::NajdiPoradiPrvku(ids);
        const int h = polozka.misto;
        if (h >= 0 && h < Count() && fPolozky[size_t(h)] == polozka.second)
            mista[k] = h;
        else
            bezMista.push_back(k);
    }
    if (bezMista.empty()) return mista;
    // Many elements that moved are found again by one pass over the list, a few each alone.
    if (bezMista.size() > 8) ObnovMista();
    for (size_t k : bezMista) {
        const int misto = MistoVSeznamu(fSerazenySeznam[HledejVIndexu(ids[k])]);
        if (misto < 0) return tPrvky::NajdiPoradiPrvku(ids);
        mista[k] = misto;
    }
    return mista;
}

bool tVyber::NejakyKopirovatelny() const {
    for (int i = 0; i < Count(); ++i)
        if (const tObjektHT *e = GetItem(i); e && !e->OchranaProtiKopirovani()) return true;
    return false;
}
