#include "project/Undo.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// The element-list stream of the elements given, in their order.
void ZapisPrvky(TStream &s, const std::vector<tObjektHT *> &prvky, const tProjekt *projekt) {
    WriteValue<int32_t>(s, int32_t(prvky.size()));
    for (const tObjektHT *p : prvky) {
        WriteValue<int16_t>(s, int16_t(p->WhoAmI(nullptr, projekt)));
        p->Put(s);
    }
}

} // namespace

tUndoZaznam::tUndoZaznam(tProjekt *projekt) : Projekt(projekt), PredOperaci(std::make_unique<tPrvky>(projekt)) {}

tUndoZaznam::~tUndoZaznam() { PredOperaci->FreeObjectsAndClear(); }

void tUndoZaznamy::Pridej(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *jine) {
    OdstranZbytecne();
    UvolniMisto();
    auto z = std::make_unique<tUndoZaznam>(fProjekt);
    if (okno) z->InfoOknaObj.Assign(&okno->Okno().Info);
    const tPrvky *seznam = okno ? okno->Okno().Prvky : nullptr;
    if (prvky && prvky->Count() > 0) {
        TMemoryStream m;
        prvky->Put(m, true);
        m.SetPosition(0);
        z->PredOperaci->Get(m);
        if (seznam) {
            std::vector<int32_t> ids;
            ids.reserve(size_t(prvky->Count()));
            for (int i = 0; i < prvky->Count(); ++i) ids.push_back(prvky->GetItem(i)->IdPrvku());
            z->Pozice = seznam->NajdiPoradiPrvku(ids);
        } else {
            z->Pozice.assign(size_t(prvky->Count()), -1);
        }
    }
    if (jine)
        z->PoOperaci.Assign(jine);
    else if (doplnitId && prvky)
        for (int i = 0; i < prvky->Count(); ++i) z->PoOperaci.Pridej(prvky->GetItem(i)->IdPrvku());
    fZaznamy.push_back(std::move(z));
    AktPozice = Count();
}

void tUndoZaznamy::DoplnPoOperaci(const tSeznamIDs *ids, bool zKopii) {
    if (fZaznamy.empty()) return;
    tUndoZaznam &z = *fZaznamy.back();
    z.PoOperaci.Clear();
    if (ids)
        z.PoOperaci.Assign(ids);
    else if (zKopii)
        for (int i = 0; i < z.PredOperaci->Count(); ++i) z.PoOperaci.Pridej(z.PredOperaci->GetItem(i)->IdPrvku());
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

void tUndoZaznamy::Odstran() {
    if (fZaznamy.empty()) return;
    fZaznamy.pop_back();
    AktPozice = std::min(AktPozice, Count());
}

void tUndoZaznamy::OdstranZbytecne() {
    if (AktPozice < Count()) fZaznamy.resize(size_t(std::max(0, AktPozice)));
}

void tUndoZaznamy::UvolniMisto() {
    if (Count() < fMaxPocet || fZaznamy.empty()) return;
    fZaznamy.erase(fZaznamy.begin());
    if (AktPozice > 0) --AktPozice;
}

void tUndoZaznamy::Vymaz() {
    fZaznamy.clear();
    AktPozice = 0;
}

void tUndoZaznamy::Aplikuj(tUndoZaznam &r, IFormularOkna *okno) {
    tOkno &w = okno->Okno();
    if (!w.JeDruheOknoStejne(&r.InfoOknaObj))
        UNI::UpozorneniAPrerus(QStringLiteral("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně (%1). "
                                              "Prosím přepněte se nejprve do tohoto okna.")
                                   .arg(r.InfoOknaObj.DejTypOknaSlovne()));
    struct tNaKonci {
        IFormularOkna *okno;
        ~tNaKonci() {
            okno->VyvolejPrekresleni(coPrvkyNevybrane);
            if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->UpravMenu();
        }
    } naKonci{okno};
    tPrvky &l = *w.Prvky;
    fProjekt->Vyber.Clear();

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
    // the window as it was: the copies of what goes away become the record's next state.
    auto dalsi = std::make_unique<tPrvky>(fProjekt);
    {
        std::vector<tObjektHT *> odebrane;
        odebrane.reserve(odebranePozice.size());
        for (int i : odebranePozice) odebrane.push_back(l.GetItem(i));
        TMemoryStream s1;
        ZapisPrvky(s1, odebrane, fProjekt);
        s1.SetPosition(0);
        dalsi->Get(s1);
    }

    // Each element is found again by its id when its turn comes: the removal of one can take
    // others with it (the edges of a terrain point). Its entry is emptied rather than closed,
    // so the places of the rest hold and a long run of removals shifts nothing; when an
    // element's own removal moved the list, the places are looked up again.
    // Elements the record replaces by their own copies without the deletion cascade.
    std::unordered_set<int32_t> vymenaIds;
    for (int k = 0; k < r.PredOperaci->Count(); ++k)
        if (const tObjektHT *c = r.PredOperaci->GetItem(k); c && c->VymenaKopiiBezKaskady())
            vymenaIds.insert(c->IdPrvku());
    std::unordered_set<int32_t> vymeneno;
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
        if (p->VymenaKopiiBezKaskady() && vymenaIds.count(odebraneIds[k]))
            vymeneno.insert(odebraneIds[k]);
        else
            p->Changed(chMazani, 0, 0);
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

    // The record's copies themselves come back, with their stored ids, each at its old place;
    // the record lets go of them once the window's list holds them.
    tPrvky &kopie = *r.PredOperaci;
    std::vector<std::pair<int, tObjektHT *>> naMista;
    std::vector<tObjektHT *> vracene;
    naMista.reserve(size_t(kopie.Count()));
    vracene.reserve(size_t(kopie.Count()));
    for (int k = 0; k < kopie.Count(); ++k) {
        naMista.emplace_back(size_t(k) < r.Pozice.size() ? r.Pozice[size_t(k)] : -1, kopie.GetItem(k));
        vracene.push_back(kopie.GetItem(k));
    }
    l.VlozNaMista(naMista);
    kopie.Clear();
    tSeznamIDs noveIds;
    std::vector<tObjektHT *> vymenene;
    std::vector<bool> jeVymena(vracene.size(), false);
    for (size_t k = 0; k < vracene.size(); ++k) {
        tObjektHT *p = vracene[k];
        p->SetRodic(&l);
        noveIds.Pridej(p->IdPrvku());
        if (p->VymenaKopiiBezKaskady() && vymeneno.count(p->IdPrvku())) {
            jeVymena[k] = true;
            vymenene.push_back(p);
        }
    }
    // The swapped copies first find their neighbours again, so that the insertions that
    // follow meet no address of an element freed above.
    if (!vymenene.empty()) vymenene.front()->PoVymeneKopii(vymenene);
    for (size_t k = 0; k < vracene.size(); ++k)
        if (!jeVymena[k]) vracene[k]->Changed(chVlozil, 0, 0);
    for (size_t k = 0; k < vracene.size(); ++k) {
        tObjektHT *p = vracene[k];
        if (!jeVymena[k]) p->Changed(chPresunBodu, 0, 0);
        if (p->JeViditelny(fProjekt, nullptr)) fProjekt->Vyber.Add(p, false);
    }

    // The record now holds what was taken away, so the next application swaps back.
    r.PredOperaci = std::move(dalsi);
    r.Pozice = std::move(odebranePozice);
    r.PoOperaci.Assign(&noveIds);
    if (r.ProhodDalsi) {
        r.ProhodDalsi();
        // State outside the list came back too: what it touches is not known here.
        fProjekt->ZmenilySeRozmery();
    }
}

void tProjekt::Backup(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *ids) {
    UndoZaznamy.Pridej(okno, prvky, doplnitId, ids);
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
