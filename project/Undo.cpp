#include "project/Undo.h"

#include <algorithm>
#include <numeric>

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

std::vector<tObjektHT *> Polozky(const tPrvky &l) {
    std::vector<tObjektHT *> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l.GetItem(i));
    return v;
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
        for (int i = 0; i < prvky->Count(); ++i)
            z->Pozice.push_back(seznam ? seznam->NajdiPoradiPrvku(prvky->GetItem(i)->IdPrvku()) : -1);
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
    std::vector<tObjektHT *> odebrane;
    std::vector<int> odebranePozice;
    for (int32_t id : r.PoOperaci.Ids()) {
        const int i = l.NajdiPoradiPrvku(id);
        // An id filled in twice (the element's own id and again after the operation) names
        // one element: taking it twice would free it twice.
        if (i < 0 || std::find(odebranePozice.begin(), odebranePozice.end(), i) != odebranePozice.end()) continue;
        odebrane.push_back(l.GetItem(i));
        odebranePozice.push_back(i);
    }
    TMemoryStream s1;
    ZapisPrvky(s1, odebrane, fProjekt);
    for (tObjektHT *p : odebrane) {
        p->Changed(chMazani, 0, 0);
        l.Remove(p);
        delete p;
    }

    // The copies come back as new objects with their stored ids, each at its old place:
    // inserted in ascending order of place, every one lands exactly where it was.
    TMemoryStream s2;
    r.PredOperaci->Put(s2, true);
    s2.SetPosition(0);
    tPrvky docasny(&l);
    docasny.Get(s2);
    const std::vector<tObjektHT *> obnovene = Polozky(docasny);
    std::vector<size_t> poradi(obnovene.size());
    std::iota(poradi.begin(), poradi.end(), size_t(0));
    std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) {
        const int pa = a < r.Pozice.size() && r.Pozice[a] >= 0 ? r.Pozice[a] : INT32_MAX;
        const int pb = b < r.Pozice.size() && r.Pozice[b] >= 0 ? r.Pozice[b] : INT32_MAX;
        return pa < pb;
    });
    for (size_t k : poradi) {
        const int misto = k < r.Pozice.size() && r.Pozice[k] >= 0 ? std::min(r.Pozice[k], l.Count()) : l.Count();
        l.Insert(misto, obnovene[k]);
        obnovene[k]->SetRodic(&l);
    }
    tSeznamIDs noveIds;
    for (tObjektHT *p : obnovene) noveIds.Pridej(p->IdPrvku());
    for (tObjektHT *p : obnovene) p->Changed(chVlozil, 0, 0);
    for (tObjektHT *p : obnovene) {
        p->Changed(chPresunBodu, 0, 0);
        if (p->JeViditelny(fProjekt, nullptr)) fProjekt->Vyber.Add(p, false);
    }

    // The record now holds what was taken away, so the next application swaps back.
    r.PredOperaci->FreeObjectsAndClear();
    s1.SetPosition(0);
    r.PredOperaci->Get(s1);
    r.Pozice = odebranePozice;
    r.PoOperaci.Assign(&noveIds);
    if (r.ProhodDalsi) r.ProhodDalsi();
}

void tProjekt::Backup(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *ids) {
    UndoZaznamy.Pridej(okno, prvky, doplnitId, ids);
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
    UndoZaznamy.Aplikuj(*UndoZaznamy[UndoZaznamy.AktPozice - 1], okno);
    --UndoZaznamy.AktPozice;
}

void tProjekt::Redo(IFormularOkna *okno) {
    if (UndoZaznamy.AktPozice >= UndoZaznamy.Count() || !okno) {
        UNI::Pipni();
        return;
    }
    UndoZaznamy.Aplikuj(*UndoZaznamy[UndoZaznamy.AktPozice], okno);
    ++UndoZaznamy.AktPozice;
}
