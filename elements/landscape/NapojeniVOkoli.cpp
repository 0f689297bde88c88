#include "elements/landscape/NapojeniVOkoli.h"

#include <cmath>
#include <typeinfo>

#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Zavlahy.h"
#include "project/BlizkePrvky.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Prvky.h"

namespace NapojeniVOkoli {
namespace {

// The box of a junction, paved area or pond: each measures its distance as tLomenice does
// (the junction also from its insertion point, which the box holds). Any other class answering
// the kind is asked at every question.
bool ObalkaTvaru(tObjektHT &prvek, std::vector<BlizkePrvky::tObdelnik> &obalky) {
    const std::type_info &t = typeid(prvek);
    if (t != typeid(tKrizovatka) && t != typeid(tZpevnenaPlocha) && t != typeid(tJezirko)) return false;
    return BlizkePrvky::ObalkaTvaruLomenice(prvek, obalky);
}

// A sprinkler or coupling measures from its insertion point alone.
bool ObalkaUzlu(tObjektHT &prvek, std::vector<BlizkePrvky::tObdelnik> &obalky) {
    const std::type_info &t = typeid(prvek);
    if (t != typeid(tZavlahaPostrikovac) && t != typeid(tZavlahaSpojka)) return false;
    const auto &u = static_cast<const tZavlahaNapojovanyPrvek0 &>(prvek);
    if (!std::isfinite(u.X) || !std::isfinite(u.Y)) return false;
    obalky.push_back({u.X, u.Y, u.X, u.Y});
    return true;
}

// The two ends of a pipe, where PripojKNapojovanemuPrvku measures from; a pipe of fewer than
// two vertices joins nothing.
bool KoncePotrubi(tObjektHT &prvek, std::vector<BlizkePrvky::tObdelnik> &obalky) {
    const auto *t = dynamic_cast<const tZavlahaPotrubi0 *>(&prvek);
    if (!t || t->PocetVlastnichCar() == 0 || t->Cara(0).PocetVrcholu() < 2) return true;
    for (int kon = 0; kon < 2; ++kon) {
        const tBod b = t->DejAbsSouradniceKonce(kon);
        obalky.push_back({b.xx, b.yy, b.xx, b.yy});
    }
    return true;
}

// The centres of a path's two ends, where PripojitKeKrizovatce and PripojitKPlose measure
// from; an end without one joins nothing, an element that is no path or stream neither.
bool KonceCesty(tObjektHT &prvek, std::vector<BlizkePrvky::tObdelnik> &obalky) {
    const auto *k = dynamic_cast<const tKomunikace0 *>(&prvek);
    if (!k) return true;
    for (int kon = 0; kon < 2; ++kon) {
        tBod m;
        double w;
        if (k->DejStredKonce(kon, m, w)) obalky.push_back({m.xx, m.yy, m.xx, m.yy});
    }
    return true;
}

}  // namespace

bool NajdiNejblizsi(const tPrvky &seznam, uint16_t kod, double &vzdalenost, int &pozice, const tProjekt *projekt,
                    double limit, double x, double y) {
    std::vector<int> kandidati;
    const double r = std::sqrt(limit);
    const bool uzel = kod == kpZavlahaPostrikovac || kod == kpZavlahaSpojka;
    if (!(r > 0) || !BlizkePrvky::Mista(seznam, seznam.MistaDruhu(kod, projekt), kod, BlizkePrvky::tUcel::Tvar,
                                        uzel ? BlizkePrvky::tObalky(ObalkaUzlu) : BlizkePrvky::tObalky(ObalkaTvaru),
                                        x - r, y - r, x + r, y + r, kandidati))
        return seznam.NajdiNejblizsiWho(kod, 0, vzdalenost, pozice, projekt, limit, x, y);
    // The walk of NajdiNejblizsiWho over the candidates only: the others are farther than the
    // limit.
    return seznam.NajdiNejblizsiMezi(kandidati.cbegin(), kandidati.cend(), kod, vzdalenost, pozice, projekt, limit, x, y);
}

bool KonceVOkoli(const tPrvky &seznam, uint16_t kod, const tProjekt *projekt, double x1, double y1, double x2,
                 double y2, std::vector<int> &mista) {
    return BlizkePrvky::Mista(seznam, seznam.MistaDruhu(kod, projekt), kod, BlizkePrvky::tUcel::KonceCest,
                              kod == kpZavlahaPotrubi ? BlizkePrvky::tObalky(KoncePotrubi)
                                                      : BlizkePrvky::tObalky(KonceCesty),
                              x1, y1, x2, y2, mista);
}

}  // namespace NapojeniVOkoli
