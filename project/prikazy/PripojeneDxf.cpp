// Attaching a DXF drawing as an underlay, editing how an attached one is shown and detaching
// it. Each is one undo step: the underlay list is swapped back and forth by the step, beside
// the window's elements, which these commands leave alone.
#include <memory>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "project/DialogyProjektu.h"
#include "project/PodkladyDxf.h"
#include "project/Projekt.h"
#include "project/Undo.h"
#include "project/prikazy/PomuckyPrikazu.h"

using namespace PomuckyPrikazu;

namespace {
tPodkladyDxf *Podklady(tProjekt &p) { return dynamic_cast<tPodkladyDxf *>(p.PripojeneDXF.get()); }

// The step that puts underlay i in and takes it out again: undone first, so its first swap
// takes it out. With pridany false the step took it out, and its first swap puts it back.
void PripojKrokVlozeni(tProjekt &p, int i, bool pridany, std::unique_ptr<tOdlozenyPodkladDxf> odlozeny) {
    tProjekt *projekt = &p;
    auto drzak = std::make_shared<std::unique_ptr<tOdlozenyPodkladDxf>>(std::move(odlozeny));
    p.UndoZaznamy.DoplnProhozeni([projekt, i, drzak, venku = !pridany]() mutable {
        tPodkladyDxf *d = Podklady(*projekt);
        if (!d) return;
        if (venku) d->Vloz(i, std::move(*drzak));
        else *drzak = d->Odeber(i);
        venku = !venku;
    });
}

// The step of a changed display of underlay i: each swap gives it the other state.
void PripojKrokStavu(tProjekt &p, int i, QByteArray pred, QByteArray po) {
    tProjekt *projekt = &p;
    p.UndoZaznamy.DoplnProhozeni([projekt, i, pred = std::move(pred), po = std::move(po), vracet = true]() mutable {
        if (tPodkladyDxf *d = Podklady(*projekt)) d->NastavStavPodkladu(i, vracet ? pred : po);
        vracet = !vracet;
    });
}
} // namespace

void tProjekt::PripojitPodkladDxf(IFormularOkna *okno) {
    tPodkladyDxf *podklady = Podklady(*this);
    IDialogyProjektu *dialogy = DialogyProjektu::Dialogy();
    if (!podklady || !dialogy) return;
    const QString soubor = dialogy->VyberSouborPodkladuDxf(this);
    if (soubor.isEmpty()) return;
    QString varovani;
    {
        tPresypaciHodiny hodiny;
        varovani = podklady->Pripoj(soubor);
    }
    const int i = podklady->Count() - 1;
    // A damaged or cut drawing is attached with what could be read, and the user is told.
    if (!varovani.isEmpty()) UNI::ZobrazUpozorneni(varovani);
    tVysledekPodkladuDxf vysledek = tVysledekPodkladuDxf::Zrusit;
    try {
        vysledek = dialogy->PodkladDxf(this, i, true);
    } catch (...) {
        podklady->Odeber(i);
        throw;
    }
    if (vysledek != tVysledekPodkladuDxf::Ok) {
        // Cancelling the dialog of a new drawing attaches nothing.
        podklady->Odeber(i);
        return;
    }
    tNakonec nakonec([okno] {
        if (okno) okno->VyvolejPrekresleni(coPozadi);
    });
    tTransakceUpravy uprava(*this, okno, nullptr, false);
    PripojKrokVlozeni(*this, i, true, nullptr);
    ZmenilySeRozmery();
    uprava.Potvrd();
}

void tProjekt::UpravitPodkladDxf(IFormularOkna *okno, int index) {
    tPodkladyDxf *podklady = Podklady(*this);
    IDialogyProjektu *dialogy = DialogyProjektu::Dialogy();
    if (!podklady || !dialogy) return;
    if (podklady->Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("K projektu není připojený žádný podklad ve formátu DXF."));
        return;
    }
    int i = index;
    if (i < 0 || i >= podklady->Count()) {
        i = 0;
        if (podklady->Count() > 1) {
            QStringList nazvy;
            for (int j = 0; j < podklady->Count(); ++j) nazvy << podklady->NazevPodkladu(j);
            i = dialogy->VyberPodkladDxf(this, nazvy);
            if (i < 0 || i >= podklady->Count()) return;
        }
    }
    const QByteArray pred = podklady->StavPodkladu(i);
    const tVysledekPodkladuDxf vysledek = dialogy->PodkladDxf(this, i, false);
    if (vysledek == tVysledekPodkladuDxf::Zrusit) return;
    tNakonec nakonec([okno] {
        if (okno) okno->VyvolejPrekresleni(coPozadi);
    });
    if (vysledek == tVysledekPodkladuDxf::Odpojit) {
        tTransakceUpravy uprava(*this, okno, nullptr, false);
        PripojKrokVlozeni(*this, i, false, podklady->Odeber(i));
        ZmenilySeRozmery();
        uprava.Potvrd();
        return;
    }
    QByteArray po = podklady->StavPodkladu(i);
    if (po == pred) return;  // OK without a change is no step
    tTransakceUpravy uprava(*this, okno, nullptr, false);
    PripojKrokStavu(*this, i, pred, std::move(po));
    ZmenilySeRozmery();
    uprava.Potvrd();
}
