// The project's windows: numbers, captions, opening, closing and the view switches.
#include <QFileInfo>
#include <algorithm>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/PodkladyDxf.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/prikazy/PomuckyPrikazu.h"

using namespace PomuckyPrikazu;

// Collects the nonzero window numbers, sorts them and returns the first gap: with 1, 2 and 4 the
// scan stops at index 2, where 4 differs from 3, and returns 3. An unbroken run 1 to n gives n +
// 1, and no numbers give 1. The scan relies on the numbers being positive and distinct.
int32_t tProjekt::VolneCisloOkna() const {
    std::vector<int32_t> cisla;
    for (IFormularOkna *o : fOkna)
        if (o->Okno().CisloOkna != 0) cisla.push_back(o->Okno().CisloOkna);
    std::sort(cisla.begin(), cisla.end());
    for (size_t i = 0; i < cisla.size(); ++i)
        if (cisla[i] != int32_t(i + 1)) return int32_t(i + 1);
    return cisla.empty() ? 1 : cisla.back() + 1;
}

QString tProjekt::TitulekOkna(const tOkno &okno) const {
    QString nazev = QFileInfo(NazevSouboru).fileName();
    // The extension is dropped in either case of letters, so "Zahrada.prj" gives a caption
    // starting "Zahrada - "; any other extension stays in the caption.
    if (nazev.endsWith(QStringLiteral(".PRJ"), Qt::CaseInsensitive)) nazev.chop(4);
    return nazev + QStringLiteral(" - ") + okno.Info.DejTypOknaSlovne();
}

void tProjekt::POJMENUJOKNA() {
    // Iterates over a copy of the list, so a window added or removed during the calls cannot
    // invalidate the loop.
    const tOkna okna = fOkna;
    for (IFormularOkna *o : okna) o->PostavTitulek();
}

namespace {
// Makes the form, puts it on the list, binds it and lets it build its caption. A failure
// frees the form and takes it off the list again, so the list never keeps a freed form.
template <typename F>
IFormularOkna *NoveOkno(tProjekt *p, tTypOkna typ, tPrvky *prvky, double meritko, F obsah) {
    IFormularOkna *f = Okna::VytvorFormular(p, typ);
    // Thrown before the list is touched, so there is nothing to undo yet.
    if (!f) throw ExHortana(QStringLiteral("Okno nelze vytvořit."));
    p->PridejOkno(f);
    try {
        tOkno &o = f->Okno();
        o.Projekt = p;
        o.Okno = f;
        o.CisloOkna = p->VolneCisloOkna();
        o.Prvky = prvky;
        o.Info.fTypOkna = typ;
        o.Meritko = meritko;
        // The caller's part runs after the common fields are set, so it can override them, and
        // before the caption is built, so the caption sees the finished window data.
        obsah(o);
        f->PostavTitulek();
    } catch (...) {
        p->OdeberOkno(f);
        f->Uvolni();
        throw;
    }
    return f;
}

// Gives nullptr both for a null object and for one without IObsahOkna, as dynamic_cast passes null
// through.
tPrvky *PrvkyObjektu(tObjektHT *objekt) {
    auto *obsah = dynamic_cast<IObsahOkna *>(objekt);
    return obsah ? obsah->DejPrvkyObsahu() : nullptr;
}
} // namespace

IFormularOkna *tProjekt::VytvorNoveOkno_Pudorys() {
    IFormularOkna *f = NoveOkno(this, toPudorys, &VsechnyPrvky, 100, [](tOkno &) {});
    // NoveOkno has already put the form on the list, so a size of 1 means that this is the only
    // window.
    f->Ukaz(fOkna.size() == 1);
    if (IHlavniOkno *h = Hlavni()) h->UpravOvladani(f);
    SetZmeneno(true);
    return f;
}

IFormularOkna *tProjekt::VytvorNoveOkno_RT(tObjektHT *aKopirovatZRozvrzeniTisku) {
    // The unique_ptr owns the layout until the project's list has accepted it; an exception before
    // that frees it.
    std::unique_ptr<tObjektHT> rt(VytvorPrvekPodleKodu(kpRozvrzeniTisku, this));
    if (aKopirovatZRozvrzeniTisku) {
        rt->Assign(aKopirovatZRozvrzeniTisku);
        auto *nazev = dynamic_cast<INazevPrvku *>(aKopirovatZRozvrzeniTisku);
        auto *obsah = dynamic_cast<IObsahOkna *>(rt.get());
        if (nazev && obsah) obsah->NastavNazevObsahu(nazev->DejNazev() + QStringLiteral(" - kopie"));
        // The copied contents are initialised for this project one by one, skipping the list's
        // empty places.
        if (tPrvky *prvky = PrvkyObjektu(rt.get()))
            for (int i = 0; i < prvky->Count(); ++i)
                if (tObjektHT *e = prvky->GetItem(i)) e->Inicializace(this);
    }
    tNastaveniDialogu data;
    data.Objekt = rt.get();
    data.NovyObjekt = true;
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->Nastaveni(tDialogNastaveni::RozvrzeniTisku, this, data)) Abort();
    // The id is set before the window opens, because OtevriNoveOkno_RT writes it into the window's
    // data.
    rt->SetIdPrvku(Rozvrzeni.DejVolneIdPrvku());
    if (Rozvrzeni.Add(rt.get()) < 0) throw ExHortana(QStringLiteral("Rozvržení tisku nelze přidat."));
    tObjektHT *r = rt.release();
    IFormularOkna *f = OtevriNoveOkno_RT(r);
    if (IHlavniOkno *h = Hlavni()) h->UpravOvladani(f);
    return f;
}

IFormularOkna *tProjekt::OtevriNoveOkno_RT(tObjektHT *rt) {
    // The window keeps both the pointer, by which PrepniDoOkna_RT finds it again, and the id,
    // which is 0 for a null layout.
    IFormularOkna *f = NoveOkno(this, toRozvrzeniTisku, PrvkyObjektu(rt), 1, [rt](tOkno &o) {
        o.Info.fRozvrzeniTisku_RT = rt;
        o.Info.fRozvrzeniTiskuId = rt ? rt->IdPrvku() : 0;
    });
    f->Inicializace();
    f->Ukaz(false);
    EndOp();
    SetZmeneno(true);
    return f;
}

IFormularOkna *tProjekt::VytvorNoveOkno_Teren(int aIndex) {
    // An index outside the terrain list gives nullptr, with no window made.
    if (aIndex < 0 || aIndex >= Teren.Count()) return nullptr;
    tPresypaciHodiny hodiny;
    tObjektHT *ter = Teren.GetItem(aIndex);
    IFormularOkna *f = NoveOkno(this, toTeren, PrvkyObjektu(ter), 100, [ter](tOkno &o) {
        o.Info.fTer = ter;
        o.Info.fTerId = ter ? ter->IdPrvku() : 0;
    });
    f->Inicializace();
    f->Ukaz(false);
    if (IHlavniOkno *h = Hlavni()) h->UpravOvladani(f);
    EndOp();
    SetZmeneno(true);
    return f;
}

// The window gets its own parameter object, filled from Par when there is one, so it does not hold
// on to the caller's. A null Par leaves the defaults and a scale of 100. Unlike the plan, layout
// and terrain openers, this one does not call SetZmeneno itself.
IFormularOkna *tProjekt::VytvorNoveOkno_Axon(const tParAxonometrieObj *Par) {
    tPresypaciHodiny hodiny;
    IFormularOkna *f = NoveOkno(this, toAxonometrie, &VsechnyPrvky, Par ? Par->Meritko() : 100, [Par](tOkno &o) {
        o.Info.fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
        if (Par) o.Info.fAxonometrie_ParAxonObj->Assign(Par);
    });
    f->Inicializace();
    if (IHlavniOkno *h = Hlavni()) {
        h->UpravOvladani(f);
        h->UkazStavOkna(f);
    }
    EndOp();
    return f;
}

IFormularOkna *tProjekt::VytvorNoveOkno_Persp(const tParPerspektivaObj *Par) {
    tPresypaciHodiny hodiny;
    IFormularOkna *f = NoveOkno(this, toPerspektiva, &VsechnyPrvky, 100, [Par](tOkno &o) {
        o.Info.fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
        if (Par) o.Info.fPerspektiva_ParPerspObj->Assign(Par);
    });
    f->Inicializace();
    if (IHlavniOkno *h = Hlavni()) {
        h->UpravOvladani(f);
        h->UkazStavOkna(f);
    }
    EndOp();
    return f;
}

// Matches by the layout's address and returns nullptr when no window shows it; it opens none
// itself.
IFormularOkna *tProjekt::PrepniDoOkna_RT(tObjektHT *rt) {
    for (IFormularOkna *o : fOkna)
        if (o->Okno().Info.fTypOkna == toRozvrzeniTisku && o->Okno().Info.fRozvrzeniTisku_RT == rt) {
            o->Ukaz(false);
            return o;
        }
    return nullptr;
}

bool tProjekt::MOHUZAVRITOKNO(IFormularOkna *okno) {
    (void)okno;
    // Only closing the last window asks about saving; while others remain, the project stays open
    // in them.
    if (fOkna.size() != 1) return true;
    switch (MamNejprveUlozit()) {
    case mrCancel: return false;
    case mrYes:
        // A failed or cancelled save keeps the window and with it the unsaved work.
        try {
            Uloz(false);
        } catch (const ExAbort &) {
            return false;
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(e.Zprava());
            return false;
        }
        // A save that returns normally still allows closing only if the project is no longer
        // marked as changed.
        return !fZmeneno;
    case mrNo: Zaviram_Neukladat = true; return true;
    }
    // Any other answer counts as a refusal and keeps the window.
    return false;
}

void tProjekt::VyvolejPrekresleniVsech(tCastiObrazu cast) {
    // Every window from the background: a display switch of the whole project.
    if (cast == coPozadi) ZmenilaSeNastaveni();
    const tOkna okna = fOkna;
    for (IFormularOkna *o : okna) o->VyvolejPrekresleni(cast);
}

void tProjekt::ZobrazeniSrafovaniPrepni(IFormularOkna *) {
    // A negative value means shown: -1 turns to 0, and 0 or any positive value to -1.
    Vykres.ZobrazeneSrafovaniXXX = Vykres.ZobrazeneSrafovaniXXX < 0 ? 0 : -1;
    VyvolejPrekresleniVsech(coPozadi);
}

void tProjekt::ZobrazeniWmsPrepni(IFormularOkna *) {
    auto *wms = dynamic_cast<IPodkladyWms *>(PripojeneWms.get());
    if (!wms) return;
    wms->SetZobrazitPodklady(!wms->ZobrazitPodklady());
    // The switch is flipped even with no underlays attached, but a redraw is needed only when
    // there are some.
    if (wms->PocetPodkladu() > 0) VyvolejPrekresleniVsech(coPozadi);
}

void tProjekt::ZobrazeniBezpecnostnichZonPrepni(IFormularOkna *) {
    Vykres.ZobrazitBezpecnostniZony = !Vykres.ZobrazitBezpecnostniZony;
    VyvolejPrekresleniVsech(coPozadi);
}

void tProjekt::ZobrazeniCiselRostlinPrepni(IFormularOkna *) {
    if (tCislovaniRostlinZaklad *c = DejCislovani()) {
        tNastaveniCislovani n = c->Nastaveni();
        n.PovolitZobrazeni = !n.PovolitZobrazeni;
        // The changed copy of the settings is stored before the recalculation, which runs only
        // when the numbers are being switched on: the plant list is refreshed first, then the
        // numbers are computed.
        c->NastavNastaveni(n);
        if (n.PovolitZobrazeni) {
            AktualizovatSeznamRostlin();
            PrepocitejCislaRostlin();
        }
    }
    VyvolejPrekresleniVsech(coPozadi);
}

void tProjekt::ZobrazeniDxfPrepni(IFormularOkna *) {
    if (auto *dxf = dynamic_cast<tPodkladyDxf *>(PripojeneDXF.get())) dxf->SetPovolitZobrazeni(!dxf->PovolitZobrazeni());
    VyvolejPrekresleniVsech(coPozadi);
}

void tProjekt::VynutTypAkce(IFormularOkna *Okno, tTypAkce aTypAkce) {
    // Choosing the action already forced releases it to aNic; a different one replaces it.
    VynutitTypAkce = VynutitTypAkce == aTypAkce ? aNic : aTypAkce;
    if (IHlavniOkno *h = Hlavni()) h->UpravOvladani(Okno);
}
