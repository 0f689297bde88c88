#include "planview/ui/OperaceVrstev.h"

#include <algorithm>
#include <unordered_map>

#include "core/Chyby.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/Undo.h"
#include "project/Vrstvy.h"

namespace OperaceVrstev {

QString ZpravaPrilisMnohoVrstev() { return QStringLiteral("Projekt může mít nejvýše 32767 vrstev."); }

std::vector<int64_t> SpocitejPrvky(const tPrvky &prvky, int pocetVrstev) {
    // One extra slot gathers everything outside the list, so the loop has no branch of its own.
    std::vector<int64_t> pocty(size_t(std::max(0, pocetVrstev)) + 1, 0);
    const auto mimo = uint32_t(std::max(0, pocetVrstev));
    for (int i = 0, n = prvky.Count(); i < n; ++i) {
        const tObjektHT *e = prvky.GetItem(i);
        if (!e) continue;
        const auto v = uint32_t(int32_t(e->Vrstva));
        ++pocty[v < mimo ? v : mimo];
    }
    pocty.pop_back();
    return pocty;
}

int PridejVrstvu(tProjekt &projekt, std::unique_ptr<tVrstvaObj> vrstva) {
    if (projekt.Vrstvy.Count() >= kNejvicVrstev) throw ExHortana(ZpravaPrilisMnohoVrstev());
    int32_t nejvyssi = -1;
    for (int i = 0; i < projekt.Vrstvy.Count(); ++i) nejvyssi = std::max(nejvyssi, projekt.Vrstvy[i]->Poradi);
    vrstva->Poradi = nejvyssi + 1;
    return projekt.Vrstvy.Add(std::move(vrstva));
}

tPrecislovani::tPrecislovani(int pocetVrstev, int odstranena, int nahraditCim) {
    fNove.resize(size_t(std::max(0, pocetVrstev)));
    const int16_t cim = nahraditCim < 0 ? int16_t(-1) : int16_t(nahraditCim > odstranena ? nahraditCim - 1 : nahraditCim);
    for (int k = 0; k < pocetVrstev; ++k)
        fNove[size_t(k)] = k < odstranena ? int16_t(k) : k == odstranena ? cim : int16_t(k - 1);
}

int16_t tPrecislovani::operator()(int32_t stare) const {
    return stare >= 0 && size_t(stare) < fNove.size() ? fNove[size_t(stare)] : int16_t(stare);
}

void tPrecislovani::Uprav(tViditelnostVrstev &mnozina) const {
    std::vector<int32_t> nove;
    nove.reserve(size_t(mnozina.Count()));
    for (int i = 0; i < mnozina.Count(); ++i) {
        const int32_t v = mnozina.Items(i);
        const int16_t n = (*this)(v);
        // The deleted layer leaves the set unless its elements went to another layer.
        if (v >= 0 && size_t(v) < fNove.size() && n < 0) continue;
        nove.push_back(v >= 0 && size_t(v) < fNove.size() ? n : v);
    }
    // In ascending order every number joins the set at its end.
    std::sort(nove.begin(), nove.end());
    nove.erase(std::unique(nove.begin(), nove.end()), nove.end());
    mnozina.Clear();
    for (int32_t v : nove) mnozina.NastavViditelnost(v, true);
}

namespace {
// Layouts and their items: the visibility sets follow the new numbering. The layer numbers of
// elements in the project's table are renumbered all at once; one kept in the element itself
// (made without the project) is renumbered here.
void PrecislujPrvekVrstev(tObjektHT *e, const tPrecislovani &p, const tTabulkaVrstev *tabulka) {
    if (!e) return;
    if (e->Vrstva.Tabulka() != tabulka) {
        const int16_t n = p(e->Vrstva);
        // An element of the deleted layer with nowhere to go keeps layer 0: only plan
        // elements are deleted with their layer, items of layouts stay.
        e->Vrstva = n < 0 ? int16_t(0) : n;
    }
    if (auto *o = dynamic_cast<tOblastTiskuVTisku *>(e)) p.Uprav(o->ViditelneVrstvy);
}
} // namespace

bool OdstranVrstvu(tProjekt &projekt, int cislo, bool nahradit, int nahraditCim, bool &pracovniOdstranena) {
    pracovniOdstranena = false;
    const int pocet = projekt.Vrstvy.Count();
    if (cislo <= 0 || cislo >= pocet) return false;
    if (nahradit && (nahraditCim < 0 || nahraditCim >= pocet || nahraditCim == cislo)) nahradit = false;
    try {
        if (!nahradit) {
            tPrvky mazane(&projekt.VsechnyPrvky);
            projekt.VsechnyPrvky.DejPrvkyVeVrstve(int16_t(cislo), &mazane);
            if (mazane.Count() > 0) projekt.Delete(nullptr, &mazane);
        }
    } catch (...) {
        projekt.VymazUndoRedo();
        throw;
    }
    // Undo records hold layer numbers of the old numbering.
    projekt.VymazUndoRedo();
    const tPrecislovani p(pocet, cislo, nahradit ? nahraditCim : -1);
    tPrvky &vse = projekt.VsechnyPrvky;
    // Where the deleted layer's own elements go: elements still there had nowhere to go and
    // keep layer 0.
    const int16_t cil = nahradit ? int16_t(nahraditCim > cislo ? nahraditCim - 1 : nahraditCim) : int16_t(0);
    // Every element of the project at once (plan, layouts, terrains), in one pass over the
    // project's array of layer numbers; an element below the deleted layer or beyond the
    // list keeps its number.
    tTabulkaVrstev *tabulka = projekt.TabulkaVrstev.get();
    tabulka->OdstranenaVrstva(cislo, pocet, cil);
    // (A plan element is always in the table: the list took its number there when it became
    // the element's parent.)
    for (int i = 0; i < projekt.Rozvrzeni.Count(); ++i) {
        tObjektHT *r = projekt.Rozvrzeni.GetItem(i);
        PrecislujPrvekVrstev(r, p, tabulka);
        if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(r)) {
            p.Uprav(rt->ViditelneVrstvy);
            for (int k = 0; k < rt->Prvky.Count(); ++k) PrecislujPrvekVrstev(rt->Prvky.GetItem(k), p, tabulka);
        }
    }
    projekt.Vrstvy.Delete(cislo);
    if (projekt.PracovniVrstva == cislo) {
        projekt.PracovniVrstva = -1;
        pracovniOdstranena = true;
    } else if (projekt.PracovniVrstva > cislo) {
        --projekt.PracovniVrstva;
    }
    vse.ZmenenoVse();
    projekt.ZmenilySeRozmery();
    projekt.SetZmeneno(true);
    return true;
}

void SeradPrvkyPodleVrstev(tProjekt &projekt, IFormularOkna *okno, bool prvniNahore) {
    tPrvky &vse = projekt.VsechnyPrvky;
    if (!okno) okno = projekt.DejOknoSPudorysem();
    // The step belongs to a window that shows all plan elements; any other has no step.
    if (okno && okno->Okno().Prvky != &vse) okno = projekt.DejOknoSPudorysem();
    if (!okno || okno->Okno().Prvky != &vse) {
        vse.SeradPodleVrstev(projekt.Vrstvy, prvniNahore);
        projekt.ZmenilySeRozmery();
        projekt.SetZmeneno(true);
        return;
    }
    std::vector<int32_t> predtim;
    predtim.reserve(size_t(vse.Count()));
    for (int i = 0; i < vse.Count(); ++i) predtim.push_back(vse.GetItem(i) ? vse.GetItem(i)->IdPrvku() : 0);
    tTransakceUpravy uprava(projekt, okno, nullptr, false);
    vse.SeradPodleVrstev(projekt.Vrstvy, prvniNahore);
    // No element changes, only their order: undo and redo swap the order kept by ids (the
    // elements themselves may be other objects by then, copies that undo brought back).
    tProjekt *pr = &projekt;
    projekt.UndoZaznamy.DoplnProhozeni([pr, poradi = std::move(predtim)]() mutable {
        tPrvky &l = pr->VsechnyPrvky;
        std::vector<int32_t> ted;
        ted.reserve(size_t(l.Count()));
        for (int i = 0; i < l.Count(); ++i) ted.push_back(l.GetItem(i) ? l.GetItem(i)->IdPrvku() : 0);
        std::unordered_map<int32_t, int> misto;
        misto.reserve(poradi.size());
        for (size_t i = 0; i < poradi.size(); ++i) misto.emplace(poradi[i], int(i));
        const auto mistoPrvku = [&](const tObjektHT *e) {
            const auto it = e ? misto.find(e->IdPrvku()) : misto.end();
            return it == misto.end() ? std::numeric_limits<int>::max() : it->second;
        };
        l.Sort([&](const tObjektHT *a, const tObjektHT *b) { return mistoPrvku(a) < mistoPrvku(b); });
        poradi = std::move(ted);
    });
    uprava.Potvrd(coPrazdnaPlocha);
}

} // namespace OperaceVrstev
