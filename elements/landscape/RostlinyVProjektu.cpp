#include "elements/landscape/RostlinyVProjektu.h"

#include "plantdb/CislovaniRostlin.h"
#include "plantdb/DrevinyGlobalne.h"

namespace {
tDejRostlinyVProjektu &Zdroj() {
    static tDejRostlinyVProjektu z;
    return z;
}
} // namespace

namespace RostlinyVProjektu {

void NastavZdroj(tDejRostlinyVProjektu zdroj) { Zdroj() = std::move(zdroj); }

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
    return Vychozi();
}

} // namespace RostlinyVProjektu

const tDreviny *RostlinyVProjektu::Databanka(const tRostlinyVProjektu &r) {
    return r.Databanka ? r.Databanka : DrevinyGlobalne::Databanka();
}
