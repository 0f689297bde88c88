/*
 * Gathers the plant settings, lists and numbering that drawing code needs into one record, taken
 * from an installed source, from a project or from shared defaults. An installed source answers
 * first, even for a null project; without one, a null project gets the defaults. The project's
 * answer borrows pointers into the project, so it must not be used after the project is gone.
 */
#include "elements/landscape/RostlinyVProjektu.h"

#include "plantdb/CislovaniRostlin.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/Projekt.h"

namespace {
tDejRostlinyVProjektu &Zdroj() {
    static tDejRostlinyVProjektu z;
    return z;
}
} // namespace

namespace RostlinyVProjektu {

void NastavZdroj(tDejRostlinyVProjektu zdroj) { Zdroj() = std::move(zdroj); }

// The reference is writable: a changed Databanka or Cislovani here also reaches later project
// answers, the latter only where the project has no numbering.
tRostlinyVProjektu &Vychozi() {
    static tCislovaniRostlin cislovani;
    static tRostlinyVProjektu v = [] {
        tRostlinyVProjektu r;
        r.Cislovani = &cislovani;
        return r;
    }();
    return v;
}

const tRostlinyVProjektu &Dej(const tProjekt *projekt) {
    if (Zdroj()) return Zdroj()(projekt);
    if (!projekt) return Vychozi();
    // The project's own settings, lists and numbers. One answer is kept and refreshed for the
    // project asked about; the callers read it before they ask for another project.
    static tRostlinyVProjektu p;
    static const tProjekt *naposledy = nullptr;
    const tVykres &v = projekt->Vykres;
    p.Databanka = Vychozi().Databanka;
    p.DrevinyMale = ZaznamyRostlinProjektu::DrevinyMale(projekt);
    const tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(projekt);
    p.Cislovani = c ? c : Vychozi().Cislovani;
    // The lookup is rebuilt only when the project changes; it reads Cisla at each call, so
    // renumbering needs no rebuild.
    if (naposledy != projekt || !p.DejCisloRostliny) {
        p.DejCisloRostliny = [projekt](int16_t rost, int32_t &cislo, QString &zkratka) {
            const int i = projekt->Cisla.NajdiPoradi_Setrideno(rost);
            // A plant without a number leaves both output arguments untouched.
            if (i < 0) return false;
            cislo = projekt->Cisla[i]->Cislo;
            zkratka = projekt->Cisla[i]->Zkratka;
            return true;
        };
        naposledy = projekt;
    }
    p.Realna = v.Realna;
    p.Stari = v.Stari;
    p.PomVelikost = v.PomVelikost;
    p.Vykacene = v.Vykacene;
    p.OdlisitChybne = v.OdlisitChybne;
    p.NLQ_Pudorys = v.NLQ_Pudorys;
    p.NLQ_Tahne = v.NLQ_Tahne;
    p.SkupinyJednoduse = v.SkupinyJednoduse;
    p.SadHodnoty = &projekt->SadHodnotyObj;
    // The shorter of the two lists sets the limit.
    for (size_t i = 0; i < p.StdZnacky.size() && i < v.StdZnacky.size(); ++i) p.StdZnacky[i] = v.StdZnacky[i];
    p.ZobrazitOchrannaPasma = v.OchrannaPasma.ZobrazitOchrannaPasma;
    // Zone types count from 1, so slot 0 is not filled here.
    for (int t = 1; t <= 7; ++t) p.OchrannaPasma[size_t(t)] = v.OchrannaPasma.DejSirkuPasma(t);
    p.VsechnyPrvky = &projekt->VsechnyPrvky;
    return p;
}

} // namespace RostlinyVProjektu

// A null Databanka means the global one, looked up at each call.
const tDreviny *RostlinyVProjektu::Databanka(const tRostlinyVProjektu &r) {
    return r.Databanka ? r.Databanka : DrevinyGlobalne::Databanka();
}
