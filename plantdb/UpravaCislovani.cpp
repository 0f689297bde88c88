/*
 * Checks and corrects what is typed for plant numbering and writes the result into a project.
 * Settings pass through two helpers that hide which kind of numbering record the project has,
 * while the hand-given and computed lists are copied whole. Prevezmi does the plain takeover;
 * ZafixujCisla builds on it, turns the computed numbers into hand-given ones and keeps the earlier
 * state, which one swap function exchanges with the project for undo.
 */
#include "plantdb/UpravaCislovani.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/UNIZpravy.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/Projekt.h"
#include "project/Undo.h"

namespace {

// Stays empty when no plant service is registered, so the message built from it then lacks the
// name.
QString LatinskyNazevCislovani(const tProjekt *projekt, int rostlina) {
    QString nazev;
    int skupina = 0;
    if (const IDrevinyProjektu *d = SluzbyProjektu::Dreviny()) d->DejUdajeRostliny(projekt, rostlina, nazev, skupina);
    return nazev;
}

// Writes the settings into whatever numbering record the project has: the full record takes
// every field, another one the switches it knows.
void ZapisNastaveniCislovani(tProjekt &projekt, const tCislovaniRostlin &nastaveni) {
    if (tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(&projekt)) {
        c->Assign(nastaveni);
        return;
    }
    if (tCislovaniRostlinZaklad *z = projekt.DejCislovani()) z->NastavNastaveni(nastaveni);
}

// With only the base record, just the tNastaveniCislovani part of cil is overwritten; its other
// fields keep their values.
void NactiNastaveniCislovani(const tProjekt &projekt, tCislovaniRostlin &cil) {
    if (const tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(&projekt)) {
        cil.Assign(*c);
        return;
    }
    if (const tCislovaniRostlinZaklad *z = projekt.DejCislovani())
        static_cast<tNastaveniCislovani &>(cil) = z->Nastaveni();
}

// The numbering state a fixing step swaps in and out.
struct tStavCislovani {
    tCislovaniRostlin Nastaveni;
    tCislaRostlin Vlastni, Vypoctena;

    // Reads the project's state into locals before overwriting it, then keeps those as the stored
    // state. Each call exchanges the two, so the same call serves to undo and to redo.
    void Vymen(tProjekt &p) {
        tCislovaniRostlin nast;
        NactiNastaveniCislovani(p, nast);
        tCislaRostlin vl, ci;
        vl.CopyFrom(p.CislaVlastni);
        ci.CopyFrom(p.Cisla);
        ZapisNastaveniCislovani(p, Nastaveni);
        p.CislaVlastni.CopyFrom(Vlastni);
        p.Cisla.CopyFrom(Vypoctena);
        Nastaveni.Assign(nast);
        Vlastni.CopyFrom(vl);
        Vypoctena.CopyFrom(ci);
    }
};

} // namespace

namespace UpravaCislovani {

// With 12 as the highest own number the result is 13; a negative highest still gives 1, and
// INT32_MAX is returned as it stands because adding one would overflow.
int32_t NejnizsiStart(const tCislaRostlin &vlastni, bool vlastniCislovani) {
    if (!vlastniCislovani) return 1;
    const int32_t nejvyssi = vlastni.DejNejvyssiCislo();
    return nejvyssi < INT32_MAX ? std::max<int32_t>(nejvyssi + 1, 1) : INT32_MAX;
}

int32_t OpravenyStart(const QString &text, int32_t nejnizsi) {
    int v = 0;
    if (!UNI::PrevedCeleCislo(text, v)) v = 0;
    return v >= nejnizsi ? v : nejnizsi;
}

QString OpravPopis(const QString &vzor, bool stavajici) {
    QString s = vzor.trimmed();
    if (stavajici) {
        if (!s.contains(QLatin1Char('\''))) s += QStringLiteral("'s");
    } else {
        // "*'s" becomes "*", while "'s *" is cut to nothing and gets its asterisk back below.
        const qsizetype a = s.indexOf(QLatin1Char('\''));
        if (a >= 0) s.truncate(a);
    }
    // The asterisk last: cutting a new plants' pattern may have taken the number away.
    if (!s.contains(QLatin1Char('*'))) s.prepend(QLatin1Char('*'));
    return s;
}

bool ZmenCislo(const tProjekt *projekt, tCislaRostlin &vlastni, int i, const QString &text) {
    if (i < 0 || i >= vlastni.Count()) return false;
    int cislo = 0;
    if (!UNI::PrevedCeleCislo(text, cislo))
        throw ExChybnaHodnota(QStringLiteral("'%1' není platná celočíselná hodnota").arg(text));
    tCisloRostlinyObj *polozka = vlastni[i];
    for (int j = 0; j < vlastni.Count(); ++j) {
        if (vlastni[j]->Cislo != cislo) continue;
        // Retyping the entry's own number ends here, with nothing changed or sorted.
        if (vlastni[j]->Rost == polozka->Rost) return false;
        UNI::UpozorneniAPrerus(QStringLiteral("Číslo %1 je již použito pro rostlinu %2.")
                                   .arg(cislo)
                                   .arg(LatinskyNazevCislovani(projekt, vlastni[j]->Rost)));
    }
    polozka->Cislo = cislo;
    // Sorting may move the entry, so i need not lead to it afterwards.
    vlastni.SeradCislaRostlin(projekt);
    return true;
}

void Prevezmi(tProjekt &projekt, const tCislovaniRostlin &nastaveni, const tCislaRostlin &vlastni,
              const tCislaRostlin &vypoctena) {
    ZapisNastaveniCislovani(projekt, nastaveni);
    projekt.CislaVlastni.CopyFrom(vlastni);
    projekt.CislaVlastni.Serad(tCisloRostlinyObjComparer_1);
    projekt.Cisla.CopyFrom(vypoctena);
    projekt.Cisla.Serad(tCisloRostlinyObjComparer_1);
    if (nastaveni.PovolitZobrazeni) projekt.PrepocitejCislaRostlin();
}

void ZafixujCisla(tProjekt &projekt, const tCislovaniRostlin &nastaveni, const tCislaRostlin &vlastni,
                  const tCislaRostlin &vypoctena) {
    // Taken before Prevezmi overwrites the project, and shared because the undo function still
    // needs it after this call returns.
    auto predtim = std::make_shared<tStavCislovani>();
    NactiNastaveniCislovani(projekt, predtim->Nastaveni);
    predtim->Vlastni.CopyFrom(projekt.CislaVlastni);
    predtim->Vypoctena.CopyFrom(projekt.Cisla);

    IFormularOkna *okno = projekt.DejOknoSPudorysem();
    std::unique_ptr<tTransakceUpravy> uprava;
    if (okno) uprava = std::make_unique<tTransakceUpravy>(projekt, okno, nullptr, false);

    Prevezmi(projekt, nastaveni, vlastni, vypoctena);
    // Prevezmi computes only with the display on, while fixing needs current numbers in either
    // case.
    projekt.PrepocitejCislaRostlin();
    tCislaRostlin vl;
    vl.CopyFrom(projekt.CislaVlastni);
    for (int i = 0; i < projekt.Cisla.Count(); ++i) {
        const tCisloRostlinyObj *c = projekt.Cisla[i];
        // Added plants go to the end of vl, out of plant order, hence a search that needs no
        // sorting. With own number 4 for plant 7 and computed numbers 4 for plant 7 and 5 for
        // plant 9, the first is updated and the second added.
        const int j = vl.NajdiPoradi_Nesetrideno(c->Rost);
        if (j >= 0)
            vl[j]->Assign(c);
        else
            vl.PridejKopii(c);
    }
    projekt.CislaVlastni.CopyFrom(vl);
    projekt.CislaVlastni.Serad(tCisloRostlinyObjComparer_1);
    if (tCislovaniRostlinZaklad *z = projekt.DejCislovani()) {
        tNastaveniCislovani n = z->Nastaveni();
        n.VlastniCislovani = true;
        z->NastavNastaveni(n);
    }
    // Computed again because own numbering is now on and the hand-given list may have grown.
    projekt.PrepocitejCislaRostlin();

    if (uprava) {
        tProjekt *p = &projekt;
        projekt.UndoZaznamy.DoplnProhozeni([p, predtim] {
            predtim->Vymen(*p);
            p->PrekresliVsechny(false);
        });
        projekt.UndoZaznamy.NeprohazovatCisla();
        uprava->Potvrd();
    } else {
        projekt.SetZmeneno(true);
    }
    projekt.PrekresliVsechny(false);
}

} // namespace UpravaCislovani
