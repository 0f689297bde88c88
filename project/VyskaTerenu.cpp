// The project's height and slope queries on its active terrain.
#include "project/VyskaTerenu.h"

#include <algorithm>
#include <cmath>

#include "project/Projekt.h"

namespace {
// An index outside the list or an item that does not implement IVyskaTerenu gives null, which both
// point queries answer as not found.
const IVyskaTerenu *AktivniTeren(const tProjekt &p) {
    const int i = p.Vykres.AktTerenIndex;
    if (i < 0 || i >= p.Teren.Count()) return nullptr;
    return dynamic_cast<const IVyskaTerenu *>(p.Teren.GetItem(i));
}
}  // namespace

namespace VyskaTerenu {

// The order is y before x here, while the terrain takes x first. aZjistil turns true only after a
// finite result, so a returned 0 is a height only when it is set.
double ZjistiVysku(const tProjekt &p, bool aAbsolutni, bool &aZjistil, double y, double x) {
    aZjistil = false;
    const IVyskaTerenu *t = AktivniTeren(p);
    if (!t || !std::isfinite(x) || !std::isfinite(y)) return 0;
    bool chyba = false;
    const double v = t->ZjistiVyskuVBode(nullptr, chyba, x, y);
    if (chyba || !std::isfinite(v)) return 0;
    aZjistil = true;
    return aAbsolutni ? v + p.Vykres.NadmorskaVyskaNuly : v;
}

double ZjistiSklon(const tProjekt &p, int32_t &aLastTroj, bool &aZjistil, double y, double x) {
    aZjistil = false;
    const IVyskaTerenu *t = AktivniTeren(p);
    if (!t || !std::isfinite(x) || !std::isfinite(y)) return 0;
    bool chyba = false;
    const double s = t->ZjistiSklonVBode(&aLastTroj, chyba, x, y);
    if (chyba || !std::isfinite(s)) return 0;
    aZjistil = true;
    return s;
}

double NejhlubsiTeren(const tProjekt &p) {
    // Starting at 0 keeps the result from rising above it: lowest heights 1.5 and -2 give -2,
    // while 1.5 alone gives 0.
    double nejnizsi = 0;
    for (int i = 0; i < p.Teren.Count(); ++i)
        if (auto *t = dynamic_cast<IVyskaTerenu *>(p.Teren.GetItem(i))) {
            const double v = t->NejnizsiVyska();
            if (std::isfinite(v)) nejnizsi = std::min(nejnizsi, v);
        }
    return nejnizsi;
}

} // namespace VyskaTerenu
