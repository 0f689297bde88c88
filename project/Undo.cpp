#include "project/Undo.h"

#include <QByteArrayView>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/BlizkePrvky.h"
#include "project/KodyPrvku.h"
#include "project/MnozinaIdu.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// Paths and streams, their junctions and the areas they join: a junction or area a path's change
// reshapes joins the step itself, so a partner of these kinds the step does not hold is as the
// step found it.
bool SitKomunikaci(const tObjektHT &e, const tProjekt *p) {
    const uint16_t k = e.WhoAmI(nullptr, p);
    return k == kpCesta || k == kpPotok || k == kpKrizovatka || k == kpZpevnenaPlocha || k == kpJezirko;
}
// Empties the selection with the elements' own marks; an active vertex on a deselected
// element goes too, as it does when the user deselects that element.
void OdznacVyber(tProjekt &p) {
    for (int i = 0; i < p.Vyber.Count(); ++i)
        if (tObjektHT *e = p.Vyber.GetItem(i)) {
            if (p.BodPrvek == e) {
                p.BodPrvek = nullptr;
                p.BodCara = -1;
                p.BodBod = -1;
            }
            e->Sel = 0;
        }
    p.Vyber.Clear();
}

// The element-list stream of the elements given, in their order, sized to its bytes; none
// without elements.
QByteArray ZapisPrvky(const std::vector<const tObjektHT *> &prvky, const tProjekt *projekt) {
    if (prvky.empty()) return {};
    TMemoryStream s;
    WriteValue<int32_t>(s, int32_t(prvky.size()));
    for (size_t k = 0; k < prvky.size(); ++k) {
        WriteValue<int16_t>(s, int16_t(prvky[k]->WhoAmI(nullptr, projekt)));
        prvky[k]->Put(s);
    }
    // The buffer grew by doubling (a large one is moved by the allocator, not copied) and now
    // holds its bytes and no more. Room guessed from the first element alone would ask, when
    // that one is a long outline among thousands of plants, for many times the memory the
    // elements need, and a move of the whole plan would fail for want of it.
    QByteArray data = std::move(s.Data());
    data.squeeze();
    return data;
}

// The ids the elements of a stream come back with when read into a list of their own. Ids
// of 1 and more that are all different are kept as they stand; otherwise reading assigns
// new ones, so the stream is read to learn them.
std::vector<int32_t> IdyPoNacteni(const std::vector<int32_t> &ids, const QByteArray &proud, tProjekt *projekt) {
    {
        bool stejne = true;
        tMnozinaIdu videna;
        if (!ids.empty()) {
            const auto [mn, mx] = std::minmax_element(ids.begin(), ids.end());
            stejne = *mn >= 1;
            if (stejne) videna.Rozsah(*mn, *mx, ids.size());
        }
        for (size_t k = 0; stejne && k < ids.size(); ++k) stejne = videna.Pridej(ids[k]);
        if (stejne) return ids;
    }
    tPrvky kopie(projekt);
    TMemoryStream s(proud);
    kopie.Get(s);
    std::vector<int32_t> nove;
    nove.reserve(size_t(kopie.Count()));
    for (int i = 0; i < kopie.Count(); ++i) nove.push_back(kopie.GetItem(i)->IdPrvku());
    kopie.FreeObjectsAndClear();
    return nove;
}

void PisCislo(std::vector<uint8_t> &d, uint64_t v) {
    while (v >= 0x80) {
        d.push_back(uint8_t(v | 0x80));
        v >>= 7;
    }
    d.push_back(uint8_t(v));
}

uint64_t CtiCislo(const std::vector<uint8_t> &d, size_t &i) {
    uint64_t v = 0;
    for (int posun = 0; i < d.size(); posun += 7) {
        const uint8_t b = d[i++];
        v |= uint64_t(b & 0x7F) << posun;
        if (!(b & 0x80)) break;
    }
    return v;
}

// A list's element stream taken whole, with where each element's record starts: elements
// found in two of them by id are compared byte for byte.
struct tObrazSeznamu {
    QByteArray Data;
    std::vector<int32_t> Ids;
    std::vector<int64_t> Zacatky;  // one more than the elements: the end of the last

    QByteArrayView Zaznam(size_t i) const {
        return QByteArrayView(Data.constData() + Zacatky[i], Zacatky[i + 1] - Zacatky[i]);
    }
};

tObrazSeznamu VyfotSeznam(const tPrvky &l, const tProjekt *projekt) {
    tObrazSeznamu o;
    TMemoryStream s;
    o.Ids.reserve(size_t(l.Count()));
    o.Zacatky.reserve(size_t(l.Count()) + 1);
    for (int i = 0; i < l.Count(); ++i)
        if (const tObjektHT *p = l.GetItem(i)) {
            o.Zacatky.push_back(s.Size());
            o.Ids.push_back(p->IdPrvku());
            WriteValue<int16_t>(s, int16_t(p->WhoAmI(nullptr, projekt)));
            p->Put(s);
        }
    o.Zacatky.push_back(s.Size());
    o.Data = std::move(s.Data());
    return o;
}

// The places of the ids, or nothing when an id is not a stored one (below 1) or two elements
// share one: such a list cannot be compared by id.
bool MistaIdu(const std::vector<int32_t> &ids, std::unordered_map<int32_t, size_t> &mista) {
    mista.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] < 1 || !mista.emplace(ids[i], i).second) return false;
    return true;
}

// The members of the longest rising run (not necessarily adjacent) of the values.
std::vector<bool> NejdelsiRostouci(const std::vector<size_t> &hodnoty) {
    std::vector<size_t> konce;        // the index of the smallest end of a run of each length
    std::vector<ptrdiff_t> predchozi(hodnoty.size(), -1);
    for (size_t i = 0; i < hodnoty.size(); ++i) {
        const auto it = std::lower_bound(konce.begin(), konce.end(), hodnoty[i],
                                         [&](size_t k, size_t v) { return hodnoty[k] < v; });
        if (it != konce.begin()) predchozi[i] = ptrdiff_t(*std::prev(it));
        if (it == konce.end())
            konce.push_back(i);
        else
            *it = i;
    }
    std::vector<bool> clen(hodnoty.size(), false);
    for (ptrdiff_t i = konce.empty() ? -1 : ptrdiff_t(konce.back()); i >= 0; i = predchozi[size_t(i)]) clen[size_t(i)] = true;
    return clen;
}

} // namespace

struct tUndoZaznamy::tSnimek {
    const tUndoZaznam *Zaznam = nullptr;
    const tPrvky *Seznam = nullptr;
    // A terrain's list, taken whole.
    bool Cely = false;
    tObrazSeznamu Pred;
};

void tKompaktniCisla::Prirad(const std::vector<int32_t> &cisla) {
    fData.clear();
    fPocet = int(cisla.size());
    int64_t konecMinule = 0;
    for (size_t i = 0; i < cisla.size();) {
        const int64_t zacatek = cisla[i];
        size_t j = i + 1;
        while (j < cisla.size() && int64_t(cisla[j]) == int64_t(cisla[j - 1]) + 1) ++j;
        const int64_t mezera = zacatek - konecMinule;
        PisCislo(fData, (uint64_t(mezera) << 1) ^ uint64_t(mezera >> 63));
        PisCislo(fData, j - i);
        konecMinule = zacatek + int64_t(j - i);
        i = j;
    }
    fData.shrink_to_fit();
}

std::vector<int32_t> tKompaktniCisla::Rozbal() const {
    std::vector<int32_t> cisla;
    cisla.reserve(size_t(fPocet));
    int64_t konecMinule = 0;
    for (size_t i = 0; i < fData.size();) {
        const uint64_t z = CtiCislo(fData, i);
        const int64_t zacatek = konecMinule + (int64_t(z >> 1) ^ -int64_t(z & 1));
        const uint64_t delka = CtiCislo(fData, i);
        for (uint64_t k = 0; k < delka; ++k) cisla.push_back(int32_t(zacatek + int64_t(k)));
        konecMinule = zacatek + int64_t(delka);
    }
    return cisla;
}

void tUndoZaznamy::Pridej(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *jine,
                         tOdebraneKroky *odebrane) {
    // The step before this one is done.
    DokonciRozdil();
    auto z = std::make_unique<tUndoZaznam>(fProjekt);
    if (okno) z->InfoOknaObj.Assign(&okno->Okno().Info);
    // Undo gives back the selection of before as well: an operation that selected what it
    // made (a duplicate, a paste) would otherwise leave the user with nothing selected.
    z->MaVyber = true;
    z->Vyber = fProjekt->VyberProKrok();
    if (!fCislaPosledni || !fCislaPosledni->Stejna(fProjekt->Cisla)) {
        auto cisla = std::make_shared<tCislaRostlin>();
        cisla->CopyFrom(fProjekt->Cisla);
        fCislaPosledni = std::move(cisla);
    }
    z->Cisla = fCislaPosledni;
    const tPrvky *seznam = okno ? okno->Okno().Prvky : nullptr;
    if (prvky && prvky->Count() > 0) {
        // The copies are what the list's own stream holds, protected elements included.
        std::vector<const tObjektHT *> kopirovat;
        std::vector<int32_t> ids;
        kopirovat.reserve(size_t(prvky->Count()));
        ids.reserve(size_t(prvky->Count()));
        for (int i = 0; i < prvky->Count(); ++i)
            if (const tObjektHT *p = prvky->GetItem(i)) {
                kopirovat.push_back(p);
                ids.push_back(p->IdPrvku());
            }
        z->PredOperaci = ZapisPrvky(kopirovat, fProjekt);
        z->Pozice.Prirad(seznam ? seznam->NajdiPoradiPrvku(ids) : std::vector<int>(ids.size(), -1));
        z->IdKopii.Prirad(IdyPoNacteni(ids, z->PredOperaci, fProjekt));
    }
    if (jine) {
        z->PoOperaci.Assign(jine);
    } else if (doplnitId && prvky) {
        for (int i = 0; i < prvky->Count(); ++i)
            if (const tObjektHT *p = prvky->GetItem(i)) z->PoOperaci.Pridej(p->IdPrvku());
    }
    // The list changes only once the record is made, so a failed copy leaves it whole.
    if (odebrane) {
        odebrane->AktPozice = AktPozice;
        for (size_t i = size_t(std::max(0, AktPozice)); i < fZaznamy.size(); ++i)
            odebrane->Zpet.push_back(std::move(fZaznamy[i]));
    }
    OdstranZbytecne();
    if (odebrane && Count() >= fMaxPocet && !fZaznamy.empty()) odebrane->Nejstarsi = std::move(fZaznamy.front());
    UvolniMisto();
    // A list whose elements hang on one another is taken whole before the operation changes it.
    std::shared_ptr<tSnimek> snimek;
    if (seznam && seznam->Teren()) {
        snimek = std::make_shared<tSnimek>();
        snimek->Zaznam = z.get();
        snimek->Seznam = seznam;
        snimek->Cely = true;
        snimek->Pred = VyfotSeznam(*seznam, fProjekt);
    }
    ZapomenNejnovejsi();
    fNejnovejsi = z.get();
    fSeznamNejnovejsiho = seznam;
    fNejvyssiIdNejnovejsiho = seznam ? seznam->NejvyssiPouziteId() : 0;
    fZaznamy.push_back(std::move(z));
    AktPozice = Count();
    fSnimek = std::move(snimek);
}

void tUndoZaznamy::ZahodSnimek(const tUndoZaznam *zaznam) {
    if (fSnimek && (!zaznam || fSnimek->Zaznam == zaznam)) fSnimek.reset();
}

void tUndoZaznamy::DokonciRozdil() {
    DoplnZmenene();
    if (!fSnimek) return;
    const std::shared_ptr<tSnimek> snimek = std::move(fSnimek);
    fSnimek.reset();
    const auto it = std::find_if(fZaznamy.begin(), fZaznamy.end(), [&](const auto &z) { return z.get() == snimek->Zaznam; });
    if (it == fZaznamy.end()) return;
    tUndoZaznam &z = **it;
    // The list must still be one the project shows or owns (a terrain deleted since leaves
    // the record as the operation made it).
    bool znam = false;
    for (IFormularOkna *o : fProjekt->Okna())
        if (o && o->Okno().Prvky == snimek->Seznam) znam = true;
    for (const tPrvky *l : std::initializer_list<const tPrvky *>{&fProjekt->VsechnyPrvky, &fProjekt->Teren})
        for (int i = 0; !znam && i < l->Count(); ++i)
            if (tObjektHT *e = l->GetItem(i); e && e->JakoSeznamPrvku() == snimek->Seznam) znam = true;
    if (!znam) return;
    const tObrazSeznamu &pred = snimek->Pred;
    const tObrazSeznamu po = VyfotSeznam(*snimek->Seznam, fProjekt);
    std::unordered_map<int32_t, size_t> mistaPred, mistaPo;
    if (!MistaIdu(pred.Ids, mistaPred) || !MistaIdu(po.Ids, mistaPo)) return;

    // Changed: gone, new, or with other bytes; and of the elements on both sides unchanged,
    // those that left their order with the rest.
    std::vector<bool> zmenenPred(pred.Ids.size(), false), zmenenPo(po.Ids.size(), false);
    std::vector<size_t> spolecnePred, spolecnePo;
    for (size_t i = 0; i < pred.Ids.size(); ++i) {
        const auto j = mistaPo.find(pred.Ids[i]);
        if (j == mistaPo.end()) {
            zmenenPred[i] = true;
        } else if (pred.Zaznam(i) != po.Zaznam(j->second)) {
            zmenenPred[i] = zmenenPo[j->second] = true;
        } else {
            spolecnePred.push_back(i);
            spolecnePo.push_back(j->second);
        }
    }
    for (size_t j = 0; j < po.Ids.size(); ++j)
        if (!mistaPred.count(po.Ids[j])) zmenenPo[j] = true;
    const std::vector<bool> naMiste = NejdelsiRostouci(spolecnePo);
    for (size_t k = 0; k < spolecnePred.size(); ++k)
        if (!naMiste[k]) zmenenPred[spolecnePred[k]] = zmenenPo[spolecnePo[k]] = true;

    std::vector<int32_t> ids, mista;
    TMemoryStream s;
    WriteValue<int32_t>(s, 0);
    for (size_t i = 0; i < pred.Ids.size(); ++i)
        if (zmenenPred[i]) {
            ids.push_back(pred.Ids[i]);
            mista.push_back(int32_t(i));
            const QByteArrayView zaznam = pred.Zaznam(i);
            s.Write(zaznam.data(), zaznam.size());
        }
    tSeznamIDs nove;
    for (size_t j = 0; j < po.Ids.size(); ++j)
        if (zmenenPo[j]) nove.Pridej(po.Ids[j]);
    // Nothing differs: the step was opened after its change, and stays as its operation made it.
    if (ids.empty() && nove.Count() == 0) return;
    s.Seek(0, tSeekOrigin::soBeginning);
    WriteValue<int32_t>(s, int32_t(ids.size()));
    z.PredOperaci = ids.empty() ? QByteArray() : std::move(s.Data());
    z.PredOperaci.squeeze();
    z.IdKopii.Prirad(ids);
    z.Pozice.Prirad(mista);
    z.PoOperaci.Assign(&nove);
    z.Uplny = true;
}

void tUndoZaznamy::PridejZmeneny(const tObjektHT &prvek, const tPrvky &seznam) {
    // A step whose operation has ended is closed: a change made later is not its own.
    if (fProhazuje > 0 || fZaznamy.empty() || AktPozice != Count() || !fProjekt->MaKrokVOperaci()) return;
    tUndoZaznam &z = *fZaznamy.back();
    if (&z != fNejnovejsi || &seznam != fSeznamNejnovejsiho || z.Uplny) return;
    const int32_t id = prvek.IdPrvku();
    if (id < 1 || id > fNejvyssiIdNejnovejsiho) return;
    if (!fMaKopiiZnamo) {
        const std::vector<int32_t> ids = z.IdKopii.Rozbal();
        fMaKopii.insert(ids.begin(), ids.end());
        fMaKopiiZnamo = true;
    }
    if (fMaKopii.count(id)) return;
    const int misto = seznam.NajdiPoradiPrvku(id);
    if (misto < 0) return;
    const QByteArray kopie = ZapisPrvky({&prvek}, fProjekt);
    if (z.PredOperaci.size() < 4) {
        z.PredOperaci = kopie;
    } else {
        const int32_t pocet = qFromLittleEndian<int32_t>(z.PredOperaci.constData()) + 1;
        z.PredOperaci.append(kopie.constData() + 4, kopie.size() - 4);
        qToLittleEndian<int32_t>(pocet, z.PredOperaci.data());
    }
    fMaKopii.insert(id);
    fIdyKDoplneni.push_back(id);
    fMistaKDoplneni.push_back(misto);
    fZmeneneNejnovejsiho.push_back(id);
    z.PoOperaci.Pridej(id);
}

void tUndoZaznamy::DoplnZmenene() {
    if (fIdyKDoplneni.empty()) return;
    const auto it = std::find_if(fZaznamy.begin(), fZaznamy.end(), [&](const auto &z) { return z.get() == fNejnovejsi; });
    if (it != fZaznamy.end()) {
        tUndoZaznam &z = **it;
        std::vector<int32_t> ids = z.IdKopii.Rozbal(), mista = z.Pozice.Rozbal();
        mista.resize(ids.size(), -1);
        ids.insert(ids.end(), fIdyKDoplneni.begin(), fIdyKDoplneni.end());
        mista.insert(mista.end(), fMistaKDoplneni.begin(), fMistaKDoplneni.end());
        z.IdKopii.Prirad(ids);
        z.Pozice.Prirad(mista);
        z.PredOperaci.squeeze();
    }
    fIdyKDoplneni.clear();
    fMistaKDoplneni.clear();
}

void tUndoZaznamy::ZapomenNejnovejsi() {
    fNejnovejsi = nullptr;
    fSeznamNejnovejsiho = nullptr;
    fZmeneneNejnovejsiho.clear();
    fIdyKDoplneni.clear();
    fMistaKDoplneni.clear();
    fMaKopii.clear();
    fMaKopiiZnamo = false;
}

void tUndoZaznamy::VratOdebrane(const tUndoZaznam *zaznam, tOdebraneKroky &&odebrane) {
    const auto it = std::find_if(fZaznamy.begin(), fZaznamy.end(), [zaznam](const auto &z) { return z.get() == zaznam; });
    if (it == fZaznamy.end()) return;
    for (auto j = it; j != fZaznamy.end(); ++j) {
        ZahodSnimek(j->get());
        if (j->get() == fNejnovejsi) ZapomenNejnovejsi();
    }
    fZaznamy.erase(it, fZaznamy.end());
    if (odebrane.Nejstarsi) fZaznamy.insert(fZaznamy.begin(), std::move(odebrane.Nejstarsi));
    for (auto &z : odebrane.Zpet) fZaznamy.push_back(std::move(z));
    odebrane.Zpet.clear();
    AktPozice = std::clamp(odebrane.AktPozice, 0, Count());
}

void tUndoZaznamy::DoplnPoOperaci(const tSeznamIDs *ids, bool zKopii) {
    if (fZaznamy.empty()) return;
    tUndoZaznam &z = *fZaznamy.back();
    z.PoOperaci.Clear();
    if (ids)
        z.PoOperaci.Assign(ids);
    else if (zKopii)
        for (int32_t id : z.IdKopii.Rozbal()) z.PoOperaci.Pridej(id);
    // The elements PridejZmeneny put into the step stay among what it takes away (those the
    // copies' ids named already are not named twice).
    if (fZaznamy.back().get() == fNejnovejsi)
        for (int32_t id : !ids && zKopii ? fIdyKDoplneni : fZmeneneNejnovejsiho) z.PoOperaci.Pridej(id);
}

void tUndoZaznamy::DoplnPoOperaciZVyberu(const tPrvky *prvky, int odPozice) {
    if (fZaznamy.empty() || !prvky) return;
    for (int i = std::max(0, odPozice); i < prvky->Count(); ++i)
        fZaznamy.back()->PoOperaci.Pridej(prvky->GetItem(i)->IdPrvku());
}

void tUndoZaznamy::DoplnPoOperaciPrvek(const tObjektHT *prvek) {
    if (fZaznamy.empty() || !prvek) return;
    fZaznamy.back()->PoOperaci.Pridej(prvek->IdPrvku());
}

void tUndoZaznamy::DoplnProhozeni(std::function<void()> prohod) {
    if (!fZaznamy.empty()) fZaznamy.back()->ProhodDalsi = std::move(prohod);
}

void tUndoZaznamy::DoplnProhozeniViditelnosti(std::function<void()> prohod) {
    if (!fZaznamy.empty()) fZaznamy.back()->ProhodViditelnost = std::move(prohod);
}

void tUndoZaznamy::NeprohazovatCisla() {
    if (!fZaznamy.empty()) fZaznamy.back()->Cisla.reset();
}

void tUndoZaznamy::Odstran() {
    if (fZaznamy.empty()) return;
    if (fZaznamy.back().get() == fNejnovejsi) ZapomenNejnovejsi();
    ZahodSnimek(fZaznamy.back().get());
    fZaznamy.pop_back();
    AktPozice = std::min(AktPozice, Count());
}

void tUndoZaznamy::OdstranZbytecne() {
    if (AktPozice >= Count()) return;
    for (size_t i = size_t(std::max(0, AktPozice)); i < fZaznamy.size(); ++i) {
        ZahodSnimek(fZaznamy[i].get());
        if (fZaznamy[i].get() == fNejnovejsi) ZapomenNejnovejsi();
    }
    fZaznamy.resize(size_t(std::max(0, AktPozice)));
}

void tUndoZaznamy::UvolniMisto() {
    if (Count() < fMaxPocet || fZaznamy.empty()) return;
    if (fZaznamy.front().get() == fNejnovejsi) ZapomenNejnovejsi();
    ZahodSnimek(fZaznamy.front().get());
    fZaznamy.erase(fZaznamy.begin());
    if (AktPozice > 0) --AktPozice;
}

void tUndoZaznamy::Vymaz() {
    ZapomenNejnovejsi();
    ZahodSnimek(nullptr);
    fZaznamy.clear();
    fCislaPosledni.reset();
    AktPozice = 0;
}

void tUndoZaznamy::Aplikuj(tUndoZaznam &r, IFormularOkna *okno) {
    tOkno &w = okno->Okno();
    if (!w.JeDruheOknoStejne(&r.InfoOknaObj))
        UNI::UpozorneniAPrerus(QStringLiteral("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně (%1). "
                                              "Prosím přepněte se nejprve do tohoto okna.")
                                   .arg(r.InfoOknaObj.DejTypOknaSlovne()));
    DokonciRozdil();
    struct tNaKonci {
        IFormularOkna *okno;
        ~tNaKonci() {
            okno->VyvolejPrekresleni(coPrvkyNevybrane);
            if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->UpravMenu();
        }
    } naKonci{okno};
    Prohod(r, *w.Prvky, okno->ViditelnostVrstev());
}

void tUndoZaznamy::Prohod(tUndoZaznam &r, tPrvky &l, const tViditelnostVrstev *vid) {
    // The selection goes, and with it the marks the plan draws: an element still marked but
    // out of the list would show as selected while every command passed it by, and one that
    // could no longer be clicked into the selection again.
    OdznacVyber(*fProjekt);
    // The numbering the swap takes away is the one of now, before anything the swap calls
    // may count it again.
    // (Mostly it is the record's own: nothing counted it between the step and now.)
    const bool cislaStejna = !r.Cisla || r.Cisla->Stejna(fProjekt->Cisla);
    std::shared_ptr<tCislaRostlin> cislaTed;
    if (!cislaStejna) {
        cislaTed = std::make_shared<tCislaRostlin>();
        cislaTed->CopyFrom(fProjekt->Cisla);
    }

    // The record holds every element its operation changed, those an element's change
    // cascaded onto among them: the cascades stay off while the elements are swapped.
    ++fProhazuje;
    if (&r == fNejnovejsi) {
        // The swap gives the record other copies.
        fMaKopii.clear();
        fMaKopiiZnamo = false;
    }
    struct tKonecProhozeni {
        int &n;
        ~tKonecProhozeni() { --n; }
    } konecProhozeni{fProhazuje};

    // The elements the record takes away, in the order of its ids, with their places.
    const std::vector<int32_t> &ids = r.PoOperaci.Ids();
    const std::vector<int> mista = l.NajdiPoradiPrvku(ids);
    std::vector<int32_t> odebraneIds;
    std::vector<int> odebranePozice;
    {
        // An id filled in twice (the element's own id and again after the operation) names
        // one element: taking it twice would free it twice.
        std::vector<bool> vzato(size_t(l.Count()), false);
        for (size_t k = 0; k < ids.size(); ++k) {
            const int i = mista[k];
            if (i < 0 || vzato[size_t(i)]) continue;
            vzato[size_t(i)] = true;
            odebraneIds.push_back(ids[k]);
            odebranePozice.push_back(i);
        }
    }
    // Everything that reads a stream is done before the list changes, so a failure leaves
    // the window as it was: the record's copies become elements, and what goes away becomes
    // the record's next state.
    tPrvky kopie(fProjekt);
    try {
        TMemoryStream s(r.PredOperaci);
        if (!r.PredOperaci.isEmpty()) kopie.Get(s);
    } catch (...) {
        kopie.FreeObjectsAndClear();
        throw;
    }
    QByteArray dalsi;
    {
        std::vector<const tObjektHT *> odebrane;
        odebrane.reserve(odebranePozice.size());
        for (int i : odebranePozice) odebrane.push_back(l.GetItem(i));
        dalsi = ZapisPrvky(odebrane, fProjekt);
    }

    // Each element is found again by its id when its turn comes: the removal of one can take
    // others with it (the edges of a terrain point). Its entry is emptied rather than closed,
    // so the places of the rest hold and a long run of removals shifts nothing; when an
    // element's own removal moved the list, the places are looked up again.
    // Elements the record replaces by their own copies without the deletion cascade.
    std::unordered_set<int32_t> vymenaIds;
    for (int k = 0; k < kopie.Count(); ++k)
        if (const tObjektHT *c = kopie.GetItem(k); c && c->VymenaKopiiBezKaskady())
            vymenaIds.insert(c->IdPrvku());
    std::unordered_set<int32_t> vymeneno;
    const tMnozinaIdu odebiraneIds(odebraneIds);

    // A copy whose every link leads to another copy coming back as it was stored, or to an
    // element staying in the list that still links back to it, is put back just so: joining it
    // up anew would rebuild its outline, and its partners', from whatever happens to lie around
    // first (a junction of a cut network taken back came back empty; one whose path was dragged
    // took the path's end anew). A partner that stays and links back was not changed by the
    // step's operation, else the step would hold it too (a junction or area a path's change
    // reshapes joins the step). A copy that links to a staying element not linking back is
    // joined up as a new one, since that partner may have changed since the copy was made.
    // jakoUlozene: the copies put back as stored; odkazyKopii: the links of those that have any
    // (a plan of plants has few).
    tMnozinaIdu jakoUlozene;
    std::unordered_map<int32_t, std::vector<int32_t>> odkazyKopii;
    std::unordered_set<int32_t> sitKopii;
    {
        std::vector<int32_t> idyKopii;
        idyKopii.reserve(size_t(kopie.Count()));
        for (int k = 0; k < kopie.Count(); ++k)
            if (const tObjektHT *c = kopie.GetItem(k); c && !c->VymenaKopiiBezKaskady()) idyKopii.push_back(c->IdPrvku());
        jakoUlozene = tMnozinaIdu(idyKopii);
        std::vector<int32_t> odkazy;
        for (int k = 0; k < kopie.Count(); ++k) {
            const tObjektHT *c = kopie.GetItem(k);
            if (!c) continue;
            if (SitKomunikaci(*c, fProjekt)) sitKopii.insert(c->IdPrvku());
            if (c->VymenaKopiiBezKaskady()) continue;
            odkazy.clear();
            c->DejOdkazy(odkazy);
            if (!odkazy.empty()) {
                std::vector<int32_t> &jeho = odkazyKopii[c->IdPrvku()];
                jeho.insert(jeho.end(), odkazy.begin(), odkazy.end());
            }
        }
    }
    const auto OdkazyKopie = [&](int32_t id) -> const std::vector<int32_t> & {
        static const std::vector<int32_t> zadne;
        const auto it = odkazyKopii.find(id);
        return it == odkazyKopii.end() ? zadne : it->second;
    };
    const auto NeniJakoUlozena = [&](int32_t id) {
        jakoUlozene.Odeber(id);
        odkazyKopii.erase(id);
    };
    std::unordered_map<int32_t, const tObjektHT *> zustavajici;  // filled at the first need
    const auto zustavaSOdkazem = [&](int32_t partner, int32_t kopie) {
        if (odebiraneIds.count(partner)) return false;
        if (zustavajici.empty())
            for (int i = 0; i < l.Count(); ++i)
                if (const tObjektHT *e = l.GetItem(i); e && !odebiraneIds.count(e->IdPrvku()))
                    zustavajici.emplace(e->IdPrvku(), e);
        const auto it = zustavajici.find(partner);
        if (it == zustavajici.end() || !SitKomunikaci(*it->second, fProjekt)) return false;
        std::vector<int32_t> jeho;
        it->second->DejOdkazy(jeho);
        return std::find(jeho.begin(), jeho.end(), kopie) != jeho.end();
    };
    // A copy of the network linking to another copy needs that copy to link back, or the two
    // would come back one-sided.
    const auto kopieSOdkazem = [&](int32_t partner, int32_t ja) {
        if (!jakoUlozene.Obsahuje(partner)) return false;
        if (!sitKopii.count(ja) || !sitKopii.count(partner)) return true;
        const std::vector<int32_t> &jeho = OdkazyKopie(partner);
        return std::find(jeho.begin(), jeho.end(), ja) != jeho.end();
    };
    const auto uzavri = [&] {
        for (bool zmena = true; zmena;) {
            zmena = false;
            // A copy without links is closed as it is.
            for (auto it = odkazyKopii.begin(); it != odkazyKopii.end();) {
                const int32_t ja = it->first;
                const bool sit = sitKopii.count(ja) != 0;
                const bool uzavrena = std::all_of(it->second.begin(), it->second.end(), [&](int32_t id) {
                    return kopieSOdkazem(id, ja) || (sit && zustavaSOdkazem(id, ja));
                });
                if (uzavrena) {
                    ++it;
                } else {
                    jakoUlozene.Odeber(ja);
                    it = odkazyKopii.erase(it);
                    zmena = true;
                }
            }
        }
    };
    uzavri();

    // An element whose copy comes back as stored leaves without the deletion's cascade when
    // each of its links leads to an element coming back as stored too, to one going away in
    // this swap as well, or to one its copy links to as well: the copies put those links back just as they were. One linked to
    // something else (a junction its dragged end joined that the step does not hold) lets
    // that partner go as a deletion does.
    const auto BezKaskady = [&](const tObjektHT &e) {
        if (!SitKomunikaci(e, fProjekt)) return false;
        if (!jakoUlozene.Obsahuje(e.IdPrvku())) return false;
        const std::vector<int32_t> &kopie = OdkazyKopie(e.IdPrvku());
        std::vector<int32_t> jeho;
        e.DejOdkazy(jeho);
        if (jeho.empty() && kopie.empty()) return false;  // nothing linked: a deletion as ever
        return std::all_of(jeho.begin(), jeho.end(), [&](int32_t id) {
            return jakoUlozene.Obsahuje(id) || odebiraneIds.Obsahuje(id) ||
                   std::find(kopie.begin(), kopie.end(), id) != kopie.end();
        });
    };
    // An element of a path network leaving with the deletion's cascade unlinks every partner that
    // stays, so its copy cannot come back as stored while it still lists them: it is joined up anew, and so is
    // any copy that counted on it. Put back as stored and let go without the cascade are one
    // decision, taken until it holds for all.
    if (!r.Uplny) {
        std::vector<const tObjektHT *> odchazejici;
        odchazejici.reserve(odebranePozice.size());
        for (size_t k = 0; k < odebranePozice.size(); ++k) {
            const int i = odebranePozice[k];
            const tObjektHT *e = i >= 0 && i < l.Count() ? l.GetItem(i) : nullptr;
            if (e && e->IdPrvku() == odebraneIds[k] && !(e->VymenaKopiiBezKaskady() && vymenaIds.count(e->IdPrvku())))
                odchazejici.push_back(e);
        }
        const auto MaOdkazy = [](const tObjektHT &e) {  // a cascade over no links changes nothing
            std::vector<int32_t> jeho;
            e.DejOdkazy(jeho);
            return !jeho.empty();
        };
        for (bool zmena = true; zmena;) {
            zmena = false;
            for (const tObjektHT *e : odchazejici)
                if (SitKomunikaci(*e, fProjekt) && jakoUlozene.Obsahuje(e->IdPrvku()) && MaOdkazy(*e) && !BezKaskady(*e)) {
                    NeniJakoUlozena(e->IdPrvku());
                    zmena = true;
                }
            if (zmena) uzavri();
        }
    }
    std::vector<int> pozice = odebranePozice;
    for (size_t k = 0; k < odebraneIds.size(); ++k) {
        if (pozice[k] < 0) continue;
        if (pozice[k] >= l.Count() || !l.GetItem(pozice[k]) || l.GetItem(pozice[k])->IdPrvku() != odebraneIds[k]) {
            const std::vector<int> znovu =
                l.NajdiPoradiPrvku(std::vector<int32_t>(odebraneIds.begin() + std::ptrdiff_t(k), odebraneIds.end()));
            std::copy(znovu.begin(), znovu.end(), pozice.begin() + std::ptrdiff_t(k));
            if (pozice[k] < 0) continue;
        }
        tObjektHT *p = l.GetItem(pozice[k]);
        if (r.Uplny) {
            // Whatever a deletion would take with it is in the record too.
        } else if (p->VymenaKopiiBezKaskady() && vymenaIds.count(odebraneIds[k])) {
            vymeneno.insert(odebraneIds[k]);
        } else if (!BezKaskady(*p)) {
            p->Changed(chMazani, 0, 0);
        }
        int i = pozice[k];
        if (i >= l.Count() || l.GetItem(i) != p) i = l.tPrvky::IndexOf(p);
        if (i >= 0) l.SetItem(i, nullptr);
        if (fProjekt->BodPrvek == p) {
            fProjekt->BodPrvek = nullptr;
            fProjekt->BodCara = -1;
            fProjekt->BodBod = -1;
        }
        delete p;
    }
    l.OdeberPrazdne();

    // The copies come back with their stored ids, each at its old place.
    const std::vector<int32_t> mistaKopii = r.Pozice.Rozbal();
    std::vector<std::pair<int, tObjektHT *>> naMista;
    std::vector<tObjektHT *> vracene;
    naMista.reserve(size_t(kopie.Count()));
    vracene.reserve(size_t(kopie.Count()));
    for (int k = 0; k < kopie.Count(); ++k) {
        naMista.emplace_back(size_t(k) < mistaKopii.size() ? mistaKopii[size_t(k)] : -1, kopie.GetItem(k));
        vracene.push_back(kopie.GetItem(k));
    }
    l.VlozNaMista(naMista);
    kopie.Clear();
    tSeznamIDs noveIds;
    std::vector<tObjektHT *> vymenene;
    std::vector<bool> jeVymena(vracene.size(), false), jakBylo(vracene.size(), false);
    for (size_t k = 0; k < vracene.size(); ++k) {
        tObjektHT *p = vracene[k];
        p->SetRodic(&l);
        noveIds.Pridej(p->IdPrvku());
        if (r.Uplny) {
            jeVymena[k] = true;
        } else if (p->VymenaKopiiBezKaskady() && vymeneno.count(p->IdPrvku())) {
            jeVymena[k] = true;
            vymenene.push_back(p);
        } else if (jakoUlozene.Obsahuje(p->IdPrvku())) {
            jakBylo[k] = true;
        }
    }
    // The swapped copies first find their neighbours again, so that the insertions that
    // follow meet no address of an element freed above.
    if (r.Uplny) {
        if (tObjektHT *vlastnik = l.Teren()) vlastnik->PoVymeneObsahu();
    } else if (!vymenene.empty()) {
        vymenene.front()->PoVymeneKopii(vymenene);
    }
    // The elements brought back find their partners (a path its junctions) through the grids
    // of a bulk edit, not by a walk over the list per element.
    auto hromadne = std::make_unique<tHromadnaUprava>(l);
    for (size_t k = 0; k < vracene.size(); ++k)
        if (!jeVymena[k] && !jakBylo[k]) vracene[k]->Changed(chVlozil, 0, 0);
    if (r.ProhodViditelnost) r.ProhodViditelnost();
    // What the user had selected, looked up once per element brought back.
    const std::vector<int32_t> &vyber = r.Vyber;
    tMnozinaIdu vybraneUzivatelem;
    if (!r.MaVyber) vybraneUzivatelem = tMnozinaIdu(vyber);
    for (size_t k = 0; k < vracene.size(); ++k) {
        tObjektHT *p = vracene[k];
        if (!jeVymena[k] && !jakBylo[k]) p->Changed(chPresunBodu, 0, 0);
        // Redo selects of what it brings back what the operation made (a duplicate, a paste)
        // and what the user had selected for it: a partner the step took along unasked (the
        // junction of a moved path) stays unselected, so that a Delete after the redo removes
        // only what the user picked.
        if (!r.MaVyber && p->JeViditelny(fProjekt, vid) &&
            (!odebiraneIds.Obsahuje(p->IdPrvku()) || vybraneUzivatelem.Obsahuje(p->IdPrvku()))) {
            p->Sel = 1;
            fProjekt->Vyber.Add(p, false);
        }
    }
    hromadne.reset();
    if (r.MaVyber) {
        const std::vector<int> mistaVyberu = l.NajdiPoradiPrvku(vyber);
        for (int i : mistaVyberu)
            if (tObjektHT *p = i >= 0 ? l.GetItem(i) : nullptr; p && !p->Sel && p->JeViditelny(fProjekt, vid)) {
                p->Sel = 1;
                fProjekt->Vyber.Add(p, false);
            }
    }
    // Undo and redo alternate.
    r.MaVyber = !r.MaVyber;

    // The record now holds what was taken away, so the next application swaps back.
    r.IdKopii.Prirad(IdyPoNacteni(odebraneIds, dalsi, fProjekt));
    r.PredOperaci = std::move(dalsi);
    r.Pozice.Prirad(odebranePozice);
    r.PoOperaci.Assign(&noveIds);
    if (r.ProhodDalsi) {
        r.ProhodDalsi();
        // State outside the list came back too: what it touches is not known here.
        fProjekt->ZmenilySeRozmery();
    }
    if (r.Cisla && !r.Cisla->Stejna(fProjekt->Cisla)) fProjekt->Cisla.CopyFrom(*r.Cisla);
    if (!cislaStejna) r.Cisla = std::move(cislaTed);
}

void tProjekt::Backup(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *ids,
                      tOdebraneKroky *odebrane) {
    UndoZaznamy.Pridej(okno, prvky, doplnitId, ids, odebrane);
    ++fKrokuVOperaci;
    // What is copied is about to change: the list is told now and again at the end.
    const tPrvky *seznam = okno && okno->Okno().Prvky ? okno->Okno().Prvky : &VsechnyPrvky;
    if (prvky)
        for (int i = 0; i < prvky->Count(); ++i)
            if (const tObjektHT *p = prvky->GetItem(i)) {
                seznam->Zmeneno(p);
                fZalohovaneVOperaci.push_back(p);
            }
}

void tProjekt::Backup1(IFormularOkna *okno, tObjektHT *prvek) {
    tPrvky jeden(this);
    if (prvek) jeden.Add(prvek, false);
    Backup(okno, &jeden, true);
}

void tProjekt::Undo(IFormularOkna *okno) {
    if (UndoZaznamy.AktPozice <= 0 || !okno) {
        UNI::Pipni();
        return;
    }
    ++fKrokuVOperaci;
    UndoZaznamy.Aplikuj(*UndoZaznamy[UndoZaznamy.AktPozice - 1], okno);
    --UndoZaznamy.AktPozice;
}

void tProjekt::Redo(IFormularOkna *okno) {
    if (UndoZaznamy.AktPozice >= UndoZaznamy.Count() || !okno) {
        UNI::Pipni();
        return;
    }
    ++fKrokuVOperaci;
    UndoZaznamy.Aplikuj(*UndoZaznamy[UndoZaznamy.AktPozice], okno);
    ++UndoZaznamy.AktPozice;
}

// --- the edit transaction ---------------------------------------------------------------------------

tTransakceUpravy::tTransakceUpravy(tProjekt &projekt, IFormularOkna *okno, const tPrvky *prvky, bool doplnitId,
                                   const tSeznamIDs *ids)
    : fProjekt(projekt), fOkno(okno) {
    Otevri(prvky, doplnitId, ids);
}

tTransakceUpravy::tTransakceUpravy(tProjekt &projekt, IFormularOkna *okno, tObjektHT *prvek)
    : fProjekt(projekt), fOkno(okno) {
    tPrvky jeden(&projekt);
    if (prvek) jeden.Add(prvek, false);
    Otevri(&jeden, true, nullptr);
}

tTransakceUpravy::~tTransakceUpravy() { Zrus(); }

void tTransakceUpravy::Otevri(const tPrvky *prvky, bool doplnitId, const tSeznamIDs *ids) {
    tProjekt &p = fProjekt;
    // The list the step's elements live in, as the project's own Backup tells it of changes.
    fSeznam = fOkno && fOkno->Okno().Prvky ? fOkno->Okno().Prvky : &p.VsechnyPrvky;
    fIdyPred.reserve(size_t(fSeznam->Count()));
    for (int i = 0; i < fSeznam->Count(); ++i)
        if (const tObjektHT *e = fSeznam->GetItem(i)) fIdyPred.push_back(e->IdPrvku());
    if (prvky)
        for (int i = 0; i < prvky->Count(); ++i)
            if (const tObjektHT *e = prvky->GetItem(i)) fIdyZalohovanych.push_back(e->IdPrvku());
    // Without a window the record keeps no places: the copies' places are kept here, so
    // that a cancelled step puts them back where they were and not at the end.
    if (!fOkno || !fOkno->Okno().Prvky) {
        const std::vector<int> mista = fSeznam->NajdiPoradiPrvku(fIdyZalohovanych);
        fMistaZalohovanych.assign(mista.begin(), mista.end());
    }
    for (int i = 0; i < p.Vyber.Count(); ++i)
        if (const tObjektHT *e = p.Vyber.GetItem(i)) fVyberPred.emplace_back(e->IdPrvku(), e->Sel);
    fBodPrvekByl = p.BodPrvek != nullptr;
    if (p.BodPrvek) fBodPrvekPred = p.BodPrvek->IdPrvku();
    fBodCaraPred = p.BodCara;
    fBodBodPred = p.BodBod;
    fZmenenoPred = p.fZmeneno;
    fZmenenoVOperaciPred = p.fZmenenoVOperaci;
    fZalohovanychVOperaciPred = p.fZalohovaneVOperaci.size();

    p.Backup(fOkno, prvky, doplnitId, ids, &fOdebrane);
    fZaznam = p.UndoZaznamy[p.UndoZaznamy.Count() - 1];
    fOtevrena = true;
}

void tTransakceUpravy::DoplnZKopii() {
    if (fOtevrena) fProjekt.UndoZaznamy.DoplnPoOperaci(nullptr, true);
}

void tTransakceUpravy::DoplnPrvek(const tObjektHT *prvek) {
    if (fOtevrena) fProjekt.UndoZaznamy.DoplnPoOperaciPrvek(prvek);
}

void tTransakceUpravy::DoplnZVyberu(const tPrvky *prvky, int odPozice) {
    if (fOtevrena) fProjekt.UndoZaznamy.DoplnPoOperaciZVyberu(prvky, odPozice);
}

bool tTransakceUpravy::BezZmeny(const std::vector<tObjektHT *> &prvky) const {
    if (!fOtevrena || !fZaznam) return false;
    // The step holds after the named elements those their change reshaped (a junction of a
    // path), in the order they joined it.
    std::vector<const tObjektHT *> vse(prvky.begin(), prvky.end());
    std::unordered_set<int32_t> jmenovane;
    for (const tObjektHT *e : prvky)
        if (e) jmenovane.insert(e->IdPrvku());
    std::vector<int32_t> dalsi;
    for (int32_t id : fZaznam->PoOperaci.Ids())
        if (jmenovane.insert(id).second) dalsi.push_back(id);
    if (!dalsi.empty() && fSeznam) {
        const std::vector<int> mista = fSeznam->NajdiPoradiPrvku(dalsi);
        for (int i : mista)
            if (const tObjektHT *e = i >= 0 ? fSeznam->GetItem(i) : nullptr) {
                const uint16_t k = e->WhoAmI(nullptr, &fProjekt);
                if (k == kpKrizovatka || k == kpZpevnenaPlocha || k == kpJezirko) vse.push_back(e);
            }
    }
    // Each element is written on its own and compared with its copy at once: a command that
    // changed the first element learns it from that one, and nothing is written twice whole.
    const QByteArray &kopie = fZaznam->PredOperaci;
    if (vse.empty()) return kopie.isEmpty();
    if (kopie.size() < 4 || qFromLittleEndian<int32_t>(kopie.constData()) != int32_t(vse.size())) return false;
    TMemoryStream s;
    qsizetype misto = 4;
    for (const tObjektHT *e : vse) {
        s.SetSize(0);
        WriteValue<int16_t>(s, int16_t(e->WhoAmI(nullptr, &fProjekt)));
        e->Put(s);
        const QByteArray &zaznam = s.Data();
        if (zaznam.size() > kopie.size() - misto ||
            std::memcmp(zaznam.constData(), kopie.constData() + misto, size_t(zaznam.size())) != 0)
            return false;
        misto += zaznam.size();
    }
    return misto == kopie.size();
}

void tTransakceUpravy::Potvrd(tCastiObrazu prekreslit) {
    Potvrd();
    if (fOkno) fOkno->VyvolejPrekresleni(prekreslit);
}

void tTransakceUpravy::Potvrd() {
    if (!fOtevrena) return;
    fOtevrena = false;
    fOdebrane = {};
    fProjekt.SetZmeneno(true);
}

void tTransakceUpravy::Zahod() {
    if (!fOtevrena) return;
    fOtevrena = false;
    fProjekt.UndoZaznamy.VratOdebrane(fZaznam, std::move(fOdebrane));
}

void tTransakceUpravy::Zrus() noexcept {
    if (!fOtevrena) return;
    fOtevrena = false;
    tProjekt &p = fProjekt;
    tUndoZaznamy &u = p.UndoZaznamy;
    int misto = -1;
    for (int i = 0; i < u.Count(); ++i)
        if (u[i] == fZaznam) misto = i;
    bool vraceno = false;
    // The step's list as it stands now is what it takes back.
    try {
        u.DokonciRozdil();
    } catch (...) {
    }
    if (misto >= 0) {
        try {
            // Steps completed inside this one are taken back first, newest first.
            for (int i = std::min(u.AktPozice, u.Count()) - 1; i > misto; --i) u.Prohod(*u[i], *fSeznam);
            tUndoZaznam &r = *u[misto];
            // What goes: the copied elements still in the list and every element that was
            // not in it when the step opened; what comes back: the copies, at their places.
            // A record that holds every difference already says just that.
            if (!r.Uplny) {
                std::vector<int32_t> pred = fIdyPred;
                std::sort(pred.begin(), pred.end());
                tSeznamIDs odebrat;
                for (int32_t id : fIdyZalohovanych) odebrat.Pridej(id);
                // Plants whose protection-zone mark the step changed were copied after the
                // elements it named: they go and come back from their copies too.
                const std::vector<int32_t> kopie = r.IdKopii.Rozbal();
                for (size_t k = fIdyZalohovanych.size(); k < kopie.size(); ++k) odebrat.Pridej(kopie[k]);
                for (int i = 0; i < fSeznam->Count(); ++i)
                    if (const tObjektHT *e = fSeznam->GetItem(i); e && !std::binary_search(pred.begin(), pred.end(), e->IdPrvku()))
                        odebrat.Pridej(e->IdPrvku());
                r.PoOperaci.Assign(&odebrat);
                if (!fMistaZalohovanych.empty()) {
                    std::vector<int32_t> mista = fMistaZalohovanych;
                    const std::vector<int32_t> vsechna = r.Pozice.Rozbal();
                    for (size_t k = mista.size(); k < vsechna.size(); ++k) mista.push_back(vsechna[k]);
                    r.Pozice.Prirad(mista);
                }
            }
            u.Prohod(r, *fSeznam);
            vraceno = true;
        } catch (...) {
            // The copies could not be read back: the step stays in the list, so that the
            // user can still take it back.
        }
    }
    try {
        if (vraceno) u.VratOdebrane(fZaznam, std::move(fOdebrane));
        OdznacVyber(p);
        // Copies come back unselected: the selection of before is marked on them again.
        for (const auto &[id, oznaceni] : fVyberPred)
            if (const int i = fSeznam->NajdiPoradiPrvku(id); i >= 0) {
                tObjektHT *e = fSeznam->GetItem(i);
                e->Sel = oznaceni;
                p.Vyber.Add(e, false);
            }
        p.BodPrvek = nullptr;
        p.BodCara = -1;
        p.BodBod = -1;
        if (fBodPrvekByl)
            if (const int i = fSeznam->NajdiPoradiPrvku(fBodPrvekPred); i >= 0) {
                p.BodPrvek = fSeznam->GetItem(i);
                p.BodCara = fBodCaraPred;
                p.BodBod = fBodBodPred;
            }
        if (vraceno) {
            p.SetZmeneno(fZmenenoPred);
            p.fZmenenoVOperaci = fZmenenoVOperaciPred;
            if (p.fZalohovaneVOperaci.size() > fZalohovanychVOperaciPred)
                p.fZalohovaneVOperaci.resize(fZalohovanychVOperaciPred);
        }
        if (fOkno) fOkno->VyvolejPrekresleni(coPrvkyNevybrane);
        if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->UpravMenu();
    } catch (...) {
    }
}
